#include "corvane/widget/screen/account/controllers/account_setting_controller.h"

#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

// Logout deletes the settings of the business that signed out.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<AccountSettingController>(LogoutCleanup::Step::AccountSetting); });

} // namespace

AccountSettingController::AccountSettingController(QObject* parent)
    : Controller(parent) {}

} // namespace corvane
