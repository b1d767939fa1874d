// "garage_shop_vehicle_list" answers of the vehicle list tests, kept apart from the test classes.
#pragma once

#include <QByteArray>

namespace vehlisttest {

inline const QByteArray kEmpty = R"({"status":1,"data":[],"total_page":1})";

// A vehicle with both expiry dates, one without a number or dates, one without an id.
inline const QByteArray kRows =
    R"({"status":1,"total_page":1,"data":[)"
    R"({"id":11,"user_id":5,"vehicle_number":"MH12AB1234","vehicle_name":"Swift",)"
    R"("company_brand":"Maruti","vehicle_variant":"VXI","username":"Asha Patel",)"
    R"("phoneno":"9898989898","countryCode":"+91","email":"asha@example.com",)"
    R"("time_ago":"2 days ago","location":"Pune",)"
    R"("puc_expiry_date":"2025-01-31","insurance_expiry_date":"2025-06-30"},)"
    R"({"id":12,"user_id":6,"vehicle_name":"Activa","company_brand":"Honda",)"
    R"("username":"Ravi Kumar","phoneno":"9811111111","countryCode":"+91"},)"
    R"({"user_id":7,"vehicle_number":"KA01XY0001","username":"No Id",)"
    R"("phoneno":"9822222222"})"
    R"(]})";

inline const QByteArray kSearched =
    R"({"status":1,"total_page":1,"data":[)"
    R"({"id":11,"user_id":5,"vehicle_number":"MH12AB1234","username":"Asha Patel",)"
    R"("phoneno":"9898989898"}]})";

inline const QByteArray kRefreshed =
    R"({"status":1,"total_page":1,"data":[)"
    R"({"id":21,"user_id":5,"vehicle_number":"GJ01AA0001","username":"Fresh Row",)"
    R"("phoneno":"9898989898"}]})";

// A record with the given expiry dates (JSON values, e.g. "\"2025-01-31\"", "\"\"" or null).
inline QByteArray withDates(const QByteArray& puc, const QByteArray& insurance) {
    return QByteArray(R"({"status":1,"total_page":1,"data":[{"id":31,"user_id":5,)") +
           R"("vehicle_number":"MH01ZZ0001","phoneno":"9898989898","countryCode":"+91",)" +
           R"("puc_expiry_date":)" + puc + R"(,"insurance_expiry_date":)" + insurance + "}]}";
}

} // namespace vehlisttest
