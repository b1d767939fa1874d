// The gateway chat list with 5,000 chats of the linked account, in a 1024 x 800 window drawn
// offscreen:
//   BM_ChatListBareParse        the floor: the answer's bytes parsed as JSON, nothing more
//   BM_ChatListAppReading       the answer as the app takes it: decoded, read into chat
//                               records, handed to the list's rows (the first page shown)
//   BM_ChatListScrollAndSearch  the longest frame of a scroll from top to bottom in wheel steps
//                               of 100 points, the longest frame of typing a search (each key:
//                               the chats filtered, the rows set, the view painted), and the
//                               growth of the heap after scrolling through every tile (tiles are
//                               painted by a delegate: none is kept for rows out of view)
// Targets: the app's reading within 1.5x of the bare parse; every frame under 16 ms.
// With --short (CI) the scroll stops after 40 frames, so the run stays quick.
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"
#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

#include <boost/json.hpp>

#include <malloc.h>

#include <algorithm>

namespace {

constexpr int kChats = 5000;
constexpr int kWheelStep = 100;
constexpr int kShortFrames = 40;

QByteArray chatAnswer() {
    static const QByteArray text = [] {
        boost::json::array chats;
        for (int i = 0; i < kChats; ++i) {
            boost::json::object chat;
            chat["id"] =
                QStringLiteral("91987%1@s.whatsapp.net").arg(i, 7, 10, QChar('0')).toStdString();
            chat["name"] = QStringLiteral("Customer %1 Kumar").arg(i).toStdString();
            chat["unreadCount"] = i % 7 == 0 ? i % 130 : 0;
            chat["pinned"] = i % 97 == 0;
            chat["isGroup"] = i % 23 == 0;
            chat["formattedTime"] = "10:42";
            boost::json::object last;
            last["id"] = QStringLiteral("m%1").arg(i).toStdString();
            last["body"] = "Your car is ready for pickup; the bill is on the job card.";
            last["fromMe"] = i % 2 == 0;
            chat["lastMessage"] = last;
            chats.push_back(chat);
        }
        boost::json::object answer;
        answer["success"] = true;
        answer["chats"] = chats;
        answer["page"] = 1;
        answer["limit"] = kChats;
        answer["total"] = kChats;
        answer["totalPages"] = 1;
        answer["hasMore"] = false;
        return QByteArray::fromStdString(boost::json::serialize(answer));
    }();
    return text;
}

double heapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks) / (1024.0 * 1024.0);
}

// The scroll and search figures. Every benchmark of this program reports the same counters
// (the reading ones report zeros), because the CSV report needs the same columns in every run.
struct ScrollFigures {
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double longestKeyMs = 0;
    double heapGrowthMb = 0;
    double frames = 0;
};

void reportFigures(benchmark::State& state, const ScrollFigures& figures) {
    state.counters["rows"] = kChats;
    state.counters["first_frame_ms"] = figures.firstFrameMs;
    state.counters["longest_frame_ms"] = figures.longestFrameMs;
    state.counters["longest_key_ms"] = figures.longestKeyMs;
    state.counters["heap_growth_mb"] = figures.heapGrowthMb;
    state.counters["frames"] = figures.frames;
}

void BM_ChatListBareParse(benchmark::State& state) {
    const QByteArray text = chatAnswer();
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(
            boost::json::string_view(text.constData(), std::size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(chatAnswer().size()));
    reportFigures(state, {});
}

void BM_ChatListAppReading(benchmark::State& state) {
    const QByteArray text = chatAnswer();
    corvane::WhatsAppChatListModel rows;
    for (auto _ : state) {
        const corvane::WhatsAppChatListEntity page =
            corvane::WhatsAppChatListEntity::fromJson(*corvane::decodeGatewayAnswer(text));
        rows.setRows({}, false, false);
        rows.setRows(page.chats, page.hasMore, false);
        benchmark::DoNotOptimize(rows.rowCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

void BM_ChatListScrollAndSearch(benchmark::State& state) {
    const corvane::WhatsAppChatListEntity page =
        corvane::WhatsAppChatListEntity::fromJson(corvane::decodeGatewayJson(chatAnswer()));
    double firstFrameMs = 0;
    double longestFrameMs = 0;
    double longestKeyMs = 0;
    double growthMb = 0;
    int frames = 0;
    for (auto _ : state) {
        // A controller that is never started: its chats are set here, nothing is asked.
        corvane::WhatsAppChatListController controller;
        controller.chats.assignAll(page.chats);
        QElapsedTimer clock;
        clock.start();
        QListView view;
        auto* rows = new corvane::WhatsAppChatListModel(&view);
        view.setModel(rows);
        view.setItemDelegate(new corvane::WhatsAppChatTile(&view));
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        rows->setRows(controller.filteredChats(), false, false);
        view.resize(1024, 800);
        view.show();
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        firstFrameMs = clock.nsecsElapsed() / 1e6;

        const double heapBefore = heapMb();
        QScrollBar* bar = view.verticalScrollBar();
        int offset = 0;
        frames = 0;
        longestFrameMs = 0;
        while (offset < bar->maximum()) {
            if (benchsupport::shortRun() && frames >= kShortFrames)
                break;
            offset = std::min(offset + kWheelStep, bar->maximum());
            clock.restart();
            bar->setValue(offset);
            QCoreApplication::sendPostedEvents();
            view.viewport()->repaint();
            longestFrameMs = std::max(longestFrameMs, clock.nsecsElapsed() / 1e6);
            ++frames;
        }
        growthMb = heapMb() - heapBefore;

        // Typing "Customer 4999": each key filters all chats, sets the rows and paints.
        longestKeyMs = 0;
        QString typed;
        for (const QChar key : QStringLiteral("Customer 4999")) {
            typed += key;
            clock.restart();
            controller.searchQuery.set(typed);
            rows->setRows(controller.filteredChats(), false, false);
            QCoreApplication::sendPostedEvents();
            view.viewport()->repaint();
            longestKeyMs = std::max(longestKeyMs, clock.nsecsElapsed() / 1e6);
        }
    }
    reportFigures(state, {.firstFrameMs = firstFrameMs,
                          .longestFrameMs = longestFrameMs,
                          .longestKeyMs = longestKeyMs,
                          .heapGrowthMb = growthMb,
                          .frames = double(frames)});
}

} // namespace

BENCHMARK(BM_ChatListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatListAppReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatListScrollAndSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::warmFonts();
    return benchsupport::runBenchmarks(argc, argv);
}
