// "/storebankdetails" opened offscreen: the rows as shown, choosing the account used for
// payments, the primary UPI id of an account, and the account form opened from a row.
#include "support/test_registry.h"

#include "bank_fixture.h"

#include "corvane/widget/custom_radio_button.h"
#include "platform/async/pending_result.h"

#include <QAbstractButton>
#include <QTest>

using banktest::Fixture;
using corvane::Bank;
using corvane::CustomRadioButton;

namespace {

// The page and the result of the route that was pushed. A null page means the route showed
// something other than a Bank or the first load did not finish in time, so every test checks it
// before going on.
struct Opened {
    std::shared_ptr<platform::async::PendingResult> result;
    Bank* page = nullptr;
};

// Opens the screen over the home page and waits for the first load to be shown.
Opened open(Fixture& f, const QByteArray& rows) {
    // Set before the push, so the first request of the page already finds its answer.
    f.answer(QStringLiteral("customer_list"), rows);
    f.window.show();
    Opened opened;
    opened.result = f.navigator.pushNamed(QStringLiteral("/storebankdetails"));
    opened.page = qobject_cast<Bank*>(f.navigator.currentPage());
    if (!opened.page)
        return opened;
    // Both conditions are needed: the request count alone would end the wait before the answer is
    // applied, and the loading flag alone could still be false before the request has gone out.
    if (!QTest::qWaitFor(
            [&f] {
                return f.requests(QStringLiteral("customer_list")).size() == 1 && !f.loading();
            },
            5000))
        opened.page = nullptr;
    QCoreApplication::processEvents();
    return opened;
}

// Blocks are named by zero-based row, so row 0 is "bankRow0". A row that does not exist gives
// null, which is how a test shows that there is no further block.
QWidget* block(Bank* page, int row) {
    return page->findChild<QWidget*>(QStringLiteral("bankRow%1").arg(row));
}

// A missing parent or label gives "(none)", so a comparison fails with a readable text instead of
// stopping on a null pointer.
QString textIn(QWidget* parent, const char* name) {
    auto* label = parent ? parent->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
    return label ? label->text() : QStringLiteral("(none)");
}

// The row must exist, as the lookup goes straight through its block.
CustomRadioButton* rowRadio(Bank* page, int row) {
    return block(page, row)->findChild<CustomRadioButton*>(QStringLiteral("bankRadio"));
}

// Tests index this list by the position of the UPI id in its account, so at(1) is taken as the
// radio of the second id.
QList<CustomRadioButton*> primaryRadios(Bank* page, int row) {
    return block(page, row)->findChildren<CustomRadioButton*>(QStringLiteral("upiPrimary"));
}

// Reads the form state and not the radios, so a test can tell a changed value from a changed
// display. An account with two ids whose first is primary gives {true, false}.
QList<bool> primaryFlags(const corvane::BankDetailFormState& row) {
    QList<bool> flags;
    for (const auto& upi : row.upiDetails.get())
        flags.append(upi->isPrimary.get());
    return flags;
}

// A null widget fails the test, but QVERIFY returns from this helper only and the caller runs on
// to its next line. Events are processed after the click so that updates it has queued are done
// before the test looks at the page.
void click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QCoreApplication::processEvents();
}

} // namespace

class BankScreenTest : public QObject {
    Q_OBJECT
private slots:
    // An empty list still gives one block, filled with fallback texts. It has no edit button and
    // no UPI footer, yet its radio is selected and it carries the button for adding an account.
    void noAccountShowsThePlaceholderBlock() {
        Fixture f;
        const Opened s = open(f, banktest::listAnswer({}));
        QVERIFY(s.page);
        QVERIFY(block(s.page, 0));
        QVERIFY(!block(s.page, 1));
        QWidget* row = block(s.page, 0);
        auto* name = row->findChild<QAbstractButton*>(QStringLiteral("bankLabel"));
        QVERIFY(name);
        // The number in the fallback label is the row plus one, so row 0 reads "Bank Account 1".
        QCOMPARE(name->text(), QStringLiteral("Bank Account 1"));
        QCOMPARE(textIn(row, "bankCardTitle"), QStringLiteral("No Bank"));
        QCOMPARE(textIn(row, "bankCardSubtitle"),
                 QStringLiteral("No Group/Reg Type · No A/C No · No IFSC"));
        QVERIFY(!row->findChild<QWidget*>(QStringLiteral("bankEdit")));
        QVERIFY(!row->findChild<QWidget*>(QStringLiteral("upiFooter")));
        QVERIFY(row->findChild<QWidget*>(QStringLiteral("addBankAccount")));
        QVERIFY(rowRadio(s.page, 0)->isSelected());
        QVERIFY(s.page->findChild<QLabel*>(QStringLiteral("paymentHeading")));
    }

    void twoAccountsAsShown() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        // The second account of the fixture starts as the selected one. Other tests build on this:
        // clicking row 0 is a change, clicking row 1 is not.
        QVERIFY(rowRadio(s.page, 1)->isSelected());
        QVERIFY(!rowRadio(s.page, 0)->isSelected());
        QCOMPARE(textIn(block(s.page, 0), "bankCardTitle"), QStringLiteral("HDFC Bank"));
        QCOMPARE(textIn(block(s.page, 0), "bankCardSubtitle"),
                 QStringLiteral("Bank Accounts · Unregistered · ") +
                     QString::fromLatin1(banktest::kAccount1) + QStringLiteral(" · HDFC0001234"));
        QVERIFY(block(s.page, 0)->findChild<QWidget*>(QStringLiteral("bankEdit")));
        // The add button belongs to the last block only, so it moves down as accounts are added.
        QVERIFY(!block(s.page, 0)->findChild<QWidget*>(QStringLiteral("addBankAccount")));
        QVERIFY(block(s.page, 1)->findChild<QWidget*>(QStringLiteral("addBankAccount")));
        QCOMPARE(primaryRadios(s.page, 1).size(), 2);
        QVERIFY(primaryRadios(s.page, 1).at(0)->isSelected());
        QVERIFY(!primaryRadios(s.page, 1).at(1)->isSelected());
    }

    // The cases walk down the order of choice: company name, user name, bank name, then a numbered
    // label. "Unnamed Customer" counts as no name in either name field, and the bank name is
    // trimmed, so " HDFC " gives "HDFC" and two spaces count as empty.
    void rowLabel_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<QString>("label");
        QTest::newRow("company name") << "Ravi Motors"
                                      << "Ravi"
                                      << "HDFC" << true << "Ravi Motors";
        QTest::newRow("unnamed company: user name") << "Unnamed Customer"
                                                    << "Ravi"
                                                    << "HDFC" << true << "Ravi";
        QTest::newRow("no names: bank name") << ""
                                             << "Unnamed Customer"
                                             << " HDFC " << true << "HDFC";
        QTest::newRow("no record: bank name") << ""
                                              << ""
                                              << "SBI" << false << "SBI";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "  " << true << "Bank Account 3";
    }
    void rowLabel() {
        QFETCH(QString, company);
        QFETCH(QString, user);
        QFETCH(QString, bank);
        QFETCH(bool, withRecord);
        QFETCH(QString, label);
        // Stays empty when withRecord is false, so the label has to be found without any stored
        // customer.
        std::optional<corvane::CustomerListData> record;
        if (withRecord) {
            record.emplace();
            record->companyName = company;
            record->username = user;
        }
        corvane::BankDetailFormState row(
            {.customerId = QStringLiteral("1"), .customerRawData = record});
        // The bank name goes in through the text controller of the row, while both names come from
        // the record.
        row.bankNameController.setText(bank);
        // The row index is zero-based: 2 with nothing else to show gives "Bank Account 3".
        QCOMPARE(Bank::rowLabel(row, 2), label);
    }

    void choosingAnotherAccountSavesItAndCloses() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        f.answer(QStringLiteral("account_party_add_update"), R"({"status":1,"message":"Saved"})");
        click(rowRadio(s.page, 0));
        // The result of the pushed route is done once the page has closed itself, so this waits
        // for the save and the closing together.
        QVERIFY(QTest::qWaitFor([&s] { return s.result->isDone(); }, 5000));
        QCOMPARE(s.result->value(), QVariant(true));
        const auto sent = f.requests(QStringLiteral("account_party_add_update"));
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = sent.first().jsonBody->as_object();
        QCOMPARE(body.at("customer_id").as_string(), "11");
        QCOMPARE(body.at("name").as_string(), "Ravi Kumar");
        QCOMPARE(body.at("bank_name").as_string(), "HDFC Bank");
        // The UPI list travels as a text holding JSON, not as a nested array, so it is compared as
        // one string, including the order of its keys.
        QCOMPARE(body.at("upi_id").as_string(), R"([{"upi_id":"ravi@hdfc","is_primary":true}])");
        QCOMPARE(f.c->selectedBankIndex.get(), 0);
    }

    // With status 0 the message of the server becomes the toast, the selection goes from 0 back to
    // 1, and the page stays open with its result pending.
    void aRefusedChoiceShowsThePreviousAccountAgain() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        f.answer(QStringLiteral("account_party_add_update"),
                 R"({"status":0,"message":"Account locked"})");
        click(rowRadio(s.page, 0));
        QVERIFY(QTest::qWaitFor([&s] { return !s.page->isSaving(); }, 5000));
        QCOMPARE(f.toast(), QStringLiteral("Account locked"));
        QCOMPARE(f.c->selectedBankIndex.get(), 1);
        // Lets the radios follow the restored index before they are read.
        QCoreApplication::processEvents();
        QVERIFY(rowRadio(s.page, 1)->isSelected());
        QVERIFY(!s.result->isDone());
        QCOMPARE(f.navigator.currentPage(), s.page);
    }

    void theSelectedAccountAndASecondClickSendNothing() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        // Row 1 is selected already, so neither its radio nor its label may start a save.
        click(rowRadio(s.page, 1));
        click(block(s.page, 1)->findChild<QAbstractButton*>(QStringLiteral("bankLabel")));
        QVERIFY(f.requests(QStringLiteral("account_party_add_update")).isEmpty());

        const QString path = QStringLiteral("/api/account_party_add_update");
        // Holding the answer back keeps the save in flight, which gives the test a fixed moment
        // for clicking again.
        f.env.server.queueAnswer(path, testsupport::FakeAnswer::json(R"({"status":0})").heldBack());
        click(rowRadio(s.page, 0));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        QVERIFY(s.page->isSaving());
        // While a save runs, choosing an account and choosing a primary id are both ignored: the
        // index stays at the new 0 and the flags of row 1 stay {true, false}.
        click(rowRadio(s.page, 1));
        click(primaryRadios(s.page, 1).at(1));
        QCOMPARE(f.c->selectedBankIndex.get(), 0);
        QVERIFY(primaryFlags(f.row(1)) == (QList<bool>{true, false}));
        f.env.server.releaseHeld(path);
        QVERIFY(QTest::qWaitFor([&s] { return !s.page->isSaving(); }, 5000));
        // Counted after the save has ended, so a click that was merely postponed would show up as
        // a second request.
        QCOMPARE(f.requests(QStringLiteral("account_party_add_update")).size(), 1);
    }

    void primaryUpiOfTheSecondAccount_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<bool>>("flagsAfter");
        QTest::newRow("accepted") << 1 << QList<bool>{false, true};
        // Status 0 must undo the change made at the click, so the expected flags equal those the
        // account started with.
        QTest::newRow("refused: the flags come back") << 0 << QList<bool>{true, false};
    }
    void primaryUpiOfTheSecondAccount() {
        QFETCH(int, status);
        QFETCH(QList<bool>, flagsAfter);
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        // Selects the other account without a click and so without a save. The UPI change below
        // then concerns an account that is not in use, and the request read later is the one for
        // that change.
        f.c->selectedBankIndex.set(0);
        QCoreApplication::processEvents();
        const QString path = QStringLiteral("/api/account_party_add_update");
        f.env.server.queueAnswer(path,
                                 testsupport::FakeAnswer::json(QByteArray(R"({"status":)") +
                                                               QByteArray::number(status) + "}")
                                     .heldBack());
        click(primaryRadios(s.page, 1).at(1));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // Shown at once, before the answer.
        QVERIFY(primaryFlags(f.row(1)) == (QList<bool>{false, true}));
        f.env.server.releaseHeld(path);
        QVERIFY(QTest::qWaitFor([&s] { return !s.page->isSaving(); }, 5000));

        const boost::json::object body =
            f.requests(QStringLiteral("account_party_add_update")).first().jsonBody->as_object();
        // Id 12 is the account in row 1, so the save is for the row that was clicked and not for
        // the selected one.
        QCOMPARE(body.at("customer_id").as_string(), "12");
        // The whole list is sent with both flags, the old primary now false. The body is the same
        // for both data rows, as it is sent before the status is known.
        QCOMPARE(
            body.at("upi_id").as_string(),
            R"([{"upi_id":"ravi@icici","is_primary":false},{"upi_id":"ravi@ybl","is_primary":true}])");
        QVERIFY(primaryFlags(f.row(1)) == flagsAfter);
        // Primary flags are kept per account: the only id of row 0 stays primary whatever happens
        // in row 1.
        QVERIFY(primaryFlags(f.row(0)) == (QList<bool>{true}));
        QCOMPARE(f.c->selectedBankIndex.get(), 0);
        // Unlike choosing an account, changing a primary id leaves the page open even when it is
        // accepted.
        QCOMPARE(f.navigator.currentPage(), s.page);
        QVERIFY(!s.result->isDone());
        QCoreApplication::processEvents();
        // Checks the radio as well as the state, since a refused change must also disappear from
        // the display.
        QCOMPARE(primaryRadios(s.page, 1).at(1)->isSelected(), flagsAfter.at(1));
    }

    void editOpensTheAccountFormAndReloadsWhenItCloses() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        click(block(s.page, 0)->findChild<QAbstractButton*>(QStringLiteral("bankEdit")));
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.navigator.currentRoute() == QStringLiteral("/accountEdit"); }, 5000));
        QCOMPARE(f.c->partyType.get(), QStringLiteral("bank_list"));
        const QVariantMap arguments = f.accountEditArguments.toMap();
        QCOMPARE(arguments.value(QStringLiteral("isCashBankEntry")), QVariant(true));
        // The account to edit is passed as a nested map; id 11 is the account in row 0, whose edit
        // button was clicked.
        QCOMPARE(
            arguments.value(QStringLiteral("customer")).toMap().value(QStringLiteral("id")).toInt(),
            11);
        // Going back must load the list again: the first request came from opening the screen, the
        // second from this return.
        f.navigator.back();
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.requests(QStringLiteral("customer_list")).size() == 2; }, 5000));

        click(s.page->findChild<QWidget*>(QStringLiteral("addBankAccount")));
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.navigator.currentRoute() == QStringLiteral("/accountEdit"); }, 5000));
        // Adding uses the same route as editing; the absent "customer" key is what tells the two
        // apart.
        QVERIFY(!f.accountEditArguments.toMap().contains(QStringLiteral("customer")));
    }

    void initialValidationWaitsHalfASecond() {
        Fixture f;
        const Opened s = open(f, banktest::twoAccounts());
        QVERIFY(s.page);
        auto& sel = *f.c->customerSelectionController;
        // An empty owner name gives the delayed validation something to report. Clearing it does
        // not raise the error by itself, as the next check shows.
        sel.ownerName.clear();
        QVERIFY(!sel.ownerNameError.get());
        // Stops one millisecond short of the delay, so the last step of 1 pins the exact moment.
        // The clock is a fake one, so no real time has to pass.
        f.env.clock.advance(Bank::initialValidationDelayMs - 1);
        QVERIFY(!sel.ownerNameError.get());
        f.env.clock.advance(1);
        QVERIFY(sel.ownerNameError.get());
    }
};

VELKORA_TEST(BankScreenTest)
#include "tst_bank_screen.moc"
