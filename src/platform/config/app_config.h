// Settings of the build: where the service API, the messaging gateway and the places search
// live, the keys of the outside map services, and the version of this program. The base URLs
// can be replaced from tests so that the app talks to a loopback server.
#pragma once

#include <QString>

#include <optional>

namespace platform::config {

class AppConfig final {
public:
    AppConfig() = delete;

    // Base URLs carry no trailing slash, so that callers append "/api/" and a name.
    [[nodiscard]] static QString apiBaseUrl();
    [[nodiscard]] static QString gatewayBaseUrl();
    [[nodiscard]] static QString placesBaseUrl();
    // The maps service's web address; the public search link adds "/maps/search/". Empty: no
    // map can be opened.
    [[nodiscard]] static QString mapsWebBaseUrl();
    // The messaging service's chat-id domains ("<number>@<user domain>", "<id>@<group
    // domain>") and the host of its encrypted media, as the gateway's records carry them.
    [[nodiscard]] static QString gatewayUserDomain();
    [[nodiscard]] static QString gatewayGroupDomain();
    [[nodiscard]] static QString gatewayMediaHost();
    // WhatsApp's public click-to-chat address; the calling code and number follow a "/".
    [[nodiscard]] static QString whatsAppChatBaseUrl();
    // The helpline number dialled for a relationship manager without a phone; empty: none.
    [[nodiscard]] static QString fallbackHelpline();
    // Secrets: hand them only to the request that needs them; never log them.
    [[nodiscard]] static QString placesApiKey();
    [[nodiscard]] static QString geocodeApiKey();
    [[nodiscard]] static QString appVersion();

    // Test-only: replace a base URL until cleared. An empty text is honoured as "not set".
    static void setApiBaseUrlOverride(const QString& url);
    static void setGatewayBaseUrlOverride(const QString& url);
    static void setPlacesBaseUrlOverride(const QString& url);
    static void setMapsWebBaseUrlOverride(const QString& url);
    static void clearOverrides();
    // Test-only: the service address used when no override is set, in place of the build's.
    // Test programs put a port nobody listens on here: the build's address is where a developer's
    // stand-in runs (scripts/run), and a request no test aimed at a server of its own must be
    // refused, not answered by that stand-in.
    static void replaceBuiltApiBaseUrl(const QString& url);

    // Test-only: for its lifetime the program runs as if built with `url` as its API address,
    // with no API override in force (the service address rule applies to it as to the build's);
    // then puts back the replacement and the override that were in force before it.
    class ScopedBuiltApiBaseUrl final {
    public:
        explicit ScopedBuiltApiBaseUrl(const QString& url);
        ~ScopedBuiltApiBaseUrl();
        ScopedBuiltApiBaseUrl(const ScopedBuiltApiBaseUrl&) = delete;
        ScopedBuiltApiBaseUrl& operator=(const ScopedBuiltApiBaseUrl&) = delete;

    private:
        std::optional<QString> m_built;
        std::optional<QString> m_api;
    };

    // Test-only: sets the given base URLs for its lifetime and then puts back the overrides
    // that were in force before it.
    class ScopedOverride final {
    public:
        explicit ScopedOverride(const QString& apiBaseUrl,
                                const std::optional<QString>& gatewayBaseUrl = std::nullopt,
                                const std::optional<QString>& placesBaseUrl = std::nullopt);
        ~ScopedOverride();
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        std::optional<QString> m_api;
        std::optional<QString> m_gateway;
        std::optional<QString> m_places;
    };
};

} // namespace platform::config
