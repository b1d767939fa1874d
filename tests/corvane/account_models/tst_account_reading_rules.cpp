// The reading rules of the accounting records, value kind by value kind, and how a chain of
// keys picks its key.
#include "corvane/account_models/shown_value.h"
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "platform/json/rules.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
namespace rules = platform::json::rules;
using accountmodeltest::kNone;
using accountmodeltest::shown;
using corvane::AccountingEntryData;
using modeltest::object;
using modeltest::writtenAt;

namespace {

// Marks a rule that throws, as opposed to kNone for a rule that accepts the value but finds
// nothing in it. The rows rely on the two being different texts.
const QString kFails = QStringLiteral("<fails>");

// A template, because the rules return different types; shown turns each result into text so that
// one table can hold them all.
template <class F>
QString applied(F rule, const json::Json& value) {
    // Type errors become a cell value. Any other exception type escapes this handler instead of
    // passing for an expected refusal.
    try {
        return shown(rule(value));
    } catch (const json::ModelTypeError&) {
        return kFails;
    }
}

} // namespace

class AccountReadingRulesTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row sends one JSON value through five rules, so a row shows how the rules differ on the
    // same input.
    void rulesByKind_data() {
        QTest::addColumn<QString>("value"); // the JSON under "v"; empty: the key is absent
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("intText");
        QTest::addColumn<QString>("decText");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("raw");

        QTest::newRow("absent") << "" << kNone << kNone << kNone << kNone << kNone;
        QTest::newRow("null") << "null" << kNone << kNone << kNone << kNone << kNone;
        // The decimal rule adds ".0" to a whole number, so 12 becomes "12.0", while the other
        // rules show it as 12.
        QTest::newRow("integer") << "12"
                                 << "12"
                                 << "12"
                                 << "12.0"
                                 << "12"
                                 << "12";
        // The integer text rule goes by the written form, not the value: 12.0 gives nothing,
        // though numberAsInteger reads it as 12.
        QTest::newRow("whole decimal") << "12.0"
                                       << "12.0" << kNone << "12.0"
                                       << "12"
                                       << "12.0";
        QTest::newRow("fraction") << "0.5"
                                  << "0.5" << kNone << "0.5"
                                  << "0"
                                  << "0.5";
        // The fraction is cut off towards zero, so -3.7 becomes -3 and not -4.
        QTest::newRow("negative fraction") << "-3.7"
                                           << "-3.7" << kNone << "-3.7"
                                           << "-3"
                                           << "-3.7";
        // Number text is good for the two text rules but makes numberAsInteger fail. The raw rule
        // keeps the quotes, as it returns the JSON value itself.
        QTest::newRow("integer text") << "\"17\""
                                      << "17"
                                      << "17"
                                      << "17.0" << kFails << "\"17\"";
        QTest::newRow("decimal text") << "\"12.5\""
                                      << "12.5" << kNone << "12.5" << kFails << "\"12.5\"";
        QTest::newRow("whole decimal text") << "\"12.0\""
                                            << "12.0" << kNone << "12.0" << kFails << "\"12.0\"";
        // Unreadable text leaves the integer and decimal rules empty without an error. A caller of
        // numberAsInteger has to expect a throw on the same value.
        QTest::newRow("other text") << "\"abc\""
                                    << "abc" << kNone << kNone << kFails << "\"abc\"";
        // Empty text stays present under anyAsText and is not turned into "no value".
        QTest::newRow("empty text") << "\"\""
                                    << "" << kNone << kNone << kFails << "\"\"";
        QTest::newRow("true") << "true"
                              << "true" << kNone << kNone << kFails << "true";
        QTest::newRow("false") << "false"
                               << "false" << kNone << kNone << kFails << "false";
        // The text form puts a space after the comma, and for an object it drops the quotes around
        // keys; the raw form is compact JSON.
        QTest::newRow("list") << "[1,2]"
                              << "[1, 2]" << kNone << kNone << kFails << "[1,2]";
        QTest::newRow("object") << "{\"a\":1}"
                                << "{a: 1}" << kNone << kNone << kFails << "{\"a\":1}";
    }

    void rulesByKind() {
        QFETCH(QString, value);
        // The bare value is wrapped under a key so that it can be parsed as part of an object.
        const json::JsonObject holder =
            object(value.isEmpty() ? QStringLiteral("{}")
                                   : QStringLiteral("{\"v\":") + value + QLatin1Char('}'));
        const json::Json* found = json::find(holder, "v");
        // find returns a null pointer for an absent key, so it is checked before use. A default
        // Json then stands in, and the rules are expected to treat it as they treat null.
        const json::Json given = found ? *found : json::Json();
        QTEST(applied(rules::anyAsText, given), "text");
        QTEST(applied(rules::intText, given), "intText");
        QTEST(applied(rules::decText, given), "decText");
        QTEST(applied(rules::numberAsInteger, given), "number");
        QTEST(applied(rules::rawValue, given), "raw");
    }

    // The first key present with a value decides, even where that value then reads as empty.
    void keyChains_data() {
        QTest::addColumn<QString>("input");
        // The key that is looked up in the written record, which need not be one of the input's
        // keys.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        QTest::newRow("first key null: the next decides")
            << R"({"entry_number": null, "cn_number": "CN-12"})"
            << "entry_number"
            << "\"CN-12\"";
        // "abc" is present and not null, so it decides the field and reads as no id. The usable 5
        // behind it is not consulted.
        QTest::newRow("first key unreadable: no fall-through")
            << R"({"party_user_id": "abc", "opposite_account_id": 5})"
            << "party_user_id"
            << "null";
        // Empty text blocks the chain just as unreadable text does; null is what lets the next key
        // in.
        QTest::newRow("first key empty text: no fall-through")
            << R"({"party_user_id": "", "expense_account_id": 9})"
            << "party_user_id"
            << "null";
        QTest::newRow("first key null: a text number next")
            << R"({"party_user_id": null, "opposite_account_id": "5"})"
            << "party_user_id"
            << "5";
        // The order of the chain counts, not the order in the input: "inv_number" comes first in
        // the JSON, yet "voucher_number" gives the entry number.
        QTest::newRow("voucher number before invoice number")
            << R"({"inv_number": "INV-9", "voucher_number": "V-3"})"
            << "entry_number"
            << "\"V-3\"";
        QTest::newRow("invoice number kept beside it")
            << R"({"inv_number": "INV-9", "voucher_number": "V-3"})"
            << "inv_number"
            << "\"INV-9\"";
        QTest::newRow("document number for the invoice number") << R"({"doc_number": "D-1"})"
                                                                << "inv_number"
                                                                << "\"D-1\"";
        QTest::newRow("notes from the remark") << R"({"remark": "paid"})"
                                               << "notes"
                                               << "\"paid\"";
    }

    void keyChains() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        // The field is checked through the written record, so expected texts carry their JSON
        // quotes and a missing id shows as null.
        QTEST(writtenAt(AccountingEntryData::fromJson(object(input)).toJson(), key), "written");
    }
};

VELKORA_TEST(AccountReadingRulesTest)
#include "tst_account_reading_rules.moc"
