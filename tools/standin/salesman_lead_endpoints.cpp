/*
 * Answers the salesman's lead form and the requests for access to a partner's account. Each
 * handler reads trimmed fields from the call, works on the store through plain SQL and returns an
 * envelope whose first argument is 1 for success and 0 for a refusal. A business lives in one row
 * of salesman_businesses: its full profile is a JSON text in the record column, and a few values
 * are copied into columns of their own, so both have to be written together. Call statuses travel
 * as ids, are stored as names, and are turned back into ids when a profile is read for editing.
 */
#include "standin/salesman_lead_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/notification_endpoints.h"
#include "standin/request_refused.h"
#include "standin/salesman_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <utility>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace standin {

namespace {

using platform::json::JsonObject;

// One table of these serves the status list and both conversions between ids and names. Businesses
// are stored with the names, so renaming an entry makes statusIds drop that status from records
// saved under the old name.
struct CallStatus {
    qint64 id;
    const char* name;
};

// The statuses a salesman marks a visit or call with.
constexpr CallStatus kCallStatuses[] = {
    {1, "Interested"},
    {2, "Follow Up"},
    {3, "Demo Given"},
    {4, "Not Interested"},
    {5, "Ringing/Busy"},
    {6, "Call Back"},
    {7, "Demo Jobcard Provided"},
};

boost::json::value text(const QString& value) {
    return boost::json::value(value.toStdString());
}

// A missing key and a JSON null both read as empty text. Other values are turned into text, which
// lets an id stored as a number be compared with one that arrived as a form field.
QString textAt(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// The call is unnamed because the answer doesn't depend on it; the parameter is there so that the
// function fits the endpoint table like the others.
JsonObject callStatusList(EndpointCall&) {
    boost::json::array rows;
    qint64 position = 0;
    for (const CallStatus& status : kCallStatuses) {
        JsonObject row;
        row["id"] = status.id;
        row["name"] = text(QString::fromLatin1(status.name));
        // Incremented before use, so positions run from 1 in the order of kCallStatuses,
        // independently of the ids.
        row["position"] = ++position;
        rows.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Call status list"));
    answer["telecaller_call_status"] = std::move(rows);
    return answer;
}

// "Interested, Demo Given" (or ids already) as the stored ids "1,3"; unknown names are left out.
QString statusIds(const QString& stored) {
    QStringList ids;
    for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        bool number = false;
        name.toLongLong(&number);
        // A part that is already a number is kept as it is, without a check against the table:
        // "follow up, 9" becomes "2,9". Names are compared without regard to case.
        if (number) {
            ids.append(name);
            continue;
        }
        for (const CallStatus& status : kCallStatuses)
            if (name.compare(QString::fromLatin1(status.name), Qt::CaseInsensitive) == 0)
                ids.append(QString::number(status.id));
    }
    return ids.join(QLatin1Char(','));
}

// Matches on the business's own id or on the id of its first partner; further partners are not
// looked at. An empty profileId would match a record that has no id, which saveLead avoids by
// searching only when "user_id" is filled in.
bool isProfile(const JsonObject& record, const QString& profileId) {
    if (textAt(record, "id") == profileId)
        return true;
    const auto* partners = record.if_contains("partner");
    if (partners == nullptr || !partners->is_array() || partners->as_array().empty())
        return false;
    const auto& first = partners->as_array().at(0);
    return first.is_object() && textAt(first.as_object(), "id") == profileId;
}

// The first column of the first row, as text; empty when there is none.
QString storedText(StandinStore& store, const QString& sql, const QVariantList& values) {
    // The row is a map sorted by column name, so first() is the column whose name sorts lowest.
    // The queries passed here each select a single column, where this makes no difference; one
    // with several columns could return another than the first written.
    const auto row = store.row(sql, values);
    return row && !row->isEmpty() ? row->first().toString() : QString();
}

QString fieldText(const EndpointCall& call, const char* key) {
    return call.fields.text(key).trimmed();
}

// The names of the statuses with these ids ("1,3" -> "Interested, Demo Given").
QString statusNames(const QString& ids) {
    // Follows the order of the ids given and leaves out those not in the table. A part that isn't
    // a number converts to 0, which no status uses, so it is left out as well.
    QStringList names;
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const CallStatus& status : kCallStatuses)
            if (part.trimmed().toLongLong() == status.id)
                names.append(QString::fromLatin1(status.name));
    return names.join(QStringLiteral(", "));
}

// The document fields and the status each stored document carries.
constexpr std::pair<const char*, const char*> kDocumentFields[] = {
    {"aadhar_image", "aadhar"},
    {"pan_image", "pan"},
    {"driving_licence_image", "driving_licence"},
    {"light_bill_image", "light_bill"},
    {"gst_image", "gst"},
};

// Adds or updates a business from the lead form: the owner named by "user_id" (a business of
// the salesman, or an owner of the stand-in), else a new one. `verified` puts it on My List,
// otherwise among the leads.
JsonObject saveLead(EndpointCall& call, StandinServer& server, bool verified) {
    StandinStore& store = server.store();
    const QString name = fieldText(call, "business_name");
    // Checked before anything is looked up or written, so a form without a name leaves the store
    // untouched.
    if (name.isEmpty())
        return StandinServer::envelope(0, QStringLiteral("The business name is required"));
    const qint64 salesman = call.userId();
    const QString userId = fieldText(call, "user_id");

    // The stored business of that owner or id.
    qint64 businessId = 0;
    JsonObject record;
    QString list = verified ? QStringLiteral("add") : QStringLiteral("lead");
    if (!userId.isEmpty()) {
        // The owner's id exists only inside the JSON, so SQL can't select on it: the rows are
        // parsed one by one in id order and the first match wins. If none matches, businessId
        // stays 0 and the form is saved as a new business.
        for (const QVariantMap& row : store.rows(
                 QStringLiteral("SELECT id, list, record FROM salesman_businesses ORDER BY id"))) {
            JsonObject stored = platform::json::parseJsonObject(
                row.value(QStringLiteral("record")).toString().toStdString());
            if (!isProfile(stored, userId))
                continue;
            businessId = row.value(QStringLiteral("id")).toLongLong();
            record = std::move(stored);
            // Saving without verification keeps the list the business is already on, so one on My
            // List is not moved back among the leads. A verified save keeps the "add" set above
            // and so moves a lead to My List.
            if (!verified)
                list = row.value(QStringLiteral("list")).toString();
            break;
        }
    }
    const bool isNew = businessId == 0;
    // The floor of 5000 makes 5001 the lowest id handed out. With a highest stored id of 5007 the
    // new business gets 5008, and its partner 9008 by the offset below, unless the form names a
    // numeric "user_id", which is then used as the partner's id.
    if (isNew)
        businessId =
            std::max<qint64>(
                5000, store.number(QStringLiteral("SELECT max(id) FROM salesman_businesses"))) +
            1;
    qint64 partnerId = businessId + 4000;
    bool numeric = false;
    if (const qint64 owner = userId.toLongLong(&numeric); numeric)
        partnerId = owner;

    // Written on every save so that the id inside the JSON agrees with the row's id; isProfile
    // sees only the JSON.
    record["id"] = businessId;
    // Each of these keys is overwritten on every save with what the form holds now. The category,
    // the subcategory and "create_jobsheet" further down are different: they keep their stored
    // value when the form doesn't send them.
    const auto put = [&](const char* key) { record[key] = text(fieldText(call, key)); };
    for (const char* key : {"business_name",
                            "gst_number",
                            "business_location",
                            "business_address",
                            "business_city",
                            "business_state",
                            "business_country",
                            "business_latitude",
                            "business_longitude",
                            "business_countrycode",
                            "business_phoneno",
                            "business_countrycode2",
                            "business_phoneno2",
                            "business_countrycode3",
                            "business_phoneno3",
                            "business_email",
                            "website",
                            "about_business",
                            "pan_number",
                            "light_bill_number"})
        put(key);
    if (const auto category = call.fields.integer("category_id")) {
        // The name is stored next to the id, so reading a profile needs no lookup. It is the name
        // at the time of saving: a category renamed later shows its new name here only after
        // another save.
        record["category_id"] = *category;
        record["category_name"] = text(storedText(
            store, QStringLiteral("SELECT name FROM categories WHERE id = ?"), {*category}));
    }
    const QString subCategories = fieldText(call, "sub_category_id");
    if (!subCategories.isEmpty()) {
        // The field may hold several ids separated by commas, but only the first is kept: "12,15"
        // stores 12.
        const qint64 subCategory = subCategories.section(QLatin1Char(','), 0, 0).toLongLong();
        record["sub_category_id"] = subCategory;
        record["sub_category_name"] = text(storedText(
            store, QStringLiteral("SELECT name FROM sub_categories WHERE id = ?"), {subCategory}));
    }
    // The services are built anew from the form and replace the stored list, so an empty
    // "service_id" clears it. The "id" of a service is just its place in this list, counted from
    // 1; "service_id" is the one that refers to register_services.
    boost::json::array services;
    qint64 serviceRow = 0;
    for (const QString& id :
         fieldText(call, "service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        JsonObject service;
        service["id"] = ++serviceRow;
        service["service_id"] = text(id.trimmed());
        service["service_name"] = text(
            storedText(store, QStringLiteral("SELECT name FROM register_services WHERE id = ?"),
                       {id.toLongLong()}));
        services.push_back(std::move(service));
    }
    record["business_service"] = std::move(services);
    if (call.fields.has("create_jobsheet"))
        record["create_jobsheet"] = fieldText(call, "create_jobsheet").toLongLong();

    // The owner: the verified account keeps its contact; a lead's is as typed.
    JsonObject partner;
    // Starts from a copy of the stored owner, so keys the form doesn't carry survive the save. The
    // array is then rebuilt with this one owner as its first entry, which is where isProfile
    // looks.
    if (const auto* partners = record.if_contains("partner");
        partners && partners->is_array() && !partners->as_array().empty() &&
        partners->as_array().at(0).is_object())
        partner = partners->as_array().at(0).as_object();
    partner["id"] = partnerId;
    partner["username"] = text(fieldText(call, "username"));
    // Contact fields change only when the form sends them, unlike the username and the document
    // numbers, which are replaced on every save.
    for (const char* key : {"phoneno", "countryCode", "email"})
        if (call.fields.has(key))
            partner[key] = text(fieldText(call, key));
    // Runs after the form's fields have been applied, so a phone that was typed or stored earlier
    // is kept. The phone decides for all three: without one, the country code and email come from
    // the account as well.
    if (verified && !partner.contains("phoneno")) {
        if (const auto owner = store.row(
                QStringLiteral("SELECT phone, country_code, email FROM users WHERE id = ?"),
                {partnerId})) {
            partner["phoneno"] = text(owner->value(QStringLiteral("phone")).toString());
            partner["countryCode"] = text(owner->value(QStringLiteral("country_code")).toString());
            partner["email"] = text(owner->value(QStringLiteral("email")).toString());
        }
    }
    partner["aadhar_number"] = text(fieldText(call, "aadhar_number"));
    partner["driving_licence_number"] = text(fieldText(call, "driving_licence_number"));
    // The owner's days, as sent ("yyyy-MM-dd"); an empty one clears the stored day.
    for (const char* key : {"birthday_date", "anniversary_date"}) {
        const QString day = fieldText(call, key).trimmed();
        // Refusing here, by exception, comes before any upload is stored and before the row is
        // written, so a bad day leaves the business as it was. An empty day passes and is stored
        // as empty text.
        if (!day.isEmpty() && !QDate::fromString(day, Qt::ISODate).isValid())
            throw RequestRefused(QStringLiteral("Invalid date: ") + day);
        partner[key] = text(day);
    }
    boost::json::array partners;
    partners.push_back(std::move(partner));
    record["partner"] = std::move(partners);

    // Photos (labelled in order) and documents, stored beside the database.
    boost::json::array images;
    // Images already stored are kept and the new files are added behind them, so saving a second
    // time adds to the list and replaces nothing.
    if (const auto* kept = record.if_contains("business_image"); kept && kept->is_array())
        images = kept->as_array();
    // Labels pair with the photos by position. With "Front,Back" and three photos the third has no
    // label and gets the general "business_image" status, as does a photo whose label is blank.
    const QStringList labels = fieldText(call, "bussiness_image_status").split(QLatin1Char(','));
    int photo = 0;
    for (const UploadedFile& file : call.request.files) {
        QString status;
        if (file.field == QLatin1String("bussiness_image[]")) {
            status = photo < labels.size() ? labels.at(photo).trimmed() : QString();
            // Counts photos only, so a document sent between two photos doesn't shift the labels
            // of those after it.
            ++photo;
        } else {
            for (const auto& [field, kind] : kDocumentFields)
                if (file.field == QLatin1String(field))
                    status = QString::fromLatin1(kind);
            // A file from a field that is neither a photo nor a known document is passed over
            // before storeUpload, so nothing is kept of it.
            if (status.isEmpty())
                continue;
        }
        JsonObject image;
        // Numbered by position across old and new images: with three kept, the next one is 4.
        image["id"] = qint64(images.size() + 1);
        image["image_url"] = text(server.uploadUrl(server.storeUpload(file)));
        image["status"] = text(status.isEmpty() ? QStringLiteral("business_image") : status);
        images.push_back(std::move(image));
    }
    record["business_image"] = std::move(images);

    // This visit, as the business's newest follow-up.
    const QString statusIds = fieldText(call, "call_status_id");
    const QString followUp = fieldText(call, "follow_up_date");
    // Unlike the owner's days, a follow-up time that can't be read is not refused: the visit is
    // saved with an empty follow-up date and the business is not marked as due.
    const QDateTime due = QDateTime::fromString(followUp, Qt::ISODateWithMs);
    const QDate today = server.today();
    // Replaces the previous last_followup as a whole, so the record holds just the newest visit.
    // Earlier ones are not merged into it.
    JsonObject visit;
    visit["assigned_employee"] = text(
        storedText(store, QStringLiteral("SELECT username FROM users WHERE id = ?"), {salesman}));
    visit["last_visit_date"] = text(today.toString(Qt::ISODate));
    visit["follow_up_date"] =
        text(due.isValid() ? due.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
    visit["remark"] = text(fieldText(call, "remark"));
    visit["call_status"] = text(statusNames(statusIds));
    visit["days_since_last_visit"] = 0;
    record["last_followup"] = std::move(visit);

    // The record must be complete by this point, since this text is what gets stored, and it has
    // to be made before the record is moved into the answer at the end.
    const QString recordText = QString::fromStdString(platform::json::compactJsonUtf8(record));
    // Only the days are compared, so a follow-up set for later today already counts as due. The
    // flag is worked out at the time of saving and stored, not derived again by this method on
    // reading.
    const int followUpDue = due.isValid() && due.date() <= today ? 1 : 0;
    // Read back from the record and not from the form, so when no category was sent the column
    // keeps the name the record already had.
    const QString categoryName = textAt(record, "category_name");
    if (isNew) {
        // A new business starts without a plan and with zero commission, and belongs to the
        // salesman who sent the form.
        store.exec(QStringLiteral("INSERT INTO salesman_businesses (id, salesman_id, list,"
                                  " follow_up_due, created_on, category_name, commission_paise,"
                                  " plan, plan_paise, call_status, record) VALUES (?, ?, ?, ?, ?,"
                                  " ?, 0, '', 0, ?, ?)"),
                   {businessId, salesman, list, followUpDue, today.toString(Qt::ISODate),
                    categoryName, statusNames(statusIds), recordText});
    } else {
        // The salesman, creation day, commission and plan are not in this statement, so editing a
        // business leaves them as they were. Reports that go by the creation day therefore don't
        // shift when a profile is edited.
        store.exec(
            QStringLiteral("UPDATE salesman_businesses SET list = ?, follow_up_due = ?,"
                           " category_name = ?, call_status = ?, record = ? WHERE id = ?"),
            {list, followUpDue, categoryName, statusNames(statusIds), recordText, businessId});
    }
    // The visit is a remark of the business's thread too, which its card and history read.
    if (!fieldText(call, "remark").trimmed().isEmpty() || !statusIds.trimmed().isEmpty())
        SalesmanEndpoints::addVisitRemark(
            server, salesman, businessId, fieldText(call, "remark").trimmed(),
            statusNames(statusIds),
            due.isValid() ? due.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(),
            server.nowText());
    JsonObject answer =
        StandinServer::envelope(1, isNew ? QStringLiteral("Business added successfully")
                                         : QStringLiteral("Business profile updated successfully"));
    boost::json::array rows;
    rows.push_back(std::move(record));
    answer["garage"] = std::move(rows);
    return answer;
}

// --- Access to a business on the platform ---------------------------------------------------

void ensureAccessTables(StandinStore& store) {
    // Each access handler calls this first. IF NOT EXISTS makes repeated calls harmless, and it
    // lets a code be checked, or a request be made, before any code was ever sent.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS salesman_access_codes (id INTEGER"
                              " PRIMARY KEY, salesman_id INTEGER NOT NULL, partner_id INTEGER"
                              " NOT NULL, code TEXT NOT NULL, created_at TEXT NOT NULL)"));
    // The owners' list of salesmen asking for access (the same table the owner's tab reads).
    store.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS salesmen_access (id INTEGER PRIMARY KEY,"
                       " business_id INTEGER NOT NULL, salesman_name TEXT, salesman_phone TEXT,"
                       " salesman_email TEXT, salesman_country_code TEXT,"
                       " status TEXT NOT NULL DEFAULT 'Pending', created_at TEXT NOT NULL)"));
}

// The partner a flow names: a user of the stand-in; none when unknown.
std::optional<QVariantMap> partnerOf(StandinStore& store, const EndpointCall& call) {
    // An empty or non-numeric "user_id" ends here without a query, so callers handle it just like
    // an id that no user has.
    bool numeric = false;
    const qint64 id = fieldText(call, "user_id").toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    return store.row(QStringLiteral("SELECT id, phone, country_code FROM users WHERE id = ?"),
                     {id});
}

// A code for the partner, printed on the console like the sign-in codes.
JsonObject sendAccessCode(EndpointCall& call, StandinServer& server) {
    StandinStore& store = server.store();
    ensureAccessTables(store);
    const auto partner = partnerOf(store, call);
    if (!partner)
        return StandinServer::envelope(0, QStringLiteral("Partner not found"));
    // Draws from 0 to 9999 and pads to four digits, so 42 becomes "0042". The code is stored as
    // text to keep those zeros.
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                                  QLatin1Char('0'));
    store.exec(QStringLiteral("INSERT INTO salesman_access_codes (salesman_id, partner_id, code,"
                              " created_at) VALUES (?, ?, ?, ?)"),
               {call.userId(), partner->value(QStringLiteral("id")), code, server.nowText()});
    server.sendCode(partner->value(QStringLiteral("country_code")).toString() + QLatin1Char(' ') +
                        partner->value(QStringLiteral("phone")).toString(),
                    code);
    return StandinServer::envelope(1, QStringLiteral("OTP sent successfully"));
}

// Compares the sent code with the newest one stored for this pair of salesman and partner. An
// unknown partner, no stored code and a different code all get the same answer. The comparison is
// on text, so "42" does not match "0042".
JsonObject verifyAccessCode(EndpointCall& call, StandinServer& server) {
    StandinStore& store = server.store();
    ensureAccessTables(store);
    const auto partner = partnerOf(store, call);
    const auto latest =
        partner ? store.row(QStringLiteral("SELECT id, code FROM salesman_access_codes WHERE"
                                           " salesman_id = ? AND partner_id = ? ORDER BY id DESC"
                                           " LIMIT 1"),
                            {call.userId(), partner->value(QStringLiteral("id"))})
                : std::nullopt;
    if (!latest || latest->value(QStringLiteral("code")).toString() != fieldText(call, "otp"))
        return StandinServer::envelope(0, QStringLiteral("Invalid OTP"));
    store.exec(QStringLiteral("DELETE FROM salesman_access_codes WHERE id = ?"),
               {latest->value(QStringLiteral("id"))});
    return StandinServer::envelope(1, QStringLiteral("OTP verified"));
}

// A request the partner sees in the owners' "Salesmen Access" list.
JsonObject requestAccess(EndpointCall& call, StandinServer& server) {
    StandinStore& store = server.store();
    ensureAccessTables(store);
    const auto partner = partnerOf(store, call);
    if (!partner)
        return StandinServer::envelope(0, QStringLiteral("Partner not found"));
    const auto salesman = store.row(
        QStringLiteral("SELECT username, phone, email, country_code FROM users WHERE id = ?"),
        {call.userId()});
    // If the caller has no row in users this gives a null value, which the salesman columns
    // accept, and the request is still recorded.
    const auto value = [&salesman](const char* key) {
        return salesman ? salesman->value(QString::fromLatin1(key)) : QVariant();
    };
    // The business_id column receives the partner's user id, the same id the notification below is
    // sent to.
    store.exec(QStringLiteral("INSERT INTO salesmen_access (business_id, salesman_name,"
                              " salesman_phone, salesman_email, salesman_country_code, status,"
                              " created_at) VALUES (?, ?, ?, ?, ?, 'Pending', ?)"),
               {partner->value(QStringLiteral("id")), value("username"), value("phone"),
                value("email"), value("country_code"), server.nowText()});
    NotificationEndpoints::notify(
        server, partner->value(QStringLiteral("id")).toLongLong(), QStringLiteral("Access request"),
        QStringLiteral("%1 asks for access to your business").arg(value("username").toString()));
    return StandinServer::envelope(1, QStringLiteral("Request sent"));
}

} // namespace

// The handlers keep a reference to the server, so it must outlive the table. The two save
// endpoints share saveLead and differ only in its last argument.
void SalesmanLeadEndpoints::addTo(EndpointTable& table, StandinServer& server) {
    table.add(QStringLiteral("sales_telecaller_call_status"), callStatusList);
    table.add(QStringLiteral("garage_shop_add_update_business_profile"),
              [&server](EndpointCall& call) { return saveLead(call, server, true); });
    table.add(QStringLiteral("garage_shop_add_update_with_out_otp"),
              [&server](EndpointCall& call) { return saveLead(call, server, false); });
    table.add(QStringLiteral("acccess_otp_send"),
              [&server](EndpointCall& call) { return sendAccessCode(call, server); });
    table.add(QStringLiteral("acccess_otp_verify"),
              [&server](EndpointCall& call) { return verifyAccessCode(call, server); });
    table.add(QStringLiteral("send_request_garage"),
              [&server](EndpointCall& call) { return requestAccess(call, server); });
}

// Takes the list by value because the matching record is changed and moved out; nothing is written
// back to the store. Without a match the answer is still a success, with an empty "garage" array.
JsonObject SalesmanLeadEndpoints::profileAnswer(QList<JsonObject> records,
                                                const QString& profileId) {
    boost::json::array rows;
    for (JsonObject& record : records) {
        if (!isProfile(record, profileId))
            continue;
        if (auto* last = record.if_contains("last_followup"); last && last->is_object()) {
            JsonObject& followUp = last->as_object();
            // The record holds names, while the form works with ids: "Interested, Demo Given" goes
            // out as "1,3".
            followUp["call_status"] = text(statusIds(textAt(followUp, "call_status")));
        }
        rows.push_back(std::move(record));
        break;
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Garage profile"));
    answer["garage"] = std::move(rows);
    return answer;
}

} // namespace standin
