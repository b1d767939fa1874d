#include "corvane/screens/shop/first_screen_shop_controller.h"

#include "corvane/utils/helper/navigation_helper.h"
#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<FirstScreenShopController>(LogoutCleanup::Step::FirstScreenShop);
});

[[maybe_unused]] const bool kShellBinding =
    NavigationHelper::bindShell<FirstScreenShopController>(QStringLiteral("shop"));

} // namespace

FirstScreenShopController::FirstScreenShopController(QObject* parent)
    : Controller(parent) {}

FirstScreenShopController::~FirstScreenShopController() = default;

} // namespace corvane
