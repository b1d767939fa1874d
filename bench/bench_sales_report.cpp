// The salesman's commission report: a bare Boost.JSON parse of a 2,000-person report tree (a
// manager, 20 team leaders of 90 salesmen each, 179 direct salesmen, every person with
// categories and call statuses) beside the report's own reading of it (the tree, the three
// totals, the call statuses summed by name and the people list), the same with the screen's
// sections drawn, one scroll step of the screen over its 2,000 people, so a frame's cost can be
// read from the step's time, and the whole report scrolled to its end a wheel notch a frame. The
// screen's own loads go to a closed port.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/core/constants.h"
#include "corvane/screens/salesmen/controllers/salesmen_commission_report_controller.h"
#include "corvane/screens/salesmen/report/sales_report_figures.h"
#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScrollBar>

#include <memory>
#include <string>

namespace {

using corvane::SalesmenCommissionReportEntity;
using platform::json::JsonArray;
using platform::json::JsonObject;

constexpr int kLeaders = 20;
constexpr int kPerLeader = 90;
constexpr int kDirect = 179;
const char* const kStatuses[] = {"Interested", "Call Back", "Not Interested",
                                 "Visited",    "Busy",      "Demo Given"};

JsonArray categories(int person) {
    JsonArray out;
    for (int c = 0; c < 3; ++c) {
        JsonObject row;
        row["id"] = c + 1;
        row["name"] = c == 0 ? "Garage" : c == 1 ? "Shop" : "Two Wheeler";
        row["main_count"] = (person + c) % 7;
        row["com_price"] = 125.5 + c + person % 10;
        out.push_back(std::move(row));
    }
    return out;
}

JsonArray calls(int person) {
    JsonArray out;
    for (int c = 0; c < 3; ++c) {
        JsonObject row;
        row["name"] = kStatuses[(person + c) % 6];
        row["count"] = 1 + (person + c) % 5;
        out.push_back(std::move(row));
    }
    return out;
}

JsonObject salesman(int id, int leader) {
    JsonObject node;
    node["id"] = id;
    node["name"] = "Salesman " + std::to_string(id);
    node["master_role_id"] = 2;
    node["manager_id"] = 1;
    node["team_leader_id"] = leader;
    node["reference_id"] = leader;
    node["category"] = categories(id);
    node["call_status"] = calls(id);
    return node;
}

std::string reportText() {
    int id = 1;
    JsonObject manager;
    manager["id"] = id++;
    manager["name"] = "Manager";
    manager["category"] = categories(1);
    manager["referral_category"] = JsonArray();
    manager["call_status"] = calls(1);
    JsonArray leaders;
    for (int l = 0; l < kLeaders; ++l) {
        const int leaderId = id++;
        JsonObject leader;
        leader["id"] = leaderId;
        leader["name"] = "Team Leader " + std::to_string(leaderId);
        leader["master_role_id"] = 3;
        leader["manager_id"] = 1;
        leader["team_leader_id"] = nullptr;
        leader["reference_id"] = "1";
        leader["category"] = categories(leaderId);
        JsonObject referral;
        referral["id"] = 1;
        referral["name"] = "Garage";
        referral["ref_cat_count"] = 2;
        referral["ref_cat_commission"] = 75.25;
        referral["referral_employees"] = JsonArray();
        JsonArray referrals;
        referrals.push_back(std::move(referral));
        leader["referral_category"] = std::move(referrals);
        leader["call_status"] = calls(leaderId);
        JsonArray team;
        for (int s = 0; s < kPerLeader; ++s)
            team.push_back(salesman(id++, leaderId));
        leader["team_leader_salesman"] = std::move(team);
        leaders.push_back(std::move(leader));
    }
    manager["team_leaders"] = std::move(leaders);
    JsonArray direct;
    for (int d = 0; d < kDirect; ++d) {
        JsonObject node = salesman(id++, 0);
        node["team_leader_id"] = nullptr;
        direct.push_back(std::move(node));
    }
    manager["direct_salesman"] = std::move(direct);
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "ok";
    answer["manager"] = std::move(manager);
    return boost::json::serialize(answer);
}

// The report screen in a salesman's window, its opening load failed against a closed port.
struct Shown {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    corvane::SalesReportScreen* screen = nullptr;

    Shown() {
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("salesman"));
        screen = new corvane::SalesReportScreen();
        window.setCentralWidget(screen);
        window.resize(900, 900);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
    // Hands an answer to the screen as a load would.
    void show(const SalesmenCommissionReportEntity& report) {
        auto* c = screen->controller();
        c->reportData.set(report);
        c->reportList.assignAll({report});
        c->hasLoadedOnce.set(true);
        screen->list()->layoutNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Every benchmark reports the same counters (zeros where one does not apply): the CSV report
// needs one set of columns for all its runs.
struct Figures {
    double people = 0;
    double cards = 0;
    double longestMs = 0;
    double contentPx = 0;
};

void reportFigures(benchmark::State& state, const Figures& figures) {
    state.counters["people"] = figures.people;
    state.counters["cards"] = figures.cards;
    state.counters["longest_ms"] = figures.longestMs;
    state.counters["content_px"] = figures.contentPx;
}

void BM_BareParseOfTheSalesReport(benchmark::State& state) {
    const std::string text = reportText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {});
}

// The answer read as the request path reads it, then the tree, the totals, the summed call
// statuses and the people: what the controller and the screen compute.
void BM_ReadSalesReportAndItsFigures(benchmark::State& state) {
    const std::string text = reportText();
    const QByteArray body = QByteArray::fromStdString(text);
    qsizetype people = 0;
    for (auto _ : state) {
        const corvane::ApiResult result = benchsupport::readAnswer(body);
        const std::optional report = SalesmenCommissionReportEntity::fromJson(result.object());
        benchmark::DoNotOptimize(corvane::sales_report::totalJobsheet(report));
        benchmark::DoNotOptimize(corvane::sales_report::totalCommission(report));
        benchmark::DoNotOptimize(corvane::sales_report::callStatusTotals(*report));
        people = corvane::SalesmenCommissionReportController::extractEmployees(report).size();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportFigures(state, {.people = double(people)});
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Salesmen's commission report answer (2,000 people), "
                                          "read with its totals and people",
                                          "BM_BareParseOfTheSalesReport")});
}

// The same answer shown: the summary, the row with its call-status block and every person row.
void BM_ShowSalesReport(benchmark::State& state) {
    const std::string text = reportText();
    Shown shown;
    for (auto _ : state) {
        shown.show(SalesmenCommissionReportEntity::fromJson(boost::json::parse(text).as_object()));
    }
    reportFigures(state, {.cards = double(shown.screen->list()->builtCardCount())});
    benchsupport::declare(
        state, {{"Salesmen's commission report (2,000 people) shown", benchsupport::realTime(),
                 benchsupport::floorOf("BM_BareParseOfTheSalesReport"), benchsupport::reported()}});
}

void BM_SalesReportScrollStep(benchmark::State& state) {
    Shown shown;
    shown.show(
        SalesmenCommissionReportEntity::fromJson(boost::json::parse(reportText()).as_object()));
    corvane::PagedListView* list = shown.screen->list();
    QScrollBar* bar = list->verticalScrollBar();
    qint64 longestUs = 0;
    QElapsedTimer step;
    for (auto _ : state) {
        step.start();
        const int next = bar->value() + 240;
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
        list->viewport()->repaint();
        // The rows that left the band go, as they do before the next frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        longestUs = std::max(longestUs, step.nsecsElapsed() / 1000);
    }
    reportFigures(state,
                  {.longestMs = double(longestUs) / 1000.0, .contentPx = double(bar->maximum())});
    benchsupport::declare(
        state, {benchsupport::counterUnder(
                   "Salesmen's commission report: longest scroll step, laid out and painted",
                   "longest_ms", "ms", 16)});
}

// The whole report scrolled from its top to its end a wheel notch at a time, each frame
// painting what the step exposed: the 2,000 people, the summary and the report's row.
void BM_SalesReportScrollsToItsEnd(benchmark::State& state) {
    const SalesmenCommissionReportEntity report =
        SalesmenCommissionReportEntity::fromJson(boost::json::parse(reportText()).as_object());
    benchsupport::ScrollFigures figures;
    for (auto _ : state) {
        Shown shown;
        shown.show(report);
        auto* c = shown.screen->controller();
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->list(),
            [c] { return c->extractEmployeesFromEntity().size(); }, [] { return false; },
            benchsupport::shortRun() ? 100 : 500);
    }
    benchsupport::declare(
        state, benchsupport::ScrollFigures::figures("Salesmen's commission report of 2,000 people"),
        figures.label());
    reportFigures(state, {.cards = double(figures.mostCards), .longestMs = figures.longestMs});
}

} // namespace

BENCHMARK(BM_BareParseOfTheSalesReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSalesReportAndItsFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSalesReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesReportScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesReportScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
