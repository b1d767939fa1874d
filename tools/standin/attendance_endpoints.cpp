/*
 * Answers the attendance and leave calls of a business's employees and builds the export of the
 * same attendance data. Table calls arrive through the handlers that addTo registers, while export
 * links go straight to serve. Every handler first resolves the caller with callerOf, which also
 * makes sure that the tables exist, so no query on them may run before it. Sessions are stored one
 * row per check-in, and dayEntry alone turns them into a day's status and totals, for the list,
 * the report and the export alike. Employee rows and user accounts have separate ids, and userOf
 * translates between them by phone number.
 */
#include "standin/attendance_endpoints.h"

#include "standin/due_payment_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/notification_endpoints.h"
#include "standin/request_refused.h"
#include "standin/spreadsheet_file.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "platform/json/text_forms.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSet>
#include <QTime>
#include <QUrlQuery>

#include <stdexcept>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

// Used for dates in answers and export rows. It must not be used in queries, because the day
// column holds the kStoredDay form and is compared as text.
const QString kDayKey = QStringLiteral("dd-MM-yyyy");
// Written to and searched in the day column, so changing it would make stored sessions impossible
// to find. The export also parses its query dates with it.
const QString kStoredDay = QStringLiteral("yyyy-MM-dd");
// A 24-hour form of fixed width, so that ordering check_in as text is also ordering by time:
// "09:45:00" sorts before "14:00:00".
const QString kStoredTime = QStringLiteral("HH:mm:ss");
// The longest range a report or an export covers.
constexpr qint64 kMaxRangeDays = 62;

// Needed only by serve, which writes its failure answer to the responder itself instead of
// returning an object as the table handlers do.
QByteArray jsonBytes(const JsonObject& object) {
    return platform::json::compactJson(object).toUtf8();
}

// "09:30 AM", as the service writes clock times.
QString clockText(const QTime& time) {
    // Hours 0 and 12 both leave a remainder of 0 and must read as 12: 00:05 becomes "12:05 AM",
    // 12:05 becomes "12:05 PM" and 13:05 becomes "01:05 PM".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// "02 Hr 15 Min".
QString spanText(qint64 seconds) {
    // Leftover seconds are dropped, not rounded: 8159 seconds give 2 hours and 959 seconds, so "02
    // Hr 15 Min". Hours do not wrap at 24. The callers pass sums of values clamped at zero, so no
    // negative span gets here.
    return QStringLiteral("%1 Hr %2 Min")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// The match is exact, including case, so "approved" is refused. "Pending" is left out because it
// is the state a request starts in, not a decision.
bool isLeaveStatus(const QString& status) {
    return status == QLatin1String("Approved") || status == QLatin1String("Rejected");
}

// The seeded week: each employee's sessions on a past day (empty: absent).
QList<std::pair<QTime, QTime>> seededSessions(qsizetype employeeIndex, int daysAgo) {
    // Index and day are added so that neighbouring employees are absent on different days. The
    // first employee (index 0) is absent 5 days ago, the second 4 days ago. This test comes before
    // the next one, so a sum of 20, which both would match, means absent.
    if ((employeeIndex + daysAgo) % 5 == 0)
        return {};
    // One session of 3 hours 45 minutes, just below the 4 hours that dayEntry asks for, so the day
    // shows as "Half Day".
    if ((employeeIndex + daysAgo) % 4 == 0)
        return {{QTime(9, 45), QTime(13, 30)}};
    // 3 hours 30 minutes plus 4 hours 15 minutes make 7 hours 45 minutes of work with a break of
    // one hour, which dayEntry reports as "Present".
    return {{QTime(9, 30), QTime(13, 0)}, {QTime(14, 0), QTime(18, 15)}};
}

} // namespace

// The handlers capture this object by pointer, so it must outlive the table. An endpoint added
// here for an employee's own login also has to be named in isPersonal, which keeps its own list.
// The export links are not registered, since they write a file to a responder.
void AttendanceEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("attendance_employee_list"),
              [this](EndpointCall& c) { return employeeList(c); });
    table.add(QStringLiteral("attendance_report"), [this](EndpointCall& c) { return report(c); });
    table.add(QStringLiteral("check_in_check_out"), [this](EndpointCall& c) { return mark(c); });
    table.add(QStringLiteral("leave_list"), [this](EndpointCall& c) { return leaveList(c); });
    table.add(QStringLiteral("leave_add"), [this](EndpointCall& c) { return leaveAdd(c); });
    table.add(QStringLiteral("leave_status_update"),
              [this](EndpointCall& c) { return leaveStatus(c); });
    table.add(QStringLiteral("leave_delete"), [this](EndpointCall& c) { return leaveDelete(c); });
}

bool AttendanceEndpoints::isPersonal(const QString& endpoint) {
    // Built on the first call and shared afterwards. The names repeat those in addTo, and nothing
    // checks that the two lists agree.
    static const QSet<QString> personal{
        QStringLiteral("attendance_employee_list"),
        QStringLiteral("attendance_report"),
        QStringLiteral("check_in_check_out"),
        QStringLiteral("leave_list"),
        QStringLiteral("leave_add"),
        QStringLiteral("leave_status_update"),
        QStringLiteral("leave_delete"),
    };
    return personal.contains(endpoint);
}

bool AttendanceEndpoints::isExport(const QString& endpoint) {
    return endpoint == QLatin1String("attendance_report_export") ||
           endpoint == QLatin1String("attendance_report_single_export");
}

// Works out on whose behalf a call runs. A user who is its own business is the owner and keeps
// employee 0; for others the employee row is found through the country code and phone of the
// account. Handlers use a nonzero employee to narrow what the caller sees or may do.
AttendanceEndpoints::Caller AttendanceEndpoints::callerOf(qint64 userId) {
    StandinStore& store = m_server.store();
    Caller caller;
    caller.business = m_server.staff().businessOf(userId);
    if (caller.business != userId) {
        const auto user = store.row(
            QStringLiteral("SELECT country_code, phone FROM users WHERE id = ?"), {userId});
        // Should several employee rows of the business carry the same number, the one with the
        // lowest id is taken, so the answer is the same on each call.
        if (user)
            caller.employee = store.number(
                QStringLiteral("SELECT id FROM employees WHERE owner_id = ? AND country_code = ?"
                               " AND phone = ? ORDER BY id LIMIT 1"),
                {caller.business, user->value(QStringLiteral("country_code")),
                 user->value(QStringLiteral("phone"))});
    }
    // Done here so that a handler needs no step of its own before it reads or writes sessions and
    // leave requests.
    ensureTables(caller.business);
    return caller;
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void AttendanceEndpoints::ensureTables(qint64 business) {
    // Creates the three tables if they are absent, then seeds a demo business once. The order
    // matters: the marker table must exist before it is counted, and the marker row is what keeps
    // later calls from inserting the sample days again.
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS attendance_sessions (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, employee_id INTEGER NOT NULL, day TEXT NOT NULL,"
        " check_in TEXT NOT NULL, check_out TEXT, latitude REAL, longitude REAL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS leave_requests (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, employee_id INTEGER NOT NULL, start_date TEXT NOT NULL,"
        " end_date TEXT NOT NULL, reason TEXT, status TEXT NOT NULL, created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS attendance_seeded (owner_id INTEGER PRIMARY KEY)"));
    // A marker row is used rather than a count of sessions, so a demo business whose requests were
    // all deleted does not get the samples back.
    if (store.number(QStringLiteral("SELECT count(*) FROM attendance_seeded WHERE owner_id = ?"),
                     {business}) > 0)
        return;
    // Only a demo business has days of attendance that nobody checked in for.
    if (!m_server.isDemoBusiness(business))
        return;
    // Written even when the business has no employees yet. Employees added after this call
    // therefore get no invented past days.
    store.exec(QStringLiteral("INSERT INTO attendance_seeded (owner_id) VALUES (?)"), {business});

    // A week of past days for every employee, and two leave requests.
    const QList<QVariantMap> employees = employeesOf(business);
    const QDate today = m_server.today();
    // The position in the list, not the employee id, selects the pattern, so the sample week looks
    // the same whatever ids the rows have. employeesOf orders by id, which keeps positions stable.
    for (qsizetype index = 0; index < employees.size(); ++index) {
        const qint64 employee = employees.at(index).value(QStringLiteral("id")).toLongLong();
        // Starts at 1 so that today stays empty: the first check-in of the day then opens a
        // session as it would for a real business.
        for (int daysAgo = 1; daysAgo <= 6; ++daysAgo) {
            const QDate day = today.addDays(-daysAgo);
            // An absent day yields an empty list and so inserts nothing. dayEntry reads the lack
            // of rows as "Absent"; no absence is ever stored.
            for (const auto& [in, out] : seededSessions(index, daysAgo))
                store.insert(QStringLiteral("INSERT INTO attendance_sessions (owner_id,"
                                            " employee_id, day, check_in, check_out)"
                                            " VALUES (?, ?, ?, ?, ?)"),
                             {business, employee, day.toString(kStoredDay),
                              in.toString(kStoredTime), out.toString(kStoredTime)});
        }
    }
    const QString now = m_server.nowText();
    // The first employee gets a request that lies a week ahead and is still open, which gives the
    // owner something to approve, reject or delete.
    if (!employees.isEmpty())
        store.insert(QStringLiteral("INSERT INTO leave_requests (owner_id, employee_id,"
                                    " start_date, end_date, reason, status, created_at,"
                                    " updated_at) VALUES (?, ?, ?, ?, ?, 'Pending', ?, ?)"),
                     {business, employees.at(0).value(QStringLiteral("id")),
                      today.addDays(7).toString(kStoredDay), today.addDays(8).toString(kStoredDay),
                      QStringLiteral("Family function in the village"), now, now});
    // The second employee, if there is one, gets a one-day leave in the past that is already
    // decided, so the list shows both states.
    if (employees.size() > 1)
        store.insert(QStringLiteral("INSERT INTO leave_requests (owner_id, employee_id,"
                                    " start_date, end_date, reason, status, created_at,"
                                    " updated_at) VALUES (?, ?, ?, ?, ?, 'Approved', ?, ?)"),
                     {business, employees.at(1).value(QStringLiteral("id")),
                      today.addDays(-3).toString(kStoredDay),
                      today.addDays(-3).toString(kStoredDay), QStringLiteral("Fever"), now, now});
}

// Ordered by id so that lists, reports and exports show employees in the same order, and so that
// the seeding can rely on positions.
QList<QVariantMap> AttendanceEndpoints::employeesOf(qint64 business) {
    return m_server.store().rows(
        QStringLiteral("SELECT * FROM employees WHERE owner_id = ? ORDER BY id"), {business});
}

// The map must hold country_code and phone; it may be an employee row or the joined row that
// leaveList reads. A result of 0 is treated by the callers as "no account", which they answer as a
// null user_id.
qint64 AttendanceEndpoints::userOf(const QVariantMap& employee) {
    return m_server.store().number(
        QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
        {employee.value(QStringLiteral("country_code")), employee.value(QStringLiteral("phone"))});
}

// Computes one day from its stored sessions on each call; totals are not kept anywhere. For
// sessions 09:30 to 13:00 and 14:00 to 18:15, worked is 12600 + 15300 = 27900 seconds, "07 Hr 45
// Min", and breaks is 3600 seconds, "01 Hr 00 Min". A day without rows gives "Absent", an empty
// history and zero totals.
JsonObject AttendanceEndpoints::dayEntry(qint64 employee, const QDate& day) {
    const QList<QVariantMap> sessions = m_server.store().rows(
        QStringLiteral("SELECT * FROM attendance_sessions WHERE employee_id = ? AND day = ?"
                       " ORDER BY check_in, id"),
        {employee, day.toString(kStoredDay)});
    JsonArray history;
    qint64 worked = 0;
    qint64 breaks = 0;
    bool open = false;
    QTime lastOut;
    for (const QVariantMap& session : sessions) {
        const QTime in =
            QTime::fromString(session.value(QStringLiteral("check_in")).toString(), kStoredTime);
        const QVariant outValue = session.value(QStringLiteral("check_out"));
        JsonObject item;
        item["check_in_time"] = toJsonString(clockText(in));
        // A break is the gap between the last check-out and the next check-in, so nothing is
        // counted before the first session. It relies on the sessions being sorted by check-in.
        // Sessions that overlap would give a negative gap, which counts as 0.
        if (lastOut.isValid())
            breaks += std::max(0, lastOut.secsTo(in));
        // A missing check-out means the session is still running. It adds nothing to the worked
        // time until it is closed, and it does not move lastOut, so no break is measured from it.
        if (outValue.isNull()) {
            open = true;
            item["check_out_time"] = "-";
            item["total_work_hours"] = "-";
        } else {
            const QTime out = QTime::fromString(outValue.toString(), kStoredTime);
            // A check-out earlier than its check-in gives 0 instead of reducing the day's total.
            const qint64 seconds = std::max(0, in.secsTo(out));
            worked += seconds;
            lastOut = out;
            item["check_out_time"] = toJsonString(clockText(out));
            item["total_work_hours"] = toJsonString(spanText(seconds));
        }
        history.push_back(std::move(item));
    }
    JsonObject entry;
    QString status = QStringLiteral("Absent");
    // A running session makes the day "Present" at once, however little has been worked. Otherwise
    // 4 * 3600 = 14400 seconds are needed: 13500 seconds give "Half Day", and exactly 14400 give
    // "Present".
    if (!sessions.isEmpty())
        status =
            open || worked >= 4 * 3600 ? QStringLiteral("Present") : QStringLiteral("Half Day");
    entry["status"] = toJsonString(status);
    entry["is_check_in"] = open ? 1 : 0;
    entry["check_in_history"] = std::move(history);
    entry["total_work_time"] = toJsonString(spanText(worked));
    entry["total_break_time"] = toJsonString(spanText(breaks));
    return entry;
}

// Puts the person's details around the entry from dayEntry. The fields are read with at(), which
// throws on a missing key, so a key renamed in dayEntry has to be renamed here as well.
JsonObject AttendanceEndpoints::employeeRow(const QVariantMap& employee, const QDate& day) {
    const qint64 user = userOf(employee);
    JsonObject entry = dayEntry(employee.value(QStringLiteral("id")).toLongLong(), day);
    JsonObject row;
    row["user_id"] = user != 0 ? platform::json::Json(user) : platform::json::Json(nullptr);
    row["name"] = toJsonString(employee.value(QStringLiteral("name")).toString());
    row["role"] = toJsonString(employee.value(QStringLiteral("job_title")).toString());
    row["status"] = entry.at("status");
    row["date"] = toJsonString(day.toString(kDayKey));
    row["is_check_in"] = entry.at("is_check_in");
    row["check_in_history"] = entry.at("check_in_history");
    row["total_work_time"] = entry.at("total_work_time");
    row["total_break_time"] = entry.at("total_break_time");
    return row;
}

// Today's row of every employee of the business (an employee sees the same list).
JsonObject AttendanceEndpoints::employeeList(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    JsonArray data;
    for (const QVariantMap& employee : employeesOf(caller.business))
        data.push_back(employeeRow(employee, m_server.today()));
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    // The raw object is passed through the response model, whereas report returns the object it
    // built.
    return shapedAs<corvane::AttendenceEmlpoyeeListResponse>(raw);
}

// Per employee, an "attendance" object keyed "dd-MM-yyyy" for every day of the range (today
// when no range is given). An employee sees only its own row.
JsonObject AttendanceEndpoints::report(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    const QDate today = m_server.today();
    // Each default depends on the one before. No dates mean today alone, only an end date means
    // that single day, and only a start date means from there to today. A start date in the future
    // without an end date is therefore refused by the next check.
    const QDate end = call.fields.date("end_date").value_or(today);
    QDate start = call.fields.date("start_date").value_or(end);
    if (start > end)
        throw RequestRefused(QStringLiteral("The start date is after the end date"));
    // Both ends count, so a difference of 61 days is already 62 days of report. A longer range
    // loses its oldest days instead of being refused: with a difference of 90, start moves to 61
    // days before end.
    if (start.daysTo(end) >= kMaxRangeDays)
        start = end.addDays(-(kMaxRangeDays - 1));
    // Despite its name, this field carries a user id: it is compared with the result of userOf
    // below, not with the id of the employee row.
    const std::optional<qint64> only = call.fields.integer("employee_id");
    JsonArray data;
    for (const QVariantMap& employee : employeesOf(caller.business)) {
        const qint64 id = employee.value(QStringLiteral("id")).toLongLong();
        // Applied before the requested filter, so an employee who asks for somebody else gets an
        // empty list, not that person's days.
        if (caller.employee != 0 && id != caller.employee)
            continue;
        const qint64 user = userOf(employee);
        if (only && user != *only)
            continue;
        // A day still to come counts neither present nor absent: it is not answered.
        JsonObject days;
        // A range that lies wholly in the future never enters the loop, and the employee is still
        // listed, with no days. Each day costs one query, which is a reason for the limit on the
        // range.
        for (QDate day = start; day <= std::min(end, today); day = day.addDays(1))
            days[day.toString(kDayKey).toStdString()] = dayEntry(id, day);
        JsonObject row;
        row["user_id"] = user != 0 ? platform::json::Json(user) : platform::json::Json(nullptr);
        row["name"] = toJsonString(employee.value(QStringLiteral("name")).toString());
        row["role"] = toJsonString(employee.value(QStringLiteral("job_title")).toString());
        row["attendance"] = std::move(days);
        data.push_back(std::move(row));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["data"] = std::move(data);
    return answer;
}

// Opens a session of today, or closes the open one. The owner names the employee by its user
// id; an employee marks itself and must send its position.
JsonObject AttendanceEndpoints::mark(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    StandinStore& store = m_server.store();
    qint64 employee = 0;
    QVariant latitude;
    QVariant longitude;
    // The presence of the field selects the path, so an employee's app must leave it out even when
    // it would name the employee itself.
    if (call.fields.has("user_id")) {
        if (caller.employee != 0)
            throw RequestRefused(QStringLiteral("Only the business can mark an employee"));
        const qint64 user = call.fields.requiredInteger("user_id");
        for (const QVariantMap& row : employeesOf(caller.business)) {
            // Employees without an account come back from userOf as 0. Without the first test, a
            // user_id of 0 would match the first of them.
            if (user != 0 && userOf(row) == user) {
                employee = row.value(QStringLiteral("id")).toLongLong();
                break;
            }
        }
        if (employee == 0)
            throw RequestRefused(QStringLiteral("Employee not found"));
    } else {
        if (caller.employee == 0)
            throw RequestRefused(QStringLiteral("Employee not found"));
        bool latitudeRead = false;
        bool longitudeRead = false;
        const double lat = call.fields.text("latitude").toDouble(&latitudeRead);
        const double lon = call.fields.text("longitude").toDouble(&longitudeRead);
        // Text that does not parse as a number counts as no position. The limits themselves are
        // accepted, so a latitude of 90 or a longitude of -180 passes.
        if (!latitudeRead || !longitudeRead || lat < -90 || lat > 90 || lon < -180 || lon > 180)
            throw RequestRefused(QStringLiteral("Location is required to mark attendance"));
        // The position is kept only on this path. When the owner marks somebody, latitude and
        // longitude stay null and are stored as null.
        employee = caller.employee;
        latitude = lat;
        longitude = lon;
    }
    // One reading, so that the day and the time agree across midnight.
    const QDateTime moment = m_server.now();
    const QString today = moment.date().toString(kStoredDay);
    const QString now = moment.time().toString(kStoredTime);
    // Only sessions of today are considered. One left open on an earlier day is not closed by this
    // call, which opens a new session for today instead.
    const auto open = store.row(
        QStringLiteral("SELECT id FROM attendance_sessions WHERE employee_id = ? AND day = ?"
                       " AND check_out IS NULL ORDER BY id DESC LIMIT 1"),
        {employee, today});
    // The same call serves both directions, and the stored state decides which. Calls at 09:30,
    // 13:00 and 14:00 check in, check out and check in again, leaving one closed session and one
    // open. The position sent with a check-out is checked above but not stored.
    if (open) {
        store.exec(QStringLiteral("UPDATE attendance_sessions SET check_out = ? WHERE id = ?"),
                   {now, open->value(QStringLiteral("id"))});
        return StandinServer::envelope(1, QStringLiteral("Checked out successfully"));
    }
    // check_out is left out and so is null, which is the mark of an open session that the query
    // above and dayEntry look for.
    store.insert(QStringLiteral("INSERT INTO attendance_sessions (owner_id, employee_id, day,"
                                " check_in, latitude, longitude) VALUES (?, ?, ?, ?, ?, ?)"),
                 {caller.business, employee, today, now, latitude, longitude});
    return StandinServer::envelope(1, QStringLiteral("Checked in successfully"));
}

// The business's requests (an employee: its own), newest first.
JsonObject AttendanceEndpoints::leaveList(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    StandinStore& store = m_server.store();
    // Read once before the loop, since the business is the same for each request in the answer.
    const auto business = store.row(
        QStringLiteral("SELECT id, business_name FROM users WHERE id = ?"), {caller.business});
    JsonArray data;
    // The caller's employee id is bound twice: 0 makes the first condition true and lets the whole
    // business through, any other value leaves only that employee's requests. The inner join also
    // brings the name and number, and drops a request whose employee row no longer exists.
    for (const QVariantMap& leave : store.rows(
             QStringLiteral("SELECT l.*, e.name, e.country_code, e.phone FROM leave_requests l"
                            " JOIN employees e ON e.id = l.employee_id WHERE l.owner_id = ?"
                            " AND (? = 0 OR l.employee_id = ?) ORDER BY l.id DESC"),
             {caller.business, caller.employee, caller.employee})) {
        JsonObject row;
        row["id"] = leave.value(QStringLiteral("id")).toLongLong();
        // The joined row carries the employee's country code and phone under their usual names,
        // which is what lets userOf take it in place of an employee row.
        const qint64 user = userOf(leave);
        row["user_id"] = user != 0 ? platform::json::Json(user) : platform::json::Json(nullptr);
        row["start_date"] = toJsonString(leave.value(QStringLiteral("start_date")).toString());
        row["end_date"] = toJsonString(leave.value(QStringLiteral("end_date")).toString());
        row["status"] = toJsonString(leave.value(QStringLiteral("status")).toString());
        row["reason"] = toJsonString(leave.value(QStringLiteral("reason")).toString());
        row["profile_id"] = caller.business;
        row["created_at"] = toJsonString(leave.value(QStringLiteral("created_at")).toString());
        row["updated_at"] = toJsonString(leave.value(QStringLiteral("updated_at")).toString());
        // Always null, because leaveDelete removes the row itself and keeps no trace of it.
        row["deleted_at"] = nullptr;
        JsonObject userInfo;
        userInfo["username"] = toJsonString(leave.value(QStringLiteral("name")).toString());
        userInfo["phoneno"] = toJsonString(leave.value(QStringLiteral("phone")).toString());
        row["user_info"] = std::move(userInfo);
        JsonObject profile;
        profile["id"] = caller.business;
        profile["business_name"] = toJsonString(
            business ? business->value(QStringLiteral("business_name")).toString() : QString());
        row["profile_info"] = std::move(profile);
        data.push_back(std::move(row));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    return shapedAs<corvane::LeaveListResponse>(raw);
}

// A request of the caller, or, from the owner, of the employee named by its user id.
JsonObject AttendanceEndpoints::leaveAdd(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    const std::optional<QDate> start = call.fields.date("start_date");
    const std::optional<QDate> end = call.fields.date("end_date");
    // Unlike in report, there is no default for a date that was not given. Equal dates are
    // accepted and mean a leave of one day.
    if (!start || !end)
        throw RequestRefused(QStringLiteral("The start and end dates are required"));
    if (*start > *end)
        throw RequestRefused(QStringLiteral("The end date must not be before the start date"));
    const QString reason = call.fields.text("reason");
    if (reason.isEmpty())
        throw RequestRefused(QStringLiteral("The reason is required"));
    qint64 employee = caller.employee;
    // Only in this case is user_id read. An employee's request is filed under its own row whatever
    // the call contains.
    if (caller.employee == 0) {
        const qint64 user = call.fields.requiredInteger("user_id");
        for (const QVariantMap& row : employeesOf(caller.business)) {
            // A zero is kept from matching an employee without an account, as in mark.
            if (user != 0 && userOf(row) == user) {
                employee = row.value(QStringLiteral("id")).toLongLong();
                break;
            }
        }
        if (employee == 0)
            throw RequestRefused(QStringLiteral("Employee not found"));
    }
    const QString now = m_server.nowText();
    // Stored as 'Pending' whoever files it, so a request entered by the owner still has to be
    // decided through leaveStatus.
    m_server.store().insert(
        QStringLiteral("INSERT INTO leave_requests (owner_id, employee_id, start_date, end_date,"
                       " reason, status, created_at, updated_at)"
                       " VALUES (?, ?, ?, ?, ?, 'Pending', ?, ?)"),
        {caller.business, employee, start->toString(kStoredDay), end->toString(kStoredDay), reason,
         now, now});
    // The business learns of a request its employee made.
    if (caller.employee != 0)
        if (const auto person = m_server.store().row(
                QStringLiteral("SELECT name FROM employees WHERE id = ?"), {employee}))
            NotificationEndpoints::notify(
                m_server, caller.business, QStringLiteral("Leave request"),
                QStringLiteral("%1 asks for leave from %2 to %3: %4")
                    .arg(person->value(QStringLiteral("name")).toString(),
                         start->toString(kStoredDay), end->toString(kStoredDay), reason));
    return StandinServer::envelope(1, QStringLiteral("Leave request submitted"));
}

JsonObject AttendanceEndpoints::leaveStatus(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    if (caller.employee != 0)
        throw RequestRefused(QStringLiteral("Only the business can decide a leave request"));
    const qint64 id = call.fields.requiredInteger("leave_id");
    const QString status = call.fields.requiredText("status");
    // Tested before the request is looked up, so an unknown status is refused in the same way
    // whether or not the id exists.
    if (!isLeaveStatus(status))
        throw RequestRefused(QStringLiteral("The status must be Approved or Rejected"));
    StandinStore& store = m_server.store();
    // The owner is part of this lookup, so an id from another business gets the same answer as one
    // that does not exist. The update that follows can then go by id alone.
    if (store.number(QStringLiteral("SELECT count(*) FROM leave_requests WHERE id = ? AND"
                                    " owner_id = ?"),
                     {id, caller.business}) == 0)
        throw RequestRefused(QStringLiteral("Leave request not found"));
    // The current status is not consulted, so a decision can be changed by a later call.
    store.exec(QStringLiteral("UPDATE leave_requests SET status = ?, updated_at = ? WHERE id = ?"),
               {status, m_server.nowText(), id});
    // The employee learns the decision.
    const auto leave = store.row(
        QStringLiteral("SELECT employee_id, start_date FROM leave_requests WHERE id = ?"), {id});
    if (const auto employee = store.row(QStringLiteral("SELECT * FROM employees WHERE id = ?"),
                                        {leave->value(QStringLiteral("employee_id"))}))
        NotificationEndpoints::notify(
            m_server, userOf(*employee), QStringLiteral("Leave ") + status.toLower(),
            QStringLiteral("Your leave from %1 was %2")
                .arg(leave->value(QStringLiteral("start_date")).toString(), status.toLower()));
    return StandinServer::envelope(1, QStringLiteral("Leave ") + status.toLower());
}

// The owner deletes any request of the business; an employee only a pending one of its own.
JsonObject AttendanceEndpoints::leaveDelete(EndpointCall& call) {
    const Caller caller = callerOf(call.userId());
    const qint64 id = call.fields.requiredInteger("leave_id");
    StandinStore& store = m_server.store();
    const auto leave =
        store.row(QStringLiteral("SELECT * FROM leave_requests WHERE id = ? AND owner_id = ?"),
                  {id, caller.business});
    if (!leave)
        throw RequestRefused(QStringLiteral("Leave request not found"));
    if (caller.employee != 0) {
        // Answers exactly as for a missing id, so an employee does not learn that a colleague's
        // request exists.
        if (leave->value(QStringLiteral("employee_id")).toLongLong() != caller.employee)
            throw RequestRefused(QStringLiteral("Leave request not found"));
        // The state is compared without regard to case, which is looser than the exact match that
        // leaveStatus makes on its input.
        if (leave->value(QStringLiteral("status"))
                .toString()
                .compare(QStringLiteral("Pending"), Qt::CaseInsensitive) != 0)
            throw RequestRefused(QStringLiteral("Only a pending request can be deleted"));
    }
    store.exec(QStringLiteral("DELETE FROM leave_requests WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Leave request deleted"));
}

// The report of the range as a PDF or a spreadsheet: one line per employee and day.
void AttendanceEndpoints::serve(const QString& endpoint, const QHttpServerRequest& request,
                                QHttpServerResponder& responder) {
    // The parameters come from the link's query, not from call fields, so dates and ids are parsed
    // here by hand and a value that does not parse falls back to a default.
    const QUrlQuery query(request.url());
    const std::optional<DuePaymentEndpoints::Link> link =
        DuePaymentEndpoints::openLink(m_server, endpoint, query, responder);
    // Nothing is written on this path; openLink was given the responder along with the link.
    if (!link)
        return;
    const QString& format = link->format;
    try {
        const Caller caller = callerOf(link->userId);
        const QDate today = m_server.today();
        QDate end = QDate::fromString(query.queryItemValue(QStringLiteral("end_date")), kStoredDay);
        if (!end.isValid())
            end = today;
        QDate start =
            QDate::fromString(query.queryItemValue(QStringLiteral("start_date")), kStoredDay);
        // A reversed range shrinks to its last day, whereas report refuses it.
        if (!start.isValid() || start > end)
            start = end;
        // The same limit as in report: at most 62 days counting both ends, with the oldest
        // dropped.
        if (start.daysTo(end) >= kMaxRangeDays)
            start = end.addDays(-(kMaxRangeDays - 1));
        // Fully decoded so that escaped characters in a name are compared as the characters
        // themselves. After trimming, a search of spaces alone is empty and filters nothing.
        const QString search =
            query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
        bool single = false;
        // The flag tells a given number from a missing or unreadable one; without it, a missing id
        // would read as 0 and be used as a filter. As in report, the number is a user id.
        const qint64 only = query.queryItemValue(QStringLiteral("employee_id")).toLongLong(&single);
        const QStringList columns{QStringLiteral("Employee"),  QStringLiteral("Date"),
                                  QStringLiteral("Status"),    QStringLiteral("Check In"),
                                  QStringLiteral("Check Out"), QStringLiteral("Work Time")};
        QList<QStringList> rows;
        for (const QVariantMap& employee : employeesOf(caller.business)) {
            const qint64 id = employee.value(QStringLiteral("id")).toLongLong();
            const QString name = employee.value(QStringLiteral("name")).toString();
            if (caller.employee != 0 && id != caller.employee)
                continue;
            if (single && userOf(employee) != only)
                continue;
            if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive))
                continue;
            // Future days get no line, as in report. With two employees and a range of 7 past days
            // the file has 14 lines, absent days included.
            for (QDate day = start; day <= std::min(end, today); day = day.addDays(1)) {
                const JsonObject entry = dayEntry(id, day);
                const JsonArray& history = entry.at("check_in_history").as_array();
                // A day may hold several sessions but gets one line, so it shows the first
                // check-in and the last check-out. For 09:30 to 13:00 and 14:00 to 18:15 these are
                // "09:30 AM" and "06:15 PM". A day without sessions shows "-" in both, and a last
                // session still open shows the "-" that dayEntry put there.
                const auto timeOf = [&history](bool first, const char* key) {
                    if (history.empty())
                        return QStringLiteral("-");
                    const auto& item = (first ? history.front() : history.back()).as_object();
                    return platform::json::anyAsText(item.at(key));
                };
                rows.append({name, day.toString(kDayKey),
                             platform::json::anyAsText(entry.at("status")),
                             timeOf(true, "check_in_time"), timeOf(false, "check_out_time"),
                             platform::json::anyAsText(entry.at("total_work_time"))});
            }
        }
        // Any format other than "pdf" is made as a spreadsheet.
        const bool asPdf = format == QLatin1String("pdf");
        // The whole file is built before anything is written, so a failure while building it can
        // still be answered with the JSON message below.
        const QByteArray file =
            asPdf ? DuePaymentEndpoints::pdf(QStringLiteral("Attendance Report"), columns, rows)
                  : SpreadsheetFile::write(QStringLiteral("Attendance"), columns, rows);
        const QByteArray disposition = asPdf ? "attachment; filename=\"attendance_report.pdf\""
                                             : "attachment; filename=\"attendance_report.xlsx\"";
        responder.write(file, {{"Content-Type", asPdf ? "application/pdf"
                                                      : "application/vnd.openxmlformats-"
                                                        "officedocument.spreadsheetml.sheet"},
                               {"Content-Disposition", disposition}});
    } catch (const std::exception& failure) {
        // The cause goes to the console only; the client gets a general message in the usual
        // envelope.
        m_server.console(
            QStringLiteral("%1 failed: %2").arg(endpoint, QString::fromUtf8(failure.what())));
        responder.write(
            jsonBytes(StandinServer::envelope(0, QStringLiteral("The export could not be made"))),
            "application/json");
    }
}

} // namespace standin
