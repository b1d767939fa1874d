// AMC plans and their sale: "amc_type_list" answers a fixed list of AMC types,
// "amc_plan_create" and "amc_plan_update" store a plan (name, prices, offer dates, benefits,
// covered services with their prices and quantities, type), "amc_plan_status_update" retires a
// plan (no longer listed; sold subscriptions keep running), "amc_plan_list" answers the
// business's plans in force (marked "active" for a customer who holds one), "purchase_amc" sells a
// plan to a customer (a subscription with the plan's services and their quantities, valid for a
// year, with a PDF invoice kept with the uploads), "amc_subscription_list" answers the business's
// sold subscriptions ten a page, newest first, with the business name as shop name, the days left
// and the invoice's address, and "amc_revenue_report" the business's totals from its sold
// subscriptions (what was paid, in whole rupees) with the revenue per plan.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class AmcEndpoints final {
public:
    struct PlanService {
        qint64 serviceId = 0;
        QString name;
        qint64 quantity = 1;
    };

    explicit AmcEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Adds a plan of the business `ownerId`; its id.
    qint64 addPlan(qint64 ownerId, const QString& name, const QString& price,
                   const QList<PlanService>& services, const QString& offerPrice = {});

private:
    void ensureTables();
    platform::json::JsonObject planList(EndpointCall& call);
    platform::json::JsonObject subscriptionList(EndpointCall& call);
    platform::json::JsonObject purchase(EndpointCall& call);
    platform::json::JsonObject revenueReport(EndpointCall& call);
    platform::json::JsonObject savePlan(EndpointCall& call, bool update);
    platform::json::JsonObject retirePlan(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
