// Answers of the GST report tests, built as JSON values.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/models/entity/gst_report_entity.h"

#include <QByteArray>
#include <QString>

#include <boost/json.hpp>

namespace gsttest {

// A page total that leaves the key out.
inline constexpr int kNoTotal = -1000;

// A page of `count` sales rows from number `first`; `totalPage` kNoTotal leaves the key out.
// The totals and the net given as JSON texts are put in as numbers.
inline QByteArray page(int count, int first = 1, int totalPage = 1, const char* net = "0",
                       const char* cgst = "0", int status = 1) {
    boost::json::array rows;
    for (int i = 0; i < count; ++i) {
        boost::json::object row;
        row["id"] = first + i;
        row["entry_type"] = "Sales Invoice";
        row["invoice_number"] = "INV-" + std::to_string(first + i);
        row["invoice_date"] = "2024-03-10";
        row["account_name"] = "Customer " + std::to_string(first + i);
        row["gst_number"] = "24AAACS1234F1Z5";
        row["taxable_amount"] = 1000;
        row["cgst_amount"] = 90;
        row["sgst_amount"] = 90;
        row["igst_amount"] = 0;
        row["total_amount"] = 1180;
        rows.push_back(row);
    }
    boost::json::object answer;
    answer["status"] = status;
    answer["message"] = status == 1 ? "ok" : "refused";
    if (totalPage != kNoTotal)
        answer["total_page"] = totalPage;
    answer["total_taxable"] = 1000 * count;
    answer["total_cgst"] = boost::json::parse(cgst);
    answer["total_sgst"] = 90 * count;
    answer["total_igst"] = 0;
    answer["total_gst"] = 180 * count;
    answer["net_gst_payable"] = boost::json::parse(net);
    boost::json::object summary;
    summary["sales_gst"] = 1234.5;
    summary["purchase_gst"] = 200;
    answer["summary"] = summary;
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

inline corvane::GstReportData row(const char* json) {
    return corvane::GstReportData::fromJson(boost::json::parse(json).as_object());
}

} // namespace gsttest
