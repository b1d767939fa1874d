#include "standin/ledger_report_endpoints.h"

#include "standin/catalogue_endpoints.h"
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

constexpr qint64 kPageSize = 10;
constexpr qint64 kCustomerGroupId = 1;

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

// A whole number sent as a number or as its text.
std::optional<qint64> wholeOf(EndpointCall& call, const char* key) {
    if (const std::optional<qint64> number = call.fields.integer(key))
        return number;
    const QString given = call.fields.text(key).trimmed();
    if (given.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = given.toLongLong(&ok);
    if (!ok)
        throw RequestRefused(
            QStringLiteral("\"%1\" must be a whole number").arg(QString::fromLatin1(key)));
    return value;
}

std::optional<QDate> dateOf(EndpointCall& call, const char* key) {
    const QString given = call.fields.text(key).trimmed();
    if (given.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(given, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QString::fromLatin1(key)));
    return date;
}

// One move of an account: a bill (debit) or a payment (credit), on its day.
struct Move {
    QString day;
    qint64 order = 0;
    qint64 voucherId = 0;
    QString number;
    QString type;
    qint64 debit = 0;
    qint64 credit = 0;
};

QList<Move> movesOf(StandinStore& store, qint64 owner, qint64 customer) {
    QList<Move> moves;
    for (const QVariantMap& j :
         store.rows(QStringLiteral("SELECT id, number, final_total_paise, created_at FROM job_cards"
                                   " WHERE owner_id = ? AND customer_id = ?"
                                   " AND coalesce(final_total_paise, 0) <> 0"),
                    {owner, customer})) {
        Move m;
        m.day = j.value(QStringLiteral("created_at")).toString().left(10);
        m.order = j.value(QStringLiteral("id")).toLongLong() * 2;
        m.voucherId = j.value(QStringLiteral("id")).toLongLong();
        m.number = QStringLiteral("JC-%1").arg(j.value(QStringLiteral("number")).toLongLong());
        m.type = QStringLiteral("Sales");
        m.debit = j.value(QStringLiteral("final_total_paise")).toLongLong();
        moves.append(m);
    }
    for (const QVariantMap& p :
         store.rows(QStringLiteral("SELECT p.id, p.amount_paise, p.payment_date, p.job_card_id"
                                   " FROM payments p JOIN job_cards j ON j.id = p.job_card_id"
                                   " WHERE j.owner_id = ? AND j.customer_id = ?"
                                   " AND p.payment_type <> 'Discount'"),
                    {owner, customer})) {
        Move m;
        m.day = p.value(QStringLiteral("payment_date")).toString().left(10);
        m.order = p.value(QStringLiteral("job_card_id")).toLongLong() * 2 + 1;
        m.voucherId = p.value(QStringLiteral("id")).toLongLong();
        m.number = QStringLiteral("RCPT-%1").arg(p.value(QStringLiteral("id")).toLongLong());
        m.type = QStringLiteral("Receipt");
        m.credit = p.value(QStringLiteral("amount_paise")).toLongLong();
        moves.append(m);
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
        return a.day != b.day ? a.day < b.day : a.order < b.order;
    });
    return moves;
}

// One bill of a register, in paise.
struct Bill {
    QString day; // yyyy-MM-dd
    QString number;
    QString party;
    QString gstin;
    qint64 taxable = 0;
    qint64 stateTax = 0;
    qint64 centralTax = 0;
    qint64 integratedTax = 0;
    qint64 amount = 0;
};

qint64 linePaise(const JsonObject& line, const char* key) {
    const Json* value = platform::json::find(line, key);
    return value != nullptr && value->is_int64() ? value->get_int64() : 0;
}

// The job card bills of a business with the GST of their lines.
QList<Bill> salesBills(StandinStore& store, qint64 owner) {
    QList<Bill> bills;
    for (const QVariantMap& j : store.rows(
             QStringLiteral("SELECT j.number, j.created_at, j.final_total_paise, j.services,"
                            " j.products, c.name, c.gst_number FROM job_cards j"
                            " LEFT JOIN customers c ON c.id = j.customer_id WHERE j.owner_id = ?"
                            " AND coalesce(j.final_total_paise, 0) <> 0 ORDER BY j.id"),
             {owner})) {
        Bill bill;
        bill.day = j.value(QStringLiteral("created_at")).toString().left(10);
        bill.number = QStringLiteral("JC-%1").arg(j.value(QStringLiteral("number")).toLongLong());
        bill.party = j.value(QStringLiteral("name")).toString();
        bill.gstin = j.value(QStringLiteral("gst_number")).toString();
        bill.amount = j.value(QStringLiteral("final_total_paise")).toLongLong();
        for (const char* column : {"services", "products"}) {
            const auto lines = platform::json::tryParseJson(
                j.value(QString::fromLatin1(column)).toString().toStdString());
            if (!lines || !lines->is_array())
                continue;
            for (const Json& value : lines->get_array()) {
                if (!value.is_object())
                    continue;
                const JsonObject& line = value.get_object();
                bill.taxable += linePaise(line, "taxable_amount");
                bill.stateTax += linePaise(line, "sgst_amount");
                bill.centralTax += linePaise(line, "cgst_amount");
                bill.integratedTax += linePaise(line, "igst_amount");
            }
        }
        bills.append(bill);
    }
    return bills;
}

// The seeded bills of the other registers: days ago, number, party, GSTIN, taxable paise and
// the tax rate in hundredths of a percent, split in state and central halves or integrated.
struct SeedBill {
    int daysAgo;
    const char* number;
    const char* party;
    const char* gstin;
    qint64 taxable;
    qint64 rate;
    bool integrated;
};

QList<Bill> seededBills(const QString& kind, const QDate& today) {
    static const QHash<QString, QList<SeedBill>> seeds{
        {QStringLiteral("purchase"),
         {{14, "PB-101", "SHREE AUTO PARTS", "27AAECS1234F1Z5", 1250000, 1800, false},
          {6, "PB-102", "DECCAN LUBRICANTS", "29AADCD5678K1Z2", 480050, 1800, true}}},
        {QStringLiteral("credit_note_with_stock"),
         {{9, "CN-11", "Walk-in Customer", "", 120000, 1800, false}}},
        {QStringLiteral("credit_note_without_stock"),
         {{4, "CN-12", "Ravi Traders", "27AAAPR4321Q1Z9", 50000, 1800, false}}},
        {QStringLiteral("debit_note_with_stock"),
         {{8, "DN-21", "SHREE AUTO PARTS", "27AAECS1234F1Z5", 210000, 2800, false}}},
        {QStringLiteral("debit_note_without_stock"),
         {{3, "DN-22", "KRISHNA TYRES", "", 75025, 1200, true}}},
    };
    QList<Bill> bills;
    for (const SeedBill& seed : seeds.value(kind)) {
        Bill bill;
        bill.day = today.addDays(-seed.daysAgo).toString(Qt::ISODate);
        bill.number = QString::fromLatin1(seed.number);
        bill.party = QString::fromLatin1(seed.party);
        bill.gstin = QString::fromLatin1(seed.gstin);
        bill.taxable = seed.taxable;
        const qint64 tax = (seed.taxable * seed.rate + 5000) / 10000;
        if (seed.integrated) {
            bill.integratedTax = tax;
        } else {
            bill.stateTax = tax / 2;
            bill.centralTax = tax - tax / 2;
        }
        bill.amount = bill.taxable + tax;
        bills.append(bill);
    }
    return bills;
}

constexpr qint64 kOpeningUnits = 10;

// One use of a product on a job card.
struct StockMove {
    QString day;
    qint64 jobCardId = 0;
    QString number;
    QString party;
    double quantity = 0;
    qint64 amount = 0;
};

QList<StockMove> stockMovesOf(StandinStore& store, qint64 owner, qint64 product) {
    QList<StockMove> moves;
    for (const QVariantMap& j :
         store.rows(QStringLiteral(
                        "SELECT j.id, j.number, j.created_at, j.products, c.name FROM job_cards j"
                        " LEFT JOIN customers c ON c.id = j.customer_id WHERE j.owner_id = ?"
                        " ORDER BY j.created_at, j.id"),
                    {owner})) {
        const auto lines = platform::json::tryParseJson(
            j.value(QStringLiteral("products")).toString().toStdString());
        if (!lines || !lines->is_array())
            continue;
        for (const Json& value : lines->get_array()) {
            if (!value.is_object() || linePaise(value.get_object(), "product_id") != product)
                continue;
            const Json* quantity = platform::json::find(value.get_object(), "quantity");
            StockMove move;
            move.day = j.value(QStringLiteral("created_at")).toString().left(10);
            move.jobCardId = j.value(QStringLiteral("id")).toLongLong();
            move.number =
                QStringLiteral("JC-%1").arg(j.value(QStringLiteral("number")).toLongLong());
            move.party = j.value(QStringLiteral("name")).toString();
            move.quantity = quantity && quantity->is_string()
                                ? platform::json::toQString(quantity->get_string()).toDouble()
                                : 1;
            move.amount = linePaise(value.get_object(), "total_amount");
            moves.append(move);
        }
    }
    return moves;
}

QString quantityText(double quantity) {
    return QString::number(quantity, 'g', 12);
}

bool before(const Move& m, const std::optional<QDate>& start) {
    return start && m.day < start->toString(Qt::ISODate);
}
bool after(const Move& m, const std::optional<QDate>& end) {
    return end && m.day > end->toString(Qt::ISODate);
}

} // namespace

void LedgerReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("account_ledger_report"),
              [this](EndpointCall& call) { return accountLedger(call); });
    table.add(QStringLiteral("personal_ledger_report"),
              [this](EndpointCall& call) { return personalLedger(call); });
    table.add(QStringLiteral("stock_product_list"),
              [this](EndpointCall& call) { return stockList(call); });
    table.add(QStringLiteral("stock_product_ledger"),
              [this](EndpointCall& call) { return stockLedger(call); });
    for (const char* kind :
         {"sales", "purchase", "credit_note_with_stock", "credit_note_without_stock",
          "debit_note_with_stock", "debit_note_without_stock"}) {
        const QString name = QString::fromLatin1(kind);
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
    const std::optional<qint64> group = wholeOf(call, "group_id");
    const qint64 owner = call.userId();
    StandinStore& store = m_server.store();

    QString where = QStringLiteral("owner_id = ?");
    QVariantList values{owner};
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        where += QStringLiteral(" AND (name LIKE ? OR phone LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern;
    }
    for (const char* key : {"city", "state", "country"}) {
        const QString given = call.fields.text(key).trimmed();
        if (given.isEmpty())
            continue;
        where += QStringLiteral(" AND coalesce(%1, '') LIKE ?").arg(QString::fromLatin1(key));
        values << QLatin1Char('%') + given + QLatin1Char('%');
    }
    QList<JsonObject> rows;
    qint64 openingSum = 0;
    qint64 debitSum = 0;
    qint64 creditSum = 0;
    if (!group || *group == kCustomerGroupId) {
        for (const QVariantMap& c :
             store.rows(QStringLiteral("SELECT id, name, city FROM customers WHERE ") + where +
                            QStringLiteral(" ORDER BY name COLLATE NOCASE, id"),
                        values)) {
            const qint64 id = c.value(QStringLiteral("id")).toLongLong();
            qint64 opening = 0;
            qint64 debit = 0;
            qint64 credit = 0;
            for (const Move& m : movesOf(store, owner, id)) {
                if (before(m, start))
                    opening += m.debit - m.credit;
                else if (!after(m, end)) {
                    debit += m.debit;
                    credit += m.credit;
                }
            }
            openingSum += opening;
            debitSum += debit;
            creditSum += credit;
            JsonObject row;
            row["id"] = id;
            row["account_name"] = text(c.value(QStringLiteral("name")).toString());
            row["city"] = text(c.value(QStringLiteral("city")).toString());
            row["group"] = "Customer";
            row["opening"] = Paise::toRupees(opening);
            row["debit"] = Paise::toRupees(debit);
            row["credit"] = Paise::toRupees(credit);
            row["closing"] = Paise::toRupees(opening + debit - credit);
            rows.append(std::move(row));
        }
    }
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["total_opening"] = Paise::toRupees(openingSum);
    answer["total_debit"] = Paise::toRupees(debitSum);
    answer["total_credit"] = Paise::toRupees(creditSum);
    answer["total_closing"] = Paise::toRupees(openingSum + debitSum - creditSum);
    answer["total_pages"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["data"] = std::move(data);
    return answer;
}

JsonObject LedgerReportEndpoints::personalLedger(EndpointCall& call) {
    const std::optional<qint64> account = wholeOf(call, "account_id");
    if (!account)
        throw RequestRefused(QStringLiteral("\"account_id\" is required"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const qint64 owner = call.userId();
    StandinStore& store = m_server.store();
    const auto customer =
        store.row(QStringLiteral("SELECT name, city FROM customers WHERE id = ? AND owner_id = ?"),
                  {*account, owner});
    if (!customer)
        return StandinServer::envelope(0, QStringLiteral("Account not found"));

    qint64 opening = 0;
    qint64 debit = 0;
    qint64 credit = 0;
    JsonArray data;
    qint64 balance = 0;
    for (const Move& m : movesOf(store, owner, *account)) {
        if (before(m, start)) {
            opening += m.debit - m.credit;
            balance = opening;
            continue;
        }
        if (after(m, end))
            continue;
        balance += m.debit - m.credit;
        debit += m.debit;
        credit += m.credit;
        if (!search.isEmpty() && !m.number.contains(search, Qt::CaseInsensitive) &&
            !m.type.contains(search, Qt::CaseInsensitive))
            continue;
        JsonObject row;
        row["date"] =
            text(QDate::fromString(m.day, Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
        row["name"] = text(customer->value(QStringLiteral("name")).toString());
        row["voucher_type"] = text(m.type);
        row["voucher_no"] = text(m.number);
        row["voucher_id"] = m.voucherId;
        row["debit"] = Paise::toRupees(m.debit);
        row["credit"] = Paise::toRupees(m.credit);
        row["balance"] = Paise::toRupees(balance);
        data.push_back(std::move(row));
    }
    JsonObject info;
    info["name"] = text(customer->value(QStringLiteral("name")).toString());
    info["city"] = text(customer->value(QStringLiteral("city")).toString());
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["account"] = std::move(info);
    answer["total_opening"] = Paise::toRupees(opening);
    answer["total_debit"] = Paise::toRupees(debit);
    answer["total_credit"] = Paise::toRupees(credit);
    answer["closing_balance"] = Paise::toRupees(opening + debit - credit);
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin

namespace standin {

JsonObject LedgerReportEndpoints::registerReport(EndpointCall& call, const QString& kind) {
    const qint64 page = wholeOf(call, "page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const QList<Bill> all = kind == QLatin1String("sales")
                                ? salesBills(m_server.store(), call.userId())
                                : seededBills(kind, m_server.today());
    QList<Bill> bills;
    for (const Bill& bill : all) {
        if ((start && bill.day < start->toString(Qt::ISODate)) ||
            (end && bill.day > end->toString(Qt::ISODate)))
            continue;
        if (!search.isEmpty() && !bill.party.contains(search, Qt::CaseInsensitive) &&
            !bill.number.contains(search, Qt::CaseInsensitive))
            continue;
        bills.append(bill);
    }
    std::stable_sort(bills.begin(), bills.end(),
                     [](const Bill& a, const Bill& b) { return a.day > b.day; });
    Bill sum;
    for (const Bill& bill : bills) {
        sum.taxable += bill.taxable;
        sum.stateTax += bill.stateTax;
        sum.centralTax += bill.centralTax;
        sum.integratedTax += bill.integratedTax;
        sum.amount += bill.amount;
    }
    JsonArray data;
    qint64 id = (page - 1) * kPageSize;
    for (qsizetype i = (page - 1) * kPageSize; i < bills.size() && i < page * kPageSize; ++i) {
        const Bill& bill = bills.at(i);
        JsonObject row;
        row["id"] = ++id;
        row["bill_date"] =
            text(QDate::fromString(bill.day, Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
        row["bill_no"] = text(bill.number);
        row["c_d"] = kind.contains(QLatin1String("credit")) ? "C" : "D";
        row["party_name"] = text(bill.party);
        row["party_gstin_no"] = text(bill.gstin);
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

} // namespace standin

namespace standin {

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
    QList<JsonObject> rows;
    for (const QVariantMap& p : store.rows(
             QStringLiteral("SELECT id, name, price_paise FROM catalogue WHERE kind = 'product'"
                            " AND owner_id IN (?, ?) AND id NOT IN (SELECT item_id FROM"
                            " catalogue_hidden WHERE owner_id = ?) ORDER BY name COLLATE NOCASE"),
             {CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner, owner})) {
        const QString name = p.value(QStringLiteral("name")).toString();
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive))
            continue;
        const qint64 id = p.value(QStringLiteral("id")).toLongLong();
        const qint64 price = p.value(QStringLiteral("price_paise")).toLongLong();
        double outward = 0;
        qint64 outwardAmount = 0;
        for (const StockMove& move : stockMovesOf(store, owner, id)) {
            if ((start && move.day < start->toString(Qt::ISODate)) ||
                (end && move.day > end->toString(Qt::ISODate)))
                continue;
            outward += move.quantity;
            outwardAmount += move.amount;
        }
        const double closing = double(kOpeningUnits) - outward;
        if (status == QLatin1String("With Stock") && closing <= 0)
            continue;
        if (status == QLatin1String("Without Stock") && closing > 0)
            continue;
        JsonObject row;
        row["id"] = id;
        row["product_id"] = id;
        row["product_name"] = text(name);
        row["opening_qty"] = kOpeningUnits;
        row["inward_qty"] = 0;
        row["outward_qty"] = outward;
        row["closing_qty"] = closing;
        row["outward_amount"] = Paise::toRupees(outwardAmount);
        row["closing_amount"] = Paise::toRupees(qint64(closing * double(price)));
        rows.append(std::move(row));
    }
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Stock fetched successfully"));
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
    const auto item = store.row(
        QStringLiteral("SELECT name, price_paise FROM catalogue WHERE id = ? AND kind = 'product'"
                       " AND owner_id IN (?, ?)"),
        {*product, CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner});
    if (!item)
        return StandinServer::envelope(0, QStringLiteral("Product not found"));
    const qint64 price = item->value(QStringLiteral("price_paise")).toLongLong();
    JsonArray data;
    JsonObject opening;
    opening["bill_date"] = nullptr;
    opening["vou_no"] = nullptr;
    opening["type"] = "Opening";
    opening["in_out"] = "R";
    opening["party_name"] = "Opening Stock";
    opening["qty"] = text(quantityText(double(kOpeningUnits)));
    opening["rate"] = text(Paise::toText(price));
    opening["amount"] = text(Paise::toText(kOpeningUnits * price));
    opening["voucher_id"] = nullptr;
    data.push_back(std::move(opening));
    double outward = 0;
    qint64 outwardAmount = 0;
    for (const StockMove& move : stockMovesOf(store, owner, *product)) {
        if ((start && move.day < start->toString(Qt::ISODate)) ||
            (end && move.day > end->toString(Qt::ISODate)))
            continue;
        if (!search.isEmpty() && !move.party.contains(search, Qt::CaseInsensitive) &&
            !move.number.contains(search, Qt::CaseInsensitive))
            continue;
        outward += move.quantity;
        outwardAmount += move.amount;
        JsonObject line;
        line["bill_date"] =
            text(QDate::fromString(move.day, Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
        line["vou_no"] = text(move.number);
        line["type"] = "Sales";
        line["in_out"] = "I";
        line["party_name"] = text(move.party);
        line["qty"] = text(quantityText(move.quantity));
        line["rate"] = text(Paise::toText(price));
        line["amount"] = text(Paise::toText(move.amount));
        line["voucher_id"] = move.jobCardId;
        data.push_back(std::move(line));
    }
    const double closing = double(kOpeningUnits) - outward;
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Ledger fetched successfully"));
    answer["product_name"] = text(item->value(QStringLiteral("name")).toString());
    answer["total_inward_qty"] = "0";
    answer["total_inward_amount"] = "0";
    answer["total_outward_qty"] = text(quantityText(outward));
    answer["total_outward_amount"] = text(Paise::toText(outwardAmount));
    answer["opening_qty"] = text(quantityText(double(kOpeningUnits)));
    answer["opening_amount"] = text(Paise::toText(kOpeningUnits * price));
    answer["closing_qty"] = text(quantityText(closing));
    answer["closing_amount"] = text(Paise::toText(qint64(closing * double(price))));
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
