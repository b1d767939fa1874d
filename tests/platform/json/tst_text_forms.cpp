// The any-as-text form, the compact JSON of toString and JSON parsing.
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace json = platform::json;

class TextFormsTest : public QObject {
    Q_OBJECT

private slots:
    void decimalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 150.0 << "150.0";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("shortest") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("negative") << -3.7 << "-3.7";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("1e21") << 1e21 << "1e+21";
        QTest::newRow("below 1e21") << 1e20 << "100000000000000000000.0";
        QTest::newRow("large with digits") << 1.2345e25 << "1.2345e+25";
        QTest::newRow("1e-7") << 1e-7 << "1e-7";
        QTest::newRow("1.5e-7") << 1.5e-7 << "1.5e-7";
        QTest::newRow("1e-6") << 1e-6 << "0.000001";
        QTest::newRow("small with digits") << 0.000123 << "0.000123";
        QTest::newRow("negative exponent form") << -2.5e-10 << "-2.5e-10";
        QTest::newRow("max") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NaN";
        QTest::newRow("Infinity") << std::numeric_limits<double>::infinity() << "Infinity";
        QTest::newRow("-Infinity") << -std::numeric_limits<double>::infinity() << "-Infinity";
    }

    void decimalText() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(json::decimalText(value)), expected);
    }

    void anyAsText_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << QByteArray("12") << "12";
        QTest::newRow("negative integer") << QByteArray("-12") << "-12";
        QTest::newRow("decimal") << QByteArray("12.5") << "12.5";
        QTest::newRow("whole decimal") << QByteArray("150.0") << "150.0";
        QTest::newRow("exponent written") << QByteArray("1.5E3") << "1500.0";
        QTest::newRow("big") << QByteArray("1e21") << "1e+21";
        QTest::newRow("small") << QByteArray("1e-7") << "1e-7";
        QTest::newRow("text") << QByteArray(R"("₹ 500")") << "₹ 500";
        QTest::newRow("true") << QByteArray("true") << "true";
        QTest::newRow("null") << QByteArray("null") << "null";
        QTest::newRow("list") << QByteArray(R"([1, "a", 2.0, null])") << "[1, a, 2.0, null]";
        QTest::newRow("empty list") << QByteArray("[]") << "[]";
        QTest::newRow("object") << QByteArray(R"({"b": 1, "a": [true, {"c": "₹"}]})")
                                << "{b: 1, a: [true, {c: ₹}]}";
        QTest::newRow("empty object") << QByteArray("{}") << "{}";
    }

    void anyAsText() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(json::anyAsText(json::parseJson(input)), expected);
    }

    void compactJson_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << QByteArray("12") << "12";
        QTest::newRow("decimal") << QByteArray("12.5") << "12.5";
        QTest::newRow("whole decimal") << QByteArray("150.0") << "150.0";
        QTest::newRow("big decimal") << QByteArray("1e21") << "1e+21";
        QTest::newRow("small decimal") << QByteArray("1e-7") << "1e-7";
        QTest::newRow("unsigned") << QByteArray("18446744073709551615") << "18446744073709551615";
        QTest::newRow("rupee raw") << QByteArray(R"("₹ 1,250")") << R"("₹ 1,250")";
        // Written without raw strings: the meta-object compiler misreads \" inside them.
        const char* escaped = "\"a\\\"b\\\\c\\nd\\te\\r\\b\\f\"";
        QTest::newRow("escapes") << QByteArray(escaped) << QString::fromLatin1(escaped);
        QTest::newRow("other control") << QByteArray(R"("\u0001\u001f")") << R"("\u0001\u001f")";
        QTest::newRow("slash and unicode unescaped")
            << QByteArray(R"("a\/b \u00e9 \ud83d\ude00")") << "\"a/b é 😀\"";
        QTest::newRow("nested, key order kept")
            << QByteArray(R"({ "z" : [ 1 , 2.0 , { "y" : null } ] , "a" : { } , "m" : [ ] })")
            << R"({"z":[1,2.0,{"y":null}],"a":{},"m":[]})";
        const char* escapedKey = "{\"a\\\"b\":true}";
        QTest::newRow("escaped key") << QByteArray(escapedKey) << QString::fromLatin1(escapedKey);
    }

    void compactJson() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(json::compactJson(json::parseJson(input)), expected);
    }

    void compactJsonWritesNonFiniteAsNull() {
        json::JsonArray array{std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
        QCOMPARE(json::compactJson(array), QStringLiteral("[null,null]"));
    }

    void parseKeepsIntegersApartFromDecimals() {
        const json::Json value = json::parseJson(std::string_view(R"([12, 12.0, -3, 1e2])"));
        const json::JsonArray& array = value.as_array();
        QVERIFY(array[0].is_int64());
        QVERIFY(array[1].is_double());
        QVERIFY(array[2].is_int64());
        QVERIFY(array[3].is_double());
        QCOMPARE(json::kindOf(array[1]), json::JsonKind::Decimal);
    }

    void parseErrors_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("syntaxError");
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("truncated") << QByteArray(R"({"a":)") << true;
        QTest::newRow("trailing comma") << QByteArray("[1,]") << true;
        QTest::newRow("invalid UTF-8") << QByteArray("\"\xff\"") << true;
        QTest::newRow("too deep") << QByteArray(100, '[') + QByteArray(100, ']') << true;
        QTest::newRow("list, not object") << QByteArray("[1]") << false;
        QTest::newRow("text, not object") << QByteArray(R"("ok")") << false;
    }

    void parseErrors() {
        QFETCH(QByteArray, input);
        QFETCH(bool, syntaxError);
        if (syntaxError) {
            QVERIFY_THROWS_EXCEPTION(json::JsonParseError, (void)json::parseJsonObject(input));
            QString reason;
            QVERIFY(
                !json::tryParseJson(std::string_view(input.constData(), input.size()), &reason));
            QVERIFY(!reason.isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(json::ModelTypeError, (void)json::parseJsonObject(input));
        }
    }

    void parseObjectKeepsKeyOrder() {
        const json::JsonObject object = json::parseJsonObject(QByteArray(R"({"b":1,"a":2,"c":3})"));
        QStringList keys;
        for (const auto& member : object)
            keys << json::toQString(std::string_view(member.key().data(), member.key().size()));
        QCOMPARE(keys, QStringList({"b", "a", "c"}));
    }
};

VELKORA_TEST(TextFormsTest)
#include "tst_text_forms.moc"
