#include "standin/notification_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/notification_list_entity.h"

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

void NotificationEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("user_notification_list"),
              [this](EndpointCall& c) { return list(c, false); });
    table.add(QStringLiteral("admin_notification_list"),
              [this](EndpointCall& c) { return list(c, true); });
    table.add(QStringLiteral("mark_notification_read"),
              [this](EndpointCall& c) { return markRead(c); });
    table.add(QStringLiteral("mark_all_notifications_read"),
              [this](EndpointCall& c) { return markAllRead(c); });
}

JsonObject NotificationEndpoints::list(EndpointCall& call, bool fromAdmin) {
    JsonArray items;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, title, message, is_read FROM notifications"
                            " WHERE user_id = ? AND from_admin = ? ORDER BY id DESC"),
             {call.userId(), fromAdmin ? 1 : 0})) {
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        item["title"] = RowJson::value(row.value(QStringLiteral("title")));
        item["message"] = RowJson::value(row.value(QStringLiteral("message")));
        item["is_read"] = row.value(QStringLiteral("is_read")).toLongLong();
        items.push_back(std::move(item));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["notification"] = std::move(items);
    return shapedAs<corvane::NotificationListEntity>(raw);
}

JsonObject NotificationEndpoints::markRead(EndpointCall& call) {
    const qint64 id = call.fields.requiredInteger("notification_id");
    const QString type = call.fields.text("type");
    if (type != QLatin1String("admin") && type != QLatin1String("user"))
        throw RequestRefused(QStringLiteral("\"type\" must be admin or user"));
    StandinStore& store = m_server.store();
    const qint64 found = store.number(
        QStringLiteral("SELECT count(*) FROM notifications WHERE id = ? AND user_id = ?"
                       " AND from_admin = ?"),
        {id, call.userId(), type == QLatin1String("admin") ? 1 : 0});
    if (found == 0)
        throw RequestRefused(QStringLiteral("Notification not found"));
    store.exec(QStringLiteral("UPDATE notifications SET is_read = 1 WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Notification marked as read"));
}

void NotificationEndpoints::notify(StandinServer& server, qint64 userId, const QString& title,
                                   const QString& message) {
    if (userId <= 0)
        return;
    server.store().insert(
        QStringLiteral("INSERT INTO notifications (user_id, from_admin, title,"
                       " message, is_read, created_at) VALUES (?, 0, ?, ?, 0, ?)"),
        {userId, title, message, server.nowText()});
}

qint64 NotificationEndpoints::userWithPhone(StandinServer& server, const QVariant& phone) {
    if (phone.toString().trimmed().isEmpty())
        return 0;
    return server.store().number(
        QStringLiteral("SELECT coalesce(min(id), 0) FROM users WHERE phone = ?"), {phone});
}

JsonObject NotificationEndpoints::markAllRead(EndpointCall& call) {
    m_server.store().exec(QStringLiteral("UPDATE notifications SET is_read = 1 WHERE user_id = ?"),
                          {call.userId()});
    return StandinServer::envelope(1, QStringLiteral("All notifications marked as read"));
}

} // namespace standin
