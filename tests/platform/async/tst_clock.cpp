// The clock: fake time that fires timers in due order, the process-wide swap, the real clock's
// timers, and delay() on the clock.
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scoped_clock.h"
#include "platform/async/system_clock.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>
#include <stdexcept>

using platform::async::Clock;
using platform::async::FakeClock;
using platform::async::ScopedClock;
using platform::async::Timer;

namespace {

// The mark is taken by value so that the coroutine's frame owns it across the wait; the log is a
// pointer and must outlive the task. The body runs up to the await as soon as it is called, which
// is when the delay starts counting.
QCoro::Task<> waitThenMark(qint64 ms, QStringList* log, QString mark) {
    co_await platform::async::delay(ms);
    log->append(mark);
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, failed ones included, because an installed handler can capture locals
    // of the test that set it.
    void cleanup() { platform::async::setUnhandledErrorHandler({}); }

    void fakeClockFiresDueTimersInOrder() {
        FakeClock clock;
        const qint64 start = clock.nowMs();
        QStringList log;
        // Captures the name by copy, since a reference to the parameter could dangle once mark()
        // has returned; the clock, log and start are locals of the test and can be referenced. An
        // entry reads, for example, a@100.
        auto mark = [&](const QString& name) {
            return
                [&, name] { log << QStringLiteral("%1@%2").arg(name).arg(clock.nowMs() - start); };
        };
        clock.callAfter(300, nullptr, mark("c"));
        clock.callAfter(100, nullptr, mark("a"));
        clock.callAfter(100, nullptr, mark("b")); // same moment: scheduling order
        // Schedules from within a callback at 100: the first inner timer is due at 150 and the
        // second at 600. The two advances below reach 300, so the first still fires in that run,
        // ahead of c.
        clock.callAfter(100, nullptr, [&] {
            log << "chain";
            clock.callAfter(50, nullptr, mark("chained")); // due inside this advance
            clock.callAfter(500, nullptr, mark("late"));   // due after it
        });
        clock.advance(99);
        QVERIFY(log.isEmpty());
        clock.advance(201);
        QCOMPARE(log, (QStringList{"a@100", "b@100", "chain", "chained@150", "c@300"}));
        QCOMPARE(clock.nowMs() - start, 300);
        QCOMPARE(clock.pendingTimers(), 1);
        clock.advance(300);
        QCOMPARE(log.last(), QStringLiteral("late@600"));
        QCOMPARE(clock.pendingTimers(), 0);
    }

    void fakeClockRepeatsAndCancels() {
        FakeClock clock;
        int ticks = 0;
        // The callback refers to the handle being assigned here. That works because the clock
        // calls back during advance(), when the assignment is done. Ticks fall at 1000, 2000 and
        // 3000, and the cancel in the third stops the seven that would still fit into 10,000.
        Timer every = clock.callEvery(1000, nullptr, [&] {
            if (++ticks == 3)
                every.cancel();
        });
        clock.advance(10'000);
        QCOMPARE(ticks, 3);
        QVERIFY(!every.isActive());

        int single = 0;
        Timer once = clock.callAfter(10, nullptr, [&] { ++single; });
        QVERIFY(once.isActive());
        Timer copy = once;
        copy.cancel(); // every copy names the same timer
        QVERIFY(!once.isActive());
        clock.advance(100);
        QCOMPARE(single, 0);

        Timer fired = clock.callAfter(0, nullptr, [&] { ++single; });
        // A delay of 0 is due at the current moment, so advancing by nothing is enough.
        clock.advance(0);
        QCOMPARE(single, 1);
        QVERIFY(!fired.isActive());
        fired.cancel(); // harmless after firing
    }

    void timerDroppedWithItsContext() {
        FakeClock clock;
        int calls = 0;
        auto context = std::make_unique<QObject>();
        Timer timer = clock.callAfter(100, context.get(), [&] { ++calls; });
        // Destroying the context drops the timer at once, not when it comes due, so the pending
        // count is 0 before time moves.
        context.reset();
        QVERIFY(!timer.isActive());
        QCOMPARE(clock.pendingTimers(), 0);
        clock.advance(200);
        QCOMPARE(calls, 0);
    }

    void timerCallbackErrorsAreReportedNotThrown() {
        FakeClock clock;
        QStringList reported;
        platform::async::setUnhandledErrorHandler(
            [&](const QString& where, const QString& message) {
                reported << where + ": " + message;
            });
        bool after = false;
        // Due before the other timer, so an exception that escaped the clock would stop the
        // advance and leave the flag below false.
        clock.callAfter(10, nullptr, [] { throw std::runtime_error("tick failed"); });
        clock.callAfter(20, nullptr, [&] { after = true; });
        clock.advance(50);
        QCOMPARE(reported, QStringList{"timer callback: tick failed"});
        QVERIFY(after);
    }

    void wallClockFollowsTheMonotonicTime() {
        const QDateTime start(QDate(2025, 3, 31), QTime(23, 59, 30));
        FakeClock clock(start);
        QCOMPARE(clock.now(), start);
        clock.advance(45'000);
        // 30 seconds reach midnight and 15 remain, which also carries the date from March 31 to
        // April 1.
        QCOMPARE(clock.now(), QDateTime(QDate(2025, 4, 1), QTime(0, 0, 15)));
        const qint64 before = clock.nowMs();
        clock.setDateTime(start);
        QCOMPARE(clock.now(), start);
        QCOMPARE(clock.nowMs(), before);
    }

    void scopedClockSwapsTheProcessClock() {
        QCOMPARE(&Clock::instance(), &Clock::system());
        {
            FakeClock outer;
            // Declared after its clock and therefore destroyed before it, so the process clock
            // isn't left pointing at a dead object.
            ScopedClock outerScope(outer);
            QCOMPARE(&Clock::instance(), &outer);
            {
                FakeClock inner;
                ScopedClock innerScope(inner);
                QCOMPARE(&Clock::instance(), &inner);
            }
            QCOMPARE(&Clock::instance(), &outer);
        }
        QCOMPARE(&Clock::instance(), &Clock::system());
    }

    void delayResumesOnTheClock() {
        FakeClock clock;
        ScopedClock scope(clock);
        QStringList log;
        auto slow = waitThenMark(500, &log, "slow");
        auto fast = waitThenMark(200, &log, "fast");
        clock.advance(199);
        QVERIFY(log.isEmpty());
        clock.advance(1);
        QCOMPARE(log, QStringList{"fast"});
        clock.advance(300);
        QCOMPARE(log, (QStringList{"fast", "slow"}));
        QVERIFY(slow.isReady() && fast.isReady());
    }

    void systemClockRunsTimersOnTheEventLoop() {
        auto& clock = Clock::system();
        const qint64 before = clock.nowMs();
        QVERIFY(clock.nowMs() >= before);
        QVERIFY(qAbs(clock.now().secsTo(QDateTime::currentDateTime())) < 5);

        QStringList log;
        Timer cancelled = clock.callAfter(0, nullptr, [&] { log << "cancelled"; });
        auto context = std::make_unique<QObject>();
        clock.callAfter(0, context.get(), [&] { log << "context gone"; });
        // The returned handle is dropped at once, which does not cancel the timer.
        clock.callAfter(0, nullptr, [&] { log << "fired"; });
        // The cancel and the end of the context both come before the event loop gets a turn, so
        // neither timer can have fired yet.
        cancelled.cancel();
        context.reset();
        // Zero-delay timers need event-loop turns only, no real waiting.
        QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{"fired"}, 2000);
    }
};

VELKORA_TEST(ClockTest)
#include "tst_clock.moc"
