/*
 * Runs branch changes through BranchChangeHelper against the API double and checks what they
 * touch: the request, the route, the toast, the stored branch id, the caller's holders, the cached
 * lists and the refreshes that follow. The tests register controllers in the shared registry,
 * where the change finds the ones to refresh; with none registered, only the change itself is
 * sent. A table covers server answers and routes, and separate tests cover a missing id, an
 * unreadable answer, a double press and the way through the home controller. That last way needs
 * the hooks installed first, and they are global, so those tests clear the branch hook at their
 * end.
 */
#include "support/test_registry.h"

#include "context_fixture.h"
#include "context_metatypes.h"
#include "profile_answers.h"

#include "corvane/app_startup.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/garage_emp_home_hooks.h"
#include "corvane/widget/screen/profile/controllers/branch_change_helper.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using contexttest::ApiEnvironment;
using contexttest::AppWindow;
using corvane::BranchChangeHelper;
using corvane::BranchProfileController;
using corvane::Constants;
using corvane::CustomListController;
using corvane::GarageEmpHomeController;
using corvane::GetBranchListBranchs;
using corvane::ProfileDetailController;
using platform::state::Registry;
using platform::state::Rx;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// The server double's own calls take this full path, while env.answer() and requestsTo() take the
// bare endpoint name "change_branch".
const QString kChangePath = QStringLiteral("/api/change_branch");
// The message differs from the expected toast "Branch changed successfully", so the tests notice
// if the server's text were shown after a success.
const QByteArray kAccepted = R"({"status":1,"message":"Branch changed"})";
// Holds one branch, so a list of size 1 shows that the refresh ran and was read.
const QByteArray kBranches = R"({"status":1,"branchs":[{"id":5,"is_branch":"garage"}]})";

// Either argument may be std::nullopt, which leaves that field absent, as in a record without an
// id or a kind.
GetBranchListBranchs branchOf(std::optional<qint64> id, std::optional<QString> kind) {
    GetBranchListBranchs branch;
    branch.id = id;
    branch.isBranch = std::move(kind);
    return branch;
}

// The caller's state: the chosen and active branches and the loading flag.
struct Holders {
    BranchChangeHelper::BranchHolder chosen;
    BranchChangeHelper::BranchHolder active;
    Rx<bool> loading{false};

    // The task works on these members while it is suspended, so the Holders object has to live
    // until the task has ended.
    QCoro::Task<> change(GetBranchListBranchs branch) {
        return BranchChangeHelper::changeBranch(std::move(branch), chosen, loading, active);
    }
};

// The returned pointer is the registered instance itself, so a test can prepare it and later read
// what the change did to it.
template <typename T>
std::shared_ptr<T> registerNew() {
    return Registry::instance().put<T>([] { return std::make_shared<T>(); });
}

// The cast gives QCOMPARE the same type on both sides when the count is compared with an int.
int requestCount(const ApiEnvironment& env, const char* endpoint) {
    return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
}

} // namespace

// There is no init(): each test builds its environment first and its window second, so the window
// is destroyed before the services it may use.
class BranchChangeTest : public QObject {
    Q_OBJECT
private slots:
    // The expected columns go together. A move to another home gives tab 0, no toast and no home
    // refresh; staying gives tab -1, the success toast and a home refresh; a refused change gives
    // tab -1, a failure text and neither "changed" nor "homeRefreshed".
    void changesTheBranch_data() {
        QTest::addColumn<QString>("startRoute");
        QTest::addColumn<std::optional<QString>>("kind");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("refreshesFail");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("initialTab");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("homeRefreshed");

        const QString success = QStringLiteral("Branch changed successfully");
        const QString failed = QStringLiteral("Failed to change branch");
        const std::optional<QString> garage = QStringLiteral("garage");
        const std::optional<QString> shop = QStringLiteral("shop");
        // The body says the change was accepted, yet the HTTP status decides and the change counts
        // as failed.
        QTest::newRow("HTTP 500") << "/shop" << garage << 500 << kAccepted << false << "/shop" << -1
                                  << failed << false << false;
        QTest::newRow("status 0 with message")
            << "/shop" << garage << 200 << QByteArray(R"({"status":0,"message":"Branch is off"})")
            << false << "/shop" << -1 << QStringLiteral("Branch is off") << false << false;
        QTest::newRow("status 0 without message")
            << "/shop" << garage << 200 << QByteArray(R"({"status":0})") << false << "/shop" << -1
            << failed << false << false;
        // Only a numeric 1 is a success; the text "1" is treated like a refusal without a message.
        QTest::newRow("status as text")
            << "/shop" << garage << 200 << QByteArray(R"({"status":"1"})") << false << "/shop" << -1
            << failed << false << false;
        QTest::newRow("garage branch from /shop") << "/shop" << garage << 200 << kAccepted << false
                                                  << "/garage" << 0 << QString() << true << false;
        // The kind is matched without regard to case, so "GARAGE" leads to "/garage" as well.
        QTest::newRow("garage branch in capitals from /shop")
            << "/shop" << std::optional<QString>(QStringLiteral("GARAGE")) << 200 << kAccepted
            << false << "/garage" << 0 << QString() << true << false;
        // This screen already suits a shop branch, so the user stays on it and is not sent to
        // "/shop". The "/garagereviews" row below shows the same for a garage branch.
        QTest::newRow("shop branch from /customerlist")
            << "/customerlist" << shop << 200 << kAccepted << false << "/customerlist" << -1
            << success << true << true;
        QTest::newRow("shop branch from /garage") << "/garage" << shop << 200 << kAccepted << false
                                                  << "/shop" << 0 << QString() << true << false;
        QTest::newRow("garage branch from /garagereviews")
            << "/garagereviews" << garage << 200 << kAccepted << false << "/garagereviews" << -1
            << success << true << true;
        QTest::newRow("salesmen branch from /garage")
            << "/garage" << std::optional<QString>(QStringLiteral("salesmen")) << 200 << kAccepted
            << false << "/salesmen" << 0 << QString() << true << false;
        QTest::newRow("salesmen branch on /salesmen")
            << "/salesmen" << std::optional<QString>(QStringLiteral("salesmen")) << 200 << kAccepted
            << false << "/salesmen" << -1 << success << true << true;
        // Without a known kind there is no home to move to, but the change still counts: the id is
        // stored and the data is refreshed in place.
        QTest::newRow("kind absent") << "/shop" << std::optional<QString>() << 200 << kAccepted
                                     << false << "/shop" << -1 << success << true << true;
        QTest::newRow("kind unknown")
            << "/shop" << std::optional<QString>(QStringLiteral("warehouse")) << 200 << kAccepted
            << false << "/shop" << -1 << success << true << true;
        // The change is already accepted when the refreshes run, so their failure neither undoes
        // it nor alters the toast.
        QTest::newRow("failing refreshes") << "/garage" << garage << 200 << kAccepted << true
                                           << "/garage" << -1 << success << true << true;
    }
    void changesTheBranch() {
        QFETCH(QString, startRoute);
        QFETCH(std::optional<QString>, kind);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, refreshesFail);
        QFETCH(QString, route);
        QFETCH(int, initialTab);
        QFETCH(QString, toast);
        QFETCH(bool, changed);
        QFETCH(bool, homeRefreshed);

        ApiEnvironment env;
        AppWindow app(startRoute);
        env.answer(QStringLiteral("change_branch"), answer, httpStatus);
        env.answer(QStringLiteral("branch_list"), kBranches, refreshesFail ? 500 : 200);
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer,
                   refreshesFail ? 500 : 200);
        env.answer(QStringLiteral("user_registration_step"),
                   R"({"status":1,"registration_step":"4"})");
        // No login type: the home's own login-type refresh moves nobody.
        env.answer(QStringLiteral("user_login_type"), R"({"status":1})");
        const auto branches = registerNew<BranchProfileController>();
        const auto profile = registerNew<ProfileDetailController>();
        const auto home = registerNew<GarageEmpHomeController>();
        // The home loads its login type by itself once registered. That load must end before the
        // requests are counted, or a late one would pass for a refresh caused by the change.
        QVERIFY(hometest::spinUntil([&] {
            return home->loginTypeData.get().has_value() && !home->isInitialLoading.get();
        }));
        const int loginTypeFetches = requestCount(env, "user_login_type");
        const GetBranchListBranchs branch = branchOf(5, kind);
        Holders holders;
        // The old branch's cached records, a master every branch shares and the user's cart.
        const auto lists = registerNew<CustomListController>();
        // One default entry per list is enough, as only the sizes are compared afterwards.
        lists->customerList.assignAll({corvane::CustomerListData{}});
        lists->vehicleCategoryList.assignAll({corvane::VehicleCategoryVehicleCategory{}});
        lists->cartProductList.assignAll({corvane::DashboardShopProductListItems{}});

        runTask(holders.change(branch));

        // Emptied exactly when the change was accepted; after a refusal the old branch stays
        // active and its entry must remain.
        QCOMPARE(lists->customerList.isEmpty(), changed);
        QCOMPARE(lists->vehicleCategoryList.size(), qsizetype(1));
        QCOMPARE(lists->cartProductList.size(), qsizetype(1));

        const auto sent = env.requestsTo(QStringLiteral("change_branch"));
        QCOMPARE(sent.size(), 1);
        // valueOf() gives the value with its JSON quotes, so this also checks that the id 5 is
        // sent as text and not as a number.
        QCOMPARE(hometest::valueOf(sent.first(), "branch_id"), QStringLiteral("\"5\""));
        QCOMPARE(app.navigator.currentRoute(), route);
        QCOMPARE(app.initialTab(), initialTab);
        // A move replaces the stack and does not push onto it, so going back cannot lead to a page
        // of the old branch.
        QCOMPARE(app.navigator.depth(), 1);
        QCOMPARE(app.toast(), toast);
        QVERIFY(!holders.loading.get());
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedBranchId),
                 changed ? std::optional<QString>(QStringLiteral("5")) : std::nullopt);
        QCOMPARE(holders.chosen.get().has_value(), changed);
        QCOMPARE(holders.active.get().has_value(), changed);
        // The holders are empty after a refusal, so they are read only when a change is expected.
        if (changed) {
            QCOMPARE(holders.chosen.get()->id, std::optional<qint64>(5));
            QCOMPARE(holders.active.get()->id, std::optional<qint64>(5));
        }
        QCOMPARE(requestCount(env, "branch_list"), changed ? 1 : 0);
        QCOMPARE(requestCount(env, "getprofile"), changed ? 1 : 0);
        // Compared with the count taken before the change; a refresh may ask more than once, so
        // any increase counts.
        QCOMPARE(requestCount(env, "user_login_type") > loginTypeFetches, homeRefreshed);
        // A refresh answered with HTTP 500 brings no list, so the size is checked only for the
        // rows where it succeeds.
        if (changed && !refreshesFail)
            QCOMPARE(branches->branchList.size(), qsizetype(1));
    }

    void aBranchWithoutIdChangesNothing() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/shop"));
        Holders holders;
        // Without an id there is nothing to send, so the call ends silently: no request, no toast
        // and the loading flag left off.
        runTask(holders.change(branchOf(std::nullopt, QStringLiteral("garage"))));
        QVERIFY(env.server.requests().isEmpty());
        QVERIFY(!holders.loading.get());
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/shop"));
        QCOMPARE(app.toast(), QString());
    }

    void aFailedRequestIsReported() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/shop"));
        // The body is not JSON, which takes the error path and not the refusal path of a readable
        // answer with status 0.
        env.server.setAnswer(kChangePath, FakeAnswer::raw("<html>", "text/html"));
        Holders holders;
        runTask(holders.change(branchOf(5, QStringLiteral("garage"))));
        // Only the fixed beginning is compared, since the rest is the text of the error; on a
        // mismatch the whole toast is printed.
        QVERIFY2(app.toast().startsWith(QStringLiteral("Error changing branch: ")),
                 qPrintable(app.toast()));
        QVERIFY(!holders.loading.get());
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedBranchId), std::nullopt);
    }

    void withoutRegisteredControllersOnlyTheChangeIsSent() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/garage"));
        env.answer(QStringLiteral("change_branch"), kAccepted);
        Holders holders;
        runTask(holders.change(branchOf(5, QStringLiteral("garage"))));
        // The full list of endpoints is compared, so a branch list, profile or login type request
        // would fail the test too.
        QCOMPARE(env.endpointsCalled(), QStringList{QStringLiteral("change_branch")});
        QCOMPARE(app.toast(), QStringLiteral("Branch changed successfully"));
    }

    void aDoublePressSendsOneRequest() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/shop"));
        // The answer is kept back until releaseHeld(), so the first change is still waiting when
        // the second one is made.
        env.server.setAnswer(kChangePath, FakeAnswer::json(kAccepted).heldBack());
        Holders holders;
        const auto first = contexttest::start(holders.change(branchOf(5, QStringLiteral("shop"))));
        // A QCoro task runs at once up to its first suspension, so the flag is already set when
        // start() returns.
        QVERIFY(holders.loading.get());
        QVERIFY(env.server.waitForHeld(kChangePath, 1));
        // The second pick returns at once.
        runTask(holders.change(branchOf(6, QStringLiteral("garage"))));
        // The second call must not switch off the flag, which still belongs to the first change.
        QVERIFY(holders.loading.get());

        QVERIFY(env.server.releaseHeld(kChangePath));
        QVERIFY(hometest::spinUntil([&] { return *first; }));
        QCOMPARE(env.requestsTo(QStringLiteral("change_branch")).size(), 1);
        // Branch 5 comes from the first press; a 6 here would mean that the ignored pick had got
        // through.
        QCOMPARE(holders.active.get()->id, std::optional<qint64>(5));
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/shop"));
        QVERIFY(!holders.loading.get());
    }

    void theHomesBranchChangeRunsTheInstalledHook() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/shop"));
        env.answer(QStringLiteral("change_branch"), kAccepted);
        // The home reaches the branch change through this hook, so it has to be installed before
        // changeBranch() is called.
        corvane::AppStartup::installHooks();
        const auto home = registerNew<GarageEmpHomeController>();
        const auto branches = registerNew<BranchProfileController>();
        home->branchProfileController = branches;

        runTask(home->changeBranch(branchOf(5, QStringLiteral("garage"))));

        QCOMPARE(env.requestsTo(QStringLiteral("change_branch")).size(), 1);
        QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/garage"));
        // The home passes its own two holders to the change, and both must end up with the new
        // branch.
        QCOMPARE(home->dropdownBranch.get()->id, std::optional<qint64>(5));
        QCOMPARE(home->selectedBranch.get()->id, std::optional<qint64>(5));
        // The hook is global and would stay in place for the tests that follow.
        corvane::GarageEmpHomeHooks::setBranchChange({});
    }

    void aHomeGoneDuringTheChangeIsNotTouched() {
        ApiEnvironment env;
        AppWindow app(QStringLiteral("/shop"));
        env.server.setAnswer(kChangePath, FakeAnswer::json(kAccepted).heldBack());
        corvane::AppStartup::installHooks();
        // Not const, unlike in the other tests, because this pointer has to be released while the
        // request is still open.
        auto home = registerNew<GarageEmpHomeController>();
        const auto branches = registerNew<BranchProfileController>();
        home->branchProfileController = branches;
        const auto done =
            contexttest::start(home->changeBranch(branchOf(5, QStringLiteral("shop"))));
        QVERIFY(env.server.waitForHeld(kChangePath, 1));

        // Both the registry's reference and the test's own one must go, or the home would stay
        // alive and the case would not arise.
        Registry::instance().remove<GarageEmpHomeController>({}, true);
        home.reset();
        // processEvents() alone does not deliver deferred deletions here, so they are sent
        // explicitly; the loop repeats because a deletion may post further ones.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        QVERIFY(env.server.releaseHeld(kChangePath));
        // The answer arrives when the home is already gone. The task must still run to its end,
        // and as "/shop" suits a shop branch, it shows the success toast.
        QVERIFY(hometest::spinUntil([&] { return *done; }));
        QCOMPARE(app.toast(), QStringLiteral("Branch changed successfully"));
        corvane::GarageEmpHomeHooks::setBranchChange({});
    }
};

VELKORA_TEST(BranchChangeTest)
#include "tst_branch_change.moc"
