// The fixture of the shop home tests and gallery: the shared business home fixture on the shop
// shells ("/shop" for the owner, "/shopEmployee" for the employee) with a shop login, the
// shop's overview and two job cards (a product with its brand, and one without product).
#pragma once

#include "corvane/controllers_home/business_home_fixture.h"

#include "corvane/screens/shop/shop_home.h"
#include "corvane/screens/shop_employee/shop_employee_home.h"
#include "corvane/utils/work_report_tab.h"

namespace shophometest {

using corvane::ShopHomeFrame;
using hometest::answerOf;

// Gives the shared wait a limit of 30000 ms unless the caller names another. The result tells
// whether the condition came true, so callers check it.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

// The tests expect these very numbers: 3 and 4500 become the tile text "3 - 4500", and 31, 12 and
// 9 are the job cards, vehicles and customers.
inline const QByteArray kOverview =
    R"({"status": 1, "total_vehicle": 12, "total_customer": 9, "total_jobsheet": 31, "total_due": 4500,
 "total_due_payment_jobsheet_count": 3,
 "jobsheet_status_counts": {"New Lead": 2, "Job Created": 4, "Delivered": 7}})";
// Job 52 has no "shopproduct", which brings out the fallback texts. Job 51 is the one opened and
// edited in the tests, and its phone number is expected in the PDF view.
inline const QByteArray kJobList = R"({"status": 1, "data": [
 {"id": 51, "status": "New Lead", "job_card_number": "JC-51", "bill_amount": 450.0,
  "shopproduct": {"name": "Redmi Note 12", "brand_manufacturer": "Xiaomi"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"}},
 {"id": 52, "status": "Delivered", "job_card_number": "JC-52", "bill_amount": 1200.5,
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";

// The login type and the start route both follow from `employee`, so they cannot disagree.
inline hometest::HomeSetup shopSetup(bool employee, const QString& coreBusiness,
                                     const QByteArray& overview, const QByteArray& jobList,
                                     int jobCount) {
    hometest::HomeSetup setup;
    setup.loginType = employee ? QStringLiteral("shop_employee") : QStringLiteral("shop");
    // Both homes are offered for either role; the start route picks the one shown.
    setup.shells = {
        {QStringLiteral("/shop"), [] { return new corvane::ShopHome(); }},
        {QStringLiteral("/shopEmployee"), [] { return new corvane::ShopEmployeeHome(); }}};
    setup.startRoute = employee ? QStringLiteral("/shopEmployee") : QStringLiteral("/shop");
    setup.coreBusiness = coreBusiness;
    setup.overview = overview;
    setup.jobList = jobList;
    setup.jobCount = jobCount;
    return setup;
}

struct ShopFixture : hometest::BusinessHomeFixture {
    // The default count of 2 matches the two records of kJobList, so a caller with another list
    // should pass its count as well.
    explicit ShopFixture(bool employee, const QString& coreBusiness = {},
                         const QByteArray& overview = kOverview,
                         const QByteArray& jobList = kJobList, int jobCount = 2)
        : BusinessHomeFixture(shopSetup(employee, coreBusiness, overview, jobList, jobCount)) {}
    // The selector is static and the tests install lambdas that refer to their local lists.
    // Clearing it here keeps a later test from calling into a finished one.
    ~ShopFixture() { corvane::WorkReportTab::setSelector({}); }

    // Gives null while the current page is not a shop home, for instance after another route was
    // pushed over it.
    [[nodiscard]] ShopHomeFrame* home() const {
        return qobject_cast<ShopHomeFrame*>(navigator.currentPage());
    }
};

} // namespace shophometest
