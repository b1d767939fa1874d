#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_result.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const QString kFailedToSend = QStringLiteral("Failed to send OTP");
const QString kFailedToResend = QStringLiteral("Failed to resend OTP");
const QString kResent = QStringLiteral("OTP resent successfully");
const QString kVerificationFailed = QStringLiteral("OTP verification failed");
const QString kVerifyMobileFirst = QStringLiteral("Please verify mobile number first");
const QString kInvalidOtp = QStringLiteral("Please enter a valid 4-digit OTP");

// The text of what a host's callback threw.
QString thrownText(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// A text value of `object` under `key`, trimmed; empty when absent or not a text.
QString textAt(const JsonObject& object, std::string_view key) {
    const Json* value = object.if_contains(key);
    if (value == nullptr || !value->is_string())
        return {};
    return platform::json::anyAsText(*value).trimmed();
}

// "verify_email" says the e-mail is verified: the number 1, or anything whose text is "1".
bool reportsVerifiedEmail(const JsonObject& answer) {
    const Json* value = answer.if_contains("verify_email");
    if (value == nullptr || value->is_null())
        return false;
    if (value->is_int64())
        return value->as_int64() == 1;
    if (value->is_uint64())
        return value->as_uint64() == 1;
    if (value->is_double() && value->as_double() == 1.0)
        return true;
    return platform::json::anyAsText(*value) == QLatin1String("1");
}

} // namespace

QString otpRoleName(OtpRole role) {
    switch (role) {
    case OtpRole::branch:
        return QStringLiteral("branch");
    case OtpRole::partner:
        return QStringLiteral("partner");
    case OtpRole::employee:
        return QStringLiteral("employee");
    case OtpRole::salesman:
        return QStringLiteral("salesman");
    }
    return {};
}

GenericOtpController::GenericOtpController(EmailVerified onEmailVerified,
                                           MobileVerified onMobileVerified, OtpRole role,
                                           Options options)
    : mobile(new TextEditingController(this))
    , email(new TextEditingController(this))
    , username(new TextEditingController(this))
    , phoneOtp(new TextEditingController(this))
    , emailOtp(new TextEditingController(this))
    , onEmailVerified_(std::move(onEmailVerified))
    , onMobileVerified_(std::move(onMobileVerified))
    , role_(role)
    , options_(std::move(options)) {}

GenericOtpController::~GenericOtpController() {
    phoneTimer_.cancel();
    emailTimer_.cancel();
}

void GenericOtpController::onInit() {
    FormValidationUX::reset();
    if (options_.initialUserId && !options_.initialUserId->isEmpty())
        userId.set(*options_.initialUserId);
    initializeDefaultCountry();
}

void GenericOtpController::onClose() {
    phoneTimer_.cancel();
    emailTimer_.cancel();
    for (QPointer<TextEditingController>* input :
         {&mobile, &email, &username, &phoneOtp, &emailOtp})
        delete input->data();
}

void GenericOtpController::initializeDefaultCountry() {
    try {
        if (selectedCountry.get())
            return;
        if (std::optional<CountryInfo> india = CountryList::byIsoCode(QStringLiteral("IN")))
            selectedCountry.set(std::move(india));
    } catch (const std::exception& e) {
        AppLogger::e(QStringLiteral("GenericOtpController: Error initializing country: ") +
                     QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::e(QStringLiteral("GenericOtpController: Error initializing country: unknown"));
    }
}

QString GenericOtpController::callingCode() const {
    const std::optional<CountryInfo>& country = selectedCountry.get();
    return country ? country->callingCode : QString();
}

QString GenericOtpController::textOf(const QPointer<TextEditingController>& input) {
    return input ? input->text() : QString();
}

void GenericOtpController::tryClear(const QPointer<TextEditingController>& input) {
    if (input)
        input->clear();
}

void GenericOtpController::trySet(const QPointer<TextEditingController>& input,
                                  const QString& text) {
    if (input)
        input->setText(text);
}

QCoro::Task<bool> GenericOtpController::validated(QWidget* context, ShakeWidget* shakeKey,
                                                  std::function<bool()> check) {
    if (shakeKey == nullptr)
        co_return check();
    auto running = FormValidationUX::runValidation(context, shakeKey, std::move(check));
    const bool valid = co_await std::move(running);
    co_return valid;
}

QString GenericOtpController::idOf(const JsonObject& answer) {
    for (const std::string_view key :
         {std::string_view("user_id"), std::string_view("employee_id")}) {
        const Json* value = answer.if_contains(key);
        if (value == nullptr || value->is_null())
            continue;
        const QString id = platform::json::anyAsText(*value).trimmed();
        if (!id.isEmpty())
            return id;
    }
    return {};
}

std::pair<QString, QString>
GenericOtpController::verifiedNameAndEmail(const JsonObject& answer) const {
    QString name;
    QString address;
    if (const Json* user = answer.if_contains("user"); user != nullptr && user->is_object()) {
        name = textAt(user->get_object(), "username");
        address = textAt(user->get_object(), "email");
    }
    if (name.isEmpty())
        name = textOf(username).trimmed();
    if (address.isEmpty())
        address = textOf(email).trimmed();
    return {name, address};
}

// --- Sending and verifying -------------------------------------------------------------------

QCoro::Task<> GenericOtpController::sendMobileOtp(QWidget* context, bool isResend,
                                                  ShakeWidget* shakeKey) {
    if (requestRunning_)
        co_return;
    requestRunning_ = true;
    const QPointer<GenericOtpController> self(this);
    const QPointer<QWidget> host(context);
    const bool hasHost = context != nullptr;
    if (!isResend) {
        auto checking = validated(context, shakeKey, [this] { return validateMobile(); });
        const bool valid = co_await std::move(checking);
        if (!self)
            co_return;
        if (!valid) {
            requestRunning_ = false;
            co_return;
        }
    }
    const QString endpoint = isEditingMobile.get() && !userId.get().isEmpty()
                                 ? QStringLiteral("change_mobile")
                                 : QStringLiteral("send_resend_otp");
    isLoading.set(true);
    boost::json::object body;
    body["countryCode"] = callingCode().toStdString();
    body["phoneno"] = textOf(mobile).trimmed().toStdString();
    if (!userId.get().isEmpty())
        body["user_id"] = userId.get().toStdString();
    auto sending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    requestRunning_ = false;
    isLoading.set(false);
    if (hasHost && !host)
        co_return;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Error: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()),
                               host);
    } else if (isStatusOne(result)) {
        const QString id = idOf(result.object());
        if (!id.isEmpty())
            userId.set(id);
        ModernToast::showSuccess(
            result.plainMessageOr(isResend ? kResent
                                           : QStringLiteral("Mobile OTP sent successfully")),
            host);
        if (!isResend)
            showMobileOtpSection.set(true);
        startMobileResendTimer();
    } else {
        ModernToast::showError(result.plainMessageOr(isResend ? kFailedToResend : kFailedToSend),
                               host);
    }
}

QCoro::Task<bool> GenericOtpController::verifyMobileOtp(QWidget* context, ShakeWidget* shakeKey) {
    if (requestRunning_)
        co_return false;
    requestRunning_ = true;
    const QPointer<GenericOtpController> self(this);
    const QPointer<QWidget> host(context);
    const bool hasHost = context != nullptr;
    phoneOtpError.set(false);
    auto checking = validated(context, shakeKey, [this] { return validateMobileOtp(); });
    const bool valid = co_await std::move(checking);
    if (!self)
        co_return false;
    if (!valid || (hasHost && !host)) {
        requestRunning_ = false;
        co_return false;
    }
    if (userId.get().isEmpty()) {
        requestRunning_ = false;
        ModernToast::showError(QStringLiteral("Please send OTP first"));
        co_return false;
    }
    const QString endpoint = isEditingMobile.get() ? QStringLiteral("verify_mobile_otp")
                                                   : QStringLiteral("verify_phone");
    isLoading.set(true);
    boost::json::object body;
    body["countryCode"] = callingCode().toStdString();
    body["phoneno"] = textOf(mobile).trimmed().toStdString();
    body["user_id"] = userId.get().toStdString();
    body["otp"] = textOf(phoneOtp).trimmed().toStdString();
    body["is_verify"] = otpRoleName(role_).toStdString();
    auto sending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;
    const auto finish = [this](bool verified) {
        requestRunning_ = false;
        isLoading.set(false);
        return verified;
    };
    if (hasHost && !host)
        co_return finish(false);
    if (result.failed()) {
        phoneOtpError.set(true);
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
        co_return finish(false);
    }
    if (!result.isHttpOk()) {
        phoneOtpError.set(true);
        ModernToast::showError(QStringLiteral("OTP verification failed: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()),
                               host);
        co_return finish(false);
    }
    if (!isStatusOne(result)) {
        phoneOtpError.set(true);
        ModernToast::showError(result.plainMessageOr(kVerificationFailed), host);
        co_return finish(false);
    }

    const JsonObject answer = result.object();
    const QString id = idOf(answer);
    if (!id.isEmpty())
        userId.set(id);
    ModernToast::showSuccess(
        result.plainMessageOr(QStringLiteral("Mobile OTP verified successfully")), host);
    const QString number = textOf(mobile).trimmed();
    isMobileVerified.set(true);
    showMobileSection.set(false);
    isEditingMobile.set(false);
    showMobileOtpSection.set(false);
    savedMobile = number;
    verifiedCountryCode.set(callingCode());
    verifiedMobile.set(number);

    std::exception_ptr thrown;
    try {
        if (onMobileVerified_) {
            auto mobileDone = onMobileVerified_(userId.get(), answer);
            co_await std::move(mobileDone);
        }
    } catch (...) {
        thrown = std::current_exception();
    }
    if (!self)
        co_return false;
    if (!thrown) {
        if (reportsVerifiedEmail(answer)) {
            const auto [name, address] = verifiedNameAndEmail(answer);
            if (!name.isEmpty() && !address.isEmpty()) {
                isEmailVerified.set(true);
                showNameEmailSection.set(false);
                showEmailOtpSection.set(false);
                verifiedName.set(name);
                verifiedEmail.set(address);
                savedName = name;
                savedEmail = address;
                try {
                    if (onEmailVerified_) {
                        auto emailDone = onEmailVerified_(userId.get());
                        co_await std::move(emailDone);
                    }
                } catch (...) {
                    thrown = std::current_exception();
                }
                if (!self)
                    co_return false;
            } else {
                isEmailVerified.set(false);
                showNameEmailSection.set(true);
            }
        } else {
            showNameEmailSection.set(true);
        }
    }
    if (thrown) {
        phoneOtpError.set(true);
        ModernToast::showError(QStringLiteral("Error: ") + thrownText(thrown));
        co_return finish(false);
    }
    co_return finish(true);
}

QCoro::Task<> GenericOtpController::sendEmailOtp(QWidget* context, bool isResend,
                                                 ShakeWidget* shakeKey) {
    if (requestRunning_)
        co_return;
    if (isResend && userId.get().isEmpty()) {
        ModernToast::showError(kVerifyMobileFirst);
        co_return;
    }
    requestRunning_ = true;
    const QPointer<GenericOtpController> self(this);
    const QPointer<QWidget> host(context);
    const bool hasHost = context != nullptr;
    if (!isResend) {
        auto checking = validated(context, shakeKey, [this] { return validateEmailForm(); });
        const bool valid = co_await std::move(checking);
        if (!self)
            co_return;
        if (!valid) {
            requestRunning_ = false;
            co_return;
        }
    }
    const QString endpoint = isEditingEmail.get() ? QStringLiteral("change_email")
                                                  : QStringLiteral("send_resend_email_otp");
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = userId.get().toStdString();
    body["username"] = textOf(username).trimmed().toStdString();
    body["email"] = textOf(email).trimmed().toStdString();
    auto sending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    requestRunning_ = false;
    isLoading.set(false);
    if (hasHost && !host)
        co_return;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Exception: ") + result.failure());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Error: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()),
                               host);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(
            result.plainMessageOr(isResend ? kResent
                                           : QStringLiteral("Email OTP sent successfully")),
            host);
        if (!isResend)
            showEmailOtpSection.set(true);
        startEmailResendTimer();
    } else {
        ModernToast::showError(result.plainMessageOr(isResend ? kFailedToResend : kFailedToSend),
                               host);
    }
}

QCoro::Task<bool> GenericOtpController::verifyEmailOtp(QWidget* context, ShakeWidget* shakeKey) {
    if (requestRunning_)
        co_return false;
    requestRunning_ = true;
    const QPointer<GenericOtpController> self(this);
    const QPointer<QWidget> host(context);
    const bool hasHost = context != nullptr;
    emailOtpError.set(false);
    auto checking = validated(context, shakeKey, [this] { return validateEmailOtp(); });
    const bool valid = co_await std::move(checking);
    if (!self)
        co_return false;
    if (!valid || (hasHost && !host)) {
        requestRunning_ = false;
        co_return false;
    }
    if (userId.get().isEmpty()) {
        requestRunning_ = false;
        ModernToast::showError(kVerifyMobileFirst);
        co_return false;
    }
    const QString endpoint =
        isEditingEmail.get() ? QStringLiteral("verify_email_otp") : QStringLiteral("verify_email");
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = userId.get().toStdString();
    body["username"] = textOf(username).trimmed().toStdString();
    body["email"] = textOf(email).trimmed().toStdString();
    body["otp"] = textOf(emailOtp).trimmed().toStdString();
    body["is_verify"] = otpRoleName(role_).toStdString();
    auto sending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;
    const auto finish = [this](bool verified) {
        requestRunning_ = false;
        isLoading.set(false);
        return verified;
    };
    if (hasHost && !host)
        co_return finish(false);
    if (result.failed()) {
        emailOtpError.set(true);
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
        co_return finish(false);
    }
    if (!result.isHttpOk()) {
        emailOtpError.set(true);
        ModernToast::showError(QStringLiteral("OTP verification failed: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()),
                               host);
        co_return finish(false);
    }
    if (!isStatusOne(result)) {
        emailOtpError.set(true);
        ModernToast::showError(result.plainMessageOr(kVerificationFailed), host);
        co_return finish(false);
    }

    const JsonObject answer = result.object();
    const QString id = idOf(answer);
    if (!id.isEmpty())
        userId.set(id);
    ModernToast::showSuccess(
        result.plainMessageOr(QStringLiteral("Email OTP verified successfully")), host);
    isEmailVerified.set(true);
    isEditingEmail.set(false);
    const auto [name, address] = verifiedNameAndEmail(answer);
    verifiedName.set(name);
    verifiedEmail.set(address);
    savedEmail = address;
    savedName = name;
    showEmailOtpSection.set(false);
    showNameEmailSection.set(false);
    std::exception_ptr thrown;
    try {
        if (onEmailVerified_) {
            auto emailDone = onEmailVerified_(userId.get());
            co_await std::move(emailDone);
        }
    } catch (...) {
        thrown = std::current_exception();
    }
    if (!self)
        co_return false;
    if (thrown) {
        emailOtpError.set(true);
        ModernToast::showError(QStringLiteral("Error: ") + thrownText(thrown));
        co_return finish(false);
    }
    co_return finish(true);
}

// --- Countdowns ------------------------------------------------------------------------------

void GenericOtpController::startResendTimer(platform::async::Timer& timer, Flag& canResend,
                                            platform::state::Rx<int>& seconds) {
    canResend.set(false);
    seconds.set(resendSeconds);
    timer.cancel();
    timer = platform::async::Clock::instance().callEvery(resendTickMs, this,
                                                         [&timer, &canResend, &seconds] {
                                                             if (seconds.get() <= 0) {
                                                                 canResend.set(true);
                                                                 timer.cancel();
                                                                 return;
                                                             }
                                                             seconds.set(seconds.get() - 1);
                                                         });
}

void GenericOtpController::startMobileResendTimer() {
    startResendTimer(phoneTimer_, canResendPhoneOtp, phoneResendTimer);
}

void GenericOtpController::startEmailResendTimer() {
    startResendTimer(emailTimer_, canResendEmailOtp, emailResendTimer);
}

// --- Validators ------------------------------------------------------------------------------

bool GenericOtpController::validateMobile() {
    const ValidationResult check =
        MobileValidator::validateMobile(textOf(mobile).trimmed(), selectedCountry.get());
    mobileError.set(!check.isValid);
    mobileSuccess.set(check.isValid);
    if (!check.isValid)
        ModernToast::showError(
            check.errorMessage.value_or(QStringLiteral("Please enter a valid mobile number")));
    return check.isValid;
}

void GenericOtpController::validateMobileField() {
    const ValidationResult check =
        MobileValidator::validateMobile(textOf(mobile).trimmed(), selectedCountry.get());
    mobileError.set(!check.isValid);
    mobileSuccess.set(check.isValid);
}

std::optional<int> GenericOtpController::getExpectedMobileLength() const {
    return MobileValidator::getExpectedLength(selectedCountry.get());
}

bool GenericOtpController::validateId() {
    if (!userId.get().isEmpty())
        return true;
    ModernToast::showError(kVerifyMobileFirst);
    return false;
}

bool GenericOtpController::validateName() {
    const bool valid = !textOf(username).trimmed().isEmpty();
    nameError.set(!valid);
    nameSuccess.set(valid);
    if (!valid)
        ModernToast::showError(QStringLiteral("Please enter a valid name Full Name"));
    return valid;
}

bool GenericOtpController::isEmailAddress(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

bool GenericOtpController::validateEmail() {
    const bool valid = isEmailAddress(textOf(email).trimmed());
    emailError.set(!valid);
    emailSuccess.set(valid);
    if (!valid)
        ModernToast::showError(QStringLiteral("Please enter a valid email"));
    return valid;
}

bool GenericOtpController::validateEmailForm() {
    if (!validateId())
        return false;
    const bool name = validateName();
    const bool address = validateEmail();
    return name && address;
}

bool GenericOtpController::validateMobileOtp() {
    const bool valid = textOf(phoneOtp).trimmed().size() == otpLength;
    phoneOtpError.set(!valid);
    if (!valid)
        ModernToast::showError(kInvalidOtp);
    return valid;
}

bool GenericOtpController::validateEmailOtp() {
    const bool valid = textOf(emailOtp).trimmed().size() == otpLength;
    emailOtpError.set(!valid);
    if (!valid)
        ModernToast::showError(kInvalidOtp);
    return valid;
}

// --- Existing data and edits -----------------------------------------------------------------

void GenericOtpController::loadExistingData(ExistingData data) {
    if (!data.name.isEmpty()) {
        trySet(username, data.name);
        verifiedName.set(data.name);
        savedName = data.name;
    }
    if (!data.email.isEmpty()) {
        trySet(email, data.email);
        verifiedEmail.set(data.email);
        savedEmail = data.email;
    }
    if (!data.mobile.isEmpty()) {
        trySet(mobile, data.mobile);
        verifiedMobile.set(data.mobile);
        savedMobile = data.mobile;
    }
    if (!data.countryCode.isEmpty())
        verifiedCountryCode.set(data.countryCode);
    if (!data.existingUserId.isEmpty())
        userId.set(data.existingUserId);

    if (data.mobileVerified) {
        isMobileVerified.set(true);
        showMobileSection.set(false);
        showMobileOtpSection.set(false);
    } else if (!data.mobile.isEmpty()) {
        isMobileVerified.set(false);
        showMobileSection.set(true);
    }
    if (data.emailVerified) {
        isEmailVerified.set(true);
        showNameEmailSection.set(false);
        showEmailOtpSection.set(false);
    } else if (!data.email.isEmpty()) {
        isEmailVerified.set(false);
        showNameEmailSection.set(true);
    } else if (data.mobileVerified) {
        // A verified number with no e-mail yet: the e-mail entry opens, so that "Send Email
        // OTP" has the inputs its check needs.
        showNameEmailSection.set(true);
    }
    resetErrorSuccessStates();
}

void GenericOtpController::editMobileNumber() {
    if (textOf(mobile).isEmpty() && !verifiedMobile.get().isEmpty())
        trySet(mobile, verifiedMobile.get());
    savedMobile = textOf(mobile);
    isEditingMobile.set(true);
    showMobileSection.set(true);
    showMobileOtpSection.set(false);
    isMobileVerified.set(false);
    tryClear(phoneOtp);
}

void GenericOtpController::cancelEditMobile() {
    trySet(mobile, savedMobile);
    isEditingMobile.set(false);
    showMobileSection.set(false);
    showMobileOtpSection.set(false);
    isMobileVerified.set(true);
    tryClear(phoneOtp);
}

void GenericOtpController::editEmail() {
    if (textOf(email).isEmpty() && !verifiedEmail.get().isEmpty())
        trySet(email, verifiedEmail.get());
    if (textOf(username).isEmpty() && !verifiedName.get().isEmpty())
        trySet(username, verifiedName.get());
    savedEmail = textOf(email);
    savedName = textOf(username);
    isEditingEmail.set(true);
    showNameEmailSection.set(true);
    showEmailOtpSection.set(false);
    isEmailVerified.set(false);
    tryClear(emailOtp);
}

void GenericOtpController::cancelEditEmail() {
    trySet(email, savedEmail);
    trySet(username, savedName);
    isEditingEmail.set(false);
    showNameEmailSection.set(false);
    showEmailOtpSection.set(false);
    isEmailVerified.set(true);
    tryClear(emailOtp);
}

// --- Reset -----------------------------------------------------------------------------------

void GenericOtpController::clearTextControllers() {
    for (const QPointer<TextEditingController>* input :
         {&mobile, &email, &username, &phoneOtp, &emailOtp})
        tryClear(*input);
}

void GenericOtpController::resetErrorSuccessStates() {
    for (Flag* flag : {&mobileError, &mobileSuccess, &emailError, &emailSuccess, &nameError,
                       &nameSuccess, &phoneOtpError, &emailOtpError, &isUsernameTyping,
                       &isEmailTyping, &isPhoneOtpTyping, &isEmailOtpTyping})
        flag->set(false);
}

void GenericOtpController::resetFlowStates() {
    showMobileSection.set(true);
    for (Flag* flag : {&showMobileOtpSection, &isMobileVerified, &showNameEmailSection,
                       &showEmailOtpSection, &isEmailVerified, &isEditingMobile, &isEditingEmail})
        flag->set(false);
    savedMobile.clear();
    savedEmail.clear();
    savedName.clear();
}

void GenericOtpController::resetTimers() {
    phoneTimer_.cancel();
    emailTimer_.cancel();
    canResendPhoneOtp.set(true);
    canResendEmailOtp.set(false);
    phoneResendTimer.set(0);
    emailResendTimer.set(0);
}

void GenericOtpController::resetAll() {
    clearTextControllers();
    resetErrorSuccessStates();
    resetFlowStates();
    resetTimers();
    for (platform::state::Rx<QString>* text :
         {&userId, &verifiedName, &verifiedEmail, &verifiedCountryCode, &verifiedMobile})
        text->set(QString());
    isLoading.set(false);
    initializeDefaultCountry();
}

} // namespace corvane
