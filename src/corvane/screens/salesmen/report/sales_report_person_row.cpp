/*
 * Measures and paints one row by hand. The constructor and font changes run measureTexts, which
 * caches the fonts, line heights and size; the size hints and paintEvent read that cache. Icons
 * come from a cache shared by the rows, keyed by position and pixel ratio.
 */
#include "corvane/screens/salesmen/report/sales_report_person_row.h"

#include "corvane/screens/salesmen/widgets/sales_status_row.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace corvane {

namespace {

constexpr int kSide = 10;
constexpr int kVertical = 8;
constexpr int kIconBox = 32;
constexpr int kIconSize = 18;
constexpr int kIconGap = 10;
constexpr int kLineGap = 2;
constexpr int kRadius = 10;
// Icon and padding need 2 * 8 + 32 = 48 pixels, so this floor decides the height until the texts
// are taller than 36.
constexpr int kMinimumBox = 52;

QFont sized(QFont font, int pixels, QFont::Weight weight) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The icon of a position in its colour, drawn once per icon and pixel ratio: the colour repeats
// every 10 positions and the icon every 30, so the position modulo 30 names both.
QPixmap iconFor(int index, qreal ratio) {
    static QHash<qint64, QPixmap> drawn;
    // The second modulo brings negative positions into range: with 30 icons, -1 gives -1 + 30 =
    // 29.
    const int at = ((index % SalesStatusRow::kIconCount) + SalesStatusRow::kIconCount) %
                   SalesStatusRow::kIconCount;
    // The position is below the icon count, so the two parts cannot run into each other: ratio 1.5
    // and position 4 give 150 * 30 + 4 = 4504.
    const qint64 key = qint64(ratio * 100) * SalesStatusRow::kIconCount + at;
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd())
        found = drawn.insert(key,
                             platform::ui::materialIconPixmap(SalesStatusRow::iconAt(at), kIconSize,
                                                              SalesStatusRow::colourAt(at), ratio));
    return *found;
}

} // namespace

SalesReportPersonRow::SalesReportPersonRow(int index, QString name, QString role, QWidget* parent)
    : QAbstractButton(parent)
    , index_(index)
    , role_(std::move(role)) {
    setObjectName(QStringLiteral("salesReportPerson"));
    // The button's own text holds the name; name() and paintEvent read it from there.
    setText(name);
    setAccessibleName(name);
    if (!role_.isEmpty())
        setAccessibleDescription(role_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the highlight in paintEvent relies
    // on.
    setAttribute(Qt::WA_Hover, true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Must follow the setting of role_, because a role adds a line to the height.
    measureTexts();
}

void SalesReportPersonRow::measureTexts() {
    metrics_.name = sized(font(), 14, QFont::DemiBold);
    metrics_.role = sized(font(), 12, QFont::Normal);
    metrics_.nameHeight = QFontMetrics(metrics_.name).height();
    metrics_.roleHeight = QFontMetrics(metrics_.role).height();
    int texts = metrics_.nameHeight;
    if (!role_.isEmpty())
        texts += kLineGap + metrics_.roleHeight;
    // With line heights of 17 and 15 the texts take 17 + 2 + 15 = 34, the content 16 + 34 = 50,
    // and the floor of 52 wins; with the gap the row is 58 high.
    const int box = std::max(kMinimumBox, 2 * kVertical + std::max(kIconBox, texts));
    size_ = QSize(240, box + kGap);
}

QSize SalesReportPersonRow::sizeHint() const {
    return size_;
}

QSize SalesReportPersonRow::minimumSizeHint() const {
    return size_;
}

void SalesReportPersonRow::changeEvent(QEvent* event) {
    // The cached fonts and heights derive from the widget's font, so they are measured anew before
    // the layout is told that the size hint changed.
    if (event->type() == QEvent::FontChange) {
        measureTexts();
        updateGeometry();
    }
    QAbstractButton::changeEvent(event);
}

void SalesReportPersonRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // widget. The gap at the bottom stays unpainted.
    const QRectF box = QRectF(0, 0, width(), height() - kGap).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(hasFocus() ? ThemeColors::focusRing() : ThemeColors::line(), 1));
    painter.setBrush(underMouse() || isDown() ? ThemeColors::rowHighlight()
                                              : ThemeColors::surface());
    painter.drawRoundedRect(box, kRadius, kRadius);

    const int boxHeight = height() - kGap;
    const QRect icon(kSide, (boxHeight - kIconBox) / 2, kIconBox, kIconBox);
    QColor tint = SalesStatusRow::colourAt(index_);
    tint.setAlpha(30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(icon), 8, 8);
    const QPixmap picture = iconFor(index_, devicePixelRatioF());
    painter.drawPixmap(icon.x() + (kIconBox - kIconSize) / 2, icon.y() + (kIconBox - kIconSize) / 2,
                       picture);

    // QRect::right() is the last pixel inside the rectangle, hence the + 1: 10 + 32 + 10 puts the
    // text at 52.
    const int left = icon.right() + 1 + kIconGap;
    // Clamped at zero for a very narrow row. At a width of 240 this leaves 240 - 52 - 10 - 2 =
    // 176.
    const int textWidth = std::max(0, width() - left - kSide - 2);
    // The same sum as in measureTexts; the two must stay in step or the texts no longer fit the
    // measured height.
    int texts = metrics_.nameHeight;
    if (!role_.isEmpty())
        texts += kLineGap + metrics_.roleHeight;
    int y = (boxHeight - texts) / 2;
    painter.setFont(metrics_.name);
    painter.setPen(ThemeColors::headingText());
    const QFontMetrics nameMetrics = painter.fontMetrics();
    painter.drawText(QRect(left, y, textWidth, metrics_.nameHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     nameMetrics.elidedText(text(), Qt::ElideRight, textWidth));
    // Without a role its line was left out of the sum above, so the name already sits in the
    // middle.
    if (role_.isEmpty())
        return;
    y += metrics_.nameHeight + kLineGap;
    painter.setFont(metrics_.role);
    painter.setPen(ThemeColors::mutedText());
    const QFontMetrics roleMetrics = painter.fontMetrics();
    painter.drawText(QRect(left, y, textWidth, metrics_.roleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     roleMetrics.elidedText(role_, Qt::ElideRight, textWidth));
}

} // namespace corvane
