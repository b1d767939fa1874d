// A voucher's totals in exact paise: the picked items with their discount share, inclusive or
// exclusive GST split by the invoice type, transport and round-off; the lines of the GST
// expense, cash, bank and journal kinds; the stored totals of an opened voucher and the guard
// against a calculation inside a calculation.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "support/test_registry.h"

#include <QTest>

#include <stdexcept>

using namespace corvane;
using platform::number::Money;
using vouchertest::fixed;
using vouchertest::Fixture;
using vouchertest::money;

namespace {

using vouchertest::pick;

// A line's split as "taxable|sgst %|cgst %|igst %|total".
QString lineSplit(const AccountingEntryItem& line) {
    // An absent percentage prints as -1, so it cannot pass for a real 0: a row that expects 0|0|18
    // demands that both halves are set to 0, not left empty. Amounts are compared as text with two
    // decimals, so a difference of one paisa shows.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(fixed(line.taxableAmount))
        .arg(line.sgstPercentage.value_or(-1))
        .arg(line.cgstPercentage.value_or(-1))
        .arg(line.igstPercentage.value_or(-1))
        .arg(fixed(line.totalAmount));
}

// Builds an entry line by hand for the kinds whose lines do not come from the picker. The split
// and the total stay unset here, as they are what calculateTotals has to fill in. The GST text may
// carry a percent sign, which the "5%" row uses.
AccountingEntryItem line(const char* type, double quantity, double rate, const char* gst = "0") {
    AccountingEntryItem item;
    item.itemType = QString::fromLatin1(type);
    item.quantity = quantity;
    item.rate = rate;
    item.gstTax = QString::fromLatin1(gst);
    return item;
}

} // namespace

// Qt Test runs a slot once for each row that its _data twin adds, and QFETCH finds a column by its
// name and type, so a column renamed or retyped in one of the two must change in the other. Each
// test builds its own Fixture and controller, so no totals carry over from one row to the next.
class VoucherTotalsTest : public QObject {
    Q_OBJECT

private slots:
    // A picked text reads kind|name|rate|quantity|GST rate|with or plus: "p|Oil|99.99|3|18%|plus"
    // is three pieces at 99.99, gross 299.97, with the tax on top. The expected figures are typed
    // out and not computed, so the test shares no formula with the controller.
    void pickerPass_data() {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("type"); // "" none
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("roundOff");
        // taxable|sgst|cgst|igst|total|final|round-off
        QTest::addColumn<QString>("totals");
        // Stays empty for a row that picks nothing, since there is then no line to compare.
        QTest::addColumn<QString>("firstLine"); // lineSplit of the first line
        // The price already holds the tax: 118 × 100 / 118 = 100.00 is taxable, 9 % of that is
        // 9.00 for each half, and the total comes back to 118.00.
        QTest::newRow("118 at 18 % inclusive")
            << QStringList{"s|Wash|118|1|18|with"} << "GST"
            << ""
            << "" << false << "100.00|9.00|9.00|0.00|118.00|118.00|0.00"
            << "100.00|9|9|0|118.00";
        // Here 118.00 is itself the taxable value; each half is 9 % of it, 10.62, and the total
        // grows to 118.00 + 21.24 = 139.24.
        QTest::newRow("118 at 18 % exclusive")
            << QStringList{"s|Wash|118|1|18|plus"} << "GST"
            << ""
            << "" << false << "118.00|10.62|10.62|0.00|139.24|139.24|0.00"
            << "118.00|9|9|0|139.24";
        // The invoice type moves the whole 18 % into the IGST field and sets both halves to 0; the
        // line's percentages must follow the same choice.
        QTest::newRow("118 at 18 % exclusive, IGST")
            << QStringList{"s|Wash|118|1|18|plus"} << "IGST"
            << ""
            << "" << false << "118.00|0.00|0.00|21.24|139.24|139.24|0.00"
            << "118.00|0|0|18|139.24";
        // The gross is 600 + 2 × 200 = 1000, so the discount of 100 falls as 60 and 40. The lines
        // are taxed on 540 and 360: 48.60 + 32.40 = 81.00 for each half. Transport joins after the
        // tax and is in no line: 900 + 162 + 25 = 1087.00, while the first line ends at 540 +
        // 97.20 = 637.20.
        QTest::newRow("discount spread before tax")
            << QStringList{"s|Service|600|1|18|plus", "p|Pads|200|2|18|plus"} << "GST"
            << "100"
            << "25" << false << "900.00|81.00|81.00|0.00|1087.00|1087.00|0.00"
            << "540.00|9|9|0|637.20";
        // 9 % of 150.50 is 13.545. Each half is rounded by itself to 13.55, so the tax is 27.10
        // and not the 27.09 that 18 % in one step gives.
        QTest::newRow("half a paisa goes up")
            << QStringList{"s|Tune|150.50|1|18|plus"} << "GST"
            << ""
            << "" << false << "150.50|13.55|13.55|0.00|177.60|177.60|0.00"
            << "150.50|9|9|0|177.60";
        // The shares are 33.33 and 66.67, which leaves 66.67 and 133.33. They add up to 200.00
        // again, so no paisa is lost or gained.
        QTest::newRow("discount shares rounded once each")
            << QStringList{"s|A|100|1|0|plus", "s|B|200|1|0|plus"} << "GST"
            << "100"
            << "" << false << "200.00|0.00|0.00|0.00|200.00|200.00|0.00"
            << "66.67|0|0|0|66.67";
        // The discount as one exact allocation (CGST Act s.15(3)(a): the value less the
        // discount): shares rounded alone would make 200.01 and 59.99.
        QTest::newRow("three 100.00 lines less 100.00 at 18 %")
            << QStringList{"s|A|100|1|18|plus", "s|B|100|1|18|plus", "s|C|100|1|18|plus"} << "GST"
            << "100"
            << "" << false << "200.00|18.00|18.00|0.00|236.00|236.00|0.00"
            << "66.67|9|9|0|78.67";
        // An even share would be 1.4285..., and seven times 1.43 is 10.01. The first line takes
        // 1.42 and keeps 8.58; the other six must take 8.58 of the discount between them for the
        // taxable sum to be exactly 60.00.
        QTest::newRow("seven 10.00 lines less 10.00")
            << QStringList(7, "p|Bolt|10|1|0|plus") << "GST"
            << "10"
            << "" << false << "60.00|0.00|0.00|0.00|60.00|60.00|0.00"
            << "8.58|0|0|0|8.58";
        // The blanks around the transport and the percent sign of the rate must not spoil the
        // numbers. 299.97 - 50 = 249.97; 9 % is 22.4973, so 22.50 for each half; with transport
        // the total is 294.97 + 40 = 334.97, and the round-off of 0.03 lifts it to 335.00.
        QTest::newRow("typed texts, transport and round-off")
            << QStringList{"p|Oil|99.99|3|18%|plus"} << "GST"
            << "50"
            << " 40 " << true << "249.97|22.50|22.50|0.00|334.97|335.00|0.03"
            << "249.97|9|9|0|294.97";
        QTest::newRow("12 exclusive GST")
            << QStringList{"s|Align|250|1|12|plus"} << "GST"
            << ""
            << "" << false << "250.00|15.00|15.00|0.00|280.00|280.00|0.00"
            << "250.00|6|6|0|280.00";
        QTest::newRow("12 exclusive IGST")
            << QStringList{"s|Align|250|1|12|plus"} << "IGST"
            << ""
            << "" << false << "250.00|0.00|0.00|30.00|280.00|280.00|0.00"
            << "250.00|0|0|12|280.00";
        // The rate is read with its percent sign on the inclusive path too: 112 × 100 / 112 =
        // 100.00, then 6.00 for each half.
        QTest::newRow("112 at 12% inclusive")
            << QStringList{"s|Align|112|1|12%|with"} << "GST"
            << ""
            << "" << false << "100.00|6.00|6.00|0.00|112.00|112.00|0.00"
            << "100.00|6|6|0|112.00";
        // The discount stops at the gross: the taxable value is 0.00, not -50.00, and the tax is
        // 0.00 as well. The line still reports its 9 and 9 percent, because the rate does not
        // depend on the amount.
        QTest::newRow("discount above the gross")
            << QStringList{"s|Wash|100|1|18|plus"} << "GST"
            << "150"
            << "" << false << "0.00|0.00|0.00|0.00|0.00|0.00|0.00"
            << "0.00|9|9|0|0.00";
        // With no lines to share it, the discount has no effect and must not pull the total below
        // the transport: 10.00 remains, not -40.00.
        QTest::newRow("discount with nothing picked")
            << QStringList{} << "GST"
            << "50"
            << "10" << false << "0.00|0.00|0.00|0.00|10.00|10.00|0.00"
            << "";
        // The item keeps its 18 % in the picker, but this invoice type sets the line's percentages
        // to 0 and adds no tax: 118 + 5 = 123.00.
        QTest::newRow("without GST") << QStringList{"s|Wash|118|1|18|plus"} << "Without GST"
                                     << ""
                                     << "5" << false << "118.00|0.00|0.00|0.00|123.00|123.00|0.00"
                                     << "118.00|0|0|0|118.00";
        // The switch is the item's one GST reading: "With GST" takes the tax out of the price,
        // "Plus GST" adds it on top; either way the item is taxed at its rate.
        QTest::newRow("150.50 at 18 % With GST")
            << QStringList{"s|Tune|150.50|1|18|with"} << "GST"
            << ""
            << "" << false << "127.54|11.48|11.48|0.00|150.50|150.50|0.00"
            << "127.54|9|9|0|150.50";
        QTest::newRow("150.50 at 18 % Plus GST")
            << QStringList{"s|Tune|150.50|1|18|plus"} << "GST"
            << ""
            << "" << false << "150.50|13.55|13.55|0.00|177.60|177.60|0.00"
            << "150.50|9|9|0|177.60";
        // 150.50 × 100 / 118 is 127.542..., so 127.54 is taxable and 18 % of it is 22.957, rounded
        // to 22.96. The two halves of 11.48 give the same 22.96, so under both invoice types the
        // inclusive price comes back to 150.50.
        QTest::newRow("150.50 at 18 % With GST, IGST")
            << QStringList{"p|Pads|150.50|1|18|with"} << "IGST"
            << ""
            << "" << false << "127.54|0.00|0.00|22.96|150.50|150.50|0.00"
            << "127.54|0|0|18|150.50";
        // Taxed in one step, 18 % of 150.50 is exactly 27.09. The total is one paisa below the GST
        // row with its two rounded halves, and both are right for their type.
        QTest::newRow("150.50 at 18 % Plus GST, IGST")
            << QStringList{"p|Pads|150.50|1|18|plus"} << "IGST"
            << ""
            << "" << false << "150.50|0.00|0.00|27.09|177.59|177.59|0.00"
            << "150.50|0|0|18|177.59";
        // With rate 0 there is nothing to take out of the price, so the whole 118.00 stays taxable
        // even though the switch says the tax is included.
        QTest::newRow("rate 0 is untaxed With GST")
            << QStringList{"s|Wash|118|1|0|with"} << "GST"
            << ""
            << "5" << false << "118.00|0.00|0.00|0.00|123.00|123.00|0.00"
            << "118.00|0|0|0|118.00";
        // The line's total is 118 + 21.24 = 139.24 while its three percentages are 0 and the
        // voucher's total stays at 118.00. The header sums must therefore not be taken from the
        // line totals.
        QTest::newRow("no invoice type yet: only the line carries its tax")
            << QStringList{"s|Wash|118|1|18|plus"} << ""
            << ""
            << "" << false << "118.00|0.00|0.00|0.00|118.00|118.00|0.00"
            << "118.00|0|0|0|139.24";
        // Exactly half a rupee goes up. The total keeps the unrounded 1000.50; the rounding shows
        // in the final total and the round-off alone.
        QTest::newRow("round-off up") << QStringList{"s|Big|1000.50|1|0|plus"} << "GST"
                                      << ""
                                      << "" << true << "1000.50|0.00|0.00|0.00|1000.50|1001.00|0.50"
                                      << "1000.50|0|0|0|1000.50";
        // Below half a rupee the round-off is negative, so that total plus round-off gives the
        // final total: 1000.40 - 0.40 = 1000.00.
        QTest::newRow("round-off down")
            << QStringList{"s|Big|1000.40|1|0|plus"} << "GST"
            << ""
            << "" << true << "1000.40|0.00|0.00|0.00|1000.40|1000.00|-0.40"
            << "1000.40|0|0|0|1000.40";
        QTest::newRow("round-off off")
            << QStringList{"s|Big|1000.40|1|0|plus"} << "GST"
            << ""
            << "" << false << "1000.40|0.00|0.00|0.00|1000.40|1000.40|0.00"
            << "1000.40|0|0|0|1000.40";
    }
    // An imported supplier's bill may round down (20,919.80 to 20,919.00): while the form holds
    // the bill and its lines give its taxable value and tax to the paisa, the bill's round-off
    // stands; once they no longer do, or without the bill, the total is rounded as usual.
    void importedBillRoundOff_data() {
        QTest::addColumn<bool>("holdsBill");
        QTest::addColumn<QString>("balancingQuantity");
        QTest::addColumn<QString>("finalAndRoundOff");
        // Four pieces of balancing meet the bill: 15560 + 450 + 400 = 16410.00 taxable and 4356.80
        // + 81.00 + 72.00 = 4509.80 tax. The total is 20919.80 and the bill's -0.80 makes it
        // 20919.00.
        QTest::newRow("the bill's own round-off") << true << "4"
                                                  << "20919.00|-0.80";
        // The fifth piece brings the lines to 16510.00 and 4527.80, which no longer match the
        // bill, so 21037.80 is rounded to the nearest rupee.
        QTest::newRow("a line changed: rounded as usual") << true << "5"
                                                          << "21038.00|0.20";
        QTest::newRow("no bill: rounded as usual") << false << "4"
                                                   << "20920.00|0.20";
    }
    void importedBillRoundOff() {
        QFETCH(bool, holdsBill);
        QFETCH(QString, balancingQuantity);
        QFETCH(QString, finalAndRoundOff);
        Fixture f;
        const auto c = f.make<PurchaseEntryController>("Purchase");
        c->isPdfImport.set(holdsBill);
        c->invoiceType.set(QStringLiteral("IGST"));
        c->isRoundOff.set(true);
        // The three sums are, in this order, the bill's taxable value, its tax and its round-off.
        // They are set together with isPdfImport, so the row without a bill has neither.
        if (holdsBill)
            c->importedBillTotals = GenericEntryController::ImportedBillTotals{
                money("16410.00"), money("4509.80"), money("-0.80")};
        pick(*c->serviceSelectionController, 1, "p|Tyre|3890|4|28|plus");
        pick(*c->serviceSelectionController, 2, "p|Alignment|450|1|18|plus");
        pick(*c->serviceSelectionController, 3,
             QStringLiteral("p|Balancing|100|%1|18|plus").arg(balancingQuantity));
        c->calculateTotals();
        QCOMPARE(c->finalTotalAmount.get().toFixed2() + QLatin1Char('|') +
                     c->roundOffAmount.get().toFixed2(),
                 finalAndRoundOff);
    }

    void pickerPass() {
        QFETCH(QStringList, picked);
        QFETCH(QString, type);
        QFETCH(QString, discount);
        QFETCH(QString, transport);
        QFETCH(bool, roundOff);
        QFETCH(QString, totals);
        QFETCH(QString, firstLine);
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        // An empty text in the table stands for no invoice type at all, which is a different state
        // from the type "Without GST".
        c->invoiceType.set(type.isEmpty() ? std::nullopt : std::optional<QString>(type));
        c->receivedDiscountController->setText(discount);
        c->transportationAmountController->setText(transport);
        c->isRoundOff.set(roundOff);
        // The ids run from 1 in the order of the texts, so items.at(0) below belongs to the first
        // text.
        for (int i = 0; i < picked.size(); ++i)
            pick(*c->serviceSelectionController, i + 1, picked.at(i));
        c->calculateTotals();
        const QString shown =
            QStringList{c->taxableAmount.get().toFixed2(), c->sgstAmount.get().toFixed2(),
                        c->cgstAmount.get().toFixed2(),    c->igstAmount.get().toFixed2(),
                        c->totalAmount.get().toFixed2(),   c->finalTotalAmount.get().toFixed2(),
                        c->roundOffAmount.get().toFixed2()}
                .join(QLatin1Char('|'));
        QCOMPARE(shown, totals);
        // The tax sum must equal its three parts for every row, whichever of them the invoice type
        // fills.
        QCOMPARE(c->totalTax.get(),
                 c->sgstAmount.get() + c->cgstAmount.get() + c->igstAmount.get());
        QCOMPARE(c->items.size(), picked.size());
        // Without this condition the row that picks nothing would read items.at(0) of an empty
        // list.
        if (!firstLine.isEmpty())
            QCOMPARE(lineSplit(c->items.at(0)), firstLine);
    }

    // With this fixture the controller has no invoice type although the test sets none aside, and
    // a rate of 18 % adds nothing: 118 + 2 = 120.
    void switchedOffGstTaxesNothing() {
        Fixture f(0, 1);
        const auto c = f.make<SalesEntryController>("Sales");
        pick(*c->serviceSelectionController, 1, "s|Wash|118|1|18|plus");
        c->transportationAmountController->setText("2");
        c->calculateTotals();
        QCOMPARE(c->invoiceType.get(), std::nullopt);
        QCOMPARE(c->totalTax.get(), Money{});
        QCOMPARE(c->totalAmount.get(), money("120"));
    }

    void linePass_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<AccountingEntryItem>>("lines");
        QTest::addColumn<QString>("totals"); // taxable|sgst|cgst|igst|total
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("GST expense, IGST")
            << "GstExpense"
            << "IGST" << QList<AccountingEntryItem>{line("service", 2, 150, "5")}
            << "300.00|0.00|0.00|15.00|315.00"
            << "300.00|0|0|5|315.00";
        // 5 % of 150.50 is 7.525, so the half paisa goes up to 7.53, as it does for picked items.
        QTest::newRow("GST expense, half a paisa")
            << "GstExpense"
            << "IGST" << QList<AccountingEntryItem>{line("service", 1, 150.50, "5%")}
            << "150.50|0.00|0.00|7.53|158.03"
            << "150.50|0|0|5|158.03";
        QTest::newRow("GST expense, GST halves")
            << "GstExpense"
            << "GST" << QList<AccountingEntryItem>{line("goods", 1, 150.50, "18")}
            << "150.50|13.55|13.55|0.00|177.60"
            << "150.50|9|9|0|177.60";
        // In a journal line the quantity holds no count, so 7 × 500 must not appear. The total
        // adds both sides: 500 + 500 = 1000.00.
        QTest::newRow("journal counts the rate alone")
            << "Journal"
            << "" << QList<AccountingEntryItem>{line("Dr", 7, 500), line("Cr", 9, 500)}
            << "1000.00|0.00|0.00|0.00|1000.00"
            << "500.00|0|0|0|500.00";
    }
    void linePass() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QList<AccountingEntryItem>, lines);
        QFETCH(QString, totals);
        QFETCH(QString, firstLine);
        Fixture f;
        std::shared_ptr<GenericEntryController> c;
        if (kind == "Journal")
            c = f.make<JournalEntryController>(kind);
        else
            c = f.make<GstExpenseController>(kind);
        c->invoiceType.set(type.isEmpty() ? std::nullopt : std::optional<QString>(type));
        // Neither the discount nor the picker's pricing reaches a line of these kinds.
        c->receivedDiscountController->setText("100");
        // Marks the price of id 1 as inclusive without picking anything; the lines given below
        // must come out untouched by it.
        c->serviceSelectionController->serviceIsGstOn.insert(1, true);
        c->items.assignAll(lines);
        c->calculateTotals();
        const QString shown =
            QStringList{c->taxableAmount.get().toFixed2(), c->sgstAmount.get().toFixed2(),
                        c->cgstAmount.get().toFixed2(), c->igstAmount.get().toFixed2(),
                        c->totalAmount.get().toFixed2()}
                .join(QLatin1Char('|'));
        QCOMPARE(shown, totals);
        QCOMPARE(lineSplit(c->items.at(0)), firstLine);
    }

    // The sides are read straight after assignAll, with no call of calculateTotals, so they follow
    // the lines by themselves. The rate alone counts, and a line that is neither "Dr" nor "Cr"
    // adds to no side: the 70 shows up nowhere.
    void journalSides() {
        Fixture f;
        const auto c = f.make<JournalEntryController>("Journal");
        c->items.assignAll({line("Dr", 7, 500), line("Cr", 9, 300), line("Contra", 3, 70)});
        QCOMPARE(c->totalDebit.get(), money("500"));
        QCOMPARE(c->totalCredit.get(), money("300"));
    }

    void storedTotalsOfAnOpenedVoucher() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->resetForm(false);
        AccountingEntryData stored;
        stored.id = 12;
        stored.taxableAmount = QStringLiteral("100.00");
        stored.sgstAmount = QStringLiteral("9.00");
        stored.cgstAmount = QStringLiteral("9.00");
        // A text that is no number, to see that one unreadable field does not stop the others from
        // being shown.
        stored.igstAmount = QStringLiteral("n/a");
        stored.totalTax = QStringLiteral("18.00");
        stored.totalAmount = QStringLiteral("118.00");
        // A stored final total of 0 is not shown as 0: the check below expects 118, the stored
        // total.
        stored.finalTotalAmount = 0.0;
        stored.roundOffAmount = 0.0;
        // The order matters: populating starts first, the entry and the picks follow, itemsChanged
        // is cleared, and stopPopulating comes last. A pick left marked as a change would ask for
        // computed totals in place of the stored ones.
        QVERIFY(c->startPopulating());
        c->editingEntry = stored;
        c->invoiceType.set(QStringLiteral("GST"));
        pick(*c->serviceSelectionController, 1, "s|Wash|500|1|18|plus");
        c->itemsChanged.set(false); // the fill ends with the picks as stored
        // Gives the field a value of its own, so that keeping it can be told apart from resetting
        // it to zero.
        c->igstAmount.set(money("4.44"));
        c->stopPopulating();
        // Shown as stored, although the picked item says otherwise.
        QCOMPARE(c->taxableAmount.get(), money("100"));
        QCOMPARE(c->totalAmount.get(), money("118"));
        QCOMPARE(c->finalTotalAmount.get(), money("118"));
        QCOMPARE(c->igstAmount.get(), money("4.44")); // unreadable: kept
        // Settings arriving after the fill change nothing.
        f.settings->isSubGst.set(0);
        f.settings->isSubGst.set(1);
        QCOMPARE(c->taxableAmount.get(), money("100"));

        // A typed transport is a change of the totals: computed from then on.
        c->transportationAmountController->setText("10");
        c->calculateTotals();
        QVERIFY(c->itemsChanged.get());
        QCOMPARE(c->taxableAmount.get(), money("500"));
        QCOMPARE(c->totalAmount.get(), money("510")); // the switches left no invoice type: no tax
    }

    void pickingEndsTheStoredTotals() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->resetForm(false);
        AccountingEntryData stored;
        stored.taxableAmount = QStringLiteral("1.00");
        stored.totalAmount = QStringLiteral("1.00");
        c->startPopulating();
        c->editingEntry = stored;
        c->itemsChanged.set(false);
        c->stopPopulating();
        // The stored total holds until the first pick. From there the test calls no
        // calculateTotals: the pick and the clearing of the services each bring the total up to
        // date by themselves.
        QCOMPARE(c->totalAmount.get(), money("1"));
        c->invoiceType.set(QStringLiteral("Without GST"));
        pick(*c->serviceSelectionController, 1, "s|Wash|200|1|18|plus");
        QCOMPARE(c->totalAmount.get(), money("200"));
        c->serviceSelectionController->selectedServices.clear();
        QCOMPARE(c->totalAmount.get(), Money{});
    }

    void nestedCallsAreIgnored() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("Without GST"));
        pick(*c->serviceSelectionController, 1, "s|Wash|100|1|0|plus");
        // Puts the field back to zero, so that the next run writes a different value, 100, for the
        // listener to see.
        c->taxableAmount.set(Money{});
        bool armed = true;
        bool nested = false;
        auto watch = c->taxableAmount.listen([&](const Money&) {
            if (!armed)
                return;
            // The listener disarms itself before it does anything else, so it acts once. A QVERIFY
            // inside a lambda leaves just the lambda, which is why nested is set before the check
            // and tested again outside.
            armed = false;
            nested = true;
            QVERIFY(c->isCalculating);
            c->transportationAmountController->setText("50");
            c->calculateTotals(); // no-op inside the run
        });
        c->calculateTotals();
        QVERIFY(nested);
        // The 50 typed in the middle of the run is not in the total, so the run works with the
        // transport it read before it wrote the taxable value. The next call, after the listener
        // is gone, gives 100 + 50 = 150.
        QCOMPARE(c->totalAmount.get(), money("100"));
        QVERIFY(!c->isCalculating);
        watch.cancel();
        c->calculateTotals();
        QCOMPARE(c->totalAmount.get(), money("150"));
    }

    // The guard must be released when a listener throws, not just on a normal return. If it stayed
    // set, the later call would be ignored as a nested one and the total would not reach 9.
    void aFailureClearsTheGuard() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->transportationAmountController->setText("7");
        bool fail = true;
        auto watch = c->totalAmount.listen([&](const Money&) {
            if (fail)
                throw std::runtime_error("watcher failed");
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c->calculateTotals());
        QVERIFY(!c->isCalculating);
        fail = false;
        c->transportationAmountController->setText("9");
        c->calculateTotals();
        QCOMPARE(c->totalAmount.get(), money("9"));
    }
};

// The Q_OBJECT class stands in a source file, so the moc output is included after it; without that
// the class's meta-object would be undefined when linking.
VELKORA_TEST(VoucherTotalsTest)
#include "tst_voucher_totals.moc"
