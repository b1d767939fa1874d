/*
 * Builds the text keys for a job card creation and its draft, and the check that looks for the new
 * card in the job card list; key and check both take the owner from ownerOf, so they agree on it.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/job_card_create_check.h"

#include "platform/json/text_forms.h"

namespace corvane {

namespace {

using platform::json::JsonObject;

// Missing, null and blank values all become an empty string, so callers need only isEmpty.
QString fieldOf(const JsonObject& object, std::string_view key) {
    const platform::json::Json* value = platform::json::find(object, key);
    return value == nullptr || value->is_null() ? QString()
                                                : platform::json::anyAsText(*value).trimmed();
}

// What tells the job card's owner: the vehicle's id, else the customer's.
std::pair<const char*, QString> ownerOf(const JsonObject& fields) {
    if (QString vehicle = fieldOf(fields, "vehicle_id"); !vehicle.isEmpty())
        return {"vehicle_id", vehicle};
    return {"customer_id", fieldOf(fields, "customer_id")};
}

} // namespace

QString JobCardCreateCheck::key(const JsonObject& fields) {
    const auto [field, id] = ownerOf(fields);
    // Vehicle 42 gives "garage_shop_jobcard_create vehicle_id 42"; the field name keeps it apart
    // from customer 42.
    return QStringLiteral("garage_shop_jobcard_create ") + QLatin1String(field) + QLatin1Char(' ') +
           id;
}

// Depends on the form number alone, so editing the owner fields leaves it unchanged.
QString JobCardCreateCheck::draftKey(quint64 form) {
    return QStringLiteral("garage_shop_jobcard_create draft of form ") + QString::number(form);
}

SaveCheck JobCardCreateCheck::check(const JsonObject& fields) {
    const auto [field, id] = ownerOf(fields);
    JsonObject body;
    body["page"] = 1;
    // With neither, any job card not listed before counts.
    return SaveCheck::listed(QStringLiteral("garage_shop_jobcard_list"), std::move(body),
                             [field = std::string(field), id](const JsonObject& row) {
                                 // Only the chosen field is compared: with a vehicle given, the
                                 // row's customer is ignored.
                                 return id.isEmpty() || fieldOf(row, field) == id;
                             });
}

} // namespace corvane
