// The wait of the menu tests, shared by the menu and the user "More" fixtures.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <functional>

namespace menutest {

// Generous: CI runs these on a loaded two-core machine; a pass returns as soon as it holds.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

} // namespace menutest
