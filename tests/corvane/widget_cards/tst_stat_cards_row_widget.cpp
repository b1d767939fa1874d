// The row of two tiles: the second tile's width before and after the first is measured, when
// measurements run, a row that spans a box as the box is resized, and that a destroyed row
// measures nothing.
#include "support/test_registry.h"

#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using corvane::StatCardsRowWidget;

namespace {

// One pass can post further events, such as a layout request raised by a resize, so several passes
// are made. The fake clock stands still here, so measurements that wait on a timer do not run.
void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The width is fixed, minimum and maximum alike, while the height is only a minimum, so a row can
// stretch the tile to its taller neighbour.
QWidget* tile(int width, int height) {
    auto* w = new QWidget;
    w->setFixedWidth(width);
    w->setMinimumHeight(height);
    return w;
}

} // namespace

class StatCardsRowWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // With a measured first tile the second gets what is left after it and a gap of 8: 400 - 140 -
    // 8 = 252. For 395 that would be -3, so 0 is expected; the floor of 150 belongs to the
    // unmeasured case, where 300 gives 150 and 400 gives 212.
    void secondWidth_data() {
        QTest::addColumn<qreal>("maxWidth");
        QTest::addColumn<int>("first"); // -1: not measured
        QTest::addColumn<int>("second");
        QTest::newRow("unmeasured 400") << 400.0 << -1 << 212;
        QTest::newRow("unmeasured narrow keeps 150") << 300.0 << -1 << 150;
        QTest::newRow("measured zero counts as unmeasured") << 400.0 << 0 << 212;
        QTest::newRow("measured 140 in 400") << 400.0 << 140 << 252;
        QTest::newRow("first too wide") << 400.0 << 395 << 0;
    }
    void secondWidth() {
        QFETCH(qreal, maxWidth);
        QFETCH(int, first);
        QFETCH(int, second);
        const auto measured = first < 0 ? std::nullopt : std::optional<int>(first);
        QCOMPARE(StatCardsRowWidget::secondWidthFor(maxWidth, measured), second);
    }

    void measuresAfterTheFirstFrameAndLater() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        auto* first = tile(140, 60);
        auto* second = tile(10, 80);
        // Lifts the fixed width that tile() gave, so that the maximum read below is one the row
        // has set.
        second->setMinimumWidth(0);
        second->setMaximumWidth(QWIDGETSIZE_MAX);
        StatCardsRowWidget row(400, first, second);
        QCOMPARE(row.secondWidth(), 212);
        QCOMPARE(second->maximumWidth(), 212);
        QCOMPARE(row.measurements(), 0);
        row.show();
        settle();
        QVERIFY(row.measurements() >= 1);
        QCOMPARE(row.measuredFirstWidth(), std::optional<int>(140));
        QCOMPARE(second->maximumWidth(), 252);
        // Both tiles take the taller tile's height.
        QCOMPARE(row.height(), 80);
        QCOMPARE(first->height(), 80);
        QCOMPARE(second->height(), 80);
        // How many measurements showing the row takes is left open, so later ones are counted from
        // here: one has run after 100 on the clock, another after 200 more, and then no timer is
        // left.
        const int before = row.measurements();
        clock.advance(100);
        QCOMPARE(row.measurements(), before + 1);
        clock.advance(200);
        QCOMPARE(row.measurements(), before + 2);
        QCOMPARE(clock.pendingTimers(), 0);
    }

    void burstOfSizeChangesMeasuresOnce() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        auto* first = tile(140, 60);
        StatCardsRowWidget row(400, first, tile(100, 60));
        row.show();
        settle();
        const int before = row.measurements();
        for (int w : {150, 160, 170}) {
            // The event is only delivered, not caused by a real resize, so the tile stays 140
            // wide. Three in a row must be gathered into one measurement, made once events are
            // processed; the clock is not advanced, so the timed measurements do not add to the
            // count.
            QResizeEvent resize(QSize(w, 60), first->size());
            QCoreApplication::sendEvent(first, &resize);
        }
        settle();
        QCOMPARE(row.measurements(), before + 1);
    }

    // A row that follows a box spans it each time the box is laid out, wider or narrower than
    // the width the row was made for; a box that goes first leaves the row at its last width.
    void followsTheBoxItSpans() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        auto box = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(box.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto* second = tile(10, 60);
        second->setMinimumWidth(0);
        second->setMaximumWidth(QWIDGETSIZE_MAX);
        auto* row = new StatCardsRowWidget(600, tile(140, 60), second, box.get());
        row->followWidthOf(box.get());
        column->addWidget(row);
        box->resize(600, 100);
        box->show();
        settle();
        QCOMPARE(second->width(), 600 - 140 - StatCardsRowWidget::kGap);
        for (const int width : {1200, 420, 900}) {
            box->resize(width, 100);
            settle();
            QCOMPARE(row->width(), width);
            QCOMPARE(second->width(), width - 140 - StatCardsRowWidget::kGap);
            // QRect::right() is x + width - 1, so this puts the tile's edge on the viewport's last
            // pixel column.
            QCOMPARE(second->geometry().right(), row->viewport()->width() - 1);
        }
        auto* orphan = new StatCardsRowWidget(500, tile(140, 60), tile(100, 60));
        {
            // The followed box dies before the row is first shown, so the row must not touch it
            // later and keeps its own width: 500 - 140 - 8 = 352.
            QWidget gone;
            orphan->followWidthOf(&gone);
        }
        orphan->show();
        settle();
        QCOMPARE(orphan->secondWidth(), 500 - 140 - StatCardsRowWidget::kGap);
        delete orphan;
    }

    void destroyedRowMeasuresNothing() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        {
            // Destroyed before the first frame.
            auto* row = new StatCardsRowWidget(400, tile(140, 60), tile(100, 60));
            row->show();
            delete row;
            settle();
        }
        auto* row = new StatCardsRowWidget(400, tile(140, 60), tile(100, 60));
        row->show();
        settle();
        // The two timed measurements are waiting; deleting the row has to cancel both, or
        // advancing the clock past them would call into a destroyed row.
        QCOMPARE(clock.pendingTimers(), 2);
        delete row;
        QCOMPARE(clock.pendingTimers(), 0);
        clock.advance(300);
    }
};

VELKORA_TEST(StatCardsRowWidgetTest)
#include "tst_stat_cards_row_widget.moc"
