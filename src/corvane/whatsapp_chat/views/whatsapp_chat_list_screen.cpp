/*
 * Builds the chat list page and keeps its body in step with a controller taken from the registry.
 * A change in a watched controller value runs present(), which picks one case, refills the row
 * model and turns the stacked body to the skeleton, a panel or the list. Clicks, keys and
 * scrolling go the other way: they call the controller, and what it changes comes back through
 * present(). Connecting and disconnecting are coroutines that wait for a route or a dialog, so
 * they check that the page still exists before they use it again.
 */
#include "corvane/whatsapp_chat/views/whatsapp_chat_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_message_controller.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kDisconnectTitle = QStringLiteral("Disconnect WhatsApp?");
const QString kDisconnectText =
    QStringLiteral("Are you sure you want to log out of your WhatsApp Web session? You will need "
                   "to scan the QR code again to reconnect.");

// The question before the account is unlinked; closes with true for "Disconnect".
class DisconnectDialog final : public QFrame {
public:
    DisconnectDialog() {
        setObjectName(QStringLiteral("whatsAppDisconnectDialog"));
        setAccessibleName(kDisconnectTitle);
        setStyleSheet(themed(QStringLiteral(
            "QFrame#whatsAppDisconnectDialog { background: @surface; border-radius: 16px; }")));
        setFixedWidth(400);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 22, 24, 18);
        column->setSpacing(12);
        auto* title = new QLabel(kDisconnectTitle);
        title->setStyleSheet(
            themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
        column->addWidget(title);
        auto* text = new QLabel(kDisconnectText);
        text->setWordWrap(true);
        text->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 14px;")));
        column->addWidget(text);
        auto* buttons = new QHBoxLayout();
        buttons->addStretch(1);
        cancel_ = new QPushButton(QStringLiteral("Cancel"));
        cancel_->setObjectName(QStringLiteral("whatsAppDisconnectCancel"));
        cancel_->setAccessibleName(QStringLiteral("Cancel"));
        cancel_->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @neutralText; background: transparent; border: none; "
            "padding: 8px 14px; font-size: 14px; font-weight: 600; }")));
        confirm_ = new QPushButton(QStringLiteral("Disconnect"));
        confirm_->setObjectName(QStringLiteral("whatsAppDisconnectConfirm"));
        confirm_->setAccessibleName(QStringLiteral("Disconnect"));
        confirm_->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @onAccent; background: @danger; border: none; "
            "border-radius: 8px; padding: 8px 16px; font-size: 14px; font-weight: 600; }")));
        for (QPushButton* button : {cancel_, confirm_}) {
            button->setCursor(Qt::PointingHandCursor);
            buttons->addWidget(button);
        }
        // The row belongs to no widget until it joins the column; from here on the two buttons are
        // children of the dialog and are deleted with it.
        column->addLayout(buttons);
        // Cancel passes no answer. disconnect() goes on only when the answer converts to true, so
        // a close without a value leaves the account linked.
        connect(cancel_, &QPushButton::clicked, this,
                [this] { platform::ui::OverlayHost::closeEnclosing(this); });
        connect(confirm_, &QPushButton::clicked, this,
                [this] { platform::ui::OverlayHost::closeEnclosing(this, true); });
    }

protected:
    // Focus starts on Cancel, so a stray press of Space as the dialog opens backs out instead of
    // unlinking the account.
    void showEvent(QShowEvent* event) override {
        QFrame::showEvent(event);
        cancel_->setFocus(Qt::PopupFocusReason);
    }
    // A QFrame, unlike a QDialog, does nothing with Escape by itself. The focused button leaves
    // the key unhandled, so it arrives here and closes the dialog just as Cancel does.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            platform::ui::OverlayHost::closeEnclosing(this);
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

} // namespace

// The controller is handed to the base class, so controller() can be used from the start of the
// body. The widgets come next, then the watches, and present() last, because it needs the rows,
// the list and the stack. A missing title becomes "WhatsApp Chats"; an empty string that was
// passed in is kept, since value_or() replaces only nullopt.
WhatsAppChatListScreen::WhatsAppChatListScreen(std::optional<QString> title, QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<WhatsAppChatListController>(
                         [] { return std::make_shared<WhatsAppChatListController>(); }),
                     parent) {
    setObjectName(QStringLiteral("whatsAppChatListScreen"));
    // The conversation's controller lives with the chat list, across the chats opened from it
    // (a draft typed in one chat stays when another is opened); the conversation finds it.
    platform::state::Registry::instance().put<WhatsAppMessageController>(
        [] { return std::make_shared<WhatsAppMessageController>(); });
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppChatListScreen { background: @surface; }")));
    WhatsAppChatListController* c = controller();

    // The callback holds a plain pointer, so it relies on the page keeping its controller for as
    // long as the button can be clicked.
    refresh_ = appBarRefreshButton(
        this, [c] { platform::async::fireAndForget(c->refreshChats(), c); },
        QStringLiteral("whatsAppChatsRefresh"));
    refresh_->setToolTip(QStringLiteral("Refresh"));
    menu_ = new QToolButton();
    menu_->setObjectName(QStringLiteral("whatsAppChatsMenu"));
    menu_->setAccessibleName(QStringLiteral("Menu"));
    menu_->setToolTip(QStringLiteral("Menu"));
    menu_->setAutoRaise(true);
    menu_->setCursor(Qt::PointingHandCursor);
    // The menu opens on the press itself and the button sends no click of its own, which is why no
    // clicked handler is connected.
    menu_->setPopupMode(QToolButton::InstantPopup);
    menu_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    menu_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("more_vert"), 22,
                                                          ThemeColors::headingText())));
    // setMenu() does not take ownership, so the button is made the parent here to have the menu
    // deleted with it.
    auto* menu = new QMenu(menu_);
    menu->setObjectName(QStringLiteral("whatsAppChatsMenuItems"));
    QAction* refreshItem =
        menu->addAction(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 18,
                                                               ThemeColors::headingText())),
                        QStringLiteral("Refresh Chats"));
    refreshItem->setData(QStringLiteral("refresh"));
    connect(refreshItem, &QAction::triggered, this,
            [c] { platform::async::fireAndForget(c->refreshChats(), c); });
    QAction* logoutItem =
        menu->addAction(QIcon(platform::ui::materialIconPixmap(QStringLiteral("power_settings_new"),
                                                               18, ThemeColors::danger())),
                        QStringLiteral("Disconnect WhatsApp"));
    logoutItem->setData(QStringLiteral("logout"));
    connect(logoutItem, &QAction::triggered, this, [this] { _showDisconnectDialog(); });
    menu->setStyleSheet(themed(
        QStringLiteral("QMenu { background: @surface; border: 1px solid @line; border-radius: 8px; "
                       "padding: 4px; } QMenu::item { padding: 8px 16px; color: @headingText; } "
                       "QMenu::item:selected { background: @rowHighlight; }")));
    menu_->setMenu(menu);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions bar;
    bar.actions = {refresh_, menu_};
    column->addWidget(customAppBar(title.value_or(QStringLiteral("WhatsApp Chats")), bar));

    auto* band = new QWidget();
    band->setObjectName(QStringLiteral("whatsAppChatsSearchBand"));
    band->setAttribute(Qt::WA_StyledBackground, true);
    band->setStyleSheet(
        themed(QStringLiteral("#whatsAppChatsSearchBand { background: @rowHighlight; }")));
    auto* bandRow = new QVBoxLayout(band);
    bandRow->setContentsMargins(16, 10, 16, 10);
    // Typed text goes to onSearchChanged(). searchQuery is also one of the watched values, so a
    // change to it makes present() ask for filteredChats() again.
    search_ = new CustomSearchField(c->searchQuery, QStringLiteral("Search chats or phone..."),
                                    [c](const QString& text) { c->onSearchChanged(text); });
    search_->setObjectName(QStringLiteral("whatsAppChatsSearch"));
    search_->setAccessibleName(QStringLiteral("Search chats or phone"));
    search_->setInputFormatters(TextInputFormatterList{});
    bandRow->addWidget(search_);
    column->addWidget(band);

    body_ = new QStackedWidget();
    skeleton_ = new WhatsAppChatLoading();
    body_->addWidget(skeleton_);
    // A fixed page of the stack whose content showPanel() swaps, so the stack keeps the same three
    // pages throughout.
    panelSlot_ = new QWidget();
    panelSlot_->setLayout(new QVBoxLayout());
    panelSlot_->layout()->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(panelSlot_);
    list_ = new QListView();
    list_->setObjectName(QStringLiteral("whatsAppChatList"));
    list_->setAccessibleName(QStringLiteral("WhatsApp chats"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    // Scrolling by pixel makes the scroll bar count in pixels, and maybeLoadMore() depends on
    // that: scrolling by item, a distance of 200 would mean 200 rows.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row sizes are asked for one by one, so the extra "more" row need not be as tall as a chat.
    list_->setUniformItemSizes(false);
    rows_ = new WhatsAppChatListModel(list_);
    list_->setModel(rows_);
    list_->setItemDelegate(new WhatsAppChatTile(list_));
    // Key presses go to the view itself and not to its viewport, so this is where the filter has
    // to sit for Return and Enter.
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { openRow(index); });
    // Two signals lead to the same check. valueChanged covers scrolling; rangeChanged covers rows
    // that alter the length of the list without moving the value, as when a page arrives or a
    // search shortens the list.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { maybeLoadMore(); });
    connect(list_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { maybeLoadMore(); });
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    // The lambda is generic because the watched values differ in type. The new value is ignored:
    // present() reads the whole state again, so it does not matter which value changed first.
    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { present(); }));
    };
    watch(c->isLoading);
    watch(c->isLoadingMore);
    watch(c->isConnected);
    watch(c->errorMessage);
    watch(c->hasMore);
    watch(c->searchQuery);
    watch(c->chats);
    // Draws what the controller holds now, without waiting for a first change.
    present();
}

// The subscriptions are dropped while the page is still whole, because their callbacks run
// present(), which uses the widgets and the controller.
WhatsAppChatListScreen::~WhatsAppChatListScreen() {
    watches_.clear();
}

// Gives the case stored by the last present() and works nothing out anew, so it agrees with what
// the body was told to show.
QString WhatsAppChatListScreen::shownCase() const {
    return shown_;
}

void WhatsAppChatListScreen::present() {
    // Filling the rows can move the scroll bar, and that can reach the controller through
    // maybeLoadMore() and change a watched value in the middle of this method. The flag turns such
    // a nested call away.
    if (presenting_)
        return;
    presenting_ = true;
    const WhatsAppChatListController* c = controller();
    const QList<WhatsAppChatData> shown = c->filteredChats();
    QString key;
    // The first match wins, so the order is the priority. With five chats loaded and an error text
    // set, the case is "serviceError" and the chats stay hidden. "noChats" looks at the filtered
    // list, so a search that matches nothing ends there too.
    if (c->isLoading.get())
        key = QStringLiteral("loading");
    else if (!c->isConnected.get())
        key = QStringLiteral("notConnected");
    else if (!c->errorMessage.get().isEmpty())
        key = QStringLiteral("serviceError");
    else if (shown.isEmpty())
        key = QStringLiteral("noChats");
    else
        key = QStringLiteral("list");
    // Stored before the rows are set, because maybeLoadMore() reads it and may run as soon as the
    // rows change the scroll range.
    shown_ = key;
    // The model is filled in all the cases, also while the list is hidden, so the rows are current
    // when the list is turned to.
    rows_->setRows(shown, c->hasMore.get(), c->isLoadingMore.get());
    if (key == QLatin1String("loading")) {
        body_->setCurrentWidget(skeleton_);
    } else if (key == QLatin1String("list")) {
        body_->setCurrentWidget(list_);
    } else {
        // The error text becomes part of the key, so a second error with other words gives a new
        // key and a new panel, while the same error again keeps the panel that stands.
        showPanel(key == QLatin1String("serviceError") ? key + c->errorMessage.get() : key);
        body_->setCurrentWidget(panelSlot_);
    }
    presenting_ = false;
}

// Rebuilds the panel only when the key differs from the last one, since present() also runs for
// changes that don't concern the panel. The old widget is deleted first, which takes it out of the
// layout; on the first call the pointer is null and the delete does nothing.
void WhatsAppChatListScreen::showPanel(const QString& key) {
    if (panel_ && key == panelKey_)
        return;
    panelKey_ = key;
    delete panel_.data();
    WhatsAppChatListController* c = controller();
    if (key == QLatin1String("notConnected")) {
        panel_ = new WhatsAppChatEmptyState(WhatsAppEmptyType::notConnected, std::nullopt, [this] {
            platform::async::fireAndForget(goToConnect(), this);
        });
    } else if (key.startsWith(QLatin1String("serviceError"))) {
        panel_ =
            new WhatsAppChatEmptyState(WhatsAppEmptyType::serviceError, c->errorMessage.get(), [c] {
                platform::async::fireAndForget(c->refreshChats(), c);
            });
    } else {
        panel_ = new WhatsAppChatEmptyState(WhatsAppEmptyType::noChats);
    }
    panelSlot_->layout()->addWidget(panel_);
}

void WhatsAppChatListScreen::maybeLoadMore() {
    WhatsAppChatListController* c = controller();
    const QScrollBar* bar = list_->verticalScrollBar();
    // Nothing is asked for while a load is running or when no further page exists. The check on
    // shown_ ignores scroll signals from a list that is hidden behind another case.
    if (!c->hasMore.get() || c->isLoadingMore.get() || c->isLoading.get() ||
        shown_ != QLatin1String("list"))
        return;
    // With a maximum of 1000, a value of 800 asks for the next page and 799 does not. A list whose
    // maximum is 200 or less asks at whatever position it stands.
    if (bar->value() >= bar->maximum() - kNextPageDistance)
        platform::async::fireAndForget(c->loadMore(), c);
}

// Enter with no current row gives an invalid index, and the "more" row stands for no chat; both
// are ignored here, so the callers need no checks.
void WhatsAppChatListScreen::openRow(const QModelIndex& index) {
    if (!index.isValid() || index.data(WhatsAppChatListModel::IsMoreRowRole).toBool())
        return;
    controller()->openChat(index.data(WhatsAppChatListModel::ChatRole).value<WhatsAppChatData>());
}

bool WhatsAppChatListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the one on the keypad. Returning true keeps the list from handling the key
        // a second time.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openRow(list_->currentIndex());
            return true;
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

QCoro::Task<> WhatsAppChatListScreen::goToConnect() {
    // Made before the first wait, so that it can tell afterwards whether the page was destroyed in
    // the meantime.
    const platform::async::Guard alive(this);
    auto opening = AppNavigation::toNamed(QStringLiteral("/whatsappWebConnect"));
    co_await std::move(opening);
    if (!alive)
        co_return;
    // The reload is started as a task of its own, and this coroutine ends without waiting for it.
    platform::async::fireAndForget(controller()->fetchChats(true), controller());
}

void WhatsAppChatListScreen::_showDisconnectDialog() {
    platform::async::fireAndForget(disconnect(), this);
}

// Asks, logs out and reloads, with a wait after each step. Inside this class the name hides
// QObject::disconnect(), so a call to that one needs its class name in front.
QCoro::Task<> WhatsAppChatListScreen::disconnect() {
    const platform::async::Guard alive(this);
    auto asking = AppDialogHelper::showDialog(this, [] { return new DisconnectDialog(); });
    const QVariant answer = co_await std::move(asking);
    if (!alive || !answer.toBool())
        co_return;
    auto& registry = platform::state::Registry::instance();
    // Has to be asked before put(), after which the controller is registered either way. The
    // answer decides whether it is removed again below.
    const bool found = registry.isRegistered<WhatsappWebConnectController>();
    // The shared pointer keeps the connection controller alive through the wait for logout(), even
    // if the registry drops it meanwhile.
    const std::shared_ptr<WhatsappWebConnectController> connection =
        registry.put<WhatsappWebConnectController>(
            [] { return std::make_shared<WhatsappWebConnectController>(); });
    auto unlinking = connection->logout();
    co_await std::move(unlinking);
    // A connection controller made only for this logout goes with it.
    if (!found && registry.isRegistered<WhatsappWebConnectController>())
        registry.remove<WhatsappWebConnectController>();
    // Checked only now: the logout and the removal above finish even when the page has gone, and
    // just the reload needs it.
    if (!alive)
        co_return;
    // Held by the coroutine, so the controller lasts until the reload is done even if the page
    // closes during it.
    std::shared_ptr<WhatsAppChatListController> c = sharedController();
    auto reloading = c->refreshChats();
    co_await std::move(reloading);
}

} // namespace corvane
