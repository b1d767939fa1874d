#include "corvane/models/entity/order_accept_reject_list_orders.h"

#include "corvane/models/entity/order_items.h"
#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelTypeError;

// The lines under "order_items": null, or an array whose elements must each read as a line.
QList<OrderItems> readItems(const JsonObject& json) {
    QList<OrderItems> items;
    const Json* value = platform::json::find(json, "order_items");
    if (!value || value->is_null())
        return items;
    try {
        if (!value->is_array())
            throw ModelTypeError("a list",
                                 platform::json::kindName(platform::json::kindOf(*value)));
        const platform::json::JsonArray& array = value->get_array();
        items.reserve(static_cast<qsizetype>(array.size()));
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                if (!array[i].is_object()) {
                    throw ModelTypeError(
                        "an object", platform::json::kindName(platform::json::kindOf(array[i])));
                }
                items.append(OrderItems::fromJson(array[i].get_object()));
            } catch (ModelTypeError& error) {
                error.prependIndex(static_cast<qsizetype>(i));
                throw;
            }
        }
    } catch (ModelTypeError& error) {
        error.prependKey("order_items");
        throw;
    }
    return items;
}

// An amount by the decimal rule, with the key path of the value on failure.
std::optional<double> amountOf(const JsonObject& object, const char* key,
                               std::optional<qsizetype> lineIndex = std::nullopt) {
    const Json* value = platform::json::find(object, key);
    if (!value)
        return std::nullopt;
    try {
        return rules::numberAsDecimal(*value);
    } catch (ModelTypeError& error) {
        error.prependKey(key);
        if (lineIndex) {
            error.prependIndex(*lineIndex);
            error.prependKey("order_items");
        }
        throw;
    }
}

std::optional<Json> rawOf(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    return value ? rules::rawValue(*value) : std::nullopt;
}

// Name, SKU, MRP and selling price fall back to the order's total and to its first line when
// the order itself lacks them.
void deriveFromLines(OrderAcceptRejectListOrders& order, const JsonObject& json) {
    const QList<OrderItems> items = readItems(json);
    const JsonObject* firstLine =
        items.isEmpty() ? nullptr : &json.at("order_items").get_array().front().get_object();

    if (!order.name && firstLine && items.front().name) {
        const QString& firstName = *items.front().name;
        order.name = items.size() >= 2
                         ? firstName + QStringLiteral(" + ") + QString::number(items.size() - 1) +
                               QStringLiteral(" more")
                         : firstName;
    }
    if (!order.skuItemCodeBarcode && firstLine) {
        if (const Json* sku = platform::json::find(*firstLine, "sku_item_code_barcode"))
            order.skuItemCodeBarcode = rules::anyAsText(*sku);
    }
    if (!order.mrp) {
        order.mrp = amountOf(json, "total_amount");
        if (!order.mrp && firstLine)
            order.mrp = amountOf(*firstLine, "price", 0);
    }
    if (!order.sellingPrice) {
        order.sellingPrice = rawOf(json, "total_amount");
        if (!order.sellingPrice && firstLine)
            order.sellingPrice = items.front().price;
    }
}

} // namespace

const ModelSpec& OrderAcceptRejectListOrders::modelSpec() {
    using M = OrderAcceptRejectListOrders;
    static const ModelSpec spec =
        ModelBuilder<M>("OrderAcceptRejectListOrders")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::productId, "product_id", rules::numberAsInteger)
            .field(&M::shopId, "shop_id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::appVersion, "app_version", rules::rawValue)
            .field(&M::device, "device", rules::rawValue)
            .field(&M::deviceName, "device_name", rules::rawValue)
            .field(&M::androidVersion, "android_version", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::mrp, "mrp", rules::numberAsDecimal)
            .field(&M::sellingPrice, "selling_price", rules::rawValue)
            .field(&M::warranty, "warranty", rules::rawValue)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, {"countryCode", "shop_countrycode"}, rules::anyAsText)
            .field(&M::phone, {"phone", "shop_phone"}, rules::rawValue)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, {"business_phoneno", "business_phone"}, rules::textOrNull)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .record(&M::uproduct, "uproduct", rules::recordIfObject)
            .record(&M::user, "user", rules::recordIfObject)
            .record(&M::profile, "profile", rules::recordIfObject)
            .afterRead(deriveFromLines)
            .build();
    return spec;
}

OrderAcceptRejectListOrders
OrderAcceptRejectListOrders::fromJson(const ::platform::json::JsonObject& json) {
    OrderAcceptRejectListOrders model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject OrderAcceptRejectListOrders::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString OrderAcceptRejectListOrders::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
