// The account and personal ledger controllers against the API double: the bodies they send,
// the paging of the account ledger (ids already listed, the page count, refusals), which answer
// wins when loads overlap, the filter sheet's edits counting only on Apply, and the account
// edit's dialog, form and reload.
#include "support/test_registry.h"

#include "corvane/account_report/ledger_fixtures.h"
#include "corvane/account_report/report_fixture.h"
#include "corvane/account_report/report_test_helpers.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QTest>

using areporttest::bodyAt;
using areporttest::settled;
using corvane::AccountLedgerController;
using corvane::PersonalLedgerController;
using ledgertest::kAccounts;
using ledgertest::kLedger;
using testsupport::FakeAnswer;

namespace {

const QString kAccountsPath = QStringLiteral("/api/account_ledger_report");
const QString kLedgerPath = QStringLiteral("/api/personal_ledger_report");

std::shared_ptr<AccountLedgerController> accountLedger() {
    return platform::state::Registry::instance().put<AccountLedgerController>(
        [] { return std::make_shared<AccountLedgerController>(); });
}

std::shared_ptr<PersonalLedgerController> personalLedger(qint64 id) {
    return platform::state::Registry::instance().put<PersonalLedgerController>(
        [id] { return std::make_shared<PersonalLedgerController>(id); },
        PersonalLedgerController::tagFor(id));
}

QList<qint64> idsOf(const AccountLedgerController& c) {
    QList<qint64> out;
    for (const corvane::AccountLedgerData& row : c.load.list.items.get())
        out.append(row.id.value_or(-1));
    return out;
}

} // namespace

class LedgersTest : public QObject {
    Q_OBJECT
private slots:
    // What each step of the owner's sends: the page as text, then the filters in force in
    // their order, only when set; dates "yyyy-MM-dd" from the fake clock (family B).
    void accountLedgerBodies_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("body");
        QTest::newRow("start") << "start"
                               << R"json({"page":"1"})json";
        QTest::newRow("page 2 with search and city")
            << "city, search, more"
            << R"json({"page":"2","search":"ravi","city":"Pune"})json";
        QTest::newRow("group picked and applied") << "group"
                                                  << R"json({"page":"1","group_id":"7"})json";
        QTest::newRow("last 7 days")
            << "last 7 days"
            << R"json({"page":"1","start_date":"2024-03-08","end_date":"2024-03-15"})json";
        QTest::newRow("every filter")
            << "all"
            << R"json({"page":"1","search":"a","group_id":"7","start_date":"2024-03-14",)json"
               R"json("end_date":"2024-03-14","city":"Pune","state":"MH","country":"India"})json";
    }
    void accountLedgerBodies() {
        QFETCH(QString, step);
        QFETCH(QString, body);
        hometest::ApiEnvironment env;
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.answer(kAccounts, ledgertest::accounts({1, 2}, 3));
        auto c = accountLedger();
        QVERIFY(settled(env, kAccounts, 1));
        int expected = 1;
        if (step == "city, search, more") {
            c->applyFilters(QString(), QString(), QStringLiteral("Pune"), QString(), QString());
            c->onSearchChanged(QStringLiteral("ravi"));
            env.clock.advance(500);
            QVERIFY(settled(env, kAccounts, 3));
            // A further page is asked for once the newest page 1 is read.
            QTRY_VERIFY(c->load.canLoadMore());
            testsupport::runTask(c->fetchLedgerReport(false));
            expected = 4;
        } else if (step == "group") {
            c->openSheet();
            c->party.pickGroup(QStringLiteral("7"), QStringLiteral("Debtors"));
            c->applySheet();
            expected = 2;
        } else if (step == "last 7 days") {
            c->filters.setPresetLast7Days();
            expected = 2;
        } else if (step == "all") {
            c->filters.searchText->set(QStringLiteral("a"));
            c->filters.setPresetYesterday();
            c->openSheet();
            c->party.pickGroup(QStringLiteral("7"), QStringLiteral("Debtors"));
            c->party.cityField->setText(QStringLiteral(" Pune "));
            c->party.stateField->setText(QStringLiteral("MH"));
            c->party.countryField->setText(QStringLiteral("India"));
            c->applySheet();
            expected = 3;
        }
        QVERIFY(settled(env, kAccounts, expected));
        QCOMPARE(bodyAt(env, kAccounts, expected - 1), body);
    }

    // The personal ledger sends the account id as text, never a page, and the search and
    // dates only when set.
    void personalLedgerBodies() {
        hometest::ApiEnvironment env;
        env.clock.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.answer(kLedger, ledgertest::ledger(ledgertest::lines({1})));
        auto c = personalLedger(0);
        QVERIFY(settled(env, kLedger, 1));
        QCOMPARE(bodyAt(env, kLedger, 0), QStringLiteral(R"json({"account_id":"0"})json"));
        c->onSearchChanged(QStringLiteral("INV"));
        env.clock.advance(500);
        QVERIFY(settled(env, kLedger, 2));
        QCOMPARE(bodyAt(env, kLedger, 1),
                 QStringLiteral(R"json({"account_id":"0","search":"INV"})json"));
        c->filters.setPresetThisMonth();
        QVERIFY(settled(env, kLedger, 3));
        QCOMPARE(
            bodyAt(env, kLedger, 2),
            QStringLiteral(R"json({"account_id":"0","search":"INV","start_date":"2024-03-01",)json"
                           R"json("end_date":"2024-03-15"})json"));
        c->onSearchChanged(QString());
        c->clearDateFilter();
        QVERIFY(settled(env, kLedger, 4));
        QCOMPARE(bodyAt(env, kLedger, 3), QStringLiteral(R"json({"account_id":"0"})json"));
    }

    // Further pages: none without "total_pages"; a page of accounts already listed adds
    // nothing yet moves on; a refusal stops paging and keeps the rows.
    void accountLedgerPaging() {
        hometest::ApiEnvironment env;
        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(ledgertest::accounts({1, 2}, 0)));
        auto c = accountLedger();
        QVERIFY(settled(env, kAccounts, 1));
        QTRY_COMPARE(idsOf(*c), (QList<qint64>{1, 2}));
        QTRY_VERIFY(!c->load.list.loading.get());
        QVERIFY(!c->load.canLoadMore());
        testsupport::runTask(c->fetchLedgerReport(false));
        QCOMPARE(env.requestsTo(kAccounts).size(), 1);

        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(ledgertest::accounts({1, 0}, 4)));
        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(ledgertest::accounts({0, 1}, 4)));
        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(ledgertest::accounts({3, 1}, 4)));
        env.server.queueAnswer(kAccountsPath,
                               FakeAnswer::json(R"json({"status":0,"message":"x"})json"));
        testsupport::runTask(c->refreshList());
        QCOMPARE(idsOf(*c), (QList<qint64>{1, -1}));
        // Both ids are listed (a missing id counts as one): nothing added, page 3 next.
        testsupport::runTask(c->fetchLedgerReport(false));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, -1}));
        QCOMPARE(hometest::textOf(env.requestsTo(kAccounts).at(2), "page"), QStringLiteral("2"));
        testsupport::runTask(c->fetchLedgerReport(false));
        QCOMPARE(hometest::textOf(env.requestsTo(kAccounts).at(3), "page"), QStringLiteral("3"));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, -1, 3}));
        testsupport::runTask(c->fetchLedgerReport(false));
        QCOMPARE(idsOf(*c), (QList<qint64>{1, -1, 3}));
        QVERIFY(!c->load.list.hasMore.get());
        testsupport::runTask(c->fetchLedgerReport(false));
        QCOMPARE(env.requestsTo(kAccounts).size(), 5);
        QCOMPARE(c->totalClosing.get(), QStringLiteral("249.5"));
    }

    // A load for new filters while the old page 1 is held: only the new rows show, whichever
    // answer comes first; a failed load for new filters empties rows and totals, for the
    // filters shown it keeps them.
    void accountLedgerNewestWins() {
        hometest::ApiEnvironment env;
        env.server.queueAnswer(kAccountsPath,
                               FakeAnswer::json(ledgertest::accounts({1}, 1)).heldBack());
        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(ledgertest::accounts({2}, 1, 7)));
        auto c = accountLedger();
        QVERIFY(env.server.waitForHeld(kAccountsPath, 1));
        c->applyFilters(QString(), QString(), QStringLiteral("Pune"), QString(), QString());
        QVERIFY(settled(env, kAccounts, 2));
        QTRY_COMPARE(idsOf(*c), QList<qint64>{2});
        QVERIFY(env.server.releaseHeld(kAccountsPath));
        QTRY_VERIFY(areporttest::answersRead());
        QCOMPARE(idsOf(*c), QList<qint64>{2});
        QCOMPARE(c->totalClosing.get(), QStringLiteral("7.0"));

        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(R"json({"status":0})json"));
        testsupport::runTask(c->refreshList());
        QCOMPARE(idsOf(*c), QList<qint64>{2});
        env.server.queueAnswer(kAccountsPath, FakeAnswer::json(R"json({"status":0})json"));
        c->filters.setPresetToday();
        QVERIFY(settled(env, kAccounts, 4));
        QTRY_VERIFY(idsOf(*c).isEmpty());
        QTRY_COMPARE(c->totalClosing.get(), QStringLiteral("0"));
    }

    void personalLedgerNewestWins() {
        hometest::ApiEnvironment env;
        env.server.queueAnswer(
            kLedgerPath, FakeAnswer::json(ledgertest::ledger(ledgertest::lines({1}))).heldBack());
        env.server.queueAnswer(kLedgerPath,
                               FakeAnswer::json(ledgertest::ledger(ledgertest::lines({2, 3}))));
        auto c = personalLedger(5);
        QVERIFY(env.server.waitForHeld(kLedgerPath, 1));
        c->filters.setPresetYesterday();
        QVERIFY(settled(env, kLedger, 2));
        QTRY_COMPARE(c->load.list.items.size(), 2);
        QVERIFY(env.server.releaseHeld(kLedgerPath));
        QTRY_VERIFY(areporttest::answersRead());
        QCOMPARE(c->load.list.items.size(), 2);
        QCOMPARE(c->load.list.items.at(0).voucherId, std::optional<qint64>(2));
        QVERIFY(!c->load.list.loading.get());

        // The same range again fails: what is shown stays; a new range fails: emptied.
        env.server.queueAnswer(kLedgerPath, FakeAnswer::json(R"json({"status":0})json"));
        testsupport::runTask(c->refreshList());
        QCOMPARE(c->load.list.items.size(), 2);
        QCOMPARE(c->closingBalance.get(), QStringLiteral("1234.5"));
        env.server.queueAnswer(kLedgerPath, FakeAnswer::json(R"json({"status":0})json"));
        c->filters.setPresetLastMonth();
        QVERIFY(settled(env, kLedger, 4));
        // The refused answer is applied on its own turn of the event loop.
        QTRY_VERIFY(c->load.list.items.isEmpty());
        QTRY_COMPARE(c->closingBalance.get(), QStringLiteral("0"));
    }

    // The sheet's edits count on Apply only: a group picked and dismissed is not sent; an
    // emptied group field drops the group; Reset keeps the search, and the empty text still
    // reads as a search that matched nothing.
    void sheetEditsWaitForApply() {
        hometest::ApiEnvironment env;
        env.answer(kAccounts, ledgertest::accounts({}, 1));
        auto c = accountLedger();
        QVERIFY(settled(env, kAccounts, 1));
        QTRY_VERIFY(!c->load.list.loading.get());
        QCOMPARE(c->emptyTitle(), QStringLiteral("No Ledger Found"));

        c->openSheet();
        c->party.pickGroup(QStringLiteral("7"), QStringLiteral("Debtors"));
        c->party.cityField->setText(QStringLiteral("Pune"));
        // Dismissed: the next load of any kind sends no group.
        testsupport::runTask(c->refreshList());
        QCOMPARE(bodyAt(env, kAccounts, 1), QStringLiteral(R"json({"page":"1"})json"));

        c->openSheet();
        QCOMPARE(c->party.cityField->text(), QString());
        c->party.pickGroup(QStringLiteral("7"), QStringLiteral("Debtors"));
        c->applySheet();
        QVERIFY(settled(env, kAccounts, 3));
        QCOMPARE(bodyAt(env, kAccounts, 2),
                 QStringLiteral(R"json({"page":"1","group_id":"7"})json"));

        c->openSheet();
        QCOMPARE(c->party.groupField->text(), QStringLiteral("Debtors"));
        c->party.groupField->setText(QStringLiteral("  "));
        c->applySheet();
        QVERIFY(settled(env, kAccounts, 4));
        QCOMPARE(bodyAt(env, kAccounts, 3), QStringLiteral(R"json({"page":"1"})json"));

        c->onSearchChanged(QStringLiteral("zz"));
        env.clock.advance(500);
        QVERIFY(settled(env, kAccounts, 5));
        c->openSheet();
        c->party.pickGroup(QStringLiteral("7"), QStringLiteral("Debtors"));
        c->applySheet();
        QVERIFY(settled(env, kAccounts, 6));
        c->clearFilters();
        QVERIFY(settled(env, kAccounts, 7));
        QCOMPARE(bodyAt(env, kAccounts, 6),
                 QStringLiteral(R"json({"page":"1","search":"zz"})json"));
        QCOMPARE(c->emptyTitle(),
                 QStringLiteral("No ledger data available or matches your search."));
    }

    // Edit: the record is loaded behind a progress dialog, the form opens on it, and the
    // ledger reloads only when the form closes with true; a record that cannot be loaded
    // closes the dialog and shows the toast.
    void editAccount_data() {
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("reloads");
        QTest::newRow("saved") << true << QVariant(true) << 1;
        QTest::newRow("closed") << true << QVariant(false) << 0;
        QTest::newRow("not found") << false << QVariant() << 0;
    }
    void editAccount() {
        QFETCH(bool, found);
        QFETCH(QVariant, result);
        QFETCH(int, reloads);
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        app.window.resize(900, 700);
        app.window.show();
        env.answer(kAccounts, ledgertest::accounts({42}, 1));
        env.answer(QStringLiteral("customer_list"),
                   found ? hometest::answerOf({{"status", 1},
                                               {"data", hometest::JsonArray{boost::json::object{
                                                            {"id", 42}, {"name", "Ravi"}}}}})
                         : QByteArray(R"json({"status":1,"data":[]})json"));
        auto c = accountLedger();
        QVERIFY(settled(env, kAccounts, 1));

        platform::async::fireAndForget(c->editAccount(42));
        QTRY_VERIFY(!env.requestsTo(QStringLiteral("customer_list")).isEmpty());
        QCOMPARE(
            hometest::textOf(env.requestsTo(QStringLiteral("customer_list")).at(0), "customer_id"),
            QStringLiteral("42"));
        if (!found) {
            QTRY_COMPARE(app.toast(), QStringLiteral("Failed to fetch account details"));
            QCOMPARE(app.overlays->modalCount(), 0);
            QCOMPARE(app.navigator.currentRoute(), QStringLiteral("/garage"));
        } else {
            QTRY_COMPARE(app.navigator.currentRoute(), QStringLiteral("/accountEdit"));
            QCOMPARE(app.overlays->modalCount(), 0);
            auto* form = qobject_cast<corvane::AccountCustomerForm*>(app.navigator.currentPage());
            QVERIFY(form != nullptr);
            QVERIFY(form->isEditing());
            QCOMPARE(form->args().customer->id, std::optional<qint64>(42));
            QVERIFY(corvane::AppNavigation::back(result));
        }
        areporttest::settle(env.server);
        QTRY_COMPARE(env.requestsTo(kAccounts).size(), 1 + reloads);
        // Nothing more once every answer is read.
        QTRY_VERIFY(areporttest::answersRead());
        areporttest::settle(env.server);
        QCOMPARE(env.requestsTo(kAccounts).size(), 1 + reloads);
    }
};

VELKORA_TEST(LedgersTest)
#include "tst_ledgers.moc"
