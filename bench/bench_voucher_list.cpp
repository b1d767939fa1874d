// The voucher list of a kind: a 5,000-row "sale_list" answer read the way the list fetch reads it
// and applied to the controller's list (target: within 1.5x of a bare Boost.JSON parse of the same
// text), the same to the settled first frame of the sales list screen (against the parse and the
// paint floor of that frame), and the stand-in fed with 5,000 sales invoices read page after page
// to its end by the sales controller (the counters give the pages, the rows and the heap the list
// grew by per row: the rows' models and nothing more), and the sales list screen over the same
// invoices scrolled to the end of its last page (every frame under 16 ms; its widgets do not grow
// with the rows).
#include "bench_list_scroll.h"
#include "bench_options.h"
#include "bench_paint_floor.h"
#include "bench_process_memory.h"
#include "bench_standin_garage.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_response.h"
#include "corvane/api/api_result.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

using namespace corvane;
using benchsupport::heapInUse;
using benchsupport::settleEvents;
using benchsupport::slope;

constexpr int kRows = 5000;
constexpr int kShortRows = 50;

// One sales invoice as the list carries it; {N} is its number.
constexpr const char* kRow = R"({"id":{N},"entry_number":"SI-{N}","inv_number":"SI-{N}",
"inv_date":"2025-04-07","voucher_date":"2025-04-07","party_user_id":57,"payment_type":"Cash",
"invoice_type":"GST","remark":"Delivered with the car","is_check_round_off":1,
"taxable_amount":"762.71","sgst_amount":"68.64","cgst_amount":"68.65","igst_amount":"0.00",
"total_tax":"137.29","total_amount":"900.00","round_off_amount":0.0,"transportation_amount":0.0,
"discount_amount":0.0,"final_total_amount":900.0,"created_at":"2025-04-07 10:00:00","items":[
{"item_name":"Engine Oil 5W-30","hsn_code":"2710","gst_tax":"18","quantity":2.0,"rate":250.0,
"taxable_amount":423.73,"sgst_amount":38.14,"cgst_amount":38.13,"igst_amount":0.0,
"total_amount":500.0,"item_type":"goods","type_id":17},{"item_name":"Oil change labour",
"hsn_code":"9987","gst_tax":"18","quantity":1.0,"rate":400.0,"taxable_amount":338.98,
"sgst_amount":30.51,"cgst_amount":30.51,"igst_amount":0.0,"total_amount":400.0,
"item_type":"service","type_id":3}]})";

const QByteArray& saleListAnswer() {
    static const QByteArray text = [] {
        QByteArray rows;
        const QByteArray row(kRow);
        for (int i = 1; i <= kRows; ++i) {
            if (i > 1)
                rows += ',';
            QByteArray one = row;
            rows += one.replace("{N}", QByteArray::number(i));
        }
        return QByteArray(
                   R"({"status":1,"message":"Voucher list","current_page":1,)"
                   R"("total_page":1,"total_count":5000,"total_taxable_amount":"3813550.00",)"
                   R"("total_sgst_amount":"343200.00","total_cgst_amount":"343250.00",)"
                   R"("total_igst_amount":"0.00","total_tax":"686450.00",)"
                   R"("total_amount":"4500000.00","data":[)") +
               rows + "]}";
    }();
    return text;
}

void BM_BareParseOf5000Vouchers(benchmark::State& state) {
    const QByteArray& text = saleListAnswer();
    for (auto _ : state) {
        auto parsed = boost::json::parse(std::string_view(text.constData(), size_t(text.size())));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// A sales list answer as the request path reads it, applied to the list's controller.
void applySalesAnswer(SalesEntryController& sales, const QByteArray& text) {
    ApiResponse response;
    response.statusCode = 200;
    response.bodyBytes = text;
    response.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    ApiHelper::readBody(response);
    const ApiResult result = ApiResult::fromResponse(std::move(response));
    const std::optional<AccountingEntryEntity> entity = ControllerRequest::read(
        result, QStringLiteral("Error fetching Sales entries: "), &AccountingEntryEntity::fromJson);
    sales.listTotalAmount.set(entity->totalAmount.value_or(QStringLiteral("0.00")));
    sales.entries.assignAll(entity->data.value_or(QList<AccountingEntryData>{}));
}

// The bytes of the answer through the request path's reading, the entity and the list.
void BM_ReadAndApply5000Vouchers(benchmark::State& state) {
    auto& registry = platform::state::Registry::instance();
    registry.put<AccountSettingController>(std::make_shared<AccountSettingController>());
    const auto sales =
        registry.put<SalesEntryController>(std::make_shared<SalesEntryController>("Sales"));
    const QByteArray& text = saleListAnswer();
    for (auto _ : state) {
        applySalesAnswer(*sales, text);
        benchmark::DoNotOptimize(sales->entries.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    registry.removeAll();
    benchsupport::declare(state,
                          {benchsupport::timeAgainst(
                              "Sales voucher list answer (5,000), read and applied to the list",
                              "BM_BareParseOf5000Vouchers")});
}

// The sales list screen in a window over a service that refuses the connection (its own load
// fails at once, so nothing reloads or pages while it is measured).
struct ShownSalesList {
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    std::shared_ptr<SalesEntryController> sales;
    std::unique_ptr<GenericEntryListScreen> screen;

    ShownSalesList() {
        auto& registry = platform::state::Registry::instance();
        registry.put<AccountSettingController>(std::make_shared<AccountSettingController>());
        sales = registry.put<SalesEntryController>(std::make_shared<SalesEntryController>("Sales"));
        screen = std::make_unique<GenericEntryListScreen>(QStringLiteral("Sales Invoices"),
                                                          QStringLiteral("Sale"), sales,
                                                          GenericEntryListScreen::OnAddEdit{});
        screen->resize(1280, 900);
        screen->show();
        QElapsedTimer waited;
        waited.start();
        while (sales->isLoading.get() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settleEvents();
    }
    ~ShownSalesList() {
        screen.reset();
        platform::state::Registry::instance().removeAll();
    }

    void apply(const QByteArray& text) const { applySalesAnswer(*sales, text); }
};

// The answer read and applied as above, to the settled first frame of the sales list screen.
void BM_ReadAndShow5000VouchersFirstFrame(benchmark::State& state) {
    ShownSalesList shown;
    const QByteArray& text = saleListAnswer();
    for (auto _ : state) {
        shown.apply(text);
        shown.screen->list()->layoutNow();
        benchsupport::drawUntilSettled(shown.screen->list()->viewport());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["cards"] = shown.screen->list()->builtCardCount();
    benchsupport::declare(
        state, {{"Sales voucher list answer (5,000), read to its settled first frame of cards",
                 benchsupport::realTime(),
                 benchsupport::floorOfSum(
                     {"BM_BareParseOf5000Vouchers", "BM_SalesListFirstFramePaintFloor"}),
                 benchsupport::within(1.5)}});
}

// The floor of that frame: the first page shown and settled outside the time, then the texts
// its frame shows painted again and again by a plain opaque widget of the list's view size.
void BM_SalesListFirstFramePaintFloor(benchmark::State& state) {
    ShownSalesList shown;
    shown.apply(saleListAnswer());
    PagedListView* list = shown.screen->list();
    list->layoutNow();
    benchsupport::drawUntilSettled(list->viewport());
    benchsupport::timePaintFloor(state, list->viewport());
}

// The same reading without the list: the share of the models alone.
void BM_Read5000VouchersIntoModels(benchmark::State& state) {
    const QByteArray& text = saleListAnswer();
    for (auto _ : state) {
        ApiResponse response;
        response.statusCode = 200;
        response.bodyBytes = text;
        response.headers.append(
            std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
        ApiHelper::readBody(response);
        const ApiResult result = ApiResult::fromResponse(std::move(response));
        const std::optional<AccountingEntryEntity> entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching Sales entries: "),
                                    &AccountingEntryEntity::fromJson);
        benchmark::DoNotOptimize(entity->data->size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    benchsupport::declare(
        state, {benchsupport::timeAgainst("Sales voucher list answer (5,000), read into models",
                                          "BM_BareParseOf5000Vouchers")});
}

// Stores `rows` sales invoices of the garage's first customer through the stand-in's own endpoint.
void seedSales(benchsupport::StandinGarage& garage, int rows) {
    const qint64 party = garage.standin->store().number(
        QStringLiteral("SELECT coalesce(min(id), 0) FROM customers WHERE owner_id = ?"),
        {garage.owner});
    for (int i = 1; i <= rows; ++i) {
        garage.standin->callAs(
            garage.owner, QStringLiteral("sale_add"),
            platform::json::JsonObject{
                {"payment_type", "Cash"},
                {"party_user_id", party},
                {"invoice_type", "GST"},
                {"inv_number", QStringLiteral("B-%1").arg(i).toStdString()},
                {"inv_date", "2025-04-07"},
                {"taxable_amount", "762.71"},
                {"sgst_amount", "68.64"},
                {"cgst_amount", "68.65"},
                {"total_tax", "137.29"},
                {"total_amount", "900.00"},
                {"items", platform::json::JsonArray{platform::json::JsonObject{
                              {"item_name", "Oil change"}, {"rate", 762.71}, {"quantity", 1.0}}}}});
    }
}

// The stand-in with 5,000 sales invoices, read page after page by the sales controller.
std::vector<benchsupport::Figure> standinListFigures() {
    return {benchsupport::timeReported(
                "Sales voucher list of 5,000 read from the stand-in, page after page"),
            benchsupport::counterReported("Sales voucher list from the stand-in: heap per row",
                                          "heap_bytes_per_row", "bytes")};
}

void BM_ReadStandinSalesListToItsEnd(benchmark::State& state) {
    const int rows = benchsupport::shortRun() ? kShortRows : kRows;
    benchsupport::StandinGarage garage = benchsupport::startStandinGarage(1);
    seedSales(garage, rows);
    auto fakes = platform::services::Services::installFakes();
    fakes.secureStore->setEntry(Constants::kAccessToken, garage.token);
    fakes.preferences->setBool(Constants::kIsLoggedIn, true);
    auto& registry = platform::state::Registry::instance();
    registry.put<AccountSettingController>(std::make_shared<AccountSettingController>());
    const auto sales =
        registry.put<SalesEntryController>(std::make_shared<SalesEntryController>("Sales"));
    int pages = 0;
    double grown = 0;
    for (auto _ : state) {
        sales->entries.clear();
        const std::size_t before = heapInUse();
        benchsupport::finish(sales->fetchEntryList(true));
        pages = 1;
        while (sales->hasMore.get()) {
            benchsupport::finish(sales->fetchEntryList());
            ++pages;
        }
        grown = double(static_cast<long long>(heapInUse()) - static_cast<long long>(before));
    }
    // A label, not counters: the CSV report needs every run of a program to carry the same
    // counters, and the three reading figures above have none.
    const double perRow = sales->entries.isEmpty() ? 0.0 : grown / double(sales->entries.size());
    benchsupport::declare(state, standinListFigures(),
                          QStringLiteral("pages=%1 rows=%2 heap_bytes_per_row=%3")
                              .arg(pages)
                              .arg(sales->entries.size())
                              .arg(perRow, 0, 'f', 0)
                              .toStdString());
    registry.removeAll();
    platform::services::Services::instance().reset();
}

// The sales list screen over the stand-in's invoices (5,000; 50 with --short), scrolled from
// the top to the end of the last page a wheel notch (100 px) at a time, as a user reads on.
// One frame: the scroll step, the list's layout (cards built near the view, dropped away
// from it) and the paint of what the step exposed. The pages the screen asks for on the way are
// waited for outside the frames; the app's clock moves on by the load-more gap between two steps,
// so no page waits for real time. After each further 100 rows (10 with --short): the screen's
// widget count, the heap in use and VmRSS.
//
// Label: frames, the longest frame, frames over 16 ms, rows, the most cards and widgets that
// existed at once, and the least-squares growth per 100 rows of the widgets, the heap (bytes)
// and VmRSS (MB): the rows' models grow with the list, the widgets must not.
std::vector<benchsupport::Figure> salesListFigures() {
    const std::string what = "Sales voucher list of 5,000 from the stand-in";
    return {
        benchsupport::counterUnder(what + ": longest scroll frame", "longest_frame_ms", "ms", 16),
        benchsupport::counterReported(what + ": frames over 16 ms", "frames_over_16ms", "frames"),
        benchsupport::counterReported(what + ": widgets grown per 100 rows", "widgets_per_100_rows",
                                      "widgets"),
        benchsupport::counterReported(what + ": heap grown per 100 rows", "heap_bytes_per_100_rows",
                                      "bytes")};
}

void BM_SalesListScreenScrollsToItsEnd(benchmark::State& state) {
    const int rows = benchsupport::shortRun() ? kShortRows : kRows;
    const int sampleEvery = benchsupport::shortRun() ? 10 : 100;
    benchsupport::StandinGarage garage = benchsupport::startStandinGarage(1);
    seedSales(garage, rows);
    auto fakes = platform::services::Services::installFakes();
    fakes.secureStore->setEntry(Constants::kAccessToken, garage.token);
    fakes.preferences->setBool(Constants::kIsLoggedIn, true);
    platform::async::FakeClock clock(QDateTime(QDate(2025, 4, 7), QTime(10, 0)));
    platform::async::ScopedClock clockScope(clock);
    auto& registry = platform::state::Registry::instance();
    registry.put<AccountSettingController>(std::make_shared<AccountSettingController>());
    const auto sales =
        registry.put<SalesEntryController>(std::make_shared<SalesEntryController>("Sales"));

    int frames = 0;
    int slowFrames = 0;
    double longestMs = 0;
    int mostCards = 0;
    int mostWidgets = 0;
    std::vector<double> sampledRows, widgets, heap, rss;
    for (auto _ : state) {
        GenericEntryListScreen screen(QStringLiteral("Sales Invoices"), QStringLiteral("Sale"),
                                      sales, {});
        screen.resize(1280, 900);
        screen.show();
        PagedListView* list = screen.list();
        QScrollBar* bar = list->verticalScrollBar();
        const auto waitForPage = [&] {
            QElapsedTimer waited;
            waited.start();
            do {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            } while ((sales->isLoading.get() || sales->entries.isEmpty()) &&
                     waited.elapsed() < 30000);
            settleEvents();
        };
        waitForPage();
        qsizetype nextSample = 0;
        while (true) {
            if (sales->entries.size() >= nextSample) {
                sampledRows.push_back(double(sales->entries.size()));
                widgets.push_back(double(screen.findChildren<QWidget*>().size()));
                heap.push_back(double(heapInUse()));
                rss.push_back(benchsupport::statusMb("VmRSS"));
                nextSample = sales->entries.size() + sampleEvery;
            }
            const double ms = benchsupport::scrollStep(bar, [list] { list->layoutNow(); }).ms;
            ++frames;
            longestMs = std::max(longestMs, ms);
            slowFrames += ms > 16.0 ? 1 : 0;
            mostCards = std::max(mostCards, list->builtCardCount());
            mostWidgets = std::max(mostWidgets, int(screen.findChildren<QWidget*>().size()));
            clock.advance(SmoothScrollWrapper::loadMoreGapMs);
            settleEvents();
            if (sales->isLoading.get())
                waitForPage();
            if (!sales->hasMore.get() && !sales->isLoading.get() && bar->value() >= bar->maximum())
                break;
        }
    }
    benchsupport::declare(
        state, salesListFigures(),
        QStringLiteral("frames=%1 longest_frame_ms=%2 frames_over_16ms=%3 rows=%4 "
                       "most_cards=%5 most_widgets=%6 widgets_per_100_rows=%7 "
                       "heap_bytes_per_100_rows=%8 rss_mb_per_100_rows=%9")
            .arg(frames)
            .arg(longestMs, 0, 'f', 2)
            .arg(slowFrames)
            .arg(sales->entries.size())
            .arg(mostCards)
            .arg(mostWidgets)
            .arg(slope(sampledRows, widgets) * 100, 0, 'f', 2)
            .arg(slope(sampledRows, heap) * 100, 0, 'f', 0)
            .arg(slope(sampledRows, rss) * 100, 0, 'f', 3)
            .toStdString());
    registry.removeAll();
    platform::services::Services::instance().reset();
}

} // namespace

BENCHMARK(BM_BareParseOf5000Vouchers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read5000VouchersIntoModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndApply5000Vouchers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndShow5000VouchersFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesListFirstFramePaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStandinSalesListToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SalesListScreenScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
