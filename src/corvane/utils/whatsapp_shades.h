// The WhatsApp module's own shades that the named shade table does not hold: the delivered and
// pending tints of the message status tiles, the dashboard's bottom bar (its current and idle
// items) and the inbox's row of a contact without an id, and the inbox's
// conversation colours. Defined with the theme's colours.
#pragma once

#include <QColor>

namespace corvane {

struct WhatsAppShades final {
    WhatsAppShades() = delete;

    [[nodiscard]] static QColor deliveredAccent();
    [[nodiscard]] static QColor pendingBackground();
    [[nodiscard]] static QColor pendingAccent();
    [[nodiscard]] static QColor currentTab();
    [[nodiscard]] static QColor idleTab();
    [[nodiscard]] static QColor rowWithoutId();

    // The template preview: the chat backdrop, the bubble's dark and grey text, the line
    // between its buttons and the messaging teal of filled samples and buttons.
    [[nodiscard]] static QColor chatBackdrop();
    [[nodiscard]] static QColor bubbleText();
    [[nodiscard]] static QColor bubbleMutedText();
    [[nodiscard]] static QColor bubbleDivider();
    [[nodiscard]] static QColor messagingTeal();
    // Status badges (text on background) of templates and report rows.
    [[nodiscard]] static QColor okBadgeText();
    [[nodiscard]] static QColor okBadgeBackground();
    [[nodiscard]] static QColor badBadgeText();
    [[nodiscard]] static QColor badBadgeBackground();
    [[nodiscard]] static QColor deliveredBadgeText();
    [[nodiscard]] static QColor deliveredBadgeBackground();
    [[nodiscard]] static QColor sentBadgeText();
    [[nodiscard]] static QColor sentBadgeBackground();
    // The inbox and its conversations: unread times, badges and template buttons; the read
    // tick; an outgoing bubble; the conversation's title bar; a date header's chip.
    [[nodiscard]] static QColor inboxGreen();
    [[nodiscard]] static QColor readTick();
    [[nodiscard]] static QColor outgoingBubble();
    [[nodiscard]] static QColor conversationBar();
    [[nodiscard]] static QColor dateChip();
};

} // namespace corvane
