/*
 * Shows the business how to link its WhatsApp account and follows the controller's state until the
 * account is linked. Two text keys decide what is on screen: pageKey() picks the whole page, and
 * rightCardKey() picks the card under the instructions of the form page. A listener on the
 * controller's values recomputes a key and rebuilds a part only when its key differs from the one
 * shown. The pairing card is instead adjusted in place by updatePairingParts(), so typing is not
 * disturbed. Buttons only call the controller; what it changes comes back through the same
 * listeners.
 */
#include "corvane/whatsapp_connect/views/whatsapp_web_connect_screen.h"

#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kTitle = QStringLiteral("WhatsApp Connect");

// Makes a label without a parent; the layout the caller adds it to takes it over. Long texts wrap
// instead of widening the page.
QLabel* label(const QString& text, const QString& sheet, const QString& name = {}) {
    auto* shown = new QLabel(text);
    // Error messages from the controller are shown through this helper too. As plain text, a "<b>"
    // in one appears literally instead of being read as markup.
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    // Sheets here name colours by role, such as @text. Qt style sheets know no such names, so a
    // sheet using them has to pass through themed() first.
    shown->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

// A white card with rounded corners and a soft shadow, its content 32 pixels from the edge.
QFrame* card(const QString& name) {
    // The 32 pixel margin is not set here: each caller gives its own layout on the card those
    // margins. A new caller has to do the same.
    auto* box = new QFrame();
    box->setObjectName(name);
    // The selector holds the card's object name, so the background and the radius stay on the card
    // itself. Without a selector they would also apply to the labels and buttons inside it.
    box->setStyleSheet(
        themed(QStringLiteral("#%1 { background: @surface; border-radius: 16px; }").arg(name)));
    auto* shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(ThemeColors::shadow());
    box->setGraphicsEffect(shadow);
    return box;
}

// colourRole is a role name without the "@", and it is used twice: looked up as a colour for the
// icon, and written after "@" in the sheet for the caption.
QPushButton* textButton(const QString& icon, const QString& caption, const QString& colourRole,
                        const QString& name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // An unknown role name falls back to the accent colour, but for the icon only; the sheet below
    // still carries the name as given.
    const QColor colour = ThemeColors::byName(colourRole).value_or(ThemeColors::accent());
    button->setIcon(platform::ui::materialIconPixmap(icon, 20, colour));
    button->setIconSize(QSize(20, 20));
    // With colourRole "accent" the joined text reads "color: @accent; }". The join has to happen
    // inside the call, so that themed() sees the finished role name.
    button->setStyleSheet(themed(QStringLiteral("QPushButton { border: none; background: "
                                                "transparent; padding: 8px 12px; font-size: 14px; "
                                                "font-weight: 600; color: @") +
                                 colourRole +
                                 QStringLiteral("; }"
                                                "QPushButton:hover { background: @hoverTint; "
                                                "border-radius: 8px; }")));
    button->setMinimumHeight(40);
    return button;
}

// A filled button in the primary colour with a white label.
QPushButton* filledButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(48);
    button->setStyleSheet(themed(
        QStringLiteral("QPushButton { background: @accent; color: @onAccent; border: none; "
                       "border-radius: 12px; font-size: 16px; font-weight: 600; padding: 0 24px; }"
                       "QPushButton:disabled { background: @disabledFill; }")));
    return button;
}

// The equal stretches on both sides keep the 36 pixel spinner in the middle at any width. The
// outer widget gives callers one object to name and to place.
QWidget* spinnerCentred() {
    auto* box = new QWidget();
    auto* row = new QHBoxLayout(box);
    row->addStretch(1);
    row->addWidget(new ScrollToLoadSpinner(false, 0, 36, ThemeColors::accent(), 3.0));
    row->addStretch(1);
    return box;
}

} // namespace

// The controller comes from the registry and goes to the base class before the body runs, so
// controller() can be used from the first line of the body on.
WhatsappWebConnectScreen::WhatsappWebConnectScreen(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<WhatsappWebConnectController>(
                         [] { return std::make_shared<WhatsappWebConnectController>(); }),
                     parent) {
    setObjectName(QStringLiteral("whatsappWebConnectScreen"));
    pageSlot_ = new QVBoxLayout(this);
    pageSlot_->setContentsMargins(0, 0, 0, 0);
    pageSlot_->setSpacing(0);

    WhatsappWebConnectController* c = controller();
    // The parameter is generic because the watched values differ in type: a flag, a text and an
    // optional record. The value itself is ignored, as pageKey() reads the current state afresh.
    const auto onPage = [this](const auto&) { showPage(); };
    watches_.push_back(c->isLoading.listen(onPage));
    watches_.push_back(c->errorMessage.listen(onPage));
    // Both calls are needed. Going from INITIALIZING to QR_READY leaves the page key at "form", so
    // showPage() returns early and only showRightCard() swaps the card. The page comes first,
    // because it may remove or replace the slot the card sits in.
    watches_.push_back(c->webStatus.listen([this](const auto&) {
        showPage();
        showRightCard();
    }));
    // Switching between QR and phone number changes both cards of the form but not the page key,
    // so showPage() is not called here.
    watches_.push_back(c->isPairingMode.listen([this](bool) {
        showRightCard();
        // The slot is null unless the form page is up. The instructions card has no key of its
        // own; it depends on the mode alone and is therefore rebuilt at each change of it.
        if (instructionsSlot_) {
            delete instructions_.data();
            instructions_ = _buildInstructionsCard();
            instructionsSlot_->addWidget(instructions_);
        }
    }));
    // These three values affect only parts inside the pairing card. They update it in place, which
    // keeps the number, the cursor and the focus in the phone field.
    const auto onPairing = [this](const auto&) { updatePairingParts(); };
    watches_.push_back(c->pairingCode.listen(onPairing));
    watches_.push_back(c->pairingError.listen(onPairing));
    watches_.push_back(c->isRequestingCode.listen(onPairing));
    // Builds the first page from the state the controller already has, without waiting for a value
    // to change.
    showPage();
}

WhatsappWebConnectScreen::~WhatsappWebConnectScreen() = default;

// Turns the gateway's QR text into an image, or nothing when it is not strict Base64 or not a
// picture Qt can read. For example "data:image/png;base64,QUJD" loses its 22-character prefix,
// "QUJD" decodes to the three bytes "ABC", and since these are no image the result is empty.
std::optional<QImage> WhatsappWebConnectScreen::decodeQrImage(const QString& qrText) {
    static const QRegularExpression prefix(QStringLiteral("data:image/[^;]+;base64,"));
    QString data = qrText;
    // The prefix is optional: a text without one goes on to the decoder unchanged.
    if (const QRegularExpressionMatch found = prefix.match(data); found.hasMatch())
        data.remove(found.capturedStart(), found.capturedLength());
    // The strict option matters, because by default Qt skips characters outside the Base64
    // alphabet and would return bytes from a damaged text. Here one such character, even a line
    // break, makes the whole text fail.
    const auto decoded =
        QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty text decodes without an error to zero bytes, so it needs the second test.
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(decoded.decoded) || image.isNull())
        return std::nullopt;
    return image;
}

// Puts one blank in the middle to make the code easier to read. For "ABCD1234" half is 4, giving
// "ABCD 1234"; for the seven characters "ABCDEFG" half is 3, giving "ABC DEFG". An empty or
// one-character code comes back as it is.
QString WhatsappWebConnectScreen::spacedPairingCode(const QString& code) {
    if (code.size() < 2)
        return code;
    const qsizetype half = code.size() / 2;
    return code.left(half) + QLatin1Char(' ') + code.mid(half);
}

// Names the page that fits the current state; the order of the tests sets which wins. Once a
// status record exists, neither loading nor an error message takes the whole page: a refresh
// leaves the form up, and an ERROR status is shown in its right card.
QString WhatsappWebConnectScreen::pageKey() const {
    const WhatsappWebConnectController* c = controller();
    const auto& status = c->webStatus.get();
    if (c->isLoading.get() && !status)
        return QStringLiteral("loading");
    // The message is part of the key, so a different message counts as a different page and is
    // built anew, while the same one again changes nothing.
    if (!c->errorMessage.get().isEmpty() && !status)
        return QStringLiteral("error:") + c->errorMessage.get();
    if (status && status->isConnected())
        return QStringLiteral("linked");
    // Also reached with no status, no loading and no error. The form then shows the spinner card,
    // as rightCardKey() gives "waiting" for a missing status.
    return QStringLiteral("form");
}

// Replaces the whole page when its key has changed. It may be called after any change of state,
// since an unchanged key ends it at once and leaves the scroll position and the typed text alone.
void WhatsappWebConnectScreen::showPage() {
    const QString key = pageKey();
    if (page_ && key == shownPage_)
        return;
    shownPage_ = key;
    delete page_.data();
    // These point into the page just deleted. Null is also what showRightCard(),
    // updatePairingParts() and the pairing mode listener test for, so they do nothing until a form
    // page sets them again.
    phoneField_ = nullptr;
    rightSlot_ = nullptr;
    instructionsSlot_ = nullptr;
    shownRightCard_.clear();

    QWidget* page = nullptr;
    if (key == QLatin1String("linked")) {
        // The linked page brings its own app bar, so it is not wrapped in the column that the
        // other pages share.
        page = buildLinkedPage();
    } else {
        page = new QWidget();
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(customAppBar(kTitle));
        if (key == QLatin1String("loading")) {
            QWidget* spinner = spinnerCentred();
            spinner->setObjectName(QStringLiteral("whatsappConnectLoading"));
            column->addStretch(1);
            column->addWidget(spinner);
            column->addStretch(1);
        } else if (key.startsWith(QLatin1String("error:"))) {
            // The key only selects the branch; the text shown is read from the controller's
            // errorMessage inside _buildErrorState().
            column->addWidget(_buildErrorState(), 1);
        } else {
            column->addWidget(buildFormPage(), 1);
        }
    }
    page_ = page;
    pageSlot_->addWidget(page);
    // buildFormPage() leaves the right slot empty. Without this call the card would be missing
    // until the status or the pairing mode next changed.
    if (key == QLatin1String("form"))
        showRightCard();
}

namespace {

// One builder serves all instances of the screen. As a static inside a function it is created at
// first use, so it can be set from other static initialisers without depending on their order.
std::function<QWidget*()>& linkedPageBuilder() {
    static std::function<QWidget*()> builder;
    return builder;
}

} // namespace

// Takes effect the next time a linked page is built; one already on screen stays. An empty
// function brings back the plain page of buildLinkedPage().
void WhatsappWebConnectScreen::setLinkedPageBuilder(std::function<QWidget*()> builder) {
    linkedPageBuilder() = std::move(builder);
}

QWidget* WhatsappWebConnectScreen::buildLinkedPage() {
    // The widget returned goes into the screen's layout and is deleted with the page, so the
    // builder has to hand out a new widget on each call and must not keep ownership of it.
    if (linkedPageBuilder())
        return linkedPageBuilder()();
    // Without the chats' screen a labelled page says that the account is linked.
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("whatsappConnectLinked"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(customAppBar(kTitle));
    column->addStretch(1);
    auto* icon = platform::ui::makeMaterialIcon(QStringLiteral("check_circle"), 60,
                                                ThemeColors::fieldValid());
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* text = label(QStringLiteral("WhatsApp is connected"),
                         QStringLiteral("font-size: 18px; font-weight: 700; color: @headingText;"),
                         QStringLiteral("whatsappConnectLinkedText"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(2);
    return page;
}

// Lays out two slots, one above the other. Each card sits in a slot of its own, so it can be
// deleted and replaced without losing its place in the column or touching the other card.
QWidget* WhatsappWebConnectScreen::buildFormPage() {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("whatsappConnectForm"));
    scroll->setAccessibleName(QStringLiteral("WhatsApp Connect"));
    // Lets the content follow the width of the view, so the labels wrap to it and only the height
    // needs scrolling.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("whatsappConnectContent"));
    content->setStyleSheet(
        themed(QStringLiteral("#whatsappConnectContent { background: @panel; }")));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    auto* instructions = new QWidget();
    instructionsSlot_ = new QVBoxLayout(instructions);
    instructionsSlot_->setContentsMargins(0, 0, 0, 0);
    instructions_ = _buildInstructionsCard();
    instructionsSlot_->addWidget(instructions_);
    column->addWidget(instructions);
    auto* right = new QWidget();
    rightSlot_ = new QVBoxLayout(right);
    rightSlot_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(right);
    // Takes up the spare height in a tall window, so the cards stay at the top at their natural
    // height.
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

// Reads the mode once, so title and steps always belong together: five steps for the phone number,
// four for the QR code. A change of mode does not alter the card; the listener in the constructor
// builds another.
QWidget* WhatsappWebConnectScreen::_buildInstructionsCard() {
    const bool pairing = controller()->isPairingMode.get();
    QFrame* box = card(QStringLiteral("whatsappConnectInstructions"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(24);
    auto* heading = new QHBoxLayout();
    heading->setSpacing(12);
    heading->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("chat"), 32, ThemeColors::accent()));
    heading->addWidget(
        label(pairing ? QStringLiteral("Link with phone number") : QStringLiteral("How to connect"),
              QStringLiteral("font-size: 24px; font-weight: 700; color: @headingText;"),
              QStringLiteral("whatsappConnectInstructionsTitle")),
        1);
    column->addLayout(heading);
    const QStringList steps =
        pairing
            ? QStringList{QStringLiteral("Open WhatsApp on your phone"),
                          QStringLiteral("Go to Linked Devices"),
                          QStringLiteral("Tap Link a Device"),
                          QStringLiteral("Tap \"Link with phone number instead\""),
                          QStringLiteral("Enter the 8-character code displayed on this screen")}
            : QStringList{QStringLiteral("Open WhatsApp on your phone"),
                          QStringLiteral("Tap Menu or Settings and select Linked Devices"),
                          QStringLiteral("Tap on Link a Device"),
                          QStringLiteral("Point your phone to this screen to capture the QR code")};
    // Steps count from 1 for the reader, and the same number ends the object name: the first row
    // is "whatsappConnectStep1".
    for (int i = 0; i < steps.size(); ++i)
        column->addWidget(_buildInstructionStep(i + 1, steps[i]));
    return box;
}

QWidget* WhatsappWebConnectScreen::_buildInstructionStep(int number, const QString& text) {
    auto* step = new QWidget();
    step->setObjectName(QStringLiteral("whatsappConnectStep%1").arg(number));
    auto* row = new QHBoxLayout(step);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // A radius of 16 is half of the fixed 32 pixel side, which makes the square label a circle.
    // Changing one means changing the other.
    QLabel* circle =
        label(QString::number(number), QStringLiteral("background: @hoverTint; color: @accent; "
                                                      "border-radius: 16px; font-size: 16px; "
                                                      "font-weight: 700;"));
    circle->setFixedSize(32, 32);
    circle->setAlignment(Qt::AlignCenter);
    // Keeps the number beside the first line when the step's text wraps over several.
    row->addWidget(circle, 0, Qt::AlignTop);
    row->addWidget(label(text, QStringLiteral("font-size: 16px; color: @text;")), 1);
    return step;
}

// Names the right card that fits the state. Pairing mode is tested before any status, so status
// answers arriving while a number is typed leave the key at "pairing" and the card in place.
QString WhatsappWebConnectScreen::rightCardKey() const {
    const WhatsappWebConnectController* c = controller();
    if (c->isPairingMode.get())
        return QStringLiteral("pairing");
    const auto& status = c->webStatus.get();
    if (!status)
        return QStringLiteral("waiting");
    // The QR text itself is in the key: a new code rebuilds the card, the same code sent again
    // does not. QR_READY without a text falls through to "waiting".
    if (status->isQrReady() && status->hasQr())
        return QStringLiteral("qr:") + *status->qrCode;
    if (status->isInitializing())
        return QStringLiteral("initializing");
    if (status->isError())
        return QStringLiteral("error:") + c->errorMessage.get();
    // DISCONNECTED and any unknown text end here, as does CONNECTED, although pageKey() then shows
    // the linked page instead of the form.
    return QStringLiteral("waiting");
}

// The counterpart of showPage() for the form's lower slot. It does nothing while another page is
// up, and nothing while the key stays the same.
void WhatsappWebConnectScreen::showRightCard() {
    if (!rightSlot_)
        return;
    const QString key = rightCardKey();
    if (rightCard_ && key == shownRightCard_)
        return;
    shownRightCard_ = key;
    delete rightCard_.data();
    // The field belonged to the old card. Only _buildPairingCard() sets it again, so after a
    // status card is built it stays null and updatePairingParts() returns at once.
    phoneField_ = nullptr;
    rightCard_ = _buildRightCard();
    rightSlot_->addWidget(rightCard_);
    // A new pairing card has its error line, spinner and code box all present; this call sets
    // which of them show.
    updatePairingParts();
}

QWidget* WhatsappWebConnectScreen::_buildRightCard() {
    return controller()->isPairingMode.get() ? _buildPairingCard() : _buildStatusCard();
}

// The branches follow the same order and tests as rightCardKey(). The two have to change together,
// or a new state would keep the old key and never be drawn.
QWidget* WhatsappWebConnectScreen::_buildStatusCard() {
    QFrame* box = card(QStringLiteral("whatsappConnectStatusCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    const auto& status = controller()->webStatus.get();
    if (status && status->isQrReady() && status->hasQr()) {
        column->addWidget(_buildQrReadyState(*status->qrCode));
        column->addSpacing(20);
        QPushButton* pairing =
            textButton(QStringLiteral("phone"), QStringLiteral("Link with phone number instead"),
                       QStringLiteral("accent"), QStringLiteral("whatsappUsePairing"));
        connect(pairing, &QPushButton::clicked, this,
                [this] { controller()->togglePairingMode(); });
        column->addWidget(pairing, 0, Qt::AlignHCenter);
    } else if (status && status->isInitializing()) {
        auto* box2 = new QWidget();
        box2->setObjectName(QStringLiteral("whatsappInitializing"));
        auto* inner = new QVBoxLayout(box2);
        inner->setSpacing(12);
        inner->addSpacing(40);
        inner->addWidget(spinnerCentred());
        inner->addSpacing(40);
        QLabel* title = label(QStringLiteral("Initializing Session..."),
                              QStringLiteral("font-size: 18px; font-weight: 500; color: @text;"));
        title->setAlignment(Qt::AlignCenter);
        inner->addWidget(title);
        QLabel* wait =
            label(QStringLiteral("Please wait while we prepare your WhatsApp connection."),
                  QStringLiteral("font-size: 14px; color: @secondaryText;"));
        wait->setAlignment(Qt::AlignCenter);
        inner->addWidget(wait);
        column->addWidget(box2);
    } else if (status && status->isError()) {
        column->addWidget(_buildErrorState());
    } else {
        // No usable state: only the spinner; the app bar's back arrow leaves.
        QWidget* spinner = spinnerCentred();
        spinner->setObjectName(QStringLiteral("whatsappStatusWaiting"));
        column->addWidget(spinner);
    }
    return box;
}

QWidget* WhatsappWebConnectScreen::_buildQrReadyState(const QString& qrText) {
    auto* state = new QWidget();
    state->setObjectName(QStringLiteral("whatsappQrState"));
    auto* column = new QVBoxLayout(state);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    QLabel* title =
        label(QStringLiteral("Scan QR Code"),
              QStringLiteral("font-size: 20px; font-weight: 700; color: @headingText;"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    // Decoded on every build: nothing of an old QR is kept.
    const std::optional<QImage> image = decodeQrImage(qrText);
    auto* frame = new QFrame();
    // The name tells a readable QR from a broken one, and the sheet below builds its selector from
    // it, so it has to be set before the sheet.
    frame->setObjectName(image ? QStringLiteral("whatsappQrImage")
                               : QStringLiteral("whatsappQrBroken"));
    // The 250 pixel picture plus the inner margin of 16 on each side: 250 + 2 * 16 = 282.
    frame->setFixedSize(250 + 32, 250 + 32);
    frame->setStyleSheet(themed(QStringLiteral("#%1 { background: @surface; border-radius: 12px; }")
                                    .arg(frame->objectName())));
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 0);
    shadow->setColor(ThemeColors::shadow());
    frame->setGraphicsEffect(shadow);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(16, 16, 16, 16);
    if (image) {
        auto* picture = new QLabel();
        picture->setObjectName(QStringLiteral("whatsappQrPicture"));
        picture->setAccessibleName(QStringLiteral("QR code"));
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedSize(250, 250);
        // Fast scaling copies the nearest pixels, which keeps the edges of the QR squares hard;
        // smooth scaling would blur them into grey and make the code harder to scan.
        picture->setPixmap(QPixmap::fromImage(
            image->scaled(250, 250, Qt::KeepAspectRatio, Qt::FastTransformation)));
        inside->addWidget(picture);
    } else {
        QLabel* broken = platform::ui::makeMaterialIcon(QStringLiteral("broken_image"), 50,
                                                        ThemeColors::subtleText());
        inside->addWidget(broken, 0, Qt::AlignCenter);
    }
    column->addWidget(frame, 0, Qt::AlignHCenter);

    auto* refresh = new QPushButton(QStringLiteral("Refresh QR"));
    refresh->setObjectName(QStringLiteral("whatsappRefreshQr"));
    refresh->setAccessibleName(QStringLiteral("Refresh QR"));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setIcon(
        platform::ui::materialIconPixmap(QStringLiteral("refresh"), 18, ThemeColors::accent()));
    refresh->setStyleSheet(themed(QStringLiteral(
        "QPushButton { background: transparent; border: 1px solid @accent; border-radius: 8px; "
        "padding: 8px 16px; font-size: 14px; font-weight: 600; color: @accent; }"
        "QPushButton:hover { background: @hoverTint; }")));
    refresh->setMinimumHeight(40);
    // The click does not wait for the outcome. Whatever the controller changes in its watched
    // values reaches the screen through the listeners.
    connect(refresh, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(controller()->refreshQr(), this); });
    column->addWidget(refresh, 0, Qt::AlignHCenter);
    return state;
}

// Builds every part at once, including those not yet needed, and keeps pointers to the ones that
// change. It sets no visibility itself, so updatePairingParts() has to run afterwards, as
// showRightCard() does.
QWidget* WhatsappWebConnectScreen::_buildPairingCard() {
    WhatsappWebConnectController* c = controller();
    QFrame* box = card(QStringLiteral("whatsappPairingCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(12);
    QLabel* title =
        label(QStringLiteral("Enter phone number"),
              QStringLiteral("font-size: 20px; font-weight: 700; color: @headingText;"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel* hint = label(QStringLiteral("Enter your WhatsApp phone number to get a linking code."),
                         QStringLiteral("font-size: 14px; color: @secondaryText;"));
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    column->addSpacing(12);

    auto* field = new QLineEdit();
    field->setObjectName(QStringLiteral("whatsappPairingPhone"));
    field->setAccessibleName(QStringLiteral("WhatsApp phone number"));
    field->setPlaceholderText(QStringLiteral("e.g. +91 9876543210"));
    field->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Only digits, "+" and blanks can be typed.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+\\s]*")), field));
    field->addAction(
        platform::ui::materialIconPixmap(QStringLiteral("phone"), 20, ThemeColors::controlText()),
        QLineEdit::LeadingPosition);
    field->setMinimumHeight(48);
    field->setStyleSheet(themed(
        QStringLiteral("QLineEdit { border: 1px solid @ring; border-radius: 12px; padding: 0 12px; "
                       "font-size: 16px; background: @fieldFill; color: @text; }"
                       "QLineEdit:focus { border: 2px solid @accent; }")));
    if (c->phoneNumberController) {
        // The number lives in the controller, so it outlasts this card and returns after a switch
        // to QR and back. It is filled in before the handler for typed text is connected;
        // otherwise this filling would already clear a pairing error.
        field->setText(c->phoneNumberController->text());
        // A number set by the controller shows in the field.
        connect(c->phoneNumberController.get(), &TextEditingController::textChanged, field,
                [field](const QString& text) {
                    // Field and controller each pass changes to the other. Comparing first ends
                    // the loop after one round and keeps the cursor where it is, since setText()
                    // would move it to the end.
                    if (field->text() != text)
                        field->setText(text);
                });
    }
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        WhatsappWebConnectController* controller = this->controller();
        if (controller->phoneNumberController && controller->phoneNumberController->text() != text)
            controller->phoneNumberController->setText(text);
        // Any change of the number empties the error shown under it.
        if (!controller->pairingError.get().isEmpty())
            controller->pairingError.set(QString());
    });
    connect(field, &QLineEdit::returnPressed, this,
            [this] { platform::async::fireAndForget(controller()->requestPairingCode(), this); });
    phoneField_ = field;
    column->addWidget(field);
    pairingErrorLabel_ = label(QString(), QStringLiteral("font-size: 12px; color: @fieldError;"),
                               QStringLiteral("whatsappPairingError"));
    column->addWidget(pairingErrorLabel_);

    getCodeButton_ = filledButton(QStringLiteral("Get Code"), QStringLiteral("whatsappGetCode"));
    // A layout on the button itself places the spinner inside it, centred. updatePairingParts()
    // empties the caption while the spinner shows, so the two do not overlap.
    auto* ring = new QHBoxLayout(getCodeButton_);
    ring->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 20, ThemeColors::onAccent(), 2.0);
    getCodeSpinner_ = spinner;
    ring->addStretch(1);
    ring->addWidget(spinner);
    ring->addStretch(1);
    connect(getCodeButton_, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(controller()->requestPairingCode(), this); });
    column->addWidget(getCodeButton_);

    auto* code = new QFrame();
    code->setObjectName(QStringLiteral("whatsappCodeBox"));
    code->setStyleSheet(themed(
        QStringLiteral("#whatsappCodeBox { background: @hoverTint; border: 1.5px solid @focusRing; "
                       "border-radius: 14px; }")));
    auto* codeColumn = new QVBoxLayout(code);
    codeColumn->setContentsMargins(20, 20, 20, 20);
    codeColumn->setSpacing(8);
    QLabel* yours = label(QStringLiteral("Your linking code"),
                          QStringLiteral("font-size: 13px; color: @secondaryText;"));
    yours->setAlignment(Qt::AlignCenter);
    codeColumn->addWidget(yours);
    auto* codeRow = new QHBoxLayout();
    codeRow->addStretch(1);
    // Not made with label(), which turns on word wrap: the blank in the middle of the code could
    // then break it over two lines.
    codeLabel_ = new QLabel();
    codeLabel_->setObjectName(QStringLiteral("whatsappPairingCode"));
    codeLabel_->setTextFormat(Qt::PlainText);
    codeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(36);
    mono.setBold(true);
    mono.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    codeLabel_->setFont(mono);
    // Only the colour is given here; a font size in the sheet would override the font set just
    // above.
    codeLabel_->setStyleSheet(themed(QStringLiteral("color: @accent;")));
    codeRow->addWidget(codeLabel_);
    auto* copy = new QPushButton();
    copy->setObjectName(QStringLiteral("whatsappCopyCode"));
    copy->setAccessibleName(QStringLiteral("Copy code"));
    copy->setToolTip(QStringLiteral("Copy code"));
    copy->setFlat(true);
    copy->setCursor(Qt::PointingHandCursor);
    copy->setIcon(platform::ui::materialIconPixmap(QStringLiteral("content_copy"), 22,
                                                   ThemeColors::accent()));
    copy->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(copy, &QPushButton::clicked, this, [this] {
        if (!codeLabel_)
            return;
        // Copies the text as displayed, including the blank put in by spacedPairingCode().
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(codeLabel_->text());
        ToastOptions options;
        options.durationMs = 2000;
        options.title = QStringLiteral("Copied");
        ModernToast::showInfo(QStringLiteral("Pairing code copied"), this, options);
    });
    codeRow->addWidget(copy);
    codeRow->addStretch(1);
    codeColumn->addLayout(codeRow);
    QLabel* enter = label(QStringLiteral("Enter this code on your WhatsApp phone"),
                          QStringLiteral("font-size: 12px; color: @secondaryText;"));
    enter->setAlignment(Qt::AlignCenter);
    codeColumn->addWidget(enter);
    codeBox_ = code;
    column->addSpacing(16);
    column->addWidget(code);

    auto* divider = new QFrame();
    divider->setFixedHeight(1);
    divider->setStyleSheet(themed(QStringLiteral("background: @divider;")));
    column->addSpacing(8);
    column->addWidget(divider);
    QPushButton* qr = textButton(QStringLiteral("qr_code"), QStringLiteral("Use QR Code instead"),
                                 QStringLiteral("neutralText"), QStringLiteral("whatsappUseQr"));
    connect(qr, &QPushButton::clicked, this, [this] { controller()->togglePairingMode(); });
    column->addWidget(qr, 0, Qt::AlignHCenter);
    return box;
}

// Brings the pairing card in line with the controller's error, request and code. It can run at any
// time, also when no pairing card is shown.
void WhatsappWebConnectScreen::updatePairingParts() {
    // The phone field stands for the whole card. The other pointers are used below without a test,
    // so they have to be set in the same build as the field, and the field has to be null whenever
    // the card is gone.
    if (!phoneField_)
        return;
    const WhatsappWebConnectController* c = controller();
    const QString error = c->pairingError.get();
    pairingErrorLabel_->setText(error);
    pairingErrorLabel_->setVisible(!error.isEmpty());
    const bool requesting = c->isRequestingCode.get();
    // Disabled while a code is being requested, so a second click cannot start another request.
    getCodeButton_->setEnabled(!requesting);
    getCodeButton_->setText(requesting ? QString() : QStringLiteral("Get Code"));
    getCodeSpinner_->setVisible(requesting);
    const QString code = c->pairingCode.get();
    codeLabel_->setText(spacedPairingCode(code));
    // Tests the controller's code, so the box with its copy button stays hidden until there is one
    // and hides again when it is emptied.
    codeBox_->setVisible(!code.isEmpty());
}

// Serves two places: as the whole page when there is no status yet, and inside the status card
// when the status is ERROR.
QWidget* WhatsappWebConnectScreen::_buildErrorState() {
    auto* view = new QWidget();
    view->setObjectName(QStringLiteral("whatsappConnectError"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(16);
    column->addStretch(1);
    QLabel* icon =
        platform::ui::makeMaterialIcon(QStringLiteral("error"), 60, ThemeColors::danger());
    column->addWidget(icon, 0, Qt::AlignHCenter);
    const QString message = controller()->errorMessage.get();
    // The fallback matters only in the status card, because pageKey() picks the error page only
    // for a message that is not empty.
    QLabel* text = label(message.isEmpty() ? QStringLiteral("Connection Error") : message,
                         QStringLiteral("font-size: 18px; font-weight: 700; color: @text;"),
                         QStringLiteral("whatsappConnectErrorText"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    QPushButton* retry =
        filledButton(QStringLiteral("Try Again"), QStringLiteral("whatsappConnectTryAgain"));
    connect(retry, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(controller()->refreshQr(), this); });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

} // namespace corvane
