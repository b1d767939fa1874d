#include "corvane/widget/cards/stat/stat_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/async/clock.h"
#include "platform/ui/material_icon.h"

#include <QEasingCurve>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <QHash>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int kRadius = 16;
constexpr int kMinHeight = 56;
constexpr int kMinContentWidth = 120;
constexpr int kPadH = 14;
constexpr int kPadV = 12;
// Room around the tile for its shadow.
constexpr int kShadow = 5;
constexpr int kArrowSize = 10;
constexpr int kValueGap = 4;
constexpr qreal kPressedScale = 0.95;
constexpr int kForwardMs = 120;
constexpr int kReverseMs = 200;
constexpr int kFrameMs = 16;
// The value's designed size, and the smallest it steps down to in a narrow tile: the body text
// size, so an amount stays readable and whole.
constexpr int kValuePixels = 24;
constexpr int kSmallestValuePixels = ThemeMetrics::baseFontPixels;

struct Row {
    std::initializer_list<const char*> titles;
    StatTilePalette palette;
};

const Row kTable[] = {
    {{"sales", "total revenue", "total amount"}, StatTilePalettes::sales},
    {{"purchase", "product", "vehicle"}, StatTilePalettes::purchase},
    {{"gst expenses"}, StatTilePalettes::gstExpenses},
    {{"journal entry", "journal voucher"}, StatTilePalettes::journal},
    {{"receipt", "billing"}, StatTilePalettes::receipt},
    {{"active plans"}, StatTilePalettes::activePlans},
    {{"payment", "payment stat"}, StatTilePalettes::payment},
    {{"due payment"}, StatTilePalettes::duePayment},
    {{"job card", "job cards"}, StatTilePalettes::jobCard},
    {{"customer", "customers"}, StatTilePalettes::customer},
};

StatCard::Colors colorsOf(const StatTilePalette& palette) {
    return {QColor::fromRgba(palette.text), QColor::fromRgba(palette.border),
            QColor::fromRgba(palette.start), QColor::fromRgba(palette.end)};
}

// A soft shadow: the border colour at 35 % for a tile that acts, black at 10 % otherwise,
// faded out over a few rings around the tile.
QColor shadowColourOf(bool tappable, const QColor& border) {
    return tappable ? border : QColor(Qt::black);
}

void paintShadowRings(QPainter& p, const QRectF& tile, QColor shadow, bool tappable) {
    const qreal shadowAlpha = tappable ? 0.35 : 0.10;
    p.setBrush(Qt::NoBrush);
    for (int i = kShadow; i >= 1; --i) {
        shadow.setAlphaF(static_cast<float>(shadowAlpha / (kShadow + 1) * (kShadow + 1 - i) / 2));
        p.setPen(QPen(shadow, 1.0));
        p.drawRoundedRect(tile.adjusted(-i, -i + 1, i, i + 1), kRadius + i, kRadius + i);
    }
}

// The room at each side of a solid tile's face that holds its rounded corners (the widest
// shadow ring's radius and the ring's offset, with a pixel to spare); what lies between is the
// same along each edge and in the middle at every size.
constexpr int kFaceCorner = kShadow + kRadius + 3;
constexpr int kFacePartsSize = 2 * kFaceCorner + 1;

// The kept face parts of solid tiles by look, shared by every tile (a handful of looks).
struct FacePartsKey {
    QRgb background;
    QRgb border;
    bool tappable;
    int ratio;
    bool operator==(const FacePartsKey&) const = default;
};

size_t qHash(const FacePartsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.background, key.border, key.tappable, key.ratio);
}

QHash<FacePartsKey, QPixmap>& facePartsCache() {
    static QHash<FacePartsKey, QPixmap> cache;
    return cache;
}

constexpr int kMostFaceParts = 64;

bool solidFacesShared = true;

} // namespace

StatCard::Colors StatCard::colorsForTitle(const QString& title) {
    const QString key = title.trimmed().toLower();
    for (const Row& row : kTable) {
        for (const char* name : row.titles) {
            if (key == QLatin1String(name))
                return colorsOf(row.palette);
        }
    }
    return colorsOf(StatTilePalettes::plain);
}

StatCard::StatCard(Params params, QWidget* parent)
    : QAbstractButton(parent)
    , params_(std::move(params)) {
    setText(params_.title);
    if (isTappable()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
    setSizePolicy(params_.fillWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Preferred);
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (isTappable())
            runPress(true);
    });
    // Release runs the animation back whether or not the tile acts.
    connect(this, &QAbstractButton::released, this, [this] { runPress(false); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onTap)
            params_.onTap();
    });
    refresh();
}

void StatCard::refresh() {
    value_ = params_.getValue ? params_.getValue() : QString();
    updateAccessibleName();
    updateGeometry();
    update();
}

void StatCard::updateAccessibleName() {
    setAccessibleName(value_.isEmpty() ? params_.title
                                       : params_.title + QStringLiteral(": ") + value_);
}

QColor StatCard::textColor() const {
    return colorsForTitle(params_.title).text;
}

QColor StatCard::borderColor() const {
    return params_.borderColor.value_or(colorsForTitle(params_.title).border);
}

QFont StatCard::titleFont() const {
    QFont f = font();
    f.setPixelSize(ThemeMetrics::px(13));
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont StatCard::valueFont() const {
    QFont f = font();
    f.setPixelSize(valuePixelSize());
    f.setWeight(QFont::Bold);
    return f;
}

int StatCard::valuePixelSize() const {
    // Stepping the size down measures the value at each size: worked out once per value and
    // width (and font, dropped on a font change).
    const int room = tileRect().width();
    const int largest = ThemeMetrics::px(kValuePixels);
    if (valuePixels_ && valuePixels_->value == value_ && valuePixels_->width == room &&
        valuePixels_->largest == largest)
        return valuePixels_->pixels;
    const int pixels = fittedValuePixels();
    valuePixels_ = ValuePixels{value_, room, largest, pixels};
    return pixels;
}

int StatCard::fittedValuePixels() const {
    const int largest = ThemeMetrics::px(kValuePixels);
    const int smallest = ThemeMetrics::px(kSmallestValuePixels);
    const int width = tileRect().width() - 2 * kPadH;
    QFont f = font();
    f.setWeight(QFont::Bold);
    // Before the first layout the tile has no width yet: the designed size.
    if (width <= 0 || value_.isEmpty())
        return largest;
    // Tested as it is drawn: the eliding asks for a little more room than the text's advance.
    for (int size = largest; size > smallest; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).elidedText(value_, Qt::ElideRight, width) == value_)
            return size;
    }
    return smallest;
}

QRect StatCard::tileRect() const {
    return rect().adjusted(kShadow, kShadow, -kShadow, -kShadow);
}

QString StatCard::shownValue() const {
    const int width = tileRect().width() - 2 * kPadH;
    // Fitting the value to this width found a size above the smallest at which it is drawn
    // whole (the same eliding of the same text in the same font and room): it is not measured
    // again at every paint.
    if (width > 0 && valuePixelSize() > ThemeMetrics::px(kSmallestValuePixels))
        return value_;
    return QFontMetrics(valueFont()).elidedText(value_, Qt::ElideRight, qMax(0, width));
}

QSize StatCard::sizeHint() const {
    const QFontMetrics title(titleFont());
    // The size the tile asks for holds the value at its designed size.
    QFont designedValue = font();
    designedValue.setPixelSize(ThemeMetrics::px(kValuePixels));
    designedValue.setWeight(QFont::Bold);
    const QFontMetrics value(designedValue);
    int content = title.horizontalAdvance(params_.title);
    if (showsArrow())
        content += 4 + kArrowSize;
    content = std::max({content, value.horizontalAdvance(value_), kMinContentWidth});
    const int height = qMax(kMinHeight, 2 * kPadV + title.height() + kValueGap + value.height());
    return {content + 2 * kPadH + 2 * kShadow, height + 2 * kShadow};
}

QSize StatCard::minimumSizeHint() const {
    // Never shorter than the title and the value need: a squeezed tile would cut the value.
    return {2 * kPadH + 2 * kShadow, sizeHint().height()};
}

void StatCard::runPress(bool forward) {
    forward_ = forward;
    if ((forward && progress_ >= 1.0) || (!forward && progress_ <= 0.0))
        return;
    auto& clock = platform::async::Clock::instance();
    lastTickMs_ = clock.nowMs();
    if (!animTimer_.isActive())
        animTimer_ = clock.callEvery(kFrameMs, this, [this] { tick(); });
}

void StatCard::tick() {
    const qint64 now = platform::async::Clock::instance().nowMs();
    const qreal elapsed = static_cast<qreal>(now - lastTickMs_);
    lastTickMs_ = now;
    progress_ += forward_ ? elapsed / kForwardMs : -elapsed / kReverseMs;
    progress_ = qBound(0.0, progress_, 1.0);
    const QEasingCurve curve(QEasingCurve::InOutCubic);
    scale_ = 1.0 - (1.0 - kPressedScale) * curve.valueForProgress(progress_);
    if ((forward_ && progress_ >= 1.0) || (!forward_ && progress_ <= 0.0))
        animTimer_.cancel();
    update();
}

void StatCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(tileRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!qFuzzyCompare(scale_, 1.0)) {
        const QPointF c = tile.center();
        p.translate(c);
        p.scale(scale_, scale_);
        p.translate(-c);
    }
    const Colors colors = colorsForTitle(params_.title);

    // The face of the resting tile (its shadow, background and border) is kept as a picture:
    // stroking the anti-aliased rings of its shadow and its border was most of a tile's paint,
    // and a row of tiles is painted again at every scroll step of a list under it. A pressed
    // tile is scaled: its face is drawn as it shrinks.
    if (!qFuzzyCompare(scale_, 1.0))
        paintFace(p, tile);
    else if (const QPixmap* parts = solidFaceParts())
        paintSolidFace(p, *parts);
    else
        p.drawPixmap(0, 0, keptFace());

    if (hasFocus() && keyboardFocus_) {
        const qreal ring = ThemeMetrics::get(Metric::FocusRingWidth);
        p.setPen(QPen(ThemeColors::focusRing(), ring));
        p.drawRoundedRect(tile.adjusted(-ring / 2, -ring / 2, ring / 2, ring / 2), kRadius + 1,
                          kRadius + 1);
    }

    const QRect content = tileRect().adjusted(kPadH, kPadV, -kPadH, -kPadV);
    const QFont tf = titleFont();
    const QFontMetrics tm(tf);
    const QFont vf = valueFont();
    // The value's line keeps the designed size's height, so that a value stepped down to fit
    // leaves its title where the other tiles of the row have theirs.
    QFont designedValue = vf;
    designedValue.setPixelSize(ThemeMetrics::px(kValuePixels));
    const int valueLine = QFontMetrics(designedValue).height();
    const int block = tm.height() + kValueGap + valueLine;
    const int top = content.top() + qMax(0, (content.height() - block) / 2);
    const int titleWidth = content.width() - (showsArrow() ? kArrowSize + 4 : 0);
    p.setFont(tf);
    p.setPen(colors.text);
    const QString title = tm.elidedText(params_.title, Qt::ElideRight, qMax(0, titleWidth));
    p.drawText(QRect(content.left(), top, titleWidth, tm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    if (showsArrow()) {
        QColor arrow = colors.text;
        arrow.setAlphaF(0.55f);
        p.setFont(platform::ui::materialIconFont(kArrowSize));
        p.setPen(arrow);
        const int x = params_.fillWidth
                          ? content.right() - kArrowSize
                          : content.left() + qMin(tm.horizontalAdvance(title) + 4, titleWidth + 4);
        p.drawText(QRect(x, top, kArrowSize + 2, tm.height()), Qt::AlignCenter,
                   platform::ui::materialGlyphName(QStringLiteral("arrow_forward_ios")));
    }
    p.setFont(vf);
    p.setPen(colors.text);
    p.drawText(QRect(content.left(), top + tm.height() + kValueGap, content.width(), valueLine),
               Qt::AlignLeft | Qt::AlignVCenter, shownValue());
}

void StatCard::paintFace(QPainter& p, const QRectF& tile) const {
    const Colors colors = colorsForTitle(params_.title);
    const QColor border = borderColor();
    paintShadowRings(p, tile, shadowColourOf(isTappable(), border), isTappable());
    QPainterPath path;
    path.addRoundedRect(tile, kRadius, kRadius);
    if (params_.backgroundColor) {
        p.fillPath(path, *params_.backgroundColor);
    } else {
        QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
        gradient.setColorAt(0, colors.gradientStart);
        gradient.setColorAt(1, colors.gradientEnd);
        p.fillPath(path, gradient);
    }
    QColor line = border;
    if (!isTappable())
        line.setAlphaF(0.6f);
    p.setPen(QPen(line, isTappable() ? 1.5 : 1.0));
    p.drawPath(path);
}

const QPixmap& StatCard::keptFace() {
    const qreal ratio = devicePixelRatioF();
    if (face_.isNull() || face_.deviceIndependentSize().toSize() != size() ||
        face_.devicePixelRatio() != ratio) {
        face_ = QPixmap(size() * ratio);
        face_.setDevicePixelRatio(ratio);
        face_.fill(Qt::transparent);
        QPainter onFace(&face_);
        onFace.setRenderHint(QPainter::Antialiasing);
        paintFace(onFace, QRectF(tileRect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return face_;
}

qint64 StatCard::keptFaceKey() const {
    if (const QPixmap* parts = solidFaceParts())
        return parts->cacheKey();
    return face_.cacheKey();
}

void StatCard::setSolidFacesShared(bool shared) {
    solidFacesShared = shared;
}

const QPixmap* StatCard::solidFaceParts() const {
    const qreal ratio = devicePixelRatioF();
    // A fractional pixel ratio would cut the parts between device pixels.
    if (!solidFacesShared || !params_.backgroundColor || ratio != std::floor(ratio) || ratio < 1 ||
        width() < kFacePartsSize || height() < kFacePartsSize)
        return nullptr;
    const FacePartsKey key{params_.backgroundColor->rgba(), borderColor().rgba(), isTappable(),
                           int(ratio)};
    QHash<FacePartsKey, QPixmap>& cache = facePartsCache();
    if (const auto found = cache.constFind(key); found != cache.cend())
        return &found.value();
    if (cache.size() >= kMostFaceParts)
        cache.clear();
    QPixmap parts(QSize(kFacePartsSize, kFacePartsSize) * ratio);
    parts.setDevicePixelRatio(ratio);
    parts.fill(Qt::transparent);
    QPainter onParts(&parts);
    onParts.setRenderHint(QPainter::Antialiasing);
    const QRect tile =
        QRect(0, 0, kFacePartsSize, kFacePartsSize).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    paintFace(onParts, QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5));
    onParts.end();
    return &cache.insert(key, parts).value();
}

void StatCard::paintSolidFace(QPainter& p, const QPixmap& parts) const {
    // Nine pieces: the corners as they are, the edges and the middle stretched from the one
    // row or column of the parts that stands for them (copied pixel for pixel).
    const int ratio = int(parts.devicePixelRatio());
    const int c = kFaceCorner;
    const int xs[] = {0, c, width() - c, width()};
    const int ys[] = {0, c, height() - c, height()};
    const int sourceCuts[] = {0, c * ratio, (c + 1) * ratio, kFacePartsSize * ratio};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target(QPoint(xs[column], ys[row]),
                               QPoint(xs[column + 1] - 1, ys[row + 1] - 1));
            const QRect source(QPoint(sourceCuts[column], sourceCuts[row]),
                               QPoint(sourceCuts[column + 1] - 1, sourceCuts[row + 1] - 1));
            p.drawPixmap(target, parts, source);
        }
    }
    p.restore();
}

void StatCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::FontChange) {
        face_ = QPixmap();
        valuePixels_.reset();
    }
    QAbstractButton::changeEvent(event);
}

void StatCard::keyPressEvent(QKeyEvent* event) {
    if (isTappable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void StatCard::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void StatCard::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace corvane
