/*
 * Supplies what is needed to find out whether a vehicle registration was stored: a key for the
 * registration and a list query with a row test. Both rest on the same normal form of the number,
 * so spacing, punctuation and case make no difference: "mh 12-ab 1234" and "MH12AB1234" share one
 * key and match each other.
 */
#include "corvane/widget/screen/vehicle/controllers/vehicle_save_check.h"

#include "corvane/core/session.h"
#include "platform/json/text_forms.h"

namespace corvane {

QString VehicleSaveCheck::plainNumber(const QString& vehicleNumber) {
    QString out;
    for (const QChar c : vehicleNumber) {
        if (c.isLetterOrNumber())
            out.append(c.toUpper());
    }
    return out;
}

QString VehicleSaveCheck::key(const QString& vehicleNumber) {
    return QStringLiteral("vehicle_registration ") + plainNumber(vehicleNumber);
}

SaveCheck VehicleSaveCheck::check(const QString& vehicleNumber) {
    const QString wanted = plainNumber(vehicleNumber);
    platform::json::JsonObject body;
    body["search"] = platform::json::toJsonString(vehicleNumber.trimmed());
    body["page"] = 1;
    const QString loginType = Session::loginTypeOrEmpty();
    // An empty login type is handled like a business one.
    const QString endpoint = loginType.isEmpty() || Session::isBusinessLoginType(loginType)
                                 ? QStringLiteral("garage_shop_vehicle_list")
                                 : QStringLiteral("customer_vehicle_list");
    return SaveCheck::listed(
        endpoint, std::move(body),
        [wanted](const platform::json::JsonObject& row) {
            const platform::json::Json* number = platform::json::find(row, "vehicle_number");
            // A number without letters or digits normalizes to empty and matches no row; without
            // this test it would match rows whose own number is blank.
            return !wanted.isEmpty() && number != nullptr &&
                   plainNumber(platform::json::anyAsText(*number)) == wanted;
        },
        QStringLiteral("vehicle"));
}

} // namespace corvane
