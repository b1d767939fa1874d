/*
 * Maps the JSON of a WhatsApp delivery report onto three read-only models: the totals, one
 * recipient row, and the response that holds both. Each modelSpec() pairs JSON keys with members
 * through shared rules, and uses a custom step where a key needs more than a rule. Charges go
 * through chargeOf, which yields a Money or throws, and are then read a second time from the same
 * key as text. Keys that are checked but not stored go through checkKind. Both helpers throw a
 * ModelTypeError carrying the key, so a bad value stops the read instead of becoming a default.
 */
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"

#include "corvane/whatsapp_integration/models/whatsapp_charge.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::number::Money;

namespace {

// A charge: absent or null is 0; a number is its amount; any other value's text form must
// read as an amount, else the whole answer is refused.
Money chargeOf(const JsonObject& json, std::string_view key) {
    const Json* value = platform::json::find(json, key);
    // Absent and null are settled here, so the branches below can dereference value and the error
    // further down is kept for values that are present but unreadable.
    if (value == nullptr || value->is_null())
        return {};
    std::optional<Money> amount;
    // Integers are widened to double before fromNumber; a double holds whole numbers exactly up to
    // 2^53. Text, booleans, lists and objects fall to the last branch and are judged by their text
    // form.
    if (value->is_int64())
        amount = Money::fromNumber(double(value->get_int64()));
    else if (value->is_uint64())
        amount = Money::fromNumber(double(value->get_uint64()));
    else if (value->is_double())
        amount = Money::fromNumber(value->get_double());
    else
        amount = Money::fromText(platform::json::anyAsText(*value));
    // An empty amount means the conversion failed, which differs from a valid amount of 0: the
    // text "abc" throws here, while "0" passes on as zero.
    if (!amount) {
        platform::json::ModelTypeError error("a decimal number", "text that is no number");
        // Names the offending key in the error, since the error itself is built without knowing
        // where the value sat.
        error.prependKey(key);
        throw error;
    }
    return *amount;
}

// A key that is not kept but whose kind is still checked: `accepts` false refuses the answer.
void checkKind(const JsonObject& json, std::string_view key, bool (*accepts)(const Json&),
               const char* expected) {
    const Json* value = platform::json::find(json, key);
    // Null is tested before accepts runs, so the predicates handed in need not allow for it.
    if (value == nullptr || value->is_null() || accepts(*value))
        return;
    platform::json::ModelTypeError error(expected, "a value of another kind");
    error.prependKey(key);
    throw error;
}

} // namespace

const ModelSpec& WhatsAppTemplateReportSummary::modelSpec() {
    using M = WhatsAppTemplateReportSummary;
    // Built on the first call and kept for the life of the program; C++ runs this initialisation
    // once even when threads race to it. The lambdas capture nothing, so they hold no reference to
    // a particular model or answer.
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateReportSummary")
            .field(&M::sent, "sent", rules::integerOrNull)
            .custom(
                "sent_charge",
                [](M& m, const JsonObject& j) {
                    // chargeOf runs first and may throw, so the text is taken only from a value
                    // already accepted as an amount. The same order holds for the other five
                    // charges; keep each pair on the same key, or the amount and its text would
                    // describe different charges.
                    m.sentCharge = chargeOf(j, "sent_charge");
                    m.sentChargeText = whatsAppChargeOf(platform::json::find(j, "sent_charge"));
                },
                nullptr)
            .field(&M::delivered, "delivered", rules::integerOrNull)
            .custom(
                "delivered_charge",
                [](M& m, const JsonObject& j) {
                    m.deliveredCharge = chargeOf(j, "delivered_charge");
                    m.deliveredChargeText =
                        whatsAppChargeOf(platform::json::find(j, "delivered_charge"));
                },
                nullptr)
            .field(&M::read, "read", rules::integerOrNull)
            .custom(
                "read_charge",
                [](M& m, const JsonObject& j) {
                    m.readCharge = chargeOf(j, "read_charge");
                    m.readChargeText = whatsAppChargeOf(platform::json::find(j, "read_charge"));
                },
                nullptr)
            .field(&M::failed, "failed", rules::integerOrNull)
            .custom(
                "failed_charge",
                [](M& m, const JsonObject& j) {
                    m.failedCharge = chargeOf(j, "failed_charge");
                    m.failedChargeText = whatsAppChargeOf(platform::json::find(j, "failed_charge"));
                },
                nullptr)
            .field(&M::pending, "pending", rules::integerOrNull)
            .custom(
                "pending_charge",
                [](M& m, const JsonObject& j) {
                    m.pendingCharge = chargeOf(j, "pending_charge");
                    m.pendingChargeText =
                        whatsAppChargeOf(platform::json::find(j, "pending_charge"));
                },
                nullptr)
            .field(&M::total, {"Total", "total"}, rules::integerOrNull)
            .custom(
                "total_charge",
                [](M& m, const JsonObject& j) {
                    m.totalCharge = chargeOf(j, "total_charge");
                    m.totalChargeText = whatsAppChargeOf(platform::json::find(j, "total_charge"));
                },
                nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateReportSummary)

const ModelSpec& WhatsAppTemplateReportData::modelSpec() {
    using M = WhatsAppTemplateReportData;
    // Unlike the summary, this table needs no amounts: its members are optional integers and
    // texts, and its one custom step stores nothing.
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateReportData")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::userId, "user_id", rules::integerOrNull)
            .field(&M::username, "username", rules::textOrNull)
            .field(&M::phoneNumber, "phone_number", rules::textOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::errorInfo, "error_info", rules::textOrNull)
            .field(&M::lastUpdated, "last_updated", rules::textOrNull)
            .custom(
                "wamid",
                [](M&, const JsonObject& j) {
                    // The model parameter is unnamed because the value is dropped; the step exists
                    // for its throw. A number such as 12 under this key is refused, while null or
                    // a missing key passes.
                    checkKind(
                        j, "wamid", [](const Json& v) { return v.is_string(); }, "a text");
                },
                nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateReportData)

const ModelSpec& WhatsAppTemplateReportResponse::modelSpec() {
    using M = WhatsAppTemplateReportResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateReportResponse")
            .field(&M::success, "success", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .record(&M::summary, "summary", rules::recordOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .custom(
                "total_page",
                [](M&, const JsonObject& j) {
                    // Both integer forms are accepted, signed and unsigned, so a large count is
                    // not refused for its storage form. A value held as a double is refused even
                    // when it is whole.
                    checkKind(
                        j, "total_page",
                        [](const Json& v) { return v.is_int64() || v.is_uint64(); }, "an integer");
                },
                nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateReportResponse)

} // namespace corvane
