// The employee card: one employee of the business's employee list, as a configuration of the
// generic record card. The job title heads the card ("—" without one), the three subtitle values
// are joined in full, and the card never shows a status banner.
//
//     EmployeeCardConfig<EmployeeListData> employee;
//     employee.item = record;
//     employee.getId = [](const EmployeeListData& e) { return e.idText(); };
//     employee.getHeadline = [](const EmployeeListData& e) { return e.jobTitle; };
//     AllCustomCard* card = makeEmployeeCard(employee, parent, list->stateFor(id));
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

// The flag behind every employee card's subtitle: always false (the subtitle is never reduced).
[[nodiscard]] platform::state::Rx<bool>* employeeCardSubtitleShown();

// The title of an employee card: the headline, or "—" when there is none or it is empty.
[[nodiscard]] QString employeeCardTitle(const std::optional<QString>& headline);

template <typename T>
struct EmployeeCardConfig final {
    using Base = AllCustomCardConfig<T>;

    typename Base::Record item{};
    int index = -1;
    std::function<QString(const T&)> getId{};
    typename Base::Text getHeadline{};
    typename Base::Text getFirstSubtitle{};
    typename Base::Text getSecondSubtitle{};
    typename Base::Text getThirdSubtitle{};
    typename Base::Text getOwnerName{};
    typename Base::Text getStatus{};
    typename Base::Text getOwnerMobileNumber{};
    typename Base::Action onTap{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
    // Given (status, record number).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    typename Base::Builder buildHeaderCustomContent{};
    // True: no meter-reading line (read when the card is built).
    platform::state::Rx<bool>* hideMeterReading = nullptr;
    // Taken from the list and neither shown nor passed on.
    typename Base::Text getCountryCode{};
    typename Base::Text getEmail{};
    typename Base::Text getTimeAgo{};
    typename Base::Text getExtra{};
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T> employeeCardConfig(const EmployeeCardConfig<T>& employee) {
    AllCustomCardConfig<T> config;
    config.item = employee.item;
    config.index = employee.index;
    config.getId = employee.getId;
    config.getStatus = [get = employee.getStatus](const T& record) {
        return get ? get(record).value_or(QString()) : QString();
    };
    config.getVehicleNumber = [get = employee.getHeadline](const T& record) {
        return std::optional<QString>(
            employeeCardTitle(get ? get(record) : std::optional<QString>()));
    };
    config.getVehicleName = employee.getFirstSubtitle;
    config.getVehicleModel = employee.getSecondSubtitle;
    config.getCompanyBrand = employee.getThirdSubtitle;
    config.hideMeterInfo = employee.hideMeterReading;
    config.hideVehicleInfo = employeeCardSubtitleShown();
    config.getOwnerName = employee.getOwnerName;
    config.getOwnerMobileNumber = employee.getOwnerMobileNumber;
    config.onTap = employee.onTap;
    config.onCall = employee.onCall;
    config.onWhatsApp = employee.onWhatsApp;
    config.buildStatusDropdown = employee.buildStatusDropdown;
    config.buildHeaderCustomContent = employee.buildHeaderCustomContent;
    config.hideStatusBanner = true;
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makeEmployeeCard(const EmployeeCardConfig<T>& employee,
                                              QWidget* parent = nullptr,
                                              std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(employeeCardConfig(employee), parent, std::move(state));
}

} // namespace corvane
