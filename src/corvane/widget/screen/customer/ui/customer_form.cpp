#include "corvane/widget/screen/customer/ui/customer_form.h"

#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_form.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

CustomerForm::CustomerForm(CustomerFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("CustomerForm"));
    // 1: the given controller, else the registered one.
    controller_ = options_.controller
                      ? options_.controller
                      : platform::state::Registry::instance().put<GenericCustomerController>(
                            [] { return std::make_shared<GenericCustomerController>(); });
    // 2: the phone countries start as India.
    CustomerSelectionController& selection = *controller_->customerSelectionController;
    countryInitializer_.initCountry(selection.mobileCountry);
    countryInitializer_.initCountry(selection.mobilephone2Country);
    countryInitializer_.initCountry(selection.mobilephone3Country);
    // 3: employees are told apart for the edit right, and their permissions are read.
    const QString loginType = LoginTypeHelper::getLoginType().value_or(QString());
    isEmployee_ = loginType == QLatin1String("garage_employee") ||
                  loginType == QLatin1String("shop_employee");
    if (isEmployee_)
        permissionController_ = EmployeePermissionController::put();
    // 4
    controller_->loadFormData();

    GenericCustomerFormOptions form;
    form.title = titleFor(options_.title, options_.customerId.has_value());
    form.customerId = options_.customerId;
    form.controller = controller_;
    form.showInquirySection = options_.title.contains(QLatin1String("Inquiry"));
    const std::weak_ptr<GenericCustomerController> weak = controller_;
    form.onReset = [weak] {
        if (const auto c = weak.lock())
            c->resetForm();
    };
    form.onSubmit = [this](std::optional<QString> id) { return submit(std::move(id)); };
    form.canEdit = [this] { return canEdit(); };
    if (permissionController_)
        form.editRightChanges = &permissionController_->addCustomerPermission;
    form.isEmbedded = options_.isEmbedded;
    form.onBack = options_.onBack;
    form_ = new GenericCustomerForm(std::move(form), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);

    // Typed input is not dropped by Esc or the arrow without asking (an embedded form is its
    // host's to leave).
    if (!options_.isEmbedded)
        UnsavedInputGuard::install(this, [form = QPointer<GenericCustomerForm>(form_)] {
            return form && form->isSubmitting();
        });

    // 5: a new customer's form opens with its required fields marked.
    if (!options_.customerId) {
        const QPointer<CustomerForm> self(this);
        platform::async::afterNextFrame(this, [self] {
            if (self)
                self->controller_->triggerInitialValidation();
        });
    }
}

CustomerForm::~CustomerForm() = default;

QString CustomerForm::titleFor(const QString& title, bool editing) {
    if (!editing)
        return title;
    QString out = title;
    const qsizetype at = out.indexOf(QLatin1String("Add"));
    if (at >= 0)
        out.replace(at, 3, QStringLiteral("Edit"));
    return out;
}

bool CustomerForm::canEdit() const {
    const std::optional<CustomerListData> record = controller_->selectedCustomer.get();
    if (!record)
        return true;
    // The business may change what it added; a customer's own record only while the service
    // allows it.
    const bool base = record->addBy == QStringLiteral("user") ||
                      record->addUpdateCheck != QStringLiteral("false");
    // A stored record edited by an employee also needs the add-customers right.
    if (record->id && isEmployee_ && permissionController_)
        return base && permissionController_->addCustomerPermission.get();
    return base;
}

QCoro::Task<> CustomerForm::submit(std::optional<QString> customerId) {
    const QPointer<CustomerForm> self(this);
    // An employee's change of a stored customer passes the add-customers check first (it shows
    // its own refusal).
    if (customerId && isEmployee_ && permissionController_ &&
        !permissionController_->checkAddCustomerPermission(this))
        co_return;
    if (options_.onSubmit) {
        auto running = options_.onSubmit(this, std::move(customerId));
        co_await std::move(running);
        co_return;
    }
    const std::shared_ptr<GenericCustomerController> c = controller_;
    CustomerSaveOptions save;
    save.screen = this;
    auto saving = c->customerAddUpdate(std::move(customerId), std::move(save));
    co_await std::move(saving);
    Q_UNUSED(self);
}

} // namespace corvane
