// The business type selection of sign-up: the business categories offered as role cards, one
// sub-category ("Select Your Work") and the services it offers ("Select Services") of the
// chosen category, and "step3", which saves the choice and gives the account its login type.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class CustomListController;

class SelectionController final : public platform::state::Controller {
    Q_OBJECT
public:
    SelectionController();
    ~SelectionController() override;

    // Owner of the category, sub-category and registration-service lists shown here.
    [[nodiscard]] CustomListController& lists() const { return *customListController_; }
    [[nodiscard]] std::shared_ptr<CustomListController> customListController() const {
        return customListController_;
    }

    // The id (as text) of the category whose card is selected; empty while none is.
    platform::state::Rx<QString> chosenRole;
    // A list fetch of this screen is running.
    platform::state::Rx<bool> isLoading{false};
    // "step3" is running.
    platform::state::Rx<bool> isSubmitting{false};
    std::optional<qint64> chosenCategoryId;
    platform::state::Rx<std::optional<qint64>> chosenSubCategoryId;
    // In the order they were tapped.
    platform::state::RxList<qint64> chosenServiceIds;
    platform::state::Rx<bool> subCategoryError{false};
    platform::state::Rx<bool> serviceError{false};

    QCoro::Task<> fetchCategories();
    // Posts "user_registration_step"; the answer is not read.
    QCoro::Task<> fetchStep();
    // Selects a card (again): clears the sub-category and services and fetches its
    // sub-categories.
    void onRoleSelected(const QString& roleKey);
    QCoro::Task<> fetchSubCategories(qint64 categoryId);
    void selectSubCategory(qint64 subCategoryId);
    QCoro::Task<> fetchServices(qint64 subCategoryId);
    void toggleService(qint64 serviceId);

    // The submit check: a category, a sub-category when there are any, at least one service
    // when there are any. Sets the two block errors.
    bool validateSelection();
    // Posts "step3" with the category, the sub-category and the services in tap order. Only an
    // answer with status 1 stores the choice and opens the role's first screen; any other shows
    // its message (else "Failed").
    QCoro::Task<> verifyCategory(QString categoryId, QString subCategoryId);

signals:
    // The chosen card changed (also when the same card is chosen again).
    void roleSelected();

protected:
    void onInit() override;

private:
    std::shared_ptr<CustomListController> customListController_;
    // Only the newest service request of this screen may fill the service list.
    quint64 serviceGeneration_ = 0;
};

} // namespace corvane
