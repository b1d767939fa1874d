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
    // trimmed), carry a state code of the table and, when a state is given, belong to that
    // state (a centre-jurisdiction code, 99, stands with any). Format and state only: the
    // check digit is not verified.
    [[nodiscard]] static GstValidationResult validateGst(const QString& gstin,
                                                         const QString& state);

    // "GST" when the business and the party are in the same state, else "IGST". An empty
    // business state counts as Gujarat; an empty party state, or one the table cannot place,
    // is taken from the party's GSTIN. State names may be written in English, Devanagari or
    // Gujarati script.
    [[nodiscard]] static QString determineGstType(const QString& businessState,
                                                  const QString& partyGstin,
                                                  const QString& partyState);
};

} // namespace corvane
