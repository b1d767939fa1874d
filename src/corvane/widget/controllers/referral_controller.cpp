/*
 * Mirrors the referral codes held by ReferralService into observable values for the screens.
 * Starting up first loads the stored codes, then subscribes to deep links, whose codes go straight
 * into referrerCode. A link from the backend takes the path through the store and is read back
 * from there.
 */
#include "corvane/widget/controllers/referral_controller.h"

#include "corvane/api/api_log_text.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/logout_cleanup.h"

#include <QPointer>

#include <exception>

namespace corvane {

namespace {

// Logout stops the deep-link listening and forgets the codes' state with the controller.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<ReferralController>(LogoutCleanup::Step::Referral); });

} // namespace

ReferralController::ReferralController(QObject* parent)
    : Controller(parent) {}

ReferralController::~ReferralController() = default;

// Loading comes before listening, so a code that arrives by deep link is not overwritten by the
// older stored one.
void ReferralController::onInit() {
    initializeReferralData();
    startListeningForDeepLinks();
}

void ReferralController::onClose() {
    service.stopListeningForReferralCodes();
}

void ReferralController::initializeReferralData() {
    isLoading.set(true);
    try {
        referralCode.set(service.getReferralCode());
        // The codes are the user's own: the log says what happened, at debug level, without them.
        AppLogger::d(QStringLiteral("[Referral] User referral code loaded: ") + ApiLogText::kMask);
        // A cleared referrer is stored as an empty text, so empty is treated like absent and
        // referrerCode is left alone.
        const std::optional<QString> referrer = service.getReferrerCode();
        if (referrer && !referrer->isEmpty()) {
            referrerCode.set(*referrer);
            AppLogger::d(QStringLiteral("[Referral] Saved referrer code found: ") +
                         ApiLogText::kMask);
        } else {
            AppLogger::d(QStringLiteral("[Referral] No referrer code found"));
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("[Referral] Failed to initialize referral data"),
                     QString::fromUtf8(error.what()));
    }
    // Placed after the catch so that loading also ends when reading the codes threw.
    isLoading.set(false);
}

void ReferralController::startListeningForDeepLinks() {
    // The callback is kept by the service, so it holds a QPointer, which turns null when the
    // controller is destroyed, rather than a bare this.
    const QPointer<ReferralController> self(this);
    service.onReferralCodeReceived = [self](const QString& code) {
        if (self)
            self->referrerCode.set(code);
    };
    // Subscribing comes after the callback is set, so that even the first event finds it.
    service.startListeningForReferralCodes();
}

void ReferralController::updateReferralFromBackend(const QString& link) {
    try {
        service.saveReferralLink(link);
        // Read back rather than cut from the link here: when the new link carries no code, the
        // previously saved code is still what the user sees.
        referralCode.set(service.getReferralCode());
        AppLogger::d(QStringLiteral("[Referral] Backend referral link synced: ") +
                     ApiLogText::kMask);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("[Referral] Failed to update from backend"),
                     QString::fromUtf8(error.what()));
    }
}

} // namespace corvane
