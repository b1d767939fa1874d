// Answers that never end or lie about their length end at the cap, and what is logged of a
// long answer is cut.
#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/api/document_request.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/hostile_http_server.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdio>
#include <functional>

using corvane::ApiException;
using corvane::ApiHelper;
using corvane::ApiResponse;
using testsupport::FakeAnswer;
using testsupport::HostileHttpServer;
using testsupport::LogCapture;

namespace {

constexpr qint64 kTestCap = 2LL * 1024 * 1024;
// What a sender offers at most before it closes the connection itself: a client without a cap
// reads all of it (and then fails on the cut body).
constexpr qint64 kOffered = 128 * kTestCap;
// A client with the cap ends the exchange near it. What the sender manages to write beyond the cap
// is the client's read buffer, the sender's queue and send buffer (each 256 KB) and the client's
// receive buffer in the kernel (which grows as the client reads: about half a megabyte on
// loopback).
constexpr qint64 kWrittenBound = kTestCap + 8LL * 1024 * 1024;

// AddressSanitizer reserves terabytes of address space: an address-space limit means nothing
// under it. Only the app's code is compiled with it (the tests are linked with its runtime), so
// the program asks whether the runtime is loaded rather than how the test itself was compiled.
bool underAddressSanitizer() {
    return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
}

// The address space under which a 4 GB endless stream once aborted the app (std::bad_alloc in
// the toolkit's network thread, exit 134).
constexpr rlim_t kAddressSpaceLimit = 3ULL * 1024 * 1024 * 1024;
constexpr qint64 kEndlessStream = 4LL * 1024 * 1024 * 1024;

QString capFailureOf(QCoro::Task<ApiResponse> task) {
    try {
        testsupport::runTask(std::move(task));
    } catch (const ApiException& error) {
        return error.message();
    }
    return {};
}

} // namespace

class AnswerCapsTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<QTemporaryDir> files;

    QCoro::Task<ApiResponse> start(const QString& url, bool multipart) {
        if (!multipart)
            return ApiHelper::request(QStringLiteral("POST"), url);
        return ApiHelper::multipartRequest(url, {.fields = boost::json::object{{"name", "Ravi"}}});
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        ApiHelper::resetSessionExpiryState();
        ApiHelper::setMaxAnswerBytes(kTestCap);
        corvane::DeviceInfoHelper::clearCache();
    }
    void cleanup() {
        ApiHelper::setMaxAnswerBytes(ApiHelper::kMaxAnswerBytes);
        corvane::DocumentRequest::setMaxBodyBytes(corvane::DocumentRequest::kMaxBodyBytes);
        corvane::DocumentRequest::setMaxPictureBytes(corvane::DocumentRequest::kMaxPictureBytes);
        ApiHelper::resetSessionExpiryState();
        clockScope.reset();
        clock.reset();
    }

    // Nothing a sender does makes the client hold more than the cap: an endless body is
    // stopped near it, a length announced beyond it ends the exchange at the headers.
    void hostileBodiesEndAtTheCap_data() {
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<bool>("endless");
        for (const bool multipart : {false, true}) {
            const char* kind = multipart ? "multipart" : "request";
            QTest::addRow("%s, endless chunks", kind) << multipart << true;
            QTest::addRow("%s, length announced over the cap", kind) << multipart << false;
        }
    }
    void hostileBodiesEndAtTheCap() {
        QFETCH(bool, multipart);
        QFETCH(bool, endless);
        HostileHttpServer server(endless ? HostileHttpServer::Shape::EndlessChunks
                                         : HostileHttpServer::Shape::LyingLength);
        QVERIFY(server.isListening());
        // A client without a cap gets a cut body (and fails otherwise) rather than memory
        // without end.
        server.setWriteLimit(kOffered);
        server.setAnnouncedBytes(kTestCap + 1);
        platform::config::AppConfig::ScopedOverride config(server.baseUrl(), server.baseUrl());

        const QString failure = capFailureOf(start(server.url("/api/list"), multipart));
        const QString size = QStringLiteral("The answer is larger than 2 MB");
        QCOMPARE(failure, multipart ? QStringLiteral("Multipart Error: ") + size
                                    : QStringLiteral("Unknown Error: ") + size);
        // The client stopped near its cap, an upload's answer as well.
        QVERIFY2(server.bytesWritten() < kWrittenBound,
                 qPrintable(QString::number(server.bytesWritten())));
    }

    // A window busy while the answer comes does not let the network thread read ahead: a
    // request with a body (an upload too) starts on a later turn of the event loop, and the
    // read buffer's size set before that once reached the network thread only when the headers
    // had been read, so that a busy window let it read the answer without a bound (hundreds of
    // MB in a second). The sender runs on a thread of its own and answers once the request has
    // reached it and the window has turned busy, for a second.
    void busyWindowKeepsTheBound_data() {
        QTest::addColumn<bool>("multipart");
        QTest::newRow("request") << false;
        QTest::newRow("multipart") << true;
    }
    void busyWindowKeepsTheBound() {
        QFETCH(bool, multipart);
        QThread senderThread;
        senderThread.start();
        QObject onSenderThread;
        onSenderThread.moveToThread(&senderThread);
        std::unique_ptr<HostileHttpServer> server;
        const auto onSender = [&onSenderThread](const std::function<void()>& work) {
            QMetaObject::invokeMethod(&onSenderThread, work, Qt::BlockingQueuedConnection);
        };
        onSender([&server] {
            server = std::make_unique<HostileHttpServer>(HostileHttpServer::Shape::EndlessChunks);
            server->setWriteLimit(kOffered);
            server->hold();
        });
        const auto stopSender = qScopeGuard([&] {
            onSender([&server] { server.reset(); });
            senderThread.quit();
            senderThread.wait();
        });
        QVERIFY(server->isListening());
        platform::config::AppConfig::ScopedOverride config(server->baseUrl(), server->baseUrl());

        QCoro::Task<ApiResponse> request = start(server->url("/api/list"), multipart);
        QTRY_COMPARE(server->requestCount(), 1);
        QCoreApplication::processEvents();
        // Busy: nothing of the app runs while the answer comes.
        QMetaObject::invokeMethod(&onSenderThread, [&server] { server->release(); });
        QThread::msleep(1000);
        const QString failure = capFailureOf(std::move(request));
        QVERIFY2(failure.endsWith(QStringLiteral("The answer is larger than 2 MB")),
                 qPrintable(failure));
        QVERIFY2(server->bytesWritten() < kWrittenBound,
                 qPrintable(QString::number(server->bytesWritten())));
    }

    // Downloads alike: a document's body goes to a temporary file as it comes and a picture's
    // is counted in memory; over the cap the download fails with the size and leaves no file.
    void hostileDownloadsEndAtTheCap_data() {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("endless");
        for (const bool picture : {false, true}) {
            const char* kind = picture ? "picture" : "document";
            QTest::addRow("%s, endless chunks", kind) << picture << true;
            QTest::addRow("%s, length announced over the cap", kind) << picture << false;
        }
    }
    void hostileDownloadsEndAtTheCap() {
        QFETCH(bool, picture);
        QFETCH(bool, endless);
        corvane::DocumentRequest::setMaxBodyBytes(kTestCap);
        corvane::DocumentRequest::setMaxPictureBytes(kTestCap);
        HostileHttpServer server(endless ? HostileHttpServer::Shape::EndlessChunks
                                         : HostileHttpServer::Shape::LyingLength);
        QVERIFY(server.isListening());
        server.setContentType(picture ? "image/png" : "application/pdf");
        server.setWriteLimit(kOffered);
        server.setAnnouncedBytes(kTestCap + 1);
        platform::config::AppConfig::ScopedOverride config(server.baseUrl(), server.baseUrl());

        const QString url = server.url("/bill.pdf");
        QString failure;
        try {
            testsupport::runTask(picture ? corvane::DocumentRequest::getPicture(url)
                                         : corvane::DocumentRequest::get(url));
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        const QString expected = picture ? QStringLiteral("The picture is larger than 2 MB: ")
                                         : QStringLiteral("The document is larger than 2 MB: ");
        QCOMPARE(failure, expected + url);
        QVERIFY2(server.bytesWritten() < kWrittenBound,
                 qPrintable(QString::number(server.bytesWritten())));
        const QDir temporary(fakes.desktopPaths->temporaryDirectory());
        QCOMPARE(temporary.entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A document within the cap comes whole, and its temporary file goes.
    void documentWithinTheCapIsRead() {
        testsupport::FakeApiServer api;
        platform::config::AppConfig::ScopedOverride config(api.baseUrl(), api.baseUrl());
        const QByteArray pdf = "%PDF-1.4 " + QByteArray(300000, 'p');
        api.setAnswer("/bill.pdf", FakeAnswer::raw(pdf, "application/pdf"));
        const corvane::DocumentAnswer answer =
            testsupport::runTask(corvane::DocumentRequest::get(api.baseUrl() + "/bill.pdf"));
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(answer.body, pdf);
        const QDir temporary(fakes.desktopPaths->temporaryDirectory());
        QCOMPARE(temporary.entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A download follows a redirect only to a web address: one to a local file came back as the
    // document (a file of this machine, status 200), one to data or to the app's resources
    // was fetched too. Each is refused before it is read; a web address is still followed.
    void downloadsFollowOnlyWebAddresses_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        QTest::newRow("local file") << "file:///etc/hostname" << false;
        QTest::newRow("local file with a host") << "file://localhost/etc/hostname" << false;
        QTest::newRow("data") << "data:application/pdf,%25PDF-1.4" << false;
        QTest::newRow("the app's resource") << "qrc:/fonts/x.ttf" << false;
        QTest::newRow("a share") << "smb://host/share/bill.pdf" << false;
        QTest::newRow("web address") << "/bill.pdf" << true;
    }
    void downloadsFollowOnlyWebAddresses() {
        QFETCH(QString, target);
        QFETCH(bool, followed);
        testsupport::FakeApiServer api;
        platform::config::AppConfig::ScopedOverride config(api.baseUrl(), api.baseUrl());
        FakeAnswer moved = FakeAnswer::raw("", "text/plain", 302);
        moved.headers.append({QByteArray("Location"), target.toUtf8()});
        api.setAnswer("/moved", moved);
        api.setAnswer("/bill.pdf", FakeAnswer::raw("%PDF-1.4 bill", "application/pdf"));
        QString failure;
        QByteArray body;
        try {
            body =
                testsupport::runTask(corvane::DocumentRequest::get(api.baseUrl() + "/moved")).body;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        if (followed) {
            QCOMPARE(body, QByteArray("%PDF-1.4 bill"));
        } else {
            QCOMPARE(failure,
                     QStringLiteral("This link cannot be opened: ") + QUrl(target).toString());
            QVERIFY(body.isEmpty());
        }
    }

    // An answer at the cap is an answer.
    void answerAtTheCapIsRead() {
        testsupport::FakeApiServer api;
        platform::config::AppConfig::ScopedOverride config(api.baseUrl(), api.baseUrl());
        const QByteArray head = "{\"status\":1,\"data\":\"";
        const QByteArray body = head + QByteArray(kTestCap - head.size() - 2, 'x') + "\"}";
        QCOMPARE(body.size(), kTestCap);
        api.setAnswer("/api/list", FakeAnswer::json(body));
        const ApiResponse answer =
            testsupport::runTask(ApiHelper::request("POST", api.baseUrl() + "/api/list"));
        QCOMPARE(answer.bodyBytes.size(), kTestCap);
        QVERIFY(answer.json);
    }

    // Under the address space a 4 GB endless stream once exhausted, the request path with its
    // real cap ends the exchange with the size text, and the program ends normally. The
    // request runs in a child program of this test (EndlessAnswerChild) under that limit.
    void endlessStreamUnderAnAddressSpaceLimit() {
        if (underAddressSanitizer())
            QSKIP("an address-space limit means nothing under AddressSanitizer");
        HostileHttpServer server(HostileHttpServer::Shape::EndlessChunks);
        QVERIFY(server.isListening());
        server.setChunkBytes(1024 * 1024);
        server.setWriteLimit(kEndlessStream);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKORA_ENDLESS_BASE_URL"), server.baseUrl());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setChildProcessModifier([] {
            const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        });
        QEventLoop loop;
        connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("EndlessAnswerChild")});
        // The server writes while the child reads: this loop serves both until the child ends.
        if (child.state() != QProcess::NotRunning)
            loop.exec();
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral(
                     "Endless answer: Unknown Error: The answer is larger than 32 MB")),
                 qPrintable(output));
        QVERIFY2(server.bytesWritten() < kEndlessStream / 4,
                 qPrintable(QString::number(server.bytesWritten())));
    }

    // A long body goes to the log as its first 16,000 characters and a count of the rest, in
    // pieces of 800: an answer (masked on the tree it was read into) and a request body.
    void longBodiesAreCutInTheLog_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("withSecret");
        QTest::newRow("answer") << true << false;
        QTest::newRow("answer with a secret") << true << true;
        QTest::newRow("request body") << false << false;
    }
    void longBodiesAreCutInTheLog() {
        QFETCH(bool, answer);
        QFETCH(bool, withSecret);
        testsupport::FakeApiServer api;
        platform::config::AppConfig::ScopedOverride config(api.baseUrl(), api.baseUrl());
        // 20,000 characters in all, ₹ signs among them (one character, three bytes).
        const QByteArray secret = withSecret ? "\"otp\":\"482913\"," : "";
        const QByteArray head = "{\"status\":1," + secret + "\"data\":\"";
        QString filler;
        while (filler.size() < 20000 - head.size() - 2 - 3)
            filler += QStringLiteral("ab₹");
        const QByteArray body = head + filler.toUtf8() + "\"}";
        const qsizetype characters = QString::fromUtf8(body).size();
        QVERIFY(characters > 19990 && characters <= 20000);
        api.setAnswer("/api/list", FakeAnswer::json(answer ? body : QByteArray("{\"status\":1}")));
        LogCapture log;
        ApiHelper::RequestOptions options;
        if (!answer)
            options.body =
                boost::json::parse(std::string_view(body.constData(), body.size())).as_object();
        const ApiResponse got = testsupport::runTask(
            ApiHelper::request("POST", api.baseUrl() + "/api/list", std::move(options)));
        QCOMPARE(got.statusCode, 200);

        const QString start =
            answer ? QStringLiteral("Response Body → ") : QStringLiteral("Body → ");
        const QStringList texts = log.texts();
        qsizetype at = -1;
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (texts.at(i).startsWith(QStringLiteral("[VELKORA] ") + start))
                at = i;
        QVERIFY(at >= 0);
        QStringList pieces{texts.at(at)};
        while (at + 1 < texts.size() &&
               texts.at(at + 1).startsWith(QStringLiteral("[VELKORA] [CONTINUED] ")))
            pieces.append(texts.at(++at));
        // The prefix and 16,000 characters in pieces of 800, the last with the count of the
        // rest.
        QCOMPARE(pieces.size(), 21);
        const qsizetype logged = withSecret ? characters - 3 : characters; // "482913" is "***"
        QVERIFY2(
            pieces.last().endsWith(QStringLiteral("... (%1 more characters)").arg(logged - 16000)),
            qPrintable(pieces.last()));
        if (withSecret)
            QVERIFY(!log.joined().contains(QLatin1String("482913")));
    }
};

VELKORA_TEST(AnswerCapsTest)

// Run only as the child program of endlessStreamUnderAnAddressSpaceLimit (not a case of CTest):
// one request, with the real cap, to the endless stream its parent serves.
class EndlessAnswerChild : public QObject {
    Q_OBJECT
private slots:
    void requestEndsAtTheCap() {
        const QString base = qEnvironmentVariable("VELKORA_ENDLESS_BASE_URL");
        QVERIFY(!base.isEmpty());
        platform::services::FakeServices fakes = platform::services::Services::installFakes();
        corvane::DeviceInfoHelper::clearCache();
        platform::config::AppConfig::ScopedOverride config(base, base);
        const QString failure =
            capFailureOf(ApiHelper::request(QStringLiteral("POST"), base + "/api/list"));
        std::printf("Endless answer: %s\n", qPrintable(failure));
        std::fflush(stdout);
        QCOMPARE(failure, QStringLiteral("Unknown Error: The answer is larger than 32 MB"));
    }
};

namespace {
const testsupport::TestRegistrar endlessAnswerChildRegistrar{
    "EndlessAnswerChild", [] { return std::unique_ptr<QObject>(new EndlessAnswerChild); }, true};
} // namespace
#include "tst_answer_caps.moc"
