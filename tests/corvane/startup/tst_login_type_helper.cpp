/*
 * Checks how LoginTypeHelper turns server answers about the user's role and registration step into
 * stored preferences, navigation, callbacks and loading flags, and how the stored role is read
 * back. Login type calls for the same endpoint share a request while it runs, so init() swaps the
 * two homes for plain pages that send nothing. Tests that depend on timing hold an answer back on
 * the fake server, change the scene while the task is suspended, and then release it. The last
 * tests send nothing and read the role and the employee id from preferences alone.
 */
#include "startup_fixture.h"
#include "startup_metatypes.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "platform/services/preferences.h"
#include "platform/state/rx.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>

using corvane::Constants;
using corvane::EmployeeHelper;
using corvane::LoginTypeEntity;
using corvane::LoginTypeHelper;
using corvane::StepCounterEntity;
using testsupport::FakeAnswer;

namespace {

// The server sees "/api/" plus the endpoint name; the helper itself is given the bare name.
const QString kLoginTypePath = QStringLiteral("/api/user_login_type");
const QString kStepPath = QStringLiteral("/api/user_registration_step");

using Result = std::optional<LoginTypeEntity>;

// The callbacks have to return a task; this one has already ended when it is returned.
QCoro::Task<> noop() {
    co_return;
}

// One caller of fetchLoginType: its result and what its callback saw go into the lists.
QCoro::Task<> fetchAs(QString label, bool navigate, QList<Result>* results, QStringList* seen) {
    // The label is copied into the callback, but the list is a pointer and has to outlive it. An
    // answer without a login type would be recorded as "first:" with nothing after the colon.
    LoginTypeHelper::LoginTypeFetched callback = [label, seen](LoginTypeEntity entity) {
        seen->append(label + QLatin1Char(':') + entity.loginType.value_or(QString()));
        return noop();
    };
    auto fetch = LoginTypeHelper::fetchLoginType(
        navigate, QString(LoginTypeHelper::kLoginTypeEndpoint), std::move(callback));
    // A failed fetch is appended too, as an empty optional, so the size of the list counts the
    // callers that have finished.
    results->append(co_await std::move(fetch));
}

// A window of its own whose navigator shows plain pages for the role routes.
struct PlainWindow {
    QWidget window;
    // Takes the address of window, so window has to be declared first; members are initialised in
    // the order of declaration.
    platform::nav::Navigator* navigator = new platform::nav::Navigator(&window);

    PlainWindow() {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/customer", "/garage", "/shop", "/profile"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            // A label sends no requests, so what the server receives in these tests comes from the
            // calls under test or from the fixture's window.
            route.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(route);
        }
        navigator->setRoutes(routes);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(navigator->host());
        navigator->host()->setAnimationsEnabled(false);
        navigator->replaceAllNamed(QStringLiteral("/customer"));
    }
};

} // namespace

class LoginTypeHelperTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

    // Takes raw bytes and a status, so that broken JSON and HTTP errors can be served as well as
    // good answers.
    void answerLoginType(const QByteArray& json, int status = 200) {
        app->server.setAnswer(kLoginTypePath, FakeAnswer::raw(json, "application/json", status));
    }

private slots:
    void init() {
        app = std::make_unique<startuptest::AppFixture>();
        app->openWindow();
        app->fakes.preferences->setBool(Constants::kIsLoggedIn, true);
        // The homes the answers move to as plain pages: a shell's home may ask for the login
        // type as it starts, and that call would join (or follow) the calls under test.
        QList<platform::nav::RouteEntry> routes = app->navigator->routes();
        for (platform::nav::RouteEntry& route : routes) {
            if (route.name == QLatin1String("/customer") || route.name == QLatin1String("/garage"))
                route.page = [](const platform::nav::RouteSettings& s) {
                    return new QLabel(s.name);
                };
        }
        // Installed before the move below, so that "/customer" is already built from the plain
        // page. Routes other than the two changed keep their own pages.
        app->navigator->setRoutes(routes);
        QVERIFY(app->navigator->replaceAllNamed(QStringLiteral("/customer")));
    }
    void cleanup() { app.reset(); }

    // Two homes asking at once share one request; only the first may move the user.
    void concurrentCallsShareOneRequest() {
        // The first answer is held until both calls are in; later ones come at once.
        const FakeAnswer garage = FakeAnswer::json(R"({"status":1,"login_type":"Garage"})");
        app->server.setAnswer(kLoginTypePath, garage);
        app->server.queueAnswer(kLoginTypePath, garage.heldBack());
        QList<Result> results;
        QStringList seen;
        testsupport::LogCapture log;
        // The coroutine runs at the call up to its first wait, so this request is under way before
        // the second call starts. With the calls the other way round the labels expected below
        // would swap.
        auto first = fetchAs(QStringLiteral("first"), true, &results, &seen);
        auto second = fetchAs(QStringLiteral("second"), true, &results, &seen);
        // Logged once, and before any answer: the first call starts the request and the second one
        // joins it.
        QCOMPARE(log.withStart("Collapsing duplicate concurrent call to fetchLoginType for "
                               "endpoint: user_login_type")
                     .size(),
                 1);
        QVERIFY(app->server.waitForHeld(kLoginTypePath, 1));
        // While the answer is held neither caller may have a result, not even the one that joined.
        QVERIFY(results.isEmpty());
        QVERIFY(app->server.releaseHeld(kLoginTypePath));
        QVERIFY(app->waitUntil([&] { return results.size() == 2; }));
        QCOMPARE(app->server.requestsTo(kLoginTypePath).size(), 1);
        QCOMPARE(results.at(0)->loginType, std::optional<QString>(QStringLiteral("Garage")));
        QCOMPARE(results.at(1)->loginType, std::optional<QString>(QStringLiteral("Garage")));
        // Sharing covers the request, not the callbacks: each caller's own callback runs, in the
        // order of the calls.
        QCOMPARE(seen, (QStringList{"first:Garage", "second:Garage"}));
        QCOMPARE(app->navigator->stackNames(), QStringList{"/garage"});
        // The stored value is in lower case, while the entity given to the callers keeps the
        // server's "Garage".
        QCOMPARE(app->fakes.preferences->getString(Constants::kSelectedLoginType),
                 std::optional<QString>(QStringLiteral("garage")));

        // Once it ended, the next call sends a request of its own.
        testsupport::runTask(LoginTypeHelper::fetchLoginType(false));
        // The shared request is forgotten when it ends. It is not a cache, so a later call gets a
        // fresh answer.
        QCOMPARE(app->server.requestsTo(kLoginTypePath).size(), 2);
    }

    void storesAndMovesByTheAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("currentRoute");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("routeAfter");
        using Stored = std::optional<QString>;
        // The answer is put in lower case before it is matched with a role, so "Garage" fits
        // "/garage" and the stack keeps its single entry.
        QTest::newRow("capital letter, already there")
            << QByteArray("{\"login_type\":\"Garage\"}") << "/garage" << Stored("garage")
            << "/garage";
        QTest::newRow("capital letter, elsewhere") << QByteArray("{\"login_type\":\"Garage\"}")
                                                   << "/customer" << Stored("garage") << "/garage";
        // Trimming applies to the stored value and not to the move: "garage " is stored as
        // "garage" but matches no role, so the user stays on "/customer".
        QTest::newRow("trailing blank: stored trimmed, no move")
            << QByteArray("{\"login_type\":\"garage \"}") << "/customer" << Stored("garage")
            << "/customer";
        QTest::newRow("type outside the table: stored, no move")
            << QByteArray("{\"login_type\":\"admin\"}") << "/customer" << Stored("admin")
            << "/customer";
        QTest::newRow("shop employee") << QByteArray("{\"login_type\":\"shop_employee\"}")
                                       << "/shop" << Stored("shop_employee") << "/shopEmployee";
        // The status field is not consulted here. The route is "/salesmen", so route names cannot
        // be derived from the login type.
        QTest::newRow("salesman, status 0 still counts")
            << QByteArray("{\"status\":0,\"login_type\":\"salesman\"}") << "/customer"
            << Stored("salesman") << "/salesmen";
        // "customer" is the value the test stores beforehand; an answer without a type must
        // neither clear nor replace it.
        QTest::newRow("no login type: stored value kept")
            << QByteArray("{\"status\":1}") << "/garage" << Stored("customer") << "/garage";
    }
    void storesAndMovesByTheAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, currentRoute);
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, routeAfter);
        // Stored for every row, so that "nothing was written" can be told from "something was
        // written".
        app->fakes.preferences->setString(Constants::kSelectedLoginType,
                                          QStringLiteral("customer"));
        QVERIFY(app->navigator->replaceAllNamed(currentRoute));
        answerLoginType(answer);
        const Result result = testsupport::runTask(LoginTypeHelper::fetchLoginType(true));
        QVERIFY(result.has_value());
        QCOMPARE(app->fakes.preferences->getString(Constants::kSelectedLoginType), stored);
        QCOMPARE(app->navigator->stackNames(), QStringList{routeAfter});
        // A page shown for the row may have asked on the same path before, so the list can be
        // longer than one and the latest request is taken.
        const auto sent = app->server.requestsTo(QStringLiteral("/api/user_login_type")).last();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        // The request carries an empty JSON object, which is not the same as an empty body.
        QCOMPARE(sent.body, QByteArray("{}"));
    }

    void failuresGiveNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("logged");
        // The body holds a valid login type, so it is the HTTP status alone that makes this a
        // failure. It leaves no log line, unlike a body that cannot be parsed.
        QTest::newRow("HTTP 500 is silent")
            << 500 << QByteArray("{\"login_type\":\"shop\"}") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << true;
    }
    void failuresGiveNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, logged);
        answerLoginType(body, status);
        testsupport::LogCapture log;
        QList<Result> results;
        QStringList seen;
        testsupport::runTask(fetchAs(QStringLiteral("a"), true, &results, &seen));
        // The caller gets an empty optional and carries on; an exception leaving the fetch would
        // have skipped the append and left the list empty.
        QCOMPARE(results.size(), 1);
        QVERIFY(!results.first().has_value());
        // The callback is for successful answers, so a failure reaches the caller through the
        // empty result alone.
        QVERIFY(seen.isEmpty());
        QCOMPARE(app->navigator->stackNames(), QStringList{"/customer"});
        // Checks for the key, as even an empty string stored after a failure would be wrong.
        QVERIFY(!app->fakes.preferences->containsKey(Constants::kSelectedLoginType));
        QCOMPARE(log.withStart("Error fetching Login Type: ").size(), logged ? 1 : 0);
    }

    void updateHoldsTheLoadingFlag() {
        answerLoginType("{\"login_type\":\"customer\"}");
        QObject owner;
        platform::state::Rx<bool> loading(false);
        platform::state::Rx<std::optional<LoginTypeEntity>> result;
        QList<bool> flags;
        const auto subscription = loading.listen([&flags](bool value) { flags << value; });
        testsupport::runTask(LoginTypeHelper::fetchAndUpdateLoginType(&owner, loading, result));
        // Raised once and lowered once. The false held at the start is not reported to the
        // listener.
        QCOMPARE(flags, (QList<bool>{true, false}));
        QCOMPARE(result.get()->loginType, std::optional<QString>(QStringLiteral("customer")));
    }

    // A late answer moves only the window that asked, and only while the route that asked is
    // still shown there; another window made current meanwhile stays where it is.
    void lateAnswerMovesOnlyTheAskingWindow_data() {
        QTest::addColumn<bool>("leaveTheAskingRoute");
        QTest::addColumn<QStringList>("askingAfter");
        QTest::newRow("asking route still shown") << false << QStringList{"/garage"};
        QTest::newRow("asking route left meanwhile") << true << QStringList{"/profile"};
    }
    void lateAnswerMovesOnlyTheAskingWindow() {
        QFETCH(bool, leaveTheAskingRoute);
        QFETCH(QStringList, askingAfter);
        PlainWindow asking;
        PlainWindow other;
        // An endpoint of its own, so that no request of the fixture's home joins this one.
        const QString endpoint = QStringLiteral("user_login_type_late");
        const QString path = QStringLiteral("/api/") + endpoint;
        app->server.setAnswer(
            path, FakeAnswer::json("{\"status\":1,\"login_type\":\"garage\"}").heldBack());
        // The navigator that is current at the moment of the call is the one that counts as
        // asking, so this has to come before the fetch.
        asking.navigator->makeCurrent();
        QObject owner;
        platform::state::Rx<bool> loading(false);
        platform::state::Rx<std::optional<LoginTypeEntity>> result;
        // Runs up to the wait for the held answer and then returns here. Everything until
        // releaseHeld() happens while the fetch is suspended.
        auto update = LoginTypeHelper::fetchAndUpdateLoginType(&owner, loading, result, endpoint);
        QVERIFY(app->server.waitForHeld(path, 1));

        if (leaveTheAskingRoute)
            asking.navigator->replaceAllNamed(QStringLiteral("/profile"));
        // Made current after the call but before the answer. If the navigator were looked up when
        // the answer arrives, this window would move to "/garage" instead.
        other.navigator->makeCurrent();
        QVERIFY(app->server.releaseHeld(path));
        // The flag was raised when the fetch began, so seeing it lowered means that the answer has
        // been handled.
        QVERIFY(app->waitUntil([&] { return !loading.get(); }));
        testsupport::runTask(std::move(update));

        // The result is stored in both rows; leaving the route stops the move, not the update.
        QCOMPARE(result.get()->loginType, std::optional<QString>(QStringLiteral("garage")));
        QCOMPARE(asking.navigator->stackNames(), askingAfter);
        // Neither the window that is current now nor the fixture's own one may follow the answer,
        // so both still show their starting route.
        QCOMPARE(other.navigator->stackNames(), QStringList{"/customer"});
        QCOMPARE(app->navigator->stackNames(), QStringList{"/customer"});
    }

    // The holders belong to a controller that may go away while the request runs.
    void updateLeavesTheHoldersOfAGoneOwnerAlone() {
        app->server.setAnswer(kLoginTypePath,
                              FakeAnswer::json("{\"login_type\":\"customer\"}").heldBack());
        auto owner = std::make_unique<QObject>();
        auto loading = std::make_unique<platform::state::Rx<bool>>(false);
        auto result = std::make_unique<platform::state::Rx<std::optional<LoginTypeEntity>>>();
        bool done = false;
        // The pointers are passed as parameters because a coroutine copies those into its frame.
        // Captures would live in the lambda object and be lost if it went away before the
        // coroutine resumed.
        auto run = [](const QObject* o, platform::state::Rx<bool>* l,
                      platform::state::Rx<std::optional<LoginTypeEntity>>* r,
                      bool* finished) -> QCoro::Task<> {
            co_await LoginTypeHelper::fetchAndUpdateLoginType(o, *l, *r);
            *finished = true;
        };
        auto task = run(owner.get(), loading.get(), result.get(), &done);
        // True straight after the call: the first write to the holders happens before the first
        // wait, while they still exist.
        QVERIFY(loading->get());
        // From here on the three pointers held by the suspended task dangle. The helper has to
        // notice that the owner is gone before it touches loading or result again.
        owner.reset();
        loading.reset();
        result.reset();
        QVERIFY(app->server.waitForHeld(kLoginTypePath, 1));
        QVERIFY(app->server.releaseHeld(kLoginTypePath));
        // done is set after the co_await, so the fetch has to end normally even though nobody is
        // left to take its result.
        QVERIFY(app->waitUntil([&done] { return done; }));
    }

    void stepDecidesTheProfileDialog_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("dialogCall");
        // A missing step counts as 0, as does text that is not a number, so the profile dialog is
        // shown in both cases.
        QTest::newRow("absent") << QByteArray("{\"status\":1}") << 0 << "show 0";
        QTest::newRow("not a number")
            << QByteArray("{\"registration_step\":\"abc\"}") << 0 << "show 0";
        // Text and numbers are both accepted as the step.
        QTest::newRow("2 as text") << QByteArray("{\"registration_step\":\"2\"}") << 2 << "show 2";
        QTest::newRow("3 as number") << QByteArray("{\"registration_step\":3}") << 3 << "show 3";
        // The limit: steps 0 to 3 show the dialog, 4 and above close it.
        QTest::newRow("4") << QByteArray("{\"registration_step\":4}") << 4 << "close";
        QTest::newRow("7") << QByteArray("{\"registration_step\":\"7\"}") << 7 << "close";
    }
    void stepDecidesTheProfileDialog() {
        QFETCH(QByteArray, answer);
        QFETCH(int, step);
        QFETCH(QString, dialogCall);
        app->server.setAnswer(kStepPath, FakeAnswer::json(answer));
        QStringList calls;
        LoginTypeHelper::StepCallbacks callbacks;
        callbacks.onStepFetched = [&calls](StepCounterEntity, int number) {
            calls << QStringLiteral("fetched %1").arg(number);
            return noop();
        };
        // Taken before the fetch, to compare with the widget the callback receives. Any other
        // widget adds " elsewhere" to the entry and fails the comparison.
        QWidget* page = app->navigator->currentPage();
        callbacks.showCustomDialog = [&calls, page](QWidget* context, int number) {
            calls
                << QStringLiteral("show %1%2").arg(number).arg(context == page ? "" : " elsewhere");
            return noop();
        };
        callbacks.onDialogShouldClose = [&calls](QWidget*) {
            calls << QStringLiteral("close");
            return noop();
        };
        QObject owner;
        platform::state::Rx<bool> loading(false);
        platform::state::Rx<std::optional<StepCounterEntity>> result;
        testsupport::runTask(
            LoginTypeHelper::fetchAndUpdateStep(&owner, loading, callbacks, result));
        // Compares order and number: the step is reported first, then exactly one of show and
        // close follows. For the answer "2" the list is "fetched 2", "show 2".
        QCOMPARE(calls, (QStringList{QStringLiteral("fetched %1").arg(step), dialogCall}));
        // Written for the fallback too: with no step in the answer the preference holds 0 and is
        // not absent.
        QCOMPARE(app->fakes.preferences->getInt(Constants::kRegistrationStep),
                 std::optional<qint64>(step));
        QVERIFY(result.get().has_value());
        QVERIFY(!loading.get());
    }

    void stepWithoutPageCallsNoDialog() {
        app->server.setAnswer(QStringLiteral("/api/custom_step"),
                              FakeAnswer::json("{\"registration_step\":1}"));
        app->window.reset(); // the navigator goes with its window
        QStringList calls;
        LoginTypeHelper::StepCallbacks callbacks;
        // Step 1 would show the dialog if there were a page to show it on. The other two callbacks
        // stay unset, which the helper has to allow.
        callbacks.showCustomDialog = [&calls](QWidget*, int) {
            calls << QStringLiteral("show");
            return noop();
        };
        platform::state::Rx<bool> loading(false);
        const auto entity = testsupport::runTask(
            LoginTypeHelper::fetchStep(nullptr, QStringLiteral("custom_step"), loading, callbacks));
        // Without a page just the dialog is dropped; the step is still fetched and returned.
        QVERIFY(entity.has_value());
        QVERIFY(calls.isEmpty());
        QCOMPARE(app->server.requestsTo(QStringLiteral("/api/custom_step")).size(), 1);
    }

    void stepFailures() {
        app->server.setAnswer(kStepPath, FakeAnswer::json("{\"registration_step\":1}", 404));
        platform::state::Rx<bool> loading(false);
        // std::nullopt picks the default endpoint, the one served at kStepPath. The body holds a
        // valid step, so it is the 404 that empties the result.
        QVERIFY(!testsupport::runTask(LoginTypeHelper::fetchStep(nullptr, std::nullopt, loading)));
        QVERIFY(!app->fakes.preferences->containsKey(Constants::kRegistrationStep));
        app->server.setAnswer(kStepPath, FakeAnswer::raw("oops", "text/plain"));
        // Capturing starts after the 404 call, so the single line counted below belongs to the
        // unreadable answer.
        testsupport::LogCapture log;
        QVERIFY(!testsupport::runTask(LoginTypeHelper::fetchStep(nullptr, std::nullopt, loading)));
        QCOMPARE(log.withStart("Error fetching Step Counter: ").size(), 1);
        // Both failures used this same flag, and it has to be down again after them.
        QVERIFY(!loading.get());
    }

    void storedRole_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: none stored
        QTest::addColumn<std::optional<QString>>("loginType");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("salesman");
        QTest::addColumn<bool>("employee");
        using Type = std::optional<QString>;
        QTest::newRow("none") << QVariant() << Type() << false << false << false;
        // The role is put in lower case when it is read, so older or oddly written values still
        // match.
        QTest::newRow("Customer") << QVariant("Customer") << Type("customer") << true << false
                                  << false;
        QTest::newRow("salesman") << QVariant("salesman") << Type("salesman") << false << true
                                  << false;
        // Both employee kinds count as employees, and neither of them as customer or salesman.
        QTest::newRow("GARAGE_EMPLOYEE")
            << QVariant("GARAGE_EMPLOYEE") << Type("garage_employee") << false << false << true;
        QTest::newRow("shop_employee")
            << QVariant("shop_employee") << Type("shop_employee") << false << false << true;
        // A number under the role's key reads as no role at all and not as the text "5".
        QTest::newRow("stored with another kind")
            << QVariant(5) << Type() << false << false << false;
    }
    void storedRole() {
        QFETCH(QVariant, stored);
        QFETCH(std::optional<QString>, loginType);
        QFETCH(bool, customer);
        QFETCH(bool, salesman);
        QFETCH(bool, employee);
        // The variant's type decides how the value is stored: an int as an integer, other valid
        // values as text, and an invalid one not at all.
        if (stored.typeId() == QMetaType::Int)
            app->fakes.preferences->setInt(Constants::kSelectedLoginType, stored.toInt());
        else if (stored.isValid())
            app->fakes.preferences->setString(Constants::kSelectedLoginType, stored.toString());
        QCOMPARE(LoginTypeHelper::getLoginType(), loginType);
        QCOMPARE(LoginTypeHelper::isCustomer(), customer);
        QCOMPARE(LoginTypeHelper::isSalesman(), salesman);
        QCOMPARE(EmployeeHelper::isEmployeeUser(), employee);
    }

    void employeeProfileId_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<std::optional<QString>>("id");
        using Id = std::optional<QString>;
        QTest::newRow("integer") << "garage_employee" << QVariant(qint64(57)) << Id("57");
        QTest::newRow("text") << "shop_employee" << QVariant("57") << Id("57");
        // Zero means no id, whether it is stored as a number or as text.
        QTest::newRow("zero") << "garage_employee" << QVariant(qint64(0)) << Id();
        QTest::newRow("zero as text") << "garage_employee" << QVariant("0") << Id();
        QTest::newRow("not a number") << "garage_employee" << QVariant("x7") << Id();
        QTest::newRow("none stored") << "garage_employee" << QVariant() << Id();
        // The user id is valid, but "garage" is not an employee role, so no employee id is given.
        QTest::newRow("owner") << "garage" << QVariant(qint64(57)) << Id();
    }
    void employeeProfileId() {
        QFETCH(QString, loginType);
        QFETCH(QVariant, userId);
        QFETCH(std::optional<QString>, id);
        app->fakes.preferences->setString(Constants::kSelectedLoginType, loginType);
        // A qint64 in a QVariant has the type LongLong, not Int, so this test has to check for
        // another type than storedRole() does.
        if (userId.typeId() == QMetaType::LongLong)
            app->fakes.preferences->setInt(Constants::kUserId, userId.toLongLong());
        else if (userId.isValid())
            app->fakes.preferences->setString(Constants::kUserId, userId.toString());
        QCOMPARE(EmployeeHelper::getEmployeeProfileId(), id);
    }
};

VELKORA_TEST(LoginTypeHelperTest)
#include "tst_login_type_helper.moc"
