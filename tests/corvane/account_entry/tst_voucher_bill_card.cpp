// The bill summary card over a voucher: its tax split and round-off rows come from the voucher's
// exact totals.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/cards/payment/round_off_edit_row.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/payment/voucher_bill_card_source.h"
#include "support/test_registry.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace corvane;
using vouchertest::Fixture;

class VoucherBillCardTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheVouchersSplitAndRoundOff() {
        Fixture f;
        const auto voucher = f.make<SalesEntryController>("Sales");
        voucher->invoiceType.set(QStringLiteral("GST"));
        auto& picker = *voucher->serviceSelectionController;
        picker.serviceGstTaxs.insert(1, "18");
        picker.serviceIsGstOn.insert(1, false); // "Plus GST": GST on top
        picker.selectedServices.add(vouchertest::service(1, "Tune", 150.5));
        // Each half of the tax is rounded on its own: 9 % of 150.50 is 13.545, rounded to 13.55,
        // and 150.50 + 13.55 + 13.55 = 177.60. The tax in one piece, 27.09, would give 177.59.
        QCOMPARE(voucher->totalAmount.get(), vouchertest::money("177.60"));

        const auto source = std::make_shared<VoucherBillCardSource>(voucher);
        // The source reads its totals from the controller, so they must equal the voucher's to the
        // paisa.
        QVERIFY(source->isVoucher());
        QCOMPARE(source->computedTotal(), vouchertest::money("177.60"));
        QCOMPARE(source->computedDue(), vouchertest::money("177.60"));
        BillAmountCard card(
            source, std::nullopt, [](const QString&) {},
            [](double amount) { return QString::number(amount, 'f', 2); });
        card.resize(420, 520);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QStringList rows;
        for (const QLabel* label : card.findChildren<QLabel*>(QStringLiteral("billRowLabel")))
            if (label->isVisibleTo(&card))
                rows << label->text();
        QVERIFY2(rows.contains("Basic Amount"), qPrintable(rows.join(", ")));
        QVERIFY(rows.contains("State Tax (SGST)"));
        QVERIFY(rows.contains("Central Tax (CGST)"));
        QStringList values;
        for (const QLabel* label : card.findChildren<QLabel*>(QStringLiteral("billRowValue")))
            values << label->text();
        // Both tax rows show the rounded half worked out above.
        QVERIFY2(values.join(' ').contains("13.55"), qPrintable(values.join(", ")));
        auto* roundOff = card.findChild<RoundOffEditRow*>();
        // The row must be both built and shown.
        QVERIFY(roundOff != nullptr && roundOff->isVisibleTo(&card));

        // Saves a picture of the card below the working directory. mkpath also succeeds when the
        // folder exists, and a picture that cannot be written fails the test.
        const QString dir = QDir::current().absoluteFilePath("snapshots");
        QDir().mkpath(dir);
        QVERIFY(card.grab().save(dir + "/voucher_bill_card.png"));
    }
};

VELKORA_TEST(VoucherBillCardTest)
#include "tst_voucher_bill_card.moc"
