/*
 * Fills a garage with demo data: employees, customers with vehicles, job cards, leads and reviews.
 * run() drives it all: it finds or makes the garage, sets up its profile, GST setting and
 * employees, then creates the vehicles and the cards that refer to them. Job cards, leads and the
 * GST setting go through the server's own endpoints with callAs(), while customers, vehicles and
 * reviews are inserted straight into the tables. Amounts are held in paise and turned into rupees
 * or text only where a field is written.
 */
#include "standin/job_card_seed.h"

#include "standin/catalogue_endpoints.h"
#include "standin/demo_customer_seed.h"
#include "standin/paise.h"
#include "standin/permission_endpoints.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "platform/json/text_forms.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// An item of the catalogue as the seed bills it.
struct CatalogueItem {
    qint64 id = 0;
    QString name;
    qint64 pricePaise = 0;
    QString hsnCode;
    QString gst;
    bool isGst = false;
};

// Offers the shared catalogue's items together with the garage's own, less those the garage has
// hidden. The order by id matters: run() picks items by position with a fixed random seed, so
// another order would bill other items.
QList<CatalogueItem> catalogueOf(StandinServer& server, qint64 owner, const char* kind) {
    QList<CatalogueItem> items;
    for (const QVariantMap& row : server.store().rows(
             QStringLiteral("SELECT id, name, price_paise, hsn_code, gst, is_gst FROM catalogue"
                            " WHERE kind = ? AND owner_id IN (?, ?) AND id NOT IN (SELECT item_id"
                            " FROM catalogue_hidden WHERE owner_id = ?) ORDER BY id"),
             {QString::fromLatin1(kind), CatalogueEndpoints::sharedOwnerFor(server, owner), owner,
              owner}))
        items.append({row.value(QStringLiteral("id")).toLongLong(),
                      row.value(QStringLiteral("name")).toString(),
                      row.value(QStringLiteral("price_paise")).toLongLong(),
                      row.value(QStringLiteral("hsn_code")).toString(),
                      row.value(QStringLiteral("gst")).toString(),
                      row.value(QStringLiteral("is_gst")).toLongLong() != 0});
    return items;
}

// A number as the app sends a price: whole rupees as an integer, else a decimal.
Json priceJson(qint64 paise) {
    // 49900 paise is sent as the integer 499, while 49950 has a remainder of 50 and is sent as a
    // decimal.
    if (paise % 100 == 0)
        return Json(paise / 100);
    return Json(Paise::toRupees(paise));
}

// The GST breakdown the app's own save sends with a tax-exclusive item of `amount` paise at
// `rate` (a percentage text), billed with CGST and SGST: the nine keys in rupees, "gst_tax"
// the rate in percent, computed by the app's bill calculator itself. Adds the line's total to
// `total`.
void putBreakdown(JsonObject& line, qint64 amount, const QString& rate, bool gstOn, qint64& total) {
    // The amount is that of the whole line, so the caller multiplies price by quantity first.
    const corvane::ItemGstBreakdown breakdown = corvane::JobsheetBillCalculator::itemGst(
        rate, gstOn, false, platform::number::Money::fromPaise(amount), true, false);
    for (const auto& [key, value] : breakdown.keyed())
        line[key.toStdString()] = value;
    // Adds up in paise rather than from the rupee values just written, so the card's total gathers
    // no decimal rounding.
    total += breakdown.totalAmount.paise();
}

QString idText(qint64 id) {
    return QString::number(id);
}

} // namespace

// run() picks a card's status by its position here, so adding or reordering words changes which
// statuses the fixed seed gives the cards.
const QStringList& JobCardSeed::garageStatuses() {
    static const QStringList words{QStringLiteral("Created"),       QStringLiteral("In Process"),
                                   QStringLiteral("Parts Pending"), QStringLiteral("In Bodywork"),
                                   QStringLiteral("Ready"),         QStringLiteral("Delivered"),
                                   QStringLiteral("Rework"),        QStringLiteral("Canceled")};
    return words;
}

// Takes the garage user with the lowest id, and makes the demo garage only when there is none; 0
// stands for no such user. The phone number and country code inserted here are what
// completeDemoProfile() recognises the demo garage by, so the two must stay the same.
qint64 JobCardSeed::garage() {
    StandinStore& store = m_server.store();
    const qint64 owner = store.number(
        QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' ORDER BY id LIMIT 1"));
    if (owner != 0)
        return owner;
    return store.insert(
        QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                       " verify_email, category_id, sub_category_id, login_type, service_ids,"
                       " business_name, created_at) VALUES ('9000000001', '+91', 'Demo Owner',"
                       " 'demo@example.com', 1, 1, 1, 1, 'garage', '1,2', 'Demo Garage', ?)"),
        {m_server.nowText()});
}

// The demo garage is a business at work: its profile is complete (a name, the address the seed
// of the demo customer gives it, and a board photo the stand-in serves), so its owner's home
// opens without asking for it. A garage that signed up and is filled by the seed keeps its own
// profile to complete.
void JobCardSeed::completeDemoProfile(qint64 owner) {
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM users WHERE id = ? AND phone ="
                                    " '9000000001' AND country_code = '+91'"),
                     {owner}) == 0)
        return;
    // Made here if missing, so that the count below has a table to read.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_images (id INTEGER PRIMARY"
                              " KEY, user_id INTEGER NOT NULL, status TEXT NOT NULL,"
                              " file_name TEXT NOT NULL, created_at TEXT NOT NULL)"));
    // A garage that already has a board photo keeps it, so a second run adds no second row.
    if (store.number(QStringLiteral("SELECT count(*) FROM business_images WHERE user_id = ? AND"
                                    " status = 'Card/Board'"),
                     {owner}) > 0)
        return;
    // Named as the stand-in names its uploads (32 hex digits), which alone it serves.
    const QString boardFile = QStringLiteral("d0000000000000000000000000000001.jpg");
    QImage board(640, 480, QImage::Format_RGB32);
    board.fill(QColor(0x2f, 0x5d, 0x8a));
    // The file is written before its row is inserted, and a failed write throws, so no row is left
    // naming a photo that was not stored.
    if (!board.save(QDir(store.filesFolder()).filePath(boardFile), "JPG"))
        throw std::runtime_error("the demo garage's board photo could not be stored");
    store.exec(QStringLiteral("INSERT INTO business_images (user_id, status, file_name,"
                              " created_at) VALUES (?, 'Card/Board', ?, ?)"),
               {owner, boardFile, m_server.nowText()});
}

// The employee who signs in, and two more to share the work, each with a user of its own.
void JobCardSeed::ensureEmployees(qint64 owner) {
    // Adds what is missing and can run again: a phone number that is already among this garage's
    // employees is skipped. For the others, a user with that number is reused or made, then tied
    // to the garage as an employee and given the seeded permissions.
    StandinStore& store = m_server.store();
    m_server.staff().ensureSeededEmployee(StaffEndpoints::kSeededEmployees[0]);
    static const char* const others[][3] = {{"Vijay Patil", "9000000011", "Helper"},
                                            {"Imran Shaikh", "9000000012", "Electrician"}};
    for (const auto& [name, phone, title] : others) {
        if (store.number(QStringLiteral("SELECT count(*) FROM employees WHERE owner_id = ? AND"
                                        " phone = ?"),
                         {owner, QLatin1String(phone)}) > 0)
            continue;
        const QString first = QString::fromLatin1(name).section(QLatin1Char(' '), 0, 0).toLower();
        qint64 user = store.number(
            QStringLiteral("SELECT id FROM users WHERE country_code = '+91' AND phone = ?"),
            {QLatin1String(phone)});
        // The new user takes its categories and business name from the owner's row through INSERT
        // ... SELECT. The last bound value is therefore the owner's id for the WHERE clause, not a
        // column of the new row.
        if (user == 0)
            user = store.insert(
                QStringLiteral("INSERT INTO users (phone, country_code, username, email,"
                               " verify_sms, verify_email, category_id, sub_category_id,"
                               " login_type, business_name, created_at) SELECT ?, '+91', ?, ?,"
                               " 1, 1, category_id, sub_category_id, 'garage_employee',"
                               " business_name, ? FROM users WHERE id = ?"),
                {QLatin1String(phone), QLatin1String(name), first + QStringLiteral("@example.com"),
                 m_server.nowText(), owner});
        m_server.staff().addEmployee(owner, user,
                                     {QLatin1String(name), QStringLiteral("+91"),
                                      QLatin1String(phone), QLatin1String(title)});
        m_server.permissions().grant(user, StaffEndpoints::seededPermissions());
    }
}

// Customers who asked about a service: the Inquiry tab's leads, two with a follow-up some days
// from today.
void JobCardSeed::seedLeads(qint64 owner) {
    struct Lead {
        const char* name;
        const char* phone;
        const char* inquiry;
        const char* status;
        int followUpInDays; // none when negative
    };
    static const Lead leads[] = {
        {"Nikhil Verma", "9811100001", "Needs a quote for full body paint", "New Lead", -1},
        {"Pooja Bhatt", "9811100002", "AC not cooling, wants a pickup", "Callback Scheduled", 2},
        {"Sameer Khan", "9811100003", "Asked about annual maintenance plans", "Appointment Booked",
         4},
        {"Lata Menon", "9811100004", "Clutch noise on her Swift", "Not Connected", -1},
    };
    // Follow-ups are counted from the server's today, so they lie ahead whenever the seed is run:
    // a lead with 2 is due the day after tomorrow, and one with -1 sends an empty follow-up.
    const QDate today = m_server.today();
    for (const Lead& lead : leads) {
        JsonObject fields;
        fields["name"] = lead.name;
        fields["mobile_number"] = lead.phone;
        fields["countryCode"] = "+91";
        fields["inquiry"] = lead.inquiry;
        fields["customer_status"] = lead.status;
        fields["follow_up"] = toJsonString(
            lead.followUpInDays < 0
                ? QString()
                : today.addDays(lead.followUpInDays).toString(QStringLiteral("yyyy-MM-dd")));
        m_server.callAs(owner, QStringLiteral("customer_add_update"), fields);
    }
}

// Customers' reviews of the garage, two of them answered.
void JobCardSeed::seedReviews(qint64 owner) {
    StandinStore& store = m_server.store();
    // One existing review is enough to skip the whole set, so a repeated run does not double the
    // reviews or mix demo ones into a garage that has its own.
    if (store.number(QStringLiteral("SELECT count(*) FROM reviews WHERE business_id = ?"),
                     {owner}) > 0)
        return;
    struct Review {
        const char* name;
        int rating;
        const char* message;
        const char* reply;
        int daysAgo;
    };
    static const Review reviews[] = {
        {"Karan Malhotra", 5, "Quick service and a fair bill. The car runs like new.",
         "Thank you, Karan! See you at the next service.", 12},
        {"Deepa Nair", 4, "Good work on the AC, but delivery was a day late.",
         "Sorry about the delay, Deepa. We have added a mechanic for AC work.", 6},
        {"Harish Rao", 3, "Oil change was fine; the waiting area could be cleaner.", nullptr, 2},
    };
    const QDateTime now = m_server.now();
    for (const Review& review : reviews) {
        const QString at =
            now.addDays(-review.daysAgo).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const qint64 id = store.insert(
            QStringLiteral("INSERT INTO reviews (business_id, customer_id, user_name, rating,"
                           " message, created_at) VALUES (?, 0, ?, ?, ?, ?)"),
            {owner, QLatin1String(review.name), review.rating, QLatin1String(review.message), at});
        // A null reply leaves the review unanswered. Otherwise the reply is dated one day after
        // the review: for a review 12 days old, 1 - 12 gives 11 days ago. An answered review must
        // be at least one day old, or its reply would lie in the future.
        if (review.reply != nullptr)
            store.insert(
                QStringLiteral("INSERT INTO review_replies (review_id, business_id,"
                               " message, created_at) VALUES (?, ?, ?, ?)"),
                {id, owner, QLatin1String(review.reply),
                 now.addDays(1 - review.daysAgo).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    }
}

// Adds `count` new job cards on each call, along with the customers and vehicles they use. The
// order of the steps matters: the garage comes first because everything belongs to it, and the
// employees have to exist before the cards, which name them and their commissions.
void JobCardSeed::run(int count) {
    StandinStore& store = m_server.store();
    const QString now = m_server.nowText();
    const qint64 owner = garage();
    // The garage asked to be filled gets the demo rows of every screen too.
    m_server.markDemoBusiness(owner);
    completeDemoProfile(owner);
    // The garage bills with GST, as its seeded job cards do: the app opens a job card with the
    // garage's GST setting.
    JsonObject gst;
    gst["is_gst"] = "1";
    gst["is_sub_gst"] = 1;
    m_server.callAs(owner, QStringLiteral("account_setting_update"), gst);
    ensureEmployees(owner);
    // Read back from the table, so employees the garage had before the seed share the work too.
    // They are ordered by id because the crews are picked by position.
    QList<qint64> employees;
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT id FROM employees WHERE owner_id = ? ORDER BY id"), {owner}))
        employees.append(row.value(QStringLiteral("id")).toLongLong());

    // The fixed seed gives the same sequence of draws on each run. Every pick below takes from
    // this one generator, so adding, removing or moving a draw changes the data that follows it.
    QRandomGenerator random(20240305);
    static const char* const firstNames[] = {"Aarav", "Priya", "Rohan", "Ananya", "Vikram",
                                             "Sneha", "Arjun", "Kavya", "Rahul",  "Meera"};
    static const char* const lastNames[] = {"Sharma", "Patel", "Reddy", "Iyer",  "Singh",
                                            "Nair",   "Gupta", "Desai", "Kumar", "Joshi"};
    static const char* const cars[][3] = {
        {"Maruti Suzuki", "Swift", "VXI"}, {"Hyundai", "Creta", "SX"},
        {"Tata", "Nexon", "XZ Plus"},      {"Mahindra", "XUV700", "AX7"},
        {"Honda", "City", "V CVT"},        {"Toyota", "Innova Crysta", "GX"}};
    static const char* const states[] = {"GJ", "MH", "KA", "DL", "TN", "RJ"};
    const QList<CatalogueItem> services = catalogueOf(m_server, owner, "service");
    const QList<CatalogueItem> parts = catalogueOf(m_server, owner, "product");
    // One customer for every three cards, so 100 cards share 33 customers and many customers have
    // several. At least one is made even for a count of 1 or 2, because each card below needs a
    // vehicle to pick.
    const int customerCount = std::max(1, count / 3);
    QList<QPair<qint64, qint64>> vehicles;
    for (int c = 0; c < customerCount; ++c) {
        const QString name =
            QStringLiteral("%1 %2").arg(QLatin1String(firstNames[random.bounded(10)]),
                                        QLatin1String(lastNames[random.bounded(10)]));
        // The random part stays below 199999999, so the sum never reaches ten billion and the
        // phone number always has ten digits.
        const qint64 customer = store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, city,"
                           " state, country, created_at) VALUES (?, ?, '+91', ?, 'Ahmedabad',"
                           " 'Gujarat', 'India', ?)"),
            {owner, name, QString::number(9800000000LL + random.bounded(199999999)), now});
        const auto& car = cars[random.bounded(6)];
        // Gives numbers of the form "GJ07 K 4821". The upper bounds are exclusive: the district
        // runs from 01 to 39 and the last part from 1000 to 9998.
        const QString number = QStringLiteral("%1%2 %3 %4")
                                   .arg(QLatin1String(states[random.bounded(6)]))
                                   .arg(random.bounded(1, 40), 2, 10, QLatin1Char('0'))
                                   .arg(QChar(u'A' + random.bounded(26)))
                                   .arg(random.bounded(1000, 9999));
        // The car's entries are brand, model and variant, but the columns take the model first,
        // hence index 1 before index 0. The bounded() values are ids picked at random within their
        // ranges, and the model year falls between 2012 and 2024.
        const qint64 vehicle = store.insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " vehicle_name, company_brand, vehicle_variant, vehicle_type,"
                           " fuel_type, gear_type, vehicle_color, model_year, created_at)"
                           " VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
            {owner, customer, number, QLatin1String(car[1]), QLatin1String(car[0]),
             QLatin1String(car[2]), random.bounded(1, 5), random.bounded(1, 3),
             random.bounded(1, 7), QString::number(random.bounded(2012, 2025)), now});
        // Kept as a pair, so a card gets a vehicle together with the customer who owns it.
        vehicles.append({customer, vehicle});
    }

    // Every card is dated before today, so none depends on today's GST setting.
    const QDateTime start = m_server.now().addDays(-count / 4 - 1);
    static const qint64 reminderKms[] = {5000, 10000};
    for (int n = 0; n < count; ++n) {
        const auto [customer, vehicle] = vehicles.at(random.bounded(qsizetype(vehicles.size())));
        // One or two employees on the card; each earns a commission on every item.
        QList<qint64> crew;
        if (!employees.isEmpty()) {
            crew.append(employees.at(random.bounded(qsizetype(employees.size()))));
            // Drawn for every card, even if it is then not used. The second employee joins in
            // about one card of three, and not when the draw hit the first one again, so nobody is
            // on a card twice.
            const qint64 second = employees.at(random.bounded(qsizetype(employees.size())));
            if (random.bounded(3) == 0 && !crew.contains(second))
                crew.append(second);
        }
        // Collects services and parts alike, tax included, and becomes the card's final total.
        qint64 total = 0;
        JsonArray serviceLines;
        JsonArray serviceCommissions;
        QList<qint64> pickedServices;
        // Asks for one to three services. A service drawn twice is skipped rather than replaced,
        // so a card may end up with fewer, but it has at least one unless the catalogue is empty.
        // The emptiness check also keeps the pick from reaching into an empty list.
        for (int s = 0, lines = 1 + int(random.bounded(3)); s < lines && !services.isEmpty(); ++s) {
            const CatalogueItem& item = services.at(random.bounded(qsizetype(services.size())));
            if (pickedServices.contains(item.id))
                continue;
            pickedServices.append(item.id);
            JsonObject line;
            line["service_id"] = toJsonString(idText(item.id));
            line["price"] = priceJson(item.pricePaise);
            line["hsn_code"] = toJsonString(item.hsnCode);
            line["gst"] = toJsonString(item.gst);
            line["is_gst"] = item.isGst;
            line["is_amc_used_service"] = false;
            line["quantity"] = "1";
            putBreakdown(line, item.pricePaise, item.gst, item.isGst, total);
            serviceLines.push_back(std::move(line));
            // Everyone in the crew gets an entry for every service. The amount follows from the
            // item's id and is 50, 100 or 150: id 7 leaves a remainder of 1, so 50 * (1 + 1) =
            // 100. About half the entries are ticked.
            for (const qint64 employee : crew) {
                JsonObject entry;
                entry["employee_id"] = toJsonString(idText(employee));
                entry["service_id"] = toJsonString(idText(item.id));
                entry["commission"] = toJsonString(QString::number(50 * (1 + item.id % 3)));
                entry["is_check"] = random.bounded(2) == 0 ? "1" : "0";
                serviceCommissions.push_back(std::move(entry));
            }
        }
        JsonArray partLines;
        JsonArray partCommissions;
        QList<qint64> pickedParts;
        // Asks for none, one or two parts, so some cards carry services alone. Repeated parts are
        // dropped as repeated services are.
        for (int p = 0, lines = int(random.bounded(3)); p < lines && !parts.isEmpty(); ++p) {
            const CatalogueItem& item = parts.at(random.bounded(qsizetype(parts.size())));
            const qint64 quantity = 1 + random.bounded(3);
            if (pickedParts.contains(item.id))
                continue;
            pickedParts.append(item.id);
            JsonObject line;
            line["product_id"] = toJsonString(idText(item.id));
            line["name"] = toJsonString(item.name);
            line["price"] = priceJson(item.pricePaise);
            line["quantity"] = toJsonString(QStringLiteral("%1.00").arg(quantity));
            line["hsn_code"] = toJsonString(item.hsnCode);
            line["gst"] = toJsonString(item.gst);
            line["is_gst"] = item.isGst;
            // Billed for the full quantity: three parts at 15000 paise are put through the
            // calculator as 45000.
            putBreakdown(line, item.pricePaise * quantity, item.gst, item.isGst, total);
            partLines.push_back(std::move(line));
            // Parts earn a commission for the first employee of the crew only, at a flat 25 and
            // unticked.
            if (!crew.isEmpty()) {
                JsonObject entry;
                entry["employee_id"] = toJsonString(idText(crew.first()));
                entry["product_id"] = toJsonString(idText(item.id));
                entry["commission"] = "25";
                entry["is_check"] = "0";
                partCommissions.push_back(std::move(entry));
            }
        }
        // No round-off: the garage's invoice settings leave it off, and the app rounds a bill
        // off only in a ready status anyway.
        const QDateTime createdAt = start.addSecs(qint64(n) * 21600 / std::max(1, count / 40 + 1));
        // Cards move forward in time with `n`, so a higher id means a later date. Up to 39 cards
        // the divisor above is 1 and they lie six hours apart; with 100 cards it is 100 / 40 + 1 =
        // 3, which puts them two hours apart.
        const QString created = createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString status =
            garageStatuses().at(random.bounded(qsizetype(garageStatuses().size())));
        const int meter = random.bounded(5000, 120000);
        // The app reads the fuel level as a percentage: a quarter step of the tank.
        const int fuel = 25 * random.bounded(0, 5);

        JsonObject fields;
        fields["vehicle_id"] = toJsonString(idText(vehicle));
        fields["customer_id"] = toJsonString(idText(customer));
        fields["meter_reading"] = toJsonString(QString::number(meter));
        fields["fuel_level"] = toJsonString(QString::number(fuel));
        // The lines travel as JSON text inside one field, not as a nested array, and the field is
        // left out when there are none.
        if (!serviceLines.empty())
            fields["jobsheet_service"] = toJsonString(platform::json::compactJson(serviceLines));
        if (!partLines.empty())
            fields["jobsheet_product"] = toJsonString(platform::json::compactJson(partLines));
        // Every third card asks for a service reminder, by months and kilometres.
        if (n % 3 == 0) {
            // `n` is a multiple of 3 here, and its parity picks the pair: card 0 gets month id 2
            // with 5000 km, card 3 gets month id 3 with 10000 km.
            fields["reminder_month_id"] = toJsonString(idText(2 + n % 2));
            fields["reminder_km"] = toJsonString(QString::number(reminderKms[n % 2]));
        }
        // The ids go as one comma-separated text such as "3,5". Without a crew, the employee and
        // commission fields are not sent at all.
        if (!crew.isEmpty()) {
            QStringList ids;
            for (const qint64 employee : crew)
                ids << idText(employee);
            fields["employee_id"] = toJsonString(ids.join(QLatin1Char(',')));
            fields["employee_service_commisson"] =
                toJsonString(platform::json::compactJson(serviceCommissions));
            fields["employee_product_commission"] =
                toJsonString(platform::json::compactJson(partCommissions));
        }
        fields["round_off_amount"] = "0.00";
        fields["transportation_amount"] = "0";
        // Services and parts alone make up the total, as round-off and transportation are sent as
        // zero just above. A charge added there would have to be added here as well.
        fields["final_total_amount"] = toJsonString(Paise::toText(total));
        // About half the cards have an advance of half the total, cut down to whole rupees: 123456
        // paise halves to 61728 and is sent as 617.
        if (random.bounded(2) == 0) {
            fields["payment_amount"] = toJsonString(QString::number(total / 2 / 100));
            fields["payment_by"] = "Cash";
            fields["payment_type"] = "Advance Payment";
            // The C locale keeps AM and PM in English whatever the machine's language is.
            fields["payment_date"] = toJsonString(
                QLocale::c().toString(createdAt, QStringLiteral("dd-MM-yyyy hh:mm AP")));
        }
        m_server.callAs(owner, QStringLiteral("garage_shop_jobcard_create"), fields);
        // The new card's id is taken to be the garage's highest, which holds as long as nothing
        // else adds a card to this garage between the call and this query.
        const qint64 id = store.number(
            QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ?"), {owner});
        // The create request carries neither a status nor a creation time, so both are written
        // straight to the row afterwards. The update time is set to the same moment, so the card
        // does not look changed on the day of the seeding.
        store.exec(QStringLiteral("UPDATE job_cards SET status = ?, created_at = ?,"
                                  " updated_at = ? WHERE id = ?"),
                   {status, created, created, id});
    }
    seedLeads(owner);
    seedReviews(owner);
    DemoCustomerSeed(m_server).run(owner);

    // The number to sign in with to see them.
    const auto phone =
        store.row(QStringLiteral("SELECT country_code, phone FROM users WHERE id = ?"), {owner});
    // The row is read without a check because garage() has just found or made this user. The count
    // printed is that of this run, not of all the garage's cards.
    m_server.console(QStringLiteral("Seeded %1 job cards for the garage of %2 %3 (user %4)")
                         .arg(count)
                         .arg(phone->value(QStringLiteral("country_code")).toString(),
                              phone->value(QStringLiteral("phone")).toString())
                         .arg(owner));
}

} // namespace standin
