#include "corvane/widget/controllers/catalogue_item_mapping.h"

#include "corvane/models/amount_with_paise.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

namespace corvane::catalogue {

using platform::json::Json;
using platform::json::JsonObject;

namespace {

bool isNumberOne(const Json& value) {
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    return false;
}

// The text of a key of a specification object; an empty text when absent or null.
QString specText(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (!value || value->is_null())
        return QString(QLatin1String(""));
    return platform::json::anyAsText(*value);
}

} // namespace

bool isAccepted(const JsonObject& answer) {
    const Json* status = platform::json::find(answer, "status");
    if (!status)
        return false;
    if (status->is_bool())
        return status->get_bool();
    if (status->is_string())
        return status->get_string() == "true";
    return isNumberOne(*status);
}

bool isStatusOne(const JsonObject& answer) {
    const Json* status = platform::json::find(answer, "status");
    return status && isNumberOne(*status);
}

QList<DashboardShopProductListItemsProductSpecification>
parseAccountServiceSpecs(const std::optional<QString>& text) {
    QList<DashboardShopProductListItemsProductSpecification> specs;
    if (!text || text->isEmpty())
        return specs;
    const std::optional<Json> parsed = platform::json::tryParseJson(text->toStdString());
    if (!parsed || !parsed->is_array())
        return specs;
    for (const Json& element : parsed->get_array()) {
        DashboardShopProductListItemsProductSpecification spec;
        if (element.is_object()) {
            const JsonObject& object = element.get_object();
            spec.key = specText(object, "key");
            const Json* value = platform::json::find(object, "value");
            spec.value = value ? specText(object, "value") : specText(object, "specifications");
        }
        specs.append(std::move(spec));
    }
    return specs;
}

DashboardShopProductListItems serviceToItem(const AccountService& service) {
    DashboardShopProductListItems item;
    item.id = service.id;
    item.name = service.name;
    item.sellingPrice = service.sellingPrice;
    item.sellingPriceGst = service.sellingPriceGst;
    item.purchasePrice = service.purchasePrice;
    item.purchasePriceGst = service.purchasePriceGst;
    item.stockQuantity = service.qty;
    item.unitOfMeasure = service.unitOfMeasure;
    item.hsnCode = service.hsnCode;
    item.gstTax = service.gstTax;
    item.description = service.description;
    item.reverseCharge = service.reverseCharge;
    // The MRP keeps its paise (349.99 stays 349.99); a text that is no amount gives none.
    if (service.mrp)
        item.mrp = amountWithPaise(platform::json::toJsonString(*service.mrp));
    QList<DashboardShopProductListItemsProductImage> images;
    for (const AccountServiceImage& image : service.image.value_or(QList<AccountServiceImage>()))
        images.append({.id = image.id, .imageUrl = image.imageUrl});
    item.productImage = images;
    item.productSpecification = parseAccountServiceSpecs(service.specifications);
    item.similarProductSku = service.similarProductSku;
    item.similarProductName = service.similarProductName;
    item.updateCheck = QStringLiteral("1");
    return item;
}

const Json* productRows(const JsonObject& answer) {
    for (const char* key : {"vehicle_parts", "products"}) {
        const Json* rows = platform::json::find(answer, key);
        if (rows && !rows->is_null())
            return rows;
    }
    return nullptr;
}

QList<DashboardShopProductListItems> readableItems(const Json* rows) {
    QList<DashboardShopProductListItems> items;
    if (!rows || !rows->is_array())
        return items;
    for (const Json& row : rows->get_array()) {
        if (!row.is_object())
            continue;
        try {
            items.append(DashboardShopProductListItems::fromJson(row.get_object()));
        } catch (const std::exception&) {
            // A row that does not read is left out of the suggestions.
        }
    }
    return items;
}

} // namespace corvane::catalogue
