// The bill recompute of a large job sheet: 200 picked lines (services and parts, mixed rates,
// inclusive and exclusive prices, whole and decimal quantities), each priced from its typed
// text, broken down into GST, summed exactly and closed with the round-off. Target: under 1 ms
// per recompute (median).
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/utils/helper/jobsheet_bill_calculator.h"

#include <QList>
#include <QString>

namespace {

struct Line {
    QString rate;
    bool gstOn;
    bool inclusive;
    // As the selection holds them: the typed price and the quantity text.
    QString unitPrice;
    QString quantity;
};

QList<Line> twoHundredLines() {
    const QStringList rates{"0", "5", "12%", "18", "28%"};
    QList<Line> lines;
    for (int i = 0; i < 200; ++i)
        lines.append({rates[i % rates.size()], i % 7 != 0, i % 2 == 0,
                      corvane::Money::fromPaise(9999 + i * 1337).toFixed2(),
                      i % 3 == 0 ? QStringLiteral("1.5") : QString::number(1 + i % 4)});
    return lines;
}

void BM_RecomputeBillOf200Lines(benchmark::State& state) {
    using corvane::JobsheetBillCalculator;
    using corvane::Money;
    const QList<Line> lines = twoHundredLines();
    for (auto _ : state) {
        corvane::BillSums sums;
        for (const Line& line : lines) {
            const Money amount = Money::fromTextOrZero(line.unitPrice)
                                     .times(JobsheetBillCalculator::serviceQuantity(line.quantity));
            sums.add(JobsheetBillCalculator::itemGst(line.rate, line.gstOn, line.inclusive, amount,
                                                     true, false));
        }
        benchmark::DoNotOptimize(JobsheetBillCalculator::finalTotal(sums.total, Money::rupees(80),
                                                                    Money::fromPaise(2550), true));
    }
    benchsupport::declare(state,
                          {benchsupport::timeUnder("Job card bill of 200 lines, recomputed", 1)});
}

} // namespace

BENCHMARK(BM_RecomputeBillOf200Lines)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
