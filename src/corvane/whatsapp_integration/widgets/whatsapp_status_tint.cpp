/*
 * Supplies the title and colours of the six WhatsApp totals tiles, and the text that joins a count
 * with its charge. A caller can walk all() for the order, pass each status to of(), and derive the
 * line colour with border(). None of it keeps state.
 */
#include "corvane/whatsapp_integration/widgets/whatsapp_status_tint.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "platform/number/money.h"

namespace corvane {

QColor WhatsAppStatusTint::border() const {
    // Works on a copy, so the accent itself keeps its own opacity.
    QColor colour = accent;
    colour.setAlphaF(0.3f);
    return colour;
}

WhatsAppStatusTint WhatsAppStatusTint::of(WhatsAppStatus status) {
    // There is no default label, so a compiler that checks enum switches can report a status added
    // without a tint.
    switch (status) {
    case WhatsAppStatus::total:
        return {QStringLiteral("Total"), detail::argb(Shades::blue50),
                detail::argb(Shades::blue500)};
    case WhatsAppStatus::sent:
        return {QStringLiteral("Sent"), detail::argb(Shades::violet50),
                detail::argb(Shades::violet500)};
    case WhatsAppStatus::delivered:
        return {QStringLiteral("Delivered"), detail::argb(Shades::teal50),
                WhatsAppShades::deliveredAccent()};
    case WhatsAppStatus::read:
        return {QStringLiteral("Read"), detail::argb(Shades::amber50),
                detail::argb(Shades::amber500)};
    case WhatsAppStatus::pending:
        return {QStringLiteral("Pending"), WhatsAppShades::pendingBackground(),
                WhatsAppShades::pendingAccent()};
    case WhatsAppStatus::failed:
        return {QStringLiteral("Failed"), detail::argb(Shades::red50),
                detail::argb(Shades::red500)};
    }
    // Reached only by a value outside the enum; it gives an empty title and invalid colours.
    return {};
}

QList<WhatsAppStatus> WhatsAppStatusTint::all() {
    return {WhatsAppStatus::total, WhatsAppStatus::sent,    WhatsAppStatus::delivered,
            WhatsAppStatus::read,  WhatsAppStatus::pending, WhatsAppStatus::failed};
}

QString whatsAppAmountText(std::optional<qint64> count, const std::optional<QString>& charge) {
    const QString number = QString::number(count.value_or(0));
    // The dereference below relies on this test failing for an absent charge. No count with a
    // charge of "3.5" gives "0 - ₹3.50".
    if (!whatsAppChargeAboveZero(charge))
        return number;
    const platform::number::Money money = platform::number::Money::fromTextOrZero(*charge);
    return number + QStringLiteral(" - ₹") + money.toFixed2();
}

} // namespace corvane
