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
    // Whether the request may have reached the service. NotSent: nothing left, or what left
    // was refused before the service read it (no connection, connection refused, host not
    // found, a failed TLS handshake, a bad file). Unknown: the request left but no whole
    // answer came back (the time limit, a body cut short, the connection dropped or reset
    // after sending): a write may have been carried out.
    enum class Reach { NotSent, Unknown };

    explicit ApiException(QString message, Reach reach = Reach::NotSent);

    // The bare text, for a toast.
    [[nodiscard]] const QString& message() const { return m_message; }
    // "Exception: " followed by the message: the form used when a failure is passed on
    // inside another message.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }
    // The request left, and no whole answer came back.
    [[nodiscard]] bool outcomeUnknown() const { return m_reach == Reach::Unknown; }

private:
    QString m_message;
    QByteArray m_what;
    Reach m_reach;
};

} // namespace corvane
