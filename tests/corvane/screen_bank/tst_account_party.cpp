// An account party as the party controller handles it: the UPI values as each caller reads
// them, copying a stored party into the form, the save body and the save, one bank row saved
// on its own, the bank name suggestions' order and the party lists.
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "bank_fixture.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/widget/bank/upi_id_reader.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "upi_entry_metatype.h"
#include "upi_fixtures.h"

#include <QTest>

using banktest::Fixture;
using corvane::AccountMasterData;
using corvane::BankDetailFormState;
using corvane::CustomerListData;
using corvane::GenericCustomerController;
using corvane::UpiIdReader;
using testsupport::FakeAnswer;
using Entries = QList<UpiIdReader::Entry>;

namespace {

// Two forms of each address: the bare name for f.answer() and f.requests(), the full path for the
// server double, where answers are queued or held.
const QString kList = QStringLiteral("customer_list");
const QString kListPath = QStringLiteral("/api/customer_list");
const QString kSave = QStringLiteral("account_party_add_update");
const QString kSavePath = QStringLiteral("/api/account_party_add_update");

// A group entry with just the two fields that these tests look up: the id and the name.
AccountMasterData group(qint64 id, const QString& name) {
    AccountMasterData g;
    g.id = id;
    g.name = name;
    return g;
}

// Parties are built from JSON and not field by field, so they pass through the same conversions as
// a server record, such as ids given as text.
CustomerListData record(const boost::json::object& json) {
    return CustomerListData::fromJson(json);
}

// Each row of the UPI table as the bank load and the account form's copy leave it.
Entries rowsOf(const BankDetailFormState& row) {
    // Text and flag are read from the row's live controllers, so this shows what the form holds at
    // the moment of the call.
    Entries out;
    for (const auto& upi : row.upiDetails.get())
        out.append({upi->upiController.text(), upi->isPrimary.get()});
    return out;
}

// Ids count up from 1 in the order of the names. No names at all give a valid answer with an empty
// "data" list.
QByteArray partyAnswer(std::initializer_list<const char*> names, int status = 1) {
    boost::json::array data;
    int id = 1;
    for (const char* name : names) {
        boost::json::object row;
        row["id"] = id++;
        row["username"] = name;
        data.push_back(row);
    }
    boost::json::object answer;
    answer["status"] = status;
    answer["data"] = data;
    return hometest::jsonText(answer);
}

// A missing username becomes an empty string instead of being skipped, so the length still equals
// the number of rows.
QStringList namesOf(const QList<CustomerListData>& rows) {
    QStringList names;
    for (const CustomerListData& row : rows)
        names.append(row.username.value_or(QString()));
    return names;
}

} // namespace

// Every test builds its own Fixture, and with it a new controller and a new server double.
class AccountPartyTest : public QObject {
    Q_OBJECT
private slots:
    // The stored value, what the reader gives, and the UPI rows the bank load and the account
    // form's copy make of it.
    void upiValues_data() {
        // The two row columns differ in one rule. The bank load makes the first id primary when
        // none is marked, while the form's copy keeps the flags as read. With no id at all both
        // show one blank row, which is not primary after the bank load but primary in the form.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Entries>("read");
        QTest::addColumn<Entries>("bankRows");
        QTest::addColumn<Entries>("formRows");
        QTest::newRow("plain id") << QByteArray(R"("a@ybl")") << Entries{{"a@ybl", false}}
                                  << Entries{{"a@ybl", true}} << Entries{{"a@ybl", false}};
        QTest::newRow("array text of ids")
            << banktest::arrayTextOfIds() << Entries{{"a@ybl", false}, {"b@ybl", false}}
            << Entries{{"a@ybl", true}, {"b@ybl", false}}
            << Entries{{"a@ybl", false}, {"b@ybl", false}};
        // An id already marked as primary leaves nothing to choose, so all three columns agree.
        QTest::newRow("array text of one primary map")
            << banktest::arrayTextOfOnePrimaryMap() << Entries{{"a@ybl", true}}
            << Entries{{"a@ybl", true}} << Entries{{"a@ybl", true}};
        // Without quotes around its keys this text is not valid JSON, yet both ids are found. The
        // second map has no "is_primary" and counts as not primary.
        QTest::newRow("unquoted keys")
            << QByteArray(R"("[{upi_id: a@ybl, is_primary: true}, {upi_id: b@ybl}]")")
            << Entries{{"a@ybl", true}, {"b@ybl", false}}
            << Entries{{"a@ybl", true}, {"b@ybl", false}}
            << Entries{{"a@ybl", true}, {"b@ybl", false}};
        // The list sits one level deeper, inside the map's own id, and is still unfolded into two
        // entries.
        QTest::newRow("map whose id is an array text")
            << banktest::mapWithArrayTextId() << Entries{{"a@ybl", false}, {"b@ybl", false}}
            << Entries{{"a@ybl", true}, {"b@ybl", false}}
            << Entries{{"a@ybl", false}, {"b@ybl", false}};
        QTest::newRow("empty list")
            << QByteArray("[]") << Entries{} << Entries{{"", false}} << Entries{{"", true}};
        QTest::newRow("null") << QByteArray("null") << Entries{} << Entries{{"", false}}
                              << Entries{{"", true}};
        // A number is not taken as an id; it reads the same as null.
        QTest::newRow("number") << QByteArray("42") << Entries{} << Entries{{"", false}}
                                << Entries{{"", true}};
        // Text that fits no known form is kept whole as a single id, so what was stored is not
        // lost even when it makes no sense.
        QTest::newRow("garbage matching nothing")
            << QByteArray(R"("[not, an id]")") << Entries{{"[not, an id]", false}}
            << Entries{{"[not, an id]", true}} << Entries{{"[not, an id]", false}};
    }
    void upiValues() {
        QFETCH(QByteArray, stored);
        QFETCH(Entries, read);
        QFETCH(Entries, bankRows);
        QFETCH(Entries, formRows);
        const boost::json::value value = boost::json::parse(stored.constData());
        // The two callers have separate entry points, and both must give the same entries. The
        // differences appear only later, when rows are made from them.
        QCOMPARE(GenericCustomerController::processBankUpiValue(value), read);
        QCOMPARE(GenericCustomerController::processUpiValue(value), read);

        Fixture f;
        f.answer(kList, banktest::listAnswer({banktest::bankRecord(11, "Ravi Motors", "HDFC Bank",
                                                                   banktest::kAccount1, value)}));
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        // Row 0 belongs to the single record of the answer, so its rows come from the bank load
        // alone.
        QCOMPARE(rowsOf(f.row(0)), bankRows);

        boost::json::object detail;
        detail["upi_id"] = value;
        boost::json::object party;
        party["id"] = 5;
        party["user_bank_detail"] = detail;
        // The party is copied into the same fixture, so the rows left by the bank load have to be
        // replaced and not added to.
        f.c->onCustomerSelected(record(party));
        // The copy fills the UPI rows on a later turn of the event loop, so the check polls for up
        // to two seconds instead of comparing at once.
        QVERIFY(QTest::qWaitFor([&f, &formRows] { return rowsOf(f.row(0)) == formRows; }, 2000));
    }

    void theFormsUpiRowsFollowOnTheNextTurn() {
        Fixture f;
        // An id is put into the row first, so that old and new can be told apart before and after
        // the event loop runs.
        f.row(0).upiDetails.get().first()->upiController.setText(QStringLiteral("old@ybl"));
        boost::json::object detail;
        detail["upi_id"] = "new@ybl";
        boost::json::object party;
        party["user_bank_detail"] = detail;
        f.c->onCustomerSelected(record(party));
        // A body built in the same stretch still sees the old id.
        const auto body = f.c->prepareAccountSubmitBody(std::nullopt);
        // "upi_id" travels as JSON text inside a string, so the id is searched for within it.
        QVERIFY(body.at("upi_id").as_string().find("old@ybl") != std::string::npos);
        QCoreApplication::processEvents();
        // The flag is false because the stored value was a plain id without one, and the form's
        // copy does not choose a primary.
        QCOMPARE(rowsOf(f.row(0)), (Entries{{"new@ybl", false}}));
    }

    void loadWithUseForBankOnTwoRowsSelectsTheLast() {
        Fixture f;
        // The flags are 1, 0, 1, so the selection has to end on index 2 and not stay on the first
        // match, index 0.
        f.answer(kList, banktest::listAnswer(
                            {banktest::bankRecord(11, "A", "HDFC Bank", banktest::kAccount1, "", 1),
                             banktest::bankRecord(12, "B", "SBI", banktest::kAccount2, "", 0),
                             banktest::bankRecord(13, "C", "ICICI", banktest::kAccount2, "", 1)}));
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        QCOMPARE(f.c->bankForms.get().size(), 3);
        QCOMPARE(f.c->selectedBankIndex.get(), 2);
    }

    void aPlaceholderLoadIsNotRepeated() {
        Fixture f;
        // A successful answer without records still leaves one row in the form, under the id
        // "STORE_BANK".
        f.answer(kList, banktest::listAnswer({}));
        testsupport::runTask(f.c->fetchGetBankDetails());
        QCOMPARE(f.row(0).customerId, std::optional<QString>(QStringLiteral("STORE_BANK")));
        // Without force, the placeholder row counts as loaded, so the second call must not ask the
        // server again.
        testsupport::runTask(f.c->fetchGetBankDetails());
        QCOMPARE(f.requests(kList).size(), 1);
    }

    // --- Copying a party into the form --------------------------------------------------------

    void copyTable_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("tds");
        QTest::addColumn<QString>("taxType");
        // Zeros at the end of an amount are dropped: "1500.00" becomes "1500" and "2000.50"
        // becomes "2000.5". The one stored tax type fills two fields, in lower case for
        // tdsApplicable and in upper case for taxType.
        QTest::newRow("amounts and gst in lower case")
            << QByteArray(
                   R"({"opening_balance":"1500.00","credit_limit":"2000.50","credit_days":"30","tax_type":"gst"})")
            << "1500"
            << "2000.5"
            << "30"
            << "gst"
            << "GST";
        // An empty tax type falls back to "tds", which only sets tdsApplicable. Text that is no
        // number stays as it is, while the word "null" becomes an empty field.
        QTest::newRow("tds when tax type is empty")
            << QByteArray(
                   R"({"opening_balance":"abc","credit_limit":"null","tax_type":"","tds":"Yes"})")
            << "abc"
            << ""
            << ""
            << "yes"
            << "";
        // Only the tax type is present, so the missing amounts have to give empty texts.
        QTest::newRow("tds kind") << QByteArray(R"({"tax_type":"Tds"})") << ""
                                  << ""
                                  << ""
                                  << "tds"
                                  << "TDS";
    }
    void copyTable() {
        QFETCH(QByteArray, json);
        QFETCH(QString, opening);
        QFETCH(QString, credit);
        QFETCH(QString, days);
        QFETCH(QString, tds);
        QFETCH(QString, taxType);
        Fixture f;
        f.c->onCustomerSelected(record(boost::json::parse(json.constData()).as_object()));
        QCOMPARE(f.c->openingBalanceController.text(), opening);
        QCOMPARE(f.c->creditLimitController.text(), credit);
        QCOMPARE(f.c->creditDaysController.text(), days);
        QCOMPARE(f.c->tdsApplicable.get(), tds);
        QCOMPARE(f.c->taxType.get(), taxType);
        // The flag follows from the field being filled and not from its being a number: "abc"
        // gives true.
        QCOMPARE(f.c->openingBalanceValid.get(), !opening.isEmpty());
    }

    void aLongAccountNumberTravelsUnchanged() {
        Fixture f;
        // The number has to stay text all the way. As a number it would lose its three leading
        // zeros, and the 17 digits left are more than a double can hold exactly.
        const char* number = "00012345678901234567";
        boost::json::object party;
        party["id"] = 40;
        party["username"] = "Supplier";
        // The bank fields stand at the top level of this party and not in "user_bank_detail"; they
        // still have to reach row 0.
        party["bank_name"] = "SBI";
        party["bank_account_number"] = number;
        f.c->onCustomerSelected(record(party));
        QCOMPARE(f.row(0).accountNumberController.text(), QString::fromLatin1(number));
        const auto body = f.c->prepareAccountSubmitBody(40);
        QCOMPARE(body.at("bank_account_number").as_string(), number);
        // The id goes in as the number 40 and goes out as text.
        QCOMPARE(body.at("customer_id").as_string(), "40");
    }

    void theGroupIsLookedUpInTheSharedList_data() {
        // Id 7 is in the shared list and id 99 is not.
        QTest::addColumn<int>("groupId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("known group") << 7 << "Bank Accounts" << true;
        QTest::newRow("unknown group") << 99 << "" << false;
    }
    void theGroupIsLookedUpInTheSharedList() {
        QFETCH(int, groupId);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        Fixture f;
        // The list has to be filled before the party is copied, because the group's name is looked
        // up during the copy.
        f.c->customListController->groupNameList.assignAll(
            {group(7, QStringLiteral("Bank Accounts")),
             group(8, QStringLiteral("Sundry Debtors"))});
        boost::json::object party;
        party["group_name_id"] = std::to_string(groupId);
        // The stored form is day, month, year: 25/12/1990 is read as 25 December 1990.
        party["birthday_date"] = "25/12/1990";
        party["anniversary_date"] = "not a date";
        f.c->onCustomerSelected(record(party));
        // The id is kept even when the list does not know it; only the name, the valid flag and
        // defaultGroupApplied depend on the lookup.
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(groupId));
        QCOMPARE(f.c->groupNameController.text(), text);
        QCOMPARE(f.c->groupValid.get(), valid);
        QCOMPARE(f.c->defaultGroupApplied, valid);
        auto& s = *f.c->customerSelectionController;
        QCOMPARE(s.birthDate.get(), std::optional<QDate>(QDate(1990, 12, 25)));
        QVERIFY(s.birthDateSuccess.get());
        // Text that is no date leaves the field empty and its success flag down, without
        // disturbing the birthday.
        QCOMPARE(s.anniversaryDate.get(), std::optional<QDate>());
        QVERIFY(!s.anniversaryDateSuccess.get());
    }

    // --- The body ----------------------------------------------------------------------------

    void aNewPartyWithNameAndGroupOnly_data() {
        // Only the group's name differs between the rows, so it alone decides whether
        // "use_for_bank" is sent.
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<bool>("useForBank");
        QTest::newRow("trading group") << "Sundry Debtors" << false;
        QTest::newRow("bank group") << "Bank Accounts" << true;
    }
    void aNewPartyWithNameAndGroupOnly() {
        QFETCH(QString, groupName);
        QFETCH(bool, useForBank);
        Fixture f;
        f.c->customListController->groupNameList.assignAll({group(7, groupName)});
        f.c->customerSelectionController->ownerName.setText(QStringLiteral("Meena"));
        // Only the id is set and no group name is typed, so the body has to find the name in the
        // shared list.
        f.c->selectedGroupId.set(7);
        // Grade 0 counts as no grade, so its key has to be missing from the body.
        f.c->customerSelectionController->customerGradeId.set(0);
        auto body = f.c->prepareAccountSubmitBody(std::nullopt);
        // No id was passed, which marks a new party; with an id the key is present.
        QVERIFY(!body.contains("customer_id"));
        QVERIFY(!body.contains("customer_grade_id"));
        QVERIFY(!body.contains("upi_id"));
        QVERIFY(!body.contains("country_code"));
        QCOMPARE(body.contains("use_for_bank"), useForBank);
        if (useForBank)
            QCOMPARE(body.at("use_for_bank").as_int64(), 1);
        // An unfilled field is left out and not sent as "". The loop covers every member, and the
        // message names the key that breaks the rule.
        for (const auto& member : body)
            QVERIFY2(!member.value().is_string() || !member.value().as_string().empty(),
                     member.key().data());
        QCOMPARE(body.at("name").as_string(), "Meena");
        QCOMPARE(body.at("group_name_id").as_string(), "7");

        // A typed UPI id and a mobile number without a chosen country.
        f.row(0).upiDetails.get().first()->upiController.setText(QStringLiteral(" m@ybl "));
        f.c->customerSelectionController->mobile.setText(QStringLiteral("9876543210"));
        f.c->customerSelectionController->mobileCountry.set(std::nullopt);
        body = f.c->prepareAccountSubmitBody(std::nullopt);
        // The blanks around the id are trimmed, and the only id is sent as primary. The value is a
        // JSON list written as text.
        QCOMPARE(body.at("upi_id").as_string(), R"([{"upi_id":"m@ybl","is_primary":true}])");
        // A number without a chosen country gets +91. Before the number was typed, the same empty
        // country sent no key at all.
        QCOMPARE(body.at("country_code").as_string(), "+91");
    }

    // --- The save ----------------------------------------------------------------------------

    void aCashAccountSaveReloadsTheCashAndBankLists() {
        Fixture f;
        // The group is recognised by the word inside its name, whatever its case.
        f.c->groupNameController.setText(QStringLiteral("Petty CASH"));
        // A remembered entry would let an ordinary list load answer without a request, so the
        // single request below shows that the save goes past the cache.
        f.c->cashBankCache.assignAll({CustomerListData{}});
        f.answer(kSave, R"({"status":1})");
        f.answer(kList, partyAnswer({"Cash", "HDFC"}));
        bool called = false;
        QVERIFY(testsupport::runTask(
            f.c->accountPartyAddUpdate(f.c->prepareAccountSubmitBody(std::nullopt),
                                       f.navigator.currentPage(), [&called] { called = true; })));
        QVERIFY(called);
        QCOMPARE(f.toast(), QStringLiteral("Account saved successfully"));
        const auto lists = f.requests(kList);
        // One request serves both lists; its type is "cash_bank".
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().jsonBody->as_object().at("type").as_string(), "cash_bank");
        // Past the remembered list, replaced by the answer.
        QCOMPARE(namesOf(f.c->cashBankList.get()), (QStringList{"Cash", "HDFC"}));
        QVERIFY(!f.c->isLoading.get());
    }

    void aRefusedOrBrokenSave_data() {
        // A readable refusal without a message gets the save's own text. A body that cannot be
        // parsed gets the general one, whether the HTTP status is 200 or 500.
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 0 without message")
            << 200 << QByteArray(R"({"status":0})") << "Failed to save account";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "An error occurred";
        QTest::newRow("HTTP 500 not JSON") << 500 << QByteArray("oops") << "An error occurred";
    }
    void aRefusedOrBrokenSave() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        Fixture f;
        f.answer(kSave, answer, httpStatus);
        QVERIFY(!testsupport::runTask(f.c->accountPartyAddUpdate(
            f.c->prepareAccountSubmitBody(std::nullopt), f.navigator.currentPage())));
        QCOMPARE(f.toast(), toast);
        // The failed save neither opens nor closes a page.
        QCOMPARE(f.navigator.depth(), 1);
        // The lists are reloaded only after a save that went through.
        QVERIFY(f.requests(kList).isEmpty());
        QVERIFY(!f.c->isLoading.get());
    }

    void nothingIsShownOnceTheScreenIsGone() {
        Fixture f;
        f.env.server.queueAnswer(kSavePath, FakeAnswer::json(R"({"status":1})").heldBack());
        // This widget stands for the screen that started the save, and the test can delete it
        // while the request is open.
        auto* screen = new QWidget();
        bool called = false;
        // The task already runs from the call on: the request reaches the server before runTask()
        // is used.
        auto saving = f.c->accountPartyAddUpdate(f.c->prepareAccountSubmitBody(std::nullopt),
                                                 screen, [&called] { called = true; });
        QVERIFY(f.env.server.waitForHeld(kSavePath, 1));
        // The request must be at the server before the screen goes, so that the answer returns to
        // a widget that no longer exists.
        delete screen;
        f.env.server.releaseHeld(kSavePath);
        // The server accepted the save, yet the result is false, because there is no screen left
        // to act on it. The callback and the toast are skipped, but the loading flag still has to
        // come down.
        QVERIFY(!testsupport::runTask(std::move(saving)));
        QVERIFY(!called);
        QCOMPARE(f.toast(), QString());
        QVERIFY(!f.c->isLoading.get());
    }

    void aSecondSaveWhileOneRunsSendsNothing() {
        Fixture f;
        f.env.server.queueAnswer(kSavePath, FakeAnswer::json(R"({"status":0})").heldBack());
        auto first = f.c->accountPartyAddUpdate(f.c->prepareAccountSubmitBody(std::nullopt),
                                                f.navigator.currentPage(), [] {});
        // The first save has to be under way before the second is tried, otherwise the two would
        // not overlap.
        QVERIFY(f.env.server.waitForHeld(kSavePath, 1));
        // The second call returns false at once, without waiting for the first.
        QVERIFY(!testsupport::runTask(f.c->accountPartyAddUpdate(
            f.c->prepareAccountSubmitBody(std::nullopt), f.navigator.currentPage(), [] {})));
        f.env.server.releaseHeld(kSavePath);
        // The first task is run to its end before the count, so a request sent late by either call
        // would be included.
        testsupport::runTask(std::move(first));
        QCOMPARE(f.requests(kSave).size(), 1);
    }

    // --- One bank row ------------------------------------------------------------------------

    void savingTheSecondRowLeavesTheFirst_data() {
        // The rest of the form has to look the same after a refusal as after a success.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << QByteArray(R"({"status":1})") << true;
        QTest::newRow("refused") << QByteArray(R"({"status":0})") << false;
    }
    void savingTheSecondRowLeavesTheFirst() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        Fixture f;
        f.answer(kList, banktest::twoAccounts());
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        // The load selects the account used for payments, which is index 1. Moving the selection
        // to 0 makes the saved row differ from the selected one, so mixing the two up would show.
        f.c->selectedBankIndex.set(0);
        f.answer(kSave, answer);
        QCOMPARE(testsupport::runTask(f.c->updateSelectedBankDetails(1, {.goBack = false})),
                 accepted);
        // UPI rows can be rewritten on a later turn of the event loop, so the loop runs once
        // before the rows are compared.
        QCoreApplication::processEvents();

        // The object is copied, since the list returned by requests() is gone after this
        // statement.
        const auto body = f.requests(kSave).first().jsonBody->as_object();
        QCOMPARE(body.at("customer_id").as_string(), "12");
        QCOMPARE(body.at("bank_name").as_string(), "ICICI Bank");
        QCOMPARE(body.at("bank_account_number").as_string(), banktest::kAccount2);
        QVERIFY(body.at("upi_id").as_string().find("ravi@icici") != std::string::npos);
        // Saving another row must not move the selection.
        QCOMPARE(f.c->selectedBankIndex.get(), 0);
        QCOMPARE(f.row(0).customerId, std::optional<QString>(QStringLiteral("11")));
        QCOMPARE(f.row(0).bankNameController.text(), QStringLiteral("HDFC Bank"));
        QCOMPARE(f.row(0).accountNumberController.text(), QString::fromLatin1(banktest::kAccount1));
        QCOMPARE(rowsOf(f.row(0)), (Entries{{"ravi@hdfc", true}}));
        // Both ids of the saved row are still there, with their flags, whether the save was
        // accepted or refused.
        QCOMPARE(rowsOf(f.row(1)), (Entries{{"ravi@icici", true}, {"ravi@ybl", false}}));
    }

    // --- Bank name suggestions -----------------------------------------------------------------

    void aSlowEarlierSuggestionAnswerLeavesTheLaterList() {
        testsupport::LogCapture log;
        Fixture f;
        const QString path = QStringLiteral("/api/bank_suggestion");
        // The first request gets the held "Old Bank" and the second is answered at once, so the
        // older answer arrives last.
        f.env.server.queueAnswers(
            path, {FakeAnswer::json(R"({"bank":[{"name":"Old Bank"}]})").heldBack(),
                   FakeAnswer::json(R"({"bank":[{"name":"HDFC Bank"},{"name":"HDFC Ltd"}]})")});
        f.c->onBankNameChanged(QStringLiteral("ho"));
        // Typing only starts a delay, and the fake clock has to be moved on for the request to go
        // out.
        f.env.clock.advance(500);
        // The first request has to be out before more is typed. Within the delay the new text
        // would replace the old one, and only one request would be sent.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        f.c->onBankNameChanged(QStringLiteral(" hdfc "));
        f.env.clock.advance(500);
        // The size tells the answers apart: the newer one has two names, the older one has one.
        QVERIFY(QTest::qWaitFor([&f] { return f.c->bankNameSuggestions.get().size() == 2; }, 5000));
        // The flag belongs to the newest search and is down although the older request is still
        // open.
        QVERIFY(!f.c->isBankNameLoading.get());
        f.env.server.releaseHeld(path);
        // The older answer is read by the client; the newer suggestions stay.
        QTRY_VERIFY(log.texts().join(u'\n').contains(QStringLiteral("Old Bank")));
        QCoreApplication::processEvents();
        QCOMPARE(f.c->bankNameSuggestions.get().size(), 2);
        // The search text is trimmed before it is sent: " hdfc " goes out as "hdfc".
        QCOMPARE(
            f.requests(QStringLiteral("bank_suggestion")).last().jsonBody->as_object().at("search"),
            "hdfc");
    }

    // --- Party lists ---------------------------------------------------------------------------

    void searchesInTwoTypesEachSend() {
        Fixture f;
        f.answer(kList, partyAnswer({"Meena"}));
        // The task ends although nothing has been sent yet; the search waits for its delay on the
        // fake clock.
        testsupport::runTask(f.c->fetchAccountPartyList(QStringLiteral("account_customer"),
                                                        {.search = QStringLiteral("me")}));
        f.env.clock.advance(200);
        // Only 200 have passed on the clock, so "mee" replaces the waiting "me" of the same type.
        // "rent" belongs to another type with its own delay and must not cancel "mee".
        testsupport::runTask(f.c->fetchAccountPartyList(QStringLiteral("account_customer"),
                                                        {.search = QStringLiteral("mee")}));
        testsupport::runTask(f.c->fetchAccountPartyList(QStringLiteral("expenses_account"),
                                                        {.search = QStringLiteral("rent")}));
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForRequestsTo(kListPath, 2));
        // The round trip gives a third request, such as one for "me", time to be counted.
        QVERIFY(f.env.server.roundTrip());
        const auto sent = f.requests(kList);
        QCOMPARE(sent.size(), 2);
        QStringList searches;
        for (const auto& request : sent)
            searches.append(
                QString::fromUtf8(request.jsonBody->as_object().at("search").as_string().c_str()));
        // The order in which the two types send is not part of the rule, so the texts are sorted
        // before the comparison.
        searches.sort();
        QCOMPARE(searches, (QStringList{"mee", "rent"}));
    }

    void anOlderSearchAnswerNeverReplacesANewerOne() {
        Fixture f;
        // The first request gets "Old", held back, and the second gets "New" at once.
        f.env.server.queueAnswers(kListPath, {FakeAnswer::json(partyAnswer({"Old"})).heldBack(),
                                              FakeAnswer::json(partyAnswer({"New"}))});
        // skipDebounce sends without the delay, so the clock need not be moved here.
        auto first = f.c->fetchAccountPartyList(
            QStringLiteral("party"), {.search = QStringLiteral("o"), .skipDebounce = true});
        QVERIFY(f.env.server.waitForHeld(kListPath, 1));
        testsupport::runTask(f.c->fetchAccountPartyList(
            QStringLiteral("party"), {.search = QStringLiteral("n"), .skipDebounce = true}));
        // The newer answer is applied while the older one is still held.
        QCOMPARE(namesOf(f.c->accountCustomerList.get()), QStringList{"New"});
        f.env.server.releaseHeld(kListPath);
        // The older task is finished before the second comparison, so its answer has had its
        // chance to replace the list.
        testsupport::runTask(std::move(first));
        QCOMPARE(namesOf(f.c->accountCustomerList.get()), QStringList{"New"});
    }

    void unsearchedLoadsShareAndRemember() {
        Fixture f;
        // The first answer is empty and the second holds "Rent", so it is visible which answer
        // filled the list.
        f.env.server.queueAnswers(kListPath, {FakeAnswer::json(partyAnswer({})).heldBack(),
                                              FakeAnswer::json(partyAnswer({"Rent"}))});
        const QString type = QStringLiteral("expenses_account");
        auto first = f.c->fetchAccountPartyList(type);
        // An unsearched load goes out without moving the clock: the delay applies to searches
        // only.
        QVERIFY(f.env.server.waitForHeld(kListPath, 1));
        // The second call starts while the first is still open and has to share its request; the
        // count of one below proves it.
        auto second = f.c->fetchAccountPartyList(type);
        f.env.server.releaseHeld(kListPath);
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        QCOMPARE(f.requests(kList).size(), 1);
        // An empty answer is not remembered: the next call asks again, then the list answers.
        testsupport::runTask(f.c->fetchAccountPartyList(type));
        QCOMPARE(f.requests(kList).size(), 2);
        testsupport::runTask(f.c->fetchAccountPartyList(type));
        // The filled list is remembered, so the last call adds no request.
        QCOMPARE(f.requests(kList).size(), 2);
        QCOMPARE(namesOf(f.c->expensesAccountList.get()), QStringList{"Rent"});
        // Once the loads have ended, no entry for a running fetch may be left behind.
        QVERIFY(f.c->partyFetchesInFlight.isEmpty());
    }
};

VELKORA_TEST(AccountPartyTest)
#include "tst_account_party.moc"
