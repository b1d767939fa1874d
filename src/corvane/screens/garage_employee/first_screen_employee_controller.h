// The visible tab of the garage employee's shell, and a tab another screen asked the shell to
// open (read once by the shell's initial-tab step when no "initialTab" argument is given).
// Registered permanently by the shell, so it outlives the shell screen.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <optional>

namespace corvane {

class FirstScreenEmployeeController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit FirstScreenEmployeeController(QObject* parent = nullptr);
    ~FirstScreenEmployeeController() override;

    platform::state::Rx<int> currentIndex{0};
    platform::state::Rx<std::optional<int>> pendingInitialTab;

    // Shows `index`; a pending tab equal to it has been honoured and is emptied.
    void changeIndex(int index);
    void setPendingInitialTab(int tab) { pendingInitialTab.set(tab); }
};

} // namespace corvane
