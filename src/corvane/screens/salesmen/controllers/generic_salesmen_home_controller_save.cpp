// The checks a lead passes before it is sent, and the two saves (the owner verified by OTP, or
// a lead without OTP): one multipart request with the lead's texts, choices, follow-up, KYC
// numbers and documents, and its photos.
#include "corvane/api/answer_tests.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace corvane {

// Checks the lead form step by step, gathers its values into one request, sends it and acts on the
// answer. Both public saves run through saveLead, whose withOtp flag picks the check, the set of
// fields and the endpoint. The checks write their error marks into the form and the owner block,
// and stop at the first step that fails. The order matters: check, read the form into fields and
// files, send, and clear the form once the server has accepted the lead. Since the work suspends
// while the request runs, isSaving blocks a second save and a guard is tested before members are
// touched again.
const QString GenericSalesmenHomeController::kSaveWithOtpEndpoint =
    QStringLiteral("garage_shop_add_update_business_profile");
const QString GenericSalesmenHomeController::kSaveWithoutOtpEndpoint =
    QStringLiteral("garage_shop_add_update_with_out_otp");

namespace {

using platform::async::Guard;
using Flag = SalesmenLeadForm::Flag;

const QString kSaveFailed = QStringLiteral("Failed to update business profile");

// Matches the whole text, not a part of it. The non-capturing group keeps an alternation inside
// the pattern between both anchors: without it, "a|b" would mean "starts with a, or ends with b".
bool whole(const QString& pattern, const QString& text) {
    const QRegularExpression expression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"));
    return expression.match(text).hasMatch();
}

const QString kEmailPattern = QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}");
// Five capitals, four digits, one capital, as in "ABCDE1234F". The match is case-sensitive, so
// "abcde1234f" is rejected.
const QString kPanPattern = QStringLiteral("[A-Z]{5}[0-9]{4}[A-Z]{1}");

// A controller that is null reads as empty text, so a required step fails with its message instead
// of dereferencing null.
QString trimmedText(const TextEditingController* text) {
    return text ? text->text().trimmed() : QString();
}

// A step over a text: passes when the trimmed text is filled (or matches `pattern`); the
// field's error mark is the opposite; a failure shows `message`.
bool textStep(const TextEditingController* text, Flag& error, const QString& message,
              const QString& pattern = {}) {
    const QString value = trimmedText(text);
    const bool ok = pattern.isEmpty() ? !value.isEmpty() : whole(pattern, value);
    // Written on success as well, so a mark left by an earlier attempt goes away once the field is
    // right.
    error.set(!ok);
    if (!ok)
        ModernToast::showError(message);
    return ok;
}

// A choice step: passes when something is chosen.
bool choiceStep(bool chosen, Flag& error, const QString& message) {
    // Clears the mark when something is chosen, just as textStep does, so the steps can be run
    // again on every press.
    error.set(!chosen);
    if (!chosen)
        ModernToast::showError(message);
    return chosen;
}

// The focused field gives up the focus, so a half-typed value is in its controller.
void dropFocus() {
    // With nothing focused there is no widget to unfocus and the call does nothing.
    if (QWidget* focused = QApplication::focusWidget())
        OverlayFocusHelper::dismissKeyboardAndUnfocus(focused);
}

// Picked files that still exist and hold something; the others are left out with a log line.
QStringList readable(const QStringList& paths) {
    // The order of the paths is kept. A folder, a missing path and a file of zero bytes are all
    // dropped, so the result may be empty and callers have to test for that.
    QStringList kept;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && info.isFile() && info.size() > 0)
            kept.append(path);
        else
            AppLogger::w(QStringLiteral("[saveLead] Skipping a file that is gone or empty: ") +
                         info.fileName());
    }
    return kept;
}

// No country gives an empty code rather than a default one.
QString callingCode(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

} // namespace

// --- Checks ------------------------------------------------------------------------------------

bool GenericSalesmenHomeController::hasBoardImageSelected() const {
    // With no checker set, the answer is "no photo", and both checks then stop at the board image
    // step.
    return boardImageChecker ? boardImageChecker() : false;
}

void GenericSalesmenHomeController::validateMobile() {
    ownerBlock().validateMobileField();
}

std::optional<int> GenericSalesmenHomeController::getExpectedMobileLength() {
    return ownerBlock().getExpectedMobileLength();
}

// Gathers what all the chosen statuses ask for together, then tests remark, date and demo count in
// that order. "No Response" alone asks for nothing, while "No Response" with "Call Back" asks for
// a remark and a follow-up date, both because of the second status. An empty selection would pass,
// which is why the callers reject it first.
bool GenericSalesmenHomeController::_validateConditionalCallStatus() {
    static const char* const followUpWords[] = {"follow up", "call back", "come next",
                                                "decide later", "required demo"};
    static const char* const noContactWords[] = {"ringing/busy", "no response", "not available"};
    bool needsFollowUp = false;
    bool needsRemark = false;
    bool needsDemoCount = false;
    for (const CallStatus& status : selectedCallStatuses.get()) {
        // Lowered because the word lists are in lower case and contains() is case-sensitive; a new
        // word has to be added in lower case too. A status without a name matches no word and so
        // still asks for a remark.
        const QString name = status.name.value_or(QString()).toLower();
        for (const char* word : followUpWords)
            needsFollowUp = needsFollowUp || name.contains(QLatin1String(word));
        bool noContact = false;
        for (const char* word : noContactWords)
            noContact = noContact || name.contains(QLatin1String(word));
        // One status outside the no-contact words is enough to require the remark; it is spared
        // when each chosen status is a no-contact one.
        needsRemark = needsRemark || !noContact;
        needsDemoCount = needsDemoCount || name.contains(QLatin1String("demo jobcard provided"));
    }
    // textStep runs only if a remark is needed, because && stops early; otherwise remarkError
    // stays as it was.
    if (needsRemark && !textStep(remarkController, remarkError,
                                 QStringLiteral("Remark is required for the selected status")))
        return false;
    // The date the save sends: one picked in this form, never the last follow-up's.
    if (needsFollowUp && !followUpDate.get()) {
        followUpDateError.set(true);
        ModernToast::showError(
            QStringLiteral("Follow-up Date is required for the selected status"));
        return false;
    }
    // Tests only that a count was typed. How large it may be is left to checkDemoCap, which the
    // callers run afterwards.
    if (needsDemoCount && trimmedText(createJobsheetController).isEmpty()) {
        createJobsheetError.set(true);
        ModernToast::showError(QStringLiteral("Please provide Demo Jobcard count"));
        return false;
    }
    return true;
}

// Holds the typed demo count against the limit from the site settings. A limit of zero or less
// means no limit, and a blank count passes, as _validateConditionalCallStatus decides whether one
// is required. With a limit of 5, "5" passes and "6" marks the field and shows both numbers.
bool GenericSalesmenHomeController::checkDemoCap() {
    Constants::loadAllSiteSettings();
    const qint64 cap = Constants::maxEmployeeJobSheetCreate;
    const QString typed = trimmedText(createJobsheetController);
    if (typed.isEmpty() || cap <= 0)
        return true;
    bool number = false;
    qint64 count = typed.toLongLong(&number);
    if (!number)
        count = 0;
    if (count <= cap)
        return true;
    createJobsheetError.set(true);
    ModernToast::showError(QStringLiteral("Demo Jobcard Provide (%1) exceeds maximum allowed (%2)")
                               .arg(count)
                               .arg(cap));
    return false;
}

// Each step returns at its first failure, so one press shows one message and the marks of later
// fields stay untouched. The order of the steps therefore decides which message the salesman sees
// first.
QCoro::Task<bool> GenericSalesmenHomeController::validateFields() {
    dropFocus();
    GenericOtpController& block = ownerBlock();
    if (!textStep(block.username.data(), block.nameError, QStringLiteral("Please enter username")))
        co_return false;
    // The owner's mobile as the salesman sees and verifies it, against its own country.
    const ValidationResult mobileCheck = MobileValidator::validateMobile(
        trimmedText(block.mobile.data()), block.selectedCountry.get());
    block.mobileError.set(!mobileCheck.isValid);
    if (!mobileCheck.isValid) {
        const std::optional<CountryInfo>& country = block.selectedCountry.get();
        // No chosen country counts as India here. That case and "+91" get the fixed 10-digit
        // message; other countries get the validator's own text, or a general one if it gives
        // none.
        const bool india = !country || country->callingCode == QLatin1String("+91");
        ModernToast::showError(india ? QStringLiteral("Please enter a valid 10-digit Phone Number")
                                     : mobileCheck.errorMessage.value_or(
                                           QStringLiteral("Please enter a valid Mobile Number")));
        co_return false;
    }
    if (!textStep(block.email.data(), block.emailError,
                  QStringLiteral("Please enter a valid email address"), kEmailPattern))
        co_return false;
    const bool photo = hasBoardImageSelected();
    boardImageError.set(!photo);
    if (!photo) {
        ModernToast::showError(QStringLiteral("Please add Card/Board Image"));
        co_return false;
    }
    if (!textStep(businessNameController, businessNameError,
                  QStringLiteral("Please enter Business Name")))
        co_return false;
    // customListController has to be set before a check runs, since it is dereferenced here.
    const auto& lists = *customListController;
    // A choice is demanded only when its list has entries; with an empty list there would be
    // nothing to pick and the lead could never pass. The same holds for the two lists below.
    if (!lists.businessCategoryList.isEmpty() &&
        !choiceStep(selectedBusinessCategoryId.has_value(), natureOfBusinessError,
                    QStringLiteral("Please select Nature of Business")))
        co_return false;
    if (!lists.businessSubCategoryList.isEmpty() &&
        !choiceStep(selectedBusinessSubCategoryId.has_value(), coreBusinessError,
                    QStringLiteral("Please select Core Business")))
        co_return false;
    if (!lists.businessServiceList.isEmpty() &&
        !choiceStep(!selectedServiceIds.isEmpty(), serviceNameError,
                    QStringLiteral("Please select Service Name")))
        co_return false;
    if (!textStep(businessLocationController, businessLocationError,
                  QStringLiteral("Please enter location")))
        co_return false;
    // The Aadhaar and driving-licence numbers have no field on the form: a loaded value goes
    // back as it came, unchecked. The PAN is typed on the form.
    const QString pan = trimmedText(panNumberController);
    // The PAN is optional: blank passes, and only a filled value has to fit the pattern.
    if (!pan.isEmpty() && !whole(kPanPattern, pan)) {
        panNumberError.set(true);
        ModernToast::showError(QStringLiteral("Please enter a valid PAN Number"));
        co_return false;
    }
    // Has to come before _validateConditionalCallStatus, which looks only at chosen statuses and
    // would let an empty selection through.
    if (!choiceStep(!selectedCallStatuses.isEmpty(), callStatusError,
                    QStringLiteral("Please select Call Status.")))
        co_return false;
    if (!_validateConditionalCallStatus())
        co_return false;
    co_return checkDemoCap();
}

// The check for the save without OTP. Unlike validateFields, it starts with the photo, then takes
// the mobile before the name, uses the validator's message for every country, and demands a
// business category even if the category list is empty. A rule meant for both saves has to be
// changed in both methods.
QCoro::Task<bool> GenericSalesmenHomeController::validateEditLeadFields() {
    dropFocus();
    GenericOtpController& block = ownerBlock();
    const bool photo = hasBoardImageSelected();
    boardImageError.set(!photo);
    if (!photo) {
        ModernToast::showError(QStringLiteral("Please add Card/Board Image"));
        co_return false;
    }
    const ValidationResult mobileCheck = MobileValidator::validateMobile(
        trimmedText(block.mobile.data()), block.selectedCountry.get());
    block.mobileError.set(!mobileCheck.isValid);
    // This check also drives the success mark, the exact opposite of the error mark, so the two
    // can't both be on after this step.
    block.mobileSuccess.set(mobileCheck.isValid);
    if (!mobileCheck.isValid) {
        ModernToast::showError(mobileCheck.errorMessage.value_or(
            QStringLiteral("Please enter a valid Mobile Number")));
        co_return false;
    }
    if (!textStep(block.username.data(), block.nameError,
                  QStringLiteral("Please enter Your Full Name")))
        co_return false;
    if (!textStep(block.email.data(), block.emailError,
                  QStringLiteral("Please enter a valid email address"), kEmailPattern))
        co_return false;
    if (!textStep(businessNameController, businessNameError,
                  QStringLiteral("Please enter Business Name")))
        co_return false;
    if (!choiceStep(selectedBusinessCategoryId.has_value(), natureOfBusinessError,
                    QStringLiteral("Please select Nature of Business")))
        co_return false;
    const auto& lists = *customListController;
    // As in validateFields, sub-category and service are demanded only when their lists have
    // entries.
    if (!lists.businessSubCategoryList.isEmpty() &&
        !choiceStep(selectedBusinessSubCategoryId.has_value(), coreBusinessError,
                    QStringLiteral("Please select Core Business")))
        co_return false;
    if (!lists.businessServiceList.isEmpty() &&
        !choiceStep(!selectedServiceIds.isEmpty(), serviceNameError,
                    QStringLiteral("Please select Service Name")))
        co_return false;
    const QString pan = trimmedText(panNumberController);
    if (!pan.isEmpty() && !whole(kPanPattern, pan)) {
        panNumberError.set(true);
        ModernToast::showError(QStringLiteral("Please enter a valid PAN Number"));
        co_return false;
    }
    if (!choiceStep(!selectedCallStatuses.isEmpty(), callStatusError,
                    QStringLiteral("Please select Call Status.")))
        co_return false;
    if (!_validateConditionalCallStatus())
        co_return false;
    co_return checkDemoCap();
}

// --- Saves -------------------------------------------------------------------------------------

QCoro::Task<>
GenericSalesmenHomeController::updateBusinessProfile(QStringList imageFiles, QString imageStatuses,
                                                     QString userId,
                                                     QList<ApiFilePart> webImageFiles) {
    // True selects validateFields, the OTP endpoint and a field set without the owner's mobile,
    // country code and email.
    auto saving = saveLead(true, std::move(imageFiles), std::move(imageStatuses), std::move(userId),
                           std::move(webImageFiles));
    co_await std::move(saving);
}

QCoro::Task<>
GenericSalesmenHomeController::updateWithoutOtpProfile(QStringList imageFiles,
                                                       QString imageStatuses, QString userId,
                                                       QList<ApiFilePart> webImageFiles) {
    // False selects validateEditLeadFields and the endpoint without OTP, adds the owner's mobile,
    // country code and email to the fields, and turns on the debug log lines.
    auto saving = saveLead(false, std::move(imageFiles), std::move(imageStatuses),
                           std::move(userId), std::move(webImageFiles));
    co_await std::move(saving);
}

// Reads the form as it stands at the call, so it has to run after the check and before
// clearAllFields. Apart from the three owner fields that depend on withOtp, each key is put even
// if its value is empty: a missing choice or date becomes an empty text, not an absent key.
boost::json::object GenericSalesmenHomeController::leadFields(bool withOtp, const QString& userId,
                                                              const QString& imageStatuses) {
    GenericOtpController& block = ownerBlock();
    boost::json::object fields;
    // Trims every value once more, so texts that don't come from a controller, such as the city or
    // userId, are trimmed as well.
    const auto put = [&fields](const char* key, const QString& value) {
        fields[key] = platform::json::toJsonString(value.trimmed());
    };
    const auto text = [](const TextEditingController* field) { return trimmedText(field); };
    // The chosen ids are sent as one text joined by commas: 3, 7 and 12 become "3,7,12", and no
    // choice becomes an empty text.
    QStringList serviceIds;
    for (qint64 id : selectedServiceIds.get())
        serviceIds.append(QString::number(id));

    put("user_id", userId);
    put("username", text(block.username.data()));
    // The save with OTP leaves these three out of the request; the check has still tested the
    // mobile and the email.
    if (!withOtp) {
        put("phoneno", text(block.mobile.data()));
        put("countryCode", block.callingCode());
        put("email", text(block.email.data()));
    }
    put("business_name", text(businessNameController));
    put("category_id",
        selectedBusinessCategoryId ? QString::number(*selectedBusinessCategoryId) : QString());
    put("sub_category_id", getSelectedIds(customListController->businessSubCategoryList.get(),
                                          subCategorySelections.get()));
    put("service_id", serviceIds.join(QLatin1Char(',')));
    put("gst_number", text(gstNumberController));
    put("business_location", text(businessLocationController));
    put("business_address", text(businessAddressController));
    put("business_city", businessCity.get());
    put("business_state", businessState.get());
    put("business_country", businessCountry.get());
    // The lead's own position, never the salesman's.
    put("business_latitude", businessLatitude.get());
    put("business_longitude", businessLongitude.get());
    const QString phone1 = text(businessPhoneController);
    // The first phone's country code goes along only with a number, so a preselected country is
    // not sent on its own.
    put("business_countrycode",
        phone1.isEmpty() ? QString() : callingCode(businessPhoneCountry.get()));
    put("business_phoneno", phone1);
    put("business_countrycode2", callingCode(businessPhone2Country.get()));
    put("business_phoneno2", text(businessPhone2Controller));
    put("business_countrycode3", callingCode(businessPhone3Country.get()));
    put("business_phoneno3", text(businessPhone3Controller));
    put("business_email", text(businessEmailController));
    put("website", text(websiteController));
    put("about_business", text(aboutBusinessController));
    put("call_status_id", getSelectedCallStatusIds());
    put("remark", text(remarkController));
    // The follow-up keeps its time down to the millisecond, with no zone offset in the text. The
    // birthday and anniversary below are cut to the day.
    put("follow_up_date",
        followUpDate.get() ? followUpDate.get()->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
                           : QString());
    const auto day = [](const std::optional<QDateTime>& date) {
        return date ? date->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    put("birthday_date", day(birthDate.get()));
    put("anniversary_date", day(anniversaryDate.get()));
    put("aadhar_number", text(aadharNumberController));
    put("pan_number", text(panNumberController));
    put("driving_licence_number", text(drivingLicenceNumberController));
    put("light_bill_number", text(lightBillNumberController));
    put("create_jobsheet", text(createJobsheetController));
    // Logged before the image status is put, so that key is not in this line; saveLead logs it
    // separately.
    if (!withOtp)
        AppLogger::d(QStringLiteral("Fields to send: ") + ApiLogText::mapText(fields, false));
    put("bussiness_image_status", imageStatuses);
    return fields;
}

// Runs one save from press to result. The arguments are taken by value because the coroutine
// suspends, and references to a caller's temporaries could dangle by the time it resumes.
QCoro::Task<> GenericSalesmenHomeController::saveLead(bool withOtp, QStringList imageFiles,
                                                      QString imageStatuses, QString userId,
                                                      QList<ApiFilePart> webImageFiles) {
    // Busy from the press: a second press while the check or the request runs sends nothing.
    if (isSaving.get())
        co_return;
    // Made before the first co_await. After each later suspension it is tested before a member is
    // used, because the controller may have been destroyed in the meantime.
    const Guard alive(this);
    // Set before anything can suspend, so no second press can slip in between the test above and
    // this line. From here on, each way out with a living controller has to reset it.
    isSaving.set(true);
    // The form that saved closes by identity once saved.
    const QPointer<QWidget> screen = AppNavigation::currentScreen();
    try {
        auto checking = withOtp ? validateFields() : validateEditLeadFields();
        const bool valid = co_await std::move(checking);
        if (!alive)
            co_return;
        // The check has already marked the field and shown its message, so only the busy flag is
        // left to undo.
        if (!valid) {
            isSaving.set(false);
            co_return;
        }

        // Read after the check has passed and without a suspension in between, so the values sent
        // are the ones just checked.
        boost::json::object fields = leadFields(withOtp, userId, imageStatuses);
        const QString tag = QStringLiteral("[updateWithoutOtpProfile] ");
        if (!withOtp) {
            if (imageStatuses.trimmed().isEmpty())
                AppLogger::d(tag + QStringLiteral(
                                       "imageStatuses is empty, setting bussiness_image_status to "
                                       "empty string"));
            else
                AppLogger::d(tag + QStringLiteral("Added bussiness_image_status: ") +
                             imageStatuses.trimmed());
        }

        // The documents, the PDF before the image of each kind.
        struct Kind {
            // The struct holds references to the controller's own members, so the table is used up
            // before the next co_await, while they are known to exist.
            const char* field;
            const FileRx& pdf;
            const FileRx& image;
        };
        const Kind kinds[] = {
            {"aadhar_image", aadharPdf, aadharImage},
            {"pan_image", panPdf, panImage},
            {"driving_licence_image", drivingLicencePdf, drivingLicenceImage},
            {"light_bill_image", lightBillPdf, lightBillImage},
            {"gst_image", gstPdf, gstImage},
        };
        ApiFileFields documents;
        for (const Kind& kind : kinds) {
            // If both a PDF and an image are picked for one kind, only the PDF is sent.
            const bool isPdf = kind.pdf.get().has_value();
            const std::optional<QString> file = isPdf ? kind.pdf.get() : kind.image.get();
            if (!file)
                continue;
            const QStringList kept = readable({*file});
            // A kind whose file is gone or empty is left out altogether, instead of being added as
            // a field with no files.
            if (kept.isEmpty())
                continue;
            documents.append({QString::fromLatin1(kind.field), kept});
            if (!withOtp)
                AppLogger::d(
                    tag + QStringLiteral("Added KYC file: ") + QString::fromLatin1(kind.field) +
                    (isPdf ? QStringLiteral(" (PDF) - ") : QStringLiteral(" (Image) - ")) + *file);
        }
        // Filtered before the request is built, so the counts logged below are those of the files
        // really handed over, not of the files picked.
        const QStringList photos = readable(imageFiles);
        if (!withOtp) {
            AppLogger::d(tag +
                         QStringLiteral("BEFORE API CALL - imageFiles: %1, fileFields: %2, "
                                        "bussiness_image_status: ")
                             .arg(photos.size())
                             .arg(documents.size()) +
                         imageStatuses.trimmed());
            if (photos.isEmpty())
                AppLogger::w(tag + QStringLiteral("WARNING: No business images to send!"));
            else
                AppLogger::d(
                    tag + QStringLiteral("Sending %1 business images to API").arg(photos.size()));
        }

        // The fields are moved into the call, so they can't be read from here on.
        ApiCall call{.endpoint = withOtp ? kSaveWithOtpEndpoint : kSaveWithoutOtpEndpoint,
                     .encoding = ApiCall::Encoding::Multipart,
                     .body = std::move(fields)};
        // The field name that goes with call.files. When the photos travel in fileFields instead,
        // the same name is given there, so the two texts have to stay equal.
        call.fileField = QStringLiteral("bussiness_image[]");
        // Photos and documents travel together: the photos go among the named file fields
        // whenever there is a document.
        if (documents.isEmpty()) {
            // Either files or fileFields is filled, never both. Two photos alone go into files;
            // two photos and a PAN PDF give fileFields with "bussiness_image[]" holding two paths,
            // then "pan_image" holding one.
            call.files = photos;
        } else {
            if (!photos.isEmpty())
                documents.prepend({QStringLiteral("bussiness_image[]"), photos});
            call.fileFields = std::move(documents);
        }
        // These parts are passed on as they came: readable() tests paths on disk and is not
        // applied to them.
        call.fileParts = std::move(webImageFiles);

        auto sending = ControllerRequest::send(this, std::move(call));
        const ApiResult result = co_await std::move(sending);
        // Tested before the result is looked at, since the branches below reach into the
        // controller and show messages for it.
        if (result.ownerGone() || !alive)
            co_return;
        // The outcomes are told apart from the outside in: the request failed, the HTTP status is
        // not a success, the body does not report status one, and finally success. The server's
        // own message is used only in the last two, with a fixed text if it has none.
        if (result.failed()) {
            AppLogger::e(QStringLiteral("Error updating business profile: ") + result.failureLog());
            ModernToast::showError(QStringLiteral("Error updating business profile"));
        } else if (!result.isHttpOk()) {
            ModernToast::showError(kSaveFailed);
        } else if (!isStatusOne(result)) {
            ModernToast::showError(result.messageOr(kSaveFailed));
        } else {
            ModernToast::showSuccess(result.messageOr(QStringLiteral("Business profile updated")));
            // Reached only on success, so after a refused or failed save the salesman still has
            // the typed values and can try again.
            clearAllFields();
            auto reloading = refreshSalesGarageData();
            co_await std::move(reloading);
            if (!alive)
                co_return;
            // Started but not awaited: the hand-over or the closing below does not wait for this
            // refresh, and its error goes to the log under the given text.
            ControllerRequest::startLogged(
                refreshData(true), QStringLiteral("Error refreshing salesmen data: "), this);
            if (onLeadSaved) {
                // Called through a local copy, which lives as long as this coroutine. If the
                // callback replaces onLeadSaved or destroys the controller while it runs, the
                // function object and its captures still exist.
                const auto saved = onLeadSaved;
                auto handing = saved(userId);
                co_await std::move(handing);
                if (!alive)
                    co_return;
            } else {
                // Without a callback the save closes its own form and hands back true. With one,
                // what happens to the screen is left to the callback.
                AppNavigation::close(screen, QVariant(true));
            }
        }
    } catch (...) {
        // Takes in whatever the check, the request, the reload or the callback throws. The log
        // line is written in any case; the message is shown only if the controller still exists.
        AppLogger::e(QStringLiteral("Error updating business profile: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (alive)
            ModernToast::showError(QStringLiteral("Error updating business profile"));
    }
    // Shared end for success, refusal and exception. The flag is a member, so it is left alone
    // once the controller is gone.
    if (alive)
        isSaving.set(false);
}

} // namespace corvane
