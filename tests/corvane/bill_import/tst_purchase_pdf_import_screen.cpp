// The bill import as a user meets it: on the purchase list (its route, as the app builds it) the
// "Upload PDF Bill" button, a PDF drawn here handed out by the fake file picker, the review dialog,
// "Open Purchase Form", and the purchase entry form the import opens, filled from the bill.
#include "corvane/account_screens/voucher_list_host.h"
#include "corvane/bill_import/bill_texts.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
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

class PurchasePdfImportScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The app's own purchase form page: another case of this program may have replaced it.
    void init() {
        Import::setFormPage(
            [](std::shared_ptr<PurchaseEntryController> controller, const QString& title) {
                return AppPages::entryFormPage(QVariant(), std::move(controller), title);
            });
    }
    void cleanup() { Import::setFormPage({}); }

    void fromThePurchaseListToTheFilledForm() {
        voucherlisttest::Host host;
        host.f.env.answer(QStringLiteral("purchase_list"), voucherlisttest::kEmptyPage);
        // The supplier as the business keeps it, matched by the bill's GSTIN.
        CustomerListData supplier;
        supplier.id = 44;
        supplier.companyName = QStringLiteral("Ravi Auto Parts");
        supplier.username = QStringLiteral("Ravi");
        supplier.gstNumber = QStringLiteral("24ABCDE1234F1Z5");
        host.f.parties->accountCustomerList.assignAll({supplier});
        host.f.env.answer(QStringLiteral("customer_list"),
                          R"({"status":1,"message":"ok","data":[{"id":44,)"
                          R"("company_name":"Ravi Auto Parts","username":"Ravi",)"
                          R"("gst_number":"24ABCDE1234F1Z5"}]})");
        GenericEntryListScreen* screen =
            host.open(QStringLiteral("/purchaseEntry"), QStringLiteral("purchase_list"));
        QVERIFY(screen);
        auto* button = screen->findChild<PurchasePdfImportButton*>();
        QVERIFY(button && button->isVisible());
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
        QCOMPARE(host.f.env.fakes.filePicker->requests().size(), 1);
        QTest::mouseClick(sheet->openButton(), Qt::LeftButton);

        GenericEntryFormScreen* form = nullptr;
        QTRY_VERIFY((form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage())) !=
                        nullptr &&
                    form->hasOpened());
        customertest::settle();
        QCOMPARE(form->screenTitle(), Import::kImportTitle);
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
        QCOMPARE(picker.getVehicleProductQuantityTextController(-1)->text(), QStringLiteral("2"));
        QCOMPARE(picker.getvehicleproductsPriceController(-1, {})->text(), QStringLiteral("450"));

        // Closed unsaved: the list is there again and the purchase controller is clean.
        QVERIFY(host.navigator.back());
        QTRY_VERIFY(host.navigator.currentPage() == screen);
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!purchase.isPdfImport.get());
        QVERIFY(!purchase.pdfExtractedData);
    }
};

VELKORA_TEST(PurchasePdfImportScreenTest)
#include "tst_purchase_pdf_import_screen.moc"
