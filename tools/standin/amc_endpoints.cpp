/*
 * Answers requests about AMC plans and their sale from two SQLite tables, one of plans and one of
 * sold subscriptions. A plan keeps its covered services as a JSON list in a text column; a
 * purchase copies that list, the plan's name and its price into a new subscription row, so a later
 * edit of the plan leaves the sale as it was. The handlers that use the tables call ensureTables()
 * before their first query. Dates are kept as ISO text, which sorts in date order, so SQL and C++
 * compare them as plain strings; a subscription still runs on its end date.
 */
#include "standin/amc_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/due_payment_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/field_reader.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_request.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QPair>
#include <QSet>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// Reads a services column back into a list. Text that is not JSON, or is JSON but not an array,
// gives an empty list: the error code overload reports bad input instead of throwing, so a row
// with a null or damaged column is still answered.
JsonArray parseList(const QString& text) {
    boost::system::error_code error;
    // The parser only views these bytes, so they need a name that lives until the parse is done.
    const QByteArray utf8 = text.toUtf8();
    const boost::json::value value =
        boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), error);
    return !error && value.is_array() ? value.as_array() : JsonArray();
}

// The counterpart of parseList(): the serialized text is UTF-8, which is what fromStdString()
// expects, so names in any script survive the round trip.
QString listText(const JsonArray& list) {
    return QString::fromStdString(boost::json::serialize(list));
}

// Whole rupees of a subscription's plan price ("999.99" gives 999); 0 without a plan.
qint64 planPrice(const QVariantMap& row) {
    // The offer price wins when there is one. Grouping commas go after the paise are cut off:
    // "1,299.50" becomes "1,299", then 1299. Text that is no number gives 0, as toLongLong() does
    // on failure.
    const QString offer = row.value(QStringLiteral("offer_price_inr")).toString().trimmed();
    const QString price =
        offer.isEmpty() ? row.value(QStringLiteral("price_inr")).toString().trimmed() : offer;
    return price.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char(',')).toLongLong();
}

// Subscriptions per page of "amc_subscription_list".
constexpr qint64 kPageSize = 10;

// A database made by an earlier stand-in gets the columns added since.
void addMissingColumns(StandinStore& store, const QString& table,
                       const QList<QPair<QString, QString>>& columns) {
    QSet<QString> present;
    for (const QVariantMap& column : store.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        present.insert(column.value(QStringLiteral("name")).toString());
    for (const auto& [name, type] : columns) {
        if (!present.contains(name))
            store.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, type));
    }
}

// The AMC types a plan can be filed under.
JsonArray typeList() {
    JsonArray types;
    // The ids are not consecutive, so they are written out beside the names instead of being
    // counted.
    for (const auto& [id, name] :
         {std::pair<qint64, const char*>{1, "Car"}, {2, "Bike"}, {8, "Men"}, {9, "Women"}}) {
        JsonObject type;
        type["id"] = id;
        type["name"] = name;
        types.push_back(std::move(type));
    }
    return types;
}

// A stored text as an answer value: null when empty.
Json textOrNull(const QVariant& value) {
    const QString text = value.toString();
    return text.isEmpty() ? Json(nullptr) : Json(platform::json::toJsonString(text));
}

} // namespace

// The handlers capture this object, so it has to outlive every call made through the table.
// Creating and updating a plan share savePlan(), told apart by its flag.
void AmcEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("amc_plan_list"), [this](EndpointCall& c) { return planList(c); });
    table.add(QStringLiteral("amc_subscription_list"),
              [this](EndpointCall& c) { return subscriptionList(c); });
    table.add(QStringLiteral("purchase_amc"), [this](EndpointCall& c) { return purchase(c); });
    table.add(QStringLiteral("amc_revenue_report"),
              [this](EndpointCall& c) { return revenueReport(c); });
    table.add(QStringLiteral("amc_type_list"), [](EndpointCall&) {
        JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC types"));
        answer["package_types"] = typeList();
        return answer;
    });
    table.add(QStringLiteral("amc_plan_create"),
              [this](EndpointCall& c) { return savePlan(c, false); });
    table.add(QStringLiteral("amc_plan_update"),
              [this](EndpointCall& c) { return savePlan(c, true); });
    table.add(QStringLiteral("amc_plan_status_update"),
              [this](EndpointCall& c) { return retirePlan(c); });
}

// Creates both tables or brings existing ones up to date. It may run on every request: a table
// that exists is left alone and only absent columns are added. The creation has to come first,
// since the column check reads the table's present layout.
void AmcEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS amc_plans (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " name TEXT NOT NULL, price_inr TEXT NOT NULL, offer_price_inr TEXT,"
        " services TEXT NOT NULL, offer_start_date TEXT, offer_end_date TEXT,"
        " included_services TEXT, excluded_services TEXT, amc_types TEXT,"
        " status TEXT NOT NULL DEFAULT 'active')"));
    // CREATE TABLE IF NOT EXISTS does not alter a table that is already there, so the newer
    // columns are listed a second time here. SQLite accepts a NOT NULL column on a table with rows
    // only with a default that is not null; with this one, plans already stored become active.
    addMissingColumns(
        store, QStringLiteral("amc_plans"),
        {{QStringLiteral("offer_start_date"), QStringLiteral("TEXT")},
         {QStringLiteral("offer_end_date"), QStringLiteral("TEXT")},
         {QStringLiteral("included_services"), QStringLiteral("TEXT")},
         {QStringLiteral("excluded_services"), QStringLiteral("TEXT")},
         {QStringLiteral("amc_types"), QStringLiteral("TEXT")},
         {QStringLiteral("status"), QStringLiteral("TEXT NOT NULL DEFAULT 'active'")}});
    // The price_amount column is not in this statement, so a new table gets it from the
    // addMissingColumns() call below as well. It may be null, and subscriptionList() relies on
    // that to recognise a sale stored without its price.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS amc_subscriptions (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, customer_id INTEGER NOT NULL, plan_id INTEGER NOT NULL,"
        " plan_name TEXT NOT NULL, paid_amount INTEGER NOT NULL, payment_method TEXT,"
        " invoice_number TEXT, start_date TEXT NOT NULL, end_date TEXT NOT NULL,"
        " services TEXT NOT NULL, invoice_file TEXT)"));
    // The price of the sale is kept with it: a later change of the plan's price leaves it.
    addMissingColumns(store, QStringLiteral("amc_subscriptions"),
                      {{QStringLiteral("invoice_file"), QStringLiteral("TEXT")},
                       {QStringLiteral("price_amount"), QStringLiteral("INTEGER")}});
}

// Stores a plan straight from code, without a request. The values are taken as given: unlike
// savePlan() it does not look the services up in the catalogue or raise a low quantity to 1, and
// its service lines carry no price.
qint64 AmcEndpoints::addPlan(qint64 ownerId, const QString& name, const QString& price,
                             const QList<PlanService>& services, const QString& offerPrice) {
    ensureTables();
    JsonArray list;
    for (const PlanService& service : services) {
        JsonObject line;
        line["service_id"] = service.serviceId;
        line["service_name"] = service.name.toStdString();
        line["quantity"] = service.quantity;
        list.push_back(std::move(line));
    }
    // The status is left to the column's default, "active", so the plan is listed at once. An
    // empty offer price is stored as null.
    return m_server.store().insert(
        QStringLiteral("INSERT INTO amc_plans (owner_id, name, price_inr, offer_price_inr,"
                       " services) VALUES (?, ?, ?, ?, ?)"),
        {ownerId, name, price, offerPrice.isEmpty() ? QVariant() : QVariant(offerPrice),
         listText(list)});
}

// Lists the active plans of the calling business in the order they were added. A customer id is
// optional and changes only the "customer_active_plan" mark, not which plans are listed.
JsonObject AmcEndpoints::planList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const std::optional<qint64> customerId = call.fields.integer("customer_id");
    // The plans this customer holds today, gathered in one query before the loop. A subscription
    // whose end date is today still counts. Several subscriptions to one plan fall together in the
    // set.
    QSet<qint64> held;
    if (customerId) {
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT plan_id FROM amc_subscriptions WHERE owner_id = ?"
                                       " AND customer_id = ? AND end_date >= ?"),
                        {call.userId(), *customerId, m_server.today().toString(Qt::ISODate)}))
            held.insert(row.value(QStringLiteral("plan_id")).toLongLong());
    }
    JsonArray plans;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM amc_plans WHERE owner_id = ?"
                                   " AND status = 'active' ORDER BY id"),
                    {call.userId()})) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        const QString price = row.value(QStringLiteral("price_inr")).toString();
        const QString offer = row.value(QStringLiteral("offer_price_inr")).toString();
        JsonObject plan;
        plan["id"] = id;
        plan["name"] = row.value(QStringLiteral("name")).toString().toStdString();
        plan["price_inr"] = price.toStdString();
        plan["offer_price_inr"] = offer.toStdString();
        plan["is_on_offer"] = !offer.isEmpty();
        // What a buyer pays: with a price of 1200 and an offer of 999 it is "999", without an
        // offer "1200". Prices stay text here, as they were stored.
        plan["effective_price"] = (offer.isEmpty() ? price : offer).toStdString();
        plan["offer_start_date"] = textOrNull(row.value(QStringLiteral("offer_start_date")));
        plan["offer_end_date"] = textOrNull(row.value(QStringLiteral("offer_end_date")));
        plan["included_services"] = textOrNull(row.value(QStringLiteral("included_services")));
        plan["excluded_services"] = textOrNull(row.value(QStringLiteral("excluded_services")));
        plan["status"] = "active";
        plan["amc_types"] = textOrNull(row.value(QStringLiteral("amc_types")));
        plan["services"] = parseList(row.value(QStringLiteral("services")).toString());
        plan["images"] = JsonArray();
        plan["is_active"] = 0;
        plan["customer_active_plan"] = held.contains(id) ? "active" : "";
        plans.push_back(std::move(plan));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC plans"));
    answer["plans"] = std::move(plans);
    return answer;
}

// Creates a plan or overwrites one. An update is a full replacement, not a merge: an optional text
// or date that the request leaves out is stored as null, even if the plan had a value before.
JsonObject AmcEndpoints::savePlan(EndpointCall& call, bool update) {
    ensureTables();
    StandinStore& store = m_server.store();
    std::optional<qint64> planId;
    // The plan must belong to the caller and be active, so a retired plan cannot be edited. This
    // is settled before the other fields are read; the UPDATE further down matches by id alone and
    // depends on this check.
    if (update) {
        planId = call.fields.requiredInteger("amc_plan_id");
        if (!store.row(QStringLiteral("SELECT id FROM amc_plans WHERE id = ? AND owner_id = ?"
                                      " AND status = 'active'"),
                       {*planId, call.userId()}))
            return StandinServer::envelope(0, QStringLiteral("Plan not found"));
    }
    const QString name = call.fields.requiredText("name");
    const QString price = call.fields.requiredText("price_inr");
    // Each covered service with its catalogue name, its price as sent and its quantity.
    JsonArray services;
    for (const auto& value : call.fields.objectList("services")) {
        const JsonObject& sent = value.as_object();
        const FieldReader line(sent);
        const qint64 serviceId = line.integer("service_id").value_or(0);
        // A line without a usable service id is dropped without an error, and the rest of the plan
        // is still saved.
        if (serviceId <= 0)
            continue;
        // A service of the business's own catalogue or of the shared one it sells from.
        const auto known = store.row(
            QStringLiteral("SELECT name FROM catalogue WHERE id = ? AND owner_id IN (?, ?)"),
            {serviceId, call.userId(),
             CatalogueEndpoints::sharedOwnerFor(m_server, call.userId())});
        JsonObject service;
        service["service_id"] = serviceId;
        // A service that neither catalogue knows is kept, with a null name, instead of refusing
        // the plan.
        service["service_name"] =
            known ? textOrNull(known->value(QStringLiteral("name"))) : Json(nullptr);
        // A missing, zero or negative quantity becomes 1, so a covered service can be used at
        // least once after the sale.
        service["quantity"] = std::max<qint64>(1, line.integer("quantity").value_or(1));
        // The price is copied as the JSON value that was sent, so "250" stays a string and 250 a
        // number. Without one it is the number 0.
        const Json* sentPrice = platform::json::find(sent, "price");
        service["price"] = sentPrice ? *sentPrice : Json(0);
        services.push_back(std::move(service));
    }
    // A null QVariant is bound as SQL NULL, which textOrNull() later answers as a JSON null.
    const auto dateOf = [&call](std::string_view key) {
        const std::optional<QDate> date = call.fields.date(key);
        return date ? QVariant(date->toString(Qt::ISODate)) : QVariant();
    };
    const auto textOf = [&call](std::string_view key) {
        const QString text = call.fields.text(key);
        return text.isEmpty() ? QVariant() : QVariant(text);
    };
    // The order of these values is the column order of both statements below. A new column has to
    // be added at the same place in this list, in the UPDATE and in the INSERT, or values land in
    // the wrong columns.
    const QVariantList values{name,
                              price,
                              textOf("offer_price_inr"),
                              listText(services),
                              dateOf("offer_start_date"),
                              dateOf("offer_end_date"),
                              textOf("included_services"),
                              textOf("excluded_services"),
                              textOf("amc_types")};
    if (update) {
        QVariantList withId = values;
        // The id goes last because the WHERE clause holds the last placeholder; for the INSERT the
        // owner goes first instead.
        withId << *planId;
        store.exec(QStringLiteral("UPDATE amc_plans SET name = ?, price_inr = ?,"
                                  " offer_price_inr = ?, services = ?, offer_start_date = ?,"
                                  " offer_end_date = ?, included_services = ?,"
                                  " excluded_services = ?, amc_types = ? WHERE id = ?"),
                   withId);
        return StandinServer::envelope(1, QStringLiteral("AMC plan updated successfully"));
    }
    QVariantList withOwner{call.userId()};
    withOwner << values;
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO amc_plans (owner_id, name, price_inr, offer_price_inr,"
                       " services, offer_start_date, offer_end_date, included_services,"
                       " excluded_services, amc_types) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        withOwner);
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC plan created successfully"));
    answer["amc_plan_id"] = id;
    return answer;
}

// The row is kept and only its status changes, because subscriptionList() still joins sold
// subscriptions to their plan. Retiring the same plan twice answers "Plan not found" the second
// time, as the lookup wants an active one.
JsonObject AmcEndpoints::retirePlan(EndpointCall& call) {
    ensureTables();
    const qint64 planId = call.fields.requiredInteger("amc_plan_id");
    StandinStore& store = m_server.store();
    if (!store.row(QStringLiteral("SELECT id FROM amc_plans WHERE id = ? AND owner_id = ?"
                                  " AND status = 'active'"),
                   {planId, call.userId()}))
        return StandinServer::envelope(0, QStringLiteral("Plan not found"));
    // Sold subscriptions keep running; the plan is no longer offered.
    store.exec(QStringLiteral("UPDATE amc_plans SET status = 'inactive' WHERE id = ?"), {planId});
    return StandinServer::envelope(1, QStringLiteral("AMC plan deleted successfully"));
}

// Sells a plan in two writes: the subscription is inserted first, and its invoice number and file
// are filled in afterwards, since the number is made from the new row's id. Missing ids are
// refused by an exception, while an unknown plan is answered with a status 0 envelope.
JsonObject AmcEndpoints::purchase(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const std::optional<qint64> planId = call.fields.integer("amc_plan_id");
    const std::optional<qint64> customerId = call.fields.integer("customer_id");
    if (!planId || !customerId || *customerId <= 0)
        throw RequestRefused(QStringLiteral("amc_plan_id and customer_id are required"));
    const auto plan =
        store.row(QStringLiteral("SELECT * FROM amc_plans WHERE id = ? AND owner_id = ?"),
                  {*planId, call.userId()});
    if (!plan)
        return StandinServer::envelope(0, QStringLiteral("Plan not found"));
    JsonArray services;
    for (const auto& value : parseList(plan->value(QStringLiteral("services")).toString())) {
        if (!value.is_object())
            continue;
        // A copy of the plan's line, so the counters belong to this sale alone. A quantity of 4
        // becomes total 4, used 0 and remaining 4; other keys, such as the service id and name,
        // are carried over. A quantity that is absent or not a JSON integer counts as 0.
        JsonObject line = value.as_object();
        const qint64 quantity = line.contains("quantity") && line.at("quantity").is_int64()
                                    ? line.at("quantity").as_int64()
                                    : 0;
        line.erase("quantity");
        line["total_quantity"] = quantity;
        line["used_quantity"] = 0;
        line["remaining_quantity"] = quantity;
        services.push_back(std::move(line));
    }
    const QDate start = m_server.today();
    // The term is 365 days, not a calendar year: a sale on 2025-01-01 ends on 2026-01-01, but one
    // on 2024-01-01 ends on 2024-12-31 because of the leap day. The plan's price is frozen in
    // price_amount, separately from what was paid.
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO amc_subscriptions (owner_id, customer_id, plan_id, plan_name,"
                       " paid_amount, payment_method, start_date, end_date, services,"
                       " price_amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {call.userId(), *customerId, *planId, plan->value(QStringLiteral("name")),
         call.fields.integer("paid_amount").value_or(0), call.fields.text("payment_method"),
         start.toString(Qt::ISODate), start.addDays(365).toString(Qt::ISODate), listText(services),
         planPrice(*plan)});
    // The id is padded to five digits: 42 gives "AMC-00042". A longer id is not cut, so numbers
    // stay distinct.
    const QString invoiceNumber = QStringLiteral("AMC-%1").arg(id, 5, 10, QLatin1Char('0'));
    // The sale's invoice, a PDF kept with the uploads.
    const QString paid = QString::number(call.fields.integer("paid_amount").value_or(0));
    const QString invoice = m_server.storeUpload(
        {.field = QStringLiteral("invoice"),
         .fileName = invoiceNumber + QStringLiteral(".pdf"),
         .content = DuePaymentEndpoints::pdf(
             QStringLiteral("AMC Invoice ") + invoiceNumber,
             {QStringLiteral("Plan"), QStringLiteral("Payment"), QStringLiteral("Paid")},
             {{plan->value(QStringLiteral("name")).toString(), call.fields.text("payment_method"),
               paid}})});
    // The value returned by storeUpload() is what is kept, since subscriptionList() passes it to
    // uploadUrl() to build the link.
    store.exec(QStringLiteral("UPDATE amc_subscriptions SET invoice_number = ?, invoice_file = ?"
                              " WHERE id = ?"),
               {invoiceNumber, invoice, id});
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC plan purchased"));
    answer["subscription_id"] = id;
    return answer;
}

// Answers one page of sales, with counts and revenue that cover all sales of the business whatever
// the page.
JsonObject AmcEndpoints::subscriptionList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const auto owner =
        store.row(QStringLiteral("SELECT business_name FROM users WHERE id = ?"), {call.userId()});
    const QVariant shop = owner ? owner->value(QStringLiteral("business_name")) : QVariant();
    const QDate current = m_server.today();
    const QString now = current.toString(Qt::ISODate);
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM amc_subscriptions WHERE owner_id = ?"),
                     {call.userId()});
    const qint64 active = store.number(QStringLiteral("SELECT count(*) FROM amc_subscriptions"
                                                      " WHERE owner_id = ? AND end_date >= ?"),
                                       {call.userId(), now});
    const qint64 revenue =
        store.number(QStringLiteral("SELECT coalesce(sum(paid_amount), 0) FROM amc_subscriptions"
                                    " WHERE owner_id = ?"),
                     {call.userId()});
    // A missing, zero or negative page is taken as page 1, which also keeps the OFFSET from going
    // negative. A page past the end gives an empty list, not an error.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    // Rounds up: 21 sales give (21 + 9) / 10 = 3 pages. Without sales there is still one, empty,
    // page.
    const qint64 pages = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    JsonArray list;
    // The left joins keep a sale in the list when its customer or plan row is gone; the customer
    // name is then null. The plan's two prices are fetched for planPrice() below. Page 3 skips (3
    // - 1) * 10 = 20 rows.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT s.*, c.name AS customer_name, p.price_inr,"
                                   " p.offer_price_inr FROM amc_subscriptions s"
                                   " LEFT JOIN customers c ON c.id = s.customer_id"
                                   " LEFT JOIN amc_plans p ON p.id = s.plan_id"
                                   " WHERE s.owner_id = ? ORDER BY s.id DESC LIMIT ? OFFSET ?"),
                    {call.userId(), kPageSize, (page - 1) * kPageSize})) {
        const QString endDate = row.value(QStringLiteral("end_date")).toString();
        // Both are ISO dates, so comparing the text compares the dates. On its last day a
        // subscription is active with 0 days remaining; afterwards the days are negative.
        const bool running = endDate >= now;
        JsonObject package;
        package["id"] = row.value(QStringLiteral("id")).toLongLong();
        package["plan_name"] = RowJson::value(row.value(QStringLiteral("plan_name")));
        // The subscription's price is its plan's price as sold (the offer price when there
        // is one), in whole rupees; what was paid may be less.
        const qint64 paid = row.value(QStringLiteral("paid_amount")).toLongLong();
        // A sale stored without a price falls back to the plan's present price. The payment status
        // below follows from it: of a price of 999, 999 paid is "paid", 500 "partial" and 0
        // "pending". With a price of 0 nothing is owed, so it is "paid".
        const qint64 price = row.value(QStringLiteral("price_amount")).isNull()
                                 ? planPrice(row)
                                 : row.value(QStringLiteral("price_amount")).toLongLong();
        package["amount"] = price;
        package["paid_amount"] = paid;
        package["payment_status"] = paid >= price ? "paid" : paid > 0 ? "partial" : "pending";
        package["start_date"] = RowJson::value(row.value(QStringLiteral("start_date")));
        package["end_date"] = RowJson::value(endDate);
        package["status"] = running ? "active" : "expired";
        package["days_remaining"] = current.daysTo(QDate::fromString(endDate, Qt::ISODate));
        package["shop_name"] = RowJson::value(shop);
        package["customer_name"] = RowJson::value(row.value(QStringLiteral("customer_name")));
        package["invoice_number"] = RowJson::value(row.value(QStringLiteral("invoice_number")));
        const QString invoice = row.value(QStringLiteral("invoice_file")).toString();
        if (invoice.isEmpty())
            package["invoice_url"] = nullptr;
        else
            package["invoice_url"] = m_server.uploadUrl(invoice).toStdString();
        JsonArray services;
        for (const auto& value : parseList(row.value(QStringLiteral("services")).toString())) {
            if (!value.is_object())
                continue;
            JsonObject line = value.as_object();
            const Json* left = platform::json::find(line, "remaining_quantity");
            // The pointer refers into the same object that gets the new key, and an insertion can
            // move its entries. This works because C++17 evaluates the right side of an assignment
            // before the left, so the value is read before the insertion.
            line["is_available"] = left && left->is_int64() && left->as_int64() > 0;
            services.push_back(std::move(line));
        }
        package["services"] = std::move(services);
        package["usage_history"] = JsonArray();
        list.push_back(std::move(package));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC subscriptions"));
    answer["page"] = page;
    answer["total_page"] = pages;
    answer["total_subscriptions"] = total;
    answer["active_subscriptions"] = active;
    answer["expired_subscriptions"] = total - active;
    answer["total_revenue"] = revenue;
    answer["amc_list"] = std::move(list);
    return answer;
}

// Groups by the plan name kept with each sale, not by plan id: two plans of one name share a row,
// and a plan renamed between sales appears under both names. Revenue is the money paid, not the
// price.
JsonObject AmcEndpoints::revenueReport(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const QString now = m_server.today().toString(Qt::ISODate);
    qint64 revenue = 0;
    qint64 total = 0;
    qint64 active = 0;
    JsonArray plans;
    // The date is bound before the owner because the CASE stands ahead of the WHERE clause in the
    // statement.
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT plan_name, sum(paid_amount) AS revenue, count(*) AS sold,"
                            " sum(CASE WHEN end_date >= ? THEN 1 ELSE 0 END) AS running"
                            " FROM amc_subscriptions WHERE owner_id = ? GROUP BY plan_name"
                            " ORDER BY plan_name"),
             {now, call.userId()})) {
        const qint64 planRevenue = row.value(QStringLiteral("revenue")).toLongLong();
        const qint64 sold = row.value(QStringLiteral("sold")).toLongLong();
        // Each sale falls in exactly one group, so adding up the groups gives the overall totals
        // without a second query. With no sales the loop does not run and the totals stay 0.
        revenue += planRevenue;
        total += sold;
        active += row.value(QStringLiteral("running")).toLongLong();
        JsonObject plan;
        plan["plan_name"] = RowJson::value(row.value(QStringLiteral("plan_name")));
        plan["revenue"] = planRevenue;
        plan["count"] = sold;
        plans.push_back(std::move(plan));
    }
    JsonObject report;
    report["total_revenue"] = revenue;
    report["total_subscriptions"] = total;
    report["active_subscriptions"] = active;
    report["expired_subscriptions"] = total - active;
    report["plan_wise_revenue"] = std::move(plans);
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("AMC revenue report"));
    answer["report"] = std::move(report);
    return answer;
}

} // namespace standin
