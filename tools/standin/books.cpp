/*
 * Keeps double-entry postings and stock movements in two SQLite tables and works out balances,
 * period totals and stock costs from them on request. Writing goes through `post`, which checks
 * the lines, deletes what the same source had stored and inserts the new rows; it opens no
 * transaction itself, so it depends on the caller's to keep the delete and the inserts together.
 * Account figures are summed in SQL, while stock cost is recalculated by replaying a product's
 * movements in day order from its entered opening. Amounts are whole paise and quantities whole
 * thousandths, and days are compared as text, which sorts correctly because they are written
 * "yyyy-MM-dd".
 */
#include "standin/books.h"

#include "standin/catalogue_endpoints.h"
#include "standin/chart.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QVariantMap>

#include <cmath>

namespace standin {

namespace {

// Turns a row of `SELECT *` into a Posting. Columns stored as null, such as `gst_part` on a line
// without GST, come back as empty strings, so callers can test them with isEmpty().
Books::Posting postingOf(const QVariantMap& row) {
    // A key that is not in the row yields an invalid QVariant, which converts to 0 or an empty
    // string without any error, so these names must match the columns in ensureTables exactly.
    const auto at = [&row](const char* key) { return row.value(QString::fromLatin1(key)); };
    Books::Posting posting;
    posting.id = at("id").toLongLong();
    posting.day = at("day").toString();
    // Filled by position, so the order must stay that of Books::Source: kind, id, number.
    posting.source = {at("source_kind").toString(), at("source_id").toLongLong(),
                      at("source_number").toString()};
    posting.account = at("account_id").toLongLong();
    posting.debit = at("debit_paise").toLongLong();
    posting.credit = at("credit_paise").toLongLong();
    posting.gstPart = at("gst_part").toString();
    posting.gstSide = at("gst_side").toString();
    posting.taxable = at("taxable_paise").toLongLong();
    posting.role = at("role").toString();
    return posting;
}

} // namespace

// Repeating this is harmless because of IF NOT EXISTS. For the same reason a column added to these
// statements does not reach a database that already has the table; that needs an ALTER TABLE.
void Books::ensureTables() {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS postings (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " day TEXT NOT NULL, source_kind TEXT NOT NULL, source_id INTEGER NOT NULL,"
        " source_number TEXT, account_id INTEGER NOT NULL, debit_paise INTEGER NOT NULL,"
        " credit_paise INTEGER NOT NULL, gst_part TEXT, gst_side TEXT,"
        " taxable_paise INTEGER NOT NULL DEFAULT 0, role TEXT)"));
    // Serves the reads of one account over a range of days, as in `movement`.
    store.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS postings_owner ON postings(owner_id,"
                              " account_id, day)"));
    // Serves the lookups by source, including the delete that comes before each repost.
    store.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS postings_source ON postings(owner_id,"
                              " source_kind, source_id)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS stock_movements (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, day TEXT NOT NULL, source_kind TEXT NOT NULL,"
        " source_id INTEGER NOT NULL, source_number TEXT, product_id INTEGER NOT NULL,"
        " quantity_milli INTEGER NOT NULL, value_paise INTEGER NOT NULL)"));
}

// Works in two passes: the first only checks accounts and sums, the second writes. A refusal is
// therefore thrown before the source's earlier rows are touched. With no lines that carry an
// amount and no movements, the call amounts to a `remove`.
void Books::post(qint64 owner, const QString& day, const Source& source, const QList<Line>& lines,
                 const QList<Movement>& movements) {
    ensureTables();
    qint64 debit = 0;
    qint64 credit = 0;
    Chart& chart = m_server.chart();
    for (const Line& line : lines) {
        // Must match the skip in the second pass. The account of an empty line is not checked, so
        // a caller may leave it at 0 when, say, a bill has no discount.
        if (line.debit == 0 && line.credit == 0)
            continue;
        chart.require(owner, line.account);
        debit += line.debit;
        credit += line.credit;
    }
    // Compares exact whole paise with no tolerance, so a caller has to post any rounding
    // difference as a line of its own.
    if (debit != credit)
        throw RequestRefused(QStringLiteral("Debit and credit amounts must be equal"));
    // Matches on kind and id, not on the number, so a document that was renumbered still replaces
    // its old rows.
    remove(owner, source.kind, source.id);
    StandinStore& store = m_server.store();
    for (const Line& line : lines) {
        if (line.debit == 0 && line.credit == 0)
            continue;
        // A negative amount on one side is the same amount on the other.
        const qint64 net = line.debit - line.credit;
        // Each row ends up with at most one positive side. A round-off given as credit -40 has net
        // 0 - (-40) = 40 and is stored as debit 40, credit 0. Debit less credit is unchanged by
        // this, so the balance checked above still holds.
        store.insert(QStringLiteral("INSERT INTO postings (owner_id, day, source_kind, source_id,"
                                    " source_number, account_id, debit_paise, credit_paise,"
                                    " gst_part, gst_side, taxable_paise, role) VALUES (?, ?, ?,"
                                    " ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {owner, day, source.kind, source.id, source.number, line.account,
                      std::max<qint64>(net, 0), std::max<qint64>(-net, 0),
                      line.gstPart.isEmpty() ? QVariant() : QVariant(line.gstPart),
                      line.gstSide.isEmpty() ? QVariant() : QVariant(line.gstSide), line.taxable,
                      line.role.isEmpty() ? QVariant() : QVariant(line.role)});
    }
    for (const Movement& movement : movements) {
        if (movement.quantityMilli == 0)
            continue;
        // The value is stored as the document gives it. For goods going out, `stock` ignores it
        // and uses the average cost instead.
        store.insert(QStringLiteral("INSERT INTO stock_movements (owner_id, day, source_kind,"
                                    " source_id, source_number, product_id, quantity_milli,"
                                    " value_paise) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {owner, day, source.kind, source.id, source.number, movement.product,
                      movement.quantityMilli, movement.value});
    }
}

// Clears both tables, since one source may have rows in each. Removing a source that posted
// nothing is harmless.
void Books::remove(qint64 owner, const QString& kind, qint64 id) {
    ensureTables();
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("DELETE FROM postings WHERE owner_id = ? AND source_kind = ? AND"
                              " source_id = ?"),
               {owner, kind, id});
    store.exec(QStringLiteral("DELETE FROM stock_movements WHERE owner_id = ? AND source_kind = ?"
                              " AND source_id = ?"),
               {owner, kind, id});
}

// Looks at the postings table alone: a source that stored only stock movements counts as not
// posted.
bool Books::posted(qint64 owner, const QString& kind, qint64 id) {
    ensureTables();
    return m_server.store().number(QStringLiteral("SELECT count(*) FROM postings WHERE"
                                                  " owner_id = ? AND source_kind = ? AND"
                                                  " source_id = ?"),
                                   {owner, kind, id}) > 0;
}

// The conditions and their values are appended in the same order, because the placeholders are
// bound by position. Keep each pair together when adding a filter.
QList<Books::Posting> Books::postings(qint64 owner, std::optional<qint64> account,
                                      const QString& from, const QString& to) {
    ensureTables();
    QString where = QStringLiteral("owner_id = ?");
    QVariantList values{owner};
    if (account) {
        where += QStringLiteral(" AND account_id = ?");
        values << *account;
    }
    if (!from.isEmpty()) {
        where += QStringLiteral(" AND day >= ?");
        values << from;
    }
    if (!to.isEmpty()) {
        where += QStringLiteral(" AND day <= ?");
        values << to;
    }
    QList<Posting> out;
    for (const QVariantMap& row :
         m_server.store().rows(QStringLiteral("SELECT * FROM postings WHERE ") + where +
                                   QStringLiteral(" ORDER BY day, id"),
                               values))
        out.append(postingOf(row));
    return out;
}

// Ordering by id gives back the lines in the order `post` inserted them.
QList<Books::Posting> Books::postingsOf(qint64 owner, const QString& kind, qint64 id) {
    ensureTables();
    QList<Posting> out;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT * FROM postings WHERE owner_id = ? AND source_kind = ? AND"
                            " source_id = ? ORDER BY id"),
             {owner, kind, id}))
        out.append(postingOf(row));
    return out;
}

// One pass over the owner's rows splits each account's sums at the lower bound. With `from`
// 2024-04-01, a debit of 500 on 2024-03-31 goes into `before` and one on 2024-04-01 into `debit`.
// Accounts without postings up to `to` are absent from the result, so a lookup must allow for a
// missing key. `lastDay` may fall before the period starts.
QHash<qint64, Books::Totals> Books::totals(qint64 owner, const QString& from, const QString& to) {
    ensureTables();
    QString sql = QStringLiteral(
        "SELECT account_id, coalesce(sum(CASE WHEN day < ? THEN debit_paise - credit_paise"
        " ELSE 0 END), 0) AS before, coalesce(sum(CASE WHEN day >= ? THEN debit_paise ELSE 0"
        " END), 0) AS debit, coalesce(sum(CASE WHEN day >= ? THEN credit_paise ELSE 0 END), 0)"
        " AS credit, max(day) AS last FROM postings WHERE owner_id = ?");
    // An empty lower bound is before every day (an empty text would bind as null).
    const QString lower = from.isEmpty() ? QStringLiteral("0000-00-00") : from;
    // The bound is given three times, once for each CASE, and the owner comes after them because
    // WHERE follows the sums in the statement.
    QVariantList values{lower, lower, lower, owner};
    if (!to.isEmpty()) {
        sql += QStringLiteral(" AND day <= ?");
        values << to;
    }
    sql += QStringLiteral(" GROUP BY account_id");
    QHash<qint64, Totals> out;
    for (const QVariantMap& row : m_server.store().rows(sql, values)) {
        Totals totals;
        totals.before = row.value(QStringLiteral("before")).toLongLong();
        totals.debit = row.value(QStringLiteral("debit")).toLongLong();
        totals.credit = row.value(QStringLiteral("credit")).toLongLong();
        totals.lastDay = row.value(QStringLiteral("last")).toString();
        out.insert(row.value(QStringLiteral("account_id")).toLongLong(), totals);
    }
    return out;
}

// There is no lower bound to pass, because an average cost depends on the whole history before a
// period.
QList<Books::StockMovement> Books::stockMovements(qint64 owner, std::optional<qint64> product,
                                                  const QString& to) {
    ensureTables();
    QString sql = QStringLiteral("SELECT * FROM stock_movements WHERE owner_id = ?");
    QVariantList values{owner};
    if (product) {
        sql += QStringLiteral(" AND product_id = ?");
        values << *product;
    }
    if (!to.isEmpty()) {
        sql += QStringLiteral(" AND day <= ?");
        values << to;
    }
    QList<StockMovement> out;
    // The order matters to `stock`, since the average depends on which movement comes first.
    // Within a day it follows the row ids, and a reposted document gets new ones, so it can move
    // behind others of that day.
    for (const QVariantMap& row :
         m_server.store().rows(sql + QStringLiteral(" ORDER BY day, id"), values)) {
        StockMovement movement;
        movement.day = row.value(QStringLiteral("day")).toString();
        movement.source = {row.value(QStringLiteral("source_kind")).toString(),
                           row.value(QStringLiteral("source_id")).toLongLong(),
                           row.value(QStringLiteral("source_number")).toString()};
        movement.product = row.value(QStringLiteral("product_id")).toLongLong();
        movement.quantityMilli = row.value(QStringLiteral("quantity_milli")).toLongLong();
        movement.value = row.value(QStringLiteral("value_paise")).toLongLong();
        out.append(std::move(movement));
    }
    return out;
}

// The null lower bound makes `movement` start from the first posting.
qint64 Books::balance(qint64 owner, qint64 account, const QString& to) {
    return movement(owner, account, QString(), to);
}

// The coalesce turns the null that SQL's sum gives for no rows into 0. A positive result is a net
// debit, a negative one a net credit.
qint64 Books::movement(qint64 owner, qint64 account, const QString& from, const QString& to) {
    ensureTables();
    QString sql = QStringLiteral("SELECT coalesce(sum(debit_paise - credit_paise), 0) FROM"
                                 " postings WHERE owner_id = ? AND account_id = ?");
    QVariantList values{owner, account};
    if (!from.isEmpty()) {
        sql += QStringLiteral(" AND day >= ?");
        values << from;
    }
    if (!to.isEmpty()) {
        sql += QStringLiteral(" AND day <= ?");
        values << to;
    }
    return m_server.store().number(sql, values);
}

// Takes the owner's own products together with those of the shared catalogue, less the ones this
// owner has hidden. Hidden products therefore also drop out of `stockValue` and
// `openingStockValue`.
QList<qint64> Books::products(qint64 owner) {
    QList<qint64> out;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id FROM catalogue WHERE kind = 'product' AND owner_id IN (?, ?)"
                            " AND id NOT IN (SELECT item_id FROM catalogue_hidden WHERE"
                            " owner_id = ?) ORDER BY name COLLATE NOCASE, id"),
             {CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner, owner}))
        out.append(row.value(QStringLiteral("id")).toLongLong());
    return out;
}

namespace {

// The quantity and amount entered as a product's opening stock, when the catalogue keeps them.
QPair<qint64, qint64> enteredOpening(StandinStore& store, qint64 owner, qint64 product) {
    // The column is looked for first because selecting it from a catalogue table that lacks it
    // would be an SQL error.
    bool kept = false;
    for (const QVariantMap& column : store.rows(QStringLiteral("PRAGMA table_info(catalogue)")))
        kept = kept || column.value(QStringLiteral("name")).toString() ==
                           QLatin1String("opening_qty_milli");
    if (!kept)
        return {0, 0};
    // The opening belongs to the business that entered it: the shared catalogue's products
    // start empty for every other business.
    const std::optional<QVariantMap> row =
        store.row(QStringLiteral("SELECT owner_id, opening_qty_milli, opening_amount_paise FROM"
                                 " catalogue WHERE id = ?"),
                  {product});
    if (!row || row->value(QStringLiteral("owner_id")).toLongLong() != owner)
        return {0, 0};
    return {row->value(QStringLiteral("opening_qty_milli")).toLongLong(),
            row->value(QStringLiteral("opening_amount_paise")).toLongLong()};
}

// The value of `milli` thousandths at the average of `value` over `onHand` thousandths.
qint64 atAverage(qint64 milli, qint64 value, qint64 onHand) {
    if (onHand <= 0)
        return 0;
    // Multiplies before dividing, and in double, so the product cannot overflow qint64. For 2500
    // thousandths out of 10000 worth 100000 paise this gives 25000.
    return std::llround(double(value) * double(milli) / double(onHand));
}

} // namespace

// Replays the movements, carrying quantity and value together. From 10 units worth 100000 paise, a
// purchase of 10 for 140000 leaves 20 worth 240000. A sale of 5 then costs 240000 * 5000 / 20000 =
// 60000, leaving 15 worth 180000 and a rate of 12000 a unit.
Books::Stock Books::stock(qint64 owner, qint64 product, const QString& from, const QString& to) {
    ensureTables();
    Stock out;
    const auto [openingMilli, openingValue] = enteredOpening(m_server.store(), owner, product);
    qint64 onHand = openingMilli;
    qint64 value = openingValue;
    bool started = from.isEmpty();
    const auto startPeriod = [&] {
        out.openingMilli = onHand;
        out.openingValue = value;
        started = true;
    };
    for (const StockMovement& movement : stockMovements(owner, product, to)) {
        // Has to run before the movement is applied, so that the opening is the state just before
        // the first movement of the period. It relies on the movements arriving sorted by day.
        if (!started && movement.day >= from)
            startPeriod();
        qint64 moved = 0;
        if (movement.quantityMilli > 0) {
            // A purchase comes in at its cost; a sales return at the average cost of the day
            // (its own value when there is no stock to take the average of).
            moved = movement.source.kind == QLatin1String("purchase") || onHand <= 0
                        ? movement.value
                        : atAverage(movement.quantityMilli, value, onHand);
            onHand += movement.quantityMilli;
            value += moved;
        } else {
            // The quantity is negative here, so it is negated for the cost and added as it is to
            // the stock on hand. The cost must be taken before `onHand` changes, as the average is
            // that of the stock before the issue.
            moved = atAverage(-movement.quantityMilli, value, onHand);
            onHand += movement.quantityMilli;
            // Setting the value to 0 once nothing is left keeps stray paise from rounding out of
            // the next average.
            value = onHand <= 0 ? 0 : value - moved;
        }
        // Earlier movements change the running quantity and value but are not listed or counted in
        // the period.
        if (!started)
            continue;
        if (movement.quantityMilli > 0) {
            out.inMilli += movement.quantityMilli;
            out.inValue += moved;
        } else {
            // Subtracting a negative quantity raises the total, so `outMilli` is reported as a
            // positive figure.
            out.outMilli -= movement.quantityMilli;
            out.outValue += moved;
        }
        out.lines.append(StockLine{movement.day, movement.source, movement.quantityMilli, moved,
                                   onHand > 0 ? atAverage(1000, value, onHand) : 0});
    }
    // No movement fell on or after `from`, so the opening is the state after the last one and
    // equals the closing.
    if (!started) {
        out.openingMilli = onHand;
        // With no lower bound `started` was true from the outset and startPeriod did not run, so
        // the opening is what was entered on the product.
        out.openingValue = value;
    } else if (from.isEmpty()) {
        out.openingMilli = openingMilli;
        out.openingValue = openingValue;
    }
    out.closingMilli = onHand;
    out.closingValue = value;
    return out;
}

// Replays the full history of each product up to `day`, so the cost grows with products and
// movements.
qint64 Books::stockValue(qint64 owner, const QString& day) {
    qint64 sum = 0;
    for (const qint64 product : products(owner))
        sum += stock(owner, product, QString(), day).closingValue;
    return sum;
}

// Reads the entered amounts directly without looking at movements; a shared product that another
// owner holds adds 0.
qint64 Books::openingStockValue(qint64 owner) {
    qint64 sum = 0;
    for (const qint64 product : products(owner))
        sum += enteredOpening(m_server.store(), owner, product).second;
    return sum;
}

} // namespace standin
