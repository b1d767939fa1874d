/*
 * Shows one row per notification kind, each with an on/off switch and a mute panel, under a header
 * with bulk actions. Switches and buttons only call the controller; its flags are watched, and a
 * change to any of them runs refresh(), which repaints the whole page from controller state. Each
 * row is passive: present() gives it the complete state, and it reports taps through the two
 * callbacks it was built with. Because refresh() runs often, present() must be harmless when
 * nothing has changed, which is why the panel animation starts only on a real change.
 */
#include "corvane/widget/screen/settings/ui/notification_setting_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Kind = NotificationSettingController::Kind;

// Plain text is set explicitly, since QLabel would otherwise guess whether a string is markup.
QLabel* textLabel(const QString& text, const QString& sheet) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// QColor::name() gives the colour as #rrggbb, so any transparency in `tile` is dropped and the
// tile is painted opaque.
QWidget* iconTile(const QString& name, const QColor& tile, const QColor& ink) {
    auto* box = new QLabel();
    box->setFixedSize(40, 40);
    box->setAlignment(Qt::AlignCenter);
    box->setPixmap(platform::ui::materialIconPixmap(name, 22, ink));
    box->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(tile.name()));
    return box;
}

// The text doubles as the accessible name, so a caller that changes the text later must update
// both, as refresh() does for the mute button.
QPushButton* headerAction(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Replaces the button's whole style sheet, so it can be called again with another colour without
// rules piling up. The disabled colour is the same for all of these buttons.
void inkButton(QPushButton* button, const QColor& ink) {
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-size: 13px; font-weight: 600; border: none; "
                       "padding: 4px 6px; background: transparent; }"
                       "QPushButton:disabled { color: %2; }")
            .arg(ink.name(), ThemeColors::subtleText().name()));
}

// Indexed by the numeric value of Kind, so the entries must stay in the order of that enum; a
// swapped pair would put one kind's title above another kind's switches. The first entry is also
// the one row that non-business accounts see. Being a function-local static, the table is built on
// the first call and not during program start-up.
const std::array<NotificationRow::Look, NotificationSettingController::KindCount>& looks() {
    static const std::array<NotificationRow::Look, NotificationSettingController::KindCount> table{
        NotificationRow::Look{QStringLiteral("receipt"), detail::argb(Shades::green50),
                              detail::argb(Shades::green600), QStringLiteral("Job Card"),
                              QStringLiteral("Job card updates & status changes.")},
        NotificationRow::Look{QStringLiteral("star"), detail::argb(Shades::orange50),
                              detail::argb(Shades::orange600), QStringLiteral("Customer Review"),
                              QStringLiteral("When a customer leaves a review.")},
        NotificationRow::Look{QStringLiteral("people"), detail::argb(Shades::blue50),
                              detail::argb(Shades::blue600),
                              QStringLiteral("Employee Notification"),
                              QStringLiteral("Employee-related activities.")},
        NotificationRow::Look{QStringLiteral("thumb_up"), detail::argb(Shades::purple100),
                              detail::argb(Shades::violet600),
                              QStringLiteral("Business Profile Like"),
                              QStringLiteral("When someone likes your business profile.")},
    };
    return table;
}

} // namespace

// --- NotificationRow ------------------------------------------------------------------------

NotificationRow::NotificationRow(const Look& look, std::function<void(bool)> onEnabled,
                                 std::function<void(bool)> onMuted, QWidget* parent)
    : QWidget(parent) {
    // The row is not in its final look when this constructor ends: the title has no colour, the
    // speaker no icon and the mute label no text. present() supplies these, and the page calls it
    // through refresh() before its own constructor returns.
    setObjectName(QStringLiteral("notificationRow"));
    setAccessibleName(look.title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    top->addWidget(iconTile(look.icon, look.tile, look.ink), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(8);
    title_ = textLabel(look.title, QString());
    title_->setObjectName(QStringLiteral("notificationRowTitle"));
    titleLine->addWidget(title_);
    badge_ = new QLabel();
    badge_->setObjectName(QStringLiteral("notificationMutedBadge"));
    badge_->setText(QStringLiteral("Muted"));
    badge_->setStyleSheet(themed(QStringLiteral(
        "color: @fieldError; background: @fieldErrorFill; border-radius: 6px; padding: 1px 6px; "
        "font-size: 11px; font-weight: 600;")));
    titleLine->addWidget(badge_);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    texts->addWidget(
        textLabel(look.subtitle, QStringLiteral("color: @secondaryText; font-size: 12px;")));
    top->addLayout(texts, 1);
    // The starting value is provisional and is overwritten by the first present(). The callback is
    // moved into the switch, so the row keeps no copy of it.
    enabledSwitch_ = new CustomSwitch(true, std::move(onEnabled));
    enabledSwitch_->setObjectName(QStringLiteral("notificationEnabledSwitch"));
    enabledSwitch_->setAccessibleName(look.title);
    top->addWidget(enabledSwitch_, 0, Qt::AlignVCenter);
    column->addLayout(top);

    panel_ = new QWidget();
    panel_->setObjectName(QStringLiteral("notificationMutePanel"));
    // Needed for a plain QWidget to paint the background given in its style sheet.
    panel_->setAttribute(Qt::WA_StyledBackground, true);
    panel_->setStyleSheet(themed(
        QStringLiteral("#notificationMutePanel { background: @panel; border-radius: 10px; }")));
    auto* panelRow = new QHBoxLayout(panel_);
    panelRow->setContentsMargins(12, 8, 12, 8);
    panelRow->setSpacing(8);
    speaker_ = new QLabel();
    panelRow->addWidget(speaker_);
    muteLabel_ = textLabel(QString(), QStringLiteral("font-size: 12px;"));
    panelRow->addWidget(muteLabel_, 1);
    muteSwitch_ = new CustomSwitch(false, std::move(onMuted));
    muteSwitch_->setObjectName(QStringLiteral("notificationMuteSwitch"));
    // Names the kind as well, for example "Mute Job Card", because a screen reader would otherwise
    // meet several identical mute switches.
    muteSwitch_->setAccessibleName(QStringLiteral("Mute ") + look.title);
    panelRow->addWidget(muteSwitch_);
    column->addWidget(panel_);
}

// Asks for the hidden flag and not isVisible(), which would also be false while the page itself is
// not on screen.
bool NotificationRow::showsMutedBadge() const {
    return !badge_->isHidden();
}

QString NotificationRow::muteText() const {
    return muteLabel_->text();
}

// Takes the complete state on each call and keeps no history. Example: enabled, not muted itself,
// but everything muted: the badge shows, the text reads "Sounds & banners silenced", and the mute
// switch is on but locked. With enabled = false the badge is hidden and the panel folds away,
// whatever the mute flags say.
void NotificationRow::present(bool enabled, bool muted, bool allMuted, bool interactive) {
    const bool rowMuted = allMuted || muted;
    title_->setStyleSheet(themed(enabled ? QStringLiteral("color: @headingText; font-size: 15px; "
                                                          "font-weight: 600;")
                                         : QStringLiteral("color: @subtleText; font-size: 15px; "
                                                          "font-weight: 600;")));
    // A disabled row gets no badge even if its mute flag is set, since there is nothing left to
    // silence.
    badge_->setHidden(!(enabled && rowMuted));
    enabledSwitch_->setValue(enabled);
    enabledSwitch_->setEnabled(interactive);
    speaker_->setPixmap(platform::ui::materialIconPixmap(
        rowMuted ? QStringLiteral("volume_off") : QStringLiteral("volume_up"), 18,
        rowMuted ? ThemeColors::fieldError() : ThemeColors::mutedText()));
    muteLabel_->setText(rowMuted ? QStringLiteral("Sounds & banners silenced")
                                 : QStringLiteral("Mute sounds & banners"));
    muteLabel_->setStyleSheet(themed(rowMuted
                                         ? QStringLiteral("color: @fieldError; font-size: 12px;")
                                         : QStringLiteral("color: @mutedText; font-size: 12px;")));
    // Shows the effective state, not the row's own flag. Once the global mute is lifted, the next
    // present() brings back the row's own value.
    muteSwitch_->setValue(rowMuted);
    // While everything is muted the row's own mute cannot be changed (drawn at half opacity).
    muteLocked_ = allMuted;
    muteSwitch_->setEnabled(interactive && !allMuted);
    showPanel(enabled);
}

// Opens or folds the mute panel by animating its maximum height. The early return matters because
// present() calls this on every refresh, and without it an unrelated flag change would restart the
// animation.
void NotificationRow::showPanel(bool shown) {
    if (shown == panelShown_)
        return;
    panelShown_ = shown;
    // A row that is not on screen, as during construction or behind the spinner, jumps straight to
    // the final state. The height limit is lifted as well, so that a later layout is not squeezed.
    if (!isVisible()) {
        panel_->setVisible(shown);
        panel_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The panel is the parent of the animation, so the animation goes away with the panel if the
    // page closes halfway.
    auto* animation = new QPropertyAnimation(panel_, "maximumHeight", panel_);
    animation->setDuration(kPanelMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    const int full = panel_->sizeHint().height();
    if (shown) {
        // The height is set to zero before the panel is made visible, otherwise it could flash at
        // full size before the first animation step.
        panel_->setMaximumHeight(0);
        panel_->setVisible(true);
        animation->setStartValue(0);
        animation->setEndValue(full);
        // Lifts the limit once open, so the panel can grow later, for example when its text
        // changes, instead of staying fixed at the height measured at the start.
        connect(animation, &QPropertyAnimation::finished, panel_,
                [panel = panel_] { panel->setMaximumHeight(QWIDGETSIZE_MAX); });
    } else {
        // Starts from the current height and not from the size hint, so folding a panel that is
        // still opening does not jump.
        animation->setStartValue(panel_->height());
        animation->setEndValue(0);
        // The panel may have been asked to open again while it was folding; checking panelShown_
        // keeps the end of an outdated animation from hiding it.
        connect(animation, &QPropertyAnimation::finished, panel_, [this, panel = panel_] {
            if (!panelShown_)
                panel->setVisible(false);
            panel->setMaximumHeight(QWIDGETSIZE_MAX);
        });
    }
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- NotificationSettingPage ----------------------------------------------------------------

NotificationSettingPage::NotificationSettingPage(QString loginType, QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<NotificationSettingController>(
                         [] { return std::make_shared<NotificationSettingController>(); }),
                     parent)
    , loginType_(std::move(loginType)) {
    // Widgets are built first, then the flags are watched, and refresh() runs last, because it
    // touches nearly everything created above it. loginType_ is set in the initializer list, so
    // the account type can already be read while the rows are built.
    setObjectName(QStringLiteral("notificationSettingPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        themed(QStringLiteral("#notificationSettingPage { background: @pageBackground; }")));
    NotificationSettingController* c = controller();
    c->setToastContext(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Notification Settings")));

    // Page 0 is the spinner and page 1 the settings; refresh() picks them by number, so they must
    // be added in this order.
    body_ = new QStackedWidget(this);
    auto* spinnerBox = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 24, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("notificationSettingSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    body_->addWidget(spinnerBox);

    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("notificationSettingScroll"));
    scroll->setAccessibleName(QStringLiteral("Notification settings"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QWidget();
    auto* outerRow = new QHBoxLayout(outer);
    outerRow->setContentsMargins(16, 16, 16, 16);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("notificationSettingContent"));
    // Together with the stretches of 1, 100 and 1 below, this centres the content on wide windows.
    // While there is little room the content takes about 100 of every 102 pixels; once it reaches
    // its maximum width, the two outer stretches share the rest equally.
    content->setMaximumWidth(kMaxWidth);
    outerRow->addStretch(1);
    outerRow->addWidget(content, 100);
    outerRow->addStretch(1);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto* header = new QHBoxLayout();
    header->setSpacing(4);
    header->addWidget(textLabel(QStringLiteral("Notification Preferences"),
                                QStringLiteral("color: @headingText; font-size: 15px; "
                                               "font-weight: 700;")));
    // The spinner and its text share one container, so refresh() can show or hide both with a
    // single call.
    saving_ = new QWidget();
    saving_->setObjectName(QStringLiteral("notificationSaving"));
    auto* savingRow = new QHBoxLayout(saving_);
    savingRow->setContentsMargins(8, 0, 0, 0);
    savingRow->setSpacing(4);
    savingRow->addWidget(new ScrollToLoadSpinner(false, 0, 12, ThemeColors::accent(), 2.0));
    savingRow->addWidget(textLabel(QStringLiteral("Saving..."),
                                   QStringLiteral("color: @mutedText; font-size: 12px;")));
    header->addWidget(saving_);
    header->addStretch(1);
    // A factory and not a single label, because a widget can sit in one layout position only and
    // two separators are needed.
    const auto bar = [] {
        return textLabel(QStringLiteral("|"), QStringLiteral("color: @subtleText;"));
    };
    muteAll_ = headerAction(QStringLiteral("Mute All"), QStringLiteral("muteAllButton"));
    enableAll_ = headerAction(QStringLiteral("Enable All"), QStringLiteral("enableAllButton"));
    disableAll_ = headerAction(QStringLiteral("Disable All"), QStringLiteral("disableAllButton"));
    // The mute button is left out here because its colour depends on the state and is set by
    // refresh().
    inkButton(enableAll_, ThemeColors::accent());
    inkButton(disableAll_, ThemeColors::fieldError());
    header->addWidget(muteAll_);
    header->addWidget(bar());
    header->addWidget(enableAll_);
    header->addWidget(bar());
    header->addWidget(disableAll_);
    stack->addLayout(header);
    // The flag is read at the moment of the click, so the button asks for the opposite of the
    // current state and not of the state at construction.
    connect(muteAll_, &QPushButton::clicked, this,
            [this] { controller()->toggleAllMute(!controller()->allMute.get()); });
    // Unlike the mute action, the two bulk switches tell the controller whether this is a business
    // account, the same test that decides how many rows are built.
    connect(enableAll_, &QPushButton::clicked, this,
            [this] { controller()->enableAllNotifications(_isBusinessType()); });
    connect(disableAll_, &QPushButton::clicked, this,
            [this] { controller()->disableAllNotifications(_isBusinessType()); });

    loadFailed_ = new QFrame();
    loadFailed_->setObjectName(QStringLiteral("notificationLoadFailed"));
    loadFailed_->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("QFrame#notificationLoadFailed"),
        CardLook{}.withFill(ThemeColors::fieldErrorFill()).withOutline(ThemeColors::fieldError())));
    auto* failedRow = new QHBoxLayout(loadFailed_);
    failedRow->setContentsMargins(14, 8, 8, 8);
    failedRow->addWidget(textLabel(QStringLiteral("Settings could not be loaded."),
                                   QStringLiteral("color: @fieldError; font-size: 13px;")),
                         1);
    retry_ = headerAction(QStringLiteral("Retry"), QStringLiteral("notificationRetryButton"));
    inkButton(retry_, ThemeColors::accent());
    // The result is not awaited here; the page follows the reload through the watched flags.
    // Passing `this` ties the call to the page.
    connect(retry_, &QPushButton::clicked, this, [this] {
        platform::async::fireAndForget(controller()->fetchNotificationSettings(), this);
    });
    failedRow->addWidget(retry_);
    stack->addWidget(loadFailed_);

    auto* card = new QFrame();
    card->setObjectName(QStringLiteral("notificationCard"));
    card->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#notificationCard")));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 8, 0, 8);
    cardColumn->setSpacing(0);
    auto* intro = new QHBoxLayout();
    intro->setContentsMargins(16, 8, 16, 8);
    intro->setSpacing(12);
    intro->addWidget(iconTile(QStringLiteral("notifications"), ThemeColors::rowHighlight(),
                              ThemeColors::accent()));
    auto* introTexts = new QVBoxLayout();
    introTexts->setSpacing(2);
    introTexts->addWidget(textLabel(QStringLiteral("Manage Notifications"),
                                    QStringLiteral("color: @headingText; font-size: 16px; "
                                                   "font-weight: 700;")));
    introTexts->addWidget(textLabel(QStringLiteral("Choose which alerts to receive & mute."),
                                    QStringLiteral("color: @secondaryText; font-size: 12px;")));
    intro->addLayout(introTexts, 1);
    cardColumn->addLayout(intro);
    // Business accounts get a row for every kind, other accounts just the one at index 0. This is
    // decided once; the remaining entries of rows_ stay null, and code that walks the array has to
    // skip them.
    const int shown = _isBusinessType() ? NotificationSettingController::KindCount : 1;
    for (int k = 0; k < shown; ++k) {
        // Each row is preceded by a line, so the first one also separates the intro from the list.
        auto* divider = new QWidget();
        divider->setFixedHeight(1);
        divider->setStyleSheet(
            AppTheme::dividerSheet(ThemeColors::line(), AppTheme::Divider::Fill, 16));
        cardColumn->addWidget(divider);
        const auto kind = static_cast<Kind>(k);
        // `kind` is captured by value, so each row keeps its own kind after the loop has moved on.
        // The layout gives the row its parent, which then owns it.
        rows_.at(k) = new NotificationRow(
            looks().at(k), [this, kind](bool value) { controller()->setEnabled(kind, value); },
            [this, kind](bool value) { controller()->setMuted(kind, value); });
        cardColumn->addWidget(rows_.at(k));
    }
    stack->addWidget(card);
    stack->addStretch(1);
    scroll->setWidget(outer);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);

    // Every watched flag leads to the same full refresh. A bulk action that changes several flags
    // can therefore repaint several times in a row, which costs little because unchanged panels
    // return early.
    const auto watch = [this](platform::state::Rx<bool>& flag) {
        watches_.push_back(flag.listen([this](bool) { refresh(); }));
    };
    watch(c->isLoading);
    watch(c->isSaving);
    watch(c->isLoaded);
    watch(c->allMute);
    // All kinds are watched, including those without a row; for these, refresh() finds a null
    // entry and moves on.
    for (auto& flag : c->enabled)
        watch(flag);
    for (auto& flag : c->muted)
        watch(flag);
    // Paints the state as it is now, without waiting for a flag to change.
    refresh();
}

// Drops the listeners, which capture `this`, before the widgets they write to are torn down.
NotificationSettingPage::~NotificationSettingPage() {
    watches_.clear();
}

// Case does not matter, so "Garage" and "garage" both match, but spaces are not trimmed. An empty
// or unknown type counts as non-business.
bool NotificationSettingPage::isBusinessType(const QString& loginType) {
    const QString type = loginType.toLower();
    return type == QLatin1String("garage") || type == QLatin1String("shop") ||
           type == QLatin1String("used_vehicle_dealer");
}

bool NotificationSettingPage::_isBusinessType() const {
    return isBusinessType(loginType_);
}

// Returns the rows that exist, in Kind order: one for a non-business account, otherwise one per
// kind.
QList<NotificationRow*> NotificationSettingPage::rows() const {
    QList<NotificationRow*> out;
    for (const auto& row : rows_)
        if (row)
            out.append(row.data());
    return out;
}

// The single place where controller state reaches the widgets. Three situations come out of two
// flags: loading shows the spinner; loaded shows usable controls; neither shows the failure box
// with Retry above controls that are disabled.
void NotificationSettingPage::refresh() {
    const NotificationSettingController* c = controller();
    body_->setCurrentIndex(c->isLoading.get() ? 0 : 1);
    // Controls are usable only once the stored settings are in, so that a tap cannot send a change
    // based on values that were never loaded. Saving does not lock them; it just shows the
    // "Saving..." hint.
    const bool interactive = c->isLoaded.get();
    loadFailed_->setVisible(!interactive && !c->isLoading.get());
    saving_->setVisible(c->isSaving.get());
    const bool allMuted = c->allMute.get();
    muteAll_->setText(allMuted ? QStringLiteral("Unmute All") : QStringLiteral("Mute All"));
    // Kept equal to the visible text, so a screen reader announces "Unmute All" when that is what
    // the button does.
    muteAll_->setAccessibleName(muteAll_->text());
    inkButton(muteAll_, allMuted ? ThemeColors::fieldError() : ThemeColors::accent());
    for (QPushButton* action : {muteAll_.data(), enableAll_.data(), disableAll_.data()})
        action->setEnabled(interactive);
    for (int k = 0; k < NotificationSettingController::KindCount; ++k)
        if (rows_.at(k))
            rows_.at(k)->present(c->enabled.at(k).get(), c->muted.at(k).get(), allMuted,
                                 interactive);
}

// Presses that a switch or button accepts do not arrive here; presses on the background do, and
// are still passed on to the base class.
void NotificationSettingPage::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    ControllerPage::mousePressEvent(event);
}

} // namespace corvane
