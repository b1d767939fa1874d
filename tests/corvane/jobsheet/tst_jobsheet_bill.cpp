// The job sheet's bill inside the controller: the item inputs read from the selection, the
// published sums, the round-off by status, the dues and the GST option of old job sheets.
// Amounts are compared as two-decimal texts.
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"

#include <QTest>

using corvane::GenericJobsheetController;
using corvane::ServiceListVehicleService;
using corvane::VehicleProductListVehicleProducts;
using jobsheettest::Fixture;
using jobsheettest::settle;
using platform::number::fixed2;
using platform::number::Money;

namespace {

// A bill fixture: a garage login, GST on in the settings, the business in Gujarat.
struct Bill : Fixture {
    // This reference hides the shared pointer of the same name in Fixture, so the tests write
    // b.c.member directly. The base part still holds the pointer and is built first, which lets
    // the initialiser below call make().
    GenericJobsheetController& c;
    // Services and parts draw from the same counter, so their ids never clash within a bill. The
    // first item added gets id 1, and several tests rely on that when they write 1 as a key.
    qint64 nextId = 1;

    Bill()
        : c(make(QStringLiteral("garage"))) {
        // Both GST switches are on and the business state is known before any test adds an item. A
        // customer from another state then turns the bill to IGST, and a test that wants item GST
        // off sets isSubGst itself.
        c.accountSettingCtrl()->isGst.set(1);
        c.accountSettingCtrl()->isSubGst.set(1);
        platform::state::Registry::instance()
            .put<corvane::ProfileDetailController>(
                [] { return std::make_shared<corvane::ProfileDetailController>(); })
            ->state.set(QStringLiteral("Gujarat"));
        // Whatever these settings posted runs now, so a test starts from a quiet controller.
        settle();
    }

    // A service at `price`, rate text `rate` (untaxed when empty), quantity text, GST on top
    // ("Plus GST") unless `withGst` (the price includes it).
    void service(double price, const QString& rate, std::optional<QString> quantity = {},
                 bool amc = false, bool withGst = false) {
        // The rate and the GST switch are not fields of the service: they sit in maps of the
        // selection, keyed by the item's id. An item added without them would have no tax reading
        // of its own. The quantity does travel on the service, as optional text, so "not given"
        // and "0" stay different inputs.
        ServiceListVehicleService s;
        s.id = nextId++;
        s.price = price;
        s.quantity = quantity;
        if (amc)
            s.isAmcService = QStringLiteral("1");
        selection().serviceGstTaxs.insert(*s.id, rate);
        selection().serviceIsGstOn.insert(*s.id, withGst);
        selection().selectedServices.add(s);
    }
    void part(double price, const QString& rate, double quantity, bool withGst = false) {
        VehicleProductListVehicleProducts p;
        p.id = nextId++;
        p.price = price;
        selection().productGstTaxs.insert(*p.id, rate);
        selection().productIsGstOn.insert(*p.id, withGst);
        // Unlike a service, a part keeps its quantity in a map of observable numbers beside the
        // item.
        selection().vehicleProductQuantityControllers.insert(
            *p.id, std::make_shared<platform::state::Rx<double>>(quantity));
        selection().selectedVehicleProducts.add(p);
    }
    // The selection announces a change, as a pick or a typed price does: the bill follows.
    void recalc() {
        // The bill is worked out after the announcement, on a later turn of the event loop, so the
        // sums may be read only after settle().
        announce();
        settle();
    }
    // The counter goes up by one so that each call sets a value different from the last. This call
    // does not wait, which lets a test look at the state between the announcement and the new
    // sums.
    void announce() { selection().refreshUI.set(selection().refreshUI.get() + 1); }
    // The order is taxable, CGST, SGST, IGST, total, each with two decimals. The expected texts in
    // the data rows must use the same order, with single spaces between.
    [[nodiscard]] QString sums() const {
        return QStringList{c.totalTaxableAmount.get().toFixed2(),
                           c.totalCgstAmount.get().toFixed2(), c.totalSgstAmount.get().toFixed2(),
                           c.totalIgstAmount.get().toFixed2(),
                           c.totalAmountWithTax.get().toFixed2()}
            .join(QLatin1Char(' '));
    }
};

} // namespace

class JobsheetBillTest : public QObject {
    Q_OBJECT

private slots:
    // Lines: "s:price:rate[:quantity]", "a:price:rate" (AMC service), "p:price:rate:quantity";
    // an empty rate means GST off.
    void totals_data() {
        // The sums cover the items alone. Transport is added and the discount taken off only in
        // the final amount, and "wantRoundOff" is the final amount minus the unrounded one.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("wantSums");
        QTest::addColumn<QString>("wantFinal");
        QTest::addColumn<QString>("wantRoundOff");

        // With no items the final amount is 80 - 25.50 = 54.50. "Ready" rounds it to 55.00, so the
        // round-off is 0.50.
        QTest::newRow("nothing picked") << ""
                                        << "Ready"
                                        << "80"
                                        << "25.50"
                                        << "0.00 0.00 0.00 0.00 0.00"
                                        << "55.00"
                                        << "0.50";
        // The same 54.50 stays as it is while the status is "Created", although the test turns the
        // round-off on for every row.
        QTest::newRow("nothing picked created") << ""
                                                << "Created"
                                                << "80"
                                                << "25.50"
                                                << "0.00 0.00 0.00 0.00 0.00"
                                                << "54.50"
                                                << "0.00";
        QTest::newRow("AMC service adds nothing") << "a:500:18"
                                                  << "Created"
                                                  << ""
                                                  << ""
                                                  << "0.00 0.00 0.00 0.00 0.00"
                                                  << "0.00"
                                                  << "0.00";
        // A service always counts at least once: quantity 0 here and -2 below both bill 100 x 1. A
        // part is different: its quantity 0 really means none, as the row after those two shows.
        QTest::newRow("service quantity 0 counts once") << "s:100::0"
                                                        << "Created"
                                                        << ""
                                                        << ""
                                                        << "100.00 0.00 0.00 0.00 100.00"
                                                        << "100.00"
                                                        << "0.00";
        QTest::newRow("service quantity -2 counts once") << "s:100::-2"
                                                         << "Created"
                                                         << ""
                                                         << ""
                                                         << "100.00 0.00 0.00 0.00 100.00"
                                                         << "100.00"
                                                         << "0.00";
        QTest::newRow("part quantity 0 adds 0") << "p:100:18:0"
                                                << "Created"
                                                << ""
                                                << ""
                                                << "0.00 0.00 0.00 0.00 0.00"
                                                << "0.00"
                                                << "0.00";
        // The service is taxed 750 x 18 % = 135.00 and the parts 250.50 x 28 % = 70.14. Half of
        // each makes 67.50 + 35.07 = 102.57 for CGST and again for SGST. The total 1205.64 + 80 -
        // 25.50 gives 1260.14, rounded down to 1260.00. The rate is accepted with or without a
        // percent sign.
        QTest::newRow("service and parts ready") << "s:750:18;p:125.25:28%:2"
                                                 << "Ready"
                                                 << "80"
                                                 << "25.50"
                                                 << "1000.50 102.57 102.57 0.00 1205.64"
                                                 << "1260.00"
                                                 << "-0.14";
        QTest::newRow("service and parts created") << "s:750:18;p:125.25:28%:2"
                                                   << "Created"
                                                   << "80"
                                                   << "25.50"
                                                   << "1000.50 102.57 102.57 0.00 1205.64"
                                                   << "1260.14"
                                                   << "0.00";
        // 0.20 + 0.70 + 3.30 + 3.30 must be exactly 7.50, which rounds up to 8.00. A sum that came
        // out even slightly below it would round to 7.00.
        QTest::newRow("paise add up to 7.50") << "s:0.20:;s:0.70:;s:3.30:;s:3.30:"
                                              << "Ready"
                                              << ""
                                              << ""
                                              << "7.50 0.00 0.00 0.00 7.50"
                                              << "8.00"
                                              << "0.50";
    }
    void totals() {
        QFETCH(QString, lines);
        QFETCH(QString, status);
        QFETCH(QString, transport);
        QFETCH(QString, discount);
        QFETCH(QString, wantSums);
        QFETCH(QString, wantFinal);
        QFETCH(QString, wantRoundOff);
        Bill b;
        // Empty pieces are skipped here, so the "nothing picked" rows add no item at all.
        for (const QString& line : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Empty pieces are kept here, because their position matters: "s:100::0" gives an
            // empty rate at index 2 and the quantity at index 3. "s:0.20:" has only three pieces,
            // so its quantity is passed as not given.
            const QStringList f = line.split(QLatin1Char(':'));
            if (f[0] == QStringLiteral("p"))
                b.part(f[1].toDouble(), f[2], f[3].toDouble());
            else
                b.service(f[1].toDouble(), f[2],
                          f.size() > 3 ? std::optional<QString>(f[3]) : std::nullopt,
                          f[0] == QStringLiteral("a"));
        }
        b.c.jobStatus.set(status);
        b.c.isRoundOffEnabled.set(true);
        b.c.transportationAmountController.setText(transport);
        b.c.receivedDiscountController.setText(discount);
        // The recalculation comes last, so the sums that are read include the status, the
        // round-off switch and both typed amounts.
        b.recalc();
        QCOMPARE(b.sums(), wantSums);
        QCOMPARE(b.c.finalTotalAmount.get().toFixed2(), wantFinal);
        QCOMPARE(b.c.roundOffAmount.get().toFixed2(), wantRoundOff);
    }

    // The item's GST switch is its one reading: "With GST" takes the tax out of the price,
    // "Plus GST" adds it on top; the row's basic text, the bill and the line sent all agree.
    // Every item with a rate above 0 is taxed. Sums are "taxable cgst sgst igst total".
    void oneGstReadingPerItem_data() {
        QTest::addColumn<bool>("isPart");
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<bool>("igst");
        QTest::addColumn<QString>("basicText");
        QTest::addColumn<QString>("wantSums");

        // The tax is taken out of the price: 150.50 / 1.18 = 127.54, and the remaining 22.96 is
        // split into 11.48 and 11.48. The total stays at the price.
        QTest::newRow("150.50 at 18 % With GST")
            << false << "150.50" << 1.0 << "18" << true << false << "(Basic: ₹127.54)"
            << "127.54 11.48 11.48 0.00 150.50";
        // The tax is 27.09 and each half, 13.545, is rounded up to 13.55 by itself. The total is
        // therefore 177.60, one paisa more than the 177.59 of the IGST row below, where the tax is
        // a single amount.
        QTest::newRow("150.50 at 18 % Plus GST")
            << false << "150.50" << 1.0 << "18" << false << false << "(Basic: ₹150.50)"
            << "150.50 13.55 13.55 0.00 177.60";
        QTest::newRow("150.50 at 18 % With GST, IGST")
            << true << "150.50" << 1.0 << "18" << true << true << "(Basic: ₹127.54)"
            << "127.54 0.00 0.00 22.96 150.50";
        QTest::newRow("150.50 at 18 % Plus GST, IGST")
            << true << "150.50" << 1.0 << "18" << false << true << "(Basic: ₹150.50)"
            << "150.50 0.00 0.00 27.09 177.59";
        QTest::newRow("1180 at 18 % With GST")
            << false << "1180" << 1.0 << "18" << true << false << "(Basic: ₹1000.00)"
            << "1000.00 90.00 90.00 0.00 1180.00";
        // One part without tax is 125.25 / 1.28 = 97.85, which is the text on the row. The bill
        // shows both: 195.70 taxable and 54.80 tax, together 250.50.
        QTest::newRow("two parts at 28% With GST")
            << true << "125.25" << 2.0 << "28%" << true << false << "(Basic: ₹97.85)"
            << "195.70 27.40 27.40 0.00 250.50";
        QTest::newRow("two parts at 28% Plus GST")
            << true << "125.25" << 2.0 << "28%" << false << false << "(Basic: ₹125.25)"
            << "250.50 35.07 35.07 0.00 320.64";
        // With rate 0 there is nothing to take out of the price, so the switch being on leaves the
        // basic price at 100.00.
        QTest::newRow("rate 0 is untaxed either way")
            << false << "100" << 1.0 << "0" << true << false << "(Basic: ₹100.00)"
            << "100.00 0.00 0.00 0.00 100.00";
    }
    void oneGstReadingPerItem() {
        QFETCH(bool, isPart);
        QFETCH(QString, price);
        QFETCH(double, quantity);
        QFETCH(QString, rate);
        QFETCH(bool, withGst);
        QFETCH(bool, igst);
        QFETCH(QString, basicText);
        QFETCH(QString, wantSums);
        Bill b;
        // The business is in Gujarat, so a customer from another state is enough to choose IGST.
        // Without a customer the bill stays at GST.
        if (igst) {
            corvane::CustomerListData customer;
            customer.id = 5;
            customer.state = platform::json::Json(boost::json::string("Maharashtra"));
            b.c.selectedCustomer.set(customer);
        }
        const double amount = price.toDouble();
        if (isPart)
            b.part(amount, rate, quantity, withGst);
        else
            b.service(amount, rate, {}, false, withGst);
        b.recalc();
        QCOMPARE(b.c.calculatedInvoiceType.get(),
                 igst ? QStringLiteral("IGST") : QStringLiteral("GST"));
        QCOMPARE(b.sums(), wantSums);
        // No transport or discount was typed in, so the final amount must equal the items' total.
        QCOMPARE(b.c.finalTotalAmount.get(), b.c.totalAmountWithTax.get());

        // The basic text a row shows, from the same reading.
        auto& selection = b.selection();
        // The selection has to read the GST mode first, because the basic text below depends on
        // isWithGst.
        selection.updateGstStatus();
        QVERIFY(selection.isWithGst.get());
        // The bill holds a single item, whose id is 1.
        const bool includes =
            isPart ? selection.getProductIsInclusive(1) : selection.getServiceIsInclusive(1);
        QCOMPARE(corvane::SelectionItemTexts::basicPriceText(selection.isWithGst.get(), price, rate,
                                                             includes),
                 basicText);

        // The line sent carries the switch as "is_gst" and the bill's own breakdown.
        const platform::json::JsonArray sent = isPart ? b.c.partsTypeJson() : b.c.serviceTypeJson();
        // Only the list of the item's own kind is read, and it must hold exactly this one line.
        QCOMPARE(sent.size(), std::size_t(1));
        const boost::json::object& line = sent.at(0).as_object();
        QCOMPARE(line.at("is_gst").as_bool(), withGst);
        const QStringList sums = wantSums.split(QLatin1Char(' '));
        // The numbers in the line are read back through Money, so they are compared at two
        // decimals like the sums. Indexes 0 and 4 are the taxable amount and the total.
        QCOMPARE(Money::fromNumberOrZero(line.at("taxable_amount").to_number<double>()).toFixed2(),
                 sums.at(0));
        QCOMPARE(Money::fromNumberOrZero(line.at("total_amount").to_number<double>()).toFixed2(),
                 sums.at(4));
    }

    void typedPriceReplacesTheItemPrice() {
        Bill b;
        b.service(100, QStringLiteral("18"));
        // A typed price is looked up by the item's id. The rupee sign, the space and the comma are
        // ignored, so the text reads as 1000 and the total becomes 1000 + 180 = 1180.00.
        b.selection().priceControllers.insert(
            1, std::make_shared<corvane::TextEditingController>(QStringLiteral("₹ 1,000")));
        b.recalc();
        QCOMPARE(b.c.totalAmountWithTax.get().toFixed2(), QStringLiteral("1180.00"));
        // Text that is not a number is dropped as a whole, not read as 12. The bill goes back to
        // the item's own price: 100 + 18 = 118.00.
        b.selection().priceControllers.value(1)->setText(QStringLiteral("12abc"));
        b.recalc();
        QCOMPARE(b.c.totalAmountWithTax.get().toFixed2(), QStringLiteral("118.00"));
    }

    // A laundry's ticked garments count as one item at 18 % on top, taxed only when the job
    // card's GST option applies it: a business with item GST off (as a new one starts) bills
    // two shirts at 40 at 80, one with it on at 94.40.
    void garmentsTaxedByTheGstOption_data() {
        QTest::addColumn<int>("subGst");
        QTest::addColumn<QString>("wantSums");
        // Two shirts at 40 make 80.00, and 18 % of that is 14.40, split into 7.20 and 7.20. With
        // item GST off, the taxable amount stays at 80.00 and only the taxes drop out.
        QTest::newRow("item GST on") << 1 << "80.00 7.20 7.20 0.00 94.40";
        QTest::newRow("item GST off") << 0 << "80.00 0.00 0.00 0.00 80.00";
    }
    void garmentsTaxedByTheGstOption() {
        QFETCH(int, subGst);
        QFETCH(QString, wantSums);
        Bill b;
        b.c.coreBusiness.set(QStringLiteral("LAUNDRY"));
        // This overrides the value set by the fixture, and it must happen before recalc(), since
        // it decides the option the garments are taxed by.
        b.c.accountSettingCtrl()->isSubGst.set(subGst);
        auto shirts = std::make_shared<corvane::LaundryGarmentItem>(
            QStringLiteral("g1"), QString(), QStringLiteral("4"), QStringLiteral("Shirt"), 2, 40.0,
            [] {});
        shirts->garmentNameController.set(QStringLiteral("Shirt"));
        // The garment is ticked explicitly, as the bill counts ticked ones. No service or part is
        // added, so the sums come from the shirts alone.
        shirts->isSelected.set(true);
        b.c.garmentItems.add(shirts);
        b.recalc();
        QCOMPARE(b.c.resolvedGstOption(),
                 subGst == 1 ? QStringLiteral("With GST") : QStringLiteral("Without GST"));
        QCOMPARE(b.sums(), wantSums);
    }

    void interStateCustomerPaysIgst() {
        Bill b;
        corvane::CustomerListData customer;
        customer.id = 5;
        customer.state = platform::json::Json(boost::json::string("Maharashtra"));
        b.c.selectedCustomer.set(customer);
        b.service(100, QStringLiteral("18"));
        b.recalc();
        QCOMPARE(b.c.calculatedInvoiceType.get(), QStringLiteral("IGST"));
        // The same 18 % that would be split into 9.00 and 9.00 goes to IGST in one piece, and the
        // total is the same either way.
        QCOMPARE(b.sums(), QStringLiteral("100.00 0.00 0.00 18.00 118.00"));
    }

    void sumsArePublishedOnTheNextTurn() {
        Bill b;
        b.service(100, QStringLiteral("18"));
        // This settles a first bill of 118.00, which is the old value that the checks below expect
        // to see.
        b.recalc();
        b.service(50, QString());
        // The second service is announced without settling. The published total must still be the
        // old one, because the new sums wait for the event loop.
        b.announce();
        QCOMPARE(b.c.totalAmountWithTax.get().toFixed2(), QStringLiteral("118.00"));
        // The round-off works from the published total, not from the selection, so calling it too
        // early gives the old 118.00 again.
        b.c.recalculateRoundOff();
        QCOMPARE(b.c.finalTotalAmount.get().toFixed2(), QStringLiteral("118.00"));
        // Once the posted work has run, both amounts include the untaxed second service: 118 + 50
        // = 168.00.
        settle();
        QCOMPARE(b.c.totalAmountWithTax.get().toFixed2(), QStringLiteral("168.00"));
        QCOMPARE(b.c.finalTotalAmount.get().toFixed2(), QStringLiteral("168.00"));
    }

    void recalculateRoundOffStampsTheTrigger() {
        Bill b;
        // The clock is moved first, so the stamp has to come from the time of the call and not
        // from when the fixture was built. The trigger holds milliseconds since the epoch.
        b.env.clock.advance(1234);
        b.c.recalculateRoundOff();
        QCOMPARE(b.c.paymentAmountTrigger.get(), b.env.clock.now().toMSecsSinceEpoch());
    }

    void duesInEditMode() {
        Bill b;
        b.c.isEditMode.set(true);
        // The dues are read in edit mode, with a job card in the detail list as an opened one
        // would have.
        b.c.jobListDetail.add(GenericJobsheetController::JobCard{});
        // The final total is set by hand and recalc() is not called, so it stays at 1000 for the
        // whole test.
        b.c.finalTotalAmount.set(platform::number::Money::fromNumberOrZero(1000));
        corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments advance;
        advance.paymentAmount = 300;
        b.c.advancePayments.add(advance);
        corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments received;
        received.paymentAmount = 200;
        b.c.receivedPayments.add(received);
        b.c.advancePaymentController.setText(QStringLiteral("₹ 600"));
        // 1000 - 300 - 200 - 600 would be -100, so the due stops at 0.00. It gets there only if
        // the stored advance, the stored receipt and the typed amount are all counted.
        QCOMPARE(b.c.computedDue().toFixed2(), QStringLiteral("0.00"));
        // This due leaves out the amount being typed: 1000 - 300 - 200 = 500.00.
        QCOMPARE(b.c.computedDynamicDueBeforeCurrentPayment().toFixed2(), QStringLiteral("500.00"));
        b.c.advancePaymentController.setText(QStringLiteral("120.25"));
        // The typed amount is taken off the same 500.00, so 120.25 leaves 379.75.
        QCOMPARE(b.c.computedDynamicDueFromDetails().toFixed2(), QStringLiteral("379.75"));
    }

    void resolvedGstOption_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<double>("storedSgst");
        QTest::addColumn<QString>("want");
        // The dates are built from the fixed test time, so "yesterday" and "today" mean the same
        // on every run.
        const QDate today = hometest::fixedNow().date();
        // For a job sheet from an earlier day, the tax stored on its service decides: 0.0 means it
        // was billed without GST, whatever the settings say now.
        QTest::newRow("yesterday untaxed")
            << today.addDays(-1).toString(QStringLiteral("dd-MM-yyyy")) << 0.0 << "Without GST";
        // The date may also come as ISO text with a time. A stored SGST of 4.5 shows that the old
        // sheet was taxed.
        QTest::newRow("yesterday taxed ISO")
            << QDateTime(today.addDays(-1), QTime(9, 0)).toString(Qt::ISODate) << 4.5 << "With GST";
        // A sheet made today follows the settings even though its stored tax is 0. The fixture has
        // GST on, so the answer is "With GST".
        QTest::newRow("today untaxed follows settings")
            << today.toString(QStringLiteral("dd-MM-yyyy")) << 0.0 << "With GST";
        // Without a readable date the sheet cannot be placed before today, so the stored 0.0 is
        // not used and the option from the settings applies.
        QTest::newRow("unreadable date gives the base") << "yesterday" << 0.0 << "With GST";
        QTest::newRow("no date gives the base") << "" << 0.0 << "With GST";
    }
    void resolvedGstOption() {
        QFETCH(QString, createdAt);
        QFETCH(double, storedSgst);
        QFETCH(QString, want);
        Bill b;
        GenericJobsheetController::JobCard record;
        record.createdAt = createdAt;
        corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService stored;
        stored.sgstAmount = storedSgst;
        record.jobsheetService = QList{stored};
        b.c.jobListDetail.add(record);
        b.c.isEditMode.set(true);
        QCOMPARE(b.c.resolvedGstOption(), want);
        // Outside edit mode the record is ignored although it is still in the list, so every row
        // ends at "With GST".
        b.c.isEditMode.set(false);
        QCOMPARE(b.c.resolvedGstOption(), QStringLiteral("With GST"));
    }

    // The selection's GST mode for an edited job sheet comes from this controller's option.
    void selectionFollowsTheResolvedOption() {
        Bill b;
        GenericJobsheetController::JobCard record;
        // The sheet is from the day before and has no service with stored tax, so it resolves to
        // "Without GST" and the selection must turn its mode off.
        record.createdAt =
            hometest::fixedNow().date().addDays(-1).toString(QStringLiteral("dd-MM-yyyy"));
        b.c.jobListDetail.add(record);
        b.c.isEditMode.set(true);
        b.selection().updateGstStatus();
        QVERIFY(!b.selection().isWithGst.get());
        b.c.isEditMode.set(false);
        // The mode is asked for again after leaving edit mode, and this time it comes from the
        // settings.
        b.selection().updateGstStatus();
        QVERIFY(b.selection().isWithGst.get());
    }

    // The received amount typed on a delivered job card of 400: only a positive amount counts.
    void amountTexts_data() {
        // The test uses only the sign of "want": above 0 the job card must pass, and at 0 or below
        // it must be refused.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("want");
        QTest::newRow("rupee sign and separator") << "₹ 1,250.50" << 1250.5;
        // As with typed prices, letters spoil the whole text, so this counts as 0 and not as 500.
        QTest::newRow("letters do not make a number") << "Rs. 500" << 0.0;
        QTest::newRow("blank") << "  " << 0.0;
        QTest::newRow("negative") << "-10" << -10.0;
    }
    void amountTexts() {
        QFETCH(QString, text);
        QFETCH(double, want);
        Bill b;
        // The vehicle, the meter reading, the complaint and the service are filled in so that the
        // typed amount alone decides whether the job card passes.
        b.c.selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        b.c.meterReadingController.setText(QStringLiteral("1200"));
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        b.selection().selectedComplaints.add(complaint);
        b.service(400, QString());
        b.recalc();
        b.c.jobStatus.set(QStringLiteral("Delivered"));
        b.c.paymentReceiveOrPending.set(QStringLiteral("received"));
        // The total is set after recalc(), so the calculation does not replace it. The first row
        // types 1250.50 against this 400 and still passes, so a larger amount is no error here.
        b.c.finalTotalAmount.set(platform::number::Money::fromNumberOrZero(400));
        b.c.receivedPaymentAccountId.set(3);
        b.c.receivedPaymentController.setText(text);
        QCOMPARE(b.c.validateFields(), want > 0);
        // The error flag must agree with the result: set when the amount is refused and clear when
        // it passes, so the field is not marked on a valid job card.
        QCOMPARE(b.c.receivedPaymentAmountError.get(), want <= 0);
    }
};

VELKORA_TEST(JobsheetBillTest)
#include "tst_jobsheet_bill.moc"
