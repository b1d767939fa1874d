/*
 * Builds the reply box once, in the constructor, from the params it keeps, and lets callers read
 * and run its action menu without opening it. The menu button is created only when managing is
 * allowed, so a null menuButton_ tells the two menu methods that there is no menu. A chosen entry
 * reaches the owner through the callbacks held in params_.
 */
#include "corvane/widget/review/review_reply_item.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

// The body reads params_ rather than params, which has already been moved from.
ReviewReplyItem::ReviewReplyItem(Params params, QWidget* parent)
    : QFrame(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("reviewReplyItem"));
    setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("#reviewReplyItem"),
        CardLook().withFill(AppColors::grey100).withoutOutline().withRadius(8)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("storefront"), 16,
                                                     ThemeColors::accent(), this));
    auto* name = new QLabel(shownName(), this);
    name->setObjectName(QStringLiteral("replyName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    header->addWidget(name);
    // A missing time and an empty one are treated alike: no label is added.
    const QString time = params_.reply.timeAgo.value_or(QString());
    if (!time.isEmpty()) {
        auto* timeLabel = new QLabel(time, this);
        timeLabel->setObjectName(QStringLiteral("replyTime"));
        timeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey600.name()));
        header->addWidget(timeLabel);
    }
    header->addStretch(1);
    if (params_.canManage) {
        menuButton_ = new QToolButton(this);
        menuButton_->setObjectName(QStringLiteral("replyMenu"));
        menuButton_->setAutoRaise(true);
        menuButton_->setAccessibleName(QStringLiteral("Reply actions"));
        menuButton_->setIcon(QIcon(platform::ui::materialIconPixmap(
            QStringLiteral("more_vert"), 18, AppColors::grey700, devicePixelRatioF())));
        menuButton_->setPopupMode(QToolButton::InstantPopup);
        // A tool button does not take ownership of its menu, so the button is made the menu's
        // parent. An entry is added only when its callback is set, so the handlers never call an
        // empty std::function.
        auto* menu = new QMenu(menuButton_);
        if (params_.onEdit)
            connect(menu->addAction(QStringLiteral("Edit")), &QAction::triggered, this,
                    [this] { params_.onEdit(); });
        if (params_.onDelete)
            connect(menu->addAction(QStringLiteral("Delete")), &QAction::triggered, this,
                    [this] { params_.onDelete(); });
        menuButton_->setMenu(menu);
        header->addWidget(menuButton_);
    }
    column->addLayout(header);

    auto* message = new QLabel(params_.reply.message.value_or(QString()), this);
    message->setObjectName(QStringLiteral("replyMessage"));
    message->setWordWrap(true);
    column->addWidget(message);
}

QString ReviewReplyItem::shownName() const {
    return params_.reply.garageName.value_or(QStringLiteral("Garage"));
}

QStringList ReviewReplyItem::menuEntries() const {
    QStringList entries;
    if (menuButton_ == nullptr)
        return entries;
    for (QAction* action : menuButton_->menu()->actions())
        entries << action->text();
    return entries;
}

// The label is compared exactly, case included, so "edit" finds nothing where the entry reads
// "Edit".
bool ReviewReplyItem::triggerMenuEntry(const QString& text) {
    if (menuButton_ == nullptr)
        return false;
    for (QAction* action : menuButton_->menu()->actions()) {
        if (action->text() == text) {
            // This runs the same handler as a click. The method returns right afterwards and reads
            // no member once the callback has run.
            action->trigger();
            return true;
        }
    }
    return false;
}

} // namespace corvane
