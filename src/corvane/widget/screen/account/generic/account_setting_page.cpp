/*
 * Shows a spinner or the setting cards, two layers of one stack, as the controller's isFetching
 * says. A tap on a switch, a click on its row and a key on the focused row all end in setGst() or
 * setChequeNumber(), and are dropped while isUpdating is true. Those two keep the old values,
 * write the new ones into the controller and start send(), which waits for the answer and runs a
 * restore function on a refusal. The switches are moved by the page's listeners on the controller,
 * so a restored value reaches them the same way as a new one.
 */
#include "corvane/widget/screen/account/generic/account_setting_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/choice_focus_stop.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A setting row: a click anywhere on it but on its switch runs the row's action.
class SettingRow final : public QFrame {
public:
    SettingRow(std::function<void()> onTap, QWidget* parent = nullptr)
        : QFrame(parent)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on the release, not the press, so a press that is dragged off the row before the button
    // goes up does nothing. Qt sends the release to the widget that took the press even when the
    // pointer has left it, hence the test against rect(). Other buttons, and a row with an empty
    // action, fall through to QFrame.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onTap_) {
            event->accept();
            onTap_();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }
    // The press is taken here so that it does not travel on to the card and the scroll area behind
    // the row.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    std::function<void()> onTap_;
};

// The row's look: a 2-wide primary border with a soft glow while it has keyboard focus, a
// transparent border otherwise.
void drawRowFocus(QWidget* row, bool focused) {
    // A null row is passed over without drawing.
    if (!row)
        return;
    const QColor primary = ThemeColors::accent();
    // The selector is the row's object name, so the row must be named before this runs; buildRow()
    // does that first. The name also keeps the border off the labels inside the row. The border is
    // 2 wide in both states, so the contents do not shift when focus comes or goes. The arguments
    // are filled in before themed() runs, which lets the inserted "@accent" go through it.
    row->setStyleSheet(
        themed(QStringLiteral("#%1 { background: transparent; border: 2px solid %2; "
                              "border-radius: 12px; }")
                   .arg(row->objectName(),
                        focused ? QStringLiteral("@accent") : QStringLiteral("transparent"))));
    if (focused) {
        auto* glow = new QGraphicsDropShadowEffect(row);
        QColor soft = primary;
        soft.setAlphaF(0.25);
        glow->setColor(soft);
        glow->setBlurRadius(12);
        glow->setOffset(0, 0);
        // The widget owns its effect: Qt deletes the old one when another is set, and setting null
        // below deletes the glow, so repeated focus changes leave no effects behind.
        row->setGraphicsEffect(glow);
    } else {
        row->setGraphicsEffect(nullptr);
    }
}

// The style is used as given, so a caller whose style holds "@" names has to run themed() on it
// first, as buildCard() does.
QLabel* textLabel(const QString& text, const QString& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setWordWrap(true);
    return label;
}

} // namespace

AccountSettingPage::AccountSettingPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("accountSettingPage"));
    // Qt paints a style sheet background on a QWidget subclass like this one only with this
    // attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#accountSettingPage { background: %1; }")
                      .arg(AppColors::redesignBackground.name()));
    // Taken before buildContent() runs, which reads the controller for the first state of both
    // switches.
    controller_ = platform::state::Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Account Setting"), {}, this));

    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("accountSettingBody"));
    auto* spinnerBox = new QWidget(body_);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    spinner_ = new ScrollToLoadSpinner(false, 0, 24, ThemeColors::accent(), 2.5, spinnerBox);
    spinner_->setObjectName(QStringLiteral("accountSettingSpinner"));
    spinnerLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    // The order of the two addWidget calls matters: the spinner gets index 0 and the content index
    // 1, and both showBody and showsSpinner() rely on these numbers.
    body_->addWidget(spinnerBox);
    body_->addWidget(buildContent());
    layout->addWidget(body_, 1);

    const auto showBody = [this](bool fetching) { body_->setCurrentIndex(fetching ? 0 : 1); };
    showBody(controller_->isFetching.get());
    // The listeners hold `this` and the switches as plain pointers. The subscriptions are members,
    // so they go before the child widgets when the page is destroyed.
    subscriptions_.push_back(controller_->isFetching.listen(showBody));
    // Only 1 counts as on; 0 or any other number shows the switch off. This has to follow
    // buildContent(), which creates the switches.
    subscriptions_.push_back(
        controller_->isGst.listen([this](int gst) { gstSwitch_->setValue(gst == 1); }));
    subscriptions_.push_back(
        controller_->showChequeNumber.listen([this](bool on) { chequeSwitch_->setValue(on); }));

    // Always the values of the server, also when another screen loaded them before.
    auto fetching = controller_->fetchAccountSettingList(true);
    // The page does not wait for the fetch. The listeners above are already in place, so changes
    // to isFetching and to the settings reach the page while it runs.
    platform::async::fireAndForget(std::move(fetching), this);
}

// Defined here because the header only declares SmoothScrollWrapper, and the unique_ptr member
// needs the full type to delete it.
AccountSettingPage::~AccountSettingPage() = default;

bool AccountSettingPage::showsSpinner() const {
    return body_->currentIndex() == 0;
}

// Called once, from the constructor. Besides returning the scroll area it fills the switch and row
// members that the listeners and accessors use.
QWidget* AccountSettingPage::buildContent() {
    scroll_ = new QScrollArea(body_);
    scroll_->setObjectName(QStringLiteral("accountSettingScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows are the keyboard stops; the wheel scrolls.
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* column = new QWidget(scroll_);
    column->setObjectName(QStringLiteral("accountSettingColumn"));
    column->setAttribute(Qt::WA_StyledBackground, true);
    column->setStyleSheet(QStringLiteral("#accountSettingColumn { background: %1; }")
                              .arg(AppColors::redesignBackground.name()));
    auto* cards = new QVBoxLayout(column);
    cards->setContentsMargins(20, 24, 20, 24);
    cards->setSpacing(20);

    const bool gstOn = controller_->isGst.get() == 1;
    // The switch hands over the state it was asked for, while a row click goes through
    // toggleGst(), which works out the opposite of the controller's value.
    gstSwitch_ = new CustomSwitch(gstOn, [this](bool on) {
        // The switch waits for a running update, as the row does.
        if (controller_->isUpdating.get())
            return;
        setGst(on ? 1 : 0);
    });
    gstSwitch_->setObjectName(QStringLiteral("gstSettingSwitch"));
    gstSwitch_->setAccessibleName(QStringLiteral("Enable GST"));
    gstRow_ = buildRow(QStringLiteral("Enable GST"),
                       QStringLiteral("Enable GST for your accounting entries"), gstSwitch_,
                       [this] { toggleGst(); });
    // This names the focus stop around the row. The row body inside keeps its own name, on which
    // the border's selector depends.
    gstRow_->setObjectName(QStringLiteral("gstSettingRow"));
    cards->addWidget(buildCard(QStringLiteral("receipt"), QStringLiteral("Taxation Preferences"),
                               QStringLiteral("Select your preferred taxation method and options."),
                               gstRow_));

    chequeSwitch_ = new CustomSwitch(controller_->showChequeNumber.get(), [this](bool on) {
        if (controller_->isUpdating.get())
            return;
        setChequeNumber(on);
    });
    chequeSwitch_->setObjectName(QStringLiteral("chequeSettingSwitch"));
    chequeSwitch_->setAccessibleName(QStringLiteral("Show Cheque Number"));
    chequeRow_ = buildRow(QStringLiteral("Show Cheque Number"),
                          QStringLiteral("Display Cheque fields in Cash/Bank entry"), chequeSwitch_,
                          [this] { toggleChequeNumber(); });
    chequeRow_->setObjectName(QStringLiteral("chequeSettingRow"));
    cards->addWidget(buildCard(
        QStringLiteral("settings"), QStringLiteral("Transaction Settings"),
        QStringLiteral("Configure visibility of fields in your accounting entries."), chequeRow_));
    // Takes up the spare height, so the cards stay at the top of a tall window.
    cards->addStretch(1);

    // The column gets its layout before it is handed over, as Qt requires; a layout added
    // afterwards would leave the column invisible.
    scroll_->setWidget(column);
    smoothScroll_ = std::make_unique<SmoothScrollWrapper>(scroll_);
    return scroll_;
}

// The card is made without a parent and gets one when the caller adds it to a layout; `row` passes
// to the card in the same way.
QWidget* AccountSettingPage::buildCard(const QString& icon, const QString& title,
                                       const QString& description, QWidget* row) {
    auto* card = new QFrame();
    card->setObjectName(QStringLiteral("accountSettingCard"));
    card->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("#accountSettingCard"), CardLook().withRadius(16)));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(ThemeColors::shadow());
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    card->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* head = new QWidget(card);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(16, 16, 16, 16);
    headRow->setSpacing(12);
    auto* iconBox = new QLabel(head);
    iconBox->setObjectName(QStringLiteral("accountSettingIconBox"));
    iconBox->setFixedSize(44, 44);
    iconBox->setStyleSheet(themed(QStringLiteral("#accountSettingIconBox { background: "
                                                 "@neutralFill; border-radius: 10px; }")));
    auto* iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(platform::ui::makeMaterialIcon(icon, 22, ThemeColors::secondaryText()), 0,
                          Qt::AlignCenter);
    // Aligned to the top, so the icon stays beside the title when the description wraps over
    // several lines.
    headRow->addWidget(iconBox, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    texts->addWidget(textLabel(
        title, themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")),
        head));
    texts->addWidget(textLabel(
        description, themed(QStringLiteral("font-size: 13px; color: @secondaryText;")), head));
    headRow->addLayout(texts, 1);
    column->addWidget(head);

    auto* divider = new QFrame(card);
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet());
    column->addWidget(divider);

    auto* rowBox = new QWidget(card);
    auto* rowLayout = new QVBoxLayout(rowBox);
    rowLayout->setContentsMargins(8, 8, 8, 8);
    rowLayout->addWidget(row);
    column->addWidget(rowBox);
    return card;
}

KeyboardFocusHelper* AccountSettingPage::buildRow(const QString& title, const QString& description,
                                                  CustomSwitch* toggle,
                                                  std::function<void()> onTap) {
    // The action is copied here for the mouse and moved into the focus stop below for the
    // keyboard. The copy has to come first, as the move leaves `onTap` without a dependable value.
    auto* row = new SettingRow(onTap);
    row->setObjectName(QStringLiteral("accountSettingRowBody"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 10, 10, 10);
    line->setSpacing(12);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    // These styles carry finished colour names instead of "@" names, so they need no themed().
    texts->addWidget(textLabel(title,
                               QStringLiteral("font-size: 15px; font-weight: 700; color: %1;")
                                   .arg(ThemeColors::headingText().name()),
                               row));
    texts->addWidget(textLabel(
        description,
        QStringLiteral("font-size: 12px; color: %1;").arg(ThemeColors::secondaryText().name()),
        row));
    line->addLayout(texts, 1);
    line->addWidget(toggle, 0, Qt::AlignVCenter);

    // One keyboard stop for the whole row, named by its title.
    auto* focus =
        makeChoiceFocusStop(row, std::move(onTap), title, QAccessible::Button, drawRowFocus);
    focus->setAccessibleDescription(description);
    return focus;
}

// Anything but 1 counts as off: 1 turns into 0, while 0 or an unexpected 2 turns into 1.
void AccountSettingPage::toggleGst() {
    if (controller_->isUpdating.get())
        return;
    setGst(controller_->isGst.get() == 1 ? 0 : 1);
}

void AccountSettingPage::toggleChequeNumber() {
    if (controller_->isUpdating.get())
        return;
    setChequeNumber(!controller_->showChequeNumber.get());
}

// The old values are kept apart because they may differ. With GST 0 and sub-GST 1, switching on
// sets both to 1, and a refusal brings back 0 and 1, not one value for both.
void AccountSettingPage::setGst(int value) {
    const int oldGst = controller_->isGst.get();
    const int oldSubGst = controller_->isSubGst.get();
    // GST and sub-GST go together; set before the request so the voucher screens follow.
    controller_->isGst.set(value);
    controller_->isSubGst.set(value);
    boost::json::object changes;
    changes["is_gst"] = value;
    changes["is_sub_gst"] = value;
    // The restore function holds the controller weakly, so it does not prolong its life by itself;
    // send() holds it strongly while the request runs.
    const std::weak_ptr<AccountSettingController> weak = controller_;
    auto sending = send(std::move(changes), [weak, oldGst, oldSubGst] {
        if (const auto c = weak.lock()) {
            c->isGst.set(oldGst);
            c->isSubGst.set(oldSubGst);
        }
    });
    platform::async::fireAndForget(std::move(sending), this);
}

// The controller keeps a bool, but the request carries a number: true is sent as 1 and false as 0.
// The old value must be read before set() overwrites it.
void AccountSettingPage::setChequeNumber(bool on) {
    const bool old = controller_->showChequeNumber.get();
    controller_->showChequeNumber.set(on);
    boost::json::object changes;
    changes["check_dd_number"] = on ? 1 : 0;
    const std::weak_ptr<AccountSettingController> weak = controller_;
    auto sending = send(std::move(changes), [weak, old] {
        if (const auto c = weak.lock())
            c->showChequeNumber.set(old);
    });
    platform::async::fireAndForget(std::move(sending), this);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait, after
// the caller has returned.
QCoro::Task<> AccountSettingPage::send(boost::json::object changes, std::function<void()> restore) {
    // The controller outlives the page; the refusal is put back even when the page has closed.
    const std::shared_ptr<AccountSettingController> controller = controller_;
    // The page is touched only here, before the wait. Afterwards the code uses just its local
    // controller and `restore`, and the QPointer turns null by itself if the page is destroyed
    // meanwhile.
    auto updating = controller->updateAccountSettings(QPointer<QWidget>(this), std::move(changes));
    const bool accepted = co_await std::move(updating);
    // An accepted change needs nothing more, as the controller already holds the new values.
    if (!accepted)
        restore();
}

} // namespace corvane
