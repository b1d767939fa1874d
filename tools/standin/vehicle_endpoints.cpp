/*
 * Deletes a business's vehicles and builds the suggestions of the vehicle form out of the vehicles
 * it has already registered. Each query is limited to the calling user's own rows, except where an
 * ownership check has gone before. The suggestion methods share one course: search with a LIKE
 * pattern, collect at most kSuggestionLimit lines, put them in an envelope and pass that through
 * shapedAs for the entity the answer is to match. Refused deletions leave by throwing
 * RequestRefused instead of returning an envelope.
 */
#include "standin/vehicle_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/fetch_vehicle_company_entity.h"
#include "corvane/models/entity/fetch_vehicle_name_entity.h"
#include "corvane/models/entity/vehicle_variant_entity.h"

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

// "%text%" for a LIKE; "%" for an empty search.
QString pattern(const QString& search) {
    // Spaces around the search are dropped, so " alto " becomes "%alto%". An empty search leaves
    // only wildcards, which match any text that is not null.
    return QLatin1Char('%') + search.trimmed() + QLatin1Char('%');
}

// A master record {"id", "name"} of a vehicle's master id; null without one.
platform::json::Json masterOf(StandinStore& store, const char* kind, const QVariant& id) {
    if (id.isNull())
        return nullptr;
    // The kind is part of the lookup, so an id is accepted only as a master of the expected kind:
    // a fuel id does not resolve as a gear.
    const auto row =
        store.row(QStringLiteral("SELECT id, name FROM masters WHERE kind = ? AND id = ?"),
                  {QString::fromLatin1(kind), id});
    // An id whose master does not exist gives the same null as a vehicle without an id.
    if (!row)
        return nullptr;
    JsonObject out;
    out["id"] = row->value(QStringLiteral("id")).toLongLong();
    out["name"] = RowJson::value(row->value(QStringLiteral("name")));
    return out;
}

} // namespace

// The handlers capture this object, which must therefore outlive their use by the table.
void VehicleEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_vehicle_delete"),
              [this](EndpointCall& c) { return deleteVehicle(c); });
    table.add(QStringLiteral("vehicle_name_suggestion"),
              [this](EndpointCall& c) { return nameSuggestions(c); });
    table.add(QStringLiteral("vehicle_company_suggestion"),
              [this](EndpointCall& c) { return companySuggestions(c); });
    table.add(QStringLiteral("vehicle_variant_suggestion"),
              [this](EndpointCall& c) { return variantSuggestions(c); });
}

// Both checks come before the delete: first that the vehicle belongs to the caller, then that no
// job sheet refers to it.
JsonObject VehicleEndpoints::deleteVehicle(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("vehicle_id");
    // Counting by id and owner together gives another business's vehicle the same "Unknown
    // vehicle" answer as an id that does not exist.
    if (store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown vehicle: %1").arg(id));
    // Job sheets keep their vehicle: a vehicle with job sheets stays.
    if (store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE vehicle_id = ?"), {id}) >
        0)
        throw RequestRefused(QStringLiteral("Vehicle has job sheets and cannot be deleted"));
    // Filters by id alone, relying on the ownership check above; moving this statement ahead of
    // that check would let it reach other owners' rows.
    store.exec(QStringLiteral("DELETE FROM vehicles WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Vehicle deleted successfully"));
}

// Gives one line per distinct name, filled in from the newest vehicle of that name. If "Swift" was
// registered as ids 4 and 9, the single line has id 9 and the brand, variant and masters of
// vehicle 9.
JsonObject VehicleEndpoints::nameSuggestions(EndpointCall& call) {
    StandinStore& store = m_server.store();
    JsonArray names;
    // The latest vehicle of each name, with what it was registered with.
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT max(id) AS id, vehicle_name FROM vehicles WHERE owner_id = ?"
                            " AND vehicle_name LIKE ? AND vehicle_name <> '' GROUP BY"
                            " vehicle_name ORDER BY vehicle_name LIMIT ?"),
             {call.userId(), pattern(call.fields.text("search")), kSuggestionLimit})) {
        // The grouped row has only the id and the name, so the other columns need a second read.
        // The id was just taken from this same table, which is why the result is used below
        // without a check for an empty one.
        const auto vehicle = store.row(QStringLiteral("SELECT * FROM vehicles WHERE id = ?"),
                                       {row.value(QStringLiteral("id"))});
        JsonObject line;
        line["id"] = row.value(QStringLiteral("id")).toLongLong();
        line["v_name"] = RowJson::value(row.value(QStringLiteral("vehicle_name")));
        // Brand and variant are plain text on the vehicle, not master ids, so they are wrapped as
        // an object with only a name. Null and empty text both become null instead of an object
        // with an empty name.
        const auto named = [](const QVariant& text) -> platform::json::Json {
            if (text.toString().isEmpty())
                return nullptr;
            JsonObject out;
            out["name"] = RowJson::value(text);
            return out;
        };
        line["v_company"] = named(vehicle->value(QStringLiteral("company_brand")));
        line["v_variant"] = named(vehicle->value(QStringLiteral("vehicle_variant")));
        // These four columns hold master ids, so they are resolved to id and name. The kind
        // strings must match those in the masters table, and they differ from some column names:
        // "fuel" for fuel_type and "gear" for gear_type.
        line["v_category"] =
            masterOf(store, "vehicle_category", vehicle->value(QStringLiteral("vehicle_category")));
        line["v_type"] =
            masterOf(store, "vehicle_type", vehicle->value(QStringLiteral("vehicle_type")));
        line["fuel_type"] = masterOf(store, "fuel", vehicle->value(QStringLiteral("fuel_type")));
        line["gear_type"] = masterOf(store, "gear", vehicle->value(QStringLiteral("gear_type")));
        names.push_back(std::move(line));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["v_name"] = std::move(names);
    // The lines are built by hand, and the entity type named here decides the shape of what is
    // returned.
    return shapedAs<corvane::FetchVehicleNameEntity>(raw);
}

JsonObject VehicleEndpoints::companySuggestions(EndpointCall& call) {
    StandinStore& store = m_server.store();
    JsonArray companies;
    // DISTINCT folds vehicles of one brand into a single line. The comparison with '' drops null
    // brands as well as empty ones, because in SQL a comparison with null is not true.
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT DISTINCT company_brand FROM vehicles WHERE owner_id = ? AND"
                            " company_brand LIKE ? AND company_brand <> '' ORDER BY"
                            " company_brand LIMIT ?"),
             {call.userId(), pattern(call.fields.text("search")), kSuggestionLimit})) {
        JsonObject line;
        line["name"] = RowJson::value(row.value(QStringLiteral("company_brand")));
        companies.push_back(std::move(line));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["company"] = std::move(companies);
    return shapedAs<corvane::FetchVehicleCompanyEntity>(raw);
}

// Narrower than the other two suggestions: the vehicle type is required, and only variants
// registered under that type are offered.
JsonObject VehicleEndpoints::variantSuggestions(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 type = call.fields.requiredInteger("vehicle_type_id");
    JsonArray variants;
    // The type is bound before the search pattern, following the order of the placeholders.
    // Grouping with max(id) leaves one line per variant along with its newest vehicle.
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT vehicle_variant, max(id) AS id FROM vehicles WHERE"
                            " owner_id = ? AND vehicle_type = ? AND vehicle_variant LIKE ? AND"
                            " vehicle_variant <> '' GROUP BY vehicle_variant ORDER BY"
                            " vehicle_variant LIMIT ?"),
             {call.userId(), type, pattern(call.fields.text("search")), kSuggestionLimit})) {
        JsonObject line;
        line["name"] = RowJson::value(row.value(QStringLiteral("vehicle_variant")));
        // This is the id of the newest vehicle with this variant, the same sort of id that
        // nameSuggestions gives for a name.
        line["v_name_id"] = row.value(QStringLiteral("id")).toLongLong();
        variants.push_back(std::move(line));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["v_variant"] = std::move(variants);
    return shapedAs<corvane::VehicleVariantEntity>(raw);
}

} // namespace standin
