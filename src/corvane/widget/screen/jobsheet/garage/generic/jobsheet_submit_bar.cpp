/*
 * Takes a press through a fixed path: submit() turns it away while another submit runs, the
 * controller is loading or the bar is locked, and gives a blocked one to the host's handler.
 * Otherwise runSubmit() shows the errors, waits briefly, validates and calls onSubmit only for a
 * valid form. refresh() keeps the button's text and press handler in step with the controller
 * values it listens to. The submitting_ flag ties the two submit steps together.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_submit_bar.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QVBoxLayout>

#include <utility>

namespace corvane {

JobsheetSubmitBar::JobsheetSubmitBar(JobsheetSubmitBarOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    Q_ASSERT(options_.controller);
    setObjectName(options_.namePrefix + QStringLiteral("SubmitBar"));
    button_ = new NormalButton(QString(), [this] { submit(); });
    button_->setObjectName(options_.namePrefix + QStringLiteral("SubmitButton"));
    button_->setButtonHeight(54);
    button_->setRadius(12);
    button_->setFontSize(16);
    button_->setFontWeight(500);
    // The button follows the controller's flag through a pointer, which the destructor takes back.
    button_->setIsLoading(&options_.controller->isLoading);
    shakeKey_ = new ShakeWidget(button_);
    shakeKey_->setObjectName(options_.namePrefix + QStringLiteral("SubmitShake"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(shakeKey_);
    refreshPadding();
    if (options_.form)
        EnterKeySubmit::install(options_.form, button_);

    GenericJobsheetController* c = options_.controller;
    const auto again = [this] { refresh(); };
    subscriptions_.push_back(c->loginType.listen([again](const QString&) { again(); }));
    subscriptions_.push_back(c->jobStatus.listen([again](const QString&) { again(); }));
    subscriptions_.push_back(c->isEditMode.listen([again](const bool&) { again(); }));
    subscriptions_.push_back(c->isReworkAfterDelivery.listen([again](const bool&) { again(); }));
    subscriptions_.push_back(c->isReworkAfterClose.listen([again](const bool&) { again(); }));
    refresh();
}

// The button is a child and outlives this body, so it is detached from isLoading here, after the
// listeners have ended.
JobsheetSubmitBar::~JobsheetSubmitBar() {
    subscriptions_.clear();
    if (button_)
        button_->setIsLoading(nullptr);
}

// Edit mode is tested first, so a new card reads "Create Job Card" whatever its status. In edit
// mode a shop user gets "Close Job Card" once the card is ready for delivery, and another user
// gets "Delivered Job Card" once it is ready.
QString JobsheetSubmitBar::standardLabel(const GenericJobsheetController& c) {
    if (!c.isEditMode.get())
        return QStringLiteral("Create Job Card");
    if (c.isShopUserSync())
        return c.isReadyForDeliveryStatusShop() ? QStringLiteral("Close Job Card")
                                                : QStringLiteral("Update Job Card");
    return c.isReadyStatus() ? QStringLiteral("Delivered Job Card")
                             : QStringLiteral("Update Job Card");
}

void JobsheetSubmitBar::refresh() {
    if (!button_)
        return;
    button_->setText(options_.label ? options_.label() : standardLabel(*options_.controller));
    button_->setAccessibleName(button_->text());
    // The lock is a callback read only when refresh() runs, so submit() asks it again to catch a
    // lock that came later.
    if (options_.isLocked && options_.isLocked())
        button_->setOnPressed({});
    else
        button_->setOnPressed([this] { submit(); });
}

int JobsheetSubmitBar::bottomPadding() const {
    // On the desktop the bottom inset is 0; wide windows show a rail, not a bottom bar.
    if (options_.isNestedInTabBar && window()->width() < kRailWindowWidth)
        return kBarLift;
    return kBarPadding;
}

void JobsheetSubmitBar::refreshPadding() {
    layout()->setContentsMargins(16, 12, 16, bottomPadding());
}

void JobsheetSubmitBar::submit() {
    // One submit at a time, from the press on: the host raises isLoading only later. The
    // flag is up while the block handler runs too, so a press from inside it does nothing.
    if (submitting_ || options_.controller->isLoading.get() ||
        (options_.isLocked && options_.isLocked()))
        return;
    submitting_ = true;
    if (options_.isSubmitBlocked && options_.isSubmitBlocked()) {
        if (options_.onSubmitBlocked)
            options_.onSubmitBlocked();
        // runSubmit() never starts on this path, so its cleanup cannot drop the flag and it is
        // dropped here.
        submitting_ = false;
        return;
    }
    platform::async::fireAndForget(runSubmit(), this);
}

// The bar can be destroyed during a wait, so `alive` is tested after the delay and after the
// validation, before members are used again.
QCoro::Task<> JobsheetSubmitBar::runSubmit() {
    const platform::async::Guard alive(this);
    // The busy flag drops however the submit ends, also when the host's handler throws.
    struct EndSubmit {
        // A QPointer, because the coroutine may end after the bar has been deleted; the flag is
        // then left alone.
        QPointer<JobsheetSubmitBar> bar;
        ~EndSubmit() {
            if (bar)
                bar->submitting_ = false;
        }
    } const ending{this};
    if (options_.showErrors)
        options_.showErrors();
    co_await platform::async::delay(kCheckDelayMs);
    if (!alive)
        co_return;
    // Without a host check the form counts as valid. The check is a copy, so moving it into the
    // validation leaves options_ intact for the next press.
    std::function<bool()> check = options_.check;
    if (!check)
        check = [] { return true; };
    QWidget* context = options_.form ? options_.form : this;
    auto checking = FormValidationUX::runValidation(context, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    // No `alive` test follows this wait, since afterwards only EndSubmit touches the bar, through
    // its own pointer.
    if (valid && options_.onSubmit) {
        auto submitting = options_.onSubmit();
        co_await std::move(submitting);
    }
}

} // namespace corvane
