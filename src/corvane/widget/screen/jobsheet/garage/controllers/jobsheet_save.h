// The one save path of a job sheet form, for a create and an update alike: the checks of the
// form, the busy flag, the request (the form's fields, the photos) to "garage_shop_jobcard_create"
// or "garage_shop_jobcard_update", its failures and its accepted answer. What follows an accepted
// answer differs: a create sells the chosen AMC plan and keeps the new id, an update records the
// typed payments and moves the status first. Owned by GenericJobsheetController.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/api/save_guard.h"
#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class ApiResult;
class GenericJobsheetController;
struct JobsheetSaveOptions;

class JobsheetSave final {
public:
    // What a save sends besides the form: the photos and their statuses, the vehicle.
    struct Upload {
        QStringList imageFiles{};
        QString imageStatuses{};
        std::optional<QString> vehicleId{};
        QList<ApiFilePart> webImageFiles{};
    };

    explicit JobsheetSave(GenericJobsheetController& form);
    JobsheetSave(const JobsheetSave&) = delete;
    JobsheetSave& operator=(const JobsheetSave&) = delete;

    // Creates the job sheet, or updates the one with `jobSheetId` when it is given. True when
    // the server accepted it.
    QCoro::Task<bool> run(std::optional<QString> jobSheetId, Upload upload,
                          JobsheetSaveOptions options);

    // Looks again, sending nothing, for this form's draft create whose answer was lost and
    // whose check could not be made then (SaveGuard::confirm): Yes with the job card's id, No,
    // or CannotTell. No when the form has no such draft.
    QCoro::Task<SaveCheck::Finding> confirmLostDraft();

    // Whether the last save that ended may have stored the job sheet without saying so: its
    // answer never came (or could not be read) and no check told.
    [[nodiscard]] bool mayHaveStored() const { return mayHaveStored_; }

private:
    // A draft create whose outcome is unknown: the guard's key and the fields it was sent
    // with, which its check looks for (the form may show another vehicle by now).
    struct LostDraft {
        QString key;
        platform::json::JsonObject fields;
    };

    // How an accepted answer ended: refused after all, saved, or saved and the form is gone.
    enum class Outcome { Refused, Saved, SavedFormGone };

    // `confirmed`: no answer came, and the check found the job card stored. `fromScreen`: the
    // save was started from a screen (`options.context`). Once that screen has closed, a success
    // is not said on whatever window is now in front; a failure still is (on that window, not
    // through the screen's own callbacks): the user must learn the card was not saved.
    // `confirmedId`: the id of the job card the check found, when it lists one.
    QCoro::Task<Outcome> afterCreate(ApiResult result, bool confirmed, QString confirmedId,
                                     bool draft, bool shop, JobsheetSaveOptions options,
                                     bool fromScreen);
    QCoro::Task<Outcome> afterUpdate(ApiResult result, QString id, bool draft, bool shop,
                                     JobsheetSaveOptions options, bool fromScreen);

    GenericJobsheetController& form_;
    std::optional<LostDraft> lostDraft_;
    bool mayHaveStored_ = false;
};

} // namespace corvane
