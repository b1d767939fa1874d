// The WhatsApp app choice on screen: the message of a record with two apps installed, chosen
// with the keyboard or dismissed with Esc.
#include "support/test_registry.h"

#include "card_action_fixture.h"

#include "corvane/utils/helper/whatsapp_business_dialog.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "platform/services/host_channels.h"
#include "support/run_task.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using cardtest::Environment;
using cardtest::kWhatsApp;
using cardtest::text;
using corvane::CardActionHelper;
using corvane::CardRecord;
using corvane::WhatsAppBusinessDialog;
using testsupport::FakeAnswer;

namespace {

// Takes a job card's WhatsApp message as far as the open app choice, answers it with key presses,
// and then reads which launch the fake host channel recorded. openChoice starts the handler and
// leaves its task with the caller, who must run it to its end once a key has closed the dialog.
// The recorded calls are filtered by method name, so that the other questions put to the host do
// not count as launches.
QList<platform::services::HostChannelCall>
launches(const platform::services::FakeHostChannels& channels) {
    QList<platform::services::HostChannelCall> found;
    for (const auto& call : channels.calls())
        if (call.method == QLatin1String("launchWhatsAppUrl"))
            found.append(call);
    return found;
}

} // namespace

class WhatsAppDialogTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Environment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // The task is handed out through `running` because the handler is still waiting on the dialog
    // when this returns, so it must live on in the test. Returns null if no dialog appears in
    // time.
    WhatsAppBusinessDialog* openChoice(QCoro::Task<>& running) {
        CardRecord record;
        record.getId = text(QStringLiteral("15"));
        record.getPhoneNumber = text(QStringLiteral("09876543210"));
        record.getCountryCode = text(QStringLiteral("+91"));
        const QString type = QStringLiteral("jobcard");
        running = CardActionHelper::handleWhatsApp(record, type);
        if (!QTest::qWaitFor(
                [this] { return app->topDialog<WhatsAppBusinessDialog>() != nullptr; }))
            return nullptr;
        QCoreApplication::processEvents();
        return app->topDialog<WhatsAppBusinessDialog>();
    }

private slots:
    void init() {
        env = std::make_unique<Environment>();
        env->api.setAnswer(cardtest::kComposePath,
                           FakeAnswer::json(R"({"success":1,"send_wp_messge":"Job 15 & ready"})"));
        auto& channels = *env->fakes.hostChannels;
        // Two installed apps are what make the handler ask for a choice.
        channels.setAnswer(kWhatsApp, QStringLiteral("getInstalledWhatsAppApps"),
                           QStringList{QStringLiteral("whatsapp"), QStringLiteral("business")});
        channels.setAnswer(kWhatsApp, QStringLiteral("canLaunchWhatsAppUrl"), true);
        channels.setAnswer(kWhatsApp, QStringLiteral("launchWhatsAppUrl"), QVariant());
        app = std::make_unique<logouttest::AppWindow>();
        app->window.activateWindow();
        // Qt reports no focus widget while none of the application's windows is active, and the
        // tests send their keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(&app->window));
    }
    void cleanup() {
        // The window and its pages go before the environment whose services they use, the reverse
        // of the order in init.
        app.reset();
        env.reset();
    }

    void downThenEnterPicksTheSecondApp() {
        QCoro::Task<> running;
        auto* dialog = openChoice(running);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->rows().size(), 2);
        QStringList labels;
        for (auto* label : dialog->findChildren<QLabel*>(QStringLiteral("whatsAppRowLabel")))
            labels << label->text();
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("WhatsApp"), QStringLiteral("WhatsApp Business")}));
        // Down moves on from the focused row, so the first row must have the focus before any key
        // is sent.
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->rows().first()->hasFocus(); }));
        app->snapshot(QStringLiteral("whatsapp_choice_dialog"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(dialog->rows().at(1)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::runTask(std::move(running));
        const auto calls = launches(*env->fakes.hostChannels);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments.value(QStringLiteral("packageName")).toString(),
                 QStringLiteral("com.whatsapp.w4b"));
        // The text is percent-encoded: "Job 15 & ready" becomes "Job%2015%20%26%20ready". A bare &
        // would end the text parameter after "Job 15 ".
        QCOMPARE(calls[0].arguments.value(QStringLiteral("url")).toString(),
                 QStringLiteral("https://wa.me/919876543210?text=Job%2015%20%26%20ready"));
        // The host channel did the launch, so the general URL launcher must not have opened the
        // chat a second time.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    // With two rows, Up on row 0 wraps to row 1 and a second Up returns to row 0, where Space
    // picks like Return does.
    void upWrapsAndSpacePicks() {
        QCoro::Task<> running;
        auto* dialog = openChoice(running);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->rows().first()->hasFocus(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(dialog->rows().at(1)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(dialog->rows().at(0)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        testsupport::runTask(std::move(running));
        const auto calls = launches(*env->fakes.hostChannels);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments.value(QStringLiteral("packageName")).toString(),
                 QStringLiteral("com.whatsapp"));
    }

    void escapeGivesNothing() {
        QCoro::Task<> running;
        auto* dialog = openChoice(running);
        QVERIFY(dialog != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The handler has to finish after a dismissal too; it then launches nothing and shows no
        // toast.
        testsupport::runTask(std::move(running));
        QVERIFY(launches(*env->fakes.hostChannels).isEmpty());
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
        QCOMPARE(app->toastText(), QString());
    }
};

VELKORA_TEST(WhatsAppDialogTest)
#include "tst_whatsapp_dialog.moc"
