/*
 * Draws a ledger line straight from the model's roles, without a widget per row, and turns a left
 * click on the card into editRequested. Painting, the click test and editRect all start from
 * cardOf, so the drawn card and its clickable area stay the same. The layout is fixed: a top line,
 * a title and three amount boxes measured from the bottom of a row of constant height.
 */
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_delegate.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

// These heights must fit PersonalLedgerDelegate::kRowHeight. Of 132, two half gaps of 6 leave a
// card of 120, and the padding of 12 on both sides leaves 96. The top line (20), a gap of 4, the
// title (22) and the boxes (44) use 90, so 6 remain between title and boxes. A larger part here
// needs a taller row, or the boxes run into the title.
constexpr int kSidePadding = 16;
constexpr int kHalfGap = 6;
constexpr int kInner = 12;
constexpr int kTopLine = 20;
constexpr int kTitleLine = 22;
constexpr int kColumnHeight = 44;
constexpr int kColumnGap = 8;
constexpr int kRadius = 12;

// The fonts are made once: a row is painted on every scroll step.
const QFont& smallFont() {
    // Only the font of the style is used; the colour comes from the pen set while painting.
    static const QFont font = textStyleW500(ThemeColors::secondaryText(), 12).font;
    return font;
}
const QFont& titleFont() {
    static const QFont font = textStyleW700(ThemeColors::strongText(), 15).font;
    return font;
}
const QFont& labelFont() {
    static const QFont font = textStyleW500(ThemeColors::secondaryText(), 11).font;
    return font;
}
const QFont& valueFont() {
    static const QFont font = textStyleW700(ThemeColors::strongText(), 13).font;
    return font;
}

// Each row gives half of the gap, so neighbouring cards stand 12 apart. A row of 400 by 132 at 0,0
// gives a card at 16,6 of 368 by 120.
QRect cardOf(const QRect& row) {
    return row.adjusted(kSidePadding, kHalfGap, -kSidePadding, -kHalfGap);
}

const QString kEdit = QStringLiteral("Edit Entry");

} // namespace

PersonalLedgerDelegate::PersonalLedgerDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view) {}

QSize PersonalLedgerDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex&) const {
    return {option.rect.width(), kRowHeight};
}

QRect PersonalLedgerDelegate::editRect(const QRect& rowRect) {
    const QRect card = cardOf(rowRect).adjusted(kInner, kInner, -kInner, -kInner);
    const int width = QFontMetrics(smallFont()).horizontalAdvance(kEdit) + 16;
    // QRect::right() is the last column inside the rectangle, hence the + 1. In a row 400 wide at
    // 0 the inner area covers columns 28 to 371; a text 60 wide makes the action 76 wide, from 296
    // to 371.
    return {card.right() - width + 1, card.top(), width, kTopLine};
}

void PersonalLedgerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The view uses one painter for many rows, so pen, font and render hint are put back at the
    // end or they would carry over into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardOf(option.rect);
    QPainterPath path;
    // The inset of half a pixel puts the middle of the 1 wide outline on pixel centres, which
    // keeps its straight edges sharp under antialiasing.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->fillPath(path, hovered ? ThemeColors::panel() : ThemeColors::surface());
    const bool focused = option.state & QStyle::State_HasFocus;
    painter->setPen(QPen(focused ? ThemeColors::focusRing() : ThemeColors::line(), 1));
    painter->drawPath(path);

    const QRect inner = card.adjusted(kInner, kInner, -kInner, -kInner);
    const QRect edit = editRect(option.rect);

    // Top line: date and number at the left, the type tag, then the action.
    QStringList top;
    // Empty parts are left out, so the separator appears only between two texts that exist.
    for (const int role : {int(DateRole), int(NumberRole)}) {
        const QString text = index.data(role).toString();
        if (!text.isEmpty())
            top.append(text);
    }
    painter->setFont(smallFont());
    painter->setPen(ThemeColors::secondaryText());
    const QFontMetrics small(smallFont());
    const QString type = index.data(TypeRole).toString();
    int tagWidth = 0;
    if (!type.isEmpty()) {
        // A long type may take at most a third of the inner width, 114 of 344, and is then elided,
        // which leaves room for the date and number.
        tagWidth = qMin(small.horizontalAdvance(type) + 16, inner.width() / 3);
        const QRect tag(edit.left() - 8 - tagWidth, inner.top(), tagWidth, kTopLine);
        const QColor colour = ThemeColors::accent();
        QColor fill = colour;
        fill.setAlphaF(0.1);
        QPainterPath tagPath;
        tagPath.addRoundedRect(QRectF(tag), 6, 6);
        painter->fillPath(tagPath, fill);
        painter->setPen(colour);
        painter->drawText(tag, Qt::AlignCenter,
                          small.elidedText(type, Qt::ElideRight, tag.width() - 8));
        // From here tagWidth includes the gap to the tag, and it stays 0 without a type. With the
        // action at 296 and a tag of 66, the date and number get 296 - 28 - 74 - 8 = 186; without
        // a tag they get 260.
        tagWidth += 8;
    }
    painter->setPen(ThemeColors::secondaryText());
    const QRect topText(inner.left(), inner.top(), edit.left() - inner.left() - tagWidth - 8,
                        kTopLine);
    painter->drawText(
        topText, Qt::AlignVCenter | Qt::AlignLeft,
        small.elidedText(top.join(QStringLiteral("  •  ")), Qt::ElideRight, topText.width()));
    painter->setPen(ThemeColors::accent());
    painter->drawText(edit, Qt::AlignCenter, kEdit);

    // Title.
    const QRect title(inner.left(), inner.top() + kTopLine + 4, inner.width(), kTitleLine);
    painter->setFont(titleFont());
    painter->setPen(ThemeColors::strongText());
    painter->drawText(
        title, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(titleFont())
            .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, title.width()));

    // The three amounts.
    const QList<QPair<QString, int>> columns{{QStringLiteral("Credit"), CreditRole},
                                             {QStringLiteral("Debit"), DebitRole},
                                             {QStringLiteral("Balance"), BalanceRole}};
    const int top3 = inner.bottom() - kColumnHeight + 1;
    // Integer division may leave a spare pixel or two at the right: an inner width of 344 gives
    // (344 - 16) / 3 = 109, with boxes starting at 28, 145 and 262.
    const int width = (inner.width() - kColumnGap * 2) / 3;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = index.data(columns.at(i).second).toString();
        // The look is chosen from the label and the raw value, before an empty value is replaced
        // by "-" for drawing.
        const GenericAccountMobileCard::ColumnLook look =
            GenericAccountMobileCard::columnLook(columns.at(i).first, value);
        const QRect box(inner.left() + i * (width + kColumnGap), top3, width, kColumnHeight);
        QPainterPath boxPath;
        boxPath.addRoundedRect(QRectF(box), 8, 8);
        painter->fillPath(boxPath, look.fill);
        painter->setFont(labelFont());
        painter->setPen(ThemeColors::secondaryText());
        painter->drawText(box.adjusted(8, 4, -8, -box.height() / 2),
                          Qt::AlignLeft | Qt::AlignVCenter, columns.at(i).first);
        painter->setFont(valueFont());
        painter->setPen(look.text);
        // In a box 44 high the value line starts 20 below the top and ends 4 above the bottom, so
        // it is 20 high.
        const QRect valueRect = box.adjusted(8, box.height() / 2 - 2, -8, -4);
        painter->drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(valueFont())
                              .elidedText(value.isEmpty() ? QStringLiteral("-") : value,
                                          Qt::ElideRight, valueRect.width()));
    }
    painter->restore();
}

// The release position is tested against the card, not the row: in a row at 0,0 a release at y 3
// falls in the gap and goes to the base class, while one at y 50 emits the signal. Returning true
// marks the event as handled.
bool PersonalLedgerDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            cardOf(option.rect).contains(mouse->position().toPoint())) {
            emit editRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace corvane
