/*
 * Answers the customer and vehicle requests of a signed-in user from the store's SQL tables. A
 * list request grows a WHERE text and its bound values side by side, counts the matches, reads one
 * page and turns the rows into JSON. A save checks the request first, writes the row, then reads
 * it back so that the answer shows what was stored. Saving a vehicle also settles which customer
 * owns it, and that may add a customer row. Refusals leave as RequestRefused exceptions, and
 * finished answers pass through shapedAs with the entity the app reads.
 */
#include "standin/party_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/customer_add_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "corvane/models/entity/vehicle_registration_entity.h"

#include <QDate>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// Shared by the vehicle lists and the read-back after a save; callers append their own WHERE,
// starting with a space, and use the aliases v and c. Left joins keep a vehicle whose customer or
// master row is missing, with null names. Each masters join fixes the kind as well as the id,
// since a fuel and a gear may both have id 2 and the wrong one would match too.
const QString kVehicleSelect = QStringLiteral(
    "SELECT v.*, c.name AS owner_name, c.country_code AS owner_country, c.phone AS owner_phone,"
    " c.email AS owner_email, t.name AS type_name, fu.name AS fuel_name, g.name AS gear_name,"
    " co.name AS color_name FROM vehicles v LEFT JOIN customers c ON c.id = v.customer_id"
    " LEFT JOIN masters t ON t.kind = 'vehicle_type' AND t.id = v.vehicle_type"
    " LEFT JOIN masters fu ON fu.kind = 'fuel' AND fu.id = v.fuel_type"
    " LEFT JOIN masters g ON g.kind = 'gear' AND g.id = v.gear_type"
    " LEFT JOIN masters co ON co.kind = 'color' AND co.id = v.vehicle_color");

// An invalid QVariant stands for SQL NULL, so an empty text is stored as NULL and not as an empty
// string.
QVariant orNull(const QString& value) {
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// Only an absent number becomes NULL; a zero that was sent is stored as 0.
QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

// Pages count from 1 and a request without one gets the first. Refusing 0 and below keeps the
// offset, (page - 1) * kPageSize, from going negative.
qint64 pageOf(const EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

// Rounds up: with 20 to a page, 40 rows give 59 / 20 = 2 pages and 41 give 60 / 20 = 3. No rows
// give 19 / 20 = 0, raised to 1, so an empty list still reports one page.
qint64 pages(qint64 total, int size) {
    return std::max<qint64>(1, (total + size - 1) / size);
}

// Expects a full customers row and renames some columns for the answer, such as phone to "phoneno"
// and name to "username". It runs three more queries for each customer (vehicles, address, job
// cards), so a full page of 20 costs 60 on top of the list's own.
JsonObject customerJson(StandinStore& store, const QVariantMap& row) {
    JsonObject raw;
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    raw["id"] = id;
    raw["phoneno"] = RowJson::value(row.value(QStringLiteral("phone")));
    raw["username"] = RowJson::value(row.value(QStringLiteral("name")));
    raw["company_name"] = RowJson::value(row.value(QStringLiteral("company_name")));
    raw["countryCode"] = RowJson::value(row.value(QStringLiteral("country_code")));
    raw["email"] = RowJson::value(row.value(QStringLiteral("email")));
    // Stays an empty array, not null, for a customer without vehicles.
    JsonArray vehicles;
    for (const QVariantMap& vehicle : store.rows(
             QStringLiteral("SELECT id, vehicle_number, vehicle_name, company_brand,"
                            " vehicle_variant FROM vehicles WHERE customer_id = ? ORDER BY id"),
             {id})) {
        JsonObject line;
        line["vehicle_id"] = vehicle.value(QStringLiteral("id")).toLongLong();
        line["vehicle_number"] = RowJson::value(vehicle.value(QStringLiteral("vehicle_number")));
        line["vehicle_name"] = RowJson::value(vehicle.value(QStringLiteral("vehicle_name")));
        line["company_brand"] = RowJson::value(vehicle.value(QStringLiteral("company_brand")));
        line["vehicle_variant"] = RowJson::value(vehicle.value(QStringLiteral("vehicle_variant")));
        vehicles.push_back(std::move(line));
    }
    raw["vehicle_list"] = std::move(vehicles);
    // The address parts live in a table of their own, which gets a row only once a save has sent
    // one of them. Until then the four keys are still set, as null.
    const auto address = store.row(QStringLiteral("SELECT * FROM customer_addresses WHERE"
                                                  " customer_id = ?"),
                                   {id});
    for (const char* key : {"flat_house_number", "building_society_name", "wing", "area"})
        raw[key] = address ? RowJson::value(address->value(QString::fromLatin1(key)))
                           : platform::json::Json(nullptr);
    for (const char* key : {"city", "state", "country", "address", "location", "anniversary_date",
                            "birthday_date", "pin_code", "gst_number"})
        raw[key] = RowJson::value(row.value(QString::fromLatin1(key)));
    // The business contact repeats the customer's own country code and phone; no separate columns
    // are read for it.
    raw["business_countrycode"] = RowJson::value(row.value(QStringLiteral("country_code")));
    raw["business_phoneno"] = RowJson::value(row.value(QStringLiteral("phone")));
    // Given as the word "true" or "false", not as a boolean; one job card is enough for "true".
    raw["has_jobsheet"] =
        store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE customer_id = ?"), {id}) >
                0
            ? "true"
            : "false";
    return raw;
}

} // namespace

// The handlers capture this object, so it must outlive every call made through them. Registering
// and changing a vehicle share one handler, told apart by the flag.
void PartyEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("customer_list"), [this](EndpointCall& c) { return customers(c); });
    table.add(QStringLiteral("customer_add_update"),
              [this](EndpointCall& c) { return saveCustomer(c); });
    table.add(QStringLiteral("customer_vehicle_list"),
              [this](EndpointCall& c) { return customerVehicles(c); });
    table.add(QStringLiteral("garage_shop_vehicle_list"),
              [this](EndpointCall& c) { return vehicles(c); });
    table.add(QStringLiteral("vehicle_registration"),
              [this](EndpointCall& c) { return saveVehicle(c, false); });
    table.add(QStringLiteral("vehicle_reg_update"),
              [this](EndpointCall& c) { return saveVehicle(c, true); });
}

// Placeholders are bound by position, so each piece added to the WHERE text must append its values
// at the same moment and in the same order. The count and the page query use the same text, which
// keeps "total_page" in step with the filters.
JsonObject PartyEndpoints::customers(EndpointCall& call) {
    StandinStore& store = m_server.store();
    QString where = QStringLiteral("owner_id = ?");
    QVariantList values{call.userId()};
    // Narrows the list instead of refusing: the owner condition still holds, so another business's
    // customer id gives an empty list.
    if (const auto id = call.fields.integer("customer_id")) {
        where += QStringLiteral(" AND id = ?");
        values.append(*id);
    }
    // The brackets around the OR terms matter: without them a match on phone or e-mail would
    // escape the owner condition. The address subquery names no owner itself and relies on that
    // same outer condition.
    if (const QString search = call.fields.text("search"); !search.isEmpty()) {
        // Also by the flat or house number, building or society, wing and area of the address.
        where += QStringLiteral(" AND (name LIKE ? OR phone LIKE ? OR email LIKE ? OR id IN"
                                " (SELECT customer_id FROM customer_addresses WHERE"
                                " flat_house_number LIKE ? OR building_society_name LIKE ? OR"
                                " wing LIKE ? OR area LIKE ?))");
        // One pattern for each of the seven LIKE placeholders above, three on the customer and
        // four on the address. A new searched column needs one more here.
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern << pattern << pattern << pattern << pattern;
    }
    // The list screen's location filters: each sent only when set, matched ignoring case.
    for (const char* column : {"city", "state", "country"}) {
        // The column name is put into the SQL text and may only come from the fixed list in the
        // loop; the value from the request is bound. A customer whose column is NULL never matches
        // a filter that is set, because comparing with NULL is not true.
        const QString value = call.fields.text(column).trimmed();
        if (value.isEmpty())
            continue;
        where += QStringLiteral(" AND lower(%1) = lower(?)").arg(QLatin1String(column));
        values.append(value);
    }
    // Read before the first query, so a bad page number is refused without touching the store. A
    // page past the end is no error and gives an empty "data" with the true page count.
    const qint64 page = pageOf(call);
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM customers WHERE ") + where, values);
    // A copy, as the two paging values belong only to the page query. Page 3 binds LIMIT 20 and
    // OFFSET 40.
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray data;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM customers WHERE ") + where +
                        QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        data.push_back(customerJson(store, row));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    raw["total_page"] = pages(total, kPageSize);
    return shapedAs<corvane::CustomerListEntity>(raw);
}

// Changes the customer when "customer_id" is sent and adds one when it is not. The main row is
// written whole on a change: a text or date left empty becomes NULL instead of keeping its old
// value, so the form has to send all it wants kept.
JsonObject PartyEndpoints::saveCustomer(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const std::optional<qint64> id = f.integer("customer_id");
    // The id must belong to the caller, and this is the only owner check on a change: the UPDATE
    // below selects by id alone.
    if (id && store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND"
                                          " owner_id = ?"),
                           {*id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown customer: %1").arg(*id));
    const QString name = f.requiredText("name");
    const QString phone = f.text("mobile_number");
    // This is the dialling code for the country_code column, not the "country" field saved further
    // down. The default holds for a change too, so a request without a code stores +91 over the
    // earlier one.
    const QString country =
        f.text("countryCode").isEmpty() ? QStringLiteral("+91") : f.text("countryCode");
    const std::optional<QDate> birthday = f.date("birthday_date");
    const std::optional<QDate> anniversary = f.date("anniversary_date");
    // Fourteen values in the column order of both statements below; a new column has to take the
    // same place in this list, the UPDATE and the INSERT. Dates are kept as ISO text such as
    // 2024-03-05.
    const QVariantList values{name,
                              country,
                              orNull(phone),
                              orNull(f.text("email")),
                              orNull(f.text("company_name")),
                              orNull(f.text("address")),
                              orNull(f.text("location")),
                              orNull(f.text("city")),
                              orNull(f.text("state")),
                              orNull(f.text("country")),
                              orNull(f.text("pin_code")),
                              birthday ? QVariant(birthday->toString(Qt::ISODate)) : QVariant(),
                              anniversary ? QVariant(anniversary->toString(Qt::ISODate))
                                          : QVariant(),
                              orNull(f.text("gst_number"))};
    qint64 saved = 0;
    if (id) {
        QVariantList update = values;
        // The id comes last, for the WHERE at the end of the statement. Owner and creation time
        // are not among the changed columns and stay as they were.
        update << *id;
        store.exec(QStringLiteral("UPDATE customers SET name = ?, country_code = ?, phone = ?,"
                                  " email = ?, company_name = ?, address = ?, location = ?,"
                                  " city = ?, state = ?, country = ?, pin_code = ?,"
                                  " birthday_date = ?, anniversary_date = ?, gst_number = ?"
                                  " WHERE id = ?"),
                   update);
        saved = *id;
    } else {
        QVariantList insert{call.userId()};
        // Appends the fourteen values one by one, not as a nested list; with the owner before and
        // the time after they fill the sixteen placeholders.
        insert << values << m_server.nowText();
        saved = store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, email,"
                           " company_name, address, location, city, state, country, pin_code,"
                           " birthday_date, anniversary_date, gst_number, created_at) VALUES"
                           " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            insert);
    }
    // The parts of the address the laundry's customer search finds a customer by.
    // Kept as sent when the form sends them (the laundry's), else left as they are.
    const JsonObject& sent = call.request.fields;
    // Tests whether a key was sent, not whether it holds text, so parts sent empty clear the
    // stored ones. A single key is enough to rewrite the whole row: sending only "wing" as B
    // leaves the other three parts NULL.
    if (sent.contains("flat_house_number") || sent.contains("building_society_name") ||
        sent.contains("wing") || sent.contains("area"))
        store.exec(QStringLiteral("INSERT OR REPLACE INTO customer_addresses (customer_id,"
                                  " flat_house_number, building_society_name, wing, area)"
                                  " VALUES (?, ?, ?, ?, ?)"),
                   {saved, orNull(f.text("flat_house_number")),
                    orNull(f.text("building_society_name")), orNull(f.text("wing")),
                    orNull(f.text("area"))});
    // Read back so that the answer carries stored values, among them created_at, which a change
    // does not send. The row has to exist here, as it was either found or inserted above.
    const QVariantMap row =
        *store.row(QStringLiteral("SELECT * FROM customers WHERE id = ?"), {saved});
    JsonObject customer;
    // The user is the calling business; the customer's own id goes under "id".
    customer["user_id"] = call.userId();
    customer["countryCode"] = RowJson::value(row.value(QStringLiteral("country_code")));
    customer["mobile_number"] = RowJson::value(row.value(QStringLiteral("phone")));
    customer["email"] = RowJson::value(row.value(QStringLiteral("email")));
    customer["name"] = RowJson::value(row.value(QStringLiteral("name")));
    customer["created_at"] = RowJson::value(row.value(QStringLiteral("created_at")));
    customer["id"] = saved;
    JsonObject raw = StandinServer::envelope(1, id ? QStringLiteral("Customer updated successfully")
                                                   : QStringLiteral("Customer added successfully"));
    raw["customer"] = std::move(customer);
    return shapedAs<corvane::CustomerAddEntity>(raw);
}

// Needs a row read through kVehicleSelect. A plain vehicles row lacks the joined names such as
// owner_phone and fuel_name, and those keys would find no value.
JsonObject PartyEndpoints::vehicleJson(const QVariantMap& row) {
    JsonObject raw;
    // These keys are spelled like their columns, so one loop copies them; the ones that differ
    // follow singly.
    for (const char* key : {"id",
                            "customer_id",
                            "vehicle_number",
                            "vehicle_name",
                            "company_brand",
                            "vehicle_variant",
                            "vehicle_type",
                            "fuel_type",
                            "gear_type",
                            "model_year",
                            "vehicle_color",
                            "vehicle_category",
                            "chassis_no",
                            "engine_no",
                            "number_plate_color_id",
                            "insurance_expiry_date",
                            "puc_expiry_date",
                            "policy_no",
                            "reminder_month_id",
                            "reminder_km"})
        raw[key] = RowJson::value(row.value(QString::fromLatin1(key)));
    // The vehicle's user is its owner, the business's customer; the profile is the business.
    raw["user_id"] = RowJson::value(row.value(QStringLiteral("customer_id")));
    raw["profile_id"] = RowJson::value(row.value(QStringLiteral("owner_id")));
    raw["countryCode"] = RowJson::value(row.value(QStringLiteral("owner_country")));
    raw["phoneno"] = RowJson::value(row.value(QStringLiteral("owner_phone")));
    raw["email"] = RowJson::value(row.value(QStringLiteral("owner_email")));
    raw["username"] = RowJson::value(row.value(QStringLiteral("owner_name")));
    raw["vehicle_type_name"] = RowJson::value(row.value(QStringLiteral("type_name")));
    raw["fuel_type_name"] = RowJson::value(row.value(QStringLiteral("fuel_name")));
    raw["gear_type_name"] = RowJson::value(row.value(QStringLiteral("gear_name")));
    raw["vehicle_color_name"] = RowJson::value(row.value(QStringLiteral("color_name")));
    return raw;
}

// Lists all vehicles of one customer, newest first and without paging. Unlike the customer list,
// an id that is not the caller's is refused and not answered with an empty list.
JsonObject PartyEndpoints::customerVehicles(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 customer = call.fields.requiredInteger("customer_id");
    if (store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND owner_id = ?"),
                     {customer, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown customer: %1").arg(customer));
    JsonArray list;
    // Filters by customer alone, which is enough once the check above has tied that customer to
    // the caller.
    for (const QVariantMap& row :
         store.rows(kVehicleSelect + QStringLiteral(" WHERE v.customer_id = ? ORDER BY v.id DESC"),
                    {customer}))
        list.push_back(vehicleJson(row));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["vehicle"] = std::move(list);
    return shapedAs<corvane::CustomerVehicleListEntity>(raw);
}

// Works like the customer list, but over the joined vehicle query and with a search on the
// vehicle's number and its owner's name and phone.
JsonObject PartyEndpoints::vehicles(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // The leading space separates it from the SELECT it is appended to. The v prefix is needed
    // because customers has an owner_id as well, and the bare name would be ambiguous.
    QString where = QStringLiteral(" WHERE v.owner_id = ?");
    QVariantList values{call.userId()};
    if (const QString search = call.fields.text("search"); !search.isEmpty()) {
        where += QStringLiteral(" AND (v.vehicle_number LIKE ? OR c.name LIKE ? OR"
                                " c.phone LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern;
    }
    const qint64 page = pageOf(call);
    // The customers join must stay in the count, since a search refers to c.name and c.phone. The
    // masters joins are left out because no condition uses them.
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM vehicles v LEFT JOIN customers c ON"
                                    " c.id = v.customer_id") +
                         where,
                     values);
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray list;
    for (const QVariantMap& row :
         store.rows(kVehicleSelect + where + QStringLiteral(" ORDER BY v.id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        list.push_back(vehicleJson(row));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(list);
    raw["total_page"] = pages(total, kPageSize);
    return shapedAs<corvane::GarageVehicleListEntity>(raw);
}

// Tries the sources in a fixed order: the customer id sent, the caller's own row if the caller is
// a customer, a known mobile number, and last a new customer. It may insert a row, so call it only
// once nothing else in the request can be refused for a bad number or master id.
qint64 PartyEndpoints::ownerOfVehicle(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // An id that is sent wins over everything else, and the name and number in the form are then
    // ignored.
    if (const auto id = f.integer("customer_id")) {
        if (store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND"
                                        " owner_id = ?"),
                         {*id, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Unknown customer: %1").arg(*id));
        return *id;
    }
    // A customer's vehicle is his own: it goes under his customer row of his own number (one
    // of the rows his vehicle list reads), made with his name the first time; no name is asked.
    if (m_server.isCustomer(call.userId())) {
        const auto user =
            store.row(QStringLiteral("SELECT phone, country_code, username, email FROM users"
                                     " WHERE id = ?"),
                      {call.userId()});
        if (!user)
            throw RequestRefused(QStringLiteral("Unknown user"));
        // Owner, country code and phone serve both as the search key and as the first three
        // inserted values. The row made the first time is therefore the one found the next time.
        const QVariantList mine{call.userId(), user->value(QStringLiteral("country_code")),
                                user->value(QStringLiteral("phone"))};
        // A result of 0 is taken as no such row, which is why the id can be tested directly.
        if (const qint64 known = store.number(
                QStringLiteral("SELECT id FROM customers WHERE owner_id = ? AND country_code = ?"
                               " AND phone = ?"),
                mine))
            return known;
        return store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, country_code, phone, name, email,"
                           " created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            QVariantList(mine) << user->value(QStringLiteral("username"))
                               << user->value(QStringLiteral("email")) << m_server.nowText());
    }
    const QString phone = f.text("mobile_number");
    // Matches within the caller's customers by phone alone, without the country code. A known
    // customer is returned unchanged, even if the form has another name or address. Without a
    // number there is nothing to match, so each such form adds a new customer.
    if (!phone.isEmpty()) {
        if (const qint64 known = store.number(
                QStringLiteral("SELECT id FROM customers WHERE owner_id = ? AND phone = ?"),
                {call.userId(), phone}))
            return known;
    }
    // Only this last path needs "name"; it is read while the values are gathered, so a missing one
    // is refused before the insert runs.
    return store.insert(
        QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, email,"
                       " address, city, state, country, created_at) VALUES"
                       " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {call.userId(), f.requiredText("name"),
         f.text("countryCode").isEmpty() ? QStringLiteral("+91") : f.text("countryCode"),
         orNull(phone), orNull(f.text("email")), orNull(f.text("address")), orNull(f.text("city")),
         orNull(f.text("state")), orNull(f.text("country")), m_server.nowText()});
}

// Checks the vehicle's id, its number and its master ids, then settles the owner, writes and reads
// back. A change rewrites every column in the list below, so fields left empty become NULL.
JsonObject PartyEndpoints::saveVehicle(EndpointCall& call, bool update) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // Stays empty for a registration; from here on its presence, not the flag, decides between
    // change and insert.
    std::optional<qint64> id;
    if (update) {
        id = f.requiredInteger("vehicle_id");
        if (store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE id = ? AND"
                                        " owner_id = ?"),
                         {*id, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Unknown vehicle: %1").arg(*id));
    }
    const QString number = f.requiredText("vehicle_number");
    // One vehicle per number in a business, however the number is spaced or cased.
    const auto plate = [](QString text) {
        // Used for comparing only: "mh 12 ab 1234" becomes "MH12AB1234", while the number is
        // stored as it was typed. Hyphens are kept and so still make a difference.
        text.remove(QLatin1Char(' '));
        return text.trimmed().toUpper();
    };
    const QString wanted = plate(number);
    // Compares in code because stored numbers keep their typed form, which a plain SQL equality
    // would not match; it reads all of the owner's vehicles on each save. On a change the vehicle
    // itself is skipped, or saving it with its number unchanged would be refused.
    for (const QVariantMap& other :
         store.rows(QStringLiteral("SELECT id, vehicle_number FROM vehicles WHERE owner_id = ?"),
                    {call.userId()}))
        if ((!id || other.value(QStringLiteral("id")).toLongLong() != *id) &&
            plate(other.value(QStringLiteral("vehicle_number")).toString()) == wanted)
            throw RequestRefused(
                QStringLiteral("Vehicle number %1 is already registered").arg(wanted));
    // Pairs a request field with its kind in masters, as the two names differ for some:
    // "fuel_type" is looked up under fuel. Fields not sent are skipped. With no fuel of id 9, the
    // answer is refused as "Unknown fuel_type: 9".
    for (const auto& [key, kind] :
         {std::pair{"vehicle_type", "vehicle_type"}, std::pair{"fuel_type", "fuel"},
          std::pair{"gear_type", "gear"}, std::pair{"vehicle_color", "color"},
          std::pair{"vehicle_category", "vehicle_category"},
          std::pair{"number_plate_color_id", "number_plate_color"},
          std::pair{"reminder_month_id", "reminder_month"}}) {
        const auto value = f.integer(key);
        if (value && store.number(QStringLiteral("SELECT count(*) FROM masters WHERE kind = ? AND"
                                                 " id = ?"),
                                  {QString::fromLatin1(kind), *value}) == 0)
            throw RequestRefused(
                QStringLiteral("Unknown %1: %2").arg(QString::fromLatin1(key)).arg(*value));
    }
    // Comes after the checks above because it may add a customer, which a vehicle refused later
    // would leave behind. A change goes through it too, so the owner is decided anew from what the
    // request sends.
    const qint64 customer = ownerOfVehicle(call);
    const auto dateText = [&](const char* key) {
        const auto date = f.date(key);
        return date ? QVariant(date->toString(Qt::ISODate)) : QVariant();
    };
    // Nineteen values in the column order of both statements below. The twelfth, the
    // "purchase_date" field, goes to the model_year column as a full ISO date and comes back in
    // answers under "model_year".
    const QVariantList values{customer,
                              number,
                              orNull(f.text("vehicle_name")),
                              orNull(f.text("company_brand")),
                              orNull(f.text("vehicle_variant")),
                              orNull(f.integer("vehicle_type")),
                              orNull(f.integer("fuel_type")),
                              orNull(f.integer("gear_type")),
                              orNull(f.integer("vehicle_color")),
                              orNull(f.integer("vehicle_category")),
                              orNull(f.integer("number_plate_color_id")),
                              dateText("purchase_date"),
                              orNull(f.text("chassis_no")),
                              orNull(f.text("engine_no")),
                              dateText("insurance_expiry_date"),
                              dateText("puc_expiry_date"),
                              orNull(f.text("policy_no")),
                              orNull(f.integer("reminder_km")),
                              orNull(f.integer("reminder_month_id"))};
    qint64 saved = 0;
    if (id) {
        QVariantList changed = values;
        // Last, for the WHERE; the vehicle's customer may change here, but its owner_id does not.
        changed << *id;
        store.exec(QStringLiteral("UPDATE vehicles SET customer_id = ?, vehicle_number = ?,"
                                  " vehicle_name = ?, company_brand = ?, vehicle_variant = ?,"
                                  " vehicle_type = ?, fuel_type = ?, gear_type = ?,"
                                  " vehicle_color = ?, vehicle_category = ?,"
                                  " number_plate_color_id = ?, model_year = ?, chassis_no = ?,"
                                  " engine_no = ?, insurance_expiry_date = ?,"
                                  " puc_expiry_date = ?, policy_no = ?, reminder_km = ?,"
                                  " reminder_month_id = ? WHERE id = ?"),
                   changed);
        saved = *id;
    } else {
        QVariantList added{call.userId()};
        // Owner, nineteen values and time fill the twenty-one placeholders.
        added << values << m_server.nowText();
        saved = store.insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " vehicle_name, company_brand, vehicle_variant, vehicle_type,"
                           " fuel_type, gear_type, vehicle_color, vehicle_category,"
                           " number_plate_color_id, model_year, chassis_no, engine_no,"
                           " insurance_expiry_date, puc_expiry_date, policy_no, reminder_km,"
                           " reminder_month_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            added);
    }
    // Read through the joined query because the answer also needs the owner's name, phone and
    // e-mail, which may come from an existing customer and not from the form.
    const QVariantMap row = *store.row(kVehicleSelect + QStringLiteral(" WHERE v.id = ?"), {saved});
    JsonObject vehicle;
    // Here the user is the caller, whereas vehicleJson gives the vehicle's customer under the same
    // key.
    vehicle["user_id"] = call.userId();
    vehicle["mobile_number"] = RowJson::value(row.value(QStringLiteral("owner_phone")));
    vehicle["email"] = RowJson::value(row.value(QStringLiteral("owner_email")));
    vehicle["owner_name"] = RowJson::value(row.value(QStringLiteral("owner_name")));
    for (const char* key :
         {"vehicle_number", "vehicle_name", "company_brand", "vehicle_variant", "vehicle_type",
          "fuel_type", "gear_type", "model_year", "vehicle_color", "vehicle_category"}) {
        // This answer carries these values as text, so a vehicle type of 2 is sent as "2"; NULL
        // stays null and does not become an empty string.
        const QVariant value = row.value(QString::fromLatin1(key));
        vehicle[key] =
            value.isNull() ? platform::json::Json(nullptr) : toJsonString(value.toString());
    }
    vehicle["countryCode"] = RowJson::value(row.value(QStringLiteral("owner_country")));
    vehicle["created_at"] = RowJson::value(row.value(QStringLiteral("created_at")));
    vehicle["id"] = saved;
    JsonObject raw =
        StandinServer::envelope(1, id ? QStringLiteral("Vehicle updated successfully")
                                      : QStringLiteral("Vehicle registered successfully"));
    raw["vehicle"] = std::move(vehicle);
    return shapedAs<corvane::VehicleRegistrationEntity>(raw);
}

} // namespace standin
