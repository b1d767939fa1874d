#include "corvane/widget/normal_button.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/widget/custom_three_dot_animation.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

NormalButton::NormalButton(const QString& text, std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , onPressed_(std::move(onPressed))
    , button_(new QPushButton(this))
    , icon_(new QLabel(button_))
    , label_(new QLabel(button_))
    , dots_(new CustomThreeDotAnimation(Qt::white, button_)) {
    setObjectName(QStringLiteral("normalButton"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(button_);
    button_->setObjectName(QStringLiteral("normalButtonButton"));
    button_->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(button_);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    row->addStretch(1);
    row->addWidget(icon_);
    row->addWidget(label_);
    row->addWidget(dots_);
    row->addStretch(1);
    label_->setObjectName(QStringLiteral("normalButtonLabel"));
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(button_, &QPushButton::clicked, this, [this] {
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

void NormalButton::setText(const QString& text) {
    text_ = text;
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

bool NormalButton::isBusy() const {
    return isLoading_ && isLoading_->get();
}

bool NormalButton::isPressable() const {
    return static_cast<bool>(onPressed_) && !isBusy();
}

QColor NormalButton::fill() const {
    return background_.value_or(AppColors::primaryColor);
}

QColor NormalButton::foreground() const {
    return textColor_.value_or(QColor(Qt::white));
}

void NormalButton::updateLabelText() {
    // Without a busy flag the label stays on one line, cut with an ellipsis.
    if (isLoading_) {
        label_->setText(text_);
        label_->setWordWrap(true);
        return;
    }
    label_->setWordWrap(false);
    const int room = qMax(0, button_->width() - 32 - (icon_->isVisible() ? icon_->width() + 8 : 0));
    label_->setText(label_->fontMetrics().elidedText(text_, Qt::ElideRight, room));
}

void NormalButton::refresh() {
    layout()->setContentsMargins(padding_);
    button_->setFixedHeight(height_);
    setFixedHeight(height_ + padding_.top() + padding_.bottom());
    const bool busy = isBusy();
    // A disabled button without a busy flag takes the toolkit's disabled look; with a busy
    // flag it keeps its colours.
    const bool disabledLook = !onPressed_ && !isLoading_;
    QColor fillColor = fill();
    QColor fg = foreground();
    if (disabledLook) {
        fillColor = QColor(0x1C, 0x1B, 0x1F, 31);
        fg = QColor(0x1C, 0x1B, 0x1F, 97);
    }
    button_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: %2px; }")
            .arg(fillColor.name(QColor::HexArgb))
            .arg(radius_));
    QFont font = getAppTextStyle(fg, fontWeight_, fontSize_).font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, fontSize_ * 0.01);
    label_->setFont(font);
    label_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(fg.name(QColor::HexArgb)));
    if (iconSpec_) {
        const int size = iconSpec_->size.value_or(20);
        icon_->setPixmap(platform::ui::materialIconPixmap(iconSpec_->name, size, iconSpec_->color,
                                                          devicePixelRatioF()));
        icon_->setFixedSize(size, size);
    }
    icon_->setVisible(iconSpec_.has_value() && !busy);
    label_->setVisible(!busy);
    dots_->setColor(fg);
    dots_->setVisible(busy);
    button_->setCursor(isPressable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateLabelText();
}

void NormalButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateLabelText();
}

} // namespace corvane
