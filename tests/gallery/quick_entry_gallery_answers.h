// The answers the quick entry pictures are drawn from, kept apart from the test class.
#pragma once

#include <QByteArray>

namespace quickentrygallery {

// Holds one-page JSON answers for a list of quick entries and for the accounts they are booked on,
// where the last entry has the type "1" and neither a party nor a remark.
inline const QByteArray kEntries = R"json({"status":1,"total_page":1,"data":[
{"quick_entry_id":3,"cash_bank_account_id":5,"payment_receipt_type":"Payment",
 "party_user_detail":{"id":31,"username":"Shree Auto Parts","city":"Pune"},
 "voucher_date":"2025-04-15","voucher_number":"QE-3","amount":"120.00","remark":"Brake pads"},
{"quick_entry_id":2,"cash_bank_account_id":5,"payment_receipt_type":"Receipt",
 "party_user_detail":{"id":32,"company_name":"Ravi Motors"},
 "voucher_date":"2025-04-14","voucher_number":"QE-2","amount":"1500.50","remark":"Advance"},
{"quick_entry_id":1,"cash_bank_account_id":5,"payment_receipt_type":"1",
 "voucher_date":"2025-04-13","voucher_number":"QE-1","amount":"99.0"}]})json";

// Id 5 is the account that all three entries name in cash_bank_account_id, and no entry uses id 7.
inline const QByteArray kAccounts = R"json({"status":1,"total_page":1,"data":[
{"id":5,"username":"Cash","group_name":"Cash-in-hand"},
{"id":7,"username":"HDFC Bank","group_name":"Bank Accounts"}]})json";

} // namespace quickentrygallery
