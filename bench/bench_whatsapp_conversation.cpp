// One inbox conversation of 5,000 messages in one answer, in a 1024 x 800 window drawn
// offscreen:
//   BM_ConversationBareParse  the floor: the answer's bytes parsed as JSON, nothing more
//   BM_ConversationOpen       the answer as the app takes it: read by the conversation's reader,
//                             sorted newest first, handed to the rows, and the first frame
//                             drawn at the newest messages (the list opens at its end)
//   BM_ConversationScroll     the longest frame of a scroll from the end to the top in wheel
//                             steps of 100 points, and the growth of the heap after scrolling
//                             through every bubble (bubbles are painted by a delegate)
// Targets: opening within 1.5x of the bare parse; every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

#include <boost/json.hpp>

#include <malloc.h>

#include <algorithm>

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

double heapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks) / (1024.0 * 1024.0);
}

// Every benchmark of this program reports the same counters, for the CSV report.
struct Figures {
    double longestFrameMs = 0;
    double heapGrowthMb = 0;
    double frames = 0;
};

void report(benchmark::State& state, const Figures& figures) {
    state.counters["rows"] = kMessages;
    state.counters["longest_frame_ms"] = figures.longestFrameMs;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.frames;
}

void BM_ConversationBareParse(benchmark::State& state) {
    const QByteArray text = conversationAnswer();
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, {});
}

void BM_ConversationOpen(benchmark::State& state) {
    const QByteArray text = conversationAnswer();
    for (auto _ : state) {
        QListView view;
        auto* rows = new corvane::WhatsAppChatDetailRows(&view);
        view.setModel(rows);
        view.setItemDelegate(new corvane::WhatsAppChatDetailBubble(&view));
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1024, 800);
        rows->setMessages(corvane::WhatsAppChatDetailController::newestFirst(
            corvane::WhatsAppChatDetailController::readAnswer(text)));
        benchsupport::showNewestAndDraw(view);
        benchmark::DoNotOptimize(rows->rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, {});
}

void BM_ConversationScroll(benchmark::State& state) {
    const QList<corvane::WhatsAppMessageLog> messages =
        corvane::WhatsAppChatDetailController::newestFirst(
            corvane::WhatsAppChatDetailController::readAnswer(conversationAnswer()));
    Figures figures;
    for (auto _ : state) {
        QListView view;
        auto* rows = new corvane::WhatsAppChatDetailRows(&view);
        view.setModel(rows);
        view.setItemDelegate(new corvane::WhatsAppChatDetailBubble(&view));
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1024, 800);
        rows->setMessages(messages);
        benchsupport::showNewestAndDraw(view);
        const double heapBefore = heapMb();
        QScrollBar* bar = view.verticalScrollBar();
        int offset = bar->maximum();
        int frames = 0;
        QElapsedTimer clock;
        while (offset > 0) {
            if (benchsupport::shortRun() && frames >= kShortFrames)
                break;
            offset = std::max(offset - kWheelStep, 0);
            clock.restart();
            bar->setValue(offset);
            QCoreApplication::sendPostedEvents();
            view.viewport()->repaint();
            figures.longestFrameMs = std::max(figures.longestFrameMs, clock.nsecsElapsed() / 1e6);
            ++frames;
        }
        figures.heapGrowthMb = heapMb() - heapBefore;
        figures.frames = frames;
    }
    report(state, figures);
}

} // namespace

BENCHMARK(BM_ConversationBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConversationScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
