#include "corvane/api/one_send_body.h"

#include <cstring>

namespace corvane {

OneSendBody::OneSendBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneSendBody::seek(qint64 pos) {
    // Going back over bytes already handed out is a second sending of them.
    if (pos < m_handedOut || pos > m_bytes.size()) {
        if (pos < m_handedOut)
            m_resendRefused = true;
        return false;
    }
    if (!QIODevice::seek(pos))
        return false;
    m_at = pos;
    return true;
}

qint64 OneSendBody::readData(char* data, qint64 maxSize) {
    const qint64 n = qMin(maxSize, m_bytes.size() - m_at);
    if (n <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
    m_at += n;
    m_handedOut = qMax(m_handedOut, m_at);
    return n;
}

} // namespace corvane
