// The commission report card: one job sheet of a commission report with its bill amount, billing
// date and assigned employee, as a configuration of the generic record card. Every input must be
// given (the getters, actions and builder may be given as none); no tap, no extra buttons, no
// list index; a missing status shows as "Unknown", a missing label as "Bill Amount".
#pragma once

#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/productservice/required_input.h"

namespace corvane {

template <typename T, typename E = EmployeeListData>
struct CommissionReportCardConfig final {
    using Base = AllCustomCardConfig<T, E>;
    using Text = RequiredInput<typename Base::Text>;
    using Action = RequiredInput<typename Base::Action>;

    RequiredInput<typename Base::Record> item;
    RequiredInput<std::function<QString(const T&)>> getId;
    Text getVehicleNumber;
    Text getVehicleName;
    Text getVehicleModel;
    Text getCompanyBrand;
    Text getStatus;
    Text getOwnerName;
    Text getOwnerMobileNumber;
    Text getBillAmount;
    Text getAssignedEmployeeName;
    Text getBillingDate;
    Action onCall;
    Action onWhatsApp;
    Action onEmail;
    Action onPdfView;
    Action onPdfShare;
    Action onHistory;
    // Watched while the card exists; must outlive it. None counts as false.
    RequiredInput<platform::state::Rx<bool>*> hideVehicleInfo;
    // Read when the card is built. None counts as false.
    RequiredInput<platform::state::Rx<bool>*> hideMeterInfo;
    RequiredInput<std::optional<QString>> billAmountLabel;
    RequiredInput<typename Base::Builder> buildCustomSection;
};

template <typename T, typename E>
[[nodiscard]] AllCustomCardConfig<T, E>
commissionReportCardConfig(const CommissionReportCardConfig<T, E>& report) {
    AllCustomCardConfig<T, E> config;
    config.item = report.item.value();
    config.getId = report.getId.value();
    config.getVehicleNumber = report.getVehicleNumber.value();
    config.getVehicleName = report.getVehicleName.value();
    config.getVehicleModel = report.getVehicleModel.value();
    config.getCompanyBrand = report.getCompanyBrand.value();
    config.getStatus = [get = report.getStatus.value()](const T& record) {
        return commissionCardStatus(get ? get(record) : std::optional<QString>());
    };
    config.getOwnerName = report.getOwnerName.value();
    config.getOwnerMobileNumber = report.getOwnerMobileNumber.value();
    config.getBillAmount = report.getBillAmount.value();
    config.getAssignedEmployeeName = report.getAssignedEmployeeName.value();
    config.getBillingDate = report.getBillingDate.value();
    config.onCall = report.onCall.value();
    config.onWhatsApp = report.onWhatsApp.value();
    config.onEmail = report.onEmail.value();
    config.onPdfView = report.onPdfView.value();
    config.onPdfShare = report.onPdfShare.value();
    config.onHistory = report.onHistory.value();
    config.billAmountLabel = report.billAmountLabel.value().value_or(QStringLiteral("Bill Amount"));
    config.buildCustomSection = report.buildCustomSection.value();
    config.hideVehicleInfo = report.hideVehicleInfo.value();
    config.hideMeterInfo = report.hideMeterInfo.value();
    return config;
}

template <typename T, typename E>
[[nodiscard]] AllCustomCard*
makeCommissionReportCard(const CommissionReportCardConfig<T, E>& report, QWidget* parent = nullptr,
                         std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(commissionReportCardConfig(report), parent, std::move(state));
}

} // namespace corvane
