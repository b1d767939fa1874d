// The receivable report with 5,000 parties: a bare Boost.JSON parse of the answer beside the
// report's own reading of it (parse, records) to the settled first frame of its cards, the
// paint floor of that frame (its texts painted by a plain widget, bench_paint_floor.h), and one
// scroll step of the list with its cards, so a frame's cost can be read from the step's time.
// Each run also reports the parties held and the cards alive, which stay flat however far the
// list scrolls. The answer is generated here, so the run needs no files or service.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_paint_floor.h"

#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScrollBar>

#include <string>

namespace {

using corvane::PayableReceivableReportController;
using corvane::PayableReceivableReportScreen;
using corvane::ReportBalanceType;
using platform::json::JsonArray;
using platform::json::JsonObject;

constexpr int kParties = 5000;

std::string answerText() {
    JsonArray data;
    for (int i = 0; i < kParties; ++i) {
        JsonObject row;
        row["id"] = i + 1;
        row["name"] = "Party " + std::to_string(i);
        row["mobile"] = "98" + std::to_string(10000000 + i);
        row["group_name"] = "Sundry Debtors";
        row["opening_balance"] = (i % 7) * 100.5;
        row["debit_amount"] = 12500.25 + i;
        row["credit_amount"] = 2000.1;
        row["receivable_amount"] = 10500.15 + i;
        row["last_transaction_date"] = "2026-03-15";
        data.push_back(std::move(row));
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["total_page"] = 1;
    answer["total_receivable"] = 55000000.75;
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// The report screen in a window, its opening load failed against a closed port (so nothing
// reloads or pages while it is measured).
struct Shown {
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    PayableReceivableReportScreen* screen = nullptr;

    Shown() {
        screen = new PayableReceivableReportScreen(ReportBalanceType::receivable);
        window.setCentralWidget(screen);
        window.resize(720, 900);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while ((screen->controller()->isLoading.get() || screen->controller()->hasMore.get()) &&
               waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ~Shown() { platform::state::Registry::instance().removeAll(); }

    [[nodiscard]] int cards() const {
        return int(screen->findChildren<corvane::GenericAccountMobileCard*>().size());
    }
};

void report(benchmark::State& state, int parties, int cards) {
    state.counters["parties"] = parties;
    state.counters["cards"] = cards;
}

void BM_BareParseOfTheAnswer(benchmark::State& state) {
    const std::string text = answerText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, kParties, 0);
}

void BM_ReadAnswerAndShowFirstPage(benchmark::State& state) {
    const std::string text = answerText();
    Shown shown;
    PayableReceivableReportController* c = shown.screen->controller();
    for (auto _ : state) {
        const boost::json::value value = boost::json::parse(text);
        const auto entity = corvane::PayableReceivableReportEntity::fromJson(value.as_object());
        c->reportList.assignAll(
            entity.data.value_or(QList<corvane::PayableReceivableReportData>{}));
        shown.screen->list()->layoutNow();
        benchsupport::drawUntilSettled(shown.screen->list()->viewport());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, int(c->reportList.size()), shown.cards());
    benchsupport::declare(
        state,
        {{"Receivable report answer (5,000 parties), read to its settled first frame of cards",
          benchsupport::realTime(),
          benchsupport::floorOfSum({"BM_BareParseOfTheAnswer", "BM_FirstFramePaintFloor"}),
          benchsupport::within(1.5)}});
}

// The shown report with the whole answer in its list, laid out (outside the time).
corvane::PagedListView* laidOutWithTheAnswer(Shown& shown) {
    const auto entity = corvane::PayableReceivableReportEntity::fromJson(
        boost::json::parse(answerText()).as_object());
    shown.screen->controller()->reportList.assignAll(
        entity.data.value_or(QList<corvane::PayableReceivableReportData>{}));
    corvane::PagedListView* list = shown.screen->list();
    list->layoutNow();
    return list;
}

// The floor of the first frame: the first page shown and settled outside the time, then the
// texts its frame shows painted again and again by a plain opaque widget of the list's view
// size.
void BM_FirstFramePaintFloor(benchmark::State& state) {
    Shown shown;
    PayableReceivableReportController* c = shown.screen->controller();
    corvane::PagedListView* list = laidOutWithTheAnswer(shown);
    benchsupport::drawUntilSettled(list->viewport());
    benchsupport::timePaintFloor(state, list->viewport());
    report(state, int(c->reportList.size()), shown.cards());
}

void BM_ScrollStep(benchmark::State& state) {
    Shown shown;
    PayableReceivableReportController* c = shown.screen->controller();
    corvane::PagedListView* list = laidOutWithTheAnswer(shown);
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + 240;
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
    }
    report(state, int(c->reportList.size()), shown.cards());
    benchsupport::declare(
        state, {benchsupport::timeUnder("Receivable report of 5,000 parties: one scroll step", 16),
                benchsupport::counterReported("Receivable report of 5,000 parties: cards alive",
                                              "cards", "cards")});
}

} // namespace

BENCHMARK(BM_BareParseOfTheAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAnswerAndShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFramePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
