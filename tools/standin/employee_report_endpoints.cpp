/*
 * Builds the employee report by joining three sources: the business's job cards, its attendance
 * report and its `employees` rows. The first two are fetched by calling the server's own endpoints
 * as the business, so the figures follow what those endpoints answer. Card figures are gathered
 * per employee row id and days per user id, and the report brings both together while it walks the
 * employees. Money is summed in paise and turned into rupees only when written to the answer. The
 * summary covers every employee that passes the filters; paging cuts only the rows.
 */
#include "standin/employee_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

constexpr qint64 kPageSize = 10;
// Used to read the request's days and to write those sent on to the other endpoints. Year first
// with fixed widths means that text order is date order, which `min(day)` and the last activity
// comparison rely on.
const QString kStoredDay = QStringLiteral("yyyy-MM-dd");

// Missing and null both give an empty text, and a value that is not a string is turned into its
// text form. That lets a user id sent as a number or as a string serve as the same key.
QString textAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr || value->is_null())
        return {};
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    return platform::json::anyAsText(*value);
}

// A missing or unreadable amount counts as 0, so one odd entry does not stop the sum over a card.
qint64 paiseAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    return value != nullptr ? Paise::fromJson(*value).value_or(0) : 0;
}

// Takes a whole number or a string holding one: 5 and "5" both give 5, while "5.0", null and a
// missing key give nothing.
std::optional<qint64> integerAt(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        bool ok = false;
        const qint64 number = platform::json::toQString(value->get_string()).toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// What one employee did on the matching cards.
struct Work {
    // Cancelled cards are not counted. `delivered` is a part of `completed`, which is a part of
    // `total`, so the pending figure can be had by subtraction and is never negative.
    qint64 total = 0;
    qint64 completed = 0;
    qint64 delivered = 0;
    // In paise, like `commission`; the amounts become rupees only in the answer.
    qint64 collection = 0;
    qint64 commission = 0;
    // The latest creation day among the counted cards, as yyyy-MM-dd; empty when there is none,
    // which sorts before any day.
    QString lastActivity;
};

// The checked commission entries of `employee` on every item line of the card, in paise.
qint64 itemCommission(const JsonObject& card, qint64 employee) {
    qint64 total = 0;
    // Services and products carry their commission entries in the same form, so one loop reads
    // both. A missing or malformed list adds nothing.
    for (const char* lines : {"jobsheet_service", "jobsheet_product"}) {
        const Json* list = platform::json::find(card, lines);
        if (list == nullptr || !list->is_array())
            continue;
        for (const Json& line : list->get_array()) {
            if (!line.is_object())
                continue;
            const Json* entries = platform::json::find(line.get_object(), "employee_commission");
            if (entries == nullptr || !entries->is_array())
                continue;
            for (const Json& entry : entries->get_array()) {
                if (!entry.is_object())
                    continue;
                const JsonObject& one = entry.get_object();
                // An entry without a readable employee id never equals `employee` and is passed
                // over. One without "is_check" counts as checked, while 0 or "0" leaves it out.
                if (integerAt(one, "employee_id") != employee ||
                    integerAt(one, "is_check").value_or(1) == 0)
                    continue;
                total += paiseAt(one, "commission");
            }
        }
    }
    return total;
}

// The money received on the card (advances and payments, not discounts), in paise.
qint64 received(const JsonObject& card) {
    qint64 total = 0;
    // Both lists keep the sum under "payment_amount"; a card with 200 in advance and 300 paid
    // later gives 500 rupees, held as 50000 paise.
    for (const char* key : {"jobsheet_advance_payments", "jobsheet_received_payments"}) {
        const Json* list = platform::json::find(card, key);
        if (list == nullptr || !list->is_array())
            continue;
        for (const Json& entry : list->get_array())
            if (entry.is_object())
                total += paiseAt(entry.get_object(), "payment_amount");
    }
    return total;
}

// A set, so a person named twice on one card is counted once; with a list, that card's job, money
// and commission would be added twice.
QSet<qint64> assignedIds(const JsonObject& card) {
    QSet<qint64> ids;
    const Json* assigned = platform::json::find(card, "assigneemployee");
    if (assigned == nullptr || !assigned->is_array())
        return ids;
    for (const Json& person : assigned->get_array())
        if (person.is_object())
            if (const auto id = integerAt(person.get_object(), "employee_id"))
                ids.insert(*id);
    return ids;
}

// An empty field leaves that end of the period open. Text that is not a real day, such as
// "2023-02-30", is refused rather than ignored, as ignoring it would silently widen the report.
std::optional<QDate> dayField(const EndpointCall& call, const char* key) {
    const QString text = call.fields.text(key);
    if (text.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(text, kStoredDay);
    if (!day.isValid())
        throw RequestRefused(
            QStringLiteral("\"%1\" must be a yyyy-MM-dd day").arg(QString::fromLatin1(key)));
    return day;
}

// One employee's days of a period, counted by the attendance report's day statuses.
struct Days {
    qint64 present = 0;
    qint64 half = 0;
    qint64 absent = 0;
};

// Each employee's days (keyed by the user id the attendance report names it by), read from
// "attendance_report" over the period, so that both reports count one day the same way; a
// period not given runs from the first day anybody checked in to today.
QHash<QString, Days> attendanceDays(StandinServer& server, qint64 business,
                                    std::optional<QDate> start, std::optional<QDate> end) {
    constexpr qint64 kReportSpan = 62;
    StandinStore& store = server.store();
    const QDate today = server.today();
    if (!start) {
        // The table's existence is looked up first, since selecting from a table that does not
        // exist is an SQL error.
        const bool kept = store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE"
                                                      " type = 'table' AND name ="
                                                      " 'attendance_sessions'")) > 0;
        const QString first =
            kept ? store
                       .row(QStringLiteral("SELECT min(day) AS day FROM attendance_sessions"
                                           " WHERE owner_id = ?"),
                            {business})
                       .value_or(QVariantMap())
                       .value(QStringLiteral("day"))
                       .toString()
                 : QString();
        // With no check-in recorded there is no first day to start from, and every employee ends
        // up with zero days.
        if (first.isEmpty())
            return {};
        start = QDate::fromString(first, kStoredDay);
    }
    // The end is held at today, so coming days are not counted. A start after it makes the loop
    // below run zero times and gives no days.
    const QDate last = std::min(end.value_or(today), today);
    QHash<QString, Days> days;
    // The period is asked for in pieces of at most 62 days that neither overlap nor leave a gap,
    // because the counts are added up. From 1 January 2023 the first piece ends on 3 March, 61
    // days later, and the next starts on 4 March.
    for (QDate from = *start; from <= last; from = from.addDays(kReportSpan)) {
        const QDate to = std::min(last, from.addDays(kReportSpan - 1));
        JsonObject fields;
        fields["start_date"] = toJsonString(from.toString(kStoredDay));
        fields["end_date"] = toJsonString(to.toString(kStoredDay));
        const JsonObject answer =
            server.callAs(business, QStringLiteral("attendance_report"), fields);
        const Json* data = platform::json::find(answer, "data");
        if (data == nullptr || !data->is_array())
            continue;
        for (const Json& person : data->get_array()) {
            if (!person.is_object())
                continue;
            // Creates a zeroed entry the first time a person appears and returns the same one in
            // later pieces, so the counts build up over the whole period.
            Days& own = days[textAt(person.get_object(), "user_id")];
            const Json* attendance = platform::json::find(person.get_object(), "attendance");
            if (attendance == nullptr || !attendance->is_object())
                continue;
            for (const auto& day : attendance->get_object()) {
                const QString status = day.value().is_object()
                                           ? textAt(day.value().get_object(), "status")
                                           : QString();
                // The texts must match the attendance report's exactly; a day with any other
                // status is added to none of the three counts.
                own.present += status == QLatin1String("Present") ? 1 : 0;
                own.half += status == QLatin1String("Half Day") ? 1 : 0;
                own.absent += status == QLatin1String("Absent") ? 1 : 0;
            }
        }
    }
    return days;
}

} // namespace

void EmployeeReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("employee_report"),
              [this](EndpointCall& call) { return report(call); });
}

// Checks the request first, then gathers cards and days for the whole business, and only then
// filters the employees. The filters therefore choose which rows are shown, without changing the
// figures in them.
JsonObject EmployeeReportEndpoints::report(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const QString type = call.fields.text("type").trimmed();
    static const QSet<QString> types{QStringLiteral("attendance"), QStringLiteral("work"),
                                     QStringLiteral("payment"), QStringLiteral("commission"),
                                     QStringLiteral("delivery")};
    if (!type.isEmpty() && !types.contains(type))
        throw RequestRefused(QStringLiteral("\"type\" is not a report type"));
    const std::optional<QDate> start = dayField(call, "start_date");
    const std::optional<QDate> end = dayField(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const QString only = call.fields.text("employee_id").trimmed();

    StandinStore& store = m_server.store();
    // The calls and the employee query below use this id instead of the caller's, so they all
    // cover the same business.
    const qint64 business = m_server.staff().businessOf(call.userId());

    // Every card of the period, read as the job card list answers it.
    QHash<qint64, Work> work;
    // The card list answers page by page, so it is asked until its own "total_page" is reached;
    // this counter has nothing to do with the page of the report.
    for (qint64 cardPage = 1;; ++cardPage) {
        JsonObject fields;
        fields["page"] = cardPage;
        if (start)
            fields["start_date"] = toJsonString(start->toString(kStoredDay));
        if (end)
            fields["end_date"] = toJsonString(end->toString(kStoredDay));
        const JsonObject answer =
            m_server.callAs(business, QStringLiteral("garage_shop_jobcard_list"), fields);
        const Json* data = platform::json::find(answer, "data");
        if (data != nullptr && data->is_array()) {
            for (const Json& value : data->get_array()) {
                if (!value.is_object())
                    continue;
                const JsonObject& card = value.get_object();
                const QString status = textAt(card, "status");
                // Compares only the beginning, so that "Cancelled" and "Canceled" are both left
                // out, before anything of the card is counted.
                if (status.startsWith(QLatin1String("Cancel")))
                    continue;
                // A delivered card also counts as completed, as does one that is "Ready"; any
                // other status left here is pending.
                const bool delivered = status == QLatin1String("Delivered");
                const bool completed = delivered || status == QLatin1String("Ready");
                // Worked out once per card and then credited in full to each assigned employee:
                // 500 received on a card with two people adds 500 to both, and so 1000 to the
                // summary. Commission differs, being only the entries that name the employee.
                const qint64 money = received(card);
                // Keeps the day of a stored time: "2023-05-03 10:20:00" becomes "2023-05-03",
                // which can be compared as text.
                const QString day = textAt(card, "created_at").left(10);
                for (const qint64 employee : assignedIds(card)) {
                    Work& own = work[employee];
                    ++own.total;
                    own.completed += completed ? 1 : 0;
                    own.delivered += delivered ? 1 : 0;
                    own.collection += money;
                    own.commission += itemCommission(card, employee);
                    if (day > own.lastActivity)
                        own.lastActivity = day;
                }
            }
        }
        const Json* total = platform::json::find(answer, "total_page");
        // Without a readable page count the loop ends after the first page instead of asking on
        // without end.
        const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
        if (cardPage >= pages)
            break;
    }

    const QHash<QString, Days> days = attendanceDays(m_server, business, start, end);
    // Every matching row is collected before paging, because the summary and the page count need
    // them all.
    QList<JsonObject> rows;
    qint64 present = 0, absent = 0, cards = 0, completed = 0, pending = 0, collection = 0,
           commission = 0;
    for (const QVariantMap& employee :
         store.rows(QStringLiteral("SELECT * FROM employees WHERE owner_id = ? ORDER BY id"),
                    {business})) {
        const qint64 id = employee.value(QStringLiteral("id")).toLongLong();
        const QString name = employee.value(QStringLiteral("name")).toString();
        const QString phone = employee.value(QStringLiteral("phone")).toString();
        const QString title = employee.value(QStringLiteral("job_title")).toString();
        // An employee stays when any one of name, phone or job title contains the search text.
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive) &&
            !phone.contains(search) && !title.contains(search, Qt::CaseInsensitive))
            continue;
        const auto user = store.row(
            QStringLiteral("SELECT id, email FROM users WHERE country_code = ? AND phone = ?"),
            {employee.value(QStringLiteral("country_code")), phone});
        // Employees are chosen by their user id, as the attendance list names them; one without
        // an account cannot be chosen and is reported without an id.
        const QString rowId = user ? user->value(QStringLiteral("id")).toString() : QString();
        if (!only.isEmpty() && only != rowId)
            continue;

        // The days as the attendance report answers them for the same employee and period.
        const Days own = days.value(rowId);
        const qint64 presentDays = own.present;
        const qint64 absentDays = own.absent;
        // Looked up by the employee row id, as the cards name their people, whereas the days above
        // go by user id. An employee on no card gets an all-zero record and keeps a row in the
        // report.
        const Work jobs = work.value(id);
        JsonObject row;
        row["employee_id"] = toJsonString(rowId);
        row["employee_name"] = toJsonString(name);
        row["mobile"] = toJsonString(phone);
        row["email"] =
            toJsonString(user ? user->value(QStringLiteral("email")).toString() : QString());
        row["job_title"] = toJsonString(title);
        row["present_days"] = presentDays;
        row["absent_days"] = absentDays;
        row["half_days"] = own.half;
        row["total_jobs"] = jobs.total;
        row["completed_jobs"] = jobs.completed;
        row["pending_jobs"] = jobs.total - jobs.completed;
        row["delivery_count"] = jobs.delivered;
        row["total_collection"] = Paise::toRupees(jobs.collection);
        row["commission_amount"] = Paise::toRupees(jobs.commission);
        row["last_activity_date"] = toJsonString(jobs.lastActivity);
        rows.append(std::move(row));
        // The totals add the paise values, not the rupees already written to the row, so no
        // rounding enters the sums.
        present += presentDays;
        absent += absentDays;
        cards += jobs.total;
        completed += jobs.completed;
        pending += jobs.total - jobs.completed;
        collection += jobs.collection;
        commission += jobs.commission;
    }

    JsonArray data;
    // With 23 rows, page 3 holds indexes 20 to 22; a page past the end gives an empty list while
    // the summary stays the same.
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject summary;
    // Counts the employees left after the search and the chosen employee, over all pages and not
    // just the one answered.
    summary["total_employee"] = qint64(rows.size());
    summary["present"] = present;
    summary["absent"] = absent;
    summary["total_job"] = cards;
    summary["completed_job"] = completed;
    summary["pending_job"] = pending;
    summary["total_collection"] = Paise::toRupees(collection);
    summary["total_commission"] = Paise::toRupees(commission);
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Employee report fetched"));
    // Rounds up, 23 rows giving (23 + 9) / 10 = 3, and answers at least 1 even for an empty
    // report.
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["summary"] = std::move(summary);
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
