// One inbox conversation of 5,000 messages in one answer, on the conversation's own screen
// ("/whatsappChatDetail", its list 1024 x 800) in a window drawn offscreen:
//   BM_ConversationBareParse  the floor: the answer's bytes parsed as JSON, nothing more
//   BM_ConversationOpen       the answer landing as the app takes it, on a screen made on its
//                             route and shown while its opening load is on its way (a service
//                             that holds the request; the spinner shows): read on its way in by
//                             the request path (its text decoded, its JSON parsed), taken by
//                             the controller as its load takes it (read by the conversation's
//                             reader from that tree, sorted newest first, the loading flag
//                             dropped), and the screen's events run until its first frame at the
//                             newest messages is drawn and settled. The making of the screen,
//                             until its request has gone and what it queued meanwhile has run
//                             (the bubble's glyphs and icons made ready), is measured apart:
//                             `screen_made_ms`
//   BM_ConversationFrameReference
//                             a floor for any opening's first frame: the same screen asking,
//                             handed only the newest 20 messages (more than fill the view),
//                             read and sorted beforehand, as its load hands them over, and its
//                             events run until that first frame is drawn and settled. No parse,
//                             no reading, no rows out of view: what any opening costs on top of
//                             its parse, however it reads its answer
//   BM_ConversationScroll     the screen's list scrolled from its end (where it opens) to its
//                             top a wheel notch (100 px) up a step, with the shared scroll step
//                             (the screen's list copies what stays in view and paints the strip
//                             the step exposed): frames, the longest, frames over 16 ms, the
//                             same in thread CPU time, and the growth of the heap after
//                             scrolling through every bubble (bubbles are painted by a delegate)
// The app's theme (fonts, palette, style sheet) is applied first.
// Targets: opening within 1.5x of the bare parse plus the paint floor of its first frame
// (BM_ConversationOpenPaintFloor: its texts painted in a plain widget of the list's view size);
// every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"
#include "bench_warm_app.h"

#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>

namespace {

constexpr int kMessages = 5000;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

QByteArray conversationAnswer() {
    static const QByteArray text = [] {
        boost::json::array logs;
        for (int i = 0; i < kMessages; ++i) {
            boost::json::object log;
            log["_id"] = i + 1;
            log["message"] = i % 5 == 0 ? "Your car is ready; the bill is at example.com/bill, "
                                          "please pay at the counter."
                                        : "Thank you, see you at 5 pm.";
            log["is_incoming_message"] = i % 2;
            log["status"] = "read";
            log["messaged_at"] = QStringLiteral("2025-03-%1 %2:%3:00")
                                     .arg(1 + i / 200, 2, 10, QChar('0'))
                                     .arg(8 + (i / 60) % 12, 2, 10, QChar('0'))
                                     .arg(i % 60, 2, 10, QChar('0'))
                                     .toStdString();
            logs.push_back(log);
        }
        boost::json::object inner;
        inner["whatsappMessageLogs"] = logs;
        boost::json::object data;
        data["data"] = inner;
        boost::json::object answer;
        answer["status"] = 1;
        answer["data"] = data;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }();
    return text;
}

// Every benchmark of this program reports the same counters, for the CSV report; the label
// of the scroll gives its figures in the shared form.
void report(benchmark::State& state, const benchsupport::ScrollFigures& figures,
            double screenMadeMs = 0) {
    state.counters["rows"] = kMessages;
    state.counters["frames"] = figures.frames;
    state.counters["longest_frame_ms"] = figures.longestMs;
    state.counters["frames_over_16ms"] = figures.slowFrames;
    state.counters["longest_frame_cpu_ms"] = figures.longestCpuMs;
    state.counters["frames_over_16ms_cpu"] = figures.slowCpuFrames;
    state.counters["heap_growth_mb"] =
        (double(figures.heapAtEnd) - double(figures.heapAtStart)) / (1024.0 * 1024.0);
    state.counters["screen_made_ms"] = screenMadeMs;
}

// The floor, a function of its own for the same reason (--toggle-collect='*bareParse*'): the
// parse and the freeing of its tree.
[[gnu::noinline]] void bareParse(const QByteArray& text) {
    boost::json::value parsed =
        boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

void BM_ConversationBareParse(benchmark::State& state) {
    const QByteArray text = conversationAnswer();
    for (auto _ : state)
        bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, {});
}

const QVariantMap kRoute{{QStringLiteral("contact_uid"), QStringLiteral("c-1")},
                         {QStringLiteral("contact_name"), QStringLiteral("Priya Sharma")}};

// For the scroll: the conversation's screen in a window whose list is 1024 x 800, shown, its
// opening load failed against a closed port (it then shows "No messages found.").
struct ShownConversation {
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppChatDetailScreen* screen = nullptr;

    ShownConversation() {
        screen = new corvane::WhatsAppChatDetailScreen(kRoute);
        window.setCentralWidget(screen);
        window.resize(1024, 1000);
        window.show();
        benchsupport::runEventsFor(300);
        while (screen->controller()->isLoading.get())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The list's viewport, once shown, 800 high.
        screen->controller()->messages.assignAll({logWithText()});
        benchsupport::settleEvents();
        QWidget* viewport = screen->listView()->viewport();
        window.resize(1024, window.height() + 800 - viewport->height());
        screen->controller()->messages.clear();
        benchsupport::settleEvents();
    }
    ~ShownConversation() { delete window.takeCentralWidget(); }

    static corvane::WhatsAppMessageLog logWithText() {
        corvane::WhatsAppMessageLog log;
        log.message = QStringLiteral("Hello");
        return log;
    }
};

// The conversation's screen as its route opens it, its opening load asked of a service that
// holds it (the spinner shows until the answer lands).
struct AskingConversation {
    benchsupport::HeldService service;
    QMainWindow window;
    corvane::WhatsAppChatDetailScreen* screen = nullptr;

    AskingConversation() { window.resize(1024, 1000); }
    ~AskingConversation() { delete window.takeCentralWidget(); }

    // The window made as high as leaves the list's viewport 800 high (the list takes the
    // height of the body its spinner now fills).
    void sizeList() {
        const QWidget* body = screen->listView()->parentWidget();
        window.resize(1024, window.height() + 800 - body->height());
        benchsupport::settleEvents();
    }
};

// The screen made on its route and shown, until its spinner frame is drawn and what it queued
// on showing has run, a function of its own (--toggle-collect='*makeScreen*').
[[gnu::noinline]] void makeScreen(AskingConversation& at) {
    at.screen = new corvane::WhatsAppChatDetailScreen(kRoute);
    at.window.setCentralWidget(at.screen);
    at.window.show();
    benchsupport::drawUntilSettled(at.window.centralWidget());
}

// The timed part of an opening, a function of its own so that an instruction count can be
// limited to it (valgrind --tool=callgrind --toggle-collect='*openConversation*'): the answer
// read on its way in by the request path (its text and its tree), taken by the controller as
// its load takes it, and the first frame drawn and settled.
[[gnu::noinline]] void openConversation(corvane::WhatsAppChatDetailScreen* screen,
                                        const QByteArray& text) {
    const corvane::ApiResult answer = benchsupport::readAnswer(text);
    screen->controller()->takeAnswer(answer);
    benchsupport::drawUntilSettled(*screen->listView());
}

// Rounds of a landing, each on a screen made on its route outside the time and asking while
// its load is on its way: `land` timed, then `landed` checked (else the round fails with
// `notLanded`). Gives the making of the last screen, in milliseconds.
template <typename Land, typename Landed>
double timeLandings(benchmark::State& state, Land land, Landed landed, const char* notLanded) {
    double screenMadeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto at = std::make_unique<AskingConversation>();
        QElapsedTimer made;
        made.start();
        makeScreen(*at);
        screenMadeMs = double(made.nsecsElapsed()) / 1e6;
        at->service.waitUntilAsked();
        at->sizeList();
        if (!at->service.holding.asked || !at->screen->controller()->isLoading.get())
            state.SkipWithError("the screen did not ask for its conversation");
        state.ResumeTiming();
        land(at->screen);
        state.PauseTiming();
        if (!landed(at->screen))
            state.SkipWithError(notLanded);
        at.reset();
        state.ResumeTiming();
    }
    return screenMadeMs;
}

void BM_ConversationOpen(benchmark::State& state) {
    const QByteArray text = conversationAnswer();
    const double screenMadeMs = timeLandings(
        state,
        [&text](corvane::WhatsAppChatDetailScreen* screen) { openConversation(screen, text); },
        [](corvane::WhatsAppChatDetailScreen* screen) {
            const QScrollBar* bar = screen->listView()->verticalScrollBar();
            return screen->shownCase() == QLatin1String("list") &&
                   screen->listView()->viewport()->height() == 800 &&
                   bar->value() == bar->maximum();
        },
        "the conversation did not open at its newest message");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, {}, screenMadeMs);
    benchsupport::declare(
        state,
        {{"Inbox conversation answer (5,000 messages) landing on its screen, to its settled "
          "first frame at the newest",
          benchsupport::realTime(),
          benchsupport::floorOfSum({"BM_ConversationBareParse", "BM_ConversationOpenPaintFloor"}),
          benchsupport::within(1.5)},
         benchsupport::counterReported("Inbox conversation: the screen made on its route "
                                       "and shown with its spinner",
                                       "screen_made_ms", "ms")});
}

// The other floor of the opening's first frame: the answer landed on a screen outside the time
// and its frame settled, then the texts that frame shows painted again and again by a plain
// opaque widget of the list's view size (bench_paint_floor.h).
void BM_ConversationOpenPaintFloor(benchmark::State& state) {
    AskingConversation at;
    makeScreen(at);
    at.service.waitUntilAsked();
    at.sizeList();
    openConversation(at.screen, conversationAnswer());
    if (!benchsupport::showsFilledListAtBottom(at.screen)) {
        state.SkipWithError("the conversation did not fill the view at its newest message");
        return;
    }
    benchsupport::timePaintFloor(state, at.screen->listView()->viewport());
    report(state, {});
    benchsupport::declare(state, {benchsupport::timeReported(
                                     "Inbox conversation: the paint floor of its first frame")});
}

// The newest messages that more than fill the view, read beforehand.
constexpr int kInView = 20;

// The timed part of the reference: the messages handed over as the controller's load hands
// them over (the list, then the loading flag dropped) and the first frame drawn and settled.
[[gnu::noinline]] void framesLand(corvane::WhatsAppChatDetailScreen* screen,
                                  const QList<corvane::WhatsAppMessageLog>& newest) {
    corvane::WhatsAppChatDetailController* c = screen->controller();
    c->messages.assignAll(newest);
    c->isLoading.set(false);
    benchsupport::drawUntilSettled(*screen->listView());
}

void BM_ConversationFrameReference(benchmark::State& state) {
    const QList<corvane::WhatsAppMessageLog> newest =
        corvane::WhatsAppChatDetailController::newestFirst(
            corvane::WhatsAppChatDetailController::readAnswer(conversationAnswer()))
            .first(kInView);
    timeLandings(
        state, [&newest](corvane::WhatsAppChatDetailScreen* screen) { framesLand(screen, newest); },
        [](corvane::WhatsAppChatDetailScreen* screen) {
            return benchsupport::showsFilledListAtBottom(screen);
        },
        "the newest messages did not fill the view at its bottom");
    report(state, {});
    benchsupport::declare(
        state, {{"Inbox conversation: a floor for the first frame, the newest 20 messages handed "
                 "over already read",
                 benchsupport::realTime(), benchsupport::floorOf("BM_ConversationBareParse"),
                 benchsupport::reported()}});
}

// One frame of the scroll, a function of its own for counting its instructions
// (--toggle-collect='*scrollFrame*'): the shared step a notch up, and what its paint queued (a
// row drawn with another height than its estimate lays the list out again and repaints it),
// which belongs to the frame too.
[[gnu::noinline]] benchsupport::FrameTime scrollFrame(QScrollBar* bar) {
    benchsupport::FrameTime frame = benchsupport::scrollStep(bar, {}, -kWheelStep);
    QElapsedTimer queued;
    queued.start();
    const double cpuStart = benchsupport::threadCpuMs();
    benchsupport::settleEvents();
    frame.ms += double(queued.nsecsElapsed()) / 1e6;
    frame.cpuMs += benchsupport::threadCpuMs() - cpuStart;
    return frame;
}

void BM_ConversationScroll(benchmark::State& state) {
    const QList<corvane::WhatsAppMessageLog> messages =
        corvane::WhatsAppChatDetailController::newestFirst(
            corvane::WhatsAppChatDetailController::readAnswer(conversationAnswer()));
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        ShownConversation shown;
        shown.screen->controller()->messages.assignAll(messages);
        benchsupport::drawUntilSettled(*shown.screen->listView());
        benchsupport::settleEvents();
        QScrollBar* bar = shown.screen->listView()->verticalScrollBar();
        figures = {};
        figures.rows = shown.screen->rows()->rowCount();
        figures.heapAtStart = figures.heapAfterLastPage = benchsupport::heapInUse();
        figures.widgetsAfterLastPage = shown.screen->findChildren<QWidget*>().size();
        while (bar->value() > bar->minimum()) {
            if (benchsupport::shortRun() && figures.frames >= kShortFrames)
                break;
            const auto [ms, cpuMs] = scrollFrame(bar);
            ++figures.frames;
            figures.longestMs = std::max(figures.longestMs, ms);
            figures.slowFrames += ms > 16.0 ? 1 : 0;
            figures.longestCpuMs = std::max(figures.longestCpuMs, cpuMs);
            figures.slowCpuFrames += cpuMs > 16.0 ? 1 : 0;
        }
        benchsupport::settleEvents();
        figures.heapAtEnd = benchsupport::heapInUse();
        figures.widgetsAtEnd = shown.screen->findChildren<QWidget*>().size();
    }
    report(state, figures);
    std::vector<benchsupport::Figure> declared =
        benchsupport::ScrollFigures::figures("Inbox conversation of 5,000 messages");
    declared.push_back(benchsupport::counterReported(
        "Inbox conversation of 5,000 messages: heap growth after scrolling every bubble",
        "heap_growth_mb", "MB"));
    benchsupport::declare(state, declared, figures.label());
}

} // namespace

BENCHMARK(BM_ConversationBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConversationOpenPaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationFrameReference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConversationScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The app's fonts, palette and style sheet, as the running app has them.
    corvane::AppTheme::apply(app);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
