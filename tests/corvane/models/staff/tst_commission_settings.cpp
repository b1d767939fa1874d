// The employee and general commission settings, and the adjustment of the employee answer's
// object-shaped commission lists.
#include "corvane/models/entity/employee_commission_list_entity.h"
#include "corvane/models/entity/genaral_commission_list_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using model_test::readAt;

namespace {

// Adjusts the answer as the commission controllers do, then reads it.
QString adjustedOutcome(const QByteArray& answer, const QString& path) {
    // Not const, because the adjustment rewrites the commission lists in place. It has to run
    // before fromJson, which refuses an object where a list is expected.
    platform::json::JsonObject json = model_test::object(answer);
    adjustEmployeeCommissionAnswer(json);
    try {
        // Looks the path up in what the entity writes, not in the adjusted input, so a value that
        // the model drops or converts shows in the outcome.
        return model_test::valueAt(EmployeeCommissionListEntity::fromJson(json).toJson(), path);
    } catch (const platform::json::ModelTypeError& error) {
        return QStringLiteral("fail ") + error.path();
    }
}

} // namespace

// Sets the strict employee model beside the adjustment that goes before it. employeeCommissions
// reads answers untouched and shows an object-shaped list failing; adjustment sends the same shape
// through adjustedOutcome and gets a list. The general settings are a separate model with rules of
// its own: commission is a decimal number there, while the employee model holds it as text.
class CommissionSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void employeeCommissions_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // Commission ends up as text whichever number was sent: 150 becomes "150" and, in the next
        // row, 12.5 becomes "12.5" with its fraction.
        QTest::newRow("commission number as text")
            << QByteArray(
                   R"({"data":[{"service_commission":[{"service_id":3,"commission":150}]}]})")
            << "data[0].service_commission[0].commission"
            << R"("150")";
        QTest::newRow("commission decimal as text")
            << QByteArray(R"({"data":[{"service_commission":[{"commission":12.5}]}]})")
            << "data[0].service_commission[0].commission"
            << R"("12.5")";
        // email is kept in the kind it was sent, so the number returns without quotes, where
        // commission would have turned into text.
        QTest::newRow("email number kept")
            << QByteArray(R"({"data":[{"email":98765}]})") << "data[0].email"
            << "98765";
        // Only the camel-case key is read. The other spelling causes no error; the member simply
        // stays null.
        QTest::newRow("country_code ignored")
            << QByteArray(R"({"data":[{"country_code":"+91"}]})") << "data[0].countryCode"
            << "null";
        QTest::newRow("countryCode read")
            << QByteArray(R"({"data":[{"countryCode":"+91"}]})") << "data[0].countryCode"
            << R"("+91")";
        // Without the adjustment the object is refused at the list's own path, before its entries
        // matter.
        QTest::newRow("service list as object fails")
            << QByteArray(R"({"data":[{"service_commission":{"a":{"service_id":1}}}]})") << "data"
            << "fail data[0].service_commission";
        QTest::newRow("id as text fails") << QByteArray(R"({"data":[{"id":"12"}]})") << "data"
                                          << "fail data[0].id";
        QTest::newRow("missing list stays null")
            << QByteArray(R"({"data":[{"id":12}]})") << "data[0].product_commission"
            << "null";
    }

    void employeeCommissions() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<EmployeeCommissionListEntity>(answer, path), written);
    }

    void adjustment_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // The keys "9" and "2" are dropped and their values keep the order of arrival, so service
        // 9 stays ahead of service 2. Sorting by key would swap them.
        QTest::newRow("object becomes list in order")
            << QByteArray(
                   R"({"data":[{"service_commission":{"9":{"service_id":9,"commission":"50"},)"
                   R"("2":{"service_id":2,"commission":"20"}}}]})")
            << "data[0].service_commission"
            << R"([{"service_id":9,"service_name":null,"service_price":null,"commission":"50"},)"
               R"({"service_id":2,"service_name":null,"service_price":null,"commission":"20"}])";
        // Text holds no entries to take over, so the list becomes empty and the read succeeds.
        // Null is passed on as null, which keeps "no list" apart from "empty list".
        QTest::newRow("text becomes empty list")
            << QByteArray(R"({"data":[{"product_commission":"none"}]})")
            << "data[0].product_commission"
            << "[]";
        QTest::newRow("null stays null") << QByteArray(R"({"data":[{"product_commission":null}]})")
                                         << "data[0].product_commission"
                                         << "null";
        QTest::newRow("list left alone")
            << QByteArray(R"({"data":[{"product_commission":[{"product_id":7}]}]})")
            << "data[0].product_commission[0].product_id"
            << "7";
        // Only the container changes, not what is in it: {"a":"x"} turns into ["x"], and the model
        // then fails at index 0 because the entry is no object.
        QTest::newRow("object of texts still fails")
            << QByteArray(R"({"data":[{"service_commission":{"a":"x"}}]})") << "data"
            << "fail data[0].service_commission[0]";
        // The adjustment skips data that is not a list without raising an error, and leaves it to
        // the model to report the wrong kind.
        QTest::newRow("data no list untouched") << QByteArray(R"({"data":{"id":1}})") << "data"
                                                << "fail data";
    }

    void adjustment() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(adjustedOutcome(answer, path), written);
    }

    // The text form is compact JSON in a fixed key order. Members that were not sent appear as
    // null, and the number 20 appears as the text "20" that the model holds.
    void employeeProductText() {
        const auto product = EmployeeCommissionListDataProductCommission::fromJson(
            model_test::object(R"({"product_id": 7, "commission": 20})"));
        QCOMPARE(product.toString(),
                 QStringLiteral(R"({"product_id":7,"name":null,"part_price":null,)"
                                R"("commission":"20","quantity":null})"));
    }

    // General commissions keep their paise.
    void generalCommissions_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("fractional commission kept")
            << QByteArray(R"({"service_commission":[{"id":1,"commission":12.5}]})")
            << "service_commission[0].commission"
            << "12.5";
        // The member is a decimal, so a whole 150 is written as 150.0.
        QTest::newRow("whole commission")
            << QByteArray(R"({"product_commission":[{"commission":150}]})")
            << "product_commission[0].commission"
            << "150.0";
        // Text is refused here although the employee model accepts it for its own commission; the
        // two models cannot stand in for each other.
        QTest::newRow("commission text fails")
            << QByteArray(R"({"service_commission":[{"commission":"150"}]})")
            << "service_commission"
            << "fail service_commission[0].commission";
        // An id that belongs to the other kind of commission is carried along as sent, so even
        // text passes without an error.
        QTest::newRow("other kind's id kept")
            << QByteArray(R"({"service_commission":[{"product_id":"7"}]})")
            << "service_commission[0].product_id"
            << R"("7")";
        QTest::newRow("product service id kept")
            << QByteArray(R"({"product_commission":[{"service_id":null,"product_id":4}]})")
            << "product_commission[0].service_id"
            << "null";
        // Nothing adjusts this answer beforehand, and an empty object does not count as an empty
        // list.
        QTest::newRow("list as object fails")
            << QByteArray(R"({"product_commission":{}})") << "product_commission"
            << "fail product_commission";
    }

    void generalCommissions() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<GenaralCommissionListEntity>(answer, path), written);
    }

    // An empty answer is a valid record. Both lists are null rather than [], so code that walks
    // them has to check first that they are set.
    void generalEmptyAnswer() {
        const auto general = GenaralCommissionListEntity::fromJson(model_test::object("{}"));
        QCOMPARE(general.toString(),
                 QStringLiteral(R"({"status":null,"message":null,"service_commission":null,)"
                                R"("product_commission":null})"));
    }
};

VELKORA_TEST(CommissionSettingsTest)
#include "tst_commission_settings.moc"
