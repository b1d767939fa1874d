// A branch of the branch list as a business card: the values the card shows for a branch
// record, and the card with its tap, call and WhatsApp actions. No rating, review count,
// repair count or address is shown for a branch.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"

#include <functional>

namespace corvane {

class BranchCard final {
public:
    BranchCard() = delete;

    using Action = std::function<QCoro::Task<>(GetBranchListBranchs)>;

    // "Retail Location" for "shop", "Service Center" for "garage" (any case), else unchanged.
    [[nodiscard]] static QString typeLabel(const std::optional<QString>& isBranch);
    [[nodiscard]] static SalesGarageCard::Values values(const GetBranchListBranchs& branch);
    // Call and WhatsApp through CardActionHelper with the branch's country code and the
    // message kind "inquiry"; a click runs `onTap` with the branch.
    [[nodiscard]] static SalesGarageCard* make(const GetBranchListBranchs& branch, Action onTap,
                                               QWidget* parent = nullptr);
};

} // namespace corvane
