/*
 * Runs StatusAction against a fake server and checks that a row shows its new status at once and
 * gets the old one back when the change does not go through. The fixture's change() builds the
 * request together with the steps that apply and undo it. Answers can be held back on the server,
 * which lets the tests look at the row while a request is under way and let two changes of one row
 * overlap in a fixed order.
 */
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/answer_tests.h"
#include "corvane/utils/status_action.h"
#include "platform/state/rx_list.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::ApiCall;
using corvane::StatusAction;
using corvane::StatusResult;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

const QString kPath = QStringLiteral("/api/row_status_update");

struct Row {
    // A row without an id matches no lookup, since an empty optional is not equal to any number.
    std::optional<qint64> id{};
    QString status{};
};

// Rows 1 and 2, both "Open", and the status actions that change them.
struct Fixture {
    // Members are built in this order and destroyed in reverse. The environment is there before
    // the rest, and the owner outlives the StatusAction that holds its address.
    ApiEnvironment env;
    AppWindow window;
    QObject owner;
    platform::state::RxList<Row> rows{
        QList<Row>{{1, QStringLiteral("Open")}, {2, QStringLiteral("Open")}}};
    // All changes of a fixture run through this one object, so overlapping changes of a row meet
    // in it.
    StatusAction changes{&owner};

    QString statusOf(qint64 id) const {
        for (const Row& row : rows)
            if (row.id == id)
                return row.status;
        return {};
    }

    // This is a plain function that returns the task of run(), so the previous status is read
    // during the call itself. The fixture has to outlive the task, because the steps below hold
    // its address.
    QCoro::Task<StatusResult> change(qint64 id, QString status) {
        // Read before the new status is set. For a second change on top of "Closed" this is
        // "Closed", not the first "Open".
        const QString previous = statusOf(id);
        StatusAction::Action action;
        platform::json::JsonObject body;
        // The handlers of the overlap tests tell the two requests apart by this field.
        body["status"] = platform::json::toJsonString(status);
        action.call = ApiCall::post(QStringLiteral("row_status_update"), std::move(body));
        const auto set = [this, id](const QString& value) {
            StatusAction::updateRow(rows, id, [&value](Row& row) { row.status = value; });
        };
        // The row's id, the step that shows the new status and the step that puts the previous one
        // back.
        action.change = StatusAction::Change{id, [set, status] { set(status); },
                                             [set, previous] { set(previous); }};
        action.accepted = [](const platform::json::JsonObject& answer) {
            return corvane::isStatusOne(answer);
        };
        // The refusal text is for answers without a message of their own; "Locked" in the table
        // below replaces it. The log prefix is what the tests search the log for.
        action.texts = {.logPrefix = QStringLiteral("Error updating row: "),
                        .refusal = QStringLiteral("Failed to update status"),
                        .httpError = QStringLiteral("Failed to update status"),
                        .failure = QStringLiteral("Something went wrong")};
        return changes.run(std::move(action));
    }
};

} // namespace

// Lets QTest carry the enum as a table column. The macro has to stand at global scope, hence
// outside the unnamed namespace.
Q_DECLARE_METATYPE(StatusAction::Outcome)

// The status action: the change shows at once and only a refusal or failure takes it back.
class StatusActionTest : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data() {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<StatusAction::Outcome>("outcome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("logged");
        // The answers are wrapped in QByteArray because a bare literal would be stored as a
        // QString and not fit the column.
        QTest::newRow("accepted") << false << 200 << QByteArray(R"({"status":1})")
                                  << StatusAction::Outcome::Accepted << "Closed"
                                  << "" << false;
        QTest::newRow("refused with a message")
            << false << 200 << QByteArray(R"({"status":0,"message":"Locked"})")
            << StatusAction::Outcome::Refused << "Open"
            << "Locked" << false;
        QTest::newRow("refused without one") << false << 200 << QByteArray(R"({"status":0})")
                                             << StatusAction::Outcome::Refused << "Open"
                                             << "Failed to update status" << false;
        // The body says 1, which would be accepted with status 200; the HTTP status has to count
        // first.
        QTest::newRow("HTTP 500") << false << 500 << QByteArray(R"({"status":1})")
                                  << StatusAction::Outcome::HttpError << "Open"
                                  << "Failed to update status" << false;
        // The answer would be an accepting one, so the failure can only come from being offline.
        // This is the one row that expects a log line.
        QTest::newRow("no connection") << true << 200 << QByteArray(R"({"status":1})")
                                       << StatusAction::Outcome::Failed << "Open"
                                       << "Something went wrong" << true;
    }
    void outcomes() {
        QFETCH(bool, offline);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(StatusAction::Outcome, outcome);
        QFETCH(QString, status);
        QFETCH(QString, toast);
        QFETCH(bool, logged);
        Fixture f;
        // The answer is held until releaseHeld, which gives the test time to look at the row in
        // between.
        f.env.server.setAnswer(kPath, FakeAnswer::json(answer, httpStatus).heldBack());
        f.env.fakes.connectivity->setOnline(!offline);
        testsupport::LogCapture log;
        auto running = f.change(1, QStringLiteral("Closed"));
        if (!offline) {
            // The change shows before the answer.
            QVERIFY(f.env.server.waitForHeld(kPath, 1));
            QCOMPARE(f.statusOf(1), QStringLiteral("Closed"));
            QVERIFY(f.env.server.releaseHeld(kPath));
        }
        const StatusResult done = runTask(std::move(running));
        QCOMPARE(done.outcome, outcome);
        QCOMPARE(f.statusOf(1), status);
        // Row 2 starts with the same status, so a change applied to the wrong row would show here.
        QCOMPARE(f.statusOf(2), QStringLiteral("Open"));
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(log.withStart(QStringLiteral("Error updating row: ")).size(), logged ? 1 : 0);
    }

    // The first change fails after a second change of the same row was accepted: the row
    // keeps the second change.
    void aFailureNeverTakesBackANewerChange() {
        Fixture f;
        // The first request is held and will be refused; the second is accepted at once, so the
        // answers arrive in reverse order.
        f.env.server.setHandler(kPath, [](const testsupport::RecordedRequest& request) {
            const bool first = hometest::textOf(request, "status") == QStringLiteral("Closed");
            return first ? FakeAnswer::json(R"({"status":0})").heldBack()
                         : FakeAnswer::json(R"({"status":1})");
        });
        auto first = f.change(1, QStringLiteral("Closed"));
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        QVERIFY(runTask(f.change(1, QStringLiteral("Delivered"))).accepted());
        QCOMPARE(f.statusOf(1), QStringLiteral("Delivered"));
        // The late refusal would put back "Open", the status from before the first change, but
        // "Delivered" is newer and has to stay.
        QVERIFY(f.env.server.releaseHeld(kPath));
        QCOMPARE(runTask(std::move(first)).outcome, StatusAction::Outcome::Refused);
        QCOMPARE(f.statusOf(1), QStringLiteral("Delivered"));
    }

    // The newer change failing after the older one was accepted takes back only its own step.
    void aFailureTakesBackItsOwnChange() {
        Fixture f;
        // The older change is held and will be accepted, while the newer one gets a 500 at once.
        f.env.server.setHandler(kPath, [](const testsupport::RecordedRequest& request) {
            const bool first = hometest::textOf(request, "status") == QStringLiteral("Closed");
            return first ? FakeAnswer::json(R"({"status":1})").heldBack()
                         : FakeAnswer::json(R"({"status":0})", 500);
        });
        auto first = f.change(1, QStringLiteral("Closed"));
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        QCOMPARE(runTask(f.change(1, QStringLiteral("Delivered"))).outcome,
                 StatusAction::Outcome::HttpError);
        // The row went from "Open" to "Closed" to "Delivered" and back one step to "Closed", with
        // the first request still unanswered.
        QCOMPARE(f.statusOf(1), QStringLiteral("Closed"));
        QVERIFY(f.env.server.releaseHeld(kPath));
        QVERIFY(runTask(std::move(first)).accepted());
        QCOMPARE(f.statusOf(1), QStringLiteral("Closed"));
    }
};

VELKORA_TEST(StatusActionTest)
#include "tst_status_action.moc"
