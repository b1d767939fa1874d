// Answers of the delivery report endpoints, kept apart from the tests (moc reads raw strings
// holding quotes badly).
#pragma once

#include <QByteArray>

namespace reporttest {

// Two recipients: a read one with a name and a failed one with an error.
inline const QByteArray kTwoRows = R"json({"success":1,"total_page":1,
 "summary":{"Total":2,"total_charge":"0.70","read":1,"read_charge":"2.675","failed":1},
 "data":[{"id":1,"user_id":7,"username":"Ravi","phone_number":"+919000000001","status":"READ",
  "error_info":"","last_updated":"2024-03-01 10:00:00","wamid":"w1"},
 {"id":2,"user_id":8,"username":"Asha","status":"failed","error_info":"Undeliverable"}]})json";

// One recipient, no summary.
inline const QByteArray kOneRowNoSummary =
    R"json({"success":1,"data":[{"id":9,"username":"Kiran","status":"sent"}]})json";

inline const QByteArray kRefused = R"json({"success":0,"message":"No report"})json";
inline const QByteArray kSuccessTrue = R"json({"success":true,"data":[]})json";
inline const QByteArray kTotalPageText = R"json({"success":1,"total_page":"2","data":[]})json";
inline const QByteArray kUserIdText =
    R"json({"success":1,"data":[{"id":1,"user_id":"7","username":"X"}]})json";
inline const QByteArray kWamidNumber =
    R"json({"success":1,"data":[{"id":1,"wamid":5,"username":"X"}]})json";

inline const QByteArray kSyncStatusZeroSuccessOne =
    R"json({"status":0,"success":1,"message":"Statuses refreshed"})json";
inline const QByteArray kSyncFailedNoMessage = R"json({"status":0})json";
inline const QByteArray kSyncOkNoMessage = R"json({"status":1})json";

} // namespace reporttest
