/*
 * Sorts a free-form business name into a flow by normalising it to a key and looking that key up
 * in fixed sets. Every flow test goes through inSet, and getConditionLabel builds on the same
 * tests after its own exact matches. No state is kept, so calls may come in any order.
 */
#include "corvane/utils/helper/core_business_flow_helper.h"

#include <QLatin1String>

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// Entries in these sets must be trimmed and in upper case, since they are compared with the
// normalised key as they stand; a lower-case entry would never match.
const std::array kLaundryKeys{QLatin1String("LAUNDRY")};
const std::array kGarageKeys{QLatin1String("TYRE SHOP"), QLatin1String("BATTERY SHOP"),
                             QLatin1String("ACCESSORIES SHOP"),
                             QLatin1String("PUNCTURE REPAIR SERVICE")};
const std::array kProductKeys{QLatin1String("HOME APPLIANCES"),
                              QLatin1String("COMPUTER CCTV SHOP & SERVICE"),
                              QLatin1String("SOLAR SERVICE"), QLatin1String("MOBILE REPAIR SHOP"),
                              QLatin1String("SHOP & SERVICE")};
const std::array kServiceOnlyKeys{QLatin1String("ELECTRIC SHOP & SERVICE"),
                                  QLatin1String("DEEP CLEANING SERVICE"),
                                  QLatin1String("OTHER SERVICE")};

// The empty key is in no set.
template <std::size_t N>
bool inSet(const std::array<QLatin1String, N>& keys, const std::optional<QString>& name) {
    const QString key = CoreBusinessFlowHelper::normalizeCoreBusinessKey(name);
    return !key.isEmpty() &&
           std::any_of(keys.begin(), keys.end(), [&key](QLatin1String k) { return key == k; });
}

} // namespace

QString CoreBusinessFlowHelper::normalizeCoreBusinessKey(const std::optional<QString>& name) {
    return name ? name->trimmed().toUpper() : QString();
}

bool CoreBusinessFlowHelper::isLaundryFlow(const std::optional<QString>& name) {
    return inSet(kLaundryKeys, name);
}

bool CoreBusinessFlowHelper::isGarageFlow(const std::optional<QString>& name) {
    return inSet(kGarageKeys, name);
}

bool CoreBusinessFlowHelper::isProductFlow(const std::optional<QString>& name) {
    return inSet(kProductKeys, name);
}

bool CoreBusinessFlowHelper::isServiceOnlyFlow(const std::optional<QString>& name) {
    return inSet(kServiceOnlyKeys, name);
}

QString CoreBusinessFlowHelper::getConditionLabel(const std::optional<QString>& name) {
    const QString key = normalizeCoreBusinessKey(name);
    // The exact names come before the flow tests because they are product keys too: after
    // isProductFlow, "HOME APPLIANCES" would get "Product condition". As ordered, " Tyre Shop "
    // becomes "TYRE SHOP", passes the product test by and gets "Vehicle condition", while "SOLAR
    // SERVICE" gets "Product condition".
    if (key == QLatin1String("HOME APPLIANCES"))
        return QStringLiteral("Appliance condition");
    if (key == QLatin1String("COMPUTER CCTV SHOP & SERVICE") ||
        key == QLatin1String("MOBILE REPAIR SHOP"))
        return QStringLiteral("Device condition");
    if (isProductFlow(name))
        return QStringLiteral("Product condition");
    if (isGarageFlow(name))
        return QStringLiteral("Vehicle condition");
    // Laundry and service-only names end here as well as unknown and missing ones.
    return QStringLiteral("Condition");
}

} // namespace corvane
