// Stands between a speech-input field and the platform's speech service: asks for the
// microphone, starts and stops listening, and turns dictated words into the garage's usual
// service names ("oil change" gives "Oil Service"), or into words with capital initials when no
// known phrase is heard.
//
// One helper per speech field. Where the platform offers no speech recognition (this desktop
// build), initialize() gives false and startListening does nothing.
#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace corvane {

class SpeechToTextHelper final : public QObject {
    Q_OBJECT
public:
    // Receives the converted text of one recognition result.
    using ResultCallback = std::function<void(const QString& text)>;

    explicit SpeechToTextHelper(QObject* parent = nullptr);
    ~SpeechToTextHelper() override;

    // Asks for the microphone permission and prepares recognition. False when the permission
    // is refused, recognition is not available, or preparing failed (logged); the helper then
    // stays uninitialised, so the next start asks again.
    QCoro::Task<bool> initialize();
    [[nodiscard]] bool isInitialized() const { return initialized_; }

    // Initialises first when needed (stopping silently when that fails), then listens unless
    // the service is unavailable or already listening. Every result is lower-cased, trimmed and
    // converted with applyCustomMappings, and goes to onFinal when final, else to onPartial.
    // Results arriving after the helper is gone are dropped. Answers whether listening started
    // (false when initialising failed, the service is unavailable or already listening), so a
    // field can leave its listening look at once.
    QCoro::Task<bool> startListening(ResultCallback onPartial, ResultCallback onFinal);
    // Stops listening when the service listens.
    QCoro::Task<> stopListening();
    // Cancels any listening, whatever the service's state.
    void dispose();

    // Maps heard text to a service name: an exact phrase first, then the first phrase of the
    // table that the text contains, else the text with capital initials.
    [[nodiscard]] static QString applyCustomMappings(const QString& text);

    // First character of each blank-separated word upper case, the rest lower case; empty
    // pieces from double blanks are kept.
    [[nodiscard]] static QString capitalizeWords(const QString& text);

private:
    bool initialized_ = false;
};

} // namespace corvane
