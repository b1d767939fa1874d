// The payable ("payable_report") and receivable ("receivable_report") reports: one row per
// party with its contact details, group, opening balance, the period's debits and credits,
// the amounts payable and receivable and its last transaction, and the two totals. Only
// "message", "data" and the elements of "data" can fail the read. The records have toJson
// but no text form of their own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One party.
struct PayableReceivableReportData final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> countryCode{};
    std::optional<QString> mobile{};
    std::optional<QString> email{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<QString> companyName{};
    std::optional<QString> address{};
    std::optional<QString> location{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QString> pinCode{};
    std::optional<qint64> groupNameId{};
    std::optional<QString> groupName{};
    std::optional<qint64> registrationTypeId{};
    std::optional<QString> registrationTypeName{};
    std::optional<platform::json::JsonNumber> openingBalance{};
    std::optional<QString> acEntryType{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<platform::json::JsonNumber> debitAmount{};
    std::optional<platform::json::JsonNumber> creditAmount{};
    std::optional<platform::json::JsonNumber> payableAmount{};
    std::optional<platform::json::JsonNumber> receivableAmount{};
    std::optional<QString> lastTransactionDate{};
    std::optional<QString> createdAt{};

    VELKORA_MODEL(PayableReceivableReportData);
};

struct PayableReceivableReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<platform::json::JsonNumber> totalPayable{};
    std::optional<platform::json::JsonNumber> totalReceivable{};
    std::optional<QList<PayableReceivableReportData>> data{};

    VELKORA_MODEL(PayableReceivableReportEntity);
};

} // namespace corvane
