// The voucher controller of each kind: what the kind decides, the invoice type that follows the
// party and the switches, the default cash or bank account, the reset of the form and the
// number proposed for a new voucher.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_sale_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using platform::number::Money;
using vouchertest::Fixture;
using vouchertest::money;

namespace {

// Builds the controller of a kind, registered under a tag, as its route does.
using Maker = std::function<std::shared_ptr<GenericEntryController>(Fixture&, const QString& tag)>;

// Wraps the making of one controller class so that all kinds fit one list. The kind is passed
// separately from the class because CashBankController serves both "Cash" and "Bank". Only the
// pointer to the text is captured, which holds because the callers pass string literals.
template <typename C>
Maker maker(const char* kind) {
    return [kind](Fixture& f, const QString& tag) {
        return std::static_pointer_cast<GenericEntryController>(
            f.make<C>(QString::fromUtf8(kind), tag));
    };
}

// Pairs the name that the data rows use with the way to build that kind.
struct Kind {
    const char* kind;
    Maker make;
};

// Built on the first call and then shared by the tests.
const QList<Kind>& kinds() {
    static const QList<Kind> all = {
        {"Sales", maker<SalesEntryController>("Sales")},
        {"Purchase", maker<PurchaseEntryController>("Purchase")},
        {"Estimate/Sales Order", maker<EstimateSaleEntryController>("Estimate/Sales Order")},
        {"Purchase Order", maker<EstimatePurchaseEntryController>("Purchase Order")},
        {"Cash", maker<CashBankController>("Cash")},
        {"Bank", maker<CashBankController>("Bank")},
        {"Journal", maker<JournalEntryController>("Journal")},
        {"Expense", maker<ExpenseController>("Expense")},
        {"GstExpense", maker<GstExpenseController>("GstExpense")},
        {"Credit Note", maker<CreditNoteController>("Credit Note")},
        {"Debit Note", maker<DebitNoteController>("Debit Note")},
    };
    return all;
}

// Gives an empty function for a name not in the list, and calling that throws; the kind in a data
// row must therefore match a name in kinds() letter for letter.
Maker makerOf(const QString& kind) {
    for (const Kind& k : kinds()) {
        if (QString::fromUtf8(k.kind) == kind)
            return k.make;
    }
    return {};
}

// Counts the totals runs of a sales voucher.
class CountingSales final : public SalesEntryController {
public:
    using SalesEntryController::SalesEntryController;
    // Counts each call and then does the real work, so the voucher behaves as usual while
    // populatingGate() reads the count.
    void calculateTotals() override {
        ++runs;
        SalesEntryController::calculateTotals();
    }
    int runs = 0;
};

// A listed voucher with just what the tests need: its number, from which the next is proposed, and
// the account that a bank voucher can take over.
AccountingEntryData listed(const QString& number, std::optional<qint64> account = std::nullopt) {
    AccountingEntryData entry;
    entry.entryNumber = number;
    entry.cashBankAccountId = account;
    return entry;
}

} // namespace

class VoucherKindTest : public QObject {
    Q_OBJECT

private slots:
    void kindTable_data() {
        // The two type columns differ only for the credit and debit notes; the other kinds ignore
        // the stock switch.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("withStockType");
        QTest::addColumn<QString>("withoutStockType");
        QTest::addColumn<bool>("gstKind");
        QTest::addColumn<QString>("pickerType");
        QTest::newRow("sales") << "Sales"
                               << "sales_invoice"
                               << "sales_invoice" << true << "sale";
        QTest::newRow("purchase") << "Purchase"
                                  << "purchase_voucher"
                                  << "purchase_voucher" << true << "purchase";
        QTest::newRow("estimate") << "Estimate/Sales Order"
                                  << "sales_order_performa_eastimate"
                                  << "sales_order_performa_eastimate" << true << "sale";
        QTest::newRow("purchase order") << "Purchase Order"
                                        << "purchase_order"
                                        << "purchase_order" << true << "purchase";
        QTest::newRow("cash") << "Cash"
                              << "cash_voucher"
                              << "cash_voucher" << false << "sale";
        QTest::newRow("bank") << "Bank"
                              << "bank_voucher"
                              << "bank_voucher" << false << "sale";
        QTest::newRow("journal") << "Journal"
                                 << "journal_voucher"
                                 << "journal_voucher" << false << "sale";
        QTest::newRow("expense") << "Expense"
                                 << "expense_voucher"
                                 << "expense_voucher" << false << "sale";
        // Unlike the plain expense, this one is a GST kind, yet it uses the sale picker as well.
        QTest::newRow("gst expense") << "GstExpense"
                                     << "gst_expense_voucher"
                                     << "gst_expense_voucher" << true << "sale";
        QTest::newRow("credit note") << "Credit Note"
                                     << "credit_note_with_stock"
                                     << "credit_note_without_stock" << true << "sale";
        QTest::newRow("debit note") << "Debit Note"
                                    << "debit_note_with_stock"
                                    << "debit_note_without_stock" << true << "sale";
    }
    void kindTable() {
        QFETCH(QString, kind);
        QFETCH(QString, withStockType);
        QFETCH(QString, withoutStockType);
        QFETCH(bool, gstKind);
        QFETCH(QString, pickerType);
        Fixture f;
        const auto controller = makerOf(kind)(f, {});
        QCOMPARE(controller->entryType, kind);
        QCOMPARE(controller->voucherSettingType(), withStockType);
        // A new controller starts with stock, so the check above covered that side and this one
        // covers the other.
        controller->withStock.set(false);
        QCOMPARE(controller->voucherSettingType(), withoutStockType);

        // The picker is registered under the kind.
        QCOMPARE(f.registry.find<GenericServiceSelectionController>(kind),
                 controller->serviceSelectionController);
        QCOMPARE(controller->serviceSelectionController->entryType.get(), pickerType);

        // Both switches on make a GST kind GST-related; either off makes no kind so, and the
        // picker's GST switch follows.
        for (const auto& [gst, sub] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{0, 1}}) {
            f.settings->isGst.set(gst);
            f.settings->isSubGst.set(sub);
            const bool on = gst == 1 && sub == 1;
            QCOMPARE(controller->isGstRelated(), on && gstKind);
            QCOMPARE(controller->serviceSelectionController->isWithGst.get(), on);
        }
    }

    void unknownKindHasNoSettingType() {
        Fixture f;
        // "Receipt" is no known kind. It gets an empty setting type and is never taken as a GST
        // kind, even though the class is the one used for sales.
        const auto controller = f.make<SalesEntryController>(QStringLiteral("Receipt"));
        QCOMPARE(controller->voucherSettingType(), QString());
        QVERIFY(!controller->isGstRelated());
    }

    void creditNotesOfBothStockRoutesShareThePicker() {
        Fixture f;
        // Two tags give two controllers, but the picker is registered under the kind, which is the
        // same for both. Items picked on one stock route are therefore there on the other too.
        const auto with = f.make<CreditNoteController>("Credit Note", "credit_with_stock");
        const auto without = f.make<CreditNoteController>("Credit Note", "credit_without_stock");
        QVERIFY(with != without);
        QCOMPARE(with->serviceSelectionController, without->serviceSelectionController);
        // Added through one controller and counted through the other, which shows a shared state
        // and not just equal pointers.
        with->serviceSelectionController->selectedVehicleProducts.add(
            vouchertest::product(4, "Oil Filter", 250));
        QCOMPARE(without->serviceSelectionController->selectedVehicleProducts.size(), 1);
        // The collaborators are the registered ones, never replaced by a controller.
        QCOMPARE(with->accountSettingController, f.settings);
        QCOMPARE(with->genericCustomerController, f.parties);
        QCOMPARE(with->profileController, f.profile);
    }

    void initialValues() {
        Fixture f;
        const auto controller = f.make<JournalEntryController>("Journal");
        QCOMPARE(controller->voucherNumberLabel.get(), QString("Voucher Number"));
        QVERIFY(controller->withStock.get());
        QCOMPARE(controller->journalVoucherType.get(), std::optional<QString>("Journal Entry"));
        // The fixture's clock gives the date, so it can be compared exactly.
        QCOMPARE(controller->checkDdDate.get(), std::optional(f.env.clock->now()));
        QCOMPARE(controller->listTotalAmount.get(), QString("0.00"));
        QCOMPARE(controller->listTotalDebit.get(), QString("0.00"));
        QCOMPARE(controller->totalAmount.get(), Money{});
        // The list starts at page 1 and expects more, as nothing has been loaded yet.
        QVERIFY(controller->hasMore.get());
        QCOMPARE(controller->currentPage.get(), 1);
    }

    void formatDateAndNumbers() {
        QCOMPARE(GenericEntryController::formatDate(QDateTime(QDate(2025, 4, 7), QTime(9, 5))),
                 QString("2025-04-07"));
        // Month and day are padded to two digits but the year is not: 987 stays "987" and does not
        // become "0987".
        QCOMPARE(GenericEntryController::formatDate(QDateTime(QDate(987, 12, 31), QTime())),
                 QString("987-12-31"));
        Fixture f;
        const auto controller = f.make<SalesEntryController>("Sales");
        // The number is text, so its leading zeros survive.
        controller->voucherNumberController->setText("0042");
        controller->invNumberController->setText("77");
        controller->sequencePrefix.set("SE-");
        controller->sequenceSuffix.set("/25-26");
        QCOMPARE(controller->fullVoucherNumber(), QString("0042"));
        QCOMPARE(controller->fullInvNumber(), QString("77"));
        // The prefix and suffix were set before, but count only from here on. They go round both
        // numbers: "SE-" + "0042" + "/25-26".
        controller->useSequenceAffixes.set(true);
        QCOMPARE(controller->fullVoucherNumber(), QString("SE-0042/25-26"));
        QCOMPARE(controller->fullInvNumber(), QString("SE-77/25-26"));
    }

    void populatingGate() {
        Fixture f;
        // Registers the counting subclass in the place of the sales controller, so it is wired up
        // as the real one would be. The cast below holds because this very object was put in.
        const auto controller =
            f.registry.put<SalesEntryController>(std::make_shared<CountingSales>("Sales"));
        auto& counting = static_cast<CountingSales&>(*controller);
        auto& picker = *controller->serviceSelectionController;
        QVERIFY(controller->startPopulating());
        // Runs made while the controller was set up must not count.
        counting.runs = 0;
        picker.selectedServices.add(vouchertest::service(1, "Wash", 100));
        picker.serviceGstTaxs.insert(1, "18");
        // Between start and stop, filling the picker neither computes nor marks the voucher as
        // edited, so loading a stored voucher does not look like a change by the user.
        QCOMPARE(counting.runs, 0);
        QVERIFY(!controller->itemsChanged.get());
        controller->stopPopulating();
        // The changes made inside the gate are made up for by a single run when it closes.
        QCOMPARE(counting.runs, 1);
        // Out of the gate a pick counts as an edit and computes.
        picker.selectedServices.add(vouchertest::service(2, "Polish", 50));
        QVERIFY(controller->itemsChanged.get());
        // Only asks for at least one more run, as one pick may set off several.
        QVERIFY(counting.runs > 1);
    }
};

// Covers what sets the invoice type: the party's state or GSTIN against the business's, the two
// GST switches, and the cases in which a type already chosen is left alone.
class VoucherInvoiceTypeTest : public QObject {
    Q_OBJECT

private slots:
    void partyDecides_data() {
        QTest::addColumn<int>("gst");
        QTest::addColumn<int>("subGst");
        QTest::addColumn<QString>("before"); // the invoice type before the party, "" none
        QTest::addColumn<bool>("pdfImport");
        QTest::addColumn<QString>("partyState");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("expected");
        // The state is compared without regard to case or outer spaces, so " gujarat " is the
        // business's own state and gives GST.
        QTest::newRow("same state") << 1 << 1 << "" << false << " gujarat "
                                    << ""
                                    << "GST";
        // It is enough that the party's state contains the business's name of it, so "North
        // Gujarat" counts as the same state.
        QTest::newRow("business state inside the party's")
            << 1 << 1 << "" << false << "North Gujarat"
            << ""
            << "GST";
        QTest::newRow("another state") << 1 << 1 << "" << false << "Maharashtra"
                                       << ""
                                       << "IGST";
        // A GSTIN begins with the two digits of its state. With no state given, 27 is another
        // state and gives IGST, while 24 in the next row is Gujarat and gives GST.
        QTest::newRow("no state, GSTIN of another state") << 1 << 1 << "" << false << ""
                                                          << "27AAAAA0000A1Z5"
                                                          << "IGST";
        QTest::newRow("no state, GSTIN of the same state") << 1 << 1 << "" << false << ""
                                                           << "24AAAAA0000A1Z5"
                                                           << "GST";
        // With a switch off the party gives "Without GST", which the calculation that follows
        // empties: a voucher without GST has no invoice type.
        QTest::newRow("GST off") << 0 << 1 << "" << false << "Maharashtra"
                                 << ""
                                 << "";
        QTest::newRow("sub-GST off") << 1 << 0 << "" << false << "Gujarat"
                                     << ""
                                     << "";
        // The party would give IGST, but a voucher the user made "Without GST" stays so while both
        // switches are on.
        QTest::newRow("user's without GST kept")
            << 1 << 1 << "Without GST" << false << "Maharashtra"
            << ""
            << "Without GST";
        // By its state this party would give IGST; the type read from the bill wins.
        QTest::newRow("imported bill's type kept") << 1 << 1 << "GST" << true << "Maharashtra"
                                                   << ""
                                                   << "GST";
    }
    void partyDecides() {
        QFETCH(int, gst);
        QFETCH(int, subGst);
        QFETCH(QString, before);
        QFETCH(bool, pdfImport);
        QFETCH(QString, partyState);
        QFETCH(QString, gstin);
        QFETCH(QString, expected);
        Fixture f(gst, subGst);
        const auto controller = f.make<SalesEntryController>("Sales");
        // The import flag and the earlier type have to be in place before the party is set,
        // because setting the party is what decides the type.
        controller->isPdfImport.set(pdfImport);
        controller->invoiceType.set(before.isEmpty() ? std::nullopt
                                                     : std::optional<QString>(before));
        // Raised by hand, so that the check below shows the party's change clearing it. It clears
        // even in the rows that end with no type, since without GST none is asked for.
        controller->invoiceTypeError.set(true);
        controller->selectedParty.set(vouchertest::party(partyState, gstin));
        QCOMPARE(controller->invoiceType.get(),
                 expected.isEmpty() ? std::nullopt : std::optional<QString>(expected));
        QVERIFY(!controller->invoiceTypeError.get());
        QVERIFY(controller->invoiceTypeValid.get());
        QVERIFY(controller->partyValid.get());
        QVERIFY(!controller->partyError.get());
    }

    void businessStateFallsBackToTheProfileState() {
        Fixture f;
        // With the business state empty, the profile's own state is compared instead, again
        // without regard to case or outer spaces.
        f.profile->businessState.set(QString());
        f.profile->state.set(QStringLiteral(" Maharashtra "));
        const auto controller = f.make<SalesEntryController>("Sales");
        controller->selectedParty.set(vouchertest::party("maharashtra"));
        QCOMPARE(controller->invoiceType.get(), std::optional<QString>("GST"));
    }

    void noPartyRaisesItsMark() {
        Fixture f;
        const auto controller = f.make<SalesEntryController>("Sales");
        // A party is chosen first so that taking it away is a real change, which is what raises
        // the mark.
        controller->selectedParty.set(vouchertest::party("Gujarat"));
        controller->selectedParty.set(std::nullopt);
        QVERIFY(controller->partyError.get());
        QVERIFY(!controller->partyValid.get());
    }

    void switchesArrivingAfterTheParty() {
        // Starts with both switches off, as when the settings load later than the party is picked.
        Fixture f(0, 0);
        const auto controller = f.make<SalesEntryController>("Sales");
        QCOMPARE(controller->invoiceType.get(), std::nullopt);
        controller->selectedParty.set(vouchertest::party("Maharashtra"));
        // Lets pending work finish, so the calculations that empty the type are over before the
        // switches change.
        customertest::settle();
        f.settings->isGst.set(1);
        // One switch alone is not enough to bring a type back.
        QCOMPARE(controller->invoiceType.get(), std::nullopt);
        // Both on: the chosen party's type, although the calculations had emptied it.
        f.settings->isSubGst.set(1);
        // The type is worked out again from the party still chosen: Maharashtra is another state,
        // so IGST.
        QCOMPARE(controller->invoiceType.get(), std::optional<QString>("IGST"));
        QVERIFY(!controller->invoiceTypeError.get());
        // Switched off again, the voucher has no GST type.
        f.settings->isSubGst.set(0);
        QCOMPARE(controller->invoiceType.get(), std::nullopt);
    }

    void switchesKeepAnImportedBillsType() {
        Fixture f;
        const auto controller = f.make<PurchaseEntryController>("Purchase");
        // Marks the type as the bill's own. Without the flag, turning a switch off empties the
        // type, as the end of the test above shows; with it, the type stays through off and on.
        controller->isPdfImport.set(true);
        controller->invoiceType.set(QStringLiteral("IGST"));
        f.settings->isSubGst.set(0);
        QCOMPARE(controller->invoiceType.get(), std::optional<QString>("IGST"));
        f.settings->isSubGst.set(1);
        QCOMPARE(controller->invoiceType.get(), std::optional<QString>("IGST"));
    }

    void invoiceTypeMarks() {
        Fixture f;
        const auto controller = f.make<SalesEntryController>("Sales");
        // A type is set first so that clearing it is a change, and with GST on a missing type is
        // an error.
        controller->invoiceType.set(QStringLiteral("GST"));
        controller->invoiceType.set(std::nullopt);
        QVERIFY(controller->invoiceTypeError.get());
        QVERIFY(!controller->invoiceTypeValid.get());
        f.settings->isGst.set(0); // no type is asked for without GST
        QVERIFY(!controller->invoiceTypeError.get());
    }
};

class VoucherAccountTest : public QObject {
    Q_OBJECT

private slots:
    // Each row fills the three account lists and names the id that the voucher should take by
    // itself. The rules depend on the kind, on the order of the lists and, for a bank voucher, on
    // the account used last.
    void defaultAccount_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<CustomerListData>>("cash");
        QTest::addColumn<QList<CustomerListData>>("bank");
        QTest::addColumn<QList<CustomerListData>>("cashBank");
        QTest::addColumn<qint64>("lastBank"); // 0: none
        QTest::addColumn<qint64>("expected"); // 0: none
        using vouchertest::account;
        // The discount account sits in the cash group like a real till, so the group alone would
        // wrongly pick it.
        const CustomerListData discount = account(1, "Discount", "Cash-in-hand");
        const CustomerListData till = account(2, "Till", "Cash-in-hand");
        const CustomerListData hdfc = account(3, "HDFC", "Bank Accounts");
        const CustomerListData sbi = account(4, "SBI", "Bank Accounts");
        // A cash account marked for use with bank vouchers, by the last argument.
        const CustomerListData cashForBank = account(5, "Counter", "Cash-in-hand", true);
        // Discount is listed first but passed over, so the till, 2, is taken.
        QTest::newRow("cash skips discount")
            << "Cash" << QList{discount, till} << QList<CustomerListData>{}
            << QList<CustomerListData>{} << qint64(0) << qint64(2);
        // With no cash list, the combined one is searched in order: HDFC is a bank account,
        // Counter is marked for bank, Discount is never taken, which leaves Till, 2.
        QTest::newRow("cash from the cash group of cash and bank")
            << "Cash" << QList<CustomerListData>{} << QList<CustomerListData>{}
            << QList{hdfc, cashForBank, discount, till} << qint64(0) << qint64(2);
        QTest::newRow("cash: only discount, nothing")
            << "Cash" << QList{discount} << QList<CustomerListData>{} << QList<CustomerListData>{}
            << qint64(0) << qint64(0);
        // The remembered 4 wins over 3, which stands first in the list.
        QTest::newRow("bank takes the last bank account listed")
            << "Bank" << QList<CustomerListData>{} << QList{hdfc, sbi} << QList<CustomerListData>{}
            << qint64(4) << qint64(4);
        // 9 is not in the list, so the choice falls back to the first, 3.
        QTest::newRow("bank: the first when the last is not listed")
            << "Bank" << QList<CustomerListData>{} << QList{hdfc, sbi} << QList<CustomerListData>{}
            << qint64(9) << qint64(3);
        // Till and Discount are cash accounts without the mark. Counter, 5, comes next and is
        // marked for bank, so it is taken before SBI of the bank group.
        QTest::newRow("bank from cash and bank: bank group or marked for bank")
            << "Bank" << QList<CustomerListData>{} << QList<CustomerListData>{}
            << QList{till, discount, cashForBank, sbi} << qint64(0) << qint64(5);
        // Accounts are on offer in all three lists, and a sale still takes none.
        QTest::newRow("sales has no cash or bank account")
            << "Sales" << QList{till} << QList{hdfc} << QList{till, hdfc} << qint64(0) << qint64(0);
    }
    void defaultAccount() {
        QFETCH(QString, kind);
        QFETCH(QList<CustomerListData>, cash);
        QFETCH(QList<CustomerListData>, bank);
        QFETCH(QList<CustomerListData>, cashBank);
        QFETCH(qint64, lastBank);
        QFETCH(qint64, expected);
        Fixture f;
        // The last account is static, shared by the controllers, and has to be set before the
        // lists arrive, as the default looks it up then.
        if (lastBank != 0)
            GenericEntryController::setLastBankAccountId(lastBank);
        const auto controller = makerOf(kind)(f, kind.toLower());
        // Filled only once the controller exists: a change of a list is what makes it choose an
        // account.
        f.parties->cashList.assignAll(cash);
        f.parties->bankList.assignAll(bank);
        f.parties->cashBankList.assignAll(cashBank);
        QCOMPARE(controller->cashBankAccountId.get().value_or(0), expected);
        QCOMPARE(controller->cashBankAccountValid.get(), expected != 0);
        // The account chosen by default is remembered as well. In the row where 9 was remembered
        // but not listed, 3 takes its place.
        if (kind == "Bank")
            QCOMPARE(GenericEntryController::lastBankAccountId(), std::optional<qint64>(expected));
    }

    void accountIsCarriedById() {
        Fixture f;
        using vouchertest::account;
        // The two accounts below have the same name, so a choice kept by name could not tell them
        // apart.
        const auto controller = f.make<CashBankController>("Bank", "bank");
        f.parties->bankList.assignAll(
            {account(3, "Current", "Bank"), account(4, "Current", "Bank")});
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(3));
        // The user picks the second of two accounts that share a display name.
        controller->cashBankAccountId.set(4);
        // The user's pick is remembered for the next bank voucher at once, without a save.
        QCOMPARE(GenericEntryController::lastBankAccountId(), std::optional<qint64>(4));
        // The list is loaded again with one account more. 4 is still in it, so the pick stays and
        // does not go back to the first.
        f.parties->bankList.assignAll({account(3, "Current", "Bank"), account(4, "Current", "Bank"),
                                       account(6, "Savings", "Bank")});
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(4));
        QCOMPARE(controller->cashBankAccountName.get(), std::optional<QString>("Current"));
        // Gone from the list, the default applies again.
        f.parties->bankList.assignAll({account(6, "Savings", "Bank")});
        // 4 has left the list, and the name follows the id to the account that replaces it.
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(6));
        QCOMPARE(controller->cashBankAccountName.get(), std::optional<QString>("Savings"));
    }

    void bankListTakesTheNewestVouchersAccount() {
        Fixture f;
        using vouchertest::account;
        const auto controller = f.make<CashBankController>("Bank", "bank");
        // Listed newest first. BV-2 used account 4, so that is taken, although 3 comes first in
        // the bank list.
        controller->entries.assignAll({listed("BV-2", 4), listed("BV-1", 3)});
        f.parties->bankList.assignAll({account(3, "HDFC", "Bank"), account(4, "SBI", "Bank")});
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(4));
    }

    void editModeKeepsTheAccount() {
        Fixture f;
        using vouchertest::account;
        const auto controller = f.make<CashBankController>("Cash", "cash");
        // Resetting with false turns on edit mode. A list that arrives afterwards must not put the
        // default account, 2, into a voucher that is being edited.
        controller->resetForm(false);
        f.parties->cashList.assignAll({account(2, "Till", "Cash")});
        QCOMPARE(controller->cashBankAccountId.get(), std::nullopt);
    }
};

class VoucherResetTest : public QObject {
    Q_OBJECT

private slots:
    void marks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("paymentTypeError");
        QTest::addColumn<bool>("partyError");
        QTest::addColumn<bool>("invoiceTypeError");
        QTest::addColumn<bool>("effectOnError");
        QTest::addColumn<bool>("expenseAccountError");
        // A new form starts with its required fields marked as errors; an edited one, in the next
        // row, starts with none.
        QTest::newRow("new sale") << "Sales" << true << true << true << true << false << false;
        QTest::newRow("edited sale")
            << "Sales" << false << false << false << false << false << false;
        // A journal has no payment type and no single party, so those marks stay down.
        QTest::newRow("new journal")
            << "Journal" << true << false << false << true << false << false;
        // The credit and debit notes also ask what they take effect on and for an expense account;
        // a GST expense asks for the account only.
        QTest::newRow("new credit note")
            << "Credit Note" << true << true << true << true << true << true;
        QTest::newRow("new debit note")
            << "Debit Note" << true << true << true << true << true << true;
        QTest::newRow("new GST expense")
            << "GstExpense" << true << true << true << true << false << true;
        QTest::newRow("edited GST expense")
            << "GstExpense" << false << false << false << false << false << false;
        QTest::newRow("new cash") << "Cash" << true << true << true << true << false << false;
    }
    void marks() {
        QFETCH(QString, kind);
        QFETCH(bool, isNew);
        QFETCH(bool, paymentTypeError);
        QFETCH(bool, partyError);
        QFETCH(bool, invoiceTypeError);
        QFETCH(bool, effectOnError);
        QFETCH(bool, expenseAccountError);
        Fixture f;
        const auto controller = makerOf(kind)(f, {});
        // These marks are set against what the reset should leave, so that the checks below cannot
        // pass on values that were there from the start.
        controller->voucherDateError.set(true);
        controller->amountError.set(true);
        controller->partyValid.set(true);
        controller->voucherNumberValid.set(true);
        // The exception: the reset leaves the document date's mark as it is.
        controller->docDateError.set(true);
        controller->resetForm(isNew);
        QCOMPARE(controller->isEditMode.get(), !isNew);
        QCOMPARE(controller->paymentTypeError.get(), paymentTypeError);
        QCOMPARE(controller->partyError.get(), partyError);
        QCOMPARE(controller->invoiceTypeError.get(), invoiceTypeError);
        QCOMPARE(controller->effectOnError.get(), effectOnError);
        QCOMPARE(controller->expenseAccountError.get(), expenseAccountError);
        QVERIFY(!controller->voucherDateError.get());
        QVERIFY(!controller->amountError.get());
        QVERIFY(!controller->partyValid.get());
        QVERIFY(!controller->voucherNumberValid.get());
        QVERIFY(controller->docDateError.get()); // kept
        // A new voucher gets the present time in all three dates. An edited one gets none, not
        // even a default that could be saved by mistake.
        const std::optional<QDateTime> date =
            isNew ? std::optional(f.env.clock->now()) : std::nullopt;
        QCOMPARE(controller->voucherDate.get(), date);
        QCOMPARE(controller->invDate.get(), date);
        QCOMPARE(controller->checkDdDate.get(), date);
    }

    void journalLines() {
        Fixture f;
        const auto journal = f.make<JournalEntryController>("Journal");
        journal->resetForm(true);
        // A new journal starts with a debit and a credit line, the least that can balance.
        QCOMPARE(journal->items.size(), 2);
        QCOMPARE(journal->items.at(0).itemType, std::optional<QString>("Dr"));
        QCOMPARE(journal->items.at(1).itemType, std::optional<QString>("Cr"));
        for (const AccountingEntryItem& line : journal->items.get()) {
            // Blank lines count as faulty from the start: both the account and the amount are
            // marked, and neither is valid.
            QVERIFY(line.hasAccountError && line.hasAmountError);
            QVERIFY(!line.isAccountValid && !line.isAmountValid);
        }
        // An edit starts with no lines, so blank ones do not mix with those of the stored journal.
        journal->resetForm(false);
        QVERIFY(journal->items.isEmpty());
    }

    void whatTheResetKeepsAndClears() {
        Fixture f;
        const auto controller = f.make<ExpenseController>("Expense");
        // Chosen before the reset and kept by it, which is why its error stays down below. In
        // marks() no type was chosen, and the mark goes up.
        controller->paymentType.set(QStringLiteral("Debit"));
        controller->withStock.set(false);
        // The listed vouchers belong to the screen and not to the form, so they outlive the reset.
        controller->entries.assignAll({listed("EX-7")});
        controller->selectedVehicleId.set(31);
        controller->selectedParty.set(vouchertest::party("Gujarat"));
        controller->remarkController->setText("old");
        controller->showVoucherNumber.set(true);
        controller->resetForm(true);
        QCOMPARE(controller->paymentType.get(), std::optional<QString>("Debit"));
        QVERIFY(!controller->paymentTypeError.get());
        QVERIFY(!controller->withStock.get());
        QCOMPARE(controller->entries.size(), 1);
        QCOMPARE(controller->selectedVehicleId.get(), std::nullopt);
        QCOMPARE(controller->selectedParty.get().has_value(), false);
        QCOMPARE(controller->remarkController->text(), QString());
        QVERIFY(!controller->showVoucherNumber.get());
        // Empty after the reset of an expense, whereas a fresh journal controller starts with
        // "Journal Entry".
        QCOMPARE(controller->journalVoucherType.get(), std::nullopt);
    }

    void totalsReadZeroAfterAReset() {
        Fixture f;
        const auto controller = f.make<SalesEntryController>("Sales");
        // An amount typed by the user and totals set by hand, so that the zeros checked below can
        // only come from the reset.
        controller->transportationAmountController->setText("40");
        controller->taxableAmount.set(money("100"));
        controller->totalAmount.set(money("158"));
        controller->finalTotalAmount.set(money("158"));
        controller->roundOffAmount.set(money("0.4"));
        controller->isRoundOff.set(true);
        controller->resetForm(true);
        // Goes through the totals by address, so the properties themselves are read and not
        // copied. Those never set in this test must read zero as well.
        for (const GenericEntryController::Amount* total :
             {&controller->taxableAmount, &controller->sgstAmount, &controller->cgstAmount,
              &controller->igstAmount, &controller->totalTax, &controller->totalAmount,
              &controller->roundOffAmount, &controller->finalTotalAmount})
            QCOMPARE(total->get(), Money{});
        // The switch goes off along with its amount, so the next voucher does not start out
        // rounded.
        QVERIFY(!controller->isRoundOff.get());
    }

    void cashBankStartsWithoutAnAccount() {
        Fixture f;
        using vouchertest::account;
        const auto controller = f.make<CashBankController>("Cash", "cash");
        // The list's arrival picks the till, which gives the reset an account to clear.
        f.parties->cashList.assignAll({account(2, "Till", "Cash")});
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(2));
        controller->paymentReceiptType.set(QStringLiteral("Payment"));
        controller->amountController->setText("500");
        controller->resetForm(true);
        // The reset takes the account away without choosing the default again, although the till
        // is still listed.
        QCOMPARE(controller->cashBankAccountId.get(), std::nullopt);
        QCOMPARE(controller->cashBankAccountName.get(), std::nullopt);
        QCOMPARE(controller->paymentReceiptType.get(), std::nullopt);
        QCOMPARE(controller->amountController->text(), QString());
        // The next change of an account list applies the default.
        f.parties->cashList.assignAll({account(2, "Till", "Cash"), account(8, "Drawer", "Cash")});
        // Drawer was added, so the list did change, and the first account, 2, is chosen again.
        QCOMPARE(controller->cashBankAccountId.get(), std::optional<qint64>(2));
    }

    // The number proposed is that of the newest voucher with its first free-standing run of digits
    // raised by one. A run is free-standing when no letter touches it, and it keeps its width
    // through leading zeros: 0041 becomes 0042.
    void proposal_data() {
        QTest::addColumn<QStringList>("listed"); // numbers of the listed vouchers, newest first
        QTest::addColumn<QString>("expected");   // "" none
        QTest::newRow("SE-0041") << QStringList{"SE-0041", "SE-0040"} << "SE-0042";
        // The carry goes through the padding: 099 becomes 100, still three digits.
        QTest::newRow("INV-099") << QStringList{"INV-099"} << "INV-100";
        // The first run counts, even where it is a year: 2024 becomes 2025 and 007 stays. The next
        // row shows the same behind a prefix.
        QTest::newRow("year first") << QStringList{"2024-25-007"} << "2025-25-007";
        QTest::newRow("PO-2024-0099") << QStringList{"PO-2024-0099"} << "PO-2025-0099";
        QTest::newRow("digits alone") << QStringList{"0099"} << "0100";
        QTest::newRow("run between letters") << QStringList{"X-05-Y"} << "X-06-Y";
        // 12 touches the letter A, so there is no run to raise and nothing is proposed.
        QTest::newRow("no bounded run") << QStringList{"A12"} << "";
        QTest::newRow("empty number") << QStringList{""} << "";
        QTest::newRow("no vouchers") << QStringList{} << "";
        // Twenty digits are more than a 64-bit integer holds, so nothing is proposed rather than a
        // number that wrapped round.
        QTest::newRow("run too long to count") << QStringList{"99999999999999999999"} << "";
    }
    void proposal() {
        QFETCH(QStringList, listed);
        QFETCH(QString, expected);
        Fixture f;
        const auto controller = f.make<SalesEntryController>("Sales");
        QList<AccountingEntryData> entries;
        // The fetched list hides the helper of the same name, so the call below needs the leading
        // "::" to reach it.
        for (const QString& number : listed)
            entries.append(::listed(number));
        controller->entries.assignAll(entries);
        // The reset reads the listed vouchers, so they have to be in place before it. From SE-0041
        // and SE-0040 it takes the first, the newest.
        controller->resetForm(true);
        QCOMPARE(controller->voucherNumberController->text(), expected);
        QCOMPARE(controller->invNumberController->text(), expected);
        // A proposed number counts as valid straight away; without a proposal the field is left
        // empty and not valid.
        QCOMPARE(controller->voucherNumberValid.get(), !expected.isEmpty());
        QCOMPARE(controller->invNumberValid.get(), !expected.isEmpty());
        // An edit proposes nothing.
        controller->resetForm(false);
        // The reset for an edit also clears the number proposed just before, so it cannot end up
        // in the stored voucher.
        QCOMPARE(controller->voucherNumberController->text(), QString());
    }
};

// Each of the four classes is registered by itself. One moc include after them serves all four, as
// they are declared in the same source file.
VELKORA_TEST(VoucherKindTest)
VELKORA_TEST(VoucherInvoiceTypeTest)
VELKORA_TEST(VoucherAccountTest)
VELKORA_TEST(VoucherResetTest)
#include "tst_voucher_controller.moc"
