// One chat of the gateway's chat list, painted by a delegate (a list of thousands of chats
// makes no widget per row): the 48 px avatar (the picture of an "http" address, the initials
// when there is none or it cannot be loaded, a badge for a group), the title (bold with unread
// messages) with a pin for a pinned chat, the preview, the time (green and bold with unread
// messages) and the unread count ("99+" above 99).
//
// The rows come from WhatsAppChatListModel: a chat per row and, while more pages are expected,
// a last row that shows a small progress mark while the next page loads.
#pragma once

#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "corvane/whatsapp_chat/widgets/tile_text.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QStyledItemDelegate>

#include <qcoro/qcorotask.h>

namespace corvane {

// The chats shown, in order, and the row that follows them while more pages are expected.
class WhatsAppChatListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ChatRole = Qt::UserRole + 1, IsMoreRowRole, LoadingMoreRole };

    explicit WhatsAppChatListModel(QObject* parent = nullptr);

    // Rows that extend the shown ones (a next page) are inserted, the rest kept; any other
    // change resets the rows.
    void setRows(QList<WhatsAppChatData> chats, bool hasMore, bool loadingMore);
    [[nodiscard]] const QList<WhatsAppChatData>& chats() const { return chats_; }
    [[nodiscard]] bool hasMoreRow() const { return hasMore_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<WhatsAppChatData> chats_;
    bool hasMore_ = false;
    bool loadingMore_ = false;
};

// Chat pictures for the painted tiles: loaded once per address (without the app's headers),
// kept scaled to the avatar's size, and a failed address is not asked again.
class WhatsAppChatAvatars final : public QObject {
    Q_OBJECT

public:
    enum class State { Unknown, Loading, Loaded, Failed };

    [[nodiscard]] static WhatsAppChatAvatars& instance();

    [[nodiscard]] State state(const QString& url) const;
    // The picture when loaded; starts its load when it is unknown.
    [[nodiscard]] QImage picture(const QString& url);
    // Forgets every picture and failure (tests).
    void clear();

signals:
    void changed(const QString& url);

private:
    explicit WhatsAppChatAvatars(QObject* parent = nullptr);
    QCoro::Task<> load(QString url);

    QCache<QString, QImage> pictures_;
    QHash<QString, State> states_;
};

class WhatsAppChatTile final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 72;
    static constexpr int kMoreRowHeight = 44;
    static constexpr int kAvatarSize = 48;

    explicit WhatsAppChatTile(QObject* parent = nullptr);

    // Where the avatar sits in a row.
    [[nodiscard]] static QRect avatarRect(const QRect& row);
    // The preview: the summary, else the last message's text, else nothing.
    [[nodiscard]] static QString previewText(const WhatsAppChatData& chat);
    // The unread badge's text: empty without unread messages, "99+" above 99.
    [[nodiscard]] static QString badgeText(int unreadCount);
    // The picture address a tile loads: a trimmed address starting "http", else empty.
    [[nodiscard]] static QString pictureUrl(const WhatsAppChatData& chat);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

private:
    void paintChat(QPainter* painter, const QStyleOptionViewItem& option,
                   const WhatsAppChatData& chat) const;

    mutable TileTextCache texts_;
};

} // namespace corvane
