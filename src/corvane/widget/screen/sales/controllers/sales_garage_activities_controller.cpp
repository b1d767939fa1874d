#include "corvane/widget/screen/sales/controllers/sales_garage_activities_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"

#include <boost/json/object.hpp>

#include <QPointer>

namespace corvane {

namespace {

boost::json::string jsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QList<SalesmenGarageActivitiesSalesmanActivities>
readActivities(const platform::json::JsonObject& answer) {
    SalesmenGarageActivitiesEntity entity = SalesmenGarageActivitiesEntity::fromJson(answer);
    return entity.salesmanActivities.value_or(QList<SalesmenGarageActivitiesSalesmanActivities>{});
}

} // namespace

SalesGarageActivitiesController::SalesGarageActivitiesController(QObject* parent)
    : Controller(parent)
    , list_(this, {.logPrefix = QStringLiteral("Error fetching activities data: "),
                   .rows = readActivities,
                   .hasMore = PageRules::rowsBrought()}) {}

QCoro::Task<> SalesGarageActivitiesController::setGarageDetailsAndFetch(QString code,
                                                                        QString phone) {
    countryCode = std::move(code);
    phoneNumber = std::move(phone);
    auto fetching = fetchActivitiesData(1, false);
    co_await std::move(fetching);
}

QCoro::Task<> SalesGarageActivitiesController::fetchActivitiesData(int page, bool reset) {
    if (!countryCode || !phoneNumber)
        co_return;
    boost::json::object body;
    body["country_code"] = jsonText(*countryCode);
    body["phoneno"] = jsonText(*phoneNumber);
    body["page"] = page;
    const QPointer<SalesGarageActivitiesController> self(this);
    auto fetching = list_.fetch({.call = ApiCall::post(QString(kEndpoint), std::move(body)),
                                 .page = page,
                                 .firstPage = page == 1 || reset});
    const bool applied = co_await std::move(fetching);
    if (!self || !applied)
        co_return;
    AppLogger::d(QStringLiteral("Activities data fetched. Count: ") +
                 QString::number(activities.size()));
}

QCoro::Task<> SalesGarageActivitiesController::loadMoreData() {
    if (!list_.canLoadMore())
        co_return;
    auto fetching = fetchActivitiesData(list_.nextPage(), false);
    co_await std::move(fetching);
}

QCoro::Task<> SalesGarageActivitiesController::refreshAllData() {
    list_.restart();
    auto fetching = fetchActivitiesData(1, true);
    co_await std::move(fetching);
}

} // namespace corvane
