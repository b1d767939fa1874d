// The visible tab of the shop owner's shell. Registered permanently by the shell, so it
// outlives the shell screen: the home's tiles and the navigation helper switch the shell's tab
// through it. Logout removes it.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

namespace corvane {

class FirstScreenShopController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit FirstScreenShopController(QObject* parent = nullptr);
    ~FirstScreenShopController() override;

    // The index, into the shell's screen list, of the screen that is shown.
    platform::state::Rx<int> currentIndex{0};

    void changeIndex(int index) { currentIndex.set(index); }
};

} // namespace corvane
