// The partner screen: adds a partner (no record given) or edits the given one through one
// contact verification block with the role partner. The partner's record on the server is made
// by the block's requests, so there is no save: a verified e-mail completes the partner, closes
// the screen and reloads the partner list. It shares the registered PartnerProfileController
// with the partner list.
//
// Each opening registers its own block under "partner_otp_" and the time in milliseconds, and
// removes it by force when the screen goes, so that only one block per screen lives.
#pragma once

#include "corvane/models/entity/partner_list_partners.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "platform/ui/controller_page.h"

#include <memory>
#include <optional>

namespace corvane {

class GenericOtpController;
class GenericOtpVerificationView;

class PartnerProfile final : public platform::ui::ControllerPage<PartnerProfileController> {
    Q_OBJECT
public:
    static constexpr int resetDelayMs = 50;

    explicit PartnerProfile(std::optional<PartnerListPartners> partnerData = std::nullopt,
                            QWidget* parent = nullptr);
    ~PartnerProfile() override;

    [[nodiscard]] const std::optional<PartnerListPartners>& partnerData() const {
        return partnerData_;
    }
    // The block's registry tag ("partner_otp_" and the time in milliseconds).
    [[nodiscard]] const QString& otpTag() const { return otpTag_; }
    [[nodiscard]] GenericOtpController* otpController() const { return otp_.get(); }
    [[nodiscard]] GenericOtpVerificationView* otpView() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void afterFirstShow();
    void resetOnInit();
    void loadOtpControllerFromPartnerData(const PartnerListPartners& partner);

    std::optional<PartnerListPartners> partnerData_;
    CountryInitializer countryInitializer_;
    QString otpTag_;
    std::shared_ptr<GenericOtpController> otp_;
    GenericOtpVerificationView* view_ = nullptr;
    bool shown_ = false;
};

} // namespace corvane
