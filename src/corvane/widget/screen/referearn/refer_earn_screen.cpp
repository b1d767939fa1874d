/*
 * Shows the referral page: an explanation, four numbered steps, the user's code with copy and
 * share buttons, and the list of earned points. The app bar and page frame are built once, while
 * the body is built anew by buildBody() when the loading flag, the points list or the code
 * changes. Data therefore flows one way, from the two controllers into fresh widgets, and the
 * button handlers read the controllers again instead of the labels. A timer fades the steps card
 * in; `fade_` and `steps_` carry that fade across rebuilds, so buildSteps() and stepFade() must
 * agree on both.
 */
#include "corvane/widget/screen/referearn/refer_earn_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_share_helper.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/elided_label.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/find_or_put.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// Plain text format matters because names, dates and codes from the controllers pass through here:
// a value such as "<b>x</b>" is shown as typed and not read as rich text.
QLabel* text(const QString& value, const QString& sheet) {
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// The style is bound to the object name, so the border and fill stay on the card; a sheet without
// a selector would also reach the labels inside it. `name` must therefore be usable as a style
// sheet id. For "referSteps" the rule starts "#referSteps { background: @surface;" before themed()
// handles the colour names. The card has no parent yet, so the caller has to put it in a layout.
QFrame* card(const QString& name, const QString& fill = QStringLiteral("@surface")) {
    auto* box = new QFrame();
    box->setObjectName(name);
    box->setStyleSheet(themed(
        QStringLiteral("#%1 { background: %2; border: 1px solid @line; border-radius: 12px; }")
            .arg(name, fill)));
    return box;
}

struct Step {
    const char* title;
    const char* text;
};

// The order here is the order on screen, and the shown numbers come from the index, so a step can
// be added or moved without touching buildSteps().
constexpr Step kSteps[] = {
    {"Share Referral Code", "Send your unique code to friends."},
    {"Friend Sign Up", "Friend installs app & signs up using your code."},
    {"Friend Purchase Plan", "When they buy a plan, you get points."},
    {"Claim Your Reward", "Use points to discount your next purchase."},
};

} // namespace

// Both controllers are obtained before any widget exists, because the body's builder reads them.
ReferEarnScreen::ReferEarnScreen(QWidget* parent)
    : ControllerPage(platform::state::findOrPutUnbound<ReferralPointsController>(), parent)
    , referral_(platform::state::findOrPutUnbound<ReferralController>()) {
    setObjectName(QStringLiteral("referEarnScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setToolTip(QStringLiteral("Refresh (F5)"));
    refreshButton->setAccessibleName(QStringLiteral("Refresh"));
    refreshButton->setAutoRaise(true);
    refreshButton->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, ThemeColors::text(), 2.0)));
    connect(refreshButton, &QToolButton::clicked, this, &ReferEarnScreen::refresh);

    // Only the three values watched below cause a rebuild. `fade_` is left out on purpose of cost:
    // stepFade() changes the existing card's opacity in place, so the body is not rebuilt on each
    // tick. Anything new that buildBody() reads and that can change needs its own watch() here.
    auto* body = new platform::ui::RxRebuilder([this] { return buildBody(); });
    body->watch(controller()->isLoading);
    body->watch(controller()->referralPoints);
    body->watch(referral_->referralCode);
    auto* layout = new WebFormLayout(body, this);
    AppBarOptions bar;
    bar.actions = {refreshButton};
    layout->setAppBar(customAppBar(QStringLiteral("How to Earn rewards"), bar));
    layout->setBackgroundColor(QColor::fromRgba(Shades::pageBackground));
    layout->setTitle(QStringLiteral("How to Earn rewards"));
    layout->setBreadcrumbs({QStringLiteral("Others"), QStringLiteral("Refer & Earn Rewards")});
    column->addWidget(layout);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // With this context F5 works only while the focus is in this screen or one of its children, so
    // it does not compete with an F5 shortcut elsewhere in the same window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &ReferEarnScreen::refresh);

    // The start time is taken before the timer is started, since every tick measures from it. A
    // tick each 16 ms gives about 60 opacity steps a second.
    platform::async::Clock& clock = platform::async::Clock::instance();
    fadeStartMs_ = clock.nowMs();
    fadeTimer_ = clock.callEvery(16, this, [this] { stepFade(); });
}

ReferEarnScreen::~ReferEarnScreen() {
    // The screen may close before the fade is over, and the tick's lambda uses `this`.
    fadeTimer_.cancel();
}

// Opacity follows the elapsed time and not the number of ticks, so late ticks make the fade
// coarser but not longer. Halfway through kFadeMs `fade_` is 0.5; past the end it is held at 1.0.
void ReferEarnScreen::stepFade() {
    const qint64 elapsed = platform::async::Clock::instance().nowMs() - fadeStartMs_;
    fade_ = qBound(0.0, qreal(elapsed) / qreal(kFadeMs), 1.0);
    // While the spinner is shown there is no steps card, yet `fade_` keeps advancing. If loading
    // outlasts the fade, the card simply appears at full opacity.
    if (steps_) {
        // Removing the effect also deletes it, and the card is then painted directly instead of
        // through an offscreen image.
        if (fade_ >= 1.0)
            steps_->setGraphicsEffect(nullptr);
        else if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(steps_->graphicsEffect()))
            effect->setOpacity(fade_);
    }
    if (fade_ >= 1.0)
        fadeTimer_.cancel();
}

// Does not wait for the fetch. What it changes in the watched values reaches the screen through
// the rebuilder, so there is nothing to update here.
void ReferEarnScreen::refresh() {
    platform::async::fireAndForget(controller()->fetchReferralPoints(), controller());
}

void ReferEarnScreen::copyCode() {
    try {
        QApplication::clipboard()->setText(referral_->referralCode.get());
        // The copy itself does not depend on visibility; only the toast is left out when the
        // screen is not showing.
        if (isVisible()) {
            ToastOptions briefly;
            briefly.durationMs = 2000;
            ModernToast::showSuccess(QStringLiteral("Referral code copied to clipboard"), this,
                                     briefly);
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Copy failed: ") + QString::fromUtf8(error.what()));
    }
}

void ReferEarnScreen::share() {
    // Sharing may outlast the screen. The QPointer turns null when the screen is destroyed, which
    // the error path tests after the wait.
    const QPointer<ReferEarnScreen> self(this);
    const QString code = referral_->referralCode.get();
    // The lambda captures nothing and takes its data as by-value parameters, because these are
    // kept in the coroutine's frame. The lambda object itself is gone once share() returns, so
    // captures would dangle after the first suspension.
    auto sharing = [](QPointer<ReferEarnScreen> screen, QString referralCode) -> QCoro::Task<> {
        // Nobody awaits this task, so a failure has to be handled inside it. The error is logged
        // in every case, while the toast needs a screen that still exists and is visible.
        try {
            co_await AppShareHelper::shareApp(QString(), referralCode);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Error sharing app: ") + QString::fromUtf8(error.what()));
            if (screen && screen->isVisible()) {
                ToastOptions titled;
                titled.title = QStringLiteral("Share Error");
                ModernToast::showError(QStringLiteral("Failed to share app. Please try again."),
                                       screen, titled);
            }
        }
    };
    platform::async::fireAndForget(sharing(self, code), this);
}

QWidget* ReferEarnScreen::buildBody() {
    if (controller()->isLoading.get()) {
        // The steps card belongs to the body being replaced, so the pointer is dropped here to
        // keep stepFade() from touching it.
        steps_ = nullptr;
        auto* box = new QWidget();
        box->setObjectName(QStringLiteral("referEarnLoading"));
        auto* centre = new QVBoxLayout(box);
        centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
        return box;
    }
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("referEarnBlocks"));
    auto* blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(16, 16, 16, 16);
    blocks->setSpacing(16);
    blocks->addWidget(buildExplanation());
    blocks->addWidget(buildSteps());
    blocks->addWidget(buildCodeCard());
    blocks->addWidget(buildRewards());
    // The stretch takes up spare height, so the blocks stay together at the top of a tall page.
    blocks->addStretch(1);
    return FormUIHelper::buildRedesignFormWrapper(content);
}

QWidget* ReferEarnScreen::buildExplanation() {
    QFrame* box = card(QStringLiteral("referExplanation"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    row->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("card_giftcard"), 32, ThemeColors::accent()),
        0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->addWidget(
        text(QStringLiteral("Refer & Earn Rewards"),
             QStringLiteral("font-size: 18px; font-weight: 700; color: @strongText;")));
    QLabel* about = text(
        QStringLiteral("Invite your friends to use our app and earn exciting referral rewards! "
                       "Whenever your friend signs up using your referral code and purchases a "
                       "plan, you earn Referral Points."),
        QStringLiteral("font-size: 14px; color: @secondaryText;"));
    // Without wrapping, the whole sentence would be one line and force the card to that width.
    about->setWordWrap(true);
    texts->addWidget(about);
    row->addLayout(texts, 1);
    return box;
}

QWidget* ReferEarnScreen::buildSteps() {
    QFrame* box = card(QStringLiteral("referSteps"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    auto* head = new QHBoxLayout();
    head->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("lightbulb"), 22,
                                                   QColor::fromRgba(Shades::amber500)));
    head->addWidget(text(QStringLiteral("How Rewards Work?"),
                         QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;")));
    head->addStretch(1);
    column->addLayout(head);
    column->addSpacing(12);
    const int count = int(std::size(kSteps));
    for (int i = 0; i < count; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(12);
        auto* rail = new QVBoxLayout();
        rail->setSpacing(0);
        QLabel* number =
            text(QString::number(i + 1), QStringLiteral("background: @accent; color: @onAccent; "
                                                        "border-radius: 14px; font-weight: 700;"));
        // A fixed 28 by 28 box with the 14px radius above makes a circle; changing the size means
        // changing the radius to half of it.
        number->setFixedSize(28, 28);
        number->setAlignment(Qt::AlignCenter);
        rail->addWidget(number, 0, Qt::AlignHCenter);
        // The connecting line is left out after the last step: with four steps, indexes 0 to 2 get
        // one and index 3 does not.
        if (i + 1 < count) {
            auto* line = new QFrame();
            line->setFixedSize(2, 18);
            line->setStyleSheet(themed(QStringLiteral("background: @line; border: none;")));
            rail->addWidget(line, 0, Qt::AlignHCenter);
        }
        // When the texts are taller than the rail, the spare height goes below the number and
        // line, keeping them at the top of the row.
        rail->addStretch(1);
        row->addLayout(rail);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        texts->addWidget(text(QString::fromUtf8(kSteps[i].title),
                              QStringLiteral("font-size: 14px; font-weight: 600; "
                                             "color: @strongText;")));
        texts->addWidget(text(QString::fromUtf8(kSteps[i].text),
                              QStringLiteral("font-size: 13px; color: @secondaryText;")));
        texts->addStretch(1);
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
    // Hands the new card to stepFade(), replacing the one from an earlier build.
    steps_ = box;
    // A rebuild in the middle of the fade continues from the opacity reached, for example 0.4,
    // instead of starting over. Once `fade_` is 1.0 a new card gets no effect at all. The card
    // owns the effect after setGraphicsEffect().
    if (fade_ < 1.0) {
        auto* effect = new QGraphicsOpacityEffect(box);
        effect->setOpacity(fade_);
        box->setGraphicsEffect(effect);
    }
    return box;
}

QWidget* ReferEarnScreen::buildCodeCard() {
    QFrame* box = card(QStringLiteral("referCodeCard"), QStringLiteral("@headingText"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    column->addWidget(text(QStringLiteral("Start Earning Today"),
                           QStringLiteral("font-size: 18px; font-weight: 700; color: @onAccent;")));
    column->addWidget(text(QStringLiteral("Invite your friends & start getting amazing rewards!"),
                           QStringLiteral("font-size: 13px; color: @line;")));
    auto* codeBox = new QFrame();
    codeBox->setObjectName(QStringLiteral("referCodeBox"));
    codeBox->setStyleSheet(
        themed(QStringLiteral("#referCodeBox { background: @surface; border-radius: 8px; }")));
    auto* codeRow = new QHBoxLayout(codeBox);
    codeRow->setContentsMargins(14, 6, 6, 6);
    const QString code = referral_->referralCode.get();
    // The placeholder exists only in this label. copyCode() and share() read the controller's
    // value, so "Loading..." can't end up on the clipboard or in a shared message. When the code
    // arrives, the watch on it rebuilds the card.
    QLabel* shown = text(code.isEmpty() ? QStringLiteral("Loading...") : code,
                         QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText; "
                                        "letter-spacing: 1px;"));
    shown->setObjectName(QStringLiteral("referralCode"));
    codeRow->addWidget(shown, 1);
    auto* copy = new QToolButton();
    copy->setObjectName(QStringLiteral("copyCodeButton"));
    copy->setAccessibleName(QStringLiteral("Copy referral code"));
    copy->setToolTip(QStringLiteral("Copy referral code"));
    copy->setAutoRaise(true);
    copy->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("content_copy"), 20,
                                                         ThemeColors::neutralText(), 2.0)));
    connect(copy, &QToolButton::clicked, this, &ReferEarnScreen::copyCode);
    codeRow->addWidget(copy);
    column->addWidget(codeBox);
    auto* shareButton = new NormalButton(QStringLiteral("Share Now"), [this] { share(); });
    shareButton->setObjectName(QStringLiteral("shareNowButton"));
    column->addWidget(shareButton);
    return box;
}

QWidget* ReferEarnScreen::buildRewards() {
    auto* block = new QWidget();
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(
        text(QStringLiteral("Earned Referral Rewards"),
             QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;")));
    const auto& rows = controller()->referralPoints;
    // Reached only when loading is off, so an empty list shows the "No referrals yet" card and the
    // table with its header is not built.
    if (rows.isEmpty()) {
        QFrame* none = card(QStringLiteral("referNoRewards"));
        auto* centre = new QVBoxLayout(none);
        centre->setContentsMargins(16, 24, 16, 24);
        centre->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("person_outline"), 40,
                                                         ThemeColors::subtleText()),
                          0, Qt::AlignCenter);
        centre->addWidget(text(QStringLiteral("No referrals yet"),
                               QStringLiteral("font-size: 15px; font-weight: 600; "
                                              "color: @secondaryText;")),
                          0, Qt::AlignCenter);
        centre->addWidget(text(QStringLiteral("Your referral history will appear here."),
                               QStringLiteral("font-size: 13px; color: @subtleText;")),
                          0, Qt::AlignCenter);
        column->addWidget(none);
        return block;
    }
    QFrame* table = card(QStringLiteral("referRewardsTable"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // Width is shared in the ratio 2:3:2:2, nine parts in all, so at about 900 px of column width
    // the name column gets some 300 and the others 200 each.
    const int shares[] = {2, 3, 2, 2};
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, shares[c]);
    const QString headSheet =
        QStringLiteral("font-size: 12px; font-weight: 600; color: @secondaryText;");
    grid->addWidget(text(QStringLiteral("Date"), headSheet), 0, 0);
    grid->addWidget(text(QStringLiteral("Customer Name"), headSheet), 0, 1);
    grid->addWidget(text(QStringLiteral("Status"), headSheet), 0, 2, Qt::AlignCenter);
    grid->addWidget(text(QStringLiteral("Points"), headSheet), 0, 3, Qt::AlignRight);
    // Row 0 holds the headings, and each entry then takes two grid rows, a rule and its data.
    // Entry 0 uses rows 1 and 2, entry 1 rows 3 and 4; in general the rule is on 2i+1 and the data
    // on 2i+2.
    int gridRow = 1;
    for (int i = 0; i < rows.size(); ++i) {
        const ReffralPointListReferralPointList& row = rows.at(i);
        auto* rule = new QFrame();
        rule->setFixedHeight(1);
        rule->setStyleSheet(AppTheme::dividerSheet());
        // The increment after use moves on to the data row, which the four cells below share; the
        // one at the end of the loop moves to the next entry's rule.
        grid->addWidget(rule, gridRow++, 0, 1, 4);
        grid->addWidget(text(row.createdDate.value_or(QString()),
                             QStringLiteral("font-size: 13px; color: @text;")),
                        gridRow, 0);
        // "Unknown" stands in only for a missing name; a name that is present but empty stays
        // empty.
        auto* name = new ElidedLabel(row.referralUserName.value_or(QStringLiteral("Unknown")));
        name->setObjectName(QStringLiteral("referralName"));
        name->setStyleSheet(
            themed(QStringLiteral("font-size: 13px; font-weight: 700; color: @strongText;")));
        grid->addWidget(name, gridRow, 1);
        const QString type = row.pointType.value_or(QString());
        // The comparison ignores case, but the badge keeps the spelling received: "EARNED" gets
        // the green look and still reads "EARNED". A missing or empty type reads "-" in gray, like
        // any type other than earned.
        const bool earned = type.toLower() == QLatin1String("earned");
        QLabel* badge = text(
            type.isEmpty() ? QStringLiteral("-") : type,
            earned ? QStringLiteral("background: @green100; color: @green700; "
                                    "border-radius: 10px; padding: 2px 10px; font-size: 12px;")
                   : QStringLiteral("background: @gray100; color: @gray600; "
                                    "border-radius: 10px; padding: 2px 10px; font-size: 12px;"));
        badge->setObjectName(earned ? QStringLiteral("earnedBadge") : QStringLiteral("otherBadge"));
        grid->addWidget(badge, gridRow, 2, Qt::AlignCenter);
        // Missing points are shown as 0, so the column has a number in every row.
        QLabel* points = text(QString::number(row.points.value_or(0)),
                              QStringLiteral("font-size: 13px; font-weight: 600; color: @text;"));
        points->setObjectName(QStringLiteral("referralPoints"));
        grid->addWidget(points, gridRow, 3, Qt::AlignRight);
        ++gridRow;
    }
    column->addWidget(table);
    return block;
}

} // namespace corvane
