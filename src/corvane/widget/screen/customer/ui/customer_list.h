// The page of "/customerlist": the business's customer book. It owns the customer controller
// and the import/export controller (put in the registry with the route), makes the first fetch
// and wires every action of GenericCustomerList: search (500 ms, then the controller's own
// search), filters, paging, refresh, call and WhatsApp, delete, add and open through the
// customer form, bulk import and the sample export.
#pragma once

#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include "corvane/widget/owned_part.h"
#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace platform::state {
template <typename T>
class Rx;
}
namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class CustomListController;
class DebounceHelper;
class EmployeePermissionController;
class GenericCustomerList;
class ImportExportController;

class CustomerList final : public platform::ui::ControllerPage<GenericCustomerController> {
    Q_OBJECT
public:
    explicit CustomerList(QWidget* parent = nullptr);
    ~CustomerList() override;

    [[nodiscard]] GenericCustomerList* list() const;
    [[nodiscard]] bool isEmployee() const { return isEmployee_; }

private:
    [[nodiscard]] QWidget* buildList();
    void initializePermissions();
    void start();
    void fetchFirstPage(bool withQuery);
    void onSearchChanged(const QString& text);
    void handleAddCustomer();
    void openForm(std::optional<QString> customerId);
    void handleBackPressed();
    [[nodiscard]] bool isAccountView() const;

    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<ImportExportController> importExport_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    std::shared_ptr<platform::state::Rx<QString>> searchText_;
    std::unique_ptr<DebounceHelper> searchDebounce_;
    std::unique_ptr<DebounceHelper> importReload_;
    std::unique_ptr<platform::state::Rx<bool>> compactSubtitle_;
    std::unique_ptr<platform::state::Rx<bool>> hideServiceInfo_;
    std::unique_ptr<platform::state::Rx<bool>> hideMeterReading_;
    // Goes before the members above (the list it builds reads them), after the type watch.
    OwnedPart<platform::ui::RxRebuilder> rebuilder_;
    bool isEmployee_ = false;
    bool builtAsAccountView_ = false;
    platform::state::Subscription typeWatch_;
};

} // namespace corvane
