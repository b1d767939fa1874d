// Dictation: turning what the user says into text.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

namespace platform::services {

struct SpeechResult {
    QString words;
    bool isFinal = false;
};

class SpeechToText {
public:
    virtual ~SpeechToText() = default;
    // Asks for the microphone; false when it is refused or there is none.
    virtual QCoro::Task<bool> requestPermission() = 0;
    // Prepares recognition; false when speech recognition is not available. Errors and status
    // changes of the recogniser are reported to the two callbacks while it runs.
    virtual QCoro::Task<bool> initialize(std::function<void(const QString& error)> onError,
                                         std::function<void(const QString& status)> onStatus) = 0;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual bool isListening() const = 0;
    // Starts listening with the system's language and time limits; partial and final results
    // go to the callback. Does nothing when not available or already listening.
    virtual void listen(std::function<void(const SpeechResult& result)> onResult) = 0;
    // Stops listening and delivers what was heard so far.
    virtual void stop() = 0;
    // Stops listening and drops what was heard.
    virtual void cancel() = 0;
};

} // namespace platform::services
