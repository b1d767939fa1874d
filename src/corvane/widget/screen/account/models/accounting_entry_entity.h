// The list answer of every voucher kind; a detail answer has the same form, its voucher the
// first element of `data`.
#pragma once

#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "platform/json/model.h"

namespace corvane {

struct AccountingEntryEntity final {
    // 1 is success (tested by the caller).
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> totalCount{};
    std::optional<QString> totalTaxableAmount{};
    std::optional<QString> totalSgstAmount{};
    std::optional<QString> totalCgstAmount{};
    std::optional<QString> totalIgstAmount{};
    std::optional<QString> totalTax{};
    std::optional<QString> totalAmount{};
    std::optional<QList<AccountingEntryData>> data{};

    VELKORA_MODEL(AccountingEntryEntity);
};

} // namespace corvane
