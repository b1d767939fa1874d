// Lets only the characters that match one pattern through: every other character of an edit is
// dropped and the caret keeps its place among the characters that stay.
//
//     field->setInputFormatters({std::make_shared<const AllowedCharactersFormatter>(
//         QStringLiteral("[a-zA-Z0-9\\s]"))});
#pragma once

#include "corvane/widget/text_input_formatter.h"

#include <QRegularExpression>

namespace corvane {

class AllowedCharactersFormatter final : public TextInputFormatter {
public:
    // `pattern` matches one allowed character.
    explicit AllowedCharactersFormatter(const QString& pattern);

    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;

private:
    QRegularExpression allowed_;
};

} // namespace corvane
