// The purchase bill import: the mapping of a read bill onto a fresh purchase voucher (supplier
// by GSTIN, mobile or name, or a new party; amounts as money to the paisa; the lines; a fault
// midway), the review rows and badges, and the flow from the picked file to the form, with the
// fake file picker and a form page that records what it was opened for.
#include "corvane/account_entry/voucher_fixture.h"
#include "corvane/bill_import/bill_money.h"
#include "corvane/bill_import/bill_texts.h"

#include "corvane/pages/app_pages.h"
#include "corvane/utils/app_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_form_fill.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_button.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_mapping_service.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using platform::number::Money;
using Import = PurchasePdfImportController;
using billtest::money;

namespace {

// An empty GSTIN or phone stays absent in the party and is not stored as an empty text. The name
// goes into both companyName and username.
CustomerListData partyOf(qint64 id, const QString& name, const QString& gstin,
                         const QString& phone) {
    CustomerListData p;
    p.id = id;
    p.companyName = name;
    p.username = name;
    if (!gstin.isEmpty())
        p.gstNumber = gstin;
    if (!phone.isEmpty())
        p.phoneno = phone;
    return p;
}

// Records the form pages the import opens.
struct FormPages {
    // One title for each form opened, in order; an empty list means that the import opened none.
    QStringList titles;
    FormPages() {
        // The hook belongs to the import class as a whole and holds this object's address, so a
        // FormPages must stay where it was made and outlive the flow it watches; its destructor
        // puts an empty hook back. The page handed out is a plain label, so no real form starts
        // its loads.
        Import::setFormPage(
            [this](const std::shared_ptr<PurchaseEntryController>&, const QString& title) {
                titles.append(title);
                return new QLabel(title);
            });
    }
    ~FormPages() { Import::setFormPage({}); }
};

} // namespace

// Each test, and each row of a data table, gets a fresh fixture and voucher from init(). The
// mapping tests call the mapping service on the voucher directly, the flow tests start from the
// picked file, and the last ones open the real form and move the test clock.
class PurchasePdfImportTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vouchertest::Fixture> f;
    std::shared_ptr<PurchaseEntryController> purchase;

    // A file holding `bytes`, handed out by the fake picker next.
    QString queueFile(QTemporaryDir& dir, const QByteArray& bytes) {
        // The name is the same each time, so a second call with the same folder would overwrite
        // the first file. The caller owns the folder and must keep it until the import has read
        // the file.
        const QString path = dir.filePath(QStringLiteral("bill.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // Closed before the path is queued, so the bytes are written out when the import opens the
        // file.
        file.close();
        f->env.fakes.filePicker->queueResult({path});
        return path;
    }
    std::shared_ptr<Import> importer() {
        return platform::state::Registry::instance().put<Import>(std::make_shared<Import>());
    }
    // Null when no review dialog is open, which is how flow() tests for one.
    QWidget* dialogSheet() { return f->env.app->window.findChild<PurchasePdfReviewSheet*>(); }
    // Several rounds, because handling one event can post the next. It does not wait for work that
    // takes time; such checks poll with the QTRY macros.
    void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // The purchase form the import opens, pushed as it pushes it; its first frame fills it from
    // the voucher.
    GenericEntryFormScreen* openForm() {
        // Over the purchase list the import starts from.
        f->env.app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new QLabel(QStringLiteral("list")); },
            QStringLiteral("PurchaseList"));
        // The builder holds its own reference to the voucher, so the voucher is still there
        // whenever the navigator builds the page.
        f->env.app->navigator.push(
            [p = purchase](const platform::nav::RouteSettings&) {
                return AppPages::entryFormPage(QVariant(), p, Import::kImportTitle);
            },
            Import::kFormPageName);
        // Null if another kind of page is on top; the callers check for that before they wait for
        // the form's loads to start.
        return qobject_cast<GenericEntryFormScreen*>(f->env.app->navigator.currentPage());
    }

private slots:
    void init() {
        f = std::make_unique<vouchertest::Fixture>();
        purchase = f->make<PurchaseEntryController>(QStringLiteral("Purchase"));
    }
    void cleanup() {
        // The hook is static and some tests' hooks refer to local variables, so it must be emptied
        // even when a test stops at a failed check; cleanup() runs then too.
        PurchasePdfMappingService::stepHookForTest = {};
        // The test lets go of the voucher before the fixture that made it goes away.
        purchase.reset();
        f.reset();
    }

    // The supplier: GSTIN first, then mobile (a "+91" or "0" prefix dropped), then name; no
    // match with a name is a new party without id; nothing without a name.
    void supplier_data() {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("id"); // 0: a new party; -1: none
        QTest::addColumn<QString>("shown");
        // The bill's name fits no party, but the GSTIN is tried first: party 11 is taken, under
        // its own name.
        QTest::newRow("GSTIN in another case, with blanks")
            << " 24abcde1234f1z5 "
            << ""
            << "Someone Else" << qint64(11) << "Ravi Auto Parts";
        // The stored phone is "98765 43210", so the blank inside it must not matter either.
        QTest::newRow("mobile with +91-") << ""
                                          << "+91-9876543210"
                                          << "" << qint64(12) << "Shree Lubricants";
        QTest::newRow("mobile without prefix") << ""
                                               << "9876543210"
                                               << "" << qint64(12) << "Shree Lubricants";
        QTest::newRow("mobile with a leading 0") << ""
                                                 << "09876543210"
                                                 << "" << qint64(12) << "Shree Lubricants";
        // More than the first word has to fit, as "Shree Lubricants" begins with "Shree" too.
        QTest::newRow("name in another case, with blanks")
            << ""
            << ""
            << " shree AUTO " << qint64(13) << "Shree Auto";
        // Neither the GSTIN nor the name matches anybody, so a new party takes both from the bill.
        QTest::newRow("unmatched name") << "27AAAAA0000A1Z5"
                                        << ""
                                        << "New Supplier" << qint64(0) << "New Supplier";
        // A GSTIN alone is not enough to make a new party.
        QTest::newRow("unmatched GSTIN alone") << "27AAAAA0000A1Z5"
                                               << ""
                                               << "" << qint64(-1) << "";
    }
    void supplier() {
        QFETCH(QString, gstin);
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        QFETCH(qint64, id);
        QFETCH(QString, shown);
        // Only party 11 has a GSTIN and only party 12 a phone, so each matching row can succeed by
        // one route. Party 13 can be found by its name alone.
        f->parties->accountCustomerList.assignAll(
            {partyOf(11, QStringLiteral("Ravi Auto Parts"), QStringLiteral("24ABCDE1234F1Z5"), {}),
             partyOf(12, QStringLiteral("Shree Lubricants"), {}, QStringLiteral("98765 43210")),
             partyOf(13, QStringLiteral("Shree Auto"), {}, {})});
        // The voucher has to look in the same list that was filled just above.
        purchase->genericCustomerController = f->parties;
        PurchasePdfExtractedEntity bill;
        if (!gstin.isEmpty())
            bill.supplierGstNumber = gstin;
        if (!mobile.isEmpty())
            bill.supplierMobile = mobile;
        if (!name.isEmpty())
            bill.supplierName = name;
        purchase->resetForm(true);
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        const std::optional<CustomerListData> party = purchase->selectedParty.get();
        // For -1 there must be no party at all and partyValid must be false. The test ends here,
        // because the checks below read the party.
        if (id < 0) {
            QVERIFY(!party);
            QVERIFY(!purchase->partyValid.get());
            return;
        }
        QVERIFY(party);
        QCOMPARE(party->companyName.value_or(QString()), shown);
        // A new party has no id and reads as 0 here; it counts as a valid choice all the same.
        QCOMPARE(party->id.value_or(0), id);
        QVERIFY(purchase->partyValid.get());
        QVERIFY(!purchase->partyError.get());
        if (id == 0) {
            QCOMPARE(party->username.value_or(QString()), shown);
            QCOMPARE(party->gstNumber.value_or(QString()), gstin);
        }
    }

    // Header fields, the invoice type, "Debit", round-off and discount as money.
    void header_data() {
        QTest::addColumn<QString>("gstType"); // "" : absent
        QTest::addColumn<QString>("igst");    // "" : absent
        QTest::addColumn<QString>("roundOff");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("roundOn");
        QTest::addColumn<QString>("discountText");
        // Round-off and discount are present but zero: round-off stays off, and the discount field
        // stays blank and does not show "0.00".
        QTest::newRow("plain") << ""
                               << ""
                               << "0.0"
                               << "0"
                               << "GST" << false << "";
        // The bill gives no type, but an IGST amount of 36 settles it. A negative round-off
        // switches rounding on as well, and 12.5 is written with two places.
        QTest::newRow("IGST by amount") << ""
                                        << "36"
                                        << "-0.20"
                                        << "12.5"
                                        << "IGST" << true << "12.50";
        // Here the type alone decides, without an amount. 2.675 as a double lies just under the
        // half and would give 2.67; 2.68 shows that the discount is rounded as a decimal.
        QTest::newRow("IGST by type, half paisa discount") << "IGST"
                                                           << ""
                                                           << ""
                                                           << "2.675"
                                                           << "IGST" << false << "2.68";
    }
    void header() {
        QFETCH(QString, gstType);
        QFETCH(QString, igst);
        QFETCH(QString, roundOff);
        QFETCH(QString, discount);
        QFETCH(QString, type);
        QFETCH(bool, roundOn);
        QFETCH(QString, discountText);
        PurchasePdfExtractedEntity bill;
        bill.invoiceNumber = QStringLiteral("RAP/2024/118");
        bill.invoiceDate = QDate(2024, 3, 15);
        if (!gstType.isEmpty())
            bill.gstType = gstType;
        if (!igst.isEmpty())
            bill.igstAmount = Money::fromText(igst);
        if (!roundOff.isEmpty())
            bill.roundOff = Money::fromText(roundOff);
        if (!discount.isEmpty())
            bill.discountAmount = Money::fromText(discount);
        purchase->resetForm(true);
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        QCOMPARE(purchase->invoiceType.get().value_or(QString()), type);
        // No row gives a payment type, yet "Debit" has to be set each time.
        QCOMPARE(purchase->paymentType.get().value_or(QString()), QStringLiteral("Debit"));
        QCOMPARE(purchase->invNumberController->text(), QStringLiteral("RAP/2024/118"));
        // The one bill number fills both the invoice and the document number, and the one bill
        // date fills all three dates below.
        QCOMPARE(purchase->docNumberController->text(), QStringLiteral("RAP/2024/118"));
        QCOMPARE(purchase->invDate.get()->date(), QDate(2024, 3, 15));
        QCOMPARE(purchase->voucherDate.get()->date(), QDate(2024, 3, 15));
        QCOMPARE(purchase->docDate.get()->date(), QDate(2024, 3, 15));
        QVERIFY(purchase->invNumberValid.get());
        QCOMPARE(purchase->isRoundOff.get(), roundOn);
        QCOMPARE(purchase->receivedDiscountController->text(), discountText);
        // The test does not touch this flag itself, so the mapping has to leave it on.
        // isPopulating, in contrast, is up only during the fill and must be down again.
        QVERIFY(purchase->isPdfImport.get());
        QVERIFY(!purchase->isPopulating);
    }

    // One "goods" line per bill line, ids -1..: the bill's quantity, rate, HSN, GST rate and
    // tax amounts (IGST as read); a figure the bill did not confirm stays blank.
    void lines() {
        PurchasePdfExtractedEntity bill;
        for (int i = 0; i < 3; ++i) {
            PurchasePdfExtractedItem item;
            item.itemName = QStringLiteral("Part %1").arg(i + 1);
            if (i == 0)
                item.hsnSac = QStringLiteral("8708");
            item.taxableAmount = *money("250.00");
            if (i != 2) {
                item.quantity = 2.0;
                item.rate = *money("125.0");
            }
            if (i == 0) {
                item.gstPercentage = platform::number::GstRate::fromText(QStringLiteral("18"));
                item.cgstAmount = money("22.50");
                item.sgstAmount = money("22.50");
            }
            if (i == 1) {
                item.gstPercentage = platform::number::GstRate::fromText(QStringLiteral("2.5"));
                item.igstAmount = money("6.25");
            }
            item.totalAmount = *money("295.00");
            bill.items.append(item);
        }
        // The lines as the mapping leaves them, before the voucher's own recalculation (which
        // takes its lines from the picker that the form fills).
        QList<AccountingEntryItem> items;
        // Copies the lines at step 9, when they have been written. It must be set before the
        // mapping runs, and it refers to the local list, so it may not be called after this test.
        PurchasePdfMappingService::stepHookForTest = [this, &items](int step) {
            if (step == 9)
                items = purchase->items.get();
        };
        purchase->resetForm(true);
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // -1, -2 and -3 in the order of the bill; the form test further down finds its picker
            // parts under the same ids.
            QCOMPARE(items.at(i).typeId.value_or(0), qint64(-(i + 1)));
            QCOMPARE(items.at(i).itemType.value_or(QString()), QStringLiteral("goods"));
            QCOMPARE(items.at(i).taxableAmount, std::optional<double>(250.0));
        }
        // The rate is kept as text without trailing zeros. A rate the bill did not give stays
        // absent and does not become "0".
        QCOMPARE(items.at(0).gstTax, std::optional<QString>("18"));
        QCOMPARE(items.at(1).gstTax, std::optional<QString>("2.5"));
        QCOMPARE(items.at(2).gstTax, std::nullopt);
        // An absent amount would read as -1, so the zeros checked here were really written: a tax
        // the bill does not give becomes 0.0, while a missing quantity or rate stays absent.
        QCOMPARE(items.at(0).cgstAmount.value_or(-1), 22.5);
        QCOMPARE(items.at(0).igstAmount.value_or(-1), 0.0);
        QCOMPARE(items.at(1).igstAmount.value_or(-1), 6.25);
        QCOMPARE(items.at(0).quantity, std::optional<double>(2.0));
        QCOMPARE(items.at(0).rate, std::optional<double>(125.0));
        QCOMPARE(items.at(2).quantity, std::nullopt);
        QCOMPARE(items.at(2).rate, std::nullopt);
        QCOMPARE(items.at(0).hsnCode.value_or(QStringLiteral("(none)")), QStringLiteral("8708"));
        // An absent HSN would read "(none)"; the line holds an empty text in its place.
        QCOMPARE(items.at(1).hsnCode.value_or(QStringLiteral("(none)")), QString());
        QCOMPARE(items.at(2).cgstAmount.value_or(-1), 0.0);
        QVERIFY(purchase->itemsValid.get());
        // Writing the lines does not count as a user's edit. This matters later: once itemsChanged
        // is set, the form does not write the bill's totals again.
        QVERIFY(!purchase->itemsChanged.get());
    }

    // A fault midway keeps what was written and still opens the gate.
    void faultMidway() {
        // The throw must be caught inside the mapping, or it would leave this test before its
        // checks. The invoice number is written before step 6 and the supplier is not, so "INV-9"
        // stays and there is no party.
        PurchasePdfMappingService::stepHookForTest = [](int step) {
            if (step == 6)
                throw std::runtime_error("boom");
        };
        PurchasePdfExtractedEntity bill;
        bill.invoiceNumber = QStringLiteral("INV-9");
        bill.supplierName = QStringLiteral("Never Set");
        purchase->resetForm(true);
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        QVERIFY(!purchase->isPopulating);
        QCOMPARE(purchase->invNumberController->text(), QStringLiteral("INV-9"));
        QVERIFY(!purchase->selectedParty.get());
    }

    // The review of a bill with nothing recognised, and the badge colours.
    void reviewOfAnEmptyBill() {
        // A readable text naming no supplier, invoice, date or amount.
        const PurchasePdfExtractedEntity bill = PurchasePdfParserService::parseText(
            QStringLiteral("GSTIN not registered\nGSTIN not given"));
        // Both lines have the word GSTIN but no number after it, so the text counts as readable
        // and yet yields nothing.
        QVERIFY(!bill.isScannedPdf);
        const QList<PurchasePdfReviewSheet::Row> rows = PurchasePdfReviewSheet::rowsOf(bill);
        QStringList shown;
        // Label, value and the auto mark go into one text, so a single comparison covers the
        // wording, the order and which rows are marked.
        for (const auto& row : rows)
            shown.append(row.label + QLatin1Char('=') + row.value +
                         (row.autoFilled ? QStringLiteral(" [auto]") : QString()));
        // Missing texts read "Not detected" and missing amounts ₹0.00. The GST type falls back to
        // "GST" and is the one row marked as filled in automatically.
        QCOMPARE(shown,
                 (QStringList{"Supplier Name=Not detected", "GSTIN Number=Not detected",
                              "Mobile / Email=-- / --", "Invoice / Bill No=Not detected",
                              "Invoice Date=Not detected", "GST Type=GST [auto]",
                              "Taxable Amount=₹0.00", "CGST Amount=₹0.00", "SGST Amount=₹0.00",
                              "IGST Amount=₹0.00", "Grand Total=₹0.00"}));
        QVERIFY(rows.last().bold);
        QCOMPARE(bill.warnings.size(), 3);
        // A bill without items gives one line of explanation and not an empty list.
        QCOMPARE(PurchasePdfReviewSheet::itemTextsOf(bill),
                 QStringList{"No line items parsed. Header totals will still be applied to form."});
        // No figure at all is coloured like a good one. 0.7 is still green and 0.6 already orange,
        // so the limit lies somewhere above 0.6 and no higher than 0.7.
        QCOMPARE(PurchasePdfReviewSheet::badgeColour(std::nullopt),
                 QColor::fromRgba(Shades::green600));
        QCOMPARE(PurchasePdfReviewSheet::badgeColour(0.7), QColor::fromRgba(Shades::green600));
        QCOMPARE(PurchasePdfReviewSheet::badgeColour(0.6),
                 QColor::fromRgba(Shades::materialOrange));
    }

    // The row numbers follow the order listed in the test above: 1 is the GSTIN, 4 the invoice
    // date and 10 the grand total.
    void reviewOfABill() {
        const PurchasePdfExtractedEntity bill =
            PurchasePdfParserService::parseText(billtest::kTaxInvoice.join(QLatin1Char('\n')));
        const QList<PurchasePdfReviewSheet::Row> rows = PurchasePdfReviewSheet::rowsOf(bill);
        // The first of the two GSTINs in the text, put into capitals; the second one is the
        // buyer's.
        QCOMPARE(rows.at(1).value, QStringLiteral("24ABCDE1234F1Z5"));
        QCOMPARE(rows.at(4).value, QStringLiteral("15-03-2024"));
        // 1180.00 + 106.20 + 106.20 = 1392.40: the round-off of -0.40 printed below the grand
        // total is not taken off.
        QCOMPARE(rows.at(10).value, QStringLiteral("₹1392.40"));
        const QStringList items = PurchasePdfReviewSheet::itemTextsOf(bill);
        // This belongs to the first item, Brake Pad Set, with 2 at 450.00. The quantity is shown
        // with one decimal place.
        QCOMPARE(items.at(1), QStringLiteral("Qty: 2.0  |  ₹900.00"));
    }

    // From the picked file to what opens.
    void flow_data() {
        QTest::addColumn<QString>("file"); // "cancel", "empty", "scanned", "garbage", "bill"
        QTest::addColumn<bool>("listThere");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("cancelled") << "cancel" << true << "" << false << QStringList{};
        QTest::newRow("empty file")
            << "empty" << true << Import::kUnreadable << false << QStringList{};
        // There is no text to read, so the import says so and goes straight to the manual form,
        // without the review.
        QTest::newRow("scanned") << "scanned" << true << Import::kScanned << false
                                 << QStringList{"Purchase Entry"};
        // Bytes that are no PDF still open the review, which then carries the failure warning;
        // there is no toast.
        QTest::newRow("garbage") << "garbage" << true << "" << true << QStringList{};
        QTest::newRow("bill") << "bill" << true << "" << true << QStringList{};
        // The page that started the import is gone, so even a good bill opens nothing.
        QTest::newRow("list closed") << "bill" << false << "" << false << QStringList{};
    }
    void flow() {
        QFETCH(QString, file);
        QFETCH(bool, listThere);
        QFETCH(QString, toast);
        QFETCH(bool, dialog);
        QFETCH(QStringList, forms);
        // Made before the import starts, so its hook is in place for the first form. The folder
        // below lives until the test ends, because the file is read later than it is queued.
        FormPages pages;
        QTemporaryDir dir;
        // "cancel" has no branch here: with nothing queued, the fake picker hands out no file.
        if (file == QLatin1String("empty"))
            queueFile(dir, QByteArray());
        else if (file == QLatin1String("scanned"))
            queueFile(dir, billtest::imageOnlyPdf());
        else if (file == QLatin1String("garbage"))
            queueFile(dir, QByteArrayLiteral("this is no PDF"));
        else if (file == QLatin1String("bill"))
            queueFile(dir, billtest::pdfOf(billtest::kTaxInvoice));
        auto import = importer();
        auto* list = new QLabel(QStringLiteral("list"), &f->env.app->window);
        // This pointer becomes null when the label is deleted below, which is how the import can
        // tell that the list has closed.
        QPointer<QWidget> context(list);
        if (!listThere)
            delete list;
        // Started without waiting for its end, since the review dialog may stay open until the
        // user chooses.
        platform::async::fireAndForget(import->pickAndParsePdf(context, purchase));
        settle();
        // The picker is asked once in every row, also when the user cancels or the list is gone.
        QCOMPARE(f->env.fakes.filePicker->requests().size(), 1);
        QCOMPARE(f->env.fakes.filePicker->requests().first().allowedExtensions, QStringList{"pdf"});
        // Reading a file can take longer than settle() allows, so the toast is polled for.
        QTRY_COMPARE(f->env.app->toastText(), toast);
        QCOMPARE(dialogSheet() != nullptr, dialog);
        QCOMPARE(pages.titles, forms);
        // Already down while the review is still open, so the flag covers the reading of the bill
        // and not the time the user takes to choose.
        QVERIFY(!import->parsing.get());
        if (dialog && file == QLatin1String("garbage")) {
            const PurchasePdfExtractedEntity read = PurchasePdfParserService::parseText(QString());
            Q_UNUSED(read);
            QStringList texts;
            // The warning may be part of a longer label, so all label texts are joined and
            // searched together.
            for (QLabel* label : dialogSheet()->findChildren<QLabel*>())
                texts.append(label->text());
            QVERIFY(texts.join(u'|').contains(PurchasePdfParserService::kFailureWarning));
        }
    }

    // A click while a bill is parsed asks for no file.
    void clickWhileParsingIgnored() {
        auto* button = new PurchasePdfImportButton(purchase, &f->env.app->window);
        button->show();
        QCOMPARE(button->accessibleName(), QStringLiteral("Upload PDF Bill"));
        QCOMPARE(button->toolTip(), QStringLiteral("Upload PDF Bill"));
        QCOMPARE(button->height(), PurchasePdfImportButton::kHeight);
        // The flag is set by hand in place of a running import; the spinner has to follow it in
        // both directions.
        button->importController()->parsing.set(true);
        QVERIFY(button->showsSpinner());
        QTest::mouseClick(button, Qt::LeftButton);
        // Gives a late request the chance to show up; without this the 0 below could be read too
        // early.
        settle();
        QCOMPARE(f->env.fakes.filePicker->requests().size(), 0);
        button->importController()->parsing.set(false);
        QVERIFY(!button->showsSpinner());
        // The same click with the flag down does ask for a file, so the 0 above came from the flag
        // and not from a click that missed.
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        QCOMPARE(f->env.fakes.filePicker->requests().size(), 1);
    }

    // The dialog: X means manual entry; outside only closes; "Open Purchase Form" fills the
    // voucher, says so and opens the import form; a saved form reloads the list's page 1.
    void dialogChoices_data() {
        QTest::addColumn<QString>("choice"); // "x", "outside", "open"
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QString>("toast");
        QTest::newRow("X") << "x" << QStringList{"Purchase Entry"} << "";
        QTest::newRow("outside") << "outside" << QStringList{} << "";
        // Only this choice brings the toast, and its form bears the import's own title, where X
        // opens the plain entry form.
        QTest::newRow("open") << "open" << QStringList{"Purchase Entry (PDF Import)"}
                              << Import::kFilled;
    }
    void dialogChoices() {
        QFETCH(QString, choice);
        QFETCH(QStringList, forms);
        QFETCH(QString, toast);
        FormPages pages;
        QTemporaryDir dir;
        queueFile(dir, billtest::pdfOf(billtest::kTaxInvoice));
        f->env.app->navigator.replaceAllNamed(QStringLiteral("/garage"));
        auto import = importer();
        auto* list = new QLabel(QStringLiteral("list"), &f->env.app->window);
        platform::async::fireAndForget(import->pickAndParsePdf(QPointer<QWidget>(list), purchase));
        PurchasePdfReviewSheet* sheet = nullptr;
        // The assignment sits inside the polled condition, so the sheet is looked up again at each
        // try and is set once the bill has been read and the review shows.
        QTRY_VERIFY((sheet = f->env.app->window.findChild<PurchasePdfReviewSheet*>()) != nullptr);
        if (choice == QLatin1String("x")) {
            QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        } else if (choice == QLatin1String("open")) {
            QTest::mouseClick(sheet->openButton(), Qt::LeftButton);
        } else {
            // The widget under the window's corner is the area around the sheet. mouseClick wants
            // a position in that widget's own coordinates, hence the mapping below.
            QWidget* barrier = sheet->window()->childAt(QPoint(2, 2));
            QVERIFY(barrier);
            QTest::mouseClick(barrier, Qt::LeftButton, {},
                              barrier->mapFrom(sheet->window(), QPoint(2, 2)));
        }
        // Every choice closes the sheet, so its pointer must not be used from here on.
        QTRY_VERIFY(f->env.app->window.findChild<PurchasePdfReviewSheet*>() == nullptr);
        settle();
        QCOMPARE(pages.titles, forms);
        QTRY_COMPARE(f->env.app->toastText(), toast);
        if (choice == QLatin1String("open")) {
            QCOMPARE(purchase->invNumberController->text(), QStringLiteral("RAP/2024/118"));
            QVERIFY(purchase->isPdfImport.get());
            // The read bill stays with the voucher, next to the fields that were filled from it.
            QVERIFY(purchase->pdfExtractedData.has_value());
            // Saved: the form closes with true and page 1 of the list is asked again.
            const QString path = QStringLiteral("/api/purchase_list");
            // Counted before the form closes, as the list may have been asked for already;
            // back(true) must add one request.
            const int before = int(f->env.server->requestsTo(path).size());
            QVERIFY(f->env.app->navigator.back(true));
            QVERIFY(f->env.server->waitForRequestsTo(path, before + 1));
        }
    }

    // The form's fill: the mapped lines become picker parts with their texts and GST.
    void formFillPutsTheLinesInThePicker() {
        // Part 1 is confirmed in full, part 2 has no HSN, and part 3 has no quantity, rate or GST
        // rate. The supplier is only a name, which is enough for a valid party at the end.
        PurchasePdfExtractedEntity bill;
        bill.supplierName = QStringLiteral("Ravi Auto Parts");
        PurchasePdfExtractedItem item;
        item.itemName = QStringLiteral("Brake Pad Set");
        item.hsnSac = QStringLiteral("8708");
        item.quantity = 2.0;
        item.rate = *money("125.0");
        item.taxableAmount = *money("250");
        item.gstPercentage = platform::number::GstRate::fromText(QStringLiteral("18"));
        item.totalAmount = *money("295");
        bill.items = {item, item, item};
        bill.items[1].itemName = QStringLiteral("Engine Oil");
        bill.items[1].hsnSac.reset();
        // A line whose quantity, rate and GST rate the bill did not confirm.
        bill.items[2].itemName = QStringLiteral("Labour");
        bill.items[2].quantity.reset();
        bill.items[2].rate.reset();
        bill.items[2].gstPercentage.reset();
        purchase->resetForm(true);
        // The voucher is prepared step by step: the import flag and the read bill first, then the
        // mapped lines, and only then the form, whose first frame reads them.
        purchase->isPdfImport.set(true);
        purchase->applyPdfExtractedPurchaseData(bill.toJson());
        QList<AccountingEntryItem> mapped;
        PurchasePdfMappingService::stepHookForTest = [this, &mapped](int step) {
            if (step == 9)
                mapped = purchase->items.get();
        };
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        // Emptied before the copy is changed, so that a later run of the mapping cannot overwrite
        // it.
        PurchasePdfMappingService::stepHookForTest = {};
        // A line without a rate and one at "0", as a form may hold them.
        mapped[1].gstTax = QStringLiteral("0");
        // The voucher's recalculation during the mapping takes its lines from the picker, which
        // the form has not filled yet, so the copied lines are put back before the form opens.
        purchase->items.assignAll(mapped);
        GenericEntryFormScreen* form = openForm();
        QVERIFY(form);
        // The fill runs in the form's first frame, so the picker can only be checked after this
        // wait.
        QTRY_VERIFY(form->hasStartedLoads());
        GenericServiceSelectionController& picker = *purchase->serviceSelectionController;
        QCOMPARE(picker.selectedVehicleProducts.size(), 3);
        QCOMPARE(picker.selectedVehicleProducts.at(0).id.value_or(0), qint64(-1));
        // The quantity 2.0 and the rate 125.0 appear without a decimal part.
        QCOMPARE(picker.getVehicleProductQuantityTextController(-1)->text(), QStringLiteral("2"));
        QCOMPARE(picker.getvehicleproductsPriceController(-1, {})->text(), QStringLiteral("125"));
        QCOMPARE(picker.getProductHsnController(-1, {})->text(), QStringLiteral("8708"));
        QCOMPARE(picker.productGstTaxs.value(-1), QStringLiteral("18"));
        // A supplier's rate is before tax: GST on top ("Plus GST").
        QVERIFY(!picker.getProductIsGstOn(-1));
        // A rate of 0 is still a rate: it is kept as "0", unlike part 3, which has no entry at
        // all.
        QCOMPARE(picker.productGstTaxs.value(-2), QStringLiteral("0"));
        QVERIFY(!picker.getProductIsGstOn(-2));
        // Blank, not quantity 1, price 0 and GST 18.
        QCOMPARE(picker.getVehicleProductQuantityTextController(-3)->text(), QString());
        QCOMPARE(picker.getvehicleproductsPriceController(-3, {})->text(), QString());
        QCOMPARE(picker.getProductGstTaxController(-3, {})->text(), QString());
        // value() would give an empty text for a missing key as well, so the key itself is
        // checked.
        QVERIFY(!picker.productGstTaxs.contains(-3));
        QVERIFY(purchase->partyValid.get());
        QCOMPARE(purchase->paymentType.get().value_or(QString()), QStringLiteral("Debit"));
        QVERIFY(!purchase->isPopulating);
        QVERIFY(!purchase->itemsChanged.get());
    }

    // The re-apply: the invoice type only when unset or "Without GST"; taxable and the grand
    // total only above 0; the taxes when present, 0 included.
    void reapply_data() {
        QTest::addColumn<QString>("before");  // "" : unset
        QTest::addColumn<QString>("taxable"); // bill's
        QTest::addColumn<QString>("total");   // bill's grand total
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("taxableAfter");
        QTest::addColumn<QString>("totalAfter");
        // 100 + 36 = 136. The bill's IGST amount of 36 decides the type, as the voucher has none.
        QTest::newRow("unset, IGST by amount") << ""
                                               << "100"
                                               << "136"
                                               << "IGST"
                                               << "100.00"
                                               << "136.00";
        QTest::newRow("Without GST") << "Without GST"
                                     << "100"
                                     << "136"
                                     << "IGST"
                                     << "100.00"
                                     << "136.00";
        // The bill has IGST here as well, but a type already chosen is not overwritten.
        QTest::newRow("GST kept") << "GST"
                                  << "100"
                                  << "136"
                                  << "GST"
                                  << "100.00"
                                  << "136.00";
        // 7.00 and 8.00 are the values the test puts on the voucher just before the re-apply; a
        // bill figure of 0 does not replace them.
        QTest::newRow("zero taxable and total kept") << "GST"
                                                     << "0"
                                                     << "0"
                                                     << "GST"
                                                     << "7.00"
                                                     << "8.00";
    }
    void reapply() {
        QFETCH(QString, before);
        QFETCH(QString, taxable);
        QFETCH(QString, total);
        QFETCH(QString, type);
        QFETCH(QString, taxableAfter);
        QFETCH(QString, totalAfter);
        PurchasePdfExtractedEntity bill;
        // The taxes are the same in every row: an IGST of 36 and a CGST that is present but 0.
        bill.igstAmount = *money("36");
        bill.cgstAmount = *money("0");
        bill.taxableAmount = Money::fromText(taxable);
        bill.grandTotal = Money::fromText(total);
        purchase->resetForm(true);
        purchase->isPdfImport.set(true);
        purchase->applyPdfExtractedPurchaseData(bill.toJson());
        GenericEntryFormScreen* form = openForm();
        QVERIFY(form);
        QTRY_VERIFY(form->hasStartedLoads());
        // Lets the form's own first fill finish, which could otherwise write over the values set
        // below.
        settle();
        // What a recalculation leaves before the form's delayed re-apply.
        purchase->invoiceType.set(before.isEmpty() ? std::nullopt : std::optional(before));
        // 7, 8 and 5 differ from every figure of the bill, so what stands afterwards shows whether
        // the re-apply wrote it.
        purchase->taxableAmount.set(*money("7"));
        purchase->totalAmount.set(*money("8"));
        purchase->cgstAmount.set(*money("5"));
        // The test clock is moved by the form's own constant, so the delay passes without real
        // waiting.
        f->env.clock->advance(PurchasePdfFormFill::kReapplyDelayMs);
        QCOMPARE(purchase->invoiceType.get().value_or(QString()), type);
        QCOMPARE(purchase->taxableAmount.get().toFixed2(), taxableAfter);
        QCOMPARE(purchase->totalAmount.get().toFixed2(), totalAfter);
        // From 5 to 0: a tax of 0 on the bill is written, in contrast to a taxable amount of 0.
        QCOMPARE(purchase->cgstAmount.get(), Money{});
        QCOMPARE(purchase->igstAmount.get(), *money("36"));
    }

    // 700 ms later the bill's totals are written again, unless the form is gone or the user
    // has changed the lines meanwhile.
    void delayedReapply_data() {
        QTest::addColumn<QString>("meanwhile"); // "", "form closed", "line changed"
        QTest::addColumn<bool>("billTotals");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("form closed") << "form closed" << false;
        QTest::newRow("line changed at 300 ms") << "line changed" << false;
    }
    void delayedReapply() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, billTotals);
        // The bill's total is 1180.45 while its only line comes to 118, so a total computed from
        // the lines cannot pass for the bill's.
        PurchasePdfExtractedEntity bill;
        bill.taxableAmount = *money("1000");
        bill.grandTotal = *money("1180.45");
        PurchasePdfExtractedItem item;
        item.itemName = QStringLiteral("Filter");
        item.rate = *money("100");
        item.taxableAmount = *money("100");
        item.totalAmount = *money("118");
        bill.items = {item};
        purchase->resetForm(true);
        purchase->isPdfImport.set(true);
        purchase->applyPdfExtractedPurchaseData(bill.toJson());
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        GenericEntryFormScreen* form = openForm();
        QVERIFY(form);
        QTRY_VERIFY(form->hasStartedLoads());
        settle();
        // The starting point for all three rows: after the first fill the bill's total stands.
        QCOMPARE(purchase->totalAmount.get(), *money("1180.45"));
        // A recalculation (settings loaded, a line edited) computes from the lines.
        f->env.clock->advance(300);
        if (meanwhile == QLatin1String("form closed")) {
            // A closed page may be deleted some time after it leaves the navigator, so the guarded
            // pointer is polled until the form is really gone. The voucher lives on, held by the
            // test.
            const QPointer<GenericEntryFormScreen> closing(form);
            QVERIFY(f->env.app->navigator.back());
            QTRY_VERIFY(!closing);
        }
        // Stands for the user's edit of a line, 300 ms after the form was filled.
        if (meanwhile == QLatin1String("line changed"))
            purchase->itemsChanged.set(true);
        // Replaces the bill's total in every row, also after the form has closed, so the last
        // check can tell whether it was written again.
        purchase->calculateTotals();
        const Money computed = purchase->totalAmount.get();
        // Without this difference the last check would pass no matter who wrote the total.
        QVERIFY(computed != *money("1180.45"));
        // 300 + 400 = 700 ms, the full delay. The bill's total may come back only if the form is
        // still open and itemsChanged is not set.
        f->env.clock->advance(400);
        QCOMPARE(purchase->totalAmount.get(), billTotals ? *money("1180.45") : computed);
    }
};

// The class with Q_OBJECT sits in this .cpp, so the moc output has to be included after it for the
// test to link.
VELKORA_TEST(PurchasePdfImportTest)
#include "tst_purchase_pdf_import.moc"
