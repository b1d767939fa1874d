// Switches the signed-in owner to another branch: tells the server, remembers the choice,
// empties the list cache's lists of the old branch's records (customers, vehicles, employees,
// due payments, catalogue), refreshes what depends on the branch (the branch list, the
// profile, the site settings, the business home) and brings the user to the home of the
// branch's kind. Installed at start-up
// as the business home's branch change.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QObject;

namespace corvane {

class BranchChangeHelper final {
public:
    BranchChangeHelper() = delete;

    using BranchHolder = platform::state::Rx<std::optional<GetBranchListBranchs>>;

    // Nothing for a branch without an id, or while `loading` is up (a change already runs).
    // Otherwise `loading` is up until the change ends; on success the branch goes into both
    // holders and the user lands on the right home (a new home of another kind, or the
    // current home refreshed with "Branch changed successfully"). Every outcome is reported
    // in a toast; never throws. The holders and the flag belong to `holdersOwner` (when
    // given): once it is gone or closed they are not touched.
    static QCoro::Task<> changeBranch(GetBranchListBranchs branch, BranchHolder& chosenBranch,
                                      platform::state::Rx<bool>& loading,
                                      BranchHolder& activeBranch,
                                      const QObject* holdersOwner = nullptr);

    // The home route of a branch kind ("shop", "garage", "salesmen"); empty for another kind.
    [[nodiscard]] static QString homeRouteOf(const QString& kind);
    // Whether `route` is one of the screens of that kind of branch.
    [[nodiscard]] static bool isRouteOfKind(const QString& route, const QString& kind);
};

} // namespace corvane
