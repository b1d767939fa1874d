#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"

#include "platform/json/json.h"
#include "platform/json/model_builder.h"
#include "platform/number/money.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec& GarageShopCustomerEmployeeReminderJobCardListData::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListData;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListData")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::profileId, "profile_id", rules::parsedInteger)
            .field(&M::serviceId, "service_id", rules::rawValue)
            .field(&M::productId, "product_id", rules::rawValue)
            .field(&M::productName, {"product_name", "name"}, rules::anyAsText)
            .field(&M::companyName, {"company_name", "brand_name", "brand_manufacturer"},
                   rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::productDescription, {"product_description", "prod_des"}, rules::anyAsText)
            .field(&M::customerId, "customer_id", rules::parsedInteger)
            .field(&M::garageEmployeeId, "garage_employee_id", rules::parsedInteger)
            .field(&M::invoiceNumber, "invoice_number", rules::anyAsText)
            .field(&M::estimateNumber, "estimate_number", rules::anyAsText)
            .field(&M::jobCardNumber, "job_card_number", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::deliveryDate, "delivery_date", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::reminderMonthId, "reminder_month_id", rules::parsedInteger)
            .field(&M::jobcardTypeId, "jobcard_type_id", rules::parsedInteger)
            .field(&M::reminderStatus, "reminder_status", rules::anyAsText)
            .field(&M::vehicleId, "vehicle_id", rules::parsedInteger)
            .field(&M::meterReading, "meter_reading", rules::anyAsText)
            .field(&M::fuelLevel, "fuel_level", rules::parsedInteger)
            .field(&M::fuelKm, "fuel_km", rules::parsedInteger)
            .field(&M::fuelLevelCheck, "fuel_level_check", rules::anyAsText)
            .field(&M::fuelKmCheck, "fuel_km_check", rules::anyAsText)
            .field(&M::reminderKm, "reminder_km", rules::parsedInteger)
            .field(&M::insurance, "insurance", rules::anyAsText)
            .field(&M::userStatus, "user_status", rules::anyAsText)
            .record(&M::profileInfo, "profile_info", rules::recordIfObject)
            .record(&M::vehicleInfo, "vehicle_info", rules::recordIfObject)
            .field(&M::serviceName, "service_name", rules::rawValue)
            .records(&M::assigneemployee, "assigneemployee", rules::recordListIfList)
            .record(&M::shopcustomer, "shopcustomer", rules::recordIfObject)
            .record(&M::shopproduct, {"shopproduct", "products"}, rules::recordIfObject)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::createdDate, "created_date", rules::anyAsText)
            .field(&M::nextReminderKm, "next_reminder_km", rules::parsedInteger)
            .field(&M::reminderMonth, "reminder_month", rules::anyAsText)
            .field(&M::nextReminderDate, "next_reminder_date", rules::anyAsText)
            .field(&M::insuranceExpiryDate, "insurance_expiry_date", rules::rawValue)
            .field(&M::pucExpiryDate, "puc_expiry_date", rules::rawValue)
            .records(&M::upcomingExpiryStatus, "upcoming_expiry_status", rules::recordListIfList)
            .field(&M::daysUntilReminder, "days_until_reminder", rules::anyAsText)
            .records(&M::jobsheetService, "jobsheet_service", rules::recordListIfList)
            .records(&M::jobsheetProduct, "jobsheet_product", rules::recordListIfList)
            .records(&M::jobsheetComplaint, "jobsheet_complaint", rules::recordListIfList)
            .records(&M::jobsheetGarment, "jobsheet_garment", rules::recordListIfList)
            .records(&M::jobsheetImage, "jobsheet_image", rules::recordListIfList)
            .records(&M::jobsheetAdvancePayments, "jobsheet_advance_payments",
                     rules::recordListIfList)
            .records(&M::jobsheetReceivedPayments, "jobsheet_received_payments",
                     rules::recordListIfList)
            .records(&M::jobsheetDiscountPayments, "jobsheet_discount_payments",
                     rules::recordListIfList)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
            .field(&M::jobsheetPrintUrl, "jobsheet_print_url", rules::anyAsText)
            .field(&M::jobsheetPrintDownloadUrl, "jobsheet_print_download_url", rules::anyAsText)
            .field(&M::totalTaxableAmount, "total_taxable_amount", rules::parsedDecimal)
            .field(&M::totalSgstAmount, "total_sgst_amount", rules::parsedDecimal)
            .field(&M::totalCgstAmount, "total_cgst_amount", rules::parsedDecimal)
            .field(&M::totalIgstAmount, "total_igst_amount", rules::parsedDecimal)
            .field(&M::finalTotalAmount, "final_total_amount", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::isCheckRoundOff, "is_check_round_off", rules::parsedInteger)
            .orDefaultIfMissing(0)
            .field(&M::roundOffAmount, "round_off_amount", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::transportationAmount, "transportation_amount", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::totalDiscount, "total_discount", rules::parsedDecimal)
            .field(&M::billAmount, "bill_amount", rules::parsedDecimal)
            .field(&M::advanceAmount, "advance_amount", rules::parsedDecimal)
            .field(&M::totalPaid, "total_paid", rules::parsedDecimal)
            .field(&M::dueAmount, "due_amount", rules::parsedDecimal)
            .field(&M::serviceCommission, "service_commission", rules::parsedDecimal)
            .field(&M::productCommission, "product_commission", rules::parsedDecimal)
            .field(&M::totalCommission, "total_commission", rules::parsedDecimal)
            .field(&M::latestPaymentType, "latest_payment_type", rules::anyAsText)
            .field(&M::paymentDate, "payment_date", rules::anyAsText)
            .field(&M::paymentDueDays, "payment_due_days", rules::anyAsText)
            .field(&M::qrUrl, "qr_url", rules::anyAsText)
            .field(&M::draftTag, "draft_tag", rules::anyAsText)
            .field(&M::internalNotes, "internal_notes", rules::anyAsText)
            .field(&M::remark, "remark", rules::anyAsText)
            .afterRead([](M& m, const platform::json::JsonObject& json) {
                const platform::json::Json* due = platform::json::find(json, "due_amount");
                m.dueAmountUnreadable =
                    due && !due->is_null() &&
                    !(m.dueAmount && platform::number::Money::fromNumber(*m.dueAmount));
            })
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListData)

} // namespace corvane
