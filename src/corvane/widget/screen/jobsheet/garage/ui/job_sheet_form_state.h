// The state of one JobSheetForm: it chooses the form body (the laundry job card while the shop
// works in the laundry flow, else the generic job card form), cleans a new job card once,
// keeps the screen's picked vehicle and job card id in step with the controller, follows the
// business profile's core business, gates employees by their job card permissions, saves a
// silent draft when the application leaves the foreground or the page leaves the navigator,
// and runs the checks of a submit before it hands the job card to the controller.
//
// Employees are told apart from the stored login type when the state is built, so a press
// never passes as an owner's while the login type is read; an employee stays refused until
// the permissions have been answered.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace corvane {

class CoreBusinessRefreshMixin;
class EmployeePermissionController;
class GenericBusinessImageSection;
class GenericJobsheetController;
class GenericJobsheetForm;
class JobSheetForm;
class JobSheetVehiclePickers;
class ProfileDetailController;

class JobSheetFormState final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Job Card");
    static inline const QString kLaundryTitle = QStringLiteral("Laundry Job Card");
    static inline const QString kMissingId =
        QStringLiteral("Job Sheet ID is missing. Cannot update job sheet.");

    // The photos a submit sends: picked files only, each with its name.
    struct Uploads {
        QStringList files{};
        QStringList names{};
    };

    explicit JobSheetFormState(JobSheetForm* screen, QWidget* parent = nullptr);
    ~JobSheetFormState() override;

    // --- What the shells call ------------------------------------------------------------------
    // The generic form's picked photos; empty for the laundry body.
    [[nodiscard]] QStringList getImageFiles() const;
    // Always empty on the desktop.
    [[nodiscard]] QList<ApiFilePart> getWebImageFiles() const;
    // The photos' labels joined with ","; empty for the laundry body.
    [[nodiscard]] QString getImageStatuses() const;
    // Saves the job card as a draft when the login is a garage or shop login (employees
    // included); not awaited, the controller decides whether anything is saved.
    void triggerSilentAutoSave(bool force = false);

    // The first frame's setup has run (a new job card cleaned, the picked vehicle put back, the
    // follow-up dated): from then on what is typed stays.
    [[nodiscard]] bool isSetUp() const { return setUp_; }

    // --- The body ------------------------------------------------------------------------------
    [[nodiscard]] bool showsLaundryBody() const { return laundryBody_; }
    [[nodiscard]] QString bodyTitle() const;
    // The generic form; null while the laundry body is shown.
    [[nodiscard]] GenericJobsheetForm* genericForm() const;
    // Builds the body again when the flow it was chosen for has changed.
    void refreshBody();
    // The vehicle and customer pickers of the generic form (never null).
    [[nodiscard]] JobSheetVehiclePickers* vehiclePickers() const { return pickers_; }

    // --- Permission gate -----------------------------------------------------------------------
    [[nodiscard]] bool isEmployee() const { return isEmployee_; }
    // True for an employee who may not add (new job card) or edit (edit mode) job cards, also
    // while the permissions are not answered yet.
    [[nodiscard]] bool isSubmitBlocked() const;
    // Shows the permission message of the refused action.
    void onSubmitBlocked();

    // --- Submit --------------------------------------------------------------------------------
    [[nodiscard]] Uploads uploadsForSubmit() const;
    // The submit handler of both form bodies: photos, checks, intent, permission, save.
    QCoro::Task<> handleJobCardSubmit();

    // --- Lifecycle -----------------------------------------------------------------------------
    // The application's active state: leaving it saves a draft (not forced), coming back
    // reads the login type again; neither while a photo is being picked.
    void applicationStateChanged(Qt::ApplicationState state);
    // The navigator took this screen's page off its stack: a forced draft.
    void pageLeftNavigator();

private:
    [[nodiscard]] GenericJobsheetController& c() const;
    [[nodiscard]] bool isLaundryFlow() const;
    void buildBody();
    void registerShortcuts();
    void registerReactions();
    void followNavigator();
    void followProfile();
    void runFirstFrameSetup();
    void resetFormOnInit();
    void handlePreSelectedVehicle();
    void ensureDefaultFollowUpNow();
    void startRefreshCoreBusiness();
    void startLoginRefresh();
    QCoro::Task<> refreshLoginTypeAndBody();
    QCoro::Task<> refreshCoreBusinessAfterLogin();
    [[nodiscard]] GenericBusinessImageSection* imageSection() const;
    [[nodiscard]] std::optional<QString> updateVehicleId() const;
    [[nodiscard]] std::optional<QString> createVehicleId() const;

    QPointer<JobSheetForm> screen_;
    std::shared_ptr<GenericJobsheetController> controller_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    std::shared_ptr<QPointer<GenericBusinessImageSection>> imageSectionKey_;
    CoreBusinessRefreshMixin* coreBusiness_ = nullptr;
    QPointer<QWidget> body_;
    JobSheetVehiclePickers* pickers_ = nullptr;
    QPointer<QWidget> pageOfScreen_;
    bool laundryBody_ = false;
    bool isEmployee_ = false;
    bool setUp_ = false;
    bool isRefreshingCoreBusiness_ = false;
    bool pagePopped_ = false;
    Qt::ApplicationState appState_ = Qt::ApplicationActive;
    // The employees shown when no shared list controller is registered.
    platform::state::RxList<EmployeeListData> noEmployees_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
