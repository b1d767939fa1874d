// The input formatters on arbitrary text, selections and composing ranges: an edit from one
// value to another, as a field reports it, with every caret position a field can report
// (-1 for none up to the text's length). A formatter never crashes and returns a caret
// inside its text.
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_input_formatter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using corvane::TextEditingValue;

std::unique_ptr<corvane::TextInputFormatter> chooseFormatter(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0:
        return std::make_unique<corvane::CapitalizingTextInputFormatter>();
    case 1:
        return std::make_unique<corvane::AllCapsNoSpaceInputFormatter>();
    case 2:
        return std::make_unique<corvane::AllCapsWithSpaceInputFormatter>();
    case 3:
        return std::make_unique<corvane::AllCapsForInquiryWithSpaceInputFormatter>();
    case 4:
        return std::make_unique<corvane::AddressTextInputFormatter>();
    case 5:
        return std::make_unique<corvane::DigitsOnlyPreservingComposingFormatter>();
    case 6:
        return std::make_unique<corvane::DecimalTextInputFormatter>();
    case 7:
        return std::make_unique<corvane::DateMaskInputFormatter>();
    case 8:
        return std::make_unique<corvane::LengthLimitingTextInputFormatter>(
            input.ConsumeIntegralInRange(0, 64));
    default: {
        std::optional<int> maxDigits;
        if (input.ConsumeBool())
            maxDigits = input.ConsumeIntegralInRange(0, 20);
        return std::make_unique<corvane::DecimalAmountInputFormatter>(maxDigits,
                                                                      input.ConsumeBool());
    }
    }
}

TextEditingValue consumeValue(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(64);
    TextEditingValue value;
    value.text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const int length = static_cast<int>(value.text.size());
    value.selectionBase = input.ConsumeIntegralInRange(-1, length);
    value.selectionExtent =
        input.ConsumeBool() ? value.selectionBase : input.ConsumeIntegralInRange(-1, length);
    if (input.ConsumeBool()) {
        value.composing.start = input.ConsumeIntegralInRange(0, length);
        value.composing.end = input.ConsumeIntegralInRange(value.composing.start, length);
    }
    return value;
}

} // namespace

// The digits formatter writes a diagnostic line per edit; a million of them would only slow the
// run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto formatter = chooseFormatter(input);
    const TextEditingValue oldValue = consumeValue(input);
    const TextEditingValue newValue = consumeValue(input);
    const TextEditingValue result = formatter->formatEditUpdate(oldValue, newValue);
    const int length = static_cast<int>(result.text.size());
    if (result.selectionBase < -1 || result.selectionBase > length || result.selectionExtent < -1 ||
        result.selectionExtent > length) {
        std::fprintf(stderr, "caret %d..%d outside a text of %d characters\n", result.selectionBase,
                     result.selectionExtent, length);
        std::abort();
    }
    return 0;
}
