// Host channels for tests. By default they behave as the desktop host: every call fails with
// MissingPluginError and every subscription fails at once; each call is recorded either way.
// A test can script an answer for a channel's method, open an event channel and send events on
// it, and make a host call on a channel that reaches the app's handler.
#pragma once

#include "platform/services/host_channels.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace platform::services {

struct HostChannelCall {
    QString channel;
    QString method;
    QVariantMap arguments;
};

class FakeHostChannels final : public HostChannels {
public:
    FakeHostChannels();
    ~FakeHostChannels() override;

    QCoro::Task<QVariant> invokeMethod(QString channel, QString method,
                                       QVariantMap arguments) override;
    void setMethodCallHandler(const QString& channel, MethodCallHandler handler) override;
    [[nodiscard]] bool hasMethodCallHandler(const QString& channel) const override;
    EventSubscription listen(const QString& channel, EventHandler onEvent,
                             EventErrorHandler onError) override;

    // The method then answers with the value instead of failing.
    void setAnswer(const QString& channel, const QString& method, const QVariant& answer);
    // The method then refuses the call with a HostCallError of this code and message.
    void setError(const QString& channel, const QString& method, const QString& code,
                  const std::optional<QString>& message = std::nullopt);
    // The method then fails with an error that is no service error (a std::runtime_error).
    void setOtherFailure(const QString& channel, const QString& method, const QString& text);
    [[nodiscard]] const QList<HostChannelCall>& calls() const { return calls_; }

    // A call of the host on the channel, handed to the app's handler; false when none is set.
    bool callFromHost(const QString& channel, const QString& method,
                      const QVariantMap& arguments = {});

    // Subscriptions to an open event channel succeed and receive emitEvent().
    void openEventChannel(const QString& channel);
    void emitEvent(const QString& channel, const QVariant& event);
    [[nodiscard]] int listenerCount(const QString& channel) const;
    [[nodiscard]] int listenAttemptCount(const QString& channel) const;

private:
    struct Listeners;
    // What a scripted method does: answer a value, refuse with a code, or fail otherwise.
    struct Scripted {
        QVariant answer{};
        std::optional<QString> errorCode{};
        std::optional<QString> errorMessage{};
        std::optional<QString> otherFailure{};
    };
    QHash<QString, QHash<QString, Scripted>> answers_;
    QList<HostChannelCall> calls_;
    QHash<QString, MethodCallHandler> handlers_;
    QHash<QString, int> listenAttempts_;
    std::shared_ptr<Listeners> listeners_;
};

} // namespace platform::services
