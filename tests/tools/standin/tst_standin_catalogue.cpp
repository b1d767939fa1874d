/*
 * Creates, changes and looks up services and products through the client, and checks the refusals
 * with their exact messages. Services and products share the same test code: a bool picks the
 * endpoint, the id key and the list key. Results are checked by asking the catalogue list for the
 * item again, so a create or update passes only if the list shows it. Each run builds a new
 * CatalogueFixture, so an item made in one doesn't turn up in another.
 */
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A stand-in in this process with a garage signed in.
struct CatalogueFixture : SignedInStandin {
    CatalogueFixture() { signInGarage(QStringLiteral("9123456790")); }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    // The business's row of that name in the catalogue list of a kind; empty when none.
    JsonObject row(bool services, const QString& name) {
        // The search only narrows the list; the comparison below picks the exact name, since a
        // search may also return names that merely contain the text. The two kinds keep their rows
        // under different keys, "service_list" and "items".
        JsonObject search;
        search["search"] = platform::json::toJsonString(name);
        const JsonObject list = post(services ? "service_list" : "product_list", search);
        for (const Json& line : list.at(services ? "service_list" : "items").as_array())
            if (textAt(line.as_object(), "name") == name)
                return line.as_object();
        // Callers test the result with empty() to tell "not in the catalogue" from a row.
        return {};
    }
};

} // namespace

class StandinCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void createThenUpdate_data() {
        // Each kind runs the whole create and update sequence on its own fixture.
        QTest::addColumn<bool>("services");
        QTest::newRow("service") << true;
        QTest::newRow("product") << false;
    }
    void createThenUpdate() {
        QFETCH(bool, services);
        CatalogueFixture f;
        JsonObject item;
        item["name"] = "Nitrogen Fill";
        item["selling_price"] = "99.50";
        item["selling_price_gst"] = "Without GST";
        item["unit_of_measure"] = services ? "Job" : "Piece";
        item["specifications"] = "[]";
        item["is_gst"] = "1";
        const JsonObject created = f.post(services ? "service_create" : "product_create", item);
        QCOMPARE(intAt(created, "status"), qint64(1));
        JsonObject row = f.row(services, QStringLiteral("Nitrogen Fill"));
        // Stops here if the item isn't listed, before its id is needed for the update.
        QVERIFY(!row.empty());
        // The paise are kept exactly.
        QCOMPARE(textAt(row, "selling_price"), QStringLiteral("99.50"));

        // Starts from the created item, so the update sends the unchanged fields again along with
        // the id and the new values.
        JsonObject changed = item;
        changed[services ? "service_id" : "product_id"] =
            platform::json::toJsonString(textAt(row, "id"));
        changed["name"] = "Nitrogen Top-up";
        // Whole rupees go in as "120" and come back as "120.00".
        changed["selling_price"] = "120";
        // Neither the HSN code nor the tax rate was sent at creation, so finding them below shows
        // that the update stored them.
        changed["hsn_code"] = "998714";
        changed["gst_tax"] = "18";
        const JsonObject updated = f.post(services ? "service_update" : "product_update", changed);
        QCOMPARE(intAt(updated, "status"), qint64(1));
        // Looks the item up by its new name. If the rename hadn't been kept, the row would be
        // empty and the comparisons below would fail.
        row = f.row(services, QStringLiteral("Nitrogen Top-up"));
        QCOMPARE(textAt(row, "selling_price"), QStringLiteral("120.00"));
        QCOMPARE(textAt(row, "hsn_code"), QStringLiteral("998714"));
        QCOMPARE(textAt(row, "gst_tax"), QStringLiteral("18"));
    }

    // Sends product_create as a multipart form instead of the object the other tests post, and
    // expects the same outcome: status 1 and a listed product.
    void multipartCreate() {
        CatalogueFixture f;
        const JsonObject created =
            f.client->multipart(QStringLiteral("product_create"),
                                {{QStringLiteral("name"), QStringLiteral("Valve Cap")},
                                 {QStringLiteral("selling_price"), QStringLiteral("25")},
                                 {QStringLiteral("is_gst"), QStringLiteral("0")}});
        QCOMPARE(intAt(created, "status"), qint64(1));
        QVERIFY(!f.row(false, QStringLiteral("Valve Cap")).empty());
    }

    void refusals_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        // Left empty for the create rows, which then send no id at all.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        // Each row has one thing wrong. Here the price is valid, so the empty name has to be the
        // reason.
        QTest::newRow("no name") << "service_create"
                                 << ""
                                 << "10"
                                 << ""
                                 << "\"name\" is required";
        QTest::newRow("price below 0") << "product_create"
                                       << "Cap"
                                       << "-1"
                                       << ""
                                       << "\"selling_price\" must not be negative";
        // An item the garage shares but doesn't own is answered like an unknown one, with the id
        // repeated in the message.
        QTest::newRow("a shared item") << "service_update"
                                       << "Oil Change"
                                       << "10"
                                       << "2"
                                       << "Unknown service: 2";
    }
    void refusals() {
        QFETCH(QString, endpoint);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, id);
        QFETCH(QString, message);
        CatalogueFixture f;
        JsonObject item;
        item["name"] = platform::json::toJsonString(name);
        item["selling_price"] = platform::json::toJsonString(price);
        // The id goes out as service_id whatever the endpoint, so a product_update row would need
        // its own key here.
        if (!id.isEmpty())
            item["service_id"] = platform::json::toJsonString(id);
        const JsonObject answer = f.client->post(endpoint, item);
        QCOMPARE(intAt(answer, "status"), qint64(0));
        // The full text is compared, so rewording a message on the server breaks this test.
        QCOMPARE(textAt(answer, "message"), message);
    }
};

VELKORA_TEST(StandinCatalogueTest)
#include "tst_standin_catalogue.moc"
