// Reading a supplier's bill: the text of a 20-page bill with 600 item lines (a page head and the
// column names on every page, 30 rows a page, the totals at the end) parsed into its record.
// Target: under 50 ms a parse (median); the heap the record keeps (its lines, the text it holds)
// not above a few times the text's size (the counter retained_per_text_byte).
//
// The parser's trace goes to the debug console; it is silenced here so that the figure is the
// reading's.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

#include <QCoreApplication>
#include <QStringList>

#include <malloc.h>

namespace {

using corvane::PurchasePdfParserService;

constexpr int kPages = 20;
constexpr int kRowsPerPage = 30;

const QString& billText() {
    static const QString text = [] {
        QStringList lines{QStringLiteral("TAX INVOICE"),
                          QStringLiteral("Supplier: Ravi Auto Parts"),
                          QStringLiteral("GSTIN: 24ABCDE1234F1Z5"),
                          QStringLiteral("Phone: +91-9876543210  Email: accounts@raviauto.in"),
                          QStringLiteral("Invoice No: RAP/2024/118"),
                          QStringLiteral("Invoice Date: 15/03/2024"),
                          QStringLiteral("Place of Supply: Gujarat")};
        int row = 0;
        for (int page = 1; page <= kPages; ++page) {
            lines << QStringLiteral("Ravi Auto Parts - Page %1 of %2").arg(page).arg(kPages);
            lines << QStringLiteral("Description Qty Rate Amount");
            for (int i = 0; i < kRowsPerPage; ++i, ++row)
                lines << QStringLiteral("Spare part number %1 grade A %2 %3.50 %4.00")
                             .arg(row + 1)
                             .arg(1 + row % 4)
                             .arg(100 + row)
                             .arg((1 + row % 4) * (100 + row));
        }
        lines << QStringLiteral("Sub Total 1234567.00") << QStringLiteral("CGST 9% 111111.03")
              << QStringLiteral("SGST 9% 111111.03") << QStringLiteral("Round Off -0.06")
              << QStringLiteral("Grand Total 1456789.00")
              << QStringLiteral("Bank Details: HDFC Bank 000123")
              << QStringLiteral("Terms: payment within 30 days");
        return lines.join(QLatin1Char('\n'));
    }();
    return text;
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void BM_Parse20PageBillOf600Lines(benchmark::State& state) {
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    const QString& text = billText();
    qsizetype items = 0;
    double retained = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        const corvane::PurchasePdfExtractedEntity entity =
            PurchasePdfParserService::parseText(text);
        retained = double(static_cast<long long>(heapInUse()) - static_cast<long long>(before));
        items = entity.items.size();
        benchmark::DoNotOptimize(items);
    }
    qInstallMessageHandler(previous);
    const double textBytes = double(text.size()) * double(sizeof(QChar));
    state.counters["items"] = double(items);
    state.counters["text_bytes"] = textBytes;
    state.counters["retained_per_text_byte"] = retained / textBytes;
    benchsupport::declare(
        state, {benchsupport::timeUnder("Supplier bill of 20 pages and 600 lines, parsed", 50),
                benchsupport::counterReported("Supplier bill: heap kept per byte of its text",
                                              "retained_per_text_byte", "bytes")});
}

} // namespace

BENCHMARK(BM_Parse20PageBillOf600Lines)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
