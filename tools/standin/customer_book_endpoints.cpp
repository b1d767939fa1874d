/*
 * Serves a fixed list of registration types, a fixed set of import switches and the deletion of a
 * customer row. The two fixed answers are built from constants and read no table, so their
 * handlers capture nothing; the deletion works through the server's store and books. It checks
 * ownership first and then use, and reaches the DELETE only when no check has thrown
 * RequestRefused.
 */
#include "standin/customer_book_endpoints.h"

#include "standin/books.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/account_master_entity.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

struct Entry {
    qint64 id;
    const char* name;
    const char* mainGroup;
    const char* superGroup;
};

constexpr Entry kRegistrationTypes[] = {
    {1, "UNREGISTERED", "", ""},
    {2, "COMPOSITION", "", ""},
    {3, "REGISTERED-REGULAR", "", ""},
};

JsonObject entryJson(const Entry& entry) {
    JsonObject row;
    row["id"] = entry.id;
    row["name"] = entry.name;
    // An empty name leaves its key out of the row instead of sending empty text, so the first
    // registration type becomes just id 1 and name "UNREGISTERED". Both pointers are dereferenced,
    // so a table row must give "" for a missing group and not a null pointer.
    if (*entry.superGroup)
        row["super_group_name"] = entry.superGroup;
    if (*entry.mainGroup)
        row["main_group_name"] = entry.mainGroup;
    return row;
}

} // namespace

void CustomerBookEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("registration_type_list"),
              [](EndpointCall& c) { return registrationTypes(c); });
    // This handler keeps a bare `this`, so the object must live as long as the table can call it.
    table.add(QStringLiteral("customer_delete"),
              [this](EndpointCall& c) { return deleteCustomer(c); });
    table.add(QStringLiteral("profile_setting_list"),
              [](EndpointCall& c) { return profileSettings(c); });
}

JsonObject CustomerBookEndpoints::profileSettings(EndpointCall&) {
    // Every spreadsheet import switched off: the business has not asked for any.
    JsonObject setting;
    for (const char* key : {"is_customer_import", "is_vehicle_import", "is_complaint_import",
                            "is_service_import", "is_product_import"})
        setting[key] = 0;
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["profile_setting"] = std::move(setting);
    return answer;
}

JsonObject CustomerBookEndpoints::registrationTypes(EndpointCall&) {
    JsonArray data;
    for (const Entry& entry : kRegistrationTypes)
        data.push_back(entryJson(entry));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    raw["total_page"] = 1;
    return shapedAs<corvane::AccountMasterEntity>(raw);
}

JsonObject CustomerBookEndpoints::deleteCustomer(EndpointCall& call) {
    const qint64 id = call.fields.requiredInteger("customer_id");
    StandinStore& store = m_server.store();
    // The owner is part of the condition, so another business's customer gets the same refusal as
    // an id that does not exist. The statements after this check can then go by the customer id
    // alone.
    if (store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Customer not found"));
    // A customer that job cards or vehicles point to stays: deleting it would orphan them.
    if (store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE customer_id = ?"), {id}) +
            store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE customer_id = ?"),
                         {id}) >
        0)
        throw RequestRefused(QStringLiteral("Customer is in use and cannot be deleted"));
    // So does one the books name (a sale, a receipt, a journal line).
    if (!m_server.books().postings(call.userId(), id).isEmpty())
        throw RequestRefused(QStringLiteral("Customer is in use and cannot be deleted"));
    store.exec(QStringLiteral("DELETE FROM customers WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Customer deleted successfully"));
}

} // namespace standin
