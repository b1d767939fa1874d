// The quick entry records and controller against the API double: reading an entry whose first
// line holds its values, paging with the newest request winning, the list body's optional keys,
// the save (exact body, unchanged edit, update key order, one save at a time), the form filled
// from a stored entry, presets and search, and delete.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "quick_entry_screen_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/models/quick_entry_entity.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QTest>

#include <boost/json.hpp>

using corvane::CustomerListData;
using corvane::QuickEntryController;
using corvane::QuickEntryData;
using hometest::bodyOf;
using hometest::jsonText;
using platform::json::JsonArray;
using platform::json::JsonObject;
using quickentrytest::kList;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// Route names carry no "/api/" prefix here: env->answer and env->requestsTo take them as they are,
// while the calls on env->server in this class are given the full path, "/api/" included.
const QString kAdd = QStringLiteral("quick_entry_add");
const QString kUpdate = QStringLiteral("quick_entry_update");
const QString kDelete = QStringLiteral("quick_entry_delete");

// Builds one stored row as the server lists it. It holds party_user_id but no party_user_detail,
// so a test that needs a chosen party has to add the detail itself.
JsonObject entryRow(int id, const char* type = "Payment", int account = 5) {
    JsonObject row;
    row["quick_entry_id"] = id;
    row["cash_bank_account_id"] = account;
    row["payment_receipt_type"] = type;
    row["party_user_id"] = 31;
    row["voucher_date"] = "2025-04-15";
    row["amount"] = "100";
    row["remark"] = "tea";
    return row;
}

// Builds a list answer with one row per id. Passing std::nullopt leaves the total_page key out
// entirely, which is a different case from sending a total of 1.
QByteArray pageOf(std::initializer_list<int> ids, std::optional<int> totalPages = 1) {
    JsonArray rows;
    for (const int id : ids)
        rows.push_back(entryRow(id));
    JsonObject answer;
    answer["status"] = 1;
    if (totalPages)
        answer["total_page"] = *totalPages;
    answer["data"] = rows;
    return jsonText(answer);
}

// An entry without an id shows up as -1, so it breaks a comparison instead of dropping out of the
// list unseen.
QList<qint64> idsOf(const QuickEntryController& c) {
    QList<qint64> ids;
    for (qsizetype i = 0; i < c.entries.size(); ++i)
        ids.append(c.entries.at(i).id.value_or(-1));
    return ids;
}

CustomerListData party(qint64 id, const char* name) {
    CustomerListData p;
    p.id = id;
    p.username = QString::fromLatin1(name);
    return p;
}

} // namespace

// Each test builds its own controller through put(), prepares the server's answers, then runs a
// task or moves the fake clock and checks both the controller's state and the requests recorded.
// Calls that return a task are finished with runTask; searches, presets and range changes return
// none, so those tests wait for the request to arrive and poll for its effect.
class QuickEntryControllerTest : public QObject {
    Q_OBJECT
private:
    // The window is built after the environment and destroyed before it, in cleanup() and by the
    // order of these two members alike. Keep the order when adding members.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> window;

    // Registers a controller and initializes it. Tests count list requests from zero after this
    // call, so initialize() must not load the list by itself.
    std::shared_ptr<QuickEntryController> put() {
        auto c = platform::state::Registry::instance().put<QuickEntryController>(
            [] { return std::make_shared<QuickEntryController>(); });
        c->initialize();
        return c;
    }
    QList<testsupport::RecordedRequest> listRequests() const { return env->requestsTo(kList); }
    // Fills the form with a valid new entry.
    static void fillForm(QuickEntryController& c) {
        // The voucher date is left alone, so a test that checks the whole body sets it itself. The
        // closing zero of "75.50" matters too: newEntryIsSentExactly expects the amount to be sent
        // as typed.
        c.cashBankAccountId.set(5);
        c.paymentReceiptType.set(QStringLiteral("Receipt"));
        c.selectedParty.set(party(31, "Asha"));
        c.amountController.setText(QStringLiteral("75.50"));
        c.remarkController.setText(QStringLiteral("advance"));
    }

private slots:
    // Qt Test runs this before every test function and again for every data row, so no answer,
    // request count or clock time carries over from one row to the next.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<hometest::AppWindow>();
    }
    void cleanup() {
        window.reset();
        env.reset();
    }

    // ---- Reading ----

    void entryReadsItsFirstLineFirst() {
        // Several keys compete on purpose: two ids, two amounts on the entry plus one on the line,
        // and two parties. Ids also come both as numbers and as text, and either form must be read
        // as a number.
        const auto json = boost::json::parse(R"({
            "id": 4, "quick_entry_id": "9", "cash_bank_account_id": "5",
            "amount": 300, "total_amount": 999, "party_user_id": 2, "remark": "own",
            "voucher_number": "QE-1",
            "cash_bank_account": {"username": "Cash In Hand"},
            "items_list": [{"party_user_id": 12, "amount": "500", "voucher_number": null,
                            "remark": "line", "party_user_detail": {"id": 12, "username": "Ravi"}}]
        })");
        const QuickEntryData e = QuickEntryData::fromJson(json.as_object());
        // quick_entry_id "9" wins over id 4.
        QCOMPARE(e.id, std::optional<qint64>(9));
        QCOMPARE(e.cashBankAccountId, std::optional<qint64>(5));
        // The line's party 12 replaces the entry's own party 2, just as its amount "500" replaces
        // 300 and its remark "line" replaces "own".
        QCOMPARE(e.partyUserId, std::optional<qint64>(12));
        QCOMPARE(e.amount, std::optional<QString>(QStringLiteral("500")));
        QCOMPARE(e.remark, std::optional<QString>(QStringLiteral("line")));
        // A null on the line leaves the entry's own value.
        QCOMPARE(e.voucherNumber, std::optional<QString>(QStringLiteral("QE-1")));
        QCOMPARE(e.cashBankAccountName, std::optional<QString>(QStringLiteral("Cash In Hand")));
        // The party's detail stands only on the line, so it has to be lifted from there to the
        // entry.
        QVERIFY(e.partyUserDetail);
        QCOMPARE(e.partyUserDetail->username, std::optional<QString>(QStringLiteral("Ravi")));
    }

    // Together the rows fix the order of the sources: the first line's amount, then the entry's
    // own amount, then total_amount. For the account's name, the detail object comes before
    // cash_bank_account.
    void entryFallbacks_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("accountName");
        // A JSON number has to become the same text a user would type: 75.5 gives "75.5".
        QTest::newRow("total amount when no amount")
            << QByteArray(R"({"total_amount": 75.5})") << "75.5"
            << "";
        // The line has an amount, so the total of 90 is not used even though the entry has no
        // amount of its own.
        QTest::newRow("line amount over total")
            << QByteArray(R"({"total_amount": 90, "items_list": [{"amount": "75.5"}]})") << "75.5"
            << "";
        QTest::newRow("detail name over account's username")
            << QByteArray(R"({"amount": 1, "cash_bank_account_detail": {"id": 5, "name": "HDFC"},
                            "cash_bank_account": {"username": "Cash"}})")
            << "1"
            << "HDFC";
        // An empty list has no first line to read from, and must neither fail nor wipe the amount
        // 2.
        QTest::newRow("empty items list keeps own values")
            << QByteArray(R"({"amount": 2, "items_list": []})") << "2"
            << "";
    }
    void entryFallbacks() {
        QFETCH(QByteArray, json);
        QFETCH(QString, amount);
        QFETCH(QString, accountName);
        // The parsed JSON lives only until the end of this statement and the entry is compared
        // after it, so the entry must own its values.
        const QuickEntryData e =
            QuickEntryData::fromJson(boost::json::parse(json.toStdString()).as_object());
        // An absent value and an empty one compare alike here; the rows with an empty account name
        // accept both.
        QCOMPARE(e.amount.value_or(QString()), amount);
        QCOMPARE(e.cashBankAccountName.value_or(QString()), accountName);
    }

    // Boost.JSON objects iterate in the order of insertion, so the collected keys show the order
    // in which toJson() writes them.
    void entryWritesKeysInOrderWithThePartyLast() {
        QuickEntryData e;
        e.id = 9;
        e.amount = QStringLiteral("5");
        e.cashBankAccountName = QStringLiteral("Cash");
        QStringList keys;
        // The key is a view with a length and needs no closing zero, so the size is handed over
        // with the data.
        for (const auto& item : e.toJson())
            keys.append(QString::fromUtf8(item.key().data(), qsizetype(item.key().size())));
        QCOMPARE(keys.first(), QStringLiteral("quick_entry_id"));
        // Only the two detail objects drop out when unset. A plain field keeps its key:
        // invoice_download_url is found below although the test gives it no value.
        QVERIFY(!keys.contains(QStringLiteral("party_user_detail")));
        QVERIFY(!keys.contains(QStringLiteral("cash_bank_account_detail")));
        e.partyUserDetail = party(3, "Asha");
        keys.clear();
        for (const auto& item : e.toJson())
            keys.append(QString::fromUtf8(item.key().data(), qsizetype(item.key().size())));
        QCOMPARE(keys.last(), QStringLiteral("party_user_detail"));
        QCOMPARE(keys.at(keys.size() - 2), QStringLiteral("invoice_download_url"));
    }

    // ---- Paging ----

    void threePagesThenNoneAndRefreshReplaces() {
        // Queued answers are served one per request, in this order. The page with entry 7 is meant
        // for the refresh at the end; a needless fourth fetch would use it up early and put 7
        // behind 4.
        env->server.queueAnswers(
            QStringLiteral("/api/") + kList,
            {FakeAnswer::json(pageOf({1, 2}, 3)), FakeAnswer::json(pageOf({3}, 3)),
             FakeAnswer::json(pageOf({4}, 3)), FakeAnswer::json(pageOf({7}, 3))});
        auto c = put();
        // A forced fetch starts at page 1; the plain calls after it each append the next page,
        // giving 1 2, then 3, then 4.
        runTask(c->fetchEntryList({.forceRefresh = true}));
        runTask(c->fetchEntryList());
        runTask(c->fetchEntryList());
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2, 3, 4}));
        QVERIFY(!c->hasMore.get());
        runTask(c->fetchEntryList()); // nothing more to fetch
        QCOMPARE(listRequests().size(), 3);
        // The refresh starts again from page 1 although hasMore is false, and its rows replace the
        // four old ones instead of joining them.
        runTask(c->fetchEntryList({.forceRefresh = true, .isRefresh = true}));
        QCOMPARE(idsOf(*c), (QList<qint64>{7}));
        // Page numbers travel as JSON text. Comparing with the string "1" fails if a bare number 1
        // is sent.
        QCOMPARE(bodyOf(listRequests().last()).at("page"), boost::json::value("1"));
    }

    // Without total_page the controller can't know of a second page, so it must stop after the
    // first instead of asking on without end.
    void answerWithoutTotalEndsAfterPageOne() {
        env->answer(kList, pageOf({1}, std::nullopt));
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        QCOMPARE(idsOf(*c), (QList<qint64>{1}));
        QVERIFY(!c->hasMore.get());
        QVERIFY(!c->isLoading.get());
    }

    // Unlike a failure after a filter change, a refusal on a plain refresh leaves the rows in
    // place, since they still match the filter in force.
    void refusedAnswerKeepsTheList() {
        env->server.queueAnswers(
            QStringLiteral("/api/") + kList,
            {FakeAnswer::json(pageOf({1, 2})),
             FakeAnswer::json(hometest::answerOf({{"status", 0}, {"message", "busy"}}))});
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        runTask(c->fetchEntryList({.isRefresh = true}));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        QVERIFY(!c->isLoading.get());
    }

    // The page 2 answer with entry 3 is held on the server while a forced refresh overtakes it.
    // When it is let go it must change nothing: appended, it would give 8 3.
    void forcedRefreshWhilePageTwoLoadsWins() {
        env->server.queueAnswers(QStringLiteral("/api/") + kList,
                                 {FakeAnswer::json(pageOf({1, 2}, 3)),
                                  FakeAnswer::json(pageOf({3}, 3)).heldBack(),
                                  FakeAnswer::json(pageOf({8}, 3))});
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        // The request goes out before this task is handed to runTask, which lets the test overlap
        // two fetches.
        auto pageTwo = c->fetchEntryList();
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(c->isLoadingMore.get());
        runTask(c->fetchEntryList({.forceRefresh = true}));
        QCOMPARE(idsOf(*c), (QList<qint64>{8}));
        QVERIFY(env->server.releaseHeld());
        // The overtaken task still has to be run to its end, so that its late answer has been
        // handled before the rows are compared.
        runTask(std::move(pageTwo));
        QCOMPARE(idsOf(*c), (QList<qint64>{8}));
        // currentPage holds the next page to ask for: 2 once page 1 is in. Had the late answer
        // counted as well, it would have moved on.
        QCOMPARE(c->currentPage.get(), 2);
    }

    // Rows loaded under the old range would be wrong under the new one, so a failed reload empties
    // the list here, where a refused plain refresh keeps it.
    void failedReloadAfterAFilterChangeClearsTheRows() {
        env->server.queueAnswers(
            QStringLiteral("/api/") + kList,
            {FakeAnswer::json(pageOf({1, 2})), FakeAnswer::json(QByteArray("{}"), 500)});
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        c->handleCustomRangeSelection(QDate(2025, 4, 1), QDate(2025, 4, 30));
        // This waits only until the second request has arrived. Its answer is handled later, hence
        // the polling check that follows.
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 2));
        QTRY_VERIFY(c->entries.isEmpty());
        QVERIFY(!c->isLoading.get());
    }

    // ---- List body ----

    void listBodyCarriesOnlyWhatIsSet_data() {
        QTest::addColumn<qint64>("account");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("nothing set") << qint64(0) << "" << false << QStringList{"page"};
        QTest::newRow("account") << qint64(5) << "" << false
                                 << QStringList{"page", "cash_bank_account_id"};
        QTest::newRow("search") << qint64(0) << "tea" << false << QStringList{"page", "search"};
        QTest::newRow("dates") << qint64(0) << "" << true
                               << QStringList{"page", "start_date", "end_date"};
    }
    void listBodyCarriesOnlyWhatIsSet() {
        QFETCH(qint64, account);
        QFETCH(QString, search);
        QFETCH(bool, dates);
        QFETCH(QStringList, keys);
        env->answer(kList, pageOf({1}));
        auto c = put();
        // The fields are set directly instead of through search() or a date handler, so no quiet
        // time has to pass before the fetch below sends them.
        c->cashBankAccountId.set(account);
        c->searchQuery.set(search);
        if (dates) {
            c->startDate.set(QDate(2025, 4, 7));
            c->endDate.set(QDate(2025, 4, 30));
        }
        runTask(c->fetchEntryList({.forceRefresh = true}));
        const JsonObject body = bodyOf(listRequests().last());
        QStringList sent;
        for (const auto& item : body)
            sent.append(QString::fromUtf8(item.key().data(), qsizetype(item.key().size())));
        QCOMPARE(sent, keys);
        QCOMPARE(body.at("page"), boost::json::value("1"));
        if (dates) {
            // Month and day are padded to two digits: 7 April goes out as "2025-04-07".
            QCOMPARE(body.at("start_date"), boost::json::value("2025-04-07"));
            QCOMPARE(body.at("end_date"), boost::json::value("2025-04-30"));
        }
        if (account)
            QCOMPARE(body.at("cash_bank_account_id"), boost::json::value("5"));
    }

    // ---- Save ----

    void newEntryIsSentExactly() {
        env->answer(kAdd, hometest::answerOf({{"status", 1}}));
        env->answer(kList, pageOf({1}));
        auto c = put();
        fillForm(*c);
        // A leap day checks the date and the weekday name together: 29 February 2024 is a
        // Thursday. The time of 9:00 must not reach the body.
        c->voucherDate.set(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
        QVERIFY(runTask(c->saveEntry()));
        const auto requests = env->requestsTo(kAdd);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().body,
                 QByteArray(R"({"entries":[{"cash_bank_account_id":"5",)"
                            R"("payment_receipt_type":"Receipt","party_user_id":"31",)"
                            R"("voucher_date":"2024-02-29","voucher_day":"Thursday",)"
                            R"("amount":"75.50","remark":"advance"}]})"));
        QCOMPARE(window->toast(), QStringLiteral("Saved successfully"));
        // The list reloaded silently from page 1.
        QCOMPARE(listRequests().size(), 1);
        QVERIFY(!c->isLoading.get());
    }

    // Covers both halves of an edit: one that changes nothing reports success without a request,
    // and a real change goes to the update route.
    void editSendsOnlyWhatChanged() {
        env->answer(kUpdate, hometest::answerOf({{"status", 1}}));
        env->answer(kList, pageOf({9}));
        auto c = put();
        QuickEntryData stored = QuickEntryData::fromJson(entryRow(9, "Receipt"));
        // The stored row has only party_user_id, so the detail is added with the same id 31;
        // another id would count as a changed party.
        stored.partyUserDetail = party(31, "Asha");
        stored.amount = QStringLiteral("100.0");
        c->setFormData(stored);
        // "100" against the stored "100.0": the same amount.
        c->amountController.setText(QStringLiteral("100"));
        QVERIFY(runTask(c->saveEntry()));
        // No route at all was called, so an unchanged save doesn't reload the list either.
        QVERIFY(env->server.requests().isEmpty());

        c->remarkController.setText(QStringLiteral("coffee"));
        QVERIFY(runTask(c->saveEntry()));
        const auto requests = env->requestsTo(kUpdate);
        QCOMPARE(requests.size(), 1);
        const JsonObject body = bodyOf(requests.first());
        QStringList keys;
        for (const auto& item : body)
            keys.append(QString::fromUtf8(item.key().data(), qsizetype(item.key().size())));
        // The id stands beside "entries" at the top level, not inside the row, and comes second.
        QCOMPARE(keys, (QStringList{"entries", "quick_entry_id"}));
        QCOMPARE(body.at("quick_entry_id"), boost::json::value("9"));
    }

    // The server's own message goes before the built-in text, which is shown only when the answer
    // carries none.
    void refusedSaveShowsTheMessageOrTheFallback_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("message") << hometest::answerOf({{"status", 0}, {"message", "Closed day"}})
                                 << "Closed day";
        QTest::newRow("no message")
            << hometest::answerOf({{"status", 0}}) << "Failed to save entry";
    }
    void refusedSaveShowsTheMessageOrTheFallback() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        env->answer(kAdd, answer);
        auto c = put();
        fillForm(*c);
        QVERIFY(!runTask(c->saveEntry()));
        QCOMPARE(window->toast(), toast);
        // Nothing was stored, so the list isn't reloaded, and the loading flag must be released or
        // the next save would be turned away.
        QVERIFY(listRequests().isEmpty());
        QVERIFY(!c->isLoading.get());
    }

    // The first save is held on the server, so isLoading stays true when the second call comes.
    // That call returns false without a request, and the first still ends in success after the
    // release.
    void aSecondPressWhileSavingSendsNothing() {
        // Set on the server directly because the answer has to be held back; env->answer is used
        // here only for answers that are given at once.
        env->server.setAnswer(QStringLiteral("/api/") + kAdd,
                              FakeAnswer::json(hometest::answerOf({{"status", 1}})).heldBack());
        env->answer(kList, pageOf({1}));
        auto c = put();
        fillForm(*c);
        auto first = c->saveEntry();
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(c->isLoading.get());
        QVERIFY(!runTask(c->saveEntry()));
        QVERIFY(env->server.releaseHeld());
        QVERIFY(runTask(std::move(first)));
        QCOMPARE(env->requestsTo(kAdd).size(), 1);
    }

    // Follows the four error flags through their states: all set on an empty form, cleared once it
    // is filled, then only the amount's set again after its text is removed. A save on such a form
    // sends nothing.
    void validationMarksTheEmptyFields() {
        auto c = put();
        QVERIFY(!c->validateForm());
        QVERIFY(c->cashBankAccountError.get() && c->paymentReceiptTypeError.get() &&
                c->partyError.get() && c->amountError.get());
        fillForm(*c);
        QVERIFY(c->validateForm());
        QVERIFY(!c->amountError.get());
        c->amountController.clear();
        c->triggerInitialValidation();
        QVERIFY(c->amountError.get());
        QVERIFY(!c->partyError.get());
        QVERIFY(!runTask(c->saveEntry()));
        QVERIFY(env->server.requests().isEmpty());
    }

    // ---- The form ----

    void storedDatesFillTheForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("day first") << "15-04-2025" << QDate(2025, 4, 15);
        QTest::newRow("iso") << "2025-04-15" << QDate(2025, 4, 15);
        QTest::newRow("slashes unchanged") << "15/04/2025" << QDate(2024, 3, 1);
        QTest::newRow("no such day unchanged") << "31-02-2025" << QDate(2024, 3, 1);
    }
    void storedDatesFillTheForm() {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        auto c = put();
        QuickEntryData e;
        e.voucherDate = text;
        c->setFormData(e);
        QVERIFY(c->voucherDate.get());
        QCOMPARE(c->voucherDate.get()->date(), expected);
    }

    // The list of accounts is shared with the customer controller, so it is registered and filled
    // before the entry controller fills its form from it.
    void accountDetailJoinsTheAccountList() {
        auto customers =
            platform::state::Registry::instance().put<corvane::GenericCustomerController>(
                [] { return std::make_shared<corvane::GenericCustomerController>(); });
        customers->cashBankList.assignAll({party(5, "Old name"), party(6, "Bank")});
        auto c = put();
        QuickEntryData e;
        e.cashBankAccountId = 5;
        // An id already in the list is updated in place: account 5 takes the new name and the size
        // stays 2.
        e.cashBankAccountDetail = party(5, "Cash Box");
        c->setFormData(e);
        QCOMPARE(customers->cashBankList.size(), 2);
        QCOMPARE(customers->cashBankList.at(0).username.value_or(QString()),
                 QStringLiteral("Cash Box"));
        // Matching goes by the detail's own id. The entry still says account 5, but the detail's
        // id 8 isn't listed yet and so becomes a third account.
        e.cashBankAccountDetail = party(8, "New bank");
        c->setFormData(e);
        QCOMPARE(customers->cashBankList.size(), 3);
    }

    // After a reset the form holds type "Payment" and account 5, as the listed rows do, instead of
    // the "Receipt" and 77 set just before. Party and amount are emptied and the date returns to
    // the present day.
    void newEntryRepeatsTheNewestListedOne() {
        env->answer(kList, pageOf({1, 2}));
        auto c = put();
        // The same field serves as the form's account and as the list's account filter, so this
        // also narrows the fetch below.
        c->cashBankAccountId.set(5);
        runTask(c->fetchEntryList({.forceRefresh = true}));
        fillForm(*c);
        c->cashBankAccountId.set(77);
        c->resetForm();
        QCOMPARE(c->paymentReceiptType.get(), QStringLiteral("Payment"));
        QCOMPARE(c->cashBankAccountId.get(), qint64(5));
        QVERIFY(!c->selectedParty.get());
        QVERIFY(c->amountController.text().isEmpty());
        QCOMPARE(c->voucherDate.get()->date(), hometest::fixedNow().date());
    }

    // ---- Filters and search ----

    void unknownPresetReloadsWithTheDatesUnchanged() {
        env->answer(kList, pageOf({1}));
        auto c = put();
        c->handlePresetSelection(QStringLiteral("Last 7 Days"));
        // The range counts today: from 1 March 2024 back to 24 February is seven days, because
        // 2024 has a 29 February.
        QCOMPARE(c->startDate.get(), std::optional<QDate>(QDate(2024, 2, 24)));
        QCOMPARE(c->selectedPresetLabel.get(), QStringLiteral("Last 7 Days"));
        // Waiting for the first reload here makes the count of 2 below prove that the unknown
        // label sent a reload of its own.
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1));
        c->handlePresetSelection(QStringLiteral("Next Year"));
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 2));
        QCOMPARE(c->startDate.get(), std::optional<QDate>(QDate(2024, 2, 24)));
        QCOMPARE(bodyOf(listRequests().last()).at("start_date"), boost::json::value("2024-02-24"));
    }

    // Every key restarts the 500 ms quiet time. The keys fall at 0, 100 and 300 ms, so nothing may
    // go out at 799 and one request goes out at 800. A timer that wasn't restarted would have
    // fired at 500 with an unfinished word.
    void searchKeysWithinTheQuietTimeSendOne() {
        env->answer(kList, pageOf({1}));
        auto c = put();
        c->search(QStringLiteral("t"));
        env->clock.advance(100);
        c->search(QStringLiteral("te"));
        env->clock.advance(200);
        c->search(QStringLiteral("tea"));
        env->clock.advance(499);
        QVERIFY(listRequests().isEmpty());
        env->clock.advance(1);
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 1));
        QCOMPARE(bodyOf(listRequests().first()).at("search"), boost::json::value("tea"));
    }

    void olderSearchAnswerArrivingLastIsIgnored() {
        // The answers go by order of arrival: "old" gets the held page with entry 1, "new" the
        // page with entry 2.
        env->server.queueAnswers(
            QStringLiteral("/api/") + kList,
            {FakeAnswer::json(pageOf({1})).heldBack(), FakeAnswer::json(pageOf({2}))});
        auto c = put();
        c->search(QStringLiteral("old"));
        env->clock.advance(500);
        QVERIFY(env->server.waitForHeld(1));
        c->search(QStringLiteral("new"));
        env->clock.advance(500);
        QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kList, 2));
        QTRY_COMPARE(idsOf(*c), (QList<qint64>{2}));
        QVERIFY(env->server.releaseHeld());
        // A further round trip gives the released answer time to come in. Without it the last
        // comparison could pass merely because the late rows hadn't arrived yet.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(idsOf(*c), (QList<qint64>{2}));
    }

    // close() must cancel the waiting search; the clock then moves 1000 ms, twice the quiet time,
    // to show that nothing is left to fire.
    void searchTypedJustBeforeCloseSendsNothing() {
        auto c = put();
        c->search(QStringLiteral("tea"));
        c->close();
        env->clock.advance(1000);
        QVERIFY(env->server.roundTrip());
        QVERIFY(listRequests().isEmpty());
    }

    // ---- Delete ----

    void deleteRemovesTheRowWithoutAReload() {
        env->answer(kList, pageOf({1, 2}));
        env->answer(kDelete, hometest::answerOf({{"status", 1}}));
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        QVERIFY(runTask(c->deleteEntry(1)));
        QCOMPARE(idsOf(*c), (QList<qint64>{2}));
        QCOMPARE(window->toast(), QStringLiteral("Deleted successfully"));
        // The count still stands at the first load, so the row was removed from the rows in
        // memory.
        QCOMPARE(listRequests().size(), 1);
        QCOMPARE(bodyOf(env->requestsTo(kDelete).first()).at("quick_entry_id"),
                 boost::json::value("1"));
    }

    // While the first delete is held, a second for the same entry returns false and sends nothing.
    // The refusal then arrives without a message, so the row stays and the built-in text is shown.
    void refusedOrRepeatedDeleteKeepsTheRow() {
        env->answer(kList, pageOf({1, 2}));
        env->server.setAnswer(QStringLiteral("/api/") + kDelete,
                              FakeAnswer::json(hometest::answerOf({{"status", 0}})).heldBack());
        auto c = put();
        runTask(c->fetchEntryList({.forceRefresh = true}));
        auto first = c->deleteEntry(1);
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(!runTask(c->deleteEntry(1)));
        QVERIFY(env->server.releaseHeld());
        QVERIFY(!runTask(std::move(first)));
        QCOMPARE(env->requestsTo(kDelete).size(), 1);
        QCOMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        QCOMPARE(window->toast(), QStringLiteral("Failed to delete"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
VELKORA_TEST(QuickEntryControllerTest)
#include "tst_quick_entry_controller.moc"
