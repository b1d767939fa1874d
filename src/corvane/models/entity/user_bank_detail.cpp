#include "corvane/models/entity/user_bank_detail.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_builder.h"

#include <string_view>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;

namespace {

// The UPI value as it is kept: a text that looks like a JSON array is decoded (the server
// stores several UPI ids that way); a text that does not decode, any other text and any value
// that is not text stay as they are.
// Kept on the heap, not in the arena of the answer or of the decoded text (see heapCopy).
std::optional<Json> parseUpiRaw(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        return platform::json::heapCopy(value);
    const auto& text = value.get_string();
    const std::string_view view(text.data(), text.size());
    if (view.size() >= 2 && view.front() == '[' && view.back() == ']') {
        if (const std::optional<Json> decoded = platform::json::tryParseJson(view))
            return platform::json::heapCopy(*decoded);
    }
    return platform::json::heapCopy(value);
}

} // namespace

const platform::json::ModelSpec& UserBankDetail::modelSpec() {
    using M = UserBankDetail;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>("UserBankDetail")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .field(&M::businessId, "business_id", rules::rawValue)
            .field(&M::bankName, "bank_name", rules::anyAsText)
            .field(&M::ifscCode, "ifsc_code", rules::anyAsText)
            .field(&M::bankAccountNumber, "bank_account_number", rules::anyAsText)
            .field(&M::branchName, "branch_name", rules::anyAsText)
            .field(&M::upiId, "upi_id", parseUpiRaw)
            .field(&M::bankHolderName, "bank_holder_name", rules::anyAsText)
            .field(&M::qrcodeImage, "qrcode_image", rules::anyAsText)
            .field(&M::qrcodeImageUrl, "qrcode_image_url", rules::anyAsText)
            .field(&M::useForBank, "use_for_bank", rules::numberAsInteger)
            .field(&M::useForUpi, "use_for_upi", rules::rawValue)
            .build();
    return spec;
}

UserBankDetail UserBankDetail::fromJson(const platform::json::JsonObject& json) {
    UserBankDetail model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

platform::json::JsonObject UserBankDetail::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: the account number is masked.
QString UserBankDetail::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
