/*
 * Turns the state of a GenericOtpController into the contact verification form and turns input
 * back into calls on that controller. The constructor builds the widgets first, then subscribes to
 * the controller's observable values, and each change reruns refresh, which works out everything
 * shown from the controller alone. Input handlers and button callbacks change no widget's
 * visibility themselves: they set controller flags or start its send and verify coroutines, and
 * the result comes back through the subscriptions. The mobile half and the name and e-mail half
 * have the same structure: an open part with inputs, code entry and edit buttons, and a badge that
 * replaces it once verified. One shared action button serves the first pass through both halves,
 * while edits have their own Cancel and Update buttons.
 */
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/text_input_action.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QColor pencilColour() {
    return detail::argb(Shades::orange500);
}

// Takes the keyboard focus away, as a tap outside the inputs does.
void dropFocus() {
    // focusWidget() is null when no widget of this application has the focus, for instance while
    // another window is active.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace

// The order of the body matters: the two build calls set the pointers that the column, the
// listeners and refresh dereference, so nothing may subscribe or refresh before they and the
// action button exist.
GenericOtpVerificationView::GenericOtpVerificationView(
    std::shared_ptr<GenericOtpController> controller, CountryInitializer countryInitializer,
    bool isRedesign, QWidget* parent)
    : ControllerPage(std::move(controller), parent)
    , countryInitializer_(countryInitializer)
    , isRedesign_(isRedesign) {
    setObjectName(QStringLiteral("otpVerificationView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(isRedesign_ ? 10 : 16);

    buildMobilePart();
    buildNameEmailPart();
    column->addWidget(mobilePart_);
    column->addWidget(mobileBadge_);
    column->addWidget(nameEmailPart_);
    column->addWidget(emailBadge_);

    // Created without a text because its label depends on the controller's state; the refresh at
    // the end of the constructor supplies the first one.
    action_ = new NormalButton(QString(), [this] { runAction(); });
    action_->setObjectName(QStringLiteral("otpActionButton"));
    // The button keeps a pointer to the controller's flag, not a copy of its value, which is why
    // the destructor has to detach it.
    action_->setIsLoading(&this->controller()->isLoading);
    // The column gets this wrapper instead of the bare button, so refresh shows and hides the
    // wrapper.
    actionShake_ = new ShakeWidget(action_, this);
    actionShake_->setObjectName(QStringLiteral("otpActionShake"));
    column->addWidget(actionShake_);

    GenericOtpController* c = this->controller();
    // The new value is ignored, since refresh reads everything again. A controller method that
    // changes five flags may therefore run refresh five times, so refresh has to stay repeatable
    // and must not set any of the values listened to here.
    const auto onChange = [this](const auto&) { refresh(); };
    // These lists and the two timers below cover every controller value refresh reads. A value
    // newly read there has to be added here as well, or the view keeps showing its old state. The
    // typing flags and userId are left out because refresh does not use them.
    for (platform::state::Rx<bool>* flag :
         {&c->showMobileSection, &c->showMobileOtpSection, &c->isMobileVerified,
          &c->showNameEmailSection, &c->showEmailOtpSection, &c->isEmailVerified,
          &c->isEditingMobile, &c->isEditingEmail, &c->mobileError, &c->mobileSuccess,
          &c->emailError, &c->emailSuccess, &c->nameError, &c->nameSuccess, &c->phoneOtpError,
          &c->emailOtpError, &c->isLoading, &c->canResendPhoneOtp, &c->canResendEmailOtp})
        subscriptions_.push_back(flag->listen(onChange));
    for (platform::state::Rx<QString>* text :
         {&c->verifiedName, &c->verifiedEmail, &c->verifiedCountryCode, &c->verifiedMobile})
        subscriptions_.push_back(text->listen(onChange));
    subscriptions_.push_back(c->phoneResendTimer.listen(onChange));
    subscriptions_.push_back(c->emailResendTimer.listen(onChange));
    // The allowed number length depends on the country. buildMobilePart sets the first limit and
    // this listener keeps it in step with later choices; refresh is not involved because it does
    // not read the country.
    subscriptions_.push_back(c->selectedCountry.listen([this](const auto&) {
        mobileField_->setMaxLength(
            MobileValidator::getMaxLength(this->controller()->selectedCountry.get()));
    }));
    // Brings the widgets in line with the state the controller already has, so a view opened on a
    // verified person starts with the badges instead of empty inputs.
    refresh();
}

// Qt deletes child widgets in the base class destructor, after this body has run, so the buttons
// live on for a while and must not still point into the controller by then.
GenericOtpVerificationView::~GenericOtpVerificationView() {
    // The buttons watch the controller's busy flag; let go of it before the controller may go.
    if (action_ != nullptr)
        action_->setIsLoading(nullptr);
    // These two received the same flag in buildCancelUpdateRow; the Cancel buttons never got it
    // and need no detaching.
    for (NormalButton* update : {mobileUpdate_, emailUpdate_})
        if (update != nullptr)
            update->setIsLoading(nullptr);
}

// --- Parts -----------------------------------------------------------------------------------

void GenericOtpVerificationView::buildMobilePart() {
    // Stacks the number field, the code block and the two variants of the edit buttons inside
    // mobilePart_. The badge is a child of the view itself, because it has to show exactly when
    // mobilePart_ is hidden.
    GenericOtpController* c = controller();
    mobilePart_ = new QWidget(this);
    mobilePart_->setObjectName(QStringLiteral("otpMobilePart"));
    auto* layout = new QVBoxLayout(mobilePart_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    // The field takes the plain pointer once, while the controller's own QPointer turns null when
    // the input is destroyed; onMobileChanged tests that QPointer before writing.
    mobileField_ = new BorderMobileTextField(c->mobile.data(), &c->selectedCountry, mobilePart_);
    mobileField_->setObjectName(QStringLiteral("otpMobileField"));
    if (isRedesign_)
        mobileField_->setLabel(QStringLiteral("Mobile Number"));
    mobileField_->setHint(QStringLiteral("Enter mobile number"));
    mobileField_->setTextInputAction(TextInputAction::Next);
    mobileField_->setMaxLength(MobileValidator::getMaxLength(c->selectedCountry.get()));
    mobileField_->setOnChanged([this](const QString& text) { onMobileChanged(text); });
    mobileField_->setOnCountryTap(
        [this](QWidget* context, BorderMobileTextField::CountryRx& country, QSize screenSize) {
            platform::async::fireAndForget(
                countryInitializer_.showCountryPicker(context, country, screenSize), this);
        });
    layout->addWidget(mobileField_);

    phoneCodeBlock_ = new QWidget(mobilePart_);
    auto* codeLayout = new QVBoxLayout(phoneCodeBlock_);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(8);
    // The number of digits comes from the same constant that onPhoneCodeChanged compares with, so
    // the input is full exactly when the verification starts.
    phoneOtp_ = new CustomOtpInput(c->phoneOtp.data(), GenericOtpController::otpLength);
    phoneOtp_->setObjectName(QStringLiteral("otpPhoneCode"));
    phoneOtp_->setAccessibleName(QStringLiteral("Mobile OTP"));
    phoneOtp_->editor()->setAccessibleName(QStringLiteral("Mobile OTP"));
    phoneOtp_->setOnChanged([this](const QString& code) { onPhoneCodeChanged(code); });
    // Submitting only marks the input as being typed in. Verification starts from the fourth digit
    // or from the action button, and during an edit, when that button is hidden, from the fourth
    // digit alone.
    phoneOtp_->setOnSubmitted([this](const QString&) { controller()->isPhoneOtpTyping.set(true); });
    codeLayout->addWidget(phoneOtp_, 0, Qt::AlignHCenter);
    // A resend passes no shake widget, so a failed check shows its toast instead of shaking a
    // button.
    codeLayout->addWidget(buildResendRow(&phoneResend_, [this] {
        platform::async::fireAndForget(controller()->sendMobileOtp(this, true), this);
    }));
    phoneResend_->setObjectName(QStringLiteral("otpPhoneResend"));
    layout->addWidget(phoneCodeBlock_);

    // The call fills the three pointers before it returns, which the setObjectName calls below
    // rely on. The update callback captures `this` and reads mobileUpdateShake_ at click time;
    // capturing the pointer by value here would store it before it is set.
    mobileEditRow_ = buildCancelUpdateRow(
        &mobileCancel_, &mobileUpdate_, &mobileUpdateShake_,
        [this] { controller()->cancelEditMobile(); },
        [this] {
            platform::async::fireAndForget(
                controller()->sendMobileOtp(this, false, mobileUpdateShake_), this);
        });
    mobileCancel_->setObjectName(QStringLiteral("otpMobileCancel"));
    mobileUpdate_->setObjectName(QStringLiteral("otpMobileUpdate"));
    layout->addWidget(mobileEditRow_);
    // A separate Cancel for the stage where a code is awaited and there is nothing to update;
    // refresh shows at most one of the two variants.
    mobileCancelOnly_ = buildCancelOnly([this] { controller()->cancelEditMobile(); });
    mobileCancelOnly_->setObjectName(QStringLiteral("otpMobileCancelOnly"));
    layout->addWidget(mobileCancelOnly_);

    mobileBadge_ = buildBadge({{QStringLiteral("Mobile Number"), &mobileBadgeValue_}},
                              QStringLiteral("Edit mobile number"), &mobileEdit_,
                              [this] { controller()->editMobileNumber(); });
    mobileBadge_->setObjectName(QStringLiteral("otpMobileBadge"));
}

void GenericOtpVerificationView::buildNameEmailPart() {
    // Mirrors buildMobilePart, except that two fields share one code: the name and the e-mail
    // address are sent, verified, cancelled and edited together.
    GenericOtpController* c = controller();
    nameEmailPart_ = new QWidget(this);
    nameEmailPart_->setObjectName(QStringLiteral("otpNameEmailPart"));
    auto* layout = new QVBoxLayout(nameEmailPart_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    nameField_ = new BorderTextField(nameEmailPart_);
    nameField_->setObjectName(QStringLiteral("otpNameField"));
    nameField_->setController(c->username.data());
    if (isRedesign_)
        nameField_->setLabel(QStringLiteral("Full Name"));
    nameField_->setHint(QStringLiteral("Enter your name"));
    nameField_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    nameField_->setTextInputAction(TextInputAction::Next);
    // Typing takes the error away but never raises one; a name of blanks only just loses its valid
    // mark. The error comes back when a validator runs.
    nameField_->setOnChanged([this](const QString& text) {
        controller()->nameError.set(false);
        controller()->nameSuccess.set(!text.trimmed().isEmpty());
    });
    layout->addWidget(nameField_);

    emailField_ = new BorderTextField(nameEmailPart_);
    emailField_->setObjectName(QStringLiteral("otpEmailField"));
    emailField_->setController(c->email.data());
    if (isRedesign_)
        emailField_->setLabel(QStringLiteral("Email Address"));
    emailField_->setHint(QStringLiteral("Enter your email"));
    emailField_->setTextInputAction(TextInputAction::Done);
    // As with the name, typing can only clear the error. The trimmed text is judged, so a blank
    // pasted before or after the address does not cost the valid mark.
    emailField_->setOnChanged([this](const QString& text) {
        GenericOtpController* c = controller();
        c->isEmailTyping.set(true);
        c->emailError.set(false);
        c->emailSuccess.set(GenericOtpController::isEmailAddress(text.trimmed()));
    });
    layout->addWidget(emailField_);

    emailCodeBlock_ = new QWidget(nameEmailPart_);
    auto* codeLayout = new QVBoxLayout(emailCodeBlock_);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(8);
    emailOtp_ = new CustomOtpInput(c->emailOtp.data(), GenericOtpController::otpLength);
    emailOtp_->setObjectName(QStringLiteral("otpEmailCode"));
    emailOtp_->setAccessibleName(QStringLiteral("Email OTP"));
    emailOtp_->editor()->setAccessibleName(QStringLiteral("Email OTP"));
    emailOtp_->setOnChanged([this](const QString& code) { onEmailCodeChanged(code); });
    // Same rule as for the mobile code: submitting does not verify.
    emailOtp_->setOnSubmitted([this](const QString&) { controller()->isEmailOtpTyping.set(true); });
    codeLayout->addWidget(emailOtp_, 0, Qt::AlignHCenter);
    codeLayout->addWidget(buildResendRow(&emailResend_, [this] {
        platform::async::fireAndForget(controller()->sendEmailOtp(this, true), this);
    }));
    emailResend_->setObjectName(QStringLiteral("otpEmailResend"));
    layout->addWidget(emailCodeBlock_);

    emailEditRow_ = buildCancelUpdateRow(
        &emailCancel_, &emailUpdate_, &emailUpdateShake_,
        [this] { controller()->cancelEditEmail(); },
        [this] {
            platform::async::fireAndForget(
                controller()->sendEmailOtp(this, false, emailUpdateShake_), this);
        });
    emailCancel_->setObjectName(QStringLiteral("otpEmailCancel"));
    emailUpdate_->setObjectName(QStringLiteral("otpEmailUpdate"));
    layout->addWidget(emailEditRow_);
    emailCancelOnly_ = buildCancelOnly([this] { controller()->cancelEditEmail(); });
    emailCancelOnly_->setObjectName(QStringLiteral("otpEmailCancelOnly"));
    layout->addWidget(emailCancelOnly_);

    // Both lines share one pencil, which opens name and e-mail for editing at once.
    emailBadge_ = buildBadge({{QStringLiteral("Full Name"), &nameBadgeValue_},
                              {QStringLiteral("Email"), &emailBadgeValue_}},
                             QStringLiteral("Edit name and email"), &emailEdit_,
                             [this] { controller()->editEmail(); });
    emailBadge_->setObjectName(QStringLiteral("otpEmailBadge"));
}

// Builds the summary of a verified contact. Each entry of `lines` pairs a caption with the address
// of a label pointer; the pointer is set here and the label stays empty until refresh fills it.
// The addresses and `editButton` are written during the call, so none may be null.
QWidget* GenericOtpVerificationView::buildBadge(const QList<std::pair<QString, QLabel**>>& lines,
                                                const QString& editName,
                                                QAbstractButton** editButton,
                                                std::function<void()> onEdit) {
    auto* badge = new QFrame(this);
    if (isRedesign_) {
        // The style sheet selects on this property because QLabel is itself a QFrame: a plain
        // QFrame selector would draw the card around every label inside too. The property is set
        // before the sheet, as Qt does not re-evaluate selectors when a property changes later.
        badge->setProperty("card", true);
        badge->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame[card=\"true\"]"),
                                                 CardLook().withFill(ThemeColors::panel())));
    }
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(isRedesign_ ? 12 : 0, isRedesign_ ? 10 : 0, isRedesign_ ? 8 : 0,
                            isRedesign_ ? 10 : 0);
    row->setSpacing(10);
    row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("check_circle"), 22,
                                                  ThemeColors::fieldValid(), badge),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    for (const auto& [caption, value] : lines) {
        auto* captionLabel = new QLabel(caption, badge);
        captionLabel->setFont(getAppTextStyle(ThemeColors::secondaryText(), 500, 12).font);
        captionLabel->setStyleSheet(themed(QStringLiteral("color: @secondaryText; border: none;")));
        auto* valueLabel = new QLabel(badge);
        valueLabel->setFont(getAppTextStyle(ThemeColors::strongText(), 600, 15).font);
        valueLabel->setStyleSheet(themed(QStringLiteral("color: @strongText; border: none;")));
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(captionLabel);
        texts->addWidget(valueLabel);
        *value = valueLabel;
    }
    // The stretch gives the texts all spare width and so pushes the pencil to the right edge.
    row->addLayout(texts, 1);
    auto* edit = new QToolButton(badge);
    edit->setAutoRaise(true);
    edit->setCursor(Qt::PointingHandCursor);
    // Rendered once for the pixel ratio the view has while it is being built, so the icon is sharp
    // on a scaled screen.
    edit->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("edit"), 20, pencilColour(),
                                                         devicePixelRatioF())));
    edit->setIconSize(QSize(20, 20));
    edit->setAccessibleName(editName);
    edit->setToolTip(editName);
    edit->setStyleSheet(QStringLiteral("border: none;"));
    // The focus is dropped first, so that no input still holds it when onEdit changes which parts
    // are visible.
    connect(edit, &QToolButton::clicked, this, [onEdit = std::move(onEdit)] {
        dropFocus();
        onEdit();
    });
    row->addWidget(edit, 0, Qt::AlignTop);
    *editButton = edit;
    return badge;
}

// The row is a single label that refreshResend switches between a link and a countdown. During the
// countdown its text has no link, so linkActivated cannot fire and no further check of the timer
// is needed here.
QWidget* GenericOtpVerificationView::buildResendRow(QLabel** label,
                                                    std::function<void()> onResend) {
    auto* resend = new QLabel(this);
    resend->setAlignment(Qt::AlignHCenter);
    resend->setTextFormat(Qt::RichText);
    resend->setFont(getAppTextStyle(ThemeColors::secondaryText(), 500, 14).font);
    // The link must be reachable without a mouse; the keyboard flag also lets the label take the
    // focus.
    resend->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(resend, &QLabel::linkActivated, this, [this, onResend = std::move(onResend)] {
        dropFocus();
        // Read at click time: the link can still be visible while another request runs, for
        // instance a verification.
        if (!controller()->isLoading.get())
            onResend();
    });
    *label = resend;
    return resend;
}

// Builds the buttons of an edit whose new value has not been sent yet. All three out-pointers are
// dereferenced during the call and must not be null. Only Update follows isLoading; it sits inside
// the shake widget, so the layout takes that wrapper instead of the button.
QWidget* GenericOtpVerificationView::buildCancelUpdateRow(NormalButton** cancel,
                                                          NormalButton** update,
                                                          ShakeWidget** updateShake,
                                                          std::function<void()> onCancel,
                                                          std::function<void()> onUpdate) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    *cancel = new NormalButton(QStringLiteral("Cancel"), std::move(onCancel));
    (*cancel)->setAccessibleName(QStringLiteral("Cancel"));
    (*cancel)->setBackgroundColor(ThemeColors::neutralFill());
    (*cancel)->setTextColor(ThemeColors::neutralText());
    *update = new NormalButton(QStringLiteral("Update"), std::move(onUpdate));
    (*update)->setAccessibleName(QStringLiteral("Update"));
    (*update)->setBackgroundColor(ThemeColors::accent());
    (*update)->setIsLoading(&controller()->isLoading);
    *updateShake = new ShakeWidget(*update, row);
    layout->addWidget(*cancel, 1);
    layout->addWidget(*updateShake, 1);
    return row;
}

// The view is only the first parent; adding the button to a part's layout hands it to that part,
// so it hides together with it.
NormalButton* GenericOtpVerificationView::buildCancelOnly(std::function<void()> onCancel) {
    auto* cancel = new NormalButton(QStringLiteral("Cancel"), std::move(onCancel), this);
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setBackgroundColor(ThemeColors::neutralFill());
    cancel->setTextColor(ThemeColors::neutralText());
    return cancel;
}

// --- Input handlers --------------------------------------------------------------------------

void GenericOtpVerificationView::onMobileChanged(const QString& text) {
    GenericOtpController* c = controller();
    // Keeps ASCII digits only. QChar::isDigit alone would also accept digits of other scripts,
    // hence the limit of 128. With a maximum of 10, a pasted "98765 432101" becomes "98765432101"
    // and is then cut to "9876543210". Text that is already clean is not written back, so a change
    // signal caused by setText would end after one round.
    QString digits;
    for (const QChar ch : text)
        if (ch.isDigit() && ch.unicode() < 128)
            digits.append(ch);
    const int maxLength = MobileValidator::getMaxLength(c->selectedCountry.get());
    if (digits.size() > maxLength)
        digits.truncate(maxLength);
    // setText puts the caret at the end.
    if (digits != text && c->mobile)
        c->mobile->setText(digits);
    // Takes no text and works on the controller's own state, so it has to come after the cleaned
    // digits are written back.
    c->validateMobileField();
}

// Verifies without a button press: "123" merely clears an earlier error, "1234" starts the
// request. After a rejected code, deleting one digit removes the error and typing it again starts
// a new attempt.
void GenericOtpVerificationView::onPhoneCodeChanged(const QString& code) {
    GenericOtpController* c = controller();
    c->isPhoneOtpTyping.set(true);
    if (code.size() < GenericOtpController::otpLength)
        c->phoneOtpError.set(false);
    else if (code.size() == GenericOtpController::otpLength)
        platform::async::fireAndForget(c->verifyMobileOtp(this, actionShake_), this);
}

// Same rule as onPhoneCodeChanged, applied to the e-mail code and its flags.
void GenericOtpVerificationView::onEmailCodeChanged(const QString& code) {
    GenericOtpController* c = controller();
    c->isEmailOtpTyping.set(true);
    if (code.size() < GenericOtpController::otpLength)
        c->emailOtpError.set(false);
    else if (code.size() == GenericOtpController::otpLength)
        platform::async::fireAndForget(c->verifyEmailOtp(this, actionShake_), this);
}

// The next step of the first pass, in order: send mobile, verify mobile, send e-mail, verify
// e-mail. An open code section is tested before isMobileVerified, because that flag is already set
// while the e-mail code is awaited; tested first, it would offer sending again instead of
// verifying. With both contacts verified the result is still SendEmail, but refresh hides the
// button then.
GenericOtpVerificationView::ButtonState
GenericOtpVerificationView::buttonStateOf(const GenericOtpController& c) {
    if (c.showMobileOtpSection.get())
        return ButtonState::VerifyMobile;
    if (c.showEmailOtpSection.get())
        return ButtonState::VerifyEmail;
    if (c.isMobileVerified.get())
        return ButtonState::SendEmail;
    return ButtonState::SendMobile;
}

QString GenericOtpVerificationView::buttonLabel(ButtonState state) {
    switch (state) {
    case ButtonState::VerifyMobile:
        return QStringLiteral("Verify Mobile OTP");
    case ButtonState::VerifyEmail:
        return QStringLiteral("Verify Email OTP");
    case ButtonState::SendEmail:
        return QStringLiteral("Send Email OTP");
    case ButtonState::SendMobile:
        return QStringLiteral("Send Mobile OTP");
    }
    // Reached only by a value without a case above. Leaving out a default label lets compilers
    // warn when a new state is not handled.
    return {};
}

// Works the state out again at the click, with the same function refresh uses for the label, so
// what the button says and what it does cannot drift apart when a step is added.
void GenericOtpVerificationView::runAction() {
    GenericOtpController* c = controller();
    switch (buttonStateOf(*c)) {
    case ButtonState::VerifyMobile:
        platform::async::fireAndForget(c->verifyMobileOtp(this, actionShake_), this);
        break;
    case ButtonState::VerifyEmail:
        platform::async::fireAndForget(c->verifyEmailOtp(this, actionShake_), this);
        break;
    case ButtonState::SendEmail:
        platform::async::fireAndForget(c->sendEmailOtp(this, false, actionShake_), this);
        break;
    case ButtonState::SendMobile:
        platform::async::fireAndForget(c->sendMobileOtp(this, false, actionShake_), this);
        break;
    }
}

// --- What shows ------------------------------------------------------------------------------

void GenericOtpVerificationView::refreshResend(QLabel* label, bool canResend, int seconds) {
    // canResend alone decides; `seconds` matters only while waiting, where 12 gives "Resend OTP in
    // 12s". The accessible name is set separately in both cases because the label's text is
    // markup.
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

// Derives everything shown from the controller and keeps no state of its own, so it may run at any
// time and any number of times once the widgets exist.
void GenericOtpVerificationView::refresh() {
    GenericOtpController* c = controller();
    // An edit opens the part even when showMobileSection is false.
    const bool mobileOpen = c->showMobileSection.get() || c->isEditingMobile.get();
    const bool phoneCode = c->showMobileOtpSection.get();
    mobilePart_->setVisible(mobileOpen);
    // The number is locked while its code is awaited, so the code entered belongs to the number on
    // screen.
    mobileField_->setFieldDisabled(phoneCode);
    mobileField_->setHasError(c->mobileError.get());
    // An error wins over the valid mark if both flags happen to be set.
    mobileField_->setShowValidState(c->mobileSuccess.get() && !c->mobileError.get());
    phoneCodeBlock_->setVisible(phoneCode);
    phoneOtp_->setHasError(c->phoneOtpError.get());
    refreshResend(phoneResend_, c->canResendPhoneOtp.get(), c->phoneResendTimer.get());
    // While editing, Cancel and Update show until a code is sent, then the lone Cancel; outside an
    // edit both expressions are false and neither shows.
    mobileEditRow_->setVisible(c->isEditingMobile.get() && !phoneCode);
    mobileCancelOnly_->setVisible(c->isEditingMobile.get() && phoneCode);
    // A verified flag without a number shows no badge, so an empty card never appears.
    mobileBadge_->setVisible(!mobileOpen && c->isMobileVerified.get() &&
                             !c->verifiedMobile.get().isEmpty());
    mobileBadgeValue_->setText(c->verifiedCountryCode.get() + QLatin1Char(' ') +
                               c->verifiedMobile.get());

    // Same rules as for the mobile half, with one code section locking both name and e-mail.
    const bool emailOpen = c->showNameEmailSection.get() || c->isEditingEmail.get();
    const bool emailCode = c->showEmailOtpSection.get();
    nameEmailPart_->setVisible(emailOpen);
    nameField_->setReadOnly(emailCode);
    nameField_->setHasError(c->nameError.get());
    nameField_->setShowValidState(c->nameSuccess.get() && !c->nameError.get());
    emailField_->setReadOnly(emailCode);
    emailField_->setHasError(c->emailError.get());
    emailField_->setShowValidState(c->emailSuccess.get() && !c->emailError.get());
    emailCodeBlock_->setVisible(emailCode);
    emailOtp_->setHasError(c->emailOtpError.get());
    refreshResend(emailResend_, c->canResendEmailOtp.get(), c->emailResendTimer.get());
    emailEditRow_->setVisible(c->isEditingEmail.get() && !emailCode);
    emailCancelOnly_->setVisible(c->isEditingEmail.get() && emailCode);
    // Both values are required, since the badge has a line for each.
    emailBadge_->setVisible(!emailOpen && c->isEmailVerified.get() &&
                            !c->verifiedName.get().isEmpty() && !c->verifiedEmail.get().isEmpty());
    nameBadgeValue_->setText(c->verifiedName.get());
    emailBadgeValue_->setText(c->verifiedEmail.get());

    // The shared button serves only the first pass. With the mobile number verified and the e-mail
    // still open it stays and reads "Send Email OTP"; it goes once both are verified, and during
    // an edit, which brings its own buttons.
    const bool bothVerified = c->isMobileVerified.get() && c->isEmailVerified.get();
    actionShake_->setVisible(!bothVerified && !c->isEditingMobile.get() &&
                             !c->isEditingEmail.get());
    action_->setText(buttonLabel(buttonStateOf(*c)));
    // Repeats the visible text, so a screen reader announces the current step and not an earlier
    // one.
    action_->setAccessibleName(action_->text());
}

} // namespace corvane
