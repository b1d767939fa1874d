// The state of one employee form: address and picked place, identity numbers and document
// files, dates, pay, commission choice, experience, job title and the permission selection.
// It loads the job titles and the permission groups when it starts, loads an existing employee
// for editing once those lists are in, checks the form and sends the employee with photo,
// documents and permissions in one multipart request ("employee_add_update", which adds and
// updates).
//
//     auto& registry = platform::state::Registry::instance();
//     auto form = registry.put<corvane::GenericEmployeeController>(
//         [id] { return std::make_shared<corvane::GenericEmployeeController>(id); });
//     form->resetAllFields();
//     co_await form->loadForEdit([](const EmployeeListData& employee) { ... });
//
// The permission sheet shows `permissionList` with the ticks of `selectedPermissionTypes` and
// changes them through the two toggles; every change also refreshes the per-group "any
// granted" flags, the "every group fully granted" flag, the granted names and the changed mark.
// The name, mobile number, country and e-mail are held by the verification block, which hands
// them to submitEmployeeData.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/employee_permission_list_entity.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/shared_operation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class GenericEmployeeController final : public platform::state::Controller {
    Q_OBJECT
public:
    // A picked file: its local path; nullopt for none.
    using File = std::optional<QString>;
    using Bytes = std::optional<QByteArray>;
    using Date = std::optional<QDate>;

    // Fetches nothing; `initialEmployeeId` (not empty) opens the form in edit mode unless the
    // route's arguments say otherwise.
    explicit GenericEmployeeController(std::optional<QString> initialEmployeeId = std::nullopt,
                                       QObject* parent = nullptr);
    ~GenericEmployeeController() override;

    // --- The picked place ------------------------------------------------------------------
    platform::state::Rx<QString> latitude;
    platform::state::Rx<QString> longitude;
    platform::state::Rx<QString> selectedState;
    platform::state::Rx<QString> selectedCity;
    platform::state::Rx<QString> selectedCountry;

    // --- Text fields -------------------------------------------------------------------------
    TextEditingController cityController;
    TextEditingController stateController;
    TextEditingController countryController;
    TextEditingController pincodeController;
    TextEditingController addressController;
    TextEditingController locationController;
    TextEditingController aadharController;
    TextEditingController panController;
    TextEditingController drivingLicenceController;
    TextEditingController salaryController;
    TextEditingController commissionController;
    TextEditingController incentiveController;

    // --- Photo and documents -----------------------------------------------------------------
    platform::state::Rx<File> aadharImage;
    platform::state::Rx<File> panImage;
    platform::state::Rx<File> drivingLicenceImage;
    platform::state::Rx<File> profileImage;
    platform::state::Rx<File> lightBillImage;
    platform::state::Rx<File> aadharPdf;
    platform::state::Rx<File> panPdf;
    platform::state::Rx<File> drivingLicencePdf;
    platform::state::Rx<File> lightBillPdf;
    // What the employee has stored already.
    platform::state::Rx<QString> aadharImageUrl;
    platform::state::Rx<QString> panImageUrl;
    platform::state::Rx<QString> drivingLicenceImageUrl;
    platform::state::Rx<QString> profileImageUrl;
    platform::state::Rx<QString> aadharFileName;
    platform::state::Rx<QString> panFileName;
    platform::state::Rx<QString> drivingLicenceFileName;
    // The same files as bytes, where a picker gives no path.
    platform::state::Rx<Bytes> profileImageBytes;
    platform::state::Rx<Bytes> aadharImageBytes;
    platform::state::Rx<Bytes> aadharPdfBytes;
    platform::state::Rx<Bytes> panImageBytes;
    platform::state::Rx<Bytes> panPdfBytes;
    platform::state::Rx<Bytes> drivingLicenceImageBytes;
    platform::state::Rx<Bytes> drivingLicencePdfBytes;

    // --- Dates, pay and experience -----------------------------------------------------------
    platform::state::Rx<Date> birthdayDate;
    platform::state::Rx<Date> anniversaryDate;
    platform::state::Rx<Date> joiningDate;
    // "yes", "no", or empty while not chosen.
    platform::state::Rx<QString> commissionYesNo;
    // Years as text.
    platform::state::Rx<QString> workExperience;

    // --- Mode and identity -------------------------------------------------------------------
    // True while a load of the job titles, the edit load or a save runs.
    platform::state::Rx<bool> isLoading{false};
    // The user id that the verification of a new employee returned.
    platform::state::Rx<QString> verifiedUserId;
    ValidationRxBool validationAttempted;
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<QString> employeeId;
    platform::state::Rx<std::optional<EmployeeListData>> employeeData;
    platform::state::Rx<bool> isMobileVerified{false};
    platform::state::Rx<bool> isEmailVerified{false};
    platform::state::RxList<EmployeeJobTitleListEmployeeJobTitle> jobTitleList;
    platform::state::Rx<std::optional<EmployeeJobTitleListEmployeeJobTitle>> selectedJobTitle;
    const std::optional<QString> initialEmployeeId;

    // --- Field marks -------------------------------------------------------------------------
    platform::state::Rx<bool> profileImageError{false};
    platform::state::Rx<bool> locationError{false};
    platform::state::Rx<bool> locationValid{false};
    platform::state::Rx<bool> addressError{false};
    platform::state::Rx<bool> addressValid{false};
    platform::state::Rx<bool> pincodeError{false};
    platform::state::Rx<bool> pincodeTouched{false};
    platform::state::Rx<bool> pincodeValid{false};
    platform::state::Rx<bool> jobTitleError{false};
    platform::state::Rx<bool> permissionError{false};
    platform::state::Rx<bool> permissionValid{false};
    platform::state::Rx<bool> aadharError{false};
    platform::state::Rx<bool> aadharTouched{false};
    platform::state::Rx<bool> aadharValid{false};
    platform::state::Rx<bool> panError{false};
    platform::state::Rx<bool> panTouched{false};
    platform::state::Rx<bool> panValid{false};
    platform::state::Rx<bool> drivingLicenceError{false};
    platform::state::Rx<bool> drivingLicenceTouched{false};
    platform::state::Rx<bool> drivingLicenceValid{false};
    platform::state::Rx<bool> salaryError{false};
    platform::state::Rx<bool> salaryTouched{false};
    platform::state::Rx<bool> salaryValid{false};
    platform::state::Rx<bool> commissionYesNoError{false};
    platform::state::Rx<bool> commissionError{false};
    platform::state::Rx<bool> commissionTouched{false};
    platform::state::Rx<bool> commissionValid{false};
    platform::state::Rx<bool> incentiveError{false};
    platform::state::Rx<bool> incentiveTouched{false};
    platform::state::Rx<bool> incentiveValid{false};
    platform::state::Rx<bool> birthdayError{false};
    platform::state::Rx<bool> birthdayValid{false};
    platform::state::Rx<bool> anniversaryError{false};
    platform::state::Rx<bool> anniversaryValid{false};
    platform::state::Rx<bool> joiningDateError{false};
    platform::state::Rx<bool> joiningDateValid{false};

    // --- Permissions -------------------------------------------------------------------------
    platform::state::RxList<EmployeePermissionListPermissionList> permissionList;
    // Entry t of list g: permission type t of group g is ticked.
    platform::state::RxList<QList<bool>> selectedPermissionTypes;
    // Per group: at least one of its types is ticked.
    platform::state::RxList<bool> selectedPermissionCategories;
    // Every group has all of its types ticked.
    platform::state::Rx<bool> isAllPermissionsSelected{false};
    // "Group - Type" for every ticked type of a named group with a name.
    platform::state::RxList<QString> selectedPermissionNames;
    // The owner changed a tick since the groups were set.
    platform::state::Rx<bool> permissionsChanged{false};

    // Replaces the groups and gives every group one unticked flag per type.
    void setPermissionGroups(const QList<EmployeePermissionListPermissionList>& groups);
    // Flips one flag; an index outside the lists is ignored.
    void togglePermissionTypeSelected(int groupIndex, int typeIndex);
    // Ticks the whole group, or unticks it when all of it was ticked (a group without types
    // counts as fully ticked); an index outside the lists is ignored.
    void toggleSelectAllInCategory(int groupIndex);
    [[nodiscard]] int getSelectedPermissionCount() const;
    // The ticked type ids per group as sent: [{"<group id>":["<type id>",...]},...] in compact
    // JSON; "[]" when nothing is ticked.
    [[nodiscard]] QString getSelectedPermissionIds() const;

    // --- Operations --------------------------------------------------------------------------
    // The job-title and permission loads started by onInit; done at once when none runs.
    QCoro::Task<> initialLoads();
    // In edit mode with an employee id: loads the employee, then fills the form.
    QCoro::Task<> loadForEdit(std::function<void(const EmployeeListData&)> onSuccess = {});

    // Every rule in order, a toast per failing rule (salary and incentive: marks only).
    bool validateFormFields();
    bool validateSalary();
    bool validateIncentive();
    // Sets the marks of a loaded or freshly verified employee, without toasts.
    void triggerInitialValidation();

    // Sends the employee. `documentLabels` names each of `files`, comma-joined, in file order.
    QCoro::Task<> submitEmployeeData(QString countryCode, QString email, QString phone,
                                     QString username, QStringList files, QString documentLabels,
                                     std::function<void()> onSuccess = {},
                                     QList<ApiFilePart> multipartFiles = {});

    void resetAllFields();

    // A document holds an image or a PDF, never both: setting one clears the other.
    void setAadharImage(File file);
    void setAadharPdf(File file);
    void setPanImage(File file);
    void setPanPdf(File file);
    void setDrivingLicenceImage(File file);
    void setDrivingLicencePdf(File file);
    void setLightBillImage(File file);
    void setLightBillPdf(File file);
    void setProfileImage(File file);
    void setWorkExperience(const QString& years);
    void setCommissionYesNo(const QString& choice);

    // Steps of the loads and of the edit, public for the form host and tests.
    QCoro::Task<> _fetchJobTitleData();
    QCoro::Task<> _fetchPermissionData();
    QCoro::Task<>
    _fetchAndPopulateEmployeeData(std::function<void(const EmployeeListData&)> onSuccess);
    void _populateFieldsFromEmployee(const EmployeeListData& employee);
    void _populatePermissions(const QList<EmployeeListDataPermission>& permissions);
    void _initializePermissionSelections();
    void _updateSelectedPermissionNames();

protected:
    void onInit() override;
    void onClose() override;

private:
    class Busy;
    friend class Busy;

    QCoro::Task<> _initializeData();
    void flagsChanged();
    void clearDocumentUrls();
    [[nodiscard]] boost::json::object submitFields(const QString& countryCode, const QString& email,
                                                   const QString& phone, const QString& username,
                                                   const QString& documentLabels) const;

    platform::async::SharedOperation<void> initialLoad_;
    // Operations that hold isLoading up.
    int running_ = 0;
    bool saving_ = false;
    // The employee of this opening was loaded: only then may an edit be saved.
    bool editLoaded_ = false;
};

} // namespace corvane
