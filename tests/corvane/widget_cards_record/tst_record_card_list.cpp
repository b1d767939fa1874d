// The virtualised list of record cards: few widgets for many records, taps, keys, paging,
// and a card's running action surviving the card leaving the view.
#include "record_fixture.h"
#include "support/test_registry.h"

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QScrollBar>
#include <QTest>

using corvane::AllCustomCard;
using corvane::PagedListView;
using namespace recordtest;

namespace {

// A list of `count` job cards with every action, in a 420 x 800 window.
struct ListFixture {
    QList<std::shared_ptr<const Job>> records;
    Journal journal;
    PagedListView list;
    int loadMoreCalls = 0;

    explicit ListFixture(int count) {
        for (int i = 0; i < count; ++i)
            records.append(job(QString::number(i)));
        list.setRecords([this] { return int(records.size()); },
                        [this](int index) { return records[index]->id; },
                        [this](QWidget* parent, int index,
                               std::shared_ptr<corvane::RecordCardState> state) -> QWidget* {
                            auto config = baseConfig(records[index]);
                            addEveryAction(config, journal);
                            config.index = index;
                            return corvane::makeAllCustomCard(config, parent, std::move(state));
                        });
        list.setOnLoadMore([this] { ++loadMoreCalls; });
        list.resize(420, 800);
        list.show();
        list.layoutNow();
        settle();
    }

    void scrollTo(int value) {
        list.verticalScrollBar()->setValue(value);
        list.layoutNow();
        settle();
    }

    [[nodiscard]] AllCustomCard* card(int index) const {
        return qobject_cast<AllCustomCard*>(list.cardAt(index));
    }
};

} // namespace

class RecordCardListTest : public QObject {
    Q_OBJECT

private slots:
    // With 1,000 records only the rows in view and one view height either side have cards.
    void onlyRowsNearTheViewHaveWidgets() {
        ListFixture f(1000);
        QCOMPARE(f.list.rowCount(), 1000);
        const auto checkBand = [&f] {
            const int scroll = f.list.verticalScrollBar()->value();
            const int view = f.list.viewport()->height();
            int built = 0;
            for (int row = 0; row < f.list.rowCount(); ++row) {
                if (!f.list.cardAt(row))
                    continue;
                ++built;
                const int top = f.list.rowTop(row);
                if (top >= scroll + 2 * view || top + 400 < scroll - view)
                    return QStringLiteral("row %1 built outside the band").arg(row);
            }
            if (built == 0 || built > 40)
                return QStringLiteral("%1 cards built").arg(built);
            return QString();
        };
        QCOMPARE(checkBand(), QString());
        QVERIFY(f.list.cardAt(0));
        f.scrollTo(f.list.verticalScrollBar()->maximum() / 2);
        QCOMPARE(checkBand(), QString());
        QVERIFY(!f.list.cardAt(0));
        QCOMPARE(f.list.findChildren<AllCustomCard*>().size(), f.list.builtCardCount());
    }

    void clickReachesOnTapWithTheRowsRecord() {
        ListFixture f(50);
        f.scrollTo(1000);
        int row = -1;
        for (int i = 0; i < 50 && row < 0; ++i) {
            if (AllCustomCard* card = f.card(i);
                card && card->geometry().top() > 0 &&
                card->geometry().bottom() < f.list.viewport()->height())
                row = i;
        }
        QVERIFY(row >= 0);
        QTest::mouseClick(f.card(row), Qt::LeftButton, {}, QPoint(30, 20));
        settle();
        QCOMPARE(f.journal.calls, QStringList{QStringLiteral("tap:%1").arg(row)});
    }

    void scrollingToTheEndLoadsMoreOnce() {
        // The time stands still: the wrapper's gap between two calls cannot end meanwhile.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        ListFixture f(60);
        QCOMPARE(f.loadMoreCalls, 0);
        QScrollBar* bar = f.list.verticalScrollBar();
        for (int value = 0; value < bar->maximum(); value += 300)
            f.scrollTo(value);
        f.scrollTo(bar->maximum());
        f.scrollTo(bar->maximum() - 50);
        f.scrollTo(bar->maximum());
        QCOMPARE(f.loadMoreCalls, 1);
    }

    void keysScroll_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // -1: the maximum
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 40;
        QTest::newRow("up") << 400 << int(Qt::Key_Up) << 360;
        QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << 800;
        QTest::newRow("page up") << 1000 << int(Qt::Key_PageUp) << 200;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << -1;
        QTest::newRow("home") << 1000 << int(Qt::Key_Home) << 0;
    }

    void keysScroll() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        ListFixture f(200);
        f.scrollTo(start);
        QTest::keyClick(&f.list, Qt::Key(key));
        QScrollBar* bar = f.list.verticalScrollBar();
        QCOMPARE(bar->value(), expected < 0 ? bar->maximum() : expected);
    }

    // A card whose WhatsApp action runs scrolls out and back and still shows its spinner; the
    // flag goes when the action ends, on whichever card shows the record then.
    void runningActionSurvivesScrolling() {
        ListFixture f(1000);
        f.journal.gate = std::make_shared<Completion>();
        AllCustomCard* first = f.card(0);
        QVERIFY(first);
        QTest::mouseClick(button(first, QStringLiteral("whatsAppButton")), Qt::LeftButton);
        settle();
        QVERIFY(button(f.card(0), QStringLiteral("whatsAppButton"))->params().isLoading);

        f.scrollTo(f.list.verticalScrollBar()->maximum() / 2);
        QVERIFY(!f.card(0));
        f.scrollTo(0);
        AllCustomCard* again = f.card(0);
        QVERIFY(again);
        QVERIFY(button(again, QStringLiteral("whatsAppButton"))->params().isLoading);
        QVERIFY(!button(f.card(1), QStringLiteral("whatsAppButton"))->params().isLoading);

        f.journal.gate->complete();
        settle();
        QVERIFY(!button(f.card(0), QStringLiteral("whatsAppButton"))->params().isLoading);
        QCOMPARE(f.journal.calls, QStringList{QStringLiteral("whatsApp:0")});
    }

    // Scrolling from the top to the end of 1,000 rows keeps no state for the rows passed:
    // a blank state goes with its card.
    void blankStatesGoWithTheirCards() {
        ListFixture f(1000);
        QScrollBar* bar = f.list.verticalScrollBar();
        int most = 0;
        for (int value = 0; value < bar->maximum(); value += 400) {
            f.scrollTo(value);
            most = std::max(most, f.list.builtCardCount());
        }
        f.scrollTo(bar->maximum());
        QVERIFY(most > 0);
        QVERIFY2(f.list.stateCount() <= most,
                 qPrintable(QStringLiteral("%1 states kept, at most %2 cards built")
                                .arg(f.list.stateCount())
                                .arg(most)));
    }

    // What a card keeps in its record's state (a typed value, an open panel, a running
    // action) is there again when the card scrolls away and back; an untouched neighbour's
    // blank state is not kept.
    void keptStateSurvivesScrollingAwayAndBack_data() {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("busy");
        QTest::newRow("typed value") << true << false;
        QTest::newRow("running action") << false << true;
    }
    void keptStateSurvivesScrollingAwayAndBack() {
        QFETCH(bool, value);
        QFETCH(bool, busy);
        ListFixture f(1000);
        QVERIFY(f.card(0) && f.card(1));
        std::shared_ptr<corvane::RecordCardState> state = f.list.stateFor(QStringLiteral("0"));
        if (value)
            state->setValue(QStringLiteral("remark"), QStringLiteral("typed, not sent"));
        if (busy)
            state->setBusy(QStringLiteral("call"), true);
        const corvane::RecordCardState* kept = state.get();
        state.reset();

        f.scrollTo(f.list.verticalScrollBar()->maximum() / 2);
        QVERIFY(!f.card(0));
        QVERIFY(f.list.stateCount() < 100);
        f.scrollTo(0);
        QVERIFY(f.card(0));
        std::shared_ptr<corvane::RecordCardState> again = f.list.stateFor(QStringLiteral("0"));
        QCOMPARE(again.get(), kept);
        QCOMPARE(again->value(QStringLiteral("remark")).toString(),
                 value ? QStringLiteral("typed, not sent") : QString());
        QCOMPARE(again->isBusy(QStringLiteral("call")), busy);
        QVERIFY(f.list.stateFor(QStringLiteral("1"))->isBlank());
    }

    // Idle states of records without a card go; those that run something stay.
    void dropIdleStates() {
        PagedListView list;
        auto running = list.stateFor(QStringLiteral("1"));
        running->setBusy(QStringLiteral("call"), true);
        (void)list.stateFor(QStringLiteral("2"));
        running.reset();
        QCOMPARE(list.stateCount(), 2);
        list.dropIdleStates();
        QCOMPARE(list.stateCount(), 1);
        QVERIFY(list.stateFor(QStringLiteral("1"))->isBusy(QStringLiteral("call")));
    }
};

VELKORA_TEST(RecordCardListTest)
#include "tst_record_card_list.moc"
