// The visible tab of the customer's shell: 0 Home, 1 Marketplace, 2 Job Card, 3 Order,
// 4 Dashboard. Registered permanently by the shell, so the last tab outlives the shell's
// screen until logout; its first init puts the shell on Home.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

namespace corvane {

class FirstScreenUserController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit FirstScreenUserController(QObject* parent = nullptr);
    ~FirstScreenUserController() override;

    platform::state::Rx<int> currentIndex{0};
    bool isInitialized = false;

    // Shows `index`; the callers pass 0 to 4.
    void changeIndex(int index) { currentIndex.set(index); }

protected:
    void onInit() override;
};

} // namespace corvane
