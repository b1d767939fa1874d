// A user's own settings kept in the settings table: the business's default next-service
// interval (laid over the profile setting answer and changed by "profile_setting_update") and
// the user's push-notification preferences ("notification_setting_list" and "_update").
#pragma once

#include "platform/json/json.h"

#include <functional>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class UserSettingEndpoints final {
public:
    explicit UserSettingEndpoints(StandinServer& server)
        : m_server(server) {}

    // Wraps the profile setting list and the reminder month list already in the table.
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject profileSettings(EndpointCall& call);
    platform::json::JsonObject updateProfileSettings(EndpointCall& call);
    platform::json::JsonObject notificationSettings(EndpointCall& call);
    platform::json::JsonObject updateNotificationSettings(EndpointCall& call);

    [[nodiscard]] platform::json::JsonObject stored(qint64 owner, const char* kind);
    void store(qint64 owner, const char* kind, const platform::json::JsonObject& value);

    StandinServer& m_server;
    std::function<platform::json::JsonObject(EndpointCall&)> m_profileDefaults;
    std::function<platform::json::JsonObject(EndpointCall&)> m_months;
};

} // namespace standin
