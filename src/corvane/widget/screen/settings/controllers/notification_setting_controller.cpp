/*
 * Loads the notification switches, shows them as observable flags and sends the whole set back
 * after a change. Single switches save at once, while bulk changes wait for a pause that each
 * further bulk change restarts; both end in updateSettingsSilently(), which passes the work to
 * saves_ and so to sendOnce(). accepted_ holds the state to return to when a save is refused.
 * Nothing is sent until a fetch has set isLoaded, so unconfirmed values cannot overwrite the
 * stored ones.
 */
#include "corvane/widget/screen/settings/controllers/notification_setting_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/notification_setting_entity.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QWidget>

namespace corvane {

namespace {

// Indexed by Kind, so the order here, in kMuteKeys and in the lists filled by
// fetchNotificationSettings() has to agree. A Kind added without a string would still compile and
// leave a null pointer as its key.
constexpr std::array<const char*, NotificationSettingController::KindCount> kEnabledKeys{
    "job_card", "customer_review", "employee_notification", "business_profile_like"};
constexpr std::array<const char*, NotificationSettingController::KindCount> kMuteKeys{
    "job_card_mute", "customer_review_mute", "employee_notification_mute",
    "business_profile_like_mute"};

const QString kSaveFailed = QStringLiteral("Failed to save settings");

// The tests go from transport failure to HTTP status to the status in the answer, because an HTTP
// success can still carry a refusal.
void logSaveAnswer(const ApiResult& result) {
    if (result.failed())
        AppLogger::e(QStringLiteral("Error updating settings silently: ") + result.failureLog());
    else if (!result.isHttpOk())
        AppLogger::w(QStringLiteral("Failed to update silently: ") +
                     QString::number(result.httpStatus()));
    else if (isStatusOne(result))
        AppLogger::i(QStringLiteral("Notification settings updated silently"));
    else
        AppLogger::w(QStringLiteral("Failed to update silently: ") + result.plainMessageOr({}));
}

// A save sent while the page closes: it belongs to no object, so it outlives the controller.
QCoro::Task<> sendDetached(boost::json::object body) {
    auto sending = ControllerRequest::post(
        nullptr, QString(NotificationSettingController::kUpdateEndpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!result.ownerGone())
        logSaveAnswer(result);
}

} // namespace

// saves_ calls back into sendOnce(), which builds the body when it runs rather than when the save
// was requested.
NotificationSettingController::NotificationSettingController(QObject* parent)
    : Controller(parent)
    , saves_([this] { return sendOnce(); }, QStringLiteral("notification settings save")) {}

NotificationSettingController::~NotificationSettingController() {
    // The timer's callback captures this, so it must not outlive the object.
    saveTimer_.cancel();
}

// at() throws std::out_of_range for a value outside the table, such as KindCount.
const char* NotificationSettingController::enabledKey(Kind kind) {
    return kEnabledKeys.at(kind);
}

const char* NotificationSettingController::muteKey(Kind kind) {
    return kMuteKeys.at(kind);
}

void NotificationSettingController::onInit() {
    platform::async::fireAndForget(fetchNotificationSettings(), this);
}

void NotificationSettingController::onClose() {
    // A bulk change still waiting for its pause is sent now, not lost with the page.
    if (saveTimer_.isActive()) {
        // Cancelled first so that the same change is not sent a second time by the timer. The body
        // is then built here, while the flags still exist, and handed by value to a coroutine that
        // does not use the controller.
        saveTimer_.cancel();
        if (isLoaded.get())
            platform::async::fireAndForget(sendDetached(stateBody()));
    }
}

NotificationSettingController::State NotificationSettingController::current() const {
    State state;
    for (int k = 0; k < KindCount; ++k) {
        state.enabled.at(k) = enabled.at(k).get();
        state.muted.at(k) = muted.at(k).get();
    }
    state.allMute = allMute.get();
    return state;
}

// Writes the flags directly and schedules no save, so showing a fetched or restored state does not
// send it back. allMute is taken from the state rather than derived from the single mutes.
void NotificationSettingController::show(const State& state) {
    for (int k = 0; k < KindCount; ++k) {
        enabled.at(k).set(state.enabled.at(k));
        muted.at(k).set(state.muted.at(k));
    }
    allMute.set(state.allMute);
}

// Carries every switch, not just the changed one, so one request covers any number of changes made
// before it is built.
boost::json::object NotificationSettingController::stateBody() const {
    const State state = current();
    boost::json::object body;
    for (int k = 0; k < KindCount; ++k)
        body[kEnabledKeys.at(k)] = state.enabled.at(k) ? 1 : 0;
    // The same flag goes out in two forms: with everything muted, is_mute is the string "true" and
    // all_mute is the number 1.
    body["is_mute"] = state.allMute ? "true" : "false";
    body["all_mute"] = state.allMute ? 1 : 0;
    for (int k = 0; k < KindCount; ++k)
        body[kMuteKeys.at(k)] = state.muted.at(k) ? 1 : 0;
    return body;
}

QCoro::Task<> NotificationSettingController::fetchNotificationSettings() {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QString(kListEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error fetching notification settings: ") +
                     result.failureLog());
    } else if (!result.isHttpOk()) {
        AppLogger::w(QStringLiteral("Failed to fetch notification settings: ") +
                     QString::number(result.httpStatus()));
    } else {
        const auto entity = ControllerRequest::read(
            result, QStringLiteral("Error fetching notification settings: "),
            &NotificationSettingEntity::fromJson);
        if (entity && entity->status == 1) {
            if (entity->notification) {
                const NotificationSettingData& data = *entity->notification;
                // Only 1 counts as on, and `missing` applies when the server left the field out. A
                // job_card of 0 gives false, an absent job_card gives true, and an absent
                // job_card_mute gives false: by default a kind is enabled and not muted.
                const auto on = [](const std::optional<qint64>& value, bool missing) {
                    return value ? *value == 1 : missing;
                };
                State state;
                state.enabled = {on(data.jobCard, true), on(data.customerReview, true),
                                 on(data.employeeNotification, true),
                                 on(data.businessProfileLike, true)};
                state.allMute = on(data.allMute, false);
                state.muted = {on(data.jobCardMute, false), on(data.customerReviewMute, false),
                               on(data.employeeNotificationMute, false),
                               on(data.businessProfileLikeMute, false)};
                show(state);
            }
            // Taken from the flags rather than from the parsed data, so it is also filled when the
            // answer has status 1 but no notification block; the switches then keep the values
            // they had.
            accepted_ = current();
            isLoaded.set(true);
        }
        if (entity)
            AppLogger::i(QStringLiteral("Notification settings fetched successfully"));
    }
    isLoading.set(false);
}

QCoro::Task<> NotificationSettingController::updateSettingsSilently() {
    if (!isLoaded.get())
        co_return;
    // Set before the request is queued, so the flag also covers the time a save spends waiting
    // behind another one.
    isSaving.set(true);
    auto saving = saves_.request();
    co_await std::move(saving);
}

QCoro::Task<> NotificationSettingController::sendOnce() {
    // Uses up the run that was queued behind a refused save. Suppose save A is running and B is
    // queued: when A is refused, the switches are restored and dropQueued_ is set, so B's run ends
    // here without a request. It also clears isSaving, which A left set because B was pending.
    if (dropQueued_) {
        dropQueued_ = false;
        if (!saves_.hasPending())
            isSaving.set(false);
        co_return;
    }
    const platform::async::Guard alive(this);
    isSaving.set(true);
    auto sending = ControllerRequest::post(this, QString(kUpdateEndpoint), stateBody());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    logSaveAnswer(result);
    const bool accepted = !result.failed() && result.isHttpOk() && isStatusOne(result);
    if (accepted) {
        accepted_ = current();
    } else {
        // The switches go back to what the server holds; a save queued meanwhile would only
        // send the refused change again.
        show(accepted_);
        dropQueued_ = saves_.hasPending();
        if (toastContext_) {
            // The server's own message is shown only for an answer that arrived with an HTTP
            // success; transport and HTTP errors get the general text.
            const QString text = !result.failed() && result.isHttpOk()
                                     ? result.plainMessageOr(kSaveFailed)
                                     : kSaveFailed;
            ModernToast::showError(text, toastContext_.data());
        }
    }
    // With another save pending the flag stays set, so it does not flicker off between two
    // consecutive saves.
    if (!saves_.hasPending())
        isSaving.set(false);
}

// Cancelling the earlier timer restarts the pause: two bulk changes less than kSaveDelayMs apart
// cause one timed save, kSaveDelayMs after the second, and it carries both.
void NotificationSettingController::_scheduleSave() {
    saveTimer_.cancel();
    saveTimer_ = platform::async::Clock::instance().callAfter(kSaveDelayMs, this, [this] {
        platform::async::fireAndForget(updateSettingsSilently(), this);
    });
}

// allMute is true only while each kind is muted: with four muted kinds, unmuting one makes it
// false, and muting that one again makes it true.
void NotificationSettingController::_syncAllMute() {
    bool all = true;
    for (const auto& flag : muted)
        all = all && flag.get();
    allMute.set(all);
}

// Pushes the value down to the single mutes, the reverse of _syncAllMute(), so the two levels
// agree afterwards.
void NotificationSettingController::toggleAllMute(bool value) {
    allMute.set(value);
    for (auto& flag : muted)
        flag.set(value);
    _scheduleSave();
}

// Without the business rows only the job card switch changes. The other three keep their values
// but are still part of the request.
void NotificationSettingController::setAllEnabled(bool value, bool includeBusinessRows) {
    enabled.at(JobCard).set(value);
    if (includeBusinessRows) {
        enabled.at(CustomerReview).set(value);
        enabled.at(EmployeeNotification).set(value);
        enabled.at(BusinessProfileLike).set(value);
    }
    _scheduleSave();
}

void NotificationSettingController::enableAllNotifications(bool includeBusinessRows) {
    setAllEnabled(true, includeBusinessRows);
}

void NotificationSettingController::disableAllNotifications(bool includeBusinessRows) {
    setAllEnabled(false, includeBusinessRows);
}

void NotificationSettingController::setEnabled(Kind kind, bool value) {
    enabled.at(kind).set(value);
    platform::async::fireAndForget(updateSettingsSilently(), this);
}

void NotificationSettingController::setMuted(Kind kind, bool value) {
    muted.at(kind).set(value);
    // Has to run before the save, because the request body reads allMute along with the single
    // mutes.
    _syncAllMute();
    platform::async::fireAndForget(updateSettingsSilently(), this);
}

} // namespace corvane
