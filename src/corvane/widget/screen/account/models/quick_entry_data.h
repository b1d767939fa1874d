// One quick entry: a one-line payment or receipt against a cash or bank account, naming a party,
// an amount, an optional remark and a date. The server keeps the line's own values in the first
// element of "items_list"; where a line holds a value it wins over the entry's.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/json/model.h"

#include <QString>

#include <optional>

namespace corvane {

struct QuickEntryData final {
    // "quick_entry_id", else "id".
    std::optional<qint64> id{};
    std::optional<qint64> cashBankAccountId{};
    // The account detail's "name", else the account's "username"; not written.
    std::optional<QString> cashBankAccountName{};
    // "Payment" or "Receipt".
    std::optional<QString> paymentReceiptType{};
    std::optional<qint64> partyUserId{};
    std::optional<CustomerListData> partyUserDetail{};
    // Not written.
    std::optional<CustomerListData> cashBankAccountDetail{};
    std::optional<QString> voucherNumber{};
    // "dd-MM-yyyy" or an ISO date, as the server wrote it.
    std::optional<QString> voucherDate{};
    std::optional<QString> voucherDay{};
    // The amount as the server wrote it; the entry's "total_amount" when no line has one.
    std::optional<QString> amount{};
    std::optional<QString> remark{};
    std::optional<QString> createdAt{};
    std::optional<QString> timeAgo{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};

    VELKORA_MODEL(QuickEntryData);
};

} // namespace corvane
