/*
 * Keeps one process-wide branch change in a function-local static, built empty on first use and
 * replaced whole by a later set.
 */
#include "corvane/widget/controllers/garage_emp_home_hooks.h"

namespace corvane {

namespace {

HomeBranchChange& installedBranchChange() {
    static HomeBranchChange change;
    return change;
}

} // namespace

void GarageEmpHomeHooks::setBranchChange(HomeBranchChange change) {
    installedBranchChange() = std::move(change);
}

const HomeBranchChange& GarageEmpHomeHooks::branchChange() {
    return installedBranchChange();
}

} // namespace corvane
