// Renders the Reminder and Inquiry tabs of the business homes to PNG files under gallery/
// beside this test program, for people to look at (nothing is compared): both tabs of a garage
// owner's home, the owner's and the employee's reminder tabs of a laundry and of a product
// shop, and a reminder card with its remark panel open.
#include "corvane/screens_garage_home/garage_home_fixture.h"
#include "corvane/screens_shop_home/shop_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/reminder/reminders_card.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/remark/remark_screen_panel.h"

#include <QApplication>
#include <QDir>
#include <QPropertyAnimation>
#include <QTest>

using gallerytest::galleryDir;
using gallerytest::settle;

namespace {

// Compares titles exactly and returns the first match, or -1 when no tab has the title. Finding
// tabs by title keeps the garage test independent of their order.
int indexTitled(corvane::GenericHome* home, const QString& title) {
    for (int i = 0; i < home->tabCount(); ++i)
        if (home->page(i)->tab().title == title)
            return i;
    return -1;
}

// Two reminders that differ on purpose: the first is due in 5 days and has a variant and a next
// kilometre reading, the second is 3 days overdue (-3) and lacks both. The garage test waits for
// exactly two cards, so adding or removing an entry means changing that count too.
const QByteArray kGarageReminders = R"({"status": 1, "data": [
 {"id": 4, "reminder_status": "Pending", "bill_amount": 700, "days_until_reminder": 5,
  "next_reminder_km": 15000, "vehicle_id": 8,
  "vehicle_info": {"vehicle_number": "MH12AB4410", "vehicle_name": "City", "vehicle_variant": "VX",
   "company_brand": "Honda"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"}},
 {"id": 5, "reminder_status": "Call Back", "bill_amount": 1250.5, "days_until_reminder": -3,
  "vehicle_info": {"vehicle_number": "MH14CD1200", "vehicle_name": "Swift", "company_brand": "Maruti"},
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";
// The first lead has two vehicles, one of them with a number only; the second has neither email
// nor vehicles. Together they show a full and a sparse customer card.
const QByteArray kHomeLeads = R"({"status": 1, "totalPage": 1, "leads": [
 {"id": 3, "name": "Meera Nair", "status": "New Lead", "phoneno": "9820099999", "location": "Pune",
  "time_ago": "2 hours ago", "email": "meera@example.in",
  "vehicle_list": [{"company_brand": "Maruti", "vehicle_name": "Swift", "vehicle_number": "MH14CD1200"},
   {"vehicle_number": "MH12XY0001"}]},
 {"id": 6, "name": "Anil Rao", "status": "Callback Scheduled", "phoneno": "9820011111",
  "location": "Mumbai", "time_ago": "1 day ago"}
]})";
// The first entry gives its state as "reminder_status" and the second as "status", so both
// spellings reach the parser. They also differ in garments, three against one.
const QByteArray kLaundryReminders = R"({"status": 1, "data": [
 {"id": 21, "reminder_status": "Pending", "bill_amount": 320, "days_until_reminder": 2,
  "jobsheet_garment": [{"name": "Shirt"}, {"name": "Trousers"}, {"name": "Coat"}],
  "shopcustomer": {"username": "Kavya Shah", "countryCode": "91", "phoneno": "9820033333"}},
 {"id": 22, "status": "Follow Up", "bill_amount": 150, "days_until_reminder": 9,
  "jobsheet_garment": [{"name": "Saree"}],
  "shopcustomer": {"username": "Rohit Jain", "countryCode": "91", "phoneno": "9820044444"}}
]})";
// The first entry names a product with its maker, while the second has only a "service_name" and
// is due in 0 days, the boundary between upcoming and overdue.
const QByteArray kProductReminders = R"({"status": 1, "data": [
 {"id": 31, "reminder_status": "Pending", "bill_amount": 2499, "days_until_reminder": 12,
  "shopproduct": {"name": "Redmi Note 12", "brand_manufacturer": "Xiaomi"},
  "shopcustomer": {"username": "Ravi Kumar", "countryCode": "91", "phoneno": "9820012345"}},
 {"id": 32, "reminder_status": "Closed", "bill_amount": 899, "days_until_reminder": 0,
  "service_name": "Screen Guard",
  "shopcustomer": {"username": "Meera Nair", "countryCode": "91", "phoneno": "9820099999"}}
]})";

// Grabs the widget with its children, so passing a window saves the whole tab and passing a card
// saves that card alone. Returns false when the file can't be written; callers wrap it in QVERIFY.
bool saveHomeTab(QWidget* widget, const QString& name) {
    return widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class HomeTabsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // The builder is held by the factory class rather than by a card, so it is installed before
    // each test function and data row, and cleanup() takes it out again.
    void init() { corvane::RemarkPanelFactory::setBuilder(&corvane::buildRemarkScreenPanel); }
    // Qt Test runs this even after a QVERIFY has ended the test early, so neither the panel
    // builder nor the dialog lock carries over to the next row.
    void cleanup() {
        corvane::RemarkPanelFactory::resetBuilder();
        corvane::AppDialogHelper::resetLock();
    }

    // Both tabs of the garage owner's home, and its first reminder card with the panel open.
    void garageTabs() {
        garagehometest::HomeFixture f(false);
        // The answers are registered before f.loaded(), so requests made while the home loads
        // already find them.
        f.env.answer("garage_shop_jobcard_reminder_list", kGarageReminders);
        f.env.answer("lead_list", kHomeLeads);
        // Only a status is sent, with no remark entries, so the opened panel has no earlier
        // remarks from the server to show.
        f.env.answer("garage_shop_customer_jobsheet_remark_list",
                     hometest::answerOf({{"status", 1}}));
        QVERIFY(f.loaded());
        corvane::GenericHome* home = f.home()->genericHome();
        home->changeTab(indexTitled(home, QStringLiteral("Reminder")));
        // Changing the tab doesn't mean its cards exist yet. The wait ends when both reminders
        // from the answer are shown, and the test fails if they don't appear.
        QVERIFY(garagehometest::spinUntil(
            [&f] { return f.shown<corvane::RemindersCard>().size() == 2; }));
        settle();
        QVERIFY(saveHomeTab(&f.window, QStringLiteral("home_tabs_garage_reminder")));

        corvane::RemindersCard* card = f.shown<corvane::RemindersCard>().first();
        QTest::mouseClick(card->statusButton(), Qt::LeftButton);
        QVERIFY(card->isPanelOpen());
        // Moves the test clock 50 ms past the length of the fold animation, so work timed by that
        // clock is due before the picture is taken.
        f.env.clock.advance(corvane::RemarkFoldPanel::kAnimationMs + 50);
        // Jumps a running animation to its last frame, so the card is grabbed with the panel fully
        // open and not part of the way. The check covers a panel that has no animation.
        if (auto* animation = card->panel()->animation())
            animation->setCurrentTime(animation->duration());
        settle();
        QVERIFY(saveHomeTab(card, QStringLiteral("home_tabs_reminder_card_panel_open")));
        // Closed before the tab changes, so the Inquiry picture isn't taken with a remark panel
        // still open on the other tab.
        card->closeRemarkPanel();

        home->changeTab(indexTitled(home, QStringLiteral("Inquiry")));
        QVERIFY(garagehometest::spinUntil(
            [&f] { return f.shown<corvane::CustomerCard>().size() == 2; }));
        settle();
        QVERIFY(saveHomeTab(&f.window, QStringLiteral("home_tabs_garage_inquiry")));
    }

    // The reminder tab of a laundry and of a product shop, for the owner and the employee.
    void shopReminderTabs_data() {
        // The column names must match the QFETCH names in shopReminderTabs(), and each row must
        // give its values in this order and with these types.
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        // Owner and employee rows share one answer, so differences between their two pictures come
        // from the role and not from the data. The last value is the file name and must be unique,
        // or one row would overwrite another's picture.
        QTest::newRow("laundry owner")
            << "LAUNDRY" << false << kLaundryReminders << "home_tabs_laundry_owner_reminders";
        QTest::newRow("laundry employee")
            << "LAUNDRY" << true << kLaundryReminders << "home_tabs_laundry_employee_reminder";
        QTest::newRow("product owner") << "MOBILE REPAIR SHOP" << false << kProductReminders
                                       << "home_tabs_product_owner_reminders";
        QTest::newRow("product employee") << "MOBILE REPAIR SHOP" << true << kProductReminders
                                          << "home_tabs_product_employee_reminder";
    }
    void shopReminderTabs() {
        QFETCH(QString, core);
        QFETCH(bool, employee);
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        shophometest::ShopFixture f(employee, core);
        f.env.answer("garage_shop_jobcard_reminder_list", answer);
        QVERIFY(f.loaded());
        // Chosen by position, unlike in garageTabs(): the reminder tab has to be the second one
        // for each of the four rows.
        f.home()->genericHome()->changeTab(1);
        // Both shop answers hold two reminders, so a single count serves all rows. An answer with
        // another number of entries would make this wait fail.
        QVERIFY(shophometest::spinUntil(
            [&f] { return f.shown<corvane::RemindersCard>().size() == 2; }));
        settle();
        QVERIFY(saveHomeTab(&f.window, name));
    }
};

VELKORA_TEST(HomeTabsGalleryTest)
#include "tst_home_tabs_gallery.moc"
