// The places text-search web service: one POST per query to its base URL plus
// "/v1/places:searchText", answered with the four place fields the screens use.
//
// The service lives on another host than the app's API, so it has its own network access: no
// bearer token and none of the API's common headers go there. The API key (a build setting) is
// sent only in the request header to that base URL and never reaches a log line; without a base
// URL or a key nothing is sent. A request that has not been answered within the time limit
// counts as no answer, like any failure: textSearch never throws.
#pragma once

#include "corvane/models/entity/search_location_entity.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class GooglePlacesService final {
public:
    static constexpr int kTimeLimitMs = 10'000;
    static const QString kSearchPath;
    static const QString kFieldMask;

    // The key and base URL default to the build settings.
    explicit GooglePlacesService(QString apiKey = defaultApiKey(),
                                 QString baseUrl = defaultBaseUrl(),
                                 int timeLimitMs = kTimeLimitMs);

    // The places matching `query`, or nothing on any failure (logged).
    QCoro::Task<std::optional<SearchLocationEntity>> textSearch(QString query) const;

    [[nodiscard]] int timeLimitMs() const { return timeLimitMs_; }

    // The build setting, or the key a test put in its place.
    [[nodiscard]] static QString defaultApiKey();
    [[nodiscard]] static QString defaultBaseUrl();
    // Test seam: another key until reset with nothing.
    static void setApiKeyOverride(std::optional<QString> apiKey);

    // `text` with every occurrence of `apiKey` masked (for log lines).
    [[nodiscard]] static QString redacted(QString text, const QString& apiKey);

private:
    QString apiKey_;
    QString baseUrl_;
    int timeLimitMs_;
};

} // namespace corvane
