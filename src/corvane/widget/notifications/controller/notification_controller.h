// The signed-in user's notifications and the administrators' ones, their unread counts, the tab
// shown on the notification page, and the calls that mark them read on the server.
//
// A record counts as unread (counts, "Mark all as read", a tap) only when its `isRead` is the
// number 0; a record without `isRead` is drawn unread but never counted or marked.
#pragma once

#include "corvane/models/entity/notification_list_notification.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <utility>

#include <qcoro/qcorotask.h>

namespace corvane {

class NotificationController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit NotificationController(QObject* parent = nullptr);
    ~NotificationController() override;

    // Up while either list fetch runs: it clears only when both have ended.
    platform::state::Rx<bool> isLoading{false};
    // Up while a marking runs; for a tab's record-by-record run, for the whole run.
    platform::state::Rx<bool> isMarkingRead{false};
    // The lists in the server's order.
    platform::state::RxList<NotificationListNotification> adminNotifications;
    platform::state::RxList<NotificationListNotification> userNotifications;
    // 0 "All", 1 "User", 2 "Admin".
    platform::state::Rx<int> currentTab{0};

    // Both lists at the same time; ends when both have ended.
    QCoro::Task<> fetchAllNotifications();
    QCoro::Task<> fetchUserNotificationList();
    QCoro::Task<> fetchAdminNotificationList();
    QCoro::Task<> refreshNotifications();

    // Marks one record on the server; the local record changes only after the server's success.
    // True when marked.
    QCoro::Task<bool> markAsRead(qint64 id, bool isAdmin);
    QCoro::Task<bool> markAllAsRead();
    // The confirmed "Mark all as read" of the current tab. Does nothing while a marking runs.
    QCoro::Task<> markCurrentTabAsRead();
    // A tap on a card: marks an unread record, then logs what was tapped. Opens nothing.
    QCoro::Task<> handleNotificationTap(NotificationListNotification notification);

    void changeTab(int index);

    // Whether a record with the same id is among the administrators' notifications.
    [[nodiscard]] bool isAdminNotification(const NotificationListNotification& notification) const;
    [[nodiscard]] QList<NotificationListNotification> getCurrentTabNotifications() const;
    [[nodiscard]] int getCurrentTabUnreadCount() const;
    [[nodiscard]] int unreadAdminCount() const;
    [[nodiscard]] int unreadUserCount() const;
    [[nodiscard]] int unreadAllCount() const;
    // The admin then the user notifications, sorted by id from highest to lowest (a missing id
    // as 0); an id in both lists is there twice.
    [[nodiscard]] QList<NotificationListNotification> allNotificationList() const;
    // The current tab's records, each with whether it comes from the administrators' list
    // (the cards' look follows list membership, not the id).
    [[nodiscard]] QList<std::pair<NotificationListNotification, bool>> currentTabEntries() const;

    // Unread for counts and marking: `isRead` is the number 0.
    [[nodiscard]] static bool isUnread(const NotificationListNotification& notification);

protected:
    void onInit() override;

private:
    enum class Toasts { Each, None };

    QCoro::Task<> fetchList(bool admin);
    QCoro::Task<bool> markOne(qint64 id, bool isAdmin, Toasts toasts);
    QCoro::Task<bool> markAll();
    QCoro::Task<> markTabRecords(bool admin);
    void fetchStarted();
    void fetchEnded();

    int fetchesRunning_ = 0;
};

} // namespace corvane
