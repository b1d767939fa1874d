#include "corvane/models/entity/customer_choice.h"

#include "corvane/models/entity/customer_profile.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <array>
#include <cstring>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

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

template <std::size_t N>
bool keyIs(boost::json::string_view key, const char (&name)[N]) {
    return std::memcmp(key.data(), name, N - 1) == 0;
}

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

// A JSON string as text: a plain ASCII string widened in one loop (most names and every
// phone number), anything else decoded from UTF-8 as every text of an answer is.
QString textOfString(const boost::json::string& value) {
    const std::size_t size = value.size();
    if (size == 0)
        return platform::json::toQString(value);
    const char* bytes = value.data();
    QString text(qsizetype(size), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    unsigned char high = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        high |= byte;
        out[i] = byte;
    }
    if (high >= 0x80)
        return platform::json::toQString(value);
    return text;
}

// The JSON string a text field of a page's rows read last and the text made of it: the rows
// repeat their country codes and companies, and a row whose string has the same bytes shares
// the text read before (a reference, not a copy). Points into the answer being read, so it
// lives no longer than that reading.
struct TextMemo {
    const char* data = nullptr;
    std::size_t size = 0;
    QString text;
};

// The text of a value by the any-as-text rule: null gives none, a string is taken as it is,
// any other value its text form.
std::optional<QString> textOf(const Json* value, TextMemo* memo) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        return rules::anyAsText(*value);
    const boost::json::string& string = value->get_string();
    if (memo == nullptr)
        return textOfString(string);
    if (memo->data != nullptr && memo->size == string.size() &&
        std::memcmp(memo->data, string.data(), string.size()) == 0)
        return memo->text;
    memo->data = string.data();
    memo->size = string.size();
    memo->text = textOfString(string);
    return memo->text;
}

// The memos of the four texts of the rows of one page.
struct PageMemos {
    TextMemo phone;
    TextMemo name;
    TextMemo company;
    TextMemo countryCode;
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
    m.phoneno = textOf(firstOf(found.phoneno, found.mobile), memos ? &memos->phone : nullptr);
    m.username = textOf(firstOf(found.username, found.name), memos ? &memos->name : nullptr);
    m.companyName = textOf(found.companyName, memos ? &memos->company : nullptr);
    m.countryCode = textOf(found.countryCode, memos ? &memos->countryCode : nullptr);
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
    if (!rows->is_array()) {
        ModelTypeError error("a list", platform::json::kindName(platform::json::kindOf(*rows)));
        error.prependKey(key);
        throw error;
    }
    const boost::json::array& elements = rows->get_array();
    QList<CustomerChoice> out;
    out.reserve(qsizetype(elements.size()));
    PageMemos memos;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Json& element = elements[i];
        try {
            if (!element.is_object())
                throw ModelTypeError("an object",
                                     platform::json::kindName(platform::json::kindOf(element)));
            readChoice(out.emplaceBack(), element.get_object(), &memos);
        } catch (ModelTypeError& error) {
            error.prependIndex(qsizetype(i));
            error.prependKey(key);
            throw;
        }
    }
    m.data = std::move(out);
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
