/*
 * Ties this controller type to the "shop_employee" key during static initialisation, and switches
 * the visible tab.
 */
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"

#include "corvane/utils/helper/navigation_helper.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kShellBinding =
    NavigationHelper::bindShell<FirstScreenShopEmployeeController>(QStringLiteral("shop_employee"));

} // namespace

FirstScreenShopEmployeeController::FirstScreenShopEmployeeController(QObject* parent)
    : Controller(parent) {}

FirstScreenShopEmployeeController::~FirstScreenShopEmployeeController() = default;

void FirstScreenShopEmployeeController::changeIndex(int index) {
    currentIndex.set(index);
    // With tab 2 pending, a change to 0 keeps the request and a change to 2 empties it.
    if (pendingInitialTab.get() == index)
        pendingInitialTab.set(std::nullopt);
}

} // namespace corvane
