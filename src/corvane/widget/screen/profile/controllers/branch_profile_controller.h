// The owner's branches as "branch_list" returns them. Every user finds the registered instance
// or registers one (not permanently); the business home keeps a reference to it for its
// branch switcher. Logout removes it by force.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "platform/state/controller.h"
#include "platform/state/rx_list.h"

#include <qcoro/qcorotask.h>

namespace corvane {

class BranchProfileController final : public platform::state::Controller {
    Q_OBJECT

public:
    // Fetches nothing.
    explicit BranchProfileController(QObject* parent = nullptr);
    ~BranchProfileController() override;

    // The branches, in the order of the last answer.
    platform::state::RxList<GetBranchListBranchs> branchList;

    // Loads the first page again and replaces the list. A failure is logged and leaves the
    // list as it was; never throws.
    QCoro::Task<> refreshBranchList();
};

} // namespace corvane
