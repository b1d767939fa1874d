/*
 * Lays out the page on which one employee's commission is added or edited, and hands the user's
 * actions to the callbacks in the parameters. The constructor stacks an app bar, a rebuildable
 * body and the submit button, then leaves the start steps to the event loop. From then on the
 * observables drive the page: the loading flag switches the body between spinner and form, the
 * employee observables redraw the chip section, and edit mode, submitting and the selected
 * employee refresh the button. The start coroutine and the chip and card callbacks reach the form
 * through a QPointer, because it can be deleted while they wait.
 */
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/controller.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* sectionTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("commissionSectionTitle"));
    label->setStyleSheet(
        themed(QStringLiteral("color: @secondaryText; font-weight: 700; letter-spacing: 1px;")));
    return label;
}

// The style rule selects by object name, so the border and the rounded corners stay on this frame
// and are not inherited by the widgets inside it. The name and the selector must therefore change
// together.
QFrame* sectionCard(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("commissionSectionCard"));
    frame->setStyleSheet(themed(QStringLiteral(
        "QFrame#commissionSectionCard { background: @surface; border: 1px solid @line;"
        " border-radius: 12px; }")));
    return frame;
}

} // namespace

void setButtonAllowed(NormalButton* button, bool allowed, std::function<void()> onPressed) {
    // Without an action the button takes no press; a button that can be busy keeps its colours
    // then, so a refused one is greyed here.
    button->setOnPressed(allowed ? std::move(onPressed) : std::function<void()>());
    // Both colours are set on every call, so a button that was greyed before gets its own colours
    // back as soon as it is allowed again.
    button->setBackgroundColor(allowed ? std::nullopt
                                       : std::optional<QColor>(ThemeColors::disabledFill()));
    button->setTextColor(allowed ? std::nullopt
                                 : std::optional<QColor>(ThemeColors::disabledText()));
}

QString GenericManageCommissionForm::titleFor(bool editMode) {
    return editMode ? QStringLiteral("Update Commission") : QStringLiteral("Add Commission");
}

GenericManageCommissionForm::GenericManageCommissionForm(GenericManageCommissionFormParams params,
                                                         QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("genericManageCommissionForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    appBar_ =
        new platform::ui::RxRebuilder([this] { return customAppBar(title(), {}, nullptr); }, this);
    appBar_->setObjectName(QStringLiteral("commissionFormAppBar"));
    appBar_->watch(*params_.editMode);
    column->addWidget(appBar_);

    body_ = new platform::ui::RxRebuilder([this] { return buildBody(); }, this);
    body_->setObjectName(QStringLiteral("commissionFormBody"));
    body_->watch(*params_.isLoading);
    column->addWidget(body_, 1);

    submit_ = new NormalButton(
        title(), [this] { submit(); }, this);
    submit_->setObjectName(QStringLiteral("commissionSubmitButton"));
    submit_->setPadding(QMargins(16, 8, 16, 16));
    // The button follows the submitting observable by itself from here on; the destructor takes
    // that link away again.
    submit_->setIsLoading(params_.isSubmitting);
    column->addWidget(submit_);
    EnterKeySubmit::install(this, submit_);
    // The first call is made by hand so that the text, the action and the colours match the
    // current values before any observable changes.
    updateButton();
    const auto button = [this](const auto&) { updateButton(); };
    watches_.push_back(params_.editMode->listen(button));
    watches_.push_back(params_.isSubmitting->listen(button));
    watches_.push_back(params_.selectedEmployee->listen(button));

    // The start steps set observables that this form listens to and may load data, so they wait
    // until the constructor has returned. With the form as context object, the timer does not fire
    // for a form that is already gone.
    QTimer::singleShot(0, this, [self = QPointer<GenericManageCommissionForm>(this)] {
        if (self)
            platform::async::fireAndForget(start(self), self);
    });
}

// The subscriptions go first, so no observable can call updateButton() while the form is being
// taken apart. The button is a child widget and still exists here, since the QWidget base
// destructor deletes children only after this body has run.
GenericManageCommissionForm::~GenericManageCommissionForm() {
    watches_.clear();
    if (submit_)
        submit_->setIsLoading(nullptr);
}

QString GenericManageCommissionForm::title() const {
    return titleFor(params_.editMode->get());
}

// Looked up on each call and not stored, because the chip is created anew with its section. The
// result is null while a spinner stands in its place.
EmployeeAssignChip* GenericManageCommissionForm::employeeChip() const {
    return findChild<EmployeeAssignChip*>();
}

ServicesPartsCard* GenericManageCommissionForm::servicesCard() const {
    return findChild<ServicesPartsCard*>();
}

void GenericManageCommissionForm::updateButton() {
    const QString label = title();
    submit_->setText(label);
    submit_->setAccessibleName(label);
    const bool submitting = params_.isSubmitting->get();
    // The button stays allowed during a submit although a second press must do nothing; submit()
    // turns that press away itself. With no employee and no submit running, the button is greyed.
    setButtonAllowed(submit_, submitting || params_.selectedEmployee->get().has_value(),
                     [this] { submit(); });
}

// Static, with the form passed as a QPointer: a member coroutine would resume on a dangling object
// if the page were closed during an await. The pointer has to be tested again after each await
// before the form is touched.
QCoro::Task<> GenericManageCommissionForm::start(QPointer<GenericManageCommissionForm> self) {
    if (EmployeeHelper::isEmployeeUser() && self->params_.refreshEmployeeList) {
        // A failed reload is only logged. The form still goes on to its add or edit steps, with
        // whatever employees are already there.
        try {
            auto refreshing = self->params_.refreshEmployeeList();
            co_await std::move(refreshing);
        } catch (...) {
            AppLogger::e(QStringLiteral("Error refreshing employee list on init: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
        if (!self)
            co_return;
    }
    GenericManageCommissionFormParams& p = self->params_;
    // Edit mode needs both the flag and an id; a form opened with the flag but without an id
    // starts as an add form.
    if (!p.isEditMode || !p.commissionId) {
        p.editMode->set(false);
        // An employee who is already selected must survive the reset, so only the items are
        // cleared then. Without one, everything is cleared.
        if (!p.selectedEmployee->get()) {
            if (p.clearAll)
                p.clearAll();
        } else if (p.clearItems) {
            p.clearItems();
        }
        // Runs after the clearing, so that the check sees the emptied form and not what an earlier
        // visit left behind.
        if (p.initialValidation)
            p.initialValidation();
        self->started_ = true;
        co_return;
    }
    // Raised before the load begins, so the body shows the spinner throughout; lowering it
    // afterwards builds the form with the loaded values in place.
    p.isLoading->set(true);
    if (p.loadForEdit) {
        auto loading = p.loadForEdit(*p.commissionId);
        co_await std::move(loading);
    }
    if (!self)
        co_return;
    self->params_.isLoading->set(false);
    self->started_ = true;
}

QWidget* GenericManageCommissionForm::buildBody() {
    if (params_.isLoading->get()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("commissionFormLoading"));
        auto* centre = new QVBoxLayout(box);
        centre->setContentsMargins(40, 40, 40, 40);
        // The free height is split 1 to 2 around the spinner, which puts it above the middle: of
        // 300 spare pixels, 100 lie above it and 200 below.
        centre->addStretch(1);
        centre->addWidget(new ScrollToLoadSpinner(false, 0, 32), 0, Qt::AlignCenter);
        centre->addStretch(2);
        return box;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("commissionFormScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("commissionFormPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    column->addWidget(sectionTitle(QStringLiteral("SELECT EMPLOYEE"), page));
    QFrame* employeeCard = sectionCard(page);
    auto* employeeColumn = new QVBoxLayout(employeeCard);
    employeeColumn->setContentsMargins(12, 12, 12, 12);
    // The section has its own rebuilder inside the body, so choosing an employee or reloading the
    // list redraws the chip without rebuilding the services card or losing the scroll position.
    employeeSection_ =
        new platform::ui::RxRebuilder([this] { return buildEmployeeSection(); }, employeeCard);
    employeeSection_->watch(*params_.isLoadingEmployee);
    employeeSection_->watch(*params_.selectedEmployee);
    employeeColumn->addWidget(employeeSection_);
    column->addWidget(employeeCard);

    column->addSpacing(8);
    column->addWidget(sectionTitle(QStringLiteral("SERVICES & COMMISSION"), page));
    ServicesPartsCardOptions options;
    options.controller = params_.controller;
    options.formatAmount = params_.formatAmount;
    QPointer<GenericManageCommissionForm> self(this);
    options.onAddItems = [self] {
        if (self && self->params_.onAddItems)
            self->params_.onAddItems(self);
    };
    options.isDelivered = [] { return false; };
    options.serviceCommissionText = params_.serviceCommission;
    options.productCommissionText = params_.productCommission;
    options.showComplaints = true;
    options.showServices = true;
    options.showSpareParts = false;
    options.readOnly = false;
    auto* card = new ServicesPartsCard(std::move(options), page);
    card->setObjectName(QStringLiteral("commissionServicesCard"));
    column->addWidget(card);
    column->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget* GenericManageCommissionForm::buildEmployeeSection() {
    if (params_.isLoadingEmployee->get()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("commissionEmployeeLoading"));
        // The fixed height makes the section's size while loading independent of the spinner in
        // it.
        box->setFixedHeight(48);
        auto* centre = new QVBoxLayout(box);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(new ScrollToLoadSpinner(false, 0, 24), 0, Qt::AlignCenter);
        return box;
    }
    EmployeeAssignChipConfig<Employee> chip;
    // With nobody selected the chip's list stays empty; otherwise it holds exactly one employee.
    if (const auto& chosen = params_.selectedEmployee->get())
        chip.selectedEmployees = {*chosen};
    QPointer<GenericManageCommissionForm> self(this);
    chip.onChanged = [self](QList<Employee> chosen) {
        if (self)
            self->employeesConfirmed(chosen);
    };
    chip.getEmployees = params_.getEmployees;
    chip.watchEmployees = params_.watchEmployees;
    chip.onRefresh = [self]() -> QCoro::Task<> {
        if (!self || !self->params_.refreshEmployeeList)
            co_return;
        // The function is copied into the coroutine, so it outlives the form if the page closes
        // during the reload. Nothing after the await uses the form.
        auto refresh = self->params_.refreshEmployeeList;
        try {
            auto refreshing = refresh();
            co_await std::move(refreshing);
        } catch (...) {
            AppLogger::d(QStringLiteral("Error refreshing employee list: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
    };
    const auto idOf = params_.employeeId;
    // Without an id callback the employee's own id is used, and a missing id is reported as 0, not
    // as an empty value. The callback is captured as a copy, so this works without the form.
    chip.getId = [idOf](const Employee& e) -> std::optional<qint64> {
        return idOf ? idOf(e) : e.id.value_or(0);
    };
    const auto nameOf = params_.employeeName;
    chip.getName = [nameOf](const Employee& e) -> std::optional<QString> {
        return nameOf ? nameOf(e) : e.username.value_or(QString());
    };
    chip.getSubtitle = params_.employeePhone;
    chip.sheetTitle = QStringLiteral("Select Employee");
    chip.onAddNew = [self] {
        if (!self)
            return;
        // Focus is taken from whichever widget in the application holds it before the add action
        // runs, so that an input field does not go on receiving keys behind what opens next.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        if (self->params_.onAddNewEmployee)
            self->params_.onAddNewEmployee();
    };
    chip.singleSelect = true;
    auto* widget = new EmployeeAssignChip(chip);
    widget->setObjectName(QStringLiteral("commissionEmployeeChip"));
    return widget;
}

// The form does not write the selected employee itself; that is left to the callbacks. An empty
// list is passed on as no employee, and of a longer one only the first goes to the lookup, while
// the second callback gets the whole list. Tasks of this kind start at once, so the lookup runs up
// to its first wait before the reload begins.
void GenericManageCommissionForm::employeesConfirmed(const QList<Employee>& chosen) {
    std::optional<Employee> first;
    if (!chosen.isEmpty())
        first = chosen.constFirst();
    // The saved-commission lookup and the catalogue reload run side by side.
    if (params_.onEmployeeChosen)
        platform::async::fireAndForget(params_.onEmployeeChosen(first), this);
    if (params_.onEmployeesChanged)
        platform::async::fireAndForget(params_.onEmployeesChanged(chosen), this);
}

// The checks are repeated here because the button can still be pressed while a submit is running.
// The id is sent only in edit mode and only if the saved commission has one: a saved id of 42 goes
// out as "42", whereas add mode sends no id.
void GenericManageCommissionForm::submit() {
    if (params_.isSubmitting->get() || !params_.selectedEmployee->get() || !params_.submit)
        return;
    std::optional<QString> id;
    if (params_.editMode->get()) {
        if (const auto& saved = params_.selectedCommission->get(); saved && saved->id)
            id = QString::number(*saved->id);
    }
    platform::async::fireAndForget(params_.submit(id), this);
}

} // namespace corvane
