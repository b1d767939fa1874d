// The endpoints the built screens call, answered from a seeded garage: each with the body its
// screen sends, read by the app's own reader for it.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "corvane/models/entity/cehck_permission_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/review_list_entity.h"
#include "platform/json/text_forms.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A seeded garage signed in, with the ids the bodies name.
struct Garage : SignedInStandin {
    // All ids stay 0 until the constructor fills them from the seeded store; the request bodies
    // are built from them afterwards.
    qint64 jobCard = 0;
    qint64 service = 0;
    qint64 employee = 0;
    qint64 image = 0;
    qint64 lead = 0;
    qint64 reminderCard = 0;

    // The order matters: seeding creates the garage user whose phone signs in, and the job cards
    // and leads whose ids are looked up; the customer is posted last, through the signed-in
    // client. Failures end the run with qFatal, because a QVERIFY here would only leave the
    // constructor and the test would carry on with ids of 0.
    Garage() {
        QString error;
        if (!server.seedJobCards(12, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        standin::StandinStore& store = server.store();
        signIn(store.row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
        // The services column holds JSON text, so LIKE picks the lowest-numbered card whose text
        // mentions an employee commission. The service and employee ids below are then taken from
        // that same card, which keeps the three consistent in one request.
        jobCard = store.number(QStringLiteral("SELECT id FROM job_cards WHERE services LIKE"
                                              " '%employee_commission%' ORDER BY id LIMIT 1"));
        const auto services = platform::json::tryParseJson(
            store.row(QStringLiteral("SELECT services FROM job_cards WHERE id = ?"), {jobCard})
                ->value(QStringLiteral("services"))
                .toString()
                .toStdString());
        // A reference into the parsed document, so services has to outlive it. The first line must
        // carry at least one employee_commission entry, since at() throws on a missing key or
        // index.
        const JsonObject& line = services->as_array().at(0).as_object();
        service = intAt(line, "service_id");
        employee =
            intAt(line.at("employee_commission").as_array().at(0).as_object(), "employee_id");
        // A photo of the job card, as an upload leaves it.
        QFile photo(QDir(store.filesFolder())
                        .filePath(QStringLiteral("0123456789abcdef0123456789abcdef.jpg")));
        // Four bytes of text stand for the photo; the delete tests look only at whether the file
        // exists, not at its content. The write count is compared so that a short write does not
        // pass unnoticed.
        if (!photo.open(QIODevice::WriteOnly) || photo.write("jpeg") != 4)
            qFatal("cannot write the photo");
        photo.close();
        // The row must carry the same file name as the file written above, as that name is what
        // ties the two together when the photo is deleted. The insert's result becomes the
        // image_id of the delete requests.
        image = store.insert(QStringLiteral("INSERT INTO job_card_images (job_card_id, status,"
                                            " file_name, created_at) VALUES (?, 'before', ?,"
                                            " '2026-12-01 10:00:00')"),
                             {jobCard, QStringLiteral("0123456789abcdef0123456789abcdef.jpg")});
        lead = store.number(QStringLiteral("SELECT max(id) FROM leads"));
        // Chosen separately from jobCard, because the reminder update needs a card that has a
        // reminder month set.
        reminderCard = store.number(
            QStringLiteral("SELECT max(id) FROM job_cards WHERE reminder_month_id IS NOT NULL"));
        // A laundry customer with the parts of an address the search finds.
        JsonObject customer;
        customer["name"] = "Farah Siddiqui";
        customer["mobile_number"] = "9822001122";
        customer["flat_house_number"] = "B-402";
        customer["building_society_name"] = "Shanti Sadan";
        customer["wing"] = "B";
        customer["area"] = "Kothrud";
        client->post(QStringLiteral("customer_add_update"), customer);
    }
};

using Body = std::function<JsonObject(const Garage&)>;
// Why the app's reader would not take the answer; empty when it does.
using Reader = std::function<QString(const JsonObject&)>;

// Follows the Reader convention: an empty string means accepted, anything else is the failure
// text, such as "status 0: " and the server's message. The longer readers call it last, so a
// complaint about the content takes precedence over one about the status.
QString statusOne(const JsonObject& answer) {
    return intAt(answer, "status") == 1 ? QString()
                                        : QStringLiteral("status ") + textAt(answer, "status") +
                                              QStringLiteral(": ") + textAt(answer, "message");
}

// The request bodies carry ids as JSON strings, so 42 goes out as "42".
QString text(qint64 id) {
    return QString::number(id);
}

} // namespace

// QTest stores column values by meta type, so both function types are declared to it. The macro
// has to stand at global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Body)
Q_DECLARE_METATYPE(Reader)

class StandinScreenEndpointsTest : public QObject {
    Q_OBJECT
private slots:
    // This table is built before any garage exists, so the bodies are functions that get the
    // garage later and read its ids then. The lambdas are wrapped in Body and Reader explicitly
    // because QTest requires each value to have exactly its column's type.
    void answersReadByTheApp_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Body>("body");
        QTest::addColumn<Reader>("reader");

        QTest::newRow("permissions") << "check_permission" << Body([](const Garage&) {
            return JsonObject{};
        }) << Reader([](const JsonObject& answer) -> QString {
            const auto read = corvane::CehckPermissionEntity::fromJson(answer);
            QStringList names;
            // Collects only the permissions that are ticked; one that is listed but unticked
            // counts as missing, as does an absent group or list.
            for (const auto& group :
                 read.permission.value_or(QList<corvane::CehckPermissionPermission>{}))
                for (const auto& type : group.permissionType.value_or(
                         QList<corvane::CehckPermissionPermissionPermissionType>{}))
                    if (type.checkSubPermission.value_or(false))
                        names << type.name.value_or(QString());
            // Reports the first missing name only, for example "no VIEW HISTORY".
            for (const char* needed : {"ADD VEHICLES", "CHANGE ASSIGN EMPLOYEE", "VIEW HISTORY",
                                       "EDIT PRODUCT SERVICE", "JOB CARD PDF VIEW"})
                if (!names.contains(QLatin1String(needed)))
                    return QStringLiteral("no ") + QLatin1String(needed);
            return statusOne(answer);
        });
        QTest::newRow("item employees")
            << "garage_shop_jobsheet_service_part_assign_employee_change"
            << Body([](const Garage& g) {
                   JsonObject entry;
                   entry["employee_id"] = toJsonString(text(g.employee));
                   entry["service_id"] = toJsonString(text(g.service));
                   entry["commission"] = "120";
                   entry["is_check"] = "1";
                   JsonObject body;
                   body["jobsheet_id"] = toJsonString(text(g.jobCard));
                   body["service_id"] = toJsonString(text(g.service));
                   body["employee_id"] = toJsonString(text(g.employee));
                   // The commission list travels as a string holding JSON, not as a nested array:
                   // the entry is put in an array, written compactly, then set as text. The key's
                   // spelling is part of the request and has to match what the endpoint reads.
                   body["employee_service_commisson"] =
                       toJsonString(platform::json::compactJson(JsonArray{entry}));
                   return body;
               })
            << Reader(statusOne);
        QTest::newRow("work tick")
            << "garage_shop_jobsheet_check_work" << Body([](const Garage& g) {
                   JsonObject body;
                   body["jobsheet_id"] = toJsonString(text(g.jobCard));
                   body["service_id"] = toJsonString(text(g.service));
                   body["employee_id"] = toJsonString(text(g.employee));
                   body["is_check"] = "1";
                   return body;
               })
            << Reader(statusOne);
        QTest::newRow("reminders")
            << "garage_shop_jobcard_reminder_list" << Body([](const Garage&) {
                   JsonObject body;
                   body["page"] = 1;
                   return body;
               })
            << Reader([](const JsonObject& answer) -> QString {
                   const auto read =
                       corvane::GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(
                           answer);
                   // Status 1 with an empty list would otherwise pass, so the reader insists on at
                   // least one reminder before looking at the status.
                   if (read.data
                           .value_or(
                               QList<corvane::GarageShopCustomerEmployeeReminderJobCardListData>{})
                           .isEmpty())
                       return QStringLiteral("no reminders");
                   return statusOne(answer);
               });
        QTest::newRow("reminder status")
            << "garage_shop_jobcard_reminder_status_update" << Body([](const Garage& g) {
                   JsonObject body;
                   body["jobsheet_id"] = toJsonString(text(g.reminderCard));
                   body["reminder_status"] = "Callback Scheduled";
                   return body;
               })
            << Reader(statusOne);
        QTest::newRow("leads") << "lead_list" << Body([](const Garage&) {
            JsonObject body;
            body["page"] = 1;
            return body;
        }) << Reader([](const JsonObject& answer) -> QString {
            const auto read = corvane::LeadListEntity::fromJson(answer);
            // A lower bound, so further leads do not break the row; an absent list counts as 0 and
            // fails.
            if (read.leads.value_or(QList<corvane::LeadListLeads>{}).size() < 4)
                return QStringLiteral("fewer than the 4 seeded leads");
            return statusOne(answer);
        });
        QTest::newRow("lead status") << "lead_status_update" << Body([](const Garage& g) {
            JsonObject body;
            body["lead_id"] = toJsonString(text(g.lead));
            body["status"] = "Appointment Booked";
            return body;
        }) << Reader(statusOne);
        QTest::newRow("customer by society") << "customer_list" << Body([](const Garage&) {
            JsonObject body;
            // Lower case on purpose of the match: "shanti" must find "Shanti Sadan", a society
            // name, though it appears nowhere in the customer's own name.
            body["search"] = "shanti";
            body["page"] = 1;
            return body;
        }) << Reader([](const JsonObject& answer) -> QString {
            const auto rows = corvane::CustomerListEntity::fromJson(answer).data.value_or(
                QList<corvane::CustomerListData>{});
            if (rows.size() != 1)
                return QStringLiteral("%1 customers found").arg(rows.size());
            const corvane::CustomerListData& found = rows.first();
            // The flat number is tested for presence before it is dereferenced, and anyAsText
            // turns its loosely typed value into text for the comparison.
            if (found.username.value_or(QString()) != QLatin1String("Farah Siddiqui") ||
                !found.flatHouseNumber ||
                platform::json::anyAsText(*found.flatHouseNumber) != QLatin1String("B-402"))
                return QStringLiteral("another customer or no flat number");
            return statusOne(answer);
        });
        // Sends no page, unlike the society search, and still expects exactly one customer.
        QTest::newRow("customer by flat") << "customer_list" << Body([](const Garage&) {
            JsonObject body;
            body["search"] = "B-402";
            return body;
        }) << Reader([](const JsonObject& answer) -> QString {
            const auto rows = corvane::CustomerListEntity::fromJson(answer).data.value_or(
                QList<corvane::CustomerListData>{});
            return rows.size() == 1 ? statusOne(answer)
                                    : QStringLiteral("%1 customers found").arg(rows.size());
        });
        // Uses up the garage's only inserted photo, which harms no other row because each row runs
        // against a fresh garage.
        QTest::newRow("photo delete")
            << "garage_shop_jobcard_image_delete" << Body([](const Garage& g) {
                   JsonObject body;
                   body["image_id"] = toJsonString(text(g.image));
                   return body;
               })
            << Reader(statusOne);
        QTest::newRow("reviews") << "garage_shop_review_list" << Body([](const Garage&) {
            return JsonObject{};
        }) << Reader([](const JsonObject& answer) -> QString {
            const auto reviews = corvane::ReviewListEntity::fromJson(answer).review.value_or(
                QList<corvane::ReviewListReview>{});
            int replied = 0;
            // An absent reply list and an empty one both count as no reply. With one filled, one
            // empty and one absent list the result would read "3 reviews, 1 replied" and fail, as
            // two must have replies.
            for (const auto& review : reviews)
                replied += review.replyList && !review.replyList->isEmpty() ? 1 : 0;
            if (reviews.size() != 3 || replied != 2)
                return QStringLiteral("%1 reviews, %2 replied").arg(reviews.size()).arg(replied);
            return statusOne(answer);
        });
    }
    void answersReadByTheApp() {
        QFETCH(QString, endpoint);
        QFETCH(Body, body);
        QFETCH(Reader, reader);
        // Built anew for each table row, so updates and deletes do not carry over. It has to exist
        // before body(g) is called, which reads the ids it found.
        Garage g;
        const JsonObject answer = g.client->post(endpoint, body(g));
        QString why;
        // A reader can throw when a field has a shape it does not accept. Catching that here turns
        // it into a failure message for this row, shown with the answer, instead of an exception
        // escaping the test.
        try {
            why = reader(answer);
        } catch (const std::exception& failure) {
            why = QStringLiteral("the reader refused it: ") + QString::fromUtf8(failure.what());
        }
        // The answer is cut to 400 characters to keep the failure message readable.
        QVERIFY2(why.isEmpty(), qPrintable(why + QStringLiteral(" in ") +
                                           platform::json::compactJson(answer).left(400)));
    }

    // A deleted photo's file goes with it, and a second delete finds nothing.
    void photoDeleteRemovesTheFile() {
        Garage g;
        JsonObject body;
        body["image_id"] = toJsonString(text(g.image));
        QCOMPARE(intAt(g.client->post(QStringLiteral("garage_shop_jobcard_image_delete"), body),
                       "status"),
                 1);
        // Status 1 alone would not show that the disk was touched, so the file is looked up by the
        // name the garage wrote it under.
        QVERIFY(
            !QFile::exists(QDir(g.server.store().filesFolder())
                               .filePath(QStringLiteral("0123456789abcdef0123456789abcdef.jpg"))));
        // The same body again must now give 0: the image id no longer names a photo, and the
        // endpoint has to say so instead of reporting another success.
        QCOMPARE(intAt(g.client->post(QStringLiteral("garage_shop_jobcard_image_delete"), body),
                       "status"),
                 0);
    }
};

VELKORA_TEST(StandinScreenEndpointsTest)
#include "tst_standin_screen_endpoints.moc"
