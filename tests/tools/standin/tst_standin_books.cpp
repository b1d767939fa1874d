// The stand-in's books: one chart of accounts per business (groups in one spelling, the ledger
// accounts every business starts with, one id per account), writes that name an account the
// business lacks refused, and every write posting balanced entries (an update reposts, a delete
// takes them away) while keeping what it was sent.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/amc_endpoints.h"
#include "standin/books.h"
#include "standin/chart.h"
#include "standin/gstin.h"
#include "standin/paise.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Each test on a hand-made garage builds one of these as a local, so the ids and balances it reads
// come from its own writes and not from another data row. The client, the server and `me` (the
// owner's id in the store's queries and the books) come from the base.
struct BooksFixture : SignedInStandin {
    BooksFixture() { signInGarage(QStringLiteral("9123456701")); }

    // The body may be left out because the final accounts and the group list are asked for without
    // parameters. Field names and amounts go out as the caller wrote them; nothing is checked or
    // filled in here.
    JsonObject post(const char* endpoint, const JsonObject& body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }

    // The rows of a list answer's "data".
    static QList<JsonObject> rowsOf(const JsonObject& answer) {
        // A refused answer, or one whose "data" is not an array, gives an empty list and not an
        // error, and elements that are not objects are dropped. A test that needs rows must
        // therefore check the size or what it finds in them.
        QList<JsonObject> rows;
        if (const Json* data = answer.if_contains("data"); data && data->is_array())
            for (const Json& row : data->get_array())
                if (row.is_object())
                    rows.append(row.get_object());
        return rows;
    }

    // The business's accounts as the journal and the account master list them.
    QList<JsonObject> accounts() {
        // Asks for page 1 and no more, so `accountNamed` and `balancesOf` know the accounts that
        // page lists.
        return rowsOf(post("customer_list", {{"type", "account_customer"}, {"page", 1}}));
    }

    // The id of the account of that name; -1 when there is none.
    qint64 accountNamed(const QString& name) {
        // Both name fields are compared because a party can be listed under its own name or its
        // company's. The first match wins. Every call fetches the list again, so tests keep the
        // ids they need, mostly in a `Ledger`.
        for (const JsonObject& row : accounts())
            if (textAt(row, "username") == name || textAt(row, "company_name") == name)
                return intAt(row, "id");
        return -1;
    }

    // The id lies inside the answer's "customer" object, while `addSupplier` finds its id at the
    // top level of the answer. The mobile number is the same for every customer, so tests must
    // tell customers apart by name or id.
    qint64 addCustomer(const char* name) {
        const JsonObject answer =
            post("customer_add_update", {{"name", name}, {"mobile_number", "9800000001"}});
        return intAt(answer.at("customer").as_object(), "id");
    }

    // Shorthand for literal names. It passes on the -1 of `accountNamed`, so a misspelt account
    // shows up as a write refused later and not as a failure here.
    qint64 id(const char* name) { return accountNamed(QString::fromLatin1(name)); }

    // A product of the business's own catalogue.
    qint64 addProduct(const char* name, const char* price) {
        // The answer is not read: the id comes from the store by owner and name. With two products
        // of one name, max(id) picks the one added last, which is the one just created.
        post("product_create", {{"name", name}, {"selling_price", price}});
        return server.store().number(QStringLiteral("SELECT max(id) FROM catalogue WHERE"
                                                    " owner_id = ? AND name = ?"),
                                     {me, QString::fromLatin1(name)});
    }

    // A job card of `customer` with a service and `parts` of `product`, its prices times
    // `factor`: its id. With `card`, that card is saved so instead.
    qint64 addJobCard(qint64 customer, qint64 product, int parts, double factor = 1,
                      qint64 card = 0) {
        // No test adds a service, yet the query below needs one in this owner's catalogue. The
        // service list is asked for first and its answer dropped; keep the two steps in this
        // order. min(id) then picks the same service on each call for a garage.
        post("service_list", {{"page", 1}});
        const qint64 service = server.store().number(
            QStringLiteral("SELECT min(id) FROM catalogue WHERE kind = 'service' AND owner_id = ?"),
            {me});
        // One service at 1,000.00 with 9% CGST and 9% SGST: 1000 + 90 + 90 = 1180. With factor 1.5
        // the line reads 1500 + 135 + 135 = 1770. The amounts go as JSON numbers, the ids and the
        // quantity as text.
        JsonObject line{{"service_id", std::to_string(service)},
                        {"price", 1000 * factor},
                        {"quantity", "1"},
                        {"taxable_amount", 1000 * factor},
                        {"cgst_amount", 90 * factor},
                        {"sgst_amount", 90 * factor},
                        {"total_amount", 1180 * factor}};
        // A part costs 200.00 here although the test product's catalogue price is 300, so the
        // expected "Parts Sales" figures hold only if the books use the line sent. Two parts give
        // 400 + 36 + 36 = 472. The factor changes the price and not the quantity, so an edited
        // card uses as much stock as before.
        JsonObject part{
            {"product_id", std::to_string(product)}, {"price", 200 * factor},
            {"quantity", std::to_string(parts)},     {"taxable_amount", 200 * parts * factor},
            {"cgst_amount", 18 * parts * factor},    {"sgst_amount", 18 * parts * factor},
            {"total_amount", 236 * parts * factor}};
        // The card goes as a multipart form, its two line lists packed as JSON text inside single
        // fields. The final total must equal the sum of the line totals: with two parts 1180 + 472
        // = 1652, the 165200 paise that `writeMoves` expects on the customer.
        QList<QPair<QString, QString>> fields{
            {QStringLiteral("customer_id"), QString::number(customer)},
            {QStringLiteral("jobsheet_service"),
             platform::json::compactJson(Json(JsonArray{line}))},
            {QStringLiteral("jobsheet_product"),
             platform::json::compactJson(Json(JsonArray{part}))},
            {QStringLiteral("final_total_amount"), QString::number((1180 + 236 * parts) * factor)}};
        // The id is what makes the save an edit, so it is sent with the update endpoint alone; a
        // `card` of 0 means a new card.
        if (card != 0)
            fields.append({QStringLiteral("jobsheet_id"), QString::number(card)});
        const JsonObject created =
            client->multipart(card != 0 ? QStringLiteral("garage_shop_jobcard_update")
                                        : QStringLiteral("garage_shop_jobcard_create"),
                              fields);
        // QVERIFY returns without a value, so it cannot be used in a function that returns an id.
        // A card that was not saved is reported with the server's message and answered as 0, which
        // `runWrite` turns into status 0.
        const Json* saved = created.if_contains("garage_jobsheet");
        if (saved == nullptr || !saved->is_object())
            qWarning("job card not saved: %s", qPrintable(textAt(created, "message")));
        return saved != nullptr && saved->is_object() ? intAt(saved->as_object(), "id") : 0;
    }

    // Group 3 is also where `runEveryWrite` puts its opening creditor and where the seeded
    // garage's suppliers are looked up. Both name fields get the same text, so the supplier has
    // one name in the lookups, in `balancesOf` and in the payable report.
    qint64 addSupplier(const char* name) {
        return intAt(post("account_party_add_update",
                          {{"name", name}, {"company_name", name}, {"group_name_id", "3"}}),
                     "id");
    }
};

// Every account's balance in the books (debits less credits, paise), by the account's name.
QHash<QString, qint64> balancesOf(BooksFixture& f) {
    // Postings carry account ids, while the expected moves are written with names, so the names
    // are read first. The company name is preferred and the plain name is used when it is empty.
    // Two accounts with one name would be added together, so the tests give theirs different
    // names.
    QHash<qint64, QString> names;
    for (const JsonObject& row : f.accounts())
        names.insert(intAt(row, "id"), textAt(row, "company_name").isEmpty()
                                           ? textAt(row, "username")
                                           : textAt(row, "company_name"));
    QHash<QString, qint64> out;
    for (const standin::Books::Posting& posting : f.server.books().postings(f.me)) {
        // An account missing from the list appears under its id as text, so its postings still
        // count and spoil an exact comparison instead of vanishing.
        const QString name = names.value(posting.account, QString::number(posting.account));
        out[name] += posting.debit - posting.credit;
        // Accounts at zero are left out, so an account whose postings cancel compares equal to one
        // that was not touched; the delete tests rely on that. Dropping one halfway is harmless:
        // after +500 and -500 it is gone, and a later +100 starts again from 0 and gives 100.
        if (out.value(name) == 0)
            out.remove(name);
    }
    return out;
}

// What moved between two sets of balances.
QHash<QString, qint64> movedBetween(const QHash<QString, qint64>& before,
                                    const QHash<QString, qint64>& after) {
    // Starting from `after` keeps accounts that are new there with their full balance. An account
    // found only in `before` is created at 0 and ends negative: 500 before and nothing after gives
    // -500.
    QHash<QString, qint64> out = after;
    for (auto it = before.begin(); it != before.end(); ++it) {
        out[it.key()] -= it.value();
        // Unchanged accounts are dropped, so the result can be compared whole with a table of
        // moves, and one account too many fails the test just as a wrong amount does.
        if (out.value(it.key()) == 0)
            out.remove(it.key());
    }
    return out;
}

// The debits less the credits of every source the owner posted: each must be 0.
QStringList unbalancedSources(BooksFixture& f) {
    // The key joins kind and id, because vouchers of different kinds may have the same number.
    // Summing by source finds errors that a grand total hides: one voucher 100 over and another
    // 100 under add up to 0, but both are listed here.
    QHash<QString, qint64> sums;
    for (const standin::Books::Posting& posting : f.server.books().postings(f.me))
        sums[posting.source.kind + u':' + QString::number(posting.source.id)] +=
            posting.debit - posting.credit;
    // The keys themselves are returned, so a failed comparison with an empty list prints which
    // vouchers are off. Their order is that of the hash and means nothing.
    QStringList out;
    for (auto it = sums.begin(); it != sums.end(); ++it)
        if (it.value() != 0)
            out << it.key();
    return out;
}

// Both amounts are sent and one of them is 0: a debit of 300 goes as 300 and 0. Any side other
// than "debit" is treated as a credit. The caller has to add the opposite line that balances the
// journal.
JsonObject journalLine(const char* side, qint64 account, double amount) {
    const bool debit = QLatin1String(side) == QLatin1String("debit");
    return JsonObject{{"party_user_id", account},
                      {"entry_type", side},
                      {"debit_amount", debit ? amount : 0.0},
                      {"credit_amount", debit ? 0.0 : amount}};
}

// The accounts the writes of a new garage name.
struct Ledger {
    // The first five are account ids and can stand in any account field of a write. They belong to
    // the garage `ledgerOf` filled and mean nothing in another fixture.
    qint64 customer = 0;
    qint64 supplier = 0;
    qint64 cash = 0;
    qint64 bank = 0;
    qint64 expense = 0;
    // A catalogue id and not an account: it goes into a goods line's "type_id", a card's
    // "product_id" and the stock reports.
    qint64 filter = 0;
};

// "Cash" and "Office Expenses" are looked up and not made, so a new business must already have
// them; the customer, supplier, bank and product are added. No opening balance is sent, so the
// figures a test reads afterwards come from its writes. Call it once per fixture, or the names are
// no longer unique.
Ledger ledgerOf(BooksFixture& f) {
    Ledger l;
    l.customer = f.addCustomer("Asha Rao");
    l.supplier = f.addSupplier("Shree Auto Parts");
    l.cash = f.id("Cash");
    l.expense = f.id("Office Expenses");
    // The account is sent with bank details and no group. The balance sheet check expects the
    // "Bank Accounts" group to hold exactly this account's closing balance, so a second bank
    // account with money in it would break that check.
    l.bank = intAt(f.post("account_party_add_update", {{"name", "HDFC Current"},
                                                       {"bank_name", "HDFC Bank"},
                                                       {"ifsc_code", "HDFC0000123"},
                                                       {"bank_account_number", "5010001"}}),
                   "id");
    l.filter = f.addProduct("Oil Filter", "300");
    return l;
}

// A bill as the voucher forms send it: taxable value, CGST and SGST (or IGST), its lines.
JsonObject bill(qint64 party, const QString& paidBy, const QString& taxable, const QString& cgst,
                const QString& sgst, const QString& igst, const QString& total, JsonArray items) {
    // `paidBy` decides where the money goes: "Debit" leaves it owed on the party, an account's id
    // as text pays it there at once. Nothing is added up here, so the caller must send figures
    // that agree, such as 2000 + 180 + 180 = 2360. `total` fills both total fields; a sale with
    // round-off overwrites the final one afterwards.
    return JsonObject{{"payment_type", paidBy.toStdString()},
                      {"party_user_id", std::to_string(party)},
                      {"invoice_type", "GST"},
                      {"inv_date", "2026-04-07"},
                      {"taxable_amount", taxable.toStdString()},
                      {"cgst_amount", cgst.toStdString()},
                      {"sgst_amount", sgst.toStdString()},
                      {"igst_amount", igst.toStdString()},
                      {"total_amount", total.toStdString()},
                      {"final_total_amount", total.toStdString()},
                      {"items", std::move(items)}};
}

// It has no "type_id", so the line points at no product and the stock check does not count it. GST
// rates are absent too; `savesComeBackAsSent` adds them where it needs them.
Json serviceLine(double taxable) {
    return JsonObject{{"item_name", "Wash"},
                      {"quantity", 1.0},
                      {"rate", taxable},
                      {"taxable_amount", taxable},
                      {"item_type", "service"}};
}

// The rate follows from the other two, so `quantity` must not be 0. An edit by 1.5 multiplies both
// quantity and value, and the unit price stays: 2000 / 10 and 3000 / 15 are both 200.
Json goodsLine(qint64 product, double quantity, double taxable) {
    return JsonObject{{"item_name", "Oil Filter"},  {"quantity", quantity},
                      {"rate", taxable / quantity}, {"taxable_amount", taxable},
                      {"item_type", "goods"},       {"type_id", product}};
}

// Whether the write is a payment on a job card made before it.
bool onAJobCard(const QString& write) {
    // The card with a service and a part shares the prefix but makes a card of its own, so it is
    // ruled out by name. The callers use the answer to decide whether to prepare a card first and,
    // in the delete test, whether the write goes away with its card.
    return write.startsWith(QLatin1String("job card ")) &&
           write != QLatin1String("job card with a service and a part");
}

// An edit of a write: its amounts times `factor`, saved over what `added` answered.
struct Edit {
    // Applied to the amounts of the first write and not to what is stored, so 1.5 on a sale of
    // 2,000.00 saves 3,000.00.
    double factor = 1;
    // The whole answer is kept because the id sits under different keys: "id", "journal_id",
    // "quick_entry_id" or "payment_id".
    JsonObject added;
};

// The voucher endpoints' stem and id key of a write saved as a stored voucher, a journal or a
// quick entry; none for the others.
std::optional<std::pair<const char*, const char*>> voucherOf(const QString& write) {
    // The keys are the write names of `writeMoves`, which `runWrite` and `runEveryWrite` also
    // spell out, so a renamed write must change in all of them. The stem gives the endpoints, such
    // as "sale_add" and "sale_update"; the second text is the field the update takes the id in.
    static const QHash<QString, std::pair<const char*, const char*>> stems{
        {QStringLiteral("credit sale with GST"), {"sale", "sale_id"}},
        {QStringLiteral("cash sale"), {"sale", "sale_id"}},
        {QStringLiteral("sale with discount and round-off"), {"sale", "sale_id"}},
        {QStringLiteral("purchase of 10 oil filters"), {"purchase", "purchase_id"}},
        {QStringLiteral("expense"), {"expense", "expense_voucher_id"}},
        {QStringLiteral("GST expense"), {"gst_expense", "gst_expense_id"}},
        {QStringLiteral("sales return"), {"credit_note", "credit_note_id"}},
        {QStringLiteral("purchase return"), {"debit_note", "debit_note_id"}},
        {QStringLiteral("cash receipt"), {"cash", "cash_bank_voucher_id"}},
        {QStringLiteral("bank payment"), {"bank", "cash_bank_voucher_id"}},
        {QStringLiteral("journal"), {"journal", "journal_id"}},
        {QStringLiteral("quick entry receipt"), {"quick_entry", "quick_entry_id"}},
        {QStringLiteral("quick entry payment"), {"quick_entry", "quick_entry_id"}},
    };
    const auto found = stems.constFind(write);
    // Job cards, their payments and the AMC sale end here: they have endpoints of their own, and
    // the delete test uses the empty result to send them another way.
    if (found == stems.constEnd())
        return std::nullopt;
    return *found;
}

// Runs one write of the table (a payment on `card`), or saves `edit` over it; what it answered.
JsonObject runWrite(BooksFixture& f, const Ledger& l, const QString& write, qint64 card = 0,
                    const Edit* edit = nullptr) {
    // Without an edit the factor is 1, so the add and the update of a write are built by the same
    // lines and can differ only in the factor and the id.
    const double k = edit ? edit->factor : 1;
    // Two decimals in fixed notation, as the amounts of the forms are written: 2000 at factor 1.5
    // becomes "3000.00" and not an exponent form.
    const auto money = [k](double rupees) { return QString::number(rupees * k, 'f', 2); };
    const QString debit = QStringLiteral("Debit");
    // The endpoint of the write's kind: its add, or its update with the id it answered.
    const auto save = [&](JsonObject body) {
        // The result is used without a test, so `save` may be called only for writes that
        // `voucherOf` knows. The job card, AMC and payment branches post directly instead.
        const auto voucher = voucherOf(write);
        const QString stem = QString::fromLatin1(voucher->first);
        if (edit == nullptr)
            return f.client->post(stem + QStringLiteral("_add"), body);
        const char* idKey = voucher->second;
        // Journals and quick entries answer with the same key their update expects. The other
        // vouchers answer "id" but want, for example, "sale_id", so the number is read under one
        // name and sent under another.
        const char* answered = QLatin1String(idKey) == QLatin1String("journal_id") ||
                                       QLatin1String(idKey) == QLatin1String("quick_entry_id")
                                   ? idKey
                                   : "id";
        body[idKey] = std::to_string(intAt(edit->added, answered));
        return f.client->post(stem + QStringLiteral("_update"), body);
    };
    // Owed by the customer: 2000 + 180 + 180 = 2360 at factor 1. An edit scales the line as well
    // as the totals, so the two still agree.
    if (write == QLatin1String("credit sale with GST"))
        return save(bill(l.customer, debit, money(2000), money(180), money(180), money(0),
                         money(2360), JsonArray{serviceLine(2000 * k)}));
    // The cash account's id stands where "Debit" would, so the 118.00 lands in Cash and the
    // customer's balance does not move.
    if (write == QLatin1String("cash sale"))
        return save(bill(l.customer, QString::number(l.cash), money(100), money(9), money(9),
                         money(0), money(118), JsonArray{serviceLine(100 * k)}));
    // These figures are fixed text, so an edit's factor has no effect on them. 900.50 + 81.05 +
    // 81.05 = 1062.60, and 0.40 of round-off makes 1063.00. The taxable value is what is left
    // after the discount of 100, so Sales is expected to show 1,000.50 and Discount 100.00.
    if (write == QLatin1String("sale with discount and round-off")) {
        JsonObject body = bill(l.customer, debit, "900.50", "81.05", "81.05", "0.00", "1062.60",
                               JsonArray{serviceLine(900.5)});
        body["discount_amount"] = "100";
        body["round_off_amount"] = "0.40";
        body["final_total_amount"] = "1063.00";
        return save(body);
    }
    // Goods and not a service, so it raises the stock as well: 10 filters at 200.00, the cost the
    // stock check later values the rest at.
    if (write == QLatin1String("purchase of 10 oil filters"))
        return save(bill(l.supplier, debit, money(2000), money(180), money(180), money(0),
                         money(2360), JsonArray{goodsLine(l.filter, 10 * k, 2000 * k)}));
    // Here "entry_type" carries the id of the account that pays and not a side. The supplier is
    // named as the party, but the expected moves touch only the expense and Cash.
    if (write == QLatin1String("expense"))
        return save({{"party_user_id", std::to_string(l.supplier)},
                     {"expense_account_id", std::to_string(l.expense)},
                     {"entry_type", std::to_string(l.cash)},
                     {"inv_date", "2026-04-07"},
                     {"total_amount", money(500).toStdString()}});
    // Taxed by IGST alone, 180 on 1000, with CGST and SGST sent as zero. The expected moves name
    // neither of those two accounts, so a zero tax must leave no balance behind. The expense
    // account is added to the bill, which has no field for it.
    if (write == QLatin1String("GST expense")) {
        JsonObject body = bill(l.supplier, debit, money(1000), money(0), money(0), money(180),
                               money(1180), JsonArray{serviceLine(1000 * k)});
        body["expense_account_id"] = std::to_string(l.expense);
        return save(body);
    }
    // Sent as an ordinary bill with positive amounts. The credit note endpoint is what turns the
    // entries round, so the customer is credited and the output taxes are debited.
    if (write == QLatin1String("sales return"))
        return save(bill(l.customer, debit, money(100), money(9), money(9), money(0), money(118),
                         JsonArray{serviceLine(100 * k)}));
    // One filter goes back at its cost of 200.00, so this debit note also takes 1 out of the
    // stock. At factor 1.5 the quantity becomes 1.5, which keeps the unit price the same.
    if (write == QLatin1String("purchase return"))
        return save(bill(l.supplier, debit, money(200), money(18), money(18), money(0), money(236),
                         JsonArray{goodsLine(l.filter, 1 * k, 200 * k)}));
    if (write == QLatin1String("cash receipt"))
        return save({{"cash_bank_account_id", std::to_string(l.cash)},
                     {"payment_receipt_type", "Receipt"},
                     {"opposite_account_id", std::to_string(l.customer)},
                     {"entry_date", "2026-04-07"},
                     {"amount", money(1000).toStdString()}});
    if (write == QLatin1String("bank payment"))
        return save({{"cash_bank_account_id", std::to_string(l.bank)},
                     {"payment_receipt_type", "Payment"},
                     {"opposite_account_id", std::to_string(l.supplier)},
                     {"entry_date", "2026-04-07"},
                     {"amount", money(750).toStdString()}});
    // Both lines carry the same amount, so the journal balances at any factor. The voucher number
    // is the same in the add and the update, and `aReopenedJournalSavesUnchanged` sends it again,
    // so change it in both places.
    if (write == QLatin1String("journal"))
        return save({{"voucher_type", "Journal Entry"},
                     {"voucher_date", "2026-04-07"},
                     {"voucher_number", "JV-1"},
                     {"items", JsonArray{journalLine("debit", l.expense, 300 * k),
                                         journalLine("credit", l.cash, 300 * k)}}});
    // One entry in a list of entries, and one branch for both directions: a receipt of 450.00 from
    // the customer, or a payment of 200.00 to the supplier. The ending of the write's name picks
    // the side, the party and the amount together.
    if (write == QLatin1String("quick entry receipt") ||
        write == QLatin1String("quick entry payment")) {
        const bool receipt = write.endsWith(QLatin1String("receipt"));
        return save(
            {{"entries", JsonArray{JsonObject{
                             {"cash_bank_account_id", std::to_string(l.cash)},
                             {"payment_receipt_type", receipt ? "Receipt" : "Payment"},
                             {"party_user_id", std::to_string(receipt ? l.customer : l.supplier)},
                             {"voucher_date", "2026-04-07"},
                             {"amount", money(receipt ? 450 : 200).toStdString()}}}}});
    }
    if (write == QLatin1String("job card with a service and a part")) {
        // An id of 0 creates the card and any other saves over it. The small answer built from the
        // result has the "status" and "id" of a voucher's answer, so callers can treat a card like
        // the other writes.
        const qint64 saved =
            f.addJobCard(l.customer, l.filter, 2, k, edit ? intAt(edit->added, "id") : 0);
        return JsonObject{{"status", saved > 0 ? 1 : 0}, {"id", saved}};
    }
    // Each run makes a plan of its own, listed at 999 with an offer price of 900. The customer
    // pays the 900, and that is the income the books must show. An edit is not looked at here, so
    // the update test leaves this write out.
    if (write == QLatin1String("AMC sale paid in cash")) {
        const qint64 plan = f.server.amc().addPlan(
            f.me, QStringLiteral("Gold"), QStringLiteral("999"), {}, QStringLiteral("900"));
        return f.post("purchase_amc", {{"amc_plan_id", plan},
                                       {"customer_id", l.customer},
                                       {"payment_method", "Cash"},
                                       {"paid_amount", 900}});
    }
    // The job card's payments: its advance, a discount, and a due payment into the bank.
    JsonObject payment{{"jobsheet_id", std::to_string(card)}};
    // Payments need `card` to be the id of a saved card. A name that none of the tests above match
    // falls through to the last branch and is sent as a due payment, so a new write needs its own
    // branch before this point.
    if (write == QLatin1String("job card advance")) {
        payment["payment_type"] = "Advance Payment";
        payment["payment_amount"] = money(500).toStdString();
        payment["account_id"] = std::to_string(l.cash);
    } else if (write == QLatin1String("job card discount")) {
        payment["payment_type"] = "Discount";
        // A discount brings in no money, so it names no account and sends "discount_amount" in
        // place of "payment_amount".
        payment["discount_amount"] = money(52).toStdString();
    } else {
        payment["payment_type"] = "Received Payment";
        payment["payment_amount"] = money(300).toStdString();
        payment["account_id"] = std::to_string(l.bank);
    }
    // The card's id is sent in either case; the payment's own id comes from the first answer and
    // picks which of the card's payments is changed.
    if (edit != nullptr) {
        payment["payment_id"] = std::to_string(intAt(edit->added, "payment_id"));
        return f.post("garage_shop_jobcard_payment_update", payment);
    }
    return f.post("garage_shop_jobcard_payment_add", payment);
}

using Moves = QHash<QString, qint64>;

// Every write of the table in one garage, the job card's payments on one card, and a pair of
// opening balances that answer each other.
void runEveryWrite(BooksFixture& f, const Ledger& l) {
    // The card comes first because the three payments are made on it. With its one part it is
    // billed 1200.00 before tax, and the card of the table, with two parts, 1400.00. The registers
    // check adds exactly these two figures, and the stock check counts 1 + 2 parts, so changing
    // either card changes both checks.
    const qint64 card = f.addJobCard(l.customer, l.filter, 1);
    for (const char* write :
         {"credit sale with GST", "cash sale", "sale with discount and round-off",
          "purchase of 10 oil filters", "expense", "GST expense", "sales return", "purchase return",
          "cash receipt", "bank payment", "journal", "quick entry receipt", "quick entry payment",
          "job card with a service and a part", "job card advance", "job card discount",
          "job card due payment", "AMC sale paid in cash"}) {
        const JsonObject answer = runWrite(f, l, QString::fromLatin1(write), card);
        // In a helper a failed QVERIFY would only leave the helper, and the test would go on with
        // books that lack some writes. qFatal stops the whole run and names the write.
        if (intAt(answer, "status") != 1)
            qFatal("%s: %s", write, qPrintable(textAt(answer, "message")));
    }
    // The two openings are 1,500.00 each on opposite sides, so they add up to 0 and the balance
    // sheet keeps no difference. With one of them alone it would show 1,500.00. `side` is a plain
    // pointer, so it is compared through std::string to compare the text and not the address.
    for (const auto& [name, side] : {std::pair{"Opening Debtor", "Dr"}, {"Opening Creditor", "Cr"}})
        f.post("account_party_add_update",
               {{"name", name},
                {"company_name", name},
                {"group_name_id", side == std::string("Dr") ? "2" : "3"},
                {"opening_balance", "1500"},
                {"ac_entry_type", side}});
}

// What each write of the table moves, by account name (debits less credits, paise).
QList<std::pair<QString, Moves>> writeMoves() {
    const QString customer = QStringLiteral("Asha Rao");
    const QString supplier = QStringLiteral("Shree Auto Parts");
    // Debits are positive and credits negative, so each row must add up to 0. The discounted sale:
    // 106300 + 10000 - 100050 - 8105 - 8105 - 40 = 0. The rows used by the update test are halved
    // there, so their amounts must be even numbers of paise or the halves would be cut off.
    return {
        {QStringLiteral("credit sale with GST"), Moves{{customer, 236000},
                                                       {"Sales", -200000},
                                                       {"Output CGST", -18000},
                                                       {"Output SGST", -18000}}},
        {QStringLiteral("cash sale"),
         Moves{{"Cash", 11800}, {"Sales", -10000}, {"Output CGST", -900}, {"Output SGST", -900}}},
        {QStringLiteral("sale with discount and round-off"), Moves{{customer, 106300},
                                                                   {"Discount", 10000},
                                                                   {"Sales", -100050},
                                                                   {"Output CGST", -8105},
                                                                   {"Output SGST", -8105},
                                                                   {"Round Off", -40}}},
        {QStringLiteral("purchase of 10 oil filters"), Moves{{"Purchase", 200000},
                                                             {"Input CGST", 18000},
                                                             {"Input SGST", 18000},
                                                             {supplier, -236000}}},
        {QStringLiteral("expense"), Moves{{"Office Expenses", 50000}, {"Cash", -50000}}},
        {QStringLiteral("GST expense"),
         Moves{{"Office Expenses", 100000}, {"Input IGST", 18000}, {supplier, -118000}}},
        {QStringLiteral("sales return"), Moves{{"Sales Returns", 10000},
                                               {"Output CGST", 900},
                                               {"Output SGST", 900},
                                               {customer, -11800}}},
        {QStringLiteral("purchase return"), Moves{{supplier, 23600},
                                                  {"Purchase Returns", -20000},
                                                  {"Input CGST", -1800},
                                                  {"Input SGST", -1800}}},
        {QStringLiteral("cash receipt"), Moves{{"Cash", 100000}, {customer, -100000}}},
        {QStringLiteral("bank payment"), Moves{{supplier, 75000}, {"HDFC Current", -75000}}},
        {QStringLiteral("journal"), Moves{{"Office Expenses", 30000}, {"Cash", -30000}}},
        {QStringLiteral("quick entry receipt"), Moves{{"Cash", 45000}, {customer, -45000}}},
        {QStringLiteral("quick entry payment"), Moves{{supplier, 20000}, {"Cash", -20000}}},
        {QStringLiteral("job card with a service and a part"), Moves{{customer, 165200},
                                                                     {"Service Income", -100000},
                                                                     {"Parts Sales", -40000},
                                                                     {"Output CGST", -12600},
                                                                     {"Output SGST", -12600}}},
        {QStringLiteral("job card advance"), Moves{{"Cash", 50000}, {customer, -50000}}},
        {QStringLiteral("job card discount"), Moves{{"Discount", 5200}, {customer, -5200}}},
        {QStringLiteral("job card due payment"),
         Moves{{"HDFC Current", 30000}, {customer, -30000}}},
        {QStringLiteral("AMC sale paid in cash"), Moves{{"AMC Income", -90000}, {"Cash", 90000}}},
    };
}

// Fills the first garage as "--seed-jobcards 50" does and signs `s` in as its owner: his id
// (0 when the seed failed).
qint64 signedInToASeededGarage(SignedInStandin& s) {
    // Seeding comes before signing in, because the phone number to sign in with is read from the
    // users it creates. The callers check the id returned for being above 0, since a helper that
    // returns a value cannot use QVERIFY.
    QString error;
    if (!s.server.seedJobCards(50, &error)) {
        qWarning("seeding failed: %s", qPrintable(error));
        return 0;
    }
    s.signIn(s.server.store()
                 .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                 ->value(QStringLiteral("phone"))
                 .toString());
    return s.server.store().number(
        QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' ORDER BY id LIMIT 1"));
}

// A report's money at `key`, in paise.
qint64 paiseAt(const JsonObject& answer, const char* key) {
    // Amounts become whole paise, so comparisons are exact and sums do not drift: 2360.00 is
    // 236000. A missing key or an unreadable amount gives -1, which cannot match the positive
    // figure most checks expect.
    const Json* value = answer.if_contains(key);
    return value ? standin::Paise::fromJson(*value).value_or(-1) : -1;
}

// The group of that name on a side of a final account.
JsonObject groupNamed(const JsonObject& answer, const char* side, const char* name) {
    // `side` is "assets" or "liabilities", and the name must match exactly, case included. A group
    // that is not there gives an empty object, from which `paiseAt` reads -1, so comparing it with
    // a real amount fails.
    for (const Json& group : answer.at(side).as_array())
        if (textAt(group.as_object(), "group_name") == QLatin1String(name))
            return group.as_object();
    return {};
}

} // namespace

// The macro has to stand outside any namespace, so it follows the end of the unnamed one. The
// alias matters too: the comma in QHash<QString, qint64> would be read as separating two macro
// arguments. The declaration lets a set of moves travel in a test table's column.
Q_DECLARE_METATYPE(Moves)

class StandinBooksTest : public QObject {
    Q_OBJECT
private slots:
    // Every group the account form's rules name is in the chart once, in one spelling, under
    // its main group.
    void theChartHasEveryGroupOnce_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("main");
        // Each text is both the label of its data row and the spelling the test demands, so a
        // typing error here fails as a missing group.
        const QList<QPair<const char*, const char*>> groups{
            {"Sundry Debtors", "Assets"},
            {"Sundry Creditors", "Liabilities"},
            {"Bank Accounts", "Assets"},
            {"Cash-in-hand", "Assets"},
            {"Duties & Taxes", "Liabilities"},
            {"Sales Account", "Income"},
            {"Purchase Account", "Expenses"},
            {"Expenses (Indirect)", "Expenses"},
            {"Expenses (Direct)", "Expenses"},
            {"Jobwork Expense", "Expenses"},
            {"Expense Account", "Expenses"},
            {"Income (Trading)", "Income"},
            {"Jobwork Income (Trading)", "Income"},
            {"Income", "Income"},
            {"Current Assets", "Assets"},
            {"Fixed Assets", "Assets"},
            {"Investments", "Assets"},
            {"Profit & Loss A/c", "Liabilities"},
            {"Stock-in-hand", "Assets"},
            {"Suspense Account", "Liabilities"},
            {"Partner Remuneration", "Expenses"},
            {"Partner Interest", "Expenses"},
            {"Misc. Expenses (Asset)", "Assets"},
            {"Capital Account", "Liabilities"},
            {"Current Liabilities", "Liabilities"},
            {"Deposits (Asset)", "Assets"},
            {"Loans (Liability)", "Liabilities"},
            {"Secured Loans", "Liabilities"},
            {"Unsecured Loans", "Liabilities"},
            {"Provisions", "Liabilities"},
        };
        for (const auto& [group, main] : groups)
            QTest::newRow(group) << QString::fromLatin1(group) << QString::fromLatin1(main);
    }

    void theChartHasEveryGroupOnce() {
        QFETCH(QString, group);
        QFETCH(QString, main);
        BooksFixture f;
        // Counts the rows that match, since both none and two are failures.
        int found = 0;
        for (const JsonObject& row : BooksFixture::rowsOf(f.post("group_name_list"))) {
            const QString name = textAt(row, "name");
            // These two are other spellings of "Expenses (Indirect)" and "Sales Account". They are
            // looked for in every row of the list, before the row is compared with the wanted
            // group, so the old spelling fails whichever group is being tested.
            QVERIFY2(name != QLatin1String("Indirect Expenses") &&
                         name != QLatin1String("Sales Accounts"),
                     qPrintable(name));
            // Compared without case first and exactly afterwards. A group spelt with another case
            // is thus caught as a wrong spelling and not passed over as a different group. The
            // whole name is compared, so "Income" does not match "Income (Trading)".
            if (name.compare(group, Qt::CaseInsensitive) != 0)
                continue;
            ++found;
            QCOMPARE(name, group);
            QCOMPARE(textAt(row, "main_group_name"), main);
        }
        QCOMPARE(found, 1);
    }

    // A new business can post to its starting ledger accounts from the first day: the journal
    // lists them under their groups, each with an id of its own.
    void aNewBusinessStartsWithItsLedgerAccounts_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("group");
        // `writeMoves` uses many of these names as its keys, so renaming an account here means
        // renaming it in the expected moves too.
        const QList<QPair<const char*, const char*>> accounts{
            {"Cash", "Cash-in-hand"},
            {"Discount", "Expenses (Indirect)"},
            {"Sales", "Sales Account"},
            {"Service Income", "Sales Account"},
            {"Parts Sales", "Sales Account"},
            {"Sales Returns", "Sales Account"},
            {"Purchase", "Purchase Account"},
            {"Purchase Returns", "Purchase Account"},
            {"Output CGST", "Duties & Taxes"},
            {"Output SGST", "Duties & Taxes"},
            {"Output IGST", "Duties & Taxes"},
            {"Input CGST", "Duties & Taxes"},
            {"Input SGST", "Duties & Taxes"},
            {"Input IGST", "Duties & Taxes"},
            {"Round Off", "Expenses (Indirect)"},
            {"AMC Income", "Income"},
            {"Capital", "Capital Account"},
        };
        for (const auto& [account, group] : accounts)
            QTest::newRow(account) << QString::fromLatin1(account) << QString::fromLatin1(group);
    }

    void aNewBusinessStartsWithItsLedgerAccounts() {
        QFETCH(QString, account);
        QFETCH(QString, group);
        BooksFixture f;
        const QList<JsonObject> accounts = f.accounts();
        // Every id seen so far. The check for a repeated id stands before the name filter, so it
        // covers the whole list and not just the account under test.
        QList<qint64> ids;
        int found = 0;
        for (const JsonObject& row : accounts) {
            QVERIFY2(!ids.contains(intAt(row, "id")), qPrintable(textAt(row, "id")));
            ids.append(intAt(row, "id"));
            if (textAt(row, "username") != account)
                continue;
            // Exactly one is expected: with none the business could not post to the account, and
            // with two `accountNamed` would find only the first.
            ++found;
            QCOMPARE(textAt(row, "group_name"), group);
        }
        QCOMPARE(found, 1);
    }

    // A voucher, a journal line or a quick entry naming an account the business lacks is
    // refused and nothing is kept; the same write naming the business's accounts is saved.
    void writesNamingAnUnknownAccountAreRefused_data() {
        // The short text picks the branch of the test that builds the pair of writes. "quick
        // entry" has no test of its own and takes the last branch, so a new row needs a new branch
        // before it.
        QTest::addColumn<QString>("write");
        QTest::newRow("sale to an unknown party") << "sale party";
        QTest::newRow("sale paid into an unknown account") << "sale paid";
        QTest::newRow("purchase from an unknown supplier") << "purchase party";
        QTest::newRow("cash voucher against an unknown account") << "cash opposite";
        QTest::newRow("bank voucher into an unknown bank") << "bank account";
        QTest::newRow("journal line on an unknown account") << "journal";
        QTest::newRow("quick entry for an unknown party") << "quick entry";
        QTest::newRow("another business's customer") << "foreign customer";
    }

    void writesNamingAnUnknownAccountAreRefused() {
        QFETCH(QString, write);
        BooksFixture f;
        const qint64 customer = f.addCustomer("Asha Rao");
        const qint64 cash = f.accountNamed(QStringLiteral("Cash"));
        // The good write uses these two ids, so a failed lookup must stop the test here. Otherwise
        // both writes would be refused and the reason would be hard to see.
        QVERIFY(customer > 0 && cash > 0);
        // Has to be an id that no account of this business has, which holds while the garage stays
        // as small as this one.
        const qint64 unknown = 424242;
        // A real customer on the same server, made by a second signed-in business. A check that
        // only asks whether the id exists would accept it; the write is refused only if the
        // account is looked up within the caller's own books.
        const qint64 foreign = [&f] {
            std::unique_ptr<standintest::StandinClient> other =
                f.signedInClient(QStringLiteral("9123456702"));
            const JsonObject answer =
                other->post(QStringLiteral("customer_add_update"), {{"name", "Elsewhere"}});
            return intAt(answer.at("customer").as_object(), "id");
        }();

        // The write as sent with the good accounts, and the account it names replaced.
        const auto sale = [&](qint64 party, const QString& paidInto) {
            JsonObject body{{"payment_type", paidInto.toStdString()},
                            {"party_user_id", std::to_string(party)},
                            {"invoice_type", "Without GST"},
                            {"inv_number", "SI-1"},
                            {"inv_date", "2026-04-07"},
                            {"taxable_amount", "100.00"},
                            {"total_amount", "100.00"},
                            {"final_total_amount", "100.00"}};
            body["items"] = JsonArray{JsonObject{{"item_name", "Wash"},
                                                 {"quantity", 1.0},
                                                 {"rate", 100.0},
                                                 {"total_amount", 100.0},
                                                 {"item_type", "service"}}};
            return body;
        };
        const auto cashVoucher = [&](qint64 account, qint64 opposite) {
            return JsonObject{{"cash_bank_account_id", std::to_string(account)},
                              {"payment_receipt_type", "Receipt"},
                              {"opposite_account_id", std::to_string(opposite)},
                              {"entry_date", "2026-04-07"},
                              {"amount", "250.50"}};
        };
        // The debit on Cash stays good in both versions and only the credit line's account
        // changes, so it is enough for one line of a journal to be wrong.
        const auto journal = [&](qint64 account) {
            return JsonObject{{"voucher_type", "Journal Entry"},
                              {"voucher_date", "2026-04-07"},
                              {"items", JsonArray{journalLine("debit", cash, 500),
                                                  journalLine("credit", account, 500)}}};
        };
        const auto quick = [&](qint64 party) {
            return JsonObject{
                {"entries", JsonArray{JsonObject{{"cash_bank_account_id", std::to_string(cash)},
                                                 {"payment_receipt_type", "Receipt"},
                                                 {"party_user_id", std::to_string(party)},
                                                 {"voucher_date", "2026-04-07"},
                                                 {"amount", "450"}}}}};
        };
        const char* endpoint = nullptr;
        JsonObject good;
        JsonObject bad;
        // Each branch must set the endpoint, the good write and the bad one. The two customer rows
        // share this one, because they differ only in whose id is used.
        if (write == QLatin1String("sale party") || write == QLatin1String("foreign customer")) {
            endpoint = "sale_add";
            good = sale(customer, QStringLiteral("Debit"));
            bad = sale(write == QLatin1String("sale party") ? unknown : foreign,
                       QStringLiteral("Debit"));
        } else if (write == QLatin1String("sale paid")) {
            endpoint = "sale_add";
            good = sale(customer, QString::number(cash));
            bad = sale(customer, QString::number(unknown));
        } else if (write == QLatin1String("purchase party")) {
            endpoint = "purchase_add";
            // The supplier is added only for the good write; the bad one is the same bill from an
            // id that nobody has.
            good = sale(f.addSupplier("Shree Auto Parts"), QStringLiteral("Debit"));
            bad = sale(unknown, QStringLiteral("Debit"));
        } else if (write == QLatin1String("cash opposite")) {
            endpoint = "cash_add";
            good = cashVoucher(cash, customer);
            bad = cashVoucher(cash, unknown);
        } else if (write == QLatin1String("bank account")) {
            endpoint = "bank_add";
            // The bank account is made here because the voucher needs one that exists. In the bad
            // write the bank is the unknown account while the customer on the other side stays
            // good.
            const qint64 bank =
                intAt(f.post("account_party_add_update", {{"name", "Ravi"},
                                                          {"bank_name", "HDFC Bank"},
                                                          {"ifsc_code", "HDFC0000123"},
                                                          {"bank_account_number", "5010001"}}),
                      "id");
            good = cashVoucher(bank, customer);
            bad = cashVoucher(unknown, customer);
        } else if (write == QLatin1String("journal")) {
            endpoint = "journal_add";
            good = journal(customer);
            bad = journal(unknown);
        } else {
            endpoint = "quick_entry_add";
            good = quick(customer);
            bad = quick(unknown);
        }
        // The bad write goes first and the good one after it. They differ only in one account id,
        // so the success of the second shows that the refusal came from that account and not from
        // another field of the form.
        const JsonObject refused = f.post(endpoint, bad);
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Account not found"));
        const JsonObject saved = f.post(endpoint, good);
        QCOMPARE(intAt(saved, "status"), 1);
    }

    // Each write posts balanced entries to the accounts it names, by exactly its amounts.
    void everyWritePostsDoubleEntry_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<Moves>("moves");
        for (const auto& [write, moves] : writeMoves())
            QTest::newRow(qPrintable(write)) << write << moves;
    }

    void everyWritePostsDoubleEntry() {
        QFETCH(QString, write);
        QFETCH(Moves, moves);
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        // The card is made before the balances are read. Its own bill is then part of `before`,
        // and the difference holds the payment alone.
        const qint64 card = onAJobCard(write) ? f.addJobCard(l.customer, l.filter, 1) : 0;
        const Moves before = balancesOf(f);
        const JsonObject answer = runWrite(f, l, write, card);
        QVERIFY2(intAt(answer, "status") == 1, qPrintable(textAt(answer, "message")));
        // An exact match of the whole set: an entry to an account the row does not name fails just
        // like a wrong amount.
        QCOMPARE(movedBetween(before, balancesOf(f)), moves);
        // The net moves could be right although two vouchers err in opposite directions, so each
        // source is checked on its own too, the card made for the payments included.
        QCOMPARE(unbalancedSources(f), QStringList());
    }

    // An update reposts its voucher (the books move by exactly the change); a delete takes its
    // postings away; a canceled job card posts nothing.
    void updatesRepostAndDeletesRemove() {
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        // The balances before the first voucher. The test returns to this state twice, once by
        // deleting the vouchers and once by canceling the card.
        const Moves empty = balancesOf(f);
        const JsonObject sale = runWrite(f, l, QStringLiteral("credit sale with GST"));
        // From 2000 to 2500 with 9% twice, so the total goes from 2360 to 2950. The books may move
        // only by the difference: 590.00 on the customer, 500.00 on Sales and 45.00 on each tax.
        // An update that added its entries without removing the first ones would move them by the
        // full 2950.00.
        JsonObject changed = bill(l.customer, QStringLiteral("Debit"), "2500.00", "225.00",
                                  "225.00", "0.00", "2950.00", JsonArray{serviceLine(2500)});
        changed["sale_id"] = std::to_string(intAt(sale, "id"));
        // Read after the sale was added, so what is measured next is the update alone.
        const Moves first = balancesOf(f);
        QCOMPARE(intAt(f.post("sale_update", changed), "status"), 1);
        // The parentheses around the expected moves keep the commas inside the braces from being
        // read as further arguments of the macro.
        QCOMPARE(movedBetween(first, balancesOf(f)), (Moves{{"Asha Rao", 59000},
                                                            {"Sales", -50000},
                                                            {"Output CGST", -4500},
                                                            {"Output SGST", -4500}}));
        // Two more kinds of voucher, because their ids come under other keys and the quick entry
        // is deleted by an endpoint of its own.
        const JsonObject journal = runWrite(f, l, QStringLiteral("journal"));
        const JsonObject entry = runWrite(f, l, QStringLiteral("quick entry receipt"));
        QCOMPARE(intAt(f.post("account_entry_delete",
                              {{"entry_id", intAt(sale, "id")}, {"type", "sale"}}),
                       "status"),
                 1);
        QCOMPARE(intAt(f.post("account_entry_delete",
                              {{"entry_id", intAt(journal, "journal_id")}, {"type", "journal"}}),
                       "status"),
                 1);
        QCOMPARE(intAt(f.post("quick_entry_delete",
                              {{"quick_entry_id", intAt(entry, "quick_entry_id")}}),
                       "status"),
                 1);
        QCOMPARE(balancesOf(f), empty);

        const qint64 card = f.addJobCard(l.customer, l.filter, 1);
        // Shows that the card did post something. Without this, the last comparison would also
        // pass if job cards never reached the books.
        QVERIFY(balancesOf(f) != empty);
        QCOMPARE(intAt(f.post("garage_shop_jobcard_status_update",
                              {{"jobsheet_id", std::to_string(card)}, {"status", "Canceled"}}),
                       "status"),
                 1);
        QCOMPARE(balancesOf(f), empty);
    }

    // An update of each kind moves the books by exactly the change: every amount of the write
    // half as much again moves each account by half its first move. (An AMC sale has no
    // update; the sale with a discount takes the credit sale's path.)
    void anUpdateMovesTheBooksByTheChange_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<Moves>("moves");
        // A copy of each row and not a reference, because the moves are halved in place below.
        for (auto [write, moves] : writeMoves()) {
            if (write == QLatin1String("AMC sale paid in cash") ||
                write == QLatin1String("sale with discount and round-off"))
                continue;
            // The books already hold the first write, so saving it at 1.5 times its amounts should
            // add only the other half: 236000 on the customer becomes 118000.
            for (auto it = moves.begin(); it != moves.end(); ++it)
                it.value() /= 2;
            QTest::newRow(qPrintable(write)) << write << moves;
        }
    }

    void anUpdateMovesTheBooksByTheChange() {
        QFETCH(QString, write);
        QFETCH(Moves, moves);
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        const qint64 card = onAJobCard(write) ? f.addJobCard(l.customer, l.filter, 1) : 0;
        const JsonObject added = runWrite(f, l, write, card);
        QVERIFY2(intAt(added, "status") == 1, qPrintable(textAt(added, "message")));
        // Taken between the add and the update, so the add is not counted and only the repost is
        // measured.
        const Moves before = balancesOf(f);
        // The factor of 1.5 belongs to the halved moves of the table: the change is (1.5 - 1)
        // times the first amounts. Change one and the other must follow.
        const Edit edit{1.5, added};
        const JsonObject updated = runWrite(f, l, write, card, &edit);
        QVERIFY2(intAt(updated, "status") == 1, qPrintable(textAt(updated, "message")));
        QCOMPARE(movedBetween(before, balancesOf(f)), moves);
        QCOMPARE(unbalancedSources(f), QStringList());
    }

    // Every write deleted again through the endpoints gives every report its first answer (the
    // AMC sale is left out: nothing deletes a sold subscription).
    void deletingEverythingGivesTheFirstAnswers() {
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        // Asks for the reports in a fixed order, since the answers are later compared by position.
        // The three final accounts and the ledgers of five accounts follow the paged reports.
        const auto reports = [&f, &l] {
            QList<JsonObject> out;
            for (const char* report :
                 {"cash_report", "bank_report", "gst_report", "journal_report",
                  "sales_register_report", "purchase_register_report", "receivable_report",
                  "payable_report", "account_ledger_report", "stock_product_list"})
                out << f.post(report, {{"page", 1}});
            out << f.post("balance_sheet_report") << f.post("profit_loss_report")
                << f.post("trading_report");
            for (const qint64 account : {l.customer, l.supplier, l.cash, l.bank, l.expense})
                out << f.post("personal_ledger_report", {{"account_id", account}});
            return out;
        };
        // Read after `ledgerOf`, so the accounts and the product are in both sets of answers, and
        // before the card, which therefore has to be deleted again as well.
        const QList<JsonObject> first = reports();
        const qint64 card = f.addJobCard(l.customer, l.filter, 1);
        // Keeps each write with its answer, because the deletes need the kind of the write and the
        // id the server gave it.
        QList<std::pair<QString, JsonObject>> written;
        for (const auto& [write, moves] : writeMoves()) {
            if (write == QLatin1String("AMC sale paid in cash"))
                continue;
            const JsonObject answer = runWrite(f, l, write, card);
            QVERIFY2(intAt(answer, "status") == 1, qPrintable(write));
            written.append({write, answer});
        }
        const QList<JsonObject> during = reports();
        // Proves that the writes changed at least one report. Otherwise the final comparison would
        // hold even if the reports ignored everything that was entered.
        QVERIFY(!std::equal(during.begin(), during.end(), first.begin(), first.end()));
        for (const auto& [write, answer] : written) {
            JsonObject deleted;
            // Three ways to delete: a quick entry by its own endpoint, other vouchers by
            // "account_entry_delete" with a type, and job cards by theirs. The type is the
            // endpoint stem except that cash and bank vouchers share "cash_bank"; a journal also
            // gives its id under "journal_id".
            if (const auto voucher = voucherOf(write)) {
                const QLatin1String stem(voucher->first);
                if (stem == QLatin1String("quick_entry"))
                    deleted = f.post("quick_entry_delete",
                                     {{"quick_entry_id", intAt(answer, "quick_entry_id")}});
                else
                    deleted = f.post(
                        "account_entry_delete",
                        {{"entry_id",
                          intAt(answer, stem == QLatin1String("journal") ? "journal_id" : "id")},
                         {"type", stem == QLatin1String("cash") || stem == QLatin1String("bank")
                                      ? "cash_bank"
                                      : voucher->first}});
            } else if (!onAJobCard(write)) {
                deleted = f.post("garage_shop_jobcard_delete",
                                 {{"jobsheet_id", std::to_string(intAt(answer, "id"))}});
            } else {
                // Payments are not deleted one by one. They stay until the card they were made on
                // is deleted after the loop, which must remove their postings too.
                continue;
            }
            QVERIFY2(intAt(deleted, "status") == 1, qPrintable(write));
        }
        // The card the payments were made on goes with them.
        QCOMPARE(
            intAt(f.post("garage_shop_jobcard_delete", {{"jobsheet_id", std::to_string(card)}}),
                  "status"),
            1);
        const QList<JsonObject> last = reports();
        // Whole answers are compared, so a leftover row or a changed text fails even when the
        // totals agree. The message shows the start of both answers, cut to 800 characters each.
        for (qsizetype i = 0; i < first.size(); ++i)
            QVERIFY2(last.at(i) == first.at(i),
                     qPrintable(platform::json::compactJson(last.at(i)).left(800) +
                                QStringLiteral("\n  first: ") +
                                platform::json::compactJson(first.at(i)).left(800)));
    }

    // Another business's job card is not deleted: "Job card not found", and the card stays.
    void anotherBusinessCardIsNotDeleted() {
        BooksFixture owner;
        const Ledger l = ledgerOf(owner);
        const qint64 card = owner.addJobCard(l.customer, l.filter, 1);
        const auto other = owner.signedInClient(QStringLiteral("9123456799"));
        // The other business is signed in on the same server and names a card that exists, so only
        // the ownership check can refuse it.
        const JsonObject refused = other->post(QStringLiteral("garage_shop_jobcard_delete"),
                                               {{"jobsheet_id", std::to_string(card)}});
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Job card not found"));
        // Counted in the store itself, which shows that the row is still there whatever a list
        // would show.
        QCOMPARE(owner.server.store().number(QStringLiteral("SELECT count(*) FROM job_cards WHERE"
                                                            " id = ?"),
                                             {card}),
                 qint64(1));
    }

    // A payment into an account the business lacks, and a sale to a customer it lacks, are
    // refused and leave the books as they were.
    void refusedWritesPostNothing() {
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        const qint64 card = f.addJobCard(l.customer, l.filter, 1);
        const Moves before = balancesOf(f);
        // The card, the type and the amount are good and only the account is unknown, so a refusal
        // must come from the account.
        const JsonObject refused =
            f.post("garage_shop_jobcard_payment_add", {{"jobsheet_id", std::to_string(card)},
                                                       {"payment_type", "Received Payment"},
                                                       {"payment_amount", "300"},
                                                       {"account_id", "424242"}});
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Account not found"));
        // The plan is real and the amount is its price; the customer alone is unknown. The plan
        // has to be made first, or the sale would name two things the business lacks.
        const JsonObject amc = f.post(
            "purchase_amc", {{"amc_plan_id", f.server.amc().addPlan(f.me, QStringLiteral("Gold"),
                                                                    QStringLiteral("999"), {})},
                             {"customer_id", 424242},
                             {"paid_amount", 999}});
        QCOMPARE(intAt(amc, "status"), 0);
        // One comparison for both refusals: a payment or an AMC sale that was posted before being
        // refused would show here. The card's own bill is in both sets of balances.
        QCOMPARE(balancesOf(f), before);
    }

    // What the saves were sent comes back: a part's purchase price, stock and opening stock, a
    // sale's vehicle and its lines' GST rates, an AMC sale's price after the plan's changed, and
    // the commission of the employee asked for.
    void savesComeBackAsSent() {
        BooksFixture f;
        // The stock of 12 and the opening quantity of 4 differ on purpose of telling them apart:
        // the lists must answer 12. The purchase price is sent as "250" and comes back with two
        // decimals.
        QCOMPARE(intAt(f.post("product_create", {{"name", "Air Filter"},
                                                 {"selling_price", "350"},
                                                 {"purchase_price", "250"},
                                                 {"stock_quantity", "12"},
                                                 {"opening_qty", "4"},
                                                 {"opening_amount", "1000"}}),
                       "status"),
                 1);
        const JsonObject products = f.post("product_list", {{"search", "Air Filter"}});
        // A reference into `products`, which therefore has to stay alive; the same holds for the
        // other references taken from answers below. The product is read in "items" and in
        // "vehicle_parts", where its stock goes by another name.
        const JsonObject& item = products.at("items").as_array().at(0).as_object();
        QCOMPARE(textAt(item, "purchase_price"), QStringLiteral("250.00"));
        QCOMPARE(textAt(item, "stock_quantity"), QStringLiteral("12"));
        const JsonObject& part = products.at("vehicle_parts").as_array().at(0).as_object();
        QCOMPARE(textAt(part, "quantity"), QStringLiteral("12"));

        const qint64 customer = f.addCustomer("Asha Rao");
        JsonObject sale = bill(customer, QStringLiteral("Debit"), "100.00", "9.00", "9.00", "0.00",
                               "118.00", JsonArray{serviceLine(100)});
        sale["vehicle_id"] = "12";
        // The rates are set on the line inside the sale, through references, because `serviceLine`
        // does not send them. They go as numbers and are read back as the text "9", without
        // decimals.
        sale["items"].as_array().at(0).as_object()["sgst_percentage"] = 9;
        sale["items"].as_array().at(0).as_object()["cgst_percentage"] = 9;
        const qint64 id = intAt(f.post("sale_add", sale), "id");
        const JsonObject listed = f.post("sale_list", {{"id", id}});
        const JsonObject& voucher = listed.at("data").as_array().at(0).as_object();
        QCOMPARE(intAt(voucher, "vehicle_id"), qint64(12));
        const JsonObject& line = voucher.at("items").as_array().at(0).as_object();
        QCOMPARE(textAt(line, "sgst_percentage"), QStringLiteral("9"));
        QCOMPARE(textAt(line, "cgst_percentage"), QStringLiteral("9"));

        const qint64 plan = f.server.amc().addPlan(
            f.me, QStringLiteral("Gold"), QStringLiteral("2999"), {}, QStringLiteral("2499"));
        QCOMPARE(intAt(f.post("purchase_amc", {{"amc_plan_id", plan},
                                               {"customer_id", customer},
                                               {"payment_method", "Cash"},
                                               {"paid_amount", 2499}}),
                       "status"),
                 1);
        // Takes the offer price away from the plan after the sale. The subscription must still
        // show the 2499 it was sold for, so its amount has to be kept with the sale and not read
        // from the plan when listed.
        f.server.store().exec(QStringLiteral("UPDATE amc_plans SET offer_price_inr = NULL WHERE"
                                             " id = ?"),
                              {plan});
        const JsonObject sold = f.post("amc_subscription_list", {{"page", 1}});
        QCOMPARE(textAt(sold.at("amc_list").as_array().at(0).as_object(), "amount"),
                 QStringLiteral("2499"));

        // The two employees are written straight into the store. One will get a commission of his
        // own and the other none, so that both answers can be compared for the same service.
        f.server.store().exec(QStringLiteral("INSERT INTO employees (owner_id, name, status)"
                                             " VALUES (?, 'Ravi Kumar', 'Active'),"
                                             " (?, 'Imran', 'Active')"),
                              {f.me, f.me});
        const qint64 ravi = f.server.store().number(
            QStringLiteral("SELECT id FROM employees WHERE name = 'Ravi Kumar'"));
        const qint64 imran = f.server.store().number(
            QStringLiteral("SELECT id FROM employees WHERE name = 'Imran'"));
        // As in `addJobCard`, the service list is asked for before the query looks for a service
        // in the catalogue, and its answer is not used.
        f.post("service_list", {{"page", 1}});
        const qint64 service = f.server.store().number(
            QStringLiteral("SELECT min(id) FROM catalogue WHERE kind = 'service' AND owner_id = ?"),
            {f.me});
        // The commissions travel as JSON text inside the "service_id" field, a list of services
        // each with its rate, both here and in the general one below.
        const std::string commission =
            platform::json::compactJson(
                Json(JsonArray{JsonObject{{"service_id", service}, {"commission", "75"}}}))
                .toStdString();
        const std::string general =
            platform::json::compactJson(
                Json(JsonArray{JsonObject{{"service_id", service}, {"commission", "40"}}}))
                .toStdString();
        QCOMPARE(intAt(f.post("garage_shop_employee_commission_add_update",
                              {{"employee_id", ravi}, {"service_id", commission}}),
                       "status"),
                 1);
        QCOMPARE(
            intAt(f.post("general_commission_add_update", {{"service_id", general}}), "status"), 1);
        // Asks for the service list as seen for one employee and finds the commission of the
        // service set above. The results "no list", "no row" and an empty text tell three failures
        // apart: no services in the answer, the service not among them, or no commission on it.
        const auto commissionOf = [&](qint64 employee) {
            const JsonObject services =
                f.post("service_list", {{"employee_id", std::to_string(employee)}, {"page", 1}});
            const Json* rows = services.if_contains("services");
            // The list may come under either of two keys, so the second is tried only when the
            // first is absent.
            if (rows == nullptr)
                rows = services.if_contains("vehicle_service");
            if (rows == nullptr || !rows->is_array())
                return QStringLiteral("no list");
            for (const Json& row : rows->as_array()) {
                if (intAt(row.as_object(), "id") != service)
                    continue;
                const Json* list = row.as_object().if_contains("employee_commission");
                if (list == nullptr || !list->is_array() || list->as_array().empty())
                    return QString();
                return textAt(list->as_array().at(0).as_object(), "commission");
            }
            return QStringLiteral("no row");
        };
        // Both rates are stored for the same service. An employee's own 75 must win over the
        // general 40, and the employee without one must get the 40.
        QCOMPARE(commissionOf(ravi), QStringLiteral("75.00"));
        QCOMPARE(commissionOf(imran), QStringLiteral("40.00"));
    }

    // After every kind of write, the reports agree with each other and with the books.
    void theReportsAgree_data() {
        // One row for each rule, so a report that breaks one rule does not hide the others. Each
        // row fills a garage of its own; "net profit" is not tested by name and takes the last
        // branch.
        QTest::addColumn<QString>("invariant");
        for (const char* invariant : {"double entry", "balance sheet", "GST", "cash", "stock",
                                      "registers", "journal", "parties", "net profit"})
            QTest::newRow(invariant) << QString::fromLatin1(invariant);
    }

    void theReportsAgree() {
        QFETCH(QString, invariant);
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        runEveryWrite(f, l);
        const auto ledger = [&f](qint64 account) {
            return f.post("personal_ledger_report", {{"account_id", account}});
        };
        // Goes through the pages until the page number reaches "total_pages" and returns all the
        // rows together with the last answer, whose totals are compared. A check on one page alone
        // could miss an account.
        const auto allAccounts = [&f] {
            QList<JsonObject> rows;
            for (qint64 page = 1;; ++page) {
                const JsonObject answer = f.post("account_ledger_report", {{"page", page}});
                rows << BooksFixture::rowsOf(answer);
                if (page >= intAt(answer, "total_pages"))
                    return std::pair{rows, answer};
            }
        };
        const JsonObject sheet = f.post("balance_sheet_report");
        if (invariant == QLatin1String("double entry")) {
            QCOMPARE(unbalancedSources(f), QStringList());
            const auto [rows, totals] = allAccounts();
            // Each voucher balancing is not enough: the report's own totals must balance as well,
            // as they are what a user of the report sees.
            QCOMPARE(paiseAt(totals, "total_debit"), paiseAt(totals, "total_credit"));
            // The two opening balances answer each other.
            QCOMPARE(paiseAt(totals, "total_opening"), 0);
        } else if (invariant == QLatin1String("balance sheet")) {
            QCOMPARE(paiseAt(sheet, "difference"), 0);
            QCOMPARE(sheet.at("difference_found").as_bool(), false);
            QCOMPARE(paiseAt(sheet, "total_liabilities"), paiseAt(sheet, "total_assets"));
            // Two reports must give one figure for the bank: the group on the sheet and the ledger
            // of its one account.
            QCOMPARE(paiseAt(groupNamed(sheet, "assets", "Bank Accounts"), "amount"),
                     paiseAt(ledger(l.bank), "closing_balance"));
        } else if (invariant == QLatin1String("GST")) {
            // Output tax is owed, so those accounts close on the credit side with a negative
            // balance, which is turned round before adding. By the table's amounts, output comes
            // to 990.10 (two job cards included, the return taken off) and input to 504.00, which
            // leaves 486.10 to pay.
            qint64 output = 0;
            qint64 input = 0;
            for (const JsonObject& row : allAccounts().first) {
                const QString name = textAt(row, "account_name");
                const qint64 closing = paiseAt(row, "closing");
                if (name.startsWith(QLatin1String("Output ")))
                    output -= closing;
                else if (name.startsWith(QLatin1String("Input ")))
                    input += closing;
            }
            // Both sides must be present, or two empty sums would agree with a report that shows
            // nothing.
            QVERIFY(output > 0 && input > 0);
            QCOMPARE(paiseAt(f.post("gst_report", {{"page", 1}}), "net_gst_payable"),
                     output - input);
        } else if (invariant == QLatin1String("cash")) {
            // The cash book's opening plus receipts less payments must give the ledger's closing.
            // By the table: 118 + 1000 + 450 + 500 + 900 received and 500 + 300 + 200 paid leave
            // 1,968.00, the journal's and the AMC sale's cash included.
            const JsonObject book = f.post("cash_report", {{"page", 1}});
            const qint64 closing = paiseAt(ledger(l.cash), "closing_balance");
            QCOMPARE(closing, paiseAt(book, "total_opening") + paiseAt(book, "total_receipted") -
                                  paiseAt(book, "total_payment"));
            QCOMPARE(paiseAt(groupNamed(sheet, "assets", "Cash-in-hand"), "amount"), closing);
        } else if (invariant == QLatin1String("stock")) {
            const JsonObject list = f.post("stock_product_list", {{"search", "Oil Filter"}});
            const JsonObject row = BooksFixture::rowsOf(list).value(0);
            // 10 bought; 1 and 2 on job cards, 1 returned to the supplier.
            QCOMPARE(row.at("inward_qty").to_number<double>(), 10.0);
            // Stock leaves by job cards and by the purchase return alike: 1 + 2 + 1 = 4. The sales
            // of the table have service lines, so they take nothing out.
            QCOMPARE(row.at("outward_qty").to_number<double>(), 4.0);
            QCOMPARE(row.at("closing_qty").to_number<double>(), 6.0);
            // At the cost it was bought at: 200.00 a unit.
            QCOMPARE(paiseAt(row, "closing_amount"), 120000);
            // The same product asked for by id in its ledger. Quantity and value must match the
            // list's row, and below the value must also be all of the sheet's closing stock: 6 at
            // 200.00 is 1,200.00.
            const JsonObject product =
                f.post("stock_product_ledger", {{"product_id", std::to_string(l.filter)}});
            QCOMPARE(textAt(product, "closing_qty"), QStringLiteral("6"));
            QCOMPARE(paiseAt(product, "closing_amount"), paiseAt(row, "closing_amount"));
            QCOMPARE(paiseAt(groupNamed(sheet, "assets", "Closing Stock"), "amount"), 120000);
        } else if (invariant == QLatin1String("registers")) {
            const JsonObject sales = f.post("sales_register_report", {{"page", 1}});
            const JsonObject listed = f.post("sale_list", {{"page", 1}});
            // The sales list's invoices and the two job cards' bills (1,200.00 and 1,400.00).
            QCOMPARE(paiseAt(sales, "total_taxable_amount"),
                     paiseAt(listed, "total_taxable_amount") + 120000 + 140000);
            // Purchases have no job card bills to add, so here register and list must agree
            // directly.
            const JsonObject purchases = f.post("purchase_register_report", {{"page", 1}});
            QCOMPARE(paiseAt(purchases, "total_taxable_amount"),
                     paiseAt(f.post("purchase_list", {{"page", 1}}), "total_taxable_amount"));
            // One figure under two names: the register calls it central tax and the list CGST.
            QCOMPARE(paiseAt(purchases, "total_central_tax_amount"),
                     paiseAt(f.post("purchase_list", {{"page", 1}}), "total_cgst_amount"));
        } else if (invariant == QLatin1String("journal")) {
            const JsonObject report = f.post("journal_report", {{"page", 1}});
            const JsonObject list = f.post("journal_list", {{"page", 1}});
            QCOMPARE(paiseAt(report, "total_debit"), paiseAt(list, "total_debit_amount"));
            // Equal totals could hide a voucher shown twice or split into its lines, so the number
            // of rows is compared too.
            QCOMPARE(BooksFixture::rowsOf(report).size(), BooksFixture::rowsOf(list).size());
        } else if (invariant == QLatin1String("parties")) {
            // Returns the first row the search finds. With none it gives an empty object, from
            // which `paiseAt` reads -1, and the comparison with the ledger fails.
            const auto rowOf = [&f](const char* endpoint, const char* name) {
                for (const JsonObject& row :
                     BooksFixture::rowsOf(f.post(endpoint, {{"page", 1}, {"search", name}})))
                    return row;
                return JsonObject{};
            };
            QCOMPARE(paiseAt(rowOf("receivable_report", "Asha Rao"), "receivable_amount"),
                     paiseAt(ledger(l.customer), "closing_balance"));
            // A payable is reported as a positive amount while the ledger closes a creditor below
            // zero, hence the minus. By the table the supplier closes at 236 + 750 + 200 - 2360 -
            // 1180 = -2354, so 2,354.00 is payable.
            QCOMPARE(paiseAt(rowOf("payable_report", "Shree Auto Parts"), "payable_amount"),
                     -paiseAt(ledger(l.supplier), "closing_balance"));
            // This party has an opening balance and no voucher, so the report must count openings
            // and not just what was posted.
            QCOMPARE(paiseAt(rowOf("payable_report", "Opening Creditor"), "payable_amount"),
                     150000);
        } else {
            const JsonObject pl = f.post("profit_loss_report");
            // The report names its result "net_profit" or "net_loss". A loss is negated, so one
            // signed figure can be compared with the sheet, where the profit stands among the
            // liabilities.
            const qint64 net =
                pl.contains("net_profit") ? paiseAt(pl, "net_profit") : -paiseAt(pl, "net_loss");
            QCOMPARE(paiseAt(groupNamed(sheet, "liabilities", "Profit & Loss A/c"), "amount"), net);
            // The result is also what evens out the two sides of the account, so its totals must
            // be equal.
            QCOMPARE(paiseAt(pl, "total_debit"), paiseAt(pl, "total_credit"));
        }
    }

    // An opening balance that nothing answers is the balance sheet's difference.
    void anUnansweredOpeningBalanceIsTheDifference() {
        BooksFixture f;
        // The opposite of the pair `runEveryWrite` adds: one opening of 1,500.00 on the credit
        // side with nothing against it. The sheet must report it as the difference and raise the
        // flag, and not spread it over other accounts.
        f.post("account_party_add_update", {{"name", "Old Creditor"},
                                            {"group_name_id", "3"},
                                            {"opening_balance", "1500"},
                                            {"ac_entry_type", "Cr"}});
        const JsonObject sheet = f.post("balance_sheet_report");
        QCOMPARE(paiseAt(sheet, "difference"), 150000);
        QCOMPARE(sheet.at("difference_found").as_bool(), true);
    }

    // A journal reopened from "journal_list" saves unchanged, and the report shows it the same.
    void aReopenedJournalSavesUnchanged() {
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        const JsonObject before = f.post("journal_report", {{"page", 1}});
        // Makes sure that the rows read later belong to the journal saved next.
        QCOMPARE(BooksFixture::rowsOf(before).size(), 0);
        const qint64 id = intAt(runWrite(f, l, QStringLiteral("journal")), "journal_id");
        // Both answers are kept whole, so that after the update the report and the list can be
        // compared with them in full.
        const JsonObject report = f.post("journal_report", {{"page", 1}});
        const JsonObject listed = f.post("journal_list", {{"journal_id", id}});
        const JsonObject& journal = listed.at("data").as_array().at(0).as_object();
        // The lines as the journal form reads them back: the account in "quantity".
        JsonArray items;
        for (const Json& value : journal.at("items").as_array()) {
            const JsonObject& line = value.as_object();
            QVERIFY(!textAt(line, "item_name").isEmpty());
            // The account's id is given twice in a listed line, in "account_detail" and in
            // "quantity". They must agree, because the id sent back below is taken from
            // "quantity".
            QCOMPARE(intAt(line.at("account_detail").as_object(), "id"), intAt(line, "quantity"));
            // The amounts go back just as they were listed, without passing through a number type
            // here, so a difference after saving can only come from the server.
            items.push_back(JsonObject{{"party_user_id", intAt(line, "quantity")},
                                       {"entry_type", textAt(line, "entry_type").toStdString()},
                                       {"debit_amount", line.at("debit_amount")},
                                       {"credit_amount", line.at("credit_amount")}});
        }
        QCOMPARE(intAt(f.post("journal_update", {{"journal_id", id},
                                                 {"voucher_type", "Journal Entry"},
                                                 {"voucher_date", "2026-04-07"},
                                                 {"voucher_number", "JV-1"},
                                                 {"items", items}}),
                       "status"),
                 1);
        // The whole answers must be equal, the id, the number and the order of the lines included.
        // An update that saved a second journal would add a row to the report.
        QCOMPARE(f.post("journal_report", {{"page", 1}}), report);
        QCOMPARE(f.post("journal_list", {{"journal_id", id}}), listed);
    }

    // Each ledger row names its voucher so that the ledger screens open it by its type: the
    // voucher fetched that way carries the row's number; a job card's rows open none.
    void ledgerRowsOpenTheirVouchers() {
        BooksFixture f;
        const Ledger l = ledgerOf(f);
        runEveryWrite(f, l);
        // The list each type opens, by the ledger screens' rules, and the key of its number.
        const auto opened = [](const QString& type) -> std::pair<const char*, const char*> {
            const QString t = type.toLower();
            if (t.contains(QLatin1String("purchase")))
                return {"purchase_list", "voucher_number"};
            if (t.contains(QLatin1String("sales")) || t.contains(QLatin1String("sale")))
                return {"sale_list", "voucher_number"};
            if (t.contains(QLatin1String("journal")))
                return {"journal_list", "voucher_number"};
            if (t.contains(QLatin1String("credit note")))
                return {"credit_note_list", "voucher_number"};
            if (t.contains(QLatin1String("debit note")))
                return {"debit_note_list", "voucher_number"};
            if (t.contains(QLatin1String("expense")))
                return {"gst_expense_list", "voucher_number"};
            if (t.contains(QLatin1String("bank")))
                return {"bank_list", "voucher_number"};
            if (t.contains(QLatin1String("cash")) || t.contains(QLatin1String("receipt")) ||
                t.contains(QLatin1String("payment")))
                return {"cash_list", "voucher_number"};
            return {nullptr, nullptr};
        };
        // Counted so that the end of the test can show that both kinds of row were met. Empty
        // ledgers would otherwise pass.
        int opens = 0;
        int none = 0;
        for (const qint64 account : {l.customer, l.supplier, l.cash, l.bank, l.expense}) {
            const JsonObject answer = f.post("personal_ledger_report", {{"account_id", account}});
            for (const JsonObject& row : BooksFixture::rowsOf(answer)) {
                const QString type = textAt(row, "voucher_type");
                const auto [list, key] = opened(type);
                if (list == nullptr) {
                    // The types allowed to open nothing are named one by one. A new voucher type
                    // that the rules above do not recognise fails here and is not skipped. "Exp.
                    // Voucher" is among them because it does not contain the whole word "expense".
                    QVERIFY2(type.startsWith(QLatin1String("Job Card")) ||
                                 type == QLatin1String("Quick Entry") ||
                                 type.startsWith(QLatin1String("AMC")) ||
                                 type == QLatin1String("Exp. Voucher"),
                             qPrintable(type));
                    ++none;
                    continue;
                }
                // The journal list is filtered by "journal_id" and the others by "id". With the
                // wrong key the one-voucher check below would fail, or another voucher's number
                // would come back.
                const char* idKey =
                    QLatin1String(list) == QLatin1String("journal_list") ? "journal_id" : "id";
                const JsonObject fetched = f.post(list, {{idKey, intAt(row, "voucher_id")}});
                const QList<JsonObject> vouchers = BooksFixture::rowsOf(fetched);
                // Exactly one: none means the type led to the wrong list, and several mean that
                // the id was not used as a filter.
                QVERIFY2(vouchers.size() == 1, qPrintable(type));
                QCOMPARE(textAt(vouchers.first(), key), textAt(row, "voucher_no"));
                ++opens;
            }
        }
        QVERIFY(opens > 0 && none > 0);
    }

    // The demo garage that "--seed-jobcards 50" fills keeps books that balance: no voucher and
    // no balance sheet difference, the journal's debit equal to its credit.
    void aSeededGarageBalances() {
        // The plain signed-in server and not `BooksFixture`, whose constructor signs in a garage
        // of its own; here the owner has to be the one the seed made.
        SignedInStandin s;
        const qint64 owner = signedInToASeededGarage(s);
        QVERIFY(owner > 0);
        qint64 debit = 0;
        QHash<QString, qint64> sums;
        for (const standin::Books::Posting& posting : s.server.books().postings(owner)) {
            // The same grouping by source as in `unbalancedSources`, which takes a `BooksFixture`
            // and so cannot be used here. The debit total is gathered in the same pass.
            sums[posting.source.kind + u':' + QString::number(posting.source.id)] +=
                posting.debit - posting.credit;
            debit += posting.debit;
        }
        // Books without postings would balance as well, so something must have been posted. The
        // check for assets above 0 does the same for the sheet.
        QVERIFY(debit > 0);
        for (auto it = sums.begin(); it != sums.end(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(it.key()));
        const JsonObject sheet = s.client->post(QStringLiteral("balance_sheet_report"), {});
        QVERIFY(paiseAt(sheet, "total_assets") > 0);
        QCOMPARE(paiseAt(sheet, "difference"), 0);
        QCOMPARE(paiseAt(sheet, "total_liabilities"), paiseAt(sheet, "total_assets"));
        const JsonObject journal = s.client->post(QStringLiteral("journal_report"), {{"page", 1}});
        QCOMPARE(paiseAt(journal, "total_debit"), paiseAt(journal, "total_credit"));
        // The capital and the month's rent came by journal, through the journal endpoint.
        QVERIFY(BooksFixture::rowsOf(s.client->post(QStringLiteral("journal_list"), {{"page", 1}}))
                    .size() >= 2);
        // Its suppliers have GSTINs that pass the check digit.
        const QList<QVariantMap> suppliers = s.server.store().rows(
            QStringLiteral("SELECT gst_number FROM account_parties WHERE owner_id = ? AND"
                           " group_id = 3"),
            {owner});
        // Makes sure that the loop below has suppliers to check.
        QVERIFY(suppliers.size() >= 2);
        for (const QVariantMap& supplier : suppliers)
            QVERIFY2(
                standin::gstin::isValid(supplier.value(QStringLiteral("gst_number")).toString()),
                qPrintable(supplier.value(QStringLiteral("gst_number")).toString()));
        // Every part was bought before a card used it: no stock ever falls below nothing.
        for (const qint64 product : s.server.books().products(owner)) {
            // Quantities are added in thousandths of a unit, as whole numbers, so parts of a unit
            // leave no rounding error in the running sum.
            qint64 milli = 0;
            for (const standin::Books::StockMovement& movement :
                 s.server.books().stockMovements(owner, product)) {
                // Movements carry their sign, in as plus and out as minus, and the sum is tested
                // after each one and not just at the end. In, out and in again with 5, -6 and 10
                // would end at 9 but fail on the second step at -1.
                milli += movement.quantityMilli;
                QVERIFY2(
                    milli >= 0,
                    qPrintable(QStringLiteral("product %1 on %2").arg(product).arg(movement.day)));
            }
        }
    }

    // On a garage "--seed-jobcards 50" filled: a sale with 460.00 GST raises "net_gst_payable"
    // by 460.00 and shows in the sales register, the customer's ledger and profit and loss; a
    // 1,000.00 cash receipt raises the cash book by 1,000.00 and lowers the customer's closing
    // by as much.
    void aSeededGarageMovesByWhatIsEntered() {
        SignedInStandin s;
        const qint64 owner = signedInToASeededGarage(s);
        QVERIFY(owner > 0);
        const qint64 customer = s.server.store().number(
            QStringLiteral("SELECT min(id) FROM customers WHERE owner_id = ?"), {owner});
        // Asks the chart for the owner's Cash account by its role, so the test does not depend on
        // the name it is listed under.
        const qint64 cash = s.server.chart().standard(owner, standin::Chart::Standard::Cash);
        const auto post = [&s](const char* endpoint, const JsonObject& body = {}) {
            return s.client->post(QString::fromLatin1(endpoint), body);
        };
        // The figures followed, all in paise. A loss is kept as a negative profit, so the
        // differences below stay right even if an entry turns a loss into a profit.
        struct Figures {
            qint64 gst, registered, customerClosing, profit, cashReceived;
        };
        // Asks for the reports anew each time, so two calls with a write between them show what
        // that write changed.
        const auto figures = [&] {
            const JsonObject pl = post("profit_loss_report");
            return Figures{
                paiseAt(post("gst_report", {{"page", 1}}), "net_gst_payable"),
                paiseAt(post("sales_register_report", {{"page", 1}}), "total_taxable_amount"),
                paiseAt(post("personal_ledger_report", {{"account_id", customer}}),
                        "closing_balance"),
                pl.contains("net_profit") ? paiseAt(pl, "net_profit") : -paiseAt(pl, "net_loss"),
                paiseAt(post("cash_report", {{"page", 1}}), "total_receipted")};
        };
        // `bill` writes a fixed date. It is replaced by the server's own day, so the entries are
        // dated by the clock that the seeded garage and its reports use.
        const QString today = s.server.today().toString(Qt::ISODate);
        const Figures before = figures();
        JsonObject sale = bill(customer, QStringLiteral("Debit"), "2555.56", "230.00", "230.00",
                               "0.00", "3015.56", JsonArray{serviceLine(2555.56)});
        sale["inv_date"] = today.toStdString();
        QCOMPARE(intAt(post("sale_add", sale), "status"), 1);
        const Figures sold = figures();
        // Only differences are compared, because the seeded garage has figures of its own: 230 +
        // 230 of tax is 46000 paise.
        QCOMPARE(sold.gst - before.gst, 46000);
        QCOMPARE(sold.registered - before.registered, 255556);
        QCOMPARE(sold.customerClosing - before.customerClosing, 301556);
        // The line is a service and uses no stock, so no cost stands against it and the whole
        // taxable value becomes profit. The tax is not income and must not be in it.
        QCOMPARE(sold.profit - before.profit, 255556);
        QCOMPARE(intAt(post("cash_add", {{"cash_bank_account_id", std::to_string(cash)},
                                         {"payment_receipt_type", "Receipt"},
                                         {"opposite_account_id", std::to_string(customer)},
                                         {"entry_date", today.toStdString()},
                                         {"amount", "1000"}}),
                       "status"),
                 1);
        const Figures received = figures();
        // Measured from the figures after the sale and not from the first ones, so the sale on
        // credit is left out and the receipt stands alone.
        QCOMPARE(received.cashReceived - sold.cashReceived, 100000);
        QCOMPARE(received.customerClosing - sold.customerClosing, -100000);
    }

    // A database an older stand-in wrote (its documents, no books) is posted once when opened:
    // its sale is in the customer's ledger.
    void anOlderDatabaseIsPostedWhenOpened() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("older.sqlite"));
        // Both servers hold a pointer to this clock. It is declared before them and so outlives
        // them, and both runs read the same time.
        platform::async::FakeClock clock{standintest::standinStart()};
        // The token and the customer's id are kept outside the block, since the second server is
        // asked with them after the first one is gone.
        QString token;
        qint64 customer = 0;
        {
            // The inner block destroys this server before another opens the same file. Starting
            // the second one afterwards is the step under test.
            standin::StandinServer older{{.databasePath = path,
                                          .filesFolder = folder.filePath(QStringLiteral("files")),
                                          .printConsole = false,
                                          .clock = &clock}};
            QString code;
            // Connected before "step1" is posted, because the sign-in code is announced by this
            // signal; connected later, the code would be missed and the phone could not be
            // verified.
            QObject::connect(&older, &standin::StandinServer::codeSent,
                             [&code](const QString&, const QString& sent) { code = sent; });
            QString error;
            QVERIFY2(older.start(0, &error), qPrintable(error));
            standintest::StandinClient client(older.baseUrl());
            JsonObject phone{{"phoneno", "9123456703"}, {"countryCode", "+91"}};
            client.post(QStringLiteral("step1"), phone);
            phone["otp"] = platform::json::toJsonString(code);
            const JsonObject verified = client.post(QStringLiteral("verifyphone"), phone);
            token = textAt(verified.at("user_data").as_object(), "userToken");
            // From here on the client's posts go out as the signed-in owner, which adding a
            // customer and a sale needs.
            client.token = token;
            customer = intAt(client.post(QStringLiteral("customer_add_update"), {{"name", "Asha"}})
                                 .at("customer")
                                 .as_object(),
                             "id");
            QCOMPARE(
                intAt(client.post(QStringLiteral("sale_add"),
                                  bill(customer, QStringLiteral("Debit"), "2000.00", "180.00",
                                       "180.00", "0.00", "2360.00", JsonArray{serviceLine(2000)})),
                      "status"),
                1);
            // What an older stand-in left: the documents without their books.
            for (const char* table : {"postings", "stock_movements", "books_kept"})
                older.store().exec(
                    QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table)));
        }
        // The same database and files folder as before, so it finds the customer and the sale but
        // none of the tables just dropped.
        standin::StandinServer opened{{.databasePath = path,
                                       .filesFolder = folder.filePath(QStringLiteral("files")),
                                       .printConsole = false,
                                       .clock = &clock}};
        QString error;
        QVERIFY2(opened.start(0, &error), qPrintable(error));
        standintest::StandinClient client(opened.baseUrl());
        // No second sign-in: the token the first server gave must still count, which also shows
        // that the users of the older database were kept.
        client.token = token;
        const JsonObject ledger =
            client.post(QStringLiteral("personal_ledger_report"), {{"account_id", customer}});
        // 2000 + 180 + 180 is 236000 paise. A sale posted twice would give double, and the single
        // row asked for below rules out a repeated entry as well.
        QCOMPARE(paiseAt(ledger, "closing_balance"), 236000);
        QCOMPARE(BooksFixture::rowsOf(ledger).size(), 1);
    }
};

// The .moc include has to stay below the class: a Q_OBJECT class defined in a .cpp file needs
// moc's code compiled in the same file, after the definition.
VELKORA_TEST(StandinBooksTest)
#include "tst_standin_books.moc"
