#include "corvane/widget/screen/account/models/accounting_entry_item.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

namespace {

// The value under `key` when it is present and not null.
const Json* present(const JsonObject& json, std::string_view key) {
    const Json* value = platform::json::find(json, key);
    return value && !value->is_null() ? value : nullptr;
}

QString lowerText(const Json* value) {
    return value ? platform::json::anyAsText(*value).toLower() : QString();
}

// "debit" / "dr" in any letter case read as "Dr", "credit" / "cr" as "Cr"; other texts stay.
QString normalisedItemType(const QString& text) {
    const QString lower = text.toLower();
    if (lower == QLatin1String("debit") || lower == QLatin1String("dr"))
        return QStringLiteral("Dr");
    if (lower == QLatin1String("credit") || lower == QLatin1String("cr"))
        return QStringLiteral("Cr");
    return text;
}

// The fields that fall back on other keys of the line: the name and the account id from the
// line's account, the type from "entry_type", the amount from "debit_amount" or
// "credit_amount". Then the editor's marks as they stand after a read.
void afterRead(AccountingEntryItem& m, const JsonObject& json) {
    const Json* account = present(json, "account_detail");
    if (!m.itemName && account) {
        if (!account->is_object()) {
            ModelTypeError error("an object",
                                 platform::json::kindName(platform::json::kindOf(*account)));
            error.prependKey("account_detail");
            throw error;
        }
        const JsonObject& detail = account->get_object();
        const Json* name = present(detail, "name");
        if (!name)
            name = present(detail, "username");
        if (name)
            m.itemName = platform::json::anyAsText(*name);
    }

    const QString entryType = lowerText(present(json, "entry_type"));
    if (m.itemType) {
        m.itemType = normalisedItemType(*m.itemType);
    } else if (present(json, "entry_type")) {
        m.itemType =
            entryType == QLatin1String("debit") ? QStringLiteral("Dr") : QStringLiteral("Cr");
    }

    if (!present(json, "rate")) {
        const Json* debit = present(json, "debit_amount");
        const Json* credit = present(json, "credit_amount");
        if (debit && (entryType == QLatin1String("debit") || m.itemType == QLatin1String("Dr")))
            m.rate = rules::decText(*debit);
        else if (credit &&
                 (entryType == QLatin1String("credit") || m.itemType == QLatin1String("Cr")))
            m.rate = rules::decText(*credit);
    }

    if (!present(json, "quantity") && account && account->is_object()) {
        const JsonObject& detail = account->get_object();
        const Json* id = present(detail, "id");
        m.quantity = id ? rules::decText(*id) : std::nullopt;
        if (!m.quantity) {
            const Json* accountId = present(detail, "account_id");
            m.quantity = accountId ? rules::decText(*accountId) : std::nullopt;
        }
    }

    m.hasAccountError = false;
    m.isAccountValid = m.itemName && !m.itemName->isEmpty();
    m.hasAmountError = false;
    m.isAmountValid = m.rate && *m.rate > 0;
}

void readTypeId(AccountingEntryItem& m, const JsonObject& json) {
    const Json* value = present(json, "type_id");
    m.typeId = value ? rules::intText(*value) : std::nullopt;
}

// Only a type id above 0 is sent.
void writeTypeId(const AccountingEntryItem& m, JsonObject& out) {
    if (m.typeId && *m.typeId > 0)
        out["type_id"] = *m.typeId;
}

} // namespace

const ModelSpec& AccountingEntryItem::modelSpec() {
    using M = AccountingEntryItem;
    // In the order of the written line; the fallbacks are read after the fields.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountingEntryItem")
            .field(&M::itemName, "item_name", rules::anyAsText)
            .field(&M::hsnCode, "hsn_code", rules::anyAsText)
            .field(&M::gstTax, {"gst_tax", "gst_salb"}, rules::anyAsText)
            .field(&M::quantity, "quantity", rules::decText)
            .field(&M::rate, "rate", rules::decText)
            .field(&M::alreadyReturnedQuantity, {"already_returned_quantity", "returned_qty"},
                   rules::decText)
            .omitWhenNull()
            .field(&M::taxableAmount, "taxable_amount", rules::decText)
            .field(&M::sgstPercentage, "sgst_percentage", rules::decText)
            .field(&M::cgstPercentage, "cgst_percentage", rules::decText)
            .field(&M::igstPercentage, "igst_percentage", rules::decText)
            .field(&M::sgstAmount, "sgst_amount", rules::decText)
            .field(&M::cgstAmount, "cgst_amount", rules::decText)
            .field(&M::igstAmount, "igst_amount", rules::decText)
            .field(&M::totalAmount, "total_amount", rules::decText)
            .field(&M::itemType, "item_type", rules::anyAsText)
            .custom("type_id", readTypeId, writeTypeId)
            .afterRead(afterRead)
            .build();
    return spec;
}

AccountingEntryItem AccountingEntryItem::fromJson(const JsonObject& json) {
    AccountingEntryItem model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject AccountingEntryItem::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: no identity or account number of a line's account reaches a log.
QString AccountingEntryItem::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
