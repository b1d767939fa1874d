/*
 * Lays out and paints an account card by hand: a Builder turns the options into a list of Drawn
 * items for one width, and painting replays that list in order, so the action menu is the one
 * child widget made here. geometryAt() keeps the layout of the last width asked for, and the
 * height, the size hints, the pieces, the menu's place and the painting all read it from there.
 * Above that, paintEvent keeps a picture of the finished face and draws it again until the size,
 * the pixel ratio or a watched theme colour changes. A font or style change drops both, since
 * every measured text depends on them.
 */
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/utils/account_entry_type_helper.h"
#include "platform/number/money.h"
#include "platform/ui/bounded_memo.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace corvane {

namespace {

// A colour at the given opacity.
QColor faded(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

// The rounded outline of `rect` with corner radius `radius`, the radius dropped when two
// corners would not fit side by side (as the style sheets' boxes do, so a tag lower than twice
// its radius keeps square corners).
void paintBox(QPainter& painter, const QRect& rect, qreal radius, const QColor& fill,
              const std::optional<QColor>& border) {
    // A radius of 12 needs 24 pixels both ways: a box 60 wide and 17 high fails the second test
    // and is drawn square.
    if (2 * radius > rect.width() || 2 * radius > rect.height())
        radius = 0;
    // Square boxes lie on whole pixels and stay sharp without smoothing. The hint stays set on the
    // painter afterwards, so a caller that wants another value has to set it again.
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    if (!border) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), radius, radius);
        painter.fillPath(path, fill);
        return;
    }
    painter.setPen(QPen(*border, 1));
    painter.setBrush(fill);
    // A 1-pixel pen is centred on the outline, half of it on either side. Moving the outline in by
    // half a pixel keeps the whole stroke within `rect`, and taking the same half off the radius
    // gives the stroke's outer edge the radius asked for.
    const QRectF inside = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0)
        painter.drawRoundedRect(inside, radius - 0.5, radius - 0.5);
    else
        painter.drawRect(inside);
}

// The faces the card writes in: pixel size and weight over the card's own font.
enum class Face {
    Small,       // 11, column labels
    SmallMedium, // 11 medium, date and number
    Tag,         // 10 demi-bold, the Debit/Credit tags, the type chip, the badge
    QuietTag,    // 10 medium, the stacked layout's detail tag and the footer tag
    Title,       // 14 demi-bold
    Body,        // 12, subtitle and detail
    Amount,      // 14 bold
    Chip,        // 12 demi-bold, the amount columns' values
    Avatar,      // the card's size, bold
};
// Has to equal the number of Face values: the font, metrics and key arrays are indexed by the
// enum, and Avatar, the last one, is index 8.
constexpr int kFaces = 9;

// Only the pixel size and the weight are replaced, so the family and the other traits follow the
// card's font. Layout and painting both get their fonts here, which keeps the measured widths true
// for what is drawn.
QFont faceFont(const QFont& base, Face face) {
    QFont font = base;
    const auto set = [&font](int pixels, QFont::Weight weight) {
        font.setPixelSize(pixels);
        font.setWeight(weight);
    };
    switch (face) {
    case Face::Small:
        set(11, QFont::Normal);
        break;
    case Face::SmallMedium:
        set(11, QFont::Medium);
        break;
    case Face::Tag:
        set(10, QFont::DemiBold);
        break;
    case Face::QuietTag:
        set(10, QFont::Medium);
        break;
    case Face::Title:
        set(14, QFont::DemiBold);
        break;
    case Face::Body:
        set(12, QFont::Normal);
        break;
    case Face::Amount:
        set(14, QFont::Bold);
        break;
    case Face::Chip:
        set(12, QFont::DemiBold);
        break;
    case Face::Avatar:
        // No pixel size is set, so the letter grows and shrinks with the card's own font.
        font.setWeight(QFont::Bold);
        break;
    }
    return font;
}

// Text measures kept for every card: the lists show the same labels, tags and many of the same
// values on each row, and shaping a text is most of what measuring it costs. Bounded: the
// table starts again once it holds a thousand texts (a few hundred kilobytes at the most).
class TextMeasures {
public:
    // A small number for a font (its key), so that the table's keys stay short.
    static int fontId(const QString& fontKey) {
        static QHash<QString, int> ids;
        const auto found = ids.constFind(fontKey);
        if (found != ids.constEnd())
            return *found;
        // Ids start at 1, as the map is still empty when the first one is made. An id goes into
        // the measure keys as a single UTF-16 unit.
        const int id = static_cast<int>(ids.size()) + 1;
        ids.insert(fontKey, id);
        return id;
    }
    // The size a label asks for to show `text` on one line.
    static QSize size(int font, const QFontMetrics& metrics, const QString& text) {
        // The key is the font's id as one character followed by the text, so the same text in two
        // faces has two entries.
        return measured(QString(QChar(font)) + text, [&] {
            return metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).size();
        });
    }
    // The box of `text` wrapped at `width`.
    static QSize wrapped(int font, const QFontMetrics& metrics, const QString& text, int width) {
        // The width is stored in the key as one UTF-16 unit, hence the upper bound; the lower
        // bound turns a room of 0 into 1.
        width = std::clamp(width, 1, 0xFFFF);
        // U+FFFF is a noncharacter that ordinary text does not contain, so it marks the key as a
        // wrapped one. For font 3 at width 200 the key is unit 3, U+FFFF, unit 200, then the text,
        // while the one-line key is unit 3 and the text.
        return measured(QString(QChar(font)) + QChar(0xFFFF) + QChar(width) + text, [&] {
            return metrics
                .boundingRect(QRect(0, 0, width, 2000), Qt::AlignLeft | Qt::TextWordWrap, text)
                .size();
        });
    }

private:
    template <typename Measure>
    static QSize measured(const QString& key, Measure measure) {
        // A static inside a template belongs to one instantiation. The lambdas of size() and
        // wrapped() have different types, so each of the two fills a table of its own, with the
        // limit of 1024 applying to each.
        static platform::ui::BoundedMemo<QString, QSize> table(1024);
        return table.get(key, measure);
    }
};

// Space between the widget's edge and the painted box, at both sides and above. There is none
// below: the box runs down to the widget's bottom edge, so cards stacked without spacing are 5
// pixels apart.
constexpr int kOuterSide = 12;
constexpr int kOuterTop = 5;
// Inside the box's 1-pixel border: 12 at the sides and 8 above and below.
constexpr int kInnerSide = 13;
constexpr int kInnerTop = 9;
constexpr int kLineGap = 6;
constexpr int kAvatar = 44;
constexpr int kTopIcon = 12;
constexpr int kChevron = 18;

// The sizes of items sharing `total` as a box layout shares it: each its part by `weights`
// (equal parts when every weight is 0), an item whose part is less than it asks keeping what it
// asks, one whose part is more than its cap keeping its cap, and the rest shared again among
// the others; the pixels lost in rounding go on to the next item.
std::vector<int> shared(const std::vector<int>& hints, const std::vector<int>& caps,
                        const std::vector<int>& weights, int total) {
    // The three vectors need equal lengths, as `caps` and `weights` are read by the index of
    // `hints`. Example: hints {200, 100}, no caps in reach, weights {3, 5}, total 400. The first
    // parts are 150 and 250; the first item is 50 short, so it is fixed at 200. The next round has
    // 200 left for the second item alone, and the result is {200, 200}.
    const std::size_t n = hints.size();
    std::vector<int> sizes(n, 0);
    std::vector<bool> done(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        // An item whose cap is not above its hint has no room to grow, so it is settled before the
        // sharing starts, at its hint even where the cap is lower.
        if (caps[i] <= hints[i]) {
            sizes[i] = hints[i];
            done[i] = true;
        }
    }
    // Ends after at most one round more than there are items: a round that does not return has a
    // shortage or an excess, and so fixes at least one open item.
    while (true) {
        // May drop below zero once the fixed items outgrow the total. The open parts then fall
        // short and are raised to their hints, so the result can add up to more than `total`:
        // hints {80, 50} with equal weights and 100 to share end as {80, 50}.
        int left = total;
        int weight = 0;
        int open = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (done[i]) {
                left -= sizes[i];
            } else {
                weight += weights[i];
                ++open;
            }
        }
        if (open == 0)
            return sizes;
        double carried = 0;
        int deficit = 0;
        int surplus = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (done[i])
                continue;
            // The rounding error moves on to the next open item, so the parts add up to the total.
            // Three equal items sharing 100 come to 33.33, 33.67 and 33, rounded to 33, 34 and 33.
            carried += weight > 0 ? double(left) * weights[i] / weight : double(left) / open;
            const int size = static_cast<int>(std::floor(carried + 0.5));
            carried -= size;
            sizes[i] = size;
            deficit += std::max(0, hints[i] - size);
            surplus += std::max(0, size - caps[i]);
        }
        if (deficit == 0 && surplus == 0)
            return sizes;
        for (std::size_t i = 0; i < n; ++i) {
            if (done[i])
                continue;
            // One side is settled per round, the one with the larger sum, and a tie goes to the
            // caps. Fixing short items takes room from the others and fixing capped ones gives
            // room back, so the other side has to be judged again with the new parts.
            if (deficit > surplus && sizes[i] < hints[i]) {
                sizes[i] = hints[i];
                done[i] = true;
            } else if (deficit <= surplus && sizes[i] > caps[i]) {
                sizes[i] = caps[i];
                done[i] = true;
            }
        }
    }
}

// The heights of a column of lines given `total` (at least what they ask).
std::vector<int> sharedHeights(const std::vector<int>& hints, const std::vector<int>& caps,
                               int total) {
    // Zero weights mean equal parts: lines asking 17 and 15 with 42 to fill become 21 and 21.
    return shared(hints, caps, std::vector<int>(hints.size(), 0), total);
}

} // namespace

// One thing drawn: a text, a text on a box, an icon, a line or the avatar's disc.
struct GenericAccountMobileCard::Drawn {
    enum class Kind { Text, Box, Icon, Line, Disc };
    Kind kind = Kind::Text;
    Part part = Part::Title;
    // The index into the options' columns, or -1 for a part that belongs to no column.
    int column = -1;
    QRect rect;
    // The text's room inside the box.
    QRect textRect;
    QString text;
    Face face = Face::Body;
    QColor color;
    QColor fill;
    std::optional<QColor> border;
    qreal radius = 0;
    int flags = 0;
    QString icon;
};

struct GenericAccountMobileCard::Geometry {
    // The width this layout was made for. geometryAt() compares it with the width asked for to
    // tell whether the layout still serves.
    int width = -1;
    int height = 0;
    // The width the card asks for when nothing is cut.
    int natural = 0;
    bool topLine = false;
    // Set by the entry layout for its line under the top row; the stacked layout's line above the
    // columns does not count here.
    bool divider = false;
    // The action menu's button (empty without one).
    QRect menu;
    std::vector<Drawn> drawn;
};

// Lays the card's parts out at one width.
class GenericAccountMobileCard::Builder {
public:
    Builder(const GenericAccountMobileCard& card, Geometry& g)
        : card_(card)
        , o_(card.options_)
        , g_(g) {}

    // Content starts 25 pixels in from each side (12 outside the box, 13 inside), so a card 360
    // wide has a room of 310, and one narrower than 50 has a room of 0. Each layout method takes
    // the y of its first line and returns the y just below its last one.
    void build() {
        const int width = g_.width;
        const int x = kOuterSide + kInnerSide;
        const int room = std::max(0, width - 2 * x);
        int y = kOuterTop + kInnerTop;
        switch (card_.layout_) {
        case Layout::Entry:
            y = entry(x, y, room);
            break;
        case Layout::Stacked:
            y = stacked(x, y, room);
            break;
        case Layout::Normal:
            y = normal(x, y, room);
            break;
        }
        g_.height = y + kInnerTop;
        // The layouts collect the bare content width in `natural`; the side margins are added
        // here, once for all three.
        g_.natural += 2 * x;
    }

private:
    struct Size {
        int w = 0;
        int h = 0;
    };

    // Makes a face's font, metrics and table id together on first use. The helpers below call it
    // before they read metrics_ or keys_, which hold nothing useful for a face until then.
    const QFont& font(Face face) {
        const auto i = static_cast<std::size_t>(face);
        if (!fonts_[i]) {
            fonts_[i] = faceFont(card_.font(), face);
            metrics_[i].emplace(*fonts_[i]);
            keys_[i] = TextMeasures::fontId(fonts_[i]->key());
        }
        return *fonts_[i];
    }
    const QFontMetrics& metrics(Face face) {
        font(face);
        return *metrics_[static_cast<std::size_t>(face)];
    }
    QSize textSize(Face face, const QString& text) {
        font(face);
        const auto i = static_cast<std::size_t>(face);
        return TextMeasures::size(keys_[i], *metrics_[i], text);
    }
    int textWidth(Face face, const QString& text) { return textSize(face, text).width(); }
    QSize wrappedSize(Face face, const QString& text, int width) {
        font(face);
        const auto i = static_cast<std::size_t>(face);
        return TextMeasures::wrapped(keys_[i], *metrics_[i], text, width);
    }
    int wrappedHeight(Face face, const QString& text, int width) {
        return wrappedSize(face, text, width).height();
    }
    // The width a word-wrapped label asks for: its text at the width of 80 average
    // characters, or at a half or a quarter of that when the text is short.
    int wrapHint(Face face, const QString& text) {
        // With an average character of 6 pixels the widths tried are 480, 240 and 120. The text
        // moves to 240 when its box at 480 is lower than four lines and wider than 240, then to
        // 120 when the latest box is lower than two lines and wider than 120.
        const int wide = metrics(face).averageCharWidth() * 80;
        const int lineSpacing = metrics(face).lineSpacing();
        QSize box = wrappedSize(face, text, wide);
        if (box.height() < 4 * lineSpacing && box.width() > wide / 2)
            box = wrappedSize(face, text, wide / 2);
        if (box.height() < 2 * lineSpacing && box.width() > wide / 4)
            box = wrappedSize(face, text, wide / 4);
        return box.width();
    }
    static int sum(const std::vector<int>& values) {
        return std::accumulate(values.begin(), values.end(), 0);
    }
    // `text` cut with an ellipsis to `width` when it does not fit.
    QString fitted(Face face, const QString& text, int width) {
        // The full text is measured first because that size comes from the shared table; the
        // cutting itself is done anew each time.
        if (textWidth(face, text) <= width)
            return text;
        return metrics(face).elidedText(text, Qt::ElideRight, width);
    }

    // --- The pieces and their sizes ---

    Size labelSize(Face face, const QString& text) {
        const QSize size = textSize(face, text);
        return {size.width(), size.height()};
    }
    // The Debit and Credit tags, the type chip and the badge.
    Size tagSize(const QString& text) {
        // The added 18 is twice the 8 of side padding and the 1 of border, the 4 twice the 1 of
        // padding and the 1 of border. tag() draws with the same numbers, so a change there needs
        // the same change here or the text no longer fits its box.
        const Size t = labelSize(Face::Tag, text);
        return {t.w + 18, t.h + 4};
    }
    Size quietTagSize(const QString& text, bool bordered) {
        // The border adds a pixel on both sides. The 12 and 4 beside it are twice the 6 and 2 of
        // padding that quietTag() passes on.
        const int edge = bordered ? 2 : 0;
        const Size t = labelSize(Face::QuietTag, text);
        return {t.w + 12 + edge, t.h + 4 + edge};
    }
    Size chipSize(const QString& text) {
        // The padding here is the one columnValue() draws with, 6 at the sides and 2 above and
        // below.
        const Size t = labelSize(Face::Chip, text);
        return {t.w + 12, t.h + 4};
    }
    Size menuSize() {
        if (!card_.menu_)
            return {};
        const QSize hint = card_.menu_->sizeHint();
        return {hint.width(), hint.height()};
    }

    // Appends the text as it is, uncut. Items are painted in the order they are appended, so one
    // that overlaps another has to come after it.
    void text(Part part, const QRect& rect, Face face, const QString& shown, const QColor& colour,
              int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, int column = -1) {
        Drawn d;
        d.kind = Drawn::Kind::Text;
        d.part = part;
        d.column = column;
        d.rect = rect;
        d.textRect = rect;
        d.text = shown;
        d.face = face;
        d.color = colour;
        d.flags = flags;
        g_.drawn.push_back(std::move(d));
    }
    // A single-line text cut to its room.
    void line(Part part, const QRect& rect, Face face, const QString& full, const QColor& colour,
              int column = -1) {
        text(part, rect, face, fitted(face, full, rect.width()), colour,
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, column);
    }
    void box(Part part, const QRect& rect, Face face, const QString& full, const QColor& colour,
             const QColor& fill, std::optional<QColor> border, qreal radius, QMargins padding,
             bool cut, int column = -1) {
        Drawn d;
        d.kind = Drawn::Kind::Box;
        d.part = part;
        d.column = column;
        d.rect = rect;
        const int edge = border ? 1 : 0;
        // The text gets what padding and border leave of the box. Tags pass `cut` as false, since
        // their width was computed from their own text; a column's value passes true, since its
        // column may be narrower than it asks.
        d.textRect = rect.marginsRemoved(padding + QMargins(edge, edge, edge, edge));
        d.text = cut ? fitted(face, full, d.textRect.width()) : full;
        d.face = face;
        d.color = colour;
        d.fill = fill;
        d.border = border;
        d.radius = radius;
        d.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        g_.drawn.push_back(std::move(d));
    }
    void tag(Part part, const QRect& rect, const QString& shown, const QColor& colour) {
        // One colour makes the whole tag: full for the text, at 10% for the fill and at 30% for
        // the border.
        box(part, rect, Face::Tag, shown, colour, faded(colour, 0.1), faded(colour, 0.3), 12,
            QMargins(8, 1, 8, 1), false);
    }
    void quietTag(Part part, const QRect& rect, const QString& shown, bool bordered) {
        box(part, rect, Face::QuietTag, shown, detail::argb(Shades::slate500),
            detail::argb(Shades::slate100),
            bordered ? std::optional<QColor>(detail::argb(Shades::slate200)) : std::nullopt, 6,
            QMargins(6, 2, 6, 2), false);
    }
    void icon(Part part, const QRect& rect, const QString& name, const QColor& colour) {
        Drawn d;
        d.kind = Drawn::Kind::Icon;
        d.part = part;
        d.rect = rect;
        d.icon = name;
        d.color = colour;
        g_.drawn.push_back(std::move(d));
    }
    void hairline(Part part, const QRect& rect) {
        Drawn d;
        d.kind = Drawn::Kind::Line;
        d.part = part;
        d.rect = rect;
        d.color = ThemeColors::line();
        g_.drawn.push_back(std::move(d));
    }
    void avatar(const QRect& rect) {
        Drawn d;
        d.kind = Drawn::Kind::Disc;
        d.part = Part::Avatar;
        d.rect = rect;
        d.textRect = rect;
        d.text = o_.avatarLetter;
        d.face = Face::Avatar;
        d.color = ThemeColors::accent();
        d.flags = Qt::AlignCenter;
        font(Face::Avatar);
        g_.drawn.push_back(std::move(d));
    }
    static QRect centred(int x, int y, int lineHeight, Size size) {
        return {x, y + (lineHeight - size.h) / 2, size.w, size.h};
    }

    // --- The top line: date left; number, chip and menu right ---

    // The top line at `y`; its height, or -1 when it has nothing to show.
    int topLine(int x, int y, int room, bool withMenu) {
        // The entry layout passes true for `withMenu`. The other two place the menu in their title
        // row, so a card of theirs with nothing but actions gets no top line.
        const bool menuHere = withMenu && hasActions(o_);
        const QString chip = !o_.typeText.isEmpty() ? o_.typeText : o_.badgeText;
        // A date or number counts as present once its optional is set, even to an empty text. The
        // callers add the gap below the line only for a result of 0 or more, so -1 keeps an absent
        // line from leaving a gap.
        if (!o_.dateText && !o_.numberText && o_.typeText.isEmpty() && o_.badgeText.isEmpty() &&
            !menuHere)
            return -1;
        g_.topLine = true;
        const QColor grey = ThemeColors::secondaryText();
        const Size iconSize{kTopIcon, kTopIcon};
        const Size date = o_.dateText ? labelSize(Face::SmallMedium, *o_.dateText) : Size{};
        const Size number = o_.numberText ? labelSize(Face::SmallMedium, *o_.numberText) : Size{};
        const Size chipBox = chip.isEmpty() ? Size{} : tagSize(chip);
        const Size menu = menuHere ? menuSize() : Size{};
        int height = 0;
        int left = 0;
        if (o_.dateText) {
            left = kTopIcon + 4 + date.w;
            height = std::max({height, kTopIcon, date.h});
        }
        // The right group, from its end: menu, chip, number.
        int right = 0;
        // Puts 4 pixels between neighbours and none before the first. A menu of 24, a chip of 50
        // and a number of 60 with its icon come to 24, 78, then 148 with the extra 6 between
        // number and chip, and 164 with the icon. The drawing below steps through the same gaps
        // from the left, so both have to change together.
        const auto add = [&right](int w) { right += (right > 0 ? 4 : 0) + w; };
        if (menuHere) {
            add(menu.w);
            height = std::max(height, menu.h);
        }
        if (!chip.isEmpty()) {
            add(chipBox.w);
            height = std::max(height, chipBox.h);
        }
        if (o_.numberText) {
            if (!chip.isEmpty())
                right += 6;
            add(number.w);
            add(kTopIcon);
            height = std::max({height, kTopIcon, number.h});
        }
        g_.natural = std::max(g_.natural, left + (left > 0 && right > 0 ? 4 : 0) + right);
        if (o_.dateText) {
            icon(Part::DateIcon, centred(x, y, height, iconSize), QStringLiteral("calendar_today"),
                 grey);
            text(Part::Date, QRect(x + kTopIcon + 4, y, date.w, height), Face::SmallMedium,
                 *o_.dateText, grey);
        }
        // The stretch between the groups takes what is left; with nothing left the right group
        // follows the left one.
        int at = std::max(x + room - right, left > 0 ? x + left + 4 : x);
        if (o_.numberText) {
            icon(Part::NumberIcon, centred(at, y, height, iconSize), QStringLiteral("description"),
                 grey);
            at += kTopIcon + 4;
            text(Part::Number, QRect(at, y, number.w, height), Face::SmallMedium, *o_.numberText,
                 grey);
            at += number.w + 4 + (chip.isEmpty() ? 0 : 6);
        }
        if (!chip.isEmpty()) {
            // The chip takes the line's full height where the icons and the menu are centred in
            // it. A tall menu therefore stretches the chip, and its rounded corners appear from a
            // line height of 24 on.
            tag(Part::Chip, QRect(at, y, chipBox.w, height), chip, chipColor(o_));
            at += chipBox.w + 4;
        }
        if (menuHere)
            g_.menu = centred(at, y, height, menu);
        return height;
    }

    // --- A title row: the title cut to its room, then a tag ---

    // The title row of the block at (x, y), `room` wide and `height` high (at least its own).
    void titleRow(int x, int y, int room, int height, Part part, Face face, const QString& full,
                  const QColor& colour, const std::optional<Size>& tagBox,
                  const std::function<void(const QRect&)>& drawTag) {
        // The tag follows the title directly and is not pushed to the right edge. With a room of
        // 200 and a tag of 50 the title may use 144: a title of 90 puts the tag at 96, one of 300
        // is cut to 144 and puts it at 150, ending at 200. The tag keeps its full width even when
        // the title is left with none.
        const int textRoom = std::max(0, room - (tagBox ? tagBox->w + 6 : 0));
        const int textWidth = std::min(labelSize(face, full).w, textRoom);
        line(part, QRect(x, y, textWidth, height), face, full, colour);
        if (tagBox)
            drawTag(QRect(x + textWidth + 6, y, tagBox->w, height));
    }

    // --- Entry layout ---

    int entry(int x, int y, int room) {
        const int top = topLine(x, y, room, true);
        if (top >= 0)
            y += top + kLineGap;
        // The test leaves out the badge: a badge alone makes a top line without a divider under
        // it.
        if (o_.dateText || o_.numberText || !o_.typeText.isEmpty() || hasActions(o_)) {
            g_.divider = true;
            hairline(Part::TopDivider, QRect(x, y, room, 1));
            y += 1 + kLineGap;
        }
        const bool withAvatar = !o_.avatarLetter.isEmpty();
        const Size amount = o_.amountText ? labelSize(Face::Amount, *o_.amountText) : Size{};
        // The avatar costs 54 (44 and a gap of 10), and an amount its width and 10 more. With a
        // room of 310 and an amount of 60 the block between them gets 186.
        const int blockX = x + (withAvatar ? kAvatar + 10 : 0);
        const int blockRoom = std::max(0, room - (withAvatar ? kAvatar + 10 : 0) -
                                              (o_.amountText ? amount.w + 10 : 0));

        // The block's lines: title row, subtitle row (or the subtitle tag alone), detail.
        const std::optional<Size> titleTag =
            o_.titleTag ? std::optional<Size>(tagSize(o_.titleTag->text)) : std::nullopt;
        const std::optional<Size> subtitleTag =
            o_.subtitleTag ? std::optional<Size>(tagSize(o_.subtitleTag->text)) : std::nullopt;
        const Size title = labelSize(Face::Title, o_.title);
        std::vector<int> heights{std::max(title.h, titleTag ? titleTag->h : 0)};
        std::vector<int> caps{QWIDGETSIZE_MAX};
        const bool subtitleRow = !o_.subtitle.isEmpty();
        // A subtitle tag without a subtitle has no title row to sit in, so it becomes a line of
        // its own.
        const bool tagAlone = !subtitleRow && subtitleTag.has_value();
        if (subtitleRow || tagAlone) {
            heights.push_back(subtitleRow ? std::max(labelSize(Face::Body, o_.subtitle).h,
                                                     subtitleTag ? subtitleTag->h : 0)
                                          : subtitleTag->h);
            caps.push_back(QWIDGETSIZE_MAX);
        }
        const bool withDetail = !o_.detail.isEmpty();
        if (withDetail) {
            // Serves as the limit on what the detail asks for and as its cap: a detail that wraps
            // to more than two lines does not make the card higher, and spare height does not
            // stretch it beyond this.
            const int most = metrics(Face::Body).lineSpacing() * 2 + 2;
            heights.push_back(std::min(wrappedHeight(Face::Body, o_.detail, blockRoom), most));
            caps.push_back(most);
        }
        int block = 0;
        for (int h : heights)
            block += h;
        block += 2 * (static_cast<int>(heights.size()) - 1);
        const int rowHeight = std::max({block, withAvatar ? kAvatar : 0, amount.h});
        // The lines grow to fill the row when the avatar or the amount is higher than the block.
        // Lines of 17 and 15 with a gap of 2 make a block of 34; beside an avatar of 44 the row is
        // 44, and the 42 left without the gap is shared as 21 and 21. The row is at least as high
        // as the block, so no line gets less than it asks.
        heights = sharedHeights(heights, caps, rowHeight - (block - sum(heights)));

        if (withAvatar)
            avatar(QRect(x, y, kAvatar, kAvatar));
        int at = y;
        // Walks `heights` in the order the lines were pushed above: title, subtitle or lone tag,
        // detail. A line added in one place has to be added at the same point in the other.
        std::size_t line = 0;
        titleRow(blockX, at, blockRoom, heights[line], Part::Title, Face::Title, o_.title,
                 ThemeColors::strongText(), titleTag, [this](const QRect& r) {
                     tag(Part::TitleTag, r, o_.titleTag->text, o_.titleTag->color);
                 });
        at += heights[line++] + 2;
        if (subtitleRow) {
            titleRow(blockX, at, blockRoom, heights[line], Part::Subtitle, Face::Body, o_.subtitle,
                     ThemeColors::secondaryText(), subtitleTag, [this](const QRect& r) {
                         tag(Part::SubtitleTag, r, o_.subtitleTag->text, o_.subtitleTag->color);
                     });
            at += heights[line++] + 2;
        } else if (tagAlone) {
            tag(Part::SubtitleTag, QRect(blockX, at, subtitleTag->w, heights[line]),
                o_.subtitleTag->text, o_.subtitleTag->color);
            at += heights[line++] + 2;
        }
        if (withDetail)
            text(Part::Detail, QRect(blockX, at, blockRoom, heights[line]), Face::Body, o_.detail,
                 ThemeColors::secondaryText(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        // The amount keeps its full width and its own height at the row's top right; blockRoom has
        // already set that width aside.
        if (o_.amountText)
            text(Part::Amount, QRect(x + room - amount.w, y, amount.w, amount.h), Face::Amount,
                 *o_.amountText, o_.amountColor.value_or(detail::argb(Shades::blueTone12)));
        // Counts the title row but not the subtitle or the detail, which are cut or wrapped to
        // whatever width the card gets.
        g_.natural = std::max(g_.natural, (withAvatar ? kAvatar + 10 : 0) + title.w +
                                              (titleTag ? titleTag->w + 6 : 0) +
                                              (o_.amountText ? amount.w + 10 : 0));
        return y + rowHeight;
    }

    // --- Stacked layout ---

    int stacked(int x, int y, int room) {
        const int top = topLine(x, y, room, false);
        if (top >= 0)
            y += top + kLineGap + 4;
        const bool withAvatar = !o_.avatarLetter.isEmpty();
        const bool withMenu = hasActions(o_);
        // The card's right end holds the menu when there are actions and an 18-pixel chevron
        // otherwise, so one of the two takes room from the block in every case.
        const Size trailing = withMenu ? menuSize() : Size{kChevron, kChevron};
        const int blockX = x + (withAvatar ? kAvatar + 10 : 0);
        const int blockRoom = std::max(0, room - (withAvatar ? kAvatar + 10 : 0) - trailing.w - 10);
        // This layout shows the detail as a quiet tag behind the title and not as a wrapped line
        // below it.
        const std::optional<Size> detailTag =
            o_.detail.isEmpty() ? std::nullopt
                                : std::optional<Size>(quietTagSize(o_.detail, false));
        const Size title = labelSize(Face::Title, o_.title);
        std::vector<int> heights{std::max(title.h, detailTag ? detailTag->h : 0)};
        std::vector<int> caps{QWIDGETSIZE_MAX};
        if (!o_.subtitle.isEmpty()) {
            heights.push_back(labelSize(Face::Body, o_.subtitle).h);
            caps.push_back(QWIDGETSIZE_MAX);
        }
        const int block = std::accumulate(heights.begin(), heights.end(), 0) +
                          2 * (static_cast<int>(heights.size()) - 1);
        const int rowHeight = std::max({block, withAvatar ? kAvatar : 0, trailing.h});
        // Shares the spare height among the lines as the entry layout does, with the gaps taken
        // out first.
        heights = sharedHeights(heights, caps, rowHeight - (block - sum(heights)));
        if (withAvatar)
            avatar(centred(x, y, rowHeight, {kAvatar, kAvatar}));
        titleRow(blockX, y, blockRoom, heights[0], Part::Title, Face::Title, o_.title,
                 ThemeColors::strongText(), detailTag,
                 [this](const QRect& r) { quietTag(Part::DetailTag, r, o_.detail, false); });
        if (!o_.subtitle.isEmpty())
            line(Part::Subtitle, QRect(blockX, y + heights[0] + 2, blockRoom, heights[1]),
                 Face::Body, o_.subtitle, ThemeColors::secondaryText());
        const QRect end = centred(x + room - trailing.w, y, rowHeight, trailing);
        if (withMenu)
            g_.menu = end;
        else
            icon(Part::Chevron, end, QStringLiteral("chevron_right"),
                 detail::argb(Shades::slate400));
        g_.natural = std::max(g_.natural, (withAvatar ? kAvatar + 10 : 0) + title.w +
                                              (detailTag ? detailTag->w + 6 : 0) + 10 + trailing.w);
        y += rowHeight + kLineGap + 12;
        hairline(Part::ColumnDivider, QRect(x, y, room, 1));
        y += 1 + 12;
        // Without columns the card ends below the divider. The footer tag is drawn by strip(), so
        // it shows only together with columns.
        if (o_.columns.isEmpty())
            return y;
        y += kLineGap;
        return strip(x, y, room);
    }

    // The stacked layout's amount columns at their own widths, 32 apart, with the footer tag
    // at the right. Columns that do not fit go on to another line, so that no value is hidden.
    int strip(int x, int y, int room) {
        const std::optional<Size> footer =
            o_.footerTag.isEmpty() ? std::nullopt
                                   : std::optional<Size>(quietTagSize(o_.footerTag, true));
        // The footer tag's width is kept free on every line of columns, not just the first, as the
        // tag spans the height of them all.
        const int area = std::max(0, room - (footer ? footer->w + kLineGap : 0));
        // Columns are placed in a first pass and drawn in a second, because a line's height is
        // known only when the last column on it has been placed.
        struct Column {
            int index;
            int x;
            int line;
            int width;
            ColumnLook look;
        };
        std::vector<Column> placed;
        std::vector<int> lineHeights;
        int at = 0;
        int natural = 0;
        // At most six columns are shown; further ones are left out of the drawing.
        for (int i = 0; i < o_.columns.size() && i < 6; ++i) {
            const auto& [name, value] = o_.columns.at(i);
            const ColumnLook look = columnLook(name, value);
            const int width = std::max(textWidth(Face::Small, name),
                                       look.chip ? chipSize(value).w : textWidth(Face::Body, {}));
            const int height = labelSize(Face::Small, name).h + 2 + valueHeight(value, look);
            natural += (i > 0 ? 32 : 0) + width;
            // The first column opens a line, and a later one opens the next when it would pass the
            // area's end. With an area of 250 and columns of 100, the second ends at 232 and
            // stays, while the third would end at 364 and moves down. The test for `at > 0` lets a
            // column wider than the area keep the line it starts, where it would otherwise leave
            // an empty line behind.
            if (lineHeights.empty() || (at > 0 && at + 32 + width > area)) {
                lineHeights.push_back(0);
                at = 0;
            } else if (at > 0) {
                at += 32;
            }
            placed.push_back({i, at, static_cast<int>(lineHeights.size()) - 1, width, look});
            lineHeights.back() = std::max(lineHeights.back(), height);
            at += width;
        }
        g_.natural = std::max(g_.natural, natural + (footer ? footer->w + kLineGap : 0));
        // Each line a pixel higher at its label and at its chip than they ask.
        std::vector<int> tops;
        int height = 0;
        for (std::size_t i = 0; i < lineHeights.size(); ++i) {
            tops.push_back(y + height);
            height += lineHeights[i] + 2 + (i + 1 < lineHeights.size() ? kLineGap : 0);
        }
        for (const Column& c : placed) {
            const auto& [name, value] = o_.columns.at(c.index);
            const int top = tops[static_cast<std::size_t>(c.line)];
            const int tall = lineHeights[static_cast<std::size_t>(c.line)] + 2;
            // The height to share is the line's own, two pixels more than its tallest column needs
            // for label and value. A label of 14 and a chip of 19 share 35: the equal parts are 18
            // and 17, the chip keeps its 19 and the label gets 16.
            const std::vector<int> parts =
                sharedHeights({labelSize(Face::Small, name).h, valueHeight(value, c.look)},
                              {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, tall - 2);
            const int labelHeight = parts[0];
            const int valueTall = parts[1];
            text(Part::ColumnLabel, QRect(x + c.x, top, c.width, labelHeight), Face::Small, name,
                 ThemeColors::secondaryText(),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.index);
            columnValue(QRect(x + c.x, top + labelHeight + 2, c.width, valueTall), value, c.look,
                        c.index);
        }
        if (footer) {
            quietTag(Part::FooterTag, QRect(x + room - footer->w, y, footer->w, height),
                     o_.footerTag, true);
        }
        return y + height;
    }

    // A column's value: its chip, or an empty line where it has none.
    int valueHeight(const QString& value, const ColumnLook& look) {
        // A column without a chip still reserves a line of body text, so its height does not fall
        // to that of the label alone.
        return look.chip ? chipSize(value).h : labelSize(Face::Body, QString()).h;
    }

    void columnValue(const QRect& rect, const QString& value, const ColumnLook& look, int column) {
        // Nothing is drawn for a value without a chip, so piece() finds no ColumnValue for that
        // column.
        if (look.chip)
            box(Part::ColumnValue, rect, Face::Chip, value, look.text, look.fill, std::nullopt, 6,
                QMargins(6, 2, 6, 2), true, column);
    }

    // --- Normal layout ---

    int normal(int x, int y, int room) {
        const int top = topLine(x, y, room, false);
        if (top >= 0)
            y += top + kLineGap + 4;
        const bool withAvatar = !o_.avatarLetter.isEmpty();
        const bool withMenu = hasActions(o_);
        const Size menu = withMenu ? menuSize() : Size{};
        const bool withBadge = !o_.badgeText.isEmpty();
        const Size badge = withBadge ? tagSize(o_.badgeText) : Size{};
        const Size title = labelSize(Face::Title, o_.title);
        const int rowHeight =
            std::max({title.h, withAvatar ? kAvatar : 0, badge.h, withMenu ? menu.h : 0});
        // `at` moves in from the left and `end` from the right, and the title gets what lies
        // between. With x at 25 and a room of 310, the avatar moves `at` to 77, a menu of 24 moves
        // `end` from 335 to 303 and a badge of 60 moves it to 235, which leaves 158 for the title.
        int at = x;
        if (withAvatar) {
            avatar(centred(at, y, rowHeight, {kAvatar, kAvatar}));
            at += kAvatar + 8;
        }
        int end = x + room;
        if (withMenu) {
            end -= menu.w;
            g_.menu = centred(end, y, rowHeight, menu);
            end -= 8;
        }
        if (withBadge) {
            end -= badge.w;
            tag(Part::Badge, QRect(end, y, badge.w, rowHeight), o_.badgeText,
                o_.badgeColor.value_or(ThemeColors::secondaryText()));
            end -= 8;
        }
        line(Part::Title, QRect(at, y, std::max(0, end - at), rowHeight), Face::Title, o_.title,
             ThemeColors::strongText());
        y += rowHeight + kLineGap;

        // Subtitle and detail at the left, three eighths; up to four columns of equal shares at
        // the right (as far as each one's own width allows).
        const auto shown = [](const QString& t) {
            // A text of nothing but spaces counts as missing too. The placeholder is measured and
            // drawn like a real text, while colourOf() below is given the original text, so that
            // it can tell the two apart and mute the placeholder.
            return t.trimmed().isEmpty() ? QStringLiteral("Not Available") : t;
        };
        const QString detailText = shown(o_.detail);
        const int count = std::min<int>(static_cast<int>(o_.columns.size()), 4);
        std::vector<ColumnLook> looks;
        std::vector<int> columnHints;
        int columnsHeight = 0;
        for (int i = 0; i < count; ++i) {
            const auto& [name, value] = o_.columns.at(i);
            looks.push_back(columnLook(name, value));
            // A column without a chip asks for its label's width alone.
            columnHints.push_back(
                std::max(textWidth(Face::Small, name), looks.back().chip ? chipSize(value).w : 0));
            columnsHeight = std::max(columnsHeight, labelSize(Face::Small, name).h + 2 +
                                                        valueHeight(value, looks.back()));
        }
        const int stripHint =
            std::accumulate(columnHints.begin(), columnHints.end(), 0) + 8 * std::max(0, count - 1);
        const int leftHint =
            std::max(textWidth(Face::Body, shown(o_.subtitle)), wrapHint(Face::Body, detailText));
        // With a room of 310 there are 304 to share, 114 at the left and 190 for the columns,
        // unless one side asks for more than its part. The split is made without columns as well:
        // their side then asks for 0 but keeps its share, and the texts do not spread over the
        // whole width.
        const std::vector<int> split = shared(
            {leftHint, stripHint}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, {3, 5}, room - kLineGap);
        const int leftWidth = split[0];
        const int stripX = x + leftWidth + kLineGap;
        const int stripWidth = split[1];
        const QColor missing = ThemeColors::subtleText();
        const auto colourOf = [&missing](const QString& t) {
            return t.trimmed().isEmpty() ? missing : ThemeColors::secondaryText();
        };
        const int most = metrics(Face::Body).lineSpacing() * 2 + 2;
        // The detail can be measured only now, as its wrapped height depends on the width the
        // split has just given it.
        std::vector<int> left{labelSize(Face::Body, shown(o_.subtitle)).h,
                              std::min(wrappedHeight(Face::Body, detailText, leftWidth), most)};
        const std::vector<int> leftCaps{QWIDGETSIZE_MAX, most};
        const int leftHeight = left[0] + 2 + left[1];
        const int lowerHeight = std::max(leftHeight, columnsHeight);
        // When the columns are higher than the two texts, the subtitle and the detail grow to the
        // same height, the detail up to its cap. The 2 is the gap between them.
        left = sharedHeights(left, leftCaps, lowerHeight - 2);
        line(Part::Subtitle, QRect(x, y, leftWidth, left[0]), Face::Body, shown(o_.subtitle),
             colourOf(o_.subtitle));
        text(Part::Detail, QRect(x, y + left[0] + 2, leftWidth, left[1]), Face::Body, detailText,
             colourOf(o_.detail), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        if (count > 0) {
            // Equal parts after the gaps of 8. Four columns on a strip of 190 share 166 as 42, 41,
            // 42 and 41, as long as none of them asks for more.
            const std::vector<int> widths =
                shared(columnHints, std::vector<int>(columnHints.size(), QWIDGETSIZE_MAX),
                       std::vector<int>(columnHints.size(), 1), stripWidth - 8 * (count - 1));
            int columnX = stripX;
            for (int i = 0; i < count; ++i) {
                const auto& [name, value] = o_.columns.at(i);
                // Each column fills the full lower height, so all of them end level with each
                // other and with the texts at the left, whatever their own hints.
                const std::vector<int> parts =
                    sharedHeights({labelSize(Face::Small, name).h,
                                   valueHeight(value, looks[static_cast<std::size_t>(i)])},
                                  {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, lowerHeight - 2);
                const int columnWidth = widths[static_cast<std::size_t>(i)];
                text(Part::ColumnLabel, QRect(columnX, y, columnWidth, parts[0]), Face::Small, name,
                     ThemeColors::secondaryText(),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, i);
                columnValue(QRect(columnX, y + parts[0] + 2, columnWidth, parts[1]), value,
                            looks[static_cast<std::size_t>(i)], i);
                columnX += columnWidth + 8;
            }
        }
        // The title row alone decides the width asked for here, besides the top line; the columns
        // and the texts below it adapt to the width given.
        g_.natural =
            std::max(g_.natural, (withAvatar ? kAvatar + 8 : 0) + title.w +
                                     (withBadge ? badge.w + 8 : 0) + (withMenu ? menu.w + 8 : 0));
        return y + lowerHeight;
    }

    const GenericAccountMobileCard& card_;
    const AccountCardOptions& o_;
    Geometry& g_;
    // Indexed by Face, like the two arrays below it; font() fills a face's entry in all three at
    // once.
    std::array<std::optional<QFont>, kFaces> fonts_;
    std::array<std::optional<QFontMetrics>, kFaces> metrics_;
    std::array<int, kFaces> keys_{};
};

GenericAccountMobileCard::Layout GenericAccountMobileCard::layoutOf(const AccountCardOptions& o) {
    // The entry layout wins when both flags are set.
    if (o.useEntryLayout)
        return Layout::Entry;
    return o.useStackedLayout ? Layout::Stacked : Layout::Normal;
}

// The constructor creates the menu by this same test, and the layouts reserve room for it by this
// test, so the menu and its place come and go together.
bool GenericAccountMobileCard::hasActions(const AccountCardOptions& o) {
    return o.onEdit || o.onDelete || o.onView || !o.actionItems.isEmpty();
}

GenericAccountMobileCard::ColumnLook GenericAccountMobileCard::columnLook(const QString& label,
                                                                          const QString& value) {
    // Keeps digits, points and minus signs: "1,250.50 Dr" becomes "1250.50". A value that then
    // does not read as an amount counts as zero, and so is not negative.
    static const QRegularExpression notNumber(QStringLiteral("[^0-9.\\-]"));
    QString digits = value;
    digits.remove(notNumber);
    const platform::number::Money number =
        platform::number::Money::fromText(digits).value_or(platform::number::Money{});
    auto [fill, text] = AccountEntryTypeHelper::getLedgerCellColors(label);
    const QString lower = label.toLower();
    // A negative value turns red under a label that is exactly "balance" or contains "closing" or
    // "opening", in whatever case it is written. Under other labels it keeps the colours chosen by
    // the label, so "Balance due" is not affected.
    if (number.isNegative() &&
        (lower == QLatin1String("balance") || lower.contains(QLatin1String("closing")) ||
         lower.contains(QLatin1String("opening")))) {
        fill = detail::argb(Shades::red50);
        text = detail::argb(Shades::alertRed);
    }
    const QString trimmed = value.trimmed();
    // The last field tells whether the value gets a chip: a blank value or a lone "-" gets none.
    return {fill, text, !trimmed.isEmpty() && trimmed != QLatin1String("-")};
}

// The colour has to belong to the text the chip shows, so a type without a colour of its own does
// not borrow the badge's. It falls back to the amount's colour and then to the secondary text
// colour, as does a badge without one.
QColor GenericAccountMobileCard::chipColor(const AccountCardOptions& o) {
    std::optional<QColor> colour = !o.typeText.isEmpty() ? o.typeColor : o.badgeColor;
    if (!colour)
        colour = o.amountColor;
    return colour.value_or(ThemeColors::secondaryText());
}

GenericAccountMobileCard::GenericAccountMobileCard(AccountCardOptions options, QWidget* parent)
    : QFrame(parent)
    , options_(std::move(options))
    , layout_(layoutOf(options_)) {
    // layout_ was chosen from options_ and not from the parameter, which has already been moved
    // from at that point. Code from here on has to read the member as well.
    setObjectName(QStringLiteral("accountCard"));
    setAccessibleName(options_.title.isEmpty() ? QStringLiteral("Entry") : options_.title);
    // Without a tap action the card takes no focus, so Tab passes over it and it gets no key
    // presses of its own.
    setFocusPolicy(options_.onTap ? Qt::StrongFocus : Qt::NoFocus);
    if (options_.onTap)
        setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the parent's layout to ask heightForWidth(), since a wrapped detail or columns on a
    // second line make a narrow card higher.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The entry layout has its menu in the top line; the others beside the title.
    if (hasActions(options_)) {
        GenericActionMenuOptions menu;
        menu.onEdit = options_.onEdit;
        menu.editLabel = options_.editLabel;
        menu.onDelete = options_.onDelete;
        menu.onView = options_.onView;
        menu.viewLabel = options_.viewLabel;
        menu.customActions = options_.actionItems;
        // The menu has no place yet. placeMenu() gives it one at the first resize, when the card's
        // width is known.
        menu_ = new GenericActionMenu(std::move(menu), this);
    }
    // What the lines say, for assistive tools (the card draws them itself).
    QStringList said;
    // Blank texts are dropped, so that joining does not leave empty entries between commas. The
    // title is not repeated here, as it is already the accessible name.
    const auto say = [&said](const QString& text) {
        if (!text.trimmed().isEmpty())
            said.append(text);
    };
    say(options_.dateText.value_or(QString()));
    say(options_.numberText.value_or(QString()));
    say(!options_.typeText.isEmpty() ? options_.typeText : options_.badgeText);
    say(options_.subtitle);
    say(options_.detail);
    say(options_.amountText.value_or(QString()));
    // Goes through all the columns, including those beyond the four or six that are drawn, and
    // uses the full values where the card may show them cut.
    for (const auto& [label, value] : options_.columns)
        say(label + QStringLiteral(" ") + value);
    say(options_.footerTag);
    setAccessibleDescription(said.join(QStringLiteral(", ")));
}

GenericAccountMobileCard::~GenericAccountMobileCard() = default;

// Holds one width at a time, so a call with another width replaces the layout and ends the life of
// a reference returned before. Callers should take what they need before asking for a second
// width. The new layout is stored after it has been built in full.
const GenericAccountMobileCard::Geometry& GenericAccountMobileCard::geometryAt(int width) const {
    if (!geometry_ || geometry_->width != width) {
        auto g = std::make_unique<Geometry>();
        g->width = width;
        Builder(*this, *g).build();
        geometry_ = std::move(g);
    }
    return *geometry_;
}

bool GenericAccountMobileCard::hasTopLine() const {
    return geometryAt(width()).topLine;
}

bool GenericAccountMobileCard::hasDivider() const {
    return geometryAt(width()).divider;
}

int GenericAccountMobileCard::heightForWidth(int width) const {
    return geometryAt(width).height;
}

QSize GenericAccountMobileCard::sizeHint() const {
    // Copied out as a number first, because heightForWidth(natural) may replace the layout it came
    // from. The value is made of text and menu sizes, not of the room given, so it is the same at
    // whatever width the card has now.
    const int natural = geometryAt(width()).natural;
    return {natural, heightForWidth(natural)};
}

QSize GenericAccountMobileCard::minimumSizeHint() const {
    // The margins alone, 50 pixels, which leaves no room for content. The height is the one needed
    // at the present width, or at 50 while the card is narrower than that.
    const int least = 2 * (kOuterSide + kInnerSide);
    return {least, heightForWidth(std::max(width(), least))};
}

// The pieces come in drawing order with the text as shown, so a cut title carries its ellipsis;
// icons and lines have an empty text.
QList<GenericAccountMobileCard::Piece> GenericAccountMobileCard::pieces() const {
    QList<Piece> out;
    for (const Drawn& d : geometryAt(width()).drawn)
        out.append({d.part, d.column, d.rect, d.text, d.color});
    return out;
}

std::optional<GenericAccountMobileCard::Piece> GenericAccountMobileCard::piece(Part part,
                                                                               int column) const {
    // A negative `column` matches whichever comes first, so asking for a column's part without an
    // index gives that of the first column drawn.
    for (const Drawn& d : geometryAt(width()).drawn)
        if (d.part == part && (column < 0 || d.column == column))
            return Piece{d.part, d.column, d.rect, d.text, d.color};
    return std::nullopt;
}

void GenericAccountMobileCard::placeMenu() {
    if (!menu_)
        return;
    const QRect place = geometryAt(width()).menu;
    menu_->setGeometry(place);
    // An empty place hides the menu, so that it does not stay visible at a size of zero.
    menu_->setVisible(!place.isEmpty());
}

void GenericAccountMobileCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeMenu();
}

void GenericAccountMobileCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        face_ = QPixmap();
    // Both change what the texts and the menu ask for, so the layout is measured afresh. The old
    // one has to go before placeMenu(), which would otherwise put the menu where it was;
    // updateGeometry() makes the parent's layout ask for the hints again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        geometry_.reset();
        face_ = QPixmap();
        updateGeometry();
        placeMenu();
    }
    QFrame::changeEvent(event);
}

void GenericAccountMobileCard::paintEvent(QPaintEvent*) {
    // The card's face is drawn once per size and look and kept: a list whose view cannot copy
    // what stays in view on a scroll step (a floating button over it) paints every card in view
    // again at each step, and shaping and drawing the texts of each card cost several times a
    // frame's copy of the kept face. Painted by an engine other than the screen's raster one (a
    // printer, a record of what a frame draws), the face is drawn there: the kept face is a
    // raster picture for the screen's repaints.
    QPainter painter(this);
    if (painter.paintEngine() != nullptr && painter.paintEngine()->type() != QPaintEngine::Raster) {
        paintFace(painter);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QRgb surface = ThemeColors::surface().rgba();
    const QRgb line = ThemeColors::line().rgba();
    // The size is compared after rounding, because a fractional ratio does not divide evenly: 361
    // at 1.25 is stored as 451 pixels, which reads back as 360.8 and rounds to 361. Compared
    // exactly, such a face would be made again at every paint.
    if (face_.isNull() || face_.deviceIndependentSize().toSize() != size() ||
        face_.devicePixelRatio() != ratio || faceSurface_ != surface || faceLine_ != line) {
        // Made in device pixels, so a card of 360 by 120 at a ratio of 2 gets 720 by 240. With the
        // ratio set on the pixmap, paintFace() can go on using the card's own coordinates.
        face_ = QPixmap(size() * ratio);
        face_.setDevicePixelRatio(ratio);
        // The margins around the box and the space outside its round corners have to stay clear,
        // so that the parent shows through there.
        face_.fill(Qt::transparent);
        // This painter ends with the block, before the pixmap it paints on is drawn to the card.
        QPainter onFace(&face_);
        paintFace(onFace);
        faceSurface_ = surface;
        faceLine_ = line;
    }
    painter.drawPixmap(0, 0, face_);
}

void GenericAccountMobileCard::paintFace(QPainter& painter) const {
    const Geometry& g = geometryAt(width());
    // The box follows the widget's real height and not the computed one, so in a card made higher
    // than it asks the box stretches and the content stays at the top.
    paintBox(painter, QRect(kOuterSide, kOuterTop, width() - 2 * kOuterSide, height() - kOuterTop),
             8, ThemeColors::surface(), ThemeColors::line());
    // Each face's font is made once per painting, by the same function the layout measured with.
    std::array<std::optional<QFont>, kFaces> fonts;
    const auto fontOf = [&fonts, this](Face face) -> const QFont& {
        auto& font = fonts[static_cast<std::size_t>(face)];
        if (!font)
            font = faceFont(this->font(), face);
        return *font;
    };
    for (const Drawn& d : g.drawn) {
        // Lines and icons are finished inside the switch and go on to the next item. The disc and
        // the box draw their background here and then share the text drawing below with the plain
        // texts.
        switch (d.kind) {
        case Drawn::Kind::Line:
            painter.fillRect(d.rect, d.color);
            continue;
        case Drawn::Kind::Icon:
            painter.drawPixmap(d.rect.topLeft(),
                               platform::ui::materialIconPixmap(d.icon, d.rect.width(), d.color));
            continue;
        case Drawn::Kind::Disc:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(faded(d.color, 0.20), 1));
            painter.setBrush(faded(d.color, 0.10));
            // Moved in by half a pixel, like the boxes' borders, so that the ring stays within its
            // square.
            painter.drawEllipse(QRectF(d.rect).adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case Drawn::Kind::Box:
            paintBox(painter, d.rect, d.radius, d.fill, d.border);
            break;
        case Drawn::Kind::Text:
            break;
        }
        // Discs and rounded boxes leave smoothing switched on for the painter, so it is reset
        // before each text; Qt smooths text by a separate hint.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(d.color);
        painter.setFont(fontOf(d.face));
        painter.drawText(d.textRect, d.flags, d.text);
    }
}

void GenericAccountMobileCard::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The test of the position lets the user cancel a tap by sliding off the card before letting
    // go.
    if (event->button() == Qt::LeftButton && options_.onTap &&
        rect().contains(event->position().toPoint())) {
        options_.onTap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void GenericAccountMobileCard::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key and Key_Enter the one on the keypad. Other keys, and all keys on
    // a card without a tap action, go to the base class, so that the widgets around the card can
    // still use them.
    if (options_.onTap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space)) {
        options_.onTap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane
