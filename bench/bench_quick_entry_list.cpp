// The quick entry list ("/quickEntry") with 5,000 entries read page by page, ten a page as the
// service hands them out; it sits next to the voucher list's benchmark and reads the same way.
// The answers are generated here from one entry with its party and cash/bank account.
//
// - One page answer read the way the list's fetch reads it (body, JSON, the entry models) and
//   appended to the controller's list, beside a bare Boost.JSON parse of the same answer.
// - The screen scrolled from the top to the end of its 500th page, a page handed in each time
//   the view nears the end (every frame under 16 ms; the label gives the rows held, the most
//   cards and widgets alive at once and their growth per 100 rows: only the cards near the view
//   are built, so the widgets do not grow with the entries).
//
// The screen's own opening loads go to a closed port and end before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/models/quick_entry_entity.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QMainWindow>

#include <string>
#include <vector>

namespace {

using corvane::QuickEntryData;

constexpr int kEntries = 5000;
constexpr int kPageSize = 10;

// One entry as "quick_entry_list" carries it; {N} is its number.
constexpr const char* kEntry = R"({"id":{N},"cash_bank_account_id":5,
"payment_receipt_type":"Payment","party_user_id":31,"voucher_number":"QE-{N}",
"voucher_date":"2025-04-15","voucher_day":"Tuesday","amount":"1250.00",
"remark":"Spare parts from the supplier {N}","created_at":"2025-04-15 10:00:00",
"time_ago":"2 days ago","invoice_url":null,"invoice_download_url":null,
"party_user_detail":{"id":31,"username":"Ravi Traders","company_name":"Ravi Auto Spares",
"phoneno":"9812345678","countryCode":"+91","city":"Pune"},
"cash_bank_account_detail":{"id":5,"username":"Cash","company_name":"Cash"}})";

QByteArray pageAnswer(int page) {
    QByteArray text = QByteArray(R"({"status":1,"message":"Quick entries","total_page":)") +
                      QByteArray::number(kEntries / kPageSize) + R"(,"current_page":)" +
                      QByteArray::number(page) + R"(,"total_count":)" +
                      QByteArray::number(kEntries) + R"(,"total_amount":"6250000.00","data":[)";
    const QByteArray row(kEntry);
    for (int i = 0; i < kPageSize; ++i) {
        if (i > 0)
            text += ',';
        QByteArray one = row;
        text += one.replace("{N}", QByteArray::number((page - 1) * kPageSize + i + 1));
    }
    return text + "]}";
}

const std::vector<QByteArray>& pageAnswers() {
    static const std::vector<QByteArray> answers = [] {
        std::vector<QByteArray> all;
        for (int page = 1; page <= kEntries / kPageSize; ++page)
            all.push_back(pageAnswer(page));
        return all;
    }();
    return answers;
}

QList<QuickEntryData> readPage(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    return corvane::QuickEntryEntity::fromJson(result.object())
        .data.value_or(QList<QuickEntryData>{});
}

// One round of each reading, out of line so that an instruction count takes exactly that work
// (valgrind --tool=callgrind --toggle-collect='*PageOnce*': the inclusive cost of each over its
// calls).
[[gnu::noinline]] void bareParsePageOnce(const QByteArray& text) {
    auto parsed = boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

[[gnu::noinline]] void readAndAppendPageOnce(const QByteArray& text,
                                             platform::state::RxList<QuickEntryData>& list) {
    list.clear();
    list.addAll(readPage(text));
    benchmark::DoNotOptimize(list.size());
}

void BM_QuickEntryPageBareParse(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    for (auto _ : state)
        bareParsePageOnce(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_QuickEntryPageReadAndAppend(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    platform::state::RxList<QuickEntryData> list;
    for (auto _ : state)
        readAndAppendPageOnce(text, list);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Quick entry page (10 entries), read and appended",
                                          "BM_QuickEntryPageBareParse", "us")});
}

// The quick entry list in a window, its opening loads failed against a closed port; no further
// page is asked for while the bench hands the controller its pages.
struct Shown {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    corvane::QuickEntryListScreen* screen = nullptr;

    Shown() {
        screen = new corvane::QuickEntryListScreen();
        window.setCentralWidget(screen);
        window.resize(480, 900);
        window.show();
        benchsupport::runEventsFor(300);
        screen->controller().entries.clear();
        screen->controller().hasMore.set(false);
        benchsupport::settleEvents();
    }
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

void BM_QuickEntryListScrollsToItsEnd(benchmark::State& state) {
    const int pages = benchsupport::shortRun() ? 5 : kEntries / kPageSize;
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        Shown shown;
        auto& rows = shown.screen->controller().entries;
        int next = 0;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->list(), [&rows] { return rows.size(); },
            [&] {
                if (next >= pages)
                    return false;
                rows.addAll(readPage(pageAnswers().at(size_t(next++))));
                return true;
            },
            benchsupport::shortRun() ? 10 : 100);
    }
    benchsupport::declare(state,
                          benchsupport::ScrollFigures::figures("Quick entry list of 5,000 entries"),
                          figures.label());
}

} // namespace

BENCHMARK(BM_QuickEntryPageBareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickEntryPageReadAndAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickEntryListScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
