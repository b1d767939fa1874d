// The WhatsApp dashboard's totals against the API double on fixed days: the request body of
// each range, which answers are taken, how each field reads, the newest range winning, and
// the amount text and tints of the six status tiles.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/whatsapp_integration/controllers/whatsapp_dashboard_controller.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_status_tint.h"
#include "support/run_task.h"

#include <QTest>

using corvane::WhatsAppDashboardController;
using corvane::WhatsAppDashboardReport;
using testsupport::FakeAnswer;

namespace {

// The bare endpoint name, as env->answer() and env->requestsTo() take it. Calls made straight on
// env->server need "/api/" put in front.
const QString kEndpoint = QStringLiteral("whatsapp_dashboard_report");
// The answer each test starts from. Its total is the text "15", which started() leaves in the
// report as 15, and acceptance() counts on that number as the old value.
const QByteArray kAccepted = R"({"status":1,"totoal_templates":4,"total":"15","sent":9})";

QString bodyText(const testsupport::RecordedRequest& request) {
    return QString::fromUtf8(request.body);
}

} // namespace

// Every test builds its own controller through started(), on an environment that init() makes
// anew, so request counts start from zero in each test and in each data row.
class WhatsAppDashboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<hometest::ApiEnvironment> env;

    // Needs an answer that the controller takes to be set for the endpoint beforehand, or the wait
    // for a report runs out. The caller gets a controller that has sent exactly one request, and
    // closes it at the end.
    std::shared_ptr<WhatsAppDashboardController> started() {
        auto c = std::make_shared<WhatsAppDashboardController>();
        c->initialize();
        // QVERIFY leaves the enclosing function with a plain return, which does not compile in one
        // that returns a value, so each check sits in its own lambda. A failed check marks the
        // test as failed but ends just that lambda.
        [&] { QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kEndpoint, 1)); }();
        [&] { QVERIFY(env->server.roundTrip()); }();
        // Returned once the first answer has been read, not merely sent.
        [&] { QTRY_VERIFY(c->report.get().has_value()); }();
        return c;
    }
    // The body of the request the last action sent.
    QString lastBody(int count) {
        // The count covers all requests since init(), the first fetch included. Waiting for it
        // keeps last() from reading the request before the one wanted.
        [&] {
            QVERIFY(env->server.waitForRequestsTo(QStringLiteral("/api/") + kEndpoint, count));
        }();
        return bodyText(env->requestsTo(kEndpoint).last());
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // Set before a controller exists, because initialize() already fetches.
        env->answer(kEndpoint, kAccepted);
    }
    void cleanup() { env.reset(); }

    void bodies_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("action"); // a preset label, "custom", "clear" or "unknown"
        QTest::addColumn<QString>("body");   // empty: nothing sent
        QTest::addColumn<QString>("label");
        // The clock's day for most rows. 2026 is no leap year, so ranges that reach back from here
        // cross a February of 28 days.
        const QDate march10(2026, 3, 10);
        QTest::newRow("Today") << march10 << "Today"
                               << R"({"start_date":"2026-03-10","end_date":"2026-03-10"})"
                               << "Today";
        QTest::newRow("Yesterday") << march10 << "Yesterday"
                                   << R"({"start_date":"2026-03-09","end_date":"2026-03-09"})"
                                   << "Yesterday";
        // Today counts as one of the seven days, so the start is six days back: 10 March less 6 is
        // 4 March.
        QTest::newRow("Last 7 Days") << march10 << "Last 7 Days"
                                     << R"({"start_date":"2026-03-04","end_date":"2026-03-10"})"
                                     << "Last 7 Days";
        // Today counts here too: 29 days back from 10 March passes the 28 days of February and
        // lands on 9 February.
        QTest::newRow("Last 30 Days") << march10 << "Last 30 Days"
                                      << R"({"start_date":"2026-02-09","end_date":"2026-03-10"})"
                                      << "Last 30 Days";
        // The range ends with the month and not with today: on 14 February 2028 it still runs to
        // the 29th.
        QTest::newRow("This Month, leap February")
            << QDate(2028, 2, 14) << "This Month"
            << R"({"start_date":"2028-02-01","end_date":"2028-02-29"})"
            << "This Month";
        // From January the month before lies in another year, so both dates change to 2025.
        QTest::newRow("Last Month in January")
            << QDate(2026, 1, 5) << "Last Month"
            << R"({"start_date":"2025-12-01","end_date":"2025-12-31"})"
            << "Last Month";
        // These days lie after the clock's 10 March, which shows that a custom range is sent as
        // given. They must match the dates that bodies() passes to applyCustomRange().
        QTest::newRow("custom range") << march10 << "custom"
                                      << R"({"start_date":"2026-06-05","end_date":"2026-06-20"})"
                                      << "Custom Range";
        // The body "{}" is not empty, so this row does wait for a request. The empty label says
        // that the start date must be gone as well.
        QTest::newRow("clear after a preset") << march10 << "clear"
                                              << "{}"
                                              << "";
        // Labels are matched by case: "today" is no preset, sends nothing and leaves both the
        // label and the dates unset.
        QTest::newRow("lower-case label") << march10 << "today"
                                          << ""
                                          << "";
        QTest::newRow("unknown label") << march10 << "Last Year"
                                       << ""
                                       << "";
    }
    void bodies() {
        QFETCH(QDate, today);
        QFETCH(QString, action);
        QFETCH(QString, body);
        QFETCH(QString, label);
        // The clock is set before the controller starts, as the presets count from it. One minute
        // before midnight, even a small shift forward would move the range to the next day.
        env->clock.setDateTime(QDateTime(today, QTime(23, 59)));
        const auto c = started();
        // With no range the first request sends no dates.
        QCOMPARE(bodyText(env->requestsTo(kEndpoint).at(0)), QStringLiteral("{}"));
        // The first fetch from started() plus the one that the action sends. Clearing takes a
        // preset and then the clear, hence 3.
        int expected = 2;
        if (action == QLatin1String("custom")) {
            testsupport::runTask(c->applyCustomRange(QDate(2026, 6, 5), QDate(2026, 6, 20)));
        } else if (action == QLatin1String("clear")) {
            testsupport::runTask(c->applyPreset(QStringLiteral("Today")));
            testsupport::runTask(c->clearDateFilter());
            expected = 3;
        } else {
            testsupport::runTask(c->applyPreset(action));
        }
        if (body.isEmpty()) {
            // A request that must not come cannot be waited for, so a round trip to the server
            // comes first and then the count must still be 1, the fetch from started().
            QVERIFY(env->server.roundTrip());
            QCOMPARE(env->requestsTo(kEndpoint).size(), 1);
        } else {
            QCOMPARE(lastBody(expected), body);
        }
        QCOMPARE(c->selectedPresetLabel.get(), label);
        // Label and start date go together: both are set after a preset or custom range, and
        // neither is after a clear or an unknown label.
        QCOMPARE(c->startDate.get().has_value(), !label.isEmpty());
        c->close();
    }

    void acceptance_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("taken");
        QTest::newRow("success 1") << QByteArray(R"({"success":1,"total":7})") << 200 << true;
        QTest::newRow("status 1") << QByteArray(R"({"status":1,"total":7})") << 200 << true;
        QTest::newRow("status text 1, success 0")
            << QByteArray(R"({"status":"1","success":0,"total":7})") << 200 << false;
        // A JSON true does not stand for the number 1 here.
        QTest::newRow("status true") << QByteArray(R"({"status":true,"total":7})") << 200 << false;
        // The same body is taken in the "status 1" row, so the HTTP status alone decides.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1,"total":7})") << 500 << false;
        // The outer value must be an object; a status of 1 inside a list element does not help.
        QTest::newRow("a list") << QByteArray(R"([{"status":1}])") << 200 << false;
    }
    void acceptance() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, taken);
        const auto c = started();
        // Fixes the old value first, so that 7 or 15 afterwards tells a taken answer from a
        // refused one.
        QCOMPARE(c->report.get()->total, 15);
        // Swapped after started() has read its report, so this answer goes to the second fetch.
        env->answer(kEndpoint, answer, status);
        testsupport::runTask(c->fetchDashboardReport());
        // A refused answer keeps the old report.
        QCOMPARE(c->report.get()->total, taken ? 7 : 15);
        c->close();
    }

    void fields_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("amount"); // with the value also as the charge
        QTest::newRow("integer") << QByteArray("12") << qint64(12) << "12 - ₹12.00";
        QTest::newRow("text") << QByteArray(R"("15")") << qint64(15) << "15 - ₹15.00";
        // A count must be whole, so "12.5" reads 0 as a count, while the same text is a valid
        // charge of 12.50.
        QTest::newRow("decimal text") << QByteArray(R"("12.5")") << qint64(0) << "0 - ₹12.50";
        QTest::newRow("decimal number") << QByteArray("15.5") << qint64(0) << "0 - ₹15.50";
        // With neither a count nor a charge the amount shrinks to "0", without the rupee part.
        QTest::newRow("null") << QByteArray("null") << qint64(0) << "0";
        QTest::newRow("words") << QByteArray(R"("many")") << qint64(0) << "0";
        QTest::newRow("list") << QByteArray("[1]") << qint64(0) << "0";
    }
    void fields() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, count);
        QFETCH(QString, amount);
        // The value is pasted as raw JSON under three keys, so a row can hold a number, a quoted
        // text, null or a list. For 15.5 the object is
        // {"read":15.5,"read_charge":15.5,"totoal_campaign":15.5}.
        const auto report = WhatsAppDashboardReport::fromJson(
            platform::json::parseJsonObject(R"({"read":)" + value + R"(,"read_charge":)" + value +
                                            R"(,"totoal_campaign":)" + value + "}"));
        QCOMPARE(report.read, count);
        QCOMPARE(report.totoalCampaign, count);
        QCOMPARE(corvane::whatsAppAmountText(report.read, report.readCharge), amount);
        // A missing key reads 0.
        QCOMPARE(report.failed, 0);
        // A missing charge stays unset, unlike a missing count, which turns into 0.
        QCOMPARE(report.failedCharge, std::nullopt);
    }

    void newestRangeWins() {
        const auto c = started();
        // The held answer is set after started(), or the first fetch would hang on it. Its total
        // of 1 would show up if the older range won.
        env->server.setAnswer(QStringLiteral("/api/") + kEndpoint,
                              FakeAnswer::json(R"({"status":1,"total":1})").heldBack());
        testsupport::runTask(c->applyPreset(QStringLiteral("Today")));
        // Waits until the server holds the "Today" request. Were the answer swapped sooner, that
        // request could get the total 7 as well and the test would prove nothing.
        QVERIFY(env->server.waitForHeld(QStringLiteral("/api/") + kEndpoint, 1));
        env->answer(kEndpoint, R"({"status":1,"total":7})");
        testsupport::runTask(c->applyPreset(QStringLiteral("Last 7 Days")));
        QTRY_COMPARE_WITH_TIMEOUT(c->report.get()->total, 7, 5000);
        // The older answer is let go after the newer one is on show. The round trip and the event
        // turn then give it the chance to arrive, so the 7 below means it was dropped and not just
        // late.
        QVERIFY(env->server.releaseHeld(QStringLiteral("/api/") + kEndpoint));
        QVERIFY(env->server.roundTrip());
        QCoreApplication::processEvents();
        QCOMPARE(c->report.get()->total, 7);
        QCOMPARE(c->selectedPresetLabel.get(), QStringLiteral("Last 7 Days"));
        c->close();
    }

    void amountText_data() {
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<std::optional<QString>>("charge");
        QTest::addColumn<QString>("text");
        QTest::newRow("12 and 3.5")
            << std::optional<qint64>(12) << std::optional<QString>("3.5") << "12 - ₹3.50";
        // A charge of zero drops the rupee part altogether.
        QTest::newRow("12 and 0") << std::optional<qint64>(12) << std::optional<QString>("0")
                                  << "12";
        QTest::newRow("no count, 1.2")
            << std::optional<qint64>() << std::optional<QString>("1.2") << "0 - ₹1.20";
        // The charge itself is compared with zero, not its rounded text: 0.004 is above zero, so
        // the part is shown although it prints as 0.00.
        QTest::newRow("1 and 0.004")
            << std::optional<qint64>(1) << std::optional<QString>("0.004") << "1 - ₹0.00";
        // The double nearest to 2.675 lies slightly below it and would round to 2.67. Rounding the
        // decimal text half up gives 2.68.
        QTest::newRow("1 and 2.675, half paisa")
            << std::optional<qint64>(1) << std::optional<QString>("2.675") << "1 - ₹2.68";
        QTest::newRow("negative charge")
            << std::optional<qint64>(3) << std::optional<QString>("-2") << "3";
        QTest::newRow("no charge") << std::optional<qint64>(5) << std::optional<QString>() << "5";
    }
    void amountText() {
        QFETCH(std::optional<qint64>, count);
        QFETCH(std::optional<QString>, charge);
        QFETCH(QString, text);
        QCOMPARE(corvane::whatsAppAmountText(count, charge), text);
    }

    void chargeFromANumberIsItsDecimalText() {
        // 2.675 as a JSON number is no exact double; its decimal text still rounds up.
        const auto report = WhatsAppDashboardReport::fromJson(
            platform::json::parseJsonObject(QByteArray(R"({"sent":1,"sent_charge":2.675})")));
        QCOMPARE(corvane::whatsAppAmountText(report.sent, report.sentCharge),
                 QStringLiteral("1 - ₹2.68"));
    }

    void tints() {
        using corvane::WhatsAppStatusTint;
        QStringList titles;
        for (const auto status : WhatsAppStatusTint::all())
            titles << WhatsAppStatusTint::of(status).title;
        // The lists are compared in order, so the sequence that all() returns is checked along
        // with the titles.
        QCOMPARE(titles, (QStringList{"Total", "Sent", "Delivered", "Read", "Pending", "Failed"}));
        const WhatsAppStatusTint failed = WhatsAppStatusTint::of(corvane::WhatsAppStatus::failed);
        // rgb() leaves out the opacity, so this compares the colour alone; the next check covers
        // the alpha.
        QCOMPARE(failed.border().rgb(), failed.accent.rgb());
        // The alpha is stored with limited precision, so it is rounded to tenths before the
        // compare: about 0.3 times 10 gives 3.
        QCOMPARE(qRound(failed.border().alphaF() * 10), 3);
    }
};

VELKORA_TEST(WhatsAppDashboardTest)
#include "tst_whatsapp_dashboard.moc"
