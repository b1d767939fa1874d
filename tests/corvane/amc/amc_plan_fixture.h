// Fixtures of the AMC plan controller tests: the API double signed in, a window whose toasts can
// be read, the registered plan controller, and plan answers built from small parts.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/models/amc_type_list_response.h"
#include "platform/state/registry.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace amcplan {

inline const QString kPlans = QStringLiteral("amc_plan_list");
inline const QString kTypes = QStringLiteral("amc_type_list");
inline const QString kCreate = QStringLiteral("amc_plan_create");
inline const QString kUpdate = QStringLiteral("amc_plan_update");
inline const QString kDelete = QStringLiteral("amc_plan_status_update");

inline QString apiPath(const QString& endpoint) {
    return QStringLiteral("/api/") + endpoint;
}

// A plan list answer of the given plan objects.
inline QByteArray plansAnswer(const QList<QByteArray>& plans) {
    QByteArray json = "{\"status\":1,\"message\":\"ok\",\"plans\":[";
    for (qsizetype i = 0; i < plans.size(); ++i)
        json += (i ? "," : "") + plans.at(i);
    return json + "]}";
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    std::shared_ptr<corvane::AmcController> amc;

    explicit Fixture(bool signedIn = true) {
        corvane::Session::reset();
        if (signedIn)
            env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken,
                                            QStringLiteral("tok"));
        amc = platform::state::Registry::instance().put<corvane::AmcController>(
            [] { return std::make_shared<corvane::AmcController>(); });
    }
    ~Fixture() { corvane::Session::reset(); }

    // Picks a service as the selection sheet does: its typed price and the entry.
    void pick(qint64 id, const QString& name, const QString& price) const {
        corvane::GenericServiceSelectionController& selection = *amc->serviceSelectionController;
        selection.priceControllers.insert(id,
                                          std::make_shared<corvane::TextEditingController>(price));
        corvane::ServiceListVehicleService service;
        service.id = id;
        service.name = name;
        selection.selectedServices.add(service);
    }

    // A plan that passes every check: name, type, one service at 1500, offer 999, dates.
    void fillValidPlan() const {
        amc->planNameController.setText(QStringLiteral("Gold Care"));
        amc->packageTypeTextController.setText(QStringLiteral("Car"));
        pick(10, QStringLiteral("Wash"), QStringLiteral("1500"));
        amc->offerPriceController.setText(QStringLiteral("999"));
        amc->offerStartDate.set(QDate(2026, 5, 10));
    }
};

} // namespace amcplan
