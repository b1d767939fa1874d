// The report card: one job card of the staff report's job card tab, as a configuration of the
// generic record card. The report screen's getters and actions pass through with its own amount
// label; the card has no position, no tap action, no right-side content and no custom section.
//
//     ReportCardConfig<JobCard> report;
//     report.item = record;
//     report.billAmountLabel = QStringLiteral("Total");
//     AllCustomCard* card = makeReportCard(report, parent, list->stateFor(id));
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"

namespace corvane {

template <typename T, typename E = EmployeeListData>
struct ReportCardConfig final {
    using Base = AllCustomCardConfig<T, E>;

    typename Base::Record item{};
    std::function<QString(const T&)> getId{};
    typename Base::Text getVehicleNumber{};
    typename Base::Text getVehicleName{};
    typename Base::Text getVehicleModel{};
    typename Base::Text getCompanyBrand{};
    typename Base::Text getOwnerName{};
    std::function<QString(const T&)> getStatus{};
    typename Base::Text getOwnerMobileNumber{};
    typename Base::Text getBillAmount{};
    typename Base::Text getAssignedEmployeeName{};
    typename Base::Text getBillingDate{};
    typename Base::Action onCall{};
    typename Base::Action onWhatsApp{};
    typename Base::Action onEmail{};
    typename Base::Action onPdfView{};
    typename Base::Action onPdfShare{};
    typename Base::Action onHistory{};
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    QString billAmountLabel = QStringLiteral("Bill Amount");
    // Taken from the report screen and not read.
    typename Base::Text getOwnerImage{};
    typename Base::Text getMeterReading{};
    typename Base::Text getCategoryName{};
    typename Base::Text getDaysUntilReminder{};
    typename Base::Text getDraftTag{};
    typename Base::Text getTimeAgo{};
    typename Base::Integer getAssignedEmployeeId{};
    typename Base::Integer getNextReminderKm{};
    std::function<std::optional<QList<CardExpiryEntry>>(const T&)> getUpcomingExpiryStatus{};
};

template <typename T, typename E>
[[nodiscard]] AllCustomCardConfig<T, E> reportCardConfig(const ReportCardConfig<T, E>& report) {
    AllCustomCardConfig<T, E> config;
    config.item = report.item;
    config.getId = report.getId;
    config.getStatus = report.getStatus;
    config.getVehicleNumber = report.getVehicleNumber;
    config.getVehicleName = report.getVehicleName;
    config.getVehicleModel = report.getVehicleModel;
    config.getCompanyBrand = report.getCompanyBrand;
    config.hideMeterInfo = report.hideMeterInfo;
    config.hideVehicleInfo = report.hideVehicleInfo;
    config.getOwnerName = report.getOwnerName;
    config.getOwnerMobileNumber = report.getOwnerMobileNumber;
    config.getBillAmount = report.getBillAmount;
    config.getAssignedEmployeeName = report.getAssignedEmployeeName;
    config.getBillingDate = report.getBillingDate;
    config.onCall = report.onCall;
    config.onWhatsApp = report.onWhatsApp;
    config.onEmail = report.onEmail;
    config.onPdfView = report.onPdfView;
    config.onPdfShare = report.onPdfShare;
    config.onHistory = report.onHistory;
    config.billAmountLabel = report.billAmountLabel;
    return config;
}

template <typename T, typename E>
[[nodiscard]] AllCustomCard* makeReportCard(const ReportCardConfig<T, E>& report,
                                            QWidget* parent = nullptr,
                                            std::shared_ptr<RecordCardState> state = {}) {
    return makeAllCustomCard(reportCardConfig(report), parent, std::move(state));
}

} // namespace corvane
