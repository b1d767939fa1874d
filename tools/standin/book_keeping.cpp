/*
 * Turns stored documents (vouchers, journals, quick entries, job cards and AMC sales) into
 * double-entry postings. Each post method reads its row afresh by owner and id and removes the
 * postings when the row is gone, so one call serves saving and deleting alike. addTo wraps the
 * endpoints that store these documents, so they must be in the table before it runs. postOnce puts
 * documents stored earlier through the same methods, and a marker row stops it from doing so
 * again. Amounts are handed to the books in whole paise.
 */
#include "standin/book_keeping.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QDate>
#include <QVariantMap>

#include <cmath>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

using Line = Books::Line;
using Movement = Books::Movement;
using Standard = Chart::Standard;

// Serves both as the source kinds under which a voucher may be posted and as endpoint prefixes:
// "sale" leads to "sale_add" and "sale_update". A kind left out would be neither hooked nor
// cleared when a voucher goes.
const QStringList kVoucherKinds{
    QStringLiteral("sale"),          QStringLiteral("purchase"),
    QStringLiteral("estimate_sale"), QStringLiteral("estimate_purchase"),
    QStringLiteral("credit_note"),   QStringLiteral("debit_note"),
    QStringLiteral("gst_expense"),   QStringLiteral("expense"),
    QStringLiteral("cash"),          QStringLiteral("bank")};

// A column that is absent or NULL reads as empty text.
QString textOf(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toString();
}

// An absent or NULL column reads as 0. It is used for ids as well as amounts, so 0 also stands for
// no account or product.
qint64 paiseOf(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toLongLong();
}

// Selecting from a table that does not exist would fail, so the schema is asked first and a
// missing table is treated like a missing row.
bool hasTable(StandinStore& store, const char* name) {
    return store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                       " AND name = ?"),
                        {QString::fromLatin1(name)}) > 0;
}

// The day of a stored date ("2026-12-16", "2026-12-16 10:00:00", "16-12-2026 02:05 PM");
// `fallback` when it names none.
QString dayOf(const QString& stored, const QString& fallback) {
    // Ten characters hold the date part in each of the formats and drop the time. "16-12-2026
    // 02:05 PM" becomes "16-12-2026", fails the first format, matches the second and returns
    // "2026-12-16".
    const QString head = stored.trimmed().left(10);
    for (const char* format : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        const QDate day = QDate::fromString(head, QString::fromLatin1(format));
        if (day.isValid())
            return day.toString(Qt::ISODate);
    }
    // The fallback is cut but not parsed, so callers should pass one that starts with an ISO day.
    // An empty fallback stays empty.
    return fallback.left(10);
}

// Quantities are kept in thousandths, so "2.5" becomes 2500. Blank or unreadable text counts as
// one unit, 1000. Rounding is needed because 1.005 has no exact binary form and plain truncation
// could lose a thousandth.
qint64 milliOf(const QVariant& quantity) {
    if (quantity.isNull() || quantity.toString().trimmed().isEmpty())
        return 1000;
    bool ok = false;
    const double value = quantity.toString().toDouble(&ok);
    return ok && std::isfinite(value) ? std::llround(value * 1000.0) : 1000;
}

// The GST postings of a bill: each part on its output or input account, debited or credited.
void addGst(QList<Line>& lines, Chart& chart, qint64 owner, bool output, bool debit, qint64 taxable,
            qint64 cgst, qint64 sgst, qint64 igst) {
    // Pairs each tax part with its two accounts, so the loop only has to choose the side.
    const struct {
        const char* part;
        qint64 amount;
        Standard out;
        Standard in;
    } parts[] = {{"CGST", cgst, Standard::OutputCgst, Standard::InputCgst},
                 {"SGST", sgst, Standard::OutputSgst, Standard::InputSgst},
                 {"IGST", igst, Standard::OutputIgst, Standard::InputIgst}};
    for (const auto& part : parts) {
        // A part without tax gets no line, so a bill with only CGST and SGST leaves the IGST
        // accounts untouched.
        if (part.amount == 0)
            continue;
        Line line;
        line.account = chart.standard(owner, output ? part.out : part.in);
        (debit ? line.debit : line.credit) = part.amount;
        line.gstPart = QString::fromLatin1(part.part);
        line.gstSide = output ? QStringLiteral("output") : QStringLiteral("input");
        // Each part carries the bill's full taxable value, not a share of it. For 100000 taxable
        // with 9000 CGST and 9000 SGST, both lines say 100000, so adding them up across parts
        // would count the value twice.
        line.taxable = taxable;
        line.role = QStringLiteral("gst");
        lines.append(line);
    }
}

// The credit keeps its default. The role labels what the line stands for within its entry, and is
// empty on the money side of receipts and payments.
Line debitLine(qint64 account, qint64 amount, const char* role = "") {
    return Line{.account = account, .debit = amount, .role = QString::fromLatin1(role)};
}

Line creditLine(qint64 account, qint64 amount, const char* role = "") {
    return Line{.account = account, .credit = amount, .role = QString::fromLatin1(role)};
}

// The account a bill is settled with: the party when paid "Debit" (on account) or nothing is
// said, else the cash or bank account its payment type names (by id, or "Cash").
qint64 settledWith(Chart& chart, qint64 owner, const QString& paymentType, qint64 party) {
    bool numeric = false;
    // "12" picks account 12 and " cash " picks Cash. "0" and any other word fall through to the
    // party, which leaves the bill on account.
    const qint64 account = paymentType.trimmed().toLongLong(&numeric);
    if (numeric && account > 0)
        return chart.require(owner, account).id;
    if (paymentType.trimmed().compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0)
        return chart.standard(owner, Standard::Cash);
    return party;
}

// Empty, malformed or non-array text gives an empty list, so such a column adds nothing to the
// totals and does not stop the posting.
JsonArray storedLines(const QVariant& text) {
    const QString value = text.toString();
    if (value.isEmpty())
        return {};
    const auto parsed = platform::json::tryParseJson(value.toStdString());
    return parsed && parsed->is_array() ? parsed->get_array() : JsonArray();
}

// Only a JSON integer counts. An amount held as text or with a fraction reads as 0, so the stored
// lines must carry whole paise.
qint64 storedPaise(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

// Looser than storedPaise because ids may be stored as text: "15" reads as 15, and text that is no
// number as 0.
qint64 storedInteger(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string())
        return platform::json::toQString(value->get_string()).toLongLong();
    return 0;
}

QString storedText(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_string() ? platform::json::toQString(value->get_string())
                                                  : QString();
}

// Keeps "no id in the answer" apart from an id of 0, so callers can skip posting or try another
// key.
std::optional<qint64> answeredId(const JsonObject& answer, const char* key) {
    const Json* value = platform::json::find(answer, key);
    if (value == nullptr)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        bool ok = false;
        const qint64 id = platform::json::toQString(value->get_string()).toLongLong(&ok);
        if (ok)
            return id;
    }
    return std::nullopt;
}

// Only the integer 1 counts as success. Any other answer means there is nothing to post.
bool succeeded(const JsonObject& answer) {
    const Json* status = platform::json::find(answer, "status");
    return status != nullptr && status->is_int64() && status->get_int64() == 1;
}

} // namespace

// Posts one voucher from its stored row. It first settles which kind the voucher has now, then
// treats cash and bank vouchers and plain expenses as simple two-line entries, and builds the rest
// from the bill's parts, taxes and product lines.
void BookKeeping::postVoucher(qint64 owner, qint64 id) {
    Books& books = m_server.books();
    StandinStore& store = m_server.store();
    const std::optional<QVariantMap> row =
        hasTable(store, "vouchers")
            ? store.row(QStringLiteral("SELECT * FROM vouchers WHERE id = ? AND owner_id = ?"),
                        {id, owner})
            : std::nullopt;
    if (!row) {
        // With the row gone its kind is unknown, so the id is cleared under each kind it could
        // have been posted as.
        for (const QString& kind : kVoucherKinds)
            books.remove(owner, kind, id);
        return;
    }
    const QString kind = textOf(*row, "kind");
    // Postings are keyed by kind and id. If a voucher's kind was changed, those under the earlier
    // kind would otherwise remain beside the new ones.
    for (const QString& other : kVoucherKinds)
        if (other != kind)
            books.remove(owner, other, id);
    // An estimate is not a transaction, so it leaves nothing in the books.
    if (kind.startsWith(QLatin1String("estimate_"))) {
        books.remove(owner, kind, id);
        return;
    }
    Chart& chart = m_server.chart();
    // Prefers the entry date, then the invoice date, then the day the row was created.
    const QString day = dayOf(textOf(*row, "entry_date"),
                              dayOf(textOf(*row, "inv_date"), textOf(*row, "created_at")));
    const Books::Source source{kind, id, textOf(*row, "entry_number")};
    const qint64 party = paiseOf(*row, "party_user_id");
    QList<Line> lines;
    QList<Movement> movements;

    if (kind == QLatin1String("cash") || kind == QLatin1String("bank")) {
        const qint64 account = chart.require(owner, paiseOf(*row, "cash_bank_account_id")).id;
        const qint64 other = chart.require(owner, party).id;
        const qint64 amount = paiseOf(*row, "total_paise");
        // Text containing "payment" in any case means money going out, and everything else is
        // taken as a receipt.
        const bool payment = textOf(*row, "payment_receipt_type")
                                 .contains(QLatin1String("payment"), Qt::CaseInsensitive);
        // A payment of 50000 debits the party and credits the cash or bank account, while a
        // receipt does the reverse. The "party" role follows the party to whichever side it is on.
        lines << debitLine(payment ? other : account, amount, payment ? "party" : "")
              << creditLine(payment ? account : other, amount, payment ? "" : "party");
        books.post(owner, day, source, lines);
        return;
    }

    // Called for its check alone: the party has to be in the chart even when the bill is settled
    // in cash and never touches the party's ledger.
    chart.require(owner, party);
    const qint64 settled = settledWith(chart, owner, textOf(*row, "payment_type"), party);
    if (kind == QLatin1String("expense")) {
        // A final amount of 0 is read as not stored, and the total is used in its place. This kind
        // posts neither GST nor stock movements.
        const qint64 amount = paiseOf(*row, "final_paise") != 0 ? paiseOf(*row, "final_paise")
                                                                : paiseOf(*row, "total_paise");
        const qint64 expense = chart.require(owner, paiseOf(*row, "expense_account_id")).id;
        lines << debitLine(expense, amount, "value") << creditLine(settled, amount, "party");
        books.post(owner, day, source, lines);
        return;
    }

    // The bill's lines: their taxable values, and the catalogue products they move.
    qint64 linesTaxable = 0;
    for (const QVariantMap& line :
         store.rows(QStringLiteral("SELECT * FROM voucher_lines WHERE voucher_id = ? ORDER BY"
                                   " position"),
                    {id})) {
        // Summed before the product check, so services and free-text lines still count towards the
        // bill's taxable value although they move no stock.
        linesTaxable += paiseOf(line, "taxable_paise");
        const bool goods =
            textOf(line, "item_type").compare(QLatin1String("goods"), Qt::CaseInsensitive) == 0 ||
            textOf(line, "item_type").compare(QLatin1String("product"), Qt::CaseInsensitive) == 0;
        const qint64 product = paiseOf(line, "type_id");
        // The type_id is only trusted as a product when the line is marked as goods and the
        // catalogue has a product under that id.
        if (!goods || product <= 0 ||
            store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE id = ? AND"
                                        " kind = 'product'"),
                         {product}) == 0)
            continue;
        const qint64 quantity = milliOf(line.value(QStringLiteral("quantity")));
        const qint64 value = paiseOf(line, "taxable_paise");
        movements.append(Movement{product, quantity, value});
    }
    // The bill's own taxable value wins, and the sum of its lines stands in when it is 0.
    const qint64 taxable =
        paiseOf(*row, "taxable_paise") != 0 ? paiseOf(*row, "taxable_paise") : linesTaxable;
    const qint64 cgst = paiseOf(*row, "cgst_paise");
    const qint64 sgst = paiseOf(*row, "sgst_paise");
    const qint64 igst = paiseOf(*row, "igst_paise");
    const qint64 transport = paiseOf(*row, "transport_paise");
    const qint64 discount = paiseOf(*row, "discount_paise");
    qint64 total = paiseOf(*row, "final_paise");
    // A stored final total already includes the round-off. When the total is rebuilt from its
    // parts, the round-off has to be added here.
    if (total == 0)
        total = paiseOf(*row, "total_paise") + paiseOf(*row, "round_off_paise");
    // What the final total leaves over its parts is the bill's round-off.
    const qint64 roundOff = total - (taxable + cgst + sgst + igst + transport);
    const qint64 roundAccount = chart.standard(owner, Standard::RoundOff);

    const bool sale = kind == QLatin1String("sale");
    const bool creditNote = kind == QLatin1String("credit_note");
    const bool debitNote = kind == QLatin1String("debit_note");
    // Sales and debit notes share a branch because in both the settling account is debited and
    // goods leave. They differ in the income account, the discount and the side of the GST
    // accounts.
    if (sale || debitNote) {
        // The party owes (or the money came in); income, or purchases returned, on the other side.
        const qint64 income =
            chart.standard(owner, sale ? Standard::Sales : Standard::PurchaseReturns);
        lines << debitLine(settled, total, "party");
        // A sale shows income before discount and debits the discount separately. With 90000
        // taxable, 10000 discount and 16200 tax, the party's 106200 plus the 10000 discount equal
        // the 100000 sales plus 16200 tax. A debit note credits the net value only.
        lines << creditLine(income, taxable + (sale ? discount : 0), "value");
        if (sale && discount != 0)
            lines << debitLine(chart.standard(owner, Standard::Discount), discount, "discount");
        lines << creditLine(income, transport, "transport");
        // A sale credits the output accounts. A debit note credits the input accounts instead,
        // taking back tax that was claimed on the purchase.
        addGst(lines, chart, owner, sale, false, taxable, cgst, sgst, igst);
        // The round-off can be negative: parts of 118040 against a final 118000 give -40, passed
        // on with its sign. Because it is derived from the total, debits and credits come out
        // equal.
        lines << creditLine(roundAccount, roundOff, "round");
        // Lines are stored with the quantity as billed. The sign turns here because goods go out,
        // to a customer or back to a supplier, whereas purchases and credit notes keep it
        // positive.
        for (Movement& movement : movements)
            movement.quantityMilli = -movement.quantityMilli;
    } else {
        // Purchases, sales returned and expenses on the debit side; the party or the payment
        // on the other.
        qint64 cost = 0;
        // A purchase and a credit note have fixed accounts, while a GST expense uses the one named
        // on the voucher.
        if (kind == QLatin1String("purchase"))
            cost = chart.standard(owner, Standard::Purchase);
        else if (creditNote)
            cost = chart.standard(owner, Standard::SalesReturns);
        else
            cost = chart.require(owner, paiseOf(*row, "expense_account_id")).id;
        // The discount gets no line on this side, since the taxable value is posted as it stands.
        // Cost, transport, tax and round-off together equal the total credited below.
        lines << debitLine(cost, taxable, "value") << debitLine(cost, transport, "transport");
        // A credit note debits the output accounts, undoing tax charged on the sale. Purchases and
        // GST expenses debit the input accounts.
        addGst(lines, chart, owner, creditNote, true, taxable, cgst, sgst, igst);
        lines << debitLine(roundAccount, roundOff, "round");
        lines << creditLine(settled, total, "party");
        // The lines of a GST expense were needed for the taxable sum, but what they name is
        // consumed and does not enter stock.
        if (kind == QLatin1String("gst_expense"))
            movements.clear();
    }
    books.post(owner, day, source, lines, movements);
}

// A journal already states its own debits and credits, so its lines go over unchanged, in their
// stored order and without roles.
void BookKeeping::postJournal(qint64 owner, qint64 id) {
    Books& books = m_server.books();
    StandinStore& store = m_server.store();
    const std::optional<QVariantMap> row =
        hasTable(store, "journals")
            ? store.row(QStringLiteral("SELECT * FROM journals WHERE id = ? AND owner_id = ?"),
                        {id, owner})
            : std::nullopt;
    if (!row) {
        books.remove(owner, QStringLiteral("journal"), id);
        return;
    }
    QList<Line> lines;
    for (const QVariantMap& line :
         store.rows(QStringLiteral("SELECT * FROM journal_lines WHERE journal_id = ? ORDER BY"
                                   " position"),
                    {id}))
        lines << Line{.account = paiseOf(line, "party_user_id"),
                      .debit = paiseOf(line, "debit_paise"),
                      .credit = paiseOf(line, "credit_paise")};
    // A journal without a readable date is posted on the current day, even when it is being posted
    // later by the catch-up run.
    books.post(owner, dayOf(textOf(*row, "voucher_date"), m_server.today().toString(Qt::ISODate)),
               {QStringLiteral("journal"), id, textOf(*row, "voucher_number")}, lines);
}

// Posts two lines between the entry's account and its party, or clears the entry when its row is
// gone.
void BookKeeping::postQuickEntry(qint64 owner, qint64 id) {
    Books& books = m_server.books();
    StandinStore& store = m_server.store();
    const std::optional<QVariantMap> row =
        hasTable(store, "quick_entries")
            ? store.row(QStringLiteral("SELECT * FROM quick_entries WHERE id = ? AND"
                                       " owner_id = ?"),
                        {id, owner})
            : std::nullopt;
    if (!row) {
        books.remove(owner, QStringLiteral("quick_entry"), id);
        return;
    }
    Chart& chart = m_server.chart();
    const qint64 account = chart.require(owner, paiseOf(*row, "account_id")).id;
    const qint64 party = chart.require(owner, paiseOf(*row, "party_id")).id;
    const qint64 amount = paiseOf(*row, "amount_paise");
    // Only the exact word "Payment" debits the party. Any other type is handled as a receipt,
    // which debits the account and credits the party.
    const bool payment = textOf(*row, "entry_type") == QLatin1String("Payment");
    books.post(owner, dayOf(textOf(*row, "voucher_date"), textOf(*row, "created_at")),
               {QStringLiteral("quick_entry"), id, QStringLiteral("QE-%1").arg(id)},
               {debitLine(payment ? party : account, amount, payment ? "party" : ""),
                creditLine(payment ? account : party, amount, payment ? "" : "party")});
}

// Posts a job card's bill and each of its payments as separate sources. Any change to the card or
// to one payment runs the whole method, so the bill and its payments are brought up to date
// together.
void BookKeeping::postJobCard(qint64 owner, qint64 id) {
    Books& books = m_server.books();
    StandinStore& store = m_server.store();
    Chart& chart = m_server.chart();
    const std::optional<QVariantMap> card = store.row(
        QStringLiteral("SELECT * FROM job_cards WHERE id = ? AND owner_id = ?"), {id, owner});
    // What the card's payments posted before: the payments of the card that are gone too.
    const auto removePayments = [&] {
        // Looks across all of the owner's job card payments, because a deleted payment row can no
        // longer tell which card it belonged to.
        for (const QVariantMap& source : store.rows(
                 QStringLiteral("SELECT DISTINCT source_id FROM postings WHERE owner_id = ? AND"
                                " source_kind = 'job_card_payment' AND source_id NOT IN (SELECT"
                                " id FROM payments)"),
                 {owner}))
            books.remove(owner, QStringLiteral("job_card_payment"), paiseOf(source, "source_id"));
    };
    // removePayments selects from postings directly, so the table must exist even when nothing has
    // been posted yet.
    books.ensureTables();
    // A card that is gone, has no customer or is cancelled, in either spelling, must not stand in
    // the books.
    if (!card || card->value(QStringLiteral("customer_id")).isNull() ||
        textOf(*card, "status").compare(QLatin1String("Canceled"), Qt::CaseInsensitive) == 0 ||
        textOf(*card, "status").compare(QLatin1String("Cancelled"), Qt::CaseInsensitive) == 0) {
        books.remove(owner, QStringLiteral("job_card"), id);
        // A cancelled card may still have its payment rows. removePayments only finds postings
        // whose row has been deleted, so the remaining ones are cleared by id here.
        for (const QVariantMap& payment :
             store.rows(QStringLiteral("SELECT id FROM payments WHERE job_card_id = ?"), {id}))
            books.remove(owner, QStringLiteral("job_card_payment"), paiseOf(payment, "id"));
        removePayments();
        return;
    }
    const qint64 customer = chart.require(owner, paiseOf(*card, "customer_id")).id;
    // Pads to four digits: 7 gives "JC-0007", and a longer number is kept whole. The payments
    // carry the same number, which ties them to the bill.
    const QString number =
        QStringLiteral("JC-%1").arg(paiseOf(*card, "number"), 4, 10, QLatin1Char('0'));
    const QString billDay = dayOf(textOf(*card, "created_at"), textOf(*card, "created_at"));

    qint64 services = 0;
    qint64 parts = 0;
    qint64 cgst = 0;
    qint64 sgst = 0;
    qint64 igst = 0;
    qint64 lineTotals = 0;
    QList<Movement> movements;
    // Adds a list's taxable value to the sum passed in, which keeps services and parts apart,
    // while taxes and line totals collect in the shared variables. Entries that are not objects
    // are skipped.
    const auto add = [&](const JsonArray& list, qint64& taxable, bool products) {
        for (const Json& value : list) {
            if (!value.is_object())
                continue;
            const JsonObject& line = value.get_object();
            taxable += storedPaise(line, "taxable_amount");
            cgst += storedPaise(line, "cgst_amount");
            sgst += storedPaise(line, "sgst_amount");
            igst += storedPaise(line, "igst_amount");
            lineTotals += storedPaise(line, "total_amount");
            const qint64 product = storedInteger(line, "product_id");
            // Only the products list moves stock, and the quantity is negative because the parts
            // leave with the vehicle's bill.
            if (products && product > 0)
                movements.append(Movement{product, -milliOf(storedText(line, "quantity")),
                                          storedPaise(line, "taxable_amount")});
        }
    };
    add(storedLines(card->value(QStringLiteral("services"))), services, false);
    add(storedLines(card->value(QStringLiteral("products"))), parts, true);
    const qint64 transport = paiseOf(*card, "transportation_paise");
    qint64 total = paiseOf(*card, "final_total_paise");
    // Without a stored final total it is rebuilt from the line totals, transport and round-off.
    if (total == 0)
        total = lineTotals + transport + paiseOf(*card, "round_off_paise");
    const qint64 taxable = services + parts;
    const qint64 serviceIncome = chart.standard(owner, Standard::ServiceIncome);
    // Services of 50000 and parts of 100000 with 13500 CGST and 13500 SGST debit the customer
    // 177000, matched by 150000 of income and 27000 of tax. Transport is credited to service
    // income under its own role.
    QList<Line> lines{debitLine(customer, total, "party"),
                      creditLine(serviceIncome, services, "value"),
                      creditLine(serviceIncome, transport, "transport"),
                      creditLine(chart.standard(owner, Standard::PartsSales), parts, "value")};
    addGst(lines, chart, owner, true, false, taxable, cgst, sgst, igst);
    // Whatever the total leaves over its parts goes to round-off, which keeps the entry balanced
    // even if the stored figures do not add up exactly.
    lines << creditLine(chart.standard(owner, Standard::RoundOff),
                        total - (taxable + cgst + sgst + igst + transport), "round");
    books.post(owner, billDay, {QStringLiteral("job_card"), id, number}, lines, movements);

    for (const QVariantMap& payment : store.rows(
             QStringLiteral("SELECT * FROM payments WHERE job_card_id = ? ORDER BY id"), {id})) {
        const qint64 amount = paiseOf(payment, "amount_paise");
        // A discount is recorded like a payment but brings in no money. It lowers what the
        // customer owes and is debited to the Discount account.
        const bool discount = textOf(payment, "payment_type") == QLatin1String("Discount");
        // A payment without an account goes to Cash. One naming an account that is not in the
        // chart also goes to Cash during the catch-up run, so an old row can still be posted, but
        // otherwise is left to require to refuse.
        qint64 account = 0;
        if (discount)
            account = chart.standard(owner, Standard::Discount);
        else if (payment.value(QStringLiteral("account_id")).isNull() ||
                 paiseOf(payment, "account_id") <= 0)
            account = chart.standard(owner, Standard::Cash);
        else if (const std::optional<Chart::Account> into =
                     chart.find(owner, paiseOf(payment, "account_id")))
            account = into->id;
        else if (m_catchingUp)
            account = chart.standard(owner, Standard::Cash);
        else
            account = chart.require(owner, paiseOf(payment, "account_id")).id;
        // A payment without a readable date takes the day of the bill.
        books.post(owner, dayOf(textOf(payment, "payment_date"), billDay),
                   {QStringLiteral("job_card_payment"), paiseOf(payment, "id"), number},
                   {debitLine(account, amount), creditLine(customer, amount, "party")});
    }
    // Runs after the loop to clear deleted payments. If 4 and 5 were posted and 4 has since been
    // deleted, the loop posts 5 and this removes 4.
    removePayments();
}

// Makes two entries from one subscription, the sale and the money received. They share the id and
// number and differ in source kind, so both kinds must be removed when the row is gone.
void BookKeeping::postAmcSale(qint64 owner, qint64 id) {
    Books& books = m_server.books();
    StandinStore& store = m_server.store();
    const std::optional<QVariantMap> row =
        hasTable(store, "amc_subscriptions")
            ? store.row(QStringLiteral("SELECT * FROM amc_subscriptions WHERE id = ? AND"
                                       " owner_id = ?"),
                        {id, owner})
            : std::nullopt;
    if (!row) {
        books.remove(owner, QStringLiteral("amc_sale"), id);
        books.remove(owner, QStringLiteral("amc_payment"), id);
        return;
    }
    Chart& chart = m_server.chart();
    const qint64 customer = chart.require(owner, paiseOf(*row, "customer_id")).id;
    const QString day = dayOf(textOf(*row, "start_date"), m_server.today().toString(Qt::ISODate));
    const QString number = textOf(*row, "invoice_number").isEmpty()
                               ? QStringLiteral("AMC-%1").arg(id)
                               : textOf(*row, "invoice_number");
    // The price of the day of sale, kept with the sale; older sales kept what was paid.
    const qint64 price = row->value(QStringLiteral("price_amount")).isNull()
                             ? paiseOf(*row, "paid_amount") * 100
                             : paiseOf(*row, "price_amount") * 100;
    // Amounts in this table are whole rupees, hence the factor of 100. A price of 3000 debits the
    // customer 300000 paise. If 1000 was paid, the second entry credits 100000 and leaves 200000
    // owing.
    books.post(owner, day, {QStringLiteral("amc_sale"), id, number},
               {debitLine(customer, price, "party"),
                creditLine(chart.standard(owner, Standard::AmcIncome), price, "value")});
    const qint64 paid = paiseOf(*row, "paid_amount") * 100;
    const QString method = textOf(*row, "payment_method");
    // Cash is the starting choice and stays when the method is empty or "cash". A positive number
    // names the account itself. Any other word means a bank, and the first bank account in the
    // chart is taken, or Cash if there is none.
    qint64 into = chart.standard(owner, Standard::Cash);
    bool numeric = false;
    if (const qint64 account = method.toLongLong(&numeric); numeric && account > 0)
        into = chart.require(owner, account).id;
    else if (!method.isEmpty() && method.compare(QLatin1String("cash"), Qt::CaseInsensitive) != 0)
        for (const Chart::Account& account : chart.accounts(owner))
            if (Chart::isBank(account.groupName)) {
                into = account.id;
                break;
            }
    books.post(owner, day, {QStringLiteral("amc_payment"), id, number},
               {debitLine(into, paid), creditLine(customer, paid, "party")});
}

// The marker is written after the run, so if an exception ends the run early the next call starts
// it again.
void BookKeeping::postOnce() {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS books_kept (done INTEGER NOT NULL)"));
    if (store.number(QStringLiteral("SELECT count(*) FROM books_kept")) > 0)
        return;
    postEverything();
    store.exec(QStringLiteral("INSERT INTO books_kept (done) VALUES (1)"));
}

// Posts every stored document, table by table and in id order within each. m_catchingUp is set for
// the duration so that postJobCard can be lenient about accounts no longer in the chart.
void BookKeeping::postEverything() {
    StandinStore& store = m_server.store();
    m_catchingUp = true;
    // Pairs each table with the method that posts its rows. A new kind of document needs an entry
    // here as well as a hook in addTo.
    const struct {
        const char* table;
        void (BookKeeping::*post)(qint64, qint64);
    } documents[] = {{"vouchers", &BookKeeping::postVoucher},
                     {"journals", &BookKeeping::postJournal},
                     {"quick_entries", &BookKeeping::postQuickEntry},
                     {"job_cards", &BookKeeping::postJobCard},
                     {"amc_subscriptions", &BookKeeping::postAmcSale}};
    for (const auto& document : documents) {
        if (!hasTable(store, document.table))
            continue;
        // Table names cannot be bound as parameters, so the name is put into the text. It comes
        // from the fixed list above.
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT id, owner_id FROM %1 ORDER BY id")
                            .arg(QLatin1String(document.table)))) {
            // A refused document is reported on the console and left out, and the run goes on, so
            // one bad row does not keep the rest from the books.
            try {
                (this->*document.post)(paiseOf(row, "owner_id"), paiseOf(row, "id"));
            } catch (const RequestRefused& refused) {
                m_server.console(QStringLiteral("books: %1 %2 not posted: %3")
                                     .arg(QLatin1String(document.table))
                                     .arg(paiseOf(row, "id"))
                                     .arg(refused.message()));
            }
        }
    }
    m_catchingUp = false;
}

void BookKeeping::addTo(EndpointTable& table) {
    // Runs the endpoint, then posts what it stored, inside the same transaction.
    const auto wrap = [&table](const QString& name,
                               std::function<void(EndpointCall&, const JsonObject&)> post) {
        // An endpoint that is not in the table is passed over, which lets the hooks below list
        // names without checking for them.
        const EndpointTable::Endpoint* endpoint = table.find(name);
        if (endpoint == nullptr)
            return;
        // Copied before the name is added again, as the new handler has to call the old one and
        // must not hold a pointer into the table.
        const EndpointTable::Handler earlier = endpoint->handler;
        table.add(name, [earlier, post](EndpointCall& call) {
            JsonObject answer = earlier(call);
            // An endpoint that answers with another status is not followed by a posting. An
            // exception thrown by post leaves before the answer is returned, so the caller sees
            // the request fail as a whole.
            if (succeeded(answer))
                post(call, answer);
            return answer;
        });
    };
    // The id is taken from the answer, since a newly added voucher has none until the endpoint has
    // stored it.
    for (const QString& kind : kVoucherKinds) {
        for (const char* suffix : {"_add", "_update"})
            wrap(kind + QLatin1String(suffix),
                 [this](EndpointCall& call, const JsonObject& answer) {
                     if (const std::optional<qint64> id = answeredId(answer, "id"))
                         postVoucher(call.userId(), *id);
                 });
    }
    // The id comes from the request here. By the time the hook runs the row should be gone, and
    // the post method then finds nothing and removes the postings.
    wrap(QStringLiteral("account_entry_delete"), [this](EndpointCall& call, const JsonObject&) {
        const qint64 id = call.fields.requiredInteger("entry_id");
        // Journals live in their own table with their own ids, so the type decides which one the
        // id refers to.
        if (call.fields.text("type") == QLatin1String("journal"))
            postJournal(call.userId(), id);
        else
            postVoucher(call.userId(), id);
    });
    for (const char* name : {"journal_add", "journal_update"})
        wrap(QString::fromLatin1(name), [this](EndpointCall& call, const JsonObject& answer) {
            if (const std::optional<qint64> id = answeredId(answer, "journal_id"))
                postJournal(call.userId(), *id);
        });
    for (const char* name : {"quick_entry_add", "quick_entry_update"})
        wrap(QString::fromLatin1(name), [this](EndpointCall& call, const JsonObject& answer) {
            if (const std::optional<qint64> id = answeredId(answer, "quick_entry_id"))
                postQuickEntry(call.userId(), *id);
        });
    // Goes through the ordinary post method, which clears the entry once its row is missing.
    wrap(QStringLiteral("quick_entry_delete"), [this](EndpointCall& call, const JsonObject&) {
        postQuickEntry(call.userId(), call.fields.requiredInteger("quick_entry_id"));
    });
    // A new card's id sits inside the nested "garage_jobsheet" object, not at the top level as for
    // vouchers.
    wrap(QStringLiteral("garage_shop_jobcard_create"),
         [this](EndpointCall& call, const JsonObject& answer) {
             const Json* saved = platform::json::find(answer, "garage_jobsheet");
             if (saved != nullptr && saved->is_object())
                 if (const std::optional<qint64> id = answeredId(saved->get_object(), "id"))
                     postJobCard(call.userId(), *id);
         });
    // These requests name the card itself. That is enough for the payment endpoints too, because
    // postJobCard goes through all of the card's payments again.
    for (const char* name :
         {"garage_shop_jobcard_update", "garage_shop_jobcard_status_update",
          "garage_shop_jobcard_payment_add", "garage_shop_jobcard_payment_update",
          "garage_shop_jobcard_payment_delete", "garage_shop_jobcard_delete"})
        wrap(QString::fromLatin1(name), [this](EndpointCall& call, const JsonObject&) {
            postJobCard(call.userId(), call.fields.requiredInteger("jobsheet_id"));
        });
    wrap(QStringLiteral("purchase_amc"), [this](EndpointCall& call, const JsonObject& answer) {
        // Tries both keys the answer may use, then falls back to the owner's highest subscription
        // id, which is the newest row. With no rows that gives 0, and nothing is posted.
        std::optional<qint64> id = answeredId(answer, "subscription_id");
        if (!id)
            id = answeredId(answer, "id");
        if (!id)
            id = m_server.store().number(QStringLiteral("SELECT coalesce(max(id), 0) FROM"
                                                        " amc_subscriptions WHERE owner_id = ?"),
                                         {call.userId()});
        if (*id > 0)
            postAmcSale(call.userId(), *id);
    });
}

} // namespace standin
