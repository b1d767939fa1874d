/*
 * Builds what stands in for chats when there are none to show: a centred panel with badge, title,
 * text and sometimes a button, and a painted skeleton of chat rows for the loading state. The
 * panel is put together once in its constructor, which asks the per-type functions for icon,
 * colour, wording and button label. The skeleton holds no child widgets and takes its row height
 * and avatar position from WhatsAppChatTile, so its rows follow that tile's geometry.
 */
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "platform/ui/material_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

struct Look {
    // Points at a string literal, so copies of a Look may outlive the call that made them.
    const char* name;
    QString icon;
    QColor ink;
};

// There is no default case, so a compiler that checks enum switches can point out a type added
// without a look. The return after the switch serves only a value outside the listed ones, which
// then looks like noChats, while titleOf and textOf give an empty string for it.
Look lookOf(WhatsAppEmptyType type) {
    switch (type) {
    case WhatsAppEmptyType::noChats:
        return {"noChats", QStringLiteral("chat_bubble_outline"), ThemeColors::accent()};
    case WhatsAppEmptyType::noMessages:
        return {"noMessages", QStringLiteral("mark_chat_unread"), ThemeColors::accent()};
    case WhatsAppEmptyType::notConnected:
        return {"notConnected", QStringLiteral("phonelink_erase"), detail::argb(Shades::orange600)};
    case WhatsAppEmptyType::serviceError:
        return {"serviceError", QStringLiteral("cloud_off"), ThemeColors::fieldError()};
    case WhatsAppEmptyType::selectChat:
        return {"selectChat", QStringLiteral("chat_bubble"), ThemeColors::accent()};
    }
    return {"noChats", QStringLiteral("chat_bubble_outline"), ThemeColors::accent()};
}

} // namespace

// Yields for example "WhatsAppEmptyType.notConnected".
QString toString(WhatsAppEmptyType type) {
    return QStringLiteral("WhatsAppEmptyType.") + QString::fromLatin1(lookOf(type).name);
}

QString WhatsAppChatEmptyState::titleOf(WhatsAppEmptyType type) {
    switch (type) {
    case WhatsAppEmptyType::noChats:
        return QStringLiteral("No chats found");
    case WhatsAppEmptyType::noMessages:
        return QStringLiteral("No messages found");
    case WhatsAppEmptyType::notConnected:
        return QStringLiteral("WhatsApp Not Connected");
    case WhatsAppEmptyType::serviceError:
        return QStringLiteral("Service Unavailable");
    case WhatsAppEmptyType::selectChat:
        return QStringLiteral("Select a Chat");
    }
    return {};
}

QString WhatsAppChatEmptyState::textOf(WhatsAppEmptyType type) {
    switch (type) {
    case WhatsAppEmptyType::noChats:
        return QStringLiteral("Your WhatsApp conversations will appear here.");
    case WhatsAppEmptyType::noMessages:
        return QStringLiteral("Send a message to start the conversation.");
    case WhatsAppEmptyType::notConnected:
        return QStringLiteral("Connect WhatsApp Web to view and manage chats.");
    case WhatsAppEmptyType::serviceError:
        return QStringLiteral("WhatsApp service is not running. Contact support.");
    case WhatsAppEmptyType::selectChat:
        return QStringLiteral("Choose a conversation from the left panel to start messaging.");
    }
    return {};
}

// An empty label means the panel gets no button. Because of the default case, a newly added type
// has none until it is listed here.
QString WhatsAppChatEmptyState::actionLabelOf(WhatsAppEmptyType type) {
    switch (type) {
    case WhatsAppEmptyType::notConnected:
        return QStringLiteral("Go to WhatsApp Connect");
    case WhatsAppEmptyType::serviceError:
        return QStringLiteral("Retry");
    default:
        return {};
    }
}

WhatsAppChatEmptyState::WhatsAppChatEmptyState(WhatsAppEmptyType type,
                                               std::optional<QString> message,
                                               std::function<void()> onAction, QWidget* parent)
    : QWidget(parent)
    , type_(type) {
    setObjectName(QStringLiteral("whatsAppChatEmptyState"));
    const Look look = lookOf(type);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(12);
    // One part of the spare height goes above the content and two parts below it, so the group
    // sits higher than the middle: 300 spare pixels split into 100 and 200.
    column->addStretch(1);
    auto* badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("whatsAppEmptyBadge"));
    // The 44px radius in the style sheet is half of this side, which makes the badge a circle;
    // change the two together.
    badge->setFixedSize(88, 88);
    badge->setAlignment(Qt::AlignCenter);
    QColor tint = look.ink;
    tint.setAlphaF(0.12);
    // HexArgb keeps the 12 % alpha in the colour's name; the default format would drop it and
    // paint the badge in the icon's own colour, hiding the icon.
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 44px;").arg(tint.name(QColor::HexArgb)));
    badge->setPixmap(platform::ui::materialIconPixmap(look.icon, 44, look.ink));
    column->addWidget(badge, 0, Qt::AlignHCenter);
    title_ = new QLabel(titleOf(type), this);
    title_->setObjectName(QStringLiteral("whatsAppEmptyTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
    column->addWidget(title_);
    // The caller's message replaces the standard text only for serviceError; for another type, or
    // when it is absent or empty, it is ignored.
    const QString body = type == WhatsAppEmptyType::serviceError && message && !message->isEmpty()
                             ? *message
                             : textOf(type);
    text_ = new QLabel(body, this);
    text_->setObjectName(QStringLiteral("whatsAppEmptyText"));
    // The text may come from the caller, so markup in it is shown as typed.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 14px;")));
    column->addWidget(text_);
    const QString label = actionLabelOf(type);
    // A label without a callback would give a button that does nothing, so both are required.
    if (!label.isEmpty() && onAction) {
        action_ = new QPushButton(label, this);
        action_->setObjectName(QStringLiteral("whatsAppEmptyAction"));
        action_->setAccessibleName(label);
        action_->setCursor(Qt::PointingHandCursor);
        // Puts the arrow after the label instead of before it.
        action_->setLayoutDirection(Qt::RightToLeft);
        action_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_forward"), 18,
                                                                ThemeColors::onAccent())));
        action_->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @onAccent; background: @accent; border: none; "
            "border-radius: 10px; padding: 10px 20px; font-size: 14px; font-weight: 600; }")));
        // The callback is captured by copy because the constructor's parameter is gone by the time
        // of a click.
        connect(action_, &QPushButton::clicked, this, [onAction] { onAction(); });
        column->addSpacing(8);
        column->addWidget(action_, 0, Qt::AlignHCenter);
    }
    column->addStretch(2);
}

QString WhatsAppChatEmptyState::title() const {
    return title_->text();
}

// Reads the label back, so for serviceError this can be the caller's message.
QString WhatsAppChatEmptyState::text() const {
    return text_->text();
}

WhatsAppChatLoading::WhatsAppChatLoading(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("whatsAppChatLoading"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize WhatsAppChatLoading::sizeHint() const {
    return {360, kRows * WhatsAppChatTile::kRowHeight};
}

void WhatsAppChatLoading::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), ThemeColors::surface());
    const int h = WhatsAppChatTile::kRowHeight;
    for (int row = 0; row < kRows; ++row) {
        const QRect band(0, row * h, width(), h);
        // Set anew for each row, since the separator below leaves a pen behind that would outline
        // the next row's shapes.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::track());
        const QRect avatar = WhatsAppChatTile::avatarRect(band);
        painter.drawEllipse(avatar);
        const int left = avatar.right() + 12;
        const int right = band.right() - 16;
        // With left at 73 and right at 343, this bar is 90 wide, the lower one is 214 wide and
        // ends at 287, and the short one at the right starts at 303. The 56 is that bar's 40 plus
        // a gap of 16.
        painter.drawRoundedRect(QRect(left, band.top() + 18, (right - left) / 3, 12), 6, 6);
        painter.drawRoundedRect(QRect(left, band.top() + 40, right - left - 56, 10), 5, 5);
        painter.drawRoundedRect(QRect(right - 40, band.top() + 18, 40, 10), 5, 5);
        // Separators stand between rows only, so the last row has none; each starts at the text's
        // edge, not under the avatar.
        if (row < kRows - 1) {
            painter.setPen(ThemeColors::line());
            painter.drawLine(left, band.bottom(), band.right(), band.bottom());
        }
    }
}

} // namespace corvane
