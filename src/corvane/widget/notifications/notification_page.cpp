/*
 * Shows the notifications of the current tab and lets the user refresh them or mark them read; the
 * controller holds the state and the page redraws from it. The app bar and the tabs sit in
 * rebuilders that make them anew when a list or the tab changes. The body is built once, and
 * updateBody() switches it between spinner, empty state and cards. It copies the tab's records
 * into entries_, which the list's callbacks read by index. User actions go to the controller, and
 * their effect comes back through the watched values.
 */
#include "corvane/widget/notifications/notification_page.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/notifications/notification_card.h"
#include "corvane/widget/paged_list_view.h"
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
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

std::shared_ptr<NotificationController> registeredController() {
    // An existing registration is reused as it is: its start hook has fetched already.
    return platform::state::Registry::instance().put<NotificationController>(
        [] { return std::make_shared<NotificationController>(); });
}

// Names the values whose change has the bar or the tabs built again. isLoading is left out, so the
// start of a load does not rebuild them; the body listens to it separately.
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
    // Creates body_, its three pages and list_, which the subscriptions and updateBody() below
    // dereference, so it has to run before them.
    column->addWidget(buildBody(), 1);
    NotificationController* c = controller();
    const auto changed = [this](const auto&) { updateBody(); };
    list_->keep(c->adminNotifications.listen(changed));
    list_->keep(c->userNotifications.listen(changed));
    list_->keep(c->currentTab.listen(changed));
    list_->keep(c->isLoading.listen(changed));
    // A reused controller may already hold records, so the body is filled from the current state
    // without waiting for a change.
    updateBody();

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works while the focus is on the page or on a widget inside it, not from elsewhere in the
    // window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &NotificationPage::refresh);
}

// A count below 1, negative ones included, gives the bare name. With "User", 99 gives "User (99)"
// and 100 gives "User (99+)", which bounds the width of the label.
QString NotificationPage::tabLabel(const QString& name, int unreadCount) {
    if (unreadCount < 1)
        return name;
    const QString count = unreadCount >= 100 ? QStringLiteral("99+") : QString::number(unreadCount);
    return name + QStringLiteral(" (") + count + QStringLiteral(")");
}

// The inserted word brings its own trailing space, so tab 1 gives "mark all user notifications"
// and tab 0, with an empty word, leaves no double space.
QString NotificationPage::confirmationMessage(int tab) {
    const QString which = tab == 1   ? QStringLiteral("user ")
                          : tab == 2 ? QStringLiteral("admin ")
                                     : QString();
    return QStringLiteral("Are you sure you want to mark all ") + which +
           QStringLiteral("notifications as read?");
}

// Touches no widget itself: new lists or a changed isLoading reach the body through the listeners
// set in the constructor.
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
    // With no unread records in the current tab the button is not created at all. That is enough,
    // because a change of list or tab runs this function again.
    if (controller()->getCurrentTabUnreadCount() >= 1) {
        auto* markAll = new QPushButton(QStringLiteral("Mark all as read"));
        markAll->setObjectName(QStringLiteral("markAllButton"));
        markAll->setFlat(true);
        markAll->setCursor(Qt::PointingHandCursor);
        markAll->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                           "font-weight: 600; padding: 0 6px; }")
                .arg(ThemeColors::accent().name()));
        connect(markAll, &QPushButton::clicked, this, &NotificationPage::showConfirmation);
        options.actions.append(markAll);
    }
    options.actions.append(refreshButton);
    return customAppBar(QStringLiteral("Notifications"), options);
}

QWidget* NotificationPage::buildTabs() {
    NotificationController* c = controller();
    CustomSegmentedTabBar::Options options;
    // The order fixes the tab numbers: 0 is All, 1 is User and 2 is Admin, as
    // confirmationMessage() reads them. Reordering the labels means changing that function too.
    options.tabs = {tabLabel(QStringLiteral("All"), c->unreadAllCount()),
                    tabLabel(QStringLiteral("User"), c->unreadUserCount()),
                    tabLabel(QStringLiteral("Admin"), c->unreadAdminCount())};
    options.onTap = [c](int index) { c->changeTab(index); };
    auto* tabs = new CustomSegmentedTabBar(c->currentTab, std::move(options));
    tabs->setObjectName(QStringLiteral("notificationTabs"));
    return tabs;
}

QWidget* NotificationPage::buildBody() {
    body_ = new QStackedWidget(this);

    loadingPage_ = new QWidget(body_);
    loadingPage_->setObjectName(QStringLiteral("loadingPage"));
    auto* loadingColumn = new QVBoxLayout(loadingPage_);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(new ScrollToLoadSpinner(false, 0, 32, ThemeColors::accent(), 3.0), 0,
                             Qt::AlignHCenter);
    loadingColumn->addStretch(1);
    body_->addWidget(loadingPage_);

    emptyPage_ = new QWidget(body_);
    emptyPage_->setObjectName(QStringLiteral("emptyPage"));
    auto* column = new QVBoxLayout(emptyPage_);
    column->addStretch(1);
    auto* icon = platform::ui::makeMaterialIcon(QStringLiteral("notifications_none"), 64,
                                                detail::argb(Shades::grey500), emptyPage_);
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("No notifications yet"), emptyPage_);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 17px;"));
    column->addWidget(title);
    auto* text = new QLabel(QStringLiteral("When you receive notifications, they'll appear here"),
                            emptyPage_);
    text->setObjectName(QStringLiteral("emptyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(themed(QStringLiteral("color: @gray500;")));
    column->addWidget(text);
    column->addStretch(1);
    body_->addWidget(emptyPage_);

    list_ = new PagedListView(body_);
    list_->setObjectName(QStringLiteral("notificationList"));
    // 12 above the first card.
    auto* top = new QWidget;
    top->setFixedHeight(12);
    list_->setHeader(top);
    // Both callbacks read entries_ when they are called, not now, so a new entries_ must be
    // followed by resetRows(), or the list would go on with the old count and cards.
    list_->setRows([this] { return static_cast<int>(entries_.size()); },
                   [this](QWidget* parent, int index) { return buildCard(parent, index); });
    body_->addWidget(list_);
    return body_;
}

QWidget* NotificationPage::buildCard(QWidget* parent, int index) {
    if (index < 0 || index >= entries_.size())
        return nullptr;
    // Copied, because the tap handler below keeps the record, and updateBody() may have replaced
    // entries_ by the time the card is tapped.
    const NotificationListNotification item = entries_.at(index).first;
    const bool isAdmin = entries_.at(index).second;
    // The card 16 from each side with 12 below it, so that the cards stand 12 apart.
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    // The list's own side margin is taken off, so that the two together come to 16.
    layout->setContentsMargins(16 - PagedListView::sideMargin, 0, 16 - PagedListView::sideMargin,
                               12);
    // The tap handler does not own the controller: once the controller is gone this pointer is
    // null and a tap does nothing.
    const QPointer<NotificationController> guard(controller());
    layout->addWidget(new NotificationCard(
        item, isAdmin,
        [guard, item] {
            if (guard)
                ControllerRequest::startLogged(
                    guard->handleNotificationTap(item),
                    QStringLiteral("NotificationController: Error handling notification tap: "),
                    guard.data());
        },
        row));
    return row;
}

void NotificationPage::updateBody() {
    NotificationController* c = controller();
    // During a load entries_ and the rows are both left as they were, so they still match each
    // other. The change of isLoading at its end brings the call that renews them.
    if (c->isLoading.get()) {
        body_->setCurrentWidget(loadingPage_);
        return;
    }
    // Only the cards near the view are built again.
    entries_ = c->currentTabEntries();
    // Must follow the assignment above, since the row callback counts entries_. The page is
    // switched last, when the list already matches its records.
    list_->resetRows();
    body_->setCurrentWidget(entries_.isEmpty() ? emptyPage_ : static_cast<QWidget*>(list_));
}

void NotificationPage::showConfirmation() {
    const std::shared_ptr<NotificationController> c = sharedController();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Mark Notifications as Read");
    params.message = confirmationMessage(c->currentTab.get());
    params.icon = QStringLiteral("mark_email_read");
    params.color = detail::argb(Shades::materialBlue);
    params.confirmText = QStringLiteral("Mark as Read");
    params.cancelText = QStringLiteral("Cancel");
    // Points at isMarkingRead but shares ownership of the whole controller, so the flag cannot be
    // destroyed while this pointer exists.
    params.confirmLoading = std::shared_ptr<platform::state::Rx<bool>>(c, &c->isMarkingRead);
    // The confirm closes the dialog first, then marks; the dialog is known once it is built.
    const auto shown = std::make_shared<QPointer<CustomLogoutDialog>>();
    // The handler has to be in params before the dialog exists, so it captures a shared slot that
    // is filled after construction. The slot turns null if the dialog is deleted first; the
    // closing is then skipped and the marking still starts.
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
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, false, this), this);
}

} // namespace corvane
