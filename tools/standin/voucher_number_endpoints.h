// The business's voucher numbering records, kept per business: the voucher types' defaults
// (with the expense and inquiry reference records the settings page never shows, a locked year
// on the journal voucher and a bank voucher without cheque fields), changed one record at a time
// by "voucher_number_setting_update". Each record's "last_number" is the highest number saved
// under it.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class VoucherNumberEndpoints final {
public:
    explicit VoucherNumberEndpoints(StandinServer& server)
        : m_server(server) {}

    // Wraps the voucher types' list already in the table and adds the update.
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject update(EndpointCall& call);
    // The records of one business: the defaults with its stored changes over them.
    [[nodiscard]] platform::json::JsonArray records(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject stored(qint64 owner);
    // The highest number the business saved under `record`'s type and prefix; 0 for none.
    [[nodiscard]] qint64 lastNumber(qint64 owner, const platform::json::JsonObject& record);

    StandinServer& m_server;
    std::function<platform::json::JsonObject(EndpointCall&)> m_defaults;
};

} // namespace standin
