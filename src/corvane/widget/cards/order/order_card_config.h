// The order card: one product order of the order tabs of the business and customer homes, as a
// configuration of the generic record card. The product's name heads the card, its SKU and brand
// form the subtitle; an order never shows a meter reading, has no tap action, no extra buttons
// and no employee dropdown.
//
//     OrderCardConfig<Order> order;
//     order.item = record;
//     order.getOrderId = [](const Order& o) { return o.idText(); };
//     order.hideSubtitle = &hideSubtitle;   // watched while the card exists
//     AllCustomCard* card = makeOrderCard(order, parent, list->stateFor(id));
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

// The flag behind every order card's meter line: always true, never changed.
[[nodiscard]] platform::state::Rx<bool>* orderCardMeterHidden();

template <typename T>
struct OrderCardConfig final {
    using Base = AllCustomCardConfig<T>;

    typename Base::Record item{};
    int index = -1;
    std::function<QString(const T&)> getOrderId{};
    typename Base::Text getProductName{};
    typename Base::Text getSkuCode{};
    typename Base::Text getBrandName{};
    typename Base::Text getOwnerName{};
    typename Base::Text getOwnerImage{};
    std::function<QString(const T&)> getStatus{};
    typename Base::Text getBillAmount{};
    typename Base::Text getOwnerMobileNumber{};
    // Given (status, order number).
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
    typename Base::Action onHistory{};
    typename Base::Action onActivity{};
    // True: no subtitle line. Watched while the card exists; must outlive it.
    platform::state::Rx<bool>* hideSubtitle = nullptr;
    // Taken from the lists and not used by the card.
    typename Base::Text getTimeAgo{};
    std::function<void(QString)> onStatusChanged{};
};

template <typename T>
[[nodiscard]] AllCustomCardConfig<T> orderCardConfig(const OrderCardConfig<T>& order) {
    AllCustomCardConfig<T> config;
    config.item = order.item;
    config.index = order.index;
    config.getId = order.getOrderId;
    config.getStatus = order.getStatus;
    config.getVehicleNumber = order.getProductName;
    config.getVehicleName = order.getSkuCode;
    config.getVehicleModel = order.getBrandName;
    // The third subtitle value is always none, so a hidden subtitle leaves no line at all.
    config.getCompanyBrand = [](const T&) { return std::optional<QString>(); };
    config.hideMeterInfo = orderCardMeterHidden();
    config.hideVehicleInfo = order.hideSubtitle;
    config.getOwnerName = order.getOwnerName;
    config.getOwnerImage = order.getOwnerImage;
    config.getOwnerMobileNumber = order.getOwnerMobileNumber;
    config.getBillAmount = order.getBillAmount;
    config.buildStatusDropdown = order.buildStatusDropdown;
    config.onCall = order.onCall;
    config.onWhatsApp = order.onWhatsApp;
    config.onHistory = order.onHistory;
    config.onActivity = order.onActivity;
    return config;
}

template <typename T>
[[nodiscard]] AllCustomCard* makeOrderCard(const OrderCardConfig<T>& order,
                                           QWidget* parent = nullptr,
                                           std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(orderCardConfig(order), parent, std::move(state));
}

} // namespace corvane
