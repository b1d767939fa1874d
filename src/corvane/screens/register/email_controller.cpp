#include "corvane/screens/register/email_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/email_send_otp_entity.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/helper/login_type_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace corvane {

namespace {

using platform::json::toJsonString;

void pushCodeScreen(const QString& username, const QString& email) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    navigator->push(
        [username, email](const platform::nav::RouteSettings&) -> QWidget* {
            return new EmailOtp(username, email);
        },
        EmailOtp::routeName);
}

QWidget* currentScreen() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return navigator != nullptr ? navigator->currentPage() : nullptr;
}

} // namespace

EmailController::EmailController() = default;
EmailController::~EmailController() = default;

void EmailController::onInit() {
    platform::async::fireAndForget(fetchStep(), this);
}

QCoro::Task<> EmailController::fetchStep() {
    QCoro::Task<std::optional<StepCounterEntity>> fetch =
        LoginTypeHelper::fetchStep(this, std::nullopt, isLoading);
    co_await std::move(fetch);
}

bool EmailController::isValidEmail(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern.match(text).hasMatch();
}

void EmailController::onUsernameChanged() {
    usernameError.set(false);
    usernameValid.set(usernameController.text().trimmed().size() >= minUsernameLength);
}

void EmailController::onEmailChanged() {
    emailError.set(false);
    const QString email = emailController.text().trimmed();
    emailValid.set(!email.isEmpty() && isValidEmail(email));
}

void EmailController::validateUsername() {
    const bool valid = usernameController.text().trimmed().size() >= minUsernameLength;
    usernameError.set(!valid);
    usernameValid.set(valid);
}

void EmailController::validateEmail() {
    const QString email = emailController.text().trimmed();
    const bool valid = !email.isEmpty() && isValidEmail(email);
    emailError.set(!valid);
    emailValid.set(valid);
}

bool EmailController::validateFields() {
    SignInSupport::dismissKeyboard();
    validateUsername();
    validateEmail();
    if (usernameError.get() || emailError.get())
        return false;
    const QString username = usernameController.text().trimmed();
    const QString email = emailController.text().trimmed();
    if (username.isEmpty() || email.isEmpty())
        return false;
    return isValidEmail(email);
}

void EmailController::clearAllFields() {
    resetErrorStates();
}

void EmailController::resetErrorStates() {
    usernameError.set(false);
    emailError.set(false);
    usernameValid.set(false);
    emailValid.set(false);
}

QCoro::Task<> EmailController::sendOtpEmail() {
    if (!validateFields())
        co_return;
    isLoading.set(true);
    const platform::async::Guard alive(this);
    const QPointer<QWidget> screen(currentScreen());
    const bool hasScreen = !screen.isNull();
    const auto mounted = [&] { return !hasScreen || !screen.isNull(); };

    const QString username = usernameController.text();
    const QString email = emailController.text();
    bool opened = false;
    try {
        const std::optional<qint64> userId = Constants::prefs().getInt(Constants::kUserId);
        const HeaderMap headers = co_await buildHeaders();
        if (!alive)
            co_return;
        boost::json::object body;
        body["user_id"] = toJsonString(userId ? QString::number(*userId) : QString());
        body["username"] = toJsonString(username.trimmed());
        body["email"] = toJsonString(email.trimmed());
        ApiHelper::RequestOptions options;
        options.body = std::move(body);
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), SignInSupport::apiUrl(QStringLiteral("step2")), options);
        if (!alive)
            co_return;
        if (!mounted()) {
            isLoading.set(false);
            co_return;
        }
        if (answer.statusCode == 200) {
            const EmailSendOtpEntity entity =
                EmailSendOtpEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            if (entity.status == 1) {
                const QString message = SignInSupport::trimmedOr(entity.message, QString());
                if (!message.isEmpty())
                    ModernToast::showSuccess(message, screen);
                clearAllFields();
                resetErrorStates();
                opened = true;
            } else {
                ModernToast::showError(
                    SignInSupport::trimmedOr(entity.message, QStringLiteral("Failed to send OTP.")),
                    screen);
            }
        } else {
            ModernToast::showError(QStringLiteral("Server error: %1").arg(answer.statusCode),
                                   screen);
        }
    } catch (...) {
        if (!alive)
            co_return;
        ModernToast::showError(QStringLiteral("An error occurred. Please try again."), screen);
    }
    isLoading.set(false);
    if (opened)
        pushCodeScreen(username, email);
}

} // namespace corvane
