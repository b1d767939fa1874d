// Records and answers of the Appointment, Salesmen Access and Order tab tests.
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"

#include <boost/json.hpp>

#include <QByteArray>

namespace bizttest {

using Appointment = corvane::BookAppointmentListAppointmentLists;
using Order = corvane::OrderAcceptRejectListOrders;
using Request = corvane::SalesmenAccsessListSalesmen;

// Turns a fixture into the model type the tabs take, through the model's own fromJson, so the
// tests also depend on how the model reads keys. The text must be one JSON object: parse throws on
// malformed text and as_object throws on an array or a scalar, so a broken fixture stops the test
// instead of giving an empty record.
template <class T>
T recordOf(const QByteArray& json) {
    return T::fromJson(boost::json::parse(json.toStdString()).as_object());
}

// --- Appointments --------------------------------------------------------------------------------

inline const QByteArray kAppointmentFull =
    R"({"id": 7, "status": "Accept", "time_ago": "2 hours ago", "customer_id": 55,
 "customer_info": {"id": 56, "username": "Ravi Kumar", "phone": "9820012345", "email": "ravi@example.in"},
 "draft_Job_Sheet": {"id": 90, "vehicle_number": "MH12AB4410", "vehicle_name": "City", "company_brand": "Honda", "vehicle_variant": "VX"}})";
// The status is two spaces, not empty, so a plain isEmpty check would let it through; the cards
// must read it as "Pending". There is no customer_id, which leaves customer_info.id, 56, as the
// customer. Phone and draft job sheet are absent.
inline const QByteArray kAppointmentBlank =
    R"({"id": 8, "status": "  ", "customer_info": {"id": 56, "username": "Meera"}})";
// Nothing but the id: no status, customer or vehicle, so it reaches the last fallback of each
// value and the history action without a customer.
inline const QByteArray kAppointmentBare = R"({"id": 9})";

// --- Salesmen access requests --------------------------------------------------------------------

inline const QByteArray kRequestFull =
    R"({"id": 12, "status": "Pending", "time_ago": "1 day ago",
 "salesmen_detail": {"employee_name": "Suresh", "employee_phone": "9000000001", "employee_email": "s@example.in", "employee_country_code": "91"},
 "business_detail": {"business_name": "Speed Motors", "category_name": "Automobile", "sub_category_name": "Car Repair"},
 "user_detail": {"countryCode": "971", "phoneno": "5550001", "email": "owner@example.in"}})";
inline const QByteArray kRequestBlankName =
    R"({"id": 13, "status": "", "salesmen_detail": {"employee_name": "  "},
 "business_detail": {"business_name": "Speed Motors"},
 "user_detail": {"countryCode": "971", "phoneno": "5550001", "email": "owner@example.in"}})";
// Without any of the three detail objects the heading ends at "Unknown" and the contact values
// stay unset.
inline const QByteArray kRequestBare = R"({"id": 14})";

// --- Orders --------------------------------------------------------------------------------------

inline const QByteArray kOrderFull =
    R"({"id": 31, "status": "Order Confirmed", "name": "Brake Pad", "sku_item_code_barcode": "BP-1",
 "selling_price": 1200.0, "username": "Anil", "countryCode": "91", "phone": "9811111111", "time_ago": "5 min",
 "uproduct": {"selling_price": "999.0", "product": {"brand_manufacturer": "Bosch"}},
 "user": {"username": "anil_u", "countryCode": "44", "phoneno": "7000000000"},
 "profile": {"business_name": "Parts Hub", "business_countrycode": "91", "business_phoneno": 9822222222}})";
// Lacks the top-level name, price, username and phone, so a shop's card has to take them from
// uproduct and user. Without a profile, a garage's card finds neither owner nor phone.
inline const QByteArray kOrderFallbacks =
    R"({"id": 32, "uproduct": {"selling_price": "999.0"},
 "user": {"username": "anil_u", "countryCode": "44", "phoneno": "7000000000"}})";
// The status is present but empty, unlike kOrderFallbacks where the key is missing; both must show
// as "Pending".
inline const QByteArray kOrderBare = R"({"id": 33, "status": ""})";

// --- List answers of the homes -------------------------------------------------------------------

inline const QByteArray kAppointmentAnswer =
    R"({"status": 1, "total_pages": 1, "appointment_lists": [
 {"id": 7, "status": "Pending", "time_ago": "2 hours ago", "customer_id": 55,
  "customer_info": {"id": 55, "username": "Ravi Kumar", "phone": "9820012345"},
  "draft_Job_Sheet": {"id": 90, "vehicle_number": "MH12AB4410", "vehicle_name": "City", "company_brand": "Honda", "vehicle_variant": "VX"}},
 {"id": 8, "status": "Accept", "time_ago": "1 day ago",
  "customer_info": {"id": 56, "username": "Meera Nair", "phone": "9820099999"},
  "draft_Job_Sheet": {"id": 91, "vehicle_number": "MH14CD1200", "vehicle_name": "Swift", "company_brand": "Maruti"}}
]})";
// Request 12 carries a user_detail and request 13 does not. Both belong to the same business, so
// only the salesman, the status and the age tell the rows apart.
inline const QByteArray kSalesmenAnswer = R"({"status": 1, "total_pages": 1, "salesmen": [
 {"id": 12, "status": "Pending", "time_ago": "1 day ago",
  "salesmen_detail": {"employee_name": "Suresh Patil", "employee_phone": "9000000001"},
  "business_detail": {"business_name": "Speed Motors", "category_name": "Automobile", "sub_category_name": "Car Repair"},
  "user_detail": {"countryCode": "91", "phoneno": "9000000002"}},
 {"id": 13, "status": "Reject", "time_ago": "3 days ago",
  "salesmen_detail": {"employee_name": "Kiran Rao", "employee_phone": "9000000003"},
  "business_detail": {"business_name": "Speed Motors", "category_name": "Automobile", "sub_category_name": "Car Repair"}}
]})";
// Order 31 has its own price, username and phone; order 32 has them only under uproduct and user.
// The business_phoneno is a string here but a number in kOrderFull, where 9822222222 does not fit
// 32 bits, so the model has to take both forms.
inline const QByteArray kOrderAnswer = R"({"status": 1, "total_pages": 1, "orders": [
 {"id": 31, "status": "Order Confirmed", "name": "Brake Pad", "sku_item_code_barcode": "BP-1", "selling_price": 1200.0,
  "username": "Anil Shah", "countryCode": "91", "phone": "9811111111", "time_ago": "5 min",
  "uproduct": {"selling_price": "1200.0", "product": {"brand_manufacturer": "Bosch"}},
  "user": {"username": "Anil Shah", "countryCode": "91", "phoneno": "9811111111"},
  "profile": {"business_name": "Parts Hub", "business_countrycode": "91", "business_phoneno": "9822222222"}},
 {"id": 32, "status": "Payment Pending", "name": "Engine Oil 1L", "sku_item_code_barcode": "EO-7",
  "uproduct": {"selling_price": "450.0", "product": {"brand_manufacturer": "Castrol"}},
  "user": {"username": "Priya Das", "countryCode": "91", "phoneno": "9833333333"},
  "profile": {"business_name": "Oil Corner", "business_countrycode": "91", "business_phoneno": "9844444444"}}
]})";
// The salesmen's "All" of 12 is deliberately not the sum of the statuses, 4 + 1 + 0 = 5, which is
// the number the tab shows. The appointment and order counts leave out "Reject" and "All"; each of
// them adds up to 2.
inline const QByteArray kTabCountsOverview =
    R"({"status": 1, "total_vehicle": 12, "total_customer": 9, "total_jobsheet": 31, "total_due": 4500,
 "jobsheet_status_counts": {"Pending": 2}, "salesman_access_counts": {"Pending": 4, "Accept": 1, "Reject": 0, "All": 12},
 "book_appointment_counts": {"Pending": 1, "Accept": 1}, "order_counts": {"Pending": 2}})";

} // namespace bizttest
