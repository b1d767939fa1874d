// Reading the cash book and the journal report the way their screens do, beside a bare
// Boost.JSON parse of the same text: a 5,000-row cash book answer and a 5,000-voucher journal
// answer, each parsed as the request path parses an answer, read into its model and its first
// page of cards' inputs made (the card text, colours, and for the journal the exact balance of
// each voucher). The answers are generated here from one realistic row each, so the run needs
// no files.
//
// Then each book's screen: the answer read and its first page shown (the rows handed to the
// controller's list and the cards near the view laid out), beside the bare parse (target:
// within 1.5x), and the 5,000 rows scrolled from the top to the end a wheel notch at a time
// (every frame under 16 ms; the label gives the rows held, the most cards and widgets alive at
// once and their growth per 100 rows: cards exist only near the view, so the widgets do not
// grow with the rows out of view). The screens' own opening loads go to a closed port and end
// before anything is measured.
#include "bench_list_scroll.h"
#include "bench_options.h"

#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_rows.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_rows.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"
#include "platform/json/json_storage.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QByteArray>

#include <malloc.h>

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

constexpr const char* kCashHead = R"({"status":1,"total_page":500,"total_amount":752500.5,
"total_receipted":1502500.5,"total_payment":750000,)";
constexpr const char* kCashRow = R"({"id":{N},"voucher_number":"RCPT-{N}",
"voucher_date":"2024-03-10","entry_date":"2024-03-10","doc_date":null,"doc_number":"D-{N}",
"check_dd_number":"00{N}","check_dd_date":"2024-03-09","payment_receipt_type":"Receipt",
"amount":1500.50,"remark":"Service bill {N}","opposite_account_detail":{"id":{N},
"name":"Ravi Kumar {N}","countryCode":"+91","mobile":"98123{N}","email":"ravi{N}@example.in",
"category_name":"Customer","group_name":"Sundry Debtors","city":"Pune","state":"Maharashtra"},
"cash_bank_account_detail":{"id":4,"name":"HDFC Current","group_name":"Bank Accounts"},
"invoice_url":"https://example.in/receipt/{N}.pdf","time_ago":"2 days ago"})";

constexpr const char* kJournalHead = R"({"status":1,"total_page":500,"total_debit":1750000.05,
"total_credit":1750000,)";
constexpr const char* kJournalRow = R"({"id":{N},"voucher_number":"JV-{N}",
"voucher_date":"2024-03-01","doc_number":"D-{N}","remark":"Month end {N}","total_debit":350.005,
"total_credit":350,"items":[{"entry_type":"Debit","debit_amount":350.005,"credit_amount":0,
"account_name":"Rent","account_detail":{"id":7,"name":"Rent","group_name":"Indirect Expenses"}},
{"entry_type":"Credit","debit_amount":0,"credit_amount":350,"account_name":"Cash",
"account_detail":{"id":4,"name":"Cash","group_name":"Cash-in-hand"}}]})";

const std::string& cashAnswer() {
    static const std::string text = answerOf(kCashHead, kCashRow);
    return text;
}

const std::string& journalAnswer() {
    static const std::string text = answerOf(kJournalHead, kJournalRow);
    return text;
}

// The answer parsed as the request path parses it.
std::shared_ptr<platform::json::Json> answerTree(const std::string& text) {
    return platform::json::parseAnswer(text);
}

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_CashBookBareParse(benchmark::State& state) {
    const std::string& text = cashAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    setBytes(state, text);
}

void BM_CashBookReadAndFirstPage(benchmark::State& state) {
    const std::string& text = cashAnswer();
    for (auto _ : state) {
        const auto answer = corvane::CashBankReportEntity::fromJson(answerTree(text)->as_object());
        if (!answer.data || answer.data->size() != kRows) {
            state.SkipWithError("the cash book is incomplete");
            break;
        }
        for (int i = 0; i < kFirstPage; ++i)
            benchmark::DoNotOptimize(
                corvane::CashBankReportRows::cardOptions(answer.data->at(i), true));
    }
    setBytes(state, text);
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "Cash book answer (5,000 rows), read and its first page's card inputs made",
                   "BM_CashBookBareParse")});
}

void BM_JournalBareParse(benchmark::State& state) {
    const std::string& text = journalAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    setBytes(state, text);
}

void BM_JournalReadAndFirstPage(benchmark::State& state) {
    const std::string& text = journalAnswer();
    for (auto _ : state) {
        const auto answer = corvane::JournalReportEntity::fromJson(answerTree(text)->as_object());
        if (!answer.data || answer.data->size() != kRows) {
            state.SkipWithError("the journal is incomplete");
            break;
        }
        for (int i = 0; i < kFirstPage; ++i)
            benchmark::DoNotOptimize(corvane::JournalReportRows::cardOptions(answer.data->at(i)));
    }
    setBytes(state, text);
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "Journal answer (5,000 vouchers), read and its first page's card inputs made",
                   "BM_JournalBareParse")});
}

// A book's screen in a window, its opening loads failed against a closed port.
using CashShown =
    benchsupport::ShownScreen<corvane::CashBankReportScreen, corvane::CashBankReportData>;
using JournalShown =
    benchsupport::ShownScreen<corvane::JournalReportScreen, corvane::JournalReportData>;

CashShown cashShown() {
    return {[] {
                return new corvane::CashBankReportScreen(QStringLiteral("Cash Book"),
                                                         QStringLiteral("cash"));
            },
            [](corvane::CashBankReportScreen * s) -> auto& {return s->controller()->load.list;
}
}; // namespace
}

JournalShown journalShown() {
    return {[] { return new corvane::JournalReportScreen(); },
            [](corvane::JournalReportScreen * s) -> auto& {return s->controller()->load.list;
}
}
;
}

QList<corvane::CashBankReportData> cashRows() {
    return *corvane::CashBankReportEntity::fromJson(boost::json::parse(cashAnswer()).as_object())
                .data;
}

QList<corvane::JournalReportData> journalRows() {
    return *corvane::JournalReportEntity::fromJson(boost::json::parse(journalAnswer()).as_object())
                .data;
}

template <typename S>
void label(benchmark::State& state, const S& shown, const benchsupport::Figure& figure) {
    benchsupport::declare(state, {figure},
                          QStringLiteral("rows=%1 cards=%2")
                              .arg(shown.screen->controller()->load.list.items.size())
                              .arg(shown.screen->list()->builtCardCount())
                              .toStdString());
}

void BM_CashBookReadAndFirstPageShown(benchmark::State& state) {
    CashShown shown = cashShown();
    const std::string& text = cashAnswer();
    for (auto _ : state) {
        auto answer = corvane::CashBankReportEntity::fromJson(answerTree(text)->as_object());
        shown.screen->controller()->load.list.items.assignAll(std::move(*answer.data));
        shown.screen->list()->layoutNow();
        benchsupport::betweenRounds(state);
    }
    setBytes(state, text);
    label(state, shown,
          benchsupport::timeAgainst("Cash book answer (5,000 rows), read and its first page shown",
                                    "BM_CashBookBareParse"));
}

void BM_JournalReadAndFirstPageShown(benchmark::State& state) {
    JournalShown shown = journalShown();
    const std::string& text = journalAnswer();
    for (auto _ : state) {
        auto answer = corvane::JournalReportEntity::fromJson(answerTree(text)->as_object());
        shown.screen->controller()->load.list.items.assignAll(std::move(*answer.data));
        shown.screen->list()->layoutNow();
        benchsupport::betweenRounds(state);
    }
    setBytes(state, text);
    label(
        state, shown,
        benchsupport::timeAgainst("Journal answer (5,000 vouchers), read and its first page shown",
                                  "BM_JournalBareParse"));
}

// One scroll step of 100 px over the 5,000 rows, from the top to the end and again.
template <typename S, typename Rows>
void scrollStep(benchmark::State& state, S& shown, Rows rows, const std::string& what) {
    shown.screen->controller()->load.list.items.assignAll(std::move(rows));
    corvane::PagedListView* list = shown.screen->list();
    list->layoutNow();
    QScrollBar* bar = list->verticalScrollBar();
    int mostCards = 0;
    for (auto _ : state) {
        const int next = bar->value() + 100;
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mostCards = std::max(mostCards, list->builtCardCount());
    }
    benchsupport::declare(state, {benchsupport::timeUnder(what + ": one scroll step", 16)},
                          QStringLiteral("rows=%1 most_cards=%2")
                              .arg(shown.screen->controller()->load.list.items.size())
                              .arg(mostCards)
                              .toStdString());
}

void BM_CashBookScrollStep(benchmark::State& state) {
    CashShown shown = cashShown();
    scrollStep(state, shown, cashRows(), "Cash book of 5,000 rows");
}

void BM_JournalScrollStep(benchmark::State& state) {
    JournalShown shown = journalShown();
    scrollStep(state, shown, journalRows(), "Journal of 5,000 vouchers");
}

// The whole book scrolled to its end, the rows handed over at once as the one answer.
template <typename S, typename Rows>
void scrollToItsEnd(benchmark::State& state, S& shown, Rows rows, const std::string& what) {
    benchsupport::ScrollFigures figures;
    auto& items = shown.screen->controller()->load.list.items;
    for (auto _ : state) {
        bool handed = false;
        figures = benchsupport::scrollToEnd(
            shown.screen, shown.screen->list(), [&items] { return items.size(); },
            [&] {
                if (handed)
                    return false;
                items.assignAll(rows);
                handed = true;
                return true;
            },
            benchsupport::shortRun() ? 10 : 100);
    }
    benchsupport::declare(state, benchsupport::ScrollFigures::figures(what), figures.label());
}

// With --short only the first 100 rows, so that the build's check stays quick.
template <typename Rows>
Rows shortened(Rows rows) {
    return benchsupport::shortRun() ? rows.mid(0, 100) : rows;
}

void BM_CashBookScrollsToItsEnd(benchmark::State& state) {
    CashShown shown = cashShown();
    scrollToItsEnd(state, shown, shortened(cashRows()), "Cash book of 5,000 rows");
}

void BM_JournalScrollsToItsEnd(benchmark::State& state) {
    JournalShown shown = journalShown();
    scrollToItsEnd(state, shown, shortened(journalRows()), "Journal of 5,000 vouchers");
}

} // namespace

BENCHMARK(BM_CashBookBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBookReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBookReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalReadAndFirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBookScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashBookScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JournalScrollsToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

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
