/*
 * Tests how an API answer becomes an ApiResult, and how ControllerRequest sends a call and decides
 * whether its answer still concerns the caller. The first class builds results directly from a
 * status and a body, with no network. The second points the app configuration at a local fake
 * server and sends real requests to it. Its timing tests share one pattern: hold the answer back,
 * wait until the server has the request, change the owner, session, screen or generation, then
 * release the answer and look at the marks on the result. That order matters, since a change made
 * before the request arrived would test something else.
 */
#include "corvane/api/answer_tests.h"
#include "corvane/api/api_exception.h"
#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/session.h"
#include "platform/async/request_generation.h"
#include "platform/config/app_config.h"
#include "platform/json/json_storage.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

using corvane::ApiCall;
using corvane::ApiResponse;
using corvane::ApiResult;
using corvane::ControllerRequest;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// Fills in the bytes and the text but leaves the parsed json unset, so fromResponse has to work
// from the body itself. answerTreeGoesWithItsResult covers the other way in, where readBody has
// parsed the answer beforehand.
ApiResult answerOf(int status, const QByteArray& body) {
    ApiResponse response;
    response.statusCode = status;
    response.bodyBytes = body;
    response.body = QString::fromUtf8(body);
    return ApiResult::fromResponse(response);
}

} // namespace

// The result value: the envelope of an answer read once, whatever its HTTP status.
class ApiResultTest : public QObject {
    Q_OBJECT
private slots:
    // The columns message and plainMessage differ on purpose: the first falls back to "msg", the
    // second looks at "message" alone. "failed" is about whether the answer could be used, not
    // about the status inside it, so a body with status 0 has not failed.
    void envelope_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("hasObject");
        QTest::addColumn<bool>("statusOne");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("plainMessage");
        QTest::addColumn<bool>("hasData");
        QTest::newRow("accepted") << 200
                                  << QByteArray(R"({"status":1,"message":"Saved","data":[]})")
                                  << false << true << true << "Saved"
                                  << "Saved" << true;
        QTest::newRow("missing status")
            << 200 << QByteArray(R"({"message":"Hi"})") << false << true << false << "Hi"
            << "Hi" << false;
        // The status must be a JSON number: the text "1" is not accepted, while 1.0 in the next
        // row equals one and is.
        QTest::newRow("status 1 as text")
            << 200 << QByteArray(R"({"status":"1"})") << false << true << false << ""
            << "" << false;
        QTest::newRow("status 1.0")
            << 200 << QByteArray(R"({"status":1.0})") << false << true << true << ""
            << "" << false;
        QTest::newRow("msg alone")
            << 200 << QByteArray(R"({"status":0,"msg":"Nope"})") << false << true << false << "Nope"
            << "" << false;
        QTest::newRow("message before msg")
            << 200 << QByteArray(R"({"message":"A","msg":"B"})") << false << true << false << "A"
            << "A" << false;
        // A null message counts as missing, so "msg" is used. An empty text, as in the next row,
        // counts as given and hides "msg".
        QTest::newRow("null message gives way to msg")
            << 200 << QByteArray(R"({"message":null,"msg":"B"})") << false << true << false << "B"
            << "" << false;
        QTest::newRow("empty message stays")
            << 200 << QByteArray(R"({"message":"","msg":"B"})") << false << true << false << ""
            << "" << false;
        QTest::newRow("number message as text")
            << 200 << QByteArray(R"({"message":5})") << false << true << false << "5"
            << "5" << false;
        // The presence of the key decides: data() then returns a pointer to a JSON null, not a
        // null pointer.
        QTest::newRow("null data is there")
            << 200 << QByteArray(R"({"status":1,"data":null})") << false << true << true << ""
            << "" << true;
        // With HTTP 200, a body that is not a JSON object makes the result failed. A valid JSON
        // list is treated the same way as broken text.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << true << false << false << ""
                                  << "" << false;
        QTest::newRow("a list, not an object")
            << 200 << QByteArray("[1]") << true << false << false << ""
            << "" << false;
        QTest::newRow("HTTP 500 with a JSON body")
            << 500 << QByteArray(R"({"status":0,"message":"Server down"})") << false << true
            << false << "Server down"
            << "Server down" << false;
        // An HTTP error is still an answer, so the result has not failed even though nothing in it
        // can be read. Callers that check failed() alone would take this for a success; isHttpOk()
        // and isStatusOne() tell it apart.
        QTest::newRow("HTTP 500 without JSON")
            << 500 << QByteArray("<html>") << false << false << false << ""
            << "" << false;
    }
    void envelope() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        QFETCH(bool, hasObject);
        QFETCH(bool, statusOne);
        QFETCH(QString, message);
        QFETCH(QString, plainMessage);
        QFETCH(bool, hasData);
        const ApiResult result = answerOf(httpStatus, body);
        // Holds for the failed rows as well: hasAnswer says that the server replied, not that the
        // reply was usable.
        QVERIFY(result.hasAnswer());
        QCOMPARE(result.httpStatus(), httpStatus);
        QCOMPARE(result.isHttpOk(), httpStatus == 200);
        QCOMPARE(result.failed(), failed);
        // The failure text is filled exactly when the result failed, so either one can be tested.
        QCOMPARE(result.failure().isEmpty(), !failed);
        QCOMPARE(result.hasObject(), hasObject);
        QCOMPARE(corvane::isStatusOne(result), statusOne);
        QCOMPARE(result.message(), message);
        QCOMPARE(result.plainMessage(), plainMessage);
        // The fallback is used for an empty message too. In the row "empty message stays" the
        // result is therefore "fallback", and "B" from "msg" still does not appear.
        QCOMPARE(result.messageOr(QStringLiteral("fallback")),
                 message.isEmpty() ? QStringLiteral("fallback") : message);
        QCOMPARE(result.data() != nullptr, hasData);
        if (failed)
            QVERIFY_THROWS_EXCEPTION(std::exception, result.throwIfFailed());
        else
            result.throwIfFailed();
    }

    // The answer is parsed once on its way in, into an arena of its own. The result keeps
    // that tree (moving or copying a result copies no node), and the arena goes with the last
    // result, or object taken over, that holds it.
    void answerTreeGoesWithItsResult() {
        // Written without spaces, so that it can be compared directly with the output of
        // compactJson below.
        const QByteArray body = R"({"status":1,"data":[{"name":"a name longer than inline"}]})";
        // Other arenas may be alive already, so the checks below compare with this starting count
        // and not with zero.
        const std::size_t arenas = platform::json::liveParseArenas();
        {
            ApiResponse response;
            response.statusCode = 200;
            response.bodyBytes = body;
            response.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
            corvane::ApiHelper::readBody(response);
            QVERIFY(response.json);
            // Remembered before the response is moved away. Equal addresses later prove that the
            // tree was handed on and not parsed or copied again.
            const platform::json::Json* parsed = response.json.get();
            ApiResult result;
            result = ApiResult::fromResponse(std::move(response));
            QCOMPARE(&result.object(), &parsed->get_object());
            // One arena for one answer: building the result from an already parsed response has
            // not opened a second.
            QCOMPARE(platform::json::liveParseArenas(), arenas + 1);

            ApiResult copy = result;
            QCOMPARE(&copy.object(), &result.object());
            // Taking the object empties this result, but the copy still needs the shared tree. So
            // the caller gets a separate tree, and both print the same text.
            const std::shared_ptr<platform::json::JsonObject> taken = result.takeObject();
            QVERIFY(!result.hasObject());
            QCOMPARE(platform::json::compactJson(*taken), QString::fromUtf8(body));
            QCOMPARE(platform::json::compactJson(copy.object()), QString::fromUtf8(body));
            // Taken while a copy of the result held the tree: a copy of its own, on the heap.
            copy = ApiResult();
            // The count is back at the start while "taken" is still alive, which shows that its
            // nodes do not live in the arena.
            QCOMPARE(platform::json::liveParseArenas(), arenas);
            // Taken from the last result that held it: the same tree, kept by the pointer.
            ApiResponse again;
            again.statusCode = 200;
            again.bodyBytes = body;
            corvane::ApiHelper::readBody(again);
            const platform::json::Json* tree = again.json.get();
            // The temporary result is the sole holder of the tree, so takeObject can give away the
            // tree itself instead of a copy.
            std::shared_ptr<platform::json::JsonObject> alone =
                ApiResult::fromResponse(std::move(again)).takeObject();
            QCOMPARE(alone.get(), &tree->get_object());
            (*alone)["added"] = "a member added after the answer came";
            // The pointer alone now keeps the arena alive, and the added member has not moved the
            // object to another one.
            QCOMPARE(platform::json::liveParseArenas(), arenas + 1);
            // Dropping the last holder frees the arena at once, without waiting for the end of the
            // block.
            alone.reset();
            QCOMPARE(platform::json::liveParseArenas(), arenas);
        }
        QCOMPARE(platform::json::liveParseArenas(), arenas);
    }

    // A request without an answer has HTTP status 0 and no object. failure() is the bare text for
    // the user, failureLog() puts "Exception: " before it, and throwIfFailed keeps the original
    // exception type, so callers can still catch ApiException.
    void failedRequest() {
        const ApiResult result = ApiResult::fromFailure(
            std::make_exception_ptr(corvane::ApiException(QStringLiteral("Request Timed Out"))));
        QVERIFY(!result.hasAnswer());
        QVERIFY(result.failed());
        QCOMPARE(result.httpStatus(), 0);
        QCOMPARE(result.failure(), QStringLiteral("Request Timed Out"));
        QCOMPARE(result.failureLog(), QStringLiteral("Exception: Request Timed Out"));
        QVERIFY(!result.hasObject());
        QCOMPARE(result.message(), QString());
        QVERIFY_THROWS_EXCEPTION(corvane::ApiException, result.throwIfFailed());
    }
};

// The request path: what it sends, and the guard and generation it keeps.
class ControllerRequestTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    // Holds the base URLs at the fake server's address for as long as it lives.
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        // The port must be open before its address is read. When this check fails, Qt Test skips
        // the test function instead of running it against no server.
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
    }
    void cleanup() {
        // The override goes first, so the configuration never names a server that has already been
        // destroyed.
        config.reset();
        server.reset();
    }

    void encodings_data() {
        // The enum travels as an int, which QFETCH can handle without registering a metatype;
        // encodings() casts it back.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sentMethod");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("JSON") << int(ApiCall::Encoding::Json) << "POST"
                              << "POST" << QByteArray("application/json");
        QTest::newRow("form fields") << int(ApiCall::Encoding::Form) << "POST"
                                     << "POST" << QByteArray("application/x-www-form-urlencoded");
        QTest::newRow("GET") << int(ApiCall::Encoding::Json) << "GET"
                             << "GET" << QByteArray();
        // Only the start of the type is compared, because the real header goes on with a boundary
        // that differs between requests.
        QTest::newRow("multipart") << int(ApiCall::Encoding::Multipart) << "POST"
                                   << "POST" << QByteArray("multipart/form-data");
    }
    void encodings() {
        QFETCH(int, encoding);
        QFETCH(QString, method);
        QFETCH(QString, sentMethod);
        QFETCH(QByteArray, contentType);
        server->setAnswer(QStringLiteral("/api/profile_update"),
                          FakeAnswer::json(R"({"status":1})"));
        ApiCall call;
        call.endpoint = QStringLiteral("profile_update");
        call.method = method;
        call.encoding = static_cast<ApiCall::Encoding>(encoding);
        call.body["name"] = "Asha";
        call.body["city"] = "";
        // Marks the empty "city" as a field to send anyway. The multipart branch below checks that
        // its part arrives.
        call.keepEmpty = {QStringLiteral("city")};
        if (call.encoding == ApiCall::Encoding::Multipart)
            call.fileParts = {{QStringLiteral("photo"), QByteArray("png"),
                               QStringLiteral("image/png"), QStringLiteral("a.png")}};
        // A null scope has no owner that could go away, and the session does not end here, so the
        // answer must be current.
        const ApiResult result =
            testsupport::runTask(ControllerRequest::send(nullptr, std::move(call)));
        QVERIFY(result.isCurrent());
        QVERIFY(corvane::isStatusOne(result));
        const auto sent = server->lastRequest();
        QCOMPARE(sent.path, QStringLiteral("/api/profile_update"));
        QCOMPARE(sent.method, sentMethod);
        QVERIFY(sent.contentType().startsWith(contentType));
        QCOMPARE(sent.header("accept"), QByteArray("application/json"));
        if (call.encoding == ApiCall::Encoding::Multipart) {
            QCOMPARE(sent.field(QStringLiteral("name")), QStringLiteral("Asha"));
            QVERIFY(sent.part(QStringLiteral("city")).has_value());
            QCOMPARE(sent.part(QStringLiteral("photo"))->data, QByteArray("png"));
        }
    }

    // Being offline is reported inside the result and not thrown out of post, so callers need no
    // try block. The empty request list shows that the call stopped before the network.
    void aFailedRequestComesBackAsAResult() {
        fakes.connectivity->setOnline(false);
        const ApiResult result =
            testsupport::runTask(ControllerRequest::post(nullptr, QStringLiteral("logout"), {}));
        QVERIFY(result.failed());
        QCOMPARE(result.failure(), QStringLiteral("No Internet Connection"));
        QCOMPARE(server->requests().size(), 0);
    }

    // A create with no check of its own whose answer never came reads as unconfirmed, never
    // as a failure to answer by saving again; one that never left, and any read, keep their
    // failure.
    void aLostCreateReadsAsUnconfirmed_data() {
        // "cut" chooses how the request fails: true lets it reach the server and breaks the answer
        // off, false takes the connection away so that nothing is sent. A create may have been
        // carried out only in the first case, hence the single unconfirmed row.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("unconfirmed");
        QTest::newRow("create, body cut short") << "complaint_add" << true << true;
        QTest::newRow("create, refused connection") << "complaint_add" << false << false;
        QTest::newRow("read, body cut short") << "complaint_list" << true << false;
    }
    void aLostCreateReadsAsUnconfirmed() {
        QFETCH(QString, endpoint);
        QFETCH(bool, cut);
        QFETCH(bool, unconfirmed);
        if (cut)
            server->setAnswer(QStringLiteral("/api/") + endpoint,
                              FakeAnswer::json(R"({"status":1})").cutShortInstead());
        else
            fakes.connectivity->setOnline(false);
        const ApiResult result =
            testsupport::runTask(ControllerRequest::post(nullptr, endpoint, {}));
        QVERIFY(result.failed());
        // Comparing the two truth values checks both directions: the constant has to appear for
        // the lost create and must not appear for the others. The log text is there in each case.
        QCOMPARE(result.failure() == corvane::SaveGuard::kUnconfirmed, unconfirmed);
        QVERIFY(!result.failureLog().isEmpty());
    }

    // The answer of a request whose owner went away is marked, and reading it throws.
    void ownerGoneWhileWaiting() {
        server->setAnswer(QStringLiteral("/api/lead_list"),
                          FakeAnswer::json(R"({"status":1})").heldBack());
        auto owner = std::make_unique<QObject>();
        // The task is kept and not awaited yet, so the test can act while the request is under
        // way.
        auto pending = ControllerRequest::post(owner.get(), QStringLiteral("lead_list"), {});
        // Without this wait the owner could be gone before the request reached the server, and no
        // answer would be pending.
        QVERIFY(server->waitForHeld(1));
        owner.reset();
        QVERIFY(server->releaseHeld());
        const ApiResult result = testsupport::runTask(std::move(pending));
        QVERIFY(result.ownerGone());
        QVERIFY(!result.isCurrent());
        // Reading throws so that a forgotten check shows up at once. ownerGone() and isCurrent()
        // do not throw and are the questions to ask first.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)result.object());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)result.failed());
    }

    // An answer that comes after the account's session ended (logout, expiry, another
    // sign-in) belongs to no one, whatever the scope, none included.
    void anAnswerAfterTheAccountEndedIsGone_data() {
        // The number is an index into the array of scopes in the test, so rows and array must keep
        // the same order.
        QTest::addColumn<int>("scope");
        QTest::newRow("no scope") << 0;
        QTest::newRow("an owner") << 1;
        QTest::newRow("an owner and a generation") << 2;
        QTest::newRow("a screen") << 3;
    }
    void anAnswerAfterTheAccountEndedIsGone() {
        QFETCH(int, scope);
        server->setAnswer(QStringLiteral("/api/lead_list"),
                          FakeAnswer::json(R"({"status":1})").heldBack());
        // Owner and screen outlive the whole test, so the "gone" mark can come only from the end
        // of the session.
        QObject owner;
        QWidget screen;
        platform::async::RequestGeneration generation;
        const corvane::RequestScope scopes[] = {
            nullptr, &owner, {&owner, generation}, corvane::RequestScope(&owner).onScreen(&screen)};
        auto pending = ControllerRequest::post(scopes[scope], QStringLiteral("lead_list"), {});
        QVERIFY(server->waitForHeld(1));
        // The session ends while the answer is held at the server, after the request was sent
        // under the old one.
        corvane::Session::endAccountSession();
        QVERIFY(server->releaseHeld());
        const ApiResult result = testsupport::runTask(std::move(pending));
        QVERIFY(result.ownerGone());
        // The end of an account is reported apart from being replaced by a newer request, even in
        // the row with a generation.
        QVERIFY(!result.overtaken());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)result.object());

        // A request sent in the new session is answered as usual.
        server->setAnswer(QStringLiteral("/api/lead_list"), FakeAnswer::json(R"({"status":1})"));
        // The same scope is used again on purpose: ending a session spoils the requests sent
        // before it, not the scope they were sent with.
        const ApiResult next = testsupport::runTask(
            ControllerRequest::post(scopes[scope], QStringLiteral("lead_list"), {}));
        QVERIFY(next.isCurrent());
        QVERIFY(corvane::isStatusOne(next));
    }

    // A request that names its screen: once that page left the navigator's stack (or was
    // destroyed) its answer says so, and stays readable for a list of the same account.
    void anAnswerAfterItsScreenClosedSaysSo_data() {
        // Being covered does not count as closed, since the page stays in the stack and can come
        // back to the front.
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("gone");
        QTest::newRow("still open") << "open" << false;
        QTest::newRow("covered by another page") << "covered" << false;
        QTest::newRow("closed") << "closed" << true;
        QTest::newRow("destroyed") << "destroyed" << true;
    }
    void anAnswerAfterItsScreenClosedSaysSo() {
        QFETCH(QString, what);
        QFETCH(bool, gone);
        platform::nav::Navigator navigator;
        navigator.makeCurrent();
        const auto page = [](const platform::nav::RouteSettings&) { return new QWidget; };
        navigator.push(page, QStringLiteral("/home"));
        // The form lies above a home page, so back() has a page to return to and removes the form
        // alone.
        navigator.push(page, QStringLiteral("/form"));
        // A QPointer turns null when the widget is deleted, so closing or destroying the page
        // leaves no dangling pointer here.
        QPointer<QWidget> form = navigator.currentPage();
        server->setAnswer(QStringLiteral("/api/customer_add_update"),
                          FakeAnswer::json(R"({"status":1})").heldBack());
        QObject owner;
        auto pending = ControllerRequest::post(corvane::RequestScope(&owner).onScreen(form),
                                               QStringLiteral("customer_add_update"), {});
        QVERIFY(server->waitForHeld(1));
        // All changes happen after the server has the request. The row "open" matches no branch
        // and changes nothing.
        if (what == QLatin1String("covered"))
            navigator.push(page, QStringLiteral("/picker"));
        else if (what == QLatin1String("closed"))
            navigator.back();
        else if (what == QLatin1String("destroyed"))
            delete form.data();
        QVERIFY(server->releaseHeld());
        const ApiResult result = testsupport::runTask(std::move(pending));
        QCOMPARE(result.screenGone(), gone);
        // The owner is still alive, so only the screen is reported gone. Unlike a lost owner, this
        // does not block reading, and isStatusOne works in every row.
        QVERIFY(!result.ownerGone());
        QVERIFY(corvane::isStatusOne(result));
    }

    // Of two requests of one generation, only the newer one's answer is current, whichever
    // comes first.
    void olderAnswerIsOvertaken() {
        server->setAnswer(QStringLiteral("/api/lead_list"),
                          FakeAnswer::json(R"({"status":1})").heldBack());
        QObject owner;
        platform::async::RequestGeneration generation;
        // Both requests share one generation object, and starting the second makes the first out
        // of date.
        auto older = ControllerRequest::post({&owner, generation}, QStringLiteral("lead_list"), {});
        auto newer = ControllerRequest::post({&owner, generation}, QStringLiteral("lead_list"), {});
        // A further page belongs to the generation current when it starts.
        auto further =
            ControllerRequest::post({&owner, generation, false}, QStringLiteral("lead_list"), {});
        // All three must be waiting at the server, otherwise the order of release below would not
        // decide the order of arrival.
        QVERIFY(server->waitForHeld(3));
        // Answers leave newest first: the further page, then the newer request, and finally the
        // older one with releaseHeld. The outdated answer thus arrives last, where it could
        // overwrite fresh data if arrival order counted.
        QVERIFY(server->releaseNewestHeld(QStringLiteral("/api/lead_list")));
        QVERIFY(server->releaseNewestHeld(QStringLiteral("/api/lead_list")));
        QVERIFY(server->releaseHeld());
        // With false as third argument the further page joined the newer request's generation
        // instead of starting its own, so both are current.
        QVERIFY(testsupport::runTask(std::move(further)).isCurrent());
        QVERIFY(testsupport::runTask(std::move(newer)).isCurrent());
        const ApiResult old = testsupport::runTask(std::move(older));
        QVERIFY(old.overtaken());
        // An overtaken answer can still be read, so callers have to check isCurrent() or
        // overtaken() themselves before using it.
        QVERIFY(corvane::isStatusOne(old));
    }
};

// Each class is registered separately. The single moc include after them serves both, as they are
// defined in the same .cpp file.
VELKORA_TEST(ApiResultTest)
VELKORA_TEST(ControllerRequestTest)
#include "tst_controller_request.moc"
