/*
 * Shows one conversation: a header for the contact, the message area and the input bar, driven by
 * a controller taken from the registry. Watched values end in present() for the message area,
 * presentHeader() or presentSending(). Much of the rest keeps the scroll position: stickToBottom_
 * tells whether the view follows the newest message, keepFromBottom_ holds the distance to the end
 * while rows change, and the signals of the model and the scroll bar work on both. The input box
 * and the controller's text mirror each other under a flag that stops echoes. The chat passed in
 * is set last, when the widgets and watches are in place.
 */
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/conversation_list_view.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The letter style in presentHeader() has a radius of 18px, half of this size; change the two
// together or the disc is no longer round.
constexpr int kAvatarSize = 36;

// Scales the image to a square of the given side and clips it to the circle inside, leaving the
// corners transparent.
QPixmap roundPicture(const QImage& image, int side) {
    QPixmap out(side, side);
    // A new QPixmap has undefined content, which would otherwise show in the corners that the clip
    // leaves unpainted.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    painter.setClipPath(circle);
    painter.drawImage(QRect(0, 0, side, side), image);
    return out;
}

} // namespace

// isEmbedded drops the back button and gives the header a left margin in its place. Without a
// chat, the page shows whatever the controller holds already, including a draft.
WhatsAppMessageScreen::WhatsAppMessageScreen(std::optional<WhatsAppChatData> chat, bool isEmbedded,
                                             QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<WhatsAppMessageController>(
                         [] { return std::make_shared<WhatsAppMessageController>(); }),
                     parent) {
    setObjectName(QStringLiteral("whatsAppMessageScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppMessageScreen { background: @sectionBand; }")));
    WhatsAppMessageController* c = controller();

    // Header: the contact and the refresh action.
    auto* who = new QWidget();
    who->setObjectName(QStringLiteral("whatsAppMessageHeader"));
    auto* whoRow = new QHBoxLayout(who);
    whoRow->setContentsMargins(isEmbedded ? 16 : 0, 0, 0, 0);
    whoRow->setSpacing(10);
    avatar_ = new QLabel();
    avatar_->setObjectName(QStringLiteral("whatsAppMessageAvatar"));
    avatar_->setFixedSize(kAvatarSize, kAvatarSize);
    avatar_->setAlignment(Qt::AlignCenter);
    whoRow->addWidget(avatar_);
    auto* words = new QVBoxLayout();
    words->setSpacing(0);
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("whatsAppMessageTitle"));
    title_->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 16px; font-weight: 700;")));
    subtitle_ = new QLabel();
    subtitle_->setObjectName(QStringLiteral("whatsAppMessagePhone"));
    subtitle_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
    words->addWidget(title_);
    words->addWidget(subtitle_);
    whoRow->addLayout(words, 1);
    refresh_ = new QToolButton();
    refresh_->setObjectName(QStringLiteral("whatsAppMessagesRefresh"));
    refresh_->setAccessibleName(QStringLiteral("Refresh messages"));
    refresh_->setToolTip(QStringLiteral("Refresh messages"));
    refresh_->setAutoRaise(true);
    refresh_->setCursor(Qt::PointingHandCursor);
    refresh_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                             ThemeColors::headingText())));
    connect(refresh_, &QToolButton::clicked, this,
            [c] { platform::async::fireAndForget(c->refreshMessages(), c); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions bar;
    bar.actions = {refresh_};
    bar.centerTitle = false;
    bar.showBackButton = !isEmbedded;
    bar.titleWidget = who;
    column->addWidget(customAppBar(QString(), bar));

    // The message area.
    body_ = new QStackedWidget();
    spinnerPage_ = new QWidget();
    auto* spinnerColumn = new QVBoxLayout(spinnerPage_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    spinnerColumn->addStretch(1);
    body_->addWidget(spinnerPage_);
    // Stays in the stack as a fixed page while showPanel() replaces the panel inside it.
    panelSlot_ = new QWidget();
    panelSlot_->setLayout(new QVBoxLayout());
    panelSlot_->layout()->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(panelSlot_);
    list_ = new ConversationListView();
    list_->setObjectName(QStringLiteral("whatsAppMessageList"));
    list_->setAccessibleName(QStringLiteral("Messages"));
    list_->setFrameShape(QFrame::NoFrame);
    // Scroll values are then in pixels, the unit in which the distance kept in keepFromBottom_ and
    // the one tested in maybeLoadOlder() are meant.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // A message clicked or reached by the keys (F2 on the current one) opens its text as
    // selectable text over the bubble, not only a double click.
    list_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setUniformItemSizes(false);
    // Moves with no button held must be reported too, or the hand cursor set in eventFilter()
    // would not follow the mouse.
    list_->setMouseTracking(true);
    rows_ = new WhatsAppMessageListModel(list_);
    list_->setModel(rows_);
    // The screen keeps its own pointer because the delegate, besides drawing the bubbles, tells
    // through actionAt() what lies under the mouse.
    bubble_ = new WhatsAppMessageBubble(list_);
    list_->setItemDelegate(bubble_);
    // Mouse events of an item view arrive at its viewport, so the filter goes there and not on the
    // list.
    list_->viewport()->installEventFilter(this);
    QScrollBar* scroll = list_->verticalScrollBar();
    // A user who scrolls up stops following the end, and one who returns to the maximum follows it
    // again. While a kept distance is waiting, the value is only passing through, so it must not
    // decide this.
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        const QScrollBar* s = list_->verticalScrollBar();
        if (!keepFromBottom_)
            stickToBottom_ = s->value() >= s->maximum();
        maybeLoadOlder();
    });
    // Restores the place once the new length is known. At value 100 of 1000 the kept distance is
    // 900; when older rows raise the maximum to 1600 the value becomes 700, and the same message
    // is in view.
    connect(scroll, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        QScrollBar* s = list_->verticalScrollBar();
        if (keepFromBottom_) {
            // The distance is cleared after setValue(), not before: the valueChanged handler runs
            // inside that call and leaves stickToBottom_ alone as long as a distance is kept.
            s->setValue(maximum - *keepFromBottom_);
            keepFromBottom_.reset();
        } else if (stickToBottom_) {
            s->setValue(maximum);
        }
        maybeLoadOlder();
    });
    // Older rows arrive above: the message in view stays where it is.
    connect(rows_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first) {
                const QScrollBar* s = list_->verticalScrollBar();
                // This signal comes before the insertion, so the bar and the row count still
                // describe the old rows. With 20 rows, a first of 0 is a page put above and the
                // distance is kept; a first of 20 adds at the end, which moves nothing that is in
                // view.
                if (first < rows_->rowCount() && !stickToBottom_)
                    keepFromBottom_ = s->maximum() - s->value();
            });
    connect(rows_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        const QScrollBar* s = list_->verticalScrollBar();
        // The distance to the end is kept for removals as well, unless the view follows the end
        // anyway.
        if (!stickToBottom_)
            keepFromBottom_ = s->maximum() - s->value();
    });
    // After a reset there is no earlier position to hold, so the view goes back to following the
    // newest message.
    connect(rows_, &QAbstractItemModel::modelReset, this, [this] { stickToBottom_ = true; });
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    // The input bar.
    auto* inputBar = new QWidget();
    inputBar->setObjectName(QStringLiteral("whatsAppMessageInputBar"));
    inputBar->setAttribute(Qt::WA_StyledBackground, true);
    inputBar->setStyleSheet(
        themed(QStringLiteral("#whatsAppMessageInputBar { background: @sectionBand; }")));
    auto* inputRow = new QHBoxLayout(inputBar);
    inputRow->setContentsMargins(10, 8, 10, 10);
    inputRow->setSpacing(8);
    input_ = new QPlainTextEdit();
    input_->setObjectName(QStringLiteral("whatsAppMessageInput"));
    input_->setAccessibleName(QStringLiteral("Type a message"));
    input_->setPlaceholderText(QStringLiteral("Type a message"));
    // Tab would otherwise be typed into the message, and the keyboard could not get from the box
    // to the send button.
    input_->setTabChangesFocus(true);
    input_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input_->setStyleSheet(themed(QStringLiteral(
        "QPlainTextEdit { background: @surface; color: @strongText; border: 1px solid @line; "
        "border-radius: 20px; padding: 6px 12px; font-size: 15px; }")));
    input_->installEventFilter(this);
    // The box and the send button are both aligned to the bottom, so the button stays level with
    // the last line as the box grows.
    inputRow->addWidget(input_, 1, Qt::AlignBottom);
    send_ = new QToolButton();
    send_->setObjectName(QStringLiteral("whatsAppMessageSend"));
    send_->setAccessibleName(QStringLiteral("Send"));
    send_->setToolTip(QStringLiteral("Send"));
    send_->setFixedSize(44, 44);
    send_->setCursor(Qt::PointingHandCursor);
    send_->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("send"), 22, ThemeColors::onAccent())));
    send_->setIconSize(QSize(22, 22));
    send_->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; "
                                        "border-radius: 22px; }")
                             .arg(detail::argb(Shades::teal600).name()));
    // The spinner is laid out inside the button, on the spot of the icon; presentSending() shows
    // one or the other.
    auto* sendLayout = new QHBoxLayout(send_);
    sendLayout->setContentsMargins(0, 0, 0, 0);
    sendSpinner_ = new ScrollToLoadSpinner(false, 0, 18);
    sendLayout->addWidget(sendSpinner_, 0, Qt::AlignCenter);
    sendSpinner_->hide();
    connect(send_, &QToolButton::clicked, this,
            [c] { platform::async::fireAndForget(c->sendMessage(), c); });
    inputRow->addWidget(send_, 0, Qt::AlignBottom);
    column->addWidget(inputBar);

    // The input and the controller's text follow each other.
    TextEditingController* text = c->messageController.get();
    // Done before the signals are connected, so putting in the stored draft is not sent back to
    // the controller as an edit.
    input_->setPlainText(text->text());
    // The height is fitted before the flag is tested, because text that comes from the controller
    // changes the number of lines as well. The flag then stops that text from being written back.
    connect(input_, &QPlainTextEdit::textChanged, this, [this, text] {
        fitInput();
        if (syncingInput_)
            return;
        syncingInput_ = true;
        text->setText(input_->toPlainText());
        syncingInput_ = false;
    });
    // Equal text is left alone, since setPlainText() would throw away the cursor position and the
    // undo history. After a real change the cursor would stand at the start, so it is moved to the
    // end.
    connect(text, &TextEditingController::textChanged, this, [this](const QString& value) {
        if (syncingInput_ || input_->toPlainText() == value)
            return;
        syncingInput_ = true;
        input_->setPlainText(value);
        input_->moveCursor(QTextCursor::End);
        syncingInput_ = false;
    });
    connect(c, &WhatsAppMessageController::scrollToBottomRequested, this,
            [this] { scrollToBottom(); });
    // When the shared avatar store reports a change, the header asks it again for the picture,
    // which can then take the place of the initial.
    connect(&WhatsAppChatAvatars::instance(), &WhatsAppChatAvatars::changed, this,
            [this] { presentHeader(); });

    // Takes the method to run along with the value, so a change redraws just the part of the page
    // that depends on it. The method reads the controller again, and the value passed is ignored.
    const auto watch = [this](auto& rx, auto fn) {
        watches_.push_back(rx.listen([this, fn](const auto&) { (this->*fn)(); }));
    };
    watch(c->isLoading, &WhatsAppMessageScreen::present);
    watch(c->errorMessage, &WhatsAppMessageScreen::present);
    watch(c->hasMore, &WhatsAppMessageScreen::present);
    watch(c->messages, &WhatsAppMessageScreen::present);
    watch(c->chatName, &WhatsAppMessageScreen::presentHeader);
    watch(c->chatPhone, &WhatsAppMessageScreen::presentHeader);
    watch(c->chatProfilePicUrl, &WhatsAppMessageScreen::presentHeader);
    watch(c->isSending, &WhatsAppMessageScreen::presentSending);
    // The box got its text before textChanged was connected, so its first height has to be set by
    // hand.
    fitInput();
    presentHeader();
    presentSending();
    present();
    // Comes last so that what setChat() changes reaches the watches and signals connected above.
    if (chat)
        c->setChat(*chat);
}

WhatsAppMessageScreen::~WhatsAppMessageScreen() {
    // The callbacks call methods that use the widgets, so they are cut off before anything else is
    // taken down.
    watches_.clear();
}

// The first character in upper case: "anna" gives "A", and an empty title gives "?".
QString WhatsAppMessageScreen::headerInitial(const QString& title) {
    return title.isEmpty() ? QStringLiteral("?") : title.left(1).toUpper();
}

void WhatsAppMessageScreen::presentHeader() {
    const WhatsAppMessageController* c = controller();
    const QString name = c->chatName.get();
    // The name is cut to the page width less 160 pixels, but never to under 120: a width of 400
    // leaves 240, and a width of 200 would leave 40, so 120 is used. The tooltip has the full
    // name.
    title_->setText(
        title_->fontMetrics().elidedText(name, Qt::ElideRight, std::max(120, width() - 160)));
    title_->setToolTip(name);
    subtitle_->setText(c->chatPhone.get().isEmpty() ? QStringLiteral("WhatsApp Contact")
                                                    : c->chatPhone.get());
    const QString url = c->chatProfilePicUrl.get().trimmed();
    QImage picture;
    // The prefix also matches https. With other text no picture is looked up, the image stays null
    // and the initial is shown.
    if (url.startsWith(QLatin1String("http")))
        picture = WhatsAppChatAvatars::instance().picture(url);
    if (!picture.isNull()) {
        avatar_->setText(QString());
        // Clears the coloured disc of the initial, which would otherwise remain behind the
        // picture.
        avatar_->setStyleSheet(QString());
        avatar_->setPixmap(roundPicture(picture, kAvatarSize));
        return;
    }
    // A QLabel holds either a picture or a text, and setting one drops the other, so the text has
    // to be set after the pixmap is cleared.
    avatar_->setPixmap(QPixmap());
    avatar_->setText(headerInitial(name));
    avatar_->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: "
                       "18px; font-size: 16px; font-weight: 700; }")
            .arg(detail::argb(Shades::teal600).name(), ThemeColors::onAccent().name()));
}

// While a message is being sent the button can't be clicked, and its icon is taken away because
// the spinner stands in the same place.
void WhatsAppMessageScreen::presentSending() {
    const bool sending = controller()->isSending.get();
    send_->setEnabled(!sending);
    send_->setIcon(sending ? QIcon()
                           : QIcon(platform::ui::materialIconPixmap(QStringLiteral("send"), 22,
                                                                    ThemeColors::onAccent())));
    sendSpinner_->setVisible(sending);
}

void WhatsAppMessageScreen::present() {
    // Changing rows moves the scroll bar, whose handlers can call the controller and so change a
    // watched value; a nested call made that way returns here.
    if (presenting_)
        return;
    presenting_ = true;
    const WhatsAppMessageController* c = controller();
    QString key;
    // The first match decides: loading hides an old error, and an error hides messages that are
    // already there.
    if (c->isLoading.get())
        key = QStringLiteral("loading");
    else if (!c->errorMessage.get().isEmpty())
        key = QStringLiteral("serviceError");
    else if (c->messages.get().isEmpty())
        key = QStringLiteral("noMessages");
    else
        key = QStringLiteral("list");
    // Both flags compare the old case with the new one, so they must be worked out before shown_
    // is overwritten. Messages that arrive while the list is already up leave opening false, and
    // the scroll position is not forced to the end.
    const bool opening = shown_ != QLatin1String("list") && key == QLatin1String("list");
    const bool asking = shown_ != QLatin1String("loading") && key == QLatin1String("loading");
    shown_ = key;
    if (key == QLatin1String("list")) {
        if (opening) {
            // The list is shown and sized before it takes the rows, with its scroll bar in
            // place: the rows are then laid out once, at the width they are drawn at (a list
            // shown with its rows lays them out on showing, and again when the bar appears).
            rows_->setMessages({}, false);
            body_->setCurrentWidget(list_);
            // The size is set directly, so the rows that follow don't wait for the layout of the
            // page to run.
            list_->setGeometry(body_->contentsRect());
            list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        rows_->setMessages(c->messages.get(), c->hasMore.get());
        // The end is found while the scroll bar is still forced on, at the width the rows were
        // laid out for; after that the bar may hide again if it isn't needed.
        if (opening) {
            scrollToBottom();
            list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
    } else {
        // Hidden rows wait for the answer (the messages of a page arriving are taken once,
        // when the list shows them).
        rows_->setMessages({}, false);
        // The preparation is queued on entering this case and not on later changes during the same
        // load. The zero timer runs it from the event loop, after this method has returned.
        if (key == QLatin1String("loading")) {
            body_->setCurrentWidget(spinnerPage_);
            // While the page is on its way, what drawing its first bubbles needs.
            if (asking)
                QTimer::singleShot(0, this,
                                   [this] { WhatsAppMessageBubble::prepare(*list_->viewport()); });
        } else {
            showPanel(key == QLatin1String("serviceError") ? key + c->errorMessage.get() : key);
            body_->setCurrentWidget(panelSlot_);
        }
    }
    presenting_ = false;
}

// Keeps the standing panel when the key is unchanged. The key of an error carries its text, so it
// is matched by prefix, and other words build a new panel. A key without that prefix gives the "no
// messages" panel.
void WhatsAppMessageScreen::showPanel(const QString& key) {
    if (panel_ && key == panelKey_)
        return;
    panelKey_ = key;
    delete panel_.data();
    WhatsAppMessageController* c = controller();
    if (key.startsWith(QLatin1String("serviceError")))
        panel_ =
            new WhatsAppChatEmptyState(WhatsAppEmptyType::serviceError, c->errorMessage.get(), [c] {
                platform::async::fireAndForget(c->refreshMessages(), c);
            });
    else
        panel_ = new WhatsAppChatEmptyState(WhatsAppEmptyType::noMessages);
    panelSlot_->layout()->addWidget(panel_);
}

void WhatsAppMessageScreen::scrollToBottom() {
    // Both values are set before the layout, because the layout can change the range and run the
    // handler that reads them; a distance left over would pull the view back up.
    stickToBottom_ = true;
    keepFromBottom_.reset();
    // Lays out the rows at once. Without this the maximum on the next line could still belong to
    // the rows as they were before.
    list_->doItemsLayout();
    list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->maximum());
}

void WhatsAppMessageScreen::maybeLoadOlder() {
    WhatsAppMessageController* c = controller();
    const QScrollBar* bar = list_->verticalScrollBar();
    // The flags keep a second page from being asked for while one is on its way. The visibility
    // test ignores range changes in a list that is not on screen yet.
    if (shown_ != QLatin1String("list") || !c->hasMore.get() || c->isLoadingMore.get() ||
        c->isLoading.get() || !list_->isVisible())
        return;
    if (bar->value() <= bar->minimum() + kOlderPageDistance)
        platform::async::fireAndForget(c->loadOlderMessages(), c);
}

// The height follows the number of lines between one and kMaxInputLines, plus a fixed 22 pixels.
// With a line spacing of 20, an empty box is 42 high and three lines make 82; past the limit the
// box stops growing and its text scrolls.
void WhatsAppMessageScreen::fitInput() {
    const int lines = std::clamp(input_->document()->lineCount(), 1, kMaxInputLines);
    const int line = input_->fontMetrics().lineSpacing();
    input_->setFixedHeight(lines * line + 22);
}

void WhatsAppMessageScreen::openAt(const QPoint& pos) {
    const QModelIndex index = list_->indexAt(pos);
    const WhatsAppMessageData* message = rows_->messageAt(index.row());
    if (!index.isValid() || !message)
        return;
    // visualRect() and pos are both in viewport coordinates, so the delegate can compare them
    // directly. A point on plain text gives neither a web nor a phone target, and nothing opens.
    const BubbleAction action = bubble_->actionAt(*message, list_->visualRect(index), pos);
    if (action.kind == BubbleAction::Kind::Web)
        ExternalLinkOpener::open(action.target);
    else if (action.kind == BubbleAction::Kind::Phone)
        ExternalLinkOpener::openPhone(action.target);
}

bool WhatsAppMessageScreen::eventFilter(QObject* watched, QEvent* event) {
    // Enter sends, and returning true keeps the line break out of the box. With Shift held the
    // event passes on, so the box adds a new line as usual.
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            WhatsAppMessageController* c = controller();
            platform::async::fireAndForget(c->sendMessage(), c);
            return true;
        }
    }
    // Mouse events are only observed here. They go on to the list, which needs them to open a
    // message as selectable text.
    if (list_ && watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                openAt(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list_->indexAt(mouse->position().toPoint());
            const WhatsAppMessageData* message = rows_->messageAt(index.row());
            // Asks the same actionAt() as openAt() does, so the hand cursor appears where the
            // delegate reports an action. Between rows there is no message, and the arrow comes
            // back.
            const bool opens = message && bubble_->actionAt(*message, list_->visualRect(index),
                                                            mouse->position().toPoint())
                                                  .kind != BubbleAction::Kind::None;
            list_->viewport()->setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

} // namespace corvane
