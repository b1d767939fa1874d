// Business lists of salesmen and customers, leads, call statuses, the phone check and the
// salesman's dashboard counts.
#include "corvane/models/entity/dashboard_count_report_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/models/entity/sales_garge_verify_phone_entity.h"
#include "corvane/models/entity/telecaller_status_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "platform/json/model_builder.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

namespace sales_lists_test {

// A page of businesses as the generic table reads a list of records, row after row with its key
// order hints and text memos: the business lists read their rows in one pass of their own, and
// must give the same rows.
struct TableReadGarages {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPage{};
    std::optional<QList<SalesGarageAddListGarage>> garage{};

    VELKORA_MODEL(TableReadGarages);
};

const json::ModelSpec& TableReadGarages::modelSpec() {
    using M = TableReadGarages;
    static const json::ModelSpec spec =
        json::ModelBuilder<M>("TableReadGarages")
            .field(&M::status, "status", json::rules::numberAsInteger)
            .field(&M::message, "message", json::rules::anyAsText)
            .field(&M::totalPage, "total_page", json::rules::numberAsInteger)
            .records(&M::garage, "garage", json::rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(TableReadGarages)

} // namespace sales_lists_test

namespace {

// The texts of a record by its table, each with its null state (a null text and an empty one
// write alike).
QStringList textStates(const json::ModelSpec& spec, const void* record, const QString& at) {
    QStringList out;
    for (const json::FieldSpec& field : spec.fields) {
        if (field.kind != json::SlotKind::Text)
            continue;
        const auto& text = *reinterpret_cast<const std::optional<QString>*>(
            static_cast<const char*>(record) + field.offset);
        out << at + QString::fromStdString(field.writtenKey) + " " +
                   (!text            ? QStringLiteral("none")
                    : text->isNull() ? QStringLiteral("null text")
                                     : "\"" + *text + "\"");
    }
    return out;
}

template <class T>
QStringList listTextStates(const std::optional<QList<T>>& list, const QString& at) {
    QStringList out;
    for (qsizetype i = 0; list && i < list->size(); ++i)
        out << textStates(T::modelSpec(), &list->at(i), at + QStringLiteral("[%1] ").arg(i));
    return out;
}

// Everything a page of businesses holds: the page written whole (every field with its kind, a
// decimal to its last bit) and the null state of every text, or the refusal with its path.
template <class Page>
QStringList pageOf(const QByteArray& answer) {
    try {
        const Page page = Page::fromJson(modelchecks::object(answer));
        QStringList out{json::compactJson(page.toJson())};
        for (qsizetype i = 0; page.garage && i < page.garage->size(); ++i) {
            const SalesGarageAddListGarage& garage = page.garage->at(i);
            const QString at = QStringLiteral("[%1] ").arg(i);
            out << textStates(SalesGarageAddListGarage::modelSpec(), &garage, at)
                << listTextStates(garage.partner, at + "partner")
                << listTextStates(garage.businessService, at + "service")
                << listTextStates(garage.businessImage, at + "image");
            if (garage.lastFollowup)
                out << textStates(SalesGarageAddListGarageLastFollowup::modelSpec(),
                                  &*garage.lastFollowup, at + "followup ");
        }
        return out;
    } catch (const json::ModelTypeError& error) {
        return {QStringLiteral("fail ") + error.message()};
    }
}

// A business of every key, "N" its number.
QByteArray fullBusiness(int n) {
    QByteArray row =
        R"({"id":N,"main_branch_id":3,"category_id":1,"sub_category_id":4,)"
        R"("business_name":"Shree Ganesh Auto Works N","gst_number":"24AAA",)"
        R"("pan_number":"ABCDE1234F","light_bill_number":77,)"
        R"("business_address":"12 Station Road","business_location":"Navrangpura",)"
        R"("business_city":"Pune","business_state":"Maharashtra",)"
        R"("business_country":"India","business_latitude":"18.5204",)"
        R"("business_longitude":"73.8567","business_countrycode":"+91",)"
        R"("business_phoneno":"98000N","business_countrycode2":"+91",)"
        R"("business_phoneno2":98001,"business_countrycode3":"",)"
        R"("business_phoneno3":null,"business_email":"shopN@example.com",)"
        R"("website":"https://example.com","about_business":{"since":1998},)"
        R"("gst_verification_status":true,"salesman_id":"12","create_jobsheet":1,)"
        R"("distance":2.5,"partner":[{"id":N,"username":"Ramesh Patel",)"
        R"("countryCode":"+91","phoneno":"98110N","email":"rameshN@example.com",)"
        R"("address":"1 Lane","location":null,"city":"Pune","state":"MH",)"
        R"("country":"India","aadhar_number":1234,"pan_number":"P",)"
        R"("light_bill_number":"L","driving_licence_number":"D",)"
        R"("user_images":["a.png",{"url":"b.png"}]}],"category_name":"Garage",)"
        R"("sub_category_name":"Car Service","business_service":[{"id":1,)"
        R"("service_id":"7","service_name":"Wheel Alignment"},{"id":2,)"
        R"("service_id":8,"service_name":"AC Repair"}],"business_image":[{"id":1,)"
        R"("image_url":"https://img/N.png","status":"1"},{"id":2,"image_url":""}],)"
        R"("distance_km":"2.5 km","vehicle_repair_count":"12","time_ago":"2 days ago",)"
        R"("is_favourite":0,"review_add_by_check":"no","garage_reviews":[{"rating":5},)"
        R"({"rating":4.5},null,"x"],"access_garage":"1",)"
        R"("customer_review_add_check":"0","book_appointment_status_check":"",)"
        R"("last_followup":{"assigned_employee":"Asha","last_visit_date":"2024-06-01",)"
        R"("follow_up_date":null,"remark":"Call back","call_status":"1,2",)"
        R"("days_since_last_visit":3}})";
    return row.replace("N", QByteArray::number(n));
}

QByteArray pageOfRows(const QList<QByteArray>& rows) {
    QByteArray page = R"({"status":1,"message":"Garage list","total_page":4,"garage":[)";
    for (qsizetype i = 0; i < rows.size(); ++i)
        page += (i > 0 ? "," : "") + rows.at(i);
    return page + "]}";
}

} // namespace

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

    // The list's own reading of its businesses against the table's, field by field, over rows
    // of every shape and rows in a page that repeat, change and drop their texts.
    void businessesReadAsTheTableReadsThem_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no garage") << QByteArray(R"({"status":1,"total_page":2})");
        QTest::newRow("garage null") << QByteArray(R"({"garage":null})");
        QTest::newRow("garage empty") << QByteArray(R"({"garage":[]})");
        QTest::newRow("garage object fails") << QByteArray(R"({"garage":{}})");
        QTest::newRow("garage text fails") << QByteArray(R"({"garage":"[]"})");
        QTest::newRow("business number fails") << QByteArray(R"({"garage":[{},5]})");
        QTest::newRow("business null fails") << QByteArray(R"({"garage":[{"id":1},null]})");
        QTest::newRow("page count before the rows fails")
            << QByteArray(R"({"garage":[{"id":"x"}],"total_page":"3"})");
        QTest::newRow("every field absent") << QByteArray(R"({"garage":[{}]})");
        QTest::newRow("every key of two businesses")
            << pageOfRows({fullBusiness(1), fullBusiness(2)});
        QTest::newRow("every field null") << QByteArray(
            R"({"garage":[{"id":null,"main_branch_id":null,"category_id":null,)"
            R"("sub_category_id":null,"business_name":null,"gst_number":null,"pan_number":null,)"
            R"("light_bill_number":null,"business_address":null,"business_location":null,)"
            R"("business_city":null,"business_state":null,"business_country":null,)"
            R"("business_latitude":null,"business_longitude":null,)"
            R"("business_countrycode":null,"business_phoneno":null,)"
            R"("business_countrycode2":null,"business_phoneno2":null,)"
            R"("business_countrycode3":null,"business_phoneno3":null,"business_email":null,)"
            R"("website":null,"about_business":null,"gst_verification_status":null,)"
            R"("salesman_id":null,"create_jobsheet":null,"distance":null,"partner":null,)"
            R"("category_name":null,"sub_category_name":null,"business_service":null,)"
            R"("business_image":null,"distance_km":null,"vehicle_repair_count":null,)"
            R"("time_ago":null,"is_favourite":null,"review_add_by_check":null,)"
            R"("garage_reviews":null,"access_garage":null,"customer_review_add_check":null,)"
            R"("book_appointment_status_check":null,"last_followup":null}]})");
        QTest::newRow("numbers of every kind")
            << QByteArray(R"({"garage":[{"id":12.9,"category_id":-3.7,"sub_category_id":1e300,)"
                          R"("create_jobsheet":18446744073709551615,"distance":3,)"
                          R"("business_name":5,"business_city":-0.0,"distance_km":2.50,)"
                          R"("vehicle_repair_count":12,"is_favourite":1,"time_ago":1e21,)"
                          R"("business_phoneno":9876543210,"business_email":0.5}]})");
        QTest::newRow("flags, objects and lists as texts and raw values")
            << QByteArray(R"({"garage":[{"business_name":true,"business_city":{"a":1},)"
                          R"("business_state":[1,"a"],"time_ago":false,"main_branch_id":[],)"
                          R"("gst_number":{},"business_email":[null],"salesman_id":false}]})");
        QTest::newRow("empty, blank and unicode texts")
            << QByteArray(R"({"garage":[{"business_name":"","business_city":"  ",)"
                          R"("business_state":"ગુજરાત","business_country":"null",)"
                          R"("category_name":"Sañjay ₹ Garage","distance_km":"NULL"}]})");
        QTest::newRow("id text fails") << QByteArray(R"({"garage":[{"id":"12"}]})");
        QTest::newRow("first refusal in table order, keys in reverse")
            << QByteArray(R"({"garage":[{"last_followup":[],"garage_reviews":{},)"
                          R"("business_image":5,"business_service":"x","partner":{},)"
                          R"("distance":"3.5","create_jobsheet":"1","sub_category_id":"4",)"
                          R"("category_id":"1"}]})");
        QTest::newRow("sub-category object fails")
            << QByteArray(R"({"garage":[{"create_jobsheet":"1","sub_category_id":{}}]})");
        QTest::newRow("job card count text fails")
            << QByteArray(R"({"garage":[{"distance":"x","create_jobsheet":"1"}]})");
        QTest::newRow("distance text fails")
            << QByteArray(R"({"garage":[{"distance":"3.5","partner":{},"last_followup":[]}]})");
        QTest::newRow("partner object fails")
            << QByteArray(R"({"garage":[{"partner":{},"business_service":"x"}]})");
        QTest::newRow("partner element fails")
            << QByteArray(R"({"garage":[{"id":1},{"partner":[{"id":2},"x"]}]})");
        QTest::newRow("partner id fails") << QByteArray(
            R"({"garage":[{"id":1},{"partner":[{"id":2},{"user_images":1,"id":[]}]}]})");
        QTest::newRow("partner images fail")
            << QByteArray(R"({"garage":[{"partner":[{"user_images":"a.png"}]}]})");
        QTest::newRow("service element fails")
            << QByteArray(R"({"garage":[{"business_service":[{"id":1},[]]}]})");
        QTest::newRow("service id fails")
            << QByteArray(R"({"garage":[{"business_service":[{"service_name":"A","id":"1"}]}]})");
        QTest::newRow("image element fails")
            << QByteArray(R"({"garage":[{"business_image":[1]}]})");
        QTest::newRow("image id fails")
            << QByteArray(R"({"garage":[{"business_image":[{"id":true}]}]})");
        QTest::newRow("reviews object fails")
            << QByteArray(R"({"garage":[{"garage_reviews":{},"last_followup":5}]})");
        QTest::newRow("follow-up list fails") << QByteArray(R"({"garage":[{"last_followup":[]}]})");
        QTest::newRow("follow-up text fails")
            << QByteArray(R"({"garage":[{"last_followup":"x"}]})");
        QTest::newRow("follow-up empty and of other kinds")
            << QByteArray(R"({"garage":[{"last_followup":{}},{"last_followup":{)"
                          R"("assigned_employee":7,"last_visit_date":[1],"remark":"",)"
                          R"("call_status":null,"days_since_last_visit":"3"}}]})");
        QTest::newRow("unknown keys and near keys")
            << QByteArray(R"({"garage":[{"ID":1,"Id":2,"business_names":"x","partners":[],)"
                          R"("distance_kms":"1","business_countrycode4":"+1","websites":"w",)"
                          R"("service":[],"image":[],"business_name":"Kept"}]})");
        QTest::newRow("keys twice") << QByteArray(
            R"({"garage":[{"business_name":"First","id":1,"business_name":"Second",)"
            R"("id":"9","id":null,"partner":[{"username":"A"}],"partner":[{"username":"B"}]}]})");
        QTest::newRow("texts repeated, changed and dropped from business to business")
            << QByteArray(
                   R"({"garage":[{"business_city":"Pune","time_ago":"2 days ago",)"
                   R"("partner":[{"username":"Ravi","countryCode":"+91"}],)"
                   R"("business_service":[{"service_name":"A"},{"service_name":"B"}]},)"
                   R"({"business_city":"Pune","time_ago":"2 days ago",)"
                   R"("partner":[{"username":"Ravi","countryCode":"+91"},{"username":"Ravi"}],)"
                   R"("business_service":[{"service_name":"A"},{"service_name":"B"}]},)"
                   R"({"business_city":15,"time_ago":null,"partner":[{"username":""}],)"
                   R"("business_service":[{"service_name":"B"},{"service_name":"A"}]},)"
                   R"({"business_city":"Pune","partner":[],"business_service":[{}]},)"
                   R"({"business_city":"pune","time_ago":"","business_service":[]}]})");
        QTest::newRow("more services and images than the kept places")
            << QByteArray(R"({"garage":[{"business_service":[{"service_name":"A"},)"
                          R"({"service_name":"B"},{"service_name":"C"},{"service_name":"D"},)"
                          R"({"service_name":"E"},{"service_name":"F","service_id":"6"}],)"
                          R"("business_image":[{"image_url":"1"},{"image_url":"2"},)"
                          R"({"image_url":"3"},{"image_url":"4"},{"image_url":"5","status":"x"},)"
                          R"({"image_url":"5"}]},{"business_service":[{"service_name":"E"},)"
                          R"({"service_name":"F"},{"service_name":"F"},{"service_name":"D"},)"
                          R"({"service_name":"E"},{"service_name":"E","service_id":"6"}]}]})");
        QTest::newRow("businesses with their keys in other orders") << QByteArray(
            R"({"garage":[{"distance":1,"id":4,"business_name":"A","partner":[{"id":1}]},)"
            R"({"partner":[{"email":"e","id":2}],"business_name":"B","id":5,"distance":2.25},)"
            R"({"business_image":[{"status":"s","image_url":"u","id":3}],"id":6}]})");
    }

    void businessesReadAsTheTableReadsThem() {
        QFETCH(QByteArray, answer);
        QCOMPARE(pageOf<SalesGarageAddListEntity>(answer),
                 pageOf<sales_lists_test::TableReadGarages>(answer));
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
