// "customer_list" answers of the account list tests, kept apart from the test classes.
#pragma once

#include <QByteArray>

namespace accountrowstest {

inline const QByteArray kEmpty = R"({"status":1,"data":[]})";

inline const QByteArray kAccounts =
    R"({"status":1,"total_page":1,"data":[)"
    R"({"id":11,"username":"Shree Auto Parts","company_name":"Shree Auto Parts",)"
    R"("phoneno":"9876500011","group_name":"Sundry Creditors","opening_balance":"-500"},)"
    R"({"id":12,"username":"HDFC Bank","group_name":"Bank Accounts"},)"
    R"({"id":13,"username":"Walk-in Customer","phoneno":"9876500013"},)"
    R"({"id":14,"username":"Cash","group_name":"Cash-in-hand","account_created_by":"admin"})"
    R"(]})";

} // namespace accountrowstest
