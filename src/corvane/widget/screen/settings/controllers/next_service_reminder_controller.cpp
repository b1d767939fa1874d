/*
 * Preselects the reminder distance and month from the shared profile setting, then posts the
 * choices and writes accepted ones back to that setting. The lists and the setting live in the
 * shared CustomListController; listeners on them and the end of the initial load both lead to
 * repopulateUnlessPicked(), which stops acting once userPicked_ is true. Saving runs validation,
 * one request and a toast, with isSaving refusing a second call meanwhile. Code that resumes after
 * a co_await tests its guard before it touches members, because the controller may have been
 * destroyed during the wait.
 */
#include "corvane/widget/screen/settings/controllers/next_service_reminder_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"

#include <QRegularExpression>
#include <QWidget>

namespace corvane {

namespace {

ToastOptions titled(const QString& title) {
    ToastOptions options;
    options.title = title;
    return options;
}

// Drops separators and units alike, so "10,000 KM" gives "10000"; a text without digits gives an
// empty string, which callers have to test for.
QString digitsOnly(QString text) {
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    return text.remove(nonDigits).trimmed();
}

} // namespace

NextServiceReminderController::NextServiceReminderController(QObject* parent)
    : Controller(parent)
    , lists_(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); })) {}

NextServiceReminderController::~NextServiceReminderController() = default;

// The listeners are registered before the load starts, so a value that arrives during the load is
// not missed.
void NextServiceReminderController::onInit() {
    // A list or the stored setting that arrives after the first preselection (a fetch another
    // screen had started) still preselects, as long as the user has picked nothing.
    own(lists_->reminderKmList.listen([this](const auto&) { repopulateUnlessPicked(); }));
    own(lists_->reminderMonthList.listen([this](const auto&) { repopulateUnlessPicked(); }));
    own(lists_->profileSetting.listen([this](const auto&) { repopulateUnlessPicked(); }));
    platform::async::fireAndForget(_initializeFromSettings(), this);
}

// Fetches only what the shared controller lacks, one request after another, so a page opened with
// everything cached goes straight to the preselection.
QCoro::Task<> NextServiceReminderController::_initializeFromSettings() {
    const platform::async::Guard alive(this);
    // This local copy keeps the list controller alive across the awaits even when this object, and
    // its lists_ member, are destroyed meanwhile.
    const std::shared_ptr<CustomListController> lists = lists_;
    isInitializing.set(true);
    if (lists->reminderKmList.isEmpty()) {
        auto fetching = lists->fetchReminderKm();
        co_await std::move(fetching);
        if (!alive)
            co_return;
    }
    if (lists->reminderMonthList.isEmpty()) {
        auto fetching = lists->fetchReminderMonths();
        co_await std::move(fetching);
        if (!alive)
            co_return;
    }
    if (!lists->profileSetting.get().has_value()) {
        auto fetching = lists->fetchProfileSettings();
        co_await std::move(fetching);
        if (!alive)
            co_return;
    }
    // A choice the user made while the lists loaded is theirs to keep.
    repopulateUnlessPicked();
    isInitializing.set(false);
}

void NextServiceReminderController::repopulateUnlessPicked() {
    if (!userPicked_)
        populateFromSharedSettings();
}

QString NextServiceReminderController::kmDigits(const std::optional<QString>& name) {
    return digitsOnly(name.value_or(QString()).remove(QStringLiteral("KM")));
}

QString NextServiceReminderController::kmChipText(const std::optional<QString>& name) {
    return kmDigits(name);
}

// "Months" has to be removed before "Month": the other way round, "6 Months" would become "6 s"
// instead of "6".
QString NextServiceReminderController::monthChipText(const std::optional<QString>& name) {
    return name.value_or(QString())
        .remove(QStringLiteral("Months"))
        .remove(QStringLiteral("Month"))
        .trimmed();
}

// The stored figure may be an option's id or the distance in its name, and the first option that
// fits either way wins. With reminderKm 5000, an option with id 2 named "5,000 KM" fails the id
// test but matches through its digits "5000". A save stores the digits of the name, so the name
// test is what finds a saved choice again.
std::optional<ReminderKmListReminderKm>
NextServiceReminderController::matchKm(const QList<ReminderKmListReminderKm>& options,
                                       qint64 reminderKm) {
    const QString wanted = QString::number(reminderKm);
    for (const ReminderKmListReminderKm& option : options) {
        if (option.id && QString::number(*option.id) == wanted)
            return option;
        const QString digits = digitsOnly(option.name.value_or(QString()));
        // A name without digits never matches.
        if (!digits.isEmpty() && digits == wanted)
            return option;
    }
    return std::nullopt;
}

// Months are matched by id alone, unlike distances; options without an id are skipped.
std::optional<RemindermonthListReminderMonth>
NextServiceReminderController::matchMonth(const QList<RemindermonthListReminderMonth>& options,
                                          qint64 monthId) {
    for (const RemindermonthListReminderMonth& option : options)
        if (option.id && *option.id == monthId)
            return option;
    return std::nullopt;
}

// A field missing from the setting leaves its selection as it is, while a field that no option
// matches clears it. With the month list still empty the month therefore becomes nullopt, and the
// listener on that list selects it once the options arrive.
void NextServiceReminderController::populateFromSharedSettings() {
    const std::optional<ProfileSettingListProfileSetting> setting = lists_->profileSetting.get();
    if (!setting)
        return;
    if (setting->reminderKm)
        selectedReminderKm.set(matchKm(lists_->reminderKmList.get(), *setting->reminderKm));
    if (setting->reminderMonthId)
        selectedReminderMonth.set(
            matchMonth(lists_->reminderMonthList.get(), *setting->reminderMonthId));
}

void NextServiceReminderController::onReminderKmSelected(const ReminderKmListReminderKm& option) {
    // One flag covers both choices: after a distance is picked, a late month list no longer
    // changes the month either. It is set before the selection so that no repopulation can replace
    // the pick.
    userPicked_ = true;
    selectedReminderKm.set(option);
}

void NextServiceReminderController::onReminderMonthSelected(
    const RemindermonthListReminderMonth& option) {
    userPicked_ = true;
    selectedReminderMonth.set(option);
}

// Only the month is required; a missing distance is valid and is left out of the request.
bool NextServiceReminderController::validateFields() {
    const bool valid = selectedReminderMonth.get().has_value();
    reminderMonthError.set(!valid);
    return valid;
}

QCoro::Task<bool> NextServiceReminderController::updateReminderSettings(QPointer<QWidget> context) {
    // No co_await lies between this test and isSaving.set(true), so two calls cannot both get past
    // it.
    if (isSaving.get())
        co_return false;
    if (!validateFields()) {
        if (context)
            ModernToast::showError(QStringLiteral("Please select reminder month"), context.data(),
                                   titled(QStringLiteral("Validation Error")));
        co_return false;
    }
    const platform::async::Guard alive(this);
    isSaving.set(true);
    // Both choices are copied before the request, so the shared setting later receives what was
    // sent, even if the user picks something else during the wait. Dereferencing the month relies
    // on validateFields() having returned true.
    const std::optional<ReminderKmListReminderKm> km = selectedReminderKm.get();
    const RemindermonthListReminderMonth month = *selectedReminderMonth.get();
    boost::json::object body;
    QString kmText;
    if (km) {
        kmText = kmDigits(km->name);
        // The distance travels as the digits of the option's name, not as its id: "5,000 KM" is
        // sent as "5000".
        body["reminder_km"] = kmText.toStdString();
    }
    const qint64 monthId = month.id.value_or(0);
    body["reminder_month_id"] = QString::number(monthId).toStdString();
    auto sending = ControllerRequest::post(this, QString(kUpdateEndpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Leaves without resetting isSaving, since the member may no longer exist.
    if (result.ownerGone() || !alive)
        co_return false;
    bool saved = false;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error updating reminder settings: ") + result.failureLog());
        // The QPointer is tested again after the wait because the page's widget can be deleted
        // while the request runs; the result is still logged and returned.
        if (context)
            ModernToast::showError(QStringLiteral("An error occurred while updating settings"),
                                   context.data(), titled(QStringLiteral("Error")));
    } else if (result.isHttpOk() && isStatusOne(result)) {
        saved = true;
        AppLogger::i(QStringLiteral("Reminder settings updated successfully"));
        if (context)
            ModernToast::showSuccess(
                result.plainMessageOr(QStringLiteral("Settings updated successfully")),
                context.data(), titled(QStringLiteral("Success")));
        // New job cards and a reopened page read the shared setting: it follows the save.
        ProfileSettingListProfileSetting setting =
            lists_->profileSetting.get().value_or(ProfileSettingListProfileSetting{});
        setting.reminderMonthId = monthId;
        // Without digits the shared setting keeps its earlier distance; converting an empty text
        // would store 0.
        if (km && !kmText.isEmpty())
            setting.reminderKm = kmText.toLongLong();
        // Has to come before the set() below, which notifies this controller's own profileSetting
        // listener. When the user saved an untouched preselection the flag is still false, and the
        // listener would run the matching again over the choices just saved.
        userPicked_ = true;
        lists_->profileSetting.set(setting);
    } else {
        // A refusal (HTTP 200 with another status) is a failure too: the page stays open.
        AppLogger::e(QStringLiteral("Failed to update reminder settings: ") +
                     QString::number(result.httpStatus()));
        if (context)
            ModernToast::showError(
                result.plainMessageOr(QStringLiteral("Failed to update reminder settings")),
                context.data(), titled(QStringLiteral("Error")));
    }
    // Reached after success, failure and refusal alike; if it stayed true, every later save would
    // return false at once.
    isSaving.set(false);
    co_return saved;
}

} // namespace corvane
