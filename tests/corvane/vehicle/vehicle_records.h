// Vehicle and owner records of the detail load tests, as the server sends them.
#pragma once

#include <QByteArray>

namespace vehicletest {

// A vehicle of owner 40 with every field the form shows.
inline const QByteArray kFullVehicle = R"({
  "id": 11, "user_id": 40, "garage_vehicle_add_check": "1",
  "vehicle_number": "MH12AB1234", "vehicle_name": "Swift", "company_brand": "Maruti",
  "vehicle_variant": "VXI", "purchase_date": "15/08/2019", "chassis_no": "CH1",
  "engine_no": 778, "policy_no": "POL9", "insurance_expiry_date": "2025-03-31",
  "puc_expiry_date": "31-03-2025", "vehicle_category": 2, "vehicle_type": 5, "fuel_type": 1,
  "gear_type": 2, "vehicle_color": "3", "number_plate_color_id": 1, "reminder_month_id": 6,
  "reminder_km": 5000, "country_code": "+91", "phoneno": "9876543210", "username": "Asha Rao",
  "email": "asha@mail.com", "company_name": "Rao Traders", "address": " MG Road ",
  "location": "Pune", "city": "Pune", "state": "Maharashtra", "country": "India",
  "pin_code": 411001, "birthday_date": "02-01-1990", "anniversary_date": "2015-05-20",
  "business_phoneno2": "9123456780", "business_countrycode2": "+91",
  "customer_grade_id": "4", "customer_grade_name": "Gold", "pan_number": "ABCDE1234F"
})";

// The list answer of a detail load holding one vehicle with this id and number.
inline QByteArray listAnswer(int id, const char* number, const char* key = "vehicle") {
    return QByteArray(R"({"status":1,")") + key + R"(":[{"id":)" + QByteArray::number(id) +
           R"(,"user_id":40,"vehicle_number":")" + number +
           R"(","phoneno":"9876543210","username":"Asha Rao"}]})";
}

inline const QByteArray kTypesOfCategory2 =
    R"({"status":1,"vehicle_type":[{"id":5,"name":"Sedan"},{"id":6,"name":"SUV"}]})";
inline const QByteArray kVariantsOfType5 =
    R"({"status":1,"v_variant":[{"name":"VXI","v_name_id":1},{"name":"ZXI","v_name_id":1}]})";

} // namespace vehicletest
