/*
 * Ties the invoice layout answer to JSON, with the layout itself read by the table of
 * InvoiceSettingData.
 */
#include "corvane/models/entity/invoice_setting_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& InvoiceSettingEntity::modelSpec() {
    using M = InvoiceSettingEntity;
    // "invoice_setting" is one object and not a list, hence record instead of records; it may be
    // null, so check it before use.
    static const ModelSpec spec =
        ModelBuilder<M>("InvoiceSettingEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .record(&M::invoiceSetting, "invoice_setting", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceSettingEntity)

} // namespace corvane
