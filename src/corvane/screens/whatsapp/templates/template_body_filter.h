// The input filters of the template form. The body filter drops, from newly typed or pasted
// text only, every character outside letters, digits, ".", ",", blank, "/", "-", line breaks,
// "{" and "}", and changes no case: text already in the field (a loaded template) stays as it
// is, so one key typed into a stored template never rewrites the rest of it.
#pragma once

#include "corvane/widget/text_input_formatter.h"

namespace corvane {

class TemplateBodyFilter final : public TextInputFormatter {
public:
    [[nodiscard]] static bool allowed(QChar c);
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// The template name: only a-z, 0-9 and "_" pass; anything else typed is dropped, not converted.
class TemplateNameFilter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// The template's texts outside the body (header, footer, samples, button texts): as typed, but
// without "{" and "}" — only the body carries variables.
class TemplateTextFilter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// A phone number of a button: only digits and "+" pass.
class ButtonPhoneFilter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

} // namespace corvane
