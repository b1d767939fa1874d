// The list of plain rows (a report of thousands of rows): 10,000 rows of six columns (date,
// voucher number, party, account, debit, credit) in a ListScreen, the rows an RxListModel over
// an RxList and painted by a delegate, in a 1024 x 800 window drawn offscreen. Reported: the
// time from building the screen to its first painted frame, and the longest frame of a scroll
// from top to bottom in wheel steps of 100 points (each step: the view moves and paints).
// Target: every frame under 16 ms in the release preset, whatever the number of rows.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/list_screen.h"
#include "platform/state/rx_list.h"
#include "platform/ui/rx_list_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kRows = 10000;
// The cell array, the delegate's weights and the model's role range all take this size. The sum of
// the weights, the first amount column and the texts in reportRows() are written by hand and have
// to follow a change here.
constexpr int kColumns = 6;
constexpr int kRowHeight = 40;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

// One row's texts, already formatted, in the order painted from left to right; the position of a
// cell is also its role's offset from Qt::UserRole.
struct ReportRow {
    std::array<QString, kColumns> cells;
};

struct ReportController {
    platform::state::RxList<ReportRow> rows;
};

// Six columns of text, the amounts right-aligned, a line under each row.
class ReportRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws from option.rect and the model's texts alone, so a selected or hovered row looks like
    // any other. The view lends the same painter to row after row, hence the save and restore
    // around the pen changes.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        static constexpr std::array<int, kColumns> weights{2, 2, 4, 3, 2, 2};
        // The sum of the weights. In a row 924 wide, 900 remain after the margins of 12: a weight
        // of 2 gets 120 and the party's 4 gets 240, each less a gap of 8 before the next text.
        const int total = 15;
        const QRect row = option.rect;
        painter->save();
        painter->fillRect(row, corvane::ThemeColors::surface());
        painter->setPen(corvane::ThemeColors::line());
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        painter->setPen(corvane::ThemeColors::text());
        int x = row.left() + 12;
        const int width = row.width() - 24;
        for (int column = 0; column < kColumns; ++column) {
            const int cellWidth = width * weights[static_cast<std::size_t>(column)] / total;
            const QRect cell(x, row.top(), cellWidth - 8, row.height());
            const Qt::Alignment align =
                Qt::AlignVCenter | (column >= 4 ? Qt::AlignRight : Qt::AlignLeft);
            // Each column is asked for under its own role, Qt::UserRole + column, which the
            // model's reader in ReportScreen turns back into a cell index.
            painter->drawText(cell, static_cast<int>(align),
                              index.data(Qt::UserRole + column).toString());
            x += cellWidth;
        }
        painter->restore();
    }

    // The same height for every row, whatever its index, which setUniformItemSizes(true) relies
    // on.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, kRowHeight};
    }
};

class ReportScreen final : public corvane::ListScreen {
public:
    explicit ReportScreen(std::shared_ptr<ReportController> controller)
        : ListScreen(QStringLiteral("Day Book"))
        , controller_(std::move(controller)) {
        const std::shared_ptr<ReportController> c = controller_;
        // The pointer aims at the rows but shares ownership of the whole controller, so the list
        // cannot be freed while the model still holds it.
        auto* model = new platform::ui::RxListModel<ReportRow>(
            std::shared_ptr<platform::state::RxList<ReportRow>>(c, &c->rows),
            [](const ReportRow& row, int role) -> QVariant {
                const int column = role - Qt::UserRole;
                // A view also asks for standard roles, such as Qt::DisplayRole (0, so column
                // -256); they get an empty QVariant instead of an index outside the array.
                if (column < 0 || column >= kColumns)
                    return {};
                return row.cells[static_cast<std::size_t>(column)];
            });
        // Lets the view measure one row and reuse the result rather than ask for 10,000 size
        // hints.
        listView()->setUniformItemSizes(true);
        setList(model, new ReportRowDelegate);
        setEmptyState(QStringLiteral("description"), QStringLiteral("No entries"), QString());
    }

    // Nothing to load: the benchmark fills the controller before it builds the screen.
    void refresh() override {}

private:
    std::shared_ptr<ReportController> controller_;
};

// The texts depend only on the row number, so runs are comparable. Row 0 is 01-04-2026, SV-10000,
// with a debit; row 28 is back at day 01. Even rows carry a debit and odd rows a credit, the other
// amount being empty.
QList<ReportRow> reportRows() {
    QList<ReportRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        ReportRow row;
        row.cells = {QStringLiteral("%1-04-2026").arg(1 + i % 28, 2, 10, QChar('0')),
                     QStringLiteral("SV-%1").arg(10000 + i),
                     QStringLiteral("Ravi Motors %1").arg(i % 250),
                     i % 3 == 0 ? QStringLiteral("Sales Account") : QStringLiteral("Cash-in-hand"),
                     i % 2 == 0 ? QStringLiteral("4,250.00") : QString(),
                     i % 2 == 1 ? QStringLiteral("1,180.50") : QString()};
        rows.append(std::move(row));
    }
    return rows;
}

void BM_DelegateListScroll(benchmark::State& state) {
    // Made before the loop, so generating the texts is not part of the first frame's time.
    const QList<ReportRow> rows = reportRows();
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double totalFrameMs = 0;
    int frames = 0;
    int framesOver16 = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto controller = std::make_shared<ReportController>();
        controller->rows.assignAll(rows);
        ReportScreen screen(controller);
        screen.resize(1024, 800);
        screen.show();
        QCoreApplication::processEvents(); // the window is exposed: it paints from now on
        // repaint() paints before it returns, whereas update() would only queue the work and leave
        // it out of the time read next.
        screen.repaint();
        firstFrameMs = clock.nsecsElapsed() / 1e6;

        QScrollBar* bar = screen.listView()->verticalScrollBar();
        int offset = 0;
        frames = 0;
        longestFrameMs = 0;
        totalFrameMs = 0;
        framesOver16 = 0;
        while (offset < bar->maximum()) {
            if (benchsupport::shortRun() && frames >= kShortFrames)
                break;
            // The last step is cut to the end of the range: with a maximum of 250 the offsets are
            // 100, 200 and 250.
            offset = std::min(offset + kWheelStep, bar->maximum());
            clock.restart();
            bar->setValue(offset);
            // Work the move has queued is delivered here, so that it counts towards this frame.
            QCoreApplication::sendPostedEvents();
            // The rows are drawn on the viewport, and all of it is repainted, not just the strip
            // the scroll uncovered.
            screen.listView()->viewport()->repaint();
            const double frameMs = clock.nsecsElapsed() / 1e6;
            longestFrameMs = std::max(longestFrameMs, frameMs);
            totalFrameMs += frameMs;
            if (frameMs >= 16)
                ++framesOver16;
            ++frames;
        }
    }
    state.counters["rows"] = kRows;
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["longest_frame_ms"] = longestFrameMs;
    // No frame is measured when the rows leave nothing to scroll, so the division is guarded.
    state.counters["mean_frame_ms"] = frames > 0 ? totalFrameMs / frames : 0;
    state.counters["frames_over_16ms"] = framesOver16;
    state.counters["frames"] = frames;
    // Each figure finds its value by the counter's name, so these names must match the keys set
    // above. Only the longest frame has a bound.
    benchsupport::declare(
        state,
        {benchsupport::counterReported(
             "Delegate list of 10,000 report rows: time to the first frame", "first_frame_ms",
             "ms"),
         benchsupport::counterUnder("Delegate list of 10,000 report rows: longest scroll frame",
                                    "longest_frame_ms", "ms", 16),
         benchsupport::counterReported("Delegate list of 10,000 report rows: frames over 16 ms",
                                       "frames_over_16ms", "frames")});
}

} // namespace

// One iteration is already a whole scroll. Its time covers building the screen and every step,
// which is why the figures come from counters.
BENCHMARK(BM_DelegateListScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt picks its platform plugin; a
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
