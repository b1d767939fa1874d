// The answer of "invoice_terms_and_condition_list": the business's terms and conditions that an
// invoice may print. Integer keys take any number (truncated); another value there makes the
// whole answer unreadable.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One term.
struct InvoiceTermsAndConditionData final {
    std::optional<qint64> id{};
    std::optional<QString> termsAndConditions{};
    std::optional<QString> status{};
    std::optional<qint64> isApproved{};
    std::optional<qint64> profileId{};

    VELKORA_MODEL(InvoiceTermsAndConditionData);
};

struct InvoiceTermsAndConditionListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<InvoiceTermsAndConditionData>> termsAndConditions{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(InvoiceTermsAndConditionListEntity);
};

} // namespace corvane
