// A journal on the voucher form: its line cards (side, account, amounts), adding lines that lean
// to the short side, deleting down to two, the summary of both sides in exact money, what
// "Submit Entry" marks, a journal entered and sent by keys alone, and the account form.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using voucherformtest::Host;
using voucherformtest::okWith;

namespace {

using AccountField = ModernSuggestionField<CustomerListData>;

// Only cards visible to the form count, so one that is hidden or not shown yet is left out. The
// pointers last until the cards are next rebuilt, which is why the tests call this again after
// each settle instead of keeping a list. Indexing with at(row) needs the row to exist.
QList<QWidget*> cards(QWidget* form) {
    QList<QWidget*> out;
    for (auto* card : form->findChildren<QWidget*>(QStringLiteral("journalLineCard")))
        if (card->isVisibleTo(form))
            out.append(card);
    return out;
}

// Searches the card's whole subtree by object name and gives null when nothing matches. The tests
// use that null as an answer too, for example to prove that two-line journals have no delete
// button.
template <typename T>
T* in(QWidget* card, const char* name) {
    return card->findChild<T*>(QString::fromLatin1(name));
}

// Run after every step that may rebuild the line cards, and before cards() is asked again.
void settleCards() {
    customertest::settle();
}

// The keys go in after whatever text the field already holds, so callers use it on empty fields. A
// failed QVERIFY2 records the failure but returns from this helper only; the calling test goes on
// to its next line.
void typeAmount(QWidget* card, const char* name, const QString& text) {
    auto* field = in<BorderTextField>(card, name);
    QVERIFY2(field, name);
    field->editor()->setFocus();
    QTest::keyClicks(field->editor(), text);
}

// The shown label of that name (a rebuilt one may still wait for its deletion).
QLabel* shownLabel(QWidget* root, const char* name) {
    for (auto* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(root))
            return label;
    return nullptr;
}

QString labelText(QWidget* root, const char* name) {
    QLabel* label = shownLabel(root, name);
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// Returns the label's whole style sheet, not a bare colour, so callers look for a colour's text
// inside it. Without the label it is empty.
QString labelColour(QWidget* root, const char* name) {
    QLabel* label = shownLabel(root, name);
    return label != nullptr ? label->styleSheet() : QString();
}

// The business's two accounts as the account list answers them.
QByteArray twoAccounts(const char* officeUser = nullptr) {
    // The office account carries a username only when one is passed. Without it the line shows the
    // company name "Office Expenses"; with "office exp" an edited line shows that instead. The id
    // stays 31 in both answers, so the two describe the same account before and after a save.
    boost::json::object office{
        {"id", 31}, {"company_name", "Office Expenses"}, {"group_name", "Expenses (Indirect)"}};
    if (officeUser != nullptr)
        office["username"] = officeUser;
    return okWith(
        boost::json::array{office, boost::json::object{{"id", 32}, {"username", "Cash"}}});
}

// The field is an instance of a class template, which cannot carry Q_OBJECT itself, so it is found
// as a plain QWidget by name and then narrowed with dynamic_cast. The result is null if the widget
// is of another type.
AccountField* accountField(QWidget* form, int row) {
    return dynamic_cast<AccountField*>(
        cards(form).at(row)->findChild<QWidget*>(QStringLiteral("journalAccountField")));
}

// Chooses the account of that place in the row's list by keys: Down `place` times, Return.
void chooseByKeys(GenericEntryFormScreen* form, int row, int place) {
    // Places count from 1: with twoAccounts(), one Down reaches id 31 and two reach id 32. The
    // list must already be loaded or on its way, or the waits below time out.
    AccountField* field = accountField(form, row);
    QVERIFY(field);
    field->editor()->setFocus();
    // Both the overlay and its suggestions may come some time after the focus, so they are waited
    // for; a Down sent earlier would have no entry to move to.
    QTRY_VERIFY(field->isOverlayShown());
    QTRY_VERIFY(!field->suggestions().isEmpty());
    for (int i = 0; i < place; ++i)
        QTest::keyClick(field->editor(), Qt::Key_Down);
    // Return takes the highlighted account. The field is not touched after this, since the choice
    // may rebuild its card.
    QTest::keyClick(field->editor(), Qt::Key_Return);
    settleCards();
}

// The lines of the last "journal_add" as "party:side:debit:credit".
QStringList postedLines(Host& host) {
    // Only the newest post is read. With none, the empty list makes the caller's comparison fail,
    // where last() on an empty list would not be allowed.
    const QList<testsupport::RecordedRequest> posts =
        host.f.env.requestsTo(QStringLiteral("journal_add"));
    if (posts.isEmpty())
        return {};
    QStringList out;
    const boost::json::object body = customertest::bodyOf(posts.last());
    // at() throws when a key is missing, so a body without "items", or a line without one of the
    // four keys, cannot pass unnoticed.
    for (const boost::json::value& line : body.at("items").as_array()) {
        const boost::json::object& item = line.as_object();
        QStringList parts;
        // Amounts may be sent as text or as numbers. A number is written with up to 12 significant
        // digits and no trailing zeros, so 250.0 becomes "250" and a debit line reads
        // "31:debit:250:0". Anything else, a JSON null included, is written as "null".
        for (const char* key : {"party_user_id", "entry_type", "debit_amount", "credit_amount"}) {
            const boost::json::value& value = item.at(key);
            if (value.is_string())
                parts.append(QString::fromUtf8(value.as_string().data(),
                                               qsizetype(value.as_string().size())));
            else if (value.is_number())
                parts.append(QString::number(value.to_number<double>(), 'g', 12));
            else
                parts.append(QStringLiteral("null"));
        }
        out.append(parts.join(u':'));
    }
    return out;
}

// Hands back the form and, through the second parameter, the controller behind it, so a test can
// type into the one and check the other. The form is null if it did not open, and callers must
// check that first.
GenericEntryFormScreen* openJournal(Host& host, std::shared_ptr<GenericEntryController>& journal) {
    journal = vouchertest::makeKind(host.f, "Journal");
    auto* form = host.open(journal);
    if (form != nullptr)
        settleCards();
    return form;
}

// A new journal whose account list holds the two accounts, its save answered.
GenericEntryFormScreen* openJournalWithAccounts(Host& host,
                                                std::shared_ptr<GenericEntryController>& journal) {
    // Both answers are set before the form opens, because opening it is what brings the account
    // list in.
    host.f.env.answer(QStringLiteral("customer_list"), twoAccounts());
    host.f.env.answer(QStringLiteral("journal_add"), voucherformtest::ok());
    GenericEntryFormScreen* form = openJournal(host, journal);
    // Waits until both accounts have arrived, so that choosing by keys has a full list to work on.
    // A timeout is reported as null and fails the caller's check of the form.
    if (form == nullptr ||
        !QTest::qWaitFor([&host] { return host.f.parties->accountCustomerList.size() == 2; }))
        return nullptr;
    return form;
}

} // namespace

// Tests that open a form build a Host of their own, so no journal, answer or request count carries
// over from one to the next. They pair what is done on the widgets with what the controller's
// items then hold, as the two must agree.
class VoucherFormJournalTest : public QObject {
    Q_OBJECT

private slots:
    // "rate" counts only when "given" is true; otherwise the function gets no value at all. Whole
    // amounts keep one decimal (750 gives "750.0"), while zero and no amount both give an empty
    // text, so the field shows its placeholder.
    void amountTexts_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 750.0 << true << "750.0";
        QTest::newRow("half") << 12.5 << true << "12.5";
        QTest::newRow("paise") << 12.05 << true << "12.05";
        QTest::newRow("zero") << 0.0 << true << "";
        QTest::newRow("none") << 0.0 << false << "";
    }
    void amountTexts() {
        QFETCH(double, rate);
        QFETCH(bool, given);
        QFETCH(QString, text);
        // The function is static and works on the value alone, so no host or form is needed here.
        QCOMPARE(GenericEntryFormScreen::journalAmountText(given ? std::optional<double>(rate)
                                                                 : std::nullopt),
                 text);
    }

    // Two lines without delete buttons; a third with them; a new line leans to the short side.
    void addingLines() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QCOMPARE(cards(form).size(), 2);
        QVERIFY(in<QToolButton>(cards(form).at(0), "journalDeleteButton") == nullptr);
        // A new journal's first line is a debit line, so its debit field is the one that takes
        // keys.
        typeAmount(cards(form).at(0), "journalDebitField", QStringLiteral("100"));
        // "Add Line": debit 100 against no credit gives a credit line.
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("journalAddLineButton"));
        // This button is looked up once and clicked again after the cards have been rebuilt,
        // unlike the card widgets, which are fetched anew each time.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(journal->items.size(), 3);
        QCOMPARE(journal->items.at(2).itemType.value_or(QString()), QStringLiteral("Cr"));
        QCOMPARE(cards(form).size(), 3);
        for (QWidget* card : cards(form))
            QVERIFY(in<QToolButton>(card, "journalDeleteButton") != nullptr);
        // Equal totals: a debit line.
        typeAmount(cards(form).at(2), "journalCreditField", QStringLiteral("100"));
        // Makes sure the 100 has reached the controller before the next click: the debit line
        // below must come from a tie of 100 to 100. With the credit still at 0, debit would lead
        // and the new line would lean to credit again.
        QCOMPARE(journal->totalCredit.get(), vouchertest::money("100"));
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(journal->items.at(3).itemType.value_or(QString()), QStringLiteral("Dr"));
    }

    // A side choice empties both amounts; the other side's field takes no keys.
    void sidesAndAmounts() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QWidget* first = cards(form).at(0);
        QCOMPARE(journal->items.at(0).itemType.value_or(QString()), QStringLiteral("Dr"));
        auto* credit = in<BorderTextField>(first, "journalCreditField");
        QVERIFY(credit && !credit->isEnabled());
        QCOMPARE(credit->editor()->placeholderText(), QStringLiteral("—"));
        // Keys are sent straight to the editor even though it is disabled; they must leave no text
        // behind.
        QTest::keyClicks(credit->editor(), QStringLiteral("55"));
        QVERIFY(credit->editor()->text().isEmpty());
        typeAmount(first, "journalDebitField", QStringLiteral("250"));
        QCOMPARE(journal->items.at(0).rate.value_or(0), 250.0);
        QVERIFY(journal->items.at(0).isAmountValid);
        // The side is set through the form's own method, without going through the side button's
        // menu.
        form->chooseJournalSide(0, QStringLiteral("Cr"));
        settleCards();
        QCOMPARE(journal->items.at(0).itemType.value_or(QString()), QStringLiteral("Cr"));
        // The fallback of -1 tells a stored 0 from no rate at all: after a change of side the 250
        // must have become 0.0, not an empty value.
        QCOMPARE(journal->items.at(0).rate.value_or(-1), 0.0);
        QVERIFY(journal->getJournalDebitController(0, QString())->text().isEmpty());
        QVERIFY(journal->getJournalCreditController(0, QString())->text().isEmpty());
        // The change of side may have rebuilt the card, so the old pointer is not used again.
        first = cards(form).at(0);
        QVERIFY(in<BorderTextField>(first, "journalCreditField")->isEnabled());
        QVERIFY(!in<BorderTextField>(first, "journalDebitField")->isEnabled());
        QCOMPARE(in<QPushButton>(first, "journalSideButton")->text(),
                 QStringLiteral("Cr — Credit"));
    }

    // A chosen account gives the line its id; another text drops it.
    void accountChoice() {
        Host host;
        host.f.env.answer(
            QStringLiteral("customer_list"),
            okWith(boost::json::array{boost::json::object{{"id", 31},
                                                          {"company_name", "Office Expenses"},
                                                          {"group_name", "Expenses (Indirect)"}},
                                      boost::json::object{{"id", 32}, {"username", "Cash"}}}));
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        // The form opens before the list is in; without this wait the overlay could open with
        // fewer than two suggestions.
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 2);
        auto* field = dynamic_cast<AccountField*>(
            cards(form).at(0)->findChild<QWidget*>(QStringLiteral("journalAccountField")));
        QVERIFY(field);
        field->editor()->setFocus();
        QTRY_VERIFY(field->isOverlayShown());
        QTRY_COMPARE(field->suggestions().size(), 2);
        QTest::keyClick(field->editor(), Qt::Key_Down);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        // On a journal line "quantity" holds the chosen account's id as a double and "itemName"
        // holds its name. Code that handles items must not treat this number as an amount of
        // goods.
        QTRY_COMPARE(journal->items.at(0).quantity.value_or(0), 31.0);
        QCOMPARE(journal->items.at(0).itemName.value_or(QString()),
                 QStringLiteral("Office Expenses"));
        QVERIFY(journal->items.at(0).isAccountValid);
        settleCards();
        // The group and the edit button belong to the chosen account, so they are checked on a
        // card fetched again after the choice.
        QCOMPARE(labelText(cards(form).at(0), "journalGroupText"),
                 QStringLiteral("Group: Expenses (Indirect)"));
        QVERIFY(in<QToolButton>(cards(form).at(0), "journalAccountEditButton") != nullptr);
        // The same text keeps it; another drops it.
        auto* again = dynamic_cast<AccountField*>(
            cards(form).at(0)->findChild<QWidget*>(QStringLiteral("journalAccountField")));
        QVERIFY(again);
        // The text is replaced from code first, then a single real key is typed after it, giving
        // "OFFICEE", which matches neither account.
        journal->getJournalPartyController(0, QString())->setText(QStringLiteral("OFFICE"));
        QTest::keyClick(again->editor(), Qt::Key_E);
        // The line is not expected to change right at the key press: the test clock is moved on
        // and the result is waited for.
        host.f.env.clock->advance(600);
        customertest::settle();
        // The id must be gone altogether, not set to 0, while the typed text stays as the line's
        // name. That keeps the user's text on screen and still leaves the line without an account.
        QTRY_VERIFY(!journal->items.at(0).quantity.has_value());
        QCOMPARE(journal->items.at(0).itemName.value_or(QString()), QStringLiteral("OFFICEE"));
        // "Submit Entry" marks that row instead of sending a line without an account.
        typeAmount(cards(form).at(0), "journalDebitField", QStringLiteral("10"));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->isSubmitting());
        settleCards();
        QVERIFY(journal->items.at(0).hasAccountError);
        QVERIFY(accountField(form, 0)->hasError());
        QCOMPARE(host.f.env.countOf(QStringLiteral("journal_add")), 0);
    }

    // What "Submit Entry" marks on a journal that is not ready, and that it sends nothing.
    void submitMarks_data() {
        QTest::addColumn<int>("debitPlace"); // 0: no account chosen on the debit line
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("marked"); // "account 0", "amount 1", "mismatch"
        // Each row is meant to have a single cause: here both sides are 10, so the journal
        // balances and only the account is missing. In the last row both accounts and amounts are
        // present, and 100 against 90 leaves ₹10.00.
        QTest::newRow("no account on row 1") << 0 << "10"
                                             << "10"
                                             << "account 0";
        QTest::newRow("no amount on row 2") << 1 << "10"
                                            << ""
                                            << "amount 1";
        QTest::newRow("unbalanced") << 1 << "100"
                                    << "90"
                                    << "mismatch";
    }
    void submitMarks() {
        QFETCH(int, debitPlace);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, marked);
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournalWithAccounts(host, journal);
        QVERIFY(form);
        // Place 0 skips the choice completely, which leaves the debit line without an account.
        if (debitPlace > 0)
            chooseByKeys(form, 0, debitPlace);
        chooseByKeys(form, 1, 2);
        typeAmount(cards(form).at(0), "journalDebitField", debit);
        // An empty amount is not typed, so the field stays exactly as the form opened it.
        if (!credit.isEmpty())
            typeAmount(cards(form).at(1), "journalCreditField", credit);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // The submission must have ended before the requests are counted; counting earlier could
        // miss one that was still to go out.
        QTRY_VERIFY(!form->isSubmitting());
        settleCards();
        QCOMPARE(host.f.env.countOf(QStringLiteral("journal_add")), 0);
        QVERIFY(host.formShown());
        if (marked == QLatin1String("account 0")) {
            QVERIFY(journal->items.at(0).hasAccountError);
            QVERIFY(accountField(form, 0)->hasError());
        } else if (marked == QLatin1String("amount 1")) {
            QVERIFY(!journal->items.at(0).hasAccountError);
            QVERIFY(journal->items.at(1).hasAmountError);
            QVERIFY(in<BorderTextField>(cards(form).at(1), "journalCreditField")->hasError());
        } else {
            // The imbalance is a flag of the whole journal, kept on the controller, and the
            // summary names the gap: 100 - 90 = ₹10.00.
            QVERIFY(journal->journalMismatchError.get());
            QCOMPARE(labelText(form, "journalDifference"), QStringLiteral("₹10.00"));
        }
    }

    // Keys alone: both accounts chosen, 250 on each side, "Submit Entry" pressed; the journal
    // goes out with both lines.
    void keysPostABalancedJournal() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournalWithAccounts(host, journal);
        QVERIFY(form);
        chooseByKeys(form, 0, 1);
        typeAmount(cards(form).at(0), "journalDebitField", QStringLiteral("250"));
        chooseByKeys(form, 1, 2);
        typeAmount(cards(form).at(1), "journalCreditField", QStringLiteral("250"));
        QCOMPARE(labelText(form, "journalDifference"), QStringLiteral("₹0.00"));
        // Space presses a focused button, so the submission too goes through without the mouse.
        form->submitButton()->setFocus();
        QTest::keyClick(form->submitButton(), Qt::Key_Space);
        QVERIFY(host.f.env.waitFor(QStringLiteral("journal_add"), 1));
        // Each line carries its amount on its own side and 0 on the other, in the order of the
        // cards.
        QCOMPARE(postedLines(host), (QStringList{"31:debit:250:0", "32:credit:0:250"}));
        // The form closes by itself once the save is answered, and gives true as its result.
        QTRY_VERIFY(host.closedWith(QVariant(true)));
    }

    // The edit button opens the chosen account; after a save the list is read again and the
    // line takes the account's user name. Closed unsaved, nothing changes; a new account saved
    // leaves the line as it was.
    void accountForm_data() {
        // "result" is what the account form closes with and "text" is the name the line must show
        // afterwards. In the last row the fresh list also has "office exp", yet the line keeps
        // "Office Expenses": only an edit of the line's own account renames it.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("edit saved") << true << QVariant(true) << "office exp";
        QTest::newRow("edit closed") << true << QVariant() << "Office Expenses";
        QTest::newRow("add saved") << false << QVariant(true) << "Office Expenses";
    }
    void accountForm() {
        QFETCH(bool, edit);
        QFETCH(QVariant, result);
        QFETCH(QString, text);
        Host host;
        host.f.env.answer(QStringLiteral("customer_list"), twoAccounts());
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        QTRY_COMPARE(host.f.parties->accountCustomerList.size(), 2);
        chooseByKeys(form, 0, 1);
        QCOMPARE(journal->getJournalPartyController(0, QString())->text(),
                 QStringLiteral("Office Expenses"));
        // Replaces the answer only after the account was chosen under its old name, so every later
        // read of the list returns the new username.
        host.f.env.answer(QStringLiteral("customer_list"), twoAccounts("office exp"));
        auto* button = in<QToolButton>(cards(form).at(0), edit ? "journalAccountEditButton"
                                                               : "journalAccountAddButton");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<AccountCustomerForm*>(host.navigator.currentPage()));
        auto* account = qobject_cast<AccountCustomerForm*>(host.navigator.currentPage());
        // The edit button passes the chosen account to the form; the add button passes none.
        QCOMPARE(account->args().customer.has_value(), edit);
        if (edit)
            QCOMPARE(account->args().customer->id, std::optional<qint64>(31));
        QVERIFY(host.f.env.waitUntilAnswered()); // the account form's own loads
        // Counted after the account form's own loads have been answered, so a higher count later
        // can only come from the return to the journal.
        const int before = host.f.env.countOf(QStringLiteral("customer_list"));
        QVERIFY(host.navigator.back(result));
        customertest::settle();
        if (result == QVariant(true))
            QTRY_VERIFY(host.f.env.countOf(QStringLiteral("customer_list")) > before);
        // The new name arrives with the list, so the line is not checked while a fetch is still
        // running.
        QTRY_VERIFY(host.f.parties->partyFetchesInFlight.isEmpty());
        settleCards();
        // Name, id and field text are checked together: renaming the account changes the text, but
        // unlike typing another name it must not drop the id 31.
        QCOMPARE(journal->items.at(0).itemName.value_or(QString()), text);
        QCOMPARE(journal->items.at(0).quantity.value_or(0), 31.0);
        QCOMPARE(journal->getJournalPartyController(0, QString())->text(), text);
    }

    // A stored journal shows its lines' amounts in the side's field.
    void storedLines() {
        Host host;
        host.f.env.answer(QStringLiteral("customer_list"), twoAccounts());
        // In a stored line "quantity" is the account's id (31, 32), "rate" the amount, and
        // "item_type" decides which of the two fields shows it.
        boost::json::object stored{
            {"id", 9},
            {"entry_number", "J-9"},
            {"voucher_type", "Journal Entry"},
            {"items", boost::json::array{boost::json::object{{"item_name", "Office Expenses"},
                                                             {"item_type", "Dr"},
                                                             {"quantity", 31},
                                                             {"rate", 750}},
                                         boost::json::object{{"item_name", "Cash"},
                                                             {"item_type", "Cr"},
                                                             {"quantity", 32},
                                                             {"rate", 750}}}}};
        const auto journal = vouchertest::makeKind(host.f, "Journal");
        auto* form = host.open(journal, voucherformtest::record(stored));
        QVERIFY(form);
        settleCards();
        QCOMPARE(cards(form).size(), 2);
        // The field writes the whole amount 750 as "750.0", while the summary writes the same sum
        // as money, "₹750.00".
        QCOMPARE(in<BorderTextField>(cards(form).at(0), "journalDebitField")->editor()->text(),
                 QStringLiteral("750.0"));
        QVERIFY(in<BorderTextField>(cards(form).at(0), "journalCreditField")
                    ->editor()
                    ->text()
                    .isEmpty());
        QCOMPARE(in<BorderTextField>(cards(form).at(1), "journalCreditField")->editor()->text(),
                 QStringLiteral("750.0"));
        QCOMPARE(labelText(form, "journalTotalCredit"), QStringLiteral("₹750.00"));
    }

    // Deleting the second of four lines moves the later lines' texts up with them.
    void deletingAMiddleLine() {
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("journalAddLineButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QTest::mouseClick(button, Qt::LeftButton);
        settleCards();
        QCOMPARE(cards(form).size(), 4);
        // Four different amounts, so a text left behind or moved to the wrong line shows up at
        // once.
        const QStringList amounts{"10", "20", "30", "40"};
        for (int i = 0; i < 4; ++i) {
            // The side is read from the item, not assumed, because an added line's side depends on
            // the totals at that moment and only the matching field accepts keys.
            const bool debit = journal->items.at(i).itemType == QStringLiteral("Dr");
            typeAmount(cards(form).at(i), debit ? "journalDebitField" : "journalCreditField",
                       amounts.at(i));
        }
        // Collects the texts in card order and looks up the cards and sides afresh on each call,
        // so it works both before and after the deletion.
        const auto shown = [form, journal] {
            QStringList out;
            for (int i = 0; i < cards(form).size(); ++i) {
                const bool debit = journal->items.at(i).itemType == QStringLiteral("Dr");
                out.append(in<BorderTextField>(cards(form).at(i),
                                               debit ? "journalDebitField" : "journalCreditField")
                               ->editor()
                               ->text());
            }
            return out;
        };
        QCOMPARE(shown(), amounts);
        // Index 1 holds "20". Once it is gone, "30" moves from index 2 to 1 and "40" from 3 to 2;
        // texts still tied to their old index would give "10", "20", "30".
        QTest::mouseClick(in<QToolButton>(cards(form).at(1), "journalDeleteButton"),
                          Qt::LeftButton);
        settleCards();
        QCOMPARE(cards(form).size(), 3);
        QCOMPARE(shown(), (QStringList{"10", "30", "40"}));
    }

    // The summary: red while the sides differ by a paisa or more, green when they balance;
    // sums are exact money.
    void summary_data() {
        // In binary doubles 0.10 + 0.20 is slightly more than 0.30, so the third row balances only
        // if the sums are exact. In the last row 100.005 is shown as ₹100.01, which leaves no
        // difference to 100.01.
        QTest::addColumn<QStringList>("debits");
        QTest::addColumn<QStringList>("credits");
        QTest::addColumn<QString>("totalDebit");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("balanced");
        QTest::newRow("equal") << QStringList{"100"} << QStringList{"100"} << "₹100.00"
                               << "₹0.00" << true;
        QTest::newRow("two paise apart") << QStringList{"100.02"} << QStringList{"100"} << "₹100.02"
                                         << "₹0.02" << false;
        QTest::newRow("tenths that add up")
            << QStringList{"0.10", "0.20"} << QStringList{"0.30"} << "₹0.30"
            << "₹0.00" << true;
        QTest::newRow("half a paisa")
            << QStringList{"100.005"} << QStringList{"100.01"} << "₹100.01"
            << "₹0.00" << true;
    }
    void summary() {
        QFETCH(QStringList, debits);
        QFETCH(QStringList, credits);
        QFETCH(QString, totalDebit);
        QFETCH(QString, difference);
        QFETCH(bool, balanced);
        Host host;
        std::shared_ptr<GenericEntryController> journal;
        auto* form = openJournal(host, journal);
        QVERIFY(form);
        // The sides first, then each amount typed into its line's field.
        QList<AccountingEntryItem> lines;
        // Debit lines come first, then credit lines: two debits and one credit give "Dr", "Dr",
        // "Cr". The same order is used below to match each amount to its line.
        for (int i = 0; i < debits.size() + credits.size(); ++i) {
            AccountingEntryItem line;
            line.itemType = i < debits.size() ? QStringLiteral("Dr") : QStringLiteral("Cr");
            line.rate = 0.0;
            lines.append(line);
        }
        // Replaces the two lines a new journal starts with. Their rate of 0.0 is shown as an empty
        // field, so the typed text is the whole amount.
        journal->items.assignAll(lines);
        settleCards();
        QCOMPARE(cards(form).size(), lines.size());
        const QStringList amounts = debits + credits;
        // The field must match the line's side, since the other one is disabled and would ignore
        // the keys.
        for (int i = 0; i < amounts.size(); ++i)
            typeAmount(cards(form).at(i),
                       i < debits.size() ? "journalDebitField" : "journalCreditField",
                       amounts.at(i));
        customertest::settle();
        QCOMPARE(labelText(form, "journalTotalDebit"), totalDebit);
        QCOMPARE(labelText(form, "journalDifference"), difference);
        const QString green = QColor(Shades::green700).name();
        // One comparison serves both outcomes: the green must be in the label's style when the
        // sides balance and absent when they don't. A missing label would also lack it, but the
        // text checks above fail first in that case.
        QCOMPARE(labelColour(form, "journalDifference").contains(green), balanced);
    }
};

VELKORA_TEST(VoucherFormJournalTest)
#include "tst_voucher_form_journal.moc"
