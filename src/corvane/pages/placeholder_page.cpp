#include "corvane/pages/placeholder_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "platform/nav/navigator.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

PlaceholderPage::PlaceholderPage(const QString& pageName, const QString& routeName,
                                 const Details& details, QWidget* parent)
    : QWidget(parent)
    , m_pageName(pageName)
    , m_routeName(routeName)
    , m_details(details) {
    setObjectName(QStringLiteral("placeholderPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#placeholderPage { background: %1; }"
                       "#placeholderCard { background: %2; border: 1px solid %3;"
                       " border-radius: 12px; }")
            .arg(AppColors::background.name(), AppColors::white.name(), AppColors::border.name()));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("placeholderCard"));
    card->setMaximumWidth(560);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 28, 32, 28);
    column->setSpacing(8);

    QLabel* icon = platform::ui::makeMaterialIcon(QStringLiteral("construction"), 40,
                                                  AppColors::primaryColor, card);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* badge = new QLabel(QStringLiteral("Screen not built yet"), card);
    badge->setObjectName(QStringLiteral("placeholderBadge"));
    textStyleW600(AppColors::orange700, 12).applyTo(badge);
    badge->setAlignment(Qt::AlignHCenter);
    column->addWidget(badge);

    auto* title = new QLabel(pageName, card);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    textStyleW700(AppColors::blackText, 22).applyTo(title);
    title->setAlignment(Qt::AlignHCenter);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(title);

    auto* route = new QLabel(QStringLiteral("Route %1").arg(routeName), card);
    route->setObjectName(QStringLiteral("placeholderRoute"));
    textStyleW500(AppColors::grey700, 14).applyTo(route);
    route->setAlignment(Qt::AlignHCenter);
    route->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(route);

    if (!details.isEmpty()) {
        auto* grid = new QGridLayout();
        grid->setContentsMargins(0, 12, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(4);
        int row = 0;
        for (const auto& [key, value] : details) {
            auto* keyLabel = new QLabel(key, card);
            textStyleW500(AppColors::grey600, 13).applyTo(keyLabel);
            auto* valueLabel = new QLabel(value, card);
            valueLabel->setObjectName(QStringLiteral("placeholderDetail_%1").arg(key));
            textStyleW600(AppColors::blackText, 13).applyTo(valueLabel);
            valueLabel->setWordWrap(true);
            valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(keyLabel, row, 0, Qt::AlignRight | Qt::AlignTop);
            grid->addWidget(valueLabel, row, 1, Qt::AlignLeft | Qt::AlignTop);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);
    }

    auto* back = new QPushButton(QStringLiteral("Back"), card);
    back->setObjectName(QStringLiteral("placeholderBack"));
    back->setProperty("variant", QStringLiteral("outlined"));
    connect(back, &QPushButton::clicked, this, [] {
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr) {
            navigator->requestBack();
        }
    });
    column->addSpacing(12);
    column->addWidget(back, 0, Qt::AlignHCenter);

    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(2);
}

QString PlaceholderPage::detail(const QString& key) const {
    for (const auto& [name, value] : m_details) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

} // namespace corvane
