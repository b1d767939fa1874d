// The row heights of a conversation list: estimated until drawn except the last rows the list
// opens on, and kept with their rows when the model inserts, removes or resets rows.
#include "corvane/whatsapp_chat/widgets/lazy_row_heights.h"
#include "support/test_registry.h"

#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

using corvane::LazyRowHeights;

namespace {

constexpr int kEstimate = 10;
constexpr int kMeasure = 30;
constexpr int kWidth = 300;
// 100 rows estimated 10 high in a view 200 high: the rows of the last view heights measured at
// once are measured when asked.
constexpr int kRows = 100;
constexpr int kFirstMeasured = kRows - LazyRowHeights::kMeasuredScreens * 200 / kEstimate;

enum class Change {
    None,
    NoView,
    InsertAbove,
    AppendBelow,
    RemoveAbove,
    DrawnThenInsert,
    Reset,
    NewWidth,
    DrawnThenReset
};

QStringList texts(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("r%1").arg(i);
    return out;
}

// What a case does to the rows (or the width) after the list was laid out once: 20 rows
// inserted above, one appended below, rows 0-9 removed, row 5 drawn 25 high then three rows
// inserted above or the rows reset, the rows reset, or a width 50 narrower.
void apply(Change change, QStringListModel& model, LazyRowHeights& heights, int& width) {
    switch (change) {
    case Change::None:
    case Change::NoView:
        break;
    case Change::InsertAbove:
        model.insertRows(0, 20);
        break;
    case Change::AppendBelow:
        model.insertRows(kRows, 1);
        break;
    case Change::RemoveAbove:
        model.removeRows(0, 10);
        break;
    case Change::DrawnThenInsert:
        heights.drawn(model, 5, width, 25, QRect(0, 40, kWidth, 25));
        model.insertRows(0, 3);
        break;
    case Change::DrawnThenReset:
        heights.drawn(model, 5, width, 25, QRect(0, 40, kWidth, 25));
        model.setStringList(texts(kRows));
        break;
    case Change::Reset:
        model.setStringList(texts(kRows));
        break;
    case Change::NewWidth:
        width = kWidth - 50;
        break;
    }
}

// A list's delegate whose rows are as high as its heights say: `estimate` until measured,
// then `measure`.
struct LazyDelegate final : QStyledItemDelegate {
    LazyDelegate(QObject* parent, int estimate, int measure)
        : QStyledItemDelegate(parent)
        , heights(
              this, [estimate](const QAbstractItemModel&, int, int) { return estimate; },
              [measure](const QAbstractItemModel&, int, int) { return measure; }) {}
    LazyRowHeights heights;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {kWidth,
                const_cast<LazyRowHeights&>(heights).height(*index.model(), index.row(), kWidth)};
    }
};

// A conversation's list as the lazy heights expect it: frameless, scrolled by the pixel,
// `kWidth` wide and 200 high.
void setUpConversationView(QListView& view) {
    view.setFrameShape(QFrame::NoFrame);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(kWidth, 200);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class LazyRowHeightsTest : public QObject {
    Q_OBJECT

private slots:
    void heightsFollowTheRows_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        QTest::newRow("oldest estimated") << Change::None << 0 << kEstimate;
        QTest::newRow("last estimated") << Change::None << kFirstMeasured - 1 << kEstimate;
        QTest::newRow("first measured") << Change::None << kFirstMeasured << kMeasure;
        QTest::newRow("newest measured") << Change::None << kRows - 1 << kMeasure;
        QTest::newRow("no view: all measured") << Change::NoView << 0 << kMeasure;
        // 20 older rows arrive at the top.
        QTest::newRow("older row estimated") << Change::InsertAbove << 0 << kEstimate;
        QTest::newRow("older page shifts the estimated")
            << Change::InsertAbove << kFirstMeasured + 19 << kEstimate;
        QTest::newRow("older page shifts the measured")
            << Change::InsertAbove << kFirstMeasured + 20 << kMeasure;
        QTest::newRow("sent row measured") << Change::AppendBelow << kRows << kMeasure;
        // Rows 0-9 go.
        QTest::newRow("removed above shifts the measured")
            << Change::RemoveAbove << kFirstMeasured - 10 << kMeasure;
        QTest::newRow("removed above shifts the estimated")
            << Change::RemoveAbove << kFirstMeasured - 11 << kEstimate;
        // Row 5 drawn 25 high, then three rows arrive above it.
        QTest::newRow("drawn height moves with its row") << Change::DrawnThenInsert << 8 << 25;
        QTest::newRow("row now above the drawn one") << Change::DrawnThenInsert << 5 << kEstimate;
        QTest::newRow("reset estimates again") << Change::DrawnThenReset << 5 << kEstimate;
        QTest::newRow("reset measures the end") << Change::Reset << kRows - 1 << kMeasure;
        QTest::newRow("new width measures the end") << Change::NewWidth << kRows - 1 << kMeasure;
        QTest::newRow("new width estimates the top") << Change::NewWidth << 0 << kEstimate;
    }

    void heightsFollowTheRows() {
        QFETCH(Change, change);
        QFETCH(int, row);
        QFETCH(int, height);
        QListView view;
        view.setFrameShape(QFrame::NoFrame);
        view.resize(kWidth, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->height(), 200);
        QStringListModel model(texts(kRows));
        QStyledItemDelegate delegate(change == Change::NoView ? nullptr : &view);
        int measured = 0;
        LazyRowHeights heights(
            &delegate, [](const QAbstractItemModel&, int, int) { return kEstimate; },
            [&](const QAbstractItemModel&, int, int) {
                ++measured;
                return kMeasure;
            });
        int width = kWidth;
        // The list is laid out once before the change.
        for (int r = 0; r < kRows; ++r)
            (void)heights.height(model, r, width);
        QCOMPARE(measured, change == Change::NoView ? kRows : kRows - kFirstMeasured);
        apply(change, model, heights, width);
        QCOMPARE(heights.height(model, row, width), height);
        QCOMPARE(heights.isMeasured(model, row), height != kEstimate);
    }

    // A drawn row whose measure differs from its estimate lays the list out again, the rows
    // in view kept in place: one above the first row drawn that was measured before grows
    // upwards (it came into view from above); without such a row, one at the view's top does.
    void drawnRowKeepsTheViewInPlace_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("grownRow");
        QTest::addColumn<int>("measuredBefore"); // -1: none
        QTest::addColumn<int>("keptRow");
        QTest::addColumn<int>("valueAfter");
        // Row 30 starts 5 points above the top: the list has jumped there.
        QTest::newRow("jump: the row at the top") << 305 << 30 << -1 << 31 << 335;
        // Rows 28 to 30 in view, 30 measured before: 29 came in from above, wholly in view.
        QTest::newRow("come in above a measured row") << 285 << 29 << 30 << 30 << 315;
        // Row 40 below the measured row 30 grows downwards.
        QTest::newRow("below a measured row") << 295 << 40 << 30 << 30 << 295;
    }

    void drawnRowKeepsTheViewInPlace() {
        QFETCH(int, value);
        QFETCH(int, grownRow);
        QFETCH(int, measuredBefore);
        QFETCH(int, keptRow);
        QFETCH(int, valueAfter);
        QListView view;
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWidth, 200);
        QStringListModel model(texts(kRows));
        view.setModel(&model);
        auto* delegate = new LazyDelegate(&view, 10, 10);
        view.setItemDelegate(delegate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto rect = [&](int row) { return view.visualRect(model.index(row)); };
        QScrollBar* bar = view.verticalScrollBar();
        if (measuredBefore >= 0) {
            bar->setValue(measuredBefore * 10);
            delegate->heights.drawn(model, measuredBefore, kWidth, 10, rect(measuredBefore));
        }
        bar->setValue(value);
        const int keptTop = rect(keptRow).top();
        // Drawn top to bottom, as the list paints.
        for (int row = value / 10; row <= value / 10 + 20; ++row)
            delegate->heights.drawn(model, row, kWidth, row == grownRow ? 40 : 10, rect(row));
        QCoreApplication::processEvents(); // the list laid out again
        QCOMPARE(bar->value(), valueAfter);
        QCOMPARE(rect(keptRow).top(), keptTop);
        QCOMPARE(rect(grownRow).height(), 40);
    }

    // The newest rows measured when the list opens fill a view height by their estimates, or
    // (opened measured) by their measured heights: then every row the first frame shows is
    // measured before it is drawn, whether the estimates were too high or too low.
    void rowsMeasuredOnOpening_data() {
        QTest::addColumn<int>("estimate");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("opensMeasured");
        QTest::addColumn<int>("firstMeasured");
        QTest::addColumn<bool>("viewMeasured");
        QTest::newRow("by estimates, too high") << 30 << 10 << false << kRows - 7 << false;
        QTest::newRow("by measures, estimates too high") << 30 << 10 << true << kRows - 20 << true;
        QTest::newRow("by measures, estimates too low") << 10 << 30 << true << kRows - 7 << true;
    }

    void rowsMeasuredOnOpening() {
        QFETCH(int, estimate);
        QFETCH(int, measure);
        QFETCH(bool, opensMeasured);
        QFETCH(int, firstMeasured);
        QFETCH(bool, viewMeasured);
        QListView view;
        setUpConversationView(view);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QStringListModel model(texts(kRows));
        auto* delegate = new LazyDelegate(&view, estimate, measure);
        delegate->heights.setOpensMeasured(opensMeasured);
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->height(), 200);
        // Asked once for the bottom row: the rows measured at once are measured.
        (void)delegate->heights.height(model, kRows - 1, kWidth);
        for (int row = 0; row < kRows; ++row)
            QVERIFY2(delegate->heights.isMeasured(model, row) == (row >= firstMeasured),
                     qPrintable(QStringLiteral("row %1").arg(row)));
        // Opened at the bottom, the rows in view.
        view.doItemsLayout();
        view.scrollToBottom();
        bool allMeasured = true;
        for (int row = 0; row < kRows; ++row)
            if (view.visualRect(model.index(row)).intersects(view.viewport()->rect()))
                allMeasured = allMeasured && delegate->heights.isMeasured(model, row);
        QCOMPARE(allMeasured, viewMeasured);
    }

    // With rows measured ahead, a relayout also measures the estimated rows a given number of
    // view heights above and below the view (the next rows a scroll brings), the rows shown
    // kept in place; without, only the rows drawn are measured.
    void rowsMeasuredAheadOfTheView_data() {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("firstMeasured");
        QTest::addColumn<int>("lastMeasured");
        // Rows 30 to 49 drawn (200 high at 10 each); measured 30 high, 7 rows fill a view.
        QTest::newRow("none ahead") << 0 << 30 << 49;
        QTest::newRow("one view height") << 1 << 23 << 56;
        QTest::newRow("two view heights") << 2 << 16 << 63;
    }

    void rowsMeasuredAheadOfTheView() {
        QFETCH(int, screens);
        QFETCH(int, firstMeasured);
        QFETCH(int, lastMeasured);
        QListView view;
        setUpConversationView(view);
        QStringListModel model(texts(kRows));
        view.setModel(&model);
        auto* delegate = new LazyDelegate(&view, kEstimate, kMeasure);
        delegate->heights.setMeasuredAhead(screens);
        view.setItemDelegate(delegate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->height(), 200);
        const auto rect = [&](int row) { return view.visualRect(model.index(row)); };
        QScrollBar* bar = view.verticalScrollBar();
        bar->setValue(300);
        const int keptTop = rect(31).top();
        for (int row = 30; row < 50; ++row)
            delegate->heights.drawn(model, row, kWidth, kMeasure, rect(row));
        QCoreApplication::processEvents(); // the list laid out again
        for (int row = 0; row < kFirstMeasured; ++row)
            QVERIFY2(delegate->heights.isMeasured(model, row) ==
                         (row >= firstMeasured && row <= lastMeasured),
                     qPrintable(QStringLiteral("row %1").arg(row)));
        // The rows measured above the view and the top row grew upwards.
        QCOMPARE(rect(31).top(), keptTop);
        QCOMPARE(bar->value(), 300 + (30 - firstMeasured + 1) * (kMeasure - kEstimate));
    }

    // Estimated in one pass: every row's estimate comes from the one pass at a reset or a new
    // width (each row its own height), not from the row-by-row estimate; a row inserted or
    // changed afterwards is estimated on its own; the measured rows are measured as before.
    void rowsEstimatedInOnePass_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("passes");
        // The one pass gives row r the height 100 + r; the row-by-row estimate 7.
        QTest::newRow("oldest from the pass") << Change::None << 0 << 100 << 1;
        QTest::newRow("last estimated from the pass")
            << Change::None << kFirstMeasured - 1 << 100 + kFirstMeasured - 1 << 1;
        QTest::newRow("newest measured") << Change::None << kRows - 1 << kMeasure << 1;
        QTest::newRow("older row inserted: on its own") << Change::InsertAbove << 0 << 7 << 1;
        QTest::newRow("older page shifts the pass's heights")
            << Change::InsertAbove << 20 << 100 << 1;
        QTest::newRow("reset: a new pass") << Change::Reset << 3 << 103 << 2;
        QTest::newRow("new width: a new pass") << Change::NewWidth << 3 << 103 << 2;
        QTest::newRow("no view: all measured") << Change::NoView << 0 << kMeasure << 0;
    }

    void rowsEstimatedInOnePass() {
        QFETCH(Change, change);
        QFETCH(int, row);
        QFETCH(int, height);
        QFETCH(int, passes);
        QListView view;
        setUpConversationView(view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QStringListModel model(texts(kRows));
        QStyledItemDelegate delegate(change == Change::NoView ? nullptr : &view);
        int onePass = 0;
        LazyRowHeights heights(
            &delegate, [](const QAbstractItemModel&, int, int) { return 7; },
            [](const QAbstractItemModel&, int, int) { return kMeasure; });
        heights.setEstimateAll([&](const QAbstractItemModel& m, int, std::vector<int>& out) {
            ++onePass;
            QCOMPARE(out.size(), std::size_t(m.rowCount()));
            for (std::size_t r = 0; r < out.size(); ++r)
                out[r] = 100 + int(r);
        });
        int width = kWidth;
        for (int r = 0; r < kRows; ++r)
            (void)heights.height(model, r, width);
        apply(change, model, heights, width);
        QCOMPARE(heights.height(model, row, width), height);
        QCOMPARE(onePass, passes);
    }
};

VELKORA_TEST(LazyRowHeightsTest)
#include "tst_lazy_row_heights.moc"
