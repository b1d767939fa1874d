// The bill recompute of a large job sheet: 200 picked lines (services and parts, mixed rates,
// inclusive and exclusive prices), each broken down into GST, summed, rounded to the paisa and
// closed with the round-off. Target: under 1 ms per recompute.
#include "bench_options.h"

#include "corvane/utils/helper/jobsheet_bill_calculator.h"

#include <QList>
#include <QString>

namespace {

struct Line {
    QString rate;
    bool gstOn;
    bool inclusive;
    double unitPrice;
    double quantity;
};

QList<Line> twoHundredLines() {
    const QStringList rates{"0", "5", "12%", "18", "28%"};
    QList<Line> lines;
    for (int i = 0; i < 200; ++i)
        lines.append({rates[i % rates.size()], i % 7 != 0, i % 2 == 0, 99.99 + i * 13.37,
                      double(1 + i % 4)});
    return lines;
}

void BM_RecomputeBillOf200Lines(benchmark::State& state) {
    using corvane::JobsheetBillCalculator;
    const QList<Line> lines = twoHundredLines();
    for (auto _ : state) {
        corvane::BillSums sums;
        for (const Line& line : lines)
            sums.add(JobsheetBillCalculator::itemGst(line.rate, line.gstOn, line.inclusive,
                                                     line.unitPrice * line.quantity, true, false));
        const corvane::BillSums published = sums.rounded();
        benchmark::DoNotOptimize(
            JobsheetBillCalculator::finalTotal(published.total, 80.0, 25.5, true));
    }
}

} // namespace

BENCHMARK(BM_RecomputeBillOf200Lines)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv);
}
