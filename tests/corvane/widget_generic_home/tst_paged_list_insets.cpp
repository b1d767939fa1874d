// The room a list view leaves beside its cards and after its last row: the defaults, none (a
// list inside a sheet with margins of its own) and others; set before or after the rows are laid
// out, the cards, the end of the scrolling and a placeholder follow it.
#include "corvane/widget/paged_list_view.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using corvane::PagedListView;

namespace {

// `rows` cards 80 high in a 400 x 600 list.
struct InsetFixture {
    PagedListView list;

    explicit InsetFixture(int rows) {
        list.setRows([rows] { return rows; },
                     [](QWidget* parent, int index) -> QWidget* {
                         auto* card = new QLabel(QStringLiteral("card %1").arg(index), parent);
                         card->setFixedHeight(80);
                         return card;
                     });
        list.resize(400, 600);
        list.show();
        list.layoutNow();
    }
};

} // namespace

class PagedListInsetsTest : public QObject {
    Q_OBJECT
private slots:
    void insets_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("setFirst");
        QTest::newRow("the defaults")
            << PagedListView::sideMargin << PagedListView::endGap << false;
        QTest::newRow("none, set after the first layout") << 0 << 0 << false;
        QTest::newRow("a sheet's own, set after the first layout") << 16 << 24 << false;
        QTest::newRow("a sheet's own, set before the rows show") << 16 << 24 << true;
        QTest::newRow("negative counts as none") << -5 << -1 << false;
    }
    void insets() {
        QFETCH(int, side);
        QFETCH(int, end);
        QFETCH(bool, setFirst);
        const int wantSide = std::max(0, side);
        const int wantEnd = std::max(0, end);
        PagedListView list;
        if (setFirst)
            list.setRowInsets(side, end);
        list.setRows([] { return 20; },
                     [](QWidget* parent, int index) -> QWidget* {
                         auto* card = new QLabel(QStringLiteral("card %1").arg(index), parent);
                         card->setFixedHeight(80);
                         return card;
                     });
        list.resize(400, 600);
        list.show();
        list.layoutNow();
        if (!setFirst) {
            list.setRowInsets(side, end);
            list.layoutNow();
        }
        QCOMPARE(list.contentHeight(), 20 * 80 + wantEnd);
        QScrollBar* bar = list.verticalScrollBar();
        bar->setValue(bar->maximum());
        QWidget* last = list.cardAt(19);
        QVERIFY(last);
        QCOMPARE(last->x(), wantSide);
        QCOMPARE(last->width(), list.viewport()->width() - 2 * wantSide);
        // The last row ends `end` above the bottom when scrolled to the end.
        QCOMPARE(last->geometry().bottom() + 1 + wantEnd, list.viewport()->height());
    }

    // A placeholder fills the page down to the end inset.
    void placeholderFillsToTheEndInset() {
        InsetFixture f(0);
        f.list.setRowInsets(0, 30);
        auto* placeholder = new QLabel(QStringLiteral("Nothing here"));
        f.list.setPlaceholder(placeholder);
        f.list.layoutNow();
        QCOMPARE(placeholder->y(), 0);
        QCOMPARE(placeholder->height(), f.list.viewport()->height() - 30);
        QCOMPARE(f.list.verticalScrollBar()->maximum(), 0);
    }
};

VELKORA_TEST(PagedListInsetsTest)
#include "tst_paged_list_insets.moc"
