// The account form offscreen against the API double with the fake clock: the default group and
// registration type of each way in, the balance sign rule both ways, the blocks the chosen group
// shows, and the save (refused input shakes and sends nothing, the edited id only when editing,
// a refusal keeps the page, one request per press) and the group delete that may be refused.
#include "support/test_registry.h"

#include "account_form_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/suggestion_overlay.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using accountformtest::FormFixture;
using accountformtest::settle;
using corvane::AccountCustomerForm;
using corvane::AccountCustomerFormArgs;
using hometest::answerOf;
using testsupport::FakeAnswer;

namespace {

// The bare endpoint name is what the fixture's answer, count and requestsTo take; the server's own
// calls need the "/api/" prefix added.
const QString kSave = QStringLiteral("account_party_add_update");

QString bodyText(const testsupport::RecordedRequest& request, const char* key) {
    const auto body = hometest::bodyOf(request);
    const auto* value = body.if_contains(key);
    if (value == nullptr)
        return QStringLiteral("<none>");
    return platform::json::anyAsText(*value);
}

// A shake that has already finished counts too: a stopped animation keeps its last time, while one
// that was never started stands at 0. Checking Running alone would depend on how long settle()
// took. The answer stays true after the first shake, so one form can prove only one shake this
// way.
bool shaking(corvane::ShakeWidget* shake) {
    return shake->animation()->state() == QAbstractAnimation::Running ||
           shake->animation()->currentTime() > 0;
}

corvane::AccountCustomerData storedAccount(const char* json) {
    return corvane::AccountCustomerData::fromJson(boost::json::parse(json).as_object());
}

} // namespace

// Each test builds its own FormFixture as a local, so the window, the controllers and the recorded
// requests end with the test, also when a failed check returns early.
class AccountCustomerFormTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog lock is reached through a static call and so outlives the fixture; resetting it
    // before each test and data row keeps a dialog left open by one from affecting the next.
    void init() { corvane::AppDialogHelper::resetLock(); }

    // The entry type alone doesn't settle the group: "GstExpense" appears twice, with Sundry
    // Creditors when it is a plain entry and Expenses (Indirect) once the expense flag is set.
    // "Account" is the way in with no default, so its expected group is empty. The ids 2 and 3 are
    // UNREGISTERED and REGISTERED-REGULAR in the fixture's types.
    void defaultsOfEachWayIn_data() {
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<bool>("cashBank");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("registrationType"); // 0: not preset by the way in
        QTest::newRow("Sales") << "Sales" << false << false << "Sundry Debtors" << 0;
        QTest::newRow("Purchase") << "Purchase" << false << false << "Sundry Creditors" << 0;
        QTest::newRow("GstExpense") << "GstExpense" << false << false << "Sundry Creditors" << 0;
        QTest::newRow("Account") << "Account" << false << false << "" << 0;
        QTest::newRow("cash/bank") << "CashBank" << true << false << "Bank Accounts" << 3;
        QTest::newRow("expense") << "GstExpense" << false << true << "Expenses (Indirect)" << 2;
    }
    void defaultsOfEachWayIn() {
        QFETCH(QString, entryType);
        QFETCH(bool, cashBank);
        QFETCH(bool, expense);
        QFETCH(QString, group);
        QFETCH(int, registrationType);
        FormFixture f;
        AccountCustomerFormArgs args;
        args.entryType = entryType;
        args.isCashBankEntry = cashBank;
        args.isExpenseAccount = expense;
        f.open(args);
        QCOMPARE(f.pageTitle(), QStringLiteral("Add Account"));
        QTRY_COMPARE(f.c->groupNameController.text(), group);
        QCOMPARE(f.c->selectedGroupId.get().has_value(), !group.isEmpty());
        if (group.isEmpty())
            QVERIFY(f.c->groupError.get()); // the group field is flagged
        if (registrationType != 0)
            QCOMPARE(f.c->selectedRegistrationTypeId.get(),
                     std::optional<qint64>(registrationType));
        // An expense account's name field reads "Account Name".
        auto* name = f.find<corvane::BorderTextField>("ownerNameField");
        QVERIFY(name);
        // Comparing the two booleans tests both directions at once: the label must be there for an
        // expense account and must be absent for the other ways in.
        QCOMPARE(name->editor()->accessibleName() == QStringLiteral("Account Name"), expense);
    }

    // The sign decides the side: below zero gives Dr, above zero gives Cr. Zero has no sign to go
    // by, so the side already chosen stays, and text that isn't a number is treated likewise.
    void typingSetsTheSide_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("negative: debit") << "-200"
                                         << "Cr"
                                         << "Dr";
        QTest::newRow("positive: credit") << "300"
                                          << "Dr"
                                          << "Cr";
        QTest::newRow("zero: side kept") << "0"
                                         << "Dr"
                                         << "Dr";
        QTest::newRow("unreadable counts as zero") << "abc"
                                                   << "Cr"
                                                   << "Cr";
    }
    void typingSetsTheSide() {
        QFETCH(QString, typed);
        QFETCH(QString, before);
        QFETCH(QString, after);
        FormFixture f;
        f.open();
        f.c->acEntryType.set(before);
        // Raised by hand so that the last check shows typing takes it down again, which holds for
        // "abc" too.
        f.c->openingBalanceError.set(true);
        f.type("openingBalanceField", typed);
        QCOMPARE(f.c->acEntryType.get(), after);
        QVERIFY(f.c->openingBalanceValid.get());
        QVERIFY(!f.c->openingBalanceError.get());
    }

    // Choosing a side works the other way round: the side dictates the sign. When the sign has to
    // flip, the number is written anew with at least one decimal, so 500 as Dr becomes -500.0 and
    // 12.5 becomes -12.5. When the sign already agrees the text is left exactly as typed, and an
    // empty field or a lone minus has no number to flip.
    void choosingASideRewritesTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("expected");
        QTest::newRow("500 as debit") << "500"
                                      << "Dr"
                                      << "-500.0";
        QTest::newRow("-500 as credit") << "-500"
                                        << "Cr"
                                        << "500.0";
        QTest::newRow("12.5 as debit") << "12.5"
                                       << "Dr"
                                       << "-12.5";
        QTest::newRow("-500 stays debit") << "-500"
                                          << "Dr"
                                          << "-500";
        QTest::newRow("500 stays credit") << "500"
                                          << "Cr"
                                          << "500";
        QTest::newRow("empty") << ""
                               << "Dr"
                               << "";
        QTest::newRow("a lone minus") << "-"
                                      << "Cr"
                                      << "-";
    }
    void choosingASideRewritesTheText() {
        QFETCH(QString, text);
        QFETCH(QString, side);
        QFETCH(QString, expected);
        QCOMPARE(AccountCustomerForm::balanceTextForSide(text, side), expected);
        FormFixture f;
        f.open();
        f.c->openingBalanceController.setText(text);
        // Starts on the opposite side, and only after the text is set, so whatever the new text
        // does to the side is overwritten and the later check on the side proves a real change.
        f.c->acEntryType.set(side == QLatin1String("Dr") ? QStringLiteral("Cr")
                                                         : QStringLiteral("Dr"));
        f.form->chooseBalanceSide(side);
        QCOMPARE(f.c->acEntryType.get(), side);
        QCOMPARE(f.c->openingBalanceController.text(), expected);
    }

    // An empty choice is a possible input here, and it is handled as Dr, not ignored: 75 gets the
    // minus sign and the rewritten form -75.0.
    void noChoiceCountsAsDebit() {
        FormFixture f;
        f.open();
        f.c->openingBalanceController.setText(QStringLiteral("75"));
        f.form->chooseBalanceSide(std::nullopt);
        QCOMPARE(f.c->acEntryType.get(), QStringLiteral("Dr"));
        QCOMPARE(f.c->openingBalanceController.text(), QStringLiteral("-75.0"));
    }

    void dutiesAndTaxesAskForATaxType() {
        FormFixture f;
        f.open();
        QVERIFY(f.find("registrationTypeField"));
        QVERIFY(f.shown("taxSettingsSection") && f.find("tdsPalette"));
        // Group 6 is Duties & Taxes. chooseGroup() settles afterwards, which also carries out
        // deferred deletes; find() doesn't look at visibility, so the fields below must be gone
        // from the form, not just hidden.
        f.chooseGroup(6);
        QVERIFY(!f.find("registrationTypeField"));
        QVERIFY(f.find("taxTypeField"));
        QVERIFY(!f.find("tdsPalette"));
        QVERIFY(!f.find("accountBankForm"));

        // The name is filled in and the tax type left blank; the tax type is the one thing
        // supplied before the second press, so its absence is what stopped the first.
        f.type("ownerNameField", QStringLiteral("GST Payable"));
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        settle();
        QVERIFY(shaking(f.form->shakeKey()));
        QCOMPARE(f.count(kSave), 0);

        f.answer(kSave, answerOf({{"status", 1}, {"message", "Account saved successfully"}}));
        f.c->taxType.set(QStringLiteral("GST"));
        // A press during a running submit is dropped, so the second one has to wait for the first
        // to be over.
        QTRY_VERIFY(!f.form->isSubmitting());
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kSave, 1));
        QCOMPARE(bodyText(f.env.requestsTo(kSave).first(), "tax_type"), QStringLiteral("GST"));
    }

    void aNewCashBankAccountNeedsItsBankDetails() {
        FormFixture f;
        AccountCustomerFormArgs args;
        args.isCashBankEntry = true;
        args.entryType = QStringLiteral("CashBank");
        f.open(args);
        QTRY_VERIFY(f.find("accountBankForm"));
        // With the name and company filled in, the blank bank form is left to stop the save; the
        // two error flags below name the fields.
        f.type("ownerNameField", QStringLiteral("Axis Current"));
        f.type("companyField", QStringLiteral("Axis Current"));
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        settle();
        QVERIFY(shaking(f.form->shakeKey()));
        QCOMPARE(f.count(kSave), 0);
        QVERIFY(f.c->bankDetailForms.at(0)->bankNameError.get());
        QVERIFY(f.c->bankDetailForms.at(0)->accountNumberError.get());
        // What was typed stays.
        QCOMPARE(f.c->ownerName().text(), QStringLiteral("Axis Current"));
    }

    // One digit short: 987654321 has nine. Group, name and company are given, so the flag on the
    // mobile field identifies the cause, and the number stays in the field to be completed.
    void aNineDigitMobileBlocksTheSave() {
        FormFixture f;
        f.open();
        f.chooseGroup(3);
        f.type("ownerNameField", QStringLiteral("Shree Auto Parts"));
        f.type("companyField", QStringLiteral("Shree Auto Parts"));
        f.type("mobileField", QStringLiteral("987654321"));
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        settle();
        QVERIFY(shaking(f.form->shakeKey()));
        QVERIFY(f.s().mobileError.get());
        QCOMPARE(f.count(kSave), 0);
        QVERIFY(!f.page->isDone());
        QCOMPARE(f.s().mobile.text(), QStringLiteral("987654321"));
    }

    void theEditedIdTravelsOnlyWhenEditing_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new account") << false;
        QTest::newRow("edited account") << true;
    }
    void theEditedIdTravelsOnlyWhenEditing() {
        QFETCH(bool, editing);
        FormFixture f;
        f.answer(kSave, answerOf({{"status", 1}, {"message", "Account saved successfully"}}));
        AccountCustomerFormArgs args;
        args.entryType = QStringLiteral("Account");
        // The stored balance and side agree, -250 with Dr, and the stored group is 3, the same one
        // the new account picks by hand, so both rows can share the last check.
        if (editing)
            args.customer = storedAccount(
                R"({"id":77,"username":"Old Supplier","company_name":"Old Supplier Co",)"
                R"("group_name_id":3,"group_name":"Sundry Creditors","registration_type_id":2,)"
                R"("opening_balance":"-250","ac_entry_type":"Dr"})");
        f.open(args);
        QCOMPARE(f.pageTitle(),
                 editing ? QStringLiteral("Edit Account") : QStringLiteral("Add Account"));
        if (editing) {
            // Waits for the stored account's values to reach the controller; the balance then
            // reads -250 as stored, without the decimal that choosing a side would add.
            QTRY_COMPARE(f.c->withWithout.get(), QStringLiteral("Without"));
            QCOMPARE(f.c->openingBalanceController.text(), QStringLiteral("-250"));
        } else {
            f.chooseGroup(3);
            f.c->selectedRegistrationTypeId.set(2);
            f.type("ownerNameField", QStringLiteral("New Supplier"));
            f.type("companyField", QStringLiteral("New Supplier Co"));
        }
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kSave, 1));
        QTRY_VERIFY(f.page->isDone());
        QCOMPARE(f.page->value(), QVariant(true));
        const auto save = f.env.requestsTo(kSave).first();
        // For a new account the key has to be missing altogether; an empty or zero id in the body
        // would fail here.
        QCOMPARE(bodyText(save, "customer_id"),
                 editing ? QStringLiteral("77") : QStringLiteral("<none>"));
        QCOMPARE(bodyText(save, "group_name_id"), QStringLiteral("3"));
    }

    void aRefusalKeepsThePageAndWhatWasTyped() {
        FormFixture f;
        f.answer(kSave, answerOf({{"status", 0}, {"message", "Name already used"}}));
        f.open();
        f.chooseGroup(3);
        f.type("ownerNameField", QStringLiteral("Dup Supplier"));
        f.type("companyField", QStringLiteral("Dup Co"));
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kSave, 1));
        QTRY_COMPARE(f.toast(), QStringLiteral("Name already used"));
        // The submitting flag has to drop after a refusal too; left up, it would block each
        // further press.
        QTRY_VERIFY(!f.form->isSubmitting());
        QVERIFY(!f.page->isDone());
        QCOMPARE(f.c->ownerName().text(), QStringLiteral("Dup Supplier"));
    }

    // A second press while the first save is on its way sends nothing.
    void aDoubleClickSendsOnce() {
        FormFixture f;
        // The answer is held back so that the first save is certain to be still running when the
        // next presses come. An immediate answer could close the page first and hide a second
        // request that should have been dropped.
        f.env.server.setAnswer(
            QStringLiteral("/api/") + kSave,
            FakeAnswer::json(answerOf({{"status", 1}, {"message", "Saved"}})).heldBack());
        f.open();
        f.chooseGroup(3);
        f.type("ownerNameField", QStringLiteral("Once Only"));
        f.type("companyField", QStringLiteral("Once Only Co"));
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        // Calls submit() without the button, so a button that merely goes inactive during a save
        // isn't enough; submit() must refuse as well.
        f.form->submit();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kSave, 1));
        QVERIFY(f.form->isSubmitting());
        QVERIFY(f.env.server.releaseHeld());
        QTRY_VERIFY(f.page->isDone());
        QCOMPARE(f.count(kSave), 1);
    }

    void groupIconsFollowTheChosenGroup() {
        FormFixture f;
        f.open();
        auto* edit = f.find<QToolButton>("groupEditButton");
        auto* remove = f.find<QToolButton>("groupDeleteButton");
        auto* add = f.find<QToolButton>("groupAddButton");
        QVERIFY(edit && remove && add);
        f.chooseGroup(3); // a system group
        QVERIFY(!edit->isVisibleTo(f.form) && !remove->isVisibleTo(f.form));
        QVERIFY(add->isVisibleTo(f.form));
        QCOMPARE(f.find<QLabel>("groupHierarchy")->isVisibleTo(f.form), true);
        f.chooseGroup(1001);
        // Group 1001 has is_editable set to 1, so both icons appear. isVisibleTo() asks about the
        // buttons relative to the form, whatever the state of the window around it.
        QVERIFY(edit->isVisibleTo(f.form) && remove->isVisibleTo(f.form));
    }

    void aGroupDeleteKeepsTheGroupUnlessItWentThrough_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("refused: kept") << 0 << true;
        QTest::newRow("deleted: cleared") << 1 << false;
    }
    void aGroupDeleteKeepsTheGroupUnlessItWentThrough() {
        QFETCH(int, status);
        QFETCH(bool, kept);
        FormFixture f;
        f.answer(QStringLiteral("group_name_delete"),
                 answerOf({{"status", status}, {"message", status ? "Deleted" : "Group in use"}}));
        f.open();
        f.chooseGroup(1001);
        QTest::mouseClick(f.find<QToolButton>("groupDeleteButton"), Qt::LeftButton);
        corvane::CustomLogoutDialog* dialog = nullptr;
        // The dialog may open some turns of the event loop after the click, so the lookup is
        // repeated inside the wait; the assignment in the condition keeps the pointer from the try
        // that succeeded.
        QTRY_VERIFY((dialog = qobject_cast<corvane::CustomLogoutDialog*>(
                         f.window->overlays->topModalContent())) != nullptr);
        bool message = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            message = message ||
                      label->text() == QStringLiteral("Are you sure you want to delete \"WORKSHOP "
                                                      "TOOLS\" group?");
        QVERIFY(message);
        QPushButton* confirm = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Yes, Delete"))
                confirm = button;
        QVERIFY(confirm);
        // Taken before the confirming click: opening the form has already read the chart, so only
        // a rise above this count shows a fresh read.
        const int listsBefore = f.count(QStringLiteral("group_name_list"));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/group_name_delete"), 1));
        // The form reads the chart again after the answer, whatever it was.
        QTRY_VERIFY(f.count(QStringLiteral("group_name_list")) > listsBefore);
        // Moves the fake clock on by 1000 in five steps and settles after each, so a timer started
        // by one step can run out in a later one. It matters most for the refused row: the group
        // is selected from the start, so the check after the loop would pass at once and miss a
        // late clearing.
        for (int i = 0; i < 5; ++i) {
            f.env.clock.advance(200);
            settle();
        }
        QTRY_COMPARE(f.c->selectedGroupId.get().has_value(), kept);
        if (kept)
            QCOMPARE(*f.c->selectedGroupId.get(), qint64(1001));
    }

    void cancellingTheDeleteSendsNothing() {
        FormFixture f;
        f.open();
        f.chooseGroup(1001);
        QTest::mouseClick(f.find<QToolButton>("groupDeleteButton"), Qt::LeftButton);
        corvane::CustomLogoutDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<corvane::CustomLogoutDialog*>(
                         f.window->overlays->topModalContent())) != nullptr);
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel"))
                QTest::mouseClick(button, Qt::LeftButton);
        settle();
        f.env.clock.advance(200);
        settle();
        QCOMPARE(f.count(QStringLiteral("group_name_delete")), 0);
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(1001));
    }

    // A new supplier entered with keys and clicks only, saved and sent as typed.
    void aNewAccountByKeysAndClicks() {
        FormFixture f;
        f.answer(kSave, answerOf({{"status", 1}, {"message", "Account saved successfully"}}));
        AccountCustomerFormArgs args;
        // With this entry type no group is chosen beforehand, so the group has to come from the
        // keys below.
        args.entryType = QStringLiteral("Account");
        f.open(args);
        f.type("ownerNameField", QStringLiteral("Shree Auto Parts"));
        f.type("companyField", QStringLiteral("Shree Auto Parts"));
        f.type("mobileField", QStringLiteral("9876500011"));

        auto* group =
            f.find<corvane::ModernSuggestionField<corvane::AccountMasterData>>("groupNameField");
        QVERIFY(group);
        group->editor()->setFocus();
        QTest::keyClicks(group->editor(), QStringLiteral("sundry cr"));
        f.env.clock.advance(600); // the controller's pause after the last key
        // The double answers the whole chart; the row is found among the suggestions.
        QTRY_VERIFY(!group->suggestions().isEmpty());
        settle();
        int row = -1;
        for (int i = 0; i < group->suggestions().size(); ++i)
            if (group->suggestions().at(i).id == 3)
                row = i;
        QVERIFY(row >= 0);
        // Nothing is highlighted at first, so the first Down lands on row 0 and row n takes n + 1
        // presses: in the order of the chart Sundry Creditors is at index 2 and takes three.
        for (int i = 0; i <= row; ++i)
            QTest::keyClick(group->editor(), Qt::Key_Down);
        QTest::keyClick(group->editor(), Qt::Key_Return);
        QTRY_COMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(3));

        auto* registration = f.find<corvane::BorderTextField>("registrationTypeField");
        QVERIFY(registration);
        registration->toggleDropdown();
        QTRY_VERIFY(registration->isDropdownOpen());
        // The same counting applies here: the first press reaches type 1, the second type 2. The
        // keys go to the open panel, not to the field.
        QTest::keyClick(registration->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(registration->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(registration->dropdownPanel(), Qt::Key_Return);
        QTRY_COMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(2));

        // Typing the minus sets the side as well, so Dr is sent without having been chosen, and
        // the balance travels with its sign beside it.
        f.type("openingBalanceField", QStringLiteral("-1500"));
        QCOMPARE(f.c->acEntryType.get(), QStringLiteral("Dr"));
        f.type("creditLimitField", QStringLiteral("25000"));

        QTest::mouseClick(f.form->saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kSave, 1));
        QTRY_VERIFY(f.page->isDone());
        QCOMPARE(f.page->value(), QVariant(true));
        const auto save = f.env.requestsTo(kSave).first();
        QCOMPARE(bodyText(save, "name"), QStringLiteral("Shree Auto Parts"));
        QCOMPARE(bodyText(save, "company_name"), QStringLiteral("Shree Auto Parts"));
        QCOMPARE(bodyText(save, "mobile_number"), QStringLiteral("9876500011"));
        QCOMPARE(bodyText(save, "group_name_id"), QStringLiteral("3"));
        QCOMPARE(bodyText(save, "registration_type_id"), QStringLiteral("2"));
        QCOMPARE(bodyText(save, "opening_balance"), QStringLiteral("-1500"));
        QCOMPARE(bodyText(save, "ac_entry_type"), QStringLiteral("Dr"));
        QCOMPARE(bodyText(save, "credit_limit"), QStringLiteral("25000"));
        QCOMPARE(bodyText(save, "customer_id"), QStringLiteral("<none>"));
        QTRY_COMPARE(f.toast(), QStringLiteral("Account saved successfully"));
    }

    // A route may carry the account as a parsed JSON object or as a variant map; both must give
    // the same account. The map holds 5 as an int and the account an optional qint64, so the
    // conversion is covered as well.
    void routeArgumentsOfEitherShape_data() {
        QTest::addColumn<QVariant>("argument");
        const auto object = boost::json::parse(R"({"id":5,"username":"HDFC"})").as_object();
        QTest::newRow("JSON object") << QVariant::fromValue(object);
        QTest::newRow("variant map") << QVariant(
            QVariantMap{{QStringLiteral("id"), 5}, {QStringLiteral("username"), "HDFC"}});
    }
    void routeArgumentsOfEitherShape() {
        QFETCH(QVariant, argument);
        const auto account = AccountCustomerForm::accountFromArgument(argument);
        QVERIFY(account);
        QCOMPARE(account->id, std::optional<qint64>(5));
        QCOMPARE(account->username, std::optional<QString>(QStringLiteral("HDFC")));
        // An empty argument must yield no account at all, not one with blank fields.
        QVERIFY(!AccountCustomerForm::accountFromArgument(QVariant()));
    }
};

VELKORA_TEST(AccountCustomerFormTest)
#include "tst_account_customer_form.moc"
