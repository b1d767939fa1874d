/*
 * Drives CoreBusinessRefreshHelper against a fake profile server and a fake clock, and
 * CoreBusinessRefreshMixin against a window with a navigator. The helper tests set up an
 * environment, a registered profile and a helper on top of it, load into a Form and then compare
 * its fields, the ids its callback received and the number of requests sent. Holding an answer
 * back keeps a profile load in flight, so waiting can be stepped through by advancing the clock.
 * The mixin tests move between routes, let the event loop turn and count the refreshes.
 */
#include "support/test_registry.h"

#include "corvane/profile_controller/load_on_clock.h"

#include "context_fixture.h"
#include "profile_answers.h"

#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/helper/core_business_refresh_mixin.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

#include <stdexcept>

using contexttest::ApiEnvironment;
using contexttest::kProfilePath;
using corvane::CoreBusinessRefreshHelper;
using corvane::CoreBusinessRefreshMixin;
using corvane::TextEditingController;
using platform::state::Rx;
using testsupport::FakeAnswer;
using testsupport::LogCapture;
using testsupport::runTask;

// Needed for the id column of readsTheIdInEachForm_data. It stands at global scope, as the macro
// demands.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// A form's core-business fields and the ids handed to its sub-category callback.
struct Form {
    TextEditingController text;
    Rx<QString> name;
    Rx<std::optional<qint64>> id;
    // One entry per callback run, in order, so a repeated run for id 12 would show up as {12, 12}.
    QList<qint64> loaded;

    // The returned callback captures this, so the Form must stay alive and in place for as long as
    // a load may still call it. Its body has no suspension point: the co_return is there to make
    // the lambda a coroutine with the required return type.
    CoreBusinessRefreshHelper::SubCategoryLoaded callback() {
        return [this](qint64 newId) -> QCoro::Task<> {
            loaded.append(newId);
            co_return;
        };
    }
    // Hands the helper this form's own fields and no owner object. The Form therefore has to
    // outlive the task.
    QCoro::Task<> load(CoreBusinessRefreshHelper& helper) {
        return helper.loadCoreBusinessFromProfile(&text, name, id, callback());
    }
};

// Runs `task` to its end without moving the fake clock: it needs no wait.
bool endsWithoutWaiting(QCoro::Task<> task) {
    // The flag behind done turns true when the task has ended. Since the clock stands still here,
    // a load that waited on it would leave the flag false, and the spin would report failure.
    const auto done = contexttest::start(std::move(task));
    return hometest::spinUntil([&] { return *done; });
}

} // namespace

// Covers the helper alone, without widgets. With kProfileAnswer a successful load gives the name
// LAUNDRY and the sub-category id 12.
class CoreBusinessRefreshTest : public QObject {
    Q_OBJECT
private slots:
    void waitsForTheLoadThatRuns() {
        ApiEnvironment env;
        // The held answer keeps the profile's own load unfinished, so the helper meets a load that
        // is already running.
        env.server.setAnswer(kProfilePath,
                             FakeAnswer::json(contexttest::kProfileAnswer).heldBack());
        const auto profile = contexttest::registerProfile();
        const auto loading = contexttest::start(profile->fetchUserProfile());
        // The request must have reached the server before the helper starts. Otherwise the test
        // would not prove that the helper joined an existing load.
        QVERIFY(env.server.waitForHeld(kProfilePath, 1));

        CoreBusinessRefreshHelper helper(profile.get());
        Form form;
        const auto done = contexttest::start(form.load(helper));
        // After 1000 ms of fake time the helper is still waiting, because the answer has not been
        // released.
        contexttest::advance(env.clock, 1000);
        QVERIFY(!*done);
        QVERIFY(env.server.releaseHeld(kProfilePath));
        // The profile's load needs the clock to move before it can end, so this spin advances it
        // as well.
        QVERIFY(hometest::spinWithClock(env.clock, [&] { return *loading; }));
        // The helper waits on the fake clock too, and this extra 100 ms gives it time to notice
        // that the load has ended.
        contexttest::advance(env.clock, 100);
        QVERIFY(hometest::spinUntil([&] { return *done; }));

        // A single request proves that the helper took its values from the load it waited for and
        // did not send one itself.
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        QCOMPARE(form.name.get(), QStringLiteral("LAUNDRY"));
        QCOMPARE(form.text.text(), QStringLiteral("LAUNDRY"));
        QCOMPARE(form.id.get(), std::optional<qint64>(12));
        QCOMPARE(form.loaded, QList<qint64>{12});
    }

    void fetchesOnceWithoutCategoryDataWhenNothingLoads() {
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        CoreBusinessRefreshHelper helper(profile.get());
        Form form;

        // With no load in flight the helper starts the fetch itself, and the whole call completes
        // while the clock stands still.
        QVERIFY(endsWithoutWaiting(form.load(helper)));

        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        // The category data was skipped: the profile form's names were not filled.
        QCOMPARE(profile->natureOfBusinessController.text(), QString());
        QCOMPARE(form.name.get(), QStringLiteral("LAUNDRY"));
        QCOMPARE(form.loaded, QList<qint64>{12});
    }

    void givesUpAfterFiveSeconds() {
        ApiEnvironment env;
        env.server.setAnswer(kProfilePath,
                             FakeAnswer::json(contexttest::kProfileAnswer).heldBack());
        const auto profile = contexttest::registerProfile();
        const auto loading = contexttest::start(profile->fetchUserProfile());
        QVERIFY(env.server.waitForHeld(kProfilePath, 1));

        CoreBusinessRefreshHelper helper(profile.get());
        Form form;
        // A recognisable old value makes an unwanted overwrite visible. An empty field could not
        // show that one had been cleared.
        form.name.set(QStringLiteral("OLD"));
        const auto done = contexttest::start(form.load(helper));
        // The two steps pin the limit down: at 4900 ms the helper still waits, and at 4900 + 100 =
        // 5000 ms it has given up.
        contexttest::advance(env.clock, 4900);
        QVERIFY(!*done);
        contexttest::advance(env.clock, 100);
        QVERIFY(hometest::spinUntil([&] { return *done; }));

        // Still loading: no second request, the fields as they were.
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        QCOMPARE(form.name.get(), QStringLiteral("OLD"));
        QCOMPARE(form.id.get(), std::nullopt);
        // No id was taken over, so the sub-category callback did not run either.
        QVERIFY(form.loaded.isEmpty());

        // The profile's load is still in flight after the helper has given up. It is brought to
        // its end here so that it does not outlive the objects of this test.
        QVERIFY(env.server.releaseHeld(kProfilePath));
        QVERIFY(hometest::spinWithClock(env.clock, [&] { return *loading; }));
    }

    // The id may come as text or as a number, and both must be read as 12. When it is absent, the
    // name is still taken over and the id stays empty.
    void readsTheIdInEachForm_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::newRow("text") << contexttest::kProfileWithTextId << QStringLiteral("LAUNDRY")
                              << std::optional<qint64>(12);
        QTest::newRow("integer") << contexttest::kProfileAnswer << QStringLiteral("LAUNDRY")
                                 << std::optional<qint64>(12);
        QTest::newRow("absent") << contexttest::kProfileWithoutId << QStringLiteral("TYRE SHOP")
                                << std::optional<qint64>();
    }
    void readsTheIdInEachForm() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(std::optional<qint64>, id);
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), answer);
        const auto profile = contexttest::registerProfile();
        CoreBusinessRefreshHelper helper(profile.get());
        Form form;

        QVERIFY(endsWithoutWaiting(form.load(helper)));
        QCOMPARE(form.name.get(), name);
        QCOMPARE(form.id.get(), id);
        // Without an id there is nothing to load sub-categories for, so the list is expected to
        // stay empty.
        QCOMPARE(form.loaded, id ? QList<qint64>{*id} : QList<qint64>{});

        // The same id again: the callback does not run again.
        QVERIFY(endsWithoutWaiting(form.load(helper)));
        QCOMPARE(form.loaded, id ? QList<qint64>{*id} : QList<qint64>{});
        // The second load found the profile already loaded and sent no request of its own.
        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
    }

    // The answer used here gives no core business, so the values must come from the profile's own
    // form fields. A name already in the form wins over the fallback, while the id is replaced in
    // both rows.
    void fallsBackToTheProfileForm_data() {
        QTest::addColumn<QString>("nameBefore");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("empty name") << QString() << QStringLiteral("BATTERY SHOP");
        QTest::newRow("name kept")
            << QStringLiteral("SOLAR SERVICE") << QStringLiteral("SOLAR SERVICE");
    }
    void fallsBackToTheProfileForm() {
        QFETCH(QString, nameBefore);
        QFETCH(QString, nameAfter);
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileWithoutBusiness);
        const auto profile = contexttest::registerProfile();
        // These two fields are filled by hand to act as the fallback source: the name for an empty
        // form and the id 9.
        profile->coreBusinessController.setText(QStringLiteral("BATTERY SHOP"));
        profile->businessSubCategoryId = 9;
        CoreBusinessRefreshHelper helper(profile.get());
        Form form;
        form.name.set(nameBefore);
        // Id 4 differs from the fallback id 9, so the change is visible and the callback has a new
        // id to run for. In the "name kept" row the form ends with SOLAR SERVICE and 9.
        form.id.set(4);

        QVERIFY(endsWithoutWaiting(form.load(helper)));

        QCOMPARE(env.requestsTo(QStringLiteral("getprofile")).size(), 1);
        QCOMPARE(form.name.get(), nameAfter);
        QCOMPARE(form.id.get(), std::optional<qint64>(9));
        QCOMPARE(form.loaded, QList<qint64>{9});
    }

    void aFailingFetchLeavesTheFields() {
        ApiEnvironment env;
        // The body is the good profile answer sent with status 500. Untouched fields thus show
        // that the status is respected even when the body could be read.
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer, 500);
        const auto profile = contexttest::registerProfile();
        CoreBusinessRefreshHelper helper(profile.get());
        Form form;
        form.name.set(QStringLiteral("OLD"));
        form.text.setText(QStringLiteral("OLD"));
        form.id.set(4);

        QVERIFY(endsWithoutWaiting(form.load(helper)));

        QCOMPARE(form.name.get(), QStringLiteral("OLD"));
        QCOMPARE(form.text.text(), QStringLiteral("OLD"));
        QCOMPARE(form.id.get(), std::optional<qint64>(4));
        // The old id 4 is still set, but a failed fetch must not run the callback for it.
        QVERIFY(form.loaded.isEmpty());
    }

    // Loading and reloading log different texts, so each row names the entry point and the start
    // of the line expected from it.
    void aFailureIsLoggedWithEachText_data() {
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("load") << false
                              << QStringLiteral("Error loading core business from profile: ");
        QTest::newRow("reload") << true
                                << QStringLiteral("Error reloading core business from profile: ");
    }
    void aFailureIsLoggedWithEachText() {
        QFETCH(bool, reload);
        QFETCH(QString, logLine);
        ApiEnvironment env;
        env.answer(QStringLiteral("getprofile"), contexttest::kProfileAnswer);
        const auto profile = contexttest::registerProfile();
        CoreBusinessRefreshHelper helper(profile.get());
        Form form;
        // The co_return after the throw is not reached, but it makes the lambda a coroutine. The
        // exception then travels inside the returned task and surfaces where the helper awaits it,
        // not at the call.
        const CoreBusinessRefreshHelper::SubCategoryLoaded failing = [](qint64) -> QCoro::Task<> {
            throw std::runtime_error("no services");
            co_return;
        };

        // The capture is set up before the task is created, so nothing logged from the first step
        // on is missed. Mind the argument order of the two calls: reload takes the callback before
        // the id, load takes it after.
        LogCapture log;
        auto task =
            reload ? helper.reloadCoreBusinessFromProfile(&form.text, form.name, failing, form.id)
                   : helper.loadCoreBusinessFromProfile(&form.text, form.name, form.id, failing);
        QVERIFY(endsWithoutWaiting(std::move(task)));

        // The name is written before the callback runs, so a failing callback does not undo it.
        QCOMPARE(form.name.get(), QStringLiteral("LAUNDRY"));
        QVERIFY2(!log.withStart(logLine).isEmpty(), qPrintable(log.joined()));
    }

    void fieldsOfAClosedOwnerAreNotTouched() {
        ApiEnvironment env;
        env.server.setAnswer(kProfilePath,
                             FakeAnswer::json(contexttest::kProfileAnswer).heldBack());
        const auto profile = contexttest::registerProfile();
        // Form and owner live on the heap so that the test can destroy them while the load is
        // still in flight.
        auto form = std::make_unique<Form>();
        auto owner = std::make_unique<QObject>();
        CoreBusinessRefreshHelper helper(profile.get());
        const auto done = contexttest::start(helper.loadCoreBusinessFromProfile(
            &form->text, form->name, form->id, form->callback(), owner.get()));
        // Ensures that the helper is in the middle of its fetch when the objects go away.
        QVERIFY(env.server.waitForHeld(kProfilePath, 1));

        // The owner goes first: its end tells the helper to leave the fields alone. The answer is
        // released after both are gone, so a write would hit a destroyed Form.
        owner.reset();
        form.reset();
        QVERIFY(env.server.releaseHeld(kProfilePath));
        // No field is left to compare. What is checked is that the task still reaches its end.
        QVERIFY(hometest::spinUntil([&] { return *done; }));
    }
};

// A form screen that refreshes its core business as the route check says.
class FormScreen final : public QWidget {
public:
    explicit FormScreen(std::function<bool()> skip) {
        mixin = new CoreBusinessRefreshMixin(this);
        // The check is passed as a callable, while checkRouteAndRefresh takes a plain bool. The
        // refresh action just counts, and it captures this, so it is valid as long as the screen
        // lives.
        mixin->followRoute(this, std::move(skip), [this] { ++refreshes; });
    }
    CoreBusinessRefreshMixin* mixin = nullptr;
    int refreshes = 0;
};

// Refreshes are not run inside the call that triggers them but in a later turn of the event loop.
// The tests therefore process events after each navigation step before they read the counter.
class CoreBusinessRouteCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Both counts are running totals, not differences. A new record refreshes once on opening and
    // once more on return, giving 1 and then 2; edit mode skips both and stays at 0.
    void refreshesWhenTheFormComesBack_data() {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<int>("afterOpen");
        QTest::addColumn<int>("afterReturn");
        QTest::newRow("new record") << false << 1 << 2;
        QTest::newRow("edit mode") << true << 0 << 0;
    }
    void refreshesWhenTheFormComesBack() {
        QFETCH(bool, editMode);
        QFETCH(int, afterOpen);
        QFETCH(int, afterReturn);
        ApiEnvironment env;
        contexttest::AppWindow app;
        // A QPointer turns null if the screen is deleted, so the check below also proves that the
        // page was built and is still alive.
        QPointer<FormScreen> screen;
        app.navigator.push(
            [&](const platform::nav::RouteSettings&) {
                screen = new FormScreen([editMode] { return editMode; });
                return screen.data();
            },
            QStringLiteral("/jobsheetform"));
        // Two turns are run so that a refresh queued during the first one gets its chance before
        // the count is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(screen);
        QCOMPARE(screen->refreshes, afterOpen);

        // A page on top, then back to the form.
        app.navigator.pushNamed(QStringLiteral("/businessprofile"));
        QCoreApplication::processEvents();
        // Covering the form with another page is a route change too, but it must not count as a
        // return.
        QCOMPARE(screen->refreshes, afterOpen);
        QVERIFY(app.navigator.back());
        QCoreApplication::processEvents();
        QCOMPARE(screen->refreshes, afterReturn);

        // Other route changes while the form stays current refresh nothing.
        emit app.navigator.routeChanged(app.navigator.currentRoute());
        // The signal was emitted by hand with the route that is already current, so the form was
        // neither left nor entered and the total must not grow.
        QCoreApplication::processEvents();
        QCOMPARE(screen->refreshes, afterReturn);
    }

    void aScreenClosedBeforeTheTurnEndsRunsNothing() {
        ApiEnvironment env;
        contexttest::AppWindow app;
        auto* screen = new QWidget;
        app.navigator.push([screen](const platform::nav::RouteSettings&) { return screen; },
                           QStringLiteral("/jobsheetform"));
        CoreBusinessRefreshMixin mixin;
        int refreshes = 0;
        // The check is requested while the screen is still shown, with skipping turned off. If
        // nothing else happened, the next turn would run the refresh.
        mixin.checkRouteAndRefresh(screen, false, [&refreshes] { ++refreshes; });
        // Going back before any event is processed closes the screen between the request and its
        // execution.
        QVERIFY(app.navigator.back());
        QCoreApplication::processEvents();
        // processEvents alone does not reliably deliver deferred deletions outside a running loop,
        // so they are sent explicitly. The turn after this gives a late callback one more chance
        // to be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, 0);
    }

    void aScreenTheNavigatorDoesNotShowIsLeftAlone() {
        ApiEnvironment env;
        contexttest::AppWindow app;
        // This widget was not pushed on the navigator, so no route belongs to it. Skipping is off
        // below, which leaves the missing route as the one reason for not refreshing.
        QWidget loose;
        CoreBusinessRefreshMixin mixin;
        int refreshes = 0;
        mixin.checkRouteAndRefresh(&loose, false, [&refreshes] { ++refreshes; });
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, 0);
    }
};

VELKORA_TEST(CoreBusinessRefreshTest)
VELKORA_TEST(CoreBusinessRouteCheckTest)
#include "tst_core_business_refresh.moc"
