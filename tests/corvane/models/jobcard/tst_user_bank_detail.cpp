// The bank and UPI row of a party.
#include "job_card_test_support.h"

#include "corvane/models/entity/user_bank_detail.h"
#include "platform/json/json_storage.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::UserBankDetail;
using jobcardtest::object;
using jobcardtest::text;

// Feeds JSON texts to the bank row and compares what comes back as compact JSON text. Qt Test runs
// each slot ending in _data first, and its rows then drive the slot of the same name without that
// ending. The table tests for single fields and failures reach the model through shared helpers
// under the name "bankRow", while the other tests call UserBankDetail directly so they can look at
// the decoded value. Between them they pin which fields convert, which keep the sent kind and
// which refuse a wrong kind.
class UserBankDetailTest final : public QObject {
    Q_OBJECT

private slots:
    void fields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        QTest::newRow("id integer") << R"({"id": 7})"
                                    << "id"
                                    << "7";
        QTest::newRow("id decimal truncated") << R"({"id": 7.9})"
                                              << "id"
                                              << "7";
        // Decimals are cut toward zero, not rounded down: 7.9 gives 7 and -3.7 gives -3, where
        // rounding down would give -4.
        QTest::newRow("user id negative decimal") << R"({"user_id": -3.7})"
                                                  << "user_id"
                                                  << "-3";
        QTest::newRow("bank flag") << R"({"use_for_bank": 1})"
                                   << "use_for_bank"
                                   << "1";
        // A key missing from the input is still written, as null, so a reader of the output finds
        // it in place.
        QTest::newRow("bank flag absent") << R"({})"
                                          << "use_for_bank"
                                          << "null";
        // business_id is not converted in either direction: the text "12" keeps its quotes here,
        // and the number 12 in the next row stays a number.
        QTest::newRow("business id raw text") << R"({"business_id": "12"})"
                                              << "business_id"
                                              << "\"12\"";
        QTest::newRow("business id raw number") << R"({"business_id": 12})"
                                                << "business_id"
                                                << "12";
        // Unlike use_for_bank, this flag keeps the kind it was sent with, so true is not turned
        // into 1.
        QTest::newRow("upi flag raw") << R"({"use_for_upi": true})"
                                      << "use_for_upi"
                                      << "true";
        // A number sent for a text field becomes text. All 14 digits must survive, so the
        // conversion may not fall back to an exponent form or round.
        QTest::newRow("account number as text") << R"({"bank_account_number": 50100123456789})"
                                                << "bank_account_number"
                                                << "\"50100123456789\"";
        QTest::newRow("ifsc text") << R"({"ifsc_code": "HDFC0001234"})"
                                   << "ifsc_code"
                                   << "\"HDFC0001234\"";
        QTest::newRow("holder name number") << R"({"bank_holder_name": 5})"
                                            << "bank_holder_name"
                                            << "\"5\"";

        // Values of upi_id that are not text pass through with their kind: a list, an object and a
        // number come back as sent, apart from white space.
        QTest::newRow("upi list kept") << R"({"upi_id": ["a@upi"]})"
                                       << "upi_id"
                                       << R"(["a@upi"])";
        QTest::newRow("upi object kept") << R"({"upi_id": {"id": "a@upi"}})"
                                         << "upi_id"
                                         << R"({"id":"a@upi"})";
        QTest::newRow("upi number kept") << R"({"upi_id": 5})"
                                         << "upi_id"
                                         << "5";
        QTest::newRow("upi null") << R"({"upi_id": null})"
                                  << "upi_id"
                                  << "null";
        // Empty text is a value of its own and must not collapse into the null of the row above.
        QTest::newRow("upi empty text") << R"({"upi_id": ""})"
                                        << "upi_id"
                                        << "\"\"";
    }

    void fields() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::writtenValue(QStringLiteral("bankRow"), input, key), written);
    }

    // A UPI text that looks like a JSON array is decoded; any other text stays as sent.
    void upiText_data() {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("kept");

        // Marks rows whose text must stay text. upiText() tests for this marker and then compares
        // with the sent text itself, so those rows need not repeat it.
        const QString same = QStringLiteral("<same text>");
        QTest::newRow("one id") << "kiran@okhdfc" << same;
        QTest::newRow("list of ids") << R"(["kiran@okhdfc","kiran@ybl"])"
                                     << R"(["kiran@okhdfc","kiran@ybl"])";
        QTest::newRow("empty list") << "[]"
                                    << "[]";
        // The space after the comma disappears because the list is decoded and written again in
        // compact form; a text left alone would have kept it.
        QTest::newRow("numbers") << "[1, 2.5]"
                                 << "[1,2.5]";
        QTest::newRow("list of objects") << R"([{"id": "a@upi"}])"
                                         << R"([{"id":"a@upi"}])";
        // Both brackets are there, but the content does not parse. The read must fall back to the
        // sent text and not fail.
        QTest::newRow("bracketed but no json") << "[kiran@okhdfc]" << same;
        QTest::newRow("opening bracket only") << R"(["a@upi")" << same;
        // The text is judged as sent, without trimming: a space before or after the brackets keeps
        // it text, although the list inside is valid JSON.
        QTest::newRow("white space before list") << R"( ["a@upi"])" << same;
        QTest::newRow("white space after list") << R"(["a@upi"] )" << same;
        // Valid JSON too, but only a list is decoded; an object sent as text stays text.
        QTest::newRow("object text") << R"({"id": "a@upi"})" << same;
        QTest::newRow("empty text") << "" << same;
        // One character that closes a list without opening one, the shortest input that could
        // confuse a check of first and last character.
        QTest::newRow("single bracket") << "]" << same;
        // The brackets balance, 200 open and 200 closed, yet the nesting is too deep to decode.
        // The row expects the text back, not an error.
        QTest::newRow("nested too deep")
            << QString(200, QLatin1Char('[')) + QString(200, QLatin1Char(']')) << same;
    }

    void upiText() {
        QFETCH(QString, sent);
        QFETCH(QString, kept);
        platform::json::JsonObject input;
        input["upi_id"] = platform::json::toJsonString(sent);
        // Counted after the input is built and before the read, so a difference in the later
        // comparison can only come from fromJson.
        const std::size_t arenas = platform::json::liveParseArenas();
        const auto row = UserBankDetail::fromJson(input);
        QVERIFY(row.upiId.has_value());
        // A decoded list is the row's own: it does not hold the arena of its decoding.
        QCOMPARE(platform::json::liveParseArenas(), arenas);
        // The kind is checked before get_string, since a decoded list here would hold no string to
        // compare.
        if (kept == QStringLiteral("<same text>")) {
            QVERIFY(row.upiId->is_string());
            QCOMPARE(platform::json::toQString(row.upiId->get_string()), sent);
        } else {
            QCOMPARE(text(*row.upiId), kept);
        }
        // Writing does not undo the decoding: a list is written as a list, not as the text it
        // arrived in.
        QCOMPARE(text(row.toJson().at("upi_id")), text(*row.upiId));
    }

    // Only the three number fields are strict: a value there that is no number fails the read.
    void numberFieldsAreStrict_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");

        // Digits inside quotes are not converted for a number field, although a text field does
        // accept a number.
        QTest::newRow("id text") << R"({"id": "7"})"
                                 << "id";
        QTest::newRow("user id boolean") << R"({"user_id": true})"
                                         << "user_id";
        QTest::newRow("bank flag text") << R"({"use_for_bank": "1"})"
                                        << "use_for_bank";
        // An empty list counts as a wrong kind; it is not read as a missing value.
        QTest::newRow("bank flag list") << R"({"use_for_bank": []})"
                                        << "use_for_bank";
        // Four fields with unusual kinds in one input. "<read>" is what the helper gives when no
        // field fails.
        QTest::newRow("other fields never fail")
            << R"({"bank_name": [], "business_id": {}, "use_for_upi": "x", "qrcode_image": false})"
            << "<read>";
    }

    void numberFieldsAreStrict() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(jobcardtest::failurePath(QStringLiteral("bankRow"), input), path);
    }

    void writtenForm() {
        // The keys are deliberately out of the written order, and created_at has no counterpart in
        // the output. This shows that the order comes from the model and that an unknown key is
        // dropped.
        platform::json::JsonObject input = object(R"({
            "use_for_upi": 1, "upi_id": null, "id": 4, "user_id": 9311,
            "business_id": 57, "bank_name": "HDFC Bank", "ifsc_code": "HDFC0001234",
            "bank_account_number": "50100123456789", "branch_name": "Navrangpura",
            "bank_holder_name": "Kiran Desai", "qrcode_image": "qr.png",
            "qrcode_image_url": "media.velkora.example/qr/4.png", "use_for_bank": 1,
            "created_at": "2024-01-01"})");
        // Replaces the null from the literal with a text that holds a list, so this test also runs
        // the decoding.
        input["upi_id"] = R"(["kiran@okhdfc"])";
        const auto row = UserBankDetail::fromJson(input);
        QCOMPARE(
            platform::json::compactJson(row.toJson()),
            QStringLiteral(
                R"({"id":4,"user_id":9311,"business_id":57,"bank_name":"HDFC Bank","ifsc_code":"HDFC0001234","bank_account_number":"50100123456789","branch_name":"Navrangpura","upi_id":["kiran@okhdfc"],"bank_holder_name":"Kiran Desai","qrcode_image":"qr.png","qrcode_image_url":"media.velkora.example/qr/4.png","use_for_bank":1,"use_for_upi":1})"));
        // The text form is what a log line shows: the account number is masked.
        QCOMPARE(
            row.toString(),
            QStringLiteral(
                R"({"id":4,"user_id":9311,"business_id":57,"bank_name":"HDFC Bank","ifsc_code":"HDFC0001234","bank_account_number":"***","branch_name":"Navrangpura","upi_id":["kiran@okhdfc"],"bank_holder_name":"Kiran Desai","qrcode_image":"qr.png","qrcode_image_url":"media.velkora.example/qr/4.png","use_for_bank":1,"use_for_upi":1})"));
        // An empty row still writes its keys, all null. The account number shows null and not
        // "***", so the mask applies only when there is a number to hide.
        QCOMPARE(
            UserBankDetail{}.toString(),
            QStringLiteral(
                R"({"id":null,"user_id":null,"business_id":null,"bank_name":null,"ifsc_code":null,"bank_account_number":null,"branch_name":null,"upi_id":null,"bank_holder_name":null,"qrcode_image":null,"qrcode_image_url":null,"use_for_bank":null,"use_for_upi":null})"));
    }

    // A written row reads back to the same row: the decoded UPI list stays a list.
    void writtenRowReadsBack() {
        platform::json::JsonObject input = object(R"({"id": 1})");
        input["upi_id"] = R"(["a@upi","b@upi"])";
        const auto row = UserBankDetail::fromJson(input);
        // Without this check the test would also pass if the UPI value had stayed text on both
        // reads.
        QVERIFY(row.upiId->is_array());
        // The second read receives a real list instead of text, so it takes the path that keeps a
        // value as sent.
        const auto again = UserBankDetail::fromJson(row.toJson());
        QCOMPARE(text(again.toJson()), text(row.toJson()));
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after the
// class, as the next line does.
VELKORA_TEST(UserBankDetailTest)
#include "tst_user_bank_detail.moc"
