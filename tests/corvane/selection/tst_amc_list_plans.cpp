// The AMC plan records the selection reads: kinds are checked strictly, the prices take any
// value as text, and the written form keeps the key order.
#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AmcListPlans;

// Feeds JSON text through parseJsonObject and AmcListPlans::fromJson, once with a plan that must
// be read and then with one wrong member at a time, where the thrown ModelTypeError has to name
// the member at fault.
class AmcListPlansTest : public QObject {
    Q_OBJECT
private slots:
    void reads() {
        // Both prices arrive as numbers, one whole and one with a fraction, so the text forms 1500
        // and 1499.5 show that no decimals are added or lost.
        const auto plan = AmcListPlans::fromJson(platform::json::parseJsonObject(
            QByteArray("{\"id\":7,\"name\":\"Gold\",\"price_inr\":1500,\"effective_price\":1499.5,"
                       "\"is_on_offer\":true,\"customer_active_plan\":\"Active\",\"is_active\":0,"
                       "\"services\":[{\"service_id\":3,\"service_name\":\"Wash\",\"quantity\":4,"
                       "\"price\":250}],\"images\":[\"a.png\"]}")));
        QCOMPARE(plan.id, qint64(7));
        QCOMPARE(plan.priceInr, QStringLiteral("1500"));
        QCOMPARE(plan.effectivePrice, QStringLiteral("1499.5"));
        QCOMPARE(plan.services->size(), qsizetype(1));
        QCOMPARE(plan.services->at(0).quantity, qint64(4));
        QCOMPARE(plan.services->at(0).price, QStringLiteral("250"));
        // A key missing from the input leaves the optional empty.
        QVERIFY(!plan.offerStartDate);
        // The written order is the record's own, not the input's: is_active came before services
        // but is written after images. Missing members appear as null, and the prices stay quoted
        // text.
        QCOMPARE(plan.toString(),
                 QStringLiteral(
                     "{\"id\":7,\"name\":\"Gold\",\"description\":null,\"price_inr\":\"1500\","
                     "\"offer_price_inr\":null,\"effective_price\":\"1499.5\",\"is_on_offer\":true,"
                     "\"offer_start_date\":null,\"offer_end_date\":null,\"included_services\":null,"
                     "\"excluded_services\":null,\"status\":null,\"amc_types\":null,"
                     "\"services\":[{\"service_id\":3,\"service_name\":\"Wash\",\"quantity\":4,"
                     "\"price\":\"250\"}],\"images\":[\"a.png\"],\"is_active\":0,"
                     "\"customer_active_plan\":\"Active\"}"));
    }

    void refusesWrongKinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::newRow("id as text") << QByteArray("{\"id\":\"7\"}") << "id";
        QTest::newRow("offer flag as 1") << QByteArray("{\"is_on_offer\":1}") << "is_on_offer";
        QTest::newRow("service quantity as text")
            << QByteArray("{\"services\":[{\"quantity\":\"2\"}]}") << "services[0].quantity";
    }
    // QFAIL is reached only when fromJson accepts the value. Otherwise the handler compares the
    // path, which for a nested member includes the list index, as in services[0].quantity.
    void refusesWrongKinds() {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        try {
            (void)AmcListPlans::fromJson(platform::json::parseJsonObject(json));
            QFAIL("read a value of the wrong kind");
        } catch (const platform::json::ModelTypeError& error) {
            QCOMPARE(error.path(), path);
        }
    }
};

VELKORA_TEST(AmcListPlansTest)
#include "tst_amc_list_plans.moc"
