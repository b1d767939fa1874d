// The answer of "contact_us": no envelope, only the helpline, the relationship manager and the
// user's own contact data.
#pragma once

#include "corvane/models/entity/contact_us_list_office_helpline.h"
#include "corvane/models/entity/contact_us_list_relationship_manager.h"
#include "corvane/models/entity/contact_us_list_user.h"
#include "platform/json/model.h"

namespace corvane {

struct ContactUsListEntity final {
    std::optional<ContactUsListOfficeHelpline> officeHelpline{};
    std::optional<ContactUsListRelationshipManager> relationshipManager{};
    std::optional<ContactUsListUser> user{};

    VELKORA_MODEL(ContactUsListEntity);
};

} // namespace corvane
