// Answers of "salesman_employee_commission_report" for the salesman report tests: a manager with
// two team leaders, their salesmen, a direct salesman, commissions with paise, a referral
// category and call statuses; with the route and a reader of the answers.
#pragma once

#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "platform/json/json.h"

#include <QByteArray>
#include <QString>

namespace salesreporttest {

// The route of the report, without the "/api/" prefix.
inline const QString kReport = QStringLiteral("salesman_employee_commission_report");

// A report read from its JSON text.
inline corvane::SalesmenCommissionReportEntity readReport(const QByteArray& json) {
    return corvane::SalesmenCommissionReportEntity::fromJson(
        platform::json::parseJsonObject(json.toStdString()));
}

// Sales 5, Revenue ₹2050.5, Commission ₹2200.75; call statuses Interested 5, Call Back 3,
// Not Interested 2, Visited 1; people Arjun (Manager), Priya, Rahul, Sneha, Vikram, Amit, Neha.
inline const QByteArray kManagerReport = R"json({"status":1,"message":"Report fetched",
"manager":{"id":501,"name":"Arjun Mehta",
 "category":[{"id":1,"name":"Garage","main_count":3,"com_price":1250.5},
             {"id":2,"name":"Shop","main_count":2,"com_price":800}],
 "referral_category":[{"id":1,"name":"Garage","ref_cat_count":2,"ref_cat_commission":150.25,
   "referral_employees":[{"id":601,"name":"Kiran Rao","master_role_id":4,"manager_id":501,
     "team_leader_id":"","reference_id":501,"ref_emp_cat_count":2,"ref_emp_cat_commission":150.25}]}],
 "call_status":[{"name":"Interested","count":2},{"name":"Call Back","count":1}],
 "team_leaders":[
  {"id":511,"name":"Priya Nair","master_role_id":3,"manager_id":501,"team_leader_id":null,
   "reference_id":"501","category":[{"id":1,"name":"Garage","main_count":4,"com_price":600}],
   "referral_category":[],"call_status":[{"name":"Interested","count":3}],
   "team_leader_salesman":[
    {"id":521,"name":"Rahul Verma","master_role_id":2,"manager_id":501,"team_leader_id":511,
     "reference_id":null,"category":[{"id":1,"name":"Garage","main_count":2,"com_price":300}],
     "call_status":[{"name":"Not Interested","count":2}]},
    {"id":522,"name":"Sneha Patil","master_role_id":2,"manager_id":501,"team_leader_id":511,
     "reference_id":511,"category":[],"call_status":[{"name":"Visited","count":1}]}]},
  {"id":512,"name":"Vikram Singh","master_role_id":3,"manager_id":501,"team_leader_id":"512",
   "reference_id":501,"category":null,"call_status":[],
   "team_leader_salesman":[
    {"id":523,"name":"Amit Shah","master_role_id":2,"manager_id":501,"team_leader_id":512,
     "reference_id":512,"call_status":[{"name":"Call Back","count":0}]}]}],
 "direct_salesman":[
  {"id":531,"name":"Neha Joshi","master_role_id":2,"manager_id":501,"team_leader_id":null,
   "reference_id":501,"category":[],"call_status":[{"name":"Call Back","count":2}]}]}})json";

// Another person's report (what a click on a person brings).
inline const QByteArray kRahulReport = R"json({"status":1,"message":"Report fetched",
"direct_salesman":{"id":521,"name":"Rahul Verma",
 "category":[{"id":1,"name":"Garage","main_count":2,"com_price":300}],
 "referral_category":[],"call_status":[{"name":"Not Interested","count":2}]}})json";

inline const QByteArray kFailedReport =
    R"json({"status":0,"message":"No report for this period"})json";

} // namespace salesreporttest
