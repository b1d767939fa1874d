// How the AMC screen tests wait: the event loop turns until a condition holds, for 5 s at most.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include <functional>

namespace amcscreens {

inline bool spin(const std::function<bool()>& done) {
    return hometest::spinUntil(done, 5000);
}

} // namespace amcscreens
