/*
 * Checks how the account form of the customer controller follows the chosen ledger group,
 * registration type and GST mode, and what its validation accepts. A test builds its own Fixture,
 * fills the group or type lists, then sets reactive values or calls handlers on f.c, and compares
 * the state of f.c, of f.s() and the toast text. Groups and registration types are addressed by
 * id, and the tables write 0 where nothing is selected. The order of the steps matters, because
 * setting a value can make the controller react at once and change other values.
 */
#include "support/test_registry.h"

#include "customer_book_fixture.h"

#include <QTest>

using custbooktest::entry;
using custbooktest::Fixture;
using custbooktest::fixtureGroups;
using custbooktest::fixtureTypes;

namespace {

// Hide flags in a fixed order: owner name, mobile, e-mail, grade block, Aadhaar, identity
// block, location block, registration type, tax settings, bank details.
QString hiddenBlocks(Fixture& f) {
    // The position in this list decides the position in the string, so adding or moving a flag
    // means rewriting the four constants below. The first seven flags live on f.s(), the last
    // three on f.c. If just hideOwnerName is set, the result is one x followed by nine dots.
    auto& s = f.s();
    QString out;
    for (const bool flag :
         {s.hideOwnerName.get(), s.hideMobile.get(), s.hideEmail.get(), s.hideGradeSection.get(),
          s.hideAadhaar.get(), s.hideIdentitySection.get(), s.hideLocationSection.get(),
          f.c->hideRegistrationType.get(), f.c->hideTaxSettings.get(), f.c->hideBankDetails.get()})
        out.append(flag ? QLatin1Char('x') : QLatin1Char('.'));
    return out;
}

// Expected results of hiddenBlocks(), ten characters long, with x for a hidden block and a dot for
// a visible one.
const QString kNone = QStringLiteral("..........");
// Positions 1, 2, 4 and 5 are hidden: owner name, mobile, grade block and Aadhaar. E-mail stays
// visible, and so do the identity, location, registration type, tax and bank blocks.
const QString kBank = QStringLiteral("xx.xx.....");
const QString kTax = QStringLiteral("xxxxxxxxxx");
// Differs from kNone in the first position alone, the owner name.
const QString kCapital = QStringLiteral("x.........");

} // namespace

// QTest calls a slot once for each row of the slot with the same name plus _data. The Fixture is a
// local of the test body, so a row starts from a new one and does not inherit selections from the
// row before it.
class AccountRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows pair a group name with the blocks it hides. Names of one class share one rows()
    // call, so a new group name belongs in the call whose hidden string, tax flag and registration
    // type it should produce.
    void groupClasses_data() {
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<bool>("loadedRecord");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<bool>("taxType");
        QTest::addColumn<qint64>("registrationType"); // 0: none set

        // Expands one name into three rows. The plain and the upper-case spelling must give the
        // same result, which fixes that case is ignored. The spelling with a trailing blank must
        // give kNone, no tax type and no registration type, which fixes that the name is not
        // trimmed before it is compared.
        const auto rows = [](const QStringList& names, const QString& hidden, bool taxType,
                             qint64 registrationType) {
            // The name is passed as an argument to "%s" and not as the format itself, because
            // addRow() reads its first argument in printf style.
            for (const QString& name : names) {
                QTest::addRow("%s", qPrintable(name))
                    << name << false << hidden << taxType << registrationType;
                QTest::addRow("%s upper", qPrintable(name))
                    << name.toUpper() << false << hidden << taxType << registrationType;
                QTest::addRow("%s trailing blank", qPrintable(name))
                    << name + QLatin1Char(' ') << false << kNone << false << qint64(0);
            }
        };
        // Bank groups are the one class here that also selects a registration type: with none set
        // and no record loaded, the id becomes 3.
        rows({"bank", "bank accounts"}, kBank, false, 3);
        // These three hide the same ten blocks as the expense and income names below, but they
        // also show the tax type, so the two classes need separate calls.
        rows({"duties & taxes", "purchase account", "sales account"}, kTax, true, 0);
        rows({"expenses (direct)", "jobwork expense", "expense account", "income (trading)",
              "jobwork income (trading)", "income", "cash-in-hand", "current assets",
              "fixed assets", "investments", "profit & loss a/c", "stock-in-hand",
              "suspense account", "partner remuneration", "partner interest",
              "misc. expenses (asset)"},
             kTax, false, 0);
        rows({"capital account", "current liabilities", "deposits (asset)", "loans (liability)",
              "secured loans", "unsecured loans", "provisions"},
             kCapital, false, 0);
        // Party groups hide nothing, the same outcome as a name the controller does not recognise.
        rows({"sundry debtors", "sundry creditors"}, kNone, false, 0);
        // The match is on the whole name: "Bank Accounts" is a bank group, while "Bank Account"
        // counts as an ordinary name and leaves all blocks visible.
        QTest::newRow("singular Bank Account")
            << "Bank Account" << false << kNone << false << qint64(0);
        // The blocks are hidden as for a new party, but the registration type stays unset instead
        // of becoming 3, because the type of a stored record must not be overwritten by a group
        // default.
        QTest::newRow("bank group of a loaded record keeps the type")
            << "Bank Accounts" << true << kBank << false << qint64(0);
    }
    // Puts the name under test into the list as id 40 and then selects that id, so the controller
    // has to look the name up itself. The hidden blocks and the tax type are results of that
    // selection.
    void groupClasses() {
        QFETCH(QString, groupName);
        QFETCH(bool, loadedRecord);
        QFETCH(QString, hidden);
        QFETCH(bool, taxType);
        QFETCH(qint64, registrationType);
        Fixture f;
        f.c->partyType.set(QStringLiteral("account_customer"));
        f.lists->groupNameList.assignAll({entry(40, groupName)});
        // Cleared after the list is filled and before the group is selected, so a type found at
        // the end was chosen by the group and is not left over from the setup.
        f.c->selectedRegistrationTypeId.set(std::nullopt);
        // The record has to be in place before the group is selected, since the reaction to the
        // group looks at whether one is loaded. Its id is 9, which marks it as stored.
        if (loadedRecord) {
            corvane::CustomerListData record;
            record.id = 9;
            f.c->selectedCustomer.set(record);
        }
        f.c->selectedGroupId.set(40);
        QCOMPARE(hiddenBlocks(f), hidden);
        QCOMPARE(f.c->showTaxType.get(), taxType);
        QCOMPARE(f.c->selectedRegistrationTypeId.get().value_or(0), registrationType);

        f.c->onGroupNameChanged(QString()); // clearing the group shows every block again
        QCOMPARE(hiddenBlocks(f), kNone);
    }

    // Starts from group 5, which hides everything, so that the move to 99 has something to undo.
    // An id that is not in the list must reset the flags and the tax type instead of keeping those
    // of the previous group.
    void unknownGroupIdShowsEveryBlock() {
        Fixture f;
        f.lists->groupNameList.assignAll(fixtureGroups());
        f.c->selectedGroupId.set(5);
        QCOMPARE(hiddenBlocks(f), kTax);
        f.c->selectedGroupId.set(99);
        QCOMPARE(hiddenBlocks(f), kNone);
        QVERIFY(!f.c->showTaxType.get());
    }

    // The rows show which input wins. The cash or bank flag beats the voucher: "Sales" alone gives
    // group 2, with the flag it gives group 4 and type 3. The expense flag beats it too:
    // "GstExpense" alone gives group 3, with the flag it gives group 6, type 2 and mode "Without".
    void defaults_data() {
        QTest::addColumn<QString>("entryType"); // "-" for none
        QTest::addColumn<bool>("cashBank");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<qint64>("group"); // 0: none
        QTest::addColumn<bool>("groupError");
        QTest::addColumn<qint64>("registrationType");
        QTest::addColumn<QString>("mode");

        QTest::newRow("sales") << "Sales" << false << false << false << qint64(2) << false
                               << qint64(0) << "With";
        QTest::newRow("purchase") << "Purchase" << false << false << false << qint64(3) << false
                                  << qint64(0) << "With";
        QTest::newRow("gst expense")
            << "GstExpense" << false << false << false << qint64(3) << false << qint64(0) << "With";
        // "Account" and a missing entry type have no default group, so the form opens with nothing
        // selected and the group already marked as an error.
        QTest::newRow("account master")
            << "Account" << false << false << false << qint64(0) << true << qint64(0) << "With";
        QTest::newRow("expense account") << "GstExpense" << false << true << false << qint64(6)
                                         << false << qint64(2) << "Without";
        QTest::newRow("cash or bank")
            << "-" << true << false << false << qint64(4) << false << qint64(3) << "With";
        QTest::newRow("cash or bank from a voucher")
            << "Sales" << true << false << false << qint64(4) << false << qint64(3) << "With";
        QTest::newRow("no voucher")
            << "-" << false << false << false << qint64(0) << true << qint64(0) << "With";
        // "Sales" would choose group 2, but in editing mode the group 7 that was set beforehand
        // must survive the reset.
        QTest::newRow("editing keeps the group")
            << "Sales" << false << false << true << qint64(7) << false << qint64(0) << "With";
    }
    void defaults() {
        QFETCH(QString, entryType);
        QFETCH(bool, cashBank);
        QFETCH(bool, expense);
        QFETCH(bool, editing);
        QFETCH(qint64, group);
        QFETCH(bool, groupError);
        QFETCH(qint64, registrationType);
        QFETCH(QString, mode);
        Fixture f;
        f.lists->groupNameList.assignAll(fixtureGroups());
        // Set before the reset, because the point is that resetAccountForm() leaves an existing
        // choice alone.
        if (editing)
            f.c->selectedGroupId.set(7);
        // The flags are passed by position as cash or bank, editing, expense, which is not the
        // order of the table columns. Three bools in a row are easy to swap without the compiler
        // noticing.
        f.c->resetAccountForm(entryType == QLatin1String("-") ? std::nullopt
                                                              : std::optional<QString>(entryType),
                              cashBank, editing, expense);
        QCOMPARE(f.c->selectedGroupId.get().value_or(0), group);
        QCOMPARE(f.c->groupError.get(), groupError);
        QCOMPARE(f.c->selectedRegistrationTypeId.get().value_or(0), registrationType);
        QCOMPARE(f.c->withWithout.get(), mode);
        QCOMPARE(f.c->partyType.get(), QStringLiteral("account_customer"));
    }

    // Covers the default type in three situations: a plain form gets type 1, a voucher gets none,
    // and an expense account gets type 1 again even though the entry type is still "Sales".
    void registrationTypeDefaultsToUnregistered() {
        Fixture f;
        f.c->selectedRegistrationTypeId.set(std::nullopt);
        // Filling the list is enough to trigger the default; no method is called for it. The
        // choice is also marked valid.
        f.c->registrationTypes.assignAll(fixtureTypes());
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QVERIFY(f.c->registrationTypeValid.get());

        // Inside a voucher (not an expense account) no type is chosen.
        f.c->selectedRegistrationTypeId.set(std::nullopt);
        // entryType is a plain member, so assigning it triggers no reaction. The default has to be
        // applied by a direct call afterwards.
        f.c->entryType = QStringLiteral("Sales");
        f.c->applyDefaultRegistrationType(fixtureTypes());
        QVERIFY(!f.c->selectedRegistrationTypeId.get());

        f.c->isExpenseAccount = true;
        f.c->applyDefaultRegistrationType(fixtureTypes());
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QCOMPARE(f.c->withWithout.get(), QStringLiteral("Without"));
    }

    // Nothing is selected until the groups arrive. Then group 1 is chosen, its name is written
    // into the text field, and the suggestions hold the whole list.
    void defaultGroupForACustomerFollowsTheList() {
        Fixture f;
        QVERIFY(!f.c->selectedGroupId.get());
        f.lists->groupNameList.assignAll(fixtureGroups());
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(1));
        QCOMPARE(f.c->groupNameController.text(), QStringLiteral("Customer"));
        QCOMPARE(f.c->groupSuggestions.get().size(), fixtureGroups().size());
    }

    void withAndWithout_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("new party") << false;
        QTest::newRow("loaded party") << true;
    }
    // Switching to "Without" empties the GST field and its error for both kinds of party. Group
    // and type move to their defaults for a new party only: group 2 becomes 1 and type 3 becomes
    // 2, while a loaded party keeps 2 and 3.
    void withAndWithout() {
        QFETCH(bool, loaded);
        Fixture f;
        f.lists->groupNameList.assignAll(fixtureGroups());
        f.c->selectedGroupId.set(2);
        f.c->selectedRegistrationTypeId.set(3);
        if (loaded) {
            corvane::CustomerListData record;
            record.id = 3;
            f.c->selectedCustomer.set(record);
        }
        f.s().gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
        // Set after the text, so that a reaction to the text cannot replace the mark before the
        // switch is tested.
        f.s().gstError.set(true);

        f.c->onWithWithoutChanged(QStringLiteral("Without"));
        QVERIFY(f.s().gstController.text().isEmpty());
        QVERIFY(!f.s().gstError.get());
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(loaded ? 2 : 1));
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(loaded ? 3 : 2));
        if (!loaded) {
            QCOMPARE(f.c->groupNameController.text(), QStringLiteral("Customer"));
            // Going back to "With" does not restore type 3. The type is cleared and marked as an
            // error, so the user has to choose one.
            f.c->onWithWithoutChanged(QStringLiteral("With"));
            QVERIFY(!f.c->selectedRegistrationTypeId.get());
            QVERIFY(f.c->registrationTypeError.get());
            QVERIFY(!f.c->registrationTypeValid.get());
        }
    }

    void aTypedGstinMakesTheTypeRegular() {
        Fixture f;
        f.c->selectedRegistrationTypeId.set(2);
        // While isPopulating is set, text put into the field comes from a record being loaded and
        // must not alter the type, so it stays 2.
        f.c->isPopulating = true;
        f.s().gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(2));
        f.c->isPopulating = false;
        // The text differs from the one before, so it counts as a real change. It has 14
        // characters instead of 15, which shows that the type turns to 3 without waiting for a
        // full GSTIN.
        f.s().gstController.setText(QStringLiteral("27ABCDE1234F1Z"));
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(3));
        QVERIFY(f.c->registrationTypeValid.get());
    }

    // The setup column is a comma-separated list of words that accountForm() turns into changes to
    // a complete form. An empty setup leaves the form valid.
    void accountForm_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("marked"); // a mark that must be set, or empty

        QTest::newRow("complete party") << "" << true << ""
                                        << "";
        // The tax type adds no message of its own; the form's general one follows.
        QTest::newRow("duties & taxes without tax type")
            << "taxGroup" << false << "Please fill all required fields"
            << "";
        QTest::newRow("duties & taxes with tax type") << "taxGroup,taxType" << true << ""
                                                      << "";
        QTest::newRow("regular type with an empty city")
            << "regular,noCity" << false
            << "Company/Party, City, State, Country, Pincode and GST are compulsory for "
               "REGISTERED-REGULAR"
            << "cityError";
        // The city is empty as in the row before, yet the form passes, because fields in hidden
        // blocks are not demanded.
        QTest::newRow("regular type, Location hidden")
            << "regular,noCity,hideLocation" << true << ""
            << "";
        QTest::newRow("mobile of 9 characters")
            << "mobile9" << false << "Please fill all required fields"
            << "mobileError";
        QTest::newRow("mobile of 10 characters") << "mobile10" << true << ""
                                                 << "mobileSuccess";
        // An account form may leave the mobile empty, but 9 characters fail and 10 pass.
        // validateCustomerFields() is stricter and refuses an empty mobile.
        QTest::newRow("empty mobile") << "mobileEmpty" << true << ""
                                      << "";
        QTest::newRow("cash/bank group text needs the first bank row")
            << "cashBankText" << false << "Please fill all required fields"
            << "bankNameError";
        QTest::newRow("unregistered type with an empty company") << "noCompany" << true << ""
                                                                 << "";
        QTest::newRow("other type with an empty company")
            << "noCompany,composition" << false << "Please fill all required fields"
            << "companyNameError";
        // A refusal without a toast: the mark on the PAN is what tells the user.
        QTest::newRow("GSTIN with an empty PAN") << "gstin,noPan" << false << ""
                                                 << "panError";
        QTest::newRow("GSTIN with everything") << "gstin" << true << ""
                                               << "";
        QTest::newRow("no group") << "noGroup" << false << "Please fill all required fields"
                                  << "groupError";
    }
    // Builds a form that passes, then applies the words of the row in a fixed sequence, so that a
    // failure can be traced to the one thing the row changed.
    void accountForm() {
        QFETCH(QString, setup);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        QFETCH(QString, marked);
        const QStringList has = setup.split(QLatin1Char(','), Qt::SkipEmptyParts);
        Fixture f;
        auto& s = f.s();
        f.lists->groupNameList.assignAll(fixtureGroups());
        f.c->registrationTypes.assignAll(fixtureTypes());
        f.c->resetAccountForm(std::nullopt, false, false, false);
        // The reset without an entry type leaves the group empty and in error, so a group is
        // picked after it. Group 2 hides no block, which keeps the party fields subject to the
        // checks.
        f.c->onGroupNameSuggestionTap(entry(2, QStringLiteral("Sundry Debtors")));
        f.c->selectedRegistrationTypeId.set(has.contains(QLatin1String("composition")) ? 2 : 1);
        s.ownerName.setText(QStringLiteral("Ravi Kumar"));
        s.companyNameController.setText(QStringLiteral("Ravi Motors"));
        s.cityController.setText(QStringLiteral("Pune"));
        s.stateController.setText(QStringLiteral("Maharashtra"));
        s.countryController.setText(QStringLiteral("India"));
        s.pincodeController.setText(QStringLiteral("411001"));
        if (has.contains(QLatin1String("taxGroup")))
            f.c->onGroupNameSuggestionTap(entry(5, QStringLiteral("Duties & Taxes")));
        if (has.contains(QLatin1String("taxType")))
            f.c->taxType.set(QStringLiteral("GST"));
        if (has.contains(QLatin1String("regular")))
            f.c->selectedRegistrationTypeId.set(3);
        if (has.contains(QLatin1String("regular")) && !has.contains(QLatin1String("noCity")))
            s.gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
        if (has.contains(QLatin1String("noCity")))
            s.cityController.clear();
        // Both blocks are hidden together, since a regular type asks for the address as well as
        // the GST number.
        if (has.contains(QLatin1String("hideLocation"))) {
            s.hideLocationSection.set(true);
            s.hideIdentitySection.set(true);
        }
        if (has.contains(QLatin1String("mobile9")))
            s.mobile.setText(QStringLiteral("987654321"));
        if (has.contains(QLatin1String("mobile10")))
            s.mobile.setText(QStringLiteral("9876543210"));
        if (has.contains(QLatin1String("cashBankText")))
            f.c->groupNameController.setText(QStringLiteral("Cash/Bank Accounts"));
        if (has.contains(QLatin1String("noCompany")))
            s.companyNameController.clear();
        // The PAN equals characters 3 to 12 of the GSTIN: 27, ABCDE1234F, 1Z5. Typing the GSTIN
        // switches the type to 3, so it is put back to 1 last, and the row tests the GSTIN rules
        // without those of the regular type.
        if (has.contains(QLatin1String("gstin"))) {
            s.gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
            s.panController.setText(QStringLiteral("ABCDE1234F"));
            f.c->selectedRegistrationTypeId.set(1);
        }
        // Has to follow the gstin step, which fills the PAN.
        if (has.contains(QLatin1String("noPan")))
            s.panController.clear();
        if (has.contains(QLatin1String("noGroup")))
            f.c->selectedGroupId.set(std::nullopt);

        QCOMPARE(f.c->validateAccountForm(), valid);
        QCOMPARE(f.toast(), toast);
        // An empty name means that the row has no mark to check. The table takes the first bank
        // form, so at least one must exist.
        if (!marked.isEmpty()) {
            const std::pair<const char*, platform::state::Rx<bool>*> marks[] = {
                {"cityError", &s.cityError},
                {"mobileError", &s.mobileError},
                {"mobileSuccess", &s.mobileSuccess},
                {"bankNameError", &f.c->bankDetailForms.get().first()->bankNameError},
                {"companyNameError", &s.companyNameError},
                {"panError", &s.panError},
                {"groupError", &f.c->groupError}};
            bool found = false;
            for (const auto& [name, mark] : marks) {
                if (marked == QLatin1String(name)) {
                    QVERIFY2(mark->get(), name);
                    found = true;
                }
            }
            // Makes a mark name that is missing from the table fail the row instead of passing
            // with nothing checked.
            QVERIFY(found);
        }
    }

    // A reset form without a group is refused, as in the "no group" row above. Inside
    // suppressToasts() the result still comes back to the caller, but no message is shown.
    void toastsAreHeldBackWhileTheRunnerChecks() {
        Fixture f;
        f.lists->groupNameList.assignAll(fixtureGroups());
        f.c->resetAccountForm(std::nullopt, false, false, false);
        const bool valid =
            corvane::FormValidationUX::suppressToasts([&f] { return f.c->validateAccountForm(); });
        QVERIFY(!valid);
        QVERIFY(f.toast().isEmpty());
    }

    // This match ignores case, outer blanks and the blanks around the slash, so " Bank " counts.
    // That is looser than the group names in groupClasses_data(), where a trailing blank prevents
    // a match. The singular "bank account" counts in neither.
    void cashBankAccountByGroupText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cashBank");
        QTest::newRow("cash / bank") << "Cash / Bank Accounts" << true;
        QTest::newRow("cash/bank") << "CASH/BANK" << true;
        QTest::newRow("bank") << " Bank " << true;
        QTest::newRow("bank accounts") << "bank accounts" << true;
        QTest::newRow("bank account") << "bank account" << false;
    }
    void cashBankAccountByGroupText() {
        QFETCH(QString, text);
        QFETCH(bool, cashBank);
        Fixture f;
        f.c->groupNameController.setText(text);
        QCOMPARE(f.c->isCashBankAccount(), cashBank);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included in that same file, after the class.
VELKORA_TEST(AccountRulesTest)
#include "tst_account_rules.moc"
