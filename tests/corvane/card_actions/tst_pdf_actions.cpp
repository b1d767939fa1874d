// The PDF actions of the cards: the titles the viewer reads back, the share file names and the
// one sanitiser, the desktop download into the Downloads folder (token only to the API host),
// the two shares and printing.
#include "support/test_registry.h"

#include "card_action_fixture.h"
#include "card_metatypes.h"

#include "platform/services/desktop_host_channels.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_pdf_printer.h"
#include "platform/services/host_channels.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using cardtest::Environment;
using cardtest::kNotInstalled;
using cardtest::kWhatsApp;
using cardtest::none;
using cardtest::Opt;
using cardtest::text;
using corvane::CardActionHelper;
using corvane::CardRecord;
using testsupport::FakeAnswer;

namespace {

const QString kPdfDownload(platform::services::host_channel::pdfDownload);

// The record holds getters rather than values, and text() wraps each value into one. The invoice
// address is not among the parameters; a test that needs it sets getInvoiceUrl itself.
CardRecord jobSheet(const Opt& status, const Opt& invoice, const Opt& estimate, const Opt& vehicle,
                    const Opt& jobCard, const Opt& username) {
    CardRecord record;
    record.getStatus = text(status);
    record.getInvoiceNumber = text(invoice);
    record.getEstimateNumber = text(estimate);
    record.getVehicleNumber = text(vehicle);
    record.getJobCardNumber = text(jobCard);
    record.getUsername = text(username);
    return record;
}

// Gives the message of the exception that ended the task, or an empty string when it ended
// normally. Callers compare against a text or check for non-empty.
QString runError(QCoro::Task<> task) {
    try {
        testsupport::runTask(std::move(task));
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The download itself, for the one name no share gives it: one without any extension.
std::optional<QString> download(const QString& url, const QString& name) {
    auto task = CardActionHelper::_downloadPdfToLocal(url, name);
    return testsupport::runTask(std::move(task));
}

// A job card whose PDF share names its file "Est bill.pdf", sharing the bill at `url`.
CardRecord billAt(const QString& url) {
    CardRecord record = jobSheet(none, none, none, none, none, QStringLiteral("bill"));
    record.getInvoiceUrl = text(url);
    return record;
}

// The files in `folder` now.
QStringList filesIn(const QString& folder) {
    // The filter leaves out subfolders and the "." entries, so the names can be compared directly
    // between two listings.
    return QDir(folder).entryList(QDir::Files);
}

// The file that came into `folder` since `before` was listed; none when none did.
std::optional<QString> newFileIn(const QString& folder, const QStringList& before) {
    for (const QString& name : filesIn(folder))
        if (!before.contains(name))
            return QDir(folder).filePath(name);
    return std::nullopt;
}

} // namespace

class PdfActionsTest : public QObject {
    Q_OBJECT
private:
    // Built anew by init() for each test and each row, so canned answers, recorded requests and
    // saved files do not carry over.
    std::unique_ptr<Environment> env;

    // Swaps the fake host channels for the desktop ones, so that a download really goes over HTTP
    // and into the Downloads folder. It has to run before the action. Tests that leave it out talk
    // to env->fakes.hostChannels, where answers are set by hand.
    void useDesktopHost() {
        platform::services::Services::instance().setHostChannels(
            std::make_shared<platform::services::DesktopHostChannels>());
    }
    QString apiUrl(const QString& path) const { return env->api.baseUrl() + path; }

private slots:
    void init() { env = std::make_unique<Environment>(); }
    void cleanup() { env.reset(); }

    // The invoice form "INV <number> <vehicle> Job Card No <card> <name>" is chosen by the flag or
    // by a status of delivered or closed job in any letter case. Everything else gets the estimate
    // form, where the vehicle comes first and an invoice number moves behind the job card.
    void viewerTitle_data() {
        QTest::addColumn<Opt>("invoice");
        QTest::addColumn<bool>("isInvoice");
        QTest::addColumn<Opt>("jobCard");
        QTest::addColumn<Opt>("username");
        QTest::addColumn<Opt>("status");
        QTest::addColumn<Opt>("vehicle");
        QTest::addColumn<QString>("title");
        const Opt inv = QStringLiteral("17");
        const Opt jc = QStringLiteral("305");
        const Opt name = QStringLiteral("N");
        const Opt ab = QStringLiteral("AB12");
        // The flag alone decides here: the status "pending" would give an estimate.
        QTest::newRow("invoiced by flag") << inv << true << jc << name << Opt(u"pending"_qs) << ab
                                          << "INV 17 AB12 Job Card No 305 N";
        QTest::newRow("delivered") << inv << false << jc << name << Opt(u"Delivered"_qs) << ab
                                   << "INV 17 AB12 Job Card No 305 N";
        QTest::newRow("closed job in capitals")
            << inv << false << jc << name << Opt(u"CLOSED JOB"_qs) << ab
            << "INV 17 AB12 Job Card No 305 N";
        QTest::newRow("estimate with invoice number")
            << inv << false << jc << name << Opt(u"pending"_qs) << ab
            << "Est AB12 Job Card No 305 INV 17 N";
        QTest::newRow("estimate without invoice number")
            << none << false << jc << name << none << ab << "Est AB12 Job Card No 305 N";
        // The empty name and the missing vehicle leave no double space behind: the parts are
        // joined after the blanks are dropped, giving "Est Job Card No 12 INV 9".
        QTest::newRow("blank parts dropped")
            << Opt(u"9"_qs) << false << Opt(u"12"_qs) << Opt(u""_qs) << none << none
            << "Est Job Card No 12 INV 9";
        // A number of spaces counts as missing and is dropped, but the flag still makes this an
        // invoice, so the "INV" prefix stays.
        QTest::newRow("invoice number of spaces")
            << Opt(u"   "_qs) << true << jc << name << none << ab << "INV AB12 Job Card No 305 N";
        QTest::newRow("nothing known") << none << false << none << none << none << none << "Est";
    }
    void viewerTitle() {
        QFETCH(Opt, invoice);
        QFETCH(bool, isInvoice);
        QFETCH(Opt, jobCard);
        QFETCH(Opt, username);
        QFETCH(Opt, status);
        QFETCH(Opt, vehicle);
        QFETCH(QString, title);
        QCOMPARE(CardActionHelper::generatePdfTitle(invoice, isInvoice, jobCard, username, status,
                                                    vehicle),
                 title);
    }

    void printTitle() {
        // Missing and empty differ here: a missing part prints "N/A", while an empty one is kept
        // as it is. The second case therefore ends in two spaces, one before each empty part.
        QCOMPARE(CardActionHelper::generateJobsheetPrintTitle(u"305"_qs, none, none),
                 QStringLiteral("Job Card No 305 N/A N/A"));
        QCOMPARE(CardActionHelper::generateJobsheetPrintTitle(u"305"_qs, u""_qs, u""_qs),
                 QStringLiteral("Job Card No 305  "));
        // The arguments are name then vehicle, but the title puts the vehicle first. Swapping them
        // would still compile, since both have the same type.
        QCOMPARE(CardActionHelper::generateJobsheetPrintTitle(u"305"_qs, u"Ravi"_qs, u"AB12"_qs),
                 QStringLiteral("Job Card No 305 AB12 Ravi"));
    }

    void viewPushesTheViewerRoute() {
        // Declared before the window because the page builder keeps a reference to it.
        QList<QVariantMap> pushed;
        platform::nav::RouteEntry viewer;
        viewer.name = QStringLiteral("/pdf-viewer");
        // Stands in for the real viewer: it notes the arguments of each push and returns an empty
        // page, so the test sees just what the helper handed over.
        viewer.page = [&pushed](const platform::nav::RouteSettings& settings) {
            pushed.append(settings.arguments.toMap());
            return new QWidget;
        };
        logouttest::AppWindow app({viewer});
        CardRecord record =
            jobSheet(u"delivered"_qs, u"17"_qs, none, u"AB12"_qs, u"305"_qs, u"N"_qs);
        // The spaces around the address must be gone in the pdfUrl argument checked below.
        record.getInvoiceUrl = text(u"  https://api.example/bill.pdf "_qs);
        record.getPhoneNumber = text(u"98"_qs);
        record.getDueAmount = [] { return std::optional<double>(1500); };
        CardActionHelper::handlePdfView(record);
        // The page is built from the event loop and not necessarily inside handlePdfView, so the
        // test waits for the push instead of reading the list at once.
        QVERIFY(QTest::qWaitFor([&pushed] { return !pushed.isEmpty(); }));
        const QVariantMap& args = pushed.first();
        QCOMPARE(args.value(u"pdfUrl"_qs).toString(), u"https://api.example/bill.pdf"_qs);
        QCOMPARE(args.value(u"title"_qs).toString(), u"INV 17 AB12 Job Card No 305 N"_qs);
        QCOMPARE(args.value(u"pdfDownloadUrl"_qs).toString(), QString());
        QCOMPARE(args.value(u"phoneNumber"_qs).toString(), u"98"_qs);
        // No country code getter was set on the record, so the argument has to be null rather than
        // an empty text.
        QVERIFY(args.value(u"countryCode"_qs).isNull());
        QCOMPARE(args.value(u"dueAmount"_qs).toDouble(), 1500.0);

        // A blank address opens nothing.
        record.getInvoiceUrl = text(u"  "_qs);
        // That nothing opens is proved by what follows: had this call pushed a page, entry 1 would
        // be the bill and not the jobsheet print checked below.
        CardActionHelper::handlePdfView(record);
        CardRecord print = jobSheet(none, none, none, none, u"305"_qs, none);
        print.getJobsheetPrintUrl = text(u"https://api.example/print"_qs);
        // Unlike handlePdfView, this action is a task and must be run to its end.
        testsupport::runTask(CardActionHelper::handleJobsheetPrint(print));
        QVERIFY(QTest::qWaitFor([&pushed] { return pushed.size() == 2; }));
        QCOMPARE(pushed.at(1).value(u"title"_qs).toString(), u"Job Card No 305 N/A N/A"_qs);
        QCOMPARE(pushed.at(1).value(u"pdfUrl"_qs).toString(), u"https://api.example/print"_qs);
    }

    // The two shares build their names differently. The plain share drops missing parts. The
    // WhatsApp one keeps their places: a missing vehicle or number becomes "N/A", and a missing
    // name leaves a space before ".pdf". An invoiced card without a number gets a time-based name
    // in both.
    void shareFileNames_data() {
        QTest::addColumn<bool>("whatsApp");
        QTest::addColumn<Opt>("status");
        QTest::addColumn<Opt>("invoice");
        QTest::addColumn<Opt>("estimate");
        QTest::addColumn<Opt>("vehicle");
        QTest::addColumn<Opt>("jobCard");
        QTest::addColumn<Opt>("username");
        QTest::addColumn<QString>("name");
        const Opt inv = QStringLiteral("17");
        const Opt ab = QStringLiteral("AB12");
        const Opt jc = QStringLiteral("305");
        const Opt ravi = QStringLiteral("Ravi");
        // The spaces and the capital are deliberate input: such a status must still count as
        // invoiced.
        const Opt delivered = QStringLiteral(" Delivered ");
        QTest::newRow("share: invoiced with number")
            << false << delivered << inv << none << ab << jc << ravi
            << "INV 17 AB12 Job Card No 305 Ravi.pdf";
        // An empty number is treated like a missing one, so vehicle, card and name are given up
        // for the time-based name.
        QTest::newRow("share: invoiced without number")
            << false << delivered << Opt(u""_qs) << none << ab << jc << ravi << "invoice_<ms>.pdf";
        // With no invoice number the estimate number takes its place, and the label in front of it
        // is still "INV".
        QTest::newRow("share: estimate falls back to the estimate number")
            << false << none << none << Opt(u"4"_qs) << ab << jc << ravi
            << "Est AB12 Job Card No 305 INV 4 Ravi.pdf";
        QTest::newRow("share: estimate, parts missing")
            << false << none << none << none << none << none << none << "Est.pdf";
        QTest::newRow("whatsapp: invoiced with number")
            << true << Opt(u"closed job"_qs) << inv << none << ab << jc << none
            << "INV 17 AB12 Job Card No 305 .pdf";
        QTest::newRow("whatsapp: invoiced without number")
            << true << delivered << none << none << ab << jc << ravi << "invoice_<ms>.pdf";
        QTest::newRow("whatsapp: estimate, everything missing")
            << true << none << none << Opt(u"4"_qs) << none << none << none
            << "Est N_A Job Card No N_A INV 4 .pdf"; // "N/A" holds one of the nine
        QTest::newRow("whatsapp: estimate without any number")
            << true << none << none << none << ab << jc << ravi
            << "Est AB12 Job Card No 305 INV N_A Ravi.pdf";
        // Each forbidden character becomes one underscore, with neighbours not merged: A<B>C:D
        // gives A_B_C_D, and the quote and bar that stand together in the job card give the double
        // underscore in _x__y.
        QTest::newRow("the nine characters")
            << true << none << Opt(u"1/2"_qs) << none << Opt(u"A<B>C:D"_qs) << Opt(u"\"x\"|y"_qs)
            << Opt(u"a\\b?c*"_qs) << "Est A_B_C_D Job Card No _x__y INV 1_2 a_b_c_.pdf";
    }
    void shareFileNames() {
        QFETCH(bool, whatsApp);
        QFETCH(Opt, status);
        QFETCH(Opt, invoice);
        QFETCH(Opt, estimate);
        QFETCH(Opt, vehicle);
        QFETCH(Opt, jobCard);
        QFETCH(Opt, username);
        QFETCH(QString, name);
        // The same instant goes into the expected name and into the helper, so the time-based rows
        // compare exactly.
        const qint64 ms = env->clock.now().toMSecsSinceEpoch();
        name.replace(u"<ms>"_qs, QString::number(ms));
        const CardRecord record = jobSheet(status, invoice, estimate, vehicle, jobCard, username);
        QCOMPARE(whatsApp ? CardActionHelper::pdfShareWhatsAppFileName(record, ms)
                          : CardActionHelper::pdfShareFileName(record, ms),
                 name);
    }

    void sanitiser() {
        // With true, control characters such as the tab are replaced and the length is limited;
        // with false only the nine characters are, so the tab survives while the colon does not.
        QCOMPARE(CardActionHelper::sanitizeFileName(u"a\tb:c.pdf"_qs, true), u"a_b_c.pdf"_qs);
        QCOMPARE(CardActionHelper::sanitizeFileName(u"a\tb:c.pdf"_qs, false), u"a\tb_c.pdf"_qs);
        // 246 letters and ".pdf" make 250 characters. The cut shortens the stem and not the end:
        // 196 letters and the 4 of the extension give 200.
        const QString longName = QString(246, QLatin1Char('x')) + u".pdf"_qs;
        const QString cut = CardActionHelper::sanitizeFileName(longName, true);
        QCOMPARE(cut.size(), 200);
        QVERIFY(cut.endsWith(u".pdf"_qs));
        // The limit belongs to the strict mode; without it the 250 characters pass unchanged.
        QCOMPARE(CardActionHelper::sanitizeFileName(longName, false), longName);
        // A name over the limit without a dot has no extension to keep, and the cut throws instead
        // of returning a shortened name.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 CardActionHelper::sanitizeFileName(QString(250, u'x'), true));
    }

    void longNameReachesTheHostCut() {
        auto& channels = *env->fakes.hostChannels;
        // The fake host claims to have saved the file at this path. Nothing is written; the path
        // only has to turn up again in the share call.
        channels.setAnswer(kPdfDownload, u"downloadPdf"_qs, u"/tmp/x.pdf"_qs);
        // A share whose file name (from a long owner's name) is longer than the host takes.
        CardRecord record = billAt(u"https://api.example/a.pdf"_qs);
        // "Est ", 246 letters and ".pdf" make 254 characters, which is over the limit of 200.
        record.getUsername = text(QString(246, QLatin1Char('y')));
        testsupport::runTask(CardActionHelper::handlePdfShare(record));
        // Call 0 is the download and call 1 the share; the checks below depend on that order.
        QCOMPARE(channels.calls().size(), 2);
        const QString sent = channels.calls().at(0).arguments.value(u"fileName"_qs).toString();
        QCOMPARE(sent.size(), 200);
        QVERIFY(sent.endsWith(u".pdf"_qs));
        // The host's file is what is shared.
        QCOMPARE(channels.calls().at(1).arguments.value(u"filePath"_qs).toString(),
                 u"/tmp/x.pdf"_qs);
        // Without any "." the long name fails before the host is asked.
        testsupport::LogCapture capture;
        // The sanitiser's exception does not reach the caller: the download catches it, logs it
        // and gives no path.
        QCOMPARE(download(u"https://api.example/a.pdf"_qs, QString(250, u'z')), none);
        QCOMPARE(capture.withStart(u"Error downloading PDF: "_qs).size(), 1);
        // Still the two calls of the share above, so the name failed before a third one was made.
        QCOMPARE(channels.calls().size(), 2);
    }

    void desktopDownloadSavesIntoDownloads() {
        useDesktopHost();
        const QByteArray body("%PDF-1.4 bill");
        env->api.setAnswer(u"/bill.pdf"_qs, FakeAnswer::raw(body, "application/pdf"));
        // The same bill shared twice.
        const QString downloads = env->fakes.desktopPaths->downloadsDirectory();
        // Listed afresh before each share, so that newFileIn() finds the file of that share alone.
        QStringList before = filesIn(downloads);
        testsupport::runTask(CardActionHelper::handlePdfShare(billAt(apiUrl(u"/bill.pdf"_qs))));
        const auto first = newFileIn(downloads, before);
        before = filesIn(downloads);
        testsupport::runTask(CardActionHelper::handlePdfShare(billAt(apiUrl(u"/bill.pdf"_qs))));
        const auto second = newFileIn(downloads, before);
        QVERIFY(first && second);
        QCOMPARE(QFileInfo(*first).fileName(), u"Est bill.pdf"_qs);
        // The name is taken by the first file, so the second gets a counter before the extension
        // and the first is not overwritten.
        QCOMPARE(QFileInfo(*second).fileName(), u"Est bill (1).pdf"_qs);
        QFile saved(*first);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The bytes on disk must be the answer's body unchanged.
        QCOMPARE(saved.readAll(), body);
        // This address is on the API host, so the request carries the token. The next test covers
        // the other side of the rule.
        QCOMPARE(env->api.lastRequest().header("authorization"),
                 QByteArray("Bearer ") + cardtest::kToken.toUtf8());
    }

    // Another port on the same machine already counts as another host. The token must be withheld
    // both when the address points there directly and when the API host redirects there.
    void tokenStaysWithTheApiHost_data() {
        QTest::addColumn<bool>("viaRedirect");
        QTest::newRow("another port") << false;
        QTest::newRow("redirect to another port") << true;
    }
    void tokenStaysWithTheApiHost() {
        QFETCH(bool, viaRedirect);
        useDesktopHost();
        env->other.setAnswer(u"/bill.pdf"_qs, FakeAnswer::raw("%PDF", "application/pdf"));
        FakeAnswer moved = FakeAnswer::raw("", "text/plain", 302);
        // The redirect needs an absolute address, because it leaves the server that sends it.
        moved.headers.append({"Location", (env->other.baseUrl() + u"/bill.pdf"_qs).toUtf8()});
        env->api.setAnswer(u"/moved"_qs, moved);
        const QString url =
            viaRedirect ? apiUrl(u"/moved"_qs) : env->other.baseUrl() + u"/bill.pdf"_qs;
        const QString downloads = env->fakes.desktopPaths->downloadsDirectory();
        const QStringList before = filesIn(downloads);
        testsupport::runTask(CardActionHelper::handlePdfShare(billAt(url)));
        // The download itself must still succeed without the token; refusing to fetch would
        // satisfy the header check below for the wrong reason.
        QVERIFY(newFileIn(downloads, before));
        QCOMPARE(env->other.requests().size(), 1);
        QVERIFY(env->other.lastRequest().header("authorization").isEmpty());
        // On the redirected way the first hop goes to the API host and does carry the token, so it
        // must be dropped between the two requests.
        if (viaRedirect)
            QVERIFY(!env->api.lastRequest().header("authorization").isEmpty());
    }

    // The same address is fetched twice, with the app's headers and without, and the two recorded
    // requests are compared.
    void exportDownloadSendsNoAppHeaders() {
        env->api.setAnswer(u"/export.xlsx"_qs, FakeAnswer::raw("PK", "application/octet-stream"));
        auto withHeaders = corvane::DocumentRequest::get(apiUrl(u"/export.xlsx"_qs));
        testsupport::runTask(std::move(withHeaders));
        // Kept as a copy, because the second request replaces the last one on the server.
        const auto full = env->api.lastRequest();
        QVERIFY(!full.header("authorization").isEmpty());
        // The false turns the app's headers off. They are on by default, as the first request
        // shows, and the API host's address does not bring the token back.
        auto plain = corvane::DocumentRequest::get(apiUrl(u"/export.xlsx"_qs), false);
        QCOMPARE(testsupport::runTask(std::move(plain)).body, QByteArray("PK"));
        const auto bare = env->api.lastRequest();
        QVERIFY(bare.header("authorization").isEmpty());
        // Only the HTTP client's own headers remain.
        for (const auto& [name, value] : full.headers)
            if (name.toLower().startsWith("x-"))
                QVERIFY2(bare.header(name).isEmpty(), name.constData());
    }

    // The second answer has a PDF body and type but status 500: the status decides, and a document
    // inside an error answer is not saved.
    void failedDownloadsGiveNothing_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("not found") << FakeAnswer::raw("missing", "text/plain", 404);
        QTest::newRow("server error") << FakeAnswer::raw("%PDF", "application/pdf", 500);
    }
    void failedDownloadsGiveNothing() {
        QFETCH(FakeAnswer, answer);
        useDesktopHost();
        env->api.setAnswer(u"/bill.pdf"_qs, answer);
        testsupport::LogCapture capture;
        logouttest::AppWindow app;
        CardRecord record = jobSheet(none, none, none, none, none, none);
        record.getInvoiceUrl = text(apiUrl(u"/bill.pdf"_qs));
        testsupport::runTask(CardActionHelper::handlePdfShareWhatsApp(record));
        // The WhatsApp share tells the user about a failed download with a toast, while the plain
        // share just logs it.
        QCOMPARE(app.toastText(), u"Failed to prepare PDF for sharing"_qs);
        QCOMPARE(capture.withStart(u"Platform error downloading PDF: "_qs).size(), 1);
        // The failed answer must not leave an empty or partial file behind.
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
    }

    void silentServerHitsTheLimit() {
        useDesktopHost();
        // Set on the class and not on one request, so it has to come before the download starts.
        corvane::DocumentRequest::setTransferTimeLimit(std::chrono::milliseconds(500));
        env->api.setAnswer(u"/slow.pdf"_qs, FakeAnswer::silent());
        testsupport::LogCapture capture;
        // The task is kept rather than run to its end here: the server never answers, so the test
        // must move the clock while the download is pending.
        auto task = CardActionHelper::handlePdfShare(billAt(apiUrl(u"/slow.pdf"_qs)));
        // Makes sure that the request is under way before the clock moves; advancing earlier could
        // pass the limit before there was anything to stop.
        QVERIFY(env->api.waitForRequestsTo(u"/slow.pdf"_qs, 1));
        // 600 ms of fake time is past the limit of 500, so the download ends without a real wait.
        env->clock.advance(600);
        testsupport::runTask(std::move(task));
        QCOMPARE(capture.withStart(u"Failed to prepare PDF for sharing - download returned null"_qs)
                     .size(),
                 1);
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
        // Opening the folder is the desktop's form of sharing, so it must not happen when there is
        // no file.
        QVERIFY(env->fakes.desktopPaths->openedFolders().isEmpty());
    }

    // A body over the cap ends the download as a failed one: nothing is handed back and
    // nothing is saved. A body at the cap is a document.
    void bodyOverTheCapSavesNothing() {
        useDesktopHost();
        corvane::DocumentRequest::setMaxBodyBytes(1000);
        // "%PDF-" is 5 bytes and 996 more make 1001, one over the cap.
        env->api.setAnswer(u"/big.pdf"_qs,
                           FakeAnswer::raw("%PDF-" + QByteArray(996, 'x'), "application/pdf"));
        testsupport::LogCapture capture;
        testsupport::runTask(CardActionHelper::handlePdfShare(billAt(apiUrl(u"/big.pdf"_qs))));
        QCOMPARE(capture.withStart(u"Platform error downloading PDF: "_qs).size(), 1);
        QVERIFY(capture.joined().contains(u"larger than 1000 bytes"_qs));
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
        // Exactly 1000 bytes: the cap itself is still allowed.
        env->api.setAnswer(u"/fits.pdf"_qs,
                           FakeAnswer::raw(QByteArray(1000, 'x'), "application/pdf"));
        testsupport::runTask(CardActionHelper::handlePdfShare(billAt(apiUrl(u"/fits.pdf"_qs))));
        // An empty list of earlier files will do, since the folder was just checked to be empty.
        QVERIFY(newFileIn(env->fakes.desktopPaths->downloadsDirectory(), {}));
    }

    // Data that keeps coming slowly never restarts the limit: the whole download has one.
    void slowStreamHitsTheWholeDownloadLimit() {
        useDesktopHost();
        corvane::DocumentRequest::setTransferTimeLimit(std::chrono::milliseconds(500));
        env->api.setAnswer(u"/slow.pdf"_qs, FakeAnswer::stream("application/pdf"));
        auto task = CardActionHelper::handlePdfShare(billAt(apiUrl(u"/slow.pdf"_qs)));
        QVERIFY(env->api.waitForRequestsTo(u"/slow.pdf"_qs, 1));
        // Each pass sends data and then lets 300 ms go by. No single gap reaches 500 ms, but the
        // total of 600 does, so a limit that restarted with each part would not end this download.
        for (int step = 0; step < 2; ++step) {
            QCOMPARE(env->api.sendChunk(u"/slow.pdf"_qs, "%PDF-1.4 part"), 1);
            // Lets the client take in the part before time moves on; otherwise the data might
            // arrive after the limit and prove nothing.
            logouttest::drainEvents();
            env->clock.advance(300);
        }
        testsupport::runTask(std::move(task));
        // The parts that did arrive must not be kept as a file.
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
        QVERIFY(env->fakes.desktopPaths->openedFolders().isEmpty());
    }

    // A streamed body (no announced length) is counted as it arrives: the chunk that takes it
    // over the cap ends the download, and nothing of it is saved.
    void streamedBodyOverTheCapSavesNothing() {
        useDesktopHost();
        corvane::DocumentRequest::setMaxBodyBytes(1000);
        env->api.setAnswer(u"/stream.pdf"_qs, FakeAnswer::stream("application/pdf"));
        testsupport::LogCapture capture;
        auto task = CardActionHelper::handlePdfShare(billAt(apiUrl(u"/stream.pdf"_qs)));
        QVERIFY(env->api.waitForRequestsTo(u"/stream.pdf"_qs, 1));
        // Each part is 5 + 395 = 400 bytes. After two the count is 800 and still under the cap;
        // the third makes 1200 and goes over it.
        for (int step = 0; step < 3; ++step) {
            env->api.sendChunk(u"/stream.pdf"_qs, "%PDF-" + QByteArray(395, 'x'));
            // The events have to run between the parts so that they are counted as they arrive.
            logouttest::drainEvents();
        }
        testsupport::runTask(std::move(task));
        QVERIFY(capture.joined().contains(u"larger than 1000 bytes"_qs));
        // Neither a saved file nor an opened folder may follow from a body that was cut off.
        QVERIFY(env->fakes.desktopPaths->openedFolders().isEmpty());
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
    }

    void shareOpensTheFolderOnTheDesktop() {
        useDesktopHost();
        env->api.setAnswer(u"/bill.pdf"_qs, FakeAnswer::raw("%PDF", "application/pdf"));
        testsupport::LogCapture capture;
        // There is no name, so the plain share drops that part and the file name ends right after
        // the job card number.
        CardRecord record = jobSheet(u"delivered"_qs, u"17"_qs, none, u"AB12"_qs, u"305"_qs, none);
        // The token is put into the address on purpose: the loop at the end checks that no log
        // line repeats it.
        record.getInvoiceUrl = text(apiUrl(u"/bill.pdf?userToken="_qs + cardtest::kToken));
        testsupport::runTask(CardActionHelper::handlePdfShare(record));
        const QString path =
            env->fakes.desktopPaths->downloadsDirectory() + u"/INV 17 AB12 Job Card No 305.pdf"_qs;
        QVERIFY(QFile::exists(path));
        // Exactly one folder is opened, and it is the one the file was saved in.
        QCOMPARE(env->fakes.desktopPaths->openedFolders(),
                 QStringList{env->fakes.desktopPaths->downloadsDirectory()});
        QCOMPARE(capture.withStart(u"PDF shared successfully via native share"_qs).size(), 1);
        // Looks at all captured lines and not just at the success message, because the address
        // could be logged at any step.
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(cardtest::kToken), qPrintable(line));
    }

    // The plain share reports both stops in the log alone, so the toast stays empty. The WhatsApp
    // share at the end shows a toast for the same missing address.
    void shareWithoutAddressOrDownloadStopsSilently() {
        testsupport::LogCapture capture;
        logouttest::AppWindow app;
        CardRecord record = jobSheet(none, none, none, none, none, none);
        testsupport::runTask(CardActionHelper::handlePdfShare(record));
        QCOMPARE(capture.withStart(u"No invoice URL to share"_qs).size(), 1);
        // The fake host has been given no answer for a download in this test, so an address is
        // present but no file comes back.
        record.getInvoiceUrl = text(u"https://api.example/x.pdf"_qs);
        testsupport::runTask(CardActionHelper::handlePdfShare(record));
        QCOMPARE(capture.withStart(u"Failed to prepare PDF for sharing - download returned null"_qs)
                     .size(),
                 1);
        QCOMPARE(app.toastText(), QString());
        testsupport::runTask(
            CardActionHelper::handlePdfShareWhatsApp(jobSheet(none, none, none, none, none, none)));
        QCOMPARE(app.toastText(), u"No PDF available to share"_qs);
    }

    void whatsAppShareOnTheDesktop() {
        useDesktopHost();
        env->api.setAnswer(u"/bill.pdf"_qs, FakeAnswer::raw("%PDF", "application/pdf"));
        logouttest::AppWindow app;
        CardRecord record = jobSheet(none, none, u"4"_qs, none, none, none);
        record.getInvoiceUrl = text(apiUrl(u"/bill.pdf"_qs));
        testsupport::runTask(CardActionHelper::handlePdfShareWhatsApp(record));
        // The desktop has no WhatsApp to hand the file to, so the user sees the same toast as on a
        // device without the app.
        QCOMPARE(app.toastText(), kNotInstalled);
        // Whatever was fetched on the way must not remain in the Downloads folder.
        QVERIFY(QDir(env->fakes.desktopPaths->downloadsDirectory()).isEmpty());
    }

    // The host's own message is shown for SHARE_FAILED only, with a fixed text when it has none.
    // Other codes and thrown errors get fixed texts even if they bring a message, such as "bad" or
    // "busy". The file is kept after a successful share and removed in the other outcomes,
    // cancelling included.
    void whatsAppShareOutcomes_data() {
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<QString>("errorCode"); // empty: success; "throw": another failure
        QTest::addColumn<Opt>("errorMessage");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("fileKept");
        const QStringList one{u"whatsapp"_qs};
        // Two installed apps make the helper ask which one to use. Cancelling is the user's own
        // choice, so no toast follows.
        QTest::newRow("two apps, cancelled")
            << QStringList{u"whatsapp"_qs, u"w4b"_qs} << "" << none << "" << false;
        QTest::newRow("shared") << one << "" << none << "" << true;
        QTest::newRow("share failed with message")
            << one << "SHARE_FAILED" << Opt(u"Chat not found"_qs) << "Chat not found" << false;
        QTest::newRow("share failed without message")
            << one << "SHARE_FAILED" << none << "Failed to share PDF to WhatsApp" << false;
        QTest::newRow("invalid arguments") << one << "INVALID_ARGUMENTS" << Opt(u"bad"_qs)
                                           << "Invalid file path or arguments" << false;
        QTest::newRow("another code")
            << one << "BUSY" << Opt(u"busy"_qs) << "Failed to share PDF to WhatsApp" << false;
        QTest::newRow("thrown error") << one << "throw" << Opt(u"socket closed"_qs)
                                      << "Failed to share PDF to WhatsApp" << false;
    }
    void whatsAppShareOutcomes() {
        QFETCH(QStringList, apps);
        QFETCH(QString, errorCode);
        QFETCH(Opt, errorMessage);
        QFETCH(QString, toast);
        QFETCH(bool, fileKept);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"bill.pdf"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF");
        // Closed before the action starts, so the bytes are on disk and no open handle stands in
        // the way of removing the file.
        file.close();
        auto& channels = *env->fakes.hostChannels;
        // The host answers with a real file this time, so the test can see whether the helper
        // removes it afterwards.
        channels.setAnswer(kPdfDownload, u"downloadPdf"_qs, path);
        channels.setAnswer(kWhatsApp, u"getInstalledWhatsAppApps"_qs, apps);
        // An empty code sets a plain success, "throw" a failure that is not a host error, and
        // anything else a host error with that code. The "throw" row must have a message, because
        // the optional is read without a check.
        if (errorCode.isEmpty())
            channels.setAnswer(kWhatsApp, u"shareFileToWhatsApp"_qs, QVariant());
        else if (errorCode == u"throw"_qs)
            channels.setOtherFailure(kWhatsApp, u"shareFileToWhatsApp"_qs, *errorMessage);
        else
            channels.setError(kWhatsApp, u"shareFileToWhatsApp"_qs, errorCode, errorMessage);
        testsupport::LogCapture capture;
        logouttest::AppWindow app;
        CardRecord record =
            jobSheet(u"delivered"_qs, u"17"_qs, none, u"AB12"_qs, u"305"_qs, u"R"_qs);
        record.getInvoiceUrl = text(u"https://api.example/bill.pdf"_qs);
        // The number handed over is built from both fields: the plus goes from +44, the leading
        // zeros go from "0012 345", and the space inside stays, which gives "4412 345".
        record.getCountryCode = text(u"+44"_qs);
        record.getPhoneNumber = text(u"0012 345"_qs);
        // Only started here. With two apps the task waits for the dialog, so running it to the end
        // before the click would never finish.
        auto running = CardActionHelper::handlePdfShareWhatsApp(record);
        if (apps.size() > 1) {
            // The dialog comes up after the download and the app query, so the button can only be
            // looked for once there is modal content.
            QVERIFY(QTest::qWaitFor([&app] { return app.overlays->topModalContent() != nullptr; }));
            QTest::mouseClick(app.overlays->topModalContent()->findChild<QPushButton*>(
                                  u"whatsAppDialogCancel"_qs),
                              Qt::LeftButton);
        }
        testsupport::runTask(std::move(running));
        QCOMPARE(app.toastText(), toast);
        QCOMPARE(QFile::exists(path), fileKept);
        // Host errors with a code are expected outcomes and do not use this log line; just the
        // thrown error does.
        QCOMPARE(capture.withStart(u"Error sharing PDF to WhatsApp: "_qs).size(),
                 errorCode == u"throw"_qs ? 1 : 0);
        // After a cancelled choice there is no share call to look at, and the last call would be a
        // different one.
        if (apps.size() == 1) {
            const auto share = channels.calls().last();
            QCOMPARE(share.method, u"shareFileToWhatsApp"_qs);
            QCOMPARE(share.arguments.value(u"filePath"_qs).toString(), path);
            QCOMPARE(share.arguments.value(u"phoneNumber"_qs).toString(), u"4412 345"_qs);
            QCOMPARE(share.arguments.value(u"packageName"_qs).toString(), u"com.whatsapp"_qs);
            // Call 0 is the download, which already carries the WhatsApp form of the file name.
            QCOMPARE(channels.calls().at(0).arguments.value(u"fileName"_qs).toString(),
                     u"INV 17 AB12 Job Card No 305 R.pdf"_qs);
        }
    }

    void printing() {
        testsupport::runTask(CardActionHelper::printPdf(u"INV 7"_qs, QByteArray("%PDF-a")));
        // A print job needs a name, so a missing one falls back to "Document".
        testsupport::runTask(CardActionHelper::printPdf(none, QByteArray("%PDF-b")));
        // A reference to the printer's own list, so the job printed further down shows up in it
        // without asking again.
        const auto& jobs = env->fakes.pdfPrinter->jobs();
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).jobName, u"INV 7"_qs);
        QCOMPARE(jobs.at(1).jobName, u"Document"_qs);

        env->api.setAnswer(u"/bill.pdf"_qs, FakeAnswer::raw("%PDF-c", "application/pdf"));
        // Fetches the document first and then prints it. The bytes must reach the printer
        // unchanged, and the request to the API host carries the token.
        testsupport::runTask(
            CardActionHelper::printPdfFromUrl(apiUrl(u"/bill.pdf"_qs), u"Bill"_qs));
        QCOMPARE(jobs.size(), 3);
        QCOMPARE(jobs.at(2).pdf, QByteArray("%PDF-c"));
        QCOMPARE(env->api.lastRequest().header("authorization"),
                 QByteArray("Bearer ") + cardtest::kToken.toUtf8());
    }

    void printFromUrlFailures() {
        env->api.setAnswer(u"/gone.pdf"_qs, FakeAnswer::raw("", "text/plain", 404));
        testsupport::LogCapture capture;
        const QString url = apiUrl(u"/gone.pdf?userToken="_qs + cardtest::kToken);
        // Printing from an address passes its failure on to the caller, unlike the downloads,
        // which give nothing. The message names the status and leaves out the address, whose query
        // holds the token.
        QCOMPARE(runError(CardActionHelper::printPdfFromUrl(url)),
                 u"Failed to download PDF: 404"_qs);
        // The error is logged once with the same text before it is passed on.
        QCOMPARE(capture.withStart(u"Error printing PDF from URL: Failed to download PDF: 404"_qs)
                     .size(),
                 1);
        // Nothing listens on this port, so the request fails with no status at all, which takes a
        // different path from the 404 above.
        testsupport::RefusedPort refused;
        const QString unreachable = refused.baseUrl() + u"/x.pdf?userToken="_qs + cardtest::kToken;
        // The wording of a connection error comes from the network layer, so the test asks only
        // that there is one.
        QVERIFY(!runError(CardActionHelper::printPdfFromUrl(unreachable)).isEmpty());
        // Covers both failures at once, since the capture has been running since before the first.
        // Network error texts often quote the address, and with it the token.
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(cardtest::kToken), qPrintable(line));
        // Neither failure may hand an empty or partial document to the printer.
        QVERIFY(env->fakes.pdfPrinter->jobs().isEmpty());
    }
};

VELKORA_TEST(PdfActionsTest)
#include "tst_pdf_actions.moc"
