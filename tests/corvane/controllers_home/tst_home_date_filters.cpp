/*
 * Feeds fixed clock times and ready-made server answers to the home's date presets and its version
 * check, and compares the results. The date cases are pure calls: a preset and a moment go in, a
 * start, an end and a label come out. The version cases first exercise the comparison of two
 * version texts, then the reading of an answer, and finally the whole check against a fake server.
 * Functions ending in `_data` fill the table whose rows Qt Test hands, one at a time, to the
 * function of the same name without the suffix.
 */
#include "home_test_support.h"

#include "corvane/widget/controllers/home_date_filters.h"
#include "corvane/widget/controllers/version_check_helper.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::HomeDateFilters;
using corvane::HomeDatePreset;
using corvane::VersionCheckHelper;

// Lets the preset be stored in a QVariant, which is how a test table keeps its cells. It has to
// stand outside any namespace and ahead of the first `addColumn<HomeDatePreset>`.
Q_DECLARE_METATYPE(corvane::HomeDatePreset)

// The named ranges of the home's date bars and the dates they send.
class HomeDatePresetTest : public QObject {
    Q_OBJECT
private slots:
    void presetRanges_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<HomeDatePreset>("preset");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // Half past midnight on the day after a leap day: going back one day changes the month and
        // must land on 29 February, not 28.
        const QDateTime leapFirst(QDate(2024, 3, 1), QTime(0, 30));
        const QDateTime midJanuary(QDate(2024, 1, 15), QTime(23, 59));
        const QDateTime april(QDate(2023, 4, 10), QTime(12, 0));
        QTest::newRow("today") << leapFirst << HomeDatePreset::Today << QDate(2024, 3, 1)
                               << QDate(2024, 3, 1);
        QTest::newRow("yesterday on the 1st")
            << leapFirst << HomeDatePreset::Yesterday << QDate(2024, 2, 29) << QDate(2024, 2, 29);
        // Both ends count, so the start is six days back: 24 to 29 February are six days, and 1
        // March is the seventh.
        QTest::newRow("last 7 days, leap year")
            << leapFirst << HomeDatePreset::Last7Days << QDate(2024, 2, 24) << QDate(2024, 3, 1);
        // Again with both ends counted: the 29 days of February 2024 plus 1 March make 30, so the
        // start is 29 days back.
        QTest::newRow("last 30 days")
            << leapFirst << HomeDatePreset::Last30Days << QDate(2024, 2, 1) << QDate(2024, 3, 1);
        QTest::newRow("last month, leap February")
            << leapFirst << HomeDatePreset::LastMonth << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        // The month before January lies in the year before, so year and month must change
        // together.
        QTest::newRow("last month in January")
            << midJanuary << HomeDatePreset::LastMonth << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        // The range runs to the last day of the month and not to the current day: on 10 April it
        // already ends on 30 April.
        QTest::newRow("this month in April")
            << april << HomeDatePreset::ThisMonth << QDate(2023, 4, 1) << QDate(2023, 4, 30);
        QTest::newRow("last month from April")
            << april << HomeDatePreset::LastMonth << QDate(2023, 3, 1) << QDate(2023, 3, 31);
    }
    void presetRanges() {
        QFETCH(QDateTime, now);
        QFETCH(HomeDatePreset, preset);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        const auto range = HomeDateFilters::presetRange(preset, now);
        QCOMPARE(range.start, start);
        QCOMPARE(range.end, end);
        QCOMPARE(range.label, HomeDateFilters::presetLabel(preset));
        // The label must lead back to the preset it came from, so two presets sharing a label
        // would fail here for one of them.
        QCOMPARE(HomeDateFilters::presetNamed(range.label), std::optional<HomeDatePreset>(preset));
    }

    void presetNames() {
        QCOMPARE(HomeDateFilters::presetNamed(QStringLiteral("Last 7 Days")),
                 std::optional<HomeDatePreset>(HomeDatePreset::Last7Days));
        // The lookup is exact, including upper and lower case. "Custom Range" is the label of a
        // hand-picked range, not of a preset, so it finds nothing either.
        QVERIFY(!HomeDateFilters::presetNamed(QStringLiteral("last 7 days")));
        QVERIFY(!HomeDateFilters::presetNamed(QStringLiteral("Custom Range")));
        QVERIFY(!HomeDateFilters::presetNamed(QString()));
    }

    void customRangeKeepsTheOrder() {
        // The start is later than the end on purpose: the two dates are passed on unswapped, and
        // the times of day (23:00 and 1:00) are dropped.
        const auto range = HomeDateFilters::customRange(QDateTime(QDate(2024, 5, 9), QTime(23, 0)),
                                                        QDateTime(QDate(2024, 5, 1), QTime(1, 0)));
        QCOMPARE(range.start, QDate(2024, 5, 9));
        QCOMPARE(range.end, QDate(2024, 5, 1));
        QCOMPARE(range.label, QStringLiteral("Custom Range"));
    }

    void dateText() {
        // Month and day are padded to two digits, and a missing date stays missing instead of
        // turning into an empty text.
        QCOMPARE(HomeDateFilters::formatDate(QDate(2025, 3, 5)),
                 std::optional<QString>("2025-03-05"));
        QCOMPARE(HomeDateFilters::formatDate(std::nullopt), std::optional<QString>());
    }
};

// The version report of a home's start.
class VersionCheckTest : public QObject {
    Q_OBJECT
private slots:
    void serverNewer_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.10 over 1.9") << "1.10"
                                       << "1.9" << true;
        QTest::newRow("1.2 equals 1.2.0") << "1.2"
                                          << "1.2.0" << false;
        QTest::newRow("2 over 1.9.9") << "2"
                                      << "1.9.9" << true;
        QTest::newRow("text part counts as 0") << "1.2.a"
                                               << "1.2.1" << false;
        QTest::newRow("older") << "1.4.1"
                               << "1.4.2" << false;
        QTest::newRow("longer and newer") << "1.4.2.1"
                                          << "1.4.2" << true;
    }
    void serverNewer() {
        QFETCH(QString, server);
        QFETCH(QString, app);
        QFETCH(bool, newer);
        QCOMPARE(VersionCheckHelper::isServerNewer(server, app), newer);
    }

    void answerReading() {
        // A null `update` still leaves the update required, and the text "TRUE" counts as a true
        // flag. With 1.5.0 offered against 1.4.2, a newer version is available.
        const auto answer = VersionCheckHelper::readAnswer(
            platform::json::parseJsonObject(hometest::answerOf(
                {{"update", nullptr}, {"force_update", "TRUE"}, {"latest_version", "1.5.0"}})),
            QStringLiteral("1.4.2"));
        QVERIFY(answer.updateRequired);
        QVERIFY(answer.forceUpdate);
        QCOMPARE(answer.latestVersion, QStringLiteral("1.5.0"));
        QVERIFY(answer.newerAvailable);
        // This answer names no latest version, so nothing newer is reported, yet the update still
        // counts as required. A numeric 0 under `mandatory` reads as not forced.
        const auto quiet = VersionCheckHelper::readAnswer(
            platform::json::parseJsonObject(hometest::answerOf({{"success", 2}, {"mandatory", 0}})),
            QStringLiteral("1.4.2"));
        QVERIFY(quiet.updateRequired);
        QVERIFY(!quiet.forceUpdate);
        QVERIFY(!quiet.newerAvailable);
    }

    // One proper answer, one failed status with a body that is not JSON, and one valid JSON body
    // that is an array. The same expectations hold for all three, so the outcome of the request
    // must not show.
    void reportsTheVersionAndNeverFails_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("answer") << 200 << hometest::answerOf({{"update_required", 1}});
        QTest::newRow("server error") << 500 << QByteArray("oops");
        QTest::newRow("not an object") << 200 << QByteArray("[1,2]");
    }
    void reportsTheVersionAndNeverFails() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        hometest::ApiEnvironment env;
        // The version is set before the check runs because it has to turn up in the request body
        // below.
        env.fakes.appInfo->setVersion(QStringLiteral("1.4.2"));
        env.server.setAnswer(QStringLiteral("/api/checkversion"),
                             testsupport::FakeAnswer::raw(body, "application/json", httpStatus));
        testsupport::LogCapture log;
        testsupport::runTask(VersionCheckHelper::checkAndPromptUpdate());
        const auto request = env.server.lastRequest();
        QCOMPARE(request.path, QStringLiteral("/api/checkversion"));
        // The lists are compared in order, so an extra, missing or moved key fails the test.
        QCOMPARE(hometest::keysOf(request), QStringList({"platform", "version"}));
        QCOMPARE(hometest::textOf(request, "platform"), QStringLiteral("ios"));
        QCOMPARE(hometest::textOf(request, "version"), QStringLiteral("1.4.2"));
        // Only the client's own request lines are written; the check itself says nothing.
        QVERIFY(log.withStart(QStringLiteral("Error")).isEmpty());
    }

    void offlineCheckEndsQuietly() {
        hometest::ApiEnvironment env;
        // Being offline must end the task before anything is sent; the server's empty request list
        // proves it.
        env.fakes.connectivity->setOnline(false);
        testsupport::runTask(VersionCheckHelper::checkAndPromptUpdate());
        QCOMPARE(env.server.requests().size(), 0);
    }
};

// The `.moc` include below is needed because classes with `Q_OBJECT` are defined in a source file:
// their generated code must be compiled where the class definitions are visible.
VELKORA_TEST(HomeDatePresetTest)
VELKORA_TEST(VersionCheckTest)
#include "tst_home_date_filters.moc"
