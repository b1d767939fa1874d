// The gateway chat list with 5,000 chats of the linked account, its screen in a 1024 x 800
// window drawn offscreen:
//   BM_ChatListBareParse        the floor: the answer's bytes parsed as JSON, nothing more
//   BM_ChatListAppReading       the answer as the app takes it: decoded, read into chat
//                               records, handed to the list's rows (the first page shown)
//   BM_ChatListScrollAndSearch  the screen's list scrolled from top to bottom a wheel notch
//                               (100 px) a frame, as the app scrolls (the value set, the posted
//                               paint of what the step exposed), then a search typed into its
//                               field a key a frame (each key: the chats filtered, the rows set,
//                               every row in view painted); the frames over 16 ms, the longest,
//                               in wall and thread CPU time, and the heap grown over the scroll
//                               (tiles are painted by a delegate: none is kept for rows out of
//                               view). The label gives all figures.
// Targets: the app's reading within 1.5x of the bare parse; every frame under 16 ms.
// With --short (CI) the scroll covers 300 chats, so the run stays quick.
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_warm_app.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_chat_list_controller.h"
#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_list_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QMainWindow>

#include <boost/json.hpp>

#include <algorithm>

namespace {

constexpr int kChats = 5000;
// A short run (CI) scrolls this many chats, so it stays quick.
constexpr int kShortChats = 300;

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
    benchsupport::declare(
        state,
        {benchsupport::timeAgainst("Gateway chat list answer (5,000 chats), read and shown as rows",
                                   "BM_ChatListBareParse")});
}

// The chat list screen as the app shows it, in a 1024 x 800 window: its opening check finds no
// linked account (no gateway user id: nothing is asked), then the account is taken as linked and
// the chats handed to its controller, as a first page answered. The clock is a fake one, so
// neither the 4 s link check nor the search's 400 ms wait runs during the figures.
struct ShownChatList {
    platform::async::FakeClock clock;
    platform::async::ScopedClock clockScope{clock};
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppChatListScreen* screen = nullptr;

    ShownChatList() {
        screen = new corvane::WhatsAppChatListScreen();
        window.setCentralWidget(screen);
        window.resize(1024, 800);
        window.show();
        benchsupport::settleEvents();
    }
    ~ShownChatList() { delete window.takeCentralWidget(); }

    // The chats handed in, as a first page answered.
    void showChats(const QList<corvane::WhatsAppChatData>& chats) {
        corvane::WhatsAppChatListController* c = screen->controller();
        c->isConnected.set(true);
        c->errorMessage.set(QString());
        c->hasMore.set(false);
        c->chats.assignAll(chats);
        c->isLoading.set(false);
    }
};

// One key typed into the search field, timed to the frame that shows its result: the key reaches
// the field, the shown chats are filtered and set (the rows reset), and the list paints every
// row in view again.
// Out of line, so that an instruction count can take exactly the keys
// (valgrind --tool=callgrind --toggle-collect='*typeKey*').
[[gnu::noinline]] benchsupport::FrameTime typeKey(QWidget* editor, QChar key) {
    QElapsedTimer frame;
    frame.start();
    const double cpuStart = benchsupport::threadCpuMs();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(editor, &release);
    // The reset rows are laid out on the loop's next turn, which asks for the list's paint.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return {double(frame.nsecsElapsed()) / 1e6, benchsupport::threadCpuMs() - cpuStart};
}

void BM_ChatListScrollAndSearch(benchmark::State& state) {
    const corvane::WhatsAppChatListEntity page =
        corvane::WhatsAppChatListEntity::fromJson(corvane::decodeGatewayJson(chatAnswer()));
    const QList<corvane::WhatsAppChatData> chats =
        benchsupport::shortRun() ? page.chats.first(kShortChats) : page.chats;
    ScrollFigures figures;
    benchsupport::ScrollFigures scroll;
    int keys = 0;
    int slowKeys = 0;
    double longestKeyCpuMs = 0;
    for (auto _ : state) {
        ShownChatList shown;
        scroll = benchsupport::scrollOneAnswerToEnd(
            shown.screen, shown.screen->listView(), [&] { shown.showChats(chats); },
            figures.firstFrameMs, benchsupport::shortRun() ? 50 : 500);

        // Typing "Customer 4999", a key at a time.
        QWidget* editor = shown.screen->searchField()->editor();
        keys = slowKeys = 0;
        figures.longestKeyMs = longestKeyCpuMs = 0;
        for (const QChar key : QStringLiteral("Customer 4999")) {
            const auto [ms, cpuMs] = typeKey(editor, key);
            figures.longestKeyMs = std::max(figures.longestKeyMs, ms);
            longestKeyCpuMs = std::max(longestKeyCpuMs, cpuMs);
            slowKeys += ms > 16.0 ? 1 : 0;
            ++keys;
            benchsupport::settleEvents();
        }
        if (shown.screen->controller()->searchQuery.get() != QStringLiteral("Customer 4999"))
            state.SkipWithError("the search field did not take the keys");
    }
    figures.longestFrameMs = scroll.longestMs;
    figures.frames = scroll.frames;
    figures.heapGrowthMb =
        (double(scroll.heapAtEnd) - double(scroll.heapAfterLastPage)) / 1048576.0;
    reportFigures(state, figures);
    std::vector<benchsupport::Figure> declared =
        benchsupport::ScrollFigures::figures("Gateway chat list of 5,000 chats");
    declared.push_back(benchsupport::counterUnder(
        "Gateway chat list of 5,000 chats: longest frame of a search key", "longest_key_ms", "ms",
        16));
    declared.push_back(benchsupport::counterReported(
        "Gateway chat list of 5,000 chats: heap growth after scrolling every tile",
        "heap_growth_mb", "MB"));
    benchsupport::declare(state, declared,
                          scroll.label() +
                              QStringLiteral(" keys=%1 longest_key_ms=%2 keys_over_16ms=%3 "
                                             "longest_key_cpu_ms=%4")
                                  .arg(keys)
                                  .arg(figures.longestKeyMs, 0, 'f', 2)
                                  .arg(slowKeys)
                                  .arg(longestKeyCpuMs, 0, 'f', 2)
                                  .toStdString());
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
