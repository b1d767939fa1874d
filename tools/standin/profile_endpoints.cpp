/*
 * Serves the signed-in user's profile: saving personal and business details with their images,
 * changing the mobile number or email by a code, and deleting the account. addTo wires the
 * handlers into the endpoint table and wraps the registration step, which must already be there to
 * be extended. Details are kept as one JSON object per user, images as rows beside them, and names
 * and service choices on the users row; addStoredDetails joins these for reading. Pending codes
 * live in members of the object, not in the store, so a change request has to come before its
 * verification.
 */
#include "standin/profile_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/widget/screen/account/models/delete_account_entity.h"
#include "platform/json/text_forms.h"

#include <QRandomGenerator>
#include <QStringList>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// The personal details a user profile save may change (the user name lives on the user).
constexpr const char* kPersonalKeys[] = {"location",
                                         "address",
                                         "city",
                                         "state",
                                         "country",
                                         "latitude",
                                         "longitude",
                                         "birthday_date",
                                         "anniversary_date",
                                         "aadhar_number",
                                         "pan_number",
                                         "light_bill_number",
                                         "driving_licence_number",
                                         "company_name",
                                         "work_type_id",
                                         "business_countrycode",
                                         "business_phoneno",
                                         "business_countrycode2",
                                         "business_phoneno2",
                                         "business_countrycode3",
                                         "business_phoneno3",
                                         "gst_number"};

// The business details a business profile save may change; the name, category, core business
// and services live on the user.
constexpr const char* kBusinessKeys[] = {"business_location",
                                         "business_address",
                                         "business_city",
                                         "business_state",
                                         "business_country",
                                         "business_area",
                                         "business_latitude",
                                         "business_longitude",
                                         "business_countrycode",
                                         "business_phone",
                                         "business_countrycode2",
                                         "business_phone2",
                                         "business_countrycode3",
                                         "business_phone3",
                                         "business_email",
                                         "website",
                                         "about_business",
                                         "gst_number",
                                         "pan_number",
                                         "light_bill_number"};

// Business photo and document statuses of which a business keeps one: the fixed photo slots
// and the three KYC documents.
bool isSingleBusinessStatus(const QString& status) {
    // The comparison is exact, including case: a second "Logo" replaces the first, while "logo"
    // would be kept as one more image. isBusinessProfileComplete looks for "Card/Board" in the
    // same spelling.
    for (const char* single : {"Card/Board", "Outside", "Inside L", "Inside R", "Logo",
                               "Digital Signature", "gst", "pan", "light_bill"})
        if (status == QLatin1String(single))
            return true;
    return false;
}

// Statuses of which a user keeps one document: a new upload replaces the old one.
bool isSingleStatus(const QString& status) {
    // The match is case-sensitive here too. A status outside this list, such as the default "other
    // document", may be held by several images at once.
    return status == QLatin1String("profile") || status == QLatin1String("gst") ||
           status == QLatin1String("aadhar") || status == QLatin1String("pan") ||
           status == QLatin1String("driving_licence") || status == QLatin1String("light_bill");
}

// Creates the tables this code owns. IF NOT EXISTS makes it harmless to repeat, so functions that
// touch these tables call it first and do not depend on which request arrives first. The users,
// categories, sub_categories, register_services and sessions tables are expected to exist already.
void ensureTables(StandinStore& store) {
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS profile_details (user_id INTEGER"
                              " PRIMARY KEY, json TEXT NOT NULL)"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS profile_images (id INTEGER PRIMARY KEY,"
                              " user_id INTEGER NOT NULL, status TEXT NOT NULL,"
                              " file_name TEXT NOT NULL, created_at TEXT NOT NULL)"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_details (user_id INTEGER"
                              " PRIMARY KEY, json TEXT NOT NULL)"));
    // The presence of a row is the whole flag: updateUserProfile adds it and
    // hasCompletedPersonalProfile counts it.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS completed_personal_profiles (user_id"
                              " INTEGER PRIMARY KEY)"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_images (id INTEGER PRIMARY"
                              " KEY, user_id INTEGER NOT NULL, status TEXT NOT NULL,"
                              " file_name TEXT NOT NULL, created_at TEXT NOT NULL)"));
}

// Returns a copy the caller may change and write back. A user without a row, text that does not
// parse and JSON that is not an object all give an empty object, so a save can start from it
// without a special case.
JsonObject storedBusiness(StandinStore& store, qint64 userId) {
    const auto stored =
        store.row(QStringLiteral("SELECT json FROM business_details WHERE user_id = ?"), {userId});
    if (!stored)
        return {};
    const auto parsed = platform::json::tryParseJson(
        stored->value(QStringLiteral("json")).toString().toStdString());
    return parsed && parsed->is_object() ? parsed->get_object() : JsonObject();
}

// Reads a string value; a missing key and a value of another type, such as a number, both come
// back as an empty text. That suits the stored details, whose values are saved as strings.
QString textOf(const JsonObject& object, const char* key) {
    const Json* value = object.if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->get_string()))
                                       : QString();
}

// The personal counterpart of storedBusiness, with the same empty object when nothing usable is
// stored.
JsonObject storedDetails(StandinStore& store, qint64 userId) {
    const auto stored =
        store.row(QStringLiteral("SELECT json FROM profile_details WHERE user_id = ?"), {userId});
    if (!stored)
        return {};
    const auto parsed = platform::json::tryParseJson(
        stored->value(QStringLiteral("json")).toString().toStdString());
    return parsed && parsed->is_object() ? parsed->get_object() : JsonObject();
}

// Employees and salesmen register with their personal profile, not a business one.
bool registersWithPersonalProfile(StandinStore& store, qint64 userId) {
    // A user id without a row leaves the type empty, which matches none of the three and gives
    // false.
    const auto user =
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {userId});
    const QString type = user ? user->value(QStringLiteral("login_type")).toString() : QString();
    return type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee") ||
           type == QLatin1String("salesman");
}

// What the profile form asks of an employee or salesman: the user name and the location.
bool holdsRequiredPersonalDetails(StandinStore& store, qint64 userId, const JsonObject& details) {
    // The user name is read from the users row and not from the details, so a save has to write
    // the name before asking this. Blanks alone do not count as filled in.
    const auto user =
        store.row(QStringLiteral("SELECT username FROM users WHERE id = ?"), {userId});
    return user && !user->value(QStringLiteral("username")).toString().trimmed().isEmpty() &&
           !textOf(details, "location").trimmed().isEmpty();
}

// Draws a number from 0 to 9999 and pads it with zeros to four digits, so 7 becomes "0007". It
// stays a text from here on, because a comparison as numbers would lose the leading zeros.
QString newCode() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                    QLatin1Char('0'));
}

} // namespace

// The handlers capture this object, so it has to live as long as the table may call them.
void ProfileEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("update_user_profile"),
              [this](EndpointCall& c) { return updateUserProfile(c); });
    table.add(QStringLiteral("update_business_profile"),
              [this](EndpointCall& c) { return updateBusinessProfile(c); });
    // The registration step: a business whose profile is complete has passed step 3.
    if (const EndpointTable::Endpoint* step =
            table.find(QStringLiteral("user_registration_step"))) {
        // Copies the earlier handler so that the wrapper owns it and does not depend on a pointer
        // into the table, to which the next line adds under the same name.
        const EndpointTable::Handler stepOf = step->handler;
        table.add(QStringLiteral("user_registration_step"), [this, stepOf](EndpointCall& call) {
            // The earlier handler decides first. An answer of "3" is raised to "4" when the
            // business profile is complete; other steps pass through unchanged, and the
            // completeness query is then skipped.
            JsonObject answer = stepOf(call);
            if (textOf(answer, "registration_step") == QLatin1String("3") &&
                isBusinessProfileComplete(m_server, call.userId()))
                answer["registration_step"] = "4";
            return answer;
        });
    }
    table.add(QStringLiteral("change_mobile"), [this](EndpointCall& c) { return changeMobile(c); });
    // An image of the user's own profile or business profile, by its id ("success" 1).
    for (const auto& [name, kept] : {std::pair{"user_image_delete", "profile_images"},
                                     {"business_image_delete", "business_images"}})
        table.add(QString::fromLatin1(name), [this, images = QString::fromLatin1(kept)](
                                                 EndpointCall& call) {
            // Both image endpoints share this body; `images` holds the name of the table that
            // belongs to the endpoint.
            StandinStore& store = m_server.store();
            ensureTables(store);
            const qint64 id = call.fields.requiredInteger("image_id");
            // A table name cannot be bound as a query parameter, so it is put into the text; it
            // comes from the fixed pairs above, not from the request. The user id in the condition
            // makes another user's image look the same as one that does not exist.
            const auto image = store.row(
                QStringLiteral("SELECT file_name FROM %1 WHERE id = ? AND user_id = ?").arg(images),
                {id, call.userId()});
            if (!image)
                throw RequestRefused(QStringLiteral("Image not found"));
            // The file name was read before this, since the row that holds it is now gone.
            store.exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(images), {id});
            m_server.removeUploadLater(image->value(QStringLiteral("file_name")).toString());
            JsonObject answer{{"success", 1}, {"status", 1}};
            answer["message"] = "Image deleted successfully";
            return answer;
        });
    table.add(QStringLiteral("verify_mobile_otp"),
              [this](EndpointCall& c) { return verifyMobile(c); });
    table.add(QStringLiteral("change_email"), [this](EndpointCall& c) { return changeEmail(c); });
    table.add(QStringLiteral("verify_email_otp"),
              [this](EndpointCall& c) { return verifyEmail(c); });
    table.add(QStringLiteral("deletemyaccount"),
              [this](EndpointCall& c) { return deleteAccount(c); });
}

// Extends a profile answer in place with what the save endpoints stored. "other_profile_data" is
// replaced as a whole, while the business block is added to, and just when the profile already
// carries one as an object.
void ProfileEndpoints::addStoredDetails(StandinServer& server, qint64 userId, JsonObject& profile) {
    StandinStore& store = server.store();
    ensureTables(store);
    JsonObject personal = storedDetails(store, userId);
    // Set after loading, so the id is present even for a user who has saved no details.
    personal["id"] = userId;
    JsonArray images;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, status, file_name FROM profile_images"
                                   " WHERE user_id = ? ORDER BY id"),
                    {userId})) {
        JsonObject image;
        image["id"] = row.value(QStringLiteral("id")).toLongLong();
        image["image_url"] =
            toJsonString(server.uploadUrl(row.value(QStringLiteral("file_name")).toString()));
        image["status"] = toJsonString(row.value(QStringLiteral("status")).toString());
        images.push_back(std::move(image));
    }
    personal["user_images"] = std::move(images);
    profile["other_profile_data"] = std::move(personal);

    // The business block keeps its keys; stored business details join it.
    if (auto* business = profile.if_contains("bussiness_profile_data");
        business && business->is_object()) {
        // A reference into `profile`, so the changes below reach the caller's object directly.
        JsonObject& block = business->get_object();
        const auto user =
            store.row(QStringLiteral("SELECT service_ids FROM users WHERE id = ?"), {userId});
        JsonArray services;
        const QString ids =
            user ? user->value(QStringLiteral("service_ids")).toString() : QString();
        // The column holds a comma-separated list as updateBusinessProfile writes it: "3,7" gives
        // two services, and an empty column gives an empty array.
        for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A service no longer in the master list is still reported, with an empty name,
            // because value_or supplies an empty row.
            const QString name = store
                                     .row(QStringLiteral("SELECT name FROM register_services"
                                                         " WHERE id = ?"),
                                          {id.trimmed().toLongLong()})
                                     .value_or(QVariantMap())
                                     .value(QStringLiteral("name"))
                                     .toString();
            JsonObject service;
            // The same id goes out twice, as a number in "id" and as a text in "service_id".
            service["id"] = id.trimmed().toLongLong();
            service["service_id"] = toJsonString(id.trimmed());
            service["service_name"] = toJsonString(name);
            services.push_back(std::move(service));
        }
        block["business_services"] = std::move(services);
        // Stored details come after the block's own keys and win over them where the names are
        // equal. Keys that were not saved keep the value the block came with.
        for (const auto& entry : storedBusiness(store, userId))
            block[entry.key()] = entry.value();
        JsonArray businessImages;
        // Ordering by id lists the images in a stable order, normally the one in which they were
        // added.
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT id, status, file_name FROM business_images"
                                       " WHERE user_id = ? ORDER BY id"),
                        {userId})) {
            JsonObject image;
            image["id"] = row.value(QStringLiteral("id")).toLongLong();
            image["image_url"] =
                toJsonString(server.uploadUrl(row.value(QStringLiteral("file_name")).toString()));
            image["status"] = toJsonString(row.value(QStringLiteral("status")).toString());
            businessImages.push_back(std::move(image));
        }
        block["business_images"] = std::move(businessImages);
    }
}

// Three things are needed: a business name, some part of the location and a "Card/Board" photo.
// The step wrapper in addTo uses this to tell step 3 from step 4. An unknown user is simply not
// complete.
bool ProfileEndpoints::isBusinessProfileComplete(StandinServer& server, qint64 userId) {
    StandinStore& store = server.store();
    ensureTables(store);
    const auto user =
        store.row(QStringLiteral("SELECT business_name FROM users WHERE id = ?"), {userId});
    if (!user || user->value(QStringLiteral("business_name")).toString().trimmed().isEmpty())
        return false;
    const JsonObject business = storedBusiness(store, userId);
    // One filled field of the four is enough: a business with just the city "Pune" counts as
    // located, whereas four blank ones do not.
    bool located = false;
    for (const char* key :
         {"business_location", "business_city", "business_state", "business_country"})
        located = located || !textOf(business, key).trimmed().isEmpty();
    // The photo query runs only when the location test has passed.
    return located &&
           store.number(QStringLiteral("SELECT count(*) FROM business_images WHERE user_id = ?"
                                       " AND status = 'Card/Board'"),
                        {userId}) > 0;
}

// Reads the mark left by updateUserProfile and does not judge the details again, so an answer of
// true lasts until the account is deleted.
bool ProfileEndpoints::hasCompletedPersonalProfile(StandinServer& server, qint64 userId) {
    StandinStore& store = server.store();
    ensureTables(store);
    return store.number(QStringLiteral("SELECT count(*) FROM completed_personal_profiles WHERE"
                                       " user_id = ?"),
                        {userId}) > 0;
}

// Checks the category, sub-category and services before the first update, so a refusal for an
// unknown id leaves the stored profile as it was. After that it writes the users row, the details
// and the images in turn.
JsonObject ProfileEndpoints::updateBusinessProfile(EndpointCall& call) {
    StandinStore& store = m_server.store();
    ensureTables(store);
    const qint64 userId = call.userId();

    // The category, core business and services, checked against the master lists.
    const std::optional<qint64> categoryId = call.fields.integer("category_id");
    // An id that was not sent leaves the optional empty, which skips both this check and the
    // update further down.
    if (categoryId && store.number(QStringLiteral("SELECT count(*) FROM categories WHERE id = ?"),
                                   {*categoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown category"));
    const std::optional<qint64> subCategoryId = call.fields.integer("sub_category_id");
    if (subCategoryId &&
        store.number(QStringLiteral("SELECT count(*) FROM sub_categories WHERE id = ?"),
                     {*subCategoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown sub-category"));
    // Collects the checked ids in the order sent. Empty pieces are skipped, so "3, 7,,9" gives 3,
    // 7 and 9; a repeated id is kept twice.
    QStringList serviceIds;
    for (const QString& piece :
         call.fields.text("service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        // The failed conversion is tested first, so a piece such as "abc" is refused without a
        // query.
        if (!ok || store.number(QStringLiteral("SELECT count(*) FROM register_services"
                                               " WHERE id = ?"),
                                {id}) == 0)
            throw RequestRefused(QStringLiteral("Unknown service: ") + piece.trimmed());
        // Writing the number back normalises the text: " 07" is stored as "7".
        serviceIds.append(QString::number(id));
    }
    if (categoryId)
        store.exec(QStringLiteral("UPDATE users SET category_id = ? WHERE id = ?"),
                   {*categoryId, userId});
    if (subCategoryId)
        store.exec(QStringLiteral("UPDATE users SET sub_category_id = ? WHERE id = ?"),
                   {*subCategoryId, userId});
    // An empty list means nothing was sent, so the stored services stay; this endpoint has no way
    // to clear them.
    if (!serviceIds.isEmpty())
        store.exec(QStringLiteral("UPDATE users SET service_ids = ? WHERE id = ?"),
                   {serviceIds.join(QLatin1Char(',')), userId});
    const QString name = call.fields.text("business_name");
    if (!name.isEmpty())
        store.exec(QStringLiteral("UPDATE users SET business_name = ? WHERE id = ?"),
                   {name, userId});

    // The app leaves empty fields out: what is not sent keeps its stored value.
    JsonObject details = storedBusiness(store, userId);
    // Only the listed keys are taken over, so other fields of the request cannot enter the stored
    // object.
    for (const char* key : kBusinessKeys) {
        const QString value = call.fields.text(key);
        if (!value.isEmpty())
            details[key] = toJsonString(value);
    }
    // Replaces the whole row, which loses nothing because `details` began as the stored object and
    // was merged with the new values.
    store.exec(QStringLiteral("INSERT OR REPLACE INTO business_details (user_id, json)"
                              " VALUES (?, ?)"),
               {userId, platform::json::compactJson(details)});

    // One status per file, in order; a fixed slot or KYC document replaces the older one.
    const QStringList statuses =
        call.fields.text("bussiness_image_status").split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Counts the image files alone. Statuses are matched to them by position, and files under
    // another field name do not use one up. Keeping the empty parts matters for this: "Logo,,pan"
    // leaves the second file without a status and still gives "pan" to the third.
    int index = 0;
    for (const UploadedFile& file : call.request.files) {
        if (file.field != QLatin1String("bussiness_image[]"))
            continue;
        // When there are fewer statuses than files, the remaining files get an empty one and fall
        // to the default below.
        QString status = index < statuses.size() ? statuses.at(index).trimmed() : QString();
        ++index;
        if (status.isEmpty())
            status = QStringLiteral("Other Document");
        // Clears the slot before the new row goes in. If one request carries two files for the
        // same slot, the later one replaces the earlier.
        if (isSingleBusinessStatus(status)) {
            // The file names have to be collected before the rows are deleted, as nothing else
            // here records them.
            for (const QVariantMap& old :
                 store.rows(QStringLiteral("SELECT file_name FROM business_images"
                                           " WHERE user_id = ? AND status = ?"),
                            {userId, status}))
                m_server.removeUploadLater(old.value(QStringLiteral("file_name")).toString());
            store.exec(
                QStringLiteral("DELETE FROM business_images WHERE user_id = ? AND status = ?"),
                {userId, status});
        }
        // storeUpload yields the name kept in the row; uploadUrl turns that name into an address
        // when the profile is read.
        store.insert(QStringLiteral("INSERT INTO business_images (user_id, status, file_name,"
                                    " created_at) VALUES (?, ?, ?, ?)"),
                     {userId, status, m_server.storeUpload(file), m_server.nowText()});
    }
    return StandinServer::envelope(1, QStringLiteral("Business profile updated successfully"));
}

// Saves the personal side: the details, the user name, the completion mark for logins that
// register with a personal profile, and then the images.
JsonObject ProfileEndpoints::updateUserProfile(EndpointCall& call) {
    StandinStore& store = m_server.store();
    ensureTables(store);
    const qint64 userId = call.userId();
    // Starting from the stored object is what lets a partial save keep the fields it does not
    // mention. It also means that a sent empty text does not clear a value.
    JsonObject details = storedDetails(store, userId);
    // The app leaves empty fields out: what is not sent keeps its stored value.
    for (const char* key : kPersonalKeys) {
        const QString value = call.fields.text(key);
        if (!value.isEmpty())
            details[key] = toJsonString(value);
    }
    // `details` now holds old and new values together, and the same object is used for the
    // completion check below.
    store.exec(QStringLiteral("INSERT OR REPLACE INTO profile_details (user_id, json)"
                              " VALUES (?, ?)"),
               {userId, platform::json::compactJson(details)});
    // Written before the completion check, which reads the name back from the users row. In the
    // other order, a first save carrying both name and location would not count as complete.
    const QString username = call.fields.text("username");
    if (!username.isEmpty())
        store.exec(QStringLiteral("UPDATE users SET username = ? WHERE id = ?"),
                   {username, userId});
    // The save that leaves the form's required details stored completes the registration.
    if (registersWithPersonalProfile(store, userId) &&
        holdsRequiredPersonalDetails(store, userId, details))
        store.exec(QStringLiteral("INSERT OR IGNORE INTO completed_personal_profiles (user_id)"
                                  " VALUES (?)"),
                   {userId});

    // One status per file, in order.
    const QStringList statuses =
        call.fields.text("user_image_status").split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Advances for "user_image[]" files alone, so that statuses and images stay paired when the
    // request holds other uploads.
    int index = 0;
    for (const UploadedFile& file : call.request.files) {
        if (file.field != QLatin1String("user_image[]"))
            continue;
        // A list that is too short is no error; the surplus files become "other document".
        QString status = index < statuses.size() ? statuses.at(index).trimmed() : QString();
        ++index;
        if (status.isEmpty())
            status = QStringLiteral("other document");
        // For a one-of-a-kind status such as "profile", the earlier files are handed over for
        // removal and their rows deleted before the insert. Other statuses just add a row.
        if (isSingleStatus(status)) {
            for (const QVariantMap& old :
                 store.rows(QStringLiteral("SELECT file_name FROM profile_images"
                                           " WHERE user_id = ? AND status = ?"),
                            {userId, status}))
                m_server.removeUploadLater(old.value(QStringLiteral("file_name")).toString());
            store.exec(
                QStringLiteral("DELETE FROM profile_images WHERE user_id = ? AND status = ?"),
                {userId, status});
        }
        // The personal and business images live in separate tables, so a "pan" upload here leaves
        // the business's "pan" document alone.
        store.insert(QStringLiteral("INSERT INTO profile_images (user_id, status, file_name,"
                                    " created_at) VALUES (?, ?, ?, ?)"),
                     {userId, status, m_server.storeUpload(file), m_server.nowText()});
    }
    return StandinServer::envelope(1, QStringLiteral("Profile updated successfully"));
}

// First half of a number change. The new number is only remembered beside the code; the users row
// changes in verifyMobile, so an unfinished request leaves the old number in use.
JsonObject ProfileEndpoints::changeMobile(EndpointCall& call) {
    const QString phone = call.fields.requiredText("phoneno");
    // A request without a country code is taken as an Indian number.
    const QString country = call.fields.text("countryCode").isEmpty()
                                ? QStringLiteral("+91")
                                : call.fields.text("countryCode");
    // Looks for another user with the same country code and number. The caller's own row is left
    // out, so asking for one's present number is not refused; 0 stands for no such user.
    const qint64 owner = m_server.store().number(
        QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ? AND id <> ?"),
        {country, phone, call.userId()});
    if (owner != 0)
        throw RequestRefused(QStringLiteral("This mobile number is already registered"));
    const QString code = newCode();
    // Kept under the user id together with the number it was sent for. After repeated requests the
    // newest code is the one that verifyMobile finds.
    m_mobileCodes.insert(call.userId(), {country, phone, code});
    m_server.sendCode(country + QLatin1Char(' ') + phone, code);
    return StandinServer::envelope(1, QStringLiteral("OTP sent successfully"));
}

// Second half of the change: the code must belong to this user and to the number named in the
// request. No pending entry, a wrong code and a different number give the same message.
JsonObject ProfileEndpoints::verifyMobile(EndpointCall& call) {
    const QString otp = call.fields.requiredText("otp");
    const auto pending = m_mobileCodes.constFind(call.userId());
    // The test for the end comes first, because the two after it read through the iterator.
    if (pending == m_mobileCodes.constEnd() || pending->code != otp ||
        pending->phone != call.fields.text("phoneno"))
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    // Takes the number and country code from the pending entry, so what is stored is what the code
    // was sent for.
    m_server.store().exec(
        QStringLiteral("UPDATE users SET phone = ?, country_code = ?, verify_sms = 1 WHERE id = ?"),
        {pending->phone, pending->countryCode, call.userId()});
    // Removed after the update, since `pending` points at this entry and must not be used once it
    // is gone. It also makes the code good for one change.
    m_mobileCodes.remove(call.userId());
    return StandinServer::envelope(1, QStringLiteral("Mobile number verified successfully"));
}

// The same two steps as for the mobile number, with the new address held back until verifyEmail.
JsonObject ProfileEndpoints::changeEmail(EndpointCall& call) {
    const QString email = call.fields.requiredText("new_email");
    // A light form check that asks for no more than an "@".
    if (!email.contains(QLatin1Char('@')))
        throw RequestRefused(QStringLiteral("Please enter a valid email"));
    const QString code = newCode();
    // Both values are needed later: verifyEmail compares the address as well as the code.
    m_emailCodes.insert(call.userId(), {email, code});
    m_server.sendCode(email, code);
    return StandinServer::envelope(1, QStringLiteral("OTP sent to your email"));
}

// The request has to repeat the address exactly as it was sent to changeEmail, because the
// comparison is case-sensitive.
JsonObject ProfileEndpoints::verifyEmail(EndpointCall& call) {
    const QString otp = call.fields.requiredText("otp");
    const auto pending = m_emailCodes.constFind(call.userId());
    if (pending == m_emailCodes.constEnd() || pending->code != otp ||
        pending->email != call.fields.text("new_email"))
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    // Sets the address and its verified mark in one statement, so the two change together.
    m_server.store().exec(
        QStringLiteral("UPDATE users SET email = ?, verify_email = 1 WHERE id = ?"),
        {pending->email, call.userId()});
    // Comes last for the same reason as in verifyMobile: the statement above still reads through
    // `pending`.
    m_emailCodes.remove(call.userId());
    return StandinServer::envelope(1, QStringLiteral("Email verified successfully"));
}

JsonObject ProfileEndpoints::deleteAccount(EndpointCall& call) {
    // The account of the bearer token goes with its profile, its photos and every session.
    const qint64 userId = call.userId();
    StandinStore& store = m_server.store();
    // Needed even here, as a user may delete the account before a profile was ever saved, and
    // deleting from a missing table would fail.
    ensureTables(store);
    // These tables share the user_id column, so one statement serves them all; the names come from
    // this fixed list. A new table with rows per user has to be added here to be cleared with the
    // account.
    for (const char* table : {"profile_details", "profile_images", "business_details",
                              "business_images", "completed_personal_profiles", "sessions"})
        store.exec(QStringLiteral("DELETE FROM %1 WHERE user_id = ?").arg(QLatin1String(table)),
                   {userId});
    // Handled apart from the loop, because here the user's key is the column id.
    store.exec(QStringLiteral("DELETE FROM users WHERE id = ?"), {userId});
    // Pending codes are not in the store, so they are dropped separately; otherwise they would
    // remain under the id of a deleted user.
    m_mobileCodes.remove(userId);
    m_emailCodes.remove(userId);
    // The answer is built with the app's own entity type, which keeps its keys in line with what
    // the app reads.
    return corvane::DeleteAccountEntity{.success = true,
                                        .message = QStringLiteral("Account deleted successfully")}
        .toJson();
}

} // namespace standin
