/*
 * Assembles a screen's top bar as one row of three parts: a leading slot, a title that takes the
 * spare width, and an actions area. The outer two are sized so that a centred title stays near the
 * middle of the bar. A separate helper makes a refresh button whose callback is also bound to F5
 * within a given widget.
 */
#include "corvane/widget/custom_app_bar.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

namespace corvane {

// The title widget and the actions in `options` become children of the bar and are deleted with
// it, so they cannot be shared between two bars. The bar itself belongs to `parent`, or to the
// caller when that is null.
QWidget* customAppBar(const QString& title, const AppBarOptions& options, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("customAppBar"));
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, ThemeColors::surface());
    bar->setPalette(pal);
    bar->setFixedHeight(ThemeMetrics::get(Metric::AppBarHeight));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(4);

    auto* leading = new QWidget(bar);
    // The slot keeps its 48 pixels without a back button too, so the title starts at the same
    // place on every screen.
    leading->setFixedWidth(48);
    auto* leadingLayout = new QHBoxLayout(leading);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    if (options.showBackButton) {
        auto* back = new QToolButton(leading);
        back->setObjectName(QStringLiteral("appBarBack"));
        AppTheme::makeIconButton(back);
        back->setToolTip(QStringLiteral("Back"));
        back->setAccessibleName(QStringLiteral("Back"));
        back->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_back_ios"), 18,
                                                             ThemeColors::text(), 2.0)));
        back->setIconSize(QSize(18, 18));
        back->setFixedSize(40, 40);
        // Copied because `options` is only a reference, possibly to the temporary default
        // argument, and the click comes long after this call.
        const auto onBack = options.onBackPressed;
        QObject::connect(back, &QToolButton::clicked, back, [onBack] {
            if (onBack)
                onBack();
            else
                AppNavigation::back();
        });
        leadingLayout->addWidget(back);
    }
    row->addWidget(leading);

    QWidget* titleWidget = options.titleWidget;
    if (!titleWidget) {
        auto* label = new QLabel(title);
        label->setObjectName(QStringLiteral("appBarTitle"));
        getAppTextStyle(ThemeColors::text(), 700, 18).applyTo(label);
        titleWidget = label;
    }
    titleWidget->setParent(bar);
    // Applies to a QLabel passed in as titleWidget as well, replacing the alignment it had; other
    // kinds of widget are left alone.
    if (auto* label = qobject_cast<QLabel*>(titleWidget))
        label->setAlignment((options.centerTitle ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignVCenter);
    row->addWidget(titleWidget, 1);

    auto* actions = new QWidget(bar);
    actions->setObjectName(QStringLiteral("appBarActions"));
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* action : options.actions)
        actionsLayout->addWidget(action);
    // Keep the title centred: the actions area is at least as wide as the leading slot.
    actions->setMinimumWidth(options.centerTitle ? 48 : 0);
    // A hidden widget takes no room in a layout, so an empty area has to stay visible to balance
    // the leading slot. In a bar 400 wide the title then spans 56 to 340, with its middle at 198;
    // with the area hidden the middle would move to 224.
    actions->setVisible(!options.actions.isEmpty() || options.centerTitle);
    row->addWidget(actions);
    return bar;
}

// The button has no parent until the caller places it, for example among the bar's actions, while
// the shortcut belongs to `scope`. Call it once per scope: with two equal shortcuts active, Qt
// reports an ambiguity and does not emit activated.
QToolButton* appBarRefreshButton(QWidget* scope, std::function<void()> onRefresh,
                                 const QString& objectName) {
    auto* button = new QToolButton();
    button->setObjectName(objectName);
    button->setToolTip(QStringLiteral("Refresh (F5)"));
    button->setAccessibleName(QStringLiteral("Refresh"));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                           ThemeColors::headingText(), 2.0)));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(40, 40);
    // This connection takes a copy of the callback, and the F5 one below moves it away, so the
    // order matters. `scope` is the context of both, which ends them when it is destroyed.
    QObject::connect(button, &QToolButton::clicked, scope, onRefresh);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), scope);
    // F5 works only while the keyboard focus is in `scope` or one of its children, so screens with
    // their own refresh do not compete for the key.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f5, &QShortcut::activated, scope, std::move(onRefresh));
    return button;
}

} // namespace corvane
