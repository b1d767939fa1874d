/*
 * Answers small app requests that need little or no stored data: settings, a version check, fixed
 * choice lists, a mail that is only written to the console, and a refusal to change branch.
 * install() registers the handlers; of these only the mail handler reads the store, and nothing
 * here writes to it.
 */
#include "standin/app_support_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QRegularExpression>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// Builds a choice list whose ids count up from 1 in the order given, so a new name belongs at the
// end: put in the middle, it would change the ids of those after it. As grades, "Gold" in second
// place gets id 2, the sequence "2" as a string, and a status.
JsonObject fixedList(std::initializer_list<const char*> names, bool asGrades) {
    JsonArray rows;
    qint64 id = 0;
    for (const char* name : names) {
        JsonObject row{{"id", ++id}, {"name", name}};
        if (asGrades) {
            row["sequence"] = toJsonString(QString::number(id));
            row["status"] = "Active";
        }
        rows.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["data"] = std::move(rows);
    return answer;
}

JsonObject sendMail(StandinServer& server, EndpointCall& call) {
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString email = call.fields.text("email").trimmed();
    if (!address.match(email).hasMatch())
        throw RequestRefused(QStringLiteral("Enter a valid email address"));
    const auto business = server.store().row(
        QStringLiteral("SELECT coalesce(business_name, username, phone) AS name FROM users"
                       " WHERE id = ?"),
        {call.userId()});
    // Both texts go through a single arg() call, which fills the markers in one pass; chained
    // calls would treat a "%2" inside the address as a marker.
    server.console(QStringLiteral("==> Mail to %1: the details of %2")
                       .arg(email, business ? business->value(QStringLiteral("name")).toString()
                                            : QStringLiteral("the business")));
    return StandinServer::envelope(1, QStringLiteral("Email sent successfully"));
}

} // namespace

// The mail handler keeps a pointer to the server, so the server has to outlive the table's use of
// it. The other handlers capture nothing.
void AppSupportEndpoints::install(StandinServer& server, EndpointTable& table) {
    StandinServer* s = &server;
    table.add(
        QStringLiteral("site_settings"),
        [](EndpointCall&) {
            JsonObject answer = StandinServer::envelope(1, QString());
            answer["site_settings"] =
                JsonObject{{"max_employee_job_sheet_create", kMaxEmployeeJobSheets}};
            return answer;
        },
        EndpointTable::Access::Public);
    table.add(
        QStringLiteral("checkversion"),
        [](EndpointCall& call) {
            JsonObject answer = StandinServer::envelope(1, QStringLiteral("No update"));
            answer["update_required"] = false;
            answer["force_update"] = false;
            // The caller's own version is sent back as the latest, so the app finds itself up to
            // date.
            answer["latest_version"] = toJsonString(call.fields.text("version"));
            return answer;
        },
        EndpointTable::Access::Public);
    table.add(QStringLiteral("click_to_mail_send"),
              [s](EndpointCall& call) { return sendMail(*s, call); });
    table.add(QStringLiteral("customer_grade_list"), [](EndpointCall&) {
        return fixedList({"Platinum", "Gold", "Silver", "Regular"}, true);
    });
    table.add(QStringLiteral("work_type_list"), [](EndpointCall&) {
        return fixedList({"Full Time", "Part Time", "Contract"}, false);
    });
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void, which does not fit a handler that answers an object.
    table.add(QStringLiteral("change_branch"), [](EndpointCall&) -> JsonObject {
        throw RequestRefused(QStringLiteral("The stand-in keeps one business per owner: switching"
                                            " branches is not modelled"));
    });
}

} // namespace standin
