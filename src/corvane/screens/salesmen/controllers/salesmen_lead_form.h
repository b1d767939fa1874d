// What the salesman's lead form shows and edits, kept on the salesman controller (which derives
// from this) so that the form screen, its checks and its save all read one state: the
// business's texts with their error and success marks, the business phones with their
// countries, the place with the lead's own coordinates, the three levels of what the business
// does with their ticks, the call statuses of this visit, the next and the last follow-up, the
// five KYC document slots and the loading flags.
//
// The lead's coordinates are its own pair (businessLatitude/businessLongitude): a place picked
// for the lead, a business loaded into the form and the clears write it; the salesman's own
// position, which the business lists are fetched around, is never touched by the form.
//
// The owner of the lead (name, mobile, e-mail with their codes) lives in the owner block that
// the controller holds; see the controller's owner-block getters.
#pragma once

#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/models/entity/sales_garage_add_list_garage_last_followup.h"
#include "corvane/models/entity/sales_garge_verify_phone_entity.h"
#include "corvane/models/entity/sub_category_data.h"
#include "corvane/models/entity/telecaller_status_telecaller_call_status.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace corvane {

class SalesmenLeadForm {
public:
    using Flag = platform::state::Rx<bool>;
    using TextRx = platform::state::Rx<QString>;
    // A picked file, by its path; none when nothing is picked.
    using FileRx = platform::state::Rx<std::optional<QString>>;
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;
    using CallStatus = TelecallerStatusTelecallerCallStatus;

    SalesmenLeadForm() = default;
    SalesmenLeadForm(const SalesmenLeadForm&) = delete;
    SalesmenLeadForm& operator=(const SalesmenLeadForm&) = delete;

private:
    // Parent of the text controllers below (declared first, so it outlives none of them).
    QObject textOwner_;

    TextEditingController* text() { return new TextEditingController(&textOwner_); }

public:
    // --- The business's texts ---------------------------------------------------------------
    TextEditingController* const businessNameController = text();
    TextEditingController* const natureOfBusinessController = text();
    TextEditingController* const coreBusinessController = text();
    TextEditingController* const serviceNameController = text();
    TextEditingController* const gstNumberController = text();
    TextEditingController* const businessLocationController = text();
    TextEditingController* const businessAddressController = text();
    // The owner's mobile as loaded with a business; not shown and not sent.
    TextEditingController* const ownerPhoneController = text();
    TextEditingController* const businessPhoneController = text();
    TextEditingController* const businessPhone2Controller = text();
    TextEditingController* const businessPhone3Controller = text();
    TextEditingController* const businessEmailController = text();
    TextEditingController* const websiteController = text();
    TextEditingController* const aboutBusinessController = text();
    TextEditingController* const aadharNumberController = text();
    TextEditingController* const panNumberController = text();
    TextEditingController* const drivingLicenceNumberController = text();
    TextEditingController* const lightBillNumberController = text();
    TextEditingController* const remarkController = text();
    // The number of demo job cards given to the business (digits).
    TextEditingController* const createJobsheetController = text();

    Flag businessNameError{false}, businessNameSuccess{false};
    Flag natureOfBusinessError{false}, natureOfBusinessSuccess{false};
    Flag coreBusinessError{false}, coreBusinessSuccess{false};
    Flag serviceNameError{false}, serviceNameSuccess{false};
    Flag gstNumberError{false}, gstNumberSuccess{false};
    Flag businessLocationError{false}, businessLocationSuccess{false};
    Flag businessAddressError{false}, businessAddressSuccess{false};
    Flag ownerPhoneError{false}, ownerPhoneSuccess{false};
    Flag businessPhoneError{false}, businessPhoneSuccess{false};
    Flag businessEmailError{false}, businessEmailSuccess{false};
    Flag websiteError{false}, websiteSuccess{false};
    Flag aboutBusinessError{false}, aboutBusinessSuccess{false};
    Flag aadharNumberError{false}, aadharNumberSuccess{false};
    Flag panNumberError{false}, panNumberSuccess{false};
    Flag drivingLicenceNumberError{false}, drivingLicenceNumberSuccess{false};
    Flag lightBillNumberError{false}, lightBillNumberSuccess{false};
    Flag remarkError{false}, remarkSuccess{false};
    Flag createJobsheetError{false}, createJobsheetSuccess{false};

    // Set by the form once the user has typed in the business e-mail or the remark.
    Flag isBusinessEmailTyping{false};
    Flag isRemarkTyping{false};
    // No card or board photo was chosen when the lead was checked.
    Flag boardImageError{false};

    // --- Place and phone countries ----------------------------------------------------------
    TextRx businessCity, businessState, businessCountry;
    // The lead's own position as decimal-degree texts, "" while unknown.
    TextRx businessLatitude, businessLongitude;
    // India, once looked up.
    std::optional<CountryInfo> defaultCountry;
    CountryRx businessPhoneCountry, businessPhone2Country, businessPhone3Country;

    // --- The owner's birth and anniversary dates (days; none while not picked) --------------
    platform::state::Rx<std::optional<QDateTime>> birthDate;
    platform::state::Rx<std::optional<QDateTime>> anniversaryDate;

    // --- Follow-up --------------------------------------------------------------------------
    // The next follow-up picked in this form (what the save sends), with its display text.
    platform::state::Rx<std::optional<QDateTime>> followUpDate;
    TextRx followUpDateText;
    Flag followUpDateError{false}, followUpDateSuccess{false};
    // The loaded business's last follow-up, its remark and its date as stored.
    platform::state::Rx<std::optional<SalesGarageAddListGarageLastFollowup>> lastFollowup;
    TextRx lastRemark;
    TextRx lastFollowUpDate;

    // --- KYC documents: a picked image or PDF, or the uploaded copy's address and name ------
    FileRx aadharImage, aadharPdf;
    TextRx aadharDocUrl, aadharDocName;
    FileRx panImage, panPdf;
    TextRx panDocUrl, panDocName;
    FileRx drivingLicenceImage, drivingLicencePdf;
    TextRx drivingLicenceDocUrl, drivingLicenceDocName;
    FileRx lightBillImage, lightBillPdf;
    TextRx lightBillDocUrl, lightBillDocName;
    FileRx gstImage, gstPdf;
    TextRx gstDocUrl, gstDocName;

    // --- Loading and validation -------------------------------------------------------------
    // The business loaded for edit.
    platform::state::Rx<std::optional<SalesGarageAddListGarage>> editGarage;
    // A business is being loaded (the form shows its loader).
    Flag isEditProfileLoading{false};
    // Keeps a second load from starting while one runs.
    bool isFetchingEditProfile = false;
    // On once the form showed every field's state; any edit, load or reset turns it off.
    ValidationRxBool showValidation{false};
    // The answer of the owner's mobile verification.
    platform::state::Rx<std::optional<SalesGargeVerifyPhoneEntity>> verifyPhoneResult;

    // --- Lists loaded at start, not shown by the form ---------------------------------------
    platform::state::RxList<CategoryData> loginCategories;
    platform::state::RxList<bool> loginCategorySelections;
    platform::state::RxList<EmployeeJobTitleListEmployeeJobTitle> employeeJobTitles;
    platform::state::RxList<bool> employeeJobTitleSelections;

    // --- What the business does, and the call statuses of this visit -------------------------
    // One tick per entry of the shared category, sub-category and service lists, in their
    // order. A tick list may be shorter than its list for a while (after a clear or a change
    // of the level above): a tick it lacks counts as not set.
    platform::state::RxList<bool> categorySelections;
    platform::state::RxList<bool> subCategorySelections;
    platform::state::RxList<bool> serviceSelections;
    std::optional<qint64> selectedBusinessCategoryId;
    std::optional<qint64> selectedBusinessSubCategoryId;
    platform::state::RxList<qint64> selectedServiceIds;
    platform::state::RxList<CallStatus> selectedCallStatuses;
    platform::state::RxList<bool> callStatusSelections;
    // The chosen statuses' names joined by ", " as restored from a stored business.
    TextRx selectedCallStatusText;
    Flag callStatusError{false}, callStatusSuccess{false};
};

} // namespace corvane
