/*
 * Adds this controller type to the logout listing and binds it to the "garage" shell, both through
 * constants initialised at namespace scope, so no caller has to do it; the controller itself only
 * passes its parent on.
 */
#include "corvane/screens/garage/first_screen_garage_controller.h"

#include "corvane/utils/helper/navigation_helper.h"
#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<FirstScreenGarageController>(LogoutCleanup::Step::FirstScreenGarage);
});

[[maybe_unused]] const bool kShellBinding =
    NavigationHelper::bindShell<FirstScreenGarageController>(QStringLiteral("garage"));

} // namespace

FirstScreenGarageController::FirstScreenGarageController(QObject* parent)
    : Controller(parent) {}

FirstScreenGarageController::~FirstScreenGarageController() = default;

} // namespace corvane
