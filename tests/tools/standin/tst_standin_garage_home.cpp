/*
 * Checks how employees are assigned to a job card, sending requests through the signed-in client
 * and then looking at both the stored employee_ids column and the job card list answer. Each data
 * row builds its own fixture, which signs in and seeds employees and cards straight into the
 * store, so no row depends on another. Rows are written before any id exists, so they use the
 * words asha and ravi, which the test swaps for real ids or display names.
 */
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process with a signed-in garage owner, two of its employees, one
// employee of another business and one job card of each business.
struct GarageHomeFixture : SignedInStandin {
    qint64 ravi = 0;
    qint64 asha = 0;
    qint64 stranger = 0;
    qint64 myCard = 0;
    qint64 otherCard = 0;

    GarageHomeFixture() {
        // Has to come first: the update and the inserts below use me as user and owner id.
        signIn(QStringLiteral("9123456785"));
        auto& store = server.store();
        store.exec(QStringLiteral("UPDATE users SET login_type = 'garage' WHERE id = ?"), {me});
        const auto employee = [&store](qint64 owner, const char* name) {
            return store.insert(
                QStringLiteral("INSERT INTO employees (owner_id, name) VALUES (?, ?)"),
                {owner, QString::fromLatin1(name)});
        };
        ravi = employee(me, "Ravi");
        asha = employee(me, "Asha");
        // The owner id only has to differ from me; with me = 1 this employee belongs to owner 101.
        stranger = employee(me + 100, "Other");
        // Both cards get number 1, so tests tell them apart by row id. employee_ids is left out of
        // the insert, so a card starts unassigned.
        const auto card = [this, &store](qint64 owner) {
            return store.insert(QStringLiteral("INSERT INTO job_cards (owner_id, number, status,"
                                               " created_at, updated_at) VALUES (?, 1, 'Created',"
                                               " ?, ?)"),
                                {owner, server.nowText(), server.nowText()});
        };
        myCard = card(me);
        otherCard = card(me + 100);
    }

    // An absent value leaves employee_id out of the body, while an empty string sends the key with
    // empty text; the endpoint must treat both as clearing.
    JsonObject assign(qint64 card, const std::optional<QString>& ids) {
        JsonObject body;
        body["jobsheet_id"] = platform::json::toJsonString(QString::number(card));
        if (ids)
            body["employee_id"] = platform::json::toJsonString(*ids);
        return client->post(QStringLiteral("garage_shop_jobcard_assign_employee"), body);
    }
    // Reads the column directly, past the endpoints. The card must exist, as the row is
    // dereferenced unchecked; a NULL column reads as empty text.
    QString storedIds(qint64 card) {
        return server.store()
            .row(QStringLiteral("SELECT employee_ids FROM job_cards WHERE id = ?"), {card})
            ->value(QStringLiteral("employee_ids"))
            .toString();
    }
};

} // namespace

class StandinGarageHomeTest : public QObject {
    Q_OBJECT
private slots:
    // The ids are stored once each, in the order sent; no ids clear the assignment.
    void assignment_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two") << 0 << "asha,ravi";
        QTest::newRow("repeated") << 1 << "ravi";
        QTest::newRow("empty text") << 2 << "";
        QTest::newRow("no key") << 3 << "";
    }
    void assignment() {
        QFETCH(int, pattern);
        QFETCH(QString, stored);
        GarageHomeFixture f;
        // Gives the card an employee first, so the two clearing rows have something to clear and
        // cannot pass on an untouched card.
        f.assign(f.myCard, QStringLiteral("%1").arg(f.ravi));
        const QString r = QString::number(f.ravi);
        const QString a = QString::number(f.asha);
        // With ravi = 1 and asha = 2, pattern 0 sends "2,1", the reverse of insertion order, so
        // sorting would show; pattern 1 sends "1,1" and expects "1".
        const std::optional<QString> ids = pattern == 0   ? std::optional(a + "," + r)
                                           : pattern == 1 ? std::optional(r + "," + r)
                                           : pattern == 2 ? std::optional(QString())
                                                          : std::nullopt;
        const JsonObject answer = f.assign(f.myCard, ids);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(answer, "message"), QStringLiteral("Employee assigned successfully"));
        QString expected = stored;
        expected.replace(QStringLiteral("asha"), a).replace(QStringLiteral("ravi"), r);
        QCOMPARE(f.storedIds(f.myCard), expected);
        // The list shows the assigned employees by name.
        const JsonObject list = f.client->post(QStringLiteral("garage_shop_jobcard_list"), {});
        QStringList names;
        for (const Json& row : list.at("data").as_array()) {
            if (textAt(row.as_object(), "id") != QString::number(f.myCard))
                continue;
            for (const Json& person : row.as_object().at("assigneemployee").as_array())
                names.append(textAt(person.as_object(), "employee_name"));
        }
        // Works on a copy because replace edits in place. When the assignment was cleared, both
        // sides are empty text.
        QCOMPARE(names.join(QLatin1Char(',')),
                 QString(stored)
                     .replace(QStringLiteral("asha"), QStringLiteral("Asha"))
                     .replace(QStringLiteral("ravi"), QStringLiteral("Ravi")));
    }

    // Each row has one thing wrong: a foreign card with an own employee, or an own card with a
    // foreign employee.
    void refusals_data() {
        QTest::addColumn<bool>("ownCard");
        QTest::addColumn<bool>("strangerEmployee");
        QTest::newRow("another business's job card") << false << false;
        QTest::newRow("another business's employee") << true << true;
    }
    void refusals() {
        QFETCH(bool, ownCard);
        QFETCH(bool, strangerEmployee);
        GarageHomeFixture f;
        const JsonObject answer = f.assign(ownCard ? f.myCard : f.otherCard,
                                           QString::number(strangerEmployee ? f.stranger : f.ravi));
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        // The owner's card was never assigned here, so it must still read as empty in both rows.
        QCOMPARE(f.storedIds(f.myCard), QString());
    }
};

VELKORA_TEST(StandinGarageHomeTest)
#include "tst_standin_garage_home.moc"
