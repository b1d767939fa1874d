// The employee of a card and the serialised employee assignment of CardActionHelper.
#include "support/test_registry.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "platform/async/completion.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scoped_clock.h"

#include <QTest>

#include <memory>
#include <stdexcept>

using corvane::CardActionHelper;
using platform::async::detail::Completion;

namespace {

// The helper never names this type itself: it gets a Worker through the template argument and
// reads the id through a getter lambda, so the tests need no real employee record.
struct Worker {
    qint64 id;
    QString name;
};

// Both fields are optional so that a missing id can be told from id 0, and a missing name from a
// blank one. The selectedEmployee rows rely on both differences.
struct Row {
    std::optional<qint64> employeeId;
    std::optional<QString> employeeName;
};

// One assignment as onAssign saw it.
struct Call {
    QString key;
    QList<qint64> ids;
};

// The ids 3, 7 and 9 are the ones an assignment can match. A test that wants no match has to ask
// for others, such as 40 and 41.
QList<Worker> staff() {
    return {
        {3, QStringLiteral("Asha")}, {7, QStringLiteral("Vikram")}, {9, QStringLiteral("Ravi")}};
}

// Starts an assignment and keeps its answer; the onAssign calls are recorded, and each waits
// for `gate` (when given) before answering `answer`, or throws when `fail` is set.
struct Harness {
    // Filled before the wait on the gate, so its size counts the sends that have started, not
    // those that have ended. The order is the order in which the helper let them through.
    QList<Call> calls;
    // Counts the runs whose answer has come back, so a test can tell that queued changes are done
    // as well as sent.
    int finished = 0;
    std::shared_ptr<Completion> gate;
    // Read after the gate opens, like `fail`, so the value at that moment decides and not the one
    // at the start of the call.
    bool answer = true;
    bool fail = false;

    // Key and workers are taken by value because the coroutine frame must own them across the
    // wait. `self` is a plain pointer, so the harness has to outlive the runs it started.
    static QCoro::Task<bool> assign(Harness* self, QString key, QList<Worker> workers) {
        Call call{key, {}};
        for (const Worker& w : workers)
            call.ids.append(w.id);
        self->calls.append(call);
        // A gate that is already done is passed without waiting. That is why changes queued behind
        // the first one run straight through once the gate has been completed.
        if (self->gate && !self->gate->isDone()) {
            // The local copy keeps the Completion alive while this call is suspended, even if the
            // test puts another gate into the harness meanwhile.
            const std::shared_ptr<Completion> gate = self->gate;
            co_await Completion::wait(gate);
        }
        if (self->fail)
            throw std::runtime_error("send failed");
        const bool answer = self->answer;
        co_return answer;
    }

    // The strings are by value for the same reason as in assign(): the caller's temporaries are
    // gone when a held run resumes.
    static QCoro::Task<> start(Harness* self, QString key, QString ids,
                               std::shared_ptr<std::optional<bool>> result) {
        auto running = CardActionHelper::assignEmployeesSerialised<Worker>(
            key, ids, [] { return staff(); },
            [](const Worker& w) { return std::optional<qint64>(w.id); },
            [self](QString k, QList<Worker> w) {
                return assign(self, std::move(k), std::move(w));
            });
        // An exception thrown by assign() does not come out here. The helper turns it into false,
        // which the "send fails" row checks, so the two lines below run for a failed send too.
        const bool sent = co_await running;
        *result = sent;
        ++self->finished;
    }

    // Returns without waiting for the end. An empty optional in the result means the change is
    // still queued or held by the gate; without a gate the answer is already there when this
    // returns, and answers() reads it at once.
    std::shared_ptr<std::optional<bool>> run(const QString& key, const QString& ids) {
        auto result = std::make_shared<std::optional<bool>>();
        QCoro::Task<> task = start(this, key, ids, result);
        platform::async::fireAndForget(std::move(task));
        return result;
    }
};

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one, so every row starts with its own scoped clock.
class EmployeeAssignmentTest : public QObject {
    Q_OBJECT
private:
    // Declared before `scoped`, which is built on it. Members are destroyed in reverse order, so
    // the clock outlives its user.
    platform::async::FakeClock clock;
    std::unique_ptr<platform::async::ScopedClock> scoped;

private slots:
    void init() { scoped = std::make_unique<platform::async::ScopedClock>(clock); }
    void cleanup() {
        // The table belongs to the helper and not to the test object, and most tests use record
        // "12", so an entry left over would be seen by the next one. 1000 ms is well past the
        // release delay, and the advance must come while the fake clock is still installed.
        clock.advance(1000); // let every table entry go
        scoped.reset();
    }

    // An employee is present only for an id above 0, whatever the name says: id 0 with "Asha"
    // gives none. With a valid id the name may be missing; "  Vikram " becomes "Vikram" and a name
    // of spaces becomes no name.
    void selectedEmployee_data() {
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<bool>("present");
        QTest::addColumn<std::optional<QString>>("username");
        const std::optional<qint64> none;
        const std::optional<QString> noName;
        QTest::newRow("no id") << none << std::optional<QString>(QStringLiteral("Asha")) << false
                               << noName;
        QTest::newRow("id 0") << std::optional<qint64>(0)
                              << std::optional<QString>(QStringLiteral("Asha")) << false << noName;
        QTest::newRow("negative id") << std::optional<qint64>(-4) << noName << false << noName;
        QTest::newRow("name trimmed")
            << std::optional<qint64>(7) << std::optional<QString>(QStringLiteral("  Vikram "))
            << true << std::optional<QString>(QStringLiteral("Vikram"));
        QTest::newRow("blank name")
            << std::optional<qint64>(7) << std::optional<QString>(QStringLiteral("   ")) << true
            << noName;
        QTest::newRow("no name") << std::optional<qint64>(7) << noName << true << noName;
    }

    void selectedEmployee() {
        QFETCH(std::optional<qint64>, id);
        QFETCH(std::optional<QString>, name);
        QFETCH(bool, present);
        QFETCH(std::optional<QString>, username);
        const Row row{id, name};
        const auto employee = CardActionHelper::getSelectedEmployee<Row>(
            row, [](const Row& r) { return r.employeeId; },
            [](const Row& r) { return r.employeeName; });
        QCOMPARE(employee.has_value(), present);
        // Rows without an employee end at the comparison above; reading through the empty optional
        // would be undefined.
        if (employee) {
            QCOMPARE(employee->id, id);
            QCOMPARE(employee->username, username);
        }
    }

    // Parts that are not positive numbers are dropped and the first mention fixes the order:
    // "7,,3,7" splits into 7, blank, 3, 7 and leaves 7, 3.
    void assignmentIds_data() {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("repeats and blanks") << "7,,3,7" << QList<qint64>{7, 3};
        QTest::newRow("spaces") << " 9 , 3" << QList<qint64>{9, 3};
        QTest::newRow("zero, negative, words") << "0,-2,abc,5" << QList<qint64>{5};
        QTest::newRow("empty") << "" << QList<qint64>{};
    }

    void assignmentIds() {
        QFETCH(QString, ids);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(CardActionHelper::assignmentIds(ids), expected);
    }

    void answers_data() {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<bool>("serverTakes");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QList<qint64>>("sent");
        QTest::newRow("taken, first mention order")
            << "7,,3,7" << true << false << true << 1 << QList<qint64>{7, 3};
        // Ids were asked for but none is in staff(), so the answer is false and onAssign is not
        // called. The blank row below differs: it is a valid request to clear the record and sends
        // one empty list.
        QTest::newRow("no employee matches: nothing sent")
            << "40,41" << true << false << false << 0 << QList<qint64>{};
        QTest::newRow("blank: nobody assigned")
            << "  " << true << false << true << 1 << QList<qint64>{};
        QTest::newRow("server refuses") << "3" << false << false << false << 1 << QList<qint64>{3};
        QTest::newRow("send fails") << "3" << true << true << false << 1 << QList<qint64>{3};
    }

    void answers() {
        QFETCH(QString, ids);
        QFETCH(bool, serverTakes);
        QFETCH(bool, fails);
        QFETCH(bool, expected);
        QFETCH(int, calls);
        QFETCH(QList<qint64>, sent);
        Harness harness;
        harness.answer = serverTakes;
        harness.fail = fails;
        const auto result = harness.run(QStringLiteral("12"), ids);
        // Nothing holds this run, so it must have ended inside run().
        QVERIFY(result->has_value());
        QCOMPARE(**result, expected);
        QCOMPARE(harness.calls.size(), calls);
        // first() needs a non-empty list, and the row without a match records no call.
        if (calls > 0)
            QCOMPARE(harness.calls.first().ids, sent);
        // The entry stays 300 ms after the end, then goes.
        QVERIFY(CardActionHelper::hasAssignmentEntry(QStringLiteral("12")));
        // One millisecond short of the delay the entry must still be there, and the next single
        // millisecond removes it, which pins the exact limit.
        clock.advance(CardActionHelper::kAssignmentReleaseMs - 1);
        QVERIFY(CardActionHelper::hasAssignmentEntry(QStringLiteral("12")));
        clock.advance(1);
        QVERIFY(!CardActionHelper::hasAssignmentEntry(QStringLiteral("12")));
    }

    // Changes of one record run one after the other, in the order made, also three at once;
    // another record's change does not wait.
    void serialisedPerRecord() {
        Harness harness;
        // The open gate keeps the first send of each record unfinished, so whatever is recorded
        // before complete() shows what the helper allows to run side by side.
        harness.gate = std::make_shared<Completion>();
        const auto first = harness.run(QStringLiteral("12"), QStringLiteral("3"));
        const auto second = harness.run(QStringLiteral("12"), QStringLiteral("7"));
        const auto third = harness.run(QStringLiteral("12"), QStringLiteral("9"));
        const auto other = harness.run(QStringLiteral("13"), QStringLiteral("9"));
        QCOMPARE(harness.calls.size(), 2); // record 12's first change and record 13's
        QCOMPARE(harness.calls[0].ids, QList<qint64>{3});
        // Record 13 comes second in the list although it was started last: the two later changes
        // of record 12 are still waiting and have not reached assign().
        QCOMPARE(harness.calls[1].key, QStringLiteral("13"));

        // The whole chain runs inside this call. The first change ends, then the second and the
        // third start in turn and find the gate already done, so all four are finished on the next
        // line.
        harness.gate->complete();
        QCOMPARE(harness.finished, 4);
        QCOMPARE(harness.calls.size(), 4);
        QCOMPARE(harness.calls[2].ids, QList<qint64>{7});
        QCOMPARE(harness.calls[3].ids, QList<qint64>{9});
        QVERIFY(**first && **second && **third && **other);
    }

    // A failed change lets the next one of the same record run.
    void failureDoesNotBlockTheNext() {
        Harness harness;
        harness.gate = std::make_shared<Completion>();
        // The flag stays set, so the second change fails too. Its being recorded at all shows that
        // the first failure released the queue.
        harness.fail = true;
        const auto first = harness.run(QStringLiteral("12"), QStringLiteral("3"));
        const auto second = harness.run(QStringLiteral("12"), QStringLiteral("7"));
        QCOMPARE(harness.calls.size(), 1);
        harness.gate->complete();
        QCOMPARE(harness.calls.size(), 2);
        QVERIFY(first->has_value() && !**first);
        QVERIFY(second->has_value() && !**second);
    }

    // An older change's delayed removal leaves a newer entry of the same record.
    void olderRemovalKeepsNewerEntry() {
        Harness harness;
        (void)harness.run(QStringLiteral("12"), QStringLiteral("3"));
        // Timeline: the first change ends at 0 and its removal falls due at 300. The second starts
        // at 200 and is held, so at 400 the old removal has run while the newer entry is in use.
        clock.advance(200);
        // Set only after the first run, which therefore ended at once and started its release
        // delay.
        harness.gate = std::make_shared<Completion>();
        (void)harness.run(QStringLiteral("12"), QStringLiteral("7"));
        clock.advance(200); // the first change's removal is due now
        QVERIFY(CardActionHelper::hasAssignmentEntry(QStringLiteral("12")));
        harness.gate->complete();
        // The delay counts from the end of the second change, so a full one is needed from here.
        clock.advance(CardActionHelper::kAssignmentReleaseMs);
        QVERIFY(!CardActionHelper::hasAssignmentEntry(QStringLiteral("12")));
    }
};

VELKORA_TEST(EmployeeAssignmentTest)
#include "tst_employee_assignment.moc"
