#include "standin/salesman_lead_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"

#include "platform/json/text_forms.h"

#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace standin {

namespace {

using platform::json::JsonObject;

struct CallStatus {
    qint64 id;
    const char* name;
};

// The statuses a salesman marks a visit or call with.
constexpr CallStatus kCallStatuses[] = {
    {1, "Interested"},
    {2, "Follow Up"},
    {3, "Demo Given"},
    {4, "Not Interested"},
    {5, "Ringing/Busy"},
    {6, "Call Back"},
    {7, "Demo Jobcard Provided"},
};

boost::json::value text(const QString& value) {
    return boost::json::value(value.toStdString());
}

QString textAt(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

JsonObject callStatusList(EndpointCall&) {
    boost::json::array rows;
    qint64 position = 0;
    for (const CallStatus& status : kCallStatuses) {
        JsonObject row;
        row["id"] = status.id;
        row["name"] = text(QString::fromLatin1(status.name));
        row["position"] = ++position;
        rows.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Call status list"));
    answer["telecaller_call_status"] = std::move(rows);
    return answer;
}

// "Interested, Demo Given" (or ids already) as the stored ids "1,3"; unknown names are left out.
QString statusIds(const QString& stored) {
    QStringList ids;
    for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        bool number = false;
        name.toLongLong(&number);
        if (number) {
            ids.append(name);
            continue;
        }
        for (const CallStatus& status : kCallStatuses)
            if (name.compare(QString::fromLatin1(status.name), Qt::CaseInsensitive) == 0)
                ids.append(QString::number(status.id));
    }
    return ids.join(QLatin1Char(','));
}

bool isProfile(const JsonObject& record, const QString& profileId) {
    if (textAt(record, "id") == profileId)
        return true;
    const auto* partners = record.if_contains("partner");
    if (partners == nullptr || !partners->is_array() || partners->as_array().empty())
        return false;
    const auto& first = partners->as_array().at(0);
    return first.is_object() && textAt(first.as_object(), "id") == profileId;
}

} // namespace

void SalesmanLeadEndpoints::addTo(EndpointTable& table, StandinServer&) {
    table.add(QStringLiteral("sales_telecaller_call_status"), callStatusList);
}

JsonObject SalesmanLeadEndpoints::profileAnswer(QList<JsonObject> records,
                                                const QString& profileId) {
    boost::json::array rows;
    for (JsonObject& record : records) {
        if (!isProfile(record, profileId))
            continue;
        if (auto* last = record.if_contains("last_followup"); last && last->is_object()) {
            JsonObject& followUp = last->as_object();
            followUp["call_status"] = text(statusIds(textAt(followUp, "call_status")));
        }
        rows.push_back(std::move(record));
        break;
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Garage profile"));
    answer["garage"] = std::move(rows);
    return answer;
}

} // namespace standin
