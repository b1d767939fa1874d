// A purchase form opened on a bill read from a PDF: the notice above the header, the bill's lines
// in the item picker from the form's first frame, and the bill's totals written back once more a
// moment later (on the app's clock) unless the lines were changed meanwhile.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_form_fill.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_mapping_service.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>

using namespace corvane;
using platform::number::Money;
using voucherformtest::Host;
using voucherformtest::run;
using vouchertest::money;

namespace {

// A bill of two lines, the second without an HSN code, with its own totals.
PurchasePdfExtractedEntity bill() {
    PurchasePdfExtractedEntity bill;
    bill.supplierName = QStringLiteral("Ravi Auto Parts");
    bill.invoiceNumber = QStringLiteral("B-77");
    bill.taxableAmount = money("450");
    bill.grandTotal = money("531");
    PurchasePdfExtractedItem item;
    item.itemName = QStringLiteral("Brake Pad Set");
    item.hsnSac = QStringLiteral("8708");
    item.quantity = 2.0;
    item.rate = money("125.0");
    item.taxableAmount = money("250");
    item.totalAmount = money("295");
    bill.items = {item, item};
    bill.items[1].itemName = QStringLiteral("Engine Oil");
    bill.items[1].hsnSac.reset();
    bill.items[1].quantity = 1.0;
    bill.items[1].rate = money("200");
    bill.items[1].taxableAmount = money("200");
    bill.items[1].totalAmount = money("236");
    return bill;
}

std::shared_ptr<PurchaseEntryController> importedPurchase(Host& host) {
    auto purchase = std::static_pointer_cast<PurchaseEntryController>(
        vouchertest::makeKind(host.f, "Purchase"));
    const PurchasePdfExtractedEntity read = bill();
    purchase->resetForm(true);
    purchase->isPdfImport.set(true);
    purchase->applyPdfExtractedPurchaseData(read.toJson());
    PurchasePdfMappingService::applyExtractedDataToController(*purchase, read);
    return purchase;
}

} // namespace

class VoucherFormPdfFillTest : public QObject {
    Q_OBJECT

private slots:
    // The opened form shows the notice and the bill's lines as picked parts.
    void firstFrameFillsThePicker() {
        Host host;
        const auto purchase = importedPurchase(host);
        auto* form =
            host.open(purchase, std::nullopt, QStringLiteral("Purchase Entry (PDF Import)"));
        QVERIFY(form);
        QVERIFY(!purchase->isEditMode.get());
        auto* notice = form->findChild<QWidget*>(QStringLiteral("pdfImportNotice"));
        QVERIFY(notice && notice->isVisibleTo(form));
        bool noticeText = false;
        for (auto* label : notice->findChildren<QLabel*>())
            noticeText = noticeText || label->text() == PurchasePdfFormFill::kNotice;
        QVERIFY(noticeText);
        GenericServiceSelectionController& picker = *purchase->serviceSelectionController;
        QCOMPARE(picker.selectedVehicleProducts.size(), 2);
        QCOMPARE(picker.getVehicleProductQuantityTextController(-1)->text(), QStringLiteral("2"));
        QCOMPARE(picker.getvehicleproductsPriceController(-1, {})->text(), QStringLiteral("125"));
        QCOMPARE(picker.getProductHsnController(-1, {})->text(), QStringLiteral("8708"));
        QCOMPARE(picker.getvehicleproductsPriceController(-2, {})->text(), QStringLiteral("200"));
        QVERIFY(purchase->partyValid.get());
        QCOMPARE(form->partyTextController().text(), QStringLiteral("Ravi Auto Parts"));
        QVERIFY(!purchase->itemsChanged.get());
    }

    // The bill's totals are written again 700 ms after the fill; a line changed meanwhile keeps
    // the user's totals.
    void delayedTotals_data() {
        QTest::addColumn<bool>("changeLine");
        QTest::newRow("untouched") << false;
        QTest::newRow("line changed") << true;
    }
    void delayedTotals() {
        QFETCH(bool, changeLine);
        Host host;
        const auto purchase = importedPurchase(host);
        auto* form = host.open(purchase);
        QVERIFY(form);
        const Money billTotal = money("531");
        if (changeLine) {
            purchase->serviceSelectionController->getvehicleproductsPriceController(-2, {})
                ->setText(QStringLiteral("300"));
            purchase->itemsChanged.set(true);
        }
        purchase->finalTotalAmount.set(Money{});
        run(host, PurchasePdfFormFill::kReapplyDelayMs + 100);
        QCOMPARE(purchase->finalTotalAmount.get() == billTotal, !changeLine);
    }
};

VELKORA_TEST(VoucherFormPdfFillTest)
#include "tst_voucher_form_pdf_fill.moc"
