/*
 * Builds a confirmation card: a painted rounded surface with a scroll area inset in it, which
 * holds the badge, the texts, any extra content and the buttons. Shared flags drive the busy state
 * of the buttons through subscriptions kept as members, and the press handlers check that state
 * before they run a callback. The card works out its own height from the body's height at a given
 * width, so the sizing code and the resize code have to use the same insets.
 */
#include "corvane/widget/custom_logout_dialog.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kPadding = 24;
// The scrolling area sits inside the rounded card: this far from its top and bottom edges, and
// from its right edge (room for the thin scroll bar).
constexpr int kScrollInsetY = 14;
constexpr int kScrollInsetRight = 8;
constexpr int kBadgeSize = 80;
constexpr int kBadgeInnerSize = 54;
constexpr int kBadgeIconSize = 28;
constexpr int kButtonHeight = 48;
constexpr int kSpinnerSize = 20;
constexpr int kMinimumWidth = 280;

// The round badge: a circle of the colour at 12 % holding a filled circle with the icon.
class IconBadge final : public QWidget {
public:
    IconBadge(const QString& icon, const QColor& color, QWidget* parent)
        : QWidget(parent)
        , icon_(icon)
        , color_(color) {
        setFixedSize(kBadgeSize, kBadgeSize);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QColor tint = color_;
        tint.setAlphaF(0.12F);
        p.setBrush(tint);
        p.drawEllipse(rect());
        // Dividing by 2.0 keeps the centring exact for odd differences too; here (80 - 54) / 2.0
        // is 13 on each side.
        const QRectF inner((width() - kBadgeInnerSize) / 2.0, (height() - kBadgeInnerSize) / 2.0,
                           kBadgeInnerSize, kBadgeInnerSize);
        p.setBrush(color_);
        p.drawEllipse(inner);
        // The icon is drawn as text in the icon font, so the string in icon_ is what selects the
        // glyph.
        p.setFont(platform::ui::materialIconFont(kBadgeIconSize));
        p.setPen(ThemeColors::onAccent());
        p.drawText(inner, Qt::AlignCenter, icon_);
    }

private:
    QString icon_;
    QColor color_;
};

// A filled dialog button whose busy state swaps its label for a spinner and disables it.
class DialogButton final : public AppButton {
public:
    DialogButton(const QString& text, const QColor& fill, const QColor& textColor, QWidget* parent)
        : AppButton(text, parent) {
        Look look;
        look.fill = fill;
        look.text = textColor;
        look.radius = ThemeMetrics::get(Metric::DialogButtonRadius);
        look.boxHeight = ThemeMetrics::get(Metric::DialogButtonHeight);
        look.inset = ThemeMetrics::px(12);
        // Busy, it keeps its colours.
        look.greyWhenDisabled = false;
        setLook(look);
        setMinimumHeight(look.boxHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setTextFont(textStyleW600(textColor, 15).font);
        auto* spinner = new ScrollToLoadSpinner(false, 0, kSpinnerSize, textColor, 2.5);
        spinner->setObjectName(QStringLiteral("dialogButtonSpinner"));
        setBusyIndicator(spinner);
    }

    // Both calls take the same flag. A disabled button gives no clicked signal on user input, so
    // the action cannot be started again while the spinner shows.
    void setBusyState(bool busy) {
        setBusy(busy);
        setEnabled(!busy);
    }
};

QLabel* centredText(const QString& text, const AppTextStyle& style, const QString& name,
                    QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wrapping makes the label's height depend on its width, which is why the dialog has to be
    // measured through heightForWidth.
    label->setWordWrap(true);
    // The text appears literally: a name containing "<b>" is shown as typed instead of being read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    return label;
}

// Keeps one button in step with its busy flag.
platform::state::Subscription follow(const std::shared_ptr<platform::state::Rx<bool>>& flag,
                                     DialogButton* button) {
    // Without a flag there is nothing to listen to: the button stays in its initial state and the
    // caller gets an empty subscription.
    if (!flag) {
        return {};
    }
    // Applies the present value first, so work already running when the dialog is built shows as
    // busy without waiting for the next change.
    button->setBusyState(flag->get());
    // The flag is shared and may outlive the button. The QPointer turns null when the button is
    // destroyed, so a late change is ignored.
    QPointer<DialogButton> guard(button);
    return flag->listen([guard](const bool& busy) {
        if (guard) {
            guard->setBusyState(busy);
        }
    });
}

} // namespace

// The code below reads params_, because params has already been moved from in the initialiser
// list.
CustomLogoutDialog::CustomLogoutDialog(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("customLogoutDialog"));
    // The card paints only its rounded rectangle; this attribute lets what lies behind show
    // through at the corners.
    setAttribute(Qt::WA_TranslucentBackground);

    // No layout of its own: the overlay asks the dialog itself for its height at a width (a
    // layout would answer for the scroll area, which has no preferred height).
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("dialogScrollArea"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a Tab stop of its own: the keyboard goes from button to button.
    scroll_->setFocusPolicy(Qt::NoFocus);

    body_ = new QWidget();
    body_->setObjectName(QStringLiteral("dialogBody"));
    body_->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body_);
    // Each margin is what the scroll area's inset leaves of kPadding: 24 - 14 = 10 at top and
    // bottom, 24 - 8 = 16 on the right. The left has no inset, so the margin carries the full 24.
    column->setContentsMargins(kPadding, kPadding - kScrollInsetY, kPadding - kScrollInsetRight,
                               kPadding - kScrollInsetY);
    column->setSpacing(0);

    column->addWidget(new IconBadge(params_.icon, params_.color, body_), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(centredText(params_.title, textStyleW700(ThemeColors::text(), 20),
                                  QStringLiteral("dialogTitle"), body_));
    column->addSpacing(8);
    column->addWidget(centredText(params_.message, textStyleW400(messageColor(), 15),
                                  QStringLiteral("dialogMessage"), body_));
    if (params_.content != nullptr) {
        column->addSpacing(16);
        // The body becomes the parent of the caller's widget, so the widget is destroyed along
        // with the dialog.
        params_.content->setParent(body_);
        column->addWidget(params_.content);
    }
    column->addSpacing(24);

    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    // When cancel is not shown, cancel_ stays null and its subscription stays empty, and the
    // confirm button takes the full width of the row.
    if (params_.showCancel) {
        auto* cancel = new DialogButton(params_.cancelText, cancelFill(), cancelTextColor(), body_);
        cancel->setObjectName(QStringLiteral("dialogCancelButton"));
        connect(cancel, &QPushButton::clicked, this, &CustomLogoutDialog::pressCancel);
        row->addWidget(cancel, 1);
        cancel_ = cancel;
        cancelSubscription_ = follow(params_.cancelLoading, cancel);
    }
    auto* confirm =
        new DialogButton(params_.confirmText, params_.color, ThemeColors::onAccent(), body_);
    confirm->setObjectName(QStringLiteral("dialogConfirmButton"));
    connect(confirm, &QPushButton::clicked, this, &CustomLogoutDialog::pressConfirm);
    row->addWidget(confirm, 1);
    confirm_ = confirm;
    // The subscription is held as a member so that it lasts as long as the dialog that owns the
    // button.
    confirmSubscription_ = follow(params_.confirmLoading, confirm);
    column->addLayout(row);

    // The body had no parent until here; the scroll area now takes ownership of it. Qt wants the
    // layout in place before this call.
    scroll_->setWidget(body_);
    AppTheme::clearScrollBackground(scroll_);
}

CustomLogoutDialog::~CustomLogoutDialog() = default;

// The cast holds because the constructor always stores a DialogButton in confirm_. The same goes
// for cancel_, which also needs a null check.
bool CustomLogoutDialog::isConfirmBusy() const {
    return static_cast<DialogButton*>(confirm_)->isBusy();
}

bool CustomLogoutDialog::isCancelBusy() const {
    return cancel_ != nullptr && static_cast<DialogButton*>(cancel_)->isBusy();
}

QSize CustomLogoutDialog::sizeHint() const {
    return {preferredWidth, heightForWidth(preferredWidth)};
}

// Far less than the content may need: 280 by 48 + 2 * 24 = 96. In a small window the dialog can
// shrink and let its body scroll.
QSize CustomLogoutDialog::minimumSizeHint() const {
    return {kMinimumWidth, kButtonHeight + 2 * kPadding};
}

// Mirrors the geometry set in resizeEvent: at a width of 400 the body is measured at 392, then 2 *
// 14 = 28 is added for the top and bottom insets. Change both places together, or the body no
// longer fits the height reported here.
int CustomLogoutDialog::heightForWidth(int width) const {
    return body_->heightForWidth(width - kScrollInsetRight) + 2 * kScrollInsetY;
}

void CustomLogoutDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scroll_->setGeometry(rect().adjusted(0, kScrollInsetY, -kScrollInsetRight, -kScrollInsetY));
}

void CustomLogoutDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeColors::surface());
    p.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}

// This is done on show because the dialog must already sit inside its layer for the lookup to find
// it; outside a layer nothing happens.
void CustomLogoutDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The overlay's surface paints its own, smaller rounding; the card draws its own corners,
    // so the surface behind it (also behind a wrapper such as YesNoDialog) stays clear.
    if (auto* layer = platform::ui::ModalLayer::enclosing(this)) {
        layer->setSurfaceColor(Qt::transparent);
    }
}

void CustomLogoutDialog::pressConfirm() {
    if (isConfirmBusy()) {
        return;
    }
    if (params_.onConfirm) {
        params_.onConfirm();
    }
}

void CustomLogoutDialog::pressCancel() {
    if (isCancelBusy()) {
        return;
    }
    // Running the callback and closing exclude each other: when onCancel is set, it has to close
    // the dialog itself if that is wanted.
    if (params_.onCancel) {
        params_.onCancel();
        return;
    }
    platform::ui::OverlayHost::closeEnclosing(this);
}

} // namespace corvane
