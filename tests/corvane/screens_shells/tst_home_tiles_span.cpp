// The statistics tiles of the business homes span their row whatever the window does after the
// home is built: made narrow and widened past the side rail, or made wide and narrowed to the
// bottom bar, each row's second tile (or the empty place of a row with one tile) ends where the
// row ends, neither short of it nor cut by it.
#include "shell_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "support/test_registry.h"

#include <QScrollBar>

using shelltest::ShellFixture;
using shelltest::spinUntil;

namespace {

// The rows shown, each with where its last tile ends and where the row ends (row coordinates).
struct RowEnds {
    int shown = 0;
    QStringList wrong;
};

RowEnds rowEnds(QWidget& window) {
    RowEnds ends;
    for (auto* row : window.findChildren<corvane::StatCardsRowWidget*>()) {
        if (!row->isVisibleTo(&window))
            continue;
        ++ends.shown;
        const QWidget* content = row->widget();
        int tileEnd = 0;
        for (const QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            tileEnd = qMax(tileEnd, child->geometry().right() + 1);
        const int rowEnd = row->mapTo(&window, QPoint(row->width(), 0)).x();
        if (tileEnd != row->viewport()->width())
            ends.wrong << QStringLiteral("tiles end at %1 in a row of %2")
                              .arg(tileEnd)
                              .arg(row->viewport()->width());
        else if (rowEnd > window.width())
            ends.wrong << QStringLiteral("the row ends at %1 in a window of %2")
                              .arg(rowEnd)
                              .arg(window.width());
        else if (row->horizontalScrollBar()->maximum() != 0)
            ends.wrong << QStringLiteral("the row scrolls by %1")
                              .arg(row->horizontalScrollBar()->maximum());
    }
    return ends;
}

} // namespace

class HomeTilesSpanTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void rowsFollowTheWindow_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<int>("endWidth");
        QTest::newRow("garage widened past the rail") << "/garage" << 900 << 1600;
        QTest::newRow("garage narrowed to the bar") << "/garage" << 1280 << 500;
        QTest::newRow("shop widened past the rail") << "/shop" << 900 << 1600;
        QTest::newRow("shop narrowed to the bar") << "/shop" << 1600 << 700;
        QTest::newRow("garage employee widened") << "/employee" << 600 << 1366;
    }
    void rowsFollowTheWindow() {
        QFETCH(QString, route);
        QFETCH(int, startWidth);
        QFETCH(int, endWidth);
        ShellFixture f({QVariantMap{{"initialTab", 0}}}, startWidth, route);
        QVERIFY(f.homeLoaded());
        QVERIFY(spinUntil(
            [&f] {
                const RowEnds ends = rowEnds(f.window);
                return ends.shown >= 2 && ends.wrong.isEmpty();
            },
            5000));
        f.window.resize(endWidth, 800);
        // The bar becomes the side rail (or the rail the bar) first; then the second tiles take
        // the width left and the first tiles are measured again after the next frame.
        QVERIFY(spinUntil([&f, endWidth] {
            return f.bar()->isRail() == (endWidth >= corvane::ShellNavBar::kRailMinWidth);
        }));
        const bool spans = spinUntil(
            [&f] {
                const RowEnds ends = rowEnds(f.window);
                return ends.shown >= 2 && ends.wrong.isEmpty();
            },
            2000);
        QVERIFY2(spans, qPrintable(rowEnds(f.window).wrong.join(QStringLiteral("; "))));
        // And it stays so once everything posted has run.
        for (int round = 0; round < 3; ++round)
            f.settle();
        const RowEnds settled = rowEnds(f.window);
        QVERIFY2(settled.wrong.isEmpty(), qPrintable(settled.wrong.join(QStringLiteral("; "))));
    }
};

VELKORA_TEST(HomeTilesSpanTest)
#include "tst_home_tiles_span.moc"
