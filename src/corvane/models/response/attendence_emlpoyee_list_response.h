// One day of attendance per employee: status, whether the employee is checked in now, the
// day's check-ins and the work and break totals. Read from "attendance_employee_list" and from
// the plain shape of "attendance_report"; the date-keyed shape of "attendance_report" is turned
// into the same records by attendanceReportFromAnswer below. Reading is strict: integers only
// where an integer is read, texts only where a text is read.
#pragma once

#include "platform/json/model.h"

#include <QMap>
#include <QStringList>

class QDate;

namespace corvane {

// One check-in of the day. Times of day as the server writes them; "-" for a time that does not
// exist yet (a check-out of "-" means the employee is still checked in).
struct AttendenceEmlpoyeeListDataCheckInHistory final {
    std::optional<QString> checkInTime{};
    std::optional<QString> checkOutTime{};
    std::optional<QString> totalWorkHours{};

    VELKORA_MODEL(AttendenceEmlpoyeeListDataCheckInHistory);
};

// One employee's day.
struct AttendenceEmlpoyeeListData final {
    std::optional<qint64> userId{};
    std::optional<QString> name{};
    std::optional<QString> role{};
    std::optional<QString> status{};
    std::optional<QString> date{};
    std::optional<qint64> isCheckIn{};
    std::optional<QList<AttendenceEmlpoyeeListDataCheckInHistory>> checkInHistory{};
    std::optional<QString> totalWorkTime{};
    std::optional<QString> totalBreakTime{};

    VELKORA_MODEL(AttendenceEmlpoyeeListData);
};

struct AttendenceEmlpoyeeListResponse final {
    std::optional<qint64> status{};
    std::optional<QList<AttendenceEmlpoyeeListData>> data{};

    VELKORA_MODEL(AttendenceEmlpoyeeListResponse);
};

// The records of an "attendance_report" answer, whichever shape it came in.
struct AttendanceReportRecords final {
    QList<AttendenceEmlpoyeeListData> records;
    // The day object of each record built from the date-keyed shape, for the activity log,
    // under "<user id>_<day key>".
    QMap<QString, platform::json::JsonObject> dayDetails;
    // One log line per element of the date-keyed shape that could not be read (left out).
    QStringList errors;
};

// The day key of a report: the end date written "dd-MM-yyyy" when it is an ISO date; otherwise
// its first three "-"-separated parts in reverse order ("05-03-2026" gives "2026-03-05"); when
// that gives nothing (no end date, fewer than three parts), `today` as "dd-MM-yyyy".
[[nodiscard]] QString attendanceDayKey(const QString& endDate, const QDate& today);

// Builds the report from a decoded "attendance_report" answer. The date-keyed shape ("status"
// the number 1, "data" a non-empty list whose first element is an object with "attendance")
// is transformed element by element; an element that fails is left out and named in `errors`.
// Otherwise, with "status" the number 1 and "data" a list, the answer is read by
// AttendenceEmlpoyeeListResponse::fromJson (which throws platform::json::ModelTypeError for a
// value of a wrong kind, a "status" of 1.0 included) and its data is the report when its status
// is 1. Any other answer gives an empty report.
[[nodiscard]] AttendanceReportRecords
attendanceReportFromAnswer(const platform::json::JsonObject& answer, const QString& endDate,
                           const QDate& today);

// Applies the report screen's name filter (records whose name contains it, ignoring case; an
// empty filter keeps all), then gives each record without a user id (null or 0) the id of the
// staff-list employee of the same name (trimmed, ignoring case, both not empty) when that id
// is not 0.
[[nodiscard]] QList<AttendenceEmlpoyeeListData>
filterAttendanceReport(QList<AttendenceEmlpoyeeListData> records, const QString& nameFilter,
                       const QList<AttendenceEmlpoyeeListData>& staff);

} // namespace corvane
