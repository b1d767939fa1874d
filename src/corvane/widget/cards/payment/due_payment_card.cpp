/*
 * Wraps the generic record card with a payment form that folds open beneath it, and runs the
 * submit of that form. The card holds no open flag: the toggle asks the list through a callback,
 * the list's watch calls back, and refreshForm then rebuilds or removes the form. Picked methods
 * and dates take the same route, being written to the shared values whose watches redraw the form.
 * A submit checks the inputs, refuses with a toast or awaits the list's payment callback, and
 * releases its busy flag at the end.
 */
#include "corvane/widget/cards/payment/due_payment_card.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// The colour's own alpha is ignored and the given one is written with two decimals: red 16, green
// 32, blue 48 at 0.2 gives "rgba(16,32,48,0.20)".
QString rgba(QRgb rgb, qreal alpha) {
    const QColor color(rgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha, 0, 'f', 2);
}

void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace

DuePaymentCard::DuePaymentCard(DuePaymentCardInputs inputs, std::shared_ptr<RecordCardState> state,
                               QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The card is created before the form area, so the builders handed to it must get by with
    // inputs_ and toggle_ if it calls them during construction.
    card_ = new AllCustomCard(cardInputs(), std::move(state), this);
    column->addWidget(card_);

    formArea_ = new QWidget(this);
    formArea_->setObjectName(QStringLiteral("paymentFormArea"));
    formLayout_ = new QVBoxLayout(formArea_);
    formLayout_->setContentsMargins(0, 0, 0, 0);
    // Starts shut, so the first opening animates from height 0.
    formArea_->setMaximumHeight(0);
    formArea_->hide();
    column->addWidget(formArea_);

    animation_ = new QPropertyAnimation(formArea_, "maximumHeight", this);
    animation_->setDuration(kFormAnimationMs);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QPropertyAnimation::finished, this, [this] {
        // The content, not the direction of the animation, decides what happens at the end: with
        // no form the area is hidden, otherwise the height cap used for the folding is lifted.
        if (formContent_.isNull())
            formArea_->hide();
        else
            formArea_->setMaximumHeight(QWIDGETSIZE_MAX); // the form may grow later
    });

    // The form is drawn again whenever the list's open forms or the choices it shows change.
    if (inputs_.watchPaymentForms)
        watches_.push_back(inputs_.watchPaymentForms([this] {
            updateToggle();
            refreshForm();
        }));
    if (inputs_.selectedPaymentMethod)
        watches_.push_back(
            inputs_.selectedPaymentMethod->listen([this](const QString&) { refreshForm(); }));
    if (inputs_.selectedPaymentDate)
        watches_.push_back(inputs_.selectedPaymentDate->listen(
            [this](const std::optional<QDateTime>&) { refreshForm(); }));
    if (inputs_.paymentDateText)
        watches_.push_back(
            inputs_.paymentDateText->listen([this](const QString&) { refreshForm(); }));
    if (inputs_.isSubmitting)
        watches_.push_back(inputs_.isSubmitting->listen([this](bool) { updateSubmitting(); }));
    // Sets the busy state before the first form is built, as the form receives a pointer to it.
    updateSubmitting();
    refreshForm();
}

// Defined here because the owned AllCustomCard is a complete type in this file, while the header
// merely declares it.
DuePaymentCard::~DuePaymentCard() = default;

QString DuePaymentCard::id() const {
    return inputs_.card.getId ? inputs_.card.getId() : QString();
}

bool DuePaymentCard::formOpen() const {
    // Without a callback from the list the form counts as closed.
    return inputs_.isPaymentFormOpen && inputs_.isPaymentFormOpen(id());
}

// ---- Rules ----

QString DuePaymentCard::displayDateText(const QDateTime& date) {
    // The C locale keeps the text independent of the user's language settings. Minutes lose their
    // leading zero too: 9:05 becomes "9:5".
    return QLocale::c().toString(date, QStringLiteral("d/M/yyyy H:m"));
}

QString DuePaymentCard::submitDateText(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid())
        return QString();
    // The C locale fixes the AM and PM texts; half past midnight gives "12:30 AM".
    return QLocale::c().toString(*date, QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

DuePaymentCard::PaymentCheck DuePaymentCard::checkPayment(const QString& amount,
                                                          const QString& discount,
                                                          const QString& method,
                                                          const std::optional<QString>& pending) {
    using platform::number::Money;
    // Method and amount are both judged, whichever reason is shown. With a pending payment of
    // 1000, an amount of 800 and a discount of 200 pass, while a discount of 201 is refused.
    PaymentCheck check;
    check.methodMissing = method.isEmpty();
    // A text without any digit, such as a lone point, counts as nothing entered: an error for the
    // amount, zero for the discount.
    const auto hasDigit = [](const QString& text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
    };
    QString amountReason;
    if (!hasDigit(amount)) {
        amountReason = QStringLiteral("Please enter payment amount");
    } else {
        const std::optional<Money> paid = Money::fromText(amount);
        const std::optional<Money> given =
            hasDigit(discount) ? Money::fromText(discount) : std::optional<Money>(Money{});
        // Stays empty when the pending payment is missing or can't be read; the sum then has no
        // upper limit to meet.
        const std::optional<Money> due =
            pending ? Money::fromText(*pending) : std::optional<Money>();
        const QString over = QStringLiteral("Amount cannot be greater than the pending payment");
        // Here a text has digits but gave no Money value. With a known due it is reported as
        // exceeding it, otherwise as too large.
        if (!paid || !given)
            amountReason = due ? over : QStringLiteral("Amount is too large");
        else if (due && *paid + *given > *due)
            amountReason = over;
    }
    // Set even when the missing method supplies the reason, so that both fields can be marked in
    // one go.
    check.amountFault = !amountReason.isEmpty();
    if (check.methodMissing)
        check.reason = QStringLiteral("Please select a payment method");
    else
        check.reason = amountReason;
    return check;
}

// ---- Building ----

AllCustomCardInputs DuePaymentCard::cardInputs() {
    // Works on a copy, so the overrides below leave inputs_.card untouched. The builders hold a
    // QPointer and return null if they are called after this card is gone.
    AllCustomCardInputs out = inputs_.card;
    out.billAmountLabel = QStringLiteral("Due Amount");
    out.hideStatusBanner = true;
    out.customActionButtons.clear();
    out.index = -1;
    out.buildRightSideContent = [self = QPointer<DuePaymentCard>(this)]() -> QWidget* {
        return self ? self->buildToggle() : nullptr;
    };
    out.buildCustomSection = [self = QPointer<DuePaymentCard>(this)]() -> QWidget* {
        return self ? self->buildBillingBlock() : nullptr;
    };
    return out;
}

QWidget* DuePaymentCard::buildToggle() {
    // The button has no parent yet; whoever calls the builder must adopt it. toggle_ tracks the
    // latest button and turns null by itself when that is deleted.
    auto* button = new QPushButton(QStringLiteral("Received Payment"));
    button->setObjectName(QStringLiteral("receivedPaymentToggle"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(15, 15));
    connect(button, &QPushButton::clicked, this, [this] { togglePaymentForm(); });
    toggle_ = button;
    updateToggle();
    return button;
}

void DuePaymentCard::updateToggle() {
    // A change in the list can arrive while no button exists.
    if (!toggle_)
        return;
    const bool open = formOpen();
    const QRgb color = open ? kOpenColor : kClosedColor;
    toggle_->setProperty("open", open);
    toggle_->setIcon(platform::ui::materialIconPixmap(
        open ? QStringLiteral("visibility_off") : QStringLiteral("visibility"), 15, QColor(color)));
    toggle_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 8px; padding: 4px 10px; font-size: 12px;"
                       " font-weight: 600; }")
            .arg(rgba(color, 0.08), QColor(color).name(), rgba(color, 0.20)));
}

QWidget* DuePaymentCard::buildBillingBlock() const {
    const std::optional<QString> date =
        inputs_.getBillingDate ? inputs_.getBillingDate() : std::nullopt;
    const std::optional<QString> days = inputs_.getDueDays ? inputs_.getDueDays() : std::nullopt;
    // With neither value there is no block at all, rather than an empty one that would take up the
    // gap.
    if (!date && !days)
        return nullptr;
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("billingBlock"));
    auto* line = new QHBoxLayout(block);
    line->setContentsMargins(0, kBillingGap, 0, 0);
    line->setSpacing(8);
    if (date) {
        auto* label = new QLabel(block);
        label->setObjectName(QStringLiteral("billingDate"));
        label->setTextFormat(Qt::RichText);
        // The label reads rich text, so the value is escaped; a "<" in it would otherwise start a
        // tag.
        label->setText(QStringLiteral("<b>Billing Date: </b>") + date->toHtmlEscaped());
        line->addWidget(label, 1);
    } else {
        // Keeps the due days at the right edge when there is no date.
        line->addStretch(1);
    }
    if (days) {
        auto* label = new QLabel(block);
        label->setObjectName(QStringLiteral("dueDays"));
        label->setTextFormat(Qt::RichText);
        // Both values go into one arg call, so a "%1" inside the days text is not replaced in
        // turn.
        label->setText(QStringLiteral("<b>Due Days: </b><b style=\"color:%1\">%2</b>")
                           .arg(QColor(kDueDaysColor).name(), days->toHtmlEscaped()));
        line->addWidget(label, 0, Qt::AlignRight);
    }
    return block;
}

// ---- The form ----

void DuePaymentCard::refreshForm() {
    if (formContent_) {
        // A change often comes from inside the form (a picker): delete it later.
        QWidget* old = formContent_;
        // Cleared at once because the old widget lives on until the event loop deletes it, while
        // isFormShown and the end of the animation read this pointer now.
        formContent_.clear();
        old->hide();
        formLayout_->removeWidget(old);
        old->deleteLater();
    }
    if (!formOpen()) {
        amountError.set(false);
        amountValid.set(false);
        methodError.set(false);
        methodValid.set(false);
        animateForm(0);
        return;
    }
    // Drawing the form judges presence alone; the comparison with the pending payment is made on
    // submit.
    const bool hasAmount =
        inputs_.amountController != nullptr && !inputs_.amountController->text().isEmpty();
    const bool hasMethod =
        inputs_.selectedPaymentMethod != nullptr && !inputs_.selectedPaymentMethod->get().isEmpty();
    amountError.set(!hasAmount);
    amountValid.set(hasAmount);
    methodError.set(!hasMethod);
    methodValid.set(hasMethod);
    if (!inputs_.buildPaymentForm) {
        animateForm(0);
        return;
    }
    DuePaymentFormArgs args;
    args.id = id();
    args.isOpen = true;
    // The callbacks given to the form hold a QPointer, so a late call does nothing once the card
    // is gone. Closing doesn't fold the form directly: it asks the list, and the list's watch
    // brings the change back.
    args.onClose = [self = QPointer<DuePaymentCard>(this)] {
        if (self && self->inputs_.onTogglePaymentForm)
            self->inputs_.onTogglePaymentForm(self->id());
    };
    args.onSubmit = [self = QPointer<DuePaymentCard>(this)] {
        if (self)
            self->submit();
    };
    args.amountController = inputs_.amountController;
    args.discountController = inputs_.discountController;
    // Method, date and date text are handed over as values, which is why a change of any of them
    // has to rebuild the form.
    args.selectedPaymentMethod =
        inputs_.selectedPaymentMethod ? inputs_.selectedPaymentMethod->get() : QString();
    args.onPaymentMethodSelected = [self = QPointer<DuePaymentCard>(this)](QString method) {
        if (self)
            self->selectPaymentMethod(method);
    };
    if (inputs_.selectedPaymentDate)
        args.selectedPaymentDate = inputs_.selectedPaymentDate->get();
    args.onPaymentDateSelected = [self = QPointer<DuePaymentCard>(this)](QDateTime date) {
        if (self)
            self->selectPaymentDate(date);
    };
    args.paymentDateText = inputs_.paymentDateText ? inputs_.paymentDateText->get() : QString();
    // The busy state, the validation flags and the shake pointer are passed by address, so they
    // can change while the same form stays up.
    args.isSubmitting = &submitting_;
    args.amountError = &amountError;
    args.amountValid = &amountValid;
    args.methodError = &methodError;
    args.methodValid = &methodValid;
    args.shakeKey = &shakeKey_;
    QWidget* form = inputs_.buildPaymentForm(args);
    if (form == nullptr) {
        animateForm(0);
        return;
    }
    // Setting a new parent hides a widget, and a layout leaves hidden widgets out of its size
    // hint. The form must therefore be shown before its height is measured below.
    form->setParent(formArea_);
    formLayout_->addWidget(form);
    form->show();
    formContent_ = form;
    formArea_->show();
    // At least 1, since a target of 0 means closing and would hide the area again.
    animateForm(std::max(formArea_->sizeHint().height(), 1));
}

void DuePaymentCard::animateForm(int target) {
    // Without a cap the maximum height is Qt's huge default, so the real height is the starting
    // point. An open form of 240 px folds from 240, and one interrupted at 90 continues from 90.
    const int start = formArea_->maximumHeight() == QWIDGETSIZE_MAX ? formArea_->height()
                                                                    : formArea_->maximumHeight();
    // Already shut, so there is nothing to animate.
    if (target == 0 && start == 0) {
        animation_->stop();
        formArea_->hide();
        return;
    }
    // Stopping before the end emits no finished signal, so the handler from the constructor
    // doesn't act on a run that is being replaced.
    animation_->stop();
    animation_->setStartValue(start);
    animation_->setEndValue(target);
    animation_->start();
}

void DuePaymentCard::togglePaymentForm() {
    dropKeyboardFocus();
    // The card changes nothing itself; toggle and form follow when the list reports its new state.
    if (inputs_.onTogglePaymentForm)
        inputs_.onTogglePaymentForm(id());
}

void DuePaymentCard::selectPaymentMethod(const QString& method) {
    dropKeyboardFocus();
    if (inputs_.selectedPaymentMethod)
        inputs_.selectedPaymentMethod->set(method);
}

void DuePaymentCard::selectPaymentDate(const QDateTime& date) {
    dropKeyboardFocus();
    // Date and text are both watched, so each may redraw the form; once the text is set, the last
    // redraw has both.
    if (inputs_.selectedPaymentDate)
        inputs_.selectedPaymentDate->set(date);
    if (inputs_.paymentDateText)
        inputs_.paymentDateText->set(displayDateText(date));
}

// ---- Submit ----

void DuePaymentCard::updateSubmitting() {
    // Busy while either this card's submit or the list's own recording runs, so the end of one
    // doesn't release the other.
    submitting_.set(ownSubmitRunning_ || (inputs_.isSubmitting && inputs_.isSubmitting->get()));
}

void DuePaymentCard::submit() {
    if (submitting_.get())
        return;
    // Marked busy before the coroutine starts, so a second call made while the first is running
    // returns at the check above.
    ownSubmitRunning_ = true;
    updateSubmitting();
    platform::async::fireAndForget(runSubmit(QPointer<DuePaymentCard>(this)));
}

// Static and given a QPointer by value, because the card can be deleted while the payment is
// awaited. Nothing is awaited before the payment itself; an await added earlier would need a new
// check of self after it.
QCoro::Task<> DuePaymentCard::runSubmit(QPointer<DuePaymentCard> self) {
    try {
        const QString id = self->id();
        const QString amount = self->inputs_.amountController
                                   ? self->inputs_.amountController->text().trimmed()
                                   : QString();
        const QString discount = self->inputs_.discountController
                                     ? self->inputs_.discountController->text().trimmed()
                                     : QString();
        const QString method = self->inputs_.selectedPaymentMethod
                                   ? self->inputs_.selectedPaymentMethod->get()
                                   : QString();
        const QString dateText = submitDateText(self->inputs_.selectedPaymentDate
                                                    ? self->inputs_.selectedPaymentDate->get()
                                                    : std::nullopt);
        // Copied into the coroutine, so the callable outlives inputs_ if the card goes during the
        // payment.
        const DuePaymentCardInputs::SubmitPayment pay = self->inputs_.onSubmitPayment;
        const std::optional<QString> pending =
            self->inputs_.card.getBillAmount ? self->inputs_.card.getBillAmount() : std::nullopt;
        const PaymentCheck check = checkPayment(amount, discount, method, pending);
        // Replaces the flags set when the form was drawn, which reflect presence alone, with the
        // result of the full check.
        self->methodError.set(check.methodMissing);
        self->methodValid.set(!check.methodMissing);
        self->amountError.set(check.amountFault);
        self->amountValid.set(!check.amountFault);
        if (!check.ok()) {
            // The refusal is said here, at once, and once: the form's shake and the scroll to
            // the marked field follow on the next frame.
            ModernToast::showError(check.reason);
            FormValidationUX::submitAttempted().set(true);
            // The form or the card may be gone by the next frame, so both are held by pointers
            // that turn null.
            const QPointer<ShakeWidget> shake = self->shakeKey_;
            platform::async::afterNextFrame(self.data(), [self, shake] {
                if (self)
                    FormValidationUX::handleInvalidSubmit(self.data(), shake.data());
            });
        } else if (pay) {
            FormValidationUX::submitAttempted().set(false);
            // An empty discount is passed on as none, not as an empty text.
            QCoro::Task<> paying =
                pay(id, amount, method, dateText,
                    discount.isEmpty() ? std::nullopt : std::optional<QString>(discount));
            co_await std::move(paying);
        }
    } catch (const std::exception& error) {
        // Catching the failure here lets the code below run, so the card accepts a new submit
        // after a failed payment.
        AppLogger::e(QStringLiteral("Due payment submit failed: "),
                     QString::fromUtf8(error.what()));
    }
    // Checked again because the card may have been deleted during the await. The state is
    // recomputed, not set to false, as the list may still be recording.
    if (self) {
        self->ownSubmitRunning_ = false;
        self->updateSubmitting();
    }
}

} // namespace corvane
