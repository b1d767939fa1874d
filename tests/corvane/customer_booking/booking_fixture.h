// What the customer booking tests stand on: the API double with fake services and a fake clock,
// a window whose toasts can be read, a customer login and one registered booking controller.
#pragma once

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/state/registry.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace bookingtest {

using corvane::UserJobSheetController;

// The route of the customer's saved booking drafts.
inline const QString kDrafts = QStringLiteral("customer_job_draft_list");

inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i)
        QCoreApplication::processEvents();
}

struct Booking : jobsheettest::Fixture {
    hometest::AppWindow window;
    std::shared_ptr<UserJobSheetController> b;

    // A customer whose position is known, so the home's start-up load needs no device position.
    Booking() {
        login(QStringLiteral("customer"));
        env.fakes.preferences->setString(corvane::Constants::kUserLocation, "Home");
        env.fakes.preferences->setString(corvane::Constants::kUserLatitude, "23.0225");
        env.fakes.preferences->setString(corvane::Constants::kUserLongitude, "72.5714");
    }
    ~Booking() { b.reset(); }

    UserJobSheetController& make() {
        b = platform::state::Registry::instance().put<UserJobSheetController>(
            [] { return std::make_shared<UserJobSheetController>(); });
        settle();
        // The home's own start-up load (position, then its first businesses) ends first, so a
        // search of the test is not taken for it.
        const auto started = [this] {
            return !home().isInitialLoading.get() && !home().isGarageLoading.get() &&
                   !b->isLoadingGarages.get();
        };
        hometest::spinUntil(started);
        settle();
        return *b;
    }
    using jobsheettest::Fixture::answer;
    void answer(const QString& endpoint, const QByteArray& json, int status) {
        env.answer(endpoint, json, status);
    }
    corvane::CustomListController& shared() { return *b->customListController; }
    corvane::GenericUserHomeController& home() { return *b->userHomeController; }
    void advance(qint64 ms) {
        env.clock.advance(ms);
        settle();
    }
};

inline corvane::CategoryData category(qint64 id, const QString& name) {
    corvane::CategoryData c;
    c.id = id;
    c.name = name;
    return c;
}

inline corvane::SubCategoryData subCategory(qint64 id, const QString& name) {
    corvane::SubCategoryData s;
    s.id = id;
    s.name = name;
    return s;
}

inline corvane::SubCategoryServiceListData service(qint64 id, const QString& name) {
    corvane::SubCategoryServiceListData s;
    s.id = id;
    s.name = name;
    return s;
}

inline corvane::SalesGarageAddListGarage garage(qint64 id, const QString& name) {
    corvane::SalesGarageAddListGarage g;
    g.id = id;
    g.businessName = name;
    return g;
}

inline corvane::DashboardShopProductListItems product(qint64 id, const QString& name,
                                                      const QString& manufacturer = {},
                                                      const QString& brandName = {}) {
    corvane::DashboardShopProductListItems p;
    p.id = id;
    p.name = name;
    if (!manufacturer.isEmpty())
        p.brandManufacturer = manufacturer;
    if (!brandName.isEmpty())
        p.brandName = brandName;
    return p;
}

} // namespace bookingtest
