// "Message Logs" with 5,000 log rows read page by page, 20 a page, as the list's fetch reads
// them.
//
// - One page answer read the way the controller reads it (body, JSON, the strict log records)
//   and appended to its rows, beside a bare Boost.JSON parse of the same answer: the target is
//   1.5x.
// - The screen scrolled from the top to the end of its 250th page, a page handed in each time
//   the view nears the end: every frame under 16 ms, and the rows painted by a delegate (no
//   widget per row), so widgets and heap do not grow with rows out of view (the label gives the
//   figures).
//
// The screen's own opening loads go to a closed port and end before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QListView>
#include <QMainWindow>

#include <string>
#include <vector>

namespace {

using corvane::WhatsAppMessageLogItem;

constexpr int kRows = 5000;
constexpr int kPageSize = 20;

// One row as "whatsapp_message_log_list" carries it; {N} is its number.
constexpr const char* kRow =
    R"({"send_number":"9198{N}","date_time":"07-03-2025 10:30 pm","type":"outgoing",)"
    R"("status":"DELIVERED","template_name":"service_reminder_{N}",)"
    R"("__data":{"template_proforma":{"category":"UTILITY"}},)"
    R"("message":"Hi Ravi, your Swift is due for its service on 12-03-2025. Reply to book."})";

QByteArray pageAnswer(int page) {
    QByteArray text = R"({"success":1,"message":"Message logs","data":{"result":"success",)"
                      R"("message":"ok","data":{"messageLogs":[)";
    const QByteArray row(kRow);
    for (int i = 0; i < kPageSize; ++i) {
        if (i > 0)
            text += ',';
        QByteArray one = row;
        text += one.replace(
            "{N}", QByteArray::number((page - 1) * kPageSize + i + 1).rightJustified(8, '0'));
    }
    return text + "]}}}";
}

const std::vector<QByteArray>& pageAnswers() {
    static const std::vector<QByteArray> answers = [] {
        std::vector<QByteArray> all;
        for (int page = 1; page <= kRows / kPageSize; ++page)
            all.push_back(pageAnswer(page));
        return all;
    }();
    return answers;
}

QList<WhatsAppMessageLogItem> readPage(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    const auto answer = corvane::WhatsAppMessageLogListEntity::fromJson(result.object());
    if (answer.data && answer.data->data && answer.data->data->messageLogs)
        return *answer.data->data->messageLogs;
    return {};
}

// One round of each reading, out of line so that an instruction count takes exactly that work
// (valgrind --tool=callgrind --toggle-collect='*pageOnce*': the inclusive cost of each over its
// calls).
[[gnu::noinline]] void bareParsePageOnce(const QByteArray& text) {
    auto parsed = boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

[[gnu::noinline]] void
readAndAppendPageOnce(const QByteArray& text,
                      platform::state::RxList<WhatsAppMessageLogItem>& rows) {
    rows.clear();
    rows.addAll(readPage(text));
    benchmark::DoNotOptimize(rows.size());
}

void BM_MessageLogPageBareParse(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    for (auto _ : state)
        bareParsePageOnce(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_MessageLogPageReadAndAppend(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    platform::state::RxList<WhatsAppMessageLogItem> rows;
    for (auto _ : state)
        readAndAppendPageOnce(text, rows);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Message log page (20 rows), read and appended",
                                          "BM_MessageLogPageBareParse", "us")});
}

// The log screen in a window, its opening loads failed against a closed port; no further page
// is asked for while the bench hands the controller its pages.
struct Shown {
    benchsupport::ClosedService service;
    QMainWindow window;
    corvane::WhatsAppMessageLogScreen* screen = nullptr;

    Shown() {
        screen = new corvane::WhatsAppMessageLogScreen();
        window.setCentralWidget(screen);
        window.resize(480, 900);
        window.show();
        benchsupport::runEventsFor(300);
        screen->controller()->logs.clear();
        screen->controller()->hasMore.set(false);
        benchsupport::settleEvents();
    }
    ~Shown() { delete window.takeCentralWidget(); }
};

void BM_MessageLogScrollsToItsEnd(benchmark::State& state) {
    const int pages = benchsupport::shortRun() ? 5 : kRows / kPageSize;
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        Shown shown;
        auto& rows = shown.screen->controller()->logs;
        int next = 0;
        QListView* view = shown.screen->listView();
        benchsupport::ScrolledList list;
        list.area = view;
        // The view lays out a page's new rows on its next turn; the bench asks for it at once.
        list.layoutAfterPage = [view] { view->doItemsLayout(); };
        figures = benchsupport::scrollToEnd(
            shown.screen, list, [&rows] { return rows.size(); },
            [&] {
                if (next >= pages)
                    return false;
                rows.addAll(readPage(pageAnswers().at(size_t(next++))));
                return true;
            },
            benchsupport::shortRun() ? 20 : 200);
    }
    benchsupport::declare(
        state, benchsupport::ScrollFigures::figures("Message logs of 5,000 rows paged in"),
        figures.label());
}

} // namespace

BENCHMARK(BM_MessageLogPageBareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MessageLogPageReadAndAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MessageLogScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
