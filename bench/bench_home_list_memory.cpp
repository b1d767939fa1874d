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
#include "bench_standin_garage.h"

#include "application_setup.h"
#include "main_app_window.h"

#include "corvane/app_startup.h"
#include "corvane/core/constants.h"
#include "corvane/my_app.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/state/subscription.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <malloc.h>
#include <stdlib.h>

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

using platform::async::FakeClock;

// ---- What the kernel and the allocator count.

struct Memory {
    double rssMb = 0;
    double heapMb = 0;
};

// A "Vm...:  123 kB" line of /proc/self/status, in MB; -1 when missing.
double statusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

Memory memoryNow() {
    const struct mallinfo2 heap = mallinfo2();
    return {statusMb("VmRSS"), double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0)};
}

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

// What the event loop does before a frame: posted events (layout requests, polish, shows) and
// deferred deletes are handled.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same, without the answers that came meanwhile: only the widgets' own posted events run
// (answers reach the app as queued calls, which stay queued).
void settleWidgets() {
    for (const QEvent::Type type : {QEvent::PolishRequest, QEvent::LayoutRequest,
                                    QEvent::UpdateRequest, QEvent::DeferredDelete})
        QCoreApplication::sendPostedEvents(nullptr, type);
}

// Runs the event loop until `done` holds, moving the test clock on with real time (as the
// system clock would move) while it runs; false after kStepLimitMs.
bool runUntil(FakeClock& clock, const std::function<bool()>& done) {
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer real;
    real.start();
    qint64 followed = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = real.elapsed();
        clock.advance(elapsed - followed);
        followed = elapsed;
        if (done() || elapsed > kStepLimitMs)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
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

// ---- The app as the program runs it, signed in.

class SignedInApp final {
public:
    SignedInApp(const Garage& garage, FakeClock& clock)
        : clock_(clock) {
        namespace ps = platform::services;
        using corvane::Constants;
        window_ = std::make_unique<host::MainAppWindow>();
        // The session as sign-in leaves it: the token in the secure store (answering on a later
        // turn, as a keyring does) and the preferences of a signed-in garage.
        auto secure = std::make_shared<ps::FakeSecureStore>();
        secure->setAnswersLater(true);
        secure->setEntry(Constants::kAccessToken, garage.token());
        ps::Services::instance().setSecureStore(secure);
        ps::Preferences& prefs = ps::Services::instance().preferences();
        prefs.setBool(Constants::kIsLoggedIn, true);
        prefs.setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
        prefs.setInt(Constants::kVerifySms, 1);
        prefs.setInt(Constants::kVerifyEmail, 1);
        prefs.setInt(Constants::kUserId, garage.owner());

        host::MainAppWindow* window = window_.get();
        platform::async::fireAndForget(corvane::AppStartup::main([window] {
            new corvane::MyApp(window, [window](QWidget* page) { window->setRootPage(page); });
        }));
        window_->show();
    }

    ~SignedInApp() {
        window_->close();
        window_.reset();
        settle();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }

    SignedInApp(const SignedInApp&) = delete;
    SignedInApp& operator=(const SignedInApp&) = delete;

    // Waits for the garage home with its "Job Card" list; null after the step's limit. The
    // home is caught on the first turn after it was built: its list's first page is asked
    // for then and still on its way.
    corvane::GarageHome* waitForHome() {
        const bool built = runUntil(clock_, [] {
            corvane::GarageHome* home = corvane::GarageHome::current();
            return home != nullptr && home->genericHome() != nullptr &&
                   home->genericHome()->page(0) != nullptr;
        });
        return built ? corvane::GarageHome::current() : nullptr;
    }

private:
    FakeClock& clock_;
    std::unique_ptr<host::MainAppWindow> window_;
};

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
        SignedInApp app(garage, clock);

        corvane::GarageHome* home = app.waitForHome();
        if (home == nullptr) {
            state.SkipWithError("the garage home did not show");
            return;
        }
        const std::shared_ptr<corvane::GarageEmpHomeController> controller = home->homeController();
        auto& jobs = controller->jobs;
        settleWidgets();
        const Memory first = memoryNow();
        if (!jobs.items.isEmpty()) {
            state.SkipWithError("the job card list had rows before its memory was sampled");
            return;
        }

        // The first page, and the home idle: nothing else is loading that would hold back the
        // list's load-more.
        if (!runUntil(clock, [&] {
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

// A home folder of this run's own: the app's preferences, window frame and caches stay apart
// from the user's. Removed at the end.
QByteArray makePrivateHome() {
    char home[] = "/tmp/velkora-bench-home-XXXXXX";
    if (mkdtemp(home) == nullptr)
        return {};
    const QByteArray root(home);
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        QDir().mkpath(QString::fromLocal8Bit(root + sub));
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    return root;
}

} // namespace

int main(int argc, char** argv) {
    // The figure is the offscreen one, whatever display the run has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray home = makePrivateHome();
    QApplication app(argc, argv);
    host::configureApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    benchsupport::takeShortOption(argc, argv);
    benchmark::RegisterBenchmark("BM_HomeListMemory", BM_HomeListMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    const int result = benchsupport::runBenchmarks(argc, argv);
    if (home.startsWith("/tmp/velkora-bench-home-"))
        QDir(QString::fromLocal8Bit(home)).removeRecursively();
    return result;
}
