// The stand-in's one clock: `--today` read from its command line (a day, or a day and a time;
// anything else refused with a reason), the clock it starts that runs on from there, and a
// stand-in started on it that seeds and stores every date from that time, across midnight too.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_clock.h"
#include "standin/standin_store.h"

#include "platform/async/fake_clock.h"

#include <QTest>

#include <optional>

using standin::StartedClock;
using standin::TodayOption;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

constexpr qint64 kMinute = 60 * 1000;

// The wall clock under a started clock: some other day and hour than the one asked for.
QDateTime wallStart() {
    return QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30));
}

QStringList column(standin::StandinStore& store, const QString& sql) {
    QStringList values;
    for (const QVariantMap& row : store.rows(sql))
        values << row.first().toString();
    return values;
}

} // namespace

class StandinClockTest : public QObject {
    Q_OBJECT
private slots:
    void todayOptionIsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: refused
        QTest::addColumn<QTime>("time"); // invalid: none given
        QTest::newRow("a day") << "2027-03-31" << QDate(2027, 3, 31) << QTime();
        QTest::newRow("a day and a time")
            << "2027-03-31T23:59" << QDate(2027, 3, 31) << QTime(23, 59);
        QTest::newRow("midnight") << "2027-04-01T00:00" << QDate(2027, 4, 1) << QTime(0, 0);
        QTest::newRow("a leap day") << "2028-02-29" << QDate(2028, 2, 29) << QTime();
        QTest::newRow("no leap day") << "2027-02-29" << QDate() << QTime();
        QTest::newRow("no such day") << "2027-04-31" << QDate() << QTime();
        QTest::newRow("month 13") << "2027-13-01" << QDate() << QTime();
        QTest::newRow("hour 24") << "2027-03-31T24:00" << QDate() << QTime();
        QTest::newRow("minute 60") << "2027-03-31T23:60" << QDate() << QTime();
        QTest::newRow("seconds") << "2027-03-31T23:59:30" << QDate() << QTime();
        QTest::newRow("a space for the T") << "2027-03-31 23:59" << QDate() << QTime();
        QTest::newRow("a T and no time") << "2027-03-31T" << QDate() << QTime();
        QTest::newRow("day first") << "31-03-2027" << QDate() << QTime();
        QTest::newRow("one-digit month") << "2027-3-31" << QDate() << QTime();
        QTest::newRow("a space before") << " 2027-03-31" << QDate() << QTime();
        QTest::newRow("a word") << "tomorrow" << QDate() << QTime();
        QTest::newRow("empty") << "" << QDate() << QTime();
    }
    void todayOptionIsRead() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QString reason;
        const std::optional<TodayOption> option = TodayOption::parse(text, &reason);
        if (!date.isValid()) {
            QVERIFY(!option);
            QVERIFY2(reason.startsWith(QStringLiteral("--today")), qPrintable(reason));
            return;
        }
        QVERIFY2(option, qPrintable(reason));
        QCOMPARE(option->date, date);
        QCOMPARE(option->time.has_value(), time.isValid());
        if (time.isValid())
            QCOMPARE(*option->time, time);
        // A day alone keeps the wall clock's time of day; a time given is the start's.
        QCOMPARE(option->startAt(wallStart()),
                 QDateTime(date, time.isValid() ? time : wallStart().time()));
    }

    // The started clock reads its start, then moves as the clock under it does: over midnight
    // into the next month. Its timers are that clock's.
    void startedClockRunsOnFromItsStart() {
        platform::async::FakeClock wall{wallStart()};
        StartedClock clock(QDateTime(QDate(2027, 3, 31), QTime(23, 59)), wall);
        QCOMPARE(clock.now(), QDateTime(QDate(2027, 3, 31), QTime(23, 59)));
        bool fired = false;
        clock.callAfter(2 * kMinute, nullptr, [&fired] { fired = true; });
        wall.advance(2 * kMinute - 1);
        QVERIFY(!fired);
        wall.advance(1);
        QVERIFY(fired);
        QCOMPARE(clock.now(), QDateTime(QDate(2027, 4, 1), QTime(0, 1)));
        QCOMPARE(clock.nowMs(), wall.nowMs());
    }

    // `--today 2027-03-31T23:59`: the seed's dates are that day's and the days around it, never
    // the wall clock's; a minute past midnight a new record is the next day's.
    void startedWithTodaySeedsFromThatTime() {
        QString reason;
        const auto today = TodayOption::parse(QStringLiteral("2027-03-31T23:59"), &reason);
        QVERIFY2(today, qPrintable(reason));
        platform::async::FakeClock wall{wallStart()};
        StartedClock clock(today->startAt(wall.now()), wall);
        SignedInStandin s(clock);
        QString error;
        QVERIFY2(s.server.seedJobCards(8, &error), qPrintable(error));
        standin::StandinStore& store = s.server.store();
        s.signIn(store
                     .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"
                                         " ORDER BY id LIMIT 1"))
                     ->value(QStringLiteral("phone"))
                     .toString());

        // The Inquiry tab's leads: follow-ups in 2 and in 4 days.
        // The answer is held: the leads array lives inside it, and a range-for over a member
        // of a temporary reads freed memory.
        const platform::json::JsonObject leads = s.client->post(QStringLiteral("lead_list"));
        QStringList followUps;
        for (const auto& lead : leads.at("leads").as_array())
            followUps << textAt(lead.as_object(), "name") + QLatin1Char(' ') +
                             textAt(lead.as_object(), "follow_up");
        followUps.sort();
        QCOMPARE(
            followUps,
            QStringList({QStringLiteral("Demo Customer "), QStringLiteral("Lata Menon "),
                         QStringLiteral("Nikhil Verma "), QStringLiteral("Pooja Bhatt 2027-04-02"),
                         QStringLiteral("Sameer Khan 2027-04-04")}));

        // Made now: at the start. The job cards fall on the three days before it, the reviews
        // 2, 6 and 12 days before it, the seeded bills in the 60 days before it.
        const QStringList customers =
            column(store, QStringLiteral("SELECT created_at FROM customers"));
        QVERIFY(!customers.isEmpty());
        for (const QString& created : customers)
            QCOMPARE(created, QStringLiteral("2027-03-31 23:59:00"));
        const QStringList cards = column(store, QStringLiteral("SELECT created_at FROM job_cards"));
        QCOMPARE(cards.size(), 8);
        for (const QString& created : cards) {
            QVERIFY2(created >= QLatin1String("2027-03-28 23:59:00") &&
                         created < QLatin1String("2027-03-31"),
                     qPrintable(created));
        }
        QCOMPARE(column(store,
                        QStringLiteral("SELECT created_at FROM reviews ORDER BY created_at DESC")),
                 QStringList({QStringLiteral("2027-03-29 23:59:00"),
                              QStringLiteral("2027-03-25 23:59:00"),
                              QStringLiteral("2027-03-19 23:59:00")}));
        const QStringList bills =
            column(store, QStringLiteral("SELECT inv_date FROM vouchers WHERE kind = 'sale'"));
        QCOMPARE(bills.size(), 8);
        for (const QString& day : bills)
            QVERIFY2(day >= QLatin1String("2027-01-30") && day < QLatin1String("2027-03-31"),
                     qPrintable(day));

        // Two minutes on: past midnight, into April.
        wall.advance(2 * kMinute);
        const auto saved =
            s.client->post(QStringLiteral("customer_add_update"), {{"name", "Irfan Ali"},
                                                                   {"mobile_number", "9811100009"},
                                                                   {"countryCode", "+91"},
                                                                   {"inquiry", "Wheel alignment"}});
        QCOMPARE(standintest::intAt(saved, "status"), 1);
        QCOMPARE(store.row(QStringLiteral("SELECT created_at FROM leads WHERE name = 'Irfan Ali'"))
                     ->value(QStringLiteral("created_at"))
                     .toString(),
                 QStringLiteral("2027-04-01 00:01:00"));
    }
};

VELKORA_TEST(StandinClockTest)
#include "tst_standin_clock.moc"
