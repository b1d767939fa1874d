// The employee report and the commission report: a bare Boost.JSON parse of a 2,000-row answer
// beside each screen's own reading of it (parse, records) with its first page of cards laid
// out, and one scroll step of each list, so a frame's cost can be read from the step's time.
// Each run reports the rows held and the cards alive, which stay flat however far the list
// scrolls. The answers are generated here; the screens' own loads go to a closed port.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/core/constants.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "corvane/widget/screen/report/ui/employee_report_screen.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/json_storage.h"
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

#include <string>

namespace {

using corvane::PagedListView;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Sizes both generated answers and the rows counter of the bare parses. The benchmark labels spell
// out 2,000 as text, so a change here needs them changed too.
constexpr int kRows = 2000;

// Row 0 gets id "1" and mobile "9810000000", row 1999 id "2000" and "9810001999", so the numbers
// keep ten digits throughout.
std::string employeeText() {
    JsonArray data;
    for (int i = 0; i < kRows; ++i) {
        JsonObject row;
        row["employee_id"] = std::to_string(i + 1);
        row["employee_name"] = "Employee " + std::to_string(i + 1);
        row["mobile"] = "98" + std::to_string(10000000 + i);
        row["email"] = "staff" + std::to_string(i) + "@example.in";
        row["job_title"] = "Mechanic";
        row["present_days"] = 20;
        row["absent_days"] = 2;
        row["half_days"] = 1;
        row["total_jobs"] = 30;
        row["completed_jobs"] = 25;
        row["pending_jobs"] = 5;
        row["total_collection"] = 12500.5 + i;
        row["commission_amount"] = 850.25;
        row["delivery_count"] = 24;
        row["last_activity_date"] = "2024-03-01";
        // The row is declared inside the loop, so nothing reads it after the move.
        data.push_back(std::move(row));
    }
    JsonObject summary;
    summary["total_employee"] = kRows;
    summary["total_collection"] = 25000000.5;
    JsonObject answer;
    answer["status"] = 1;
    answer["total_page"] = 1;
    answer["summary"] = summary;
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// Each row nests deeper than an employee row: jobsheet_service holds one service, whose
// employee_commission holds one commission. vehicle_info is an array of one object, while
// shopcustomer is a plain object.
std::string commissionText() {
    JsonArray data;
    for (int i = 0; i < kRows; ++i) {
        JsonObject row;
        row["id"] = i + 1;
        row["status"] = "Delivered";
        row["vehicle_id"] = i + 1;
        row["bill_amount"] = 1500.5 + i;
        row["total_commission"] = 40.25;
        JsonObject vehicle;
        // Plates run from GJ01AB1000 to GJ01AB2999, so each row's text has the same length.
        vehicle["vehicle_number"] = "GJ01AB" + std::to_string(1000 + i);
        vehicle["vehicle_name"] = "Swift";
        JsonArray vehicles;
        vehicles.push_back(vehicle);
        row["vehicle_info"] = vehicles;
        JsonObject customer;
        customer["username"] = "Customer " + std::to_string(i);
        customer["phoneno"] = "98" + std::to_string(10000000 + i);
        row["shopcustomer"] = customer;
        JsonObject commission;
        commission["employee_id"] = 4;
        // The row's only commission, so it equals the total_commission of 40.25 set above; change
        // the two together.
        commission["commission"] = 40.25;
        JsonArray commissions;
        commissions.push_back(commission);
        JsonObject service;
        service["service_name"] = "Wheel Balancing";
        service["price"] = 499.5;
        service["employee_commission"] = commissions;
        JsonArray services;
        services.push_back(service);
        row["jobsheet_service"] = services;
        row["created_date"] = "01-03-2024";
        data.push_back(std::move(row));
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["total_page"] = 1;
    answer["total_jobsheet"] = kRows;
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// A screen in a window of an owner, its opening loads failed against a closed port.
template <typename Screen>
struct Shown {
    // The fakes and the closed addresses are member initialisers, so both are in place before the
    // constructor's body creates the screen, which starts its loads.
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    // Owned by the window once it is the central widget, until the destructor takes it back.
    Screen* screen = nullptr;

    Shown() {
        // Set before the screen is created, so that the login type is there for whatever reads it
        // during construction.
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("garage"));
        screen = new Screen();
        window.setCentralWidget(screen);
        window.resize(900, 900);
        window.show();
        QElapsedTimer waited;
        waited.start();
        // A fixed wait of 300 ms, not a check that the loads have ended. It lets their failures
        // arrive before a benchmark puts its own rows in the list.
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ~Shown() {
        // takeCentralWidget gives up the window's ownership, so the screen is deleted here exactly
        // once, while the registry and the services still exist. Clearing those two first would
        // pull them from under a living screen.
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
    // Searches the screen's whole widget tree on each call and gives null when there is no such
    // list; callers use the result unchecked. The template keyword is needed because the type of
    // screen depends on the parameter.
    [[nodiscard]] PagedListView* list() const {
        return screen->template findChild<PagedListView*>();
    }
};

// Every benchmark here goes through this, so all runs carry the same two counters, which the
// library's CSV output requires.
void report(benchmark::State& state, int rows, int cards) {
    state.counters["rows"] = rows;
    state.counters["cards"] = cards;
}

// The value is destroyed at the end of each round, so the time covers freeing the tree as well as
// building it. Cards are reported as 0 because no screen is involved.
void bareParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, kRows, 0);
}

void BM_BareParseOfTheEmployeeReport(benchmark::State& state) {
    // The text is built as the argument, before the timed loop starts.
    bareParse(state, employeeText());
}

void BM_BareParseOfTheCommissionReport(benchmark::State& state) {
    bareParse(state, commissionText());
}

// The answer parsed as the request path parses it, its rows handed to the screen's list and
// the cards near the view laid out. Between rounds, outside the time, the event loop runs once
// (the cards the round dropped are deleted, its posted events delivered), as the app's loop
// does after the frame.
void BM_ReadEmployeeReportAndShowFirstPage(benchmark::State& state) {
    const std::string text = employeeText();
    Shown<corvane::EmployeeReportScreen> shown;
    auto& rows = shown.screen->controller()->reportList;
    for (auto _ : state) {
        const std::shared_ptr<platform::json::Json> tree = platform::json::parseAnswer(text);
        const auto entity = corvane::EmployeeReportEntity::fromJson(tree->as_object());
        // An answer without data becomes an empty list, which would show as a rows counter of 0.
        rows.assignAll(entity.data.value_or(QList<corvane::EmployeeReportData>{}));
        shown.list()->layoutNow();
        state.PauseTiming();
        QCoreApplication::processEvents();
        // processEvents alone leaves deferred deletes waiting when no event loop is running, so
        // they are sent by hand; otherwise dropped cards would pile up from round to round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The entity and the tree go out of scope after this, so freeing them counts in the time.
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, int(rows.size()), shown.list()->builtCardCount());
    // The baseline is named by text and must match the name of the registered benchmark, so rename
    // both together.
    benchsupport::declare(state,
                          {benchsupport::timeAgainst(
                              "Employee report answer (2,000 rows), read and its first page shown",
                              "BM_BareParseOfTheEmployeeReport")});
}

// The bytes processed are the same text's size per round as in the bare parse, so the two rates
// compare directly.
void BM_ReadCommissionReportAndShowFirstPage(benchmark::State& state) {
    const std::string text = commissionText();
    Shown<corvane::CommissionReport> shown;
    auto& rows = shown.screen->controller()->reportList;
    for (auto _ : state) {
        JsonObject answer = boost::json::parse(text).as_object();
        const auto entity = corvane::GenericCommissionReportController::readAnswer(answer);
        rows.assignAll(
            entity.data.value_or(QList<corvane::GarageShopEmployeeCommissionReportData>{}));
        // The lookup of the list is part of the timed round here, unlike in the scroll steps,
        // which find it once beforehand.
        shown.list()->layoutNow();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, int(rows.size()), shown.list()->builtCardCount());
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "Commission report answer (2,000 rows), read and its first page shown",
                   "BM_BareParseOfTheCommissionReport")});
}

// Takes any type with a list() method. The rows must already be in the list; the count passed in
// only feeds the counter.
template <typename S>
void scrollSteps(benchmark::State& state, S& shown, int rows) {
    PagedListView* list = shown.list();
    // Lays the rows out before the loop, so the first timed step does not pay for the first page.
    list->layoutNow();
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + 240;
        // A step that would pass the end goes back to the top: with a maximum of 1000, 960 is
        // followed by 0, not 1000. That jump is timed like any other step. The maximum is read
        // afresh each time, as a layout may change it.
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
    }
    report(state, rows, list->builtCardCount());
}

void BM_EmployeeReportScrollStep(benchmark::State& state) {
    Shown<corvane::EmployeeReportScreen> shown;
    auto& rows = shown.screen->controller()->reportList;
    // Parsing and reading happen before the timed loop. The temporary JSON value lives until the
    // end of this statement, long enough for fromJson to read it.
    rows.assignAll(
        corvane::EmployeeReportEntity::fromJson(boost::json::parse(employeeText()).as_object())
            .data.value_or(QList<corvane::EmployeeReportData>{}));
    scrollSteps(state, shown, int(rows.size()));
    benchsupport::declare(
        state, {benchsupport::timeUnder("Employee report of 2,000 rows: one scroll step", 16)});
}

void BM_CommissionReportScrollStep(benchmark::State& state) {
    Shown<corvane::CommissionReport> shown;
    JsonObject answer = boost::json::parse(commissionText()).as_object();
    auto entity = corvane::GenericCommissionReportController::readAnswer(answer);
    QList<corvane::GarageShopEmployeeCommissionReportData> all =
        entity.data.value_or(QList<corvane::GarageShopEmployeeCommissionReportData>{});
    // Keeps the first 1,000 of the 2,000 rows, matching the label below. resize also grows a
    // shorter list with default rows, so kRows must not fall below 1,000.
    all.resize(1000);
    auto& rows = shown.screen->controller()->reportList;
    rows.assignAll(std::move(all));
    scrollSteps(state, shown, int(rows.size()));
    benchsupport::declare(
        state, {benchsupport::timeUnder("Commission report of 1,000 rows: one scroll step", 16)});
}

} // namespace

BENCHMARK(BM_BareParseOfTheEmployeeReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEmployeeReportAndShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmployeeReportScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseOfTheCommissionReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCommissionReportAndShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommissionReportScrollStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a living QApplication, and each benchmark creates its window inside
    // runBenchmarks. The constructor also removes the arguments Qt recognises, leaving the rest
    // for the benchmarks.
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
