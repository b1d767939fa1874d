// The owner's branches as "branch_list" returns them, with the search text and the paging
// state of the branch list screen. Every user finds the registered instance or registers one
// (not permanently); the business home keeps a reference to it for its branch switcher. Logout
// removes it by force.
#pragma once

#include "corvane/api/search_paged_list.h"
#include "corvane/models/entity/get_branch_list_branchs.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class BranchProfileController final : public platform::state::Controller {
    Q_OBJECT

public:
    // Fetches nothing.
    explicit BranchProfileController(QObject* parent = nullptr);
    ~BranchProfileController() override;

    // The registered instance, or a new one registered not permanently and bound to no page,
    // so that it stays registered when the page that asked for it closes.
    [[nodiscard]] static std::shared_ptr<BranchProfileController> findOrPut();

private:
    SearchPagedList<GetBranchListBranchs> branches_;

public:
    // The branches, in the order of the answers.
    platform::state::RxList<GetBranchListBranchs>& branchList = branches_.list.items;
    // A first-page load (page 1 or reset) is running.
    platform::state::Rx<bool>& isLoading = branches_.list.loading;
    // A later-page load is running.
    platform::state::Rx<bool>& isLoadingMore = branches_.list.loadingMore;
    // The search text of the branch list screen.
    platform::state::Rx<QString>& searchText = branches_.searchText;
    // The page of the last successful load.
    platform::state::Rx<int>& currentPage = branches_.list.page;
    // The last successful load returned at least one branch.
    platform::state::Rx<bool>& hasMore = branches_.list.hasMore;

    // Loads one page: a first-page load (page 1 or reset) replaces the list, a later page is
    // appended. A call while a load of the same kind runs returns at once. A failure is
    // logged and leaves the list and the paging state as they were; the flags are cleared in
    // every case. Never throws.
    QCoro::Task<> fetchBranchList(int page = 1, bool reset = false,
                                  std::optional<QString> search = std::nullopt);
    // Page 1 again with the search text of the screen.
    QCoro::Task<> refreshBranchList();
    // Sets the search text and starts page 1 with it, without waiting for it.
    void updateSearch(const QString& text);
    // The next page with the search text of the screen, unless one is loading or the last
    // answer was empty.
    QCoro::Task<> loadMoreBranches();
};

} // namespace corvane
