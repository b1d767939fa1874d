// The customer's job card screen over the booking controller, in one of two modes. Draft mode:
// the customer writes a draft job card (the vehicle for garage-type businesses, its
// condition, complaints, reminders, notes and photos). Appointment mode: the customer picks a
// garage or shop and one of the drafts (or writes a new one on the spot) and books. The screen
// keeps no booking data: it puts UserJobSheetController behind the generic job card form,
// chooses the sections it shows, feeds it the customer's vehicle search and vehicle list, and
// turns the submit button into a create, book or update request.
//
//     auto* form = new UserJobSheetForm(booking, formKey, vehicles);
//     form->preSelectedVehicle.set(vehicle);   // a caller opening a draft, right after making it
//     form->draftJobId.set(QStringLiteral("12"));
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class GenericBusinessImageSection;
class GenericJobsheetForm;
class GenericVehicleController;
class UserJobSheetController;
struct VehicleFormOptions;

class UserJobSheetForm final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kAppointmentText = QStringLiteral("Book Appointment");
    static inline const QString kDraftText = QStringLiteral("Draft Job Card");
    // The tag of the booking controller of a draft written from the appointment form.
    static inline const QString kDraftCreateTag = QStringLiteral("draft_create");
    static constexpr int kValidationDelayMs = 100;
    static constexpr int kHeaderGap = 4;

    // The photos a submit sends: picked files only, each with its label.
    struct Uploads {
        QStringList files{};
        QStringList labels{};
    };

    UserJobSheetForm(std::shared_ptr<UserJobSheetController> controller,
                     std::function<bool()> formKey,
                     std::shared_ptr<GenericVehicleController> vehicleController,
                     bool isAppointment = false, bool isNestedInTabBar = false,
                     std::optional<QString> vehicleId = std::nullopt, QWidget* parent = nullptr);
    ~UserJobSheetForm() override;

    // Handed in by the caller before the screen shows (the draft list sets both).
    platform::state::Rx<std::optional<GarageVehicleListData>> preSelectedVehicle;
    platform::state::Rx<std::optional<QString>> draftJobId;
    // A vehicle was handed in or found.
    platform::state::Rx<bool> isVehicleSelected{false};

    // The screen's title and submit label for a mode.
    [[nodiscard]] static QString modeText(bool isAppointment);
    // The picked photos of a photo section with their labels: the fixed slots (own label, else
    // "Other " + position), then the other photos (status text, else "Other " + slots +
    // position). Stored-only photos are not sent again; no section gives empty lists.
    [[nodiscard]] static Uploads uploadsOf(GenericBusinessImageSection* section);
    // The vehicle form's owner for "Add New Vehicle" of the list: the first listed vehicle's
    // owner, else the handed-in vehicle's; nothing pre-filled without either.
    [[nodiscard]] static VehicleFormOptions
    listOwnerOptions(const QList<GarageVehicleListData>& vehicles,
                     const std::optional<GarageVehicleListData>& preSelected);
    // The vehicle id a create or a booking sends: in the garage flow the handed-in vehicle's
    // id when there is one, else vehicleId; in the other flows vehicleId; "" when neither.
    [[nodiscard]] QString createVehicleId() const;
    // The customer vehicle list shows: only in the garage flow, and in edit mode with a chosen
    // vehicle or found vehicles, else with a handed-in vehicle that has an id.
    [[nodiscard]] bool showsVehicleList() const;

    [[nodiscard]] bool isAppointment() const { return isAppointment_; }
    [[nodiscard]] const std::optional<QString>& vehicleId() const { return vehicleId_; }
    [[nodiscard]] const std::shared_ptr<UserJobSheetController>& controller() const {
        return controller_;
    }
    [[nodiscard]] GenericJobsheetForm* form() const { return form_; }
    [[nodiscard]] GenericBusinessImageSection* imageSection() const;
    // The first-frame steps have run.
    [[nodiscard]] bool isInitialized() const { return initialized_; }

    // The submit action of the generic form.
    QCoro::Task<> _handleJobCardSubmit();
    // "New Draft" / "Create Draft Job Card" of the draft picker: a second form over a second
    // booking controller; the picker's drafts are loaded again once it closes.
    QCoro::Task<> openNewDraft();
    // "Add New Vehicle" of the vehicle list: the owner of the first listed vehicle (else of
    // the handed-in vehicle) pre-filled into the vehicle form.
    QCoro::Task<> addVehicleFromList();
    // "Add New Vehicle" of the search card with the typed number (or none).
    QCoro::Task<> addVehicleFromSearch(std::optional<QString> number);

    // How the vehicle form and the second booking form are opened (the navigator by default;
    // tests replace it). Completes when the page closes.
    using PageOpener = std::function<QCoro::Task<QVariant>(QWidget* page, QString name)>;
    static void setPageOpener(PageOpener opener);
    // "Book Appointment" of a business's public page opens this form in appointment mode
    // with that business chosen.
    static void installBookAppointment();

private:
    [[nodiscard]] UserJobSheetController& c() const { return *controller_; }
    QWidget* buildHeader();
    QWidget* _buildVehicleSelectionWidget();
    QWidget* _buildVehicleListWidget();
    void runInit();
    void _resetFormOnInit();
    void _handlePreSelectedVehicle();
    void _resetFormState();
    void _clearImages();
    void chooseVehicle(const GarageVehicleListData& vehicle);
    QCoro::Task<> openVehicleForm(VehicleFormOptions options);

    std::shared_ptr<UserJobSheetController> controller_;
    std::function<bool()> formKey_;
    std::shared_ptr<GenericVehicleController> vehicleController_;
    const bool isAppointment_;
    const bool isNestedInTabBar_;
    const std::optional<QString> vehicleId_;
    CountryInitializer countryInitializer_;
    std::shared_ptr<QPointer<GenericBusinessImageSection>> imageSectionKey_;
    GenericJobsheetForm* form_ = nullptr;
    bool initialized_ = false;
    platform::state::RxList<EmployeeListData> noEmployees_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
