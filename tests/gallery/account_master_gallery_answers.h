// The answers the account master pictures are drawn from, kept apart from the test class.
#pragma once

#include <QByteArray>

namespace accountgallery {

// Canned JSON replies with a status and a data array, in which accounts point to groups by name,
// not id. The json delimiter is needed: the )" after "Expenses (Indirect" would end a plain raw
// string. Some rows lack super_group_name or main_group_name.
inline const QByteArray kGroups = R"json({"status":1,"data":[
{"id":1,"name":"Customer","is_editable":0},
{"id":2,"name":"Sundry Debtors","is_editable":0},
{"id":3,"name":"Sundry Creditors","super_group_name":"Current Liabilities",
 "main_group_name":"Liabilities","is_editable":0},
{"id":4,"name":"Bank Accounts","super_group_name":"Current Assets","main_group_name":"Assets",
 "is_editable":0},
{"id":6,"name":"Duties & Taxes","super_group_name":"Current Liabilities",
 "main_group_name":"Liabilities","is_editable":0},
{"id":9,"name":"Expenses (Indirect)","main_group_name":"Expenses","is_editable":0}]})json";

inline const QByteArray kTypes = R"json({"status":1,"data":[{"id":1,"name":"UNREGISTERED"},
{"id":2,"name":"COMPOSITION"},{"id":3,"name":"REGISTERED-REGULAR"}]})json";

// Each group_name given here must match a name in kGroups letter for letter: account 12 has "Bank
// Accounts", group 4. Account 12 has no phone and 13 no group, so both gaps occur.
inline const QByteArray kAccounts = R"json({"status":1,"total_page":1,"data":[
{"id":11,"username":"Shree Auto Parts","company_name":"Shree Auto Parts",
 "phoneno":"9876500011","countryCode":"+91","group_name":"Sundry Creditors"},
{"id":12,"username":"HDFC Bank","group_name":"Bank Accounts"},
{"id":13,"username":"Walk-in Customer","phoneno":"9876500013","countryCode":"+91"}]})json";

} // namespace accountgallery
