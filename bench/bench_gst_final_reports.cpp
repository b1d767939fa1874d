// Reading the GST report and a balance sheet the way their screens do, beside a bare
// Boost.JSON parse of the same text: a 5,000-row GST answer read into its model with the first
// page of cards' inputs made, and a balance sheet of 200 groups and 5,000 accounts read, its
// zero-balance filter applied to both sides, every group opened and the rows of the painted
// list made. The answers are generated here from realistic rows, so the run needs no files.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_rows.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>

#include <malloc.h>

#include <string>

namespace {

// Builds two JSON answers as text and times each twice: once through a plain parse, once through
// the app's own entity, controller and row code. Each text sits in a function-local static that is
// first asked for ahead of a timing loop, so building it is never timed and repeated calls share
// the same bytes. The app-side benchmarks parse again inside their loops, so their time includes
// the baseline's work. They also check the size of what they read, so an incomplete read ends in
// an error and not in a fast result.
constexpr int kGstRows = 5000;
constexpr int kFirstPage = 10;
// Keep this a multiple of 20: the sides split it in half and the row check takes a tenth of a half
// as zero groups. With 210, the left side would hold 11 zero groups (0 to 100) while 210 / 20
// gives 10.
constexpr int kGroups = 200;
// At most 100, or the account ids (group * 100 + index) of neighbouring groups would overlap. The
// group amount follows from it too: 25 * 5000.02 = 125000.50.
constexpr int kAccountsPerGroup = 25;

std::string replaced(std::string text, const std::string& number) {
    // The search resumes where the number was just put in, so the number must not contain the
    // placeholder itself, or the loop would never end.
    for (std::size_t at = text.find("{N}"); at != std::string::npos; at = text.find("{N}", at))
        text.replace(at, 3, number);
    return text;
}

// Left open after its last comma: gstAnswer() appends the data array and the closing brace.
constexpr const char* kGstHead = R"json({"status":1,"total_page":500,"total_taxable":5025000.5,
"total_cgst":452250.05,"total_sgst":452250.05,"total_igst":0,"total_gst":904500.1,
"net_gst_payable":-1250.5,"summary":{"sales_gst":450000,"purchase_gst":451250.5,
"expense_gst":0,"sales_return_gst":0,"purchase_return_gst":0},)json";
constexpr const char* kGstRow = R"json({"id":{N},"entry_type":"Sales Invoice",
"invoice_number":"INV-{N}","invoice_date":"2024-03-10","account_name":"Ravi Kumar {N}",
"gst_number":"24ABCDE{N}F1Z5","taxable_amount":1005.5,"cgst_amount":90.495,
"sgst_amount":90.495,"igst_amount":0,"total_gst":180.99,"total_amount":1186.49})json";

const std::string& gstAnswer() {
    static const std::string text = [] {
        std::string out = kGstHead;
        out += "\"data\":[";
        for (int i = 0; i < kGstRows; ++i) {
            if (i > 0)
                out += ',';
            out += replaced(kGstRow, std::to_string(i + 1));
        }
        out += "]}";
        return out;
    }();
    return text;
}

// Half the groups on each side; every tenth group at zero balance.
const std::string& balanceSheetAnswer() {
    static const std::string text = [] {
        const auto side = [](int first) {
            std::string out = "[";
            for (int g = first; g < first + kGroups / 2; ++g) {
                if (g > first)
                    out += ',';
                // Groups 0, 10, 20 and so on are zero, which makes 10 on each side of 100.
                const bool zero = g % 10 == 0;
                // Group amounts are strings with digit grouping while account amounts are plain
                // numbers, so the reader has to take both forms.
                out += "{\"group_id\":" + std::to_string(g) + ",\"group_name\":\"Group " +
                       std::to_string(g) + "\",\"amount\":\"" + (zero ? "0.00" : "1,25,000.50") +
                       "\",\"accounts\":[";
                for (int a = 0; a < kAccountsPerGroup; ++a) {
                    if (a > 0)
                        out += ',';
                    out += "{\"account_id\":" + std::to_string(g * 100 + a) +
                           ",\"account_name\":\"Account " + std::to_string(a) +
                           "\",\"amount\":" + (zero ? "0" : "5000.02") + "}";
                }
                out += "]}";
            }
            return out + "]";
        };
        return std::string(R"json({"status":1,"total_liabilities":"1,25,00,050.00",)json"
                           R"json("total_assets":12500050,"difference":0,)json"
                           R"json("difference_found":false,"liabilities":)json") +
               side(0) + ",\"assets\":" + side(kGroups / 2) + "}";
    }();
    return text;
}

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_GstBareParse(benchmark::State& state) {
    const std::string& text = gstAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    setBytes(state, text);
}

void BM_GstReadAndFirstPage(benchmark::State& state) {
    const std::string& text = gstAnswer();
    for (auto _ : state) {
        const auto answer =
            corvane::GstReportEntity::fromJson(boost::json::parse(text).as_object());
        // Checked before the cards are made, because at(i) below needs the data present and at
        // least kFirstPage rows long.
        if (!answer.data || answer.data->size() != kGstRows) {
            state.SkipWithError("the GST report is incomplete");
            break;
        }
        for (int i = 0; i < kFirstPage; ++i)
            benchmark::DoNotOptimize(
                corvane::GstReportRows::cardOptions(answer.data->at(i), std::nullopt));
    }
    setBytes(state, text);
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "GST report answer (5,000 rows), read and its first page's card inputs made",
                   "BM_GstBareParse")});
}

void BM_BalanceSheetBareParse(benchmark::State& state) {
    const std::string& text = balanceSheetAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    setBytes(state, text);
}

void BM_BalanceSheetReadFilterAndOpenAll(benchmark::State& state) {
    const std::string& text = balanceSheetAnswer();
    // One controller serves all passes: its construction is not timed, and its state carries over
    // from one pass to the next.
    corvane::FinalAccountReportController controller(corvane::FinalAccountReportType::balanceSheet);
    for (auto _ : state) {
        controller.report.set(
            corvane::FinalAccountReportEntity::fromJson(boost::json::parse(text).as_object()));
        // Takes no argument, so the report must already be set for its groups to be opened.
        controller.expandAll();
        using Side = corvane::FinalAccountReportController::Side;
        const auto rows = corvane::FinalAccountGroupModel::rowsOf(
            Side::Left, controller.filteredLeftGroups(), controller.expandedKeys.get());
        // Left side only: (100 - 10) groups * (25 accounts + 1 group row) = 2340 rows. A filter
        // that let the zero groups through would give 2600.
        if (rows.size() != (kGroups / 2 - kGroups / 20) * (kAccountsPerGroup + 1)) {
            state.SkipWithError("the balance sheet rows are incomplete");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
    setBytes(state, text);
    benchsupport::declare(state, {benchsupport::timeAgainst(
                                     "Balance sheet answer (200 groups, 5,000 accounts), read, "
                                     "filtered and every group opened",
                                     "BM_BalanceSheetBareParse")});
}

} // namespace

BENCHMARK(BM_GstBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GstReadAndFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheetBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheetReadFilterAndOpenAll)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // A warm heap, as in a running app (see bench_model_engine.cpp).
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // These settings must come before the benchmarks allocate. The heap grows in large steps and
    // keeps freed memory, so passes do not keep paying for fresh pages from the kernel.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // Blocks below 32 MB come from the heap and not from their own mappings. This is glibc's upper
    // limit on 64-bit systems; a larger value is rejected.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    return benchsupport::runBenchmarks(argc, argv);
}
