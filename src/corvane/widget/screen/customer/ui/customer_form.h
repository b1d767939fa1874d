// The page on which a business adds or edits a customer. It settles which customer controller
// to use (the given one, else the registered one), sets the phone countries to India, loads
// what the form needs, computes the title ("Add" becomes "Edit" for an id) and the edit right,
// and wires the save: the opener's own callback, else the controller's save.
//
//     customers->resetForm();
//     CustomerFormOptions form{.title = QStringLiteral("Add Customer"), .controller = customers};
//     AppNavigation::to([form](const auto&) { return new CustomerForm(form); }, "CustomerForm");
#pragma once

#include "corvane/widget/country_initializer.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class EmployeePermissionController;
class GenericCustomerController;
class GenericCustomerForm;

struct CustomerFormOptions {
    // None adds a customer.
    std::optional<QString> customerId{};
    // None uses the registered controller.
    std::shared_ptr<GenericCustomerController> controller{};
    QString title{};
    // Replaces the controller's save; given the page and the customer's id (or none).
    std::function<QCoro::Task<>(QWidget* context, std::optional<QString> customerId)> onSubmit{};
    bool isEmbedded = false;
    std::function<void()> onBack{};
};

class CustomerForm final : public QWidget {
    Q_OBJECT

public:
    explicit CustomerForm(CustomerFormOptions options, QWidget* parent = nullptr);
    ~CustomerForm() override;

    // "Add Customer" shows "Edit Customer" when a customer id is given.
    [[nodiscard]] static QString titleFor(const QString& title, bool editing);

    [[nodiscard]] GenericCustomerForm* form() const { return form_; }
    [[nodiscard]] const std::shared_ptr<GenericCustomerController>& controller() const {
        return controller_;
    }
    // Whether the loaded record may be edited, computed now.
    [[nodiscard]] bool canEdit() const;

private:
    QCoro::Task<> submit(std::optional<QString> customerId);

    CustomerFormOptions options_;
    std::shared_ptr<GenericCustomerController> controller_;
    CountryInitializer countryInitializer_;
    bool isEmployee_ = false;
    // Employees only: the registered permissions of the route.
    std::shared_ptr<EmployeePermissionController> permissionController_;
    GenericCustomerForm* form_ = nullptr;
};

} // namespace corvane
