/*
 * Reads the caller's role straight from the users table on each request, so a change to that row
 * shows in the next answer.
 */
#include "standin/login_type_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/login_type_entity.h"

namespace standin {

using platform::json::JsonObject;

void LoginTypeEndpoints::addTo(EndpointTable& table) {
    // The handler captures this object, so it must outlive the table's use of it.
    table.add(QStringLiteral("user_login_type"), [this](EndpointCall& c) { return loginType(c); });
}

JsonObject LoginTypeEndpoints::loginType(EndpointCall& call) {
    const auto user = m_server.store().row(
        QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {call.userId()});
    // A caller without a users row is refused; a row with a null role is still answered with
    // status 1.
    if (!user)
        throw RequestRefused(QStringLiteral("Unknown user"));
    corvane::LoginTypeEntity answer;
    // An account that has not chosen its business yet has no role.
    const QVariant role = user->value(QStringLiteral("login_type"));
    if (!role.isNull())
        answer.loginType = role.toString();
    answer.status = 1;
    answer.message = QString();
    return answer.toJson();
}

} // namespace standin
