#include "corvane/whatsapp_chat/widgets/tile_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {
// Wider than any tile: a line of a tile's text is broken only where the text breaks it.
constexpr qreal kUnwrappedLineWidth = 16777216.0;
} // namespace

size_t qHash(const TileTextCache::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.room.width(), key.room.height(), key.placed, key.elided,
                      key.family, key.pixelSize, key.weight);
}

const TileTextCache::Laid& TileTextCache::laid(const QFont& font, const QString& text,
                                               std::optional<QSize> room, bool elide) {
    elide = elide && room.has_value();
    const Key key{text,          room.value_or(QSize()), room.has_value(),  elide,
                  font.family(), font.pixelSize(),       int(font.weight())};
    // The key names the font by its family, size and weight; any other difference of the font
    // lays the text out again.
    if (const Laid* known = cache_.object(key); known && known->layout.font() == font)
        return *known;
    auto* made = new Laid();
    ++layoutsMade_;
    const QFontMetrics metrics(font);
    made->shown = elide ? metrics.elidedText(text, Qt::ElideRight, room->width()) : text;
    made->advance = metrics.horizontalAdvance(made->shown);
    // The lines as a painted text block lays them out: no wrapping, a line break starts a
    // line, each line on a whole pixel below the leading, and no further line once the block
    // is as high as its rect.
    QString shown = made->shown;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    made->layout.setText(shown);
    made->layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    made->layout.setTextOption(option);
    made->layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    made->layout.beginLayout();
    while (true) {
        QTextLine line = made->layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(kUnwrappedLineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        made->width = std::max(made->width, line.naturalTextWidth());
        if (room && height >= room->height())
            break;
    }
    made->layout.endLayout();
    made->height = height;
    cache_.insert(key, made);
    return *made;
}

int TileTextCache::draw(QPainter* painter, const QRect& rect, Qt::Alignment alignment,
                        const QString& text) {
    return drawLaid(painter, rect, alignment, laid(painter->font(), text, rect.size(), false));
}

int TileTextCache::drawElided(QPainter* painter, const QRect& rect, Qt::Alignment alignment,
                              const QString& text) {
    return drawLaid(painter, rect, alignment, laid(painter->font(), text, rect.size(), true));
}

int TileTextCache::drawLaid(QPainter* painter, const QRect& rect, Qt::Alignment alignment,
                            const Laid& shown) {
    const qreal top = rect.y() + (rect.height() - shown.height) / 2;
    qreal blockLeft = 0;
    if (alignment & Qt::AlignRight)
        blockLeft = rect.width() - shown.width;
    else if (alignment & Qt::AlignHCenter)
        blockLeft = (rect.width() - shown.width) / 2;
    // A text that does not fit its rect is cut at the rect's edges.
    const bool clip =
        !QRectF(rect).contains(QRectF(rect.x() + blockLeft, top, shown.width, shown.height));
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < shown.layout.lineCount(); ++i) {
        const QTextLine line = shown.layout.lineAt(i);
        qreal left = 0;
        if (alignment & Qt::AlignRight)
            left = rect.width() - line.horizontalAdvance();
        else if (alignment & Qt::AlignHCenter)
            left = (rect.width() - line.horizontalAdvance()) / 2;
        line.draw(painter, QPointF(rect.x() + left, top));
    }
    if (clip)
        painter->restore();
    return shown.advance;
}

int TileTextCache::width(const QFont& font, const QString& text) {
    return laid(font, text, std::nullopt, false).advance;
}

} // namespace corvane
