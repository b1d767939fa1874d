// The partner screen: adds a partner (no record given) or shows the given one. It shares the
// registered PartnerProfileController with the partner list. For now the screen shows the
// partner's name, mobile number and e-mail under the "Partner Profile" bar; the contact
// verification that adds a partner on the server is still to come.
#pragma once

#include "corvane/models/entity/partner_list_partners.h"
#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "platform/ui/controller_page.h"

#include <optional>

namespace corvane {

class PartnerProfile final : public platform::ui::ControllerPage<PartnerProfileController> {
    Q_OBJECT
public:
    explicit PartnerProfile(std::optional<PartnerListPartners> partnerData = std::nullopt,
                            QWidget* parent = nullptr);
    ~PartnerProfile() override;

    [[nodiscard]] const std::optional<PartnerListPartners>& partnerData() const {
        return partnerData_;
    }

private:
    std::optional<PartnerListPartners> partnerData_;
};

} // namespace corvane
