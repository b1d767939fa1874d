// The cash book ("cash_report") and the bank book ("bank_report"): one row per cash or bank
// voucher with its amount, the accounts on both sides and links to its document, and the
// period's totals. Amounts keep the kind the server sends (integer or decimal). The records
// have toJson but no text form of their own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// An account as the cash and bank books show it.
struct CashBankReportAccountDetail final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> countryCode{};
    std::optional<QString> mobile{};
    std::optional<QString> email{};
    std::optional<QString> categoryName{};
    std::optional<QString> groupName{};
    std::optional<QString> registrationTypeName{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> address{};
    std::optional<QString> city{};
    std::optional<QString> state{};

    VELKORA_MODEL(CashBankReportAccountDetail);
};

// One cash or bank voucher; a "payment_receipt_type" containing "payment" marks a payment.
struct CashBankReportData final {
    std::optional<qint64> id{};
    std::optional<QString> voucherNumber{};
    std::optional<QString> voucherDate{};
    std::optional<QString> entryDate{};
    std::optional<QString> docDate{};
    std::optional<QString> docNumber{};
    std::optional<QString> checkDdNumber{};
    std::optional<QString> checkDdDate{};
    std::optional<QString> paymentReceiptType{};
    std::optional<platform::json::JsonNumber> amount{};
    std::optional<QString> remark{};
    std::optional<CashBankReportAccountDetail> oppositeAccountDetail{};
    std::optional<CashBankReportAccountDetail> cashBankAccountDetail{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};
    std::optional<QString> timeAgo{};

    VELKORA_MODEL(CashBankReportData);
};

struct CashBankReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<platform::json::JsonNumber> totalAmount{};
    std::optional<platform::json::JsonNumber> totalReceipted{};
    std::optional<platform::json::JsonNumber> totalPayment{};
    std::optional<QList<CashBankReportData>> data{};

    VELKORA_MODEL(CashBankReportEntity);
};

} // namespace corvane
