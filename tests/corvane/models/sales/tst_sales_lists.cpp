// Business lists of salesmen and customers, leads, call statuses, the phone check and the
// salesman's dashboard counts.
#include "corvane/models/entity/dashboard_count_report_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/models/entity/sales_garge_verify_phone_entity.h"
#include "corvane/models/entity/telecaller_status_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class SalesListsTest : public QObject {
    Q_OBJECT

private slots:
    // --- business list --------------------------------------------------------------------

    void garageList_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("garage");
        QTest::newRow("missing") << QByteArray(R"({"status":1,"total_page":2})") << "null";
        QTest::newRow("null") << QByteArray(R"({"garage":null})") << "null";
        QTest::newRow("empty") << QByteArray(R"({"garage":[]})") << "[]";
        QTest::newRow("object") << QByteArray(R"({"garage":{}})") << "fail garage";
        QTest::newRow("text page count")
            << QByteArray(R"({"total_page":"3"})") << "fail total_page";
        QTest::newRow("text id") << QByteArray(R"({"garage":[{"id":"12"}]})")
                                 << "fail garage[0].id";
        QTest::newRow("text distance")
            << QByteArray(R"({"garage":[{"distance":"3.5"}]})") << "fail garage[0].distance";
        QTest::newRow("reviews object") << QByteArray(R"({"garage":[{"garage_reviews":{}}]})")
                                        << "fail garage[0].garage_reviews";
        QTest::newRow("partner images text")
            << QByteArray(R"({"garage":[{"partner":[{"user_images":"a.png"}]}]})")
            << "fail garage[0].partner[0].user_images";
        QTest::newRow("image no object") << QByteArray(R"({"garage":[{"business_image":[1]}]})")
                                         << "fail garage[0].business_image[0]";
        QTest::newRow("follow-up list")
            << QByteArray(R"({"garage":[{"last_followup":[]}]})") << "fail garage[0].last_followup";
    }

    void garageList() {
        QFETCH(QByteArray, input);
        QFETCH(QString, garage);
        QCOMPARE(writtenKey<SalesGarageAddListEntity>(input, "garage"), garage);
    }

    void garageValues_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("whole distance") << QByteArray(R"({"distance":3})") << "distance"
                                        << "3.0";
        QTest::newRow("favourite number") << QByteArray(R"({"is_favourite":1})") << "is_favourite"
                                          << R"("1")";
        QTest::newRow("repair count number")
            << QByteArray(R"({"vehicle_repair_count":12})") << "vehicle_repair_count"
            << R"("12")";
        QTest::newRow("phone number")
            << QByteArray(R"({"business_phoneno":9876})") << "business_phoneno"
            << "9876";
        QTest::newRow("phone text")
            << QByteArray(R"({"business_phoneno":"9876"})") << "business_phoneno"
            << R"("9876")";
        QTest::newRow("verification flag")
            << QByteArray(R"({"gst_verification_status":true})") << "gst_verification_status"
            << "true";
        QTest::newRow("reviews") << QByteArray(R"({"garage_reviews":[{"rating":4},{"rating":5}]})")
                                 << "garage_reviews"
                                 << R"([{"rating":4},{"rating":5}])";
        QTest::newRow("no reviews") << QByteArray("{}") << "garage_reviews"
                                    << "null";
        QTest::newRow("empty follow-up") << QByteArray(R"({"last_followup":{}})") << "last_followup"
                                         << R"({"assigned_employee":null,"last_visit_date":null,)"
                                            R"("follow_up_date":null,"remark":null,)"
                                            R"("call_status":null,"days_since_last_visit":null})";
        QTest::newRow("real demo job cards")
            << QByteArray(R"({"create_jobsheet":5.0})") << "create_jobsheet"
            << "5";
    }

    void garageValues() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(writtenKey<SalesGarageAddListGarage>(input, key.toUtf8().constData()), value);
    }

    void garageBuiltByTheCustomerApp() {
        SalesGarageAddListGarage garage;
        garage.id = 57;
        garage.businessName = QStringLiteral("Mehta Auto Care");
        const json::JsonObject out = garage.toJson();
        QCOMPARE(out.size(), std::size_t(43));
        QCOMPARE(json::compactJson(out.at("business_name")),
                 QStringLiteral(R"("Mehta Auto Care")"));
        QCOMPARE(json::compactJson(out.at("last_followup")), QStringLiteral("null"));
        QCOMPARE(modelchecks::keysOf(out).mid(25, 3),
                 QStringList({"salesman_id", "create_jobsheet", "distance"}));
    }

    // --- leads, call statuses, phone check ----------------------------------------------

    void leads_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no leads") << QByteArray(R"({"status":1})") << "leads"
                                  << "null";
        QTest::newRow("pin code number")
            << QByteArray(
                   R"({"leads":[{"pin_code":380009,"follow_up":"2024-06-01T10:00:00.000"}]})")
            << "leads"
            << "pin_code:\"380009\"";
        QTest::newRow("empty vehicles")
            << QByteArray(R"({"leads":[{"vehicle_list":[]}]})") << "leads"
            << "vehicle_list:[]";
        QTest::newRow("no vehicles") << QByteArray(R"({"leads":[{}]})") << "leads"
                                     << "vehicle_list:null";
        QTest::newRow("text id") << QByteArray(R"({"leads":[{"id":"12"}]})") << "leads"
                                 << "fail leads[0].id";
        QTest::newRow("text page count") << QByteArray(R"({"total_page":"3"})") << "total_page"
                                         << "fail total_page";
        QTest::newRow("vehicle no object")
            << QByteArray(R"({"leads":[{"vehicle_list":["MH12"]}]})") << "leads"
            << "fail leads[0].vehicle_list[0]";
    }

    void leads() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString outcome = writtenKey<LeadListEntity>(input, key.toUtf8().constData());
        if (value.startsWith(QLatin1String("fail")) || !value.contains(QLatin1Char(':'))) {
            QCOMPARE(outcome, value);
            return;
        }
        const auto lead = json::parseJson(outcome.toUtf8()).as_array().at(0).as_object();
        QCOMPARE(json::compactJson(lead.at(value.section(QLatin1Char(':'), 0, 0).toStdString())),
                 value.section(QLatin1Char(':'), 1));
    }

    void leadStatusRewritten() {
        LeadListEntity answer = LeadListEntity::fromJson(
            object(R"({"status":1,"leads":[{"id":5,"status":"open"}],"total_page":1})"));
        (*answer.leads)[0].status = QStringLiteral("closed");
        QCOMPARE(json::compactJson(answer.toJson().at("leads").at(0).at("status")),
                 QStringLiteral(R"("closed")"));
        QCOMPARE(modelchecks::keysOf(answer.toJson()),
                 QStringList({"status", "message", "leads", "total_page"}));
    }

    void callStatuses_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("position kept as sent")
            << QByteArray(R"({"status":1,"telecaller_call_status":[{"id":1,"name":"Busy",)"
                          R"("position":2},{"id":2,"name":"Interested","position":"2"}]})")
            << R"({"status":1,"telecaller_call_status":[{"id":1,"name":"Busy","position":2},)"
               R"({"id":2,"name":"Interested","position":"2"}]})";
        QTest::newRow("object list")
            << QByteArray(R"({"telecaller_call_status":{}})") << "fail telecaller_call_status";
    }

    void callStatuses() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<TelecallerStatusEntity>(input), outcome);
    }

    void phoneCheck_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        for (const char* verified : {"1", R"("1")", "true", "null"}) {
            QTest::addRow("e-mail verified %s", verified)
                << QByteArray(R"({"status":1,"email_verifyed":)") + verified +
                       R"(,"register_step":3.0,"user_id":45})"
                << QStringLiteral(R"({"status":1,"message":null,"email_verifyed":%1,)"
                                  R"("register_step":3,"user_id":45})")
                       .arg(QLatin1String(verified));
        }
        QTest::newRow("text user id") << QByteArray(R"({"user_id":"45"})") << "fail user_id";
    }

    void phoneCheck() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<SalesGargeVerifyPhoneEntity>(input), outcome);
    }

    // --- dashboard counts -----------------------------------------------------------------

    void dashboardCounts_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("only envelope")
            << QByteArray(R"({"status":1,"message":"ok"})")
            << R"({"status":1,"message":"ok","category":null,"call_status":null,)"
               R"("referral_category":null,"planes":null,"referral_planes":null})";
        QTest::newRow("amounts keep their paise")
            << QByteArray(R"({"category":[{"name":5,"count":4,"com_price":1250.75}],)"
                          R"("planes":[{"name":"Gold","count":null,"amount_total":-3.9},)"
                          R"({"name":"Silver","amount_total":1200}],"referral_planes":[]})")
            << R"({"status":null,"message":null,"category":[{"name":"5","count":4,)"
               R"("com_price":1250.75}],"call_status":null,"referral_category":null,)"
               R"("planes":[{"name":"Gold","count":null,"amount_total":-3.9},)"
               R"({"name":"Silver","count":null,"amount_total":1200.0}],"referral_planes":[]})";
        QTest::newRow("call statuses")
            << QByteArray(R"({"call_status":[{"name":"Busy","count":2}]})")
            << R"({"status":null,"message":null,"category":null,)"
               R"("call_status":[{"name":"Busy","count":2}],)"
               R"("referral_category":null,"planes":null,)"
               R"("referral_planes":null})";
        QTest::newRow("text count")
            << QByteArray(R"({"category":[{"count":"4"}]})") << "fail category[0].count";
        QTest::newRow("text amount")
            << QByteArray(R"({"referral_category":[{"com_price":"1250.75"}]})")
            << "fail referral_category[0].com_price";
        QTest::newRow("flag amount") << QByteArray(R"({"referral_planes":[{"amount_total":true}]})")
                                     << "fail referral_planes[0].amount_total";
        QTest::newRow("object list") << QByteArray(R"({"planes":{}})") << "fail planes";
    }

    void dashboardCounts() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<DashboardCountReportEntity>(input), outcome);
    }
};

VELKORA_TEST(SalesListsTest)
#include "tst_sales_lists.moc"
