// The app-wide parts of the business home that higher layers provide: the branch change,
// installed once at start-up (the home itself knows nothing of the profile, the branch list
// or the navigation that a branch change touches).
#pragma once

#include "corvane/widget/controllers/generic_garage_emp_home_controller.h"

namespace corvane {

class GarageEmpHomeHooks final {
public:
    GarageEmpHomeHooks() = delete;

    // The branch change of every home whose own branchChange is empty; an empty change
    // uninstalls it.
    static void setBranchChange(HomeBranchChange change);
    [[nodiscard]] static const HomeBranchChange& branchChange();
};

} // namespace corvane
