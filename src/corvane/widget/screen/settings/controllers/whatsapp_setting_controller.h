// The business's automatic WhatsApp messages to its customers: job card status alerts (all
// statuses or a chosen set), service, PUC and insurance reminders with their days and repeat,
// due payment reminders, appointment, order (three stages), payment and inquiry messages, and
// the sample templates the settings page previews.
//
// Loaded from "whatsapp_setting_list"; every change sends the whole set to
// "whatsapp_setting_update" 400 ms after the last change (the appointment switch at once).
// Until a load succeeded nothing changes and nothing is sent, so a failed load never
// overwrites what the server holds. Saves run one at a time: one asked for meanwhile is sent
// after it with the state of that moment. A save still waiting for its pause when the
// controller closes is sent at once.
#pragma once

#include "corvane/models/entity/sample_template.h"
#include "platform/async/coalescing_runner.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QPointer>
#include <QStringList>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class WhatsAppSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kListEndpoint{"whatsapp_setting_list"};
    static constexpr QLatin1String kUpdateEndpoint{"whatsapp_setting_update"};
    static constexpr qint64 kSaveDelayMs = 400;

    // The order stages of toggleOrderSubStatus.
    static constexpr QLatin1String kStageReceived{"received"};
    static constexpr QLatin1String kStageDispatch{"dispatch"};
    static constexpr QLatin1String kStageDelivery{"delivery"};

    explicit WhatsAppSettingController(QObject* parent = nullptr);
    ~WhatsAppSettingController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::RxList<SampleTemplate> sampleTemplates;
    platform::state::Rx<bool> isMasterStatusAlertsEnabled{false};
    platform::state::Rx<QString> statusType{QStringLiteral("all")};
    platform::state::RxList<QString> selectedStatuses;
    platform::state::RxList<QString> availableStatuses;
    platform::state::Rx<bool> isServiceReminderEnabled{false};
    platform::state::RxList<QString> selectedServiceReminderDays;
    platform::state::RxList<QString> availableServiceReminderDays;
    platform::state::Rx<int> serviceRepeatDay{1};
    platform::state::Rx<bool> isServiceRepeatEnabled{false};
    platform::state::Rx<bool> isPucReminderEnabled{false};
    platform::state::RxList<QString> selectedPucReminderDays;
    platform::state::RxList<QString> availablePucReminderDays;
    platform::state::Rx<int> pucRepeatDay{1};
    platform::state::Rx<bool> isPucRepeatEnabled{false};
    platform::state::Rx<bool> isInsuranceReminderEnabled{false};
    platform::state::RxList<QString> selectedInsuranceReminderDays;
    platform::state::RxList<QString> availableInsuranceReminderDays;
    platform::state::Rx<int> insuranceRepeatDay{1};
    platform::state::Rx<bool> isInsuranceRepeatEnabled{false};
    platform::state::Rx<bool> isDuePaymentReminderEnabled{false};
    platform::state::Rx<int> dueFirstReminderDays{1};
    platform::state::Rx<int> dueRepeatReminderDays{1};
    platform::state::Rx<bool> isAppointmentEnabled{false};
    platform::state::Rx<bool> isOrderNotificationEnabled{false};
    platform::state::Rx<bool> isOrderReceivedEnabled{false};
    platform::state::Rx<bool> isOrderDispatchEnabled{false};
    platform::state::Rx<bool> isOrderDeliveryEnabled{false};
    platform::state::Rx<bool> isPaymentReceivedEnabled{false};
    platform::state::Rx<bool> isInquiryReceivedEnabled{false};
    platform::state::Rx<bool> isInquiryStatusUpdateEnabled{false};
    // True once a load was answered with HTTP 200 and `status` 1; until then every operation
    // changes nothing and no save is sent.
    platform::state::Rx<bool> isSettingsLoaded{false};

    // Where toasts show (the page); the current navigator's window while it is not set.
    void setToastContext(QWidget* context) { toastContext_ = context; }

    // Loads the settings; never fails to the caller.
    QCoro::Task<> fetchWhatsAppSettings();
    // Sends the whole state (after a save that runs, if one does). True when the save carrying
    // this state (or a newer one) was answered with `status` 1.
    QCoro::Task<bool> saveSettingsSectionWise();
    // Saves at once (the appointment switch).
    QCoro::Task<bool> updateWhatsAppSettings();
    // Sends the whole state 400 ms after the last call.
    void _scheduleSave();
    [[nodiscard]] bool hasScheduledSave() const { return savePending_; }

    void toggleMasterStatusAlerts(bool on);
    void toggleIndividualStatus(const QString& status, bool selected);
    void toggleServiceReminder(bool on);
    void toggleReminderDay(const QString& day, bool selected);
    void updateServiceRepeatDay(std::optional<bool> enabled, std::optional<int> repeatDay);
    void togglePucReminder(bool on);
    void togglePucReminderDay(const QString& day, bool selected);
    void updatePucRepeatDay(std::optional<bool> enabled, std::optional<int> repeatDay);
    void toggleInsuranceReminder(bool on);
    void toggleInsuranceReminderDay(const QString& day, bool selected);
    void updateInsuranceRepeatDay(std::optional<bool> enabled, std::optional<int> repeatDay);
    void toggleDuePaymentReminder(bool on);
    void updateDuePaymentDays(std::optional<int> firstDay, std::optional<int> repeatDay);
    void togglePaymentReceived(bool on);
    void toggleInquiryReceived(bool on);
    void toggleInquiryStatusUpdate(bool on);
    void toggleOrderNotification(bool on);
    void toggleOrderSubStatus(const QString& stage, bool on);
    // The appointment switch: sets the flag and saves at once.
    void setAppointmentEnabled(bool on);

    // The body of a save of the current state: the 22 keys in their order.
    [[nodiscard]] boost::json::object stateBody() const;

    // A selection list as the server sends it: an array of one-entry objects, name -> flag.
    // Non-objects are skipped; of an object only its first entry counts; only the JSON true
    // selects.
    struct Selection {
        QStringList offered;
        QStringList selected;
    };
    [[nodiscard]] static Selection readSelection(const QList<platform::json::Json>& list);
    // One object per offered item, in the offered order, true when it is selected.
    [[nodiscard]] static boost::json::array formatToSend(const QList<QString>& offered,
                                                         const QList<QString>& selected);

protected:
    void onInit() override;
    void onClose() override;

private:
    struct Reminder {
        platform::state::Rx<bool>& enabled;
        platform::state::RxList<QString>& selected;
        platform::state::RxList<QString>& offered;
        platform::state::Rx<int>& repeatDay;
        platform::state::Rx<bool>& repeatEnabled;
    };
    [[nodiscard]] Reminder service() {
        return {isServiceReminderEnabled, selectedServiceReminderDays, availableServiceReminderDays,
                serviceRepeatDay, isServiceRepeatEnabled};
    }
    [[nodiscard]] Reminder puc() {
        return {isPucReminderEnabled, selectedPucReminderDays, availablePucReminderDays,
                pucRepeatDay, isPucRepeatEnabled};
    }
    [[nodiscard]] Reminder insurance() {
        return {isInsuranceReminderEnabled, selectedInsuranceReminderDays,
                availableInsuranceReminderDays, insuranceRepeatDay, isInsuranceRepeatEnabled};
    }
    void toggleReminder(Reminder reminder, bool on);
    void toggleDay(Reminder reminder, const QString& day, bool selected);
    void updateRepeat(Reminder reminder, std::optional<bool> enabled, std::optional<int> repeatDay);
    // A change only once the settings loaded: a failed load never sends the start values.
    [[nodiscard]] bool canChange() const { return isSettingsLoaded.get(); }
    void refuse(const QString& text);
    [[nodiscard]] QWidget* toastContext() const;
    QCoro::Task<> sendOnce();

    platform::async::CoalescingRunner<> saves_;
    platform::state::Rx<int> saveRequests_{0};
    bool savePending_ = false;
    bool lastSaveAccepted_ = false;
    QPointer<QWidget> toastContext_;
};

} // namespace corvane
