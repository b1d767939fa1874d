// The leave requests of the business's employees ("leave_list"), each with the requesting
// employee and the business it belongs to. Reading is strict: integers only where an integer
// is read, texts only where a text is read.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct LeaveListDataUserInfoUserImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(LeaveListDataUserInfoUserImages);
};

// The requesting employee.
struct LeaveListDataUserInfo final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<platform::json::Json> gender{};
    std::optional<QString> addBy{};
    std::optional<platform::json::Json> address{};
    std::optional<QString> location{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<QString> birthDate{};
    std::optional<platform::json::Json> anniversaryDate{};
    std::optional<QList<LeaveListDataUserInfoUserImages>> userImages{};

    VELKORA_MODEL(LeaveListDataUserInfo);
};

struct LeaveListDataProfileInfoImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(LeaveListDataProfileInfoImages);
};

struct LeaveListDataProfileInfoPartners final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(LeaveListDataProfileInfoPartners);
};

// The business the request belongs to. The third phone number is kept as sent.
struct LeaveListDataProfileInfo final {
    std::optional<qint64> id{};
    std::optional<QString> businessName{};
    std::optional<QString> businessCountrycode{};
    std::optional<QString> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<QString> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<QString> businessEmail{};
    std::optional<QString> location{};
    std::optional<QString> address{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<QList<LeaveListDataProfileInfoImages>> images{};
    std::optional<QList<LeaveListDataProfileInfoPartners>> partners{};

    VELKORA_MODEL(LeaveListDataProfileInfo);
};

// One leave request; `status` is "Pending", "Approved" or "Rejected".
struct LeaveListData final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<QString> status{};
    std::optional<QString> reason{};
    std::optional<qint64> profileId{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<platform::json::Json> deletedAt{};
    std::optional<LeaveListDataUserInfo> userInfo{};
    std::optional<LeaveListDataProfileInfo> profileInfo{};

    VELKORA_MODEL(LeaveListData);
};

struct LeaveListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<LeaveListData>> data{};

    VELKORA_MODEL(LeaveListResponse);
};

} // namespace corvane
