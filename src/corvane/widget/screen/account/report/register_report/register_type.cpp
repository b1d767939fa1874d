/*
 * Keeps the fixed description of each register in one table and finds an entry by type or by
 * route. The controller and the screen read title, endpoint and tag through it, so a register is
 * described in one place.
 */
#include "corvane/widget/screen/account/report/register_report/register_type.h"

namespace corvane {

const QList<RegisterTypeInfo>& RegisterTypes::all() {
    // Built once, on the first call, and kept until the program ends, so the references handed out
    // by of() stay valid. Entries are filled by position; keep the order of the strings.
    static const QList<RegisterTypeInfo> table{
        {RegisterType::sales, QStringLiteral("sales"), QStringLiteral("/salesRegisterReport"),
         QStringLiteral("Sales Register"), QStringLiteral("sales_register_report")},
        {RegisterType::purchase, QStringLiteral("purchase"),
         QStringLiteral("/purchaseRegisterReport"), QStringLiteral("Purchase Register"),
         QStringLiteral("purchase_register_report")},
        {RegisterType::creditNoteWithStock, QStringLiteral("creditNoteWithStock"),
         QStringLiteral("/creditNoteWithStockRegisterReport"),
         QStringLiteral("Credit Note With Stock"),
         QStringLiteral("credit_note_with_stock_register_report")},
        {RegisterType::creditNoteWithoutStock, QStringLiteral("creditNoteWithoutStock"),
         QStringLiteral("/creditNoteWithoutStockRegisterReport"),
         QStringLiteral("Credit Note Without Stock"),
         QStringLiteral("credit_note_without_stock_register_report")},
        {RegisterType::debitNoteWithStock, QStringLiteral("debitNoteWithStock"),
         QStringLiteral("/debitNoteWithStockRegisterReport"),
         QStringLiteral("Debit Note With Stock"),
         QStringLiteral("debit_note_with_stock_register_report")},
        {RegisterType::debitNoteWithoutStock, QStringLiteral("debitNoteWithoutStock"),
         QStringLiteral("/debitNoteWithoutStockRegisterReport"),
         QStringLiteral("Debit Note Without Stock"),
         QStringLiteral("debit_note_without_stock_register_report")},
    };
    return table;
}

const RegisterTypeInfo& RegisterTypes::of(RegisterType type) {
    for (const RegisterTypeInfo& info : all())
        if (info.type == type)
            return info;
    // A type without an entry gets the first one, sales, so a new RegisterType needs its own row
    // in the table.
    return all().first();
}

// The match is exact, with case and leading slash: "/salesRegisterReport" gives sales,
// "salesRegisterReport" gives nothing.
std::optional<RegisterType> RegisterTypes::byRoute(const QString& route) {
    for (const RegisterTypeInfo& info : all())
        if (info.route == route)
            return info.type;
    return std::nullopt;
}

} // namespace corvane
