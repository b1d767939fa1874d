/*
 * Builds the mobile number form and keeps it in step with LoginController. Listeners on the
 * country and the check results call refreshField for the hint, length limit and marks, and
 * refreshError for the message below the field. The number is checked when the editor loses the
 * focus, through eventFilter, and again on sending. onSendPressed validates with the shake, starts
 * fetching the push token on the side and then awaits the controller's login.
 */
#include "corvane/screens/register/login.h"

#include "corvane/core/constants.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/register/sign_in_form_column.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/services/push_messaging.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QFocusEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kErrorRed = detail::argb(Shades::red500);

// Makes the device's push token ready for the code check; every failure is swallowed.
QCoro::Task<> saveFcmTokenIfNeeded() {
    // Uses only Constants and the services, nothing of the page, so it can go on after the page is
    // closed. A token already stored ends it before the messaging service is asked.
    try {
        Constants::loadFcmToken();
        if (!Constants::fcmToken.isEmpty())
            co_return;
        const QString token =
            co_await platform::services::Services::instance().pushMessaging().getToken();
        // An empty token is not stored, so fcmToken stays empty and the next send asks the service
        // again.
        if (!token.isEmpty())
            Constants::saveFcmToken(token);
    } catch (...) {
        // Not available here, or not yet: the code check asks again.
    }
}

} // namespace

Login::Login(QWidget* parent)
    : ControllerPage(SignInSupport::signInController<LoginController>(), parent) {
    setObjectName(QStringLiteral("loginScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    column_ = new SignInFormColumn(this);
    layout->addWidget(column_);
    column_->addHeading(QStringLiteral("smartphone"), QStringLiteral("Welcome back!"),
                        QStringLiteral("Enter your mobile number to continue"));
    column_->addFieldLabel(QStringLiteral("Mobile number"));

    LoginController* controller = this->controller();
    mobileField_ =
        new BorderMobileTextField(&controller->mobileController, &controller->selectedCountry);
    mobileField_->setObjectName(QStringLiteral("loginMobileField"));
    mobileField_->setTextInputAction(TextInputAction::Done);
    mobileField_->setOnChanged([controller](const QString&) { controller->onMobileTyped(); });
    // Leaving the field shows what is wrong with the number typed.
    mobileField_->editor()->installEventFilter(this);
    mobileField_->setOnCountryTap(
        [](QWidget* context, BorderMobileTextField::CountryRx& country, QSize screenSize) {
            platform::async::fireAndForget(
                CountryInitializer().showCountryPicker(context, country, screenSize), context);
        });
    column_->addWidget(mobileField_);

    errorLabel_ = new QLabel;
    errorLabel_->setObjectName(QStringLiteral("loginMobileError"));
    errorLabel_->setWordWrap(true);
    // The style's font carries no colour, so the colour is set through the style sheet below.
    errorLabel_->setFont(getAppTextStyle(kErrorRed, 500, 13).font);
    errorLabel_->setStyleSheet(
        QStringLiteral("color: %1; padding-top: 6px;").arg(kErrorRed.name()));
    column_->addWidget(errorLabel_);

    column_->addFlexibleGap(gapReserve);

    sendButton_ = new NormalButton(QStringLiteral("Send OTP"), [this] {
        platform::async::fireAndForget(onSendPressed(), this);
    });
    sendButton_->setObjectName(QStringLiteral("loginSendButton"));
    sendButton_->setPadding(QMargins(0, 0, 0, 0));
    // The button follows the controller's flag, so nothing here has to switch its loading state on
    // or off.
    sendButton_->setIsLoading(&controller->isLoading);
    shake_ = new ShakeWidget(sendButton_);
    column_->addWidget(shake_);
    column_->addSpacing(20);

    termsLink_ = column_->addLinkLine(QStringLiteral("By continuing, you agree to our "),
                                      QStringLiteral("Terms & Conditions"), [] {
                                          // The handler captures nothing of the page and looks up
                                          // the navigator at the time of the click; without one
                                          // the click only takes the keyboard focus away.
                                          SignInSupport::dismissKeyboard();
                                          if (auto* navigator = platform::nav::Navigator::current())
                                              navigator->pushNamed(QStringLiteral("/terms"));
                                      });
    termsLink_->setObjectName(QStringLiteral("loginTermsLink"));

    // Enter anywhere in the form sends, as the button does; the number field has the focus
    // whenever the screen shows.
    column_->setSubmitAction([this] { platform::async::fireAndForget(onSendPressed(), this); });
    column_->setInitialFocus(mobileField_->editor());

    // The field follows the country (hint, length) and the check's result.
    const auto onField = [this](const auto&) { refreshField(); };
    subscriptions_.push_back(controller->selectedCountry.listen(onField));
    subscriptions_.push_back(controller->mobileError.listen(onField));
    subscriptions_.push_back(controller->mobileValid.listen(onField));
    const auto onError = [this](const auto&) { refreshError(); };
    // mobileError has two listeners, since it decides both the mark on the field and whether the
    // message shows.
    subscriptions_.push_back(controller->mobileError.listen(onError));
    subscriptions_.push_back(controller->mobileErrorText.listen(onError));

    // Screen start: India by default, and the country list read once so the picker opens at
    // once. (Push tokens are fetched when the code is sent; this desktop has no refresh stream.)
    CountryInitializer().initCountry(controller->selectedCountry);
    // A failure to read the list must not keep the login screen from opening.
    try {
        (void)CountryList::all();
    } catch (...) {
        // The picker reads the list again when it opens.
    }
    // Both parts are set directly for the start, without counting on a listener having run.
    refreshField();
    refreshError();
}

Login::~Login() = default;

// Only watches: the event always goes on to the base class, so the editor still handles its own
// loss of focus.
bool Login::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == mobileField_->editor()) {
        // The cast holds because the type was tested as FocusOut just above. Tabbing to the button
        // or clicking another field has the number checked; switching to another window or opening
        // a popup does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or the country picker taking the focus is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            controller()->onMobileFieldLeft();
    }
    return ControllerPage::eventFilter(watched, event);
}

// Hint and limit come from the same expected length, so they change together with the country. For
// a country with 9 digits the hint reads "Enter 9 digit number" and the limit is 9. Without a
// country the hint names no length and an unknown length gives a limit of 15.
void Login::refreshField() {
    LoginController* controller = this->controller();
    const std::optional<CountryInfo>& country = controller->selectedCountry.get();
    const std::optional<int> expected = controller->getExpectedMobileLength();
    mobileField_->setHint(country
                              ? QStringLiteral("Enter %1 digit number").arg(expected.value_or(10))
                              : QStringLiteral("Enter mobile number"));
    mobileField_->setMaxLength(expected.value_or(15));
    mobileField_->setHasError(controller->mobileError.get());
    mobileField_->setShowValidState(controller->mobileValid.get());
}

void Login::refreshError() {
    const QString text = controller()->mobileErrorText.get();
    // The flag and the text are separate values that change one after the other, so this can run
    // between the two changes. Asking for both keeps an empty message from showing, whichever is
    // set first.
    const bool show = controller()->mobileError.get() && !text.isEmpty();
    errorLabel_->setText(show ? text : QString());
    // Hidden rather than just emptied, so that the label and its padding take no room under the
    // field.
    errorLabel_->setVisible(show);
}

QCoro::Task<> Login::onSendPressed() {
    SignInSupport::dismissKeyboard();
    // The page may be closed while the shake runs. The guard reveals that afterwards, and the
    // shared pointer keeps the controller alive until login has ended.
    const platform::async::Guard alive(this);
    std::shared_ptr<LoginController> controller = sharedController();
    QCoro::Task<bool> validation = FormValidationUX::runValidation(
        this, shake_, std::function<bool()>([controller] { return controller->validateFields(); }));
    const bool valid = co_await std::move(validation);
    // Must come before the page is used again, as login below is given this page.
    if (!valid || !alive)
        co_return;
    // No autofill service to tell on this desktop.
    platform::async::fireAndForget(saveFcmTokenIfNeeded());
    // The token fetch started above is not awaited, so a slow or failing push service does not
    // hold up the login.
    QCoro::Task<> login = controller->login(this);
    co_await std::move(login);
}

} // namespace corvane
