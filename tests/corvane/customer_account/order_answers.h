// Answers of the customer's delivery report tests.
#pragma once

#include <QByteArray>

namespace ordertest {

// One vehicle row and one product row.
inline const QByteArray kTwoOrders = R"({"status":1,"data":[
  {"id":305,"invoice_number":"INV-9","status":"Delivered","vehicle_id":7,"meter_reading":"12000",
   "reminder_km":0,"reminder_month":"6 Months","service_name":"Car garage",
   "payment_date":"2024-02-28 10:00:00","bill_amount":1250.5,
   "invoice_url":"https://files.example/bill-305.pdf",
   "vehicle_info":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","company_brand":"Maruti",
                   "vehicle_variant":"VXi"},
   "profile_info":{"business_name":"Shree Auto Works",
                   "partners":[{"username":"Ravi","countryCode":"+91","phoneno":"9800011111"}]}},
  {"id":306,"status":"Delivered","service_name":"Mobile shop","created_date":"2024-02-20",
   "jobsheet_service":[{"price":300},{"price":200}],"jobsheet_product":[{"price":150}],
   "shopproduct":{"name":"Phone case","brand_manufacturer":"Acme"},
   "profile_info":{"business_name":"City Mobiles","partners":[{"username":"Asha"}]}}
]})";

// Serves two purposes in tst_order_report.cpp. As the answer to the first load it leaves the list
// empty, so the empty text can be compared with and without a date filter. As the answer to page 2
// it adds no rows and turns hasMore off, while the two rows already loaded stay.
inline const QByteArray kNoOrders = R"({"status":1,"data":[]})";

} // namespace ordertest
