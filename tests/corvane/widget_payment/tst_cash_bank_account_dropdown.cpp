/*
 * Drives a CashBankAccountDropdown with a GenericCustomerController and the API double, checking
 * which list each account kind reads and when the field picks, edits, adds and reloads. A test
 * fills the controller's lists, directly or by a fetch, then builds a Field, which ties a dropdown
 * to that controller and logs its change callbacks. Clicks on edit or add reach the fixture's
 * navigator, which records the form's arguments, and closing the form sends a new list request.
 * The answer for that reload must therefore be set before the form is closed. Effects that come in
 * a later event turn are read after settle() or with QTRY_ checks.
 */
#include "support/test_registry.h"

#include "payment_fixture.h"

#include "corvane/widget/app_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "platform/nav/navigator_host.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QTest>

using corvane::CashBankAccountDropdown;
using paytest::Fixture;
using paytest::Row;

namespace {

// Keeps the order in which the dropdown offers the accounts, so comparisons with it check order as
// well as content.
QStringList choiceNames(const CashBankAccountDropdown& dropdown) {
    QStringList out;
    for (const auto& item : dropdown.choices())
        out.append(item.name);
    return out;
}

// Distinct lists per kind, so a test can tell which one a field reads.
void fillLists(const std::shared_ptr<corvane::GenericCustomerController>& c) {
    c->cashList.assignAll(paytest::accounts({{1, "Cash In Hand", "cash", "", "Cash"}}));
    c->bankList.assignAll(paytest::accounts({{2, "HDFC", "hdfc", "", "Bank"}}));
    c->cashBankList.assignAll(paytest::accounts(
        {{1, "Cash In Hand", "cash", "", "Cash"}, {2, "HDFC", "hdfc", "", "Bank"}}));
}

// The dropdown is a child of host and is deleted with it, which is why it is held as a plain
// pointer.
struct Field {
    QWidget host;
    CashBankAccountDropdown* dropdown;
    QStringList changes;

    Field(std::shared_ptr<corvane::GenericCustomerController> c, std::optional<QString> type,
          std::optional<QString> selected = std::nullopt) {
        dropdown = new CashBankAccountDropdown(std::move(c), &host);
        // The callback is set before the type and the selection, so a change reported while those
        // are being applied would be logged too.
        dropdown->setOnChanged([this](const QString& name) { changes.append(name); });
        dropdown->setAccountType(std::move(type));
        dropdown->setSelectedAccount(std::move(selected));
        host.resize(400, 90);
        host.show();
    }
};

std::optional<QString> typeOf(const QString& text) {
    return text == QLatin1String("<none>") ? std::nullopt : std::optional<QString>(text);
}

} // namespace

class CashBankAccountDropdownTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("addEntry");
        QTest::addColumn<QString>("reloadType");
        QTest::addColumn<QStringList>("choices");
        const QStringList both{"Cash In Hand", "HDFC"};
        // The empty addEntry means that the cash kind has no add entry in its list.
        QTest::newRow("Cash") << "Cash"
                              << "Cash Account"
                              << "Select Cash Account" << QString() << "cash"
                              << QStringList{"Cash In Hand"};
        QTest::newRow("Bank") << "Bank"
                              << "Bank Account"
                              << "Select Bank Account"
                              << "Add Bank Account"
                              << "bank" << QStringList{"HDFC"};
        QTest::newRow("absent") << "<none>"
                                << "Cash / Bank Account"
                                << "Select account"
                                << "Add Bank Account"
                                << "cash_bank" << both;
        // The kind is matched with its exact case: "cash" is not "Cash", so it gets the same
        // label, list and reload type as an absent kind.
        QTest::newRow("another text (lower case)") << "cash"
                                                   << "Cash / Bank Account"
                                                   << "Select account"
                                                   << "Add Bank Account"
                                                   << "cash_bank" << both;
    }
    void kinds() {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QFETCH(QString, hint);
        QFETCH(QString, addEntry);
        QFETCH(QString, reloadType);
        QFETCH(QStringList, choices);
        Fixture f;
        fillLists(f.c);
        // The selection "x" matches no account. It is there because a cash field with no selection
        // would pick its first account by itself.
        Field field(f.c, typeOf(type), QStringLiteral("x"));
        QCOMPARE(CashBankAccountDropdown::labelFor(typeOf(type)), label);
        QCOMPARE(CashBankAccountDropdown::hintFor(typeOf(type)), hint);
        QCOMPARE(CashBankAccountDropdown::addEntryFor(typeOf(type)), addEntry);
        QCOMPARE(CashBankAccountDropdown::reloadTypeFor(typeOf(type)), reloadType);
        QCOMPARE(choiceNames(*field.dropdown), choices);
        // The field shows the label and hint to assistive tools.
        QVERIFY(field.dropdown->field()->editor()->accessibleName().contains(label));
        // It redraws when the list of its kind changes.
        auto& list = type == QLatin1String("Cash")   ? f.c->cashList
                     : type == QLatin1String("Bank") ? f.c->bankList
                                                     : f.c->cashBankList;
        // The list is changed after the field was built, so the new row can show only if the field
        // follows the list. For Cash and Bank the size is 1 before and after, so there the name is
        // what proves the redraw.
        list.assignAll(paytest::accounts({{9, "New One", "new", "", ""}}));
        QCOMPARE(field.dropdown->field()->choice()->items()->size(), 1);
        QCOMPARE(field.dropdown->field()->choice()->items()->first().name,
                 QStringLiteral("New One"));
    }

    void discountIsNeverOffered() {
        Fixture f;
        // Only the user name marks these rows as discount accounts; their company names and entry
        // types do not. Three spellings check that case does not matter, and "Cash" and "HDFC"
        // must keep their order once the rows between them are dropped.
        f.c->cashBankList.assignAll(paytest::accounts({{1, "Cash", "cash", "", "Cash"},
                                                       {2, "Disc A", "DISCOUNT", "", ""},
                                                       {3, "Disc B", "Discount", "", ""},
                                                       {4, "Disc C", "discount", "", ""},
                                                       {5, "HDFC", "hdfc", "", "Bank"}}));
        Field field(f.c, std::nullopt);
        QCOMPARE(choiceNames(*field.dropdown), QStringList({"Cash", "HDFC"}));
    }

    // A pick is made only for the kind "Cash", with no selection at all and at least one account,
    // and it takes the first. The other rows each break one of these conditions and expect no
    // change.
    void automaticPick_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasSelection");
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("Cash, none chosen, two accounts")
            << "Cash" << false << 2 << QStringList{"Cash One"};
        QTest::newRow("Bank") << "Bank" << false << 2 << QStringList{};
        QTest::newRow("both kinds") << "<none>" << false << 2 << QStringList{};
        // Here the selection is a present but empty text, not an absent one, and that is enough to
        // stop the pick.
        QTest::newRow("empty text counts as a choice") << "Cash" << true << 2 << QStringList{};
        QTest::newRow("empty list") << "Cash" << false << 0 << QStringList{};
    }
    void automaticPick() {
        QFETCH(QString, type);
        QFETCH(bool, hasSelection);
        QFETCH(int, accounts);
        QFETCH(QStringList, changes);
        Fixture f;
        const QList<Row> rows{{1, "Cash One", "c1", "", "Cash"}, {2, "Cash Two", "c2", "", "Cash"}};
        const auto list = paytest::accounts(rows.mid(0, accounts));
        // All three lists get the same accounts, so a difference between the rows comes from the
        // field's kind and not from what its list holds.
        f.c->cashList.assignAll(list);
        f.c->bankList.assignAll(list);
        f.c->cashBankList.assignAll(list);
        Field field(f.c, typeOf(type),
                    hasSelection ? std::optional<QString>(QString()) : std::nullopt);
        // Nothing before the turn, and several redraws keep one pick pending.
        QVERIFY(field.changes.isEmpty());
        // Asks for another redraw while the first pick is still waiting. If each redraw queued its
        // own pick, changes would hold "Cash One" twice and the comparison would fail.
        f.c->cashList.refresh();
        paytest::settle();
        QCOMPARE(field.changes, changes);
    }

    // The pencil is hidden for accounts created by admin, in any of the tried spellings, and when
    // nothing is chosen.
    void editButton_data() {
        QTest::addColumn<QString>("createdBy");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("shown");
        QTest::newRow("admin") << "admin"
                               << "HDFC" << false;
        QTest::newRow("ADMIN") << "ADMIN"
                               << "HDFC" << false;
        QTest::newRow("Admin") << "Admin"
                               << "HDFC" << false;
        QTest::newRow("another creator") << "garage"
                                         << "HDFC" << true;
        QTest::newRow("no creator") << ""
                                    << "HDFC" << true;
        // The only account, HDFC, was created by admin, but the selection names another. With no
        // matching account there is no creator to hide the pencil for, so it shows.
        QTest::newRow("no account of that name") << "admin"
                                                 << "Unknown" << true;
        QTest::newRow("nothing chosen") << ""
                                        << "" << false;
    }
    void editButton() {
        QFETCH(QString, createdBy);
        QFETCH(QString, selected);
        QFETCH(bool, shown);
        Fixture f;
        f.c->bankList.assignAll(paytest::accounts({{2, "HDFC", "hdfc", createdBy, "Bank"}}));
        Field field(f.c, QStringLiteral("Bank"), selected);
        // A hidden pencil is a null editButton(), so tests that click it must first be sure it
        // exists.
        QCOMPARE(field.dropdown->editButton() != nullptr, shown);
    }

    // A pencil over a name no account carries, or on a disabled field, opens nothing.
    void editThatDoesNothing_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("no account of that name") << "Unknown" << false;
        QTest::newRow("disabled") << "HDFC" << true;
    }
    void editThatDoesNothing() {
        QFETCH(QString, selected);
        QFETCH(bool, disabled);
        Fixture f;
        f.c->bankList.assignAll(paytest::accounts({{2, "HDFC", "hdfc", "", "Bank"}}));
        Field field(f.c, QStringLiteral("Bank"), selected);
        field.dropdown->setIsDisabled(disabled);
        // The button is present in both rows, so the click really lands on it, and the empty
        // record below shows that the click was ignored rather than impossible.
        QVERIFY(field.dropdown->editButton());
        QCOMPARE(field.dropdown->field()->isFieldDisabled(), disabled);
        QTest::mouseClick(field.dropdown->editButton(), Qt::LeftButton);
        paytest::settle();
        QVERIFY(f.w.accountEdits.isEmpty());
        // Depth 1 is the "/garage" page alone, so no other page was pushed either.
        QCOMPARE(f.w.navigator.depth(), 1);
    }

    // Edit opens the account form with the account; when it closes the lists are loaded
    // again from the server although they were loaded before, and the new account shows.
    void editOpensTheFormAndReloadsForced_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("Bank") << "Bank";
        QTest::newRow("both kinds") << "<none>";
    }
    void editOpensTheFormAndReloadsForced() {
        QFETCH(QString, type);
        Fixture f;
        f.answerList({{1, "Cash", "cash", "", "Cash"}, {2, "HDFC", "hdfc", "garage", "Bank"}});
        const QString reloadType = CashBankAccountDropdown::reloadTypeFor(typeOf(type));
        // Loads through the controller instead of filling the list by hand, so that it has a
        // remembered answer. Only then does a second request prove that the reload was forced.
        testsupport::runTask(f.c->fetchAccountPartyList(reloadType));
        QCOMPARE(f.listRequests(), 1);
        Field field(f.c, typeOf(type), QStringLiteral("HDFC"));

        QTest::mouseClick(field.dropdown->editButton(), Qt::LeftButton);
        paytest::settle();
        QCOMPARE(f.w.accountEdits.size(), 1);
        const QVariantMap args = f.w.accountEdits.first();
        // The kind is passed on as it was set: "Bank" for a bank field, and an invalid QVariant
        // for an absent kind, not some default text.
        QCOMPARE(args.value(QStringLiteral("isCashBankEntry")), QVariant(true));
        QCOMPARE(args.value(QStringLiteral("entryType")),
                 typeOf(type) ? QVariant(type) : QVariant());
        const auto customer =
            qvariant_cast<platform::json::JsonObject>(args.value(QStringLiteral("customer")));
        QCOMPARE(customer.at("company_name").as_string(), "HDFC");
        QCOMPARE(customer.at("id").to_number<qint64>(), 2);

        // Set before back(), because leaving the form is what starts the reload. Account 2 keeps
        // its id but is renamed, and SBI is new, so both an edit and an addition must come
        // through.
        f.answerList({{1, "Cash", "cash", "", "Cash"},
                      {2, "HDFC Main", "hdfc", "garage", "Bank"},
                      {3, "SBI", "sbi", "", "Bank"}});
        QVERIFY(f.w.navigator.back());
        QTRY_COMPARE(f.listRequests(), 2);
        // The reload asks for the field's own kind: "bank" for a bank field and "cash_bank" when
        // the kind is absent.
        QCOMPARE(f.lastListType(), reloadType);
        QTRY_VERIFY(choiceNames(*field.dropdown).contains(QStringLiteral("SBI")));
        QVERIFY(choiceNames(*field.dropdown).contains(QStringLiteral("HDFC Main")));
    }

    // "Add Bank Account" opens the form empty and reloads when it closes; cash has no add.
    void addOpensTheEmptyForm() {
        Fixture f;
        // The list is filled by hand, without a request, so the reload after the form closes is
        // request number 1.
        f.c->bankList.assignAll(paytest::accounts({{2, "HDFC", "hdfc", "", "Bank"}}));
        f.answerList({{2, "HDFC", "hdfc", "", "Bank"}, {3, "SBI", "sbi", "", "Bank"}});
        Field field(f.c, QStringLiteral("Bank"));
        // The add entry is part of the popup, so the dropdown is opened and given two turns before
        // the popup is read.
        field.dropdown->field()->toggleDropdown();
        paytest::settle(2);
        auto* popup = field.dropdown->field()->choice()->popup();
        QVERIFY(popup && popup->addButton());
        QCOMPARE(popup->addButton()->text(), QStringLiteral("Add Bank Account"));
        QTest::mouseClick(popup->addButton(), Qt::LeftButton);
        paytest::settle();
        QCOMPARE(f.w.accountEdits.size(), 1);
        // A missing customer is what sets adding apart from editing; the key is absent, not
        // present with an empty value.
        QVERIFY(!f.w.accountEdits.first().contains(QStringLiteral("customer")));
        QCOMPARE(f.w.accountEdits.first().value(QStringLiteral("entryType")), QVariant("Bank"));
        f.w.navigator.back();
        QTRY_COMPARE(f.listRequests(), 1);
        QCOMPARE(f.lastListType(), QStringLiteral("bank"));
        QTRY_COMPARE(choiceNames(*field.dropdown), QStringList({"HDFC", "SBI"}));

        // The selection "x" keeps the cash field from picking an account by itself. addAccount()
        // is called directly because this kind has no add entry to click, and the count staying at
        // 1 shows that no second form opened.
        Field cash(f.c, QStringLiteral("Cash"), QStringLiteral("x"));
        cash.dropdown->addAccount();
        paytest::settle();
        QCOMPARE(f.w.accountEdits.size(), 1);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc include below is needed for its
// meta-object code to be built.
VELKORA_TEST(CashBankAccountDropdownTest)
#include "tst_cash_bank_account_dropdown.moc"
