// Renders the customer's booking screens to PNG files under gallery/ beside this test program,
// for people to look at (nothing is compared): the booking form in draft mode and in
// appointment mode with a business and drafts, the draft job card list with drafts, empty and
// searched without result, and the customer shell narrow (bar) and wide (rail). Every control
// drawn carries an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/customer_booking/booking_fixture.h"

#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/user/first_screen_user/first_screen_user.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/jobsheet/user_jobsheet_list.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/json/json.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using corvane::UserJobSheetForm;
using corvane::UserJobsheetList;
using gallerytest::galleryDir;
using gallerytest::settle;
using gallerytest::unnamedControlsWithin;

namespace {

// Draft 12 is a vehicle job with a complaint, and draft 13 is a shop product without any vehicle
// keys, so the list draws both kinds of card. The appointment test selects the first one by its
// id, so the two must be changed together.
const QByteArray kDraftList =
    R"({"status":1,"jobsheet_list":[{"id":12,"vehicle_id":7,"vehicle_number":"GJ01 AB 1234",)"
    R"("vehicle_name":"Swift","company_brand":"Maruti","vehicle_variant":"VXi",)"
    R"("category_name":"Car garage","sub_category_name":"TYRE SHOP","service_name":"",)"
    R"("complaints":[{"id":4,"complaint_name":"Noise"}]},)"
    R"({"id":13,"sub_category_name":"SOLAR SERVICE","category_name":"Shop",)"
    R"("shopproduct":{"name":"Solar panel 250 W","brand_manufacturer":"Tata"}}]})";

// Holds the same id and name, 30 and "Demo Garage", as the business that the appointment test
// selects.
const QByteArray kGarages =
    R"({"status":1,"garage":[{"id":30,"business_name":"Demo Garage",)"
    R"("business_location":"Ashram Road, Ahmedabad","category_name":"Garage",)"
    R"("sub_category_name":"TYRE SHOP","distance_km":"1.2 km"}]})";

// Adds the canned answers, a vehicle controller and a visible window to the shared booking
// fixture. Tests build one on the stack, push a page they have made, bring it into its state and
// save.
struct BookingGallery : bookingtest::Booking {
    std::shared_ptr<corvane::GenericVehicleController> vehicles;
    BookingGallery() {
        // Both answers are set before make(), so anything it builds that loads at once already
        // finds them.
        answer(QStringLiteral("customer_job_draft_list"), kDraftList);
        answer(QStringLiteral("user_garage_list"), kGarages);
        make();
        // The controller is put in the registry and also kept here, so the forms that get it as an
        // argument and any code that looks it up share one object.
        vehicles = platform::state::Registry::instance().put<corvane::GenericVehicleController>(
            [] { return std::make_shared<corvane::GenericVehicleController>(); });
        window.window.resize(900, 1000);
        window.window.show();
    }
    // Lets go of this share of the controller before the base fixture is torn down.
    ~BookingGallery() { vehicles.reset(); }
    // The route returns the very widget passed in and does not build one, so every push needs a
    // new widget, and the caller's pointer stays usable for checks while the page is open.
    void push(QWidget* page, const QString& name) {
        window.navigator.push([page](const platform::nav::RouteSettings&) { return page; }, name);
        settle(6);
    }
    void save(const QString& name) {
        settle(6);
        // A short stretch of real time, as settling events does not help with anything that runs
        // on real timers.
        QTest::qWait(50);
        const QStringList unnamed = unnamedControlsWithin(&window.window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY(window.window.grab().save(galleryDir() + QLatin1Char('/') + name +
                                          QStringLiteral(".png")));
    }
};

} // namespace

class CustomerBookingGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // The flag is shared by all forms in the program. Clearing it before each test keeps one
    // test's attempt to send from showing error marks on the next form.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void draftForm() {
        BookingGallery g;
        auto* form = new UserJobSheetForm(g.b, {}, g.vehicles);
        g.push(form, QStringLiteral("UserJobSheetForm"));
        // The trade is set only after the form has finished its set-up, so the set-up cannot
        // overwrite it.
        QVERIFY(hometest::spinUntil([form] { return form->isInitialized(); }));
        g.b->coreBusiness.set(QStringLiteral("TYRE SHOP"));
        g.save(QStringLiteral("customer_booking_draft"));
    }

    void appointmentForm() {
        BookingGallery g;
        // The last argument switches the form to appointment mode. The draft test above leaves it
        // out.
        auto* form = new UserJobSheetForm(g.b, {}, g.vehicles, true);
        g.push(form, QStringLiteral("UserJobSheetForm"));
        // Both drafts must have arrived before one is chosen, as the id "12" below refers to an
        // entry of that list.
        QVERIFY(hometest::spinUntil([&g] { return g.b->draftJobList.size() == 2; }));
        g.b->selectGarage(bookingtest::garage(30, QStringLiteral("Demo Garage")));
        g.b->selectedDraftJobId.set(QStringLiteral("12"));
        g.save(QStringLiteral("customer_booking_appointment"));
    }

    void draftList_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::newRow("drafts") << kDraftList << ""
                                << "customer_draft_list";
        QTest::newRow("empty") << QByteArray(R"({"status":1,"jobsheet_list":[]})") << ""
                               << "customer_draft_list_empty";
        // The fake server does not filter: the answer is empty whatever is typed. What sets this
        // row apart from "empty" is the search text, which makes the list show its no-result
        // state.
        QTest::newRow("no match") << QByteArray(R"({"status":1,"jobsheet_list":[]})") << "Zen"
                                  << "customer_draft_list_no_match";
    }
    void draftList() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, search);
        QFETCH(QString, name);
        BookingGallery g;
        // Set after the fixture's own answer for the same request and before the list is pushed,
        // so the list's first load gets the answer of this row.
        g.answer(QStringLiteral("customer_job_draft_list"), answer);
        auto* list = new UserJobsheetList;
        g.push(list, QStringLiteral("/customerjoblist"));
        g.advance(500);
        if (!search.isEmpty()) {
            auto* field = list->findChild<corvane::CustomSearchField*>(u"draftSearchField"_qs);
            QVERIFY(field);
            QTest::keyClicks(field->editor(), search);
            // Typing starts a new delayed search, so the clock has to be moved once more. The
            // first advance covered just the opening load.
            g.advance(500);
        }
        // Looks for "id" with its quotes, which "vehicle_id" does not contain. The draft answer
        // has it and gives 2, the empty answers give 0. A new row with another number of drafts
        // needs this line changed.
        const int expected = answer.contains("\"id\"") ? 2 : 0;
        QVERIFY(hometest::spinUntil([list, expected] {
            return list->controller()->draftJobList.size() == expected &&
                   !list->controller()->isDraftLoading.get();
        }));
        g.save(name);
    }

    void shell_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        QTest::newRow("narrow") << 900 << "customer_shell_narrow";
        QTest::newRow("wide") << 1280 << "customer_shell_wide";
    }
    void shell() {
        QFETCH(int, width);
        QFETCH(QString, name);
        BookingGallery g;
        // Replaces the size set by the fixture before the shell is built, so the shell starts at
        // the width under test.
        g.window.window.resize(width, 800);
        auto* shell = new corvane::FirstScreenUser();
        g.push(shell, QStringLiteral("/customer"));
        g.advance(0);
        QVERIFY(hometest::spinUntil([shell, width] {
            // The expected form is worked out from the shell's own limit, so the check stays right
            // if the limit moves. The two pictures differ only while that limit is above 900 and
            // not above 1280.
            return shell->navBar()->isRail() == (width >= corvane::ShellNavBar::kRailMinWidth);
        }));
        g.save(name);
    }
};

VELKORA_TEST(CustomerBookingGalleryTest)
#include "tst_customer_booking_gallery.moc"
