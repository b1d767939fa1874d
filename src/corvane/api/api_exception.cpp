#include "corvane/api/api_exception.h"

#include <utility>

namespace corvane {

ApiException::ApiException(QString message, Reach reach)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
    , m_reach(reach) {}

QString ApiException::toString() const {
    return QStringLiteral("Exception: ") + m_message;
}

} // namespace corvane
