// The branch list of BranchProfileController; the form's operations are in
// branch_profile_controller_form.cpp.
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"

#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/find_or_put.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// The constant exists for the side effect of its initializer, which lists the logout step while
// the program's static objects are set up. Its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<BranchProfileController>(LogoutCleanup::Step::BranchProfile); });

const QString kBranchFetchError = QStringLiteral("Error fetching branch list: ");

// An answer without a branch list reads as an empty page rather than as an error, so the paging
// takes it for the end of the list.
QList<GetBranchListBranchs> readBranches(const platform::json::JsonObject& answer) {
    return GetBranchListEntity::fromJson(answer).branchs.value_or(QList<GetBranchListBranchs>{});
}

} // namespace

// The function given to firstPages_ captures this and works on branches_, so branches_ has to be
// declared, and thereby built, before firstPages_.
BranchProfileController::BranchProfileController(QObject* parent)
    : Controller(parent)
    // Every page names its number; a newer first page drops the answer of an older one.
    , branches_(this, {.endpoint = QStringLiteral("branch_list"),
                       .logPrefix = kBranchFetchError,
                       .rows = readBranches})
    , firstPages_([this](QString text) { return branches_.fetch(1, true, std::move(text)); },
                  QStringLiteral("branch list"))
    , customListController(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }, QString(), true)) {}

BranchProfileController::~BranchProfileController() = default;

std::shared_ptr<BranchProfileController> BranchProfileController::findOrPut() {
    return platform::state::findOrPutUnbound<BranchProfileController>();
}

// A reset goes through the queue whatever its page number: fetchBranchList(3, true) asks for page
// 1. Without a search argument a first page is asked for with an empty text, not with the text of
// the screen.
QCoro::Task<> BranchProfileController::fetchBranchList(int page, bool reset,
                                                       std::optional<QString> search) {
    // First pages queue behind the one under way, so the newest one asked for is the list.
    if (page == 1 || reset)
        return firstPages_.request(search.value_or(QString()));
    return branches_.fetch(page, reset, std::move(search));
}

QCoro::Task<> BranchProfileController::refreshBranchList() {
    branches_.list.restart();
    return firstPages_.request(searchText.get());
}

// The text is stored before the request starts, because refreshBranchList reads it from there
// afterwards.
void BranchProfileController::updateSearch(const QString& text) {
    searchText.set(text);
    branches_.list.restart();
    platform::async::fireAndForget(firstPages_.request(text), this);
}

QCoro::Task<> BranchProfileController::loadMoreBranches() {
    return branches_.loadMore();
}

} // namespace corvane
