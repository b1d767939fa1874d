/*
 * Builds a job sheet controller with the fixture, wraps it in a JobsheetBillCardSource and checks
 * that the source hands out the controller's own members. The invoice settings are read before and
 * after their controller enters the shared registry, so the order of those steps matters. Last, a
 * total set on the controller has to appear in a BillAmountCard built over the same source.
 */
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"

#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/payment/jobsheet_bill_card_source.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QTest>

using corvane::BillAmountCard;
using corvane::JobsheetBillCardSource;

// The job sheet controller seen through the bill card's interface.
class JobsheetBillCardSourceTest : public QObject {
    Q_OBJECT
private slots:
    void handsThroughTheControllersMembers() {
        jobsheettest::Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto source = std::make_shared<JobsheetBillCardSource>(f.c);
        QVERIFY(!source->isVoucher());
        // Addresses are compared here and below, so a source returning an equal copy would fail.
        QCOMPARE(source->paymentAmountTrigger(), &c.paymentAmountTrigger);
        QCOMPARE(&source->roundOffAmount(), &c.roundOffAmount);
        QCOMPARE(&source->roundOffFlag(), &c.isRoundOffEnabled);
        QCOMPARE(&source->receivedDiscountController(), &c.receivedDiscountController);
        QCOMPARE(&source->discountPayments(), &c.discountPayments);
        QCOMPARE(source->genericCustomerController(), c.genericCustomerController);
        QVERIFY(source->gstType().get() == std::nullopt);
        QCOMPARE(source->totalAmount().get(), platform::number::Money{});

        // The invoice settings: none until their controller is registered.
        QCOMPARE(source->invoiceTransportationSetting(), std::nullopt);
        QCOMPARE(source->invoiceRoundOffSetting(), std::nullopt);
        // Must follow the two nullopt checks. The source was built earlier, so it has to look the
        // controller up when asked.
        auto invoice = platform::state::Registry::instance().put<corvane::InvoiceSettingController>(
            [] { return std::make_shared<corvane::InvoiceSettingController>(); });
        invoice->isCheckTransportation.set(QStringLiteral("1"));
        QCOMPARE(source->invoiceTransportationSetting(),
                 std::optional<QString>(QStringLiteral("1")));
        // Only the transportation flag was set; "0" is what the untouched round-off setting reads
        // as.
        QCOMPARE(source->invoiceRoundOffSetting(), std::optional<QString>(QStringLiteral("0")));

        // 250.75 has an exact binary form, so fixed2 has nothing to round.
        c.finalTotalAmount.set(platform::number::Money::fromNumberOrZero(250.75));
        BillAmountCard card(source, std::nullopt, {},
                            [](double v) { return platform::number::fixed2(v); });
        QCOMPARE(card.valueOf(QStringLiteral("Total Bill Amount")), QStringLiteral("₹250.75"));
        QVERIFY(card.rowLabels().contains(QStringLiteral("Pending Payment")));
    }
};

VELKORA_TEST(JobsheetBillCardSourceTest)
#include "tst_jobsheet_bill_card_source.moc"
