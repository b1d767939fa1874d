// One business never sees another's data: when a user signs in whose id differs from the last
// signed-in user's, or after a session expiry, the previous account's controllers and cached
// lists are gone before the new account's screens find them.
#include "sign_in_app.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/config/app_config.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QSignalBlocker>
#include <QTest>

#include <boost/json.hpp>

using corvane::Constants;
using corvane::CustomerListData;
using corvane::CustomListController;
using corvane::LoginOtp;
using corvane::LoginOtpController;
using platform::state::Registry;
using signintest::q;
using signintest::SignInApp;
using testsupport::FakeAnswer;

namespace {

// A "verifyphone" answer that signs in the garage owner `userId`.
QByteArray verifiedAs(qint64 userId) {
    boost::json::object user;
    user["id"] = userId;
    // The token is derived from the id, so two users never share one: 7 gets "tok-7", 8 gets
    // "tok-8".
    user["userToken"] = "tok-" + std::to_string(userId);
    user["verify_sms"] = 1;
    user["verify_email"] = 1;
    user["category_id"] = 3;
    boost::json::object root;
    root["status"] = 1;
    root["message"] = "Verified";
    root["register_step"] = 3;
    root["login_type"] = "garage";
    root["user_data"] = user;
    return QByteArray::fromStdString(boost::json::serialize(root));
}

CustomerListData customer(qint64 id) {
    CustomerListData row;
    row.id = id;
    row.username = QStringLiteral("Customer %1").arg(id);
    return row;
}

} // namespace

// Each row signs in user 7, fills the shared list cache, optionally expires the session, signs in
// the next user and then asks the registry for the cache again. Whether the same object comes
// back, and whether it still has its rows, tells if the account's data was dropped.
class AccountChangeTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    // Signs `userId` in on the code screen, as the phone road does.
    void signInAs(qint64 userId) {
        // The answer must be in place before verifyPhoneOtp runs below, since it decides which
        // user id the app stores.
        app->server.setAnswer("/api/verifyphone", FakeAnswer::json(verifiedAs(userId)));
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        app->navigator.push(
            [userId](const platform::nav::RouteSettings&) -> QWidget* {
                return new LoginOtp(QString::number(userId), QStringLiteral("+91"),
                                    QStringLiteral("9876543210"));
            },
            LoginOtp::routeName);
        // Looked up after the push, because the code screen has to be there before its controller
        // can be found.
        auto controller = Registry::instance().find<LoginOtpController>();
        {
            // Setting the text with signals blocked keeps connected slots from reacting to the
            // code; the verification comes from the explicit call below alone.
            const QSignalBlocker quiet(&controller->otpController);
            controller->otpController.setText(QStringLiteral("1234"));
        }
        testsupport::runTask(
            controller->verifyPhoneOtp(QStringLiteral("9876543210"), QStringLiteral("+91"),
                                       QStringLiteral("1234"), QString::number(userId)));
        SignInApp::settle();
    }

    // The shared list cache as the account's screens find (or first register) it.
    static std::shared_ptr<CustomListController> lists() {
        // An instance already registered is handed back and the factory's result is not used; the
        // row without a change of user relies on this to see the same object twice.
        return Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); }, {}, true);
    }

    // The server ends the session: its answer says the token is no longer known.
    void sessionExpires() {
        // The request goes straight through ApiHelper, so no customer screen has to be open for
        // the expiry to be noticed.
        app->server.setAnswer(
            "/api/garage_shop_customer_list",
            FakeAnswer::json(q("{'status':0,'message':'Token Not Authorized, please login'}")));
        testsupport::runTask(corvane::ApiHelper::request(QStringLiteral("POST"),
                                                         platform::config::AppConfig::apiBaseUrl() +
                                                             "/api/garage_shop_customer_list"));
        // The return to the login page may come after the request has finished, so the stack is
        // polled rather than compared once.
        QVERIFY(app->waitUntil([this] { return app->stack() == QStringList{"/login"}; }));
        SignInApp::settle();
    }

private slots:
    void init() {
        app = std::make_unique<SignInApp>();
        app->server.setAnswer("/api/site_settings", FakeAnswer::json(q("{'status':1}")));
    }
    void cleanup() {
        // Controllers are closed and deferred deletes run while the app's services are still up;
        // only then is the app destroyed. QtTest calls this after a failed row too.
        Registry::instance().removeAll();
        SignInApp::settle();
        app.reset();
    }

    void listsOfThePreviousAccountAreGone_data() {
        QTest::addColumn<bool>("expiry");
        QTest::addColumn<qint64>("nextUser");
        QTest::addColumn<bool>("cleared");
        // User 7 is always first, so 8 means another account and 7 the same one. An expiry clears
        // the lists even for the same user; without one, only a different id does.
        QTest::newRow("A, session expiry, B") << true << qint64(8) << true;
        QTest::newRow("A, session expiry, A again") << true << qint64(7) << true;
        QTest::newRow("A, then B without an expiry") << false << qint64(8) << true;
        QTest::newRow("A, then A again") << false << qint64(7) << false;
    }
    void listsOfThePreviousAccountAreGone() {
        QFETCH(bool, expiry);
        QFETCH(qint64, nextUser);
        QFETCH(bool, cleared);

        signInAs(7);
        QCOMPARE(app->stack(), QStringList{"/garage"});
        // Holding this pointer to the end keeps the object alive after the registry lets go of it.
        // Its closed state can then still be read, and a new controller can't turn up at the same
        // address.
        const std::shared_ptr<CustomListController> first = lists();
        // Two rows mark the cache as the first account's: an empty list later means cleared, a
        // size of 2 means kept.
        first->customerList.assignAll({customer(1), customer(2)});

        if (expiry)
            sessionExpires();
        signInAs(nextUser);
        QCOMPARE(app->stack(), QStringList{"/garage"});
        // Confirms that the second sign-in really stored its id; otherwise the checks below could
        // pass or fail for the wrong reason.
        QCOMPARE(app->fakes.preferences->getInt(Constants::kUserId),
                 std::optional<qint64>(nextUser));

        const std::shared_ptr<CustomListController> next = lists();
        if (cleared) {
            // A new object alone isn't enough: the old one must be closed and emptied too, as a
            // screen might still hold it.
            QVERIFY(next != first);
            QVERIFY(first->isClosed());
            QVERIFY(first->customerList.isEmpty());
            QVERIFY(next->customerList.isEmpty());
        } else {
            QCOMPARE(next, first);
            QCOMPARE(next->customerList.size(), qsizetype(2));
        }
    }
};

VELKORA_TEST(AccountChangeTest)
#include "tst_account_change.moc"
