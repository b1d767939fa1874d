// The employee form itself: the verification block of the person's name, mobile number and
// e-mail, and, once both contacts are verified, the five sections of the employee record
// (PERSONAL INFO, JOB DETAILS, WORK EXPERIENCE, ADDRESS, KYC & IDENTITY) with the submit button.
// It holds no employee data: every value and mark is an observable its host hands in, every
// user action goes to one of the host's handlers, so the form knows neither the record's
// controller nor the server.
//
//     GenericEmployeeFormParams params;
//     params.title = QStringLiteral("Add Employee");
//     params.texts.address = &controller->addressController;   // ... every observable
//     params.handlers.onSubmit = [](QStringList files, QList<ApiFilePart>, QString labels) {};
//     auto* form = new GenericEmployeeForm(std::move(params), page);
//
// Marks: a field's error mark shows when its error flag is set and the form has been validated
// (or, for a field with a touched flag, the user edited it); its valid mark when its valid flag
// is set and its error flag is not.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/imagesection/employee_document_type.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QSlider;

namespace corvane {

class BorderTextField;
class CustomDateTimePicker;
class GenericDocumentImageSection;
class GenericOtpController;
class GenericOtpVerificationView;
class GenericProfileImageSection;
class NormalButton;
class SelectionErrorWidget;
class ShakeWidget;
class TextEditingController;

// What the form shows and whom it tells. Every pointer must outlive the form.
struct GenericEmployeeFormParams {
    using Flag = platform::state::Rx<bool>;
    using TextRx = platform::state::Rx<QString>;
    using FileRx = platform::state::Rx<std::optional<QString>>;
    using BytesRx = platform::state::Rx<std::optional<QByteArray>>;
    using DateRx = platform::state::Rx<std::optional<QDate>>;
    using JobTitle = EmployeeJobTitleListEmployeeJobTitle;
    using File = std::optional<QString>;

    QString title;
    std::shared_ptr<GenericOtpController> otpController;
    CountryInitializer countryInitializer;

    struct Texts {
        TextEditingController* address = nullptr;
        TextEditingController* aadhar = nullptr;
        TextEditingController* pan = nullptr;
        TextEditingController* drivingLicence = nullptr;
        TextEditingController* salary = nullptr;
        TextEditingController* commission = nullptr;
        TextEditingController* incentive = nullptr;
        TextEditingController* location = nullptr;
        TextEditingController* city = nullptr;
        TextEditingController* state = nullptr;
        TextEditingController* country = nullptr;
        TextEditingController* pincode = nullptr;
    } texts;

    struct Values {
        DateRx* joiningDate = nullptr;
        DateRx* birthdayDate = nullptr;
        DateRx* anniversaryDate = nullptr;
        TextRx* workExperience = nullptr;
        TextRx* commissionYesNo = nullptr;
        platform::state::RxList<JobTitle>* jobTitleList = nullptr;
        platform::state::Rx<std::optional<JobTitle>>* selectedJobTitle = nullptr;
        platform::state::RxList<QString>* selectedPermissionNames = nullptr;
    } values;

    struct Files {
        FileRx* profileImage = nullptr;
        TextRx* profileImageUrl = nullptr;
        FileRx* aadharImage = nullptr;
        FileRx* panImage = nullptr;
        FileRx* drivingLicenceImage = nullptr;
        FileRx* lightBillImage = nullptr;
        FileRx* aadharPdf = nullptr;
        FileRx* panPdf = nullptr;
        FileRx* drivingLicencePdf = nullptr;
        FileRx* lightBillPdf = nullptr;
        TextRx* aadharImageUrl = nullptr;
        TextRx* panImageUrl = nullptr;
        TextRx* drivingLicenceImageUrl = nullptr;
        TextRx* aadharFileName = nullptr;
        TextRx* panFileName = nullptr;
        TextRx* drivingLicenceFileName = nullptr;
        BytesRx* aadharImageBytes = nullptr;
        BytesRx* aadharPdfBytes = nullptr;
        BytesRx* panImageBytes = nullptr;
        BytesRx* panPdfBytes = nullptr;
        BytesRx* drivingLicenceImageBytes = nullptr;
        BytesRx* drivingLicencePdfBytes = nullptr;
    } files;

    struct Flags {
        Flag* profileImageError = nullptr;
        Flag* birthdayValid = nullptr;
        Flag* anniversaryValid = nullptr;
        Flag* jobTitleError = nullptr;
        Flag* joiningDateValid = nullptr;
        Flag* permissionError = nullptr;
        Flag* permissionValid = nullptr;
        Flag* salaryError = nullptr;
        Flag* salaryValid = nullptr;
        Flag* salaryTouched = nullptr;
        Flag* commissionYesNoError = nullptr;
        Flag* commissionError = nullptr;
        Flag* commissionValid = nullptr;
        Flag* commissionTouched = nullptr;
        Flag* incentiveError = nullptr;
        Flag* incentiveValid = nullptr;
        Flag* incentiveTouched = nullptr;
        Flag* locationError = nullptr;
        Flag* locationValid = nullptr;
        Flag* addressError = nullptr;
        Flag* addressValid = nullptr;
        Flag* pincodeError = nullptr;
        Flag* pincodeValid = nullptr;
        Flag* pincodeTouched = nullptr;
        Flag* aadharError = nullptr;
        Flag* aadharValid = nullptr;
        Flag* aadharTouched = nullptr;
        Flag* panError = nullptr;
        Flag* panValid = nullptr;
        Flag* panTouched = nullptr;
        Flag* drivingLicenceError = nullptr;
        Flag* drivingLicenceValid = nullptr;
        Flag* drivingLicenceTouched = nullptr;
        Flag* isLoading = nullptr;
        ValidationRxBool* validationAttempted = nullptr;
        Flag* isMobileVerified = nullptr;
        Flag* isEmailVerified = nullptr;
    } flags;

    struct Handlers {
        std::function<void(const QString&)> onAadharChanged;
        std::function<void(const QString&)> onPanChanged;
        std::function<void(const QString&)> onDrivingLicenceChanged;
        std::function<void(const QString&)> onSalaryChanged;
        std::function<void(const QString&)> onCommissionChanged;
        std::function<void(const QString&)> onIncentiveChanged;
        std::function<void(const QString&)> onExperienceChanged;
        std::function<void(const QString&)> onCommissionYesNoChanged;
        std::function<void(std::optional<QDate>)> onJoiningDateChanged;
        std::function<void(std::optional<QDate>)> onBirthdayChanged;
        std::function<void(std::optional<QDate>)> onAnniversaryChanged;
        std::function<void(const JobTitle&)> onJobTitleChanged;
        std::function<void()> onPermissionsTap;
        std::function<void(const QVariantMap&)> onLocationPicked;
        std::function<void(const QString&, EmployeeDocumentType)> onProfileImagePicked;
        std::function<void(std::optional<QByteArray>, std::optional<QString>)>
            onProfileImageBytesPicked;
        std::function<void(const QString&, EmployeeDocumentType)> onDocumentImagePicked;
        std::function<void(const QString&, EmployeeDocumentType)> onDocumentPdfPicked;
        std::function<void(QStringList files, QList<ApiFilePart> parts, QString labels)> onSubmit;
        std::function<bool()> getIsEditMode;
    } handlers;
};

class GenericEmployeeForm final : public QWidget {
    Q_OBJECT
public:
    // How a field's marks are decided: with a touched flag, without one, or a date (no error).
    enum class MarkKind { touched, untouched, date };
    struct Marks {
        bool error = false;
        bool valid = false;
        bool operator==(const Marks&) const = default;
    };

    static constexpr int experienceMaxYears = 30;
    static constexpr int experienceSteps = 60;
    static constexpr int submitHeight = 54;
    static constexpr int submitRadius = 12;
    static constexpr int submitFontSize = 16;
    static constexpr int tintDurationMs = 300;

    explicit GenericEmployeeForm(GenericEmployeeFormParams params, QWidget* parent = nullptr);
    ~GenericEmployeeForm() override;

    [[nodiscard]] static Marks marksOf(bool error, bool valid, bool touched, bool attempted,
                                       MarkKind kind);
    // "N permissions selected", empty for none.
    [[nodiscard]] static QString permissionsText(int count);
    // The slider position of an experience text (0 when it is not a number), and the text of a
    // position ("2.5").
    [[nodiscard]] static int experiencePosition(const QString& years);
    [[nodiscard]] static QString experienceText(int position);

    // Empties the photo section and the document section's other documents, each when shown.
    void clearImages();
    // The form's own check of every rule (a toast per failing rule, held back during a submit).
    bool _validateForm();
    // The files to send and their comma-joined labels, in order.
    [[nodiscard]] std::pair<QStringList, QString> collectFiles() const;
    // The submit button's press: checks, then hands the files to the host. One at a time.
    void submit();
    // The location field's tap.
    QCoro::Task<> openLocationSearch();

    // Parts, for the host and tests (null until both contacts are verified).
    [[nodiscard]] GenericOtpVerificationView* otpView() const { return otpView_; }
    [[nodiscard]] QWidget* sections() const { return sections_; }
    [[nodiscard]] GenericProfileImageSection* profileSection() const;
    [[nodiscard]] GenericDocumentImageSection* documentSection() const;
    [[nodiscard]] bool sectionsShown() const;
    [[nodiscard]] NormalButton* submitButton() const;
    [[nodiscard]] ShakeWidget* shakeKey() const;
    // A text field of the sections by its label ("Pincode"), or null.
    [[nodiscard]] BorderTextField* field(const QString& label) const;
    [[nodiscard]] CustomDateTimePicker* dateField(const QString& label) const;
    [[nodiscard]] QSlider* experienceSlider() const;
    [[nodiscard]] SelectionErrorWidget* commissionPalette() const;
    [[nodiscard]] bool isSubmitting() const { return submitting_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSectionsOnce();
    void refreshVisibility();
    QWidget* buildPersonalInfo();
    QWidget* buildJobDetails();
    QWidget* buildExperience();
    QWidget* buildAddress();
    QWidget* buildKyc();
    QWidget* buildCommissionApplicable();
    QWidget* buildCommissionRow();
    BorderTextField* textField(const QString& label, const QString& hint,
                               TextEditingController* text);
    CustomDateTimePicker* dateField(const QString& label, GenericEmployeeFormParams::DateRx* date,
                                    GenericEmployeeFormParams::Flag* valid, QDate first,
                                    std::function<void(std::optional<QDate>)> onChanged);
    // Draws the marks of `field` again whenever one of its flags changes.
    void bindMarks(QWidget* field, GenericEmployeeFormParams::Flag* error,
                   GenericEmployeeFormParams::Flag* valid, GenericEmployeeFormParams::Flag* touched,
                   MarkKind kind);
    void askValidationOff();
    QCoro::Task<> runSubmit();
    void refreshButton();

    GenericEmployeeFormParams p_;
    GenericOtpVerificationView* otpView_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* sections_ = nullptr;
    QWidget* submitArea_ = nullptr;
    QPointer<GenericProfileImageSection> profileSection_;
    QPointer<GenericDocumentImageSection> documentSection_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> submitButton_;
    QPointer<QSlider> slider_;
    QPointer<SelectionErrorWidget> commissionPalette_;
    QHash<QString, QPointer<BorderTextField>> fields_;
    QHash<QString, QPointer<CustomDateTimePicker>> dates_;
    // Busy from the press until the check has answered; then the button follows isLoading.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
