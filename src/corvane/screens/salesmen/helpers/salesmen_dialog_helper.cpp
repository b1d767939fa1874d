/*
 * Runs a chain of dialogs as coroutines: a step awaits AppDialogHelper::getDialog and reads the
 * value its dialog was closed with. The partner id travels from the selection through the method
 * choice to the code dialog, and closing a dialog without a value ends the chain there. Callbacks
 * that are not set are skipped. Acceptance of a code is passed back through a shared flag and a
 * shared guarded pointer to the dialog, because the check runs inside the dialog while the flow
 * waits outside it. The access callback runs after the code dialog has closed.
 */
#include "corvane/screens/salesmen/helpers/salesmen_dialog_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::async::Guard;

// An empty string stands for a missing id, and showAccessChoiceDialog filters on that. An id of 7
// becomes "7".
QString idOf(const SalesGarageAddListGaragePartner& partner) {
    return partner.id ? QString::number(*partner.id) : QString();
}

// The next dialog opens once the one before has closed and the dialog lock is free again.
QCoro::Task<> afterRelease() {
    // The extra millisecond makes this wait end after the release delay instead of at the same
    // moment.
    co_await platform::async::delay(AppDialogHelper::releaseDelayMs + 1);
}

// The code checked; an accepted one closes the dialog (access is granted once it has closed).
QCoro::Task<>
verifyCode(std::function<QCoro::Task<bool>(QString, QString, std::function<void()>)> verifyOtp,
           QString partnerId, QString code, std::shared_ptr<bool> granted,
           std::shared_ptr<QPointer<AccessOtpDialog>> shown) {
    // Without a callback the code is dropped: the flag stays false and the dialog stays open.
    if (!verifyOtp)
        co_return;
    // The success callback holds both shared pointers by value, so they stay valid however late it
    // is called. It sets the flag before it closes the dialog, because closing lets showOtpDialog
    // go on and read that flag.
    auto checking = verifyOtp(partnerId, code, [granted, shown] {
        *granted = true;
        // The pointer is null once the dialog has been destroyed; then there is nothing left to
        // close.
        if (*shown)
            platform::ui::OverlayHost::closeEnclosing(shown->data(), true);
    });
    // The returned bool is not read: acceptance is reported through the success callback alone.
    co_await std::move(checking);
}

// The bool that tells how the send went is dropped, so the caller learns just that the send has
// ended.
QCoro::Task<> sendCode(std::function<QCoro::Task<bool>(QString)> sendOtp, QString partnerId) {
    if (!sendOtp)
        co_return;
    auto sending = sendOtp(partnerId);
    co_await std::move(sending);
}

} // namespace

// --- "Enter OTP" ------------------------------------------------------------------------------

AccessOtpDialog::AccessOtpDialog(std::function<QCoro::Task<>(QString)> verify,
                                 std::function<QCoro::Task<>()> resend, QWidget* parent)
    : QWidget(parent)
    , verify_(std::move(verify))
    , resend_fn_(std::move(resend))
    , code_(new TextEditingController(this)) {
    setObjectName(QStringLiteral("accessOtpDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The boxes write into code_, which pressVerify reads; the input and the button therefore work
    // on the same text.
    input_ = new CustomOtpInput(code_, 4, content);
    input_->setAccessibleName(QStringLiteral("OTP"));
    input_->editor()->setAccessibleName(QStringLiteral("OTP"));
    // Typing and the "Verify" button both end in runVerify, which ignores a request while another
    // check is running.
    input_->setOnChanged([this](const QString& text) {
        // The fourth digit verifies at once.
        if (text.trimmed().size() == 4)
            platform::async::fireAndForget(runVerify(text.trimmed()), this);
    });
    column->addWidget(input_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    status_ = new QLabel(content);
    status_->setObjectName(QStringLiteral("accessOtpStatus"));
    resend_ = new QPushButton(QStringLiteral("Resend"), content);
    resend_->setObjectName(QStringLiteral("accessOtpResend"));
    resend_->setAccessibleName(QStringLiteral("Resend"));
    resend_->setFlat(true);
    resend_->setStyleSheet(themed(QStringLiteral("color: @danger;")));
    connect(resend_, &QPushButton::clicked, this, [this] { pressResend(); });
    row->addWidget(status_);
    row->addStretch();
    row->addWidget(resend_);
    column->addLayout(row);

    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Enter OTP");
    params.message = QStringLiteral("We have sent a 4-digit OTP on registered contact.");
    params.icon = QStringLiteral("sms");
    params.color = ThemeColors::accent();
    params.confirmText = QStringLiteral("Verify");
    params.showCancel = false;
    params.content = content;
    // The button shares this flag with runVerify, so setting it there switches the spinner without
    // a further call.
    params.confirmLoading = verifying_;
    params.onConfirm = [this] { pressVerify(); };
    body_ = new CustomLogoutDialog(std::move(params), this);
    body_->confirmButton()->setAccessibleName(QStringLiteral("Verify"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body_);
    // This comes last because it calls refresh(), which writes to status_ and resend_ created
    // above.
    startCountdown();
}

AccessOtpDialog::~AccessOtpDialog() {
    // Closing the dialog in any way stops its countdown.
    timer_.cancel();
}

QPushButton* AccessOtpDialog::verifyButton() const {
    return body_->confirmButton();
}

QString AccessOtpDialog::statusText() const {
    return status_->text();
}

// Used for the first countdown and again after a resend. The old timer is cancelled first, so a
// restart leaves a single timer ticking.
void AccessOtpDialog::startCountdown() {
    timer_.cancel();
    secondsLeft_ = kResendSeconds;
    canResend_ = false;
    timer_ = platform::async::Clock::instance().callEvery(1000, this, [this] { tick(); });
    refresh();
}

// Counts down once a second. From 30, thirty ticks bring the counter to 0; the tick after that
// finds 0, makes the resend available and stops the timer.
void AccessOtpDialog::tick() {
    if (secondsLeft_ > 0) {
        --secondsLeft_;
    } else {
        canResend_ = true;
        timer_.cancel();
    }
    refresh();
}

// Brings the widgets in line with canResend_ and secondsLeft_; whatever changes those two must
// call it afterwards. While waiting, the text reads for example "Resend in 30s" and the button is
// hidden.
void AccessOtpDialog::refresh() {
    status_->setText(canResend_ ? QStringLiteral("Didn't receive OTP?")
                                : QStringLiteral("Resend in %1s").arg(secondsLeft_));
    resend_->setVisible(canResend_);
    resend_->setEnabled(canResend_);
}

void AccessOtpDialog::pressVerify() {
    // The length is taken after trimming, as in the input's own handler: " 123" counts three
    // characters and is refused with the toast.
    const QString code = code_->text().trimmed();
    if (code.size() != 4) {
        ModernToast::showError(QStringLiteral("Enter 4-digit OTP"));
        return;
    }
    platform::async::fireAndForget(runVerify(code), this);
}

QCoro::Task<> AccessOtpDialog::runVerify(QString code) {
    // One check at a time.
    if (verifying_->get() || !verify_)
        co_return;
    // The dialog can be closed and destroyed while the check is awaited. The guard tells
    // afterwards whether the members may still be touched.
    const Guard alive(this);
    // Set before the check starts, so that a second request arriving during the wait stops at the
    // test above.
    verifying_->set(true);
    auto checking = verify_(std::move(code));
    co_await std::move(checking);
    if (alive)
        verifying_->set(false);
}

// The method is public and can be called without the button, so it tests the countdown state
// itself.
void AccessOtpDialog::pressResend() {
    if (canResend_)
        platform::async::fireAndForget(runResend(), this);
}

// The new countdown starts when the send has returned, whatever its outcome. If the dialog is gone
// by then, nothing is restarted.
QCoro::Task<> AccessOtpDialog::runResend() {
    const Guard alive(this);
    if (resend_fn_) {
        auto sending = resend_fn_();
        co_await std::move(sending);
    }
    if (alive)
        startCountdown();
}

// --- The flow ----------------------------------------------------------------------------------

QCoro::Task<> SalesmenDialogHelper::showAccessChoiceDialog(
    QString garageId, std::function<void(QString)> onAccessGranted,
    std::function<QString(QString)> garageName, QList<Partner> partners) {
    // A partner without an id cannot be asked: it is not offered.
    QList<Partner> offered;
    for (const Partner& partner : partners)
        if (!idOf(partner).isEmpty())
            offered.append(partner);
    // Also reached when partners were given but none of them has an id.
    if (offered.isEmpty()) {
        ModernToast::showError(QStringLiteral("No partners available for this garage"));
        co_return;
    }
    // A single partner leaves nothing to choose, so its id goes straight on to the access method.
    QString partnerId = idOf(offered.first());
    if (offered.size() > 1) {
        auto choosing = showPartnerSelectionDialog(offered);
        // No value means that the dialog was closed without a choice, which ends the flow
        // silently.
        const std::optional<QString> chosen = co_await std::move(choosing);
        if (!chosen)
            co_return;
        partnerId = *chosen;
        // This wait belongs to the branch that showed a dialog; with a single partner no earlier
        // dialog of this flow has to release the lock.
        co_await afterRelease();
    }
    auto asking = showAccessMethodDialog(std::move(garageId), std::move(partnerId),
                                         std::move(onAccessGranted), std::move(garageName));
    co_await std::move(asking);
}

QCoro::Task<std::optional<QString>>
SalesmenDialogHelper::showPartnerSelectionDialog(QList<Partner> partners) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("partnerSelectionDialog"));
    content->setAttribute(Qt::WA_StyledBackground, true);
    content->setStyleSheet(themed(
        QStringLiteral("#partnerSelectionDialog { background: @surface; border-radius: 16px; }")));
    auto* column = new QVBoxLayout(content);
    auto* title = new QLabel(QStringLiteral("Select Partner"), content);
    title->setObjectName(QStringLiteral("partnerSelectionTitle"));
    column->addWidget(title);
    for (const Partner& partner : partners) {
        // A missing and an empty username both become "Unknown". The optional is dereferenced in
        // the other branch, where it is known to hold text.
        const QString name = partner.username.value_or(QString()).isEmpty()
                                 ? QStringLiteral("Unknown")
                                 : *partner.username;
        auto* row = new QPushButton(name + QStringLiteral("  \u203A"), content);
        row->setObjectName(QStringLiteral("partnerRow"));
        row->setAccessibleName(name);
        row->setFlat(true);
        // The id becomes the result of the dialog: the click closes the enclosing overlay with it,
        // and the code after the await below turns it back into text.
        const QString id = idOf(partner);
        QObject::connect(row, &QPushButton::clicked, row,
                         [row, id] { platform::ui::OverlayHost::closeEnclosing(row, id); });
        column->addWidget(row);
    }
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), content);
    cancel->setObjectName(QStringLiteral("partnerCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setFlat(true);
    // Closes without passing an id, in contrast to the partner rows.
    QObject::connect(cancel, &QPushButton::clicked, cancel,
                     [cancel] { platform::ui::OverlayHost::closeEnclosing(cancel); });
    column->addWidget(cancel, 0, Qt::AlignRight);
    auto showing = AppDialogHelper::getDialog(content);
    const QVariant chosen = co_await std::move(showing);
    // Invalid and null results both count as no choice; a partner row yields a non-null id string.
    if (!chosen.isValid() || chosen.isNull())
        co_return std::nullopt;
    co_return chosen.toString();
}

QCoro::Task<>
SalesmenDialogHelper::showAccessMethodDialog(QString garageId, QString partnerId,
                                             std::function<void(QString)> onAccessGranted,
                                             std::function<QString(QString)> garageName) {
    // Shared by the button's spinner, the click handler and the running send, so it lives until
    // the last of them is done.
    auto sending = std::make_shared<platform::state::Rx<bool>>(false);
    // 1: "With OTP" (after its send), 2: "Access".
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Choose Access Method");
    params.message = QStringLiteral("Select how you want to access this garage.");
    params.icon = QStringLiteral("verified_user");
    params.color = ThemeColors::accent();
    params.confirmText = QStringLiteral("With OTP");
    params.cancelText = QStringLiteral("Access");
    params.confirmLoading = sending;
    // Both buttons are wired below.
    params.onConfirm = [] {};
    params.onCancel = [] {};
    auto* body = new CustomLogoutDialog(std::move(params));
    body->setObjectName(QStringLiteral("accessMethodDialog"));
    body->confirmButton()->setAccessibleName(QStringLiteral("With OTP"));
    body->cancelButton()->setAccessibleName(QStringLiteral("Access"));
    const QPointer<CustomLogoutDialog> dialog(body);
    // The click handler gets its own copy of the callback and does not capture this, so it does
    // not depend on the helper's lifetime.
    const auto send = onSendOtp;
    // The dialog's buttons are wired after construction: the confirm waits for the send.
    auto* helperBody = body;
    QObject::connect(
        helperBody->confirmButton(), &QPushButton::clicked, helperBody,
        [dialog, sending, send, partnerId] {
            // A further click while the code is being sent is ignored, so one press leads to one
            // send.
            if (!dialog || sending->get())
                return;
            sending->set(true);
            // The coroutine lambda takes its values as parameters, not captures. Parameters are
            // copied into the coroutine's frame, while captures live in the closure, a temporary
            // that is gone when the coroutine resumes after its first suspension.
            platform::async::fireAndForget(
                [](QPointer<CustomLogoutDialog> d, std::shared_ptr<platform::state::Rx<bool>> busy,
                   std::function<QCoro::Task<bool>(QString)> sendOtp, QString id) -> QCoro::Task<> {
                    if (sendOtp) {
                        auto s = sendOtp(id);
                        co_await std::move(s);
                    }
                    // The flag is shared and may be reset even when the dialog is gone; closing
                    // needs the dialog and is therefore tested.
                    busy->set(false);
                    if (d)
                        platform::ui::OverlayHost::closeEnclosing(d, 1);
                }(dialog, sending, send, partnerId),
                dialog.data());
        });
    QObject::connect(helperBody->cancelButton(), &QPushButton::clicked, helperBody, [dialog] {
        if (dialog)
            platform::ui::OverlayHost::closeEnclosing(dialog, 2);
    });
    auto showing = AppDialogHelper::getDialog(body);
    const QVariant choice = co_await std::move(showing);
    // A dialog closed without a choice converts to 0, matches neither branch and ends the flow.
    if (choice.toInt() == 1) {
        co_await afterRelease();
        auto coding = showOtpDialog(std::move(onAccessGranted), partnerId);
        co_await std::move(coding);
    } else if (choice.toInt() == 2) {
        // Covers both the name lookup and the request, so an exception from either ends in a toast
        // and does not leave this coroutine. The request callback is read from the member after
        // the dialog has closed, so the helper must still exist then.
        try {
            const QString name = garageName ? garageName(garageId) : QStringLiteral("Garage");
            if (onSendRequest) {
                auto requesting = onSendRequest(name, partnerId);
                co_await std::move(requesting);
            }
        } catch (...) {
            AppLogger::e(QStringLiteral("Error processing access request"));
            ModernToast::showError(QStringLiteral("Error processing request. Please try again."));
        }
    }
}

QCoro::Task<> SalesmenDialogHelper::showOtpDialog(std::function<void(QString)> onAccessGranted,
                                                  QString partnerId) {
    auto granted = std::make_shared<bool>(false);
    // Created empty because the verify callback must capture it before the dialog exists; it is
    // filled right after construction.
    auto shown = std::make_shared<QPointer<AccessOtpDialog>>();
    const auto verifyOtp = onVerifyOtp;
    const auto sendOtp = onSendOtp;
    auto* dialog = new AccessOtpDialog(
        [verifyOtp, partnerId, granted, shown](QString code) {
            return verifyCode(verifyOtp, partnerId, std::move(code), granted, shown);
        },
        [sendOtp, partnerId] { return sendCode(sendOtp, partnerId); });
    *shown = dialog;
    auto showing = AppDialogHelper::getDialog(dialog);
    co_await std::move(showing);
    // The widget may outlive its overlay for a while, so the countdown is stopped here without
    // waiting for the destructor.
    if (*shown)
        (*shown)->stopCountdown();
    // Read after the close, so whatever the callback opens does not meet this dialog on screen.
    if (*granted && onAccessGranted)
        onAccessGranted(partnerId);
}

} // namespace corvane
