// Sending a changed accounting switch: what the answer decides (the result, the toast and its
// title), the busy flag on every path, and the switches after a logout.
#include "corvane/account_settings/setting_routes.h"
#include "corvane/controllers_customer/customer_fixture.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "platform/state/registry.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using accountsettingtest::kUpdate;
using corvane::AccountSettingController;

namespace {

// Both switches go out as the number 1; answers() later reads is_gst back from the recorded
// request as the text "1".
boost::json::object gstOn() {
    boost::json::object changes;
    changes["is_gst"] = 1;
    changes["is_sub_gst"] = 1;
    return changes;
}
} // namespace

class AccountSettingUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // The status field inside the body counts as well as the HTTP code: a 200 with status 0 is a
    // refusal. A message in the body becomes the toast text, without one a fixed text is used, and
    // a connection that fails has a fixed text of its own.
    void answers_data() {
        QTest::addColumn<QByteArray>("body"); // empty: the connection is refused
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("kind");

        QTest::newRow("accepted") << QByteArray(R"({"status":1,"message":"Saved"})") << 200 << true
                                  << "Success: Account settings updated successfully"
                                  << "success";
        QTest::newRow("refused with a message")
            << QByteArray(R"({"status":0,"message":"GST number missing"})") << 200 << false
            << "Error: GST number missing"
            << "error";
        QTest::newRow("refused without a message") << QByteArray(R"({"status":0})") << 200 << false
                                                   << "Error: Failed to update account settings"
                                                   << "error";
        QTest::newRow("server error")
            << QByteArray(R"({"message":"Server down"})") << 500 << false << "Error: Server down"
            << "error";
        QTest::newRow("server error without a message")
            << QByteArray("{}") << 500 << false << "Error: Failed to update account settings"
            << "error";
        QTest::newRow("refused connection")
            << QByteArray() << 0 << false << "Error: An error occurred while updating settings"
            << "error";
    }

    // Runs one update to its end for each row, then compares the returned result, the toast and
    // the busy flag. The row with an empty body swaps the queued answer for an address that
    // refuses connections.
    void answers() {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        customertest::Environment env;
        AccountSettingController settings;
        // The screen is a stack object with a parent. It is declared after env, so it is destroyed
        // first and takes itself off the window; in the other order the window would delete a
        // stack object.
        QWidget screen(&env.app->window);
        // Both stay empty unless the row needs them. Locals are destroyed in reverse order, so the
        // address override ends before the port it points to is given up.
        std::optional<testsupport::RefusedPort> refused;
        std::optional<platform::config::AppConfig::ScopedOverride> api;
        if (body.isEmpty()) {
            refused.emplace();
            api.emplace(refused->baseUrl());
        } else {
            env.answer(kUpdate, body, http);
        }
        const bool accepted = testsupport::runTask(
            settings.updateAccountSettings(QPointer<QWidget>(&screen), gstOn()));
        // QTEST compares with the column of that name in the current row, so these three columns
        // need no QFETCH.
        QTEST(accepted, "accepted");
        QTEST(env.app->toastText(), "toast");
        QTEST(env.app->toastKind(), "kind");
        QVERIFY(!settings.isUpdating.get());
        // The switches are the caller's to set and put back.
        QCOMPARE(settings.isGst.get(), 0);
        // A refused connection leaves no recorded request to look at, so the count and the sent
        // value are checked just for the rows with a body.
        if (!body.isEmpty()) {
            QCOMPARE(env.countOf(kUpdate), 1);
            QCOMPARE(customertest::valueOf(env.requestsTo(kUpdate).front(), "is_gst"),
                     QStringLiteral("1"));
        }
    }

    // The screen that asked has closed when the answer comes: no toast, the flag still drops.
    void closedScreenGetsNoToast_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("accepted") << QByteArray(R"({"status":1})");
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"No"})");
    }

    void closedScreenGetsNoToast() {
        QFETCH(QByteArray, body);
        customertest::Environment env;
        AccountSettingController settings;
        // Made on the heap so that the test can delete it while the request is still open; the
        // QPointer handed to the controller then turns null.
        auto* screen = new QWidget(&env.app->window);
        env.queueHeld(kUpdate, body);
        // The task is kept in a variable and not run to its end here, so the checks below see the
        // controller between request and answer.
        auto updating = settings.updateAccountSettings(QPointer<QWidget>(screen), gstOn());
        QVERIFY(env.waitForHeld(kUpdate));
        QVERIFY(settings.isUpdating.get());
        // The screen has to go after the request is held and before the answer is released;
        // otherwise the update would end with its screen still open.
        delete screen;
        QVERIFY(env.release(kUpdate));
        testsupport::runTask(std::move(updating));
        // The refused row carries the message "No", which would be the toast if the screen were
        // still there.
        QCOMPARE(env.app->toastText(), QString());
        QVERIFY(!settings.isUpdating.get());
    }

    // A logout leaves no switch of the business that signed out.
    void logoutResetsTheSwitches() {
        customertest::Environment env;
        auto& registry = platform::state::Registry::instance();
        const auto make = [] { return std::make_shared<AccountSettingController>(); };
        // The shared pointer keeps this controller alive through the cleanup, so its fields can
        // still be read afterwards.
        const auto before = registry.put<AccountSettingController>(make);
        // Each field gets a value other than the one checked after the cleanup, so a field that
        // was not reset shows up.
        before->isGst.set(1);
        before->isSubGst.set(1);
        before->showChequeNumber.set(true);
        before->hasFetched = true;
        corvane::LogoutCleanup::run(registry);
        QCOMPARE(before->isGst.get(), 0);
        QCOMPARE(before->isSubGst.get(), 0);
        QVERIFY(!before->showChequeNumber.get());
        QVERIFY(!before->hasFetched);
        // A screen opened after the logout asks the registry in the same way and must also find
        // the switches off.
        const auto after = registry.put<AccountSettingController>(make);
        QCOMPARE(after->isGst.get(), 0);
        QVERIFY(!after->showChequeNumber.get());
        // Takes the controller out again, so that it does not stay in the shared registry for
        // later tests.
        registry.remove<AccountSettingController>({}, true);
    }
};

// Q_OBJECT is used inside a .cpp file, so the .moc include below has to stay: it brings in the
// generated code for the class.
VELKORA_TEST(AccountSettingUpdateTest)
#include "tst_account_setting_update.moc"
