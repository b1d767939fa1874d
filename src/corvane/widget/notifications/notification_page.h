// The "/notification" page: the app bar with "Mark all as read" while the current tab has
// unread records, the All/User/Admin tabs with their unread counts, then a spinner, the empty
// state or the cards of the current tab in the list view (only the cards near the view are
// built). The refresh button and F5 fetch both lists again.
#pragma once

#include "corvane/widget/notifications/controller/notification_controller.h"
#include "platform/ui/controller_page.h"

#include <QList>
#include <QString>

#include <utility>

class QStackedWidget;

namespace corvane {

class PagedListView;

class NotificationPage final : public platform::ui::ControllerPage<NotificationController> {
    Q_OBJECT

public:
    explicit NotificationPage(QWidget* parent = nullptr);

    // "All", "User", "Admin" followed by " (n)" when n >= 1, n written "99+" from 100.
    [[nodiscard]] static QString tabLabel(const QString& name, int unreadCount);
    // The confirmation text for the tab (1 user, 2 admin, any other all).
    [[nodiscard]] static QString confirmationMessage(int tab);

    // Asks before marking the current tab read.
    void showConfirmation();
    void refresh();

private:
    QWidget* buildAppBar();
    QWidget* buildTabs();
    QWidget* buildBody();
    QWidget* buildCard(QWidget* parent, int index);
    // Reads the current tab's records again and shows the spinner, the empty state or them.
    void updateBody();

    QStackedWidget* body_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    PagedListView* list_ = nullptr;
    // The records of the current tab, with whether each is an admin notification.
    QList<std::pair<NotificationListNotification, bool>> entries_;
};

} // namespace corvane
