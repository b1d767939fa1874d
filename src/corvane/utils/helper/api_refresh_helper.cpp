/*
 * Runs the settings reload inside a coroutine and turns an exception from it into a log line.
 */
#include "corvane/utils/helper/api_refresh_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"

#include <exception>

namespace corvane {

QCoro::Task<> ApiRefreshHelper::refreshEssentialApis() {
    try {
        Constants::loadAllSiteSettings();
        AppLogger::d(QStringLiteral("Essential APIs refreshed successfully"));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing essential APIs: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // Needed although nothing is awaited: it makes this function a coroutine.
    co_return;
}

} // namespace corvane
