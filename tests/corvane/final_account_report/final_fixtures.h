// Answers of the final account tests, kept apart from the test class.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/models/entity/final_account_report_entity.h"

#include <QByteArray>

#include <boost/json.hpp>

namespace finaltest {

inline QByteArray text(const char* json) {
    return QByteArray(json);
}

inline corvane::FinalAccountGroup group(const char* json) {
    return corvane::FinalAccountGroup::fromJson(boost::json::parse(json).as_object());
}

inline corvane::FinalAccountReportEntity entity(const char* json) {
    return corvane::FinalAccountReportEntity::fromJson(boost::json::parse(json).as_object());
}

// A balance sheet with three liabilities (one a zero-balance group) and two assets, one with
// two accounts.
inline const char* kBalanceSheet = R"json({"status":1,"total_liabilities":250000,
  "total_assets":250000,"difference":0,"difference_found":false,
  "liabilities":[
    {"group_id":11,"group_name":"Capital Account","amount":200000,
     "accounts":[{"account_id":61,"account_name":"Owner Capital","amount":200000}]},
    {"group_id":12,"group_name":"Loans","amount":0,
     "accounts":[{"account_id":62,"account_name":"Vehicle Loan","amount":0}]},
    {"group_id":13,"group_name":"Sundry Creditors","amount":"50,000.00",
     "accounts":[{"account_id":"42","account_name":"Shree Auto Spares","amount":"50,000.00"}]}],
  "assets":[
    {"group_id":21,"group_name":"Fixed Assets","amount":150000,
     "accounts":[{"account_id":"abc","account_name":"Workshop Equipment","amount":100000},
                 {"account_id":72,"account_name":"Wheel Balancer","amount":50000}]},
    {"group_id":22,"group_name":"Closing Stock","amount":0}]})json";

} // namespace finaltest
