// The catalogue and the master lists a business picks from: services and spare parts (as the
// selection sheet and the catalogue screens read them, and their deletion), the vehicle
// masters, reminders, the catalogue form's create and update, job card and delivery types, GST
// slabs, product types and categories, HSN/SAC codes with their GST, brand suggestions, and the
// employees.
//
// A business's services and parts are its own (a new business starts with the services it chose
// at sign-up); the small shared catalogue of owner 0 counts as a demo business's own and belongs
// to no other business. The catalogue form adds an item by its name alone (price 0).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CatalogueEndpoints final {
public:
    static constexpr int kPageSize = 20;

    explicit CatalogueEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // The master lists and a small shared catalogue of services and parts.
    void seed();

    // The owner id under which the shared catalogue (owner 0) counts as `business`'s own: 0
    // for a demo business, else -1 (no owner). A business's items are those with
    // "owner_id IN (?, ?)" bound to this and to the business.
    [[nodiscard]] static qint64 sharedOwnerFor(StandinServer& server, qint64 business);
    // A new business's catalogue: the services it chose when it signed up, each once, at
    // price 0 (the owner sets the prices later).
    static void addChosenServices(StandinServer& server, qint64 business);
    // On a new business's first look at its catalogue, the services it chose (once: an item
    // the owner deletes stays deleted).
    static void ensureStarted(StandinServer& server, qint64 business);

private:
    platform::json::JsonObject items(EndpointCall& call, bool services);
    platform::json::JsonObject employees(EndpointCall& call);
    // A price, GST switch, GST rate or HSN code of a catalogue item changed from the selection.
    platform::json::JsonObject priceUpdate(EndpointCall& call, bool services);
    // The commissions of the employees the call names ("employee_id", comma-joined) on an item.
    platform::json::JsonArray commissionsOf(EndpointCall& call, const QString& kind, qint64 item);
    // A business deletes one of its items; a shared item is hidden from that business only.
    platform::json::JsonObject remove(EndpointCall& call, bool services);
    // A business adds one of its own items, or changes one, from the catalogue form.
    platform::json::JsonObject save(EndpointCall& call, bool services, bool update);
    platform::json::JsonObject hsnSearch(EndpointCall& call);
    // The GST (and code, type, description) of an HSN/SAC code changed from a catalogue form.
    platform::json::JsonObject hsnUpdate(EndpointCall& call);
    // The rows of one master list as {id, name} objects.
    [[nodiscard]] platform::json::JsonArray master(const char* kind, const QString& search = {});

    StandinServer& m_server;
};

} // namespace standin
