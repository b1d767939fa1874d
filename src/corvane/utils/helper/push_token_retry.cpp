#include "corvane/utils/helper/push_token_retry.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/notification_helper.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QCoreApplication>
#include <QPointer>

namespace corvane {

PushTokenRetry::PushTokenRetry(QObject* parent)
    : QObject(parent) {}

PushTokenRetry& PushTokenRetry::instance() {
    // Owned by the application, so it goes (with its pending retry) before the application.
    static QPointer<PushTokenRetry> chain;
    if (!chain)
        chain = new PushTokenRetry(QCoreApplication::instance());
    return *chain;
}

void PushTokenRetry::scheduleNext() {
    if (!Constants::fcmToken.isEmpty())
        return;
    if (retries_ >= static_cast<int>(delaysSeconds.size()))
        return;
    const qint64 delayMs = qint64(delaysSeconds.at(static_cast<std::size_t>(retries_))) * 1000;
    ++retries_;
    platform::async::Clock::instance().callAfter(
        delayMs, this, [this] { platform::async::fireAndForget(retry(), this); });
}

QCoro::Task<> PushTokenRetry::retry() {
    const platform::async::Guard alive(this);
    // Never throws: failed attempts are printed by the token request itself.
    co_await ensureFcmToken(attemptsPerRetry);
    if (alive)
        scheduleNext();
}

} // namespace corvane
