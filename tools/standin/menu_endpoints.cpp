#include "standin/menu_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::JsonObject;
using platform::json::toJsonString;

// The roles a session may switch to.
bool isRole(const QString& type) {
    for (const char* role :
         {"customer", "garage", "shop", "salesman", "garage_employee", "shop_employee"})
        if (type == QLatin1String(role))
            return true;
    return false;
}

} // namespace

void MenuEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("contact_us"), [this](EndpointCall& c) { return contactUs(c); });
    table.add(QStringLiteral("switch_to_customer"),
              [this](EndpointCall& c) { return switchToCustomer(c); });
}

// No status and no data envelope: the helpline, a relationship manager and the user's own
// contact data.
JsonObject MenuEndpoints::contactUs(EndpointCall& call) {
    const auto user = m_server.store().row(
        QStringLiteral("SELECT username, country_code, phone, email FROM users WHERE id = ?"),
        {call.userId()});
    JsonObject office;
    office["Contact Phone"] = "020 4000 1000, 020 4000 2000";
    office["Whatsapp No"] = "9800012345";
    office["Contact Email"] = "support@velkora.example";
    office["Address"] = "Pune, Maharashtra";
    office["Opening Hours"] = "Mon-Sat 9:00 AM - 7:00 PM";
    JsonObject manager;
    manager["Name"] = "Priya Kulkarni";
    manager["Contact Phone"] = "9800054321";
    JsonObject answer;
    answer["office_helpline"] = office;
    answer["relationship_manager"] = manager;
    if (user) {
        JsonObject self;
        self["name"] = RowJson::value(user->value(QStringLiteral("username")));
        self["countryCode"] = RowJson::value(user->value(QStringLiteral("country_code")));
        self["phoneno"] = RowJson::value(user->value(QStringLiteral("phone")));
        self["email"] = RowJson::value(user->value(QStringLiteral("email")));
        answer["user"] = self;
    }
    return answer;
}

// Moves the signed-in user to the role asked for ("login_type"), answering the new and the
// previous role.
JsonObject MenuEndpoints::switchToCustomer(EndpointCall& call) {
    const QString requested = call.fields.text("login_type").toLower();
    if (!isRole(requested))
        throw RequestRefused(QStringLiteral("Invalid login type"));
    StandinStore& store = m_server.store();
    const auto user =
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {call.userId()});
    const QString previous =
        user ? user->value(QStringLiteral("login_type")).toString() : QString();
    store.exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
               {requested, call.userId()});
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Switched successfully";
    answer["login_type"] = toJsonString(requested);
    answer["previous_type"] = toJsonString(previous);
    answer["switch_to_customer_btn_display"] = "true";
    return answer;
}

} // namespace standin
