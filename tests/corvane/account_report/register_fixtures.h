// Answers of the registers for the register tests: bills built from ids with a party and a
// GSTIN, and the five totals.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <QList>

namespace registertest {

using hometest::JsonArray;
using hometest::JsonObject;

inline JsonObject bill(int id, const char* party = "Ravi Traders",
                       const char* gstin = "27AAAPR4321Q1Z9") {
    JsonObject row;
    row["id"] = id;
    row["bill_date"] = "15-03-2024";
    row["bill_no"] = "INV-" + std::to_string(id);
    if (party != nullptr)
        row["party_name"] = party;
    row["party_gstin_no"] = gstin;
    row["gst_assessable_amount"] = 1000;
    row["state_tax_amount"] = 90;
    row["central_tax_amount"] = 90;
    row["integrated_tax_amount"] = 0;
    row["bill_amount"] = 1180;
    return row;
}

// A page of bills; `billTotal` is put as it is (a number or a text).
inline QByteArray page(const QList<int>& ids, boost::json::value billTotal = 1180) {
    JsonArray rows;
    for (int id : ids)
        rows.push_back(bill(id));
    JsonObject answer;
    answer["status"] = 1;
    answer["data"] = rows;
    answer["total_taxable_amount"] = 1000;
    answer["total_state_tax_amount"] = 90;
    answer["total_central_tax_amount"] = 90.5;
    answer["total_integrated_tax_amount"] = 0;
    answer["total_bill_amount"] = billTotal;
    return hometest::jsonText(answer);
}

} // namespace registertest
