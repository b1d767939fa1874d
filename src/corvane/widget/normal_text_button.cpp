#include "corvane/widget/normal_text_button.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "platform/ui/material_icon.h"

namespace corvane {

NormalTextButton::NormalTextButton(const QString& label, std::function<void()> onPressed,
                                   QWidget* parent)
    : QPushButton(label, parent)
    , onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("normalTextButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setLabelStyle(AppColors::primaryColor, 600, 14);
    setEnabled(static_cast<bool>(onPressed_));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onPressed_)
            onPressed_();
    });
}

NormalTextButton* NormalTextButton::icon(const Icon& icon, const QString& label,
                                         std::function<void()> onPressed, QWidget* parent) {
    auto* button = new NormalTextButton(label, std::move(onPressed), parent);
    button->setIconSpec(icon);
    return button;
}

void NormalTextButton::setLabelStyle(const QColor& color, int weight, qreal size) {
    setFont(getAppTextStyle(color, weight, size).font);
    setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                 " padding: 6px 12px; }"
                                 " QPushButton:hover { background: rgba(62, 60, 152, 0.06);"
                                 " border-radius: 8px; }")
                      .arg(color.name()));
}

int NormalTextButton::effectiveIconSize() const {
    return icon_ && icon_->size ? *icon_->size : 18;
}

QColor NormalTextButton::effectiveIconColor() const {
    return icon_ && icon_->color ? *icon_->color : AppColors::primaryColor;
}

void NormalTextButton::setIconSpec(const Icon& icon) {
    icon_ = icon;
    const int size = effectiveIconSize();
    setIcon(QIcon(platform::ui::materialIconPixmap(icon.name, size, effectiveIconColor(), 2.0)));
    setIconSize(QSize(size, size));
}

} // namespace corvane
