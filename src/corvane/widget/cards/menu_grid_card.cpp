/*
 * Paints a whole button tile by hand and leaves press, click and focus handling to the button base
 * class. The accent colour feeds the hover tint, the square's fill and the icon, while the
 * palette's window lightness picks the dark or light variant. shownTitleLines() breaks the label
 * for paintEvent(), and sizeHint() reserves the height those lines need, so the two must use the
 * same font and line height. Mouse and keyboard both reach the action through the clicked signal.
 */
#include "corvane/widget/cards/menu_grid_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace corvane {

namespace {

constexpr int kSquare = 44;
constexpr int kSquareRadius = 12;
constexpr int kIconSize = 22;
constexpr int kPictureSize = 24;
constexpr int kGap = 8;
constexpr int kPadding = 8;
constexpr int kTileRadius = 14;
constexpr int kWidth = 84;

// The order and the length both matter: colorForTitle() indexes this table by remainder, so
// moving, adding or removing an entry recolours existing tiles.
constexpr std::array<QRgb, 12> kPalette = {
    Shades::blueTone65,      Shades::tealTone46,           Shades::materialDeepOrange300,
    Shades::violetTone65,    Shades::materialLightBlue400, Shades::materialGreen400,
    Shades::materialPink300, Shades::materialOrange300,    Shades::materialBlue400,
    Shades::violetTone68,    Shades::materialCyan400,      Shades::materialRed400,
};

} // namespace

MenuGridCard::MenuGridCard(Params params, QWidget* parent)
    : QAbstractButton(parent)
    , params_(std::move(params)) {
    setText(params_.title);
    setAccessibleName(params_.title);
    setToolTip(params_.title);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onTap)
            params_.onTap();
    });
}

// For "AB" the sum is 65 + 66 = 131, and 131 % 12 = 11 picks the last entry. The order of the
// letters does not count, so "BA" gets the same colour, and an empty title gets the first entry.
QColor MenuGridCard::colorForTitle(const QString& title) {
    quint64 sum = 0;
    for (const QChar unit : title)
        sum += unit.unicode();
    return QColor::fromRgba(kPalette[sum % kPalette.size()]);
}

QColor MenuGridCard::accent() const {
    return params_.color.value_or(colorForTitle(params_.title));
}

QColor MenuGridCard::squareFill() const {
    QColor fill = accent();
    fill.setAlphaF(isDark() ? 0.25f : 0.12f);
    return fill;
}

QString MenuGridCard::shownIcon() const {
    return params_.icon.isEmpty() ? QStringLiteral("help_outline") : params_.icon;
}

// Lightness runs from 0 to 255, so 128 splits the range in the middle.
bool MenuGridCard::isDark() const {
    return palette().color(QPalette::Window).lightness() < 128;
}

QFont MenuGridCard::titleFont() const {
    QFont f = font();
    f.setPixelSize(ThemeMetrics::px(10.5));
    f.setWeight(QFont::Medium);
    return f;
}

QStringList MenuGridCard::shownTitleLines() const {
    const QFontMetrics fm(titleFont());
    // A tile 100 wide leaves 84 for the text, which is kWidth; the floor of 1 keeps a very narrow
    // tile from giving a zero or negative width.
    const int width = qMax(1, this->width() > 0 ? this->width() - 2 * kPadding : kWidth);
    QStringList lines;
    QString rest = params_.title.simplified();
    while (!rest.isEmpty() && lines.size() < 2) {
        // The second line takes everything that is left and is elided to fit, so the loop ends
        // here at the latest on its second round.
        if (lines.size() == 1 || fm.horizontalAdvance(rest) <= width) {
            lines.append(fm.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Break the first line at the last space that fits, else inside the word.
        int cut = rest.size();
        // Stopping at 1 puts at least one character on the line even when none fits, so the loop
        // always moves forward.
        while (cut > 1 && fm.horizontalAdvance(rest.left(cut)) > width)
            --cut;
        // The search looks one character past the cut, so a space right after the last fitting
        // letter counts. With "Job Sheets" and a cut of 3 it finds the space at 3 and keeps "Job"
        // whole; with a cut of 6 it goes back to 3 instead of splitting "Sheets".
        const int space = rest.left(cut + 1).lastIndexOf(QLatin1Char(' '));
        if (space > 0)
            cut = space;
        lines.append(rest.left(cut).trimmed());
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

QSize MenuGridCard::sizeHint() const {
    const QFontMetrics fm(titleFont());
    // Two lines are reserved even for a short title, so tiles with the same font get the same
    // height. A font height of 12 gives lines of 14 and a total of 16 + 44 + 8 + 28 = 96.
    const int lineHeight = qRound(fm.height() * 1.2);
    return {kWidth + 2 * kPadding, 2 * kPadding + kSquare + kGap + 2 * lineHeight};
}

void MenuGridCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown() || underMouse()) {
        QColor tint = accent();
        tint.setAlphaF(isDown() ? 0.14f : 0.07f);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(tile, kTileRadius, kTileRadius);
    }
    if (hasFocus() && keyboardFocus_) {
        const qreal ring = ThemeMetrics::get(Metric::FocusRingWidth);
        p.setPen(QPen(ThemeColors::focusRing(), ring));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the path in by half the ring's width keeps the
        // whole stroke inside the tile.
        p.drawRoundedRect(tile.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), kTileRadius,
                          kTileRadius);
    }

    const QRectF square((width() - kSquare) / 2.0, kPadding, kSquare, kSquare);
    p.setPen(Qt::NoPen);
    p.setBrush(squareFill());
    p.drawRoundedRect(square, kSquareRadius, kSquareRadius);

    // A path that cannot be loaded gives a null pixmap, and the tile then falls back to the icon.
    const QPixmap picture = params_.imageAsset.isEmpty() ? QPixmap() : QPixmap(params_.imageAsset);
    if (!picture.isNull()) {
        const QRectF box(square.center().x() - kPictureSize / 2.0,
                         square.center().y() - kPictureSize / 2.0, kPictureSize, kPictureSize);
        p.drawPixmap(box, picture, QRectF(picture.rect()));
    } else {
        p.setFont(platform::ui::materialIconFont(kIconSize));
        p.setPen(accent());
        p.drawText(square, Qt::AlignCenter, platform::ui::materialGlyphName(shownIcon()));
    }

    const QFont f = titleFont();
    p.setFont(f);
    p.setPen(isDark() ? detail::argb(Shades::whiteA179) : ThemeColors::neutralText());
    const QFontMetrics fm(f);
    const int lineHeight = qRound(fm.height() * 1.2);
    int y = kPadding + kSquare + kGap;
    for (const QString& line : shownTitleLines()) {
        p.drawText(QRect(kPadding, y, width() - 2 * kPadding, lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
}

void MenuGridCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Enter runs onTap the same way as the mouse; other keys, Space
        // among them, go to the base class.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void MenuGridCard::focusInEvent(QFocusEvent* event) {
    // Focus that arrives by mouse leaves the flag false, so clicking a tile draws no focus ring.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void MenuGridCard::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace corvane
