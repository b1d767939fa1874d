// One gateway conversation of 5,000 messages, in a 1024 x 800 window drawn offscreen. Its
// opening lands the first page as the app asks for it (20 messages, kPageLimit); the scroll
// runs over all 5,000, every page in:
//   BM_MessagesBareParse     a floor: the first page's bytes parsed as JSON, nothing more
//   BM_MessagesAppReading    the first page as the app takes it: read by the request path
//                            (ApiHelper::readBody), read into message records, handed to the
//                            list's rows
//   BM_MessagesOpen          the message screen ("/whatsappMessages") opened on the chat as the
//                            app opens it: made and shown, its first page asked of a gateway
//                            that holds the request (the spinner shows); then the answer lands:
//                            read by the request path and the controller and its events run until
//                            the first frame at the newest messages is drawn and settled (the rows
//                            drawn measured, the list laid out again). The time from the answer to
//                            that frame is the figure; the screen's making and its first (spinner)
//                            frame are reported apart (screen_made_ms), with what the screen makes
//                            ready meanwhile for its first bubbles (their fonts, glyphs and
//                            icons; '*prepare*' counts it). Target: within 1.5x of the bare
//                            parse plus the paint floor
//   BM_MessagesOpenPaintFloor
//                            the other floor: the texts of that settled first frame painted
//                            in a plain widget of the list's view size (bench_paint_floor.h)
//   BM_MessagesFrameReference
//                            a floor for any opening's first frame: the same screen asking,
//                            handed only the newest 20 messages (more than fill the view),
//                            read beforehand, and its events run until that first frame is drawn
//                            and settled. No parse, no reading, no rows out of view: what any
//                            opening costs on top of its parse, however it reads its answer
//   BM_MessagesScroll        the message screen with the 5,000 messages, scrolled from the
//                            newest message (the bottom) to the oldest a wheel notch (100
//                            points) at a time as the app scrolls (the shared scroll step: what
//                            stays in view is copied, the strip exposed painted): frames, frames
//                            over 16 ms and the longest, in wall and in thread CPU time, and the
//                            growth of the heap after scrolling through every bubble (bubbles are
//                            painted by a delegate: none is kept for rows out of view)
// The app's theme (fonts, palette, style sheet) is applied first.
// Targets: the reading within 1.5x of the bare parse; every scroll frame under 16 ms.
// Instructions: valgrind --tool=callgrind --toggle-collect='*answerLands*' (the opening),
// '*bareParse*' (the floor), '*makeScreen*' and '*prepare*' (the parts reported apart).
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"
#include "bench_warm_app.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_response.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/constants.h"
#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>

namespace {

constexpr int kMessages = 5000;
// The page the app asks the gateway for when a conversation opens.
constexpr int kFirstPage = corvane::WhatsAppChatConstants::kPageLimit;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

// Newest first, as the gateway pages them: texts of several lengths (some with a link), now
// and then a document and a template with buttons. The first `count` messages of the
// conversation's 5,000, as the gateway answers a page of that size.
QByteArray makeMessageAnswer(int count) {
    {
        boost::json::array messages;
        for (int i = 0; i < count; ++i) {
            boost::json::object message;
            message["id"] = QStringLiteral("m%1").arg(i).toStdString();
            message["fromMe"] = i % 3 == 0;
            message["formattedTime"] = "10:42";
            message["status"] = i % 5 == 0 ? "delivered" : "read";
            if (i % 50 == 7) {
                boost::json::object document;
                document["fileName"] = "Estimate.pdf";
                document["mimetype"] = "application/pdf";
                boost::json::object raw;
                raw["documentMessage"] = document;
                message["message"] = raw;
            } else if (i % 50 == 21) {
                boost::json::object reply;
                reply["displayText"] = "Thanks";
                reply["id"] = "ok";
                boost::json::object button;
                button["quickReplyButton"] = reply;
                boost::json::object hydrated;
                hydrated["hydratedContentText"] = "Your invoice is ready.";
                hydrated["hydratedButtons"] = boost::json::array{button};
                boost::json::object templ;
                templ["hydratedTemplate"] = hydrated;
                boost::json::object raw;
                raw["templateMessage"] = templ;
                message["message"] = raw;
            } else {
                QString body = QStringLiteral("Message %1 about the car's service.").arg(i);
                if (i % 4 == 0)
                    body += QStringLiteral(" Details at example.com/job/%1 when you can.").arg(i);
                if (i % 9 == 0)
                    body += QStringLiteral(" The spare parts arrive tomorrow morning; the bill "
                                           "follows with the delivery note and the warranty.");
                message["text"] = body.toStdString();
            }
            messages.push_back(message);
        }
        boost::json::object answer;
        answer["success"] = true;
        answer["messages"] = messages;
        answer["page"] = 1;
        answer["limit"] = count;
        answer["total"] = kMessages;
        answer["totalPages"] = (kMessages + count - 1) / count;
        answer["hasMore"] = count < kMessages;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }
}

// The whole conversation in one answer (what the list holds once every page is in).
QByteArray messageAnswer() {
    static const QByteArray text = makeMessageAnswer(kMessages);
    return text;
}

// The first page, as the app asks for it when the conversation opens.
QByteArray firstPageAnswer() {
    static const QByteArray text = makeMessageAnswer(kFirstPage);
    return text;
}

// Every benchmark reports the same counters (the reading ones zeros): the CSV report needs the
// same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double screenMadeMs = 0;
    double heapGrowthMb = 0;
    benchsupport::ScrollFigures scroll;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["rows"] = kMessages;
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["screen_made_ms"] = figures.screenMadeMs;
    state.counters["longest_frame_ms"] = figures.scroll.longestMs;
    state.counters["frames_over_16ms"] = figures.scroll.slowFrames;
    state.counters["longest_frame_cpu_ms"] = figures.scroll.longestCpuMs;
    state.counters["frames_over_16ms_cpu"] = figures.scroll.slowCpuFrames;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.scroll.frames;
}

// The floor, a function of its own so that an instruction count can be limited to it: the
// parse and the freeing of its tree.
[[gnu::noinline]] void bareParse(const QByteArray& text) {
    boost::json::value parsed =
        boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

void BM_MessagesBareParse(benchmark::State& state) {
    const QByteArray text = firstPageAnswer();
    for (auto _ : state)
        bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

// The gateway's answer as the network hands it over: its status, headers and bytes (the bytes
// shared, not copied), not yet read.
corvane::ApiResponse arrivedAnswer(const QByteArray& text) {
    corvane::ApiResponse answer;
    answer.statusCode = 200;
    answer.bodyBytes = text;
    answer.headers.append(
        std::pair{QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")});
    return answer;
}

void BM_MessagesAppReading(benchmark::State& state) {
    const QByteArray text = firstPageAnswer();
    corvane::WhatsAppMessageListModel rows;
    for (auto _ : state) {
        corvane::ApiResponse answer = arrivedAnswer(text);
        corvane::ApiHelper::readBody(answer);
        const corvane::WhatsAppMessageListEntity page =
            corvane::WhatsAppMessageListEntity::fromJson(*corvane::gatewayAnswerOf(answer));
        rows.setMessages({}, false);
        rows.setMessages(page.messages, page.hasMore);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
    benchsupport::declare(state,
                          {benchsupport::timeAgainst(
                              "Gateway conversation's first page (20 messages), read into rows",
                              "BM_MessagesBareParse")});
}

corvane::WhatsAppChatData benchChat() {
    corvane::WhatsAppChatData chat;
    chat.id = QStringLiteral("919876500001@s.whatsapp.net");
    chat.name = QStringLiteral("Priya Sharma");
    chat.phone = QStringLiteral("+91 98765 00001");
    return chat;
}

// The message screen opened on a chat, its list 1024 x 800, business profile 42 linked and
// the gateway holding the first page's request.
struct AskingConversation {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    // The gateway takes the request and never answers: the first page stays on its way.
    benchsupport::HoldingService gateway;
    platform::config::AppConfig::ScopedOverride config{
        QStringLiteral("http://127.0.0.1:1"), gateway.baseUrl() + QStringLiteral("/api/whatsapp")};
    QMainWindow window;
    corvane::WhatsAppMessageScreen* screen = nullptr;

    AskingConversation() {
        fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, qint64(42));
        window.resize(1024, 800);
    }
    ~AskingConversation() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        benchsupport::settleEvents();
        platform::services::Services::instance().reset();
    }
};

// The screen made on its chat and shown, until its first frame (the spinner) is drawn.
[[gnu::noinline]] void makeScreen(AskingConversation& at) {
    at.screen = new corvane::WhatsAppMessageScreen(benchChat());
    at.window.setCentralWidget(at.screen);
    at.window.show();
    benchsupport::drawUntilSettled(at.window.centralWidget());
}

// The screen's events while its request is on the way, until the gateway has it and the work
// the screen queued meanwhile has run.
[[gnu::noinline]] void whileAsking(AskingConversation& at) {
    QElapsedTimer waited;
    waited.start();
    while (!at.gateway.asked && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    benchsupport::settleEvents();
}

// The timed part of an opening: the answer's body read as the request path and then the
// controller read it, taken in, and the screen's events run until its first frame of messages
// is drawn and settled.
[[gnu::noinline]] void answerLands(corvane::WhatsAppMessageScreen* screen,
                                   corvane::ApiResponse& answer) {
    corvane::ApiHelper::readBody(answer);
    screen->controller()->takePage(
        corvane::WhatsAppMessageListEntity::fromJson(*corvane::gatewayAnswerOf(answer)), 1, false);
    // The answer goes as the controller's does, once its page is taken.
    answer = {};
    benchsupport::drawUntilSettled(screen->listView()->viewport());
}

// Rounds of a landing, each on a screen made on its chat outside the time and asking while its
// first page is on its way: `land` timed, then `landed` checked (else the round fails with
// `notLanded`). Gives the making of the last screen, in milliseconds.
template <typename Land, typename Landed>
double timeLandings(benchmark::State& state, Land land, Landed landed, const char* notLanded) {
    double screenMadeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto at = std::make_unique<AskingConversation>();
        QElapsedTimer part;
        part.start();
        makeScreen(*at);
        screenMadeMs = double(part.nsecsElapsed()) / 1e6;
        whileAsking(*at);
        if (!at->gateway.asked || !at->screen->controller()->isLoading.get())
            state.SkipWithError("the screen did not ask for its first page");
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

void BM_MessagesOpen(benchmark::State& state) {
    const QByteArray text = firstPageAnswer();
    ScrollFigures figures;
    figures.screenMadeMs = timeLandings(
        state,
        [&text](corvane::WhatsAppMessageScreen* screen) {
            // The answer as the network hands it over (its bytes shared, not copied).
            corvane::ApiResponse answer = arrivedAnswer(text);
            answerLands(screen, answer);
        },
        [](corvane::WhatsAppMessageScreen* screen) {
            const QScrollBar* bar = screen->listView()->verticalScrollBar();
            return screen->shownCase() == QLatin1String("list") && bar->value() == bar->maximum();
        },
        "the conversation did not open at its newest message");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, figures);
    benchsupport::declare(
        state,
        {{"Gateway conversation's first page (20 messages) landing on the shown message "
          "screen, to its settled first frame",
          benchsupport::realTime(),
          benchsupport::floorOfSum({"BM_MessagesBareParse", "BM_MessagesOpenPaintFloor"}),
          benchsupport::within(1.5)},
         benchsupport::counterReported("Gateway conversation: the message screen made on its "
                                       "chat and shown with its spinner",
                                       "screen_made_ms", "ms")});
}

// The floor of the opening's first frame: the first page landed on a screen outside the time
// and its frame settled, then the texts that frame shows painted again and again by a plain
// opaque widget of the list's view size (bench_paint_floor.h).
void BM_MessagesOpenPaintFloor(benchmark::State& state) {
    AskingConversation at;
    makeScreen(at);
    whileAsking(at);
    corvane::ApiResponse answer = arrivedAnswer(firstPageAnswer());
    answerLands(at.screen, answer);
    if (!benchsupport::showsFilledListAtBottom(at.screen)) {
        state.SkipWithError("the first page did not fill the view at its bottom");
        return;
    }
    benchsupport::timePaintFloor(state, at.screen->listView()->viewport());
    reportFigures(state, {});
    benchsupport::declare(state,
                          {benchsupport::timeReported("Gateway conversation's first page: the "
                                                      "paint floor of its first frame")});
}

// The newest messages that more than fill the view, read beforehand.
constexpr int kInView = 20;

// The timed part of the reference: the page taken in and the first frame drawn and settled.
[[gnu::noinline]] void framesLand(corvane::WhatsAppMessageScreen* screen,
                                  const corvane::WhatsAppMessageListEntity& page) {
    screen->controller()->takePage(page, 1, false);
    benchsupport::drawUntilSettled(screen->listView()->viewport());
}

void BM_MessagesFrameReference(benchmark::State& state) {
    corvane::WhatsAppMessageListEntity newest =
        corvane::WhatsAppMessageListEntity::fromJson(corvane::decodeGatewayJson(messageAnswer()));
    newest.messages = newest.messages.first(kInView);
    timeLandings(
        state, [&newest](corvane::WhatsAppMessageScreen* screen) { framesLand(screen, newest); },
        [](corvane::WhatsAppMessageScreen* screen) {
            return benchsupport::showsFilledListAtBottom(screen);
        },
        "the newest messages did not fill the view at its bottom");
    reportFigures(state, {});
    benchsupport::declare(
        state, {{"Gateway conversation: a floor for the first frame, the newest 20 messages "
                 "handed to the screen already read",
                 benchsupport::realTime(), benchsupport::floorOf("BM_MessagesBareParse"),
                 benchsupport::reported()}});
}

// The message screen in a 1024 x 800 window with the conversation's messages (no chat opened,
// so nothing is asked of the service), its list at the newest message.
struct ShownConversation {
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppMessageScreen* screen = nullptr;

    explicit ShownConversation(const QList<corvane::WhatsAppMessageData>& messages) {
        screen = new corvane::WhatsAppMessageScreen();
        window.setCentralWidget(screen);
        window.resize(1024, 800);
        window.show();
        benchsupport::settleEvents();
        corvane::WhatsAppMessageController* c = screen->controller();
        c->hasMore.set(false);
        c->messages.assignAll(messages);
        benchsupport::settleEvents();
    }
    ~ShownConversation() { delete window.takeCentralWidget(); }
};

void BM_MessagesScroll(benchmark::State& state) {
    const corvane::WhatsAppMessageListEntity page =
        corvane::WhatsAppMessageListEntity::fromJson(corvane::decodeGatewayJson(messageAnswer()));
    ScrollFigures figures;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ShownConversation shown(page.messages);
        QListView* view = shown.screen->listView();
        QScrollBar* bar = view->verticalScrollBar();
        figures.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        if (bar->value() != bar->maximum())
            state.SkipWithError("the conversation did not open at its newest message");

        benchsupport::ScrollFigures& f = figures.scroll;
        const std::size_t heapBefore = benchsupport::heapInUse();
        while (bar->value() > bar->minimum()) {
            if (benchsupport::shortRun() && f.frames >= kShortFrames)
                break;
            auto [ms, cpuMs] = benchsupport::scrollStep(bar, {}, -kWheelStep);
            // The rows drawn with another height than their estimate lay the list out again on
            // the loop's next turn, drawn once more: part of the step's frame.
            QElapsedTimer settle;
            settle.start();
            const double cpuStart = benchsupport::threadCpuMs();
            benchsupport::settleEvents();
            ms += double(settle.nsecsElapsed()) / 1e6;
            cpuMs += benchsupport::threadCpuMs() - cpuStart;
            ++f.frames;
            f.longestMs = std::max(f.longestMs, ms);
            f.slowFrames += ms > 16.0 ? 1 : 0;
            f.longestCpuMs = std::max(f.longestCpuMs, cpuMs);
            f.slowCpuFrames += cpuMs > 16.0 ? 1 : 0;
        }
        figures.heapGrowthMb =
            (double(benchsupport::heapInUse()) - double(heapBefore)) / (1024.0 * 1024.0);
    }
    reportFigures(state, figures);
    benchsupport::declare(
        state,
        {benchsupport::counterUnder("Gateway conversation of 5,000 messages: longest scroll frame",
                                    "longest_frame_ms", "ms", 16),
         benchsupport::counterUnder(
             "Gateway conversation of 5,000 messages: longest scroll frame, thread CPU time",
             "longest_frame_cpu_ms", "ms", 16),
         benchsupport::counterReported("Gateway conversation of 5,000 messages: frames over 16 ms",
                                       "frames_over_16ms", "frames"),
         benchsupport::counterReported(
             "Gateway conversation of 5,000 messages: heap growth after scrolling every bubble",
             "heap_growth_mb", "MB")});
}

} // namespace

BENCHMARK(BM_MessagesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MessagesOpenPaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesFrameReference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MessagesScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The app's fonts, palette and style sheet, as the running app has them.
    corvane::AppTheme::apply(app);
    benchsupport::warmFonts();
    // Built before any benchmark, so no profile of one counts them.
    (void)messageAnswer();
    (void)firstPageAnswer();
    return benchsupport::runBenchmarks(argc, argv);
}
