/*
 * Lets a customer look for a garage or shop, keep draft job cards with images, and book an
 * appointment from a draft. A draft may name a business when it is saved and gets one at the
 * latest when it is booked; the booking copies the customer's contact and the vehicle's texts into
 * an appointments row. The handlers that use drafts or appointments call ensureTables first and
 * tie the draft to the calling user, and a failed check throws RequestRefused. The business list
 * selects users rows by SQL, lays them over each business's stored JSON details, and then filters
 * by service, sorts by distance and cuts the page in memory.
 */
#include "standin/customer_booking_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/own_customer_rows.h"
#include "standin/request_refused.h"
#include "standin/standin_request.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/customer_draft_job_card_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// The business profile's own details, as the profile save stored them.
JsonObject businessDetails(StandinStore& store, qint64 userId) {
    // No row, text that does not parse and JSON that is not an object all give an empty object.
    // The caller can therefore set its keys on the result without checking anything.
    const auto stored =
        store.row(QStringLiteral("SELECT json FROM business_details WHERE user_id = ?"), {userId});
    if (!stored)
        return {};
    const auto parsed = platform::json::tryParseJson(
        stored->value(QStringLiteral("json")).toString().toStdString());
    return parsed && parsed->is_object() ? parsed->get_object() : JsonObject();
}

std::optional<double> degrees(const QString& text, double limit) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

// Goes by way of the value's text so that it passes the same parsing and range check as a
// coordinate from the request. A missing key and a JSON null both count as no position.
std::optional<double> degreesAt(const JsonObject& object, const char* key, double limit) {
    const Json* value = object.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    return degrees(platform::json::anyAsText(*value), limit);
}

// The great-circle distance between two positions, in kilometres.
double kilometres(double lat1, double lon1, double lat2, double lon2) {
    // The haversine formula on a sphere with the mean radius of the earth. The arguments are
    // degrees and are turned to radians before any sine or cosine. Two points on one meridian, one
    // degree of latitude apart, come out at 6371 * pi / 180, about 111.2 km.
    constexpr double kEarthRadiusKm = 6371.0;
    const auto radians = [](double d) { return d * std::numbers::pi / 180.0; };
    const double dLat = radians(lat2 - lat1);
    const double dLon = radians(lon2 - lon1);
    const double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// NULL and empty text both become JSON null, so a reader of the answer has one form of "nothing"
// to handle. Nothing is trimmed here; the texts of a draft were already trimmed by nullWhenEmpty
// when they were saved.
Json textOrNull(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return nullptr;
    return toJsonString(value.toString());
}

// The writing side of textOrNull: " 1200 " is stored as "1200", and a text of blanks alone is
// stored as NULL.
QVariant nullWhenEmpty(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

// A garage or shop; a business whose owner is in customer mode stays one (the role switched
// from).
bool isBusiness(StandinStore& store, qint64 id) {
    // The table role_chain need not exist, and selecting from a missing table is an error, so
    // sqlite_master is asked first. The && keeps the second query from running when the table is
    // not there.
    const bool switched =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = 'role_chain'")) > 0 &&
        store.number(QStringLiteral("SELECT count(*) FROM role_chain WHERE user_id = ? AND"
                                    " login_type IN ('garage', 'shop')"),
                     {id}) > 0;
    return switched || store.number(QStringLiteral("SELECT count(*) FROM users WHERE id = ? AND"
                                                   " login_type IN ('garage', 'shop')"),
                                    {id}) > 0;
}

// An absent, zero or negative id is stored as NULL. The LEFT JOINs in drafts() then match nothing
// for it, and numberOrNull answers it as null.
QVariant positiveOrNull(const std::optional<qint64>& id) {
    return id && *id > 0 ? QVariant(*id) : QVariant();
}

// Keeps "not set" apart from zero: NULL gives JSON null, a stored 0 gives 0.
Json numberOrNull(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    return value.toLongLong();
}

// The values of the near-me list a business's stored details may lack: its services (from the
// details' "service_id" list, else the services chosen at sign-up), its pictures and the number of
// job cards it has opened.
void addListValues(StandinStore& store, JsonObject& row, qint64 businessId,
                   const QString& signUpServices) {
    // An array already in the details is kept as it is; anything else under the key is replaced.
    // The sign-up services count only when "service_id" is not a string, so an empty string there
    // means no services. From "3, 7" come two entries with the ids 3 and 7, and an id without a
    // row in register_services stays listed with a null name.
    if (!row.contains("business_service") || !row.at("business_service").is_array()) {
        JsonArray services;
        const Json* ids = row.if_contains("service_id");
        const QString idList =
            ids && ids->is_string() ? platform::json::toQString(ids->as_string()) : signUpServices;
        for (const QString& serviceId : idList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            JsonObject service;
            service["id"] = serviceId.trimmed().toLongLong();
            service["service_id"] = toJsonString(serviceId.trimmed());
            service["service_name"] = textOrNull(
                store
                    .row(QStringLiteral("SELECT name FROM register_services WHERE id = ?"),
                         {serviceId.trimmed().toLongLong()})
                    .value_or(QVariantMap())
                    .value(QStringLiteral("name")));
            services.push_back(std::move(service));
        }
        row["business_service"] = std::move(services);
    }
    if (!row.contains("business_image") || !row.at("business_image").is_array())
        row["business_image"] = JsonArray{};
    // Counted anew for each answer and written over whatever the stored details hold under this
    // key. It goes out as text, not as a number.
    row["vehicle_repair_count"] =
        toJsonString(QString::number(CustomerBookingEndpoints::repairCountOf(store, businessId)));
}

// Whether a listed business offers one of the services.
bool offersAny(const JsonObject& row, const QSet<qint64>& serviceIds) {
    const Json* services = row.if_contains("business_service");
    if (!services || !services->is_array())
        return false;
    for (const Json& service : services->as_array()) {
        if (!service.is_object())
            continue;
        // Entries built by addListValues carry a numeric "id" and a text "service_id", but an
        // array taken from the stored details may have only one of them. Both are tried, and a
        // match on either is enough.
        const Json* id = service.as_object().if_contains("id");
        if (id && id->is_int64() && serviceIds.contains(id->as_int64()))
            return true;
        const Json* textId = service.as_object().if_contains("service_id");
        if (textId && textId->is_string() &&
            serviceIds.contains(platform::json::toQString(textId->as_string()).toLongLong()))
            return true;
    }
    return false;
}

} // namespace

// Gives the reviews with the highest id first, and an empty array for a business that has none. It
// needs only the store, so it can be called without an endpoints object.
JsonArray CustomerBookingEndpoints::reviewsOf(StandinStore& store, qint64 businessId) {
    JsonArray out;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, customer_id, user_name, rating, message, created_at"
                                   " FROM reviews WHERE business_id = ? ORDER BY id DESC"),
                    {businessId})) {
        JsonObject review;
        review["id"] = row.value(QStringLiteral("id")).toLongLong();
        // The writer, so that a viewer finds the own review; 0 for the demo's seeded reviews.
        review["userId"] = row.value(QStringLiteral("customer_id")).toLongLong();
        review["user_name"] = textOrNull(row.value(QStringLiteral("user_name")));
        // As the reviewer gave it: 4.5 stays 4.5.
        const double rating = row.value(QStringLiteral("rating")).toDouble();
        // The cast drops the fraction, so the two sides are equal only for a whole rating. 4.0
        // goes out as the integer 4, while 4.5 is compared with 4 and goes out as a double.
        review["rating"] = rating == double(qint64(rating)) ? Json(qint64(rating)) : Json(rating);
        review["message"] = textOrNull(row.value(QStringLiteral("message")));
        review["created_at"] = textOrNull(row.value(QStringLiteral("created_at")));
        out.push_back(std::move(review));
    }
    return out;
}

// Counts the job cards whatever their state, since the query asks for the owner alone.
qint64 CustomerBookingEndpoints::repairCountOf(StandinStore& store, qint64 businessId) {
    return store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"),
                        {businessId});
}

void CustomerBookingEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("user_garage_list"),
              [this](EndpointCall& c) { return businesses(c); });
    table.add(QStringLiteral("customer_job_draft_list"),
              [this](EndpointCall& c) { return drafts(c); });
    table.add(QStringLiteral("customer_job_draft_create"),
              [this](EndpointCall& c) { return saveDraft(c, false); });
    table.add(QStringLiteral("customer_job_draft_update"),
              [this](EndpointCall& c) { return saveDraft(c, true); });
    table.add(QStringLiteral("customer_job_draft_delete"),
              [this](EndpointCall& c) { return deleteDraft(c); });
    table.add(QStringLiteral("customer_garage_book_appointment"),
              [this](EndpointCall& c) { return bookAppointment(c); });
    // A customer's own vehicles when no business customer is named; the business use with
    // "customer_id" answers as before.
    const EndpointTable::Endpoint* business = table.find(QStringLiteral("customer_vehicle_list"));
    // The handler is copied because `business` points into the table that the next call changes.
    // The business's own endpoint must already be in the table at this point; otherwise `previous`
    // stays empty and every call is answered by ownVehicles.
    EndpointTable::Handler previous = business ? business->handler : EndpointTable::Handler();
    table.add(QStringLiteral("customer_vehicle_list"), [this, previous](EndpointCall& c) {
        // The presence of "customer_id" decides, not its value: even a 0 goes to the business's
        // handler.
        if (previous && c.fields.integer("customer_id"))
            return previous(c);
        return ownVehicles(c);
    });
}

void CustomerBookingEndpoints::ensureTables() {
    // The flag spares later calls the statements. It is set only at the end, so if one of them
    // throws, the next call runs them all again, which IF NOT EXISTS allows.
    if (m_tablesReady)
        return;
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS customer_drafts (id INTEGER PRIMARY KEY,"
        " user_id INTEGER NOT NULL, garage_shop_id INTEGER, category_id INTEGER,"
        " sub_category_id INTEGER, service_id INTEGER, vehicle_id INTEGER, meter_reading TEXT,"
        " insurance TEXT, fuel_level INTEGER, fuel_km TEXT, reminder_km TEXT,"
        " reminder_month_id INTEGER, product_id INTEGER, product_name TEXT, brand_name TEXT,"
        " complaint_ids TEXT, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)"));
    // Images point to their draft by draft_id without a foreign key, so the database does not
    // remove them with the draft; deleteDraft has to do it.
    store.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS customer_draft_images (id INTEGER PRIMARY KEY,"
                       " draft_id INTEGER NOT NULL, status TEXT, file_name TEXT NOT NULL,"
                       " created_at TEXT NOT NULL)"));
    // The same table the business's appointment list reads.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS appointments (id INTEGER PRIMARY KEY,"
        " business_id INTEGER NOT NULL, customer_id INTEGER, customer_name TEXT,"
        " customer_phone TEXT, customer_email TEXT, draft_id INTEGER, vehicle_number TEXT,"
        " vehicle_name TEXT, company_brand TEXT, vehicle_variant TEXT,"
        " status TEXT NOT NULL DEFAULT 'Pending', created_at TEXT NOT NULL)"));
    // The customer's remark with the booking (a database of an older stand-in gets the column).
    store.addColumns(QStringLiteral("appointments"),
                     {{QStringLiteral("remark"), QStringLiteral("TEXT")}});
    m_tablesReady = true;
}

// Expects a row of the joined query in drafts(), not a bare customer_drafts row: the names of the
// business, category and service and the vehicle's texts come from the joins. Where a join found
// nothing, the column is NULL and the key is answered as null.
JsonObject CustomerBookingEndpoints::draftJson(const QVariantMap& row) {
    StandinStore& store = m_server.store();
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    JsonObject draft;
    draft["id"] = id;
    draft["customer_id"] = row.value(QStringLiteral("user_id")).toLongLong();
    for (const char* key : {"category_id", "sub_category_id", "service_id", "vehicle_id",
                            "reminder_month_id", "product_id", "garage_shop_id"})
        draft[key] = numberOrNull(row.value(QString::fromLatin1(key)));
    draft["meter_reading"] = textOrNull(row.value(QStringLiteral("meter_reading")));
    draft["insurance"] = textOrNull(row.value(QStringLiteral("insurance")));
    draft["reminder_km_name"] = textOrNull(row.value(QStringLiteral("reminder_km")));
    draft["garage_shop_name"] = textOrNull(row.value(QStringLiteral("garage_shop_name")));
    draft["category_name"] = textOrNull(row.value(QStringLiteral("category_name")));
    draft["sub_category_name"] = textOrNull(row.value(QStringLiteral("sub_category_name")));
    draft["service_name"] = textOrNull(row.value(QStringLiteral("service_name")));
    for (const char* key : {"vehicle_number", "vehicle_name", "company_brand", "vehicle_variant"})
        draft[key] = textOrNull(row.value(QString::fromLatin1(key)));
    // The product is left out altogether when both texts are empty. With only one of them given,
    // the object is sent and the other text is null.
    if (!row.value(QStringLiteral("product_name")).toString().isEmpty() ||
        !row.value(QStringLiteral("brand_name")).toString().isEmpty()) {
        JsonObject product;
        product["name"] = textOrNull(row.value(QStringLiteral("product_name")));
        product["brand_manufacturer"] = textOrNull(row.value(QStringLiteral("brand_name")));
        draft["shopproduct"] = std::move(product);
    }
    JsonArray complaints;
    // saveDraft stores the complaints as a comma list, so "4,9" gives two entries. A part that is
    // no number is skipped here, so that one bad part does not cost the whole draft. Only the ids
    // are stored, which is why the name is answered as null.
    for (const QString& text : row.value(QStringLiteral("complaint_ids"))
                                   .toString()
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 complaintId = text.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        JsonObject complaint;
        complaint["id"] = complaintId;
        complaint["complaint_name"] = nullptr;
        complaints.push_back(std::move(complaint));
    }
    draft["complaints"] = std::move(complaints);
    JsonArray images;
    // One more query per draft, in the order the images were stored. The table holds only the file
    // name; the address is made by the server for each answer.
    for (const QVariantMap& image :
         store.rows(QStringLiteral("SELECT id, file_name FROM customer_draft_images WHERE"
                                   " draft_id = ? ORDER BY id"),
                    {id})) {
        JsonObject shown;
        shown["id"] = image.value(QStringLiteral("id")).toLongLong();
        shown["image_url"] =
            toJsonString(m_server.uploadUrl(image.value(QStringLiteral("file_name")).toString()));
        images.push_back(std::move(shown));
    }
    draft["jobsheet_draft_image"] = std::move(images);
    draft["created_at"] = textOrNull(row.value(QStringLiteral("created_at")));
    return draft;
}

JsonObject CustomerBookingEndpoints::drafts(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    // Left joins keep a draft in the list that has no business, category or vehicle yet; inner
    // joins would drop it. The user condition comes first, and what follows is appended with AND,
    // so a search or a draft id can only narrow the customer's own drafts.
    QString sql =
        QStringLiteral("SELECT d.*, g.business_name AS garage_shop_name, c.name AS category_name,"
                       " s.name AS sub_category_name, r.name AS service_name, v.vehicle_number,"
                       " v.vehicle_name, v.company_brand, v.vehicle_variant FROM customer_drafts d"
                       " LEFT JOIN users g ON g.id = d.garage_shop_id"
                       " LEFT JOIN categories c ON c.id = d.category_id"
                       " LEFT JOIN sub_categories s ON s.id = d.sub_category_id"
                       " LEFT JOIN register_services r ON r.id = d.service_id"
                       " LEFT JOIN vehicles v ON v.id = d.vehicle_id WHERE d.user_id = ?");
    // The values are bound by position, so each condition added below must append its values in
    // the same order as its placeholders.
    QVariantList values{call.userId()};
    if (const auto id = call.fields.integer("draft_jobsheet_id")) {
        sql += QStringLiteral(" AND d.id = ?");
        values << *id;
    }
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        // The parentheses hold the alternatives together. Without them AND would bind tighter than
        // OR, and a match on a product or business name would bring in other customers' drafts.
        sql += QStringLiteral(" AND (v.vehicle_number LIKE ? ESCAPE '\\' OR"
                              " d.product_name LIKE ? ESCAPE '\\' OR"
                              " g.business_name LIKE ? ESCAPE '\\' OR"
                              " r.name LIKE ? ESCAPE '\\')");
        // The backslash is escaped first; done last, it would double the backslashes just added
        // for the other two characters. A search for "50%_a" ends up as "%50\%\_a%" and finds
        // exactly that text, not anything the wildcards would match.
        QString pattern = search;
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
        values << pattern << pattern << pattern << pattern;
    }
    sql += QStringLiteral(" ORDER BY d.id DESC");
    JsonArray list;
    for (const QVariantMap& row : store.rows(sql, values))
        list.push_back(draftJson(row));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["jobsheet_list"] = std::move(list);
    raw["total_page"] = 1;
    return shapedAs<corvane::CustomerDraftJobCardListEntity>(raw);
}

// A draft of another customer is refused in the same words as one that does not exist. Callers run
// this before they write, because their UPDATE statements name the draft by id alone.
void CustomerBookingEndpoints::requireOwnDraft(qint64 userId, qint64 id) {
    if (m_server.store().number(
            QStringLiteral("SELECT count(*) FROM customer_drafts WHERE id = ? AND user_id = ?"),
            {id, userId}) == 0)
        throw RequestRefused(QStringLiteral("Draft job card not found"));
}

void CustomerBookingEndpoints::storeImages(EndpointCall& call, qint64 draftId) {
    // Statuses and images are paired by position, and `index` moves on only for files of the image
    // field, so other uploads do not shift the pairs. With "front,rear" and three images, the
    // third is stored without a status. Rows are only added here: updating a draft keeps the
    // images it already has.
    const QStringList statuses = call.fields.text("jobsheet_image_status").split(QLatin1Char(','));
    int index = 0;
    for (const UploadedFile& file : call.request.files) {
        if (file.field != QLatin1String("jobsheet_image[]") &&
            file.field != QLatin1String("jobsheet_image"))
            continue;
        const QString stored = m_server.storeUpload(file);
        const QString status = index < statuses.size() ? statuses.at(index).trimmed() : QString();
        m_server.store().insert(QStringLiteral("INSERT INTO customer_draft_images (draft_id,"
                                               " status, file_name, created_at) VALUES"
                                               " (?, ?, ?, ?)"),
                                {draftId, status, stored, m_server.nowText()});
        ++index;
    }
}

// Creates or updates a draft; every check of the ids stands before the first write to it, so a
// refused vehicle, complaint or garage changes nothing. An update replaces the whole form: a field
// that was not sent becomes NULL, or 0 for fuel_level, and does not keep its old value. The
// business is the exception.
JsonObject CustomerBookingEndpoints::saveDraft(EndpointCall& call, bool update) {
    ensureTables();
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 me = call.userId();
    const std::optional<qint64> vehicleId = f.integer("vehicle_id");
    // Only a vehicle of the customer's own rows may go on the customer's draft.
    if (vehicleId && store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE id = ? AND"
                                                 " customer_id IN (") +
                                      ownCustomerRows() + QLatin1Char(')'),
                                  {*vehicleId, me}) == 0)
        throw RequestRefused(QStringLiteral("Vehicle not found"));
    QStringList complaintIds;
    // The ids are rewritten in plain form, so " 4,,09" is stored as "4,9". Unlike draftJson, which
    // skips a part it cannot read, this refuses the request, so nothing but numbers gets into the
    // column.
    for (const QString& text : f.text("complaint_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw RequestRefused(QStringLiteral("Invalid complaint_id"));
        complaintIds << QString::number(id);
    }
    // Shared by both statements below and bound by position. The order from category_id to
    // updated_at must match the column lists of the UPDATE and of the INSERT; a new field has to
    // go into all three at the same place.
    const QVariantList values{positiveOrNull(f.integer("category_id")),
                              positiveOrNull(f.integer("sub_category_id")),
                              positiveOrNull(f.integer("draft_service_id")),
                              positiveOrNull(vehicleId),
                              nullWhenEmpty(f.text("meter_reading")),
                              nullWhenEmpty(f.text("insurance")),
                              f.integer("fuel_level").value_or(0),
                              nullWhenEmpty(f.text("fuel_km")),
                              nullWhenEmpty(f.text("reminder_km")),
                              positiveOrNull(f.integer("reminder_month_id")),
                              positiveOrNull(f.integer("product_id")),
                              nullWhenEmpty(f.text("product_name")),
                              nullWhenEmpty(f.text("brand_name")),
                              complaintIds.join(QLatin1Char(',')),
                              m_server.nowText()};
    // The business the draft is written for, when the form chose one; a booking sets it too.
    const QVariant garage = positiveOrNull(f.integer("garage_id"));
    if (!garage.isNull() && !isBusiness(store, garage.toLongLong()))
        throw RequestRefused(QStringLiteral("Garage/Shop not found"));
    qint64 id = 0;
    if (update) {
        id = f.requiredInteger("job_draft_id");
        // Must come before the UPDATE, whose WHERE names only the draft id.
        requireOwnDraft(me, id);
        QVariantList updated = values;
        updated << id;
        store.exec(QStringLiteral("UPDATE customer_drafts SET category_id = ?,"
                                  " sub_category_id = ?, service_id = ?, vehicle_id = ?,"
                                  " meter_reading = ?, insurance = ?, fuel_level = ?, fuel_km = ?,"
                                  " reminder_km = ?, reminder_month_id = ?, product_id = ?,"
                                  " product_name = ?, brand_name = ?, complaint_ids = ?,"
                                  " updated_at = ? WHERE id = ?"),
                   updated);
    } else {
        // The INSERT has the user id in front of the shared values and created_at after them, so
        // updated_at comes before created_at in its column list.
        QVariantList inserted{me};
        inserted << values << m_server.nowText();
        id = store.insert(QStringLiteral("INSERT INTO customer_drafts (user_id, category_id,"
                                         " sub_category_id, service_id, vehicle_id, meter_reading,"
                                         " insurance, fuel_level, fuel_km, reminder_km,"
                                         " reminder_month_id, product_id, product_name,"
                                         " brand_name, complaint_ids, updated_at, created_at)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                         " ?)"),
                          inserted);
    }
    // Written apart from the shared values so that saving without a "garage_id" keeps the business
    // already on the draft. As one of the shared values it would be reset to NULL by such an
    // update.
    if (!garage.isNull())
        store.exec(QStringLiteral("UPDATE customer_drafts SET garage_shop_id = ? WHERE id = ?"),
                   {garage, id});
    // Comes last because the image rows need the draft's id, which a new draft has only after its
    // INSERT.
    storeImages(call, id);
    JsonObject answer =
        StandinServer::envelope(1, update ? QStringLiteral("Draft job card updated successfully")
                                          : QStringLiteral("Draft job card created successfully"));
    answer["draft_jobsheet_id"] = id;
    return answer;
}

JsonObject CustomerBookingEndpoints::deleteDraft(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("job_draft_id");
    if (store.number(
            QStringLiteral("SELECT count(*) FROM customer_drafts WHERE id = ? AND user_id = ?"),
            {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Draft not found"));
    // The file names are read before the image rows go, since those rows are what links the files
    // to the draft.
    for (const QVariantMap& image :
         store.rows(QStringLiteral("SELECT file_name FROM customer_draft_images WHERE"
                                   " draft_id = ?"),
                    {id}))
        m_server.removeUploadLater(image.value(QStringLiteral("file_name")).toString());
    store.exec(QStringLiteral("DELETE FROM customer_draft_images WHERE draft_id = ?"), {id});
    store.exec(QStringLiteral("DELETE FROM customer_drafts WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Draft job card deleted successfully"));
}

// Books an appointment with a business from one of the caller's drafts. The appointment keeps its
// own copies of the contact and vehicle texts, so a later change to the user or the vehicle does
// not alter it. The draft is not deleted and stays in the customer's list.
JsonObject CustomerBookingEndpoints::bookAppointment(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 me = call.userId();
    const qint64 garage = call.fields.requiredInteger("garage_id");
    if (!isBusiness(store, garage))
        throw RequestRefused(QStringLiteral("Garage/Shop not found"));
    const qint64 draft = call.fields.requiredInteger("draft_jobsheet_id");
    requireOwnDraft(me, draft);
    const QString remark = call.fields.text("remark").trimmed();
    const auto user = store.row(
        QStringLiteral("SELECT username, phone, country_code, email FROM users WHERE id = ?"),
        {me});
    // The inner join gives no row when the draft has no vehicle. That does not stop the booking;
    // the vehicle columns of the appointment are then NULL.
    const auto vehicle =
        store.row(QStringLiteral("SELECT v.vehicle_number, v.vehicle_name, v.company_brand,"
                                 " v.vehicle_variant FROM customer_drafts d JOIN vehicles v ON"
                                 " v.id = d.vehicle_id WHERE d.id = ?"),
                  {draft});
    // The customer row of that business, when the business keeps one for this customer.
    const auto customer =
        store.row(QStringLiteral("SELECT id FROM customers WHERE owner_id = ? AND id IN (") +
                      ownCustomerRows() + QLatin1Char(')'),
                  {garage, me});
    // Reads a column from a row that may be missing and gives NULL in that case, so the INSERT
    // needs no branches.
    const auto value = [](const std::optional<QVariantMap>& row, const char* key) {
        return row ? row->value(QString::fromLatin1(key)) : QVariant();
    };
    // The status is written out because the column's default, 'Pending', is not what a booking
    // from a customer starts with.
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO appointments (business_id, customer_id, customer_name,"
                       " customer_phone, customer_email, draft_id, vehicle_number, vehicle_name,"
                       " company_brand, vehicle_variant, status, remark, created_at) VALUES"
                       " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Created', ?, ?)"),
        {garage, customer ? customer->value(QStringLiteral("id")) : QVariant(),
         value(user, "username"), value(user, "phone"), value(user, "email"), draft,
         value(vehicle, "vehicle_number"), value(vehicle, "vehicle_name"),
         value(vehicle, "company_brand"), value(vehicle, "vehicle_variant"),
         remark.isEmpty() ? QVariant() : QVariant(remark), m_server.nowText()});
    // The draft takes over the business it was booked with, replacing one chosen when it was
    // saved.
    store.exec(QStringLiteral("UPDATE customer_drafts SET garage_shop_id = ? WHERE id = ?"),
               {garage, draft});
    JsonObject answer =
        StandinServer::envelope(1, QStringLiteral("Appointment booked successfully"));
    answer["appointment_id"] = id;
    return answer;
}

// Lists the vehicles that hang on any of the caller's own customer rows, highest id first. It uses
// neither drafts nor appointments, so it does without ensureTables.
JsonObject CustomerBookingEndpoints::ownVehicles(EndpointCall& call) {
    StandinStore& store = m_server.store();
    QString sql =
        QStringLiteral("SELECT v.*, c.name AS owner_name, c.country_code AS owner_country,"
                       " c.phone AS owner_phone, c.email AS owner_email FROM vehicles v"
                       " JOIN customers c ON c.id = v.customer_id WHERE v.customer_id IN (") +
        ownCustomerRows() + QLatin1Char(')');
    // ownCustomerRows() brings one placeholder with it, filled by the caller's id. It stands first
    // in the statement, so it must be first in the list.
    QVariantList values{call.userId()};
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        sql += QStringLiteral(" AND (v.vehicle_number LIKE ? OR v.vehicle_name LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern;
    }
    // An absent, zero or negative page counts as 1, which keeps the offset at 0 or above. Page 3
    // skips two full pages.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    sql += QStringLiteral(" ORDER BY v.id DESC LIMIT ? OFFSET ?");
    values << kPageSize << (page - 1) * kPageSize;
    JsonArray list;
    for (const QVariantMap& row : store.rows(sql, values)) {
        JsonObject vehicle;
        vehicle["id"] = row.value(QStringLiteral("id")).toLongLong();
        vehicle["customer_id"] = row.value(QStringLiteral("customer_id")).toLongLong();
        // Two different ids: "customer_id" is the customer row the vehicle belongs to, "user_id"
        // the account that is asking.
        vehicle["user_id"] = call.userId();
        for (const char* key :
             {"vehicle_number", "vehicle_name", "company_brand", "vehicle_variant", "model_year",
              "chassis_no", "engine_no", "insurance_expiry_date", "puc_expiry_date"})
            vehicle[key] = textOrNull(row.value(QString::fromLatin1(key)));
        for (const char* key :
             {"vehicle_type", "fuel_type", "gear_type", "vehicle_color", "vehicle_category",
              "number_plate_color_id", "reminder_month_id", "reminder_km"})
            vehicle[key] = numberOrNull(row.value(QString::fromLatin1(key)));
        // Name, phone and email come from the joined customer row, so they show what was entered
        // there and not what the users row holds.
        vehicle["username"] = textOrNull(row.value(QStringLiteral("owner_name")));
        vehicle["countryCode"] = textOrNull(row.value(QStringLiteral("owner_country")));
        vehicle["phoneno"] = textOrNull(row.value(QStringLiteral("owner_phone")));
        vehicle["email"] = textOrNull(row.value(QStringLiteral("owner_email")));
        list.push_back(std::move(vehicle));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["vehicle"] = std::move(list);
    return shapedAs<corvane::CustomerVehicleListEntity>(raw);
}

JsonObject CustomerBookingEndpoints::businesses(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // Created here, since the list can be asked for before any business has saved its details, and
    // businessDetails selects from this table for every business found.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_details (user_id INTEGER"
                              " PRIMARY KEY, json TEXT NOT NULL)"));
    const int page = int(std::max<qint64>(1, call.fields.integer("page").value_or(1)));
    const QString search = call.fields.text("search").trimmed();
    const std::optional<double> latitude = degrees(call.fields.text("latitude"), 90);
    const std::optional<double> longitude = degrees(call.fields.text("longitude"), 180);
    // Both coordinates are needed. With one missing or out of range the list gets no distances and
    // stays in the order of the ids.
    const bool positioned = latitude && longitude;

    QString sql = QStringLiteral(
        "SELECT u.id, u.business_name, u.username, u.phone, u.country_code, u.email,"
        " u.category_id, u.sub_category_id, u.service_ids, c.name AS category_name,"
        " s.name AS sub_category_name FROM users u"
        " LEFT JOIN categories c ON c.id = u.category_id"
        " LEFT JOIN sub_categories s ON s.id = u.sub_category_id"
        " WHERE u.login_type IN ('garage', 'shop') AND ifnull(u.business_name, '') <> ''");
    QVariantList values;
    if (!search.isEmpty()) {
        // Bound, never spliced into the statement.
        sql += QStringLiteral(" AND u.business_name LIKE ? ESCAPE '\\'");
        QString pattern = search;
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        values << QLatin1Char('%') + pattern + QLatin1Char('%');
    }
    // The column name goes into the statement through arg(), which is sound only because the keys
    // come from this fixed list. The value from the request is bound.
    for (const char* key : {"category_id", "sub_category_id"}) {
        if (const auto id = call.fields.integer(key)) {
            sql += QStringLiteral(" AND u.%1 = ?").arg(QString::fromLatin1(key));
            values << *id;
        }
    }
    // One business by id (its public page).
    if (const auto id = call.fields.integer("profile_id")) {
        sql += QStringLiteral(" AND u.id = ?");
        values << *id;
    }
    sql += QStringLiteral(" ORDER BY u.id");
    // "service_id": a comma list of service ids; a business offering any of them is listed.
    QSet<qint64> serviceFilter;
    // Parts that are no numbers are passed over: "2,x,5" filters by 2 and 5. If no part can be
    // read, the set stays empty and an empty set means no filter at all.
    for (const QString& part :
         call.fields.text("service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 serviceId = part.trimmed().toLongLong(&ok);
        if (ok)
            serviceFilter.insert(serviceId);
    }

    // Keeps the exact distance beside the finished row, so the sort does not have to read back the
    // rounded value. It is empty when either side has no position.
    struct Found {
        JsonObject row;
        std::optional<double> distance;
    };
    QList<Found> found;
    for (const QVariantMap& user : store.rows(sql, values)) {
        const qint64 id = user.value(QStringLiteral("id")).toLongLong();
        // The stored details are the base and the users columns are written over them, so an id,
        // name or category inside the JSON never wins. Setting these keys before the details were
        // loaded would turn that round.
        JsonObject row = businessDetails(store, id);
        row["id"] = id;
        row["business_name"] = toJsonString(user.value(QStringLiteral("business_name")).toString());
        row["category_id"] = user.value(QStringLiteral("category_id")).isNull()
                                 ? Json(nullptr)
                                 : Json(user.value(QStringLiteral("category_id")).toLongLong());
        row["sub_category_id"] =
            user.value(QStringLiteral("sub_category_id")).isNull()
                ? Json(nullptr)
                : Json(user.value(QStringLiteral("sub_category_id")).toLongLong());
        row["category_name"] = textOrNull(user.value(QStringLiteral("category_name")));
        row["sub_category_name"] = textOrNull(user.value(QStringLiteral("sub_category_name")));
        // Country code and number are replaced together and only when the details have no number
        // of their own, so a number is not paired with the country code of another.
        if (!row.contains("business_phoneno")) {
            row["business_countrycode"] = textOrNull(user.value(QStringLiteral("country_code")));
            row["business_phoneno"] = textOrNull(user.value(QStringLiteral("phone")));
        }
        JsonObject owner;
        owner["id"] = id;
        owner["username"] = textOrNull(user.value(QStringLiteral("username")));
        owner["phoneno"] = textOrNull(user.value(QStringLiteral("phone")));
        owner["email"] = textOrNull(user.value(QStringLiteral("email")));
        row["partner"] = JsonArray{owner};
        row["garage_reviews"] = CustomerBookingEndpoints::reviewsOf(store, id);
        // Whether the caller has reviewed the business, and may: anyone but the business itself.
        row["review_add_by_check"] =
            store.number(QStringLiteral("SELECT count(*) FROM reviews WHERE business_id = ? AND"
                                        " customer_id = ?"),
                         {id, call.userId()}) > 0
                ? "1"
                : "0";
        row["customer_review_add_check"] = id == call.userId() ? "false" : "true";
        addListValues(store, row, id, user.value(QStringLiteral("service_ids")).toString());
        // Has to follow addListValues, which fills in the services looked at here. It cannot be
        // part of the SQL, as the services may come from the stored JSON. Skipping the business
        // before it is appended also keeps it out of the page count.
        if (!serviceFilter.isEmpty() && !offersAny(row, serviceFilter))
            continue;
        std::optional<double> distance;
        const auto lat = degreesAt(row, "business_latitude", 90);
        const auto lon = degreesAt(row, "business_longitude", 180);
        if (positioned && lat && lon) {
            distance = kilometres(*latitude, *longitude, *lat, *lon);
            // Rounded to two decimals for the answer only: 12.3456 becomes 1234.56, then 1235,
            // then 12.35.
            const double rounded = std::round(*distance * 100) / 100;
            row["distance_km"] = rounded;
            // A number, as the app's business record reads it.
            row["distance"] = rounded;
        }
        found.append({std::move(row), distance});
    }
    // Nearest first when the customer's position is known; businesses without a position last.
    if (positioned)
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            // Two businesses without a position compare as equal, and so do two at the same
            // distance. The stable sort then leaves them in the order of the query, by id, so
            // pages do not change between calls on the same data.
            if (a.distance && b.distance)
                return *a.distance < *b.distance;
            return a.distance.has_value() && !b.distance.has_value();
        });

    const qsizetype total = found.size();
    // Rounds up: with a page size of 10, 21 businesses would give (21 + 9) / 10 = 3 pages. An
    // empty result still reports one page.
    const int totalPages = int(std::max<qsizetype>(1, (total + kPageSize - 1) / kPageSize));
    JsonArray rows;
    // A page past the end starts at or after the upper bound, so the loop does not run and the
    // list is empty, while "total_page" still gives the real number.
    for (qsizetype i = qsizetype(page - 1) * kPageSize;
         i < std::min(total, qsizetype(page) * kPageSize); ++i)
        rows.push_back(found.at(i).row);
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["total_page"] = totalPages;
    answer["garage"] = std::move(rows);
    return answer;
}

} // namespace standin
