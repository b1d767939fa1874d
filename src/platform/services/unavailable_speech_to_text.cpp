#include "platform/services/unavailable_speech_to_text.h"

namespace platform::services {

QCoro::Task<bool> UnavailableSpeechToText::requestPermission() {
    co_return false;
}

QCoro::Task<bool> UnavailableSpeechToText::initialize(std::function<void(const QString&)>,
                                                      std::function<void(const QString&)>) {
    co_return false;
}

} // namespace platform::services
