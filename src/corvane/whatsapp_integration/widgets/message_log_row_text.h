// What one row of the message log shows, apart from how it is drawn: the title, the direction
// and status chips, the date and the time split from the server's text, and the empty state's
// text. The log screen's cards and their tests read these.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"

#include <QString>

namespace corvane {

class MessageLogRowText final {
public:
    MessageLogRowText() = delete;

    // The colour family of the status chip.
    enum class Tone { green, red, blue };

    struct Chip {
        QString text{};
        Tone tone = Tone::blue;
        // The direction chip's arrow points in.
        bool incoming = false;
        bool operator==(const Chip&) const = default;
    };

    struct DateAndTime {
        QString date{};
        // Empty: no clock line.
        QString time{};
        bool operator==(const DateAndTime&) const = default;
    };

    // The number, or "Unknown Number".
    [[nodiscard]] static QString title(const WhatsAppMessageLogItem& row);
    // The type upper-cased ("UNKNOWN" when absent); the arrow points in only for "incoming".
    [[nodiscard]] static Chip direction(const std::optional<QString>& type);
    // The status upper-cased ("UNKNOWN" when absent): green when it holds "read", "delivered"
    // or "success", else red for "failed" or "error", else blue.
    [[nodiscard]] static Chip status(const std::optional<QString>& status);
    // With " am" or " pm" and at least three blank-separated pieces, the last two are the time;
    // otherwise the whole text is the date.
    [[nodiscard]] static DateAndTime split(const std::optional<QString>& dateTime);
    // "No Data found" with a search text, else "No message logs found".
    [[nodiscard]] static QString emptyText(const QString& search);
};

} // namespace corvane
