/*
 * Turns taps on the settings page into a request body with the whole set of WhatsApp choices, and
 * the server's answer back into observable fields. A change passes canChange(), sets its fields
 * and goes through _scheduleSave(), whose counter feeds the debounce set up in the constructor.
 * When the pause ends, saves_ runs sendOnce(), which builds the body from the fields as they are
 * at that moment. The appointment switch skips the pause and asks saves_ directly. A refused save
 * shows a toast but leaves the fields as the user set them, so the next save sends them again.
 */
#include "corvane/widget/screen/settings/controllers/whatsapp_setting_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/whatsapp_setting_entity.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QWidget>

namespace corvane {

namespace {

using platform::json::Json;
using platform::state::Rx;
using platform::state::RxList;

const QString kSaveFailed = QStringLiteral("Failed to save settings");
const QString kServerError = QStringLiteral("Failed to save settings. Server error.");
const QString kValidationTitle = QStringLiteral("Validation Required");

void showError(const QString& text, const QString& title, QWidget* context) {
    ToastOptions options;
    options.title = title;
    ModernToast::showError(text, context, options);
}

// Logs a save's answer and shows its failure; true when the server accepted it.
bool judgeSave(const ApiResult& result, QWidget* context) {
    const QString logPrefix = QStringLiteral("Failed to autosave WhatsApp settings: ");
    // Three tests run in order: an answer came, HTTP succeeded, and the answer's status is one. An
    // HTTP 500 ends at the second with a fixed text, while an HTTP success with another status
    // shows the server's own message, or kSaveFailed when it has none.
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error autosaving WhatsApp settings: ") + result.failureLog());
        // A save that never reached the server is said too: the user's choices are not stored.
        showError(kSaveFailed, QStringLiteral("Error"), context);
        return false;
    }
    if (!result.isHttpOk()) {
        AppLogger::e(logPrefix + QString::number(result.httpStatus()));
        showError(kServerError, QStringLiteral("Error"), context);
        return false;
    }
    if (isStatusOne(result)) {
        AppLogger::i(QStringLiteral("WhatsApp settings autosaved successfully"));
        return true;
    }
    AppLogger::e(logPrefix + result.plainMessage());
    showError(result.plainMessageOr(kSaveFailed), QStringLiteral("Error"), context);
    return false;
}

// A save sent while the controller closes: it belongs to no object, so it outlives it.
QCoro::Task<> sendDetached(boost::json::object body) {
    // The body comes in by value and the owner is null, so nothing here reaches back into the
    // controller, which may be gone before the answer arrives. For the same reason a failure is
    // shown without a page as context.
    auto sending = ControllerRequest::post(
        nullptr, QString(WhatsAppSettingController::kUpdateEndpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!result.ownerGone())
        judgeSave(result, nullptr);
}

// Switches travel as the numbers 1 and 0, not as JSON booleans; fetchWhatsAppSettings() reads them
// back the same way, with 1 alone meaning on.
int flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

WhatsAppSettingController::WhatsAppSettingController(QObject* parent)
    : Controller(parent)
    , saves_([this] { return sendOnce(); }, QStringLiteral("WhatsApp settings save")) {
    // Watches the request counter, not the fields themselves, so filling the fields from a load
    // does not cause a save.
    debounce(
        saveRequests_,
        [this] {
            // Cleared before the save is handed to saves_: from here on hasPending() tells
            // onClose() about a save that still waits, and a flag left set would make it send once
            // more.
            savePending_ = false;
            platform::async::fireAndForget(saveSettingsSectionWise(), this);
        },
        kSaveDelayMs);
}

WhatsAppSettingController::~WhatsAppSettingController() = default;

void WhatsAppSettingController::onInit() {
    platform::async::fireAndForget(fetchWhatsAppSettings(), this);
}

void WhatsAppSettingController::onClose() {
    // A change made just before leaving is sent now rather than lost with the controller, and
    // no timer outlives it.
    const bool waiting = savePending_ || saves_.hasPending();
    savePending_ = false;
    // stateBody() is evaluated here, while the fields still exist; the detached task gets the
    // finished body. Without a successful load the fields hold start values, which must not reach
    // the server.
    if (waiting && isSettingsLoaded.get())
        platform::async::fireAndForget(sendDetached(stateBody()));
}

// The QPointer turns null when the page is destroyed, so a save that ends after that passes null
// on and not a dangling pointer.
QWidget* WhatsAppSettingController::toastContext() const {
    return toastContext_.data();
}

// Splits the server's list into what can be chosen and what is chosen, keeping the order of both.
// For example [{"7": true}, {"15": false}, {}] gives offered 7, 15 and selected 7; the empty
// object adds nothing.
WhatsAppSettingController::Selection
WhatsAppSettingController::readSelection(const QList<Json>& list) {
    Selection out;
    for (const Json& element : list) {
        if (!element.is_object() || element.get_object().empty())
            continue;
        // begin() is valid only because empty objects were skipped above.
        const auto& first = *element.get_object().begin();
        const QString key = platform::json::toQString(std::string_view(first.key()));
        // A name is offered whatever its value is; the value decides selection alone, so a choice
        // that is off stays visible on the page.
        out.offered.append(key);
        if (first.value().is_bool() && first.value().get_bool() && !out.selected.contains(key))
            out.selected.append(key);
    }
    return out;
}

// The reverse of readSelection(): offered 7, 15 with 15 selected gives [{"7": false}, {"15":
// true}]. The loop walks the offered names, so a selected name that is not offered is left out of
// the body.
boost::json::array WhatsAppSettingController::formatToSend(const QList<QString>& offered,
                                                           const QList<QString>& selected) {
    boost::json::array out;
    for (const QString& item : offered) {
        boost::json::object entry;
        entry[item.toStdString()] = selected.contains(item);
        out.push_back(std::move(entry));
    }
    return out;
}

// Reads the fields without changing them. Some values are masked by a parent switch on the way
// out, so the body can say 0 where the field still remembers the user's choice.
boost::json::object WhatsAppSettingController::stateBody() const {
    const bool alerts = isMasterStatusAlertsEnabled.get();
    const bool orders = isOrderNotificationEnabled.get();
    boost::json::object body;
    // With the alerts off the type is sent as "specific" whatever statusType holds. Together with
    // an empty selection this is what a later load reads as alerts off.
    body["whatsapp_status_type"] =
        alerts ? statusType.get().toStdString() : std::string("specific");
    body["whatsapp_selected_statuses"] =
        formatToSend(availableStatuses.get(), selectedStatuses.get());
    body["whatsapp_service_reminder"] = flag(isServiceReminderEnabled.get());
    body["whatsapp_service_reminder_days"] =
        formatToSend(availableServiceReminderDays.get(), selectedServiceReminderDays.get());
    // One number carries both the switch and the interval: a repeat every 5 days is sent as 5, a
    // repeat that is off as 0. applyRepeat in fetchWhatsAppSettings() undoes this, and the PUC and
    // insurance repeats use the same form.
    body["service_repeat_reminder_every_day"] =
        isServiceRepeatEnabled.get() ? serviceRepeatDay.get() : 0;
    body["due_payment_reminder"] = flag(isDuePaymentReminderEnabled.get());
    body["due_send_first_reminder"] = dueFirstReminderDays.get();
    body["due_repeat_reminder_every"] = dueRepeatReminderDays.get();
    body["appointment"] = flag(isAppointmentEnabled.get());
    body["order"] = flag(orders);
    // A stage counts only while order messages are on. With orders off and the received stage on,
    // both keys go out as 0, but isOrderReceivedEnabled stays true and applies again when orders
    // are turned back on.
    body["order_after_received"] = flag(orders && isOrderReceivedEnabled.get());
    body["order_after_dispatch"] = flag(orders && isOrderDispatchEnabled.get());
    body["order_after_delivery"] = flag(orders && isOrderDeliveryEnabled.get());
    body["payment_received"] = flag(isPaymentReceivedEnabled.get());
    body["inquiry_received"] = flag(isInquiryReceivedEnabled.get());
    body["inquiry_status_update"] = flag(isInquiryStatusUpdateEnabled.get());
    body["puc_reminder"] = flag(isPucReminderEnabled.get());
    body["puc_reminder_days"] =
        formatToSend(availablePucReminderDays.get(), selectedPucReminderDays.get());
    body["puc_repeat_reminder_every_day"] = isPucRepeatEnabled.get() ? pucRepeatDay.get() : 0;
    body["insurance_reminder"] = flag(isInsuranceReminderEnabled.get());
    body["insurance_reminder_days"] =
        formatToSend(availableInsuranceReminderDays.get(), selectedInsuranceReminderDays.get());
    body["insurance_repeat_reminder_every_day"] =
        isInsuranceRepeatEnabled.get() ? insuranceRepeatDay.get() : 0;
    return body;
}

// Loads the settings and spreads them over the fields. A call made while a load runs returns at
// once and does not wait for that load. On a failure the fields keep their values and the error is
// only logged.
QCoro::Task<> WhatsAppSettingController::fetchWhatsAppSettings() {
    if (isLoading.get())
        co_return;
    const platform::async::Guard alive(this);
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QString(kListEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    // The controller may have been destroyed during the wait, so this test comes before any member
    // is touched, isLoading included.
    if (result.ownerGone() || !alive)
        co_return;
    const QString errorPrefix = QStringLiteral("Error fetching WhatsApp settings: ");
    if (result.failed()) {
        AppLogger::e(errorPrefix + result.failureLog());
    } else if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to fetch WhatsApp settings: ") +
                     QString::number(result.httpStatus()));
    } else if (const auto entity =
                   ControllerRequest::read(result, errorPrefix, &WhatsAppSettingEntity::fromJson)) {
        if (entity->status == 1) {
            if (entity->whatsappSetting) {
                const WhatsAppSettingData& data = *entity->whatsappSetting;
                // A missing value counts as off, and so does a number other than 1.
                const auto on = [](const std::optional<qint64>& value) {
                    return value.value_or(0) == 1;
                };
                // Splits the single repeat number into switch and interval: 5 gives on and 5, 0
                // gives off and 1, a missing value gives on and 1. The interval therefore never
                // drops below 1, even while the repeat is off.
                const auto applyRepeat = [](const std::optional<qint64>& value, Rx<bool>& enabled,
                                            Rx<int>& days) {
                    const qint64 repeat = value.value_or(1);
                    enabled.set(repeat > 0);
                    days.set(repeat < 1 ? 1 : int(repeat));
                };
                statusType.set(data.whatsappStatusType.value_or(QStringLiteral("all")));
                isServiceReminderEnabled.set(on(data.whatsappServiceReminder));
                applyRepeat(data.serviceRepeatReminderEveryDay, isServiceRepeatEnabled,
                            serviceRepeatDay);
                isDuePaymentReminderEnabled.set(on(data.duePaymentReminder));
                dueFirstReminderDays.set(int(data.dueSendFirstReminder.value_or(1)));
                dueRepeatReminderDays.set(int(data.dueRepeatReminderEvery.value_or(1)));
                isAppointmentEnabled.set(on(data.appointment));
                isOrderNotificationEnabled.set(on(data.order));
                isOrderReceivedEnabled.set(on(data.orderAfterReceived));
                isOrderDispatchEnabled.set(on(data.orderAfterDispatch));
                isOrderDeliveryEnabled.set(on(data.orderAfterDelivery));
                isPaymentReceivedEnabled.set(on(data.paymentReceived));
                isInquiryReceivedEnabled.set(on(data.inquiryReceived));
                isInquiryStatusUpdateEnabled.set(on(data.inquiryStatusUpdate));
                isPucReminderEnabled.set(on(data.pucReminder));
                applyRepeat(data.pucRepeatReminderEveryDay, isPucRepeatEnabled, pucRepeatDay);
                isInsuranceReminderEnabled.set(on(data.insuranceReminder));
                applyRepeat(data.insuranceRepeatReminderEveryDay, isInsuranceRepeatEnabled,
                            insuranceRepeatDay);

                const auto applyList = [](const std::optional<QList<Json>>& list,
                                          RxList<QString>& offered, RxList<QString>& selected) {
                    // An absent or empty list clears the selection but keeps the names offered so
                    // far, so a reload without names does not empty the page's choices.
                    if (list && !list->isEmpty()) {
                        const Selection read = readSelection(*list);
                        offered.assignAll(read.offered);
                        selected.assignAll(read.selected);
                    } else {
                        selected.clear();
                    }
                };
                applyList(data.whatsappSelectedStatuses, availableStatuses, selectedStatuses);
                applyList(data.whatsappServiceReminderDays, availableServiceReminderDays,
                          selectedServiceReminderDays);
                applyList(data.pucReminderDays, availablePucReminderDays, selectedPucReminderDays);
                applyList(data.insuranceReminderDays, availableInsuranceReminderDays,
                          selectedInsuranceReminderDays);

                // Must follow applyList, because "specific" means on only when at least one status
                // is selected. Type "specific" with no selected status shows the alerts as off,
                // which is how toggleMasterStatusAlerts(false) stores them.
                const QString type = statusType.get();
                isMasterStatusAlertsEnabled.set(
                    type == QLatin1String("all") ||
                    (type == QLatin1String("specific") && !selectedStatuses.get().isEmpty()));
            }
            isSettingsLoaded.set(true);
        }
        // The templates are taken whatever the status says, as they are for preview and are not
        // part of what a save sends.
        if (entity->sampleTemplates) {
            sampleTemplates.assignAll(*entity->sampleTemplates);
            AppLogger::d(QStringLiteral("✅ [Controller ") + QString::number(quintptr(this), 16) +
                         QStringLiteral("] sampleTemplates assigned! Length is now: ") +
                         QString::number(sampleTemplates.size()));
        }
        AppLogger::i(QStringLiteral("WhatsApp settings fetched successfully"));
    }
    isLoading.set(false);
}

// Waits for the save to end and reports its verdict. It returns false without sending when nothing
// was loaded yet, and also when the controller was destroyed during the wait.
QCoro::Task<bool> WhatsAppSettingController::saveSettingsSectionWise() {
    if (!isSettingsLoaded.get())
        co_return false;
    const platform::async::Guard alive(this);
    auto saving = saves_.request();
    co_await std::move(saving);
    if (!alive)
        co_return false;
    // sendOnce() leaves its verdict in this member because the runner's task carries no value; it
    // is read only after the guard has confirmed that the controller is still there.
    const bool accepted = lastSaveAccepted_;
    co_return accepted;
}

QCoro::Task<bool> WhatsAppSettingController::updateWhatsAppSettings() {
    auto saving = saveSettingsSectionWise();
    const bool accepted = co_await std::move(saving);
    co_return accepted;
}

// The body is built when the runner starts this save, not when the save was asked for. Several
// changes made during a running save therefore end up together in the one that follows.
QCoro::Task<> WhatsAppSettingController::sendOnce() {
    const platform::async::Guard alive(this);
    auto sending = ControllerRequest::post(this, QString(kUpdateEndpoint), stateBody());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    lastSaveAccepted_ = judgeSave(result, toastContext());
}

// Callers set their fields first and call this last. A burst of taps, say three within 400 ms,
// leads to one request with the result of all three.
void WhatsAppSettingController::_scheduleSave() {
    if (!canChange())
        return;
    savePending_ = true;
    // The number has no meaning of its own; it grows so that this call gives the debounce a new
    // value to notice.
    saveRequests_.set(saveRequests_.get() + 1);
}

void WhatsAppSettingController::refuse(const QString& text) {
    showError(text, kValidationTitle, toastContext());
}

// Keeps switch, type and selection in step: on means "all" with all offered statuses selected, off
// means "specific" with none. Turning the alerts off thus forgets an earlier partial choice.
void WhatsAppSettingController::toggleMasterStatusAlerts(bool on) {
    if (!canChange())
        return;
    isMasterStatusAlertsEnabled.set(on);
    if (on) {
        statusType.set(QStringLiteral("all"));
        selectedStatuses.assignAll(availableStatuses.get());
    } else {
        statusType.set(QStringLiteral("specific"));
        selectedStatuses.clear();
    }
    _scheduleSave();
}

// Changes one status and then derives the master switch and the type from what is selected. With
// three offered statuses, going from two selected to three makes the type "all", and taking one
// away makes it "specific" again.
void WhatsAppSettingController::toggleIndividualStatus(const QString& status, bool selected) {
    if (!canChange())
        return;
    if (selected) {
        if (!selectedStatuses.get().contains(status))
            selectedStatuses.add(status);
    } else {
        // The last status cannot be taken away while the alerts are on; the user has to turn the
        // master switch off instead. The return comes before any field changes, so no save is
        // scheduled.
        if (isMasterStatusAlertsEnabled.get() && selectedStatuses.size() <= 1) {
            refuse(QStringLiteral("At least one status alert must be selected."));
            return;
        }
        selectedStatuses.removeWhere([&status](const QString& name) { return name == status; });
    }
    // Any selected status turns the alerts on, so picking one while they are off is enough to
    // start them.
    if (!selectedStatuses.get().isEmpty()) {
        statusType.set(selectedStatuses.size() == availableStatuses.size()
                           ? QStringLiteral("all")
                           : QStringLiteral("specific"));
        isMasterStatusAlertsEnabled.set(true);
    } else {
        isMasterStatusAlertsEnabled.set(false);
        statusType.set(QStringLiteral("specific"));
    }
    _scheduleSave();
}

// Shared by the service, PUC and insurance reminders. Reminder holds references, so the copy
// passed by value still changes the controller's own fields.
void WhatsAppSettingController::toggleReminder(Reminder reminder, bool on) {
    if (!canChange())
        return;
    reminder.enabled.set(on);
    // A reminder without days would have nothing to go by, so all offered days are selected. Days
    // chosen earlier are kept, since turning a reminder off does not clear them.
    if (on && reminder.selected.get().isEmpty())
        reminder.selected.assignAll(reminder.offered.get());
    _scheduleSave();
}

void WhatsAppSettingController::toggleDay(Reminder reminder, const QString& day, bool selected) {
    if (!canChange())
        return;
    if (selected) {
        if (!reminder.selected.get().contains(day))
            reminder.selected.add(day);
    } else {
        // The last day is protected only while the reminder is on. With it off the list may become
        // empty, and toggleReminder() fills it when the reminder is turned on.
        if (reminder.enabled.get() && reminder.selected.size() <= 1) {
            refuse(QStringLiteral("At least one reminder day must be selected."));
            return;
        }
        reminder.selected.removeWhere([&day](const QString& key) { return key == day; });
    }
    _scheduleSave();
}

// An argument without a value leaves its field alone, so the page can change the interval, the
// switch or both with one call and one save.
void WhatsAppSettingController::updateRepeat(Reminder reminder, std::optional<bool> enabled,
                                             std::optional<int> repeatDay) {
    if (!canChange())
        return;
    if (repeatDay)
        reminder.repeatDay.set(*repeatDay);
    if (enabled)
        reminder.repeatEnabled.set(*enabled);
    _scheduleSave();
}

// This and the similar methods below only choose which set of fields the shared helpers work on;
// the load check and the save happen in the helpers.
void WhatsAppSettingController::toggleServiceReminder(bool on) {
    toggleReminder(service(), on);
}

void WhatsAppSettingController::toggleReminderDay(const QString& day, bool selected) {
    toggleDay(service(), day, selected);
}

void WhatsAppSettingController::updateServiceRepeatDay(std::optional<bool> enabled,
                                                       std::optional<int> repeatDay) {
    updateRepeat(service(), enabled, repeatDay);
}

void WhatsAppSettingController::togglePucReminder(bool on) {
    toggleReminder(puc(), on);
}

void WhatsAppSettingController::togglePucReminderDay(const QString& day, bool selected) {
    toggleDay(puc(), day, selected);
}

void WhatsAppSettingController::updatePucRepeatDay(std::optional<bool> enabled,
                                                   std::optional<int> repeatDay) {
    updateRepeat(puc(), enabled, repeatDay);
}

void WhatsAppSettingController::toggleInsuranceReminder(bool on) {
    toggleReminder(insurance(), on);
}

void WhatsAppSettingController::toggleInsuranceReminderDay(const QString& day, bool selected) {
    toggleDay(insurance(), day, selected);
}

void WhatsAppSettingController::updateInsuranceRepeatDay(std::optional<bool> enabled,
                                                         std::optional<int> repeatDay) {
    updateRepeat(insurance(), enabled, repeatDay);
}

void WhatsAppSettingController::toggleDuePaymentReminder(bool on) {
    if (!canChange())
        return;
    isDuePaymentReminderEnabled.set(on);
    _scheduleSave();
}

// Either day may be left out and then keeps its value; both changes go into a single scheduled
// save.
void WhatsAppSettingController::updateDuePaymentDays(std::optional<int> firstDay,
                                                     std::optional<int> repeatDay) {
    if (!canChange())
        return;
    if (firstDay)
        dueFirstReminderDays.set(*firstDay);
    if (repeatDay)
        dueRepeatReminderDays.set(*repeatDay);
    _scheduleSave();
}

void WhatsAppSettingController::togglePaymentReceived(bool on) {
    if (!canChange())
        return;
    isPaymentReceivedEnabled.set(on);
    _scheduleSave();
}

void WhatsAppSettingController::toggleInquiryReceived(bool on) {
    if (!canChange())
        return;
    isInquiryReceivedEnabled.set(on);
    _scheduleSave();
}

void WhatsAppSettingController::toggleInquiryStatusUpdate(bool on) {
    if (!canChange())
        return;
    isInquiryStatusUpdateEnabled.set(on);
    _scheduleSave();
}

void WhatsAppSettingController::toggleOrderNotification(bool on) {
    if (!canChange())
        return;
    isOrderNotificationEnabled.set(on);
    // Order messages with no stage would send nothing for any stage, so all three are turned on.
    // If at least one stage is already on, the user's choice stands.
    if (on && !isOrderReceivedEnabled.get() && !isOrderDispatchEnabled.get() &&
        !isOrderDeliveryEnabled.get()) {
        isOrderReceivedEnabled.set(true);
        isOrderDispatchEnabled.set(true);
        isOrderDeliveryEnabled.set(true);
    }
    _scheduleSave();
}

void WhatsAppSettingController::toggleOrderSubStatus(const QString& stage, bool on) {
    if (!canChange())
        return;
    // A name other than the three stages changes no stage.
    if (stage == kStageReceived)
        isOrderReceivedEnabled.set(on);
    else if (stage == kStageDispatch)
        isOrderDispatchEnabled.set(on);
    else if (stage == kStageDelivery)
        isOrderDeliveryEnabled.set(on);
    // Turning off the last stage turns order messages off as well, the counterpart of the rule in
    // toggleOrderNotification(). Turning a stage on does not touch the main switch.
    if (!isOrderReceivedEnabled.get() && !isOrderDispatchEnabled.get() &&
        !isOrderDeliveryEnabled.get())
        isOrderNotificationEnabled.set(false);
    _scheduleSave();
}

void WhatsAppSettingController::setAppointmentEnabled(bool on) {
    if (!canChange())
        return;
    isAppointmentEnabled.set(on);
    // Goes to saves_ without the 400 ms pause. As the body holds the whole state, changes still
    // waiting for their pause travel along.
    platform::async::fireAndForget(updateWhatsAppSettings(), this);
}

} // namespace corvane
