// The partner card: one partner of the partner list as a configuration of the generic record
// card. The title is the name; the card has no subtitle line and no meter line (both flags
// fixed true), no owner name and no amount; the status word is the card's own status chip;
// the mobile number drives the call and WhatsApp buttons (greyed while it is empty).
//
//     PartnerCardConfig<PartnerListPartners> row;
//     row.item = std::make_shared<const PartnerListPartners>(partner);
//     row.getId = ...; row.getName = ...; row.getStatus = ...;
//     AllCustomCard* card = makePartnerCard(row, parent, list->stateFor(id));
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

// The flag of the partner card's hidden lines: always true, never changed.
[[nodiscard]] platform::state::Rx<bool>* partnerCardHiddenFlag();

template <typename T>
struct PartnerCardConfig final {
    using Base = AllCustomCardConfig<T>;

    typename Base::Record item{};
    std::function<QString(const T&)> getId{};
    typename Base::Text getName{};
    typename Base::Text getOwnerMobileNumber{};
    typename Base::Text getStatus{};
    typename Base::Action onTap{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T> partnerCardConfig(const PartnerCardConfig<T>& row) {
    AllCustomCardConfig<T> config;
    config.item = row.item;
    config.getId = row.getId;
    config.getStatus = [get = row.getStatus](const T& record) {
        return get ? get(record).value_or(QString()) : QString();
    };
    config.getVehicleNumber = row.getName;
    const auto nothing = [](const T&) { return std::optional<QString>(); };
    config.getVehicleName = nothing;
    config.getVehicleModel = nothing;
    config.getCompanyBrand = nothing;
    config.hideMeterInfo = partnerCardHiddenFlag();
    config.hideVehicleInfo = partnerCardHiddenFlag();
    config.getOwnerMobileNumber = row.getOwnerMobileNumber;
    config.onTap = row.onTap;
    config.onCall = row.onCall;
    config.onWhatsApp = row.onWhatsApp;
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makePartnerCard(const PartnerCardConfig<T>& row,
                                             QWidget* parent = nullptr,
                                             std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(partnerCardConfig(row), parent, std::move(state));
}

} // namespace corvane
