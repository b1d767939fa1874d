// The bill import as a user meets it: on the purchase list (its route, as the app builds it) the
// "Upload PDF Bill" button, a PDF drawn here handed out by the fake file picker, the review dialog,
// "Open Purchase Form", and the purchase entry form the import opens, filled from the bill.
#include "corvane/account_screens/voucher_form_host.h"
#include "corvane/account_screens/voucher_list_host.h"
#include "corvane/bill_import/bill_texts.h"
#include "support/test_paths.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_button.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "support/test_registry.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using Import = PurchasePdfImportController;

namespace {

// A bill that cannot be opened gives an empty array, not a failure here; pickBill() would then
// hand out an empty file, so a missing bill shows only later, when the review sheet is checked.
QByteArray importedBillBytes(const QString& name) {
    QFile file(testsupport::testDataDir() + QStringLiteral("/supplier_bills/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one name goes into both companyName and username. An empty gstin makes a supplier who can be
// told apart only by id and name.
CustomerListData supplierWith(qint64 id, const QString& name, const QString& gstin) {
    CustomerListData supplier;
    supplier.id = id;
    supplier.companyName = name;
    supplier.username = name;
    supplier.gstNumber = gstin;
    return supplier;
}

// Gives "(none)" for a key that is absent and equally for a value that is not a JSON string. The
// comparisons on a saved body therefore also check that amounts and ids are sent as text: a bare
// number 45 would read as "(none)", not "45".
QString bodyText(const boost::json::object& body, const char* key) {
    const boost::json::value* value = body.if_contains(key);
    if (value == nullptr || !value->is_string())
        return QStringLiteral("(none)");
    // The length is passed along, so the text is not cut at an embedded zero byte.
    return QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()));
}

} // namespace

// Each slot builds its own Host, so requests, pages and suppliers do not carry over between them;
// what they share is the form page set in init() and the folder dir_. pickBill() stands outside
// the slots section because Qt Test runs every private slot as a test function.
class PurchasePdfImportScreenTest : public QObject {
    Q_OBJECT

private:
    // Picks a bill of supplier_bills/ through "Upload PDF Bill"; false when the button is not
    // there.
    bool pickBill(voucherlisttest::Host& host, GenericEntryListScreen* screen, const char* name) {
        // Looked up anew on each call below the list screen. A missing or hidden button returns
        // before anything is queued, so no file is left waiting in the fake picker.
        auto* button = screen->findChild<PurchasePdfImportButton*>();
        if (button == nullptr || !button->isVisible())
            return false;
        // The bill is copied under its own name into the temporary folder, and the copy's path is
        // what the picker hands out. Picking the same bill in two slots simply overwrites the
        // copy, since WriteOnly truncates.
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(importedBillBytes(QString::fromLatin1(name)));
        // Closing flushes the buffered bytes; without it the import could read a short file.
        file.close();
        // Queued before the click, because QTest::mouseClick delivers the event at once and the
        // picker may be asked while it is still running.
        host.f.env.fakes.filePicker->queueResult({path});
        QTest::mouseClick(button, Qt::LeftButton);
        // True says only that the button was clicked. The review sheet comes up later, so callers
        // wait for it with QTRY_VERIFY.
        return true;
    }
    // Belongs to the test object, so the copied bills stay on disk until after the last slot.
    QTemporaryDir dir_;

private slots:
    // The app's own purchase form page: another case of this program may have replaced it.
    void init() {
        Import::setFormPage(
            [](std::shared_ptr<PurchaseEntryController> controller, const QString& title) {
                return AppPages::entryFormPage(QVariant(), std::move(controller), title);
            });
    }
    // Qt Test runs this after each slot, also after a failed one, so the page set in init() does
    // not stay behind for other cases.
    void cleanup() { Import::setFormPage({}); }

    // Supplier bills as printed, from the "Upload PDF Bill" button to the form: A's lines carry
    // the bill's quantity, price, HSN and GST rate, and the voucher recalculated from them is
    // the bill; C saved records the bill's round-off and total; a bill that does not add up
    // shows its warning in the review, and no form opens before the user chooses.
    void supplierBillToTheForm() {
        // One host serves three bills in a row. Before each further pick the list must be the
        // current page again, the former sheet gone and the dialog lock released; a failed check
        // leaves the slot, so the later bills are then not tried.
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("purchase_list"), voucherlisttest::kEmptyPage);
        host.f.parties->accountCustomerList.assignAll({supplierWith(
            44, QStringLiteral("Shree Ganesh Auto Parts"), QStringLiteral("24AAACG1234H1Z6"))});
        GenericEntryListScreen* screen =
            host.open(QStringLiteral("/purchaseEntry"), QStringLiteral("purchase_list"));
        QVERIFY(screen);
        QWidget& window = host.f.env.app->window;
        PurchasePdfReviewSheet* sheet = nullptr;
        QVERIFY(pickBill(host, screen, "invoice_a_intrastate.pdf"));
        // The assignment sits inside the condition, so each polling round searches again and sheet
        // holds the found widget once the wait succeeds. The search starts at the app window, not
        // at the list screen.
        QTRY_VERIFY((sheet = window.findChild<PurchasePdfReviewSheet*>()) != nullptr);
        QCOMPARE(sheet->findChildren<QWidget*>(QStringLiteral("purchasePdfItem")).size(), 3);
        // For a bill that adds up the warnings widget must not exist at all; being hidden would
        // not be enough.
        QVERIFY(!sheet->findChild<QWidget*>(QStringLiteral("purchasePdfWarnings")));
        QTest::mouseClick(sheet->openButton(), Qt::LeftButton);
        GenericEntryFormScreen* form = nullptr;
        // The cast gives null while the list or another page is current, and hasOpened() is asked
        // only after that check. Being the current page is not taken as enough, since the fields
        // are read next.
        QTRY_VERIFY((form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage())) !=
                        nullptr &&
                    form->hasOpened());
        customertest::settle();
        // The cast is unchecked. It holds because the form page set in init() takes a
        // PurchaseEntryController.
        auto& purchase = static_cast<PurchaseEntryController&>(form->controller());
        GenericServiceSelectionController& picker = *purchase.serviceSelectionController;
        QCOMPARE(picker.selectedVehicleProducts.size(), 3);
        const QStringList quantities{"4", "2", "3"};
        const QStringList prices{"1450", "1275.5", "385"};
        const QStringList codes{"27101980", "87083000", "84213100"};
        const QStringList rates{"18", "28", "18"};
        for (int i = 0; i < 3; ++i) {
            // Imported lines are addressed by negative ids in the order of the bill: rows 0, 1 and
            // 2 are -1, -2 and -3.
            const qint64 id = -(i + 1);
            // The fields are compared as typed text, so the form of the number counts too: the
            // price is "1275.5", without a trailing zero.
            QCOMPARE(picker.getVehicleProductQuantityTextController(id)->text(), quantities.at(i));
            QCOMPARE(picker.getvehicleproductsPriceController(id, {})->text(), prices.at(i));
            QCOMPARE(picker.getProductHsnController(id, {})->text(), codes.at(i));
            QCOMPARE(picker.getProductGstTaxController(id, {})->text(), rates.at(i));
        }
        // The voucher's own recalculation from those lines is the bill.
        purchase.syncAndCalculate();
        QCOMPARE(purchase.invoiceType.get(), std::optional<QString>(GenericEntryController::kGst));
        // 4 × 1450 + 2 × 1275.50 + 3 × 385 = 5800 + 2551 + 1155 = 9506.
        QCOMPARE(purchase.taxableAmount.get().toFixed2(), QStringLiteral("9506.00"));
        // Each line is taxed at its own rate: 18% of 5800 is 1044.00, 28% of 2551 is 714.28 and
        // 18% of 1155 is 207.90, together 1966.18.
        QCOMPARE(purchase.totalTax.get().toFixed2(), QStringLiteral("1966.18"));
        // 9506.00 + 1966.18 = 11472.18, which comes down to the whole amount 11472.00.
        QCOMPARE(purchase.finalTotalAmount.get().toFixed2(), QStringLiteral("11472.00"));
        // Bill A is left unsaved. The same list screen object must come back, since the later
        // picks go on using this pointer.
        QVERIFY(host.navigator.back());
        QTRY_VERIFY(host.navigator.currentPage() == screen);
        customertest::settle();

        // C, saved: the supplier's round-down stands.
        host.f.parties->accountCustomerList.assignAll(
            {supplierWith(45, QStringLiteral("OM SAI TYRES & WHEEL ALIGNMENT"),
                          QStringLiteral("27AAJFO5566B1Z6"))});
        // Put in place before the form is submitted, so that the save finds its answer.
        host.f.env.answer(QStringLiteral("purchase_add"), voucherformtest::ok());
        // Until the first sheet is gone, the next search could find it at once and the test would
        // click the button of bill A's review.
        QTRY_VERIFY(window.findChild<PurchasePdfReviewSheet*>() == nullptr);
        // The app-wide dialog lock is let go a moment after the last dialog closed.
        host.f.env.clock->advance(AppDialogHelper::releaseDelayMs);
        QVERIFY(pickBill(host, screen, "invoice_c_plaintext.pdf"));
        QTRY_VERIFY((sheet = window.findChild<PurchasePdfReviewSheet*>()) != nullptr);
        QCOMPARE(sheet->findChildren<QWidget*>(QStringLiteral("purchasePdfItem")).size(), 3);
        QVERIFY(!sheet->findChild<QWidget*>(QStringLiteral("purchasePdfWarnings")));
        QTest::mouseClick(sheet->openButton(), Qt::LeftButton);
        QTRY_VERIFY((form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage())) !=
                        nullptr &&
                    form->hasOpened());
        customertest::settle();
        auto& saving = static_cast<PurchaseEntryController&>(form->controller());
        // Bill A came out as kGst and this one as kIgst, so the tax is expected under igst_amount
        // in the saved body.
        QCOMPARE(saving.invoiceType.get(), std::optional<QString>(GenericEntryController::kIgst));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // Bill A was never submitted, so the first purchase_add request of this host is bill C's.
        QVERIFY(host.f.env.waitFor(QStringLiteral("purchase_add"), 1));
        const boost::json::object body =
            customertest::bodyOf(host.f.env.requestsTo(QStringLiteral("purchase_add")).last());
        QCOMPARE(bodyText(body, "taxable_amount"), QStringLiteral("16410.00"));
        QCOMPARE(bodyText(body, "igst_amount"), QStringLiteral("4509.80"));
        // 16410.00 + 4509.80 = 20919.80. Rounding to the nearest whole amount would give 20920.00
        // with +0.20; -0.80 and 20919.00 show that the bill's own figure was kept. Bill A cannot
        // show this, as its 0.18 goes down either way.
        QCOMPARE(bodyText(body, "round_off_amount"), QStringLiteral("-0.80"));
        QCOMPARE(bodyText(body, "final_total_amount"), QStringLiteral("20919.00"));
        // Nothing calls back() here: a successful save has to return to the list by itself.
        QTRY_VERIFY(host.navigator.currentPage() == screen);
        customertest::settle();

        // A bill whose lines fall short of its taxable value: the warning, and no form yet.
        QTRY_VERIFY(window.findChild<PurchasePdfReviewSheet*>() == nullptr);
        host.f.env.clock->advance(AppDialogHelper::releaseDelayMs);
        QVERIFY(pickBill(host, screen, "invoice_e_mismatch.pdf"));
        QTRY_VERIFY((sheet = window.findChild<PurchasePdfReviewSheet*>()) != nullptr);
        auto* warnings = sheet->findChild<QWidget*>(QStringLiteral("purchasePdfWarnings"));
        // isVisibleTo() asks whether the widget would show whenever the sheet does, so the check
        // does not hang on the state of the window around it.
        QVERIFY(warnings && warnings->isVisibleTo(sheet));
        QStringList shown;
        for (const QLabel* text : warnings->findChildren<QLabel*>())
            shown.append(text->text());
        // The labels are joined by line breaks, so the sentence must stand whole within one label;
        // the order of the labels does not matter. On failure the joined text is printed.
        QVERIFY2(shown.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("Line Items Mismatch Warning: Items' taxable value "
                                              "(₹1900.00) does not match the bill's taxable "
                                              "value (₹2000.00).")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        // The sheet's open button has not been clicked for this bill, so the list must still be
        // the current page.
        QVERIFY(host.navigator.currentPage() == screen);
    }

    // With purchase numbering on, the imported bill keeps the supplier's printed number as its
    // invoice number and takes the running number as its voucher number; the supplier is found
    // in the whole account list although a party search left the shown list narrowed.
    void numberedImportKeepsTheSuppliersNumber() {
        // The helper's cache outlives a single host. Settings left by an earlier case could
        // otherwise be used in place of the ones answered below.
        corvane::InvoiceSequenceHelper::clearCache();
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("purchase_list"), voucherlisttest::kEmptyPage);
        // The last number 41 makes the next one 42, shown as "042"; with the prefix on and the
        // year off, the full voucher number is "PUR-042".
        host.f.env.answer(QStringLiteral("voucher_number_setting_list"),
                          R"({"status":1,"voucher_number_settings":[{"id":2,)"
                          R"("voucher_type":"purchase_voucher","show_voucher_number":"on",)"
                          R"("show_prefix":"on","prefix":"PUR","last_number":41,)"
                          R"("show_year":"off"}]})");
        host.f.env.answer(QStringLiteral("purchase_add"), voucherformtest::ok());
        const CustomerListData supplier =
            supplierWith(45, QStringLiteral("OM SAI TYRES & WHEEL ALIGNMENT"),
                         QStringLiteral("27AAJFO5566B1Z6"));
        const CustomerListData other =
            supplierWith(46, QStringLiteral("Shree Ganesh Auto Parts"), QString());
        // The wanted supplier, 45, is only in the cache, while the shown list holds just 46.
        // Searching the shown list alone would miss it, and taking the first cached entry would
        // give the wrong party.
        host.f.parties->accountCustomerCache.assignAll({other, supplier});
        host.f.parties->accountCustomerList.assignAll({other});
        GenericEntryListScreen* screen =
            host.open(QStringLiteral("/purchaseEntry"), QStringLiteral("purchase_list"));
        QVERIFY(screen);
        // A search of the party picker narrowed the shown list meanwhile.
        host.f.parties->accountCustomerList.assignAll({other});
        PurchasePdfReviewSheet* sheet = nullptr;
        QVERIFY(pickBill(host, screen, "invoice_c_plaintext.pdf"));
        QTRY_VERIFY((sheet = host.f.env.app->window.findChild<PurchasePdfReviewSheet*>()) !=
                    nullptr);
        QTest::mouseClick(sheet->openButton(), Qt::LeftButton);
        GenericEntryFormScreen* form = nullptr;
        QTRY_VERIFY((form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage())) !=
                        nullptr &&
                    form->hasOpened());
        auto& purchase = static_cast<PurchaseEntryController&>(form->controller());
        // Polled, because the running number may arrive after the form has opened. The field holds
        // the digits without the prefix.
        QTRY_COMPARE(purchase.voucherNumberController->text(), QStringLiteral("042"));
        customertest::settle();
        QCOMPARE(purchase.invNumberController->text(), QStringLiteral("OST/2024-25/1432"));
        // With no party selected, value_or() supplies an empty record, so the comparison fails
        // with a message and no empty optional is read.
        QCOMPARE(purchase.selectedParty.get().value_or(CustomerListData()).id,
                 std::optional<qint64>(45));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(host.f.env.waitFor(QStringLiteral("purchase_add"), 1));
        const boost::json::object body =
            customertest::bodyOf(host.f.env.requestsTo(QStringLiteral("purchase_add")).last());
        QCOMPARE(bodyText(body, "inv_number"), QStringLiteral("OST/2024-25/1432"));
        // The prefix, absent from the field's "042", is joined on for the saved body, while
        // inv_number stays as the supplier printed it.
        QCOMPARE(bodyText(body, "voucher_number"), QStringLiteral("PUR-042"));
        QCOMPARE(bodyText(body, "party_user_id"), QStringLiteral("45"));
        // The numbering settings answered in this slot must not reach cases that expect numbering
        // to be off.
        corvane::InvoiceSequenceHelper::clearCache();
    }

    // Follows one drawn PDF through the whole path and then closes the form unsaved, checking the
    // notices around the import as well as the filled fields.
    void fromThePurchaseListToTheFilledForm() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("purchase_list"), voucherlisttest::kEmptyPage);
        // The supplier as the business keeps it, matched by the bill's GSTIN.
        CustomerListData supplier;
        supplier.id = 44;
        supplier.companyName = QStringLiteral("Ravi Auto Parts");
        // Differs from the company name on purpose of the check further down: the party field must
        // show "Ravi Auto Parts", not "Ravi".
        supplier.username = QStringLiteral("Ravi");
        supplier.gstNumber = QStringLiteral("24ABCDE1234F1Z5");
        host.f.parties->accountCustomerList.assignAll({supplier});
        // Holds the same supplier as the list set above, so a reload of the accounts would still
        // match id 44.
        host.f.env.answer(QStringLiteral("customer_list"),
                          R"({"status":1,"message":"ok","data":[{"id":44,)"
                          R"("company_name":"Ravi Auto Parts","username":"Ravi",)"
                          R"("gst_number":"24ABCDE1234F1Z5"}]})");
        GenericEntryListScreen* screen =
            host.open(QStringLiteral("/purchaseEntry"), QStringLiteral("purchase_list"));
        QVERIFY(screen);
        auto* button = screen->findChild<PurchasePdfImportButton*>();
        QVERIFY(button && button->isVisible());
        // The button must sit inside the place the list screen keeps for it, not just anywhere on
        // the page.
        QVERIFY(screen->importSlot()->isAncestorOf(button));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ravi_bill.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(billtest::pdfOf(billtest::kTaxInvoice));
        file.close();
        host.f.env.fakes.filePicker->queueResult({path});
        QTest::mouseClick(button, Qt::LeftButton);
        PurchasePdfReviewSheet* sheet = nullptr;
        QTRY_VERIFY((sheet = host.f.env.app->window.findChild<PurchasePdfReviewSheet*>()) !=
                    nullptr);
        // One click must ask the picker exactly once.
        QCOMPARE(host.f.env.fakes.filePicker->requests().size(), 1);
        QTest::mouseClick(sheet->openButton(), Qt::LeftButton);

        GenericEntryFormScreen* form = nullptr;
        QTRY_VERIFY((form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage())) !=
                        nullptr &&
                    form->hasOpened());
        customertest::settle();
        QCOMPARE(form->screenTitle(), Import::kImportTitle);
        // Polled, as the toast may come up after the form has opened.
        QTRY_COMPARE(host.f.env.app->toastText(), Import::kFilled);
        auto* notice = form->findChild<QWidget*>(QStringLiteral("pdfImportNotice"));
        QVERIFY(notice && notice->isVisibleTo(form));
        auto& purchase = static_cast<PurchaseEntryController&>(form->controller());
        QVERIFY(purchase.isPdfImport.get());
        QCOMPARE(purchase.selectedParty.get().value_or(CustomerListData()).id,
                 std::optional<qint64>(44));
        QCOMPARE(form->partyTextController().text(), QStringLiteral("Ravi Auto Parts"));
        QCOMPARE(purchase.invNumberController->text(), QStringLiteral("RAP/2024/118"));
        QCOMPARE(purchase.paymentType.get().value_or(QString()), QStringLiteral("Debit"));
        GenericServiceSelectionController& picker = *purchase.serviceSelectionController;
        QCOMPARE(picker.selectedVehicleProducts.size(), 2);
        QCOMPARE(picker.selectedVehicleProducts.at(0).name.value_or(QString()),
                 QStringLiteral("Brake Pad Set"));
        // Id -1 is the first line of the bill, the same one checked by name at index 0.
        QCOMPARE(picker.getVehicleProductQuantityTextController(-1)->text(), QStringLiteral("2"));
        QCOMPARE(picker.getvehicleproductsPriceController(-1, {})->text(), QStringLiteral("450"));

        // Closed unsaved: the list is there again and the purchase controller is clean.
        QVERIFY(host.navigator.back());
        QTRY_VERIFY(host.navigator.currentPage() == screen);
        customertest::settle();
        // Objects released with deleteLater() are destroyed only when this event is handled.
        // Sending it now makes the closed page's teardown run before the two checks on what it
        // leaves behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!purchase.isPdfImport.get());
        QVERIFY(!purchase.pdfExtractedData);
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, not in a header.
VELKORA_TEST(PurchasePdfImportScreenTest)
#include "tst_purchase_pdf_import_screen.moc"
