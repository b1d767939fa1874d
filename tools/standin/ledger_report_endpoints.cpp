/*
 * Answers the bookkeeping reports: the balances of all accounts, the ledger of one account, the
 * bill registers, the stock list and the ledger of one product. addTo ties each report to its
 * endpoint name; a handler then reads its filters from the call, takes postings or stock of the
 * calling owner from Books, and shapes them into JSON, with Chart giving the accounts and
 * StandinStore a few plain lookups. Sums stay in whole paise and thousandths of a unit until they
 * are written out. A malformed filter throws RequestRefused, while an unknown account or product
 * gets an envelope with 0.
 */
#include "standin/ledger_report_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// Rows per page of the account ledger, the registers and the stock list; the ledgers of one
// account and of one product answer all their rows at once.
constexpr qint64 kPageSize = 10;
// The group the account form calls "Customer": the business's customers.
constexpr qint64 kCustomerGroupId = 1;

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

// A whole number sent as a number or as its text.
std::optional<qint64> wholeOf(EndpointCall& call, const char* key) {
    // The number form is tried first, and the text is read only when that gives nothing. A missing
    // or blank field gives no value, which leaves the choice to the caller: "page" falls back to
    // 1, while "account_id" and "product_id" are then refused.
    if (const std::optional<qint64> number = call.fields.integer(key))
        return number;
    const QString given = call.fields.text(key).trimmed();
    if (given.isEmpty())
        return std::nullopt;
    bool ok = false;
    // toLongLong takes the complete text or fails: "12" gives 12, while "12a", "1.5" or a number
    // beyond 64 bits clears ok and refuses the request.
    const qint64 value = given.toLongLong(&ok);
    if (!ok)
        throw RequestRefused(
            QStringLiteral("\"%1\" must be a whole number").arg(QString::fromLatin1(key)));
    return value;
}

// A blank field means no bound on that side, which is not an error; text that is there but no date
// is one.
std::optional<QDate> dateOf(EndpointCall& call, const char* key) {
    const QString given = call.fields.text(key).trimmed();
    if (given.isEmpty())
        return std::nullopt;
    // The pattern is checked against the calendar too: "2024-02-29" passes, "2023-02-29" does not.
    // Refusing it keeps a mistyped bound from quietly widening the report to all days.
    const QDate date = QDate::fromString(given, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QString::fromLatin1(key)));
    return date;
}

// Carries a missing bound on as an empty text, the form in which the handlers hand an open side of
// the period to Books.
QString dayText(const std::optional<QDate>& day) {
    return day ? day->toString(Qt::ISODate) : QString();
}

// Turns "2024-03-05" into "05-03-2024". A day that doesn't parse gives an empty text, as an
// invalid QDate formats to nothing.
QString shownDay(const QString& day) {
    return QDate::fromString(day, Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy"));
}

// The 'g' format drops trailing zeros: 1500 gives "1.5" and 2000 gives "2". It keeps 12
// significant digits, so longer quantities are rounded.
QString quantityText(qint64 milli) {
    return QString::number(double(milli) / 1000.0, 'g', 12);
}

// The voucher type a ledger row carries: the types the ledger screens open a voucher by name
// the voucher's kind; the rows of job cards, their payments, quick entries, AMC sales and
// plain expenses carry types that open nothing.
QString voucherType(StandinStore& store, const Books::Source& source) {
    const QString& kind = source.kind;
    if (kind == QLatin1String("sale"))
        return QStringLiteral("Sales");
    if (kind == QLatin1String("purchase"))
        return QStringLiteral("Purchase");
    if (kind == QLatin1String("credit_note"))
        return QStringLiteral("Credit Note");
    if (kind == QLatin1String("debit_note"))
        return QStringLiteral("Debit Note");
    if (kind == QLatin1String("gst_expense"))
        return QStringLiteral("GST Expense");
    if (kind == QLatin1String("expense"))
        return QStringLiteral("Exp. Voucher");
    if (kind == QLatin1String("cash"))
        return QStringLiteral("Cash Voucher");
    if (kind == QLatin1String("bank"))
        return QStringLiteral("Bank Voucher");
    if (kind == QLatin1String("journal"))
        return QStringLiteral("Journal");
    if (kind == QLatin1String("quick_entry"))
        return QStringLiteral("Quick Entry");
    if (kind == QLatin1String("amc_sale"))
        return QStringLiteral("AMC Invoice");
    if (kind == QLatin1String("amc_payment"))
        return QStringLiteral("AMC Received");
    // The source id of this kind is a row of payments, whose payment_type picks the label.
    // Advances are told by how the type begins, so any ending after "Advance" gets the same label.
    // A payment that is not found has an empty type and ends up as "Job Card Received".
    if (kind == QLatin1String("job_card_payment")) {
        const std::optional<QVariantMap> payment = store.row(
            QStringLiteral("SELECT payment_type FROM payments WHERE id = ?"), {source.id});
        const QString type =
            payment ? payment->value(QStringLiteral("payment_type")).toString() : QString();
        if (type.startsWith(QLatin1String("Advance")))
            return QStringLiteral("Job Card Advance");
        if (type == QLatin1String("Discount"))
            return QStringLiteral("Job Card Discount");
        return QStringLiteral("Job Card Received");
    }
    // Takes the job cards themselves and any kind not named above, so a kind newly added to the
    // books shows as "Job Card" until it gets a branch here.
    return QStringLiteral("Job Card");
}

// The party a source names (its "party" posting), when it has one.
std::optional<Chart::Account> partyOf(Chart& chart, Books& books, qint64 owner,
                                      const Books::Source& source) {
    // The first posting with the party role decides. The result is also empty when the chart
    // doesn't find that posting's account, so callers must cope with a voucher that has no party.
    for (const Books::Posting& posting : books.postingsOf(owner, source.kind, source.id))
        if (posting.role == QLatin1String("party"))
            return chart.find(owner, posting.account);
    return std::nullopt;
}

// Whether an account is found by the list's search and place filters.
bool takes(EndpointCall& call, const Chart::Account& account) {
    // All filters given must hold together, and a blank one holds for every account. The search is
    // met by a part of the name or of the phone number.
    const QString search = call.fields.text("search").trimmed();
    if (!search.isEmpty() && !account.name.contains(search, Qt::CaseInsensitive) &&
        !account.phone.contains(search))
        return false;
    // Each place is matched by a part of its text, letter case aside: "pun" finds an account in
    // "Pune" and also one in "Punjab" when sent as the state.
    const QList<QPair<const char*, QString>> places{
        {"city", account.city}, {"state", account.state}, {"country", account.country}};
    for (const auto& [key, value] : places) {
        const QString given = call.fields.text(key).trimmed();
        if (!given.isEmpty() && !value.contains(given, Qt::CaseInsensitive))
            return false;
    }
    // A group is matched in one of three ways: the customer group by the account's customer flag,
    // a system group by looking up the account's group name, and any other by the account's own
    // group id. The account is turned away only when all three fail, so systemGroup giving null
    // for a name is an ordinary case.
    if (const std::optional<qint64> group = wholeOf(call, "group_id")) {
        const Chart::Group* system = Chart::systemGroup(account.groupName);
        const bool customers = *group == kCustomerGroupId && account.customer;
        if (!customers && (system == nullptr || system->id != *group) && account.groupId != *group)
            return false;
    }
    return true;
}

} // namespace

// The handlers hold a pointer to this object, so it must live for as long as the table can call
// them.
void LedgerReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("account_ledger_report"),
              [this](EndpointCall& call) { return accountLedger(call); });
    table.add(QStringLiteral("personal_ledger_report"),
              [this](EndpointCall& call) { return personalLedger(call); });
    table.add(QStringLiteral("stock_product_list"),
              [this](EndpointCall& call) { return stockList(call); });
    table.add(QStringLiteral("stock_product_ledger"),
              [this](EndpointCall& call) { return stockLedger(call); });
    // The six registers share one handler and differ only in the kind it is given: "sales" is
    // served as "sales_register_report".
    for (const char* kind :
         {"sales", "purchase", "credit_note_with_stock", "credit_note_without_stock",
          "debit_note_with_stock", "debit_note_without_stock"}) {
        const QString name = QString::fromLatin1(kind);
        // The name is captured by copy because the handler runs after the loop variable is gone.
        table.add(name + QStringLiteral("_register_report"),
                  [this, name](EndpointCall& call) { return registerReport(call, name); });
    }
}

JsonObject LedgerReportEndpoints::accountLedger(EndpointCall& call) {
    const qint64 page = wholeOf(call, "page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const qint64 owner = call.userId();
    // One call fetches the totals of the whole chart for the period, so the loop below needs no
    // query of its own for the books of an account.
    const QHash<qint64, Books::Totals> totals =
        m_server.books().totals(owner, dayText(start), dayText(end));
    QList<Chart::Account> accounts = m_server.chart().accounts(owner);
    // Names are ordered without regard to letter case, and accounts with equal names keep the
    // order the chart gave them. The order must be settled before paging, or a page would hold
    // arbitrary accounts.
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const Chart::Account& a, const Chart::Account& b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    QList<JsonObject> rows;
    qint64 openingSum = 0;
    qint64 debitSum = 0;
    qint64 creditSum = 0;
    for (const Chart::Account& account : accounts) {
        // Filtered accounts are left out of the sums as well, so the totals belong to the accounts
        // found, on all pages together and not just on the one answered.
        if (!takes(call, account))
            continue;
        // An account without an entry in the totals gets a default Totals here, so it is still
        // listed.
        const Books::Totals moved = totals.value(account.id);
        // The opening balance is the account's own opening plus what moved before the start date.
        // With 100000 paise of its own, 20000 before, 50000 debit and 30000 credit, it opens at
        // 120000 and closes at 140000 paise. Debits raise a balance and credits lower it, so a
        // negative figure is a credit balance.
        const qint64 opening = account.openingPaise + moved.before;
        openingSum += opening;
        debitSum += moved.debit;
        creditSum += moved.credit;
        JsonObject row;
        row["id"] = account.id;
        row["account_name"] = text(account.name);
        row["city"] = text(account.city);
        row["group"] = text(account.groupName);
        row["opening"] = Paise::toRupees(opening);
        row["debit"] = Paise::toRupees(moved.debit);
        row["credit"] = Paise::toRupees(moved.credit);
        row["closing"] = Paise::toRupees(opening + moved.debit - moved.credit);
        rows.append(std::move(row));
    }
    JsonArray data;
    // Page 2 covers the indexes 10 to 19. A page past the end gives an empty list and no error,
    // with the totals still filled in.
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["total_opening"] = Paise::toRupees(openingSum);
    answer["total_debit"] = Paise::toRupees(debitSum);
    answer["total_credit"] = Paise::toRupees(creditSum);
    answer["total_closing"] = Paise::toRupees(openingSum + debitSum - creditSum);
    // Rounds up to whole pages: 21 rows give (21 + 9) / 10 = 3. No rows still count as one page.
    answer["total_pages"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["data"] = std::move(data);
    return answer;
}

JsonObject LedgerReportEndpoints::personalLedger(EndpointCall& call) {
    const std::optional<qint64> id = wholeOf(call, "account_id");
    if (!id)
        throw RequestRefused(QStringLiteral("\"account_id\" is required"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const qint64 owner = call.userId();
    // The account is looked up under the calling owner, so an id that this lookup doesn't find for
    // them is answered as not found.
    const std::optional<Chart::Account> account = m_server.chart().find(owner, *id);
    if (!account)
        return StandinServer::envelope(0, QStringLiteral("Account not found"));
    StandinStore& store = m_server.store();

    // Starts from the account's own opening; the loop adds the postings before the start date to
    // it, which is why the opening is final only after that loop.
    qint64 opening = account->openingPaise;
    qint64 debit = 0;
    qint64 credit = 0;
    JsonArray data;
    // One row per voucher: what it posted to the account on its day.
    struct Row {
        QString day;
        Books::Source source;
        qint64 debit = 0;
        qint64 credit = 0;
    };
    QList<Row> moves;
    QHash<QString, qsizetype> index;
    // The start is left open on purpose: earlier postings are needed for the opening balance, so
    // only the end bounds the query.
    for (const Books::Posting& posting :
         m_server.books().postings(owner, account->id, {}, dayText(end))) {
        // Both days are texts with the year first, so comparing them as text compares the dates.
        // Without a start date nothing is folded into the opening.
        if (start && posting.day < dayText(start)) {
            opening += posting.debit - posting.credit;
            continue;
        }
        // The kind is part of the key because an id alone may belong to vouchers of two kinds:
        // "sale:5" and "purchase:5" stay separate rows.
        const QString key = posting.source.kind + u':' + QString::number(posting.source.id);
        if (!index.contains(key)) {
            // The index stores a position rather than a pointer, as appending to the list may move
            // its rows. The order of first appearance becomes the order of the ledger, and the
            // first posting gives the row its day.
            index.insert(key, moves.size());
            moves.append(Row{posting.day, posting.source});
        }
        moves[index.value(key)].debit += posting.debit;
        moves[index.value(key)].credit += posting.credit;
    }
    qint64 balance = opening;
    for (const Row& move : moves) {
        // Balance and totals are brought up to date before the search can skip the row. A search
        // therefore only hides rows: the balance shown beside a found voucher still includes the
        // hidden ones before it. Opening at 10000, a debit of 5000 and a credit of 2000 give
        // balances of 15000 and 13000, even if only the second is shown.
        balance += move.debit - move.credit;
        debit += move.debit;
        credit += move.credit;
        const QString type = voucherType(store, move.source);
        if (!search.isEmpty() && !move.source.number.contains(search, Qt::CaseInsensitive) &&
            !type.contains(search, Qt::CaseInsensitive))
            continue;
        JsonObject row;
        row["date"] = text(shownDay(move.day));
        row["name"] = text(account->name);
        row["voucher_type"] = text(type);
        row["voucher_no"] = text(move.source.number);
        row["voucher_id"] = move.source.id;
        row["debit"] = Paise::toRupees(move.debit);
        row["credit"] = Paise::toRupees(move.credit);
        row["balance"] = Paise::toRupees(balance);
        data.push_back(std::move(row));
    }
    JsonObject info;
    info["name"] = text(account->name);
    info["city"] = text(account->city);
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["account"] = std::move(info);
    answer["total_opening"] = Paise::toRupees(opening);
    answer["total_debit"] = Paise::toRupees(debit);
    answer["total_credit"] = Paise::toRupees(credit);
    // Equals the running balance after the last voucher, hidden ones included.
    answer["closing_balance"] = Paise::toRupees(opening + debit - credit);
    answer["data"] = std::move(data);
    return answer;
}

JsonObject LedgerReportEndpoints::registerReport(EndpointCall& call, const QString& kind) {
    const qint64 page = wholeOf(call, "page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const qint64 owner = call.userId();
    Books& books = m_server.books();
    Chart& chart = m_server.chart();
    StandinStore& store = m_server.store();

    // The source kinds of the register, and for a note whether it moved stock.
    QStringList kinds;
    // Has a value only for the four note registers; sales and purchases leave it empty, which
    // switches the stock check below off.
    std::optional<bool> withStock;
    if (kind == QLatin1String("sales")) {
        kinds << QStringLiteral("sale") << QStringLiteral("job_card");
    } else if (kind == QLatin1String("purchase")) {
        kinds << QStringLiteral("purchase");
    } else {
        kinds << (kind.startsWith(QLatin1String("credit")) ? QStringLiteral("credit_note")
                                                           : QStringLiteral("debit_note"));
        // The underscore before "with" matters little here, but the ending as a whole does:
        // "_without_stock" doesn't end in "_with_stock", so those registers get false.
        withStock = kind.endsWith(QLatin1String("_with_stock"));
    }
    struct Bill {
        QString day;
        Books::Source source;
        qint64 taxable = 0;
        qint64 stateTax = 0;
        qint64 centralTax = 0;
        qint64 integratedTax = 0;
        qint64 amount = 0;
        qint64 party = 0;
    };
    QList<Bill> bills;
    QHash<QString, qsizetype> index;
    // No account is given, so the postings of all accounts come back and each bill can be put
    // together from its party, value and tax sides.
    for (const Books::Posting& posting :
         books.postings(owner, std::nullopt, dayText(start), dayText(end))) {
        if (!kinds.contains(posting.source.kind))
            continue;
        const QString key = posting.source.kind + u':' + QString::number(posting.source.id);
        if (!index.contains(key)) {
            index.insert(key, bills.size());
            bills.append(Bill{posting.day, posting.source});
        }
        // The reference is taken anew for each posting, after any append, because appending may
        // move the bills in memory.
        Bill& bill = bills[index.value(key)];
        // Takes the size of the posting from whichever side it stands on, so sales and purchases,
        // which post to opposite sides, are summed by the same code.
        const qint64 amount = posting.debit + posting.credit;
        // The role is tested before the GST part, so a posting counts in one column only, and one
        // that fits no branch is left out. A value of 100000 paise, a discount of 10000, CGST and
        // SGST of 8100 each and a party posting of 106200 give a taxable amount of 90000 and a
        // bill amount of 106200.
        if (posting.role == QLatin1String("value"))
            bill.taxable += amount;
        else if (posting.role == QLatin1String("discount"))
            bill.taxable -= amount;
        else if (posting.role == QLatin1String("party")) {
            bill.amount += amount;
            bill.party = posting.account;
        } else if (posting.gstPart == QLatin1String("SGST"))
            bill.stateTax += amount;
        else if (posting.gstPart == QLatin1String("CGST"))
            bill.centralTax += amount;
        else if (posting.gstPart == QLatin1String("IGST"))
            bill.integratedTax += amount;
    }
    QList<Bill> shown;
    for (const Bill& bill : bills) {
        // Asks whether a value is set, not whether it is true: a register of notes without stock
        // holds false and must still be filtered.
        if (withStock) {
            // A note counts as moving stock when at least one stock movement names it as its
            // source, whatever the quantity.
            const bool moved =
                store.number(QStringLiteral("SELECT count(*) FROM stock_movements WHERE"
                                            " owner_id = ? AND source_kind = ? AND source_id = ?"),
                             {owner, bill.source.kind, bill.source.id}) > 0;
            if (moved != *withStock)
                continue;
        }
        const std::optional<Chart::Account> party = chart.find(owner, bill.party);
        // The search finds a bill by a part of its party's name or of its number. A bill whose
        // party isn't found can still be found by number.
        if (!search.isEmpty() && !(party && party->name.contains(search, Qt::CaseInsensitive)) &&
            !bill.source.number.contains(search, Qt::CaseInsensitive))
            continue;
        shown.append(bill);
    }
    // Reversing first makes the newest-first order hold within a day too. Bills A on the 1st, then
    // B and C on the 2nd, become C, B, A, and the stable sort by day leaves them so; without the
    // reversal B would come before C.
    std::reverse(shown.begin(), shown.end());
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Bill& a, const Bill& b) { return a.day > b.day; });
    // Adds up the bills of all pages that passed the filters, using a Bill as a plain holder of
    // sums; its day, source and party stay unused.
    Bill sum;
    for (const Bill& bill : shown) {
        sum.taxable += bill.taxable;
        sum.stateTax += bill.stateTax;
        sum.centralTax += bill.centralTax;
        sum.integratedTax += bill.integratedTax;
        sum.amount += bill.amount;
    }
    JsonArray data;
    // The id is a running row number and not the voucher's id: page 2 starts at 11.
    qint64 id = (page - 1) * kPageSize;
    for (qsizetype i = (page - 1) * kPageSize; i < shown.size() && i < page * kPageSize; ++i) {
        const Bill& bill = shown.at(i);
        const std::optional<Chart::Account> party = chart.find(owner, bill.party);
        JsonObject row;
        row["id"] = ++id;
        row["bill_date"] = text(shownDay(bill.day));
        row["bill_no"] = text(bill.source.number);
        // Told by the register's name, so both credit note registers give "C" and all others,
        // sales included, give "D".
        row["c_d"] = kind.contains(QLatin1String("credit")) ? "C" : "D";
        // A party that isn't found leaves name and GST number empty, while the amounts of the bill
        // are still shown.
        row["party_name"] = text(party ? party->name : QString());
        row["party_gstin_no"] = text(party ? party->gstNumber : QString());
        row["gst_assessable_amount"] = Paise::toRupees(bill.taxable);
        row["state_tax_amount"] = Paise::toRupees(bill.stateTax);
        row["central_tax_amount"] = Paise::toRupees(bill.centralTax);
        row["integrated_tax_amount"] = Paise::toRupees(bill.integratedTax);
        row["bill_amount"] = Paise::toRupees(bill.amount);
        data.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["data"] = std::move(data);
    answer["total_taxable_amount"] = Paise::toRupees(sum.taxable);
    answer["total_state_tax_amount"] = Paise::toRupees(sum.stateTax);
    answer["total_central_tax_amount"] = Paise::toRupees(sum.centralTax);
    answer["total_integrated_tax_amount"] = Paise::toRupees(sum.integratedTax);
    answer["total_bill_amount"] = Paise::toRupees(sum.amount);
    return answer;
}

JsonObject LedgerReportEndpoints::stockList(EndpointCall& call) {
    const qint64 page = wholeOf(call, "page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const QString status = call.fields.text("stock_status").trimmed();
    const qint64 owner = call.userId();
    StandinStore& store = m_server.store();
    Books& books = m_server.books();
    QList<JsonObject> rows;
    for (const qint64 id : books.products(owner)) {
        const QString name =
            store.row(QStringLiteral("SELECT name FROM catalogue WHERE id = ?"), {id})
                ->value(QStringLiteral("name"))
                .toString();
        // The name is tested before the stock is worked out, which spares that work for products
        // the search leaves out.
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive))
            continue;
        const Books::Stock stock = books.stock(owner, id, dayText(start), dayText(end));
        // The stock at the end of the period decides, so a product sold out within it counts as
        // without stock. A negative closing quantity counts as without stock too. A status other
        // than these two exact texts filters nothing.
        if (status == QLatin1String("With Stock") && stock.closingMilli <= 0)
            continue;
        if (status == QLatin1String("Without Stock") && stock.closingMilli > 0)
            continue;
        JsonObject row;
        row["id"] = id;
        row["product_id"] = id;
        row["product_name"] = text(name);
        // Quantities are divided into units only here: 2500 thousandths become 2.5. This list
        // sends numbers, whereas the ledger of one product sends quantities and amounts as text.
        row["opening_qty"] = double(stock.openingMilli) / 1000.0;
        row["opening_amount"] = Paise::toRupees(stock.openingValue);
        row["inward_qty"] = double(stock.inMilli) / 1000.0;
        row["inward_amount"] = Paise::toRupees(stock.inValue);
        row["outward_qty"] = double(stock.outMilli) / 1000.0;
        row["outward_amount"] = Paise::toRupees(stock.outValue);
        row["closing_qty"] = double(stock.closingMilli) / 1000.0;
        row["closing_amount"] = Paise::toRupees(stock.closingValue);
        rows.append(std::move(row));
    }
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Stock fetched successfully"));
    // Counted as in the account ledger, but under the key "total_page" where that report has
    // "total_pages".
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["data"] = std::move(data);
    return answer;
}

JsonObject LedgerReportEndpoints::stockLedger(EndpointCall& call) {
    const std::optional<qint64> product = wholeOf(call, "product_id");
    if (!product)
        throw RequestRefused(QStringLiteral("\"product_id\" is required"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const qint64 owner = call.userId();
    StandinStore& store = m_server.store();
    Books& books = m_server.books();
    Chart& chart = m_server.chart();
    // This check ties the product to the caller and has to come first, as the name query after it
    // looks by id alone and doesn't ask for the owner.
    if (!books.products(owner).contains(*product))
        return StandinServer::envelope(0, QStringLiteral("Product not found"));
    const QString name =
        store.row(QStringLiteral("SELECT name FROM catalogue WHERE id = ?"), {*product})
            ->value(QStringLiteral("name"))
            .toString();
    const Books::Stock stock = books.stock(owner, *product, dayText(start), dayText(end));
    JsonArray data;
    // The opening stock always leads the ledger as a row of its own, even when a search hides
    // every movement. It belongs to no voucher, so its date, number and voucher id are null.
    JsonObject opening;
    opening["bill_date"] = nullptr;
    opening["vou_no"] = nullptr;
    opening["type"] = "Opening";
    opening["in_out"] = "R";
    opening["party_name"] = "Opening Stock";
    opening["qty"] = text(quantityText(stock.openingMilli));
    // Value is in paise and quantity in thousandths, so the factor 1000 gives paise per whole
    // unit: 45000 paise for 1500 thousandths are 30000 paise each. Division drops any fraction of
    // a paisa, and an opening of zero or less shows a rate of 0 instead of dividing.
    opening["rate"] = text(
        Paise::toText(stock.openingMilli > 0 ? stock.openingValue * 1000 / stock.openingMilli : 0));
    opening["amount"] = text(Paise::toText(stock.openingValue));
    opening["voucher_id"] = nullptr;
    data.push_back(std::move(opening));
    for (const Books::StockLine& line : stock.lines) {
        // The party is found through the postings of the movement's source; a movement without one
        // shows an empty name and can be searched only by its number.
        const std::optional<Chart::Account> party = partyOf(chart, books, owner, line.source);
        const QString partyName = party ? party->name : QString();
        if (!search.isEmpty() && !partyName.contains(search, Qt::CaseInsensitive) &&
            !line.source.number.contains(search, Qt::CaseInsensitive))
            continue;
        // The sign of a movement is its direction. It is taken off here so that quantity and rate
        // show as positive figures, and in_out carries the direction instead: "R" above zero,
        // otherwise "I".
        const qint64 milli = line.quantityMilli < 0 ? -line.quantityMilli : line.quantityMilli;
        JsonObject row;
        row["bill_date"] = text(shownDay(line.day));
        row["vou_no"] = text(line.source.number);
        row["type"] = text(voucherType(store, line.source));
        row["in_out"] = line.quantityMilli > 0 ? "R" : "I";
        row["party_name"] = text(partyName);
        row["qty"] = text(quantityText(milli));
        // The same rate per whole unit as in the opening row, with a zero quantity guarded in the
        // same way.
        row["rate"] = text(Paise::toText(milli > 0 ? line.value * 1000 / milli : 0));
        row["amount"] = text(Paise::toText(line.value));
        row["voucher_id"] = line.source.id;
        data.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Ledger fetched successfully"));
    // The totals come from the stock of the whole period and not from the rows above, so a search
    // changes the rows but not these figures.
    answer["product_name"] = text(name);
    answer["total_inward_qty"] = text(quantityText(stock.inMilli));
    answer["total_inward_amount"] = text(Paise::toText(stock.inValue));
    answer["total_outward_qty"] = text(quantityText(stock.outMilli));
    answer["total_outward_amount"] = text(Paise::toText(stock.outValue));
    answer["opening_qty"] = text(quantityText(stock.openingMilli));
    answer["opening_amount"] = text(Paise::toText(stock.openingValue));
    answer["closing_qty"] = text(quantityText(stock.closingMilli));
    answer["closing_amount"] = text(Paise::toText(stock.closingValue));
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
