/*
 * Connects a conversation's controller to three areas: title bar, message body and composer. Each
 * has its own present method and its own subscriptions, so a change in one does not redraw the
 * others; the search text is the exception and updates both title and body. User input is written
 * into the controller's values or starts its coroutines, and the screen follows when those values
 * change. The message input is bound in both directions, with writingInput_ breaking the loop. The
 * body's steps for showing, filling and scrolling the list depend on their order.
 */
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "corvane/widget/filled_viewport.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

// The object name is built from the accessible name without its spaces: "Remove file" gives
// "whatsAppChatDetailRemovefile". Rewording a label therefore also changes the name by which the
// button can be found. The button has no parent yet; the layout the caller adds it to provides
// one.
QToolButton* barButton(const QString& icon, const QString& name, const QColor& colour) {
    auto* button = new QToolButton();
    button->setObjectName(QStringLiteral("whatsAppChatDetail") + QString(name).remove(u' '));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 22, colour)));
    button->setIconSize(QSize(22, 22));
    return button;
}

} // namespace

// The route's arguments reach the controller only through the factory, which copies them into its
// lambda. The screen itself reads the contact's name back from the controller.
WhatsAppChatDetailScreen::WhatsAppChatDetailScreen(const QVariant& arguments, QWidget* parent)
    : ControllerPage(
          platform::state::Registry::instance().put<WhatsAppChatDetailController>(
              [arguments] { return std::make_shared<WhatsAppChatDetailController>(arguments); }),
          parent) {
    setObjectName(QStringLiteral("whatsAppChatDetailScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppChatDetailScreen { background: @panel; }")));
    WhatsAppChatDetailController* c = controller();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The title bar: the contact, or the search field in search mode.
    auto* bar = new QWidget();
    bar->setObjectName(QStringLiteral("whatsAppChatDetailBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QStringLiteral("#whatsAppChatDetailBar { background: %1; }")
                           .arg(WhatsAppShades::conversationBar().name()));
    bar->setFixedHeight(60);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(6, 6, 10, 6);
    const QColor onBar = ThemeColors::onAccent();
    titleRow_ = new QWidget();
    auto* titleLine = new QHBoxLayout(titleRow_);
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(8);
    back_ = barButton(QStringLiteral("arrow_back"), QStringLiteral("Back"), onBar);
    connect(back_, &QToolButton::clicked, this, [] { AppNavigation::back(); });
    titleLine->addWidget(back_);
    auto* avatar = new QLabel();
    avatar->setFixedSize(36, 36);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(
        platform::ui::materialIconPixmap(QStringLiteral("person"), 24, ThemeColors::subtleText()));
    avatar->setStyleSheet(themed(QStringLiteral("background: @surface; border-radius: 18px;")));
    titleLine->addWidget(avatar);
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("whatsAppChatDetailTitle"));
    title_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 17px; font-weight: 600;").arg(onBar.name()));
    title_->setMinimumWidth(40);
    // With the Ignored policy the text's length does not count as a wanted width. Otherwise a long
    // contact name would widen the row and push against the search button; now the label takes the
    // space that is left and presentTitle() shortens the text to fit.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLine->addWidget(title_, 1);
    searchButton_ = barButton(QStringLiteral("search"), QStringLiteral("Search"), onBar);
    // Only the flag is set here. The isSearching listener runs presentTitle(), which swaps the two
    // rows of the bar and moves the focus.
    connect(searchButton_, &QToolButton::clicked, this, [c] { c->isSearching.set(true); });
    titleLine->addWidget(searchButton_);
    barRow->addWidget(titleRow_, 1);

    searchRow_ = new QWidget();
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(0, 0, 0, 0);
    searchLine->setSpacing(6);
    endSearch_ = barButton(QStringLiteral("arrow_back"), QStringLiteral("End search"), onBar);
    connect(endSearch_, &QToolButton::clicked, this, [this, c] {
        // Search mode ends first, so that when the text changes next, presentTitle() already finds
        // it off and does not pull the focus back into the field.
        c->isSearching.set(false);
        c->searchText.set(QString());
        searchEdit_->clear();
    });
    searchLine->addWidget(endSearch_);
    searchEdit_ = new QLineEdit();
    searchEdit_->setObjectName(QStringLiteral("whatsAppChatDetailSearch"));
    searchEdit_->setAccessibleName(QStringLiteral("Search messages"));
    searchEdit_->setPlaceholderText(QStringLiteral("Search messages..."));
    searchEdit_->setFrame(false);
    searchEdit_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; "
                                              "font-size: 16px; }")
                                   .arg(onBar.name()));
    // This binding runs one way, from the field to the controller. Nothing copies searchText back
    // into the field, so code that resets the filter has to clear the field as well.
    connect(searchEdit_, &QLineEdit::textChanged, this,
            [c](const QString& text) { c->searchText.set(text); });
    searchLine->addWidget(searchEdit_, 1);
    clearSearch_ = barButton(QStringLiteral("close"), QStringLiteral("Clear search"), onBar);
    // Clearing empties the filter and the field together.
    connect(clearSearch_, &QToolButton::clicked, this, [this, c] {
        c->searchText.set(QString());
        searchEdit_->clear();
    });
    searchLine->addWidget(clearSearch_);
    barRow->addWidget(searchRow_, 1);
    column->addWidget(bar);

    // The conversation.
    body_ = new QStackedWidget();
    spinner_ = new QWidget();
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    spinnerColumn->addStretch(1);
    body_->addWidget(spinner_);
    empty_ = new QLabel(kNoMessages);
    empty_->setObjectName(QStringLiteral("whatsAppChatDetailEmpty"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 15px;")));
    body_->addWidget(empty_);
    list_ = new QListView();
    list_->setObjectName(QStringLiteral("whatsAppChatDetailList"));
    list_->setAccessibleName(QStringLiteral("Messages"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // A message clicked or reached by the keys (F2 on the current one) opens its text as
    // selectable text over the bubble.
    list_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Rows differ in height with their messages, so the view has to ask the delegate for each size
    // and may not reuse the first one.
    list_->setUniformItemSizes(false);
    // Bubbles are as wide as the view allows: a new width lays the rows out again.
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setStyleSheet(themed(QStringLiteral("QListView { background: @panel; }")));
    keepViewportFilled(list_);
    list_->viewport()->setAttribute(Qt::WA_Hover);
    rows_ = new WhatsAppChatDetailRows(list_);
    list_->setModel(rows_);
    bubble_ = new WhatsAppChatDetailBubble(list_);
    list_->setItemDelegate(bubble_);
    // Mouse events of a list view arrive at its viewport, so the filter that finds clicked links
    // is installed there and not on list_.
    list_->viewport()->installEventFilter(this);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    // The composer.
    auto* composer = new QWidget();
    composer->setObjectName(QStringLiteral("whatsAppChatDetailComposer"));
    composer->setAttribute(Qt::WA_StyledBackground, true);
    composer->setStyleSheet(
        themed(QStringLiteral("#whatsAppChatDetailComposer { background: @surface; }")));
    auto* composerColumn = new QVBoxLayout(composer);
    composerColumn->setContentsMargins(10, 8, 10, 8);
    composerColumn->setSpacing(6);
    chip_ = new QWidget();
    chip_->setObjectName(QStringLiteral("whatsAppChatDetailFileChip"));
    chip_->setAttribute(Qt::WA_StyledBackground, true);
    chip_->setStyleSheet(themed(QStringLiteral(
        "#whatsAppChatDetailFileChip { background: @neutralFill; border-radius: 8px; }")));
    auto* chipRow = new QHBoxLayout(chip_);
    chipRow->setContentsMargins(10, 4, 4, 4);
    chipRow->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("insert_drive_file"), 18,
                                                      ThemeColors::secondaryText()));
    chipName_ = new QLabel();
    // As with the title, a long file name must not widen the composer; the label takes only the
    // width left beside the icon and the remove button.
    chipName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    chipRow->addWidget(chipName_, 1);
    auto* dropFile = barButton(QStringLiteral("close"), QStringLiteral("Remove file"),
                               ThemeColors::secondaryText());
    connect(dropFile, &QToolButton::clicked, this, [c] { c->clearSelectedMedia(); });
    chipRow->addWidget(dropFile);
    composerColumn->addWidget(chip_);
    auto* inputRow = new QHBoxLayout();
    inputRow->setSpacing(8);
    attach_ = barButton(QStringLiteral("attach_file"), QStringLiteral("Attach file"),
                        ThemeColors::secondaryText());
    connect(attach_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(pickFile(), this); });
    inputRow->addWidget(attach_);
    input_ = new QPlainTextEdit();
    input_->setObjectName(QStringLiteral("whatsAppChatDetailInput"));
    input_->setAccessibleName(QStringLiteral("Type a message"));
    input_->setPlaceholderText(QStringLiteral("Type a message"));
    input_->setFixedHeight(44);
    input_->setStyleSheet(themed(QStringLiteral(
        "QPlainTextEdit { background: @neutralFill; border: none; border-radius: 20px; "
        "padding: 6px 12px; font-size: 14px; color: @strongText; }")));
    // The filter sees Enter before the text edit does, which is what lets it send the message
    // without a line break being inserted first.
    input_->installEventFilter(this);
    // Typed text goes to the controller. Text that the controller's own listener is writing into
    // the field is skipped, as it came from there.
    connect(input_, &QPlainTextEdit::textChanged, this, [this, c] {
        if (!writingInput_)
            c->messageInput.set(input_->toPlainText());
    });
    inputRow->addWidget(input_, 1);
    send_ = new QToolButton();
    send_->setObjectName(QStringLiteral("whatsAppChatDetailSend"));
    send_->setAccessibleName(QStringLiteral("Send"));
    send_->setToolTip(QStringLiteral("Send"));
    send_->setCursor(Qt::PointingHandCursor);
    send_->setFixedSize(44, 44);
    send_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("send"), 22, onBar)));
    send_->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; "
                                        "border-radius: 22px; }")
                             .arg(WhatsAppShades::conversationBar().name()));
    connect(send_, &QToolButton::clicked, this,
            [c] { platform::async::fireAndForget(c->sendCurrentMessage(), c); });
    inputRow->addWidget(send_);
    sendSpinner_ = new ScrollToLoadSpinner(false, 0, 24);
    inputRow->addWidget(sendSpinner_);
    composerColumn->addLayout(inputRow);
    column->addWidget(composer);

    // The composer's changes (a send starting or ending, a file chosen or dropped) leave the
    // conversation as it is: a user who scrolled up keeps his place while a message goes.
    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { present(); }));
    };
    // These three values decide which rows the body shows, and a change in one of them runs
    // present(), which also moves the list to the newest message.
    watch(c->isLoading);
    watch(c->messages);
    watch(c->searchText);
    const auto watchComposer = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { presentComposer(); }));
    };
    watchComposer(c->isSending);
    watchComposer(c->selectedFile);
    watches_.push_back(c->isSearching.listen([this](const bool&) { presentTitle(); }));
    watches_.push_back(c->searchText.listen([this](const QString&) { presentTitle(); }));
    // Carries text set by the controller into the field. Typing comes back through here too, with
    // text equal to the field's; without the comparison setPlainText() would run on each
    // keystroke, putting the cursor at the start and dropping the undo history.
    watches_.push_back(c->messageInput.listen([this](const QString& text) {
        if (input_->toPlainText() == text)
            return;
        // setPlainText() emits textChanged before it returns, so the flag has to be set around
        // exactly this call.
        writingInput_ = true;
        input_->setPlainText(text);
        writingInput_ = false;
    }));
    // Composer changes leave the scroll position alone, so a sent message needs its own signal to
    // bring the end of the conversation into view.
    connect(c, &WhatsAppChatDetailController::sent, this, [this] { scrollToNewest(); });
    presentTitle();
    presentComposer();
    present();
}

WhatsAppChatDetailScreen::~WhatsAppChatDetailScreen() {
    // Ends the listeners before the members and child widgets they use are destroyed.
    watches_.clear();
}

void WhatsAppChatDetailScreen::presentTitle() {
    const WhatsAppChatDetailController* c = controller();
    const bool searching = c->isSearching.get();
    titleRow_->setVisible(!searching);
    searchRow_->setVisible(searching);
    clearSearch_->setVisible(searching && !c->searchText.get().isEmpty());
    const QString name = c->contactName.isEmpty() ? QStringLiteral("Chat") : c->contactName;
    // The text is cut to the label's present width, but never to less than 40 pixels, the label's
    // minimum. The tooltip keeps the full name for the case that the end was replaced by an
    // ellipsis.
    title_->setText(
        title_->fontMetrics().elidedText(name, Qt::ElideRight, std::max(40, title_->width())));
    title_->setToolTip(name);
    // This method also runs on each change of the search text, so the focus is requested only when
    // the field lacks it, which is mainly on entering search mode.
    if (searching && !searchEdit_->hasFocus())
        searchEdit_->setFocus(Qt::OtherFocusReason);
}

void WhatsAppChatDetailScreen::presentComposer() {
    const WhatsAppChatDetailController* c = controller();
    const bool sending = c->isSending.get();
    send_->setVisible(!sending);
    sendSpinner_->setVisible(sending);
    const QString file = c->selectedFile.get();
    chip_->setVisible(!file.isEmpty());
    // Shows the part after the last slash: for "/tmp/a/report.pdf" the slash is at 6, so the text
    // from 7 on is "report.pdf". Without a slash lastIndexOf() gives -1 and the whole string is
    // kept; an empty path gives an empty name in a hidden chip.
    chipName_->setText(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1));
}

void WhatsAppChatDetailScreen::present() {
    const WhatsAppChatDetailController* c = controller();
    if (c->isLoading.get()) {
        // True only on entering the loading case, so repeated notifications during one load
        // schedule prepare() once. The zero timer runs it on a later pass of the event loop, after
        // this call has switched to the spinner, and bubble_ as context cancels it if the delegate
        // is gone.
        const bool asking = shown_ != QLatin1String("loading");
        shown_ = QStringLiteral("loading");
        body_->setCurrentWidget(spinner_);
        // While the conversation is on its way, what drawing its first bubbles needs.
        if (asking)
            QTimer::singleShot(0, bubble_, [bubble = bubble_] { bubble->prepare(); });
        return;
    }
    const QList<WhatsAppMessageLog> messages = c->filteredMessages();
    // none_of is true for an empty list too, so this covers no messages, a search without matches,
    // and messages of which isShown() accepts none. Checking only for an empty list would show a
    // blank view in the last case.
    if (std::none_of(messages.cbegin(), messages.cend(), &WhatsAppChatDetailController::isShown)) {
        rows_->setMessages({});
        shown_ = QStringLiteral("empty");
        body_->setCurrentWidget(empty_);
        return;
    }
    // The list is shown and sized before it takes the rows: they are then laid out once, at
    // its size, when it scrolls to the newest (a list shown with its rows lays them out on
    // showing and again at its new size).
    shown_ = QStringLiteral("list");
    if (body_->currentWidget() != list_) {
        // The loading case leaves the model's rows in place, so earlier ones may still be there.
        // They are removed before the list appears, or it would lay out rows that are replaced a
        // moment later. When the list is already current, this block is skipped and the rows are
        // replaced directly.
        rows_->setMessages({});
        body_->setCurrentWidget(list_);
        list_->setGeometry(body_->contentsRect());
    }
    // Laid out with the scroll bar in place: a conversation that fills the list keeps it, and
    // its rows are not laid out again at the narrower width the bar leaves.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The order matters: scrollToNewest() forces the layout while the bar is still always on, and
    // only then does the policy go back to "as needed". Restoring it first would let the rows be
    // measured at the width without a bar.
    rows_->setMessages(messages);
    scrollToNewest();
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Scrolls twice, at once and again on a later pass of the event loop, because the first layout can
// still move the end. The timer captures the list pointer and has the list as context, so it does
// not fire once the list is destroyed.
void WhatsAppChatDetailScreen::scrollToNewest() {
    // Scrolling to the end lays out the rows first when they changed.
    list_->scrollToBottom();
    // Once the rows are measured at the view's width, the end is where the newest message is.
    QTimer::singleShot(0, list_, [list = list_] { list->scrollToBottom(); });
}

QCoro::Task<> WhatsAppChatDetailScreen::pickFile() {
    // The screen can be closed while the picker is open. The guard is made before the wait and
    // tested after it, ahead of any use of a member; the empty list of a cancelled pick ends the
    // task too and leaves an earlier chosen file as it was.
    const platform::async::Guard alive(this);
    platform::services::FilePickRequest request;
    request.type = platform::services::FilePickType::Any;
    auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
    const QStringList files = co_await std::move(picking);
    if (!alive || files.isEmpty())
        co_return;
    // Only the first file is taken, even if the picker returns more. Setting it changes
    // selectedFile, whose listener then shows the chip.
    controller()->setSelectedMedia(files.first(),
                                   WhatsAppChatDetailController::mediaTypeFor(files.first()));
}

bool WhatsAppChatDetailScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift is tested, so Enter on the keypad, which carries a modifier of its own, sends
        // as well. Shift+Enter falls through to the text edit, which inserts the line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            WhatsAppChatDetailController* c = controller();
            platform::async::fireAndForget(c->sendCurrentMessage(), c);
            return true;
        }
    }
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = list_->indexAt(pos);
        if (index.isValid()) {
            // The position and visualRect() are both in viewport coordinates, so the delegate can
            // match the point against what it drew in that row. A kind other than Web or Phone
            // does nothing. The event is not consumed, so the view still gets the release for its
            // own handling.
            const ChatDetailAction action =
                bubble_->actionAt(*rows_, index.row(), list_->visualRect(index), pos);
            if (action.kind == ChatDetailAction::Kind::Web)
                ExternalLinkOpener::open(action.target);
            else if (action.kind == ChatDetailAction::Kind::Phone)
                ExternalLinkOpener::openPhone(action.target);
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

} // namespace corvane
