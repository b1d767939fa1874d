/*
 * Draws each session row by hand and turns pointer events on it back into actions, with no child
 * widget per row. Painting and hit tests share one geometry: layoutOf() splits a row rect into
 * card, icon, text and button. editorEvent() records the row whose button is under the pointer and
 * asks for a repaint, and paint() reads that row to draw the ripple. A left release on the button
 * ends in logoutRequested; the delegate itself changes no data.
 */
#include "corvane/screens/multiple_logout/login_device_delegate.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace corvane {

namespace {

constexpr QColor kRed = detail::argb(Shades::materialRed);
constexpr QColor kGreen = detail::argb(Shades::materialGreen);
constexpr QColor kSubtleText = detail::argb(Shades::gray500);

// Around each card: the page's side padding, and half the gap between cards above and below.
constexpr int kSidePadding = 16;
constexpr int kHalfGap = 8;
// Inside a card.
constexpr int kCardLeft = 16;
constexpr int kCardRight = 8;
constexpr int kCardVertical = 14;
constexpr int kSpacing = 14;
constexpr int kIconSize = 32;
constexpr int kButtonSize = 40;
constexpr int kLineGap = 4;
constexpr int kBadgeGap = 8;
constexpr int kLogoutIconSize = 22;
constexpr qreal kHoverRipple = 0.6;

QFont nameFont() {
    return textStyleW700(Qt::black, 15).font;
}
QFont lastActiveFont() {
    return textStyleW400(kSubtleText, 13).font;
}
QFont badgeFont() {
    return textStyleW600(Qt::white, 11).font;
}

QSize badgeSize() {
    const QFontMetrics metrics(badgeFont());
    return {metrics.horizontalAdvance(QStringLiteral("Current")) + 16, metrics.height() + 4};
}

// Counts the badge on rows without one too, so rows with and without a badge get the same height
// and sizeHint() can ignore the index.
int nameLineHeight() {
    return qMax(QFontMetrics(nameFont()).height(), badgeSize().height());
}

int textBlockHeight() {
    return nameLineHeight() + kLineGap + QFontMetrics(lastActiveFont()).height();
}

// A row whose model gives no value for the role reads as false, so it is treated as another
// device's session and gets the button.
bool isCurrent(const QModelIndex& index) {
    return index.data(LoginDeviceDelegate::CurrentRole).toBool();
}

// Where the parts of one card go within its row.
struct CardLayout {
    QRect card;
    QRect icon;
    QRect text; // the name line and the last-active line
    QRect button;
};

// QRect::right() is left + width - 1, hence the + 1 terms. For a row at x 0 and 400 wide, the card
// spans 16 to 383 and its inside 32 to 375; the icon takes 32 to 63, the button 336 to 375 and the
// text 78 to 322, so 245 pixels. Without the button the text runs to 375 and is 298 wide.
CardLayout layoutOf(const QRect& row, bool current) {
    CardLayout layout;
    layout.card = row.adjusted(kSidePadding, kHalfGap, -kSidePadding, -kHalfGap);
    const QRect inner = layout.card.adjusted(kCardLeft, kCardVertical, -kCardRight, -kCardVertical);
    const int middle = inner.center().y();
    layout.icon = QRect(inner.left(), middle - kIconSize / 2, kIconSize, kIconSize);
    int textRight = inner.right();
    if (!current) {
        layout.button = QRect(inner.right() - kButtonSize + 1, middle - kButtonSize / 2,
                              kButtonSize, kButtonSize);
        textRight = layout.button.left() - kSpacing;
    }
    const int textLeft = layout.icon.right() + 1 + kSpacing;
    const int height = textBlockHeight();
    layout.text = QRect(textLeft, middle - height / 2, qMax(0, textRight - textLeft + 1), height);
    return layout;
}

void drawIcon(QPainter* painter, const QRect& target, const QString& name, int size,
              const QColor& color) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(target, platform::ui::materialIconPixmap(name, size, color, ratio));
}

} // namespace

// The view becomes the parent and so owns the delegate; view_ is a plain back pointer for the
// cursor and repaints, and must not be null.
LoginDeviceDelegate::LoginDeviceDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , view_(view) {}

// The empty rect contains no point, so the hit tests in editorEvent() and helpEvent() fail on such
// rows without a check of their own.
QRect LoginDeviceDelegate::logoutButtonRect(const QRect& rowRect, const QModelIndex& index) {
    if (!index.isValid() || isCurrent(index))
        return {};
    return layoutOf(rowRect, false).button;
}

QString LoginDeviceDelegate::lastActiveText(const QModelIndex& index) {
    return QStringLiteral("Last Active: ") + index.data(LastActiveRole).toString();
}

QSize LoginDeviceDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& /*index*/) const {
    // The 32 pixel icon is lower than the button, so it needs no part in the maximum. With a text
    // block of 38 the content is 40 and the row 16 + 28 + 40 = 84 pixels high; with one of 44 it
    // is 88.
    const int content = qMax(kButtonSize, textBlockHeight());
    return {option.rect.width(), 2 * kHalfGap + 2 * kCardVertical + content};
}

void LoginDeviceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool current = isCurrent(index);
    const CardLayout layout = layoutOf(option.rect, current);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath card;
    // Moved in by half a pixel, a 1 pixel line falls on whole pixels instead of being smeared over
    // two by antialiasing.
    card.addRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter->fillPath(card, Qt::white);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    painter->setPen(QPen(focused ? ThemeColors::accent() : AppColors::border, focused ? 2 : 1));
    painter->drawPath(card);

    drawIcon(painter, layout.icon,
             current ? QStringLiteral("phonelink_setup") : QStringLiteral("phonelink_lock"),
             kIconSize, current ? ThemeColors::accent() : AppColors::grey700);

    // The name line: the name, cut to leave room for the badge, then the badge.
    const QSize badge = current ? badgeSize() : QSize();
    const int lineHeight = nameLineHeight();
    const QRect nameLine(layout.text.left(), layout.text.top(), layout.text.width(), lineHeight);
    // On a 298 pixel line with a 60 pixel badge the name gets 298 - 60 - 8 = 230.
    const int nameRoom = qMax(0, nameLine.width() - (current ? badge.width() + kBadgeGap : 0));
    const QFontMetrics nameMetrics(nameFont());
    const QString name =
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameRoom);
    painter->setFont(nameFont());
    painter->setPen(Qt::black);
    const QRect nameRect(nameLine.left(), nameLine.top(), nameRoom, lineHeight);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (current) {
        // The badge follows the name as drawn, not the end of its room: a name 100 wide puts it
        // 108 from the left, an empty one at the left edge.
        const int badgeLeft = nameLine.left() + nameMetrics.horizontalAdvance(name) +
                              (name.isEmpty() ? 0 : kBadgeGap);
        const QRect badgeRect(badgeLeft, nameLine.center().y() - badge.height() / 2 + 1,
                              badge.width(), badge.height());
        QPainterPath pill;
        pill.addRoundedRect(badgeRect, 8, 8);
        painter->fillPath(pill, kGreen);
        painter->setFont(badgeFont());
        painter->setPen(Qt::white);
        painter->drawText(badgeRect, Qt::AlignCenter, QStringLiteral("Current"));
    }

    const QRect lastLine(layout.text.left(), nameLine.bottom() + 1 + kLineGap, layout.text.width(),
                         layout.text.bottom() - nameLine.bottom() - kLineGap);
    painter->setFont(lastActiveFont());
    painter->setPen(kSubtleText);
    painter->drawText(lastLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(lastActiveFont())
                          .elidedText(lastActiveText(index), Qt::ElideRight, lastLine.width()));

    if (!current) {
        // The round tinted button of the cards, with a light ripple while the pointer is on it.
        const bool hovered =
            hoveredButtonRow_ == index.row() && option.state.testFlag(QStyle::State_MouseOver);
        // The stored row alone is not enough for the ripple: it changes only on moves the delegate
        // receives, so it can still name a row after the pointer has left the view. The mouse-over
        // state then keeps the ripple off.
        ActionIconButton::paintFace(*painter, QRectF(layout.button), QStringLiteral("logout"), kRed,
                                    kLogoutIconSize, false, false, true,
                                    hovered ? kHoverRipple : 0.0);
    }
    painter->restore();
}

bool LoginDeviceDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    const QRect button = logoutButtonRect(option.rect, index);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int hovered = button.contains(mouse->position().toPoint()) ? index.row() : -1;
        // One row number serves the whole list. When it changes, the row that lost the hover and
        // the one that gained it can both need a repaint, so the whole viewport is updated.
        if (hovered != hoveredButtonRow_) {
            hoveredButtonRow_ = hovered;
            view_->viewport()->setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            view_->viewport()->update();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // The view hands a release on only when the press was on the same row.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && button.contains(mouse->position().toPoint())) {
            emit logoutRequested(index);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool LoginDeviceDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The button is only painted and has no tooltip of its own; the event position and the row
    // rect are both in viewport coordinates.
    if (event->type() == QEvent::ToolTip &&
        logoutButtonRect(option.rect, index).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), QStringLiteral("Logout"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace corvane
