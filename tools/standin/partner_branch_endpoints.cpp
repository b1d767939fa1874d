#include "standin/partner_branch_endpoints.h"

#include "standin/contact_verification_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

PartnerBranchEndpoints::PartnerBranchEndpoints(StandinServer& server)
    : m_server(server)
    , m_contacts(std::make_unique<ContactVerificationEndpoints>(server)) {}

PartnerBranchEndpoints::~PartnerBranchEndpoints() = default;

void PartnerBranchEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("partner_list"),
              [this](EndpointCall& c) { return m_contacts->partners(c); });
    table.add(QStringLiteral("branch_list"), [this](EndpointCall& c) { return branches(c); });
    m_contacts->addTo(table);
}

JsonObject PartnerBranchEndpoints::branches(EndpointCall& call) {
    JsonArray list;
    const qint64 page = call.fields.integer("page").value_or(1);
    const QString search = call.fields.text("search").trimmed();
    const std::optional<QVariantMap> user = m_server.store().row(
        QStringLiteral("SELECT u.*, c.name AS category_name FROM users u"
                       " LEFT JOIN categories c ON c.id = u.category_id WHERE u.id = ?"),
        {call.userId()});
    const QString name = user ? user->value(QStringLiteral("business_name")).toString() : QString();
    if (user && page <= 1 && (search.isEmpty() || name.contains(search, Qt::CaseInsensitive))) {
        const auto value = [&user](const char* key) {
            return RowJson::value(user->value(QString::fromLatin1(key)));
        };
        JsonObject branch;
        branch["id"] = call.userId();
        branch["business_name"] = value("business_name");
        branch["is_branch"] = value("login_type");
        branch["category_id"] = value("category_id");
        branch["category_name"] = value("category_name");
        branch["business_phoneno"] = value("phone");
        branch["business_countrycode"] = value("country_code");
        branch["business_service"] = JsonArray{};
        branch["business_image"] = JsonArray{};
        list.push_back(std::move(branch));
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Branch list";
    answer["branchs"] = std::move(list);
    return answer;
}

} // namespace standin
