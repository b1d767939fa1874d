/*
 * Turns a route name into an entry that runs AuthMiddleware and then builds a JobSheetForm. The
 * page builder reads the argument map into the form's params and hands over the controller that
 * the registry returns. Ids pass through textArgument, so an unusable one reaches the form as
 * absent, not as empty text. Loading goes back through the same controller by way of the fetch
 * handler.
 */
#include "corvane/pages/job_sheet_form_route.h"

#include "corvane/middleware/auth_middleware.h"
#include "corvane/pages/route_arguments.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "platform/state/registry.h"

#include <QVariantMap>

namespace corvane {

namespace {

// A present, non-empty argument as text (numbers as digits).
std::optional<QString> textArgument(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Trimming comes before the checks, so "  " counts as absent and " 9 " becomes "9".
    const QString text = argumentText(value).trimmed();
    // argumentText spells a null value as "null", so that word is never taken as an id.
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    return text;
}

} // namespace

platform::nav::RouteEntry jobSheetFormRoute(const QString& name) {
    platform::nav::RouteEntry entry;
    entry.name = name;
    entry.middlewares.append(std::make_shared<const AuthMiddleware>());
    entry.page = [](const platform::nav::RouteSettings& settings) -> QWidget* {
        // The shells keep one job sheet controller for the whole sign-in; the page shares it.
        const auto controller =
            platform::state::Registry::instance().put<GenericJobsheetController>(
                [] { return std::make_shared<GenericJobsheetController>(); }, {}, true);
        const QVariantMap map = settings.argumentMap();
        JobSheetFormParams params;
        params.controller = controller;
        params.jobSheetId = textArgument(map, QStringLiteral("jobSheetId"));
        params.vehicleId = textArgument(map, QStringLiteral("vehicleId"));
        params.showVehicleSection = map.value(QStringLiteral("showVehicleSection")).toBool();
        const std::weak_ptr<GenericJobsheetController> weak = controller;
        // The captured pointer is read before the first suspension; from then on the local c keeps
        // the controller alive until the fetch ends. A call made after the controller has gone
        // finishes without loading.
        params.onFetchJobSheetDetail = [weak](QString id) -> QCoro::Task<> {
            const std::shared_ptr<GenericJobsheetController> c = weak.lock();
            if (!c)
                co_return;
            auto loading = c->fetchJobListDetail(std::move(id));
            co_await std::move(loading);
        };
        return new JobSheetForm(std::move(params));
    };
    return entry;
}

} // namespace corvane
