// The debounce of typed searches and the keyboard dismissal of forms.
#include "support/test_registry.h"

#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using corvane::DebounceHelper;
using corvane::KeyboardDismissHelper;
using platform::async::FakeClock;

// Drives a debounce helper on a hand-moved clock and a focus dismissal on real Qt windows. The
// debounce tests never sleep: advance() moves the fake time, and the actions write to locals that
// the test reads after a step. The dismissal tests need a window that is really active, because
// they compare the focus Qt reports before and after the call.
class DebounceHelperTest : public QObject {
    Q_OBJECT
private slots:
    void burstRunsTheLastActionOnce() {
        FakeClock clock;
        DebounceHelper debounce(500, &clock);
        QStringList ran;
        QList<qint64> at;
        const qint64 start = clock.nowMs();
        for (const char* query : {"a", "ab", "abc"}) {
            // query is copied because the loop variable is gone by the time the action runs; a
            // reference would dangle.
            debounce.run([&, query] {
                ran << QString::fromLatin1(query);
                at << clock.nowMs() - start;
            });
            clock.advance(100);
        }
        // The third call came at 200 ms: nothing runs before 700 ms.
        clock.advance(399);
        QVERIFY(ran.isEmpty());
        QVERIFY(debounce.isPending());
        // The clock stands at 300 + 399 = 699 ms, so this single millisecond lands on the
        // deadline.
        clock.advance(1);
        QCOMPARE(ran, QStringList{QStringLiteral("abc")});
        QCOMPARE(at, QList<qint64>{700});
        QVERIFY(!debounce.isPending());
        clock.advance(5000);
        QCOMPARE(ran.size(), 1);
    }

    void cancelRunsNothing() {
        FakeClock clock;
        DebounceHelper debounce(500, &clock);
        int runs = 0;
        debounce.run([&] { ++runs; });
        clock.advance(300);
        debounce.cancel();
        QVERIFY(!debounce.isPending());
        clock.advance(1000);
        QCOMPARE(runs, 0);
        QCOMPARE(clock.pendingTimers(), 0);
        // Usable again after a cancel.
        debounce.run([&] { ++runs; });
        clock.advance(500);
        QCOMPARE(runs, 1);
    }

    void defaultsAndTheProcessClock() {
        FakeClock clock;
        const platform::async::ScopedClock scope(clock);
        int runs = 0;
        {
            // Built without a clock, the helper has to pick up the fake one, so the ScopedClock
            // must be in place first. On real time advance() would move nothing and runs would
            // stay 0.
            DebounceHelper debounce;
            QCOMPARE(debounce.milliseconds(), 500);
            debounce.run([&] { ++runs; });
            clock.advance(499);
            QCOMPARE(runs, 0);
            clock.advance(1);
            QCOMPARE(runs, 1);
            // A helper that goes away takes its pending action with it.
            debounce.run([&] { ++runs; });
        }
        // runs lives outside the inner block, so an action that survived its helper would show up
        // here as 2.
        clock.advance(1000);
        QCOMPARE(runs, 1);
    }
};

class KeyboardDismissHelperTest : public QObject {
    Q_OBJECT
private slots:
    void focusedFieldLosesFocus() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        auto* other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // hasFocus() is true only inside the active window, so the check after setFocus() could
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QVERIFY(field->hasFocus());

        // Any widget of the window may ask, not only the focused one.
        KeyboardDismissHelper::dismiss(other);
        QVERIFY(!field->hasFocus());
        // A window remembers its own focus widget apart from the application's. Both must be
        // cleared, or the field could get the focus back when the window is next activated.
        QCOMPARE(window.focusWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void windowHoldingTheFocusKeepsIt() {
        QWidget window;
        window.setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QVERIFY(window.hasFocus());

        KeyboardDismissHelper::dismiss(&window);
        QVERIFY(window.hasFocus());
        // Nothing focused and no widget: only the input panel is asked to hide.
        KeyboardDismissHelper::dismiss(nullptr);
        QVERIFY(window.hasFocus());
    }
};

VELKORA_TEST(DebounceHelperTest)
VELKORA_TEST(KeyboardDismissHelperTest)
#include "tst_input_helpers.moc"
