/*
 * Sends one text query to the places service as a JSON POST and turns a 200 answer into a
 * SearchLocationEntity. textSearch() does the work: it copies the settings, builds the request,
 * starts a timer and then waits for the reply to end, whether by an answer, an error or the
 * timer's abort. Failures after the settings check either return nothing directly or throw into
 * the one catch block, which logs them. Text from the reply or from an exception passes through
 * redacted() before it is logged.
 */
#include "corvane/widget/location/google_places_service.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/reply_end.h"
#include "corvane/core/app_logger.h"
#include "platform/async/clock.h"
#include "platform/async/timer.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/services/app_network_manager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <boost/json/serialize.hpp>

#include <exception>
#include <memory>
#include <stdexcept>

namespace corvane {

namespace {

// One connection pool for the places host for the app's life: the search after each pause in
// typing reuses its connection instead of opening (and securing) a new one.
QNetworkAccessManager& placesNetwork() {
    // QPointer turns null when the manager is destroyed, so the next call makes a new one instead
    // of using a dangling pointer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = platform::services::createAppNetworkManager();
    return *manager;
}

// A value here wins over the build setting even when it is an empty string, which makes
// textSearch() stop at its settings check.
std::optional<QString>& apiKeyOverride() {
    static std::optional<QString> key;
    return key;
}

} // namespace

const QString GooglePlacesService::kSearchPath = QStringLiteral("/v1/places:searchText");
const QString GooglePlacesService::kFieldMask =
    QStringLiteral("places.displayName,places.formattedAddress,places.location,"
                   "places.addressComponents");

GooglePlacesService::GooglePlacesService(QString apiKey, QString baseUrl, int timeLimitMs)
    : apiKey_(std::move(apiKey))
    , baseUrl_(std::move(baseUrl))
    , timeLimitMs_(timeLimitMs) {}

QString GooglePlacesService::defaultApiKey() {
    return apiKeyOverride() ? *apiKeyOverride() : platform::config::AppConfig::placesApiKey();
}

QString GooglePlacesService::defaultBaseUrl() {
    return platform::config::AppConfig::placesBaseUrl();
}

void GooglePlacesService::setApiKeyOverride(std::optional<QString> apiKey) {
    apiKeyOverride() = std::move(apiKey);
}

QString GooglePlacesService::redacted(QString text, const QString& apiKey) {
    // QString::replace() with an empty search text matches between all characters, so without this
    // test an empty key would scatter the mask through the whole text.
    if (!apiKey.isEmpty())
        text.replace(apiKey, QStringLiteral("<redacted>"));
    return text;
}

QCoro::Task<std::optional<SearchLocationEntity>>
GooglePlacesService::textSearch(QString query) const {
    // Copies: the owner may be gone by the time the answer arrives.
    const QString apiKey = apiKey_;
    const QString baseUrl = baseUrl_;
    const int timeLimitMs = timeLimitMs_;

    AppLogger::d(QStringLiteral("Querying with: ") + query);
    if (apiKey.isEmpty() || baseUrl.isEmpty()) {
        AppLogger::w(QStringLiteral("Places search is not configured"));
        co_return std::nullopt;
    }
    try {
        QNetworkRequest request(QUrl(baseUrl + kSearchPath));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Goog-Api-Key", apiKey.toUtf8());
        request.setRawHeader("X-Goog-FieldMask", kFieldMask.toUtf8());
        // The key must not follow a redirect to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // The serializer escapes the query, so quotes or backslashes typed by the user cannot
        // break the body.
        boost::json::object body;
        body["textQuery"] = platform::json::toJsonString(query);
        const std::string bodyText = boost::json::serialize(body);

        QNetworkReply* reply =
            placesNetwork().post(request, QByteArray(bodyText.data(), qsizetype(bodyText.size())));
        // Released later, not here: this coroutine may resume from inside the reply's abort.
        const auto release = qScopeGuard([reply] { reply->deleteLater(); });
        // Shared by the coroutine and the timer callback, so the flag stays valid whichever of the
        // two is destroyed first.
        auto timedOut = std::make_shared<bool>(false);
        QNetworkReply* raw = reply;
        platform::async::Timer limit =
            platform::async::Clock::instance().callAfter(timeLimitMs, raw, [raw, timedOut] {
                *timedOut = true;
                // Queued: the abort finishes the request, which resumes this coroutine and ends
                // the timer whose callback is running now.
                QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
            });
        co_await ReplyEnd(reply);
        // An answer in time must stop the timer, or it would later act on a reply already handed
        // to deleteLater().
        limit.cancel();

        // Tested before the status: an aborted request can also have status 0 and would otherwise
        // be logged as a plain network error.
        if (*timedOut)
            throw std::runtime_error("no answer within the time limit");
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The attribute is unset when no HTTP answer came, as with a failed connection, and
        // toInt() then gives 0.
        if (status == 0) {
            throw std::runtime_error(redacted(reply->errorString(), apiKey).toStdString());
        }
        const QByteArray answer = reply->readAll();
        // Redirects are not followed, so a 3xx answer ends here as a failure too.
        if (status != 200) {
            AppLogger::e(
                QStringLiteral("Request failed: %1 - %2")
                    .arg(status)
                    .arg(redacted(
                        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                        apiKey)));
            AppLogger::e(QStringLiteral("Error body: ") +
                         redacted(QString::fromUtf8(answer), apiKey));
            co_return std::nullopt;
        }
        const platform::json::JsonObject json = platform::json::parseJsonObject(answer);
        co_return SearchLocationEntity::fromJson(json);
    } catch (...) {
        AppLogger::e(QStringLiteral("Exception: ") +
                     redacted(ControllerRequest::errorText(std::current_exception()), apiKey));
    }
    co_return std::nullopt;
}

} // namespace corvane
