/*
 * Builds the whole card once, in the constructor, as a single row: the round avatar, a column with
 * the name and the optional role badge, and the edit button. The profile data is moved in first
 * and the widgets are filled from it there, so a changed name, role or avatar needs a new card.
 * Only the edit action is looked up later, at the moment of the click.
 */
#include "corvane/widget/screen/more/profile_header_widget.h"

#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegion>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QWidget* personIcon() {
    auto* icon = platform::ui::makeMaterialIcon(QStringLiteral("person"), 32, Qt::white);
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

} // namespace

ProfileHeaderWidget::ProfileHeaderWidget(MoreProfileData profileData, QWidget* parent)
    : QFrame(parent)
    , data_(std::move(profileData)) {
    // The style rule below selects by this object name, which keeps the border and white
    // background off the child widgets; rename both together.
    setObjectName(QStringLiteral("profileHeaderWidget"));
    setStyleSheet(QStringLiteral("#profileHeaderWidget { background: white; border: 1px solid "
                                 "%1; border-radius: 16px; }")
                      .arg(ThemeColors::line().name()));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(ThemeColors::shadow());
    setGraphicsEffect(shadow);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);

    // The avatar, clipped to a circle on a dark round background.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("profileHeaderAvatarFrame"));
    frame->setFixedSize(avatarSize, avatarSize);
    frame->setStyleSheet(QStringLiteral("#profileHeaderAvatarFrame { background: %1; "
                                        "border-radius: %2px; }")
                             .arg(ThemeColors::headingText().name())
                             .arg(avatarSize / 2));
    // The style sheet radius (54 / 2 = 27) rounds only the painted background. The mask is what
    // cuts a square picture's corners off.
    frame->setMask(QRegion(0, 0, avatarSize, avatarSize, QRegion::Ellipse));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    // Two cases end in the person icon: no builder was given (calling an empty std::function would
    // throw), or the builder returned null.
    avatar_ = data_.avatar ? data_.avatar() : nullptr;
    if (avatar_ == nullptr)
        avatar_ = personIcon();
    // The frame becomes the owner of the picture, and any object name the builder set is replaced.
    avatar_->setParent(frame);
    avatar_->setObjectName(QStringLiteral("profileHeaderAvatar"));
    frameLayout->addWidget(avatar_, 0, Qt::AlignCenter);
    row->addWidget(frame, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout();
    column->setSpacing(6);
    name_ = new QLabel(shownName(), this);
    name_->setObjectName(QStringLiteral("profileHeaderName"));
    name_->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                             .arg(ThemeColors::headingText().name()));
    // Names are user text: without this, QLabel guesses the format and could render a name such as
    // "<b>A</b>" as markup.
    name_->setTextFormat(Qt::PlainText);
    column->addWidget(name_);
    // With an empty label no widget is created, so badge_ stays null and callers of badge() must
    // check it.
    if (!data_.loginTypeLabel.isEmpty()) {
        badge_ = new QLabel(data_.loginTypeLabel, this);
        badge_->setObjectName(QStringLiteral("profileHeaderBadge"));
        badge_->setStyleSheet(
            QStringLiteral("background: %1; color: %2; font-size: 11px; "
                           "font-weight: 700; border-radius: 8px; "
                           "padding: 2px 8px;")
                .arg(ThemeColors::track().name(), ThemeColors::mutedText().name()));
        // Left alignment keeps the badge as wide as its text instead of stretching over the
        // column.
        column->addWidget(badge_, 0, Qt::AlignLeft);
    }
    // Stretch 1 gives this column all the spare width, which pushes the edit button to the right
    // edge.
    row->addLayout(column, 1);

    auto* edit = new QToolButton(this);
    edit->setObjectName(QStringLiteral("profileHeaderEdit"));
    edit->setAccessibleName(QStringLiteral("Edit profile"));
    edit->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("edit"), 20, ThemeColors::accent())));
    edit->setIconSize(QSize(20, 20));
    edit->setFixedSize(40, 40);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; "
                                       "border-radius: 12px; }")
                            .arg(ThemeColors::rowHighlight().name()));
    // An empty onEdit makes the click a no-op. Using the card as context ends the connection when
    // the card is destroyed.
    connect(edit, &QToolButton::clicked, this, [this] {
        if (data_.onEdit)
            data_.onEdit();
    });
    edit_ = edit;
    row->addWidget(edit, 0, Qt::AlignVCenter);
}

QString ProfileHeaderWidget::shownName() const {
    const QString name = data_.name.value_or(QString());
    return name.isEmpty() ? QStringLiteral("Username") : name;
}

} // namespace corvane
