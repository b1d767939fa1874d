// Which job sheet flow a shop's core business (its sub-category name, such as "LAUNDRY" or
// "TYRE SHOP") gets: laundry, vehicle, product or service only, and the label of the
// item-condition field. Names compare trimmed and in upper case; no name, a blank one or any
// other name is in no flow, and the caller uses its general form.
//
//     if (CoreBusinessFlowHelper::isLaundryFlow(profile->coreBusinessController.text())) ...
#pragma once

#include <QString>

#include <optional>

namespace corvane {

class CoreBusinessFlowHelper final {
public:
    CoreBusinessFlowHelper() = delete;

    [[nodiscard]] static bool isLaundryFlow(const std::optional<QString>& name);
    // The vehicle flow of garage-like shops.
    [[nodiscard]] static bool isGarageFlow(const std::optional<QString>& name);
    [[nodiscard]] static bool isProductFlow(const std::optional<QString>& name);
    [[nodiscard]] static bool isServiceOnlyFlow(const std::optional<QString>& name);

    // "Appliance condition", "Device condition", "Product condition", "Vehicle condition", or
    // "Condition" for a name in no product or vehicle flow.
    [[nodiscard]] static QString getConditionLabel(const std::optional<QString>& name);

    // The name trimmed and upper-cased; the empty key for no name or a blank one.
    [[nodiscard]] static QString normalizeCoreBusinessKey(const std::optional<QString>& name);
};

} // namespace corvane
