// The stand-in's laundry garment catalogue: create (with a picture), list, update of the fields
// sent, refusals, and the master lists of the garment form.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>
#include <QUrl>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::StandinClient;
using standintest::textAt;

namespace {

// A stand-in in this process with a signed-in business.
struct GarmentsFixture : SignedInStandin {
    GarmentsFixture() { signIn(QStringLiteral("9123456785")); }
    // The client is a parameter so that a second business can read its own list. A missing or
    // non-array garments value gives an empty array instead of an exception.
    JsonArray garments(StandinClient& who) {
        const JsonObject answer = who.post(QStringLiteral("garment_list"));
        const Json* list = platform::json::find(answer, "garments");
        return list && list->is_array() ? list->as_array() : JsonArray();
    }
};

} // namespace

class StandinGarmentsTest : public QObject {
    Q_OBJECT

private slots:
    void createListAndUpdate() {
        GarmentsFixture f;
        // The padded name must come back trimmed as "Coat", and the ids 3 and 2 must come back as
        // the names Wool and Black.
        JsonObject created = f.client->multipart(
            QStringLiteral("garment_create"),
            {{"name", " Coat "},
             {"price", "250"},
             {"quantity", "1"},
             {"fabric_type_id", "3"},
             {"color_id", "2"}},
            {{QStringLiteral("image"), QStringLiteral("coat.png"), QByteArray("PNG")}});
        QCOMPARE(textAt(created, "status"), QStringLiteral("1"));
        // Sends a name alone, which is enough to create a garment; its price is then listed as
        // empty text.
        f.client->multipart(QStringLiteral("garment_create"), {{"name", "Saree"}});

        JsonArray list = f.garments(*f.client);
        QCOMPARE(list.size(), 2u);
        // Relies on the list keeping creation order: Coat at index 0, Saree at index 1.
        const JsonObject coat = list.at(0).as_object();
        QCOMPARE(textAt(coat, "name"), QStringLiteral("Coat"));
        QCOMPARE(textAt(coat, "price"), QStringLiteral("250"));
        QCOMPARE(textAt(coat, "fabric_type_name"), QStringLiteral("Wool"));
        QCOMPARE(textAt(coat, "color_name"), QStringLiteral("Black"));
        const QString url = textAt(coat, "image_url");
        QVERIFY(url.startsWith(f.server.baseUrl()));
        int status = 0;
        // The listed address is absolute but get is given a path, so the server part is cut off.
        // The three uploaded bytes must return unchanged, and the call fills status for the next
        // check.
        QCOMPARE(f.client->get(QUrl(url).path(), &status), QByteArray("PNG"));
        QCOMPARE(status, 200);
        QVERIFY(textAt(list.at(1).as_object(), "price").isEmpty());

        const QString id = textAt(coat, "id");
        // Changes price and fabric and leaves out quantity, so the list read afterwards shows both
        // the new values and a kept one.
        const JsonObject updated = f.client->multipart(
            QStringLiteral("garment_update"),
            {{"garment_id", id}, {"name", "Coat"}, {"price", "300"}, {"fabric_type_id", "2"}});
        QCOMPARE(textAt(updated, "status"), QStringLiteral("1"));
        list = f.garments(*f.client);
        const JsonObject after = list.at(0).as_object();
        QCOMPARE(textAt(after, "price"), QStringLiteral("300"));
        QCOMPARE(textAt(after, "quantity"), QStringLiteral("1")); // not sent: kept
        QCOMPARE(textAt(after, "fabric_type_name"), QStringLiteral("Silk"));
    }

    // Each row holds one reason for refusal; the fixture creates no garments, so id 999 cannot
    // exist.
    void refusals_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("fields"); // name=value pairs
        QTest::newRow("blank name") << "garment_create" << QStringList{"name=  "};
        QTest::newRow("unknown fabric")
            << "garment_create" << QStringList{"name=Coat", "fabric_type_id=99"};
        QTest::newRow("unknown garment")
            << "garment_update" << QStringList{"garment_id=999", "price=5"};
        QTest::newRow("update without id") << "garment_update" << QStringList{"price=5"};
    }
    void refusals() {
        QFETCH(QString, endpoint);
        QFETCH(QStringList, fields);
        GarmentsFixture f;
        QList<QPair<QString, QString>> pairs;
        // Splits at the first equals sign: "name=  " becomes the key name and a value of two
        // spaces. Everything after that sign is the value, so it may contain further equals signs.
        for (const QString& entry : fields)
            pairs.append(
                {entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1)});
        const JsonObject answer = f.client->multipart(endpoint, pairs);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        // Requires some message for the user but leaves its wording open.
        QVERIFY(!textAt(answer, "message").isEmpty());
        // A refused create must leave nothing behind, so the list is still empty.
        QCOMPARE(f.garments(*f.client).size(), 0u);
    }

    void anotherBusinessSeesAndChangesNothing() {
        GarmentsFixture f;
        f.client->multipart(QStringLiteral("garment_create"), {{"name", "Coat"}});
        const QString id = textAt(f.garments(*f.client).at(0).as_object(), "id");
        // Signs in a second number on the same server while the first client stays usable, so both
        // businesses share one store.
        auto other = f.signedInClient(QStringLiteral("9123456786"));
        QCOMPARE(f.garments(*other).size(), 0u);
        // Sends the id of a garment that does exist, so the refusal must come from ownership,
        // unlike the unknown garment row above.
        const JsonObject answer = other->multipart(QStringLiteral("garment_update"),
                                                   {{"garment_id", id}, {"price", "1"}});
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
    }

    // Pins the first entry of each master list, and so its order, not just its presence.
    void masterLists_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("first");
        QTest::newRow("service types") << "service_type_list"
                                       << "Wash & Fold";
        QTest::newRow("fabric types") << "fabric_type_list"
                                      << "Cotton";
        QTest::newRow("colours") << "color_list"
                                 << "White";
    }
    void masterLists() {
        QFETCH(QString, endpoint);
        QFETCH(QString, first);
        GarmentsFixture f;
        const JsonObject answer = f.client->post(endpoint);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        // Reached only when the status matched, since a failed QCOMPARE returns from the test; at
        // throws if data is missing.
        const JsonArray data = answer.at("data").as_array();
        // At least three entries are needed, which also makes index 0 valid below, while the list
        // stays free to grow.
        QVERIFY(data.size() > 2);
        QCOMPARE(textAt(data.at(0).as_object(), "name"), first);
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not a header.
VELKORA_TEST(StandinGarmentsTest)

#include "tst_standin_garments.moc"
