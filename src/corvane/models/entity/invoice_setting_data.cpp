/*
 * Ties the invoice layout of a business to its JSON keys. Apart from the two integer ids, values
 * of any kind are taken and held as text, so that switches, id lists and numbers reach the callers
 * in one form.
 */
#include "corvane/models/entity/invoice_setting_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& InvoiceSettingData::modelSpec() {
    using M = InvoiceSettingData;
    // A switch sent as 1 or as "1" is held as "1" either way, so code that tests it must compare
    // with the text. A single term id sent as the number 7 becomes "7", which has the same form as
    // a joined list such as "3,7" and can be split the same way. The start number is text too, so
    // "001" keeps its zeros.
    static const ModelSpec spec =
        ModelBuilder<M>("InvoiceSettingData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::invoiceHeaderImage, "invoice_header_image", rules::anyAsText)
            .field(&M::invoiceHeaderImageCheck, "invoice_header_image_check", rules::anyAsText)
            .field(&M::invoiceTermId, "invoice_term_id", rules::anyAsText)
            .field(&M::invoiceFooterLogoId, "invoice_footer_logo_id", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::anyAsText)
            .field(&M::headerImageUrl, "header_image_url", rules::anyAsText)
            .field(&M::bankDetailCheck, "bank_detail_check", rules::anyAsText)
            .field(&M::digitalSignatureCheck, "digital_signature_check", rules::anyAsText)
            .field(&M::logoCheck, "logo_check", rules::anyAsText)
            .field(&M::invoicePrefix, "invoice_prefix", rules::anyAsText)
            .field(&M::isInvoicePrefixShow, "is_invoice_prefix_show", rules::anyAsText)
            .field(&M::isInvoiceYearShow, "is_invoice_year_show", rules::anyAsText)
            .field(&M::invoiceNumberStart, "invoice_number_start", rules::anyAsText)
            .field(&M::isEmployeeNameShow, "is_employee_name_show", rules::anyAsText)
            .field(&M::isCheckRoundOff, "is_check_round_off", rules::anyAsText)
            .field(&M::isCheckTransportation, "is_check_transportation", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceSettingData)

} // namespace corvane
