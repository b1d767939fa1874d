#include "corvane/utils/gst_validator.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace corvane {
namespace {

struct StateEntry {
    const char* code;
    // Full state names (lower case, single blanks); the first is the one shown for a code.
    std::initializer_list<const char*> names;
};

// GSTIN state codes with the state's names and common older or alternative spellings.
// Andhra Pradesh holds two codes: 37 since the state was divided, 28 for older registrations.
const std::array<StateEntry, 38> kStates{{
    {"01", {"jammu and kashmir", "jammu kashmir", "jammu", "kashmir"}},
    {"02", {"himachal pradesh", "himachal"}},
    {"03", {"punjab"}},
    {"04", {"chandigarh"}},
    {"05", {"uttarakhand", "uttaranchal"}},
    {"06", {"haryana"}},
    {"07", {"delhi", "new delhi", "nct of delhi"}},
    {"08", {"rajasthan"}},
    {"09", {"uttar pradesh"}},
    {"10", {"bihar"}},
    {"11", {"sikkim"}},
    {"12", {"arunachal pradesh", "arunachal"}},
    {"13", {"nagaland"}},
    {"14", {"manipur"}},
    {"15", {"mizoram"}},
    {"16", {"tripura"}},
    {"17", {"meghalaya"}},
    {"18", {"assam"}},
    {"19", {"west bengal", "bengal"}},
    {"20", {"jharkhand"}},
    {"21", {"odisha", "orissa"}},
    {"22", {"chhattisgarh", "chattisgarh"}},
    {"23", {"madhya pradesh"}},
    {"24", {"gujarat"}},
    {"25", {"daman and diu", "daman", "diu"}},
    {"26",
     {"dadra and nagar haveli", "dadra and nagar haveli and daman and diu", "dadra",
      "nagar haveli"}},
    {"27", {"maharashtra"}},
    {"28", {"andhra pradesh", "andhra"}},
    {"29", {"karnataka"}},
    {"30", {"goa"}},
    {"31", {"lakshadweep"}},
    {"32", {"kerala"}},
    {"33", {"tamil nadu", "tamilnadu"}},
    {"34", {"puducherry", "pondicherry"}},
    {"35", {"andaman and nicobar islands", "andaman and nicobar", "andaman", "nicobar"}},
    {"36", {"telangana"}},
    {"37", {"andhra pradesh", "andhra"}},
    {"38", {"ladakh"}},
}};

// Lower case, "&" as "and", punctuation as blanks, blanks collapsed.
QString normaliseState(const QString& state) {
    QString s = state.toLower();
    s.replace(QLatin1Char('&'), QStringLiteral(" and "));
    for (QChar& c : s) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char(' ');
    }
    return s.simplified();
}

const StateEntry* entryForCode(QStringView code) {
    for (const auto& entry : kStates) {
        if (code == QLatin1String(entry.code))
            return &entry;
    }
    return nullptr;
}

// Codes of a state name: the codes whose name matches the whole normalised text, or else the
// codes of the longest known name standing in it as whole words ("gujarat state").
QStringList codesForState(const QString& normalised) {
    QStringList exact;
    QStringList best;
    qsizetype bestLength = 0;
    const QString padded = QLatin1Char(' ') + normalised + QLatin1Char(' ');
    for (const auto& entry : kStates) {
        for (const char* name : entry.names) {
            const QLatin1String n(name);
            if (normalised == n) {
                exact << QLatin1String(entry.code);
                break;
            }
            if (padded.contains(QLatin1Char(' ') + n + QLatin1Char(' '))) {
                if (n.size() > bestLength) {
                    bestLength = n.size();
                    best = {QLatin1String(entry.code)};
                } else if (n.size() == bestLength && !best.contains(QLatin1String(entry.code))) {
                    best << QLatin1String(entry.code);
                }
            }
        }
    }
    return exact.isEmpty() ? best : exact;
}

} // namespace

GstValidationResult GstValidator::validateGst(const QString& gstin, const QString& state) {
    if (gstin.isEmpty())
        return {};
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[1-9A-Z]{1}Z[0-9A-Z]{1}$"));
    const QString upper = gstin.toUpper();
    if (!pattern.match(upper).hasMatch())
        return {false, QStringLiteral("Invalid GST format")};
    if (state.trimmed().isEmpty())
        return {};
    const QString code = upper.left(2);
    if (!entryForCode(code))
        return {};
    const QString normalised = normaliseState(state);
    const QStringList codes = codesForState(normalised);
    // A state name we cannot place is not held against the GSTIN.
    if (codes.isEmpty() || codes.contains(code))
        return {};
    return {false, QStringLiteral("Entered GST number is not valid for this state")};
}

QString GstValidator::determineGstType(const QString& businessState, const QString& partyGstin,
                                       const QString& partyState) {
    const QString gst = QStringLiteral("GST");
    const QString igst = QStringLiteral("IGST");
    QString business = normaliseState(businessState);
    if (business.isEmpty())
        business = QStringLiteral("gujarat");
    QString party = normaliseState(partyState);
    if (party.isEmpty() && partyGstin.size() >= 2) {
        if (const StateEntry* entry = entryForCode(partyGstin.left(2)))
            party = QLatin1String(*entry->names.begin());
    }
    if (party.isEmpty())
        return gst;
    if (business == party)
        return gst;
    const QStringList businessCodes = codesForState(business);
    const QStringList partyCodes = codesForState(party);
    for (const QString& code : businessCodes) {
        if (partyCodes.contains(code))
            return gst;
    }
    // Names we cannot place: one written inside the other ("Andhra" and "Andhra Pradesh") is
    // taken as the same state.
    if ((businessCodes.isEmpty() || partyCodes.isEmpty()) &&
        (business.contains(party) || party.contains(business)))
        return gst;
    return igst;
}

} // namespace corvane
