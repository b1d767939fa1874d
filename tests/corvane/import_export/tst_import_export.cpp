// Spreadsheet import and sample export against the API double with the fake file picker,
// launcher, printer and host channels: the picked file's upload, every ending of an import
// (cancel, server error, success, rejection, silence) with the progress dialog closed, and
// each export action.
#include "support/test_registry.h"

#include "corvane/card_actions/card_action_fixture.h"
#include "import_export_answers.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_pdf_printer.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"
#include "platform/ui/toast_bar.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using corvane::ImportExportController;
using testsupport::FakeAnswer;

namespace {

// Runs the controller's import and export tasks against an API double and fake services, then
// reads what those fakes recorded. Before each test or data row, init builds a fresh environment,
// window and controller, and cleanup lets them go again. A test sets the server's answer and
// queues a picked file first, then runs the task to its end, and last checks requests, toast,
// dialog and launches. Endings that must not report success pass an onDone that fails the test
// when called.
const QString kImport = QStringLiteral("/api/customer_import");
const QString kSettings = QStringLiteral("/api/profile_setting_list");
const QString kSample = QStringLiteral("/api/customer_sample_file_export");

} // namespace

// Qt Test calls the private slots, with init before and cleanup after each one and each data row.
// A slot ending in _data fills the table for the slot of the same name. The test object itself
// lives through all of them, so members that init does not rebuild keep their value.
class ImportExportTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<cardtest::Environment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    std::shared_ptr<ImportExportController> controller;
    // One directory serves the whole run; init writes the same file name again for each test, and
    // WriteOnly drops the earlier content.
    QTemporaryDir dir;
    QString sheet;
    // Filled by the viewer builder that init installs. It outlives a single test, so init clears
    // it and a size of 1 means one opening in the current row.
    QList<corvane::PdfViewerArguments> viewed;

    // Must be called before the import starts. A test that queues nothing gets the cancelled pick.
    void pickSheet() { env->fakes.filePicker->queueResult({sheet}); }
    // Counts modals of whatever kind, so it stands for the progress dialog only while a test opens
    // no other.
    [[nodiscard]] bool dialogOpen() const { return app->overlays->modalCount() > 0; }

private slots:
    void init() {
        env = std::make_unique<cardtest::Environment>();
        platform::nav::RouteEntry viewer;
        viewer.name = QStringLiteral("/pdf-viewer");
        viewer.page = [](const platform::nav::RouteSettings& settings) {
            auto* page = new QWidget;
            page->setObjectName(settings.arguments.toMap().value(u"title"_qs).toString());
            return page;
        };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{viewer});
        // The root page has to be there before an import can show its dialog or toast over it. A
        // failure here makes Qt Test skip the test itself.
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
        controller = std::make_shared<ImportExportController>();
        viewed.clear();
        // The builder records what the viewer would show and returns an empty widget, which lets
        // kindsShareEndpoints check title and address without a real document.
        corvane::CardActionHelper::setPdfViewerPageBuilder(
            [this](const corvane::PdfViewerArguments& arguments) {
                viewed.append(arguments);
                return new QWidget;
            });
        sheet = dir.filePath(u"customers.xlsx"_qs);
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Not a readable workbook, just bytes that uploadsOneExcelFilePart can compare. The file
        // closes as init returns, which flushes them to disk before a test uploads them.
        file.write("PK-sheet-bytes");
    }
    void cleanup() {
        // Controllers are released first, the test's own and then the registered ones, while the
        // window and the fakes they work with still exist.
        controller.reset();
        platform::state::Registry::instance().removeAll();
        // The limits are static, so the 2000 ms set by silentServerEndsWithImportFailed would
        // otherwise reach the tests after it.
        corvane::ApiHelper::setTimeLimits(corvane::ApiHelper::kRequestTimeLimit,
                                          corvane::ApiHelper::kMultipartTimeLimit);
        // The window goes before the environment, the reverse of the order in init.
        app.reset();
        env.reset();
    }

    void cancelledPickSendsNothing() {
        // No result is queued, so the picker answers as if the user had cancelled. QFAIL inside
        // the lambda records the failure but leaves only the lambda.
        testsupport::runTask(controller->importCustomers([] { QFAIL("onDone ran"); }));
        // A mismatch returns from the test here, so constFirst below never meets an empty list.
        QCOMPARE(env->fakes.filePicker->requests().size(), 1);
        const auto request = env->fakes.filePicker->requests().constFirst();
        QCOMPARE(request.type, platform::services::FilePickType::Custom);
        QCOMPARE(request.allowedExtensions, (QStringList{u"xlsx"_qs, u"xls"_qs}));
        QVERIFY(!request.allowMultiple);
        // Lets late work run first; otherwise a request or dialog that comes one event turn later
        // would go unnoticed by the checks for absence.
        logouttest::drainEvents();
        QVERIFY(env->api.requests().isEmpty());
        QVERIFY(!dialogOpen());
        QVERIFY(!controller->isImporting.get());
    }

    void uploadsOneExcelFilePart() {
        // The accounts import posts to the customer endpoint, so the answer is set on kImport.
        env->api.setAnswer(kImport, FakeAnswer::json(R"({"status":1,"message":"5 imported"})"));
        pickSheet();
        int done = 0;
        testsupport::runTask(controller->importAccountsParty([&done] { ++done; }));
        QCOMPARE(done, 1);
        const auto request = env->api.requestsTo(kImport).constFirst();
        QCOMPARE(request.method, u"POST"_qs);
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.constFirst().name, u"excel_file"_qs);
        // Only the base name is sent, without the temporary directory's path.
        QCOMPARE(request.parts.constFirst().fileName, u"customers.xlsx"_qs);
        QCOMPARE(request.parts.constFirst().data, QByteArray("PK-sheet-bytes"));
    }

    void serverErrorShowsItsCode() {
        // The code 500 comes with a body that has no message, and the toast is built from the
        // code.
        env->api.setAnswer(kImport, FakeAnswer::json(R"({"status":0})", 500));
        // With this controller registered a settings refresh could take place, so the empty
        // kSettings list below shows that a failed import skips it.
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        pickSheet();
        testsupport::runTask(controller->importCustomers([] { QFAIL("onDone ran"); }));
        QCOMPARE(app->toastText(), u"Server error (500)"_qs);
        QVERIFY(env->api.requestsTo(kSettings).isEmpty());
        logouttest::drainEvents();
        QVERIFY(!dialogOpen());
        QVERIFY(!controller->isImporting.get());
    }

    void successRefreshesSettingsThenToastsThenRunsOnDone() {
        env->api.setAnswer(kImport, FakeAnswer::json(R"({"status":1,"message":"12 imported"})"));
        env->api.setAnswer(kSettings, FakeAnswer::json(R"({"status":1,"data":[]})"));
        // Registered for the refresh: its request to kSettings is what the callback counts as
        // "settings:1".
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        pickSheet();
        QStringList order;
        // The callback takes a snapshot instead of asserting, as a failed QCOMPARE would leave
        // only the lambda. At that moment one settings request is out, the toast is up, the dialog
        // is still open and the flag is still true, which prints as 1.
        auto importing = controller->importCustomers([&] {
            order << u"settings:%1"_qs.arg(env->api.requestsTo(kSettings).size())
                  << u"toast:"_qs + app->toastText()
                  << u"dialog:%1"_qs.arg(dialogOpen() ? u"open"_qs : u"closed"_qs)
                  << u"importing:%1"_qs.arg(controller->isImporting.get());
        });
        // The import already runs up to its upload before runTask is called, so the dialog can be
        // seen while the answer is on its way.
        QVERIFY(env->api.waitForRequestsTo(kImport, 1));
        QTRY_VERIFY(dialogOpen());
        testsupport::runTask(std::move(importing));
        QCOMPARE(order, (QStringList{u"settings:1"_qs, u"toast:12 imported"_qs, u"dialog:open"_qs,
                                     u"importing:1"_qs}));
        // The flag drops only after onDone has returned. The dialog is polled for, since its
        // closing may take further event turns.
        QVERIFY(!controller->isImporting.get());
        QTRY_VERIFY(!dialogOpen());
    }

    void rejectionOpensTheErrorFileOnTap() {
        // A rejection is status 0 under HTTP 200, unlike the server error above: the toast then
        // carries the server's own message and the address of the error file.
        env->api.setAnswer(kImport, FakeAnswer::json(ietest::kRejected));
        pickSheet();
        testsupport::runTask(controller->importCustomers([] { QFAIL("onDone ran"); }));
        QCOMPARE(app->toastText(), u"2 rows rejected"_qs);
        platform::ui::ToastBar* bar = app->overlays->toast();
        // Checked for null before the click, which reads the bar's rectangle.
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        // Polled, because the launch may follow the click in a later event turn.
        QTRY_COMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(env->fakes.urlLauncher->launched().constFirst().toString(),
                 QString::fromLatin1(ietest::kRejectedFile));
    }

    void silentServerEndsWithImportFailed() {
        // Set before the import so that its upload takes the short limit; the limit for plain
        // requests keeps its normal value.
        corvane::ApiHelper::setTimeLimits(corvane::ApiHelper::kRequestTimeLimit,
                                          std::chrono::milliseconds(2000));
        // The held answer would be a success if it arrived, so the failure below can only come
        // from the time limit.
        env->api.setAnswer(kImport, FakeAnswer::json(R"({"status":1})").heldBack());
        pickSheet();
        // Starts before the import so that its error line is caught.
        testsupport::LogCapture capture;
        auto importing = controller->importCustomers([] { QFAIL("onDone ran"); });
        // Waits until the upload has reached the server; moving the clock earlier could use up the
        // 2000 ms before the limit has begun to count.
        QVERIFY(env->api.waitForHeld(kImport, 1));
        QTRY_VERIFY(dialogOpen());
        // A second import while this one runs is ignored.
        pickSheet();
        // Ends at once although the first import is still held. The picker's count stays at 1, so
        // the second call stops before asking for a file.
        testsupport::runTask(controller->importCustomers([] {}));
        QCOMPARE(env->fakes.filePicker->requests().size(), 1);
        // The environment's clock jumps exactly to the limit, with no real waiting.
        env->clock.advance(2000);
        testsupport::runTask(std::move(importing));
        QVERIFY2(app->toastText().startsWith(u"Import failed: Multipart Error: "_qs),
                 qPrintable(app->toastText()));
        // One line for two calls: the ignored import logs no error of its own.
        QCOMPARE(capture.withStart(u"Error importing customers: "_qs).size(), 1);
        QVERIFY(!controller->isImporting.get());
        QTRY_VERIFY(!dialogOpen());
        // Let go only after the checks, so a late answer cannot change the outcome they look at.
        env->api.releaseHeld();
    }

    void exportChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("action");
        QTest::newRow("print") << "print"
                               << "pdf"
                               << "print";
        QTest::newRow("whatsapp") << "whatsapp"
                                  << "excel"
                                  << "whatsapp";
        QTest::newRow("pdf") << "pdf"
                             << "pdf"
                             << "download";
        QTest::newRow("excel") << "excel"
                               << "excel"
                               << "download";
        // A choice without a rule of its own becomes the format unchanged, with download as the
        // action: "csv" gives csv and download.
        QTest::newRow("other kept") << "csv"
                                    << "csv"
                                    << "download";
    }
    void exportChoice() {
        QFETCH(QString, choice);
        QFETCH(QString, format);
        QFETCH(QString, action);
        // The pair holds the format first and the action second; both are strings, so a swap would
        // still compile.
        const auto [f, a] = ImportExportController::exportChoice(choice);
        QCOMPARE(f, format);
        QCOMPARE(a, action);
    }

    void kindsShareEndpoints_data() {
        // The kind travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("import");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("title");
        using K = ImportExportController::Kind;
        QTest::newRow("customers") << int(K::Customers) << "customer_import"
                                   << "customer_sample_file_export"
                                   << "Customer Sample";
        // Accounts and customers share both endpoints and differ only in the title, so the title
        // is what tells these two rows apart.
        QTest::newRow("accounts") << int(K::AccountsParty) << "customer_import"
                                  << "customer_sample_file_export"
                                  << "Account Party Sample";
        QTest::newRow("vehicles") << int(K::Vehicles) << "vehicle_import"
                                  << "vehicle_sample_file_export"
                                  << "Vehicle Sample";
        QTest::newRow("complaints") << int(K::Complaints) << "complaint_import"
                                    << "complaint_sample_file_export"
                                    << "Complaint Sample";
    }
    void kindsShareEndpoints() {
        QFETCH(int, kind);
        QFETCH(QString, import);
        QFETCH(QString, sample);
        QFETCH(QString, title);
        const auto& info = ImportExportController::info(ImportExportController::Kind(kind));
        QCOMPARE(QString(info.importEndpoint), import);
        QCOMPARE(QString(info.exportEndpoint), sample);
        QCOMPARE(QString(info.title), title);
        // The PDF sample opens in the viewer under the kind's title.
        testsupport::runTask(
            controller->exportData(ImportExportController::Kind(kind), u"pdf"_qs, u"download"_qs));
        QCOMPARE(viewed.size(), 1);
        QCOMPARE(viewed.constFirst().title, title);
        // The table holds bare endpoint names. Adding "/api/" before and "?" after makes the match
        // cover the whole last path part, not just the start of a longer name.
        QVERIFY(viewed.constFirst().pdfUrl.contains(u"/api/"_qs + sample + u"?"_qs));
        QVERIFY(viewed.constFirst().pdfUrl.contains(u"format=pdf"_qs));
        QTRY_COMPARE(app->navigator.currentRoute(), u"/pdf-viewer"_qs);
        // The PDF stays inside the app; nothing goes to the external launcher.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    void excelDownloadIsSavedAndOpenedInApp() {
        // An .xlsx file (a zip archive): opened once saved.
        env->api.setAnswer(kSample, FakeAnswer::raw(QByteArray("PK\x03\x04"
                                                               "sheet",
                                                               9),
                                                    "application/octet-stream"));
        // Starts before the export so that each line logged during the download is searched for
        // the token.
        testsupport::LogCapture capture;
        testsupport::runTask(controller->exportCustomers(u"excel"_qs, u"download"_qs));
        QVERIFY(env->api.waitForRequestsTo(kSample, 1));
        const auto request = env->api.lastRequest();
        QCOMPARE(request.method, u"GET"_qs);
        QCOMPARE(request.query.queryItemValue(u"format"_qs), u"excel"_qs);
        QTRY_COMPARE(env->fakes.urlLauncher->launched().size(), 1);
        const QUrl opened = env->fakes.urlLauncher->launched().constFirst();
        // What gets opened is the saved copy on disk, not the server's address.
        QVERIFY(opened.isLocalFile());
        // The API token must show up neither in the opened address nor in the log.
        QVERIFY(!opened.toString().contains(cardtest::kToken));
        QVERIFY(!capture.joined().contains(cardtest::kToken));
    }

    void printsThePdfSample() {
        env->api.setAnswer(kSample, FakeAnswer::raw("%PDF-sample", "application/pdf"));
        // Takes the pair from exportChoice, so the test covers the way from the "print" choice to
        // the printer: format pdf, action print.
        const auto [format, action] = ImportExportController::exportChoice(u"print"_qs);
        testsupport::runTask(controller->exportCustomers(format, action));
        QTRY_COMPARE(env->fakes.pdfPrinter->jobs().size(), 1);
        // The printer must get the server's bytes unchanged.
        QCOMPARE(env->fakes.pdfPrinter->jobs().constFirst().pdf, QByteArray("%PDF-sample"));
        QCOMPARE(env->api.lastRequest().query.queryItemValue(u"format"_qs), u"pdf"_qs);
    }

    void whatsAppShareKeepsTheSpreadsheetKind_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        // The extension follows the format, "excel" giving .xlsx and "pdf" giving .pdf. The double
        // blanks belong to the expected name.
        QTest::newRow("excel") << "excel"
                               << "INV Customer Sample  Job Card No  .xlsx";
        QTest::newRow("pdf") << "pdf"
                             << "INV Customer Sample  Job Card No  .pdf";
    }
    void whatsAppShareKeepsTheSpreadsheetKind() {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        auto& channels = *env->fakes.hostChannels;
        const QString download(platform::services::host_channel::pdfDownload);
        // The fake host replies to the download call with a path, so the share can go on past it.
        channels.setAnswer(download, u"downloadPdf"_qs, u"/tmp/sample"_qs);
        testsupport::runTask(controller->exportCustomers(format, u"whatsapp"_qs));
        // The call is polled for, and the list must not be empty before constFirst reads it.
        QTRY_VERIFY(!channels.calls().isEmpty());
        const QVariantMap arguments = channels.calls().constFirst().arguments;
        QCOMPARE(arguments.value(u"fileName"_qs).toString(), fileName);
        const QString url = arguments.value(u"url"_qs).toString();
        QVERIFY(url.contains(u"/api/customer_sample_file_export?"_qs));
        QVERIFY(url.contains(u"format="_qs + format));
        // The share goes through the host channel and leaves the URL launcher untouched.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }
};

// The .moc include below has to stay after the class: a Q_OBJECT class declared in a .cpp file
// gets its meta-object code from there.
VELKORA_TEST(ImportExportTest)
#include "tst_import_export.moc"
