// The AMC plan form that the "+" of the selection's "AMC Plans" tab opens. It is defined here,
// beside the plan controller it opens the form over, so that the selection's own folder needs
// not know that class (the plan controller embeds a selection of its own).
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"

#include <QVariant>

namespace corvane {

namespace {

using platform::state::Registry;

GenericServiceSelectionController::AmcFormPageBuilder& amcFormPageBuilder() {
    static GenericServiceSelectionController::AmcFormPageBuilder builder;
    return builder;
}

// Removes the form's controller however the form ends.
class AmcFormRegistration final {
public:
    AmcFormRegistration() = default;
    ~AmcFormRegistration() { Registry::instance().remove<AmcController>({}, true); }
    AmcFormRegistration(const AmcFormRegistration&) = delete;
    AmcFormRegistration& operator=(const AmcFormRegistration&) = delete;
};

} // namespace

void GenericServiceSelectionController::setAmcFormPageBuilder(AmcFormPageBuilder builder) {
    amcFormPageBuilder() = std::move(builder);
}

QCoro::Task<> GenericServiceSelectionController::openAddAmcPlan(QWidget* context,
                                                                std::optional<QString> name) {
    Q_UNUSED(context);
    const platform::async::Guard alive(this);
    AmcFormRegistration registration;
    const auto amc =
        Registry::instance().put<AmcController>([] { return std::make_shared<AmcController>(); });
    amc->clearForm();
    if (name && !name->isEmpty())
        amc->prefillName(*name);
    const AmcFormPageBuilder builder = amcFormPageBuilder();
    if (!builder)
        co_return;
    auto pushing = AppNavigation::to(
        [builder, amc](const platform::nav::RouteSettings&) { return builder(amc); },
        QStringLiteral("AmcForm"));
    const QVariant result = co_await std::move(pushing);
    if (!alive)
        co_return;
    if (result.typeId() == QMetaType::Bool && result.toBool()) {
        auto reloading = fetchAmcPlanList(std::nullopt);
        co_await std::move(reloading);
    }
}

} // namespace corvane
