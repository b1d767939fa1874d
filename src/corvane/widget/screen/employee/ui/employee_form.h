// The page on which an owner adds an employee (no id) or edits one (the employee's id). It
// registers the employee record's controller (bound to this page; one still registered is
// reused and emptied) and the verification block of the person's contacts (under
// "employee_otp", removed with the page), loads the employee when editing, hands the stored
// photo and documents to the form's sections, and binds every observable and handler of the
// form to the controller. A successful save closes the page with true.
//
//     auto opening = EmployeeForm::open();            // add; open(QStringLiteral("12")) edits
//     const QVariant saved = co_await std::move(opening);
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/imagesection/employee_document_type.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class GenericEmployeeController;
class GenericEmployeeForm;
class GenericOtpController;

class EmployeeForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kOtpTag = QStringLiteral("employee_otp");
    static inline const QString kPageName = QStringLiteral("EmployeeForm");

    explicit EmployeeForm(std::optional<QString> employeeId = std::nullopt,
                          QWidget* parent = nullptr);
    ~EmployeeForm() override;

    // Pushes the page; gives what it closes with (true after a save).
    static QCoro::Task<QVariant> open(std::optional<QString> employeeId = std::nullopt);
    // Makes the app's add-employee actions open this page in add mode.
    static void installOpener();

    [[nodiscard]] const std::shared_ptr<GenericEmployeeController>& controller() const {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<GenericOtpController>& otpController() const {
        return otp_;
    }
    [[nodiscard]] GenericEmployeeForm* form() const { return form_; }
    // The employee being edited; none in add mode.
    [[nodiscard]] const std::optional<QString>& employeeId() const { return employeeId_; }
    [[nodiscard]] bool isEditMode() const;

    // The handlers the form is bound to, public for tests.
    void onLocationPicked(const QVariantMap& answer);
    void onDocumentImagePicked(const QString& file, EmployeeDocumentType kind);
    void onDocumentPdfPicked(const QString& file, EmployeeDocumentType kind);
    void onEditLoaded(const EmployeeListData& employee);
    void _clearImages();
    void _loadImagesFromApi();

private:
    void buildForm();
    void afterNextFrame(std::function<void()> step);

    std::optional<QString> employeeId_;
    std::shared_ptr<GenericEmployeeController> controller_;
    std::shared_ptr<GenericOtpController> otp_;
    CountryInitializer countryInitializer_;
    GenericEmployeeForm* form_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
