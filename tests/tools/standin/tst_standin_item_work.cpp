// The stand-in's work on a saved job card's items: changing the employees of one service or
// part (with the commissions sent) and an employee's tick, both read back through the job card
// detail; an employee who is not on the item has no work to tick.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::fields;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Replaces the employees of one item. The body names the item with service_id or product_id, and
// an empty employee_id removes everyone.
const QString kChange = QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change");
// Sets is_check on the record of one employee on one item and leaves the commission as it is.
const QString kCheck = QStringLiteral("garage_shop_jobsheet_check_work");

// A signed-in garage with two employees and one job card holding service 1 and part 8, both
// with employee A on them.
struct ItemWorkFixture : SignedInStandin {
    // On both items from the start, with commission 20 and no tick. Ids are kept as text because
    // the requests send them as text.
    QString a;
    // Belongs to the same business but starts on neither item, which makes this the outsider in
    // the tick test and the newcomer in the change test.
    QString b;
    QString jobsheet;

    // The order matters: sign in first, because the lines after it use the business id, then the
    // employees, then the card that names one of them. Everything is in place once the constructor
    // returns.
    ItemWorkFixture() {
        signIn(QStringLiteral("9123456781"));
        server.markDemoBusiness(me); // its job cards bill the shared catalogue's items
        const qint64 owner = me;
        // Writes the row directly to the store and returns its new id as text.
        const auto employee = [&](const char* name) {
            return QString::number(server.store().insert(
                QStringLiteral("INSERT INTO employees (owner_id, name) VALUES (?, ?)"),
                {owner, QString::fromLatin1(name)}));
        };
        a = employee("Asha");
        b = employee("Ravi");
        JsonObject service = fields({{"service_id", QStringLiteral("1")}});
        service["price"] = 100;
        JsonObject part = fields({{"product_id", QStringLiteral("8")}});
        part["price"] = 40;
        // Builds the commission list for one item, as JSON text with a single record. For
        // onItem("service_id", "1") the record holds employee a, service_id 1, commission 20 and
        // is_check 0. It reads a when called, so a must be set by then.
        const auto onItem = [this](const char* key, const char* id) {
            JsonObject entry = fields({{"employee_id", a},
                                       {key, QString::fromLatin1(id)},
                                       {"commission", QStringLiteral("20")},
                                       {"is_check", QStringLiteral("0")}});
            return platform::json::compactJson(JsonArray{entry});
        };
        // A multipart form carries plain text, so the lists of services, parts and commissions
        // travel as JSON text inside their fields.
        const JsonObject created = client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("jobsheet_service"), platform::json::compactJson(JsonArray{service})},
             {QStringLiteral("jobsheet_product"), platform::json::compactJson(JsonArray{part})},
             {QStringLiteral("employee_id"), a},
             {QStringLiteral("employee_service_commisson"), onItem("service_id", "1")},
             {QStringLiteral("employee_product_commission"), onItem("product_id", "8")}},
            {});
        if (textAt(created, "status") != QLatin1String("1"))
            qFatal("job card not created: %s", qPrintable(textAt(created, "message")));
        jobsheet = textAt(platform::json::find(created, "garage_jobsheet")->as_object(), "id");
    }

    // "employee:commission/tick" of the item's stored records, as the detail shows them.
    QStringList workOn(const char* list) {
        // The detail is copied out of the answer, which is a temporary and gone after this
        // statement. The item and records below point into this copy.
        const JsonObject detail =
            platform::json::find(client->post(QStringLiteral("garage_shop_jobcard_list"),
                                              fields({{"jobsheet_id", jobsheet}})),
                                 "data")
                ->as_array()[0]
                .as_object();
        QStringList out;
        // Taking the first entry is enough, because the fixture's card holds one service and one
        // part.
        const JsonObject& item = platform::json::find(detail, list)->as_array()[0].as_object();
        // A missing key and an empty list both give an empty result, so a test for nobody on the
        // item accepts either form.
        const Json* records = platform::json::find(item, "employee_commission");
        if (records == nullptr || !records->is_array())
            return out;
        // Keeps the order of the stored records. An employee with id 1, commission 20 and a tick
        // reads "1:20.0/1"; the commission sent as "20" comes back as "20.0".
        for (const Json& record : records->as_array())
            out << textAt(record.as_object(), "employee_id") + QLatin1Char(':') +
                       textAt(record.as_object(), "commission") + QLatin1Char('/') +
                       textAt(record.as_object(), "is_check");
        return out;
    }
};

} // namespace

// Each slot, and each data row, builds a new ItemWorkFixture, so a tick or change made in one is
// not seen by the next.
class StandinItemWorkTest : public QObject {
    Q_OBJECT

private slots:
    // An employee ticks and unticks the work on a service and a part.
    void tickWork_data() {
        // itemKey is the name the request uses for the item, while list is where the job card
        // detail shows it. The ids in the rows must match the service and the part the fixture
        // bills.
        QTest::addColumn<QString>("itemKey");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("list");
        QTest::newRow("service") << "service_id"
                                 << "1"
                                 << "jobsheet_service";
        QTest::newRow("part") << "product_id"
                              << "8"
                              << "jobsheet_product";
    }
    void tickWork() {
        QFETCH(QString, itemKey);
        QFETCH(QString, itemId);
        QFETCH(QString, list);
        ItemWorkFixture f;
        // The key comes from the data row, so it is added to the body separately, and kept in a
        // variable because it is erased again further down.
        const std::string key = itemKey.toStdString();
        JsonObject body = fields(
            {{"jobsheet_id", f.jobsheet}, {"employee_id", f.a}, {"is_check", QStringLiteral("1")}});
        body[key] = platform::json::toJsonString(itemId);
        QCOMPARE(textAt(f.client->post(kCheck, body), "status"), QStringLiteral("1"));
        // Just the part after the slash may change; the employee and the commission stay as the
        // fixture stored them.
        QCOMPARE(f.workOn(list.toLatin1().constData()),
                 QStringList{f.a + QStringLiteral(":20.0/1")});
        body["is_check"] = "0";
        QCOMPARE(textAt(f.client->post(kCheck, body), "status"), QStringLiteral("1"));
        QCOMPARE(f.workOn(list.toLatin1().constData()),
                 QStringList{f.a + QStringLiteral(":20.0/0")});

        // Someone not on the item, or no item at all: no work record, nothing changes.
        body["employee_id"] = platform::json::toJsonString(f.b);
        // The stored tick is 0 by now, so asking for 1 makes a wrongly accepted request visible in
        // the list read at the end.
        body["is_check"] = "1";
        const JsonObject refused = f.client->post(kCheck, body);
        QCOMPARE(textAt(refused, "status"), QStringLiteral("0"));
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Employee work not found"));
        // With the item's key gone the request gets the same message as for an employee who isn't
        // on the item.
        body.erase(key);
        QCOMPARE(textAt(f.client->post(kCheck, body), "message"),
                 QStringLiteral("Employee work not found"));
        // One read covers both refused requests.
        QCOMPARE(f.workOn(list.toLatin1().constData()),
                 QStringList{f.a + QStringLiteral(":20.0/0")});
    }

    // The employees of one item are replaced by the ids sent, with the commissions sent for
    // that item; the other item keeps its own.
    void changeEmployees() {
        ItemWorkFixture f;
        // The record that belongs to the changed item, with values unlike the fixture's 20 and no
        // tick, so they can't be mistaken for old ones.
        const JsonObject entryB = fields({{"employee_id", f.b},
                                          {"service_id", QStringLiteral("1")},
                                          {"commission", QStringLiteral("35")},
                                          {"is_check", QStringLiteral("1")}});
        // Names employee a but service 2, so it must not be applied to service 1. If it were, a
        // would read 99.0/1 below.
        const JsonObject elsewhere = fields({{"employee_id", f.a},
                                             {"service_id", QStringLiteral("2")},
                                             {"commission", QStringLiteral("99")},
                                             {"is_check", QStringLiteral("1")}});
        // The id list is untidy on purpose: of "b, x,0,a" the x is no number and 0 is no employee
        // id, so b and a remain, in the order sent.
        JsonObject body = fields({{"jobsheet_id", f.jobsheet},
                                  {"employee_id", f.b + QStringLiteral(", x,0,") + f.a},
                                  {"service_id", QStringLiteral("1")}});
        // Converted twice: the list becomes JSON text, and that text becomes a string value in the
        // body.
        body["employee_service_commisson"] =
            platform::json::toJsonString(platform::json::compactJson(JsonArray{entryB, elsewhere}));
        const JsonObject answer = f.client->post(kChange, body);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        // b takes 35.0/1 from its record. a has no record for service 1 and gets 0.0/0, so its
        // earlier commission of 20 is not carried over by a change.
        QCOMPARE(f.workOn("jobsheet_service"),
                 (QStringList{f.b + QStringLiteral(":35.0/1"), f.a + QStringLiteral(":0.0/0")}));
        // The request named the service, so the part's record is as the fixture made it.
        QCOMPARE(f.workOn("jobsheet_product"), QStringList{f.a + QStringLiteral(":20.0/0")});

        // Nobody: the item has no employees left.
        body["employee_id"] = "";
        // Without this the body would still send a commission record for b, who is no longer in
        // the employee list.
        body.erase("employee_service_commisson");
        QCOMPARE(textAt(f.client->post(kChange, body), "status"), QStringLiteral("1"));
        QCOMPARE(f.workOn("jobsheet_service"), QStringList());
    }

    void changeRefusals_data() {
        // The fixture doesn't exist yet when the rows are built, so its job card id can't be
        // written here and an empty text stands for it.
        QTest::addColumn<QString>("jobsheet"); // "" for the fixture's
        QTest::addColumn<QString>("employees");
        QTest::addColumn<QString>("itemKey");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown employee") << ""
                                          << "999"
                                          << "service_id"
                                          << "1"
                                          << "Unknown employee: 999";
        // An empty employee list is accepted for an item on the card, so the refusal here comes
        // from the item: the fixture's part is 8, not 77.
        QTest::newRow("item not on the job card") << ""
                                                  << ""
                                                  << "product_id"
                                                  << "77"
                                                  << "Item not found on this job sheet";
        // The empty message means that the text is not compared, just the status and the unchanged
        // item.
        QTest::newRow("no item named") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("job card of nobody") << "4040"
                                            << ""
                                            << "service_id"
                                            << "1"
                                            << "Unknown job sheet: 4040";
    }
    void changeRefusals() {
        QFETCH(QString, jobsheet);
        QFETCH(QString, employees);
        QFETCH(QString, itemKey);
        QFETCH(QString, itemId);
        QFETCH(QString, message);
        ItemWorkFixture f;
        JsonObject body = fields({{"jobsheet_id", jobsheet.isEmpty() ? f.jobsheet : jobsheet},
                                  {"employee_id", employees}});
        // Leaves the item out of the body altogether; an empty itemKey would otherwise become a
        // field with an empty name.
        if (!itemKey.isEmpty())
            body[itemKey.toStdString()] = platform::json::toJsonString(itemId);
        const JsonObject answer = f.client->post(kChange, body);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        if (!message.isEmpty())
            QCOMPARE(textAt(answer, "message"), message);
        // A refused change must leave the old employees in place. Had the records been removed
        // before the ids were checked, the row with employee 999 would show an empty list here.
        QCOMPARE(f.workOn("jobsheet_service"), QStringList{f.a + QStringLiteral(":20.0/0")});
    }
};

VELKORA_TEST(StandinItemWorkTest)
#include "tst_standin_item_work.moc"
