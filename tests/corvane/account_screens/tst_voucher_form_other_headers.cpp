// The voucher form's headers of purchases, orders, expenses, cash and bank vouchers and journals:
// which fields each shows with which labels, how the date and number fields mark themselves and
// what they store, the cash or bank account carried by the record picked, the entry type palette
// and the expense account kept or dropped by the text reported.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using voucherformtest::clearEditor;
using voucherformtest::Host;
using voucherformtest::okWith;
using voucherformtest::run;

namespace {

using AccountField = ModernSuggestionField<CustomerListData>;

// Builds an account for the tests. An empty company or user name leaves that field as the default
// constructor made it, so an account with only a user name can be told from one whose company name
// is an empty text.
CustomerListData account(qint64 id, const QString& company, const QString& user) {
    CustomerListData a;
    a.id = id;
    if (!company.isEmpty())
        a.companyName = company;
    if (!user.isEmpty())
        a.username = user;
    return a;
}

// Recognises section titles by their look, not by an object name: visible, equal to their own
// upper-case form and starting with a letter. "VOUCHER DETAILS" passes, "Voucher Date" fails on
// its small letters, and "001" fails on its first character although upper-casing leaves it
// unchanged. Labels named choiceTitle are left out even when written in capitals.
QStringList headerSectionTitles(QWidget* root) {
    QStringList titles;
    // The titles come out in the order of the widget tree, and the tests compare that order too.
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (label->isVisibleTo(root) && !text.isEmpty() && text == text.toUpper() &&
            text.at(0).isLetter() && label->objectName() != QLatin1String("choiceTitle"))
            titles.append(text);
    }
    return titles;
}

// The labels of the shown fields, in the order they stand; a field inside another (the cash or
// bank account's box) counts once, by its owner's name.
QStringList headerFieldLabels(QWidget* root) {
    // A field is reported by its accessible name, so a layout row checks the label text and the
    // name given to screen readers at once.
    QStringList labels;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        // This case has to come first: the account dropdown is entered under its own name, and the
        // field inside it is skipped by the next check. Without the pair, a Cash header would list
        // Cash Account and then its inner box as well.
        if (qobject_cast<CashBankAccountDropdown*>(widget)) {
            labels.append(widget->accessibleName());
            continue;
        }
        // Only the direct parent is looked at, so a field nested deeper in the dropdown would be
        // counted.
        if (qobject_cast<CashBankAccountDropdown*>(widget->parentWidget()))
            continue;
        // Three families of fields count: text fields, date pickers and suggestion fields. Other
        // widgets, such as the entry type chips, are left out, which is why the Cash rows name
        // ENTRY TYPE among the titles but not among the fields.
        if (qobject_cast<BorderTextField*>(widget) || qobject_cast<CustomDateTimePicker*>(widget) ||
            dynamic_cast<SuggestionFieldCore*>(widget))
            labels.append(widget->accessibleName());
    }
    return labels;
}

// A missing field gives a marker text and not an empty one, so it cannot be mistaken for a field
// without a hint.
QString hintOf(QWidget* root, const char* name) {
    if (auto* field = root->findChild<BorderTextField*>(QString::fromLatin1(name)))
        return field->editor()->placeholderText();
    return QStringLiteral("<none>");
}

// Sends one key press per character, so the editor's formatting and its change handling run as
// they do for a user, which setting the text at once would not show. The keys go in at the cursor;
// callers that want to replace a text select or clear it first.
void typeInto(FormattedLineEdit* editor, const QString& text) {
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

// Clicks the visible chip with this label and lets the host run before returning, so the caller
// can read the controller's new value at once.
void clickChip(Host& host, QWidget* root, const QString& label) {
    for (auto* chip : root->findChildren<ChoiceChip*>()) {
        if (chip->isVisibleTo(root) && chip->label() == label) {
            QTest::mouseClick(chip, Qt::LeftButton);
            run(host, 100);
            return;
        }
    }
    // QFAIL marks the test as failed but returns only from this helper; the calling test goes on
    // to its next check.
    QFAIL(qPrintable(QStringLiteral("no chip ") + label));
}

// Collects the search texts of the expense account requests alone. Party and bank lists may come
// from the same endpoint, so requests of another type are dropped, and tests can compare the count
// before and after an action.
QStringList expenseSearches(const Host& host) {
    QStringList out;
    for (const auto& request : host.f.env.requestsTo(QStringLiteral("customer_list"))) {
        if (customertest::valueOf(request, "type") == QLatin1String("expenses_account"))
            out.append(customertest::valueOf(request, "search"));
    }
    return out;
}

} // namespace

// The tests drive the header's widgets or the form's own methods and then read the controller,
// which holds the values and their error and valid flags. The opposite direction, from controller
// to header, is covered by layouts and by the prefix and suffix checks.
class VoucherFormOtherHeadersTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Layouts ------------------------------------------------------------------------------

    void layouts_data() {
        // Each row gives the settings to apply and the complete header expected from them. Fields
        // are listed in order, so a field too many, missing or moved fails the row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("gst");
        QTest::addColumn<bool>("showNumber");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("numberLabel");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("purchase") << "Purchase" << 1 << true << false << "Voucher Number"
                                  << QStringList{"VOUCHER DETAILS", "PARTY", "SOURCE"}
                                  << QStringList{"Purchase Date", "Purchase Number",
                                                 "Company / Customer Name", "Cash / Debit",
                                                 "Invoice Type"};
        // Two changes against the row before: without GST the Invoice Type field goes, and the
        // number field takes the label set on the controller, Bill No.
        QTest::newRow("purchase, custom label, no GST")
            << "Purchase" << 0 << true << false << "Bill No"
            << QStringList{"VOUCHER DETAILS", "PARTY", "SOURCE"}
            << QStringList{"Purchase Date", "Bill No", "Company / Customer Name", "Cash / Debit"};
        // Hiding the number removes its field and leaves the others in their order.
        QTest::newRow("purchase order, number hidden")
            << "Purchase Order" << 1 << false << false << "Voucher Number"
            << QStringList{"VOUCHER DETAILS", "PARTY", "SOURCE"}
            << QStringList{"Voucher Date", "Company / Customer Name", "Cash / Debit",
                           "Invoice Type"};
        // The document date and number stand right after the voucher's own date and number, still
        // within VOUCHER DETAILS. Cash puts SOURCE before PARTY, where a purchase has them the
        // other way round.
        QTest::newRow("cash with documents")
            << "Cash" << 1 << true << true << "Voucher Number"
            << QStringList{"VOUCHER DETAILS", "ENTRY TYPE", "SOURCE", "PARTY"}
            << QStringList{"Voucher Date",    "Voucher Number", "Document Date",
                           "Document Number", "Cash Account",   "Company / Customer Name"};
        QTest::newRow("bank, number hidden")
            << "Bank" << 0 << false << false << "Voucher Number"
            << QStringList{"VOUCHER DETAILS", "ENTRY TYPE", "SOURCE", "PARTY"}
            << QStringList{"Voucher Date", "Bank Account", "Company / Customer Name"};
        // The controller's label is Voucher Number, yet the field reads Invoice Number: a GST
        // expense uses a fixed label and ignores the one that a purchase follows.
        QTest::newRow("gst expense")
            << "GstExpense" << 1 << true << false << "Voucher Number"
            << QStringList{"INVOICE DETAILS", "PARTY & ACCOUNT"}
            << QStringList{"Invoice Date", "Invoice Number", "Company / Customer Name",
                           "Invoice Type", "Expense Account"};
        QTest::newRow("gst expense without GST, documents")
            << "GstExpense" << 0 << true << true << "Voucher Number"
            << QStringList{"INVOICE DETAILS", "PARTY & ACCOUNT"}
            << QStringList{"Invoice Date",    "Invoice Number",          "Document Date",
                           "Document Number", "Company / Customer Name", "Expense Account"};
        // GST is on, but a plain expense has no Invoice Type; only the GST expense adds it.
        QTest::newRow("expense") << "Expense" << 1 << true << false << "Voucher Number"
                                 << QStringList{"INVOICE DETAILS", "PARTY & ACCOUNT"}
                                 << QStringList{"Invoice Date", "Invoice Number",
                                                "Company / Customer Name", "Expense Account"};
        // A journal's header has no party or account section. Its Voucher Type stands before the
        // date.
        QTest::newRow("journal with documents")
            << "Journal" << 1 << true << true << "Voucher Number" << QStringList{"VOUCHER DETAILS"}
            << QStringList{"Voucher Type", "Voucher Date", "Voucher Number", "Document Date",
                           "Document Number"};
    }
    void layouts() {
        QFETCH(QString, kind);
        QFETCH(int, gst);
        QFETCH(bool, showNumber);
        QFETCH(bool, documents);
        QFETCH(QString, numberLabel);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, fields);
        // The same flag goes to both arguments, so a row has GST entirely on or entirely off.
        Host host(gst, gst);
        const auto controller = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form);
        // The three settings are changed after the form is open, so the header has to follow them
        // while it stands and not only when it is built.
        controller->showVoucherNumber.set(showNumber);
        controller->showDocumentFields.set(documents);
        controller->voucherNumberLabel.set(numberLabel);
        customertest::settle();
        // The header is the first section of each kind tested here. Searching only within it keeps
        // titles and fields of later sections out of the lists.
        QWidget* header = form->section(GenericEntryFormScreen::sectionsFor(kind).first());
        QVERIFY(header);
        QCOMPARE(headerSectionTitles(header), titles);
        QCOMPARE(headerFieldLabels(header), fields);
    }

    void hints_data() {
        // A wrong hint and a missing field both fail, the second with the marker from hintOf.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::newRow("expense number") << "Expense"
                                        << "invNumberField"
                                        << "EXP-001";
        QTest::newRow("gst expense number") << "GstExpense"
                                            << "invNumberField"
                                            << "Supplier invoice no.";
        // The same object name carries a different hint by kind: GST / IGST on a GST expense,
        // Invoice Type on a purchase. GST is switched on in the test, since the field is absent
        // without it.
        QTest::newRow("gst expense type") << "GstExpense"
                                          << "invoiceTypeField"
                                          << "GST / IGST";
        QTest::newRow("purchase type") << "Purchase"
                                       << "invoiceTypeField"
                                       << "Invoice Type";
        QTest::newRow("purchase number") << "Purchase"
                                         << "voucherNumberField"
                                         << "Auto / Manual";
        QTest::newRow("journal type") << "Journal"
                                      << "journalVoucherTypeField"
                                      << "Voucher Type";
    }
    void hints() {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, hint);
        Host host(1, 1);
        const auto controller = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form);
        // The number has to be shown, or the rows on number fields would have no visible field to
        // speak of.
        controller->showVoucherNumber.set(true);
        customertest::settle();
        QCOMPARE(hintOf(form, field.toLatin1().constData()), hint);
    }

    // ---- The voucher date and number ------------------------------------------------------------

    // Purchase and cash or bank: the typed number is kept as the entry number, green; emptied,
    // red; the numbering's prefix and suffix stand around it only while they apply.
    void entryNumberField_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("purchase") << "Purchase";
        QTest::newRow("cash") << "Cash";
    }
    void entryNumberField() {
        QFETCH(QString, kind);
        Host host;
        const auto c = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(c);
        QVERIFY(form);
        c->showVoucherNumber.set(true);
        customertest::settle();
        auto* number = form->findChild<BorderTextField*>(QStringLiteral("voucherNumberField"));
        QVERIFY(number);
        // The numbering may have filled the field already, so its text is selected and the first
        // key replaces it.
        number->editor()->selectAll();
        typeInto(number->editor(), QStringLiteral("inv #12  a"));
        QCOMPARE(number->editor()->text(), QStringLiteral("INV 12 A"));
        QCOMPARE(c->entryNumber.get(), QStringLiteral("INV 12 A"));
        QVERIFY(c->voucherNumberValid.get());
        QVERIFY(!c->voucherNumberError.get());
        // Emptying the field is an input too: the entry number becomes empty, and the two flags
        // swap, so the field is never marked red and green together.
        clearEditor(number->editor());
        QCOMPARE(c->entryNumber.get(), QString());
        QVERIFY(c->voucherNumberError.get());
        QVERIFY(!c->voucherNumberValid.get());

        // Looks for the two exact texts among the visible labels inside the field, so its other
        // labels do not count and the prefix must come before the suffix.
        const auto affixes = [number] {
            QStringList shown;
            for (auto* label : number->findChildren<QLabel*>())
                if (label->isVisibleTo(number) && (label->text() == QLatin1String("INV-") ||
                                                   label->text() == QLatin1String("-24/25")))
                    shown.append(label->text());
            return shown;
        };
        c->sequencePrefix.set(QStringLiteral("INV-"));
        c->sequenceSuffix.set(QStringLiteral("-24/25"));
        // The texts alone do not decide whether they are shown; this flag does.
        c->useSequenceAffixes.set(true);
        customertest::settle();
        QCOMPARE(affixes(), (QStringList{"INV-", "-24/25"}));
        // The prefix and suffix keep their values here, so only the flag can have taken the labels
        // away.
        c->useSequenceAffixes.set(false);
        customertest::settle();
        QVERIFY(affixes().isEmpty());
    }

    // Clearing the date: red on purchase and cash, no mark on a journal; a journal's typed number
    // stays in its field.
    void dateAndNumberMarks_data() {
        // The red column is what differs by kind; that the date is gone and no longer valid holds
        // for all three.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("red");
        QTest::newRow("purchase") << "Purchase" << true;
        QTest::newRow("bank") << "Bank" << true;
        QTest::newRow("journal") << "Journal" << false;
    }
    void dateAndNumberMarks() {
        QFETCH(QString, kind);
        QFETCH(bool, red);
        Host host;
        const auto c = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(c);
        QVERIFY(form);
        c->showVoucherNumber.set(true);
        customertest::settle();
        auto* date = form->findChild<CustomDateTimePicker*>(QStringLiteral("voucherDateField"));
        QVERIFY(date);
        // The date must be filled at the start, or clearing it would change nothing and the checks
        // below would prove little.
        QVERIFY(c->voucherDate.get());
        clearEditor(date->editor());
        QVERIFY(!c->voucherDate.get());
        // On a journal neither flag is set after clearing, so the field stays unmarked even though
        // the date is missing.
        QCOMPARE(c->voucherDateError.get(), red);
        QVERIFY(!c->voucherDateValid.get());
        if (kind == QLatin1String("Journal")) {
            // The typed "j9" must leave the controller's entry number as it was, unlike on a
            // purchase, where typing is stored. The valid flag is set all the same, so it says
            // that the field has text, not that the number was taken over.
            const QString before = c->entryNumber.get();
            auto* number = form->findChild<BorderTextField*>(QStringLiteral("voucherNumberField"));
            QVERIFY(number);
            typeInto(number->editor(), QStringLiteral("j9"));
            QCOMPARE(c->entryNumber.get(), before);
            QVERIFY(c->voucherNumberValid.get());
            QVERIFY(!c->voucherNumberError.get());
        }
    }

    // A purchase's shown date is the bill date its save sends (it stayed at today before).
    void purchaseDateIsTheBillDate_data() {
        // Both purchase kinds keep two dates, the voucher date and the bill date, and one field
        // has to fill them together.
        QTest::addColumn<QString>("kind");
        QTest::newRow("purchase") << "Purchase";
        QTest::newRow("purchase order") << "Purchase Order";
    }
    void purchaseDateIsTheBillDate() {
        QFETCH(QString, kind);
        Host host;
        const auto c = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(c);
        QVERIFY(form);
        auto* date = form->findChild<CustomDateTimePicker*>(QStringLiteral("voucherDateField"));
        QVERIFY(date);
        clearEditor(date->editor());
        // The day comes first: 09-07-2024 is 9 July, not 7 September. Both numbers are below 13,
        // so a swapped day and month would still make a valid date, and only the comparison can
        // tell them apart.
        typeInto(date->editor(), QStringLiteral("09-07-2024"));
        QCOMPARE(c->voucherDate.get()->date(), QDate(2024, 7, 9));
        // The bill date is optional, so its presence is checked before it is read.
        QVERIFY(c->invDate.get());
        QCOMPARE(c->invDate.get()->date(), QDate(2024, 7, 9));
        QVERIFY(c->voucherDateValid.get());
    }

    // ---- Cash and bank --------------------------------------------------------------------------

    // Two bank accounts named alike: the one picked is the one carried, by its id.
    void bankAccountByRecord() {
        Host host;
        const auto c = vouchertest::makeKind(host.f, "Bank");
        auto* form = host.open(c);
        QVERIFY(form);
        // Neither account has a company name, so both go by their user name, which is the same.
        // Only the ids 5 and 8 tell them apart.
        CustomerListData first = account(5, QString(), QStringLiteral("HDFC"));
        first.groupName = QStringLiteral("Bank Accounts");
        CustomerListData second = account(8, QString(), QStringLiteral("HDFC"));
        second.groupName = QStringLiteral("Bank Accounts");
        // The accounts are put straight into the shared bank list after the form is open, and the
        // dropdown has to pick them up from there.
        host.f.parties->bankList.assignAll({first, second});
        customertest::settle();
        auto* dropdown = form->findChild<CashBankAccountDropdown*>();
        QVERIFY(dropdown);
        QCOMPARE(dropdown->choices().size(), 2);
        // Index 1 is the second account. A lookup by name would stop at the first and carry id 5,
        // so the id 8 below shows that the position picked decides.
        emit dropdown->field()->choice()->picked(1, true);
        customertest::settle();
        QCOMPARE(c->cashBankAccountName.get(), std::optional<QString>(QStringLiteral("HDFC")));
        QCOMPARE(c->cashBankAccountId.get(), std::optional<qint64>(8));
        QVERIFY(c->cashBankAccountValid.get());
        // The save body belongs to the cash and bank controller, so the general pointer is cast
        // and checked first.
        const auto cashBank = std::dynamic_pointer_cast<CashBankController>(c);
        QVERIFY(cashBank);
        const boost::json::object body = cashBank->saveBody(std::nullopt);
        // The id travels in the body as a text, "8", and not as a number.
        QCOMPARE(QString::fromStdString(std::string(body.at("cash_bank_account_id").as_string())),
                 QStringLiteral("8"));
        // The way back matters as well: the name stays the same between the two picks, so the id
        // must change although the visible text does not.
        emit dropdown->field()->choice()->picked(0, true);
        customertest::settle();
        QCOMPARE(c->cashBankAccountId.get(), std::optional<qint64>(5));
    }

    // Payment, then Receipt, then Receipt again: the second click on the chosen one clears it
    // and marks the field.
    void entryTypePalette() {
        Host host;
        const auto c = vouchertest::makeKind(host.f, "Cash");
        auto* form = host.open(c);
        QVERIFY(form);
        // Chips are searched only within this palette, so a chip of the same label elsewhere in
        // the form is not clicked.
        QWidget* palette = form->findChild<QWidget*>(QStringLiteral("paymentReceiptTypeField"));
        QVERIFY(palette);
        clickChip(host, palette, QStringLiteral("Payment"));
        QCOMPARE(c->paymentReceiptType.get(), std::optional<QString>(QStringLiteral("Payment")));
        QVERIFY(c->paymentReceiptTypeValid.get());
        clickChip(host, palette, QStringLiteral("Receipt"));
        QCOMPARE(c->paymentReceiptType.get(), std::optional<QString>(QStringLiteral("Receipt")));
        // Clearing leaves no entry type at all rather than going back to Payment, the one chosen
        // before Receipt.
        clickChip(host, palette, QStringLiteral("Receipt"));
        QVERIFY(!c->paymentReceiptType.get());
        QVERIFY(c->paymentReceiptTypeError.get());
        QVERIFY(!c->paymentReceiptTypeValid.get());
    }

    // ---- Journal --------------------------------------------------------------------------------

    void journalVoucherType() {
        Host host;
        const auto c = vouchertest::makeKind(host.f, "Journal");
        auto* form = host.open(c);
        QVERIFY(form);
        auto* type = form->findChild<BorderTextField*>(QStringLiteral("journalVoucherTypeField"));
        QVERIFY(type);
        // A new journal starts with a type already chosen.
        QCOMPARE(type->editor()->text(), QStringLiteral("Journal Entry"));
        QStringList items;
        for (const auto& item : *type->choice()->items())
            items.append(item.name);
        // The offered names must match the form's own list in content and order, because a pick is
        // reported by its index.
        QCOMPARE(items, GenericEntryFormScreen::kJournalVoucherTypes);
        // Index 1 is the second entry, Credit Note; the controller stores the name and not the
        // index.
        emit type->choice()->picked(1, true);
        customertest::settle();
        QCOMPARE(c->journalVoucherType.get(),
                 std::optional<QString>(QStringLiteral("Credit Note")));
        QVERIFY(c->journalVoucherTypeValid.get());
        QVERIFY(!c->journalVoucherTypeError.get());
    }

    // ---- Expense account ------------------------------------------------------------------------

    // Both expense kinds keep an account with a company name when its own text comes back (the
    // field reports its text on focus); another or an emptied text drops it.
    void expenseAccountTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("expense") << "Expense";
        QTest::newRow("gst expense") << "GstExpense";
    }
    void expenseAccountTexts() {
        QFETCH(QString, kind);
        Host host;
        const auto c = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(c);
        QVERIFY(form);
        // The field is an instance of a class template, for which moc makes no meta-object, so it
        // is reached by dynamic_cast from the plain widget found by name. The result is null if
        // the name or the type is wrong.
        auto* field = dynamic_cast<AccountField*>(
            form->findChild<QWidget*>(QStringLiteral("expenseAccountField")));
        QVERIFY(field);
        QCOMPARE(field->editor()->placeholderText(), QStringLiteral("Search Expense Account"));
        // The account has both names, and the field shows the company name in preference to the
        // user name.
        form->chooseExpenseAccount(account(40, QStringLiteral("Fuel Co"), QStringLiteral("ravi")));
        QCOMPARE(form->expenseAccountTextController().text(), QStringLiteral("Fuel Co"));
        // The text equals the chosen account's own, so the report changes nothing; otherwise
        // merely focusing the field would lose the account.
        form->onExpenseTextReported(QStringLiteral("Fuel Co"));
        QCOMPARE(c->selectedExpenseAccount.get()->id, std::optional<qint64>(40));
        // Part of the name in other letters is a new search and not the chosen account, so the
        // choice goes.
        form->onExpenseTextReported(QStringLiteral("FUEL"));
        QVERIFY(!c->selectedExpenseAccount.get());
        // The choice is made again, so that the emptied text has an account to drop.
        form->chooseExpenseAccount(account(40, QStringLiteral("Fuel Co"), QStringLiteral("ravi")));
        // A load still on its way would be joined by the next unsearched one.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());
        // Counted only once no load is running, so the one extra search expected below belongs to
        // the emptied text.
        const int before = int(expenseSearches(host).size());
        form->onExpenseTextReported(QString());
        QVERIFY(!c->selectedExpenseAccount.get());
        QTRY_COMPARE(int(expenseSearches(host).size()), before + 1);
    }

    // After a saved account form: a GST expense's edit takes the edited account by id with its
    // new text; an expense's edit and every add keep what was chosen.
    void expenseAccountForm_data() {
        // The text column is what the field shows at the end; the account's id stays 40 in every
        // row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("gst expense edit") << "GstExpense" << true << "Fuel Renamed";
        QTest::newRow("expense edit") << "Expense" << true << "Fuel Co";
        QTest::newRow("gst expense add") << "GstExpense" << false << "Fuel Co";
    }
    void expenseAccountForm() {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        QFETCH(QString, text);
        Host host;
        const auto c = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(c);
        QVERIFY(form);
        // The account is chosen with its old name before the answer with the new one is set, so
        // the form starts out holding Fuel Co.
        form->chooseExpenseAccount(account(40, QStringLiteral("Fuel Co"), QString()));
        // The list now gives account 40 a new name and adds a second account, 41. Fuel Co is no
        // longer in it, so a row expecting that text shows that the form kept its choice instead
        // of taking the reloaded record.
        host.f.env.answer(QStringLiteral("customer_list"),
                          okWith(boost::json::array{
                              boost::json::object{{"id", 40}, {"company_name", "Fuel Renamed"}},
                              boost::json::object{{"id", 41}, {"company_name", "Rent"}}}));
        auto* field = dynamic_cast<AccountField*>(
            form->findChild<QWidget*>(QStringLiteral("expenseAccountField")));
        QVERIFY(field);
        // The edit button needs a chosen account to work on, and one has been chosen above in each
        // row.
        auto* button = field->findChild<QToolButton*>(edit ? "expenseAccountEditButton"
                                                           : "expenseAccountAddButton");
        QVERIFY(button && button->isVisibleTo(field));
        QTest::mouseClick(button, Qt::LeftButton);
        // The page opens some time after the click, so its type is awaited before the pointer to
        // it is taken.
        QTRY_VERIFY(qobject_cast<AccountCustomerForm*>(host.navigator.currentPage()));
        auto* accountForm = qobject_cast<AccountCustomerForm*>(host.navigator.currentPage());
        // The account form must know that it was opened for an expense account and not for an
        // ordinary party.
        QVERIFY(accountForm->args().isExpenseAccount);
        QVERIFY(host.f.env.waitUntilAnswered()); // the account form's own loads
        // Taken after the account form's loads have been answered, so that only searches made
        // after its closing raise the count.
        const int before = int(expenseSearches(host).size());
        // The result true tells the voucher form that the account was saved, which sets off the
        // reload awaited next.
        QVERIFY(host.navigator.back(QVariant(true)));
        QTRY_VERIFY(int(expenseSearches(host).size()) > before);
        // The reload's answer comes back over the loopback before the choice is made again.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());
        customertest::settle();
        // The id is checked besides the text, because in the edit of a GST expense the text
        // changes while the account has to remain the same one.
        QCOMPARE(c->selectedExpenseAccount.get()->id, std::optional<qint64>(40));
        QCOMPARE(form->expenseAccountTextController().text(), text);
    }
};

// As a Q_OBJECT class in a source file, this one too needs its moc output included below it.
VELKORA_TEST(VoucherFormOtherHeadersTest)
#include "tst_voucher_form_other_headers.moc"
