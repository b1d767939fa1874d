/*
 * Answers the employee requests of a business from the `employees` and `users` tables, together
 * with two tables made here for profile fields and images. An employee row and its login are
 * separate records, matched by country code and phone, so each answer that needs the e-mail or the
 * permissions first finds the user. A save checks the ids it was sent, settles whether they mean
 * an update or a new employee, and then writes the row, the login, the profile, the images and the
 * grants. The list answers are shaped by the same entity, so one employee comes back as a list of
 * one.
 */
#include "standin/employee_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/model_shape.h"
#include "standin/permission_endpoints.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "platform/json/text_forms.h"

#include <QSet>
#include <QStringList>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The profile fields an employee save stores, as the app sends them.
constexpr const char* kProfileFields[] = {
    "aadhar_number",   "pan_number",        "driving_licence_number",
    "address",         "location",          "city",
    "state",           "country",           "pin_code",
    "latitude",        "longitude",         "joining_date",
    "birthday_date",   "anniversary_date",  "salary",
    "commission",      "commission_yes_no", "incentive",
    "work_experience",
};

// The `employees` table keeps a job title by its name, so the id is found again from the text.
// Letter case is ignored: "helper" gives 3, for which jobTitleName() then answers "Helper". A
// title outside the table gives nothing, and the answers then leave out both job title fields.
std::optional<qint64> jobTitleId(const QString& name) {
    for (const auto& title : EmployeeEndpoints::kJobTitles)
        if (name.compare(QLatin1String(title.name), Qt::CaseInsensitive) == 0)
            return title.id;
    return std::nullopt;
}

// Gives nullptr for an id that is not in the table, which save() uses as its check of
// "job_title_id". The text belongs to the constant table, so the pointer stays valid and must not
// be freed.
const char* jobTitleName(qint64 id) {
    for (const auto& title : EmployeeEndpoints::kJobTitles)
        if (title.id == id)
            return title.name;
    return nullptr;
}

// The phone is compared with the stored one as exact text, so "98250 12345" has to become
// "9825012345" before any query. Only plain spaces go; a dash or a plus sign stays and takes part
// in the comparison.
QString phoneOnly(QString phone) {
    phone.remove(QLatin1Char(' '));
    return phone;
}

// The permission type names that "permission_id" ticks: a JSON array of objects, each naming
// one group by its id with the ids of its ticked types as texts. Anything else is refused.
QStringList tickedNames(const QString& text) {
    // Builds the exception and leaves the throwing to the caller, so every malformed shape below
    // gets the same message and the `throw` stays visible where the flow ends.
    const auto refuse = [] {
        return RequestRefused(QStringLiteral(
            "\"permission_id\" must be a list of {\"<group id>\": [\"<type id>\", ...]}"));
    };
    const auto parsed = platform::json::tryParseJson(text.toStdString());
    if (!parsed || !parsed->is_array())
        throw refuse();
    // Held in a local for the whole loop: the begin and end of the search and the `group` iterator
    // used afterwards must all belong to one container.
    const auto catalogue = PermissionEndpoints::catalogue();
    QStringList names;
    for (const Json& entry : parsed->get_array()) {
        // Exactly one member is required, which also makes reading `begin()` below valid; an empty
        // object would have nothing there.
        if (!entry.is_object() || entry.get_object().size() != 1)
            throw refuse();
        const auto& member = *entry.get_object().begin();
        bool ok = false;
        // The key is a view with a length, so its size is passed along and no terminating zero is
        // relied on.
        const qint64 groupId =
            QString::fromUtf8(member.key().data(), qsizetype(member.key().size())).toLongLong(&ok);
        const auto group = std::find_if(
            catalogue.cbegin(), catalogue.cend(),
            [groupId](const PermissionEndpoints::Group& g) { return g.id == groupId; });
        // A failed conversion gives 0, so `ok` is tested as well as the search result; without it
        // a key such as "abc" would be looked up as group 0.
        if (!ok || group == catalogue.cend() || !member.value().is_array())
            throw refuse();
        // Types are searched inside the group just found, so a type id listed under the wrong
        // group is refused. An empty list is accepted and ticks nothing.
        for (const Json& id : member.value().get_array()) {
            if (!id.is_string())
                throw refuse();
            const qint64 typeId = platform::json::toQString(id.get_string()).toLongLong(&ok);
            const auto type = std::find_if(
                group->types.cbegin(), group->types.cend(),
                [typeId](const PermissionEndpoints::Type& t) { return t.id == typeId; });
            if (!ok || type == group->types.cend())
                throw refuse();
            // Names are added in the order sent, and an id sent twice gives its name twice. One
            // bad entry anywhere throws, so a partly read list never reaches the caller.
            names.append(type->name);
        }
    }
    return names;
}

} // namespace

void EmployeeEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("employee_job_title_list"),
              [this](EndpointCall& c) { return jobTitles(c); });
    // The list is taken over only when the name is already in the table, so the order of
    // registration matters: run too early, the lookup finds nothing and neither form below is
    // installed.
    if (table.find(QStringLiteral("garage_shop_employee_list")) != nullptr) {
        table.add(QStringLiteral("garage_shop_employee_list"), [this](EndpointCall& call) {
            // The presence of "employee_id" alone picks the form, before any paging or search
            // field is looked at.
            if (call.fields.has("employee_id"))
                return oneEmployee(call, call.fields.requiredInteger("employee_id"));
            return listPage(call);
        });
    }
    table.add(QStringLiteral("employee_add_update"), [this](EndpointCall& c) { return save(c); });
    table.add(QStringLiteral("employee_status_update"),
              [this](EndpointCall& c) { return statusUpdate(c); });
}

JsonObject EmployeeEndpoints::listPage(EndpointCall& call) {
    constexpr qint64 kPageSize = 10;
    ensureTables();
    StandinStore& store = m_server.store();
    // A missing page, 0 or a negative number is read as page 1, which keeps the start index below
    // from being negative.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    const QString search = call.fields.text("search").trimmed();
    QString sql = QStringLiteral("SELECT * FROM employees WHERE owner_id = ?");
    QVariantList params{call.userId()};
    if (!search.isEmpty()) {
        sql += QStringLiteral(" AND (name LIKE ? OR phone LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        params << pattern << pattern;
    }
    // All matching rows are read and the page is cut from them afterwards, because the page count
    // needs their number too. The order by id keeps rows in the same place from one page to the
    // next.
    const QList<QVariantMap> rows = store.rows(sql + QStringLiteral(" ORDER BY id"), params);
    // Rounds up: 21 rows give (21 + 9) / 10 = 3 pages. No rows would give 0, which is raised to 1.
    const qint64 totalPages = std::max<qint64>(1, (rows.size() + kPageSize - 1) / kPageSize);
    JsonArray data;
    // With 21 rows, page 3 runs from index 20 up to min(21, 30) = 21 and holds one row. A page
    // past the end starts beyond the limit and answers an empty list.
    for (qint64 i = (page - 1) * kPageSize; i < std::min<qint64>(rows.size(), page * kPageSize);
         ++i) {
        const QVariantMap& row = rows.at(i);
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        // The e-mail and the creation time live on the login, not on the employee row. An employee
        // without a login is still listed, with a null e-mail and no "time_ago" put into the line.
        const auto account = store.row(
            QStringLiteral("SELECT email, created_at FROM users WHERE id = ?"), {userOf(row)});
        JsonObject line;
        line["id"] = id;
        line["username"] = RowJson::value(row.value(QStringLiteral("name")));
        line["countryCode"] = RowJson::value(row.value(QStringLiteral("country_code")));
        line["phoneno"] = RowJson::value(row.value(QStringLiteral("phone")));
        line["status"] = RowJson::value(row.value(QStringLiteral("status")));
        line["email"] = account ? RowJson::value(account->value(QStringLiteral("email"))) : Json();
        if (account && !account->value(QStringLiteral("created_at")).toString().isEmpty())
            line["time_ago"] = platform::json::toJsonString(words::wordedAgeOfStored(
                account->value(QStringLiteral("created_at")).toString(), m_server.now()));
        JsonObject profile;
        profile["id"] = id;
        if (const auto title = jobTitleId(row.value(QStringLiteral("job_title")).toString())) {
            profile["job_title_id"] = *title;
            profile["job_title_name"] = jobTitleName(*title);
        }
        line["profile_data"] = std::move(profile);
        data.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Employee list"));
    answer["data"] = std::move(data);
    answer["total_page"] = totalPages;
    return shapedAs<corvane::EmployeeListEntity>(answer);
}

JsonObject EmployeeEndpoints::statusUpdate(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.integer("employee_id").value_or(0);
    const QString status = call.fields.text("status").trimmed();
    // The employee status list's two values, in any letter case.
    const QString lower = status.toLower();
    // The lower-case copy serves only this check; the trimmed text is stored and answered in the
    // letter case it was sent in.
    if (lower != QLatin1String("active") && lower != QLatin1String("inactive"))
        return StandinServer::envelope(0, QStringLiteral("Unknown status: ") + status);
    // Checked before the update because the UPDATE below filters by id alone; this count is what
    // keeps one business from changing another's employee.
    if (store.number(QStringLiteral("SELECT count(*) FROM employees WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        return StandinServer::envelope(0, QStringLiteral("Unknown employee"));
    store.exec(QStringLiteral("UPDATE employees SET status = ? WHERE id = ?"), {status, id});
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Status updated"));
    JsonObject employee;
    employee["id"] = id;
    employee["status"] = platform::json::toJsonString(status);
    answer["employee"] = std::move(employee);
    return answer;
}

// Called first by the methods that list, read or save employees. IF NOT EXISTS makes repeated
// calls harmless and leaves stored rows as they are.
void EmployeeEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    // One row per employee, with all profile fields in a single JSON text. The primary key is what
    // lets the INSERT OR REPLACE in save() overwrite the row instead of adding a second.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS employee_profiles (employee_id INTEGER"
                              " PRIMARY KEY, fields TEXT NOT NULL)"));
    // An employee can have several rows here. `status` holds the label of the image, not the
    // employee's active state, and `stored` is the name handed to uploadUrl() and
    // removeUploadLater().
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS employee_images (id INTEGER PRIMARY KEY,"
                              " employee_id INTEGER NOT NULL, status TEXT NOT NULL,"
                              " stored TEXT NOT NULL)"));
}

// Answers the constant table, the same for each caller. An entry added to kJobTitles shows up here
// and is at once accepted by save() and by the lookups above.
JsonObject EmployeeEndpoints::jobTitles(EndpointCall&) {
    JsonArray titles;
    for (const auto& title : kJobTitles) {
        JsonObject line;
        line["id"] = title.id;
        line["name"] = title.name;
        titles.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Employee job title list"));
    answer["employee_job_title"] = std::move(titles);
    return shapedAs<corvane::EmployeeJobTitleListEntity>(answer);
}

// The link is the country code and phone pair, not an id, so both columns must stay equal in the
// two tables for the login to be found.
qint64 EmployeeEndpoints::userOf(const QVariantMap& employee) {
    return m_server.store().number(
        QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
        {employee.value(QStringLiteral("country_code")), employee.value(QStringLiteral("phone"))});
}

// The owner is part of the query, so an id of another business is treated like an unknown one: the
// answer still has status 1, with an empty "data" list.
JsonObject EmployeeEndpoints::oneEmployee(EndpointCall& call, qint64 employeeId) {
    ensureTables();
    StandinStore& store = m_server.store();
    JsonArray data;
    const auto row =
        store.row(QStringLiteral("SELECT * FROM employees WHERE id = ? AND owner_id = ?"),
                  {employeeId, call.userId()});
    if (row) {
        const qint64 user = userOf(*row);
        const auto account =
            store.row(QStringLiteral("SELECT email FROM users WHERE id = ?"), {user});
        JsonObject line;
        line["id"] = employeeId;
        line["username"] = RowJson::value(row->value(QStringLiteral("name")));
        line["countryCode"] = RowJson::value(row->value(QStringLiteral("country_code")));
        line["phoneno"] = RowJson::value(row->value(QStringLiteral("phone")));
        line["email"] = account ? RowJson::value(account->value(QStringLiteral("email"))) : Json();
        line["status"] = RowJson::value(row->value(QStringLiteral("status")));

        // With no login there is nobody to hold grants, so an empty list is used and no permission
        // name matches in the groups below.
        const QStringList granted =
            user != 0 ? m_server.permissions().grantsOf(user) : QStringList();
        line["permission"] = PermissionEndpoints::groupsAnswer(
            [&granted](const QString& name) { return granted.contains(name); });

        JsonObject profile;
        const QString fieldsText = store
                                       .row(QStringLiteral("SELECT fields FROM employee_profiles"
                                                           " WHERE employee_id = ?"),
                                            {employeeId})
                                       .value_or(QVariantMap())
                                       .value(QStringLiteral("fields"))
                                       .toString();
        // An employee without a profile row, or with text that is not a JSON object, simply starts
        // from an empty profile.
        if (!fieldsText.isEmpty())
            if (const auto stored = platform::json::tryParseJson(fieldsText.toStdString());
                stored && stored->is_object())
                profile = stored->get_object();
        // The id, the job title and the images are set after the stored object is taken over,
        // since that assignment replaces the whole profile and would drop them.
        profile["id"] = employeeId;
        if (const auto title = jobTitleId(row->value(QStringLiteral("job_title")).toString())) {
            profile["job_title_id"] = *title;
            profile["job_title_name"] = jobTitleName(*title);
        }
        JsonArray images;
        for (const QVariantMap& image : store.rows(
                 QStringLiteral("SELECT * FROM employee_images WHERE employee_id = ? ORDER BY id"),
                 {employeeId})) {
            JsonObject item;
            item["id"] = image.value(QStringLiteral("id")).toLongLong();
            item["image_url"] = platform::json::toJsonString(
                m_server.uploadUrl(image.value(QStringLiteral("stored")).toString()));
            item["status"] = RowJson::value(image.value(QStringLiteral("status")));
            images.push_back(std::move(item));
        }
        profile["user_images"] = std::move(images);
        line["profile_data"] = std::move(profile);
        data.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Employee list"));
    answer["data"] = std::move(data);
    answer["total_page"] = 1;
    return shapedAs<corvane::EmployeeListEntity>(answer);
}

// "employee_id" is first tried as a row of the caller's employee list and, failing that, as a user
// id. Phone and country code must match in both lookups, which keeps the two kinds of id apart: 7
// with the number of employee row 7 is an update, while 7 with the number of user 7 is a new
// employee.
JsonObject EmployeeEndpoints::save(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    const qint64 id = call.fields.requiredInteger("employee_id");
    const QString phone = phoneOnly(call.fields.requiredText("phoneno"));
    const QString country = call.fields.requiredText("countryCode");
    // An empty field is not valid JSON, so it is turned into an empty list, which gives no names.
    // The list is read here, before the first change to an employee or a user, so a malformed one
    // is refused with those rows untouched.
    const QStringList names = tickedNames(call.fields.text("permission_id").isEmpty()
                                              ? QStringLiteral("[]")
                                              : call.fields.text("permission_id"));

    // Stays empty when no title is sent, and the stored title is then left alone further down.
    std::optional<qint64> title;
    if (call.fields.has("job_title_id")) {
        title = call.fields.requiredInteger("job_title_id");
        if (!jobTitleName(*title))
            throw RequestRefused(QStringLiteral("Unknown job title: ") + QString::number(*title));
    }

    // An update names a row of this business's list; a new employee names a verified user.
    qint64 employee = 0;
    // The two ids are kept apart from here on: `employee` keys the employee row, profile and
    // images, `user` keys the login and the grants.
    qint64 user = 0;
    const auto existing = store.row(
        QStringLiteral("SELECT * FROM employees WHERE id = ? AND owner_id = ? AND phone = ?"
                       " AND country_code = ?"),
        {id, owner, phone, country});
    if (existing) {
        employee = id;
        user = userOf(*existing);
    } else {
        const auto account = store.row(
            QStringLiteral("SELECT * FROM users WHERE id = ? AND phone = ? AND country_code = ?"),
            {id, phone, country});
        // The second test keeps the owner of a business from being added as an employee of it.
        if (!account || id == owner)
            throw RequestRefused(QStringLiteral("Unknown employee: ") + QString::number(id));
        if (account->value(QStringLiteral("verify_sms")).toLongLong() != 1 ||
            account->value(QStringLiteral("verify_email")).toLongLong() != 1)
            throw RequestRefused(
                QStringLiteral("Please verify the employee's mobile number and e-mail first"));
        // The count has no owner condition, so a number employed by any business is refused, not
        // just one already in this list.
        if (store.number(QStringLiteral("SELECT count(*) FROM employees WHERE phone = ? AND"
                                        " country_code = ?"),
                         {phone, country}) != 0)
            throw RequestRefused(QStringLiteral("This user is already an employee"));
        user = id;
        employee = m_server.staff().addEmployee(
            owner, user, {call.fields.text("username"), country, phone, QVariant()});
        // The new login type follows the owner's: "shop" gives "shop_employee", and every other
        // value, an empty one included, gives "garage_employee".
        const QString ownerType =
            store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {owner})
                .value_or(QVariantMap())
                .value(QStringLiteral("login_type"))
                .toString();
        store.exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                   {ownerType == QLatin1String("shop") ? QStringLiteral("shop_employee")
                                                       : QStringLiteral("garage_employee"),
                    user});
    }

    // The name is kept in both tables, and the lists read it from `employees`, so both are written
    // together.
    if (call.fields.has("username")) {
        store.exec(QStringLiteral("UPDATE employees SET name = ? WHERE id = ?"),
                   {call.fields.text("username"), employee});
        store.exec(QStringLiteral("UPDATE users SET username = ? WHERE id = ?"),
                   {call.fields.text("username"), user});
    }
    if (call.fields.has("email"))
        store.exec(QStringLiteral("UPDATE users SET email = ? WHERE id = ?"),
                   {call.fields.text("email"), user});
    // Stored as the title's name, which is what jobTitleId() later turns back into an id.
    if (title)
        store.exec(QStringLiteral("UPDATE employees SET job_title = ? WHERE id = ?"),
                   {QString::fromLatin1(jobTitleName(*title)), employee});

    // Profile fields: a field sent (even empty) replaces the stored one; one left out stays.
    JsonObject profile;
    // The stored fields are read first because the row is written back whole; without them, a save
    // that sends only "city" would lose the rest.
    const QString storedText =
        store
            .row(QStringLiteral("SELECT fields FROM employee_profiles WHERE employee_id = ?"),
                 {employee})
            .value_or(QVariantMap())
            .value(QStringLiteral("fields"))
            .toString();
    if (const auto stored = platform::json::tryParseJson(storedText.toStdString());
        stored && stored->is_object())
        profile = stored->get_object();
    // Only the listed keys are taken, each kept as text. With {"city":"Surat","salary":"100"}
    // stored and an empty "city" sent, the result is {"city":"","salary":"100"}.
    for (const char* key : kProfileFields)
        if (platform::json::find(call.request.fields, key))
            profile[key] = platform::json::toJsonString(call.fields.text(key));
    store.exec(QStringLiteral("INSERT OR REPLACE INTO employee_profiles (employee_id, fields)"
                              " VALUES (?, ?)"),
               {employee, platform::json::compactJson(Json(profile))});

    // Files: "image[]" parts, labelled in order by the comma-separated "status".
    QList<const UploadedFile*> files;
    // Pointers into the request's own list are collected, so that list must not change until the
    // files are stored below.
    for (const UploadedFile& file : call.request.files)
        if (file.field == QLatin1String("image[]"))
            files.append(&file);
    // Labels are trimmed and lower-cased so that the same label matches on a later save: "Front,
    // Back," gives "front" and "back", the empty part after the last comma being skipped.
    QStringList labels;
    for (const QString& label :
         call.fields.text("status").split(QLatin1Char(','), Qt::SkipEmptyParts))
        labels.append(label.trimmed().toLower());
    // Equal counts are what allow `labels.at(i)` to be paired with `files.at(i)`. A save without
    // files must therefore come with no labels.
    if (labels.size() != files.size())
        throw RequestRefused(
            QStringLiteral("\"status\" must name each of the %1 files").arg(files.size()));
    // An employee has one image per label, so a new file takes the place of the old one. When a
    // request repeats a label, the later file replaces the earlier.
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The stored names are read before the rows are deleted, as they are found nowhere else
        // afterwards.
        for (const QVariantMap& old : store.rows(
                 QStringLiteral("SELECT stored FROM employee_images WHERE employee_id = ? AND"
                                " status = ?"),
                 {employee, labels.at(i)}))
            m_server.removeUploadLater(old.value(QStringLiteral("stored")).toString());
        store.exec(
            QStringLiteral("DELETE FROM employee_images WHERE employee_id = ? AND status = ?"),
            {employee, labels.at(i)});
        store.insert(QStringLiteral("INSERT INTO employee_images (employee_id, status, stored)"
                                    " VALUES (?, ?, ?)"),
                     {employee, labels.at(i), m_server.storeUpload(*files.at(i))});
    }

    // Uses the login's id, not the employee row's, because oneEmployee() reads the grants by user.
    m_server.permissions().setGrants(user, names);
    return StandinServer::envelope(1, existing ? QStringLiteral("Employee updated successfully")
                                               : QStringLiteral("Employee added successfully"));
}

} // namespace standin
