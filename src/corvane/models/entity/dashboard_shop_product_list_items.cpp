#include "corvane/models/entity/dashboard_shop_product_list_items.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <QStringList>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// The text form of the first of `keys` that is present and not null in `object`; empty when
// none is.
QString firstText(const JsonObject& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const Json* value = platform::json::find(object, key); value && !value->is_null())
            return platform::json::anyAsText(*value);
    }
    return {};
}

// Serial numbers: an array becomes one text of its elements joined with "," (an object
// element gives its "serial_no"); empty and null elements are dropped. Any other value is read
// as text.
std::optional<QString> serialNumbers(const Json& value) {
    if (!value.is_array())
        return rules::anyAsText(value);
    QStringList parts;
    for (const Json& element : value.get_array()) {
        if (element.is_null())
            continue;
        const QString text = element.is_object() ? firstText(element.get_object(), {"serial_no"})
                                                 : platform::json::anyAsText(element);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(','));
}

// A list of codes or names: an array gives its elements' texts in order (an object element
// gives the first of `objectKeys`), a text is split at "," and its pieces trimmed. Empty and
// null elements are dropped; no value gives an empty list.
QList<QString> textPieces(const Json& value, std::initializer_list<const char*> objectKeys) {
    QList<QString> pieces;
    if (value.is_null())
        return pieces;
    if (value.is_array()) {
        for (const Json& element : value.get_array()) {
            if (element.is_null())
                continue;
            const QString text = element.is_object() ? firstText(element.get_object(), objectKeys)
                                                     : platform::json::anyAsText(element);
            if (!text.isEmpty())
                pieces << text;
        }
        return pieces;
    }
    const QString text = platform::json::anyAsText(value);
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces << trimmed;
    }
    return pieces;
}

std::optional<QList<QString>> skuList(const Json& value) {
    return textPieces(value, {"product_sku", "sku"});
}

std::optional<QList<QString>> nameList(const Json& value) {
    return textPieces(value, {"service_name", "product_name", "name"});
}

Json joined(const std::optional<QList<QString>>& list) {
    if (!list)
        return nullptr;
    return platform::json::toJsonString(list->join(QLatin1Char(',')));
}

// The similar SKUs and names are written back as one text each.
void writeJoinedLists(const DashboardShopProductListItems& model, JsonObject& out) {
    out["similar_product_sku"] = joined(model.similarProductSku);
    out["similar_product_name"] = joined(model.similarProductName);
}

} // namespace

const ModelSpec& DashboardShopProductListItems::modelSpec() {
    using M = DashboardShopProductListItems;
    static const ModelSpec spec =
        ModelBuilder<M>("DashboardShopProductListItems")
            .field(&M::id, "id", rules::lenientInteger)
            .field(&M::profileId, "profile_id", rules::lenientInteger)
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::brandName, "brand_name", rules::anyAsText)
            .field(&M::modelName, "model_name", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::lenientInteger)
            .field(&M::typeId, "type_id", rules::lenientInteger)
            .field(&M::fuelTypeId, "fuel_type_id", rules::lenientInteger)
            .field(&M::gearTypeId, "gear_type_id", rules::lenientInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::skuProductCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::brandManufacturer, "brand_manufacturer", rules::anyAsText)
            .field(&M::warranty, "warranty", rules::anyAsText)
            .field(&M::description, {"prod_des", "description"}, rules::anyAsText)
            .writtenAs("description")
            .field(&M::productTypeId, "product_type_id", rules::lenientInteger)
            .field(&M::productCategoryId, "product_category_id", rules::lenientInteger)
            .field(&M::mainProductId, "main_product_id", rules::lenientInteger)
            .field(&M::mrp, "mrp", rules::parsedDecimal)
            .field(&M::serviceName, "service_name", rules::anyAsText)
            .field(&M::serviceId, "service_id", rules::lenientInteger)
            .field(&M::sellingPrice, "selling_price", rules::anyAsText)
            .field(&M::sellingPriceGst, "selling_price_gst", rules::anyAsText)
            .field(&M::stockQuantity, "stock_quantity", rules::anyAsText)
            .field(&M::unitOfMeasure, "unit_of_measure", rules::anyAsText)
            .field(&M::manufacturingYear, "manufacturing_year", rules::lenientInteger)
            .field(&M::hsnCode, "hsn_code", rules::anyAsText)
            .field(&M::openingQty, "opening_qty", rules::anyAsText)
            .field(&M::openingAmount, "opening_amount", rules::anyAsText)
            .field(&M::stockMaintain, "stock_maintain", rules::anyAsText)
            .field(&M::gstTax, "gst_tax", rules::anyAsText)
            .field(&M::reverseCharge, "reverse_charge", rules::anyAsText)
            .field(&M::isGst, "is_gst", rules::textToInteger)
            .orDefault(1)
            .field(&M::serialNo, "serial_no", rules::anyAsText)
            .field(&M::productSerialNo, "product_serial_no", serialNumbers)
            .field(&M::minStockQty, "min_stock_qty", rules::anyAsText)
            .field(&M::purchasePrice, "purchase_price", rules::anyAsText)
            .field(&M::purchasePriceGst, "purchase_price_gst", rules::anyAsText)
            .field(&M::similarProductSku, "similar_product_sku", skuList)
            .field(&M::similarProductName, {"similar_service_name", "similar_product_name"},
                   nameList)
            .writtenAs("similar_product_name")
            .records(&M::otherProductSku, "other_product_sku", rules::recordListOrNull)
            .field(&M::ownerTag, "owner_tag", rules::anyAsText)
            .field(&M::status, "status", rules::rawValue)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::typeName, "type_name", rules::anyAsText)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
            .field(&M::productTypeName, "product_type_name", rules::anyAsText)
            .field(&M::productCategoryName, "product_category_name", rules::anyAsText)
            .field(&M::mainProductName, "main_product_name", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::updateCheck, "update_check", rules::anyAsText)
            .field(&M::shopUnderProductCheck, "shop_under_product_check", rules::anyAsText)
            .records(&M::productImage, "product_image", rules::recordListOrNull)
            .records(&M::productSpecification, {"product_specification", "service_specification"},
                     rules::recordListOrNull)
            .record(&M::producttype, "producttype", rules::recordOrNull)
            .record(&M::productcategory, "productcategory", rules::recordOrNull)
            .record(&M::mainproduct, "mainproduct", rules::recordOrNull)
            .field(&M::distanceKm, "distance_km", rules::anyAsText)
            .field(&M::isSellProduct, "is_sell_product", rules::anyAsText)
            .field(&M::isCart, "is_cart", rules::flagTrueOneOrOneText)
            .field(&M::cartQuantity, "cart_quantity", rules::textToInteger)
            .orDefault(0)
            .field(&M::isWishlist, "is_wishlist", rules::flagTrueOneOrOneText)
            .record(&M::shopDetails, "shop_details", rules::recordOrNull)
            .afterWrite(writeJoinedLists)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(DashboardShopProductListItems)

} // namespace corvane
