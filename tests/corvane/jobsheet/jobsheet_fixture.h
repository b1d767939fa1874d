// What the job sheet controller tests stand on: the API double with fake services and a fake
// clock, the stored login type, and one registered GenericJobsheetController.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace jobsheettest {

using corvane::GenericJobsheetController;
using corvane::GenericServiceSelectionController;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

// The routes of a new job sheet, a changed one and the stored job sheets, and the answer to a
// new one.
inline const QString kCreate = QStringLiteral("garage_shop_jobcard_create");
inline const QString kUpdate = QStringLiteral("garage_shop_jobcard_update");
inline const QString kDetail = QStringLiteral("garage_shop_jobcard_list");
inline const QByteArray kCreated = R"({"status":1,"message":"","garage_jobsheet":{"id":88}})";

// Lets what the controller posted run.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Fixture {
    hometest::ApiEnvironment env;
    std::shared_ptr<GenericJobsheetController> c;

    Fixture() {
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
    }
    ~Fixture() { c.reset(); }

    void login(const QString& type) {
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, type);
    }
    // Registers the controller (its init hook runs) with the login type stored first.
    GenericJobsheetController& make(const QString& type = {},
                                    corvane::GenericJobsheetCallbacks callbacks = {}) {
        if (!type.isEmpty())
            login(type);
        c = platform::state::Registry::instance().put<GenericJobsheetController>(
            [callbacks] { return std::make_shared<GenericJobsheetController>(callbacks); });
        return *c;
    }
    GenericServiceSelectionController& selection() { return *c->serviceSelectionController; }
    corvane::CustomListController& lists() { return *c->customListController; }

    void answer(const QString& endpoint, const QByteArray& json) { env.answer(endpoint, json); }
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        env.server.queueAnswer(QStringLiteral("/api/") + endpoint,
                               FakeAnswer::json(json).heldBack());
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    [[nodiscard]] testsupport::RecordedRequest last(const QString& endpoint) const {
        return env.requestsTo(endpoint).constLast();
    }
    // Runs the event loop until `n` requests have reached the server, then lets what was
    // posted meanwhile run.
    bool waitForRequests(int n) {
        const bool reached =
            hometest::spinUntil([this, n] { return env.server.requests().size() >= n; });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return reached;
    }
    [[nodiscard]] QStringList endpointsSorted() const {
        QStringList out = env.endpointsCalled();
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A vehicle of the owner `userId` with the given subscriptions' ids.
inline corvane::GarageVehicleListData vehicle(qint64 id, qint64 userId, const QString& number,
                                              const QList<qint64>& subscriptions = {}) {
    corvane::GarageVehicleListData v;
    v.id = id;
    v.userId = userId;
    v.vehicleNumber = number;
    v.username = QStringLiteral("Owner %1").arg(userId);
    v.phoneno = QStringLiteral("98765%1").arg(userId, 5, 10, QLatin1Char('0'));
    if (!subscriptions.isEmpty()) {
        QList<corvane::VehicleAmcSubscription> plans;
        for (const qint64 planId : subscriptions) {
            corvane::VehicleAmcSubscription plan;
            plan.id = planId;
            plans.append(plan);
        }
        v.amcSubscription = plans;
    }
    return v;
}

inline corvane::CustomerListData customer(qint64 id, const QString& inquiry = {}) {
    corvane::CustomerListData one;
    one.id = id;
    one.username = QStringLiteral("Customer %1").arg(id);
    if (!inquiry.isEmpty())
        one.inquery = inquiry;
    return one;
}

} // namespace jobsheettest
