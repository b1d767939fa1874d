// The session and role in one place: the stored login type as every reader sees it, the role
// table, the user id and account changes, and the bearer token kept in memory.
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/async/completion.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/secure_store.h"
#include "platform/services/service_errors.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using corvane::Constants;
using corvane::Session;
using platform::async::detail::Completion;
using platform::services::FakeServices;
using platform::services::Services;

namespace {

// A credential store whose reads wait until the test lets them finish, as a keychain that asks
// the system does. A read answers what the store held when it was asked.
class HeldSecureStore final : public platform::services::SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        // A QCoro task starts running as soon as it is called, so the count goes up at the call
        // and a test can check it before it waits for the result.
        ++reads;
        // The answer is copied out before the wait. A write made while the read is held therefore
        // cannot change what that read returns.
        const std::optional<QString> answer =
            entries.contains(key) ? std::optional<QString>(entries.value(key)) : std::nullopt;
        auto waiting = Completion::wait(gate);
        co_await std::move(waiting);
        co_return answer;
    }
    // Writes and removals ignore the gate and finish at once, which lets a test slip a write in
    // between a held read and its answer.
    QCoro::Task<void> write(QString key, QString value) override {
        entries.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override {
        entries.remove(key);
        co_return;
    }
    // Lets the reads asked so far finish.
    void release() { std::exchange(gate, std::make_shared<Completion>())->complete(); }

    QHash<QString, QString> entries;
    int reads = 0;
    // Reads asked so far wait on this gate. release() puts a fresh one here before it completes
    // the old one, so a read asked afterwards is held again and needs a release of its own.
    std::shared_ptr<Completion> gate = std::make_shared<Completion>();
};

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private:
    FakeServices fakes;

private slots:
    void init() {
        // The fakes are installed before the reset. Session keeps its state in statics, so without
        // the reset a token remembered from an earlier test could answer for the new stores.
        fakes = Services::installFakes();
        Session::reset();
    }
    // Qt Test runs this after a failed test as well, so no remembered state is left for whatever
    // runs next.
    void cleanup() { Session::reset(); }

    void storedLoginType_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: none stored
        QTest::addColumn<std::optional<QString>>("loginType");
        using Type = std::optional<QString>;
        QTest::newRow("none") << QVariant() << Type();
        QTest::newRow("as stored") << QVariant("garage") << Type("garage");
        QTest::newRow("letter case") << QVariant("Shop_Employee") << Type("shop_employee");
        // Both steps apply on reading: " Customer " loses its blanks and is lower-cased to
        // "customer".
        QTest::newRow("blanks around") << QVariant(" Customer ") << Type("customer");
        // An empty text that was stored is still a stored value, so it differs from the "none"
        // row, where the optional holds nothing.
        QTest::newRow("empty") << QVariant("") << Type("");
    }
    void storedLoginType() {
        QFETCH(QVariant, stored);
        QFETCH(std::optional<QString>, loginType);
        if (stored.isValid())
            fakes.preferences->setString(Constants::kSelectedLoginType, stored.toString());
        QCOMPARE(Session::loginType(), loginType);
        // The second reader folds "none" and "empty" into the same empty text. Code that must tell
        // them apart has to use loginType().
        QCOMPARE(Session::loginTypeOrEmpty(), loginType.value_or(QString()));
    }

    // The two readers differ on failure. loginType() passes the kind error on, while
    // loginTypeOrEmpty() turns it into an empty text, so it can be called where an exception would
    // be unwelcome.
    void unreadableLoginType() {
        fakes.preferences->setInt(Constants::kSelectedLoginType, 5);
        QVERIFY_THROWS_EXCEPTION(platform::services::PreferenceKindError,
                                 std::ignore = Session::loginType());
        QCOMPARE(Session::loginTypeOrEmpty(), QString());
        // Even with the services reset, the lenient reader answers with an empty text and does not
        // throw.
        Services::instance().reset();
        QCOMPARE(Session::loginTypeOrEmpty(), QString());
    }

    void roles_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("business");
        QTest::newRow("garage") << "garage"
                                << "/garage" << true;
        QTest::newRow("shop") << "shop"
                              << "/shop" << true;
        QTest::newRow("garage employee") << "garage_employee"
                                         << "/employee" << true;
        QTest::newRow("shop employee") << "shop_employee"
                                       << "/shopEmployee" << true;
        QTest::newRow("customer") << "customer"
                                  << "/customer" << false;
        // A salesman has a start route but is no business type, so having a route does not imply
        // the business test.
        QTest::newRow("salesman") << "salesman"
                                  << "/salesmen" << false;
        // The route compares lower-cased; the business test takes the type as stored.
        QTest::newRow("capital letter") << "Garage"
                                        << "/garage" << false;
        // Neither function trims its argument. The blanks are only removed when the type is read
        // through Session::loginType(), so raw text passed in here must already be tidy.
        QTest::newRow("a stray blank matches no role") << "shop "
                                                       << "" << false;
        QTest::newRow("unknown") << "admin"
                                 << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    // A login type without a role gives an empty route, which callers have to handle before they
    // navigate.
    void roles() {
        QFETCH(QString, loginType);
        QFETCH(QString, route);
        QFETCH(bool, business);
        QCOMPARE(Session::firstRouteFor(loginType), route);
        QCOMPARE(Session::isBusinessLoginType(loginType), business);
    }

    void userId_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("id");
        QTest::newRow("none") << QVariant() << qint64(0);
        QTest::newRow("integer") << QVariant(qint64(57)) << qint64(57);
        // An id stored as text is accepted: " 57 " is trimmed and read as 57.
        QTest::newRow("text") << QVariant(QStringLiteral(" 57 ")) << qint64(57);
        QTest::newRow("not a number") << QVariant(QStringLiteral("x7")) << qint64(0);
        // A flag gives 0 and not 1, and unlike loginType() the wrong kind does not throw. 0
        // therefore stands for every id that cannot be used.
        QTest::newRow("a flag") << QVariant(true) << qint64(0);
    }
    void userId() {
        QFETCH(QVariant, stored);
        QFETCH(qint64, id);
        // The value is stored in the kind the row carries, because the kind is what is being
        // tested. An invalid QVariant matches no branch and leaves the key absent.
        if (stored.typeId() == QMetaType::LongLong)
            fakes.preferences->setInt(Constants::kUserId, stored.toLongLong());
        else if (stored.typeId() == QMetaType::QString)
            fakes.preferences->setString(Constants::kUserId, stored.toString());
        else if (stored.typeId() == QMetaType::Bool)
            fakes.preferences->setBool(Constants::kUserId, stored.toBool());
        QCOMPARE(Session::userId(), id);
    }

    void anotherAccount_data() {
        QTest::addColumn<qint64>("lastUser"); // 0: none stored
        QTest::addColumn<bool>("expired");
        QTest::addColumn<qint64>("signingIn");
        QTest::addColumn<bool>("another");
        QTest::newRow("first sign-in on this device") << qint64(0) << false << qint64(7) << false;
        QTest::newRow("the same user again") << qint64(7) << false << qint64(7) << false;
        QTest::newRow("another user") << qint64(7) << false << qint64(8) << true;
        // After an expiry even the same id, 7 against 7, counts as another account until it is
        // stored again.
        QTest::newRow("the same user after an expiry") << qint64(7) << true << qint64(7) << true;
        QTest::newRow("another user after an expiry") << qint64(7) << true << qint64(8) << true;
    }
    void anotherAccount() {
        QFETCH(qint64, lastUser);
        QFETCH(bool, expired);
        QFETCH(qint64, signingIn);
        QFETCH(bool, another);
        if (lastUser > 0)
            fakes.preferences->setInt(Constants::kUserId, lastUser);
        if (expired)
            Session::markSessionExpired();
        QCOMPARE(Session::isAnotherAccount(signingIn), another);
        // Once the account is stored, it is the last signed-in one; the expiry is behind.
        Session::setUserId(signingIn);
        QCOMPARE(fakes.preferences->getInt(Constants::kUserId), std::optional<qint64>(signingIn));
        QVERIFY(!Session::isAnotherAccount(signingIn));
    }

    // --- the token ---------------------------------------------------------------------------

    void tokenIsReadOnceUntilItChanges() {
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok-1"));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("tok-1"));
        // Ten calls reach the store once; the other nine are answered from memory.
        QCOMPARE(fakes.secureStore->readCount(), 1);

        // The write makes Session drop its copy. The next call reads the store again, which is why
        // the count goes to 2.
        testsupport::runTask(Constants::writeAccessToken(QStringLiteral("tok-2")));
        QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("tok-2"));
        QCOMPARE(fakes.secureStore->readCount(), 2);

        // The removal sets of logout and session expiry drop it too.
        testsupport::runTask(Constants::clearSessionExpiryKeys());
        QCOMPARE(testsupport::runTask(Session::accessToken()), QString());
        QCOMPARE(testsupport::runTask(Session::accessToken()), QString());
        // Two calls after the removal cost one read, from 2 to 3, so a missing token is remembered
        // just like a present one.
        QCOMPARE(fakes.secureStore->readCount(), 3);
    }

    void readsThatOverlapShareOne() {
        auto store = std::make_shared<HeldSecureStore>();
        store->entries.insert(Constants::kAccessToken, QStringLiteral("tok-1"));
        Services::instance().setSecureStore(store);
        std::vector<QCoro::Task<QString>> reads;
        for (int i = 0; i < 3; ++i)
            reads.push_back(Session::accessToken());
        // The count is checked while the first read is still held. Nothing can have been
        // remembered yet, so the other two calls must have joined the read under way.
        QCOMPARE(store->reads, 1);
        store->release();
        for (auto& read : reads)
            QCOMPARE(testsupport::runTask(std::move(read)), QStringLiteral("tok-1"));
        // A call made after the shared read has finished uses the remembered token and adds no
        // read.
        QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("tok-1"));
        QCOMPARE(store->reads, 1);
    }

    // A read that a new sign-in overtook answers its own caller, but the next reader gets the
    // new token.
    void aReadOvertakenByAWriteKeepsNothing() {
        auto store = std::make_shared<HeldSecureStore>();
        store->entries.insert(Constants::kAccessToken, QStringLiteral("old"));
        Services::instance().setSecureStore(store);
        // This read has already picked up "old" from the store and now waits. The write that
        // follows finishes first, so the read comes back with an outdated answer that must not be
        // remembered.
        QCoro::Task<QString> early = Session::accessToken();
        testsupport::runTask(Constants::writeAccessToken(QStringLiteral("new")));
        store->release();
        QCOMPARE(testsupport::runTask(std::move(early)), QStringLiteral("old"));
        QCoro::Task<QString> late = Session::accessToken();
        // The first release renewed the gate, so the second read needs its own. That it reaches
        // the store at all shows that "old" was not kept.
        store->release();
        QCOMPARE(testsupport::runTask(std::move(late)), QStringLiteral("new"));
        QCOMPARE(store->reads, 2);
    }

    void anotherStoreIsReadAgain() {
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("first"));
        QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("first"));
        auto other = std::make_shared<platform::services::FakeSecureStore>();
        other->setEntry(Constants::kAccessToken, QStringLiteral("second"));
        // The remembered token belongs to the store it came from. Putting in another store is
        // enough to force a new read, with no Session::reset() in between.
        Services::instance().setSecureStore(other);
        QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("second"));
    }

    // A failed read leaves neither a token nor the error behind, so the next call asks the store
    // again and succeeds.
    void anUnreachableStoreKeepsNothing() {
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok"));
        fakes.secureStore->setFailing(true);
        QVERIFY_THROWS_EXCEPTION(platform::services::SecureStoreError,
                                 testsupport::runTask(Session::accessToken()));
        fakes.secureStore->setFailing(false);
        QCOMPARE(testsupport::runTask(Session::accessToken()), QStringLiteral("tok"));
    }
};

VELKORA_TEST(SessionTest)
#include "tst_session.moc"
