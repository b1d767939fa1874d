/*
 * Tracks the employee shell's visible tab and drops a pending tab request once that tab is shown.
 */
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"

#include "corvane/utils/helper/navigation_helper.h"

namespace corvane {

namespace {

// Initialised for its side effect: bindShell runs during static initialisation, and nothing reads
// the value afterwards.
[[maybe_unused]] const bool kShellBinding =
    NavigationHelper::bindShell<FirstScreenEmployeeController>(QStringLiteral("garage_employee"));

} // namespace

FirstScreenEmployeeController::FirstScreenEmployeeController(QObject* parent)
    : Controller(parent) {}

FirstScreenEmployeeController::~FirstScreenEmployeeController() = default;

void FirstScreenEmployeeController::changeIndex(int index) {
    currentIndex.set(index);
    if (pendingInitialTab.get() == index)
        pendingInitialTab.set(std::nullopt);
}

} // namespace corvane
