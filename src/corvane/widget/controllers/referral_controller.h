// The two referral codes for the screens: the user's own code (cut out of the referral link
// that the profile answer carries) and the referrer's code (from a referral link the app was
// opened with), which the first sign-in step sends along. The root component registers one
// for the whole run; logout deletes it and the next screen that needs it registers a new one.
#pragma once

#include "corvane/widget/controllers/referral_service.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

namespace corvane {

class ReferralController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit ReferralController(QObject* parent = nullptr);
    ~ReferralController() override;

    ReferralService service;
    // The user's own referral code.
    platform::state::Rx<QString> referralCode;
    // The code of the user who invited this one.
    platform::state::Rx<QString> referrerCode;
    platform::state::Rx<bool> isLoading{false};

    // Loads both codes from the store.
    void initializeReferralData();
    // Referrer codes arriving from the host go into referrerCode.
    void startListeningForDeepLinks();
    // Stores the user's own referral link (from the profile answer) and refreshes referralCode.
    void updateReferralFromBackend(const QString& link);

protected:
    void onInit() override;
    void onClose() override;
};

} // namespace corvane
