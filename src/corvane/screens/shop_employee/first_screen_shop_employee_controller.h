// The visible tab of the shop employee's shell, a tab another screen asked the shell to open,
// and a counter the attendance screen watches (it scrolls its list to the top on each change
// while the attendance tab shows). Registered permanently by the shell.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <optional>

namespace corvane {

class FirstScreenShopEmployeeController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit FirstScreenShopEmployeeController(QObject* parent = nullptr);
    ~FirstScreenShopEmployeeController() override;

    platform::state::Rx<int> currentIndex{0};
    platform::state::Rx<std::optional<int>> pendingInitialTab;
    platform::state::Rx<int> attendanceScrollRequest{0};

    // Shows `index`; a pending tab equal to it has been honoured and is emptied.
    void changeIndex(int index);
    void setPendingInitialTab(int tab) { pendingInitialTab.set(tab); }
    [[nodiscard]] int currentIndexValue() const { return currentIndex.get(); }
};

} // namespace corvane
