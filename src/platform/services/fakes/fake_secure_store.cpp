/*
 * Answers reads, writes and deletes from a hash in memory, steered by two flags. Each operation
 * counts itself, waits a turn of the event loop if told to, checks the failing flag and only then
 * touches the entries, so failed attempts are counted too.
 */
#include "platform/services/fakes/fake_secure_store.h"

#include "platform/async/next_turn.h"
#include "platform/services/service_errors.h"

namespace platform::services {

// The two-argument arg() fills both places in one pass, so a key containing "%1" is quoted
// unchanged.
void FakeSecureStore::checkReachable(const QString& operation, const QString& key) const {
    if (failing_)
        throw SecureStoreError(
            QStringLiteral("Secure store could not %1 \"%2\": unreachable").arg(operation, key));
}

QCoro::Task<std::optional<QString>> FakeSecureStore::read(QString key) {
    ++reads_;
    if (answersLater_)
        co_await async::nextTurn();
    // Checked after the wait, so a setFailing() call made meanwhile decides the outcome.
    checkReachable(QStringLiteral("read"), key);
    const auto it = entries_.constFind(key);
    if (it == entries_.constEnd())
        co_return std::nullopt;
    co_return it.value();
}

QCoro::Task<void> FakeSecureStore::write(QString key, QString value) {
    ++writes_;
    if (answersLater_)
        co_await async::nextTurn();
    checkReachable(QStringLiteral("write"), key);
    entries_.insert(key, value);
    co_return;
}

QCoro::Task<void> FakeSecureStore::remove(QString key) {
    ++removes_;
    if (answersLater_)
        co_await async::nextTurn();
    checkReachable(QStringLiteral("delete"), key);
    entries_.remove(key);
    co_return;
}

} // namespace platform::services
