// The endpoints the stand-in models, by name, with whether they need a signed-in session.
#pragma once

#include "standin/endpoint_call.h"

#include "platform/json/json.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace standin {

class EndpointTable final {
public:
    enum class Access { Public, SignedIn };
    // Gives the answer; throws RequestRefused for input it will not take.
    using Handler = std::function<platform::json::JsonObject(EndpointCall&)>;
    struct Endpoint {
        Handler handler;
        Access access = Access::SignedIn;
    };

    void add(const QString& name, Handler handler, Access access = Access::SignedIn);
    // Nothing when the endpoint is not modelled.
    [[nodiscard]] const Endpoint* find(const QString& name) const;
    // Every modelled endpoint's name, sorted.
    [[nodiscard]] QStringList names() const;

private:
    QHash<QString, Endpoint> m_endpoints;
};

} // namespace standin
