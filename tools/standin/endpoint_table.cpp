/*
 * Registers handlers in a hash by endpoint name, so a second add under one name replaces the
 * first; names() sorts because QHash keeps no order.
 */
#include "standin/endpoint_table.h"

namespace standin {

void EndpointTable::add(const QString& name, Handler handler, Access access) {
    m_endpoints.insert(name, Endpoint{std::move(handler), access});
}

const EndpointTable::Endpoint* EndpointTable::find(const QString& name) const {
    const auto it = m_endpoints.constFind(name);
    return it == m_endpoints.constEnd() ? nullptr : &it.value();
}

QStringList EndpointTable::names() const {
    QStringList out = m_endpoints.keys();
    out.sort();
    return out;
}

} // namespace standin
