/*
 * Draws one selectable row and keeps it in step with a shared list of flags. Data runs one way: a
 * click or tap() calls the owner's action with the index, the owner changes the flags, and the
 * subscription brings the change back through refresh, which sets the state that paintEvent draws.
 * The row does not set its own flag on a tap. It holds the flags by reference, so they must
 * outlive it, while the texts are its own copy.
 */
#include "corvane/widget/dropdowns/choice_list_row.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/state/rx_list.h"
#include "platform/ui/material_icon.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

namespace {

constexpr int rowHeight = 52;
constexpr int markSize = 22;
constexpr int sidePadding = 20;
QColor markOff() {
    return ThemeColors::ring();
}

QFont rowFont() {
    return getAppTextStyle(Qt::black, 600, 14).font;
}

} // namespace

ChoiceListRow::ChoiceListRow(int index, const QStringList& items,
                             platform::state::RxList<bool>& flags, SelectionType type,
                             std::function<void(int, QWidget*)> onTap, QWidget* parent)
    : QWidget(parent)
    , index_(index)
    , items_(items)
    , flags_(flags)
    , type_(type)
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("choiceListRow"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Listening must begin before the first refresh. When the lengths differ, refresh just
    // replaces the flags and returns, and it is the notification that then sets the row's state
    // and height.
    subscription_ = flags_.listen([this](const QList<bool>&) { refresh(); });
    refresh();
}

QString ChoiceListRow::text() const {
    return empty_ ? QString() : items_.at(index_);
}

void ChoiceListRow::refresh() {
    // The flags must pair with the items; a list of another length is replaced (which
    // notifies every row, this one included, again).
    if (flags_.size() != items_.size()) {
        flags_.assignAll(QList<bool>(items_.size(), false));
        return;
    }
    // With three items, an index of 3 or -1 gives an empty row; text() and tap() rely on empty_ to
    // stay within the list.
    const bool empty = index_ < 0 || index_ >= items_.size() || index_ >= flags_.size();
    chosen_ = !empty && flags_.at(index_);
    // empty_ starts false, so a normal row would look unchanged on the first pass; sized_ makes
    // sure its height is set once.
    if (!sized_ || empty != empty_) {
        empty_ = empty;
        sized_ = true;
        setFixedHeight(empty_ ? 0 : rowHeight);
    }
    update();
}

void ChoiceListRow::tap() {
    if (!empty_ && onTap_)
        onTap_(index_, this);
}

QSize ChoiceListRow::sizeHint() const {
    if (empty_)
        return {0, 0};
    return {QFontMetrics(rowFont()).horizontalAdvance(text()) + 2 * sidePadding + markSize + 12,
            rowHeight};
}

void ChoiceListRow::paintEvent(QPaintEvent* /*event*/) {
    if (empty_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(sidePadding, (height() - markSize) / 2.0, markSize, markSize);
    if (type_ == SelectionType::radio) {
        p.setPen(QPen(chosen_ ? QColor(Qt::black) : markOff(), 2));
        p.setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to each side of its outline. Pulling the circle in by 1 keeps it
        // within the 22 square.
        p.drawEllipse(mark.adjusted(1, 1, -1, -1));
        if (chosen_) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(mark.center(), 5.0, 5.0);
        }
    } else if (chosen_) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(mark, 5, 5);
        const int check = 16;
        p.drawPixmap(QPointF(mark.center().x() - check / 2.0, mark.center().y() - check / 2.0),
                     platform::ui::materialIconPixmap(QStringLiteral("check"), check, Qt::white,
                                                      devicePixelRatioF()));
    } else {
        p.setPen(QPen(markOff(), 2));
        p.setBrush(Qt::NoBrush);
        // Pulled in by 1 for the pen, with radius 4, so that the outer corner has the radius 5 of
        // the filled mark.
        p.drawRoundedRect(mark.adjusted(1, 1, -1, -1), 4, 4);
    }
    p.setFont(rowFont());
    p.setPen(Qt::black);
    const qreal textLeft = mark.right() + 14;
    p.drawText(QRectF(textLeft, 0, width() - textLeft - sidePadding, height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(rowFont()).elidedText(text(), Qt::ElideRight,
                                                  int(width() - textLeft - sidePadding)));
}

void ChoiceListRow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ChoiceListRow::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed and released on this row; dragging off before the
    // release cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset before tap(), because the action may rebuild the list and this row with it.
    pressed_ = false;
    event->accept();
    if (click)
        tap();
}

} // namespace corvane
