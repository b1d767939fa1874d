// Answers of the commission report tests: two job cards (one with a vehicle, services and a
// product, one without a vehicle), the totals and the employees' figures (one without an id).
#pragma once

#include <QByteArray>

namespace commissiontest {

inline const QByteArray kTwoCards = R"json({"status":1,"total_page":2,"total_amount":1500,
  "total_commission":1250.5,"total_jobsheet":2,
  "employeeWiseCount":[{"employee_id":4,"employee_name":"Ravi","jobsheet_count":2,
    "bill_amount":1500,"total_commission":1250.5},{"employee_name":"Ghost","jobsheet_count":1}],
  "data":[
   {"id":1,"status":"Delivered","vehicle_id":3,"bill_amount":1250.5,"total_commission":80,
    "created_date":"01-03-2024",
    "vehicle_info":[{"vehicle_number":"GJ01AB1234","vehicle_name":"Swift","company_brand":"Maruti"}],
    "shopcustomer":{"username":"Asha","phoneno":"9824012345","countryCode":"+91"},
    "assigneemployee":[{"employee_id":4,"employee_name":"Ravi"}],
    "jobsheet_service":[{"service_id":1,"service_name":"Wheel Balancing","price":499.5,
      "employee_commission":[{"employee_id":4,"commission":40},{"employee_id":7,"commission":12.5}]}],
    "jobsheet_product":[{"product_id":2,"name":"Valve Cap","price":120,"employee_commission":[]}]},
   {"id":2,"status":"Created","bill_amount":250,"total_commission":10}]})json";

inline const QByteArray kPageTwo = R"json({"status":1,"total_page":2,"total_amount":1500,
  "total_commission":1250.5,"total_jobsheet":3,
  "data":[{"id":3,"status":"Created","bill_amount":100}]})json";

} // namespace commissiontest
