// The business's automatic WhatsApp message settings ("whatsapp_setting_list" and "_update"):
// the job card statuses and reminder days offered with the owner's choices, the on/off flags,
// and the sample templates the settings page previews. An update must carry all 22 keys; the
// whole set is stored per signed-in owner.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class WhatsAppSettingEndpoints final {
public:
    explicit WhatsAppSettingEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    // The keys of an update, in the order the app sends them.
    [[nodiscard]] static const QStringList& updateKeys();

private:
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject update(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
