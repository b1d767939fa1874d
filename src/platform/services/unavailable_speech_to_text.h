// This system offers no speech recognition to the app: no permission, never available, and
// listening does nothing.
#pragma once

#include "platform/services/speech_to_text.h"

namespace platform::services {

class UnavailableSpeechToText final : public SpeechToText {
public:
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<bool> initialize(std::function<void(const QString& error)> onError,
                                 std::function<void(const QString& status)> onStatus) override;
    [[nodiscard]] bool isAvailable() const override { return false; }
    [[nodiscard]] bool isListening() const override { return false; }
    void listen(std::function<void(const SpeechResult& result)>) override {}
    void stop() override {}
    void cancel() override {}
};

} // namespace platform::services
