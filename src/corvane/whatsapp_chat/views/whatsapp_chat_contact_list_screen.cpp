/*
 * Shows the controller's observable state as a search band above a stack of three pages: spinner,
 * message panel and list. Control runs in a loop: typing, scrolling, Retry and refresh call the
 * controller, its values change, and the subscriptions held in watches_ call present(). That
 * method ignores which value changed and works out the whole page again from the controller's
 * current state. Opening a row leaves this loop and goes to the navigation with arguments taken
 * from the row's contact.
 */
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The inbox's controller: found when registered, else made and kept until logout.
std::shared_ptr<WhatsAppChatContactListController> inboxController() {
    return platform::state::Registry::instance().put<WhatsAppChatContactListController>(
        [] { return std::make_shared<WhatsAppChatContactListController>(); }, QString(), true);
}

} // namespace

WhatsAppChatContactListScreen::WhatsAppChatContactListScreen(bool hideAppBar, QWidget* parent)
    : ControllerPage(inboxController(), parent) {
    // The stylesheet below selects by this object name, so the two must change together.
    // WA_StyledBackground makes a QWidget subclass paint the background its stylesheet gives.
    setObjectName(QStringLiteral("whatsAppChatContactListScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        themed(QStringLiteral("#whatsAppChatContactListScreen { background: @surface; }")));
    WhatsAppChatContactListController* c = controller();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The button is made before the app bar is decided on, because both branches need it: one
    // hands it to the bar, the other keeps it hidden as a child of the screen.
    refresh_ = appBarRefreshButton(
        this, [c] { platform::async::fireAndForget(c->refreshContacts(), c); },
        QStringLiteral("whatsAppInboxRefresh"));
    if (!hideAppBar) {
        AppBarOptions bar;
        bar.actions = {refresh_};
        appBar_ = customAppBar(QStringLiteral("WhatsApp Chats"), bar);
        column->addWidget(appBar_);
    } else {
        // Without the app bar F5 still refreshes; the button itself is not shown.
        refresh_->setParent(this);
        refresh_->hide();
    }

    band_ = new QWidget();
    band_->setObjectName(QStringLiteral("whatsAppInboxSearchBand"));
    auto* bandRow = new QVBoxLayout(band_);
    bandRow->setContentsMargins(16, 10, 16, 10);
    search_ = new CustomSearchField(c->searchText, QStringLiteral("Search chats..."),
                                    [c](const QString& text) { c->updateSearch(text); });
    search_->setObjectName(QStringLiteral("whatsAppInboxSearch"));
    search_->setAccessibleName(QStringLiteral("Search chats"));
    search_->setInputFormatters(TextInputFormatterList{});
    search_->setOnClear([c] { c->updateSearch(QString()); });
    bandRow->addWidget(search_);
    column->addWidget(band_);

    body_ = new QStackedWidget();
    spinner_ = new QWidget();
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    spinnerColumn->addStretch(1);
    body_->addWidget(spinner_);

    // One panel serves the error, empty and no-match cases. present() sets its icon, text and
    // Retry button, so a new case of this kind needs no further page in the stack.
    panel_ = new QWidget();
    auto* panelColumn = new QVBoxLayout(panel_);
    panelColumn->setSpacing(12);
    panelColumn->addStretch(1);
    panelIcon_ = new QLabel();
    panelIcon_->setAlignment(Qt::AlignCenter);
    panelColumn->addWidget(panelIcon_, 0, Qt::AlignCenter);
    message_ = new QLabel();
    message_->setObjectName(QStringLiteral("whatsAppInboxMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 15px;")));
    panelColumn->addWidget(message_);
    retry_ = new QPushButton(QStringLiteral("Retry"));
    retry_->setObjectName(QStringLiteral("whatsAppInboxRetry"));
    retry_->setAccessibleName(QStringLiteral("Retry"));
    retry_->setCursor(Qt::PointingHandCursor);
    retry_->setStyleSheet(themed(QStringLiteral(
        "QPushButton { color: @onAccent; background: @accent; border: none; border-radius: 8px; "
        "padding: 8px 22px; font-size: 14px; font-weight: 600; }")));
    connect(retry_, &QPushButton::clicked, this,
            [c] { platform::async::fireAndForget(c->refreshContacts(), c); });
    panelColumn->addWidget(retry_, 0, Qt::AlignCenter);
    panelColumn->addStretch(1);
    body_->addWidget(panel_);

    list_ = new QListView();
    list_->setObjectName(QStringLiteral("whatsAppInboxList"));
    list_->setAccessibleName(QStringLiteral("WhatsApp contacts"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(false);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rows_ = new WhatsAppContactListModel(list_);
    list_->setModel(rows_);
    list_->setItemDelegate(new WhatsAppContactTile(list_));
    // Key presses go to the list, which holds the focus, and not to its viewport, so the filter
    // sits on the list itself.
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    // A changed avatar alters no row of the model, so the view would not repaint by itself. The
    // sender is a shared instance, and list_ as context ends the connection when the list is
    // destroyed.
    connect(&WhatsAppChatAvatars::instance(), &WhatsAppChatAvatars::changed, list_,
            [this] { list_->viewport()->update(); });
    SmoothScrollOptions scrolling;
    scrolling.onLoadMore = [c] { platform::async::fireAndForget(c->loadMore(), c); };
    // The wrapper receives the addresses of the controller's two flags, not their present values,
    // so the controller has to live as long as the wrapper reads them.
    scrolling.isLoading = &c->isLoading;
    scrolling.isLoadingMore = &c->isLoadingMore;
    scroller_ = new SmoothScrollWrapper(list_, scrolling, this);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { present(); }));
    };
    watch(c->isLoading);
    watch(c->isLoadingMore);
    watch(c->errorMessage);
    watch(c->searchText);
    watch(c->contacts);
    // The controller may still hold contacts from an earlier visit, so the first state is drawn
    // from what it has now instead of waiting for a change.
    present();
}

WhatsAppChatContactListScreen::~WhatsAppChatContactListScreen() {
    // The listeners call present() on this object, so they are dropped while its members are still
    // whole. The child widgets go later, in the base class destructor.
    watches_.clear();
}

QVariantMap WhatsAppChatContactListScreen::conversationArguments(const WhatsAppContact& contact) {
    return {{QStringLiteral("contact_uid"), contact.uid ? QVariant(*contact.uid) : QVariant()},
            {QStringLiteral("contact_name"), WhatsAppContactRowText::name(contact)}};
}

// The order of the tests is the rule here: contacts on hand win over everything else. With 20
// contacts loaded, a refresh that runs or fails keeps the "list" case; the same refresh with no
// contacts gives "loading", then "error". Search text matters only at the end, to tell "noMatches"
// from "empty".
void WhatsAppChatContactListScreen::present() {
    const WhatsAppChatContactListController* c = controller();
    const QList<WhatsAppContact> contacts = c->contacts.get();
    const bool searching = !c->searchText.get().isEmpty();
    QString key;
    if (!contacts.isEmpty())
        key = QStringLiteral("list");
    else if (c->isLoading.get())
        key = QStringLiteral("loading");
    else if (!c->errorMessage.get().isEmpty())
        key = QStringLiteral("error");
    else if (searching)
        key = QStringLiteral("noMatches");
    else
        key = QStringLiteral("empty");
    shown_ = key;
    // The model is filled before the early returns, so it follows the controller in the other
    // cases too and keeps no old rows when the contacts are empty.
    rows_->setRows(contacts, c->isLoadingMore.get());
    band_->setVisible(key == QLatin1String("list") || key == QLatin1String("noMatches"));
    if (key == QLatin1String("loading")) {
        body_->setCurrentWidget(spinner_);
        return;
    }
    if (key == QLatin1String("list")) {
        body_->setCurrentWidget(list_);
        return;
    }
    const bool error = key == QLatin1String("error");
    const bool empty = key == QLatin1String("empty");
    // A search without matches shows text alone. The icon label may still hold an earlier pixmap
    // then, which is why it is hidden and not just left unset.
    panelIcon_->setVisible(error || empty);
    if (error)
        panelIcon_->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("error_outline"), 56,
                                                               ThemeColors::danger()));
    else if (empty)
        panelIcon_->setPixmap(platform::ui::materialIconPixmap(
            QStringLiteral("chat_bubble_outline"), 72, ThemeColors::subtleText()));
    message_->setText(error ? c->errorMessage.get() : empty ? kNoChats : kNoMatches);
    retry_->setVisible(error);
    body_->setCurrentWidget(panel_);
}

void WhatsAppChatContactListScreen::openRow(int row) {
    // Enter with no current row arrives here as -1, so contactAt() has to accept such a row and
    // answer null. The pointer is used at once for the arguments and is not kept, since a later
    // setRows() replaces the rows.
    const WhatsAppContact* contact = rows_->contactAt(row);
    if (contact == nullptr)
        return;
    auto opening = AppNavigation::toNamed(QStringLiteral("/whatsappChatDetail"),
                                          conversationArguments(*contact));
    platform::async::fireAndForget(std::move(opening), this);
}

bool WhatsAppChatContactListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openRow(list_->currentIndex().row());
            // The event ends here, so the list does not handle the same Enter again. Other keys,
            // such as the arrows, go on to the base class and then to the list.
            return true;
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

} // namespace corvane
