/*
 * Drives SwitchCustomerHelper::switchToCustomer against a fake server and checks what a switch
 * leaves behind: the request body, the route shown, the stored login type and the switch flag.
 * destinations pairs stored types and targets with server answers, while failures uses answers
 * that must leave route and preferences as they were. The remaining test holds back two login type
 * answers and releases them in reverse order, so that an answer asked for before the switch
 * arrives last. Each test builds its own Environment first, because preferences, navigator and
 * server are reached through it.
 */
#include "customer_fixture.h"

#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/controllers/switch_customer_helper.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>
#include <QVariantMap>

using corvane::Constants;
using corvane::SwitchCustomerHelper;
using customertest::Environment;

class SwitchCustomerHelperTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs destinations once per row. Without a target the stored type decides: a garage
    // or shop asks for "customer", while a stored "customer" sends "customer" again and returns to
    // the answer's previous_type. switchFlag is true just in the rows that go from a business to
    // customer mode.
    void destinations_data() {
        QTest::addColumn<QString>("stored"); // "-": none stored
        QTest::addColumn<QString>("target"); // "-": none given
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("switchFlag");
        QTest::addColumn<bool>("initialTab");
        QTest::addColumn<int>("loginTypeRequests");

        QTest::newRow("garage owner to customer")
            << "garage"
            << "-" << QByteArray(R"({"status":1,"login_type":"customer","previous_type":"garage"})")
            << "customer"
            << "/customer"
            << "customer" << true << false << 0;
        // The answer still says login_type "customer", yet the route and the stored type follow
        // previous_type "garage". The display value "TRUE" counts whatever its case and adds
        // initialTab 0 to the route's arguments.
        QTest::newRow("customer back to garage, first tab")
            << "customer"
            << "-"
            << QByteArray(R"({"status":1,"login_type":"customer","previous_type":"garage",)"
                          R"("switch_to_customer_btn_display":"TRUE"})")
            << "customer"
            << "/garage"
            << "garage" << false << true << 0;
        QTest::newRow("customer back to garage")
            << "customer"
            << "-"
            << QByteArray(R"({"status":1,"login_type":"garage","previous_type":"garage",)"
                          R"("switch_to_customer_btn_display":"false"})")
            << "customer"
            << "/garage"
            << "garage" << false << false << 0;
        // The stored type is compared without regard to case: "Shop" acts like "shop", so
        // "customer" is sent and the switch flag is set.
        QTest::newRow("capital Shop counts as a business")
            << "Shop"
            << "-" << QByteArray(R"({"status":1,"login_type":"customer","previous_type":"shop"})")
            << "customer"
            << "/customer"
            << "customer" << true << false << 0;
        QTest::newRow("customer back to garage employee")
            << "customer"
            << "-"
            << QByteArray(
                   R"({"status":1,"login_type":"customer","previous_type":"garage_employee"})")
            << "customer"
            << "/employee"
            << "garage_employee" << false << false << 0;
        QTest::newRow("customer back to shop employee")
            << "customer"
            << "-"
            << QByteArray(R"({"status":1,"login_type":"customer","previous_type":"shop_employee"})")
            << "customer"
            << "/shopEmployee"
            << "shop_employee" << false << false << 0;
        QTest::newRow("customer back to salesman")
            << "customer"
            << "-"
            << QByteArray(R"({"status":1,"login_type":"customer","previous_type":"salesman"})")
            << "customer"
            << "/salesmen"
            << "salesman" << false << false << 0;
        // A given target overrides the stored type: "garage" is sent although "salesman" is
        // stored, and previous_type "salesman" is not followed. The answer's "Garage" is stored in
        // lower case.
        QTest::newRow("salesman to a garage")
            << "salesman"
            << "garage"
            << QByteArray(R"({"status":1,"login_type":"Garage","previous_type":"salesman",)"
                          R"("switch_to_customer_btn_display":"true"})")
            << "garage"
            << "/garage"
            << "garage" << false << true << 0;
        // "SHOP" is sent as "shop". Because the answer names no type, the login type is asked for
        // once; that answer names none either, so "/shop" follows from the target.
        QTest::newRow("target SHOP without a login type in the answer")
            << "salesman"
            << "SHOP" << QByteArray(R"({"status":1})") << "shop"
            << "/shop"
            << "shop" << false << false << 1;
        // "Admin" goes out with its capital, but the answer's "admin" is what gets stored. The
        // route falls back to "/customer", and the switch flag stays false because this is no
        // switch from a business.
        QTest::newRow("unknown stored type is sent as stored")
            << "Admin"
            << "-" << QByteArray(R"({"status":1,"login_type":"admin"})") << "Admin"
            << "/customer"
            << "admin" << false << false << 0;
    }
    void destinations() {
        QFETCH(QString, stored);
        QFETCH(QString, target);
        QFETCH(QByteArray, answer);
        QFETCH(QString, sent);
        QFETCH(QString, route);
        QFETCH(QString, storedAfter);
        QFETCH(bool, switchFlag);
        QFETCH(bool, initialTab);
        QFETCH(int, loginTypeRequests);
        Environment env;
        // No row expects "/login", so a switch that does not navigate cannot pass the route check.
        env.app->navigator.replaceAllNamed("/login");
        if (stored != "-")
            env.fakes.preferences->setString(Constants::kSelectedLoginType, stored);
        env.answer("switch_to_customer", answer);
        env.answer("user_login_type", R"({"status":1})");

        const std::optional<QString> given =
            target == "-" ? std::nullopt : std::optional<QString>(target);
        QVERIFY(testsupport::runTask(SwitchCustomerHelper::switchToCustomer(given)));

        // value(0) yields a default request when none was sent, so a missing request shows up as a
        // failed comparison and not as an access past the end of the list.
        const auto request = env.requestsTo("switch_to_customer").value(0);
        QCOMPARE(customertest::keysOf(request), QStringList{"login_type"});
        QCOMPARE(customertest::valueOf(request, "login_type"), sent);
        QCOMPARE(env.countOf("user_login_type"), loginTypeRequests);
        QCOMPARE(env.app->navigator.currentRoute(), route);
        // The switch replaces the whole stack; a page pushed on top of "/login" would give a depth
        // of 2.
        QCOMPARE(env.app->navigator.depth(), 1);
        const QVariant arguments = env.app->navigator.arguments();
        if (initialTab) {
            // A missing key gives an invalid QVariant, which differs from QVariant(0), so this
            // also proves that the tab was passed.
            QCOMPARE(arguments.toMap().value("initialTab"), QVariant(0));
        } else {
            QVERIFY(!arguments.toMap().contains("initialTab"));
        }
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedLoginType).value_or(""),
                 storedAfter);
        QCOMPARE(env.fakes.preferences->getBool(Constants::kIsSwitchCustomer).value_or(false),
                 switchFlag);
        // The flag is held both in the preferences and in this static member, and the two must
        // agree after a switch.
        QCOMPARE(Constants::isSwitchCustomer, switchFlag);
    }

    // A screen of customer mode asked for the login type just before the switch back to the
    // garage; the server answers it with the type it held then ("customer"). The garage's
    // first screen, asking after the switch, gets an answer of its own ("garage"), and the old
    // answer, coming last, stores nothing.
    void aLoginTypeAskedBeforeTheSwitchCountsForNothingAfterIt() {
        Environment env;
        env.app->navigator.replaceAllNamed("/customer");
        env.fakes.preferences->setString(Constants::kSelectedLoginType, "customer");
        env.answer("switch_to_customer",
                   R"({"status":1,"login_type":"customer","previous_type":"garage"})");
        // Held answers are handed out in request order: this one goes to the request made before
        // the switch, the next to the one made after it.
        env.queueHeld("user_login_type",
                      R"({"status":1,"login_type":"customer","previous_type":"garage"})");
        env.queueHeld("user_login_type", R"({"status":1,"login_type":"garage"})");
        auto before = corvane::LoginTypeHelper::fetchLoginType(false);
        // The old request must be at the server before the switch starts, or it would not be the
        // one that takes the first held answer.
        QVERIFY(env.waitForHeld("user_login_type", 1));

        QVERIFY(testsupport::runTask(SwitchCustomerHelper::switchToCustomer()));
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/garage"));
        auto after = corvane::LoginTypeHelper::fetchLoginType(false);
        QVERIFY(env.waitForHeld("user_login_type", 2));
        // Releasing the newest first lets "garage" be processed while the older "customer" is
        // still held.
        QVERIFY(env.server->releaseNewestHeld(QStringLiteral("/api/user_login_type")));
        const auto afterAnswer = testsupport::runTask(std::move(after));
        // Now the old answer arrives. Its own result is dropped, since the test is about the
        // stored type and the route staying at garage.
        QVERIFY(env.release("user_login_type"));
        (void)testsupport::runTask(std::move(before));

        QVERIFY(afterAnswer.has_value());
        QCOMPARE(afterAnswer->loginType, std::optional<QString>(QStringLiteral("garage")));
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedLoginType).value_or(""),
                 QStringLiteral("garage"));
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/garage"));
    }

    void failures_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("log");
        QTest::newRow("no token") << false << QByteArray("{}") << 200 << 0
                                  << "Authentication required"
                                  << "";
        // The body alone would pass as accepted; the HTTP status overrules it, and its code
        // appears in the toast.
        QTest::newRow("server error")
            << true << QByteArray(R"({"status":1})") << 500 << 1 << "Failed to switch (500)"
            << "";
        QTest::newRow("refused without a message")
            << true << QByteArray(R"({"status":0})") << 200 << 1 << "Failed to switch"
            << "";
        QTest::newRow("refused with a message")
            << true << QByteArray(R"({"status":0,"message":"Not allowed"})") << 200 << 1
            << "Not allowed"
            << "";
        // A login type without a status is still a refusal, with the same text as status 0 without
        // a message.
        QTest::newRow("status missing")
            << true << QByteArray(R"({"login_type":"customer"})") << 200 << 1 << "Failed to switch"
            << "";
        // A body that cannot be parsed shows no toast and leaves one log entry, of which the row
        // gives the start.
        QTest::newRow("not json") << true << QByteArray("<html>") << 200 << 1 << ""
                                  << "Error switching: ";
    }
    void failures() {
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(int, requests);
        QFETCH(QString, toast);
        QFETCH(QString, log);
        Environment env;
        testsupport::LogCapture capture;
        env.app->navigator.replaceAllNamed("/garage");
        if (!signedIn)
            testsupport::runTask(env.fakes.secureStore->remove(Constants::kAccessToken));
        // Known values are stored first, so the closing checks can tell an untouched preference
        // from an overwritten one.
        env.fakes.preferences->setString(Constants::kSelectedLoginType, "garage");
        env.fakes.preferences->setBool(Constants::kIsSwitchCustomer, false);
        // A raw answer can carry bytes that are not JSON, such as "<html>", under a JSON content
        // type.
        env.server->setAnswer("/api/switch_to_customer",
                              testsupport::FakeAnswer::raw(answer, "application/json", httpStatus));

        QVERIFY(!testsupport::runTask(SwitchCustomerHelper::switchToCustomer()));
        QCOMPARE(env.countOf("switch_to_customer"), requests);
        QCOMPARE(env.app->toastText(), toast);
        if (!toast.isEmpty())
            QCOMPARE(env.app->toastKind(), QStringLiteral("error"));
        if (!log.isEmpty())
            QCOMPARE(capture.withStart(log).size(), 1);
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/garage"));
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedLoginType).value_or(""),
                 QStringLiteral("garage"));
        // The fallback is true, the opposite of the value stored above, so a removed flag fails
        // here just as a changed one does.
        QCOMPARE(env.fakes.preferences->getBool(Constants::kIsSwitchCustomer).value_or(true),
                 false);
    }
};

VELKORA_TEST(SwitchCustomerHelperTest)
#include "tst_switch_customer_helper.moc"
