/*
 * Builds the general commission screen from a title bar, a body that is a spinner, an error with a
 * retry or the services card, and a submit button, all driven by one shared controller. The
 * constructor queues the first load and the retry starts another; both run the same coroutine,
 * which raises the loading flags, fetches what is needed and fills the form. The controller's
 * reactive flags rebuild the bar and the body and refresh the button. The form's own loading_ flag
 * notifies nobody, so a change to it must be followed by updateButton or by a change of a watched
 * flag.
 */
#include "corvane/widget/screen/manage_commission/generic/general_manage_commission_form.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/general_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx_list.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

QString GeneralManageCommissionForm::_formatCurrency(double amount) {
    return commission::amountText(amount);
}

GeneralManageCommissionForm::GeneralManageCommissionForm(QWidget* parent)
    : QWidget(parent)
    , controller_(CommissionRegistration::generalController()) {
    setObjectName(QStringLiteral("generalManageCommissionForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    GeneralManageCommissionController* c = controller_.get();

    appBar_ =
        new platform::ui::RxRebuilder([this] { return customAppBar(title(), {}, nullptr); }, this);
    appBar_->setObjectName(QStringLiteral("generalCommissionAppBar"));
    appBar_->watch(c->isEditMode);
    column->addWidget(appBar_);

    body_ = new platform::ui::RxRebuilder([this] { return buildBody(); }, this);
    body_->setObjectName(QStringLiteral("generalCommissionBody"));
    body_->watch(c->isLoading);
    body_->watch(c->loadFailed);
    column->addWidget(body_, 1);

    _buildSubmitButton();
    column->addWidget(submit_);

    // Runs from the event loop after the constructor has returned, so the bar, the body and the
    // button exist before load changes the flags they follow.
    QTimer::singleShot(0, this, [self = QPointer<GeneralManageCommissionForm>(this)] {
        if (self)
            self->load();
    });
}

// The controller is shared and can outlive the form, so the listeners, which hold a plain this,
// are ended first. The button is a child that QWidget's destructor deletes only after controller_
// has been released; detaching it from isSubmitting keeps it from pointing into a controller that
// may be gone by then.
GeneralManageCommissionForm::~GeneralManageCommissionForm() {
    watches_.clear();
    if (submit_)
        submit_->setIsLoading(nullptr);
}

QString GeneralManageCommissionForm::title() const {
    return controller_->isEditMode.get() ? QStringLiteral("Update Commission")
                                         : QStringLiteral("Add Commission");
}

// Looked up at each call because a rebuild of the body replaces the card; null when there is none.
// Callers should not keep the pointer.
ServicesPartsCard* GeneralManageCommissionForm::servicesCard() const {
    return findChild<ServicesPartsCard*>();
}

void GeneralManageCommissionForm::_buildSubmitButton() {
    submit_ = new NormalButton(
        title(), [this] { submit(); }, this);
    submit_->setObjectName(QStringLiteral("generalCommissionSubmit"));
    submit_->setPadding(QMargins(16, 8, 16, 16));
    submit_->setIsLoading(&controller_->isSubmitting);
    GeneralManageCommissionController* c = controller_.get();
    // One listener serves all four flags: it ignores the value passed, and updateButton reads the
    // flags afresh.
    const auto button = [this](const bool&) { updateButton(); };
    watches_.push_back(c->isEditMode.listen(button));
    watches_.push_back(c->isSubmitting.listen(button));
    watches_.push_back(c->isLoading.listen(button));
    watches_.push_back(c->loadFailed.listen(button));
    updateButton();
}

void GeneralManageCommissionForm::updateButton() {
    GeneralManageCommissionController* c = controller_.get();
    const QString label = title();
    submit_->setText(label);
    submit_->setAccessibleName(label);
    // Nothing is sent while the table loads or after a failed load: the save replaces the
    // stored table with what the form shows.
    const bool submitting = c->isSubmitting.get();
    // A running save keeps the button allowed whatever the other flags say, and submit drops the
    // click. Otherwise all three must be false: with isLoading already false but loading_ still
    // true, the button stays disabled.
    setButtonAllowed(submit_,
                     submitting || (!c->isLoading.get() && !c->loadFailed.get() && !loading_),
                     [this] { submit(); });
}

void GeneralManageCommissionForm::submit() {
    GeneralManageCommissionController* c = controller_.get();
    // Tests isSubmitting as well, since the button stays allowed during a save and a second click
    // would start another one.
    if (loading_ || c->isLoading.get() || c->loadFailed.get() || c->isSubmitting.get())
        return;
    platform::async::fireAndForget(c->submitCommission(), this);
}

void GeneralManageCommissionForm::load() {
    if (loading_)
        return;
    // A QCoro task runs at once up to its first suspension, so loading_ is already set when this
    // call returns and a second load is turned away above.
    platform::async::fireAndForget(
        runLoad(QPointer<GeneralManageCommissionForm>(this), controller_), this);
}

// Static, with both arguments taken by value: the form can be destroyed during any co_await, while
// the coroutine's own shared pointer keeps the controller alive to the end. After the first
// suspension self must be tested before each use.
QCoro::Task<> GeneralManageCommissionForm::runLoad(
    QPointer<GeneralManageCommissionForm> self,
    std::shared_ptr<GeneralManageCommissionController> controller) {
    self->loading_ = true;
    ++self->loads_;
    controller->isLoading.set(true);
    controller->isEditMode.set(false);
    controller->clearServicesAndPartsOnly();
    // Asked for beside the catalogue, so that it joins the load a controller made for this
    // opening started on its own (one request, not one more after the catalogue).
    auto commission = controller->fetchCommissionList(true);
    if (controller->serviceListRef().isEmpty()) {
        auto fetching = controller->fetchServiceList({});
        co_await std::move(fetching);
    }
    if (controller->vehicleproductListRef().isEmpty()) {
        auto fetching = controller->fetchSpareproductList({});
        co_await std::move(fetching);
    }
    // Awaited last, even if it ended earlier, so that the form is filled only after the catalogue
    // fetches.
    co_await std::move(commission);
    if (const auto& saved = controller->commissionList.get()) {
        // One list with rows is enough: no service list and two products counts as a saved table,
        // while two empty or absent lists leave the form unfilled.
        const bool hasRows = (saved->serviceCommission && !saved->serviceCommission->isEmpty()) ||
                             (saved->productCommission && !saved->productCommission->isEmpty());
        if (hasRows) {
            controller->selectedCommission.set(*saved);
            controller->populateFormFromSelectedCommission();
        }
    }
    // loading_ must fall before isLoading, whose listener runs updateButton and would otherwise
    // still find loading_ true and disable the button.
    if (self)
        self->loading_ = false;
    controller->isLoading.set(false);
    // Called directly so that the button does not depend on the set above having notified.
    if (self)
        self->updateButton();
}

QWidget* GeneralManageCommissionForm::buildBody() {
    GeneralManageCommissionController* c = controller_.get();
    // Tested before loadFailed, so a retry shows the spinner even while the earlier failure is
    // still flagged.
    if (c->isLoading.get()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("generalCommissionLoading"));
        auto* centre = new QVBoxLayout(box);
        // The stretches of 1 above and 2 below share the free height: of 300 spare pixels, 100 go
        // above the spinner and 200 below.
        centre->addStretch(1);
        centre->addWidget(new ScrollToLoadSpinner(true, 0, 32), 0, Qt::AlignCenter);
        centre->addStretch(2);
        return box;
    }
    if (c->loadFailed.get()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("generalCommissionError"));
        auto* centre = new QVBoxLayout(box);
        centre->setContentsMargins(24, 24, 24, 24);
        centre->setSpacing(12);
        centre->addStretch(1);
        auto* text = new QLabel(QString(kLoadError), box);
        text->setObjectName(QStringLiteral("generalCommissionErrorText"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setStyleSheet(themed(QStringLiteral("color: @secondaryText;")));
        centre->addWidget(text);
        auto* retry = new QPushButton(QStringLiteral("Retry"), box);
        retry->setObjectName(QStringLiteral("generalCommissionRetry"));
        retry->setAccessibleName(QStringLiteral("Retry"));
        retry->setCursor(Qt::PointingHandCursor);
        QPointer<GeneralManageCommissionForm> self(this);
        // With box as the context, the connection ends when this error view is deleted.
        connect(retry, &QPushButton::clicked, box, [self] {
            if (self)
                self->load();
        });
        centre->addWidget(retry, 0, Qt::AlignCenter);
        centre->addStretch(2);
        return box;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("generalCommissionScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    ServicesPartsCardOptions options;
    options.controller = controller_;
    options.formatAmount = [](double amount) { return _formatCurrency(amount); };
    options.isDelivered = [] { return false; };
    // These callbacks borrow the raw pointer c, so they must not be called once the controller is
    // gone.
    options.serviceCommissionText = [c](qint64 id) { return c->getServiceCommission(id); };
    options.productCommissionText = [c](qint64 id) { return c->getProductCommission(id); };
    options.showComplaints = true;
    options.showServices = true;
    options.showSpareParts = false;
    const std::shared_ptr<GeneralManageCommissionController> shared = controller_;
    QPointer<GeneralManageCommissionForm> self(this);
    // The callback owns a share of the controller but only watches the form, so it does nothing
    // after the form is destroyed.
    options.onAddItems = [self, shared] {
        if (!self)
            return;
        showGenericServiceBottomSheet(self, shared->serviceSelectionController());
    };
    auto* card = new ServicesPartsCard(std::move(options), page);
    card->setObjectName(QStringLiteral("generalCommissionCard"));
    column->addWidget(card);
    column->addStretch(1);
    // The page gets its layout and card before this call, as QScrollArea expects, and the scroll
    // area then owns it.
    scroll->setWidget(page);
    return scroll;
}

} // namespace corvane
