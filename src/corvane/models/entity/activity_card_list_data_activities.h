// One logged action.
#pragma once

#include "corvane/models/entity/activity_card_list_data_activities_user_info.h"
#include "platform/json/model.h"

namespace corvane {

// Every field is optional, so test it before use; a default-built action has them all empty.
struct ActivityCardListDataActivities final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<qint64> jobsheetId{};
    // This and the next three references keep the JSON value itself, so a reader has to check its
    // kind before taking a number or text from it.
    std::optional<platform::json::Json> leadId{};
    std::optional<platform::json::Json> salesmenAccessId{};
    std::optional<platform::json::Json> orderId{};
    std::optional<platform::json::Json> profileId{};
    std::optional<QString> loginType{};
    std::optional<QString> action{};
    std::optional<QString> actionModal{};
    std::optional<QString> description{};
    std::optional<QString> ipAddress{};
    // Held as text, like `createdDate`, so comparing by time needs parsing first.
    std::optional<QString> createdAt{};
    std::optional<ActivityCardListDataActivitiesUserInfo> userInfo{};
    std::optional<QString> createdDate{};

    VELKORA_MODEL(ActivityCardListDataActivities);
};

} // namespace corvane
