/*
 * Exercises ApiHelper's requests over HTTP against a fake server and checks four things: what
 * arrives there, what the caller gets back, what is logged, and what an expiry answer does to the
 * stored session and the navigator. init() builds a fresh set of fakes, clock, server, settings
 * and navigator before a test row, and cleanup() takes them down in an order that respects their
 * dependencies. Tests set an answer for a path, run the request's coroutine to its end, then read
 * the recorded request and the captured log. ApiHelper keeps state in statics (expiry handling,
 * time limits), so both fixture slots put it back. Table tests for decoding, the token gate, media
 * types and expiry recognition call the static functions directly, with no request sent.
 */
#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

using corvane::ApiException;
using corvane::ApiHelper;
using corvane::ApiResponse;
using corvane::Constants;
using corvane::HeaderMap;
using platform::json::JsonObject;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {

// Goes through a string_view over a C string, so the text ends at its first NUL. Meant for the raw
// literals in the tests.
JsonObject object(const char* json) {
    return platform::json::parseJsonObject(std::string_view(json));
}

// Turns JSON into text so that QCOMPARE can show both sides. The comparison is therefore stricter
// than one of values: key order counts, and 0.0 does not pass for 0.
QString compact(const boost::json::value& value) {
    return platform::json::compactJson(value);
}

// The message of the ApiException that the task ends with; empty when it ends normally.
QString failureOf(QCoro::Task<ApiResponse> task) {
    // Only ApiException is turned into text. An exception of another type leaves this function, so
    // a test that expects an ApiException cannot pass on a different one.
    try {
        // The task is moved because a QCoro task cannot be copied; the answer it gives is dropped,
        // as the failure is all that matters here.
        testsupport::runTask(std::move(task));
    } catch (const ApiException& error) {
        return error.message();
    }
    // Reached when no exception came. Callers compare with a non-empty message or prefix, so a
    // request that unexpectedly succeeds fails their check.
    return {};
}

// Meets both conditions for an expired session that expiryAnswers_data spells out: a numeric
// status of 0 and a message containing "not authorized" in some letter case. Shared by the tests
// that need expiry to happen, or to be ignored.
const QByteArray kExpired = R"({"status":0,"message":"Token Not Authorized, please login"})";

} // namespace

// Qt Test finds the private slots by name and runs init() before and cleanup() after every row of
// a test, on this one object. A slot named like a test plus _data fills the rows that QFETCH
// reads. Members therefore hold state for a single row; anything meant to last longer would be
// lost in init().
class ApiHelperTest : public QObject {
    Q_OBJECT
private:
    // Handles to the fake services. Tests prepare stored values through them before a request and
    // look at the same objects afterwards.
    platform::services::FakeServices fakes;
    // Has to outlive clockScope, which is built on a reference to it. Time moves only when a test
    // calls advance(), so waits of many seconds cost none.
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    // Stands for the API host: config is built from its address, so a request through url() counts
    // as one to the API itself.
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::unique_ptr<platform::nav::Navigator> navigator;
    // Upload files live here and vanish with the directory when cleanup() resets it.
    std::unique_ptr<QTemporaryDir> files;

    // Plain joining, so the path must begin with a slash. Valid only after init() has started the
    // server.
    QString url(const QString& path) const { return server->baseUrl() + path; }

    ApiResponse call(const QString& method, const QString& path) {
        return call(method, path, ApiHelper::RequestOptions());
    }
    // Waits until the coroutine has ended and returns its answer. An ApiException passes straight
    // through to the test, so tests that expect one use failureOf() instead. The method's spelling
    // is handed on untouched, which the methods test relies on.
    ApiResponse call(const QString& method, const QString& path,
                     ApiHelper::RequestOptions options) {
        return testsupport::runTask(ApiHelper::request(method, url(path), std::move(options)));
    }

    // The QFile is closed as it goes out of scope, so the bytes are on disk before a request opens
    // the path. Empty content gives a file of length zero, which badFilesFailBeforeSending uses.
    // Writing a name a second time replaces the first content.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = files->filePath(name);
        QFile file(path);
        // QVERIFY cannot be used in a function that returns a value, since it expands to a bare
        // return; qFatal ends the run instead of handing back the path of a file that was not
        // written.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a test file");
        file.write(content);
        return path;
    }

    // Puts the values straight into the fakes, before the test's first request. A change of token
    // later in a test goes through Constants instead, as in tokenIsReadOncePerSignIn, because that
    // is the route that makes ApiHelper read again.
    void signIn(const QString& token = QStringLiteral("tok-secret-123")) {
        fakes.secureStore->setEntry(Constants::kAccessToken, token);
        fakes.preferences->setBool(Constants::kIsLoggedIn, true);
        // Login type and category belong to what expiry removes, together with the token and the
        // logged-in flag.
        fakes.preferences->setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
        fakes.preferences->setInt(Constants::kSelectedCategoryId, 2);
        // The user id and the two verification flags must survive an expiry; 42, 1 and 1 are read
        // back after it in expiryClearsTheSessionAndShowsLogin.
        fakes.preferences->setInt(Constants::kUserId, 42);
        fakes.preferences->setInt(Constants::kVerifySms, 1);
        fakes.preferences->setInt(Constants::kVerifyEmail, 1);
    }

private slots:
    // The order matters: the clock exists before its scope, the server listens before its address
    // is used, and the navigator has its routes before it is sent to one.
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening());
        // Comes after the server has started, because the port is part of baseUrl(). API and
        // gateway get the same address, so in these tests only the gateway option tells the two
        // kinds of request apart.
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        files = std::make_unique<QTemporaryDir>();
        QVERIFY(files->isValid());
        // The expiry flag is static and all tests share one process. Without the reset, an expiry
        // handled in one test would make the next one skip the redirect.
        ApiHelper::resetSessionExpiryState();
        ApiHelper::setTimeLimits(ApiHelper::kRequestTimeLimit, ApiHelper::kMultipartTimeLimit);
        // Device details are cached across requests. Clearing them lets headersSentWithToken see
        // the details it sets rather than ones remembered from an earlier test.
        corvane::DeviceInfoHelper::clearCache();

        navigator = std::make_unique<platform::nav::Navigator>();
        QList<platform::nav::RouteEntry> routes;
        // The expiry code treats "/" (splash) and "/login" as places where no redirect is needed;
        // "/home" stands for the rest of the app.
        for (const char* name : {"/", "/login", "/home"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            // A bare widget is enough, since the tests look at route names, stack depth and change
            // signals, not at page content.
            route.page = [](const platform::nav::RouteSettings&) { return new QWidget; };
            routes.append(route);
        }
        navigator->setRoutes(routes);
        // ApiHelper is given no navigator by its callers, so the redirect acts on whichever one is
        // current.
        navigator->makeCurrent();
        // Starting on an ordinary screen is needed for the expiry tests: on splash or login an
        // expired answer changes nothing.
        QVERIFY(navigator->replaceAllNamed(QStringLiteral("/home")));
    }
    // Runs after failed rows too, so an early return from a QVERIFY leaves no static state behind.
    // The rest is taken down in dependency order: the override before the server whose address it
    // holds, the clock scope before the clock it refers to.
    void cleanup() {
        ApiHelper::resetSessionExpiryState();
        ApiHelper::setTimeLimits(ApiHelper::kRequestTimeLimit, ApiHelper::kMultipartTimeLimit);
        navigator.reset();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        files.reset();
    }

    // --- request: body, headers, methods -------------------------------------------------

    void bodyFilterDropsOnlyNullAndEmptyText() {
        // Of eight entries only a (null) and b (empty text) may go. Zero, false, the empty list
        // and the empty object are real values; a filter that tested for "falsy" would lose all
        // four and the 0.0 as well.
        server->setAnswer("/api/list", FakeAnswer::json(R"({"status":1})"));
        call(
            "POST", "/api/list",
            {.body = object(R"({"a":null,"b":"","c":0,"d":false,"e":[],"f":{},"g":"x","h":0.0})")});
        const auto sent = server->lastRequest();
        QVERIFY(sent.isJson());
        QCOMPARE(compact(sent.json()),
                 QStringLiteral(R"({"c":0,"d":false,"e":[],"f":{},"g":"x","h":0.0})"));
    }

    // A name listed in keepEmpty escapes the filter whether its value is empty text or null, so a
    // form can clear a stored value. The city field is just as empty but not listed, and is
    // dropped.
    void keepEmptySendsAClearedValue() {
        server->setAnswer("/api/update", FakeAnswer::json(R"({"status":1})"));
        call("POST", "/api/update",
             {.body = object(R"({"gst_number":"","note":null,"city":""})"),
              .keepEmpty = {QStringLiteral("gst_number"), QStringLiteral("note")}});
        QCOMPARE(compact(server->lastRequest().json()),
                 QStringLiteral(R"({"gst_number":"","note":null})"));
    }

    // These rows mark the filter's limits: text is not trimmed, so a single space stays; only the
    // top level is looked at, so a null inside a nested object stays; what is left keeps its
    // order.
    void filterParamsTable_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("empty") << "{}"
                               << "{}";
        QTest::newRow("order kept") << R"({"z":1,"a":"","m":"v"})"
                                    << R"({"z":1,"m":"v"})";
        QTest::newRow("blank text kept") << R"({"a":" "})"
                                         << R"({"a":" "})";
        QTest::newRow("nested null kept") << R"({"a":{"b":null}})"
                                          << R"({"a":{"b":null}})";
    }
    void filterParamsTable() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        const JsonObject in = platform::json::parseJsonObject(input.toStdString());
        // The expected text also pins the order: z comes before m, as in the input, although
        // sorting would swap them.
        QCOMPARE(compact(ApiHelper::filterParams(in)), output);
    }

    // With no body given, a JSON POST still carries the four bytes "null" under a JSON content
    // type, rather than nothing at all. The log mentions no body in that case.
    void postWithoutBodySendsNull() {
        // The capture must exist before the request starts, as it can hold only lines written
        // during its lifetime.
        LogCapture log;
        server->setAnswer("/api/ping", FakeAnswer::json(R"({"status":1})"));
        call("POST", "/api/ping");
        const auto sent = server->lastRequest();
        QCOMPARE(sent.body, QByteArray("null"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
        QVERIFY(log.withStart(QStringLiteral("Body → ")).isEmpty());
    }

    // Pairs the caller's spelling with the one on the wire. DELETE carries a body like POST and
    // PUT; GET does not.
    void methods_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sentAs");
        QTest::addColumn<bool>("hasBody");
        QTest::newRow("post lower case") << "post"
                                         << "POST" << true;
        QTest::newRow("GET") << "GET"
                             << "GET" << false;
        QTest::newRow("Put") << "Put"
                             << "PUT" << true;
        QTest::newRow("delete") << "delete"
                                << "DELETE" << true;
    }
    void methods() {
        QFETCH(QString, method);
        QFETCH(QString, sentAs);
        QFETCH(bool, hasBody);
        LogCapture log;
        server->setAnswer("/api/item", FakeAnswer::json(R"({"status":1})"));
        // The same body is passed for every method, GET included, so that the GET row proves it is
        // left out rather than never given.
        call(method, "/api/item", {.body = object(R"({"id":5})")});
        const auto sent = server->lastRequest();
        QCOMPARE(sent.method, sentAs);
        QCOMPARE(sent.body, hasBody ? QByteArray(R"({"id":5})") : QByteArray());
        // The log keeps the caller's spelling while the wire has capitals: for "post" the line
        // reads "Request → post" and the server records POST. withStart() matches the text after
        // the [VELKORA] tag but returns the whole line, hence the tag in the expected value.
        QCOMPARE(
            log.withStart(QStringLiteral("Request → ")),
            QStringList{QStringLiteral("[VELKORA] Request → ") + method + ' ' + url("/api/item")});
        // Holds for the GET row too: its body is logged although none is sent.
        QCOMPARE(log.withStart(QStringLiteral("Body → ")),
                 QStringList{QStringLiteral(R"([VELKORA] Body → {"id":5})")});
    }

    // The method is rejected before anything goes out, and the inner error is wrapped: the prefix
    // comes from the general handler, the rest names the method as the caller wrote it.
    void unsupportedMethodFailsWithoutSending() {
        const QString failure = failureOf(ApiHelper::request("PATCH", url("/api/item")));
        QVERIFY2(failure.startsWith(QStringLiteral("Unknown Error: ")), qPrintable(failure));
        QVERIFY(failure.contains(QStringLiteral("Unsupported HTTP method: PATCH")));
        QVERIFY(server->requests().isEmpty());
    }

    // Checks the common headers together with one from the caller, which must reach the server
    // with exactly the value given.
    void headersSentWithToken() {
        signIn(QStringLiteral("tok-1"));
        // Only the first two details have values, and they come back as x-devicename and x-device.
        // The remaining three are left empty, which is why the id, serial number and Android
        // version headers are checked for presence and not for content.
        fakes.deviceInfo->setDetails(
            {QStringLiteral("ThinkPad"), QStringLiteral("desk"), {}, {}, {}});
        server->setAnswer("/api/list", FakeAnswer::json(R"({"status":1})"));
        call("POST", "/api/list",
             {.body = object(R"({"page":1})"),
              .headers = HeaderMap{{QStringLiteral("x-version"), QStringLiteral("9.9")}}});
        const auto sent = server->lastRequest();
        QCOMPARE(sent.header("authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(sent.header("accept"), QByteArray("application/json"));
        QCOMPARE(sent.header("x-devicename"), QByteArray("ThinkPad"));
        QCOMPARE(sent.header("x-device"), QByteArray("desk"));
        QCOMPARE(sent.header("x-version"), QByteArray("9.9"));
        QVERIFY(sent.hasHeader("x-device-id"));
        QVERIFY(sent.hasHeader("x-serial-number"));
        QVERIFY(sent.hasHeader("x-androidversion"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    }

    // No signIn() here, so the store has no token. The request still goes out, without an
    // Authorization header instead of one with an empty value; this is the state before login.
    void headersSentWithoutToken() {
        server->setAnswer("/api/step1", FakeAnswer::json(R"({"status":1})"));
        call("POST", "/api/step1", {.body = object(R"({"mobile":"9876543210"})")});
        const auto sent = server->lastRequest();
        QVERIFY(!sent.hasHeader("authorization"));
        QCOMPARE(sent.header("accept"), QByteArray("application/json"));
    }

    // The token is the client's alone: an "Authorization" that a caller sets, in any letter
    // case, is never sent; the API host gets the session's token instead, another host none.
    void callersAuthorizationIsNeverSent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("foreignHost");
        QTest::newRow("API host, Authorization") << "Authorization" << false;
        QTest::newRow("API host, lower case") << "authorization" << false;
        QTest::newRow("API host, upper case") << "AUTHORIZATION" << false;
        QTest::newRow("foreign host, lower case") << "authorization" << true;
        QTest::newRow("foreign host, Authorization") << "Authorization" << true;
    }
    // Each row signs in first, so a token is available in all of them. That makes the empty result
    // on the foreign host a decision by address and not a lack of a token.
    void callersAuthorizationIsNeverSent() {
        QFETCH(QString, name);
        QFETCH(bool, foreignHost);
        signIn(QStringLiteral("tok-1"));
        // A second server has an address of its own, and that is enough to make it foreign:
        // tokenGate_data shows that even a different port on the API's host is refused.
        FakeApiServer elsewhere;
        FakeApiServer& target = foreignHost ? elsewhere : *server;
        target.setAnswer("/api/x", FakeAnswer::json(R"({"status":1})"));
        testsupport::runTask(
            ApiHelper::request("POST", target.baseUrl() + "/api/x",
                               {.headers = HeaderMap{{name, QStringLiteral("Bearer other")}}}));
        const auto sent = target.lastRequest();
        QStringList values;
        // Walks the raw header list instead of asking for one header. If the caller's value were
        // sent beside the session's, header() could hide it, while the list would hold two entries
        // and fail the comparison.
        for (const auto& [header, value] : sent.headers) {
            if (header.compare("authorization", Qt::CaseInsensitive) == 0)
                values.append(QString::fromUtf8(value));
        }
        QCOMPARE(values, foreignHost ? QStringList{} : QStringList{"Bearer tok-1"});
        // The other headers of the caller still go.
        QCOMPARE(sent.header("accept"), QByteArray("application/json"));
    }

    // One secure-store read per sign-in, not one (or three) per request: ten requests share
    // the token read once; a new token or its removal makes the next request read again.
    void tokenIsReadOncePerSignIn() {
        signIn(QStringLiteral("tok-1"));
        server->setAnswer("/api/list", FakeAnswer::json(R"({"status":1})"));
        // Later checks use the difference from this count, so reads made before this point do not
        // matter.
        const int before = fakes.secureStore->readCount();
        std::vector<QCoro::Task<ApiResponse>> requests;
        // QCoro tasks start running when they are created, so all ten requests are under way
        // before the first is awaited. They must share one read even while it is still pending;
        // remembering only a finished read might not be enough.
        for (int i = 0; i < 10; ++i)
            requests.push_back(ApiHelper::request("POST", url("/api/list")));
        for (auto& request : requests)
            testsupport::runTask(std::move(request));
        // Ten requests, one read. The check on the headers that follows shows that the other nine
        // were given the token too and did not go out without it.
        QCOMPARE(fakes.secureStore->readCount() - before, 1);
        const auto sent = server->requestsTo("/api/list");
        QCOMPARE(sent.size(), 10);
        for (const auto& request : sent)
            QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-1"));

        // Writing through Constants makes the remembered token stale. The two calls after it cost
        // one read between them, which brings the total from 1 to 2.
        testsupport::runTask(Constants::writeAccessToken(QStringLiteral("tok-2")));
        call("POST", "/api/list");
        call("POST", "/api/list");
        QCOMPARE(server->lastRequest().header("authorization"), QByteArray("Bearer tok-2"));
        QCOMPARE(fakes.secureStore->readCount() - before, 2);

        // After removal the next request must look again and find nothing: the third read, and no
        // Authorization header. Without it the removed token would still go out.
        testsupport::runTask(Constants::removeAccessToken());
        call("POST", "/api/list");
        QVERIFY(!server->lastRequest().hasHeader("authorization"));
        QCOMPARE(fakes.secureStore->readCount() - before, 3);
    }

    // A request to another host carries no token, and does not even read it.
    void foreignHostGetsNoToken() {
        // Signed in on purpose, so there is a token that could be sent.
        signIn(QStringLiteral("tok-1"));
        FakeApiServer elsewhere;
        elsewhere.setAnswer("/file", FakeAnswer::json(R"({"status":1})"));
        const int before = fakes.secureStore->readCount();
        testsupport::runTask(ApiHelper::request("GET", elsewhere.baseUrl() + "/file"));
        QVERIFY(!elsewhere.lastRequest().hasHeader("authorization"));
        QVERIFY(elsewhere.lastRequest().hasHeader("x-device"));
        // An unchanged count means that the address is judged before the store is touched. The
        // check on x-device above shows that the other common headers still go to a foreign host.
        QCOMPARE(fakes.secureStore->readCount(), before);
    }

    void tokenStaysWithTheApi() {
        // Differs from the previous case in that the caller itself supplies the session's own
        // token in the headers, and it must still be taken out.
        signIn(QStringLiteral("tok-1"));
        FakeApiServer elsewhere;
        QVERIFY(elsewhere.isListening());
        elsewhere.setAnswer("/upload", FakeAnswer::json(R"({"status":1})"));
        // Even a caller that passes the common headers along does not carry the token away.
        const HeaderMap common{{QStringLiteral("Authorization"), QStringLiteral("Bearer tok-1")}};
        testsupport::runTask(
            ApiHelper::request("POST", elsewhere.baseUrl() + "/upload", {.headers = common}));
        QVERIFY(!elsewhere.lastRequest().hasHeader("authorization"));
    }

    // The server's address is a plain HTTP loopback one. As the API base it would be given the
    // token, as the loopback row of tokenGate_data shows; in gateway mode the loopback exception
    // does not apply, so HTTPS is required.
    void gatewayGetsTheTokenOnlyOverHttps() {
        signIn(QStringLiteral("tok-1"));
        server->setAnswer("/api/whatsapp/status", FakeAnswer::json(R"({"status":1})"));
        // The loopback gateway speaks plain HTTP: the token must not go there.
        call("GET", "/api/whatsapp/status", {.gateway = true});
        QCOMPARE(server->lastRequest().method, QStringLiteral("GET"));
        QVERIFY(!server->lastRequest().hasHeader("authorization"));
    }

    // The first two columns are the configured addresses, target and gateway describe the request,
    // and carries is the expected verdict. Both conditions, address and mode, have to fit.
    void tokenGate_data() {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("gatewayBase");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("carries");
        // The gateway's base has a path, so that the rows can tell a URL below that path from one
        // that only shares the host.
        const QString api = QStringLiteral("https://api.example.in");
        const QString gw = QStringLiteral("https://wa.example.in/base");
        QTest::newRow("api endpoint")
            << api << gw << "https://api.example.in/api/step1" << false << true;
        // Host names are compared without regard to letter case.
        QTest::newRow("api host in other case")
            << api << gw << "https://API.example.in/api/x" << false << true;
        // Port 443 is what HTTPS uses when no port is written, so this is the same place as the
        // base address. The row for port 8443 below is not.
        QTest::newRow("api explicit default port")
            << api << gw << "https://api.example.in:443/api/x" << false << true;
        // Right host, wrong scheme: the token would cross the network unencrypted, so it stays
        // behind.
        QTest::newRow("api over plain http")
            << api << gw << "http://api.example.in/api/x" << false << false;
        QTest::newRow("api other port")
            << api << gw << "https://api.example.in:8443/api/x" << false << false;
        // This host begins with the API's full host name but goes on after it. Comparing text by
        // prefix would accept it; comparing whole hosts does not.
        QTest::newRow("look-alike host")
            << api << gw << "https://api.example.in.evil.test/api/x" << false << false;
        QTest::newRow("other host") << api << gw << "https://maps.example.com/x" << false << false;
        // The configured gateway address alone is not enough. Without gateway mode the URL is
        // measured against the API base, where it does not fit.
        QTest::newRow("gateway url outside gateway mode")
            << api << gw << "https://wa.example.in/base/api/whatsapp/status" << false << false;
        QTest::newRow("gateway") << api << gw << "https://wa.example.in/base/api/whatsapp/status"
                                 << true << true;
        // "/basement" starts with the letters of "/base" but is not below it. The path has to
        // match up to the end of a segment.
        QTest::newRow("gateway outside its path")
            << api << gw << "https://wa.example.in/basement/x" << true << false;
        // The target matches the configured gateway here, yet the plain scheme still rules the
        // token out.
        QTest::newRow("gateway over http")
            << api << "http://wa.example.in"
            << "http://wa.example.in/api/whatsapp/qr" << true << false;
        // Gateway mode replaces the API base in the comparison instead of adding to it, so even
        // the API's own address is refused.
        QTest::newRow("api url in gateway mode")
            << api << gw << "https://api.example.in/api/x" << true << false;
        // A base address over plain http carries the token only to this machine.
        QTest::newRow("api base over plain http")
            << "http://api.example.in" << gw << "http://api.example.in/api/x" << false << false;
        QTest::newRow("loopback base over plain http")
            << "http://127.0.0.1:8787" << gw << "http://127.0.0.1:8787/api/x" << false << true;
        // An empty base must match no address. If it were treated as a prefix, it would match all
        // of them.
        QTest::newRow("nothing configured") << ""
                                            << ""
                                            << "https://api.example.in/api/x" << false << false;
    }
    void tokenGate() {
        QFETCH(QString, api);
        QFETCH(QString, gatewayBase);
        QFETCH(QString, target);
        QFETCH(bool, gateway);
        QFETCH(bool, carries);
        // Placed on top of the override from init() and gone when the function returns, before
        // cleanup() removes the outer one, so the two end in reverse order.
        platform::config::AppConfig::ScopedOverride settings(api, gatewayBase);
        // The gate sees only the address and the mode. No token is needed to decide, which lets a
        // request skip reading it.
        QCOMPARE(ApiHelper::mayCarryToken(QUrl(target), gateway), carries);
    }

    // With isJson off, the same filter runs first, so the empty city is gone. The rest is then
    // form-encoded: the space in the name becomes "+", and "a&b=c" becomes "a%26b%3Dc", so that
    // its "&" and "=" are not read as separators.
    void formFields() {
        server->setAnswer("/api/form", FakeAnswer::json(R"({"status":1})"));
        LogCapture log;
        call("POST", "/api/form",
             {.body = object(R"({"name":"Asha Rao","city":"","note":"a&b=c"})"), .isJson = false});
        const auto sent = server->lastRequest();
        QVERIFY(sent.contentType().startsWith("application/x-www-form-urlencoded"));
        QCOMPARE(sent.body, QByteArray("name=Asha+Rao&note=a%26b%3Dc"));
        // The log shows the fields before encoding, in braces, and not the bytes that were sent.
        QCOMPARE(log.withStart(QStringLiteral("Body → ")),
                 QStringList{QStringLiteral("[VELKORA] Body → {name: Asha Rao, note: a&b=c}")});
    }

    // Form fields have to be text already. The number 3 is not converted but makes the request
    // fail before it is sent; callers must turn numbers into strings themselves. Multipart fields
    // differ: there 15 and true are converted.
    void formFieldThatIsNoTextFails() {
        const QString failure = failureOf(ApiHelper::request(
            "POST", url("/api/form"), {.body = object(R"({"count":3})"), .isJson = false}));
        QVERIFY2(failure.startsWith(QStringLiteral("Unknown Error: ")), qPrintable(failure));
        QVERIFY(server->requests().isEmpty());
    }

    // --- answers --------------------------------------------------------------------------

    void errorStatusIsReturnedWithItsBody() {
        // An HTTP error status is an answer, not a failure: nothing is thrown, and the caller
        // reads status and body itself.
        LogCapture log;
        server->setAnswer("/api/list", FakeAnswer::json(R"({"status":0,"message":"boom"})", 500));
        const ApiResponse answer = call("POST", "/api/list");
        QCOMPARE(answer.statusCode, 500);
        QCOMPARE(answer.body, QStringLiteral(R"({"status":0,"message":"boom"})"));
        const auto errors = log.withStart(QStringLiteral("Response Error → 500"));
        QCOMPARE(errors.size(), 1);
        // Looks up the type of the log line through its position in texts(), which works because
        // texts() and lines() list the same entries in the same order. The error has to be logged
        // as critical.
        QCOMPARE(log.lines().at(log.texts().indexOf(errors.first())).type, QtCriticalMsg);
        QCOMPARE(log.withStart(QStringLiteral("Response Body → ")).size(), 1);
        // The code line of a success and the error line exclude each other, so one answer is
        // reported under one heading.
        QVERIFY(log.withStart(QStringLiteral("Response Code → ")).isEmpty());
    }

    void successIsLoggedAtDebugLevel() {
        // Nothing in this body is masked or too long, so its log line repeats it exactly.
        LogCapture log;
        server->setAnswer("/api/list", FakeAnswer::json(R"({"status":1,"data":[]})"));
        const ApiResponse answer = call("POST", "/api/list");
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(log.withStart(QStringLiteral("Response Code → 200")).size(), 1);
        QCOMPARE(
            log.withStart(QStringLiteral("Response Body → ")),
            QStringList{QStringLiteral(R"([VELKORA] Response Body → {"status":1,"data":[]})")});
    }

    void longBodiesAreLoggedInPieces() {
        LogCapture log;
        // The frame is 22 characters around 2000 letters, 2022 in all, which is more than one log
        // line takes. All of it is ASCII, so the byte count here can be compared with the
        // character count of the decoded body.
        const QByteArray big = "{\"status\":1,\"data\":\"" + QByteArray(2000, 'x') + "\"}";
        server->setAnswer("/api/big", FakeAnswer::json(big));
        const ApiResponse answer = call("POST", "/api/big");
        QCOMPARE(answer.body.size(), big.size());
        // Two continuation lines follow the first one, so the body is logged in three pieces. The
        // size check above shows that the caller's copy is not cut.
        QCOMPARE(log.withStart(QStringLiteral("[CONTINUED] ")).size(), 2);
    }

    // The rules in the rows, in order of strength: a charset named in the header is used; JSON
    // without one is UTF-8; other content without one is UTF-8 if the bytes are valid as such, and
    // Latin-1 if not.
    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");
        const QByteArray rupee = "\xe2\x82\xb9"; // ₹ in UTF-8
        QTest::newRow("json without charset is UTF-8")
            << rupee << QByteArray("application/json") << QStringLiteral("₹");
        QTest::newRow("json utf-8")
            << rupee << QByteArray("application/json; charset=UTF-8") << QStringLiteral("₹");
        // The quotes around the charset belong to the header's syntax and must be removed before
        // the name is looked up.
        QTest::newRow("quoted charset")
            << rupee << QByteArray("text/plain; charset=\"utf-8\"") << QStringLiteral("₹");
        // The last byte would have to begin a longer UTF-8 sequence, and nothing follows it. The
        // text is therefore not valid UTF-8 and falls back to Latin-1, where that byte is "é".
        QTest::newRow("text without charset is Latin-1")
            << QByteArray("caf\xe9") << QByteArray("text/html") << QStringLiteral("café");
        QTest::newRow("latin-1 by name")
            << QByteArray("caf\xe9") << QByteArray("text/plain; charset=iso-8859-1")
            << QStringLiteral("café");
        QTest::newRow("no content type")
            << QByteArray("caf\xe9") << QByteArray() << QStringLiteral("café");
        QTest::newRow("ascii") << QByteArray("ok") << QByteArray("text/plain; charset=us-ascii")
                               << QStringLiteral("ok");
        // No charset named: valid UTF-8 reads as UTF-8, other bytes as Latin-1; a named
        // charset is honoured.
        const QByteArray gujarat = "\xe0\xa4\x97\xe0\xa5\x81\xe0\xa4\x9c\xe0\xa4\xb0"
                                   "\xe0\xa4\xbe\xe0\xa4\xa4"; // गुजरात
        QTest::newRow("no content type, a rupee sign")
            << rupee << QByteArray() << QStringLiteral("₹");
        // Eighteen bytes that form six characters of three bytes each. Read as Latin-1 they would
        // give eighteen unrelated characters.
        QTest::newRow("text/html, Devanagari")
            << gujarat << QByteArray("text/html") << QStringLiteral("गुजरात");
        // Neither of the two high bytes is valid UTF-8 where it stands, so the whole text is read
        // as Latin-1.
        QTest::newRow("latin-1 bytes without a charset stay latin-1")
            << QByteArray("K\xf6ln \xa3") << QByteArray() << QStringLiteral("Köln £");
        // The bytes are valid UTF-8 for one rupee sign, but the server named Latin-1, so three
        // characters come out. A named charset is not second-guessed.
        QTest::newRow("a named latin-1 charset over UTF-8 bytes")
            << rupee << QByteArray("text/plain; charset=iso-8859-1") << QString::fromLatin1(rupee);
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, text);
        QCOMPARE(ApiHelper::decodeBody(bytes, contentType), text);
    }

    // The body is read as JSON once on its way in: from the bytes as they came when they are
    // UTF-8 (a byte-order mark dropped), from the decoded text otherwise.
    void bodyReadAsJsonOnce_data() {
        // The json column holds compact text, with an empty string standing for "no JSON value";
        // no valid JSON has an empty compact form, so the two cannot be confused.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("json"); // compact form; empty: no JSON
        QTest::newRow("utf-8") << QByteArray("{\"name\":\"\xe2\x82\xb9 5\"}")
                               << QByteArray("application/json")
                               << QStringLiteral("{\"name\":\"₹ 5\"}");
        // A byte-order mark is not part of JSON's grammar. Left in place, it would make an
        // otherwise good body unreadable.
        QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbf{\"a\":1}") << QByteArray("application/json; charset=utf-8")
            << QStringLiteral("{\"a\":1}");
        // The byte for "ö" is not valid UTF-8 here, so parsing the raw bytes would fail. The JSON
        // has to come from the text decoded with the named charset.
        QTest::newRow("latin-1") << QByteArray("{\"city\":\"K\xf6ln\"}")
                                 << QByteArray("application/json; charset=iso-8859-1")
                                 << QStringLiteral("{\"city\":\"Köln\"}");
        // The value may be any JSON, not just an object, so code that uses it must check its kind
        // first.
        QTest::newRow("a list") << QByteArray("[1,2]") << QByteArray("application/json")
                                << QStringLiteral("[1,2]");
        // Text that is not JSON is no error: the value is simply absent and the page stays
        // available as text.
        QTest::newRow("html page")
            << QByteArray("<html>Bad Gateway</html>") << QByteArray("text/html") << QString();
        QTest::newRow("empty") << QByteArray() << QByteArray("application/json") << QString();
    }
    void bodyReadAsJsonOnce() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, json);
        // Filled by hand with status, bytes and headers, which is all readBody() needs to work out
        // the text and the JSON value.
        ApiResponse response;
        response.statusCode = 200;
        response.bodyBytes = bytes;
        response.headers.append({QByteArray("Content-Type"), contentType});
        ApiHelper::readBody(response);
        // Whichever way the JSON was read, the text must be what decodeBody() gives. For the
        // byte-order mark row this means that the mark is missing from the text too.
        QCOMPARE(response.body, ApiHelper::decodeBody(bytes, contentType));
        QCOMPARE(response.json ? platform::json::compactJson(*response.json) : QString(), json);
    }

    // A UTF-8 body that reads as JSON keeps its text undecoded until asked; bytes that are not
    // UTF-8 are refused all the same, inside a JSON text or not, as the decoding refuses them.
    void badUtf8IsRefusedInJsonToo_data() {
        // The parser alone must not be relied on to refuse these: around the bad bytes each text
        // is well-formed JSON. They sit inside strings, and in the last row inside a key.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a lone continuation byte") << QByteArray("{\"a\":\"\xff\"}");
        // This byte announces a sequence of two, but the closing quote follows instead of the
        // second byte.
        QTest::newRow("a sequence cut short") << QByteArray("{\"a\":\"\xc3\"}");
        // Two bytes that would work out to "/", a character UTF-8 must write in one. Longer forms
        // than necessary are not valid.
        QTest::newRow("an overlong slash") << QByteArray("{\"a\":\"\xc0\xaf\"}");
        // These bytes follow the three-byte pattern but give U+D800, a value reserved for UTF-16
        // pairs and not a character.
        QTest::newRow("a surrogate") << QByteArray("{\"a\":\"\xed\xa0\x80\"}");
        QTest::newRow("in a key") << QByteArray("{\"\xfe\":1}");
    }
    void badUtf8IsRefusedInJsonToo() {
        QFETCH(QByteArray, bytes);
        ApiResponse response;
        response.statusCode = 200;
        response.bodyBytes = bytes;
        response.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        // Thrown by readBody() itself, although the text is decoded only later. Otherwise the
        // error would come up wherever the text is first used, far from the request.
        // undecodableAnswerIsUnknownError shows what a caller of request() sees for undecodable
        // bytes.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ApiHelper::readBody(response));
    }

    // The text made when first asked is the one decoding gives, for every copy of the answer.
    void undecodedTextIsSharedByCopies() {
        ApiResponse response;
        response.statusCode = 200;
        response.bodyBytes = QByteArray("\xef\xbb\xbf{\"name\":\"\xe2\x82\xb9 5\"}");
        response.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        ApiHelper::readBody(response);
        QVERIFY(response.json);
        // Copied before the text has been asked for, so what the two share is the not yet decoded
        // state.
        const ApiResponse copy = response;
        const QString expected = QStringLiteral("{\"name\":\"₹ 5\"}");
        QCOMPARE(copy.body.text(), expected);
        QCOMPARE(response.body.text(), expected);
        // Compares addresses, not contents. They are equal only if both answers refer to one
        // buffer, which shows that the bytes were decoded once for both.
        QCOMPARE(response.body.text().constData(), copy.body.text().constData());
        // Assigning a new text must affect this answer alone; the copy still gives the decoded
        // one.
        response.body = QStringLiteral("replaced");
        QCOMPARE(copy.body.text(), expected);
        QCOMPARE(response.body.text(), QStringLiteral("replaced"));
    }

    void jsonWithoutCharsetArrivesAsUtf8() {
        server->setAnswer("/api/price",
                          FakeAnswer::raw("{\"price\":\"\xe2\x82\xb9 150\"}", "application/json"));
        // The same rule as in the decoding table, this time through a complete request: the server
        // names JSON but no charset.
        QCOMPARE(call("POST", "/api/price").body, QStringLiteral("{\"price\":\"₹ 150\"}"));
    }

    // A list from a server that names no Content-Type: its names keep their script.
    void listWithoutContentTypeKeepsItsScript() {
        // The empty content type stands for a server that sends none. The rows without one in
        // decoding_data describe the rule that applies.
        server->setAnswer("/api/customer_list",
                          FakeAnswer::raw("{\"status\":1,\"data\":[{\"name\":\"\xe0\xa4\xb0"
                                          "\xe0\xa4\xb5\xe0\xa4\xbf \xe2\x82\xb9\"}]}",
                                          QByteArray()));
        const ApiResponse answer = call("POST", "/api/customer_list");
        QVERIFY(answer.json);
        // Boost.JSON keeps strings as UTF-8, so the name is converted with fromUtf8. The JSON
        // value and the text are checked separately, because they can be produced in different
        // ways.
        const QString name = QString::fromUtf8(
            answer.json->at("data").as_array().at(0).as_object().at("name").as_string().c_str());
        QCOMPARE(name, QStringLiteral("रवि ₹"));
        QVERIFY(answer.body.text().contains(QStringLiteral("रवि")));
    }

    // The header names UTF-8, so there is no fallback to Latin-1 as there would be for a body
    // without a charset. The answer did arrive, but it cannot be read and is reported as a
    // failure.
    void undecodableAnswerIsUnknownError() {
        server->setAnswer("/api/bad",
                          FakeAnswer::raw("\xff\xfe", "application/json; charset=utf-8"));
        const QString failure = failureOf(ApiHelper::request("POST", url("/api/bad")));
        QVERIFY2(failure.startsWith(QStringLiteral("Unknown Error: ")), qPrintable(failure));
    }

    // --- transport failures ---------------------------------------------------------------

    void failures_data() {
        // The situation column is a key that failures() uses to choose its setup. Each situation
        // runs for a plain and a multipart request, as their messages differ.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<QString>("expected");
        for (const bool multipart : {false, true}) {
            const char* kind = multipart ? "multipart " : "request ";
            QTest::addRow("%sno connection", kind)
                << "offline" << multipart << QStringLiteral("No Internet Connection");
            // For multipart the expected text ends in a space. failures() takes that as a sign to
            // compare only the start, since the rest comes from the network layer and can vary by
            // platform.
            QTest::addRow("%srefused port", kind)
                << "refused" << multipart
                << (multipart ? QStringLiteral("Multipart Error: ")
                              : QStringLiteral("Network Error"));
            QTest::addRow("%ssilent server", kind)
                << "silent" << multipart
                << (multipart ? QStringLiteral("Multipart Error: Request Timed Out")
                              : QStringLiteral("Request Timed Out"));
        }
    }
    void failures() {
        QFETCH(QString, situation);
        QFETCH(bool, multipart);
        QFETCH(QString, expected);
        LogCapture log;
        testsupport::RefusedPort refused;
        QString target = url("/api/x");
        if (situation == "offline") {
            // Being offline is simulated by the connectivity service. The server is still running,
            // so the check that it got no request means something.
            fakes.connectivity->setOnline(false);
        } else if (situation == "refused") {
            QVERIFY(refused.port() != 0);
            target = refused.baseUrl() + "/api/x";
        } else {
            server->setAnswer("/api/x", FakeAnswer::silent());
        }
        // The request starts here and not when it is awaited, so the silent case can wait for its
        // arrival and move the clock while it is pending.
        QCoro::Task<ApiResponse> task = multipart ? ApiHelper::multipartRequest(target, {})
                                                  : ApiHelper::request("POST", target);
        if (situation == "silent") {
            // The time limit runs on the app's clock: the request ends exactly when it is up.
            QVERIFY(server->waitForRequestsTo("/api/x", 1));
            const auto limit =
                multipart ? ApiHelper::kMultipartTimeLimit : ApiHelper::kRequestTimeLimit;
            // The clock counts in milliseconds. One before the limit, the request must still be
            // running; the last one comes after the check.
            clock->advance(limit.count() - 1);
            // Lets a timer that fired too early finish the task, so that the check below would
            // notice it.
            QCoreApplication::processEvents();
            QVERIFY(!task.isReady());
            clock->advance(1);
        }
        const QString failure = failureOf(std::move(task));
        // For an expected text ending in a space, something must follow the prefix: an empty
        // reason would be as much a failure as a wrong start.
        if (expected.endsWith(QLatin1Char(' ')))
            QVERIFY2(failure.startsWith(expected) && failure.size() > expected.size(),
                     qPrintable(failure));
        else
            QCOMPARE(failure, expected);
        // Offline is found out before any work is done, so there is neither a request nor a single
        // log line.
        if (situation == "offline") {
            QVERIFY(server->requests().isEmpty());
            QVERIFY(log.lines().isEmpty());
        }
        // Multipart requests log their exceptions, one line each. Offline is the exception to this
        // and logs none.
        if (multipart)
            QCOMPARE(log.withStart(QStringLiteral("[ApiHelper] EXCEPTION: ")).size(),
                     situation == "offline" ? 0 : 1);
    }

    // Whether a failed request may have reached the service: only a request that left and
    // got no whole answer has an unknown outcome; one that never left (offline, refused) has
    // none, and neither has an answer of any status.
    void whatReachedTheService_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<int>("outcome"); // 0 answered, 1 not sent, 2 unknown
        // Callers need the difference to decide whether repeating a request could do its work
        // twice: after 1 it cannot have been done, after 2 it may have been.
        for (const bool multipart : {false, true}) {
            const char* kind = multipart ? "multipart " : "request ";
            QTest::addRow("%sno connection", kind) << "offline" << multipart << 1;
            QTest::addRow("%srefused port", kind) << "refused" << multipart << 1;
            QTest::addRow("%stime limit", kind) << "silent" << multipart << 2;
            QTest::addRow("%sbody cut short", kind) << "cut" << multipart << 2;
            QTest::addRow("%sconnection dropped", kind) << "dropped" << multipart << 2;
            // An error page that is not even JSON still counts as an answer, so nothing is thrown
            // and the outcome is 0.
            QTest::addRow("%san HTML 500", kind) << "html" << multipart << 0;
        }
    }
    void whatReachedTheService() {
        QFETCH(QString, situation);
        QFETCH(bool, multipart);
        QFETCH(int, outcome);
        testsupport::RefusedPort refused;
        QString target = url("/api/x");
        // The cut and the dropped case both start from an answer that says the work was done. The
        // caller does not get it whole, which is why it must not be told that nothing happened.
        const FakeAnswer saved = FakeAnswer::json(R"({"status":1,"message":"Saved"})");
        if (situation == "offline")
            fakes.connectivity->setOnline(false);
        else if (situation == "refused")
            target = refused.baseUrl() + "/api/x";
        else if (situation == "silent")
            server->setAnswer("/api/x", FakeAnswer::silent());
        else if (situation == "cut")
            server->setAnswer("/api/x", saved.cutShortInstead());
        else if (situation == "dropped")
            server->setAnswer("/api/x", saved.droppedInstead());
        else
            server->setAnswer("/api/x", FakeAnswer::raw("<html>Oops</html>", "text/html", 500));
        QCoro::Task<ApiResponse> task = multipart ? ApiHelper::multipartRequest(target, {})
                                                  : ApiHelper::request("POST", target);
        // The clock is moved only once the server has the request. Otherwise the limit could run
        // out before anything was sent, which is a different outcome.
        if (situation == "silent") {
            QVERIFY(server->waitForRequestsTo("/api/x", 1));
            clock->advance(
                (multipart ? ApiHelper::kMultipartTimeLimit : ApiHelper::kRequestTimeLimit)
                    .count());
        }
        // Stays 0 when the task ends without an ApiException, that is, when an answer of any
        // status came back.
        int got = 0;
        try {
            testsupport::runTask(std::move(task));
        } catch (const ApiException& error) {
            got = error.outcomeUnknown() ? 2 : 1;
        }
        QCOMPARE(got, outcome);
        // In the other two outcomes the server must have seen the request exactly once. A quiet
        // retry after a lost answer would show up here as 2.
        if (outcome != 1)
            QCOMPARE(server->requestsTo("/api/x").size(), 1);
    }

    // --- multipart ------------------------------------------------------------------------

    void multipartFieldsAndFiles() {
        // The caller passes a JSON content type on purpose. It must lose to multipart/form-data,
        // whose boundary the server needs in order to split the body.
        signIn(QStringLiteral("tok-1"));
        server->setAnswer("/api/upload", FakeAnswer::json(R"({"status":1})"));
        const QString photo = writeFile("car.png", "PNGDATA");
        const QString bill = writeFile("bill.PDF", "%PDF-1.4");
        LogCapture log;
        const ApiResponse answer = testsupport::runTask(ApiHelper::multipartRequest(
            url("/api/upload"),
            {.fields = object(
                 R"({"jobsheet_id":15,"paid":true,"note":"","userToken":"ut-9","name":"Śiva"})"),
             .files = QStringList{photo, bill},
             .headers =
                 HeaderMap{{QStringLiteral("Content-Type"), QStringLiteral("application/json")}}}));
        QCOMPARE(answer.statusCode, 200);

        const auto sent = server->lastRequest();
        QVERIFY(sent.contentType().startsWith("multipart/form-data"));
        QCOMPARE(sent.header("authorization"), QByteArray("Bearer tok-1"));
        // Values that are not text are written as such: the number arrives as "15", the flag as
        // "true".
        QCOMPARE(sent.field("jobsheet_id"), QStringLiteral("15"));
        QCOMPARE(sent.field("paid"), QStringLiteral("true"));
        QCOMPARE(sent.field("name"), QStringLiteral("Śiva"));
        // The filter for empty values works on multipart fields as well, so the empty note makes
        // no part.
        QVERIFY(!sent.part("note"));
        // This one has a value and is still left out of the body. The session travels in the
        // Authorization header instead.
        QVERIFY(!sent.part("userToken"));
        // Paths given as plain files share the field name "image[]" and keep their order.
        const auto images = sent.partsNamed("image[]");
        QCOMPARE(images.size(), 2);
        QCOMPARE(images[0].fileName, QStringLiteral("car.png"));
        QCOMPARE(images[0].contentType, QStringLiteral("image/png"));
        QCOMPARE(images[0].data, QByteArray("PNGDATA"));
        // The name is sent with its capitals, while the type is found without regard to them.
        QCOMPARE(images[1].fileName, QStringLiteral("bill.PDF"));
        QCOMPARE(images[1].contentType, QStringLiteral("application/pdf"));

        QCOMPARE(log.withStart(QStringLiteral("Multipart Request → POST ")),
                 QStringList{QStringLiteral("[VELKORA] Multipart Request → POST ") +
                             url("/api/upload")});
        // The summary is made from the filtered fields, so the empty note is missing, but the
        // token field is listed, masked, although it is not sent. Files appear as a count, without
        // names or content.
        QCOMPARE(log.withStart(QStringLiteral("│ Body: ")),
                 QStringList{QStringLiteral("[VELKORA] │ Body: {jobsheet_id: 15, paid: true, "
                                            "userToken: ***, name: Śiva, image[]: [2 file(s)]}")});
        QCOMPARE(log.withStart(QStringLiteral("└")),
                 QStringList{QStringLiteral("[VELKORA] └") + QString(31, QChar(0x2500))});
        QCOMPARE(log.withStart(QStringLiteral("Multipart Response Code → 200")).size(), 1);
        QCOMPARE(log.withStart(QStringLiteral("Multipart Response Body → ")).size(), 1);
    }

    // When named file fields are given, the plain list is not added to them: three files are
    // offered and two parts arrive. The fields' own names replace "image[]".
    void fileFieldsWinOverFiles() {
        server->setAnswer("/api/kyc", FakeAnswer::json(R"({"status":1})"));
        const QString aadhar = writeFile("aadhar.jpg", "A");
        const QString pan = writeFile("pan.webp", "P");
        const QString ignored = writeFile("other.png", "O");
        LogCapture log;
        testsupport::runTask(ApiHelper::multipartRequest(
            url("/api/kyc"),
            {.fileFields = ApiHelper::FileFields{{QStringLiteral("aadhar_image"), {aadhar}},
                                                 {QStringLiteral("pan_image"), {pan}}},
             .files = QStringList{ignored}}));
        const auto sent = server->lastRequest();
        QCOMPARE(sent.parts.size(), 2);
        QCOMPARE(sent.part("aadhar_image")->contentType, QStringLiteral("image/jpeg"));
        QCOMPARE(sent.part("pan_image")->contentType, QStringLiteral("image/webp"));
        QVERIFY(!sent.part("image[]"));
        QCOMPARE(log.withStart(QStringLiteral("│ Body: ")),
                 QStringList{QStringLiteral(
                     "[VELKORA] │ Body: {aadhar_image: [1 file(s)], pan_image: [1 file(s)]}")});
    }

    // The content comes from memory here and no file is read. Name, type and file name are taken
    // as the caller states them, with no guess from the extension.
    void readyMadePartsAreSentAsGiven() {
        server->setAnswer("/api/import", FakeAnswer::json(R"({"status":1})"));
        LogCapture log;
        testsupport::runTask(ApiHelper::multipartRequest(
            url("/api/import"),
            {.fileField = QStringLiteral("excel_file"),
             .multipartFiles = QList<ApiHelper::FilePart>{{QStringLiteral("excel_file"), "XLSX",
                                                           QStringLiteral("text/csv"),
                                                           QStringLiteral("parties.csv")}}}));
        const auto part = server->lastRequest().part("excel_file");
        QVERIFY(part);
        QCOMPARE(part->fileName, QStringLiteral("parties.csv"));
        QCOMPARE(part->contentType, QStringLiteral("text/csv"));
        QCOMPARE(part->data, QByteArray("XLSX"));
        QCOMPARE(log.withStart(QStringLiteral("│ Body: ")),
                 QStringList{QStringLiteral("[VELKORA] │ Body: {excel_file: [1 file(s)]}")});
    }

    // Both kinds of bad file are reported with their path at the end of the message, so the user
    // can tell which one to replace.
    void badFilesFailBeforeSending_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << QStringLiteral("File does not exist: ");
        QTest::newRow("empty") << true << QStringLiteral("File is empty: ");
    }
    void badFilesFailBeforeSending() {
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        // The good file comes first, so the failure happens after one file has already been
        // accepted. Still nothing may be sent, not even the good part.
        const QString good = writeFile("good.jpg", "G");
        const QString bad = exists ? writeFile("empty.jpg", "") : files->filePath("gone.jpg");
        LogCapture log;
        const QString failure = failureOf(
            ApiHelper::multipartRequest(url("/api/upload"), {.files = QStringList{good, bad}}));
        // Three pieces put together: the multipart prefix, the word for the inner exception, and
        // the reason followed by the path.
        QCOMPARE(failure, QStringLiteral("Multipart Error: Exception: ") + reason + bad);
        QVERIFY(server->requests().isEmpty());
        // Files are counted from 1 in the log, so the second path is "file 2". This line is in
        // addition to the general exception line checked after it.
        const auto fileErrors =
            log.withStart(QStringLiteral("[ApiHelper] ERROR processing file 2: ") + bad);
        QCOMPARE(fileErrors.size(), 1);
        QCOMPARE(log.withStart(QStringLiteral("[ApiHelper] EXCEPTION: ")).size(), 1);
    }

    // The type depends on the extension alone, in any letter case. What is not recognised,
    // including a path with no extension, becomes image/jpeg.
    void mediaTypes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::newRow("png") << "/x/a.png"
                             << "image/png";
        QTest::newRow("webp") << "a.WEBP"
                              << "image/webp";
        QTest::newRow("jpg") << "a.jpg"
                             << "image/jpeg";
        QTest::newRow("jpeg") << "a.JpEg"
                              << "image/jpeg";
        QTest::newRow("pdf capitals") << "BILL.PDF"
                                      << "application/pdf";
        QTest::newRow("xlsx")
            << "list.xlsx"
            << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
        QTest::newRow("xls") << "list.xls"
                             << "application/vnd.ms-excel";
        // Not among the known extensions, so it gets the default type rather than one of its own.
        QTest::newRow("heic") << "photo.heic"
                              << "image/jpeg";
        QTest::newRow("no extension") << "/tmp/photo"
                                      << "image/jpeg";
    }
    void mediaTypes() {
        QFETCH(QString, path);
        QFETCH(QString, type);
        // None of these paths exists on disk; the function works on the text of the path.
        QCOMPARE(ApiHelper::mediaTypeForPath(path), type);
    }

    // --- session expiry -------------------------------------------------------------------

    void expiryAnswers_data() {
        // Two things must come together: the status is a number equal to zero, and the message
        // contains one of the known phrases in any letter case. The false rows each break one part
        // of that rule.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("expired");
        QTest::newRow("not authorized, any case")
            << R"({"status":0,"message":"User NOT AUTHORIZED"})" << true;
        QTest::newRow("not authorised") << R"({"status":0,"message":"not authorised"})" << true;
        QTest::newRow("please login again")
            << R"({"status":0,"message":"Session ended. Please Login Again"})" << true;
        QTest::newRow("mixed case") << R"({"status":0,"message":"Not AuThOrIsEd"})" << true;
        // The escape turns into a space only when the JSON is parsed. A search in the raw text
        // would miss the phrase, so the check has to work on the parsed message.
        QTest::newRow("escaped space")
            << R"({"status":0,"message":"Please login\u0020again"})" << true;
        // Zero written as a decimal counts as well, while the text "0" further down does not.
        QTest::newRow("status 0.0") << R"({"status":0.0,"message":"not authorized"})" << true;
        QTest::newRow("status 1") << R"({"status":1,"message":"not authorized"})" << false;
        QTest::newRow("status as text") << R"({"status":"0","message":"not authorized"})" << false;
        QTest::newRow("other message") << R"({"status":0,"message":"Invalid OTP"})" << false;
        QTest::newRow("no message") << R"({"status":0})" << false;
        // The object inside would qualify, but the answer itself is a list, and the search does
        // not go into it.
        QTest::newRow("array") << R"([{"status":0,"message":"not authorized"}])" << false;
        QTest::newRow("not json") << "not authorized" << false;
    }
    void expiryAnswers() {
        QFETCH(QString, body);
        QFETCH(bool, expired);
        QCOMPARE(ApiHelper::isSessionExpiredAnswer(body), expired);
    }

    // Expiry comes in an ordinary answer with status 200. The caller still receives it unchanged;
    // clearing the data and moving to the login screen happen beside that.
    void expiryClearsTheSessionAndShowsLogin() {
        signIn();
        LogCapture log;
        server->setAnswer("/api/list", FakeAnswer::json(kExpired));
        const ApiResponse answer = call("POST", "/api/list");
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(answer.body, QString::fromUtf8(kExpired));
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/login"));
        // The login screen replaces the whole stack, so there is no way back to a screen of the
        // ended session.
        QCOMPARE(navigator->depth(), 1);
        // Clearing may still be running when the request returns, so the test waits for its
        // closing log line. The checks on the stores below depend on that and must stay after it.
        QTRY_VERIFY(!log.withStart(QStringLiteral("Session data cleared")).isEmpty());
        QVERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), false);
        QVERIFY(!fakes.preferences->containsKey(Constants::kSelectedLoginType));
        QVERIFY(!fakes.preferences->containsKey(Constants::kSelectedCategoryId));
        // Only the expiry set goes: the user and the verification flags stay.
        QCOMPARE(fakes.preferences->getInt(Constants::kUserId), 42);
        QCOMPARE(fakes.preferences->getInt(Constants::kVerifySms), 1);
        QCOMPARE(fakes.preferences->getInt(Constants::kVerifyEmail), 1);
        QCOMPARE(log.withStart(
                        QStringLiteral("Session expired - clearing data and redirecting to login"))
                     .size(),
                 1);
    }

    void expiryIsHandledOnceWhileItRuns() {
        signIn();
        LogCapture log;
        // Created after init() has gone to "/home", so that first change is not counted.
        QSignalSpy routes(navigator.get(), &platform::nav::Navigator::routeChanged);
        server->setAnswer("/api/list", FakeAnswer::json(kExpired));
        call("POST", "/api/list");
        // Still within the time in which a handled expiry blocks another one: 900 ms after the
        // first.
        clock->advance(900);
        // The app moved on (say, a screen was pushed over the login): the flag still holds.
        QVERIFY(navigator->replaceAllNamed(QStringLiteral("/home")));
        call("POST", "/api/list");
        // Staying on "/home" shows that the second expired answer did not redirect, and the log
        // line below gives the reason.
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/home"));
        QCOMPARE(log.withStart(QStringLiteral(
                                   "Session expiration already being handled, skipping redirect"))
                     .size(),
                 1);
        QCOMPARE(log.withStart(QStringLiteral("Session expired - ")).size(), 1);

        // 3.5 s after the first, away from the login screen, a new expiry is handled again.
        clock->advance(2600);
        // 900 ms and 2600 ms add up to the 3.5 s mentioned above. By then the block has ended, so
        // this expiry redirects and is logged as the second one.
        call("POST", "/api/list");
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/login"));
        QCOMPARE(log.withStart(QStringLiteral("Session expired - ")).size(), 2);
        QCOMPARE(routes.count(), 3); // login, home, login
    }

    // On these two screens there is nothing to redirect from. A late answer from an old request
    // must not wipe a session that a new login may be storing.
    void expiryOnLoginOrSplashDoesNothing_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("login") << "/login";
        QTest::newRow("splash") << "/";
    }
    void expiryOnLoginOrSplashDoesNothing() {
        QFETCH(QString, route);
        signIn();
        // Leaves "/home", where init() put the navigator, since the current route is what the
        // expiry code looks at.
        QVERIFY(navigator->replaceAllNamed(route));
        LogCapture log;
        server->setAnswer("/api/list", FakeAnswer::json(kExpired));
        call("POST", "/api/list");
        QCOMPARE(log.withStart(QStringLiteral("Already on login/splash screen, skipping redirect"))
                     .size(),
                 1);
        // The data is kept, not just the screen: neither the token nor the logged-in flag is
        // touched.
        QCOMPARE(fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("tok-secret-123"));
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), true);
        QCOMPARE(navigator->currentRoute(), route);
    }

    // All rows send the body that counts as expired elsewhere. What keeps the session is the
    // setting around it: a status other than 200, or a gateway request, whose answers say nothing
    // about the API session.
    void noExpiryTest_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("multipart");
        QTest::newRow("HTTP 401") << 401 << false << false;
        QTest::newRow("gateway") << 200 << true << false;
        QTest::newRow("gateway multipart") << 200 << true << true;
    }
    void noExpiryTest() {
        QFETCH(int, status);
        QFETCH(bool, gateway);
        QFETCH(bool, multipart);
        signIn();
        server->setAnswer("/api/list", FakeAnswer::json(kExpired, status));
        if (multipart)
            testsupport::runTask(
                ApiHelper::multipartRequest(url("/api/list"), {.gateway = gateway}));
        else
            call("POST", "/api/list", {.gateway = gateway});
        // Both effects are ruled out: no redirect, and the token is still stored.
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/home"));
        QVERIFY(fakes.secureStore->entries().contains(Constants::kAccessToken));
    }

    // Uploads go through the same expiry handling as plain requests. The redirect can be checked
    // at once, the removal of the token has to be waited for.
    void multipartAnswerEndsTheSessionToo() {
        signIn();
        server->setAnswer("/api/upload", FakeAnswer::json(kExpired));
        testsupport::runTask(ApiHelper::multipartRequest(url("/api/upload"), {}));
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/login"));
        QTRY_VERIFY(!fakes.secureStore->entries().contains(Constants::kAccessToken));
    }

    void failedClearingIsLogged() {
        signIn();
        LogCapture log;
        // The token is read for the request, then the store becomes unreachable.
        server->setHandler("/api/list", [this](const testsupport::RecordedRequest&) {
            // Runs when the request has arrived, by which time its token has been read. Setting
            // the store to fail any earlier would break the request itself and not the clearing.
            fakes.secureStore->setFailing(true);
            return FakeAnswer::json(kExpired);
        });
        call("POST", "/api/list");
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/login"));
        // The request does not fail because of this, and the login screen is shown all the same;
        // only the log tells that clearing went wrong.
        QTRY_COMPARE(log.withStart(QStringLiteral("Error clearing session data: ")).size(), 1);
        // Still true, so the failure at the secure store stops the clearing before the preferences
        // are changed.
        QCOMPARE(fakes.preferences->getBool(Constants::kIsLoggedIn), true);
    }

    // --- secrets never reach the log ------------------------------------------------------

    void secretsAreMaskedEverywhere() {
        // Covers the ways into the log: header, JSON body, form body, multipart fields, and the
        // bodies of both a success and an error answer.
        signIn(QStringLiteral("tok-SECRET-1"));
        server->setAnswer(
            "/api/verifyphone",
            FakeAnswer::json(
                R"({"status":1,"data":{"userToken":"ANS-TOKEN","user_token":"ANS-TOKEN2",)"
                R"("remember_token":"REMEMBER-1","bank_account_number":"1234567890123"}})"));
        server->setAnswer(
            "/api/kyc",
            FakeAnswer::json(R"({"status":1,"pan_number":"ABCDE1234F","otp":"778899"})", 500));
        const QString image = writeFile("doc.jpg", "J");
        LogCapture log;
        // The nested Authorization entry checks that masking goes below the top level of a body.
        const ApiResponse answer =
            call("POST", "/api/verifyphone",
                 {.body = object(
                      R"({"mobile":"9876543210","otp":"482913","sms_code":"551122",)"
                      R"("email_code":"663344","nested":{"Authorization":"Bearer NESTED-1"}})")});
        QVERIFY(answer.body.contains(QLatin1String("ANS-TOKEN"))); // the caller sees it all
        // The form body and the 500 answer are written by different log lines than the JSON
        // request above, so they need their own check.
        call("POST", "/api/kyc",
             {.body =
                  object(R"({"aadhar_number":"123412341234","driving_licence_number":"DL0420"})"),
              .isJson = false});
        testsupport::runTask(ApiHelper::multipartRequest(
            url("/api/kyc"),
            {.fields =
                 object(R"({"pan_number":"ABCDE1234F","userToken":"FIELD-TOKEN","name":"Ravi"})"),
             .files = QStringList{image}}));

        const QString all = log.joined();
        // Looks for the bare values anywhere in the log, so it also notices one that leaks through
        // a line this test does not think of.
        for (const char* secret : {"tok-SECRET-1", "ANS-TOKEN", "REMEMBER-1", "1234567890123",
                                   "482913", "551122", "663344", "NESTED-1", "123412341234",
                                   "DL0420", "ABCDE1234F", "FIELD-TOKEN", "778899"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
        // What is not secret stays readable.
        QVERIFY(all.contains(QLatin1String("9876543210")));
        QVERIFY(all.contains(QLatin1String("Ravi")));
        // The header is still listed, so a reader of the log can see that a token was sent, though
        // not which one.
        QVERIFY(all.contains(QLatin1String("Authorization: Bearer ***")));
    }

    // In gateway mode the answer's code and QR text can link a device, so they are masked in
    // requests and answers alike. The caller still gets them unchanged, as it has to show them.
    void gatewayLinesHideLinkingCodes() {
        server->setAnswer(
            "/api/whatsapp/qr",
            FakeAnswer::json(R"({"status":1,"qrCode":"QR-PAYLOAD","code":"PAIR-77"})"));
        LogCapture log;
        const ApiResponse answer =
            call("POST", "/api/whatsapp/qr",
                 {.body = object(R"({"qr_code":"REQ-QR"})"), .gateway = true});
        QVERIFY(answer.body.contains(QLatin1String("QR-PAYLOAD")));
        const QString all = log.joined();
        for (const char* secret : {"QR-PAYLOAD", "PAIR-77", "REQ-QR"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);

        // Outside gateway mode a "code" is an ordinary value (a product or HSN code).
        log.clear();
        // The key is the same "code" as before, but without gateway mode. Masking it here would
        // take product codes out of the log for no gain.
        server->setAnswer("/api/item", FakeAnswer::json(R"({"status":1,"code":"HSN-8708"})"));
        call("POST", "/api/item");
        QVERIFY(log.joined().contains(QLatin1String("HSN-8708")));
    }

    void nonJsonAnswersAreMaskedToo() {
        // The page is not JSON, so masking cannot go by parsed keys and has to find the pairs in
        // the text. The second value contains an escaped quote: stopping at that quote would leave
        // "def" in the log.
        server->setAnswer(
            "/api/odd",
            FakeAnswer::raw("<pre>{\"otp\": \"123456\", \"user_token\":\"abc\\\"def\"}</pre>",
                            "text/html", 500));
        LogCapture log;
        call("POST", "/api/odd");
        const QString all = log.joined();
        QVERIFY(!all.contains(QLatin1String("123456")));
        QVERIFY(!all.contains(QLatin1String("def")));
        // The text around the masked values has to remain, or the log would be of no use for
        // finding out what the server sent.
        QVERIFY(all.contains(QLatin1String("<pre>")));
    }
};

// Makes the class known to the test runner. The moc include after it is needed because a class
// with Q_OBJECT is defined in a .cpp file: without it the slots have no meta-object code and the
// program does not link.
VELKORA_TEST(ApiHelperTest)
#include "tst_api_helper.moc"
