/*
 * Builds and runs a user's profile form: a verification block that gates the identity, contact,
 * customer and KYC sections, and one bottom button whose label and action follow the verification
 * state. The fields write into ProfileDetailController; its observables call refresh(), which
 * recomputes what shows, while followMarks() keeps field marks in step. The first show starts
 * open(), which loads the profile and then places its stored images. Saving runs the controller's
 * checks before its update. Coroutines that wait hold a guarded pointer to the screen, since it
 * can close in the meantime.
 */
#include "corvane/widget/screen/profile/ui/profile.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/profile/controllers/delete_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/sms_code_autofill.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/text_input_action.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kFieldPrefix = QStringLiteral("profileField:");
const QString kSectionPrefix = QStringLiteral("profileSection:");
// Entering the fourth character of a code starts its verification without a button press.
constexpr int kCodeLength = 4;

// Subscriptions that end with the widget they are parented to.
class Watches final : public QObject {
public:
    explicit Watches(QObject* owner)
        : QObject(owner) {}
    std::vector<platform::state::Subscription> list;
};

void dropFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Typing switches the form's marks off, unless a failed save is being shown.
void releaseDisplay(ValidationRxBool& shown) {
    // The flag is shared by the form's fields, so editing one of them takes the red marks off the
    // others too. Green marks do not depend on it and stay.
    if (shown.get())
        shown.set(false);
}

// Walks up from the widget and fails on a hidden one below root; root itself is not tested.
// isHidden() asks for an explicit hide, so the answer also holds before the window is shown, when
// isVisible() would still be false.
bool shownUnder(const QWidget* widget, const QWidget* root) {
    for (const QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

// Three field classes carry the same two marks, so the cast picks the class; a widget of another
// kind is left as it is.
void setLook(QWidget* field, bool error, bool valid) {
    if (auto* text = qobject_cast<BorderTextField*>(field)) {
        text->setHasError(error);
        text->setShowValidState(valid);
    } else if (auto* phone = qobject_cast<BorderMobileTextField*>(field)) {
        phone->setHasError(error);
        phone->setShowValidState(valid);
    } else if (auto* date = qobject_cast<CustomDateTimePicker*>(field)) {
        date->setHasError(error);
        date->setShowValidState(valid);
    }
}

QString callingCodeOf(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

bool isMarkedEmail(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern.match(text).hasMatch();
}

// Strips what a paste can bring in, such as spaces and dashes, and cuts off the rest: "12-34 5"
// with a maximum of 4 gives "1234". The test against 128 drops the digits of other scripts, which
// isDigit() accepts.
QString digitsOf(const QString& text, int maxLength) {
    QString digits;
    for (const QChar ch : text)
        if (ch.isDigit() && ch.unicode() < 128)
            digits.append(ch);
    if (digits.size() > maxLength)
        digits.truncate(maxLength);
    return digits;
}

// A section: its header, then its card; shown and hidden as one.
QWidget* section(const QString& title, QWidget* card) {
    auto* box = new QWidget;
    // sectionHeader() finds the section by this name, so the prefix and the title must match
    // there.
    box->setObjectName(kSectionPrefix + title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(title));
    column->addWidget(card);
    return box;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette hair = line->palette();
    hair.setColor(QPalette::WindowText, FormUIHelper::hairLineColor());
    line->setPalette(hair);
    return line;
}

} // namespace

// --- The bottom button -------------------------------------------------------------------------

Profile::ButtonState Profile::buttonStateOf(const ProfileDetailController& c) {
    // The first match wins, so the order matters. A new number goes through Send Mobile OTP,
    // Verify Mobile OTP, Send Email OTP, Verify Email OTP and then Update Profile. An open code
    // section comes before a finished verification, so saving is not offered while a code is
    // awaited.
    if (c.showSendMobileOtp.get())
        return {QStringLiteral("Send Mobile OTP"), ButtonAction::SendMobileOtp};
    if (c.showMobileOtpSection.get())
        return {QStringLiteral("Verify Mobile OTP"), ButtonAction::VerifyMobileOtp};
    // A verified mobile with no e-mail code open moves on to the e-mail; once its code section
    // opens, the next test takes over.
    if (c.isMobileVerified.get() && !c.isEmailVerified.get() && !c.showEmailOtpSection.get())
        return {QStringLiteral("Send Email OTP"), ButtonAction::SendEmailOtp};
    if (c.showEmailOtpSection.get())
        return {QStringLiteral("Verify Email OTP"), ButtonAction::VerifyEmailOtp};
    if (c.isMobileVerified.get() && c.isEmailVerified.get())
        return {QStringLiteral("Update Profile"), ButtonAction::Save};
    // Reached when the mobile is unverified and neither its send state nor a code section is on,
    // so verification starts from the beginning.
    return {QStringLiteral("Send Mobile OTP"), ButtonAction::SendMobileOtp};
}

// --- Construction ------------------------------------------------------------------------------

Profile::Profile(bool isEmployee, QVariantMap arguments, QWidget* parent)
    : QWidget(parent)
    , arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("profileScreen"));
    auto& registry = platform::state::Registry::instance();
    controller_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    deletion_ = registry.put<DeleteController>([] { return std::make_shared<DeleteController>(); });
    workTypeText_ = new TextEditingController(this);
    ProfileDetailController& c = *controller_;

    // Employee mode is switched on here but not off: with the argument missing or of another
    // value, the controller's flag stays as it is.
    if (isEmployee || arguments_.value(QStringLiteral("isEmployee")) == QVariant(true))
        c.isEmployeeMode.set(true);
    // Runs before the listeners below exist, so its changes cause no refresh by themselves; the
    // closing refresh() reads the flags it has set.
    checkLoginTypeForEmployeeMode();

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("profileBody"));
    // Clicks on the form's empty area reach eventFilter(), which takes the focus out of a text
    // input.
    content->installEventFilter(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(section(QStringLiteral("Verification"), buildVerification()));
    identity_ = section(QStringLiteral("Identity"), buildIdentity());
    contact_ = section(QStringLiteral("Contact & location"), buildContact());
    customer_ = section(QStringLiteral("Customer Details"), buildCustomer());
    kycPart_ = section(QStringLiteral("Professional / KYC Details"), buildKyc());
    // refresh() shows and hides these four as wholes, so they are kept as members. The
    // verification section stays shown and switches its own parts instead.
    for (QWidget* part : {identity_, contact_, customer_, kycPart_})
        column->addWidget(part);
    column->addStretch(1);
    scroll_ = FormUIHelper::buildRedesignFormWrapper(content);
    scroll_->setObjectName(QStringLiteral("profileScroll"));

    button_ = new NormalButton(QStringLiteral("Send Mobile OTP"), [this] { pressButton(); });
    button_->setObjectName(QStringLiteral("profileBottomButton"));
    // The button watches a member of this screen, which is why the destructor detaches it before
    // the members go.
    button_->setIsLoading(&buttonBusy_);
    shake_ = new ShakeWidget(button_);
    shake_->setObjectName(QStringLiteral("profileBottomShake"));
    auto* link = new QPushButton(QStringLiteral("Delete Account"));
    link->setObjectName(QStringLiteral("deleteAccountLink"));
    link->setAccessibleName(QStringLiteral("Delete Account"));
    link->setCursor(Qt::PointingHandCursor);
    link->setFlat(true);
    link->setFont(getAppTextStyle(ThemeColors::danger(), 600, 14).font);
    link->setStyleSheet(themed(
        QStringLiteral("QPushButton { color: @danger; text-decoration: underline; border: none;"
                       " background: transparent; padding: 2px 8px; }")));
    connect(link, &QPushButton::clicked, this, [this] { tapDeleteAccount(); });
    deleteLink_ = link;
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("profileBottomBar"));
    auto* bar = new QVBoxLayout(bottom);
    bar->setContentsMargins(16, 8, 16, 12);
    bar->setSpacing(12);
    bar->addWidget(shake_);
    bar->addWidget(link, 0, Qt::AlignHCenter);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QWidget* appBar = customAppBar(QStringLiteral("Profile"), AppBarOptions{}, this);
    appBar->setObjectName(QStringLiteral("profileAppBar"));
    outer->addWidget(appBar);
    outer->addWidget(scroll_, 1);
    outer->addWidget(bottom);

    // The generic parameter lets one callback listen to flags, counters, the login type and the
    // phone. Whichever changes, the whole visible state is recomputed, so the listeners need no
    // order among themselves.
    const auto onChange = [this](const auto&) { refresh(); };
    for (platform::state::Rx<bool>* flag :
         {&c.showSendMobileOtp, &c.showMobileOtpSection, &c.isMobileVerified, &c.showSendEmailOtp,
          &c.showEmailOtpSection, &c.isEmailVerified, &c.isEditingMobile, &c.isEditingEmail,
          &c.canResendMobileOtp, &c.canResendEmailOtp, &c.mobileError, &c.emailError,
          &c.emailSuccess, &c.mobileOtpError, &c.emailOtpError, &c.isEmployeeMode, &showPhone2_,
          &showPhone3_})
        watch(flag->listen(onChange));
    watch(c.mobileResendSeconds.listen(onChange));
    watch(c.emailResendSeconds.listen(onChange));
    watch(c.loginType.listen(onChange));
    watch(c.profilePhone.listen(onChange));
    // A new country can change the length of a number. The field's limit is updated before
    // refresh() rewrites the hint that quotes it.
    watch(c.selectedCountry.listen([this](const std::optional<CountryInfo>&) {
        mobileField_->setMaxLength(controller_->getExpectedMobileLength());
        refresh();
    }));
    // The rows are looked up by object name, so these labels must match those given in
    // buildCustomer() and buildExtraPhone().
    watch(c.customerBusinessPhoneCountry.listen([this](const std::optional<CountryInfo>&) {
        const int length = controller_->getExpectedCustomerBusinessPhoneLength();
        for (const char* label : {"Business Phone", "Business Phone 2", "Business Phone 3"})
            for (auto* phone :
                 findChildren<BorderMobileTextField*>(kFieldPrefix + QString::fromLatin1(label)))
                phone->setMaxLength(length);
    }));
    // The Work Type field shows a text of its own. This copies the chosen type's name into it, or
    // empties it when there is no choice or the type has no name.
    watch(c.selectedWorkType.listen([this](const std::optional<WorkTypeListData>& type) {
        workTypeText_->setText(type ? type->name.value_or(QString()) : QString());
    }));
    // A loaded (or cleared) profile places its stored photo and documents after the next frame.
    watch(c.userProfile.listen([this](const std::optional<GetAllProfileProfile>&) {
        QTimer::singleShot(0, this, [this] { placeStoredImages(); });
    }));
    watch(saving_.listen([this](const bool&) { refreshButtonBusy(); }));
    watch(c.isLoading.listen([this](const bool&) { refreshButtonBusy(); }));
    // Picks up a type that was chosen in the controller before this screen began to listen.
    if (const std::optional<WorkTypeListData>& type = c.selectedWorkType.get())
        workTypeText_->setText(type->name.value_or(QString()));
    // The listeners report later changes, so the starting state of the button and the sections is
    // worked out once by hand.
    refreshButtonBusy();
    refresh();
}

Profile::~Profile() {
    // The SMS wait ends with the screen; the controller's code input stays for the next one.
    SmsCodeAutofill::cleanupSmsListeners();
    if (button_)
        button_->setIsLoading(nullptr);
    // The listeners capture this screen and touch its widgets, so they end before the widgets are
    // deleted.
    watches_.clear();
    // The fields watch the controller: they go before this screen's members do.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Profile::watch(platform::state::Subscription subscription) {
    watches_.push_back(std::move(subscription));
}

// Reads the stored login type and lowers its case, because the comparisons on this screen are
// exact: "Salesman" becomes "salesman" and turns employee mode on. With nothing stored the
// controller keeps its values. A standard exception is logged, and the screen opens without the
// type.
void Profile::checkLoginTypeForEmployeeMode() {
    try {
        const std::optional<QString> stored = Session::loginTypeAsStored();
        if (!stored)
            return;
        const QString type = stored->toLower();
        controller_->loginType.set(type);
        if (type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee") ||
            type == QLatin1String("salesman"))
            controller_->isEmployeeMode.set(true);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error checking login type for employee mode: ") +
                     QString::fromUtf8(error.what()));
    }
}

void Profile::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt can send more than one show event to a page, while the loading and the SMS wait must
    // start once.
    if (opened_)
        return;
    opened_ = true;
    // Opening waits for the next turn of the event loop, so the show event finishes first. The
    // timer is tied to the screen and lapses with it.
    QTimer::singleShot(0, this, [this] { open(); });
}

void Profile::open() {
    ProfileDetailController& c = *controller_;
    // Comparing with QVariant(true) makes a missing argument count as off. The flag goes on before
    // the checks run, so the errors they find can show as red marks straight away.
    if (arguments_.value(QStringLiteral("showInitialValidation")) == QVariant(true)) {
        c.showInitialValidation.set(true);
        c.triggerInitialValidationForProfile();
    }
    try {
        countryInitializer_.initCountry(c.selectedCountry);
    } catch (...) {
        // The default country stays.
    }
    // The SMS wait can outlast the code's text object, so it gets a guarded pointer.
    const QPointer<TextEditingController> code(&c.mobileOtp);
    platform::async::fireAndForget(SmsCodeAutofill::getSmsCode(code), this);
    platform::async::fireAndForget(loadProfile(), this);
}

// Fetches the profile, then does what depends on its data. The local shared pointer keeps the
// controller alive during the wait even if the screen closes; the guard then ends the coroutine
// before it touches a member.
QCoro::Task<> Profile::loadProfile() {
    const QPointer<Profile> self(this);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    auto loading = controller->fetchUserProfile();
    co_await std::move(loading);
    if (!self)
        co_return;
    // A stored second or third number opens its row. An empty one leaves the flag alone, so a row
    // opened by the user during the load stays open.
    if (!controller->customerBusinessPhone2Controller.text().isEmpty())
        showPhone2_.set(true);
    if (!controller->customerBusinessPhone3Controller.text().isEmpty())
        showPhone3_.set(true);
    // A profile loaded before the screen opened changes no observable: its images go in here.
    placeStoredImages();
}

// Sends the stored images to the photo section and to the document section of the current role. It
// runs after a change of the profile and again at the end of loadProfile(), so it can run twice
// for one load and must stay repeatable.
void Profile::placeStoredImages() {
    ProfileDetailController& c = *controller_;
    const std::optional<GetAllProfileProfile>& profile = c.userProfile.get();
    QList<BusinessImageApiData> stored;
    // Each of the three levels may be absent; the list then stays empty and the sections are
    // cleared below.
    if (profile && profile->otherProfileData && profile->otherProfileData->userImages) {
        for (const auto& image : *profile->otherProfileData->userImages)
            stored.append(BusinessImageApiData::fromModel(image));
    }
    GenericDocumentImageSection* documents = documentSection();
    if (!stored.isEmpty()) {
        // The photo section and the document section get the same full list, so no sorting by kind
        // happens here.
        if (photo_)
            photo_->loadFromApi(stored);
        if (documents)
            documents->loadFromApi(stored);
        return;
    }
    if (photo_)
        photo_->clear();
    // Without stored images, what an earlier profile left behind has to go: the picked file and
    // the URL as well as the section's content.
    c.profileImage.set(std::nullopt);
    c.profileImageUrl.set(QString());
    if (documents)
        documents->clear();
}

// Employee mode is asked first and wins over a customer login. Other logins have no document
// section and get null, which the caller must test. The choice follows the same two conditions by
// which refresh() shows the KYC and customer sections.
GenericDocumentImageSection* Profile::documentSection() const {
    if (controller_->isEmployeeMode.get())
        return kyc_;
    if (controller_->loginType.get() == QLatin1String("customer"))
        return gst_;
    return nullptr;
}

// Watches clicks without consuming them: the base class's answer lets the event go on to the form.
bool Profile::eventFilter(QObject* watched, QEvent* event) {
    // A click outside an input takes the keyboard focus away.
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            // Focus on a button or another control stays where it is; the check is for text
            // inputs.
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Verification ------------------------------------------------------------------------------

QWidget* Profile::buildVerification() {
    // Lays out both contacts with two faces apiece, an input card and a verified row; refresh()
    // decides which of them shows.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(buildMobileCard());
    mobileVerified_ = buildVerifiedRow(QStringLiteral("Mobile Number"), &mobileVerifiedValue_,
                                       QStringLiteral("Edit mobile number"), &mobileEdit_,
                                       [this] { controller_->editMobileNumber(); });
    mobileVerified_->setObjectName(QStringLiteral("profileMobileVerified"));
    column->addWidget(mobileVerified_);
    emailVerified_ = buildVerifiedRow(QStringLiteral("Email Address"), &emailVerifiedValue_,
                                      QStringLiteral("Edit email address"), &emailEdit_,
                                      [this] { controller_->editEmail(); });
    emailVerified_->setObjectName(QStringLiteral("profileEmailVerified"));
    column->addWidget(emailVerified_);
    column->addWidget(buildEmailCard());
    return box;
}

QWidget* Profile::buildMobileCard() {
    ProfileDetailController* c = controller_.get();
    mobileField_ = new BorderMobileTextField(&c->mobile, &c->selectedCountry);
    mobileField_->setObjectName(kFieldPrefix + QStringLiteral("Mobile Number"));
    mobileField_->setTextInputAction(TextInputAction::Done);
    mobileField_->setMaxLength(c->getExpectedMobileLength());
    // The controller's text is cut back to plain digits before validation, so the check does not
    // meet spaces or surplus digits. The old error goes first, then validateMobileField() decides
    // afresh.
    mobileField_->setOnChanged([c](const QString& text) {
        const QString digits = digitsOf(text, c->getExpectedMobileLength());
        if (digits != text)
            c->mobile.setText(digits);
        c->mobileError.set(false);
        c->validateMobileField();
    });
    // This points at a member of the screen. The destructor deletes the fields before the members
    // go, so the pointer outlasts the callback that holds it.
    CountryInitializer* initializer = &countryInitializer_;
    mobileField_->setOnCountryTap(
        [initializer](QWidget* context, BorderMobileTextField::CountryRx& picked, QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });

    mobileCode_ = new QWidget;
    auto* code = new QVBoxLayout(mobileCode_);
    code->setContentsMargins(0, 0, 0, 0);
    code->setSpacing(8);
    code->addWidget(divider());
    mobileOtp_ = new CustomOtpInput(&c->mobileOtp, kCodeLength);
    mobileOtp_->setObjectName(QStringLiteral("profileMobileOtp"));
    mobileOtp_->setAccessibleName(QStringLiteral("Mobile OTP"));
    mobileOtp_->editor()->setAccessibleName(QStringLiteral("Mobile OTP"));
    // Three characters do nothing; the fourth sends the code at once. While the code section is
    // open, the bottom button offers the same verification by hand.
    mobileOtp_->setOnChanged([this](const QString& value) {
        if (value.size() == kCodeLength)
            platform::async::fireAndForget(controller_->verifyToChangeMobileOtp(this), this);
    });
    code->addWidget(mobileOtp_, 0, Qt::AlignHCenter);
    // The label starts empty; refreshResend() writes the countdown or the link into it.
    mobileResend_ = buildResendLine([c] { return c->canResendMobileOtp.get(); },
                                    [this] {
                                        platform::async::fireAndForget(
                                            controller_->sendToChangeMobileOtp(this, true), this);
                                    });
    mobileResend_->setObjectName(QStringLiteral("profileMobileResend"));
    code->addWidget(mobileResend_);

    // Shown while the number is being edited. Update runs the same request as the bottom button
    // does for Send Mobile OTP.
    mobileEditRow_ = buildEditRow(
        [c] { c->cancelEditMobile(); },
        [this] { platform::async::fireAndForget(controller_->sendToChangeMobileOtp(this), this); },
        QStringLiteral("profileMobile"));
    mobileCard_ = FormUIHelper::buildRedesignCard({mobileField_, mobileCode_, mobileEditRow_});
    mobileCard_->setObjectName(QStringLiteral("profileMobileCard"));
    return mobileCard_;
}

QWidget* Profile::buildEmailCard() {
    ProfileDetailController* c = controller_.get();
    emailField_ = new BorderTextField;
    emailField_->setObjectName(kFieldPrefix + QStringLiteral("Email Address"));
    emailField_->setController(&c->email);
    emailField_->setHint(QStringLiteral("Enter your email"));
    emailField_->setTextInputAction(TextInputAction::Done);
    // An error from an earlier attempt goes as soon as the text changes. Green needs a full
    // address, so a half-typed one carries no mark: "me@site" gives neither error nor success.
    emailField_->setOnChanged([c](const QString& text) {
        const QString trimmed = text.trimmed();
        c->emailError.set(false);
        c->emailSuccess.set(!trimmed.isEmpty() && isMarkedEmail(trimmed));
    });

    emailCode_ = new QWidget;
    auto* code = new QVBoxLayout(emailCode_);
    code->setContentsMargins(0, 0, 0, 0);
    code->setSpacing(8);
    code->addWidget(divider());
    emailOtp_ = new CustomOtpInput(&c->emailOtp, kCodeLength);
    emailOtp_->setObjectName(QStringLiteral("profileEmailOtp"));
    emailOtp_->setAccessibleName(QStringLiteral("Email OTP"));
    emailOtp_->editor()->setAccessibleName(QStringLiteral("Email OTP"));
    // Works as the mobile code does: the fourth character starts the check.
    emailOtp_->setOnChanged([this](const QString& value) {
        if (value.size() == kCodeLength)
            platform::async::fireAndForget(controller_->verifyToChangeEmailOtp(this), this);
    });
    code->addWidget(emailOtp_, 0, Qt::AlignHCenter);
    // The callback is asked at the click, so it reads the controller's flag of that moment and not
    // the one from when the card was built.
    emailResend_ = buildResendLine([c] { return c->canResendEmailOtp.get(); },
                                   [this] {
                                       platform::async::fireAndForget(
                                           controller_->sendToChangeEmailOtp(this, true), this);
                                   });
    emailResend_->setObjectName(QStringLiteral("profileEmailResend"));
    code->addWidget(emailResend_);

    emailEditRow_ = buildEditRow(
        [c] { c->cancelEditEmail(); },
        [this] { platform::async::fireAndForget(controller_->sendToChangeEmailOtp(this), this); },
        QStringLiteral("profileEmail"));
    emailCard_ = FormUIHelper::buildRedesignCard({emailField_, emailCode_, emailEditRow_});
    emailCard_->setObjectName(QStringLiteral("profileEmailCard"));
    return emailCard_;
}

// Builds the read-only face of a verified contact. The value label and the edit button come back
// through the two pointers, which must not be null; refresh() later fills the label with the
// number or address.
QWidget* Profile::buildVerifiedRow(const QString& caption, QLabel** value, const QString& editName,
                                   QAbstractButton** edit, std::function<void()> onEdit) {
    auto* row = new QFrame;
    // QLabel is a QFrame as well, so the selector asks for this property to keep the panel's
    // border and background off the labels inside.
    row->setProperty("card", true);
    row->setStyleSheet(
        themed(QStringLiteral("QFrame[card=\"true\"] { background: @panel; border: 1px solid @line;"
                              " border-radius: 12px; }")));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 8, 10);
    layout->setSpacing(10);
    layout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("check_circle"), 22,
                                                     ThemeColors::fieldValid(), row),
                      0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* captionLabel = new QLabel(caption, row);
    captionLabel->setFont(getAppTextStyle(ThemeColors::secondaryText(), 500, 12).font);
    captionLabel->setStyleSheet(themed(QStringLiteral("color: @secondaryText; border: none;")));
    auto* valueLabel = new QLabel(row);
    valueLabel->setFont(getAppTextStyle(ThemeColors::strongText(), 600, 15).font);
    valueLabel->setStyleSheet(themed(QStringLiteral("color: @strongText; border: none;")));
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(captionLabel);
    texts->addWidget(valueLabel);
    layout->addLayout(texts, 1);
    auto* button = new QToolButton(row);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(
        QStringLiteral("edit"), 20, detail::argb(Shades::orange500), devicePixelRatioF())));
    button->setIconSize(QSize(20, 20));
    button->setAccessibleName(editName);
    button->setToolTip(editName);
    button->setStyleSheet(QStringLiteral("border: none;"));
    // The focus leaves its input before the edit callback changes which widgets show.
    connect(button, &QToolButton::clicked, this, [onEdit = std::move(onEdit)] {
        dropFocus();
        onEdit();
    });
    layout->addWidget(button, 0, Qt::AlignVCenter);
    *value = valueLabel;
    *edit = button;
    return row;
}

// The text, link or countdown, comes from refreshResend(). canResend is asked again at the click,
// so a link activated late does not send a code before the wait is over.
QLabel* Profile::buildResendLine(std::function<bool()> canResend, std::function<void()> onResend) {
    auto* resend = new QLabel;
    resend->setAlignment(Qt::AlignHCenter);
    resend->setTextFormat(Qt::RichText);
    resend->setFont(getAppTextStyle(ThemeColors::secondaryText(), 500, 14).font);
    resend->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(resend, &QLabel::linkActivated, this,
            [this, canResend = std::move(canResend), onResend = std::move(onResend)] {
                dropFocus();
                // No second request while one runs: the link waits for its answer.
                if (canResend() && !controller_->isLoading.get())
                    onResend();
            });
    return resend;
}

// Makes the Cancel and Update pair for replacing a contact. The prefix keeps the object names of
// the two pairs apart, for example "profileMobileCancel" and "profileEmailCancel".
QWidget* Profile::buildEditRow(std::function<void()> onCancel, std::function<void()> onUpdate,
                               const QString& namePrefix) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(12);
    auto* cancel = new NormalButton(QStringLiteral("Cancel"), std::move(onCancel));
    cancel->setObjectName(namePrefix + QStringLiteral("Cancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setBackgroundColor(ThemeColors::neutralFill());
    cancel->setTextColor(ThemeColors::neutralText());
    auto* update = new NormalButton(QStringLiteral("Update"), std::move(onUpdate));
    update->setObjectName(namePrefix + QStringLiteral("Update"));
    update->setAccessibleName(QStringLiteral("Update"));
    update->setBackgroundColor(ThemeColors::accent());
    // Update watches the controller's loading flag directly, while the bottom button's flag also
    // covers the checks and the save.
    update->setIsLoading(&controller_->isLoading);
    connect(this, &QObject::destroyed, update, [update] { update->setIsLoading(nullptr); });
    layout->addWidget(cancel, 1);
    layout->addWidget(update, 1);
    return row;
}

// --- Identity, contact, customer and KYC -------------------------------------------------------

void Profile::followMarks(QWidget* field, platform::state::Rx<bool>* error,
                          platform::state::Rx<bool>* success) {
    // Ties a field's look to four flags. Red needs an error and showInitialValidation; green needs
    // success without an error and does not wait for that flag. Error and success together
    // therefore show red with validation on and nothing with it off. While a profile is being
    // filled in, both marks stay off, so half-loaded data does not flash them.
    ProfileDetailController& c = *controller_;
    const QPointer<QWidget> guard(field);
    ValidationRxBool* shown = &c.showInitialValidation;
    platform::state::Rx<bool>* populating = &c.isPopulatingProfile;
    const auto refreshMarks = [guard, error, success, shown, populating] {
        if (!guard)
            return;
        const bool populatingNow = populating->get();
        const bool hasError = error != nullptr && error->get();
        setLook(guard.data(), !populatingNow && hasError && shown->get(),
                !populatingNow && success != nullptr && success->get() && !hasError);
    };
    // Sets the marks for the flags as they are now; later changes come through the listeners.
    refreshMarks();
    // Owned by the field, so the subscriptions end with the field and need no place in watches_.
    Watches& watches = *new Watches(field);
    const auto on = [refreshMarks](const bool&) { refreshMarks(); };
    watches.list.push_back(shown->listen(on));
    watches.list.push_back(populating->listen(on));
    if (error != nullptr)
        watches.list.push_back(error->listen(on));
    if (success != nullptr)
        watches.list.push_back(success->listen(on));
}

BorderTextField* Profile::textField(const QString& label, const QString& hint,
                                    TextEditingController& text) {
    auto* field = new BorderTextField;
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(hint);
    field->setController(&text);
    field->setTextInputAction(TextInputAction::Next);
    return field;
}

// Links a picker and the controller both ways: a pick is written to the observable, and a value
// that arrives there, from a loaded profile for instance, is shown in the picker.
CustomDateTimePicker* Profile::dateField(const QString& label,
                                         platform::state::Rx<std::optional<QDateTime>>& date,
                                         platform::state::Rx<bool>& error,
                                         platform::state::Rx<bool>& success) {
    auto* field = new CustomDateTimePicker;
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(QStringLiteral("DD-MM-YYYY"));
    field->setIncludeTime(false);
    field->setSelectedDate(date.get());
    // The captures refer to the objects passed in by reference, here the controller's own
    // observables, so they stay valid after this function returns.
    field->setOnDateSelected([&date, &error, &success](std::optional<QDateTime> picked) {
        date.set(picked);
        // An emptied date changes the value but leaves both flags as they were.
        if (picked) {
            success.set(true);
            error.set(false);
        }
    });
    const QPointer<CustomDateTimePicker> guard(field);
    Watches& watches = *new Watches(field);
    watches.list.push_back(date.listen([guard](const std::optional<QDateTime>& value) {
        if (guard)
            guard->setSelectedDate(value);
    }));
    followMarks(field, &error, &success);
    return field;
}

QWidget* Profile::buildIdentity() {
    ProfileDetailController* c = controller_.get();
    // The section gets the addresses of the controller's file and URL, the same two values that
    // placeStoredImages() resets when a profile has no images.
    GenericProfileImageSection::Params params;
    params.imageFile = &c->profileImage;
    params.imageUrl = &c->profileImageUrl;
    params.onImageSelected = [c](const QString& file) { c->setProfileImage(file); };
    photo_ = new GenericProfileImageSection(params);
    photo_->setObjectName(QStringLiteral("profilePhotoSection"));

    BorderTextField* name = textField(QStringLiteral("Full Name"),
                                      QStringLiteral("Enter Full Name"), c->usernameController);
    name->setInputFormatters({std::make_shared<const CapitalizingTextInputFormatter>()});
    name->setMaxLength(100);
    // The two flags are opposites here: spaces alone give an error, "abc" gives success.
    // releaseDisplay() then hides the red mark, which comes back once validation is switched on
    // again and the name is still blank.
    name->setOnChanged([c](const QString& value) {
        const bool empty = value.trimmed().isEmpty();
        c->usernameError.set(empty);
        c->usernameSuccess.set(!empty);
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(name, &c->usernameError, &c->usernameSuccess);

    QWidget* dates = FormUIHelper::buildRedesignRow(
        {dateField(QStringLiteral("Birth Date"), c->birthDate, c->birthDateError,
                   c->birthDateSuccess),
         dateField(QStringLiteral("Anniversary Date"), c->anniversaryDate, c->anniversaryDateError,
                   c->anniversaryDateSuccess)});
    QWidget* card = FormUIHelper::buildRedesignCard({photo_, name, dates});
    card->setObjectName(QStringLiteral("profileIdentityCard"));
    return card;
}

QWidget* Profile::buildContact() {
    ProfileDetailController* c = controller_.get();
    BorderTextField* location = textField(QStringLiteral("Location"),
                                          QStringLiteral("Select Location"), c->locationController);
    // The address comes from the search screen, so the field takes a tap and no typing.
    location->setReadOnly(true);
    location->setOnTap([this] { platform::async::fireAndForget(tapLocation(), this); });
    followMarks(location, &c->locationError, &c->locationSuccess);

    BorderTextField* address = textField(
        QStringLiteral("Address"), QStringLiteral("Enter Full Address"), c->addressController);
    address->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    address->setMultiline(true);
    address->setMaxLines(3);
    // Follows the same rule as the name: blank text is an error, even when it is made of spaces or
    // line breaks.
    address->setOnChanged([c](const QString& value) {
        const bool empty = value.trimmed().isEmpty();
        c->addressError.set(empty);
        c->addressSuccess.set(!empty);
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(address, &c->addressError, &c->addressSuccess);

    QWidget* card = FormUIHelper::buildRedesignCard({location, address});
    card->setObjectName(QStringLiteral("profileContactCard"));
    return card;
}

// Builds phone row 2 or 3; a number other than 2 is treated as 3. These rows have no error or
// success flags, so followMarks() is not called for them.
QWidget* Profile::buildExtraPhone(int row) {
    ProfileDetailController* c = controller_.get();
    TextEditingController& text =
        row == 2 ? c->customerBusinessPhone2Controller : c->customerBusinessPhone3Controller;
    auto& country = row == 2 ? c->customerBusinessPhone2Country : c->customerBusinessPhone3Country;
    const QString label = QStringLiteral("Business Phone %1").arg(row);
    auto* field = new BorderMobileTextField(&text, &country);
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(QStringLiteral("Phone No. %1").arg(row));
    field->setMaxLength(c->getExpectedCustomerBusinessPhoneLength());
    field->setTextInputAction(TextInputAction::Next);
    // The text is a controller member reached through a reference, so the capture outlives this
    // function. It is written back just when something was stripped or cut, which leaves clean
    // typing undisturbed.
    field->setOnChanged([c, &text](const QString& value) {
        const QString digits = digitsOf(value, c->getExpectedCustomerBusinessPhoneLength());
        if (digits != value)
            text.setText(digits);
    });
    CountryInitializer* initializer = &countryInitializer_;
    field->setOnCountryTap(
        [initializer](QWidget* context, BorderMobileTextField::CountryRx& picked, QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });
    auto* remove = new QToolButton;
    remove->setObjectName(QStringLiteral("removePhone%1").arg(row));
    remove->setAccessibleName(QStringLiteral("Remove business phone %1").arg(row));
    remove->setToolTip(QStringLiteral("Remove"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setAutoRaise(true);
    remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("remove_circle"), 22,
                                                           ThemeColors::fieldError())));
    connect(remove, &QToolButton::clicked, this, [this, row] { removePhone(row); });
    // The remove button sits inside the field, so it shows and hides with its row.
    field->setSuffixWidget(remove);
    return field;
}

QWidget* Profile::buildCustomer() {
    ProfileDetailController* c = controller_.get();
    BorderTextField* company =
        textField(QStringLiteral("Company Name"), QStringLiteral("Enter company name"),
                  c->companyNameController);
    company->setInputFormatters({std::make_shared<const CapitalizingTextInputFormatter>()});
    company->setMaxLength(150);
    company->setOnChanged([c](const QString& value) {
        const bool empty = value.trimmed().isEmpty();
        c->companyNameError.set(empty);
        c->companyNameSuccess.set(!empty);
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(company, &c->companyNameError, &c->companyNameSuccess);

    BorderTextField* workType =
        textField(QStringLiteral("Work Type"), QStringLiteral("Select work type"), *workTypeText_);
    workType->setReadOnly(true);
    workType->setSuffixWidget(new ChevronIcon(24, ThemeColors::fieldIdleLabel()));
    workType->setOnTap([this] { platform::async::fireAndForget(tapWorkType(), this); });
    {
        // The work type has no error or success flag. Its green mark follows from a choice being
        // there, so this block does by hand what followMarks() does for the flagged fields.
        const QPointer<BorderTextField> guard(workType);
        Watches& watches = *new Watches(workType);
        const auto mark = [guard](const std::optional<WorkTypeListData>& type) {
            if (guard)
                guard->setShowValidState(type.has_value());
        };
        mark(c->selectedWorkType.get());
        watches.list.push_back(c->selectedWorkType.listen(mark));
    }

    auto* phone = new BorderMobileTextField(&c->customerBusinessPhoneController,
                                            &c->customerBusinessPhoneCountry);
    phone->setObjectName(kFieldPrefix + QStringLiteral("Business Phone"));
    phone->setLabel(QStringLiteral("Business Phone"));
    phone->setHint(QStringLiteral("Enter business phone"));
    phone->setMaxLength(c->getExpectedCustomerBusinessPhoneLength());
    phone->setTextInputAction(TextInputAction::Next);
    // Unlike the extra rows, the first phone is validated on typing, after its digits have been
    // written back.
    phone->setOnChanged([c](const QString& value) {
        const QString digits = digitsOf(value, c->getExpectedCustomerBusinessPhoneLength());
        if (digits != value)
            c->customerBusinessPhoneController.setText(digits);
        c->validateCustomerBusinessPhone();
    });
    CountryInitializer* initializer = &countryInitializer_;
    phone->setOnCountryTap(
        [initializer](QWidget* context, BorderMobileTextField::CountryRx& picked, QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });
    followMarks(phone, &c->customerBusinessPhoneError, &c->customerBusinessPhoneSuccess);

    // Both rows are built up front and hidden by refresh(), so adding a phone creates no widgets.
    phone2Row_ = buildExtraPhone(2);
    phone3Row_ = buildExtraPhone(3);
    addPhone_ = FormUIHelper::buildRedesignAddButton([this] { addAnotherPhone(); },
                                                     QStringLiteral("Add another phone"));
    addPhone_->setObjectName(QStringLiteral("addAnotherPhone"));

    BorderTextField* gstNumber =
        textField(QStringLiteral("GST Number"), QStringLiteral("Enter GST number"),
                  c->customerGstNumberController);
    gstNumber->setInputFormatters({std::make_shared<const AllCapsNoSpaceInputFormatter>()});
    gstNumber->setMaxLength(15);
    // Text that is not blank is enough for green; the format is not looked at here.
    gstNumber->setOnChanged(
        [c](const QString& value) { c->customerGstNumberSuccess.set(!value.trimmed().isEmpty()); });
    followMarks(gstNumber, &c->customerGstNumberError, &c->customerGstNumberSuccess);

    GenericDocumentImageSection::Params params;
    params.title = QStringLiteral("GST Document");
    params.documents = {DocumentConfig(QStringLiteral("GST"), DocumentType::gst,
                                       c->customerGstImage, c->customerGstPdf,
                                       c->customerGstImageUrl, c->customerGstImageStatus,
                                       &c->gstWebImageBytes, &c->gstWebPdfBytes, false)};
    params.onDocumentChanged = [c](DocumentType type, std::optional<QString> image,
                                   std::optional<QString> pdf) {
        // The section names the document type with a change. This one holds a single GST document,
        // so other types are ignored.
        if (type != DocumentType::gst)
            return;
        // The image and the PDF are passed on together, an absent one as an empty optional.
        c->setCustomerGstImage(image);
        c->setCustomerGstPdf(pdf);
    };
    params.showValidation = BoolFlagRef::of(c->showInitialValidation);
    params.isLoading = BoolFlagRef::of(c->isPopulatingProfile);
    gst_ = new GenericDocumentImageSection(params);
    gst_->setObjectName(QStringLiteral("profileGstSection"));
    // The strip is taken out of the focus order, so Tab goes past it. Its object name comes from
    // the section, and without a match nothing is changed.
    if (auto* strip = gst_->findChild<QScrollArea*>(QStringLiteral("documentImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);

    QWidget* card = FormUIHelper::buildRedesignCard(
        {company, workType, phone, phone2Row_, phone3Row_, addPhone_, gstNumber, gst_});
    card->setObjectName(QStringLiteral("profileCustomerCard"));
    return card;
}

QWidget* Profile::buildKyc() {
    ProfileDetailController* c = controller_.get();
    GenericDocumentImageSection::Params params;
    params.title = QStringLiteral("KYC Documents");
    params.documents = {
        DocumentConfig(QStringLiteral("Aadhar"), DocumentType::aadhar, c->aadharImage, c->aadharPdf,
                       c->aadharImageUrl, c->aadharPdfUrl, &c->aadharWebImageBytes,
                       &c->aadharWebPdfBytes, false),
        DocumentConfig(QStringLiteral("PAN"), DocumentType::pan, c->panImage, c->panPdf,
                       c->panImageUrl, c->panPdfUrl, &c->panWebImageBytes, &c->panWebPdfBytes,
                       false),
        DocumentConfig(QStringLiteral("Ele.Bill"), DocumentType::lightBill, c->lightBillImage,
                       c->lightBillPdf, c->lightBillImageUrl, c->lightBillPdfUrl,
                       &c->lightBillWebImageBytes, &c->lightBillWebPdfBytes, false),
        DocumentConfig(QStringLiteral("Driving Licence"), DocumentType::drivingLicense,
                       c->drivingLicenceImage, c->drivingLicencePdf, c->drivingLicenceImageUrl,
                       c->drivingLicencePdfUrl, &c->drivingLicenceWebImageBytes,
                       &c->drivingLicenceWebPdfBytes, false)};
    // One callback serves the four documents; the type picks the controller fields, and image and
    // PDF are handed over as a pair.
    params.onDocumentChanged = [c](DocumentType type, std::optional<QString> image,
                                   std::optional<QString> pdf) {
        switch (type) {
        case DocumentType::aadhar:
            c->setAadharImage(image);
            c->setAadharPdf(pdf);
            break;
        case DocumentType::pan:
            c->setPanImage(image);
            c->setPanPdf(pdf);
            break;
        case DocumentType::lightBill:
            c->setLightBillImage(image);
            c->setLightBillPdf(pdf);
            break;
        case DocumentType::drivingLicense:
            c->setDrivingLicenceImage(image);
            c->setDrivingLicencePdf(pdf);
            break;
        // This section has no GST slot, so there is nothing to store; the case keeps the switch
        // complete.
        case DocumentType::gst:
            break;
        }
    };
    params.showValidation = BoolFlagRef::of(c->showInitialValidation);
    params.isLoading = BoolFlagRef::of(c->isPopulatingProfile);
    kyc_ = new GenericDocumentImageSection(params);
    kyc_->setObjectName(QStringLiteral("profileKycSection"));
    if (auto* strip = kyc_->findChild<QScrollArea*>(QStringLiteral("documentImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);

    const auto upperCode = [] {
        return TextInputFormatterList{std::make_shared<const AllCapsNoSpaceInputFormatter>()};
    };
    BorderTextField* aadhar = textField(QStringLiteral("Aadhar Number"),
                                        QStringLiteral("Enter Aadhar Number"), c->aadharController);
    aadhar->setInputFormatters({std::make_shared<const DigitsOnlyPreservingComposingFormatter>()});
    aadhar->setMaxLength(12);
    // Typing clears the error without setting a new one: eleven digits give no mark, the twelfth
    // gives green. The pattern is static, so it is compiled once and not again on a later key
    // press.
    aadhar->setOnChanged([c](const QString& value) {
        static const QRegularExpression pattern(QStringLiteral("^\\d{12}$"));
        const QString trimmed = value.trimmed();
        c->aadharError.set(false);
        c->aadharSuccess.set(!trimmed.isEmpty() && pattern.match(trimmed).hasMatch());
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(aadhar, &c->aadharError, &c->aadharSuccess);

    BorderTextField* pan = textField(QStringLiteral("PAN Number"),
                                     QStringLiteral("Enter PAN Number"), c->panController);
    pan->setInputFormatters(upperCode());
    pan->setMaxLength(10);
    pan->setOnChanged([c](const QString& value) {
        // Five letters, four digits, one letter: "ABCDE1234F" matches, "ABCD12345F" does not.
        static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
        const QString trimmed = value.trimmed();
        c->panError.set(false);
        // The text is raised to capitals before matching, so the mark does not depend on the input
        // formatter having done it.
        c->panSuccess.set(!trimmed.isEmpty() && pattern.match(trimmed.toUpper()).hasMatch());
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(pan, &c->panError, &c->panSuccess);

    BorderTextField* bill =
        textField(QStringLiteral("Ele. Bill Number"), QStringLiteral("Enter Ele. Bill number"),
                  c->lightBillController);
    // No form is demanded of a bill number, so text that is not blank counts as good.
    bill->setOnChanged([c](const QString& value) {
        c->lightBillError.set(false);
        c->lightBillSuccess.set(!value.trimmed().isEmpty());
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(bill, &c->lightBillError, &c->lightBillSuccess);

    BorderTextField* licence =
        textField(QStringLiteral("DL Number"), QStringLiteral("Enter driving licence number"),
                  c->drivingLicenceController);
    licence->setInputFormatters(upperCode());
    licence->setMaxLength(17);
    // Has no pattern either; the field's limit of 17 characters is the one bound on what is typed
    // here.
    licence->setOnChanged([c](const QString& value) {
        c->drivingLicenceError.set(false);
        c->drivingLicenceSuccess.set(!value.trimmed().isEmpty());
        releaseDisplay(c->showInitialValidation);
    });
    followMarks(licence, &c->drivingLicenceError, &c->drivingLicenceSuccess);

    QWidget* card =
        FormUIHelper::buildRedesignCard({kyc_, FormUIHelper::buildRedesignRow({aadhar, pan}),
                                         FormUIHelper::buildRedesignRow({bill, licence})});
    card->setObjectName(QStringLiteral("profileKycCard"));
    return card;
}

// --- What shows --------------------------------------------------------------------------------

void Profile::refreshResend(QLabel* label, bool canResend, int seconds) {
    // The open state is a link, which lets buildResendLine() receive linkActivated. The waiting
    // state is a plain span with nothing to click: 30 seconds left reads "Resend OTP in 30s". The
    // accessible name is set beside it, because the label's own text is markup.
    if (canResend) {
        label->setText(QStringLiteral("<a href=\"resend\" style=\"color: %1; font-weight: 700;"
                                      " text-decoration: none;\">Resend OTP</a>")
                           .arg(ThemeColors::fieldError().name()));
        label->setAccessibleName(QStringLiteral("Resend OTP"));
        label->setCursor(Qt::PointingHandCursor);
    } else {
        const QString text =
            QStringLiteral("Resend OTP in ") + QString::number(seconds) + QStringLiteral("s");
        label->setText(QStringLiteral("<span style=\"color: %1;\">%2</span>")
                           .arg(ThemeColors::secondaryText().name(), text));
        label->setAccessibleName(text);
        label->unsetCursor();
    }
}

// Recomputes what shows from the current flags and texts, with no memory of the state before. It
// writes to widgets and not to the controller, so a listener can call it at whatever moment and as
// often as needed without setting off another change there.
void Profile::refresh() {
    if (emailCard_ == nullptr)
        return;
    ProfileDetailController& c = *controller_;
    const bool mobileVerified = c.isMobileVerified.get();
    const bool editingMobile = c.isEditingMobile.get();
    const std::optional<CountryInfo> country = c.selectedCountry.get();

    // The card and the verified row exclude each other. An unverified number shows the card, a
    // verified one the row, and a verified one being edited the card again, with Cancel and Update
    // under it.
    mobileCard_->setVisible(!mobileVerified || editingMobile);
    mobileField_->setLabel(editingMobile ? QStringLiteral("New Mobile Number")
                                         : QStringLiteral("Mobile Number"));
    // With a country the hint names its length, for example "Enter 10 digit mobile number";
    // without one there is no length to quote.
    mobileField_->setHint(country ? QStringLiteral("Enter ") +
                                        QString::number(c.getExpectedMobileLength()) +
                                        QStringLiteral(" digit mobile number")
                                  : QStringLiteral("Phone Number"));
    mobileField_->setHasError(c.mobileError.get());
    // The mobile field shows no green: a verified number moves to its own row instead.
    mobileField_->setShowValidState(false);
    mobileCode_->setVisible(c.showMobileOtpSection.get());
    mobileOtp_->setHasError(c.mobileOtpError.get());
    refreshResend(mobileResend_, c.canResendMobileOtp.get(), c.mobileResendSeconds.get());
    mobileEditRow_->setVisible(editingMobile);
    mobileVerified_->setVisible(mobileVerified && !editingMobile);
    mobileVerifiedValue_->setText(callingCodeOf(country) + QLatin1Char(' ') + c.mobile.text());

    // Editing counts as unverified here, so a confirmed address returns to its card while a new
    // one is entered.
    const bool emailVerified = c.isEmailVerified.get() && !c.isEditingEmail.get();
    emailVerified_->setVisible(emailVerified);
    emailVerifiedValue_->setText(c.email.text());
    // The e-mail has to wait for the mobile: with neither verified, the whole card stays hidden.
    emailCard_->setVisible(!emailVerified && mobileVerified);
    emailField_->setLabel(c.isEditingEmail.get() ? QStringLiteral("New Email Address")
                                                 : QStringLiteral("Email Address"));
    emailField_->setHasError(c.emailError.get());
    emailField_->setShowValidState(c.emailSuccess.get() && !c.emailError.get());
    emailCode_->setVisible(c.showEmailOtpSection.get());
    emailOtp_->setHasError(c.emailOtpError.get());
    refreshResend(emailResend_, c.canResendEmailOtp.get(), c.emailResendSeconds.get());
    emailEditRow_->setVisible(c.isEditingEmail.get());

    // The form opens with the verified mobile and does not wait for the e-mail, though the bottom
    // button offers the update just when both are verified.
    identity_->setVisible(mobileVerified);
    contact_->setVisible(mobileVerified);
    // An exact match, which relies on checkLoginTypeForEmployeeMode() putting the type in lower
    // case.
    customer_->setVisible(mobileVerified && c.loginType.get() == QLatin1String("customer"));
    kycPart_->setVisible(mobileVerified && c.isEmployeeMode.get());

    // Text in a phone keeps its row open even with the flag off, so a loaded number is not hidden
    // from the user.
    const bool row2 = showPhone2_.get() || !c.customerBusinessPhone2Controller.text().isEmpty();
    const bool row3 = showPhone3_.get() || !c.customerBusinessPhone3Controller.text().isEmpty();
    phone2Row_->setVisible(row2);
    phone3Row_->setVisible(row3);
    // The button goes once both flags are on, since there is no fourth row to open.
    addPhone_->setVisible(!(showPhone2_.get() && showPhone3_.get()));

    // The label here and the action in pressButton() both come from buttonStateOf(). They agree as
    // long as the constructor listens to the flags it reads, so a new flag there needs a listener
    // too.
    const ButtonState state = buttonStateOf(c);
    button_->setText(state.label);
    button_->setAccessibleName(state.label);
}

// Busy covers two things: saving_ runs from the press through the checks to the end of the update,
// and isLoading follows the controller's own work.
void Profile::refreshButtonBusy() {
    buttonBusy_.set(saving_.get() || controller_->isLoading.get());
}

// --- Lookups -----------------------------------------------------------------------------------

QWidget* Profile::field(const QString& label) const {
    // Widgets are matched by object name, and a hidden one is skipped, so null means that no field
    // with this label shows at the moment.
    for (QWidget* candidate : findChildren<QWidget*>(kFieldPrefix + label)) {
        if (shownUnder(candidate, this))
            return candidate;
    }
    return nullptr;
}

// Returns the box that holds the header and the card, since section() puts the name on the box and
// not on the header.
QWidget* Profile::sectionHeader(const QString& title) const {
    for (QWidget* candidate : findChildren<QWidget*>(kSectionPrefix + title)) {
        if (shownUnder(candidate, this))
            return candidate;
    }
    return nullptr;
}

QAbstractButton* Profile::addPhoneButton() const {
    if (addPhone_ == nullptr || !shownUnder(addPhone_, this))
        return nullptr;
    // The add widget may be the button itself or a wrapper around it, so both cases are handled.
    if (auto* button = qobject_cast<QAbstractButton*>(addPhone_))
        return button;
    return addPhone_->findChild<QAbstractButton*>();
}

// A hidden row hides its button as well, so a closed row gives null.
QAbstractButton* Profile::removePhoneButton(int row) const {
    for (auto* button : findChildren<QAbstractButton*>(QStringLiteral("removePhone%1").arg(row))) {
        if (shownUnder(button, this))
            return button;
    }
    return nullptr;
}

// --- Actions -----------------------------------------------------------------------------------

void Profile::pressButton() {
    ProfileDetailController& c = *controller_;
    // The action is worked out at the press and not read from the label, so it fits the state of
    // that moment.
    switch (buttonStateOf(c).action) {
    case ButtonAction::SendMobileOtp:
        platform::async::fireAndForget(c.sendToChangeMobileOtp(this), this);
        break;
    case ButtonAction::VerifyMobileOtp:
        platform::async::fireAndForget(c.verifyToChangeMobileOtp(this), this);
        break;
    case ButtonAction::SendEmailOtp:
        platform::async::fireAndForget(c.sendToChangeEmailOtp(this), this);
        break;
    case ButtonAction::VerifyEmailOtp:
        platform::async::fireAndForget(c.verifyToChangeEmailOtp(this), this);
        break;
    case ButtonAction::Save:
        save();
        break;
    }
}

void Profile::save() {
    if (saving_.get() || controller_->isLoading.get())
        return; // one save at a time, from the press on
    // Set before the coroutine starts, so a second press finds it already on; runSave() switches
    // it off at the end.
    saving_.set(true);
    platform::async::fireAndForget(runSave(), this);
}

// Runs the checks and, if they pass, the update. The screen is tested after both waits, because
// closing it destroys saving_ and the widgets. The controller is held locally, so an update under
// way does not lose it.
QCoro::Task<> Profile::runSave() {
    const QPointer<Profile> self(this);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    // The check owns a reference to the controller, so it does not reach through a screen that may
    // be gone.
    std::function<QCoro::Task<bool>()> check = [controller] {
        return controller->validateProfileFields();
    };
    auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!self)
        co_return;
    if (valid) {
        auto saving = controller->updateUserProfile(QString(), std::nullopt);
        co_await std::move(saving);
        if (!self)
            co_return;
    }
    // Reached after a failed check as well, which frees the button for another try.
    saving_.set(false);
}

// Opens the place search with the current address and applies the answer. Leaving the search
// without an answer changes no location value, though the red marks have already been switched
// off.
QCoro::Task<> Profile::tapLocation() {
    dropFocus();
    const QPointer<Profile> self(this);
    releaseDisplay(controller_->showInitialValidation);
    const QString current = controller_->locationController.text().trimmed();
    // A blank field passes no start text at all, not an empty one.
    std::optional<QString> initial;
    if (!current.isEmpty())
        initial = current;
    auto showing = LocationSearchScreen::show(initial);
    const std::optional<QVariantMap> result = co_await std::move(showing);
    if (!self || !result)
        co_return;
    applyLocationResult(*result);
}

// Takes one of two answers from the search screen: "cleared" set to true, or a place with its
// city, state, country and position.
void Profile::applyLocationResult(const QVariantMap& result) {
    ProfileDetailController& c = *controller_;
    if (result.value(QStringLiteral("cleared")) == QVariant(true)) {
        // The five stored parts go together with the visible text; a leftover city or position
        // would no longer belong to what is shown.
        for (auto* value : {&c.city, &c.state, &c.country, &c.latitude, &c.longitude})
            value->set(QString());
        c.locationController.clear();
        // Neither error nor success: a cleared location returns to an unmarked field until the
        // next check.
        c.locationError.set(false);
        c.locationSuccess.set(false);
        return;
    }
    // A missing key gives an empty string, so the previous place's value is overwritten and not
    // kept. Numbers become text: a latitude of 12.5 is stored as "12.5".
    const auto text = [&result](const char* key) {
        const QVariant value = result.value(QString::fromLatin1(key));
        return value.isNull() || !value.isValid() ? QString() : value.toString();
    };
    // When the entry is missing or holds another type, QVariant gives a default-built place, and
    // its address is read as it stands.
    const auto place = result.value(QStringLiteral("place")).value<SearchLocationPlaces>();
    c.city.set(text("city"));
    c.state.set(text("state"));
    c.country.set(text("country"));
    c.latitude.set(text("lat"));
    c.longitude.set(text("lng"));
    c.locationController.setText(place.formattedAddress.value_or(QString()));
    c.locationSuccess.set(true);
    c.locationError.set(false);
}

// Shows the work types as a sheet with one choice. The list is fetched when it is empty and kept
// in the list controller, so later taps can open the sheet without waiting.
QCoro::Task<> Profile::tapWorkType() {
    dropFocus();
    const QPointer<Profile> self(this);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    const std::shared_ptr<CustomListController> lists = controller->customListController;
    if (lists->workTypeList.isEmpty()) {
        auto fetching = lists->fetchWorkTypes();
        co_await std::move(fetching);
        if (!self)
            co_return;
    }
    // This is a copy. The sheet reports a row number, which must still point into the list that
    // the names were built from, even if the controller's list changes meanwhile.
    const QList<WorkTypeListData> types = lists->workTypeList.get();
    const std::optional<WorkTypeListData>& chosen = controller->selectedWorkType.get();
    QStringList names;
    QList<bool> flags;
    for (const WorkTypeListData& type : types) {
        names.append(type.name.value_or(QString()));
        // Marks the current choice by id, in step with the names: for ids 4, 7 and 9 with 7 chosen
        // the flags are false, true, false. A choice without an id marks no row; otherwise it
        // would match types that lack one too.
        flags.append(chosen && chosen->id && type.id == chosen->id);
    }
    // The sheet's flags live as long as the sheet's own callbacks may use them.
    auto selection = std::make_shared<platform::state::RxList<bool>>();
    selection->assignAll(flags);
    auto shownName = std::make_shared<platform::state::Rx<bool>>(false);
    auto errorFlag = std::make_shared<platform::state::Rx<bool>>(false);
    const QPointer<Profile> screen(this);
    showBottomSheetFunc(
        this, BoolFlagRef::of(*errorFlag), BoolFlagRef::of(*shownName), *selection, names,
        [controller, types, selection, shownName, errorFlag, screen](int index, QWidget*) {
            if (index < 0 || index >= types.size())
                return;
            // The listeners take it from here: the field's text and its green mark both change
            // through this one write.
            controller->selectedWorkType.set(types.at(index));
            // The sheet tapped on closes after the row's own handling of the tap.
            const QPointer<QWidget> sheet = AppNavigation::currentScreen();
            // The sheet is remembered at the tap and closed one turn later, so a screen that opens
            // in between is not the one that closes.
            QTimer::singleShot(0, screen, [sheet] { AppNavigation::close(sheet); });
        },
        SelectionType::radio, workTypeText_, QStringLiteral("Work Type"));
}

// Opens the first closed row, 2 before 3. If row 2 was removed while row 3 is open, the next press
// brings row 2 back.
void Profile::addAnotherPhone() {
    if (!showPhone2_.get())
        showPhone2_.set(true);
    else
        showPhone3_.set(true);
}

void Profile::removePhone(int row) {
    ProfileDetailController& c = *controller_;
    // Emptied first: a row with text stays shown.
    if (row == 2)
        c.customerBusinessPhone2Controller.clear();
    else
        c.customerBusinessPhone3Controller.clear();
    platform::state::Rx<bool>& shown = row == 2 ? showPhone2_ : showPhone3_;
    // Setting the flag leads to refresh() through its listener. With the flag already off there is
    // no change to report, and a row that was open just because of its text would stay, so
    // refresh() is called directly.
    if (shown.get())
        shown.set(false);
    else
        refresh();
}

void Profile::tapDeleteAccount() {
    dropFocus();
    // This screen does no more than open the dialog; the deletion itself is left to
    // DeleteController.
    deletion_->showDeleteAccountDialog();
}

} // namespace corvane
