// The configuration of the generic record card for a record type T (and the employee type E
// of its employee chip): the record, getters over it, builders and actions. Every record card
// of the app (job sheet, reminder, due payment, customer, commission, appointment, order,
// employee, report, partner) is such a configuration; none subclasses the card.
//
//     AllCustomCardConfig<JobCard> config;
//     config.item = job;                       // std::shared_ptr<const JobCard>
//     config.getId = [](const JobCard& j) { return j.idText(); };
//     config.getStatus = [](const JobCard& j) { return j.status.value_or(QString()); };
//     config.getVehicleNumber = [](const JobCard& j) { return j.vehicleNumber; };
//     config.onCall = [](std::shared_ptr<const JobCard> j) { return callOwner(std::move(j)); };
//     AllCustomCard* card = makeAllCustomCard(config, parent);
//
// Getters give optionals (none hides their line); actions are coroutines given the record;
// builders give a new widget (the card takes it over). Unset getters, builders and actions
// hide what they would show.
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"

#include <memory>
#include <type_traits>

namespace corvane {

template <typename T, typename E = EmployeeListData>
struct AllCustomCardConfig final {
    using Record = std::shared_ptr<const T>;
    using Text = std::function<std::optional<QString>(const T&)>;
    using Integer = std::function<std::optional<qint64>(const T&)>;
    using Builder = std::function<QWidget*(const T&)>;
    using Action = std::function<QCoro::Task<>(Record)>;
    // Given (id, selected employee or none, change callback, status).
    using EmployeeDropdownBuilder = std::function<QWidget*(
        QString, std::optional<E>, std::function<void(std::optional<E>)>, QString)>;

    // Positional inputs of the card.
    Record item{};
    Text getCompanyBrand{};
    std::function<QString(const T&)> getId{};
    std::function<QString(const T&)> getStatus{};
    Text getVehicleModel{};
    Text getVehicleName{};
    Text getVehicleNumber{};
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;

    // Named inputs.
    QString billAmountLabel = QStringLiteral("Bill Amount");
    Builder buildCustomSection{};
    Builder buildHeaderCustomContent{};
    Builder buildRightSideContent{};
    EmployeeDropdownBuilder buildEmployeeDropdown{};
    // Given (status, id).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    QList<JobsheetActionButton> customActionButtons{};
    QString emptySubtitleMessage = QStringLiteral("No Vehicle Info");
    Integer getAssignedEmployeeId{};
    Integer getNextReminderKm{};
    Text getAssignedEmployeeName{};
    Text getBillAmount{};
    Text getBillingDate{};
    Text getCategoryName{};
    Text getDaysUntilReminder{};
    Text getDraftTag{};
    Text getMeterReading{};
    Text getOwnerImage{};
    Text getOwnerMobileNumber{};
    Text getOwnerName{};
    std::function<std::optional<QList<CardExpiryEntry>>(const T&)> getUpcomingExpiryStatus{};
    bool hideBottomSection = false;
    bool hideStatusBanner = false;
    int index = -1;
    Action onActivity{};
    Action onCall{};
    Action onDelete{};
    Action onEmail{};
    Action onHistory{};
    Action onJobsheetPrint{};
    Action onPdfShare{};
    Action onPdfView{};
    Action onTap{};
    Action onWhatsApp{};
    bool preferExpiryInHeader = false;
};

// The card's inputs with config.item bound into every getter, builder and action (each holds
// the record, so an action keeps it alive while it runs).
template <typename T, typename E>
[[nodiscard]] AllCustomCardInputs bindAllCustomCard(const AllCustomCardConfig<T, E>& config) {
    using Config = AllCustomCardConfig<T, E>;
    const typename Config::Record record = config.item;
    AllCustomCardInputs inputs;
    const auto text = [&record](const typename Config::Text& get) -> AllCustomCardInputs::Text {
        if (!get || !record)
            return {};
        return [get, record] { return get(*record); };
    };
    const auto integer =
        [&record](const typename Config::Integer& get) -> AllCustomCardInputs::Integer {
        if (!get || !record)
            return {};
        return [get, record] { return get(*record); };
    };
    const auto builder =
        [&record](const typename Config::Builder& build) -> AllCustomCardInputs::Builder {
        if (!build || !record)
            return {};
        return [build, record] { return build(*record); };
    };
    const auto action =
        [&record](const typename Config::Action& act) -> AllCustomCardInputs::Action {
        if (!act)
            return {};
        return [act, record] { return act(record); };
    };

    if (config.getId && record)
        inputs.getId = [get = config.getId, record] { return get(*record); };
    if (config.getStatus && record)
        inputs.getStatus = [get = config.getStatus, record] { return get(*record); };
    inputs.getVehicleNumber = text(config.getVehicleNumber);
    inputs.getVehicleName = text(config.getVehicleName);
    inputs.getVehicleModel = text(config.getVehicleModel);
    inputs.getCompanyBrand = text(config.getCompanyBrand);
    inputs.hideMeterInfo = config.hideMeterInfo;
    inputs.hideVehicleInfo = config.hideVehicleInfo;
    inputs.getOwnerName = text(config.getOwnerName);
    inputs.getOwnerMobileNumber = text(config.getOwnerMobileNumber);
    inputs.getOwnerImage = text(config.getOwnerImage);
    inputs.getBillAmount = text(config.getBillAmount);
    inputs.getBillingDate = text(config.getBillingDate);
    inputs.getCategoryName = text(config.getCategoryName);
    inputs.getDaysUntilReminder = text(config.getDaysUntilReminder);
    inputs.getDraftTag = text(config.getDraftTag);
    inputs.getMeterReading = text(config.getMeterReading);
    inputs.getAssignedEmployeeName = text(config.getAssignedEmployeeName);
    inputs.getAssignedEmployeeId = integer(config.getAssignedEmployeeId);
    inputs.getNextReminderKm = integer(config.getNextReminderKm);
    if (config.getUpcomingExpiryStatus && record)
        inputs.getUpcomingExpiryStatus = [get = config.getUpcomingExpiryStatus, record] {
            return get(*record);
        };
    inputs.buildHeaderCustomContent = builder(config.buildHeaderCustomContent);
    inputs.buildCustomSection = builder(config.buildCustomSection);
    inputs.buildRightSideContent = builder(config.buildRightSideContent);
    inputs.buildStatusDropdown = config.buildStatusDropdown;
    if (config.buildEmployeeDropdown && record) {
        std::optional<E> selected;
        if constexpr (std::is_same_v<E, EmployeeListData>) {
            // The assignee as a list entry, only when both of its getters are given.
            if (config.getAssignedEmployeeId && config.getAssignedEmployeeName)
                selected = CardActionHelper::getSelectedEmployee<T>(
                    *record, config.getAssignedEmployeeId, config.getAssignedEmployeeName);
        }
        const QString id = config.getId ? config.getId(*record) : QString();
        inputs.buildEmployeeDropdown = [build = config.buildEmployeeDropdown, id,
                                        selected](QString status) {
            return build(
                id, selected, [](std::optional<E>) {}, std::move(status));
        };
    }
    inputs.onTap = action(config.onTap);
    inputs.onCall = action(config.onCall);
    inputs.onWhatsApp = action(config.onWhatsApp);
    inputs.onPdfView = action(config.onPdfView);
    inputs.onJobsheetPrint = action(config.onJobsheetPrint);
    inputs.onPdfShare = action(config.onPdfShare);
    inputs.onHistory = action(config.onHistory);
    inputs.onActivity = action(config.onActivity);
    inputs.onEmail = action(config.onEmail);
    inputs.onDelete = action(config.onDelete);
    inputs.customActionButtons = config.customActionButtons;
    inputs.billAmountLabel = config.billAmountLabel;
    inputs.emptySubtitleMessage = config.emptySubtitleMessage;
    inputs.hideBottomSection = config.hideBottomSection;
    inputs.hideStatusBanner = config.hideStatusBanner;
    inputs.preferExpiryInHeader = config.preferExpiryInHeader;
    inputs.index = config.index;
    return inputs;
}

// The card of config.item. `state` is the list's state of this record (none: the card keeps
// its own).
template <typename T, typename E>
[[nodiscard]] AllCustomCard* makeAllCustomCard(const AllCustomCardConfig<T, E>& config,
                                               QWidget* parent = nullptr,
                                               std::shared_ptr<RecordCardState> state = {}) {
    return new AllCustomCard(bindAllCustomCard(config), std::move(state), parent);
}

} // namespace corvane
