#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<BranchProfileController>(LogoutCleanup::Step::BranchProfile); });

const QString kFetchError = QStringLiteral("Error fetching branch list: ");

} // namespace

BranchProfileController::BranchProfileController(QObject* parent)
    : Controller(parent) {}

BranchProfileController::~BranchProfileController() = default;

QCoro::Task<> BranchProfileController::refreshBranchList() {
    auto sending =
        ControllerRequest::post(this, QStringLiteral("branch_list"), boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
        co_return;
    }
    // Another HTTP status or a refusal changes nothing and shows nothing.
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return;
    const std::optional<GetBranchListEntity> entity =
        ControllerRequest::read(result, kFetchError, &GetBranchListEntity::fromJson);
    if (!entity)
        co_return;
    branchList.assignAll(entity->branchs.value_or(QList<GetBranchListBranchs>{}));
}

} // namespace corvane
