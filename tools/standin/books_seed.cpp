#include "standin/books_seed.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/gstin.h"
#include "standin/paise.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QHash>
#include <QVariantMap>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// Amounts travel in two forms: as text here, for the header fields of a bill or payment, and as
// rupee numbers through Paise::toRupees in journal and item lines.
Json text(qint64 paise) {
    return toJsonString(Paise::toText(paise));
}

Json dayText(const QDate& day) {
    return toJsonString(day.toString(Qt::ISODate));
}

Json idText(qint64 id) {
    return toJsonString(QString::number(id));
}

JsonObject journalLine(const char* side, qint64 account, qint64 paise) {
    // Whatever is not "debit" is treated as credit. With "credit" and 20000000 paise the debit
    // amount is 0 and the credit amount carries the whole sum, so one side of a line is zero.
    const bool debit = QLatin1String(side) == QLatin1String("debit");
    return JsonObject{{"party_user_id", account},
                      {"entry_type", side},
                      {"debit_amount", Paise::toRupees(debit ? paise : 0)},
                      {"credit_amount", Paise::toRupees(debit ? 0 : paise)}};
}

// A seed's write that the stand-in refused is a fault of the seed.
JsonObject expectSaved(const JsonObject& answer, const char* what) {
    // Success means an integer status of exactly 1; a missing status, or one of another type,
    // counts as refused.
    const Json* status = answer.if_contains("status");
    if (status == nullptr || !status->is_int64() || status->get_int64() != 1) {
        const Json* message = answer.if_contains("message");
        // The text names the step first, so a refusal without a message reads, for the rent,
        // "rent: refused".
        throw std::runtime_error(std::string(what) + ": " +
                                 (message && message->is_string()
                                      ? std::string(message->get_string())
                                      : std::string("refused")));
    }
    return answer;
}

qint64 idOf(const JsonObject& answer) {
    // Gives 0 when the answer has no integer id, so a caller can't tell that case from an id of 0.
    const Json* id = answer.if_contains("id");
    return id && id->is_int64() ? id->get_int64() : 0;
}

} // namespace

QList<qint64> BooksSeed::run(qint64 owner, const QDate& firstDay) {
    Chart& chart = m_server.chart();
    const qint64 cash = chart.standard(owner, Chart::Standard::Cash);
    const qint64 capital = chart.standard(owner, Chart::Standard::Capital);
    // The owner brings his capital in as cash, two days before the first card.
    const QDate opening = firstDay.addDays(-2);
    // Debit and credit carry the same amount, which keeps the entry balanced. It takes voucher
    // number JV-1.
    expectSaved(
        m_server.callAs(owner, QStringLiteral("journal_add"),
                        {{"voucher_type", "Journal Entry"},
                         {"voucher_date", dayText(opening)},
                         {"voucher_number", "JV-1"},
                         {"remark", "Capital brought in"},
                         {"items", JsonArray{journalLine("debit", cash, kCapitalPaise),
                                             journalLine("credit", capital, kCapitalPaise)}}}),
        "capital");
    const QList<qint64> suppliers = addSuppliers(owner);
    buyParts(owner, suppliers, firstDay.addDays(-1));

    // The rent, paid in cash on the first of every month from the opening on.
    const qint64 rent = idOf(expectSaved(
        m_server.callAs(
            owner, QStringLiteral("account_party_add_update"),
            {{"name", "Shop Rent"}, {"company_name", "Shop Rent"}, {"group_name_id", "9"}}),
        "rent account"));
    // Starts at 2 because the capital entry took JV-1.
    int number = 2;
    // Steps from the first of the opening's month up to and including today; a month whose first
    // day is still ahead gets no rent.
    for (QDate month(opening.year(), opening.month(), 1); month <= m_server.today();
         month = month.addMonths(1)) {
        // The first of the opening's month can lie before the capital came in, so that rent moves
        // to the opening day. With a first day of 15 March the opening is 13 March: rent is dated
        // 13 March, then 1 April, 1 May and so on.
        const QDate day = std::max(month, opening);
        expectSaved(m_server.callAs(
                        owner, QStringLiteral("journal_add"),
                        {{"voucher_type", "Journal Entry"},
                         {"voucher_date", dayText(day)},
                         {"voucher_number", toJsonString(QStringLiteral("JV-%1").arg(number++))},
                         {"remark", toJsonString(QStringLiteral("Rent for ") +
                                                 day.toString(QStringLiteral("MMMM yyyy")))},
                         {"items", JsonArray{journalLine("debit", rent, kRentPaise),
                                             journalLine("credit", cash, kRentPaise)}}}),
                    "rent");
    }
    return suppliers;
}

QList<qint64> BooksSeed::addSuppliers(qint64 owner) {
    struct Supplier {
        const char* name;
        const char* phone;
        // The first fourteen characters of the number; gstin::complete turns them into the full
        // number when the account is saved.
        const char* gstin14;
    };
    static const Supplier suppliers[] = {
        {"Shree Ganesh Auto Parts", "9825011122", "24AABCS1429B1Z"},
        {"Bharat Lubricants", "9825033344", "24AAFCB7707D1Z"},
    };
    // The ids keep the order of the table above, and buyParts uses that position to pair a
    // supplier with its bill.
    QList<qint64> ids;
    for (const Supplier& supplier : suppliers)
        ids.append(idOf(expectSaved(
            m_server.callAs(owner, QStringLiteral("account_party_add_update"),
                            {{"name", supplier.name},
                             {"company_name", supplier.name},
                             {"group_name_id", "3"},
                             {"mobile_number", supplier.phone},
                             {"country_code", "+91"},
                             {"gst_number",
                              toJsonString(gstin::complete(QString::fromLatin1(supplier.gstin14)))},
                             {"city", "Ahmedabad"},
                             {"state", "Gujarat"},
                             {"country", "India"}}),
            "supplier")));
    return ids;
}

// Each part the job cards take out, bought in fives with five to spare, at its purchase price
// (70 % of the selling price where none was saved), 18 % GST within the state; the parts are
// shared between the suppliers, and half of each bill is paid in cash a week later.
void BooksSeed::buyParts(qint64 owner, const QList<qint64>& suppliers, const QDate& day) {
    StandinStore& store = m_server.store();
    Books& books = m_server.books();
    // Sums what went out per product, in thousandths of a unit. Outgoing movements are negative,
    // so subtracting them adds up: -2000 and -500 give 2500. Incoming stock is left out of the
    // sum.
    QHash<qint64, qint64> usedMilli;
    for (const Books::StockMovement& movement : books.stockMovements(owner, std::nullopt))
        if (movement.quantityMilli < 0)
            usedMilli[movement.product] -= movement.quantityMilli;
    // One entry per supplier in both lists, at the same index as in suppliers.
    QList<JsonArray> lines(suppliers.size());
    QList<qint64> taxables(suppliers.size(), 0);
    int next = 0;
    // Walks the product list and not the hash, whose order is arbitrary, so the split between
    // suppliers follows the product list.
    for (const qint64 product : books.products(owner)) {
        if (!usedMilli.contains(product))
            continue;
        const std::optional<QVariantMap> row =
            store.row(QStringLiteral("SELECT * FROM catalogue WHERE id = ?"), {product});
        if (!row)
            continue;
        // Rounds thousandths up to whole units: 2500 gives 3499 / 1000 = 3.
        const qint64 units = (usedMilli.value(product) + 999) / 1000;
        // Rounds up to a multiple of five and adds five: 3 units give 5 + 5 = 10, and 6 give 10 +
        // 5 = 15.
        const qint64 quantity = (units + 4) / 5 * 5 + 5;
        const QVariant saved = row->value(QStringLiteral("purchase_paise"));
        const qint64 price = row->value(QStringLiteral("price_paise")).toLongLong();
        // Cuts the rate down to whole rupees. A selling price of 12345 paise with no purchase
        // price gives 8641, then 8600.
        const qint64 rate = (saved.isNull() ? price * 7 / 10 : saved.toLongLong()) / 100 * 100;
        const qint64 taxable = rate * quantity;
        // Deals the parts out in turn. The counter moves only for parts really bought, so the
        // bills differ by one line at most. The suppliers list must not be empty, as its size is
        // the divisor.
        const int to = next++ % int(suppliers.size());
        lines[to].push_back(JsonObject{
            {"item_name", toJsonString(row->value(QStringLiteral("name")).toString())},
            {"hsn_code", toJsonString(row->value(QStringLiteral("hsn_code")).toString())},
            {"gst_tax", "18"},
            {"quantity", double(quantity)},
            {"rate", Paise::toRupees(rate)},
            {"taxable_amount", Paise::toRupees(taxable)},
            {"item_type", "goods"},
            {"type_id", product}});
        // The bill's header amount is this sum, so it has to grow with the same figure the line
        // carries.
        taxables[to] += taxable;
    }
    const qint64 cash = m_server.chart().standard(owner, Chart::Standard::Cash);
    for (int i = 0; i < suppliers.size(); ++i) {
        if (lines.at(i).empty())
            continue;
        // CGST and SGST are 9 % each. Rates are whole rupees, so the division is exact: 86000
        // paise give 7740 for each half, a total of 101480 and a payment of 50740.
        const qint64 half = (taxables.at(i) * 9 + 50) / 100;
        const qint64 total = taxables.at(i) + 2 * half;
        expectSaved(
            m_server.callAs(owner, QStringLiteral("purchase_add"),
                            {{"payment_type", "Debit"},
                             {"party_user_id", idText(suppliers.at(i))},
                             {"invoice_type", "GST"},
                             {"inv_number", toJsonString(QStringLiteral("PB-%1").arg(i + 1))},
                             {"inv_date", dayText(day)},
                             {"taxable_amount", text(taxables.at(i))},
                             {"cgst_amount", text(half)},
                             {"sgst_amount", text(half)},
                             {"igst_amount", "0.00"},
                             {"total_tax", text(2 * half)},
                             {"total_amount", text(total)},
                             {"final_total_amount", text(total)},
                             {"remark", "Spare parts"},
                             {"items", lines.at(i)}}),
            "parts purchase");
        // Reached only once the bill is saved, since expectSaved throws otherwise. Cash is the
        // paying account and the supplier the opposite one.
        expectSaved(m_server.callAs(owner, QStringLiteral("cash_add"),
                                    {{"cash_bank_account_id", idText(cash)},
                                     {"payment_receipt_type", "Payment"},
                                     {"opposite_account_id", idText(suppliers.at(i))},
                                     {"entry_date", dayText(day.addDays(7))},
                                     {"amount", text(total / 2)},
                                     {"remark", "Part payment of the parts bill"}}),
                    "supplier payment");
    }
}

} // namespace standin
