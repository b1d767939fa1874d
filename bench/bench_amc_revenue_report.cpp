// The AMC revenue report ("Offer & Package Reports") with 2,000 subscriptions loaded page by
// page, ten a page as the service hands them out. The answers are generated here from one
// realistic subscription with three services.
//
// - One page answer read the way the report's page fetch reads it (body, JSON, the
//   subscription models) and appended to the controller's list, beside a bare Boost.JSON parse
//   of the same answer (target: within 1.5x); the 200 pages likewise.
// - The report screen scrolled from the top to the end of its 200th page, a page handed in each
//   time the view nears the end (every frame under 16 ms; the label gives the rows held, the
//   most cards and widgets alive at once and their growth per 100 rows: cards are built only
//   near the view, so the widgets do not grow with the subscriptions).
//
// The screen's own opening load ends (no session: nothing is sent) before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/amc/models/amc_revenue_report_response.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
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

using corvane::AmcSubscriptionListPackages;

constexpr int kSubscriptions = 2000;
constexpr int kPageSize = 10;

// One subscription as "amc_subscription_list" carries it; {N} is its number.
constexpr const char* kSubscription = R"({"id":{N},"amc_types":"Car","plan_name":"Gold Care",
"amount":4999,"paid_amount":4999,"payment_status":"paid","start_date":"2026-01-05",
"end_date":"2027-01-04","status":"active","days_remaining":{N},"shop_name":"Ravi Motors",
"customer_name":"Customer {N}","invoice_number":"AMC-{N}",
"invoice_url":"https://example.in/amc/AMC-{N}.pdf","services":[
{"service_id":1,"service_name":"General Service","total_quantity":4,"used_quantity":1,
"remaining_quantity":3,"is_available":true},
{"service_id":2,"service_name":"Wheel Alignment","total_quantity":2,"used_quantity":2,
"remaining_quantity":0,"is_available":false},
{"service_id":3,"service_name":"Car Wash","total_quantity":6,"used_quantity":0,
"remaining_quantity":6,"is_available":true}],"usage_history":[]})";

QByteArray pageAnswer(int page) {
    QByteArray text =
        QByteArray(R"({"status":1,"message":"Subscriptions","total_subscriptions":)") +
        QByteArray::number(kSubscriptions) +
        R"(,"active_subscriptions":1900,"expired_subscriptions":100,)"
        R"("total_revenue":"9998000","total_page":)" +
        QByteArray::number(kSubscriptions / kPageSize) + R"(,"amc_list":[)";
    const QByteArray row(kSubscription);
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
        for (int page = 1; page <= kSubscriptions / kPageSize; ++page)
            all.push_back(pageAnswer(page));
        return all;
    }();
    return answers;
}

std::int64_t bytesOf(const std::vector<QByteArray>& answers) {
    std::int64_t bytes = 0;
    for (const QByteArray& text : answers)
        bytes += text.size();
    return bytes;
}

QList<AmcSubscriptionListPackages> readPage(const QByteArray& text) {
    const corvane::ApiResult result = benchsupport::readAnswer(text);
    return corvane::AmcSubscriptionListResponse::fromJson(result.object())
        .amcList.value_or(QList<AmcSubscriptionListPackages>{});
}

void bareParse(const QByteArray& text) {
    auto parsed = boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
    benchmark::DoNotOptimize(parsed);
}

void BM_AmcPageBareParse(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    for (auto _ : state)
        bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_AmcPageReadAndAppend(benchmark::State& state) {
    const QByteArray& text = pageAnswers().front();
    platform::state::RxList<AmcSubscriptionListPackages> list;
    for (auto _ : state) {
        list.clear();
        list.addAll(readPage(text));
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    benchsupport::declare(
        state,
        {benchsupport::timeAgainst("AMC revenue report page (10 subscriptions), read and appended",
                                   "BM_AmcPageBareParse", "us")});
}

void BM_AmcAllPagesBareParse(benchmark::State& state) {
    const auto& answers = pageAnswers();
    for (auto _ : state)
        for (const QByteArray& text : answers)
            bareParse(text);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesOf(answers));
}

void BM_AmcAllPagesReadAndAppend(benchmark::State& state) {
    const auto& answers = pageAnswers();
    platform::state::RxList<AmcSubscriptionListPackages> list;
    for (auto _ : state) {
        list.clear();
        for (const QByteArray& text : answers)
            list.addAll(readPage(text));
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesOf(answers));
    benchsupport::declare(
        state, {benchsupport::timeAgainst("AMC revenue report, 200 pages read and appended",
                                          "BM_AmcAllPagesBareParse")});
}

// The report screen in a window with the business's figures, its opening load ended.
struct Shown {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    corvane::AmcRevenueReport* screen = nullptr;

    Shown() {
        screen = new corvane::AmcRevenueReport();
        window.setCentralWidget(screen);
        window.resize(480, 900);
        window.show();
        benchsupport::runEventsFor(300);
        const auto& c = screen->controller();
        c->revenueReport.set(corvane::AmcRevenueReportResponse::fromJson(
            platform::json::parseJsonObject(std::string_view(
                R"({"status":1,"report":{"total_revenue":9998000,"total_subscriptions":2000,)"
                R"("active_subscriptions":1900,"expired_subscriptions":100}})"))));
        c->subscriptions.clear();
        c->hasMore.set(false);
        benchsupport::settleEvents();
    }
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

void BM_AmcReportScrollsToItsEnd(benchmark::State& state) {
    const int pages = benchsupport::shortRun() ? 5 : kSubscriptions / kPageSize;
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        Shown shown;
        auto& rows = shown.screen->controller()->subscriptions;
        int next = 0;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->listView(), [&rows] { return rows.size(); },
            [&] {
                if (next >= pages)
                    return false;
                rows.addAll(readPage(pageAnswers().at(size_t(next++))));
                return true;
            },
            benchsupport::shortRun() ? 10 : 100);
    }
    benchsupport::declare(
        state, benchsupport::ScrollFigures::figures("AMC revenue report of 2,000 subscriptions"),
        figures.label());
}

} // namespace

BENCHMARK(BM_AmcPageBareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmcPageReadAndAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmcAllPagesBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmcAllPagesReadAndAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmcReportScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
