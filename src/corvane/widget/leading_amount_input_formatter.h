// Keeps an amount field to the longest beginning of what was typed that reads as an amount:
// digits, at most one point, at most two decimals ("12.345" keeps "12.34", "1..2" keeps "1.",
// "abc" keeps ""). The payment fields use it, so a letter never reaches an amount and no paisa
// is silently rounded away.
#pragma once

#include "corvane/widget/text_input_formatter.h"

#include <QString>

namespace corvane {

class LeadingAmountInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
    [[nodiscard]] static QString kept(const QString& typed);
};

} // namespace corvane
