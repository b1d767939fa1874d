// Scrolling the personal ledger: 5,000 voucher lines in the ledger screen (one list view, lines
// painted by its delegate) in a 1024 x 800 window drawn offscreen. Reported: the time to the
// first painted frame once the lines are in, the longest and mean frame of a scroll from top to
// bottom in wheel steps of 100 points, each timed in wall and in the thread's CPU time as the
// app scrolls (the view copies what stays in sight and paints the strip exposed), and the
// process's resident memory and heap before and after the scroll (rows out of view hold no
// widgets, so neither should grow with the lines passed). Target: every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "corvane/widget/header_list_view.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kLines = 5000;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

// Resident memory of this process in kB (Linux).
qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

QList<corvane::PersonalLedgerData> lines() {
    QList<corvane::PersonalLedgerData> out;
    out.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        std::string text = R"json({"date":"15-03-2024","name":"Ravi Traders","voucher_type":)json";
        text += i % 3 == 0 ? R"json("Receipt")json" : R"json("Sales Invoice")json";
        text += R"json(,"voucher_no":"INV-)json" + std::to_string(i) +
                R"json(","voucher_id":)json" + std::to_string(i + 1) +
                R"json(,"debit":1180,"credit":0,"balance":-1180.5})json";
        const auto parsed = platform::json::tryParseJson(text);
        out.append(corvane::PersonalLedgerData::fromJson(parsed->as_object()));
    }
    return out;
}

void BM_PersonalLedgerScroll(benchmark::State& state) {
    const QList<corvane::PersonalLedgerData> rows = lines();
    double firstFrameMs = 0;
    double totalFrameMs = 0;
    benchsupport::ScrollFigures f;
    qint64 memoryBefore = 0;
    qint64 memoryAfter = 0;
    double heapGrowthMb = 0;
    for (auto _ : state) {
        corvane::PersonalLedgerScreen screen(7, QStringLiteral("Ravi Traders"));
        screen.resize(1024, 800);
        screen.show();
        // The screen's own load has no service here: let it end before the lines go in.
        QElapsedTimer wait;
        wait.start();
        while (screen.controller()->load.list.loading.get() && wait.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QElapsedTimer clock;
        clock.start();
        screen.controller()->load.list.items.assignAll(rows);
        benchsupport::drawUntilSettled(screen.listView()->viewport());
        firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        benchsupport::settleEvents();
        memoryBefore = residentKb();
        const std::size_t heapBefore = benchsupport::heapInUse();

        QScrollBar* bar = screen.listView()->verticalScrollBar();
        // The end of the list reloads the ledger: scroll to just above it. A step is the app's:
        // the view copies what stays in sight and paints the strip the wheel notch exposed.
        const int end = bar->maximum() - 1;
        f = {};
        totalFrameMs = 0;
        while (bar->value() < end) {
            if (benchsupport::shortRun() && f.frames >= kShortFrames)
                break;
            const auto [ms, cpuMs] =
                benchsupport::scrollStep(bar, {}, std::min(kWheelStep, end - bar->value()));
            ++f.frames;
            totalFrameMs += ms;
            f.longestMs = std::max(f.longestMs, ms);
            f.slowFrames += ms > 16.0 ? 1 : 0;
            f.longestCpuMs = std::max(f.longestCpuMs, cpuMs);
            f.slowCpuFrames += cpuMs > 16.0 ? 1 : 0;
        }
        benchsupport::settleEvents();
        memoryAfter = residentKb();
        heapGrowthMb = (double(benchsupport::heapInUse()) - double(heapBefore)) / (1024.0 * 1024.0);
        platform::state::Registry::instance().removeAll();
    }
    state.counters["lines"] = kLines;
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["longest_frame_ms"] = f.longestMs;
    state.counters["mean_frame_ms"] = f.frames > 0 ? totalFrameMs / f.frames : 0;
    state.counters["frames_over_16ms"] = f.slowFrames;
    state.counters["longest_frame_cpu_ms"] = f.longestCpuMs;
    state.counters["frames_over_16ms_cpu"] = f.slowCpuFrames;
    state.counters["frames"] = f.frames;
    state.counters["rss_growth_kb"] = double(memoryAfter - memoryBefore);
    state.counters["heap_growth_mb"] = heapGrowthMb;
    benchsupport::declare(
        state,
        {benchsupport::counterReported("Personal ledger of 5,000 lines: time to the first frame",
                                       "first_frame_ms", "ms"),
         benchsupport::counterUnder("Personal ledger of 5,000 lines: longest scroll frame",
                                    "longest_frame_ms", "ms", 16),
         benchsupport::counterUnder(
             "Personal ledger of 5,000 lines: longest scroll frame, thread CPU time",
             "longest_frame_cpu_ms", "ms", 16),
         benchsupport::counterReported("Personal ledger of 5,000 lines: frames over 16 ms",
                                       "frames_over_16ms", "frames"),
         benchsupport::counterReported(
             "Personal ledger of 5,000 lines: heap growth over the scroll", "heap_growth_mb",
             "MB")});
}

} // namespace

BENCHMARK(BM_PersonalLedgerScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
