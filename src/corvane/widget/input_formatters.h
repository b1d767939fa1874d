// The app's seven input formatters: what each keeps, how it changes case and spaces, and
// where it leaves the caret. Each returns a collapsed selection (a caret).
#pragma once

#include "corvane/widget/text_input_formatter.h"

#include <QString>

namespace corvane {

// Names, business names, locations: the text as typed; only control characters are removed
// (on a desktop the case and the punctuation are the user's, not a keyboard's).
class CapitalizingTextInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// GST and PAN numbers, SKUs: letters, digits, - and / in capitals, no spaces.
class AllCapsNoSpaceInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// Voucher references and details: letters, digits, space . / _ - in capitals; runs of spaces
// become one and leading spaces go.
class AllCapsWithSpaceInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// The customer inquiry: letters, digits, space and . in capitals; runs of spaces become one.
class AllCapsForInquiryWithSpaceInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// Addresses and remarks: the text as typed, line breaks included; only the other control
// characters are removed.
class AddressTextInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// Mobile numbers and numeric fields: digits only; keeps the input method's composing range
// when nothing was removed. Writes one diagnostic line (lengths only, never the digits) to
// the "MobileSuggestions" logging category.
class DigitsOnlyPreservingComposingFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// Prices, amounts and quantities: digits with at most one decimal point and two decimals
// ("99.50" stays). Other characters are removed (the caret moves back by as many); an edit
// that would still break the rule (a second point, a third decimal) keeps the old value.
class DecimalTextInputFormatter final : public TextInputFormatter {
public:
    static constexpr int maxDecimals = 2;
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

// The typed date: at most 8 digits written as DD-MM-YYYY; deleting is never reformatted.
class DateMaskInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override;
};

} // namespace corvane
