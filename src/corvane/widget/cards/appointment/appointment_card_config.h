// The appointment card: one booked appointment of the appointments tab of the garage homes, as a
// configuration of the generic record card. Every input must be given (the four actions and the
// status builder may be given as none); no tap and no extra buttons. Without a status builder the
// generic card shows its coloured status chip.
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/productservice/required_input.h"

namespace corvane {

template <typename T>
struct AppointmentCardConfig final {
    using Base = AllCustomCardConfig<T>;
    using Text = RequiredInput<typename Base::Text>;
    using Action = RequiredInput<typename Base::Action>;

    RequiredInput<typename Base::Record> item;
    RequiredInput<int> index;
    RequiredInput<std::function<QString(const T&)>> getId;
    Text getVehicleNumber;
    Text getVehicleName;
    Text getVehicleModel;
    Text getCompanyBrand;
    Text getOwnerName;
    RequiredInput<std::function<QString(const T&)>> getStatus;
    Text getOwnerMobileNumber;
    // Given (status, id).
    RequiredInput<std::function<QWidget*(QString, QString)>> buildStatusDropdown;
    Action onCall;
    Action onWhatsApp;
    Action onHistory;
    Action onActivity;
    // Watched while the card exists; must outlive it. None counts as false.
    RequiredInput<platform::state::Rx<bool>*> hideVehicleInfo;
    // Read when the card is built. None counts as false.
    RequiredInput<platform::state::Rx<bool>*> hideMeterInfo;
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T>
appointmentCardConfig(const AppointmentCardConfig<T>& appointment) {
    AllCustomCardConfig<T> config;
    config.item = appointment.item.value();
    config.index = appointment.index.value();
    config.getId = appointment.getId.value();
    config.getVehicleNumber = appointment.getVehicleNumber.value();
    config.getVehicleName = appointment.getVehicleName.value();
    config.getVehicleModel = appointment.getVehicleModel.value();
    config.getCompanyBrand = appointment.getCompanyBrand.value();
    config.getOwnerName = appointment.getOwnerName.value();
    config.getStatus = appointment.getStatus.value();
    config.getOwnerMobileNumber = appointment.getOwnerMobileNumber.value();
    config.buildStatusDropdown = appointment.buildStatusDropdown.value();
    config.onCall = appointment.onCall.value();
    config.onWhatsApp = appointment.onWhatsApp.value();
    config.onHistory = appointment.onHistory.value();
    config.onActivity = appointment.onActivity.value();
    config.hideVehicleInfo = appointment.hideVehicleInfo.value();
    config.hideMeterInfo = appointment.hideMeterInfo.value();
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makeAppointmentCard(const AppointmentCardConfig<T>& appointment,
                                                 QWidget* parent = nullptr,
                                                 std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(appointmentCardConfig(appointment), parent, std::move(state));
}

} // namespace corvane
