// One gateway message in a conversation, painted by a delegate (a chat of thousands of messages
// makes no widget per message): the frame (at most three quarters of the list's width, light
// green and on the right for an outgoing message, white and on the left for an incoming one,
// the small corner on the sender's side), the sender's name above an incoming message, the
// content by kind (text with its web addresses as links, a picture of 240 x 180, video and
// audio placeholders, a document card), the buttons of a template message, the time and, for
// an outgoing message, its delivery mark.
//
// Nothing is played or downloaded here: a tap hands a link, a picture, a document or a button
// to ExternalLinkOpener (web addresses only; a call button's number only as "tel:" built from
// its digits). A text clicked (or reached by the keys) opens as selectable text over the bubble.
//
// The rows come from WhatsAppMessageListModel: the oldest message at the top and the newest at
// the bottom, with a loading row above them while older pages exist.
#pragma once

#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "corvane/whatsapp_chat/widgets/lazy_row_heights.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>

#include <memory>

#include <qcoro/qcorotask.h>

class QAbstractItemView;
class QTextDocument;

namespace corvane {

// The messages as the list shows them: the controller's newest-first list drawn reversed.
class WhatsAppMessageListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { MessageRole = Qt::UserRole + 1, IsLoadingRowRole };

    explicit WhatsAppMessageListModel(QObject* parent = nullptr);

    // `newestFirst` as the controller holds it. An older page (the list extended at its end)
    // is inserted above the rows shown, a message just sent (one in front) below them, the
    // same messages keep their rows; any other change resets the rows.
    void setMessages(const QList<WhatsAppMessageData>& newestFirst, bool hasMore);
    [[nodiscard]] int messageCount() const { return int(newestFirst_.size()); }
    [[nodiscard]] bool hasLoadingRow() const { return hasMore_; }
    // The message of a row; null for the loading row.
    [[nodiscard]] const WhatsAppMessageData* messageAt(int row) const;
    // The row of the message at `index` of the controller's list.
    [[nodiscard]] int rowOfMessage(int index) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // The list asks it of every row when laid out: checked against the rows once.
    [[nodiscard]] QModelIndex index(int row, int column = 0,
                                    const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<WhatsAppMessageData> newestFirst_;
    bool hasMore_ = false;
};

// Message pictures, loaded once per address (without the app's headers), kept at twice the
// bubble's picture size; a failed address is not asked again.
class WhatsAppMessagePictures final : public QObject {
    Q_OBJECT

public:
    enum class State { Unknown, Loading, Loaded, Failed };

    [[nodiscard]] static WhatsAppMessagePictures& instance();
    [[nodiscard]] State state(const QString& url) const;
    // The picture when loaded; starts its load when it is unknown.
    [[nodiscard]] QImage picture(const QString& url);
    void clear();

signals:
    void changed(const QString& url);

private:
    explicit WhatsAppMessagePictures(QObject* parent = nullptr);
    QCoro::Task<> load(QString url);

    QCache<QString, QImage> pictures_;
    QHash<QString, State> states_;
};

// What a tap on a bubble opens.
struct BubbleAction {
    enum class Kind { None, Web, Phone };
    Kind kind = Kind::None;
    QString target;
    bool operator==(const BubbleAction&) const = default;
};

class WhatsAppMessageBubble final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kImageWidth = 240;
    static constexpr int kImageHeight = 180;
    static constexpr int kLoadingRowHeight = 44;
    static constexpr int kButtonHeight = 40;

    explicit WhatsAppMessageBubble(QObject* parent = nullptr);
    ~WhatsAppMessageBubble() override;

    // Makes ready what drawing the first bubbles in `list` needs, while a conversation's first
    // page is on its way: the bubble's fonts resolved with their bearings, the glyphs of the
    // characters most texts, links, times and document types use at every place a glyph can
    // fall on, and every icon a bubble draws (the icons are kept in the shared pixmap cache).
    static void prepare(const QWidget& list);

    // The draw-nothing rule: no address, no text once trimmed, no buttons and no media kind.
    [[nodiscard]] static bool drawsNothing(const WhatsAppMessageData& message);
    // The picture address: the media address with "http://" taken over "https://" (not the
    // gateway's own media path, used as configured); empty when it does not start with "http".
    [[nodiscard]] static QString imageAddress(const WhatsAppMessageData& message);
    // The text shown under a picture or a video ("[Image]" and "[Video]" never show), under a
    // document (caption, else text, when it differs from the name), or as the message's text.
    [[nodiscard]] static QString textUnderMedia(const WhatsAppMessageData& message);
    // A document card's name: the file name, else the title, else "Document".
    [[nodiscard]] static QString documentName(const WhatsAppMessageData& message);
    // The icon of a template button by its kind.
    [[nodiscard]] static QString buttonIcon(const QString& type);
    // What a template button opens: its link, else a call to its number, else nothing.
    [[nodiscard]] static BubbleAction
    buttonAction(const gateway_message::WhatsAppTemplateButton& button);

    // For tests: whether a text without links may be laid out as plain lines (the default);
    // off, every text is a rich-text document, as the plain lines must look.
    static void setPlainTextLines(bool allowed);

    // The bubble's frame inside a row of the list whose viewport is `viewWidth` wide.
    [[nodiscard]] QRect frameRect(const WhatsAppMessageData& message, const QRect& row) const;
    // What a click at `pos` (viewport coordinates) on the row opens.
    [[nodiscard]] BubbleAction actionAt(const WhatsAppMessageData& message, const QRect& row,
                                        const QPoint& pos) const;
    // Where the text sits (for the selectable text opened over it); empty without text.
    [[nodiscard]] QRect textRect(const WhatsAppMessageData& message, const QRect& row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // The editor shows the bubble's own text and writes nothing back.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    struct Layout;

private:
    [[nodiscard]] std::shared_ptr<const Layout> layoutOf(const WhatsAppMessageData& message,
                                                         int rowWidth) const;
    void paintBubble(QPainter* painter, const QRect& row, const WhatsAppMessageData& message) const;
    // A row's height from its layout, and estimated from the length of its text.
    [[nodiscard]] int measuredHeight(const WhatsAppMessageData& message, int rowWidth) const;
    [[nodiscard]] int estimatedHeight(const WhatsAppMessageData& message, int rowWidth) const;
    // The list's width of its rows (the viewport's, without the side margins).
    [[nodiscard]] int rowWidthOf(const QStyleOptionViewItem& option) const;
    // The rows of `index`, or null for another model. The list asks the size of each of its
    // rows when laid out: the model last asked about is known without looking its kind up.
    [[nodiscard]] const WhatsAppMessageListModel* rowsOf(const QModelIndex& index) const;

    // Laid-out bubbles (their text documents) of the rows shown lately, so that a scroll step
    // lays out only the rows it brings into view.
    mutable QCache<QString, std::shared_ptr<const Layout>> layouts_;
    // Measured for the rows drawn and the newest ones the list opens on, else estimated.
    std::unique_ptr<LazyRowHeights> heights_;
    // The list the bubble paints for, when its parent is one.
    QPointer<const QAbstractItemView> view_;
    mutable QPointer<const QAbstractItemModel> lastModel_;
    mutable const WhatsAppMessageListModel* lastRows_ = nullptr;
};

} // namespace corvane
