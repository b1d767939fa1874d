#include "corvane/models/entity/customer_choice.h"

#include "corvane/models/entity/customer_profile.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <array>
#include <cstring>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::anyAsTextOf;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::keyIs;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;
using platform::json::RowTextMemo;

namespace {

// The members a choice reads, found in one pass over a customer's members (the last of a key
// written twice, as a search of the table's keys finds it).
struct ChoiceMembers {
    const Json* id = nullptr;
    const Json* phoneno = nullptr;
    const Json* mobile = nullptr;
    const Json* username = nullptr;
    const Json* name = nullptr;
    const Json* companyName = nullptr;
    const Json* countryCode = nullptr;
    const Json* profile = nullptr;
};

ChoiceMembers membersOf(const JsonObject& json) {
    ChoiceMembers found;
    for (const auto& member : json) {
        const boost::json::string_view key = member.key();
        const Json* value = &member.value();
        switch (key.size()) {
        case 2:
            if (keyIs(key, "id"))
                found.id = value;
            break;
        case 4:
            if (keyIs(key, "name"))
                found.name = value;
            break;
        case 6:
            if (keyIs(key, "mobile"))
                found.mobile = value;
            break;
        case 7:
            if (keyIs(key, "phoneno"))
                found.phoneno = value;
            break;
        case 8:
            if (keyIs(key, "username"))
                found.username = value;
            break;
        case 11:
            if (keyIs(key, "countryCode"))
                found.countryCode = value;
            break;
        case 12:
            if (keyIs(key, "company_name"))
                found.companyName = value;
            else if (keyIs(key, "profile_data"))
                found.profile = value;
            break;
        default:
            break;
        }
    }
    return found;
}

// The first of two keys that is present and not null (else the second, present or not).
const Json* firstOf(const Json* first, const Json* second) {
    return first && !first->is_null() ? first : second;
}

// The memos of the four texts of the rows of one page.
struct PageMemos {
    RowTextMemo phone;
    RowTextMemo name;
    RowTextMemo company;
    RowTextMemo countryCode;
};

// A customer's five fields by the customer record's rules: the profile's kind is checked
// first, the id is a number (a decimal cut to its whole part, anything else refused), the
// texts take any value, and a company name in the profile (present and not null) wins.
void readChoice(CustomerChoice& m, const JsonObject& json, PageMemos* memos) {
    const ChoiceMembers found = membersOf(json);
    const JsonObject* profile = customerProfileIn(found.profile);
    if (found.id != nullptr) {
        if (found.id->is_int64()) {
            m.id = found.id->get_int64();
        } else {
            try {
                m.id = rules::numberAsInteger(*found.id);
            } catch (ModelTypeError& error) {
                error.prependKey("id");
                throw;
            }
        }
    }
    m.phoneno = anyAsTextOf(firstOf(found.phoneno, found.mobile), memos ? &memos->phone : nullptr);
    m.username = anyAsTextOf(firstOf(found.username, found.name), memos ? &memos->name : nullptr);
    m.companyName = anyAsTextOf(found.companyName, memos ? &memos->company : nullptr);
    m.countryCode = anyAsTextOf(found.countryCode, memos ? &memos->countryCode : nullptr);
    if (profile != nullptr) {
        const Json* company = platform::json::find(*profile, "company_name");
        if (company && !company->is_null())
            m.companyName = rules::anyAsText(*company);
    }
}

void readOneChoice(CustomerChoice& m, const JsonObject& json) {
    readChoice(m, json, nullptr);
}

// The rows under "data", else "customer_list" (the first present and not null), as a strict
// list of records: none without either, a value of another kind or an element that is no
// object refuses the page.
void readPageRows(CustomerChoicePage& m, const JsonObject& json) {
    static constexpr std::array<std::string_view, 2> kKeys{"data", "customer_list"};
    const Json* rows = nullptr;
    std::string_view key;
    for (const std::string_view candidate : kKeys) {
        const Json* value = platform::json::find(json, candidate);
        if (value && !value->is_null()) {
            rows = value;
            key = candidate;
            break;
        }
    }
    if (rows == nullptr)
        return;
    PageMemos memos;
    m.data = platform::json::readRecordRows<CustomerChoice>(
        *rows, key, [&memos](CustomerChoice& choice, const JsonObject& object) {
            readChoice(choice, object, &memos);
        });
}

} // namespace

const ModelSpec& CustomerChoice::modelSpec() {
    using M = CustomerChoice;
    // The five fields in one pass over the customer's members (a customer row carries a few
    // more keys, and a picker reads a page of them at every scroll to the end).
    static const ModelSpec spec =
        ModelBuilder<M>("CustomerChoice").custom("", &readOneChoice, nullptr).noToJson().build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CustomerChoice)

const ModelSpec& CustomerChoicePage::modelSpec() {
    using M = CustomerChoicePage;
    static const ModelSpec spec = ModelBuilder<M>("CustomerChoicePage")
                                      .custom("data", &readPageRows, nullptr)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(CustomerChoicePage)

} // namespace corvane
