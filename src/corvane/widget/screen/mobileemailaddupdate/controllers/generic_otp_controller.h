// The contact verification block that forms adding a person embed (a branch manager, a
// partner, an employee, a salesman's lead contact): the mobile number is proved by a 4-digit
// code and yields the person's id on the server, then the full name and the e-mail address are
// proved the same way on that id. A verified contact can be changed later through its edit
// flow ("change_mobile", "change_email"), which ends verified again.
//
//     auto block = registry.put<GenericOtpController>(
//         [] { return std::make_shared<GenericOtpController>(onEmail, onMobile, OtpRole::partner);
//         }, tag);
//
// Each host builds, registers and removes its own instance; the host learns the results through
// the two callbacks, which the block awaits. One request runs at a time: a send or a
// verification asked for while one runs returns at once, so the fourth digit, the button and an
// autofilled code never verify twice.
#pragma once

#include "corvane/utils/country_list.h"
#include "platform/async/timer.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

class ShakeWidget;
class TextEditingController;

// Who the block verifies. The role only names the person in both verification requests
// ("is_verify").
enum class OtpRole { branch, partner, employee, salesman };

// "branch", "partner", "employee" or "salesman".
[[nodiscard]] QString otpRoleName(OtpRole role);

class GenericOtpController final : public platform::state::Controller {
    Q_OBJECT

public:
    using Flag = platform::state::Rx<bool>;
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;
    // Called, and awaited, when the e-mail counts as verified; given the person's id.
    using EmailVerified = std::function<QCoro::Task<>(QString userId)>;
    // Called, and awaited, when the mobile number is verified; given the person's id and the
    // decoded answer.
    using MobileVerified =
        std::function<QCoro::Task<>(QString userId, platform::json::JsonObject answer)>;

    struct Options {
        // The id of an existing person (editing); copied to userId on init when not empty.
        std::optional<QString> initialUserId;
    };

    struct ExistingData {
        QString countryCode;
        QString email;
        bool emailVerified = false;
        QString existingUserId;
        QString mobile;
        bool mobileVerified = false;
        QString name;
    };

    static constexpr int otpLength = 4;
    static constexpr int resendSeconds = 30;
    static constexpr int resendTickMs = 1000;

    GenericOtpController(EmailVerified onEmailVerified, MobileVerified onMobileVerified,
                         OtpRole role, Options options = {});
    ~GenericOtpController() override;

    [[nodiscard]] OtpRole role() const { return role_; }

    // The five inputs. They go when the controller closes; every reading copes with that.
    QPointer<TextEditingController> mobile;
    QPointer<TextEditingController> email;
    QPointer<TextEditingController> username;
    QPointer<TextEditingController> phoneOtp;
    QPointer<TextEditingController> emailOtp;

    CountryRx selectedCountry;

    Flag showMobileSection{true};
    Flag showMobileOtpSection{false};
    Flag isMobileVerified{false};
    Flag showNameEmailSection{false};
    Flag showEmailOtpSection{false};
    Flag isEmailVerified{false};
    Flag isEditingMobile{false};
    Flag isEditingEmail{false};

    // What cancelling an edit puts back.
    QString savedMobile;
    QString savedEmail;
    QString savedName;

    Flag mobileError{false};
    Flag mobileSuccess{false};
    Flag emailError{false};
    Flag emailSuccess{false};
    Flag nameError{false};
    Flag nameSuccess{false};
    Flag phoneOtpError{false};
    Flag emailOtpError{false};
    // Set by the view while the user types; the block itself does not read them.
    Flag isUsernameTyping{false};
    Flag isEmailTyping{false};
    Flag isPhoneOtpTyping{false};
    Flag isEmailOtpTyping{false};

    // A send or verify request is running.
    Flag isLoading{false};

    // What the verified badges show.
    platform::state::Rx<QString> verifiedName;
    platform::state::Rx<QString> verifiedEmail;
    platform::state::Rx<QString> verifiedCountryCode;
    platform::state::Rx<QString> verifiedMobile;
    // The person's id on the server.
    platform::state::Rx<QString> userId;

    Flag canResendPhoneOtp{true};
    Flag canResendEmailOtp{true};
    // Seconds left before a resend is offered.
    platform::state::Rx<int> phoneResendTimer{0};
    platform::state::Rx<int> emailResendTimer{0};

    // Fills the block with an existing person: each given contact is either verified or
    // filled into its open input.
    void loadExistingData(ExistingData data);

    // `context` is the host's widget: once it is gone an answer only clears isLoading (null:
    // no host to outlive). With `shakeKey` the check runs through FormValidationUX (toasts
    // held back, the button shakes); without one its toasts show.
    QCoro::Task<> sendMobileOtp(QWidget* context, bool isResend = false,
                                ShakeWidget* shakeKey = nullptr);
    QCoro::Task<> sendEmailOtp(QWidget* context, bool isResend = false,
                               ShakeWidget* shakeKey = nullptr);
    // True when the contact is verified now.
    QCoro::Task<bool> verifyMobileOtp(QWidget* context, ShakeWidget* shakeKey = nullptr);
    QCoro::Task<bool> verifyEmailOtp(QWidget* context, ShakeWidget* shakeKey = nullptr);

    // 30-second countdowns with 1-second ticks on the app Clock; a new one replaces the old.
    void startMobileResendTimer();
    void startEmailResendTimer();

    // Validators: each sets its flags and shows its error toast on failure.
    bool validateMobile();
    bool validateId();
    bool validateName();
    bool validateEmail();
    bool validateEmailForm();
    bool validateMobileOtp();
    bool validateEmailOtp();
    // validateMobile's flags without a toast (while typing).
    void validateMobileField();
    [[nodiscard]] std::optional<int> getExpectedMobileLength() const;
    [[nodiscard]] static bool isEmailAddress(const QString& text);

    void editMobileNumber();
    void cancelEditMobile();
    void editEmail();
    void cancelEditEmail();

    // Back to a fresh block: mobile entry shown, e-mail hidden, nothing verified, no id. A
    // selected country stays.
    void resetAll();

    // The calling code sent and shown ("+91"); "" without a country.
    [[nodiscard]] QString callingCode() const;
    // An input's text; "" once the input is gone.
    [[nodiscard]] static QString textOf(const QPointer<TextEditingController>& input);

protected:
    void onInit() override;
    void onClose() override;

private:
    enum class Kind { Mobile, Email };

    void initializeDefaultCountry();
    void clearTextControllers();
    static void tryClear(const QPointer<TextEditingController>& input);
    static void trySet(const QPointer<TextEditingController>& input, const QString& text);
    void resetErrorSuccessStates();
    void resetFlowStates();
    void resetTimers();
    void startResendTimer(platform::async::Timer& timer, Flag& canResend,
                          platform::state::Rx<int>& seconds);
    // Runs `check` through FormValidationUX with a key, or directly without one.
    static QCoro::Task<bool> validated(QWidget* context, ShakeWidget* shakeKey,
                                       std::function<bool()> check);
    // The answer's "user_id", else "employee_id", as text; empty when neither.
    [[nodiscard]] static QString idOf(const platform::json::JsonObject& answer);
    // Name and e-mail from the answer's "user" map, else from the inputs (trimmed).
    [[nodiscard]] std::pair<QString, QString>
    verifiedNameAndEmail(const platform::json::JsonObject& answer) const;

    EmailVerified onEmailVerified_;
    MobileVerified onMobileVerified_;
    OtpRole role_;
    Options options_;
    // Up from the call of a send or verification to its end: a second one returns at once.
    bool requestRunning_ = false;
    platform::async::Timer phoneTimer_;
    platform::async::Timer emailTimer_;
};

} // namespace corvane
