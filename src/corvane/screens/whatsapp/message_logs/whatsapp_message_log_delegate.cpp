#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_delegate.h"

#include "corvane/screens/whatsapp/message_logs/message_log_row_model.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QToolTip>

#include <algorithm>

namespace corvane {

namespace {

// Around each card: the room beside it and half the gap between two cards.
constexpr int kSide = 12;
constexpr int kHalfGap = 6;
// Inside a card.
constexpr int kPadLeft = 14;
constexpr int kPadTop = 12;
constexpr int kPadBottom = 10;
constexpr int kSectionGap = 10;
constexpr int kLineGap = 2;
constexpr int kClockGap = 6;
constexpr int kChipGap = 6;
constexpr int kButtonGap = 8;
constexpr int kButtonIcon = 20;
constexpr int kLineIcon = 14;
constexpr int kChipIcon = 12;
constexpr qreal kCardRadius = 14;

QFont fontOf(const QFont& base, int pixelSize, QFont::Weight weight) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor shade(QRgb value) {
    return QColor::fromRgba(value);
}

void drawIcon(QPainter* painter, const QRect& target, const QString& name, int size,
              const QColor& color) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(target, platform::ui::materialIconPixmap(name, size, color, ratio));
}

// The card's rounded face and outline (the accent's while it has the focus). Its antialiased
// outline is the dearest part of a row to draw, and the rows have few sizes: each face is drawn
// once and kept.
QPixmap cardFace(const QSize& size, bool focused, qreal ratio) {
    const QString key =
        QStringLiteral("messageLogCard:%1:%2:%3:%4:%5:%6")
            .arg(size.width())
            .arg(size.height())
            .arg(focused)
            .arg(ratio)
            .arg(ThemeColors::surface().rgba(), 0, 16)
            .arg((focused ? ThemeColors::accent() : ThemeColors::line()).rgba(), 0, 16);
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    face = QPixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5),
                           kCardRadius, kCardRadius);
    painter.fillPath(outline, ThemeColors::surface());
    painter.setPen(QPen(focused ? ThemeColors::accent() : ThemeColors::line(), focused ? 2 : 1));
    painter.drawPath(outline);
    painter.end();
    QPixmapCache::insert(key, face);
    return face;
}

const WhatsAppMessageLogItem* itemOf(const QModelIndex& index) {
    const auto* rows = qobject_cast<const MessageLogRowModel*>(index.model());
    return rows ? rows->itemAt(index.row()) : nullptr;
}

} // namespace

WhatsAppMessageLogDelegate::Face
WhatsAppMessageLogDelegate::faceOf(const WhatsAppMessageLogItem& row) {
    Face face;
    face.title = MessageLogRowText::title(row);
    face.direction = MessageLogRowText::direction(row.type);
    face.status = MessageLogRowText::status(row.status);
    const QString name = row.templateName.value_or(QString());
    face.templateName = name.isEmpty() ? QStringLiteral("-") : name;
    face.category = row.templateCategory.value_or(QString());
    const MessageLogRowText::DateAndTime at = MessageLogRowText::split(row.dateTime);
    face.date = at.date;
    face.time = at.time;
    face.actions = actionsOf(row);
    return face;
}

QList<WhatsAppMessageLogDelegate::Action>
WhatsAppMessageLogDelegate::actionsOf(const WhatsAppMessageLogItem& row) {
    if (row.sendNumber.value_or(QString()).isEmpty())
        return {Action::preview};
    return {Action::preview, Action::whatsApp, Action::call};
}

QString WhatsAppMessageLogDelegate::actionName(Action action) {
    switch (action) {
    case Action::preview:
        return QStringLiteral("Preview Message");
    case Action::whatsApp:
        return QStringLiteral("WhatsApp");
    case Action::call:
        return QStringLiteral("Call");
    }
    return {};
}

WhatsAppMessageLogDelegate::WhatsAppMessageLogDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , view_(view) {
    const QFont base = view ? view->font() : QFont();
    fonts_.title = fontOf(base, 15, QFont::Bold);
    fonts_.chip = fontOf(base, 11, QFont::Bold);
    fonts_.caption = fontOf(base, 11, QFont::Normal);
    fonts_.name = fontOf(base, 13, QFont::DemiBold);
    fonts_.category = fontOf(base, 12, QFont::Normal);
    fonts_.when = fontOf(base, 12, QFont::Normal);
    fonts_.titleHeight = QFontMetrics(fonts_.title).height();
    fonts_.chipHeight = QFontMetrics(fonts_.chip).height() + 6;
    fonts_.captionHeight = QFontMetrics(fonts_.caption).height();
    fonts_.nameHeight = QFontMetrics(fonts_.name).height();
    fonts_.categoryHeight = QFontMetrics(fonts_.category).height();
    fonts_.whenHeight = std::max(QFontMetrics(fonts_.when).height(), kLineIcon);
    whatsAppLogo_ =
        QPixmap(QStringLiteral(":/corvane/assets/images/whatsapp.png"))
            .scaled(kButtonIcon, kButtonIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int WhatsAppMessageLogDelegate::topLineHeight() const {
    return std::max(fonts_.titleHeight, fonts_.chipHeight);
}

int WhatsAppMessageLogDelegate::middleHeight(bool hasCategory, bool hasTime) const {
    int left = fonts_.captionHeight + kLineGap + fonts_.nameHeight;
    if (hasCategory)
        left += kLineGap + fonts_.categoryHeight;
    int right = fonts_.whenHeight;
    if (hasTime)
        right += kClockGap + fonts_.whenHeight;
    return std::max(left, right);
}

QSize WhatsAppMessageLogDelegate::sizeHint(const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const WhatsAppMessageLogItem* row = itemOf(index);
    if (row == nullptr)
        return {option.rect.width(), kLoadingRowHeight};
    const bool hasCategory = !row->templateCategory.value_or(QString()).isEmpty();
    const bool hasTime = !MessageLogRowText::split(row->dateTime).time.isEmpty();
    const int card = kPadTop + topLineHeight() + kSectionGap + middleHeight(hasCategory, hasTime) +
                     kSectionGap + kButtonSize + kPadBottom;
    return {option.rect.width(), 2 * kHalfGap + card};
}

QRect WhatsAppMessageLogDelegate::buttonRect(const QRect& rowRect, const QModelIndex& index,
                                             Action action) const {
    const WhatsAppMessageLogItem* row = itemOf(index);
    if (row == nullptr)
        return {};
    const QList<Action> actions = actionsOf(*row);
    const qsizetype at = actions.indexOf(action);
    if (at < 0)
        return {};
    const QRect card = rowRect.adjusted(kSide, kHalfGap, -kSide, -kHalfGap);
    // The buttons sit at the right end of the card's last line, in the order of the actions.
    const int fromRight = int(actions.size() - 1 - at);
    const int right = card.right() - kPadLeft - fromRight * (kButtonSize + kButtonGap);
    const int top = card.bottom() - kPadBottom - kButtonSize + 1;
    return {right - kButtonSize + 1, top, kButtonSize, kButtonSize};
}

std::optional<WhatsAppMessageLogDelegate::Action>
WhatsAppMessageLogDelegate::actionAt(const QRect& rowRect, const QModelIndex& index,
                                     const QPoint& point) const {
    for (const Action action : {Action::preview, Action::whatsApp, Action::call}) {
        const QRect button = buttonRect(rowRect, index, action);
        if (!button.isEmpty() && button.contains(point))
            return action;
    }
    return std::nullopt;
}

void WhatsAppMessageLogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (const WhatsAppMessageLogItem* row = itemOf(index)) {
        paintRow(painter, option, *row, index);
    } else {
        // The further page loading: a small progress ring in the middle of the row.
        const QRect ring(option.rect.center().x() - 9, option.rect.center().y() - 9, 18, 18);
        painter->setPen(QPen(ThemeColors::accent(), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(ring, 90 * 16, -270 * 16);
    }
    painter->restore();
}

int WhatsAppMessageLogDelegate::paintChip(QPainter* painter, int right, int middleY,
                                          const MessageLogRowText::Chip& chip, const QColor& ink,
                                          const QColor& fill, const QString& icon) const {
    const QFontMetrics metrics(fonts_.chip);
    const int textWidth = metrics.horizontalAdvance(chip.text);
    const int iconRoom = icon.isEmpty() ? 0 : kChipIcon + 4;
    const int width = 8 + iconRoom + textWidth + 10;
    const int height = fonts_.chipHeight;
    const QRect box(right - width + 1, middleY - height / 2, width, height);
    QPainterPath pill;
    const qreal radius = std::min<qreal>(10, height / 2.0);
    pill.addRoundedRect(QRectF(box), radius, radius);
    painter->fillPath(pill, fill);
    int x = box.left() + 8;
    if (!icon.isEmpty()) {
        drawIcon(painter, QRect(x, middleY - kChipIcon / 2, kChipIcon, kChipIcon), icon, kChipIcon,
                 ink);
        x += iconRoom;
    }
    painter->setFont(fonts_.chip);
    painter->setPen(ink);
    painter->drawText(QRect(x, box.top(), textWidth + 1, height), Qt::AlignLeft | Qt::AlignVCenter,
                      chip.text);
    return box.left();
}

void WhatsAppMessageLogDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option,
                                          const WhatsAppMessageLogItem& row,
                                          const QModelIndex& index) const {
    const Face face = faceOf(row);
    const QRect card = option.rect.adjusted(kSide, kHalfGap, -kSide, -kHalfGap);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(
        card.topLeft(),
        cardFace(card.size(), option.state.testFlag(QStyle::State_HasFocus), ratio));

    const int left = card.left() + kPadLeft;
    const int right = card.right() - kPadLeft;

    // The number, then the direction and status chips at the right.
    const int topLine = topLineHeight();
    const int top = card.top() + kPadTop;
    const int chipMiddle = top + topLine / 2;
    QColor statusInk = shade(Shades::blue600);
    QColor statusFill = shade(Shades::blue100);
    if (face.status.tone == MessageLogRowText::Tone::green) {
        statusInk = shade(Shades::emerald600);
        statusFill = shade(Shades::emerald100);
    } else if (face.status.tone == MessageLogRowText::Tone::red) {
        statusInk = shade(Shades::red600);
        statusFill = shade(Shades::red100);
    }
    int chipsLeft = paintChip(painter, right, chipMiddle, face.status, statusInk, statusFill, {});
    chipsLeft = paintChip(painter, chipsLeft - kChipGap, chipMiddle, face.direction,
                          shade(Shades::grey600), shade(Shades::grey100),
                          face.direction.incoming ? QStringLiteral("call_received")
                                                  : QStringLiteral("call_made"));
    const int titleRoom = std::max(0, chipsLeft - kChipGap - left);
    painter->setFont(fonts_.title);
    painter->setPen(ThemeColors::headingText());
    painter->drawText(QRect(left, top, titleRoom, topLine), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(fonts_.title).elidedText(face.title, Qt::ElideRight, titleRoom));

    // The template at the left, the date and time at the right.
    const int middle = top + topLine + kSectionGap;
    int whenWidth = 0;
    const QFontMetrics whenMetrics(fonts_.when);
    const auto whenLine = [&](int y, const QString& icon, const QString& text) {
        const int textWidth = whenMetrics.horizontalAdvance(text);
        painter->setFont(fonts_.when);
        painter->setPen(ThemeColors::headingText());
        painter->drawText(QRect(right - textWidth, y, textWidth + 1, fonts_.whenHeight),
                          Qt::AlignRight | Qt::AlignVCenter, text);
        const int iconLeft = right - textWidth - kClockGap - kLineIcon;
        drawIcon(painter,
                 QRect(iconLeft, y + (fonts_.whenHeight - kLineIcon) / 2, kLineIcon, kLineIcon),
                 icon, kLineIcon, ThemeColors::mutedText());
        whenWidth = std::max(whenWidth, textWidth + kClockGap + kLineIcon);
    };
    whenLine(middle, QStringLiteral("calendar_today"), face.date);
    if (!face.time.isEmpty())
        whenLine(middle + fonts_.whenHeight + kClockGap, QStringLiteral("access_time"), face.time);
    const int textRoom = std::max(0, right - whenWidth - kSectionGap - left);
    int y = middle;
    const auto textLine = [&](const QFont& font, int height, const QColor& colour,
                              const QString& text) {
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(QRect(left, y, textRoom, height), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, textRoom));
        y += height + kLineGap;
    };
    textLine(fonts_.caption, fonts_.captionHeight, ThemeColors::secondaryText(),
             QStringLiteral("Template"));
    textLine(fonts_.name, fonts_.nameHeight, ThemeColors::headingText(), face.templateName);
    if (!face.category.isEmpty())
        textLine(fonts_.category, fonts_.categoryHeight, ThemeColors::secondaryText(),
                 face.category);

    // The round buttons at the right end of the last line.
    for (const Action action : face.actions) {
        const QRect button = buttonRect(option.rect, index, action);
        const bool hovered = hoveredRow_ == index.row() && hoveredAction_ == action &&
                             option.state.testFlag(QStyle::State_MouseOver);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? ThemeColors::iconHover() : ThemeColors::quietFill());
        painter->drawEllipse(button);
        const QRect icon(button.center().x() - kButtonIcon / 2 + 1,
                         button.center().y() - kButtonIcon / 2 + 1, kButtonIcon, kButtonIcon);
        switch (action) {
        case Action::preview:
            drawIcon(painter, icon, QStringLiteral("visibility"), kButtonIcon,
                     ThemeColors::accent());
            break;
        case Action::whatsApp:
            painter->drawPixmap(icon.topLeft() + QPoint((kButtonIcon - whatsAppLogo_.width()) / 2,
                                                        (kButtonIcon - whatsAppLogo_.height()) / 2),
                                whatsAppLogo_);
            break;
        case Action::call:
            drawIcon(painter, icon, QStringLiteral("call"), kButtonIcon, shade(Shades::emerald600));
            break;
        }
    }
}

bool WhatsAppMessageLogDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option,
                                             const QModelIndex& index) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<Action> over =
            actionAt(option.rect, index, mouse->position().toPoint());
        const int row = over ? index.row() : -1;
        if (row != hoveredRow_ || (over && *over != hoveredAction_)) {
            hoveredRow_ = row;
            if (over)
                hoveredAction_ = *over;
            if (view_) {
                view_->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
                view_->viewport()->update();
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // The view hands a release on only when the press was on the same row.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (const std::optional<Action> over =
                actionAt(option.rect, index, mouse->position().toPoint())) {
            emit actionRequested(index.row(), *over);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool WhatsAppMessageLogDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                           const QStyleOptionViewItem& option,
                                           const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        if (const std::optional<Action> over = actionAt(option.rect, index, event->pos())) {
            QToolTip::showText(event->globalPos(), actionName(*over), view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace corvane
