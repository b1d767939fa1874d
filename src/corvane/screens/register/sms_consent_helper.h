// Fills a sign-in code from the incoming SMS where the platform can read it with the user's
// consent. This desktop has no such service: the request fails and the failure is only logged,
// so the user types the code. Tests give it a retriever of their own.
#pragma once

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class TextEditingController;

// What one consent request gave.
struct SmsConsentResult {
    enum class Outcome { Received, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // The code the service cut out of the SMS (Received only; may be absent).
    std::optional<QString> code;
    // The service's own description of a failed request.
    QString detail;
};

class SmsConsentHelper final {
public:
    // Asks for the next SMS with the user's consent; throws when the platform cannot.
    using Retriever = std::function<QCoro::Task<SmsConsentResult>()>;

    static constexpr int timeoutMs = 45'000;

    SmsConsentHelper() = delete;

    // Waits at most 45 s for the SMS and puts its code into `controller` (no selection), which
    // the code input treats as any other change. Nothing is shown to the user; every outcome
    // is logged (never the code).
    static QCoro::Task<> getSmsCode(QPointer<TextEditingController> controller);
    // Stops listening for SMS codes.
    static void cleanupSmsListeners();

    // Replaces the platform's retriever (tests); an empty one restores the unavailable one.
    static void setRetriever(Retriever retriever);
    // Whether a request is waiting now.
    [[nodiscard]] static bool isListening();
};

} // namespace corvane
