/*
 * Builds the form over the texts and flags of EmailController and passes typing and presses back
 * to it. Typing makes the controller update its error and valid flags, and listeners on those
 * flags call refreshFields, which brings both fields up to date. The send button and Enter both
 * start onSendPressed, which validates with the shake and then leaves the request and the opening
 * of the next screen to sendOtpEmail.
 */
#include "corvane/screens/register/email.h"

#include "corvane/screens/register/email_controller.h"
#include "corvane/screens/register/sign_in_form_column.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Gives both fields the same look and length limit and ties each to a text object of the
// controller, which is where validation reads the text from, not from the widget.
BorderTextField* outlinedField(TextEditingController* text, const QString& hint) {
    auto* field = new BorderTextField;
    field->setBorderless(false);
    field->setController(text);
    // The caption stands above the box: no label (and no hint) on its edge.
    field->setLabel(QString());
    field->setHint(hint);
    field->setHeight(54);
    field->setMaxLength(EmailController::maxFieldLength);
    field->setMaxLines(1);
    return field;
}

} // namespace

Email::Email(QWidget* parent)
    : ControllerPage(SignInSupport::signInController<EmailController>(), parent) {
    setObjectName(QStringLiteral("emailScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    column_ = new SignInFormColumn(this);
    layout->addWidget(column_);
    column_->addHeading(QStringLiteral("email"), QStringLiteral("Welcome Back!"),
                        QStringLiteral("Login with your email to continue"));

    EmailController* controller = this->controller();
    column_->addFieldLabel(QStringLiteral("User name"));
    usernameField_ =
        outlinedField(&controller->usernameController, QStringLiteral("Enter your name"));
    usernameField_->setObjectName(QStringLiteral("emailUsernameField"));
    usernameField_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    usernameField_->setTextInputAction(TextInputAction::Next);
    usernameField_->setOnChanged([controller](const QString&) { controller->onUsernameChanged(); });
    column_->addWidget(usernameField_);
    column_->addSpacing(20);

    column_->addFieldLabel(QStringLiteral("Email address"));
    emailField_ = outlinedField(&controller->emailController, QStringLiteral("Enter Email"));
    emailField_->setObjectName(QStringLiteral("emailAddressField"));
    emailField_->setTextInputAction(TextInputAction::Done);
    emailField_->setOnChanged([controller](const QString&) { controller->onEmailChanged(); });
    column_->addWidget(emailField_);

    column_->addFlexibleGap(gapReserve);

    sendButton_ = new NormalButton(QStringLiteral("Send OTP"), [this] {
        platform::async::fireAndForget(onSendPressed(), this);
    });
    sendButton_->setObjectName(QStringLiteral("emailSendButton"));
    sendButton_->setPadding(QMargins(0, 0, 0, 0));
    // isLoading also covers the step fetch at the screen's start, so the button follows that as
    // well as its own request.
    sendButton_->setIsLoading(&controller->isLoading);
    shake_ = new ShakeWidget(sendButton_);
    column_->addWidget(shake_);
    column_->addSpacing(20);

    backLink_ =
        column_->addLinkLine(QStringLiteral("Prefer phone? "), QStringLiteral("Back to login"), [] {
            SignInSupport::dismissKeyboard();
            backToLogin();
        });
    backLink_->setObjectName(QStringLiteral("emailBackLink"));

    // Enter anywhere in the form sends, as the button does; the name field has the focus
    // whenever the screen shows.
    column_->setSubmitAction([this] { platform::async::fireAndForget(onSendPressed(), this); });
    column_->setInitialFocus(usernameField_->editor());

    // One handler serves the four flags: it ignores the value it is given, because refreshFields
    // reads all of them again.
    const auto onState = [this](const bool&) { refreshFields(); };
    for (platform::state::Rx<bool>* flag : {&controller->usernameError, &controller->emailError,
                                            &controller->usernameValid, &controller->emailValid})
        subscriptions_.push_back(flag->listen(onState));
    // Sets the starting state directly, without waiting for a first change.
    refreshFields();
}

Email::~Email() = default;

// Safe to run any number of times, as it only copies the current flags to the fields. A validation
// that sets an error flag and then a valid flag may pass through here after each, and the last
// pass leaves the fields right.
void Email::refreshFields() {
    EmailController* controller = this->controller();
    usernameField_->setHasError(controller->usernameError.get());
    usernameField_->setShowValidState(controller->usernameValid.get());
    emailField_->setHasError(controller->emailError.get());
    emailField_->setShowValidState(controller->emailValid.get());
}

void Email::backToLogin() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    if (navigator->depth() > 1)
        navigator->back();
    else
        navigator->replaceAllNamed(QStringLiteral("/login"));
}

QCoro::Task<> Email::onSendPressed() {
    SignInSupport::dismissKeyboard();
    // The page can be closed during the wait below. The guard tells afterwards whether it still
    // exists, and the shared pointer keeps the controller alive for the rest of the coroutine even
    // if the page is gone.
    const platform::async::Guard alive(this);
    std::shared_ptr<EmailController> controller = sharedController();
    // The check holds its own share of the controller, so it does not depend on the page when it
    // is run.
    QCoro::Task<bool> validation = FormValidationUX::runValidation(
        this, shake_, std::function<bool()>([controller] { return controller->validateFields(); }));
    const bool valid = co_await std::move(validation);
    // A page closed during the shake sends nothing, even when the fields were valid.
    if (!valid || !alive)
        co_return;
    // sendOtpEmail validates once more, so text changed since the first check is judged as it
    // stands at sending. Nothing of the page is used after this wait, so no second look at the
    // guard is needed.
    QCoro::Task<> send = controller->sendOtpEmail();
    co_await std::move(send);
}

} // namespace corvane
