// A list view that fits its rows (a popup, a box in a form): it asks for the height of its
// rows, no more than its owner's cap, follows rows added and removed, and builds the rows of a
// view still being placed (a view not yet given its height would otherwise build none).
#include "corvane/widget/paged_list_view.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using corvane::PagedListView;

namespace {

constexpr int kRowHeight = 50;

// A window 400 x 800 holding a list of `rows` cards 50 high that fits its rows, then a stretch.
struct FitFixture {
    QWidget window;
    PagedListView* list = nullptr;
    int rows = 0;

    FitFixture(int rowCount, int cap)
        : rows(rowCount) {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        list = new PagedListView;
        list->setRowInsets(0, 0);
        list->setFitsContent(true);
        if (cap > 0)
            list->setMaximumHeight(cap);
        list->setRows([this] { return rows; },
                      [](QWidget* parent, int index) -> QWidget* {
                          auto* card = new QLabel(QStringLiteral("row %1").arg(index), parent);
                          card->setFixedHeight(kRowHeight);
                          return card;
                      });
        list->layoutNow();
        column->addWidget(list);
        column->addStretch(1);
        window.resize(400, 800);
        window.show();
        settle();
    }

    void settle() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            list->layoutNow();
        }
    }
};

} // namespace

class PagedListFitTest : public QObject {
    Q_OBJECT
private slots:
    void heightFollowsTheRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("three rows, no cap") << 3 << 0 << 3 * kRowHeight << false;
        QTest::newRow("three rows under the cap") << 3 << 280 << 3 * kRowHeight << false;
        QTest::newRow("twelve rows over the cap") << 12 << 280 << 280 << true;
        QTest::newRow("forty rows, more than the window") << 40 << 280 << 280 << true;
    }
    void heightFollowsTheRows() {
        QFETCH(int, rows);
        QFETCH(int, cap);
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        FitFixture f(rows, cap);
        QCOMPARE(f.list->height(), height);
        QCOMPARE(f.list->verticalScrollBar()->maximum() > 0, scrolls);
        // Every row the view shows is built, however the view was placed.
        for (int index = 0; index * kRowHeight < height; ++index)
            QVERIFY2(f.list->cardAt(index) != nullptr, qPrintable(QString::number(index)));
    }

    void rowsAddedAndRemovedResizeTheView() {
        FitFixture f(2, 280);
        QCOMPARE(f.list->height(), 2 * kRowHeight);
        f.rows = 4;
        f.list->rowsInserted(2, 3);
        f.settle();
        QCOMPARE(f.list->height(), 4 * kRowHeight);
        f.rows = 1;
        f.list->rowsRemoved(1, 3);
        f.settle();
        QCOMPARE(f.list->height(), kRowHeight);
    }

    // Without fitting, the view keeps the size a scroll area asks for, whatever its rows.
    void aViewThatDoesNotFitKeepsItsOwnHint() {
        PagedListView fitting;
        PagedListView plain;
        for (PagedListView* list : {&fitting, &plain}) {
            list->setRowInsets(0, 0);
            list->setRows([] { return 1; },
                          [](QWidget* parent, int) -> QWidget* {
                              auto* card = new QLabel(QStringLiteral("row"), parent);
                              card->setFixedHeight(kRowHeight);
                              return card;
                          });
        }
        fitting.setFitsContent(true);
        fitting.layoutNow();
        plain.layoutNow();
        QCOMPARE(fitting.sizeHint().height(), kRowHeight);
        QVERIFY(plain.sizeHint().height() != kRowHeight);
    }
};

VELKORA_TEST(PagedListFitTest)
#include "tst_paged_list_fit.moc"
