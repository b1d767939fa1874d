// Memory of the garage home with a long job card list: the program's window and start-up run in
// this process, signed in as a garage whose 1,000 job cards the stand-in of the service (also
// in this process, on the build's API address) holds. Once the garage shell shows its home, the
// home's "Job Card" list is scrolled to its end again and again, as a user does to read on: each
// time the list asks for its next page, until every card is in it.
//
// Sampled: the process's resident memory (VmRSS) once the home is built and before its list
// has its first page (its request is on its way), then after each further 100 cards, each time
// after posted events and deferred deletes ran, and the peak (VmHWM) at the end. Reported:
//
//   peak_rss_mb                 VmHWM with every card loaded
//   rss_0_mb                    VmRSS before the list's first page
//   growth_per_100_mb           least-squares slope of VmRSS over the number of cards, per 100
//                               cards, over the samples taken after each 100 cards (the home's
//                               other start-up answers land before the first of them)
//   heap_0_mb, heap_growth_per_100_mb
//                               the same for the allocator's bytes in use (mallinfo2: small
//                               blocks and mmapped ones); it moves in steps where the list's
//                               array grows (its whole new capacity counts at once, where
//                               VmRSS counts the pages touched), so VmRSS is the table's figure
//   cards                       the cards in the list at the end
//   standin_rss_mb              what the stand-in took when it started and stored the cards
//                               (its database is in this process: every figure above holds it)
//
// The session is held as the app holds it after sign-in: the preferences of a signed-in
// garage, and its token in the secure store (an in-memory one: no keyring in this process).
// The app runs on the test clock: while it starts, that clock follows real time; between two
// pages it is moved on by the list's shortest gap between two load-more calls, so no page
// waits for real time. Everything else is waited for with the event loop.
//
// With --short (the build's check) the garage has 100 cards, sampled every 10; when something
// else (a stand-in started by scripts/run) holds the API port, the short run leaves the
// benchmark out, and a full run reports it as failed.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_signed_in_app.h"
#include "bench_standin_garage.h"

#include "corvane/screens/garage/garage_home.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/state/subscription.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kCards = 1000;
constexpr int kShortCards = 100;
// Samples over the load: one per tenth of the cards (every 100 of 1,000).
constexpr int kSamples = 10;
// How long one step (the home showing, one page) may take before the run counts as failed.
constexpr int kStepLimitMs = 60000;

using benchsupport::Memory;
using benchsupport::memoryNow;
using benchsupport::settle;
using benchsupport::statusMb;
using platform::async::FakeClock;

// Least-squares slope of y over x; 0 with fewer than two distinct x.
double slope(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// Runs the event loop until the job list's further page ended (its flag went down); the test
// clock stands still meanwhile. False after kStepLimitMs.
bool waitForPage(corvane::GarageEmpHomeController& home) {
    if (!home.jobs.loadingMore.get())
        return true;
    QEventLoop loop;
    const platform::state::Subscription watch =
        home.jobs.loadingMore.listen([&loop](const bool& loading) {
            if (!loading)
                loop.quit();
        });
    QTimer::singleShot(kStepLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return !home.jobs.loadingMore.get();
}

// ---- The signed-in garage: the stand-in on the build's API address, its job cards and a
// session token.

class Garage final {
public:
    Garage() {
        try {
            prepare();
        } catch (const std::exception& failure) {
            error_ = QString::fromUtf8(failure.what());
        }
    }

    [[nodiscard]] const QString& error() const { return error_; }
    [[nodiscard]] qint64 owner() const { return standin_.owner; }
    [[nodiscard]] const QString& token() const { return standin_.token; }

private:
    void prepare() {
        standin_ =
            benchsupport::startStandinGarage(benchsupport::shortRun() ? kShortCards : kCards);
    }

    benchsupport::StandinGarage standin_;
    QString error_;
};

// Waits for the garage home with its "Job Card" list; null after the step's limit. The home is
// caught on the first turn after it was built: its list's first page is asked for then and
// still on its way.
corvane::GarageHome* waitForHome(FakeClock& clock) {
    const bool built = benchsupport::runUntil(clock, [] {
        corvane::GarageHome* home = corvane::GarageHome::current();
        return home != nullptr && home->genericHome() != nullptr &&
               home->genericHome()->page(0) != nullptr;
    });
    return built ? corvane::GarageHome::current() : nullptr;
}

std::vector<benchsupport::Figure> homeListFigures() {
    return {benchsupport::counterReported(
                "Peak memory with 1,000 job cards loaded into the garage home list, offscreen",
                "peak_rss_mb", "MB"),
            benchsupport::counterReported("Memory growth per 100 job cards in the home list",
                                          "growth_per_100_mb", "MB"),
            benchsupport::counterReported("Heap growth per 100 job cards in the home list",
                                          "heap_growth_per_100_mb", "MB")};
}

void BM_HomeListMemory(benchmark::State& state) {
    const int wanted = benchsupport::shortRun() ? kShortCards : kCards;
    const int sampleStep = wanted / kSamples;
    for (auto _ : state) {
        const double beforeStandin = statusMb("VmRSS");
        const Garage garage;
        if (!garage.error().isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("set-up: ") + garage.error()));
            return;
        }
        const double standinMb = statusMb("VmRSS") - beforeStandin;
        FakeClock clock;
        const platform::async::ScopedClock useClock(clock);
        const benchsupport::SignedInApp app(QStringLiteral("garage"), garage.owner(),
                                            garage.token());

        corvane::GarageHome* home = waitForHome(clock);
        if (home == nullptr) {
            state.SkipWithError("the garage home did not show");
            return;
        }
        const std::shared_ptr<corvane::GarageEmpHomeController> controller = home->homeController();
        auto& jobs = controller->jobs;
        benchsupport::settleWidgets();
        const Memory first = memoryNow();
        if (!jobs.items.isEmpty()) {
            state.SkipWithError("the job card list had rows before its memory was sampled");
            return;
        }

        // The first page, and the home idle: nothing else is loading that would hold back the
        // list's load-more.
        if (!benchsupport::runUntil(clock, [&] {
                return jobs.hasFetched.get() && !jobs.loading.get() &&
                       !controller->isLoading.get() && !jobs.items.isEmpty();
            })) {
            state.SkipWithError("the job card list's first page did not load");
            return;
        }

        corvane::PagedListView* list = home->genericHome()->page(0)->list();
        QScrollBar* bar = list->verticalScrollBar();
        std::vector<double> cards;
        std::vector<double> rss;
        std::vector<double> heap;
        int nextSample = sampleStep;
        const auto sampleWhenDue = [&] {
            const int count = int(jobs.items.size());
            if (count < nextSample)
                return;
            settle();
            const Memory now = memoryNow();
            cards.push_back(count);
            rss.push_back(now.rssMb);
            heap.push_back(now.heapMb);
            while (nextSample <= count)
                nextSample += sampleStep;
        };
        sampleWhenDue();

        // Page after page: the user scrolls to the end of the list (the scroll bar's end, as
        // the End key and a drag to the bottom do), and the list asks for the next page.
        int pages = 1;
        while (jobs.hasMore.get() && int(jobs.items.size()) < wanted) {
            clock.advance(corvane::SmoothScrollWrapper::loadMoreGapMs);
            settle();
            list->layoutNow();
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            if (!jobs.loadingMore.get()) {
                // Already at the end: a further turn of the wheel there asks for the next page.
                const QPointF at = list->viewport()->rect().center();
                QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(list->viewport(), &wheel);
            }
            if (!jobs.loadingMore.get()) {
                state.SkipWithError(qPrintable(
                    QStringLiteral("scrolling to the end asked for no page after %1 cards")
                        .arg(jobs.items.size())));
                return;
            }
            if (!waitForPage(*controller)) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("page %1 did not load").arg(pages + 1)));
                return;
            }
            ++pages;
            sampleWhenDue();
        }
        settle();
        if (int(jobs.items.size()) < wanted) {
            state.SkipWithError(qPrintable(QStringLiteral("the list ended at %1 of %2 cards")
                                               .arg(jobs.items.size())
                                               .arg(wanted)));
            return;
        }

        state.counters["peak_rss_mb"] = statusMb("VmHWM");
        state.counters["rss_0_mb"] = first.rssMb;
        state.counters["growth_per_100_mb"] = slope(cards, rss) * 100;
        state.counters["heap_0_mb"] = first.heapMb;
        state.counters["heap_growth_per_100_mb"] = slope(cards, heap) * 100;
        state.counters["cards"] = double(jobs.items.size());
        state.counters["standin_rss_mb"] = standinMb;
    }
    benchsupport::declare(state, homeListFigures());
}

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runSignedInAppBenchmark(argc, argv, "BM_HomeListMemory",
                                                 BM_HomeListMemory);
}
