// The commission card: one row of the commission settings list, of the employee report's
// payment tab and of the leave requests list, as a configuration of the generic record card.
// The nine inputs without a default must be given (onTap and the custom section may be given as
// none); the flags default to a fixed true, so a card built without them shows only the third
// subtitle value and no meter line. The card has no history or activity action, no list index
// and no extra buttons; a missing status shows as "Unknown".
//
//     CommissionCardConfig<Leave> leave{.buildCustomSection = nullptr,
//                                       .item = record,
//                                       .getCompanyBrand = ..., .getId = ..., .getStatus = ...,
//                                       .getVehicleVariant = ..., .getVehicleName = ...,
//                                       .getVehicleNumber = ..., .onTap = nullptr};
//     AllCustomCard* card = makeCommissionCard(leave, parent, list->stateFor(id));
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/productservice/required_input.h"

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

// The flag a commission card uses for a flag not given: always true, never changed.
[[nodiscard]] platform::state::Rx<bool>* commissionCardFlagDefault();

// The status shown: the getter's text, "Unknown" when it gives none.
[[nodiscard]] QString commissionCardStatus(const std::optional<QString>& status);

template <typename T>
struct CommissionCardConfig final {
    using Base = AllCustomCardConfig<T>;

    RequiredInput<typename Base::Builder> buildCustomSection;
    RequiredInput<typename Base::Record> item;
    RequiredInput<typename Base::Text> getCompanyBrand;
    RequiredInput<std::function<QString(const T&)>> getId;
    RequiredInput<typename Base::Text> getStatus;
    RequiredInput<typename Base::Text> getVehicleVariant;
    RequiredInput<typename Base::Text> getVehicleName;
    RequiredInput<typename Base::Text> getVehicleNumber;
    RequiredInput<typename Base::Action> onTap;

    typename Base::Text getOwnerName{};
    typename Base::Text getOwnerMobileNumber{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
    typename Base::Action onEmail{};
    typename Base::Action onPdfView{};
    typename Base::Action onPdfShare{};
    typename Base::Action onJobsheetPrint{};
    // Given (status, id).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    typename Base::Builder buildRightSideContent{};
    // None: commissionCardFlagDefault(). Watched while the card exists; must outlive it.
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    // None: commissionCardFlagDefault(). Read when the card is built.
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    // Taken from the lists and not shown.
    typename Base::Text getOwnerEmail{};
    typename Base::Text getCountryCode{};
    platform::state::Rx<bool>* hideServiceInfo = nullptr;
    bool isCommissionRow = false;
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T> commissionCardConfig(const CommissionCardConfig<T>& row) {
    AllCustomCardConfig<T> config;
    config.item = row.item.value();
    config.getId = row.getId.value();
    config.getVehicleNumber = row.getVehicleNumber.value();
    config.getVehicleName = row.getVehicleName.value();
    config.getVehicleModel = row.getVehicleVariant.value();
    config.getCompanyBrand = row.getCompanyBrand.value();
    config.getStatus = [get = row.getStatus.value()](const T& record) {
        return commissionCardStatus(get ? get(record) : std::optional<QString>());
    };
    config.getOwnerName = row.getOwnerName;
    config.getOwnerMobileNumber = row.getOwnerMobileNumber;
    config.onTap = row.onTap.value();
    config.onCall = row.onCall;
    config.onWhatsApp = row.onWhatsApp;
    config.onEmail = row.onEmail;
    config.onPdfView = row.onPdfView;
    config.onPdfShare = row.onPdfShare;
    config.onJobsheetPrint = row.onJobsheetPrint;
    config.buildStatusDropdown = row.buildStatusDropdown;
    config.buildCustomSection = row.buildCustomSection.value();
    config.buildRightSideContent = row.buildRightSideContent;
    config.hideVehicleInfo =
        row.hideVehicleInfo ? row.hideVehicleInfo : commissionCardFlagDefault();
    config.hideMeterInfo = row.hideMeterInfo ? row.hideMeterInfo : commissionCardFlagDefault();
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makeCommissionCard(const CommissionCardConfig<T>& row,
                                                QWidget* parent = nullptr,
                                                std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(commissionCardConfig(row), parent, std::move(state));
}

} // namespace corvane
