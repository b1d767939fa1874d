// Keeps an amount field to a money amount as it is typed: digits with at most one point and at
// most two digits after it, optionally a leading "-", and a limit on the digits before the
// point. An edit that would break the form is refused (the field keeps its previous value),
// so a letter or a third decimal cannot be typed and the paise of an amount are kept.
#pragma once

#include "corvane/widget/text_input_formatter.h"

#include <optional>

namespace corvane {

class DecimalAmountInputFormatter final : public TextInputFormatter {
public:
    explicit DecimalAmountInputFormatter(std::optional<int> maxIntegerDigits = std::nullopt,
                                         bool allowNegative = false)
        : maxIntegerDigits_(maxIntegerDigits)
        , allowNegative_(allowNegative) {}

    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;

    // Whether `text` is a complete or partly typed amount this formatter lets through.
    [[nodiscard]] bool accepts(const QString& text) const;

private:
    std::optional<int> maxIntegerDigits_;
    bool allowNegative_;
};

} // namespace corvane
