// Answers behind the template screens' pictures, kept apart from the test (moc reads raw
// strings holding quotes badly).
#pragma once

#include <QByteArray>

namespace templategallery {

// The summary adds up: 10 + 12 + 15 + 3 + 2 make 42, and 42 messages at 0.35 make 14.70, although
// the pending and failed counts carry no charge of their own. The rows differ in what they leave
// out: the first has two placeholders and two samples, the second has a sample for {{1}} but none
// for {{2}}, and the third has no samples, category or language.
inline const QByteArray kTemplates = R"json({"status":1,"total_page":1,
 "summary":{"Total":42,"total_charge":"14.70","sent":10,"sent_charge":"3.50","delivered":12,
  "delivered_charge":"4.20","read":15,"read_charge":"5.25","pending":3,"failed":2},
 "data":[
 {"id":1,"template_name":"job_ready","category":"UTILITY","language_code":"en",
  "template_status":"APPROVED","is_delete":true,"header_parameter":"Your vehicle is ready",
  "template_body":"Hi {{1}}, your {{2}} is ready for pickup at <b>our garage</b>.",
  "body_samples":["Ravi","Swift"],"template_footer":"Reply STOP to opt out",
  "message_buttons":[{"type":"QUICK_REPLY","text":"Thanks"},
   {"type":"PHONE_NUMBER","text":"Call us","phone_number":"+919000000001"},
   {"type":"COPY_CODE","example":"SAVE10"}]},
 {"id":2,"template_name":"service_offer","category":"MARKETING","language_code":"en",
  "template_status":"PENDING","is_delete":true,
  "template_body":"Get {{1}} off your next service. Book before {{2}}.","body_samples":["10%"]},
 {"id":3,"template_name":"rejected_one","template_status":"REJECTED",
  "template_body":"Plain text without placeholders."}]})json";

// Three charges of 0.35 make the total of 1.05. The second row has no error_info key where the
// first has an empty one, and the third has no username or last_updated.
inline const QByteArray kReport = R"json({"success":1,
 "summary":{"Total":3,"total_charge":"1.05","sent":1,"sent_charge":"0.35","delivered":0,
  "read":1,"read_charge":"0.35","failed":1,"failed_charge":"0.35"},
 "data":[{"id":1,"username":"Ravi Kumar","phone_number":"+919000000001","status":"read",
   "last_updated":"2024-03-01 10:00:00","error_info":""},
  {"id":2,"username":"Asha","phone_number":"+919000000002","status":"delivered",
   "last_updated":"2024-03-01 10:02:00"},
  {"id":3,"phone_number":"+919000000003","status":"failed",
   "error_info":"Recipient phone number not on WhatsApp"}]})json";

// Id 11 is complete. Id 12 lacks a country code, id 13 a name and id 14 a phone number.
inline const QByteArray kCustomers = R"json({"status":1,"data":[
 {"id":11,"username":"Ravi Kumar","phoneno":"9000000001","countryCode":"91",
  "company_name":"Kumar Motors"},
 {"id":12,"username":"Asha","phoneno":"9000000002"},
 {"id":13,"phoneno":"9000000003","countryCode":"91"},
 {"id":14,"username":"Deepa","company_name":"Deepa Travels"}]})json";

} // namespace templategallery
