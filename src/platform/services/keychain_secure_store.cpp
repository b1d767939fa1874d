/*
 * Runs each secret operation as one QKeychain job: the job is built for the service name and key,
 * started, awaited until its finished signal, and only then asked for its error. Outcomes other
 * than success, or an absent entry on read and remove, end in fail(), which throws
 * SecureStoreError.
 */
#include "platform/services/keychain_secure_store.h"

#include "platform/services/service_errors.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace platform::services {

namespace {

// The job is owned here, not deleted by itself: a job that deleted itself before the awaiting
// coroutine resumed would leave it waiting for ever.
template <typename JobType>
std::unique_ptr<JobType> makeJob(const QString& service, const QString& key) {
    auto job = std::make_unique<JobType>(service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Takes a borrowed pointer: the caller's coroutine frame owns the job and keeps it alive across
// the suspension, so its error and data can still be read afterwards.
QCoro::Task<void> runJob(QKeychain::Job* job) {
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

// All three texts go into one arg() call, so a key that itself contains "%3" is not substituted
// again.
[[noreturn]] void fail(const QString& operation, const QKeychain::Job& job) {
    // The key names the entry, never its secret.
    throw SecureStoreError(QStringLiteral("Secure store could not %1 \"%2\": %3")
                               .arg(operation, job.key(), job.errorString()));
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString serviceName)
    : serviceName_(std::move(serviceName)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    const auto job = makeJob<QKeychain::ReadPasswordJob>(serviceName_, key);
    co_await runJob(job.get());
    // Tested before the general check, because EntryNotFound also differs from NoError and an
    // absent key would otherwise throw.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(QStringLiteral("read"), *job);
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
    const auto job = makeJob<QKeychain::WritePasswordJob>(serviceName_, key);
    job->setTextData(value);
    co_await runJob(job.get());
    if (job->error() != QKeychain::NoError)
        fail(QStringLiteral("write"), *job);
}

QCoro::Task<void> KeychainSecureStore::remove(QString key) {
    const auto job = makeJob<QKeychain::DeletePasswordJob>(serviceName_, key);
    co_await runJob(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(QStringLiteral("delete"), *job);
}

} // namespace platform::services
