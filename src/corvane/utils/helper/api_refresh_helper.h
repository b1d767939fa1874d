// Reloads the session-wide settings after a change of the signed-in business (a branch
// change, a switch to the customer role).
#pragma once

#include <qcoro/qcorotask.h>

namespace corvane {

class ApiRefreshHelper final {
public:
    ApiRefreshHelper() = delete;

    // Reloads the site settings cached in the preferences into memory. Never throws: a
    // failure is logged.
    static QCoro::Task<> refreshEssentialApis();
};

} // namespace corvane
