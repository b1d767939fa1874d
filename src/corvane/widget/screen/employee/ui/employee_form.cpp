/*
 * Builds the page by wiring one form widget to two registered controllers, one for the employee
 * record and one for verifying contacts. The constructor obtains and empties both, builds the form
 * over pointers into their fields, and starts a load when an id was given. Input flows through the
 * form's handlers into the record controller's values and marks, while name, email and mobile are
 * read from the verification block at submit. Steps that touch images or start validation wait a
 * frame and check that their target still exists.
 */
#include "corvane/widget/screen/employee/ui/employee_form.h"

#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/widget/bottomsheets/employee_permissions_bottom_sheet.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"

#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Controller = GenericEmployeeController;

QCoro::Task<> finished() {
    co_return;
}

// The whole text must be twelve ASCII digits: "123412341234" passes, while "1234 1234 1234" fails
// on its spaces, since the caller trims the ends and not the middle.
bool isAadhar(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{12}$"));
    return pattern.match(text).hasMatch();
}

// Five capitals, four digits and one capital, as in "ABCDE1234F". Lower case fails here, so the
// caller upper-cases the text before asking.
bool isPan(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
    return pattern.match(text).hasMatch();
}

bool isNonNegativeNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0;
}

// A value of the location answer as text; empty when missing or null.
QString answerText(const QVariantMap& answer, const char* key) {
    const QVariant value = answer.value(QString::fromLatin1(key));
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

// The live check of a typed identity number: empty clears both marks.
void markTyped(const QString& text, bool valid, platform::state::Rx<bool>& validFlag,
               platform::state::Rx<bool>& errorFlag) {
    if (text.isEmpty()) {
        validFlag.set(false);
        errorFlag.set(false);
        return;
    }
    // Non-empty text gets exactly one of the two marks. With eleven digits the Aadhar field
    // carries the error mark; the twelfth digit turns it into the valid mark.
    validFlag.set(valid);
    errorFlag.set(!valid);
}

} // namespace

// An empty id is stored as no id, so the steps below can test employeeId_ alone to tell an edit
// from an add.
EmployeeForm::EmployeeForm(std::optional<QString> employeeId, QWidget* parent)
    : QWidget(parent)
    , employeeId_(employeeId && !employeeId->isEmpty() ? employeeId : std::nullopt) {
    setObjectName(kPageName);
    auto& registry = platform::state::Registry::instance();
    // 1: the record's controller, bound to this page; one still registered is reused.
    const std::optional<QString> initialId = employeeId_;
    controller_ =
        registry.put<Controller>([initialId] { return std::make_shared<Controller>(initialId); });

    // 2: the verification block of the person's contacts.
    const std::weak_ptr<Controller> weak = controller_;
    // QPointer turns null when the page is destroyed, and the weak pointer keeps the block's
    // callbacks from holding the record controller alive. Each callback therefore tests its target
    // when it runs, which can be after the page has closed.
    const QPointer<EmployeeForm> page(this);
    GenericOtpController::EmailVerified onEmailVerified = [weak, page](QString userId) {
        if (const auto c = weak.lock()) {
            c->verifiedUserId.set(userId);
            c->isMobileVerified.set(true);
            c->isEmailVerified.set(true);
            if (page)
                page->afterNextFrame([weak] {
                    if (const auto again = weak.lock())
                        again->triggerInitialValidation();
                });
        }
        return finished();
    };
    GenericOtpController::MobileVerified onMobileVerified = [weak](QString userId,
                                                                   platform::json::JsonObject) {
        if (const auto c = weak.lock()) {
            c->verifiedUserId.set(userId);
            c->isMobileVerified.set(true);
        }
        return finished();
    };
    GenericOtpController::Options options;
    options.initialUserId = employeeId_;
    // The factory moves from the callbacks and options through references to locals, so it has to
    // run at most once and before this constructor returns.
    otp_ = registry.put<GenericOtpController>(
        [&onEmailVerified, &onMobileVerified, &options] {
            return std::make_shared<GenericOtpController>(std::move(onEmailVerified),
                                                          std::move(onMobileVerified),
                                                          OtpRole::employee, std::move(options));
        },
        kOtpTag);

    // 3: the mode, also on a reused controller.
    controller_->isEditMode.set(employeeId_.has_value());
    controller_->employeeId.set(employeeId_.value_or(QString()));
    // 4: a reused controller and block start empty.
    controller_->resetAllFields();
    otp_->resetAll();

    buildForm();
    // Typed input is not dropped by Esc, the arrow or the window's back without asking.
    UnsavedInputGuard::install(this);
    // 5
    afterNextFrame([page] {
        if (page)
            page->_clearImages();
    });
    // 6
    countryInitializer_.initCountry(otp_->selectedCountry);
    // 7
    if (employeeId_) {
        platform::async::fireAndForget(controller_->loadForEdit([page](const EmployeeListData& e) {
            if (page)
                page->onEditLoaded(e);
        }),
                                       controller_.get());
    }
    // 8: the stored photo and documents follow the loaded record.
    subscriptions_.push_back(controller_->employeeData.listen(
        [this, page](const std::optional<EmployeeListData>& record) {
            const bool none = !record.has_value();
            afterNextFrame([page, none] {
                if (!page)
                    return;
                if (none)
                    page->_clearImages();
                else
                    page->_loadImagesFromApi();
            });
        }));
}

// The order matters. Dropping the subscriptions first stops record changes from reaching a page
// that is being torn down. The form is deleted by hand because Qt would delete a child widget in
// the base class destructor, after this class's shared pointers to the controllers are already
// released.
EmployeeForm::~EmployeeForm() {
    subscriptions_.clear();
    // The form points into both controllers: it goes first.
    delete form_;
    form_ = nullptr;
    auto& registry = platform::state::Registry::instance();
    // The comparison has to happen while otp_ is still set. It limits the removal to the block
    // this page holds: if another block has since been registered under the tag, that one stays.
    const bool ours = registry.isRegistered<GenericOtpController>(kOtpTag) &&
                      registry.find<GenericOtpController>(kOtpTag) == otp_;
    otp_.reset();
    if (ours)
        registry.remove<GenericOtpController>(kOtpTag, true);
}

// The id is taken by value, so the coroutine frame and the page factory each have their own copy
// and the caller's string need not outlive the call.
QCoro::Task<QVariant> EmployeeForm::open(std::optional<QString> employeeId) {
    auto opening = AppNavigation::to(
        [employeeId](const platform::nav::RouteSettings&) -> QWidget* {
            return new EmployeeForm(employeeId);
        },
        kPageName);
    QVariant result = co_await std::move(opening);
    co_return result;
}

void EmployeeForm::installOpener() {
    EmployeeFormOpener::install([] { platform::async::fireAndForget(open()); });
}

bool EmployeeForm::isEditMode() const {
    return controller_->isEditMode.get();
}

void EmployeeForm::afterNextFrame(std::function<void()> step) {
    platform::async::afterNextFrame(this, std::move(step));
}

// Fills one parameter block with addresses of the controller's fields and hands it to the form.
// The field values are not copied, so the form and the controller work on the same data and the
// controller has to outlive the form; controller_ and the destructor's order see to that.
void EmployeeForm::buildForm() {
    Controller& c = *controller_;
    GenericEmployeeFormParams p;
    p.title = employeeId_ ? QStringLiteral("Edit Employee") : QStringLiteral("Add Employee");
    p.otpController = otp_;
    p.countryInitializer = countryInitializer_;
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new entry goes at its declared place in the group, not simply at the end.
    p.texts = {.address = &c.addressController,
               .aadhar = &c.aadharController,
               .pan = &c.panController,
               .drivingLicence = &c.drivingLicenceController,
               .salary = &c.salaryController,
               .commission = &c.commissionController,
               .incentive = &c.incentiveController,
               .location = &c.locationController,
               .city = &c.cityController,
               .state = &c.stateController,
               .country = &c.countryController,
               .pincode = &c.pincodeController};
    p.values = {.joiningDate = &c.joiningDate,
                .birthdayDate = &c.birthdayDate,
                .anniversaryDate = &c.anniversaryDate,
                .workExperience = &c.workExperience,
                .commissionYesNo = &c.commissionYesNo,
                .jobTitleList = &c.jobTitleList,
                .selectedJobTitle = &c.selectedJobTitle,
                .selectedPermissionNames = &c.selectedPermissionNames};
    p.files = {.profileImage = &c.profileImage,
               .profileImageUrl = &c.profileImageUrl,
               .aadharImage = &c.aadharImage,
               .panImage = &c.panImage,
               .drivingLicenceImage = &c.drivingLicenceImage,
               .lightBillImage = &c.lightBillImage,
               .aadharPdf = &c.aadharPdf,
               .panPdf = &c.panPdf,
               .drivingLicencePdf = &c.drivingLicencePdf,
               .lightBillPdf = &c.lightBillPdf,
               .aadharImageUrl = &c.aadharImageUrl,
               .panImageUrl = &c.panImageUrl,
               .drivingLicenceImageUrl = &c.drivingLicenceImageUrl,
               .aadharFileName = &c.aadharFileName,
               .panFileName = &c.panFileName,
               .drivingLicenceFileName = &c.drivingLicenceFileName,
               .aadharImageBytes = &c.aadharImageBytes,
               .aadharPdfBytes = &c.aadharPdfBytes,
               .panImageBytes = &c.panImageBytes,
               .panPdfBytes = &c.panPdfBytes,
               .drivingLicenceImageBytes = &c.drivingLicenceImageBytes,
               .drivingLicencePdfBytes = &c.drivingLicencePdfBytes};
    p.flags = {.profileImageError = &c.profileImageError,
               .birthdayValid = &c.birthdayValid,
               .anniversaryValid = &c.anniversaryValid,
               .jobTitleError = &c.jobTitleError,
               .joiningDateValid = &c.joiningDateValid,
               .permissionError = &c.permissionError,
               .permissionValid = &c.permissionValid,
               .salaryError = &c.salaryError,
               .salaryValid = &c.salaryValid,
               .salaryTouched = &c.salaryTouched,
               .commissionYesNoError = &c.commissionYesNoError,
               .commissionError = &c.commissionError,
               .commissionValid = &c.commissionValid,
               .commissionTouched = &c.commissionTouched,
               .incentiveError = &c.incentiveError,
               .incentiveValid = &c.incentiveValid,
               .incentiveTouched = &c.incentiveTouched,
               .locationError = &c.locationError,
               .locationValid = &c.locationValid,
               .addressError = &c.addressError,
               .addressValid = &c.addressValid,
               .pincodeError = &c.pincodeError,
               .pincodeValid = &c.pincodeValid,
               .pincodeTouched = &c.pincodeTouched,
               .aadharError = &c.aadharError,
               .aadharValid = &c.aadharValid,
               .aadharTouched = &c.aadharTouched,
               .panError = &c.panError,
               .panValid = &c.panValid,
               .panTouched = &c.panTouched,
               .drivingLicenceError = &c.drivingLicenceError,
               .drivingLicenceValid = &c.drivingLicenceValid,
               .drivingLicenceTouched = &c.drivingLicenceTouched,
               .isLoading = &c.isLoading,
               .validationAttempted = &c.validationAttempted,
               .isMobileVerified = &c.isMobileVerified,
               .isEmailVerified = &c.isEmailVerified};

    // A raw pointer is enough for the handlers that live inside the form, because the form is
    // deleted before the page lets go of the controller.
    Controller* cp = controller_.get();
    const auto typed = [cp](platform::state::Rx<bool>& touched) {
        touched.set(true);
        cp->validationAttempted.set(false);
    };
    GenericEmployeeFormParams::Handlers& h = p.handlers;
    h.onAadharChanged = [cp, typed](const QString& text) {
        typed(cp->aadharTouched);
        const QString trimmed = text.trimmed();
        markTyped(trimmed, isAadhar(trimmed), cp->aadharValid, cp->aadharError);
    };
    h.onPanChanged = [cp, typed](const QString& text) {
        typed(cp->panTouched);
        const QString trimmed = text.trimmed();
        // The check runs on an upper-cased copy, so "abcde1234f" earns the valid mark while the
        // typed text stays as it is.
        markTyped(trimmed, isPan(trimmed.toUpper()), cp->panValid, cp->panError);
    };
    h.onDrivingLicenceChanged = [cp, typed](const QString& text) {
        typed(cp->drivingLicenceTouched);
        const QString trimmed = text.trimmed();
        // Length is the whole test here: seven characters set the error mark, eight set the valid
        // one, whatever the characters are.
        markTyped(trimmed, trimmed.size() >= 8, cp->drivingLicenceValid, cp->drivingLicenceError);
    };
    const auto amount = [typed](platform::state::Rx<bool>& touched,
                                platform::state::Rx<bool>& error, platform::state::Rx<bool>& valid,
                                const QString& text) {
        typed(touched);
        // Unlike the identity numbers, an amount raises no error while it is being typed. Entering
        // "-5" ends with both marks off, "500" with the valid mark on, and an empty field again
        // with neither.
        error.set(false);
        const QString trimmed = text.trimmed();
        valid.set(!trimmed.isEmpty() && isNonNegativeNumber(trimmed));
    };
    h.onSalaryChanged = [cp, amount](const QString& text) {
        amount(cp->salaryTouched, cp->salaryError, cp->salaryValid, text);
    };
    h.onCommissionChanged = [cp, amount](const QString& text) {
        amount(cp->commissionTouched, cp->commissionError, cp->commissionValid, text);
    };
    h.onIncentiveChanged = [cp, amount](const QString& text) {
        amount(cp->incentiveTouched, cp->incentiveError, cp->incentiveValid, text);
    };
    h.onCommissionYesNoChanged = [cp](const QString& choice) {
        cp->validationAttempted.set(false);
        cp->setCommissionYesNo(choice);
    };
    h.onExperienceChanged = [cp](const QString& years) { cp->setWorkExperience(years); };
    h.onJobTitleChanged = [cp](const EmployeeJobTitleListEmployeeJobTitle& title) {
        cp->validationAttempted.set(false);
        cp->selectedJobTitle.set(title);
    };
    // A removed date arrives as an empty optional: the stored date is cleared and the valid mark
    // goes off, with no error mark set here.
    const auto dated = [cp](platform::state::Rx<std::optional<QDate>>& date,
                            platform::state::Rx<bool>& valid, std::optional<QDate> value) {
        cp->validationAttempted.set(false);
        date.set(value);
        valid.set(value.has_value());
    };
    h.onJoiningDateChanged = [cp, dated](std::optional<QDate> value) {
        dated(cp->joiningDate, cp->joiningDateValid, value);
    };
    h.onBirthdayChanged = [cp, dated](std::optional<QDate> value) {
        dated(cp->birthdayDate, cp->birthdayValid, value);
    };
    h.onAnniversaryChanged = [cp, dated](std::optional<QDate> value) {
        dated(cp->anniversaryDate, cp->anniversaryValid, value);
    };
    h.onPermissionsTap = [this] {
        controller_->validationAttempted.set(false);
        EmployeePermissionsBottomSheet::show(this, controller_);
    };
    h.onLocationPicked = [this](const QVariantMap& answer) { onLocationPicked(answer); };
    h.onProfileImagePicked = [cp](const QString& file, EmployeeDocumentType) {
        cp->validationAttempted.set(false);
        cp->setProfileImage(file);
    };
    h.onProfileImageBytesPicked = [cp](std::optional<QByteArray> bytes, std::optional<QString>) {
        cp->validationAttempted.set(false);
        cp->profileImageBytes.set(std::move(bytes));
    };
    h.onDocumentImagePicked = [this](const QString& file, EmployeeDocumentType kind) {
        onDocumentImagePicked(file, kind);
    };
    h.onDocumentPdfPicked = [this](const QString& file, EmployeeDocumentType kind) {
        onDocumentPdfPicked(file, kind);
    };
    const std::weak_ptr<Controller> weak = controller_;
    const std::weak_ptr<GenericOtpController> weakOtp = otp_;
    // Submitting uses weak pointers, so a late call after teardown returns without sending. The
    // contacts are read from the verification block at this moment, because those inputs are not
    // among the controller fields bound above; trimming keeps stray spaces around name, email or
    // mobile out of the request.
    h.onSubmit = [weak, weakOtp](QStringList files, QList<ApiFilePart> parts, QString labels) {
        const auto c = weak.lock();
        const auto otp = weakOtp.lock();
        if (!c || !otp)
            return;
        auto saving = c->submitEmployeeData(
            otp->callingCode(), GenericOtpController::textOf(otp->email).trimmed(),
            GenericOtpController::textOf(otp->mobile).trimmed(),
            GenericOtpController::textOf(otp->username).trimmed(), std::move(files),
            std::move(labels), {}, std::move(parts));
        platform::async::fireAndForget(std::move(saving), c.get());
    };
    h.getIsEditMode = [cp] { return cp->isEditMode.get(); };

    form_ = new GenericEmployeeForm(std::move(p), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
}

// Turns the loaded record into the verification block's starting data. Contacts on file are marked
// as verified in both the block and the controller, which keeps the two in step. Absent values
// become empty strings.
void EmployeeForm::onEditLoaded(const EmployeeListData& employee) {
    GenericOtpController::ExistingData data;
    data.countryCode = employee.countryCode.value_or(QString());
    data.email = employee.email.value_or(QString());
    data.emailVerified = true;
    data.existingUserId =
        employee.id ? QString::number(*employee.id) : controller_->employeeId.get();
    data.mobile = employee.phoneno.value_or(QString());
    data.mobileVerified = true;
    data.name = employee.username.value_or(QString());
    otp_->loadExistingData(std::move(data));
    controller_->isMobileVerified.set(true);
    controller_->isEmailVerified.set(true);
    const std::weak_ptr<Controller> weak = controller_;
    afterNextFrame([weak] {
        if (const auto c = weak.lock())
            c->triggerInitialValidation();
    });
}

// A document is kept as an image or as a PDF, not both: storing the picked image also passes an
// empty value to the PDF setter of the same kind, so the later pick wins. A profile kind changes
// nothing here, since the photo has its own handlers.
void EmployeeForm::onDocumentImagePicked(const QString& file, EmployeeDocumentType kind) {
    Controller& c = *controller_;
    switch (kind) {
    case EmployeeDocumentType::aadhar:
        c.setAadharImage(file);
        c.setAadharPdf(std::nullopt);
        break;
    case EmployeeDocumentType::pan:
        c.setPanImage(file);
        c.setPanPdf(std::nullopt);
        break;
    case EmployeeDocumentType::drivingLicense:
        c.setDrivingLicenceImage(file);
        c.setDrivingLicencePdf(std::nullopt);
        break;
    case EmployeeDocumentType::lightBill:
        c.setLightBillImage(file);
        c.setLightBillPdf(std::nullopt);
        break;
    case EmployeeDocumentType::profile:
        break;
    }
}

// The mirror of onDocumentImagePicked: the picked PDF replaces an image of the same kind. A new
// document kind needs a case in both switches, otherwise one of its two files would be left beside
// the other.
void EmployeeForm::onDocumentPdfPicked(const QString& file, EmployeeDocumentType kind) {
    Controller& c = *controller_;
    switch (kind) {
    case EmployeeDocumentType::aadhar:
        c.setAadharPdf(file);
        c.setAadharImage(std::nullopt);
        break;
    case EmployeeDocumentType::pan:
        c.setPanPdf(file);
        c.setPanImage(std::nullopt);
        break;
    case EmployeeDocumentType::drivingLicense:
        c.setDrivingLicencePdf(file);
        c.setDrivingLicenceImage(std::nullopt);
        break;
    case EmployeeDocumentType::lightBill:
        c.setLightBillPdf(file);
        c.setLightBillImage(std::nullopt);
        break;
    case EmployeeDocumentType::profile:
        break;
    }
}

// Handles three shapes of answer: a cleared location, one carrying a SearchLocationPlaces object,
// and one with plain text values alone. Fields are overwritten even when the new answer lacks a
// value, so parts of an earlier pick do not mix with the new one.
void EmployeeForm::onLocationPicked(const QVariantMap& answer) {
    Controller& c = *controller_;
    c.validationAttempted.set(false);
    if (answer.value(QStringLiteral("cleared")) == QVariant(true)) {
        for (auto* text :
             {&c.selectedCity, &c.selectedState, &c.selectedCountry, &c.latitude, &c.longitude})
            text->set(QString());
        for (TextEditingController* text :
             {&c.locationController, &c.addressController, &c.cityController, &c.stateController,
              &c.countryController, &c.pincodeController})
            text->clear();
        // Both marks of each pair go off, because a cleared field is neither right nor wrong yet.
        // The return is needed: the code further down would mark location and address as valid.
        for (auto* flag : {&c.locationError, &c.locationValid, &c.addressError, &c.addressValid,
                           &c.pincodeError, &c.pincodeValid})
            flag->set(false);
        return;
    }
    const QVariant placeValue = answer.value(QStringLiteral("place"));
    const bool hasPlace = placeValue.isValid() && !placeValue.isNull() &&
                          placeValue.canConvert<SearchLocationPlaces>();
    const SearchLocationPlaces place =
        hasPlace ? placeValue.value<SearchLocationPlaces>() : SearchLocationPlaces{};
    // 2: the address text.
    QString address;
    // The display name stands in when the place has no formatted address: a place with just the
    // name "City Mall" gives "City Mall", and one with neither leaves the address empty. The
    // answer's own formattedAddress is consulted when no place came along.
    if (hasPlace) {
        if (place.formattedAddress)
            address = *place.formattedAddress;
        else if (place.displayName && place.displayName->text)
            address = *place.displayName->text;
    } else {
        address = answerText(answer, "formattedAddress");
    }
    // 3, 4: the place's parts.
    c.selectedCity.set(answerText(answer, "city"));
    c.selectedState.set(answerText(answer, "state"));
    c.selectedCountry.set(answerText(answer, "country"));
    // Coordinates are kept as text, so a number 12.5 in the answer is stored as "12.5", and a
    // missing one as an empty string.
    c.latitude.set(answerText(answer, "lat"));
    c.longitude.set(answerText(answer, "lng"));
    c.locationController.setText(address);
    c.addressController.setText(address);
    c.cityController.setText(c.selectedCity.get());
    c.stateController.setText(c.selectedState.get());
    c.countryController.setText(c.selectedCountry.get());
    // 5, 6: the pincode, from the answer or the place's postal code.
    QString pincode = answerText(answer, "pincode");
    // The answer's own pincode has priority. Otherwise the first component typed postal_code
    // decides, by its long text or, when that is absent or empty, its short text: an empty long
    // text with the short text "560001" gives "560001". The loop stops at that component even if
    // it yields nothing.
    if (pincode.isEmpty() && hasPlace && place.addressComponents) {
        for (const SearchLocationPlacesAddressComponents& component : *place.addressComponents) {
            if (!component.types || !component.types->contains(QStringLiteral("postal_code")))
                continue;
            pincode = component.longText && !component.longText->isEmpty()
                          ? *component.longText
                          : component.shortText.value_or(QString());
            break;
        }
    }
    if (!pincode.isEmpty()) {
        c.pincodeController.setText(pincode);
        c.pincodeValid.set(true);
    } else {
        // Without a pincode the field is emptied, so one from an earlier pick does not stay
        // behind. It then has neither mark, as the error mark is cleared on both paths.
        c.pincodeController.clear();
        c.pincodeValid.set(false);
    }
    c.pincodeError.set(false);
    // 7
    c.locationValid.set(true);
    c.locationError.set(false);
    c.addressValid.set(true);
    c.addressError.set(false);
}

void EmployeeForm::_clearImages() {
    if (form_)
        form_->clearImages();
}

// Each level of the record is optional, so they are tested from the outside in before the list is
// dereferenced. A missing record, profile or image list ends the same way, with the images
// cleared, so pictures of a former record do not linger.
void EmployeeForm::_loadImagesFromApi() {
    const std::optional<EmployeeListData>& record = controller_->employeeData.get();
    if (!record || !record->profileData || !record->profileData->userImages ||
        record->profileData->userImages->isEmpty()) {
        _clearImages();
        return;
    }
    QList<BusinessImageApiData> images;
    for (const EmployeeListDataProfileDataUserImages& image : *record->profileData->userImages)
        images.append(BusinessImageApiData::fromModel(image));
    if (!form_)
        return;
    if (GenericProfileImageSection* photo = form_->profileSection())
        photo->loadFromApi(images);
    if (GenericDocumentImageSection* documents = form_->documentSection())
        documents->loadFromApi(images);
}

} // namespace corvane
