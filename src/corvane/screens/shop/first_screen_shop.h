// The shop owner's shell on "/shop": Home (ShopHome), Marketplace (the marketplace product
// list), Job Card, App Share and Dashboard over the shared BusinessShell. It finds or registers
// the home and profile controllers, fetches the profile, and prepares the Marketplace list and
// the job card form when their items are entered. Without an "initialTab" argument it keeps
// the current index and reads the argument once more 100 ms later.
#pragma once

#include "corvane/screens/home/business_shell.h"
#include "corvane/widget/country_initializer.h"

#include <QVariantMap>

#include <memory>

namespace corvane {

class FirstScreenShopController;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;
class ProfileDetailController;

class FirstScreenShop final : public BusinessShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenShop(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenShop() override;

    [[nodiscard]] const std::shared_ptr<FirstScreenShopController>& tabController() const {
        return tabs_;
    }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheet() const {
        return jobsheet_;
    }

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);

    std::shared_ptr<FirstScreenShopController> tabs_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<GarageEmpHomeController> shopHome_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<void> sendEmail_;
    CountryInitializer country_;
};

} // namespace corvane
