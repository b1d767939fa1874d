#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"

#include "corvane/models/amount_with_paise.h"
#include "corvane/models/entity/job_sheet_report_row_tables.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The commission family's classes, one per record of a job sheet row.
struct CommissionRows {
    using ProfileInfoImages = GarageShopEmployeeCommissionReportDataProfileInfoImages;
    using ProfileInfoPartners = GarageShopEmployeeCommissionReportDataProfileInfoPartners;
    using ProfileInfo = GarageShopEmployeeCommissionReportDataProfileInfo;
    using VehicleInfo = GarageShopEmployeeCommissionReportDataVehicleInfo;
    using Shopcustomer = GarageShopEmployeeCommissionReportDataShopcustomer;
    using ShopproductProductImage = GarageShopEmployeeCommissionReportDataShopproductProductImage;
    using ShopproductProductSpecification =
        GarageShopEmployeeCommissionReportDataShopproductProductSpecification;
    using Shopproduct = GarageShopEmployeeCommissionReportDataShopproduct;
    using Assigneemployee = GarageShopEmployeeCommissionReportDataAssigneemployee;
    using JobsheetServiceEmployeeCommission =
        GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission;
    using JobsheetService = GarageShopEmployeeCommissionReportDataJobsheetService;
    using JobsheetProductEmployeeCommission =
        GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission;
    using JobsheetProduct = GarageShopEmployeeCommissionReportDataJobsheetProduct;
    using JobsheetComplaints = GarageShopEmployeeCommissionReportDataJobsheetComplaints;
    using JobsheetImages = GarageShopEmployeeCommissionReportDataJobsheetImages;
    using JobsheetAdvancePayments = GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments;
    using JobsheetReceivedPayments = GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments;
    using JobsheetDiscountPayments = GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments;
    using Data = GarageShopEmployeeCommissionReportData;
    static constexpr bool kDelivery = false;
};

} // namespace

const ModelSpec& GarageShopEmployeeCommissionReportDataProfileInfoImages::modelSpec() {
    static const ModelSpec spec = job_sheet_report::profileInfoImagesSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataProfileInfoImages");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataProfileInfoImages)

const ModelSpec& GarageShopEmployeeCommissionReportDataProfileInfoPartners::modelSpec() {
    static const ModelSpec spec = job_sheet_report::profileInfoPartnersSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataProfileInfoPartners");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataProfileInfoPartners)

const ModelSpec& GarageShopEmployeeCommissionReportDataProfileInfo::modelSpec() {
    static const ModelSpec spec = job_sheet_report::profileInfoSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataProfileInfo");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataProfileInfo)

const ModelSpec& GarageShopEmployeeCommissionReportDataVehicleInfo::modelSpec() {
    static const ModelSpec spec = job_sheet_report::vehicleInfoSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataVehicleInfo");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataVehicleInfo)

const ModelSpec& GarageShopEmployeeCommissionReportDataShopcustomer::modelSpec() {
    static const ModelSpec spec = job_sheet_report::shopcustomerSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataShopcustomer");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataShopcustomer)

const ModelSpec& GarageShopEmployeeCommissionReportDataShopproductProductImage::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productImageSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataShopproductProductImage");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataShopproductProductImage)

const ModelSpec&
GarageShopEmployeeCommissionReportDataShopproductProductSpecification::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productSpecificationSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataShopproductProductSpecification");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataShopproductProductSpecification)

const ModelSpec& GarageShopEmployeeCommissionReportDataShopproduct::modelSpec() {
    static const ModelSpec spec = job_sheet_report::shopproductSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataShopproduct");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataShopproduct)

const ModelSpec& GarageShopEmployeeCommissionReportDataAssigneemployee::modelSpec() {
    static const ModelSpec spec = job_sheet_report::assigneemployeeSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataAssigneemployee");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataAssigneemployee)

const ModelSpec&
GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission::modelSpec() {
    static const ModelSpec spec = job_sheet_report::serviceCommissionSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetService::modelSpec() {
    static const ModelSpec spec = job_sheet_report::jobsheetServiceSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetService");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetService)

const ModelSpec&
GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productCommissionSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetProduct::modelSpec() {
    static const ModelSpec spec = job_sheet_report::jobsheetProductSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetProduct");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetProduct)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetComplaints::modelSpec() {
    static const ModelSpec spec = job_sheet_report::complaintsSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetComplaints");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetComplaints)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetImages::modelSpec() {
    static const ModelSpec spec = job_sheet_report::imagesSpec<CommissionRows>(
        "GarageShopEmployeeCommissionReportDataJobsheetImages");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetImages)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments::modelSpec() {
    static const ModelSpec spec = job_sheet_report::paymentSpec<
        GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments>(
        "GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments::modelSpec() {
    static const ModelSpec spec = job_sheet_report::paymentSpec<
        GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments>(
        "GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments)

const ModelSpec& GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments::modelSpec() {
    static const ModelSpec spec = job_sheet_report::paymentSpec<
        GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments>(
        "GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments)

const ModelSpec& GarageShopEmployeeCommissionReportData::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::rowSpec<CommissionRows>("GarageShopEmployeeCommissionReportData");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportData)

const ModelSpec& GarageShopEmployeeCommissionReportEmployeeWiseCount::modelSpec() {
    using M = GarageShopEmployeeCommissionReportEmployeeWiseCount;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopEmployeeCommissionReportEmployeeWiseCount")
            .field(&M::employeeId, "employee_id", rules::textToInteger)
            .field(&M::profileId, "profile_id", rules::textToInteger)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::jobsheetCount, "jobsheet_count", rules::textToInteger)
            .field(&M::billAmount, "bill_amount", amountWithPaise)
            .field(&M::totalCommission, "total_commission", amountWithPaise)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportEmployeeWiseCount)

const ModelSpec& GarageShopEmployeeCommissionReportEntity::modelSpec() {
    using M = GarageShopEmployeeCommissionReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopEmployeeCommissionReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalAmount, "total_amount", amountWithPaise)
            .field(&M::totalCommission, "total_commission", amountWithPaise)
            .field(&M::totalJobsheet, "total_jobsheet", rules::textToInteger)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .records(&M::employeeWiseCount, "employeeWiseCount", rules::recordListOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeCommissionReportEntity)

} // namespace corvane
