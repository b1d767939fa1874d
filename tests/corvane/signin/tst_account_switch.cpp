// Two people on one machine: a user of business A signs in, opens their role's home and leaves
// (logout, or the server ends the session); the owner of business B signs in next. Nothing A's
// screens registered survives in the registry, the role shell's own controller included, and
// every job card B's home lists comes from B's answers.
#include "sign_in_app.h"

#include "corvane/api/api_helper.h"
#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "platform/config/app_config.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QSignalBlocker>
#include <QTest>

#include <boost/json.hpp>

using corvane::GarageEmpHomeController;
using corvane::LoginOtp;
using corvane::LoginOtpController;
using corvane::LogoutCleanup;
using platform::state::Registry;
using signintest::q;
using signintest::SignInApp;
using testsupport::FakeAnswer;

namespace {

constexpr qint64 kUserA = 41;
constexpr qint64 kUserB = 52;
// The two ranges don't overlap: A's cards are 1001 and 1002, B's 2001 and 2002, so a listed id
// tells whose answer it came from.
constexpr qint64 kFirstJobOfA = 1001;
constexpr qint64 kFirstJobOfB = 2001;

// A "verifyphone" answer that signs `userId` in as `loginType`.
QByteArray verifiedAs(qint64 userId, const QString& loginType) {
    boost::json::object user;
    user["id"] = userId;
    user["userToken"] = "tok-" + std::to_string(userId);
    user["verify_sms"] = 1;
    user["verify_email"] = 1;
    user["category_id"] = 3;
    boost::json::object root;
    root["status"] = 1;
    root["message"] = "Verified";
    root["register_step"] = 4;
    // The role given here must agree with the one answerAs sets for /api/user_login_type; the test
    // passes the same loginType to both.
    root["login_type"] = loginType.toStdString();
    root["user_data"] = user;
    return QByteArray::fromStdString(boost::json::serialize(root));
}

// A job card list of the business whose cards start at `firstId`.
QByteArray jobCardsFrom(qint64 firstId) {
    boost::json::array rows;
    // Two cards per business: firstId 1001 yields 1001 and 1002, which matches the total of 2
    // below.
    for (qint64 id = firstId; id < firstId + 2; ++id) {
        boost::json::object row;
        row["id"] = id;
        row["status"] = "Created";
        rows.push_back(row);
    }
    boost::json::object root;
    root["status"] = 1;
    root["total"] = 2;
    root["data"] = rows;
    return QByteArray::fromStdString(boost::json::serialize(root));
}

QByteArray loginTypeAnswer(const QString& loginType) {
    boost::json::object root;
    root["status"] = 1;
    root["login_type"] = loginType.toStdString();
    return QByteArray::fromStdString(boost::json::serialize(root));
}

// The registered controller of the shell a role opens.
std::shared_ptr<platform::state::Controller> shellControllerOf(const QString& route) {
    // The four shell controllers are different types, so the route picks the lookup and the result
    // is returned as their common base, enough to ask isClosed(). A route other than the three
    // named falls through to the garage shell. The result is null when nothing is registered.
    auto& registry = Registry::instance();
    if (route == QLatin1String("/shop"))
        return registry.tryFind<corvane::FirstScreenShopController>();
    if (route == QLatin1String("/employee"))
        return registry.tryFind<corvane::FirstScreenEmployeeController>();
    if (route == QLatin1String("/shopEmployee"))
        return registry.tryFind<corvane::FirstScreenShopEmployeeController>();
    return registry.tryFind<corvane::FirstScreenGarageController>();
}

} // namespace

// Each row runs one role of user A through sign-in, home and leaving, then signs in user B as a
// garage owner. The registry's per-account bookkeeping is checked at each stage: filled under A's
// tag, empty after leaving, and under B's tag at the end. The fake server plays both businesses in
// turn, switched by answerAs before each sign-in.
class AccountSwitchTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    // The answers of business A's or B's server, as its user's screens ask for them.
    void answerAs(const QString& loginType, qint64 firstJob) {
        // Both answers are replaced together, so that role and job cards belong to the same
        // business. This has to precede signInAs, because the home that opens after it loads from
        // them.
        app->server.setAnswer("/api/user_login_type", FakeAnswer::json(loginTypeAnswer(loginType)));
        app->server.setAnswer("/api/garage_shop_jobcard_list",
                              FakeAnswer::json(jobCardsFrom(firstJob)));
    }

    // Signs `userId` in on the code screen, as the phone road does.
    void signInAs(qint64 userId, const QString& loginType) {
        // Set before the controller runs, as this answer carries the id and role that the sign-in
        // takes over.
        app->server.setAnswer("/api/verifyphone", FakeAnswer::json(verifiedAs(userId, loginType)));
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        app->navigator.push(
            [userId](const platform::nav::RouteSettings&) -> QWidget* {
                return new LoginOtp(QString::number(userId), QStringLiteral("+91"),
                                    QStringLiteral("9876543210"));
            },
            LoginOtp::routeName);
        auto controller = Registry::instance().find<LoginOtpController>();
        {
            // With signals blocked, slots connected to the text don't run; the call below is what
            // submits the code.
            const QSignalBlocker quiet(&controller->otpController);
            controller->otpController.setText(QStringLiteral("1234"));
        }
        testsupport::runTask(
            controller->verifyPhoneOtp(QStringLiteral("9876543210"), QStringLiteral("+91"),
                                       QStringLiteral("1234"), QString::number(userId)));
        SignInApp::settle();
    }

    // The job card ids the home lists once its first page has come.
    QList<qint64> listedJobs() {
        std::shared_ptr<GarageEmpHomeController> home;
        // The controller is looked up anew on each pass, since the home may not have registered it
        // yet when waiting starts. Capturing home by reference keeps the one that finally had jobs
        // for reading below.
        const bool loaded = app->waitUntil([&home] {
            home = Registry::instance().tryFind<GarageEmpHomeController>();
            return home && !home->jobList.isEmpty();
        });
        // A time-out yields an empty list, so the caller's comparison fails and shows what was
        // missing.
        if (!loaded)
            return {};
        QList<qint64> ids;
        for (const auto& job : home->jobList.get())
            ids.append(job.id.value_or(0));
        return ids;
    }

    // The server ends A's session: its answer says the token is no longer known.
    void sessionExpires() {
        // Only this endpoint reports the unknown token; the request below is sent directly, so the
        // same expiry works from whichever role's home is open.
        app->server.setAnswer(
            "/api/garage_shop_customer_list",
            FakeAnswer::json(q("{'status':0,'message':'Token Not Authorized, please login'}")));
        testsupport::runTask(corvane::ApiHelper::request(QStringLiteral("POST"),
                                                         platform::config::AppConfig::apiBaseUrl() +
                                                             "/api/garage_shop_customer_list"));
    }

private slots:
    void init() {
        app = std::make_unique<SignInApp>();
        app->server.setAnswer("/api/site_settings", FakeAnswer::json(q("{'status':1}")));
        app->server.setAnswer("/api/logout", FakeAnswer::json(q("{'status':1,'message':'Bye'}")));
    }
    void cleanup() {
        // The registry is emptied and pending deletes are run before the app goes, so controllers
        // close while the fake services and server still exist.
        Registry::instance().removeAll();
        SignInApp::settle();
        app.reset();
    }

    void nothingOfTheAccountSignedOutReachesTheNext_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<bool>("expiry");
        const QList<std::pair<const char*, const char*>> roles = {
            {"garage", "/garage"},
            {"shop", "/shop"},
            {"garage_employee", "/employee"},
            {"shop_employee", "/shopEmployee"}};
        // Four roles with two ways of leaving make eight rows, named for instance "shop, logout"
        // and "shop, session expiry".
        for (const auto& [type, shell] : roles) {
            QTest::addRow("%s, logout", type)
                << QString::fromLatin1(type) << QString::fromLatin1(shell) << false;
            QTest::addRow("%s, session expiry", type)
                << QString::fromLatin1(type) << QString::fromLatin1(shell) << true;
        }
    }
    void nothingOfTheAccountSignedOutReachesTheNext() {
        QFETCH(QString, loginType);
        QFETCH(QString, shell);
        QFETCH(bool, expiry);
        auto& registry = Registry::instance();
        // The tag is computed the same way the registry's account is expected to be named, and is
        // needed after A has left, when registry.account() is empty.
        const QString accountA = LogoutCleanup::accountTag(kUserA);

        answerAs(loginType, kFirstJobOfA);
        signInAs(kUserA, loginType);
        QCOMPARE(app->stack(), QStringList{shell});
        // Waits for the first page, so A's home is fully loaded before leaving; expected are 1001
        // and 1002.
        QCOMPARE(listedJobs(), (QList<qint64>{kFirstJobOfA, kFirstJobOfA + 1}));
        // This pointer and homeOfA outlive the registry's own, so that both controllers can still
        // be asked whether they were closed.
        const std::shared_ptr<platform::state::Controller> shellOfA = shellControllerOf(shell);
        QVERIFY(shellOfA);
        QCOMPARE(registry.account(), accountA);
        const auto homeOfA = registry.find<GarageEmpHomeController>();
        // Shows that something was registered under A's tag; without it the zero checked after
        // leaving would prove nothing.
        QVERIFY(registry.accountSize(accountA) > 0);

        if (expiry) {
            sessionExpires();
        } else {
            const auto logout = registry.put<corvane::LogoutController>(
                [] { return std::make_shared<corvane::LogoutController>(); });
            testsupport::runTask(logout->logoutUser());
        }
        // Both ways out end on the login page, but not necessarily by the time the task returns,
        // so the stack is waited for.
        QVERIFY(app->waitUntil([this] { return app->stack() == QStringList{"/login"}; }));
        SignInApp::settle();
        // A's screens are gone from the registry in one go, the shell's own controller too.
        QCOMPARE(registry.accountSize(accountA), 0);
        QVERIFY(registry.account().isEmpty());
        QVERIFY(shellOfA->isClosed());
        QVERIFY(homeOfA->isClosed());
        QVERIFY(!registry.isRegistered<GarageEmpHomeController>());

        // B is a garage owner in every row, so for three of the roles the second sign-in also
        // opens a different shell than A's.
        answerAs(QStringLiteral("garage"), kFirstJobOfB);
        signInAs(kUserB, QStringLiteral("garage"));
        QCOMPARE(app->stack(), QStringList{"/garage"});
        // Exactly 2001 and 2002: a card left over from A would show up as an extra or differing
        // id.
        QCOMPARE(listedJobs(), (QList<qint64>{kFirstJobOfB, kFirstJobOfB + 1}));
        // Asked again after B's sign-in, in case something of A's was registered late under the
        // old tag.
        QCOMPARE(registry.accountSize(accountA), 0);
        QCOMPARE(registry.account(), LogoutCleanup::accountTag(kUserB));
        // As homeOfA is still held, its address can't have been reused, and a different pointer
        // really means a new controller.
        QVERIFY(registry.find<GarageEmpHomeController>() != homeOfA);
        QCOMPARE(registry.accountOf<GarageEmpHomeController>(), LogoutCleanup::accountTag(kUserB));
    }
};

VELKORA_TEST(AccountSwitchTest)
#include "tst_account_switch.moc"
