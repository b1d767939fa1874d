// Answers of the stock report and the stock product ledger for the stock tests.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <QList>
#include <optional>

namespace stocktest {

using hometest::JsonArray;
using hometest::JsonObject;

// A product row; product 0: none.
inline JsonObject product(int id, int productId) {
    JsonObject row;
    row["id"] = id;
    if (productId != 0)
        row["product_id"] = productId;
    row["product_name"] = "Oil Filter";
    row["opening_qty"] = 10;
    row["inward_qty"] = 0;
    row["outward_qty"] = 2;
    row["closing_qty"] = 8;
    row["outward_amount"] = 701;
    row["closing_amount"] = 2804;
    return row;
}

// A page of products (product id = id + 100); `pages` 0 leaves "total_page" out.
inline QByteArray products(const QList<int>& ids, int pages = 1) {
    JsonArray rows;
    for (int id : ids)
        rows.push_back(product(id, id + 100));
    JsonObject answer;
    answer["status"] = 1;
    if (pages > 0)
        answer["total_page"] = pages;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

inline JsonObject line(const char* party, const char* type, const char* inOut,
                       std::optional<int> voucherId) {
    JsonObject row;
    row["bill_date"] = "15-03-2024";
    row["vou_no"] = "V-1";
    row["type"] = type;
    row["in_out"] = inOut;
    row["party_name"] = party;
    row["qty"] = "2";
    row["rate"] = "350.50";
    row["amount"] = "701.00";
    if (voucherId)
        row["voucher_id"] = *voucherId;
    return row;
}

// A ledger with the opening line and one sale; the closing amount as given (none: missing).
inline QByteArray ledger(std::optional<const char*> closingAmount = "1234.50") {
    JsonArray lines{line("Opening Stock", "Opening", "R", 3), line("Ravi", "Sales", "I", 42)};
    JsonObject answer;
    answer["status"] = 1;
    answer["total_inward_qty"] = "0";
    answer["total_outward_qty"] = "2";
    answer["closing_qty"] = "8";
    answer["total_inward_amount"] = "0";
    answer["total_outward_amount"] = "701.00";
    if (closingAmount)
        answer["closing_amount"] = *closingAmount;
    answer["data"] = lines;
    return hometest::jsonText(answer);
}

} // namespace stocktest
