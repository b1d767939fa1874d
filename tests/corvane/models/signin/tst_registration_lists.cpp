// Business categories, sub-categories and services, the login type, the registration step and
// the signed-in devices.
#include "corvane/models/entity/category_entity.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/step_counter_entity.h"
#include "corvane/models/entity/sub_category_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/models/login_device_list_response.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class RegistrationListsTest : public QObject {
    Q_OBJECT

private slots:
    void categoryLists_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("data");
        QTest::newRow("missing") << QByteArray(R"({"status":1})") << "null";
        QTest::newRow("null") << QByteArray(R"({"data":null})") << "null";
        QTest::newRow("object") << QByteArray(R"({"data":{}})") << "fail data";
        QTest::newRow("element no object") << QByteArray(R"({"data":[[]]})") << "fail data[0]";
        QTest::newRow("text id") << QByteArray(R"({"data":[{"id":"3"}]})") << "fail data[0].id";
        QTest::newRow("flag creator")
            << QByteArray(R"({"data":[{"created_by":true}]})") << "fail data[0].created_by";
        QTest::newRow("text status") << QByteArray(R"({"status":"1"})") << "fail status";
    }

    void categoryLists() {
        QFETCH(QByteArray, input);
        QFETCH(QString, data);
        QCOMPARE(writtenKey<CategoryEntity>(input, "data"), data);
        QCOMPARE(writtenKey<SubCategoryEntity>(input, "data"), data);
    }

    void categoryRecord() {
        const auto category = CategoryData::fromJson(
            object(R"({"id":3.0,"name":"Garage","sequence":2,"status":1,"deleted_at":12.5})"));
        QCOMPARE(category.id, 3);
        QCOMPARE(category.sequence, QStringLiteral("2"));
        QCOMPARE(category.status, QStringLiteral("1"));
        QCOMPARE(json::compactJson(category.toJson().at("deleted_at")), QStringLiteral("12.5"));
        QCOMPARE(
            modelchecks::writtenKeys<CategoryData>(),
            QStringList({"id", "name", "sequence", "id_code", "status", "created_by", "updated_by",
                         "created_device", "created_platform", "update_device", "update_platform",
                         "created_at", "updated_at", "color", "deleted_at"}));
        QCOMPARE(modelchecks::writtenKeys<SubCategoryData>(),
                 QStringList({"id", "category_id", "name", "status", "created_by", "updated_by",
                              "created_device", "created_platform", "update_device",
                              "update_platform", "created_at", "updated_at", "deleted_at"}));
    }

    void deletedAtKeptAsSent_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("text") << QByteArray(R"("2024-01-02")");
        QTest::newRow("number") << QByteArray("7");
    }

    void deletedAtKeptAsSent() {
        QFETCH(QByteArray, value);
        QCOMPARE(writtenKey<CategoryData>(R"({"deleted_at":)" + value + "}", "deleted_at"),
                 QString::fromUtf8(value));
    }

    void serviceNumbers_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("id");
        QTest::newRow("texts") << QByteArray(R"({"status":"1","data":[{"id":"12","name":"Wash"}]})")
                               << "1"
                               << "12";
        QTest::newRow("real and word")
            << QByteArray(R"({"status":1.0,"data":[{"id":"x12"}]})") << "null"
            << "null";
        QTest::newRow("padded") << QByteArray(R"({"status":" 1 ","data":[{"id":7}]})") << "1"
                                << "7";
        QTest::newRow("word") << QByteArray(R"({"status":"ok","data":[{"id":true}]})") << "null"
                              << "null";
    }

    void serviceNumbers() {
        QFETCH(QByteArray, input);
        QFETCH(QString, status);
        QFETCH(QString, id);
        const auto answer = SubCategoryServiceListEntity::fromJson(object(input));
        QCOMPARE(answer.status ? QString::number(*answer.status) : QStringLiteral("null"), status);
        const auto& service = answer.data->at(0);
        QCOMPARE(service.id ? QString::number(*service.id) : QStringLiteral("null"), id);
    }

    void serviceBuiltByOtherCode() {
        const SubCategoryServiceListData service{.id = 9, .name = QStringLiteral("Tyre change")};
        QCOMPARE(service.toString(), QStringLiteral(R"({"id":9,"name":"Tyre change"})"));
        QCOMPARE(written<SubCategoryServiceListEntity>(R"({"data":"x"})"),
                 QStringLiteral("fail data"));
    }

    void loginType_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("read");
        QTest::newRow("text") << QByteArray(R"("1")") << "1";
        QTest::newRow("number") << QByteArray("1") << "1";
        QTest::newRow("real") << QByteArray("1.0") << "null";
        QTest::newRow("word") << QByteArray(R"("yes")") << "null";
        QTest::newRow("object") << QByteArray("{}") << "null";
    }

    void loginType() {
        QFETCH(QByteArray, status);
        QFETCH(QString, read);
        const QByteArray input =
            R"({"login_type":" Garage ","switch_to_customer_btn_display":true,)"
            R"("previous_type":null,"status":)" +
            status + "}";
        const auto answer = LoginTypeEntity::fromJson(object(input));
        QCOMPARE(answer.status ? QString::number(*answer.status) : QStringLiteral("null"), read);
        QCOMPARE(answer.loginType, QStringLiteral(" Garage "));
        QCOMPARE(answer.switchToCustomerBtnDisplay, QStringLiteral("true"));
        QCOMPARE(modelchecks::keysOf(answer.toJson()),
                 QStringList({"login_type", "switch_to_customer_btn_display", "previous_type",
                              "status", "message"}));
    }

    void registrationStep() {
        const auto step =
            StepCounterEntity::fromJson(object(R"({"status":1,"registration_step":3})"));
        QCOMPARE(step.registrationStep, QStringLiteral("3"));
        QCOMPARE(step.toString(),
                 QStringLiteral(R"({"status":1,"registration_step":"3","message":null})"));
        QCOMPARE(written<StepCounterEntity>(R"({"status":"1"})"), QStringLiteral("fail status"));
        QCOMPARE(written<StepCounterEntity>(R"({"status":true})"), QStringLiteral("fail status"));
    }

    void devices_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("empty") << QByteArray("{}") << R"({"status":0,"message":"","data":[]})";
        QTest::newRow("nulls") << QByteArray(R"({"status":null,"message":null,"data":null})")
                               << R"({"status":0,"message":"","data":[]})";
        QTest::newRow("device with an id only")
            << QByteArray(R"({"status":1,"data":[{"id":7}]})")
            << R"({"status":1,"message":"","data":[{"id":7,"user_id":0,"device_name":"",)"
               R"("last_active":""}]})";
        QTest::newRow("text id") << QByteArray(R"({"data":[{"id":"7"}]})") << "fail data[0].id";
        QTest::newRow("real user id")
            << QByteArray(R"({"data":[{"user_id":7.0}]})") << "fail data[0].user_id";
        QTest::newRow("number name")
            << QByteArray(R"({"data":[{"device_name":5}]})") << "fail data[0].device_name";
        QTest::newRow("number last active")
            << QByteArray(R"({"data":[{"last_active":5}]})") << "fail data[0].last_active";
        QTest::newRow("real status") << QByteArray(R"({"status":1.0})") << "fail status";
        QTest::newRow("object list") << QByteArray(R"({"data":{}})") << "fail data";
        QTest::newRow("element no object") << QByteArray(R"({"data":[null]})") << "fail data[0]";
    }

    void devices() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<LoginDeviceListResponse>(input), outcome);
    }

    void devicesHaveNoTextForm() {
        const auto answer = LoginDeviceListResponse::fromJson(
            object(R"({"status":1,"data":[{"id":3,"device_name":"Pixel 7",)"
                   R"("last_active":"2 minutes ago"}]})"));
        QCOMPARE(answer.data->at(0).deviceName, QStringLiteral("Pixel 7"));
        QCOMPARE(answer.data->at(0).lastActive, QStringLiteral("2 minutes ago"));
        QCOMPARE(answer.toString(), QStringLiteral("Instance of 'LoginDeviceListResponse'"));
        QCOMPARE(answer.data->at(0).toString(), QStringLiteral("Instance of 'LoginDevice'"));
    }
};

VELKORA_TEST(RegistrationListsTest)
#include "tst_registration_lists.moc"
