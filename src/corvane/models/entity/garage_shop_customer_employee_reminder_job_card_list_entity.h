// The job card list answer: the rows listed on a job card (services, spare parts, complaints,
// garments) and their employee commissions.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One employee's commission on a service row of a job card.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<qint64> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission);
};

// One employee's commission on a spare-part row; the same fields as the service's.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission final {
    std::optional<qint64> employeeId{};
    std::optional<QString> employeeName{};
    std::optional<qint64> serviceId{};
    std::optional<qint64> commission{};
    std::optional<qint64> isCheck{};
    std::optional<bool> isCheckDisabled{};

    VELKORA_MODEL(
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission);
};

// A service done on the job card, with its price, GST breakdown and commissions.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService final {
    std::optional<qint64> serviceId{};
    std::optional<QString> serviceName{};
    std::optional<qint64> price{};
    std::optional<double> taxableAmount{};
    std::optional<double> gstTax{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<double> totalAmount{};
    std::optional<qint64> isGst{};
    std::optional<
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService);
};

// A spare part used on the job card.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct final {
    std::optional<qint64> productId{};
    std::optional<QString> name{};
    std::optional<qint64> price{};
    std::optional<platform::json::Json> quantity{};
    std::optional<double> taxableAmount{};
    std::optional<double> gstTax{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<double> totalAmount{};
    std::optional<qint64> isGst{};
    std::optional<
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission>>
        employeeCommission{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct);
};

// A complaint of the customer ticked on the job card.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints final {
    std::optional<qint64> id{};
    std::optional<qint64> complaintId{};
    std::optional<QString> complaintName{};
    std::optional<bool> isDisabled{};
    std::optional<qint64> isCheck{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints);
};

// A garment of a laundry job card.
struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment final {
    std::optional<qint64> garmentId{};
    std::optional<QString> name{};
    std::optional<qint64> serviceTypeId{};
    std::optional<QString> serviceTypeName{};
    std::optional<qint64> fabricTypeId{};
    std::optional<QString> fabricTypeName{};
    std::optional<qint64> colorId{};
    std::optional<QString> colorName{};
    std::optional<qint64> quantity{};
    std::optional<double> price{};
    std::optional<double> totalAmount{};
    std::optional<double> taxableAmount{};
    std::optional<double> gstTax{};
    std::optional<double> sgstPercentage{};
    std::optional<double> cgstPercentage{};
    std::optional<double> igstPercentage{};
    std::optional<double> cgstAmount{};
    std::optional<double> sgstAmount{};
    std::optional<double> igstAmount{};
    std::optional<qint64> isGst{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment);
};

} // namespace corvane
