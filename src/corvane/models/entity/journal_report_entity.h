// The journal book ("journal_report"): one row per journal voucher with its debit and credit
// lines, each naming its account, and the period's debit and credit totals. Amounts keep the
// kind the server sends; a journal amount the answer lacks is 0. The records have toJson but
// no text form of their own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The account of a journal line.
struct JournalReportAccountDetail final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QString> companyName{};
    std::optional<QString> groupName{};
    std::optional<QString> categoryName{};
    std::optional<QString> mobile{};
    std::optional<QString> countryCode{};
    std::optional<QString> email{};
    std::optional<QString> city{};
    std::optional<QString> state{};

    VELKORA_MODEL(JournalReportAccountDetail);
};

// One debit or credit line; "entry_type" "debit" (any case) marks a debit line.
struct JournalReportItem final {
    std::optional<QString> entryType{};
    std::optional<platform::json::JsonNumber> creditAmount{};
    std::optional<platform::json::JsonNumber> debitAmount{};
    std::optional<QString> accountName{};
    std::optional<JournalReportAccountDetail> accountDetail{};

    VELKORA_MODEL(JournalReportItem);
};

// One journal voucher.
struct JournalReportData final {
    std::optional<qint64> id{};
    std::optional<QString> voucherNumber{};
    std::optional<QString> voucherDate{};
    std::optional<QString> docDate{};
    std::optional<QString> docNumber{};
    std::optional<QString> remark{};
    std::optional<platform::json::JsonNumber> totalDebit{};
    std::optional<platform::json::JsonNumber> totalCredit{};
    std::optional<QList<JournalReportItem>> items{};

    VELKORA_MODEL(JournalReportData);
};

struct JournalReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<platform::json::JsonNumber> totalDebit{};
    std::optional<platform::json::JsonNumber> totalCredit{};
    std::optional<QList<JournalReportData>> data{};

    VELKORA_MODEL(JournalReportEntity);
};

} // namespace corvane
