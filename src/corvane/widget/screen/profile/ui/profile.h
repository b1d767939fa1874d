// The signed-in user's own profile ("/profile"): the verification of the own mobile number and
// e-mail address by code (and their change), then the personal details (photo, full name,
// birth and anniversary dates, location, address), a customer's company details (company, work
// type, up to three business phones, GST number and certificate) and, in employee mode, the KYC
// numbers and documents. One bottom button follows the flow (send or verify a code, then
// "Update Profile"); under it "Delete Account" opens the confirmation of the account deletion.
//
// Every value lives in the shared ProfileDetailController and every action is one of its
// operations; the screen keeps only which extra phone rows are open. The widgets are built once
// and shown or hidden as the flags change, so nothing typed is lost when a check refuses.
#pragma once

#include "corvane/widget/country_initializer.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace corvane {

class BorderMobileTextField;
class BorderTextField;
class CustomDateTimePicker;
class CustomOtpInput;
class DeleteController;
class NormalButton;
class ProfileDetailController;
class ShakeWidget;
class TextEditingController;

class Profile final : public QWidget {
    Q_OBJECT
public:
    // What the bottom button runs.
    enum class ButtonAction { SendMobileOtp, VerifyMobileOtp, SendEmailOtp, VerifyEmailOtp, Save };
    struct ButtonState {
        QString label;
        ButtonAction action = ButtonAction::SendMobileOtp;
    };
    // The first of the button's rules that holds for the controller's flags.
    [[nodiscard]] static ButtonState buttonStateOf(const ProfileDetailController& controller);

    // `isEmployee` or an "isEmployee" true in `arguments` opens employee mode;
    // "showInitialValidation" true marks the missing fields once the screen shows. Finds the
    // registered ProfileDetailController and DeleteController, or registers them.
    explicit Profile(bool isEmployee = false, QVariantMap arguments = {},
                     QWidget* parent = nullptr);
    ~Profile() override;

    [[nodiscard]] ProfileDetailController& controller() const { return *controller_; }
    [[nodiscard]] DeleteController& deleteController() const { return *deletion_; }
    [[nodiscard]] bool showPhone2() const { return showPhone2_.get(); }
    [[nodiscard]] bool showPhone3() const { return showPhone3_.get(); }

    // The shown field with this label (object name "profileField:" and the label), else null.
    [[nodiscard]] QWidget* field(const QString& label) const;
    // The shown section header with this title, else null.
    [[nodiscard]] QWidget* sectionHeader(const QString& title) const;
    [[nodiscard]] BorderMobileTextField* mobileField() const { return mobileField_; }
    [[nodiscard]] BorderTextField* emailField() const { return emailField_; }
    [[nodiscard]] CustomOtpInput* mobileOtpInput() const { return mobileOtp_; }
    [[nodiscard]] CustomOtpInput* emailOtpInput() const { return emailOtp_; }
    [[nodiscard]] QLabel* mobileResend() const { return mobileResend_; }
    [[nodiscard]] QLabel* emailResend() const { return emailResend_; }
    [[nodiscard]] QWidget* mobileCard() const { return mobileCard_; }
    [[nodiscard]] QWidget* emailCard() const { return emailCard_; }
    [[nodiscard]] QWidget* mobileVerifiedRow() const { return mobileVerified_; }
    [[nodiscard]] QWidget* emailVerifiedRow() const { return emailVerified_; }
    [[nodiscard]] QLabel* mobileVerifiedValue() const { return mobileVerifiedValue_; }
    [[nodiscard]] QAbstractButton* mobileEditButton() const { return mobileEdit_; }
    [[nodiscard]] QAbstractButton* emailEditButton() const { return emailEdit_; }
    [[nodiscard]] NormalButton* bottomButton() const { return button_; }
    [[nodiscard]] ShakeWidget* shakeKey() const { return shake_; }
    [[nodiscard]] QAbstractButton* deleteLink() const { return deleteLink_; }
    [[nodiscard]] GenericProfileImageSection* photoSection() const { return photo_; }
    // The document section on screen: the KYC section in employee mode, else the GST section
    // of a customer; null for anyone else.
    [[nodiscard]] GenericDocumentImageSection* documentSection() const;
    [[nodiscard]] GenericDocumentImageSection* kycSection() const { return kyc_; }
    [[nodiscard]] GenericDocumentImageSection* gstSection() const { return gst_; }
    // The shown "Add another phone" button and the remove button of phone row 2 or 3.
    [[nodiscard]] QAbstractButton* addPhoneButton() const;
    [[nodiscard]] QAbstractButton* removePhoneButton(int row) const;

    // --- What the taps run ---

    void pressButton();
    // "Update Profile": the checks, then the save; nothing while one runs.
    void save();
    QCoro::Task<> tapLocation();
    // A place of the place search, or its "cleared" answer.
    void applyLocationResult(const QVariantMap& result);
    QCoro::Task<> tapWorkType();
    void addAnotherPhone();
    void removePhone(int row);
    void tapDeleteAccount();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    QCoro::Task<> loadProfile();
    void placeStoredImages();
    void checkLoginTypeForEmployeeMode();

    QWidget* buildVerification();
    QWidget* buildMobileCard();
    QWidget* buildEmailCard();
    QWidget* buildVerifiedRow(const QString& caption, QLabel** value, const QString& editName,
                              QAbstractButton** edit, std::function<void()> onEdit);
    QLabel* buildResendLine(std::function<bool()> canResend, std::function<void()> onResend);
    QWidget* buildEditRow(std::function<void()> onCancel, std::function<void()> onUpdate,
                          const QString& namePrefix);
    QWidget* buildIdentity();
    QWidget* buildContact();
    QWidget* buildCustomer();
    QWidget* buildKyc();
    QWidget* buildExtraPhone(int row);
    BorderTextField* textField(const QString& label, const QString& hint,
                               TextEditingController& text);
    CustomDateTimePicker* dateField(const QString& label,
                                    platform::state::Rx<std::optional<QDateTime>>& date,
                                    platform::state::Rx<bool>& error,
                                    platform::state::Rx<bool>& success);
    // Keeps a field's marks in step with its flags (either may be null).
    void followMarks(QWidget* field, platform::state::Rx<bool>* error,
                     platform::state::Rx<bool>* success);
    void watch(platform::state::Subscription subscription);
    void refresh();
    void refreshResend(QLabel* label, bool canResend, int seconds);
    void refreshButtonBusy();
    QCoro::Task<> runSave();

    QVariantMap arguments_;
    std::shared_ptr<ProfileDetailController> controller_;
    std::shared_ptr<DeleteController> deletion_;
    CountryInitializer countryInitializer_;
    platform::state::Rx<bool> showPhone2_{false};
    platform::state::Rx<bool> showPhone3_{false};
    // Busy from the press of "Update Profile" until the save ends, and while a request runs.
    platform::state::Rx<bool> saving_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    // The shown name of the chosen work type.
    TextEditingController* workTypeText_ = nullptr;
    bool opened_ = false;
    std::vector<platform::state::Subscription> watches_;

    QScrollArea* scroll_ = nullptr;
    QWidget* mobileCard_ = nullptr;
    BorderMobileTextField* mobileField_ = nullptr;
    QWidget* mobileCode_ = nullptr;
    CustomOtpInput* mobileOtp_ = nullptr;
    QLabel* mobileResend_ = nullptr;
    QWidget* mobileEditRow_ = nullptr;
    QWidget* mobileVerified_ = nullptr;
    QLabel* mobileVerifiedValue_ = nullptr;
    QAbstractButton* mobileEdit_ = nullptr;
    QWidget* emailCard_ = nullptr;
    BorderTextField* emailField_ = nullptr;
    QWidget* emailCode_ = nullptr;
    CustomOtpInput* emailOtp_ = nullptr;
    QLabel* emailResend_ = nullptr;
    QWidget* emailEditRow_ = nullptr;
    QWidget* emailVerified_ = nullptr;
    QLabel* emailVerifiedValue_ = nullptr;
    QAbstractButton* emailEdit_ = nullptr;
    QWidget* identity_ = nullptr;
    QWidget* contact_ = nullptr;
    QWidget* customer_ = nullptr;
    QWidget* kycPart_ = nullptr;
    QWidget* phone2Row_ = nullptr;
    QWidget* phone3Row_ = nullptr;
    QWidget* addPhone_ = nullptr;
    QPointer<GenericProfileImageSection> photo_;
    QPointer<GenericDocumentImageSection> kyc_;
    QPointer<GenericDocumentImageSection> gst_;
    NormalButton* button_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QAbstractButton* deleteLink_ = nullptr;
};

} // namespace corvane
