// Reading the staff attendance report the way the attendance screens read it, beside a bare
// Boost.JSON parse of the same text: a per-date "attendance_report" answer of 1,000 employees,
// each with a week of days and three sessions on the report date, parsed, turned into report
// rows with the day entries kept for the activity log, then name-searched and given user ids
// from the employee list. The answer is generated here, so the run needs no files.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "platform/json/json.h"

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QApplication>
#include <QDate>

#include <string>

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

// Shared by the answer and the staff list, so each employee in the report has a counterpart in the
// list.
constexpr int kEmployees = 1000;
// The last of the seven days in the answer. The reading below also passes this day as the text
// "2026-03-15", so both have to change together.
const QDate kReportDay(2026, 3, 15);

JsonObject sessionOf(const char* in, const char* out, const char* hours) {
    JsonObject item;
    item["check_in_time"] = in;
    item["check_out_time"] = out;
    item["total_work_hours"] = hours;
    return item;
}

// Builds the same text on every call, so the two benchmarks parse equal bytes although each makes
// its own copy before its loop.
std::string reportText() {
    JsonArray data;
    for (int i = 0; i < kEmployees; ++i) {
        JsonObject days;
        // Counts down so the days are added oldest first, from 09-03-2026 to 15-03-2026.
        for (int back = 6; back >= 0; --back) {
            JsonObject entry;
            // Only the report day (back is 0) varies: employees 0, 7, 14 and so on are absent, 143
            // of the 1,000.
            entry["status"] = back == 0 && i % 7 == 0 ? "Absent" : "Present";
            entry["is_check_in"] = back == 0 && i % 3 == 0 ? 1 : 0;
            JsonArray sessions;
            sessions.push_back(sessionOf("09:00 AM", "12:30 PM", "03 Hr 30 Min"));
            sessions.push_back(sessionOf("01:15 PM", "04:00 PM", "02 Hr 45 Min"));
            sessions.push_back(sessionOf("04:20 PM", i % 3 == 0 ? "-" : "06:45 PM",
                                         i % 3 == 0 ? "-" : "02 Hr 25 Min"));
            entry["check_in_history"] = std::move(sessions);
            // Matches the three closed sessions: 3:30, 2:45 and 2:25 make 8:40, and the gaps of 45
            // and 20 minutes make the break of 1:05.
            entry["total_work_time"] = "08 Hr 40 Min";
            entry["total_break_time"] = "01 Hr 05 Min";
            days[kReportDay.addDays(-back).toString(QStringLiteral("dd-MM-yyyy")).toStdString()] =
                std::move(entry);
        }
        JsonObject row;
        // Every tenth employee has a text instead of a number as id, 100 in all. Both branches are
        // wrapped in a JSON value because the conditional needs one common type.
        row["user_id"] = i % 10 == 0 ? boost::json::value("x") : boost::json::value(1000 + i);
        row["name"] = "Employee " + std::to_string(i);
        row["role"] = "Mechanic";
        row["attendance"] = std::move(days);
        data.push_back(std::move(row));
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Attendance report";
    answer["data"] = std::move(data);
    return boost::json::serialize(answer);
}

// Numbers and names follow the same index as the answer: "Employee 10" has the id 1010 here, while
// the report carries "x" for him.
QList<corvane::AttendenceEmlpoyeeListData> staffList() {
    QList<corvane::AttendenceEmlpoyeeListData> staff;
    for (int i = 0; i < kEmployees; ++i) {
        corvane::AttendenceEmlpoyeeListData row;
        row.userId = 1000 + i;
        row.name = QStringLiteral("Employee %1").arg(i);
        staff.append(std::move(row));
    }
    return staff;
}

void BM_BareParseOfTheReport(benchmark::State& state) {
    const std::string text = reportText();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_ReadAndTransformTheReport(benchmark::State& state) {
    const std::string text = reportText();
    const auto staff = staffList();
    for (auto _ : state) {
        // The tree is parsed inside the loop, so the time includes all the work of the bare parse
        // and the difference is the app's part.
        const boost::json::value value = boost::json::parse(text);
        corvane::AttendanceReportRecords report = corvane::attendanceReportFromAnswer(
            value.as_object(), QStringLiteral("2026-03-15"), kReportDay);
        // Only the records are moved out; the day details stay in the report and are still used
        // below.
        auto rows = corvane::filterAttendanceReport(std::move(report.records), QString(), staff);
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(report.dayDetails);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    // The partner's name has to equal the function registered below.
    benchsupport::declare(
        state, {benchsupport::timeAgainst(
                   "Attendance report answer (1,000 employees), read, made rows and searched",
                   "BM_BareParseOfTheReport")});
}

} // namespace

BENCHMARK(BM_BareParseOfTheReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndTransformTheReport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // An already chosen platform is kept. This must precede the QApplication, which picks its
    // platform plugin when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
