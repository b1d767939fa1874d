// One contact of the chat inbox, painted by a delegate (an inbox of thousands of contacts makes
// no widget per row): the 48 px avatar (the picture of an "http" address, else the initials),
// the name, the double tick of an outgoing last message (blue once read), the preview, the time
// (green and bold with unread messages) and the unread badge ("99+" from 100). A contact
// without a uid has a light grey row.
//
// The rows come from WhatsAppContactListModel: a contact per row and, while a further page
// loads, a last row with a small progress mark.
#pragma once

#include "corvane/whatsapp_chat/widgets/tile_text.h"
#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <optional>

namespace corvane {

// What a contact's row shows, as text.
struct WhatsAppContactRowText final {
    WhatsAppContactRowText() = delete;

    // The name: `contactName`, else `waId`, else "Unknown" (empty texts count as absent).
    [[nodiscard]] static QString name(const WhatsAppContact& contact);
    // The avatar's letters: `nameInitials`, else the name's first character in upper case,
    // else "?".
    [[nodiscard]] static QString initials(const WhatsAppContact& contact);
    // The preview under the name: none without a last message; its trimmed text, else
    // "Media/Attachment" (incoming) or "Template message sent" (outgoing).
    [[nodiscard]] static std::optional<QString> preview(const WhatsAppContact& contact);
    // Whether a double tick shows (an outgoing last message), and whether it is the read one
    // (status exactly "read").
    [[nodiscard]] static bool showsTick(const WhatsAppContact& contact);
    [[nodiscard]] static bool tickIsRead(const WhatsAppContact& contact);
    // The time at the right: the last message's display time, else `latestMessage`, through
    // formatDate; none when neither is there.
    [[nodiscard]] static std::optional<QString> time(const WhatsAppContact& contact);
    // A time text shortened: with "ago" unchanged; with "am"/"pm" (any case) the first clock
    // time with its am/pm; else the last word; unchanged when nothing applies.
    [[nodiscard]] static QString formatDate(const QString& text);
    // The unread badge: empty without unread messages, "99+" from 100.
    [[nodiscard]] static QString badge(int unreadCount);
    // The picture address the avatar loads: one starting "http", else empty.
    [[nodiscard]] static QString pictureUrl(const WhatsAppContact& contact);
};

// The contacts shown, in order, and the progress row while a further page loads.
class WhatsAppContactListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IsMoreRowRole = Qt::UserRole + 1 };

    explicit WhatsAppContactListModel(QObject* parent = nullptr);

    // Contacts that extend the shown ones (a further page) are inserted, keeping the view's
    // place; any other change resets the rows.
    void setRows(const QList<WhatsAppContact>& contacts, bool loadingMore);
    [[nodiscard]] const QList<WhatsAppContact>& contacts() const { return contacts_; }
    // The contact of a row; null for the progress row.
    [[nodiscard]] const WhatsAppContact* contactAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<WhatsAppContact> contacts_;
    bool loadingMore_ = false;
};

class WhatsAppContactTile final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 72;
    static constexpr int kMoreRowHeight = 44;
    static constexpr int kAvatarSize = 48;

    explicit WhatsAppContactTile(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

private:
    void paintContact(QPainter* painter, const QStyleOptionViewItem& option,
                      const WhatsAppContact& contact) const;

    mutable TileTextCache texts_;
};

} // namespace corvane
