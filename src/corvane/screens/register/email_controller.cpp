/*
 * Keeps the two texts with an error and a valid flag for each, and posts them as "step2". Typing
 * clears the error and updates the valid flag; an error is raised only by validateUsername and
 * validateEmail, which validateFields runs together. isLoading is shared by the step fetch and the
 * send, and sendOtpEmail does nothing while it is up. An accepted answer resets the flags, lowers
 * isLoading and then pushes the code screen.
 */
#include "corvane/screens/register/email_controller.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/email_send_otp_entity.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/sign_in_request.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QRegularExpression>
#include <QWidget>

namespace corvane {

namespace {

using platform::json::toJsonString;

// The builder keeps its own copies of both strings, so it does not depend on the caller's when the
// navigator runs it. Without a navigator nothing happens.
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

// The pattern spans the whole text, so a stray space fails it and the callers here trim first. A
// domain of "x.io" passes, "x.i" fails because the last part needs two letters, and "x" fails for
// want of a dot.
bool EmailController::isValidEmail(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern.match(text).hasMatch();
}

// A name still too short is just not marked valid, not marked wrong, while it is typed. Spaces at
// the ends do not count: " a " has length 1, below the minimum of 2.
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
    // Both checks run before either result is read, so two wrong fields are marked at the same
    // time.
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
    // One request at a time: a second press while the code is being sent does nothing.
    if (isLoading.get())
        co_return;
    if (!validateFields())
        co_return;
    isLoading.set(true);
    const SignInScreen screen = SignInScreen::current();
    // Copied before the wait, so edits made while the request runs do not reach the code screen.
    const QString username = usernameController.text();
    const QString email = emailController.text();
    std::optional<qint64> userId;
    try {
        if (const qint64 stored = Session::userId(); stored > 0)
            userId = stored;
    } catch (...) {
        SignInRequest::showFailure(screen);
        // Needed on this path too: left up, isLoading would turn away every later press.
        isLoading.set(false);
        co_return;
    }
    SignInCall call;
    call.endpoint = QStringLiteral("step2");
    // The id travels as text: a stored 42 goes as "42", while 0 or less counts as no user and goes
    // as an empty string.
    call.body["user_id"] = toJsonString(userId ? QString::number(*userId) : QString());
    call.body["username"] = toJsonString(username.trimmed());
    call.body["email"] = toJsonString(email.trimmed());
    call.screen = screen;
    call.refusal = QStringLiteral("Failed to send OTP.");
    call.judge = &SignInRequest::statusOneOf<EmailSendOtpEntity>;
    auto sending = SignInRequest::send(this, std::move(call));
    const SignInOutcome outcome = co_await std::move(sending);
    // With the owner gone no member may be touched, not even isLoading.
    if (outcome.ownerGone)
        co_return;
    if (outcome.accepted) {
        clearAllFields();
        resetErrorStates();
    }
    isLoading.set(false);
    // Comes last and uses only the local copies.
    if (outcome.accepted)
        pushCodeScreen(username, email);
}

} // namespace corvane
