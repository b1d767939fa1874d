/*
 * Runs the contact verification block for one partner and reacts to its two results. The
 * constructor registers a GenericOtpController under a fresh tag with two callbacks: a verified
 * mobile stores the partner's id in the shared PartnerProfileController, a verified e-mail closes
 * the screen, empties the form and reloads the list. The first show sets the country, starts the
 * SMS wait and either loads the given partner or schedules a reset. The destructor takes down the
 * view, the block and its registration in that order.
 */
#include "corvane/widget/screen/profile/ui/partner_profile.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/sms_code_autofill.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A task with nothing to do, for callbacks that must return one but finish their work at once.
QCoro::Task<> finished() {
    co_return;
}

// The partner screen's answer to a verified e-mail: the partner is complete, so the screen
// closes, the shared form fields empty and the list reloads to show the partner.
void completePartner(const QPointer<PartnerProfile>& page,
                     const std::shared_ptr<PartnerProfileController>& partners) {
    // The page may already be gone; the reset and the reload go through the shared controller and
    // run either way.
    if (page)
        AppNavigation::close(page);
    partners->resetAllFormFields();
    platform::async::fireAndForget(partners->refreshPartnerList(), partners.get());
}

QString freeOtpTag() {
    auto& registry = platform::state::Registry::instance();
    qint64 ms = QDateTime::currentMSecsSinceEpoch();
    QString tag = QStringLiteral("partner_otp_") + QString::number(ms);
    // Two screens opened in the same millisecond would share a tag, so the number goes up until it
    // is free: if 1000 and 1001 are taken, the tag ends in 1002.
    while (registry.isRegistered<GenericOtpController>(tag))
        tag = QStringLiteral("partner_otp_") + QString::number(++ms);
    return tag;
}

} // namespace

PartnerProfile::PartnerProfile(std::optional<PartnerListPartners> partnerData, QWidget* parent)
    : ControllerPage(PartnerProfileController::findOrPut(), parent)
    , partnerData_(std::move(partnerData))
    , otpTag_(freeOtpTag()) {
    setObjectName(QStringLiteral("partnerProfilePage"));

    const QPointer<PartnerProfile> page(this);
    const std::shared_ptr<PartnerProfileController> partners = sharedController();
    GenericOtpController::MobileVerified onMobileVerified = [partners](QString userId,
                                                                       platform::json::JsonObject) {
        partners->partnerId.set(userId);
        return finished();
    };
    GenericOtpController::EmailVerified onEmailVerified = [page, partners](QString) {
        completePartner(page, partners);
        return finished();
    };
    // The builder moves the two local callbacks out through references, so it has to run inside
    // this call and once at most.
    otp_ = platform::state::Registry::instance().put<GenericOtpController>(
        [&onEmailVerified, &onMobileVerified] {
            return std::make_shared<GenericOtpController>(
                std::move(onEmailVerified), std::move(onMobileVerified), OtpRole::partner);
        },
        otpTag_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Partner Profile"), {}, this));

    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("partnerProfileForm"));
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(16, 16, 16, 16);
    view_ = new GenericOtpVerificationView(otp_, countryInitializer_, true, form);
    formLayout->addWidget(view_);
    // The wrapper takes the page's height, so the form grows (a code section opening) inside it
    // and scrolls when it runs longer than the window.
    QScrollArea* wrapper = FormUIHelper::buildRedesignFormWrapper(form, false, true);
    wrapper->setParent(this);
    column->addWidget(wrapper, 1);
}

PartnerProfile::~PartnerProfile() {
    SmsCodeAutofill::cleanupSmsListeners();
    // The view first (it points into the block), then the block itself, by force.
    delete view_;
    view_ = nullptr;
    // The screen lets go of its own reference before the registry drops the block.
    otp_.reset();
    platform::state::Registry::instance().remove<GenericOtpController>(otpTag_, true);
}

void PartnerProfile::showEvent(QShowEvent* event) {
    ControllerPage::showEvent(event);
    if (shown_)
        return;
    // Showing the page again must not reset or reload a form in use.
    shown_ = true;
    afterFirstShow();
}

void PartnerProfile::mousePressEvent(QMouseEvent* event) {
    // A tap outside the inputs takes the keyboard focus away.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
    ControllerPage::mousePressEvent(event);
}

void PartnerProfile::afterFirstShow() {
    countryInitializer_.initCountry(otp_->selectedCountry);
    platform::async::fireAndForget(SmsCodeAutofill::getSmsCode(otp_->phoneOtp), this);
    resetOnInit();
    // An existing partner fills two controllers: the shared form and this screen's own block.
    if (partnerData_) {
        platform::async::fireAndForget(controller()->loadPartnerData(*partnerData_), controller());
        loadOtpControllerFromPartnerData(*partnerData_);
    }
}

void PartnerProfile::resetOnInit() {
    // An existing partner's data is loaded right after this, so a late reset would wipe it.
    if (partnerData_)
        return;
    const QPointer<PartnerProfile> page(this);
    platform::async::Clock::instance().callAfter(resetDelayMs, this, [page] {
        // After the 50 ms wait a closed or hidden page leaves the form alone, since the controller
        // is shared with the partner list.
        if (!page || !page->isVisible())
            return;
        page->otp_->resetAll();
        page->controller()->resetAllFormFields();
    });
}

// Absent values become empty strings, and a contact counts as verified just for the value 1, so an
// unset flag means unverified.
void PartnerProfile::loadOtpControllerFromPartnerData(const PartnerListPartners& partner) {
    GenericOtpController::ExistingData data;
    data.countryCode = partner.countryCode.value_or(QString());
    data.email = partner.email.value_or(QString());
    data.emailVerified = partner.verifyEmail == 1;
    data.existingUserId = partner.id ? QString::number(*partner.id) : QString();
    data.mobile = partner.phoneno.value_or(QString());
    data.mobileVerified = partner.verifySms == 1;
    data.name = partner.username.value_or(QString());
    otp_->loadExistingData(std::move(data));
}

} // namespace corvane
