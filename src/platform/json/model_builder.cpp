#include "platform/json/model_builder.h"

#include "platform/json/text_forms.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform::json {

namespace {

const Json& nullJson() {
    static const Json value;
    return value;
}

template <class T>
std::optional<T>& slotAs(void* slot) {
    return *static_cast<std::optional<T>*>(slot);
}

template <class T>
const std::optional<T>& slotAs(const void* slot) {
    return *static_cast<const std::optional<T>*>(slot);
}

template <class Rule, class T>
bool applyScalar(ErasedFunction rule, const Json& value, void* slot) {
    std::optional<T>& target = slotAs<T>(slot);
    target = reinterpret_cast<Rule>(rule)(value);
    return target.has_value();
}

// The keys of the record read last, by position, with their slots in a table's KeyIndex. The
// records of one list nearly always carry the same keys in the same order: a member whose key
// is the one at its place in the record before takes that key's slot after one comparison,
// without hashing the key and probing the index. Holds pointers into the previous record of
// the list being read, so it lives no longer than the reading of one tree.
//
// The records nested in the records of a list (a row's vehicle, a row's own lists) repeat
// their keys' order just as well: a hint keeps one hint for each nested record or record list
// field of its table, made when first needed.
//
// The rows of a list repeat their texts too (dates, payment and invoice types, GST slabs, units,
// names of the same party): a hint keeps, for each text field, the JSON string read last and
// the text the field's rule made of it. A row whose string has the same bytes shares that text
// (a reference, no copy), so a page of rows holds one copy of each repeated text and its reading
// allocates and later frees far fewer blocks. The rule of a field is a function of the value
// alone, so the shared text is the one the rule would make.
class KeyOrderHint final {
public:
    // The text read last for field `index` of the table.
    struct TextMemo {
        const char* data = nullptr;
        std::size_t size = 0;
        QString text;

        [[nodiscard]] bool matches(const boost::json::string& value) const {
            return data != nullptr && size == value.size() &&
                   std::memcmp(data, value.data(), size) == 0;
        }
    };
    TextMemo& text(std::size_t index) {
        if (m_texts.size() <= index)
            m_texts.resize(index + 1);
        return m_texts[index];
    }

    // The hint for the nested record or record list of field `index` of the table.
    KeyOrderHint& nested(std::size_t index) {
        if (m_nested.size() <= index)
            m_nested.resize(index + 1);
        if (!m_nested[index])
            m_nested[index] = std::make_unique<KeyOrderHint>();
        return *m_nested[index];
    }

    // collectKeys, taking slots from the record before where its keys are the same, and
    // keeping the keys of `object` for the next record.
    void collect(const ModelSpec& spec, const JsonObject& object, const Json** found,
                 std::uint64_t* visit) {
        std::fill_n(found, spec.keys.size(), nullptr);
        if (m_entries.size() < object.size())
            m_entries.resize(object.size());
        Entry* entry = m_entries.data();
        for (const auto& member : object) {
            const auto key = member.key();
            if (entry->data == nullptr || entry->size != key.size() ||
                std::memcmp(entry->data, key.data(), key.size()) != 0) {
                entry->data = key.data();
                entry->size = key.size();
                entry->slot = spec.keys.slotOf(std::string_view(key.data(), key.size()));
            }
            if (entry->slot >= 0)
                noteKey(spec, entry->slot, &member.value(), found, visit);
            ++entry;
        }
    }

    // The value of key slot `slot` found, and its fields marked to be visited (when `visit`).
    static void noteKey(const ModelSpec& spec, int slot, const Json* value, const Json** found,
                        std::uint64_t* visit) {
        found[slot] = value;
        if (!visit)
            return;
        const std::uint64_t* fields = spec.fieldsOfKey.data() + std::size_t(slot) * spec.maskWords;
        for (std::size_t w = 0; w < spec.maskWords; ++w)
            visit[w] |= fields[w];
    }

private:
    struct Entry {
        const char* data = nullptr;
        std::size_t size = 0;
        int slot = -1;
    };
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<KeyOrderHint>> m_nested;
    std::vector<TextMemo> m_texts;
};

// `fresh`: the model is as its default constructor left it (see readNewModel).
void readRecord(const ModelSpec& spec, const JsonObject& json, void* model, KeyOrderHint* hint,
                bool fresh);

// `hint`: the hint of this field kept by the record being read, when it is read with one.
void readRecordList(const FieldSpec& field, const JsonArray& array, void* slot,
                    KeyOrderHint* hint) {
    void* list = field.ops->emplace(slot);
    const ModelSpec& spec = field.ops->spec();
    KeyOrderHint ownHint; // the records of one list share their keys' order
    if (!hint)
        hint = &ownHint;
    const std::size_t count = array.size();
    // One allocation for the whole list: growing it element by element moves every record
    // read so far each time the list reallocates.
    field.ops->reserve(list, static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const Json& element = array[i];
        if (element.is_object()) {
            void* item = field.ops->append(list);
            try {
                readRecord(spec, element.get_object(), item, hint, true);
            } catch (ModelTypeError& error) {
                error.prependIndex(static_cast<qsizetype>(i));
                throw;
            }
        } else if (field.listRule.badElement == RecordListRule::BadElement::Fail) {
            ModelTypeError error("an object", kindName(kindOf(element)));
            error.prependIndex(static_cast<qsizetype>(i));
            throw error;
        }
    }
}

// Applies the field's rule to one value; true when the field now holds a value. `hint`: the
// field's own hint when the record is read with one (nested records and record lists only).
bool applyRule(const FieldSpec& field, const Json& value, void* slot, KeyOrderHint* hint) {
    switch (field.kind) {
    case SlotKind::Integer:
        return applyScalar<IntegerRule, qint64>(field.rule, value, slot);
    case SlotKind::Decimal:
        return applyScalar<DecimalRule, double>(field.rule, value, slot);
    case SlotKind::Text:
        return applyScalar<TextRule, QString>(field.rule, value, slot);
    case SlotKind::Boolean:
        return applyScalar<BooleanRule, bool>(field.rule, value, slot);
    case SlotKind::Raw:
        return applyScalar<RawRule, Json>(field.rule, value, slot);
    case SlotKind::Number:
        return applyScalar<NumberRule, JsonNumber>(field.rule, value, slot);
    case SlotKind::TextList:
        return applyScalar<TextListRule, QList<QString>>(field.rule, value, slot);
    case SlotKind::RawList:
        return applyScalar<RawListRule, QList<Json>>(field.rule, value, slot);
    case SlotKind::Record:
        if (value.is_object()) {
            readRecord(field.ops->spec(), value.get_object(), field.ops->emplace(slot), hint, true);
            return true;
        }
        if (value.is_null() || field.recordRule == RecordRule::IfObject) {
            field.ops->reset(slot);
            return false;
        }
        throw ModelTypeError("an object", kindName(kindOf(value)));
    case SlotKind::RecordList: {
        if (value.is_array()) {
            readRecordList(field, value.get_array(), slot, hint);
            return true;
        }
        bool empty = false;
        if (value.is_null()) {
            empty = field.listRule.missing == RecordListRule::Missing::Empty;
        } else {
            switch (field.listRule.wrongKind) {
            case RecordListRule::WrongKind::Fail:
                throw ModelTypeError("a list", kindName(kindOf(value)));
            case RecordListRule::WrongKind::Null:
                break;
            case RecordListRule::WrongKind::Empty:
                empty = true;
                break;
            }
        }
        if (empty) {
            field.ops->emplace(slot);
            return true;
        }
        field.ops->reset(slot);
        return false;
    }
    case SlotKind::Custom:
        break;
    }
    return false;
}

void applyDefault(const FieldSpec& field, void* slot) {
    const Json& value = *field.defaultValue;
    switch (field.kind) {
    case SlotKind::Integer:
        slotAs<qint64>(slot) = value.to_number<qint64>();
        break;
    case SlotKind::Decimal:
        slotAs<double>(slot) = value.to_number<double>();
        break;
    case SlotKind::Text:
        slotAs<QString>(slot) = toQString(value.get_string());
        break;
    case SlotKind::Boolean:
        slotAs<bool>(slot) = value.get_bool();
        break;
    case SlotKind::Raw:
        slotAs<Json>(slot) = value;
        break;
    case SlotKind::Number:
        slotAs<JsonNumber>(slot) = value.is_double() ? JsonNumber(value.get_double())
                                                     : JsonNumber(value.to_number<qint64>());
        break;
    case SlotKind::TextList: {
        QList<QString> list;
        for (const Json& element : value.get_array())
            list.append(toQString(element.get_string()));
        slotAs<QList<QString>>(slot) = std::move(list);
        break;
    }
    case SlotKind::RawList:
        slotAs<QList<Json>>(slot) = QList<Json>(value.get_array().begin(), value.get_array().end());
        break;
    case SlotKind::Record:
    case SlotKind::RecordList:
    case SlotKind::Custom:
        break;
    }
}

// The value under the field's k-th key: from the values collected in one pass over the
// record when there are any, else by a search of the record.
const Json* keyValue(const FieldSpec& field, std::size_t k, const JsonObject& json,
                     const Json* const* found) {
    if (found)
        return found[field.keySlots[k]];
    return find(json, field.keys[k]);
}

// A text field whose value is a JSON string: the text of the row before when the string is the
// same, else the rule's text, kept for the next row. False when the rule gives no text.
bool applyTextRule(const FieldSpec& field, const Json& value, void* slot,
                   KeyOrderHint::TextMemo& memo) {
    std::optional<QString>& target = slotAs<QString>(slot);
    const boost::json::string& text = value.get_string();
    if (memo.matches(text)) {
        target = memo.text;
        return true;
    }
    target = reinterpret_cast<TextRule>(field.rule)(value);
    if (!target) {
        memo.data = nullptr;
        return false;
    }
    memo.data = text.data();
    memo.size = text.size();
    memo.text = *target;
    return true;
}

// `memo`: the field's text memo when it is a text field of a row read with a hint.
void readField(const FieldSpec& field, const JsonObject& json, const Json* const* found, void* slot,
               KeyOrderHint* hint, KeyOrderHint::TextMemo* memo) {
    bool missing = true;
    const std::size_t keyCount = field.keys.size();
    if (!field.tryEachKey) {
        const Json* value = nullptr;
        std::size_t k = 0;
        for (std::size_t i = 0; i < keyCount; ++i) {
            const Json* candidate = keyValue(field, i, json, found);
            if (candidate && !candidate->is_null()) {
                value = candidate;
                k = i;
                break;
            }
        }
        missing = value == nullptr;
        if (memo && value && value->is_string()) {
            try {
                if (applyTextRule(field, *value, slot, *memo))
                    return;
            } catch (ModelTypeError& error) {
                error.prependKey(field.keys[k]);
                throw;
            }
            if (field.defaultValue && !field.defaultOnlyIfMissing)
                applyDefault(field, slot);
            return;
        }
        try {
            if (applyRule(field, value ? *value : nullJson(), slot, hint))
                return;
        } catch (ModelTypeError& error) {
            error.prependKey(field.keys[k]);
            throw;
        }
    } else {
        for (std::size_t i = 0; i < keyCount; ++i) {
            const Json* value = keyValue(field, i, json, found);
            if (value && !value->is_null())
                missing = false;
            try {
                if (applyRule(field, value ? *value : nullJson(), slot, hint))
                    return;
            } catch (ModelTypeError& error) {
                error.prependKey(field.keys[i]);
                throw;
            }
        }
    }
    if (field.defaultValue && (missing || !field.defaultOnlyIfMissing))
        applyDefault(field, slot);
}

Json textListJson(const QList<QString>& list) {
    JsonArray array;
    array.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& text : list)
        array.push_back(toJsonString(text));
    return array;
}

// The field's value as JSON; null when the field is null.
Json writeSlot(const FieldSpec& field, const void* slot) {
    switch (field.kind) {
    case SlotKind::Integer:
        if (const auto& v = slotAs<qint64>(slot))
            return Json(*v);
        break;
    case SlotKind::Decimal:
        if (const auto& v = slotAs<double>(slot))
            return Json(*v);
        break;
    case SlotKind::Text:
        if (const auto& v = slotAs<QString>(slot))
            return toJsonString(*v);
        break;
    case SlotKind::Boolean:
        if (const auto& v = slotAs<bool>(slot))
            return Json(*v);
        break;
    case SlotKind::Raw:
        if (const auto& v = slotAs<Json>(slot))
            return *v;
        break;
    case SlotKind::Number:
        if (const auto& v = slotAs<JsonNumber>(slot))
            return v->isInteger() ? Json(v->toInt()) : Json(v->toDouble());
        break;
    case SlotKind::TextList:
        if (const auto& v = slotAs<QList<QString>>(slot))
            return textListJson(*v);
        break;
    case SlotKind::RawList:
        if (const auto& v = slotAs<QList<Json>>(slot))
            return JsonArray(v->begin(), v->end());
        break;
    case SlotKind::Record:
        if (const void* record = field.ops->get(slot))
            return writeModel(field.ops->spec(), record);
        break;
    case SlotKind::RecordList:
        if (const void* list = field.ops->get(slot)) {
            const ModelSpec& spec = field.ops->spec();
            const qsizetype count = field.ops->size(list);
            JsonArray array;
            array.reserve(static_cast<std::size_t>(count));
            for (qsizetype i = 0; i < count; ++i)
                array.push_back(writeModel(spec, field.ops->at(list, i)));
            return array;
        }
        break;
    case SlotKind::Custom:
        break;
    }
    return nullptr;
}

std::string describe(const ModelSpec& spec, const FieldSpec& field) {
    return spec.className + "." + (field.writtenKey.empty() ? std::string("?") : field.writtenKey);
}

bool isNumber(const Json& value) {
    return value.is_number();
}

bool defaultFits(SlotKind kind, const Json& value) {
    switch (kind) {
    case SlotKind::Integer:
        return value.is_int64();
    case SlotKind::Decimal:
    case SlotKind::Number:
        return isNumber(value);
    case SlotKind::Text:
        return value.is_string();
    case SlotKind::Boolean:
        return value.is_bool();
    case SlotKind::Raw:
        return true;
    case SlotKind::TextList:
        if (!value.is_array())
            return false;
        for (const Json& element : value.get_array()) {
            if (!element.is_string())
                return false;
        }
        return true;
    case SlotKind::RawList:
        return value.is_array();
    case SlotKind::Record:
    case SlotKind::RecordList:
    case SlotKind::Custom:
        return false;
    }
    return false;
}

// Whether every key of the field is absent or null in the values collected from the record.
bool allAbsent(const FieldSpec& field, const Json* const* found) {
    for (const int slot : field.keySlots) {
        const Json* value = found[slot];
        if (value && !value->is_null())
            return false;
    }
    return true;
}

// Stores the reading kept for a field of FieldSpec::absentIsConstant.
void storeAbsentConstant(const FieldSpec& field, void* slot) {
    switch (field.kind) {
    case SlotKind::Integer:
        slotAs<qint64>(slot) = field.absentInteger;
        break;
    case SlotKind::Decimal:
        slotAs<double>(slot) = field.absentDecimal;
        break;
    case SlotKind::Boolean:
        slotAs<bool>(slot) = field.absentBoolean;
        break;
    default:
        break;
    }
}

// Empties the field's slot, as its rule does for a null value.
void resetSlot(const FieldSpec& field, void* slot) {
    switch (field.kind) {
    case SlotKind::Integer:
        slotAs<qint64>(slot).reset();
        break;
    case SlotKind::Decimal:
        slotAs<double>(slot).reset();
        break;
    case SlotKind::Text:
        slotAs<QString>(slot).reset();
        break;
    case SlotKind::Boolean:
        slotAs<bool>(slot).reset();
        break;
    case SlotKind::Raw:
        slotAs<Json>(slot).reset();
        break;
    case SlotKind::Number:
        slotAs<JsonNumber>(slot).reset();
        break;
    case SlotKind::TextList:
        slotAs<QList<QString>>(slot).reset();
        break;
    case SlotKind::RawList:
        slotAs<QList<Json>>(slot).reset();
        break;
    case SlotKind::Record:
    case SlotKind::RecordList:
        field.ops->reset(slot);
        break;
    case SlotKind::Custom:
        break;
    }
}

template <class Rule>
bool givesNull(ErasedFunction rule) {
    return !reinterpret_cast<Rule>(rule)(nullJson()).has_value();
}

// Whether the field's rule gives null for a JSON null (a rule is a function of the value
// alone, so asking once when the table is built answers for every record). A rule that
// refuses null, or gives a value for it, is called for every record as before.
bool nullReadsAsNull(const FieldSpec& field) {
    if (field.kind == SlotKind::Record)
        return true;
    if (field.kind == SlotKind::RecordList)
        return field.listRule.missing != RecordListRule::Missing::Empty;
    if (field.kind == SlotKind::Custom || !field.rule)
        return false;
    try {
        switch (field.kind) {
        case SlotKind::Integer:
            return givesNull<IntegerRule>(field.rule);
        case SlotKind::Decimal:
            return givesNull<DecimalRule>(field.rule);
        case SlotKind::Text:
            return givesNull<TextRule>(field.rule);
        case SlotKind::Boolean:
            return givesNull<BooleanRule>(field.rule);
        case SlotKind::Raw:
            return givesNull<RawRule>(field.rule);
        case SlotKind::Number:
            return givesNull<NumberRule>(field.rule);
        case SlotKind::TextList:
            return givesNull<TextListRule>(field.rule);
        case SlotKind::RawList:
            return givesNull<RawListRule>(field.rule);
        default:
            return false;
        }
    } catch (...) {
        return false;
    }
}

// The values under the table's keys in `json`, from one pass over its members: found[slot] for
// each key slot of the table (nullptr where the record lacks the key), and, when `visit` is
// given, the fields reading each key present marked in it.
void collectKeys(const ModelSpec& spec, const JsonObject& json, const Json** found,
                 std::uint64_t* visit) {
    std::fill_n(found, spec.keys.size(), nullptr);
    for (const auto& member : json) {
        const auto key = member.key();
        const int slot = spec.keys.slotOf(std::string_view(key.data(), key.size()));
        if (slot >= 0)
            KeyOrderHint::noteKey(spec, slot, &member.value(), found, visit);
    }
}

// `null`: a JSON null (nullJson(), taken once for the record).
void readOneField(const ModelSpec& spec, std::size_t i, const JsonObject& json,
                  const Json* const* found, void* model, KeyOrderHint* hint, const Json& null) {
    const FieldSpec& field = spec.fields[i];
    if (field.kind == SlotKind::Custom) {
        if (field.customRead)
            field.customReadCall(field.customRead, model, json);
        return;
    }
    void* slot = static_cast<char*>(model) + field.offset;
    // A field the record lacks: most fields of a large table (a party record of seventy
    // fields of which a row carries a few). Its rule is asked about null once at most (once for
    // each key would give the same), as readField would ask it, without going through its keys.
    if (found && allAbsent(field, found)) {
        if (field.absentReadsAsNull) {
            resetSlot(field, slot);
        } else {
            try {
                if (applyRule(field, null, slot, nullptr))
                    return;
            } catch (ModelTypeError& error) {
                error.prependKey(field.keys.front());
                throw;
            }
        }
        if (field.defaultValue)
            applyDefault(field, slot);
        return;
    }
    const bool nested = field.kind == SlotKind::Record || field.kind == SlotKind::RecordList;
    KeyOrderHint::TextMemo* memo = hint && field.kind == SlotKind::Text ? &hint->text(i) : nullptr;
    readField(field, json, found, slot, hint && nested ? &hint->nested(i) : nullptr, memo);
}

// The most words of field masks kept on the stack (a table of up to 512 fields); a larger table
// visits every field.
constexpr std::size_t kMaxMaskWords = 8;

void readRecord(const ModelSpec& spec, const JsonObject& json, void* model, KeyOrderHint* hint,
                bool fresh) {
    // A record of no more members than the table has keys (twice over: a probe of the key
    // index costs about what a search of the object costs) is read from one pass over its
    // members; a much larger object, of which the table reads a few keys, by searches.
    constexpr std::size_t kInlineSlots = 128;
    const Json* inlineFound[kInlineSlots];
    std::vector<const Json*> heapFound;
    const Json** found = nullptr;
    // In a new model only the fields that must always be read and those of the keys present
    // are visited: the others already hold what reading them would give.
    std::uint64_t visit[kMaxMaskWords];
    const bool masked = fresh && spec.maskWords <= kMaxMaskWords;
    if (json.size() <= 2 * spec.lookupCount) {
        if (spec.keys.size() <= kInlineSlots) {
            found = inlineFound;
        } else {
            heapFound.resize(spec.keys.size());
            found = heapFound.data();
        }
        if (masked)
            std::copy_n(spec.visitAlways.data(), spec.maskWords, visit);
        if (hint)
            hint->collect(spec, json, found, masked ? visit : nullptr);
        else
            collectKeys(spec, json, found, masked ? visit : nullptr);
    }
    const Json& null = nullJson();
    if (found && masked) {
        for (std::size_t w = 0; w < spec.maskWords; ++w) {
            const std::uint64_t constants = spec.absentConstants[w];
            for (std::uint64_t bits = visit[w]; bits != 0; bits &= bits - 1) {
                const std::size_t i = w * 64 + std::size_t(std::countr_zero(bits));
                // A flag the record lacks: its reading, kept when the table was built.
                if ((constants >> (i % 64)) & 1) {
                    const FieldSpec& field = spec.fields[i];
                    if (allAbsent(field, found)) {
                        storeAbsentConstant(field, static_cast<char*>(model) + field.offset);
                        continue;
                    }
                }
                readOneField(spec, i, json, found, model, hint, null);
            }
        }
    } else {
        for (std::size_t i = 0; i < spec.fields.size(); ++i)
            readOneField(spec, i, json, found, model, hint, null);
    }
    if (spec.afterRead)
        spec.afterReadCall(spec.afterRead, model, json);
}

// Same values, strictly: a null text and an empty one differ, so do -0.0 and 0.0, and JSON
// values of different kinds (a reader may tell them apart where == would not).
bool sameValue(qint64 a, qint64 b) {
    return a == b;
}
bool sameValue(bool a, bool b) {
    return a == b;
}
bool sameValue(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameValue(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}
bool sameValue(const Json& a, const Json& b) {
    return a.kind() == b.kind() && a == b;
}
bool sameValue(const JsonNumber& a, const JsonNumber& b) {
    return a.isInteger() == b.isInteger() &&
           (a.isInteger() ? a.toInt() == b.toInt() : sameValue(a.toDouble(), b.toDouble()));
}
template <class T>
bool sameValue(const QList<T>& a, const QList<T>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameValue(a[i], b[i]))
            return false;
    }
    return true;
}
template <class T>
bool sameValue(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || sameValue(*a, *b));
}

// What readOneField gives a scalar field whose keys are all absent; false when its rule throws
// for null (the read must keep failing then).
template <class Rule, class T>
bool absentReading(const FieldSpec& field, std::optional<T>& reading) {
    try {
        if (!field.absentReadsAsNull)
            reading = reinterpret_cast<Rule>(field.rule)(nullJson());
    } catch (...) {
        return false;
    }
    if (!reading && field.defaultValue)
        applyDefault(field, &reading);
    return true;
}

// Whether the field's absent reading is what `probeSlot` holds.
template <class Rule, class T>
bool absentReadingHeld(const FieldSpec& field, const void* probeSlot) {
    std::optional<T> reading;
    return absentReading<Rule, T>(field, reading) && sameValue(reading, slotAs<T>(probeSlot));
}

// For a flag, integer or decimal field the new model does not already hold its absent reading
// in: keeps that reading to be stored as it is (FieldSpec::absentIsConstant).
void keepAbsentConstant(FieldSpec& field) {
    switch (field.kind) {
    case SlotKind::Integer:
        field.absentIsConstant = absentReading<IntegerRule, qint64>(field, field.absentInteger);
        break;
    case SlotKind::Decimal:
        field.absentIsConstant = absentReading<DecimalRule, double>(field, field.absentDecimal);
        break;
    case SlotKind::Boolean:
        field.absentIsConstant = absentReading<BooleanRule, bool>(field, field.absentBoolean);
        break;
    default:
        break;
    }
}

// Whether reading the field from a record that lacks all its keys leaves what the default
// constructor put in `probeSlot` (null, a member's initial value, a flag's false), so a new
// model may skip it then. Decided once per table: a rule is a function of the value alone.
bool absentReadingIsConstructed(const FieldSpec& field, const void* probeSlot) {
    switch (field.kind) {
    case SlotKind::Integer:
        return absentReadingHeld<IntegerRule, qint64>(field, probeSlot);
    case SlotKind::Decimal:
        return absentReadingHeld<DecimalRule, double>(field, probeSlot);
    case SlotKind::Text:
        return absentReadingHeld<TextRule, QString>(field, probeSlot);
    case SlotKind::Boolean:
        return absentReadingHeld<BooleanRule, bool>(field, probeSlot);
    case SlotKind::Raw:
        return absentReadingHeld<RawRule, Json>(field, probeSlot);
    case SlotKind::Number:
        return absentReadingHeld<NumberRule, JsonNumber>(field, probeSlot);
    case SlotKind::TextList:
        return absentReadingHeld<TextListRule, QList<QString>>(field, probeSlot);
    case SlotKind::RawList:
        return absentReadingHeld<RawListRule, QList<Json>>(field, probeSlot);
    case SlotKind::Record:
        return field.ops->get(probeSlot) == nullptr;
    case SlotKind::RecordList: {
        // Absent, the list is null, or empty where the rule makes it so.
        const void* list = field.ops->get(probeSlot);
        if (field.listRule.missing == RecordListRule::Missing::Empty)
            return list != nullptr && field.ops->size(list) == 0;
        return list == nullptr;
    }
    case SlotKind::Custom:
        break;
    }
    return false;
}

// The masks of readNewModel: a field is skipped in a new model while its keys are absent when
// reading it then would leave what the constructor put there.
void buildVisitMasks(ModelSpec& spec, const void* probe) {
    const std::size_t words = (spec.fields.size() + 63) / 64;
    spec.maskWords = words;
    spec.visitAlways.assign(words, 0);
    spec.fieldsOfKey.assign(spec.keys.size() * words, 0);
    spec.absentConstants.assign(words, 0);
    const char* base = static_cast<const char*>(probe);
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
        FieldSpec& field = spec.fields[i];
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        for (const int slot : field.keySlots)
            spec.fieldsOfKey[std::size_t(slot) * words + i / 64] |= bit;
        const bool skippable = field.kind != SlotKind::Custom && !field.keys.empty() &&
                               (field.rule || field.ops) &&
                               absentReadingIsConstructed(field, base + field.offset);
        if (!skippable && (field.kind != SlotKind::Custom || field.customRead))
            spec.visitAlways[i / 64] |= bit;
        if (!skippable && field.kind != SlotKind::Custom && field.rule) {
            keepAbsentConstant(field);
            if (field.absentIsConstant)
                spec.absentConstants[i / 64] |= bit;
        }
    }
}

} // namespace

void readModel(const ModelSpec& spec, const JsonObject& json, void* model) {
    readRecord(spec, json, model, nullptr, false);
}

void readNewModel(const ModelSpec& spec, const JsonObject& json, void* model) {
    readRecord(spec, json, model, nullptr, true);
}

JsonObject writeModel(const ModelSpec& spec, const void* model) {
    const char* base = static_cast<const char*>(model);
    JsonObject out;
    out.reserve(spec.fields.size());
    for (const FieldSpec& field : spec.fields) {
        if (!field.written)
            continue;
        if (field.kind == SlotKind::Custom) {
            if (field.customWrite)
                field.customWriteCall(field.customWrite, model, out);
            continue;
        }
        Json value = writeSlot(field, base + field.offset);
        if (value.is_null() && (field.omitWhenNull || (spec.options.omitNullRecords &&
                                                       (field.kind == SlotKind::Record ||
                                                        field.kind == SlotKind::RecordList))))
            continue;
        out.insert_or_assign(field.writtenKey, std::move(value));
    }
    if (spec.afterWrite)
        spec.afterWriteCall(spec.afterWrite, model, out);
    return out;
}

QString modelDescription(const ModelSpec& spec) {
    return QStringLiteral("Instance of '%1'").arg(QString::fromStdString(spec.className));
}

QString modelText(const ModelSpec& spec, const void* model) {
    if (!spec.options.hasToJson || !spec.options.hasToString)
        return modelDescription(spec);
    return compactJson(writeModel(spec, model));
}

namespace detail {

SpecBuilderCore::SpecBuilderCore(std::string className) {
    m_spec.className = std::move(className);
}

void SpecBuilderCore::addField(SlotKind kind, std::size_t offset, const Keys& keys,
                               ErasedFunction rule, const RecordOps* ops) {
    FieldSpec field;
    field.kind = kind;
    field.offset = offset;
    field.keys = keys.list();
    field.writtenKey = field.keys.empty() ? std::string() : field.keys.front();
    field.rule = rule;
    field.ops = ops;
    m_spec.fields.push_back(std::move(field));
}

void SpecBuilderCore::addCustom(std::string writtenKey, ErasedFunction read, ReadHookCall readCall,
                                ErasedFunction write, WriteHookCall writeCall) {
    FieldSpec field;
    field.kind = SlotKind::Custom;
    field.writtenKey = std::move(writtenKey);
    field.customRead = read;
    field.customReadCall = readCall;
    field.customWrite = write;
    field.customWriteCall = writeCall;
    m_spec.fields.push_back(std::move(field));
}

FieldSpec& SpecBuilderCore::last() {
    if (m_spec.fields.empty())
        throw std::logic_error(m_spec.className + ": a field option before any field");
    return m_spec.fields.back();
}

ModelSpec SpecBuilderCore::build(const void* probe) const {
    std::vector<std::string> written;
    ModelSpec spec = m_spec;
    for (FieldSpec& field : spec.fields) {
        field.keySlots.clear();
        for (const std::string& key : field.keys)
            field.keySlots.push_back(spec.keys.add(key));
        spec.lookupCount += field.keys.size();
        field.absentReadsAsNull = !field.keys.empty() && nullReadsAsNull(field);
    }
    for (const FieldSpec& field : m_spec.fields) {
        if (field.kind != SlotKind::Custom) {
            if (field.keys.empty() || field.keys.front().empty())
                throw std::logic_error(describe(m_spec, field) + ": a field without a key");
            if (!field.rule && field.kind != SlotKind::Record && field.kind != SlotKind::RecordList)
                throw std::logic_error(describe(m_spec, field) + ": a field without a rule");
        }
        if (field.defaultValue && !defaultFits(field.kind, *field.defaultValue))
            throw std::logic_error(describe(m_spec, field) +
                                   ": the default does not fit the field's type");
        if (field.written && !field.writtenKey.empty()) {
            for (const std::string& key : written) {
                if (key == field.writtenKey)
                    throw std::logic_error(describe(m_spec, field) + ": key written twice");
            }
            written.push_back(field.writtenKey);
        }
    }
    // After the checks: finding the masks applies the defaults, which must fit their fields.
    buildVisitMasks(spec, probe);
    return spec;
}

} // namespace detail

} // namespace platform::json
