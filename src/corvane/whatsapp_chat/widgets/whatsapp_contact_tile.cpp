/*
 * Works out the texts of a contact's row, keeps the contacts as view rows with a progress row
 * after them while a page loads, and paints both kinds. The text functions hold no state and
 * settle the fallbacks for absent values, which leaves the painting with layout and colours. The
 * model announces the smallest change it can when given a new list, and resets only when the shown
 * contacts are not the start of it. The delegate reads contacts by pointer straight from this
 * model rather than through roles. Pictures come from the same store as the chat tiles', so an
 * address used in both lists shares one load.
 */
#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "platform/ui/material_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

namespace corvane {

namespace {

QFont fontOf(const QFont& base, int pixelSize, int weight) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Makes an absent text and an empty one the same, so the fallbacks below need a single test.
QString present(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// Decides whether a row still stands for the same contact. The name is part of it, so a renamed
// contact resets the list, while other differences only refresh the row.
bool sameContact(const WhatsAppContact& a, const WhatsAppContact& b) {
    return a.uid == b.uid && a.id == b.id && a.contactName == b.contactName;
}

} // namespace

// --- Texts ------------------------------------------------------------------------------------

QString WhatsAppContactRowText::name(const WhatsAppContact& contact) {
    // The test is for emptiness only: a name made of spaces counts as a name.
    if (!present(contact.contactName).isEmpty())
        return *contact.contactName;
    if (!present(contact.waId).isEmpty())
        return *contact.waId;
    return QStringLiteral("Unknown");
}

// Given initials win, then the first letter of the name: "maria" gives "M". The waId is not used,
// so a contact shown by it alone gets "?".
QString WhatsAppContactRowText::initials(const WhatsAppContact& contact) {
    if (!present(contact.nameInitials).isEmpty())
        return *contact.nameInitials;
    const QString shownName = present(contact.contactName);
    if (!shownName.isEmpty())
        return shownName.left(1).toUpper();
    return QStringLiteral("?");
}

// No value means there is no last message and nothing is drawn. A message whose text is absent or
// blank still gets a label, chosen by its direction.
std::optional<QString> WhatsAppContactRowText::preview(const WhatsAppContact& contact) {
    if (!contact.lastMessage)
        return std::nullopt;
    const QString text = present(contact.lastMessage->text).trimmed();
    if (!text.isEmpty())
        return text;
    return contact.lastMessage->isIncoming ? QStringLiteral("Media/Attachment")
                                           : QStringLiteral("Template message sent");
}

// Only sent messages carry the tick. Checking has_value() first also lets tickIsRead() read the
// message's status without a check of its own.
bool WhatsAppContactRowText::showsTick(const WhatsAppContact& contact) {
    return contact.lastMessage.has_value() && !contact.lastMessage->isIncoming;
}

bool WhatsAppContactRowText::tickIsRead(const WhatsAppContact& contact) {
    return showsTick(contact) && contact.lastMessage->status == QStringLiteral("read");
}

// The last message's own time comes first, then latestMessage. Without either, the tile draws no
// time and keeps no room for one.
std::optional<QString> WhatsAppContactRowText::time(const WhatsAppContact& contact) {
    if (contact.lastMessage && contact.lastMessage->formattedUpdatedTime)
        return formatDate(*contact.lastMessage->formattedUpdatedTime);
    if (contact.latestMessage)
        return formatDate(*contact.latestMessage);
    return std::nullopt;
}

// Shortens a date text to what fits beside the name, trying the forms in order: "5 minutes ago"
// stays whole, "12 Mar 10:45 AM" gives "10:45 AM", and "2024-03-12 14:05" gives "14:05".
QString WhatsAppContactRowText::formatDate(const QString& text) {
    if (text.contains(QLatin1String("ago")))
        return text;
    // A cheap test before the pattern. Letters such as "am" inside a word pass it too; the pattern
    // then finds no clock time and the text goes on to the last step.
    if (text.contains(QLatin1String("am"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("pm"), Qt::CaseInsensitive)) {
        // Static, so the pattern is built once and not for each painted row. It is needed because
        // the last step would cut "10:45 AM" down to "AM".
        static const QRegularExpression clock(QStringLiteral(R"((\d{1,2}:\d{2}(:\d{2})?\s*[ap]m))"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = clock.match(text);
        if (match.hasMatch())
            return match.captured(1);
    }
    // The part after the last space is taken as the time; a text without a space is returned
    // whole.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? text : text.mid(space + 1);
}

// 99 is shown as "99" and 100 as "99+". An empty result means no pill is drawn.
QString WhatsAppContactRowText::badge(int unreadCount) {
    if (unreadCount <= 0)
        return {};
    return unreadCount >= 100 ? QStringLiteral("99+") : QString::number(unreadCount);
}

QString WhatsAppContactRowText::pictureUrl(const WhatsAppContact& contact) {
    // The address is used as stored, without trimming, so the prefix has to be at its very start.
    const QString url = present(contact.profilePicUrl);
    return url.startsWith(QLatin1String("http")) ? url : QString();
}

// --- The rows -----------------------------------------------------------------------------

WhatsAppContactListModel::WhatsAppContactListModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Every change of the row count happens between its begin and end calls, and in a fixed order:
// refresh rows, remove the progress row, add contacts, add the progress row. The indexes passed to
// the view depend on that order.
void WhatsAppContactListModel::setRows(const QList<WhatsAppContact>& contacts, bool loadingMore) {
    const qsizetype shown = contacts_.size();
    // The very rows shown (the list shared with them, as a load's end presents them again):
    // nothing to compare, only the progress row may change.
    const bool sameRows = shown > 0 && contacts_.isSharedWith(contacts);
    // Shared rows need no comparison. A list shorter than the shown one cannot extend it, which
    // also keeps the loop below within the new list.
    bool extends = sameRows || (shown > 0 && contacts.size() >= shown);
    for (qsizetype i = 0; !sameRows && extends && i < shown; ++i)
        extends = sameContact(contacts_.at(i), contacts.at(i));
    // Also the path for the first contacts, since an empty model has nothing to extend.
    if (!extends) {
        beginResetModel();
        contacts_ = contacts;
        loadingMore_ = loadingMore;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; !sameRows && i < shown; ++i)
        if (!(contacts_.at(i) == contacts.at(i))) {
            // Writing here gives the model its own copy of the list if it was still shared with
            // the caller's. The next call then compares row by row, unless a reset has shared the
            // lists again.
            contacts_[i] = contacts.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    // The progress row sits right after the contacts, so its index is still the old count: row 30
    // with 30 contacts.
    if (loadingMore_ && !loadingMore) {
        beginRemoveRows({}, int(shown), int(shown));
        loadingMore_ = false;
        endRemoveRows();
    }
    if (contacts.size() > shown) {
        // The last index is inclusive: 30 contacts growing to 50 announce rows 30 to 49. A
        // progress row that stays is pushed down behind them.
        beginInsertRows({}, int(shown), int(contacts.size() - 1));
        for (qsizetype i = shown; i < contacts.size(); ++i)
            contacts_.append(contacts.at(i));
        endInsertRows();
    }
    // Comes after the insertion, as the row's index is the new number of contacts.
    if (!loadingMore_ && loadingMore) {
        beginInsertRows({}, int(contacts_.size()), int(contacts_.size()));
        loadingMore_ = true;
        endInsertRows();
    }
}

// Null stands for the progress row as well as for any row out of range; callers that must tell
// them apart check rowCount() too. The pointer leads into the model's own list, so it must not be
// kept across setRows().
const WhatsAppContact* WhatsAppContactListModel::contactAt(int row) const {
    return row >= 0 && row < contacts_.size() ? &contacts_.at(row) : nullptr;
}

int WhatsAppContactListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so no row has children.
    if (parent.isValid())
        return 0;
    return int(contacts_.size()) + (loadingMore_ ? 1 : 0);
}

QVariant WhatsAppContactListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The range check above leaves one meaning for null here: the progress row.
    const WhatsAppContact* contact = contactAt(index.row());
    switch (role) {
    case IsMoreRowRole:
        return contact == nullptr;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return contact ? WhatsAppContactRowText::name(*contact) : QString();
    default:
        return {};
    }
}

// --- The tile -----------------------------------------------------------------------------

WhatsAppContactTile::WhatsAppContactTile(QObject* parent)
    : QStyledItemDelegate(parent) {}

QSize WhatsAppContactTile::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The list lays out every row's height when it is shown (thousands of rows): the inbox's
    // own rows are told apart by their model directly, without a value made for each.
    const auto* rows = qobject_cast<const WhatsAppContactListModel*>(index.model());
    // The bound is checked as well because contactAt() also returns null past the end, and such a
    // row must not be taken for the progress row.
    const bool more = rows ? index.isValid() && index.row() < rows->rowCount() &&
                                 rows->contactAt(index.row()) == nullptr
                           : index.data(WhatsAppContactListModel::IsMoreRowRole).toBool();
    return {option.rect.width(), more ? kMoreRowHeight : kRowHeight};
}

void WhatsAppContactTile::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Paired with the restore at the end, so pens, fonts and brushes set here do not carry over to
    // the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const auto* rows = qobject_cast<const WhatsAppContactListModel*>(index.model());
    const WhatsAppContact* contact = rows ? rows->contactAt(index.row()) : nullptr;
    if (contact == nullptr) {
        // The further page loading: a small progress ring in the middle of the row.
        const QRect ring(option.rect.center().x() - 9, option.rect.center().y() - 9, 18, 18);
        painter->setPen(QPen(WhatsAppShades::inboxGreen(), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree: from the top, clockwise, over 270 degrees.
        painter->drawArc(ring, 90 * 16, -270 * 16);
    } else {
        paintContact(painter, option, *contact);
    }
    painter->restore();
}

void WhatsAppContactTile::paintContact(QPainter* painter, const QStyleOptionViewItem& option,
                                       const WhatsAppContact& contact) const {
    const QRect row = option.rect;
    const bool unread = contact.unreadCount > 0;
    // A contact without a uid has its own background, which selection, focus and hovering cover in
    // turn.
    QColor fill = contact.uid ? ThemeColors::surface() : WhatsAppShades::rowWithoutId();
    if (option.state & QStyle::State_Selected || option.state & QStyle::State_HasFocus)
        fill = ThemeColors::rowHighlight();
    else if (option.state & QStyle::State_MouseOver)
        fill = ThemeColors::panel();
    painter->fillRect(row, fill);

    // Avatar: the picture, else the initials on the primary colour.
    const QRect avatar(row.left() + 16, row.top() + (row.height() - kAvatarSize) / 2, kAvatarSize,
                       kAvatarSize);
    const QString url = WhatsAppContactRowText::pictureUrl(contact);
    // A null image covers no address, a load still running and a failed one. The request starts
    // the load, and the picture appears at a paint after it has finished.
    const QImage picture = url.isEmpty() ? QImage() : WhatsAppChatAvatars::instance().picture(url);
    if (!picture.isNull()) {
        QPainterPath circle;
        circle.addEllipse(QRectF(avatar));
        // The clip must end with the picture, or the time, name and preview outside the circle
        // would vanish.
        painter->save();
        painter->setClipPath(circle);
        painter->drawImage(avatar, picture);
        painter->restore();
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ThemeColors::accent());
        painter->drawEllipse(avatar);
        painter->setPen(ThemeColors::onAccent());
        painter->setFont(fontOf(option.font, 17, QFont::Bold));
        texts_.draw(painter, avatar, Qt::AlignHCenter, WhatsAppContactRowText::initials(contact));
    }

    // Trailing: the time and, with unread messages, the count.
    const int right = row.right() - 16;
    // Stays 0 when there is neither a time nor a count, and the texts then run to 12 px before the
    // right margin.
    int trailing = 0;
    if (const std::optional<QString> time = WhatsAppContactRowText::time(contact)) {
        const QFont timeFont = fontOf(option.font, 12, unread ? QFont::Bold : QFont::Normal);
        const int timeWidth = texts_.width(timeFont, *time);
        painter->setFont(timeFont);
        painter->setPen(unread ? WhatsAppShades::inboxGreen() : ThemeColors::subtleText());
        texts_.draw(painter, QRect(right - timeWidth, row.top() + 14, timeWidth, 18),
                    Qt::AlignRight, *time);
        trailing = timeWidth;
    }
    const QString badge = WhatsAppContactRowText::badge(contact.unreadCount);
    if (!badge.isEmpty()) {
        const QFont badgeFont = fontOf(option.font, 11, QFont::Bold);
        // 6 px on each side of the text, with the pill's height as the least width: text 7 px wide
        // gives 20, text 22 px wide gives 34.
        const int width = std::max(20, texts_.width(badgeFont, badge) + 12);
        const QRect pill(right - width, row.top() + 38, width, 20);
        painter->setPen(Qt::NoPen);
        painter->setBrush(WhatsAppShades::inboxGreen());
        painter->drawRoundedRect(pill, 10, 10);
        painter->setPen(ThemeColors::onAccent());
        painter->setFont(badgeFont);
        texts_.draw(painter, pill, Qt::AlignHCenter, badge);
        // The wider of the two sets the limit for both lines. With a time of 48 px and a count of
        // 20 px, name and preview end 60 px before the right margin.
        trailing = std::max(trailing, width);
    }

    // The name, then the tick and the preview.
    const int left = avatar.right() + 12;
    const int textRight = right - trailing - 12;
    // The weight is the same for read and unread contacts; unread messages show in the time and
    // the count.
    const QFont nameFont = fontOf(option.font, 15, QFont::DemiBold);
    painter->setFont(nameFont);
    painter->setPen(ThemeColors::headingText());
    texts_.drawElided(painter, QRect(left, row.top() + 12, textRight - left, 22), Qt::AlignLeft,
                      WhatsAppContactRowText::name(contact));
    // Moves only when a tick is drawn: 16 px for the icon and 4 px of gap. The preview's width is
    // measured from it, so its right edge stays put.
    int previewLeft = left;
    if (WhatsAppContactRowText::showsTick(contact)) {
        const QColor tick = WhatsAppContactRowText::tickIsRead(contact)
                                ? detail::argb(Shades::blue500)
                                : ThemeColors::subtleText();
        painter->drawPixmap(left, row.top() + 40,
                            platform::ui::materialIconPixmap(QStringLiteral("done_all"), 16, tick));
        previewLeft += 20;
    }
    if (const std::optional<QString> preview = WhatsAppContactRowText::preview(contact)) {
        const QFont previewFont = fontOf(option.font, 13, QFont::Normal);
        painter->setFont(previewFont);
        painter->setPen(ThemeColors::secondaryText());
        // The text is reduced to a single line first, since a message may contain line breaks.
        texts_.drawElided(painter, QRect(previewLeft, row.top() + 38, textRight - previewLeft, 20),
                          Qt::AlignLeft, preview->simplified());
    }

    // The divider, indented past the avatar: one row of pixels filled (an anti-aliased line
    // is stroked as a path, which cost more than the rest of the tile).
    painter->fillRect(QRect(QPoint(left, row.bottom()), QPoint(row.right(), row.bottom())),
                      ThemeColors::line());
}

} // namespace corvane
