// Which core business a shop runs and whether it counts as a laundry, as the two shop homes and
// their job card rows read it. Nothing is cached: every call reads its inputs again, so a
// profile or login type loaded later is seen by the next build.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/widget/chips/status_list_helper.h"

#include <QString>

#include <optional>

namespace corvane {

class GarageEmpHomeController;
class ProfileDetailController;

class ShopBusinessFlow final {
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;

    // The flags of one job card row.
    struct ItemFlags {
        bool product = false;
        bool serviceOnly = false;
        bool garage = false;
        // A laundry shop, a shop logged in as a laundry, or a record with garments.
        bool itemLaundry = false;
    };

    // The status list the "Status Type" filter offers.
    enum class StatusList { Laundry, Shop, Garage };

    // The profile form's sub-category text, trimmed; the owner falls back to the first business
    // profile's sub-category. None without a profile controller.
    [[nodiscard]] static std::optional<QString>
    coreBusinessValue(const ProfileDetailController* profile, bool employee);
    // The same with the registered profile controller, if any.
    [[nodiscard]] static std::optional<QString> coreBusinessValue(bool employee);

    // True at the first of: the core business, the login type, the login message, the profile's
    // texts, a laundry count in the overview, a listed job card with garments.
    [[nodiscard]] static bool isLaundry(const std::optional<QString>& coreBusiness,
                                        const ProfileDetailController* profile,
                                        const GarageEmpHomeController& home);
    [[nodiscard]] static bool isLaundry(const std::optional<QString>& coreBusiness,
                                        const GarageEmpHomeController& home);

    [[nodiscard]] static ItemFlags itemFlags(const std::optional<QString>& coreBusiness,
                                             const Job& job,
                                             const std::optional<LoginTypeEntity>& login);

    [[nodiscard]] static StatusList statusList(const std::optional<QString>& coreBusiness,
                                               bool laundry,
                                               const std::optional<QString>& loginType);
    [[nodiscard]] static QList<StatusEntry> statusEntries(StatusList list);
};

} // namespace corvane
