// Shapes what the user types: given the value before an edit and the value the edit produced,
// a formatter returns the value the field shows. A field applies its formatters in order.
#pragma once

#include "corvane/widget/text_editing_value.h"

#include <QList>

#include <memory>

namespace corvane {

class TextInputFormatter {
public:
    TextInputFormatter() = default;
    TextInputFormatter(const TextInputFormatter&) = delete;
    TextInputFormatter& operator=(const TextInputFormatter&) = delete;
    virtual ~TextInputFormatter();

    [[nodiscard]] virtual TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const = 0;
};

using TextInputFormatterPtr = std::shared_ptr<const TextInputFormatter>;
using TextInputFormatterList = QList<TextInputFormatterPtr>;

// Runs `formatters` in order, each on the previous one's result.
[[nodiscard]] TextEditingValue applyFormatters(const TextInputFormatterList& formatters,
                                               const TextEditingValue& oldValue,
                                               const TextEditingValue& newValue);

// Keeps a text at most `maxLength` characters: a longer edit is cut at the limit, and typing
// into a text that already has the full length (with no selection) keeps the old value.
class LengthLimitingTextInputFormatter final : public TextInputFormatter {
public:
    explicit LengthLimitingTextInputFormatter(int maxLength)
        : maxLength_(maxLength) {}

    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
    [[nodiscard]] int maxLength() const { return maxLength_; }
    // `value` cut to `maxLength` characters, its selection and composing range with it.
    [[nodiscard]] static TextEditingValue truncate(const TextEditingValue& value, int maxLength);

private:
    int maxLength_;
};

} // namespace corvane
