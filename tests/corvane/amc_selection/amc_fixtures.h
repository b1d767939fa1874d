// Answers and records of the AMC tests: plan and package rows, and the signed-in profile the
// selection reads its business id and shop name from.
#pragma once

#include "corvane/selection/selection_test_env.h"

#include "corvane/models/entity/get_all_profile_profile.h"
#include "corvane/models/entity/vehicle_amc_subscription.h"
#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/registry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QString>

namespace amctest {

// Builds the canned JSON answers and the ready-made records that the AMC selection tests share.
// The row builders return single JSON objects, which the answer builders join into a complete
// reply with status 1. The record builders give plans and subscriptions for tests that fill the
// controller's lists without a request. Service 10, "Wash", runs through both kinds, so rows and
// records describe the same service.
inline const QString kPlans = QStringLiteral("amc_plan_list");
inline const QString kSubscriptions = QStringLiteral("amc_subscription_list");

// A plan row covering service 10 twice.
inline QByteArray planRow(int id, const QByteArray& name, const QByteArray& extra = {}) {
    // The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
    QByteArray json = "{\"id\":" + QByteArray::number(id) + ",\"name\":\"" + name +
                      "\",\"price_inr\":\"1999\",\"effective_price\":\"1499\","
                      "\"services\":[{\"service_id\":10,\"service_name\":\"Wash\","
                      "\"quantity\":2}]";
    // `extra` is one or more finished JSON members without a leading comma, for example
    // "is_active":1. The closing brace is added last, so they end up inside the object.
    if (!extra.isEmpty())
        json += "," + extra;
    return json + "}";
}

inline QByteArray plansAnswer(const QList<QByteArray>& rows) {
    QByteArray json = "{\"status\":1,\"plans\":[";
    // The comma is put before each row but the first, so an empty list gives a valid empty array.
    for (qsizetype i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows.at(i);
    return json + "]}";
}

// A package row; `shop` null leaves "shop_name" out.
inline QByteArray packageRow(int id, const char* shop) {
    // The texts are derived from the id: 7 gives "Plan 7" and "INV-7". The quantities agree with
    // each other, 1 used and 3 remaining out of 4.
    QByteArray json = "{\"id\":" + QByteArray::number(id) + ",\"plan_name\":\"Plan " +
                      QByteArray::number(id) + "\",\"invoice_number\":\"INV-" +
                      QByteArray::number(id) +
                      "\",\"start_date\":\"2026-01-01\",\"end_date\":\"2026-12-31\","
                      "\"amount\":999,\"customer_name\":\"Ravi\","
                      "\"services\":[{\"service_id\":10,\"service_name\":\"Wash\","
                      "\"total_quantity\":4,\"used_quantity\":1,\"remaining_quantity\":3,"
                      "\"is_available\":true}]";
    // Only a null pointer drops the key; an empty string still writes "shop_name" with an empty
    // value.
    if (shop)
        json += ",\"shop_name\":\"" + QByteArray(shop) + "\"";
    return json + "}";
}

inline QByteArray packagesAnswer(const QList<QByteArray>& rows) {
    QByteArray json = "{\"status\":1,\"amc_list\":[";
    for (qsizetype i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows.at(i);
    return json + "]}";
}

// Registers a profile controller holding a profile of business `profileId` named `business`.
inline void registerProfile(qint64 profileId, const QString& business = {}) {
    // The profile goes through the shared registry instead of being passed to the selection, so it
    // has to be registered before the fetch that reads it. An id of 0 is stored like any other.
    auto profile = platform::state::Registry::instance().put<corvane::ProfileDetailController>(
        [] { return std::make_shared<corvane::ProfileDetailController>(); });
    corvane::GetAllProfileProfile held;
    held.bussinessProfileId = profileId;
    corvane::GetAllProfileProfileBussinessProfileData data;
    data.businessName = business;
    held.bussinessProfileData = data;
    profile->userProfile.set(held);
}

inline corvane::AmcListPlans plan(qint64 id, const QString& name = QStringLiteral("Gold"),
                                  std::optional<QString> customerState = std::nullopt) {
    corvane::AmcListPlans made;
    made.id = id;
    made.name = name;
    made.priceInr = QStringLiteral("1999");
    made.customerActivePlan = customerState;
    made.services = QList<corvane::AmcListPlansServices>{{.serviceId = 10,
                                                          .serviceName = QStringLiteral("Wash"),
                                                          .quantity = 2,
                                                          .price = std::nullopt}};
    return made;
}

// A bought subscription with one line per (service id, remaining) pair.
inline corvane::VehicleAmcSubscription
subscription(qint64 id, QList<std::pair<qint64, std::optional<qint64>>> remaining = {{10, 3}}) {
    corvane::VehicleAmcSubscription made;
    made.id = id;
    made.planName = QStringLiteral("Silver");
    made.invoiceNumber = QStringLiteral("INV-") + QString::number(id);
    made.endDate = QStringLiteral("2026-12-31");
    QList<corvane::VehicleAmcSubscriptionService> services;
    // The total is fixed at 4 and the used count follows from it: {10, 3} gives 1 used. A pair
    // without a remaining value gives 0 used and leaves the remaining quantity unset. Ids other
    // than 10 are named "Polish".
    for (const auto& [serviceId, left] : remaining)
        services.append(
            {.serviceId = serviceId,
             .serviceName = serviceId == 10 ? QStringLiteral("Wash") : QStringLiteral("Polish"),
             .totalQuantity = 4,
             .usedQuantity = 4 - left.value_or(4),
             .remainingQuantity = left});
    made.services = services;
    return made;
}

// Runs what was deferred, then the deletions left for later, then what those deferred.
inline void settle() {
    // Processing events can leave deleteLater() objects waiting, so their deletions are sent
    // explicitly. Destructors may queue further work, which the second settle() runs.
    selectiontest::Env::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    selectiontest::Env::settle();
}

} // namespace amctest
