// What the vehicle controller tests stand on: the API double with fake services and a fake
// clock, a window with a navigator (toasts, country lookups), the stored login type, and one
// registered GenericVehicleController.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QCoreApplication>

#include <memory>

namespace vehicletest {

using corvane::AccountMasterData;
using corvane::CustomerListData;
using corvane::GarageVehicleListData;
using corvane::GenericVehicleController;
using testsupport::FakeAnswer;

inline const QString kRegistrationTypes = QStringLiteral("registration_type_list");
inline const QString kBusinessVehicles = QStringLiteral("garage_shop_vehicle_list");
inline const QString kCustomerVehicles = QStringLiteral("customer_vehicle_list");

// Registration types: Unregistered Consumer (1), REGISTERED-REGULAR (3).
inline const QByteArray kTypesAnswer =
    R"({"status":1,"data":[{"id":3,"name":"REGISTERED-REGULAR"},{"id":1,"name":"Unregistered Consumer"}]})";

inline AccountMasterData group(qint64 id, const QString& name) {
    AccountMasterData g;
    g.id = id;
    g.name = name;
    return g;
}

// The group list used by most tests: Sales Account (7), Customer (12), Suppliers (1).
inline QList<AccountMasterData> standardGroups() {
    return {group(7, QStringLiteral("Sales Account")), group(12, QStringLiteral("Customer")),
            group(1, QStringLiteral("Suppliers"))};
}

inline GarageVehicleListData vehicleFromJson(const QByteArray& json) {
    return GarageVehicleListData::fromJson(boost::json::parse(json.toStdString()).as_object());
}

inline CustomerListData customerFromJson(const QByteArray& json) {
    return CustomerListData::fromJson(boost::json::parse(json.toStdString()).as_object());
}

struct Fixture {
    hometest::ApiEnvironment env;
    std::unique_ptr<hometest::AppWindow> window;
    std::shared_ptr<GenericVehicleController> c;

    explicit Fixture(bool withWindow = true) {
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
        if (withWindow)
            window = std::make_unique<hometest::AppWindow>();
    }
    ~Fixture() {
        c.reset();
        platform::state::Registry::instance().removeAll();
        window.reset();
    }

    void login(const QString& type) {
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, type);
    }
    // Registers the controller (its init hook runs); the registration types are answered with
    // `types` unless it is empty.
    GenericVehicleController& make(const QByteArray& types = kTypesAnswer) {
        if (!types.isEmpty())
            env.answer(kRegistrationTypes, types);
        c = platform::state::Registry::instance().put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); });
        return *c;
    }
    // make(), then waits until the registration types have been asked for and answered.
    GenericVehicleController& ready(const QByteArray& types = kTypesAnswer) {
        make(types);
        // Joins the load that the init hook started.
        testsupport::runTask(c->fetchRegistrationTypeList());
        settle();
        return *c;
    }
    corvane::CustomListController& lists() { return *c->customListController; }
    corvane::CustomerSelectionController& owner() { return *c->customerSelection; }

    void answer(const QString& endpoint, const QByteArray& json, int status = 200) {
        env.answer(endpoint, json, status);
    }
    void queueHeld(const QString& endpoint, const QByteArray& json) {
        env.server.queueAnswer(QStringLiteral("/api/") + endpoint,
                               FakeAnswer::json(json).heldBack());
    }
    [[nodiscard]] int count(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    [[nodiscard]] platform::json::JsonObject lastBody(const QString& endpoint) const {
        return hometest::bodyOf(env.requestsTo(endpoint).constLast());
    }
    // Lets what was posted meanwhile (answers already received, next-turn work) run.
    static void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace vehicletest
