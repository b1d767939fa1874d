#include "standin/customer_booking_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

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

std::optional<double> degreesAt(const JsonObject& object, const char* key, double limit) {
    const Json* value = object.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    return degrees(platform::json::anyAsText(*value), limit);
}

// The great-circle distance between two positions, in kilometres.
double kilometres(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kEarthRadiusKm = 6371.0;
    const auto radians = [](double d) { return d * std::numbers::pi / 180.0; };
    const double dLat = radians(lat2 - lat1);
    const double dLon = radians(lon2 - lon1);
    const double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

Json textOrNull(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return nullptr;
    return toJsonString(value.toString());
}

JsonArray reviewsOf(StandinStore& store, qint64 businessId) {
    JsonArray out;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, user_name, rating, message, created_at FROM reviews"
                                   " WHERE business_id = ? ORDER BY id DESC"),
                    {businessId})) {
        JsonObject review;
        review["id"] = row.value(QStringLiteral("id")).toLongLong();
        review["user_name"] = textOrNull(row.value(QStringLiteral("user_name")));
        review["rating"] = row.value(QStringLiteral("rating")).toLongLong();
        review["message"] = textOrNull(row.value(QStringLiteral("message")));
        review["created_at"] = textOrNull(row.value(QStringLiteral("created_at")));
        out.push_back(std::move(review));
    }
    return out;
}

} // namespace

void CustomerBookingEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("user_garage_list"),
              [this](EndpointCall& c) { return businesses(c); });
}

JsonObject CustomerBookingEndpoints::businesses(EndpointCall& call) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_details (user_id INTEGER"
                              " PRIMARY KEY, json TEXT NOT NULL)"));
    const int page = int(std::max<qint64>(1, call.fields.integer("page").value_or(1)));
    const QString search = call.fields.text("search").trimmed();
    const std::optional<double> latitude = degrees(call.fields.text("latitude"), 90);
    const std::optional<double> longitude = degrees(call.fields.text("longitude"), 180);
    const bool positioned = latitude && longitude;

    QString sql = QStringLiteral(
        "SELECT u.id, u.business_name, u.username, u.phone, u.country_code, u.email,"
        " u.category_id, u.sub_category_id, c.name AS category_name,"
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
    for (const char* key : {"category_id", "sub_category_id"}) {
        if (const auto id = call.fields.integer(key)) {
            sql += QStringLiteral(" AND u.%1 = ?").arg(QString::fromLatin1(key));
            values << *id;
        }
    }
    sql += QStringLiteral(" ORDER BY u.id");

    struct Found {
        JsonObject row;
        std::optional<double> distance;
    };
    QList<Found> found;
    for (const QVariantMap& user : store.rows(sql, values)) {
        const qint64 id = user.value(QStringLiteral("id")).toLongLong();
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
        row["garage_reviews"] = reviewsOf(store, id);
        std::optional<double> distance;
        const auto lat = degreesAt(row, "business_latitude", 90);
        const auto lon = degreesAt(row, "business_longitude", 180);
        if (positioned && lat && lon) {
            distance = kilometres(*latitude, *longitude, *lat, *lon);
            const double rounded = std::round(*distance * 100) / 100;
            row["distance_km"] = rounded;
            row["distance"] = toJsonString(QString::number(rounded, 'f', 2));
        }
        found.append({std::move(row), distance});
    }
    // Nearest first when the customer's position is known; businesses without a position last.
    if (positioned)
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            if (a.distance && b.distance)
                return *a.distance < *b.distance;
            return a.distance.has_value() && !b.distance.has_value();
        });

    const qsizetype total = found.size();
    const int totalPages = int(std::max<qsizetype>(1, (total + kPageSize - 1) / kPageSize));
    JsonArray rows;
    for (qsizetype i = qsizetype(page - 1) * kPageSize;
         i < std::min(total, qsizetype(page) * kPageSize); ++i)
        rows.push_back(found.at(i).row);
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["total_page"] = totalPages;
    answer["garage"] = std::move(rows);
    return answer;
}

} // namespace standin
