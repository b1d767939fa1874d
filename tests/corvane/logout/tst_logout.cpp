#include "support/test_registry.h"

#include "app_window_fixture.h"
#include "fake_answer_metatype.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using corvane::AppDialogHelper;
using corvane::Constants;
using corvane::CustomLogoutDialog;
using corvane::LogoutCleanup;
using corvane::LogoutController;
using logouttest::AppWindow;
using platform::state::Registry;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {

// What the stand-in controllers did, in order.
QStringList& events() {
    // A function-local static, returned by reference: entries survive from one test to the next,
    // which is why the fixtures that compare this list clear it in init.
    static QStringList list;
    return list;
}

// A feature controller of the signed-in account; each N is its own class.
template <int N>
class StandIn final : public platform::state::Controller {
public:
    // Runs when a test binds a step with an action that calls it, so a "clear N" entry proves that
    // the bound action ran, not just the removal.
    void clearCaches() { events().append(QStringLiteral("clear %1").arg(N)); }

protected:
    // Recorded when the controller is let go. A "clear N" before "close N" shows that the action
    // still had a live controller to work on.
    void onClose() override { events().append(QStringLiteral("close %1").arg(N)); }
};

// The flag comes first here, while put takes the tag before it. Leaving out the tag gives the
// untagged registration, the one a bound step looks for.
template <int N>
std::shared_ptr<StandIn<N>> registerStandIn(bool permanent, const QString& tag = {}) {
    return Registry::instance().put<StandIn<N>>(std::make_shared<StandIn<N>>(), tag, permanent);
}

// Writes values that the logout has to remove next to two that it has to keep, so that the tests
// can tell a targeted clean-up from a wipe of the whole store.
void storeSession(const platform::services::FakeServices& fakes) {
    auto& p = *fakes.preferences;
    p.setBool(Constants::kIsLoggedIn, true);
    p.setInt(Constants::kUserId, 42);
    p.setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
    p.setInt(Constants::kSelectedCategoryId, 3);
    p.setString(Constants::kUsername, QStringLiteral("Ravi"));
    p.setString(Constants::kSelectedBranchId, QStringLiteral("12"));
    p.setString(Constants::kBussinessProfileId, QStringLiteral("77"));
    p.setString(Constants::kSelectedBusinessMode, QStringLiteral("garage"));
    // This token and the device ID below must outlive the logout; everyAnswerEndsTheLocalSession
    // reads both back unchanged.
    p.setString(Constants::kFcmToken, QStringLiteral("push-token"));
    p.setString(Constants::kDeviceId, QStringLiteral("dev-1"));
    // The access token sits in the secure store, apart from the preferences, so its removal can
    // fail by itself. In a request it appears as "Bearer tok-secret".
    fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok-secret"));
}

} // namespace

// The release of the account's controllers.
class LogoutCleanupTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        events().clear();
        LogoutCleanup::resetToDefaults();
    }
    void cleanup() {
        // Some tests leave registrations behind on purpose, such as a tagged controller that must
        // survive the run, so the registry is emptied here.
        Registry::instance().removeAll();
        LogoutCleanup::resetToDefaults();
    }

    void stepsRunInOrderAndSkipWhatIsNotRegistered() {
        // Bound out of order on purpose: the step order decides, not the binding order.
        LogoutCleanup::bindStep<StandIn<3>>(LogoutCleanup::Step::QuickEntry);
        // The optional second argument is an action that gets the controller before it is removed.
        // Steps 2 and 3 are bound without one and would just remove theirs.
        LogoutCleanup::bindStep<StandIn<1>>(LogoutCleanup::Step::CustomList,
                                            [](StandIn<1>& c) { c.clearCaches(); });
        LogoutCleanup::bindStep<StandIn<2>>(LogoutCleanup::Step::GenericJobsheet);
        registerStandIn<3>(false);
        registerStandIn<1>(true); // permanent: only a forced removal takes it
        // StandIn<2> is not registered: its step is skipped.

        LogoutCleanup::run(Registry::instance());

        // StandIn<3> was bound first but closes last, because CustomList comes before QuickEntry.
        // It has no action, hence no "clear 3", and the skipped StandIn<2> leaves no trace.
        QCOMPARE(events(), (QStringList{"clear 1", "close 1", "close 3"}));
        QVERIFY(!Registry::instance().isRegistered<StandIn<1>>());
        QVERIFY(!Registry::instance().isRegistered<StandIn<3>>());
        // Looking for a missing controller must not create it as a side effect.
        QVERIFY(!Registry::instance().isRegistered<StandIn<2>>());
    }

    void aStepAddressesOnlyTheUntaggedRegistration() {
        LogoutCleanup::bindStep<StandIn<1>>(LogoutCleanup::Step::GenericEntry);
        // The step is bound to the same type but the registration carries a tag, and nothing lists
        // that type and tag as an account controller, so neither route reaches it.
        registerStandIn<1>(false, QStringLiteral("sales"));
        LogoutCleanup::run(Registry::instance());
        QVERIFY(Registry::instance().isRegistered<StandIn<1>>(QStringLiteral("sales")));
    }

    void aFailedStepIsLoggedAndTheNextOneRuns() {
        LogCapture capture;
        // The exception must stay inside its step: if it left run, the ProfileDetail step below
        // would not be reached and its controller would survive the logout.
        LogoutCleanup::bindStep<StandIn<1>>(LogoutCleanup::Step::CustomList, [](StandIn<1>&) {
            throw std::runtime_error("cache locked");
        });
        LogoutCleanup::bindStep<StandIn<2>>(LogoutCleanup::Step::ProfileDetail,
                                            [](StandIn<2>& c) { c.clearCaches(); });
        registerStandIn<1>(true);
        registerStandIn<2>(true);

        LogoutCleanup::run(Registry::instance());

        // The warning is the step's failure text followed directly by the exception's text: "Error
        // clearing lists on logout: " plus "cache locked". Checking the start and the end pins
        // both halves.
        const QStringList warnings = capture.withStart(QStringLiteral("Error clearing lists"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().endsWith(QLatin1String("on logout: cache locked")));
        // Takes the first captured line of any kind, so a message logged ahead of the warning
        // would fail here as well.
        QCOMPARE(capture.lines().first().type, QtWarningMsg);
        // The failed release still lets its controller go; the next step ran in full.
        QCOMPARE(events(), (QStringList{"close 1", "clear 2", "close 2"}));
        // Both registrations were permanent, and both are gone, including the one whose action
        // threw.
        QCOMPARE(Registry::instance().size(), 0);
    }

    // The steps are given as plain numbers, which also pins their position in the enum: a step
    // inserted before quick entry would move it from 12 to 13 and fail that row. The texts end in
    // a colon and a space because the exception's text is appended as it is.
    void failureTextsOfTheSteps_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::newRow("lists") << 0 << "Error clearing lists on logout: ";
        QTest::newRow("profile") << 1 << "Error clearing profile on logout: ";
        QTest::newRow("jobsheet") << 2 << "Error clearing jobsheet controller on logout: ";
        QTest::newRow("referral") << 6 << "Error clearing ReferralController on logout: ";
        QTest::newRow("quick entry") << 12 << "Error clearing QuickEntryController on logout: ";
    }
    void failureTextsOfTheSteps() {
        QFETCH(int, step);
        QFETCH(QString, text);
        QCOMPARE(LogoutCleanup::failureText(static_cast<LogoutCleanup::Step>(step)), text);
    }

    // Binds nothing itself and so relies on the defaults restored in init. The three vouchers
    // cover a tagged, a tagged permanent and an untagged registration.
    void taggedVoucherControllersGoToo() {
        namespace P = corvane;
        const auto fakes = platform::services::Services::installFakes();
        auto& registry = Registry::instance();
        registry.put<P::CashBankController>(std::make_shared<P::CashBankController>("Cash"),
                                            QStringLiteral("cash"));
        registry.put<P::CreditNoteController>(
            std::make_shared<P::CreditNoteController>("Credit Note"),
            QStringLiteral("credit_with_stock"), true);
        registry.put<P::SalesEntryController>(std::make_shared<P::SalesEntryController>("Sales"));
        // An app-wide controller that is not the account's (as the host-channel controller).
        registerStandIn<9>(true);

        LogoutCleanup::run(registry);

        QVERIFY(!registry.isRegistered<P::CashBankController>(QStringLiteral("cash")));
        QVERIFY(
            !registry.isRegistered<P::CreditNoteController>(QStringLiteral("credit_with_stock")));
        QVERIFY(!registry.isRegistered<P::SalesEntryController>());
        // The release works from known types and does not empty the registry. StandIn<9> is
        // neither bound to a step nor added as an account controller, so it stays.
        QVERIFY(registry.isRegistered<StandIn<9>>());
    }

    void theAppsOwnControllersAreReleased() {
        const auto fakes = platform::services::Services::installFakes();
        auto& registry = Registry::instance();
        // The test keeps the shared pointers, so both controllers are still alive after the
        // registry has dropped them and their closed state and lists can be read.
        auto lists = registry.put<corvane::CustomListController>(
            std::make_shared<corvane::CustomListController>(), {}, true);
        // One entry makes the later isEmpty check mean something; a list that was empty from the
        // start would pass without any clearing.
        lists->customerList.assignAll({corvane::CustomerListData{}});
        auto referral = registry.put<corvane::ReferralController>(
            std::make_shared<corvane::ReferralController>(), {}, true);

        LogoutCleanup::run(registry);

        QVERIFY(lists->customerList.isEmpty());
        QVERIFY(lists->isClosed());
        QVERIFY(referral->isClosed());
        QVERIFY(!registry.isRegistered<corvane::CustomListController>());
        QVERIFY(!registry.isRegistered<corvane::ReferralController>());
        // GarageEmpHome has no controller registered in this test, so for that step the check
        // covers the default binding alone.
        for (const auto step : {LogoutCleanup::Step::CustomList, LogoutCleanup::Step::GarageEmpHome,
                                LogoutCleanup::Step::Referral})
            QVERIFY(LogoutCleanup::isBound(step));
    }

    void furtherControllersAreListedOncePerTypeAndTag() {
        // The defaults already hold entries of their own, so the count is compared with its
        // starting value and not with a fixed number.
        const int before = LogoutCleanup::accountControllerCount();
        LogoutCleanup::addAccountController<StandIn<4>>(QStringLiteral("Picker"),
                                                        QStringLiteral("Sales"));
        LogoutCleanup::addAccountController<StandIn<4>>(QStringLiteral("Picker"),
                                                        QStringLiteral("Sales"));
        LogoutCleanup::addAccountController<StandIn<4>>(QStringLiteral("Picker"),
                                                        QStringLiteral("Purchase"));
        // Three calls add two entries: the second repeats the type and tag of the first and is
        // ignored, while "Purchase" is a new tag for the same type.
        QCOMPARE(LogoutCleanup::accountControllerCount(), before + 2);
        // Only the "Purchase" registration exists. The listed "Sales" entry finds nothing during
        // the run and must not disturb the release of the other.
        registerStandIn<4>(false, QStringLiteral("Purchase"));
        LogoutCleanup::run(Registry::instance());
        QVERIFY(!Registry::instance().isRegistered<StandIn<4>>(QStringLiteral("Purchase")));
    }
};

// logoutUser against the loopback server.
class LogoutUserTest : public QObject {
    Q_OBJECT
private:
    // Handles to the fakes that the code under test works with; through them a test sets up
    // failures beforehand and reads what the logout left behind.
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        // A failed check in init makes Qt Test skip the test function, so a server that could not
        // listen is reported here and not as a puzzling logout failure.
        QVERIFY(server->isListening());
        // Needs the server to be up already, since its base URL is used for both addresses of the
        // override.
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // The expiry state is shared by the whole process, and one test below triggers an expiry
        // on purpose; later tests must start without its effect.
        corvane::ApiHelper::resetSessionExpiryState();
        AppDialogHelper::resetLock();
        LogoutCleanup::resetToDefaults();
        events().clear();
        storeSession(fakes);
    }
    void cleanup() {
        Registry::instance().removeAll();
        LogoutCleanup::resetToDefaults();
        // The override goes before the server, so the configuration does not name a server that is
        // already gone.
        config.reset();
        server.reset();
        logouttest::drainEvents();
    }

    // An empty toast means that none may appear; any other text is the expected start of the
    // toast. Whatever the answer, the local session has to end, so the rows differ in nothing but
    // the message.
    void everyAnswerEndsTheLocalSession_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << FakeAnswer::json(R"({"status":1,"message":"Logged out"})")
                                  << "";
        QTest::newRow("refused with a message")
            << FakeAnswer::json(R"({"status":0,"message":"Session not found"})")
            << "Session not found";
        // A missing message and an empty one, in the next row, must give the same fallback text.
        QTest::newRow("refused without a message")
            << FakeAnswer::json(R"({"status":0})") << "Unknown error";
        QTest::newRow("refused with an empty message")
            << FakeAnswer::json(R"({"status":0,"message":""})") << "Unknown error";
        // The body claims success with status 1, but the HTTP code 500 decides: this counts as a
        // server that was not told.
        QTest::newRow("server error")
            << FakeAnswer::json(R"({"status":1})", 500)
            << LogoutController::kServerNotTold + QStringLiteral(" (HTTP 500)");
        // Ends at the colon because the wording of the parse error that follows is not pinned.
        QTest::newRow("no JSON object") << FakeAnswer::raw("<html>busy</html>", "text/html")
                                        << LogoutController::kServerNotTold + QStringLiteral(": ");
    }
    void everyAnswerEndsTheLocalSession() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, toast);
        server->setAnswer(QStringLiteral("/api/logout"), answer);
        AppWindow app;
        // Two pages are pushed so that the later check shows the whole stack replaced by the
        // sign-in screen, not just the top page.
        app.navigator.pushNamed(QStringLiteral("/garage"));
        app.navigator.pushNamed(QStringLiteral("/garagemore"));
        LogoutCleanup::bindStep<StandIn<1>>(LogoutCleanup::Step::CustomList,
                                            [](StandIn<1>& c) { c.clearCaches(); });
        registerStandIn<1>(true);
        LogoutController controller;
        QList<bool> loading;
        // Records changes of the flag, not merely its final value, so a logout that never showed
        // itself as busy would be noticed.
        const auto watch = controller.isLoading.listen([&loading](bool v) { loading.append(v); });

        testsupport::runTask(controller.logoutUser());

        QCOMPARE(loading, (QList<bool>{true, false}));
        // Exactly one request, also after the 500 and the unreadable answer: a failure is not
        // followed by another attempt.
        QCOMPARE(server->requestsTo(QStringLiteral("/api/logout")).size(), 1);
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        QCOMPARE(events(), (QStringList{"clear 1", "close 1"}));
        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
        auto& prefs = *fakes.preferences;
        QCOMPARE(prefs.getBool(Constants::kIsLoggedIn), false);
        // Tests for the key itself, so a value overwritten with an empty string would fail; the
        // login flag above is compared by value instead.
        for (const QLatin1String key :
             {Constants::kUserId, Constants::kSelectedLoginType, Constants::kUsername,
              Constants::kSelectedBranchId, Constants::kBussinessProfileId,
              Constants::kSelectedBusinessMode})
            QVERIFY2(!prefs.containsKey(key), key.data());
        QCOMPARE(prefs.getString(Constants::kFcmToken), QStringLiteral("push-token"));
        QCOMPARE(prefs.getString(Constants::kDeviceId), QStringLiteral("dev-1"));
        if (toast.isEmpty())
            QVERIFY(app.toastText().isEmpty());
        else
            QVERIFY2(app.toastText().startsWith(toast), qPrintable(app.toastText()));
    }

    // A request that went out beside the logout is answered "not authorised" once the server
    // has ended the session, so the expiry opens the sign-in screen before the logout's answer
    // comes. The logout then ends the local session and leaves that screen as it is.
    void aSignInScreenOpenedByAnExpiryMeanwhileStays() {
        // Holding the answer back keeps the logout in flight for as long as the test needs to slip
        // the expiry in between.
        server->setAnswer(QStringLiteral("/api/logout"),
                          FakeAnswer::json(R"({"status":1})").heldBack());
        AppWindow app;
        app.navigator.pushNamed(QStringLiteral("/garage"));
        LogoutController controller;
        // A QCoro task starts running at the call, up to its first real suspension. The task is
        // kept so that it can be finished after the answer is released.
        QCoro::Task<> logout = controller.logoutUser();
        // Without this wait the expiry could come before the request has gone out, which is a
        // different sequence from the one tested.
        QVERIFY(server->waitForHeld(QStringLiteral("/api/logout"), 1));
        corvane::ApiHelper::handleSessionExpiration();
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        // A QPointer turns null when its widget is destroyed. The route name alone would not show
        // whether the page was replaced by a fresh "/login", losing anything already typed there.
        const QPointer<QWidget> signIn = app.navigator.currentPage();

        QVERIFY(server->releaseHeld(QStringLiteral("/api/logout")));
        testsupport::runTask(std::move(logout));
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        QVERIFY(signIn != nullptr);
        QCOMPARE(app.navigator.currentPage(), signIn.data());
        // Leaving the screen alone must not mean leaving the data: token, flag and user ID are
        // cleared on this path too.
        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
        QVERIFY(!fakes.preferences->containsKey(Constants::kUserId));
    }

    void requestCarriesAnEmptyObjectAndTheToken() {
        server->setAnswer(QStringLiteral("/api/logout"), FakeAnswer::json(R"({"status":1})"));
        AppWindow app;
        LogoutController controller;
        testsupport::runTask(controller.logoutUser());
        const auto request = server->lastRequest();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QVERIFY(request.isJson());
        // The body has to be an empty JSON object; null or an empty array would fail here or on
        // the next check.
        QVERIFY(request.json().is_object());
        QVERIFY(request.json().as_object().empty());
        // Fixes an order inside logoutUser: the token must be read for the request before the
        // clean-up removes it from the secure store.
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-secret"));
    }

    void withoutConnectionTheSessionStillEnds() {
        LogCapture capture;
        // Offline is reported by the connectivity fake, while the server keeps listening. That no
        // request arrives shows that the check comes before sending.
        fakes.connectivity->setOnline(false);
        AppWindow app;
        app.navigator.pushNamed(QStringLiteral("/garage"));
        LogoutController controller;
        testsupport::runTask(controller.logoutUser());
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(app.toastText(),
                 LogoutController::kServerNotTold + QStringLiteral(": No Internet Connection"));
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
        QVERIFY(!capture.withStart(QStringLiteral("Error during logout")).isEmpty());
        // The busy flag must also drop on the failing path, or the controller would go on looking
        // busy after the logout.
        QVERIFY(!controller.isLoading.get());
    }

    void anUnreachableSecureStoreStillSignsOut() {
        LogCapture capture;
        server->setAnswer(QStringLiteral("/api/logout"), FakeAnswer::json(R"({"status":1})"));
        // Switched on after init has stored the session, so it is the logout that meets the
        // failure and not the set-up.
        fakes.secureStore->setFailing(true);
        AppWindow app;
        app.navigator.pushNamed(QStringLiteral("/garage"));
        LogoutController controller;
        testsupport::runTask(controller.logoutUser());
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
        // The preferences are cleared even though the secure store fails, so one store's error
        // does not stop the clean-up of the other. The error is logged under its own text.
        QVERIFY(!fakes.preferences->containsKey(Constants::kSelectedLoginType));
        QVERIFY(!capture.withStart(QStringLiteral("Error clearing session keys")).isEmpty());
    }
};

// The confirmation dialog of the logout.
class LogoutDialogTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    // Time on this clock moves when a test advances it, which makes the delay between confirming
    // and sending exact to the millisecond.
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        corvane::ApiHelper::resetSessionExpiryState();
        // A test may end with its dialog still open, as dialogTexts does. The lock left from it
        // could make the next test's dialog be refused.
        AppDialogHelper::resetLock();
        storeSession(fakes);
        server->setAnswer(QStringLiteral("/api/logout"), FakeAnswer::json(R"({"status":1})"));
    }
    void cleanup() {
        // Pending events run first, while the server, the override and the fake clock they may
        // still use exist.
        logouttest::drainEvents();
        Registry::instance().removeAll();
        // The scope was given the clock by reference, so it has to end before the clock is
        // destroyed.
        clockScope.reset();
        clock.reset();
        config.reset();
        server.reset();
    }

    void dialogTexts() {
        AppWindow app;
        LogoutController controller;
        controller.showLogoutDialog();
        // The dialog is looked up after the queued events have run, so that it is in place when
        // its labels and buttons are read.
        logouttest::drainEvents();
        auto* dialog = app.topDialog<CustomLogoutDialog>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(), QStringLiteral("Log Out"));
        QCOMPARE(dialog->findChild<QLabel*>("dialogMessage")->text(),
                 QStringLiteral("Are you sure you want to log out of your account? You'll need "
                                "to log in again."));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Log Out"));
        QVERIFY(dialog->cancelButton() != nullptr);
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog->color(), QColor(0xF4, 0x43, 0x36));
        app.snapshot(QStringLiteral("logout_dialog"));
    }

    void cancelAndOutsideTapSendNothing() {
        AppWindow app;
        LogoutController controller;
        controller.showLogoutDialog();
        logouttest::drainEvents();
        // A tap on the barrier does not close this dialog.
        QTest::mouseClick(app.overlays->topModalContent()->parentWidget()->parentWidget(),
                          Qt::LeftButton, {}, QPoint(5, 5));
        logouttest::drainEvents();
        // Still one modal: the tap at (5, 5) in the corner hit the barrier and was ignored, so the
        // user has to choose a button.
        QCOMPARE(app.overlays->modalCount(), 1);

        auto* dialog = app.topDialog<CustomLogoutDialog>();
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // A confirmed logout sends its request after a delay, so checking right after the click
        // would prove little. Time is moved on first, and then the server must still have seen
        // nothing.
        clock->advance(1000);
        logouttest::drainEvents();
        QVERIFY(server->requests().isEmpty());
        QVERIFY(fakes.secureStore->entries().contains(Constants::kAccessToken));
    }

    void confirmClosesFirstThenLogsOut() {
        AppWindow app;
        app.navigator.pushNamed(QStringLiteral("/garage"));
        LogoutController controller;
        controller.showLogoutDialog();
        logouttest::drainEvents();
        auto* dialog = app.topDialog<CustomLogoutDialog>();
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);

        // Stops one millisecond short of the delay: the dialog is already closed, but no request
        // may have left. The advance by 1 below reaches the limit and starts the logout.
        clock->advance(LogoutController::closeDelayMs - 1);
        logouttest::drainEvents();
        QVERIFY(server->requests().isEmpty());

        QSignalSpy routes(&app.navigator, &platform::nav::Navigator::routeChanged);
        clock->advance(1);
        QVERIFY(server->waitForRequestsTo(QStringLiteral("/api/logout"), 1));
        // The answer comes over a real socket, so this wait runs in real time, up to 5000 ms, and
        // does not depend on the fake clock.
        QVERIFY(routes.wait(5000));
        QCOMPARE(app.navigator.stackNames(), QStringList{"/login"});
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
    }

    void aSecondDialogIsRefusedWhileOneIsOpen() {
        AppWindow app;
        LogoutController controller;
        controller.showLogoutDialog();
        // Called again with no events drained in between, so the refusal must take hold within the
        // first call and not once the dialog has been painted.
        controller.showLogoutDialog();
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 1);
    }
};

// The three classes declare Q_OBJECT in a source file, so the moc output included below has to
// come after their definitions; without it their meta-object code would be missing at link time.
VELKORA_TEST(LogoutCleanupTest)
VELKORA_TEST(LogoutUserTest)
VELKORA_TEST(LogoutDialogTest)
#include "tst_logout.moc"
