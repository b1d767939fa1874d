/*
 * Drives an overlay host through a shown 800 by 600 window and checks geometry, visibility and
 * returned values. Each test builds its own window, which installs the host on itself; the toast
 * tests first put a fake clock in scope, so a toast's time passes only when they advance it. A
 * dialog's answer travels through a pending result that a small coroutine awaits, and events are
 * drained before that answer is read.
 */
#include "support/test_registry.h"

#include "drain_events.h"

#include "platform/async/fake_clock.h"
#include "platform/async/pending_result.h"
#include "platform/async/scoped_clock.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using platform::async::PendingResult;
using platform::ui::OverlayHost;
using platform::ui::ToastSpec;
using platformuitest::drainEvents;

namespace {

// The default of 3000 ms is the figure the timing test counts from.
ToastSpec toast(const QString& text, int durationMs = 3000) {
    ToastSpec spec;
    spec.text = text;
    spec.background = Qt::white;
    spec.border = Qt::red;
    spec.icon = QStringLiteral("error");
    spec.iconColor = Qt::red;
    spec.textColor = Qt::black;
    spec.durationMs = durationMs;
    return spec;
}

// The shared pointer is taken by value: a reference could dangle once the caller's expression ends
// while the coroutine is suspended. The flag is set last and apart from the value, since a dialog
// may also finish with an invalid QVariant.
QCoro::Task<> collect(std::shared_ptr<PendingResult> pending, QVariant* into, bool* done) {
    *into = co_await PendingResult::wait(std::move(pending));
    *done = true;
}

// The expected positions in the tests are worked out from this fixed size, so changing it means
// changing them too.
struct Window {
    QWidget widget;
    OverlayHost* host;
    Window() {
        widget.resize(800, 600);
        host = OverlayHost::install(&widget);
        widget.show();
    }
};

} // namespace

class OverlayHostTest : public QObject {
    Q_OBJECT
private slots:
    void hostIsFoundFromAnyWidgetOfItsWindow() {
        Window window;
        auto* inner = new QLabel(&window.widget);
        QCOMPARE(OverlayHost::of(inner), window.host);
        // Installing again from a child must yield the host its window already has, not a second
        // one.
        QCOMPARE(OverlayHost::install(inner), window.host);
        QWidget other;
        QVERIFY(OverlayHost::of(&other) == nullptr);
        QVERIFY(OverlayHost::of(nullptr) == nullptr);
    }

    void toastReplacesThePreviousAndDismissesOnTime() {
        // Declared before the scope and the window, so it is destroyed after both and no timer
        // outlives its clock.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Window window;
        QPointer<platform::ui::ToastBar> first = window.host->showToast(toast("first"));
        clock.advance(1000);
        QPointer<platform::ui::ToastBar> second = window.host->showToast(toast("second"));
        // Either outcome will do: the replaced bar may be deleted at once, or hidden until a
        // deferred delete. QPointer turns null in the first case.
        QVERIFY(first == nullptr || !first->isVisible());
        QCOMPARE(window.host->toast(), second.data());
        QCOMPARE(second->text(), QString("second"));
        // The first toast's timer must not cut the second one short.
        clock.advance(2500);
        // The clock stands at 3500 ms: the first toast was due at 3000, the second is due at 1000
        // + 3000 = 4000.
        QCOMPARE(window.host->toast(), second.data());
        clock.advance(499);
        QCOMPARE(window.host->toast(), second.data());
        // At 3999 ms the toast was still up; this step reaches 4000 exactly.
        clock.advance(1);
        QVERIFY(window.host->toast() == nullptr);
        // A deferred delete runs only when events are processed, so the bar is required to be gone
        // only after this.
        drainEvents();
        QVERIFY(second == nullptr);
    }

    void toastSitsAboveTheBottomMargin() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Window window;
        platform::ui::ToastBar* bar = window.host->showToast(toast("Saved"));
        QCOMPARE(bar->geometry().left(), 16);
        QCOMPARE(bar->geometry().width(), 800 - 32);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 for the exclusive
        // edge: 600 - 80 = 520.
        QCOMPARE(bar->geometry().bottom() + 1, 600 - 80);
        window.widget.resize(500, 400);
        QCoreApplication::processEvents();
        QCOMPARE(bar->geometry().width(), 500 - 32);
        QCOMPARE(bar->geometry().bottom() + 1, 400 - 80);
    }

    // A button along the bottom edge (a form's save) stays in sight: the toast goes above it.
    // Hidden buttons, and a bar below the toast's place, leave it where it is.
    void toastKeepsTheBottomButtonsInSight_data() {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("toastBottom"); // the toast's lower edge, exclusive
        // The toast's usual edge at 520 would fall inside the button, which spans 480 to 540, so
        // it moves up to 8 px above the button's top, at 472.
        QTest::newRow("a save button under the toast's place")
            << QRect(300, 480, 200, 60) << false << 480 - 8;
        QTest::newRow("a bar at the very bottom, clear of the toast")
            << QRect(0, 540, 800, 60) << false << 600 - 80;
        QTest::newRow("a hidden button") << QRect(300, 480, 200, 60) << true << 600 - 80;
    }
    void toastKeepsTheBottomButtonsInSight() {
        QFETCH(QRect, button);
        QFETCH(bool, hidden);
        QFETCH(int, toastBottom);
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Window window;
        auto* save = new QPushButton(QStringLiteral("Save"), &window.widget);
        save->setGeometry(button);
        // A child added to a window already on screen stays hidden until shown, so both cases are
        // set explicitly, before the toast picks its place.
        save->setVisible(!hidden);
        platform::ui::ToastBar* bar = window.host->showToast(toast("Saved"));
        QCOMPARE(bar->geometry().bottom() + 1, toastBottom);
        if (!hidden)
            QVERIFY(!bar->geometry().intersects(save->geometry()));
    }

    void toastTapRunsTheAction() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        Window window;
        int taps = 0;
        ToastSpec spec = toast("tap me");
        spec.onTap = [&taps] { ++taps; };
        platform::ui::ToastBar* bar = window.host->showToast(spec);
        QTest::mouseClick(bar, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void dialogClosesWithItsValue_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("closeTop with value") << "top" << true << true << QVariant(7);
        QTest::newRow("from inside") << "inside" << true << true << QVariant("ok");
        QTest::newRow("barrier tap") << "barrier" << true << true << QVariant();
        // The dialog stays open in this row, so its value is not compared.
        QTest::newRow("barrier tap ignored") << "barrier" << false << false << QVariant();
    }
    void dialogClosesWithItsValue() {
        QFETCH(QString, how);
        QFETCH(bool, dismissible);
        QFETCH(bool, closed);
        QFETCH(QVariant, value);
        Window window;
        auto* content = new QPushButton("inside");
        content->setMinimumSize(200, 100);
        platform::ui::DialogOptions options;
        options.barrierDismissible = dismissible;
        QVariant got;
        bool done = false;
        // A QCoro task starts at once and goes on after the returned task is dropped, so the wait
        // is already under way here and fills both variables when the dialog closes.
        collect(window.host->showDialog(content, options), &got, &done);
        QCOMPARE(window.host->modalCount(), 1);
        QCOMPARE(window.host->topModalContent(), content);
        auto* layer = window.widget.findChild<platform::ui::ModalLayer*>();
        QVERIFY(layer != nullptr);
        QCOMPARE(layer->geometry(), window.widget.rect());
        const QRect surface = layer->surface()->geometry();
        QCOMPARE(surface.center().x(), window.widget.rect().center().x());

        if (how == "top") {
            QVERIFY(window.host->closeTop(value));
        } else if (how == "inside") {
            QVERIFY(OverlayHost::closeEnclosing(content, value));
        } else {
            // The click goes to the layer near its corner, away from the centred surface, so it
            // counts as a tap on the barrier.
            QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        }
        drainEvents();
        QCOMPARE(done, closed);
        QCOMPARE(window.host->modalCount(), closed ? 0 : 1);
        if (closed) {
            QCOMPARE(got, value);
        }
        // closeTop() tells whether there was a modal to close. After a close it returns false, and
        // !false matches closed = true; in the ignored tap's row it closes the remaining dialog
        // and returns true, so !true matches closed = false.
        QVERIFY(!window.host->closeTop() == closed);
    }

    void sheetIsAnchoredToTheBottom_data() {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<bool>("scrollControlled");
        QTest::addColumn<int>("expectedHeight");
        QTest::newRow("fits") << 200 << false << 200;
        // Integer arithmetic: 5400 / 16 gives 337, so a content of 500 is cut to 337.
        QTest::newRow("capped at 9/16") << 500 << false << 600 * 9 / 16;
        QTest::newRow("scroll controlled takes more") << 500 << true << 500;
        QTest::newRow("never past the window") << 900 << true << 600;
    }
    void sheetIsAnchoredToTheBottom() {
        QFETCH(int, contentHeight);
        QFETCH(bool, scrollControlled);
        QFETCH(int, expectedHeight);
        Window window;
        auto* content = new QWidget();
        // Equal minimum and maximum pin the content's height, so any other surface height comes
        // from the sheet's own cap.
        content->setMinimumHeight(contentHeight);
        content->setMaximumHeight(contentHeight);
        platform::ui::SheetOptions options;
        options.isScrollControlled = scrollControlled;
        options.backgroundColor = QColor(Qt::yellow);
        window.host->showSheet(content, options);
        auto* layer = window.widget.findChild<platform::ui::ModalLayer*>();
        QVERIFY(layer != nullptr);
        QCOMPARE(layer->kind(), platform::ui::ModalLayer::Kind::Sheet);
        const QRect surface = layer->surface()->geometry();
        QCOMPARE(surface.bottom() + 1, 600);
        QCOMPARE(surface.height(), expectedHeight);
        QCOMPARE(surface.width(), 640);
        QCOMPARE(surface.center().x(), window.widget.rect().center().x());
    }

    void stackedModalsCloseTopFirst() {
        Window window;
        auto* a = new QLabel("a");
        auto* b = new QLabel("b");
        // Sheets and dialogs share one stack, so closing the dialog uncovers the sheet. The top
        // changes within closeTop() itself; no events are drained in between.
        window.host->showSheet(a);
        window.host->showDialog(b);
        QCOMPARE(window.host->topModalContent(), b);
        window.host->closeTop();
        QCOMPARE(window.host->topModalContent(), a);
        window.host->closeTop();
        QVERIFY(window.host->topModalContent() == nullptr);
    }
};

VELKORA_TEST(OverlayHostTest)
#include "tst_overlay_host.moc"
