// The totals of a large voucher: one calculation over 200 picked services and products (mixed
// rates, inclusive and exclusive prices, whole and decimal quantities, a discount spread over
// them), and the sums of a 500-line journal (target: under 1 ms each, median); and the journal
// form of 200 lines built, each amount key shown in the summary (target: within one 16 ms frame).
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>

namespace {

using namespace corvane;

// Puts a settings controller with both GST flags at 1 into the registry. The two calculation
// benchmarks call it before they construct their entry controller, so the settings are registered
// by then, and both empty the registry at their end.
std::shared_ptr<AccountSettingController> gstOn() {
    auto settings = platform::state::Registry::instance().put<AccountSettingController>(
        std::make_shared<AccountSettingController>());
    settings->isGst.set(1);
    settings->isSubGst.set(1);
    return settings;
}

// Only calculateTotals() and the read of its result run in the timed loop. The library may call
// this function several times to find an iteration count, so the setup has to be repeatable from
// an empty registry.
void BM_CalculateTotalsOf200PickedItems(benchmark::State& state) {
    gstOn();
    const auto voucher = platform::state::Registry::instance().put<SalesEntryController>(
        std::make_shared<SalesEntryController>(QStringLiteral("Sales")));
    voucher->invoiceType.set(QStringLiteral("GST"));
    voucher->receivedDiscountController->setText(QStringLiteral("250"));
    voucher->transportationAmountController->setText(QStringLiteral("80"));
    voucher->isRoundOff.set(true);
    GenericServiceSelectionController& picker = *voucher->serviceSelectionController;
    // Rates are written with and without a percent sign. Index i % 5 picks the rate and i % 2 the
    // kind of item, and as 5 and 2 share no factor, services and products both get all five rates.
    const QStringList rates{"0", "5", "12%", "18", "28%"};
    voucher->startPopulating();
    for (int i = 0; i < 200; ++i) {
        const qint64 id = i + 1;
        // Prices rise by 13.37 an item and mostly have odd paise: 99.99 for i = 0, 113.36 for i =
        // 1, 2760.62 for i = 199.
        const double price = double(9999 + i * 1337) / 100.0;
        if (i % 2 == 0) {
            ServiceListVehicleService service;
            service.id = id;
            service.name = QStringLiteral("Service %1").arg(id);
            service.price = price;
            // Rate and switch are stored under the id before the service joins the selection, so
            // whatever reacts to the addition can already find them. The products below keep the
            // same order.
            picker.serviceGstTaxs.insert(id, rates[i % rates.size()]);
            // The switch: "With GST" (the price includes GST) or "Plus GST".
            picker.serviceIsGstOn.insert(id, i % 4 == 0);
            picker.selectedServices.add(service);
        } else {
            VehicleProductListVehicleProducts product;
            product.id = id;
            product.name = QStringLiteral("Part %1").arg(id);
            product.price = price;
            picker.productGstTaxs.insert(id, rates[i % rates.size()]);
            picker.productIsGstOn.insert(id, i % 3 == 0);
            // Here i is odd, so the quantity is 1.5 for multiples of 3 and otherwise 2 or 4: i = 3
            // gives 1.5, i = 1 gives 2, i = 7 gives 4. The products at 1.5 are the same ones whose
            // switch is on.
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
    benchsupport::declare(state, {benchsupport::timeUnder(
                                     "Voucher totals of 200 picked items, calculated", 1, "ms")});
}

void BM_JournalTotalsOf500Lines(benchmark::State& state) {
    gstOn();
    const auto journal = platform::state::Registry::instance().put<JournalEntryController>(
        std::make_shared<JournalEntryController>(QStringLiteral("Journal")));
    QList<AccountingEntryItem> lines;
    for (int i = 0; i < 500; ++i) {
        AccountingEntryItem line;
        line.itemType = i % 2 == 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        // Line amounts differ widely: 1 at 100.00 for i = 0, up to 500 at 284.63 for i = 499.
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
    benchsupport::declare(
        state, {benchsupport::timeUnder("Journal totals of 500 lines, summed", 1, "ms")});
}

// Posted events (layout requests, polish, shows) and deferred deletes, as before a frame.
void settleEvents() {
    // Handling one event can post others, hence three rounds. Deferred deletes are sent explicitly
    // because processEvents() does not deliver them when no event loop is running.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The shown widgets of that name below `root` (a rebuilt one may still wait for its deletion).
template <typename T>
QList<T*> shown(QWidget* root, const QString& name) {
    QList<T*> out;
    // isVisibleTo(root) asks about hiding, not about the viewport, so cards scrolled out of view
    // still count.
    for (T* widget : root->findChildren<T*>(name))
        if (widget->isVisibleTo(root))
            out.append(widget);
    return out;
}

// The journal form of 200 lines (alternately debit and credit): the cards built from the lines
// and laid out and painted once (build_ms), then one digit typed into each debit line's amount
// field (100 keys), each key counted until the summary shows the new total debit and what the
// key changed is painted. Label: the build, the keys, the longest and mean key and the keys over
// 16 ms. Target: every key within one 16 ms frame.
void BM_JournalFormOf200LinesTyped(benchmark::State& state) {
    constexpr int kLines = 200;
    auto fakes = platform::services::Services::installFakes();
    // The form sees a fixed time of day, while the durations below come from QElapsedTimer, which
    // this clock does not affect.
    platform::async::FakeClock clock(QDateTime(QDate(2025, 4, 7), QTime(10, 0)));
    platform::async::ScopedClock clockScope(clock);
    auto& registry = platform::state::Registry::instance();
    const auto journal = registry.put<JournalEntryController>(
        std::make_shared<JournalEntryController>(QStringLiteral("Journal")));
    double buildMs = 0;
    double longestKeyMs = 0;
    double keyMsSum = 0;
    int keys = 0;
    int slowKeys = 0;
    for (auto _ : state) {
        // The form lives for one iteration; the journal is created outside the loop and outlives
        // it.
        GenericEntryFormScreen form(std::nullopt, journal);
        form.resize(1280, 900);
        form.show();
        QElapsedTimer waited;
        waited.start();
        // Gives up after 10 seconds rather than hanging. Opening the form is not part of build_ms,
        // whose timer starts later.
        while (!form.hasOpened() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settleEvents();
        QList<AccountingEntryItem> lines;
        for (int i = 0; i < kLines; ++i) {
            AccountingEntryItem line;
            line.itemType = i % 2 == 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
            line.itemName = QStringLiteral("Account %1").arg(i + 1);
            // Amounts start at zero so that the total debit depends on the typed digits alone.
            line.quantity = 0.0;
            line.rate = 0.0;
            lines.append(line);
        }
        QElapsedTimer build;
        build.start();
        journal->items.assignAll(lines);
        while (shown<QWidget>(&form, QStringLiteral("journalLineCard")).size() != kLines &&
               build.elapsed() < 60000)
            settleEvents();
        // repaint() paints at once, so the painting falls inside build_ms.
        form.repaint();
        buildMs = double(build.nsecsElapsed()) / 1e6;

        const QList<QWidget*> cards = shown<QWidget>(&form, QStringLiteral("journalLineCard"));
        // Even indexes are the "Dr" lines. The check against cards.size() matters when the wait
        // above ran out with fewer cards.
        for (int i = 0; i < kLines && i < cards.size(); i += 2) {
            auto* field =
                cards.at(i)->findChild<BorderTextField*>(QStringLiteral("journalDebitField"));
            if (field == nullptr)
                continue;
            FormattedLineEdit* editor = field->editor();
            // Focus is moved and its events are settled before the key timer starts, so their cost
            // is not charged to the key.
            editor->setFocus();
            settleEvents();
            // Each debit field receives a 1, so the total grows by one a key: "₹1.00" for i = 0,
            // "₹2.00" for i = 2, "₹100.00" for i = 198.
            const QString expected =
                QStringLiteral("₹") + QString::number(i / 2 + 1) + QStringLiteral(".00");
            QElapsedTimer key;
            key.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
            QCoreApplication::sendEvent(editor, &press);
            QCoreApplication::sendEvent(editor, &release);
            QLabel* total = nullptr;
            // The label is looked up again each round, since it may have been rebuilt. A key whose
            // total never appears is given up after 2 seconds and still counted, so it shows up as
            // the longest key.
            do {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                                QEventLoop::ExcludeSocketNotifiers);
                const QList<QLabel*> labels =
                    shown<QLabel>(&form, QStringLiteral("journalTotalDebit"));
                total = labels.isEmpty() ? nullptr : labels.first();
            } while ((total == nullptr || total->text() != expected) && key.elapsed() < 2000);
            // The paint of what the key changed (the field and the summary's amounts).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::ExcludeSocketNotifiers);
            const double ms = double(key.nsecsElapsed()) / 1e6;
            ++keys;
            keyMsSum += ms;
            longestKeyMs = std::max(longestKeyMs, ms);
            slowKeys += ms > 16.0 ? 1 : 0;
        }
        journal->resetForm(true);
        settleEvents();
    }
    // build_ms and longest_key_ms get their values only in the label text here, not in
    // state.counters, so the names in both places must match. The mean is 0 when no key was typed.
    benchsupport::declare(
        state,
        {benchsupport::counterReported("Journal form of 200 lines: built", "build_ms", "ms"),
         benchsupport::counterUnder("Journal form of 200 lines: longest amount key shown",
                                    "longest_key_ms", "ms", 16)},
        QStringLiteral("lines=%1 build_ms=%2 keys=%3 longest_key_ms=%4 mean_key_ms=%5 "
                       "keys_over_16ms=%6")
            .arg(kLines)
            .arg(buildMs, 0, 'f', 1)
            .arg(keys)
            .arg(longestKeyMs, 0, 'f', 2)
            .arg(keys > 0 ? keyMsSum / keys : 0.0, 0, 'f', 2)
            .arg(slowKeys)
            .toStdString());
    // The registry is emptied while the fake services are still installed, so a controller being
    // removed still meets them.
    registry.removeAll();
    platform::services::Services::instance().reset();
}

} // namespace

BENCHMARK(BM_CalculateTotalsOf200PickedItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JournalTotalsOf500Lines)->Unit(benchmark::kMicrosecond);
// One iteration already types 100 keys. With more, buildMs would keep just the last build, while
// the key figures would run on across iterations.
BENCHMARK(BM_JournalFormOf200LinesTyped)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need the application object first. It also takes Qt's own options out of argc and
    // argv before the benchmark options are read.
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
