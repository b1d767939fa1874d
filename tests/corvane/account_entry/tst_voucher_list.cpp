// A kind's list of stored vouchers: paging of the three list forms, the request bodies, the
// delayed search and the newest request winning, the date presets, one stored voucher found in
// the sibling list, delete and export.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using customertest::pageOf;
using vouchertest::Fixture;
using vouchertest::makeKind;

namespace {

// An entry without an id counts as 0, so a lost id shows as a wrong value and not as a shorter
// list. The order is kept, which also shows pages appended in the wrong place.
QList<qint64> idsOf(const GenericEntryController& c) {
    QList<qint64> ids;
    for (const AccountingEntryData& entry : c.entries.get())
        ids.append(entry.id.value_or(0));
    return ids;
}

// The second argument is a count and not the last id: range(51, 10) is 51 to 60.
QList<qint64> range(qint64 first, qint64 count) {
    QList<qint64> ids;
    for (qint64 i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

// The body of a request as "key=value" pairs in order, numbers in their JSON form.
QString pairsOf(const testsupport::RecordedRequest& request) {
    // The pairs stay in wire order, so comparing the joined text checks the keys, their order and
    // their values at once. A number and the same digits sent as text read alike here; where that
    // matters, a test looks at the raw body.
    QStringList pairs;
    for (const QString& key : customertest::keysOf(request))
        pairs << key + '=' + customertest::valueOf(request, qPrintable(key));
    return pairs.join(',');
}

} // namespace

// Qt Test runs the private slots as separate tests and calls the matching _data slot first to fill
// the rows that QFETCH reads. The test slots each build a new Fixture, so queued answers, clock
// and controllers do not carry over. A failed QVERIFY or QCOMPARE leaves its slot at once.
class VoucherListTest : public QObject {
    Q_OBJECT

private slots:
    // Shared form: a short page ends paging, the page still moves on; a refused page keeps its
    // number and is asked for again.
    void sharedPaging() {
        // Four fetches run against three queued answers: a full page of ten, a refusal and an
        // empty page. The fourth has no answer waiting because it must not reach the server.
        Fixture f;
        const auto c = makeKind(f, "Sales");
        f.env.queue("sale_list", pageOf("data", 10, 1));
        f.env.queue("sale_list", R"({"status":0,"message":"busy"})");
        f.env.queue("sale_list", pageOf("data", 0));
        // The argument true forces a load from page 1; calls without it go on from currentPage.
        testsupport::runTask(c->fetchEntryList(true));
        QCOMPARE(idsOf(*c), range(1, 10));
        QVERIFY(c->hasMore.get());
        QCOMPARE(c->currentPage.get(), 2);
        // The refusal leaves page 2 as the next page and hasMore on, which is why the second and
        // third requests below both carry page 2.
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(c->currentPage.get(), 2);
        QVERIFY(c->hasMore.get());
        // The empty page adds no ids but counts as loaded: currentPage goes from 2 to 3 while
        // hasMore turns off.
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(idsOf(*c), range(1, 10));
        QVERIFY(!c->hasMore.get());
        QCOMPARE(c->currentPage.get(), 3);
        testsupport::runTask(c->fetchEntryList());
        const auto requests = f.env.requestsTo("sale_list");
        QCOMPARE(requests.size(), 3);
        QCOMPARE(customertest::valueOf(requests.at(1), "page"), QString("2"));
        QCOMPARE(customertest::valueOf(requests.at(2), "page"), QString("2"));
        QVERIFY(!c->isLoading.get());
    }

    // Journal paging differs from the shared form: a short page ends paging without moving the
    // page on. After pages of 10 and 3 entries currentPage is still 2, where the shared form would
    // stand at 3.
    void journalPaging() {
        Fixture f;
        const auto c = makeKind(f, "Journal");
        // The debit total comes as text and the credit total as a number. Both land as text in the
        // form the server used: "900.00" keeps its decimals and 900 gets none.
        f.env.queue(
            "journal_list",
            pageOf("data", 10, 1, R"("total_debit_amount":"900.00","total_credit_amount":900)"));
        f.env.queue("journal_list", pageOf("data", 3, 11));
        // The third fetch does not use up this refusal, as it sends nothing once paging has ended;
        // the forced fetch at the end gets it.
        f.env.queue("journal_list", R"({"status":0})");
        testsupport::runTask(c->fetchEntryList(true));
        QCOMPARE(c->currentPage.get(), 2);
        QCOMPARE(c->listTotalDebit.get(), QString("900.00"));
        QCOMPARE(c->listTotalCredit.get(), QString("900"));
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(idsOf(*c), range(1, 13));
        QVERIFY(!c->hasMore.get());
        QCOMPARE(c->currentPage.get(), 2);
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(f.env.countOf("journal_list"), 2);
        // A refused forced answer empties the list and ends paging.
        testsupport::runTask(c->fetchEntryList(true));
        QVERIFY(c->entries.isEmpty());
        QVERIFY(!c->hasMore.get());
        // Read from the raw body because the page must be the number 2, without quotes, and the
        // first key; the pair form would not show the quotes.
        QVERIFY(QString::fromUtf8(f.env.requestsTo("journal_list").at(1).body)
                    .startsWith("{\"page\":2,"));
    }

    // Cash and bank page up to the server's last page, then ask no more.
    void cashPagingEndsAtTheLastPage() {
        // In the journal's form a page of three entries would already end paging. Here total_page
        // decides: with 2 pages in all there is more after page 1 and nothing after page 2.
        Fixture f;
        const auto c = makeKind(f, "Cash");
        f.env.queue("cash_list", pageOf("data", 3, 1, R"("total_page":2,"total_amount":"750.00")"));
        f.env.queue("cash_list", pageOf("data", 2, 4, R"("total_page":2)"));
        testsupport::runTask(c->fetchEntryList(true));
        QVERIFY(c->hasMore.get());
        QCOMPARE(c->listTotalAmount.get(), QString("750.00"));
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(idsOf(*c), range(1, 5));
        QVERIFY(!c->hasMore.get());
        testsupport::runTask(c->fetchEntryList());
        QCOMPARE(f.env.countOf("cash_list"), 2);
    }

    // What each kind's list request carries.
    void bodies_data() {
        // The body column is the whole expected request as pairsOf writes it, so a key too many
        // fails a row just as a missing one does.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        QTest::newRow("cash, empty search") << "Cash"
                                            << "" << false << "cash_list"
                                            << "page=1";
        // Bank sends the text as search_query, while the sale row below sends it as search; the
        // key depends on the kind.
        QTest::newRow("bank, tyre") << "Bank"
                                    << "tyre" << false << "bank_list"
                                    << "page=1,search_query=tyre";
        QTest::newRow("sale, tyre") << "Sales"
                                    << "tyre" << false << "sale_list"
                                    << "page=1,search=tyre";
        // Credit notes and journals add an entry_type. For a journal it is "Journal Entry" and not
        // the kind's name, "Journal".
        QTest::newRow("credit note") << "Credit Note"
                                     << "" << false << "credit_note_list"
                                     << "page=1,entry_type=Credit Note";
        QTest::newRow("journal page as a number") << "Journal"
                                                  << "" << false << "journal_list"
                                                  << "page=1,entry_type=Journal Entry";
        QTest::newRow("dates when set") << "Purchase Order"
                                        << "" << true << "estimate_purchase_list"
                                        << "page=1,start_date=2024-03-04,end_date=2024-03-10";
        QTest::newRow("cash dates") << "Cash"
                                    << "" << true << "cash_list"
                                    << "page=1,start_date=2024-03-04,end_date=2024-03-10";
    }
    void bodies() {
        QFETCH(QString, kind);
        QFETCH(QString, search);
        QFETCH(bool, dates);
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        Fixture f;
        const auto c = makeKind(f, kind);
        // Set on the field itself and not through search(), which would start its own delayed
        // request; the fetch below is then the one request counted.
        c->searchQuery.set(search);
        if (dates)
            c->setCustomRange(QDateTime(QDate(2024, 3, 4), QTime(15, 0)),
                              QDateTime(QDate(2024, 3, 10), QTime(1, 0)));
        f.env.answer(endpoint, pageOf("data", 0));
        testsupport::runTask(c->fetchEntryList(true));
        QCOMPARE(f.env.countOf(endpoint), 1);
        QCOMPARE(pairsOf(f.env.requestsTo(endpoint).at(0)), body);
    }

    // The with-stock and without-stock credit note lists ask alike.
    void creditNotesWithAndWithoutStockAskAlike() {
        Fixture f;
        const auto with = f.make<CreditNoteController>("Credit Note", "credit_with_stock");
        const auto without = f.make<CreditNoteController>("Credit Note", "credit_without_stock");
        without->withStock.set(false);
        f.env.answer("credit_note_list", pageOf("data", 0));
        testsupport::runTask(with->fetchEntryList(true));
        testsupport::runTask(without->fetchEntryList(true));
        const auto requests = f.env.requestsTo("credit_note_list");
        QCOMPARE(requests.size(), 2);
        // Whole bodies are compared, so neither a stock flag nor another key order can slip in for
        // one of the two.
        QCOMPARE(requests.at(0).body, requests.at(1).body);
    }

    // Three keys within 300 ms: one request, 500 ms after the last, with the last text.
    void searchWaitsForTheLastKey() {
        Fixture f;
        const auto c = makeKind(f, "Sales");
        f.env.answer("sale_list", pageOf("data", 1));
        // The keys fall at 0, 150 and 300 ms. If each kept its own wait, requests would be due at
        // 500 and 650 ms. The last is due at 800, so silence at 799 shows that a new key cancels
        // the wait before it.
        c->search("a");
        f.env.clock->advance(150);
        c->search("ab");
        f.env.clock->advance(150);
        c->search("abc");
        f.env.clock->advance(499);
        // A full exchange with the server gives a request already on its way time to arrive;
        // without it the count of 0 could merely have been read too early.
        QVERIFY(f.env.server->roundTrip());
        QCOMPARE(f.env.countOf("sale_list"), 0);
        f.env.clock->advance(1);
        QVERIFY(f.env.waitFor("sale_list", 1));
        QVERIFY(f.env.server->roundTrip());
        QCOMPARE(f.env.countOf("sale_list"), 1);
        QCOMPARE(customertest::valueOf(f.env.requestsTo("sale_list").at(0), "search"),
                 QString("abc"));
    }

    // The answer to an older search that comes last lands nowhere.
    void theNewestSearchWins() {
        Fixture f;
        const auto c = makeKind(f, "Sales");
        // The first search has its answer, ids 100 and 101, held at the server; the second is
        // answered at once with id 7. That reverses the order of the answers without real delays.
        f.env.queueHeld("sale_list", pageOf("data", 2, 100));
        f.env.queue("sale_list", pageOf("data", 1, 7));
        c->search("ab");
        f.env.clock->advance(500);
        // The older request has to be at the server before the new text is typed, or the second
        // search would just cancel its wait.
        QVERIFY(f.env.waitForHeld("sale_list"));
        c->search("abc");
        f.env.clock->advance(500);
        QVERIFY(customertest::spinUntil([&] { return idsOf(*c) == QList<qint64>{7}; }));
        // The late answer is let out after id 7 has landed, and the next line waits until it is
        // delivered, so ids 100 and 101 would show up in the check if they were accepted.
        QVERIFY(f.env.release("sale_list"));
        QVERIFY(f.env.waitUntilAnswered());
        QCOMPARE(idsOf(*c), QList<qint64>{7});
        QVERIFY(!c->isLoading.get());
        QCOMPARE(c->currentPage.get(), 2);
    }

    // A refresh while page 2 loads starts page 1 at once; page 2's late answer is not appended.
    void aRefreshOvertakesAPage() {
        Fixture f;
        const auto c = makeKind(f, "Purchase");
        f.env.queue("purchase_list", pageOf("data", 10, 1));
        testsupport::runTask(c->fetchEntryList(true));
        // Page 2 is held with ids 11 to 20 and the refresh gets 51 to 60, so the ids tell which
        // answer made the list.
        f.env.queueHeld("purchase_list", pageOf("data", 10, 11));
        f.env.queue("purchase_list", pageOf("data", 10, 51));
        // The task is kept but not run to its end yet, so its request is under way while the
        // refresh runs.
        auto page2 = c->fetchEntryList();
        QVERIFY(f.env.waitForHeld("purchase_list"));
        // If the forced load waited for the page in flight, this call could not end, as that page
        // is released further down.
        testsupport::runTask(c->fetchEntryList(true));
        QCOMPARE(idsOf(*c), range(51, 10));
        QVERIFY(f.env.release("purchase_list"));
        // The overtaken task is finished before the checks, so whatever it does with its late
        // answer has happened by then. currentPage must still be 2, counted for the refresh alone.
        testsupport::runTask(std::move(page2));
        QCOMPARE(idsOf(*c), range(51, 10));
        QCOMPARE(c->currentPage.get(), 2);
        QVERIFY(!c->isLoading.get());
    }

    // The presets on the app's clock; only the dates are sent.
    void presets_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QDateTime march10(QDate(2024, 3, 10), QTime(18, 0));
        const QDateTime march1(QDate(2024, 3, 1), QTime(10, 0));
        const QDateTime feb10(QDate(2024, 2, 10), QTime(9, 0));
        const QDateTime jan20(QDate(2024, 1, 20), QTime(9, 0));
        // Today is one of the seven days: 10 March less 6 is 4 March. The range ends at the
        // current moment, 18:00, and not at the end of the day as the Today preset does.
        QTest::newRow("last 7 days") << march10 << "Last 7 Days"
                                     << "2024-03-04 00:00:00"
                                     << "2024-03-10 18:00:00";
        QTest::newRow("today") << march10 << "Today"
                               << "2024-03-10 00:00:00"
                               << "2024-03-10 23:59:59";
        QTest::newRow("yesterday in a leap year") << march1 << "Yesterday"
                                                  << "2024-02-29 00:00:00"
                                                  << "2024-02-29 23:59:59";
        // Today is counted again: 1 March less 29 days is 1 February in a leap year, and the end
        // is the current 10:00.
        QTest::newRow("last 30 days") << march1 << "Last 30 Days"
                                      << "2024-02-01 00:00:00"
                                      << "2024-03-01 10:00:00";
        QTest::newRow("this month") << feb10 << "This Month"
                                    << "2024-02-01 00:00:00"
                                    << "2024-02-29 23:59:59";
        // January has no earlier month in its year, so the year changes along with the month.
        QTest::newRow("last month in January") << jan20 << "Last Month"
                                               << "2023-12-01 00:00:00"
                                               << "2023-12-31 23:59:59";
        // The range given in presets() has the times 13:30 and 08:00. They are widened to the
        // start of the first day and the last second of the last day, and the clock plays no part.
        QTest::newRow("custom range") << march10 << "Custom Range"
                                      << "2024-03-02 00:00:00"
                                      << "2024-03-05 23:59:59";
    }
    void presets() {
        QFETCH(QDateTime, now);
        QFETCH(QString, preset);
        QFETCH(QString, start);
        QFETCH(QString, end);
        Fixture f;
        f.env.clock->setDateTime(now);
        const auto c = makeKind(f, "Sales");
        if (preset == "Today")
            c->setPresetToday();
        else if (preset == "Yesterday")
            c->setPresetYesterday();
        else if (preset == "Last 7 Days")
            c->setPresetLast7Days();
        else if (preset == "Last 30 Days")
            c->setPresetLast30Days();
        else if (preset == "This Month")
            c->setPresetThisMonth();
        else if (preset == "Last Month")
            c->setPresetLastMonth();
        else
            c->setCustomRange(QDateTime(QDate(2024, 3, 2), QTime(13, 30)),
                              QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        const QString form = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(c->selectedPresetLabel.get(), preset);
        QCOMPARE(c->startDate.get()->toString(form), start);
        QCOMPARE(c->endDate.get()->toString(form), end);
        f.env.answer("sale_list", pageOf("data", 0));
        testsupport::runTask(c->applyDateFilter());
        const auto request = f.env.requestsTo("sale_list").at(0);
        QCOMPARE(customertest::valueOf(request, "start_date"), start.left(10));
        QCOMPARE(customertest::valueOf(request, "end_date"), end.left(10));
        // Clearing sends a request of its own, the second one here. Its single key is page: the
        // date keys are left out and not sent empty.
        testsupport::runTask(c->clearDateFilter());
        QCOMPARE(c->selectedPresetLabel.get(), QString());
        QCOMPARE(customertest::keysOf(f.env.requestsTo("sale_list").at(1)), QStringList{"page"});
    }

    // An id only the sibling list knows is found there; the controller becomes that kind.
    void detailsFromTheSiblingList_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("sibling");
        QTest::addColumn<QString>("becomes");
        QTest::newRow("GST expense found as an expense") << "GstExpense"
                                                         << "gst_expense_list"
                                                         << "expense_list"
                                                         << "Expense";
        QTest::newRow("cash found in the bank list") << "Cash"
                                                     << "cash_list"
                                                     << "bank_list"
                                                     << "Bank";
    }
    void detailsFromTheSiblingList() {
        QFETCH(QString, kind);
        QFETCH(QString, own);
        QFETCH(QString, sibling);
        QFETCH(QString, becomes);
        Fixture f;
        const auto c = makeKind(f, kind);
        // The kind's own list answers with success and no rows, and that sends the lookup on to
        // the sibling, whose answer holds id 7.
        f.env.answer(own, R"({"status":1,"data":[]})");
        f.env.answer(sibling, R"({"status":1,"data":[{"id":7,"remark":"Fuel"}]})");
        const std::optional<AccountingEntryData> found =
            testsupport::runTask(c->fetchEntryDetails(7));
        QVERIFY(found.has_value());
        QCOMPARE(found->remark, std::optional<QString>("Fuel"));
        // The id goes as text and is the sole key, so no page or filter narrows the lookup.
        QCOMPARE(QString::fromUtf8(f.env.requestsTo(own).at(0).body), QString("{\"id\":\"7\"}"));
        QCOMPARE(c->entryType, becomes);
        QVERIFY(c->listUrl().endsWith("/api/" + sibling));
        QVERIFY(!c->isLoading.get());
        // Later lists follow the new kind.
        f.env.answer(sibling, pageOf("data", 0));
        testsupport::runTask(c->fetchEntryList(true));
        // One request came from the lookup and one from this list. Had the kind not changed, the
        // second would have gone to the first list.
        QCOMPARE(f.env.countOf(sibling), 2);
    }

    // A sale has no sibling list to try, so an empty answer ends the lookup after one request and
    // the kind stays as it was.
    void detailsOfAnUnknownId() {
        Fixture f;
        const auto c = makeKind(f, "Sales");
        f.env.answer("sale_list", R"({"status":1,"data":[]})");
        QVERIFY(!testsupport::runTask(c->fetchEntryDetails(9)).has_value());
        QCOMPARE(c->entryType, QString("Sales"));
        QCOMPARE(f.env.server->requests().size(), 1);
    }

    // The type each list deletes with.
    void deleteTypes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("order") << "Estimate/Sales Order"
                               << "estimate_sale";
        QTest::newRow("purchase order") << "Purchase Order"
                                        << "estimate_purchase";
        QTest::newRow("expense") << "Expense"
                                 << "expense";
        QTest::newRow("cash") << "Cash"
                              << "cash_bank";
        QTest::newRow("bank") << "Bank"
                              << "cash_bank";
        QTest::newRow("cash or bank") << "CashBank"
                                      << "cash_bank";
        QTest::newRow("credit note") << "Credit Note"
                                     << "credit_note";
    }
    void deleteTypes() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        Fixture f;
        const auto c = makeKind(f, kind);
        f.env.answer("account_entry_delete", R"({"status":1,"message":"Entry deleted"})");
        // The closing check counts the reload as a second request and does not read its answer, so
        // an answer is prepared for the cash list alone.
        f.env.answer("cash_list", pageOf("data", 0));
        QVERIFY(testsupport::runTask(c->deleteEntry(41)));
        const auto request = f.env.requestsTo("account_entry_delete").at(0);
        QCOMPARE(pairsOf(request), "entry_id=41,type=" + type);
        QCOMPARE(f.env.app->toastText(), QString("Entry deleted"));
        // The list reloads from page 1.
        QVERIFY(customertest::spinUntil([&] { return f.env.server->requests().size() == 2; }));
    }

    void deleteFailures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        // A refusal without a message gets a fixed text; the next row shows that the server's own
        // message is used when there is one.
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to delete";
        QTest::newRow("status 0 with message")
            << QByteArray(R"({"status":0,"message":"Used in a report"})") << 200
            << "Used in a report";
        // With an HTTP error the message in the body is not shown: the toast text stays empty,
        // though the result is still false.
        QTest::newRow("HTTP 500 says nothing")
            << QByteArray(R"({"status":0,"message":"boom"})") << 500 << "";
    }
    void deleteFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        Fixture f;
        const auto c = makeKind(f, "Sales");
        f.env.answer("account_entry_delete", answer, http);
        QVERIFY(!testsupport::runTask(c->deleteEntry(41)));
        QCOMPARE(f.env.app->toastText(), toast);
        // Gives a reload time to arrive, so the count of 0 really says that a failed delete leaves
        // the list alone.
        QVERIFY(f.env.server->roundTrip());
        QCOMPARE(f.env.countOf("sale_list"), 0);
    }

    void deleteWithoutAConnection() {
        Fixture f;
        const auto c = makeKind(f, "Sales");
        testsupport::RefusedPort refused;
        // Points the app at a port that refuses connections until this scope ends. It comes after
        // the controller is made, so the address has to be read when the request goes out.
        platform::config::AppConfig::ScopedOverride offline(refused.baseUrl());
        QVERIFY(!testsupport::runTask(c->deleteEntry(41)));
        QVERIFY(f.env.app->toastText().startsWith("Error: "));
    }

    // The export of each kind, by format and mode.
    void exports() {
        Fixture f;
        QList<PdfViewerArguments> viewed;
        // Takes the place of the viewer page and records what it is opened with. The lambda refers
        // to the local list viewed, which is why the builder is taken out again at the end of the
        // test.
        CardActionHelper::setPdfViewerPageBuilder([&viewed](const PdfViewerArguments& arguments) {
            viewed.append(arguments);
            return new QWidget;
        });
        // A PDF opens in the viewer under the kind's title, with the filter but no page.
        const auto cash = makeKind(f, "Cash");
        // The text is stored at once, so the export link carries it although the delayed list
        // request is still waiting for the clock.
        cash->search("tyre");
        cash->setCustomRange(QDateTime(QDate(2024, 3, 4), QTime()),
                             QDateTime(QDate(2024, 3, 10), QTime()));
        testsupport::runTask(cash->exportTo("pdf"));
        QCOMPARE(viewed.size(), 1);
        QCOMPARE(viewed.at(0).title, QString("Cash Report"));
        const QUrl link(viewed.at(0).pdfUrl);
        QVERIFY(link.path().endsWith("/api/cash_export"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue("start_date"), QString("2024-03-04"));
        QCOMPARE(query.queryItemValue("end_date"), QString("2024-03-10"));
        QCOMPARE(query.queryItemValue("search"), QString("tyre"));
        QCOMPARE(query.queryItemValue("format"), QString("pdf"));
        QVERIFY(!query.hasQueryItem("page"));

        // A spreadsheet is saved inside the app: the launcher sees only the saved file.
        const auto bank = makeKind(f, "Bank");
        f.env.server->setAnswer("/api/bank_export",
                                testsupport::FakeAnswer::raw(QByteArray("PK\x03\x04sheet", 9),
                                                             "application/octet-stream"));
        testsupport::LogCapture capture;
        testsupport::runTask(bank->exportTo("excel"));
        QVERIFY(f.env.waitFor("bank_export", 1));
        QCOMPARE(f.env.requestsTo("bank_export").at(0).query.queryItemValue("format"),
                 QString("excel"));
        // The launch may come after exportTo has returned, so this keeps trying instead of looking
        // once.
        QTRY_COMPARE(f.env.fakes.urlLauncher->launched().size(), 1);
        QVERIFY(f.env.fakes.urlLauncher->launched().at(0).isLocalFile());
        QVERIFY(!capture.joined().contains("tok-1"));

        // A print sends the PDF to the printer.
        const auto journal = makeKind(f, "Journal");
        f.env.server->setAnswer("/api/journal_export",
                                testsupport::FakeAnswer::raw("%PDF-journal", "application/pdf"));
        testsupport::runTask(journal->exportTo("pdf", "print"));
        QTRY_COMPARE(f.env.fakes.pdfPrinter->jobs().size(), 1);
        QCOMPARE(f.env.fakes.pdfPrinter->jobs().at(0).pdf, QByteArray("%PDF-journal"));

        // A kind without an export says so.
        const auto mixed = makeKind(f, "CashBank");
        testsupport::runTask(mixed->exportTo("excel"));
        QCOMPARE(f.env.app->toastText(), QString("Export not supported for this type"));
        QCOMPARE(f.env.fakes.urlLauncher->launched().size(), 1);
        CardActionHelper::setPdfViewerPageBuilder({});
    }

    // An expense list carries only its total; the five tax totals stay as they were.
    void expenseTotals() {
        Fixture f;
        const auto c = makeKind(f, "Expense");
        // Set by hand to a value that is neither the server's 90.00 nor 0.00: if it is still there
        // after the load, the tax total was neither overwritten nor reset.
        c->listTotalTax.set("12.00");
        f.env.answer("expense_list",
                     pageOf("data", 1, 1,
                            R"("total_amount":"500.00","total_tax":"90.00",)"
                            R"("total_taxable_amount":"410.00","total_sgst_amount":"45.00")"));
        testsupport::runTask(c->fetchEntryList(true));
        QCOMPARE(c->listTotalAmount.get(), QString("500.00"));
        QCOMPARE(c->listTotalTax.get(), QString("12.00"));
        QCOMPARE(c->listTotalTaxable.get(), QString("0.00"));
        QCOMPARE(c->listTotalSgst.get(), QString("0.00"));
        // Another kind takes all six, "0.00" for a missing one.
        const auto sales = makeKind(f, "Sales");
        f.env.answer("sale_list", pageOf("data", 1, 1, R"("total_tax":"90.00")"));
        testsupport::runTask(sales->fetchEntryList(true));
        QCOMPARE(sales->listTotalTax.get(), QString("90.00"));
        QCOMPARE(sales->listTotalAmount.get(), QString("0.00"));
    }
};

VELKORA_TEST(VoucherListTest)
#include "tst_voucher_list.moc"
