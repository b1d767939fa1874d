// Mobile number rules: for the calling codes the app knows, how many digits a mobile number
// has and how it starts; 7 to 15 digits for every other country.
#pragma once

#include "corvane/utils/country_list.h"

#include <QHash>
#include <QString>

#include <optional>

namespace corvane {

struct ValidationResult {
    bool isValid = false;
    std::optional<QString> errorMessage; // absent when valid

    friend bool operator==(const ValidationResult&, const ValidationResult&) = default;
};

struct MobileValidationRule {
    QString pattern; // the whole digit string must match
    int length = 0;  // exact number of digits
};

class MobileValidator final {
public:
    MobileValidator() = delete;

    // Checks `number` (as typed: only its digits count) against `country`'s rule.
    [[nodiscard]] static ValidationResult validateMobile(const QString& number,
                                                         const std::optional<CountryInfo>& country);
    // The rule's digit count for the country's calling code; nothing without a country or rule.
    [[nodiscard]] static std::optional<int>
    getExpectedLength(const std::optional<CountryInfo>& country);
    // The rule's digit count, or 15 without a country or rule.
    [[nodiscard]] static int getMaxLength(const std::optional<CountryInfo>& country);
    // The check for countries without a rule: 7 to 15 digits.
    [[nodiscard]] static ValidationResult validateGeneric(const QString& digits);

    // The rule table, keyed by calling code with its leading "+".
    [[nodiscard]] static const QHash<QString, MobileValidationRule>& rules();
};

} // namespace corvane
