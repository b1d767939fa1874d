// What the Appointment, Salesmen Access and Order cards show of a record, on the garage and
// shop homes of the owner and the employee.
#include "business_tab_env.h"
#include "business_tab_fixtures.h"

#include "corvane/screens/home/appointment_tab.h"
#include "corvane/screens/home/order_tab.h"
#include "corvane/screens/home/salesmen_access_tab.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/test_registry.h"

#include <QTest>

using bizttest::Appointment;
using bizttest::Order;
using bizttest::recordOf;
using bizttest::Request;
using corvane::AppointmentTab;
using corvane::OrderTab;
using corvane::SalesmenAccessTab;

// Lets order_data use the enum as a column type. It stays outside the namespaces, as the metatype
// declaration requires.
Q_DECLARE_METATYPE(OrderTab::Business)

namespace {

QString text(const std::optional<QString>& value) {
    return value.value_or(QStringLiteral("<none>"));
}

} // namespace

// These cases read the tabs' values and card configurations directly. They need no window, API
// double or click, so a failure here points at how a record is read and not at the flow around it.
class BusinessTabValuesTest : public QObject {
    Q_OBJECT

private slots:
    // The vehicle column holds number, name, model and brand in that order; the model comes from
    // vehicle_variant, "VX". Missing values must stay unset, except the status, which falls back
    // to "Pending".
    void appointment_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("vehicle");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("customerId");
        QTest::newRow("full") << bizttest::kAppointmentFull << "Accept"
                              << QStringList{"MH12AB4410", "City", "VX", "Honda"} << "Ravi Kumar"
                              << "9820012345"
                              << "55";
        // The status of two spaces must count as missing, and the customer's id 56 comes from
        // customer_info because the record has no customer_id.
        QTest::newRow("blank status, no draft, customer_info id")
            << bizttest::kAppointmentBlank << "Pending"
            << QStringList{"<none>", "<none>", "<none>", "<none>"} << "Meera"
            << "<none>"
            << "56";
        QTest::newRow("nothing") << bizttest::kAppointmentBare << "Pending"
                                 << QStringList{"<none>", "<none>", "<none>", "<none>"} << "<none>"
                                 << "<none>"
                                 << "<none>";
    }
    // Reads each value through the getters of the card configuration, the way a card would. The
    // getters are optional, and value() throws if the tab left one unset, so the test also shows
    // that they are all provided.
    void appointment() {
        QFETCH(QByteArray, record);
        QFETCH(QString, status);
        QFETCH(QStringList, vehicle);
        QFETCH(QString, customer);
        QFETCH(QString, phone);
        QFETCH(QString, customerId);
        const Appointment row = recordOf<Appointment>(record);
        const AppointmentTab tab =
            bizttest::appointmentTab(std::make_shared<corvane::GarageEmpHomeController>());
        const auto c = tab.cardConfig(0, row);
        QCOMPARE(c.getStatus.value()(row), status);
        QCOMPARE((QStringList{
                     text(c.getVehicleNumber.value()(row)), text(c.getVehicleName.value()(row)),
                     text(c.getVehicleModel.value()(row)), text(c.getCompanyBrand.value()(row))}),
                 vehicle);
        QCOMPARE(text(c.getOwnerName.value()(row)), customer);
        QCOMPARE(text(c.getOwnerMobileNumber.value()(row)), phone);
        QCOMPARE(text(AppointmentTab::customerIdOf(row)), customerId);
        QCOMPARE(c.getId.value()(row), AppointmentTab::idText(row));
        // The vehicle block shows, the meter block does not.
        QCOMPARE(c.hideVehicleInfo.value()->get(), false);
        QCOMPARE(c.hideMeterInfo.value()->get(), true);
    }

    void salesman_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("contact"); // phone, e-mail, country code
        // The record also has a user_detail with another phone, e-mail and code. The salesman's
        // own details must win, and the three must not be mixed from both sources.
        QTest::newRow("salesman's own details")
            << bizttest::kRequestFull << "Suresh"
            << "Pending" << QStringList{"Speed Motors", "Automobile", "Car Repair"}
            << QStringList{"9000000001", "s@example.in", "91"};
        // With the name blank and no contact of his own, the heading becomes the business name and
        // the contact is the user's, code 971 included.
        QTest::newRow("blank name and status fall back")
            << bizttest::kRequestBlankName << "Speed Motors"
            << "Pending" << QStringList{"Speed Motors", "", ""}
            << QStringList{"5550001", "owner@example.in", "971"};
        QTest::newRow("nothing") << bizttest::kRequestBare << "Unknown"
                                 << "Pending" << QStringList{"", "", ""}
                                 << QStringList{"<none>", "<none>", "<none>"};
    }
    void salesman() {
        QFETCH(QByteArray, record);
        QFETCH(QString, heading);
        QFETCH(QString, status);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, contact);
        // valuesOf is static and depends on the record alone, so no home or tab is made here.
        const SalesmenAccessTab::Values v = SalesmenAccessTab::valuesOf(recordOf<Request>(record));
        QCOMPARE(v.heading, heading);
        QCOMPARE(v.status, status);
        QCOMPARE(v.lines, lines);
        QCOMPARE((QStringList{text(v.phone), text(v.email), text(v.countryCode)}), contact);
    }

    // The owners' cards show only the last subtitle line, the garage employee's all of them.
    void salesmanSubtitleFlag() {
        const auto home = std::make_shared<corvane::GarageEmpHomeController>();
        const Request row = recordOf<Request>(bizttest::kRequestFull);
        // Both tabs share one home and one record, so only the flag passed in can make their
        // configurations differ. The brand line is "Car Repair" either way: the flag decides what
        // is shown, not what the line holds.
        for (const bool brandOnly : {true, false}) {
            const SalesmenAccessTab tab = bizttest::salesmenTab(home, nullptr, brandOnly);
            const auto c = tab.cardConfig(0, row);
            QCOMPARE(c.brandOnly->get(), brandOnly);
            QCOMPARE(c.hideMeterInfo->get(), true);
            QCOMPARE(text(c.getBrandLine(row)), QStringLiteral("Car Repair"));
        }
    }

    // Business and employee decide where a value is read from, so the same record gives different
    // owners and phones. Calling and WhatsApp have separate columns because their country codes do
    // not follow the same rule.
    void order_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<OrderTab::Business>("business");
        QTest::addColumn<bool>("employee");
        // product, SKU, brand, owner, status, price
        QTest::addColumn<QStringList>("shown");
        // call phone, call code, WhatsApp phone, WhatsApp code
        QTest::addColumn<QStringList>("contact");
        const auto garage = OrderTab::Business::Garage;
        const auto shop = OrderTab::Business::Shop;
        // A garage sees the seller: the owner and phone come from the profile. The call carries no
        // country code though WhatsApp gets 91. The price 1200.0 is shown as "1200".
        QTest::newRow("garage, full")
            << bizttest::kOrderFull << garage << false
            << QStringList{"Brake Pad", "BP-1", "Bosch", "Parts Hub", "Order Confirmed", "1200"}
            << QStringList{"9822222222", "<none>", "9822222222", "91"};
        // The price falls back to the product's text and keeps its form, "999.0". The user's name
        // and phone are present in the record but are not used for a garage, so owner and contact
        // stay unset.
        QTest::newRow("garage employee, fallbacks")
            << bizttest::kOrderFallbacks << garage << true
            << QStringList{"Product", "<none>", "<none>", "<none>", "Pending", "999.0"}
            << QStringList{"<none>", "<none>", "<none>", "<none>"};
        QTest::newRow("shop owner, full")
            << bizttest::kOrderFull << shop << false
            << QStringList{"Brake Pad", "BP-1", "Bosch", "Anil", "Order Confirmed", "1200"}
            << QStringList{"9811111111", "91", "9811111111", "91"};
        // The same record as above gives the shop owner the user's name, phone and code. The
        // fallback price is reduced to "999" here, where the garage keeps "999.0".
        QTest::newRow("shop owner, user fallbacks")
            << bizttest::kOrderFallbacks << shop << false
            << QStringList{"Product", "<none>", "<none>", "anil_u", "Pending", "999"}
            << QStringList{"7000000000", "44", "7000000000", "44"};
        // The employee's card reads the buyer from the user object even though the order has its
        // own name and phone: "anil_u" and 7000000000 instead of "Anil" and 9811111111. The call
        // has no code, while WhatsApp gets 44.
        QTest::newRow("shop employee, user only")
            << bizttest::kOrderFull << shop << true
            << QStringList{"Brake Pad", "BP-1", "Bosch", "anil_u", "Order Confirmed", "1200"}
            << QStringList{"7000000000", "<none>", "7000000000", "44"};
        // Nothing is left to read, so the fixed texts appear: "Product", "Customer" and "Pending".
        // Price and contact have no such text and stay unset.
        QTest::newRow("shop owner, nothing")
            << bizttest::kOrderBare << shop << false
            << QStringList{"Product", "<none>", "<none>", "Customer", "Pending", "<none>"}
            << QStringList{"<none>", "<none>", "<none>", "<none>"};
        QTest::newRow("shop employee, nothing")
            << bizttest::kOrderBare << shop << true
            << QStringList{"Product", "<none>", "<none>", "Customer", "Pending", "<none>"}
            << QStringList{"<none>", "<none>", "<none>", "<none>"};
    }
    void order() {
        QFETCH(QByteArray, record);
        QFETCH(OrderTab::Business, business);
        QFETCH(bool, employee);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, contact);
        const OrderTab tab = bizttest::orderTab(
            std::make_shared<corvane::GarageEmpHomeController>(), nullptr, business, employee);
        // Unlike the salesmen's valuesOf, this one is called on a tab, because the business and
        // the employee flag come from its context.
        const OrderTab::Values v = tab.valuesOf(recordOf<Order>(record));
        QCOMPARE((QStringList{v.productName, text(v.sku), text(v.brand), text(v.ownerName),
                              v.status, text(v.price)}),
                 shown);
        QCOMPARE((QStringList{text(v.callPhone), text(v.callCountryCode), text(v.whatsAppPhone),
                              text(v.whatsAppCountryCode)}),
                 contact);
    }

    // The shop employee of a product business has no history action; every other home has.
    void orderHistoryOffer() {
        const auto home = std::make_shared<corvane::GarageEmpHomeController>();
        // Builds a new tab for each combination, since the context is fixed when the tab is made.
        // The permissions are left empty, so the answer rests on the three arguments.
        const auto offers = [&home](OrderTab::Business business, bool employee, bool product) {
            return bizttest::orderTab(home, nullptr, business, employee, {}, product)
                .offers(OrderTab::Action::History);
        };
        // The refused combination comes first. Each line after it changes just one of the three
        // conditions, product flow, employee, then business, and the action must come back each
        // time, so all three are needed to hide it.
        QVERIFY(!offers(OrderTab::Business::Shop, true, true));
        QVERIFY(offers(OrderTab::Business::Shop, true, false));
        QVERIFY(offers(OrderTab::Business::Shop, false, true));
        QVERIFY(offers(OrderTab::Business::Garage, true, true));
    }
};

// As with the flow tests, the moc include has to follow the class, because Q_OBJECT is used in a
// .cpp file.
VELKORA_TEST(BusinessTabValuesTest)
#include "tst_business_tab_values.moc"
