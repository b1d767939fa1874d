/*
 * Seeds a set of made-up businesses for a demo salesman and answers his lists, his report and the
 * visit history from them. A business is one JSON record in salesman_businesses, next to a few
 * columns that SQL filters and sums by. The list handlers parse the records, lay the caller's
 * newest remark over the stored follow-up, drop what the search does not match and cut out a page,
 * so a new visit shows up without the record being rewritten. seed() may run again on a filled
 * store: businesses are inserted only for a salesman without an account row, and
 * completeSeededRecords writes back only records that changed.
 */
#include "standin/salesman_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/remark_endpoints.h"
#include "standin/request_refused.h"
#include "standin/salesman_lead_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

using platform::json::JsonObject;

constexpr int kPageSize = 10;
// The centre that the seed offsets, in degrees, are added to. An offset of 0.010 gives latitude
// 23.0325, about 1.1 km further north.
constexpr double kCityLatitude = 23.0225;
constexpr double kCityLongitude = 72.5714;

// One seeded business. `list`: "add" (added with the owner's OTP), "lead" (without OTP) or
// "other" (only near him). Commission and plan amounts are in paise.
struct SeedBusiness {
    const char* name;
    const char* list;
    qint64 categoryId;
    qint64 subCategoryId;
    const char* categoryName;
    const char* subCategoryName;
    // Separated by commas; recordOf makes one service entry of each piece, so a service name
    // cannot hold a comma itself.
    const char* services;
    const char* partner;
    // With the country code this is also the key by which completeSeededRecords finds the owner's
    // account, so two rows with the same phone would share one account.
    const char* partnerPhone;
    const char* area;
    double latitudeOffset;
    double longitudeOffset;
    // Whole stars separated by commas, such as "5,4,4" for three reviews; empty for a business
    // without any.
    const char* ratings;
    int repairs;
    // Counted back from the day of seeding. It gives the creation day, the last visit and the
    // "time_ago" text.
    int daysAgo;
    const char* callStatus; // "" : no follow-up yet
    // Counts only together with a call status: a row with an empty status and 0 here is not due.
    int followUpInDays;     // due when 0 or less
    qint64 commissionPaise;
    const char* plan;
    qint64 planPaise;
};

// The position of a row fixes its ids: row n becomes business 5000 + n with the interim partner id
// 7000 + n. A row put in the middle would shift the ids of all rows after it in a newly seeded
// store. A store that already holds the salesman's account row takes no new rows from here.
constexpr SeedBusiness kBusinesses[] = {
    {"Shree Ganesh Auto Works",
     "add",
     1,
     1,
     "Garage",
     "Car Service",
     "General Service,Wheel Alignment",
     "Ramesh Patel",
     "9811000001",
     "Navrangpura",
     0.010,
     0.004,
     "5,4,4",
     42,
     2,
     "Interested",
     -1,
     15050,
     "Premium",
     99950},
    {"Krishna Motors",
     "add",
     1,
     1,
     "Garage",
     "Car Service",
     "AC Repair,Denting and Painting",
     "Mahesh Shah",
     "9811000002",
     "Satellite",
     -0.012,
     -0.020,
     "4,3",
     18,
     5,
     "Demo Given",
     0,
     15050,
     "Basic",
     49900},
    {"Ambika Two Wheeler",
     "add",
     1,
     2,
     "Garage",
     "Bike Service",
     "Engine Repair,Tyre Change",
     "Suresh Desai",
     "9811000003",
     "Maninagar",
     -0.030,
     0.015,
     "5",
     7,
     9,
     "Follow Up",
     -2,
     10025,
     "Basic",
     49900},
    {"Om Sai Mobile Care",
     "add",
     2,
     3,
     "Shop",
     "Mobile Repair",
     "Screen Replacement,Battery Replacement",
     "Kiran Joshi",
     "9811000004",
     "Vastrapur",
     0.005,
     -0.030,
     "4,4,5,3",
     0,
     12,
     "Interested",
     3,
     12000,
     "Premium",
     99950},
    {"Jay Ambe Computers",
     "add",
     2,
     4,
     "Shop",
     "Computer and CCTV Repair",
     "Laptop Repair,CCTV Installation",
     "Hitesh Mehta",
     "9811000005",
     "Bopal",
     -0.020,
     -0.070,
     "",
     3,
     20,
     "Ringing/Busy",
     -5,
     12000,
     "Basic",
     49900},
    {"Patel Appliance Point",
     "add",
     2,
     5,
     "Shop",
     "Appliance Repair",
     "AC Service,Refrigerator Repair",
     "Nilesh Patel",
     "9811000006",
     "Chandkheda",
     0.080,
     0.010,
     "3,4",
     11,
     35,
     "Not Interested",
     7,
     12000,
     "Basic",
     49900},
    {"Sparkle Laundry",
     "add",
     3,
     6,
     "Laundry",
     "Laundry",
     "Wash and Fold,Steam Iron",
     "Meena Trivedi",
     "9811000007",
     "Prahlad Nagar",
     -0.008,
     -0.040,
     "5,5",
     0,
     45,
     "Interested",
     -3,
     8075,
     "Premium",
     99950},
    {"Royal Car Spa",
     "lead",
     1,
     1,
     "Garage",
     "Car Service",
     "General Service",
     "Vikram Rana",
     "9811000011",
     "Thaltej",
     0.040,
     -0.050,
     "",
     0,
     1,
     "Follow Up",
     0,
     0,
     "",
     0},
    {"New Bharat Cycle and Bike",
     "lead",
     1,
     2,
     "Garage",
     "Bike Service",
     "Tyre Change",
     "Arjun Solanki",
     "9811000012",
     "Naroda",
     0.060,
     0.090,
     "4",
     5,
     4,
     "Call Back",
     -1,
     0,
     "",
     0},
    {"Quick Fix Mobiles",
     "lead",
     2,
     3,
     "Shop",
     "Mobile Repair",
     "Software Update",
     "Farhan Shaikh",
     "9811000013",
     "Jamalpur",
     -0.005,
     0.010,
     "",
     0,
     8,
     "Ringing/Busy",
     2,
     0,
     "",
     0},
    {"Fresh Fold Dry Cleaners",
     "lead",
     3,
     7,
     "Laundry",
     "Dry Cleaning",
     "Dry Clean",
     "Pooja Parmar",
     "9811000014",
     "Paldi",
     -0.015,
     -0.005,
     "",
     0,
     15,
     "",
     0,
     0,
     "",
     0},
    {"Apex Auto Garage",
     "other",
     1,
     1,
     "Garage",
     "Car Service",
     "Wheel Alignment",
     "Dinesh Chauhan",
     "9811000021",
     "Sola",
     0.050,
     -0.020,
     "4,5",
     30,
     60,
     "",
     0,
     0,
     "",
     0},
    {"Speed Bike Point",
     "other",
     1,
     2,
     "Garage",
     "Bike Service",
     "General Service",
     "Rakesh Vyas",
     "9811000022",
     "Ghatlodia",
     0.055,
     -0.030,
     "3",
     9,
     70,
     "",
     0,
     0,
     "",
     0},
    {"City Mobile Hub",
     "other",
     2,
     3,
     "Shop",
     "Mobile Repair",
     "Screen Replacement",
     "Imran Qureshi",
     "9811000023",
     "Lal Darwaja",
     -0.002,
     0.005,
     "5,4",
     0,
     80,
     "",
     0,
     0,
     "",
     0},
    {"Digital CCTV Solutions",
     "other",
     2,
     4,
     "Shop",
     "Computer and CCTV Repair",
     "CCTV Installation",
     "Paresh Pandya",
     "9811000024",
     "Gota",
     0.090,
     -0.040,
     "",
     0,
     90,
     "",
     0,
     0,
     "",
     0},
    {"Cool Care Appliances",
     "other",
     2,
     5,
     "Shop",
     "Appliance Repair",
     "Washing Machine Repair",
     "Jignesh Dave",
     "9811000025",
     "Isanpur",
     -0.070,
     0.020,
     "4",
     6,
     100,
     "",
     0,
     0,
     "",
     0},
    {"Raj Motor Garage",
     "other",
     1,
     1,
     "Garage",
     "Car Service",
     "Denting and Painting",
     "Bhavesh Thakkar",
     "9811000026",
     "Vatva",
     -0.090,
     0.060,
     "2,3",
     14,
     110,
     "",
     0,
     0,
     "",
     0},
    {"Classic Steam Press",
     "other",
     3,
     6,
     "Laundry",
     "Laundry",
     "Wash and Iron",
     "Hemant Barot",
     "9811000027",
     "Ellisbridge",
     0.000,
     -0.010,
     "",
     0,
     120,
     "",
     0,
     0,
     "",
     0},
    {"Star Tyres and Service",
     "other",
     1,
     1,
     "Garage",
     "Car Service",
     "Wheel Alignment",
     "Yogesh Rathod",
     "9811000028",
     "Odhav",
     0.010,
     0.110,
     "4,4",
     22,
     130,
     "",
     0,
     0,
     "",
     0},
    {"Smart Phone Doctor",
     "other",
     2,
     3,
     "Shop",
     "Mobile Repair",
     "Battery Replacement",
     "Salim Pathan",
     "9811000029",
     "Juhapura",
     -0.040,
     -0.035,
     "5",
     0,
     140,
     "",
     0,
     0,
     "",
     0},
};

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

// Meant for the plain literals of this file. Each byte is read as one character, so a UTF-8
// literal with letters beyond ASCII would come out garbled.
QString latin(const char* value) {
    return QString::fromLatin1(value);
}

// The distance in kilometres between two positions on the earth.
double distanceKm(double lat1, double lng1, double lat2, double lng2) {
    // The haversine formula on a sphere of this radius. Angles have to be in radians before they
    // reach the sine and cosine calls.
    constexpr double kEarthKm = 6371.0;
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * kRadians;
    const double dLng = (lng2 - lng1) * kRadians;
    // Runs from 0 for the same point to 1 for opposite points of the globe.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLng / 2) *
                         std::sin(dLng / 2);
    // Twice the arctangent is the angle between the points, and the radius turns it into
    // kilometres. One degree of latitude gives about 111.19 km.
    return kEarthKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Works on whole paise without rounding: 15050 gives "150.50". The second part is padded to two
// digits, so 5 paise over reads ".05" and not ".5". Amounts have to be zero or more.
QString money(qint64 paise) {
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

// The business record as the lists send it (without distance).
JsonObject recordOf(const SeedBusiness& seed, qint64 id, qint64 partnerId, qint64 salesmanId,
                    const QDate& today) {
    JsonObject record;
    // Sent as text with six decimals, so 23.0225 + 0.010 becomes "23.032500". pageOf parses the
    // text back into a number when it works out a distance.
    const QString latitude = QString::number(kCityLatitude + seed.latitudeOffset, 'f', 6);
    const QString longitude = QString::number(kCityLongitude + seed.longitudeOffset, 'f', 6);
    const QString phone = latin(seed.partnerPhone);
    // Made from the partner's name: lower case, with a dot for each space. The same text serves as
    // the business's e-mail and the partner's.
    const QString email =
        latin(seed.partner).toLower().replace(QLatin1Char(' '), QLatin1Char('.')) +
        QStringLiteral("@example.com");
    record["id"] = id;
    record["category_id"] = seed.categoryId;
    record["sub_category_id"] = seed.subCategoryId;
    record["business_name"] = text(latin(seed.name));
    record["business_address"] = text(latin(seed.area) + QStringLiteral(", Ahmedabad"));
    record["business_location"] = text(latin(seed.area));
    record["business_city"] = text(QStringLiteral("Ahmedabad"));
    record["business_state"] = text(QStringLiteral("Gujarat"));
    record["business_country"] = text(QStringLiteral("India"));
    record["business_latitude"] = text(latitude);
    record["business_longitude"] = text(longitude);
    record["business_countrycode"] = text(QStringLiteral("+91"));
    record["business_phoneno"] = text(phone);
    record["business_email"] = text(email);
    record["salesman_id"] = salesmanId;
    record["category_name"] = text(latin(seed.categoryName));
    record["sub_category_name"] = text(latin(seed.subCategoryName));
    record["vehicle_repair_count"] = text(QString::number(seed.repairs));
    // Worked out once, when the record is made. withNewestRemark later renews the "last_followup"
    // part and not this text.
    record["time_ago"] = text(SalesmanEndpoints::daysAgoText(seed.daysAgo));

    boost::json::array partners;
    JsonObject partner;
    // An interim id: completeSeededRecords replaces it with the id of the owner's account in
    // users.
    partner["id"] = partnerId;
    partner["username"] = text(latin(seed.partner));
    partner["countryCode"] = text(QStringLiteral("+91"));
    partner["phoneno"] = text(phone);
    partner["email"] = text(email);
    partner["city"] = text(QStringLiteral("Ahmedabad"));
    partners.push_back(std::move(partner));
    record["partner"] = std::move(partners);

    boost::json::array services;
    // Service ids follow from the business id: 5001 gets 50011, 50012 and so on, and 5002 starts
    // at 50021. Up to ten services fit before two businesses would share an id.
    qint64 serviceId = id * 10;
    for (const QString& service : latin(seed.services).split(QLatin1Char(','))) {
        JsonObject row;
        row["id"] = ++serviceId;
        // Starts as the entry's own id and is replaced by the master list's id once
        // completeSeededRecords finds the service there.
        row["service_id"] = text(QString::number(serviceId));
        row["service_name"] = text(service);
        services.push_back(std::move(row));
    }
    record["business_service"] = std::move(services);

    boost::json::array images;
    JsonObject image;
    image["id"] = id * 100 + 1;
    image["image_url"] = text(QString());
    image["status"] = text(QStringLiteral("business_image"));
    images.push_back(std::move(image));
    record["business_image"] = std::move(images);

    boost::json::array reviews;
    // Skipping empty parts matters for a business without ratings: the split would otherwise give
    // one empty piece, which toInt turns into a review with 0 stars.
    for (const QString& rating : latin(seed.ratings).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        JsonObject review;
        review["rating"] = rating.toInt();
        review["review"] = text(QStringLiteral("Good work"));
        reviews.push_back(std::move(review));
    }
    record["garage_reviews"] = std::move(reviews);

    // Without a call status the record has no "last_followup" key at all, so code that reads it
    // has to test for the key first.
    if (*seed.callStatus != '\0') {
        JsonObject followUp;
        followUp["assigned_employee"] = text(QStringLiteral("Demo Salesman"));
        // Both dates count from the given day. With daysAgo 2 and followUpInDays -1, the visit was
        // two days ago and the follow-up was due yesterday.
        followUp["last_visit_date"] =
            text(today.addDays(-seed.daysAgo).toString(QStringLiteral("yyyy-MM-dd")));
        followUp["follow_up_date"] =
            text(today.addDays(seed.followUpInDays).toString(QStringLiteral("yyyy-MM-dd")));
        followUp["remark"] = text(QStringLiteral("Spoke with the owner"));
        followUp["call_status"] = text(latin(seed.callStatus));
        followUp["days_since_last_visit"] = seed.daysAgo;
        record["last_followup"] = std::move(followUp);
    }
    return record;
}

// Gives both the stored form of a record and the text that completeSeededRecords compares to see
// whether a record changed.
QString jsonText(const JsonObject& object) {
    return QString::fromStdString(platform::json::compactJsonUtf8(object));
}

JsonObject objectOf(const QVariant& stored) {
    return platform::json::parseJsonObject(stored.toString().toStdString());
}

// A value that is not a string, a number included, reads as empty. Numeric ids therefore have to
// be taken from the object directly.
QString textAt(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr || !value->is_string())
        return {};
    return platform::json::toQString(value->as_string());
}

// Whether a record matches a search over business name, partner name, e-mail and phone.
bool matches(const JsonObject& record, const QString& search) {
    if (search.isEmpty())
        return true;
    // The searched texts are gathered first and tested at the end; a hit in one of them is enough.
    // A missing field adds an empty text, which a search that is not empty cannot match.
    QStringList haystack{textAt(record, "business_name"), textAt(record, "business_email"),
                         textAt(record, "business_phoneno")};
    if (const auto* partners = record.if_contains("partner"); partners && partners->is_array()) {
        for (const auto& partner : partners->as_array()) {
            if (!partner.is_object())
                continue;
            const JsonObject& p = partner.as_object();
            // The last item is calling code and phone as one text, since + binds tighter than <<.
            // A number typed with its code is found that way.
            haystack << textAt(p, "username") << textAt(p, "email") << textAt(p, "phoneno")
                     << textAt(p, "countryCode") + textAt(p, "phoneno");
        }
    }
    for (const QString& value : haystack)
        if (value.contains(search, Qt::CaseInsensitive))
            return true;
    return false;
}

// An empty or unreadable field means that no position was sent. "0" is a real coordinate, which is
// why the answer is an optional and not a plain 0.
std::optional<double> coordinate(const EndpointCall& call, const char* key) {
    bool ok = false;
    const double value = call.fields.text(key).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// One page of records, with each one's distance from the sent position when there is one.
JsonObject pageOf(QList<JsonObject> records, const EndpointCall& call, bool byDistance) {
    const auto lat = coordinate(call, "latitude");
    const auto lng = coordinate(call, "longitude");
    QList<std::pair<double, JsonObject>> placed;
    for (JsonObject& record : records) {
        // Larger than any distance on the earth, where half the way round is about 20,015 km, so a
        // record without a position sorts last. It is a sort key only and is not written into the
        // record.
        double distance = 1e9;
        bool ok1 = false;
        bool ok2 = false;
        const double recordLat = textAt(record, "business_latitude").toDouble(&ok1);
        const double recordLng = textAt(record, "business_longitude").toDouble(&ok2);
        // All four numbers are needed. If one is missing, the record goes out without "distance"
        // and "distance_km".
        if (lat && lng && ok1 && ok2) {
            distance = distanceKm(*lat, *lng, recordLat, recordLng);
            // The same distance is sent twice: as a number rounded to two decimals and as text
            // with its unit.
            record["distance"] = std::round(distance * 100) / 100;
            record["distance_km"] = text(QString::number(distance, 'f', 2) + QStringLiteral(" km"));
        }
        placed.append({distance, std::move(record)});
    }
    // The sort is stable, so records at equal distance, among them all those without a position,
    // keep the order of their query. Without `byDistance` the order handed in stands.
    if (byDistance)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    // A page below 1 is read as the first one instead of being refused. A page past the last one
    // answers an empty "garage".
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    // Rounds up, so 20 records make 2 pages and 21 make 3; an empty list still counts as one page.
    const qint64 total = std::max<qint64>(1, (placed.size() + kPageSize - 1) / kPageSize);
    boost::json::array rows;
    // Records are moved out, not copied. Each index is visited once, and `placed` is not read
    // again afterwards.
    for (qsizetype i = (page - 1) * kPageSize; i < placed.size() && i < page * kPageSize; ++i)
        rows.push_back(std::move(placed[i].second));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Garage list"));
    answer["total_page"] = total;
    answer["garage"] = std::move(rows);
    return answer;
}

} // namespace

// The handlers keep `this`, so this object must outlive their use by the table. The lead endpoints
// are registered from here as well and are handed the server.
void SalesmanEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_add_list"),
              [this](EndpointCall& c) { return addList(c); });
    table.add(QStringLiteral("garage_shop_nearby_list"),
              [this](EndpointCall& c) { return nearbyList(c); });
    table.add(QStringLiteral("garage_shop_with_out_otp_list"),
              [this](EndpointCall& c) { return leadList(c); });
    table.add(QStringLiteral("garage_shop_follow_up_list"),
              [this](EndpointCall& c) { return followUpList(c); });
    table.add(QStringLiteral("salesman_register_report"),
              [this](EndpointCall& c) { return registerReport(c); });
    table.add(QStringLiteral("salesman_user_history"),
              [this](EndpointCall& c) { return userHistory(c); });
    SalesmanLeadEndpoints::addTo(table, m_server);
}

// Called before the salesman tables are queried, since a handler may run on a store that was not
// seeded. IF NOT EXISTS makes repeated calls harmless but also leaves an existing table as it is,
// so a column added here does not reach a store that already has the table.
void SalesmanEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS salesman_accounts (user_id INTEGER"
                              " PRIMARY KEY, registration_step INTEGER NOT NULL)"));
    // `record` holds the whole business as JSON. The other columns repeat the parts that the lists
    // filter by and the report adds up, so both have to be written together.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS salesman_businesses (id INTEGER PRIMARY KEY,"
        " salesman_id INTEGER NOT NULL, list TEXT NOT NULL, follow_up_due INTEGER NOT NULL,"
        " created_on TEXT NOT NULL, category_name TEXT, commission_paise INTEGER NOT NULL,"
        " plan TEXT, plan_paise INTEGER NOT NULL, call_status TEXT, record TEXT NOT NULL)"));
}

void SalesmanEndpoints::seed() {
    ensureTables();
    StandinStore& store = m_server.store();
    const QString country = latin(kCountryCode);
    const QString phone = latin(kPhone);
    // 0 is taken as "no such user". An account found under this phone is used as it stands, and
    // its other columns are not changed.
    qint64 salesman =
        store.number(QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
                     {country, phone});
    if (salesman == 0) {
        salesman = store.insert(
            QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                           " verify_email, login_type, created_at) VALUES (?, ?, ?, ?, 1, 1,"
                           " 'salesman', ?)"),
            {phone, country, QStringLiteral("Demo Salesman"),
             QStringLiteral("salesman@example.com"), m_server.nowText()});
    }
    // The account row marks the seeding as done. A later run finds it and neither inserts the
    // businesses twice nor resets their dates.
    if (store.number(QStringLiteral("SELECT count(*) FROM salesman_accounts WHERE user_id = ?"),
                     {salesman}) == 0) {
        store.exec(QStringLiteral("INSERT INTO salesman_accounts (user_id, registration_step)"
                                  " VALUES (?, 4)"),
                   {salesman});
        const QDate today = m_server.today();
        qint64 id = 0;
        for (const SeedBusiness& seed : kBusinesses) {
            ++id;
            // `id` starts at 1 for the first row, so the businesses run from 5001 and the interim
            // partner ids from 7001.
            const qint64 businessId = 5000 + id;
            const qint64 partnerId = 7000 + id;
            // follow_up_due is 1 only for a row with a call status whose day offset is 0 or less:
            // a status with -1 or 0 is due, a status with 3 is not, and neither is an empty status
            // with 0.
            store.exec(
                QStringLiteral("INSERT INTO salesman_businesses (id, salesman_id, list,"
                               " follow_up_due, created_on, category_name, commission_paise, plan,"
                               " plan_paise, call_status, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                               " ?, ?, ?)"),
                {businessId, salesman, latin(seed.list),
                 (*seed.callStatus != '\0' && seed.followUpInDays <= 0) ? 1 : 0,
                 today.addDays(-seed.daysAgo).toString(Qt::ISODate), latin(seed.categoryName),
                 seed.commissionPaise, latin(seed.plan), seed.planPaise, latin(seed.callStatus),
                 jsonText(recordOf(seed, businessId, partnerId, salesman, today))});
        }
    }
    // Stands outside the block above, so it also runs on a store that was seeded by an earlier
    // call.
    completeSeededRecords(salesman);
    m_server.console(QStringLiteral("==> Salesman sign-in: %1 %2").arg(country, phone));
    seedSecondSalesman();
}

// Each seeded business's owner has an account under his phone (made once, without a role), which
// the business's partner entry names: access codes and requests go to it. Its services name
// the master list's services of its core business, which the edit form picks again.
void SalesmanEndpoints::completeSeededRecords(qint64 salesman) {
    StandinStore& store = m_server.store();
    // Limits the work to seeded ids, 5001 to 5020 for the 20 rows of the table. Businesses with
    // other ids are left alone.
    const qint64 seeded = qint64(std::size(kBusinesses));
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, record FROM salesman_businesses WHERE salesman_id"
                                   " = ? AND id BETWEEN 5001 AND ? ORDER BY id"),
                    {salesman, 5000 + seeded})) {
        JsonObject record = objectOf(row.value(QStringLiteral("record")));
        // Taken before the first change, to decide at the end whether the record has to be written
        // back.
        const QString before = jsonText(record);
        if (auto* services = record.if_contains("business_service");
            services && services->is_array())
            for (auto& service : services->as_array()) {
                if (!service.is_object())
                    continue;
                // Looks the service up by the record's sub-category and its exact name. Without a
                // match, the number that recordOf gave stays in place.
                const qint64 master = store.number(
                    QStringLiteral("SELECT id FROM register_services WHERE sub_category_id = ? AND"
                                   " name = ?"),
                    {record.at("sub_category_id").to_number<qint64>(),
                     textAt(service.as_object(), "service_name")});
                if (master != 0)
                    service.as_object()["service_id"] = text(QString::number(master));
            }
        // The seeded last visit is the first remark of the business's thread.
        if (const auto* last = record.if_contains("last_followup"); last && last->is_object()) {
            // The remarks table may not exist yet, and the count that follows would fail without
            // it.
            RemarkEndpoints::ensureTables(store);
            const JsonObject& visit = last->as_object();
            // A remark by anyone counts, so the seeded visit goes only into an empty thread and is
            // not repeated by a later run. The id is bound as text, the form addVisitRemark stores
            // it in.
            if (store.number(QStringLiteral("SELECT count(*) FROM remarks WHERE family ="
                                            " 'salesman_garage_shop' AND record_id = ?"),
                             {QString::number(row.value(QStringLiteral("id")).toLongLong())}) == 0)
                addVisitRemark(m_server, salesman, row.value(QStringLiteral("id")).toLongLong(),
                               textAt(visit, "remark"), textAt(visit, "call_status"),
                               textAt(visit, "follow_up_date"),
                               textAt(visit, "last_visit_date") + QStringLiteral(" 10:00:00"));
        }
        auto* partners = record.if_contains("partner");
        if (partners == nullptr || !partners->is_array() || partners->as_array().empty() ||
            !partners->as_array().at(0).is_object())
            continue;
        JsonObject& partner = partners->as_array().at(0).as_object();
        const QString phone = textAt(partner, "phoneno");
        const QString country = textAt(partner, "countryCode");
        // Looked up by code and phone first, so a later run, or a user who already has this phone,
        // does not lead to a second account.
        qint64 account = store.number(
            QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
            {country, phone});
        if (account == 0)
            account = store.insert(
                QStringLiteral("INSERT INTO users (phone, country_code, username, email,"
                               " verify_sms, created_at) VALUES (?, ?, ?, ?, 1, ?)"),
                {phone, country, textAt(partner, "username"), textAt(partner, "email"),
                 m_server.nowText()});
        // Puts the real account id in place of the interim 7000 + n.
        partner["id"] = account;
        // On a later run the same service and account ids are found, so the text comes out equal
        // and the write is skipped.
        if (jsonText(record) == before)
            continue;
        store.exec(QStringLiteral("UPDATE salesman_businesses SET record = ? WHERE id = ?"),
                   {jsonText(record), row.value(QStringLiteral("id"))});
    }
}

// Adds one row to a business's thread. The caller gives the creation time, which lets seeding date
// a visit back. The family text has to match the one withNewestRemark selects by, or the visit
// would not appear in the lists. An empty follow-up date is stored as NULL.
void SalesmanEndpoints::addVisitRemark(StandinServer& server, qint64 salesman, qint64 businessId,
                                       const QString& remark, const QString& status,
                                       const QString& followUp, const QString& createdAt) {
    StandinStore& store = server.store();
    RemarkEndpoints::ensureTables(store);
    store.insert(QStringLiteral("INSERT INTO remarks (owner_id, family, record_id, remark, status,"
                                " follow_up, created_at) VALUES (?, 'salesman_garage_shop', ?, ?,"
                                " ?, ?, ?)"),
                 {salesman, QString::number(businessId), remark, status,
                  followUp.isEmpty() ? QVariant() : QVariant(followUp), createdAt});
}

// Only 1 takes the singular; 0 gives "0 days ago".
QString SalesmanEndpoints::daysAgoText(qint64 days) {
    return days == 1 ? QStringLiteral("1 day ago") : QStringLiteral("%1 days ago").arg(days);
}

// Lays the newest remark this salesman wrote about the business over "last_followup". Only the
// record in memory changes. A record without an integer id, or without a remark of his, keeps the
// follow-up it was stored with.
void SalesmanEndpoints::withNewestRemark(JsonObject& record, qint64 salesman) {
    StandinStore& store = m_server.store();
    // RemarkEndpoints makes the remarks table, and it may not have done so yet. Without this test
    // the query further down would fail on such a store.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = 'remarks'")) == 0)
        return;
    const auto* id = record.if_contains("id");
    if (id == nullptr || !id->is_int64())
        return;
    // The highest id counts as the newest remark. The LEFT JOIN keeps a remark whose author has no
    // users row; the name is then empty.
    const auto newest = store.row(
        QStringLiteral("SELECT r.remark, r.status, r.follow_up, r.created_at, u.username FROM"
                       " remarks r LEFT JOIN users u ON u.id = r.owner_id WHERE r.family ="
                       " 'salesman_garage_shop' AND r.record_id = ? AND r.owner_id = ? ORDER BY"
                       " r.id DESC LIMIT 1"),
        {QString::number(id->as_int64()), salesman});
    if (!newest)
        return;
    // Starts from the stored follow-up, so that a remark without a status or without a next date
    // leaves the earlier value standing.
    JsonObject visit;
    if (const auto* kept = record.if_contains("last_followup"); kept && kept->is_object())
        visit = kept->as_object();
    // The first ten characters are the day; the time after them would make the ISO date parse
    // fail.
    const QDate visited = QDate::fromString(
        newest->value(QStringLiteral("created_at")).toString().left(10), Qt::ISODate);
    visit["assigned_employee"] = text(newest->value(QStringLiteral("username")).toString());
    visit["last_visit_date"] = text(visited.toString(Qt::ISODate));
    visit["remark"] = text(newest->value(QStringLiteral("remark")).toString());
    const QString status = newest->value(QStringLiteral("status")).toString();
    if (!status.isEmpty())
        visit["call_status"] = text(status);
    const QString followUp = newest->value(QStringLiteral("follow_up")).toString();
    if (!followUp.isEmpty())
        visit["follow_up_date"] = text(followUp);
    // A visit dated after today counts as 0 days, and so does a date that cannot be read.
    visit["days_since_last_visit"] =
        visited.isValid() ? std::max<qint64>(0, visited.daysTo(m_server.today())) : 0;
    record["last_followup"] = std::move(visit);
}

// Takes the same steps as seed(), but stores registration step 3 instead of 4 and adds no
// businesses, so this account's own lists start empty. An existing account row keeps the step it
// has reached.
void SalesmanEndpoints::seedSecondSalesman() {
    StandinStore& store = m_server.store();
    const QString country = latin(kCountryCode);
    const QString phone = latin(kSecondPhone);
    qint64 salesman =
        store.number(QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
                     {country, phone});
    if (salesman == 0) {
        salesman = store.insert(
            QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                           " verify_email, login_type, created_at) VALUES (?, ?, ?, ?, 1, 1,"
                           " 'salesman', ?)"),
            {phone, country, QStringLiteral("Demo Salesman Two"),
             QStringLiteral("salesman2@example.com"), m_server.nowText()});
    }
    if (store.number(QStringLiteral("SELECT count(*) FROM salesman_accounts WHERE user_id = ?"),
                     {salesman}) == 0)
        store.exec(QStringLiteral("INSERT INTO salesman_accounts (user_id, registration_step)"
                                  " VALUES (?, 3)"),
                   {salesman});
    m_server.console(
        QStringLiteral("==> Salesman sign-in (registration at step 3): %1 %2").arg(country, phone));
}

// Answers nullopt for a user without an account row, so "not a salesman here" stays distinct from
// any step number.
std::optional<qint64> SalesmanEndpoints::registrationStepOf(qint64 userId) {
    ensureTables();
    const auto row = m_server.store().row(
        QStringLiteral("SELECT registration_step FROM salesman_accounts WHERE user_id = ?"),
        {userId});
    if (!row)
        return std::nullopt;
    return row->value(QStringLiteral("registration_step")).toLongLong();
}

// Shared by the lists of the salesman's own businesses. `where` becomes part of the SQL text as it
// stands, so it has to be a fixed condition from this class; request values belong in the bound
// parameters. Days are stored as yyyy-MM-dd, so sorting them as text sorts them by date.
JsonObject SalesmanEndpoints::listOf(EndpointCall& call, const QString& where) {
    ensureTables();
    const QString search = call.fields.text("search").trimmed();
    QList<JsonObject> records;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT record FROM salesman_businesses WHERE salesman_id = ? AND ") +
                 where + QStringLiteral(" ORDER BY created_on DESC, id DESC"),
             {call.userId()})) {
        JsonObject record = objectOf(row.value(QStringLiteral("record")));
        withNewestRemark(record, call.userId());
        // The search runs here and not in SQL, because the names and phones it covers sit inside
        // the JSON record.
        if (matches(record, search))
            records.append(std::move(record));
    }
    // Keeps the order of the query, newest first; a position sent with the call adds distances but
    // does not reorder the list.
    return pageOf(std::move(records), call, false);
}

JsonObject SalesmanEndpoints::addList(EndpointCall& call) {
    // One business asked for by id, to be edited: found wherever it is listed.
    if (call.fields.has("profile_id"))
        return nearbyList(call);
    return listOf(call, QStringLiteral("list = 'add'"));
}

JsonObject SalesmanEndpoints::leadList(EndpointCall& call) {
    return listOf(call, QStringLiteral("list = 'lead'"));
}

// Takes businesses of whatever list kind. The stored flag decides, not the follow-up date that a
// newer remark lays over the record.
JsonObject SalesmanEndpoints::followUpList(EndpointCall& call) {
    return listOf(call, QStringLiteral("follow_up_due = 1"));
}

// Gathers two sources into one list of equal shape: the stored salesman businesses and the garage
// and shop accounts from users. Both pass the same search before they are sorted by distance
// together.
JsonObject SalesmanEndpoints::nearbyList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const QString search = call.fields.text("search").trimmed();
    QList<JsonObject> records;
    // There is no filter on the salesman, so businesses of other salesmen and of every list kind
    // come in. The overlaid remark is still only the caller's own.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT record FROM salesman_businesses ORDER BY id"))) {
        JsonObject record = objectOf(row.value(QStringLiteral("record")));
        withNewestRemark(record, call.userId());
        if (matches(record, search))
            records.append(std::move(record));
    }
    // The stand-in's own garages and shops, each its own partner.
    for (const QVariantMap& user : store.rows(QStringLiteral(
             "SELECT u.id, u.phone, u.country_code, u.username, u.email, u.business_name,"
             " u.category_id, u.sub_category_id, c.name AS category_name, s.name AS"
             " sub_category_name FROM users u LEFT JOIN categories c ON c.id = u.category_id"
             " LEFT JOIN sub_categories s ON s.id = u.sub_category_id WHERE u.login_type IN"
             " ('garage', 'shop') ORDER BY u.id"))) {
        const qint64 id = user.value(QStringLiteral("id")).toLongLong();
        const QString owner = user.value(QStringLiteral("username")).toString();
        QString business = user.value(QStringLiteral("business_name")).toString();
        // An account without a business name is listed under its owner's username, so the entry
        // does not appear nameless.
        if (business.isEmpty())
            business = owner;
        // These accounts get no latitude or longitude here, so pageOf gives them no distance and
        // puts them behind the placed businesses.
        JsonObject record;
        record["id"] = id;
        // Without a category the key is left out altogether, instead of being sent as 0 or null.
        if (!user.value(QStringLiteral("category_id")).isNull())
            record["category_id"] = user.value(QStringLiteral("category_id")).toLongLong();
        if (!user.value(QStringLiteral("sub_category_id")).isNull())
            record["sub_category_id"] = user.value(QStringLiteral("sub_category_id")).toLongLong();
        record["business_name"] = text(business);
        record["business_countrycode"] =
            text(user.value(QStringLiteral("country_code")).toString());
        record["business_phoneno"] = text(user.value(QStringLiteral("phone")).toString());
        record["business_email"] = text(user.value(QStringLiteral("email")).toString());
        record["category_name"] = text(user.value(QStringLiteral("category_name")).toString());
        record["sub_category_name"] =
            text(user.value(QStringLiteral("sub_category_name")).toString());
        boost::json::array partners;
        JsonObject partner;
        partner["id"] = id;
        partner["username"] = text(owner);
        partner["countryCode"] = text(user.value(QStringLiteral("country_code")).toString());
        partner["phoneno"] = text(user.value(QStringLiteral("phone")).toString());
        partner["email"] = text(user.value(QStringLiteral("email")).toString());
        partners.push_back(std::move(partner));
        record["partner"] = std::move(partners);
        // Sent empty so that these records have the same list keys as the seeded ones.
        record["business_service"] = boost::json::array();
        record["business_image"] = boost::json::array();
        record["garage_reviews"] = boost::json::array();
        if (matches(record, search))
            records.append(std::move(record));
    }
    // Tested only after both sources are read, so the id can name an entry of either one. Paging
    // and sorting do not apply to this answer. A search sent along with the id has already
    // narrowed the records.
    if (call.fields.has("profile_id"))
        return SalesmanLeadEndpoints::profileAnswer(std::move(records),
                                                    call.fields.text("profile_id").trimmed());
    return pageOf(std::move(records), call, true);
}

JsonObject SalesmanEndpoints::registerReport(EndpointCall& call) {
    ensureTables();
    // A missing or unreadable date gives an invalid QDate, which leaves that side of the range
    // open.
    const QDate start = QDate::fromString(call.fields.text("start_date"), Qt::ISODate);
    const QDate end = QDate::fromString(call.fields.text("end_date"), Qt::ISODate);
    // Counts in the order each name first appears; commission and plan totals in paise.
    struct Tally {
        qint64 count = 0;
        qint64 paise = 0;
    };
    // QMap runs in key order, so these lists remember the order in which the names turned up.
    QStringList categoryOrder;
    QStringList planOrder;
    QStringList statusOrder;
    QMap<QString, Tally> categories;
    QMap<QString, Tally> plans;
    QMap<QString, qint64> statuses;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT * FROM salesman_businesses WHERE salesman_id = ? ORDER BY id"),
             {call.userId()})) {
        const QDate created =
            QDate::fromString(row.value(QStringLiteral("created_on")).toString(), Qt::ISODate);
        // Both ends are included: a business created on the start day or on the end day counts.
        if ((start.isValid() && created < start) || (end.isValid() && created > end))
            continue;
        const QString status = row.value(QStringLiteral("call_status")).toString();
        // Statuses are counted before the test on the list kind, so leads and nearby businesses
        // count here, while categories and plans cover only the "add" list.
        if (!status.isEmpty()) {
            if (!statuses.contains(status))
                statusOrder.append(status);
            ++statuses[status];
        }
        if (row.value(QStringLiteral("list")).toString() != QLatin1String("add"))
            continue;
        const QString category = row.value(QStringLiteral("category_name")).toString();
        // Has to come before the [] below, which creates a missing entry and would make the name
        // look known.
        if (!categories.contains(category))
            categoryOrder.append(category);
        Tally& tally = categories[category];
        ++tally.count;
        tally.paise += row.value(QStringLiteral("commission_paise")).toLongLong();
        const QString plan = row.value(QStringLiteral("plan")).toString();
        if (!plan.isEmpty()) {
            if (!plans.contains(plan))
                planOrder.append(plan);
            Tally& planTally = plans[plan];
            ++planTally.count;
            planTally.paise += row.value(QStringLiteral("plan_paise")).toLongLong();
        }
    }
    // Divides by way of the decimal text, so the number is the double nearest to the exact amount.
    // The seeded "Garage" rows of the "add" list sum to 15050 + 15050 + 10025 = 40125 paise, which
    // becomes 401.25.
    const auto decimal = [](qint64 paise) {
        return boost::json::value(std::stod(money(paise).toStdString()));
    };
    boost::json::array categoryRows;
    for (const QString& name : categoryOrder) {
        JsonObject row;
        row["name"] = text(name);
        row["count"] = categories.value(name).count;
        row["com_price"] = decimal(categories.value(name).paise);
        categoryRows.push_back(std::move(row));
    }
    boost::json::array planRows;
    for (const QString& name : planOrder) {
        JsonObject row;
        row["name"] = text(name);
        row["count"] = plans.value(name).count;
        row["amount_total"] = decimal(plans.value(name).paise);
        planRows.push_back(std::move(row));
    }
    boost::json::array statusRows;
    for (const QString& name : statusOrder) {
        JsonObject row;
        row["name"] = text(name);
        row["count"] = statuses.value(name);
        statusRows.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Register report"));
    answer["category"] = std::move(categoryRows);
    // Referrals are not tallied here; the key goes out with an empty list, and so does
    // "referral_planes".
    answer["referral_category"] = boost::json::array();
    answer["planes"] = std::move(planRows);
    answer["referral_planes"] = boost::json::array();
    answer["call_status"] = std::move(statusRows);
    return answer;
}

// The visits of a business, found by its owner's calling code and phone: its last follow-up.
JsonObject SalesmanEndpoints::userHistory(EndpointCall& call) {
    ensureTables();
    // "91" becomes "+91", the form the seeded records hold. An empty code stays empty and then
    // matches any calling code.
    QString code = call.fields.text("country_code").trimmed();
    if (!code.isEmpty() && !code.startsWith(QLatin1Char('+')))
        code.prepend(QLatin1Char('+'));
    const QString phone = call.fields.requiredText("phoneno").trimmed();
    boost::json::array visits;
    // Reads the businesses of all salesmen, since the owner's phone is what is asked for. The
    // remark laid over each one is the caller's own, so another salesman's business shows its
    // stored follow-up unless the caller has written about it.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, record FROM salesman_businesses ORDER BY id"))) {
        JsonObject record = objectOf(row.value(QStringLiteral("record")));
        withNewestRemark(record, call.userId());
        // The business's own phone and code are only the fallback; the first partner's replace
        // them when there is one.
        QString ownerPhone = textAt(record, "business_phoneno");
        QString ownerCode = textAt(record, "business_countrycode");
        if (const auto* partners = record.if_contains("partner");
            partners && partners->is_array() && !partners->as_array().empty()) {
            const JsonObject& first = partners->as_array().at(0).as_object();
            ownerPhone = textAt(first, "phoneno");
            ownerCode = textAt(first, "countryCode");
        }
        if (ownerPhone != phone || (!code.isEmpty() && ownerCode != code))
            continue;
        const auto* last = record.if_contains("last_followup");
        // A business that matches but has no follow-up adds no visit, so the list may be empty
        // while the status is still 1.
        if (last == nullptr || !last->is_object())
            continue;
        const JsonObject& followUp = last->as_object();
        JsonObject visit;
        // This is the id of the business, as a business gives at most one visit here.
        visit["id"] = row.value(QStringLiteral("id")).toLongLong();
        visit["remark"] = text(textAt(followUp, "remark"));
        visit["sales_man_name"] = text(textAt(followUp, "assigned_employee"));
        visit["next_follow_up_date"] = text(textAt(followUp, "follow_up_date"));
        visit["callstatus"] = text(textAt(followUp, "call_status"));
        visit["visited_date"] = text(textAt(followUp, "last_visit_date"));
        // A follow-up without a day count reads as "0 days ago"; the test keeps at() from throwing
        // on the missing key.
        visit["time_ago"] =
            text(daysAgoText(followUp.contains("days_since_last_visit")
                                 ? followUp.at("days_since_last_visit").to_number<qint64>()
                                 : 0));
        visits.push_back(std::move(visit));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("History"));
    answer["salesman_activities"] = std::move(visits);
    // All visits go out in one answer, and "page" is not read.
    answer["total_page"] = 1;
    return answer;
}

} // namespace standin
