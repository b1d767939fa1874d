#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"

#include "corvane/core/iso_date_time.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "platform/async/clock.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace corvane {

namespace {

constexpr int kPad = 8;
constexpr int kFooterHeight = 18;
constexpr int kForwardedHeight = 18;
constexpr int kDocumentHeight = 56;
constexpr int kAudioHeight = 52;
// The laid-out bubbles kept: a few screens of rows (at the widths measured and drawn).
constexpr int kLayoutCacheEntries = 120;

// A document that loads nothing itself: the template's HTML names no file or address that is
// fetched while it is drawn.
class InertDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QFont fontOf(const QFont& base, int pixelSize, int weight = QFont::Normal, bool italic = false) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

// Whether a template's document, laid out at the widest text width, draws the same at its
// ideal width: its lines then break alike, and only blocks aligned left, without a background
// of their own, outside any table or frame, stay where they are when the width shrinks.
bool drawsAlikeWhenNarrower(const QTextDocument& document) {
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if ((horizontal != Qt::AlignLeft && horizontal != Qt::AlignLeading &&
             horizontal != Qt::Alignment()) ||
            format.hasProperty(QTextFormat::BackgroundBrush))
            return false;
    }
    return true;
}

bool hasMedia(const WhatsAppMessageLog& m) {
    return m.mediaValues && (!m.mediaValues->mediaUrl.value_or(QString()).isEmpty() ||
                             !m.mediaValues->thumbnail.value_or(QString()).isEmpty());
}

QImage thumbnailOf(const WhatsAppMessageLog& m) {
    if (!m.mediaValues || !m.mediaValues->thumbnail)
        return {};
    // At most the media box's size, twice over: a thumbnail may be of any size.
    return PictureDecoder::decode(
        QByteArray::fromBase64(m.mediaValues->thumbnail->toLatin1()),
        QSize(WhatsAppChatDetailBubble::kMediaHeight * 2, WhatsAppChatDetailBubble::kMediaHeight),
        2.0, PictureDecoder::Fit::Contain);
}

int mediaHeight(const WhatsAppMessageLog& m) {
    if (!hasMedia(m))
        return 0;
    const QString kind = WhatsAppChatDetailText::mediaKind(m);
    if (kind == QLatin1String("image") || kind == QLatin1String("video"))
        return WhatsAppChatDetailBubble::kMediaHeight;
    return kind == QLatin1String("audio") ? kAudioHeight : kDocumentHeight;
}

// The sums of the bubble's layout that do not depend on the width, and what its text's lines
// are counted from (its length).
WhatsAppChatDetailRowEstimate rowEstimateOf(const WhatsAppMessageLog& m, bool header) {
    WhatsAppChatDetailRowEstimate row;
    row.fixed =
        (header ? WhatsAppChatDetailBubble::kHeaderHeight : 0) + kFooterHeight + 2 * kPad + 1;
    if (m.isForwarded.value_or(0) == 1)
        row.fixed += kForwardedHeight;
    if (const int media = mediaHeight(m); media > 0)
        row.fixed += media + 4;
    if (!m.buttons.isEmpty())
        row.fixed += 1 + int(m.buttons.size()) * WhatsAppChatDetailBubble::kButtonHeight;
    // Read in place: every row of a conversation is estimated when it opens.
    const bool templated = m.templateMessage && !m.templateMessage->isEmpty();
    const QStringView body = templated   ? QStringView(*m.templateMessage)
                             : m.message ? QStringView(*m.message)
                                         : QStringView();
    // Markup takes about as many characters as the words it marks.
    row.chars = templated ? body.size() / 2 : body.size();
    // Found with the library's vectorised search (called as it is: a view's indexOf goes
    // through a string search first): most texts hold no line break at all.
    for (const char16_t* at = QtPrivate::qustrchr(body, u'\n'); at != body.utf16() + body.size();
         at = QtPrivate::qustrchr(body.sliced(at - body.utf16() + 1), u'\n'))
        ++row.breaks;
    return row;
}

// The icons a bubble draws, each in its one size and tint (drawn once, then shared).
QPixmap forwardedIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("reply"), 14, ThemeColors::subtleText());
}
QPixmap brokenImageIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("broken_image"), 32,
                                            ThemeColors::subtleText());
}
QPixmap videoIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("play_circle_fill"), 48,
                                            ThemeColors::onAccent());
}
QPixmap audioIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("play_arrow"), 24,
                                            ThemeColors::onAccent());
}
QPixmap documentIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("insert_drive_file"), 28,
                                            detail::argb(Shades::sky600));
}
QPixmap downloadIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("download"), 22,
                                            ThemeColors::subtleText());
}
QPixmap buttonIcon(const QString& type) {
    const QString icon = type == QLatin1String("call")          ? QStringLiteral("call")
                         : type == QLatin1String("quick_reply") ? QStringLiteral("reply")
                                                                : QStringLiteral("open_in_new");
    return platform::ui::materialIconPixmap(icon, 16, WhatsAppShades::inboxGreen());
}
QPixmap markIcon(const WhatsAppChatDetailText::Mark& mark) {
    const QColor tint =
        mark.tint == WhatsAppChatDetailText::Mark::Tint::Read     ? WhatsAppShades::readTick()
        : mark.tint == WhatsAppChatDetailText::Mark::Tint::Failed ? ThemeColors::danger()
                                                                  : WhatsAppShades::idleTab();
    return platform::ui::materialIconPixmap(mark.icon, 16, tint);
}

// A bubble's frame: the corners' radius, and the lower corner's on the sender's side.
constexpr qreal kFrameRadius = 10;
constexpr qreal kFrameSmallRadius = 2;

// The outline of a bubble's frame: radius 10, the lower corner on the sender's side 2.
QPainterPath frameOutline(const QRectF& f, bool incoming) {
    const qreal r = kFrameRadius;
    const qreal bottomLeft = incoming ? kFrameSmallRadius : r;
    const qreal bottomRight = incoming ? r : kFrameSmallRadius;
    QPainterPath path;
    path.moveTo(f.left() + r, f.top());
    path.arcTo(QRectF(f.right() - 2 * r, f.top(), 2 * r, 2 * r), 90, -90);
    path.arcTo(QRectF(f.right() - 2 * bottomRight, f.bottom() - 2 * bottomRight, 2 * bottomRight,
                      2 * bottomRight),
               0, -90);
    path.arcTo(QRectF(f.left(), f.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270,
               -90);
    path.arcTo(QRectF(f.left(), f.top(), 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

// The corners of a bubble's frame and of its shadow a pixel lower, each filled once into an
// image of its own as the whole outline fills them (a fill's pixels depend only on the outline
// and the colour): drawn over a row's pixels in the fills' order they blend as the fills do.
// Between its corners an opaque bubble covers every pixel wholly, and its shadow shows only in
// the row below it.
struct FrameCorners {
    static constexpr int kSide = 24; // the outline filled: its corners and a pixel between
    static constexpr int kCorner = int(kFrameRadius);
    QImage shadow;
    QImage bubble;

    FrameCorners(bool incoming, const QColor& fill)
        : shadow(kSide, kSide + 1, QImage::Format_ARGB32_Premultiplied)
        , bubble(kSide, kSide + 1, QImage::Format_ARGB32_Premultiplied) {
        const QPainterPath path = frameOutline(QRectF(0, 0, kSide, kSide), incoming);
        for (auto [image, outline, colour] :
             {std::tuple{&shadow, path.translated(0, 1), ThemeColors::shadow()},
              std::tuple{&bubble, path, fill}}) {
            image->fill(Qt::transparent);
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outline, colour);
        }
    }

    static const FrameCorners& of(bool incoming, const QColor& fill) {
        static QHash<quint64, std::shared_ptr<const FrameCorners>> made;
        const quint64 key = (quint64(fill.rgba()) << 32) |
                            (quint64(ThemeColors::shadow().rgba()) & ~1u) | (incoming ? 1u : 0u);
        auto found = made.constFind(key);
        if (found == made.constEnd())
            found = made.insert(key, std::make_shared<const FrameCorners>(incoming, fill));
        return **found;
    }

    // The four corners of a frame `frame.height()` high, each at its place (the lower ones
    // with the shadow's row below the frame).
    void draw(QPainter& painter, const QImage& image, const QRect& frame) const {
        const int right = kSide - kCorner;
        painter.drawImage(frame.topLeft(), image, QRect(0, 0, kCorner, kCorner));
        painter.drawImage(QPoint(frame.right() + 1 - kCorner, frame.top()), image,
                          QRect(right, 0, kCorner, kCorner));
        const int lower = frame.bottom() + 1 - kCorner;
        painter.drawImage(QPoint(frame.left(), lower), image,
                          QRect(0, kSide - kCorner, kCorner, kCorner + 1));
        painter.drawImage(QPoint(frame.right() + 1 - kCorner, lower), image,
                          QRect(right, kSide - kCorner, kCorner, kCorner + 1));
    }
};

// Whether fills and images on `painter` blend as the raster engine's own into an image of
// whole pixels: a painter at a whole-pixel offset, unscaled, blending over at full opacity, on
// a window's image or a picture of a widget (a raster pixmap of 32 bits a pixel).
bool blendsAtWholePixels(QPainter& painter) {
    const QTransform device = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || target == nullptr)
        return false;
    bool rgb32 = false;
    if (target->devType() == QInternal::Image) {
        const QImage::Format format = static_cast<const QImage*>(target)->format();
        rgb32 = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
    } else if (target->devType() == QInternal::Pixmap) {
        rgb32 = static_cast<const QPixmap*>(target)->depth() == 32;
    }
    return rgb32 && device.type() <= QTransform::TxTranslate &&
           device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy()) &&
           painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Fills a bubble's frame in `fill` over its shadow a pixel lower. Filling the outline
// rasterises its arcs each time (most of a first frame's cost of its bubbles); an opaque bubble
// on a device of whole pixels is drawn instead from its corners filled once, its straight parts
// as rectangles: the same pixels.
void fillFrame(QPainter& painter, const QRect& frame, bool incoming, const QColor& fill) {
    constexpr int kCorner = FrameCorners::kCorner;
    if (fill.alpha() != 255 || frame.width() < 2 * kCorner || frame.height() < 2 * kCorner + 1 ||
        !blendsAtWholePixels(painter)) {
        const QPainterPath path = frameOutline(QRectF(frame), incoming);
        painter.fillPath(path.translated(0, 1), ThemeColors::shadow());
        painter.fillPath(path, fill);
        return;
    }
    const FrameCorners& corners = FrameCorners::of(incoming, fill);
    corners.draw(painter, corners.shadow, frame);
    // The shadow's row below the frame between its lower corners.
    painter.fillRect(
        QRect(frame.left() + kCorner, frame.bottom() + 1, frame.width() - 2 * kCorner, 1),
        ThemeColors::shadow());
    corners.draw(painter, corners.bubble, frame);
    // The straight sides' rows, then the middle of the corners' rows.
    painter.fillRect(frame.adjusted(0, kCorner, 0, -kCorner), fill);
    painter.fillRect(
        QRect(frame.left() + kCorner, frame.top(), frame.width() - 2 * kCorner, kCorner), fill);
    painter.fillRect(QRect(frame.left() + kCorner, frame.bottom() + 1 - kCorner,
                           frame.width() - 2 * kCorner, kCorner),
                     fill);
}

} // namespace

struct WhatsAppChatDetailBubble::Fonts {
    explicit Fonts(const QFont& list)
        : base(list)
        , body(fontOf(QFont(), 14))
        , chip(fontOf(list, 12, QFont::DemiBold))
        , forwarded(fontOf(list, 12, QFont::Normal, true))
        , small(fontOf(list, 12))
        , audio(fontOf(list, 13))
        , title(fontOf(list, 13, QFont::DemiBold))
        , footer(fontOf(list, 11))
        , button(fontOf(list, 14, QFont::DemiBold))
        , text(body) {
        link.setForeground(detail::argb(Shades::blue600));
        link.setFontWeight(QFont::DemiBold);
        link.setFontUnderline(true);
        // Each font's engine is found now, while the conversation is still being fetched,
        // rather than in its first frame.
        QFont linkFont = fontOf(body, 14, QFont::DemiBold);
        for (const QFont* font :
             {&linkFont, &chip, &forwarded, &small, &audio, &title, &footer, &button})
            (void)QFontMetrics(*font).height();
    }
    QFont base;
    QFont body;
    QFont chip;
    QFont forwarded;
    QFont small;
    QFont audio;
    QFont title;
    QFont footer;
    QFont button;
    // The lines of the body text, for the estimated heights.
    LazyRowHeights::TextLines text;
    // A link in the body text: the colour, weight and underline its anchor had.
    QTextCharFormat link;
};

// --- Texts ------------------------------------------------------------------------------------

QString WhatsAppChatDetailText::shortTime(const WhatsAppMessageLog& message) {
    if (const std::optional<QDateTime> at = message.messageTime())
        return QLocale(QLocale::English)
            .toString(at->toLocalTime().time(), QStringLiteral("h:mm AP"));
    const QString text = message.formattedTime.value_or(QString());
    if (text.contains(QLatin1String("am"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("pm"), Qt::CaseInsensitive)) {
        static const QRegularExpression clock(QStringLiteral(R"(\d{1,2}:\d{2}(:\d{2})?\s*[ap]m)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = clock.match(text);
        return match.hasMatch() ? match.captured(0) : text;
    }
    return text;
}

QString WhatsAppChatDetailText::dayString(const QDate& day, const QDate& today) {
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    return QLocale(QLocale::English).toString(day, QStringLiteral("MMMM d, yyyy"));
}

QString WhatsAppChatDetailText::dateString(const WhatsAppMessageLog& message) {
    return dateString(message, platform::async::Clock::instance().now().toLocalTime().date());
}

QString WhatsAppChatDetailText::dateString(const WhatsAppMessageLog& message, const QDate& today) {
    if (const std::optional<QDateTime> at = message.messageTime())
        return dayString(at->toLocalTime().date(), today);
    if (!message.formattedTime)
        return {};
    return message.formattedTime->split(QLatin1Char(' '), Qt::SkipEmptyParts)
        .mid(0, 4)
        .join(QLatin1Char(' '));
}

WhatsAppChatDetailText::Mark
WhatsAppChatDetailText::statusMark(const std::optional<QString>& status) {
    const DeliveryStatusIcon icon = deliveryStatusIcon(status.value_or(QString()));
    switch (icon.kind) {
    case DeliveryStatusIcon::Kind::Read:
        return {icon.icon, Mark::Tint::Read};
    case DeliveryStatusIcon::Kind::Failed:
        return {icon.icon, Mark::Tint::Failed};
    default:
        return {icon.icon, Mark::Tint::Grey};
    }
}

QString WhatsAppChatDetailText::mediaAddress(const WhatsAppMessageLog& message) {
    QString url =
        message.mediaValues ? message.mediaValues->mediaUrl.value_or(QString()) : QString();
    if (url.startsWith(QLatin1String("http://")))
        url = QStringLiteral("https://") + url.mid(7);
    return url;
}

QString WhatsAppChatDetailText::mediaKind(const WhatsAppMessageLog& message) {
    const QString kind =
        message.mediaValues ? message.mediaValues->type.value_or(QString()) : QString();
    return kind.isEmpty() ? QStringLiteral("image") : kind;
}

QString WhatsAppChatDetailText::documentTitle(const WhatsAppMessageLog& message) {
    if (message.mediaValues) {
        if (!message.mediaValues->fileName.value_or(QString()).isEmpty())
            return *message.mediaValues->fileName;
        if (!message.mediaValues->originalFileName.value_or(QString()).isEmpty())
            return *message.mediaValues->originalFileName;
    }
    return QStringLiteral("Attachment");
}

QString WhatsAppChatDetailText::templateHtml(const WhatsAppMessageLog& message) {
    return message.templateMessage.value_or(QString()).trimmed();
}

WhatsAppChatDetailText::Body WhatsAppChatDetailText::plainBody(const QString& text) {
    Body body;
    body.text.reserve(text.size());
    // At the start and after a line break white space is dropped; elsewhere a run of it is
    // one blank.
    bool dropBlank = true;
    for (const MessageTextRun& run : messageTextRuns(text)) {
        const qsizetype start = body.text.size();
        for (const QChar c : run.text) {
            if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
                body.text += QChar::LineSeparator;
                dropBlank = true;
            } else if (c.isSpace() && c != QChar::Nbsp) {
                if (!dropBlank)
                    body.text += QLatin1Char(' ');
                dropBlank = true;
            } else {
                body.text += c;
                dropBlank = false;
            }
        }
        if (!run.target.isEmpty() && body.text.size() > start)
            body.links.append({int(start), int(body.text.size() - start), run.target});
    }
    return body;
}

// --- The rows -----------------------------------------------------------------------------

WhatsAppChatDetailRows::WhatsAppChatDetailRows(QObject* parent)
    : QAbstractListModel(parent) {}

void WhatsAppChatDetailRows::setMessages(const QList<WhatsAppMessageLog>& newestFirst) {
    beginResetModel();
    ++generation_;
    // The rows point into the controller's list, shared rather than copied message by message.
    messages_ = newestFirst;
    rows_.clear();
    headers_.clear();
    estimates_.clear();
    dayTexts_.clear();
    rows_.reserve(std::size_t(newestFirst.size()));
    headers_.reserve(std::size_t(newestFirst.size()));
    estimates_.reserve(std::size_t(newestFirst.size()));
    const QDate today = platform::async::Clock::instance().now().toLocalTime().date();
    // Messages of one day follow each other: the day is read from the text of the one before,
    // and its text made once for them.
    LocalDays days;
    QDate lastDay;
    QString lastDayText;
    QString previous;
    for (qsizetype i = messages_.size() - 1; i >= 0; --i) {
        const WhatsAppMessageLog& message = messages_.at(i);
        if (!WhatsAppChatDetailController::isShown(message))
            continue;
        // The date text is copied only where a run of it starts.
        QString untimed;
        const QString* date = &lastDayText;
        if (const std::optional<QDate> day = message.messageDay(days)) {
            if (*day != lastDay || lastDayText.isNull()) {
                lastDay = *day;
                lastDayText = WhatsAppChatDetailText::dayString(*day, today);
            }
        } else {
            untimed = WhatsAppChatDetailText::dateString(message, today);
            date = &untimed;
        }
        const bool header = rows_.empty() || *date != previous;
        if (header) {
            headers_.push_back(int(dayTexts_.size()));
            dayTexts_.append(*date);
            previous = *date;
        } else {
            headers_.push_back(-1);
        }
        estimates_.push_back(rowEstimateOf(message, header));
        rows_.push_back(int(i));
    }
    endResetModel();
}

const WhatsAppMessageLog* WhatsAppChatDetailRows::messageAt(int row) const {
    return row >= 0 && std::size_t(row) < rows_.size() ? &messages_.at(rows_[std::size_t(row)])
                                                       : nullptr;
}

bool WhatsAppChatDetailRows::hasHeader(int row) const {
    return row >= 0 && std::size_t(row) < headers_.size() && headers_[std::size_t(row)] >= 0;
}

WhatsAppChatDetailRowEstimate WhatsAppChatDetailRows::estimateAt(int row) const {
    return row >= 0 && std::size_t(row) < estimates_.size() ? estimates_[std::size_t(row)]
                                                            : WhatsAppChatDetailRowEstimate{};
}

QString WhatsAppChatDetailRows::headerAt(int row) const {
    return row >= 0 && std::size_t(row) < headers_.size() && headers_[std::size_t(row)] >= 0
               ? dayTexts_.at(headers_[std::size_t(row)])
               : QString();
}

int WhatsAppChatDetailRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QModelIndex WhatsAppChatDetailRows::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && std::size_t(row) < rows_.size() && column == 0 && !parent.isValid()
               ? createIndex(row, 0)
               : QModelIndex();
}

Qt::ItemFlags WhatsAppChatDetailRows::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (messageAt(index.row()) != nullptr)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant WhatsAppChatDetailRows::data(const QModelIndex& index, int role) const {
    const WhatsAppMessageLog* message = messageAt(index.row());
    if (message == nullptr)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return message->message.value_or(message->templateMessage.value_or(QString()));
    return {};
}

// --- The bubble ---------------------------------------------------------------------------

struct WhatsAppChatDetailBubble::Layout {
    QRect header;
    QRect frame;
    QRect forwarded;
    QRect media;
    QRect text;
    QList<QRect> buttons;
    QRect footer;
    // The template's HTML as a document, or the text as one plain layout with its links.
    std::shared_ptr<QTextDocument> document;
    std::shared_ptr<QTextLayout> plain;
    QList<WhatsAppChatDetailText::Body::Link> links;
    int height = 0;
};

// What an estimate at one width reads from the fonts and the width, worked out once for all
// the rows estimated at it.
struct WhatsAppChatDetailBubble::EstimateAt {
    EstimateAt(const LazyRowHeights::TextLines& text, int width)
        : text(text)
        , inner(std::max(120, width * 78 / 100) - 2 * kPad) {}
    const LazyRowHeights::TextLines& text;
    int inner;
};

WhatsAppChatDetailBubble::WhatsAppChatDetailBubble(QObject* parent)
    : QStyledItemDelegate(parent)
    , heights_(std::make_unique<LazyRowHeights>(
          this,
          [this](const QAbstractItemModel& model, int row, int width) {
              const auto& rows = static_cast<const WhatsAppChatDetailRows&>(model);
              return estimatedHeight(rows.estimateAt(row), EstimateAt(fonts_->text, width));
          },
          [this](const QAbstractItemModel& model, int row, int width) {
              return rowLayout(static_cast<const WhatsAppChatDetailRows&>(model), row, width)
                  ->height;
          }))
    , layouts_(kLayoutCacheEntries)
    , list_(qobject_cast<const QAbstractItemView*>(parent)) {
    const auto* list = qobject_cast<const QWidget*>(parent);
    (void)fontsFor(list ? list->font() : QApplication::font());
    // A bubble's plain text lays out quickly: measuring the rows of two screens ahead when the
    // list is laid out again leaves most scroll steps to draw rows already measured.
    heights_->setMeasuredAhead(2);
    // A conversation's thousands of rows are estimated in one pass when it opens.
    heights_->setEstimateAll(
        [this](const QAbstractItemModel& model, int width, std::vector<int>& heights) {
            const auto& rows = static_cast<const WhatsAppChatDetailRows&>(model);
            const EstimateAt at(fonts_->text, width);
            for (std::size_t row = 0; row < heights.size(); ++row)
                heights[row] = estimatedHeight(rows.estimateAt(int(row)), at);
        });
    // The first frame is drawn at the measured heights of the rows it shows: the newest rows
    // measured until they fill the view.
    heights_->setOpensMeasured(true);
}

WhatsAppChatDetailBubble::~WhatsAppChatDetailBubble() = default;

const WhatsAppChatDetailBubble::Fonts& WhatsAppChatDetailBubble::fontsFor(const QFont& base) const {
    if (!fonts_ || fonts_->base != base) {
        fonts_ = std::make_unique<Fonts>(base);
        prepared_ = false;
    }
    return *fonts_;
}

std::shared_ptr<WhatsAppChatDetailBubble::Layout>
WhatsAppChatDetailBubble::layoutOf(const WhatsAppMessageLog& m, bool header,
                                   const QRect& row) const {
    const Fonts& fonts = *fonts_;
    auto layout = std::make_shared<Layout>();
    int y = row.top() + 2;
    if (header) {
        layout->header = QRect(row.left(), y, row.width(), kHeaderHeight);
        y += kHeaderHeight;
    }
    const int maxWidth = std::max(120, row.width() * 78 / 100);
    const int inner = maxWidth - 2 * kPad;
    int contentHeight = 0;
    int contentWidth = 90;
    if (m.isForwarded.value_or(0) == 1)
        contentHeight += kForwardedHeight;
    const int media = mediaHeight(m);
    if (media > 0) {
        contentWidth = inner;
        contentHeight += media + 4;
    }
    // Only a text that shows something takes room (markup or blanks alone do not). The bubble
    // is as wide as its longest line: the lines are broken once at the widest text width, and
    // keep their breaks at that narrower width.
    int textHeight = 0;
    if (const QString html = WhatsAppChatDetailText::templateHtml(m); !html.isEmpty()) {
        auto document = std::make_shared<InertDocument>();
        static const QString linkStyle =
            QStringLiteral("a { color: %1; text-decoration: underline; }")
                .arg(detail::argb(Shades::sky600).name());
        document->setDefaultFont(fonts.body);
        document->setDocumentMargin(0);
        document->setDefaultStyleSheet(linkStyle);
        document->setHtml(html);
        if (!document->toPlainText().trimmed().isEmpty()) {
            document->setTextWidth(inner);
            const int ideal = std::min(inner, std::max(int(std::ceil(document->idealWidth())), 1));
            // A template that aligns, fills or frames a part of itself is laid out again at
            // its ideal width, where it is drawn.
            if (ideal < inner && !drawsAlikeWhenNarrower(*document))
                document->setTextWidth(ideal);
            contentWidth = std::max(contentWidth, ideal);
            textHeight = int(std::ceil(document->size().height()));
            layout->document = std::move(document);
        }
    } else if (m.message && !m.message->trimmed().isEmpty()) {
        WhatsAppChatDetailText::Body body = WhatsAppChatDetailText::plainBody(*m.message);
        int widest = 0;
        auto text = plainLayoutOf(body, inner, widest, textHeight);
        contentWidth = std::max(contentWidth, std::min(inner, std::max(widest, 1)));
        layout->plain = std::move(text);
        layout->links = std::move(body.links);
    }
    if (layout->document || layout->plain)
        contentHeight += textHeight + 2;
    if (!m.buttons.isEmpty()) {
        contentWidth = std::max(contentWidth, std::min(inner, 220));
        contentHeight += 1 + int(m.buttons.size()) * kButtonHeight;
    }
    contentHeight += kFooterHeight;
    const int width = std::min(maxWidth, contentWidth + 2 * kPad);
    const bool incoming = m.isIncoming == 1;
    const int left = incoming ? row.left() + 12 : row.right() - 12 - width;
    layout->frame = QRect(left, y, width, contentHeight + 2 * kPad - 4);
    int at = y + kPad - 2;
    const int x = left + kPad;
    const int w = width - 2 * kPad;
    if (m.isForwarded.value_or(0) == 1) {
        layout->forwarded = QRect(x, at, w, kForwardedHeight);
        at += kForwardedHeight;
    }
    if (media > 0) {
        layout->media = QRect(x, at, w, media);
        at += media + 4;
    }
    if (layout->document || layout->plain) {
        layout->text = QRect(x, at, w, textHeight);
        at += layout->text.height() + 2;
    }
    if (!m.buttons.isEmpty()) {
        at += 1;
        for (qsizetype i = 0; i < m.buttons.size(); ++i) {
            layout->buttons.append(QRect(x, at, w, kButtonHeight));
            at += kButtonHeight;
        }
    }
    layout->footer = QRect(x, at, w, kFooterHeight);
    layout->height = layout->frame.bottom() - row.top() + 4;
    return layout;
}

std::shared_ptr<QTextLayout>
WhatsAppChatDetailBubble::plainLayoutOf(const WhatsAppChatDetailText::Body& body, int width,
                                        int& widest, int& height) const {
    const Fonts& fonts = *fonts_;
    auto text = std::make_shared<QTextLayout>(body.text, fonts.body);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(body.links.size());
    for (const WhatsAppChatDetailText::Body::Link& link : body.links)
        formats.append({link.start, link.length, fonts.link});
    text->setFormats(formats);
    text->setCacheEnabled(true);
    qreal y = 0;
    qreal longest = 0;
    text->beginLayout();
    for (QTextLine line = text->createLine(); line.isValid(); line = text->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        longest = std::max(longest, line.naturalTextWidth());
    }
    text->endLayout();
    widest = int(std::ceil(longest));
    height = int(std::ceil(y));
    return text;
}

void WhatsAppChatDetailBubble::prepare() const {
    if (prepared_)
        return;
    prepared_ = true;
    const Fonts& fonts = *fonts_;
    // The characters most texts are written in, drawn as a bubble's text and as a link in it,
    // a time's characters in the time's font and a date chip's in the chip's, at each quarter
    // of a pixel a glyph can fall on: their glyphs are then cached for the first bubbles drawn
    // (the other fonts, used by few bubbles, draw their glyphs when first needed).
    static const QString common = [] {
        QString text;
        for (char16_t c = 0x21; c < 0x7f; ++c)
            text.append(QChar(c));
        return text;
    }();
    // The pattern that finds a text's links is compiled when first used.
    (void)messageTextRuns(QStringLiteral("example.com"));
    WhatsAppChatDetailText::Body body;
    body.text = common + QLatin1Char(' ') + common;
    body.links.append({int(common.size()) + 1, int(common.size()), QString()});
    int widest = 0;
    int height = 0;
    // Broken into lines as a bubble's text is (breaking a line reads a font's bearings).
    const std::shared_ptr<QTextLayout> text = plainLayoutOf(body, 300, widest, height);
    static const QString times = QStringLiteral("0123456789: AMP");
    static const QString days = [] {
        QString text = QStringLiteral("Today Yesterday 0123456789,");
        const QLocale english(QLocale::English);
        for (int month = 1; month <= 12; ++month)
            text += QLatin1Char(' ') + english.monthName(month);
        return text;
    }();
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    // Times and chips are drawn in a box, as a bubble draws them (laid out to fit it).
    for (const qreal quarter : {0.0, 0.25, 0.5, 0.75}) {
        text->draw(&painter, QPointF(quarter, 0));
        painter.setFont(fonts.footer);
        painter.drawText(QRectF(quarter, 0, 400, kFooterHeight), Qt::AlignRight | Qt::AlignVCenter,
                         times);
        painter.setFont(fonts.chip);
        painter.drawText(QRectF(quarter, 0, 600, 24), Qt::AlignCenter, days);
    }
    painter.end();
    // Every icon a bubble draws.
    for (const QPixmap& icon : {forwardedIcon(), brokenImageIcon(), videoIcon(), audioIcon(),
                                documentIcon(), downloadIcon()})
        (void)icon;
    for (const QString& type :
         {QStringLiteral("url"), QStringLiteral("call"), QStringLiteral("quick_reply")})
        (void)buttonIcon(type);
    for (const QString& status :
         {QStringLiteral("read"), QStringLiteral("delivered"), QStringLiteral("sent"),
          QStringLiteral("pending"), QStringLiteral("failed")})
        (void)markIcon(WhatsAppChatDetailText::statusMark(status));
    // The corners of both bubbles' frames.
    for (const bool incoming : {true, false})
        (void)FrameCorners::of(incoming, incoming ? ThemeColors::surface()
                                                  : WhatsAppShades::outgoingBubble());
}

std::shared_ptr<WhatsAppChatDetailBubble::Layout>
WhatsAppChatDetailBubble::rowLayout(const WhatsAppChatDetailRows& rows, int row, int width) const {
    if (layoutsRows_ != &rows || layoutsGeneration_ != rows.generation()) {
        layouts_.clear();
        layoutsRows_ = &rows;
        layoutsGeneration_ = rows.generation();
    }
    const quint64 key = (quint64(quint32(row)) << 32) | quint32(width);
    if (const auto* kept = layouts_.object(key))
        return *kept;
    auto layout = layoutOf(*rows.messageAt(row), rows.hasHeader(row), QRect(0, 0, width, 0));
    layouts_.insert(key, new std::shared_ptr<Layout>(layout));
    return layout;
}

QWidget* WhatsAppChatDetailBubble::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const {
    const auto* rows = qobject_cast<const WhatsAppChatDetailRows*>(index.model());
    if (rows == nullptr || rows->messageAt(index.row()) == nullptr)
        return nullptr;
    const auto layout = rowLayout(*rows, index.row(), option.rect.width());
    if (!layout->document && !layout->plain)
        return nullptr;
    QTextBrowser* text = selectableMessageText(parent, QStringLiteral("whatsAppChatDetailText"));
    if (layout->document) {
        text->setDocument(layout->document->clone(text));
    } else {
        text->setFont(layout->plain->font());
        text->setPlainText(layout->plain->text());
    }
    text->document()->setDocumentMargin(0);
    return text;
}

void WhatsAppChatDetailBubble::updateEditorGeometry(QWidget* editor,
                                                    const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const {
    const auto* rows = qobject_cast<const WhatsAppChatDetailRows*>(index.model());
    if (rows == nullptr || rows->messageAt(index.row()) == nullptr)
        return;
    const auto layout = rowLayout(*rows, index.row(), option.rect.width());
    editor->setGeometry(layout->text.translated(option.rect.topLeft()).adjusted(0, 0, 2, 2));
}

int WhatsAppChatDetailBubble::estimatedHeight(const WhatsAppChatDetailRowEstimate& row,
                                              const EstimateAt& at) {
    // The sums of layoutOf, with the text's lines counted from its length.
    int height = row.fixed;
    if (const int lines = at.text.lines(row.chars, row.breaks, at.inner); lines > 0)
        height += lines * at.text.lineSpacing + 2;
    return height;
}

QSize WhatsAppChatDetailBubble::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // Asked of every row when the list is laid out: the list this delegate was made for is
    // known without a cast.
    const auto* rows = qobject_cast<const WhatsAppChatDetailRows*>(index.model());
    if (rows == nullptr || index.row() < 0 || index.row() >= rows->rowCount())
        return {option.rect.width(), 0};
    const auto* view = option.widget != nullptr && option.widget == list_
                           ? list_
                           : qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = std::max(view ? view->viewport()->width() : option.rect.width(), 200);
    return {width, heights_->height(*rows, index.row(), width)};
}

void WhatsAppChatDetailBubble::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const auto* rows = qobject_cast<const WhatsAppChatDetailRows*>(index.model());
    const WhatsAppMessageLog* message = rows ? rows->messageAt(index.row()) : nullptr;
    if (message == nullptr)
        return;
    const WhatsAppMessageLog& m = *message;
    const Fonts& fonts = fontsFor(option.font);
    const QString headerText = rows->headerAt(index.row());
    // The row's measured height, for the list's next layout when it was estimated.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = std::max(view ? view->viewport()->width() : option.rect.width(), 200);
    heights_->drawn(*rows, index.row(), width, rowLayout(*rows, index.row(), width)->height,
                    option.rect);
    const std::shared_ptr<Layout> layout = rowLayout(*rows, index.row(), option.rect.width());
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);

    if (!headerText.isEmpty()) {
        const QFont& font = fonts.chip;
        const int width = QFontMetrics(font).horizontalAdvance(headerText) + 24;
        const QRect chip(layout->header.center().x() - width / 2, layout->header.top() + 8, width,
                         24);
        painter->setPen(Qt::NoPen);
        painter->setBrush(WhatsAppShades::dateChip());
        painter->drawRoundedRect(chip, 8, 8);
        painter->setPen(ThemeColors::neutralText());
        painter->setFont(font);
        painter->drawText(chip, Qt::AlignCenter, headerText);
    }

    // The frame: radius 10, the lower corner on the sender's side 2, over its shadow a pixel
    // lower.
    const bool incoming = m.isIncoming == 1;
    fillFrame(*painter, layout->frame, incoming,
              incoming ? ThemeColors::surface() : WhatsAppShades::outgoingBubble());

    if (!layout->forwarded.isNull()) {
        painter->drawPixmap(layout->forwarded.left(), layout->forwarded.top() + 2, forwardedIcon());
        painter->setPen(ThemeColors::subtleText());
        painter->setFont(fonts.forwarded);
        painter->drawText(layout->forwarded.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Forwarded"));
    }

    if (!layout->media.isNull()) {
        const QRect box = layout->media;
        const QString kind = WhatsAppChatDetailText::mediaKind(m);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(box), 8, 8);
        if (kind == QLatin1String("image")) {
            const QImage thumb = thumbnailOf(m);
            if (!thumb.isNull()) {
                painter->save();
                painter->setClipPath(rounded);
                const QImage fill = thumb.scaled(box.size(), Qt::KeepAspectRatioByExpanding,
                                                 Qt::SmoothTransformation);
                painter->drawImage(box, fill,
                                   QRect((fill.width() - box.width()) / 2,
                                         (fill.height() - box.height()) / 2, box.width(),
                                         box.height()));
                painter->restore();
            } else {
                painter->fillPath(rounded, ThemeColors::neutralFill());
                painter->drawPixmap(box.center() - QPoint(16, 16), brokenImageIcon());
            }
        } else if (kind == QLatin1String("video")) {
            painter->fillPath(rounded, ThemeColors::strongText());
            painter->drawPixmap(box.center() - QPoint(24, 24), videoIcon());
            painter->setPen(ThemeColors::onAccent());
            painter->setFont(fonts.small);
            painter->drawText(box.adjusted(10, 0, 0, -8), Qt::AlignLeft | Qt::AlignBottom,
                              QStringLiteral("Play Video"));
        } else if (kind == QLatin1String("audio")) {
            painter->fillPath(rounded, ThemeColors::neutralFill());
            const QRect play(box.left() + 8, box.center().y() - 16, 32, 32);
            painter->setPen(Qt::NoPen);
            painter->setBrush(WhatsAppShades::inboxGreen());
            painter->drawEllipse(play);
            painter->drawPixmap(play.adjusted(4, 4, -4, -4), audioIcon());
            painter->setPen(ThemeColors::headingText());
            painter->setFont(fonts.audio);
            painter->drawText(box.adjusted(50, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("Audio Message"));
        } else {
            painter->fillPath(rounded, ThemeColors::panel());
            painter->drawPixmap(box.left() + 8, box.center().y() - 14, documentIcon());
            painter->drawPixmap(box.right() - 30, box.center().y() - 11, downloadIcon());
            const QRect words = box.adjusted(44, 8, -36, -8);
            const QFont& titleFont = fonts.title;
            painter->setFont(titleFont);
            painter->setPen(ThemeColors::headingText());
            painter->drawText(
                QRect(words.left(), words.top(), words.width(), 20),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(titleFont).elidedText(WhatsAppChatDetailText::documentTitle(m),
                                                   Qt::ElideRight, words.width()));
            painter->setFont(fonts.footer);
            painter->setPen(ThemeColors::secondaryText());
            const QString mime = m.mediaValues->mimeType.value_or(QString());
            painter->drawText(QRect(words.left(), words.top() + 20, words.width(), 18),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              mime.isEmpty() ? QStringLiteral("Document") : mime);
        }
    }

    if (layout->document) {
        painter->save();
        painter->translate(layout->text.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, ThemeColors::strongText());
        layout->document->documentLayout()->draw(painter, context);
        painter->restore();
    } else if (layout->plain) {
        painter->setPen(ThemeColors::strongText());
        layout->plain->draw(painter, layout->text.topLeft());
    }

    for (qsizetype i = 0; i < layout->buttons.size(); ++i) {
        const QRect button = layout->buttons.at(i);
        painter->setPen(ThemeColors::line());
        painter->drawLine(button.topLeft(), button.topRight());
        const message_log::WhatsAppTemplateButton& b = m.buttons.at(i);
        const QFont& font = fonts.button;
        const QString label = b.displayText.value_or(QString());
        const int width = 22 + QFontMetrics(font).horizontalAdvance(label);
        const int left = button.center().x() - width / 2;
        painter->drawPixmap(left, button.center().y() - 8, buttonIcon(b.type.value_or(QString())));
        painter->setPen(WhatsAppShades::inboxGreen());
        painter->setFont(font);
        painter->drawText(QRect(left + 22, button.top(), width, button.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    // The footer: the time, and the delivery mark of an outgoing message.
    const QRect footer = layout->footer;
    int right = footer.right();
    if (!incoming) {
        painter->drawPixmap(right - 16, footer.top() + 1,
                            markIcon(WhatsAppChatDetailText::statusMark(m.status)));
        right -= 20;
    }
    painter->setPen(ThemeColors::subtleText());
    painter->setFont(fonts.footer);
    painter->drawText(QRect(footer.left(), footer.top(), right - footer.left(), footer.height()),
                      Qt::AlignRight | Qt::AlignVCenter, WhatsAppChatDetailText::shortTime(m));
    painter->restore();
}

ChatDetailAction WhatsAppChatDetailBubble::actionAt(const WhatsAppChatDetailRows& rows, int row,
                                                    const QRect& rowRect, const QPoint& pos) const {
    const WhatsAppMessageLog* message = rows.messageAt(row);
    if (message == nullptr)
        return {};
    const std::shared_ptr<Layout> layout = rowLayout(rows, row, rowRect.width());
    const QPoint at = pos - rowRect.topLeft(); // the layout is the row's own, at the origin
    // Any link is an action: the opener refuses, and says so, what the link rule does not allow.
    const auto web = [](const QString& target) {
        return target.trimmed().isEmpty() ? ChatDetailAction{}
                                          : ChatDetailAction{ChatDetailAction::Kind::Web, target};
    };
    if (layout->media.contains(at))
        return web(WhatsAppChatDetailText::mediaAddress(*message));
    if (layout->document && layout->text.contains(at)) {
        const QString anchor =
            layout->document->documentLayout()->anchorAt(QPointF(at - layout->text.topLeft()));
        return anchor.isEmpty() ? ChatDetailAction{} : web(anchor);
    }
    if (layout->plain && layout->text.contains(at)) {
        // The character under the point, when it is part of a link.
        const QPointF in = QPointF(at - layout->text.topLeft());
        for (int i = 0; i < layout->plain->lineCount(); ++i) {
            const QTextLine line = layout->plain->lineAt(i);
            if (in.y() < line.y() || in.y() >= line.y() + line.height())
                continue;
            if (in.x() < 0 || in.x() >= line.naturalTextWidth())
                return {};
            const int cursor = line.xToCursor(in.x(), QTextLine::CursorOnCharacter);
            for (const WhatsAppChatDetailText::Body::Link& link : layout->links)
                if (cursor >= link.start && cursor < link.start + link.length)
                    return web(link.target);
            return {};
        }
        return {};
    }
    for (qsizetype i = 0; i < layout->buttons.size(); ++i) {
        if (!layout->buttons.at(i).contains(at))
            continue;
        const message_log::WhatsAppTemplateButton& b = message->buttons.at(i);
        if (!b.url.value_or(QString()).isEmpty())
            return web(*b.url);
        if (!b.phoneNumber.value_or(QString()).isEmpty())
            return {ChatDetailAction::Kind::Phone, *b.phoneNumber};
        return {};
    }
    return {};
}

} // namespace corvane
