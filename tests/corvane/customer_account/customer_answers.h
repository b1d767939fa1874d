// Answers of the customer vehicle list and favourites tests.
#pragma once

#include <QByteArray>

namespace customertest {

// A customer's car with every field the list answer carries.
inline const QByteArray kFullVehicle = R"({"status":1,"vehicle":[{
  "id":"31","user_id":"5","customer_id":"77","garage_employee_id":"3",
  "vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","company_brand":"Maruti",
  "vehicle_variant":"VXi","vehicle_type":"2","fuel_type":"1","gear_type":"1","model_year":"2021",
  "vehicle_color":"4","vehicle_category":"1","chassis_no":"CH123","engine_no":"EN456",
  "number_plate_color_id":"1","insurance_expiry_date":"2027-01-01","puc_expiry_date":"2026-06-01",
  "reminder_month_id":"6","reminder_km":"5000","app_version":"1.0","device":"desktop",
  "device_name":"pc","android_version":"","created_by":"5","updated_by":"5",
  "garage_vehicle_add_check":"0","countryCode":"+91","phoneno":"9000000005",
  "email":"meera@example.com","username":"Meera","time_ago":"2 days ago",
  "vehicle_type_name":"Car","fuel_type_name":"Petrol","gear_type_name":"Manual",
  "vehicle_color_name":"Red","vehicle_category_name":"Hatchback",
  "number_plate_color_name":"White","reminder_month_name":"6 Months","reminder_date":"2027-03-01"
}]})";

// A car with its number alone.
inline const QByteArray kBareVehicle =
    R"({"status":1,"vehicle":[{"id":"32","vehicle_number":"MH12 AB 1"}]})";

// Status 1 with an empty "vehicle" array: a load that succeeds and finds nothing. The empty state
// test in tst_customer_vehicle_list.cpp serves it to the vehicle form's load, which goes out as
// the page opens, and to the page's own load, which waits on the clock. With it the list goes from
// its spinner to the text "No vehicles found". The array has to stay empty: with a single row in
// it the list would have a card to show and that test would wait in vain for the empty state.
inline const QByteArray kNoVehicle = R"({"status":1,"vehicle":[]})";

// Two favourite businesses, both marked.
inline const QByteArray kTwoFavourites = R"({"status":1,"garage":[
  {"id":41,"business_name":"Shree Auto Works","is_favourite":"1","distance_km":"2.4 km",
   "vehicle_repair_count":"18","category_name":"Car garage","sub_category_name":"Tyres",
   "business_address":"MG Road, Pune","business_image":[{"image_url":""}],
   "garage_reviews":[{"rating":4},{"rating":"5"}]},
  {"id":42,"business_name":"Sai Laundry","is_favourite":"1","distance_km":"5 km",
   "category_name":" ","business_location":"Baner",
   "business_image":[{"image_url":""},{"image_url":""},{"image_url":""},{"image_url":""}],
   "garage_reviews":[]}
]})";

// The same without the first business.
inline const QByteArray kSecondFavourite = R"({"status":1,"garage":[
  {"id":42,"business_name":"Sai Laundry","is_favourite":"1","distance_km":"5 km",
   "business_image":[],"garage_reviews":[]}
]})";

} // namespace customertest
