#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"

#include "corvane/api/document_request.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

constexpr int kSideMargin = 12;
constexpr int kRowGap = 3;
constexpr int kPadding = 8;
constexpr int kRadius = 10;
constexpr int kSmallRadius = 2;
constexpr int kNameHeight = 18;
constexpr int kTimeHeight = 16;
constexpr int kPlaceholderHeight = 56;
constexpr int kDocumentHeight = 56;
constexpr int kGap = 6;
constexpr qsizetype kPictureCacheKilobytes = 48 * 1024;
constexpr int kLayoutCacheEntries = 400;

QFont fontOf(int pixelSize, int weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QFont textFont() {
    QFont font;
    font.setPointSizeF(14.5 * 0.75); // 14.5 logical pixels
    return font;
}

// The bubble's fonts, made once (a bubble drawn or laid out again asks for them each time).
struct BubbleFonts {
    QFont text = textFont();
    QFont name = fontOf(12, QFont::Bold);
    QFont placeholder = fontOf(13);
    QFont audio = fontOf(14);
    QFont documentName = fontOf(14, QFont::Bold);
    QFont small = fontOf(11); // the time and a document's type
    QFont button = fontOf(14, QFont::DemiBold);
};

const BubbleFonts& fonts() {
    static const BubbleFonts made;
    return made;
}

// The icons a bubble draws.
QPixmap placeholderIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("attach_file"), 20,
                                            ThemeColors::secondaryText());
}

QPixmap audioIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("play_circle_filled"), 24,
                                            ThemeColors::secondaryText());
}

QPixmap documentIcon() {
    return platform::ui::materialIconPixmap(QStringLiteral("insert_drive_file"), 28,
                                            ThemeColors::secondaryText());
}

// A document's action: download when it has an address, else the attachment mark.
QPixmap documentActionIcon(bool hasMedia) {
    return platform::ui::materialIconPixmap(hasMedia ? QStringLiteral("download")
                                                     : QStringLiteral("attach_file"),
                                            22, ThemeColors::secondaryText());
}

QPixmap buttonPixmap(const QString& type) {
    return platform::ui::materialIconPixmap(WhatsAppMessageBubble::buttonIcon(type), 18,
                                            detail::argb(Shades::blue600));
}

QPixmap deliveryMark(const DeliveryStatusIcon& mark) {
    return platform::ui::materialIconPixmap(mark.icon, mark.size, mark.colour);
}

QColor outgoingFill() {
    return detail::argb(Shades::greenTone91v2);
}

// Whether the text is empty once trimmed (without making the trimmed copy).
bool isBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The line breaks in a text (found with the string's own fast search: most texts have none).
qsizetype lineBreaksIn(const QString& text) {
    qsizetype breaks = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0;
         at = text.indexOf(QLatin1Char('\n'), at + 1))
        ++breaks;
    return breaks;
}

// A message's kind of content, told apart by the type's length first (most are "text").
enum class MessageKind { Other, Image, Video, Audio, Document };

MessageKind kindOf(const QString& type) {
    switch (type.size()) {
    case 5:
        if (type == QLatin1String("image"))
            return MessageKind::Image;
        if (type == QLatin1String("video"))
            return MessageKind::Video;
        if (type == QLatin1String("audio"))
            return MessageKind::Audio;
        return MessageKind::Other;
    case 8:
        return type == QLatin1String("document") ? MessageKind::Document : MessageKind::Other;
    default:
        return MessageKind::Other;
    }
}

// The draw-nothing rule, for a message whose kind is known.
bool drawsNothingOf(const WhatsAppMessageData& message, MessageKind kind) {
    return (!message.mediaUrl || message.mediaUrl->isEmpty()) && kind == MessageKind::Other &&
           message.buttons.isEmpty() && isBlank(message.text);
}

// A text laid out as the bubble shows it: links as anchors, markup shown as written. Laid out
// once, at the widest the bubble allows; `width` is the widest line's (the text is drawn from
// the left, so the lines and their places are the same at that width). Each line keeps its
// shaped glyphs, so drawing the bubble again (a scroll step) does not shape its text again.
std::shared_ptr<QTextDocument> documentOf(const QString& text, bool links, int maxWidth,
                                          int& width) {
    auto doc = std::make_shared<QTextDocument>();
    doc->setDefaultFont(fonts().text);
    doc->setDocumentMargin(0);
    // A long word (an address) breaks rather than widening the bubble past its bound.
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(wrap);
    if (links)
        doc->setHtml(linkifyToHtml(text));
    else
        doc->setPlainText(text);
    QTextCursor cursor(doc.get());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat line;
    line.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(line);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    doc->setTextWidth(maxWidth);
    width = std::min(maxWidth, std::max(1, int(std::ceil(doc->idealWidth()))));
    return doc;
}

// Whether the text shows the same as a plain line layout as through its document: nothing the
// document's reading changes (rich text folds runs of spaces and the spaces at either end, and
// breaks lines at line breaks); its links are then drawn in the anchor's look.
bool& plainTextLines() {
    static bool allowed = true;
    return allowed;
}

bool showsAsPlainText(const QString& text) {
    if (!plainTextLines())
        return false;
    QChar previous = QLatin1Char(' ');
    for (const QChar c : text) {
        if (!c.isPrint() || c == QChar::Nbsp || (c == QLatin1Char(' ') && previous == c))
            return false;
        previous = c;
    }
    return !text.endsWith(QLatin1Char(' '));
}

// A link's place in a text laid out as lines, and what it opens.
struct LinkPlace {
    int start = 0;
    int length = 0;
    QString target;
};

// The links of a text, and the look the document gives an anchor: the link colour, semi-bold,
// underlined.
QList<LinkPlace> linkPlacesOf(const QString& text, QList<QTextLayout::FormatRange>& formats) {
    QList<LinkPlace> places;
    int at = 0;
    for (const MessageTextRun& run : messageTextRuns(text)) {
        if (!run.target.isEmpty()) {
            places.append({at, int(run.text.size()), run.target});
            QTextCharFormat link;
            link.setForeground(detail::argb(Shades::blue600));
            link.setFontWeight(600);
            link.setFontUnderline(true);
            formats.append({at, int(run.text.size()), link});
        }
        at += int(run.text.size());
    }
    return places;
}

// A text laid out as its document lays it out (the same lines, 130 % apart, at the same places,
// its links in `formats`), without building the document: `width` is the widest line's,
// `height` the text's. Its lines keep their shaped glyphs.
std::shared_ptr<QTextLayout> plainLayoutOf(const QString& text, int maxWidth, int& width,
                                           int& height,
                                           const QList<QTextLayout::FormatRange>& formats = {}) {
    auto layout = std::make_shared<QTextLayout>(text, fonts().text);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(wrap);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    // In 64ths of a point, as the document sums its line heights.
    qint64 y = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(maxWidth);
        line.setPosition(QPointF(0, qreal(y) / 64));
        widest = std::max(widest, line.naturalTextWidth());
        const qreal raw = std::ceil(line.ascent() + line.descent() + line.leading());
        y += qRound64(raw * 1.3 * 64);
    }
    layout->endLayout();
    width = std::min(maxWidth, std::max(1, int(std::ceil(widest))));
    height = int(std::ceil(qreal(y) / 64));
    return layout;
}

// The width of a time's text: measured once per text (messages of one minute share it, and
// measuring shapes the text each time).
int timeTextWidth(const QString& time) {
    constexpr qsizetype kMostTimes = 512;
    static QHash<QString, int> widths;
    if (const auto found = widths.constFind(time); found != widths.cend())
        return *found;
    if (widths.size() >= kMostTimes)
        widths.clear();
    const int width = QFontMetrics(fonts().small).horizontalAdvance(time);
    widths.insert(time, width);
    return width;
}

// Whether a time's text draws the same as one plain line right-aligned in its box, the way
// QPainter::drawText lays it out: printable ASCII (another script may be drawn in a fallback
// font, whose line drawText places otherwise) with no space at either end (drawText counts it
// in the width).
bool drawsAsOneLine(const QString& text) {
    if (text.isEmpty() || text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' '))
        return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// A time right-aligned and centred in `box` in the painter's font, as drawText draws it; its
// glyphs shaped once per text (messages of one minute share it, and drawText shaped it again
// for every bubble).
void drawTime(QPainter& painter, const QRect& box, const QString& time) {
    if (!drawsAsOneLine(time)) {
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, time);
        return;
    }
    constexpr qsizetype kMostTimes = 512;
    static QHash<QString, QStaticText> shaped;
    static QFont shapedIn;
    static qreal lineHeight = 0;
    if (painter.font() != shapedIn) {
        shaped.clear();
        shapedIn = painter.font();
        const QFontMetricsF metrics(shapedIn);
        lineHeight = metrics.ascent() + metrics.descent();
    }
    auto found = shaped.find(time);
    if (found == shaped.end()) {
        if (shaped.size() >= kMostTimes)
            shaped.clear();
        QStaticText text(time);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), painter.font());
        found = shaped.insert(time, text);
    }
    painter.drawStaticText(QPointF(box.right() + 1 - found->size().width(),
                                   box.top() + (box.height() - lineHeight) / 2),
                           *found);
}

QPainterPath bubblePath(const QRectF& frame, bool outgoing) {
    // The lower corner on the sender's side is the small one.
    const qreal r = kRadius;
    const qreal bl = outgoing ? r : kSmallRadius;
    const qreal br = outgoing ? kSmallRadius : r;
    QPainterPath path;
    path.moveTo(frame.left() + r, frame.top());
    path.lineTo(frame.right() - r, frame.top());
    path.quadTo(frame.right(), frame.top(), frame.right(), frame.top() + r);
    path.lineTo(frame.right(), frame.bottom() - br);
    path.quadTo(frame.right(), frame.bottom(), frame.right() - br, frame.bottom());
    path.lineTo(frame.left() + bl, frame.bottom());
    path.quadTo(frame.left(), frame.bottom(), frame.left(), frame.bottom() - bl);
    path.lineTo(frame.left(), frame.top() + r);
    path.quadTo(frame.left(), frame.top(), frame.left() + r, frame.top());
    path.closeSubpath();
    return path;
}

QString layoutKey(const WhatsAppMessageData& message, int width) {
    return message.id + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') +
           QString::number(qHash(message.text)) + QLatin1Char('|') + message.type +
           QLatin1Char('|') + message.statusText();
}

} // namespace

// Every place in a bubble, relative to the frame's top left corner.
struct WhatsAppMessageBubble::Layout {
    QSize frame;
    bool outgoing = false;
    QRect name;
    QRect image;       // a picture or its placeholder
    QRect placeholder; // video or image placeholder box
    QString placeholderLabel;
    QRect audio;
    QRect document;
    QRect text;
    // The text as a document (with links, or where its reading changes it), else as lines.
    std::shared_ptr<QTextDocument> doc;
    std::shared_ptr<QTextLayout> plain;
    QList<LinkPlace> plainLinks; // the links of the lines, by character
    QString textShown;
    bool textHasLinks = false;
    int dividerY = -1;
    QList<QRect> buttons;
    QRect time;
};

// --- The rows -------------------------------------------------------------------------------

WhatsAppMessageListModel::WhatsAppMessageListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void WhatsAppMessageListModel::setMessages(const QList<WhatsAppMessageData>& newestFirst,
                                           bool hasMore) {
    const qsizetype shown = newestFirst_.size();
    const auto sameAt = [&](qsizetype from, qsizetype offset) {
        for (qsizetype i = 0; i < shown; ++i)
            if (newestFirst_.at(i).id != newestFirst.at(i + offset).id ||
                newestFirst_.at(i).text != newestFirst.at(i + offset).text)
                return false;
        return from >= 0;
    };
    const qsizetype added = newestFirst.size() - shown;
    const bool olderPage = shown > 0 && added > 0 && sameAt(0, 0);
    const bool sentOne = shown > 0 && added == 1 && sameAt(0, 1);
    // The same messages (the list shown again with only its loading row changed) keep their
    // rows and the heights measured for them.
    const bool unchanged = added == 0 && newestFirst_ == newestFirst;
    if (!unchanged && !olderPage && !sentOne) {
        beginResetModel();
        newestFirst_ = newestFirst;
        hasMore_ = hasMore;
        endResetModel();
        return;
    }
    const int top = hasMore_ ? 1 : 0;
    if (olderPage) {
        // Drawn above the rows shown: the oldest at the top.
        beginInsertRows({}, top, top + int(added) - 1);
        for (qsizetype i = shown; i < newestFirst.size(); ++i)
            newestFirst_.append(newestFirst.at(i));
        endInsertRows();
    } else if (sentOne) {
        const int bottom = rowCount();
        beginInsertRows({}, bottom, bottom);
        newestFirst_.prepend(newestFirst.first());
        endInsertRows();
    }
    if (hasMore_ && !hasMore) {
        beginRemoveRows({}, 0, 0);
        hasMore_ = false;
        endRemoveRows();
    } else if (!hasMore_ && hasMore) {
        beginInsertRows({}, 0, 0);
        hasMore_ = true;
        endInsertRows();
    }
}

const WhatsAppMessageData* WhatsAppMessageListModel::messageAt(int row) const {
    const int offset = hasMore_ ? 1 : 0;
    const int index = int(newestFirst_.size()) - 1 - (row - offset);
    if (row < offset || index < 0 || index >= newestFirst_.size())
        return nullptr;
    return &newestFirst_.at(index);
}

int WhatsAppMessageListModel::rowOfMessage(int index) const {
    return (hasMore_ ? 1 : 0) + int(newestFirst_.size()) - 1 - index;
}

int WhatsAppMessageListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(newestFirst_.size()) + (hasMore_ ? 1 : 0);
}

QModelIndex WhatsAppMessageListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, column);
}

QVariant WhatsAppMessageListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const WhatsAppMessageData* message = messageAt(index.row());
    switch (role) {
    case IsLoadingRowRole:
        return message == nullptr;
    case MessageRole:
        return message ? QVariant::fromValue(*message) : QVariant();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return message ? message->text : QString();
    default:
        return {};
    }
}

Qt::ItemFlags WhatsAppMessageListModel::flags(const QModelIndex& index) const {
    const WhatsAppMessageData* message = messageAt(index.row());
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // A text opens as selectable text (the delegate's editor, read only).
    if (message && !message->text.trimmed().isEmpty())
        flags |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
    return flags;
}

// --- Pictures -------------------------------------------------------------------------------

WhatsAppMessagePictures::WhatsAppMessagePictures(QObject* parent)
    : QObject(parent)
    , pictures_(kPictureCacheKilobytes) {}

WhatsAppMessagePictures& WhatsAppMessagePictures::instance() {
    static auto* pictures = new WhatsAppMessagePictures();
    return *pictures;
}

WhatsAppMessagePictures::State WhatsAppMessagePictures::state(const QString& url) const {
    const State known = states_.value(url, State::Unknown);
    if (known == State::Loaded && !pictures_.contains(url))
        return State::Unknown;
    return known;
}

QImage WhatsAppMessagePictures::picture(const QString& url) {
    switch (state(url)) {
    case State::Loaded:
        return *pictures_.object(url);
    case State::Unknown:
        states_.insert(url, State::Loading);
        platform::async::fireAndForget(load(url), this);
        return {};
    default:
        return {};
    }
}

void WhatsAppMessagePictures::clear() {
    pictures_.clear();
    states_.clear();
}

QCoro::Task<> WhatsAppMessagePictures::load(QString url) {
    QImage image;
    try {
        // Without the app's headers: the picture host never sees the token.
        auto fetching = DocumentRequest::getPicture(url, false);
        const DocumentAnswer answer = co_await fetching;
        // Decoded at the bubble's picture size, twice over (a high-density screen).
        if (answer.statusCode >= 200 && answer.statusCode < 300)
            image = PictureDecoder::decode(
                answer.body,
                QSize(WhatsAppMessageBubble::kImageWidth, WhatsAppMessageBubble::kImageHeight), 2.0,
                PictureDecoder::Fit::Cover);
    } catch (const std::exception& failure) {
        AppLogger::d(QStringLiteral("Message picture not loaded: ") +
                     QString::fromUtf8(failure.what()));
    }
    if (states_.value(url) != State::Loading)
        co_return;
    if (image.isNull()) {
        states_.insert(url, State::Failed);
    } else {
        const QSize side(WhatsAppMessageBubble::kImageWidth * 2,
                         WhatsAppMessageBubble::kImageHeight * 2);
        QImage scaled =
            image.scaled(side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        scaled = scaled.copy((scaled.width() - side.width()) / 2,
                             (scaled.height() - side.height()) / 2, side.width(), side.height());
        pictures_.insert(url, new QImage(scaled),
                         std::max<qsizetype>(1, scaled.sizeInBytes() / 1024));
        states_.insert(url, State::Loaded);
    }
    emit changed(url);
}

// --- The bubble -----------------------------------------------------------------------------

WhatsAppMessageBubble::WhatsAppMessageBubble(QObject* parent)
    : QStyledItemDelegate(parent)
    , layouts_(kLayoutCacheEntries)
    , view_(qobject_cast<const QAbstractItemView*>(parent)) {
    // The heights are asked with the width of the rows (the margins taken off).
    const auto heightOf = [this](bool exact) {
        return [this, exact](const QAbstractItemModel& model, int row, int rowWidth) {
            const WhatsAppMessageData* message =
                static_cast<const WhatsAppMessageListModel&>(model).messageAt(row);
            if (!message)
                return kLoadingRowHeight;
            return exact ? measuredHeight(*message, rowWidth) : estimatedHeight(*message, rowWidth);
        };
    };
    heights_ = std::make_unique<LazyRowHeights>(this, heightOf(false), heightOf(true));
    // Scrolling up through older messages lays the list out once a view height, not at every
    // step that brings a new bubble in.
    heights_->setMeasuredAhead(1);
    // The first frame is drawn at the measured heights of the rows it shows, the list laid out
    // once.
    heights_->setOpensMeasured(true);
    connect(&WhatsAppMessagePictures::instance(), &WhatsAppMessagePictures::changed, this, [this] {
        if (auto* view = qobject_cast<QAbstractItemView*>(this->parent()))
            view->viewport()->update();
    });
}

WhatsAppMessageBubble::~WhatsAppMessageBubble() = default;

void WhatsAppMessageBubble::prepare(const QWidget& list) {
    // The characters most messages are written in (printable ASCII) drawn as a bubble's text,
    // an address's characters drawn as a link in it, and a time's and a document type's
    // characters in their font, at each eighth of a pixel: a glyph's place is rounded to a
    // quarter of a pixel, a whole one included (x.9 draws the glyph kept for x + 1.0), so the
    // glyphs the first bubbles draw in these fonts are then cached. The other fonts (a
    // document's name, a button, a sender's name, the placeholders) are resolved as the list's
    // painter resolves them, with the bearings that laying out and eliding a line ask for (the
    // shapes of some twenty characters); their glyphs, and their widths of every character, are
    // left to the first bubble that shows them (making them ready here cost more than the few
    // such bubbles save).
    static const QString ascii = [] {
        QString text;
        for (char16_t c = 0x21; c < 0x7f; ++c)
            text.append(QChar(c));
        return text;
    }();
    static const QString addressCharacters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789./-_?=&:#%+~@");
    // The address is found in the text as a message's links are found.
    static const QString common = ascii + QStringLiteral(" example.com/") + addressCharacters;
    static const QString small =
        QStringLiteral("0123456789: AMPJustnowabcdefghijklmnopqrstuvwxyz./-+");
    const BubbleFonts& f = fonts();
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    int width = 0;
    int height = 0;
    QList<QTextLayout::FormatRange> formats;
    (void)linkPlacesOf(common, formats);
    const std::shared_ptr<QTextLayout> text =
        plainLayoutOf(common, 1 << 16, width, height, formats);
    painter.setFont(f.small.resolve(list.font()));
    for (int eighth = 0; eighth < 8; ++eighth) {
        const qreal x = eighth / 8.0;
        text->draw(&painter, QPointF(x, 0));
        painter.drawText(QPointF(x, 12), small);
    }
    painter.end();
    for (const QFont* font :
         {&f.small, &f.name, &f.placeholder, &f.audio, &f.documentName, &f.button})
        (void)QFontMetrics(font->resolve(list.font())).minRightBearing();
    // Every icon a bubble draws.
    (void)placeholderIcon();
    (void)audioIcon();
    (void)documentIcon();
    for (const bool hasMedia : {true, false})
        (void)documentActionIcon(hasMedia);
    for (const QString& type :
         {QStringLiteral("url"), QStringLiteral("call"), QStringLiteral("quick_reply")})
        (void)buttonPixmap(type);
    for (const QString& status :
         {QStringLiteral("read"), QStringLiteral("delivered"), QStringLiteral("sent"),
          QStringLiteral("pending"), QStringLiteral("failed")})
        (void)deliveryMark(deliveryStatusIcon(status));
}

bool WhatsAppMessageBubble::drawsNothing(const WhatsAppMessageData& message) {
    return drawsNothingOf(message, kindOf(message.type));
}

QString WhatsAppMessageBubble::imageAddress(const WhatsAppMessageData& message) {
    const QString url =
        WhatsAppChatConstants::upgradedPictureAddress(message.mediaUrl.value_or(QString()));
    return url.startsWith(QLatin1String("http")) ? url : QString();
}

QString WhatsAppMessageBubble::documentName(const WhatsAppMessageData& message) {
    if (message.fileName() && !message.fileName()->isEmpty())
        return *message.fileName();
    if (message.title() && !message.title()->isEmpty())
        return *message.title();
    return QStringLiteral("Document");
}

QString WhatsAppMessageBubble::textUnderMedia(const WhatsAppMessageData& message) {
    if (message.type == QLatin1String("image"))
        return message.text == QLatin1String("[Image]") ? QString() : message.text;
    if (message.type == QLatin1String("video"))
        return message.text == QLatin1String("[Video]") ? QString() : message.text;
    if (message.type == QLatin1String("audio"))
        return {};
    if (message.type == QLatin1String("document")) {
        const QString under =
            message.caption() && !message.caption()->isEmpty() ? *message.caption() : message.text;
        return under == documentName(message) ? QString() : under;
    }
    return message.text;
}

QString WhatsAppMessageBubble::buttonIcon(const QString& type) {
    if (type == QLatin1String("call"))
        return QStringLiteral("call");
    if (type == QLatin1String("quick_reply"))
        return QStringLiteral("reply");
    return QStringLiteral("open_in_new");
}

BubbleAction
WhatsAppMessageBubble::buttonAction(const gateway_message::WhatsAppTemplateButton& button) {
    if (button.url && !button.url->isEmpty())
        return {BubbleAction::Kind::Web, *button.url};
    if (button.phoneNumber && !button.phoneNumber->isEmpty())
        return {BubbleAction::Kind::Phone, *button.phoneNumber};
    return {};
}

std::shared_ptr<const WhatsAppMessageBubble::Layout>
WhatsAppMessageBubble::layoutOf(const WhatsAppMessageData& message, int rowWidth) const {
    const QString cacheKey = layoutKey(message, rowWidth);
    const bool cacheable = !message.id.isEmpty();
    if (cacheable)
        if (const auto* cached = layouts_.object(cacheKey))
            return *cached;

    auto layout = std::make_shared<Layout>();
    layout->outgoing = message.fromMe;
    if (drawsNothing(message)) {
        if (cacheable)
            layouts_.insert(cacheKey, new std::shared_ptr<const Layout>(layout));
        return layout;
    }
    const int maxFrame = std::max(120, rowWidth * 3 / 4);
    const int maxInner = maxFrame - 2 * kPadding;
    int inner = 0; // the widest piece
    int y = kPadding;
    if (!message.fromMe && message.pushName && !message.pushName->isEmpty()) {
        const int width = QFontMetrics(fonts().name).horizontalAdvance(*message.pushName);
        layout->name = QRect(kPadding, y, std::min(maxInner, width), kNameHeight);
        inner = std::max(inner, layout->name.width());
        y += kNameHeight + 2;
    }
    QString under;
    bool links = false;
    if (message.type == QLatin1String("document")) {
        layout->document = QRect(kPadding, y, std::min(maxInner, 240), kDocumentHeight);
        inner = std::max(inner, layout->document.width());
        y += kDocumentHeight;
        under = textUnderMedia(message);
    } else if (message.type == QLatin1String("image")) {
        if (imageAddress(message).isEmpty()) {
            layout->placeholder = QRect(kPadding, y, std::min(maxInner, 240), kPlaceholderHeight);
            layout->placeholderLabel = QStringLiteral("📷 Image Attachment");
            y += kPlaceholderHeight;
        } else {
            layout->image = QRect(kPadding, y, std::min(maxInner, kImageWidth), kImageHeight);
            y += kImageHeight;
        }
        inner = std::max(inner, std::min(maxInner, 240));
        under = textUnderMedia(message);
    } else if (message.type == QLatin1String("video")) {
        layout->placeholder = QRect(kPadding, y, std::min(maxInner, 240), kPlaceholderHeight);
        layout->placeholderLabel = QStringLiteral("🎥 Video Attachment");
        inner = std::max(inner, layout->placeholder.width());
        y += kPlaceholderHeight;
        under = textUnderMedia(message);
    } else if (message.type == QLatin1String("audio")) {
        layout->audio = QRect(kPadding, y, std::min(maxInner, 180), 32);
        inner = std::max(inner, layout->audio.width());
        y += 32;
    } else {
        under = message.text;
        links = true;
    }
    if (!under.isEmpty()) {
        if (y > kPadding + (layout->name.isEmpty() ? 0 : kNameHeight + 2))
            y += kGap;
        int width = 0;
        int height = 0;
        if (showsAsPlainText(under)) {
            QList<QTextLayout::FormatRange> formats;
            if (links)
                layout->plainLinks = linkPlacesOf(under, formats);
            layout->plain = plainLayoutOf(under, maxInner, width, height, formats);
            layout->textHasLinks = links;
            // A link broken over two lines is underlined a little differently by the
            // document: such a text stays a document.
            if (std::any_of(
                    layout->plainLinks.cbegin(), layout->plainLinks.cend(),
                    [&](const LinkPlace& link) {
                        return layout->plain->lineForTextPosition(link.start).lineNumber() !=
                               layout->plain->lineForTextPosition(link.start + link.length - 1)
                                   .lineNumber();
                    })) {
                layout->plain.reset();
                layout->plainLinks.clear();
            }
        }
        if (!layout->plain) {
            layout->doc = documentOf(under, links, maxInner, width);
            layout->textHasLinks = links;
            height = int(std::ceil(layout->doc->size().height()));
        }
        layout->textShown = under;
        layout->text = QRect(kPadding, y, width, height);
        inner = std::max(inner, layout->text.width());
        y += layout->text.height();
    }
    if (!message.buttons.isEmpty()) {
        y += kGap;
        layout->dividerY = y;
        y += 1;
        const QFontMetrics metrics(fonts().button);
        for (const auto& button : message.buttons) {
            layout->buttons.append(QRect(kPadding, y, 0, kButtonHeight));
            inner = std::max(
                inner, std::min(maxInner, metrics.horizontalAdvance(button.displayText) + 40));
            y += kButtonHeight;
        }
    }
    const int timeWidth = timeTextWidth(message.formattedTime) + (message.fromMe ? 20 : 0);
    inner = std::max(inner, std::min(maxInner, timeWidth));
    y += 2;
    layout->time = QRect(kPadding, y, inner, kTimeHeight);
    y += kTimeHeight + kPadding - 2;
    for (QRect& button : layout->buttons)
        button.setWidth(inner);
    layout->frame = QSize(inner + 2 * kPadding, y);
    if (cacheable)
        layouts_.insert(cacheKey, new std::shared_ptr<const Layout>(layout));
    return layout;
}

void WhatsAppMessageBubble::setPlainTextLines(bool allowed) {
    plainTextLines() = allowed;
}

QRect WhatsAppMessageBubble::frameRect(const WhatsAppMessageData& message, const QRect& row) const {
    const auto layout = layoutOf(message, row.width() - 2 * kSideMargin);
    if (layout->frame.isEmpty())
        return {};
    const int x = message.fromMe ? row.right() - kSideMargin - layout->frame.width() + 1
                                 : row.left() + kSideMargin;
    return QRect(QPoint(x, row.top() + kRowGap), layout->frame);
}

QRect WhatsAppMessageBubble::textRect(const WhatsAppMessageData& message, const QRect& row) const {
    const auto layout = layoutOf(message, row.width() - 2 * kSideMargin);
    if (layout->text.isEmpty())
        return {};
    return layout->text.translated(frameRect(message, row).topLeft());
}

BubbleAction WhatsAppMessageBubble::actionAt(const WhatsAppMessageData& message, const QRect& row,
                                             const QPoint& pos) const {
    const auto layout = layoutOf(message, row.width() - 2 * kSideMargin);
    const QRect frame = frameRect(message, row);
    if (!frame.contains(pos))
        return {};
    const QPoint at = pos - frame.topLeft();
    const QString media = message.mediaUrl.value_or(QString());
    if (layout->image.contains(at))
        return {BubbleAction::Kind::Web, imageAddress(message)};
    if (layout->document.contains(at) && media.startsWith(QLatin1String("http")))
        return {BubbleAction::Kind::Web, media};
    if (layout->doc && layout->textHasLinks && layout->text.contains(at)) {
        const QString anchor =
            layout->doc->documentLayout()->anchorAt(QPointF(at - layout->text.topLeft()));
        if (!anchor.isEmpty())
            return {BubbleAction::Kind::Web, anchor};
    }
    if (layout->plain && !layout->plainLinks.isEmpty() && layout->text.contains(at)) {
        const QPointF inText = QPointF(at - layout->text.topLeft());
        for (int i = 0; i < layout->plain->lineCount(); ++i) {
            const QTextLine line = layout->plain->lineAt(i);
            if (!line.naturalTextRect().contains(inText))
                continue;
            const int character = line.xToCursor(inText.x(), QTextLine::CursorOnCharacter);
            for (const LinkPlace& link : layout->plainLinks)
                if (character >= link.start && character < link.start + link.length)
                    return {BubbleAction::Kind::Web, link.target};
        }
    }
    for (qsizetype i = 0; i < layout->buttons.size(); ++i)
        if (layout->buttons.at(i).contains(at))
            return buttonAction(message.buttons.at(i));
    return {};
}

int WhatsAppMessageBubble::rowWidthOf(const QStyleOptionViewItem& option) const {
    int width = option.rect.width();
    if (option.widget && option.widget == view_.data())
        width = view_->viewport()->width();
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        width = view->viewport()->width();
    return width - 2 * kSideMargin;
}

const WhatsAppMessageListModel* WhatsAppMessageBubble::rowsOf(const QModelIndex& index) const {
    const QAbstractItemModel* model = index.model();
    if (!model || model != lastModel_.data()) {
        lastModel_ = model;
        lastRows_ = qobject_cast<const WhatsAppMessageListModel*>(model);
    }
    return lastRows_;
}

int WhatsAppMessageBubble::measuredHeight(const WhatsAppMessageData& message, int rowWidth) const {
    const auto layout = layoutOf(message, rowWidth);
    return layout->frame.isEmpty() ? 0 : layout->frame.height() + 2 * kRowGap;
}

int WhatsAppMessageBubble::estimatedHeight(const WhatsAppMessageData& message, int rowWidth) const {
    // The sums of layoutOf, with the text's lines counted from its length. Asked for every row
    // when the list is laid out, so the kind is looked at once and no text is copied.
    const MessageKind kind = kindOf(message.type);
    if (drawsNothingOf(message, kind))
        return 0;
    static const LazyRowHeights::TextLines text(fonts().text);
    // The text's lines are 130 % apart.
    static const int lineHeight = int(std::ceil(text.lineSpacing * 1.3));
    const int maxInner = std::max(120, rowWidth * 3 / 4) - 2 * kPadding;
    int y = kPadding;
    const bool named = !message.fromMe && message.pushName && !message.pushName->isEmpty();
    if (named)
        y += kNameHeight + 2;
    QString mediaText;
    const QString* under = &message.text;
    switch (kind) {
    case MessageKind::Document:
        y += kDocumentHeight;
        mediaText = textUnderMedia(message);
        under = &mediaText;
        break;
    case MessageKind::Image:
        y += imageAddress(message).isEmpty() ? kPlaceholderHeight : kImageHeight;
        mediaText = textUnderMedia(message);
        under = &mediaText;
        break;
    case MessageKind::Video:
        y += kPlaceholderHeight;
        mediaText = textUnderMedia(message);
        under = &mediaText;
        break;
    case MessageKind::Audio:
        y += 32;
        under = &mediaText;
        break;
    case MessageKind::Other:
        break;
    }
    if (const int lines = text.lines(under->size(), lineBreaksIn(*under), maxInner); lines > 0) {
        if (y > kPadding + (named ? kNameHeight + 2 : 0))
            y += kGap;
        y += lines * lineHeight;
    }
    if (!message.buttons.isEmpty())
        y += kGap + 1 + int(message.buttons.size()) * kButtonHeight;
    y += 2 + kTimeHeight + kPadding - 2;
    return y + 2 * kRowGap;
}

QSize WhatsAppMessageBubble::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const WhatsAppMessageListModel* model = rowsOf(index);
    if (!model)
        return {option.rect.width(), 0};
    const int rowWidth = rowWidthOf(option);
    return {rowWidth + 2 * kSideMargin, heights_->height(*model, index.row(), rowWidth)};
}

void WhatsAppMessageBubble::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(WhatsAppMessageListModel::IsLoadingRowRole).toBool()) {
        const QRect mark(option.rect.center().x() - 10, option.rect.center().y() - 10, 20, 20);
        painter->setPen(QPen(ThemeColors::accent(), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(mark, 90 * 16, -270 * 16);
        painter->restore();
        return;
    }
    const auto* model = qobject_cast<const WhatsAppMessageListModel*>(index.model());
    if (const WhatsAppMessageData* message = model ? model->messageAt(index.row()) : nullptr) {
        // The row's measured height, for the list's next layout when it was estimated.
        const int rowWidth = rowWidthOf(option);
        heights_->drawn(*model, index.row(), rowWidth, measuredHeight(*message, rowWidth),
                        option.rect);
        paintBubble(painter, option.rect, *message);
    }
    painter->restore();
}

void WhatsAppMessageBubble::paintBubble(QPainter* painter, const QRect& row,
                                        const WhatsAppMessageData& message) const {
    const auto layout = layoutOf(message, row.width() - 2 * kSideMargin);
    if (layout->frame.isEmpty())
        return;
    const QRect frame = frameRect(message, row);
    const QPainterPath path =
        bubblePath(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), message.fromMe);
    painter->fillPath(path.translated(0, 1), ThemeColors::shadow());
    painter->fillPath(path, message.fromMe ? outgoingFill() : ThemeColors::surface());
    painter->translate(frame.topLeft());

    if (!layout->name.isEmpty()) {
        painter->setFont(fonts().name);
        painter->setPen(ThemeColors::headingText());
        painter->drawText(layout->name, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(painter->font())
                              .elidedText(*message.pushName, Qt::ElideRight, layout->name.width()));
    }
    const auto placeholder = [painter](const QRect& box, const QString& label) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(box), 8, 8);
        painter->fillPath(rounded, ThemeColors::neutralFill());
        painter->drawPixmap(box.left() + 12, box.center().y() - 10, placeholderIcon());
        painter->setFont(fonts().placeholder);
        painter->setPen(ThemeColors::secondaryText());
        painter->drawText(box.adjusted(40, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    };
    if (!layout->placeholder.isEmpty())
        placeholder(layout->placeholder, layout->placeholderLabel);
    if (!layout->image.isEmpty()) {
        const QString url = imageAddress(message);
        auto& pictures = WhatsAppMessagePictures::instance();
        const QImage picture = pictures.picture(url);
        if (!picture.isNull()) {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(layout->image), 8, 8);
            painter->save();
            painter->setClipPath(rounded);
            painter->drawImage(layout->image, picture);
            painter->restore();
        } else if (pictures.state(url) == WhatsAppMessagePictures::State::Failed) {
            placeholder(layout->image, QStringLiteral("Image (Unavailable)"));
        } else {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(layout->image), 8, 8);
            painter->fillPath(rounded, ThemeColors::neutralFill());
        }
    }
    if (!layout->audio.isEmpty()) {
        painter->drawPixmap(layout->audio.left(), layout->audio.center().y() - 12, audioIcon());
        painter->setFont(fonts().audio);
        painter->setPen(ThemeColors::headingText());
        painter->drawText(layout->audio.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Audio Message"));
    }
    if (!layout->document.isEmpty()) {
        const QRect card = layout->document;
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(card), 8, 8);
        painter->fillPath(rounded, ThemeColors::neutralFill());
        painter->drawPixmap(card.left() + 10, card.center().y() - 14, documentIcon());
        const bool hasMedia = message.mediaUrl && !message.mediaUrl->isEmpty();
        painter->drawPixmap(card.right() - 30, card.center().y() - 11,
                            documentActionIcon(hasMedia));
        const QRect words = card.adjusted(46, 8, -38, -8);
        const bool hasType = message.mimetype() && !message.mimetype()->isEmpty();
        painter->setFont(fonts().documentName);
        painter->setPen(ThemeColors::headingText());
        painter->drawText(hasType ? words.adjusted(0, 0, 0, -words.height() / 2) : words,
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(painter->font())
                              .elidedText(documentName(message), Qt::ElideRight, words.width()));
        if (hasType) {
            painter->setFont(fonts().small);
            painter->setPen(ThemeColors::secondaryText());
            painter->drawText(words.adjusted(0, words.height() / 2, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter, *message.mimetype());
        }
    }
    if (layout->doc) {
        painter->save();
        painter->translate(layout->text.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, ThemeColors::strongText());
        layout->doc->documentLayout()->draw(painter, context);
        painter->restore();
    } else if (layout->plain) {
        painter->setPen(ThemeColors::strongText());
        layout->plain->draw(painter, layout->text.topLeft());
    }
    if (layout->dividerY >= 0) {
        painter->setPen(ThemeColors::line());
        painter->drawLine(0, layout->dividerY, layout->frame.width(), layout->dividerY);
        painter->setFont(fonts().button);
        for (qsizetype i = 0; i < layout->buttons.size(); ++i) {
            const QRect box = layout->buttons.at(i);
            const auto& button = message.buttons.at(i);
            const QFontMetrics metrics(painter->font());
            const int width =
                std::min(box.width() - 24, metrics.horizontalAdvance(button.displayText));
            const int left = box.left() + (box.width() - width - 24) / 2;
            painter->drawPixmap(left, box.center().y() - 9, buttonPixmap(button.type));
            painter->setPen(detail::argb(Shades::blue600));
            painter->drawText(QRect(left + 24, box.top(), width, box.height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(button.displayText, Qt::ElideRight, width));
        }
    }
    painter->setFont(fonts().small);
    painter->setPen(ThemeColors::secondaryText());
    QRect time = layout->time;
    if (message.fromMe) {
        const DeliveryStatusIcon mark = deliveryStatusIcon(message.statusText());
        painter->drawPixmap(time.right() - mark.size + 1, time.center().y() - mark.size / 2,
                            deliveryMark(mark));
        time.setRight(time.right() - 20);
    }
    drawTime(*painter, time, message.formattedTime);
}

QWidget* WhatsAppMessageBubble::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    const auto* model = qobject_cast<const WhatsAppMessageListModel*>(index.model());
    const WhatsAppMessageData* message = model ? model->messageAt(index.row()) : nullptr;
    if (!message)
        return nullptr;
    const auto layout = layoutOf(*message, parent->width() - 2 * kSideMargin);
    if (!layout->doc && !layout->plain)
        return nullptr;
    // The text as selectable text over the bubble; its links open as a tap on the bubble does.
    QTextBrowser* text = selectableMessageText(parent, QStringLiteral("whatsAppMessageText"));
    if (layout->doc) {
        text->setDocument(layout->doc->clone(text));
    } else {
        int width = 0;
        text->setDocument(
            documentOf(layout->textShown, layout->textHasLinks, layout->text.width(), width)
                ->clone(text));
    }
    text->document()->setDocumentMargin(0);
    return text;
}

void WhatsAppMessageBubble::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const {
    const auto* model = qobject_cast<const WhatsAppMessageListModel*>(index.model());
    const WhatsAppMessageData* message = model ? model->messageAt(index.row()) : nullptr;
    if (!message)
        return;
    editor->setGeometry(textRect(*message, option.rect).adjusted(0, 0, 2, 2));
}

} // namespace corvane
