/*
 * Maps the office helpline's keys to text fields, and modelSpec() hands out the one table that
 * describes them.
 */
#include "corvane/models/entity/contact_us_list_office_helpline.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The keys have to match letter for letter, capitals and blanks included. Several phone numbers in
// "Contact Phone" stay one text here, and splitting it at the ", " is left to the code that uses
// it.
const ModelSpec& ContactUsListOfficeHelpline::modelSpec() {
    using M = ContactUsListOfficeHelpline;
    static const ModelSpec spec = ModelBuilder<M>("ContactUsListOfficeHelpline")
                                      .field(&M::contactPhone, "Contact Phone", rules::anyAsText)
                                      .field(&M::whatsappNo, "Whatsapp No", rules::anyAsText)
                                      .field(&M::contactEmail, "Contact Email", rules::anyAsText)
                                      .field(&M::address, "Address", rules::anyAsText)
                                      .field(&M::openingHours, "Opening Hours", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ContactUsListOfficeHelpline)

} // namespace corvane
