// A request the stand-in will not carry out: bad input, an unknown id, a file it does not
// take. The server answers `status` 0 with the message and changes nothing.
#pragma once

#include <QString>

#include <stdexcept>

namespace standin {

class RequestRefused final : public std::runtime_error {
public:
    explicit RequestRefused(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    [[nodiscard]] const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace standin
