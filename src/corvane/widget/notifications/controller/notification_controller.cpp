/*
 * Fetches two notification lists from the server, keeps them as observable state and marks records
 * read, first on the server and then in the lists. The fetches share a counter that drives the
 * loading flag; the markings share one busy flag, raised by the public methods while private
 * coroutines do the posting. Code that resumes after an await checks that the controller still
 * exists before it touches members. Tabs, counts and sorted views are computed from the two lists
 * on each call, so they need no updating of their own.
 */
#include "corvane/widget/notifications/controller/notification_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/notification_list_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"

#include <boost/json/object.hpp>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// One account's notifications must not reach the next sign-in.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<NotificationController>(
        QStringLiteral("NotificationController"));
});

const QString kNetworkError = QStringLiteral("Network error. Please check your connection.");
const QString kTabFailed =
    QStringLiteral("Failed to mark notifications as read. Please try again.");

// Counts by the same test that marking uses: records with `isRead` 0, 1 and none give 1.
int countUnread(const QList<NotificationListNotification>& list) {
    return int(std::count_if(list.cbegin(), list.cend(), &NotificationController::isUnread));
}

} // namespace

NotificationController::NotificationController(QObject* parent)
    : Controller(parent) {}

NotificationController::~NotificationController() = default;

void NotificationController::onInit() {
    // onInit is not a coroutine and cannot await, so the task is handed over together with the
    // text for its log line.
    ControllerRequest::startLogged(fetchAllNotifications(),
                                   QStringLiteral("Error fetching notifications: "), this);
}

// Stricter than "not read": a value such as 2 is neither unread here nor read on the card, which
// looks for exactly 1.
bool NotificationController::isUnread(const NotificationListNotification& notification) {
    return notification.isRead.has_value() && *notification.isRead == 0;
}

// Counts instead of only raising the flag, because the two fetches overlap. Both started gives 2;
// the first to end leaves 1 and isLoading stays true; the second leaves 0 and clears it. Each call
// needs one matching fetchEnded().
void NotificationController::fetchStarted() {
    ++fetchesRunning_;
    isLoading.set(true);
}

void NotificationController::fetchEnded() {
    // The floor of 0 keeps an extra end from leaving -1, after which two new fetches would count
    // only to 1 and the first to end would clear the flag while the other still runs.
    fetchesRunning_ = std::max(0, fetchesRunning_ - 1);
    isLoading.set(fetchesRunning_ > 0);
}

QCoro::Task<> NotificationController::fetchAllNotifications() {
    // Both requests go out before either answer is awaited.
    auto user = fetchUserNotificationList();
    // A QCoro task starts running when it is created, so this post is sent although the user task
    // has not been awaited yet. Awaiting the first before creating the second would put the
    // requests in sequence.
    auto admin = fetchAdminNotificationList();
    co_await std::move(user);
    co_await std::move(admin);
}

// Not a coroutine itself: it passes on the task of fetchList(), which is already running when the
// caller gets it.
QCoro::Task<> NotificationController::fetchUserNotificationList() {
    return fetchList(false);
}

QCoro::Task<> NotificationController::fetchAdminNotificationList() {
    return fetchList(true);
}

QCoro::Task<> NotificationController::refreshNotifications() {
    return fetchAllNotifications();
}

// One body for both lists; `admin` picks endpoint, log text and target. A failed request, an HTTP
// error or an unreadable body leaves the old list in place, and all of these still reach
// fetchEnded().
QCoro::Task<> NotificationController::fetchList(bool admin) {
    const QString endpoint = admin ? QStringLiteral("admin_notification_list")
                                   : QStringLiteral("user_notification_list");
    const QString logPrefix = admin ? QStringLiteral("Error fetching Admin Notification List: ")
                                    : QStringLiteral("Error fetching User Notification List: ");
    fetchStarted();
    auto sending = ControllerRequest::post(this, endpoint, boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    // The counter and the lists went with the controller, so this exit must skip fetchEnded().
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        // The status is not looked at: an HTTP 200 always replaces the list.
        const auto entity =
            ControllerRequest::read(result, logPrefix, &NotificationListEntity::fromJson);
        if (entity) {
            auto& list = admin ? adminNotifications : userNotifications;
            // An answer that was read but has no list counts as an empty one and clears what was
            // shown.
            list.assignAll(entity->notification.value_or(QList<NotificationListNotification>{}));
        }
    }
    fetchEnded();
}

// Holds the busy flag around one marking and leaves request, checks and toasts to markOne(). The
// result is passed through unchanged, and is false too when the controller went away meanwhile.
QCoro::Task<bool> NotificationController::markAsRead(qint64 id, bool isAdmin) {
    isMarkingRead.set(true);
    // Taken before the await, while `this` is certainly valid; afterwards it tells whether the
    // flag may still be written.
    const platform::async::Guard alive(this);
    auto marking = markOne(id, isAdmin, Toasts::Each);
    const bool marked = co_await std::move(marking);
    if (alive)
        isMarkingRead.set(false);
    co_return marked;
}

// Posts one marking and passes the answer through three gates: transport, HTTP status, then the
// status in the body. Only past all three does the local record change. The busy flag is left to
// the callers, so that a run over many records can hold it throughout. Without toasts a failure
// shows only in the return value and, for transport errors, the log.
QCoro::Task<bool> NotificationController::markOne(qint64 id, bool isAdmin, Toasts toasts) {
    const bool showToasts = toasts == Toasts::Each;
    boost::json::object body;
    // The id travels as text: 42 is sent as "42".
    body["notification_id"] = platform::json::toJsonString(QString::number(id));
    body["type"] = isAdmin ? "admin" : "user";
    auto sending =
        ControllerRequest::post(this, QStringLiteral("mark_notification_read"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Must come before the other checks: the lists below belong to the controller, and with it
    // gone no toast is wanted either.
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error marking notification as read: "));
        if (showToasts)
            ModernToast::showError(kNetworkError);
        co_return false;
    }
    if (!result.isHttpOk()) {
        if (showToasts)
            ModernToast::showError(
                QStringLiteral("Failed to mark notification as read. Please try again."));
        co_return false;
    }
    // An HTTP success alone does not count as marked; the server can still refuse in the body, and
    // its own message is then preferred for the toast.
    if (!isStatusOne(result)) {
        if (showToasts)
            ModernToast::showError(
                result.plainMessageOr(QStringLiteral("Failed to mark notification as read")));
        co_return false;
    }
    auto& list = isAdmin ? adminNotifications : userNotifications;
    // A separate copy to search in, so that setAt() changes the controller's list and not the one
    // being walked.
    const QList<NotificationListNotification> items = list.get();
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items.at(row).id.has_value() && *items.at(row).id == id) {
            NotificationListNotification changed = items.at(row);
            changed.isRead = 1;
            list.setAt(row, std::move(changed));
            // Ids are taken as unique within one list, so the first match ends the search.
            break;
        }
    }
    AppLogger::i(QStringLiteral("NotificationController: Notification ") + QString::number(id) +
                 QStringLiteral(" marked as read"));
    // True reports the server's success, even if the list no longer holds a record with this id.
    co_return true;
}

QCoro::Task<bool> NotificationController::markAllAsRead() {
    isMarkingRead.set(true);
    const platform::async::Guard alive(this);
    auto marking = markAll();
    const bool marked = co_await std::move(marking);
    if (alive)
        isMarkingRead.set(false);
    co_return marked;
}

// Same gates as markOne(), for a single request that covers both lists. It has no silent mode and
// leaves the busy flag to its caller.
QCoro::Task<bool> NotificationController::markAll() {
    auto sending = ControllerRequest::post(this, QStringLiteral("mark_all_notifications_read"),
                                           boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error marking all notifications as read: "));
        ModernToast::showError(kNetworkError);
        co_return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Failed to mark all notifications as read. Please try again."));
        co_return false;
    }
    if (!isStatusOne(result)) {
        ModernToast::showError(
            result.plainMessageOr(QStringLiteral("Failed to mark all notifications as read")));
        co_return false;
    }
    // Each list is copied, changed and assigned once, instead of being set record by record.
    // Records without `isRead` become 1 as well, so their cards then look read.
    for (auto* list : {&adminNotifications, &userNotifications}) {
        QList<NotificationListNotification> items = list->get();
        for (NotificationListNotification& item : items)
            item.isRead = 1;
        list->assignAll(std::move(items));
    }
    ModernToast::showSuccess(QStringLiteral("All notifications marked as read"));
    AppLogger::i(QStringLiteral("NotificationController: All notifications marked as read"));
    co_return true;
}

// Calls markAll() or markTabRecords() instead of the public marking methods: those lower the busy
// flag when they end, which would clear it after the first record of a longer run.
QCoro::Task<> NotificationController::markCurrentTabAsRead() {
    // One run at a time: a second confirmation while a marking runs does nothing.
    if (isMarkingRead.get())
        co_return;
    isMarkingRead.set(true);
    const platform::async::Guard alive(this);
    const int tab = currentTab.get();
    try {
        // Tabs 1 and 2 go record by record because the bulk request always covers both lists; any
        // other tab uses that request.
        if (tab == 1 || tab == 2) {
            auto marking = markTabRecords(tab == 2);
            co_await std::move(marking);
        } else {
            auto marking = markAll();
            co_await std::move(marking);
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error marking current tab as read: "));
        if (alive)
            ModernToast::showError(kTabFailed);
    }
    // Placed after the try block so that a caught exception lowers the flag too. If it stayed up,
    // the check at the top would turn away every later run.
    if (alive)
        isMarkingRead.set(false);
}

// Collects the ids before the first request, because markOne() changes the list and a refresh may
// replace it while this coroutine is suspended. An empty tab is reported as a success and sends
// nothing.
QCoro::Task<> NotificationController::markTabRecords(bool admin) {
    QList<qint64> ids;
    for (const NotificationListNotification& item :
         (admin ? adminNotifications : userNotifications).get()) {
        if (isUnread(item))
            ids.append(item.id.value_or(0));
    }
    if (ids.isEmpty()) {
        ModernToast::showSuccess(QStringLiteral("No unread notifications in this tab"));
        co_return;
    }
    const platform::async::Guard alive(this);
    // One request after another; success is told only when every record was marked, and the
    // records' own error toasts give way to one closing error toast.
    bool allMarked = true;
    // A failure does not end the run. With three ids and the second refused, all three are posted,
    // the first and third become read, and allMarked ends false for one error toast.
    for (const qint64 id : ids) {
        auto marking = markOne(id, admin, Toasts::None);
        const bool marked = co_await std::move(marking);
        // markOne() also returns false when the controller is gone; the guard tells that apart
        // from a refusal and stops before the next post uses `this`.
        if (!alive)
            co_return;
        allMarked = allMarked && marked;
    }
    if (allMarked)
        ModernToast::showSuccess(QStringLiteral("All notifications in this tab marked as read"));
    else
        ModernToast::showError(kTabFailed);
}

// Takes the record by value because the coroutine outlives the call: after the await a reference
// into a list could point at a record that has been replaced. The log lines at the end use this
// copy and run whether or not the marking succeeded.
QCoro::Task<>
NotificationController::handleNotificationTap(NotificationListNotification notification) {
    const QString title = notification.title.value_or(QString());
    try {
        if (isUnread(notification)) {
            const platform::async::Guard alive(this);
            auto marking =
                markAsRead(notification.id.value_or(0), isAdminNotification(notification));
            co_await std::move(marking);
            // Leaves the whole method, so a tap whose controller vanished logs nothing more.
            if (!alive)
                co_return;
            AppLogger::i(QStringLiteral("NotificationController: Notification tapped - ") + title);
        }
    } catch (...) {
        ControllerRequest::logCaught(
            QStringLiteral("NotificationController: Error handling notification tap: "));
    }
    const QString loginType = notification.loginType.value_or(QString());
    AppLogger::i(QStringLiteral("Notification tapped: ") + title);
    AppLogger::i(QStringLiteral("Notification message: ") +
                 notification.message.value_or(QString()));
    AppLogger::i(QStringLiteral("Notification login_type: ") + loginType);
    if (!loginType.isEmpty())
        AppLogger::i(QStringLiteral("Using notification login_type: ") + loginType);
    else
        AppLogger::i(QStringLiteral("No login_type in notification - no redirection"));
}

// The index is not checked. Any value other than 1 or 2 acts as "All" in the methods that read it.
void NotificationController::changeTab(int index) {
    currentTab.set(index);
}

bool NotificationController::isAdminNotification(
    const NotificationListNotification& notification) const {
    const QList<NotificationListNotification>& admins = adminNotifications.get();
    return std::any_of(admins.cbegin(), admins.cend(),
                       [&notification](const NotificationListNotification& item) {
                           return item.id == notification.id;
                       });
}

QList<NotificationListNotification> NotificationController::getCurrentTabNotifications() const {
    switch (currentTab.get()) {
    case 1:
        return userNotifications.get();
    case 2:
        return adminNotifications.get();
    default:
        return allNotificationList();
    }
}

int NotificationController::getCurrentTabUnreadCount() const {
    switch (currentTab.get()) {
    case 1:
        return unreadUserCount();
    case 2:
        return unreadAdminCount();
    default:
        return unreadAllCount();
    }
}

int NotificationController::unreadAdminCount() const {
    return countUnread(adminNotifications.get());
}

int NotificationController::unreadUserCount() const {
    return countUnread(userNotifications.get());
}

// A plain sum: an unread id present in both lists counts twice, in line with its two cards on the
// "All" tab.
int NotificationController::unreadAllCount() const {
    return unreadAdminCount() + unreadUserCount();
}

// Pairs each record with its source while that is still known, since after merging the id alone
// could not tell. Admin ids 5 and 3 with user ids 4 and 3 give 5 admin, 4 user, 3 admin, 3 user.
QList<std::pair<NotificationListNotification, bool>>
NotificationController::currentTabEntries() const {
    QList<std::pair<NotificationListNotification, bool>> entries;
    const int tab = currentTab.get();
    if (tab != 1) {
        for (const NotificationListNotification& item : adminNotifications.get())
            entries.append({item, true});
    }
    if (tab != 2) {
        for (const NotificationListNotification& item : userNotifications.get())
            entries.append({item, false});
    }
    // Only the merged tab is sorted; a single list keeps the server's order.
    if (tab != 1 && tab != 2) {
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.id.value_or(0) > b.first.id.value_or(0);
        });
    }
    return entries;
}

QList<NotificationListNotification> NotificationController::allNotificationList() const {
    QList<NotificationListNotification> all = adminNotifications.get();
    all.append(userNotifications.get());
    // Stable, so for equal ids the admin record stays ahead of the user one, as in
    // currentTabEntries(). A change to this order belongs in both.
    std::stable_sort(
        all.begin(), all.end(),
        [](const NotificationListNotification& a, const NotificationListNotification& b) {
            return a.id.value_or(0) > b.id.value_or(0);
        });
    return all;
}

} // namespace corvane
