// The AMC answers as the service sends them: plans and their types, sold subscriptions with
// their usage, and the revenue figures. Kinds are strict except the few fields that take any
// value as text; what is written back keeps the key order and the explicit nulls.
#include "corvane/widget/screen/amc/models/amc_list_response.h"
#include "corvane/widget/screen/amc/models/amc_revenue_report_response.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"
#include "corvane/widget/screen/amc/models/amc_type_list_response.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>

using namespace corvane;

namespace {

platform::json::JsonObject object(const QByteArray& text) {
    return platform::json::parseJsonObject(text);
}

// The key path of the read's ModelTypeError, or "<no error>".
QString failurePath(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::json::ModelTypeError& error) {
        return error.path();
    }
    return QStringLiteral("<no error>");
}

QString written(const platform::json::JsonObject& json, const char* key) {
    const platform::json::Json* value = platform::json::find(json, key);
    return value ? platform::json::compactJson(*value) : QStringLiteral("<absent>");
}

} // namespace

class AmcPlanModelsTest : public QObject {
    Q_OBJECT
private slots:
    void planListWithoutPlansIsNull() {
        const auto answer = AmcListResponse::fromJson(object("{\"status\":1,\"message\":\"ok\"}"));
        QCOMPARE(answer.status, qint64(1));
        QVERIFY(!answer.plans.has_value());
        QCOMPARE(answer.toString(),
                 QStringLiteral("{\"status\":1,\"message\":\"ok\",\"plans\":null}"));
        const auto empty = AmcListResponse::fromJson(object("{\"plans\":[]}"));
        QVERIFY(empty.plans.has_value());
        QVERIFY(empty.plans->isEmpty());
    }

    void pricesTakeAnyValueAsText_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QByteArray("1500") << "1500";
        QTest::newRow("text") << QByteArray("\"1500\"") << "1500";
        QTest::newRow("fraction") << QByteArray("1500.5") << "1500.5";
    }
    void pricesTakeAnyValueAsText() {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        const auto answer = AmcListResponse::fromJson(object(
            "{\"plans\":[{\"price_inr\":" + value + ",\"offer_price_inr\":" + value +
            ",\"effective_price\":" + value + ",\"services\":[{\"price\":" + value + "}]}]}"));
        const AmcListPlans& plan = answer.plans->at(0);
        QCOMPARE(plan.priceInr, text);
        QCOMPARE(plan.offerPriceInr, text);
        QCOMPARE(plan.effectivePrice, text);
        QCOMPARE(plan.services->at(0).price, text);
        QCOMPARE(written(plan.toJson(), "price_inr"), QStringLiteral("\"") + text + "\"");
    }

    void wrongKindsFailTheWholeAnswer_data() {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<QString>("path");
        QTest::newRow("id as text") << QByteArray("{\"id\":\"7\"}") << "plans[1].id";
        QTest::newRow("offer flag as 1")
            << QByteArray("{\"is_on_offer\":1}") << "plans[1].is_on_offer";
        QTest::newRow("images not a list")
            << QByteArray("{\"images\":\"a.png\"}") << "plans[1].images";
        QTest::newRow("name as number") << QByteArray("{\"name\":5}") << "plans[1].name";
        QTest::newRow("plan not an object") << QByteArray("5") << "plans[1]";
        QTest::newRow("service id as text") << QByteArray("{\"services\":[{\"service_id\":\"3\"}]}")
                                            << "plans[1].services[0].service_id";
    }
    void wrongKindsFailTheWholeAnswer() {
        QFETCH(QByteArray, plan);
        QFETCH(QString, path);
        const QByteArray answer = "{\"status\":1,\"plans\":[{\"id\":1}," + plan + "]}";
        QCOMPARE(failurePath([&] { (void)AmcListResponse::fromJson(object(answer)); }), path);
    }

    void undecodedFieldsAreKeptAndWrittenBack() {
        const QByteArray input = "{\"id\":3,\"description\":{\"lines\":[\"Oil\",2],\"note\":null},"
                                 "\"offer_start_date\":\"2026-04-01\",\"offer_end_date\":20260501,"
                                 "\"images\":[{\"image_url\":\"a.png\"},\"b.png\",null]}";
        const auto plan = AmcListPlans::fromJson(object(input));
        const auto json = plan.toJson();
        QCOMPARE(written(json, "description"),
                 QStringLiteral("{\"lines\":[\"Oil\",2],\"note\":null}"));
        QCOMPARE(written(json, "offer_start_date"), QStringLiteral("\"2026-04-01\""));
        QCOMPARE(written(json, "offer_end_date"), QStringLiteral("20260501"));
        QCOMPARE(written(json, "images"),
                 QStringLiteral("[{\"image_url\":\"a.png\"},\"b.png\",null]"));
    }

    void typesPreferPackageTypes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("names");
        QTest::newRow("both keys") << QByteArray("{\"package_types\":[{\"id\":1,\"name\":\"Men\"}],"
                                                 "\"amc_types\":[{\"id\":2,\"name\":\"Car\"}]}")
                                   << "Men";
        QTest::newRow("package types null")
            << QByteArray("{\"package_types\":null,\"amc_types\":[{\"id\":2,\"name\":\"Car\"}]}")
            << "Car";
        QTest::newRow("only amc types")
            << QByteArray(
                   "{\"amc_types\":[{\"id\":2,\"name\":\"Car\"},{\"id\":3,\"name\":\"Bike\"}]}")
            << "Car,Bike";
        QTest::newRow("neither") << QByteArray("{\"status\":1}") << "<null>";
        QTest::newRow("empty list") << QByteArray("{\"package_types\":[]}") << "";
    }
    void typesPreferPackageTypes() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, names);
        const auto types = AmcTypeListResponse::fromJson(object(answer));
        QString got = QStringLiteral("<null>");
        if (types.types) {
            QStringList list;
            for (const AmcTypeListTypes& type : *types.types)
                list << type.name.value_or(QString());
            got = list.join(QLatin1Char(','));
        }
        QCOMPARE(got, names);
    }

    void typesAreWrittenUnderBothKeys() {
        AmcTypeListResponse response;
        response.status = 1;
        response.types = QList<AmcTypeListTypes>{{.id = 1, .name = QStringLiteral("Men")},
                                                 {.id = 8, .name = QStringLiteral("Women")}};
        QCOMPARE(
            response.toString(),
            QStringLiteral(
                "{\"status\":1,\"message\":null,"
                "\"package_types\":[{\"id\":1,\"name\":\"Men\"},{\"id\":8,\"name\":\"Women\"}],"
                "\"amc_types\":[{\"id\":1,\"name\":\"Men\"},{\"id\":8,\"name\":\"Women\"}]}"));
        response.types.reset();
        QCOMPARE(response.toString(), QStringLiteral("{\"status\":1,\"message\":null,"
                                                     "\"package_types\":null,\"amc_types\":null}"));
        QCOMPARE(failurePath([] {
                     (void)AmcTypeListResponse::fromJson(
                         object("{\"package_types\":[{\"id\":\"1\"}]}"));
                 }),
                 QStringLiteral("package_types[0].id"));
    }
};

class AmcSubscriptionModelsTest : public QObject {
    Q_OBJECT
private slots:
    void envelopeOnlyGivesNullPayloads() {
        const QByteArray answer = "{\"status\":1,\"message\":\"Nothing yet\"}";
        const auto list = AmcSubscriptionListResponse::fromJson(object(answer));
        QVERIFY(!list.amcList.has_value());
        QVERIFY(!list.totalRevenue.has_value());
        QCOMPARE(list.message, QStringLiteral("Nothing yet"));
        const auto report = AmcRevenueReportResponse::fromJson(object(answer));
        QVERIFY(!report.report.has_value());
        QVERIFY(!AmcRevenueReportResponse::fromJson(object("{\"status\":1,\"report\":null}"))
                     .report.has_value());
        QCOMPARE(AmcRevenueReportResponse::fromJson(object("{\"report\":null}")).toString(),
                 QStringLiteral("{\"status\":null,\"message\":null,\"report\":null}"));
    }

    void readsASoldSubscription() {
        const auto list = AmcSubscriptionListResponse::fromJson(object(
            "{\"status\":1,\"total_subscriptions\":4,\"active_subscriptions\":3,"
            "\"expired_subscriptions\":1,\"total_revenue\":2500,\"amc_list\":[{\"id\":9,"
            "\"amc_types\":\"Car\",\"plan_name\":\"Gold Care\",\"amount\":1500,"
            "\"paid_amount\":1499,\"payment_status\":\"paid\",\"start_date\":\"2026-01-01\","
            "\"end_date\":\"2026-12-31\",\"status\":\"active\",\"days_remaining\":-3,"
            "\"shop_name\":\"Sai Motors\",\"customer_name\":\"Ravi\",\"invoice_number\":\"AMC-9\","
            "\"invoice_url\":\"https://x/inv.pdf\",\"services\":[{\"service_id\":10,"
            "\"service_name\":\"Wash\",\"total_quantity\":4,\"used_quantity\":1,"
            "\"remaining_quantity\":3,\"is_available\":true}]}]}"));
        QCOMPARE(list.totalSubscriptions, qint64(4));
        QCOMPARE(list.activeSubscriptions, qint64(3));
        QCOMPARE(list.expiredSubscriptions, qint64(1));
        QCOMPARE(list.totalRevenue, QStringLiteral("2500"));
        const AmcSubscriptionListPackages& sold = list.amcList->at(0);
        QCOMPARE(sold.amount, qint64(1500));
        QCOMPARE(sold.paidAmount, qint64(1499));
        QCOMPARE(sold.daysRemaining, qint64(-3));
        QCOMPARE(sold.services->at(0).isAvailable, true);
        QCOMPARE(sold.services->at(0).remainingQuantity, qint64(3));
        QVERIFY(!sold.usageHistory.has_value());
        QCOMPARE(written(sold.services->at(0).toJson(), "is_available"), QStringLiteral("true"));
    }

    void totalRevenueTakesAnyValueAsText_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QByteArray("2500") << "2500";
        QTest::newRow("fraction") << QByteArray("1500.5") << "1500.5";
        QTest::newRow("text") << QByteArray("\"2,500\"") << "2,500";
    }
    void totalRevenueTakesAnyValueAsText() {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(AmcSubscriptionListResponse::fromJson(object("{\"total_revenue\":" + value + "}"))
                     .totalRevenue,
                 text);
    }

    void revenueFiguresAreIntegers() {
        const auto report = AmcRevenueReportResponse::fromJson(
            object("{\"status\":1,\"report\":{\"total_revenue\":2500,\"total_subscriptions\":2,"
                   "\"active_subscriptions\":1,\"expired_subscriptions\":1,\"plan_wise_revenue\":"
                   "[{\"plan_name\":\"Gold\",\"revenue\":2500,\"count\":2}]}}"));
        QCOMPARE(report.report->totalRevenue, qint64(2500));
        QCOMPARE(report.report->activeSubscriptions, qint64(1));
        QCOMPARE(report.report->planWiseRevenue->at(0).count, qint64(2));
        QCOMPARE(failurePath([] {
                     (void)AmcRevenueReportResponse::fromJson(
                         object("{\"report\":{\"total_revenue\":2500.5}}"));
                 }),
                 QStringLiteral("report.total_revenue"));
        QCOMPARE(failurePath(
                     [] { (void)AmcRevenueReportResponse::fromJson(object("{\"report\":[]}")); }),
                 QStringLiteral("report"));
    }

    void planWiseRowWritesNullsInKeyOrder() {
        AmcRevenueReportReportPlanWiseRevenue row;
        row.revenue = 999;
        QCOMPARE(row.toString(),
                 QStringLiteral("{\"plan_name\":null,\"revenue\":999,\"count\":null}"));
    }

    void wrongKindsFailTheWholeList_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("path");
        QTest::newRow("amount with a fraction")
            << QByteArray("{\"amount\":999.5}") << "amc_list[1].amount";
        QTest::newRow("amount as text")
            << QByteArray("{\"amount\":\"999\"}") << "amc_list[1].amount";
        QTest::newRow("amount written 999.0")
            << QByteArray("{\"amount\":999.0}") << "amc_list[1].amount";
        QTest::newRow("paid amount as text")
            << QByteArray("{\"paid_amount\":\"1500\"}") << "amc_list[1].paid_amount";
        QTest::newRow("days as text")
            << QByteArray("{\"days_remaining\":\"3\"}") << "amc_list[1].days_remaining";
        QTest::newRow("invoice number as number")
            << QByteArray("{\"invoice_number\":7}") << "amc_list[1].invoice_number";
        QTest::newRow("service flag as 1") << QByteArray("{\"services\":[{\"is_available\":1}]}")
                                           << "amc_list[1].services[0].is_available";
        QTest::newRow("service not an object")
            << QByteArray("{\"services\":[3]}") << "amc_list[1].services[0]";
        QTest::newRow("row not an object") << QByteArray("\"x\"") << "amc_list[1]";
        QTest::newRow("usage history not a list")
            << QByteArray("{\"usage_history\":{}}") << "amc_list[1].usage_history";
    }
    void wrongKindsFailTheWholeList() {
        QFETCH(QByteArray, row);
        QFETCH(QString, path);
        const QByteArray answer =
            "{\"status\":1,\"amc_list\":[{\"id\":1,\"amount\":999}," + row + "]}";
        QCOMPARE(failurePath([&] { (void)AmcSubscriptionListResponse::fromJson(object(answer)); }),
                 path);
    }

    void servicesKeepEmptyApartFromMissing() {
        const auto list = AmcSubscriptionListResponse::fromJson(object(
            "{\"amc_list\":[{\"id\":1,\"services\":[]},{\"id\":2},{\"id\":3,\"services\":null}]}"));
        QVERIFY(list.amcList->at(0).services.has_value());
        QVERIFY(list.amcList->at(0).services->isEmpty());
        QVERIFY(!list.amcList->at(1).services.has_value());
        QVERIFY(!list.amcList->at(2).services.has_value());
        QCOMPARE(written(list.amcList->at(0).toJson(), "services"), QStringLiteral("[]"));
        QCOMPARE(written(list.amcList->at(1).toJson(), "services"), QStringLiteral("null"));
    }

    void usageHistoryRoundTripsUnchanged() {
        const QByteArray history =
            "[{\"service_id\":10,\"used_on\":\"2026-02-01\",\"qty\":1.0},\"note\",3,12.5,null,true,"
            "[1,\"\\u20b9\"],{\"nested\":{\"a\":[]}}]";
        const auto row =
            AmcSubscriptionListPackages::fromJson(object("{\"usage_history\":" + history + "}"));
        QCOMPARE(row.usageHistory->size(), qsizetype(8));
        QCOMPARE(written(row.toJson(), "usage_history"),
                 QString::fromUtf8("[{\"service_id\":10,\"used_on\":\"2026-02-01\",\"qty\":1.0},"
                                   "\"note\",3,12.5,null,true,[1,\"₹\"],{\"nested\":{\"a\":[]}}]"));
    }

    void subscriptionWritesEveryKeyInOrder() {
        const auto row = AmcSubscriptionListPackages::fromJson(object("{\"id\":5}"));
        QCOMPARE(row.toString(),
                 QStringLiteral(
                     "{\"id\":5,\"amc_types\":null,\"plan_name\":null,\"amount\":null,"
                     "\"paid_amount\":null,\"payment_status\":null,\"start_date\":null,"
                     "\"end_date\":null,\"status\":null,\"days_remaining\":null,\"shop_name\":null,"
                     "\"customer_name\":null,\"invoice_number\":null,\"invoice_url\":null,"
                     "\"services\":null,\"usage_history\":null}"));
        QCOMPARE(AmcSubscriptionListResponse::fromJson(object("{\"status\":1}")).toString(),
                 QStringLiteral("{\"status\":1,\"message\":null,\"total_subscriptions\":null,"
                                "\"active_subscriptions\":null,\"expired_subscriptions\":null,"
                                "\"total_revenue\":null,\"amc_list\":null}"));
    }
};

VELKORA_TEST(AmcPlanModelsTest)
VELKORA_TEST(AmcSubscriptionModelsTest)
#include "tst_amc_models.moc"
