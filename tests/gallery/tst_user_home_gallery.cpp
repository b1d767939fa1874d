// Renders the customer home to PNG files under gallery/ beside this test program, for people to
// look at (nothing is compared): the home with its location row and six tabs, the Near Me list
// with three businesses, and the Near Me filter sheet open. Every shown control has an
// accessible name.
#include "corvane/screens_user_home/user_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/screens/user/user_home/jobsheet/customer_shop_jobcard_form.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using gallerytest::unnamedControls;

namespace {

// save() picks the image format from the file suffix. Neither this helper nor its callers add one,
// so that part rests on galleryPath().
QString userHomePath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("user_home_") + name);
}

} // namespace

// Each test opens its own home window on the same three businesses, drives it as a user would, and
// takes a picture only after a wait has confirmed the expected content. A picture of a half-loaded
// page is therefore a failure and not a silent result.
class UserHomeGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void homeAndFilterSheet() {
        userhometest::HomeWindow w(QStringLiteral("customer"), userhometest::threeBusinesses(),
                                   1000);
        QVERIFY(w.loaded());
        // Settling inside the condition moves the page on at each poll. The three cards match the
        // three businesses given to the window; the tab titles are waited for as well, since the
        // same picture shows them.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->findChildren<corvane::SalesGarageCard*>().size() == 3 &&
                   w.titles().size() == 6;
        }));
        w.settle();
        QVERIFY(w.window.grab().save(userHomePath(QStringLiteral("near_me"))));
        // Grabs only the top 140 pixels at full width, which limits the picture to the location
        // row and the tabs.
        QVERIFY(w.home()
                    ->homeKey()
                    ->grab(QRect(0, 0, w.home()->width(), 140))
                    .save(userHomePath(QStringLiteral("location_and_tabs"))));
        // The helper returns the controls that lack a name, so an empty list is the passing
        // result.
        QCOMPARE(unnamedControls(&w.window), QStringList{});

        QAbstractButton* filter = w.page(0)->searchRow()->filterButton();
        QVERIFY(filter);
        QTest::mouseClick(filter, Qt::LeftButton);
        w.settle();
        // Makes sure the click opened the filter sheet and not some other overlay, before the
        // picture and the name check rely on w.top().
        QVERIFY(qobject_cast<corvane::GenericFilterSheet*>(w.top()) != nullptr);
        w.settle();
        QVERIFY(w.window.grab().save(userHomePath(QStringLiteral("filter_sheet"))));
        // Only the sheet is searched here; the controls of the home beneath it were checked before
        // it opened.
        QCOMPARE(unnamedControls(w.top()), QStringList{});
    }

    void jobCardTabAndViewJobCard() {
        userhometest::HomeWindow w(QStringLiteral("customer"), userhometest::threeBusinesses(),
                                   1000);
        // Registered before the tab changes, so the reply is ready when the job card list is asked
        // for. The two jobs cover different shapes: 41 has a product and two complaints, one of
        // them checked, while 42 has a vehicle and an invoice number.
        w.env.answer("customer_jobsheet_dashboard_list", R"json({"status":1,"total_page":1,
"data":[{"id":41,"status":"In Process","job_card_number":"JC-0041","bill_amount":1250.5,
"invoice_url":"files.example.com/inv-41.pdf",
"profile_info":{"business_name":"Spare Hub","category_name":"Shop","partners":[{"username":"Mehul",
"countryCode":"+91","phoneno":"9000000003","email":"hub@example.com"}]},
"shopproduct":{"name":"Mixer Grinder","brand_manufacturer":"Bajaj"},
"jobsheet_complaint":[{"id":1,"complaint_id":7,"complaint_name":"Noise","is_check":1},
{"id":2,"complaint_id":8,"complaint_name":"Leak","is_check":0}]},
{"id":42,"status":"Delivered","invoice_number":"INV-0042","job_card_number":"JC-0042",
"bill_amount":3480,"profile_info":{"business_name":"Shree Auto Works","partners":[
{"username":"Ravi","countryCode":"+91","phoneno":"9000000001"}]},
"vehicle_info":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","company_brand":"Maruti",
"vehicle_variant":"VXI"}}]})json");
        QVERIFY(w.loaded());
        // A static call that takes no home object, so the home must have finished loading before
        // it is made.
        corvane::UserHome::changeSubTab(1);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->findChildren<corvane::JobsheetCard*>().size() == 2;
        }));
        w.settle();
        QVERIFY(w.window.grab().save(userHomePath(QStringLiteral("job_card_tab"))));
        QCOMPARE(unnamedControls(&w.window), QStringList{});

        // Filled in by the route builder below. The check straight after push() relies on the
        // builder running during that call, not later from the event loop.
        corvane::CustomerShopJobcardForm* form = nullptr;
        w.navigator.push(
            [&form](const platform::nav::RouteSettings&) -> QWidget* {
                form = new corvane::CustomerShopJobcardForm(QStringLiteral("41"), false);
                return form;
            },
            QStringLiteral("CustomerShopJobcardForm"));
        QVERIFY(form);
        // isLoadDone() ends the wait whether the load worked or not; isLoaded() then tells the two
        // apart, and a failure reports the toast's text instead of just timing out.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return form->isLoadDone();
        }));
        QVERIFY2(form->isLoaded(), qPrintable(w.toast()));
        QCOMPARE(w.navigator.currentRoute(), QStringLiteral("CustomerShopJobcardForm"));
        // Moves the test clock on by exactly the form's validation delay, so the delayed work is
        // due and runs in the settle() below without real waiting.
        w.env.clock.advance(corvane::CustomerShopJobcardForm::kValidationDelayMs);
        w.settle();
        QVERIFY(w.window.grab().save(userHomePath(QStringLiteral("view_job_card"))));
    }
};

VELKORA_TEST(UserHomeGalleryTest)
#include "tst_user_home_gallery.moc"
