#include "corvane/api/api_exception.h"

#include <utility>

namespace corvane {

ApiException::ApiException(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8()) {}

QString ApiException::toString() const {
    return QStringLiteral("Exception: ") + m_message;
}

} // namespace corvane
