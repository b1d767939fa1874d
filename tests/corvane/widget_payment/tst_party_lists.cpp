#include "support/test_registry.h"

#include "payment_fixture.h"

#include "support/run_task.h"

#include <QTest>

using paytest::Fixture;
using paytest::Row;
using testsupport::FakeAnswer;

namespace {

QStringList names(const QList<corvane::CustomerListData>& list) {
    QStringList out;
    for (const auto& row : list)
        out.append(row.displayName());
    return out;
}

} // namespace

// The party lists of GenericCustomerController that the cash and bank fields read.
class PartyListsTest : public QObject {
    Q_OBJECT
private slots:
    // "cash_bank" fills the combined list and splits it: cash by entry type, group or user
    // name; bank by entry type or group, else everything that is not cash.
    void cashBankAnswerIsSplit() {
        Fixture f;
        f.answerList({{1, "Cash In Hand", "cash", "", "Cash"},
                      {2, "HDFC", "hdfc", "", "Bank"},
                      {3, "Petty", "petty", "", ""},
                      {4, "Discount", "discount", "admin", ""}});
        testsupport::runTask(f.c->fetchAccountPartyList(QStringLiteral("cash_bank")));
        QCOMPARE(names(f.c->cashBankList.get()),
                 QStringList({"Cash In Hand", "HDFC", "Petty", "Discount"}));
        QCOMPARE(names(f.c->cashList.get()), QStringList({"Cash In Hand"}));
        QCOMPARE(names(f.c->bankList.get()), QStringList({"HDFC"}));
        QCOMPARE(f.lastListType(), QStringLiteral("cash_bank"));
        const auto body = f.env.requestsTo(QStringLiteral("customer_list")).last().jsonBody;
        QCOMPARE(hometest::jsonText(*body), QByteArray(R"({"type":"cash_bank","page":1})"));
    }

    // Without a bank entry type or group, every account that is not cash is a bank account.
    void bankFallsBackToWhatIsNotCash() {
        Fixture f;
        f.answerList({{1, "Cash", "cash", "", ""}, {3, "Petty", "petty", "", ""}});
        testsupport::runTask(f.c->fetchAccountPartyList(QStringLiteral("cash_bank")));
        QCOMPARE(names(f.c->bankList.get()), QStringList({"Petty"}));
    }

    // An unsearched load answers from what it remembers; the forced one reaches the server.
    void forcedReloadReachesTheServer_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("cash_bank") << QStringLiteral("cash_bank");
        QTest::newRow("cash") << QStringLiteral("cash");
        QTest::newRow("bank") << QStringLiteral("bank");
    }
    void forcedReloadReachesTheServer() {
        QFETCH(QString, type);
        Fixture f;
        f.answerList({{1, "Cash", "cash", "", "Cash"}, {2, "HDFC", "hdfc", "", "Bank"}});
        testsupport::runTask(f.c->fetchAccountPartyList(type));
        QCOMPARE(f.listRequests(), 1);
        testsupport::runTask(f.c->fetchAccountPartyList(type));
        QCOMPARE(f.listRequests(), 1);

        f.answerList({{1, "Cash", "cash", "", "Cash"},
                      {2, "HDFC", "hdfc", "", "Bank"},
                      {5, "SBI", "sbi", "", "Bank"}});
        corvane::PartyListRequest request;
        request.cashBank = request.fetchCash = request.fetchBank = true;
        request.cashBankType = type;
        request.force = true;
        testsupport::runTask(f.c->fetchRequiredPartyLists(request));
        QCOMPARE(f.listRequests(), 2);
        QCOMPARE(f.lastListType(), type);
        const auto& list = type == QLatin1String("cash_bank") ? f.c->cashBankList.get()
                           : type == QLatin1String("cash")    ? f.c->cashList.get()
                                                              : f.c->bankList.get();
        QVERIFY(names(list).contains(QStringLiteral("SBI")));
    }

    // The forced reload replaces the list when its answer arrives, never empties it first;
    // a refused answer leaves it as it was.
    void forcedReloadKeepsTheListUntilItsAnswer() {
        Fixture f;
        f.c->cashBankList.assignAll(paytest::accounts({{1, "Cash", "cash", "", "Cash"}}));
        f.env.server.setAnswer(
            QStringLiteral("/api/customer_list"),
            FakeAnswer::json(paytest::listAnswer({{7, "ICICI", "icici", "", "Bank"}})).heldBack());
        corvane::PartyListRequest request;
        request.cashBank = true;
        request.force = true;
        bool done = false;
        auto run = [&]() -> QCoro::Task<> {
            auto loading = f.c->fetchRequiredPartyLists(request);
            co_await std::move(loading);
            done = true;
        };
        auto task = run();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/customer_list"), 1));
        QCOMPARE(names(f.c->cashBankList.get()), QStringList({"Cash"}));
        f.env.server.releaseHeld(QStringLiteral("/api/customer_list"));
        QTRY_VERIFY(done);
        QCOMPARE(names(f.c->cashBankList.get()), QStringList({"ICICI"}));

        f.env.answer(QStringLiteral("customer_list"), R"({"status":0,"message":"no"})");
        testsupport::runTask(f.c->fetchRequiredPartyLists(request));
        QCOMPARE(names(f.c->cashBankList.get()), QStringList({"ICICI"}));
    }

    // Equal unsearched loads in flight share one request.
    void equalLoadsShareOneRequest() {
        Fixture f;
        f.env.server.setAnswer(
            QStringLiteral("/api/customer_list"),
            FakeAnswer::json(paytest::listAnswer({{1, "Cash", "cash", "", "Cash"}})).heldBack());
        int finished = 0;
        auto run = [&]() -> QCoro::Task<> {
            auto loading = f.c->fetchAllPartyLists();
            co_await std::move(loading);
            ++finished;
        };
        auto first = run();
        auto second = run();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/customer_list"), 3));
        paytest::settle();
        QCOMPARE(f.listRequests(), 3); // cash_bank, expenses_account, account_customer once each
        while (f.env.server.releaseNewestHeld(QStringLiteral("/api/customer_list"))) {
        }
        QTRY_COMPARE(finished, 2);
        QVERIFY(f.c->partyFetchesInFlight.isEmpty());
    }
};

VELKORA_TEST(PartyListsTest)
#include "tst_party_lists.moc"
