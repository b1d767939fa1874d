// The activity log answers ("garage_shop_activity_list", "salesman_user_activity"): logged
// actions grouped by day. The salesman's visit history is converted into these classes by
// building them in code.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The acting user (under "user_info").
struct ActivityCardListDataActivitiesUserInfo final {
    std::optional<qint64> id;
    std::optional<QString> username;
    std::optional<QString> phoneno;
    std::optional<QString> countryCode;
    std::optional<QString> email;

    VELKORA_MODEL(ActivityCardListDataActivitiesUserInfo);
};

// One logged action.
struct ActivityCardListDataActivities final {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<qint64> jobsheetId;
    std::optional<platform::json::Json> leadId;
    std::optional<platform::json::Json> salesmenAccessId;
    std::optional<platform::json::Json> orderId;
    std::optional<platform::json::Json> profileId;
    std::optional<QString> loginType;
    std::optional<QString> action;
    std::optional<QString> actionModal;
    std::optional<QString> description;
    std::optional<QString> ipAddress;
    std::optional<QString> createdAt;
    std::optional<ActivityCardListDataActivitiesUserInfo> userInfo;
    std::optional<QString> createdDate;

    VELKORA_MODEL(ActivityCardListDataActivities);
};

// The activities of one day.
struct ActivityCardListData final {
    std::optional<QString> dateLabel;
    std::optional<QList<ActivityCardListDataActivities>> activities;

    VELKORA_MODEL(ActivityCardListData);
};

// Root of the answer. Built in code with the day list and, optionally, the envelope fields:
// ActivityCardListEntity{.totalPage = pages, .currentPage = 1, .data = days}.
struct ActivityCardListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<qint64> totalPage;
    std::optional<qint64> currentPage;
    std::optional<QList<ActivityCardListData>> data;

    VELKORA_MODEL(ActivityCardListEntity);
};

} // namespace corvane
