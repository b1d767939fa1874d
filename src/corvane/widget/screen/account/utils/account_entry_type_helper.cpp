/*
 * Picks display text and colours for accounting entries from string matches against fixed tables.
 * The label and colour lookups first read the payment type and fall back to the entry type table
 * when it gives no answer. Label and colour fall back separately, so one entry can take its label
 * from the payment type and its colour from the entry type. The ledger cell colours use neither
 * table, just words found in the label.
 */
#include "corvane/widget/screen/account/utils/account_entry_type_helper.h"

#include "corvane/utils/app_colors.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace corvane {

namespace {

// One table row. The texts are read back as Latin-1, so a new row must stay within that character
// set.
struct EntryKind {
    const char* entryType;
    const char* label;
    QRgb colour;
};

// Compared exactly: the entry types as the lists name them.
constexpr std::array<EntryKind, 9> kEntryKinds{{
    {"Sales", "Sales", Shades::teal600},
    {"Purchase", "Purchase", Shades::violet600},
    {"CashBank", "Cash/Bank", Shades::blue600},
    {"Cash", "Cash Entry", Shades::emerald600},
    {"Bank", "Bank Entry", Shades::blue600},
    {"Journal", "Journal", Shades::sky600},
    {"GstExpense", "GST Exp.", Shades::amber600},
    {"Credit Note", "Credit Note", Shades::green600},
    {"Debit Note", "Debit Note", Shades::alertRed},
}};

// Accepts a sign and surrounding spaces: " +12 " matches, "12.5" and "" don't. The text is never
// converted to a number, so its length can't overflow anything.
bool isInteger(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    return pattern.match(text.trimmed()).hasMatch();
}

// The label and colour a payment type gives on its own; no colour for an unknown text.
std::optional<std::pair<QString, std::optional<QRgb>>> paymentKind(const QString& paymentType) {
    // No result at all sends both label and colour to the entry type, unlike the last return
    // below, which sends just the colour there.
    if (paymentType.isEmpty())
        return std::nullopt;
    const QString lower = paymentType.toLower();
    if (lower == QLatin1String("payment"))
        return std::pair{QStringLiteral("Payment"), std::optional<QRgb>(Shades::alertRed)};
    if (lower == QLatin1String("receipt"))
        return std::pair{QStringLiteral("Receipt"), std::optional<QRgb>(Shades::green600)};
    if (isInteger(paymentType))
        return std::pair{QStringLiteral("Cash"), std::optional<QRgb>(Shades::emerald600)};
    if (lower == QLatin1String("debit"))
        return std::pair{QStringLiteral("Debit"), std::optional<QRgb>(Shades::alertRed)};
    if (lower == QLatin1String("credit"))
        return std::pair{QStringLiteral("Credit"), std::optional<QRgb>(Shades::green600)};
    // "UPI" becomes "Upi" without a colour, so with entry type "Sales" the pair is "Upi" in
    // teal600.
    return std::pair{lower.left(1).toUpper() + lower.mid(1), std::optional<QRgb>()};
}

// Case matters here, unlike for payment types: "sales" finds no row. Callers must handle the null
// result.
const EntryKind* entryKind(const QString& entryType) {
    for (const EntryKind& kind : kEntryKinds) {
        if (entryType == QLatin1String(kind.entryType))
            return &kind;
    }
    return nullptr;
}

} // namespace

QString AccountEntryTypeHelper::getLabel(const QString& entryType, const QString& paymentType) {
    if (const auto payment = paymentKind(paymentType))
        return payment->first;
    const EntryKind* kind = entryKind(entryType);
    return kind ? QString::fromLatin1(kind->label) : QString();
}

QColor AccountEntryTypeHelper::getColor(const QString& entryType, const QString& paymentType) {
    // A payment type that has a label but no colour must fall through to the entry type here.
    if (const auto payment = paymentKind(paymentType); payment && payment->second)
        return detail::argb(*payment->second);
    const EntryKind* kind = entryKind(entryType);
    return detail::argb(kind ? kind->colour : Shades::gray500);
}

std::pair<QString, QColor> AccountEntryTypeHelper::getLabelAndColor(const QString& entryType,
                                                                    const QString& paymentType) {
    return {getLabel(entryType, paymentType), getColor(entryType, paymentType)};
}

std::pair<QColor, QColor> AccountEntryTypeHelper::getLedgerCellColors(const QString& label) {
    const QString lower = label.toLower();
    const std::pair red{detail::argb(Shades::red50), detail::argb(Shades::alertRed)};
    const std::pair green{detail::argb(Shades::green50), detail::argb(Shades::green600)};
    if (lower.contains(QLatin1String("debit")))
        return red;
    // Tested before "outward", so "Credit Outward" is green.
    if (lower.contains(QLatin1String("credit")) || lower.contains(QLatin1String("inward")))
        return green;
    if (lower.contains(QLatin1String("outward")))
        return red;
    return {detail::argb(Shades::blue50), detail::argb(Shades::blue600)};
}

} // namespace corvane
