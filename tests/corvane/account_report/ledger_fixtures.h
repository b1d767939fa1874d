// Answers of the account and personal ledgers for the ledger tests: accounts and voucher lines
// built from ids, with the totals given as texts of numbers.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <QList>
#include <QString>
#include <optional>

namespace ledgertest {

using hometest::JsonArray;
using hometest::JsonObject;

// The routes of the account ledger and of the personal ledger.
inline const QString kAccounts = QStringLiteral("account_ledger_report");
inline const QString kLedger = QStringLiteral("personal_ledger_report");

// One account {"id", "account_name", "city", "group", the four amounts}; id 0: no id.
inline JsonObject account(int id, const char* name = "Ravi Traders") {
    JsonObject row;
    if (id != 0)
        row["id"] = id;
    row["account_name"] = name;
    row["city"] = "Pune";
    row["group"] = "Customer";
    row["opening"] = 100;
    row["credit"] = 50.5;
    row["debit"] = 200;
    row["closing"] = 249.5;
    return row;
}

// An account ledger page; `pages` 0 leaves "total_pages" out.
inline QByteArray accounts(const QList<int>& ids, int pages = 1, double closing = 249.5) {
    JsonArray rows;
    for (int id : ids)
        rows.push_back(account(id));
    JsonObject answer;
    answer["status"] = 1;
    answer["total_opening"] = 100;
    answer["total_credit"] = 50.5;
    answer["total_debit"] = 200;
    answer["total_closing"] = closing;
    if (pages > 0)
        answer["total_pages"] = pages;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

// One voucher line; no ids when both are none.
inline JsonObject line(std::optional<int> voucherId, const char* type = "Sales",
                       std::optional<int> id = std::nullopt) {
    JsonObject row;
    row["date"] = "15-03-2024";
    row["name"] = "Ravi Traders";
    row["voucher_type"] = type;
    row["voucher_no"] = "INV-1";
    if (voucherId)
        row["voucher_id"] = *voucherId;
    if (id)
        row["id"] = *id;
    row["debit"] = 1180;
    row["credit"] = 0;
    row["balance"] = -1180.5;
    return row;
}

// A personal ledger answer of the given lines; `withAccount` adds {"name", "city"}.
inline QByteArray ledger(const JsonArray& lines, bool withAccount = true,
                         const char* closing = "1234.50") {
    JsonObject answer;
    answer["status"] = 1;
    if (withAccount) {
        JsonObject info;
        info["name"] = "Ravi Traders Pvt";
        info["city"] = "Nashik";
        answer["account"] = info;
    }
    answer["total_opening"] = 500;
    answer["total_debit"] = 1180;
    answer["total_credit"] = 0;
    answer["closing_balance"] = boost::json::parse(closing);
    answer["data"] = lines;
    return hometest::jsonText(answer);
}

inline JsonArray lines(const QList<int>& voucherIds) {
    JsonArray out;
    for (int id : voucherIds)
        out.push_back(line(id));
    return out;
}

} // namespace ledgertest
