/*
 * Builds a review card once, in the constructor, from the parameters it keeps in params_. Optional
 * parts are created only when their action, text or replies are given. The buttons call back
 * through params_ when clicked, and as params_ is handed out only as const, an action found at
 * construction is still there at the click. The card has no way to update its contents, so changed
 * data needs a new card.
 */
#include "corvane/widget/review/review_item_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/review/review_reply_item.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// name becomes the object name, by which the button can be looked up; accessibleName serves as the
// tooltip as well, since the button shows an icon and no text.
QToolButton* iconButton(const QString& name, const QString& icon, const QColor& color,
                        const QString& accessibleName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoRaise(true);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 18, color, 1.0)));
    button->setIconSize(QSize(18, 18));
    return button;
}

QPushButton* textButton(const QString& name, const QString& text, const QString& icon,
                        const QColor& color, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // An empty icon name gives a button with text alone, as the Delete button uses it.
    if (!icon.isEmpty())
        button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 16, color, 1.0)));
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                         "padding: 4px 8px; color: %1; }")
                              .arg(color.name()));
    return button;
}

} // namespace

QString ReviewItemCard::avatarLetterOf(const QString& userName) {
    // Trimming first keeps a leading space from becoming the letter: " anna" gives "A".
    const QString trimmed = userName.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("U") : trimmed.left(1).toUpper();
}

// params is moved from in the initializer list, so the body must read params_ instead.
ReviewItemCard::ReviewItemCard(Params params, QWidget* parent)
    : QFrame(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("reviewItemCard"));
    // The sheet is given the same id as setObjectName above, so the two must change together.
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("#reviewItemCard"),
                                      CardLook().withOutline(AppColors::border)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* avatar = new QLabel(avatarLetter(), this);
    avatar->setObjectName(QStringLiteral("avatar"));
    avatar->setFixedSize(40, 40);
    avatar->setAlignment(Qt::AlignCenter);
    // A radius of 20 is half the fixed 40 px side and makes the square a circle.
    avatar->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 20px; "
                                         "font-weight: bold;")
                              .arg(AppColors::blue100.name(), ThemeColors::accent().name()));
    header->addWidget(avatar, 0, Qt::AlignTop);

    auto* info = new QVBoxLayout;
    info->setSpacing(4);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    auto* name = new QLabel(params_.userName, this);
    name->setObjectName(QStringLiteral("userName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    nameRow->addWidget(name);
    // The test for an empty action must come here, as the click handler calls the function without
    // one and an empty std::function throws when called.
    if (params_.onEdit) {
        auto* edit = iconButton(QStringLiteral("editIcon"), QStringLiteral("edit"),
                                ThemeColors::accent(), QStringLiteral("Edit review"), this);
        connect(edit, &QToolButton::clicked, this, [this] { params_.onEdit(); });
        nameRow->addWidget(edit);
    }
    if (params_.onDelete) {
        auto* del = iconButton(QStringLiteral("deleteIcon"), QStringLiteral("delete_outline"),
                               StandardShades::red, QStringLiteral("Delete review"), this);
        connect(del, &QToolButton::clicked, this, [this] { params_.onDelete(); });
        nameRow->addWidget(del);
    }
    nameRow->addStretch(1);
    info->addLayout(nameRow);

    auto* stars = new QHBoxLayout;
    stars->setSpacing(2);
    // The marks come from params_.rating by way of reviewStarMarks; there are five whatever the
    // rating, so the row keeps its length.
    for (const ReviewStarMark mark : starMarks()) {
        auto* star = platform::ui::makeMaterialIcon(QString::fromLatin1(reviewStarIcon(mark)), 16,
                                                    StandardShades::orange, this);
        star->setObjectName(QStringLiteral("star"));
        stars->addWidget(star);
    }
    stars->addStretch(1);
    info->addLayout(stars);
    if (!params_.timeAgo.isEmpty()) {
        auto* time = new QLabel(params_.timeAgo, this);
        time->setObjectName(QStringLiteral("timeAgo"));
        time->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey600.name()));
        info->addWidget(time);
    }
    header->addLayout(info, 1);

    // The text buttons have actions of their own, apart from the edit and delete icons; with both
    // onDelete and onDeleteTap set, the card shows two ways to delete.
    if (params_.onReplyTap) {
        auto* reply = textButton(QStringLiteral("replyButton"), QStringLiteral("Reply"),
                                 QStringLiteral("reply"), ThemeColors::accent(), this);
        connect(reply, &QPushButton::clicked, this, [this] { params_.onReplyTap(); });
        header->addWidget(reply, 0, Qt::AlignTop);
    }
    if (params_.onDeleteTap) {
        auto* del = textButton(QStringLiteral("deleteButton"), QStringLiteral("Delete"), {},
                               StandardShades::red, this);
        connect(del, &QPushButton::clicked, this, [this] { params_.onDeleteTap(); });
        header->addWidget(del, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    if (!params_.message.isEmpty()) {
        auto* message = new QLabel(params_.message, this);
        message->setObjectName(QStringLiteral("message"));
        message->setWordWrap(true);
        column->addWidget(message);
    }

    if (!params_.replies.isEmpty()) {
        auto* divider = new QFrame(this);
        divider->setObjectName(QStringLiteral("divider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(AppTheme::dividerSheet(AppColors::border, AppTheme::Divider::Rule));
        column->addWidget(divider);
        for (const ReviewReplyData& reply : params_.replies) {
            ReviewReplyItem::Params item;
            item.reply = reply;
            // The flag and the handlers are passed on separately; the card does not check one
            // against the other.
            item.canManage = params_.canManageReplies;
            // The handler stays empty when the card has no action for it, so the reply item can
            // tell that there is none; wrapping without the test would hide that. reply is
            // captured by value, so each handler passes its own reply, also after the loop.
            if (params_.onEditReply)
                item.onEdit = [this, reply] { params_.onEditReply(reply); };
            if (params_.onDeleteReply)
                item.onDelete = [this, reply] { params_.onDeleteReply(reply); };
            auto* widget = new ReviewReplyItem(std::move(item), this);
            // Kept in the order of params_.replies, so index i of replyItems() belongs to reply i.
            // The card owns the widgets as their parent; the list only refers to them.
            replyItems_ << widget;
            column->addWidget(widget);
        }
    }

    // Both are needed: the flag alone would give a button with nothing to call, and the action
    // alone shows none.
    if (params_.showReplyButton && params_.onReplyToReview) {
        auto* button = new QPushButton(QStringLiteral("Reply to this review"), this);
        button->setObjectName(QStringLiteral("replyToReviewButton"));
        button->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("reply"), 16,
                                                               ThemeColors::accent(), 1.0)));
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: "
                                             "8px; padding: 8px; color: %1; background: white; }")
                                  .arg(ThemeColors::accent().name()));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this] { params_.onReplyToReview(); });
        column->addWidget(button);
    }
}

} // namespace corvane
