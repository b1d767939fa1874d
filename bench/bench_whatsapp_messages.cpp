// One gateway conversation of 5,000 messages, in a 1024 x 800 window drawn offscreen:
//   BM_MessagesBareParse     the floor: the answer's bytes parsed as JSON, nothing more
//   BM_MessagesAppReading    the answer as the app takes it: decoded, read into message records,
//                            handed to the list's rows
//   BM_MessagesOpen          the same, and the list's first frame drawn at the newest messages
//                            (the list opens at its end; rows out of view are estimated)
//   BM_MessagesScroll        the message screen ("/whatsappMessages") with the 5,000 messages,
//                            scrolled from the newest message (the bottom) to the oldest a wheel
//                            notch (100 points) at a time as the app scrolls (the shared scroll
//                            step: what stays in view is copied, the strip exposed painted):
//                            frames, frames over 16 ms and the longest, in wall and in thread
//                            CPU time, and the growth of the heap after scrolling through every
//                            bubble (bubbles are painted by a delegate: none is kept for rows
//                            out of view)
// Targets: the opening within 1.5x of the bare parse; every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>

#include <boost/json.hpp>

#include <algorithm>

namespace {

constexpr int kMessages = 5000;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

// Newest first, as the gateway pages them: texts of several lengths (some with a link), now
// and then a document and a template with buttons.
QByteArray messageAnswer() {
    static const QByteArray text = [] {
        boost::json::array messages;
        for (int i = 0; i < kMessages; ++i) {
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
        answer["limit"] = kMessages;
        answer["total"] = kMessages;
        answer["totalPages"] = 1;
        answer["hasMore"] = false;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }();
    return text;
}

// Every benchmark reports the same counters (the reading ones zeros): the CSV report needs the
// same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double heapGrowthMb = 0;
    benchsupport::ScrollFigures scroll;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["rows"] = kMessages;
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["longest_frame_ms"] = figures.scroll.longestMs;
    state.counters["frames_over_16ms"] = figures.scroll.slowFrames;
    state.counters["longest_frame_cpu_ms"] = figures.scroll.longestCpuMs;
    state.counters["frames_over_16ms_cpu"] = figures.scroll.slowCpuFrames;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.scroll.frames;
}

void BM_MessagesBareParse(benchmark::State& state) {
    const QByteArray text = messageAnswer();
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_MessagesAppReading(benchmark::State& state) {
    const QByteArray text = messageAnswer();
    corvane::WhatsAppMessageListModel rows;
    for (auto _ : state) {
        const corvane::WhatsAppMessageListEntity page =
            corvane::WhatsAppMessageListEntity::fromJson(corvane::decodeGatewayJson(text));
        rows.setMessages({}, false);
        rows.setMessages(page.messages, page.hasMore);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

// The conversation's list as the screen sets it up, 1024 x 800, with its rows.
corvane::WhatsAppMessageListModel* setUpList(QListView& view) {
    auto* rows = new corvane::WhatsAppMessageListModel(&view);
    view.setModel(rows);
    view.setItemDelegate(new corvane::WhatsAppMessageBubble(&view));
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setUniformItemSizes(false);
    view.resize(1024, 800);
    return rows;
}

void BM_MessagesOpen(benchmark::State& state) {
    const QByteArray text = messageAnswer();
    for (auto _ : state) {
        QListView view;
        corvane::WhatsAppMessageListModel* rows = setUpList(view);
        const corvane::WhatsAppMessageListEntity page =
            corvane::WhatsAppMessageListEntity::fromJson(corvane::decodeGatewayJson(text));
        rows->setMessages(page.messages, page.hasMore);
        benchsupport::showNewestAndDraw(view);
        benchmark::DoNotOptimize(rows->rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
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
}

} // namespace

BENCHMARK(BM_MessagesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MessagesScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::warmFonts();
    (void)messageAnswer(); // built before any benchmark, so no profile of one counts it
    return benchsupport::runBenchmarks(argc, argv);
}
