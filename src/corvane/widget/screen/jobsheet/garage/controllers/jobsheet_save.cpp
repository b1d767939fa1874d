/*
 * Sends one job sheet form to the server, as a create or an update, and turns the answer into
 * messages, a new form state and a yes or no. run() checks the form, asks confirmLostDraft() about
 * an earlier draft create, sends the request and sorts the outcome; an accepted answer goes on to
 * afterCreate() or afterUpdate(). They share the controller behind form_, and run() and
 * confirmLostDraft() also share the remembered lostDraft_. The controller can go away during a
 * wait, so it is tested again before it is touched after one.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_save.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/account_session_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/job_card_create_check.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_payments.h"

#include <QPointer>

namespace corvane {

JobsheetSave::JobsheetSave(GenericJobsheetController& form)
    : form_(form) {}

// The arguments are taken by value because the coroutine reads them again after its waits, when
// the caller's own objects may be gone. The answer is also true when the job sheet was stored but
// the form closed in the meantime.
QCoro::Task<bool> JobsheetSave::run(std::optional<QString> jobSheetId, Upload upload,
                                    JobsheetSaveOptions options) {
    GenericJobsheetController& c = form_;
    const bool update = jobSheetId.has_value();
    const bool draft = c.isDraft(options);
    // A draft skips both field checks, so a half-filled form can be stored. Otherwise a shop login
    // has its own set of checks, and a failed one ends the save before the busy flag is set or
    // anything is sent.
    if (!draft && !(c.isShopUserSync() ? c.validateFieldsShop() : c.validateFields()))
        co_return false;
    // A create gets an empty id here. For an update an id of blanks alone also becomes empty and
    // is refused below, before it can reach the request.
    const QString id = jobSheetId.value_or(QString()).trimmed();
    // From here on the flag speaks of this save: it stays false unless a branch below ends with an
    // unknown outcome.
    mayHaveStored_ = false;
    if (update) {
        if (id.isEmpty()) {
            ModernToast::showError(
                QStringLiteral("Job Sheet ID is required to update the job sheet."),
                options.context);
            co_return false;
        }
        // A job sheet whose load failed would be overwritten with an empty form.
        if (c._jobsheetNotLoaded) {
            ModernToast::showError(
                QStringLiteral("This job sheet could not be loaded. Please open it again."),
                options.context);
            co_return false;
        }
    }
    // This object belongs to the controller, so once self is null neither c nor the members may be
    // touched, and the coroutine can do no more than return.
    QPointer<GenericJobsheetController> self(&c);
    // Noted before the first wait: a context that was set here and reads null later tells the
    // handlers that the screen has closed.
    const bool fromScreen = options.context != nullptr;
    // A draft that creates the job sheet works unseen; an update is always busy.
    if (update || !draft)
        c.isLoading.set(true);
    // Read once, so the whole save is handled as one kind even if the login type changes while it
    // waits.
    const bool shop = c.isShopUserSync();
    bool saved = false;
    if (!update) {
        // This form's draft create whose answer was lost is looked for before anything is sent
        // again: found, that job card is updated; nothing found, it is created once; no check
        // possible, nothing is sent.
        auto confirming = confirmLostDraft();
        const SaveCheck::Finding lost = co_await std::move(confirming);
        if (!self)
            co_return false;
        // The form is turned into an edit of the found card and the save starts over as an update.
        // With a lost draft stored as card 57, run("57") sends the form's present fields to that
        // card. The inner run has an id, so it skips this block and cannot recurse again, and it
        // clears the busy flag itself.
        if (lost.found == SaveCheck::Found::Yes && !lost.id.isEmpty()) {
            AppLogger::d(QStringLiteral("The lost draft was stored as job card ") + lost.id);
            c.selectedJobsheetId.set(lost.id);
            c.isEditMode.set(true);
            c._ownDraftId = lost.id;
            auto updating = run(lost.id, std::move(upload), std::move(options));
            co_return co_await std::move(updating);
        }
        // Besides CannotTell this catches a Yes without an id: the card exists but there is
        // nothing to address an update to, and a new create would store it twice.
        if (lost.found != SaveCheck::Found::No) {
            AppLogger::w(QStringLiteral("The lost draft cannot be looked for; nothing is sent"));
            mayHaveStored_ = true;
            ModernToast::showError(GenericJobsheetController::kDraftUnconfirmed, options.context);
            // A draft create never set the busy flag, so there is nothing to take back for it.
            if (!draft)
                c.isLoading.set(false);
            co_return false;
        }
    }
    try {
        GenericJobsheetController::SaveRequest request;
        request.update = update;
        request.jobsheetId = id;
        request.vehicleId = upload.vehicleId;
        request.imageStatuses = upload.imageStatuses;
        request.draftTag = options.draftTag;
        request.employeeIdText = c.saveEmployeeIdText();
        ApiCall call;
        call.endpoint = update ? QStringLiteral("garage_shop_jobcard_update")
                               : QStringLiteral("garage_shop_jobcard_create");
        call.encoding = ApiCall::Encoding::Multipart;
        call.body = c.buildJobsheetFields(request);
        call.fileField = QStringLiteral("jobsheet_image[]");
        call.files = upload.imageFiles;
        call.fileParts = upload.webImageFiles;
        // One sender for both paths: a create hands it to the guard, an update calls it directly.
        // It holds its own copy of the call, photos included.
        std::function<QCoro::Task<ApiResult>()> send = [&c, call] {
            return ControllerRequest::send(&c, call);
        };
        SaveGuard::Result guarded;
        if (!update) {
            // A new job card whose answer never came is checked, never sent again blindly; a
            // draft's key names its form.
            const QString key = draft ? c.draftCreateKey() : JobCardCreateCheck::key(call.body);
            // The check is built from the fields of this very request, so it looks for what was
            // sent and not for what the form shows by the time an answer is missed. A normal save
            // takes its key from those fields as well.
            auto guarding = SaveGuard::run(key, JobCardCreateCheck::check(call.body), send);
            guarded = co_await std::move(guarding);
            // Kept with its fields for confirmLostDraft(), which the next create of this form asks
            // before it sends anything.
            if (self && draft && guarded.outcome == SaveGuard::Outcome::Unconfirmed)
                lostDraft_ = LostDraft{key, call.body};
        } else {
            // An update has no check behind it; just the answer is filled in, and a missing one is
            // dealt with below.
            auto sending = send();
            guarded.answer = co_await std::move(sending);
        }
        const ApiResult& result = guarded.answer;
        if (!self || result.ownerGone())
            co_return false;
        if (update && !draft && SaveGuard::outcomeUnknown(result)) {
            // An update whose answer never came may have been carried out: said so, never
            // "try again"; the form keeps what was typed.
            ControllerRequest::logFailure(result, QStringLiteral("Error during editJobSheet: "));
            mayHaveStored_ = true;
            ModernToast::showError(SaveGuard::kUnconfirmed, options.context);
            c.isLoading.set(false);
            co_return false;
        }
        // This has to come before throwIfFailed(): a draft's lost answer thrown there would end in
        // the failure report of the catch block.
        if (draft && (SaveGuard::outcomeUnknown(result) ||
                      guarded.outcome == SaveGuard::Outcome::NotStored ||
                      guarded.outcome == SaveGuard::Outcome::Unconfirmed)) {
            // A draft works unseen: its lost answer is logged, never "try again". One whose
            // check could not be made is looked for before this form sends anything again.
            if (result.failed())
                ControllerRequest::logFailure(result, QStringLiteral("Error: "));
            else
                AppLogger::w(QStringLiteral("Error: a draft's answer could not be read"));
            // Needed for a draft that updates, which did set the busy flag.
            c.isLoading.set(false);
            co_return false;
        }
        // A confirmed create has no answer that could be read, so the tests of the HTTP status
        // here and of the status field in afterCreate() are passed over for it.
        const bool confirmed = guarded.outcome == SaveGuard::Outcome::Confirmed;
        if (guarded.outcome == SaveGuard::Outcome::Answered)
            result.throwIfFailed();
        // Drafts with this outcome or the next have returned above, so both messages belong to a
        // normal save.
        if (guarded.outcome == SaveGuard::Outcome::NotStored) {
            ModernToast::showError(SaveGuard::kNotStored, options.context);
        } else if (guarded.outcome == SaveGuard::Outcome::Unconfirmed) {
            AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
            mayHaveStored_ = true;
            ModernToast::showError(SaveGuard::kUnconfirmed, options.context);
        } else if (!confirmed && !result.isHttpOk()) {
            // The server answered, but with an HTTP error: its reason phrase is shown. A draft
            // create stays silent here.
            const QString reason = CustomAddUpdateController::reasonPhrase(result.httpStatus());
            if (update)
                ModernToast::showError(QStringLiteral("Jobsheet update failed: ") + reason,
                                       options.context);
            else if (!draft)
                ModernToast::showError(QStringLiteral("Jobsheet creation failed: ") + reason,
                                       options.context);
        } else {
            // An HTTP success is not yet an accepted save; the handlers still read the status
            // field in the answer. They are awaited inside the try block, so what they throw is
            // reported like a failed request.
            auto accepting = update ? afterUpdate(result, id, draft, shop, options, fromScreen)
                                    : afterCreate(result, confirmed, guarded.id, draft, shop,
                                                  options, fromScreen);
            const Outcome outcome = co_await std::move(accepting);
            // Returned at once, past the busy flag below, because the controller may no longer
            // exist. The job sheet is stored, hence true.
            if (outcome == Outcome::SavedFormGone)
                co_return true;
            saved = outcome == Outcome::Saved;
        }
    } catch (...) {
        if (!self)
            co_return false;
        // Reached by failed answers that throwIfFailed() threw and by anything thrown while
        // building the request or handling the answer.
        c.reportSaveFailure(update ? QStringLiteral("Error during editJobSheet: ")
                                   : QStringLiteral("Error: "),
                            options.context);
    }
    c.isLoading.set(false);
    co_return saved;
}

QCoro::Task<SaveCheck::Finding> JobsheetSave::confirmLostDraft() {
    // The key names the form the draft was created from. Once the form has moved on to another
    // key, the remembered draft is not its own and counts as nothing lost.
    if (!lostDraft_ || lostDraft_->key != form_.draftCreateKey())
        co_return SaveCheck::Found::No;
    // A copy, since the member can be replaced or destroyed during the wait.
    const LostDraft lost = *lostDraft_;
    QPointer<GenericJobsheetController> self(&form_);
    auto confirming = SaveGuard::confirm(lost.key, JobCardCreateCheck::check(lost.fields));
    const SaveCheck::Finding found = co_await std::move(confirming);
    // Yes and No both settle the matter, so the draft is forgotten; CannotTell keeps it for the
    // next save to ask again. The key is compared once more so that a different draft remembered
    // during the wait is not dropped.
    if (self && found.found != SaveCheck::Found::CannotTell && lostDraft_ &&
        lostDraft_->key == lost.key)
        lostDraft_.reset();
    co_return found;
}

QCoro::Task<JobsheetSave::Outcome> JobsheetSave::afterCreate(ApiResult result, bool confirmed,
                                                             QString confirmedId, bool draft,
                                                             bool shop, JobsheetSaveOptions options,
                                                             bool fromScreen) {
    // The plan is sold first, then the id is kept, the success is said, the form is cleared and
    // the screen is left. A form that goes away on the way ends as SavedFormGone, because the job
    // sheet itself is already stored.
    GenericJobsheetController& c = form_;
    QPointer<GenericJobsheetController> self(&c);
    const auto screenGone = [&options, fromScreen] { return fromScreen && !options.context; };
    // Found by the check: stored, with no answer of its own.
    const auto entity =
        confirmed ? AddJobSheetEntity{} : AddJobSheetEntity::fromJson(result.object());
    // Fixed before the first wait, so a screen that closes later does not change this value;
    // screenGone() is asked separately at each message.
    const bool viaCallback = shop || options.context != nullptr;
    // An answer can arrive with HTTP success and still carry a refusal in its status field.
    if (!confirmed && !isStatusOne(result)) {
        const QString message = entity.message.value_or(QString()).isEmpty()
                                    ? QStringLiteral("Jobsheet creation failed")
                                    : *entity.message;
        if (!draft)
            c.showSaveMessage(false, message, options.context, viaCallback && !screenGone());
        co_return Outcome::Refused;
    }
    const QString message = entity.message.value_or(QString()).isEmpty()
                                ? QStringLiteral("Jobsheet Created")
                                : *entity.message;
    // Drafts sell nothing: the normal save that follows sells the plan once.
    if (!shop && !draft) {
        auto selling = c.sellChosenAmcPlan();
        co_await std::move(selling);
        if (!self)
            co_return Outcome::SavedFormGone;
    }
    // The id in the answer wins over the one the check found. An answer with id 812 gives "812"; a
    // confirmed create has an empty entity and keeps confirmedId. With neither, the form stays in
    // create mode.
    QString createdId = confirmedId;
    if (entity.garageJobsheet && entity.garageJobsheet->id)
        createdId = QString::number(*entity.garageJobsheet->id);
    if (!createdId.isEmpty()) {
        const QString id = createdId;
        // Deleted again when the form is discarded.
        if (draft)
            c._ownDraftId = id;
        // From here the form edits the stored card, so the next save of a draft is an update and
        // does not create a second card.
        c.selectedJobsheetId.set(id);
        c.isEditMode.set(true);
        AppLogger::d(QStringLiteral("Draft created successfully, updated selectedJobsheetId: ") +
                     id + QStringLiteral(" and set isEditMode: true"));
    }
    if (!draft) {
        // Said on its own screen only: a success is no news for another window.
        if (!screenGone())
            c.showSaveMessage(true, message, options.context, viaCallback);
        if (shop)
            c.resetAllFormFields();
        else
            c.resetForm();
    }
    // A false answer is taken to mean that the form is gone, so run() touches nothing more.
    auto leaving = c.leaveAfterSave(draft);
    if (!co_await std::move(leaving))
        co_return Outcome::SavedFormGone;
    co_return Outcome::Saved;
}

QCoro::Task<JobsheetSave::Outcome> JobsheetSave::afterUpdate(ApiResult result, QString id,
                                                             bool draft, bool shop,
                                                             JobsheetSaveOptions options,
                                                             bool fromScreen) {
    GenericJobsheetController& c = form_;
    QPointer<GenericJobsheetController> self(&c);
    const auto screenGone = [&options, fromScreen] { return fromScreen && !options.context; };
    // A shop is told of a refusal even for a draft, while any other login hears of it on a normal
    // save and not on a draft.
    if (!isStatusOne(result)) {
        const QString message = result.plainMessageOr(QStringLiteral("Jobsheet update failed"));
        if (shop)
            c.showSaveMessage(false, message, options.context, !screenGone());
        else if (!draft)
            ModernToast::showError(message, options.context);
        co_return Outcome::Refused;
    }
    const QString message = result.plainMessageOr(shop ? QStringLiteral("Jobsheet Updated")
                                                       : QStringLiteral("Jobsheet updated"));
    // Stays empty for a draft, which records no payments, so the warning loops below say nothing
    // then.
    RecordedEntries entries;
    if (!draft) {
        // Opened before the payments are recorded. If the account's session ends during that wait,
        // the messages, the status move and the plan sale are all skipped, as they belong to an
        // account that is no longer signed in.
        const AccountSessionGuard account;
        auto recording = c.payments_->recordAfterUpdate(id);
        entries = co_await std::move(recording);
        if (!self || account.ended())
            co_return Outcome::SavedFormGone;
    }
    if (screenGone()) {
        // The screen that asked has closed: its success is not said on another window. The
        // entries' warnings below still are: money must not be taken as recorded.
    } else if (shop) {
        c.showSaveMessage(true, message, options.context, true);
    } else if (!draft) {
        c.showSaveMessage(true, message, options.context, options.context != nullptr);
    }
    // After the update's message, so that it stays in view.
    for (const QString& type : entries.unrecorded)
        ModernToast::showError(
            type + QStringLiteral(" could not be recorded. Please add it again."), options.context);
    // Perhaps stored: adding it again could record the money twice.
    for (const QString& type : entries.unconfirmed)
        ModernToast::showError(QStringLiteral("We could not confirm that the ") + type +
                                   QStringLiteral(" was recorded. Check the job card's payments "
                                                  "before adding it again."),
                               options.context);
    if (!draft) {
        auto moving = c.moveStatusAfterUpdate(id);
        co_await std::move(moving);
        if (!self)
            co_return Outcome::SavedFormGone;
        if (!shop) {
            // A plan chosen on a job sheet first saved by a draft is sold once here.
            auto selling = c.sellChosenAmcPlan();
            co_await std::move(selling);
            if (!self)
                co_return Outcome::SavedFormGone;
        }
        // Cleared after the status move and the sale, because the sale still needs the plan chosen
        // on the form.
        if (shop)
            c.resetAllFormFields();
        else
            c.resetForm();
    }
    auto leaving = c.leaveAfterSave(draft);
    if (!co_await std::move(leaving))
        co_return Outcome::SavedFormGone;
    co_return Outcome::Saved;
}

} // namespace corvane
