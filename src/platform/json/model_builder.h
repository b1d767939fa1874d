// The field table of a model and the generic engine that reads and writes models from it.
// Include this in a model's .cpp; model headers include only model.h.
//
//     const platform::json::ModelSpec& Foo::modelSpec()
//     {
//         namespace rules = platform::json::rules;
//         static const auto spec = platform::json::ModelBuilder<Foo>("Foo")
//             .field(&Foo::id, "id", rules::parsedInteger)
//             .field(&Foo::name, {"product_name", "name"}, rules::anyAsText)
//             .field(&Foo::total, "total", rules::parsedDecimal).orDefaultIfMissing(0.0)
//             .records(&Foo::items, "items", rules::recordListIfList)
//             .build();
//         return spec;
//     }
//     VELKORA_MODEL_DEFINE(Foo)
#pragma once

#include "platform/json/key_index.h"
#include "platform/json/model.h"
#include "platform/json/model_type_error.h"
#include "platform/json/rules.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

// What a field holds; decides how the engine stores and writes the rule's result.
enum class SlotKind : quint8 {
    Integer,    // std::optional<qint64>
    Decimal,    // std::optional<double>
    Text,       // std::optional<QString>
    Boolean,    // std::optional<bool>
    Raw,        // std::optional<Json>
    Number,     // std::optional<JsonNumber>
    TextList,   // std::optional<QList<QString>>
    RawList,    // std::optional<QList<Json>>
    Record,     // std::optional<N> of a model N
    RecordList, // std::optional<QList<N>> of a model N
    Custom,     // read and written by the class's own functions
};

using IntegerRule = std::optional<qint64> (*)(const Json&);
using DecimalRule = std::optional<double> (*)(const Json&);
using TextRule = std::optional<QString> (*)(const Json&);
using BooleanRule = std::optional<bool> (*)(const Json&);
using RawRule = std::optional<Json> (*)(const Json&);
using NumberRule = std::optional<JsonNumber> (*)(const Json&);
using TextListRule = std::optional<QList<QString>> (*)(const Json&);
using RawListRule = std::optional<QList<Json>> (*)(const Json&);

// Type-erased access to a nested model member: std::optional<N> or std::optional<QList<N>>.
struct RecordOps {
    const ModelSpec& (*spec)();
    void* (*emplace)(void* slot);                 // makes the optional hold a fresh N / empty list
    void (*reset)(void* slot);                    // makes it null
    const void* (*get)(const void* slot);         // the N / list held, nullptr when null
    void* (*append)(void* list);                  // list only: appends a fresh N, returns it
    void (*reserve)(void* list, qsizetype count); // list only
    qsizetype (*size)(const void* list);          // list only
    const void* (*at)(const void* list, qsizetype index); // list only
};

// The key(s) of a field: one key, or alternatives in order of preference.
class Keys final {
public:
    Keys(const char* key)
        : m_keys{std::string(key)} {}
    Keys(std::string_view key)
        : m_keys{std::string(key)} {}
    Keys(const std::string& key)
        : m_keys{key} {}
    Keys(std::initializer_list<std::string_view> keys)
        : m_keys(keys.begin(), keys.end()) {}
    [[nodiscard]] const std::vector<std::string>& list() const { return m_keys; }

private:
    std::vector<std::string> m_keys;
};

using ErasedFunction = void (*)();
using ReadHookCall = void (*)(ErasedFunction hook, void* model, const JsonObject& json);
using WriteHookCall = void (*)(ErasedFunction hook, const void* model, JsonObject& json);

struct FieldSpec {
    SlotKind kind = SlotKind::Raw;
    std::size_t offset = 0;
    std::vector<std::string> keys; // read keys, first choice first
    std::vector<int> keySlots;     // the keys' slots in the table's KeyIndex, same order
    std::string writtenKey;        // key written by toJson
    ErasedFunction rule = nullptr; // scalar rule, cast back by kind
    RecordRule recordRule = RecordRule::OrNull;
    RecordListRule listRule{};
    const RecordOps* ops = nullptr;    // Record and RecordList
    std::optional<Json> defaultValue;  // applied where the rule gives null
    bool defaultOnlyIfMissing = false; // ...or only where every key is absent or null
    bool tryEachKey = false;           // apply the rule key by key until one gives a value
    bool omitWhenNull = false;         // toJson leaves the key out while the field is null
    bool written = true;               // toJson writes the field at all
    ErasedFunction customRead = nullptr;
    ErasedFunction customWrite = nullptr;
    ReadHookCall customReadCall = nullptr;
    WriteHookCall customWriteCall = nullptr;
    // Found when the table is built: the rule gives null for a null value, so a field whose
    // keys are all absent or null is emptied (then given its default) without calling it.
    bool absentReadsAsNull = false;
    // Found when the table is built for a flag, integer or decimal field whose keys all absent
    // read as one value other than what a new model holds (a flag's false): readNewModel
    // stores that value without calling the rule. Its slot's kind says which one is set.
    bool absentIsConstant = false;
    std::optional<bool> absentBoolean;
    std::optional<qint64> absentInteger;
    std::optional<double> absentDecimal;
};

struct ModelOptions {
    bool hasToJson = true;        // false: the class has no toJson; toString is the description
    bool hasToString = true;      // false: toString is the description "Instance of 'Class'"
    bool omitNullRecords = false; // toJson leaves out nested records and record lists that are null
};

class ModelSpec final {
public:
    std::string className;
    std::vector<FieldSpec> fields;
    KeyIndex keys;               // every key the fields read
    std::size_t lookupCount = 0; // the number of keys of all fields together
    ModelOptions options;
    // Found when the table is built, for reading into a model as its constructor left it
    // (readNewModel), as bit masks of `maskWords` words over `fields`: the fields to visit
    // whatever the record holds, and for each key slot of `keys` the fields that read it.
    std::size_t maskWords = 0;
    std::vector<std::uint64_t> visitAlways;
    std::vector<std::uint64_t> fieldsOfKey;     // maskWords words per key slot
    std::vector<std::uint64_t> absentConstants; // the fields of FieldSpec::absentIsConstant
    ErasedFunction afterRead = nullptr;
    ReadHookCall afterReadCall = nullptr;
    ErasedFunction afterWrite = nullptr;
    WriteHookCall afterWriteCall = nullptr;
};

// The generic engine.
// Reads `json` into the model at `model` by `spec`: every field of the table is set, a field the
// record lacks emptied (or given its default). Throws ModelTypeError with the key path.
void readModel(const ModelSpec& spec, const JsonObject& json, void* model);
// readModel into a model just made by its default constructor (as fromJson makes it), with the
// same result: a field the record lacks is left untouched where reading it would give what the
// constructor put there (null, or a member's initial value equal to the field's default or to
// what its rule makes of an absent key), so a record pays for the keys it holds, not for every
// field of its table. A custom reader must set only its own members for this to hold (it always
// has).
void readNewModel(const ModelSpec& spec, const JsonObject& json, void* model);
// A new JSON object of the model's fields in table order.
[[nodiscard]] JsonObject writeModel(const ModelSpec& spec, const void* model);
// The compact JSON text of writeModel, or the description where the class has no text form.
[[nodiscard]] QString modelText(const ModelSpec& spec, const void* model);
// "Instance of 'Class'".
[[nodiscard]] QString modelDescription(const ModelSpec& spec);

namespace detail {

// The non-template half of the builder: collects fields and checks the table.
class SpecBuilderCore final {
public:
    explicit SpecBuilderCore(std::string className);
    void addField(SlotKind kind, std::size_t offset, const Keys& keys, ErasedFunction rule,
                  const RecordOps* ops);
    void addCustom(std::string writtenKey, ErasedFunction read, ReadHookCall readCall,
                   ErasedFunction write, WriteHookCall writeCall);
    FieldSpec& last();
    ModelSpec& spec() { return m_spec; }
    // Checks defaults against field kinds and keys for duplicates; throws std::logic_error.
    // `probe`: a model as its default constructor makes it.
    [[nodiscard]] ModelSpec build(const void* probe) const;

private:
    ModelSpec m_spec;
};

template <class N>
struct RecordOpsFor {
    static const ModelSpec& spec() { return N::modelSpec(); }
    static void* emplace(void* slot) { return &static_cast<std::optional<N>*>(slot)->emplace(); }
    static void reset(void* slot) { static_cast<std::optional<N>*>(slot)->reset(); }
    static const void* get(const void* slot) {
        const auto* holder = static_cast<const std::optional<N>*>(slot);
        return holder->has_value() ? &**holder : nullptr;
    }
    static constexpr RecordOps table{&spec,   &emplace, &reset,  &get,
                                     nullptr, nullptr,  nullptr, nullptr};
};

template <class N>
struct RecordListOpsFor {
    using Holder = std::optional<QList<N>>;
    static const ModelSpec& spec() { return N::modelSpec(); }
    static void* emplace(void* slot) { return &static_cast<Holder*>(slot)->emplace(); }
    static void reset(void* slot) { static_cast<Holder*>(slot)->reset(); }
    static const void* get(const void* slot) {
        const auto* holder = static_cast<const Holder*>(slot);
        return holder->has_value() ? &**holder : nullptr;
    }
    static void* append(void* list) { return &static_cast<QList<N>*>(list)->emplaceBack(); }
    static void reserve(void* list, qsizetype count) {
        static_cast<QList<N>*>(list)->reserve(count);
    }
    static qsizetype size(const void* list) { return static_cast<const QList<N>*>(list)->size(); }
    static const void* at(const void* list, qsizetype index) {
        return &static_cast<const QList<N>*>(list)->at(index);
    }
    static constexpr RecordOps table{&spec, &emplace, &reset, &get, &append, &reserve, &size, &at};
};

template <class M>
void callRead(ErasedFunction hook, void* model, const JsonObject& json) {
    reinterpret_cast<void (*)(M&, const JsonObject&)>(hook)(*static_cast<M*>(model), json);
}

template <class M>
void callWrite(ErasedFunction hook, const void* model, JsonObject& json) {
    reinterpret_cast<void (*)(const M&, JsonObject&)>(hook)(*static_cast<const M*>(model), json);
}

} // namespace detail

// Builds the field table of model M. Fields are read and written in the order they are added.
// Options after a field (writtenAs, orDefault, ...) apply to that field.
template <class M>
class ModelBuilder final {
public:
    explicit ModelBuilder(std::string className)
        : m_core(std::move(className)) {}

    // Scalar and plain-list fields: the member's type must match what the rule gives.
    ModelBuilder& field(std::optional<qint64> M::*member, const Keys& keys, IntegerRule rule) {
        return add(member, SlotKind::Integer, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<double> M::*member, const Keys& keys, DecimalRule rule) {
        return add(member, SlotKind::Decimal, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<QString> M::*member, const Keys& keys, TextRule rule) {
        return add(member, SlotKind::Text, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<bool> M::*member, const Keys& keys, BooleanRule rule) {
        return add(member, SlotKind::Boolean, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<Json> M::*member, const Keys& keys, RawRule rule) {
        return add(member, SlotKind::Raw, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<JsonNumber> M::*member, const Keys& keys, NumberRule rule) {
        return add(member, SlotKind::Number, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<QList<QString>> M::*member, const Keys& keys,
                        TextListRule rule) {
        return add(member, SlotKind::TextList, keys, reinterpret_cast<ErasedFunction>(rule));
    }
    ModelBuilder& field(std::optional<QList<Json>> M::*member, const Keys& keys, RawListRule rule) {
        return add(member, SlotKind::RawList, keys, reinterpret_cast<ErasedFunction>(rule));
    }

    // One nested record, read by N's own table.
    template <class N>
    ModelBuilder& record(std::optional<N> M::*member, const Keys& keys, RecordRule rule) {
        m_core.addField(SlotKind::Record, offsetOf(member), keys, nullptr,
                        &detail::RecordOpsFor<N>::table);
        m_core.last().recordRule = rule;
        return *this;
    }
    // A list of nested records, each read by N's own table.
    template <class N>
    ModelBuilder& records(std::optional<QList<N>> M::*member, const Keys& keys,
                          RecordListRule rule) {
        m_core.addField(SlotKind::RecordList, offsetOf(member), keys, nullptr,
                        &detail::RecordListOpsFor<N>::table);
        m_core.last().listRule = rule;
        return *this;
    }
    // A field with reading and writing of its own, at this place in the key order. `read` gets
    // the whole object; `write` appends its key(s) to the object being written (or nothing).
    ModelBuilder& custom(std::string writtenKey, void (*read)(M&, const JsonObject&),
                         void (*write)(const M&, JsonObject&)) {
        m_core.addCustom(std::move(writtenKey), reinterpret_cast<ErasedFunction>(read),
                         read ? &detail::callRead<M> : nullptr,
                         reinterpret_cast<ErasedFunction>(write),
                         write ? &detail::callWrite<M> : nullptr);
        return *this;
    }

    // --- options of the field added last -------------------------------------------------
    // toJson writes the field under this key instead of the first read key.
    ModelBuilder& writtenAs(std::string_view key) {
        m_core.last().writtenKey = std::string(key);
        return *this;
    }
    // The value the field takes wherever its rule gives null (absent, null, unreadable).
    ModelBuilder& orDefault(Json value) { return setDefault(std::move(value), false); }
    ModelBuilder& orDefault(qint64 value) { return setDefault(Json(value), false); }
    ModelBuilder& orDefault(int value) { return setDefault(Json(qint64(value)), false); }
    ModelBuilder& orDefault(double value) { return setDefault(Json(value), false); }
    ModelBuilder& orDefault(bool value) { return setDefault(Json(value), false); }
    ModelBuilder& orDefault(const char* text) { return setDefault(Json(text), false); }
    // The value the field takes only where every key is absent or null; an unreadable value
    // still gives null.
    ModelBuilder& orDefaultIfMissing(Json value) { return setDefault(std::move(value), true); }
    ModelBuilder& orDefaultIfMissing(qint64 value) { return setDefault(Json(value), true); }
    ModelBuilder& orDefaultIfMissing(int value) { return setDefault(Json(qint64(value)), true); }
    ModelBuilder& orDefaultIfMissing(double value) { return setDefault(Json(value), true); }
    ModelBuilder& orDefaultIfMissing(bool value) { return setDefault(Json(value), true); }
    ModelBuilder& orDefaultIfMissing(const char* text) { return setDefault(Json(text), true); }
    // An empty list wherever the rule gives null (text and raw lists).
    ModelBuilder& orEmptyList() { return setDefault(Json(JsonArray()), false); }
    // Alternative keys: apply the rule to each key in turn and take the first non-null result
    // (instead of the default: take the first key present and not null, then apply the rule).
    ModelBuilder& tryEachKey() {
        m_core.last().tryEachKey = true;
        return *this;
    }
    // toJson leaves the key out while the field is null.
    ModelBuilder& omitWhenNull() {
        m_core.last().omitWhenNull = true;
        return *this;
    }
    // The field is read but toJson does not write it.
    ModelBuilder& notWritten() {
        m_core.last().written = false;
        return *this;
    }

    // --- class options ------------------------------------------------------------------------
    ModelBuilder& noToJson() {
        m_core.spec().options.hasToJson = false;
        return *this;
    }
    ModelBuilder& noToString() {
        m_core.spec().options.hasToString = false;
        return *this;
    }
    ModelBuilder& omitNullRecords() {
        m_core.spec().options.omitNullRecords = true;
        return *this;
    }
    // Runs after every field is read, with the object read (computed fields, special cases).
    ModelBuilder& afterRead(void (*hook)(M&, const JsonObject&)) {
        m_core.spec().afterRead = reinterpret_cast<ErasedFunction>(hook);
        m_core.spec().afterReadCall = &detail::callRead<M>;
        return *this;
    }
    // Runs after every field is written, with the object written (may change or add keys).
    ModelBuilder& afterWrite(void (*hook)(const M&, JsonObject&)) {
        m_core.spec().afterWrite = reinterpret_cast<ErasedFunction>(hook);
        m_core.spec().afterWriteCall = &detail::callWrite<M>;
        return *this;
    }

    [[nodiscard]] ModelSpec build() const { return m_core.build(&m_probe); }

private:
    template <class T>
    std::size_t offsetOf(T M::*member) const {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&(m_probe.*member)) -
                                        reinterpret_cast<const char*>(&m_probe));
    }
    template <class T>
    ModelBuilder& add(T M::*member, SlotKind kind, const Keys& keys, ErasedFunction rule) {
        m_core.addField(kind, offsetOf(member), keys, rule, nullptr);
        return *this;
    }
    ModelBuilder& setDefault(Json value, bool onlyIfMissing) {
        m_core.last().defaultValue = std::move(value);
        m_core.last().defaultOnlyIfMissing = onlyIfMissing;
        return *this;
    }

    M m_probe{};
    detail::SpecBuilderCore m_core;
};

} // namespace platform::json

// Defines fromJson, toJson and toString of a class declared with VELKORA_MODEL.
#define VELKORA_MODEL_DEFINE(Class)                                                                \
    Class Class::fromJson(const ::platform::json::JsonObject& json) {                              \
        Class model;                                                                               \
        ::platform::json::readNewModel(modelSpec(), json, &model);                                 \
        return model;                                                                              \
    }                                                                                              \
    ::platform::json::JsonObject Class::toJson() const {                                           \
        return ::platform::json::writeModel(modelSpec(), this);                                    \
    }                                                                                              \
    QString Class::toString() const {                                                              \
        return ::platform::json::modelText(modelSpec(), this);                                     \
    }

// Defines fromJson and toString of a class declared with VELKORA_MODEL_READ_ONLY.
#define VELKORA_MODEL_DEFINE_READ_ONLY(Class)                                                      \
    Class Class::fromJson(const ::platform::json::JsonObject& json) {                              \
        Class model;                                                                               \
        ::platform::json::readNewModel(modelSpec(), json, &model);                                 \
        return model;                                                                              \
    }                                                                                              \
    QString Class::toString() const {                                                              \
        return ::platform::json::modelDescription(modelSpec());                                    \
    }
