// The accounting vouchers: the numbering settings of the voucher types (read only: one
// setting per type, with its prefix, first number 1 and last number 0).
#pragma once

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class VoucherEndpoints final {
public:
    explicit VoucherEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject numberSettings(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
