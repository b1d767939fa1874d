// What the desktop answers itself: links of schemes without a program are not launchable, and
// the host calls a desktop can serve (the cache folder, "sharing" by opening the file's folder,
// downloads into the Downloads folder through the installed document fetcher).
#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/desktop_host_channels.h"
#include "platform/services/desktop_url_launcher.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/host_channels.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"
#include "platform/services/standard_desktop_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::services;
using testing_services::run;

namespace {

// A fetcher's answer that is ready at once. The parameters are taken by value because a coroutine
// that kept references could outlive the caller's temporaries.
QCoro::Task<FetchedDocument> answerWith(int status, QByteArray body) {
    FetchedDocument document{status, body};
    co_return document;
}

// The co_return after the throw is never reached, but it makes this function a coroutine. Without
// it the exception would leave the call itself instead of being kept in the returned task and
// thrown when that task is awaited.
QCoro::Task<FetchedDocument> failWith(QString text) {
    throw std::runtime_error(text.toStdString());
    co_return FetchedDocument{};
}

} // namespace

class DesktopAnswersTest : public QObject {
    Q_OBJECT
private:
    FakeServices fakes;
    // The fetcher is set through static functions and so is shared by the whole process. The one
    // found before a test is kept here for cleanup() to put back.
    DesktopHostChannels::DocumentFetcher saved;
    // Every address the fetcher of downloads() was asked for, in order of the calls.
    QStringList fetched;

    QVariantMap args(const QString& url, const QString& name) {
        return {{QStringLiteral("url"), url}, {QStringLiteral("fileName"), name}};
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each row starts with new
    // fakes and an empty list of fetched addresses.
    void init() {
        fakes = Services::installFakes();
        saved = DesktopHostChannels::documentFetcher();
        fetched.clear();
    }
    // Runs after a failed check too. The fetcher set in downloads() captures this object, so
    // leaving it installed would let later tests write into this one, or into an object that is
    // gone.
    void cleanup() { DesktopHostChannels::setDocumentFetcher(saved); }

    // The handler column is what the desktop would reply if it were asked. The web and mail rows
    // set it to false and must still be launchable; the file rows and the row without a scheme set
    // it to true and must still be refused. Only tel and whatsapp follow the reply.
    void launchableSchemes_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("launchable");
        QTest::newRow("web") << "https://example.in/a" << false << true;
        QTest::newRow("plain web") << "http://example.in" << false << true;
        QTest::newRow("mail") << "mailto:a@b.in" << false << true;
        // A local file opens only when the app wrote it (onlyFilesTheAppSavedOpen).
        QTest::newRow("file the app did not write") << "file:///etc/passwd" << true << false;
        QTest::newRow("file host") << "file://server/share/a.pdf" << true << false;
        QTest::newRow("tel without a program") << "tel:+449876" << false << false;
        QTest::newRow("tel with a program") << "tel:+449876" << true << true;
        QTest::newRow("whatsapp without a program") << "whatsapp://send?phone=1" << false << false;
        QTest::newRow("no scheme") << "example.in/a" << true << false;
    }
    void launchableSchemes() {
        QFETCH(QString, url);
        QFETCH(bool, handler);
        QFETCH(bool, launchable);
        QList<QUrl> asked;
        // The launcher gets its view of the desktop from this callback, so the result does not
        // depend on the programs installed on the test machine.
        const DesktopUrlLauncher launcher([&asked, handler](const QUrl& link) {
            asked.append(link);
            return handler;
        });
        QCOMPARE(launcher.canLaunch(QUrl(url)), launchable);
        // Web, mail and file links never ask the desktop.
        const QString scheme = QUrl(url).scheme();
        if (scheme == QLatin1String("file")) {
            QVERIFY(asked.isEmpty());
            return;
        }
        // These schemes depend on an installed program, so the desktop must be asked, and exactly
        // once per canLaunch() call.
        if (scheme == QLatin1String("tel") || scheme == QLatin1String("whatsapp"))
            QCOMPARE(asked.size(), 1);
        else
            QVERIFY(asked.isEmpty());
    }

    // An export the app saved opens by its file link; the same folder's other files do not.
    void onlyFilesTheAppSavedOpen() {
        // Both files lie in one folder with the same content and extension. They differ only in
        // that the first was written by saveAsNewFile(), and the launcher's callback always says
        // yes, so a refusal can only come from the check on who wrote the file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString saved = platform::services::StandardDesktopPaths::saveAsNewFile(
            dir.path(), "PDF", QStringLiteral("bill.pdf"));
        QFile other(dir.filePath(QStringLiteral("other.pdf")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("PDF");
        other.close();
        const DesktopUrlLauncher launcher([](const QUrl&) { return true; });
        QVERIFY(launcher.canLaunch(QUrl::fromLocalFile(saved)));
        QVERIFY(!launcher.canLaunch(QUrl::fromLocalFile(other.fileName())));
    }

    void cacheFolderAndShare() {
        DesktopHostChannels channels;
        const auto cache =
            run(channels.invokeMethod(QString(host_channel::pathProvider),
                                      QStringLiteral("getApplicationCacheDirectory"), {}));
        QCOMPARE(cache.value->toString(), fakes.desktopPaths->cacheDirectory());
        // The test does not create a.pdf. What it checks is which folder gets opened, and that
        // follows from the path alone.
        const QString file = fakes.desktopPaths->downloadsDirectory() + QStringLiteral("/a.pdf");
        const auto shared = run(channels.invokeMethod(
            QString(host_channel::nativeShare), QStringLiteral("shareFile"),
            {{QStringLiteral("filePath"), file}, {QStringLiteral("text"), QStringLiteral("PDF")}}));
        QVERIFY(shared.succeeded());
        QCOMPARE(fakes.desktopPaths->openedFolders(),
                 QStringList{fakes.desktopPaths->downloadsDirectory()});
        // Other methods of these channels stay unimplemented.
        QVERIFY(run(channels.invokeMethod(QString(host_channel::pathProvider),
                                          QStringLiteral("getTemporaryDirectory"), {}))
                    .failedWith<MissingPluginError>());
        QVERIFY(run(channels.invokeMethod(QString(host_channel::whatsappShare),
                                          QStringLiteral("shareFileToWhatsApp"), {}))
                    .failedWith<MissingPluginError>());
    }

    // Asks for the same file name through two channels. The first call saves bill.pdf and answers
    // with the path as a plain string. The second finds the name taken, saves bill (1).pdf and
    // answers with a map holding success and path.
    void downloads() {
        DesktopHostChannels::setDocumentFetcher([this](QString url) {
            fetched.append(url);
            return answerWith(200, QByteArray("%PDF-1"));
        });
        DesktopHostChannels channels;
        const auto first = run(
            channels.invokeMethod(QString(host_channel::pdfDownload), QStringLiteral("downloadPdf"),
                                  args(QStringLiteral("https://a/x"), QStringLiteral("bill.pdf"))));
        // The check comes before value is read, since value is empty after a failure; errorText()
        // then puts the reason in the test log.
        QVERIFY2(first.succeeded(), qPrintable(first.errorText()));
        QCOMPARE(QFileInfo(first.value->toString()).fileName(), QStringLiteral("bill.pdf"));
        const auto second = run(channels.invokeMethod(
            QString(host_channel::downloadToPublic), QStringLiteral("downloadToPublicFolder"),
            args(QStringLiteral("https://a/y"), QStringLiteral("bill.pdf"))));
        const QVariantMap answer = second.value->toMap();
        QCOMPARE(answer.value(QStringLiteral("success")), QVariant(true));
        QCOMPARE(QFileInfo(answer.value(QStringLiteral("path")).toString()).fileName(),
                 QStringLiteral("bill (1).pdf"));
        // The parentheses around the list keep the macro from splitting its arguments at the comma
        // inside the braces.
        QCOMPARE(fetched,
                 (QStringList{QStringLiteral("https://a/x"), QStringLiteral("https://a/y")}));
        // Reads the first file back from disk after the second download, so the fetched bytes must
        // have arrived there unchanged and still be there.
        QFile saved(first.value->toString());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("%PDF-1"));
    }

    // Each row breaks one thing. With a failure text the fetcher throws and the status is not
    // used, as in the row with status 0. The row without a file name has a good status of 200, so
    // its refusal must come from the arguments and not from the fetch.
    void refusedDownloads_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failure"); // the fetcher throws this when not empty
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("code");
        const QVariantMap good{{QStringLiteral("url"), QStringLiteral("https://a/x")},
                               {QStringLiteral("fileName"), QStringLiteral("x.pdf")}};
        QTest::newRow("not found") << 404 << "" << good << "DOWNLOAD_FAILED";
        QTest::newRow("no answer") << 0 << "No data received in time" << good << "DOWNLOAD_FAILED";
        QTest::newRow("no file name")
            << 200 << "" << QVariantMap{{QStringLiteral("url"), QStringLiteral("https://a/x")}}
            << "INVALID_ARGUMENTS";
    }
    void refusedDownloads() {
        QFETCH(int, status);
        QFETCH(QString, failure);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, code);
        // Copies status and failure into the callback, so it holds no references to the locals of
        // this function while it stays installed until cleanup().
        DesktopHostChannels::setDocumentFetcher([status, failure](QString) {
            return failure.isEmpty() ? answerWith(status, QByteArray("%PDF")) : failWith(failure);
        });
        DesktopHostChannels channels;
        const auto outcome = run(channels.invokeMethod(QString(host_channel::pdfDownload),
                                                       QStringLiteral("downloadPdf"), arguments));
        // Returns from the test if another exception, or none, was kept. The rethrow below
        // therefore never gets a null pointer and always lands in its catch block, where the code
        // can be compared.
        QVERIFY(outcome.failedWith<HostCallError>());
        try {
            std::rethrow_exception(outcome.error);
        } catch (const HostCallError& error) {
            QCOMPARE(error.code(), code);
            // The text thrown by the fetcher must reach the caller word for word. A missing host
            // message is read as an empty string, which differs from the failure text and so fails
            // the check.
            if (!failure.isEmpty())
                QCOMPARE(error.hostMessage().value_or(QString()), failure);
        }
        // A refused download must leave nothing behind, not even an empty or half-written file.
        // The folder belongs to the fakes installed in init(), so files of other rows cannot be in
        // it.
        QVERIFY(QDir(fakes.desktopPaths->downloadsDirectory()).isEmpty());
    }
};

// The .moc file included below holds the meta-object code of the test class. It has to be included
// here because a class with Q_OBJECT is declared in a source file and not in a header.
VELKORA_TEST(DesktopAnswersTest)
#include "tst_desktop_answers.moc"
