// The signed-in user's profile answer: a realistic answer read and written back, the business
// phones' alternative keys, and the kinds each record accepts.
#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

namespace json = platform::json;
using corvane::GetAllProfileEntity;
using corvane::GetAllProfileProfileBussinessProfileData;
using corvane::GetAllProfileProfileOtherProfileData;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

namespace {

// Reads profile answers into GetAllProfileEntity and its nested records and checks them field by
// field and as compact JSON. Many checks go through helpers that turn a failed read into "fail"
// and its key path, so good and bad inputs can share one expected column. This function returns
// raw bytes because the round-trip test needs them twice, for the model and for a plain parse that
// supplies the expected text. If the file cannot be opened, qFatal ends the whole run instead of
// failing one test.
QByteArray fixture(const QString& name) {
    QFile file(testsupport::testDataDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace

class BusinessProfileTest : public QObject {
    Q_OBJECT

private slots:
    // The answer holds every key of the model, in the model's order, with business phones
    // under the written keys: it must come back unchanged.
    void realisticAnswerReadAndWrittenBack() {
        const QByteArray text = fixture(QStringLiteral("get_profile_answer.json"));
        const GetAllProfileEntity answer = GetAllProfileEntity::fromJson(object(text));

        QCOMPARE(answer.status, 1);
        // QVERIFY leaves the slot when the profile is missing, so the dereference in the next line
        // is never reached without a value.
        QVERIFY(answer.profile);
        const auto& profile = *answer.profile;
        QCOMPARE(profile.bussinessProfileId, 57);
        QCOMPARE(profile.referralLink, QStringLiteral("https://velkora.in/r/RAKESH118"));
        QVERIFY(profile.bussinessProfileData);
        const auto& business = *profile.bussinessProfileData;
        QCOMPARE(business.businessName, QStringLiteral("Mehta Auto Care"));
        QCOMPARE(business.businessPhoneno, QStringLiteral("9824012345"));
        QCOMPARE(business.businessImages->size(), 2);
        QCOMPARE(business.businessImages->at(0).status, QStringLiteral("Logo"));
        QCOMPARE(business.businessServices->at(1).serviceId, QStringLiteral("15"));
        const auto& personal = *profile.otherProfileData;
        // The personal record keeps the phone as a JSON number, while the business record above
        // holds the same digits as text. The value does not fit into 32 bits.
        QCOMPARE(personal.businessPhoneno, json::Json(9824012345));
        QCOMPARE(personal.commission, json::Json(12.5));
        QCOMPARE(personal.userImages->at(1).status, QStringLiteral("Aadhar Card"));

        // The expected text is the same file parsed without the model and written compactly. That
        // removes its white space but keeps key order and kinds, so a reordered, dropped or
        // converted value shows up as a difference.
        const QString original = json::compactJson(json::parseJson(text));
        QCOMPARE(json::compactJson(answer.toJson()), original);
        QCOMPARE(answer.toString(), original);
        // Written and read again, nothing changes.
        const GetAllProfileEntity again = GetAllProfileEntity::fromJson(answer.toJson());
        QCOMPARE(again.toString(), original);
    }

    void textFormFollowsChanges() {
        GetAllProfileEntity answer =
            GetAllProfileEntity::fromJson(object(R"({"status":1,"message":"ok"})"));
        // The text form is built from the current fields, not from the text that was read. The
        // quotes in the new message must come out escaped, and the profile that was never sent
        // comes out as null.
        answer.message = QStringLiteral("Changed \"now\"");
        QCOMPARE(
            answer.toString(),
            QStringLiteral("{\"status\":1,\"message\":\"Changed \\\"now\\\"\",\"profile\":null}"));
    }

    void profileRecord_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("profile");
        QTest::newRow("absent") << QByteArray("{}") << "null";
        QTest::newRow("null") << QByteArray(R"({"profile":null})") << "null";
        // An empty object is a record with nothing set, which differs from the absent and null
        // rows above, where there is no record at all.
        QTest::newRow("empty object") << QByteArray(R"({"profile":{}})") << "object";
        QTest::newRow("text") << QByteArray(R"({"profile":"x"})") << "fail profile";
        QTest::newRow("text id") << QByteArray(R"({"profile":{"id":"7"}})") << "fail profile.id";
        // An empty list is not taken for an empty object. The path ends at the field that holds
        // the wrong kind.
        QTest::newRow("personal data no object")
            << QByteArray(R"({"profile":{"other_profile_data":[]}})")
            << "fail profile.other_profile_data";
        QTest::newRow("images no list")
            << QByteArray(R"({"profile":{"bussiness_profile_data":{"business_images":{}}}})")
            << "fail profile.bussiness_profile_data.business_images";
        // Element numbers in a path start at 0: the empty object at 0 is accepted, and the number
        // 3 at position 1 is what fails.
        QTest::newRow("image no object")
            << QByteArray(R"({"profile":{"other_profile_data":{"user_images":[{},3]}}})")
            << "fail profile.other_profile_data.user_images[1]";
        QTest::newRow("flag of the wrong kind")
            << QByteArray(R"({"profile":{"verify_sms":true}})") << "fail profile.verify_sms";
    }

    void profileRecord() {
        QFETCH(QByteArray, input);
        QFETCH(QString, profile);
        QString outcome = writtenKey<GetAllProfileEntity>(input, "profile");
        // A record written from {} is a long run of null keys, so its text is shortened to
        // "object". "null" and "fail ..." do not start with a brace and are compared in full.
        if (outcome.startsWith(QLatin1Char('{')))
            outcome = QStringLiteral("object");
        QCOMPARE(outcome, profile);
    }

    // "business_phone" is read first, "business_phoneno" when it is missing or null; only
    // "business_phoneno" is written. The business record reads text, the personal record keeps
    // the value as sent.
    void businessPhones_data() {
        QTest::addColumn<QByteArray>("phones");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("personal");
        QTest::newRow("only phoneno") << QByteArray(R"("business_phoneno":"98240")") << R"("98240")"
                                      << R"("98240")";
        QTest::newRow("both, phone wins")
            << QByteArray(R"("business_phone":"111","business_phoneno":"222")") << R"("111")"
            << R"("111")";
        // A null phone counts as missing, so the 5 under the other key is used. The business
        // record turns it into the text "5", and the personal record keeps the number.
        QTest::newRow("phone null")
            << QByteArray(R"("business_phone":null,"business_phoneno":5)") << R"("5")"
            << "5";
        QTest::newRow("number") << QByteArray(R"("business_phone":9876)") << R"("9876")"
                                << "9876";
        // No members at all, so the input becomes {} and both records write null.
        QTest::newRow("neither") << QByteArray("") << "null"
                                 << "null";
    }

    void businessPhones() {
        QFETCH(QByteArray, phones);
        QFETCH(QString, business);
        QFETCH(QString, personal);
        // The rows hold only the members of an object; the braces are added here.
        const QByteArray input = "{" + phones + "}";
        // Both records read the same input and go through the same checks. The two pairs must have
        // the same type, a JSON object and a text, for the braced list to compile. Inside the
        // loop, "written" is that object and hides the helper of the same name.
        for (const auto& [written, expected] :
             {std::pair{GetAllProfileProfileBussinessProfileData::fromJson(object(input)).toJson(),
                        business},
              std::pair{GetAllProfileProfileOtherProfileData::fromJson(object(input)).toJson(),
                        personal}}) {
            // at() throws when the key is missing, so the key has to be written even if its value
            // is null.
            QCOMPARE(json::compactJson(written.at("business_phoneno")), expected);
            QVERIFY(!written.contains("business_phone"));
        }
    }

    void numbersAndTexts() {
        // 4.0 has no fraction and is accepted for the whole-number id, while the numbers 12 and
        // 23.03 become the texts "12" and "23.03".
        const auto business = GetAllProfileProfileBussinessProfileData::fromJson(
            object(R"({"category_id":4.0,"category_name":12,"business_latitude":23.03})"));
        QCOMPARE(business.categoryId, 4);
        QCOMPARE(business.categoryName, QStringLiteral("12"));
        QCOMPARE(business.businessLatitude, QStringLiteral("23.03"));
        // A list that was not sent stays unset and is written as null, not as an empty list.
        QVERIFY(!business.businessImages);
        QCOMPARE(json::compactJson(business.toJson().at("business_images")),
                 QStringLiteral("null"));
    }

    void verificationStateKeptAsSent_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("number") << QByteArray("1");
        QTest::newRow("text") << QByteArray(R"("1")");
        QTest::newRow("flag") << QByteArray("true");
        QTest::newRow("object") << QByteArray(R"({"state":"verified"})");
    }

    void verificationStateKeptAsSent() {
        QFETCH(QByteArray, value);
        // The row's value is pasted into the input and expected back byte for byte. This works
        // because the values are already compact; a space inside the object would be lost on
        // writing.
        QCOMPARE(writtenKey<GetAllProfileProfileBussinessProfileData>(
                     R"({"gst_verification_status":)" + value + "}", "gst_verification_status"),
                 QString::fromUtf8(value));
    }

    void writtenKeyOrder() {
        const QStringList keys = modelchecks::writtenKeys<GetAllProfileProfileOtherProfileData>();
        // The count guards against a key being added or dropped unnoticed.
        QCOMPARE(keys.size(), 37);
        // Six keys from position 23, counted from 0: each country code stands right before its
        // phone number. A key added earlier in the record would shift this window.
        QCOMPARE(keys.mid(23, 6),
                 QStringList({"business_countrycode", "business_phoneno", "business_countrycode2",
                              "business_phoneno2", "business_countrycode3", "business_phoneno3"}));
        QCOMPARE(modelchecks::writtenKeys<GetAllProfileProfileBussinessProfileData>().size(), 31);
        // Even an answer read from {} writes its three keys, as null and in the model's order.
        QCOMPARE(written<GetAllProfileEntity>("{}"),
                 QStringLiteral(R"({"status":null,"message":null,"profile":null})"));
    }
};

VELKORA_TEST(BusinessProfileTest)
#include "tst_business_profile.moc"
