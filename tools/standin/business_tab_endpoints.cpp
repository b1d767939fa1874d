/*
 * Answers the lists and status changes for appointments, salesmen's access requests and shop
 * orders, and takes new orders. The three lists share one helper that adds search, status and date
 * filters to a fixed condition on the caller's id, counts the matches for the page total and reads
 * one page; the handlers then shape its rows into JSON. Status changes first check that the row
 * belongs to the caller. Each handler makes sure of the tables before it touches the store.
 */
#include "standin/business_tab_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/field_reader.h"
#include "standin/job_card_words.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QStringList>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

// The "," list of statuses a list is filtered by; empty for all.
QStringList statusesOf(EndpointCall& call) {
    // Pieces are trimmed and blank ones dropped, so "Pending, Accept," gives two statuses and an
    // empty field gives none.
    QStringList out;
    for (const QString& part : call.fields.text("status").split(QLatin1Char(','))) {
        const QString status = part.trimmed();
        if (!status.isEmpty())
            out.append(status);
    }
    return out;
}

// One page of rows of `table` where `where` holds, with the list's search, status and
// (when `dated`) creation date filters; fills `totalPages`.
QList<QVariantMap> pageOfRows(StandinStore& store, EndpointCall& call, const QString& table,
                              QString where, QVariantList values, const QString& searchColumn,
                              bool dated, qint64* totalPages) {
    // The table, condition and search column are pasted into the SQL, so callers must pass fixed
    // text; what the request sends is bound as a value. Each mark added to the condition needs its
    // value appended at the same step, because values are matched to marks by order.
    const qint64 page = call.fields.integer("page").value_or(1);
    // A page below 1 is refused here, because the offset computed from it would be negative.
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // Matches the search text anywhere in the column: "ravi" is bound as "%ravi%".
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        where += QStringLiteral(" AND ") + searchColumn + QStringLiteral(" LIKE ?");
        values.append(QLatin1Char('%') + search + QLatin1Char('%'));
    }
    const QStringList statuses = statusesOf(call);
    if (!statuses.isEmpty()) {
        // One mark per status, so two statuses give "IN (?,?)". With none the condition is left
        // out altogether, and rows of any status match.
        QStringList marks;
        for (const QString& status : statuses) {
            marks.append(QStringLiteral("?"));
            values.append(status);
        }
        where +=
            QStringLiteral(" AND status IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (dated) {
        // The first ten characters of created_at are compared as text with the sent date. Both
        // ends are included, so the same start and end date selects one day.
        if (const QString start = call.fields.text("start_date"); !start.isEmpty()) {
            where += QStringLiteral(" AND substr(created_at, 1, 10) >= ?");
            values.append(start);
        }
        if (const QString end = call.fields.text("end_date"); !end.isEmpty()) {
            where += QStringLiteral(" AND substr(created_at, 1, 10) <= ?");
            values.append(end);
        }
    }
    // The count uses the same condition and values as the page itself, so it must run before the
    // limit and offset are appended.
    const qint64 count = store.number(QStringLiteral("SELECT count(*) FROM ") + table +
                                          QStringLiteral(" WHERE ") + where,
                                      values);
    *totalPages = std::max<qint64>(1, (count + BusinessTabEndpoints::kPageSize - 1) /
                                          BusinessTabEndpoints::kPageSize);
    // The limit first and then the offset, in the order of the marks at the end of the query
    // below.
    values.append(BusinessTabEndpoints::kPageSize);
    values.append((page - 1) * BusinessTabEndpoints::kPageSize);
    // The newest rows come first, by id. A page past the last one gives an empty list.
    return store.rows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where +
                          QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                      values);
}

// A null or missing column gives an empty string.
QString text(const QVariantMap& row, const char* column) {
    return row.value(QString::fromLatin1(column)).toString();
}

// Sets the status of the caller's row `id` of `table` (owned through `ownerColumn`); refused
// for an unknown row or an empty status.
void setStatus(StandinStore& store, const QString& table, const QString& ownerColumn, qint64 owner,
               const QString& idText, const QString& status, const QString& what) {
    // The id and the owner are tested in one query, so a row of another business gets the same
    // refusal as one that doesn't exist. An id that is empty or not a number is refused before the
    // store is asked.
    bool ok = false;
    const qint64 id = idText.trimmed().toLongLong(&ok);
    if (!ok ||
        !store.row(QStringLiteral("SELECT id FROM ") + table +
                       QStringLiteral(" WHERE id = ? AND ") + ownerColumn + QStringLiteral(" = ?"),
                   {id, owner}))
        throw RequestRefused(QStringLiteral("Unknown %1: %2").arg(what, idText));
    // Any other text is accepted as a status here; a caller with a fixed set of words has to check
    // them first, as accessDecision does.
    if (status.trimmed().isEmpty())
        throw RequestRefused(QStringLiteral("\"status\" is required"));
    // The id alone is enough in this update because ownership was settled above. The status is
    // stored trimmed, so " Done " becomes "Done".
    store.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET status = ? WHERE id = ?"),
               {status.trimmed(), id});
}

} // namespace

// The handlers capture this object, so it has to outlive the table's use of them.
void BusinessTabEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_book_appointment_list"),
              [this](EndpointCall& c) { return appointments(c); });
    table.add(QStringLiteral("garage_shop_book_appointment_status_update"),
              [this](EndpointCall& c) { return appointmentStatus(c); });
    table.add(QStringLiteral("salesmen_access_list"),
              [this](EndpointCall& c) { return accessRequests(c); });
    table.add(QStringLiteral("garage_request_accepted_rejected"),
              [this](EndpointCall& c) { return accessDecision(c); });
    table.add(QStringLiteral("order_list"), [this](EndpointCall& c) { return orders(c); });
    table.add(QStringLiteral("order_create"), [this](EndpointCall& c) { return createOrder(c); });
    table.add(QStringLiteral("order_status_update"),
              [this](EndpointCall& c) { return orderStatus(c); });
}

void BusinessTabEndpoints::ensureTables() {
    if (m_tablesReady)
        return;
    StandinStore& store = m_server.store();
    // The customer's name and contact details are columns of the appointment itself, so a booking
    // can stand without a customer id.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS appointments (id INTEGER PRIMARY KEY,"
        " business_id INTEGER NOT NULL, customer_id INTEGER, customer_name TEXT,"
        " customer_phone TEXT, customer_email TEXT, draft_id INTEGER, vehicle_number TEXT,"
        " vehicle_name TEXT, company_brand TEXT, vehicle_variant TEXT,"
        " status TEXT NOT NULL DEFAULT 'Pending', created_at TEXT NOT NULL)"));
    // The customer's remark with the booking (a database of an older stand-in gets the column).
    store.addColumns(QStringLiteral("appointments"),
                     {{QStringLiteral("remark"), QStringLiteral("TEXT")}});
    // The salesman is described by the request row alone; there is no id of a salesman's account
    // in it.
    store.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS salesmen_access (id INTEGER PRIMARY KEY,"
                       " business_id INTEGER NOT NULL, salesman_name TEXT, salesman_phone TEXT,"
                       " salesman_email TEXT, salesman_country_code TEXT,"
                       " status TEXT NOT NULL DEFAULT 'Pending', created_at TEXT NOT NULL)"));
    // One row is one product line of an order. price_paise holds the line's total, as createOrder
    // multiplies by the quantity, which has no column of its own. The default status is what a new
    // order gets, since the insert names none.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS shop_orders (id INTEGER PRIMARY KEY,"
        " shop_id INTEGER NOT NULL, buyer_id INTEGER NOT NULL, name TEXT, sku TEXT, brand TEXT,"
        " price_paise INTEGER, status TEXT NOT NULL DEFAULT 'Order Placed',"
        " created_at TEXT NOT NULL)"));
    m_tablesReady = true;
}

JsonObject BusinessTabEndpoints::appointments(EndpointCall& call) {
    ensureTables();
    qint64 totalPages = 1;
    JsonArray rows;
    // The search runs over the customer's name and the vehicle number joined by a space. In SQL,
    // joining with NULL gives NULL, so without ifnull a booking with no vehicle number could not
    // be found by name.
    for (const QVariantMap& row :
         pageOfRows(m_server.store(), call, QStringLiteral("appointments"),
                    QStringLiteral("business_id = ?"), {call.userId()},
                    QStringLiteral("(customer_name || ' ' || ifnull(vehicle_number, ''))"), true,
                    &totalPages)) {
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        item["customer_id"] = RowJson::value(row.value(QStringLiteral("customer_id")));
        item["status"] = toJsonString(text(row, "status"));
        // The age is worked out against the server's clock at the time of the answer, so it
        // changes between calls while created_at stays.
        item["time_ago"] =
            toJsonString(words::wordedAgeOfStored(text(row, "created_at"), m_server.now()));
        item["created_at"] = toJsonString(text(row, "created_at"));
        item["remark"] = RowJson::value(row.value(QStringLiteral("remark")));
        // Filled from the appointment's own columns, not from the users table, so it shows what
        // was written with the booking.
        JsonObject customer;
        customer["id"] = RowJson::value(row.value(QStringLiteral("customer_id")));
        customer["username"] = RowJson::value(row.value(QStringLiteral("customer_name")));
        customer["phone"] = RowJson::value(row.value(QStringLiteral("customer_phone")));
        customer["email"] = RowJson::value(row.value(QStringLiteral("customer_email")));
        item["customer_info"] = std::move(customer);
        // The draft's id and its vehicle columns come from the same row; the vehicle keys in the
        // answer are the column names.
        JsonObject draft;
        draft["id"] = RowJson::value(row.value(QStringLiteral("draft_id")));
        for (const char* column :
             {"vehicle_number", "vehicle_name", "company_brand", "vehicle_variant"})
            draft[column] = RowJson::value(row.value(QString::fromLatin1(column)));
        item["draft_Job_Sheet"] = std::move(draft);
        rows.push_back(std::move(item));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["appointment_lists"] = std::move(rows);
    answer["total_pages"] = totalPages;
    return answer;
}

// An appointment counts as the caller's through business_id. The status word itself is not limited
// to a set.
JsonObject BusinessTabEndpoints::appointmentStatus(EndpointCall& call) {
    ensureTables();
    setStatus(m_server.store(), QStringLiteral("appointments"), QStringLiteral("business_id"),
              call.userId(), call.fields.text("appointment_id"), call.fields.text("status"),
              QStringLiteral("appointment"));
    return StandinServer::envelope(1, QStringLiteral("Status updated successfully"));
}

JsonObject BusinessTabEndpoints::accessRequests(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    // Read once before the loop: the condition limits the rows to the caller's business, so the
    // same details fit all of them.
    const auto business =
        store.row(QStringLiteral("SELECT * FROM users WHERE id = ?"), {call.userId()});
    qint64 totalPages = 1;
    JsonArray rows;
    for (const QVariantMap& row : pageOfRows(store, call, QStringLiteral("salesmen_access"),
                                             QStringLiteral("business_id = ?"), {call.userId()},
                                             QStringLiteral("salesman_name"), true, &totalPages)) {
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        // Both ids are the caller's own, as the business and its user are one row in users.
        item["profile_id"] = call.userId();
        item["user_id"] = call.userId();
        item["status"] = toJsonString(text(row, "status"));
        item["time_ago"] =
            toJsonString(words::wordedAgeOfStored(text(row, "created_at"), m_server.now()));
        JsonObject salesman;
        // This is the id of the access request, the same number as the item's "id".
        salesman["salesman_id"] = row.value(QStringLiteral("id")).toLongLong();
        salesman["employee_name"] = RowJson::value(row.value(QStringLiteral("salesman_name")));
        salesman["employee_email"] = RowJson::value(row.value(QStringLiteral("salesman_email")));
        salesman["employee_phone"] = RowJson::value(row.value(QStringLiteral("salesman_phone")));
        salesman["employee_country_code"] =
            RowJson::value(row.value(QStringLiteral("salesman_country_code")));
        item["salesmen_detail"] = std::move(salesman);
        JsonObject detail;
        JsonObject user;
        // Without a users row for the caller both objects are sent empty, and the requests are
        // still listed.
        if (business) {
            detail["business_name"] =
                RowJson::value(business->value(QStringLiteral("business_name")));
            user["id"] = call.userId();
            user["username"] = RowJson::value(business->value(QStringLiteral("username")));
            user["countryCode"] = RowJson::value(business->value(QStringLiteral("country_code")));
            user["phoneno"] = RowJson::value(business->value(QStringLiteral("phone")));
            user["email"] = RowJson::value(business->value(QStringLiteral("email")));
        }
        item["business_detail"] = std::move(detail);
        item["user_detail"] = std::move(user);
        rows.push_back(std::move(item));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["salesmen"] = std::move(rows);
    answer["total_pages"] = totalPages;
    return answer;
}

JsonObject BusinessTabEndpoints::accessDecision(EndpointCall& call) {
    ensureTables();
    // The word is compared in lower case but passed on as it was sent, so "Accept" passes and is
    // stored as "Accept". The check comes before setStatus because that would take any text that
    // isn't empty. An empty status is refused here as unknown.
    const QString status = call.fields.text("status").trimmed();
    const QString decision = status.toLower();
    if (decision != QLatin1String("accept") && decision != QLatin1String("reject") &&
        decision != QLatin1String("pending"))
        throw RequestRefused(QStringLiteral("Unknown access status: ") + status);
    setStatus(m_server.store(), QStringLiteral("salesmen_access"), QStringLiteral("business_id"),
              call.userId(), call.fields.text("access_id"), status,
              QStringLiteral("access request"));
    return StandinServer::envelope(1, QStringLiteral("Access status updated"));
}

// Writes one shop_orders row per line, with no row for the order as a whole. Lines are checked and
// written in turn, so when a later line is refused, the rows of the earlier ones are undone only
// by the rollback of the refused request.
JsonObject BusinessTabEndpoints::createOrder(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 shop = call.fields.requiredInteger("shop_id");
    // The shop must be a user whose login type is garage or shop; any other id is answered like an
    // unknown one.
    if (store.number(QStringLiteral("SELECT count(*) FROM users WHERE id = ? AND login_type IN"
                                    " ('garage', 'shop')"),
                     {shop}) == 0)
        throw RequestRefused(QStringLiteral("Shop not found"));
    const platform::json::JsonArray lines = call.fields.objectList("order_items");
    if (lines.empty())
        throw RequestRefused(QStringLiteral("Add a product to the order"));
    // The shelves table isn't among those made by ensureTables, and a DELETE on a missing table
    // would fail. Asking once before the loop is enough for all the lines.
    const bool shelves = store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE"
                                                     " name = 'shelves'")) > 0;
    qint64 first = 0;
    for (const platform::json::Json& value : lines) {
        const FieldReader line(value.as_object());
        const qint64 productId = line.requiredInteger("product_id");
        // Catalogue rows of another kind are turned away with the same message as an unknown id.
        const auto product =
            store.row(QStringLiteral("SELECT name, price_paise FROM catalogue WHERE id = ? AND"
                                     " kind = 'product'"),
                      {productId});
        if (!product)
            throw RequestRefused(QStringLiteral("No such product: %1").arg(productId));
        // A missing quantity counts as 1, while zero or a negative one is refused.
        const qint64 quantity = line.integer("quantity").value_or(1);
        if (quantity < 1)
            throw RequestRefused(QStringLiteral("\"quantity\" must be 1 or more"));
        // A price sent with the line goes before the catalogue's, and so does a name that isn't
        // empty. Both are copied into the order, so a later change in the catalogue leaves it as
        // it was.
        const qint64 price = line.paise("price").value_or(
            product->value(QStringLiteral("price_paise")).toLongLong());
        const QString name = line.text("name").isEmpty()
                                 ? product->value(QStringLiteral("name")).toString()
                                 : line.text("name");
        // A price of 25000 paise and a quantity of 3 are stored as 75000. The sku and brand stay
        // NULL.
        const qint64 id = store.insert(
            QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name, price_paise,"
                           " created_at) VALUES (?, ?, ?, ?, ?)"),
            {shop, call.userId(), name, price * quantity, m_server.nowText()});
        // Zero means no row has been written yet. The answer names the first line's row, so an
        // order of three lines returns one id and the other two show up in the list.
        if (first == 0)
            first = id;
        // Takes just the ordered product out of the caller's cart; cart entries for other products
        // stay.
        if (shelves)
            store.exec(QStringLiteral("DELETE FROM shelves WHERE owner_id = ? AND kind = 'cart'"
                                      " AND product_id = ?"),
                       {call.userId(), productId});
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Order placed successfully"));
    answer["order_id"] = first;
    return answer;
}

JsonObject BusinessTabEndpoints::orders(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    // "my_order": the orders the caller placed; otherwise the orders of the caller's products.
    // A customer has no products: always the orders placed.
    const bool placed = call.fields.text("order_type") == QLatin1String("my_order") ||
                        m_server.isCustomer(call.userId());
    qint64 totalPages = 1;
    JsonArray rows;
    // The same table serves both sides, and only the column compared with the caller's id changes.
    // The date filters are off for this list. ifnull is needed in the search because orders made
    // here have no sku, and one NULL would make the whole joined text NULL.
    for (const QVariantMap& row :
         pageOfRows(store, call, QStringLiteral("shop_orders"),
                    placed ? QStringLiteral("buyer_id = ?") : QStringLiteral("shop_id = ?"),
                    {call.userId()}, QStringLiteral("(ifnull(name, '') || ' ' || ifnull(sku, ''))"),
                    false, &totalPages)) {
        const qint64 buyerId = row.value(QStringLiteral("buyer_id")).toLongLong();
        const qint64 shopId = row.value(QStringLiteral("shop_id")).toLongLong();
        // Both parties are read for each row, as the one who isn't the caller can differ from
        // order to order.
        const auto buyer = store.row(QStringLiteral("SELECT * FROM users WHERE id = ?"), {buyerId});
        const auto shop = store.row(QStringLiteral("SELECT * FROM users WHERE id = ?"), {shopId});
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        // The shop's id goes out twice, as shop_id and profile_id, and user_id is the buyer's.
        item["shop_id"] = shopId;
        item["user_id"] = buyerId;
        item["profile_id"] = shopId;
        item["status"] = toJsonString(text(row, "status"));
        item["name"] = RowJson::value(row.value(QStringLiteral("name")));
        item["sku_item_code_barcode"] = RowJson::value(row.value(QStringLiteral("sku")));
        // The stored line total as text, sent both at the top level and inside "uproduct".
        const QString price = Paise::toText(row.value(QStringLiteral("price_paise")).toLongLong());
        item["selling_price"] = toJsonString(price);
        item["time_ago"] =
            toJsonString(words::wordedAgeOfStored(text(row, "created_at"), m_server.now()));
        JsonObject product;
        product["brand_manufacturer"] = RowJson::value(row.value(QStringLiteral("brand")));
        JsonObject uproduct;
        uproduct["selling_price"] = toJsonString(price);
        uproduct["product"] = std::move(product);
        item["uproduct"] = std::move(uproduct);
        JsonObject user;
        // If the buyer's row is gone, the name and phone keys are left out of the item and "user"
        // is an empty object.
        if (buyer) {
            item["username"] = RowJson::value(buyer->value(QStringLiteral("username")));
            item["countryCode"] = RowJson::value(buyer->value(QStringLiteral("country_code")));
            item["phone"] = RowJson::value(buyer->value(QStringLiteral("phone")));
            user["id"] = buyerId;
            user["username"] = RowJson::value(buyer->value(QStringLiteral("username")));
            user["countryCode"] = RowJson::value(buyer->value(QStringLiteral("country_code")));
            user["phoneno"] = RowJson::value(buyer->value(QStringLiteral("phone")));
        }
        item["user"] = std::move(user);
        JsonObject profile;
        // A missing shop likewise leaves "profile" empty, and the order stays in the list.
        if (shop) {
            profile["id"] = shopId;
            profile["business_name"] = RowJson::value(shop->value(QStringLiteral("business_name")));
            profile["business_countrycode"] =
                RowJson::value(shop->value(QStringLiteral("country_code")));
            profile["business_phoneno"] = RowJson::value(shop->value(QStringLiteral("phone")));
        }
        item["profile"] = std::move(profile);
        rows.push_back(std::move(item));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["orders"] = std::move(rows);
    answer["total_pages"] = totalPages;
    return answer;
}

JsonObject BusinessTabEndpoints::orderStatus(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    // The sent text is kept beside the parsed number so that the refusal can quote it as it came.
    // An empty or non-numeric id is refused without a query.
    const QString idText = call.fields.text("order_id");
    bool ok = false;
    const qint64 id = idText.trimmed().toLongLong(&ok);
    // The shop moves its received orders; the buyer its own.
    if (!ok || !store.row(QStringLiteral("SELECT id FROM shop_orders WHERE id = ? AND"
                                         " (shop_id = ? OR buyer_id = ?)"),
                          {id, call.userId(), call.userId()}))
        throw RequestRefused(QStringLiteral("Unknown order: ") + idText);
    // Checked after the order, so a request wrong in both ways is answered with the unknown order.
    // The wording of the status is free.
    const QString status = call.fields.text("status").trimmed();
    if (status.isEmpty())
        throw RequestRefused(QStringLiteral("\"status\" is required"));
    // The id alone selects the row, since the query above has tied it to the caller as shop or
    // buyer. setStatus can't serve here because it tests a single owner column.
    store.exec(QStringLiteral("UPDATE shop_orders SET status = ? WHERE id = ?"), {status, id});
    return StandinServer::envelope(1, QStringLiteral("Order status updated"));
}

} // namespace standin
