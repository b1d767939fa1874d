/*
 * Answers the list of an owner's branches and saves a branch's profile with its pictures and
 * documents. A branch is one row keyed by its manager, with the profile kept as a JSON object in a
 * text column; pictures sit in a second table under the same manager id. Saving checks the
 * manager, category and services first, then merges the sent fields into the stored object and
 * replaces or adds files. Listing turns the stored object back into the answer's shape, looking up
 * names, manager and pictures at that moment, then filters and pages the result in memory.
 */
#include "standin/branch_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// The text fields a save keeps, by the key the list answers them under and the key the save
// sends them under.
struct DetailKey {
    const char* stored;
    const char* sent;
};
// Both directions run on this table: saving reads the sent key and writes the stored one, listing
// reads the stored one. A new row here is therefore saved and listed at once. The two keys differ
// only for the PAN and the light bill. Category, sub-category and services are left out because
// their ids are checked before they are stored.
constexpr DetailKey kDetailKeys[] = {
    {"business_name", "business_name"},
    {"gst_number", "gst_number"},
    {"pan_number", "business_pan_number"},
    {"light_bill_number", "business_light_bill_number"},
    {"business_address", "business_address"},
    {"business_location", "business_location"},
    {"business_city", "business_city"},
    {"business_state", "business_state"},
    {"business_country", "business_country"},
    {"business_latitude", "business_latitude"},
    {"business_longitude", "business_longitude"},
    {"business_countrycode", "business_countrycode"},
    {"business_phoneno", "business_phoneno"},
    {"business_countrycode2", "business_countrycode2"},
    {"business_phoneno2", "business_phoneno2"},
    {"business_countrycode3", "business_countrycode3"},
    {"business_phoneno3", "business_phoneno3"},
    {"business_email", "business_email"},
    {"website", "website"},
    {"about_business", "about_business"},
};

// Statuses of which a branch keeps one file: a new upload replaces the old one.
bool isSingleStatus(const QString& status) {
    // The comparison is exact, including case. A status outside this list, such as "Other
    // Document", may hold several files for one branch.
    for (const char* single : {"Card/Board", "Outside", "Inside L", "Inside R", "Logo",
                               "Digital Signature", "gst", "pan", "light_bill"})
        if (status == QLatin1String(single))
            return true;
    return false;
}

// Text that doesn't parse, or isn't an object, gives an empty object, so a damaged row is listed
// with empty fields and does not fail the whole request.
JsonObject parsedObject(const QString& text) {
    const auto parsed = platform::json::tryParseJson(text.toStdString());
    return parsed && parsed->is_object() ? parsed->get_object() : JsonObject();
}

// An absent key and a null value both give an empty string, which lets callers test a single case.
QString textOf(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    return value == nullptr || value->is_null() ? QString() : platform::json::anyAsText(*value);
}

} // namespace

void BranchEndpoints::ensureTables() {
    // Every call: a refused request rolls its transaction back, tables made in it too.
    StandinStore& store = m_server.store();
    // The UNIQUE manager_id means a person manages one branch at most. Saving relies on it, as it
    // finds and updates the branch by manager alone.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS branches (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " manager_id INTEGER NOT NULL UNIQUE, json TEXT NOT NULL, created_at TEXT NOT NULL)"));
    // Pictures hang on the manager's id, not on the branch row's id. The table allows many rows
    // per status; the one-file rule for single statuses is kept by save.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS branch_images (id INTEGER PRIMARY KEY,"
        " manager_id INTEGER NOT NULL, status TEXT NOT NULL, file_name TEXT NOT NULL,"
        " created_at TEXT NOT NULL)"));
}

// The handlers hold a pointer to this object, so it must live as long as the table can call them.
void BranchEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("branch_list"), [this](EndpointCall& c) { return branches(c); });
    table.add(QStringLiteral("branch_add_update_business_profile"),
              [this](EndpointCall& c) { return save(c); });
}

// Builds the owner's own entry from the users row. An unknown user gives an empty object, which
// branches takes as "no entry". The LEFT JOIN keeps a user who has no category.
JsonObject BranchEndpoints::ownBusiness(EndpointCall& call) {
    const std::optional<QVariantMap> user = m_server.store().row(
        QStringLiteral("SELECT u.*, c.name AS category_name FROM users u"
                       " LEFT JOIN categories c ON c.id = u.category_id WHERE u.id = ?"),
        {call.userId()});
    if (!user)
        return {};
    const auto value = [&user](const char* key) {
        return RowJson::value(user->value(QString::fromLatin1(key)));
    };
    JsonObject branch;
    branch["id"] = call.userId();
    branch["business_name"] = value("business_name");
    branch["is_branch"] = value("login_type");
    branch["category_id"] = value("category_id");
    branch["category_name"] = value("category_name");
    branch["business_phoneno"] = value("phone");
    branch["business_countrycode"] = value("country_code");
    // The services and pictures that branchRow fills for an added branch are empty arrays here, so
    // a reader finds the keys in both kinds of entry.
    branch["business_service"] = JsonArray{};
    branch["business_image"] = JsonArray{};
    return branch;
}

// Joins the stored details with data looked up afresh, so a renamed category, service or manager
// shows up in the list without the branch being saved again.
JsonObject BranchEndpoints::branchRow(qint64 ownerId, qint64 managerId, const JsonObject& details) {
    StandinStore& store = m_server.store();
    JsonObject branch;
    branch["id"] = managerId;
    branch["main_branch_id"] = ownerId;
    // This is the login type of the owner, not of the manager; an owner without a row gives empty
    // text.
    branch["is_branch"] = toJsonString(
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {ownerId})
            .value_or(QVariantMap())
            .value(QStringLiteral("login_type"))
            .toString());
    for (const DetailKey& key : kDetailKeys)
        branch[key.stored] = toJsonString(textOf(details, key.stored));

    // The ids are stored as text and answered as numbers. With none stored the number is 0 and the
    // name is empty. The sub-category below works the same way.
    const QString categoryId = textOf(details, "category_id");
    branch["category_id"] = categoryId.toLongLong();
    branch["category_name"] = toJsonString(
        store.row(QStringLiteral("SELECT name FROM categories WHERE id = ?"), {categoryId})
            .value_or(QVariantMap())
            .value(QStringLiteral("name"))
            .toString());
    const QString subCategoryId = textOf(details, "sub_category_id");
    branch["sub_category_id"] = subCategoryId.toLongLong();
    branch["sub_category_name"] = toJsonString(
        store.row(QStringLiteral("SELECT name FROM sub_categories WHERE id = ?"), {subCategoryId})
            .value_or(QVariantMap())
            .value(QStringLiteral("name"))
            .toString());
    JsonArray services;
    // A stored "3,7" gives two entries, 3 and 7, each with its id as a number and as text. A
    // service no longer in the table keeps its place with an empty name.
    for (const QString& id :
         textOf(details, "service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        JsonObject service;
        service["id"] = id.toLongLong();
        service["service_id"] = toJsonString(id);
        service["service_name"] = toJsonString(
            store.row(QStringLiteral("SELECT name FROM register_services WHERE id = ?"), {id})
                .value_or(QVariantMap())
                .value(QStringLiteral("name"))
                .toString());
        services.push_back(std::move(service));
    }
    branch["business_service"] = std::move(services);

    // If the manager's row is gone, the partner array stays empty and the branch is still listed.
    const std::optional<QVariantMap> manager = store.row(
        QStringLiteral("SELECT id, username, country_code, phone, email FROM users WHERE id = ?"),
        {managerId});
    JsonArray partners;
    if (manager) {
        JsonObject partner;
        partner["id"] = managerId;
        partner["username"] = toJsonString(manager->value(QStringLiteral("username")).toString());
        partner["countryCode"] =
            toJsonString(manager->value(QStringLiteral("country_code")).toString());
        partner["phoneno"] = toJsonString(manager->value(QStringLiteral("phone")).toString());
        partner["email"] = toJsonString(manager->value(QStringLiteral("email")).toString());
        partners.push_back(std::move(partner));
    }
    branch["partner"] = std::move(partners);

    JsonArray images;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, status, file_name FROM branch_images"
                                   " WHERE manager_id = ? ORDER BY id"),
                    {managerId})) {
        JsonObject image;
        image["id"] = row.value(QStringLiteral("id")).toLongLong();
        // The table holds only the file name, and the address is built from it when the list is
        // answered.
        image["image_url"] =
            toJsonString(m_server.uploadUrl(row.value(QStringLiteral("file_name")).toString()));
        image["status"] = toJsonString(row.value(QStringLiteral("status")).toString());
        images.push_back(std::move(image));
    }
    branch["business_image"] = std::move(images);
    return branch;
}

JsonObject BranchEndpoints::branches(EndpointCall& call) {
    ensureTables();
    // A missing page, zero or a negative number is taken as page 1.
    const qint64 page = qMax<qint64>(1, call.fields.integer("page").value_or(1));
    const QString search = call.fields.text("search").trimmed();
    const auto matches = [&search](const JsonObject& branch) {
        return search.isEmpty() ||
               textOf(branch, "business_name").contains(search, Qt::CaseInsensitive);
    };
    // The business name of a branch lies inside the JSON column, so the search runs on finished
    // entries and not in SQL. Paging has to come after it, or pages would come out short.
    QList<JsonObject> all;
    // The own entry goes through the same search and takes up one of the places on the first page
    // when it matches.
    if (JsonObject own = ownBusiness(call); !own.empty() && matches(own))
        all.append(std::move(own));
    for (const QVariantMap& row :
         m_server.store().rows(QStringLiteral("SELECT manager_id, json FROM branches"
                                              " WHERE owner_id = ? ORDER BY id"),
                               {call.userId()})) {
        JsonObject branch =
            branchRow(call.userId(), row.value(QStringLiteral("manager_id")).toLongLong(),
                      parsedObject(row.value(QStringLiteral("json")).toString()));
        if (matches(branch))
            all.append(std::move(branch));
    }
    JsonArray list;
    // Page 2 covers indexes 10 to 19. A page past the end gives an empty list, not a refusal.
    for (qsizetype i = (page - 1) * kBranchesPerPage; i < all.size() && i < page * kBranchesPerPage;
         ++i)
        list.push_back(all.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Branch list"));
    answer["branchs"] = std::move(list);
    return answer;
}

// The checks all come before the first write to the branch. The stored object is the base, the
// sent fields are laid over it, and the files follow last.
JsonObject BranchEndpoints::save(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    const qint64 manager = call.fields.requiredInteger("user_id");
    // The manager is a person with a verified mobile number, not the owner, and no other
    // owner's branch manager.
    const std::optional<QVariantMap> person =
        store.row(QStringLiteral("SELECT id, verify_sms FROM users WHERE id = ?"), {manager});
    const qint64 otherOwner = store.number(
        QStringLiteral("SELECT count(*) FROM branches WHERE manager_id = ? AND owner_id <> ?"),
        {manager, owner});
    // The three cases share one message. A manager who already runs a branch of this same owner
    // passes, and the call becomes an update.
    if (manager == owner || !person || otherOwner > 0)
        throw RequestRefused(QStringLiteral("User not found"));
    if (person->value(QStringLiteral("verify_sms")).toLongLong() != 1)
        throw RequestRefused(QStringLiteral("Please verify mobile number first"));

    const std::optional<qint64> categoryId = call.fields.integer("category_id");
    // A category that isn't sent skips the check and leaves the stored one alone.
    if (categoryId && store.number(QStringLiteral("SELECT count(*) FROM categories WHERE id = ?"),
                                   {*categoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown category"));
    const std::optional<qint64> subCategoryId = call.fields.integer("sub_category_id");
    if (subCategoryId &&
        store.number(QStringLiteral("SELECT count(*) FROM sub_categories WHERE id = ?"),
                     {*subCategoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown sub-category"));
    // Rebuilds the list from checked numbers, so "3, 7" is stored as "3,7", the form branchRow
    // splits. One unknown or non-numeric piece refuses the whole request.
    QStringList serviceIds;
    for (const QString& piece :
         call.fields.text("service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok || store.number(QStringLiteral("SELECT count(*) FROM register_services"
                                               " WHERE id = ?"),
                                {id}) == 0)
            throw RequestRefused(QStringLiteral("Unknown service: ") + piece.trimmed());
        serviceIds.append(QString::number(id));
    }

    // Looking up by manager is enough: the check above has ruled out a row that belongs to another
    // owner.
    const std::optional<QVariantMap> stored =
        store.row(QStringLiteral("SELECT json FROM branches WHERE manager_id = ?"), {manager});
    JsonObject details =
        stored ? parsedObject(stored->value(QStringLiteral("json")).toString()) : JsonObject{};
    // The app leaves empty fields out: what is not sent keeps its stored value.
    for (const DetailKey& key : kDetailKeys) {
        // An empty value counts as not sent, so sending an empty text does not clear a stored
        // field.
        const QString value = call.fields.text(key.sent);
        if (!value.isEmpty())
            details[key.stored] = toJsonString(value);
    }
    if (categoryId)
        details["category_id"] = toJsonString(QString::number(*categoryId));
    if (subCategoryId)
        details["sub_category_id"] = toJsonString(QString::number(*subCategoryId));
    // A sent list replaces the stored one as a whole; the two are not merged.
    if (!serviceIds.isEmpty())
        details["service_id"] = toJsonString(serviceIds.join(QLatin1Char(',')));
    // The name is needed only when the branch is added. An update without it keeps the stored
    // name.
    if (!stored && textOf(details, "business_name").trimmed().isEmpty())
        throw RequestRefused(QStringLiteral("Please enter Business Name"));
    const QString json = platform::json::compactJson(details);
    if (stored)
        store.exec(QStringLiteral("UPDATE branches SET json = ? WHERE manager_id = ?"),
                   {json, manager});
    else
        store.insert(QStringLiteral("INSERT INTO branches (owner_id, manager_id, json, created_at)"
                                    " VALUES (?, ?, ?, ?)"),
                     {owner, manager, json, m_server.nowText()});
    // The name is written to the manager's own users row, so it changes for that person everywhere
    // the row is read.
    if (const QString username = call.fields.text("username"); !username.isEmpty())
        store.exec(QStringLiteral("UPDATE users SET username = ? WHERE id = ?"),
                   {username, manager});

    // One status per file, in order; a fixed slot or KYC document replaces the older one.
    const QStringList statuses =
        call.fields.text("bussiness_image_status").split(QLatin1Char(','), Qt::KeepEmptyParts);
    int index = 0;
    // The index counts only files of this field, so other uploads in the request don't shift the
    // statuses.
    for (const UploadedFile& file : call.request.files) {
        if (file.field != QLatin1String("bussiness_image[]"))
            continue;
        // A file beyond the end of the status list is treated like one with an empty status.
        QString status = index < statuses.size() ? statuses.at(index).trimmed() : QString();
        ++index;
        if (status.isEmpty())
            status = QStringLiteral("Other Document");
        if (isSingleStatus(status)) {
            // The old file names must be read before the rows go, since the rows are the record of
            // them here. Two files with the same single status in one request leave the later one.
            for (const QVariantMap& old :
                 store.rows(QStringLiteral("SELECT file_name FROM branch_images"
                                           " WHERE manager_id = ? AND status = ?"),
                            {manager, status}))
                m_server.removeUploadLater(old.value(QStringLiteral("file_name")).toString());
            store.exec(
                QStringLiteral("DELETE FROM branch_images WHERE manager_id = ? AND status = ?"),
                {manager, status});
        }
        store.insert(QStringLiteral("INSERT INTO branch_images (manager_id, status, file_name,"
                                    " created_at) VALUES (?, ?, ?, ?)"),
                     {manager, status, m_server.storeUpload(file), m_server.nowText()});
    }
    return StandinServer::envelope(1,
                                   QStringLiteral("Branch business profile updated successfully"));
}

} // namespace standin
