// The history panels' data: the repair history of a vehicle or customer (from the job cards),
// the remark threads of job sheets, leads and a salesman's business profiles, and the
// activity trail, grouped by day: a job card's creation, updates, status changes, payments and
// discounts, assignments, work ticks, reminders, image deletes and remarks, each under the
// activity sheet's key ("created", "status_changed", "payment_added", "remark_created", ...).
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
class StandinStore;
struct EndpointCall;

class RemarkEndpoints final {
public:
    explicit RemarkEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Wraps the job card writes already in the table so that each leaves its activity row: add
    // after them.
    void logCardActions(EndpointTable& table);

    // The rows of one page.
    static constexpr int kPageSize = 10;

    // Makes the remark and activity tables when missing.
    static void ensureTables(StandinStore& store);

    // One kind of remark owner: its request key and the word its activity rows carry.
    struct Family {
        const char* name;
        const char* ownerKey;
        const char* actionModal;
    };

private:
    void ensureTables();
    platform::json::JsonObject repairHistory(EndpointCall& call);
    platform::json::JsonObject historyItem(const QVariantMap& jobCard);
    platform::json::JsonObject remarkList(const Family& family, EndpointCall& call);
    platform::json::JsonObject remarkSave(const Family& family, EndpointCall& call);
    platform::json::JsonObject remarkDelete(const Family& family, EndpointCall& call);
    platform::json::JsonObject activityList(EndpointCall& call);
    void logActivity(qint64 ownerId, const char* actionModal, const QString& recordId,
                     const QString& action, const QString& description);

    StandinServer& m_server;
};

} // namespace standin
