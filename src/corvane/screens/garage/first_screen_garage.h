// The garage owner's shell on "/garage": Home, Marketplace, Job Card, App Share and Dashboard
// over the shared BusinessShell. It registers the controllers the garage owner's screens share
// and saves the job card draft when the owner leaves the Job Card tab (bar or back).
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/screens/home/business_shell.h"
#include "corvane/widget/country_initializer.h"

#include <QVariantMap>

#include <memory>

namespace corvane {

class FirstScreenGarageController;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;
class ProfileDetailController;

class FirstScreenGarage final : public BusinessShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenGarage(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenGarage() override;

    [[nodiscard]] const std::shared_ptr<FirstScreenGarageController>& tabController() const {
        return tabs_;
    }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheet() const {
        return jobsheet_;
    }

    // Gives the home the main branch of the list (else its first) unless it has a branch.
    static void pickDefaultBranch(GarageEmpHomeController& home,
                                  const QList<GetBranchListBranchs>& branches);

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);
    void saveDraft();
    // The owner's branch at start: the main branch of the branch list (else its first), once
    // the list is there, unless the home already has one.
    void startDefaultBranch();
    std::shared_ptr<FirstScreenGarageController> tabs_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<void> sendEmail_;
    CountryInitializer country_;
};

} // namespace corvane
