#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "standin_client.h"

#include "standin/amc_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::AmcEndpoints;
using standin::StandinServer;
using standintest::StandinClient;
using standintest::textAt;

namespace {

// A stand-in in this process with one business signed in and two plans.
struct AmcFixture {
    platform::async::FakeClock clock{standintest::standinStart()};
    StandinServer server{{.databasePath = QStringLiteral(":memory:"),
                          .filesFolder = {},
                          .printConsole = false,
                          .clock = &clock}};
    QString lastCode;
    std::unique_ptr<StandinClient> client;
    qint64 me = 0;
    qint64 gold = 0;
    qint64 silver = 0;

    AmcFixture() {
        QObject::connect(&server, &StandinServer::codeSent,
                         [this](const QString&, const QString& code) { lastCode = code; });
        QString error;
        if (!server.start(0, &error))
            qFatal("stand-in did not start: %s", qPrintable(error));
        client = std::make_unique<StandinClient>(server.baseUrl());
        JsonObject phone;
        phone["phoneno"] = "9123456785";
        phone["countryCode"] = "+91";
        client->post(QStringLiteral("step1"), phone);
        phone["otp"] = platform::json::toJsonString(lastCode);
        const JsonObject verified = client->post(QStringLiteral("verifyphone"), phone);
        client->token = textAt(verified.at("user_data").as_object(), "userToken");
        me = server.store().number(QStringLiteral("SELECT max(id) FROM users"));
        server.store().exec(QStringLiteral("UPDATE users SET business_name = ? WHERE id = ?"),
                            {QStringLiteral("Auto Hub"), me});
        gold =
            server.amc().addPlan(me, QStringLiteral("Gold"), QStringLiteral("1999"),
                                 {{.serviceId = 10, .name = QStringLiteral("Wash"), .quantity = 3}},
                                 QStringLiteral("1499"));
        silver = server.amc().addPlan(me, QStringLiteral("Silver"), QStringLiteral("999"), {});
        // The customers the plans are sold to (a sale posts to its customer's account).
        for (qint64 id = 44; id <= 60; ++id)
            server.store().exec(QStringLiteral("INSERT INTO customers (id, owner_id, name,"
                                               " created_at) VALUES (?, ?, ?, '2024-01-01')"),
                                {id, me, QStringLiteral("Customer %1").arg(id)});
    }
    JsonArray plans(std::optional<qint64> customerId = std::nullopt) {
        JsonObject body;
        if (customerId)
            body["customer_id"] = *customerId;
        const JsonObject answer = client->post(QStringLiteral("amc_plan_list"), body);
        return answer.contains("plans") ? answer.at("plans").as_array() : JsonArray();
    }
};

} // namespace

class StandinAmcTest : public QObject {
    Q_OBJECT
private slots:
    void planListPricesAndHeldPlans() {
        AmcFixture f;
        JsonArray plans = f.plans();
        QCOMPARE(plans.size(), std::size_t(2));
        const JsonObject& gold = plans.at(0).as_object();
        QCOMPARE(textAt(gold, "name"), QStringLiteral("Gold"));
        QCOMPARE(textAt(gold, "effective_price"), QStringLiteral("1499"));
        QCOMPARE(textAt(gold, "is_on_offer"), QStringLiteral("true"));
        QCOMPARE(textAt(plans.at(1).as_object(), "effective_price"), QStringLiteral("999"));
        QCOMPARE(textAt(gold, "customer_active_plan"), QString());

        JsonObject sale;
        sale["amc_plan_id"] = f.gold;
        sale["customer_id"] = 44;
        sale["payment_method"] = "Cash";
        sale["paid_amount"] = 1499;
        QCOMPARE(textAt(f.client->post(QStringLiteral("purchase_amc"), sale), "status"),
                 QStringLiteral("1"));
        plans = f.plans(44);
        QCOMPARE(textAt(plans.at(0).as_object(), "customer_active_plan"), QStringLiteral("active"));
        QCOMPARE(textAt(plans.at(1).as_object(), "customer_active_plan"), QString());
        // Another customer holds nothing.
        QCOMPARE(textAt(f.plans(45).at(0).as_object(), "customer_active_plan"), QString());
    }

    void soldPlanIsASubscriptionOfThisShop() {
        AmcFixture f;
        JsonObject sale;
        sale["amc_plan_id"] = f.gold;
        sale["customer_id"] = 44;
        sale["paid_amount"] = 1499;
        f.client->post(QStringLiteral("purchase_amc"), sale);
        const JsonObject answer = f.client->post(QStringLiteral("amc_subscription_list"), {});
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(answer, "total_subscriptions"), QStringLiteral("1"));
        const JsonArray& list = answer.at("amc_list").as_array();
        QCOMPARE(list.size(), std::size_t(1));
        const JsonObject& package = list.at(0).as_object();
        QCOMPARE(textAt(package, "plan_name"), QStringLiteral("Gold"));
        QCOMPARE(textAt(package, "shop_name"), QStringLiteral("Auto Hub"));
        QVERIFY(textAt(package, "invoice_number").startsWith(QStringLiteral("AMC-")));
        const JsonObject& wash = package.at("services").as_array().at(0).as_object();
        QCOMPARE(textAt(wash, "service_id"), QStringLiteral("10"));
        QCOMPARE(textAt(wash, "total_quantity"), QStringLiteral("3"));
        QCOMPARE(textAt(wash, "remaining_quantity"), QStringLiteral("3"));
    }

    // "amount" is the price the plan was sold at (its offer price), whatever was paid.
    void amountIsThePriceNotWhatWasPaid_data() {
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<QString>("paymentStatus");
        QTest::newRow("paid in full") << qint64(1499) << "paid";
        QTest::newRow("part paid") << qint64(500) << "partial";
        QTest::newRow("nothing paid") << qint64(0) << "pending";
    }
    void amountIsThePriceNotWhatWasPaid() {
        QFETCH(qint64, paid);
        QFETCH(QString, paymentStatus);
        AmcFixture f;
        JsonObject sale;
        sale["amc_plan_id"] = f.gold;
        sale["customer_id"] = 44;
        sale["paid_amount"] = paid;
        f.client->post(QStringLiteral("purchase_amc"), sale);
        const JsonObject answer = f.client->post(QStringLiteral("amc_subscription_list"), {});
        const JsonObject& package = answer.at("amc_list").as_array().at(0).as_object();
        QCOMPARE(textAt(package, "amount"), QStringLiteral("1499"));
        QCOMPARE(textAt(package, "paid_amount"), QString::number(paid));
        QCOMPARE(textAt(package, "payment_status"), paymentStatus);
    }

    void purchaseRefusals_data() {
        QTest::addColumn<qint64>("planId"); // 0: the gold plan
        QTest::addColumn<qint64>("customerId");
        QTest::addColumn<QString>("wantStatus");
        QTest::newRow("unknown plan") << qint64(999) << qint64(44) << "0";
        QTest::newRow("no customer") << qint64(0) << qint64(0) << "0";
    }
    void purchaseRefusals() {
        QFETCH(qint64, planId);
        QFETCH(qint64, customerId);
        AmcFixture f;
        JsonObject sale;
        sale["amc_plan_id"] = planId ? planId : f.gold;
        sale["customer_id"] = customerId;
        QTEST(textAt(f.client->post(QStringLiteral("purchase_amc"), sale), "status"), "wantStatus");
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM amc_subscriptions")),
                 qint64(0));
    }

    // The revenue report sums what was paid per plan; the list pages ten at a time, newest
    // first, with the days left and the invoice's address.
    void revenueReportAndPagedSubscriptions() {
        AmcFixture f;
        for (int i = 0; i < 11; ++i) {
            JsonObject sale;
            sale["amc_plan_id"] = i < 10 ? f.gold : f.silver;
            sale["customer_id"] = 44 + i;
            sale["payment_method"] = "UPI (QR)";
            sale["paid_amount"] = i < 10 ? 1499 : 999;
            f.client->post(QStringLiteral("purchase_amc"), sale);
        }
        f.server.store().exec(
            QStringLiteral("UPDATE amc_subscriptions SET end_date = '2020-01-01' WHERE id = "
                           "(SELECT min(id) FROM amc_subscriptions)"));
        const JsonObject answer = f.client->post(QStringLiteral("amc_revenue_report"), {});
        const JsonObject& report = answer.at("report").as_object();
        QCOMPARE(textAt(report, "total_revenue"), QStringLiteral("15989"));
        QCOMPARE(textAt(report, "total_subscriptions"), QStringLiteral("11"));
        QCOMPARE(textAt(report, "active_subscriptions"), QStringLiteral("10"));
        QCOMPARE(textAt(report, "expired_subscriptions"), QStringLiteral("1"));
        QCOMPARE(platform::json::compactJson(report.at("plan_wise_revenue")),
                 QStringLiteral("[{\"plan_name\":\"Gold\",\"revenue\":14990,\"count\":10},"
                                "{\"plan_name\":\"Silver\",\"revenue\":999,\"count\":1}]"));

        JsonObject first;
        first["page"] = 1;
        const JsonObject page1 = f.client->post(QStringLiteral("amc_subscription_list"), first);
        QCOMPARE(textAt(page1, "total_page"), QStringLiteral("2"));
        QCOMPARE(page1.at("amc_list").as_array().size(), std::size_t(10));
        const JsonObject& newest = page1.at("amc_list").as_array().at(0).as_object();
        QCOMPARE(textAt(newest, "plan_name"), QStringLiteral("Silver"));
        QCOMPARE(textAt(newest, "days_remaining"), QStringLiteral("365"));
        QCOMPARE(textAt(newest, "status"), QStringLiteral("active"));
        QVERIFY(newest.at("services").as_array().empty());
        const QString invoice = textAt(newest, "invoice_url");
        QVERIFY2(invoice.startsWith(f.server.baseUrl() + QStringLiteral("/uploads/")),
                 qPrintable(invoice));
        int status = 0;
        QVERIFY(f.client->get(invoice.mid(f.server.baseUrl().size()), &status).startsWith("%PDF"));
        QCOMPARE(status, 200);

        JsonObject second;
        second["page"] = 2;
        const JsonObject page2 = f.client->post(QStringLiteral("amc_subscription_list"), second);
        QCOMPARE(page2.at("amc_list").as_array().size(), std::size_t(1));
        const JsonObject& oldest = page2.at("amc_list").as_array().at(0).as_object();
        QCOMPARE(textAt(oldest, "status"), QStringLiteral("expired"));
        QVERIFY(textAt(oldest, "days_remaining").toLongLong() < 0);
        QCOMPARE(textAt(oldest.at("services").as_array().at(0).as_object(), "is_available"),
                 QStringLiteral("true"));
    }

    // A plan made, changed and retired as the plan form sends it.
    void planCreateUpdateAndRetire() {
        AmcFixture f;
        const JsonObject types = f.client->post(QStringLiteral("amc_type_list"), {});
        QVERIFY(types.at("package_types").as_array().size() >= 2);
        JsonObject plan;
        plan["name"] = "Gold Care";
        plan["price_inr"] = "1500.5";
        plan["offer_price_inr"] = "1200";
        plan["offer_start_date"] = "2026-05-10";
        plan["offer_end_date"] = "2027-05-10";
        plan["included_services"] = "Free pickup";
        plan["services"] = "[{\"service_id\":\"10\",\"price\":1200,\"quantity\":3},"
                           "{\"service_id\":\"0\",\"price\":1,\"quantity\":1},"
                           "{\"service_id\":\"11\",\"price\":300.5,\"quantity\":1}]";
        plan["amc_types"] = "MEN";
        const JsonObject created = f.client->post(QStringLiteral("amc_plan_create"), plan);
        QCOMPARE(textAt(created, "status"), QStringLiteral("1"));
        const qint64 id = created.at("amc_plan_id").as_int64();
        JsonArray plans = f.plans();
        QCOMPARE(plans.size(), std::size_t(3));
        const JsonObject& made = plans.at(2).as_object();
        QCOMPARE(textAt(made, "name"), QStringLiteral("Gold Care"));
        QCOMPARE(textAt(made, "effective_price"), QStringLiteral("1200"));
        QCOMPARE(textAt(made, "is_on_offer"), QStringLiteral("true"));
        QCOMPARE(textAt(made, "amc_types"), QStringLiteral("MEN"));
        QCOMPARE(textAt(made, "offer_start_date"), QStringLiteral("2026-05-10"));
        QCOMPARE(textAt(made, "included_services"), QStringLiteral("Free pickup"));
        QCOMPARE(textAt(made, "excluded_services"), QString());
        QCOMPARE(platform::json::compactJson(made.at("services")).count(QStringLiteral("quantity")),
                 2);
        const JsonObject& wash = made.at("services").as_array().at(0).as_object();
        QCOMPARE(textAt(wash, "quantity"), QStringLiteral("3"));
        QCOMPARE(textAt(made.at("services").as_array().at(1).as_object(), "price"),
                 QStringLiteral("300.5"));

        plan["amc_plan_id"] = id;
        plan["name"] = "Gold Care Plus";
        plan["offer_price_inr"] = "";
        QCOMPARE(textAt(f.client->post(QStringLiteral("amc_plan_update"), plan), "status"),
                 QStringLiteral("1"));
        const JsonArray afterUpdate = f.plans();
        const JsonObject& changed = afterUpdate.at(2).as_object();
        QCOMPARE(textAt(changed, "name"), QStringLiteral("Gold Care Plus"));
        QCOMPARE(textAt(changed, "is_on_offer"), QStringLiteral("false"));
        QCOMPARE(textAt(changed, "effective_price"), QStringLiteral("1500.5"));

        JsonObject retire;
        retire["amc_plan_id"] = QString::number(id).toStdString();
        QCOMPARE(textAt(f.client->post(QStringLiteral("amc_plan_status_update"), retire), "status"),
                 QStringLiteral("1"));
        QCOMPARE(f.plans().size(), std::size_t(2));
        // A retired plan is neither changed nor retired again.
        QCOMPARE(textAt(f.client->post(QStringLiteral("amc_plan_update"), plan), "status"),
                 QStringLiteral("0"));
        QCOMPARE(textAt(f.client->post(QStringLiteral("amc_plan_status_update"), retire), "status"),
                 QStringLiteral("0"));
    }
};

VELKORA_TEST(StandinAmcTest)
#include "tst_standin_amc.moc"
