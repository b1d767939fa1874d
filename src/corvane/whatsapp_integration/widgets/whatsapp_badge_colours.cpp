/*
 * Picks a text and background colour pair for a status badge by comparing the status with known
 * words. Both lookups fold the case first, then need the whole word to match, and fall back to
 * grey. Green, red and grey are shared helpers, so changing one recolours template and delivery
 * badges together.
 */
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/whatsapp_shades.h"

namespace corvane {

namespace {

WhatsAppBadgeColours grey() {
    return {detail::argb(Shades::gray700), detail::argb(Shades::gray100)};
}

WhatsAppBadgeColours green() {
    return {WhatsAppShades::okBadgeText(), WhatsAppShades::okBadgeBackground()};
}

WhatsAppBadgeColours red() {
    return {WhatsAppShades::badBadgeText(), WhatsAppShades::badBadgeBackground()};
}

} // namespace

WhatsAppBadgeColours WhatsAppBadgeColours::ofTemplateStatus(const QString& status) {
    // Folding to upper case makes "approved" and "Approved" equal to "APPROVED"; an empty status
    // matches nothing and ends grey.
    const QString upper = status.toUpper();
    if (upper == QLatin1String("APPROVED"))
        return green();
    if (upper == QLatin1String("PENDING") || upper == QLatin1String("IN_REVIEW"))
        return {detail::argb(Shades::amber800), detail::argb(Shades::amber100)};
    if (upper == QLatin1String("REJECTED"))
        return red();
    return grey();
}

WhatsAppBadgeColours WhatsAppBadgeColours::ofDeliveryStatus(const QString& status) {
    // The words below must stay in lower case, or they could not match the folded status.
    const QString lower = status.toLower();
    if (lower == QLatin1String("read"))
        return green();
    if (lower == QLatin1String("delivered"))
        return {WhatsAppShades::deliveredBadgeText(), WhatsAppShades::deliveredBadgeBackground()};
    if (lower == QLatin1String("failed"))
        return red();
    if (lower == QLatin1String("sent"))
        return {WhatsAppShades::sentBadgeText(), WhatsAppShades::sentBadgeBackground()};
    return grey();
}

} // namespace corvane
