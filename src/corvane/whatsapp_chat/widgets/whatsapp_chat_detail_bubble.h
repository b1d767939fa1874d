// One message of an inbox conversation, painted by a delegate (a conversation of thousands of
// messages makes no widget per message): a date chip above the first message of each run that
// shares a date; the bubble (white on the left from the customer, light green on the right from
// the business, at most 78 % of the list's width, the small corner on the sender's side) with
// "Forwarded", the media (a picture, a video or audio box, a document row), the template's HTML
// or the text with its web addresses as links, the template buttons, the time and, for an
// outgoing message, its delivery mark.
//
// The rows come from WhatsAppChatDetailRows: the oldest message at the top, the newest at the
// bottom next to the composer. A click hands a link, a medium or a button to
// ExternalLinkOpener (web addresses only; a call button only as "tel:").
#pragma once

#include "corvane/whatsapp_chat/widgets/lazy_row_heights.h"
#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"

#include <QAbstractListModel>
#include <QCache>
#include <QDate>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

class QAbstractItemView;
class QTextLayout;

namespace corvane {

// What a message shows as text.
struct WhatsAppChatDetailText final {
    WhatsAppChatDetailText() = delete;

    // "h:mm AM" of the message's time in local time; else from its display time the first
    // clock time with am/pm (the whole text when it says am/pm without one); else that text.
    [[nodiscard]] static QString shortTime(const WhatsAppMessageLog& message);
    // "Today", "Yesterday" (the previous calendar date), else "MMMM d, yyyy" in English; without
    // a readable time the first four words of the display time; "" without either.
    [[nodiscard]] static QString dateString(const WhatsAppMessageLog& message);
    // "Today", "Yesterday" or "MMMM d, yyyy" for a day.
    [[nodiscard]] static QString dayString(const QDate& day, const QDate& today);
    // The same with the clock's date of today given.
    [[nodiscard]] static QString dateString(const WhatsAppMessageLog& message, const QDate& today);
    // The delivery mark's icon name and whether it is the read (green) one, the failed (red)
    // one, or a grey one: "read ", "3", an unknown word and no status read as read.
    struct Mark {
        QString icon;
        enum class Tint { Read, Grey, Failed } tint = Tint::Read;
        bool operator==(const Mark&) const = default;
    };
    [[nodiscard]] static Mark statusMark(const std::optional<QString>& status);
    // The medium's address with "http://" made "https://".
    [[nodiscard]] static QString mediaAddress(const WhatsAppMessageLog& message);
    // The medium's kind, "image" when none is given.
    [[nodiscard]] static QString mediaKind(const WhatsAppMessageLog& message);
    // A document's title: the file name, else the original name, else "Attachment".
    [[nodiscard]] static QString documentTitle(const WhatsAppMessageLog& message);
    // The template's HTML (trimmed), which the bubble shows instead of the text; "" for none.
    [[nodiscard]] static QString templateHtml(const WhatsAppMessageLog& message);

    // A message's text as its bubble shows it, laid out as plain text (no markup is read): each
    // run of white space one blank and none at the start of a line, line breaks kept as line
    // separators (as the text showed when it was drawn as rich text), with the places of the
    // web addresses and what each opens.
    struct Body {
        struct Link {
            int start = 0;
            int length = 0;
            QString target;
            bool operator==(const Link&) const = default;
        };
        QString text;
        QList<Link> links;
    };
    [[nodiscard]] static Body plainBody(const QString& text);
};

// What a row's estimated height reads of its message, taken when the rows are set (each
// message is read then anyway): the heights that do not depend on the list's width (the date
// chip, "Forwarded", the media, the buttons, the time, the frame's padding) and the characters
// and line breaks of the text it shows. A conversation estimates all its rows when it opens;
// from these it does so without reading its thousands of messages a second time.
struct WhatsAppChatDetailRowEstimate final {
    int fixed = 0;
    qsizetype chars = 0;
    qsizetype breaks = 0;
};

// The visible messages oldest first, each knowing whether it heads a run of its date.
class WhatsAppChatDetailRows final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit WhatsAppChatDetailRows(QObject* parent = nullptr);

    // `newestFirst` as the controller filters it; only messages with something to show.
    void setMessages(const QList<WhatsAppMessageLog>& newestFirst);
    [[nodiscard]] const WhatsAppMessageLog* messageAt(int row) const;
    // The date chip above a row; empty when the row continues the run above it.
    [[nodiscard]] QString headerAt(int row) const;
    // Whether a date chip stands above a row.
    [[nodiscard]] bool hasHeader(int row) const;
    // What a row's estimated height reads of it (zeros outside the rows).
    [[nodiscard]] WhatsAppChatDetailRowEstimate estimateAt(int row) const;

    // Counts the sets of rows: what was measured for one set does not hold for the next.
    [[nodiscard]] quint64 generation() const { return generation_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // The list view asks an index of every row, twice, each time it lays a conversation out:
    // answered from the rows' count without asking the model's counts through the base.
    [[nodiscard]] QModelIndex index(int row, int column = 0,
                                    const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    // A message row opens its text as selectable text (the delegate's editor).
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The messages as given, newest first; each row's place in them, oldest first.
    QList<WhatsAppMessageLog> messages_;
    std::vector<int> rows_;
    // Each row's date chip in dayTexts_, -1 for none.
    std::vector<int> headers_;
    std::vector<WhatsAppChatDetailRowEstimate> estimates_;
    QStringList dayTexts_;
    quint64 generation_ = 0;
};

// What a click on a bubble opens.
struct ChatDetailAction {
    enum class Kind { None, Web, Phone };
    Kind kind = Kind::None;
    QString target;
    bool operator==(const ChatDetailAction&) const = default;
};

class WhatsAppChatDetailBubble final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kMediaHeight = 150;
    static constexpr int kButtonHeight = 40;
    static constexpr int kHeaderHeight = 40;

    explicit WhatsAppChatDetailBubble(QObject* parent = nullptr);
    ~WhatsAppChatDetailBubble() override;

    // What a click at `pos` (viewport coordinates) on row `row` opens.
    [[nodiscard]] ChatDetailAction actionAt(const WhatsAppChatDetailRows& rows, int row,
                                            const QRect& rowRect, const QPoint& pos) const;

    // Makes ready what drawing the first bubbles needs (the glyphs of the characters most
    // texts, times and date chips use, and every icon a bubble draws), once for the list's
    // fonts: the screen asks for it while a conversation is on its way.
    void prepare() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
    // The bubble's text as read-only text over the bubble, selectable by mouse and keyboard
    // (copied with the system's copy key); none for a bubble without text.
    [[nodiscard]] QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    struct Layout;
    // The fonts of a bubble, made from the list's font once (not for every row painted).
    struct Fonts;

private:
    [[nodiscard]] std::shared_ptr<Layout> layoutOf(const WhatsAppMessageLog& message, bool header,
                                                   const QRect& row) const;
    // The layout of a row at the origin for a row `width` wide, kept for the rows drawn lately.
    [[nodiscard]] std::shared_ptr<Layout> rowLayout(const WhatsAppChatDetailRows& rows, int row,
                                                    int width) const;
    // A message's text as plain lines `width` wide with its links, and how wide its longest
    // line and how high its lines are.
    [[nodiscard]] std::shared_ptr<QTextLayout>
    plainLayoutOf(const WhatsAppChatDetailText::Body& body, int width, int& widest,
                  int& height) const;
    struct EstimateAt;
    [[nodiscard]] static int estimatedHeight(const WhatsAppChatDetailRowEstimate& row,
                                             const EstimateAt& at);
    // The fonts for rows drawn in `base`, made again only when the list's font changes.
    [[nodiscard]] const Fonts& fontsFor(const QFont& base) const;

    mutable std::unique_ptr<Fonts> fonts_;
    mutable bool prepared_ = false;
    // Measured for the rows drawn and the newest ones the list opens on, else estimated.
    std::unique_ptr<LazyRowHeights> heights_;
    mutable QCache<quint64, std::shared_ptr<Layout>> layouts_;
    mutable const WhatsAppChatDetailRows* layoutsRows_ = nullptr;
    mutable quint64 layoutsGeneration_ = 0;
    // The list the delegate was made for, if it was made for one.
    const QAbstractItemView* list_ = nullptr;
};

} // namespace corvane
