// The work report and the payment report of the report screen, each with 2,000 rows: the
// screen's own reading of the answer (parse, records) to its settled first frame of cards,
// against the bare Boost.JSON parse of the answer plus a floor that paints the same texts in a
// view of the same size (bench_paint_floor.h), and one scroll step of the list, so a frame's
// cost can be read from the step's time. Each run reports the rows held and the cards alive, which
// stay flat however far the list scrolls. The answers are generated here; the screen's own opening
// loads go to a closed port, so nothing reloads or pages while it is measured.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_paint_floor.h"

#include "corvane/core/constants.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "corvane/widget/screen/report/controllers/work_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payment_report_tab.h"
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

#include <string>

namespace {

using corvane::GarageEmployeeReport;
using corvane::PagedListView;
using platform::json::JsonArray;
using platform::json::JsonObject;

// The generators, the bare parse counters and the "2,000 rows" in the declared texts all rest on
// this count. A new value needs those texts and the payment total changed with it.
constexpr int kRows = 2000;

// Builds the answer as a tree and serializes it once, so callers hold plain text and parsing stays
// theirs to time. The car and customer sit in nested values as well as the flat fields, and the
// texts carry the row index, so neighbouring rows differ.
std::string workText() {
    JsonArray data;
    for (int i = 0; i < kRows; ++i) {
        JsonObject row;
        row["id"] = i + 1;
        row["status"] = "Delivered";
        row["vehicle_id"] = i + 1;
        // A string, not a JSON number: row 0 carries "1500.50" and row 1999 "3499.50".
        row["bill_amount"] = std::to_string(1500 + i) + ".50";
        row["total_commission"] = "40";
        JsonObject vehicle;
        vehicle["vehicle_number"] = "GJ01AB" + std::to_string(1000 + i);
        vehicle["vehicle_name"] = "Swift";
        vehicle["company_brand"] = "Maruti";
        JsonArray vehicles;
        vehicles.push_back(vehicle);
        row["vehicle_info"] = vehicles;
        JsonObject customer;
        customer["username"] = "Customer " + std::to_string(i);
        customer["phoneno"] = "98" + std::to_string(10000000 + i);
        row["shopcustomer"] = customer;
        row["created_date"] = "01-03-2024";
        // Moved, as the row is rebuilt on the next turn; a copy would duplicate its nested vehicle
        // and customer values.
        data.push_back(std::move(row));
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["total_delever_count"] = std::to_string(kRows);
    answer["total_earning"] = "3000000.5";
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// The payment counterpart of workText: each customer row carries two payments, one Cash and one
// UPI, so the 2,000 rows hold 4,000 payments.
std::string paymentText() {
    JsonArray data;
    for (int i = 0; i < kRows; ++i) {
        JsonObject row;
        row["invoice_number"] = "INV" + std::to_string(i + 1);
        row["user_name"] = "Customer " + std::to_string(i);
        row["phone_no"] = "98" + std::to_string(10000000 + i);
        JsonArray payments;
        for (int p = 0; p < 2; ++p) {
            JsonObject payment;
            // Ids stay unique across rows: row 0 gets 1 and 2, row 1 gets 3 and 4, the last row
            // 3999 and 4000.
            payment["id"] = i * 2 + p + 1;
            payment["payment_amount"] = "250.25";
            payment["payment_type"] = p == 0 ? "Cash" : "UPI";
            payment["payment_date"] = "01-03-2024";
            payments.push_back(payment);
        }
        row["payments"] = payments;
        data.push_back(std::move(row));
    }
    JsonObject answer;
    answer["status"] = 1;
    // Agrees with the rows: 2,000 rows x 2 payments x 250.25 = 1,001,000. It is written out by
    // hand, so it does not follow a change of kRows or of the amount.
    answer["total_amount"] = 1001000.0;
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// The report screen of an owner in a window, its opening load failed against a closed port.
struct Shown {
    // Declared before the window on purpose of order: members are built top down, so the fakes and
    // the closed addresses are in place before the constructor body creates the screen, and they
    // outlive the window when the members are destroyed in reverse.
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    GarageEmployeeReport* screen = nullptr;

    // Mode 1 is used here with the work report's controller and mode 2 with the payment report's.
    explicit Shown(int mode) {
        // Stored before the screen is constructed, so that the owner's login is already there for
        // whatever the screen reads while it is being built.
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("garage"));
        screen = new GarageEmployeeReport(mode);
        window.setCentralWidget(screen);
        window.resize(900, 900);
        window.show();
        // Events are run for a fixed 300 ms, not until some signal, to let the opening load fail
        // before the caller fills the list. A failure arriving later would land among the measured
        // steps.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The order matters: taking the widget out of the window hands its ownership back, so it is
    // deleted here while the registry and the services still exist. Only then are both emptied,
    // which lets the next benchmark's screen start without this one's controllers.
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }

    // Searches the screen's whole widget tree and prefers the list that is visible, since the
    // screen may hold more than one. With none visible it falls back to the first found, and it
    // returns null only when there is no such list.
    [[nodiscard]] PagedListView* list() const {
        const QList<PagedListView*> lists = screen->findChildren<PagedListView*>();
        for (PagedListView* list : lists)
            if (list->isVisible())
                return list;
        return lists.isEmpty() ? nullptr : lists.first();
    }
    // Counts the cards the list has built, not the rows it holds: the figure that should stay flat
    // while the rows number 2,000. Without a list it is 0.
    [[nodiscard]] int cards() const {
        PagedListView* shownList = list();
        return shownList != nullptr ? shownList->builtCardCount() : 0;
    }
};

// The parse benchmarks call this too, with 0 cards, because the library's CSV output expects the
// same counters from each benchmark.
void report(benchmark::State& state, int rows, int cards) {
    state.counters["rows"] = rows;
    state.counters["cards"] = cards;
}

// One part of the work report's floor. The text is made before the loop and stays out of the time;
// freeing the parsed tree at the end of each turn is in it.
void BM_BareParseOfTheWorkReport(benchmark::State& state) {
    const std::string text = workText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        // Keeps the optimizer from dropping a parse whose result nobody reads.
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, kRows, 0);
}

void BM_BareParseOfThePaymentReport(benchmark::State& state) {
    const std::string text = paymentText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, kRows, 0);
}

// The screen is built once, outside the time. Each turn parses, reads the records, replaces all
// rows and draws, so from the second turn on the new rows replace an equal set already shown.
void BM_ReadWorkReportAndShowFirstPage(benchmark::State& state) {
    const std::string text = workText();
    Shown shown(1);
    auto& rows = shown.screen->reportController()->reportList;
    for (auto _ : state) {
        // The parsed object gets a name because it is handed on to readAnswer as a variable; the
        // payment report passes its temporary straight to fromJson.
        JsonObject answer = boost::json::parse(text).as_object();
        const auto entity = corvane::WorkReportController::readAnswer(answer);
        // The data is optional: an answer without it empties the list, and the rows counter would
        // then show 0.
        rows.assignAll(entity.data.value_or(QList<corvane::GarageShopEmployeeReportData>{}));
        // Layout first, then drawing until the frame settles, both inside the time, so that work
        // the list puts off to a later turn is still counted.
        shown.list()->layoutNow();
        benchsupport::drawUntilSettled(shown.list()->viewport());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, int(rows.size()), shown.cards());
    // The floor names two other benchmarks as text, so renaming either function means changing
    // these strings. With a parse of 4 ms and a paint of 2 ms the floor is 6 ms, and up to 9 ms
    // meets the target.
    benchsupport::declare(
        state, {{"Work report answer (2,000 rows), read to its settled first frame of cards",
                 benchsupport::realTime(),
                 benchsupport::floorOfSum(
                     {"BM_BareParseOfTheWorkReport", "BM_WorkReportFirstFramePaintFloor"}),
                 benchsupport::within(1.5)}});
}

// Follows the same path as the work report's benchmark, but through mode 2, the payment
// controller's list and the entity's own fromJson.
void BM_ReadPaymentReportAndShowFirstPage(benchmark::State& state) {
    const std::string text = paymentText();
    Shown shown(2);
    auto& rows = shown.screen->paymentReportController()->paymentList;
    for (auto _ : state) {
        const auto entity =
            corvane::ReceivePayementReportEntity::fromJson(boost::json::parse(text).as_object());
        rows.assignAll(entity.data.value_or(QList<corvane::ReceivePayementReportData>{}));
        shown.list()->layoutNow();
        benchsupport::drawUntilSettled(shown.list()->viewport());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    report(state, int(rows.size()), shown.cards());
    benchsupport::declare(
        state, {{"Payment report answer (2,000 rows), read to its settled first frame of cards",
                 benchsupport::realTime(),
                 benchsupport::floorOfSum(
                     {"BM_BareParseOfThePaymentReport", "BM_PaymentReportFirstFramePaintFloor"}),
                 benchsupport::within(1.5)}});
}

// The floor of a first frame: the report's first page shown and settled outside the time, then
// the texts its frame shows painted again and again by a plain opaque widget of the list's view
// size (bench_paint_floor.h). Interleaved with the figure it floors: the same program, run
// after run.
void paintFloor(benchmark::State& state, Shown& shown) {
    // The caller must have filled the rows already: the paint floor repeats the texts of the frame
    // found here, so an empty list would give a floor without the cards' texts.
    PagedListView* list = shown.list();
    list->layoutNow();
    benchsupport::drawUntilSettled(list->viewport());
    benchsupport::timePaintFloor(state, list->viewport());
}

// Filling the rows happens before paintFloor starts its timed loop, so neither the parse nor the
// reading counts here; the parse is the other term of the sum.
void BM_WorkReportFirstFramePaintFloor(benchmark::State& state) {
    Shown shown(1);
    JsonObject answer = boost::json::parse(workText()).as_object();
    shown.screen->reportController()->reportList.assignAll(
        corvane::WorkReportController::readAnswer(answer).data.value_or(
            QList<corvane::GarageShopEmployeeReportData>{}));
    paintFloor(state, shown);
}

void BM_PaymentReportFirstFramePaintFloor(benchmark::State& state) {
    Shown shown(2);
    shown.screen->paymentReportController()->paymentList.assignAll(
        corvane::ReceivePayementReportEntity::fromJson(
            boost::json::parse(paymentText()).as_object())
            .data.value_or(QList<corvane::ReceivePayementReportData>{}));
    paintFloor(state, shown);
}

// Times one move of the scroll bar together with the layout it calls for; parsing and filling the
// rows are done by the caller beforehand.
void scrollSteps(benchmark::State& state, Shown& shown, int rows) {
    PagedListView* list = shown.list();
    // Lays the rows out before the loop, so that the bar has its range when the first step reads
    // its maximum.
    list->layoutNow();
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        // A step past the end wraps to the top, so the loop can run for as many turns as the
        // library asks. With a maximum of 1,000, 960 is followed by 0, because 1,200 would be too
        // far. The maximum is read anew each turn, as layout may change it.
        const int next = bar->value() + 240;
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
    }
    // Counted after the last step, so the figure reflects the cards alive after scrolling rather
    // than those of the first page.
    report(state, rows, shown.cards());
}

void BM_WorkReportScrollStep(benchmark::State& state) {
    Shown shown(1);
    JsonObject answer = boost::json::parse(workText()).as_object();
    auto& rows = shown.screen->reportController()->reportList;
    rows.assignAll(corvane::WorkReportController::readAnswer(answer).data.value_or(
        QList<corvane::GarageShopEmployeeReportData>{}));
    // Passes the count the list really holds, not kRows, so a reading that lost rows shows in the
    // counter.
    scrollSteps(state, shown, int(rows.size()));
    benchsupport::declare(
        state, {benchsupport::timeUnder("Work report of 2,000 rows: one scroll step", 16)});
}

void BM_PaymentReportScrollStep(benchmark::State& state) {
    Shown shown(2);
    auto& rows = shown.screen->paymentReportController()->paymentList;
    rows.assignAll(corvane::ReceivePayementReportEntity::fromJson(
                       boost::json::parse(paymentText()).as_object())
                       .data.value_or(QList<corvane::ReceivePayementReportData>{}));
    scrollSteps(state, shown, int(rows.size()));
    benchsupport::declare(
        state, {benchsupport::timeUnder("Payment report of 2,000 rows: one scroll step", 16)});
}

} // namespace

// The library runs these in the order registered, so each report's parse and paint floor come just
// before the figure that is compared with their sum.
BENCHMARK(BM_BareParseOfTheWorkReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkReportFirstFramePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorkReportAndShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkReportScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseOfThePaymentReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentReportFirstFramePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPaymentReportAndShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentReportScrollStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept, so the run can also be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before any widget, and the benchmarks create theirs inside runBenchmarks.
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
