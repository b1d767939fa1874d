// The paging trigger over a plain scroll area: the first load only for an empty list, and
// load-more on each scroll change at or within 200 of the end.
#include "support/test_registry.h"

#include "corvane/widget/cards/paged_list_scroll_trigger.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using corvane::PagedListScrollTrigger;

// The triggers are made with new and not kept, because each belongs to the widget it watches and
// is deleted with it, as goesWithItsList checks.
class PagedListScrollTriggerTest : public QObject {
    Q_OBJECT
private slots:
    void firstLoad_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("firstLoads");
        QTest::newRow("empty list loads page 1") << true << 1;
        QTest::newRow("held list loads nothing") << false << 0;
    }
    void firstLoad() {
        QFETCH(bool, empty);
        QFETCH(int, firstLoads);
        QScrollArea area;
        int loads = 0;
        int more = 0;
        new PagedListScrollTrigger(
            &area, [empty] { return empty; }, [&loads] { ++loads; }, [&more] { ++more; });
        // Read straight after construction with no event loop turn between, so the first load has
        // to be asked for inside the constructor.
        QCOMPARE(loads, firstLoads);
        QCOMPARE(more, 0);
    }

    void loadMoreNearTheEnd_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("asks");
        // With a maximum of 1000 the edge lies at 1000 - 200 = 800, and 800 itself counts as near.
        QTest::newRow("far from the end") << 100 << 1000 << false;
        QTest::newRow("one short of the edge") << 799 << 1000 << false;
        QTest::newRow("at the edge") << 800 << 1000 << true;
        QTest::newRow("past the edge") << 801 << 1000 << true;
        QTest::newRow("at the end") << 1000 << 1000 << true;
        // A maximum of 150 is below the distance of 200, so any position on such a list is near
        // the end.
        QTest::newRow("short list") << 50 << 150 << true;
    }
    void loadMoreNearTheEnd() {
        QFETCH(int, position);
        QFETCH(int, maximum);
        QFETCH(bool, asks);
        QCOMPARE(PagedListScrollTrigger::isNearEnd(position, maximum), asks);

        QScrollBar bar(Qt::Vertical);
        // The range is set before the trigger exists, which leaves setValue as the one change it
        // sees.
        bar.setRange(0, maximum);
        int more = 0;
        new PagedListScrollTrigger(
            &bar, [] { return false; }, [] {}, [&more] { ++more; });
        bar.setValue(position);
        QCOMPARE(more, asks ? 1 : 0);
        // Every further change near the end asks again (the controller ignores repeats).
        if (asks && position > 0) {
            bar.setValue(position - 1);
            // Stepping back from 800 gives 799, outside the edge, so the count stays 1; from 801
            // it gives 800 and the count becomes 2.
            QCOMPARE(more, PagedListScrollTrigger::isNearEnd(position - 1, maximum) ? 2 : 1);
        }
    }

    void goesWithItsList() {
        auto* area = new QScrollArea;
        // QPointer turns null when its object is destroyed, which makes the deletion visible
        // below.
        QPointer<PagedListScrollTrigger> trigger = new PagedListScrollTrigger(
            area, [] { return false; }, [] {}, [] {});
        QVERIFY(trigger);
        delete area;
        QVERIFY(!trigger);
    }
};

VELKORA_TEST(PagedListScrollTriggerTest)
#include "tst_paged_list_scroll_trigger.moc"
