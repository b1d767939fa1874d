// The stand-in's reminder and lead lists of the business homes: which job cards are listed as
// reminders and by which filters, the reminder status update, leads recorded by a customer
// saved with an inquiry, the lead list's filters and the lead status update.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QTest>

using platform::json::JsonObject;
using standin::StandinServer;
using standintest::fields;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// `days` before `today`, at 10:00, as the stand-in stores a time.
QString daysAgo(const QDate& today, int days) {
    // The ISO form is year-month-day, so ten days before 2025-04-10 gives "2025-03-31 10:00:00".
    return today.addDays(-days).toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
}

// The ids of a list answer's rows under `key`, in order.
QList<qint64> idsOf(const JsonObject& answer, const char* key) {
    // A missing key or a value that is no array gives an empty list, so a comparison with expected
    // ids fails instead of crashing.
    QList<qint64> ids;
    const auto* rows = platform::json::find(answer, key);
    if (!rows || !rows->is_array())
        return ids;
    for (const auto& row : rows->as_array())
        ids.append(intAt(row.as_object(), "id"));
    return ids;
}

// Unlike idsOf, this needs the key to hold an array and the index to be in range. The row is
// returned by value, so it stays valid when the answer passed in was a temporary.
JsonObject rowOf(const JsonObject& answer, const char* key, qsizetype index) {
    return platform::json::find(answer, key)->as_array().at(index).as_object();
}

// A signed-in garage with four job cards: one due in about three weeks ("1 Month" from ten
// days ago), one overdue, one with a KM reminder on a vehicle with a PUC date, one without a
// reminder; and a reminder of another business.
struct RemindersLeadsFixture : SignedInStandin {
    // Ids of the job cards, set as they are inserted, so tests can name a card by its role.
    qint64 due = 0;
    qint64 overdue = 0;
    qint64 byKm = 0;
    qint64 none = 0;
    qint64 foreign = 0;

    RemindersLeadsFixture() {
        signIn(QStringLiteral("9123456790"));
        auto& store = server.store();
        // The customer goes in first because the vehicles and the job cards refer to its id.
        const qint64 ravi = store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, phone, created_at) VALUES"
                           " (?, 'Ravi Kumar', '9820012345', ?)"),
            {me, server.nowText()});
        // An empty QVariant for the PUC date is stored as NULL, which means the vehicle has none.
        const auto vehicle = [&](const char* number, const QVariant& puc) {
            return store.insert(
                QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                               " puc_expiry_date, created_at) VALUES (?, ?, ?, ?, ?)"),
                {me, ravi, QString::fromLatin1(number), puc, server.nowText()});
        };
        const qint64 city = vehicle("MH12AB4410", QVariant());
        const qint64 swift = vehicle("MH14CD1200", QStringLiteral("2025-01-31"));
        const QDate today = clock.now().date();
        // Inserts a delivered card that is `age` days old. Month and kilometres are variants so
        // that either can be NULL, which leaves that kind of reminder unset. The meter reading is
        // 12000 throughout, the base for the next reminder's kilometres.
        const auto card = [&](qint64 owner, const QVariant& vehicleId, const QVariant& month,
                              const QVariant& km, int age) {
            return store.insert(
                QStringLiteral("INSERT INTO job_cards (owner_id, number, customer_id, vehicle_id,"
                               " status, meter_reading, reminder_month_id, reminder_km,"
                               " created_at, updated_at) VALUES (?, 1, ?, ?, 'Delivered', '12000',"
                               " ?, ?, ?, ?)"),
                {owner, ravi, vehicleId, month, km, daysAgo(today, age), daysAgo(today, age)});
        };
        // Master 1 of the months is "1 Month"; the kilometres are kept as sent.
        due = card(me, city, 1, QVariant(), 10);
        // One month after a date 60 days ago is about 30 days in the past, so this reminder is
        // overdue.
        overdue = card(me, city, 1, QVariant(), 60);
        byKm = card(me, swift, QVariant(), 3000, 5);
        // The most recent card by date, yet it has neither a month nor kilometres, so it must not
        // show up in a list of reminders.
        none = card(me, city, QVariant(), QVariant(), 3);
        // Same month and age as `due`; its owner is another business, so it would look like a
        // current reminder if the owner were not checked.
        foreign = card(me + 100, QVariant(), 1, QVariant(), 10);
    }

    JsonObject reminders(const JsonObject& body) {
        return client->post(QStringLiteral("garage_shop_jobcard_reminder_list"), body);
    }
};

} // namespace

class StandinRemindersLeadsTest : public QObject {
    Q_OBJECT
private slots:
    // The listed reminders, newest first, by each filter the tabs send.
    void reminderFilters_data() {
        // A row gives one filter field, its value and the names of the cards expected, joined by
        // commas in list order. That order is by insertion, last first: `overdue` stands before
        // `due` although its date is 50 days older.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("listed");
        QTest::newRow("none") << ""
                              << ""
                              << "byKm,overdue,due";
        // "pre" takes in reminders not yet due. The KM reminder counts among them although it has
        // no due day.
        QTest::newRow("pre") << "reminder_pre_post"
                             << "pre"
                             << "byKm,due";
        QTest::newRow("post") << "reminder_pre_post"
                              << "post"
                              << "overdue";
        // Values joined by a comma widen the filter: a card matching either of them is listed.
        QTest::newRow("pre and post") << "reminder_pre_post"
                                      << "pre,post"
                                      << "byKm,overdue,due";
        // `byKm` is the one listed card whose vehicle has a PUC date.
        QTest::newRow("PUC") << "service_name"
                             << "PUC"
                             << "byKm";
        // PUC alone lists `byKm`, so `due` and `overdue` get in here as Service reminders.
        QTest::newRow("Service and PUC") << "service_name"
                                         << "Service,PUC"
                                         << "byKm,overdue,due";
        // No seeded vehicle has been given an insurance date, so nothing matches.
        QTest::newRow("Insurance") << "service_name"
                                   << "Insurance"
                                   << "";
        // The seeded cards have no reminder status yet, and a card without one does not match a
        // named status.
        QTest::newRow("status none has") << "reminder_status"
                                         << "Not Connected"
                                         << "";
        // "All" lifts the status filter instead of being compared, so cards without a status are
        // listed too.
        QTest::newRow("status All") << "reminder_status"
                                    << "All"
                                    << "byKm,overdue,due";
        // Part of a vehicle number is enough; the other vehicle's number begins with MH12.
        QTest::newRow("search") << "search"
                                << "MH14"
                                << "byKm";
    }
    void reminderFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QString, listed);
        RemindersLeadsFixture f;
        JsonObject body = fields({{"page", QStringLiteral("1")}});
        // The unfiltered row sends the page alone, with no empty field name in the body.
        if (!filter.isEmpty())
            body[filter.toStdString()] = platform::json::toJsonString(value);
        const JsonObject answer = f.reminders(body);
        QCOMPARE(intAt(answer, "status"), 1);
        // Ids are turned into names so that a failed comparison is readable. The foreign card is
        // left out of the map on purpose: it would appear as "other" and break the match.
        const QHash<qint64, QString> names{
            {f.due, "due"}, {f.overdue, "overdue"}, {f.byKm, "byKm"}, {f.none, "none"}};
        QStringList shown;
        for (const qint64 id : idsOf(answer, "data"))
            shown.append(names.value(id, QStringLiteral("other")));
        QCOMPARE(shown.join(QLatin1Char(',')), listed);
    }

    // A listed reminder is the job card's record with its reminder figures.
    void reminderRecord() {
        RemindersLeadsFixture f;
        const JsonObject answer = f.reminders(fields({{"page", QStringLiteral("1")}}));
        // Rows come last inserted first, so index 0 is `byKm`, 1 is `overdue` and 2 is `due`.
        const JsonObject km = rowOf(answer, "data", 0);
        // Nobody has followed it up: no status yet.
        QVERIFY(platform::json::find(km, "reminder_status")->is_null());
        // Meter reading 12000 plus the 3000 kilometres of the reminder.
        QCOMPARE(intAt(km, "next_reminder_km"), 15000);
        // Without a month there is no due day to count towards, so the text is empty.
        QCOMPARE(textAt(km, "days_until_reminder"), QString());
        QCOMPARE(textAt(platform::json::find(km, "vehicle_info")->as_object(), "vehicle_number"),
                 QStringLiteral("MH14CD1200"));
        const JsonObject overdue = rowOf(answer, "data", 1);
        // The count is negative once the day has passed and positive before it. Text that is not a
        // number would become 0 and fail both this check and the next.
        QVERIFY(textAt(overdue, "days_until_reminder").toInt() < 0);
        QVERIFY(textAt(rowOf(answer, "data", 2), "days_until_reminder").toInt() > 0);
    }

    // A status update is kept and filtered on; unknown and foreign job cards are refused.
    void reminderStatusUpdate() {
        RemindersLeadsFixture f;
        // Sends the same status for any job card id, so the three calls below differ in the card
        // alone.
        const auto update = [&f](qint64 id) {
            return f.client->post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                                  fields({{"jobsheet_id", QString::number(id)},
                                          {"reminder_status", QStringLiteral("Service Done")}}));
        };
        const JsonObject done = update(f.overdue);
        QCOMPARE(intAt(done, "status"), 1);
        QCOMPARE(
            textAt(platform::json::find(done, "garage_jobsheet")->as_object(), "reminder_status"),
            QStringLiteral("Service Done"));
        // The answer above could merely echo the request; listing by the new status shows that it
        // was stored, and for this card alone.
        QCOMPARE(idsOf(f.reminders(fields({{"reminder_status", QStringLiteral("Service Done")}})),
                       "data"),
                 QList<qint64>{f.overdue});
        // The extra parentheses are needed because QCOMPARE is a macro, and the commas inside the
        // braces would otherwise split its arguments.
        QCOMPARE(idsOf(f.reminders(fields({{"reminder_status", QStringLiteral("All")}})), "data"),
                 (QList<qint64>{f.byKm, f.overdue, f.due}));
        // The foreign card exists in the store while 9999 does not, yet both are answered with
        // status 0.
        QCOMPARE(intAt(update(f.foreign), "status"), 0);
        QCOMPARE(intAt(update(9999), "status"), 0);
    }

    // A customer saved with an inquiry records a lead (its status, else "New Lead"), one
    // saved without none; the list filters by status and search and carries the vehicles.
    void leadsFromSavedCustomers() {
        RemindersLeadsFixture f;
        const auto save = [&f](const QString& name, const QString& inquiry, const QString& status) {
            return f.client->post(QStringLiteral("customer_add_update"),
                                  fields({{"name", name},
                                          {"mobile_number", QStringLiteral("9820099999")},
                                          {"inquiry", inquiry},
                                          {"customer_status", status}}));
        };
        QCOMPARE(intAt(save(QStringLiteral("Meera Nair"), QStringLiteral("Brake noise"),
                            QStringLiteral("Callback Scheduled")),
                       "status"),
                 1);
        QCOMPARE(intAt(save(QStringLiteral("Anil Rao"), QStringLiteral("Tyre quote"), QString()),
                       "status"),
                 1);
        // The customer is saved successfully; the missing inquiry just means no lead is recorded,
        // which the count of two below confirms.
        QCOMPARE(intAt(save(QStringLiteral("No Inquiry"), QString(), QString()), "status"), 1);

        const JsonObject all = f.client->post(QStringLiteral("lead_list"), fields({}));
        QCOMPARE(intAt(all, "status"), 1);
        QCOMPARE(intAt(all, "totalPage"), 1);
        QCOMPARE(idsOf(all, "leads").size(), 2);
        // The last saved lead comes first. It was sent with an empty status, so it shows the
        // default.
        const JsonObject newest = rowOf(all, "leads", 0);
        QCOMPARE(textAt(newest, "name"), QStringLiteral("Anil Rao"));
        QCOMPARE(textAt(newest, "status"), QStringLiteral("New Lead"));
        QCOMPARE(textAt(newest, "inquiry"), QStringLiteral("Tyre quote"));
        // The customer has no vehicle, but the field is still an array.
        QVERIFY(platform::json::find(newest, "vehicle_list")->is_array());

        const JsonObject called =
            f.client->post(QStringLiteral("lead_list"),
                           fields({{"status", QStringLiteral("Callback Scheduled")}}));
        QCOMPARE(idsOf(called, "leads").size(), 1);
        QCOMPARE(textAt(rowOf(called, "leads", 0), "name"), QStringLiteral("Meera Nair"));
        // "Tyre" occurs in an inquiry and in no name, so the search has to cover the inquiry text.
        const JsonObject searched = f.client->post(QStringLiteral("lead_list"),
                                                   fields({{"search", QStringLiteral("Tyre")}}));
        QCOMPARE(idsOf(searched, "leads").size(), 1);
        const JsonObject none = f.client->post(
            QStringLiteral("lead_list"),
            fields({{"start_date", f.clock.now().date().addDays(1).toString(Qt::ISODate)},
                    {"end_date", f.clock.now().date().addDays(7).toString(Qt::ISODate)}}));
        QVERIFY(idsOf(none, "leads").isEmpty());
    }

    void leadStatusUpdate() {
        RemindersLeadsFixture f;
        // Neither a mobile number nor a status is sent; the name and the inquiry are enough to
        // record a lead.
        f.client->post(QStringLiteral("customer_add_update"),
                       fields({{"name", QStringLiteral("Meera Nair")},
                               {"inquiry", QStringLiteral("Brake noise")}}));
        // The lead's id is taken from the list, which must not be empty here, as first() needs an
        // element.
        const qint64 lead =
            idsOf(f.client->post(QStringLiteral("lead_list"), fields({})), "leads").first();
        const JsonObject done = f.client->post(QStringLiteral("lead_status_update"),
                                               fields({{"lead_id", QString::number(lead)},
                                                       {"status", QStringLiteral("Job Created")}}));
        QCOMPARE(intAt(done, "status"), 1);
        // The list is fetched again, so the new status is read from what was stored and not from
        // the update's answer.
        QCOMPARE(textAt(rowOf(f.client->post(QStringLiteral("lead_list"), fields({})), "leads", 0),
                        "status"),
                 QStringLiteral("Job Created"));
        // The fixture holds a single lead, so an id 50 higher belongs to none and the update is
        // refused.
        const JsonObject unknown = f.client->post(QStringLiteral("lead_status_update"),
                                                  fields({{"lead_id", QString::number(lead + 50)},
                                                          {"status", QStringLiteral("Closed")}}));
        QCOMPARE(intAt(unknown, "status"), 0);
    }
};

VELKORA_TEST(StandinRemindersLeadsTest)
#include "tst_standin_reminders_leads.moc"
