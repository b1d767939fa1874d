// One job card (an element of "data") as every job card, reminder and due-payment
// list and the job card detail carry it. A garage job card fills the vehicle and
// service fields, a shop job card the shop product, a laundry job card the garments;
// fields that do not apply are null. Lists are null when the answer has none.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_assigneemployee.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_advance_payments.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_complaints.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_discount_payments.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_garment.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_images.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_product.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_received_payments.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_service.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopcustomer.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_upcoming_expiry_status.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_vehicle_info.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListData final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<platform::json::Json> serviceId{};
    std::optional<platform::json::Json> productId{};
    std::optional<QString> productName{};
    std::optional<QString> companyName{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> productDescription{};
    std::optional<qint64> customerId{};
    std::optional<qint64> garageEmployeeId{};
    std::optional<QString> invoiceNumber{};
    std::optional<QString> estimateNumber{};
    std::optional<QString> jobCardNumber{};
    std::optional<QString> status{};
    std::optional<QString> deliveryDate{};
    std::optional<QString> createdAt{};
    std::optional<qint64> reminderMonthId{};
    std::optional<qint64> jobcardTypeId{};
    std::optional<QString> reminderStatus{};
    std::optional<qint64> vehicleId{};
    std::optional<QString> meterReading{};
    std::optional<qint64> fuelLevel{};
    std::optional<qint64> fuelKm{};
    std::optional<QString> fuelLevelCheck{};
    std::optional<QString> fuelKmCheck{};
    std::optional<qint64> reminderKm{};
    std::optional<QString> insurance{};
    std::optional<QString> userStatus{};
    std::optional<GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo> profileInfo{};
    std::optional<GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo> vehicleInfo{};
    std::optional<platform::json::Json> serviceName{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee>>
        assigneemployee{};
    std::optional<GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer> shopcustomer{};
    std::optional<GarageShopCustomerEmployeeReminderJobCardListDataShopproduct> shopproduct{};
    std::optional<QString> timeAgo{};
    std::optional<QString> createdDate{};
    std::optional<qint64> nextReminderKm{};
    std::optional<QString> reminderMonth{};
    std::optional<QString> nextReminderDate{};
    std::optional<platform::json::Json> insuranceExpiryDate{};
    std::optional<platform::json::Json> pucExpiryDate{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus>>
        upcomingExpiryStatus{};
    std::optional<QString> daysUntilReminder{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService>>
        jobsheetService{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct>>
        jobsheetProduct{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints>>
        jobsheetComplaint{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment>>
        jobsheetGarment{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages>>
        jobsheetImage{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments>>
        jobsheetAdvancePayments{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments>>
        jobsheetReceivedPayments{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments>>
        jobsheetDiscountPayments{};
    std::optional<QString> invoiceUrl{};
    std::optional<QString> invoiceDownloadUrl{};
    std::optional<QString> jobsheetPrintUrl{};
    std::optional<QString> jobsheetPrintDownloadUrl{};
    std::optional<double> totalTaxableAmount{};
    std::optional<double> totalSgstAmount{};
    std::optional<double> totalCgstAmount{};
    std::optional<double> totalIgstAmount{};
    std::optional<double> finalTotalAmount{};
    std::optional<qint64> isCheckRoundOff{};
    std::optional<double> roundOffAmount{};
    std::optional<double> transportationAmount{};
    std::optional<double> totalAmount{};
    std::optional<double> totalDiscount{};
    std::optional<double> billAmount{};
    std::optional<double> advanceAmount{};
    std::optional<double> totalPaid{};
    std::optional<double> dueAmount{};
    // "due_amount" was sent, not null, but does not read as money (a text that is no number,
    // "NaN", a number beyond ±10^13 rupees): the amount is unknown, not absent and not 0.
    bool dueAmountUnreadable = false;
    std::optional<double> serviceCommission{};
    std::optional<double> productCommission{};
    std::optional<double> totalCommission{};
    std::optional<QString> latestPaymentType{};
    std::optional<QString> paymentDate{};
    std::optional<QString> paymentDueDays{};
    std::optional<QString> qrUrl{};
    std::optional<QString> draftTag{};
    std::optional<QString> internalNotes{};
    std::optional<QString> remark{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListData);
};

} // namespace corvane
