// The wheel glide and the paging of SmoothScrollWrapper, on a real list view driven by
// synthetic wheel events and a fake clock.
#include "support/test_registry.h"

#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using corvane::SmoothScrollWrapper;
using platform::async::FakeClock;
using platform::state::Rx;

namespace {

// A list of `rows` rows in a 300 x 400 view, on screen, with a fake clock.
struct ListFixture {
    FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    QStringListModel model;
    QListView view;
    Rx<bool> isLoading{false};
    Rx<bool> isLoadingMore{false};
    int loadMoreCalls = 0;
    qint64 lastLoadAt = 0;
    std::unique_ptr<SmoothScrollWrapper> wrapper;

    explicit ListFixture(int rows = 1000, bool withPaging = true) {
        QStringList texts;
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Row %1").arg(i);
        model.setStringList(texts);
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(300, 400);
        SmoothScrollWrapper::Options options;
        if (withPaging)
            options.onLoadMore = [this] {
                ++loadMoreCalls;
                lastLoadAt = clock.nowMs();
            };
        options.isLoading = &isLoading;
        options.isLoadingMore = &isLoadingMore;
        wrapper = std::make_unique<SmoothScrollWrapper>(&view, options);
        view.show();
        settle();
    }

    void settle() {
        view.doItemsLayout();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QScrollBar* bar() const { return view.verticalScrollBar(); }
    int value() const { return bar()->value(); }
    int maximum() const { return bar()->maximum(); }

    // A turn of the wheel over the list: `pixels` down (negative: up), as a trackpad reports
    // it (with an angle as well), or `notches` notches of a mouse wheel (positive: down).
    static bool sendWheel(QAbstractScrollArea& area, int pixels, int notches = 0) {
        const QPointF at(50, 50);
        const QPoint angle(0, notches != 0 ? -120 * notches : -pixels);
        QWheelEvent event(at, area.viewport()->mapToGlobal(at), QPoint(0, -pixels), angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &event);
        return event.isAccepted();
    }
    bool wheel(int pixels, int notches = 0) { return sendWheel(view, pixels, notches); }
};

} // namespace

class SmoothScrollWrapperTest : public QObject {
    Q_OBJECT
private slots:
    void glide_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("durationMs");
        // Target = offset + 1.6 x delta; 1.6 ms per pixel, 250 ... 450 ms.
        QTest::newRow("10 px: shortest glide") << 0 << 10 << 0 << 16 << 250;
        QTest::newRow("100 px") << 0 << 100 << 0 << 160 << 256;
        QTest::newRow("400 px: longest glide") << 0 << 400 << 0 << 640 << 450;
        QTest::newRow("100 px up") << 1000 << -100 << 0 << 840 << 256;
        QTest::newRow("one notch down") << 0 << 0 << 1 << 160 << 256;
        QTest::newRow("two notches up") << 1000 << 0 << -2 << 680 << 450;
    }
    void glide() {
        QFETCH(int, start);
        QFETCH(int, pixels);
        QFETCH(int, notches);
        QFETCH(int, target);
        QFETCH(int, durationMs);
        ListFixture f;
        QVERIFY(f.maximum() > 5000);
        f.bar()->setValue(start);
        QVERIFY(f.wheel(pixels, notches));
        // The view's own wheel scrolling did not move the list as well.
        QCOMPARE(f.value(), start);
        QVERIFY(f.wrapper->isAnimating());
        QCOMPARE(f.wrapper->targetOffset(), double(target));
        QCOMPARE(f.wrapper->glideDurationMs(), durationMs);

        // A frame falls at 128 ms: the list is where the ease-out cubic curve says.
        f.clock.advance(128);
        const double progress =
            QEasingCurve(QEasingCurve::OutCubic).valueForProgress(128.0 / durationMs);
        QCOMPARE(f.value(), start + qRound((target - start) * progress));
        QVERIFY(qAbs(f.value() - start) > qAbs(target - start) / 2);
        f.clock.advance(durationMs - 128 - 1);
        QVERIFY(f.wrapper->isAnimating());
        f.clock.advance(1);
        QCOMPARE(f.value(), target);
        QVERIFY(!f.wrapper->isAnimating());
        QCOMPARE(f.clock.pendingTimers(), 0);
    }

    // A press in the list while a wheel glide runs stops the list where it is; a press
    // elsewhere lets the glide run on.
    void aClickStopsTheGlide_data() {
        QTest::addColumn<bool>("inTheList");
        QTest::newRow("a press in the list") << true;
        QTest::newRow("a press in another window") << false;
    }
    void aClickStopsTheGlide() {
        QFETCH(bool, inTheList);
        ListFixture f;
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(f.wheel(400));
        f.clock.advance(128);
        const int reached = f.value();
        QVERIFY(reached > 0 && reached < 640);
        QTest::mousePress(inTheList ? f.view.viewport() : &elsewhere, Qt::LeftButton);
        QTest::mouseRelease(inTheList ? f.view.viewport() : &elsewhere, Qt::LeftButton);
        QCOMPARE(f.wrapper->isAnimating(), !inTheList);
        f.clock.advance(450);
        QCOMPARE(f.value(), inTheList ? reached : 640);
        QCOMPARE(f.clock.pendingTimers(), 0);
    }

    void quickTurnsAddUp() {
        ListFixture f;
        f.wheel(100);
        f.clock.advance(50);
        const int midway = f.value();
        QVERIFY(midway > 0 && midway < 160);
        f.wheel(100);
        // The second turn adds to the first one's target, not to where the list is now.
        QCOMPARE(f.wrapper->targetOffset(), 320.0);
        QCOMPARE(f.wrapper->glideDurationMs(),
                 SmoothScrollWrapper::glideDurationFor(320.0 - midway));
        f.clock.advance(f.wrapper->glideDurationMs());
        QCOMPARE(f.value(), 320);
        // Once the glide is over, a turn starts from where the list is.
        f.bar()->setValue(1000);
        f.wheel(100);
        QCOMPARE(f.wrapper->targetOffset(), 1160.0);
    }

    void clampsAtBothEnds() {
        ListFixture f(1000, false);
        f.wheel(-100);
        QVERIFY(!f.wrapper->isAnimating());
        QCOMPARE(f.value(), 0);
        QCOMPARE(f.clock.pendingTimers(), 0);

        f.bar()->setValue(f.maximum() - 50);
        f.wheel(400);
        QCOMPARE(f.wrapper->targetOffset(), double(f.maximum()));
        QCOMPARE(f.wrapper->glideDurationMs(), 250);
        f.clock.advance(250);
        QCOMPARE(f.value(), f.maximum());
        f.wheel(100);
        QVERIFY(!f.wrapper->isAnimating());
    }

    void sidewaysTurnsStayWithTheView() {
        ListFixture f;
        const QPointF at(50, 50);
        QWheelEvent event(at, f.view.viewport()->mapToGlobal(at), QPoint(-40, 0), QPoint(-120, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.view.viewport(), &event);
        QVERIFY(!f.wrapper->isAnimating());
        QCOMPARE(f.value(), 0);
    }

    void loadsMoreNearTheEnd() {
        ListFixture f;
        const int max = f.maximum();
        f.bar()->setValue(max - 450);
        QCOMPARE(f.loadMoreCalls, 0);
        // The glide passes the 200 px mark: one call, however many frames follow.
        f.wheel(300);
        f.clock.advance(450);
        QCOMPARE(f.value(), max);
        QCOMPARE(f.loadMoreCalls, 1);

        // At the very end a further turn asks again once the gap has passed.
        f.clock.advance(f.lastLoadAt + 1199 - f.clock.nowMs());
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 1);
        f.clock.advance(1);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 2);

        // Never while a page loads.
        f.clock.advance(5000);
        f.isLoading.set(true);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 2);
        f.isLoading.set(false);
        f.isLoadingMore.set(true);
        f.wheel(100);
        f.bar()->setValue(max - 10);
        QCOMPARE(f.loadMoreCalls, 2);
        f.clock.advance(1000);
        f.isLoadingMore.set(false);
        f.bar()->setValue(max - 200);
        QCOMPARE(f.loadMoreCalls, 3);
        // Far from the end nothing is asked.
        f.clock.advance(5000);
        f.bar()->setValue(max - 201);
        f.bar()->setValue(0);
        QCOMPARE(f.loadMoreCalls, 3);
    }

    void shortListLoadsMoreOnATurnDown() {
        ListFixture f(3);
        QCOMPARE(f.maximum(), 0);
        f.wheel(-100);
        QCOMPARE(f.loadMoreCalls, 0);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 1);
        f.clock.advance(1199);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 1);
        f.clock.advance(1);
        f.isLoading.set(true);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 1);
        f.isLoading.set(false);
        f.wheel(100);
        QCOMPARE(f.loadMoreCalls, 2);
    }

    void revealsTheLoadingRow() {
        ListFixture f;
        f.bar()->setValue(f.maximum() - 1500);
        const int start = f.value();
        f.isLoadingMore.set(true);
        f.clock.advance(59);
        QVERIFY(!f.wrapper->isMoving());
        f.clock.advance(1);
        QVERIFY(f.wrapper->isMoving());
        QVERIFY(!f.wrapper->isAnimating());
        QCOMPARE(f.wrapper->targetOffset(), double(f.maximum()));
        QCOMPARE(f.wrapper->glideDurationMs(), 300);
        f.clock.advance(150);
        QVERIFY(f.value() > start + 750);
        QVERIFY(f.value() < f.maximum());
        f.clock.advance(150);
        QCOMPARE(f.value(), f.maximum());
        QVERIFY(!f.wrapper->isMoving());
        QCOMPARE(f.loadMoreCalls, 0);
    }

    void aTurnDuringTheRevealStartsFromTheList() {
        ListFixture f;
        f.bar()->setValue(1000);
        f.isLoadingMore.set(true);
        f.clock.advance(60 + 100);
        const int now = f.value();
        f.wheel(-100);
        QCOMPARE(f.wrapper->targetOffset(), now - 160.0);
    }

    void releaseLeavesNoListener() {
        ListFixture f;
        f.wheel(100);
        f.isLoadingMore.set(true);
        QCOMPARE(f.isLoadingMore.listenerCount(), 1);
        f.wrapper.reset();
        QCOMPARE(f.isLoadingMore.listenerCount(), 0);
        QCOMPARE(f.clock.pendingTimers(), 0);
        // The view scrolls by itself again, at once, and nothing asks for pages.
        f.isLoadingMore.set(false);
        f.wheel(0, 1);
        QVERIFY(f.value() > 0);
        f.bar()->setValue(f.maximum());
        QCOMPARE(f.loadMoreCalls, 0);
        QVERIFY(f.view.isVisible());
    }

    void listenerFollowsTheAreaAndTheAction() {
        ListFixture f;
        QStringListModel otherModel(QStringList(1000, QStringLiteral("Other")));
        QListView other;
        other.setModel(&otherModel);
        other.resize(300, 400);
        other.show();
        other.doItemsLayout();
        QCoreApplication::processEvents();

        f.wheel(100);
        f.wrapper->setScrollArea(&other);
        QVERIFY(!f.wrapper->isMoving());
        QCOMPARE(f.clock.pendingTimers(), 0);
        // The first list is on its own again.
        f.bar()->setValue(f.maximum());
        QCOMPARE(f.loadMoreCalls, 0);
        // The second one glides and pages.
        QVERIFY(ListFixture::sendWheel(other, 100));
        QCOMPARE(other.verticalScrollBar()->value(), 0);
        QVERIFY(f.wrapper->isAnimating());
        other.verticalScrollBar()->setValue(other.verticalScrollBar()->maximum());
        QCOMPARE(f.loadMoreCalls, 1);

        // A new action replaces the old one; none removes the listener.
        int newCalls = 0;
        f.wrapper->setOnLoadMore([&] { ++newCalls; });
        f.clock.advance(2000);
        other.verticalScrollBar()->setValue(other.verticalScrollBar()->maximum() - 1);
        QCOMPARE(newCalls, 1);
        QCOMPARE(f.loadMoreCalls, 1);
        f.wrapper->setOnLoadMore({});
        f.clock.advance(2000);
        other.verticalScrollBar()->setValue(other.verticalScrollBar()->maximum() - 2);
        QCOMPARE(newCalls, 1);
    }

    void actionMayEndTheWrapper() {
        ListFixture f;
        f.wrapper->setOnLoadMore([&] { f.wrapper.reset(); });
        f.bar()->setValue(f.maximum() - 300);
        f.wheel(400);
        f.clock.advance(450);
        QVERIFY(!f.wrapper);
        QCOMPARE(f.clock.pendingTimers(), 0);
    }
};

VELKORA_TEST(SmoothScrollWrapperTest)
#include "tst_smooth_scroll_wrapper.moc"
