// Renders the voucher entry form to gallery/voucher_form_*.png beside this test program, at
// 1280 px: a new voucher of seven kinds, a stored sale opened for editing, a sale's return, a
// journal's lines balanced and not, a cash voucher's details with and without the cheque block,
// the remark open and a purchase filled from a PDF bill.
// Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_mapping_service.h"
#include "corvane/widget/suggestion_overlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using namespace corvane;

namespace {

// Opens voucher forms on controllers made for a given kind and brings them into a state by record,
// by controller values or by simulated input. The pictures of the forms go through
// saveVoucherForm(), which settles the window, ends its animations and refuses to save while a
// shown control lacks an accessible name. The controller is shared between test and form, so
// values may be set before the form opens or while it is shown. Where a test needs the party list,
// its answer is set before opening and awaited before use.
QString voucherFormPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("voucher_form_") + name);
}

// Lists buttons, line edits and combo boxes, subclasses included, whose accessible name is empty
// or only blanks. An entry reads class name, hash sign, object name, for example
// QToolButton#entryFormActionMenu, so that the control can be found from the warning.
QStringList unnamedVoucherControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // isVisible() is also false when a parent is hidden, so controls in a collapsed section
        // are not checked until a test opens it. Controls that take no focus are left out as well.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

// Jumps the animations owned by root or its descendants to their last frame, so that the picture
// does not depend on how far they had run. An animation without such a parent is not found. The
// settle afterwards handles the events that the end values cause.
void finishVoucherAnimations(QObject* root) {
    for (auto* animation : root->findChildren<QVariantAnimation*>())
        animation->setCurrentTime(animation->duration());
    customertest::settle();
}

// Returns false both for unnamed controls and for a picture that could not be written; only the
// first case leaves a warning. The name check covers the form, while the picture shows the whole
// window.
bool saveVoucherForm(voucherformtest::Host& host, GenericEntryFormScreen* form,
                     const QString& name) {
    // Settles first, so that animations started by pending events exist by the time they are
    // finished.
    customertest::settle();
    finishVoucherAnimations(&host.f.env.app->window);
    const QStringList unnamed = unnamedVoucherControls(form);
    if (!unnamed.isEmpty()) {
        qWarning() << "unnamed controls" << unnamed;
        return false;
    }
    return host.f.env.app->window.grab().save(voucherFormPath(name));
}

} // namespace

// Keeps no members: a test, or one row of a data-driven test, builds its own Host, so values set
// on a controller or on the settings stay with that host.
class VoucherFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    // The kind column is passed to makeKind() as it stands, so its spelling matters: "Credit Note"
    // has a space and "GstExpense" has none. The name column becomes the end of the file name and
    // has to stay unique, or one picture would overwrite another.
    void newVouchers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("sales") << "Sales"
                               << "new_sales";
        QTest::newRow("purchase") << "Purchase"
                                  << "new_purchase";
        QTest::newRow("credit note") << "Credit Note"
                                     << "new_credit_note";
        QTest::newRow("gst expense") << "GstExpense"
                                     << "new_gst_expense";
        QTest::newRow("expense") << "Expense"
                                 << "new_expense";
        QTest::newRow("cash") << "Cash"
                              << "new_cash";
        QTest::newRow("journal") << "Journal"
                                 << "new_journal";
    }
    void newVouchers() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 900);
        auto* form = host.open(vouchertest::makeKind(host.f, kind));
        QVERIFY(form);
        QVERIFY(saveVoucherForm(host, form, name));
    }

    void storedSale() {
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 900);
        // The totals match the lines when a missing quantity counts as one: 2 × 150 + 1 × 150 =
        // 450. The second line has neither quantity nor type, and amounts come both as text and as
        // numbers, so the record also exercises those forms of input.
        boost::json::object sale{
            {"id", 42},
            {"entry_number", "S-42"},
            {"inv_number", "S-42"},
            {"party_detail", boost::json::object{{"id", 5},
                                                 {"company_name", "Ravi Traders"},
                                                 {"username", "Ravi"}}},
            {"payment_type", "Cash"},
            {"invoice_type", "Without GST"},
            {"voucher_date", "2025-03-14"},
            {"inv_date", "2025-03-14"},
            {"notes", "Oil change and wash"},
            {"taxable_amount", "450.00"},
            {"total_amount", "450.00"},
            {"final_total_amount", 450},
            {"items",
             boost::json::array{
                 boost::json::object{{"item_name", "Engine Oil"},
                                     {"item_type", "goods"},
                                     {"quantity", 2},
                                     {"rate", 150},
                                     {"type_id", 11}},
                 boost::json::object{{"item_name", "Car Wash"}, {"rate", 150}, {"type_id", 12}}}}};
        auto* form =
            host.open(vouchertest::makeKind(host.f, "Sales"), voucherformtest::record(sale));
        QVERIFY(form);
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("edit_sales")));
        // The app-bar menu of the stored sale, open over the form.
        QToolButton* button = nullptr;
        // Looks through the buttons of this name for one that is shown, since a click on a hidden
        // one would not open the menu.
        for (auto* candidate :
             form->findChildren<QToolButton*>(QStringLiteral("entryFormActionMenu")))
            if (candidate->isVisible())
                button = candidate;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* menu = button->findChild<QMenu*>(QStringLiteral("exportMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        customertest::settle();
        QWidget& window = host.f.env.app->window;
        // The menu is a window of its own, so grabbing the main window does not include it. It is
        // grabbed separately and painted on top.
        QPixmap picture = window.grab();
        QPainter painter(&picture);
        // The difference of the two global positions gives the menu's place inside the picture.
        // With the menu at (1000, 160) and the window at (100, 100) on the screen, it is painted
        // at (900, 60).
        painter.drawPixmap(menu->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()),
                           menu->grab());
        // Ends the painting before the picture is saved, so that no painter is still active on the
        // pixmap.
        painter.end();
        QVERIFY(picture.save(voucherFormPath(QStringLiteral("edit_sales_menu"))));
        menu->close();
    }

    // The party picker open on the typed letters, with a company row (grey phone line) and a
    // person known by name and phone.
    void partyPickerOpen() {
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 900);
        // Set before the form opens, so that the party list it loads is this one. The second party
        // has no company name, which gives the picker a row known by its person.
        host.f.env.answer(QStringLiteral("customer_list"),
                          voucherformtest::okWith(boost::json::array{
                              boost::json::object{{"id", 1},
                                                  {"company_name", "Sharma Motors"},
                                                  {"username", "Anil Sharma"},
                                                  {"phoneno", "9812345678"},
                                                  {"countryCode", "91"}},
                              boost::json::object{{"id", 2},
                                                  {"username", "Ravi Sharma"},
                                                  {"phoneno", "9898989898"},
                                                  {"countryCode", "91"}}}));
        auto* form = host.open(vouchertest::makeKind(host.f, "Sales"));
        QVERIFY(form);
        // The typed letters are matched against loaded parties, so the test waits for both to
        // arrive before it types.
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 2);
        // The field is a class template, which cannot carry Q_OBJECT, so it is looked up as a
        // plain QWidget by name and then narrowed with dynamic_cast instead of qobject_cast.
        auto* field = dynamic_cast<ModernSuggestionField<CustomerListData>*>(
            form->findChild<QWidget*>(QStringLiteral("partyField")));
        QVERIFY(field);
        field->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field->editor(), QStringLiteral("shar"));
        QTRY_VERIFY(field->isOverlayShown());
        // Both parties contain the letters "shar" when case is ignored: one in "Sharma Motors",
        // the other in "Ravi Sharma".
        QTRY_COMPARE(field->suggestions().size(), 2);
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("party_picker_open")));
    }

    // A sale's header with its customer (group and state line) and two vehicles, the second
    // chosen.
    void salesHeaderWithVehicles() {
        voucherformtest::Host host(1, 1);
        host.f.env.app->window.resize(1280, 1100);
        auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form);
        // The second vehicle has a number but no brand or variant, so the picture shows a full and
        // a sparse vehicle side by side.
        const boost::json::object customer{
            {"id", 5},
            {"username", "Asha Rao"},
            {"phoneno", "9876543210"},
            {"group_name", "Sundry Debtors"},
            {"state", "Gujarat"},
            {"vehicle_list",
             boost::json::array{
                 boost::json::object{{"vehicle_id", 11},
                                     {"vehicle_number", "MH12AB1234"},
                                     {"company_brand", "MARUTI"},
                                     {"vehicle_variant", "SWIFT VXI"}},
                 boost::json::object{{"vehicle_id", 12}, {"vehicle_number", "GJ05CD6789"}}}}};
        form->chooseParty(CustomerListData::fromJson(customer));
        // Takes the vehicle_id, not a position in the list. It has to follow chooseParty(),
        // because the vehicles arrive with the customer.
        form->toggleVehicle(12);
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("sales_header_vehicles")));
    }

    // A credit note's header with its number shown, a party and an expense account.
    void creditNoteHeader() {
        voucherformtest::Host host(1, 1);
        host.f.env.app->window.resize(1280, 1100);
        auto note = vouchertest::makeKind(host.f, "Credit Note");
        auto* form = host.open(note);
        QVERIFY(form);
        // These values are set on the controller after the form has opened, so the picture also
        // depends on the shown form following its controller.
        note->showVoucherNumber.set(true);
        note->voucherNumberController->setText(QStringLiteral("CN-7"));
        note->originalBillNumberController->setText(QStringLiteral("S-42"));
        form->chooseParty(CustomerListData::fromJson(boost::json::object{
            {"id", 5}, {"company_name", "Ravi Traders"}, {"state", "Gujarat"}}));
        // The expense account is parsed as the same type as the party, but goes in through its own
        // call, so the two choices stay apart.
        form->chooseExpenseAccount(CustomerListData::fromJson(
            boost::json::object{{"id", 40}, {"username", "Office Expenses"}}));
        note->effectOn.set(QStringLiteral("Decrease Sales"));
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("credit_note_header")));
    }

    // A credit note opened as the return of a sale: the return's title, the party, the bill
    // returned against in the notes, and the sale's two lines with what is still returnable.
    void saleReturnFilled() {
        voucherformtest::Host host(1, 1);
        host.f.env.app->window.resize(1280, 1100);
        auto note = vouchertest::makeKind(host.f, "Credit Note");
        // The return flags, the source entry's type and id, and the sale itself are set before
        // host.open(), which receives nothing but this controller. Set later, they would come
        // after the form had been opened as an ordinary credit note.
        note->isReturnFlow.set(true);
        note->returnType.set(QStringLiteral("sale_return"));
        note->sourceEntryType.set(QStringLiteral("sales_invoice"));
        note->sourceEntryId.set(42);
        // The first line was sold as 5 with 2 already returned, so 5 − 2 = 3 can still go back.
        // The second carries no returned quantity, which leaves its full 2.5, a fraction that the
        // quantity field has to show.
        const boost::json::object sale{
            {"id", 42},
            {"inv_number", "INV-007"},
            {"inv_date", "2025-03-02"},
            {"party_user_id", 5},
            {"party_detail", boost::json::object{{"id", 5}, {"company_name", "Ravi Traders"}}},
            {"payment_type", "Cash"},
            {"invoice_type", "GST"},
            {"notes", "damaged in transit"},
            {"items", boost::json::array{boost::json::object{{"type_id", 7},
                                                             {"item_name", "Brake Pad Set"},
                                                             {"quantity", 5},
                                                             {"already_returned_quantity", 2},
                                                             {"rate", 1250},
                                                             {"hsn_code", "8708"},
                                                             {"gst_tax", "18"}},
                                         boost::json::object{{"type_id", 8},
                                                             {"item_name", "Engine Oil"},
                                                             {"quantity", 2.5},
                                                             {"rate", 420},
                                                             {"hsn_code", "2710"},
                                                             {"gst_tax", "18"}}}}};
        // The variant holds the parsed entry, not the JSON, so a reader has to ask it for an
        // AccountingEntryData.
        note->sourceData = QVariant::fromValue(AccountingEntryData::fromJson(sale));
        auto* form = host.open(note);
        QVERIFY(form);
        // The title is the proof that the return flow was taken up; without it a plain credit note
        // could be saved under this name.
        QCOMPARE(form->screenTitle(), QStringLiteral("Sale Return (Credit Note With Stock)"));
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("sale_return_filled")));
    }

    // A journal of three lines (two debits against one credit), balanced and a paisa-level
    // difference apart, with the section column scrolled to the lines.
    void journalLines_data() {
        // The credit is the only amount that changes between the rows. The debits are fixed at 250
        // + 150 = 400, so a credit of 400 balances and one of 380.50 leaves a difference of 19.50.
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("name");
        QTest::newRow("balanced") << "400"
                                  << "journal_balanced";
        QTest::newRow("unbalanced") << "380.50"
                                    << "journal_unbalanced";
    }
    void journalLines() {
        QFETCH(QString, credit);
        QFETCH(QString, name);
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 1400);
        host.f.env.answer(
            QStringLiteral("customer_list"),
            voucherformtest::okWith(boost::json::array{
                boost::json::object{{"id", 31},
                                    {"company_name", "Office Expenses"},
                                    {"group_name", "Expenses (Indirect)"}},
                boost::json::object{
                    {"id", 33}, {"username", "Shop Rent"}, {"group_name", "Indirect Expenses"}},
                boost::json::object{
                    {"id", 32}, {"username", "Cash"}, {"group_name", "Cash-in-hand"}}}));
        auto journal = vouchertest::makeKind(host.f, "Journal");
        auto* form = host.open(journal);
        QVERIFY(form);
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 3);
        // The one table feeds both the items and the text fields below, which keeps them in step.
        // Accounts and ids repeat the parties answered above, so an edit to one needs the same
        // edit in the other.
        const struct {
            const char* side;
            const char* account;
            qint64 id;
            QString amount;
        } lines[] = {{"Dr", "Office Expenses", 31, QStringLiteral("250")},
                     {"Dr", "Shop Rent", 33, QStringLiteral("150")},
                     {"Cr", "Cash", 32, credit}};
        QList<AccountingEntryItem> items;
        for (const auto& line : lines) {
            AccountingEntryItem item;
            item.itemType = QString::fromLatin1(line.side);
            item.itemName = QString::fromLatin1(line.account);
            // The journal line carries its account's id in the quantity, so "Office Expenses" is
            // stored as 31.0 and its amount of 250 goes in the rate. A double holds whole ids
            // exactly up to 2^53.
            item.quantity = double(line.id);
            item.rate = line.amount.toDouble();
            // The lines are built directly and pass through neither the account picker nor typing,
            // so both validity flags are set by hand.
            item.isAccountValid = true;
            item.isAmountValid = true;
            items.append(item);
        }
        // The items go in before the text fields are asked for, because those are fetched by the
        // line's index.
        journal->items.assignAll(items);
        for (int i = 0; i < 3; ++i) {
            journal->getJournalPartyController(i, QString())
                ->setText(QString::fromLatin1(lines[i].account));
            (i < 2 ? journal->getJournalDebitController(i, QString())
                   : journal->getJournalCreditController(i, QString()))
                ->setText(lines[i].amount);
        }
        // Called once the items and fields are filled, so that the totals cover the three lines:
        // 400 on the debit side against 400 or 380.50 on the credit side.
        journal->calculateJournalTotals();
        customertest::settle();
        QVERIFY(saveVoucherForm(host, form, name));
    }

    // A cash voucher's details: only the amount while the business hides cheque numbers, the
    // cheque or DD block above it while it shows them.
    void cashDetails_data() {
        QTest::addColumn<bool>("cheque");
        QTest::addColumn<QString>("name");
        QTest::newRow("without cheque") << false << "cash_details";
        QTest::newRow("with cheque") << true << "cash_details_cheque";
    }
    void cashDetails() {
        QFETCH(bool, cheque);
        QFETCH(QString, name);
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 1200);
        // Set before the form opens, so that its first layout already follows the setting.
        host.f.settings->showChequeNumber.set(cheque);
        auto cash = vouchertest::makeKind(host.f, "Cash");
        auto* form = host.open(cash);
        QVERIFY(form);
        for (auto* field : form->findChildren<BorderTextField*>()) {
            // Hidden fields are passed over, so a cheque field that exists but is not shown gets
            // no text in the row without the cheque block.
            if (!field->isVisible())
                continue;
            if (field->objectName() == QLatin1String("cashBankAmountField")) {
                field->editor()->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(field->editor(), QStringLiteral("500"));
            } else if (field->objectName() == QLatin1String("checkDdNumberField")) {
                field->editor()->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(field->editor(), QStringLiteral("ch 004512"));
            }
        }
        // Takes the focus out of the last field typed in, which ends its editing before the
        // picture is taken.
        form->setFocus();
        QVERIFY(saveVoucherForm(host, form, name));
    }

    // The remark opened on a cash voucher, with a note typed in it.
    void remarkOpen() {
        voucherformtest::Host host;
        host.f.env.app->window.resize(1280, 1200);
        auto cash = vouchertest::makeKind(host.f, "Cash");
        auto* form = host.open(cash);
        QVERIFY(form);
        // The later lookups search inside this section, because the toggle is found by a general
        // name that other sections could share.
        QWidget* section = form->section(GenericEntryFormScreen::Section::Remark);
        QVERIFY(section);
        auto* toggle = section->findChild<QWidget*>(QStringLiteral("redesignSectionToggle"));
        QVERIFY(toggle);
        QTest::mouseClick(toggle, Qt::LeftButton);
        // The click only asks for the section to open. The test waits for the state to change and
        // then settles, so that the remark field is visible when it is looked for.
        QTRY_VERIFY(form->remarkExpanded().get());
        customertest::settle();
        BorderTextField* remark = nullptr;
        for (auto* field : section->findChildren<BorderTextField*>(QStringLiteral("remarkField")))
            if (field->isVisible())
                remark = field;
        QVERIFY(remark);
        remark->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(remark->editor(), QStringLiteral("paid against bill 118"));
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("remark_open")));
    }

    // A purchase filled from a bill read from a PDF: the notice, the supplier and the bill's
    // two lines.
    void pdfImportFilled() {
        voucherformtest::Host host(1, 1);
        host.f.env.app->window.resize(1280, 1000);
        // The cast is not checked at run time. It holds because the kind is "Purchase"; with
        // another kind the pointer would refer to the wrong controller type.
        auto purchase = std::static_pointer_cast<PurchaseEntryController>(
            vouchertest::makeKind(host.f, "Purchase"));
        // The bill adds up: taxable 250 + 200 = 450 and totals 295 + 236 = 531, so the tax is 45 +
        // 36 = 81, or 18 percent. A changed line needs its totals changed too. The amounts are
        // dereferenced straight after parsing, so the texts have to be valid numbers.
        PurchasePdfExtractedEntity bill;
        bill.supplierName = QStringLiteral("Ravi Auto Parts");
        bill.invoiceNumber = QStringLiteral("B-77");
        bill.taxableAmount = *platform::number::Money::fromText(QStringLiteral("450"));
        bill.grandTotal = *platform::number::Money::fromText(QStringLiteral("531"));
        PurchasePdfExtractedItem pads;
        pads.itemName = QStringLiteral("Brake Pad Set");
        pads.hsnSac = QStringLiteral("8708");
        pads.quantity = 2.0;
        pads.rate = *platform::number::Money::fromText(QStringLiteral("125"));
        pads.taxableAmount = *platform::number::Money::fromText(QStringLiteral("250"));
        pads.totalAmount = *platform::number::Money::fromText(QStringLiteral("295"));
        // Starts as a copy of the first line, so a field added to that one later shows up here too
        // unless it is replaced. The reset leaves this line without an HSN code, which covers a
        // bill that does not print one.
        PurchasePdfExtractedItem oil = pads;
        oil.itemName = QStringLiteral("Engine Oil");
        oil.hsnSac.reset();
        oil.quantity = 1.0;
        oil.rate = *platform::number::Money::fromText(QStringLiteral("200"));
        oil.taxableAmount = *platform::number::Money::fromText(QStringLiteral("200"));
        oil.totalAmount = *platform::number::Money::fromText(QStringLiteral("236"));
        bill.items = {pads, oil};
        // The reset comes first so that it cannot wipe the bill's data. The bill is then applied
        // twice, as JSON through the controller and as the typed entity through the mapping
        // service.
        purchase->resetForm(true);
        purchase->isPdfImport.set(true);
        purchase->applyPdfExtractedPurchaseData(bill.toJson());
        PurchasePdfMappingService::applyExtractedDataToController(*purchase, bill);
        // Opened last, on a controller that is already filled. The empty optional says that there
        // is no stored record to edit, so the form's content comes from the imported bill.
        auto* form =
            host.open(purchase, std::nullopt, QStringLiteral("Purchase Entry (PDF Import)"));
        QVERIFY(form);
        QVERIFY(saveVoucherForm(host, form, QStringLiteral("pdf_import_filled")));
    }
};

VELKORA_TEST(VoucherFormGalleryTest)
#include "tst_voucher_form_gallery.moc"
