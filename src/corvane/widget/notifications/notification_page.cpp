#include "corvane/widget/notifications/notification_page.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/notifications/notification_card.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

std::shared_ptr<NotificationController> registeredController() {
    // An existing registration is reused as it is: its start hook has fetched already.
    return platform::state::Registry::instance().put<NotificationController>(
        [] { return std::make_shared<NotificationController>(); });
}

template <typename Rebuilder>
void watchLists(Rebuilder* rebuilder, NotificationController* c) {
    rebuilder->watch(c->adminNotifications);
    rebuilder->watch(c->userNotifications);
    rebuilder->watch(c->currentTab);
}

} // namespace

NotificationPage::NotificationPage(QWidget* parent)
    : ControllerPage(registeredController(), parent) {
    setObjectName(QStringLiteral("notificationPage"));
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background);
    setPalette(page);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new platform::ui::RxRebuilder([this] { return buildAppBar(); }, this);
    watchLists(bar, controller());
    column->addWidget(bar);
    auto* tabs = new platform::ui::RxRebuilder([this] { return buildTabs(); }, this);
    watchLists(tabs, controller());
    column->addWidget(tabs);
    auto* body = new platform::ui::RxRebuilder([this] { return buildBody(); }, this);
    watchLists(body, controller());
    body->watch(controller()->isLoading);
    column->addWidget(body, 1);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &NotificationPage::refresh);
}

QString NotificationPage::tabLabel(const QString& name, int unreadCount) {
    if (unreadCount < 1)
        return name;
    const QString count = unreadCount >= 100 ? QStringLiteral("99+") : QString::number(unreadCount);
    return name + QStringLiteral(" (") + count + QStringLiteral(")");
}

QString NotificationPage::confirmationMessage(int tab) {
    const QString which = tab == 1   ? QStringLiteral("user ")
                          : tab == 2 ? QStringLiteral("admin ")
                                     : QString();
    return QStringLiteral("Are you sure you want to mark all ") + which +
           QStringLiteral("notifications as read?");
}

void NotificationPage::refresh() {
    ControllerRequest::startLogged(controller()->refreshNotifications(),
                                   QStringLiteral("Error refreshing notifications: "), this);
}

QWidget* NotificationPage::buildAppBar() {
    AppBarOptions options;
    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setToolTip(QStringLiteral("Refresh (F5)"));
    refreshButton->setAutoRaise(true);
    refreshButton->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, Qt::black, 2.0)));
    refreshButton->setIconSize(QSize(22, 22));
    connect(refreshButton, &QToolButton::clicked, this, &NotificationPage::refresh);
    if (controller()->getCurrentTabUnreadCount() >= 1) {
        auto* markAll = new QPushButton(QStringLiteral("Mark all as read"));
        markAll->setObjectName(QStringLiteral("markAllButton"));
        markAll->setFlat(true);
        markAll->setCursor(Qt::PointingHandCursor);
        markAll->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                           "font-weight: 600; padding: 0 6px; }")
                .arg(AppColors::primaryColor.name()));
        connect(markAll, &QPushButton::clicked, this, &NotificationPage::showConfirmation);
        options.actions.append(markAll);
    }
    options.actions.append(refreshButton);
    return customAppBar(QStringLiteral("Notifications"), options);
}

QWidget* NotificationPage::buildTabs() {
    NotificationController* c = controller();
    CustomSegmentedTabBar::Options options;
    options.tabs = {tabLabel(QStringLiteral("All"), c->unreadAllCount()),
                    tabLabel(QStringLiteral("User"), c->unreadUserCount()),
                    tabLabel(QStringLiteral("Admin"), c->unreadAdminCount())};
    options.onTap = [c](int index) { c->changeTab(index); };
    auto* tabs = new CustomSegmentedTabBar(c->currentTab, std::move(options));
    tabs->setObjectName(QStringLiteral("notificationTabs"));
    return tabs;
}

QWidget* NotificationPage::buildBody() {
    NotificationController* c = controller();
    if (c->isLoading.get()) {
        auto* loading = new QWidget();
        loading->setObjectName(QStringLiteral("loadingPage"));
        auto* column = new QVBoxLayout(loading);
        column->addStretch(1);
        column->addWidget(new ScrollToLoadSpinner(false, 0, 32, AppColors::primaryColor, 3.0), 0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return loading;
    }
    const QList<std::pair<NotificationListNotification, bool>> shown = c->currentTabEntries();
    if (shown.isEmpty()) {
        auto* empty = new QWidget();
        empty->setObjectName(QStringLiteral("emptyPage"));
        auto* column = new QVBoxLayout(empty);
        column->addStretch(1);
        auto* icon = platform::ui::makeMaterialIcon(QStringLiteral("notifications_none"), 64,
                                                    QColor(0x9E, 0x9E, 0x9E), empty);
        icon->setAlignment(Qt::AlignCenter);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto* title = new QLabel(QStringLiteral("No notifications yet"), empty);
        title->setObjectName(QStringLiteral("emptyTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 17px;"));
        column->addWidget(title);
        auto* text = new QLabel(
            QStringLiteral("When you receive notifications, they'll appear here"), empty);
        text->setObjectName(QStringLiteral("emptyText"));
        text->setAlignment(Qt::AlignCenter);
        text->setStyleSheet(QStringLiteral("color: #6B7280;"));
        column->addWidget(text);
        column->addStretch(1);
        return empty;
    }
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("notificationList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    for (const auto& entry : shown) {
        const NotificationListNotification& item = entry.first;
        const bool isAdmin = entry.second;
        const QPointer<NotificationController> guard(c);
        auto* card = new NotificationCard(
            item, isAdmin,
            [guard, item] {
                if (guard)
                    ControllerRequest::startLogged(
                        guard->handleNotificationTap(item),
                        QStringLiteral("NotificationController: Error handling notification tap: "),
                        guard.data());
            },
            content);
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

void NotificationPage::showConfirmation() {
    const std::shared_ptr<NotificationController> c = sharedController();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Mark Notifications as Read");
    params.message = confirmationMessage(c->currentTab.get());
    params.icon = QStringLiteral("mark_email_read");
    params.color = QColor(0x21, 0x96, 0xF3);
    params.confirmText = QStringLiteral("Mark as Read");
    params.cancelText = QStringLiteral("Cancel");
    params.confirmLoading = std::shared_ptr<platform::state::Rx<bool>>(c, &c->isMarkingRead);
    // The confirm closes the dialog first, then marks; the dialog is known once it is built.
    const auto shown = std::make_shared<QPointer<CustomLogoutDialog>>();
    params.onConfirm = [c, shown] {
        if (*shown)
            platform::ui::OverlayHost::closeEnclosing(shown->data());
        ControllerRequest::startLogged(c->markCurrentTabAsRead(),
                                       QStringLiteral("Error marking current tab as read: "),
                                       c.get());
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    dialog->setObjectName(QStringLiteral("markReadDialog"));
    *shown = dialog;
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, false), this);
}

} // namespace corvane
