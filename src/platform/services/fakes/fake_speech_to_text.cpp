/*
 * Plays the recognizer as a small state machine around listening_. initialize() stores the error
 * and status callbacks, listen() needs a successful initialize() and stores the result callback,
 * and deliver() feeds that callback until a final result, stop() or cancel() ends the listening.
 */
#include "platform/services/fakes/fake_speech_to_text.h"

namespace platform::services {

QCoro::Task<bool> FakeSpeechToText::requestPermission() {
    ++permissionRequests_;
    co_return permissionGranted_;
}

QCoro::Task<bool> FakeSpeechToText::initialize(std::function<void(const QString&)> onError,
                                               std::function<void(const QString&)> onStatus) {
    onError_ = std::move(onError);
    onStatus_ = std::move(onStatus);
    initialized_ = available_;
    co_return initialized_;
}

void FakeSpeechToText::listen(std::function<void(const SpeechResult&)> onResult) {
    // A second listen() while one is running is ignored and not counted; the first listener stays.
    if (!isAvailable() || listening_)
        return;
    ++listens_;
    listening_ = true;
    onResult_ = std::move(onResult);
    if (onStatus_)
        onStatus_(QStringLiteral("listening"));
}

void FakeSpeechToText::stop() {
    ++stops_;
    if (!listening_)
        return;
    listening_ = false;
    if (onStatus_)
        onStatus_(QStringLiteral("notListening"));
}

// Unlike stop(), this drops the listener and reports no status.
void FakeSpeechToText::cancel() {
    ++cancels_;
    listening_ = false;
    onResult_ = nullptr;
}

bool FakeSpeechToText::deliver(const QString& words, bool isFinal) {
    if (!listening_ || !onResult_)
        return false;
    // Copied, and the flag cleared first, so that the callback may itself call cancel() or start a
    // new listen().
    const auto callback = onResult_;
    if (isFinal)
        listening_ = false;
    callback(SpeechResult{words, isFinal});
    return true;
}

void FakeSpeechToText::reportError(const QString& error) {
    if (onError_)
        onError_(error);
}

} // namespace platform::services
