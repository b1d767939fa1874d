// "customer_list" answers of the list tests, kept apart from the test classes.
#pragma once

#include <QByteArray>

namespace custlisttest {

// Supplies canned JSON answers for the list tests, from an empty page to two one-row answers told
// apart by name.
inline const QByteArray kEmpty = R"({"status":1,"data":[]})";

// Tests pick cards by position, so keep the order: 0 falls back to its company name, 1 has nothing
// to name it by, 2 was created by admin.
inline const QByteArray kRows =
    R"({"status":1,"data":[)"
    R"({"id":1,"username":"Unnamed Customer","company_name":" Acme Tools ","phoneno":"98450",)"
    R"("inquery":"yes","group_name":"Bank Accounts"},)"
    R"({"id":2,"username":"  ","phoneno":"","follow_up":"2024-06-01","group_name":"Wholesale",)"
    R"("vehicle_list":[{"vehicle_number":"MH12AB1","company_brand":"Hero"},{"vehicle_number":"X"}]},)"
    R"({"id":3,"username":"Admin Party","phoneno":"98111","account_created_by":"ADMIN"})"
    R"(]})";

inline const QByteArray kOld = R"({"status":1,"data":[{"id":7,"username":"Old answer"}]})";
inline const QByteArray kNew = R"({"status":1,"data":[{"id":8,"username":"New answer"}]})";

} // namespace custlisttest
