#include "corvane/widget/custom_app_bar.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_text_style.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace corvane {

QWidget* customAppBar(const QString& title, const AppBarOptions& options, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("customAppBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#customAppBar { background: white; }"));
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(4);

    auto* leading = new QWidget(bar);
    leading->setFixedWidth(48);
    auto* leadingLayout = new QHBoxLayout(leading);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    if (options.showBackButton) {
        auto* back = new QToolButton(leading);
        back->setObjectName(QStringLiteral("appBarBack"));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        back->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_back_ios"), 18,
                                                             Qt::black, 2.0)));
        back->setIconSize(QSize(18, 18));
        back->setFixedSize(40, 40);
        back->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                           " QToolButton:hover { background: #F3F4F6; }"));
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
        label->setFont(getAppTextStyle(Qt::black, 700, 18).font);
        label->setStyleSheet(QStringLiteral("color: black;"));
        titleWidget = label;
    }
    titleWidget->setParent(bar);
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
    actions->setVisible(!options.actions.isEmpty() || options.centerTitle);
    row->addWidget(actions);
    return bar;
}

} // namespace corvane
