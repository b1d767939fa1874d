// GSTIN checks and the tax type of a sale (CGST+SGST within one state, IGST across states).
#pragma once

#include <QString>

namespace corvane {

// Outcome of a GSTIN check; `message` is set only when the GSTIN is refused.
struct GstValidationResult {
    bool isValid = true;
    QString message;
};

class GstValidator final {
public:
    GstValidator() = delete;

    // An empty GSTIN is valid. A non-empty one must be well formed (case-insensitive, not
    // trimmed) and, when a state is given, belong to that state.
    [[nodiscard]] static GstValidationResult validateGst(const QString& gstin,
                                                         const QString& state);

    // "GST" when the business and the party are in the same state, else "IGST". An empty
    // business state counts as Gujarat; an empty party state is taken from the party's GSTIN.
    [[nodiscard]] static QString determineGstType(const QString& businessState,
                                                  const QString& partyGstin,
                                                  const QString& partyState);
};

} // namespace corvane
