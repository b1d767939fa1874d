// The fixture of the contact verification tests: the API double with a fake clock, a window
// whose toasts can be read, and a block for India whose callbacks are counted.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/text_editing_controller.h"

#include <memory>
#include <stdexcept>

namespace otptest {

struct Calls {
    QStringList mobile;      // the ids onMobileVerified was given
    QStringList email;       // the ids onEmailVerified was given
    QString throwFromMobile; // non-empty: onMobileVerified throws this
};

inline QCoro::Task<> noWork() {
    co_return;
}

inline std::shared_ptr<corvane::GenericOtpController>
makeBlock(const std::shared_ptr<Calls>& calls, corvane::OtpRole role = corvane::OtpRole::partner,
          corvane::GenericOtpController::Options options = {}) {
    auto block = std::make_shared<corvane::GenericOtpController>(
        [calls](QString userId) {
            calls->email.append(userId);
            return noWork();
        },
        [calls](QString userId, platform::json::JsonObject) {
            calls->mobile.append(userId);
            if (!calls->throwFromMobile.isEmpty())
                throw std::runtime_error(calls->throwFromMobile.toStdString());
            return noWork();
        },
        role, std::move(options));
    block->initialize();
    return block;
}

// Fills every input of `block` with a valid value.
inline void fillAll(corvane::GenericOtpController& block) {
    block.mobile->setText(QStringLiteral("9876543210"));
    block.username->setText(QStringLiteral("Ravi Kumar"));
    block.email->setText(QStringLiteral("ravi@example.com"));
    block.phoneOtp->setText(QStringLiteral("1234"));
    block.emailOtp->setText(QStringLiteral("5678"));
}

} // namespace otptest
