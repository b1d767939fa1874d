#include "corvane/widget/screen/profile/ui/partner_profile.h"

#include "corvane/widget/custom_app_bar.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

PartnerProfile::PartnerProfile(std::optional<PartnerListPartners> partnerData, QWidget* parent)
    : ControllerPage(PartnerProfileController::findOrPut(), parent)
    , partnerData_(std::move(partnerData)) {
    setObjectName(QStringLiteral("partnerProfilePage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(customAppBar(QStringLiteral("Partner Profile"), {}, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    if (partnerData_) {
        for (const std::optional<QString>& value :
             {partnerData_->username, partnerData_->phoneno, partnerData_->email}) {
            if (value && !value->isEmpty()) {
                auto* label = new QLabel(*value, this);
                label->setObjectName(QStringLiteral("partnerValue"));
                body->addWidget(label);
            }
        }
    }
    body->addStretch(1);
    column->addLayout(body, 1);
}

PartnerProfile::~PartnerProfile() = default;

} // namespace corvane
