// Branches, partners, a salesman's saved business and the places search answer.
#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/models/entity/partner_list_entity.h"
#include "corvane/models/entity/sales_garage_update_list_entity.h"
#include "corvane/models/entity/search_location_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class BranchAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void branchList_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("branches");
        QTest::newRow("missing") << QByteArray(R"({"status":1})") << "null";
        QTest::newRow("null") << QByteArray(R"({"branchs":null})") << "null";
        QTest::newRow("empty") << QByteArray(R"({"branchs":[]})") << "[]";
        QTest::newRow("text id") << QByteArray(R"({"branchs":[{"id":"12"}]})")
                                 << "fail branchs[0].id";
        QTest::newRow("partner no object")
            << QByteArray(R"({"branchs":[{"partner":["x"]}]})") << "fail branchs[0].partner[0]";
    }

    void branchList() {
        QFETCH(QByteArray, input);
        QFETCH(QString, branches);
        QCOMPARE(writtenKey<GetBranchListEntity>(input, "branchs"), branches);
    }

    void branchValues() {
        const auto branch = GetBranchListBranchs::fromJson(object(
            R"({"id":12.0,"business_phoneno":9824012345,"business_countrycode":91,)"
            R"("is_branch":"Shop","unknown":1,"partner":[{"country_code":"+91","countryCode":null}]})"));
        QCOMPARE(branch.id, 12);
        QCOMPARE(branch.businessPhoneno, json::Json(9824012345));
        QCOMPARE(branch.businessCountrycode, QStringLiteral("91"));
        QVERIFY(!branch.partner->at(0).countryCode);
        const json::JsonObject out = branch.toJson();
        QCOMPARE(out.size(), std::size_t(34));
        QVERIFY(!out.contains("unknown"));
        QCOMPARE(json::compactJson(out.at("business_phoneno")), QStringLiteral("9824012345"));
        QCOMPARE(json::compactJson(out.at("business_countrycode")), QStringLiteral(R"("91")"));
        // Written and read again, the values stay.
        QCOMPARE(GetBranchListBranchs::fromJson(out).toString(), branch.toString());
        QCOMPARE(modelchecks::writtenKeys<GetBranchListBranchsPartner>(),
                 QStringList({"id", "username", "countryCode", "phoneno", "email",
                              "anniversary_date", "birthday_date"}));
        QCOMPARE(written<GetBranchListBranchs>("{}").count(QStringLiteral(":null")), 34);
    }

    void partners_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("partners");
        QTest::newRow("missing") << QByteArray("{}") << "null";
        QTest::newRow("empty") << QByteArray(R"({"partners":[]})") << "[]";
        QTest::newRow("real flag")
            << QByteArray(R"({"partners":[{"verify_sms":1.0,"phoneno":9824012345,)"
                          R"("user_images":[{"id":1},"a.png",3]}]})")
            << R"([{"id":null,"bussiness_profile_id":null,"username":null,"countryCode":null,)"
               R"("phoneno":"9824012345","verify_sms":1,"verify_email":null,"email":null,)"
               R"("register_status":null,"user_images":[{"id":1},"a.png",3]}])";
        QTest::newRow("text flag")
            << QByteArray(R"({"partners":[{"verify_sms":"1"}]})") << "fail partners[0].verify_sms";
        QTest::newRow("object list") << QByteArray(R"({"partners":{}})") << "fail partners";
        QTest::newRow("images text") << QByteArray(R"({"partners":[{"user_images":"a"}]})")
                                     << "fail partners[0].user_images";
    }

    void partners() {
        QFETCH(QByteArray, input);
        QFETCH(QString, partners);
        QCOMPARE(writtenKey<PartnerListEntity>(input, "partners"), partners);
    }

    void savedBusiness_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no list") << QByteArray(R"({"status":1,"message":"Saved"})") << "garage"
                                 << "null";
        QTest::newRow("real page count") << QByteArray(R"({"total_page":2.0})") << "total_page"
                                         << "2";
        QTest::newRow("text page count") << QByteArray(R"({"total_page":"2"})") << "total_page"
                                         << "fail total_page";
        QTest::newRow("text distance")
            << QByteArray(R"({"garage":[{"distance":"3.2"}]})") << "garage"
            << "fail garage[0].distance";
    }

    void savedBusiness() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(writtenKey<SalesGarageUpdateListEntity>(input, key.toUtf8().constData()), value);
    }

    void savedBusinessRecord() {
        const auto garage = SalesGarageUpdateListGarage::fromJson(
            object(R"({"distance":3,"last_followup":{"remark":"Call back","days":2},)"
                   R"("garage_reviews":[{"rating":4}],"partner":[{"aadhar_number":123}]})"));
        const json::JsonObject out = garage.toJson();
        QCOMPARE(out.size(), std::size_t(42));
        QCOMPARE(json::compactJson(out.at("distance")), QStringLiteral("3.0"));
        QCOMPARE(json::compactJson(out.at("last_followup")),
                 QStringLiteral(R"({"remark":"Call back","days":2})"));
        QCOMPARE(json::compactJson(out.at("garage_reviews")), QStringLiteral(R"([{"rating":4}])"));
        QVERIFY(!out.contains("is_branch"));
        QVERIFY(garage.toString().contains(QLatin1String(R"("distance":3.0)")));
        QCOMPARE(modelchecks::writtenKeys<SalesGarageUpdateListGaragePartner>().size(), 15);
        QVERIFY(!SalesGarageUpdateListGarage::fromJson(object(R"({"last_followup":null})"))
                     .lastFollowup);
    }

    // --- places search -------------------------------------------------------------------

    void places_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no match") << QByteArray("{}") << R"({"places":null})";
        QTest::newRow("integer degrees")
            << QByteArray(R"({"places":[{"location":{"latitude":23,"longitude":72.5714}}]})")
            << R"({"places":[{"formattedAddress":null,"addressComponents":null,)"
               R"("location":{"latitude":23.0,"longitude":72.5714},"displayName":null}]})";
        QTest::newRow("text degrees")
            << QByteArray(R"({"places":[{"location":{"latitude":"23.0"}}]})")
            << "fail places[0].location.latitude";
        QTest::newRow("number kind")
            << QByteArray(R"({"places":[{"addressComponents":[{"types":["locality",1]}]}]})")
            << "fail places[0].addressComponents[0].types[1]";
        QTest::newRow("number address") << QByteArray(R"({"places":[{"formattedAddress":380009}]})")
                                        << R"({"places":[{"formattedAddress":"380009",)"
                                           R"("addressComponents":null,"location":null,)"
                                           R"("displayName":null}]})";
        QTest::newRow("name no object") << QByteArray(R"({"places":[{"displayName":"Surat"}]})")
                                        << "fail places[0].displayName";
    }

    void places() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<SearchLocationEntity>(input), outcome);
    }

    void placeBuiltWithoutJson() {
        const SearchLocationPlaces place{
            .formattedAddress = QStringLiteral("Surat, Gujarat, India"),
            .addressComponents =
                QList<SearchLocationPlacesAddressComponents>{
                    {.longText = QStringLiteral("Surat"),
                     .shortText = QStringLiteral("Surat"),
                     .types = QList<QString>{QStringLiteral("locality")}}},
            .location = SearchLocationPlacesLocation{.latitude = 21.1702, .longitude = 72.8311},
            .displayName = SearchLocationPlacesDisplayName{.text = QStringLiteral("Surat")}};
        QCOMPARE(
            place.toString(),
            QStringLiteral(R"({"formattedAddress":"Surat, Gujarat, India","addressComponents":)"
                           R"([{"longText":"Surat","shortText":"Surat","types":["locality"],)"
                           R"("languageCode":null}],"location":{"latitude":21.1702,)"
                           R"("longitude":72.8311},"displayName":{"text":"Surat",)"
                           R"("languageCode":null}})"));
        const SearchLocationPlacesAddressComponents fallback{};
        QVERIFY(!fallback.longText);
    }
};

VELKORA_TEST(BranchAnswersTest)
#include "tst_branch_answers.moc"
