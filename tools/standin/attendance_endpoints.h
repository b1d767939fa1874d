// Attendance and leave of a business's employees: the day's list of employees with their
// sessions ("attendance_employee_list"), the report per date for a range ("attendance_report",
// keyed "dd-MM-yyyy" per employee), the check-in or check-out of the caller or of a named
// employee ("check_in_check_out"), leave requests ("leave_list", "leave_add",
// "leave_status_update", "leave_delete"), and the report's export links (a PDF or a
// spreadsheet, fetched with the session token in the query).
//
// Employees are the business's employee rows; one that signs in is known by the user whose
// number it carries, and "user_id" is that user's id (null for a row without an account).
// The first call of a demo business seeds a week of past sessions and a few leave requests;
// a new business has only the sessions its employees marked.
#pragma once

#include "platform/json/json.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QHttpServerRequest;
class QHttpServerResponder;

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class AttendanceEndpoints final {
public:
    explicit AttendanceEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    // Whether `endpoint` is answered by this class for the caller's own login (an employee
    // checks itself in, files its own leave), not only for its business.
    [[nodiscard]] static bool isPersonal(const QString& endpoint);
    // The two export links, served by GET.
    [[nodiscard]] static bool isExport(const QString& endpoint);
    void serve(const QString& endpoint, const QHttpServerRequest& request,
               QHttpServerResponder& responder);

private:
    // Who calls: the business, and the caller's own employee row (0 for the owner).
    struct Caller {
        qint64 business = 0;
        qint64 employee = 0;
    };
    Caller callerOf(qint64 userId);
    void ensureTables(qint64 business);
    QList<QVariantMap> employeesOf(qint64 business);
    qint64 userOf(const QVariantMap& employee);
    // The entry of one employee on one day: status, sessions and totals.
    platform::json::JsonObject dayEntry(qint64 employee, const QDate& day);
    platform::json::JsonObject employeeRow(const QVariantMap& employee, const QDate& day);

    platform::json::JsonObject employeeList(EndpointCall& call);
    platform::json::JsonObject report(EndpointCall& call);
    platform::json::JsonObject mark(EndpointCall& call);
    platform::json::JsonObject leaveList(EndpointCall& call);
    platform::json::JsonObject leaveAdd(EndpointCall& call);
    platform::json::JsonObject leaveStatus(EndpointCall& call);
    platform::json::JsonObject leaveDelete(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
