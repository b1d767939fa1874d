// The draft's vehicle and items (under "draft_Job_Sheet"); its three lists keep their
// elements as decoded.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct BookAppointmentListAppointmentListsDraftJobSheet final {
    std::optional<qint64> id{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> vehicleName{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleVariant{};
    // Having a value says nothing yet about the kind of value inside, so readers of the Json
    // members need two checks: that the optional is set, then what the Json holds. The QString
    // members need just the first.
    std::optional<platform::json::Json> vehicleType{};
    std::optional<QString> vehicleCategory{};
    std::optional<platform::json::Json> vehicleColor{};
    std::optional<platform::json::Json> numberPlateColor{};
    std::optional<QString> fuelType{};
    std::optional<QString> gearType{};
    std::optional<platform::json::Json> modelYear{};
    std::optional<platform::json::Json> chassisNo{};
    std::optional<platform::json::Json> engineNo{};
    std::optional<platform::json::Json> reminderKmId{};
    std::optional<platform::json::Json> reminderMonthId{};
    std::optional<platform::json::Json> reminderKmName{};
    std::optional<platform::json::Json> reminderMonthName{};
    // A list can be unset, set but without elements, or filled. Check the optional before asking
    // for the size; the elements have no record type, so their keys are looked up by hand.
    std::optional<QList<platform::json::Json>> draftJobsheetComplaint{};
    std::optional<QList<platform::json::Json>> draftJobsheetServices{};
    std::optional<QList<platform::json::Json>> draftJobsheetImage{};

    VELKORA_MODEL(BookAppointmentListAppointmentListsDraftJobSheet);
};

} // namespace corvane
