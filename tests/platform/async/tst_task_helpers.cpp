// Coroutine helpers: the guard after an await, detached tasks, shared and coalesced operations,
// request generations and the event-loop awaitables.
#include "platform/async/coalescing_runner.h"
#include "platform/async/delay.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/async/request_generation.h"
#include "platform/async/scoped_clock.h"
#include "platform/async/shared_operation.h"
#include "platform/state/controller.h"
#include "platform/state/registry.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stdexcept>

using platform::async::CoalescingRunner;
using platform::async::FakeClock;
using platform::async::Guard;
using platform::async::RequestGeneration;
using platform::async::ScopedClock;
using platform::async::SharedOperation;

namespace {

// A controller that loads something and applies it after an await, guarded.
class Loader final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit Loader(QStringList* log)
        : log_(log) {}
    int applied = 0;

    // Counts and logs through the object only when the guard still holds after the wait. The guard
    // is made before the await because that is the last moment the object is known to be there.
    QCoro::Task<> load() {
        const Guard alive(this);
        QStringList* log = log_; // kept in the frame: readable even when this is gone
        co_await platform::async::delay(100);
        // False when the controller was removed from the registry as well as when it was
        // destroyed, so members must not be touched on this path.
        if (!alive) {
            log->append(QStringLiteral("skipped"));
            co_return;
        }
        ++applied;
        log_->append(QStringLiteral("applied"));
    }

private:
    QStringList* log_;
};

QCoro::Task<int> produce(int* runs, int value, qint64 ms, bool fail) {
    // Counted before the first await, so the number is up to date as soon as the call returns and
    // tells how many runs were started, not finished.
    ++*runs;
    co_await platform::async::delay(ms);
    if (fail)
        throw std::runtime_error("load failed");
    co_return value;
}

// One caller of the shared operation. Its value and fail flag reach a run only if this caller
// starts it; one that joins gets the outcome of the run already going. Result and error both land
// in the results as text, in the order the callers resume.
QCoro::Task<> joinShared(SharedOperation<int>* operation, int* runs, int value, bool fail,
                         QStringList* results) {
    try {
        // The lambda is no coroutine itself: it copies its captures into produce()'s arguments,
        // which live in that coroutine's frame, so the run doesn't depend on the lambda staying
        // alive.
        const int got = co_await operation->run([=] { return produce(runs, value, 100, fail); });
        results->append(QString::number(got));
    } catch (const std::exception& e) {
        results->append(QString::fromUtf8(e.what()));
    }
}

QCoro::Task<QStringList> produceRows(int* runs) {
    ++*runs;
    co_await platform::async::delay(100);
    co_return QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

QCoro::Task<> joinSharedRows(SharedOperation<QStringList>* operation, int* runs,
                             QList<QStringList>* results) {
    auto rows = operation->run([runs] { return produceRows(runs); });
    // Awaiting the task as an rvalue lets the list be moved out of it, which would leave a second
    // caller empty-handed if both took from one and the same list.
    results->append(co_await std::move(rows));
}

QCoro::Task<> countedPause(int* runs, qint64 ms) {
    ++*runs;
    co_await platform::async::delay(ms);
}

QCoro::Task<> joinSharedVoid(SharedOperation<void>* operation, int* runs, QStringList* results) {
    co_await operation->run([runs] { return countedPause(runs, 100); });
    results->append(QStringLiteral("done"));
}

// With ms at 0 it throws during the call, before any suspension; otherwise after the delay.
// Throwing an int covers the case that a handler for std::exception misses.
QCoro::Task<> failAfter(qint64 ms, bool throwStd) {
    if (ms > 0)
        co_await platform::async::delay(ms);
    if (throwStd)
        throw std::runtime_error("boom");
    throw 42;
}

QCoro::Task<int> answerAfter(qint64 ms) {
    co_await platform::async::delay(ms);
    co_return 7;
}

// Notes its arguments before waiting, so the list shows the runs in the order they started, failed
// ones included.
QCoro::Task<> recordRun(QStringList* runs, QString args, qint64 ms, bool fail) {
    runs->append(args);
    co_await platform::async::delay(ms);
    if (fail)
        throw std::runtime_error("save failed");
}

QCoro::Task<> loadList(RequestGeneration* generation, QString* shown, QString answer, qint64 ms) {
    // Taken before the await: a later call to next() or invalidate() makes this ticket stale, and
    // the check after the wait then leaves the shown text alone.
    const auto ticket = generation->next();
    co_await platform::async::delay(ms);
    if (!generation->isCurrent(ticket))
        co_return;
    *shown = answer;
}

QCoro::Task<> markAfterTurn(QStringList* log) {
    co_await platform::async::nextTurn();
    log->append(QStringLiteral("turn"));
}

QCoro::Task<> markAfterFrame(QStringList* log) {
    co_await platform::async::afterNextFrame();
    log->append(QStringLiteral("frame"));
}

class PaintLog final : public QWidget {
public:
    explicit PaintLog(QStringList* log)
        : log_(log) {
        resize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        log_->append(QStringLiteral("paint"));
    }

private:
    QStringList* log_;
};

} // namespace

class TaskHelpersTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<ScopedClock> scope_;

private slots:
    // Puts a new fake clock in place for each test, so the delays of the coroutines pass when the
    // test advances time and not by waiting.
    void init() {
        clock_ = std::make_unique<FakeClock>();
        scope_ = std::make_unique<ScopedClock>(*clock_);
    }
    // Undoes the process-wide changes of a test. The scope goes before the clock, since the
    // process clock would otherwise point at a destroyed object in between.
    void cleanup() {
        platform::async::setUnhandledErrorHandler({});
        platform::state::Registry::instance().removeAll();
        scope_.reset();
        clock_.reset();
    }

    void guardAfterAwait_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("controller still registered") << "nothing"
                                                     << "applied";
        QTest::newRow("controller removed, still referenced") << "remove"
                                                              << "skipped";
        QTest::newRow("controller removed and destroyed") << "destroy"
                                                          << "skipped";
    }
    void guardAfterAwait() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, outcome);
        auto& registry = platform::state::Registry::instance();
        QStringList log;
        auto loader = registry.put(std::make_shared<Loader>(&log));
        QPointer<Loader> watch = loader.get();
        auto task = loader->load();
        if (meanwhile == "remove") {
            // The local pointer still holds the object here, so the guard has to go by the
            // registration and not by lifetime.
            registry.remove<Loader>();
        } else if (meanwhile == "destroy") {
            registry.remove<Loader>();
            loader.reset();
            QCoreApplication::sendPostedEvents(); // the registry lets it go on the next turn
            QVERIFY(watch.isNull());
        }
        clock_->advance(100);
        QVERIFY(task.isReady());
        QCOMPARE(log, QStringList{outcome});
        // Null in the destroyed case, where there is no count left to read and the log alone tells
        // the outcome.
        if (loader)
            QCOMPARE(loader->applied, outcome == "applied" ? 1 : 0);
    }

    // For an object that is no controller, being alive is what counts; a guard made on null is
    // false from the start.
    void guardOnPlainObjects() {
        auto object = std::make_unique<QObject>();
        const Guard alive(object.get());
        QVERIFY(alive);
        object.reset();
        QVERIFY(!alive);
        QVERIFY(!Guard(nullptr));
    }

    void fireAndForgetLogsWhatTheTaskThrows_data() {
        QTest::addColumn<qint64>("after");
        QTest::addColumn<bool>("throwStd");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<QString>("logged");
        // With 0 the exception is thrown within the failAfter() call itself; the other rows raise
        // it when the clock advances.
        QTest::newRow("before the first await")
            << qint64(0) << true << true << "Unhandled error in QObject (loader): boom";
        QTest::newRow("after an await")
            << qint64(50) << true << true << "Unhandled error in QObject (loader): boom";
        QTest::newRow("not a std::exception")
            << qint64(50) << false << true << "Unhandled error in QObject (loader): unknown error";
        QTest::newRow("without context")
            << qint64(50) << true << false << "Unhandled error in background task: boom";
    }
    void fireAndForgetLogsWhatTheTaskThrows() {
        QFETCH(qint64, after);
        QFETCH(bool, throwStd);
        QFETCH(bool, withContext);
        QFETCH(QString, logged);
        auto context = std::make_unique<QObject>();
        context->setObjectName(QStringLiteral("loader"));
        // Has to come before the call, because the first row logs without any advance of the
        // clock. The test also fails if the expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
        platform::async::fireAndForget(failAfter(after, throwStd),
                                       withContext ? context.get() : nullptr);
        context.reset(); // the context only labels the log; it may go first
        clock_->advance(after);
    }

    void fireAndForgetUsesTheInstalledHandler() {
        QStringList reported;
        platform::async::setUnhandledErrorHandler(
            [&](const QString& where, const QString& message) { reported << where << message; });
        platform::async::fireAndForget(failAfter(10, true));
        platform::async::fireAndForget(answerAfter(10)); // a result is simply dropped
        clock_->advance(10);
        QCOMPARE(reported, (QStringList{"background task", "boom"}));
    }

    void sharedOperationRunsOnceForConcurrentCallers() {
        SharedOperation<int> operation;
        int runs = 0;
        QStringList results;
        auto first = joinShared(&operation, &runs, 1, false, &results);
        // Joins the run of the first call, so its own value 2 is never produced and both results
        // read 1.
        auto second = joinShared(&operation, &runs, 2, false, &results);
        QCOMPARE(runs, 1);
        QVERIFY(operation.isRunning());
        clock_->advance(100);
        QCOMPARE(results, (QStringList{"1", "1"}));
        QVERIFY(!operation.isRunning());

        // The next call after the end starts a new run.
        auto third = joinShared(&operation, &runs, 3, false, &results);
        QCOMPARE(runs, 2);
        clock_->advance(100);
        QCOMPARE(results, (QStringList{"1", "1", "3"}));
    }

    // A result that owns its data reaches every caller whole, not only the first one.
    void sharedOperationCopiesAnOwningResultToEveryCaller() {
        SharedOperation<QStringList> operation;
        int runs = 0;
        QList<QStringList> results;
        auto first = joinSharedRows(&operation, &runs, &results);
        auto second = joinSharedRows(&operation, &runs, &results);
        clock_->advance(100);
        QCOMPARE(runs, 1);
        const QStringList rows{QStringLiteral("a"), QStringLiteral("b")};
        QCOMPARE(results, (QList<QStringList>{rows, rows}));
    }

    // The void form has no value to hand on, but still has to resume both callers after a single
    // run.
    void sharedOperationWithoutResult() {
        SharedOperation<void> operation;
        int runs = 0;
        QStringList results;
        auto first = joinSharedVoid(&operation, &runs, &results);
        auto second = joinSharedVoid(&operation, &runs, &results);
        clock_->advance(100);
        QCOMPARE(runs, 1);
        QCOMPARE(results, (QStringList{"done", "done"}));
    }

    void sharedOperationHandsTheErrorToEveryCaller() {
        SharedOperation<int> operation;
        int runs = 0;
        QStringList results;
        auto first = joinShared(&operation, &runs, 1, true, &results);
        // Asks for success, yet gets the error of the run it joined.
        auto second = joinShared(&operation, &runs, 2, false, &results);
        clock_->advance(100);
        QCOMPARE(runs, 1);
        QCOMPARE(results, (QStringList{"load failed", "load failed"}));
        // A failure does not stick: the next call runs again.
        auto third = joinShared(&operation, &runs, 3, false, &results);
        clock_->advance(100);
        QCOMPARE(results.last(), QStringLiteral("3"));
    }

    void sharedOperationOutlivedByItsRun() {
        auto operation = std::make_unique<SharedOperation<int>>();
        int runs = 0;
        QStringList results;
        auto caller = joinShared(operation.get(), &runs, 5, false, &results);
        // Destroys the operation while its run is waiting at the delay. The run and its caller
        // must not rely on the operation from here on, and the result 5 still arrives.
        operation.reset();
        clock_->advance(100);
        QCOMPARE(results, QStringList{"5"});
    }

    // Request a1 starts at once; b2 waits and is replaced by c3. At 100 a1 ends and c3 starts, and
    // at 200 c3 ends. The arguments of b2 never run, but its task finishes with the run that took
    // its place.
    void coalescingRunnerKeepsTheLatestArguments() {
        QStringList runs;
        CoalescingRunner<QString, int> runner([&runs](QString name, int n) {
            return recordRun(&runs, name + QString::number(n), 100, false);
        });
        auto first = runner.request("a", 1);
        auto second = runner.request("b", 2);
        auto third = runner.request("c", 3);
        QCOMPARE(runs, QStringList{"a1"});
        QVERIFY(runner.isRunning() && runner.hasPending());

        clock_->advance(100);
        QVERIFY(first.isReady());
        // The second is not ready although b2 will never run: a replaced request waits for the run
        // with the newer arguments.
        QVERIFY(!second.isReady() && !third.isReady());
        QCOMPARE(runs, (QStringList{"a1", "c3"}));
        QVERIFY(!runner.hasPending());

        clock_->advance(100);
        QVERIFY(second.isReady() && third.isReady());
        QVERIFY(!runner.isRunning());

        auto fourth = runner.request("d", 4); // idle again: runs at once
        QCOMPARE(runs.last(), QStringLiteral("d4"));
        clock_->advance(100);
        QVERIFY(fourth.isReady());
    }

    void coalescingRunnerReportsErrorsAndGoesOn() {
        QStringList reported;
        platform::async::setUnhandledErrorHandler(
            [&](const QString& where, const QString& message) {
                reported << where + ": " + message;
            });
        QStringList runs;
        bool fail = true;
        CoalescingRunner<int> runner(
            [&](int n) {
                // std::exchange returns the old flag and clears it, so the first run fails and the
                // later ones succeed.
                return recordRun(&runs, QString::number(n), 100, std::exchange(fail, false));
            },
            QStringLiteral("draft save"));
        auto first = runner.request(1);
        auto second = runner.request(2);
        // Covers both runs: the first fails at 100, the second starts at that same moment and ends
        // at 200.
        clock_->advance(200);
        // The failed request's task becomes ready like a successful one; the error goes to the
        // handler under the label given to the runner.
        QVERIFY(first.isReady() && second.isReady());
        QCOMPARE(runs, (QStringList{"1", "2"}));
        QCOMPARE(reported, QStringList{"draft save: save failed"});
    }

    void coalescingRunnerDestroyedWhileRunning() {
        QStringList runs;
        auto runner = std::make_unique<CoalescingRunner<int>>(
            [&runs](int n) { return recordRun(&runs, QString::number(n), 100, false); });
        auto first = runner->request(1);
        auto queued = runner->request(2);
        runner.reset();
        clock_->advance(500);
        QCOMPARE(runs, QStringList{"1"});             // the queued run is dropped
        QVERIFY(first.isReady() && queued.isReady()); // and nobody waits forever
    }

    void requestGenerationDropsOlderAnswers_data() {
        QTest::addColumn<qint64>("olderLatency");
        QTest::addColumn<qint64>("newerLatency");
        // The newer answer shows at 100; the older one comes at 300 with a stale ticket and is
        // dropped.
        QTest::newRow("older answer arrives last") << qint64(300) << qint64(100);
        // The older answer comes at 100 but a newer request has been made since, so nothing shows
        // until 300.
        QTest::newRow("older answer arrives first") << qint64(100) << qint64(300);
    }
    void requestGenerationDropsOlderAnswers() {
        QFETCH(qint64, olderLatency);
        QFETCH(qint64, newerLatency);
        RequestGeneration generation;
        QString shown;
        // Both calls take their tickets right away, before time moves, so the second makes the
        // first one stale.
        auto older = loadList(&generation, &shown, "page for \"ca\"", olderLatency);
        auto newer = loadList(&generation, &shown, "page for \"car\"", newerLatency);
        clock_->advance(std::min(olderLatency, newerLatency));
        QCOMPARE(shown, olderLatency < newerLatency ? QString() : QString("page for \"car\""));
        clock_->advance(1000);
        QCOMPARE(shown, QStringLiteral("page for \"car\""));
    }

    void requestGenerationInvalidate() {
        RequestGeneration generation;
        QString shown;
        auto inFlight = loadList(&generation, &shown, "stale", 100);
        // Makes the ticket stale without a newer request, so the answer that comes at 100 is
        // dropped and nothing takes its place.
        generation.invalidate(); // for example, the list was reset meanwhile
        clock_->advance(100);
        QVERIFY(shown.isEmpty());
    }

    void nextTurnRunsAfterEventsAlreadyPosted() {
        QStringList log;
        QMetaObject::invokeMethod(
            qApp, [&] { log << "posted before"; }, Qt::QueuedConnection);
        auto task = markAfterTurn(&log);
        QMetaObject::invokeMethod(
            qApp, [&] { log << "posted after"; }, Qt::QueuedConnection);
        QVERIFY(log.isEmpty());
        // Delivers the posted events in one go. nextTurn() takes its place in the same queue,
        // which puts its resumption between the two lambdas.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log, (QStringList{"posted before", "turn", "posted after"}));
        QVERIFY(task.isReady());
    }

    void afterNextFrameRunsAfterThePendingPaint() {
        QStringList log;
        PaintLog widget(&log);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Showing the widget paints it too; those paints are flushed and then cleared from the
        // log, so that the one asked for by update() stands alone.
        QCoreApplication::processEvents();
        log.clear();

        widget.update();
        auto task = markAfterFrame(&log);
        // Posted last but logged first: Qt posts a widget's repaint at low priority, behind normal
        // events, and the frame awaitable must come later still.
        QMetaObject::invokeMethod(
            qApp, [&] { log << "normal event"; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(task.isReady(), 2000);
        QCOMPARE(log, (QStringList{"normal event", "paint", "frame"}));
    }

    void afterNextFrameCallbackDroppedWithItsContext() {
        QStringList log;
        auto kept = std::make_unique<QObject>();
        auto gone = std::make_unique<QObject>();
        platform::async::afterNextFrame(gone.get(), [&] { log << "gone"; });
        platform::async::afterNextFrame(kept.get(), [&] { log << "kept"; });
        // Destroyed before the event loop runs, so its callback must be dropped. The kept one,
        // asked for second, shows that the wait for the frame did end.
        gone.reset();
        QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{"kept"}, 2000);
    }
};

VELKORA_TEST(TaskHelpersTest)
#include "tst_task_helpers.moc"
