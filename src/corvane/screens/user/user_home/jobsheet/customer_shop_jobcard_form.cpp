#include "corvane/screens/user/user_home/jobsheet/customer_shop_jobcard_form.h"

#include "corvane/api/controller_request.h"
#include "corvane/screens/user/user_home/jobsheet/controller/customer_shop_jobcard_controller.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kFillAll = QStringLiteral("Please fill all required fields");

} // namespace

CustomerShopJobcardForm::CustomerShopJobcardForm(QString jobsheetId, bool /*readOnly*/,
                                                 QWidget* parent)
    : QWidget(parent)
    , jobsheetId_(std::move(jobsheetId)) {
    setObjectName(QStringLiteral("customerShopJobcardForm"));
    // The screen itself takes the focus that moves over from the page below: its first stop,
    // "Add Complaints", opens the complaint picker when keyboard focus reaches it.
    setFocusPolicy(Qt::StrongFocus);
    auto& registry = platform::state::Registry::instance();
    controller_ = registry.tryFind<CustomerShopJobcardController>();
    if (!controller_)
        controller_ = registry.put<CustomerShopJobcardController>(
            [] { return std::make_shared<CustomerShopJobcardController>(); });

    const std::shared_ptr<CustomerShopJobcardController> c = controller_;
    const QPointer<CustomerShopJobcardForm> self(this);
    GenericJobsheetFormOptions o;
    o.title = QStringLiteral("View Job Card");
    o.controller = c;
    o.currentJobSheetId = &c->selectedJobsheetId;
    o.employeeList = &employees_;
    o.isCustomerView = true;
    o.hideConditionSection = true;
    o.complaintsOnly = true;
    o.onSubmit = [self]() -> QCoro::Task<> {
        if (!self)
            co_return;
        auto submitting = self->handleSubmit();
        co_await std::move(submitting);
    };
    // While an update runs a press sends nothing.
    o.isSubmitBlocked = [c] { return c->isUpdating.get(); };
    o.onSubmitBlocked = [] { ModernToast::showError(kFillAll); };
    form_ = new GenericJobsheetForm(std::move(o), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);

    // After the first frame, while the screen still exists.
    platform::async::afterNextFrame(this, [self] {
        if (self)
            platform::async::fireAndForget(self->load(), self.data());
    });
}

CustomerShopJobcardForm::~CustomerShopJobcardForm() = default;

QCoro::Task<> CustomerShopJobcardForm::load() {
    const QPointer<CustomerShopJobcardForm> self(this);
    const std::shared_ptr<CustomerShopJobcardController> c = controller_;
    auto finding = c->findJobcard(jobsheetId_);
    const std::optional<GenericJobsheetController::JobCard> found = co_await std::move(finding);
    if (!self)
        co_return;
    loadDone_ = true;
    if (!found) {
        ModernToast::showError(QStringLiteral("Invalid jobsheet ID"));
        co_return;
    }
    c->populateFormFromJobcard(*found);
    loaded_ = true;
    co_await platform::async::delay(kValidationDelayMs);
    if (self)
        c->triggerInitialValidation();
}

QCoro::Task<> CustomerShopJobcardForm::handleSubmit() {
    const QPointer<CustomerShopJobcardForm> self(this);
    const std::shared_ptr<CustomerShopJobcardController> c = controller_;
    // A job sheet that was never found is not sent: its complaints would be replaced by the
    // ones added here.
    if (!loaded_) {
        ModernToast::showError(QStringLiteral("Invalid jobsheet ID"));
        co_return;
    }
    try {
        auto updating = c->updateJobcard(jobsheetId_);
        const bool done = co_await std::move(updating);
        if (!self)
            co_return;
        // A refusal has shown its own reason; nothing is added over it.
        if (!done)
            co_return;
        ModernToast::showSuccess(QStringLiteral("Jobcard updated successfully"));
        AppNavigation::close(this, true);
    } catch (...) {
        ModernToast::showError(QStringLiteral("Error: ") +
                               ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace corvane
