// The customer's shell on "/customer": five tabs (Home, Marketplace, Job Card, Order,
// Dashboard) in a bottom bar below 1024 px of window width and a left rail from there, run by
// the business shell with the customer's role. Tabs are made when first shown and kept once
// tapped; a second click on the shown tab scrolls it to the top and a quick third one
// refreshes it; switching to Job Card prepares a clean booking form; back goes to Home, then
// follows the home's rule (a second back within 2 s leaves the app).
//
// Start arguments: {"initialTab": n} (an integer) opens tab n after the first frame (2 with a
// cleared booking form); {"initialTab": 0, "subTab": m} also asks the customer home for its
// tab m; anything else opens Home.
#pragma once

#include "corvane/screens/home/business_shell.h"
#include "corvane/widget/country_initializer.h"

#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace corvane {

class BackButtonHandler;
class FirstScreenUserController;
class GenericVehicleController;
class ProfileDetailController;
class UserJobSheetController;

class FirstScreenUser final : public BusinessShell {
    Q_OBJECT
public:
    static constexpr int kMarketplaceIndex = 1;
    static constexpr int kOrderIndex = 3;

    explicit FirstScreenUser(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenUser() override;

    [[nodiscard]] const std::shared_ptr<UserJobSheetController>& booking() const {
        return booking_;
    }
    [[nodiscard]] BackButtonHandler* backHandler() const { return backHandler_; }

    // A back rule for Home that replaces the customer home's own (true leaves the app).
    // Unbound, the live customer home's rule decides (its first tab, then a second press
    // within 2 s), and without a live home the shell's own double-press rule.
    using HomeBack = std::function<QCoro::Task<bool>(QWidget* context)>;
    static void bindHomeBack(HomeBack homeBack);

    // Tab 2's preparation when the user switches to it: the booking form emptied, not in
    // edit mode, no vehicle; the reminder month and kilometre lists and the business
    // categories loaded. Nothing is awaited; failures are ignored.
    void prepareJobCard();
    // The booking form reset of {"initialTab": 2}: three steps, the first failure skips the
    // rest.
    void resetBookingForInitialTab();

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);
    void applySubTab(int tab);

    std::shared_ptr<FirstScreenUserController> tabs_;
    std::shared_ptr<UserJobSheetController> booking_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    CountryInitializer country_;
    std::function<bool()> formKey_;
    BackButtonHandler* backHandler_ = nullptr;
};

} // namespace corvane
