// The colours of the status badges of the template screens: a template's review status (by
// the status upper-cased) and a report row's delivery state (by the status lower-cased).
#pragma once

#include <QColor>
#include <QString>

namespace corvane {

struct WhatsAppBadgeColours final {
    QColor text;
    QColor background;
    bool operator==(const WhatsAppBadgeColours&) const = default;

    // "APPROVED" green, "PENDING" or "IN_REVIEW" amber, "REJECTED" red, any other grey.
    [[nodiscard]] static WhatsAppBadgeColours ofTemplateStatus(const QString& status);
    // "read" green, "delivered" blue, "failed" red, "sent" indigo, any other grey.
    [[nodiscard]] static WhatsAppBadgeColours ofDeliveryStatus(const QString& status);
};

} // namespace corvane
