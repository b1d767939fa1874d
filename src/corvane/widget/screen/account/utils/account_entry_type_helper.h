// The label and colour of an accounting entry by its entry type and payment type, and the
// colours of a ledger amount cell by its label. Pure functions over fixed tables.
#pragma once

#include <QColor>
#include <QString>

#include <utility>

namespace corvane {

class AccountEntryTypeHelper final {
public:
    AccountEntryTypeHelper() = delete;

    // The payment type wins when it names a known kind ("payment", "receipt", an account id,
    // "debit", "credit"); any other non-empty payment type is shown capitalised. With no payment
    // type the entry type's label ("Sales", "Cash Entry", ...; "" for an unknown one).
    [[nodiscard]] static QString getLabel(const QString& entryType, const QString& paymentType);
    // The colour of the payment type's kind, else the entry type's colour (grey when unknown).
    [[nodiscard]] static QColor getColor(const QString& entryType, const QString& paymentType);
    [[nodiscard]] static std::pair<QString, QColor> getLabelAndColor(const QString& entryType,
                                                                     const QString& paymentType);
    // (fill, text) of an amount cell: red for debit or outward, green for credit or inward,
    // blue otherwise; the first match wins, so a label with both "debit" and "credit" is red.
    [[nodiscard]] static std::pair<QColor, QColor> getLedgerCellColors(const QString& label);
};

} // namespace corvane
