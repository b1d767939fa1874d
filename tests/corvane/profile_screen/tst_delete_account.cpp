// The account deletion from the profile screen, offscreen against the API double: the
// confirmation's buttons, Esc and a click outside it; each answer of "deletemyaccount" with
// its toast, and what a deletion clears (the session keys, the token, the account's
// controllers, the navigation below "/login") or, on any failure, leaves as it was.
#include "support/test_registry.h"

#include "profile_screen_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/screen/profile/controllers/delete_controller.h"
#include "platform/config/app_config.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QAbstractButton>
#include <QPushButton>

using corvane::Constants;
using corvane::CustomLogoutDialog;
using corvane::DeleteController;
using corvane::Profile;
using corvane::ProfileDetailController;
using platform::state::Registry;
using profilescreentest::ScreenHost;
using profilescreentest::verifiedUser;

namespace {

// The session keys a deletion removes, in the order it removes them.
const QList<QLatin1String> kRemovedKeys = {Constants::kUserId,
                                           Constants::kSelectedLoginType,
                                           Constants::kSelectedCategoryId,
                                           Constants::kSelectedSubCategoryId,
                                           Constants::kVerifySms,
                                           Constants::kVerifyEmail,
                                           Constants::kUsername,
                                           Constants::kEmail,
                                           Constants::kPhoneNumber,
                                           Constants::kCountryCode};

// Fills the fakes with a signed-in state: the login flag, one value under each of kRemovedKeys and
// the access token. The signed-out checks depend on it, since a key that was not there beforehand
// would count as removed even if the deletion left the preferences alone.
void storeSession(ScreenHost& h) {
    auto& p = *h.env.fakes.preferences;
    p.setBool(Constants::kIsLoggedIn, true);
    for (const QLatin1String key : kRemovedKeys)
        p.setString(key, QStringLiteral("kept"));
    h.env.fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok-secret"));
}

// Returns null when the lock stays held for the whole wait, or when the topmost modal is some
// other widget or missing, so callers verify the result before using it. The modal is read
// straight after the click with no wait between: the link has to open the dialog synchronously.
CustomLogoutDialog* openDialog(ScreenHost& h, Profile* screen) {
    // The app's dialog lock lets go a moment after the previous dialog closed.
    if (!h.waitFor([] { return !corvane::AppDialogHelper::isLocked(); }))
        return nullptr;
    QTest::mouseClick(screen->deleteLink(), Qt::LeftButton);
    auto* dialog = qobject_cast<CustomLogoutDialog*>(h.overlays->topModalContent());
    return dialog;
}

// The page under the dialogs: a click there is a click outside the dialog.
void clickOutside(ScreenHost& h) {
    QWidget* layer = h.overlays->topLayer();
    // The point is given because QTest clicks the middle of the widget when it gets none; (4, 4)
    // keeps the click near the layer's top left corner.
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(4, 4));
    // Closing could be queued rather than immediate; these rounds let it happen, so that a modal
    // count read afterwards is not taken too early.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Each slot builds its own ScreenHost and drives the deletion through the link and the dialog's
// buttons, not by calling DeleteController. As a Q_OBJECT class defined in a .cpp, it needs the
// .moc include at the end of the file.
class DeleteAccountTest : public QObject {
    Q_OBJECT

private slots:
    void theConfirmationSendsNothingUntilDelete() {
        ScreenHost h;
        h.answerProfile(verifiedUser());
        Profile* screen = h.open();
        QVERIFY(screen);

        CustomLogoutDialog* dialog = openDialog(h, screen);
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QLabel*>() != nullptr);
        QStringList texts;
        for (auto* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        // Title and message are compared with the controller's own constants, so rewording them
        // there keeps this test valid; the button's "Delete" is a literal and has to be changed
        // here as well.
        QVERIFY(texts.contains(DeleteController::kDialogTitle));
        QVERIFY(texts.contains(DeleteController::kDialogMessage));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Delete"));

        // A click outside does not close it.
        clickOutside(h);
        QCOMPARE(h.overlays->modalCount(), 1);
        // "Cancel" closes it; nothing is sent.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return h.overlays->modalCount() == 0; }));
        // Esc sends nothing either.
        QVERIFY(openDialog(h, screen));
        QTest::keyClick(h.overlays->topLayer(), Qt::Key_Escape);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        h.overlays->closeTop();
        // One check at the end covers all three ways out, since the requests of the whole test are
        // counted: the outside click, "Cancel" and Esc.
        QVERIFY(h.env.requestsTo(DeleteController::kEndpoint).isEmpty());
        QCOMPARE(h.navigator.currentRoute(), QStringLiteral("/profile"));
    }

    void theLinkOpensNothingWhileADeletionRuns() {
        ScreenHost h;
        h.answerProfile(verifiedUser());
        // The held answer keeps the deletion running for as long as the test needs. It is a
        // refusal, so the profile screen and its link are still there to be clicked again
        // afterwards. The server takes the full path with "/api/", while requestsTo takes the bare
        // endpoint.
        h.env.server.setAnswer(
            QStringLiteral("/api/") + DeleteController::kEndpoint,
            testsupport::FakeAnswer::json(R"({"success":false,"message":"Later"})").heldBack());
        Profile* screen = h.open();
        QVERIFY(screen);
        CustomLogoutDialog* dialog = openDialog(h, screen);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(h.env.server.waitForRequestsTo(
            QStringLiteral("/api/") + DeleteController::kEndpoint, 1));
        // Both conditions are needed before the next click. With the dialog lock still held, the
        // link would open nothing for that reason alone, and the check would say nothing about the
        // running deletion.
        QVERIFY(h.waitFor([&] {
            return h.overlays->modalCount() == 0 && !corvane::AppDialogHelper::isLocked();
        }));
        QTest::mouseClick(screen->deleteLink(), Qt::LeftButton);
        QCOMPARE(h.overlays->modalCount(), 0);
        QVERIFY(h.env.server.releaseHeld());
        QVERIFY(h.waitFor([&] { return h.toast() == QStringLiteral("Later"); }));
        QCOMPARE(h.env.requestsTo(DeleteController::kEndpoint).size(), 1);
        // Done: the link opens the confirmation again.
        QVERIFY(openDialog(h, screen));
    }

    void eachAnswerShowsItsToast_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("deleted") << QByteArray(R"({"success":true,"message":"Deleted"})") << 200
                                 << false << "Deleted" << true;
        QTest::newRow("deleted without message") << QByteArray(R"({"success":true})") << 200
                                                 << false << "Account deleted successfully" << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"Dues open"})") << 200
                                 << false << "Dues open" << false;
        QTest::newRow("refused without message")
            << QByteArray(R"({"success":false})") << 200 << false << "Unknown error" << false;
        // Only a boolean true counts as success: the text "yes" is a failure, and its "Deleted"
        // message is not shown either, unlike the message of a proper false in "refused".
        QTest::newRow("success given as text")
            << QByteArray(R"({"success":"yes","message":"Deleted"})") << 200 << false
            << "Unknown error" << false;
        // The status outweighs the body: with 500, a body that claims success still gives "Unknown
        // error" and leaves the session alone.
        QTest::newRow("HTTP 500") << QByteArray(R"({"success":true,"message":"Deleted"})") << 500
                                  << false << "Unknown error" << false;
        QTest::newRow("no connection")
            << QByteArray(R"({"success":true})") << 200 << true << "Unknown error" << false;
    }
    void eachAnswerShowsItsToast() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, offline);
        QFETCH(QString, toast);
        QFETCH(bool, signedOut);
        ScreenHost h;
        h.answerProfile(verifiedUser());
        h.env.answer(DeleteController::kEndpoint, answer, status);
        storeSession(h);
        Profile* screen = h.open();
        QVERIFY(screen);
        auto& registry = Registry::instance();
        // Both controllers must be there before the deletion; otherwise their absence at the end
        // would prove no removal.
        QVERIFY(registry.isRegistered<ProfileDetailController>());
        QVERIFY(registry.isRegistered<corvane::CustomListController>());
        QVERIFY(screen->controller().userProfile.get().has_value());

        testsupport::LogCapture log;
        // Optionals at function scope, because the port and the address override have to outlast
        // the if block and stay in force while the deletion runs. They are filled after the screen
        // has opened, since loading the profile still needs the double.
        std::optional<testsupport::RefusedPort> refused;
        std::optional<platform::config::AppConfig::ScopedOverride> unreachable;
        if (offline) {
            refused.emplace();
            unreachable.emplace(refused->baseUrl());
        }
        CustomLogoutDialog* dialog = openDialog(h, screen);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QVERIFY(h.waitFor([&] { return h.toast() == toast; }));
        // The toast can appear before the controller has finished, so the end state is read once
        // isDeleting is off or the controller is gone. The registration test comes first because
        // find's result is dereferenced.
        QVERIFY(h.waitFor([&] {
            return !registry.isRegistered<DeleteController>() ||
                   !registry.find<DeleteController>()->isDeleting.get();
        }));
        // Offline, the request goes to the refused port, so the double has nothing to count.
        if (!offline)
            QCOMPARE(h.env.requestsTo(DeleteController::kEndpoint).size(), 1);

        const auto& prefs = *h.env.fakes.preferences;
        if (signedOut) {
            QVERIFY(!h.env.fakes.secureStore->entries().contains(Constants::kAccessToken));
            // The login flag is written as false, not removed, which is why it is missing from
            // kRemovedKeys and is compared with a present optional.
            QCOMPARE(prefs.getBool(Constants::kIsLoggedIn), std::optional<bool>(false));
            for (const QLatin1String key : kRemovedKeys)
                QVERIFY2(!prefs.containsKey(key), key.data());
            QVERIFY(!registry.isRegistered<ProfileDetailController>());
            QVERIFY(!registry.isRegistered<corvane::CustomListController>());
            // The whole stack is compared, not just the current route: a "/profile" left below
            // "/login" could be reached by going back.
            QCOMPARE(h.navigator.stackNames(), QStringList{QStringLiteral("/login")});
            return;
        }
        // Nothing is cleared on any failure.
        QVERIFY(h.env.fakes.secureStore->entries().contains(Constants::kAccessToken));
        QCOMPARE(prefs.getBool(Constants::kIsLoggedIn), std::optional<bool>(true));
        for (const QLatin1String key : kRemovedKeys)
            QVERIFY2(prefs.containsKey(key), key.data());
        QVERIFY(registry.isRegistered<ProfileDetailController>());
        QVERIFY(screen->controller().userProfile.get().has_value());
        QCOMPARE(h.navigator.currentRoute(), QStringLiteral("/profile"));
        // A log line is required where the request itself failed. The "refused" row, with status
        // 200 and a connection, skips this check; "HTTP 500" and "no connection" go through it.
        if (status != 200 || offline)
            QVERIFY(!log.withStart(QStringLiteral("Error fetching Delete: ")).isEmpty());
    }
};

VELKORA_TEST(DeleteAccountTest)
#include "tst_delete_account.moc"
