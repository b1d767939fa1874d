// The voucher entry form: the sections and titles of each kind, the load choice (new, stored,
// stub loaded first, failed load), the lists, settings and numbering asked for on opening, the
// filling of a stored voucher into the controller and the item picker, the submit, the account
// form it opens, the guards that keep a newer choice of the user, and the question before a
// typed amount goes.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "support/test_registry.h"

#include <boost/json/parse.hpp>

#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using namespace corvane;
using voucherformtest::Host;
using voucherformtest::ok;
using voucherformtest::okWith;
using voucherformtest::record;
using vouchertest::money;

namespace {

// Gathers the "type" of each customer_list request seen so far. Duplicates are removed and the
// rest sorted, so neither repeated requests nor the order they arrive in affects a comparison. The
// lists it is compared with must therefore be alphabetical, such as "account_customer" before
// "cash_bank".
QStringList partyTypesAsked(const Host& host) {
    QStringList types;
    for (const auto& request : host.f.env.requestsTo(QStringLiteral("customer_list")))
        types.append(customertest::valueOf(request, "type"));
    types.removeDuplicates();
    types.sort();
    return types;
}

// A null company or user leaves that field unset, while an empty but non-null string is stored as
// an empty name. The phone differs: null and empty both leave it unset.
CustomerListData chosenParty(qint64 id, const QString& company, const QString& user,
                             const QString& phone = {}) {
    CustomerListData p;
    p.id = id;
    if (!company.isNull())
        p.companyName = company;
    if (!user.isNull())
        p.username = user;
    if (!phone.isEmpty())
        p.phoneno = phone;
    return p;
}

// A stored sale with one line per given JSON line.
boost::json::object storedSale(boost::json::array lines = {}) {
    boost::json::object sale{{"id", 42},
                             {"entry_number", "S-42"},
                             {"inv_number", "S-42"},
                             {"party_user_id", 5},
                             {"party_name", "Ravi Traders"},
                             {"payment_type", "Cash"},
                             {"invoice_type", "Without GST"},
                             {"voucher_date", "2024-03-15"},
                             {"inv_date", "2024-03-15"}};
    // Without lines the "items" key is left out altogether, so the record differs from one that
    // holds an empty array.
    if (!lines.empty())
        sale["items"] = std::move(lines);
    return sale;
}

// The picker belongs to the form's controller, and the returned reference lasts no longer than it
// does. The form is dereferenced unchecked, so callers verify the opened form before coming here.
GenericServiceSelectionController& pickerOf(GenericEntryFormScreen* form) {
    return *form->controller().serviceSelectionController;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row.
// Tests that open a form build their own Host and prepare server answers before host.open, because
// opening already sends requests. Tests of the screen's static functions need no Host. Controllers
// are held by the tests themselves, so their fields can still be read after the page has closed.
class VoucherFormScreenTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Sections, tabs and titles ------------------------------------------------------------

    void sectionsOfEachKind_data() {
        // Column names and types have to match the QFETCH lines of the test slot. A mismatch
        // compiles and fails only when the row is run.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sections");
        // The three sections that close the page of every kind with item lines. They are appended
        // after the header, so their order here is their order on the page.
        const QStringList trading{"remark", "items", "bill"};
        QTest::newRow("sales") << "Sales" << (QStringList{"salesHeader"} + trading);
        QTest::newRow("order") << "Estimate/Sales Order" << (QStringList{"salesHeader"} + trading);
        QTest::newRow("purchase") << "Purchase" << (QStringList{"purchaseHeader"} + trading);
        QTest::newRow("purchase order")
            << "Purchase Order" << (QStringList{"purchaseHeader"} + trading);
        QTest::newRow("credit note") << "Credit Note" << (QStringList{"noteHeader"} + trading);
        QTest::newRow("debit note") << "Debit Note" << (QStringList{"noteHeader"} + trading);
        QTest::newRow("gst expense") << "GstExpense" << (QStringList{"gstExpenseHeader"} + trading);
        // Unlike GstExpense, a plain Expense has no item lines: its own total section takes the
        // place of items and bill, and the remark comes last instead of straight after the header.
        QTest::newRow("expense") << "Expense"
                                 << QStringList{"expenseHeader", "expenseTotal", "remark"};
        QTest::newRow("cash") << "Cash"
                              << QStringList{"cashBankHeader", "cashBankDetails", "remark"};
        QTest::newRow("bank") << "Bank"
                              << QStringList{"cashBankHeader", "cashBankDetails", "remark"};
        QTest::newRow("cash or bank")
            << "CashBank" << QStringList{"cashBankHeader", "cashBankDetails", "remark"};
        QTest::newRow("journal") << "Journal"
                                 << QStringList{"journalHeader", "journalLines", "journalSummary",
                                                "remark"};
        // A kind the screen does not know still gets a usable page: a generic header followed by
        // the trading sections. The next row shows that kinds are matched by exact case, so
        // "sales" is treated as unknown and does not get the salesHeader.
        QTest::newRow("unknown kind") << "Contra" << (QStringList{"genericInfo"} + trading);
        QTest::newRow("lower-case kind") << "sales" << (QStringList{"genericInfo"} + trading);
    }
    void sectionsOfEachKind() {
        QFETCH(QString, kind);
        QFETCH(QStringList, sections);
        // The sections are compared by name as one whole list, so a missing, extra or swapped
        // section fails, and the failure prints readable names.
        QStringList names;
        for (const auto section : GenericEntryFormScreen::sectionsFor(kind))
            names.append(GenericEntryFormScreen::sectionName(section));
        QCOMPARE(names, sections);
    }

    // The built page: the sections in order, and the items and bill cards only where listed.
    void builtPageFollowsTheKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("items");
        // One flag covers both the picker card and the bill card, since "items" and "bill" are
        // listed together or not at all for these kinds.
        QTest::newRow("sales") << "Sales" << true;
        QTest::newRow("journal") << "Journal" << false;
        QTest::newRow("cash") << "Cash" << false;
        QTest::newRow("expense") << "Expense" << false;
        QTest::newRow("gst expense") << "GstExpense" << true;
    }
    void builtPageFollowsTheKind() {
        QFETCH(QString, kind);
        QFETCH(bool, items);
        Host host;
        auto* form = host.open(vouchertest::makeKind(host.f, kind));
        QVERIFY(form != nullptr);
        // The expected names come from sectionsFor itself, so this checks only that the built page
        // follows that function. The literal lists are pinned in sectionsOfEachKind, and a change
        // to a kind's sections has to be made there.
        QStringList expected;
        for (const auto section : GenericEntryFormScreen::sectionsFor(kind))
            expected.append(GenericEntryFormScreen::sectionName(section));
        QCOMPARE(form->sectionNames(), expected);
        QCOMPARE(form->findChild<ServicesPartsCard*>() != nullptr, items);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("entryBillCard")) != nullptr, items);
    }

    // The stock switch matters for the two notes: a credit note offers services and parts with
    // stock but services alone without it. A sale without stock keeps both tabs, and purchases
    // offer parts but no services.
    void pickerTabsOfEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withStock");
        QTest::addColumn<bool>("services");
        QTest::addColumn<bool>("parts");
        QTest::newRow("sales") << "Sales" << true << true << true;
        QTest::newRow("purchase") << "Purchase" << true << false << true;
        QTest::newRow("purchase order") << "Purchase Order" << true << false << true;
        QTest::newRow("note with stock") << "Credit Note" << true << true << true;
        QTest::newRow("note without stock") << "Credit Note" << false << true << false;
        QTest::newRow("debit note without stock") << "Debit Note" << false << true << false;
        QTest::newRow("sale ignores stock") << "Sales" << false << true << true;
    }
    void pickerTabsOfEachKind() {
        QFETCH(QString, kind);
        QFETCH(bool, withStock);
        QFETCH(bool, services);
        QFETCH(bool, parts);
        const auto tabs = GenericEntryFormScreen::pickerTabsFor(kind, withStock);
        QCOMPARE(tabs.services, services);
        QCOMPARE(tabs.spareParts, parts);
    }

    // A credit note without stock lists no parts on its card, and lists them again when the
    // stock switch turns on.
    void noteCardFollowsTheStockSwitch() {
        Host host;
        const auto note = vouchertest::makeKind(host.f, "Credit Note");
        // Switched off before the form opens, so the card is first built for a note without stock
        // and the later change is a real one from off to on.
        note->withStock.set(false);
        auto* form = host.open(note);
        QVERIFY(form != nullptr);
        QCOMPARE(form->findChild<ServicesPartsCard*>()->getButtonText(),
                 QStringLiteral("Add Services"));
        note->withStock.set(true);
        // The change is given time to reach the page, then pending deleteLater calls are carried
        // out. Until then a replaced card would still be a child of the form, and findChild could
        // return it with the old text. For the same reason the card is looked up again instead of
        // being kept in a variable.
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form->findChild<ServicesPartsCard*>()->getButtonText(),
                 QStringLiteral("Add Services & Spare Parts"));
    }

    // Amounts on the card carry at most the decimals they need: 150.50 is shown as "150.5" and
    // 12.0 as "12". This differs from the discount and transport fields, where 12.5 is written as
    // "12.50".
    void amountsOnTheItemsCard_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("two decimals") << 12.55 << "12.55";
        QTest::newRow("trailing zero of a tenth") << 150.50 << "150.5";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void amountsOnTheItemsCard() {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(GenericEntryFormScreen::formatAmount(amount), text);
    }

    // The rows fix the order in which a title is chosen. A return flow with a known return type
    // wins even over a given title; next comes the given title, then the kind's own title, and for
    // an unknown kind the kind's name. The return type counts only together with the flag, so
    // "sale_return" without it gives plain "Credit Note".
    void titles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("returnFlow");
        QTest::addColumn<QString>("returnType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kind's own") << "Sales" << false << "" << QString() << "Sales Invoice";
        QTest::newRow("given title") << "Purchase" << false << ""
                                     << "Purchase Entry (PDF Import)"
                                     << "Purchase Entry (PDF Import)";
        QTest::newRow("cash") << "Cash" << false << "" << QString() << "Cash Entry";
        QTest::newRow("gst expense") << "GstExpense" << false << "" << QString() << "GST Expenses";
        QTest::newRow("unknown kind") << "Contra" << false << "" << QString() << "Contra";
        QTest::newRow("sale return over a title") << "Credit Note" << true << "sale_return"
                                                  << "Credit Note With Stock"
                                                  << "Sale Return (Credit Note With Stock)";
        // No title is given here, yet the text in brackets still says "With Stock", so that part
        // does not depend on the caller passing a title.
        QTest::newRow("purchase return") << "Debit Note" << true << "purchase_return" << QString()
                                         << "Purchase Return (Debit Note With Stock)";
        QTest::newRow("other return, title") << "Credit Note" << true << "other"
                                             << "Given"
                                             << "Given";
        QTest::newRow("other return, no title")
            << "Credit Note" << true << "other" << QString() << "Credit Note";
        QTest::newRow("return type without the flag")
            << "Credit Note" << false << "sale_return" << QString() << "Credit Note";
    }
    void titles() {
        QFETCH(QString, kind);
        QFETCH(bool, returnFlow);
        QFETCH(QString, returnType);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // A null string in the title column stands for no title at all. An empty non-null string
        // would be passed on as a given title, which is why those rows use QString() and not "".
        const std::optional<QString> given =
            title.isNull() ? std::nullopt : std::optional<QString>(title);
        QCOMPARE(GenericEntryFormScreen::titleFor(kind, returnFlow, returnType, given), shown);
    }

    void submitTextFollowsTheEntry() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form != nullptr);
        QCOMPARE(form->submitButton()->text(), GenericEntryFormScreen::kSubmitText);
        // The first page has to be popped before the same controller is opened again. The form
        // pointer refers to that closed page until the next open assigns it, so nothing may be
        // read through it in between.
        QVERIFY(host.navigator.back());
        // The controller is the same as before and only the entry differs, so the changed button
        // text comes from opening with a stored voucher.
        form = host.open(sales, record(storedSale()));
        QVERIFY(form != nullptr);
        QCOMPARE(form->submitButton()->text(), GenericEntryFormScreen::kUpdateText);
    }

    // ---- Load choice --------------------------------------------------------------------------

    // New: reset as new. Stored with a number: filled at once, nothing asked for. A stub of a
    // sale or a journal: its record is asked for, then shown.
    void loadChoice_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<bool>("stub");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("idKey");
        // An empty endpoint marks the rows that load nothing from the server. The two stub rows
        // differ in the key that carries the id: a sale is asked for by "id", a journal by
        // "journal_id".
        QTest::newRow("new") << "Sales" << false << false << QString() << QString();
        QTest::newRow("stored") << "Sales" << true << false << QString() << QString();
        QTest::newRow("sales stub") << "Sales" << true << true << "sale_list"
                                    << "id";
        QTest::newRow("journal stub") << "Journal" << true << true << "journal_list"
                                      << "journal_id";
    }
    void loadChoice() {
        QFETCH(QString, kind);
        QFETCH(bool, hasEntry);
        QFETCH(bool, stub);
        QFETCH(QString, endpoint);
        QFETCH(QString, idKey);
        Host host;
        const auto controller = vouchertest::makeKind(host.f, kind);
        controller->isEditMode.set(true); // left over from an earlier edit
        std::optional<AccountingEntryData> entry;
        if (hasEntry) {
            // A stub carries the id and nothing else. It is the absent voucher number, not the
            // presence of an entry, that makes the form fetch the record; the stored row has
            // "S-42" and is used as it is.
            AccountingEntryData given;
            given.id = 42;
            if (!stub)
                given = record(storedSale());
            entry = given;
        }
        // Both stub rows are answered with this one record. The voucher type is there for the
        // journal row, and the sale row receives it as well.
        boost::json::object full = storedSale();
        full["voucher_type"] = "Journal Entry";
        // Counted before opening so that the later wait for one more request cannot be satisfied
        // by a list asked for earlier. The answer must also be in place before host.open, because
        // the stub is fetched as part of opening.
        const int listsBefore = endpoint.isEmpty() ? 0 : host.f.env.countOf(endpoint);
        if (stub)
            host.f.env.answer(endpoint, okWith(boost::json::array{full}));
        auto* form = host.open(controller, entry);
        QVERIFY(form != nullptr);
        // The flag was set to true above, so finding it false shows that opening without an entry
        // resets it. The rest of the test expects an edited entry, hence the early return.
        if (!hasEntry) {
            QVERIFY(!controller->isEditMode.get());
            QVERIFY(!controller->editingEntry);
            return;
        }
        QVERIFY(controller->isEditMode.get());
        if (stub) {
            QVERIFY(host.f.env.waitFor(endpoint, listsBefore + 1));
            QCOMPARE(customertest::valueOf(host.f.env.requestsTo(endpoint).last(),
                                           idKey.toLatin1().constData()),
                     QStringLiteral("42"));
        }
        // Polled because a stub is filled only after its reply has been read. A stored entry
        // already has its number here, so the wait ends at once for that row.
        QTRY_COMPARE(controller->voucherNumberController->text(), QStringLiteral("S-42"));
        QVERIFY(controller->editingEntry);
        QCOMPARE(controller->editingEntry->id, std::optional<qint64>(42));
        // A complete entry must not cause any sale_list request, neither for its own record nor
        // for a refresh of the list.
        if (!stub)
            QCOMPARE(host.f.env.countOf(QStringLiteral("sale_list")), 0);
    }

    // A stub whose record does not come: the error toast, then the page closes without a
    // result, or the close callback runs instead and the page stays.
    void failedStubLoad_data() {
        QTest::addColumn<bool>("withOnClose");
        QTest::newRow("page closes") << false;
        QTest::newRow("close callback") << true;
    }
    void failedStubLoad() {
        QFETCH(bool, withOnClose);
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        int closeCalls = 0;
        GenericEntryFormScreen::Action onClose;
        if (withOnClose)
            onClose = [&closeCalls] { ++closeCalls; };
        // No sale_list answer is prepared here, unlike in loadChoice, and the form treats what
        // comes back for id 42 as a failed load.
        AccountingEntryData stub;
        stub.id = 42;
        auto* form = host.open(sales, stub, std::nullopt, {}, onClose);
        QVERIFY(form != nullptr);
        QTRY_COMPARE(host.f.env.app->toastText(), GenericEntryFormScreen::kLoadFailed);
        QCOMPARE(host.f.env.app->toastKind(), QStringLiteral("error"));
        if (withOnClose) {
            // Exactly one call, checked without further waiting: the callback has to have run by
            // the time the toast has been seen. The page may close a little after the toast, so
            // the other branch polls.
            QCOMPARE(closeCalls, 1);
            QVERIFY(host.formShown());
        } else {
            QTRY_VERIFY(!host.formShown());
            // An invalid QVariant means closed without a result, which is distinct from the true
            // that a successful save returns.
            QVERIFY(host.closedWith(QVariant()));
        }
    }

    // The form closed while its stub was loading: nothing is written and no toast shows.
    void closedDuringTheStubLoad() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        // The reply is held back at the server until release is called, which keeps the load
        // unfinished for as long as the test needs.
        host.f.env.queueHeld(QStringLiteral("sale_list"), okWith(boost::json::array{storedSale()}));
        AccountingEntryData stub;
        stub.id = 42;
        auto* form = host.open(sales, stub);
        QVERIFY(form != nullptr);
        // The request must have reached the server before the page is popped. Otherwise the form
        // could close before its load began, and no late reply would be tested.
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("sale_list")));
        QVERIFY(host.navigator.back());
        // The reply arrives only now, with the form already gone. Waiting until it is answered and
        // then settling gives a late handler every chance to write, so the empty fields below mean
        // that the reply was dropped.
        QVERIFY(host.f.env.release(QStringLiteral("sale_list")));
        QVERIFY(host.f.env.waitUntilAnswered());
        customertest::settle();
        QVERIFY(sales->voucherNumberController->text().isEmpty());
        QVERIFY(!sales->editingEntry);
        QVERIFY(host.f.env.app->toastText().isEmpty());
    }

    // ---- Lists, settings and numbering ---------------------------------------------------------

    void listsAndSettingsOfEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("partyTypes");
        QTest::addColumn<bool>("settings");
        // Party types are written in alphabetical order because partyTypesAsked sorts them. Cash
        // and Bank ask for the same list but differ in settings: a new cash voucher loads no
        // account settings, a bank voucher does.
        const QStringList trading{"account_customer", "cash_bank"};
        QTest::newRow("sales") << "Sales" << trading << true;
        QTest::newRow("purchase order") << "Purchase Order" << trading << true;
        QTest::newRow("credit note") << "Credit Note" << trading << true;
        QTest::newRow("cash") << "Cash" << QStringList{"cash_bank"} << false;
        QTest::newRow("bank") << "Bank" << QStringList{"cash_bank"} << true;
        QTest::newRow("journal") << "Journal" << QStringList{"account_customer"} << false;
        QTest::newRow("expense") << "Expense" << QStringList{"expenses_account"} << false;
        QTest::newRow("gst expense") << "GstExpense" << QStringList{"expenses_account"} << true;
    }
    void listsAndSettingsOfEachKind() {
        QFETCH(QString, kind);
        QFETCH(QStringList, partyTypes);
        QFETCH(bool, settings);
        Host host;
        auto* form = host.open(vouchertest::makeKind(host.f, kind));
        QVERIFY(form != nullptr);
        // The lists are requested one after another, so the set is polled until it is complete.
        QTRY_COMPARE(partyTypesAsked(host), partyTypes);
        // Every kind in the table asks for its numbering. Waiting for that request and then for
        // all replies matters most to the rows that expect no settings, since a zero count says
        // nothing while requests may still be on their way.
        QVERIFY(host.f.env.waitFor(QStringLiteral("voucher_number_setting_list"), 1));
        QVERIFY(host.f.env.waitUntilAnswered());
        QCOMPARE(host.f.env.countOf(QStringLiteral("account_setting_list")) > 0, settings);
    }

    // A new bank voucher while no bank account is remembered lists the bank vouchers quietly
    // and remembers the newest one's account; the next opening does not list for it.
    void bankSeedsTheLastAccountOnce() {
        Host host;
        // The first record also has the higher id, so account 8 belongs to the newest voucher by
        // either measure, and account 5 would show that the wrong one was taken.
        host.f.env.answer(QStringLiteral("bank_list"),
                          okWith(boost::json::array{
                              boost::json::object{{"id", 3}, {"cash_bank_account_id", 8}},
                              boost::json::object{{"id", 2}, {"cash_bank_account_id", 5}}}));
        const auto bank = vouchertest::makeKind(host.f, "Bank");
        // The remembered account is read through the class and not through this controller, so it
        // is shared by all of them. The test depends on starting with none; a value left behind by
        // another test would stop it here.
        QVERIFY(!GenericEntryController::lastBankAccountId());
        QVERIFY(host.open(bank) != nullptr);
        QTRY_COMPARE(GenericEntryController::lastBankAccountId(), std::optional<qint64>(8));
        // The listing must not raise the controller's loading flag, which is what makes it quiet
        // to the user.
        QVERIFY(!bank->isLoading.get());
        // Taken after the account has been remembered. The second opening uses the same
        // controller, and all replies are awaited before the count is compared, so another listing
        // would show up as a higher number.
        const int listed = host.f.env.countOf(QStringLiteral("bank_list"));
        QVERIFY(host.navigator.back());
        QVERIFY(host.open(bank) != nullptr);
        QVERIFY(host.f.env.waitUntilAnswered());
        QCOMPARE(host.f.env.countOf(QStringLiteral("bank_list")), listed);
    }

    // ---- Filling a stored voucher
    // ----------------------------------------------------------------

    // Picker ids and texts of the stored lines.
    void linesIntoThePicker() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        // The lines leave out different fields to show the defaults. Without an item_type a line
        // counts as a service, without a quantity it is one piece, and without a rate its price is
        // "0".
        boost::json::array lines{
            boost::json::object{
                {"item_name", "Oil"}, {"item_type", "goods"}, {"quantity", 2}, {"rate", 150}},
            boost::json::object{{"item_name", "Filter"}, {"item_type", "goods"}},
            boost::json::object{{"item_name", "Wash"}, {"rate", 150.5}, {"type_id", 7}},
            boost::json::object{{"item_name", "Polish"}, {"rate", 80}}};
        auto* form = host.open(sales, record(storedSale(lines)));
        QVERIFY(form != nullptr);
        auto& picker = pickerOf(form);
        QCOMPARE(picker.selectedVehicleProducts.size(), 2);
        // A line without a type_id gets the negative of its position among all lines, counted from
        // one. Oil is -1 and Filter -2; Wash keeps its own 7, and Polish, fourth in the voucher
        // though second among the services, becomes -4. Counting services and parts apart would
        // give both lists the same ids.
        QCOMPARE(picker.selectedVehicleProducts.at(0).id, std::optional<qint64>(-1));
        QCOMPARE(picker.selectedVehicleProducts.at(1).id, std::optional<qint64>(-2));
        QCOMPARE(picker.selectedServices.size(), 2);
        QCOMPARE(picker.selectedServices.at(0).id, std::optional<qint64>(7));
        QCOMPARE(picker.selectedServices.at(1).id, std::optional<qint64>(-4));
        // Quantity and price texts are written differently: the stored 2 becomes "2.0", while the
        // rate 150 stays "150" and 150.5 keeps its one decimal.
        QCOMPARE(picker.vehicleProductQuantityTextControllers.value(-1)->text(), "2.0");
        QCOMPARE(picker.vehicleProductPriceControllers.value(-1)->text(), "150");
        QCOMPARE(picker.vehicleProductQuantityControllers.value(-2)->get(), 1.0);
        QCOMPARE(picker.vehicleProductPriceControllers.value(-2)->text(), "0");
        QCOMPARE(picker.priceControllers.value(7)->text(), "150.5");
        // Filling the picker must not count as a change by the user, or the stored totals would be
        // computed again as soon as the voucher opened.
        QVERIFY(!sales->itemsChanged.get());
    }

    // The GST switch of a stored line is how it was billed: "With GST" (on) when its tax lay
    // inside its price (a total not above rate times quantity), else "Plus GST" (off).
    void gstSwitchOfStoredLines_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("sgst");
        QTest::addColumn<double>("total"); // 0: none stored
        QTest::addColumn<int>("on");       // -1: left as it was
        // Each line has a rate of 100 and no quantity, so it counts as one piece worth 100. With a
        // total of 118 the tax came on top and the switch is off. With a total of 100 the tax was
        // inside, about 15.25 at 18 percent or 7.62 for each half, so the switch is on. Tax
        // without a stored total leaves it off.
        QTest::newRow("18 without tax") << "18" << 0.0 << 0.0 << 0;
        QTest::newRow("18 with tax, no total") << "18" << 9.0 << 0.0 << 0;
        QTest::newRow("18 with tax on top") << "18" << 9.0 << 118.0 << 0;
        QTest::newRow("18 with tax inside") << "18" << 7.62 << 100.0 << 1;
        QTest::newRow("0") << "0" << 0.0 << 0.0 << -1;
        QTest::newRow("none") << QString() << 0.0 << 0.0 << -1;
    }
    void gstSwitchOfStoredLines() {
        QFETCH(QString, rate);
        QFETCH(double, sgst);
        QFETCH(double, total);
        QFETCH(int, on);
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        // The type_id of 3 becomes the service's id in the picker, which is the key under which
        // the switch is looked up below. Zero or null columns leave their key out of the line, so
        // the form sees a missing value and not a stored zero.
        boost::json::object line{{"item_name", "Wash"}, {"rate", 100}, {"type_id", 3}};
        if (!rate.isNull())
            line["gst_tax"] = rate.toStdString();
        if (sgst > 0)
            line["sgst_amount"] = sgst;
        if (total > 0)
            line["total_amount"] = total;
        auto* form = host.open(sales, record(storedSale(boost::json::array{line})));
        QVERIFY(form != nullptr);
        // For a rate of zero or none there must be no entry at all. That needs contains, since
        // looking up an absent key would read as off.
        const auto& flags = pickerOf(form).serviceIsGstOn;
        if (on < 0)
            QVERIFY(!flags.contains(3));
        else
            QCOMPARE(flags.value(3), on == 1);
    }

    void storedDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // Both separators are read day first: 15 cannot be a month, so a month-first reading would
        // give no date. The word "null" stored as text counts as no date and does not fall back to
        // another day.
        QTest::newRow("iso") << "2024-03-15" << QDate(2024, 3, 15);
        QTest::newRow("day first") << "15-03-2024" << QDate(2024, 3, 15);
        QTest::newRow("slashes") << "15/03/2024" << QDate(2024, 3, 15);
        QTest::newRow("null") << "null" << QDate();
    }
    void storedDates() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        Host host;
        const auto purchase = vouchertest::makeKind(host.f, "Purchase");
        boost::json::object stored = storedSale();
        stored["voucher_date"] = text.toStdString();
        auto* form = host.open(purchase, record(stored));
        QVERIFY(form != nullptr);
        const auto shown = purchase->voucherDate.get();
        // An unset date is turned into an invalid QDate, which equals the QDate() of the "null"
        // row, so one comparison serves every row.
        QCOMPARE(shown ? shown->date() : QDate(), date);
    }

    // Discount and transport: two decimals above zero (half a paisa rounds up), else empty.
    void storedDiscountAndTransport_data() {
        // The column holds JSON source, so a row can choose the type as well as the value: 12.5 is
        // stored as a number and "7" in quotes as text. Both kinds must be accepted, and zero
        // gives an empty field and not "0.00".
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("one decimal") << "12.5"
                                     << "12.50";
        QTest::newRow("half paisa") << "12.345"
                                    << "12.35";
        QTest::newRow("text") << "\"7\""
                              << "7.00";
    }
    void storedDiscountAndTransport() {
        QFETCH(QString, json);
        QFETCH(QString, text);
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        boost::json::object stored = storedSale(
            boost::json::array{boost::json::object{{"item_name", "Wash"}, {"rate", 100}}});
        // The same value goes into both fields, so each row checks that discount and transport
        // follow one rule.
        stored["discount_amount"] = boost::json::parse(json.toStdString());
        stored["transportation_amount"] = boost::json::parse(json.toStdString());
        auto* form = host.open(sales, record(stored));
        QVERIFY(form != nullptr);
        QCOMPARE(sales->receivedDiscountController->text(), text);
        QCOMPARE(sales->transportationAmountController->text(), text);
    }

    // The stored totals of an unchanged edit stay; a changed line computes them again.
    void storedTotalsUntilALineChanges() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        boost::json::object stored = storedSale(boost::json::array{
            boost::json::object{{"item_name", "Wash"}, {"rate", 100}, {"type_id", 3}}});
        // The stored 95.00 and 99.00 do not follow from the single line of 100, so any calculation
        // made while the form fills would be visible. The amounts also come in both forms, two as
        // text and the last as a number.
        stored["taxable_amount"] = "95.00";
        stored["total_amount"] = "99.00";
        stored["final_total_amount"] = 99;
        auto* form = host.open(sales, record(stored));
        QVERIFY(form != nullptr);
        // Listeners on the picker get time to run before the totals are read; the stored values
        // have to survive that as well.
        customertest::settle();
        QCOMPARE(sales->taxableAmount.get(), money("95.00"));
        QCOMPARE(sales->totalAmount.get(), money("99.00"));
        QCOMPARE(sales->finalTotalAmount.get(), money("99.00"));
        auto& picker = pickerOf(form);
        // Adding a line through the picker is what counts as a change. The total then comes from
        // the lines, 100 for Wash plus 50 for Polish, and the stored 99.00 is given up.
        picker.selectedServices.add(vouchertest::service(4, "Polish", 50));
        customertest::settle();
        QVERIFY(sales->itemsChanged.get());
        QCOMPARE(sales->totalAmount.get(), money("150.00"));
    }

    // Journal line accounts missing from the party list are listed under the line's name,
    // once; an account already listed is not added again.
    void journalLineAccounts() {
        Host host;
        const auto journal = vouchertest::makeKind(host.f, "Journal");
        // Account 11 is listed before the form opens, so the journal line that names it must not
        // add a second entry.
        host.f.parties->accountCustomerList.add(vouchertest::account(11, "Cash"));
        // The party list stays on its way while the form is checked.
        host.f.env.queueHeld(QStringLiteral("customer_list"), ok());
        // In a journal line the usual item fields have other meanings: quantity holds the
        // account's id, item_name its name, item_type the debit or credit side and rate the
        // amount. The first line therefore debits account 21, Office Expenses, with 250.
        boost::json::object stored{
            {"id", 9},
            {"entry_number", "J-9"},
            {"voucher_type", "Journal Entry"},
            {"items", boost::json::array{boost::json::object{{"item_name", "Office Expenses"},
                                                             {"item_type", "Dr"},
                                                             {"quantity", 21},
                                                             {"rate", 250}},
                                         boost::json::object{{"item_name", "Cash"},
                                                             {"item_type", "Cr"},
                                                             {"quantity", 11},
                                                             {"rate", 250}},
                                         boost::json::object{{"item_name", "Office Expenses"},
                                                             {"item_type", "Dr"},
                                                             {"quantity", 21},
                                                             {"rate", 0}}}}};
        auto* form = host.open(journal, record(stored));
        QVERIFY(form != nullptr);
        QStringList listed;
        for (const auto& account : host.f.parties->accountCustomerList.get())
            listed.append(QString::number(account.id.value_or(0)) + ":" +
                          account.companyName.value_or(QString()));
        QCOMPARE(listed, (QStringList{"11:Cash", "21:Office Expenses"}));
        // Only the account list is kept free of duplicates. Both lines of account 21 stay in the
        // journal, and the one with amount 0 adds nothing, so debit is 250 + 0 against a credit of
        // 250.
        QCOMPARE(journal->items.size(), 3);
        QCOMPARE(journal->totalDebit.get(), money("250.00"));
        QCOMPARE(journal->totalCredit.get(), money("250.00"));
    }

    // A stored cash account that the list lacks is appended; one it holds is replaced in place.
    void cashAccountIntoItsList_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("listed");
        // The lists also fix the order: a new account goes to the end, while a known id keeps its
        // place and takes the voucher's name, so "6:Petty" becomes "6:Till" in second position.
        QTest::newRow("appended") << qint64(9) << QStringList{"4:Cash", "6:Petty", "9:Till"};
        QTest::newRow("replaced") << qint64(6) << QStringList{"4:Cash", "6:Till"};
    }
    void cashAccountIntoItsList() {
        QFETCH(qint64, id);
        QFETCH(QStringList, listed);
        Host host;
        const auto cash = vouchertest::makeKind(host.f, "Cash");
        host.f.parties->cashList.assignAll(
            {vouchertest::account(4, "Cash"), vouchertest::account(6, "Petty")});
        // Held and not released in this test, so the server's own list cannot alter cashList while
        // the result is compared.
        host.f.env.queueHeld(QStringLiteral("customer_list"), ok());
        boost::json::object stored{
            {"id", 3},
            {"entry_number", "C-3"},
            {"cash_bank_account_id", id},
            {"cash_bank_account_detail", boost::json::object{{"id", id}, {"company_name", "Till"}}},
            {"payment_receipt_type", "Receipt"},
            {"total_amount", "500"}};
        auto* form = host.open(cash, record(stored));
        QVERIFY(form != nullptr);
        QStringList shown;
        for (const auto& account : host.f.parties->cashList.get())
            shown.append(QString::number(account.id.value_or(0)) + ":" +
                         account.companyName.value_or(QString()));
        QCOMPARE(shown, listed);
        // The name comes from the nested account detail, the id from the voucher itself. The
        // amount is taken over as stored, "500" without added decimals.
        QCOMPARE(cash->cashBankAccountName.get(), std::optional<QString>("Till"));
        QCOMPARE(cash->cashBankAccountId.get(), std::optional<qint64>(id));
        QCOMPARE(cash->paymentReceiptType.get(), std::optional<QString>("Receipt"));
        QCOMPARE(cash->amountText.get(), QStringLiteral("500"));
    }

    // The loaded form shows neither errors nor confirmations.
    // An expense amount typed makes the arrow ask "Discard changes?", where "Keep Editing"
    // stays with it; the form untouched leaves at once.
    void theArrowAsksBeforeTypedInputGoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed") << "450";
        QTest::newRow("untouched") << "";
    }
    void theArrowAsksBeforeTypedInputGoes() {
        QFETCH(QString, typed);
        Host host;
        const auto expense = vouchertest::makeKind(host.f, "Expense");
        auto* form = host.open(expense);
        QVERIFY(form != nullptr);
        auto* amount = form->findChild<BorderTextField*>(QStringLiteral("expenseTotalField"));
        QVERIFY(amount);
        if (!typed.isEmpty()) {
            // The field is focused and receives key events, as it would from a user. The guard is
            // about typed input, so the amount is not set through the controller.
            amount->editor()->setFocus();
            QTest::keyClicks(amount->editor(), typed);
        }
        // More than one back button with this name can exist below the form, so the visible one is
        // picked and clicked.
        QToolButton* arrow = nullptr;
        for (auto* button : form->findChildren<QToolButton*>(QStringLiteral("appBarBack")))
            if (button->isVisible())
                arrow = button;
        QVERIFY(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        // With nothing typed the page closes without a result and without a question, so no dialog
        // is looked for.
        if (typed.isEmpty()) {
            QTRY_VERIFY(host.closedWith(QVariant()));
            return;
        }
        const QString name = QString::fromLatin1(UnsavedInputGuard::dialogName);
        CustomLogoutDialog* dialog = nullptr;
        // The dialog is searched for from the app's window and not from the form. The assignment
        // inside the condition repeats the search on each try and leaves the pointer in dialog
        // once it is found.
        QTRY_VERIFY((dialog = host.f.env.app->window.findChild<CustomLogoutDialog*>(name)) !=
                    nullptr);
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Keep Editing"));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // Searched for by name again, because the old pointer may no longer be valid once the
        // dialog has closed. After that the page and the typed amount must both be unchanged.
        QTRY_VERIFY(host.f.env.app->window.findChild<CustomLogoutDialog*>(name) == nullptr);
        QVERIFY(host.formShown());
        QCOMPARE(amount->editor()->text(), typed);
    }

    void loadedFormHasNoMarks() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales, record(storedSale()));
        QVERIFY(form != nullptr);
        QVERIFY(!sales->partyError.get());
        // A stored party is filled in without being marked as confirmed. An imported bill behaves
        // differently: there the supplier is expected to be marked valid as soon as the form
        // opens.
        QVERIFY(!sales->partyValid.get());
        QVERIFY(!sales->invNumberValid.get());
        QVERIFY(!sales->paymentTypeError.get());
    }

    // ---- Submit -------------------------------------------------------------------------------

    void savesANewSale_data() {
        QTest::addColumn<bool>("withOnSaved");
        QTest::newRow("closes with yes") << false;
        QTest::newRow("after-save action") << true;
    }
    void savesANewSale() {
        QFETCH(bool, withOnSaved);
        Host host;
        host.f.env.answer(QStringLiteral("sale_add"), ok());
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        int savedCalls = 0;
        GenericEntryFormScreen::Action onSaved;
        if (withOnSaved)
            onSaved = [&savedCalls] { ++savedCalls; };
        auto* form = host.open(sales, std::nullopt, std::nullopt, onSaved);
        QVERIFY(form != nullptr);
        // Payment type, party, invoice number and one line are what this test fills in before
        // saving. They are set on the controller directly, since the fields of the page are not
        // what is tested here.
        sales->paymentType.set(QStringLiteral("Cash"));
        sales->selectedParty.set(chosenParty(5, "Ravi Traders", "Ravi"));
        sales->invNumberController->setText(QStringLiteral("S-1"));
        vouchertest::pick(pickerOf(form), 1, "s|Wash|100|1|0|plus");
        // Opening sends its own requests. They have to be finished before the sale lists are
        // counted, or one of them could pass for the refresh that follows the save.
        QVERIFY(host.f.env.waitUntilAnswered());
        customertest::settle();
        const int listsBefore = host.f.env.countOf(QStringLiteral("sale_list"));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_add"), 1));
        // A successful save asks for the sale list again, starting from the first page.
        QVERIFY(host.f.env.waitFor(QStringLiteral("sale_list"), listsBefore + 1));
        QCOMPARE(customertest::valueOf(host.f.env.requestsTo(QStringLiteral("sale_list")).last(),
                                       "page"),
                 QStringLiteral("1"));
        // An after-save action replaces closing: it runs once, the page stays and the pending
        // result of the route is left open. Without one the page closes and hands true to whoever
        // opened it.
        if (withOnSaved) {
            QTRY_COMPARE(savedCalls, 1);
            QVERIFY(host.formShown());
            QVERIFY(!host.pending->isDone());
        } else {
            QTRY_VERIFY(host.closedWith(QVariant(true)));
            QVERIFY(!host.formShown());
        }
    }

    // An empty sale sends nothing and shakes the button.
    void emptySaleSendsNothing() {
        Host host;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form != nullptr);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->isSubmitting());
        // A round trip to the server ensures that a request sent by the click would have arrived
        // by now, which is what gives the zero count below its meaning.
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_add")), 0);
        // The click sets the error on the missing party; a form that has only been opened shows
        // none.
        QVERIFY(sales->partyError.get());
        QCOMPARE(form->shakeKey()->animation()->state(), QAbstractAnimation::Running);
        QVERIFY(host.formShown());
    }

    // Two presses while the first save runs send one request; a refused save keeps every
    // value and the page.
    void doublePressAndRefusal() {
        Host host;
        // One refusal is queued and held, so the first save stays under way while the further
        // presses are made.
        host.f.env.queueHeld(QStringLiteral("sale_add"), voucherformtest::refused("Duplicate"));
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales);
        QVERIFY(form != nullptr);
        sales->paymentType.set(QStringLiteral("Cash"));
        sales->selectedParty.set(chosenParty(5, "Ravi Traders", "Ravi"));
        sales->invNumberController->setText(QStringLiteral("S-1"));
        vouchertest::pick(pickerOf(form), 1, "s|Wash|100|1|0|plus");
        customertest::settle();
        // Submit is called directly as well as through the button. Disabling the button alone
        // would not be enough, because submit itself has to ignore a call made while a save runs.
        form->submit();
        form->submit();
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("sale_add")));
        QVERIFY(form->isSubmitting());
        form->submit();
        QVERIFY(host.f.env.release(QStringLiteral("sale_add")));
        // The flag stays on until the refusal has been read. The round trip and the settling after
        // it give a request queued by the extra presses time to arrive before the count is taken.
        QTRY_VERIFY(!form->isSubmitting());
        QVERIFY(host.f.env.server->roundTrip());
        customertest::settle();
        QCOMPARE(host.f.env.countOf(QStringLiteral("sale_add")), 1);
        QVERIFY(host.formShown());
        // The number, the party and the picked service must all survive the refusal, so the user
        // can correct the entry and submit again.
        QCOMPARE(sales->invNumberController->text(), QStringLiteral("S-1"));
        QCOMPARE(sales->selectedParty.get()->id, std::optional<qint64>(5));
        QCOMPARE(pickerOf(form).selectedServices.size(), 1);
    }

    // ---- The account form
    // ------------------------------------------------------------------------

    void accountFormRunsItsActionOnlyAfterASave_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("runs");
        // Closing without a result and closing with false are both treated as not saved; in these
        // rows the action runs for true alone.
        QTest::newRow("closed") << QVariant() << 0;
        QTest::newRow("saved") << QVariant(true) << 1;
        QTest::newRow("false") << QVariant(false) << 0;
    }
    void accountFormRunsItsActionOnlyAfterASave() {
        QFETCH(QVariant, result);
        QFETCH(int, runs);
        Host host;
        auto* form = host.open(vouchertest::makeKind(host.f, "Sales"));
        QVERIFY(form != nullptr);
        int ran = 0;
        // Started without waiting for it to finish, since the account page has to be open while
        // the test goes on to close it with the row's result.
        platform::async::fireAndForget(
            form->openAccountCustomerForm([&ran] { ++ran; }, std::nullopt, true), form);
        QTRY_VERIFY(qobject_cast<AccountCustomerForm*>(host.navigator.currentPage()) != nullptr);
        auto* account = qobject_cast<AccountCustomerForm*>(host.navigator.currentPage());
        // The true passed above arrives as the expense account flag, while the entry type is taken
        // from the kind of the form. A sale is not a cash or bank entry, so that flag stays off.
        QVERIFY(account->args().isExpenseAccount);
        QCOMPARE(account->args().entryType, std::optional<QString>("Sales"));
        QVERIFY(!account->args().isCashBankEntry);
        QVERIFY(host.navigator.back(result));
        customertest::settle();
        QCOMPARE(ran, runs);
        QVERIFY(host.formShown());
    }

    // ---- A newer choice of the user stays
    // ---------------------------------------------------------

    // The party list arriving after the user chose another party leaves that choice; arriving
    // before any choice (or with the entry's party chosen) picks the listed record.
    void rematchKeepsANewerChoice_data() {
        QTest::addColumn<bool>("userPicked");
        QTest::newRow("no newer pick") << false;
        QTest::newRow("newer pick") << true;
    }
    void rematchKeepsANewerChoice() {
        QFETCH(bool, userPicked);
        Host host;
        // Both party lists (cash or bank, and customers) are held and both answer with the
        // voucher's party in full: which of the two is asked for first varies.
        const QByteArray listed = okWith(boost::json::array{boost::json::object{
            {"id", 5}, {"company_name", "  Ravi Traders  "}, {"username", "Ravi"}}});
        // Each call queues one held reply, so two are needed for the two lists, and two releases
        // below let them go.
        host.f.env.queueHeld(QStringLiteral("customer_list"), listed);
        host.f.env.queueHeld(QStringLiteral("customer_list"), listed);
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales, record(storedSale()));
        QVERIFY(form != nullptr);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("customer_list"), 2));
        if (userPicked) {
            // A user's pick is imitated in both places where it is kept, the controller's party
            // and the text of the field. The late list may overwrite neither.
            sales->selectedParty.set(chosenParty(8, "Other Co", "Other"));
            form->partyTextController().setText(QStringLiteral("Other Co"));
        }
        QVERIFY(host.f.env.release(QStringLiteral("customer_list")));
        QVERIFY(host.f.env.release(QStringLiteral("customer_list")));
        QVERIFY(host.f.env.waitUntilAnswered());
        customertest::settle();
        if (userPicked) {
            QCOMPARE(sales->selectedParty.get()->id, std::optional<qint64>(8));
            QCOMPARE(form->partyTextController().text(), QStringLiteral("Other Co"));
        } else {
            // The re-match runs once the list's answer is read, however slow the machine.
            QTRY_VERIFY(sales->selectedParty.get() &&
                        sales->selectedParty.get()->id == std::optional<qint64>(5));
            // The listed company name has spaces around it, and the field shows it trimmed.
            QTRY_COMPARE(form->partyTextController().text(), QStringLiteral("Ravi Traders"));
        }
    }

    // A cash or bank voucher numbers itself again only when its numbering type changes: a
    // number typed after opening survives a change of account within the same type.
    void numberingAfterAnAccountChange_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("number");
        // An empty payment type or account in a row means that value is left as it was. The first
        // row sets both, yet a cash voucher remains a cash voucher, so the typed number stays.
        QTest::newRow("cash, another account") << "Cash"
                                               << "cash"
                                               << "Petty Cash"
                                               << "MINE-7";
        QTest::newRow("bank, another account") << "Bank"
                                               << ""
                                               << "SBI"
                                               << "MINE-7";
        QTest::newRow("cash or bank, same type") << "CashBank"
                                                 << ""
                                                 << "HDFC Bank"
                                                 << "MINE-7";
        // Here the payment type turns a cash or bank voucher into one with cash numbering. The
        // typed "MINE-7" gives way to a number of three digits.
        QTest::newRow("cash or bank, type changes") << "CashBank"
                                                    << "cash"
                                                    << ""
                                                    << "007";
    }
    void numberingAfterAnAccountChange() {
        QFETCH(QString, kind);
        QFETCH(QString, paymentType);
        QFETCH(QString, account);
        QFETCH(QString, number);
        Host host;
        boost::json::array settings;
        // Both numbering types get the same settings, so a change of type always finds one it can
        // use. A start number of 1 is shown as "001".
        for (const char* type : {"cash_voucher", "bank_voucher"})
            settings.push_back(boost::json::object{{"id", 1},
                                                   {"voucher_type", type},
                                                   {"show_voucher_number", "on"},
                                                   {"start_number", 1}});
        boost::json::object answer{{"status", 1}, {"voucher_number_settings", settings}};
        host.f.env.answer(QStringLiteral("voucher_number_setting_list"),
                          QByteArray::fromStdString(boost::json::serialize(answer)));
        const auto controller = vouchertest::makeKind(host.f, kind);
        auto* form = host.open(controller);
        QVERIFY(form != nullptr);
        // The automatic number has to be there before another is typed. If it arrived later, it
        // could replace the typed one for a reason that has nothing to do with the account change.
        QTRY_COMPARE(controller->voucherNumberController->text(), QStringLiteral("001"));
        controller->voucherNumberController->setText(QStringLiteral("MINE-7"));
        if (!account.isEmpty())
            controller->cashBankAccountName.set(account);
        if (!paymentType.isEmpty())
            controller->paymentType.set(paymentType);
        // For the rows that keep "MINE-7" the comparison below would succeed at once, so the
        // waiting comes first and gives an unwanted renumbering time to happen.
        QVERIFY(host.f.env.waitUntilAnswered());
        customertest::settle();
        QTRY_COMPARE(controller->voucherNumberController->text(), number);
    }

    // A sale's customer loaded in the background replaces the party only while it is still
    // the one it was loaded for, and keeps the stored vehicle of the voucher.
    void saleCustomerLoad_data() {
        QTest::addColumn<bool>("userPicked");
        QTest::addColumn<bool>("storedVehicle");
        QTest::newRow("loaded, no stored vehicle") << false << false;
        QTest::newRow("loaded, stored vehicle") << false << true;
        QTest::newRow("another party picked meanwhile") << true << false;
    }
    void saleCustomerLoad() {
        QFETCH(bool, userPicked);
        QFETCH(bool, storedVehicle);
        Host host(1, 1); // GST on: a new party record would choose its own invoice type
        // This listed record has no vehicles. It lets the form show the party at once, while the
        // full customer with two vehicles is still held at the server.
        host.f.parties->accountCustomerList.add(chosenParty(5, "Ravi Traders", "Ravi"));
        boost::json::object customer{
            {"id", 5},
            {"company_name", "Ravi Traders"},
            {"username", "Ravi"},
            {"vehicle_list",
             boost::json::array{
                 boost::json::object{{"vehicle_id", 31}, {"vehicle_number", "KA01"}},
                 boost::json::object{{"vehicle_id", 32}, {"vehicle_number", "KA02"}}}}};
        host.f.env.queueHeld(QStringLiteral("customer_list"), okWith(boost::json::array{customer}));
        boost::json::object stored = storedSale();
        // Differs from the type a newly chosen party would bring, so it shows whether the
        // background load leaves the voucher's own invoice type alone.
        stored["invoice_type"] = "IGST";
        if (storedVehicle)
            stored["vehicle_id"] = 31;
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales, record(stored));
        QVERIFY(form != nullptr);
        QVERIFY(host.f.env.waitForHeld(QStringLiteral("customer_list")));
        // The other party is set while the customer's reply is still held, which makes it the
        // newer choice. In the other rows the vehicle is checked before the load: the stored 31,
        // or none.
        if (userPicked)
            sales->selectedParty.set(chosenParty(8, "Other Co", "Other"));
        else
            QCOMPARE(sales->selectedVehicleId.get(),
                     storedVehicle ? std::optional<qint64>(31) : std::nullopt);
        QVERIFY(host.f.env.releaseAll(QStringLiteral("customer_list")));
        customertest::settle();
        if (userPicked) {
            QCOMPARE(sales->selectedParty.get()->id, std::optional<qint64>(8));
            // The late customer must not leave a vehicle behind either, as it would belong to a
            // party that is no longer selected.
            QVERIFY(!sales->selectedVehicleId.get());
            return;
        }
        // The vehicle list is the sign that the full customer has replaced the listed record,
        // which had none.
        QTRY_VERIFY(sales->selectedParty.get()->vehicleList.has_value());
        // Without a stored vehicle the load selects 32, the last of the two; a stored 31 is kept
        // even though it comes first in the list.
        QCOMPARE(sales->selectedVehicleId.get(), std::optional<qint64>(storedVehicle ? 31 : 32));
        QCOMPARE(sales->invoiceType.get().value_or("(none)"), QStringLiteral("IGST"));
    }

    // The texts written for a loaded party and expense account are the field's one display
    // text: company name, else user name, else phone.
    void loadedChoiceTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("detailKey");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("text");
        QTest::newRow("phone-only party") << "Purchase"
                                          << "party_detail"
                                          << ""
                                          << ""
                                          << "5550101"
                                          << "5550101";
        QTest::newRow("party with a company") << "Purchase"
                                              << "party_detail"
                                              << " Ravi Co "
                                              << "Ravi"
                                              << ""
                                              << "Ravi Co";
        QTest::newRow("expense account with a company") << "Expense"
                                                        << "expense_account_detail"
                                                        << "Fuel Co"
                                                        << "fuel"
                                                        << ""
                                                        << "Fuel Co";
        QTest::newRow("expense account, user only") << "GstExpense"
                                                    << "expense_account_detail"
                                                    << ""
                                                    << " fuel "
                                                    << ""
                                                    << "fuel";
    }
    void loadedChoiceTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, detailKey);
        QFETCH(QString, company);
        QFETCH(QString, user);
        QFETCH(QString, phone);
        QFETCH(QString, text);
        Host host;
        const auto controller = vouchertest::makeKind(host.f, kind);
        // Empty columns leave their key out of the detail, so the rows test the fallback from a
        // missing name and not from an empty one. Names are trimmed as well: " Ravi Co " is shown
        // as "Ravi Co".
        boost::json::object detail{{"id", 77}};
        if (!company.isEmpty())
            detail["company_name"] = company.toStdString();
        if (!user.isEmpty())
            detail["username"] = user.toStdString();
        if (!phone.isEmpty())
            detail["phoneno"] = phone.toStdString();
        boost::json::object stored{{"id", 4}, {"entry_number", "E-4"}};
        stored[detailKey.toStdString()] = detail;
        auto* form = host.open(controller, record(stored));
        QVERIFY(form != nullptr);
        // The row's key also decides which field is read, since party and expense account have
        // separate text controllers.
        const bool party = detailKey == QLatin1String("party_detail");
        QCOMPARE(party ? form->partyTextController().text()
                       : form->expenseAccountTextController().text(),
                 text);
    }

    // ---- Release --------------------------------------------------------------------------------

    // Closing a form filled from an imported bill ends the import: the next opening is a plain
    // new purchase.
    void closingABillImportForm() {
        Host host;
        // The cast is not checked at run time. It is valid because the kind "Purchase" is made as
        // a PurchaseEntryController, and the import calls below exist on that type.
        auto purchase = std::static_pointer_cast<PurchaseEntryController>(
            vouchertest::makeKind(host.f, "Purchase"));
        purchase->applyPdfExtractedPurchaseData(boost::json::object{{"invoice_number", "B-1"}});
        purchase->isPdfImport.set(true);
        auto* form =
            host.open(purchase, std::nullopt, QStringLiteral("Purchase Entry (PDF Import)"));
        QVERIFY(form != nullptr);
        // An import opens as a new purchase: the form has values to show, but there is no stored
        // voucher behind it to update.
        QVERIFY(!purchase->isEditMode.get());
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("pdfImportNotice")) != nullptr);
        QVERIFY(host.navigator.back());
        // The popped page may be destroyed only when its deferred delete is carried out, so this
        // is forced before the import flag and data are checked. The purchase controller is still
        // held here and outlives the page.
        customertest::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!purchase->isPdfImport.get());
        QVERIFY(!purchase->pdfExtractedData);
    }

    // A new journal or GST expense shows one blank line until the first frame resets it.
    void blankLineBeforeTheFirstFrame() {
        Host host;
        const auto gst = vouchertest::makeKind(host.f, "GstExpense");
        // The page is pushed directly and not through host.open, so the test can look at the
        // controller before the form reports that it has opened.
        auto pending = host.navigator.push(
            [gst](const platform::nav::RouteSettings&) {
                return new GenericEntryFormScreen(std::nullopt, gst);
            },
            QStringLiteral("GenericEntryFormScreen"));
        // The blank line exists as soon as the page has been pushed and already carries a GST rate
        // of 18.
        QCOMPARE(gst->items.size(), 1);
        QCOMPARE(gst->items.at(0).gstTax, std::optional<QString>("18"));
        auto* form = qobject_cast<GenericEntryFormScreen*>(host.navigator.currentPage());
        // Once the form has opened, its reset for a new entry has run and the blank line is gone,
        // so it cannot end up as a line of the voucher.
        QVERIFY(customertest::spinUntil([form] { return form->hasOpened(); }));
        QCOMPARE(gst->items.size(), 0);
    }
};

// The moc file is included after the class because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same file; without it the test does not link.
VELKORA_TEST(VoucherFormScreenTest)
#include "tst_voucher_form_screen.moc"
