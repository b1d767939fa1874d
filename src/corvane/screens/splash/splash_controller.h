// The state of the splash screen: the referral code handed on to the business-type selection.
// It lives with the splash route.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <optional>

namespace corvane {

class SplashController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit SplashController(QObject* parent = nullptr);
    ~SplashController() override;

    // The user's referral code of the registered ReferralController; nothing until the ready
    // hook copied it, and when no ReferralController is registered.
    platform::state::Rx<std::optional<QString>> referralCode;

    void loadReferralCode();

protected:
    void onReady() override;
};

} // namespace corvane
