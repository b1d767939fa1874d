#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// Logout clears the profile before the forced removal.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<ProfileDetailController>(
        LogoutCleanup::Step::ProfileDetail,
        [](ProfileDetailController& controller) { controller.clearProfileData(); });
});

} // namespace

ProfileDetailController::ProfileDetailController(QObject* parent)
    : Controller(parent) {
    customListController = platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
}

ProfileDetailController::~ProfileDetailController() = default;

QCoro::Task<> ProfileDetailController::fetchUserProfile(FetchOptions options) {
    Q_UNUSED(options);
    co_return;
}

void ProfileDetailController::clearProfileData() {
    AppLogger::i(QStringLiteral("ProfileDetailController data cleared"));
}

} // namespace corvane
