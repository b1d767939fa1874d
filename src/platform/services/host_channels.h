// The app's own channels to its host program: method channels the app calls (and one the
// host would call), and an event channel of referral links. The desktop host implements none
// of them: every call fails with MissingPluginError, which the app's callers catch before
// going on. The desktop answers for documents and cache folders, PDF downloads and opening a
// file's folder are given by DesktopPaths instead.
#pragma once

#include "platform/services/event_subscription.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <functional>

namespace platform::services {

class ServiceError;

namespace host_channel {
// Host to app: results of access requests, appointment results and push messages.
inline constexpr QLatin1StringView garageAccess{"garage_access"};
inline constexpr QLatin1StringView whatsappShare{"com.vk.velkora/whatsapp_share"};
inline constexpr QLatin1StringView nativeShare{"com.vk.velkora/native_share"};
inline constexpr QLatin1StringView pdfDownload{"com.vk.velkora/pdf_download"};
inline constexpr QLatin1StringView externalBrowser{"com.vk.velkora/external_browser"};
inline constexpr QLatin1StringView pathProvider{"com.vk.velkora/path_provider"};
inline constexpr QLatin1StringView downloadToPublic{"com.vk.velkora/download_to_public"};
// Event channel: referrer codes of opened referral links.
inline constexpr QLatin1StringView referralDeeplink{"com.vk.velkora/referral_deeplink"};

[[nodiscard]] QStringList methodChannels();
[[nodiscard]] QStringList eventChannels();
} // namespace host_channel

// A call of the host on a channel, handled by the app. The answer is empty.
using MethodCallHandler = std::function<void(const QString& method, const QVariantMap& arguments)>;
using EventHandler = std::function<void(const QVariant& event)>;
using EventErrorHandler = std::function<void(const ServiceError& error)>;

class HostChannels {
public:
    virtual ~HostChannels() = default;

    // Calls a method of the host on a channel and gives the host's answer. Throws
    // MissingPluginError when the host implements no such channel or method.
    virtual QCoro::Task<QVariant> invokeMethod(QString channel, QString method,
                                               QVariantMap arguments) = 0;

    // Installs the app's handler of calls that the host makes on a channel; replaces an
    // earlier one, and an empty handler removes it.
    virtual void setMethodCallHandler(const QString& channel, MethodCallHandler handler) = 0;
    [[nodiscard]] virtual bool hasMethodCallHandler(const QString& channel) const = 0;

    // Subscribes to an event channel: events go to onEvent, a failure of the channel to
    // onError. When the host has no such channel, onError runs at once (before this returns)
    // with a MissingPluginError and the subscription is inactive.
    virtual EventSubscription listen(const QString& channel, EventHandler onEvent,
                                     EventErrorHandler onError) = 0;
};

} // namespace platform::services
