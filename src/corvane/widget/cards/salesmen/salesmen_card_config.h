// The salesman card: one salesman's request for access to the business, on the "Salesmen
// Access" tab of the business homes, as a configuration of the generic record card. It has no
// layout of its own: the heading, the three subtitle lines (name, model and brand places), the
// status and the mobile number go to the generic card's places; no tap and no extra buttons.
//
//     SalesmenCardConfig<Request> salesman;
//     salesman.item = record;
//     salesman.brandOnly = &brandOnly;          // watched while the card exists
//     AllCustomCard* card = makeSalesmenCard(salesman, parent);
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"

namespace corvane {

template <typename T>
struct SalesmenCardConfig final {
    using Base = AllCustomCardConfig<T>;

    typename Base::Record item{};
    int index = -1;
    typename Base::Text getHeading{};
    // The three subtitle parts, in order.
    typename Base::Text getNameLine{};
    typename Base::Text getModelLine{};
    typename Base::Text getBrandLine{};
    std::function<QString(const T&)> getId{};
    std::function<QString(const T&)> getStatus{};
    typename Base::Text getMobileNumber{};
    // Given (the card's current status, the id text).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
    typename Base::Action onHistory{};
    typename Base::Action onActivity{};
    // True: the subtitle shows only the brand line. Watched while the card exists; must
    // outlive it. None counts as false.
    platform::state::Rx<bool>* brandOnly = nullptr;
    // Hides the meter-reading line. None counts as false.
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T> salesmenCardConfig(const SalesmenCardConfig<T>& salesman) {
    AllCustomCardConfig<T> config;
    config.item = salesman.item;
    config.index = salesman.index;
    config.getCompanyBrand = salesman.getBrandLine;
    config.getId = salesman.getId;
    config.getStatus = salesman.getStatus;
    config.getVehicleModel = salesman.getModelLine;
    config.getVehicleName = salesman.getNameLine;
    config.getVehicleNumber = salesman.getHeading;
    config.hideMeterInfo = salesman.hideMeterInfo;
    config.hideVehicleInfo = salesman.brandOnly;
    config.getOwnerMobileNumber = salesman.getMobileNumber;
    config.buildStatusDropdown = salesman.buildStatusDropdown;
    config.onCall = salesman.onCall;
    config.onWhatsApp = salesman.onWhatsApp;
    config.onHistory = salesman.onHistory;
    config.onActivity = salesman.onActivity;
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makeSalesmenCard(const SalesmenCardConfig<T>& salesman,
                                              QWidget* parent = nullptr,
                                              std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(salesmenCardConfig(salesman), parent, std::move(state));
}

} // namespace corvane
