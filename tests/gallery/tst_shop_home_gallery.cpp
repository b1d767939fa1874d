// Renders the shop homes to PNG files under gallery/ beside this test program, for people to
// look at (nothing is compared): the owner's home of a product seller and of a laundry, the
// employee's home of a garage-like shop, and one job card row of a laundry, a product seller
// and a garage-like shop.
#include "corvane/screens_shop_home/shop_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::settle;

namespace {

// The four status counts add up to 18 while total_jobsheet is 22, so neither figure can be worked
// out from the other.
const QByteArray kLaundryOverview =
    R"({"status": 1, "total_customer": 14, "total_jobsheet": 22, "total_due": 860,
 "total_due_payment_jobsheet_count": 2,
 "jobsheet_status_counts": {"Received": 3, "Washing": 4, "Ironing": 2, "Delivered": 9}})";
// The amounts of job 61 agree with each other: 3 shirts at 40 make 120, and with 150 and 40 that
// gives the bill of 310. Job 62 has no bill_amount and no assigned employee; its only amount is 2
// × 75.5 = 151. Keep the sums matching when changing a price or quantity.
const QByteArray kLaundryJobs = R"({"status": 1, "data": [
 {"id": 61, "status": "Washing", "job_card_number": "JC-61", "bill_amount": 310.0,
  "shopcustomer": {"username": "Anita Desai", "countryCode": "91", "phoneno": "9820011111"},
  "jobsheet_garment": [{"name": "Shirt", "quantity": 3, "price": 40, "total_amount": 120},
                       {"name": "Saree", "quantity": 1, "price": 150, "total_amount": 150},
                       {"name": "Blazer", "quantity": 1, "price": 40, "total_amount": 40}],
  "assigneemployee": [{"employee_id": 4, "employee_name": "Kiran"}]},
 {"id": 62, "status": "Received", "job_card_number": "JC-62",
  "shopcustomer": {"username": "Joseph Mathew", "countryCode": "91", "phoneno": "9820022222"},
  "jobsheet_garment": [{"name": "Bedsheet", "quantity": 2, "price": 75.5, "total_amount": 151}]}
]})";
// Job 71 comes first and is the one pictured alone, so it carries the fullest data, with a variant
// and an assigned employee. Job 72 has neither and covers a row with those parts absent.
const QByteArray kGarageJobs = R"({"status": 1, "data": [
 {"id": 71, "status": "In Progress", "job_card_number": "JC-71", "bill_amount": 2350.0,
  "vehicle_info": {"vehicle_number": "KA05MN7781", "vehicle_name": "Activa", "vehicle_variant": "6G",
                   "company_brand": "Honda"},
  "shopcustomer": {"username": "Suresh Rao", "countryCode": "91", "phoneno": "9820033333"},
  "assigneemployee": [{"employee_id": 9, "employee_name": "Manoj"}]},
 {"id": 72, "status": "Delivered", "job_card_number": "JC-72", "bill_amount": 780.5,
  "vehicle_info": {"vehicle_number": "KA01AB1234", "vehicle_name": "Pulsar", "company_brand": "Bajaj"},
  "shopcustomer": {"username": "Farah Khan", "countryCode": "91", "phoneno": "9820044444"}}
]})";

// mkpath() also succeeds when the folder already exists, so this can be called for every row and
// in any order.
QString shopGalleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// Each data row names a role, a shop category and two canned replies; homes() builds a fresh
// fixture from them, waits for the list, and saves the first job card and, for most rows, the
// whole window.
class ShopHomeGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // Runs after every data row, not just once at the end. The lock is reset through a static
    // call, so it does not go away with a row's fixture.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // card: the first row's picture, or none.
    void homes_data() {
        // The order and types here must match what each row streams in, and the names and types
        // must match the QFETCH lines. A plain literal streams as QString, so the two reply
        // columns need real QByteArray constants.
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QByteArray>("overview");
        QTest::addColumn<QByteArray>("jobs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("card");
        QTest::newRow("owner, product seller")
            << false << "MOBILE REPAIR SHOP" << shophometest::kOverview << shophometest::kJobList
            << "shop_home_owner"
            << "shop_card_product";
        QTest::newRow("owner, laundry")
            << false << "LAUNDRY" << kLaundryOverview << kLaundryJobs << "shop_home_owner_laundry"
            << "shop_card_laundry";
        // This row shares its category and job list with the employee row below, so their two card
        // pictures differ only by the role.
        QTest::newRow("owner, garage-like shop")
            << false << "TYRE SHOP" << shophometest::kOverview << kGarageJobs << ""
            << "shop_card_garage_flow";
        QTest::newRow("employee, garage-like shop")
            << true << "TYRE SHOP" << shophometest::kOverview << kGarageJobs << "shop_home_employee"
            << "shop_card_employee_garage_flow";
    }
    void homes() {
        QFETCH(bool, employee);
        QFETCH(QString, core);
        QFETCH(QByteArray, overview);
        QFETCH(QByteArray, jobs);
        QFETCH(QString, name);
        QFETCH(QString, card);
        shophometest::ShopFixture f(employee, core, overview, jobs);
        QVERIFY(f.loaded());
        // Every job list used here has to produce exactly two cards, as 61 and 62 or 71 and 72 do;
        // adding a third job to a reply makes this wait fail.
        QVERIFY(
            shophometest::spinUntil([&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        settle();
        const QString dir = shopGalleryDir() + QLatin1Char('/');
        // Only the picture of the whole home is optional; the card below is saved for every row.
        if (!name.isEmpty())
            QVERIFY(f.window.grab().save(dir + name + QStringLiteral(".png")));
        // Looked up again after settling, so that the picture is taken from a card that is still
        // shown. first() needs a list that is not empty, which the wait for two cards provides.
        const auto cards = f.shown<corvane::JobsheetCard>();
        QVERIFY(cards.first()->grab().save(dir + card + QStringLiteral(".png")));
    }
};

VELKORA_TEST(ShopHomeGalleryTest)
#include "tst_shop_home_gallery.moc"
