/*
 * Builds a flat button that carries a label and, through the icon factory, a Material icon. Both
 * routes run the same constructor, which sets font and look and connects the click; the factory
 * then adds the picture to the finished button. Size and colour of the icon come from the public
 * getters, so callers read the same values that are drawn.
 */
#include "corvane/widget/normal_text_button.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

namespace corvane {

NormalTextButton::NormalTextButton(const QString& label, std::function<void()> onPressed,
                                   QWidget* parent)
    : AppButton(label, parent)
    , onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("normalTextButton"));
    setFlat(true);
    setLabelStyle(ThemeColors::accent(), 600, 14);
    // An empty std::function converts to false, so a button without an action starts disabled.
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
    setTextFont(getAppTextStyle(color, weight, size).font);
    // The Look is built anew and handed over whole: a field not set here takes its default.
    Look look;
    look.text = color;
    look.hoverTint = ThemeColors::hoverTint();
    look.radius = ThemeMetrics::px(8);
    look.inset = ThemeMetrics::px(12);
    look.spacing = ThemeMetrics::px(8);
    setLook(look);
}

int NormalTextButton::effectiveIconSize() const {
    return icon_ && icon_->size ? *icon_->size : 18;
}

QColor NormalTextButton::effectiveIconColor() const {
    return icon_ && icon_->color ? *icon_->color : ThemeColors::accent();
}

void NormalTextButton::setIconSpec(const Icon& icon) {
    icon_ = icon;
    setMaterialIcon(icon.name, effectiveIconSize(), effectiveIconColor());
}

} // namespace corvane
