// A request that failed before an answer could be returned: no connection, a socket failure,
// a time-out, a bad file, or anything else that went wrong on the way. The message is one of
// the fixed texts callers show ("No Internet Connection", "Network Error", "Request Timed Out",
// "Unknown Error: ...", "Multipart Error: ..."). HTTP status codes never raise it.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace corvane {

class ApiException final : public std::exception {
public:
    explicit ApiException(QString message);

    // The bare text, for a toast.
    [[nodiscard]] const QString& message() const { return m_message; }
    // "Exception: " followed by the message: the form used when a failure is passed on
    // inside another message.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace corvane
