/*
 * Ties the members of a campaign row, and of the list answer around it, to their JSON keys and to
 * the rules that read them. The list's spec takes its rows as records, so a change to the row's
 * spec also changes what a list yields.
 */
#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& WhatsAppCampaignData::modelSpec() {
    using M = WhatsAppCampaignData;
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // id and the three totals go through integer rules; the rest, template_id and
    // customer_group_id included, become text and need converting before they are compared with a
    // number.
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppCampaignData")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::campaignTitle, "campaign_title", rules::anyAsText)
            .field(&M::templateName, "template_name", rules::anyAsText)
            .field(&M::templateId, "template_id", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .field(&M::scheduleAt, "schedule_at", rules::anyAsText)
            .field(&M::scheduleType, "schedule_type", rules::anyAsText)
            .field(&M::totalTarget, "total_target", rules::parsedInteger)
            .field(&M::totalSent, "total_sent", rules::parsedInteger)
            .field(&M::totalFailed, "total_failed", rules::parsedInteger)
            .field(&M::companyBrand, "company_brand", rules::anyAsText)
            .field(&M::vehicleType, "vehicle_type", rules::anyAsText)
            .field(&M::fuelType, "fuel_type", rules::anyAsText)
            .field(&M::gearType, "gear_type", rules::anyAsText)
            .field(&M::customerGroupId, "customer_group_id", rules::anyAsText)
            .field(&M::customerType, "customer_type", rules::anyAsText)
            .field(&M::directContact, "direct_contact", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppCampaignData)

const ModelSpec& WhatsAppCampaignListEntity::modelSpec() {
    using M = WhatsAppCampaignListEntity;
    // A modifier applies to the field just before it, so its place in the chain matters: the first
    // notWritten belongs to summary, the second to total_page. Both are read but left out on
    // writing, so a total_page of 4, written and read back, comes out as the default 1.
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppCampaignListEntity")
            .field(&M::status, {"status", "success"}, rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .omitWhenNull()
            .record(&M::summary, "summary", rules::recordOrNull)
            .notWritten()
            .field(&M::totalPage, "total_page", rules::intText)
            .orDefaultIfMissing(1)
            .notWritten()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppCampaignListEntity)

} // namespace corvane
