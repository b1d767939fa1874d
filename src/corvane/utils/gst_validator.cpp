#include "corvane/utils/gst_validator.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <vector>

namespace corvane {
namespace {

struct StateEntry {
    const char* code;
    // Full state names (lower case, single blanks; English, then Devanagari and Gujarati
    // script); the first is the one shown for a code.
    std::initializer_list<const char*> names;
    // Whether the code stands for a place: 99 (centre jurisdiction) gives no state of its own.
    bool place = true;
};

// GSTIN state codes with the state's names and common older or alternative spellings.
// Andhra Pradesh holds two codes: 37 since the state was divided, 28 for older registrations.
// Dadra and Nagar Haveli and Daman and Diu are one territory since 26 January 2020, code 26;
// 25 keeps Daman and Diu for older registrations.
const std::array<StateEntry, 40> kStates{{
    {"01",
     {"jammu and kashmir", "jammu kashmir", "jammu", "kashmir", "जम्मू और कश्मीर", "जम्मू कश्मीर",
      "જમ્મુ અને કાશ્મીર", "જમ્મુ કાશ્મીર"}},
    {"02", {"himachal pradesh", "himachal", "हिमाचल प्रदेश", "હિમાચલ પ્રદેશ"}},
    {"03", {"punjab", "पंजाब", "પંજાબ"}},
    {"04", {"chandigarh", "चंडीगढ़", "ચંડીગઢ"}},
    {"05", {"uttarakhand", "uttaranchal", "उत्तराखंड", "उत्तराखण्ड", "ઉત્તરાખંડ"}},
    {"06", {"haryana", "हरियाणा", "હરિયાણા"}},
    {"07", {"delhi", "new delhi", "nct of delhi", "दिल्ली", "દિલ્હી"}},
    {"08", {"rajasthan", "राजस्थान", "રાજસ્થાન"}},
    {"09", {"uttar pradesh", "उत्तर प्रदेश", "ઉત્તર પ્રદેશ"}},
    {"10", {"bihar", "बिहार", "બિહાર"}},
    {"11", {"sikkim", "सिक्किम", "સિક્કિમ"}},
    {"12", {"arunachal pradesh", "arunachal", "अरुणाचल प्रदेश", "અરુણાચલ પ્રદેશ"}},
    {"13", {"nagaland", "नागालैंड", "નાગાલેન્ડ"}},
    {"14", {"manipur", "मणिपुर", "મણિપુર"}},
    {"15", {"mizoram", "मिज़ोरम", "मिजोरम", "મિઝોરમ"}},
    {"16", {"tripura", "त्रिपुरा", "ત્રિપુરા"}},
    {"17", {"meghalaya", "मेघालय", "મેઘાલય"}},
    {"18", {"assam", "असम", "આસામ"}},
    {"19", {"west bengal", "bengal", "पश्चिम बंगाल", "પશ્ચિમ બંગાળ"}},
    {"20", {"jharkhand", "झारखंड", "झारखण्ड", "ઝારખંડ"}},
    {"21", {"odisha", "orissa", "ओडिशा", "ઓડિશા"}},
    {"22", {"chhattisgarh", "chattisgarh", "छत्तीसगढ़", "છત્તીસગઢ"}},
    {"23", {"madhya pradesh", "मध्य प्रदेश", "મધ્ય પ્રદેશ"}},
    {"24", {"gujarat", "गुजरात", "ગુજરાત"}},
    {"25", {"daman and diu", "daman", "diu", "दमन और दीव", "દમણ અને દીવ"}},
    {"26",
     {"dadra and nagar haveli and daman and diu", "dadra and nagar haveli", "daman and diu",
      "dadra", "nagar haveli", "daman", "diu", "दादरा और नगर हवेली और दमन और दीव",
      "दादरा और नगर हवेली", "दमन और दीव", "દાદરા અને નગર હવેલી અને દમણ અને દીવ", "દાદરા અને નગર હવેલી",
      "દમણ અને દીવ"}},
    {"27", {"maharashtra", "महाराष्ट्र", "મહારાષ્ટ્ર"}},
    {"28", {"andhra pradesh", "andhra", "आंध्र प्रदेश", "આંધ્ર પ્રદેશ"}},
    {"29", {"karnataka", "कर्नाटक", "કર્ણાટક"}},
    {"30", {"goa", "गोवा", "ગોવા"}},
    {"31", {"lakshadweep", "लक्षद्वीप", "લક્ષદ્વીપ"}},
    {"32", {"kerala", "केरल", "કેરળ"}},
    {"33", {"tamil nadu", "tamilnadu", "तमिलनाडु", "तमिल नाडु", "તમિલનાડુ", "તમિલ નાડુ"}},
    {"34", {"puducherry", "pondicherry", "पुडुचेरी", "પુડુચેરી"}},
    {"35",
     {"andaman and nicobar islands", "andaman and nicobar", "andaman", "nicobar",
      "अंडमान और निकोबार द्वीपसमूह", "अंडमान और निकोबार", "આંદામાન અને નિકોબાર ટાપુઓ",
      "આંદામાન અને નિકોબાર"}},
    {"36", {"telangana", "तेलंगाना", "તેલંગાણા"}},
    {"37", {"andhra pradesh", "andhra", "आंध्र प्रदेश", "આંધ્ર પ્રદેશ"}},
    {"38", {"ladakh", "लद्दाख", "લદ્દાખ"}},
    {"97", {"other territory"}},
    {"99", {"centre jurisdiction"}, false},
}};

// Lower case in one Unicode form, "&" as "and", punctuation as blanks, blanks collapsed. The
// vowel signs and other combining marks of Indian scripts are part of a name and stay.
QString normaliseState(const QString& state) {
    QString s = state.normalized(QString::NormalizationForm_C).toLower();
    s.replace(QLatin1Char('&'), QStringLiteral(" and "));
    for (QChar& c : s) {
        if (!c.isLetterOrNumber() && !c.isMark())
            c = QLatin1Char(' ');
    }
    return s.simplified();
}

// The table with its names in the form state names are compared in.
struct KnownState {
    QString code;
    QStringList names;
    bool place = true;
};

const std::vector<KnownState>& knownStates() {
    static const std::vector<KnownState> states = [] {
        std::vector<KnownState> out;
        for (const StateEntry& entry : kStates) {
            KnownState state{QString::fromLatin1(entry.code), {}, entry.place};
            for (const char* name : entry.names)
                state.names.append(normaliseState(QString::fromUtf8(name)));
            out.push_back(state);
        }
        return out;
    }();
    return states;
}

const KnownState* entryForCode(QStringView code) {
    for (const KnownState& entry : knownStates()) {
        if (code == entry.code)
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
    for (const KnownState& entry : knownStates()) {
        for (const QString& n : entry.names) {
            if (normalised == n) {
                exact << entry.code;
                break;
            }
            if (padded.contains(QLatin1Char(' ') + n + QLatin1Char(' '))) {
                if (n.size() > bestLength) {
                    bestLength = n.size();
                    best = {entry.code};
                } else if (n.size() == bestLength && !best.contains(entry.code)) {
                    best << entry.code;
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
    // The format and the state code only: the check digit is not verified.
    if (!pattern.match(upper).hasMatch())
        return {false, QStringLiteral("Invalid GST format")};
    const QString code = upper.left(2);
    const KnownState* entry = entryForCode(code);
    // A code that no state has ("00", "40") is no GSTIN.
    if (entry == nullptr)
        return {false, QStringLiteral("Invalid GST format")};
    // A centre-jurisdiction registration (99) stands with any state.
    if (state.trimmed().isEmpty() || !entry->place)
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
    const KnownState* gstinState =
        partyGstin.size() >= 2 ? entryForCode(partyGstin.left(2)) : nullptr;
    if (gstinState != nullptr && !gstinState->place)
        gstinState = nullptr;
    QString party = normaliseState(partyState);
    if (party.isEmpty() && gstinState != nullptr)
        party = gstinState->names.first();
    if (party.isEmpty())
        return gst;
    if (business == party)
        return gst;
    const QStringList businessCodes = codesForState(business);
    QStringList partyCodes = codesForState(party);
    // A typed state the table cannot place, beside a GSTIN code it knows: the code decides.
    if (partyCodes.isEmpty() && gstinState != nullptr)
        partyCodes = {gstinState->code};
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
