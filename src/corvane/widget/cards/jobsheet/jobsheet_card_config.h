// The configuration of a job sheet card for a record type T (and the employee type E of its
// assignment chip), in the generic card's pattern: the record, getters over it, builders and
// actions. makeJobsheetCard binds the record in and builds the card.
//
//     JobsheetCardConfig<JobCard> config;
//     config.item = job;
//     config.getId = [](const JobCard& j) { return j.idText(); };
//     config.getStatus = [](const JobCard& j) { return j.status; };
//     config.buildStatusDropdown = [](QString status, QString id) { return chip(status, id); };
//     JobsheetCard* card = makeJobsheetCard(config, parent);
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_inputs.h"

#include <memory>

namespace corvane {

template <typename T, typename E = EmployeeListData>
struct JobsheetCardConfig final {
    using Generic = AllCustomCardConfig<T, E>;
    using Record = typename Generic::Record;
    using Text = typename Generic::Text;
    using Integer = typename Generic::Integer;
    using Action = typename Generic::Action;

    Record item{};
    std::function<QString(const T&)> getId{};
    Text getStatus{};
    Text getVehicleNumber{};
    Text getVehicleName{};
    Text getVehicleModel{};
    Text getCompanyBrand{};
    Text getOwnerName{};
    Text getOwnerImage{};
    Text getCoreBusiness{};
    Text getMeterReading{};
    Text getOwnerMobileNumber{};
    Text getBillAmount{};
    Text getCategoryName{};
    Text getAssignedEmployeeName{};
    Text getDraftTag{};
    Integer getAssignedEmployeeId{};
    typename Generic::EmployeeDropdownBuilder buildEmployeeDropdown{};
    // Given (status, id); shown for business logins only.
    std::function<QWidget*(QString, QString)> buildStatusDropdown{};
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    bool isShopJobsheet = false;
    // The card stands on the customer's own list: every login gets the customer's status
    // button and remark panel (a business login in customer mode too), and no delete.
    bool customerList = false;
    Action onTap{};
    Action onCall{};
    Action onWhatsApp{};
    Action onEmail{};
    Action onPdfView{};
    Action onPdfShare{};
    Action onHistory{};
    Action onActivity{};
    Action onJobsheetPrint{};
    // Run with the record after the card deleted the job sheet.
    Action onDelete{};
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    int index = -1;
};

template <typename T, typename E>
[[nodiscard]] JobsheetCardInputs bindJobsheetCard(const JobsheetCardConfig<T, E>& config) {
    typename JobsheetCardConfig<T, E>::Generic generic;
    generic.item = config.item;
    generic.getId = config.getId;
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
    generic.getAssignedEmployeeName = config.getAssignedEmployeeName;
    generic.getAssignedEmployeeId = config.getAssignedEmployeeId;
    generic.getDraftTag = config.getDraftTag;
    generic.buildEmployeeDropdown = config.buildEmployeeDropdown;
    generic.buildStatusDropdown = config.buildStatusDropdown;
    generic.onTap = config.onTap;
    generic.onCall = config.onCall;
    generic.onWhatsApp = config.onWhatsApp;
    generic.onEmail = config.onEmail;
    generic.onPdfView = config.onPdfView;
    generic.onPdfShare = config.onPdfShare;
    generic.onHistory = config.onHistory;
    generic.onActivity = config.onActivity;
    generic.onJobsheetPrint = config.onJobsheetPrint;
    generic.hideVehicleInfo = config.hideVehicleInfo;
    generic.hideMeterInfo = config.hideMeterInfo;
    generic.index = config.index;

    JobsheetCardInputs inputs;
    inputs.card = bindAllCustomCard(generic);
    const auto record = config.item;
    if (config.getStatus && record)
        inputs.getStatus = [get = config.getStatus, record] { return get(*record); };
    if (config.getCoreBusiness && record)
        inputs.getCoreBusiness = [get = config.getCoreBusiness, record] { return get(*record); };
    inputs.isShopJobsheet = config.isShopJobsheet;
    inputs.customerList = config.customerList;
    inputs.onStatusUpdate = config.onStatusUpdate;
    if (config.onDelete)
        inputs.onDelete = [act = config.onDelete, record] { return act(record); };
    return inputs;
}

template <typename T, typename E>
[[nodiscard]] JobsheetCard* makeJobsheetCard(const JobsheetCardConfig<T, E>& config,
                                             QWidget* parent = nullptr,
                                             std::shared_ptr<RecordCardState> state = {}) {
    return new JobsheetCard(bindJobsheetCard(config), std::move(state), parent);
}

} // namespace corvane
