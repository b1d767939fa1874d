// A loopback TCP port on which nobody listens, for connection-refused tests. The port stays
// reserved (bound, never listening) while the object lives, so no other program takes it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace testsupport {

class RefusedPort final {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    // 0 when no port could be reserved.
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT"
    [[nodiscard]] QString baseUrl() const;

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace testsupport
