/*
 * Draws a message template as a received chat bubble with optional header, body, optional footer
 * and button rows. The constructor turns the body into runs, and shapeFor lays out those runs and
 * the other texts for a given width. Size hints, row placement and painting all read that one
 * Shape, so they agree on where things sit. A Shape is kept in the widget for its current room and
 * in a static cache shared between previews. A font or style change has to drop the widget's copy
 * before anything asks for a size again.
 */
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "platform/ui/material_icon.h"

#include <QCache>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

// Fakes a blur by stacking translucent rounded boxes that overlap towards the middle. With 2 rings
// and alpha 0.06, each is drawn at 0.03: the outer edge gets one layer and the inner ring two,
// about 0.06. rings is a divisor, so it must be at least 1.
void paintRingShadow(QPainter& painter, const QRectF& box, int rings, float alpha, qreal radius,
                     int topInset) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor shade = ThemeColors::shadow();
    shade.setAlphaF(alpha / float(rings));
    painter.setBrush(shade);
    // Growing the radius along with the box keeps the corners concentric; topInset moves just the
    // top edge down.
    for (int i = rings; i >= 1; --i)
        painter.drawRoundedRect(box.adjusted(-i, -i + topInset, i, i), radius + i, radius + i);
    painter.restore();
}

ReceivedBubbleTailPainter::ReceivedBubbleTailPainter(QColor colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour) {
    // The same 6 by 8 as kTailWidth and kTailHeight, which the preview uses when it paints the
    // tail itself.
    setFixedSize(6, 8);
}

// Static, so the preview can draw a tail without creating a child widget. The box is the tail's
// full extent.
void ReceivedBubbleTailPainter::paintTail(QPainter& painter, const QRectF& box,
                                          const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A triangle with a flat top and an upright right side, which lies against the bubble's left
    // edge; the slanted side runs from the top left to the bottom right.
    path.moveTo(box.right(), box.top());
    path.lineTo(box.left(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    painter.fillPath(path, colour);
    painter.restore();
}

void ReceivedBubbleTailPainter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTail(painter, QRectF(rect()), colour_);
}

// Cuts the body at its {{number}} marks. "Hi {{1}}, code {{2}}" with the one sample "friend" gives
// Text "Hi ", Sample "friend", Text ", code " and Placeholder "{{2}}".
QList<WhatsAppTemplatePreview::Run>
WhatsAppTemplatePreview::previewRuns(const QString& body, const QStringList& samples) {
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{(\d+)\}\})"));
    QList<Run> runs;
    // End of the last match, and so the start of the plain text not yet added. Two marks side by
    // side leave nothing between them and add no empty run.
    qsizetype at = 0;
    auto it = placeholder.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > at)
            runs.append({body.mid(at, match.capturedStart() - at), Run::Kind::Text});
        bool ok = false;
        qsizetype n = match.captured(1).toLongLong(&ok);
        // A number too long for 64 bits fails to convert; 0 sends it to the placeholder branch, as
        // "{{0}}" goes.
        if (!ok)
            n = 0;
        // Marks count from 1 and the list from 0. An empty sample counts as missing, so the mark
        // stays visible instead of leaving a gap.
        if (n >= 1 && n <= samples.size() && !samples.at(n - 1).isEmpty())
            runs.append({samples.at(n - 1), Run::Kind::Sample});
        else
            runs.append({match.captured(0), Run::Kind::Placeholder});
        at = match.capturedEnd();
    }
    if (at < body.size())
        runs.append({body.mid(at), Run::Kind::Text});
    return runs;
}

QString WhatsAppTemplatePreview::runsToHtml(const QList<Run>& runs) {
    // Escaped, with blanks kept: a sample of one blank shows as a blank.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap;\">");
    for (const Run& run : runs) {
        // Escaping has to come before the line breaks are put in, or the <br> tags would be
        // escaped too and show as text.
        QString text = run.text.toHtmlEscaped();
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        switch (run.kind) {
        case Run::Kind::Text:
            html += text;
            break;
        case Run::Kind::Sample:
            // Both values go into one arg() call, which replaces in a single pass; chained calls
            // would also replace a "%1" or "%2" found inside the sample.
            html += QStringLiteral("<span style=\"color:%1; font-weight:600;\">%2</span>")
                        .arg(WhatsAppShades::messagingTeal().name(), text);
            break;
        case Run::Kind::Placeholder:
            html += QStringLiteral("<span style=\"color:%1; font-weight:600;\">%2</span>")
                        .arg(WhatsAppShades::bubbleMutedText().name(), text);
            break;
        }
    }
    return html + QStringLiteral("</span>");
}

// A copy-code button shows this fixed label whatever its own text holds. Layout, accessible names
// and the cache key use this function too, so they agree.
QString WhatsAppTemplatePreview::buttonLabel(const WpMessageButton& button) {
    return button.type == WpButtonType::copyCode ? QStringLiteral("Copy Code") : button.text;
}

QString WhatsAppTemplatePreview::buttonIcon(WpButtonType type) {
    switch (type) {
    case WpButtonType::phoneNumber:
        return QStringLiteral("call");
    case WpButtonType::urlButton:
    case WpButtonType::dynamicUrl:
        return QStringLiteral("open_in_new");
    case WpButtonType::copyCode:
        return QStringLiteral("content_copy");
    case WpButtonType::quickReply:
        break;
    }
    // An empty name means no icon, and shapeFor then reserves no width for one.
    return {};
}

namespace {

// Pixel measures shared by shapeFor, the size hints and paintEvent. The bubble's left edge is
// kMargin + kTailWidth = 22 in all of them, so a change to either moves the layout and the painted
// tail together.
constexpr int kMargin = 16;
constexpr int kTailWidth = 6;
constexpr int kTailHeight = 8;
constexpr int kPad = 10;
constexpr int kRadius = 12;
constexpr int kRowMargin = 8;
constexpr int kIconSize = 16;
constexpr int kIconGap = 6;
// The narrowest bubble drawn, for a preview squeezed below any useful width.
constexpr int kMinBubbleWidth = 40;
// Laid-out previews kept for cards built again (a screenful of templates at a few widths).
constexpr int kCachedShapes = 256;

QFont sized(const QFont& base, int pixelSize, int weight) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Line breaks as QTextLayout breaks lines: at a line separator (a "\n" is not one to it). The
// length stays the same, so ranges over the text still hold.
QString asLines(QString text) {
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

// One laid-out text: where it is drawn in the preview and its layout.
struct LaidText {
    // Sole owner of the layout, which makes LaidText movable but not copyable; the structs that
    // hold it are therefore moved into place.
    std::unique_ptr<QTextLayout> layout;
    // Left at the origin by layText and set by shapeFor once the parts above are known.
    QPointF at;
    // The widest line's natural width, which can be well below the width the text was wrapped at.
    qreal width = 0;
    qreal height = 0;
};

namespace {

// `text` in `font` broken into lines of `width` by `wrap`, with `formats` over it.
LaidText layText(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode wrap,
                 const QList<QTextLayout::FormatRange>& formats = {}) {
    LaidText laid;
    laid.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    laid.layout->setTextOption(option);
    laid.layout->setFormats(formats);
    // Keeps the shaped text after layout, so repeated painting does not have to shape it again.
    laid.layout->setCacheEnabled(true);
    laid.layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = laid.layout->createLine(); line.isValid();
         line = laid.layout->createLine()) {
        // The width must be set before the height is read, since it decides which text the line
        // takes.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        laid.width = qMax(laid.width, line.naturalTextWidth());
    }
    laid.layout->endLayout();
    // At least one line of the font, so an empty text still takes up a row.
    laid.height = qMax(y, QFontMetricsF(font).height());
    return laid;
}

// The width a wrapped text asks for, as a word-wrapped label sized itself (breaking only
// between words), at most `room`. Plain text: up to 80 average characters, halved for a text
// of under four lines wider than half of that, and halved again for a text then under two
// lines wider than a quarter. Rich text: laid out at 80 "x" widths, then at about the
// width of a 5:3 block of the same area (of a 2:1 one when that turns out too tall), and
// the widest line of that.
qreal preferredWidth(const QString& text, const QFont& font, qreal room, bool rich,
                     const QList<QTextLayout::FormatRange>& formats = {}) {
    const QFontMetrics metrics(font);
    const auto wrapped = [&](qreal width) {
        return layText(text, font, width, QTextOption::WordWrap, formats);
    };
    if (rich) {
        const qreal most = metrics.horizontalAdvance(QLatin1Char('x')) * 80;
        const qreal height = wrapped(most).height;
        // The area height × most is reshaped so that the width is 5/3 of the height. With an "x"
        // of 7 px, most is 560; a height of 17 gives sqrt(5 × 17 × 560 / 3), floored to 125.
        qreal width = qMin(most, qreal(qFloor(std::sqrt(5 * height * most / 3))));
        LaidText laid = wrapped(width);
        // True when the wrapped text is taller than 3/5 of its width. At 125 wide and 85 high, 375
        // < 425, so it is laid out again at sqrt(2 × 85 × 125), floored to 145.
        if (width * 3 < 5 * laid.height)
            laid = wrapped(qMin(most, qreal(qFloor(std::sqrt(2 * laid.height * width)))));
        return qMin(laid.width, room);
    }
    const qreal full = metrics.averageCharWidth() * 80;
    const qreal lines = metrics.lineSpacing();
    LaidText laid = wrapped(full);
    if (laid.height < 4 * lines && laid.width > full / 2)
        laid = wrapped(full / 2);
    if (laid.height < 2 * lines && laid.width > full / 4)
        laid = wrapped(full / 4);
    // Wrapping between words leaves a long word whole, so a line can be wider than the width
    // tried; the cap keeps the result within the bubble.
    return qMin(laid.width, room);
}

} // namespace

// The finished layout for one bubble room, in the preview's own coordinates. It is handed out as a
// pointer to const, because several previews with the same content may hold the same one.
struct WhatsAppTemplatePreview::Shape {
    int height = 0;
    QRectF bubble;
    std::optional<LaidText> header;
    LaidText body;
    std::optional<LaidText> footer;
    struct Row {
        QRectF divider;
        QRectF row;
        QString icon;
        QRectF iconBox;
        LaidText label;
    };
    // In the order of buttons_, which placeRows relies on. A vector, since a Row contains a
    // LaidText and can only be moved.
    std::vector<Row> rows;
};

WhatsAppTemplatePreview::WhatsAppTemplatePreview(std::optional<QString> header, QString body,
                                                 std::optional<QString> footer,
                                                 std::optional<QList<WpMessageButton>> buttons,
                                                 std::optional<QStringList> samples,
                                                 QWidget* parent)
    : QFrame(parent)
    , header_(header.value_or(QString()))
    , body_(std::move(body))
    , footer_(footer.value_or(QString()))
    , hasHeader_(header && !header->trimmed().isEmpty())
    , hasFooter_(footer && !footer->trimmed().isEmpty())
    , buttons_(buttons.value_or(QList<WpMessageButton>{})) {
    setObjectName(QStringLiteral("whatsAppTemplatePreview"));
    setAccessibleName(QStringLiteral("Message preview"));
    // Must come before bodyText() below, which joins these runs.
    runs_ = previewRuns(body_, samples.value_or(QStringList{}));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells layouts to ask heightForWidth, as a narrower preview wraps its text and grows taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QStringList shown;
    if (hasHeader_)
        shown << header_;
    shown << bodyText();
    if (hasFooter_)
        shown << footer_;
    // These child widgets cover the button rows; their icons and labels are painted by the
    // preview. They are parented to it, and placeRows gives them their geometry.
    for (const WpMessageButton& button : std::as_const(buttons_)) {
        auto* row = new WhatsAppPreviewButtonRow(this);
        row->setObjectName(QStringLiteral("whatsAppPreviewButton"));
        row->setAccessibleName(buttonLabel(button));
        rows_.append(row);
        shown << buttonLabel(button);
    }
    // The texts are painted rather than held in labels, so this description is what passes them to
    // assistive tools.
    setAccessibleDescription(shown.join(QLatin1Char('\n')));
}

// A header of blanks alone counts as none, here and in the layout.
std::optional<QString> WhatsAppTemplatePreview::headerText() const {
    return hasHeader_ ? std::optional<QString>(header_) : std::nullopt;
}

std::optional<QString> WhatsAppTemplatePreview::footerText() const {
    return hasFooter_ ? std::optional<QString>(footer_) : std::nullopt;
}

// The body as displayed: samples are filled in, and marks without a sample stay as written.
QString WhatsAppTemplatePreview::bodyText() const {
    QString text;
    for (const Run& run : runs_)
        text += run.text;
    return text;
}

QStringList WhatsAppTemplatePreview::buttonTexts() const {
    QStringList texts;
    for (const WpMessageButton& button : buttons_)
        texts << buttonLabel(button);
    return texts;
}

QRect WhatsAppTemplatePreview::bubbleRect() const {
    return shapeFor(width())->bubble.toAlignedRect();
}

int WhatsAppTemplatePreview::heightForWidth(int width) const {
    return shapeFor(width)->height;
}

QSize WhatsAppTemplatePreview::sizeHint() const {
    // Lays out at the widest useful width first, then asks for just what the bubble took. The
    // height is then measured at that smaller width, so the two results belong together.
    const int widest = 2 * kMargin + kTailWidth + kMaxBubbleWidth;
    const std::shared_ptr<const Shape> shape = shapeFor(widest);
    const int width = 2 * kMargin + kTailWidth + qCeil(shape->bubble.width());
    return {width, heightForWidth(width)};
}

QSize WhatsAppTemplatePreview::minimumSizeHint() const {
    // At least 2 × 16 + 6 + 40 = 78 wide. The height is 0 here because the real one depends on the
    // width.
    return {2 * kMargin + kTailWidth + kMinBubbleWidth, 0};
}

std::shared_ptr<const WhatsAppTemplatePreview::Shape>
WhatsAppTemplatePreview::shapeFor(int width) const {
    // A width of 60 leaves 60 - 32 - 6 = 22 and is raised to 40. Widths beyond the maximum bubble
    // share one room, and so one shape.
    const int bubbleRoom =
        qBound(kMinBubbleWidth, width - 2 * kMargin - kTailWidth, int(kMaxBubbleWidth));
    // Compares the room alone, so a font change must reset shape_ first, as changeEvent does.
    if (shape_ && shapeRoom_ == bubbleRoom)
        return shape_;
    // Polishing can change the font, so it has to happen before font() is read for the key and the
    // layout.
    ensurePolished();
    const QFont base = font();
    // Everything the shape depends on, as one key of the shared cache.
    const QChar cut(0x1f);
    QString key = QString::number(bubbleRoom) + cut + base.key() + cut;
    if (hasHeader_)
        key += header_;
    key += cut;
    // The kind goes in with the text, because a sample and plain text with the same letters differ
    // in weight and colour.
    for (const Run& run : runs_)
        key += QChar(u'0' + int(run.kind)) + run.text + cut;
    key += cut;
    if (hasFooter_)
        key += footer_;
    for (const WpMessageButton& button : buttons_)
        key += QString(cut) + QChar(u'0' + int(button.type)) + buttonLabel(button);

    // Shared by the previews and limited to 256 entries, as insert uses its default cost of 1.
    // Entries are shared pointers, so a shape dropped from the cache lives on while a preview
    // still holds it.
    static QCache<QString, std::shared_ptr<const Shape>> cache(kCachedShapes);
    std::shared_ptr<const Shape> shape;
    if (const auto* cached = cache.object(key)) {
        shape = *cached;
    } else {
        auto made = std::make_shared<Shape>();
        const qreal textRoom = bubbleRoom - 2 * kPad;
        // The bubble is as wide as its widest part asks (at most the room), and every text is
        // then wrapped at the bubble's inner width.
        const QFont headerFont = sized(base, 14, 700);
        const QFont bodyFont = sized(base, 13, 400);
        const QFont footerFont = sized(base, 11, 400);
        const QString headerLines = asLines(header_);
        const QString footerLines = asLines(footer_);
        QString bodyLine;
        QList<QTextLayout::FormatRange> formats;
        for (const Run& run : runs_) {
            if (run.kind != Run::Kind::Text) {
                QTextCharFormat format;
                format.setFontWeight(600);
                format.setForeground(run.kind == Run::Kind::Sample
                                         ? WhatsAppShades::messagingTeal()
                                         : WhatsAppShades::bubbleMutedText());
                // The range starts at the length before this run is added: after "Hi ", a sample
                // "friend" covers 6 characters from position 3. Adding the text first would shift
                // the format past its run.
                formats.append({int(bodyLine.size()), int(run.text.size()), format});
            }
            bodyLine += run.text;
        }
        bodyLine = asLines(bodyLine);
        qreal widest = preferredWidth(bodyLine, bodyFont, textRoom, true, formats);
        if (hasHeader_)
            widest = qMax(widest, preferredWidth(headerLines, headerFont, textRoom, false));
        if (hasFooter_)
            widest = qMax(widest, preferredWidth(footerLines, footerFont, textRoom, false));
        const QFont buttonFont = sized(base, 13, 600);
        const QFontMetricsF buttonMetrics(buttonFont);
        qreal widestRow = 0;
        for (const WpMessageButton& button : buttons_) {
            Shape::Row row;
            row.icon = buttonIcon(button.type);
            const qreal iconPart = row.icon.isEmpty() ? 0 : kIconSize + kIconGap;
            // An icon takes 16 + 6 = 22 of the row. In a room of 262 the label gets 262 - 16 - 22
            // = 224, and is cut with an ellipsis beyond that.
            const qreal labelRoom = qMax<qreal>(0, bubbleRoom - 2 * kRowMargin - iconPart);
            const QString label =
                buttonMetrics.elidedText(asLines(buttonLabel(button)), Qt::ElideRight, labelRoom);
            row.label = layText(label, buttonFont, labelRoom, QTextOption::NoWrap);
            widestRow = qMax(widestRow, 2 * kRowMargin + iconPart + row.label.width);
            made->rows.push_back(std::move(row));
        }
        // Rounding up keeps a fraction of a pixel from pushing the last word onto a new line. A
        // text of 100.3 asks for 101 + 20 = 121; a row of 140.5 asks for 141 and wins, leaving 121
        // inside for the texts.
        const qreal bubbleWidth = qMin<qreal>(
            bubbleRoom, std::max<qreal>({qreal(kMinBubbleWidth), qCeil(widest) + 2.0 * kPad,
                                         qreal(qCeil(widestRow))}));
        const qreal inner = bubbleWidth - 2 * kPad;
        if (hasHeader_)
            made->header =
                layText(headerLines, headerFont, inner, QTextOption::WrapAtWordBoundaryOrAnywhere);
        made->body =
            layText(bodyLine, bodyFont, inner, QTextOption::WrapAtWordBoundaryOrAnywhere, formats);
        if (hasFooter_)
            made->footer =
                layText(footerLines, footerFont, inner, QTextOption::WrapAtWordBoundaryOrAnywhere);
        const qreal left = kMargin + kTailWidth;
        const qreal textLeft = left + kPad;
        const bool hasButtons = !buttons_.isEmpty();
        // Runs down the bubble from its top edge. A lone body 16 high starts at 26 and ends the
        // bubble at 52, so the bubble is 36 high and the preview 68.
        qreal y = kMargin;
        if (made->header) {
            y += kPad;
            made->header->at = QPointF(textLeft, y);
            y += made->header->height;
        }
        y += made->header ? 2 : kPad;
        made->body.at = QPointF(textLeft, y);
        // The gap is 6 when a footer or buttons follow, and the full padding when the body ends
        // the bubble.
        y += made->body.height + ((made->footer || hasButtons) ? 6 : kPad);
        if (made->footer) {
            made->footer->at = QPointF(textLeft, y);
            y += made->footer->height + (hasButtons ? 6 : kPad);
        }
        for (Shape::Row& row : made->rows) {
            row.divider = QRectF(left, y, bubbleWidth, 1);
            y += 1;
            row.row = QRectF(left, y, bubbleWidth, kButtonRowHeight);
            const qreal iconPart = row.icon.isEmpty() ? 0 : kIconSize + kIconGap;
            // Centres icon, gap and label as one block. In a bubble of 200 with an icon and a
            // label of 78, the block is 100 wide and starts 50 in, with the label at 72.
            const qreal start = left + (bubbleWidth - iconPart - row.label.width) / 2;
            if (!row.icon.isEmpty())
                row.iconBox =
                    QRectF(start, y + (kButtonRowHeight - kIconSize) / 2.0, kIconSize, kIconSize);
            row.label.at = QPointF(start + iconPart, y + (kButtonRowHeight - row.label.height) / 2);
            y += kButtonRowHeight;
        }
        // Ends where the last part ended, so with buttons the last row touches the bubble's bottom
        // edge without padding.
        made->bubble = QRectF(left, kMargin, bubbleWidth, y - kMargin);
        made->height = qCeil(qMax<qreal>(y, kMargin + kTailHeight)) + kMargin;
        shape = made;
        // The cache takes ownership of this heap pointer and may delete it later, so the code goes
        // on with its own shared copy.
        cache.insert(key, new std::shared_ptr<const Shape>(shape));
    }
    // Written from a const method: a size query for another width replaces the kept shape, and
    // going back normally costs a cache lookup instead of a new layout.
    shape_ = shape;
    shapeRoom_ = bubbleRoom;
    return shape;
}

void WhatsAppTemplatePreview::placeRows() {
    const std::shared_ptr<const Shape> shape = shapeFor(width());
    // Both lists come from buttons_ in the same order, so index i names the same button in each.
    // The rectangles are rounded outwards to whole pixels.
    for (qsizetype i = 0; i < rows_.size() && i < qsizetype(shape->rows.size()); ++i)
        rows_.at(i)->setGeometry(shape->rows.at(std::size_t(i)).row.toAlignedRect());
}

void WhatsAppTemplatePreview::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeRows();
}

void WhatsAppTemplatePreview::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Dropped first, because placeRows asks for the same room and would otherwise get the
        // shape laid out in the old font.
        shape_.reset();
        updateGeometry();
        placeRows();
        update();
    }
}

void WhatsAppTemplatePreview::paintEvent(QPaintEvent*) {
    const std::shared_ptr<const Shape> shape = shapeFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WhatsAppShades::chatBackdrop());
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    // The bubble's faint shadow (1 px down, about 4 px of blur, the theme's shadow colour at
    // 6 %), painted around it. A graphics effect would draw the whole bubble again into a
    // pixmap whenever it moves, at every scroll step of a list of previews.
    const QRectF& bubble = shape->bubble;
    paintRingShadow(painter, bubble.translated(0, 1), 2, 0.06f, kRadius);
    const QColor surface = ThemeColors::surface();
    // The tail spans 16 to 22 across, and the bubble starts at 22, so the two join in one colour
    // without a gap.
    ReceivedBubbleTailPainter::paintTail(painter, QRectF(kMargin, kMargin, kTailWidth, kTailHeight),
                                         surface);
    // The bubble: square at its top left, where the tail joins it.
    QPainterPath face;
    face.moveTo(bubble.topLeft());
    face.lineTo(bubble.right() - kRadius, bubble.top());
    // Qt measures angles anticlockwise from three o'clock, so a start of 90 with a sweep of -90
    // rounds the top right corner clockwise. The three arcs follow the outline in that direction.
    face.arcTo(QRectF(bubble.right() - 2 * kRadius, bubble.top(), 2 * kRadius, 2 * kRadius), 90,
               -90);
    face.lineTo(bubble.right(), bubble.bottom() - kRadius);
    face.arcTo(QRectF(bubble.right() - 2 * kRadius, bubble.bottom() - 2 * kRadius, 2 * kRadius,
                      2 * kRadius),
               0, -90);
    face.lineTo(bubble.left() + kRadius, bubble.bottom());
    face.arcTo(QRectF(bubble.left(), bubble.bottom() - 2 * kRadius, 2 * kRadius, 2 * kRadius), 270,
               -90);
    face.closeSubpath();
    painter.fillPath(face, surface);

    // The default colour for header and body; the formats set in shapeFor override it for samples
    // and placeholders.
    painter.setPen(WhatsAppShades::bubbleText());
    if (shape->header)
        shape->header->layout->draw(&painter, shape->header->at);
    shape->body.layout->draw(&painter, shape->body.at);
    if (shape->footer) {
        painter.setPen(WhatsAppShades::bubbleMutedText());
        shape->footer->layout->draw(&painter, shape->footer->at);
    }
    const QColor teal = WhatsAppShades::messagingTeal();
    for (const Shape::Row& row : shape->rows) {
        painter.fillRect(row.divider, WhatsAppShades::bubbleDivider());
        // The pixmap is requested at the screen's pixel ratio, so the icon stays sharp on dense
        // displays.
        if (!row.icon.isEmpty())
            painter.drawPixmap(
                row.iconBox.topLeft(),
                platform::ui::materialIconPixmap(row.icon, kIconSize, teal, devicePixelRatioF()));
        // Replaces the text or footer colour left in the painter by the steps above.
        painter.setPen(teal);
        row.label.layout->draw(&painter, row.label.at);
    }
}

} // namespace corvane
