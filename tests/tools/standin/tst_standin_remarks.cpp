#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process, signed in through the sign-in steps, whose business has two job
// cards for vehicle 4 (customer 9) and one for vehicle 5; another business has one for
// vehicle 4.
struct RemarksFixture : SignedInStandin {
    RemarksFixture() {
        signIn(QStringLiteral("9123456785"));
        auto& store = server.store();
        // The placeholders are positional, so the values of a row must follow the column order.
        // Status and reminder_km are fixed in the text and take no value.
        const QString sql = QStringLiteral(
            "INSERT INTO job_cards (owner_id, number, customer_id, vehicle_id, status,"
            " meter_reading, final_total_paise, reminder_km, created_at, updated_at)"
            " VALUES (?, ?, ?, ?, 'Delivered', ?, ?, 0, ?, ?)");
        // Amounts are in paise: 150050 is 1500.50 rupees. The owner me + 50 stands for the other
        // business, whose card shares vehicle 4 and customer 9 with the first two.
        const QVariantList rows[] = {
            {me, 101, 9, 4, QStringLiteral("1200"), 150050, QStringLiteral("2024-01-05 10:00:00")},
            {me, 102, 9, 4, QStringLiteral("2400"), 90000, QStringLiteral("2024-03-05 10:00:00")},
            {me, 103, 8, 5, QStringLiteral("300"), 1000, QStringLiteral("2024-03-06 10:00:00")},
            {me + 50, 104, 9, 4, QStringLiteral("10"), 1000,
             QStringLiteral("2024-03-07 10:00:00")}};
        for (QVariantList values : rows) {
            // A row holds seven values for eight placeholders; repeating the last one gives
            // updated_at the same time as created_at. The loop copies the row because the array is
            // const.
            values.append(values.last());
            store.insert(sql, values);
        }
        // Card 102 was invoiced; 101 was not.
        store.exec(QStringLiteral("INSERT INTO job_card_documents (job_card_id, invoice_number)"
                                  " SELECT id, 'INV-0102' FROM job_cards WHERE number = 102"));
    }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    // Reads one thread: `family` is the list endpoint and `key` the field that names the owner of
    // the thread, such as jobsheet_id or lead_id.
    JsonArray remarks(const char* family, const char* key, const char* id) {
        JsonObject body{{key, id}};
        return post(family, body).at("data").as_array();
    }
};

} // namespace

class StandinRemarksTest : public QObject {
    Q_OBJECT
private slots:
    void repairHistoryOfAVehicleOrCustomer() {
        RemarksFixture f;
        JsonObject vehicle{{"vehicle_id", "4"}, {"page", 1}};
        const JsonObject answer = f.post("repair_history_list", vehicle);
        const JsonArray& rows = answer.at("repair_history").as_array();
        // Vehicle 4 has three cards, but 104 belongs to the other business. What remains is 102 of
        // March at index 0 and 101 of January at index 1.
        QCOMPARE(rows.size(), std::size_t{2});
        // The invoice's number, as the job card list gives it; none for a card not invoiced.
        QCOMPARE(textAt(rows.at(0).as_object(), "invoice_number"), QStringLiteral("INV-0102"));
        // The field is present and null, not left out; at() relies on that.
        QVERIFY(rows.at(1).as_object().at("invoice_number").is_null());
        QCOMPARE(textAt(rows.at(0).as_object(), "date"), QStringLiteral("2024-03-05"));
        // Whole rupees, as the history's amounts are given.
        QCOMPARE(textAt(rows.at(1).as_object(), "total_amount"), QStringLiteral("1500.0"));
        // No payment was seeded, so the whole total is still due. Both figures come from 150050
        // paise, with the 50 paise dropped.
        QCOMPARE(textAt(rows.at(1).as_object(), "due_amount"), QStringLiteral("1500.0"));
        // The same day is given in two forms: year first in `date`, day first in `created_date`.
        QCOMPARE(textAt(rows.at(0).as_object(), "created_date"), QStringLiteral("05-03-2024"));
        QCOMPARE(textAt(answer, "total_page"), QStringLiteral("1"));
        vehicle["page"] = 2;
        // A page past the last one is answered with an empty list, not with the last page again.
        QVERIFY(f.post("repair_history_list", vehicle).at("repair_history").as_array().empty());
        // The history can be asked for by customer instead of vehicle; customer 8 has card 103
        // alone.
        JsonObject customer{{"customer_id", "8"}, {"page", 1}};
        QCOMPARE(f.post("repair_history_list", customer).at("repair_history").as_array().size(),
                 std::size_t{1});
    }

    void remarkThreadsAndTheirTrail() {
        RemarksFixture f;
        // A remark of spaces, sent without a status, counts as empty and is refused. The lead
        // further down sends a status without a remark, and that is accepted.
        JsonObject blank{{"jobsheet_id", "12"}, {"remark", "  "}};
        QCOMPARE(textAt(f.post("garage_shop_customer_jobsheet_remark_add_update", blank), "status"),
                 QStringLiteral("0"));
        JsonObject add{{"jobsheet_id", "12"},
                       {"remark", "Called"},
                       {"status", "Callback Scheduled"},
                       {"follow_up", "2025-03-01 15:30:00"}};
        const JsonObject added = f.post("garage_shop_customer_jobsheet_remark_add_update", add);
        QVERIFY2(textAt(added, "status") == QStringLiteral("1"),
                 qPrintable(textAt(added, "message")));
        JsonObject lead{{"lead_id", "12"}, {"status", "Interested"}};
        QCOMPARE(textAt(f.post("garage_shop_customer_lead_remark_add_update", lead), "status"),
                 QStringLiteral("1"));

        // A job sheet and a lead with the same id keep their own threads.
        JsonArray job = f.remarks("garage_shop_customer_jobsheet_remark_list", "jobsheet_id", "12");
        QCOMPARE(job.size(), std::size_t{1});
        const JsonObject& first = job.at(0).as_object();
        QCOMPARE(textAt(first, "remark"), QStringLiteral("Called"));
        QCOMPARE(textAt(first, "follow_up"), QStringLiteral("2025-03-01 15:30:00"));
        // The remark is kept under the profile that was signed in when it was posted.
        QCOMPARE(textAt(first, "profile_id"), QString::number(f.me));
        QCOMPARE(f.remarks("garage_shop_customer_lead_remark_list", "lead_id", "12").size(),
                 std::size_t{1});

        const QString id = textAt(first, "id");
        // The endpoint both adds and updates; the remark_id makes this an update of the first
        // remark. The follow-up time is left out on purpose for the check below.
        JsonObject update{{"jobsheet_id", "12"},
                          {"remark", "Called again"},
                          {"status", "Pending"},
                          {"remark_id", id.toStdString()}};
        QCOMPARE(
            textAt(f.post("garage_shop_customer_jobsheet_remark_add_update", update), "status"),
            QStringLiteral("1"));
        job = f.remarks("garage_shop_customer_jobsheet_remark_list", "jobsheet_id", "12");
        QCOMPARE(textAt(job.at(0).as_object(), "remark"), QStringLiteral("Called again"));
        // An update replaces the whole remark: the follow-up time that was not sent is cleared,
        // not kept.
        QCOMPARE(textAt(job.at(0).as_object(), "follow_up"), QString());

        // Only the thread's own remark is deleted.
        JsonObject foreign{{"jobsheet_id", "13"}, {"remark_id", id.toStdString()}};
        // This must run before the real delete. Afterwards the remark would be gone, and status 0
        // would no longer show that the wrong job sheet was the reason.
        QCOMPARE(textAt(f.post("garage_shop_customer_jobsheet_remark_delete", foreign), "status"),
                 QStringLiteral("0"));
        JsonObject remove{{"jobsheet_id", "12"}, {"remark_id", id.toStdString()}};
        QCOMPARE(textAt(f.post("garage_shop_customer_jobsheet_remark_delete", remove), "status"),
                 QStringLiteral("1"));
        QVERIFY(
            f.remarks("garage_shop_customer_jobsheet_remark_list", "jobsheet_id", "12").empty());

        // The trail of the job sheet: newest first, one day group.
        JsonObject trail{{"action_modal", "job_sheet"}, {"jobsheet_id", "12"}, {"page", 1}};
        const JsonArray days = f.post("garage_shop_activity_list", trail).at("data").as_array();
        QCOMPARE(days.size(), std::size_t{1});
        const JsonArray& entries = days.at(0).as_object().at("activities").as_array();
        // One add, one update and one delete make three. The refused blank remark and the refused
        // delete leave no entry, and the remark of lead 12 does not appear in job sheet 12's
        // trail.
        QCOMPARE(entries.size(), std::size_t{3});
        QCOMPARE(textAt(entries.at(0).as_object(), "action"), QStringLiteral("remark_delete"));
        QCOMPARE(textAt(entries.at(1).as_object(), "action"), QStringLiteral("remark_updated"));
        QCOMPARE(textAt(entries.at(2).as_object(), "action"), QStringLiteral("remark_created"));
        trail["page"] = 2;
        QVERIFY(f.post("garage_shop_activity_list", trail).at("data").as_array().empty());
    }
};

VELKORA_TEST(StandinRemarksTest)
#include "tst_standin_remarks.moc"
