#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

using JobsheetService = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using JobsheetServiceCommission =
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission;
using JobsheetProduct = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;
using JobsheetProductCommission =
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission;
using JobsheetComplaints = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints;
using JobsheetGarment = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment;

namespace {

// The service's and the spare part's commission rows share one table.
template <class Commission>
ModelSpec commissionSpec(const char* className) {
    return ModelBuilder<Commission>(className)
        .field(&Commission::employeeId, "employee_id", rules::parsedInteger)
        .field(&Commission::employeeName, "employee_name", rules::anyAsText)
        .field(&Commission::serviceId, "service_id", rules::parsedInteger)
        .field(&Commission::commission, "commission", rules::parsedInteger)
        .field(&Commission::isCheck, "is_check", rules::parsedInteger)
        .field(&Commission::isCheckDisabled, "is_check_disabled", rules::booleanOrNull)
        .build();
}

} // namespace

const ModelSpec& JobsheetServiceCommission::modelSpec() {
    static const ModelSpec spec = commissionSpec<JobsheetServiceCommission>(
        "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission)

const ModelSpec& JobsheetProductCommission::modelSpec() {
    static const ModelSpec spec = commissionSpec<JobsheetProductCommission>(
        "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission)

const ModelSpec& JobsheetService::modelSpec() {
    using M = JobsheetService;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService")
            .field(&M::serviceId, "service_id", rules::parsedInteger)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .field(&M::price, "price", rules::parsedInteger)
            .field(&M::taxableAmount, "taxable_amount", rules::parsedDecimal)
            .field(&M::gstTax, "gst_tax", rules::parsedDecimal)
            .field(&M::sgstPercentage, "sgst_percentage", rules::parsedDecimal)
            .field(&M::cgstPercentage, "cgst_percentage", rules::parsedDecimal)
            .field(&M::igstPercentage, "igst_percentage", rules::parsedDecimal)
            .field(&M::cgstAmount, "cgst_amount", rules::parsedDecimal)
            .field(&M::sgstAmount, "sgst_amount", rules::parsedDecimal)
            .field(&M::igstAmount, "igst_amount", rules::parsedDecimal)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .records(&M::employeeCommission, "employee_commission", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService)

const ModelSpec& JobsheetProduct::modelSpec() {
    using M = JobsheetProduct;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct")
            .field(&M::productId, "product_id", rules::parsedInteger)
            .field(&M::name, {"name", "product_name"}, rules::anyAsText)
            .field(&M::price, "price", rules::parsedInteger)
            .field(&M::quantity, "quantity", rules::rawValue)
            .field(&M::taxableAmount, "taxable_amount", rules::parsedDecimal)
            .field(&M::gstTax, "gst_tax", rules::parsedDecimal)
            .field(&M::sgstPercentage, "sgst_percentage", rules::parsedDecimal)
            .field(&M::cgstPercentage, "cgst_percentage", rules::parsedDecimal)
            .field(&M::igstPercentage, "igst_percentage", rules::parsedDecimal)
            .field(&M::cgstAmount, "cgst_amount", rules::parsedDecimal)
            .field(&M::sgstAmount, "sgst_amount", rules::parsedDecimal)
            .field(&M::igstAmount, "igst_amount", rules::parsedDecimal)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .records(&M::employeeCommission, "employee_commission", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct)

const ModelSpec& JobsheetComplaints::modelSpec() {
    using M = JobsheetComplaints;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::complaintId, "complaint_id", rules::parsedInteger)
            .field(&M::complaintName, "complaint_name", rules::anyAsText)
            .field(&M::isDisabled, "is_disabled", rules::booleanOrNull)
            .field(&M::isCheck, "is_check", rules::parsedInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints)

const ModelSpec& JobsheetGarment::modelSpec() {
    using M = JobsheetGarment;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment")
            .field(&M::garmentId, "garment_id", rules::parsedInteger)
            .field(&M::name, {"garment_name", "name"}, rules::anyAsText)
            .writtenAs("name")
            .field(&M::serviceTypeId, "service_type_id", rules::parsedInteger)
            .field(&M::serviceTypeName, "service_type_name", rules::anyAsText)
            .field(&M::fabricTypeId, "fabric_type_id", rules::parsedInteger)
            .field(&M::fabricTypeName, "fabric_type_name", rules::anyAsText)
            .field(&M::colorId, "color_id", rules::parsedInteger)
            .field(&M::colorName, "color_name", rules::anyAsText)
            .field(&M::quantity, "quantity", rules::parsedInteger)
            .field(&M::price, "price", rules::parsedDecimal)
            .field(&M::totalAmount, "total_amount", rules::parsedDecimal)
            .field(&M::taxableAmount, "taxable_amount", rules::parsedDecimal)
            .field(&M::gstTax, "gst_tax", rules::parsedDecimal)
            .field(&M::sgstPercentage, "sgst_percentage", rules::parsedDecimal)
            .field(&M::cgstPercentage, "cgst_percentage", rules::parsedDecimal)
            .field(&M::igstPercentage, "igst_percentage", rules::parsedDecimal)
            .field(&M::cgstAmount, "cgst_amount", rules::parsedDecimal)
            .field(&M::sgstAmount, "sgst_amount", rules::parsedDecimal)
            .field(&M::igstAmount, "igst_amount", rules::parsedDecimal)
            .field(&M::isGst, "is_gst", rules::parsedInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment)

} // namespace corvane
