// Follow-up records as the server sends them.
#pragma once

#include <QByteArray>

namespace salesmenlists {

// Padded city, blank state and blank remark make the card trim or drop values; ratings 4 and 5
// average to 4.5.
inline const QByteArray kFollowUpFull = R"({"id":21,"business_name":"Krishna Motors",
 "business_phoneno":"9822000000","business_city":" Pune ","business_state":"  ","business_country":"India",
 "distance_km":"3.1 km","category_name":"Garage",
 "business_service":[{"service_name":"AC Repair"}],
 "garage_reviews":[{"rating":4},{"rating":5}],
 "last_followup":{"assigned_employee":"Demo Salesman","last_visit_date":"2026-12-10",
   "remark":"  ","call_status":"interested"}})";

// The name is the text "null", the rating 0 and the status blank, so each counts as absent; only
// the partner has a phone.
inline const QByteArray kFollowUpPartnerPhoneOnly = R"({"id":22,"business_name":"null",
 "business_phoneno":"","garage_reviews":[{"rating":0}],
 "partner":[{"id":3,"phoneno":"9811000001","countryCode":"+91"}],
 "last_followup":{"call_status":" ","follow_up_date":"2026-12-20","remark":"Call after lunch"}})";

// No last_followup and no reviews.
inline const QByteArray kFollowUpBare = R"({"id":23,"business_name":"Om Sai"})";

} // namespace salesmenlists
