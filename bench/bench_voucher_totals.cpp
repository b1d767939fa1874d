// The totals of a large voucher: one calculation over 200 picked services and products (mixed
// rates, inclusive and exclusive prices, whole and decimal quantities, a discount spread over
// them), and the sums of a 500-line journal. Target: under 1 ms each (median).
#include "bench_options.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"

#include <QApplication>

namespace {

using namespace corvane;

std::shared_ptr<AccountSettingController> gstOn() {
    auto settings = platform::state::Registry::instance().put<AccountSettingController>(
        std::make_shared<AccountSettingController>());
    settings->isGst.set(1);
    settings->isSubGst.set(1);
    return settings;
}

void BM_CalculateTotalsOf200PickedItems(benchmark::State& state) {
    gstOn();
    const auto voucher = platform::state::Registry::instance().put<SalesEntryController>(
        std::make_shared<SalesEntryController>(QStringLiteral("Sales")));
    voucher->invoiceType.set(QStringLiteral("GST"));
    voucher->receivedDiscountController->setText(QStringLiteral("250"));
    voucher->transportationAmountController->setText(QStringLiteral("80"));
    voucher->isRoundOff.set(true);
    GenericServiceSelectionController& picker = *voucher->serviceSelectionController;
    const QStringList rates{"0", "5", "12%", "18", "28%"};
    voucher->startPopulating();
    for (int i = 0; i < 200; ++i) {
        const qint64 id = i + 1;
        const double price = double(9999 + i * 1337) / 100.0;
        if (i % 2 == 0) {
            ServiceListVehicleService service;
            service.id = id;
            service.name = QStringLiteral("Service %1").arg(id);
            service.price = price;
            picker.serviceGstTaxs.insert(id, rates[i % rates.size()]);
            picker.serviceIsGstOn.insert(id, i % 7 != 0);
            picker.serviceIsInclusive.insert(id, i % 4 == 0);
            picker.selectedServices.add(service);
        } else {
            VehicleProductListVehicleProducts product;
            product.id = id;
            product.name = QStringLiteral("Part %1").arg(id);
            product.price = price;
            picker.productGstTaxs.insert(id, rates[i % rates.size()]);
            picker.productIsGstOn.insert(id, i % 7 != 0);
            picker.productIsInclusive.insert(id, i % 3 == 0);
            picker.vehicleProductQuantityControllers.insert(
                id, std::make_shared<platform::state::Rx<double>>(i % 3 == 0 ? 1.5 : 1 + i % 4));
            picker.selectedVehicleProducts.add(product);
        }
    }
    voucher->stopPopulating();
    for (auto _ : state) {
        voucher->calculateTotals();
        benchmark::DoNotOptimize(voucher->finalTotalAmount.get().paise());
    }
    platform::state::Registry::instance().removeAll();
}

void BM_JournalTotalsOf500Lines(benchmark::State& state) {
    gstOn();
    const auto journal = platform::state::Registry::instance().put<JournalEntryController>(
        std::make_shared<JournalEntryController>(QStringLiteral("Journal")));
    QList<AccountingEntryItem> lines;
    for (int i = 0; i < 500; ++i) {
        AccountingEntryItem line;
        line.itemType = i % 2 == 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        line.quantity = double(i + 1);
        line.rate = double(10000 + i * 37) / 100.0;
        lines.append(line);
    }
    journal->items.assignAll(lines);
    for (auto _ : state) {
        journal->calculateJournalTotals();
        benchmark::DoNotOptimize(journal->totalDebit.get().paise());
    }
    platform::state::Registry::instance().removeAll();
}

} // namespace

BENCHMARK(BM_CalculateTotalsOf200PickedItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JournalTotalsOf500Lines)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
