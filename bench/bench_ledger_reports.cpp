// Reading the ledgers, the registers and the stock reports the way their screens do, beside a
// bare Boost.JSON parse of the same text: answers of 5,000 rows each (accounts, ledger lines,
// bills, products, stock movements), each parsed, read into its model and its first page of
// rows made ready to draw (card inputs, or the delegate's role values for the personal
// ledger). The answers are generated here from one realistic row each, so the run needs no
// files.
//
// Then the screens of the paged reports (account ledger, sales register, stock report, a
// product's stock ledger): the answer read and its first page shown (the rows handed to the
// controller's list and the cards near the view laid out), beside the bare parse (target:
// within 1.5x), and the rows scrolled from the top to the end a wheel notch at a time (every
// frame under 16 ms). The register is handed in 500 pages of ten bills as the view nears the
// end, as its load-more would bring them; the others get their 5,000 rows as the one answer.
// The label of a scroll gives the rows held, the most cards and widgets alive at once and
// their growth and the heap's per 100 rows: cards exist only near the view, so the widgets do
// not grow with the rows out of view. The screens' own opening loads go to a closed port and
// end before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "corvane/models/entity/register_report_entity.h"
#include "corvane/models/entity/stock_report_entity.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_delegate.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_entity.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/json/json_storage.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>

#include <malloc.h>

#include <map>
#include <string>

namespace {

constexpr int kRows = 5000;
constexpr int kFirstPage = 10;

std::string replaced(std::string text, const std::string& number) {
    for (std::size_t at = text.find("{N}"); at != std::string::npos; at = text.find("{N}", at))
        text.replace(at, 3, number);
    return text;
}

std::string answerOf(const char* head, const char* row) {
    std::string text = head;
    text += "\"data\":[";
    for (int i = 0; i < kRows; ++i) {
        if (i > 0)
            text += ',';
        text += replaced(row, std::to_string(i + 1));
    }
    text += "]}";
    return text;
}

constexpr const char* kAccountsHead = R"json({"status":1,"total_pages":1,"total_opening":125000,
"total_debit":612000.5,"total_credit":482500.75,"total_closing":254499.75,)json";
// The same accounts under other totals, as a change of the filters brings them.
constexpr const char* kAccountsOtherHead = R"json({"status":1,"total_pages":1,"total_opening":98000,
"total_debit":577250.25,"total_credit":431000,"total_closing":244250.25,)json";
constexpr const char* kAccountsRow = R"json({"id":{N},"account_name":"Ravi Traders {N}",
"city":"Pune","group":"Sundry Debtors","opening":100,"debit":200.5,"credit":50.25,
"closing":250.25})json";

constexpr const char* kLedgerHead = R"json({"status":1,"account":{"name":"Ravi Traders",
"city":"Pune"},"total_opening":500,"total_debit":5900000,"total_credit":2950000.5,
"closing_balance":2950500,)json";
constexpr const char* kLedgerRow = R"json({"date":"15-03-2024","name":"Ravi Traders",
"voucher_type":"Sales Invoice","voucher_no":"INV-{N}","voucher_id":{N},"debit":1180,
"credit":0,"balance":-1180.5})json";

constexpr const char* kBillsHead = R"json({"status":1,"total_taxable_amount":5000000,
"total_state_tax_amount":450000,"total_central_tax_amount":450000,
"total_integrated_tax_amount":0,"total_bill_amount":5900000,)json";
constexpr const char* kBillsRow = R"json({"id":{N},"bill_date":"15-03-2024","bill_no":"INV-{N}",
"c_d":"D","party_name":"Ravi Traders {N}","city_name":"Pune","party_gstin_no":"27AAAPR4321Q1Z9",
"gst_assessable_amount":1000,"state_tax_amount":90,"central_tax_amount":90,
"integrated_tax_amount":0,"bill_amount":1180})json";

constexpr const char* kStockHead = R"json({"status":1,"total_page":1,)json";
constexpr const char* kStockRow = R"json({"id":{N},"product_id":{N},
"product_name":"Oil Filter {N}","opening_qty":10,"inward_qty":4,"outward_qty":2,
"closing_qty":12,"outward_amount":701,"closing_amount":4206})json";

constexpr const char* kMovesHead = R"json({"status":1,"product_name":"Oil Filter",
"total_inward_qty":"10","total_inward_amount":"3505.00","total_outward_qty":"9990",
"total_outward_amount":"3501495.00","opening_qty":"10","opening_amount":"3505.00",
"closing_qty":"20","closing_amount":"7010.00",)json";
constexpr const char* kMovesRow = R"json({"bill_date":"15-03-2024","vou_no":"INV-{N}",
"type":"Sales","in_out":"I","party_name":"Ravi Traders {N}","qty":"2","rate":"350.50",
"amount":"701.00","voucher_id":{N}})json";

const std::string& cached(const char* head, const char* row) {
    static std::map<const char*, std::string> texts;
    auto found = texts.find(head);
    if (found == texts.end())
        found = texts.emplace(head, answerOf(head, row)).first;
    return found->second;
}

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// One round of a bare parse and of an answer read and shown (below), out of line so that an
// instruction count takes exactly that work (valgrind --tool=callgrind
// --toggle-collect='*Once*': the inclusive cost of each over its calls).
[[gnu::noinline]] void bareParseOnce(const std::string& text) {
    benchmark::DoNotOptimize(boost::json::parse(text));
}

void bareParse(benchmark::State& state, const char* head, const char* row) {
    const std::string& text = cached(head, row);
    for (auto _ : state)
        bareParseOnce(text);
    setBytes(state, text);
}

template <typename Entity, typename FirstPage>
void readAndFirstPage(benchmark::State& state, const benchsupport::Figure& figure, const char* head,
                      const char* row, FirstPage firstPage) {
    const std::string& text = cached(head, row);
    for (auto _ : state) {
        const Entity answer = Entity::fromJson(boost::json::parse(text).as_object());
        if (!answer.data || answer.data->size() != kRows) {
            state.SkipWithError("the answer is incomplete");
            break;
        }
        for (int i = 0; i < kFirstPage; ++i)
            firstPage(answer.data->at(i));
    }
    setBytes(state, text);
    benchsupport::declare(state, {figure});
}

void BM_AccountLedgerBareParse(benchmark::State& state) {
    bareParse(state, kAccountsHead, kAccountsRow);
}
void BM_AccountLedgerReadAndFirstPage(benchmark::State& state) {
    readAndFirstPage<corvane::AccountLedgerReportEntity>(
        state,
        benchsupport::timeAgainst(
            "Account ledger answer (5,000 accounts), read and its first page's card inputs made",
            "BM_AccountLedgerBareParse"),
        kAccountsHead, kAccountsRow, [](const corvane::AccountLedgerData& row) {
            benchmark::DoNotOptimize(corvane::AccountLedgerScreen::cardOptions(row));
        });
}

void BM_PersonalLedgerBareParse(benchmark::State& state) {
    bareParse(state, kLedgerHead, kLedgerRow);
}
void BM_PersonalLedgerReadAndFirstPage(benchmark::State& state) {
    using D = corvane::PersonalLedgerDelegate;
    readAndFirstPage<corvane::PersonalLedgerReportEntity>(
        state,
        benchsupport::timeAgainst("Personal ledger answer (5,000 lines), read and its first page's "
                                  "lines given their texts",
                                  "BM_PersonalLedgerBareParse"),
        kLedgerHead, kLedgerRow, [](const corvane::PersonalLedgerData& row) {
            for (const int role :
                 {int(Qt::DisplayRole), int(D::DateRole), int(D::NumberRole), int(D::TypeRole),
                  int(D::CreditRole), int(D::DebitRole), int(D::BalanceRole)})
                benchmark::DoNotOptimize(corvane::PersonalLedgerScreen::roleData(row, role));
        });
}

void BM_RegisterBareParse(benchmark::State& state) {
    bareParse(state, kBillsHead, kBillsRow);
}
void BM_RegisterReadAndFirstPage(benchmark::State& state) {
    readAndFirstPage<corvane::RegisterReportEntity>(
        state,
        benchsupport::timeAgainst(
            "Sales register page of 5,000 bills, read and its first page's card inputs made",
            "BM_RegisterBareParse"),
        kBillsHead, kBillsRow, [](const corvane::RegisterReportData& row) {
            benchmark::DoNotOptimize(corvane::RegisterReportScreen::cardOptions(row));
        });
}

void BM_StockReportBareParse(benchmark::State& state) {
    bareParse(state, kStockHead, kStockRow);
}
void BM_StockReportReadAndFirstPage(benchmark::State& state) {
    readAndFirstPage<corvane::StockReportEntity>(
        state,
        benchsupport::timeAgainst(
            "Stock report page of 5,000 products, read and its first page's card inputs made",
            "BM_StockReportBareParse"),
        kStockHead, kStockRow, [](const corvane::StockReportData& row) {
            benchmark::DoNotOptimize(corvane::StockReportScreen::cardOptions(row));
        });
}

void BM_StockLedgerBareParse(benchmark::State& state) {
    bareParse(state, kMovesHead, kMovesRow);
}
void BM_StockLedgerReadAndFirstPage(benchmark::State& state) {
    readAndFirstPage<corvane::StockProductLedgerEntity>(
        state,
        benchsupport::timeAgainst(
            "Stock product ledger of 5,000 lines, read and its first page's card inputs made",
            "BM_StockLedgerBareParse"),
        kMovesHead, kMovesRow, [](const corvane::StockProductLedgerData& row) {
            benchmark::DoNotOptimize(corvane::StockProductLedgerScreen::cardOptions(row));
        });
}

template <typename Screen, typename Row>
using Shown = benchsupport::ShownScreen<Screen, Row>;

using AccountLedgerShown = Shown<corvane::AccountLedgerScreen, corvane::AccountLedgerData>;
using RegisterShown = Shown<corvane::RegisterReportScreen, corvane::RegisterReportData>;
using StockReportShown = Shown<corvane::StockReportScreen, corvane::StockReportData>;
using StockLedgerShown = Shown<corvane::StockProductLedgerScreen, corvane::StockProductLedgerData>;

AccountLedgerShown accountLedger() {
    return {[] { return new corvane::AccountLedgerScreen(); },
            [](corvane::AccountLedgerScreen * s) -> auto& {return s->controller()->load.list;
}
}; // namespace
}
RegisterShown salesRegister() {
    return {[] { return new corvane::RegisterReportScreen(corvane::RegisterType::sales); },
            [](corvane::RegisterReportScreen * s) -> auto& {return s->controller()->list;
}
}
;
}
StockReportShown stockReport() {
    return {[] { return new corvane::StockReportScreen(); },
            [](corvane::StockReportScreen * s) -> auto& {return s->controller()->load.list;
}
}
;
}
// The ledger loads itself again when the end of its list is reached; the bench holds its
// loading flag up while it scrolls, so that the reload (failing here) does not empty it.
StockLedgerShown stockLedger() {
    return {[] { return new corvane::StockProductLedgerScreen(7); },
            [](corvane::StockProductLedgerScreen * s) -> auto& {return s->controller()->list;
}
}
;
}

// The answer parsed as the request path parses it, read into its model, its rows handed to the
// screen's list and the cards near the view laid out.
template <typename Entity, typename S>
[[gnu::noinline]] bool readAndShowOnce(S& shown, const std::string& text) {
    auto answer = Entity::fromJson(platform::json::parseAnswer(text)->as_object());
    if (!answer.data || answer.data->size() != kRows)
        return false;
    shown.paged->items.assignAll(std::move(*answer.data));
    shown.screen->list()->layoutNow();
    return true;
}

template <typename Entity, typename S>
void readAndShown(benchmark::State& state, const benchsupport::Figure& figure, S& shown,
                  const char* head, const char* row) {
    const std::string& text = cached(head, row);
    for (auto _ : state) {
        if (!readAndShowOnce<Entity>(shown, text)) {
            state.SkipWithError("the answer is incomplete");
            break;
        }
        benchsupport::betweenRounds(state);
    }
    setBytes(state, text);
    benchsupport::declare(state, {figure},
                          QStringLiteral("rows=%1 cards=%2")
                              .arg(shown.paged->items.size())
                              .arg(shown.screen->list()->builtCardCount())
                              .toStdString());
}

// The rows of an answer, read once outside the time; with --short only the first 100, so that
// the build's check stays quick.
template <typename Entity>
auto rowsOf(const char* head, const char* row) {
    auto rows = *Entity::fromJson(boost::json::parse(cached(head, row)).as_object()).data;
    return benchsupport::shortRun() ? rows.mid(0, 100) : rows;
}

// The screen scrolled from the top to its end; `perPage` rows a page handed in as the view nears
// the end (all at once when `perPage` is 0).
template <typename S, typename Rows>
void scrollsToItsEnd(benchmark::State& state, const std::string& what, S& shown, const Rows& rows,
                     qsizetype perPage) {
    benchsupport::ScrollFigures figures;
    auto& items = shown.paged->items;
    for (auto _ : state) {
        items.clear();
        qsizetype handed = 0;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->list(), [&items] { return items.size(); },
            [&] {
                if (handed >= rows.size())
                    return false;
                const qsizetype count = perPage > 0 ? perPage : rows.size();
                items.addAll(rows.mid(handed, count));
                handed += count;
                return true;
            },
            benchsupport::shortRun() ? 10 : 100);
    }
    benchsupport::declare(state, benchsupport::ScrollFigures::figures(what), figures.label());
}

// The account ledger's answer read by its controller as its paged load reads it (the rows, and
// the four totals the footer shows), the rows handed to the list as a first page is and the
// cards near the view laid out.
[[gnu::noinline]] bool readAndShowAccountsOnce(AccountLedgerShown& shown, const std::string& text) {
    QList<corvane::AccountLedgerData> rows =
        shown.screen->controller()->readAnswer(platform::json::parseAnswer(text)->as_object());
    if (rows.size() != kRows)
        return false;
    shown.paged->items.assignAll(std::move(rows));
    shown.screen->list()->layoutNow();
    return true;
}

// Rounds take two answers in turn whose totals differ, so that each round's footer shows new
// totals.
void BM_AccountLedgerReadAndFirstPageShown(benchmark::State& state) {
    AccountLedgerShown shown = accountLedger();
    const std::string* answers[] = {&cached(kAccountsHead, kAccountsRow),
                                    &cached(kAccountsOtherHead, kAccountsRow)};
    std::size_t round = 0;
    for (auto _ : state) {
        if (!readAndShowAccountsOnce(shown, *answers[round++ % 2])) {
            state.SkipWithError("the answer is incomplete");
            break;
        }
        benchsupport::betweenRounds(state);
    }
    setBytes(state, *answers[0]);
    benchsupport::declare(
        state,
        {benchsupport::timeAgainst("Account ledger answer (5,000 accounts), read by its controller "
                                   "(rows and totals) and its first page shown",
                                   "BM_AccountLedgerBareParse")},
        QStringLiteral("rows=%1 cards=%2 footer_totals=%3")
            .arg(shown.paged->items.size())
            .arg(shown.screen->list()->builtCardCount())
            .arg(shown.screen->footerTitles().size())
            .toStdString());
}
void BM_AccountLedgerScrollsToItsEnd(benchmark::State& state) {
    AccountLedgerShown shown = accountLedger();
    scrollsToItsEnd(state, "Account ledger of 5,000 accounts", shown,
                    rowsOf<corvane::AccountLedgerReportEntity>(kAccountsHead, kAccountsRow), 0);
}

void BM_RegisterReadAndFirstPageShown(benchmark::State& state) {
    RegisterShown shown = salesRegister();
    readAndShown<corvane::RegisterReportEntity>(
        state,
        benchsupport::timeAgainst(
            "Sales register page of 5,000 bills, read and its first page shown",
            "BM_RegisterBareParse"),
        shown, kBillsHead, kBillsRow);
}
// 500 pages of ten bills, each handed in as the view nears the end.
void BM_RegisterScrollsToItsEnd(benchmark::State& state) {
    RegisterShown shown = salesRegister();
    scrollsToItsEnd(state, "Sales register of 5,000 bills in 500 pages", shown,
                    rowsOf<corvane::RegisterReportEntity>(kBillsHead, kBillsRow), 10);
}

void BM_StockReportReadAndFirstPageShown(benchmark::State& state) {
    StockReportShown shown = stockReport();
    readAndShown<corvane::StockReportEntity>(
        state,
        benchsupport::timeAgainst(
            "Stock report page of 5,000 products, read and its first page shown",
            "BM_StockReportBareParse"),
        shown, kStockHead, kStockRow);
}
void BM_StockReportScrollsToItsEnd(benchmark::State& state) {
    StockReportShown shown = stockReport();
    scrollsToItsEnd(state, "Stock report of 5,000 products", shown,
                    rowsOf<corvane::StockReportEntity>(kStockHead, kStockRow), 0);
}

void BM_StockLedgerReadAndFirstPageShown(benchmark::State& state) {
    StockLedgerShown shown = stockLedger();
    readAndShown<corvane::StockProductLedgerEntity>(
        state,
        benchsupport::timeAgainst(
            "Stock product ledger of 5,000 lines, read and its first page shown",
            "BM_StockLedgerBareParse"),
        shown, kMovesHead, kMovesRow);
}
void BM_StockLedgerScrollsToItsEnd(benchmark::State& state) {
    StockLedgerShown shown = stockLedger();
    shown.paged->loading.set(true);
    scrollsToItsEnd(state, "Stock product ledger of 5,000 lines", shown,
                    rowsOf<corvane::StockProductLedgerEntity>(kMovesHead, kMovesRow), 0);
    shown.paged->loading.set(false);
}

} // namespace

BENCHMARK(BM_AccountLedgerBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountLedgerReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonalLedgerBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonalLedgerReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockReportBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockReportReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockLedgerBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockLedgerReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountLedgerReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockReportReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockLedgerReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountLedgerScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RegisterScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StockReportScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StockLedgerScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // A warm heap, as in a running app (see bench_model_engine.cpp).
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
