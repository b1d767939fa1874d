// Waiting for a network reply's end: however the reply ends (once, twice as Qt may report it
// after an abort, deleted before it ends, or before the wait began), the waiting coroutine goes
// on once.
#include "corvane/api/reply_end.h"
#include "support/test_registry.h"

#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>

using corvane::ReplyEnd;

namespace {

// A reply that ends when the test says so.
class ScriptedReply final : public QNetworkReply {
public:
    void end() {
        setFinished(true);
        emit finished();
    }
    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// Counts how often the code after the wait runs.
QCoro::Task<> waitFor(QNetworkReply* reply, int* wentOn) {
    co_await ReplyEnd(reply);
    ++*wentOn;
}

} // namespace

class ReplyEndTest : public QObject {
    Q_OBJECT
private slots:
    void goesOnOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("ends once") << "once";
        QTest::newRow("ends twice (a failure queued before an abort)") << "twice";
        QTest::newRow("deleted before it ends") << "deleted";
        QTest::newRow("ended before the wait") << "before";
    }
    void goesOnOnce() {
        QFETCH(QString, how);
        auto reply = std::make_unique<ScriptedReply>();
        int wentOn = 0;
        if (how == u"before")
            reply->end();
        QCoro::Task<> waiting = waitFor(reply.get(), &wentOn);
        QCOMPARE(wentOn, how == u"before" ? 1 : 0);
        if (how == u"once" || how == u"twice")
            reply->end();
        if (how == u"twice")
            reply->end();
        if (how == u"deleted")
            reply.reset();
        QCOMPARE(wentOn, 1);
        QVERIFY(waiting.isReady());
        // A later end, with the coroutine done, reaches nothing.
        if (reply)
            reply->end();
        QCOMPARE(wentOn, 1);
    }
};

VELKORA_TEST(ReplyEndTest)
#include "tst_reply_end.moc"
