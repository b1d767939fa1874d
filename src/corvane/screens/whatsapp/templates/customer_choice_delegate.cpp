#include "corvane/screens/whatsapp/templates/customer_choice_delegate.h"

#include "corvane/screens/whatsapp/templates/customer_choice_model.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/scroll_to_load_spinner.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

QFont fontOf(const QFont& base, int pixelSize, QFont::Weight weight) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// One line of text from its baseline, cut with an ellipsis when wider than `room`. A text
// that fits even in its font's widest glyphs is drawn without being measured first: shaping a
// text is most of what a row costs, and a measure would shape it a second time.
void drawLine(QPainter* painter, const QFont& font, const QPoint& baseline, int room,
              int widestGlyph, const QString& text) {
    if (text.size() * qsizetype(widestGlyph) <= room)
        painter->drawText(baseline, text);
    else
        painter->drawText(baseline, QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
}

const CustomerChoice* customerOf(const QModelIndex& index) {
    const auto* rows = qobject_cast<const CustomerChoiceModel*>(index.model());
    return rows ? rows->customerAt(index.row()) : nullptr;
}

} // namespace

CustomerChoiceDelegate::CustomerChoiceDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , view_(view) {
    const QFont base = view ? view->font() : QFont();
    nameFont_ = fontOf(base, 14, QFont::DemiBold);
    lineFont_ = fontOf(base, 12, QFont::Normal);
    const QFontMetrics name(nameFont_);
    const QFontMetrics line(lineFont_);
    nameHeight_ = name.height();
    lineHeight_ = line.height();
    nameAscent_ = name.ascent();
    lineAscent_ = line.ascent();
    nameMaxWidth_ = name.maxWidth();
    lineMaxWidth_ = line.maxWidth();
    // The size a check box without a text asks for in this view, with the style (and style
    // sheet) the view has: the painted box stands where that check box stood.
    if (view) {
        const QCheckBox probe(view);
        boxSize_ = probe.sizeHint();
    }
}

int CustomerChoiceDelegate::contentHeight(int lines) const {
    const int words = nameHeight_ + lines * (kLineGap + lineHeight_);
    return kPadV + std::max(words, boxSize_.height()) + kPadV;
}

QSize CustomerChoiceDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const CustomerChoice* customer = customerOf(index);
    if (customer == nullptr)
        return {option.rect.width(), kLoadingRowHeight};
    // The divider under the row is part of it.
    return {option.rect.width(), contentHeight(CustomerChoiceModel::lineCountOf(*customer)) + 1};
}

bool CustomerChoiceDelegate::reachesPaintedArea(int top, int height) const {
    if (paintedArea_.isNull())
        return true;
    // Glyphs may reach past their line's box (accents, the marks of a fallback font): the box
    // counts widened by its own height above and below.
    return top + 2 * height > paintedArea_.top() && top - height <= paintedArea_.bottom();
}

QRect CustomerChoiceDelegate::checkBoxRect(const QRect& rowRect) const {
    return {rowRect.left() + kSide, rowRect.top() + kPadV, boxSize_.width(), boxSize_.height()};
}

void CustomerChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const CustomerChoice* customer = customerOf(index);
    painter->save();
    if (customer == nullptr) {
        // A further page may come: the lists' progress ring in the middle of the row.
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal stroke = 2.5;
        const QRectF ring(option.rect.center().x() + 1 - kSpinnerSize / 2.0 + stroke / 2,
                          option.rect.top() + (option.rect.height() - kSpinnerSize) / 2 +
                              stroke / 2,
                          kSpinnerSize - stroke, kSpinnerSize - stroke);
        painter->setPen(QPen(ScrollToLoadSpinner::trackColor, stroke));
        painter->drawEllipse(ring);
        QPen arc(ThemeColors::accent(), stroke);
        arc.setCapStyle(Qt::RoundCap);
        painter->setPen(arc);
        painter->drawArc(ring, int(-spinnerTurn_ * 360 * 16) + 90 * 16, -100 * 16);
        painter->restore();
        return;
    }
    const QRect row = option.rect;
    const QStringList lines = CustomerChoiceModel::linesOf(*customer);
    const int content = contentHeight(int(lines.size()));

    QStyleOptionButton box;
    box.rect = checkBoxRect(row);
    box.state = QStyle::State_Enabled;
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                       : QStyle::State_Off;
    if (option.state.testFlag(QStyle::State_HasFocus))
        box.state |= QStyle::State_HasFocus;
    box.palette = option.palette;
    box.direction = option.direction;
    box.fontMetrics = option.fontMetrics;
    QStyle* style = view_ ? view_->style() : option.widget ? option.widget->style() : nullptr;
    if (style)
        drawCheckBox(painter, style, box);

    // The texts stand beside the box; taller than the box, they fill the row's height from its
    // top, shorter, they sit in its middle.
    const int left = box.rect.right() + 1 + kBoxGap;
    const int room = std::max(0, row.right() - kSide - left + 1);
    const int words = nameHeight_ + int(lines.size()) * (kLineGap + lineHeight_);
    int y = row.top() + kPadV + std::max(0, (content - 2 * kPadV - words) / 2);
    if (reachesPaintedArea(y, nameHeight_)) {
        painter->setFont(nameFont_);
        painter->setPen(ThemeColors::headingText());
        drawLine(painter, nameFont_, QPoint(left, y + nameAscent_), room, nameMaxWidth_,
                 CustomerChoiceModel::titleOf(*customer));
    }
    y += nameHeight_;
    painter->setFont(lineFont_);
    painter->setPen(ThemeColors::secondaryText());
    for (const QString& line : lines) {
        y += kLineGap;
        if (reachesPaintedArea(y, lineHeight_))
            drawLine(painter, lineFont_, QPoint(left, y + lineAscent_), room, lineMaxWidth_, line);
        y += lineHeight_;
    }
    painter->fillRect(QRect(row.left(), row.top() + content, row.width(), 1),
                      ThemeColors::softLine());
    painter->restore();
}

void CustomerChoiceDelegate::drawCheckBox(QPainter* painter, QStyle* style,
                                          const QStyleOptionButton& box) const {
    // A fractional pixel ratio places a kept picture on other device pixels than a box drawn
    // in place: such a screen draws each box.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (box.rect.size() != boxSize_ || ratio != std::floor(ratio) || ratio < 1) {
        style->drawControl(QStyle::CE_CheckBox, &box, painter, view_);
        return;
    }
    painter->drawPixmap(box.rect.topLeft(), keptBoxOf(style, box, ratio));
}

const QPixmap& CustomerChoiceDelegate::keptBoxOf(QStyle* style, const QStyleOptionButton& box,
                                                 qreal ratio) const {
    const quint64 palette = box.palette.cacheKey();
    for (const KeptBox& kept : keptBoxes_) {
        if (kept.state == box.state && kept.palette == palette && kept.style == style &&
            kept.ratio == ratio && kept.direction == box.direction)
            return kept.picture;
    }
    // The box of this state as the style draws it, kept: drawing a check box is about a
    // sixth of a row's paint, and a list shows two or three states at most.
    QPixmap picture(boxSize_ * int(ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter inPicture(&picture);
        QStyleOptionButton atOrigin(box);
        atOrigin.rect = QRect(QPoint(0, 0), boxSize_);
        style->drawControl(QStyle::CE_CheckBox, &atOrigin, &inPicture, view_);
    }
    if (keptBoxes_.size() >= kKeptBoxes)
        keptBoxes_.removeFirst();
    keptBoxes_.append({box.state, palette, style, ratio, box.direction, picture});
    return keptBoxes_.constLast().picture;
}

void CustomerChoiceDelegate::keepUntickedBox() {
    if (view_ == nullptr || boxSize_.isEmpty())
        return;
    // The look a row's box has when the view paints it: the view's palette and direction
    // (its item option is made from the view), drawn on the viewport.
    const qreal ratio = view_->viewport()->devicePixelRatioF();
    if (ratio != std::floor(ratio) || ratio < 1)
        return;
    QStyleOptionButton box;
    box.rect = QRect(QPoint(0, 0), boxSize_);
    box.state = QStyle::State_Enabled | QStyle::State_Off;
    box.palette = view_->palette();
    box.direction = view_->layoutDirection();
    box.fontMetrics = view_->fontMetrics();
    (void)keptBoxOf(view_->style(), box, ratio);
}

bool CustomerChoiceDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    if (!model || !(model->flags(index) & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto toggle = [&] {
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // The view hands a release on only when the press was on the same row.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint()))
            return toggle();
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // The double click's first click already toggled.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return toggle();
        return false;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}

void CustomerChoiceView::paintEvent(QPaintEvent* event) {
    auto* rows = qobject_cast<CustomerChoiceDelegate*>(itemDelegate());
    if (rows)
        rows->setPaintedArea(event->rect());
    QListView::paintEvent(event);
    if (rows)
        rows->setPaintedArea({});
}

} // namespace corvane
