/*
 * Reads service and product rows into one catalogue item, accepting the key names of both. Most
 * fields go straight through the field table, while specifications and the similar-item lists pass
 * through the helpers here, which bring several input shapes to one form. Prices stay text in the
 * model, and price() turns the selling price into a number on demand.
 */
#include "corvane/models/entity/account_service.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <cmath>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// A specification value: a list gives its JSON text, any other value its text form.
std::optional<QString> specificationText(const Json& value) {
    // Lists are caught first so that their structure is kept as JSON text.
    if (value.is_array())
        return platform::json::compactJson(value);
    return rules::anyAsText(value);
}

// "specifications" as text; else the specification list of a service, else of a product.
void readSpecifications(AccountService& m, const JsonObject& json) {
    // Clears an earlier value, so reading into a used model cannot leave old text behind when no
    // key matches.
    m.specifications.reset();
    if (const Json* value = platform::json::find(json, "specifications");
        value && !value->is_null()) {
        // A value under this key ends the search, and even a list here goes through the plain text
        // rule, not specificationText.
        m.specifications = rules::anyAsText(*value);
        return;
    }
    // The order is the preference. Null counts as absent: with a null "service_specification" and
    // "A" under "product_specification", the result is "A".
    for (const char* key : {"service_specification", "product_specification"}) {
        const Json* value = platform::json::find(json, key);
        if (value && !value->is_null()) {
            m.specifications = specificationText(*value);
            return;
        }
    }
}

void writeSpecifications(const AccountService& m, JsonObject& out) {
    // Whichever key was read, the text is written under "specifications", and a missing one as an
    // explicit null.
    out.insert_or_assign("specifications", m.specifications
                                               ? platform::json::toJsonString(*m.specifications)
                                               : Json(nullptr));
}

// A similar-item list: a list gives one text per element (an object gives the value of the
// first of `objectKeys` it holds), a text is split at commas; empty texts are dropped. Absent
// or null gives an empty list.
std::optional<QList<QString>> similarList(const Json& value,
                                          std::initializer_list<const char*> objectKeys) {
    QList<QString> result;
    if (value.is_null())
        return result;
    if (value.is_array()) {
        for (const Json& element : value.get_array()) {
            QString text;
            if (element.is_object()) {
                for (const char* key : objectKeys) {
                    const Json* found = platform::json::find(element.get_object(), key);
                    // A null value passes the search on to the next key.
                    if (found && !found->is_null()) {
                        text = platform::json::anyAsText(*found);
                        // The first value that is not null settles the element, even if its text
                        // is empty; the element is then dropped and later keys are not tried.
                        break;
                    }
                }
            } else {
                text = platform::json::anyAsText(element);
            }
            // List elements are not trimmed, unlike the pieces of a comma-separated text, so a
            // text of blanks stays in.
            if (!text.isEmpty())
                result.append(text);
        }
        return result;
    }
    const QString text = platform::json::anyAsText(value);
    // For example "A1, ,B2," splits into "A1", " ", "B2" and an empty piece, and leaves "A1" and
    // "B2".
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

std::optional<QList<QString>> similarSkus(const Json& value) {
    // With both keys present, "product_sku" wins over "sku".
    return similarList(value, {"product_sku", "sku"});
}

std::optional<QList<QString>> similarNames(const Json& value) {
    // The service name is preferred, then the product name, then the general key.
    return similarList(value, {"service_name", "product_name", "name"});
}

} // namespace

const ModelSpec& AccountService::modelSpec() {
    using M = AccountService;
    // Fields such as name, quantity and status list a second key because service and product rows
    // name them differently. `writtenAs` fixes the output key for the image and similar name
    // lists, whose first input key is a different one.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountService")
            .field(&M::id, "id", rules::tolerantInteger)
            .field(&M::name, {"name", "service_name"}, rules::anyAsText)
            .field(&M::unitOfMeasure, "unit_of_measure", rules::anyAsText)
            .field(&M::mrp, "mrp", rules::anyAsText)
            .field(&M::hsnCode, "hsn_code", rules::anyAsText)
            .field(&M::gstTax, "gst_tax", rules::anyAsText)
            .field(&M::description, "description", rules::anyAsText)
            .field(&M::sellingPrice, "selling_price", rules::anyAsText)
            .field(&M::sellingPriceGst, "selling_price_gst", rules::anyAsText)
            .field(&M::purchasePrice, "purchase_price", rules::anyAsText)
            .field(&M::purchasePriceGst, "purchase_price_gst", rules::anyAsText)
            .field(&M::qty, {"qty", "stock_quantity"}, rules::anyAsText)
            .field(&M::reverseCharge, "reverse_charge", rules::anyAsText)
            .custom("specifications", &readSpecifications, &writeSpecifications)
            .records(&M::image, {"service_image", "image"}, rules::recordListOrNull)
            .writtenAs("image")
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::status, {"status", "product_status"}, rules::anyAsText)
            .field(&M::similarProductSku, "similar_product_sku", &similarSkus)
            .field(&M::similarProductName, {"similar_service_name", "similar_product_name"},
                   &similarNames)
            .writtenAs("similar_product_name")
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountService)

double AccountService::price() const {
    // A missing price and a price of zero both give 0, so callers that must tell them apart have
    // to look at `sellingPrice`.
    if (!sellingPrice)
        return 0.0;
    // The bytes need a variable of their own: the string_view below only points into them and
    // would dangle on a temporary.
    const QByteArray text = sellingPrice->toUtf8();
    const std::optional<double> value =
        platform::json::parseDecimalText(std::string_view(text.constData(), text.size()), false);
    // An infinite or NaN result is turned into 0 as well, so it cannot spread through sums made
    // with the price.
    return value && std::isfinite(*value) ? *value : 0.0;
}

} // namespace corvane
