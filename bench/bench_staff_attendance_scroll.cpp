// The owner's staff attendance report with 1,000 employees: the rows handed to the shown
// screen with the cards of the first page laid out, and one scroll step of the list, so a
// frame's cost can be read from the step's time. Each run reports the rows held and the cards
// alive, which stay flat however far the list scrolls. The rows are generated here; the
// screen's own opening loads go to a closed port, so nothing reloads while it is measured.
#include "bench_figures.h"
#include "bench_options.h"

#include "corvane/core/constants.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScrollBar>

namespace {

using corvane::AttendenceEmlpoyeeListData;
using corvane::PagedListView;
using Session = corvane::AttendenceEmlpoyeeListDataCheckInHistory;

constexpr int kEmployees = 1000;

QList<AttendenceEmlpoyeeListData> staffRows() {
    QList<AttendenceEmlpoyeeListData> rows;
    for (int i = 0; i < kEmployees; ++i) {
        AttendenceEmlpoyeeListData row;
        row.userId = 1000 + i;
        row.name = QStringLiteral("Employee %1").arg(i);
        row.role = QStringLiteral("Mechanic");
        row.date = QStringLiteral("15-03-2026");
        const bool absent = i % 7 == 0;
        row.status = absent ? QStringLiteral("Absent") : QStringLiteral("Present");
        row.isCheckIn = i % 3 == 0 ? 1 : 0;
        if (!absent)
            row.checkInHistory =
                QList<Session>{Session{QStringLiteral("09:00 AM"), QStringLiteral("12:30 PM"), {}},
                               Session{QStringLiteral("01:15 PM"), QStringLiteral("-"), {}}};
        row.totalWorkTime = QStringLiteral("06 Hr 15 Min");
        rows.append(std::move(row));
    }
    return rows;
}

// The staff report of an owner in a window, its opening loads failed against a closed port.
struct Shown {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::config::AppConfig::ScopedOverride closed{QStringLiteral("http://127.0.0.1:1"),
                                                       QStringLiteral("http://127.0.0.1:1")};
    QMainWindow window;
    corvane::StaffAttendanceListScreen* screen = nullptr;

    Shown() {
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("garage"));
        auto* attendance = new corvane::AttendanceScreen();
        screen = qobject_cast<corvane::StaffAttendanceListScreen*>(attendance->view());
        window.setCentralWidget(attendance);
        window.resize(480, 900);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ~Shown() {
        delete window.takeCentralWidget();
        platform::state::Registry::instance().removeAll();
        platform::services::Services::instance().reset();
    }
};

void report(benchmark::State& state, const Shown& shown) {
    state.counters["rows"] = double(shown.screen->controller()->reportList.size());
    state.counters["cards"] = shown.screen->list()->builtCardCount();
}

void BM_StaffReportShowFirstPage(benchmark::State& state) {
    Shown shown;
    const QList<AttendenceEmlpoyeeListData> rows = staffRows();
    auto& list = shown.screen->controller()->reportList;
    for (auto _ : state) {
        list.assignAll(rows);
        shown.screen->list()->layoutNow();
    }
    report(state, shown);
    benchsupport::declare(state, {benchsupport::timeReported(
                                     "Staff attendance list of 1,000 employees: rows handed in "
                                     "and the first page shown")});
}

void BM_StaffReportScrollStep(benchmark::State& state) {
    Shown shown;
    shown.screen->controller()->reportList.assignAll(staffRows());
    PagedListView* list = shown.screen->list();
    list->layoutNow();
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + 240;
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->layoutNow();
    }
    report(state, shown);
    benchsupport::declare(
        state,
        {benchsupport::timeUnder("Staff attendance list of 1,000 employees: one scroll step", 16),
         benchsupport::counterReported("Staff attendance list of 1,000 employees: cards alive",
                                       "cards", "cards")});
}

} // namespace

BENCHMARK(BM_StaffReportShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffReportScrollStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
