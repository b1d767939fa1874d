#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "platform/state/registry.h"
#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<BranchProfileController>(LogoutCleanup::Step::BranchProfile); });

const QString kBranchFetchError = QStringLiteral("Error fetching branch list: ");

} // namespace

BranchProfileController::BranchProfileController(QObject* parent)
    : Controller(parent) {}

BranchProfileController::~BranchProfileController() = default;

std::shared_ptr<BranchProfileController> BranchProfileController::findOrPut() {
    auto& registry = platform::state::Registry::instance();
    // An empty page id binds to no page.
    platform::state::RouteBinding unbound = registry.bindToRoute(QString());
    std::shared_ptr<BranchProfileController> found =
        registry.put<BranchProfileController>([] { return std::make_shared<BranchProfileController>(); });
    unbound.release();
    return found;
}

QCoro::Task<> BranchProfileController::fetchBranchList(int page, bool reset,
                                                       std::optional<QString> search) {
    const bool firstPage = page == 1 || reset;
    platform::state::Rx<bool>& running = firstPage ? isLoading : isLoadingMore;
    if (running.get())
        co_return;
    running.set(true);

    boost::json::object body;
    if (search && !search->isEmpty())
        body["search"] = search->toStdString();
    // The server pages the list by "page"; the first page is the unpaged request.
    if (!firstPage)
        body["page"] = page;
    auto sending = ControllerRequest::post(this, QStringLiteral("branch_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    takeAnswer(result, page, firstPage);
    isLoading.set(false);
    isLoadingMore.set(false);
}

void BranchProfileController::takeAnswer(const ApiResult& result, int page, bool firstPage) {
    if (result.failed()) {
        ControllerRequest::logFailure(result, kBranchFetchError);
        return;
    }
    // Another HTTP status or a refusal changes nothing and shows nothing.
    if (!result.isHttpOk() || !isStatusOne(result))
        return;
    const std::optional<GetBranchListEntity> entity =
        ControllerRequest::read(result, kBranchFetchError, &GetBranchListEntity::fromJson);
    if (!entity)
        return;
    const QList<GetBranchListBranchs> branches =
        entity->branchs.value_or(QList<GetBranchListBranchs>{});
    if (firstPage)
        branchList.assignAll(branches);
    else
        branchList.addAll(branches);
    hasMore.set(!branches.isEmpty());
    currentPage.set(page);
}

QCoro::Task<> BranchProfileController::refreshBranchList() {
    currentPage.set(1);
    hasMore.set(true);
    auto loading = fetchBranchList(1, true);
    co_await std::move(loading);
}

void BranchProfileController::updateSearch(const QString& text) {
    searchText.set(text);
    currentPage.set(1);
    hasMore.set(true);
    ControllerRequest::startLogged(fetchBranchList(1, true, text), kBranchFetchError, this);
}

QCoro::Task<> BranchProfileController::loadMoreBranches() {
    if (isLoadingMore.get() || !hasMore.get())
        co_return;
    auto loading = fetchBranchList(currentPage.get() + 1);
    co_await std::move(loading);
}

} // namespace corvane
