// The single-line texts of the painted chat and inbox tiles (names, previews, times, badges,
// initials), each shaped once: the first time a text is drawn with a font into a width it is
// elided to that width and laid out, and later paints draw the laid-out text from a bounded
// cache. Without it a tile shaped each of its texts twice at every paint (once to elide it,
// once to draw it), most of the tile's cost, and every row in view is painted again for a key
// typed into the search, a picture that arrives or the pointer moving over the rows.
#pragma once

#include <QCache>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace corvane {

class TileTextCache final {
public:
    // About four screens of tiles of five texts each (a text laid out holds about 1.7 KB).
    static constexpr int kCapacity = 240;

    // Draws the text with the painter's font in `rect` as QPainter::drawText(rect, alignment |
    // Qt::AlignVCenter, text) draws it: lines vertically centred, each placed by the
    // horizontal part of `alignment` (left, right or centred). Returns the width of the text
    // drawn (its QFontMetrics::horizontalAdvance).
    int draw(QPainter* painter, const QRect& rect, Qt::Alignment alignment, const QString& text);
    // The same with the text elided at the right to the rect's width.
    int drawElided(QPainter* painter, const QRect& rect, Qt::Alignment alignment,
                   const QString& text);
    // The width the text takes in the font, whole (QFontMetrics::horizontalAdvance).
    [[nodiscard]] int width(const QFont& font, const QString& text);

    [[nodiscard]] int size() const { return int(cache_.size()); }
    // How many texts were elided and laid out so far (a text drawn again is not).
    [[nodiscard]] int layoutsMade() const { return layoutsMade_; }

private:
    struct Key {
        QString text;
        QSize room;          // the rect it is drawn in
        bool placed = false; // laid out in `room` (else the whole text, unplaced)
        bool elided = false; // elided to the room's width
        QString family;
        int pixelSize = 0;
        int weight = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept;

    struct Laid {
        QString shown;      // the elided text
        int advance = 0;    // its QFontMetrics::horizontalAdvance
        QTextLayout layout; // its lines, shaped with the font
        qreal height = 0;   // the lines' height, as a painted text block counts it
        qreal width = 0;    // the widest line's
    };

    // Elided to `room`'s width when `elide`, and laid out in it (lines beyond its height
    // dropped); without a room the whole text, unplaced.
    const Laid& laid(const QFont& font, const QString& text, std::optional<QSize> room, bool elide);
    int drawLaid(QPainter* painter, const QRect& rect, Qt::Alignment alignment, const Laid& shown);

    QCache<Key, Laid> cache_{kCapacity};
    int layoutsMade_ = 0;
};

} // namespace corvane
