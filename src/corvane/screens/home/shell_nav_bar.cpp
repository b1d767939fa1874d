#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"

#include "platform/ui/material_icon.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QColor kSelected() {
    return AppTheme::tabLook().chosenFill;
}
QColor kOther() {
    return AppTheme::tabLook().railIdleInk;
}
constexpr int kRoundSize = 52;
constexpr int kIconSize = 24;

} // namespace

ShellNavBar::ShellNavBar(QStringList texts, QStringList icons, QWidget* parent)
    : QWidget(parent)
    , texts_(std::move(texts))
    , icons_(std::move(icons)) {
    setObjectName(QStringLiteral("shellNavBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(AppTheme::railSheet(QStringLiteral("#shellNavBar")));
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins(4, 0, 4, 4);
    layout_->setSpacing(0);
    for (int i = 0; i < kItemCount; ++i) {
        auto* item = new QWidget(this);
        auto* column = new QVBoxLayout(item);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->setAlignment(Qt::AlignCenter);
        auto* label = new QLabel(texts_.value(i), item);
        label->setObjectName(QStringLiteral("shellNavLabel%1").arg(i));
        label->setAlignment(Qt::AlignHCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        if (i == kJobCardIndex) {
            // The round button, raised: it sits on the bar's edge, the label stays under it.
            auto* round = new QPushButton(item);
            round->setObjectName(QStringLiteral("shellJobCardButton"));
            round->setFixedSize(kRoundSize, kRoundSize);
            round->setCursor(Qt::PointingHandCursor);
            round->setIcon(platform::ui::materialIconPixmap(icons_.value(i), 28, Qt::white));
            round->setIconSize(QSize(28, 28));
            round->setAccessibleName(texts_.value(i));
            // Focused by the keyboard only, as the other items: a click draws no ring.
            round->setFocusPolicy(Qt::TabFocus);
            round->setStyleSheet(AppTheme::railActionSheet(kRoundSize));
            column->addWidget(round, 0, Qt::AlignHCenter);
            buttons_.append(round);
            iconLabels_.append(nullptr);
        } else {
            auto* button = new QToolButton(item);
            button->setObjectName(QStringLiteral("shellNavItem%1").arg(i));
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setAccessibleName(texts_.value(i));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            auto* inner = new QVBoxLayout(button);
            inner->setContentsMargins(2, 6, 2, 2);
            inner->setSpacing(2);
            QLabel* icon =
                platform::ui::makeMaterialIcon(icons_.value(i), kIconSize, kOther(), button);
            icon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            icon->setAlignment(Qt::AlignHCenter);
            label->setParent(button);
            label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            inner->addWidget(icon, 0, Qt::AlignHCenter);
            inner->addWidget(label, 0, Qt::AlignHCenter);
            column->addWidget(button);
            buttons_.append(button);
            iconLabels_.append(icon);
        }
        if (i == kJobCardIndex)
            column->addWidget(label, 0, Qt::AlignHCenter);
        labels_.append(label);
        QAbstractButton* target = buttons_.last();
        connect(target, &QAbstractButton::clicked, this, [this, i] {
            if (onTap_)
                onTap_(i);
        });
        layout_->addWidget(item, 1);
    }
    setRail(false);
    restyle();
}

void ShellNavBar::setCurrentIndex(int index) {
    if (current_ == index)
        return;
    current_ = index;
    restyle();
}

void ShellNavBar::setRail(bool rail) {
    rail_ = rail;
    layout_->setDirection(rail ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (rail) {
        setFixedHeight(QWIDGETSIZE_MAX);
        setMinimumHeight(0);
        setFixedWidth(kRailWidth);
        layout_->setContentsMargins(0, 24, 0, 24);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kBarHeight);
        layout_->setContentsMargins(4, 0, 4, 4);
    }
}

QAbstractButton* ShellNavBar::itemButton(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_.at(index).data() : nullptr;
}

QLabel* ShellNavBar::itemLabel(int index) const {
    return index >= 0 && index < labels_.size() ? labels_.at(index).data() : nullptr;
}

void ShellNavBar::restyle() {
    for (int i = 0; i < labels_.size(); ++i) {
        const bool selected = i == current_;
        // The Job Card label always reads in the primary colour.
        const QColor color = selected || i == kJobCardIndex ? kSelected() : kOther();
        if (labels_.at(i))
            labels_.at(i)->setStyleSheet(AppTheme::railLabelSheet(color, selected));
        if (QLabel* icon = iconLabels_.value(i))
            icon->setPixmap(platform::ui::materialIconPixmap(icons_.value(i), kIconSize, color,
                                                             icon->devicePixelRatioF()));
    }
}

} // namespace corvane
