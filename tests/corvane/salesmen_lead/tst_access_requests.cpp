// The requests of the access flow: what each answer shows, a refused send or request never
// shown as a success, one verification at a time, and the business's name in the request.
#include "lead_fixture.h"

#include "corvane/widget/custom_logout_dialog.h"
#include "platform/ui/overlay_host.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QTest>

using namespace leadtest;
using customertest::spinUntil;
using customertest::valueOf;

namespace {

// These names key both the prepared answers and the recorded requests, so a test that answers a
// name and reads its requests back must use the same constant.
const QString kSend = QStringLiteral("acccess_otp_send");
const QString kVerify = QStringLiteral("acccess_otp_verify");
const QString kRequest = QStringLiteral("send_request_garage");

// Asks for access to `garageId` by request ("Access" in the method dialog of its one partner,
// 501) and waits for the flow's end.
void requestAccess(Environment& env, Home& home, const QString& garageId) {
    // Callers must look at QTest::currentTestFailed() after this helper: a failed QTRY_VERIFY
    // returns from the helper alone, and the test would go on to compare a toast that no request
    // produced.
    corvane::SalesGarageAddListGaragePartner partner;
    partner.id = 501;
    Started flow = start(home.showAccessChoiceDialog(garageId, {}, {}, {partner}));
    corvane::CustomLogoutDialog* method = nullptr;
    // The dialog comes up from a running coroutine, so it is polled for. The cast gives null while
    // nothing, or content of another type, is on top, and the wait goes on until the method dialog
    // is there.
    QTRY_VERIFY((method = qobject_cast<corvane::CustomLogoutDialog*>(
                     env.app->overlays->topModalContent())) != nullptr);
    // In this dialog the "Access" choice sits on the button that cancelButton() returns, so this
    // click carries the request forward and does not abandon it.
    QTest::mouseClick(method->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(*flow.done);
}

} // namespace

// Each test builds its own Environment and controller, prepares the service's answer, runs one
// access call to its end and then compares the returned value, the toast and, where it matters,
// the recorded request. Answers must be in place before the call that uses them.
class AccessRequestsTest : public QObject {
    Q_OBJECT

private slots:
    // The send and the request succeed only when the service says so.
    void sendAndRequest_data() {
        // One answer serves both calls of a row, so the two toast columns show how the send and
        // the request word the same outcome. A message from the service replaces both default
        // texts, as "Partner blocked" does.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus"); // 0: refused connection
        QTest::addColumn<QString>("sendToast");
        QTest::addColumn<QString>("requestToast");
        QTest::newRow("status 1") << QByteArray(R"json({"status":1})json") << 200
                                  << "OTP sent successfully"
                                  << "Request sent for Patel Motors";
        QTest::newRow("status 0 with message")
            << QByteArray(R"json({"status":0,"message":"Partner blocked"})json") << 200
            << "Partner blocked"
            << "Partner blocked";
        QTest::newRow("status 0 without message")
            << QByteArray(R"json({"status":0})json") << 200 << "Failed to send OTP"
            << "Failed to send request";
        QTest::newRow("HTTP 500") << QByteArray(R"json({})json") << 500 << "Failed to send OTP"
                                  << "Failed to send request";
        QTest::newRow("refused connection") << QByteArray() << 0 << "Error sending OTP"
                                            << "Error sending request";
    }
    void sendAndRequest() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, sendToast);
        QFETCH(QString, requestToast);
        Environment env;
        // Optionals declared out here keep the port and the address override alive for the whole
        // test, not just for the branch that fills them. They are destroyed in reverse order, so
        // the override ends before the port is given up.
        std::optional<testsupport::RefusedPort> refused;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (httpStatus == 0) {
            refused.emplace();
            offline.emplace(refused->baseUrl());
        } else {
            env.answer(kSend, answer, httpStatus);
            env.answer(kRequest, answer, httpStatus);
        }
        auto home = salesmentest::placedController();
        corvane::SalesGarageAddListGarage garage;
        garage.id = 41;
        garage.businessName = QStringLiteral("Patel Motors");
        // The request looks the name up by id in the controller's lists: "41" finds this garage,
        // which puts "Patel Motors" into the success toast.
        home->nearMeGarageList.assignAll({garage});
        const bool sent = testsupport::runTask(home->sendAccessOtp(QStringLiteral("501")));
        // The expected result is derived from the toast column: true for the "status 1" row, false
        // for the other four.
        QCOMPARE(sent, sendToast == QLatin1String("OTP sent successfully"));
        QCOMPARE(env.app->toastText(), sendToast);
        QVERIFY(!home->isLoading.get());
        requestAccess(env, *home, QStringLiteral("41"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(env.app->toastText(), requestToast);
        // With the refused connection there is no recorded send to read, and first() needs a list
        // that is not empty.
        if (httpStatus != 0)
            QCOMPARE(valueOf(env.requestsTo(kSend).first(), "user_id"), QStringLiteral("501"));
    }

    // The verification: "status" as a number or a numeric text; the answer's message on a
    // refusal; the success action only after an accepted code.
    void verify_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("granted");
        QTest::newRow("status 1 as text")
            << QByteArray(R"json({"status":"1"})json") << 200 << "OTP verified" << true;
        QTest::newRow("status abc")
            << QByteArray(R"json({"status":"abc"})json") << 200 << "Invalid OTP" << false;
        QTest::newRow("status 0 with message")
            << QByteArray(R"json({"status":0,"message":"Code expired"})json") << 200
            << "Code expired" << false;
        // The body says status 1 on purpose: the HTTP failure must win over an accepting body.
        QTest::newRow("HTTP 500") << QByteArray(R"json({"status":1})json") << 500
                                  << "OTP verification failed" << false;
    }
    void verify() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        QFETCH(bool, granted);
        Environment env;
        env.answer(kVerify, answer, httpStatus);
        auto home = salesmentest::placedController();
        // The action captures this flag by reference, which holds because runTask returns only
        // when the verification has ended.
        bool called = false;
        const bool ok = testsupport::runTask(home->verifyAccessOtp(
            [&called] { called = true; }, QStringLiteral("1234"), QStringLiteral("501")));
        QCOMPARE(ok, granted);
        QCOMPARE(called, granted);
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(valueOf(env.requestsTo(kVerify).first(), "otp"), QStringLiteral("1234"));
    }

    // While a verification runs a second one sends nothing.
    void oneVerificationAtATime() {
        Environment env;
        // The held answer keeps the first verification open until release(), which gives the
        // second call a fixed moment to run in.
        env.queueHeld(kVerify, R"json({"status":1})json");
        auto home = salesmentest::placedController();
        // The wrapper turns a task with a result into the plain QCoro::Task<> that start() is
        // given. The controller comes in as a parameter because parameters are copied into the
        // coroutine frame, while captures would be lost with the temporary lambda.
        Started first = start([](Home* h) -> QCoro::Task<> {
            auto v = h->verifyAccessOtp({}, QStringLiteral("1234"), QStringLiteral("501"));
            co_await std::move(v);
        }(home.get()));
        // Without this wait the second call could come before the first request is out, and the
        // test would not show an overlap.
        QVERIFY(env.waitForHeld(kVerify));
        QVERIFY(!testsupport::runTask(
            home->verifyAccessOtp({}, QStringLiteral("1234"), QStringLiteral("501"))));
        QVERIFY(env.release(kVerify));
        QVERIFY(spinUntil([&] { return *first.done; }));
        // Counted after the first call has ended: one request for two calls.
        QCOMPARE(env.countOf(kVerify), 1);
    }

    void garageNames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // Id 44 is found by name in the lead list, 42 is found but has no name, and 99 is found
        // nowhere. The last two both fall back to "Garage", giving "Request sent for Garage".
        QTest::newRow("in Lead") << "44"
                                 << "Lead Garage";
        QTest::newRow("without a name") << "42"
                                        << "Garage";
        QTest::newRow("in no list") << "99"
                                    << "Garage";
    }
    void garageNames() {
        QFETCH(QString, id);
        QFETCH(QString, name);
        Environment env;
        auto home = salesmentest::placedController();
        corvane::SalesGarageAddListGarage unnamed;
        unnamed.id = 42;
        corvane::SalesGarageAddListGarage lead;
        lead.id = 44;
        lead.businessName = QStringLiteral("Lead Garage");
        home->addGarageList.assignAll({unnamed});
        home->leadGarageList.assignAll({lead});
        // The request names the business it asks for.
        env.answer(kRequest, R"json({"status":1})json");
        requestAccess(env, *home, id);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(env.app->toastText(), QStringLiteral("Request sent for ") + name);
    }
};

VELKORA_TEST(AccessRequestsTest)
#include "tst_access_requests.moc"
