/*
 * Tests the write actions of CustomAddUpdateController: how an answer is judged, what a request
 * body contains, and what the user, the log and the controller's lists show afterwards. The first
 * class checks the verdict functions on bare JSON objects; the other two send requests to a
 * loopback API double and read the recorded bodies back. Tests that read a toast also need an
 * AppWindow, created before the action runs. ApiEnvironment has to exist before any controller,
 * since it installs the fake services and the server address, and its destructor empties the
 * controller registry between tests.
 */
#include "home_test_support.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/constants.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomAddUpdateController;
using corvane::EmployeeListData;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using hometest::str;
using hometest::textOf;
using testsupport::runTask;

// Lets assignmentIds_data use this list as a column type; its rows need ids that can be absent as
// well as zero.
Q_DECLARE_METATYPE(QList<std::optional<qint64>>)

namespace {

// answerOf yields bytes, so the verdict tests parse them back into the object form that the
// verdict functions take.
platform::json::JsonObject objectOf(const QByteArray& json) {
    return platform::json::parseJsonObject(json);
}

} // namespace

// How each action judges an answer.
class WriteAnswerRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The four rules differ in the forms they accept. Adding a payment takes 1 as number or text,
    // in status or success. A change takes the number 1 alone, in either key. An order reads
    // status and takes 1, true or the text "true". An assignment passes unless status is the
    // number 0. So {"status":"1"} passes for an added payment and an assignment, but not for a
    // change or an order.
    void verdicts_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("paymentAdd");
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("order");
        QTest::addColumn<bool>("assignment");
        QTest::newRow("status 1") << answerOf({{"status", 1}}) << true << true << true << true;
        QTest::newRow("status text 1")
            << answerOf({{"status", "1"}}) << true << false << false << true;
        QTest::newRow("success 1") << answerOf({{"success", 1}}) << true << true << false << true;
        QTest::newRow("success text 1")
            << answerOf({{"success", "1"}}) << true << false << false << true;
        // A boolean is not the number 1 to the payment rules, while the order rule takes it both
        // as true and as text.
        QTest::newRow("status true")
            << answerOf({{"status", true}}) << false << false << true << true;
        QTest::newRow("status text true")
            << answerOf({{"status", "true"}}) << false << false << true << true;
        QTest::newRow("status 0") << answerOf({{"status", 0}}) << false << false << false << false;
        // The assignment rule looks for the number 0, so the text "0" does not refuse an
        // assignment.
        QTest::newRow("status text 0")
            << answerOf({{"status", "0"}}) << false << false << false << true;
        QTest::newRow("status 2") << answerOf({{"status", 2}}) << false << false << false << true;
        // Without status and success the three strict rules refuse, while the assignment rule
        // finds no zero and accepts.
        QTest::newRow("nothing") << answerOf({{"message", "ok"}}) << false << false << false
                                 << true;
    }
    void verdicts() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, paymentAdd);
        QFETCH(bool, change);
        QFETCH(bool, order);
        QFETCH(bool, assignment);
        const auto object = objectOf(answer);
        QCOMPARE(CustomAddUpdateController::paymentAddAccepted(object), paymentAdd);
        QCOMPARE(CustomAddUpdateController::changeAccepted(object), change);
        QCOMPARE(CustomAddUpdateController::orderAccepted(object), order);
        QCOMPARE(CustomAddUpdateController::acceptedUnlessStatusIsZero(object), assignment);
    }

    void imageVerdict() {
        QVERIFY(CustomAddUpdateController::imageDeleteAccepted({.success = 1}));
        QVERIFY(!CustomAddUpdateController::imageDeleteAccepted({.success = 0}));
        // An absent success counts as a refusal, just like 0.
        QVERIFY(!CustomAddUpdateController::imageDeleteAccepted({}));
    }
};

// Payments, deletions, orders and images.
class WriteActionsTest : public QObject {
    Q_OBJECT
private slots:
    // The amount is tested as text, not as a number: "0" and "" are left out of the body, while
    // "0.00" is sent as typed. An empty sentAmount stands for a key that must be absent.
    void paymentBody_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sentAmount");
        QTest::newRow("zero") << "0" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("zero with paise") << "0.00"
                                         << "0.00";
        QTest::newRow("amount") << "1250.50"
                                << "1250.50";
    }
    void paymentBody() {
        QFETCH(QString, amount);
        QFETCH(QString, sentAmount);
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_payment_add", answerOf({{"status", 1}}));
        env.answer("garage_shop_jobcard_payment_update", answerOf({{"status", 1}}));
        CustomAddUpdateController writer;
        const auto added = runTask(writer.addJobsheetPayment(
            QStringLiteral("41"), amount, QStringLiteral("01-03-2024 10:30 AM"),
            QStringLiteral("Cash"), QStringLiteral("Received Payment")));
        QVERIFY(added.has_value());
        auto request = env.server.lastRequest();
        // The list comparison is sensitive to order, so it fixes the sequence of the keys in the
        // body as well as their presence.
        QStringList expectedKeys{"jobsheet_id", "payment_by", "payment_amount", "payment_date",
                                 "payment_type"};
        if (sentAmount.isEmpty())
            expectedKeys.removeOne("payment_amount");
        // Absent accounts, discount and note are not sent.
        QCOMPARE(hometest::keysOf(request), expectedKeys);
        // textOf returns an empty text for an absent key, which matches the empty sentAmount of
        // the first two rows.
        QCOMPARE(textOf(request, "payment_amount"), sentAmount);

        // The update follows the same amount rule and adds optional fields: the filled account and
        // discount amount are sent, while the empty discount account and the note that was never
        // set are dropped.
        QVERIFY(runTask(writer.updateJobsheetPayment(
            QStringLiteral("41"), amount, QStringLiteral("01-03-2024 10:30 AM"),
            QStringLiteral("77"), QStringLiteral("Bank"), QStringLiteral("Advance Payment"),
            {.accountId = QStringLiteral("3"),
             .discountAccountId = QString(),
             .discountAmount = QStringLiteral("10")})));
        request = env.server.lastRequest();
        QCOMPARE(textOf(request, "payment_amount"), sentAmount);
        QCOMPARE(textOf(request, "account_id"), QStringLiteral("3"));
        QCOMPARE(textOf(request, "discount_amount"), QStringLiteral("10"));
        QVERIFY(!hometest::keysOf(request).contains("discount_account_id"));
        QVERIFY(!hometest::keysOf(request).contains("payment_note"));
    }

    void paymentNoteAndAccountsTravel() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_payment_add", answerOf({{"status", "1"}}));
        CustomAddUpdateController writer;
        const auto answer = runTask(writer.addJobsheetPayment(
            QStringLiteral("41"), QStringLiteral("100"), QStringLiteral("d"),
            QStringLiteral("Cash"), QStringLiteral("Advance Payment"),
            {.accountId = QStringLiteral("5"),
             .discountAccountId = QStringLiteral("6"),
             .note = QStringLiteral("first part")}));
        QVERIFY(answer.has_value());
        const auto request = env.server.lastRequest();
        QCOMPARE(textOf(request, "discount_account_id"), QStringLiteral("6"));
        QCOMPARE(textOf(request, "account_id"), QStringLiteral("5"));
        QCOMPARE(textOf(request, "payment_note"), QStringLiteral("first part"));
        // The body still reports success, but with HTTP 500 the caller gets no value at all.
        env.answer("garage_shop_jobcard_payment_add", answerOf({{"status", 1}}), 500);
        QVERIFY(!runTask(writer.addJobsheetPayment(QStringLiteral("41"), QStringLiteral("1"),
                                                   QStringLiteral("d"), QStringLiteral("Cash"),
                                                   QStringLiteral("x")))
                     .has_value());
    }

    // Covers deletion, which answers with a plain bool. The toast repeats the server's message
    // when there is one, whether accepted or refused, and stays empty when the server says nothing
    // under HTTP 200.
    void paymentChangeAnswers_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << answerOf({{"status", 1}, {"message", "Saved"}}) << true
                                  << "Saved";
        QTest::newRow("accepted quietly") << 200 << answerOf({{"success", 1}}) << true << "";
        // The text "1" would pass for an added payment but is refused here. The message is found
        // under "msg" as well as under "message".
        QTest::newRow("status as text is refused")
            << 200 << answerOf({{"status", "1"}, {"msg", "Check amount"}}) << false
            << "Check amount";
        QTest::newRow("refused quietly") << 200 << answerOf({{"status", 0}}) << false << "";
        // The toast is built from the HTTP reason phrase; the status 1 in the body plays no part.
        QTest::newRow("server error") << 500 << answerOf({{"status", 1}}) << false
                                      << "Payment deletion failed: Internal Server Error";
    }
    void paymentChangeAnswers() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        ApiEnvironment env;
        // Declared after env and therefore destroyed first, while the services and the registry
        // that env clears are still in place.
        AppWindow window;
        env.answer("garage_shop_jobcard_payment_delete", answer, httpStatus);
        CustomAddUpdateController writer;
        QCOMPARE(runTask(writer.deleteJobsheetPayment(QStringLiteral("41"), QStringLiteral("77"))),
                 accepted);
        QCOMPARE(window.toast(), toast);
    }

    // The id is two blanks, so it must be trimmed before the check for emptiness. The refusal
    // happens before anything is sent: the user sees the toast and the server sees no request.
    void emptyJobsheetIdIsRefusedLocally() {
        ApiEnvironment env;
        AppWindow window;
        CustomAddUpdateController writer;
        QVERIFY(!runTask(writer.updateJobsheetPayment(
            QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("d"), QStringLiteral("2"),
            QStringLiteral("Cash"), QStringLiteral("x"))));
        QCOMPARE(env.server.requests().size(), 0);
        QCOMPARE(window.toast(), QStringLiteral("Jobsheet ID is required"));
    }

    // The refresh needs both conditions, a home controller in the registry and an accepted answer;
    // the last two rows each take one of them away.
    void acceptedPaymentRefreshesARegisteredHome_data() {
        QTest::addColumn<bool>("homeRegistered");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("home, accepted") << true << answerOf({{"status", 1}}) << true;
        QTest::newRow("home, refused") << true << answerOf({{"status", 0}}) << false;
        QTest::newRow("no home") << false << answerOf({{"status", 1}}) << false;
    }
    void acceptedPaymentRefreshesARegisteredHome() {
        QFETCH(bool, homeRegistered);
        QFETCH(QByteArray, answer);
        QFETCH(bool, refreshed);
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_payment_update", answer);
        env.answer("garage_shop_dashboard_overview", answerOf({{"status", 1}}));
        if (homeRegistered) {
            // Registering the controller is what lets the payment code find it; a home that merely
            // exists would not be found through the registry.
            auto home = platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
                [] { return std::make_shared<corvane::GarageEmpHomeController>(); });
            // Let the home finish its own start-up first.
            QVERIFY(hometest::spinUntil([&home] { return !home->isInitializing; }));
        }
        // The home's own start-up may have asked for the overview too. Dropping what was recorded
        // so far lets the checks below count just the requests that follow the payment.
        env.server.reset();
        // The answers are set again after the reset, so that the payment and a possible refresh
        // still get theirs.
        env.answer("garage_shop_dashboard_overview", answerOf({{"status", 1}}));
        env.answer("garage_shop_jobcard_payment_update", answer);
        CustomAddUpdateController writer;
        runTask(writer.updateJobsheetPayment(QStringLiteral("41"), QStringLiteral("1"),
                                             QStringLiteral("d"), QStringLiteral("2"),
                                             QStringLiteral("Cash"), QStringLiteral("x")));
        if (refreshed) {
            // The payment's task can end before the refresh has reached the server, so the test
            // waits for the request and does not count at once.
            QVERIFY(env.server.waitForRequestsTo(
                QStringLiteral("/api/garage_shop_dashboard_overview"), 1));
        } else {
            // A refresh started by the payment would have sent its request before this round
            // trip's.
            runTask(corvane::ControllerRequest::post(nullptr, QStringLiteral("round_trip"), {}));
            // Confirms that the round trip arrived; without it, a count of zero below would prove
            // nothing.
            QCOMPARE(env.requestsTo(QStringLiteral("round_trip")).size(), 1);
            QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_dashboard_overview")).size(), 0);
        }
    }

    // The stored login type picks both the endpoint and the name of the id key. "Customer" with a
    // capital is handled as a customer, whose job sheets are drafts with a key of their own.
    void deleteJobsheetByRole_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("key");
        QTest::newRow("garage") << "garage"
                                << "garage_shop_jobcard_delete"
                                << "jobsheet_id";
        QTest::newRow("customer, any case") << "Customer"
                                            << "customer_job_draft_delete"
                                            << "job_draft_id";
    }
    void deleteJobsheetByRole() {
        QFETCH(QString, loginType);
        QFETCH(QString, endpoint);
        QFETCH(QString, key);
        ApiEnvironment env;
        AppWindow window;
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType, loginType);
        // Just the endpoint expected for the role gets an answer, and the request is looked up
        // there as well.
        env.answer(endpoint, answerOf({{"status", 1}}));
        CustomAddUpdateController writer;
        QVERIFY(runTask(writer.deleteJobsheet(QStringLiteral("88"))));
        const auto request = env.requestsTo(endpoint).last();
        QCOMPARE(hometest::keysOf(request), QStringList({key}));
        // The answer has no message, so the controller's own text is shown.
        QCOMPARE(window.toast(), QStringLiteral("Jobsheet deleted successfully"));
    }

    void orders() {
        ApiEnvironment env;
        AppWindow window;
        CustomAddUpdateController writer;
        // No shop, no order id: nothing is sent.
        QVERIFY(!runTask(writer.createOrder({}, QString(), QStringLiteral("10.00"))));
        QVERIFY(!runTask(writer.updateOrderStatus(QString(), QStringLiteral("Accept"))));
        QCOMPARE(env.server.requests().size(), 0);
        // Refusing locally must not leave the loading flag set, or a screen bound to it would keep
        // waiting.
        QCOMPARE(writer.isLoading.get(), false);

        // The boolean form is one that the order rule accepts and the payment rules refuse.
        env.answer("order_create", answerOf({{"status", true}}));
        platform::json::JsonArray items;
        items.push_back(platform::json::JsonObject{
            {"product_id", 4}, {"quantity", 2}, {"price", "5.00"}, {"total_price", "10.00"}});
        QVERIFY(runTask(writer.createOrder(items, QStringLiteral("9"), QStringLiteral("10.00"))));
        // The items travel as a real JSON array, unlike the commissions of an assignment, which
        // are sent as text.
        QVERIFY(hometest::bodyOf(env.server.lastRequest()).at("order_items").is_array());

        // A refusal with a message must reach two places, the log with a prefix and the toast
        // without one.
        env.answer("order_status_update",
                   answerOf({{"status", 0}, {"message", "Already shipped"}}));
        testsupport::LogCapture log;
        QVERIFY(!runTask(writer.updateOrderStatus(QStringLiteral("5"), QStringLiteral("Cancel"))));
        QCOMPARE(log.withStart(QStringLiteral("updateOrderStatus error: Already shipped")).size(),
                 1);
        QCOMPARE(window.toast(), QStringLiteral("Already shipped"));
        // The flag is also cleared on the path where the server refuses.
        QCOMPARE(writer.isLoading.get(), false);
    }

    // User and business images have separate endpoints but share the rules: the server's message
    // is shown if present, otherwise a default text that depends on the verdict.
    void imageDeletes_data() {
        QTest::addColumn<bool>("business");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("user image")
            << false << 200 << answerOf({{"success", 1}}) << true << "Image deleted successfully";
        QTest::newRow("business image refused")
            << true << 200 << answerOf({{"success", 0}}) << false << "Failed to delete image";
        QTest::newRow("business image message")
            << true << 200 << answerOf({{"success", 1}, {"message", "Removed"}}) << true
            << "Removed";
        // HTTP 404 refuses despite success 1, and the reason phrase is appended to the default
        // failure text.
        QTest::newRow("not found") << true << 404 << answerOf({{"success", 1}}) << false
                                   << "Failed to delete image: Not Found";
    }
    void imageDeletes() {
        QFETCH(bool, business);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        const QString endpoint = business ? QStringLiteral("business_image_delete")
                                          : QStringLiteral("user_image_delete");
        env.answer(endpoint, answer, httpStatus);
        CustomAddUpdateController writer;
        // The conditional calls just one of the two functions, so a single request is sent per
        // row.
        const bool result = runTask(business ? writer.deleteBusinessImage(QStringLiteral("3"))
                                             : writer.deleteUserImage(QStringLiteral("3")));
        QCOMPARE(result, accepted);
        QCOMPARE(window.toast(), toast);
        // Both endpoints receive the id under the same key, image_id.
        QCOMPARE(textOf(env.requestsTo(endpoint).last(), "image_id"), QStringLiteral("3"));
    }

    // The flag chooses between service and product: true sends service_id to service_delete, false
    // goes to product_delete.
    void productOrServiceDelete() {
        ApiEnvironment env;
        env.answer("service_delete", answerOf({{"status", 0}, {"message", "In use"}}));
        CustomAddUpdateController writer;
        const auto answer = runTask(writer.deleteProductService(QStringLiteral("12"), true));
        // A refusal with status 0 still returns the answer, so the caller has to judge it. An HTTP
        // failure, checked below, gives no value.
        QVERIFY(answer.has_value());
        QCOMPARE(textOf(env.server.lastRequest(), "service_id"), QStringLiteral("12"));
        env.answer("product_delete", answerOf({{"status", 1}}), 500);
        QVERIFY(!runTask(writer.deleteProductService(QStringLiteral("12"), false)).has_value());
        QCOMPARE(writer.isLoading.get(), false);
    }
};

// Employee assignment and employee status.
class EmployeeActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Chosen employees take precedence over the id text. For the ids 7, 0, none and 9 with the
    // text "1", the zero and the absent id are skipped and "7,9" is sent. The text is used, with
    // its outer blanks trimmed, when no employees are given.
    void assignmentIds_data() {
        QTest::addColumn<QList<std::optional<qint64>>>("employeeIds");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("sent");
        QTest::newRow("no employees, id text trimmed") << QList<std::optional<qint64>>() << " 3,4 "
                                                       << "3,4";
        QTest::newRow("employees win over the text")
            << QList<std::optional<qint64>>{std::optional<qint64>(7), std::optional<qint64>(0),
                                            std::optional<qint64>(), std::optional<qint64>(9)}
            << "1"
            << "7,9";
        QTest::newRow("nothing chosen") << QList<std::optional<qint64>>() << ""
                                        << "";
    }
    void assignmentIds() {
        QFETCH(QList<std::optional<qint64>>, employeeIds);
        QFETCH(QString, idText);
        QFETCH(QString, sent);
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_assign_employee", answerOf({{"status", 1}}));
        CustomAddUpdateController writer;
        std::optional<QList<EmployeeListData>> employees;
        // An empty row leaves the optional unset, so the call is made without an employee list and
        // not with an empty one.
        if (!employeeIds.isEmpty()) {
            employees.emplace();
            for (const auto& id : employeeIds)
                employees->append(EmployeeListData{.id = id});
        }
        QVERIFY(runTask(writer.assignEmployee(QStringLiteral("20"), idText, employees)));
        const auto request = env.server.lastRequest();
        // With nothing chosen the assignment is still sent, but without an employee_id key.
        QStringList keys{"jobsheet_id", "employee_id"};
        if (sent.isEmpty())
            keys.removeOne("employee_id");
        QCOMPARE(hometest::keysOf(request), keys);
        QCOMPARE(textOf(request, "employee_id"), sent);
        QCOMPARE(writer.isLoading.get(), false);
    }

    // The list starts with five entries. An accepted answer replaces them, with one entry when it
    // carries a job sheet and none when it does not; a refusal or an HTTP error leaves the five
    // alone.
    void assignmentAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("httpStatus");
        // The entry is read from the answer's "garage_jobsheet" object.
        QTest::newRow("accepted with job sheet")
            << answerOf(
                   {{"status", 1}, {"garage_jobsheet", platform::json::JsonObject{{"id", 20}}}})
            << true << 1 << "" << 200;
        QTest::newRow("accepted without job sheet")
            << answerOf({{"status", 1}}) << true << 0 << "" << 200;
        QTest::newRow("refused") << answerOf({{"status", 0}, {"message", "Employee on leave"}})
                                 << false << 5 << "Employee on leave" << 200;
        // A refusal is never silent here: without a message from the server a general text is
        // shown.
        QTest::newRow("refused without message")
            << answerOf({{"status", 0}}) << false << 5 << "Something went wrong. Please try again."
            << 200;
        // Another HTTP status is reported too, whatever its body says.
        QTest::newRow("HTTP 500") << answerOf({{"status", 1}}) << false << 5
                                  << "Failed to assign employee: Internal Server Error" << 500;
        QTest::newRow("HTTP 404") << answerOf({{"message", "gone"}}) << false << 5
                                  << "Failed to assign employee: Not Found" << 404;
    }
    void assignmentAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(int, stored);
        QFETCH(QString, toast);
        QFETCH(int, httpStatus);
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_shop_jobcard_assign_employee", answer, httpStatus);
        CustomAddUpdateController writer;
        // Five default entries are enough, since the test looks at the size of the list and not at
        // its contents.
        writer.assignedJobsheetList.assignAll(
            QList<corvane::JobSheetAssignEmployeeGarageJobsheet>(5));
        QCOMPARE(runTask(writer.assignEmployee(QStringLiteral("20"), QStringLiteral("3"), {})),
                 accepted);
        QCOMPARE(writer.assignedJobsheetList.size(), stored);
        QCOMPARE(window.toast(), toast);
        // Checked for each row, so the flag must be cleared after acceptance, refusal and HTTP
        // errors alike.
        QVERIFY(!writer.isLoading.get());
    }

    // No answer at all: logged and shown, and the assignment is not taken.
    void assignmentWithoutConnection() {
        ApiEnvironment env;
        AppWindow window;
        testsupport::RefusedPort refused;
        // This override is nested inside the one held by env and points the API at a port that
        // refuses connections. It ends before env does, which restores the addresses in the right
        // order.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        testsupport::LogCapture log;
        CustomAddUpdateController writer;
        QVERIFY(!runTask(writer.assignEmployee(QStringLiteral("20"), QStringLiteral("3"), {})));
        QCOMPARE(log.withStart(QStringLiteral("Error assigning employee: ")).size(), 1);
        // The wording of a connection error is left open; it is enough that the user sees some
        // text.
        QVERIFY(!window.toast().isEmpty());
        QVERIFY(!writer.isLoading.get());
    }

    // Checks two things about the commission builder: that its result is sent as JSON text inside
    // the body, and that the builder is told whether the window stands on a shop screen.
    void commissionsTravelAsJsonText() {
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_shop_jobcard_assign_employee", answerOf({{"status", 1}}));
        // Starts as true so that the first check for false also proves that the builder ran.
        bool sawShopContext = true;
        CustomAddUpdateController writer;
        // The builder returns a task, and the assignment waits for its result before the request
        // is sent. The flag it writes to is declared before the writer, so it outlives the stored
        // lambda.
        writer.commissionBuilder =
            ([&sawShopContext](QList<EmployeeListData>, auto, bool shop,
                               auto) -> QCoro::Task<platform::json::JsonObject> {
                sawShopContext = shop;
                platform::json::JsonArray services;
                services.push_back(platform::json::JsonObject{{"employee_id", "7"},
                                                              {"service_id", "2"},
                                                              {"commission", "50"},
                                                              {"is_check", "1"}});
                // The product list is left empty on purpose for the key check below: an empty
                // commission list adds no key to the request.
                co_return platform::json::JsonObject{
                    {"service_commission", services},
                    {"product_commission", platform::json::JsonArray()}};
            });
        const QList<EmployeeListData> employees{EmployeeListData{.id = 7}};
        // Commissions are built when a job card comes with the call; the window still stands on
        // "/garage", so the garage record is the one that counts.
        QVERIFY(runTask(writer.assignEmployee(
            QStringLiteral("20"), QString(), employees,
            {.garageJobsheet =
                 corvane::GarageShopCustomerEmployeeReminderJobCardListData{.id = 20}})));
        QCOMPARE(sawShopContext, false);
        const auto request = env.server.lastRequest();
        QCOMPARE(hometest::keysOf(request),
                 QStringList({"jobsheet_id", "employee_id", "employee_service_commisson"}));
        // The value is a JSON text that holds an array, not an array itself, so the server has to
        // parse it a second time.
        QVERIFY(hometest::bodyOf(request).at("employee_service_commisson").is_string());
        QCOMPARE(
            textOf(request, "employee_service_commisson"),
            QStringLiteral("[{\"employee_id\":\"7\",\"service_id\":\"2\",\"commission\":\"50\","
                           "\"is_check\":\"1\"}]"));
        // On a shop screen the shop record is used.
        window.navigator.replaceAllNamed(QStringLiteral("/shopEmployee"));
        runTask(writer.assignEmployee(
            QStringLiteral("20"), QString(), employees,
            {.shopJobsheet =
                 corvane::GarageShopCustomerEmployeeReminderJobCardListData{.id = 20}}));
        // The first call left false here, so true can only come from a second run of the builder.
        QCOMPARE(sawShopContext, true);
    }

    // Without a commission builder the assignment still goes, and the user is told when it
    // should have carried commissions.
    void noCommissionBuilder_data() {
        // What separates the rows is the job card: with one the user is warned that commissions
        // are missing, without one nothing was to be calculated and no toast appears.
        QTest::addColumn<bool>("withJobCard");
        QTest::addColumn<QString>("toast");
        QTest::newRow("commissions expected")
            << true << "Employees are assigned without their commissions";
        QTest::newRow("none expected") << false << "";
    }
    void noCommissionBuilder() {
        QFETCH(bool, withJobCard);
        QFETCH(QString, toast);
        ApiEnvironment env;
        hometest::AppWindow window;
        env.answer("garage_shop_jobcard_assign_employee", answerOf({{"status", 1}}));
        testsupport::LogCapture log;
        CustomAddUpdateController writer;
        // Both records start unset; the first row fills in the garage one, which is what makes
        // commissions expected.
        corvane::AssignJobCards jobCards;
        if (withJobCard)
            jobCards.garageJobsheet =
                corvane::GarageShopCustomerEmployeeReminderJobCardListData{.id = 20};
        // The assignment succeeds in both rows, so a missing builder costs the commissions but not
        // the assignment itself.
        QVERIFY(runTask(writer.assignEmployee(QStringLiteral("20"), QString(),
                                              QList<EmployeeListData>{EmployeeListData{.id = 7}},
                                              jobCards)));
        QCOMPARE(hometest::keysOf(env.server.lastRequest()),
                 QStringList({"jobsheet_id", "employee_id"}));
        QCOMPARE(window.toast(), toast);
        // The log entry goes together with the toast: one when commissions were expected, none
        // otherwise.
        QCOMPARE(log.withStart(QStringLiteral("No commission builder installed")).size(),
                 withJobCard ? 1 : 0);
    }

    // The home controller passes the assignment on and then reloads the job list and the overview,
    // once each, even though status 0 makes the call return false.
    void homeAssignmentReloadsJobsWhateverTheAnswer() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_assign_employee", answerOf({{"status", 0}}));
        corvane::GarageEmpHomeController home;
        QVERIFY(!runTask(home.assignEmployee(QStringLiteral("20"), QStringLiteral("3"), {})));
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).size(), 1);
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_dashboard_overview")).size(), 1);
        // The test never creates a CustomAddUpdateController, so it is the home that puts one in
        // the registry. The destructor of env takes it out again.
        QVERIFY(platform::state::Registry::instance().isRegistered<CustomAddUpdateController>());
    }

    // The updated employee is kept after an accepted answer and cleared by a refused one, so the
    // list goes from one entry to none and never shows a stale result.
    void employeeStatus() {
        ApiEnvironment env;
        // The update works with a registered list controller; the next test shows what happens
        // when there is none.
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        env.answer("employee_status_update",
                   answerOf({{"status", 1}, {"employee", platform::json::JsonObject{{"id", 3}}}}));
        CustomAddUpdateController writer;
        QVERIFY(
            runTask(writer.statusUpdateEmployee(QStringLiteral("3"), QStringLiteral("Inactive"))));
        QCOMPARE(writer.statusUpdatedEmployees.size(), 1);
        env.answer("employee_status_update", answerOf({{"status", 0}}));
        QVERIFY(!runTask(writer.statusUpdateEmployee(QStringLiteral("3"), QStringLiteral("x"))));
        QCOMPARE(writer.statusUpdatedEmployees.size(), 0);
    }

    // With no list controller in the registry the step after the answer fails and is logged once,
    // but the result stays true, because the server has already accepted the change.
    void employeeStatusWithoutListController() {
        ApiEnvironment env;
        env.answer("employee_status_update", answerOf({{"status", 1}}));
        CustomAddUpdateController writer;
        testsupport::LogCapture log;
        QVERIFY(runTask(writer.statusUpdateEmployee(QStringLiteral("3"), QStringLiteral("x"))));
        QCOMPARE(log.withStart(QStringLiteral("Error updating employee status: ")).size(), 1);
    }
};

// Each class is registered on its own and run as a separate test object. The .moc include has to
// come after the classes, because the generated code needs their full definitions.
VELKORA_TEST(WriteAnswerRulesTest)
VELKORA_TEST(WriteActionsTest)
VELKORA_TEST(EmployeeActionsTest)
#include "tst_custom_add_update_controller.moc"
