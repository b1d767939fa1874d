// Fixtures of the attendance tests: the API double with fake services and a fake clock at
// 1 March 2024 10:00, a window whose toasts can be read, prompts of the location helper that
// answer at once, and report, employee-list and leave answers built from small records.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "platform/json/json.h"
#include "support/open_requests.h"

#include <QByteArray>
#include <QDateTime>
#include <QLabel>
#include <QString>

#include <boost/json.hpp>

#include <memory>

namespace attendancetest {

using platform::json::JsonArray;
using platform::json::JsonObject;

inline const QString kEmployees = QStringLiteral("attendance_employee_list");
inline const QString kReport = QStringLiteral("attendance_report");
inline const QString kMark = QStringLiteral("check_in_check_out");
inline const QString kLeaves = QStringLiteral("leave_list");

// One session of a day: check-in and check-out as the server writes them ("-": still open).
inline JsonObject session(const char* in, const char* out) {
    JsonObject item;
    item["check_in_time"] = in;
    item["check_out_time"] = out;
    item["total_work_hours"] = "-";
    return item;
}

// A row of the flat shape (the employee list).
inline JsonObject flatRow(boost::json::value userId, const char* name, JsonArray sessions = {},
                          int isCheckIn = 0) {
    JsonObject row;
    row["user_id"] = userId;
    row["name"] = name;
    row["role"] = "Mechanic";
    row["status"] = sessions.empty() ? "Absent" : "Present";
    row["is_check_in"] = isCheckIn;
    row["check_in_history"] = std::move(sessions);
    row["total_work_time"] = "02 Hr 10 Min";
    row["total_break_time"] = "00 Hr 45 Min";
    return row;
}

// A row of the per-date shape: `days` is the "attendance" object keyed by date texts.
inline JsonObject datedRow(boost::json::value userId, const char* name, JsonObject days) {
    JsonObject row;
    row["user_id"] = userId;
    row["name"] = name;
    row["role"] = "Helper";
    row["attendance"] = std::move(days);
    return row;
}

inline JsonObject dayEntry(const char* status, JsonArray sessions = {}) {
    JsonObject entry;
    entry["status"] = status;
    entry["check_in_history"] = std::move(sessions);
    entry["total_work_time"] = "03 Hr 00 Min";
    entry["total_break_time"] = "00 Hr 30 Min";
    return entry;
}

inline QByteArray answer(JsonArray data, int status = 1) {
    JsonObject out;
    out["status"] = status;
    out["message"] = "ok";
    out["data"] = std::move(data);
    return hometest::jsonText(out);
}

// Three employees of today (1 March 2024) in the per-date shape.
inline QByteArray threeRows() {
    JsonArray data;
    for (const auto& [id, name] :
         {std::pair{7, "Asha Rao"}, std::pair{8, "asha kulkarni"}, std::pair{9, "Ravi Teja"}}) {
        JsonObject days;
        days["01-03-2024"] = dayEntry("Present", {session("09:00 AM", "-")});
        data.push_back(datedRow(id, name, days));
    }
    return answer(data);
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    Fixture() {
        env.fakes.preferences->setBool(corvane::Constants::kLocationDisclosureAccepted, true);
        corvane::LocationHelper::setPrompts({[]() -> QCoro::Task<bool> { co_return true; },
                                             []() -> QCoro::Task<> { co_return; },
                                             []() -> QCoro::Task<> { co_return; }});
        env.answer(kEmployees, answer({}));
        env.answer(kReport, answer({}));
        env.answer(kLeaves, answer({}));
    }
    // The loads a test does not wait for end here, against this test's server: one still
    // queued would be sent once the server is gone, to whatever listens on its port by then,
    // and its answer read by the next test.
    ~Fixture() {
        testsupport::endOpenRequests(env.server);
        corvane::LocationHelper::setPrompts({});
    }

    // Signs in as `loginType` with the user id `userId`.
    void signInAs(const char* loginType, qint64 userId) {
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                         QString::fromLatin1(loginType));
        env.fakes.preferences->setInt(QString(corvane::Constants::kUserId), userId);
    }
    // A controller that has not started (no first load, no timer).
    static std::shared_ptr<corvane::AttendanceController> bare() {
        return std::make_shared<corvane::AttendanceController>();
    }
    // The controller as the screens register it: the first load and the timer start.
    static std::shared_ptr<corvane::AttendanceController> registered() {
        return platform::state::Registry::instance().put<corvane::AttendanceController>(
            [] { return std::make_shared<corvane::AttendanceController>(); });
    }
    [[nodiscard]] int requests(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
};

// Names of the rows, in order.
inline QStringList namesOf(const QList<corvane::AttendenceEmlpoyeeListData>& rows) {
    QStringList out;
    for (const auto& row : rows)
        out.append(row.name.value_or(QStringLiteral("<none>")));
    return out;
}

// The time of day `hour`:`minute`:`second` on the fixed today.
inline QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(hometest::fixedNow().date(), QTime(hour, minute, second));
}

// The text of the label `name` under `root`; "<missing>" when there is none.
inline QString textOf(QWidget* root, const char* name) {
    auto* label = root->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace attendancetest
