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
    // The inbox and its conversations: unread times, badges and template buttons; the read
    // tick; an outgoing bubble; the conversation's title bar; a date header's chip.
    [[nodiscard]] static QColor inboxGreen();
    [[nodiscard]] static QColor readTick();
    [[nodiscard]] static QColor outgoingBubble();
    [[nodiscard]] static QColor conversationBar();
    [[nodiscard]] static QColor dateChip();
};

} // namespace corvane
