// What the notification tests share: the customer-side environment (fake services, the API
// double, a window for toasts) and builders of the two list answers.
#pragma once

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/widget/notifications/controller/notification_controller.h"
#include "platform/state/registry.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace notificationtest {

using customertest::Environment;

// One record: `isRead` < 0 leaves "is_read" out; `id` < 0 leaves "id" out. Numbers come as
// text, as the server sends them.
inline QByteArray record(int id, int isRead, const QByteArray& title = "Title") {
    QByteArray json = "{";
    if (id >= 0)
        json += "\"id\":\"" + QByteArray::number(id) + "\",";
    if (isRead >= 0)
        json += "\"is_read\":\"" + QByteArray::number(isRead) + "\",";
    json += "\"title\":\"" + title + "\",\"message\":\"Body " + QByteArray::number(id) +
            "\",\"login_type\":\"garage\",\"time_ago\":\"2 hours ago\"}";
    return json;
}

inline QByteArray listOf(const QList<QByteArray>& records, int status = 1) {
    QByteArray items;
    for (const QByteArray& item : records) {
        if (!items.isEmpty())
            items += ',';
        items += item;
    }
    return "{\"status\":" + QByteArray::number(status) + ",\"notification\":[" + items + "]}";
}

// `count` records with ids first.., each with the given `isRead`.
inline QList<QByteArray> records(int count, int first, int isRead) {
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out.append(record(first + i, isRead));
    return out;
}

inline const QString kUserList = QStringLiteral("user_notification_list");
inline const QString kAdminList = QStringLiteral("admin_notification_list");
inline const QString kMarkOne = QStringLiteral("mark_notification_read");
inline const QString kMarkAll = QStringLiteral("mark_all_notifications_read");

// Registers the controller (its start hook fetches both lists) and waits for both fetches.
inline std::shared_ptr<corvane::NotificationController>
openWith(Environment& env, const QByteArray& user, const QByteArray& admin) {
    env.answer(kUserList, user);
    env.answer(kAdminList, admin);
    auto controller = platform::state::Registry::instance().put<corvane::NotificationController>(
        [] { return std::make_shared<corvane::NotificationController>(); });
    // The fetch flag goes up before the start hook's first await.
    customertest::spinUntil([&] { return !controller->isLoading.get(); });
    return controller;
}

inline QList<qint64> idsOf(const QList<corvane::NotificationListNotification>& list) {
    QList<qint64> ids;
    for (const auto& item : list)
        ids.append(item.id.value_or(-1));
    return ids;
}

} // namespace notificationtest
