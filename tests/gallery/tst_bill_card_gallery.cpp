// Renders the bill summary card and its inline edit rows to PNG files under gallery/ beside
// this test program, for people to look at: the three rows with and without messages, a job
// sheet bill with recorded payments and a voucher bill.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/widget_cards_payment/fake_bill_source.h"
#include "corvane/widget_payment/payment_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/cards/payment/discount_edit_row.h"
#include "corvane/widget/cards/payment/round_off_edit_row.h"
#include "corvane/widget/cards/payment/transport_edit_row.h"
#include "platform/number/amount.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using billtest::FakeBillSource;
using corvane::BillAmountCard;
using gallerytest::galleryDir;

namespace {

// Fills a fake bill source with amounts, builds the edit rows or the whole bill card on it, and
// saves the result as a picture. Each test sets the source up before it shows the widget, and this
// helper settles pending work before grabbing. A failed QVERIFY in here returns only from the
// helper, so the caller still runs its remaining lines, including the deletion of the card.
void saveBillCard(QWidget* widget, const QString& name) {
    paytest::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Rounds first, so the text is made from the rounded value. Both card tests pass this function in
// as the card's amount formatter.
QString amountText(double value) {
    return platform::number::textWithoutPointZero(platform::number::roundTo2(value));
}

} // namespace

class BillCardGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void editRows_data() {
        QTest::addColumn<bool>("messages");
        QTest::newRow("plain") << false;
        QTest::newRow("messages") << true;
    }
    void editRows() {
        QFETCH(bool, messages);
        // One source is shared by the three rows and the test, which is how text set on it below
        // reaches the transport and discount rows.
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(1234.5));
        QWidget page;
        page.setStyleSheet(QStringLiteral("background: white;"));
        auto* column = new QVBoxLayout(&page);
        auto* transport = new corvane::TransportEditRow(source, &page);
        auto* discount = new corvane::DiscountEditRow(source, &page);
        auto* roundOff = new corvane::RoundOffEditRow(source, &page);
        // The round-off row gets its total separately, so keep this equal to the withTax amount
        // above.
        roundOff->setTotal(billtest::money(1234.5));
        column->addWidget(transport);
        column->addWidget(discount);
        column->addWidget(roundOff);
        // Each value is chosen to be a poor fit for a bill of 1234.5: -5 is below zero, 1500 is
        // more than the bill, and adding 0.2 gives 1234.7, not a whole amount. Setting text is
        // followed by an explicit apply call because no key is pressed here. The round-off text is
        // held by its row, not by the source.
        if (messages) {
            source->transport.setText(QStringLiteral("-5"));
            transport->applyTransport();
            source->discount.setText(QStringLiteral("1500"));
            discount->applyDiscount();
            roundOff->text().setText(QStringLiteral("0.2"));
            roundOff->applyRoundOff();
        }
        page.resize(380, 220);
        page.show();
        // The data tag ends the file name, giving bill_edit_rows_plain and
        // bill_edit_rows_messages, so renaming a row renames its picture.
        saveBillCard(&page, QStringLiteral("bill_edit_rows_") +
                                QString::fromLatin1(QTest::currentDataTag()));
    }

    // The amounts agree with each other: 1000.5 + 90 + 90 = 1180.5, and 0.5 of round-off makes
    // 1181. Payments of 500.5 + 250 + 50.5 come to 801, leaving the 380 due. Change one and the
    // others must follow.
    void jobSheetBill() {
        paytest::Fixture f;
        auto s = std::make_shared<FakeBillSource>();
        s->transportationSetting = s->roundOffSetting = QStringLiteral("1");
        s->total = billtest::money(1180.5);
        s->dueAmount = billtest::money(380);
        s->withTax.set(billtest::money(1180.5));
        s->taxableJob.set(billtest::money(1000.5));
        s->sgstJob.set(billtest::money(90));
        s->cgstJob.set(billtest::money(90));
        s->finalTotal.set(billtest::money(1181));
        s->roundOff.set(billtest::money(0.5));
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(77, 1181)});
        s->advances.assignAll({billtest::advance(1, 500.5, QStringLiteral("HDFC Current"))});
        s->received.assignAll({billtest::receivedPayment(2, 250, QStringLiteral("Cash In Hand"))});
        s->discounts.assignAll({billtest::discountPayment(3, 50.5)});
        auto* card = new BillAmountCard(
            s, QStringLiteral("77"), [](const QString&) {}, amountText);
        // The height comes from the size hint, so the source has to be filled before the card is
        // built and measured.
        card->resize(400, card->sizeHint().height());
        card->show();
        saveBillCard(card, QStringLiteral("bill_card_jobsheet"));
        // The card has no parent, so nothing else deletes it.
        delete card;
    }

    // A voucher uses its own total field and has no job id, hence the nullopt below. Taxable
    // 2000.4 plus 360 IGST gives 2360.4, and with no round-off set the final total is the same.
    void voucherBill() {
        paytest::Fixture f;
        auto s = std::make_shared<FakeBillSource>(true);
        s->transportationSetting = s->roundOffSetting = QStringLiteral("1");
        s->voucherTotal.set(billtest::money(2360.4));
        s->gstSetting = true;
        s->taxable.set(billtest::money(2000.4));
        s->igst.set(billtest::money(360));
        s->tax.set(billtest::money(360));
        s->gst.set(QStringLiteral("IGST"));
        s->finalTotal.set(billtest::money(2360.4));
        auto* card = new BillAmountCard(
            s, std::nullopt, [](const QString&) {}, amountText);
        card->resize(400, card->sizeHint().height());
        card->show();
        saveBillCard(card, QStringLiteral("bill_card_voucher"));
        delete card;
    }
};

VELKORA_TEST(BillCardGalleryTest)
#include "tst_bill_card_gallery.moc"
