/*
 * Turns a list of chats into view rows, paints each row by hand and fetches the pictures that the
 * painting asks for. The model compares a new list with the shown one and tells the view of the
 * smallest change it can, and the delegate reads the rows back through the model's roles. Painting
 * a chat asks the shared picture store for its image; the first request starts an asynchronous
 * load, and initials are drawn until it ends. The store then signals, and the delegates repaint
 * their views. The store keeps the state of an address apart from its bounded image cache, so the
 * two are reconciled at each lookup.
 */
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"

#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

#include <exception>

namespace corvane {

namespace {

// About 3,000 avatars of 48 px: the pictures of every chat a long day shows.
constexpr qsizetype kAvatarCacheKilobytes = 32 * 1024;

// A prefix test: the ids [a, b] match [a, b, c] and [a, b], but not [b, a, c] or [a]. Only ids
// count here, so a chat whose other fields changed still matches.
bool sameIds(const QList<WhatsAppChatData>& shorter, const QList<WhatsAppChatData>& longer) {
    if (shorter.size() > longer.size())
        return false;
    for (qsizetype i = 0; i < shorter.size(); ++i)
        if (shorter.at(i).id != longer.at(i).id)
            return false;
    return true;
}

// Sizes are set in pixels, not points, because the rows and the text boxes inside them have fixed
// pixel heights.
QFont fontOf(const QFont& base, int pixelSize, int weight) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QColor unreadGreen() {
    return detail::argb(Shades::green600);
}

} // namespace

// --- The rows -------------------------------------------------------------------------------

WhatsAppChatListModel::WhatsAppChatListModel(QObject* parent)
    : QAbstractListModel(parent) {}

// The steps keep rowCount() in line with what the view has been told: each change of the list's
// length or of hasMore_ happens between its begin and end calls. Changing either outside such a
// pair would leave the view with wrong row numbers.
void WhatsAppChatListModel::setRows(QList<WhatsAppChatData> chats, bool hasMore, bool loadingMore) {
    // An empty model takes the reset path, and so does a list that is shorter, reordered or has a
    // chat moved to the top.
    const bool extends = !chats_.isEmpty() && sameIds(chats_, chats);
    if (!extends) {
        beginResetModel();
        chats_ = std::move(chats);
        hasMore_ = hasMore;
        loadingMore_ = loadingMore;
        endResetModel();
        return;
    }
    // The rows already shown stay (and keep the view's position); a page appended is inserted.
    const qsizetype shown = chats_.size();
    for (qsizetype i = 0; i < shown; ++i)
        if (!(chats_.at(i) == chats.at(i))) {
            // Updated in place and announced for this row alone, so a new preview or unread count
            // does not disturb the others.
            chats_[i] = chats.at(i);
            emit dataChanged(index(int(i)), index(int(i)));
        }
    // The closing row leaves before the page is added, while its index is still the old chat
    // count. With 20 chats shown it is row 20.
    if (hasMore_ && !hasMore) {
        beginRemoveRows({}, int(shown), int(shown));
        hasMore_ = false;
        endRemoveRows();
    }
    if (chats.size() > shown) {
        // The last index is inclusive: going from 20 to 45 chats announces rows 20 to 44. If the
        // closing row stays, the new chats go in ahead of it and it moves from row 20 to row 45.
        beginInsertRows({}, int(shown), int(chats.size() - 1));
        for (qsizetype i = shown; i < chats.size(); ++i)
            chats_.append(chats.at(i));
        endInsertRows();
    }
    // Added last, so that its index is the new chat count.
    if (!hasMore_ && hasMore) {
        beginInsertRows({}, int(chats_.size()), int(chats_.size()));
        hasMore_ = true;
        endInsertRows();
    }
    // The flag is stored even without a closing row, but there is then no row to refresh.
    if (loadingMore_ != loadingMore) {
        loadingMore_ = loadingMore;
        if (hasMore_)
            emit dataChanged(index(int(chats_.size())), index(int(chats_.size())));
    }
}

int WhatsAppChatListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children, so a valid parent has none to count.
    if (parent.isValid())
        return 0;
    return int(chats_.size()) + (hasMore_ ? 1 : 0);
}

QVariant WhatsAppChatListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The check above leaves this index possible only while hasMore_ is set. The cases below rely
    // on moreRow to avoid reading past the end of chats_.
    const bool moreRow = index.row() == chats_.size();
    switch (role) {
    case IsMoreRowRole:
        return moreRow;
    case LoadingMoreRole:
        return moreRow && loadingMore_;
    case ChatRole:
        return moreRow ? QVariant() : QVariant::fromValue(chats_.at(index.row()));
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return moreRow ? QString() : chats_.at(index.row()).displayTitle();
    default:
        return {};
    }
}

// --- Pictures -------------------------------------------------------------------------------

WhatsAppChatAvatars::WhatsAppChatAvatars(QObject* parent)
    : QObject(parent)
    , pictures_(kAvatarCacheKilobytes) {}

WhatsAppChatAvatars& WhatsAppChatAvatars::instance() {
    // Created on first use and never deleted, so a load that resumes late still finds its object.
    static auto* avatars = new WhatsAppChatAvatars();
    return *avatars;
}

WhatsAppChatAvatars::State WhatsAppChatAvatars::state(const QString& url) const {
    // Reading with a default adds no entry for an address not seen before.
    const State known = states_.value(url, State::Unknown);
    // A picture pushed out of the memory bound is loaded again when shown again.
    if (known == State::Loaded && !pictures_.contains(url))
        return State::Unknown;
    return known;
}

// Called while painting, so it returns at once with what is there. A null image means loading,
// failed or just requested, and the tile draws initials for all three.
QImage WhatsAppChatAvatars::picture(const QString& url) {
    switch (state(url)) {
    case State::Loaded:
        return *pictures_.object(url);
    case State::Unknown:
        // Recorded before the load starts: further paints then start no second load, and load()
        // drops its result unless it finds this state.
        states_.insert(url, State::Loading);
        platform::async::fireAndForget(load(url), this);
        return {};
    default:
        return {};
    }
}

// Loads still running are not cancelled. They find their state gone when they resume and store
// nothing.
void WhatsAppChatAvatars::clear() {
    pictures_.clear();
    states_.clear();
}

// The address is taken by value because the coroutine outlives the call that started it.
QCoro::Task<> WhatsAppChatAvatars::load(QString url) {
    QImage image;
    try {
        // Without the app's headers: the picture host never sees the token.
        auto fetching = DocumentRequest::getPicture(url, false);
        // Control goes back to the painting code here; what follows can run much later, after
        // clear() or further requests.
        const DocumentAnswer answer = co_await fetching;
        // Decoded at the avatar's size, twice over: sharp on a high-density screen.
        if (answer.statusCode >= 200 && answer.statusCode < 300)
            image = PictureDecoder::decode(
                answer.body, QSize(WhatsAppChatTile::kAvatarSize, WhatsAppChatTile::kAvatarSize),
                2.0, PictureDecoder::Fit::Cover);
    } catch (const std::exception& failure) {
        // The image stays null, so an exception ends as Failed below, just like a status outside
        // 200 to 299 or a body that yields no image.
        AppLogger::d(QStringLiteral("Chat picture not loaded: ") +
                     QString::fromUtf8(failure.what()));
    }
    if (states_.value(url) != State::Loading)
        co_return; // forgotten meanwhile
    if (image.isNull()) {
        // Kept until clear(), so repainting the row does not repeat the request.
        states_.insert(url, State::Failed);
    } else {
        const int side = WhatsAppChatTile::kAvatarSize * 2; // sharp on a high-density screen
        // Scaled until the shorter side fills the square, then cut from the middle. An image of
        // 200 x 100 becomes 192 x 96, and the cut starts at x = (192 - 96) / 2 = 48.
        QImage scaled =
            image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        scaled = scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side);
        // The cache owns the new image and may delete older ones to make room. Their states still
        // say Loaded, which state() reports as Unknown. The cost is in kilobytes, the unit of the
        // cache's limit, and at least 1 so that no picture counts as free.
        pictures_.insert(url, new QImage(scaled),
                         std::max<qsizetype>(1, scaled.sizeInBytes() / 1024));
        states_.insert(url, State::Loaded);
    }
    // Sent after a failure too, and only once the state is final, so a listener that looks up the
    // address sees the outcome.
    emit changed(url);
}

// --- The tile -------------------------------------------------------------------------------

WhatsAppChatTile::WhatsAppChatTile(QObject* parent)
    : QStyledItemDelegate(parent) {
    // A picture that arrives repaints the list it belongs to.
    connect(&WhatsAppChatAvatars::instance(), &WhatsAppChatAvatars::changed, this, [this] {
        // The whole visible area is repainted, whatever the address, as several rows may share a
        // picture. A delegate whose parent is not an item view gets no repaint from here.
        if (auto* view = qobject_cast<QAbstractItemView*>(this->parent()))
            view->viewport()->update();
    });
}

QRect WhatsAppChatTile::avatarRect(const QRect& row) {
    // In a row 72 px high the avatar starts (72 - 48) / 2 = 12 px below the top.
    return {row.left() + 16, row.top() + (row.height() - kAvatarSize) / 2, kAvatarSize,
            kAvatarSize};
}

QString WhatsAppChatTile::previewText(const WhatsAppChatData& chat) {
    if (!chat.lastMessageSummary.isEmpty())
        return chat.lastMessageSummary;
    return chat.lastMessage ? chat.lastMessage->text : QString();
}

QString WhatsAppChatTile::badgeText(int unreadCount) {
    // A negative count is treated as no unread messages.
    if (unreadCount <= 0)
        return {};
    return unreadCount > 99 ? QStringLiteral("99+") : QString::number(unreadCount);
}

QString WhatsAppChatTile::pictureUrl(const WhatsAppChatData& chat) {
    const QString url = chat.profilePicUrl.value_or(QString()).trimmed();
    // The prefix also admits "https"; the comparison is case-sensitive.
    return url.startsWith(QLatin1String("http")) ? url : QString();
}

QSize WhatsAppChatTile::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool more = index.data(WhatsAppChatListModel::IsMoreRowRole).toBool();
    return {option.rect.width(), more ? kMoreRowHeight : kRowHeight};
}

void WhatsAppChatTile::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The view uses one painter for many rows, so both ways out of this method must restore it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(WhatsAppChatListModel::IsMoreRowRole).toBool()) {
        // While no page is loading the closing row keeps its height but stays blank.
        if (index.data(WhatsAppChatListModel::LoadingMoreRole).toBool()) {
            // A small progress ring in the middle of the row.
            const QRect ring(option.rect.center().x() - 9, option.rect.center().y() - 9, 18, 18);
            painter->setPen(QPen(ThemeColors::accent(), 2.5, Qt::SolidLine, Qt::RoundCap));
            // Angles are in sixteenths of a degree: the arc starts at twelve o'clock and runs
            // clockwise for three quarters of the circle.
            painter->drawArc(ring, 90 * 16, -270 * 16);
        }
        painter->restore();
        return;
    }
    paintChat(painter, option,
              index.data(WhatsAppChatListModel::ChatRole).value<WhatsAppChatData>());
    painter->restore();
}

void WhatsAppChatTile::paintChat(QPainter* painter, const QStyleOptionViewItem& option,
                                 const WhatsAppChatData& chat) const {
    const QRect row = option.rect;
    const bool unread = chat.unreadCount > 0;
    // Selection or focus wins over hovering. The fill comes first because everything else is drawn
    // on top of it.
    QColor fill = ThemeColors::surface();
    if (option.state & QStyle::State_Selected || option.state & QStyle::State_HasFocus)
        fill = ThemeColors::rowHighlight();
    else if (option.state & QStyle::State_MouseOver)
        fill = ThemeColors::panel();
    painter->fillRect(row, fill);

    // Avatar: the picture, else the initials on a coloured circle.
    const QRect avatar = avatarRect(row);
    const QString url = pictureUrl(chat);
    // Only rows that are painted ask for a picture, so scrolling decides what is loaded.
    const QImage picture = url.isEmpty() ? QImage() : WhatsAppChatAvatars::instance().picture(url);
    if (!picture.isNull()) {
        QPainterPath circle;
        circle.addEllipse(QRectF(avatar));
        // The inner save and restore confine the round clip to the picture; otherwise the group
        // badge and the texts would be cut to the circle.
        painter->save();
        painter->setClipPath(circle);
        painter->drawImage(avatar, picture);
        painter->restore();
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(detail::argb(Shades::teal600));
        painter->drawEllipse(avatar);
        painter->setPen(ThemeColors::onAccent());
        painter->setFont(fontOf(option.font, 17, QFont::Bold));
        texts_.draw(painter, avatar, Qt::AlignHCenter, chat.initials());
    }
    if (chat.isGroup) {
        // The badge reaches 2 px past the avatar's right and bottom edges, and its
        // surface-coloured outline sets it off from the picture.
        const QRect badge(avatar.right() - 15, avatar.bottom() - 15, 18, 18);
        painter->setPen(QPen(ThemeColors::surface(), 2));
        painter->setBrush(ThemeColors::accent());
        painter->drawEllipse(badge);
        painter->drawPixmap(
            badge.adjusted(3, 3, -3, -3),
            platform::ui::materialIconPixmap(QStringLiteral("group"), 12, ThemeColors::onAccent()));
    }

    // Trailing: the time and, with unread messages, the count.
    const int right = row.right() - 16;
    const QFont timeFont = fontOf(option.font, 12, unread ? QFont::Bold : QFont::Normal);
    const int timeWidth = texts_.width(timeFont, chat.formattedTime);
    const QRect timeRect(right - timeWidth, row.top() + 14, timeWidth, 18);
    painter->setFont(timeFont);
    painter->setPen(unread ? unreadGreen() : ThemeColors::subtleText());
    texts_.draw(painter, timeRect, Qt::AlignRight, chat.formattedTime);
    // Holds the wider of the time and the count, so the title and the preview end at the same x.
    int trailing = timeWidth;
    const QString badge = badgeText(chat.unreadCount);
    if (!badge.isEmpty()) {
        const QFont badgeFont = fontOf(option.font, 11, QFont::Bold);
        const int textWidth = texts_.width(badgeFont, badge);
        // Never narrower than its height of 20: a digit 7 px wide gives 19, raised to 20, which
        // with the radius of 10 is a circle. Text 22 px wide gives 34.
        const int width = std::max(20, textWidth + 12);
        const QRect pill(right - width, row.top() + 38, width, 20);
        painter->setPen(Qt::NoPen);
        painter->setBrush(unreadGreen());
        painter->drawRoundedRect(pill, 10, 10);
        painter->setPen(ThemeColors::onAccent());
        painter->setFont(badgeFont);
        texts_.draw(painter, pill, Qt::AlignHCenter, badge);
        trailing = std::max(trailing, width);
    }

    // Title with the pin, and the preview.
    const int left = avatar.right() + 12;
    const int textRight = right - trailing - 12;
    const QFont titleFont = fontOf(option.font, 15, unread ? QFont::Bold : QFont::DemiBold);
    // Room for the 16 px pin and its 4 px gap is taken off before the title is shortened, so a
    // long title cannot push the pin into the time.
    const int pinRoom = chat.pinned ? 20 : 0;
    painter->setFont(titleFont);
    painter->setPen(ThemeColors::headingText());
    const QRect titleRect(left, row.top() + 12, textRight - left - pinRoom, 22);
    const int titleWidth =
        texts_.drawElided(painter, titleRect, Qt::AlignLeft, chat.displayTitle());
    if (chat.pinned) {
        // The pin follows the title as drawn, not the end of its box, so it sits close to a short
        // title.
        const int at = left + titleWidth + 4;
        painter->drawPixmap(at, titleRect.top() + 3,
                            platform::ui::materialIconPixmap(QStringLiteral("push_pin"), 16,
                                                             ThemeColors::subtleText()));
    }
    const QFont previewFont = fontOf(option.font, 13, unread ? QFont::Medium : QFont::Normal);
    painter->setFont(previewFont);
    painter->setPen(unread ? ThemeColors::strongText() : ThemeColors::secondaryText());
    // Line breaks and runs of spaces become single spaces, since the preview has one line.
    texts_.drawElided(painter, QRect(left, row.top() + 38, textRight - left, 20), Qt::AlignLeft,
                      previewText(chat).simplified());

    // The divider, indented past the avatar: one row of pixels filled (an anti-aliased line
    // is stroked as a path, which cost more than the rest of the tile).
    painter->fillRect(QRect(QPoint(left, row.bottom()), QPoint(row.right(), row.bottom())),
                      ThemeColors::line());
}

} // namespace corvane
