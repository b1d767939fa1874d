// Workers on observables: ever, once, debounce and interval, on a fake clock.
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/worker.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>

using platform::async::FakeClock;
using platform::async::ScopedClock;
using platform::state::Rx;
using platform::state::RxList;
using platform::state::Worker;

namespace {
// A change of the observed text at a moment (ms from the start), or a call seen at a moment.
using Moments = QList<QPair<int, QString>>;

// A controller with one worker of each kind, made in its constructor as a feature does.
class Watcher final : public platform::state::Controller {
public:
    // The workers are made in the order ever, once, debounce, interval, and the expected lists
    // below rely on it: one change gives "ever 1", then "once 1", then "interval 1". The callbacks
    // capture this, so none may run after the watcher is gone.
    explicit Watcher(Rx<int>& source) {
        ever(source, [this](const int& v) { calls << QStringLiteral("ever %1").arg(v); });
        once(source, [this](const int& v) { calls << QStringLiteral("once %1").arg(v); });
        debounce(
            source, [this](const int& v) { calls << QStringLiteral("debounce %1").arg(v); }, 500);
        interval(
            source, [this](const int& v) { calls << QStringLiteral("interval %1").arg(v); }, 500);
    }
    QStringList calls;
};
} // namespace

class WorkersTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<ScopedClock> scope_;

private slots:
    void init() {
        clock_ = std::make_unique<FakeClock>();
        scope_ = std::make_unique<ScopedClock>(*clock_);
    }
    void cleanup() {
        // The scope was made from *clock_, so it has to end while that clock still exists; the
        // declaration order of the two members gives the same on destruction.
        scope_.reset();
        clock_.reset();
    }

    void everRunsOnEveryChange() {
        Rx<int> rx;
        QList<int> seen;
        int bare = 0;
        auto withValue = platform::state::ever(rx, [&](const int& v) { seen << v; });
        auto withoutValue = platform::state::ever(rx, [&] { ++bare; });
        rx.set(1);
        rx.set(1); // no change, no call
        rx.set(2);
        QCOMPARE(seen, (QList<int>{1, 2}));
        QCOMPARE(bare, 2);
        withValue.cancel();
        rx.set(3);
        QCOMPARE(seen, (QList<int>{1, 2}));
        QVERIFY(!withValue.isActive());
        QVERIFY(withoutValue.isActive());
    }

    void everOnACollection() {
        RxList<QString> list;
        QList<qsizetype> sizes;
        auto worker = platform::state::ever(
            list, [&](const QList<QString>& items) { sizes << items.size(); });
        // Replacing the whole content counts as one change, not one per item: sizes gets 2 here,
        // then 3 after the add.
        list.assignAll({"a", "b"});
        list.add("c");
        QCOMPARE(sizes, (QList<qsizetype>{2, 3}));
    }

    void onceRunsOnTheFirstChangeOnly() {
        Rx<int> rx;
        QList<int> seen;
        auto worker = platform::state::once(rx, [&](const int& v) { seen << v; });
        QVERIFY(worker.isActive());
        rx.set(1);
        rx.set(2);
        QCOMPARE(seen, (QList<int>{1}));
        QVERIFY(!worker.isActive());
        // Being inactive is not enough: the worker must also have left the listeners of rx.
        QCOMPARE(rx.listenerCount(), 0);
    }

    void droppingTheHandleStopsTheWorker() {
        Rx<int> rx;
        int calls = 0;
        {
            auto worker = platform::state::ever(rx, [&] { ++calls; });
            rx.set(1);
        }
        rx.set(2);
        QCOMPARE(calls, 1);

        // Lives outside the block, so the worker moved into it outlasts the handle that made it;
        // destroying the emptied handle must not stop it.
        Worker moved;
        {
            auto worker = platform::state::ever(rx, [&] { ++calls; });
            moved = std::move(worker);
        }
        rx.set(3); // the moved-to handle keeps it running
        QCOMPARE(calls, 2);
    }

    // Times are in ms from the start of the row, and changes must be in ascending order, since the
    // clock is moved forward from one to the next.
    void timedWorkers_data() {
        QTest::addColumn<bool>("isDebounce");
        QTest::addColumn<Moments>("changes");
        QTest::addColumn<Moments>("calls");
        QTest::newRow("debounce: burst fires once with the last value")
            << true << Moments{{0, "a"}, {100, "ab"}, {200, "abc"}} << Moments{{700, "abc"}};
        // The "a" of 0 fires at 500. The "b" of 600 would fire at 1100, but the change at 650
        // restarts the wait, giving 650 + 500 = 1150.
        QTest::newRow("debounce: two bursts apart")
            << true << Moments{{0, "a"}, {600, "b"}, {650, "bc"}}
            << Moments{{500, "a"}, {1150, "bc"}};
        QTest::newRow("debounce: a change 499 ms later restarts the wait")
            << true << Moments{{0, "a"}, {499, "b"}} << Moments{{999, "b"}};
        QTest::newRow("interval: first change fires, the rest of the window is ignored")
            << false << Moments{{0, "a"}, {100, "b"}, {499, "c"}} << Moments{{0, "a"}};
        // The window opened at 0 ends at 500, and a change at exactly 500 is already outside it.
        // That one opens the next window, so 900 is dropped and 1000 fires.
        QTest::newRow("interval: a change after the window fires again")
            << false << Moments{{0, "a"}, {300, "b"}, {500, "c"}, {900, "d"}, {1000, "e"}}
            << Moments{{0, "a"}, {500, "c"}, {1000, "e"}};
    }
    void timedWorkers() {
        QFETCH(bool, isDebounce);
        QFETCH(Moments, changes);
        QFETCH(Moments, calls);

        Rx<QString> rx;
        const qint64 start = clock_->nowMs();
        Moments seen;
        // Reads the clock at the moment of the call, so a debounce due at 700 is noted as 700
        // although the last advance jumps 5000 ms at once.
        auto record = [&](const QString& v) { seen << qMakePair(int(clock_->nowMs() - start), v); };
        Worker worker = isDebounce ? platform::state::debounce(rx, record, 500)
                                   : platform::state::interval(rx, record, 500);
        for (const auto& [at, value] : changes) {
            // Moves by the difference to the next moment: for 0, 600 and 650 the steps are 0, 600
            // and 50. Timers due on the way fire before the new value is set.
            clock_->advance(start + at - clock_->nowMs());
            rx.set(value);
        }
        clock_->advance(5000);
        QCOMPARE(seen, calls);
    }

    void cancelDropsAPendingDebounce() {
        Rx<int> rx;
        int calls = 0;
        auto worker = platform::state::debounce(
            rx, [&] { ++calls; }, 500);
        rx.set(1);
        QCOMPARE(clock_->pendingTimers(), 1);
        worker.cancel();
        // Cancelling takes the timer off the clock at once, rather than leaving it to fire and do
        // nothing.
        QCOMPARE(clock_->pendingTimers(), 0);
        clock_->advance(1000);
        QCOMPARE(calls, 0);
    }

    // The workers a controller makes run while it is open and end with it: at close, or when
    // it is destroyed without a close.
    void controllerWorkersEndWithTheController_data() {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("closed") << false;
        QTest::newRow("destroyed unclosed") << true;
    }
    // At 0 the value 1 starts the debounce and opens the interval window, both due at 500. At 100
    // the value 2 is dropped by the interval and moves the debounce to 600, which the advance of
    // 500 just reaches. By then the window has ended, so the value 3 passes the interval at once
    // and opens another.
    void controllerWorkersEndWithTheController() {
        QFETCH(bool, destroy);
        Rx<int> rx;
        auto watcher = std::make_unique<Watcher>(rx);
        rx.set(1);
        clock_->advance(100);
        rx.set(2); // within the interval window and before the debounce fired
        clock_->advance(500);
        QCOMPARE(watcher->calls,
                 (QStringList{"ever 1", "once 1", "interval 1", "ever 2", "debounce 2"}));

        rx.set(3);                            // a debounce now pending
        QCOMPARE(clock_->pendingTimers(), 2); // the debounce and the interval's window
        const QStringList seen = watcher->calls;
        QCOMPARE(seen.mid(5), (QStringList{"ever 3", "interval 3"}));
        if (destroy)
            watcher.reset();
        else
            watcher->close();
        QCOMPARE(clock_->pendingTimers(), 0);
        rx.set(4);
        clock_->advance(1000);
        QCOMPARE(rx.listenerCount(), 0);
        // The list is a member of the watcher, so it can be compared only when the watcher was
        // closed and not destroyed.
        if (!destroy)
            QCOMPARE(watcher->calls, seen);
    }

    void explicitClockWins() {
        FakeClock own;
        Rx<int> rx;
        int calls = 0;
        auto worker = platform::state::debounce(
            rx, [&] { ++calls; }, 300, &own);
        rx.set(1);
        clock_->advance(1000); // the process clock does not drive it
        QCOMPARE(calls, 0);
        own.advance(300);
        QCOMPARE(calls, 1);
    }
};

VELKORA_TEST(WorkersTest)
#include "tst_workers.moc"
