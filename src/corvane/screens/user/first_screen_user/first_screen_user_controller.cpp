#include "corvane/screens/user/first_screen_user/first_screen_user_controller.h"

#include "corvane/utils/helper/navigation_helper.h"
#include "corvane/utils/logout_cleanup.h"

namespace corvane {

namespace {

// A later account starts on Home.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<FirstScreenUserController>(
        QStringLiteral("FirstScreenUserController"));
});

[[maybe_unused]] const bool kShellBinding =
    NavigationHelper::bindShell<FirstScreenUserController>(QStringLiteral("customer"));

} // namespace

FirstScreenUserController::FirstScreenUserController(QObject* parent)
    : Controller(parent) {}

FirstScreenUserController::~FirstScreenUserController() = default;

void FirstScreenUserController::onInit() {
    Controller::onInit();
    if (isInitialized)
        return;
    currentIndex.set(0);
    isInitialized = true;
}

} // namespace corvane
