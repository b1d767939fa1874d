/*
 * Reads a customer of the list from JSON, writes it back and picks the name to show for it. The
 * table in modelSpec() first fills the fields from the record's own keys; then applyProfile runs
 * and, if the record has a "profile_data" object, looks up the shared fields again across both
 * objects. The bank row has its own reader and writer because it may arrive as an object or as a
 * list. Errors of kind are thrown as ModelTypeError with the path to the value prepended on the
 * way out.
 */
#include "corvane/models/entity/customer_list_data.h"

#include "corvane/api/api_log_text.h"
#include "corvane/models/entity/customer_profile.h"
#include "platform/json/model_builder.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

namespace {

// Where one lookup of a customer field looks: in the nested profile or in the record itself.
enum class In : bool { Record, Profile };

// Every key that applyProfile reads. The record and its profile are each walked once to find
// them all, rather than searched key by key, twice over, for forty fields of every customer.
constexpr std::array<std::string_view, 45> kProfileKeys{"company_name",
                                                        "email",
                                                        "city",
                                                        "state",
                                                        "country",
                                                        "address",
                                                        "location",
                                                        "anniversary_date",
                                                        "birthday_date",
                                                        "business_countrycode",
                                                        "business_phoneno",
                                                        "business_countrycode2",
                                                        "business_phoneno2",
                                                        "business_countrycode3",
                                                        "business_phoneno3",
                                                        "flat_house_number",
                                                        "building_society_name",
                                                        "wing",
                                                        "area",
                                                        "latitude",
                                                        "longitude",
                                                        "pin_code",
                                                        "customer_grade_id",
                                                        "tag_id",
                                                        "tags_name",
                                                        "tag_name",
                                                        "customer_grade_name",
                                                        "group_name_id",
                                                        "group_name",
                                                        "TDS",
                                                        "tds",
                                                        "tax_type",
                                                        "registration_type_id",
                                                        "registration_type_name",
                                                        "opening_balance",
                                                        "credit_limit",
                                                        "credit_days",
                                                        "ac_entry_type",
                                                        "pan_number",
                                                        "pan_no",
                                                        "aadhar_number",
                                                        "aadhar_no",
                                                        "gst_number",
                                                        "gst_no",
                                                        "gstin"};

// The slot of a profile key, found while compiling: a key missing from the list does not build.
consteval std::size_t slot(std::string_view key) {
    // The position in the list is the slot, so slot("company_name") is 0 and slot("email") is 1.
    // If a key stood in the list twice, the first position would be returned.
    for (std::size_t i = 0; i < kProfileKeys.size(); ++i) {
        if (kProfileKeys[i] == key)
            return i;
    }
    // Reaching a throw while compiling makes the call no constant expression, which is what turns
    // a mistyped key into a build error.
    throw "not a profile key";
}

// The index is built once, at the first customer with a profile, and shared by all later ones. It
// has to add the keys in the order of kProfileKeys, since applyProfile reads the collected values
// at the positions that slot() computes.
const platform::json::KeyIndex& profileKeys() {
    static const platform::json::KeyIndex keys = [] {
        platform::json::KeyIndex index;
        for (const std::string_view key : kProfileKeys)
            index.add(key); // slots in list order
        return index;
    }();
    return keys;
}

// The values under the profile keys in the record and in its profile.
struct Sources {
    // Both arrays start as null pointers, so a key that is not found stays null and lookUp passes
    // over it. The pointers are borrowed from the JSON being read and must not outlive it.
    std::array<const Json*, kProfileKeys.size()> inRecord{};
    std::array<const Json*, kProfileKeys.size()> inProfile{};
};

// Where one lookup of a customer field looks: the key's slot, in the profile or the record.
struct Lookup {
    // Index into either array of Sources; it comes from slot(), so it is within range.
    std::size_t slot;
    In in;
};

// The first value present and not null, looking left to right.
const Json* lookUp(const Sources& sources, std::initializer_list<Lookup> order) {
    // The order of the list is the precedence. For {city in profile, city in record}, a profile
    // with "city": null and a record with "city": "Pune" gives "Pune", because a JSON null counts
    // as absent.
    for (const Lookup& lookup : order) {
        const Json* value =
            (lookup.in == In::Profile ? sources.inProfile : sources.inRecord)[lookup.slot];
        if (value && !value->is_null())
            return value;
    }
    // Reached when every place is absent or null; textOf and rawOf turn this into an empty field.
    return nullptr;
}

// Accepts the null pointer of a failed lookup, so the calls below can wrap lookUp without a test
// of their own.
std::optional<QString> textOf(const Json* value) {
    return value ? rules::anyAsText(*value) : std::nullopt;
}

// The counterpart of textOf for fields that keep the JSON value in the kind it was sent.
std::optional<Json> rawOf(const Json* value) {
    return value ? rules::rawValue(*value) : std::nullopt;
}

// Fields that the nested profile can supply. The table's own keys already read the record's
// keys; with a profile each of these fields is looked up again across both objects, in order.
void applyProfile(CustomerListData& m, const JsonObject& json) {
    // Throws if "profile_data" is present but neither null nor an object.
    const JsonObject* profile = customerProfileOf(json);
    // Without a profile the values that the table has read stand. An empty profile object does go
    // on, and its fields then come from the record.
    if (!profile)
        return;
    Sources sources;
    // Each array has one element per profile key, as collect() writes by slot; the two must keep
    // the size of kProfileKeys.
    profileKeys().collect(json, sources.inRecord.data());
    profileKeys().collect(*profile, sources.inProfile.data());
    // The usual precedence: the profile's value, else the record's under the same key. If neither
    // has one the result is empty, and assigning it replaces whatever the table had read before.
    const auto raw = [&](std::size_t key) {
        return rawOf(lookUp(sources, {{key, In::Profile}, {key, In::Record}}));
    };
    const auto text = [&](std::size_t key) {
        return textOf(lookUp(sources, {{key, In::Profile}, {key, In::Record}}));
    };
    // Whether a line uses `text` or `raw` has to match the rule of the same field in modelSpec();
    // otherwise the kind of value kept would depend on whether the customer has a profile.
    m.companyName = text(slot("company_name"));
    m.email = text(slot("email"));
    m.city = raw(slot("city"));
    m.state = raw(slot("state"));
    m.country = raw(slot("country"));
    m.address = raw(slot("address"));
    m.location = raw(slot("location"));
    m.anniversaryDate = raw(slot("anniversary_date"));
    m.birthdayDate = raw(slot("birthday_date"));
    m.businessCountrycode = raw(slot("business_countrycode"));
    m.businessPhoneno = raw(slot("business_phoneno"));
    m.businessCountrycode2 = raw(slot("business_countrycode2"));
    m.businessPhoneno2 = raw(slot("business_phoneno2"));
    m.businessCountrycode3 = raw(slot("business_countrycode3"));
    m.businessPhoneno3 = raw(slot("business_phoneno3"));
    m.flatHouseNumber = raw(slot("flat_house_number"));
    m.buildingSocietyName = raw(slot("building_society_name"));
    m.wing = raw(slot("wing"));
    m.area = raw(slot("area"));
    m.latitude = raw(slot("latitude"));
    m.longitude = raw(slot("longitude"));
    m.pinCode = raw(slot("pin_code"));
    m.customerGradeId = raw(slot("customer_grade_id"));
    m.tagId = raw(slot("tag_id"));
    // Both spellings in the profile come before both in the record, so the profile's "tag_name"
    // wins even over the record's "tags_name".
    m.tagsName = rawOf(lookUp(sources, {{slot("tags_name"), In::Profile},
                                        {slot("tag_name"), In::Profile},
                                        {slot("tags_name"), In::Record},
                                        {slot("tag_name"), In::Record}}));
    m.customerGradeName = raw(slot("customer_grade_name"));
    m.groupNameId = raw(slot("group_name_id"));
    m.groupName = text(slot("group_name"));
    // The capital spelling is tried first in the profile, but the small one first in the record,
    // where the table also prefers "tds". The two halves are not interchangeable.
    m.tds = textOf(lookUp(sources, {{slot("TDS"), In::Profile},
                                    {slot("tds"), In::Profile},
                                    {slot("tds"), In::Record},
                                    {slot("TDS"), In::Record}}));
    m.taxType = text(slot("tax_type"));
    m.registrationTypeId = raw(slot("registration_type_id"));
    m.registrationTypeName = text(slot("registration_type_name"));
    m.openingBalance = text(slot("opening_balance"));
    m.creditLimit = text(slot("credit_limit"));
    m.creditDays = text(slot("credit_days"));
    m.acEntryType = text(slot("ac_entry_type"));
    // The short key ranks differently from the long one: the profile's "pan_no" comes last, after
    // both keys of the record. With "pan_no" as A in the profile and B in the record, and no
    // "pan_number" in either, the result is B.
    m.panNumber = textOf(lookUp(sources, {{slot("pan_number"), In::Profile},
                                          {slot("pan_number"), In::Record},
                                          {slot("pan_no"), In::Record},
                                          {slot("pan_no"), In::Profile}}));
    // Same order as for the PAN: the long key in profile and record, then the short key in record
    // and profile.
    m.aadharNumber = textOf(lookUp(sources, {{slot("aadhar_number"), In::Profile},
                                             {slot("aadhar_number"), In::Record},
                                             {slot("aadhar_no"), In::Record},
                                             {slot("aadhar_no"), In::Profile}}));
    // With three spellings the pattern stays: "gst_number" from the profile, then all three from
    // the record, and only then the profile's "gst_no" and "gstin".
    m.gstNumber = textOf(lookUp(sources, {{slot("gst_number"), In::Profile},
                                          {slot("gst_number"), In::Record},
                                          {slot("gst_no"), In::Record},
                                          {slot("gstin"), In::Record},
                                          {slot("gst_no"), In::Profile},
                                          {slot("gstin"), In::Profile}}));
}

// "user_bank_detail": an object is the bank row; a non-empty list gives its first element,
// which must be an object; anything else (an empty list, a text, null) gives no bank row.
void readBankRow(CustomerListData& m, const JsonObject& json) {
    // Cleared first, so that each early return below leaves no bank row, even in a model that
    // already held one.
    m.userBankDetail.reset();
    const Json* value = platform::json::find(json, "user_bank_detail");
    if (!value)
        return;
    const JsonObject* row = nullptr;
    // Remembers the shape the row came in, which decides whether an error path needs the list
    // index.
    bool fromList = false;
    if (value->is_object()) {
        row = &value->get_object();
    } else if (value->is_array() && !value->get_array().empty()) {
        // Only the first element is looked at; further bank rows are dropped without a check of
        // their kind.
        const Json& first = value->get_array().front();
        if (!first.is_object()) {
            ModelTypeError error("an object",
                                 platform::json::kindName(platform::json::kindOf(first)));
            // The path is built from the inside out: first the index, then the key in front of it,
            // so the error points to element 0 under "user_bank_detail".
            error.prependIndex(0);
            error.prependKey("user_bank_detail");
            throw error;
        }
        row = &first.get_object();
        fromList = true;
    }
    // Covers null, a text, a number and an empty list, none of which is treated as an error.
    if (!row)
        return;
    try {
        m.userBankDetail = UserBankDetail::fromJson(*row);
    } catch (ModelTypeError& error) {
        // A bad field in a row from a list gets the index in its path; a row sent as a plain
        // object has none.
        if (fromList)
            error.prependIndex(0);
        error.prependKey("user_bank_detail");
        // Rethrows the same error object, which was caught by reference, so the added path is
        // kept.
        throw;
    }
}

// The key is written in either case, with null when there is no bank row, and readBankRow reads
// that null back as no row. The list form is not restored: a row that came in a list is written as
// a plain object.
void writeBankRow(const CustomerListData& m, JsonObject& json) {
    json.insert_or_assign("user_bank_detail",
                          m.userBankDetail ? Json(m.userBankDetail->toJson()) : Json(nullptr));
}

} // namespace

// For callers that hold the whole record. The returned pointer refers into that record and is
// valid only as long as it lives and is not changed.
const JsonObject* customerProfileOf(const JsonObject& record) {
    return customerProfileIn(platform::json::find(record, "profile_data"));
}

// For callers that have already found the value, as readChoice has after its single pass. Absent
// and null both mean no profile and give a null pointer; an object, even an empty one, is
// returned; a text, number, bool or list throws, with "profile_data" in the error's path.
const JsonObject* customerProfileIn(const Json* value) {
    if (!value || value->is_null())
        return nullptr;
    if (!value->is_object()) {
        ModelTypeError error("an object", platform::json::kindName(platform::json::kindOf(*value)));
        error.prependKey("profile_data");
        throw error;
    }
    return &value->get_object();
}

// A field that the profile can supply has to appear in three places: in this table, in
// kProfileKeys and in applyProfile. If the last is forgotten, the profile's value is ignored
// without an error. Braces list alternative keys for one field, such as "phoneno" and "mobile".
// The phone, the user name, the country code and the flat bank fields are not looked up in the
// profile, so they come from the record alone.
const ModelSpec& CustomerListData::modelSpec() {
    using M = CustomerListData;
    // The record's own keys; fields that the profile can supply are looked up again by
    // applyProfile when the record has one.
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerListData")
            .custom("", &checkCustomerProfile<CustomerListData>, nullptr)
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::phoneno, {"phoneno", "mobile"}, rules::anyAsText)
            .field(&M::username, {"username", "name"}, rules::anyAsText)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .field(&M::countryCode, {"countryCode", "country_code"}, rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::addBy, "add_by", rules::anyAsText)
            .field(&M::addUpdateCheck, "add_update_check", rules::anyAsText)
            .field(&M::accountCreatedBy, "account_created_by", rules::anyAsText)
            .notWritten()
            .records(&M::vehicleList, "vehicle_list", rules::recordListOrNull)
            .records(&M::productList, "product_list", rules::recordListOrNull)
            .field(&M::city, "city", rules::rawValue)
            .field(&M::state, "state", rules::rawValue)
            .field(&M::country, "country", rules::rawValue)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::rawValue)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::inquery, "inquery", rules::anyAsText)
            .field(&M::followUp, "follow_up", rules::rawValue)
            .field(&M::businessCountrycode, "business_countrycode", rules::rawValue)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::rawValue)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::rawValue)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::flatHouseNumber, "flat_house_number", rules::rawValue)
            .field(&M::buildingSocietyName, "building_society_name", rules::rawValue)
            .field(&M::wing, "wing", rules::rawValue)
            .field(&M::area, "area", rules::rawValue)
            .field(&M::latitude, "latitude", rules::rawValue)
            .field(&M::longitude, "longitude", rules::rawValue)
            .field(&M::pinCode, "pin_code", rules::rawValue)
            .field(&M::customerGradeId, "customer_grade_id", rules::rawValue)
            .field(&M::tagId, "tag_id", rules::rawValue)
            .field(&M::tagsName, {"tags_name", "tag_name"}, rules::rawValue)
            .field(&M::customerGradeName, "customer_grade_name", rules::rawValue)
            .field(&M::groupNameId, "group_name_id", rules::rawValue)
            .field(&M::groupName, "group_name", rules::anyAsText)
            .field(&M::tds, {"tds", "TDS"}, rules::anyAsText)
            .field(&M::taxType, "tax_type", rules::anyAsText)
            .notWritten()
            .field(&M::registrationTypeId, "registration_type_id", rules::rawValue)
            .field(&M::registrationTypeName, "registration_type_name", rules::anyAsText)
            .field(&M::openingBalance, "opening_balance", rules::anyAsText)
            .field(&M::creditLimit, "credit_limit", rules::anyAsText)
            .field(&M::creditDays, "credit_days", rules::anyAsText)
            .field(&M::acEntryType, "ac_entry_type", rules::anyAsText)
            .field(&M::bankName, "bank_name", rules::anyAsText)
            .field(&M::ifscCode, "ifsc_code", rules::anyAsText)
            .field(&M::branchName, "branch_name", rules::anyAsText)
            .field(&M::bankAccountNumber, "bank_account_number", rules::anyAsText)
            .field(&M::panNumber, {"pan_number", "pan_no"}, rules::anyAsText)
            .field(&M::aadharNumber, {"aadhar_number", "aadhar_no"}, rules::anyAsText)
            .field(&M::gstNumber, {"gst_number", "gst_no", "gstin"}, rules::anyAsText)
            .field(&M::hasJobsheet, "has_jobsheet", rules::trueTextFlag)
            .field(&M::hasCashBank, "has_cash_bank", rules::trueTextFlag)
            .field(&M::hasPurchase, "has_purchase", rules::trueTextFlag)
            .field(&M::hasSale, "has_sale", rules::trueTextFlag)
            .field(&M::hasJournal, "has_journal", rules::trueTextFlag)
            .field(&M::hasCreditNote, "has_credit_note", rules::trueTextFlag)
            .field(&M::hasCreditExpense, "has_credit_expense", rules::trueTextFlag)
            .field(&M::hasDebitNote, "has_debit_note", rules::trueTextFlag)
            .field(&M::hasDebitExpense, "has_debit_expense", rules::trueTextFlag)
            .field(&M::hasGstExpense, "has_gst_expense", rules::trueTextFlag)
            .field(&M::hasGstAccount, "has_gst_account", rules::trueTextFlag)
            .field(&M::isDeletable, "is_deletable", rules::trueTextFlag)
            .field(&M::categoryId, "category_id", rules::rawValue)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .custom("user_bank_detail", &readBankRow, &writeBankRow)
            .field(&M::purchaseAmc, "purchase_amc", rules::rawListOrNull)
            .afterRead(&applyProfile)
            .build();
    return spec;
}

// Reads into a fresh model, which is returned only if the whole record was accepted; a
// ModelTypeError leaves through here and the partly filled model is discarded.
CustomerListData CustomerListData::fromJson(const platform::json::JsonObject& json) {
    CustomerListData model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

// Writes by the same table that reads. The table has no writer for "profile_data", so values taken
// from the profile go out under the record's own flat keys and the nesting is lost.
platform::json::JsonObject CustomerListData::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: PAN, Aadhaar and account numbers are masked.
QString CustomerListData::toString() const {
    // Starts from the same JSON as toJson(), so a field newly added to the table can show up in
    // the logged text as well.
    return ApiLogText::jsonText(platform::json::Json(toJson()), false);
}

// Takes the first usable name in the order company, user name, bank name, id, so the result is
// never empty. For example, an empty company name, the user name "Unnamed Customer", no bank name
// and the id 42 give "Account 42".
QString CustomerListData::displayName() const {
    // The placeholder "Unnamed Customer" counts as no name, so that a later source can supply a
    // better one. The comparison is exact: another case or an added blank passes as a real name.
    const auto usable = [](const std::optional<QString>& name) {
        return name && !name->isEmpty() && *name != QStringLiteral("Unnamed Customer");
    };
    if (usable(companyName))
        return *companyName;
    if (usable(username))
        return *username;
    // Only emptiness is tested here; the placeholder check covers just the two names above.
    if (bankName && !bankName->isEmpty())
        return *bankName;
    // An id of 0 is treated like a missing one and falls through to the fixed text.
    if (id && *id != 0)
        return QStringLiteral("Account %1").arg(*id);
    return QStringLiteral("Unnamed Account");
}

} // namespace corvane
