// The due payment controller against the API double: what opening does with the shared due
// list (loaded, loaded empty, never loaded), when a fetch is sent and which callback follows,
// the mirror of a further page, the one open payment form and its date text, and the export by
// format and action (printed, shared, viewed, saved; the token in no log line).
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "due_payment_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"

#include <QDir>
#include <QTest>

using corvane::DuePaymentCallbacks;
using corvane::DuePaymentFetch;
using corvane::GenericDuePaymentController;
using testsupport::FakeAnswer;

namespace {

// A value distinctive enough that finding it in a log line or an error message can only mean the
// stored token got there. The export tests put it in the secure store under kAccessToken.
const QString kToken = QStringLiteral("due-secret-token-77");

} // namespace

// Most tests first bring the shared list, f->lists, into a known state with runTask and only then
// create the controller through put(), because creating the controller is what "opening" means
// here: it either copies the loaded list or sends its own fetch. Answers for the API double must
// therefore be set before the step that sends the request. What the controller reports back
// arrives in the counters and the message list below.
class DuePaymentControllerTest : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that init() can build a new fixture and cleanup() can destroy it around
    // each test function and each data row.
    std::unique_ptr<duetest::Fixture> f;
    // Written only by the lambdas of callbacks() and by resets. Keeping the two kinds of refresh
    // apart lets fetchRules tell which callback ran.
    int refreshes = 0;
    int successRefreshes = 0;
    QStringList errorMessages;

    // The lambdas capture this, so they write straight into the fields of the test object, which
    // must outlive any controller holding them. The two refresh coroutines finish without
    // suspending, so a count is already up when the controller's await returns.
    DuePaymentCallbacks callbacks() {
        DuePaymentCallbacks c;
        c.onRefresh = [this]() -> QCoro::Task<> {
            ++refreshes;
            co_return;
        };
        c.onSuccessRefresh = [this]() -> QCoro::Task<> {
            ++successRefreshes;
            co_return;
        };
        c.onErrorMessage = [this](const QString& message, QWidget*) {
            errorMessages.append(message);
        };
        return c;
    }
    // Creates the controller by way of the registry singleton, with a factory that hands it the
    // recording callbacks. Tests that need a loaded list must call this after the list was
    // fetched, since the controller looks at the shared list on opening.
    std::shared_ptr<GenericDuePaymentController> put() {
        return platform::state::Registry::instance().put<GenericDuePaymentController>(
            [this] { return std::make_shared<GenericDuePaymentController>(callbacks()); });
    }
    void answerList(const QByteArray& json) { f->env.answer(duetest::kList, json); }
    bool waitForListRequests(int count) {
        return f->env.server.waitForRequestsTo(u"/api/"_qs + duetest::kList, count);
    }

private slots:
    // Qt Test runs all functions and rows on one object, so counts and messages would carry over
    // from the previous row without these resets.
    void init() {
        f = std::make_unique<duetest::Fixture>();
        refreshes = 0;
        successRefreshes = 0;
        errorMessages.clear();
    }
    // Runs even when a check has ended a test early. The page builder is set through a static
    // function and, in exportByFormatAndAction, captures a local list by reference, so it must not
    // stay installed once that test has returned.
    void cleanup() {
        corvane::CardActionHelper::setPdfViewerPageBuilder({});
        f.reset();
    }

    // ---- Opening ----

    void openingWithTheSharedListLoaded_data() {
        // The empty row shows that "already loaded" is decided by the fetched flag and not by the
        // number of rows: a list loaded with 0 rows must not be asked for again on opening.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("rows");
        QTest::newRow("two rows") << duetest::pageOf({1, 2}) << 2;
        QTest::newRow("empty") << duetest::pageOf({}) << 0;
    }
    void openingWithTheSharedListLoaded() {
        QFETCH(QByteArray, answer);
        QFETCH(int, rows);
        answerList(answer);
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        QVERIFY(f->lists->hasFetchedDuePayments.get());
        const auto due = put();
        QCOMPARE(due->duePaymentList.size(), rows);
        QVERIFY(!f->env.server.roundTrip(200) || f->listRequests().size() == 1);
        // The one request is the fetch the test itself made before put(). A second would mean that
        // opening sent its own.
        QCOMPARE(f->listRequests().size(), 1);
    }

    void openingNeverLoadedFetchesPageOneSilently() {
        // The answer is held back so that the state during the fetch can be looked at. It has to
        // be set before put(), because opening itself sends the request.
        f->env.server.setAnswer(u"/api/"_qs + duetest::kList,
                                FakeAnswer::json(duetest::pageOf({7})).heldBack());
        const auto due = put();
        QVERIFY(f->env.server.waitForHeld(1));
        // Looked at while the answer is still held. Afterwards the flag would be down for a loud
        // fetch as well, and the check would prove nothing.
        QVERIFY(!due->isLoading.get());
        QVERIFY(!f->lists->hasFetchedDuePayments.get());
        const auto request = f->listRequests().constFirst();
        QCOMPARE(hometest::textOf(request, "page"), u"1"_qs);
        // The key itself must be missing, which is stricter than an empty search text.
        QVERIFY(!hometest::keysOf(request).contains(u"search"_qs));
        QVERIFY(f->env.server.releaseHeld());
        // The test has no task to wait on for a fetch that opening started, so it polls until the
        // row has arrived.
        QTRY_COMPARE(due->duePaymentList.size(), 1);
        QVERIFY(!due->isLoading.get());
        QCOMPARE(f->listRequests().size(), 1);
    }

    // ---- When a fetch is sent ----

    void fetchRules_data() {
        // In the query column "-" stands for no query given. The requests column counts only what
        // the fetch under test sends, not the loading before it.
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("search");
        QTest::newRow("nothing asked, filled copy") << true << false << "-" << false << 0 << "";
        // With nothing asked, the copy's content decides: a filled copy is kept without a request,
        // an empty one is fetched again.
        QTest::newRow("nothing asked, empty copy") << false << false << "-" << false << 1 << "";
        QTest::newRow("query") << true << false << "MH12" << false << 1 << "MH12";
        QTest::newRow("forced") << true << true << "-" << false << 1 << "";
        QTest::newRow("forced, notify") << true << true << "-" << true << 1 << "";
    }
    void fetchRules() {
        QFETCH(bool, filled);
        QFETCH(bool, force);
        QFETCH(QString, query);
        QFETCH(bool, notify);
        QFETCH(int, requests);
        QFETCH(QString, search);
        answerList(filled ? duetest::pageOf({1, 2}) : duetest::pageOf({}));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        const auto due = put();
        // The loading above is already on record, so the test compares differences. For the row
        // "query" the count goes from 1 to 2, a difference of 1; for a filled copy with nothing
        // asked it stays at 1, a difference of 0.
        const int before = int(f->listRequests().size());
        refreshes = 0;
        // A single row makes replacement visible: a copy of two rows must end at 1, where
        // appending would give 3 and an ignored answer would leave 2.
        answerList(duetest::pageOf({3}));
        DuePaymentFetch fetch;
        fetch.forceRefresh = force;
        fetch.notifySuccessRefresh = notify;
        // Without a query the field keeps its default, so "-" never reaches the controller.
        if (query != u"-"_qs)
            fetch.query = query;
        testsupport::runTask(due->fetchDuePaymentList(fetch));
        QCOMPARE(int(f->listRequests().size()) - before, requests);
        // A fetch that is skipped runs neither callback. The test must stop here, because the last
        // request on record would be the one from the loading step.
        if (requests == 0) {
            QCOMPARE(refreshes + successRefreshes, 0);
            return;
        }
        const auto sent = f->listRequests().constLast();
        QCOMPARE(hometest::textOf(sent, "page"), u"1"_qs);
        QCOMPARE(hometest::textOf(sent, "search"), search);
        QCOMPARE(due->duePaymentList.size(), 1);
        // Not silent: the flag went down again.
        QVERIFY(!due->isLoading.get());
        // Exactly one of the two callbacks follows a fetch: the success refresh takes the place of
        // the plain refresh when notify is set, and does not come on top of it.
        QCOMPARE(successRefreshes, notify ? 1 : 0);
        QCOMPARE(refreshes, notify ? 0 : 1);
    }

    void isLoadingShowsOnlyForALoudFetch() {
        answerList(duetest::pageOf({1}));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        const auto due = put();
        for (const bool silent : {true, false}) {
            f->env.server.setAnswer(u"/api/"_qs + duetest::kList,
                                    FakeAnswer::json(duetest::pageOf({1})).heldBack());
            // The task is kept rather than run to its end, so the flag can be read while the
            // request is open. The fetch is forced because a filled copy with nothing asked would
            // send no request, and waitForHeld would have nothing to wait for.
            auto fetching = due->fetchDuePaymentList({.forceRefresh = true, .silent = silent});
            QVERIFY(f->env.server.waitForHeld(1));
            QCOMPARE(due->isLoading.get(), !silent);
            // The answer must be released before runTask, or the task would be waiting for an
            // answer that is still held.
            QVERIFY(f->env.server.releaseHeld());
            testsupport::runTask(std::move(fetching));
            QVERIFY(!due->isLoading.get());
        }
    }

    void aFurtherPageShowsInTheCopy() {
        // The second argument of pageOf sets how far the list goes: with 2, page 1 leaves more to
        // load and page 2 does not.
        answerList(duetest::pageOf({1, 2}, 2));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        const auto due = put();
        QVERIFY(due->hasMore.get());
        answerList(duetest::pageOf({3}, 2));
        testsupport::runTask(due->loadMore(u"Asha"_qs));
        const auto sent = f->listRequests().constLast();
        QCOMPARE(hometest::textOf(sent, "page"), u"2"_qs);
        QCOMPARE(hometest::textOf(sent, "search"), u"Asha"_qs);
        // The further page is appended: 2 rows from page 1 and 1 from page 2 make 3.
        QCOMPARE(due->duePaymentList.size(), 3);
        QCOMPARE(due->currentPage.get(), 2);
        QVERIFY(!due->hasMore.get());
        // Nothing is left: another page is not asked for.
        testsupport::runTask(due->loadMore(QString()));
        // The two requests are page 1 and page 2. The last loadMore added none because hasMore was
        // already false.
        QCOMPARE(f->listRequests().size(), 2);
    }

    void forceRefreshOnOpenReloadsLoudly() {
        // The copy starts with one row and more pages to come, so the reload has an old state to
        // replace.
        answerList(duetest::pageOf({1}, 3));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        const auto due = put();
        f->env.server.setAnswer(u"/api/"_qs + duetest::kList,
                                FakeAnswer::json(duetest::pageOf({4, 5})).heldBack());
        auto refreshing = due->forceRefreshOnOpen();
        QVERIFY(f->env.server.waitForHeld(1));
        // Unlike the fetch on first opening, this one raises the loading flag.
        QVERIFY(due->isLoading.get());
        QCOMPARE(due->currentPage.get(), 1);
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(refreshing));
        // Rows 4 and 5 replace row 1; appending them would give 3.
        QCOMPARE(due->duePaymentList.size(), 2);
    }

    // ---- The one open form ----

    void oneFormOpenAtATime() {
        answerList(duetest::pageOf({1, 2}));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        const auto due = put();
        due->toggleFormVisibility(u"1"_qs);
        QVERIFY(due->isFormVisible(u"1"_qs));
        // Opening a form fills in the current moment of the fixture's fixed clock, both as a value
        // and as display text.
        QCOMPARE(due->selectedPaymentDate.get(), std::optional(hometest::fixedNow()));
        QCOMPARE(due->paymentDateText.get(), u"01-03-2024 10:00 AM"_qs);
        due->amountController.setText(u"250"_qs);
        due->discountController.setText(u"50"_qs);
        due->selectedPaymentMethod.set(u"Cash"_qs);

        // Opening B closes A; the discount typed stays, amount and account start empty.
        due->toggleFormVisibility(u"2"_qs);
        QVERIFY(!due->isFormVisible(u"1"_qs));
        QVERIFY(due->isFormVisible(u"2"_qs));
        int open = 0;
        // Counts over the whole map, so an entry left open under some other id would be noticed
        // too.
        for (const bool shown : due->formVisibility.get())
            open += shown ? 1 : 0;
        QCOMPARE(open, 1);
        QCOMPARE(due->discountController.text(), u"50"_qs);
        QCOMPARE(due->amountController.text(), QString());
        QCOMPARE(due->selectedPaymentMethod.get(), QString());

        // Closing clears everything.
        due->amountController.setText(u"10"_qs);
        due->noteController.setText(u"n"_qs);
        due->toggleFormVisibility(u"2"_qs);
        QVERIFY(!due->isFormVisible(u"2"_qs));
        QCOMPARE(due->amountController.text(), QString());
        QCOMPARE(due->discountController.text(), QString());
        QCOMPARE(due->noteController.text(), QString());
        // A closed form has no date at all, as opposed to a stale one, and its text is empty to
        // match.
        QCOMPARE(due->selectedPaymentDate.get(), std::nullopt);
        QCOMPARE(due->paymentDateText.get(), QString());
    }

    void paymentDateText_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The rows sit at the edges of the 12-hour clock: hour 0 is shown as 12 AM, hour 12 stays
        // 12 but turns to PM, and 14 becomes 02 with its leading zero. The 5th of March shows that
        // the day comes before the month.
        QTest::newRow("just after midnight") << QTime(0, 5) << "05-03-2025 12:05 AM";
        QTest::newRow("morning") << QTime(9, 41) << "05-03-2025 09:41 AM";
        QTest::newRow("noon") << QTime(12, 30) << "05-03-2025 12:30 PM";
        QTest::newRow("afternoon") << QTime(14, 7) << "05-03-2025 02:07 PM";
        QTest::newRow("last minute") << QTime(23, 59) << "05-03-2025 11:59 PM";
    }
    // The payment date a card's form opens with, at that moment on the app's clock.
    void paymentDateText() {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        const auto due = put();
        // The clock is moved after the controller exists and before the form opens, so the
        // expected text also proves that the time is read at the toggle and not at creation.
        f->env.clock.setDateTime(QDateTime(QDate(2025, 3, 5), time));
        due->toggleFormVisibility(u"1"_qs);
        QCOMPARE(due->paymentDateText.get(), text);
    }

    // ---- Export ----

    void exportParameters() {
        const auto due = put();
        // Dates and search that were never set are left out of the parameters instead of being
        // sent empty; format is present either way.
        QCOMPARE(due->exportParams(u"excel"_qs),
                 (corvane::ExportParams{{u"format"_qs, u"excel"_qs}}));
        due->exportStartDate.set(QDate(2025, 3, 5));
        due->exportEndDate.set(QDate(2025, 4, 1));
        due->exportSearch.set(u"MH 12"_qs);
        // Dates go out year first, unlike the day-first text of the form, and the space in the
        // search text is still unencoded at this point.
        QCOMPARE(due->exportParams(u"pdf"_qs),
                 (corvane::ExportParams{{u"start_date"_qs, u"2025-03-05"_qs},
                                        {u"end_date"_qs, u"2025-04-01"_qs},
                                        {u"search"_qs, u"MH 12"_qs},
                                        {u"format"_qs, u"pdf"_qs}}));
    }

    void exportByFormatAndAction_data() {
        // The result column selects which group of checks runs after the export.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("result");
        QTest::newRow("print") << "pdf"
                               << "print"
                               << "printed";
        QTest::newRow("whatsapp") << "pdf"
                                  << "whatsapp"
                                  << "shared";
        QTest::newRow("pdf download") << "pdf"
                                      << "download"
                                      << "viewed";
        QTest::newRow("excel download") << "excel"
                                        << "download"
                                        << "saved";
    }
    void exportByFormatAndAction() {
        QFETCH(QString, format);
        QFETCH(QString, action);
        QFETCH(QString, result);
        // The token has to be in the store before the export starts, because the request is
        // expected to carry it.
        f->env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        QList<corvane::PdfViewerArguments> viewed;
        // The builder records what the viewer would be opened with and returns a bare widget, as
        // only the arguments matter here.
        corvane::CardActionHelper::setPdfViewerPageBuilder(
            [&viewed](const corvane::PdfViewerArguments& arguments) {
                viewed.append(arguments);
                return new QWidget;
            });
        const QString path = u"/api/"_qs + duetest::kExport;
        // The spreadsheet answer carries a file name in its Content-Disposition header, which is
        // the name the saved file is expected to have.
        if (format == u"pdf"_qs)
            f->env.server.setAnswer(path, FakeAnswer::raw("%PDF-1.4 report", "application/pdf"));
        else
            f->env.server.setAnswer(
                path, FakeAnswer::raw("PK\x03\x04sheet", "application/vnd.openxmlformats-"
                                                         "officedocument.spreadsheetml.sheet")
                          .withHeader("Content-Disposition", "attachment; filename=\"due.xlsx\""));
        auto& channels = *f->env.fakes.hostChannels;
        channels.setAnswer(platform::services::host_channel::pdfDownload, u"downloadPdf"_qs,
                           QString());
        // Started before the controller is created, so that lines logged during opening are
        // searched for the token as well.
        testsupport::LogCapture capture;
        const auto due = put();
        testsupport::runTask(due->exportDuePayments(format, action));

        if (result == u"printed"_qs) {
            QCOMPARE(f->env.fakes.pdfPrinter->jobs().size(), 1);
            // The print job must hold the served body unchanged.
            QCOMPARE(f->env.fakes.pdfPrinter->jobs().at(0).pdf, QByteArray("%PDF-1.4 report"));
        } else if (result == u"shared"_qs) {
            bool asked = false;
            // All recorded channel calls are searched, so the check does not depend on which call
            // carried the link or on its position.
            for (const auto& call : channels.calls())
                asked =
                    asked || call.arguments.value(u"url"_qs).toString().contains(duetest::kExport);
            QVERIFY2(asked, "the report link went to the share");
        } else if (result == u"viewed"_qs) {
            QCOMPARE(viewed.size(), 1);
            QCOMPARE(viewed.at(0).title, u"Due Payment Report"_qs);
            // The viewer is given a link to the export with its format, not the downloaded bytes.
            QVERIFY(viewed.at(0).pdfUrl.contains(duetest::kExport));
            QVERIFY(viewed.at(0).pdfUrl.contains(u"format=pdf"_qs));
        } else {
            const QDir downloads(f->env.fakes.desktopPaths->downloadsDirectory());
            // Exactly one file, named by the response header; it is then opened through the
            // launcher as a local file and not as a web address.
            QCOMPARE(downloads.entryList(QDir::Files), QStringList{u"due.xlsx"_qs});
            QCOMPARE(f->env.fakes.urlLauncher->launched().size(), 1);
            QVERIFY(f->env.fakes.urlLauncher->launched().at(0).isLocalFile());
        }
        // Sharing and viewing hand over a link, so requests are counted only where the app has to
        // fetch the report itself: once for printing and once for saving.
        if (result != u"viewed"_qs && result != u"shared"_qs) {
            const auto sent = f->env.server.requestsTo(path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).query.queryItemValue(u"format"_qs), format);
            QCOMPARE(sent.at(0).query.queryItemValue(u"userToken"_qs, QUrl::FullyDecoded), kToken);
        }
        QCOMPARE(errorMessages, QStringList());
        // The token travels in the query of the request, so logging a full request URL would be
        // enough to fail here.
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(kToken), qPrintable(line));
    }

    void failingExportSaysWhy_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("action");
        // One row ends in a saved file on success and the other in a print job, so both uses of a
        // fetched report are covered for failure.
        QTest::newRow("download") << "excel"
                                  << "download";
        QTest::newRow("print") << "pdf"
                               << "print";
    }
    void failingExportSaysWhy() {
        QFETCH(QString, format);
        QFETCH(QString, action);
        f->env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        f->env.server.setAnswer(u"/api/"_qs + duetest::kExport,
                                FakeAnswer::json("{\"message\":\"down\"}", 500));
        testsupport::LogCapture capture;
        const auto due = put();
        testsupport::runTask(due->exportDuePayments(format, action));
        // Must come before the reads of at(0): a failed comparison ends the test function, so an
        // empty list is never indexed.
        QCOMPARE(errorMessages.size(), 1);
        QVERIFY2(errorMessages.at(0).startsWith(u"Could not open export: "_qs),
                 qPrintable(errorMessages.at(0)));
        // The user's message has to name the HTTP status, yet must not contain the token, which an
        // error text quoting the request URL would do.
        QVERIFY(errorMessages.at(0).contains(u"500"_qs));
        QVERIFY(!errorMessages.at(0).contains(kToken));
        // The failure is also logged, once, with a prefix different from the one shown to the
        // user.
        QCOMPARE(capture.withStart(u"Error during export: "_qs).size(), 1);
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(kToken), qPrintable(line));
        // The body of the error answer must not end up as a file in the downloads directory.
        QVERIFY(
            QDir(f->env.fakes.desktopPaths->downloadsDirectory()).entryList(QDir::Files).isEmpty());
    }
};

// Hands the class to the test registry. The moc include that follows is needed because a class
// with Q_OBJECT is defined in a .cpp file, so its generated code has to be compiled in here.
VELKORA_TEST(DuePaymentControllerTest)
#include "tst_due_payment_controller.moc"
