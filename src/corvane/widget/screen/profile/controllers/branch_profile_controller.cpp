#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"

#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "platform/state/find_or_put.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<BranchProfileController>(LogoutCleanup::Step::BranchProfile); });

const QString kBranchFetchError = QStringLiteral("Error fetching branch list: ");

QList<GetBranchListBranchs> readBranches(const platform::json::JsonObject& answer) {
    return GetBranchListEntity::fromJson(answer).branchs.value_or(QList<GetBranchListBranchs>{});
}

} // namespace

BranchProfileController::BranchProfileController(QObject* parent)
    : Controller(parent)
    // The first page is the request without a page; one load of each kind at a time.
    , branches_(this, {.endpoint = QStringLiteral("branch_list"),
                       .logPrefix = kBranchFetchError,
                       .rows = readBranches,
                       .numberFirstPage = false,
                       .oneLoadPerKind = true}) {}

BranchProfileController::~BranchProfileController() = default;

std::shared_ptr<BranchProfileController> BranchProfileController::findOrPut() {
    return platform::state::findOrPutUnbound<BranchProfileController>();
}

QCoro::Task<> BranchProfileController::fetchBranchList(int page, bool reset,
                                                       std::optional<QString> search) {
    return branches_.fetch(page, reset, std::move(search));
}

QCoro::Task<> BranchProfileController::refreshBranchList() {
    return branches_.refresh();
}

void BranchProfileController::updateSearch(const QString& text) {
    branches_.updateSearch(text);
}

QCoro::Task<> BranchProfileController::loadMoreBranches() {
    return branches_.loadMore();
}

} // namespace corvane
