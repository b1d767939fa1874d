/*
 * Runs the garage review controller against the API double and checks the requests it sends and
 * the list, loading flag, toast and route it leaves behind. The write tests share one path: a data
 * row names a Write, run() turns it into the controller call, and endpointOf() gives the path to
 * answer and count. Each controller task is run to its end by runTask(), so the checks see the
 * final state. Tests that send requests build an Environment before the controller, and set the
 * server's answers before the call that needs them.
 */
#include "support/test_registry.h"

#include "review_fixture.h"

#include "corvane/screens/garage/garage_review_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

#include <boost/json/parse.hpp>

using corvane::GarageReviewController;
using reviewtest::Environment;
using testsupport::FakeAnswer;
using testsupport::LogCapture;

namespace {

// The two deletes are separate values because they call different controller methods, although
// they share one endpoint.
enum class Write { Add, Update, DeleteReply, DeleteReview };

QString endpointOf(Write write) {
    switch (write) {
    case Write::Add:
        return reviewtest::kAdd;
    case Write::Update:
        return reviewtest::kUpdate;
    // Both deletes land here. Only the body tells them apart: a reply goes out as replay_id, a
    // review as review_id.
    default:
        return reviewtest::kDelete;
    }
}

// Returns the controller's own result, which writes() compares with the expected outcome. The ids
// match twoReviews(): 11 is a review and 501 a reply.
bool run(GarageReviewController& controller, Write write) {
    switch (write) {
    case Write::Add:
        // The padding is there to be trimmed: "  Thanks a lot  " has to reach the server as
        // "Thanks a lot", which bodies() checks.
        return testsupport::runTask(
            controller.addReview(QStringLiteral("11"), QStringLiteral("  Thanks a lot  ")));
    case Write::Update:
        return testsupport::runTask(
            controller.updateUserReview(QStringLiteral("501"), QStringLiteral(" Edited ")));
    case Write::DeleteReply:
        // Mind the names: deleteReview() takes the id of a reply, and deleteUserReview() below
        // takes the id of a review.
        return testsupport::runTask(controller.deleteReview(QStringLiteral("501")));
    case Write::DeleteReview:
        return testsupport::runTask(controller.deleteUserReview(QStringLiteral("11")));
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return false;
}

} // namespace

// Lets Write be a column type in the data tables. The macro specialises a Qt template, so it
// stands outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Write)

class GarageReviewControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so a lock held by one row
    // does not carry over to the next.
    void init() { corvane::AppDialogHelper::resetLock(); }

    // Each row describes the second load. The first one always gives two reviews, so 2 rows means
    // the old list was kept and 0 means it was replaced.
    void listLoads_data() {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("rows");
        QTest::newRow("a new list replaces the old") << reviewtest::emptyList() << 200 << 0;
        // An answer without the key counts as an empty list, not as a failure, so the two old
        // reviews go.
        QTest::newRow("no review key gives an empty list")
            << QByteArray(R"({"status":1})") << 200 << 0;
        // The body is a valid empty list, so only the HTTP status can be the reason that two
        // reviews remain.
        QTest::newRow("HTTP 500 keeps the list") << reviewtest::emptyList() << 500 << 2;
        // Here the status is 200 but "review" is a string instead of an array; the old list has to
        // survive that too.
        QTest::newRow("unreadable answer keeps the list")
            << QByteArray(R"({"review":"x"})") << 200 << 2;
    }
    void listLoads() {
        QFETCH(QByteArray, second);
        QFETCH(int, httpStatus);
        QFETCH(int, rows);
        Environment env;
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        GarageReviewController controller;
        testsupport::runTask(controller.fetchUserReviewList());
        // Without two rows at the start, a kept list could not be told from a replaced one.
        QCOMPARE(controller.reviews.size(), 2);
        QCOMPARE(controller.reviews.get().at(1).replyList->at(0).garageName.value(),
                 QStringLiteral("Star Motors"));
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(second, httpStatus));
        testsupport::runTask(controller.fetchUserReviewList());
        QCOMPARE(controller.reviews.size(), rows);
        // Checked for the failing rows as well: a flag left on would show the screen as loading
        // for good.
        QVERIFY(!controller.isLoading.get());
        // The list request carries an empty JSON object as its body, and no parameters.
        QVERIFY(env.server->lastRequest().json().as_object().empty());
    }

    void aFailedListLoadIsLogged() {
        // Declared first so that it is already capturing when the load fails.
        LogCapture capture;
        Environment env;
        // With no connection the load ends in the logged error, and the loading flag still has to
        // drop.
        env.fakes.connectivity->setOnline(false);
        GarageReviewController controller;
        testsupport::runTask(controller.fetchUserReviewList());
        QCOMPARE(capture.withStart(QStringLiteral("Error fetching Review List: ")).size(), 1);
        QVERIFY(!controller.isLoading.get());
    }

    // The exact body of each write.
    void bodies_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("add") << Write::Add
                             << QByteArray(R"({"review_id":"11","message":"Thanks a lot"})");
        QTest::newRow("update") << Write::Update
                                << QByteArray(R"({"replay_id":"501","message":"Edited"})");
        QTest::newRow("delete reply") << Write::DeleteReply << QByteArray(R"({"replay_id":"501"})");
        QTest::newRow("delete review")
            << Write::DeleteReview << QByteArray(R"({"review_id":"11"})");
    }
    void bodies() {
        QFETCH(Write, write);
        QFETCH(QByteArray, body);
        Environment env;
        // A successful write shows a toast and, for add and update, closes the top route, so a
        // window is present even though only the body is checked.
        logouttest::AppWindow app;
        env.server->setAnswer(endpointOf(write), FakeAnswer::json(R"({"status":1})"));
        // Status 1 makes the controller load the list again, so that request needs an answer too.
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        GarageReviewController controller;
        run(controller, write);
        const auto sent = env.server->requestsTo(endpointOf(write));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("POST"));
        // Parsed values are compared, so key order and spacing do not matter, but types do: "11"
        // as a string would not equal the number 11.
        QCOMPARE(sent.first().json(), boost::json::parse(body.toStdString()));
    }

    // Each write against each kind of answer: the toast, the reload, the sheet.
    void writes_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QByteArray>("answer"); // "offline": no connection
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("toast");
        // success is the toast for status 1. failure is the fallback when the server refuses
        // without a message or answers HTTP 500. error is for a request that could not be made.
        struct Texts {
            Write write;
            const char* name;
            const char* success;
            const char* failure;
            const char* error;
        };
        const Texts all[] = {
            {Write::Add, "add", "Reply added", "Failed to add reply", "Error adding reply"},
            {Write::Update, "update", "Review updated", "Failed to update review",
             "Error updating review"},
            {Write::DeleteReply, "delete reply", "Review deleted", "Failed to delete review",
             "Error deleting review"},
            {Write::DeleteReview, "delete review", "Review deleted", "Failed to delete review",
             "Error deleting review"},
        };
        // Four writes with five answers each give 20 rows, named like "add: status 1".
        for (const Texts& t : all) {
            const QString name = QString::fromLatin1(t.name);
            QTest::newRow(qPrintable(name + QStringLiteral(": status 1")))
                << t.write << QByteArray(R"({"status":1,"message":"ok"})") << 200 << true
                << QString::fromLatin1(t.success);
            // The server's own message takes precedence over the fixed failure text.
            QTest::newRow(qPrintable(name + QStringLiteral(": status 0 with message")))
                << t.write << QByteArray(R"({"status":0,"message":"Not allowed"})") << 200 << false
                << QStringLiteral("Not allowed");
            QTest::newRow(qPrintable(name + QStringLiteral(": status 0 without message")))
                << t.write << QByteArray(R"({"status":0})") << 200 << false
                << QString::fromLatin1(t.failure);
            // The body claims status 1, so this row shows that the HTTP status decides first.
            QTest::newRow(qPrintable(name + QStringLiteral(": HTTP 500")))
                << t.write << QByteArray(R"({"status":1})") << 500 << false
                << QString::fromLatin1(t.failure);
            // "offline" is a marker for writes(), not a body; no answer is set for such a row, so
            // its HTTP status of 0 is not used.
            QTest::newRow(qPrintable(name + QStringLiteral(": no connection")))
                << t.write << QByteArray("offline") << 0 << false << QString::fromLatin1(t.error);
        }
    }
    void writes() {
        QFETCH(Write, write);
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, done);
        QFETCH(QString, toast);
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::twoReviews()));
        GarageReviewController controller;
        // This first load puts two reviews in the controller and accounts for one list request in
        // the counts below.
        testsupport::runTask(controller.fetchUserReviewList());
        // A page under the sheet: success closes the top route.
        app.navigator.replaceAllNamed(QStringLiteral("/garage"));
        // The second route makes the depth 2, so a closed route shows as 1.
        app.navigator.pushNamed(QStringLiteral("/garagemore"));
        // From here a reload would empty the list, so the row count reveals whether one took
        // place.
        env.server->setAnswer(reviewtest::kList, FakeAnswer::json(reviewtest::emptyList()));
        if (answer == "offline")
            env.fakes.connectivity->setOnline(false);
        else
            env.server->setAnswer(endpointOf(write), FakeAnswer::json(answer, httpStatus));

        QCOMPARE(run(controller, write), done);

        QCOMPARE(app.toastText(), toast);
        QVERIFY(!controller.isLoading.get());
        // One request is the load above; a second is the reload, which only a successful write
        // makes.
        QCOMPARE(env.server->requestsTo(reviewtest::kList).size(), done ? 2 : 1);
        QCOMPARE(controller.reviews.size(), done ? 0 : 2);
        // Add and update are sent from a sheet, which success closes. The deletes have no sheet of
        // their own, so the depth stays 2 even when they succeed.
        const bool closes = done && (write == Write::Add || write == Write::Update);
        QCOMPARE(app.navigator.depth(), closes ? 1 : 2);
    }

    void repliedCheck_data() {
        // A QVariant can also be invalid, which is how the "absent" row says that the answer had
        // no such flag.
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("replied");
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("absent") << QVariant() << false;
    }
    void repliedCheck() {
        QFETCH(QVariant, flag);
        QFETCH(bool, replied);
        corvane::ReviewListReview review;
        // For an invalid variant the field stays unset instead of becoming an empty string, and an
        // unset flag has to count as not replied.
        if (flag.isValid())
            review.replayAddByCheck = flag.toString();
        QCOMPARE(GarageReviewController::hasReplyAddedByCheck(review), replied);
    }
};

VELKORA_TEST(GarageReviewControllerTest)
#include "tst_garage_review_controller.moc"
