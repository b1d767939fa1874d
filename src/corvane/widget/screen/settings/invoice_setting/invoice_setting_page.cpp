/*
 * Builds the invoice settings screen: a column of cards that show the state of one controller and
 * send taps back to it. The constructor puts the cards behind a spinner and asks for the full load
 * after the first frame, and isLoading then swaps the two. Values come back in two ways: parts
 * that change shape sit in an RxRebuilder and are built anew, while switches, ticks and logo
 * frames are restyled in place by listeners that keep() ties to their widget. Targets that edit
 * settings pass through gate(), which holds them disabled until isSettingLoaded. Focus rings come
 * from drawFocus, which relies on the object name and the "baseStyle" property set on each target.
 */
#include "corvane/widget/screen/settings/invoice_setting/invoice_setting_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/choice_focus_stop.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::Subscription;

constexpr int kCardGap = 20;
// Round Off and Transportation sit closer together than the other cards, 12 apart where the rest
// have 20.
constexpr int kRoundOffGap = 12;
constexpr int kImageAreaHeight = 140;
// The two preview heights are those of the frame. The picture inside gets 12 less for the margins,
// so 140 gives a 128 high logo and 96 gives an 84 high signature.
constexpr int kLogoPreviewHeight = 140;
constexpr int kSignaturePreviewHeight = 96;
constexpr int kTileSize = 80;
constexpr int kTileGap = 12;
constexpr int kTermBox = 18;

// A subscription that ends with the widget holding it.
class Watch final : public QObject {
public:
    Watch(QObject* owner, Subscription subscription)
        : QObject(owner)
        , subscription_(std::move(subscription)) {}

private:
    Subscription subscription_;
};

// The Watch becomes a Qt child of the owner, so nobody has to delete it. This matters for widgets
// made inside a rebuilder: they go while the controller lives on, and their listeners must go with
// them. Callers give the widget its starting look themselves and use this for the changes that
// follow.
void keep(QWidget* owner, Subscription subscription) {
    new Watch(owner, std::move(subscription));
}

// A frame whose click anywhere runs its action (the children take no clicks of their own).
class TapArea final : public QFrame {
public:
    explicit TapArea(std::function<void()> onTap, QWidget* parent = nullptr)
        : QFrame(parent)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the press stops it here. A plain QFrame would ignore it and Qt would hand it on to
    // the parent widget.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // The action runs on release, not on press, and needs the left button to come up inside the
    // frame, so dragging off before letting go cancels the tap. Other buttons and cancelled taps
    // go to the base class. An empty onTap_ is allowed and does nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            isEnabled() && onTap_) {
            event->accept();
            onTap_();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onTap_;
};

// The dashed outline of the empty header image area.
class DashedBox final : public QWidget {
public:
    explicit DashedBox(QWidget* parent = nullptr)
        : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        platform::ui::DashedBorderPainter::invoiceHeader().paint(painter, QSizeF(size()));
    }
};

// A picture that covers its whole area, cut at the sides that overflow.
class CoverPicture final : public QWidget {
public:
    explicit CoverPicture(QImage image, QWidget* parent = nullptr)
        : QWidget(parent)
        , image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // A file that could not be read as a picture gives a null QImage. Nothing is painted then,
        // and the empty size never reaches the scaling below.
        if (image_.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scales by the larger of the two ratios, so both sides are at least as long as the
        // widget's, then centres the result. An 800 x 400 picture in a 300 x 140 area becomes 300
        // x 150 and starts at y = -5, which leaves 5 to be cut at the top and 5 at the bottom.
        const QSizeF scaled =
            QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                            scaled.width(), scaled.height());
        painter.setClipRect(rect());
        painter.drawImage(target, image_);
    }

private:
    QImage image_;
};

// The 2-wide primary outline with a soft glow while a target has keyboard focus.
void drawFocus(QWidget* target, bool focused) {
    if (target == nullptr)
        return;
    if (focused) {
        // setGraphicsEffect takes ownership and deletes the effect set before, so a new glow for
        // each focus does not pile up. It also means that a target drawn here cannot keep a
        // graphics effect of its own; the card shadow is safe from this because it sits on the
        // card, not on the row.
        auto* glow = new QGraphicsDropShadowEffect(target);
        QColor soft = ThemeColors::accent();
        soft.setAlphaF(0.35);
        glow->setColor(soft);
        glow->setBlurRadius(12);
        glow->setOffset(0, 0);
        target->setGraphicsEffect(glow);
    } else {
        target->setGraphicsEffect(nullptr);
    }
    target->setProperty("keyboardFocused", focused);
    const QString name = target->objectName();
    const QString base = target->property("baseStyle").toString();
    // Unfocused, a target with a look of its own keeps it; a plain row keeps room for the ring.
    if (!focused && !base.isEmpty()) {
        target->setStyleSheet(base);
        return;
    }
    // The ring is added after the base sheet, so a button keeps its fill and padding. Its border
    // gives way because a rule for a name outranks one for a type such as QPushButton. arg() has
    // to run before themed(), since it is what puts the @accent name into the text.
    target->setStyleSheet(
        base + themed(QStringLiteral("#%1 { border: 2px solid %2; border-radius: 12px; }")
                          .arg(name, focused ? QStringLiteral("@accent")
                                             : QStringLiteral("transparent"))));
}

QLabel* textLabel(const QString& text, const QString& sheet, bool wrap = true) {
    auto* label = new QLabel(text);
    // Shown letter by letter. Term wordings and brand names come from data, and QLabel's default
    // mode would render text that looks like HTML as formatted text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setStyleSheet(themed(sheet));
    return label;
}

QFrame* divider() {
    auto* line = new QFrame();
    line->setFixedHeight(1);
    line->setStyleSheet(themed(QStringLiteral("background: @line; border: none;")));
    return line;
}

// The common frame of every card: full width, white, radius 16, a thin light border and a
// faint shadow.
QFrame* _card(const QString& name) {
    auto* card = new QFrame();
    card->setObjectName(name);
    card->setStyleSheet(
        themed(QStringLiteral(
                   "#%1 { background: @surface; border: 1px solid @line; border-radius: 16px; }")
                   .arg(name)));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(ThemeColors::shadow());
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    card->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return card;
}

QLabel* _iconBox(const QString& icon) {
    auto* box = new QLabel();
    box->setObjectName(QStringLiteral("invoiceIconBox"));
    box->setFixedSize(44, 44);
    // The rule names the box so that the fill and the rounded corners do not spread to the icon
    // label inside it.
    box->setStyleSheet(themed(
        QStringLiteral("#invoiceIconBox { background: @neutralFill; border-radius: 10px; }")));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(platform::ui::makeMaterialIcon(icon, 22, ThemeColors::secondaryText()), 0,
                      Qt::AlignCenter);
    return box;
}

// A card header without a switch: the icon tile, the title and the description.
QWidget* cardHeader(const QString& icon, const QString& title, const QString& description) {
    auto* head = new QWidget();
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    row->addWidget(_iconBox(icon), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    texts->addWidget(textLabel(
        title, QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    texts->addWidget(
        textLabel(description, QStringLiteral("font-size: 13px; color: @secondaryText;")));
    row->addLayout(texts, 1);
    return head;
}

QLabel* _imagePlaceholder() {
    auto* label = textLabel(QStringLiteral("Tap to select header image"),
                            QStringLiteral("font-size: 13px; color: @secondaryText;"));
    label->setObjectName(QStringLiteral("invoiceHeaderPlaceholder"));
    // Undoes the wrapping textLabel turns on by default. The label is centred at its own size, and
    // a wrapping label could settle for a narrow width and break the sentence over several lines.
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* brokenImage() {
    return platform::ui::makeMaterialIcon(QStringLiteral("broken_image"), 30,
                                          ThemeColors::subtleText());
}

// Room above a card that comes and goes with its data.
QWidget* spaced(QWidget* card, int gap) {
    if (card == nullptr)
        return nullptr;
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, gap, 0, 0);
    column->addWidget(card);
    return box;
}

} // namespace

InvoiceSettingPage::InvoiceSettingPage(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<InvoiceSettingController>(
                         [] { return std::make_shared<InvoiceSettingController>(); }),
                     parent) {
    setObjectName(QStringLiteral("invoiceSettingPage"));
    // Without this attribute a QWidget subclass does not paint the background set in its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#invoiceSettingPage { background: %1; }")
                      .arg(AppColors::redesignBackground.name()));
    InvoiceSettingController* c = controller();

    QToolButton* refreshButton = appBarRefreshButton(
        this, [this] { platform::async::fireAndForget(controller()->refresh(), this); });

    AppBarOptions bar;
    bar.actions = {refreshButton};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Invoice Setting"), bar));

    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("invoiceSettingBody"));
    auto* spinnerBox = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    auto* spinner = new ScrollToLoadSpinner(true, 0, 24, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("invoiceSettingSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // The order of these two calls fixes the indexes: 0 is the spinner and 1 the content. showBody
    // and showsSpinner both count on it.
    body_->addWidget(spinnerBox);
    // The cards are built before anything is loaded, from the controller's starting values. What
    // the load brings reaches them through their listeners and rebuilders, so a new card must
    // subscribe to each value it shows.
    body_->addWidget(buildContent());
    column->addWidget(body_, 1);

    // The spinner from the start: the full load begins after the first frame.
    const auto showBody = [this](bool loading) { body_->setCurrentIndex(loading ? 0 : 1); };
    showBody(true);
    // The listener uses this page's body_, so the subscription is stored in the page and does not
    // outlast it.
    watches_.push_back(c->isLoading.listen(showBody));

    platform::async::afterNextFrame(
        this, [this] { platform::async::fireAndForget(controller()->_loadAll(), this); });
}

InvoiceSettingPage::~InvoiceSettingPage() = default;

bool InvoiceSettingPage::showsSpinner() const {
    // Index 0 is the spinner, by the order in which the constructor fills the stack.
    return body_ != nullptr && body_->currentIndex() == 0;
}

QWidget* InvoiceSettingPage::buildContent() {
    InvoiceSettingController* c = controller();
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("invoiceSettingScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area stays out of the Tab order, so that Tab goes straight to the targets inside
    // it.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("invoiceSettingColumn"));
    content->setAttribute(Qt::WA_StyledBackground, true);
    content->setStyleSheet(QStringLiteral("#invoiceSettingColumn { background: %1; }")
                               .arg(AppColors::redesignBackground.name()));
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(16, 16, 16, 24);
    cards->setSpacing(0);

    cards->addWidget(buildLoadFailedLine());
    // No spacing follows this card. The logo card below can be absent and brings its own 20 of
    // room above when it is there; the signature card at the end works the same way. Adding a
    // spacing here would double the gap.
    cards->addWidget(_buildHeaderImageCard());
    cards->addWidget(_buildLogoCard());
    cards->addSpacing(kCardGap);
    cards->addWidget(_buildTermsCard());
    cards->addSpacing(kCardGap);
    cards->addWidget(_buildFooterLogosCard());
    cards->addSpacing(kCardGap);
    cards->addWidget(_buildEmployeeNameCard());
    cards->addSpacing(kCardGap);
    cards->addWidget(_buildRoundOffCard());
    cards->addSpacing(kRoundOffGap);
    cards->addWidget(_buildTransportationCard());
    cards->addSpacing(kCardGap);
    cards->addWidget(_buildBankDetailsCard());
    cards->addWidget(_buildDigitalSignatureCard());
    // Takes up the spare height of a tall window. Without it the layout would share that height
    // out among the cards.
    cards->addStretch(1);
    Q_UNUSED(c);
    scroll->setWidget(content);
    return scroll;
}

// The line exists while settingLoadFailed is true. Two listeners follow that flag: the rebuilder
// makes or drops the line, and a second one sets the margin below it.
QWidget* InvoiceSettingPage::buildLoadFailedLine() {
    auto* line = new platform::ui::RxRebuilder([this]() -> QWidget* {
        if (!controller()->settingLoadFailed.get())
            return nullptr;
        auto* box = new QFrame();
        box->setObjectName(QStringLiteral("invoiceLoadFailed"));
        box->setStyleSheet(themed(QStringLiteral(
            "#invoiceLoadFailed { background: @fieldErrorFill; border-radius: 12px; }")));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(14, 10, 10, 10);
        row->addWidget(textLabel(QStringLiteral("Settings could not be loaded."),
                                 QStringLiteral("font-size: 14px; color: @fieldError;")),
                       1);
        auto* retry = new QPushButton(QStringLiteral("Retry"));
        retry->setObjectName(QStringLiteral("invoiceRetryButton"));
        retry->setAccessibleName(QStringLiteral("Retry"));
        retry->setCursor(Qt::PointingHandCursor);
        // Retry does the same as the refresh button in the app bar. It is not gated on
        // isSettingLoaded, since it is needed just when the settings did not load.
        connect(retry, &QPushButton::clicked, this,
                [this] { platform::async::fireAndForget(controller()->refresh(), this); });
        row->addWidget(retry);
        return spaced(box, 0);
    });
    line->watch(controller()->settingLoadFailed);
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(line);
    // The line is followed by the card gap only while shown.
    const auto gap = [column](bool failed) {
        column->setContentsMargins(0, 0, 0, failed ? 12 : 0);
    };
    gap(controller()->settingLoadFailed.get());
    keep(box, controller()->settingLoadFailed.listen(gap));
    return box;
}

// Holds a target disabled until the settings are loaded, so that an edit cannot start from a
// default value. Qt passes the disabled state down to child widgets, so the TapArea or button
// inside stops taking clicks as well as keys. Retry, the Manage buttons and the cross on a picked
// image are left ungated, as they do not write a setting.
void InvoiceSettingPage::gate(KeyboardFocusHelper* target) {
    // The guarded pointer lets the listener do nothing if it is called when the target is already
    // gone.
    const auto apply = [target = QPointer<KeyboardFocusHelper>(target)](bool loaded) {
        if (!target)
            return;
        target->setDisabled(!loaded);
        target->setEnabled(loaded);
    };
    apply(controller()->isSettingLoaded.get());
    keep(target, controller()->isSettingLoaded.listen(apply));
}

// --- switch rows ----------------------------------------------------------------------------

void InvoiceSettingPage::handleToggleTap(Rx<QString>& flag, const QString& key) {
    InvoiceSettingController* c = controller();
    if (!c->isSettingLoaded.get())
        return;
    const QString next =
        flag.get() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    // Set before the request is started, so the switch moves at once through the row's listener
    // instead of waiting for the answer.
    flag.set(next);
    platform::async::fireAndForget(c->updateSingleSetting(key, next), this);
}

void InvoiceSettingPage::handleRedirectToggleTap(Rx<QString>& flag, const QString& key) {
    // Checked again although handleToggleTap does the same, because that one returns without a
    // result. With a flag already at "1" and no settings loaded, the code below would otherwise
    // fetch images for a tap that changed nothing.
    if (!controller()->isSettingLoaded.get())
        return;
    handleToggleTap(flag, key);
    // Reads the flag after the flip, so this is the new state. Going from "0" to "1" fetches the
    // images, so that the preview has an address to show; going from "1" to "0" fetches nothing.
    if (flag.get() == QLatin1String("1"))
        platform::async::fireAndForget(controller()->fetchBusinessImages(), this);
}

// Makes one tappable row with icon, texts and switch, and returns the focus stop around it, which
// is what belongs in a layout. `flag` is what the switch shows and `key` is the setting name that
// is sent, so both must stand for the same setting. `redirect` picks the handler that also fetches
// the business images.
KeyboardFocusHelper* InvoiceSettingPage::buildSwitchRow(const QString& title,
                                                        const QString& description,
                                                        const QString& icon, Rx<QString>& flag,
                                                        const QString& key, bool redirect,
                                                        const QString& name) {
    // The closure outlives this call, so it keeps the address of the flag. The flag therefore has
    // to be one that lives as long as the row, as the controller's members do.
    Rx<QString>* flagPtr = &flag;
    const auto tap = [this, flagPtr, key, redirect] {
        if (redirect)
            handleRedirectToggleTap(*flagPtr, key);
        else
            handleToggleTap(*flagPtr, key);
    };
    auto* row = new TapArea(tap);
    row->setObjectName(name);
    row->setProperty("baseStyle", QString());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(14, 14, 14, 14);
    line->setSpacing(12);
    line->addWidget(_iconBox(icon), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    texts->addWidget(textLabel(
        title, QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    texts->addWidget(
        textLabel(description, QStringLiteral("font-size: 13px; color: @secondaryText;")));
    line->addLayout(texts, 1);
    // The starting state comes from the flag and later ones from the listener below. The callback
    // is empty because the switch takes no input; the row's tap handler changes the flag, and the
    // switch follows it.
    auto* toggle = new CustomSwitch(flag.get() == QLatin1String("1"), [](bool) {});
    toggle->setObjectName(name + QStringLiteral("Switch"));
    toggle->setAccessibleName(title);
    // The whole row is the one target: the switch only shows the state.
    toggle->setAttribute(Qt::WA_TransparentForMouseEvents);
    toggle->setFocusPolicy(Qt::NoFocus);
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    const auto show = [toggle = QPointer<CustomSwitch>(toggle)](const QString& value) {
        if (toggle)
            toggle->setValue(value == QLatin1String("1"));
    };
    keep(row, flag.listen(show));

    // The same tap function serves the mouse, through the TapArea, and the focus stop, so both go
    // through the same checks.
    auto* focus = makeChoiceFocusStop(row, tap, title, QAccessible::Button, drawFocus);
    focus->setObjectName(name + QStringLiteral("Focus"));
    focus->setAccessibleDescription(description);
    gate(focus);
    return focus;
}

QWidget* InvoiceSettingPage::switchCard(const QString& title, const QString& description,
                                        const QString& icon, Rx<QString>& flag, const QString& key,
                                        const QString& name) {
    QFrame* card = _card(name + QStringLiteral("Card"));
    // The card gets the suffix "Card" and the row the bare name, which keeps the style rules of
    // the two apart.
    card->layout()->addWidget(buildSwitchRow(title, description, icon, flag, key, false, name));
    return card;
}

QWidget* InvoiceSettingPage::_buildEmployeeNameCard() {
    return switchCard(QStringLiteral("Show Employee Name"),
                      QStringLiteral("Display the name of the employee who generated the invoice."),
                      QStringLiteral("person"), controller()->isEmployeeNameShow,
                      QStringLiteral("is_employee_name_show"), QStringLiteral("employeeNameRow"));
}

QWidget* InvoiceSettingPage::_buildRoundOffCard() {
    return switchCard(QStringLiteral("Round Off"),
                      QStringLiteral("Automatically apply round-off to the final bill amount."),
                      QStringLiteral("calculate"), controller()->isCheckRoundOff,
                      QStringLiteral("is_check_round_off"), QStringLiteral("roundOffRow"));
}

QWidget* InvoiceSettingPage::_buildTransportationCard() {
    return switchCard(QStringLiteral("Transportation"),
                      QStringLiteral("Enable transportation charges on invoices."),
                      QStringLiteral("local_shipping"), controller()->isCheckTransportation,
                      QStringLiteral("is_check_transportation"),
                      QStringLiteral("transportationRow"));
}

// --- link cards -----------------------------------------------------------------------------

QCoro::Task<> InvoiceSettingPage::handleManageTap(QString route) {
    // The page can be destroyed while the other one is open. After the wait, `this` may be used
    // only once this pointer has been checked.
    const QPointer<InvoiceSettingPage> self(this);
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        co_return;
    auto pending = navigator->pushNamed(route);
    auto waiting = platform::async::PendingResult::wait(pending);
    co_await std::move(waiting);
    if (!self)
        co_return;
    // The shared pointer lives in the coroutine, so the controller stays alive until the fetch is
    // done even if the page goes away meanwhile. Nothing of the page is touched after this wait.
    const std::shared_ptr<InvoiceSettingController> c = sharedController();
    auto reloading = c->fetchBusinessImages();
    co_await std::move(reloading);
}

// A switch row with a Manage button below it and, between them, an optional preview. A null
// `imageUrl` means no preview, and `previewHeight` is then unused, as for the bank details. Both
// `flag` and `imageUrl` are kept by address in the preview's builder and must outlive the card.
QWidget* InvoiceSettingPage::_buildRedirectCard(const QString& title, const QString& description,
                                                const QString& icon, Rx<QString>& flag,
                                                const QString& key, const QString& buttonLabel,
                                                const QString& route, Rx<QString>* imageUrl,
                                                int previewHeight, const QString& name) {
    QFrame* card = _card(name + QStringLiteral("Card"));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->addWidget(buildSwitchRow(title, description, icon, flag, key, true, name));
    column->addWidget(divider());
    auto* inside = new QWidget();
    auto* insideColumn = new QVBoxLayout(inside);
    insideColumn->setContentsMargins(16, 12, 16, 16);
    insideColumn->setSpacing(12);
    if (imageUrl != nullptr) {
        Rx<QString>* flagPtr = &flag;
        auto* preview =
            new platform::ui::RxRebuilder([flagPtr, imageUrl, previewHeight, name]() -> QWidget* {
                // The preview needs both the switch on and an address. Both values are watched
                // below, so turning the switch off removes the picture and leaves the rest of the
                // card as it is.
                if (flagPtr->get() != QLatin1String("1") || imageUrl->get().isEmpty())
                    return nullptr;
                auto* frame = new QFrame();
                frame->setObjectName(name + QStringLiteral("Preview"));
                frame->setFixedHeight(previewHeight);
                frame->setStyleSheet(
                    themed(QStringLiteral("#%1 { background: @quietFill; border: 1px solid @line; "
                                          "border-radius: 12px; }")
                               .arg(frame->objectName())));
                auto* layout = new QVBoxLayout(frame);
                layout->setContentsMargins(6, 6, 6, 6);
                layout->addWidget(
                    new CustomNetworkImage(imageUrl->get(), std::nullopt, previewHeight - 12,
                                           CustomNetworkImage::Fit::Contain, brokenImage()));
                return frame;
            });
        preview->watch(flag);
        preview->watch(*imageUrl);
        insideColumn->addWidget(preview);
    }
    auto* button = new QPushButton(buttonLabel);
    button->setObjectName(name + QStringLiteral("Manage"));
    button->setAccessibleName(buttonLabel);
    button->setCursor(Qt::PointingHandCursor);
    // Stored with its colours already filled in. drawFocus adds the ring to this text and sets it
    // back unchanged when focus leaves, so a new look for the button has to go into the property,
    // not just into setStyleSheet.
    button->setProperty("baseStyle",
                        themed(QStringLiteral("QPushButton { background: @surface; color: "
                                              "@headingText; font-weight: 600; padding: 10px; "
                                              "border: 1px solid @line; border-radius: 12px; }")));
    button->setStyleSheet(button->property("baseStyle").toString());
    const auto manage = [this, route] {
        platform::async::fireAndForget(handleManageTap(route), this);
    };
    connect(button, &QPushButton::clicked, this, manage);
    auto* focus = makeChoiceFocusStop(button, manage, buttonLabel, QAccessible::Button, drawFocus);
    focus->setObjectName(name + QStringLiteral("ManageFocus"));
    insideColumn->addWidget(focus);
    column->addWidget(inside);
    return card;
}

// The whole card, Manage button included, is there only while a logo address is known. A change of
// address builds it anew, and the old row's listeners end with the old row. The gap is inside the
// holder, so an absent card leaves no space.
QWidget* InvoiceSettingPage::_buildLogoCard() {
    auto* holder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        InvoiceSettingController* c = controller();
        if (c->businessLogoUrl.get().isEmpty())
            return nullptr;
        return spaced(_buildRedirectCard(
                          QStringLiteral("Business Logo"),
                          QStringLiteral("Show your business logo on invoices."),
                          QStringLiteral("business"), c->logoCheck, QStringLiteral("logo_check"),
                          QStringLiteral("Manage Logo"), QStringLiteral("/businessprofile"),
                          &c->businessLogoUrl, kLogoPreviewHeight, QStringLiteral("logoRow")),
                      kCardGap);
    });
    holder->setObjectName(QStringLiteral("invoiceLogoCardHolder"));
    holder->watch(controller()->businessLogoUrl);
    return holder;
}

QWidget* InvoiceSettingPage::_buildBankDetailsCard() {
    InvoiceSettingController* c = controller();
    // Unlike the logo and signature cards, this one does not depend on an image, so it needs no
    // rebuilder and is shown whatever the data.
    return _buildRedirectCard(
        QStringLiteral("Bank Details"),
        QStringLiteral("Include your bank or UPI details at the bottom of the invoice."),
        QStringLiteral("account_balance"), c->bankDetailCheck, QStringLiteral("bank_detail_check"),
        QStringLiteral("Manage Bank Details"), QStringLiteral("/storebankdetails"), nullptr, 0,
        QStringLiteral("bankDetailRow"));
}

QWidget* InvoiceSettingPage::_buildDigitalSignatureCard() {
    // Follows the signature address in the way the logo card follows its own: no address, no card
    // and no gap.
    auto* holder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        InvoiceSettingController* c = controller();
        if (c->digitalSignatureUrl.get().isEmpty())
            return nullptr;
        return spaced(
            _buildRedirectCard(
                QStringLiteral("Digital Signature"),
                QStringLiteral("Show your digital signature on invoices for authenticity."),
                QStringLiteral("draw"), c->digitalSignatureCheck,
                QStringLiteral("digital_signature_check"), QStringLiteral("Manage Signature"),
                QStringLiteral("/businessprofile"), &c->digitalSignatureUrl,
                kSignaturePreviewHeight, QStringLiteral("signatureRow")),
            kCardGap);
    });
    holder->setObjectName(QStringLiteral("invoiceSignatureCardHolder"));
    holder->watch(controller()->digitalSignatureUrl);
    return holder;
}

// --- header image ---------------------------------------------------------------------------

QWidget* InvoiceSettingPage::_buildHeaderImageCard() {
    InvoiceSettingController* c = controller();
    QFrame* card = _card(QStringLiteral("headerImageCard"));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->addWidget(buildSwitchRow(
        QStringLiteral("Invoice Header Image"),
        QStringLiteral("This image will appear at the top of every invoice."),
        QStringLiteral("image"), c->invoiceHeaderImageCheck,
        QStringLiteral("invoice_header_image_check"), false, QStringLiteral("headerImageRow")));
    column->addWidget(divider());
    auto* inside = new QWidget();
    auto* insideColumn = new QVBoxLayout(inside);
    insideColumn->setContentsMargins(16, 12, 16, 16);
    // The area has three forms, chosen by these two values, so either one changing builds it
    // again. The switch row above is outside the rebuilder and keeps its keyboard focus.
    auto* area = new platform::ui::RxRebuilder([this] { return buildHeaderImageArea(); });
    area->setObjectName(QStringLiteral("headerImageAreaHolder"));
    area->watch(c->pickedHeaderImage);
    area->watch(c->headerImageUrl);
    insideColumn->addWidget(area);
    column->addWidget(inside);
    return card;
}

// Shows the first that exists of the picked local file, the stored image and the empty dashed box.
// A fresh pick thus hides the stored image, which comes back when the pick is cleared.
QWidget* InvoiceSettingPage::buildHeaderImageArea() {
    InvoiceSettingController* c = controller();
    const std::optional<QString> picked = c->pickedHeaderImage.get();
    const QString stored = c->headerImageUrl.get();

    auto* holder = new QWidget();
    holder->setFixedHeight(kImageAreaHeight);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);

    const auto pick = [this] {
        const std::shared_ptr<InvoiceSettingController> shared = sharedController();
        platform::async::fireAndForget(shared->pickHeaderImage(QPointer<QWidget>(this)), this);
    };
    auto* area = new TapArea(pick);
    area->setObjectName(QStringLiteral("headerImageArea"));
    area->setProperty("baseStyle", QString());
    auto* areaLayout = new QGridLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    // The dashed outline and the text share one grid cell, which lays the text over the outline.
    if (!picked && stored.isEmpty()) {
        areaLayout->addWidget(new DashedBox(), 0, 0);
        areaLayout->addWidget(_imagePlaceholder(), 0, 0, Qt::AlignCenter);
    } else if (picked) {
        auto* picture = new CoverPicture(QImage(*picked));
        picture->setObjectName(QStringLiteral("headerImagePicked"));
        areaLayout->addWidget(picture, 0, 0);
    } else {
        auto* image = new CustomNetworkImage(stored, std::nullopt, kImageAreaHeight,
                                             CustomNetworkImage::Fit::Cover, _imagePlaceholder());
        image->setObjectName(QStringLiteral("headerImageStored"));
        areaLayout->addWidget(image, 0, 0);
    }
    auto* focus = makeChoiceFocusStop(area, pick, QStringLiteral("Invoice header image"),
                                      QAccessible::Button, drawFocus);
    focus->setObjectName(QStringLiteral("headerImageFocus"));
    gate(focus);
    grid->addWidget(focus, 0, 0);

    if (picked || !stored.isEmpty()) {
        auto* overlay = new QWidget();
        auto* row = new QHBoxLayout(overlay);
        row->setContentsMargins(0, 0, 10, 10);
        row->setSpacing(8);
        // The cross removes a pick that is still local, so a stored image shows the Change chip
        // without it.
        if (picked) {
            auto* cross = new QPushButton();
            cross->setObjectName(QStringLiteral("headerImageClear"));
            cross->setAccessibleName(QStringLiteral("Remove picked header image"));
            cross->setCursor(Qt::PointingHandCursor);
            cross->setFixedSize(32, 28);
            cross->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                                  ThemeColors::onAccent(), 2.0)));
            cross->setProperty("baseStyle",
                               themed(QStringLiteral("QPushButton { background: @danger; "
                                                     "border-radius: 8px; }")));
            cross->setStyleSheet(cross->property("baseStyle").toString());
            const auto clear = [this] { controller()->clearPickedImage(); };
            connect(cross, &QPushButton::clicked, this, clear);
            auto* crossFocus =
                makeChoiceFocusStop(cross, clear, QStringLiteral("Remove picked header image"),
                                    QAccessible::Button, drawFocus);
            crossFocus->setObjectName(QStringLiteral("headerImageClearFocus"));
            row->addWidget(crossFocus);
        }
        auto* chip = new QFrame();
        chip->setObjectName(QStringLiteral("headerImageChange"));
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        chip->setStyleSheet(themed(QStringLiteral(
            "#headerImageChange { background: @headingText; border-radius: 12px; }")));
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(10, 4, 10, 4);
        chipRow->setSpacing(4);
        chipRow->addWidget(
            platform::ui::makeMaterialIcon(QStringLiteral("edit"), 14, ThemeColors::onAccent()));
        chipRow->addWidget(textLabel(QStringLiteral("Change"),
                                     QStringLiteral("font-size: 12px; font-weight: 600; "
                                                    "color: @onAccent;"),
                                     false));
        row->addWidget(chip);
        // Goes into the same cell as the picture and after it. Later siblings are drawn on top in
        // Qt, so adding it first would hide it behind the picture.
        grid->addWidget(overlay, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    return holder;
}

// --- terms ----------------------------------------------------------------------------------

QWidget* InvoiceSettingPage::_buildTermsCard() {
    InvoiceSettingController* c = controller();
    QFrame* card = _card(QStringLiteral("termsCard"));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->addWidget(cardHeader(
        QStringLiteral("description"), QStringLiteral("Terms & Conditions"),
        QStringLiteral("Select terms to include on invoices. You can also add custom terms.")));
    column->addWidget(divider());
    auto* rows = new platform::ui::RxRebuilder([this] { return buildTermRows(); });
    rows->setObjectName(QStringLiteral("termRows"));
    // Only the list itself is watched. Ticking a term does not build the rows again, because each
    // row follows selectedTermIds on its own; a rebuild on every tick would take the keyboard
    // focus away from the row just used.
    rows->watch(c->termsList);
    column->addWidget(rows);
    column->addWidget(divider());

    auto* add = new QWidget();
    auto* addColumn = new QVBoxLayout(add);
    addColumn->setContentsMargins(16, 12, 16, 16);
    addColumn->setSpacing(8);
    addColumn->addWidget(textLabel(QStringLiteral("Add Custom Term"),
                                   QStringLiteral("font-size: 14px; font-weight: 700; "
                                                  "color: @headingText;")));
    auto* addRow = new QHBoxLayout();
    addRow->setSpacing(10);
    auto* field = new QPlainTextEdit();
    field->setObjectName(QStringLiteral("termField"));
    field->setAccessibleName(QStringLiteral("Custom term"));
    field->setPlaceholderText(QStringLiteral("Enter terms and conditions text..."));
    // Tab would otherwise type a tab character, and the keyboard user could not leave the field.
    field->setTabChangesFocus(true);
    field->setStyleSheet(themed(QStringLiteral(
        "QPlainTextEdit { background: @fieldFill; border: 1px solid @line; border-radius: 10px; "
        "padding: 6px; font-size: 14px; color: @text; }")));
    const int lineHeight = field->fontMetrics().lineSpacing();
    // Grows with the text between two and three lines and scrolls beyond that. With a line spacing
    // of 18, one or two lines give 2 * 18 + 22 = 58 and five lines give 3 * 18 + 22 = 76.
    const auto fit = [field, lineHeight] {
        const int lines = std::clamp(int(field->document()->lineCount()), 2, 3);
        field->setFixedHeight(lines * lineHeight + 22);
    };
    fit();
    // Field and termController mirror each other, and each side compares before it writes, which
    // ends the loop. Typing sets the controller's text, its signal finds the field equal and
    // stops. Without the check, setPlainText would run on each key and send the cursor back to the
    // start.
    connect(field, &QPlainTextEdit::textChanged, field, [field, fit, c] {
        if (c->termController.text() != field->toPlainText())
            c->termController.setText(field->toPlainText());
        fit();
    });
    // The way back, for text the controller sets itself. If it empties its text, the field is
    // emptied too, and the field's own signal then brings the height back to two lines.
    connect(&c->termController, &TextEditingController::textChanged, field,
            [field](const QString& text) {
                if (field->toPlainText() != text)
                    field->setPlainText(text);
            });
    addRow->addWidget(field, 1, Qt::AlignBottom);

    auto* action = new QStackedWidget();
    action->setObjectName(QStringLiteral("termAddAction"));
    auto* button = new QPushButton(QStringLiteral("Add"));
    button->setObjectName(QStringLiteral("termAddButton"));
    button->setAccessibleName(QStringLiteral("Add"));
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("baseStyle",
                        themed(QStringLiteral("QPushButton { background: @headingText; color: "
                                              "@onAccent; font-weight: 700; padding: 10px 18px; "
                                              "border-radius: 10px; }")));
    button->setStyleSheet(button->property("baseStyle").toString());
    connect(button, &QPushButton::clicked, this, [this] { handleAddTap(); });
    auto* buttonFocus = makeChoiceFocusStop(
        button, [this] { handleAddTap(); }, QStringLiteral("Add"), QAccessible::Button, drawFocus);
    buttonFocus->setObjectName(QStringLiteral("termAddFocus"));
    gate(buttonFocus);
    action->addWidget(buttonFocus);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 40, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("termAddSpinner"));
    action->addWidget(spinner);
    // Index 0 is the button and 1 the spinner, in the order they were added above.
    const auto busy = [action](bool adding) { action->setCurrentIndex(adding ? 1 : 0); };
    busy(c->isAddingTerm.get());
    keep(action, c->isAddingTerm.listen(busy));
    // One fixed size for both pages, so the row does not jump when the spinner takes the button's
    // place. The width is at least 80 and more if the button asks for it: a hint of 66 gives 80,
    // one of 104 gives 104.
    action->setFixedSize(QSize(std::max(80, buttonFocus->sizeHint().width()), 44));
    addRow->addWidget(action, 0, Qt::AlignBottom);
    addColumn->addLayout(addRow);
    column->addWidget(add);
    return card;
}

// Called again for each change of the list, and builds all rows from scratch. Object names are
// numbered by position, so the first row is termRow0 with termFocus0; they do not follow a term
// when the order changes.
QWidget* InvoiceSettingPage::buildTermRows() {
    InvoiceSettingController* c = controller();
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);
    if (c->termsList.isEmpty()) {
        auto* empty = textLabel(QStringLiteral("No terms available. Add one below."),
                                QStringLiteral("font-size: 13px; color: @secondaryText;"));
        empty->setObjectName(QStringLiteral("termsEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setContentsMargins(0, 14, 0, 14);
        column->addWidget(empty);
        return box;
    }
    int index = 0;
    for (const auto& term : c->termsList.get()) {
        // Lines go between the rows, not around them: three terms get two.
        if (index > 0)
            column->addWidget(divider());
        // A term without an id goes by -1, for the tick as well as for the toggle.
        const qint64 id = term.id.value_or(-1);
        const QString wording = term.termsAndConditions.value_or(QString());
        const auto tap = [this, id] { controller()->toggleTerm(id); };
        auto* row = new TapArea(tap);
        row->setObjectName(QStringLiteral("termRow%1").arg(index));
        row->setProperty("baseStyle", QString());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 10, 8, 10);
        line->setSpacing(12);
        auto* tick = new QLabel();
        tick->setObjectName(QStringLiteral("termBox"));
        tick->setFixedSize(kTermBox, kTermBox);
        tick->setAlignment(Qt::AlignCenter);
        line->addWidget(tick, 0, Qt::AlignTop);
        // Has no style yet. The look function below sets it, together with the tick, before the
        // row is first shown.
        auto* text = textLabel(wording, QString());
        line->addWidget(text, 1);
        // Restyles the tick and the wording from the list of selected ids. The plain pointers hold
        // because the listener belongs to the row, which is also the parent of both labels.
        const auto look = [tick, text, id](const QList<qint64>& selected) {
            const bool on = selected.contains(id);
            tick->setStyleSheet(themed(
                on ? QStringLiteral("#termBox { background: @headingText; border: 1.5px solid "
                                    "@headingText; border-radius: 4px; color: @onAccent; "
                                    "font-size: 12px; font-weight: 700; }")
                   : QStringLiteral("#termBox { background: @surface; border: 1.5px solid "
                                    "@subtleText; border-radius: 4px; }")));
            tick->setText(on ? QStringLiteral("✓") : QString());
            tick->setProperty("checked", on);
            text->setStyleSheet(themed(on ? QStringLiteral("font-size: 14px; color: @strongText;")
                                          : QStringLiteral("font-size: 14px; color: @mutedText;")));
        };
        look(c->selectedTermIds.get());
        keep(row, c->selectedTermIds.listen(look));
        auto* focus =
            makeChoiceFocusStop(row, tap, wording.isEmpty() ? QStringLiteral("Term") : wording,
                                QAccessible::CheckBox, drawFocus);
        focus->setObjectName(QStringLiteral("termFocus%1").arg(index));
        gate(focus);
        column->addWidget(focus);
        ++index;
    }
    return box;
}

// No text is passed along, since termController already holds what was typed. The on-screen
// keyboard is put away first. The page goes in as a guarded pointer because the request may still
// be running after the page has closed.
void InvoiceSettingPage::handleAddTap() {
    KeyboardDismissHelper::dismiss(this);
    const std::shared_ptr<InvoiceSettingController> c = sharedController();
    platform::async::fireAndForget(c->addTerm(QPointer<QWidget>(this)), this);
}

// --- footer logos ---------------------------------------------------------------------------

QWidget* InvoiceSettingPage::_buildFooterLogosCard() {
    QFrame* card = _card(QStringLiteral("footerLogosCard"));
    auto* column = static_cast<QVBoxLayout*>(card->layout());
    column->addWidget(cardHeader(QStringLiteral("photo_library"),
                                 QStringLiteral("Footer Brand Logos"),
                                 QStringLiteral("Select brand logos to display at the bottom of "
                                                "invoices.")));
    column->addWidget(divider());
    auto* tiles = new platform::ui::RxRebuilder([this] { return buildLogoTiles(); });
    tiles->setObjectName(QStringLiteral("logoTiles"));
    // As with the terms, the selection is not watched here. A new strip would start at its left
    // end, so rebuilding on each tap would throw away how far the user had scrolled.
    tiles->watch(controller()->footerLogos);
    column->addWidget(tiles);
    return card;
}

// Gives either one line of text or a strip that scrolls sideways. Tiles are built from the list,
// and each follows selectedLogoIds by itself.
QWidget* InvoiceSettingPage::buildLogoTiles() {
    InvoiceSettingController* c = controller();
    if (c->footerLogos.isEmpty()) {
        auto* empty = textLabel(QStringLiteral("No logos available."),
                                QStringLiteral("font-size: 13px; color: @secondaryText;"));
        empty->setObjectName(QStringLiteral("logosEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setContentsMargins(0, 16, 0, 16);
        return empty;
    }
    auto* strip = new QScrollArea();
    strip->setObjectName(QStringLiteral("logoStrip"));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setFocusPolicy(Qt::NoFocus);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 56 beyond the tile holds the row's margins of 12 above and 12 below, the gap of 4 and
    // the caption, with what is left over for the horizontal scroll bar.
    strip->setFixedHeight(kTileSize + 56);
    auto* rowBox = new QWidget();
    rowBox->setObjectName(QStringLiteral("logoStripRow"));
    rowBox->setStyleSheet(themed(QStringLiteral("#logoStripRow { background: @surface; }")));
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(kTileGap);
    int index = 0;
    for (const auto& logo : c->footerLogos.get()) {
        // A logo without an id goes by -1, both when it is toggled and when its selected look is
        // worked out.
        const qint64 id = logo.id.value_or(-1);
        const QString brand = logo.brandName.value_or(QString());
        const QString url = logo.imageUrl.value_or(QString());
        const auto tap = [this, id] { controller()->toggleLogo(id); };
        auto* tile = new TapArea(tap);
        tile->setObjectName(QStringLiteral("logoTile%1").arg(index));
        tile->setProperty("baseStyle", QString());
        auto* tileColumn = new QVBoxLayout(tile);
        tileColumn->setContentsMargins(0, 0, 0, 0);
        tileColumn->setSpacing(4);
        auto* frame = new QFrame();
        frame->setObjectName(QStringLiteral("logoBox"));
        frame->setFixedSize(kTileSize, kTileSize);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(8, 8, 8, 8);
        // Without an address the brand name is written in the box instead, so the tile can still
        // be told apart.
        if (url.isEmpty()) {
            auto* name = textLabel(brand, QStringLiteral("font-size: 12px; font-weight: 700; "
                                                         "color: @headingText;"));
            name->setAlignment(Qt::AlignCenter);
            grid->addWidget(name, 0, 0);
        } else {
            // The picture is 64 by 64: the box of 80 less its margin of 8 on either side.
            grid->addWidget(new CustomNetworkImage(url, kTileSize - 16, kTileSize - 16,
                                                   CustomNetworkImage::Fit::Contain, brokenImage()),
                            0, 0);
        }
        // Made a child of the frame but kept out of its grid, so that move() decides its place. It
        // is created after the picture and therefore lies on top of it.
        auto* dot = new QLabel(frame);
        dot->setObjectName(QStringLiteral("logoDot"));
        dot->setFixedSize(10, 10);
        dot->setStyleSheet(
            themed(QStringLiteral("#logoDot { background: @headingText; border-radius: 5px; }")));
        // Places the dot at x = 80 - 16 = 64. Being 10 wide it ends at 74, which leaves 6 to the
        // right edge, the same as at the top.
        dot->move(kTileSize - 16, 6);
        tileColumn->addWidget(frame, 0, Qt::AlignHCenter);
        auto* caption =
            textLabel(brand, QStringLiteral("font-size: 11px; color: @secondaryText;"), false);
        caption->setAlignment(Qt::AlignCenter);
        // Lets the caption be a little wider than the box, 88 against 80. It does not wrap, so a
        // longer name is cut off and cannot push the tiles apart.
        caption->setMaximumWidth(kTileSize + 8);
        tileColumn->addWidget(caption);
        // A selected logo gets the darker, thicker frame and the dot. The listener belongs to the
        // tile that holds both widgets, so their plain pointers stay good for as long as it runs.
        const auto look = [frame, dot, id](const QList<qint64>& selected) {
            const bool on = selected.contains(id);
            frame->setStyleSheet(themed(
                on ? QStringLiteral("#logoBox { background: @surface; border: 1.5px solid "
                                    "@headingText; border-radius: 12px; }")
                   : QStringLiteral("#logoBox { background: @surface; border: 1px solid @line; "
                                    "border-radius: 12px; }")));
            frame->setProperty("selected", on);
            dot->setVisible(on);
        };
        look(c->selectedLogoIds.get());
        keep(tile, c->selectedLogoIds.listen(look));
        auto* focus =
            makeChoiceFocusStop(tile, tap, brand.isEmpty() ? QStringLiteral("Logo") : brand,
                                QAccessible::CheckBox, drawFocus);
        focus->setObjectName(QStringLiteral("logoFocus%1").arg(index));
        gate(focus);
        row->addWidget(focus);
        ++index;
    }
    // Keeps a few tiles together at the left. The row is stretched to the width of the strip, and
    // without this the spare width would be spread among them.
    row->addStretch(1);
    strip->setWidget(rowBox);
    return strip;
}

} // namespace corvane
