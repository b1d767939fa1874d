/*
 * Folds a box open and shut by animating the panel's own maximum height, with one animation object
 * serving both directions. open() puts fresh content in the box and runs the height up; close()
 * runs it to zero, and the finished handler then hides the panel and drops the content. Both set
 * open_ before the animation starts, because the handler reads it to tell which direction has
 * ended.
 */
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

RemarkFoldPanel::RemarkFoldPanel(QWidget* parent, QMargins margins)
    : QWidget(parent) {
    setObjectName(QStringLiteral("remarkFoldPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(margins);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("remarkPanel"));
    box_->setAttribute(Qt::WA_StyledBackground);
    box_->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("#remarkPanel"), CardLook().withOutline(QColor::fromRgba(Shades::gray300))));
    boxLayout_ = new QVBoxLayout(box_);
    boxLayout_->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(box_);
    setMaximumHeight(0);
    hide();

    animation_ = new QPropertyAnimation(this, "maximumHeight", this);
    animation_->setDuration(kAnimationMs);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QPropertyAnimation::finished, this, [this] {
        if (!open_) {
            if (content_)
                content_->deleteLater();
            hide();
        }
    });
}

void RemarkFoldPanel::open(const RemarkPanelRequest& request) {
    open_ = true;
    // Reopening before the fold has ended still finds the old content, which must go now or the
    // layout would hold both.
    if (content_)
        delete content_.data();
    content_ = RemarkPanelFactory::create(request, box_);
    boxLayout_->addWidget(content_);
    content_->show();
    animate(true);
}

void RemarkFoldPanel::close() {
    if (!open_)
        return;
    open_ = false;
    animate(false);
}

void RemarkFoldPanel::animate(bool open) {
    animation_->stop();
    if (open)
        show();
    // A size hint of 620 gives 500; a hint of 0 still gives 1.
    const int target = open ? std::min(kMaxHeight, std::max(sizeHint().height(), 1)) : 0;
    // Starting from the current maximum lets a reversal continue from where the box stands:
    // closing at 120 runs from 120 to 0.
    animation_->setStartValue(maximumHeight());
    animation_->setEndValue(target);
    animation_->start();
}

} // namespace corvane
