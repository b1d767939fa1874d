// Answers and rows of the cash book, bank book and journal tests, kept apart from the test
// classes (their addresses hold "//").
#pragma once

#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/journal_report_entity.h"

#include <QByteArray>

#include <boost/json.hpp>

namespace booktest {

inline corvane::CashBankReportData cashRow(const char* json) {
    return corvane::CashBankReportData::fromJson(boost::json::parse(json).as_object());
}

inline corvane::JournalReportData journalRow(const char* json) {
    return corvane::JournalReportData::fromJson(boost::json::parse(json).as_object());
}

inline corvane::JournalReportItem journalItem(const char* json) {
    return corvane::JournalReportItem::fromJson(boost::json::parse(json).as_object());
}

// A cash book page: `count` receipts from id `first`, with a PDF on the first one.
inline QByteArray cashPage(int count, int first, const char* totalPage) {
    boost::json::array rows;
    for (int i = 0; i < count; ++i) {
        boost::json::object row;
        row["id"] = first + i;
        row["voucher_number"] = "RCPT-" + std::to_string(first + i);
        row["voucher_date"] = "2024-03-10";
        row["payment_receipt_type"] = "Receipt";
        row["amount"] = 150.5;
        boost::json::object opposite;
        opposite["name"] = "Ravi Kumar";
        opposite["mobile"] = "9812345678";
        opposite["countryCode"] = "+91";
        row["opposite_account_detail"] = opposite;
        boost::json::object account;
        account["name"] = "Cash";
        row["cash_bank_account_detail"] = account;
        if (i == 0)
            row["invoice_url"] = "http://127.0.0.1:1/receipt.pdf";
        rows.push_back(row);
    }
    boost::json::object answer;
    answer["status"] = 1;
    if (totalPage != nullptr)
        answer["total_page"] = boost::json::parse(totalPage);
    answer["total_amount"] = 1505.0;
    answer["total_receipted"] = 1505.0;
    answer["total_payment"] = 0;
    answer["data"] = rows;
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

inline const char* const kJournalPage = R"({"status":1,"total_page":1,
  "total_debit":1000.005,"total_credit":1000,
  "data":[{"id":1,"voucher_number":"JV-1","voucher_date":"2024-03-01","doc_number":"D1",
           "remark":"Rent","total_debit":0.105,"total_credit":0.1,
           "items":[{"entry_type":"Debit","debit_amount":0.105,"account_name":"Rent",
                     "account_detail":{"group_name":"Indirect Expenses"}},
                    {"entry_type":"credit","credit_amount":0.1,"account_name":"Cash"},
                    {"account_name":"Bank"}]},
          {"id":2,"total_debit":10,"total_credit":10}]})";

} // namespace booktest
