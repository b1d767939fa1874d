#include "corvane/screens/salesmen/generic/garage_shop_add_update.h"

#include "corvane/api/controller_request.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/sms_code_autofill.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

const QString GarageShopAddUpdate::kRoute = QStringLiteral("/salesgarageeditlist");

namespace {

using Home = GenericSalesmenHomeController;
using Bindings = GenericGarageShopFormBindings;
using platform::async::Guard;

bool exactlyTrue(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    return value.typeId() == QMetaType::Bool && value.toBool();
}

QString trimmedArgument(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    return value.isNull() ? QString() : value.toString().trimmed();
}

QCoro::Task<> nothing() {
    co_return;
}

// The photo check the screen puts on the controller (told apart by its token).
struct BoardImageCheck {
    std::shared_ptr<int> token;
    QPointer<GarageShopAddUpdate> screen;
    bool operator()() const {
        return screen && screen->form() != nullptr && screen->form()->hasCardBoardImage();
    }
};

// What follows a save with OTP, put on the controller by the screen.
struct LeadSavedHandOver {
    std::shared_ptr<int> token;
    QPointer<GarageShopAddUpdate> screen;
    QCoro::Task<> operator()(QString garageId) const {
        if (!screen)
            return nothing();
        return screen->leadSaved(std::move(garageId));
    }
};

} // namespace

GarageShopAddUpdate::Arguments GarageShopAddUpdate::Arguments::from(const QVariantMap& map) {
    Arguments args;
    args.garageId = trimmedArgument(map, "garageId");
    args.partnerId = trimmedArgument(map, "partnerId");
    args.withoutOtp = exactlyTrue(map, "withoutOtp");
    args.isFromAccessRequest = exactlyTrue(map, "isFromAccessRequest");
    args.isFromAlreadyAddedTab = exactlyTrue(map, "isFromAlreadyAddedTab");
    return args;
}

GarageShopAddUpdate::GarageShopAddUpdate(QVariantMap arguments, QWidget* parent)
    : QWidget(parent)
    , args_(Arguments::from(arguments))
    , isEditMode_(!args_.garageId.isEmpty() || !args_.partnerId.isEmpty())
    // The salesman's shell registers the controller; opened on its own, the screen finds or
    // makes the one instance.
    , controller_(platform::state::Registry::instance().put<Home>(
          [] { return std::make_shared<Home>(); })) {
    setObjectName(QStringLiteral("garageShopAddUpdate"));
    Home& c = *controller_;
    countryInitializer_.initCountry(c.loginSelectedCountry());
    if (!c.businessPhoneCountry.get())
        countryInitializer_.initCountry(c.businessPhoneCountry);
    if (!c.businessPhone2Country.get())
        countryInitializer_.initCountry(c.businessPhone2Country);
    if (!c.businessPhone3Country.get())
        countryInitializer_.initCountry(c.businessPhone3Country);
    buildForm();
    registerCallbacks();
    platform::async::fireAndForget(loadAfterFirstFrame(), this);
}

GarageShopAddUpdate::~GarageShopAddUpdate() {
    releaseCallbacks();
    // One owner block per form: this form's goes with it, and the controller makes a fresh
    // one for the next.
    platform::state::Registry::instance().remove<GenericOtpController>(Home::kLeadOtpTag, true);
}

GenericGarageShopForm* GarageShopAddUpdate::form() const {
    return form_.data();
}

NormalButton* GarageShopAddUpdate::submitButton() const {
    return submit_.data();
}

void GarageShopAddUpdate::registerCallbacks() {
    Home& c = *controller_;
    c.boardImageChecker = BoardImageCheck{callbackToken_, this};
    if (!args_.withoutOtp)
        c.onLeadSaved = LeadSavedHandOver{callbackToken_, this};
}

void GarageShopAddUpdate::releaseCallbacks() {
    // Only while they are still this screen's: a newer form's stay.
    Home& c = *controller_;
    if (const auto* check = c.boardImageChecker.target<BoardImageCheck>();
        check != nullptr && check->token == callbackToken_)
        c.boardImageChecker = nullptr;
    if (const auto* handOver = c.onLeadSaved.target<LeadSavedHandOver>();
        handOver != nullptr && handOver->token == callbackToken_)
        c.onLeadSaved = nullptr;
}

void GarageShopAddUpdate::buildForm() {
    Home& c = *controller_;
    Bindings b;
    b.title = QStringLiteral("Garage & Shop");
    b.withoutOtp = args_.withoutOtp;
    if (!args_.withoutOtp) {
        auto* view =
            new GenericOtpVerificationView(c.ownerBlockShared(), countryInitializer_, true);
        view->setObjectName(QStringLiteral("leadOwnerBlock"));
        b.otpBlock = view;
    }
    submit_ = new NormalButton(QStringLiteral("Submit"),
                               [this] { platform::async::fireAndForget(submit(), this); });
    submit_->setObjectName(QStringLiteral("leadSubmit"));
    submit_->setAccessibleName(QStringLiteral("Submit"));
    submit_->setIsLoading(&c.isSaving);
    EnterKeySubmit::install(this, submit_);
    b.submit = submit_;
    b.countryInitializer = &countryInitializer_;

    b.businessName = {c.businessNameController, &c.businessNameError, &c.businessNameSuccess};
    b.businessEmail = {c.businessEmailController, &c.businessEmailError, &c.businessEmailSuccess};
    b.natureOfBusiness = {c.natureOfBusinessController, &c.natureOfBusinessError,
                          &c.natureOfBusinessSuccess};
    b.coreBusiness = {c.coreBusinessController, &c.coreBusinessError, &c.coreBusinessSuccess};
    b.serviceName = {c.serviceNameController, &c.serviceNameError, &c.serviceNameSuccess};
    b.location = {c.businessLocationController, &c.businessLocationError,
                  &c.businessLocationSuccess};
    b.address = {c.businessAddressController, &c.businessAddressError, &c.businessAddressSuccess};
    b.website = {c.websiteController, &c.websiteError, &c.websiteSuccess};
    b.about = {c.aboutBusinessController, &c.aboutBusinessError, &c.aboutBusinessSuccess};
    b.pan = {c.panNumberController, &c.panNumberError, &c.panNumberSuccess};
    b.gst = {c.gstNumberController, &c.gstNumberError, &c.gstNumberSuccess};
    b.demoJobCard = {c.createJobsheetController, &c.createJobsheetError, &c.createJobsheetSuccess};
    b.phone1 = {c.businessPhoneController, &c.businessPhoneError, &c.businessPhoneSuccess};
    b.leadPhone = {c.mobile(), &c.mobileError(), &c.mobileSuccess()};
    b.leadName = {c.loginUsername(), &c.usernameError(), &c.usernameSuccess()};
    b.leadEmail = {c.loginEmail(), &c.loginEmailError(), &c.loginEmailSuccess()};
    b.phone2 = c.businessPhone2Controller;
    b.phone3 = c.businessPhone3Controller;
    b.remark = c.remarkController;
    b.remarkError = &c.remarkError;
    b.callStatusError = &c.callStatusError;
    b.callStatusValid = &c.callStatusSuccess;
    b.followUpError = &c.followUpDateError;
    b.followUpValid = &c.followUpDateSuccess;
    b.phone1Country = &c.businessPhoneCountry;
    b.phone2Country = &c.businessPhone2Country;
    b.phone3Country = &c.businessPhone3Country;
    b.leadPhoneCountry = &c.loginSelectedCountry();
    b.showValidation = &c.showValidation;
    b.prefill = &c.isEditProfileLoading;
    b.cardBoardError = &c.boardImageError;
    b.busy = &c.isEditProfileLoading;
    b.followUpDate = &c.followUpDate;
    b.birthDate = &c.birthDate;
    b.anniversaryDate = &c.anniversaryDate;
    b.lastFollowup = &c.lastFollowup;
    b.city = &c.businessCity;
    b.state = &c.businessState;
    b.country = &c.businessCountry;
    b.latitude = &c.businessLatitude;
    b.longitude = &c.businessLongitude;

    const std::shared_ptr<CustomListController> shared = c.customListController;
    b.natureOptions = {[shared] {
                           QStringList names;
                           for (const auto& entry : shared->businessCategoryList.get())
                               names.append(entry.name.value_or(QString()));
                           return names;
                       },
                       &c.categorySelections};
    b.coreOptions = {[shared] {
                         QStringList names;
                         for (const auto& entry : shared->businessSubCategoryList.get())
                             names.append(entry.name.value_or(QString()));
                         return names;
                     },
                     &c.subCategorySelections};
    b.serviceOptions = {[shared] {
                            QStringList names;
                            for (const auto& entry : shared->businessServiceList.get())
                                names.append(entry.name.value_or(QString()));
                            return names;
                        },
                        &c.serviceSelections};
    b.callStatusOptions = {[shared] {
                               QStringList names;
                               for (const auto& entry : shared->telecallerStatusList.get())
                                   names.append(entry.name.value_or(QString()));
                               return names;
                           },
                           &c.callStatusSelections};
    b.gstDocument = {&c.gstDocUrl, &c.gstImage, &c.gstPdf, &c.gstDocName};
    b.panDocument = {&c.panDocUrl, &c.panImage, &c.panPdf, &c.panDocName};
    b.lightBillDocument = {&c.lightBillDocUrl, &c.lightBillImage, &c.lightBillPdf,
                           &c.lightBillDocName};
    b.aadharDocument = {&c.aadharDocUrl, &c.aadharImage, &c.aadharPdf, &c.aadharDocName};
    b.drivingLicenceDocument = {&c.drivingLicenceDocUrl, &c.drivingLicenceImage,
                                &c.drivingLicencePdf, &c.drivingLicenceDocName};

    // The form applies each field's own rules (the first edit after the first marks keeps
    // the mark and only turns the marks off; the PAN and GST checks); the screen adds what
    // the form does not know: that the business e-mail and the remark were typed in.
    Home* home = &c;
    b.onBusinessNameChanged = [](const QString&) {};
    b.onBusinessEmailChanged = [home](const QString&) { home->isBusinessEmailTyping.set(true); };
    b.onAddressChanged = [](const QString&) {};
    b.onPhone1Changed = [](const QString&) {};
    b.onPhone2Changed = [](const QString&) {};
    b.onPhone3Changed = [](const QString&) {};
    b.onPanChanged = [](const QString&) {};
    b.onGstChanged = [](const QString&) {};
    b.onRemarkChanged = [home](const QString&) { home->isRemarkTyping.set(true); };
    b.onLeadPhoneChanged = [home] { home->validateMobile(); };
    b.onNatureToggle = [home](int index) { home->toggleCategorySelected(index); };
    b.onCoreToggle = [home](int index) { home->toggleSubCategorySelected(index); };
    b.onServiceToggle = [home, shared](int index) {
        const auto& services = shared->businessServiceList;
        if (index >= 0 && index < services.size() && services.at(index).id)
            home->toggleServiceSelected(*services.at(index).id);
    };
    b.onCallStatusToggle = [home](int index) { home->toggleTelecallerStatusSelected(index); };
    const QPointer<GarageShopAddUpdate> self(this);
    b.onLocationTap = [self] {
        if (self)
            platform::async::fireAndForget(self->searchPlace(), self.data());
    };
    b.onDocumentImagePicked = [home](DocumentType kind, QString file) {
        switch (kind) {
        case DocumentType::aadhar:
            return home->setAadharImage(file);
        case DocumentType::pan:
            return home->setPanImage(file);
        case DocumentType::drivingLicense:
            return home->setDrivingLicenceImage(file);
        case DocumentType::lightBill:
            return home->setLightBillImage(file);
        case DocumentType::gst:
            return home->setGstImage(file);
        }
    };
    b.onDocumentPdfPicked = [home](DocumentType kind, QString file) {
        switch (kind) {
        case DocumentType::aadhar:
            return home->setAadharPdf(file);
        case DocumentType::pan:
            return home->setPanPdf(file);
        case DocumentType::drivingLicense:
            return home->setDrivingLicencePdf(file);
        case DocumentType::lightBill:
            return home->setLightBillPdf(file);
        case DocumentType::gst:
            return home->setGstPdf(file);
        }
    };
    b.onFollowUpPicked = [home](std::optional<QDateTime> picked) {
        if (picked)
            home->setFollowUpDateTime(*picked);
    };
    b.natureShown = [home] { return home->shouldShowNatureOfBusiness(); };
    b.coreShown = [home] { return home->shouldShowCoreBusinessField(); };
    b.serviceShown = [home] { return home->shouldShowServiceNameField(); };
    b.selectedCallStatusNames = [home] {
        const QString names = home->getSelectedCallStatusNames();
        return names.isEmpty() ? QStringList{} : names.split(QStringLiteral(", "));
    };
    b.expectedLeadPhoneLength = [home] { return home->getExpectedMobileLength().value_or(15); };

    form_ = new GenericGarageShopForm(std::move(b), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form_);

    // With OTP, "Submit" waits for both contacts to be verified.
    if (!args_.withoutOtp) {
        GenericOtpController& block = c.ownerBlock();
        const auto follow = [self](const bool&) {
            if (self)
                self->refreshSubmitVisibility();
        };
        block.own(block.isMobileVerified.listen(follow));
        block.own(block.isEmailVerified.listen(follow));
    }
    refreshSubmitVisibility();
}

void GarageShopAddUpdate::refreshSubmitVisibility() {
    if (!submit_)
        return;
    Home& c = *controller_;
    submit_->setVisible(args_.withoutOtp ||
                        (c.isMobileVerified().get() && c.isEmailVerified().get()));
}

QCoro::Task<> GarageShopAddUpdate::loadAfterFirstFrame() {
    const Guard alive(this);
    co_await platform::async::afterNextFrame();
    if (!alive)
        co_return;
    const std::shared_ptr<Home> c = controller_;
    if (!c->businessPhoneCountry.get())
        c->businessPhoneCountry.set(CountryList::byIsoCode(QStringLiteral("IN")));
    if (isEditMode_) {
        c->clearEditProfileData();
        if (form_)
            form_->clearImages();
    } else {
        c->resetAllFormFields();
        if (form_)
            form_->clearImages();
        c->currentPartnerId().set(QString());
        if (args_.withoutOtp) {
            // The lead's contact is typed in the lead fields: the owner block stands aside.
            for (auto* section : {&c->showMobileSection(), &c->showMobileOtpSection(),
                                  &c->showNameEmailSection(), &c->showEmailOtpSection()})
                section->set(false);
            c->isMobileVerified().set(true);
            c->isEmailVerified().set(true);
        }
    }
    refreshSubmitVisibility();
    platform::async::fireAndForget(SmsCodeAutofill::getSmsCode(c->ownerBlock().phoneOtp), this);
    ControllerRequest::startLogged(c->fetchBusinessCategories(),
                                   QStringLiteral("Error fetching business categories: "), this);
    ControllerRequest::startLogged(c->fetchTelecallerStatus(),
                                   QStringLiteral("Error fetching Call Status: "), this);
    const bool nearMe = args_.isFromAccessRequest || args_.isFromAlreadyAddedTab;
    const QString id = !args_.garageId.isEmpty() ? args_.garageId : args_.partnerId;
    if (!id.isEmpty()) {
        auto loading = c->fetcheditBusinessProfile(id, false, nearMe);
        co_await std::move(loading);
        if (!alive)
            co_return;
        if (!args_.garageId.isEmpty())
            garageId_ = args_.garageId;
        loadImagesFromApiWithRetry();
        co_return;
    }
    co_await platform::async::delay(100);
    if (alive && isVisible())
        c->triggerInitialValidation();
}

void GarageShopAddUpdate::loadImagesFromApiWithRetry(int retryCount) {
    const std::optional<SalesGarageAddListGarage>& garage = controller_->editGarage.get();
    if (!garage || !garage->businessImage || garage->businessImage->isEmpty())
        return;
    if (form_) {
        QList<BusinessImageApiData> images;
        for (const auto& image : *garage->businessImage)
            images.append(BusinessImageApiData::fromModel(image));
        form_->loadImagesFromApi(images);
        return;
    }
    if (retryCount >= kMaxImageRetries || !isVisible())
        return;
    ++imageRetries_;
    const QPointer<GarageShopAddUpdate> self(this);
    (void)platform::async::Clock::instance().callAfter(
        retryCount * 100 + 200, this, [self, retryCount] {
            if (self)
                self->loadImagesFromApiWithRetry(retryCount + 1);
        });
}

QCoro::Task<> GarageShopAddUpdate::searchPlace() {
    const Guard alive(this);
    const QString current = controller_->businessLocationController->text().trimmed();
    auto searching = LocationSearchScreen::show(
        current.isEmpty() ? std::nullopt : std::optional<QString>(current));
    std::optional<QVariantMap> result = co_await std::move(searching);
    if (!alive)
        co_return;
    applyPlace(std::move(result));
}

void GarageShopAddUpdate::applyPlace(std::optional<QVariantMap> result) {
    if (!result)
        return;
    Home& c = *controller_;
    if (result->value(QStringLiteral("cleared")).toBool()) {
        // The lead's own position goes with its place; the salesman's stays.
        for (SalesmenLeadForm::TextRx* text :
             {&c.businessCity, &c.businessState, &c.businessCountry, &c.businessLatitude,
              &c.businessLongitude})
            text->set(QString());
        c.businessLocationController->clear();
        c.businessLocationError.set(false);
        c.businessLocationSuccess.set(false);
        return;
    }
    c.updateLocationFromSelectedPlace(*result);
}

QString GarageShopAddUpdate::chosenUserId() const {
    if (!args_.partnerId.isEmpty())
        return args_.partnerId;
    if (!args_.garageId.isEmpty())
        return args_.garageId;
    if (garageId_ && !garageId_->isEmpty())
        return *garageId_;
    return controller_->currentPartnerId().get();
}

QCoro::Task<> GarageShopAddUpdate::submit() {
    const std::shared_ptr<Home> c = controller_;
    // Taps while a check or a save runs are ignored.
    if (c->isSaving.get())
        co_return;
    QStringList imageFiles;
    QStringList imageStatuses;
    if (form_) {
        if (const std::optional<GarageShopImageData> images = form_->getBusinessImageData()) {
            imageFiles = images->imageFiles;
            imageStatuses = images->imageStatuses;
        }
    }
    const QString userId = chosenUserId();
    if (!args_.withoutOtp && userId.isEmpty()) {
        ModernToast::showError(QStringLiteral("Partner ID is required"));
        co_return;
    }
    const QString statuses = imageStatuses.join(QLatin1Char(','));
    if (args_.withoutOtp) {
        auto saving = c->updateWithoutOtpProfile(imageFiles, statuses, userId);
        co_await std::move(saving);
    } else {
        auto saving = c->updateBusinessProfile(imageFiles, statuses, userId);
        co_await std::move(saving);
    }
}

QCoro::Task<> GarageShopAddUpdate::leadSaved(QString garageId) {
    Home& c = *controller_;
    if (!garageId.isEmpty())
        garageId_ = garageId;
    const bool verified = c.isMobileVerified().get() && c.isEmailVerified().get();
    const bool sectionOpen = c.showMobileSection().get() || c.showMobileOtpSection().get() ||
                             c.showNameEmailSection().get() || c.showEmailOtpSection().get();
    if (verified && (!isEditMode_ || !sectionOpen)) {
        AppNavigation::close(this, QVariant(true));
        co_return;
    }
    if (garageId.isEmpty())
        co_return;
    if (c.showMobileSection().get()) {
        c.showMobileSection().set(false);
        c.showMobileOtpSection().set(true);
    } else if (c.showNameEmailSection().get()) {
        c.showNameEmailSection().set(false);
        c.showEmailOtpSection().set(true);
    }
}

} // namespace corvane
