// The party controller's bank rows: the load, the UPI ids as the server stores them, the save of
// one row, the account form's UPI rows and the bank name suggestions.
#include "support/test_registry.h"

#include "bank_fixture.h"

#include "corvane/widget/bank/upi_id_reader.h"
#include "support/log_capture.h"
#include "upi_entry_metatype.h"
#include "upi_fixtures.h"

#include <QTest>

using banktest::Fixture;
using corvane::UpiIdReader;
using Entries = QList<UpiIdReader::Entry>;

namespace {

// Throws on malformed JSON instead of returning a null value, so a mistyped data row cannot pass
// for the "null" case.
boost::json::value parsed(const char* json) {
    return boost::json::parse(json);
}

} // namespace

// The tests that use a controller build their own Fixture, so rows, queued answers and recorded
// requests do not carry over from one to the next. An answer has to be set before the task that
// asks for it is run.
class BankRowsTest : public QObject {
    Q_OBJECT
private slots:
    void upiIdsAsStored_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Entries>("expected");
        // Ids are trimmed, and the flag may be a number as well as a boolean: 1 reads as true.
        QTest::newRow("list of objects")
            << QByteArray(
                   R"([{"upi_id":" a@hdfc ","is_primary":false},{"upi_id":"b@ybl","is_primary":1}])")
            << Entries{{"a@hdfc", false}, {"b@ybl", true}};
        QTest::newRow("list written into a text")
            << banktest::upiListInText() << Entries{{"a@hdfc", true}};
        // Plain texts carry no flag, so none of them is primary. The blank one in the middle is
        // dropped rather than kept as an empty entry.
        QTest::newRow("list of texts") << QByteArray(R"(["a@hdfc","","b@ybl"])")
                                       << Entries{{"a@hdfc", false}, {"b@ybl", false}};
        // The text inside is not valid JSON, as its keys and ids have no quotes. The reader still
        // has to find the pairs, with 0 read as false and the word true as true.
        QTest::newRow("loosely written text")
            << QByteArray(
                   R"("[{upi_id: a@hdfc, is_primary: 0}, {upi_id: b@ybl, is_primary: true}]")")
            << Entries{{"a@hdfc", false}, {"b@ybl", true}};
        // Brackets alone do not make a list. With no upi_id in it, the whole text is kept as a
        // single id, brackets included.
        QTest::newRow("bracketed text, no list, no ids")
            << QByteArray(R"("[a@hdfc]")") << Entries{{"[a@hdfc]", false}};
        QTest::newRow("single id") << QByteArray(R"("  a@hdfc ")") << Entries{{"a@hdfc", false}};
        QTest::newRow("empty text") << QByteArray(R"("   ")") << Entries{};
        QTest::newRow("null") << QByteArray("null") << Entries{};
        // A flag without an id gives no entry, even when it says primary.
        QTest::newRow("object without id") << QByteArray(R"({"is_primary":true})") << Entries{};
        // One object can yield several entries, one for each id in its list.
        QTest::newRow("object whose id is a list")
            << banktest::upiObjectWithListId() << Entries{{"a@hdfc", false}, {"b@ybl", false}};
    }
    void upiIdsAsStored() {
        QFETCH(QByteArray, stored);
        QFETCH(Entries, expected);
        QCOMPARE(UpiIdReader::read(parsed(stored.constData())), expected);
    }

    // The way back from entries to the text that is sent. Ids are trimmed and blank ones left out,
    // so three entries give a list of two, in the same order.
    void bodyTextListsTheFilledIds() {
        QCOMPARE(
            UpiIdReader::bodyText({{" a@hdfc ", true}, {"  ", false}, {"b@ybl", false}}),
            QStringLiteral(
                R"([{"upi_id":"a@hdfc","is_primary":true},{"upi_id":"b@ybl","is_primary":false}])"));
        // When no id is left the result is an empty string, not the text of an empty list, and the
        // primary flag of the blank entry does not change that.
        QCOMPARE(UpiIdReader::bodyText({{"", true}}), QString());
    }

    // Three records come in and two rows come out: 13 has only an id and a company name, so it
    // gets no row, while 11 and 12 carry bank details.
    void loadBuildsOneRowPerAccountWithDetails() {
        Fixture f;
        boost::json::array records{
            banktest::bankRecord(11, "Ravi Motors", "HDFC Bank", banktest::kAccount1,
                                 banktest::upiList({{"a@hdfc", false}, {"b@hdfc", false}})),
            banktest::bankRecord(12, "", "ICICI Bank", banktest::kAccount2, "", 1)};
        boost::json::object noDetails;
        noDetails["id"] = 13;
        noDetails["company_name"] = "Cash";
        records.push_back(noDetails);
        f.answer(QStringLiteral("customer_list"), banktest::listAnswer(records));
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));

        QCOMPARE(f.c->bankForms.get().size(), 2);
        QCOMPARE(f.row(0).customerId, std::optional<QString>(QStringLiteral("11")));
        QCOMPARE(f.row(0).bankNameController.text(), QStringLiteral("HDFC Bank"));
        QCOMPARE(f.row(0).accountNumberController.text(), QString::fromLatin1(banktest::kAccount1));
        // The holder's name keeps its outer blanks on load; the load does not trim it.
        QCOMPARE(f.row(0).holderNameController.text(), QStringLiteral(" Ravi Kumar "));
        // None was primary: the first becomes it.
        QCOMPARE(f.row(0).upiDetails.get().size(), 2);
        QVERIFY(f.row(0).upiDetails.get().at(0)->isPrimary.get());
        QVERIFY(!f.row(0).upiDetails.get().at(1)->isPrimary.get());
        // A stored id counts as valid straight after the load, without being typed or checked
        // first.
        QVERIFY(f.row(0).upiDetails.get().at(0)->isValid.get());
        // None stored: one empty row that is not primary.
        QCOMPARE(f.row(1).upiDetails.get().size(), 1);
        QVERIFY(!f.row(1).upiDetails.get().first()->isPrimary.get());
        // The row marked for bank use also decides the selection, so the selected index is 1 and
        // not the first row.
        QVERIFY(f.row(1).useForBank.get());
        QCOMPARE(f.c->selectedBankIndex.get(), 1);
        QVERIFY(!f.loading());

        const auto sent = f.requests(QStringLiteral("customer_list"));
        QCOMPARE(sent.size(), 1);
        // The whole body is compared as text, so an added or missing key fails here too.
        QCOMPARE(hometest::jsonText(*sent.first().jsonBody),
                 QByteArray(R"({"page":1,"type":"bank_list"})"));
    }

    // With no account to show, the form still needs a row to edit. It carries the id STORE_BANK
    // and no raw record, which tells it apart from a loaded account. Its empty UPI row is primary,
    // unlike the empty one given to a loaded account without ids.
    void noAccountGivesThePlaceholderRow() {
        Fixture f;
        f.answer(QStringLiteral("customer_list"), banktest::listAnswer({}));
        testsupport::runTask(f.c->refreshData());
        QCOMPARE(f.c->bankForms.get().size(), 1);
        QCOMPARE(f.row(0).customerId, std::optional<QString>(QStringLiteral("STORE_BANK")));
        QVERIFY(!f.row(0).customerRawData);
        QCOMPARE(f.row(0).upiDetails.get().size(), 1);
        QVERIFY(f.row(0).upiDetails.get().first()->isPrimary.get());
    }

    // The two cases fail at different points: the first has a well-formed body but an error
    // status, the second has a good status but JSON that breaks off.
    void aFailedLoadKeepsTheRows_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("HTTP 500") << 500 << banktest::listAnswer({});
        QTest::newRow("broken body") << 200 << QByteArray("[1,2");
    }
    void aFailedLoadKeepsTheRows() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        Fixture f;
        f.answer(QStringLiteral("customer_list"), banktest::twoAccounts());
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        // A copy of the list, taken before the failing answer is set. The comparison below fails
        // if the reload empties or rebuilds the rows before it knows that its answer is usable.
        const auto before = f.c->bankForms.get();
        f.answer(QStringLiteral("customer_list"), body, httpStatus);
        testsupport::runTask(f.c->refreshData());
        QCOMPARE(f.c->bankForms.get(), before);
        // The loading flag has to be dropped on the failure path as well, or the screen would stay
        // in its loading state.
        QVERIFY(!f.loading());
    }

    // A new fixture already has a row 0, so having a row is not the same as having loaded. The
    // first call must still send its request, and the second must find the load done and send
    // nothing.
    void anUnforcedLoadOfLoadedRowsSendsNothing() {
        Fixture f;
        f.answer(QStringLiteral("customer_list"), banktest::twoAccounts());
        testsupport::runTask(f.c->fetchGetBankDetails());
        testsupport::runTask(f.c->fetchGetBankDetails());
        QCOMPARE(f.requests(QStringLiteral("customer_list")).size(), 1);
    }

    void aSecondLoadJoinsTheOneRunning() {
        Fixture f;
        const QString path = QStringLiteral("/api/customer_list");
        // The answer is held back so that the first load is certain to be still running when the
        // second one is asked for.
        f.env.server.queueAnswer(path,
                                 testsupport::FakeAnswer::json(banktest::twoAccounts()).heldBack());
        auto first = f.c->fetchGetBankDetails({.force = true});
        // The request reaches the server before the task is handed to runTask, so the load starts
        // when it is called.
        QVERIFY(f.env.server.waitForHeld(path, 1));
        QVERIFY(f.loading());
        // Has to be called before the answer is released. Both tasks then finish from the one
        // answer, although only a single request was sent.
        auto second = f.c->refreshData();
        f.env.server.releaseHeld(path);
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        QCOMPARE(f.requests(QStringLiteral("customer_list")).size(), 1);
        QCOMPARE(f.c->bankForms.get().size(), 2);
    }

    // Loads two accounts, edits the second one and checks the body sent for it. Values that were
    // not edited must come through from the loaded row.
    void savingARowPostsItsAccountBody() {
        Fixture f;
        f.answer(QStringLiteral("customer_list"), banktest::twoAccounts());
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        // The outer blanks are there on purpose: the row keeps the text as set, and the body below
        // must hold the trimmed name.
        f.row(1).bankNameController.setText(QStringLiteral("  ICICI Bank "));
        f.c->partyType.set(QStringLiteral("bank_list"));
        f.answer(QStringLiteral("account_party_add_update"),
                 R"({"status":1,"message":"Account updated"})");
        // Must exist before the save starts, since it can only hold what is logged during its
        // lifetime.
        testsupport::LogCapture log;
        QVERIFY(testsupport::runTask(f.c->updateSelectedBankDetails(1, {.goBack = false})));
        QCOMPARE(f.toast(), QStringLiteral("Account updated"));

        const auto sent = f.requests(QStringLiteral("account_party_add_update"));
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = sent.first().jsonBody->as_object();
        QCOMPARE(body.at("customer_id").as_string(), "12");
        QCOMPARE(body.at("name").as_string(), "Ravi Kumar");
        QCOMPARE(body.at("bank_name").as_string(), "ICICI Bank");
        QCOMPARE(body.at("bank_account_number").as_string(), banktest::kAccount2);
        QCOMPARE(body.at("ifsc_code").as_string(), "HDFC0001234");
        QCOMPARE(body.at("branch_name").as_string(), "Andheri");
        // The ids travel as a text that itself holds a JSON list, so the field has to be parsed a
        // second time before it can be compared.
        const boost::json::value upi = boost::json::parse(body.at("upi_id").as_string());
        QCOMPARE(
            hometest::jsonText(upi),
            QByteArray(
                R"([{"upi_id":"ravi@icici","is_primary":true},{"upi_id":"ravi@ybl","is_primary":false}])"));
        QVERIFY(body.contains("use_for_bank"));
        QVERIFY(!body.contains("customer_grade_id"));
        QVERIFY(!body.contains("email"));

        // Neither the account number nor the KYC values reach the log in the clear.
        QVERIFY(log.joined().contains(QLatin1String("account_party_add_update")));
        for (const QString& line : log.texts()) {
            for (const char* secret :
                 {banktest::kAccount1, banktest::kAccount2, banktest::kPan, banktest::kAadhaar})
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
        }
    }

    // A save counts as refused unless the status is right in type too: the text "1" is not taken
    // for the number 1. The server's message is shown when there is one, and a fixed text
    // otherwise.
    void aRefusedSaveAnswersFalse_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("message") << QByteArray(R"({"status":0,"message":"Duplicate account"})")
                                 << "Duplicate account";
        QTest::newRow("no message") << QByteArray(R"({"status":0})") << "Failed to save account";
        QTest::newRow("status as text")
            << QByteArray(R"({"status":"1"})") << "Failed to save account";
    }
    void aRefusedSaveAnswersFalse() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        Fixture f;
        f.answer(QStringLiteral("customer_list"), banktest::twoAccounts());
        testsupport::runTask(f.c->fetchGetBankDetails({.force = true}));
        f.answer(QStringLiteral("account_party_add_update"), answer);
        QVERIFY(!testsupport::runTask(f.c->updateSelectedBankDetails(0)));
        QCOMPARE(f.toast(), toast);
        // The page must stay open after a refusal, so that the user can correct the entry and try
        // again.
        QCOMPARE(f.navigator.depth(), 1);
    }

    // One index lies past the end and one below zero. Both must be turned down before a request is
    // built, and the answer is false, as for a refused save.
    void savingAnIndexOutsideTheRowsSendsNothing() {
        Fixture f;
        QVERIFY(!testsupport::runTask(f.c->updateSelectedBankDetails(3)));
        QVERIFY(!testsupport::runTask(f.c->updateSelectedBankDetails(-1)));
        QVERIFY(f.requests(QStringLiteral("account_party_add_update")).isEmpty());
    }

    void theAccountFormsUpiRows() {
        Fixture f;
        auto& upis = f.row(0).upiDetails;
        f.c->addUpiField();
        f.c->addUpiField();
        // The row starts with one UPI entry, and the two added make three. An added entry is never
        // primary by itself.
        QCOMPARE(upis.get().size(), 3);
        QVERIFY(!upis.get().at(2)->isPrimary.get());
        // Making one entry primary takes the mark from the one that had it: here it moves from
        // index 0 to index 2.
        f.c->setPrimaryUpi(2);
        QCOMPARE(upis.get().at(0)->isPrimary.get(), false);
        QCOMPARE(upis.get().at(2)->isPrimary.get(), true);
        f.c->setPrimaryUpi(3); // outside: nothing changes
        QCOMPARE(upis.get().at(2)->isPrimary.get(), true);
        // An index outside the list is ignored. The next call, with index 0, does remove an entry,
        // and those behind it move down by one.
        f.c->removeUpiField(5);
        QCOMPARE(upis.get().size(), 3);
        f.c->removeUpiField(0);
        QCOMPARE(upis.get().size(), 2);
        // From here on upis must not be used, as it refers into a row that has just been taken out
        // of the list.
        f.c->bankForms.clear();
        f.c->addUpiField(); // no row: nothing
        f.c->setPrimaryUpi(0);
        f.c->removeUpiField(0);
        QVERIFY(f.c->bankForms.get().isEmpty());
    }

    // A search waits until the text has been left alone for 500 ms, and each change starts the
    // wait again. "hd" comes at 0 and "hdf" at 300, so the request is due at 800.
    void bankNameSuggestionsFollowTheLastText() {
        Fixture f;
        f.answer(QStringLiteral("bank_suggestion"),
                 R"({"status":1,"bank":[{"name":"HDFC Bank"}]})");
        f.c->onBankNameChanged(QStringLiteral("hd"));
        f.env.clock.advance(300);
        f.c->onBankNameChanged(QStringLiteral("hdf"));
        // The clock now stands at 799. The wait begun by "hd" would have ended at 500, so an empty
        // request list shows that the second text cancelled it.
        f.env.clock.advance(499);
        QVERIFY(f.requests(QStringLiteral("bank_suggestion")).isEmpty());
        f.env.clock.advance(1);
        // The delay runs on the fixture's clock, but the answer arrives through the real event
        // loop, so this wait is in real time.
        QVERIFY(QTest::qWaitFor([&f] { return f.c->bankNameSuggestions.get().size() == 1; }, 5000));
        QCOMPARE(f.requests(QStringLiteral("bank_suggestion"))
                     .first()
                     .jsonBody->as_object()
                     .at("search"),
                 "hdf");
        QVERIFY(!f.c->isBankNameLoading.get());

        // A tap writes the name into the row, empties the list and marks the name as valid.
        f.c->onBankNameSuggestionTap(f.c->bankNameSuggestions.get().first());
        QCOMPARE(f.row(0).bankNameController.text(), QStringLiteral("HDFC Bank"));
        QVERIFY(f.c->bankNameSuggestions.get().isEmpty());
        QVERIFY(f.row(0).bankNameValid.get());

        // One suggestion is put back so that the list has something to lose. Blank text must empty
        // it at once, with no wait.
        f.c->bankNameSuggestions.assignAll({corvane::FetchBranchNameBank{}});
        f.c->onBankNameChanged(QStringLiteral("  "));
        QVERIFY(f.c->bankNameSuggestions.get().isEmpty());
        // Goes well past the 500 ms wait. The count stays at one, so neither the tapped name nor
        // the blank text has started another search.
        f.env.clock.advance(1000);
        QCOMPARE(f.requests(QStringLiteral("bank_suggestion")).size(), 1);
    }
};

VELKORA_TEST(BankRowsTest)
#include "tst_bank_rows.moc"
