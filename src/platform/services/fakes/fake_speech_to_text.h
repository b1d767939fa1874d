// Speech input scripted by a test: permission granted and recognition available until told
// otherwise. deliver() plays a recognition result to the listener.
#pragma once

#include "platform/services/speech_to_text.h"

namespace platform::services {

class FakeSpeechToText final : public SpeechToText {
public:
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<bool> initialize(std::function<void(const QString& error)> onError,
                                 std::function<void(const QString& status)> onStatus) override;
    [[nodiscard]] bool isAvailable() const override { return available_ && initialized_; }
    [[nodiscard]] bool isListening() const override { return listening_; }
    void listen(std::function<void(const SpeechResult& result)> onResult) override;
    void stop() override;
    void cancel() override;

    void setPermissionGranted(bool granted) { permissionGranted_ = granted; }
    void setAvailable(bool available) { available_ = available; }
    // Hands a result to the current listener; a final result ends the listening. False when
    // nobody listens.
    bool deliver(const QString& words, bool isFinal);
    void reportError(const QString& error);

    [[nodiscard]] int permissionRequestCount() const { return permissionRequests_; }
    [[nodiscard]] int listenCount() const { return listens_; }
    [[nodiscard]] int stopCount() const { return stops_; }
    [[nodiscard]] int cancelCount() const { return cancels_; }

private:
    bool permissionGranted_ = true;
    bool available_ = true;
    bool initialized_ = false;
    bool listening_ = false;
    std::function<void(const QString&)> onError_;
    std::function<void(const QString&)> onStatus_;
    std::function<void(const SpeechResult&)> onResult_;
    int permissionRequests_ = 0;
    int listens_ = 0;
    int stops_ = 0;
    int cancels_ = 0;
};

} // namespace platform::services
