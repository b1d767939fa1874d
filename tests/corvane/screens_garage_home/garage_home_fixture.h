// The fixture of the garage home tests and gallery: the shared business home fixture on the
// garage shells ("/garage" for the owner, "/employee" for the employee) with the garage's
// overview and two job cards.
#pragma once

#include "corvane/controllers_home/business_home_fixture.h"

#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage/garage_home.h"

namespace garagehometest {

using corvane::GarageHomeFrame;
using hometest::answerOf;
using hometest::ApiEnvironment;
// Waits long enough for a loaded machine running many test programs at once.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

// The dashboard overview and two job cards the homes load.
inline const QByteArray kOverview =
    R"({"status": 1, "total_vehicle": 12, "total_customer": 9, "total_jobsheet": 31, "total_due": 4500,
 "total_due_payment_jobsheet_count": 3,
 "jobsheet_status_counts": {"Pending": 2, "In Process": 4, "Ready": 5, "Delivered": 7}})";
inline const QByteArray kJobList = R"({"status": 1, "data": [
 {"id": 41, "status": "Created", "job_card_number": "JC-41", "vehicle_id": 8, "bill_amount": 450.0,
  "vehicle_info": {"vehicle_number": "MH12AB4410", "vehicle_name": "City", "company_brand": "Honda"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"},
  "assigneemployee": [{"employee_id": 7, "employee_name": "Asha"}]},
 {"id": 42, "status": "Ready", "invoice_number": "INV-9", "job_card_number": "JC-42", "bill_amount": 1200.5,
  "vehicle_info": {"vehicle_number": "MH14CD1200", "vehicle_name": "Swift", "company_brand": "Maruti"},
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";

inline hometest::HomeSetup garageSetup(bool employee, const QString& coreBusiness) {
    hometest::HomeSetup setup;
    setup.loginType = employee ? QStringLiteral("garage_employee") : QStringLiteral("garage");
    setup.shells = {{QStringLiteral("/garage"), [] { return new corvane::GarageHome(); }},
                    {QStringLiteral("/employee"), [] { return new corvane::EmployeeHome(); }}};
    setup.startRoute = employee ? QStringLiteral("/employee") : QStringLiteral("/garage");
    setup.coreBusiness = coreBusiness;
    setup.overview = kOverview;
    setup.jobList = kJobList;
    return setup;
}

// A window whose navigator starts on the role's shell route, which shows the role's home.
struct HomeFixture : hometest::BusinessHomeFixture {
    explicit HomeFixture(bool employee, const QString& coreBusiness = {})
        : BusinessHomeFixture(garageSetup(employee, coreBusiness)) {}

    [[nodiscard]] GarageHomeFrame* home() const { return frame(); }
};

} // namespace garagehometest
