#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"

#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form_state.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"

#include <QVBoxLayout>

namespace corvane {

JobSheetForm::JobSheetForm(JobSheetFormParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    Q_ASSERT(params_.controller);
    setObjectName(QStringLiteral("JobSheetForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rebuildState();
    // A job card opened as a page of its own does not drop typed input on Esc or its arrow
    // without asking; a tab of a shell is the shell's to leave.
    // "Discard" leaves no draft of the input behind.
    if (!params_.isNestedInTabBar)
        UnsavedInputGuard::install(
            this,
            [this] {
                if (const GenericJobsheetForm* form = state_ ? state_->genericForm() : nullptr)
                    return form->isSubmitting();
                const auto* laundry = findChild<LaundryJobsheetForm*>();
                return laundry != nullptr && laundry->isSubmitting();
            },
            [controller = params_.controller] {
                platform::async::fireAndForget(controller->discardDraft(), controller.get());
            });
}

JobSheetForm::~JobSheetForm() = default;

void JobSheetForm::rebuildState() {
    // The old state goes before the new one is made.
    state_ = nullptr;
    state_ = new JobSheetFormState(this, this);
    layout()->addWidget(state_);
}

QStringList JobSheetForm::getImageFiles() const {
    return state_ ? state_->getImageFiles() : QStringList{};
}

QList<ApiFilePart> JobSheetForm::getWebImageFiles() const {
    return state_ ? state_->getWebImageFiles() : QList<ApiFilePart>{};
}

QString JobSheetForm::getImageStatuses() const {
    return state_ ? state_->getImageStatuses() : QString();
}

} // namespace corvane
