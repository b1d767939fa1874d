/*
 * Loads the contact data, fills the form from it, checks the fields and posts the form. Listeners
 * connected at start run a field's rule whenever its text changes, whether a load or the user
 * changed it, while userEdited() gives a milder verdict for typing and records the field in
 * edited_, which prefill() consults. Sending runs the strict rules again before it builds the
 * request. Both requests are coroutines on a controller that can be closed while they wait, so
 * they test for that before they touch members again.
 */
#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QRegularExpression>

#include <exception>

namespace corvane {

ContactUsController::ContactUsController(QObject* parent)
    : platform::state::Controller(parent) {}

ContactUsController::~ContactUsController() = default;

// The listeners are connected before the load starts, so values the load writes into the fields
// also pass through the rules and set the valid and error flags.
void ContactUsController::onInit() {
    setupTextFieldListeners();
    platform::async::fireAndForget(fetchContactUsData(), this);
}

// Drops this controller's connections to the five fields, so a text change after closing no longer
// runs a rule.
void ContactUsController::onClose() {
    // The request path's owner guard stops a load or send in flight at its next wait.
    for (TextEditingController* field : {&nameController, &mobileController, &emailController,
                                         &messageController, &businessNameController})
        field->disconnect(this);
}

void ContactUsController::setupTextFieldListeners() {
    connect(&nameController, &TextEditingController::textChanged, this, [this] { validateName(); });
    connect(&mobileController, &TextEditingController::textChanged, this,
            [this] { validateMobile(); });
    connect(&emailController, &TextEditingController::textChanged, this,
            [this] { validateEmail(); });
    connect(&messageController, &TextEditingController::textChanged, this,
            [this] { validateMessage(); });
    connect(&businessNameController, &TextEditingController::textChanged, this,
            [this] { validateBusinessName(); });
}

// Fields are told apart by address: edited_ holds pointers to this object's own members, so they
// stay valid as long as the list does.
void ContactUsController::prefill(TextEditingController& field, const QString& value) {
    if (!edited_.contains(&field))
        field.setText(value);
}

// Run after the textChanged listener, this replaces the strict verdict with a milder one. With "a"
// typed as the e-mail, validateEmail() sets the error, then this clears it and sets valid, because
// the text is not blank. The strict rule decides again in validateAllFields().
void ContactUsController::userEdited(TextEditingController& field) {
    if (!edited_.contains(&field))
        edited_.append(&field);
    // The mobile number keeps its strict rule while typing, so its error can be set again at once
    // and its message stays in step with the text.
    if (&field == &mobileController) {
        mobileError.set(false);
        validateMobile();
        return;
    }
    const bool filled = !field.text().trimmed().isEmpty();
    const auto mark = [filled](platform::state::Rx<bool>& error, platform::state::Rx<bool>& valid) {
        error.set(false);
        valid.set(filled);
    };
    if (&field == &nameController)
        mark(nameError, nameValid);
    else if (&field == &emailController)
        mark(emailError, emailValid);
    else if (&field == &messageController)
        mark(messageError, messageValid);
    else if (&field == &businessNameController)
        mark(businessNameError, businessNameValid);
}

// False covers a closed controller, a failed request, a non-OK HTTP status and an unreadable
// answer. None of these touches contactUsData, so data from an earlier load stays in place.
QCoro::Task<bool> ContactUsController::fetchContactUsData() {
    if (isClosed())
        co_return false;
    const QString logPrefix = QStringLiteral("Error fetching Contact Us data: ");
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QString(kEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    // Tested before any member is used, since the controller may no longer exist; for that reason
    // isLoading is not lowered here, unlike on the other early exits.
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        isLoading.set(false);
        co_return false;
    }
    if (!result.isHttpOk()) {
        isLoading.set(false);
        co_return false;
    }
    const auto data = ControllerRequest::read(result, logPrefix, &ContactUsListEntity::fromJson);
    if (!data.has_value()) {
        isLoading.set(false);
        co_return false;
    }
    // Published before the business name is fetched, so watchers get the helpline and manager
    // without waiting for the profile. isLoading stays true until that second step ends.
    contactUsData.set(data);
    if (data->user) {
        prefill(nameController, data->user->name.value_or(QString()));
        prefill(mobileController, data->user->phoneno.value_or(QString()));
        prefill(emailController, data->user->email.value_or(QString()));
    }
    // The guard has to be made before the wait. Afterwards it is tested first, so that isClosed()
    // is not called on a destroyed object.
    const platform::async::Guard alive(this);
    co_await fillBusinessName();
    if (!alive || isClosed())
        co_return false;
    isLoading.set(false);
    co_return true;
}

// Takes the first non-empty name from three places: the profile form's text, the business profile,
// then the company name of the other profile. An exception is logged and goes no further, so a
// failing profile does not turn a loaded contact answer into a failed one.
QCoro::Task<> ContactUsController::fillBusinessName() {
    const platform::async::Guard alive(this);
    try {
        auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        // A profile that is already loaded is used as it is; otherwise it is fetched here without
        // its category data.
        if (!profile->userProfile.get().has_value()) {
            auto loading = profile->fetchUserProfile({.skipCategoryData = true});
            co_await std::move(loading);
            if (!alive || isClosed())
                co_return;
        }
        QString name = profile->businessNameController.text().trimmed();
        const auto& loaded = profile->userProfile.get();
        if (name.isEmpty() && loaded && loaded->bussinessProfileData)
            name = loaded->bussinessProfileData->businessName.value_or(QString());
        // companyName is a raw JSON value, so it can be present and still be JSON null; that case
        // is skipped before the value is turned into text.
        if (name.isEmpty() && loaded && loaded->otherProfileData)
            if (const auto& company = loaded->otherProfileData->companyName;
                company && !company->is_null())
                name = platform::json::anyAsText(*company);
        // The name can still be empty here. It is written all the same, which empties a field the
        // user has not edited.
        prefill(businessNameController, name);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error fetching business name for Contact Us: ") +
                     QString::fromUtf8(error.what()));
    }
}

// Needs at least two characters: "A" sets the error, "Al" is valid.
void ContactUsController::validateName() {
    nameValid.set(nameController.text().size() >= 2);
    nameError.set(!nameValid.get());
}

// The verdict depends on the selected country as well as the text, so a change of country needs
// this rule run again. The message is emptied on success, which keeps validateAllFields() from
// showing an old one.
void ContactUsController::validateMobile() {
    const ValidationResult result =
        MobileValidator::validateMobile(mobileController.text().trimmed(), selectedCountry.get());
    mobileValid.set(result.isValid);
    mobileError.set(!result.isValid);
    mobileErrorMessage.set(result.errorMessage.value_or(QString()));
}

bool ContactUsController::isEmailAddress(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@)"
        R"(((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)"));
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

void ContactUsController::validateEmail() {
    emailValid.set(isEmailAddress(emailController.text()));
    emailError.set(!emailValid.get());
}

void ContactUsController::validateMessage() {
    messageValid.set(!messageController.text().isEmpty());
    messageError.set(!messageValid.get());
}

void ContactUsController::validateBusinessName() {
    businessNameValid.set(!businessNameController.text().trimmed().isEmpty());
    businessNameError.set(!businessNameValid.get());
}

void ContactUsController::validateFeedbackType() {
    const auto& type = selectedFeedbackType.get();
    feedbackTypeValid.set(type.has_value() && !type->isEmpty());
    feedbackTypeError.set(!feedbackTypeValid.get());
}

std::optional<int> ContactUsController::getExpectedMobileLength() const {
    return MobileValidator::getExpectedLength(selectedCountry.get());
}

void ContactUsController::setFeedbackType(const QString& type) {
    selectedFeedbackType.set(type);
    validateFeedbackType();
}

// The six rules run before any result is looked at, so one press marks all the wrong fields and
// not just the first.
bool ContactUsController::validateAllFields(QWidget* context) {
    validateName();
    validateMobile();
    validateEmail();
    validateMessage();
    validateBusinessName();
    validateFeedbackType();
    if (mobileError.get() && !mobileErrorMessage.get().isEmpty()) {
        ModernToast::showError(mobileErrorMessage.get(), context);
        return false;
    }
    if (nameError.get() || mobileError.get() || emailError.get() || messageError.get() ||
        businessNameError.get() || feedbackTypeError.get())
        return false;
    // For four of the fields the rules above already exclude empty text; for the mobile number
    // that rests on MobileValidator, so emptiness is tested here directly.
    for (const TextEditingController* field : {&nameController, &mobileController, &emailController,
                                               &messageController, &businessNameController})
        if (field->text().isEmpty())
            return false;
    const auto& type = selectedFeedbackType.get();
    return type.has_value() && !type->isEmpty();
}

QCoro::Task<> ContactUsController::submitContactForm(QPointer<QWidget> context) {
    // isSending is lowered on this path too, so a caller that raised it before the call is not
    // left blocked by a failed check.
    if (!validateAllFields(context)) {
        ModernToast::showError(QStringLiteral("Please fill all fields correctly"), context);
        isSending.set(false);
        co_return;
    }
    const platform::async::Guard alive(this);
    isSending.set(true);
    boost::json::object body;
    // Values are trimmed only in the request; the text shown in the fields is left alone.
    const auto text = [](const QString& value) {
        return boost::json::value(boost::json::string(value.trimmed().toStdString()));
    };
    body["feedback_type"] = text(selectedFeedbackType.get().value_or(QString()));
    body["name"] = text(nameController.text());
    // With no country selected the code is sent as an empty string, so the key is present in the
    // body either way.
    body["countryCode"] =
        text(selectedCountry.get() ? selectedCountry.get()->callingCode : QString());
    body["phone"] = text(mobileController.text());
    body["email"] = text(emailController.text());
    body["message"] = text(messageController.text());
    body["business_name"] = text(businessNameController.text());
    auto sending = ControllerRequest::post(this, QString(kStoreEndpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!alive || result.ownerGone())
        co_return;
    // An OK HTTP status alone is not success: status() must also give a number equal to 1. A 1
    // sent as text, or no status, ends in the last branch with the service's message if there is
    // one. The failing branches keep the form, so the user can press again.
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error submitting contact form: "));
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again."), context);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to send message: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()),
                               context);
    } else if (const auto* status = result.status();
               status != nullptr && status->is_number() && status->to_number<double>() == 1) {
        ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Message sent successfully")),
                                 context);
        // The controller is shared and can outlive the page, so the form is emptied here and not
        // left to the page's closing. The flag is lowered before the close, and the coroutine
        // returns straight after it.
        clearForm();
        isSending.set(false);
        // The page that sent it, whichever page is on top now.
        if (auto* navigator = platform::nav::Navigator::current(); navigator && context)
            navigator->close(context);
        co_return;
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to send message")),
                               context);
    }
    isSending.set(false);
}

// The order matters: emptying a field can trigger its listener, which marks the empty text as an
// error, so the flags and the mobile message are reset after the texts. Emptying edited_ lets the
// next load fill the form again.
void ContactUsController::clearForm() {
    for (TextEditingController* field : {&nameController, &mobileController, &emailController,
                                         &messageController, &businessNameController})
        field->clear();
    selectedFeedbackType.set(QStringLiteral("General"));
    for (platform::state::Rx<bool>* flag :
         {&nameError, &mobileError, &emailError, &messageError, &businessNameError,
          &feedbackTypeError, &nameValid, &mobileValid, &emailValid, &messageValid,
          &businessNameValid, &feedbackTypeValid})
        flag->set(false);
    mobileErrorMessage.set(QString());
    edited_.clear();
}

} // namespace corvane
