// The configuration of a reminders card for a record type T (the reminder tabs' job sheet
// record): the record and getters over it. makeRemindersCard binds the record in and builds
// the card.
//
//     RemindersCardConfig<Reminder> config;
//     config.item = reminder;
//     config.getId = [](const Reminder& r) { return r.idText(); };
//     config.getStatus = [](const Reminder& r) { return r.reminderStatus; };
//     RemindersCard* card = makeRemindersCard(config, parent);
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/cards/reminder/reminders_card_inputs.h"

#include <memory>

namespace corvane {

// Holds getters that take the bare record, so a caller describes a record type once and changes
// only `item` per card. An unset getter is an empty std::function, which bindRemindersCard passes
// on as it is, except for getStatus.
template <typename T>
struct RemindersCardConfig final {
    using Generic = AllCustomCardConfig<T>;
    using Record = typename Generic::Record;
    using Text = typename Generic::Text;
    using Integer = typename Generic::Integer;
    using Action = typename Generic::Action;

    // May be empty: the binding tests it before it dereferences it for the reminder's own status.
    Record item{};
    int index = -1;
    // Also keys the remark panel: RemindersCard builds the controller tag from this id, so records
    // with equal ids share one remark controller.
    std::function<QString(const T&)> getId{};
    Text getVehicleNumber{};
    Text getVehicleName{};
    Text getVehicleModel{};
    Text getCompanyBrand{};
    Text getOwnerName{};
    Text getOwnerImage{};
    Text getStatus{};
    Text getMeterReading{};
    Text getOwnerMobileNumber{};
    Text getBillAmount{};
    Text getCategoryName{};
    Text getDaysUntilReminder{};
    Integer getNextReminderKm{};
    std::function<std::optional<QList<CardExpiryEntry>>(const T&)> getUpcomingExpiryStatus{};
    bool isStatusDisabled = false;
    std::function<void()> onStatusDisabledTap{};
    Action onCall{};
    Action onWhatsApp{};
    Action onPdfView{};
    Action onHistory{};
    Action onActivity{};
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    std::function<void(QString)> onStatusChanged{};
    // Only the pointers are copied on binding; nothing here owns or deletes the two values.
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
};

// Splits the config in two: what the generic card shows goes through `generic` and
// bindAllCustomCard, while the status lock and status callbacks go straight to the reminders card.
// The lambdas hold copies of the getters, so the config may be a local that ends after the call.
template <typename T>
[[nodiscard]] RemindersCardInputs bindRemindersCard(const RemindersCardConfig<T>& config) {
    typename RemindersCardConfig<T>::Generic generic;
    generic.item = config.item;
    generic.index = config.index;
    generic.getId = config.getId;
    // The generic card gets a text in every case: a getter that returns nullopt, or no getter,
    // gives "Unknown". An empty string that is present stays empty, since value_or replaces only
    // nullopt.
    if (config.getStatus) {
        generic.getStatus = [get = config.getStatus](const T& record) {
            return get(record).value_or(QStringLiteral("Unknown"));
        };
    } else {
        generic.getStatus = [](const T&) { return QStringLiteral("Unknown"); };
    }
    generic.getVehicleNumber = config.getVehicleNumber;
    generic.getVehicleName = config.getVehicleName;
    generic.getVehicleModel = config.getVehicleModel;
    generic.getCompanyBrand = config.getCompanyBrand;
    generic.getOwnerName = config.getOwnerName;
    generic.getOwnerImage = config.getOwnerImage;
    generic.getMeterReading = config.getMeterReading;
    generic.getOwnerMobileNumber = config.getOwnerMobileNumber;
    generic.getBillAmount = config.getBillAmount;
    generic.getCategoryName = config.getCategoryName;
    generic.getDaysUntilReminder = config.getDaysUntilReminder;
    generic.getNextReminderKm = config.getNextReminderKm;
    generic.getUpcomingExpiryStatus = config.getUpcomingExpiryStatus;
    generic.preferExpiryInHeader = true;
    generic.onCall = config.onCall;
    generic.onWhatsApp = config.onWhatsApp;
    generic.onPdfView = config.onPdfView;
    generic.onHistory = config.onHistory;
    generic.onActivity = config.onActivity;
    generic.hideVehicleInfo = config.hideVehicleInfo;
    generic.hideMeterInfo = config.hideMeterInfo;

    RemindersCardInputs inputs;
    inputs.card = bindAllCustomCard(generic);
    const auto record = config.item;
    // Keeps the raw optional, so a missing status stays nullopt here while the generic card shows
    // "Unknown". Without a getter or a record the function stays unset, which RemindersCard reads
    // as no status.
    if (config.getStatus && record)
        inputs.getStatus = [get = config.getStatus, record] { return get(*record); };
    inputs.isStatusDisabled = config.isStatusDisabled;
    inputs.onStatusDisabledTap = config.onStatusDisabledTap;
    inputs.onStatusUpdate = config.onStatusUpdate;
    inputs.onStatusChanged = config.onStatusChanged;
    return inputs;
}

// Returns a new card that belongs to `parent`; with a null parent the caller has to delete it or
// give it one. Later changes to `config` do not reach the card; for those, bind again and call
// setInputs.
template <typename T>
[[nodiscard]] RemindersCard* makeRemindersCard(const RemindersCardConfig<T>& config,
                                               QWidget* parent = nullptr,
                                               std::shared_ptr<RecordCardState> state = {}) {
    return new RemindersCard(bindRemindersCard(config), std::move(state), parent);
}

} // namespace corvane
