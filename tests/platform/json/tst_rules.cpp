// Every reading rule against every kind of value, read through the engine from {"v": value}
// (or from {} for an absent key). The expected column is the field as toJson writes it, in
// compact JSON, or "fail" when the read must throw ModelTypeError.
#include "platform/json/grant_flag.h"
#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

#include <map>

namespace json = platform::json;
namespace rules = platform::json::rules;

namespace {

// Target of each read, with one optional per C++ type that the rules fill. A spec from specs()
// binds a single member to key "v", so the other members stay empty. An empty optional is written
// as null, which is what most rules expect for an absent key.
struct Holder {
    std::optional<qint64> integer;
    std::optional<double> decimal;
    std::optional<QString> text;
    std::optional<bool> flag;
    std::optional<json::Json> raw;
    std::optional<json::JsonNumber> number;
    std::optional<QList<json::Json>> rawList;
    std::optional<QList<QString>> textList;
};

// The value kinds every rule is tried against; "<absent>" reads from an empty object.
const std::vector<const char*>& inputs() {
    // The order here is a contract: addRule pairs outcomes with these 17 entries by position, so a
    // new entry needs a new column in each rule row. Entries are JSON source, which is why the
    // text values carry their own quotes.
    static const std::vector<const char*> list{
        "<absent>", "null",    "12",        "-3",        "7.0",       "12.9",
        "-3.7",     R"("12")", R"(" 12 ")", R"("12.9")", R"("abc")",  R"("0x1F")",
        R"("")",    "true",    "false",     "[1]",       R"({"a":1})"};
    return list;
}

// T is deduced from the member pointer, so the member chosen in specs() settles which type the
// rule has to deliver. The key is fixed to "v", which readThrough relies on when it builds the
// object and looks up the result.
template <class T, class Rule>
json::ModelSpec specFor(std::optional<T> Holder::*member, Rule rule) {
    return json::ModelBuilder<Holder>("Holder").field(member, "v", rule).build();
}

const std::map<QString, json::ModelSpec>& specs() {
    // Built once, on the first call, and shared by all rows. The keys are the names that the data
    // rows carry in their "rule" column, so a renamed entry must be renamed there too.
    static const std::map<QString, json::ModelSpec> map{
        {"numberAsInteger", specFor(&Holder::integer, rules::numberAsInteger)},
        {"integerOrNull", specFor(&Holder::integer, rules::integerOrNull)},
        {"parsedInteger", specFor(&Holder::integer, rules::parsedInteger)},
        {"tolerantInteger", specFor(&Holder::integer, rules::tolerantInteger)},
        {"tolerantIntegerWithDecimalText",
         specFor(&Holder::integer, rules::tolerantIntegerWithDecimalText)},
        {"lenientInteger", specFor(&Holder::integer, rules::lenientInteger)},
        {"parsedDecimalTruncated", specFor(&Holder::integer, rules::parsedDecimalTruncated)},
        {"textToInteger", specFor(&Holder::integer, rules::textToInteger)},
        {"numberOrTextToInteger", specFor(&Holder::integer, rules::numberOrTextToInteger)},
        {"textToRealToInteger", specFor(&Holder::integer, rules::textToRealToInteger)},
        {"numberFromTextTruncated", specFor(&Holder::integer, rules::numberFromTextTruncated)},
        {"wholeNumberPrice", specFor(&Holder::integer, rules::wholeNumberPrice)},
        {"parsedDecimal", specFor(&Holder::decimal, rules::parsedDecimal)},
        {"numberAsDecimal", specFor(&Holder::decimal, rules::numberAsDecimal)},
        {"numberOrTextToDecimal", specFor(&Holder::decimal, rules::numberOrTextToDecimal)},
        {"numberOrNull", specFor(&Holder::number, rules::numberOrNull)},
        {"numberFromText", specFor(&Holder::number, rules::numberFromText)},
        {"textOrNull", specFor(&Holder::text, rules::textOrNull)},
        {"anyAsText", specFor(&Holder::text, rules::anyAsText)},
        {"dashText", specFor(&Holder::text, rules::dashText)},
        {"booleanOrNull", specFor(&Holder::flag, rules::booleanOrNull)},
        {"trueTextFlag", specFor(&Holder::flag, rules::trueTextFlag)},
        {"flagTrueOrOne", specFor(&Holder::flag, rules::flagTrueOrOne)},
        {"flagTrueOneOrOneText", specFor(&Holder::flag, rules::flagTrueOneOrOneText)},
        {"grantFlag", specFor(&Holder::flag, rules::grantFlag)},
        {"rawValue", specFor(&Holder::raw, rules::rawValue)},
        {"objectOrNull", specFor(&Holder::raw, rules::objectOrNull)},
        {"rawListOrNull", specFor(&Holder::rawList, rules::rawListOrNull)},
        {"textListOrNull", specFor(&Holder::textList, rules::textListOrNull)},
    };
    return map;
}

// Reads {"v": input} by the named rule and gives the written field, or "fail".
QString readThrough(const QString& ruleName, const QString& input) {
    // The lookup stands outside the try block, so a misspelt rule name throws std::out_of_range
    // out of this function and cannot pass for an expected "fail".
    const json::ModelSpec& spec = specs().at(ruleName);
    json::JsonObject object;
    // The marker is not JSON and must never reach the parser. Leaving the key out is a different
    // case from {"v": null}, though the rows expect the same outcome for both.
    if (input != QLatin1String("<absent>"))
        object["v"] = json::parseJson(input.toUtf8());
    // A fresh holder for each read, so no value from an earlier row can show up in the result.
    Holder holder;
    try {
        json::readModel(spec, object, &holder);
    } catch (const json::ModelTypeError& error) {
        // A prefix test, not equality, because a failure inside a list carries an index, as in
        // "v[1]". Any other path gives a text that matches no expected column, so the row fails
        // and shows the path.
        if (!error.path().startsWith(QLatin1Char('v')))
            return QStringLiteral("fail at wrong path: ") + error.path();
        return QStringLiteral("fail");
    }
    // Comparing the written form also checks the number kind: a double of 12 comes out as 12.0, an
    // integer as 12. Writing is outside the try block, so an error here is not reported as "fail".
    const json::JsonObject written = json::writeModel(spec, &holder);
    return json::compactJson(written.at("v"));
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot once per row of the slot with the same
// name plus _data. addRule stays out of the slots section so that it is not run as a test itself.
class RulesTest : public QObject {
    Q_OBJECT

    // One row per input for `rule`; `expected` lists the outcomes in the order of inputs().
    static void addRule(const char* rule, const std::vector<const char*>& expected) {
        // Guards the indexing of inputs() below. On a mismatch the check records a failure under
        // the rule's name and leaves addRule before a row is added.
        QVERIFY2(expected.size() == inputs().size(), rule);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The row tag joins rule and input, for example "grantFlag <absent>", so a failing
            // combination can be read straight from the test log.
            QTest::addRow("%s %s", rule, inputs()[i])
                << QString::fromLatin1(rule) << QString::fromUtf8(inputs()[i])
                << QString::fromUtf8(expected[i]);
        }
    }

private slots:
    // The columns must exist before the first row is added, and their names and types must match
    // the QFETCH lines in rule().
    void rule_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // clang-format off
        //                              absent   null    12      -3     7.0     12.9    -3.7    "12"    " 12 "  "12.9"  "abc"   "0x1F"  ""      true    false   [1]     {"a":1}
        addRule("numberAsInteger",     {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail"});
        // The kind decides, not the value: 7.0 is whole but still fails because it was written as
        // a decimal.
        addRule("integerOrNull",       {"null", "null", "12",   "-3",  "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail"});
        // Unsuitable values become null here instead of failing. A decimal is not cut down, so
        // even 7.0 gives null, while " 12 " is trimmed and read as 12.
        addRule("parsedInteger",       {"null", "null", "12",   "-3",  "null", "null", "null", "12",   "12",   "null", "null", "null", "null", "null", "null", "null", "null"});
        // Decimals are cut toward zero and booleans count as 1 and 0, but a text must hold a plain
        // integer: the number 12.9 gives 12, the text "12.9" gives null.
        addRule("tolerantInteger",     {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "null", "null", "null", "null", "1",    "0",    "null", "null"});
        // Differs from tolerantInteger in one column: the text "12.9" gives 12 instead of null.
        addRule("tolerantIntegerWithDecimalText",
                                       {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "12",   "null", "null", "null", "1",    "0",    "null", "null"});
        // Differs from tolerantInteger in the hex column: "0x1F" is 1 * 16 + 15 = 31. The decimal
        // text "12.9" remains null.
        addRule("lenientInteger",      {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "null", "null", "31",   "null", "1",    "0",    "null", "null"});
        // Cutting goes toward zero, so -3.7 gives -3, where rounding down would give -4. Hex text
        // and booleans give null.
        addRule("parsedDecimalTruncated",
                                       {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "12",   "null", "null", "null", "null", "null", "null", "null"});
        // Hex text is accepted but decimal numbers are not: 7.0, 12.9 and -3.7 all give null.
        addRule("textToInteger",       {"null", "null", "12",   "-3",  "null", "null", "null", "12",   "12",   "null", "null", "31",   "null", "null", "null", "null", "null"});
        // Like textToInteger for texts, but decimal numbers are cut toward zero instead of giving
        // null.
        addRule("numberOrTextToInteger",
                                       {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "null", "null", "31",   "null", "null", "null", "null", "null"});
        // Same outcomes as parsedDecimalTruncated for these inputs. The NaN and Infinity rows in
        // specialValue_data show that this rule can also fail on a text.
        addRule("textToRealToInteger", {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "12",   "null", "null", "null", "null", "null", "null", "null"});
        // Accepts both decimal text and hex text, so "12.9" gives 12 and "0x1F" gives 31.
        addRule("numberFromTextTruncated",
                                       {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "12",   "null", "31",   "null", "null", "null", "null", "null"});
        // Same outcomes as numberFromTextTruncated here; the ".99" row in specialValue_data pins
        // down a form of text that this rule turns into null.
        addRule("wholeNumberPrice",    {"null", "null", "12",   "-3",  "7",    "12",   "-3",   "12",   "12",   "12",   "null", "31",   "null", "null", "null", "null", "null"});
        // The field is a double, so whole values are written with a decimal point: 12 and "12"
        // both come out as 12.0. Hex text is not read as a decimal.
        addRule("parsedDecimal",       {"null", "null", "12.0", "-3.0", "7.0", "12.9", "-3.7", "12.0", "12.0", "12.9", "null", "null", "null", "null", "null", "null", "null"});
        // Takes the same numbers as parsedDecimal, but text, booleans, lists and objects fail
        // instead of becoming null.
        addRule("numberAsDecimal",     {"null", "null", "12.0", "-3.0", "7.0", "12.9", "-3.7", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail"});
        addRule("numberOrTextToDecimal",
                                       {"null", "null", "12.0", "-3.0", "7.0", "12.9", "-3.7", "12.0", "12.0", "12.9", "null", "null", "null", "null", "null", "null", "null"});
        // Keeps the kind of the number as well as its value: 12 stays 12 and 7.0 stays 7.0, unlike
        // the decimal rules, which write 12.0 for both forms of twelve.
        addRule("numberOrNull",        {"null", "null", "12",   "-3",  "7.0",  "12.9", "-3.7", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail"});
        addRule("numberFromText",      {"null", "null", "12",   "-3",  "7.0",  "12.9", "-3.7", "12",   "12",   "12.9", "null", "31",   "null", "null", "null", "null", "null"});
        // Texts pass through unchanged: the spaces of " 12 " are kept and the empty text stays an
        // empty text, not null.
        addRule("textOrNull",          {"null", "null", "fail", "fail", "fail", "fail", "fail", R"("12")", R"(" 12 ")", R"("12.9")", R"("abc")", R"("0x1F")", R"("")", "fail", "fail", "fail", "fail"});
        // Lists and objects become display text, not JSON: the object turns into {a: 1}, with no
        // quotes around the key and a space after the colon.
        addRule("anyAsText",           {"null", "null", R"("12")", R"("-3")", R"("7.0")", R"("12.9")", R"("-3.7")", R"("12")", R"(" 12 ")", R"("12.9")", R"("abc")", R"("0x1F")", R"("")", R"("true")", R"("false")", R"("[1]")", R"("{a: 1}")"});
        // Absent, null and empty text all become a dash, so this field is not left null. Unlike
        // anyAsText it trims, so " 12 " gives "12".
        addRule("dashText",            {R"("-")", R"("-")", R"("12")", R"("-3")", R"("7.0")", R"("12.9")", R"("-3.7")", R"("12")", R"("12")", R"("12.9")", R"("abc")", R"("0x1F")", R"("-")", R"("true")", R"("false")", R"("[1]")", R"("{a: 1}")"});
        addRule("booleanOrNull",       {"null", "null", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "true", "false", "fail", "fail"});
        // An absent key gives false, not null. This row and the next two are identical; the rules
        // are told apart by the 1, "1" and "true" rows in specialValue_data.
        addRule("trueTextFlag",        {"false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "true", "false", "false", "false"});
        addRule("flagTrueOrOne",       {"false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "true", "false", "false", "false"});
        addRule("flagTrueOneOrOneText",{"false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "true", "false", "false", "false"});
        // Unlike the three flag rules above, an absent key or null stays null, so "not stated" can
        // be told from a refusal. Other numbers and texts give false, while a list or an object
        // fails.
        addRule("grantFlag",           {"null", "null", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "false", "true", "false", "fail", "fail"});
        addRule("rawValue",            {"null", "null", "12",   "-3",  "7.0",  "12.9", "-3.7", R"("12")", R"(" 12 ")", R"("12.9")", R"("abc")", R"("0x1F")", R"("")", "true", "false", "[1]", R"({"a":1})"});
        addRule("objectOrNull",        {"null", "null", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", R"({"a":1})"});
        addRule("rawListOrNull",       {"null", "null", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "[1]", "fail"});
        // Even [1] fails, because its element is not a text. Lists that pass are covered in
        // specialValue_data, and the path of an element failure in textListElementPath.
        addRule("textListOrNull",      {"null", "null", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail", "fail"});
        // clang-format on
    }

    void rule() {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // A read that fails is an ordinary outcome here, since readThrough turns ModelTypeError
        // into the text "fail" and the comparison works on strings alone.
        QCOMPARE(readThrough(rule, input), expected);
    }

    // Values that only some rules tell apart: the number 1 for flags, hex and signs for
    // integers, NaN and Infinity texts, big numbers, lists of texts.
    void specialValue_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("flag 1") << "flagTrueOrOne"
                                << "1"
                                << "true";
        // The number is compared by value, so the decimal form 1.0 counts as 1.
        QTest::newRow("flag 1.0") << "flagTrueOrOne"
                                  << "1.0"
                                  << "true";
        QTest::newRow("flag text 1 is no flag") << "flagTrueOrOne"
                                                << R"("1")"
                                                << "false";
        QTest::newRow("flag 2") << "flagTrueOrOne"
                                << "2"
                                << "false";
        QTest::newRow("flag text 1") << "flagTrueOneOrOneText"
                                     << R"("1")"
                                     << "true";
        QTest::newRow("flag number 1") << "flagTrueOneOrOneText"
                                       << "1"
                                       << "true";
        // This rule takes the text "1" but not the text "true"; trueTextFlag does the reverse.
        QTest::newRow("flag text true") << "flagTrueOneOrOneText"
                                        << R"("true")"
                                        << "false";
        // A permission: true, 1, "1" and "true" grant; 0, "0" and "false" do not.
        QTest::newRow("permission 1") << "grantFlag"
                                      << "1"
                                      << "true";
        QTest::newRow("permission text 1") << "grantFlag"
                                           << R"("1")"
                                           << "true";
        QTest::newRow("permission text true") << "grantFlag"
                                              << R"("true")"
                                              << "true";
        QTest::newRow("permission 0") << "grantFlag"
                                      << "0"
                                      << "false";
        QTest::newRow("permission text 0") << "grantFlag"
                                           << R"("0")"
                                           << "false";
        QTest::newRow("permission text false") << "grantFlag"
                                               << R"("false")"
                                               << "false";
        QTest::newRow("true text") << "trueTextFlag"
                                   << R"("true")"
                                   << "true";
        // The match is case-sensitive: only the lower-case spelling counts among the two tried
        // here.
        QTest::newRow("TRUE text") << "trueTextFlag"
                                   << R"("TRUE")"
                                   << "false";
        QTest::newRow("yes text") << "trueTextFlag"
                                  << R"("yes")"
                                  << "false";
        QTest::newRow("1 for true text") << "trueTextFlag"
                                         << "1"
                                         << "false";
        QTest::newRow("plus sign") << "parsedInteger"
                                   << R"("+12")"
                                   << "12";
        QTest::newRow("minus sign") << "parsedInteger"
                                    << R"("-12")"
                                    << "-12";
        QTest::newRow("sign only") << "parsedInteger"
                                   << R"("-")"
                                   << "null";
        // Trimming affects the ends alone; a space between digits makes the text no integer rather
        // than yielding 1 or 12.
        QTest::newRow("inner space") << "parsedInteger"
                                     << R"("1 2")"
                                     << "null";
        // The doubled backslashes put the JSON escapes \t and \n into the input, because JSON does
        // not allow raw control characters inside a text.
        QTest::newRow("tab and newline") << "parsedInteger"
                                         << "\"\\t12\\n\""
                                         << "12";
        // Here the character itself stands in the input, encoded as UTF-8, and trimming has to
        // recognise it as space.
        QTest::newRow("no-break space") << "parsedInteger"
                                        << "\"\u00A012\u00A0\""
                                        << "12";
        QTest::newRow("int64 max") << "parsedInteger"
                                   << R"("9223372036854775807")"
                                   << "9223372036854775807";
        QTest::newRow("int64 min") << "parsedInteger"
                                   << R"("-9223372036854775808")"
                                   << "-9223372036854775808";
        // One above the largest qint64. The result is null, neither wrapped to a negative number
        // nor held at the maximum.
        QTest::newRow("beyond int64") << "parsedInteger"
                                      << R"("9223372036854775808")"
                                      << "null";
        // The sign comes before the 0x prefix and applies to the whole value: -(1 * 16 + 0) = -16.
        QTest::newRow("negative hex") << "textToInteger"
                                      << R"("-0x10")"
                                      << "-16";
        // Prefix and digits may be in either case: 15 * 16 + 15 = 255.
        QTest::newRow("capital hex") << "textToInteger"
                                     << R"("0XfF")"
                                     << "255";
        QTest::newRow("hex without digits") << "textToInteger"
                                            << R"("0x")"
                                            << "null";
        QTest::newRow("hex beyond int64") << "textToInteger"
                                          << R"("0x10000000000000000")"
                                          << "null";
        // A JSON number that is too large is held at the qint64 maximum, whereas an integer text
        // out of range, as in "beyond int64", gives null.
        QTest::newRow("truncate large decimal") << "numberAsInteger"
                                                << "1e30"
                                                << "9223372036854775807";
        // This is 2^64 - 1, which does not fit a signed 64-bit integer, so it is held as a decimal
        // and integerOrNull refuses it as it refuses 7.0.
        QTest::newRow("unsigned beyond int64 is a decimal") << "integerOrNull"
                                                            << "18446744073709551615"
                                                            << "fail";
        QTest::newRow("exponent text") << "parsedDecimal"
                                       << R"("1.5e3")"
                                       << "1500.0";
        QTest::newRow("leading point") << "parsedDecimal"
                                       << R"(".5")"
                                       << "0.5";
        QTest::newRow("trailing point") << "parsedDecimal"
                                        << R"("5.")"
                                        << "5.0";
        // A comma makes the whole text unreadable; the digits before it are not taken as 1.
        QTest::newRow("thousands separator") << "parsedDecimal"
                                             << R"("1,250.00")"
                                             << "null";
        QTest::newRow("NaN is no decimal") << "parsedDecimal"
                                           << R"("NaN")"
                                           << "null";
        // The largest double is about 1.8e308, so 1e400 has no finite value and the field comes
        // out as null.
        QTest::newRow("overflow text") << "parsedDecimal"
                                       << R"("1e400")"
                                       << "null";
        QTest::newRow("Infinity text") << "numberOrTextToDecimal"
                                       << R"("-Infinity")"
                                       << "null";
        // Text that is not a number at all, such as "abc", gives null under this rule, but NaN
        // does parse as a real and then has no integer to become, so the read fails.
        QTest::newRow("NaN has no integer") << "textToRealToInteger"
                                            << R"("NaN")"
                                            << "fail";
        QTest::newRow("Infinity has no integer") << "textToRealToInteger"
                                                 << R"("Infinity")"
                                                 << "fail";
        // The text is read as a real first, 1.29 * 10 = 12.9, and then cut to 12.
        QTest::newRow("exponent to integer") << "textToRealToInteger"
                                             << R"("1.29e1")"
                                             << "12";
        QTest::newRow("NaN from text") << "numberFromTextTruncated"
                                       << R"("NaN")"
                                       << "fail";
        // The decimal point in the text decides the kind: "12.0" gives 12.0, while "12" in the
        // table above gives the integer 12.
        QTest::newRow("text number keeps decimal kind") << "numberFromText"
                                                        << R"("12.0")"
                                                        << "12.0";
        QTest::newRow("negative hex number") << "numberFromText"
                                             << R"("-0x1F")"
                                             << "-31";
        // Cut, not rounded: rounding would give 500.
        QTest::newRow("price text") << "wholeNumberPrice"
                                    << R"("499.99")"
                                    << "499";
        QTest::newRow("price decimal") << "wholeNumberPrice"
                                       << "499.99"
                                       << "499";
        // Without a digit before the point the text gives null, not 0, although parsedDecimal
        // reads ".5" as 0.5.
        QTest::newRow("price leading point") << "wholeNumberPrice"
                                             << R"(".99")"
                                             << "null";
        QTest::newRow("truncated commission text") << "parsedDecimalTruncated"
                                                   << R"("99.99")"
                                                   << "99";
        QTest::newRow("truncated negative") << "parsedDecimalTruncated"
                                            << "-2.5"
                                            << "-2";
        // The word null inside a text counts as no value, after trimming and in any mix of case
        // tried here.
        QTest::newRow("dash for null text") << "dashText"
                                            << R"(" NuLL ")"
                                            << R"("-")";
        QTest::newRow("dash trims") << "dashText"
                                    << R"("  Ravi  ")"
                                    << R"("Ravi")";
        QTest::newRow("texts") << "textListOrNull"
                               << R"(["a","₹"])"
                               << R"(["a","₹"])";
        // An empty list remains a list; it must not collapse into null, which stands for an absent
        // one.
        QTest::newRow("empty texts") << "textListOrNull"
                                     << "[]"
                                     << "[]";
        // Elements are carried over unchecked, so kinds may mix, null is kept as an element and
        // 2.0 does not turn into 2.
        QTest::newRow("raw list keeps kinds") << "rawListOrNull"
                                              << R"([1,2.0,"a",null,{"b":[]}])"
                                              << R"([1,2.0,"a",null,{"b":[]}])";
        QTest::newRow("text keeps decimal form") << "anyAsText"
                                                 << "150.0"
                                                 << R"("150.0")";
        // The exponent is written with an explicit plus sign, so the text differs from the input's
        // spelling.
        QTest::newRow("text of big decimal") << "anyAsText"
                                             << "1e21"
                                             << R"("1e+21")";
    }

    void specialValue() {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(readThrough(rule, input), expected);
    }

    // A list of texts that holds another kind fails at the element's index.
    void textListElementPath() {
        json::JsonObject object;
        object["v"] = json::parseJson(std::string_view(R"(["a", 2])"));
        Holder holder;
        try {
            // Reads directly instead of through readThrough, which would reduce the error to
            // "fail" and hide the path this test is about.
            json::readModel(specs().at("textListOrNull"), object, &holder);
            // Reached if no exception came. QFAIL records the failure and leaves the test, so the
            // path comparison below is not run.
            QFAIL("a list holding a number was accepted");
        } catch (const json::ModelTypeError& error) {
            // Indexes count from zero: "a" at 0 is accepted and the number 2 at index 1 is the
            // element that fails.
            QCOMPARE(error.path(), QStringLiteral("v[1]"));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below,
// after the full class definition.
VELKORA_TEST(RulesTest)
#include "tst_rules.moc"
