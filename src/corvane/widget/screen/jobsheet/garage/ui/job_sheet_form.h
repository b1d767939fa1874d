// The screen on which a business opens, fills and saves one job card. It holds no job card
// data: the job sheet controller its creator hands in does. What belongs to the screen object
// itself, and so outlives a rebuilt state, is the vehicle picked on it and the id of the job
// card on screen. Everything else (the chosen form body, the permission gate, the draft
// auto-save, the submit checks) lives in its JobSheetFormState, which a shell may throw away
// and rebuild for the same screen.
//
//     JobSheetFormParams p;
//     p.controller = jobsheet;                    // the shell's GenericJobsheetController
//     p.showVehicleSection = true;                // garage shells and homes
//     p.isNestedInTabBar = true;
//     auto* screen = new JobSheetForm(std::move(p));
//     ...
//     screen->state()->triggerSilentAutoSave(true);   // the shell leaves the tab
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/owned_part.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form_state.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class GenericJobsheetController;
class GenericVehicleController;

struct JobSheetFormParams {
    std::shared_ptr<GenericJobsheetController> controller{};
    // The check of the fields the host wraps (shows their errors); none counts as valid.
    std::function<bool()> formKey{};
    // Garage shells and the garage home: the vehicle block is always shown.
    bool showVehicleSection = false;
    // For the add-vehicle form of the vehicle pickers.
    std::shared_ptr<GenericVehicleController> vehicleController{};
    CountryInitializer countryInitializer{};
    // The vehicle of a job card being edited.
    std::optional<QString> vehicleId{};
    // A job card to load for editing, through the creator's loader.
    std::optional<QString> jobSheetId{};
    std::function<QCoro::Task<>(QString)> onFetchJobSheetDetail{};
    // A tab of a bottom-bar shell.
    bool isNestedInTabBar = false;
    // The state follows the application's active state (drafts when it leaves, a login
    // refresh when it comes back). Tests drive JobSheetFormState::applicationStateChanged.
    bool followsApplicationState = true;
};

class JobSheetForm final : public QWidget {
    Q_OBJECT

public:
    explicit JobSheetForm(JobSheetFormParams params, QWidget* parent = nullptr);
    ~JobSheetForm() override;

    [[nodiscard]] const JobSheetFormParams& params() const { return params_; }

    // The vehicle picked on this screen; the vehicle pickers read and write it.
    platform::state::Rx<std::optional<GarageVehicleListData>> pickedVehicle;
    // The id of the job card on screen; read first by the submit.
    platform::state::Rx<std::optional<QString>> currentJobsheetId;

    // The state now shown (never null).
    [[nodiscard]] JobSheetFormState* state() const { return state_; }
    // Throws the state away and builds a new one for the same screen (a shell's rebuild).
    void rebuildState();

    // The photos of the job card, through the state (see JobSheetFormState).
    [[nodiscard]] QStringList getImageFiles() const;
    [[nodiscard]] QList<ApiFilePart> getWebImageFiles() const;
    [[nodiscard]] QString getImageStatuses() const;

private:
    JobSheetFormParams params_;
    // Goes first, while the values it listens to still exist.
    OwnedPart<JobSheetFormState> state_;
};

} // namespace corvane
