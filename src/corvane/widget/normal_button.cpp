#include "corvane/widget/normal_button.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/custom_three_dot_animation.h"

namespace corvane {

NormalButton::NormalButton(const QString& text, std::function<void()> onPressed, QWidget* parent)
    : AppButton(text, parent)
    , onPressed_(std::move(onPressed))
    , dots_(new CustomThreeDotAnimation(Qt::white)) {
    setObjectName(QStringLiteral("normalButton"));
    setBusyIndicator(dots_);
    connect(this, &QPushButton::clicked, this, [this] {
        if (isPressable())
            onPressed_();
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

void NormalButton::setOnPressed(std::function<void()> onPressed) {
    onPressed_ = std::move(onPressed);
    refresh();
}

void NormalButton::setFontSize(qreal size) {
    fontSize_ = size;
    refresh();
}

void NormalButton::setFontWeight(int weight) {
    fontWeight_ = weight;
    refresh();
}

void NormalButton::setButtonHeight(int height) {
    height_ = height;
    refresh();
}

void NormalButton::setIcon(std::optional<NormalButtonIcon> icon) {
    iconSpec_ = std::move(icon);
    refresh();
}

void NormalButton::setRadius(int radius) {
    radius_ = radius;
    refresh();
}

void NormalButton::setIsLoading(platform::state::Rx<bool>* isLoading) {
    loadingSubscription_.cancel();
    isLoading_ = isLoading;
    if (isLoading_)
        loadingSubscription_ = isLoading_->listen([this](const bool&) { refresh(); });
    refresh();
}

void NormalButton::setBackgroundColor(std::optional<QColor> color) {
    background_ = color;
    refresh();
}

void NormalButton::setTextColor(std::optional<QColor> color) {
    textColor_ = color;
    refresh();
}

void NormalButton::setPadding(const QMargins& padding) {
    padding_ = padding;
    refresh();
}

bool NormalButton::isPressable() const {
    return static_cast<bool>(onPressed_) && !isBusy();
}

QColor NormalButton::fill() const {
    return background_.value_or(ThemeColors::accent());
}

QColor NormalButton::foreground() const {
    return textColor_.value_or(ThemeColors::onAccent());
}

void NormalButton::refresh() {
    const int box = height_ ? ThemeMetrics::px(*height_) : ThemeMetrics::get(Metric::ButtonHeight);
    const int pad = ThemeMetrics::get(Metric::ButtonPadding);
    const QMargins padding =
        padding_
            ? QMargins(ThemeMetrics::px(padding_->left()), ThemeMetrics::px(padding_->top()),
                       ThemeMetrics::px(padding_->right()), ThemeMetrics::px(padding_->bottom()))
            : QMargins(pad, pad, pad, pad);
    const bool busy = isLoading_ && isLoading_->get();
    Look look;
    look.fill = fill();
    look.text = foreground();
    look.radius = radius_ ? ThemeMetrics::px(*radius_) : ThemeMetrics::get(Metric::ButtonRadius);
    look.boxHeight = box;
    look.inset = ThemeMetrics::px(16);
    look.spacing = ThemeMetrics::px(8);
    // A button that can be busy keeps its colours without an action, and wraps a long label
    // instead of cutting it.
    look.greyWhenDisabled = isLoading_ == nullptr;
    look.wrap = isLoading_ != nullptr;
    setLook(look);
    setOuterMargins(padding);
    setFixedHeight(box + padding.top() + padding.bottom());
    setEnabled(static_cast<bool>(onPressed_));
    QFont font = getAppTextStyle(look.text, fontWeight_, fontSize_).font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, fontSize_ * 0.01);
    setTextFont(font);
    if (iconSpec_) {
        const int size = ThemeMetrics::px(iconSpec_->size.value_or(20));
        setMaterialIcon(iconSpec_->name, size, iconSpec_->color);
    } else {
        setIcon(QIcon());
    }
    dots_->setColor(look.text);
    setBusy(busy);
    setCursor(isPressable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace corvane
