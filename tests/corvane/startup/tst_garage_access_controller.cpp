/*
 * Drives a GarageAccessController against a fake server, fake preferences and a real window, and
 * checks where a push message, an appointment answer or an access result leaves the user. init()
 * opens the window, signs in, moves to "/garage" and then creates the controller, so a row that
 * expects "/garage" afterwards means that nothing moved. Tests call the controller directly or
 * through handleHostCall, then read the effects from the overlays, the navigator stack, the
 * requests the server received or the captured log. The two optional callbacks, for the customer
 * and the business home, decide between using an open home and falling back to navigation or a
 * direct request.
 */
#include "startup_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/garage_access_controller.h"
#include "platform/json/text_forms.h"
#include "platform/ui/toast_bar.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using corvane::GarageAccessController;
using testsupport::FakeAnswer;

namespace {

// Keys are read as Latin-1, and since insert() replaces, a key listed twice keeps its last value.
QVariantMap map(std::initializer_list<std::pair<const char*, QVariant>> entries) {
    QVariantMap result;
    for (const auto& [key, value] : entries)
        result.insert(QString::fromLatin1(key), value);
    return result;
}

// The arguments expected when "/customer" is opened anew. They are compared as a whole map, so an
// extra or missing key fails the test.
QVariantMap appointmentTab() {
    return map({{"initialTab", 0}, {"subTab", 2}});
}

// The three surfaces a message can appear on. The test checks all three for every row, so a
// message that shows up on two of them fails.
enum class Shown { Toast, Dialog, LocalNotification };

// QCoro tasks start running when called, so "done" is appended at the call and not at the later
// co_await. The list is held by pointer and has to outlive the task.
QCoro::Task<> appendDone(QStringList* log) {
    log->append(QStringLiteral("done"));
    co_return;
}

} // namespace

// Lets QVariant, and with it the data table, carry a Shown. The macro specialises a template and
// has to stand at global scope, which is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Shown)

class GarageAccessControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;
    std::shared_ptr<GarageAccessController> controller;

    // Looked up anew on each call through the window, so it needs the window that init() opened.
    [[nodiscard]] platform::ui::OverlayHost* overlays() const {
        return platform::ui::OverlayHost::of(app->window.get());
    }

private slots:
    void init() {
        app = std::make_unique<startuptest::AppFixture>();
        app->openWindow();
        corvane::AppDialogHelper::resetLock();
        app->fakes.preferences->setBool(QStringLiteral("is_logged_in"), true);
        // A known position: the customer shell some messages open asks for none.
        app->fakes.preferences->setString(corvane::Constants::kUserLocation, "Home");
        app->fakes.preferences->setString(corvane::Constants::kUserLatitude, "23.0225");
        app->fakes.preferences->setString(corvane::Constants::kUserLongitude, "72.5714");
        QVERIFY(app->navigator->replaceAllNamed(QStringLiteral("/garage")));
        controller = platform::state::Registry::instance().put<GarageAccessController>(
            [] { return std::make_shared<GarageAccessController>(); }, {}, true);
        // Both endpoints succeed by default. A test that expects no request therefore has to look
        // at the request list, as a stray call would raise no error.
        app->server.setAnswer(QStringLiteral("/api/garage_shop_book_appointment_status_update"),
                              FakeAnswer::json("{\"status\":1}"));
        app->server.setAnswer(QStringLiteral("/api/send_request_garage"),
                              FakeAnswer::json("{\"status\":1}"));
    }
    // The controller reference is dropped while the fixture is still alive, so the window, server
    // and fakes are there if this was the last one.
    void cleanup() {
        controller.reset();
        app.reset();
    }

    // What a relayed push message turns into, and where it leaves the user.
    void pushMessageIsShownByKind_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("routeAfter");

        // This id is a number and the next row's is text; both have to count as present.
        QTest::newRow("customer, appointment accepted")
            << "Appointment Accepted" << map({{"login_type", "customer"}, {"appointment_id", 9}})
            << Shown::Toast << "/customer";
        // Together with the row above this fixes that the word is found anywhere in the title and
        // in any letter case.
        QTest::newRow("customer, appointment REJECTED")
            << "Your appointment was REJECTED"
            << map({{"login_type", "customer"}, {"appointment_id", "9"}}) << Shown::Toast
            << "/customer";
        // The title names neither outcome, so the toast appears but the user stays on "/garage"
        // until it is tapped.
        QTest::newRow("customer, new appointment request")
            << "New appointment request" << map({{"login_type", "customer"}, {"appointment_id", 9}})
            << Shown::Toast << "/garage";
        // Same title and id as the first row; the login type alone turns the toast and the move
        // into a dialog without a move.
        QTest::newRow("business, appointment")
            << "Appointment Accepted" << map({{"login_type", "garage"}, {"appointment_id", 9}})
            << Shown::Dialog << "/garage";
        QTest::newRow("customer, access request")
            << "Access" << map({{"login_type", "customer"}, {"access_id", 3}}) << Shown::Dialog
            << "/garage";
        QTest::newRow("only garage_user_id")
            << "Access request" << map({{"garage_user_id", 12}}) << Shown::Dialog << "/garage";
        // The keys exist but hold null. Testing for the key alone would take this for an
        // appointment or access message and show no local notification.
        QTest::newRow("null ids count as absent")
            << "Hi" << map({{"appointment_id", QVariant()}, {"access_id", QVariant()}})
            << Shown::LocalNotification << "/garage";
        QTest::newRow("no keys") << "Offer" << QVariantMap() << Shown::LocalNotification
                                 << "/garage";
    }
    void pushMessageIsShownByKind() {
        QFETCH(QString, title);
        QFETCH(QVariantMap, data);
        QFETCH(Shown, shown);
        QFETCH(QString, routeAfter);

        controller->handleFcmMessage(title, QStringLiteral("Body text"), data);
        app->settle();

        platform::ui::ToastBar* toast = overlays()->toast();
        // Presence and absence are compared in one go: for a Dialog row the toast has to be null,
        // the modal count 1 and the notification count 0.
        QCOMPARE(toast != nullptr, shown == Shown::Toast);
        QCOMPARE(overlays()->modalCount(), shown == Shown::Dialog ? 1 : 0);
        QCOMPARE(app->fakes.localNotifications->shown().size(),
                 shown == Shown::LocalNotification ? 1 : 0);
        QCOMPARE(app->navigator->currentRoute(), routeAfter);
        if (routeAfter == QLatin1String("/customer"))
            QCOMPARE(app->navigator->arguments().toMap(), appointmentTab());

        if (shown == Shown::Toast) {
            // Title and body are joined by a colon and a blank, for example "Appointment Accepted:
            // Body text".
            QCOMPARE(toast->text(), title + QStringLiteral(": Body text"));
            QCOMPARE(toast->spec().durationMs, 4000);
            // A tap opens the appointments tab of the customer home.
            toast->spec().onTap();
            // For the "new appointment request" row this is the first move away from "/garage";
            // the other toast rows were already on "/customer" before the tap.
            QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/customer"));
        }
        if (shown == Shown::Dialog) {
            QWidget* dialog = overlays()->topModalContent();
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("hostMessageTitle"))->text(), title);
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("hostMessageBody"))->text(),
                     QStringLiteral("Body text"));
            // "OK" only closes: a business user stays in the business shell.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("hostMessageOk")),
                              Qt::LeftButton);
            // The click may leave work for the event loop, so the modal count is read after
            // settling. The dialog pointer is not used again from here on.
            app->settle();
            QCOMPARE(overlays()->modalCount(), 0);
            QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/garage"));
        }
        if (shown == Shown::LocalNotification) {
            const auto notification = app->fakes.localNotifications->shown().first();
            QCOMPARE(notification.title, title);
            QCOMPARE(notification.body, QStringLiteral("Body text"));
            // The id is the millisecond part of the fixture's clock, a value from 0 to 999. It
            // matches only if the clock reads the same here as when the message was shown.
            QCOMPARE(notification.id, app->clock.now().time().msec());
        }
    }

    // With a customer home registered, its tab is selected and the customer home is reached
    // by going back when it is below; only otherwise is the stack rebuilt.
    void appointmentsTabUsesTheOpenCustomerHome_data() {
        // Routes are listed bottom first: the first one replaces the stack and the rest are pushed
        // on top of it.
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<bool>("homeRegistered");
        QTest::addColumn<QStringList>("stackAfter");
        QTest::addColumn<QVariantMap>("argumentsAfter");

        QTest::newRow("already on the customer home")
            << QStringList{"/customer"} << true << QStringList{"/customer"} << QVariantMap();
        // Going back selects the tab through the callback, so the route keeps its empty arguments.
        // That is what tells this outcome from a rebuilt stack, whose route names are the same.
        QTest::newRow("customer home below") << QStringList{"/customer", "/profile"} << true
                                             << QStringList{"/customer"} << QVariantMap();
        // The callback still runs and reports success, yet there is no "/customer" to go back to,
        // so the stack is rebuilt and the tab travels in the arguments.
        QTest::newRow("no customer home in the stack")
            << QStringList{"/garage", "/profile"} << true << QStringList{"/customer"}
            << appointmentTab();
        // "/customer" is below here too, but the callback returns false, so its tab could not be
        // selected and the route is opened anew with arguments.
        QTest::newRow("no customer home registered")
            << QStringList{"/customer", "/profile"} << false << QStringList{"/customer"}
            << appointmentTab();
    }
    void appointmentsTabUsesTheOpenCustomerHome() {
        QFETCH(QStringList, stack);
        QFETCH(bool, homeRegistered);
        QFETCH(QStringList, stackAfter);
        QFETCH(QVariantMap, argumentsAfter);
        QVERIFY(app->navigator->replaceAllNamed(stack.first()));
        for (const QString& route : stack.mid(1))
            QVERIFY(app->navigator->pushNamed(route));
        int selected = 0;
        // The return value is the answer to "is there a customer home?". The counter rises only on
        // true, so the check below also catches a tab selected twice.
        controller->setCustomerAppointmentsTab([&selected, homeRegistered] {
            if (homeRegistered)
                ++selected;
            return homeRegistered;
        });

        controller->handleFcmMessage(QStringLiteral("Appointment accepted"), QString(),
                                     map({{"login_type", "customer"}, {"appointment_id", 1}}));
        app->settle();

        QCOMPARE(selected, homeRegistered ? 1 : 0);
        QCOMPARE(app->navigator->stackNames(), stackAfter);
        QCOMPARE(app->navigator->arguments().toMap(), argumentsAfter);
    }

    void appointmentResultSendsOnlyKnownAnswers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status"); // empty: nothing is sent
        QTest::newRow("accepted") << "accepted"
                                  << "Accept";
        QTest::newRow("rejected") << "rejected"
                                  << "Reject";
        QTest::newRow("another answer") << "cancelled"
                                        << "";
        QTest::newRow("no action") << ""
                                   << "";
        // Unlike the words in a push title, the action has to match exactly.
        QTest::newRow("letter case matters") << "Accepted"
                                             << "";
    }
    void appointmentResultSendsOnlyKnownAnswers() {
        QFETCH(QString, action);
        QFETCH(QString, status);
        // runTask returns once the task has ended, so the request list can be read straight away.
        testsupport::runTask(controller->handleAppointmentResult(action, QStringLiteral("77")));
        const auto sent = app->server.requestsTo(
            QStringLiteral("/api/garage_shop_book_appointment_status_update"));
        if (status.isEmpty()) {
            QVERIFY(sent.isEmpty());
            return;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("POST"));
        // The whole body is compared, so an added field fails. For "accepted" it reads
        // {"appointment_id":"77","status":"Accept"}, with the id still as text.
        QCOMPARE(platform::json::compactJson(sent.first().json()),
                 QStringLiteral("{\"appointment_id\":\"77\",\"status\":\"%1\"}").arg(status));
    }

    void appointmentResultGoesToTheOpenBusinessHome() {
        QStringList updates;
        // A returned task means that the business home takes the update and the controller sends
        // nothing itself; std::nullopt means that there is no such home.
        controller->setBusinessAppointmentUpdate(
            [&updates](QString id, QString status) -> std::optional<QCoro::Task<>> {
                // Logged before appendDone is called, which gives the fixed order "5=Reject",
                // "done". The callback receives the server's word "Reject", not the action
                // "rejected".
                updates << id + QLatin1Char('=') + status;
                return appendDone(&updates);
            });
        testsupport::runTask(
            controller->handleAppointmentResult(QStringLiteral("rejected"), QStringLiteral("5")));
        QCOMPARE(updates, (QStringList{"5=Reject", "done"}));
        // (The shell on screen loads its own data; only the status update counts here.)
        const auto updatesSent = [this] {
            return app->server
                .requestsTo(QStringLiteral("/api/garage_shop_book_appointment_status_update"))
                .size();
        };
        QCOMPARE(updatesSent(), 0);

        // No business home: the status goes to the server directly.
        controller->setBusinessAppointmentUpdate(
            [](QString, QString) -> std::optional<QCoro::Task<>> { return std::nullopt; });
        testsupport::runTask(
            controller->handleAppointmentResult(QStringLiteral("accepted"), QStringLiteral("5")));
        // The count was 0 after the first answer, so this one request comes from the second, for
        // which the callback returned std::nullopt.
        QCOMPARE(updatesSent(), 1);
    }

    void failuresAreOnlyLogged() {
        testsupport::RefusedPort refused;
        // Holds for the rest of this scope, so both calls below go to the port that refuses
        // connections and not to the fixture's server.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        testsupport::LogCapture log;
        testsupport::runTask(
            controller->handleAppointmentResult(QStringLiteral("accepted"), QStringLiteral("1")));
        QCOMPARE(log.withStart("Error updating appointment status from result: ").size(), 1);

        testsupport::runTask(controller->sendGarageAccessRequest(QStringLiteral("42")));
        QCOMPARE(log.withStart("Error sending garage access request: ").size(), 1);
        // The loading flag has to be lowered on the failure path as well, or it would stay raised
        // after the error.
        QVERIFY(!controller->isLoading.get());
    }

    void accessRequestIsSentWhileLoading() {
        QList<bool> loading;
        const auto subscription =
            controller->isLoading.listen([&](bool value) { loading << value; });
        testsupport::runTask(controller->sendGarageAccessRequest(QStringLiteral("42")));
        // Two entries also show that listening does not report the value held at the start; that
        // would put a false in front.
        QCOMPARE(loading, (QList<bool>{true, false}));
        const auto sent = app->server.requestsTo(QStringLiteral("/api/send_request_garage"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(platform::json::compactJson(sent.first().json()),
                 QStringLiteral("{\"garage_user_id\":\"42\"}"));
        QVERIFY(sent.first().hasHeader("x-device"));
    }

    void accessResultOnlyActsOnAccepted() {
        testsupport::LogCapture log;
        controller->handleNativeResult(QStringLiteral("denied"), map({{"garage_user_id", 4}}));
        QCOMPARE(app->navigator->stackNames(), QStringList{"/garage"});
        // No log line here means that "denied" did not even try to open a screen. For "accepted"
        // the one line below is the proof of an attempt, as the stack looks the same in both
        // cases.
        QVERIFY(log.withStart("No screen").isEmpty());
        // The dashboard route does not exist in the route table: the stack stays as it was.
        controller->handleNativeResult(QStringLiteral("accepted"), map({{"garage_user_id", 4}}));
        QCOMPARE(app->navigator->stackNames(), QStringList{"/garage"});
        QCOMPARE(log.withStart("No screen").size(), 1);
    }

    void hostCallsAreDispatched() {
        controller->handleHostCall(QStringLiteral("appointment_result"),
                                   map({{"action", "accepted"}, {"id", "31"}}));
        // handleHostCall hands back nothing this test could await, so it waits for the request to
        // arrive at the server.
        QVERIFY(app->server.waitForRequestsTo(
            QStringLiteral("/api/garage_shop_book_appointment_status_update"), 1));
        // A title that is present but null is replaced by "Notification". With no ids in the
        // arguments the message becomes a local notification.
        controller->handleHostCall(QStringLiteral("fcm_message"),
                                   map({{"title", QVariant()}, {"body", "x"}}));
        QCOMPARE(app->fakes.localNotifications->shown().first().title,
                 QStringLiteral("Notification"));
        // With neither title nor body the message is still shown, with an empty body.
        controller->handleHostCall(QStringLiteral("fcm_message"), QVariantMap());
        QCOMPARE(app->fakes.localNotifications->shown().last().body, QString());
        // The arguments would suit "appointment_result", so it is the unknown name that makes the
        // call do nothing. The notification count stays at the two from above.
        controller->handleHostCall(QStringLiteral("something_else"), map({{"action", "accepted"}}));
        QCOMPARE(app->fakes.localNotifications->shown().size(), 2);
        QCOMPARE(app->navigator->stackNames(), QStringList{"/garage"});
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so moc's output is included below, after
// the full definition.
VELKORA_TEST(GarageAccessControllerTest)
#include "tst_garage_access_controller.moc"
