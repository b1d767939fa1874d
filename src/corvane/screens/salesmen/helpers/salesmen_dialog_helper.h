// The dialogs of the access flow, by which a salesman gains access to a business already on the
// platform: the partner to ask ("Select Partner"), how to ask ("Choose Access Method": a code
// sent to the partner, or a request the partner accepts later) and the code ("Enter OTP", with
// a 30-second countdown before a resend). The requests are the controller's, given as three
// callbacks. Each dialog opens once the one before it has closed.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage_partner.h"
#include "platform/async/timer.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace corvane {

class CustomLogoutDialog;
class CustomOtpInput;
class TextEditingController;

// The body of "Enter OTP": the code boxes, the countdown text and "Resend", "Verify".
class AccessOtpDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kResendSeconds = 30;

    // `verify` is given the code (its spinner shows until it returns); `resend` sends again.
    AccessOtpDialog(std::function<QCoro::Task<>(QString)> verify,
                    std::function<QCoro::Task<>()> resend, QWidget* parent = nullptr);
    ~AccessOtpDialog() override;

    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QPushButton* resendButton() const { return resend_; }
    [[nodiscard]] QPushButton* verifyButton() const;
    [[nodiscard]] CustomOtpInput* otpInput() const { return input_; }
    [[nodiscard]] int secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool timerRunning() const { return timer_.isActive(); }

    // "Verify": four characters (trimmed) go to the check, anything else is refused.
    void pressVerify();
    void pressResend();
    // The dialog closed: its countdown ends.
    void stopCountdown() { timer_.cancel(); }

private:
    void startCountdown();
    void tick();
    void refresh();
    QCoro::Task<> runVerify(QString code);
    QCoro::Task<> runResend();

    std::function<QCoro::Task<>(QString)> verify_;
    std::function<QCoro::Task<>()> resend_fn_;
    TextEditingController* code_ = nullptr;
    CustomOtpInput* input_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* resend_ = nullptr;
    CustomLogoutDialog* body_ = nullptr;
    std::shared_ptr<platform::state::Rx<bool>> verifying_ =
        std::make_shared<platform::state::Rx<bool>>(false);
    int secondsLeft_ = kResendSeconds;
    bool canResend_ = false;
    platform::async::Timer timer_;
};

class SalesmenDialogHelper final {
public:
    using Partner = SalesGarageAddListGaragePartner;

    std::function<QCoro::Task<bool>(QString partnerId)> onSendOtp;
    // Given the code and what to run once it is accepted.
    std::function<QCoro::Task<bool>(QString partnerId, QString otp,
                                    std::function<void()> onSuccess)>
        onVerifyOtp;
    std::function<QCoro::Task<bool>(QString garageName, QString partnerId)> onSendRequest;

    // The flow for one business: its partners (those without an id are not offered), then the
    // access method, then the code. `onAccessGranted` is given the partner's id once the code
    // is accepted.
    QCoro::Task<> showAccessChoiceDialog(QString garageId,
                                         std::function<void(QString partnerId)> onAccessGranted,
                                         std::function<QString(QString garageId)> garageName,
                                         QList<Partner> partners);
    // "Select Partner": the chosen partner's id, none when closed.
    QCoro::Task<std::optional<QString>> showPartnerSelectionDialog(QList<Partner> partners);
    QCoro::Task<> showAccessMethodDialog(QString garageId, QString partnerId,
                                         std::function<void(QString partnerId)> onAccessGranted,
                                         std::function<QString(QString garageId)> garageName);
    QCoro::Task<> showOtpDialog(std::function<void(QString partnerId)> onAccessGranted,
                                QString partnerId);
};

} // namespace corvane
