#include "corvane/widget/screen/amc/ui/amc_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

AmcForm::AmcForm(std::shared_ptr<AmcController> controller, bool isEdit, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller))
    , isEdit_(isEdit) {
    setObjectName(QStringLiteral("amcForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(isEdit_ ? tr("Edit AMC Plan") : tr("Add AMC Plan"), this);
    title->setObjectName(QStringLiteral("amcFormTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    column->addWidget(title);
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("amcPlanNameField"));
    nameField_->setPlaceholderText(tr("Plan name"));
    if (controller_) {
        nameField_->setText(controller_->planNameController.text());
        connect(nameField_, &QLineEdit::textEdited, this, [this](const QString& text) {
            controller_->planNameController.setText(text);
            controller_->isNamePrefilled = false;
        });
    }
    column->addWidget(nameField_);
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("amcFormBack"));
    connect(back, &QPushButton::clicked, this, [this] { finish(false); });
    column->addWidget(back);
    column->addStretch(1);
}

AmcForm::~AmcForm() = default;

void AmcForm::finish(bool saved) {
    AppNavigation::back(QVariant(saved));
}

namespace {

// The item selection's "AMC Plans" tab opens this page to add a plan.
[[maybe_unused]] const bool kSelectionAmcFormInstalled = [] {
    GenericServiceSelectionController::setAmcFormPageBuilder(
        [](std::shared_ptr<AmcController> controller) -> QWidget* {
            return new AmcForm(std::move(controller), false);
        });
    return true;
}();

} // namespace

} // namespace corvane
