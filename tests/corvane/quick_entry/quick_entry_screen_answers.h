// The list route and answers of the quick entry tests, kept apart from the test classes.
#pragma once

#include <QByteArray>
#include <QString>

namespace quickentrytest {

// The route of the entry list, without the "/api/" prefix.
inline const QString kList = QStringLiteral("quick_entry_list");

inline const QByteArray kCashBank = R"json({"status":1,"total_page":1,"data":[
{"id":5,"username":"Cash","group_name":"Cash-in-hand"},
{"id":6,"username":"Discount","group_name":"Indirect Expenses"},
{"id":7,"username":"HDFC Bank","group_name":"Bank Accounts","account_created_by":"admin"},
{"id":8,"company_name":"Axis Current","group_name":"Bank Accounts"}]})json";

inline const QByteArray kEmptyBook = R"json({"status":1,"total_page":1,"data":[]})json";

} // namespace quickentrytest
