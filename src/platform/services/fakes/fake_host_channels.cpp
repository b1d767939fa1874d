/*
 * Plays the host side of the channels from scripted state. Method calls are looked up by channel
 * and method in a table, and host calls go to the one handler kept per channel. Event
 * subscriptions live in a shared block, which the returned EventSubscription reaches through a
 * weak pointer. A channel has to be opened before listen() is called on it, since a refused
 * attempt leaves no subscription behind.
 */
#include "platform/services/fakes/fake_host_channels.h"

#include "platform/services/service_errors.h"

#include <QSet>

#include <map>
#include <stdexcept>

namespace platform::services {

struct FakeHostChannels::Listeners {
    QSet<QString> openChannels;
    // By subscription id (so in subscription order): the channel and its handler.
    std::map<int, std::pair<QString, EventHandler>> byId;
    int nextId = 0;
};

FakeHostChannels::FakeHostChannels()
    : listeners_(std::make_shared<Listeners>()) {}

FakeHostChannels::~FakeHostChannels() = default;

QCoro::Task<QVariant> FakeHostChannels::invokeMethod(QString channel, QString method,
                                                     QVariantMap arguments) {
    calls_.append({channel, method, arguments});
    const auto byChannel = answers_.constFind(channel);
    if (byChannel == answers_.constEnd() || !byChannel->contains(method))
        throw MissingPluginError(channel, method);
    // The error code is checked first, then the other failure, and only then is the answer
    // returned. Each setter replaces the whole entry, so the last one called for a method decides.
    const Scripted scripted = byChannel->value(method);
    if (scripted.errorCode)
        throw HostCallError(*scripted.errorCode, scripted.errorMessage);
    if (scripted.otherFailure)
        throw std::runtime_error(scripted.otherFailure->toStdString());
    co_return scripted.answer;
}

void FakeHostChannels::setMethodCallHandler(const QString& channel, MethodCallHandler handler) {
    if (handler)
        handlers_.insert(channel, std::move(handler));
    else
        handlers_.remove(channel);
}

bool FakeHostChannels::hasMethodCallHandler(const QString& channel) const {
    return handlers_.contains(channel);
}

EventSubscription FakeHostChannels::listen(const QString& channel, EventHandler onEvent,
                                           EventErrorHandler onError) {
    // Counted before the channel is checked, so refused attempts are included.
    ++listenAttempts_[channel];
    if (!listeners_->openChannels.contains(channel)) {
        if (onError)
            onError(MissingPluginError(channel, QStringLiteral("listen")));
        return EventSubscription();
    }
    // Ids are not reused, so cancelling an old subscription cannot remove a newer one.
    const int id = listeners_->nextId++;
    listeners_->byId.emplace(id, std::make_pair(channel, std::move(onEvent)));
    const std::weak_ptr<Listeners> weak = listeners_;
    // Once the fake is gone, lock() gives null and the cancel does nothing. Erasing an id that is
    // already gone has no effect either.
    return EventSubscription([weak, id] {
        if (const auto listeners = weak.lock())
            listeners->byId.erase(id);
    });
}

void FakeHostChannels::setAnswer(const QString& channel, const QString& method,
                                 const QVariant& answer) {
    answers_[channel].insert(method, Scripted{.answer = answer});
}

void FakeHostChannels::setError(const QString& channel, const QString& method, const QString& code,
                                const std::optional<QString>& message) {
    answers_[channel].insert(method, Scripted{.errorCode = code, .errorMessage = message});
}

void FakeHostChannels::setOtherFailure(const QString& channel, const QString& method,
                                       const QString& text) {
    answers_[channel].insert(method, Scripted{.otherFailure = text});
}

bool FakeHostChannels::callFromHost(const QString& channel, const QString& method,
                                    const QVariantMap& arguments) {
    const auto it = handlers_.constFind(channel);
    if (it == handlers_.constEnd())
        return false;
    // Copied first, because the handler may replace or remove itself through
    // setMethodCallHandler() while it runs, which would invalidate the iterator.
    const MethodCallHandler handler = it.value();
    handler(method, arguments);
    return true;
}

void FakeHostChannels::openEventChannel(const QString& channel) {
    listeners_->openChannels.insert(channel);
}

void FakeHostChannels::emitEvent(const QString& channel, const QVariant& event) {
    // Handlers may cancel subscriptions while the event is delivered.
    QList<int> ids;
    for (const auto& [id, entry] : listeners_->byId) {
        if (entry.first == channel)
            ids.append(id);
    }
    // Each id is looked up again before delivery. With 0, 1 and 2 gathered, if the handler of 0
    // cancels 1, the lookup of 1 fails and 2 still gets the event. A subscription added during
    // delivery waits for the next event.
    for (const int id : ids) {
        const auto it = listeners_->byId.find(id);
        if (it == listeners_->byId.end())
            continue;
        // Copied so that a handler cancelling its own subscription does not destroy the function
        // it is running in.
        const EventHandler handler = it->second.second;
        if (handler)
            handler(event);
    }
}

int FakeHostChannels::listenerCount(const QString& channel) const {
    int count = 0;
    for (const auto& [id, entry] : listeners_->byId)
        count += entry.first == channel ? 1 : 0;
    return count;
}

int FakeHostChannels::listenAttemptCount(const QString& channel) const {
    return listenAttempts_.value(channel);
}

} // namespace platform::services
