// The invoice layout's lists and uploads: the business's terms and conditions (a few stored per
// business, more added by the owner), the footer brand logos on offer (pictures the stand-in
// serves itself), and the header image sent with a settings update.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class InvoiceSettingEndpoints final {
public:
    explicit InvoiceSettingEndpoints(StandinServer& server)
        : m_server(server) {}

    // Adds the lists and wraps the settings update already in the table (the header image).
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject terms(EndpointCall& call);
    platform::json::JsonObject addTerm(EndpointCall& call);
    platform::json::JsonObject footerLogos(EndpointCall& call);
    void ensureTables();
    // The stored name of one brand's logo picture, drawn once per run.
    QString logoFile(int index);

    StandinServer& m_server;
    QStringList m_logoFiles;
};

} // namespace standin
