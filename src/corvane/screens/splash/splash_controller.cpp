/*
 * Copies the referral code once, when the controller becomes ready; a later change in
 * ReferralController shows up here only after another loadReferralCode, and without that
 * controller the present value stays.
 */
#include "corvane/screens/splash/splash_controller.h"

#include "corvane/widget/controllers/referral_controller.h"
#include "platform/state/registry.h"

namespace corvane {

SplashController::SplashController(QObject* parent)
    : Controller(parent) {}

SplashController::~SplashController() = default;

void SplashController::onReady() {
    loadReferralCode();
}

void SplashController::loadReferralCode() {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<ReferralController>())
        return;
    if (const auto referral = registry.tryFind<ReferralController>())
        referralCode.set(referral->referralCode.get());
}

} // namespace corvane
