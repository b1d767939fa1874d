// Draws one contact verification block (GenericOtpController), top to bottom: the mobile part
// (the number with its country, the code boxes with their resend row, an edit's "Cancel" and
// "Update"; or the verified badge), the name and e-mail part likewise, and one action button
// whose label and action follow the flow. Everything shown comes from the controller; the view
// keeps only its shake wrappers: the action button and each "Update" shake apart, so a refused
// check shakes the button that was pressed.
//
// The widgets are built once and shown or hidden as the flags change, so nothing typed is lost
// when a request is refused.
#pragma once

#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "platform/state/rx.h"
#include "platform/ui/controller_page.h"

#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;

namespace corvane {

class BorderMobileTextField;
class BorderTextField;
class CustomOtpInput;
class NormalButton;
class ShakeWidget;

class GenericOtpVerificationView final : public platform::ui::ControllerPage<GenericOtpController> {
    Q_OBJECT
public:
    // What the action button offers now (the first rule that holds).
    enum class ButtonState { VerifyMobile, VerifyEmail, SendEmail, SendMobile };

    GenericOtpVerificationView(std::shared_ptr<GenericOtpController> controller,
                               CountryInitializer countryInitializer, bool isRedesign,
                               QWidget* parent = nullptr);
    ~GenericOtpVerificationView() override;

    [[nodiscard]] static ButtonState buttonStateOf(const GenericOtpController& controller);
    [[nodiscard]] static QString buttonLabel(ButtonState state);

    [[nodiscard]] bool isRedesign() const { return isRedesign_; }
    [[nodiscard]] BorderMobileTextField* mobileField() const { return mobileField_; }
    [[nodiscard]] CustomOtpInput* phoneOtpInput() const { return phoneOtp_; }
    [[nodiscard]] QLabel* phoneResend() const { return phoneResend_; }
    [[nodiscard]] NormalButton* mobileCancelButton() const { return mobileCancel_; }
    [[nodiscard]] NormalButton* mobileUpdateButton() const { return mobileUpdate_; }
    [[nodiscard]] NormalButton* mobileCancelOnlyButton() const { return mobileCancelOnly_; }
    [[nodiscard]] QWidget* mobileBadge() const { return mobileBadge_; }
    [[nodiscard]] QLabel* mobileBadgeValue() const { return mobileBadgeValue_; }
    [[nodiscard]] QAbstractButton* mobileEditButton() const { return mobileEdit_; }

    [[nodiscard]] BorderTextField* nameField() const { return nameField_; }
    [[nodiscard]] BorderTextField* emailField() const { return emailField_; }
    [[nodiscard]] CustomOtpInput* emailOtpInput() const { return emailOtp_; }
    [[nodiscard]] QLabel* emailResend() const { return emailResend_; }
    [[nodiscard]] NormalButton* emailCancelButton() const { return emailCancel_; }
    [[nodiscard]] NormalButton* emailUpdateButton() const { return emailUpdate_; }
    [[nodiscard]] NormalButton* emailCancelOnlyButton() const { return emailCancelOnly_; }
    [[nodiscard]] QWidget* emailBadge() const { return emailBadge_; }
    [[nodiscard]] QLabel* nameBadgeValue() const { return nameBadgeValue_; }
    [[nodiscard]] QLabel* emailBadgeValue() const { return emailBadgeValue_; }
    [[nodiscard]] QAbstractButton* emailEditButton() const { return emailEdit_; }

    [[nodiscard]] NormalButton* actionButton() const { return action_; }
    [[nodiscard]] ShakeWidget* actionShake() const { return actionShake_; }
    [[nodiscard]] ShakeWidget* mobileUpdateShake() const { return mobileUpdateShake_; }
    [[nodiscard]] ShakeWidget* emailUpdateShake() const { return emailUpdateShake_; }

private:
    void buildMobilePart();
    void buildNameEmailPart();
    QWidget* buildBadge(const QList<std::pair<QString, QLabel**>>& lines, const QString& editName,
                        QAbstractButton** editButton, std::function<void()> onEdit);
    QWidget* buildResendRow(QLabel** label, std::function<void()> onResend);
    QWidget* buildCancelUpdateRow(NormalButton** cancel, NormalButton** update,
                                  ShakeWidget** updateShake, std::function<void()> onCancel,
                                  std::function<void()> onUpdate);
    NormalButton* buildCancelOnly(std::function<void()> onCancel);

    void onMobileChanged(const QString& text);
    void onPhoneCodeChanged(const QString& code);
    void onEmailCodeChanged(const QString& code);
    void runAction();
    void refresh();
    void refreshResend(QLabel* label, bool canResend, int seconds);

    CountryInitializer countryInitializer_;
    bool isRedesign_;
    std::vector<platform::state::Subscription> subscriptions_;

    QWidget* mobilePart_ = nullptr;
    BorderMobileTextField* mobileField_ = nullptr;
    QWidget* phoneCodeBlock_ = nullptr;
    CustomOtpInput* phoneOtp_ = nullptr;
    QLabel* phoneResend_ = nullptr;
    QWidget* mobileEditRow_ = nullptr;
    NormalButton* mobileCancel_ = nullptr;
    NormalButton* mobileUpdate_ = nullptr;
    ShakeWidget* mobileUpdateShake_ = nullptr;
    NormalButton* mobileCancelOnly_ = nullptr;
    QWidget* mobileBadge_ = nullptr;
    QLabel* mobileBadgeValue_ = nullptr;
    QAbstractButton* mobileEdit_ = nullptr;

    QWidget* nameEmailPart_ = nullptr;
    BorderTextField* nameField_ = nullptr;
    BorderTextField* emailField_ = nullptr;
    QWidget* emailCodeBlock_ = nullptr;
    CustomOtpInput* emailOtp_ = nullptr;
    QLabel* emailResend_ = nullptr;
    QWidget* emailEditRow_ = nullptr;
    NormalButton* emailCancel_ = nullptr;
    NormalButton* emailUpdate_ = nullptr;
    ShakeWidget* emailUpdateShake_ = nullptr;
    NormalButton* emailCancelOnly_ = nullptr;
    QWidget* emailBadge_ = nullptr;
    QLabel* nameBadgeValue_ = nullptr;
    QLabel* emailBadgeValue_ = nullptr;
    QAbstractButton* emailEdit_ = nullptr;

    NormalButton* action_ = nullptr;
    ShakeWidget* actionShake_ = nullptr;
};

} // namespace corvane
