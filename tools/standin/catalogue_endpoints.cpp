/*
 * Serves the service and product catalogue of a business, its employees and the master lists that
 * forms choose from, all out of SQL tables. seed() fills the tables, with the shared catalogue
 * under owner 0, and addTo() ties endpoint names to handlers, the service and product endpoints
 * sharing handlers told apart by a flag. sharedOwnerFor() decides whether a business sees the
 * owner 0 rows, and catalogue_hidden holds the shared items it has removed. List handlers build
 * plain rows and mostly pass them through shapedAs() for the app's model. Bad input leaves as a
 * thrown RequestRefused, which is not caught here.
 */
#include "standin/catalogue_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/favourite_endpoints.h"
#include "standin/model_shape.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/account_service_list_entity.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/fuel_type_entity.h"
#include "corvane/models/entity/gear_type_entity.h"
#include "corvane/models/entity/gst_tax_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/job_card_type_list_entity.h"
#include "corvane/models/entity/number_plate_color_list_entity.h"
#include "corvane/models/entity/product_brand_suggestion_entity.h"
#include "corvane/models/entity/reminder_km_list_entity.h"
#include "corvane/models/entity/remindermonth_list_entity.h"
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/shop_product_category_list_entity.h"
#include "corvane/models/entity/shop_product_type_list_entity.h"
#include "corvane/models/entity/vehicle_category_entity.h"
#include "corvane/models/entity/vehicle_color_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "corvane/models/entity/vehicle_type_entity.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// One master list: the kind is the key that master() looks it up by, and the names are a comma
// list that seed() splits. A name with a comma of its own works only in a list of " KM" names,
// which seed() splits in another way.
struct SeedMaster {
    const char* kind;
    const char* names;
};

// Every master list, its rows numbered from 1 in this order.
constexpr SeedMaster kMasters[] = {
    {"vehicle_category", "Car,Bike,Commercial"},
    {"vehicle_type", "Hatchback,Sedan,SUV,MUV,Scooter,Motorcycle,Truck,Pickup"},
    {"fuel", "Petrol,Diesel,CNG,Electric"},
    {"gear", "Manual,Automatic"},
    {"color", "White,Black,Silver,Grey,Red,Blue"},
    {"number_plate_color", "White,Yellow,Green,Black"},
    {"reminder_month", "1 Month,3 Months,6 Months,12 Months"},
    {"reminder_km", "1,000 KM,3,000 KM,5,000 KM,10,000 KM"},
    {"job_card_type", "General Service,Repair,Accident,Warranty"},
    {"delivery_type", "Pickup,Home Delivery"},
    {"gst", "0,5,12,18,28"},
    {"product_type", "Tyres,Batteries,Lubricants,Filters,Accessories"},
    {"product_category", "Two Wheeler,Four Wheeler,Commercial Vehicle"},
    {"brand", "Amaron,Apollo,Bosch,Castrol,CEAT,Exide,MRF"},
};

// The vehicle types of each vehicle category (by the masters' ids): Car, Bike, Commercial.
constexpr std::pair<qint64, const char*> kTypesOfCategory[] = {
    {1, "Hatchback"}, {1, "Sedan"},      {1, "SUV"},   {1, "MUV"},
    {2, "Scooter"},   {2, "Motorcycle"}, {3, "Truck"}, {3, "Pickup"},
};

// The rows of `types` of the category `categoryId`; all of them without a category.
JsonArray typesOfCategory(const JsonArray& types, std::optional<qint64> categoryId) {
    // The match goes by name, so a type must be spelled in kTypesOfCategory just as in kMasters,
    // or it drops out of its category. Category 2 gives Scooter and Motorcycle; a category that is
    // not in the table gives an empty list, not the full one.
    if (!categoryId)
        return types;
    JsonArray rows;
    for (const auto& type : types) {
        const QString name = platform::json::toQString(type.as_object().at("name").as_string());
        for (const auto& [category, typeName] : kTypesOfCategory)
            if (category == *categoryId && name == QLatin1String(typeName))
                rows.push_back(type);
    }
    return rows;
}

// A row of the HSN master. The rate is kept as text, a bare percentage without a sign, in the same
// form as the "gst" master's names.
struct SeedHsn {
    const char* code;
    const char* type;
    const char* description;
    const char* gst;
};

// kItems repeats these codes and rates by value and nothing compares the two at run time, so a
// rate changed here has to be changed there as well.
constexpr SeedHsn kHsnCodes[] = {
    {"2710", "Goods", "Petroleum oils and lubricants", "18"},
    {"4011", "Goods", "New pneumatic tyres of rubber", "28"},
    {"8421", "Goods", "Filtering machinery; oil and air filters", "18"},
    {"8507", "Goods", "Electric accumulators (batteries)", "28"},
    {"8512", "Goods", "Lighting and signalling equipment, windscreen wipers", "28"},
    {"8708", "Goods", "Parts and accessories of motor vehicles", "28"},
    {"998714", "Service", "Maintenance and repair of motor vehicles", "18"},
    {"998729", "Service", "Maintenance and repair of other goods", "18"},
};

// An item of the shared catalogue. The kind is "service" or "product", the two words the handlers'
// queries compare with, and the price is in paise: 149900 is Rs. 1,499.00.
struct SeedItem {
    const char* kind;
    const char* name;
    qint64 pricePaise;
    const char* hsn;
    const char* gst;
};

// Each item's HSN code and GST rate are those of its row in the HSN master above.
constexpr SeedItem kItems[] = {
    {"service", "General Service", 149900, "998714", "18"},
    {"service", "Oil Change", 59900, "998714", "18"},
    {"service", "Wheel Alignment", 49900, "998714", "18"},
    {"service", "AC Service", 129900, "998714", "18"},
    {"service", "Car Wash", 29900, "998714", "18"},
    {"service", "Brake Service", 79950, "998714", "18"},
    {"product", "Engine Oil 5W-30 (1 L)", 64000, "2710", "18"},
    {"product", "Oil Filter", 35050, "8421", "18"},
    {"product", "Air Filter", 42000, "8421", "18"},
    {"product", "Brake Pads (set)", 185000, "8708", "28"},
    {"product", "Wiper Blade", 32500, "8512", "28"},
};

// Wraps rows in a success envelope under the key that the answer's model reads its list from. The
// rows are taken by value and moved in, so a caller that has finished with its array should move
// it here to spare a copy.
JsonObject listAnswer(const char* key, JsonArray rows) {
    JsonObject raw = StandinServer::envelope(1, QString());
    raw[key] = std::move(rows);
    return raw;
}

} // namespace

// Gives the second owner id for the "owner_id IN (?, ?)" queries: 0, the owner of the seeded
// items, for a demo business, and -1 for others. The catalogue rows written here belong to 0 or to
// a user id, so -1 matches none of them and leaves the business with its own rows only, while the
// SQL stays the same for both.
qint64 CatalogueEndpoints::sharedOwnerFor(StandinServer& server, qint64 business) {
    return server.isDemoBusiness(business) ? 0 : -1;
}

// Turns the services picked at registration, a comma list of register_services ids in the user's
// row, into catalogue items of the business. They start at price 0 with no HSN code or GST, for
// the owner to fill in later. An unknown user adds nothing, and an id without a register_services
// row is passed over.
void CatalogueEndpoints::addChosenServices(StandinServer& server, qint64 business) {
    StandinStore& store = server.store();
    const auto user =
        store.row(QStringLiteral("SELECT service_ids FROM users WHERE id = ?"), {business});
    if (!user)
        return;
    for (const QString& piece : user->value(QStringLiteral("service_ids"))
                                    .toString()
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto chosen =
            store.row(QStringLiteral("SELECT name FROM register_services WHERE id = ?"),
                      {piece.toLongLong()});
        if (!chosen)
            continue;
        const QString name = chosen->value(QStringLiteral("name")).toString();
        // The count runs again for each piece, so it catches both a service the business already
        // has and a name repeated within the list itself. Letter case is ignored: "Car Wash" is
        // not added beside "car wash".
        if (store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE owner_id = ? AND"
                                        " kind = 'service' AND lower(name) = lower(?)"),
                         {business, name}) > 0)
            continue;
        store.exec(QStringLiteral("INSERT INTO catalogue (owner_id, kind, name, price_paise,"
                                  " hsn_code, gst, is_gst) VALUES (?, 'service', ?, 0, '', '', 0)"),
                   {business, name});
    }
}

// Gives a business its chosen services once. The row in catalogue_started remembers that this was
// done; without it, a service the owner deleted would come back at the next listing, because
// remove() really deletes the business's own rows. items() calls this before it counts or reads
// anything, so the first listing already shows the services.
void CatalogueEndpoints::ensureStarted(StandinServer& server, qint64 business) {
    StandinStore& store = server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS catalogue_started (owner_id INTEGER PRIMARY KEY)"));
    if (store.number(QStringLiteral("SELECT count(*) FROM catalogue_started WHERE owner_id = ?"),
                     {business}) > 0)
        return;
    // A demo business's catalogue is the demo one.
    if (server.isDemoBusiness(business))
        return;
    // A demo business has returned before this point and so is never marked as started.
    store.exec(QStringLiteral("INSERT INTO catalogue_started (owner_id) VALUES (?)"), {business});
    addChosenServices(server, business);
}

// Fills the master, HSN and shared catalogue tables. The inserts do not look for rows already
// there, so this is meant for tables that are still empty: a second run would insert the same
// lists again.
void CatalogueEndpoints::seed() {
    StandinStore& store = m_server.store();
    for (const SeedMaster& master : kMasters) {
        qint64 id = 0;
        // Not const, because replace() below edits it in place. "1,000 KM,3,000 KM" becomes "1,000
        // KM;3,000 KM" and then splits into "1,000 KM" and "3,000 KM"; a plain split on commas
        // would give "1", "000 KM" and so on. The last name has no comma after its KM and needs no
        // change.
        QString names = QString::fromLatin1(master.names);
        // "1,000 KM" holds commas of its own: split such lists on " KM,".
        const QStringList rows = names.contains(QLatin1String(" KM"))
                                     ? names.replace(QLatin1String(" KM,"), QLatin1String(" KM;"))
                                           .split(QLatin1Char(';'))
                                     : names.split(QLatin1Char(','));
        // Ids start again at 1 for each kind, so a master row is known by its kind and id
        // together. The order of the names fixes the ids: kTypesOfCategory counts on Car, Bike and
        // Commercial being 1, 2 and 3, so new names belong at the end of a list.
        for (const QString& name : rows)
            store.exec(QStringLiteral("INSERT INTO masters (kind, id, name) VALUES (?, ?, ?)"),
                       {QString::fromLatin1(master.kind), ++id, name});
    }
    for (const SeedHsn& hsn : kHsnCodes)
        store.exec(QStringLiteral("INSERT INTO hsn_codes (hsn_code, type, description, gst)"
                                  " VALUES (?, ?, ?, ?)"),
                   {QString::fromLatin1(hsn.code), QString::fromLatin1(hsn.type),
                    QString::fromLatin1(hsn.description), QString::fromLatin1(hsn.gst)});
    // Owner 0 marks these as the shared items, which sharedOwnerFor() opens to demo businesses and
    // remove() hides instead of deleting. is_gst is 1 for all of them.
    for (const SeedItem& item : kItems)
        store.exec(QStringLiteral("INSERT INTO catalogue (owner_id, kind, name, price_paise,"
                                  " hsn_code, gst, is_gst) VALUES (0, ?, ?, ?, ?, ?, 1)"),
                   {QString::fromLatin1(item.kind), QString::fromLatin1(item.name), item.pricePaise,
                    QString::fromLatin1(item.hsn), QString::fromLatin1(item.gst)});
}

// Reads one master list, narrowed to the names that contain the search. An empty search makes the
// pattern "%%", which matches every name, so the same query serves lists with and without a
// search. Ordering by id keeps the seeded order, in which "6 Months" comes before "12 Months";
// ordering by name would turn them round.
JsonArray CatalogueEndpoints::master(const char* kind, const QString& search) {
    JsonArray rows;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, name FROM masters WHERE kind = ? AND name LIKE ?"
                            " ORDER BY id"),
             {QString::fromLatin1(kind), QLatin1Char('%') + search + QLatin1Char('%')})) {
        JsonObject line;
        line["id"] = row.value(QStringLiteral("id")).toLongLong();
        line["name"] = toJsonString(row.value(QStringLiteral("name")).toString());
        line["status"] = "Active";
        rows.push_back(std::move(line));
    }
    return rows;
}

// The lambdas hold this object's pointer, so it has to outlive the table. In the calls below the
// first flag is true for services and false for products; the second flag of save() is true for an
// update and false for a new item.
void CatalogueEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("service_list"), [this](EndpointCall& c) { return items(c, true); });
    table.add(QStringLiteral("product_list"), [this](EndpointCall& c) { return items(c, false); });
    table.add(QStringLiteral("service_delete"),
              [this](EndpointCall& c) { return remove(c, true); });
    table.add(QStringLiteral("product_delete"),
              [this](EndpointCall& c) { return remove(c, false); });
    table.add(QStringLiteral("service_create"),
              [this](EndpointCall& c) { return save(c, true, false); });
    table.add(QStringLiteral("product_create"),
              [this](EndpointCall& c) { return save(c, false, false); });
    table.add(QStringLiteral("service_update"),
              [this](EndpointCall& c) { return save(c, true, true); });
    table.add(QStringLiteral("product_update"),
              [this](EndpointCall& c) { return save(c, false, true); });
    table.add(QStringLiteral("service_price_add_update"),
              [this](EndpointCall& c) { return priceUpdate(c, true); });
    table.add(QStringLiteral("part_price_add_update"),
              [this](EndpointCall& c) { return priceUpdate(c, false); });
    table.add(QStringLiteral("garage_shop_employee_list"),
              [this](EndpointCall& c) { return employees(c); });
    table.add(QStringLiteral("vehicle_categorylist"), [this](EndpointCall&) {
        return shapedAs<corvane::VehicleCategoryEntity>(
            listAnswer("vehicle_category", master("vehicle_category")));
    });
    // The category is optional: without "vehicle_categorie_id" all eight types are listed, and
    // with 3 only Truck and Pickup.
    table.add(QStringLiteral("vehicle_typelist"), [this](EndpointCall& c) {
        return shapedAs<corvane::VehicleTypeEntity>(
            listAnswer("vehicle_type", typesOfCategory(master("vehicle_type"),
                                                       c.fields.integer("vehicle_categorie_id"))));
    });
    table.add(QStringLiteral("fuel_typelist"), [this](EndpointCall&) {
        return shapedAs<corvane::FuelTypeEntity>(listAnswer("fuel_type", master("fuel")));
    });
    table.add(QStringLiteral("gear_typelist"), [this](EndpointCall&) {
        return shapedAs<corvane::GearTypeEntity>(listAnswer("gear_type", master("gear")));
    });
    table.add(QStringLiteral("vehicle_colorlist"), [this](EndpointCall&) {
        return shapedAs<corvane::VehicleColorEntity>(listAnswer("vehicle_color", master("color")));
    });
    table.add(QStringLiteral("number_plate_color_list"), [this](EndpointCall&) {
        return shapedAs<corvane::NumberPlateColorListEntity>(
            listAnswer("number_plate_color", master("number_plate_color")));
    });
    table.add(QStringLiteral("reminder_month_list"), [this](EndpointCall&) {
        return shapedAs<corvane::RemindermonthListEntity>(
            listAnswer("reminder_month", master("reminder_month")));
    });
    table.add(QStringLiteral("reminder_km_list"), [this](EndpointCall&) {
        return shapedAs<corvane::ReminderKmListEntity>(
            listAnswer("reminder_km", master("reminder_km")));
    });
    table.add(QStringLiteral("job_card_type_list"), [this](EndpointCall&) {
        return shapedAs<corvane::JobCardTypeListEntity>(
            listAnswer("data", master("job_card_type")));
    });
    table.add(QStringLiteral("delivery_type_list"), [this](EndpointCall&) {
        // The app reads this answer without a written form of its model: plain keys.
        JsonObject answer = listAnswer("data", master("delivery_type"));
        answer.erase("message");
        return answer;
    });
    table.add(QStringLiteral("shop_product_type_list"), [this](EndpointCall& c) {
        return shapedAs<corvane::ShopProductTypeListEntity>(
            listAnswer("product_type", master("product_type", c.fields.text("search"))));
    });
    // The rows lie under "product_type" here too, as in the type list above, though they come from
    // the "product_category" master.
    table.add(QStringLiteral("product_category_list"), [this](EndpointCall&) {
        return shapedAs<corvane::ShopProductCategoryListEntity>(
            listAnswer("product_type", master("product_category")));
    });
    // Only the name of a brand goes out, under the key "brand_manufacturer"; the id and status
    // that master() adds are left behind.
    table.add(QStringLiteral("product_brand_suggestion"), [this](EndpointCall& c) {
        JsonArray brands;
        for (const platform::json::Json& row : master("brand", c.fields.text("search"))) {
            JsonObject brand;
            brand["brand_manufacturer"] = row.at("name");
            brands.push_back(std::move(brand));
        }
        return shapedAs<corvane::ProductBrandSuggestionEntity>(
            listAnswer("brand", std::move(brands)));
    });
    table.add(QStringLiteral("hsn_code_search"), [this](EndpointCall& c) { return hsnSearch(c); });
    table.add(QStringLiteral("hsn_code_add_update"),
              [this](EndpointCall& c) { return hsnUpdate(c); });
    // The id is the slab's place in the master, not its rate: 18 percent is the fourth name and so
    // has id 4. The percentage is the master's name, passed on as text.
    table.add(QStringLiteral("gst_tax_list"), [this](EndpointCall&) {
        JsonArray slabs;
        for (const platform::json::Json& row : master("gst")) {
            JsonObject slab;
            slab["id"] = row.at("id");
            slab["gst_percentage"] = row.at("name");
            slabs.push_back(std::move(slab));
        }
        return shapedAs<corvane::GstTaxEntity>(listAnswer("data", std::move(slabs)));
    });
}

namespace {

// What the catalogue keeps beyond the first columns: a part's purchase price and stock quantity
// as sent, and its opening stock (quantity in thousandths, amount in paise).
void addKeptColumns(StandinStore& store) {
    // Called before the queries that may name these columns, and again on each such request, so it
    // counts on addColumns() passing over columns that exist. They have no default: NULL means
    // that nothing was saved, and items() tells that apart from a saved 0.
    store.addColumns(QStringLiteral("catalogue"),
                     {{QStringLiteral("purchase_paise"), QStringLiteral("INTEGER")},
                      {QStringLiteral("stock_qty"), QStringLiteral("TEXT")},
                      {QStringLiteral("opening_qty_milli"), QStringLiteral("INTEGER")},
                      {QStringLiteral("opening_amount_paise"), QStringLiteral("INTEGER")},
                      {QStringLiteral("sku"), QStringLiteral("TEXT")}});
}

// Reads a quantity as whole thousandths: "2.5" gives 2500 and "2.3456" gives 2346. Blank text
// gives no value, which is not the same as 0. A negative number passes here, and save() is the one
// to refuse it.
std::optional<qint64> milliOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 9.0e12)
        throw RequestRefused(QStringLiteral("A quantity must be a number"));
    return std::llround(value * 1000.0);
}

// An empty text becomes a null value, which is what lets save()'s "coalesce(?, sku)" keep the
// stored code.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Only a missing number becomes null; 0 is stored as 0.
QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// Each asked employee's commission on an item: his own, else the general one.
JsonArray CatalogueEndpoints::commissionsOf(EndpointCall& call, const QString& kind, qint64 item) {
    // Takes the comma list in "employee_id" and gives one entry for each employee of the caller
    // who has a commission on this item, in the order asked. No list gives an empty array, and
    // items() then leaves the key out of the row.
    JsonArray out;
    const QString asked = call.fields.text("employee_id");
    if (asked.isEmpty())
        return out;
    StandinStore& store = m_server.store();
    // The commissions table may not exist yet, and selecting from a missing table is an error, so
    // SQLite's own list of tables is asked first.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'commissions'")) == 0)
        return out;
    for (const QString& piece : asked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 employee = piece.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        // Looking the employee up under the caller's id does two jobs: it fetches the name for the
        // entry and passes over an employee of another business.
        const std::optional<QVariantMap> person =
            store.row(QStringLiteral("SELECT name FROM employees WHERE id = ? AND owner_id = ?"),
                      {employee, call.userId()});
        if (!person)
            continue;
        std::optional<QVariantMap> saved;
        // The order matters: the employee's own row is tried first, then employee 0, under which
        // the general commission is kept. What counts is that a row exists, not its amount, so an
        // own commission of 0 still wins over a general one of Rs. 50.
        for (const qint64 whose : {employee, qint64(0)}) {
            saved = store.row(QStringLiteral("SELECT commission_paise FROM commissions WHERE"
                                             " owner_id = ? AND employee_id = ? AND kind = ? AND"
                                             " item_id = ?"),
                              {call.userId(), whose, kind, item});
            if (saved)
                break;
        }
        // With neither row the employee gets no entry, rather than one with a commission of 0.
        if (!saved)
            continue;
        JsonObject entry;
        entry["id"] = item;
        entry["employee_id"] = employee;
        entry["employee_name"] = toJsonString(person->value(QStringLiteral("name")).toString());
        entry["commission"] = toJsonString(
            Paise::toText(saved->value(QStringLiteral("commission_paise")).toLongLong()));
        out.push_back(std::move(entry));
    }
    return out;
}

// Lists one page of services or products in two forms within a single answer, one for the
// selection sheet and one for the catalogue screens. The condition text and its values grow side
// by side, and the count and the page query use the same pair, so the page total fits the rows
// shown.
JsonObject CatalogueEndpoints::items(EndpointCall& call, bool services) {
    StandinStore& store = m_server.store();
    ensureStarted(m_server, call.userId());
    addKeptColumns(store);
    const QString kind = services ? QStringLiteral("service") : QStringLiteral("product");
    // The values follow the order of the question marks: the kind, the shared owner, the business,
    // and the business again for its hidden items. Each filter added below has to append its text
    // and its value together.
    QString where = QStringLiteral("kind = ? AND owner_id IN (?, ?) AND id NOT IN"
                                   " (SELECT item_id FROM catalogue_hidden WHERE owner_id = ?)");
    QVariantList values{kind, sharedOwnerFor(m_server, call.userId()), call.userId(),
                        call.userId()};
    if (const auto id = call.fields.integer(services ? "service_id" : "product_id")) {
        where += QStringLiteral(" AND id = ?");
        values.append(*id);
    }
    if (const QString search = call.fields.text("search"); !search.isEmpty()) {
        where += QStringLiteral(" AND name LIKE ?");
        values.append(QLatin1Char('%') + search + QLatin1Char('%'));
    }
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE ") + where, values);
    // The count must not get the LIMIT and OFFSET values, so they go into a copy. With a page size
    // of 10, page 3 would skip 20 rows.
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray rows;
    // The same rows as the catalogue screens read them.
    JsonArray catalogueRows;
    // Numbers the rows through the whole list rather than within the page: with a page size of 10,
    // page 3 would start at 21.
    qint64 sequence = (page - 1) * kPageSize;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM catalogue WHERE ") + where +
                        QStringLiteral(" ORDER BY id LIMIT ? OFFSET ?"),
                    pageValues)) {
        JsonObject line;
        line["id"] = row.value(QStringLiteral("id")).toLongLong();
        line["name"] = toJsonString(row.value(QStringLiteral("name")).toString());
        line["sequence"] = ++sequence;
        line["is_favourite"] =
            FavouriteEndpoints::isFavourite(m_server, call.userId(), kind,
                                            row.value(QStringLiteral("id")).toLongLong())
                ? "1"
                : "0";
        line["price"] = Paise::toRupees(row.value(QStringLiteral("price_paise")).toLongLong());
        line["hsn_code"] = toJsonString(row.value(QStringLiteral("hsn_code")).toString());
        line["gst_tax"] = toJsonString(row.value(QStringLiteral("gst")).toString());
        line["is_gst"] = row.value(QStringLiteral("is_gst")).toLongLong();
        if (JsonArray commissions =
                commissionsOf(call, kind, row.value(QStringLiteral("id")).toLongLong());
            !commissions.empty())
            line["employee_commission"] = std::move(commissions);
        const qint64 pricePaise = row.value(QStringLiteral("price_paise")).toLongLong();
        // The second form copies its common fields from the first, so it has to be filled before
        // the line is moved into its array at the end of the loop. Its price goes out as text,
        // while the first form uses what Paise::toRupees() gives.
        JsonObject item;
        item["id"] = line["id"];
        item["name"] = line["name"];
        item["selling_price"] = toJsonString(Paise::toText(pricePaise));
        item["hsn_code"] = line["hsn_code"];
        item["gst_tax"] = line["gst_tax"];
        item["is_gst"] = line["is_gst"];
        if (!services) {
            // What was saved; the shared catalogue's parts, saved with neither, show the
            // demo figures.
            const QVariant purchase = row.value(QStringLiteral("purchase_paise"));
            // Without a saved purchase price, 70 percent of the selling price is shown.
            // Multiplying before dividing keeps the paise in whole-number arithmetic: 35050 * 7 /
            // 10 is 24535, or Rs. 245.35. A saved price of 0 is not NULL and is shown as 0.
            const qint64 purchasePaise =
                purchase.isNull() ? pricePaise * 7 / 10 : purchase.toLongLong();
            const QVariant stock = row.value(QStringLiteral("stock_qty"));
            const QString quantity = stock.isNull() ? QStringLiteral("100") : stock.toString();
            line["quantity"] = toJsonString(quantity);
            line["purchase_price"] = Paise::toRupees(purchasePaise);
            item["purchase_price"] = toJsonString(Paise::toText(purchasePaise));
            item["stock_quantity"] = toJsonString(quantity);
            // Opening stock appears only when a quantity was saved. save() stores an amount of 0
            // beside a quantity sent without one, so the amount can be read here with no test of
            // its own.
            if (!row.value(QStringLiteral("opening_qty_milli")).isNull()) {
                // Back from thousandths to a plain number without trailing zeros: 2500 gives "2.5"
                // and 3000 gives "3".
                item["opening_qty"] = toJsonString(QString::number(
                    double(row.value(QStringLiteral("opening_qty_milli")).toLongLong()) / 1000.0,
                    'g', 12));
                item["opening_amount"] = toJsonString(
                    Paise::toText(row.value(QStringLiteral("opening_amount_paise")).toLongLong()));
            }
        }
        rows.push_back(std::move(line));
        catalogueRows.push_back(std::move(item));
    }
    // Rounds up, so a last page that is only partly filled counts too: with a page size of 10, 21
    // rows make 3 pages. An empty list still has one page.
    const qint64 totalPages = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    JsonObject raw = listAnswer(services ? "services" : "vehicle_parts", std::move(rows));
    raw["total_page"] = totalPages;
    // Under a key that the selection sheet's reading of the same answer passes over.
    JsonObject catalogueRaw =
        listAnswer(services ? "service_list" : "items", std::move(catalogueRows));
    catalogueRaw["total_page"] = totalPages;
    JsonObject answer;
    // Each form is shaped by its own model first, and the list of the second is then hung into the
    // answer of the first. at() throws when the key is missing, so both catalogue models have to
    // write their list under the name asked for here. The services go in under "service_list" and
    // come out of the shaping as "services".
    if (services) {
        answer = shapedAs<corvane::ServiceListEntity>(raw);
        answer["service_list"] =
            shapedAs<corvane::AccountServiceListEntity>(catalogueRaw).at("services");
    } else {
        answer = shapedAs<corvane::VehicleProductListEntity>(raw);
        answer["items"] =
            shapedAs<corvane::DashboardShopProductListEntity>(catalogueRaw).at("items");
    }
    return answer;
}

// Lists the employees of the business whatever their status, all in one answer, which is why the
// page count is fixed at 1.
JsonObject CatalogueEndpoints::employees(EndpointCall& call) {
    StandinStore& store = m_server.store();
    JsonArray rows;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM employees WHERE owner_id = ? ORDER BY id"),
                    {call.userId()})) {
        JsonObject line;
        line["id"] = row.value(QStringLiteral("id")).toLongLong();
        line["username"] = RowJson::value(row.value(QStringLiteral("name")));
        line["countryCode"] = RowJson::value(row.value(QStringLiteral("country_code")));
        line["phoneno"] = RowJson::value(row.value(QStringLiteral("phone")));
        line["status"] = RowJson::value(row.value(QStringLiteral("status")));
        rows.push_back(std::move(line));
    }
    JsonObject raw = listAnswer("data", std::move(rows));
    raw["total_page"] = 1;
    return shapedAs<corvane::EmployeeListEntity>(raw);
}

// The selling price, GST switch, GST rate, HSN code and a part's purchase price are stored; a
// quantity is accepted and not kept (the books hold the stock).
JsonObject CatalogueEndpoints::priceUpdate(EndpointCall& call, bool services) {
    // Changes only the fields that were sent, unlike save(), which writes the whole item. All
    // checks come before the UPDATE, so a refused request changes nothing in the item.
    StandinStore& store = m_server.store();
    const QString kind = services ? QStringLiteral("service") : QStringLiteral("product");
    const qint64 id = call.fields.requiredInteger(services ? "service_id" : "product_id");
    const QString where = QStringLiteral(" WHERE id = ? AND kind = ? AND owner_id IN (?, ?)");
    // For a demo business the shared owner 0 is let in, so its new price is written to the shared
    // row itself, which other demo businesses read too. The order is that of the WHERE clause, as
    // these values are appended after those of the SET part.
    const QVariantList key{id, kind, sharedOwnerFor(m_server, call.userId()), call.userId()};
    if (store.number(QStringLiteral("SELECT count(*) FROM catalogue") + where, key) == 0)
        throw RequestRefused(
            (services ? QStringLiteral("Unknown service: ") : QStringLiteral("Unknown part: ")) +
            QString::number(id));
    const std::optional<qint64> price = call.fields.paise("selling_price");
    if (price && *price < 0)
        throw RequestRefused(QStringLiteral("\"selling_price\" must not be negative"));
    const std::optional<qint64> purchase = call.fields.paise("purchase_price");
    // Three cases: blank leaves the switch alone, "0" turns it off and "1" turns it on; other text
    // is refused.
    const QString isGst = call.fields.text("is_gst");
    if (!isGst.isEmpty() && isGst != QStringLiteral("0") && isGst != QStringLiteral("1"))
        throw RequestRefused(QStringLiteral("\"is_gst\" must be 0 or 1"));
    addKeptColumns(store);

    // The assignments and their values are built in step, one value for each question mark.
    // Sending only a selling price of 499.50 gives "price_paise = ?" with 49950, followed by the
    // four values of the key.
    QStringList sets;
    QVariantList values;
    // The purchase price is read for a service as well, but stored only for a part.
    if (purchase && !services) {
        sets << QStringLiteral("purchase_paise = ?");
        values << *purchase;
    }
    if (price) {
        sets << QStringLiteral("price_paise = ?");
        values << *price;
    }
    if (!isGst.isEmpty()) {
        sets << QStringLiteral("is_gst = ?");
        values << isGst.toLongLong();
    }
    // The test is whether the field was sent, not whether it holds text, so a blank code can clear
    // the stored one. The GST rate below works the same way.
    if (call.fields.has("hsn_code")) {
        sets << QStringLiteral("hsn_code = ?");
        values << call.fields.text("hsn_code");
    }
    if (call.fields.has("gst_tax")) {
        sets << QStringLiteral("gst = ?");
        values << call.fields.text("gst_tax");
    }
    // With nothing to set, the statement would have an empty SET list and be invalid SQL, so it is
    // skipped; the request still succeeds.
    if (!sets.isEmpty())
        store.exec(QStringLiteral("UPDATE catalogue SET ") + sets.join(QStringLiteral(", ")) +
                       where,
                   values + key);
    return StandinServer::envelope(1, QStringLiteral("Price updated successfully"));
}

// The name, selling price (exact to the paise), HSN/SAC code, GST rate, GST switch, purchase
// price, stock quantity and opening stock are kept; the other fields of the form are checked
// where the app checks them and not stored (the stand-in keeps no pictures or vehicle
// fitment). An update changes only an item of the business's own.
JsonObject CatalogueEndpoints::save(EndpointCall& call, bool services, bool update) {
    // Adds an item or, with the update flag, rewrites one. Both paths share the checks and the
    // list of values and part only at the end. An item of owner 0 is refused as unknown on update,
    // since the key there holds the caller's id alone.
    StandinStore& store = m_server.store();
    const QString kind = services ? QStringLiteral("service") : QStringLiteral("product");
    const QString noun = services ? QStringLiteral("Service") : QStringLiteral("Product");
    const QString name = call.fields.requiredText("name");
    // A name alone is enough (the selection sheet's quick add): the price is then 0, for the
    // owner to set later.
    const std::optional<qint64> price =
        call.fields.has("selling_price") && !call.fields.text("selling_price").trimmed().isEmpty()
            ? call.fields.paise("selling_price")
            : std::optional<qint64>(0);
    // Also covers a price that could not be read as an amount at all, so the value can be used
    // below without another test.
    if (!price || *price < 0)
        throw RequestRefused(QStringLiteral("\"selling_price\" must not be negative"));
    (void)call.fields.paise("mrp"); // refuses a text that is no amount
    const std::optional<qint64> purchase = call.fields.paise("purchase_price");
    const QString isGst = call.fields.text("is_gst");
    if (!isGst.isEmpty() && isGst != QStringLiteral("0") && isGst != QStringLiteral("1"))
        throw RequestRefused(QStringLiteral("\"is_gst\" must be 0 or 1"));
    // A part keeps its purchase price, stock quantity and opening stock as sent.
    const QString stock = call.fields.text(services ? "qty" : "stock_quantity");
    const std::optional<qint64> openingMilli = milliOf(call.fields.text("opening_qty"));
    const std::optional<qint64> openingAmount = call.fields.paise("opening_amount");
    // Zero is allowed for both, and so is leaving either of them out.
    if ((openingMilli && *openingMilli < 0) || (openingAmount && *openingAmount < 0))
        throw RequestRefused(QStringLiteral("The opening stock must not be negative"));
    addKeptColumns(store);
    // The order is shared by the SET list of the UPDATE and the column list of the INSERT, which
    // puts the owner and kind in front; a new column has to be added in all three places. GST is
    // on unless "0" was sent. An opening quantity without an amount stores the amount as 0: "2.5"
    // alone gives 2500 and 0.
    const QVariantList values{
        name,
        *price,
        call.fields.text("hsn_code"),
        call.fields.text("gst_tax"),
        isGst == QStringLiteral("0") ? 0 : 1,
        orNull(purchase),
        stock.isEmpty() ? QVariant() : QVariant(stock),
        orNull(openingMilli),
        orNull(openingAmount ? openingAmount
                             : (openingMilli ? std::optional<qint64>(0) : std::nullopt)),
        orNull(call.fields.text("sku_item_code_barcode").trimmed())};
    // An update writes the form as a whole: a price left out becomes 0, and a stock quantity left
    // out becomes NULL. The one exception is the sku, where coalesce() keeps the stored code if
    // none was sent.
    if (update) {
        const qint64 id = call.fields.requiredInteger(services ? "service_id" : "product_id");
        const QVariantList key{id, kind, call.userId()};
        const QString where = QStringLiteral(" WHERE id = ? AND kind = ? AND owner_id = ?");
        if (store.number(QStringLiteral("SELECT count(*) FROM catalogue") + where, key) == 0)
            throw RequestRefused(QStringLiteral("Unknown ") + kind + QStringLiteral(": ") +
                                 QString::number(id));
        store.exec(QStringLiteral(
                       "UPDATE catalogue SET name = ?, price_paise = ?, hsn_code = ?,"
                       " gst = ?, is_gst = ?, purchase_paise = ?, stock_qty = ?,"
                       " opening_qty_milli = ?, opening_amount_paise = ?, sku = coalesce(?, sku)") +
                       where,
                   values + key);
        return StandinServer::envelope(1, noun + QStringLiteral(" updated successfully"));
    }
    // The owner and kind are put before the shared values, making twelve values for the twelve
    // question marks.
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO catalogue (owner_id, kind, name, price_paise, hsn_code,"
                       " gst, is_gst, purchase_paise, stock_qty, opening_qty_milli,"
                       " opening_amount_paise, sku) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList{call.userId(), kind} + values);
    // The new item's id where the selection sheet's quick add looks for it.
    JsonObject answer = StandinServer::envelope(1, noun + QStringLiteral(" added successfully"));
    // The id is given twice, once alone and once inside an object with the name.
    answer[services ? "service_id" : "product_id"] = id;
    answer[services ? "service" : "product"] = JsonObject{{"id", id}, {"name", toJsonString(name)}};
    return answer;
}

// Codes whose number or description holds the search, of the type asked for (any when none).
JsonObject CatalogueEndpoints::hsnSearch(EndpointCall& call) {
    // The brackets are needed because AND binds tighter than OR: without them the type added below
    // would limit only the description matches. Searching "87" finds 8708, 998714 and 998729 among
    // the seeded codes, and with the type "service" only the last two.
    QString where = QStringLiteral("(hsn_code LIKE ? OR description LIKE ?)");
    const QString pattern = QLatin1Char('%') + call.fields.text("search") + QLatin1Char('%');
    QVariantList values{pattern, pattern};
    if (const QString type = call.fields.text("type"); !type.isEmpty()) {
        where += QStringLiteral(" AND lower(type) = lower(?)");
        values.append(type);
    }
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // Counted with the same condition but without the page limits, which are appended to a copy of
    // the values afterwards.
    const qint64 total = m_server.store().number(
        QStringLiteral("SELECT count(*) FROM hsn_codes WHERE ") + where, values);
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray rows;
    for (const QVariantMap& row :
         m_server.store().rows(QStringLiteral("SELECT * FROM hsn_codes WHERE ") + where +
                                   QStringLiteral(" ORDER BY hsn_code LIMIT ? OFFSET ?"),
                               pageValues)) {
        JsonObject line;
        line["id"] = row.value(QStringLiteral("id")).toLongLong();
        line["hsn_code"] = toJsonString(row.value(QStringLiteral("hsn_code")).toString());
        line["type"] = toJsonString(row.value(QStringLiteral("type")).toString());
        line["gst"] = RowJson::value(row.value(QStringLiteral("gst")));
        line["description"] = RowJson::value(row.value(QStringLiteral("description")));
        rows.push_back(std::move(line));
    }
    JsonObject answer = listAnswer("data", std::move(rows));
    // Rounded up and at least 1, as in items(), but under the key "totalPages" instead of
    // "total_page".
    answer["totalPages"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    return shapedAs<corvane::HsnCodeEntity>(answer);
}

// Edits a row of the HSN master, found by its row id and not by its code. The master has no owner,
// so the change holds for all businesses. Catalogue items carry their own copy of the code and
// rate, which this does not touch.
JsonObject CatalogueEndpoints::hsnUpdate(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("hsn_code_id");
    if (store.number(QStringLiteral("SELECT count(*) FROM hsn_codes WHERE id = ?"), {id}) == 0)
        throw RequestRefused(QStringLiteral("Unknown HSN code: ") + QString::number(id));
    const QString code = call.fields.text("hsn_code").trimmed();
    if (code.isEmpty())
        throw RequestRefused(QStringLiteral("\"hsn_code\" is required"));
    const QString gst = call.fields.text("gst").trimmed();
    bool isNumber = false;
    const double rate = gst.toDouble(&isNumber);
    // A blank rate passes, and 0 and 100 are both allowed; "18%" is refused because of its sign.
    if (!gst.isEmpty() && (!isNumber || rate < 0 || rate > 100))
        throw RequestRefused(QStringLiteral("\"gst\" must be a percentage"));
    // The code is always written, which is why it is required, and so the SET list is never empty
    // and needs no test like the one in priceUpdate().
    QStringList sets{QStringLiteral("hsn_code = ?")};
    QVariantList values{code};
    // These names serve both as form fields and as column names, and they go into the SQL text as
    // they are, so they must come from this fixed list and not from the request. A field that was
    // not sent keeps its stored value.
    for (const char* key : {"type", "description", "gst"}) {
        if (!call.fields.has(key))
            continue;
        sets << QLatin1String(key) + QStringLiteral(" = ?");
        values << call.fields.text(key);
    }
    store.exec(QStringLiteral("UPDATE hsn_codes SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE id = ?"),
               values << id);
    return StandinServer::envelope(1, QStringLiteral("HSN code updated successfully"));
}

// Takes an item out of the business's catalogue, by deletion or by hiding, depending on who owns
// the row.
JsonObject CatalogueEndpoints::remove(EndpointCall& call, bool services) {
    StandinStore& store = m_server.store();
    const QString kind = services ? QStringLiteral("service") : QStringLiteral("product");
    const qint64 id = call.fields.requiredInteger(services ? "service_id" : "product_id");
    // The condition is that of the listing, so only an item the business can see may be removed.
    // One it has already hidden counts as unknown, which keeps a second request from adding
    // another hidden row.
    const auto row = store.row(
        QStringLiteral("SELECT owner_id FROM catalogue WHERE id = ? AND kind = ? AND owner_id IN"
                       " (?, ?) AND id NOT IN (SELECT item_id FROM catalogue_hidden WHERE"
                       " owner_id = ?)"),
        {id, kind, sharedOwnerFor(m_server, call.userId()), call.userId(), call.userId()});
    if (!row)
        throw RequestRefused(
            (services ? QStringLiteral("Unknown service: ") : QStringLiteral("Unknown part: ")) +
            QString::number(id));
    // A shared row stays in place because other demo businesses list it too; a row in
    // catalogue_hidden takes it out of this business's lists alone. The business's own item has no
    // other reader through these lists and is deleted for good.
    if (row->value(QStringLiteral("owner_id")).toLongLong() == 0)
        store.exec(QStringLiteral("INSERT INTO catalogue_hidden (owner_id, item_id) VALUES (?, ?)"),
                   {call.userId(), id});
    else
        store.exec(QStringLiteral("DELETE FROM catalogue WHERE id = ?"), {id});
    return StandinServer::envelope(1, services ? QStringLiteral("Service deleted successfully")
                                               : QStringLiteral("Product deleted successfully"));
}

} // namespace standin
