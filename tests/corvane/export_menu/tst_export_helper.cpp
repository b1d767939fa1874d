// The export URL (token, the caller's parameters in order, the device headers; values encoded,
// names not) and the in-app export download: saved in Downloads under the server's name and
// opened, with no app header sent and the token never in the log.
#include "support/test_registry.h"

#include "corvane/card_actions/card_action_fixture.h"

#include "corvane/utils/helper/export_helper.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using corvane::ExportHelper;
using corvane::ExportParams;
using testsupport::FakeAnswer;

// Lets a parameter list be a column type in the data tables below. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(ExportParams)

namespace {

// Both the set and the order count: url() compares this whole list with the names left at the end
// of the URL, so a missing, extra or moved header fails the test.
const QStringList kDeviceHeaders{u"x-device"_qs,         u"x-devicename"_qs, u"x-version"_qs,
                                 u"x-androidversion"_qs, u"x-device-id"_qs,  u"x-serial-number"_qs};

// Runs the asynchronous URL building to its end, so the tests can compare a plain string.
QString exportUrl(const QString& endpoint, const ExportParams& params) {
    return testsupport::runTask(ExportHelper::getExportUrl(endpoint, params));
}

// The "name=value" pieces after the base URL and endpoint.
QStringList piecesAfter(const QString& url, const QString& start) {
    // A wrong start comes back as one marker piece, because the QTest check macros return without
    // a value and do not fit a function that returns a list. The caller's QCOMPARE then prints the
    // marker as the actual value.
    if (!url.startsWith(start))
        return {u"<url does not start with "_qs + start + u">"_qs};
    // Splitting at every & works because an & inside a value is encoded as %26. For the
    // ledger_export row the start ends in "?", and the first piece left is "userToken=".
    return url.mid(start.size()).split(u'&');
}

} // namespace

// Runs ExportHelper against the fake server, downloads folder and URL launcher held by env. The
// URL tests inspect the returned string; the export tests inspect what was requested, saved,
// launched and logged.
class ExportHelperTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<cardtest::Environment> env;

    // An empty optional removes the stored entry, which is a different case from storing an empty
    // token.
    void setToken(const std::optional<QString>& token) {
        if (token)
            env->fakes.secureStore->setEntry(corvane::Constants::kAccessToken, *token);
        else
            testsupport::runTask(env->fakes.secureStore->remove(corvane::Constants::kAccessToken));
        // Comes after the store has changed, so that a token the session already holds cannot
        // stand in for the new stored state.
        corvane::Session::forgetAccessToken();
    }

private slots:
    // QTest calls init and cleanup around each data row as well, so the counts of saved files,
    // launches and requests start from a new environment in each row.
    void init() { env = std::make_unique<cardtest::Environment>(); }
    void cleanup() { env.reset(); }

    void url_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<ExportParams>("params");
        QTest::addColumn<QString>("separator");   // what follows the endpoint
        QTest::addColumn<QStringList>("leading"); // the pieces before the device headers
        QTest::newRow("plain endpoint")
            << "customer_sample_file_export" << std::optional<QString>(cardtest::kToken)
            << ExportParams{{u"format"_qs, u"excel"_qs}} << "?"
            << QStringList{u"userToken=tok-secret-123"_qs, u"format=excel"_qs};
        // The endpoint already opens the query, so the token has to be joined with & instead of a
        // second "?".
        QTest::newRow("endpoint holding ?")
            << "voucher_export?type=sales" << std::optional<QString>(cardtest::kToken)
            << ExportParams{{u"format"_qs, u"pdf"_qs}} << "&"
            << QStringList{u"userToken=tok-secret-123"_qs, u"format=pdf"_qs};
        // Without a token the userToken parameter stays in the URL with an empty value. The device
        // headers then follow it directly, as there are no caller parameters.
        QTest::newRow("no stored token") << "ledger_export" << std::optional<QString>()
                                         << ExportParams{} << "?" << QStringList{u"userToken="_qs};
        // In values a space becomes %20, & becomes %26, / becomes %2F and é its two UTF-8 bytes
        // %C3%A9, while the apostrophe stays. The name "from date" keeps its raw space, and an
        // empty value still gives "a=". The names are not in alphabetical order, so sorting them
        // would fail this row.
        QTest::newRow("values encoded, names kept, order kept")
            << "report_export" << std::optional<QString>(u"a b&c'd/é"_qs)
            << ExportParams{{u"to_date"_qs, u"31/03/2026"_qs},
                            {u"name"_qs, u"A & B's café"_qs},
                            {u"from date"_qs, u"x"_qs},
                            {u"a"_qs, u""_qs}}
            << "?"
            << QStringList{u"userToken=a%20b%26c'd%2F%C3%A9"_qs, u"to_date=31%2F03%2F2026"_qs,
                           u"name=A%20%26%20B's%20caf%C3%A9"_qs, u"from date=x"_qs, u"a="_qs};
    }
    void url() {
        QFETCH(QString, endpoint);
        QFETCH(std::optional<QString>, token);
        QFETCH(ExportParams, params);
        QFETCH(QString, separator);
        QFETCH(QStringList, leading);
        setToken(token);
        const QString url = exportUrl(endpoint, params);
        // The expected start includes the separator, so a wrong "?" or "&" after the endpoint
        // already fails here.
        const QStringList pieces =
            piecesAfter(url, env->api.baseUrl() + u"/api/"_qs + endpoint + separator);
        // mid() stops at the end of a short list, so a URL with too few pieces fails the
        // comparison without reading past the end.
        QCOMPARE(pieces.mid(0, leading.size()), leading);
        QStringList names;
        // The pieces after the leading ones must be the device headers. Their values depend on the
        // environment, so just the part before the first = is kept.
        for (const QString& piece : pieces.mid(leading.size()))
            names.append(piece.section(u'=', 0, 0));
        QCOMPARE(names, kDeviceHeaders);
        // The device headers travel as query parameters, but these two request headers must not be
        // copied into the URL along with them.
        QVERIFY(!url.contains(u"Authorization"_qs, Qt::CaseInsensitive));
        QVERIFY(!url.contains(u"Accept"_qs));
    }

    void exportSavesAndOpensTheFile() {
        const QString path = u"/api/customer_export"_qs;
        // Four signature bytes and the five letters of "sheet" make the length 9. The spreadsheet
        // signature lets the saved file count as an Excel file and be opened.
        const QByteArray sheet("PK\x03\x04sheet", 9);
        env->api.setAnswer(path, FakeAnswer::raw(sheet, "application/vnd.ms-excel")
                                     .withHeader("Content-Disposition",
                                                 "attachment; filename=\"customers.xlsx\""));
        testsupport::LogCapture capture;
        const ExportParams params{{u"format"_qs, u"excel"_qs}};
        // The same export runs twice under the same server name, to show that the second file gets
        // a name of its own.
        testsupport::runTask(ExportHelper::exportFile(u"customer_export"_qs, params));
        testsupport::runTask(ExportHelper::exportFile(u"customer_export"_qs, params));

        const QString downloads = env->fakes.desktopPaths->downloadsDirectory();
        QFile saved(QDir(downloads).filePath(u"customers.xlsx"_qs));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), sheet);
        // The second export does not replace the first.
        QCOMPARE(QDir(downloads).entryList(QDir::Files).size(), 2);
        // Launches are kept in order, so the first entry belongs to the first export, the one that
        // got the server's name unchanged.
        const auto& launched = env->fakes.urlLauncher->launched();
        QCOMPARE(launched.size(), 2);
        QVERIFY(launched.first().isLocalFile());
        QCOMPARE(QFileInfo(launched.first().toLocalFile()).fileName(), u"customers.xlsx"_qs);

        const auto requests = env->api.requestsTo(path);
        QCOMPARE(requests.size(), 2);
        // The token goes in the query and the app's own headers stay out of the request, for the
        // repeated export as well.
        for (const auto& request : requests) {
            QCOMPARE(request.method, u"GET"_qs);
            QVERIFY(request.header("authorization").isEmpty());
            QVERIFY(request.header("x-device").isEmpty());
            QCOMPARE(request.query.queryItemValue(u"userToken"_qs), cardtest::kToken);
            QCOMPARE(request.query.queryItemValue(u"format"_qs), u"excel"_qs);
        }
        // The captured log covers both exports. The count that follows proves that they did log,
        // so the missing token is not just the result of an empty log.
        QVERIFY(!capture.joined().contains(cardtest::kToken));
        QCOMPARE(capture.withStart(u"Exporting file via ExportHelper: "_qs).size(), 2);
    }

    // With no name from the server, the file is called after the endpoint, and the format
    // parameter picks the extension; a missing format counts as Excel.
    void savedNameWithoutDisposition_data() {
        QTest::addColumn<ExportParams>("params");
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << ExportParams{{u"format"_qs, u"pdf"_qs}} << "due_export.pdf";
        QTest::newRow("excel") << ExportParams{{u"format"_qs, u"excel"_qs}} << "due_export.xlsx";
        QTest::newRow("no format") << ExportParams{} << "due_export.xlsx";
    }
    void savedNameWithoutDisposition() {
        QFETCH(ExportParams, params);
        QFETCH(QString, name);
        // The content type is PDF in all three rows, yet two of them expect .xlsx, which shows
        // that the extension does not come from the answer's type.
        env->api.setAnswer(u"/api/due_export"_qs, FakeAnswer::raw("data", "application/pdf"));
        testsupport::runTask(ExportHelper::exportFile(u"due_export"_qs, params));
        QVERIFY(QFile::exists(QDir(env->fakes.desktopPaths->downloadsDirectory()).filePath(name)));
    }

    // A name the server gives keeps only its base; the extension is the export's own, and the
    // file is opened only when the answer is that kind of file.
    void serverNamedFileKeepsTheExportKind_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("serverName");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<bool>("opened");
        // The bodies start with the signature of their kind, since the decision to open looks at
        // the content as well as at the content type.
        const QByteArray pdf("%PDF-1.7 report");
        const QByteArray zip("PK\x03\x04rows", 8);
        // The base "report" is kept and .exe gives way to the .pdf of the requested format.
        QTest::newRow("exe name, pdf body")
            << "pdf" << QByteArray("report.exe") << QByteArray("application/pdf") << pdf
            << "report.pdf" << true;
        // The type and the final name say PDF but the bytes do not, so the file is saved and not
        // opened. The explicit length 11 is needed because the body holds a zero byte, where a
        // plain C string would end after three bytes.
        QTest::newRow("exe name, program body")
            << "pdf" << QByteArray("report.exe") << QByteArray("application/pdf")
            << QByteArray("MZ\x90\x00program", 11) << "report.pdf" << false;
        // Here the name and the body are right, and the web page type alone is enough to stop the
        // opening.
        QTest::newRow("pdf body sent as a web page")
            << "pdf" << QByteArray("report.pdf") << QByteArray("text/html") << pdf << "report.pdf"
            << false;
        // A generic type leaves the decision to the body. The base ends at the first dot, so
        // "a.b.c" becomes "a" and not "a.b".
        QTest::newRow("generic type, pdf body")
            << "pdf" << QByteArray("a.b.c") << QByteArray("application/octet-stream") << pdf
            << "a.pdf" << true;
        // The folder parts before the last backslash are dropped, so the file stays inside
        // Downloads as "evil" with the Excel extension.
        QTest::newRow("folders in the name")
            << "excel" << QByteArray("..\\..\\evil.bat") << QByteArray("application/vnd.ms-excel")
            << zip << "evil.xlsx" << true;
        // The leading dot goes first; otherwise the base before the first dot would be empty. A
        // csv body has no signature to match and is opened as plain text.
        QTest::newRow("hidden name") << "csv" << QByteArray(".profile") << QByteArray("text/csv")
                                     << QByteArray("a,b") << "profile.csv" << true;
    }
    void serverNamedFileKeepsTheExportKind() {
        QFETCH(QString, format);
        QFETCH(QByteArray, serverName);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, savedName);
        QFETCH(bool, opened);
        env->api.setAnswer(
            u"/api/report_export"_qs,
            FakeAnswer::raw(body, contentType)
                .withHeader("Content-Disposition", "attachment; filename=\"" + serverName + "\""));
        testsupport::LogCapture capture;
        testsupport::runTask(
            ExportHelper::exportFile(u"report_export"_qs, {{u"format"_qs, format}}));
        const QDir downloads(env->fakes.desktopPaths->downloadsDirectory());
        // Compares the complete listing, so a leftover partial file or a second copy fails too.
        // The listing leaves out hidden files, so a name that kept its leading dot would not be
        // found.
        QCOMPARE(downloads.entryList(QDir::Files), QStringList{savedName});
        const auto& launched = env->fakes.urlLauncher->launched();
        // A file that is not opened has to leave one log line, so the refusal can be noticed.
        QCOMPARE(launched.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(launched.first(), QUrl::fromLocalFile(downloads.filePath(savedName)));
        else
            QCOMPARE(capture.withStart(u"Could not launch export URL: "_qs).size(), 1);
    }

    // A download that fails part way leaves no file behind.
    void interruptedExportSavesNothing() {
        // The body is 5 + 200 = 205 bytes, so the download passes the limit of 100 and breaks off
        // after it has begun.
        corvane::DocumentRequest::setMaxBodyBytes(100);
        env->api.setAnswer(u"/api/due_export"_qs,
                           FakeAnswer::raw("%PDF-" + QByteArray(200, 'x'), "application/pdf"));
        testsupport::LogCapture capture;
        testsupport::runTask(
            ExportHelper::exportFile(u"due_export"_qs, {{u"format"_qs, u"pdf"_qs}}));
        QCOMPARE(capture.withStart(u"Could not launch export URL: "_qs).size(), 1);
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    void dispositionNames() {
        // When both forms are present, the encoded filename* wins over the plain filename,
        // whichever value the latter has. Its percent codes are decoded as UTF-8.
        QCOMPARE(ExportHelper::fileNameFromDisposition(
                     u"attachment; filename*=UTF-8''caf%C3%A9%20list.pdf; filename=x.pdf"_qs),
                 u"café list.pdf"_qs);
        QCOMPARE(ExportHelper::fileNameFromDisposition(u"attachment; filename=plain.xlsx"_qs),
                 u"plain.xlsx"_qs);
        // A disposition without a name gives an empty string, not a made-up name.
        QCOMPARE(ExportHelper::fileNameFromDisposition(u"inline"_qs), QString());
    }

    void failedExportSavesNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("launchFails");
        QTest::newRow("HTTP 500") << 500 << false;
        QTest::newRow("no program opens the file") << 200 << true;
    }
    void failedExportSavesNothing() {
        QFETCH(int, status);
        QFETCH(bool, launchFails);
        env->fakes.urlLauncher->setLaunchSucceeds(!launchFails);
        env->api.setAnswer(u"/api/due_export"_qs, FakeAnswer::raw("oops", "text/plain", status));
        testsupport::LogCapture capture;
        testsupport::runTask(
            ExportHelper::exportFile(u"due_export"_qs, {{u"format"_qs, u"pdf"_qs}}));
        // Both rows must log one failure that names the endpoint, so the reader can tell which
        // export failed without the token showing up.
        const QStringList failures = capture.withStart(u"Could not launch export URL: "_qs);
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().contains(u"due_export"_qs));
        QVERIFY(!capture.joined().contains(cardtest::kToken));
        const int saved =
            int(QDir(env->fakes.desktopPaths->downloadsDirectory()).entryList(QDir::Files).size());
        // An HTTP error leaves nothing in Downloads, while a file that arrived completely stays
        // there even though it was not opened.
        QCOMPARE(saved, launchFails ? 1 : 0);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp, and
// it has to come after the class.
VELKORA_TEST(ExportHelperTest)
#include "tst_export_helper.moc"
