// The accounting vouchers: the numbering settings of the voucher types (read only: one
// setting per type, with its prefix, first number 1 and last number 0) and the journals, kept
// with their lines in paise. A journal whose debit and credit differ is refused. The other
// kinds are kept by StoredVoucherEndpoints.
#pragma once

#include "standin/stored_voucher_endpoints.h"

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class VoucherEndpoints final {
public:
    explicit VoucherEndpoints(StandinServer& server)
        : m_server(server)
        , m_stored(server) {}

    void addTo(EndpointTable& table);
    // Seeds `count` vouchers of each of the long-list kinds (see StoredVoucherEndpoints::seed).
    void seed(int count, const QList<qint64>& suppliers) { m_stored.seed(count, suppliers); }

private:
    void ensureTables();
    platform::json::JsonObject numberSettings(EndpointCall& call);
    platform::json::JsonObject journalSave(EndpointCall& call, bool update);
    platform::json::JsonObject journalList(EndpointCall& call);
    platform::json::JsonObject journalOf(const QVariantMap& row);

    StandinServer& m_server;
    // The vouchers of the other kinds.
    StoredVoucherEndpoints m_stored;
};

} // namespace standin
