// What the list benchmarks share: an answer read the way the request path reads it, the heap
// in use, and a screen's list scrolled a wheel notch at a time to the end of its last page while
// the pages are handed to its controller, with the figures read on the way (frames, the longest,
// rows held, the most cards and widgets alive at once, and how widgets and heap grow per 100
// rows).
#pragma once

#include "bench_figures.h"
#include "bench_warm_app.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_response.h"
#include "corvane/api/api_result.h"
#include "corvane/api/paged_list.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHostAddress>
#include <QMainWindow>
#include <QScrollBar>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

// An HTTP 200 JSON answer through the request path's reading (body, JSON, result).
inline corvane::ApiResult readAnswer(const QByteArray& text) {
    corvane::ApiResponse response;
    response.statusCode = 200;
    response.bodyBytes = text;
    response.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    corvane::ApiHelper::readBody(response);
    return corvane::ApiResult::fromResponse(std::move(response));
}

// The heap in use: small blocks and the large ones mapped on their own.
inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The calling thread's CPU time in milliseconds.
inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Least-squares slope of y over x; 0 with fewer than two distinct x.
inline double slope(const std::vector<double>& x, const std::vector<double>& y) {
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

// Posted events (layout requests, polish, shows) and deferred deletes, as before a frame.
inline void settleEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Runs the event loop for `ms` of real time: the screen's own opening work (its first-frame
// loads, failing against a closed port) ends before anything is measured.
inline void runEventsFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settleEvents();
}

// A conversation screen shows its list, more than filled by its rows, at their bottom (its
// newest message): what a floor of its first frame must have drawn.
template <typename Screen>
bool showsFilledListAtBottom(Screen* screen) {
    const QScrollBar* bar = screen->listView()->verticalScrollBar();
    return screen->shownCase() == QLatin1String("list") && bar->maximum() > 0 &&
           bar->value() == bar->maximum();
}

// Between rounds, outside the time, the event loop runs once (the cards the round dropped are
// deleted, its posted events delivered), as the app's loop does after the frame.
inline void betweenRounds(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// The app's services as fakes and the service pointed at a closed port, for a screen a bench
// builds: its own opening loads fail there and change nothing. Declared before the screen's
// window, it goes after it: the registered controllers and the services are let go last.
struct ClosedService {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    ClosedService() = default;
    ClosedService(const ClosedService&) = delete;
    ClosedService& operator=(const ClosedService&) = delete;
    ~ClosedService() {
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

// A service that takes every request and never answers: a screen's opening load stays on its
// way (its spinner showing) until a bench hands the screen the answer itself. Made before the
// screen, it is let go after it.
class HoldingService final : public QTcpServer {
public:
    HoldingService() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    socket->readAll();
                    asked = true;
                });
        });
    }
    [[nodiscard]] QString baseUrl() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
    }
    // Whether a request has come in.
    bool asked = false;
};

// The app's services as fakes and the service pointed at a HoldingService: a screen a bench
// builds asks for its opening load, which stays on its way.
struct HeldService {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    HoldingService holding;
    platform::config::AppConfig::ScopedOverride held{holding.baseUrl(), holding.baseUrl()};
    HeldService() = default;
    HeldService(const HeldService&) = delete;
    HeldService& operator=(const HeldService&) = delete;
    ~HeldService() {
        platform::state::Registry::instance().removeAll();
        settleEvents();
        platform::services::Services::instance().reset();
    }
    // Runs the events until the request has come in (at most five seconds) and what the screen
    // queued meanwhile has run.
    void waitUntilAsked() {
        QElapsedTimer waited;
        waited.start();
        while (!holding.asked && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        settleEvents();
    }
};

// A report's screen in a 480 x 900 window, made once the service points at a closed port (its
// opening loads fail there and end before anything is measured); `listOf` names the
// controller's paged list of rows, emptied and with no further page, so that nothing is asked
// for while a bench hands the rows in.
template <typename Screen, typename Row>
struct ShownScreen {
    ClosedService service;
    QMainWindow window;
    Screen* screen = nullptr;
    corvane::PagedList<Row>* paged = nullptr;

    template <typename Make, typename ListOf>
    ShownScreen(Make make, ListOf listOf)
        : screen(make())
        , paged(&listOf(screen)) {
        window.setCentralWidget(screen);
        window.resize(480, 900);
        window.show();
        runEventsFor(300);
        while (paged->isFetching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        paged->items.clear();
        paged->hasMore.set(false);
        settleEvents();
    }
    ~ShownScreen() { delete window.takeCentralWidget(); }
};

// One scroll frame: a wheel notch (100 px) down, or `by` px (negative: up, as a conversation
// that opens at its newest message is read), `layout` (a card list builds and drops its cards
// there; empty for a delegate list) and the paint of what the step exposed, timed in wall and
// in the thread's own CPU time.
struct FrameTime {
    double ms = 0;
    double cpuMs = 0;
};
inline FrameTime scrollStep(QScrollBar* bar, const std::function<void()>& layout, int by = 100) {
    QElapsedTimer frame;
    frame.start();
    const double cpuStart = threadCpuMs();
    bar->setValue(bar->value() + by);
    if (layout)
        layout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    return {double(frame.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart};
}

struct ScrollFigures {
    int frames = 0;
    int slowFrames = 0;
    double longestMs = 0;
    // The same in the thread's own CPU time: on a shared machine a frame's wall time also
    // counts the time the thread waited for a core.
    int slowCpuFrames = 0;
    double longestCpuMs = 0;
    qsizetype rows = 0;
    int mostCards = 0;
    int mostWidgets = 0;
    int pages = 0;
    double longestPageMs = 0;
    std::vector<double> sampledRows, widgets, heap;
    // The heap when the scroll starts; the widgets and the heap once the last page was in, and
    // at the end of the scroll: a list whose rows arrive in one answer shows here that
    // scrolling past them costs nothing.
    qsizetype widgetsAfterLastPage = 0, widgetsAtEnd = 0;
    std::size_t heapAtStart = 0, heapAfterLastPage = 0, heapAtEnd = 0;

    // The figures of a scroll of `what` to its end: the longest frame in wall and in the
    // thread's CPU time (under 16 ms), the frames over 16 ms, and the widgets grown once the
    // last page was in (flat: cards are built only near the view).
    [[nodiscard]] static std::vector<Figure> figures(const std::string& what) {
        return {counterUnder(what + ": longest scroll frame", "longest_frame_ms", "ms", 16),
                counterUnder(what + ": longest scroll frame, thread CPU time",
                             "longest_frame_cpu_ms", "ms", 16),
                counterReported(what + ": frames over 16 ms", "frames_over_16ms", "frames"),
                {what + ": widgets grown after the last page",
                 counter("widgets_grown_after_last_page", "widgets"), std::nullopt, flat(10)}};
    }

    // One line for the benchmark's label (the CSV report needs the same counters in every
    // run of a program, so the figures of a scroll go in its label).
    [[nodiscard]] std::string label() const {
        return QStringLiteral("frames=%1 longest_frame_ms=%2 frames_over_16ms=%3 pages=%4 "
                              "longest_page_in_ms=%5 rows=%6 most_cards=%7 most_widgets=%8 "
                              "widgets_per_100_rows=%9 heap_bytes_per_100_rows=%10 "
                              "widgets_grown_after_last_page=%11 "
                              "heap_bytes_grown_after_last_page=%12 longest_frame_cpu_ms=%13 "
                              "frames_over_16ms_cpu=%14")
            .arg(frames)
            .arg(longestMs, 0, 'f', 2)
            .arg(slowFrames)
            .arg(pages)
            .arg(longestPageMs, 0, 'f', 2)
            .arg(rows)
            .arg(mostCards)
            .arg(mostWidgets)
            .arg(slope(sampledRows, widgets) * 100, 0, 'f', 2)
            .arg(slope(sampledRows, heap) * 100, 0, 'f', 0)
            .arg(widgetsAtEnd - widgetsAfterLastPage)
            .arg(double(heapAtEnd) - double(heapAfterLastPage), 0, 'f', 0)
            .arg(longestCpuMs, 0, 'f', 2)
            .arg(slowCpuFrames)
            .toStdString();
    }
};

// How scrollToEnd drives a list: its scroll area, what lays it out after a page came in and
// after each step (a card list builds and drops its cards there; a delegate list lays out on
// its own), and the number of row widgets alive (none for painted rows).
struct ScrolledList {
    QAbstractScrollArea* area = nullptr;
    std::function<void()> layoutAfterPage;
    std::function<void()> layoutAfterStep;
    std::function<int()> builtRows;
};

// Scrolls `list` of `screen` from the top to its end, 100 px (a wheel notch) a step. One frame:
// the step, the list's layout (cards built near the view, dropped away from it) and the paint of
// what the step exposed. When the view comes within one height of the end, `pageIn` hands the
// controller its next page (timed apart from the frames, as the answer of a load-more would
// land) and returns false once there is none. `rowsHeld` counts the controller's rows; after
// each further `sampleEvery` rows the widgets under `screen` and the heap are sampled.
inline ScrollFigures scrollToEnd(QWidget* screen, const ScrolledList& list,
                                 const std::function<qsizetype()>& rowsHeld,
                                 const std::function<bool()>& pageIn, int sampleEvery) {
    ScrollFigures f;
    QScrollBar* bar = list.area->verticalScrollBar();
    const auto layout = [](const std::function<void()>& step) {
        if (step)
            step();
    };
    layout(list.layoutAfterPage);
    settleEvents();
    f.heapAtStart = heapInUse();
    // A list whose rows are all in before the scroll has its last page in at the start.
    f.widgetsAfterLastPage = screen->findChildren<QWidget*>().size();
    f.heapAfterLastPage = f.heapAtStart;
    bool morePages = true;
    qsizetype nextSample = 0;
    while (true) {
        if (rowsHeld() >= nextSample) {
            f.sampledRows.push_back(double(rowsHeld()));
            f.widgets.push_back(double(screen->findChildren<QWidget*>().size()));
            f.heap.push_back(double(heapInUse()));
            nextSample = rowsHeld() + sampleEvery;
        }
        if (morePages && bar->value() >= bar->maximum() - list.area->viewport()->height()) {
            QElapsedTimer page;
            page.start();
            morePages = pageIn();
            layout(list.layoutAfterPage);
            f.longestPageMs = std::max(f.longestPageMs, double(page.nsecsElapsed()) / 1e6);
            f.pages += morePages ? 1 : 0;
            settleEvents();
            if (morePages) {
                f.widgetsAfterLastPage = screen->findChildren<QWidget*>().size();
                f.heapAfterLastPage = heapInUse();
            }
            continue;
        }
        if (bar->value() >= bar->maximum())
            break;
        const auto [ms, cpuMs] = scrollStep(bar, list.layoutAfterStep);
        f.longestCpuMs = std::max(f.longestCpuMs, cpuMs);
        f.slowCpuFrames += cpuMs > 16.0 ? 1 : 0;
        ++f.frames;
        f.longestMs = std::max(f.longestMs, ms);
        f.slowFrames += ms > 16.0 ? 1 : 0;
        f.mostCards = std::max(f.mostCards, list.builtRows ? list.builtRows() : 0);
        f.mostWidgets = std::max(f.mostWidgets, int(screen->findChildren<QWidget*>().size()));
        settleEvents();
    }
    f.rows = rowsHeld();
    settleEvents();
    f.widgetsAtEnd = screen->findChildren<QWidget*>().size();
    f.heapAtEnd = heapInUse();
    return f;
}

// The same for a delegate list whose rows all arrive in one answer: `handIn` gives the screen
// its rows when the list is first looked at, and the time from there to the list's first frame
// drawn is `firstFrameMs`; no further page follows.
inline ScrollFigures scrollOneAnswerToEnd(QWidget* screen, QAbstractItemView* view,
                                          const std::function<void()>& handIn, double& firstFrameMs,
                                          int sampleEvery) {
    bool handedIn = false;
    ScrolledList list;
    list.area = view;
    return scrollToEnd(
        screen, list, [view] { return qsizetype(view->model()->rowCount()); },
        [&] {
            if (handedIn)
                return false;
            QElapsedTimer shown;
            shown.start();
            handIn();
            view->doItemsLayout();
            view->viewport()->repaint();
            firstFrameMs = double(shown.nsecsElapsed()) / 1e6;
            handedIn = true;
            return true;
        },
        sampleEvery);
}

// The same for the card list view: laid out after every page and step, its cards counted.
inline ScrollFigures scrollToEnd(QWidget* screen, corvane::PagedListView* list,
                                 const std::function<qsizetype()>& rowsHeld,
                                 const std::function<bool()>& pageIn, int sampleEvery) {
    ScrolledList scrolled;
    scrolled.area = list->scrollArea();
    scrolled.layoutAfterPage = [list] { list->layoutNow(); };
    scrolled.layoutAfterStep = [list] { list->layoutNow(); };
    scrolled.builtRows = [list] { return list->builtCardCount(); };
    return scrollToEnd(screen, scrolled, rowsHeld, pageIn, sampleEvery);
}

} // namespace benchsupport
