// The salesman's first screen ("/salesmen"): five tabs "Home", "Follow Up", "Add" (the raised
// centre button), "App Share" (his commission report) and "Dashboard" in a bottom bar (a left
// rail from 1024 px). Tabs stay alive once visited; a second click on the shown tab scrolls it to
// the top, a third within 300 ms refreshes it. Until his registration reaches step 4 the first
// four tabs open the profile-completion dialog instead ("Dashboard" always opens). Back on a
// tab goes Home; on Home a second press within 2000 ms leaves.
//
// It registers the shell controller and the profile controller permanently and the salesman
// controller for its own life, as the other role shells do.
#pragma once

#include "corvane/screens/home/business_shell.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <memory>

namespace corvane {

class BackButtonHandler;
class GenericSalesmenHomeController;
class ProfileDetailController;

// The salesman shell's selected tab.
class FirstScreenSalesmenController final : public platform::state::Controller {
    Q_OBJECT
public:
    platform::state::Rx<int> currentIndex{0};
    void changeIndex(int index) { currentIndex.set(index); }
};

class FirstScreenSalesmen final : public BusinessShell {
    Q_OBJECT
public:
    static constexpr int kHomeIndex = 0;
    static constexpr int kFollowUpIndex = 1;
    static constexpr int kAddIndex = 2;
    static constexpr int kReportIndex = 3;
    static constexpr int kDashboardIndex = 4;

    explicit FirstScreenSalesmen(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenSalesmen() override;

    [[nodiscard]] FirstScreenSalesmenController* tabs() const { return tabs_.get(); }
    [[nodiscard]] GenericSalesmenHomeController* home() const { return home_.get(); }
    [[nodiscard]] BackButtonHandler* backHandler() const { return backHandler_; }

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);

    std::shared_ptr<FirstScreenSalesmenController> tabs_;
    std::shared_ptr<GenericSalesmenHomeController> home_;
    std::shared_ptr<ProfileDetailController> profile_;
    BackButtonHandler* backHandler_ = nullptr;
    platform::state::Subscription backSync_;
};

} // namespace corvane
