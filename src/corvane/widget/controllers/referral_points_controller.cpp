/*
 * Loads the referral points once at start and publishes them as an observable list with a loading
 * flag. The request runs as a coroutine that can outlast the controller, so a guard is tested
 * after the wait before members are touched.
 */
#include "corvane/widget/controllers/referral_points_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <exception>

namespace corvane {

ReferralPointsController::ReferralPointsController(QObject* parent)
    : Controller(parent) {}

ReferralPointsController::~ReferralPointsController() = default;

void ReferralPointsController::onInit() {
    platform::async::fireAndForget(fetchReferralPoints(), this);
}

QCoro::Task<> ReferralPointsController::fetchReferralPoints() {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    try {
        auto fetch = service_.fetchReferralPointList();
        const std::optional<ReffralPointListEntity> answer = co_await std::move(fetch);
        if (!alive)
            co_return;
        // No answer leaves the listed points in place, while an answer without a list empties
        // them.
        if (!answer) {
            ModernToast::showError(QStringLiteral("Failed to load referral points"));
        } else {
            referralPoints.assignAll(
                answer->referralPointList.value_or(QList<ReffralPointListReferralPointList>()));
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("[ReferralPointsController] fetchReferralPoints error"),
                     QString::fromUtf8(error.what()));
        ModernToast::showError(QStringLiteral("Error loading referral points"));
    }
    // Tested again because the catch block also leads here, and an exception out of the wait skips
    // the first test.
    if (alive)
        isLoading.set(false);
}

} // namespace corvane
