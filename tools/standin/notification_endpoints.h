// The signed-in user's notifications: the user's own and the administrators', each list with
// its read marks, marked one at a time or all at once. A write that concerns another user leaves
// that user one (`notify`): a job card for a customer, a review of a business, a leave request
// for its business and the decision for its employee, a salesman's access request.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariant>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class NotificationEndpoints final {
public:
    explicit NotificationEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Leaves `userId` a notification of the business's own (not the admin's); nothing for no
    // user (0). Runs in the write's transaction.
    static void notify(StandinServer& server, qint64 userId, const QString& title,
                       const QString& message);
    // The user who signs in with the phone of a business's customer or employee row, when
    // there is one.
    [[nodiscard]] static qint64 userWithPhone(StandinServer& server, const QVariant& phone);

private:
    platform::json::JsonObject list(EndpointCall& call, bool fromAdmin);
    platform::json::JsonObject markRead(EndpointCall& call);
    platform::json::JsonObject markAllRead(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
