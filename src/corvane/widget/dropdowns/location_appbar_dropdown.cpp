/*
 * Paints and sizes a two-line location button by hand, with no child widgets. The two texts depend
 * on whether a location is set, and the same text and font helpers feed the size hint, the
 * painting and the accessible name, so measured and drawn text agree. Location and city are fixed
 * at construction. A click goes through QAbstractButton's clicked signal to the stored callback.
 */
#include "corvane/widget/dropdowns/location_appbar_dropdown.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int kTile = 40;
constexpr int kTileRadius = 12;
constexpr int kPin = 22;
constexpr int kGap = 12;
constexpr int kLineGap = 2;

QFont titleFont() {
    return getAppTextStyle(ThemeColors::headingText(), 600, 14).font;
}

QFont subtitleFont() {
    return getAppTextStyle(ThemeColors::mutedText(), 400, 12).font;
}

} // namespace

LocationAppbarDropdown::LocationAppbarDropdown(std::optional<QString> location,
                                               std::function<void()> onTap, QWidget* parent,
                                               QString city)
    : QAbstractButton(parent)
    , location_(std::move(location))
    , city_(city.trimmed())
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("locationAppbarDropdown"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(ThemeMetrics::px(rowHeight));
    // The button's own text is not what gets painted, since paintEvent draws both lines itself; it
    // is kept equal to the first line.
    setText(titleText());
    setAccessibleName(titleText());
    setAccessibleDescription(subtitleText());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_) {
            // The callback may lead to this row being deleted, as its owner builds a new one for a
            // new location. Running a local copy keeps the function and its captures alive until
            // it returns.
            const auto onTap = onTap_;
            onTap();
        }
    });
}

// No value and an empty string are treated alike, so titleText may read the optional without a
// further check once this is true.
bool LocationAppbarDropdown::hasLocation() const {
    return location_.has_value() && !location_->isEmpty();
}

QString LocationAppbarDropdown::titleText() const {
    return hasLocation() ? *location_ : QStringLiteral("Tap to choose location");
}

// The city counts only together with a location: with a city but no location the line is still
// "Select location". The constructor trimmed the city, so one of blanks only falls back to
// "Current location".
QString LocationAppbarDropdown::subtitleText() const {
    if (!hasLocation())
        return QStringLiteral("Select location");
    return city_.isEmpty() ? QStringLiteral("Current location") : city_;
}

QSize LocationAppbarDropdown::sizeHint() const {
    // The wider line decides, so neither is cut when the row gets its hinted width.
    const int textWidth = qMax(QFontMetrics(titleFont()).horizontalAdvance(titleText()),
                               QFontMetrics(subtitleFont()).horizontalAdvance(subtitleText()));
    return QSize(ThemeMetrics::px(kTile + kGap) + textWidth, ThemeMetrics::px(rowHeight));
}

QSize LocationAppbarDropdown::minimumSizeHint() const {
    // Leaves 40 units for text beside the tile and gap, 40 + 12 + 40 = 92 before px; longer text
    // is elided when painted.
    return QSize(ThemeMetrics::px(kTile + kGap + 40), ThemeMetrics::px(rowHeight));
}

void LocationAppbarDropdown::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int tile = ThemeMetrics::px(kTile);
    // Centred vertically: a row of 52 with a tile of 40 leaves 6 above and below.
    const QRectF tileRect(0, (height() - tile) / 2.0, tile, tile);
    QColor tint = ThemeColors::accent();
    tint.setAlphaF(0.1F);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tileRect, ThemeMetrics::px(kTileRadius), ThemeMetrics::px(kTileRadius));
    p.fillPath(tilePath, tint);
    // Keyboard focus is outlined around the tile only, reusing its rounded path.
    if (hasFocus()) {
        p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
        p.drawPath(tilePath);
    }
    const int pin = ThemeMetrics::px(kPin);
    // The icon is requested for the screen's pixel ratio so that it stays sharp on dense displays.
    const qreal ratio = devicePixelRatioF();
    p.drawPixmap(
        QRectF(tileRect.center().x() - pin / 2.0, tileRect.center().y() - pin / 2.0, pin, pin)
            .toRect(),
        platform::ui::materialIconPixmap(QStringLiteral("location_on"), pin, ThemeColors::accent(),
                                         ratio));

    const int left = tile + ThemeMetrics::px(kGap);
    // A row narrower than the tile and gap would give a negative width, so the room stops at 0.
    const int room = qMax(0, width() - left);
    const QFontMetrics titleMetrics(titleFont());
    const QFontMetrics subtitleMetrics(subtitleFont());
    const int lineGap = ThemeMetrics::px(kLineGap);
    // Both lines are centred as one block. With line heights of 17 and 15 and a gap of 2 the block
    // is 34, so in a row of 52 it starts at 9.
    const int block = titleMetrics.height() + lineGap + subtitleMetrics.height();
    const int top = (height() - block) / 2;
    p.setFont(titleFont());
    p.setPen(ThemeColors::headingText());
    p.drawText(QRect(left, top, room, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(titleText(), Qt::ElideRight, room));
    p.setFont(subtitleFont());
    p.setPen(ThemeColors::mutedText());
    p.drawText(QRect(left, top + titleMetrics.height() + lineGap, room, subtitleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               subtitleMetrics.elidedText(subtitleText(), Qt::ElideRight, room));
}

} // namespace corvane
