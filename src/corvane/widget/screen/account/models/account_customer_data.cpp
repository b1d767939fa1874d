/*
 * Converts an account or customer record between JSON and its C++ model, and picks a name to show
 * for it. Reading has two passes: a field table reads the plain keys, then readNested fills the
 * fields that may sit in a profile or bank object, falling back to the record's own key. Writing
 * uses the same table for flat keys and then adds the bank fields again as a nested row. The order
 * of the passes matters, because the table leaves the nested fields unset and the second pass
 * supplies their values. Values of an unexpected type raise an error that carries the path to the
 * key.
 */
#include "corvane/widget/screen/account/models/account_customer_data.h"

#include "corvane/api/api_log_text.h"
#include "corvane/models/entity/customer_list_data.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;
using M = AccountCustomerData;

namespace {

// The fields read from the profile or the bank object first are read after the table (see
// readNested); the table only writes them.
template <class T>
std::optional<T> readAfterTable(const Json&) {
    // A field registered with this rule gets its value only in readNested. A new one therefore
    // also needs an entry in one of the tables below or its own readChain call, otherwise it stays
    // unset after reading.
    return std::nullopt;
}

// True for the boolean true, the number 1 or the text "true"; false otherwise, absent included.
std::optional<bool> trueOneOrTrueText(const Json& value) {
    // A JSON number can be held as a signed integer, an unsigned integer or a double, so each form
    // is tested. The number 1 and 1.0 give true and 2 gives false. The text comparison is exact,
    // so "True" and "1" give false.
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    if (value.is_string())
        return value.get_string() == "true";
    return false;
}

// The UPI value as the account form holds it: a text unchanged, a list or map as its JSON
// text, any other value as its text form.
std::optional<QString> parseUpiRaw(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return platform::json::toQString(value.get_string());
    // A list of "x" and "y" is kept as the text ["x","y"], so its structure survives in a text
    // field. When that text is read again it is a plain string and passes unchanged.
    if (value.is_array() || value.is_object())
        return platform::json::compactJson(value);
    return platform::json::anyAsText(value);
}

// Throws in every case, and noreturn tells the compiler so; callers can use the value as an object
// right after the call.
[[noreturn]] void refuseAt(const char* key, const Json& value, const char* expected) {
    ModelTypeError error(expected, platform::json::kindName(platform::json::kindOf(value)));
    error.prependKey(key);
    throw error;
}

// "profile_data": an object, or none when absent or null.
const JsonObject* profileOf(const JsonObject& json) {
    const Json* profile = platform::json::find(json, "profile_data");
    // With no profile object, readChain goes straight to the record's own keys.
    if (!profile || profile->is_null())
        return nullptr;
    if (!profile->is_object())
        refuseAt("profile_data", *profile, "an object");
    return &profile->get_object();
}

// "user_bank_detail": an object, or the first element of a non-empty list (an object or
// null); any other value means no bank object.
const JsonObject* bankOf(const JsonObject& json) {
    // More lenient than the profile: a text, a number or null here is ignored, and the bank fields
    // then come from the record's own keys. Only a list whose first element has the wrong type is
    // refused.
    const Json* bank = platform::json::find(json, "user_bank_detail");
    if (!bank)
        return nullptr;
    if (bank->is_object())
        return &bank->get_object();
    if (!bank->is_array() || bank->get_array().empty())
        return nullptr;
    // Only the first element is used; further bank rows in the list are not looked at.
    const Json& first = bank->get_array().front();
    if (first.is_null())
        return nullptr;
    if (!first.is_object()) {
        ModelTypeError error("an object", platform::json::kindName(platform::json::kindOf(first)));
        // The path is built from the inside out, so the index goes in first and the key is put in
        // front of it, giving user_bank_detail and then 0.
        error.prependIndex(0);
        error.prependKey("user_bank_detail");
        throw error;
    }
    return &first.get_object();
}

// Ties a model member to its key inside the nested object and its key in the record itself. The
// two keys are separate because they can differ, as for the TDS field.
template <class T>
struct Nested {
    std::optional<T> M::*member;
    const char* nestedKey;
    const char* ownKey;
};

// A field of the profile or bank object: its value there when present and not null, else the
// record's own key.
template <class T>
void readChain(M& m, const Nested<T>& field, const JsonObject* nested, const char* nestedName,
               const JsonObject& json, std::optional<T> (*rule)(const Json&)) {
    if (nested) {
        const Json* value = platform::json::find(*nested, field.nestedKey);
        // A nested null counts as missing and falls through to the own key, but an empty text
        // counts as a value. With city "A" in the profile and "B" in the record the result is "A";
        // with null in the profile it is "B".
        if (value && !value->is_null()) {
            try {
                m.*field.member = rule(*value);
            } catch (ModelTypeError& error) {
                // The field key is put in front first and the object name second, so the path
                // reads from the outer object to the field. The rethrow passes on the same error
                // with its longer path.
                error.prependKey(field.nestedKey);
                error.prependKey(nestedName);
                throw;
            }
            // A value taken from the nested object ends the search, so a differing value under the
            // record's own key is not used.
            return;
        }
    }
    const Json* value = platform::json::find(json, field.ownKey);
    if (!value || value->is_null()) {
        // Neither place has a value, so the member is cleared explicitly and does not depend on
        // what it held before.
        m.*field.member = std::nullopt;
        return;
    }
    try {
        m.*field.member = rule(*value);
    } catch (ModelTypeError& error) {
        error.prependKey(field.ownKey);
        throw;
    }
}

constexpr Nested<QString> kProfileTexts[] = {
    {&M::companyName, "company_name", "company_name"},
    {&M::address, "address", "address"},
    {&M::location, "location", "location"},
    {&M::city, "city", "city"},
    {&M::state, "state", "state"},
    {&M::country, "country", "country"},
    {&M::latitude, "latitude", "latitude"},
    {&M::longitude, "longitude", "longitude"},
    {&M::anniversaryDate, "anniversary_date", "anniversary_date"},
    {&M::birthdayDate, "birthday_date", "birthday_date"},
    {&M::customerGradeName, "customer_grade_name", "customer_grade_name"},
    {&M::pinCode, "pin_code", "pin_code"},
    {&M::businessCountrycode, "business_countrycode", "business_countrycode"},
    {&M::businessPhoneno, "business_phoneno", "business_phoneno"},
    {&M::businessCountrycode2, "business_countrycode2", "business_countrycode2"},
    {&M::businessPhoneno2, "business_phoneno2", "business_phoneno2"},
    {&M::businessCountrycode3, "business_countrycode3", "business_countrycode3"},
    {&M::businessPhoneno3, "business_phoneno3", "business_phoneno3"},
    {&M::groupName, "group_name", "group_name"},
    // Upper case inside the profile, lower case outside.
    {&M::tds, "TDS", "tds"},
    {&M::registrationTypeName, "registration_type_name", "registration_type_name"},
    {&M::openingBalance, "opening_balance", "opening_balance"},
    {&M::creditLimit, "credit_limit", "credit_limit"},
    {&M::creditDays, "credit_days", "credit_days"},
    {&M::acEntryType, "ac_entry_type", "ac_entry_type"},
    {&M::panNumber, "pan_number", "pan_number"},
    {&M::aadharNumber, "aadhar_number", "aadhar_number"},
    {&M::gstNumber, "gst_number", "gst_number"},
};

// A table of its own because the member type and the rule must agree: these are integers, while
// the other profile fields are stored as text.
constexpr Nested<qint64> kProfileNumbers[] = {
    {&M::customerGradeId, "customer_grade_id", "customer_grade_id"},
    {&M::groupNameId, "group_name_id", "group_name_id"},
    {&M::registrationTypeId, "registration_type_id", "registration_type_id"},
};

constexpr Nested<QString> kBankTexts[] = {
    {&M::bankName, "bank_name", "bank_name"},
    {&M::ifscCode, "ifsc_code", "ifsc_code"},
    {&M::branchName, "branch_name", "branch_name"},
    {&M::bankAccountNumber, "bank_account_number", "bank_account_number"},
};

void readNested(M& m, const JsonObject& json) {
    // Both objects are located before a field is filled, so a badly typed profile or bank object
    // throws before this pass writes to the model.
    const JsonObject* profile = profileOf(json);
    const JsonObject* bank = bankOf(json);
    for (const auto& field : kProfileTexts)
        readChain(m, field, profile, "profile_data", json, rules::anyAsText);
    for (const auto& field : kProfileNumbers)
        readChain(m, field, profile, "profile_data", json, rules::numberAsInteger);
    for (const auto& field : kBankTexts)
        readChain(m, field, bank, "user_bank_detail", json, rules::anyAsText);
    // Read outside the bank table because it needs its own rule: parseUpiRaw keeps lists and maps
    // as JSON text.
    readChain(m, Nested<QString>{&M::upiId, "upi_id", "upi_id"}, bank, "user_bank_detail", json,
              parseUpiRaw);
    readChain(m, Nested<qint64>{&M::useForBank, "use_for_bank", "use_for_bank"}, bank,
              "user_bank_detail", json, rules::numberAsInteger);
}

// An unset text becomes an explicit JSON null, so the key is still present in the row.
Json textOrNull(const std::optional<QString>& text) {
    return text ? platform::json::toJsonString(*text) : Json();
}

// The bank fields once more as the nested bank row, last.
void writeBankRow(const M& m, JsonObject& out) {
    // The row is written with its six keys even when they are all null. Reading it back works in
    // that case too, since readChain treats a nested null as missing and looks at the flat key.
    JsonObject row;
    row["bank_name"] = textOrNull(m.bankName);
    row["ifsc_code"] = textOrNull(m.ifscCode);
    row["branch_name"] = textOrNull(m.branchName);
    row["bank_account_number"] = textOrNull(m.bankAccountNumber);
    row["upi_id"] = textOrNull(m.upiId);
    row["use_for_bank"] = m.useForBank ? Json(*m.useForBank) : Json();
    // Assigning by key replaces an existing value of that name in the output.
    out["user_bank_detail"] = std::move(row);
}

} // namespace

QString AccountCustomerData::displayName() const {
    // This text is a filler name, so it is treated like no name at all. A company name of "Unnamed
    // Customer" with the username "Shop A" gives "Shop A".
    static const QString unnamed = QStringLiteral("Unnamed Customer");
    if (companyName && !companyName->isEmpty() && *companyName != unnamed)
        return *companyName;
    if (username && !username->isEmpty() && *username != unnamed)
        return *username;
    // The bank name is a later choice, used for records that have neither a usable company name
    // nor a usable username. It is tested only for being empty.
    if (bankName && !bankName->isEmpty())
        return *bankName;
    // An id of 7 gives "Account 7", so records without a name can still be told apart.
    if (id)
        return QStringLiteral("Account ") + QString::number(*id);
    return QStringLiteral("Unnamed Account");
}

AccountCustomerData AccountCustomerData::fromCustomerListData(const CustomerListData& party) {
    // Going through JSON applies the same key names, fallbacks and type rules as a record read
    // directly. A field is carried over only if the party writes it under a key that this model
    // reads.
    return fromJson(party.toJson());
}

const ModelSpec& AccountCustomerData::modelSpec() {
    // Built on the first call and reused afterwards; the language makes this initialisation happen
    // once even when threads race. Fields with two keys accept either name on reading. The country
    // code is written under "country_code" even if it was read from "countryCode". The hooks at
    // the end connect readNested and writeBankRow to reading and writing.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountCustomerData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::countryCode, {"countryCode", "country_code"}, rules::anyAsText)
            .writtenAs("country_code")
            .field(&M::phoneno, {"phoneno", "mobile"}, rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::username, {"username", "name"}, rules::anyAsText)
            .field(&M::companyName, "company_name", readAfterTable<QString>)
            .field(&M::address, "address", readAfterTable<QString>)
            .field(&M::location, "location", readAfterTable<QString>)
            .field(&M::city, "city", readAfterTable<QString>)
            .field(&M::state, "state", readAfterTable<QString>)
            .field(&M::country, "country", readAfterTable<QString>)
            .field(&M::latitude, "latitude", readAfterTable<QString>)
            .field(&M::longitude, "longitude", readAfterTable<QString>)
            .field(&M::anniversaryDate, "anniversary_date", readAfterTable<QString>)
            .field(&M::birthdayDate, "birthday_date", readAfterTable<QString>)
            .field(&M::customerGradeId, "customer_grade_id", readAfterTable<qint64>)
            .field(&M::customerGradeName, "customer_grade_name", readAfterTable<QString>)
            .field(&M::pinCode, "pin_code", readAfterTable<QString>)
            .field(&M::businessCountrycode, "business_countrycode", readAfterTable<QString>)
            .field(&M::businessPhoneno, "business_phoneno", readAfterTable<QString>)
            .field(&M::businessCountrycode2, "business_countrycode2", readAfterTable<QString>)
            .field(&M::businessPhoneno2, "business_phoneno2", readAfterTable<QString>)
            .field(&M::businessCountrycode3, "business_countrycode3", readAfterTable<QString>)
            .field(&M::businessPhoneno3, "business_phoneno3", readAfterTable<QString>)
            .field(&M::groupNameId, "group_name_id", readAfterTable<qint64>)
            .field(&M::groupName, "group_name", readAfterTable<QString>)
            .field(&M::tds, "tds", readAfterTable<QString>)
            .field(&M::registrationTypeId, "registration_type_id", readAfterTable<qint64>)
            .field(&M::registrationTypeName, "registration_type_name", readAfterTable<QString>)
            .field(&M::openingBalance, "opening_balance", readAfterTable<QString>)
            .field(&M::creditLimit, "credit_limit", readAfterTable<QString>)
            .field(&M::creditDays, "credit_days", readAfterTable<QString>)
            .field(&M::acEntryType, "ac_entry_type", readAfterTable<QString>)
            .field(&M::bankName, "bank_name", readAfterTable<QString>)
            .field(&M::ifscCode, "ifsc_code", readAfterTable<QString>)
            .field(&M::branchName, "branch_name", readAfterTable<QString>)
            .field(&M::bankAccountNumber, "bank_account_number", readAfterTable<QString>)
            .field(&M::panNumber, "pan_number", readAfterTable<QString>)
            .field(&M::aadharNumber, "aadhar_number", readAfterTable<QString>)
            .field(&M::gstNumber, "gst_number", readAfterTable<QString>)
            .field(&M::addBy, "add_by", rules::anyAsText)
            .field(&M::isDeletable, "is_deletable", trueOneOrTrueText)
            .field(&M::upiId, "upi_id", readAfterTable<QString>)
            .field(&M::useForBank, "use_for_bank", readAfterTable<qint64>)
            .afterRead(readNested)
            .afterWrite(writeBankRow)
            .build();
    return spec;
}

AccountCustomerData AccountCustomerData::fromJson(const JsonObject& json) {
    AccountCustomerData model;
    // The model starts with default values and is filled in place. A type error leaves this method
    // as an exception, so a caller does not receive a half-read model.
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject AccountCustomerData::toJson() const {
    // Nested profile values are written flat, with no profile object around them. They can still
    // be read again, because readChain falls back to the flat keys; TDS, for example, goes out as
    // "tds", which is its own key.
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: PAN, Aadhaar and account number are masked.
QString AccountCustomerData::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
