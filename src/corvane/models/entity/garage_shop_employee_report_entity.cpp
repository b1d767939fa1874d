#include "corvane/models/entity/garage_shop_employee_report_entity.h"

#include "corvane/models/amount_with_paise.h"
#include "corvane/models/entity/job_sheet_report_row_tables.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The delivery family's classes, one per record of a job sheet row.
struct DeliveryRows {
    using ProfileInfoImages = GarageShopEmployeeReportDataProfileInfoImages;
    using ProfileInfoPartners = GarageShopEmployeeReportDataProfileInfoPartners;
    using ProfileInfo = GarageShopEmployeeReportDataProfileInfo;
    using VehicleInfo = GarageShopEmployeeReportDataVehicleInfo;
    using Shopcustomer = GarageShopEmployeeReportDataShopcustomer;
    using ShopproductProductImage = GarageShopEmployeeReportDataShopproductProductImage;
    using ShopproductProductSpecification =
        GarageShopEmployeeReportDataShopproductProductSpecification;
    using Shopproduct = GarageShopEmployeeReportDataShopproduct;
    using Assigneemployee = GarageShopEmployeeReportDataAssigneemployee;
    using JobsheetServiceEmployeeCommission =
        GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission;
    using JobsheetService = GarageShopEmployeeReportDataJobsheetService;
    using JobsheetProductEmployeeCommission =
        GarageShopEmployeeReportDataJobsheetProductEmployeeCommission;
    using JobsheetProduct = GarageShopEmployeeReportDataJobsheetProduct;
    using JobsheetComplaints = GarageShopEmployeeReportDataJobsheetComplaints;
    using JobsheetImages = GarageShopEmployeeReportDataJobsheetImages;
    using JobsheetAdvancePayments = GarageShopEmployeeReportDataJobsheetAdvancePayments;
    using JobsheetReceivedPayments = GarageShopEmployeeReportDataJobsheetReceivedPayments;
    using JobsheetDiscountPayments = GarageShopEmployeeReportDataJobsheetDiscountPayments;
    using Data = GarageShopEmployeeReportData;
    static constexpr bool kDelivery = true;
};

} // namespace

const ModelSpec& GarageShopEmployeeReportDataProfileInfoImages::modelSpec() {
    static const ModelSpec spec = job_sheet_report::profileInfoImagesSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataProfileInfoImages");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataProfileInfoImages)

const ModelSpec& GarageShopEmployeeReportDataProfileInfoPartners::modelSpec() {
    static const ModelSpec spec = job_sheet_report::profileInfoPartnersSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataProfileInfoPartners");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataProfileInfoPartners)

const ModelSpec& GarageShopEmployeeReportDataProfileInfo::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::profileInfoSpec<DeliveryRows>("GarageShopEmployeeReportDataProfileInfo");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataProfileInfo)

const ModelSpec& GarageShopEmployeeReportDataVehicleInfo::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::vehicleInfoSpec<DeliveryRows>("GarageShopEmployeeReportDataVehicleInfo");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataVehicleInfo)

const ModelSpec& GarageShopEmployeeReportDataShopcustomer::modelSpec() {
    static const ModelSpec spec = job_sheet_report::shopcustomerSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataShopcustomer");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataShopcustomer)

const ModelSpec& GarageShopEmployeeReportDataShopproductProductImage::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productImageSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataShopproductProductImage");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataShopproductProductImage)

const ModelSpec& GarageShopEmployeeReportDataShopproductProductSpecification::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productSpecificationSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataShopproductProductSpecification");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataShopproductProductSpecification)

const ModelSpec& GarageShopEmployeeReportDataShopproduct::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::shopproductSpec<DeliveryRows>("GarageShopEmployeeReportDataShopproduct");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataShopproduct)

const ModelSpec& GarageShopEmployeeReportDataAssigneemployee::modelSpec() {
    static const ModelSpec spec = job_sheet_report::assigneemployeeSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataAssigneemployee");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataAssigneemployee)

const ModelSpec& GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission::modelSpec() {
    static const ModelSpec spec = job_sheet_report::serviceCommissionSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission)

const ModelSpec& GarageShopEmployeeReportDataJobsheetService::modelSpec() {
    static const ModelSpec spec = job_sheet_report::jobsheetServiceSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataJobsheetService");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetService)

const ModelSpec& GarageShopEmployeeReportDataJobsheetProductEmployeeCommission::modelSpec() {
    static const ModelSpec spec = job_sheet_report::productCommissionSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataJobsheetProductEmployeeCommission");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetProductEmployeeCommission)

const ModelSpec& GarageShopEmployeeReportDataJobsheetProduct::modelSpec() {
    static const ModelSpec spec = job_sheet_report::jobsheetProductSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataJobsheetProduct");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetProduct)

const ModelSpec& GarageShopEmployeeReportDataJobsheetComplaints::modelSpec() {
    static const ModelSpec spec = job_sheet_report::complaintsSpec<DeliveryRows>(
        "GarageShopEmployeeReportDataJobsheetComplaints");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetComplaints)

const ModelSpec& GarageShopEmployeeReportDataJobsheetImages::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::imagesSpec<DeliveryRows>("GarageShopEmployeeReportDataJobsheetImages");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetImages)

const ModelSpec& GarageShopEmployeeReportDataJobsheetAdvancePayments::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::paymentSpec<GarageShopEmployeeReportDataJobsheetAdvancePayments>(
            "GarageShopEmployeeReportDataJobsheetAdvancePayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetAdvancePayments)

const ModelSpec& GarageShopEmployeeReportDataJobsheetReceivedPayments::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::paymentSpec<GarageShopEmployeeReportDataJobsheetReceivedPayments>(
            "GarageShopEmployeeReportDataJobsheetReceivedPayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetReceivedPayments)

const ModelSpec& GarageShopEmployeeReportDataJobsheetDiscountPayments::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::paymentSpec<GarageShopEmployeeReportDataJobsheetDiscountPayments>(
            "GarageShopEmployeeReportDataJobsheetDiscountPayments");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportDataJobsheetDiscountPayments)

const ModelSpec& GarageShopEmployeeReportData::modelSpec() {
    static const ModelSpec spec =
        job_sheet_report::rowSpec<DeliveryRows>("GarageShopEmployeeReportData");
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportData)

const ModelSpec& GarageShopEmployeeReportEntity::modelSpec() {
    using M = GarageShopEmployeeReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("GarageShopEmployeeReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .field(&M::totalEarning, "total_earning", amountWithPaise)
            .field(&M::dueAmount, "due_amount", amountWithPaise)
            .field(&M::totalDeleverCount, "total_delever_count", rules::textToInteger)
            .field(&M::totalCommission, "total_commission", amountWithPaise)
            .field(&M::totalServiceCommission, "total_service_commission", amountWithPaise)
            .field(&M::totalProductCommission, "total_product_commission", amountWithPaise)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopEmployeeReportEntity)

} // namespace corvane
