// The configuration of a customer card for a record type T (the customer book's row, a
// vehicle with its owner, a lead): the record and getters over it. makeCustomerCard binds the
// record into every getter and action and builds the card.
//
//     CustomerCardConfig<CustomerListData> config;
//     config.item = std::make_shared<const CustomerListData>(row);
//     config.getId = [](const CustomerListData& c) { return c.idText(); };
//     config.getName = [](const CustomerListData& c) { return c.name; };
//     CustomerCard* card = makeCustomerCard(config, parent);
#pragma once

#include "corvane/widget/cards/customer/customer_card.h"

#include <memory>

namespace corvane {

// Getters take the record by const reference and may answer with no value. An action takes the
// shared record itself, by value, so a coroutine that suspends keeps the record alive in its own
// frame. Every function may stay empty; bindCustomerCard checks for that, not the card.
template <typename T>
struct CustomerCardConfig final {
    using Record = std::shared_ptr<const T>;
    using Text = std::function<std::optional<QString>(const T&)>;
    using Integer = std::function<std::optional<qint64>(const T&)>;
    using Action = std::function<QCoro::Task<>(Record)>;

    Record item{};
    std::function<QString(const T&)> getId{};
    Text getName{};
    Text getVehicleName{};
    Text getOwnerName{};
    Text getStatus{};
    Text getTimeAgo{};
    Text getOwnerMobileNumber{};
    Text getAddBy{};
    Integer getVehicleCount{};
    Text getVehicleSummary{};
    Text getLocation{};
    Text getCustomerGrade{};
    // Accepted; the card shows nothing from them.
    Text getOwnerEmail{};
    Text getCompanyName{};
    bool hideStatusBanner = false;
    platform::state::Rx<bool>* hideServiceInfo = nullptr;

    Action onTap{};
    Action onEmail{};
    Action onHistory{};
    Action onActivity{};
    Action onDelete{};
    Action onCall{};
    Action onWhatsApp{};
    std::function<QWidget*(const T&)> buildHeaderCustomContent{};
    // Not owned: only the pointer travels on into the card's inputs, so the flag has to live at
    // least as long as whatever watches it there.
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    bool isAccountView = false;
    bool hideNewStatus = false;
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    std::function<void(QString)> onStatusChanged{};
    bool showRemark = false;
    int index = -1;
};

// Turns functions over T into functions without arguments, which lets CustomerCard stay a plain,
// non-template class. The result does not refer back to `config`, which may go as soon as this
// returns.
template <typename T>
[[nodiscard]] CustomerCardInputs bindCustomerCard(const CustomerCardConfig<T>& config) {
    using Config = CustomerCardConfig<T>;
    // Each lambda below copies this shared pointer, so the record lives as long as one bound
    // function does, even after the caller has dropped its own.
    const typename Config::Record record = config.item;
    CustomerCardInputs inputs;
    // Without a getter or a record the result is an empty function, not a wrapper around nothing.
    // That matters because the card tells "not given" by emptiness: a wrapper would look given and
    // then throw std::bad_function_call when called.
    const auto text = [&record](const typename Config::Text& get) -> CustomerCardInputs::Text {
        if (!get || !record)
            return {};
        return [get, record] { return get(*record); };
    };
    // Unlike the getters, an action is bound even when the record is null and is then called with
    // that null pointer, so an action must test its argument if `item` can be unset.
    const auto action =
        [&record](const typename Config::Action& act) -> CustomerCardInputs::Action {
        if (!act)
            return {};
        return [act, record] { return act(record); };
    };
    if (config.getId && record)
        inputs.getId = [get = config.getId, record] { return get(*record); };
    inputs.getName = text(config.getName);
    inputs.getVehicleName = text(config.getVehicleName);
    inputs.getOwnerName = text(config.getOwnerName);
    inputs.getStatus = text(config.getStatus);
    inputs.getTimeAgo = text(config.getTimeAgo);
    inputs.getOwnerMobileNumber = text(config.getOwnerMobileNumber);
    inputs.getAddBy = text(config.getAddBy);
    // Bound by hand under the same two conditions as `text`, since that helper only fits getters
    // of optional strings.
    if (config.getVehicleCount && record)
        inputs.getVehicleCount = [get = config.getVehicleCount, record] { return get(*record); };
    inputs.getVehicleSummary = text(config.getVehicleSummary);
    inputs.getLocation = text(config.getLocation);
    inputs.getCustomerGrade = text(config.getCustomerGrade);
    inputs.onTap = action(config.onTap);
    inputs.onEmail = action(config.onEmail);
    inputs.onHistory = action(config.onHistory);
    inputs.onActivity = action(config.onActivity);
    inputs.onDelete = action(config.onDelete);
    inputs.onCall = action(config.onCall);
    inputs.onWhatsApp = action(config.onWhatsApp);
    if (config.buildHeaderCustomContent && record)
        inputs.buildHeaderCustomContent = [build = config.buildHeaderCustomContent, record] {
            return build(*record);
        };
    inputs.hideVehicleInfo = config.hideVehicleInfo;
    inputs.hideMeterInfo = config.hideMeterInfo;
    inputs.isAccountView = config.isAccountView;
    inputs.hideNewStatus = config.hideNewStatus;
    inputs.onStatusUpdate = config.onStatusUpdate;
    inputs.onStatusChanged = config.onStatusChanged;
    inputs.showRemark = config.showRemark;
    inputs.index = config.index;
    return inputs;
}

// The card is a plain heap object: `parent` owns it, and without a parent the caller does.
template <typename T>
[[nodiscard]] CustomerCard* makeCustomerCard(const CustomerCardConfig<T>& config,
                                             QWidget* parent = nullptr,
                                             std::shared_ptr<RecordCardState> state = {}) {
    return new CustomerCard(bindCustomerCard(config), std::move(state), parent);
}

} // namespace corvane
