/*
 * Keeps at most one live Timer by cancelling before scheduling: with a 500 ms delay, runs at 0,
 * 100 and 200 ms lead to one action, at 700 ms.
 */
#include "corvane/utils/helper/debounce_helper.h"

#include "platform/async/clock.h"

#include <utility>

namespace corvane {

DebounceHelper::DebounceHelper(int milliseconds, platform::async::Clock* clock)
    : milliseconds_(milliseconds)
    , clock_(clock) {}

DebounceHelper::~DebounceHelper() {
    cancel();
}

void DebounceHelper::run(std::function<void()> action) {
    timer_.cancel();
    auto& clock = clock_ != nullptr ? *clock_ : platform::async::Clock::instance();
    timer_ = clock.callAfter(milliseconds_, nullptr, std::move(action));
}

void DebounceHelper::cancel() {
    timer_.cancel();
    timer_ = {};
}

} // namespace corvane
