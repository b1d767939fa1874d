// Renders the customer home's work tabs to PNG files under gallery/ beside this test program, for
// people to look at (nothing is compared): "Appointments", "Reminder Card", "Inquiry" and "Order"
// with two records each, the appointment card in "Pending", "Accept" and "Cancel", and the open
// status sheet of a created appointment. Every shown control has an accessible name.
#include "corvane/screens_user_home/user_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/screens/user/user_home/appointment_card.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using corvane::UserHome;
using corvane::userhome::AppointmentCard;
using corvane::userhome::AppointmentStatusSheet;
using gallerytest::unnamedControls;

namespace {

QString customerTabsPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("customer_tabs_") + name);
}

const QByteArray kAppointments = R"json({"status":1,"appointment_lists":[
{"id":81,"status":"Created","time_ago":"2024-05-03 10:15 AM",
 "garage_info":{"business_name":"Shree Auto Works","phone":"9000000001"},
 "draft_Job_Sheet":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","vehicle_variant":"VXI",
 "company_brand":"Maruti Suzuki"}},
{"id":82,"status":"Accept","time_ago":"3 days ago",
 "garage_info":{"business_name":"City Bike Care","phone":"9000000003"},
 "draft_Job_Sheet":{"vehicle_number":"GJ05 MN 2211","company_brand":"Honda"}}]})json";

const QByteArray kReminders = R"json({"status":1,"total_page":1,"data":[
{"id":51,"vehicle_id":7,"job_card_number":"JC-0051","next_reminder_km":"46000",
 "days_until_reminder":"12","next_reminder_date":"15-06-2024","reminder_status":"Pending",
 "bill_amount":2450,"vehicle_info":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift",
 "company_brand":"Maruti Suzuki"},"profile_info":{"business_name":"Shree Auto Works",
 "partners":[{"username":"Ravi","countryCode":"+91","phoneno":"9000000001"}]}},
{"id":52,"reminder_status":"Call Back","job_card_number":"JC-0052","days_until_reminder":"-3",
 "shopproduct":{"name":"Mixer Grinder","brand_manufacturer":"Bajaj"},
 "profile_info":{"business_name":"Spare Hub","partners":[{"username":"Mehul",
 "phoneno":"9000000003"}]}}]})json";

const QByteArray kCustomerLeads = R"json({"status":1,"total_page":1,"leads":[
{"id":41,"name":"Demo Customer","phoneno":"9000000005","countryCode":"+91","status":"New Lead",
 "email":"customer@example.com","location":"Ahmedabad","time_ago":"1 hour ago",
 "vehicle_list":[{"company_brand":"Maruti Suzuki","vehicle_name":"Swift",
 "vehicle_number":"GJ01 KL 4455"},{"vehicle_number":"GJ05 MN 2211"}]},
{"id":42,"name":"Demo Customer","phoneno":"9000000005","countryCode":"+91","status":"Follow Up",
 "location":"Ahmedabad","time_ago":"2 days ago","vehicle_list":[]}]})json";

const QByteArray kOrders = R"json({"status":1,"orders":[
{"id":31,"name":"Engine Oil 5W-30 1 L","sku_item_code_barcode":"EO-5W30-1L","status":"Order Placed",
 "selling_price":"450.00","time_ago":"1 hour ago","uproduct":{"product":{"brand_manufacturer":"Castrol"}},
 "profile":{"business_name":"Shree Auto Works","business_phoneno":"9000000001",
 "business_countrycode":"+91"}},
{"id":32,"name":"Brake Pad Set","status":"Out for Delivery","time_ago":"2 days ago",
 "uproduct":{"selling_price":"899","product":{"brand_manufacturer":"Bosch"}},
 "profile":{"business_name":"Spare Hub","business_phoneno2":"9000000004"}}]})json";

} // namespace

class CustomerTabsGalleryTest : public QObject {
    Q_OBJECT

    void shoot(userhometest::HomeWindow& w, int tab, const QString& name) {
        UserHome::changeSubTab(tab);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.page(tab)->listState() == QStringLiteral("rows") &&
                   w.page(tab)->tab().itemCount() == 2;
        }));
        w.env.clock.advance(500);
        // The chip bar blends the chosen chip in on a running animation: the picture shows it
        // at its end, as a user sees it once the tab has changed.
        for (auto* running : w.generic()->findChildren<QVariantAnimation*>())
            if (running->state() == QAbstractAnimation::Running)
                running->setCurrentTime(running->duration());
        w.settle();
        QVERIFY(w.window.grab().save(customerTabsPath(name)));
        QVERIFY2(unnamedControls(&w.window).isEmpty(),
                 qPrintable(name + QLatin1Char(' ') + unnamedControls(&w.window).join(u',')));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void fourTabs() {
        userhometest::HomeWindow w(QStringLiteral("customer"), userhometest::threeBusinesses(),
                                   1000);
        w.env.answer("customer_garage_book_appointment_list", kAppointments);
        w.env.answer("customer_reminder_jobsheet_list", kReminders);
        w.env.answer("lead_list", kCustomerLeads);
        w.env.answer("order_list", kOrders);
        QVERIFY(w.loaded());
        shoot(w, UserHome::Appointments, QStringLiteral("appointments"));
        shoot(w, UserHome::ReminderCard, QStringLiteral("reminder_card"));
        shoot(w, UserHome::Inquiry, QStringLiteral("inquiry"));
        shoot(w, UserHome::Order, QStringLiteral("order"));
    }

    void appointmentCardsAndSheet() {
        userhometest::HomeWindow w(QStringLiteral("customer"), userhometest::threeBusinesses(),
                                   1000);
        QVERIFY(w.loaded());
        auto* board = new QWidget;
        board->setObjectName(QStringLiteral("appointmentBoard"));
        board->setAutoFillBackground(true);
        QPalette look = board->palette();
        look.setColor(QPalette::Window, corvane::ThemeColors::panel());
        board->setPalette(look);
        auto* column = new QVBoxLayout(board);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        const auto add = [column](const QByteArray& json) {
            auto* card = new AppointmentCard(
                AppointmentCard::Appointment::fromJson(platform::json::parseJsonObject(json)));
            column->addWidget(card);
            return card;
        };
        add(R"({"id":91,"status":"","time_ago":"5 minutes ago",
"garage_info":{"business_name":"Shree Auto Works","phone":"9000000001"},
"draft_Job_Sheet":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","company_brand":"Maruti"}})");
        add(R"({"id":92,"status":"Accept","time_ago":"2024-05-03 10:15 AM",
"garage_info":{"business_name":"City Bike Care","phone":"9000000003"},
"draft_Job_Sheet":{"vehicle_number":"GJ05 MN 2211","company_brand":"Honda"}})");
        add(R"({"id":93,"status":"Cancel","time_ago":"3 days ago",
"garage_info":{"business_name":"Spare Hub"}})");
        column->addStretch(1);
        board->resize(440, 520);
        board->show();
        w.settle();
        QVERIFY(board->grab().save(customerTabsPath(QStringLiteral("appointment_cards"))));
        QCOMPARE(unnamedControls(board), QStringList{});
        delete board;

        w.env.answer("customer_garage_book_appointment_list", kAppointments);
        UserHome::changeSubTab(UserHome::Appointments);
        AppointmentCard* card = nullptr;
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            for (AppointmentCard* shown : w.home()->findChildren<AppointmentCard*>())
                if (shown->status() == QStringLiteral("Created"))
                    card = shown;
            return card != nullptr;
        }));
        QTest::mouseClick(card->chip(), Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return qobject_cast<AppointmentStatusSheet*>(w.top()) != nullptr;
        }));
        w.env.clock.advance(500);
        w.settle();
        QVERIFY(w.window.grab().save(customerTabsPath(QStringLiteral("status_sheet"))));
        QCOMPARE(unnamedControls(w.top()), QStringList{});
    }
};

VELKORA_TEST(CustomerTabsGalleryTest)
#include "tst_customer_tabs_gallery.moc"
