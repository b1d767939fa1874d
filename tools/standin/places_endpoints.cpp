/*
 * Answers place searches from a constant table of Indian cities. A request enters through serve,
 * which checks the path and method, then the key header, then the JSON body, and stops at the
 * first failure with an error body and the matching HTTP status. A request that passes goes on to
 * search, which compares lower-case names and turns the matching rows into place records in table
 * order. No state is kept between requests. serve relies on isPlacesPath having accepted the path,
 * because it cuts the prefix off by length alone.
 */
#include "standin/places_endpoints.h"

#include "platform/json/text_forms.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// A row holds plain pointers to string literals, so it can be constexpr and owns nothing. The
// texts are ASCII, which is why QString::fromLatin1 reads them correctly; a name with other
// letters would need another conversion.
struct City {
    const char* name;
    // Goes out as the "administrative_area_level_2" component; search does not compare it, so
    // "Ernakulam" does not find Kochi.
    const char* district;
    const char* state;
    // The short text of the state component, such as "MH" beside the long text "Maharashtra".
    const char* stateCode;
    // Decimal degrees, positive to the north; longitude is positive to the east.
    double latitude;
    double longitude;
};

// Largest first.
constexpr City kCities[] = {
    {"Mumbai", "Mumbai Suburban", "Maharashtra", "MH", 19.0760, 72.8777},
    {"Delhi", "New Delhi", "Delhi", "DL", 28.7041, 77.1025},
    {"Bengaluru", "Bangalore Urban", "Karnataka", "KA", 12.9716, 77.5946},
    {"Hyderabad", "Hyderabad", "Telangana", "TG", 17.3850, 78.4867},
    {"Ahmedabad", "Ahmedabad", "Gujarat", "GJ", 23.0225, 72.5714},
    {"Chennai", "Chennai", "Tamil Nadu", "TN", 13.0827, 80.2707},
    {"Kolkata", "Kolkata", "West Bengal", "WB", 22.5726, 88.3639},
    {"Surat", "Surat", "Gujarat", "GJ", 21.1702, 72.8311},
    {"Pune", "Pune", "Maharashtra", "MH", 18.5204, 73.8567},
    {"Jaipur", "Jaipur", "Rajasthan", "RJ", 26.9124, 75.7873},
    {"Lucknow", "Lucknow", "Uttar Pradesh", "UP", 26.8467, 80.9462},
    {"Kanpur", "Kanpur Nagar", "Uttar Pradesh", "UP", 26.4499, 80.3319},
    {"Nagpur", "Nagpur", "Maharashtra", "MH", 21.1458, 79.0882},
    {"Indore", "Indore", "Madhya Pradesh", "MP", 22.7196, 75.8577},
    {"Thane", "Thane", "Maharashtra", "MH", 19.2183, 72.9781},
    {"Bhopal", "Bhopal", "Madhya Pradesh", "MP", 23.2599, 77.4126},
    {"Visakhapatnam", "Visakhapatnam", "Andhra Pradesh", "AP", 17.6868, 83.2185},
    {"Patna", "Patna", "Bihar", "BR", 25.5941, 85.1376},
    {"Vadodara", "Vadodara", "Gujarat", "GJ", 22.3072, 73.1812},
    {"Ghaziabad", "Ghaziabad", "Uttar Pradesh", "UP", 28.6692, 77.4538},
    {"Ludhiana", "Ludhiana", "Punjab", "PB", 30.9010, 75.8573},
    {"Agra", "Agra", "Uttar Pradesh", "UP", 27.1767, 78.0081},
    {"Nashik", "Nashik", "Maharashtra", "MH", 19.9975, 73.7898},
    {"Rajkot", "Rajkot", "Gujarat", "GJ", 22.3039, 70.8022},
    {"Varanasi", "Varanasi", "Uttar Pradesh", "UP", 25.3176, 82.9739},
    {"Srinagar", "Srinagar", "Jammu and Kashmir", "JK", 34.0837, 74.7973},
    {"Amritsar", "Amritsar", "Punjab", "PB", 31.6340, 74.8723},
    {"Coimbatore", "Coimbatore", "Tamil Nadu", "TN", 11.0168, 76.9558},
    {"Madurai", "Madurai", "Tamil Nadu", "TN", 9.9252, 78.1198},
    {"Kochi", "Ernakulam", "Kerala", "KL", 9.9312, 76.2673},
    {"Thiruvananthapuram", "Thiruvananthapuram", "Kerala", "KL", 8.5241, 76.9366},
    {"Chandigarh", "Chandigarh", "Chandigarh", "CH", 30.7333, 76.7794},
    {"Guwahati", "Kamrup Metropolitan", "Assam", "AS", 26.1445, 91.7362},
    {"Bhubaneswar", "Khordha", "Odisha", "OR", 20.2961, 85.8245},
    {"Dehradun", "Dehradun", "Uttarakhand", "UK", 30.3165, 78.0322},
    {"Raipur", "Raipur", "Chhattisgarh", "CG", 21.2514, 81.6296},
    {"Ranchi", "Ranchi", "Jharkhand", "JH", 23.3441, 85.3096},
    {"Mysuru", "Mysuru", "Karnataka", "KA", 12.2958, 76.6394},
    {"Gandhinagar", "Gandhinagar", "Gujarat", "GJ", 23.2156, 72.6369},
    {"Panaji", "North Goa", "Goa", "GA", 15.4909, 73.8278},
};

// Builds one entry of "addressComponents". The types tell a reader which part of the address it
// is, since the entries carry no other label.
JsonObject component(const QString& longText, const QString& shortText,
                     std::initializer_list<const char*> types) {
    JsonObject part;
    part["longText"] = toJsonString(longText);
    part["shortText"] = toJsonString(shortText);
    JsonArray list;
    for (const char* type : types)
        list.emplace_back(type);
    part["types"] = std::move(list);
    return part;
}

// Turns a table row into a place record. Mumbai gives the address "Mumbai, Maharashtra, India" and
// four components from the narrowest to the widest: Mumbai, Mumbai Suburban, Maharashtra with the
// short text "MH", and India with "IN".
JsonObject place(const City& city) {
    const QString name = QString::fromLatin1(city.name);
    const QString state = QString::fromLatin1(city.state);
    JsonObject display;
    display["text"] = toJsonString(name);
    display["languageCode"] = "en";
    JsonObject location;
    location["latitude"] = city.latitude;
    location["longitude"] = city.longitude;
    JsonArray parts;
    parts.push_back(component(name, name, {"locality", "political"}));
    // The table has no short form for a district, so the same text serves as long and short.
    parts.push_back(component(QString::fromLatin1(city.district),
                              QString::fromLatin1(city.district),
                              {"administrative_area_level_2", "political"}));
    parts.push_back(component(state, QString::fromLatin1(city.stateCode),
                              {"administrative_area_level_1", "political"}));
    parts.push_back(
        component(QStringLiteral("India"), QStringLiteral("IN"), {"country", "political"}));
    JsonObject record;
    record["displayName"] = std::move(display);
    record["formattedAddress"] =
        toJsonString(name + QStringLiteral(", ") + state + QStringLiteral(", India"));
    record["location"] = std::move(location);
    record["addressComponents"] = std::move(parts);
    return record;
}

// Writes the whole response, so a caller must return after it and not answer a second time.
void answer(QHttpServerResponder& responder, const JsonObject& body,
            QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok) {
    responder.write(platform::json::compactJson(body).toUtf8(), "application/json", status);
}

// The error body repeats the HTTP code as a number and names it in "status". The HTTP status line
// is set separately by the caller, so the two have to be kept equal by hand.
JsonObject refusal(int code, const char* status, const QString& message) {
    JsonObject error;
    error["code"] = code;
    error["message"] = toJsonString(message);
    error["status"] = status;
    JsonObject body;
    body["error"] = std::move(error);
    return body;
}

} // namespace

// The added slash makes the prefix a whole path segment: "/places/v1" matches, while
// "/placesearch" and a bare "/places" do not.
bool PlacesEndpoints::isPlacesPath(const QString& path) {
    return path.startsWith(QLatin1String(kPathPrefix) + QLatin1Char('/'));
}

JsonObject PlacesEndpoints::search(const QString& query) {
    // Outer blanks go and inner runs shrink to one space, so "  New   Delhi " is compared as "new
    // delhi".
    const QString wanted = query.simplified().toLower();
    JsonArray places;
    if (!wanted.isEmpty()) {
        const bool wholeCountry = wanted.contains(QLatin1String("india"));
        for (const City& city : kCities) {
            // Names match in both directions. "mum" is part of "mumbai", and "garage in pune"
            // contains "pune", so both unfinished words and longer phrases find their city. A
            // state name such as "gujarat" brings in its cities too.
            const QString name = QString::fromLatin1(city.name).toLower();
            const QString state = QString::fromLatin1(city.state).toLower();
            if (wholeCountry || name.contains(wanted) || state.contains(wanted) ||
                wanted.contains(name) || wanted.contains(state))
                places.push_back(place(city));
        }
    }
    JsonObject body;
    // With no match the key is left out instead of holding an empty array, which gives the {}
    // form.
    if (!places.empty())
        body["places"] = std::move(places);
    return body;
}

void PlacesEndpoints::serve(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    using Status = QHttpServerResponder::StatusCode;
    // Cuts seven characters, so "/places/v1/places:searchText" becomes "/v1/places:searchText".
    const QString path = request.url().path().mid(qsizetype(qstrlen(kPathPrefix)));
    // A wrong method on the right path is answered like an unknown path, with 404.
    if (path != QLatin1String("/v1/places:searchText") ||
        request.method() != QHttpServerRequest::Method::Post) {
        answer(responder, refusal(404, "NOT_FOUND", QStringLiteral("Not found: ") + path),
               Status::NotFound);
        return;
    }
    // A missing header and one holding just blanks are refused alike; the value is not compared
    // with anything.
    if (request.value("X-Goog-Api-Key").trimmed().isEmpty()) {
        answer(responder,
               refusal(403, "PERMISSION_DENIED",
                       QStringLiteral("The request is missing a valid API key.")),
               Status::Forbidden);
        return;
    }
    // The view borrows the request's bytes without copying them, so it must not be kept beyond
    // this statement.
    const std::optional<Json> body = platform::json::tryParseJson(
        std::string_view(request.body().constData(), size_t(request.body().size())));
    // Points into the parsed body, which therefore has to outlive it. It stays null for unparsed
    // input, for JSON that is not an object and for an object without the key, so one test below
    // covers these cases.
    const Json* text =
        body && body->is_object() ? body->get_object().if_contains("textQuery") : nullptr;
    if (text == nullptr || !text->is_string()) {
        answer(responder, refusal(400, "INVALID_ARGUMENT", QStringLiteral("textQuery is required")),
               Status::BadRequest);
        return;
    }
    // An empty or blank textQuery is still a string, so it gets status 200 with {} and not a
    // refusal.
    answer(responder, search(platform::json::toQString(text->get_string())));
}

} // namespace standin
