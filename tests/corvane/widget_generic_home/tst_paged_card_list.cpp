// The paged card list: cards only near the viewport, rows inserted, removed and changed
// without losing the other cards, the end gap, the loading row and the placeholder.
#include "corvane/widget/paged_list_view.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using corvane::PagedListView;

namespace {

// A list of `rows` cards 80 high under a 50-high header, in a 400 x 600 viewport.
struct CardListFixture {
    // The list reads this through the count callback, so a test must change it before it reports
    // inserted or removed rows.
    int rows;
    // Goes up with each card the list asks for, which shows whether a change rebuilt one card or
    // many.
    int builds = 0;
    // Declared after the counters, so it is destroyed before them and its callbacks can't reach
    // members that are already gone.
    PagedListView list;

    explicit CardListFixture(int count)
        : rows(count) {
        auto* header = new QWidget;
        header->setFixedHeight(50);
        list.setHeader(header);
        list.setRows([this] { return rows; },
                     [this](QWidget* parent, int index) -> QWidget* {
                         ++builds;
                         auto* card = new QLabel(QStringLiteral("card %1").arg(index), parent);
                         card->setFixedHeight(80);
                         return card;
                     });
        list.resize(400, 600);
        list.show();
        list.layoutNow();
    }
    // Gives an empty string when the row has no card at the moment, as for rows far from the
    // viewport.
    [[nodiscard]] QString textOf(int index) const {
        auto* card = qobject_cast<QLabel*>(list.cardAt(index));
        return card ? card->text() : QString();
    }
};

} // namespace

class PagedCardListTest : public QObject {
    Q_OBJECT
private slots:
    void aThousandRowsKeepFewCards() {
        CardListFixture f(1000);
        // The height counts all thousand rows, 80050 before the end gap, although only a few have
        // cards.
        QCOMPARE(f.list.contentHeight(), 50 + 1000 * 80 + PagedListView::endGap);
        const int firstBuilt = f.list.builtCardCount();
        QVERIFY(firstBuilt > 0);
        // About seven cards fit below the header, (600 - 50) / 80, so the bound leaves room for
        // some extra ones beyond the edge.
        QVERIFY2(firstBuilt <= 30, qPrintable(QString::number(firstBuilt)));
        QScrollBar* bar = f.list.verticalScrollBar();
        // Row 499 spans 39970 to 40050 and so lies at the top edge, with row 500 right below it.
        // No layoutNow follows, so scrolling itself has to swap the cards.
        bar->setValue(40000);
        QVERIFY(f.list.cardAt(0) == nullptr);
        QVERIFY(f.list.cardAt(500) != nullptr);
        QVERIFY(f.list.builtCardCount() <= 40);
        bar->setValue(bar->maximum());
        QVERIFY(f.list.cardAt(999) != nullptr);
        // QRect::bottom() is the last pixel inside the card, hence the + 1 to get its edge.
        QCOMPARE(f.list.cardAt(999)->geometry().bottom() + 1 + PagedListView::endGap,
                 f.list.viewport()->height());
        // Cards sit 12 points from each side.
        QCOMPARE(f.list.cardAt(999)->x(), PagedListView::sideMargin);
        QCOMPARE(f.list.cardAt(999)->width(),
                 f.list.viewport()->width() - 2 * PagedListView::sideMargin);
    }

    void rowChangesKeepTheOtherCards() {
        CardListFixture f(5);
        QWidget* first = f.list.cardAt(0);
        QVERIFY(first);
        // A page appended.
        f.rows = 8;
        f.list.rowsInserted(5, 7);
        f.list.layoutNow();
        QCOMPARE(f.list.cardAt(0), first);
        QCOMPARE(f.textOf(7), QStringLiteral("card 7"));
        // A row removed: the cards after it move up with their rows.
        QWidget* third = f.list.cardAt(2);
        f.rows = 7;
        f.list.rowsRemoved(1, 1);
        f.list.layoutNow();
        // The same widget now serves row 1 and is only moved, to 50 + 80 = 130; its label still
        // reads "card 2", since it wasn't built again.
        QCOMPARE(f.list.cardAt(1), third);
        QCOMPARE(f.list.cardAt(1)->y(), 50 + 80);
        // A row changed is built again.
        const int builds = f.builds;
        f.list.rowsChanged(0, 0);
        f.list.layoutNow();
        QCOMPARE(f.builds, builds + 1);
        QVERIFY(f.list.cardAt(0) != first);
        QCOMPARE(f.list.contentHeight(), 50 + 7 * 80 + PagedListView::endGap);
    }

    void loadingRowAndPlaceholder() {
        CardListFixture f(3);
        QCOMPARE(f.list.contentHeight(), 50 + 240 + PagedListView::endGap);
        f.list.setLoadingMore(true);
        f.list.layoutNow();
        QVERIFY(f.list.showsLoadingMore());
        QCOMPARE(f.list.contentHeight(),
                 50 + 240 + PagedListView::loadingRowHeight + PagedListView::endGap);
        f.list.setLoadingMore(false);
        // A placeholder replaces the rows and fills the page below the header.
        auto* empty = new QLabel(QStringLiteral("empty"));
        f.list.setPlaceholder(empty);
        f.list.layoutNow();
        // The placeholder takes the cards away even though the count is still 3; clearing it below
        // brings all three back.
        QCOMPARE(f.list.builtCardCount(), 0);
        QCOMPARE(empty->geometry().top(), 50);
        QCOMPARE(empty->height(), f.list.viewport()->height() - 50 - PagedListView::endGap);
        f.list.setPlaceholder(nullptr);
        f.list.layoutNow();
        QCOMPARE(f.list.builtCardCount(), 3);
    }

    void ensureRowVisibleScrollsAsLittleAsNeeded() {
        CardListFixture f(50);
        f.list.ensureRowVisible(20);
        const int viewHeight = f.list.viewport()->height();
        // Row 20 ends at 50 + 21 * 80 = 1730, and scrolling down stops once that edge meets the
        // bottom of the view. Row 2 then lies above the view, so it is brought to the top edge, at
        // 210.
        QCOMPARE(f.list.verticalScrollBar()->value(), 50 + 21 * 80 - viewHeight);
        f.list.ensureRowVisible(2);
        QCOMPARE(f.list.verticalScrollBar()->value(), 50 + 2 * 80);
    }
};

VELKORA_TEST(PagedCardListTest)
#include "tst_paged_card_list.moc"
