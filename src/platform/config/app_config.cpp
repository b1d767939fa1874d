#include "platform/config/app_config.h"
#include "platform/config/service_address.h"

#include "build_config.h"

#include <QByteArray>

namespace platform::config {

namespace {

// Overrides live for the process; set and read on the GUI thread only (tests).
struct Overrides {
    std::optional<QString> api;
    std::optional<QString> gateway;
    std::optional<QString> places;
    std::optional<QString> maps;
};

// The build's service address, unless a test program replaced it (see replaceBuiltApiBaseUrl).
std::optional<QString>& builtApiReplacement() {
    static std::optional<QString> instance;
    return instance;
}

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString baseUrl(const std::optional<QString>& override, const char* built,
                bool serviceAddress = true) {
    if (override)
        return withoutTrailingSlash(*override);
    // A service address the rule refuses (plain http to another host) counts as none.
    const QString address = QString::fromUtf8(built);
    if (serviceAddress && !ServiceAddress::isAllowed(address))
        return {};
    return withoutTrailingSlash(address);
}

// The API address the program was built with (or what a test program put in its place).
QByteArray builtApiAddress() {
    return builtApiReplacement() ? builtApiReplacement()->toUtf8()
                                 : QByteArray(VELKORA_BUILD_API_BASE_URL);
}

} // namespace

bool ServiceAddress::builtApiAddressRefused() {
    return !ServiceAddress::isAllowed(QString::fromUtf8(builtApiAddress()));
}

QString AppConfig::apiBaseUrl() {
    return baseUrl(overrides().api, builtApiAddress().constData());
}

QString AppConfig::gatewayBaseUrl() {
    return baseUrl(overrides().gateway, VELKORA_BUILD_GATEWAY_BASE_URL);
}

QString AppConfig::placesBaseUrl() {
    return baseUrl(overrides().places, VELKORA_BUILD_PLACES_BASE_URL);
}

QString AppConfig::mapsWebBaseUrl() {
    // A web page opened in the browser, not a service this build sends to.
    return baseUrl(overrides().maps, VELKORA_BUILD_MAPS_WEB_BASE_URL, false);
}

QString AppConfig::gatewayUserDomain() {
    // A setting of the build: read once (the chat readers ask for it for every record).
    static const QString value = QString::fromUtf8(VELKORA_BUILD_GATEWAY_USER_DOMAIN).trimmed();
    return value;
}

QString AppConfig::gatewayGroupDomain() {
    // A setting of the build: read once (the chat readers ask for it for every record).
    static const QString value = QString::fromUtf8(VELKORA_BUILD_GATEWAY_GROUP_DOMAIN).trimmed();
    return value;
}

QString AppConfig::gatewayMediaHost() {
    // A setting of the build: read once (the chat readers ask for it for every record).
    static const QString value = QString::fromUtf8(VELKORA_BUILD_GATEWAY_MEDIA_HOST).trimmed();
    return value;
}

QString AppConfig::whatsAppChatBaseUrl() {
    return withoutTrailingSlash(QString::fromUtf8(VELKORA_BUILD_WHATSAPP_CHAT_BASE_URL));
}

QString AppConfig::fallbackHelpline() {
    return QString::fromUtf8(VELKORA_BUILD_FALLBACK_HELPLINE).trimmed();
}

QString AppConfig::placesApiKey() {
    return QString::fromUtf8(VELKORA_BUILD_PLACES_API_KEY);
}

QString AppConfig::geocodeApiKey() {
    return QString::fromUtf8(VELKORA_BUILD_GEOCODE_API_KEY);
}

QString AppConfig::appVersion() {
    return QString::fromUtf8(VELKORA_BUILD_VERSION);
}

void AppConfig::setApiBaseUrlOverride(const QString& url) {
    overrides().api = url;
}

void AppConfig::setGatewayBaseUrlOverride(const QString& url) {
    overrides().gateway = url;
}

void AppConfig::setPlacesBaseUrlOverride(const QString& url) {
    overrides().places = url;
}

void AppConfig::setMapsWebBaseUrlOverride(const QString& url) {
    overrides().maps = url;
}

void AppConfig::replaceBuiltApiBaseUrl(const QString& url) {
    builtApiReplacement() = url;
}

void AppConfig::clearOverrides() {
    overrides() = Overrides{};
}

AppConfig::ScopedBuiltApiBaseUrl::ScopedBuiltApiBaseUrl(const QString& url)
    : m_built(builtApiReplacement())
    , m_api(overrides().api) {
    builtApiReplacement() = url;
    overrides().api.reset();
}

AppConfig::ScopedBuiltApiBaseUrl::~ScopedBuiltApiBaseUrl() {
    builtApiReplacement() = m_built;
    overrides().api = m_api;
}

AppConfig::ScopedOverride::ScopedOverride(const QString& apiBaseUrl,
                                          const std::optional<QString>& gatewayBaseUrl,
                                          const std::optional<QString>& placesBaseUrl)
    : m_api(overrides().api)
    , m_gateway(overrides().gateway)
    , m_places(overrides().places) {
    overrides().api = apiBaseUrl;
    if (gatewayBaseUrl)
        overrides().gateway = *gatewayBaseUrl;
    if (placesBaseUrl)
        overrides().places = *placesBaseUrl;
}

AppConfig::ScopedOverride::~ScopedOverride() {
    overrides() = Overrides{m_api, m_gateway, m_places, overrides().maps};
}

} // namespace platform::config
