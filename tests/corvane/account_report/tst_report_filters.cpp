// The shared report filters on a fake clock and the API double: the ranges of both preset
// families, every change of a filter in force loading page 1 at once (presets, picked range,
// clearing), the 500 ms search pause, and the range picker of the search row.
#include "support/test_registry.h"

#include "corvane/account_report/report_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/ui/date_range_picker.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

using areporttest::kPath;
using areporttest::makeReport;
using areporttest::PresetFamily;
using areporttest::ReportFilters;
using areporttest::settle;

// QTest::addColumn and QFETCH carry the family through the test tables as a QVariant, which needs
// the type known to Qt's meta-type system. The macro specialises a Qt template, so it has to stay
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(PresetFamily)

namespace {

// Gives the whole body as one text, so that a comparison also fails on an extra key, such as a
// "search" sent although the field is empty.
QString bodyText(const testsupport::RecordedRequest& request) {
    return QString::fromUtf8(hometest::jsonText(hometest::bodyOf(request)));
}

} // namespace

// Drives the filters of a test report directly and reads the outcome from the requests that reach
// the API double. The environment is declared before the report in each test, so the report is
// destroyed first. Where a count matters, settle() comes before it: waitForRequestsTo() shows that
// a request arrived, but a surplus one would show up only afterwards.
class ReportFiltersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. The lock is reset through a
    // static call and belongs to no single test, so one that stopped at a failed check could
    // otherwise leave it set for the next.
    void init() { corvane::AppDialogHelper::resetLock(); }

    // Each preset sets its range and label and loads page 1 at once, in both families.
    void presetRanges_data() {
        QTest::addColumn<PresetFamily>("family");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        const QDateTime march15(QDate(2024, 3, 15), QTime(10, 0));
        const QDateTime feb15(QDate(2024, 2, 15), QTime(18, 30));
        const QDateTime jan10(QDate(2024, 1, 10), QTime(9, 0));
        const auto A = PresetFamily::A;
        const auto B = PresetFamily::B;
        // Family A counts today as one of the seven days: 15 - 6 = 9 March.
        QTest::newRow("A last 7 days")
            << A << march15 << "Last 7 Days" << QDate(2024, 3, 9) << QDate(2024, 3, 15);
        // Family B goes back seven whole days from today: 15 - 7 = 8 March, so the range covers
        // eight dates.
        QTest::newRow("B last 7 days")
            << B << march15 << "Last 7 Days" << QDate(2024, 3, 8) << QDate(2024, 3, 15);
        // The same difference across a month end: 29 days before 15 March is 15 February, because
        // February 2024 has 29 days. Family B goes back 30 days and starts on the 14th.
        QTest::newRow("A last 30 days")
            << A << march15 << "Last 30 Days" << QDate(2024, 2, 15) << QDate(2024, 3, 15);
        QTest::newRow("B last 30 days")
            << B << march15 << "Last 30 Days" << QDate(2024, 2, 14) << QDate(2024, 3, 15);
        // Family A runs to the last day of the month, here two weeks after the clock's date.
        QTest::newRow("A this month, leap February")
            << A << feb15 << "This Month" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("B this month ends today")
            << B << feb15 << "This Month" << QDate(2024, 2, 1) << QDate(2024, 2, 15);
        // Going back from January has to change the year too: 10 January 2024 gives December 2023,
        // in full for both families.
        QTest::newRow("A last month in January")
            << A << jan10 << "Last Month" << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("B last month in January")
            << B << jan10 << "Last Month" << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        // Half an hour into 1 March the day before is 29 February, so the step back must cross the
        // month end and respect the leap year. Start and end are the same date.
        QTest::newRow("A yesterday on the first")
            << A << QDateTime(QDate(2024, 3, 1), QTime(0, 30)) << "Yesterday" << QDate(2024, 2, 29)
            << QDate(2024, 2, 29);
        QTest::newRow("B yesterday on the first")
            << B << QDateTime(QDate(2024, 3, 1), QTime(0, 30)) << "Yesterday" << QDate(2024, 2, 29)
            << QDate(2024, 2, 29);
        QTest::newRow("A today") << A << march15 << "Today" << QDate(2024, 3, 15)
                                 << QDate(2024, 3, 15);
        QTest::newRow("B today") << B << march15 << "Today" << QDate(2024, 3, 15)
                                 << QDate(2024, 3, 15);
    }
    void presetRanges() {
        QFETCH(PresetFamily, family);
        QFETCH(QDateTime, now);
        QFETCH(QString, label);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        hometest::ApiEnvironment env;
        // The ranges are worked out from this clock, so it has to be set before the preset is
        // chosen.
        env.clock.setDateTime(now);
        // Choosing a preset sends its request at once, so the answer must be in place beforehand.
        env.server.setAnswer(kPath, testsupport::FakeAnswer::json(areporttest::answer({1})));
        auto report = makeReport(family);

        // True means that the label was recognised; handlerIgnoresOtherLabels() checks the false
        // case.
        QVERIFY(report->filters.choosePreset(label));
        QCOMPARE(report->filters.presetLabel->get(), label);
        // The dates are optional, and QCOMPARE wants the same type on both sides. An unset date
        // differs from a set one and fails here.
        QCOMPARE(report->filters.startDate->get(), std::optional<QDate>(start));
        QCOMPARE(report->filters.endDate->get(), std::optional<QDate>(end));

        QVERIFY(env.server.waitForRequestsTo(kPath, 1));
        settle(env.server);
        const auto requests = env.server.requestsTo(kPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(hometest::textOf(requests.first(), "page"), QStringLiteral("1"));
        QCOMPARE(hometest::textOf(requests.first(), "start_date"),
                 start.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(hometest::textOf(requests.first(), "end_date"),
                 end.toString(QStringLiteral("yyyy-MM-dd")));
        // Nothing of this report is still on its way when it goes.
        QTRY_VERIFY(areporttest::answersRead());
    }

    // "Custom Range" (which the picker handles) and unknown texts change nothing and load
    // nothing, in both families.
    void handlerIgnoresOtherLabels_data() {
        QTest::addColumn<PresetFamily>("family");
        QTest::addColumn<QString>("label");
        // Four labels for two families make eight rows; addRow() formats the family letter into
        // the row name.
        for (const auto family : {PresetFamily::A, PresetFamily::B}) {
            const char* name = family == PresetFamily::A ? "A" : "B";
            QTest::addRow("%s custom range", name) << family << "Custom Range";
            QTest::addRow("%s unknown", name) << family << "Next Week";
            // Labels are matched with their case: "Today" is a preset, "today" is not.
            QTest::addRow("%s lower case", name) << family << "today";
            QTest::addRow("%s empty", name) << family << "";
        }
    }
    void handlerIgnoresOtherLabels() {
        QFETCH(PresetFamily, family);
        QFETCH(QString, label);
        hometest::ApiEnvironment env;
        auto report = makeReport(family);
        QVERIFY(!report->filters.choosePreset(label));
        QVERIFY(report->filters.presetLabel->get().isEmpty());
        QVERIFY(!report->filters.startDate->get());
        // Without this wait a count of zero could pass merely because a request had not arrived
        // yet.
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 0);
    }

    // Typing collapses into one load 500 ms after the last change; clearing the field loads
    // once without "search".
    void searchPause() {
        hometest::ApiEnvironment env;
        env.server.setAnswer(kPath, testsupport::FakeAnswer::json(areporttest::answer({1})));
        auto report = makeReport(PresetFamily::A);

        // Timeline of the pause: "ab" at 0 ms, "abc" at 300 ms, so the load is due at 800 ms. A
        // pause that did not restart would fire at 500 ms and be caught by the check at 799 ms;
        // the last millisecond then releases one load.
        report->filters.onSearchChanged(QStringLiteral("ab"));
        // The text is stored at once; the pause delays the load alone.
        QCOMPARE(report->filters.searchText->get(), QStringLiteral("ab"));
        env.clock.advance(300);
        report->filters.onSearchChanged(QStringLiteral("abc"));
        env.clock.advance(499);
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 0);
        env.clock.advance(1);
        QVERIFY(env.server.waitForRequestsTo(kPath, 1));
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 1);
        QCOMPARE(bodyText(env.server.requestsTo(kPath).at(0)),
                 QStringLiteral(R"({"page":1,"search":"abc"})"));

        // Clearing goes through the same 500 ms pause as typing. The empty text then leaves the
        // "search" key out of the body instead of sending it empty.
        report->filters.onSearchChanged(QString());
        env.clock.advance(500);
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 2);
        QCOMPARE(bodyText(env.server.requestsTo(kPath).at(1)), QStringLiteral(R"({"page":1})"));
        QTRY_VERIFY(areporttest::answersRead());
    }

    // Closing the report drops a pending search load.
    void closeDropsPendingSearch() {
        hometest::ApiEnvironment env;
        auto report = makeReport(PresetFamily::B);
        report->filters.onSearchChanged(QStringLiteral("x"));
        // The report object stays alive until the test ends, so it is close() and not the
        // destructor that has to cancel the load.
        report->close();
        // Twice the pause, so a load still pending would have been sent by now.
        env.clock.advance(1000);
        settle(env.server);
        QCOMPARE(env.server.requestsTo(kPath).size(), 0);
    }

    // Clearing the period reloads page 1 at once without dates and keeps the search.
    void clearingKeepsSearch() {
        hometest::ApiEnvironment env;
        env.server.setAnswer(kPath, testsupport::FakeAnswer::json(areporttest::answer({1})));
        auto report = makeReport(PresetFamily::A);
        // Set directly and not through onSearchChanged(), so that the first request to expect is
        // the one caused by the range.
        report->filters.searchText->set(QStringLiteral("tyre"));
        report->filters.setCustomRange(QDate(2024, 2, 1), QDate(2024, 2, 10));
        QCOMPARE(report->filters.presetLabel->get(), QStringLiteral("Custom Range"));
        QVERIFY(env.server.waitForRequestsTo(kPath, 1));
        settle(env.server);
        QCOMPARE(
            bodyText(env.server.requestsTo(kPath).at(0)),
            QStringLiteral(
                R"({"page":1,"search":"tyre","start_date":"2024-02-01","end_date":"2024-02-10"})"));

        report->filters.clearDateFilter();
        QVERIFY(report->filters.presetLabel->get().isEmpty());
        QVERIFY(!report->filters.startDate->get() && !report->filters.endDate->get());
        QCOMPARE(report->filters.searchText->get(), QStringLiteral("tyre"));
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        settle(env.server);
        QCOMPARE(bodyText(env.server.requestsTo(kPath).at(1)),
                 QStringLiteral(R"({"page":1,"search":"tyre"})"));
        QTRY_VERIFY(areporttest::answersRead());
    }

    // The search row's picker offers 1 January 2000 to 1 January 2100, opens on the stored
    // period, and a confirmed range becomes "Custom Range" and loads page 1.
    void rangePickerOfTheRow() {
        hometest::ApiEnvironment env;
        env.server.setAnswer(kPath, testsupport::FakeAnswer::json(areporttest::answer({1})));
        hometest::AppWindow app;
        app.window.resize(900, 700);
        auto report = makeReport(PresetFamily::B);
        // Stored before the row is built, so that the picker has a period to open on. It sends the
        // first request, which makes the confirmed range the second one, at index 1.
        report->filters.setCustomRange(QDate(2024, 2, 5), QDate(2024, 2, 20));
        QVERIFY(env.server.waitForRequestsTo(kPath, 1));
        settle(env.server);

        // Filled in by the page builder below and null until the navigator has run it, hence the
        // check after the event rounds.
        corvane::GenericSearchFilterRow* row = nullptr;
        app.navigator.push(
            [&](const platform::nav::RouteSettings&) -> QWidget* {
                corvane::GenericSearchFilterRow::Config config;
                config.searchQuery = report->filters.searchText;
                config.onSearchChanged = [&](const QString& t) {
                    report->filters.onSearchChanged(t);
                };
                config.showDateFilter = true;
                // Ties the row's date control to the report in both directions: the picker opens
                // on the report's period, and a confirmed range comes back to it.
                config.date = report->filters.binding();
                row = new corvane::GenericSearchFilterRow(config);
                return row;
            },
            QStringLiteral("reportPage"));
        app.window.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(row != nullptr);

        QTest::mouseClick(row->dateControl()->dropdown()->calendarButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QList<corvane::WebMenuItem*> items = row->dateControl()->dropdown()->menuItems();
        // Guards the index below: the range entry is the seventh and last, so a changed menu fails
        // here rather than at a wrong click.
        QCOMPARE(items.size(), 7);
        QTest::mouseClick(items.at(6), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // The cast gives null when nothing or another kind of dialog is on top, so the check
        // covers both.
        auto* picker =
            qobject_cast<platform::ui::DateRangePickerDialog*>(app.overlays->topModalContent());
        QVERIFY(picker != nullptr);
        QCOMPARE(picker->start(), std::optional<QDate>(QDate(2024, 2, 5)));
        QCOMPARE(picker->end(), std::optional<QDate>(QDate(2024, 2, 20)));
        QCOMPARE(picker->startCalendar()->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(picker->endCalendar()->maximumDate(), QDate(2100, 1, 1));

        // The new period lies wholly before the stored one. With the start chosen first, 3 January
        // to 20 February is still in order; the end first would put 9 January before 5 February
        // for a moment.
        picker->chooseStart(QDate(2024, 1, 3));
        picker->chooseEnd(QDate(2024, 1, 9));
        // Choosing dates must not load by itself. Had the new start been sent at once, the request
        // at index 1 would still end on 2024-02-20 and fail below.
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        QVERIFY(env.server.waitForRequestsTo(kPath, 2));
        settle(env.server);
        QCOMPARE(report->filters.presetLabel->get(), QStringLiteral("Custom Range"));
        QCOMPARE(hometest::textOf(env.server.requestsTo(kPath).at(1), "start_date"),
                 QStringLiteral("2024-01-03"));
        QCOMPARE(hometest::textOf(env.server.requestsTo(kPath).at(1), "end_date"),
                 QStringLiteral("2024-01-09"));
        QTRY_VERIFY(areporttest::answersRead());
        corvane::AppDialogHelper::resetLock();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it
// for the meta-object to be built.
VELKORA_TEST(ReportFiltersTest)
#include "tst_report_filters.moc"
