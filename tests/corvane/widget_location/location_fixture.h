// What the location search tests share: the customer-side environment with the places service
// pointed at the API double (under a test key), the address service of the current-location
// step, and builders of places answers.
#pragma once

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/widget/location/google_places_service.h"
#include "corvane/widget/location/location_search_screen.h"
#include "platform/config/app_config.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

namespace locationtest {

// The double answers by path, so these must equal the paths the code under test requests; an
// answer set under any other path is not the one it gets.
inline const QString kPlacesPath = QStringLiteral("/v1/places:searchText");
inline const QString kGeocodePath = QStringLiteral("/maps/api/geocode/json");
inline const QString kKey = QStringLiteral("places-test-key-7Q2");

// The base class is built first, so server exists by the time its base URL is read here. The
// overrides are set through static calls, so build this before the code under test makes a
// request.
struct PlacesEnvironment : customertest::Environment {
    PlacesEnvironment() {
        platform::config::AppConfig::setPlacesBaseUrlOverride(server->baseUrl());
        corvane::GooglePlacesService::setApiKeyOverride(kKey);
        corvane::LocationHelper::setGeocodeServiceOverride(
            corvane::LocationHelper::GeocodeService{server->baseUrl(), QStringLiteral("geo-k")});
        // No prompt waits for a user: the first yields true and the other two finish at once, so
        // code that awaits them runs on.
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return true; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
    }
    // The key is set through a static call and does not go with this object, so it is withdrawn
    // here.
    ~PlacesEnvironment() { corvane::GooglePlacesService::setApiKeyOverride(std::nullopt); }

    void answerPlaces(const QByteArray& json, int status = 200) {
        server->setAnswer(kPlacesPath, testsupport::FakeAnswer::json(json, status));
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> placesRequests() const {
        return server->requestsTo(kPlacesPath);
    }
    // The "textQuery" of each places request, in order.
    [[nodiscard]] QStringList queries() const {
        // One entry per request, repeats included, so a test can check both the number and the
        // order of searches.
        QStringList out;
        for (const auto& request : placesRequests())
            out.append(customertest::valueOf(request, "textQuery"));
        return out;
    }
};

// One address component: long text (none when null) and its types.
struct Part {
    QByteArray longText;
    QList<QByteArray> types;
    // This flag alone decides: false leaves out both text keys and keeps the types, while true
    // with an empty longText still writes empty strings.
    bool hasLongText = true;
};

// Texts are joined in unescaped, so a quote or backslash in an argument would break the JSON.
inline QByteArray placeJson(const QByteArray& name, const QByteArray& address,
                            const QList<Part>& parts, double lat = 12.5, double lng = 77.25) {
    QByteArray components;
    for (const Part& part : parts) {
        // Every component starts with a brace, so an empty buffer means the first one and no comma
        // is needed.
        if (!components.isEmpty())
            components += ',';
        QByteArray types;
        for (const QByteArray& type : part.types) {
            if (!types.isEmpty())
                types += ',';
            types += "\"" + type + "\"";
        }
        components += "{";
        if (part.hasLongText)
            components +=
                "\"longText\":\"" + part.longText + "\",\"shortText\":\"" + part.longText + "\",";
        components += "\"types\":[" + types + "]}";
    }
    // QByteArray::number keeps six significant digits by default: 77.25 stays exact, but 77.594566
    // would be written as 77.5946.
    return "{\"displayName\":{\"text\":\"" + name + "\",\"languageCode\":\"en\"}," +
           "\"formattedAddress\":\"" + address + "\"," +
           "\"location\":{\"latitude\":" + QByteArray::number(lat) +
           ",\"longitude\":" + QByteArray::number(lng) + "}," + "\"addressComponents\":[" +
           components + "]}";
}

// A city place: locality, state and country.
inline QByteArray cityJson(const QByteArray& name) {
    // Only the locality varies: "Mysuru" gives the address "Mysuru, Karnataka, India".
    return placeJson(name, name + ", Karnataka, India",
                     {{name, {"locality", "political"}},
                      {"Karnataka", {"administrative_area_level_1", "political"}},
                      {"India", {"country", "political"}}});
}

// Keeps the given order; an empty list gives an empty "places" array, the answer of a search
// without hits.
inline QByteArray placesJson(const QList<QByteArray>& places) {
    QByteArray items;
    for (const QByteArray& place : places) {
        if (!items.isEmpty())
            items += ',';
        items += place;
    }
    return "{\"places\":[" + items + "]}";
}

// Takes a single place as placeJson builds it, not the "places" wrapper.
inline corvane::SearchLocationPlaces placeOf(const QByteArray& json) {
    return corvane::SearchLocationPlaces::fromJson(platform::json::parseJsonObject(json));
}

} // namespace locationtest
