/*
 * Sets up a left-aligned link look on AppButton and offers one stored action in two ways, by click
 * and through the shortcut registry. Both call onPressed_ at the moment of use, so a replaced
 * action serves both, and an empty one does nothing.
 */
#include "corvane/widget/back_to_list_button.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/web/web_shortcut_helper.h"

namespace corvane {

BackToListButton::BackToListButton(std::function<void()> onPressed, QWidget* parent)
    : AppButton(QStringLiteral("Back to List"), parent)
    , onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("backToListButton"));
    setFlat(true);
    Look look;
    look.text = ThemeColors::danger();
    look.hoverTint = ThemeColors::hoverTint();
    look.radius = ThemeMetrics::px(8);
    // No inset, so the arrow starts right at the box's left edge.
    look.inset = 0;
    look.spacing = ThemeMetrics::px(8);
    look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    look.boxHeight = ThemeMetrics::px(28);
    look.greyWhenDisabled = false;
    setLook(look);
    setTextFont(getAppTextStyle(ThemeColors::danger(), 600, 14).font);
    setMaterialIcon(QStringLiteral("arrow_back"), ThemeMetrics::px(20), ThemeColors::danger());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onPressed_)
            onPressed_();
    });
    registerShortcut();
}

BackToListButton::~BackToListButton() {
    // The registered callback captures this, so it must leave the registry before the button is
    // gone.
    WebShortcutHelper::instance().unregister(this);
}

void BackToListButton::setOnPressed(std::function<void()> onPressed) {
    onPressed_ = std::move(onPressed);
    registerShortcut();
}

void BackToListButton::registerShortcut() {
    WebShortcutConfig::Changes changes;
    changes.onBack = [this] {
        if (onPressed_)
            onPressed_();
    };
    auto& registry = WebShortcutHelper::instance();
    // Builds on the configuration active at this moment and passes the button as the key, the same
    // one the destructor unregisters.
    registry.registerConfig(this, registry.activeOrDefault().copyWith(changes));
}

} // namespace corvane
