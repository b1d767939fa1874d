#include "support/test_registry.h"

#include "signed_in_standin.h"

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

QStringList customerNamesOf(const JsonObject& answer) {
    QStringList out;
    for (const Json& row : answer.at("data").as_array())
        out.append(textAt(row.as_object(), "name"));
    return out;
}

// A stand-in in this process, signed in as a garage through the sign-in steps.
struct CustomerBookFixture : SignedInStandin {
    CustomerBookFixture() { signIn(QStringLiteral("9123456783")); }

    qint64 addCustomer(const char* name, const char* mobile) {
        JsonObject body;
        body["name"] = name;
        body["mobile_number"] = mobile;
        body["countryCode"] = "+91";
        const JsonObject saved = client->post(QStringLiteral("customer_add_update"), body);
        return saved.at("customer").as_object().at("id").to_number<qint64>();
    }
};

} // namespace

class StandinCustomerBookTest : public QObject {
    Q_OBJECT

private slots:
    void groupsAreSearchedByName_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("whole list") << "" << QStringList{};
        QTest::newRow("any letter case")
            << "SUNDRY" << QStringList{"Sundry Debtors", "Sundry Creditors"};
        QTest::newRow("no match") << "nothing" << QStringList{};
    }
    void groupsAreSearchedByName() {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        CustomerBookFixture f;
        JsonObject body;
        if (!search.isEmpty())
            body["search"] = platform::json::toJsonString(search);
        const JsonObject answer = f.client->post(QStringLiteral("group_name_list"), body);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        const QStringList found = customerNamesOf(answer);
        if (search.isEmpty()) {
            QVERIFY(found.contains(QStringLiteral("Customer")));
            QVERIFY(found.contains(QStringLiteral("Bank Accounts")));
            QVERIFY(found.contains(QStringLiteral("Duties & Taxes")));
            QCOMPARE(textAt(answer.at("data").as_array().at(0).as_object(), "id"),
                     QStringLiteral("1"));
        } else {
            QCOMPARE(found, names);
        }
    }

    void registrationTypesHoldTheUnregisteredAndTheRegularType() {
        CustomerBookFixture f;
        const JsonObject answer = f.client->post(QStringLiteral("registration_type_list"), {});
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        const JsonArray& data = answer.at("data").as_array();
        QCOMPARE(customerNamesOf(answer).first(), QStringLiteral("UNREGISTERED"));
        QCOMPARE(textAt(data.at(2).as_object(), "id"), QStringLiteral("3"));
    }

    void aCustomerIsListedByIdAndDeleted() {
        CustomerBookFixture f;
        const qint64 id = f.addCustomer("Ravi Kumar", "9876543210");
        f.addCustomer("Anil", "9876543211");
        JsonObject byId;
        byId["customer_id"] = platform::json::toJsonString(QString::number(id));
        byId["page"] = 1;
        const JsonObject one = f.client->post(QStringLiteral("customer_list"), byId);
        QCOMPARE(one.at("data").as_array().size(), 1u);
        QCOMPARE(textAt(one.at("data").as_array().at(0).as_object(), "username"),
                 QStringLiteral("Ravi Kumar"));

        JsonObject remove;
        remove["customer_id"] = platform::json::toJsonString(QString::number(id));
        const JsonObject deleted = f.client->post(QStringLiteral("customer_delete"), remove);
        QCOMPARE(textAt(deleted, "status"), QStringLiteral("1"));
        QCOMPARE(f.client->post(QStringLiteral("customer_list"), byId).at("data").as_array().size(),
                 0u);
        // A second delete finds nothing and changes nothing.
        const JsonObject again = f.client->post(QStringLiteral("customer_delete"), remove);
        QCOMPARE(textAt(again, "status"), QStringLiteral("0"));
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM customers")), 1);
    }

    void theListFiltersByCityAndTheSettingsAllowNoImport() {
        CustomerBookFixture f;
        f.addCustomer("Ravi Kumar", "9876543210");
        JsonObject inPune;
        inPune["name"] = "Anil";
        inPune["mobile_number"] = "9876543211";
        inPune["city"] = "Pune";
        f.client->post(QStringLiteral("customer_add_update"), inPune);
        JsonObject query;
        query["page"] = 1;
        query["city"] = "PUNE";
        const JsonObject answer = f.client->post(QStringLiteral("customer_list"), query);
        QCOMPARE(answer.at("data").as_array().size(), 1u);
        QCOMPARE(textAt(answer.at("data").as_array().at(0).as_object(), "username"),
                 QStringLiteral("Anil"));
        query.erase("city");
        QCOMPARE(
            f.client->post(QStringLiteral("customer_list"), query).at("data").as_array().size(),
            2u);

        const JsonObject settings = f.client->post(QStringLiteral("profile_setting_list"), {});
        QCOMPARE(textAt(settings, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(settings.at("profile_setting").as_object(), "is_customer_import"),
                 QStringLiteral("0"));
    }

    void aCustomerWithAVehicleIsKept() {
        CustomerBookFixture f;
        const qint64 id = f.addCustomer("Ravi Kumar", "9876543210");
        f.server.store().exec(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " created_at) VALUES (1, ?, 'MH12AB1234', '2026-12-16')"),
            {id});
        JsonObject remove;
        remove["customer_id"] = platform::json::toJsonString(QString::number(id));
        const JsonObject refused = f.client->post(QStringLiteral("customer_delete"), remove);
        QCOMPARE(textAt(refused, "status"), QStringLiteral("0"));
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM customers")), 1);
    }
};

VELKORA_TEST(StandinCustomerBookTest)
#include "tst_standin_customer_book.moc"
