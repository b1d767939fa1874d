/*
 * Checks the date presets, the formatting and the parsing of DatePresetHelper against fixed dates.
 * The preset cases go through run(), which turns a preset name into a call and records what the
 * callback got, so one table serves all six presets. A FakeClock put in force by a ScopedClock
 * supplies "now", so expected dates do not depend on the day of the run; formatting, parsing and
 * the custom range work on given values and set no clock. Slots ending in _data fill the rows that
 * Qt Test feeds to the slot of the same name without the suffix.
 */
#include "corvane/utils/helper/date_preset_helper.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using corvane::DatePresetHelper;

namespace {

// What the callback delivered. The dates start out invalid and the count at 0, so a callback that
// did not run cannot pass for a real period.
struct Period {
    QDate start;
    QDate end;
    QString label;
    int calls = 0;
};

// The callback writes into a local by reference, so this relies on the helper calling it before it
// returns. A preset name that matches no branch comes back with calls at 0, which the count check
// in presets() reports.
Period run(const QString& preset) {
    Period period;
    const DatePresetHelper::Callback record = [&period](const QDate& start, const QDate& end,
                                                        const QString& label) {
        period.start = start;
        period.end = end;
        period.label = label;
        ++period.calls;
    };
    if (preset == "today")
        DatePresetHelper::setToday(record);
    else if (preset == "yesterday")
        DatePresetHelper::setYesterday(record);
    else if (preset == "last7")
        DatePresetHelper::setLast7Days(record);
    else if (preset == "last30")
        DatePresetHelper::setLast30Days(record);
    else if (preset == "thisMonth")
        DatePresetHelper::setThisMonth(record);
    else if (preset == "lastMonth")
        DatePresetHelper::setLastMonth(record);
    return period;
}

} // namespace

class DatePresetHelperTest : public QObject {
    Q_OBJECT

private slots:
    void presets_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("label");

        const QDateTime march10(QDate(2025, 3, 10), QTime(9, 30));
        QTest::newRow("today") << march10 << "today" << QDate(2025, 3, 10) << QDate(2025, 3, 10)
                               << "Today";
        // Five past midnight on 1 March: one day back leaves the month, and as 2025 is no leap
        // year it lands on 28 February.
        QTest::newRow("yesterday across a month")
            << QDateTime(QDate(2025, 3, 1), QTime(0, 5)) << "yesterday" << QDate(2025, 2, 28)
            << QDate(2025, 2, 28) << "Yesterday";
        // Both ends count, so the start is today minus 6: 4 to 10 March are seven days.
        QTest::newRow("last 7 days is seven calendar days")
            << march10 << "last7" << QDate(2025, 3, 4) << QDate(2025, 3, 10) << "Last 7 Days";
        QTest::newRow("last 7 days on 15 March")
            << QDateTime(QDate(2025, 3, 15), QTime(23, 59)) << "last7" << QDate(2025, 3, 9)
            << QDate(2025, 3, 15) << "Last 7 Days";
        // Today minus 29: ten days in March and twenty in February (9 to 28) make thirty.
        QTest::newRow("last 30 days")
            << march10 << "last30" << QDate(2025, 2, 9) << QDate(2025, 3, 10) << "Last 30 Days";
        // The end is the last day of the month, not today: the 10th still gives the 29th.
        QTest::newRow("this month, leap February")
            << QDateTime(QDate(2024, 2, 10), QTime(12, 0)) << "thisMonth" << QDate(2024, 2, 1)
            << QDate(2024, 2, 29) << "This Month";
        // The month after December lies in the next year, so an end found through "month + 1" has
        // to carry into the year.
        QTest::newRow("this month, December")
            << QDateTime(QDate(2025, 12, 31), QTime(23, 0)) << "thisMonth" << QDate(2025, 12, 1)
            << QDate(2025, 12, 31) << "This Month";
        QTest::newRow("last month, leap February")
            << QDateTime(QDate(2024, 3, 1), QTime(8, 0)) << "lastMonth" << QDate(2024, 2, 1)
            << QDate(2024, 2, 29) << "Last Month";
        // The year must step back along with the month.
        QTest::newRow("last month in January is December before")
            << QDateTime(QDate(2025, 1, 15), QTime(8, 0)) << "lastMonth" << QDate(2024, 12, 1)
            << QDate(2024, 12, 31) << "Last Month";
        // April has no 31st, so keeping the day number while stepping back a month would give no
        // valid date.
        QTest::newRow("last month from the 31st")
            << QDateTime(QDate(2025, 5, 31), QTime(8, 0)) << "lastMonth" << QDate(2025, 4, 1)
            << QDate(2025, 4, 30) << "Last Month";
    }
    void presets() {
        QFETCH(QDateTime, now);
        QFETCH(QString, preset);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, label);
        // Declared before the scope that refers to it: destruction runs in reverse, so the
        // override ends while the clock still exists.
        platform::async::FakeClock clock(now);
        platform::async::ScopedClock scoped(clock);
        const Period period = run(preset);
        QCOMPARE(period.calls, 1);
        QCOMPARE(period.start, start);
        QCOMPARE(period.end, end);
        QCOMPARE(period.label, label);
    }

    // Day steps are calendar days even where the wall clock jumps: 24 hours back from just
    // after midnight following a 23-hour day lands two calendar days back.
    void daysAreCalendarDaysAcrossAClockChange() {
        const QTimeZone berlin("Europe/Berlin");
        // Without zone data the zone is invalid and the case could not show the 23-hour day, so it
        // is skipped, not failed.
        if (!berlin.isValid())
            QSKIP("no time zone data");
        // 31 March 2024 has 23 hours in Berlin.
        const QDateTime justAfterMidnight(QDate(2024, 4, 1), QTime(0, 30), berlin);
        // 00:30 on 1 April is 22:30 UTC on 31 March; 24 hours earlier is 23:30 local time on 30
        // March, because the clock was an hour behind then. The expected answer is 31 March.
        platform::async::FakeClock clock(justAfterMidnight);
        platform::async::ScopedClock scoped(clock);
        const Period period = run("yesterday");
        QCOMPARE(period.start, QDate(2024, 3, 31));
        QCOMPARE(period.end, QDate(2024, 3, 31));
    }

    // A start after the end is passed on as given, neither swapped nor refused.
    void customRangeKeepsTheGivenOrder() {
        Period period;
        DatePresetHelper::setCustomRange(
            QDate(2025, 3, 20), QDate(2025, 3, 1),
            [&period](const QDate& start, const QDate& end, const QString& label) {
                // Fills the members by position, so this list must follow the order in which
                // Period declares them.
                period = {start, end, label, 1};
            });
        QCOMPARE(period.start, QDate(2025, 3, 20));
        QCOMPARE(period.end, QDate(2025, 3, 1));
        QCOMPARE(period.label, QStringLiteral("Custom Range"));
    }

    void formatDate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << QDate(2025, 7, 5) << "2025-07-05";
        QTest::newRow("two digits") << QDate(2025, 12, 31) << "2025-12-31";
        // An invalid date formats to empty text.
        QTest::newRow("invalid") << QDate() << "";
    }
    void formatDate() {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(DatePresetHelper::formatDate(date), text);
    }

    void formatDateIgnoresTheTime() {
        QCOMPARE(DatePresetHelper::formatDate(QDateTime(QDate(2025, 7, 5), QTime(23, 59))),
                 QStringLiteral("2025-07-05"));
    }

    void parseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: nothing
        QTest::newRow("day first with dashes") << "15-03-2025" << QDate(2025, 3, 15);
        QTest::newRow("iso date") << "2025-03-15" << QDate(2025, 3, 15);
        QTest::newRow("iso date-time") << "2025-03-15T10:30:00" << QDate(2025, 3, 15);
        QTest::newRow("date-time with a blank") << "2025-03-15 10:30:00" << QDate(2025, 3, 15);
        QTest::newRow("slashes") << "15/03/2025" << QDate(2025, 3, 15);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("null text") << "null" << QDate();
        QTest::newRow("garbage") << "soon" << QDate();
        // Fits the day-month-year pattern but is no real date: it must give nothing, not roll over
        // to 3 March.
        QTest::newRow("impossible day") << "31-02-2025" << QDate();
        QTest::newRow("impossible iso") << "2025-02-31" << QDate();
    }
    void parseDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const std::optional<QDate> parsed = DatePresetHelper::parseDate(text);
        // An invalid date in the table stands for "no value"; returning here keeps the code below
        // from reading an empty optional.
        if (!date.isValid()) {
            QVERIFY(!parsed.has_value());
            return;
        }
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, date);
    }

    // Qt tells a null QString from an empty one, so this is a case beside the "empty" row.
    void parseDateOfANullText() { QVERIFY(!DatePresetHelper::parseDate(QString()).has_value()); }
};

// The moc include that follows is needed because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there.
VELKORA_TEST(DatePresetHelperTest)
#include "tst_date_preset_helper.moc"
