/*
 * Checks the behaviour of the in-memory secure store: entries can be written, overwritten and
 * removed, an absent entry differs from an empty one, and a failing store reports errors without
 * losing entries. Operations go through run, which gives an outcome holding either a value or an
 * error, so failures are inspected rather than caught.
 */
#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/service_errors.h"

#include <QTest>

using namespace platform::services;
using testing_services::run;
using namespace Qt::StringLiterals;

namespace {

// The secret under the key, after checking that the read succeeded.
std::optional<QString> readNow(FakeSecureStore& store, const QString& key) {
    auto outcome = run(store.read(key));
    // Throws because QVERIFY contains a plain return and cannot be used in a function that returns
    // a value.
    if (!outcome.succeeded() || !outcome.value)
        throw std::runtime_error("read failed");
    return *outcome.value;
}

} // namespace

class SecureStoreTest : public QObject {
    Q_OBJECT

private slots:
    void writeReadOverwriteRemove() {
        FakeSecureStore store;
        const QString key = QStringLiteral("access_token");

        // An absent key is a successful read with nothing in it, not a failure.
        QCOMPARE(readNow(store, key), std::optional<QString>());

        QVERIFY(run(store.write(key, QStringLiteral("first"))).succeeded());
        QCOMPARE(readNow(store, key), std::optional(u"first"_s));

        QVERIFY(run(store.write(key, QStringLiteral("second"))).succeeded());
        QCOMPARE(readNow(store, key), std::optional(u"second"_s));

        QVERIFY(run(store.remove(key)).succeeded());
        QCOMPARE(readNow(store, key), std::optional<QString>());
    }

    void removingAnAbsentKeySucceeds() {
        FakeSecureStore store;
        QVERIFY(run(store.remove(QStringLiteral("access_token"))).succeeded());
    }

    // An empty secret is a stored value, not an absent one.
    void emptySecretIsStored() {
        FakeSecureStore store;
        QVERIFY(run(store.write(QStringLiteral("k"), QString())).succeeded());
        const auto read = run(store.read(QStringLiteral("k")));
        // There are two layers: the outer optional says that the read gave a result, the inner one
        // that the entry exists.
        QVERIFY(read.value.has_value() && read.value->has_value());
        QVERIFY(read.value->value().isEmpty());
    }

    void unreachableStoreFailsEveryOperationAndKeepsEntries() {
        FakeSecureStore store;
        // Placed before failing is switched on, so there is an entry that the failed write and
        // remove could damage.
        store.setEntry(QStringLiteral("access_token"), QStringLiteral("kept"));
        store.setFailing(true);

        const auto read = run(store.read(QStringLiteral("access_token")));
        const auto write = run(store.write(QStringLiteral("access_token"), u"new"_s));
        const auto remove = run(store.remove(QStringLiteral("access_token")));
        QVERIFY(read.failedWith<SecureStoreError>());
        QVERIFY(write.failedWith<SecureStoreError>());
        QVERIFY(remove.failedWith<SecureStoreError>());
        // The failure names the entry, never a secret.
        QVERIFY(write.errorText().contains(u"access_token"));
        QVERIFY(!write.errorText().contains(u"new"));

        // Once the store is reachable again, "kept" shows that neither "new" nor the removal took
        // effect.
        store.setFailing(false);
        QCOMPARE(readNow(store, QStringLiteral("access_token")), std::optional(u"kept"_s));
    }
};

VELKORA_TEST(SecureStoreTest)
#include "tst_secure_store.moc"
