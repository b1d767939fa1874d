// The generic model engine: keys and alternative keys, defaults, nested records and lists,
// error paths, writing order and class options, hooks, and checks of the field table.
#include "platform/json/boxed_record.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

#include <stdexcept>

namespace json = platform::json;
namespace rules = platform::json::rules;

namespace enginetest {

struct EngineItem final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    VELKORA_MODEL(EngineItem);
};

struct EngineRoot final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<QString> name{};
    std::optional<QString> code{};
    std::optional<qint64> pick{};
    std::optional<double> total{};
    std::optional<qint64> count{};
    std::optional<EngineItem> item{};
    std::optional<EngineItem> maybeItem{};
    std::optional<QList<EngineItem>> items{};
    std::optional<QString> secret{};
    std::optional<QString> note{};
    VELKORA_MODEL(EngineRoot);
};

struct EngineList final {
    std::optional<QList<EngineRoot>> data{};
    VELKORA_MODEL(EngineList);
};

// A class whose Part says it has no text form, one without toJson, and one that leaves null
// records out when writing.
struct PlainText final {
    std::optional<qint64> id{};
    VELKORA_MODEL(PlainText);
};

struct ReadOnly final {
    std::optional<qint64> id{};
    VELKORA_MODEL_READ_ONLY(ReadOnly);
};

struct SparseWriter final {
    std::optional<qint64> id{};
    std::optional<EngineItem> item{};
    std::optional<QList<EngineItem>> items{};
    VELKORA_MODEL(SparseWriter);
};

// Hooks and a field of its own: "skus" is read from a list or a comma-separated text and
// written back as one text; "full" is computed after the read; "count" is added when writing.
struct Hooked final {
    std::optional<QString> first{};
    std::optional<QList<QString>> skus{};
    std::optional<QString> last{};
    std::optional<QString> full{};
    VELKORA_MODEL(Hooked);
};

// Values a model keeps as they came: a raw value, an object and a list.
struct Kept final {
    std::optional<json::Json> raw{};
    std::optional<json::Json> object{};
    std::optional<QList<json::Json>> list{};
    VELKORA_MODEL(Kept);
};

// A nested record kept on the heap, read from the first of two keys that holds an object.
struct BoxedHolder final {
    std::optional<qint64> id{};
    json::Boxed<EngineItem> item{};
    VELKORA_MODEL(BoxedHolder);
};

// A table of more fields than one word of the engine's field masks holds, whose last fields
// each read differently when their keys are absent: 64 plain texts, then a flag that is never
// null, a text with a default, a flag the constructor sets, alternative keys, keys tried one by
// one, a record, a list of records and a field of its own that gives a value for no key.
#define VELKORA_WIDE_TEXTS(X)                                                                      \
    X(t00)                                                                                         \
    X(t01)                                                                                         \
    X(t02)                                                                                         \
    X(t03) X(t04) X(t05) X(t06) X(t07) X(t08) X(t09) X(t10) X(t11) X(t12) X(t13) X(t14) X(t15)     \
        X(t16) X(t17) X(t18) X(t19) X(t20) X(t21) X(t22) X(t23) X(t24) X(t25) X(t26) X(t27) X(t28) \
            X(t29) X(t30) X(t31) X(t32) X(t33) X(t34) X(t35) X(t36) X(t37) X(t38) X(t39) X(t40)    \
                X(t41) X(t42) X(t43) X(t44) X(t45) X(t46) X(t47) X(t48) X(t49) X(t50) X(t51)       \
                    X(t52) X(t53) X(t54) X(t55) X(t56) X(t57) X(t58) X(t59) X(t60) X(t61) X(t62)   \
                        X(t63)

struct Wide final {
#define VELKORA_WIDE_MEMBER(name) std::optional<QString> name{};
    VELKORA_WIDE_TEXTS(VELKORA_WIDE_MEMBER)
#undef VELKORA_WIDE_MEMBER
    std::optional<bool> flag{};
    std::optional<QString> dash{};
    std::optional<bool> preset = true;
    std::optional<qint64> alt{};
    std::optional<qint64> tried{};
    std::optional<EngineItem> child{};
    std::optional<QList<EngineItem>> children{};
    std::optional<QString> own{};
    // Initial values a new model is skipped over with (the same as an absent key reads) or
    // not (a default other than the initial value, a zero of the other sign).
    std::optional<bool> off = false;
    std::optional<qint64> level = 3;
    std::optional<qint64> shifted = 5;
    std::optional<double> negativeZero = -0.0;
    std::optional<QString> blank = QString();
    VELKORA_MODEL(Wide);
};

struct WideList final {
    std::optional<QList<Wide>> data{};
    VELKORA_MODEL(WideList);
};

} // namespace enginetest

using namespace enginetest;

const json::ModelSpec& Wide::modelSpec() {
    using M = Wide;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("Wide")
#define VELKORA_WIDE_FIELD(name) .field(&M::name, #name, rules::anyAsText)
            VELKORA_WIDE_TEXTS(VELKORA_WIDE_FIELD)
#undef VELKORA_WIDE_FIELD
                .field(&M::flag, "flag", rules::trueTextFlag)
                .field(&M::dash, "dash", rules::anyAsText)
                .orDefault("-")
                .field(&M::preset, "preset", rules::booleanOrNull)
                .field(&M::alt, {"alt_a", "alt_b"}, rules::parsedInteger)
                .field(&M::tried, {"tried_a", "tried_b"}, rules::parsedInteger)
                .tryEachKey()
                .record(&M::child, "child", rules::recordIfObject)
                .records(&M::children, "children", rules::recordListOrNull)
                .custom(
                    "own",
                    [](M& m, const json::JsonObject& object) {
                        const json::Json* value = json::find(object, "own");
                        m.own = value ? json::anyAsText(*value) : QStringLiteral("none");
                    },
                    [](const M& m, json::JsonObject& out) {
                        out["own"] = m.own ? json::toJsonString(*m.own) : json::Json(nullptr);
                    })
                .field(&M::off, "off", rules::trueTextFlag)
                .field(&M::level, "level", rules::parsedInteger)
                .orDefault(3)
                .field(&M::shifted, "shifted", rules::parsedInteger)
                .orDefaultIfMissing(3)
                .field(&M::negativeZero, "negative_zero", rules::parsedDecimal)
                .orDefault(0.0)
                .field(&M::blank, "blank", rules::anyAsText)
                .orDefault("")
                .build();
    return spec;
}
VELKORA_MODEL_DEFINE(Wide)

const json::ModelSpec& WideList::modelSpec() {
    static const json::ModelSpec spec =
        json::ModelBuilder<WideList>("WideList")
            .records(&WideList::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WideList)

const json::ModelSpec& BoxedHolder::modelSpec() {
    using M = BoxedHolder;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("BoxedHolder")
            .field(&M::id, "id", rules::integerOrNull)
            .custom(
                "item",
                [](M& m, const json::JsonObject& object) {
                    json::readBoxedRecord(object, {"item", "other_item"}, m.item);
                },
                [](const M& m, json::JsonObject& out) {
                    json::writeBoxedRecord(m.item, "item", out);
                })
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(BoxedHolder)

const json::ModelSpec& Kept::modelSpec() {
    static const json::ModelSpec spec = json::ModelBuilder<Kept>("Kept")
                                            .field(&Kept::raw, "raw", rules::rawValue)
                                            .field(&Kept::object, "object", rules::objectOrNull)
                                            .field(&Kept::list, "list", rules::rawListOrNull)
                                            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(Kept)

const json::ModelSpec& EngineItem::modelSpec() {
    static const json::ModelSpec spec = json::ModelBuilder<EngineItem>("EngineItem")
                                            .field(&EngineItem::id, "id", rules::numberAsInteger)
                                            .field(&EngineItem::name, "name", rules::anyAsText)
                                            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EngineItem)

const json::ModelSpec& EngineRoot::modelSpec() {
    using M = EngineRoot;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("EngineRoot")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::parsedInteger)
            .field(&M::name, {"name", "product_name"}, rules::anyAsText)
            .field(&M::code, {"code", "alt_code"}, rules::textOrNull)
            .field(&M::pick, {"pick_a", "pick_b"}, rules::parsedInteger)
            .tryEachKey()
            .writtenAs("pick")
            .field(&M::total, "total", rules::parsedDecimal)
            .orDefaultIfMissing(0.0)
            .field(&M::count, "count", rules::textToInteger)
            .orDefault(0)
            .record(&M::item, "item", rules::recordOrNull)
            .record(&M::maybeItem, "maybe_item", rules::recordIfObject)
            .records(&M::items, "items", rules::recordListOrNull)
            .field(&M::secret, "secret", rules::anyAsText)
            .notWritten()
            .field(&M::note, "note", rules::anyAsText)
            .omitWhenNull()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EngineRoot)

const json::ModelSpec& EngineList::modelSpec() {
    static const json::ModelSpec spec =
        json::ModelBuilder<EngineList>("EngineList")
            .records(&EngineList::data, "data", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EngineList)

const json::ModelSpec& PlainText::modelSpec() {
    static const json::ModelSpec spec = json::ModelBuilder<PlainText>("PlainText")
                                            .field(&PlainText::id, "id", rules::integerOrNull)
                                            .noToString()
                                            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PlainText)

const json::ModelSpec& ReadOnly::modelSpec() {
    static const json::ModelSpec spec = json::ModelBuilder<ReadOnly>("ReadOnly")
                                            .field(&ReadOnly::id, "id", rules::integerOrNull)
                                            .noToJson()
                                            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(ReadOnly)

const json::ModelSpec& SparseWriter::modelSpec() {
    using M = SparseWriter;
    static const json::ModelSpec spec = json::ModelBuilder<M>("SparseWriter")
                                            .field(&M::id, "id", rules::integerOrNull)
                                            .record(&M::item, "item", rules::recordIfObject)
                                            .records(&M::items, "items", rules::recordListIfList)
                                            .omitNullRecords()
                                            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SparseWriter)

const json::ModelSpec& Hooked::modelSpec() {
    using M = Hooked;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("Hooked")
            .field(&M::first, "first", rules::anyAsText)
            .custom(
                "skus",
                [](M& m, const json::JsonObject& object) {
                    const json::Json* value = json::find(object, "skus");
                    if (!value || value->is_null()) {
                        m.skus = QList<QString>();
                    } else if (value->is_array()) {
                        m.skus = rules::textListOrNull(*value);
                    } else {
                        m.skus =
                            json::anyAsText(*value).split(QLatin1Char(','), Qt::SkipEmptyParts);
                    }
                },
                [](const M& m, json::JsonObject& out) {
                    out["skus"] = m.skus ? json::toJsonString(m.skus->join(QLatin1Char(',')))
                                         : json::Json(nullptr);
                })
            .field(&M::last, "last", rules::anyAsText)
            .afterRead([](M& m, const json::JsonObject&) {
                m.full =
                    m.first.value_or(QString()) + QLatin1Char(' ') + m.last.value_or(QString());
            })
            .afterWrite([](const M& m, json::JsonObject& out) {
                out["count"] = m.skus ? m.skus->size() : 0;
            })
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(Hooked)

namespace {

json::JsonObject object(const char* text) {
    return json::parseJsonObject(std::string_view(text));
}

struct ListHolder {
    std::optional<QList<EngineItem>> list{};
};

} // namespace

class ModelEngineTest : public QObject {
    Q_OBJECT

private slots:
    // Alternative keys: the first key present and not null is read by the rule; a value of the
    // wrong kind is not skipped. Written under the first key only.
    void alternativeKeys_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("name");
        QTest::newRow("first key") << QByteArray(R"({"name":"A","product_name":"B"})") << "A";
        QTest::newRow("first null") << QByteArray(R"({"name":null,"product_name":"B"})") << "B";
        QTest::newRow("first absent") << QByteArray(R"({"product_name":"B"})") << "B";
        QTest::newRow("first of another kind")
            << QByteArray(R"({"name":12,"product_name":"B"})") << "12";
        QTest::newRow("none") << QByteArray(R"({})") << "<null>";
    }

    void alternativeKeys() {
        QFETCH(QByteArray, input);
        QFETCH(QString, name);
        const EngineRoot root = EngineRoot::fromJson(json::parseJsonObject(input));
        QCOMPARE(root.name.value_or(QStringLiteral("<null>")), name);
        const json::JsonObject written = root.toJson();
        QVERIFY(written.contains("name"));
        QVERIFY(!written.contains("product_name"));
    }

    void alternativeKeyOfWrongKindFails() {
        try {
            (void)EngineRoot::fromJson(object(R"({"code":5,"alt_code":"x"})"));
            QFAIL("a number under a text-only key was accepted");
        } catch (const json::ModelTypeError& error) {
            QCOMPARE(error.path(), QStringLiteral("code"));
            QCOMPARE(error.reason(), QStringLiteral("expected a text, got an integer"));
        }
        QCOMPARE(EngineRoot::fromJson(object(R"({"code":null,"alt_code":"x"})")).code,
                 QStringLiteral("x"));
    }

    // "a, else b": each key is read by the rule until one gives a value.
    void tryEachKey_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("pick");
        QTest::newRow("first readable") << QByteArray(R"({"pick_a":"3","pick_b":"5"})") << 3LL;
        QTest::newRow("first unreadable") << QByteArray(R"({"pick_a":"x","pick_b":"5"})") << 5LL;
        QTest::newRow("first absent") << QByteArray(R"({"pick_b":5})") << 5LL;
        QTest::newRow("none readable") << QByteArray(R"({"pick_a":1.5,"pick_b":"y"})") << -1LL;
    }

    void tryEachKey() {
        QFETCH(QByteArray, input);
        QFETCH(qint64, pick);
        const EngineRoot root = EngineRoot::fromJson(json::parseJsonObject(input));
        QCOMPARE(root.pick.value_or(-1), pick);
        QVERIFY(root.toJson().contains("pick"));
    }

    // A record is read from one pass over its members, or, when it holds many more members
    // than the table reads, by a search per key. Both ways give the same model and the same
    // error path; the padded rows take the second way.
    void bothWaysOfFindingKeysAgree_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("alternative key") << QByteArray(R"("name":null,"product_name":"B")");
        QTest::newRow("each key tried") << QByteArray(R"("pick_a":"x","pick_b":"5")");
        QTest::newRow("nested") << QByteArray(R"("item":{"id":3,"name":"Oil"},"items":[{"id":1}])");
        QTest::newRow("defaults") << QByteArray(R"("total":null,"count":"x")");
        QTest::newRow("wrong kind") << QByteArray(R"("code":5,"alt_code":"x")");
        QTest::newRow("wrong kind in a list") << QByteArray(R"("items":[{"id":1},2])");
        QTest::newRow("empty") << QByteArray();
    }

    void bothWaysOfFindingKeysAgree() {
        QFETCH(QByteArray, input);
        QByteArray padding;
        for (int i = 0; i < 80; ++i)
            padding += ",\"pad_" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        const auto read = [](const QByteArray& text) {
            try {
                return json::compactJson(
                    EngineRoot::fromJson(json::parseJsonObject(text)).toJson());
            } catch (const json::ModelTypeError& error) {
                return error.path() + QStringLiteral(": ") + error.reason();
            }
        };
        const QByteArray small = "{" + input + "}";
        const QByteArray large = "{" + (input.isEmpty() ? padding.mid(1) : input + padding) + "}";
        QCOMPARE(read(large), read(small));
    }

    // The records of a list are read with the keys' order of the record before as a guess,
    // and so are the records and lists nested in them: a record that keeps, reorders, drops,
    // renames or adds keys, at any depth, reads as it does on its own.
    void listRecordsReadAsEachAlone() {
        const QList<QByteArray> records{
            R"({"message":"a","name":"A","pick_a":"1","total":2.5,"items":[{"id":1},{"name":"x"}]})",
            R"({"message":"b","name":"B","pick_a":"2","total":3.5,"items":[{"name":"y"},{"id":2}]})",
            R"({"name":"C","message":"c","total":null,"pick_a":"x","pick_b":"7"})",
            R"({"message":"d","product_name":"D","pick_b":"8","count":"4","extra":1})",
            R"({"message":"e","name":null,"product_name":"E","pick_a":"x","count":"5"})", R"({})",
            R"({"message":"g","name":"G","pick_a":"9","total":1,"note":"n","item":{"id":4}})",
            R"({"item":{"id":5,"name":"p"},"maybe_item":{"name":"q","id":6},"items":[{"id":7}]})",
            R"({"item":{"name":"r","id":8},"maybe_item":{"id":9},"items":[{"name":"s","id":10}]})",
            R"({"item":{"nam":"t","id":3},"maybe_item":{"id":1,"name":"u","extra":0}})",
            R"({"item":{"id":2.5},"items":[{"id":11,"name":"v"},{"name":"w"},{"id":12}]})",
            // Texts that repeat from row to row, change by one letter or length, go null or
            // missing between two equal ones, or come as a number in one row and a text in
            // the next: a row reads its own text, never the one of the row before.
            R"({"message":"same text","name":"Oil","items":[{"name":"Oil"},{"name":"Oil"}]})",
            R"({"message":"same text","name":"Oil","items":[{"name":"Oil"},{"name":"Oi"}]})",
            R"({"message":"same texT","name":null,"product_name":"Oil ","items":[{"name":"Oil"}]})",
            R"({"message":null,"name":"Oil"})", R"({"name":"Oil","note":"same text"})",
            R"({"message":"same text","name":"","code":"Oil"})",
            R"({"message":12,"name":"","code":"Oil"})", R"({"message":"12","code":"Oil"})",
            R"({"message":"12","code":"12"})"};
        QByteArray list = R"({"data":[)";
        QStringList alone;
        for (const QByteArray& record : records) {
            if (list.size() > 9)
                list += ',';
            list += record;
            alone.append(
                json::compactJson(EngineRoot::fromJson(json::parseJsonObject(record)).toJson()));
        }
        list += "]}";
        const EngineList read = EngineList::fromJson(json::parseJsonObject(list));
        QVERIFY(read.data);
        QCOMPARE(read.data->size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(json::compactJson(read.data->at(i).toJson()), alone.at(i));
    }

    // An answer's tree lives in an arena that goes with the tree; the values a model keeps
    // are copies of its own, equal to what was sent, that hold no part of the answer.
    void keptValuesOutliveTheirAnswer() {
        // Texts longer than a short text kept inside its value, so that they take room of
        // their own.
        const QByteArray text =
            R"({"raw":"a text longer than the inline room","object":{"name":"Oil filter 5W-30",)"
            R"("rows":[1,2.5,"three rows of filters",null,{"id":7}]},"list":[{"id":1},)"
            R"("a second text longer than the inline room",[3,"x"],true]})";
        const std::size_t arenas = json::liveParseArenas();
        Kept kept;
        {
            const json::JsonObject answer = json::parseJsonObject(text);
            QCOMPARE(json::liveParseArenas(), arenas + 1);
            kept = Kept::fromJson(answer);
        }
        QCOMPARE(json::liveParseArenas(), arenas);
        QCOMPARE(json::compactJson(kept.toJson()), QString::fromUtf8(text));
        // A copy of a kept value is as independent as the value.
        json::Json copy = *kept.object;
        kept.object.reset();
        QCOMPARE(json::compactJson(copy.at("rows")),
                 QStringLiteral(R"([1,2.5,"three rows of filters",null,{"id":7}])"));
    }

    // A record kept on the heap reads like a nested record: the first key holding an object,
    // a refused value failing with its path; written under its first key, null when empty.
    void boxedRecords_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected"); // as written, or the failure's path
        QTest::newRow("first key") << QByteArray(R"({"item":{"id":1},"other_item":{"id":2}})")
                                   << R"({"id":null,"item":{"id":1,"name":null}})";
        QTest::newRow("second key after a text")
            << QByteArray(R"({"item":"x","other_item":{"id":2}})")
            << R"({"id":null,"item":{"id":2,"name":null}})";
        QTest::newRow("none") << QByteArray(R"({"id":3,"item":null,"other_item":[1]})")
                              << R"({"id":3,"item":null})";
        QTest::newRow("refused value")
            << QByteArray(R"({"other_item":{"id":"2"}})") << "other_item.id";
    }

    void boxedRecords() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        try {
            QCOMPARE(BoxedHolder::fromJson(json::parseJsonObject(input)).toString(), expected);
        } catch (const json::ModelTypeError& error) {
            QCOMPARE(error.path(), expected);
        }
    }

    // A copy holds a record of its own; an empty one converts to no value.
    void boxedCopiesAreDeep() {
        BoxedHolder first{.item = EngineItem{.id = 1}};
        BoxedHolder copy = first;
        copy.item->id = 2;
        QCOMPARE(first.item->id, std::optional<qint64>(1));
        first.item = std::nullopt;
        QVERIFY(!first.item);
        QVERIFY(!std::optional<EngineItem>(first.item).has_value());
        QCOMPARE(std::optional<EngineItem>(copy.item)->id, std::optional<qint64>(2));
        copy.item = std::optional<EngineItem>();
        QVERIFY(!copy.item);
    }

    // "default only when absent or null" against "default wherever the rule gives null".
    void defaults_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("count");
        QTest::newRow("absent") << QByteArray("{}") << "0.0"
                                << "0";
        QTest::newRow("null") << QByteArray(R"({"total":null,"count":null})") << "0.0"
                              << "0";
        QTest::newRow("unreadable") << QByteArray(R"({"total":"abc","count":"abc"})") << "null"
                                    << "0";
        QTest::newRow("wrong kind") << QByteArray(R"({"total":true,"count":[1]})") << "null"
                                    << "0";
        QTest::newRow("values") << QByteArray(R"({"total":150,"count":"0x10"})") << "150.0"
                                << "16";
    }

    void defaults() {
        QFETCH(QByteArray, input);
        QFETCH(QString, total);
        QFETCH(QString, count);
        const json::JsonObject written =
            EngineRoot::fromJson(json::parseJsonObject(input)).toJson();
        QCOMPARE(json::compactJson(written.at("total")), total);
        QCOMPARE(json::compactJson(written.at("count")), count);
    }

    // A field the record lacks (absent or null under every key) is emptied, or takes its
    // default, even where the model held a value before the read (a member's initial value,
    // a reused model); a field the record carries is read as ever.
    void absentFieldsEmptyWhatTheModelHeld_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty record")
            << QByteArray("{}")
            << R"({"message":null,"status":null,"name":null,"code":null,"pick":null,)"
               R"("total":0.0,"count":0,"item":null,"maybe_item":null,"items":null})";
        QTest::newRow("nulls and one value")
            << QByteArray(R"({"message":null,"name":null,"product_name":"Oil","count":null})")
            << R"({"message":null,"status":null,"name":"Oil","code":null,"pick":null,)"
               R"("total":0.0,"count":0,"item":null,"maybe_item":null,"items":null})";
    }
    void absentFieldsEmptyWhatTheModelHeld() {
        QFETCH(QByteArray, input);
        QFETCH(QString, written);
        EngineRoot model;
        model.message = QStringLiteral("old");
        model.status = 7;
        model.name = QStringLiteral("old");
        model.code = QStringLiteral("old");
        model.pick = 3;
        model.total = 9.5;
        model.count = 4;
        model.item = EngineItem{.id = 1, .name = QStringLiteral("old")};
        model.maybeItem = model.item;
        model.items = QList<EngineItem>{*model.item};
        model.secret = QStringLiteral("old");
        json::readModel(EngineRoot::modelSpec(), json::parseJsonObject(input), &model);
        QCOMPARE(json::compactJson(model.toJson()), written);
        QVERIFY(!model.secret);
    }

    // fromJson reads into a new model and visits only the fields whose keys the record holds
    // and those that give a value without one. It must give what reading into any model gives:
    // here one that held a value in every field before. The same record read as a row of a
    // list, after a row holding every key, reads the same again; so does a record of many more
    // members than the table reads (read by searches).
    void newModelReadsAsAnyModel_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("fields past the first word")
            << QByteArray(R"({"flag":"true","t63":"x","alt_b":5,"t00":"a"})");
        QTest::newRow("nulls") << QByteArray(
            R"({"t00":null,"dash":null,"preset":null,"child":null,"children":null,"own":null})");
        QTest::newRow("values") << QByteArray(
            R"({"preset":false,"dash":"d","child":{"id":1},"children":[{"id":2},{"name":"n"}],)"
            R"("own":"o","tried_a":"x","tried_b":"7","alt_a":"3"})");
        QTest::newRow("unreadable values")
            << QByteArray(R"({"alt_a":"x","alt_b":"4","tried_a":"x","child":[1],"flag":1})");
        QTest::newRow("unknown keys") << QByteArray(R"({"other":1,"t10":"a","t100":"b"})");
        // The flags whose absent reading (false) is what a new model holds, given each value.
        QTest::newRow("flags null") << QByteArray(R"({"flag":null,"off":null})");
        QTest::newRow("flags false") << QByteArray(R"({"flag":false,"off":false})");
        QTest::newRow("flags true") << QByteArray(R"({"flag":true,"off":true})");
        QTest::newRow("flags \"1\"") << QByteArray(R"({"flag":"1","off":"1"})");
        QTest::newRow("flags \"0\"") << QByteArray(R"({"flag":"0","off":"0"})");
        QTest::newRow("flags \"true\"") << QByteArray(R"({"flag":"true","off":"true"})");
        // Defaults that are not the type's zero, null or unreadable where a new model holds
        // them already, or holds something else.
        QTest::newRow("defaults null")
            << QByteArray(R"({"level":null,"shifted":null,"negative_zero":null,"blank":null})");
        QTest::newRow("defaults unreadable")
            << QByteArray(R"({"level":"x","shifted":"x","negative_zero":"x","blank":[1]})");
        QTest::newRow("defaults given")
            << QByteArray(R"({"level":7,"shifted":3,"negative_zero":-0.0,"blank":"b"})");
        QByteArray many = R"({"t05":"m")";
        for (int i = 0; i < 200; ++i)
            many += ",\"pad_" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        QTest::newRow("many more members than keys") << many + "}";
    }

    void newModelReadsAsAnyModel() {
        QFETCH(QByteArray, input);
        QByteArray full = R"({"flag":"true","dash":"old","preset":true,"alt_a":9,"tried_a":"9",)"
                          R"("child":{"id":9},"children":[{"id":9}],"own":"old",)"
                          R"("off":true,"level":9,"shifted":9,"negative_zero":2.5,"blank":"old")";
        for (int i = 0; i < 64; ++i)
            full += ",\"t" + QByteArray::number(i).rightJustified(2, '0') + "\":\"old\"";
        full += "}";
        Wide held = Wide::fromJson(json::parseJsonObject(full));
        QCOMPARE(held.t63.value_or(QString()), QStringLiteral("old"));
        json::readModel(Wide::modelSpec(), json::parseJsonObject(input), &held);
        const QString expected = json::compactJson(held.toJson());

        const Wide fresh = Wide::fromJson(json::parseJsonObject(input));
        QCOMPARE(json::compactJson(fresh.toJson()), expected);
        // The written form cannot tell a null text from an empty one; a reader can.
        QCOMPARE(fresh.blank.has_value(), held.blank.has_value());
        if (fresh.blank)
            QCOMPARE(fresh.blank->isNull(), held.blank->isNull());
        const WideList list = WideList::fromJson(
            json::parseJsonObject("{\"data\":[" + full + "," + input + "," + input + "]}"));
        QVERIFY(list.data && list.data->size() == 3);
        QCOMPARE(json::compactJson(list.data->at(1).toJson()), expected);
        QCOMPARE(json::compactJson(list.data->at(2).toJson()), expected);
    }

    void records_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected"); // item and maybe_item as written, or a fail path
        QTest::newRow("absent") << QByteArray("{}") << "null null";
        QTest::newRow("null") << QByteArray(R"({"item":null,"maybe_item":null})") << "null null";
        QTest::newRow("empty objects") << QByteArray(R"({"item":{},"maybe_item":{}})")
                                       << R"({"id":null,"name":null} {"id":null,"name":null})";
        QTest::newRow("objects") << QByteArray(R"({"item":{"id":2.9},"maybe_item":{"name":7}})")
                                 << R"({"id":2,"name":null} {"id":null,"name":"7"})";
        QTest::newRow("lists when lenient")
            << QByteArray(R"({"maybe_item":[{"id":1}]})") << "null null";
        QTest::newRow("text when lenient") << QByteArray(R"({"maybe_item":"x"})") << "null null";
        QTest::newRow("list when strict") << QByteArray(R"({"item":[]})") << "fail item";
        QTest::newRow("number when strict") << QByteArray(R"({"item":0})") << "fail item";
        QTest::newRow("bad field inside") << QByteArray(R"({"item":{"id":"7"}})") << "fail item.id";
        QTest::newRow("bad field inside lenient")
            << QByteArray(R"({"maybe_item":{"id":"7"}})") << "fail maybe_item.id";
    }

    void records() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QString actual;
        try {
            const json::JsonObject written =
                EngineRoot::fromJson(json::parseJsonObject(input)).toJson();
            actual = json::compactJson(written.at("item")) + QLatin1Char(' ') +
                     json::compactJson(written.at("maybe_item"));
        } catch (const json::ModelTypeError& error) {
            actual = QStringLiteral("fail ") + error.path();
        }
        QCOMPARE(actual, expected);
    }

    // The five list rules against every kind of value.
    void recordLists_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const QStringList inputs{"<absent>",    "null",   "[]",     R"([{"id":1}])",
                                 R"({"id":1})", R"("x")", R"([1])", R"([{"id":1},2,{"id":3}])"};
        const QMap<QString, QStringList> expected{
            {"recordListOrNull",
             {"null", "null", "[]", R"([{"id":1,"name":null}])", "fail list", "fail list",
              "fail list[0]", "fail list[1]"}},
            {"recordListOrEmpty",
             {"[]", "[]", "[]", R"([{"id":1,"name":null}])", "fail list", "fail list",
              "fail list[0]", "fail list[1]"}},
            {"recordListIfList",
             {"null", "null", "[]", R"([{"id":1,"name":null}])", "null", "null", "fail list[0]",
              "fail list[1]"}},
            {"recordListIfListOrEmpty",
             {"[]", "[]", "[]", R"([{"id":1,"name":null}])", "[]", "[]", "fail list[0]",
              "fail list[1]"}},
            {"recordListSkippingNonObjects",
             {"null", "null", "[]", R"([{"id":1,"name":null}])", "null", "null", "[]",
              R"([{"id":1,"name":null},{"id":3,"name":null}])"}},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            for (qsizetype i = 0; i < inputs.size(); ++i) {
                QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(inputs[i]))
                    << it.key() << inputs[i] << it.value()[i];
            }
        }
    }

    void recordLists() {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QMap<QString, json::RecordListRule> ruleByName{
            {"recordListOrNull", rules::recordListOrNull},
            {"recordListOrEmpty", rules::recordListOrEmpty},
            {"recordListIfList", rules::recordListIfList},
            {"recordListIfListOrEmpty", rules::recordListIfListOrEmpty},
            {"recordListSkippingNonObjects", rules::recordListSkippingNonObjects},
        };
        const json::ModelSpec spec = json::ModelBuilder<ListHolder>("ListHolder")
                                         .records(&ListHolder::list, "list", ruleByName[rule])
                                         .build();
        json::JsonObject source;
        if (input != QLatin1String("<absent>"))
            source["list"] = json::parseJson(input.toUtf8());
        ListHolder holder;
        QString actual;
        try {
            json::readModel(spec, source, &holder);
            actual = json::compactJson(json::writeModel(spec, &holder).at("list"));
        } catch (const json::ModelTypeError& error) {
            actual = QStringLiteral("fail ") + error.path();
        }
        QCOMPARE(actual, expected);
    }

    // The error names the whole key path from the root of the answer.
    void errorPath_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("field of a list element")
            << QByteArray(R"({"data":[{},{"items":[{"id":1},{"id":"2"}]}]})")
            << "data[1].items[1].id"
            << "expected a number, got a text";
        QTest::newRow("element that is no object")
            << QByteArray(R"({"data":[{"items":[{"id":1},[]]}]})") << "data[0].items[1]"
            << "expected an object, got a list";
        QTest::newRow("nested record")
            << QByteArray(R"({"data":[{"item":{"id":true}}]})") << "data[0].item.id"
            << "expected a number, got a boolean";
        QTest::newRow("root element") << QByteArray(R"({"data":[1]})") << "data[0]"
                                      << "expected an object, got an integer";
    }

    void errorPath() {
        QFETCH(QByteArray, input);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        try {
            (void)EngineList::fromJson(json::parseJsonObject(input));
            QFAIL("the read did not fail");
        } catch (const json::ModelTypeError& error) {
            QCOMPARE(error.path(), path);
            QCOMPARE(error.reason(), reason);
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("ModelTypeError at %1: %2").arg(path, reason));
        }
    }

    // Every key of the table in table order, nulls explicit; the read-only field is not
    // written and the "left out when null" field only when it holds a value.
    void writesKeysInTableOrderWithNulls() {
        const EngineRoot empty = EngineRoot::fromJson(object("{}"));
        QCOMPARE(empty.toString(),
                 QStringLiteral(R"({"message":null,"status":null,"name":null,"code":null,)"
                                R"("pick":null,"total":0.0,"count":0,"item":null,)"
                                R"("maybe_item":null,"items":null})"));
        // Quotes escaped in plain literals: the meta-object compiler misreads \" in raw ones.
        const EngineRoot full = EngineRoot::fromJson(
            object("{\"note\":\"n\",\"items\":[{\"name\":\"₹ \\\"x\\\"\"}],\"secret\":\"s\","
                   "\"status\":\"1\",\"message\":2.50}"));
        QCOMPARE(full.toString(),
                 QStringLiteral(R"({"message":"2.5","status":1,"name":null,"code":null,)"
                                R"("pick":null,"total":0.0,"count":0,"item":null,)"
                                R"("maybe_item":null,"items":[{"id":null,"name":)"
                                "\"₹ \\\"x\\\"\"}],"
                                R"("note":"n"})"));
        QCOMPARE(full.secret, QStringLiteral("s"));
    }

    // Built in code, every field not given stays null; a list not given is null, not empty.
    void constructedModel() {
        EngineRoot root{.status = 1, .name = QStringLiteral("Oil")};
        QVERIFY(!root.items.has_value());
        const json::JsonObject written = root.toJson();
        QCOMPARE(written.at("status").as_int64(), 1);
        QVERIFY(written.at("items").is_null());
        QVERIFY(written.at("total").is_null());
        root.items = QList<EngineItem>{EngineItem{.id = 4}};
        QCOMPARE(json::compactJson(root.toJson().at("items")),
                 QStringLiteral(R"([{"id":4,"name":null}])"));
    }

    // The text form is computed afresh: a change after the read shows.
    void textFollowsChanges() {
        EngineRoot root = EngineRoot::fromJson(object(R"({"message":"old"})"));
        QVERIFY(root.toString().startsWith(QStringLiteral(R"({"message":"old",)")));
        root.message = QStringLiteral("new");
        QVERIFY(root.toString().startsWith(QStringLiteral(R"({"message":"new",)")));
    }

    void classOptions() {
        const PlainText plain = PlainText::fromJson(object(R"({"id":3})"));
        QCOMPARE(plain.toString(), QStringLiteral("Instance of 'PlainText'"));
        QCOMPARE(json::compactJson(plain.toJson()), QStringLiteral(R"({"id":3})"));

        const ReadOnly readOnly = ReadOnly::fromJson(object(R"({"id":3})"));
        QCOMPARE(readOnly.id, 3);
        QCOMPARE(readOnly.toString(), QStringLiteral("Instance of 'ReadOnly'"));

        const SparseWriter sparse = SparseWriter::fromJson(object(R"({"items":[]})"));
        QCOMPARE(sparse.toString(), QStringLiteral(R"({"id":null,"items":[]})"));
    }

    void hooksAndCustomFields_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("written");
        QTest::newRow("list") << QByteArray(R"({"first":"A","skus":["x","y"],"last":"B"})") << "A B"
                              << R"({"first":"A","skus":"x,y","last":"B","count":2})";
        QTest::newRow("text") << QByteArray(R"({"skus":"p,,q"})") << " "
                              << R"({"first":null,"skus":"p,q","last":null,"count":2})";
        QTest::newRow("absent") << QByteArray("{}") << " "
                                << R"({"first":null,"skus":"","last":null,"count":0})";
    }

    void hooksAndCustomFields() {
        QFETCH(QByteArray, input);
        QFETCH(QString, full);
        QFETCH(QString, written);
        const Hooked hooked = Hooked::fromJson(json::parseJsonObject(input));
        QCOMPARE(hooked.full, full);
        QCOMPARE(hooked.toString(), written);
    }

    // Mistakes in a field table are reported when the table is built, not at a later read.
    void tableMistakes_data() {
        QTest::addColumn<int>("mistake");
        QTest::newRow("text default on an integer") << 0;
        QTest::newRow("decimal default on an integer") << 1;
        QTest::newRow("key written twice") << 2;
        QTest::newRow("option before any field") << 3;
        QTest::newRow("empty key") << 4;
    }

    void tableMistakes() {
        QFETCH(int, mistake);
        using M = EngineItem;
        const auto build = [mistake] {
            json::ModelBuilder<M> builder("Mistake");
            switch (mistake) {
            case 0:
                builder.field(&M::id, "id", rules::parsedInteger).orDefault("0");
                break;
            case 1:
                builder.field(&M::id, "id", rules::parsedInteger).orDefault(0.5);
                break;
            case 2:
                builder.field(&M::id, "id", rules::parsedInteger)
                    .field(&M::name, "name", rules::anyAsText)
                    .writtenAs("id");
                break;
            case 3:
                builder.writtenAs("id");
                break;
            case 4:
                builder.field(&M::id, "", rules::parsedInteger);
                break;
            }
            (void)builder.build();
        };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, build());
    }
};

VELKORA_TEST(ModelEngineTest)
#include "tst_model_engine.moc"
