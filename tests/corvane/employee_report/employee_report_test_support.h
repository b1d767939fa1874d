// Fixtures of the employee report tests: the API double with a fake clock (1 March 2024,
// 10:00), a window for sheets and toasts, the sign-in as an owner or an employee, and answers
// of "employee_report" and "attendance_employee_list".
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/widget/screen/report/controllers/employee_report_controller.h"
#include "platform/async/fire_and_forget.h"
#include "support/open_requests.h"

#include <QStringList>

#include <memory>

namespace employeereporttest {

inline const QString kReport = QStringLiteral("employee_report");
inline const QString kChoices = QStringLiteral("attendance_employee_list");

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    void signInAs(const char* loginType, qint64 userId = 0) {
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QString::fromLatin1(loginType));
        if (userId > 0)
            env.fakes.preferences->setInt(corvane::Constants::kUserId, userId);
    }
    [[nodiscard]] QStringList bodies(const QString& endpoint) const {
        QStringList out;
        for (const auto& request : env.requestsTo(endpoint))
            out.append(hometest::jsonText(hometest::bodyOf(request)));
        return out;
    }
    // Waits until `count` requests reached `endpoint`, then until the app has read every answer
    // the server does not hold back (and those of what reading them asked for): a check that an
    // answer changed nothing, or a count of the requests that follow, starts from there. A
    // round trip alone proves what was sent, not what was read; and a page asked for again while
    // the same page is still on its way joins it instead of being sent.
    bool settle(const QString& endpoint, int count) {
        if (!env.server.waitForRequestsTo(QStringLiteral("/api/") + endpoint, count))
            return false;
        return env.server.roundTrip() && testsupport::endOpenRequests(env.server);
    }
};

// Rows named "<prefix><n>" with ids first..; `totalPages` 0 leaves "total_page" out.
inline QByteArray reportAnswer(int count, int firstId = 1, int totalPages = 1,
                               const char* prefix = "Employee ", bool summary = true) {
    platform::json::JsonArray rows;
    for (int i = 0; i < count; ++i) {
        platform::json::JsonObject row;
        row["employee_id"] = QString::number(firstId + i).toStdString();
        row["employee_name"] =
            (QString::fromLatin1(prefix) + QString::number(firstId + i)).toStdString();
        row["total_jobs"] = 2;
        rows.push_back(row);
    }
    platform::json::JsonObject answer;
    answer["status"] = 1;
    if (totalPages > 0)
        answer["total_page"] = totalPages;
    if (summary) {
        platform::json::JsonObject s;
        s["total_employee"] = count;
        s["total_collection"] = 1250.5;
        answer["summary"] = s;
    }
    answer["data"] = rows;
    return hometest::jsonText(answer);
}

// Starts a task and sets *done when it has ended.
inline void start(QCoro::Task<> task, std::shared_ptr<bool> done) {
    const auto watch = [](QCoro::Task<> running, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(running);
        *flag = true;
    };
    platform::async::fireAndForget(watch(std::move(task), std::move(done)));
}

inline QStringList names(const corvane::EmployeeReportController& c) {
    QStringList out;
    for (const auto& row : c.reportList.get())
        out.append(row.employeeName.value_or(QString()));
    return out;
}

} // namespace employeereporttest
