// The booking form and the draft list on screen: what the form clears when it opens, which
// vehicle id a save sends, which owner "Add New Vehicle" pre-fills, when the customer's vehicle
// list shows, the new draft written from the appointment form, and the draft list's search,
// card lines and opening a draft.
#include "support/test_registry.h"

#include "booking_fixture.h"

#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/jobsheet/user_jobsheet_list.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using bookingtest::Booking;
using bookingtest::kDrafts;
using corvane::GarageVehicleListData;
using corvane::UserJobSheetController;
using corvane::UserJobSheetForm;
using corvane::UserJobsheetList;

namespace {

// A list row as the customer's vehicle list would hold it. Without an owner the name, phone,
// e-mail and country code stay unset, which the tests rely on when they check that nothing is
// pre-filled.
GarageVehicleListData car(std::optional<qint64> id, const QString& number,
                          const QString& owner = {}) {
    GarageVehicleListData v;
    v.id = id;
    v.vehicleNumber = number;
    if (!owner.isEmpty()) {
        v.username = owner;
        // The phone is derived from the name, so two cars of one owner share a number. The
        // remainder is at most 999999999 and is padded to nine digits behind the leading 9: a
        // remainder of 42 gives "9000000042", ten digits in all.
        v.phoneno = QStringLiteral("9%1").arg(qHash(owner) % 1000000000, 9, 10, QLatin1Char('0'));
        v.email = owner.toLower() + QStringLiteral("@example.com");
        v.countryCode = QStringLiteral("+91");
    }
    return v;
}

// The pages the screens open, recorded and closed at once (the second form and the vehicle
// form complete their await without a navigator push).
struct Opened {
    QStringList names;
    // QPointer turns null when its page is destroyed elsewhere, so the destructor can delete each
    // entry without freeing a page twice.
    QList<QPointer<QWidget>> pages;
    Opened() {
        // Finishes without suspending and yields an empty QVariant, so the code awaiting the page
        // resumes as if the user had closed it with no result. The page itself stays alive in the
        // list, and a test can still inspect it after the await.
        const auto record = [this](QWidget* page, QString name) -> QCoro::Task<QVariant> {
            names << name;
            pages << page;
            co_return QVariant();
        };
        // The openers are static and outlive a single test. The recorder captures this object, so
        // the destructor has to take it out again; otherwise a later test would call into a
        // destroyed Opened.
        UserJobSheetForm::setPageOpener(record);
        UserJobsheetList::setPageOpener(record);
    }
    ~Opened() {
        UserJobSheetForm::setPageOpener({});
        UserJobsheetList::setPageOpener({});
        for (const auto& page : pages)
            delete page.data();
    }
};

// The Booking fixture with a controller, a vehicle controller and a visible window, ready for
// forms to be pushed. Tests that need Opened declare it first, so it is destroyed after this
// fixture and its recorder is still in place while the screens go down.
struct Screens : Booking {
    UserJobSheetController* c = nullptr;
    std::shared_ptr<corvane::GenericVehicleController> vehicles;
    Screens() {
        // Set before the controller is made, so a draft request finds an empty list. Tests that
        // need drafts give their own answer before they open a form.
        answer(kDrafts, R"({"status":1,"jobsheet_list":[]})");
        c = &Booking::make();
        // Held in the registry and in this fixture. Each form is handed the same instance through
        // the constructor, so the forms in one test share their vehicle data.
        vehicles = platform::state::Registry::instance().put<corvane::GenericVehicleController>(
            [] { return std::make_shared<corvane::GenericVehicleController>(); });
        // The window is really shown, since simulated clicks and the isVisible() check on the
        // remarks editor depend on a shown window and a realistic layout.
        window.window.resize(900, 800);
        window.window.show();
    }
    ~Screens() { vehicles.reset(); }
    // A form on the navigator, its first-frame steps run.
    UserJobSheetForm* open(UserJobSheetForm* form) {
        // The builder hands over a form that already exists, so a test can set draftJobId or the
        // edit flag before the first-frame steps read them. Tests that never push their form keep
        // it in a unique_ptr instead.
        window.navigator.push([form](const platform::nav::RouteSettings&) { return form; },
                              QStringLiteral("UserJobSheetForm"));
        // The wait's result is not checked here, because QVERIFY leaves a function without a value
        // and this one returns the form. A test that depends on the result repeats the check
        // itself.
        hometest::spinUntil([form] { return form->isInitialized(); });
        bookingtest::settle();
        return form;
    }
    // The fixed false is the argument that marks the shell's own tab; pushedPagesHaveABackArrow
    // builds that variant by hand. vehicleId is the id a form is given at construction, as opposed
    // to a vehicle handed in later through preSelectedVehicle.
    UserJobSheetForm* make(bool appointment = false, std::optional<QString> vehicleId = {}) {
        return new UserJobSheetForm(b, {}, vehicles, appointment, false, std::move(vehicleId));
    }
    using Booking::make;
    // The customer's car GJ01AB1234 (id 7, as "customer_vehicle_list" answers it) typed into the
    // form's vehicle search and picked from its results; false when it never shows.
    bool pickTheCar(UserJobSheetForm* form) {
        // The card exists in forms that let the customer choose a vehicle. The appointment form
        // shows no vehicle selection, so the answer there is false.
        auto* card = form->findChild<corvane::VehicleSelectionCard*>();
        if (card == nullptr)
            return false;
        // Typed key by key into the editor, so the search runs through the same signals as real
        // input. The rows arrive after a request, hence the wait before the first one is clicked.
        QTest::keyClicks(card->searchField()->editor(), QStringLiteral("GJ01"));
        if (!hometest::spinUntil([card] { return !card->resultRows().isEmpty(); }))
            return false;
        QTest::mouseClick(card->resultRows().constFirst(), Qt::LeftButton);
        // The pick lists the owner's vehicles first, then fills the form.
        return hometest::spinUntil([this] { return c->selectedVehicle().get().has_value(); });
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row with a fresh Screens, so rows share nothing but
// static state.
class BookingScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every row. The flag is static, so a submit clicked in one test
    // would otherwise leave the next form already marked as submitted.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // --- Booking form ---

    void formInit_data() {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("vehicleCard");
        QTest::addColumn<int>("draftRequests");
        // The opening text steers the setup below: "edit" prepares the controller, "appointment"
        // selects the constructor flag, and "tab" needs neither, so it is a plain new form.
        QTest::newRow("new Job Card tab") << "tab" << true << true << 0;
        QTest::newRow("a draft opened from the list") << "edit" << false << true << 0;
        QTest::newRow("appointment") << "appointment" << true << false << 1;
    }
    void formInit() {
        QFETCH(QString, opening);
        QFETCH(bool, cleared);
        QFETCH(bool, vehicleCard);
        QFETCH(int, draftRequests);
        Screens f;
        UserJobSheetController& c = *f.c;
        // Text left over from an earlier visit. A new form has to empty it, while a draft being
        // edited has to keep it, because there it is the draft's own reading.
        c.meterReadingController.setText(QStringLiteral("1200"));
        const GarageVehicleListData chosen = car(7, QStringLiteral("GJ01AB1234"));
        const bool edit = opening == QLatin1String("edit");
        // Both values go in before the form is opened, since the form reads them in its
        // first-frame steps. Set afterwards, they would miss the decision to clear and the copying
        // of the chosen vehicle.
        if (edit) {
            c.isEditMode.set(true);
            c.selectedVehicle().set(chosen);
        }
        // Requests are counted as a difference, so those made while the fixture was set up do not
        // matter.
        const int before = f.count(kDrafts);
        UserJobSheetForm* form = f.open(f.make(opening == QLatin1String("appointment")));
        QCOMPARE(c.meterReadingController.text().isEmpty(), cleared);
        QCOMPARE(c.isAppointmentMode.get(), opening == QLatin1String("appointment"));
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("vehicleSelectionView")) != nullptr,
                 vehicleCard);
        // The requests travel over the loopback: wait for the expected ones, then no more.
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) - before >= draftRequests; }));
        // With 0 expected requests the wait above is over at once, so this pause is what gives an
        // unwanted request time to arrive and fail the comparison.
        bookingtest::settle();
        QCOMPARE(f.count(kDrafts) - before, draftRequests);
        if (edit) {
            // In edit mode the controller's vehicle is taken over by the form, which then counts
            // as having a selection. Without that the customer would have to pick the draft's
            // vehicle again.
            QVERIFY(form->preSelectedVehicle.get().has_value());
            QCOMPARE(form->preSelectedVehicle.get()->id, chosen.id);
            QVERIFY(form->isVehicleSelected.get());
        }
    }

    void draftIdFollowedByTheController() {
        Screens f;
        UserJobSheetForm* form = f.make();
        // Set before opening, so 12 has to be passed on by the form's start, whereas 13 below
        // arrives while it is running. Together they prove both the first copy and the later
        // following of the value.
        form->draftJobId.set(QStringLiteral("12"));
        f.c->isEditMode.set(true);
        f.open(form);
        QCOMPARE(f.c->selectedDraftJobId.get(), std::optional<QString>(QStringLiteral("12")));
        form->draftJobId.set(QStringLiteral("13"));
        QCOMPARE(f.c->selectedDraftJobId.get(), std::optional<QString>(QStringLiteral("13")));
    }

    void createVehicleId_data() {
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("handedIn");
        QTest::addColumn<QString>("expected");
        // Every form is built with vehicle id "55", and a handed-in vehicle has id 7. In the
        // garage flow the handed-in one wins and "7" is sent; without one, or in the product and
        // service flows, "55" stays.
        QTest::newRow("garage flow with a handed-in vehicle") << "TYRE SHOP" << true << "7";
        QTest::newRow("garage flow without one") << "TYRE SHOP" << false << "55";
        QTest::newRow("product flow with a handed-in vehicle") << "SOLAR SERVICE" << true << "55";
        QTest::newRow("service flow with a handed-in vehicle") << "OTHER SERVICE" << true << "55";
    }
    void createVehicleId() {
        QFETCH(QString, coreBusiness);
        QFETCH(bool, handedIn);
        QFETCH(QString, expected);
        Screens f;
        // Never pushed, so the test owns the form. It is declared after Screens and therefore
        // destroyed first, while the controller it uses still exists.
        std::unique_ptr<UserJobSheetForm> form(f.make(false, QStringLiteral("55")));
        f.c->coreBusiness.set(coreBusiness);
        if (handedIn)
            form->preSelectedVehicle.set(car(7, QStringLiteral("GJ01AB1234")));
        QCOMPARE(form->createVehicleId(), expected);
    }

    void noPhotoSectionSendsNothing() {
        // A form may have no image section at all, so a null section has to give empty lists
        // instead of being dereferenced. The appointment form below is such a case.
        const UserJobSheetForm::Uploads none = UserJobSheetForm::uploadsOf(nullptr);
        QVERIFY(none.files.isEmpty());
        QVERIFY(none.labels.isEmpty());
        Screens f;
        UserJobSheetForm* form = f.open(f.make(true));
        QVERIFY(form->imageSection() == nullptr);
    }

    void addVehicleFromListOwner_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("owner");
        // The first listed vehicle decides the owner: with Asha and Ravi listed and Ravi's car
        // chosen, Asha is pre-filled. The chosen vehicle counts when the list is empty.
        QTest::newRow("first listed, not the chosen one") << QStringList{"Asha", "Ravi"} << "Ravi"
                                                          << "Asha";
        QTest::newRow("empty list: the chosen vehicle's owner") << QStringList{} << "Ravi"
                                                                << "Ravi";
        QTest::newRow("nothing: no owner") << QStringList{} << ""
                                           << "";
    }
    void addVehicleFromListOwner() {
        QFETCH(QStringList, listed);
        QFETCH(QString, chosen);
        QFETCH(QString, owner);
        QList<GarageVehicleListData> vehicles;
        qint64 id = 1;
        for (const QString& name : listed) {
            // Ids and numbers count up from 1, so Asha gets id 1 and Ravi id 2. The handed-in car
            // uses 9 and cannot be mistaken for a listed one.
            vehicles << car(id, QStringLiteral("GJ01 %1").arg(id), name);
            ++id;
        }
        std::optional<GarageVehicleListData> handed;
        if (!chosen.isEmpty())
            handed = car(9, QStringLiteral("GJ05 9"), chosen);
        const corvane::VehicleFormOptions options =
            UserJobSheetForm::listOwnerOptions(vehicles, handed);
        // value_or makes an absent name equal to the empty text in the table. The phone and
        // country code are therefore checked below for being truly absent.
        QCOMPARE(options.preFilledCustomerName.value_or(QString()), owner);
        if (owner.isEmpty()) {
            QVERIFY(!options.preFilledCustomerPhone && !options.preFilledCountryCode);
        } else {
            QCOMPARE(options.preFilledCustomerEmail.value_or(QString()),
                     owner.toLower() + QStringLiteral("@example.com"));
            QCOMPARE(options.preFilledCountryCode.value_or(QString()), QStringLiteral("+91"));
        }
    }

    void addVehicleFromListOpensTheVehicleForm() {
        Opened opened;
        Screens f;
        UserJobSheetForm* form = f.open(f.make());
        form->preSelectedVehicle.set(car(9, QStringLiteral("GJ05 9"), QStringLiteral("Ravi")));
        // The recorder completes the page at once, so the task runs through to its end, including
        // the steps after the vehicle form has closed. Those steps must leave no vehicle chosen in
        // the form or in the controller.
        testsupport::runTask(form->addVehicleFromList());
        QCOMPARE(opened.names, QStringList{QStringLiteral("VehicleForm")});
        QVERIFY(!form->preSelectedVehicle.get());
        QVERIFY(!f.c->selectedVehicle().get());
    }

    void vehicleListShows_data() {
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("handed");
        QTest::addColumn<bool>("shown");
        // While editing, a chosen vehicle or a found one is enough to show the list. A new form
        // looks at the handed-in vehicle instead, and it must have an id. Outside the garage flow
        // nothing shows, even with all of them set, as the last row proves.
        QTest::newRow("edit with a chosen vehicle")
            << "TYRE SHOP" << true << true << false << "" << true;
        QTest::newRow("edit with found vehicles")
            << "TYRE SHOP" << true << false << true << "" << true;
        QTest::newRow("edit with neither") << "TYRE SHOP" << true << false << false << "" << false;
        QTest::newRow("new, handed-in vehicle with id")
            << "TYRE SHOP" << false << false << false << "id" << true;
        QTest::newRow("new, handed-in vehicle without id")
            << "TYRE SHOP" << false << false << false << "no id" << false;
        QTest::newRow("outside the garage flow")
            << "SOLAR SERVICE" << true << true << true << "id" << false;
    }
    void vehicleListShows() {
        QFETCH(QString, coreBusiness);
        QFETCH(bool, edit);
        QFETCH(bool, chosen);
        QFETCH(bool, found);
        QFETCH(QString, handed);
        QFETCH(bool, shown);
        Screens f;
        std::unique_ptr<UserJobSheetForm> form(f.make());
        UserJobSheetController& c = *f.c;
        c.coreBusiness.set(coreBusiness);
        c.isEditMode.set(edit);
        if (chosen)
            c.selectedVehicle().set(car(7, QStringLiteral("GJ01AB1234")));
        if (found)
            c.vehicleList.assignAll({car(8, QStringLiteral("GJ01CD5678"))});
        // "id" gives a vehicle with id 5 and "no id" one whose id is absent; with the empty text
        // no vehicle is handed in at all.
        if (!handed.isEmpty())
            form->preSelectedVehicle.set(
                car(handed == QLatin1String("id") ? std::optional<qint64>(5) : std::nullopt,
                    QStringLiteral("GJ02")));
        QCOMPARE(form->showsVehicleList(), shown);
    }

    void newDraftReloadsAndLeavesNoTaggedController() {
        Opened opened;
        Screens f;
        // Taken before the form opens, because an appointment form loads the drafts itself. That
        // load has to be counted and settled first, or it could be mistaken for the reload that
        // openNewDraft causes.
        const int opened0 = f.count(kDrafts);
        UserJobSheetForm* form = f.open(f.make(true));
        // The appointment form's own load of the drafts first.
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) == opened0 + 1; }));
        bookingtest::settle();
        const int before = f.count(kDrafts);
        testsupport::runTask(form->openNewDraft());
        QCOMPARE(opened.names, QStringList{QStringLiteral("UserJobSheetForm")});
        // The recorded page is still alive although its await has ended, so its mode and
        // controller can be examined. value(0) gives a null pointer for an empty list instead of
        // reading past its end.
        auto* second = qobject_cast<UserJobSheetForm*>(opened.pages.value(0).data());
        QVERIFY(second);
        QVERIFY(!second->isAppointment());
        // The draft form works on a controller of its own, so typing there cannot change the
        // appointment underneath. Its tagged registration must be gone once the page has closed.
        QVERIFY(second->controller() != form->controller());
        QVERIFY(!platform::state::Registry::instance().isRegistered<UserJobSheetController>(
            UserJobSheetForm::kDraftCreateTag));
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) == before + 1; }));
        // The reload asks for the full list, with no search text, so the draft just written cannot
        // be filtered out.
        QVERIFY(hometest::valueOf(f.last(kDrafts), "search").isEmpty());
    }

    // --- Saving from the screen ---

    // Draft mode in the garage flow: a typed number finds the car, a click picks it, the meter
    // reading is typed and "Draft Job Card" sends one create with the car's id. A refused save
    // keeps the form as typed. The form starts with the business, as the booking does: a
    // business chosen there gives the draft its category and sub-category (whose name sets the
    // flow) and the create names it.
    // A customer's draft shows his sections only: the meter reading and the insurance, no fuel
    // and no job card type; a reading typed after the first check is valid, not red.
    void draftShowsTheCustomersSectionsOnly() {
        Screens f;
        UserJobSheetForm* form = f.open(f.make());
        QVERIFY(hometest::spinUntil([&] { return form->isInitialized(); }));
        QVERIFY(hometest::spinUntil([&] {
            return form->findChild<QWidget*>(QStringLiteral("vehicleConditionSection")) != nullptr;
        }));
        for (const char* absent : {"fuelRangeField", "fuelLevelBlock", "jobCardTypeField"})
            QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(absent)) == nullptr, absent);
        // The meter reading is still empty here, so this check raises its error. That gives the
        // typed text below an error to clear.
        f.c->triggerInitialValidation();
        bookingtest::settle();
        QVERIFY(f.c->meterReadingError.get());
        auto* meter =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY(meter);
        // The reading is typed into the editor and not set on the controller, so the error has to
        // disappear through the field's own change handling, with no second validation call from
        // the test.
        meter->editor()->setFocus();
        QTest::keyClicks(meter->editor(), QStringLiteral("1200"));
        bookingtest::settle();
        QVERIFY(!f.c->meterReadingError.get());
        QVERIFY(f.c->meterReadingSuccess.get());
    }

    // Each page pushed over the customer's shell shows the app bar's back arrow, and the arrow
    // goes back; the shell's own "Job Card" tab has none.
    void pushedPagesHaveABackArrow_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("arrow");
        QTest::newRow("Book Appointment") << "appointment" << true;
        QTest::newRow("a draft from the list") << "draft" << true;
        QTest::newRow("Draft Job Card List") << "drafts" << true;
        QTest::newRow("My Favourites") << "favourites" << true;
        QTest::newRow("the shell's Job Card tab") << "tab" << false;
    }
    void pushedPagesHaveABackArrow() {
        QFETCH(QString, page);
        QFETCH(bool, arrow);
        Screens f;
        f.answer(QStringLiteral("customer_favourite_garage_list"), R"({"status":1,"data":[]})");
        // An empty page stands in the navigator as the shell, so the back arrow has something to
        // return to. The stack names are noted before the tested page goes on top and are the
        // expected result after the click.
        f.window.navigator.push([](const platform::nav::RouteSettings&) { return new QWidget; },
                                QStringLiteral("shell"));
        bookingtest::settle();
        const QStringList under = f.window.navigator.stackNames();
        QWidget* shown = nullptr;
        if (page == QLatin1String("drafts") || page == QLatin1String("favourites")) {
            shown = page == QLatin1String("drafts") ? static_cast<QWidget*>(new UserJobsheetList)
                                                    : new corvane::UserFaviourite;
            f.window.navigator.push([shown](const platform::nav::RouteSettings&) { return shown; },
                                    page);
            bookingtest::settle();
        } else {
            // Forms go through open(), which also waits for their first-frame steps; the two lists
            // above are pushed directly. The last argument, true, marks the form as the shell's
            // own tab.
            shown = f.open(page == QLatin1String("tab")
                               ? new UserJobSheetForm(f.b, {}, f.vehicles, false, true)
                               : f.make(page == QLatin1String("appointment")));
        }
        if (page == QLatin1String("appointment")) {
            auto* note = shown->findChild<QLabel*>(QStringLiteral("bookingDateNote"));
            QVERIFY(note &&
                    note->text() == QStringLiteral("The business will confirm the date and time"));
        }
        auto* back = shown->findChild<QToolButton*>(QStringLiteral("appBarBack"));
        // isVisibleTo asks whether the arrow would show with its page, whatever the state of the
        // windows around it. A missing button and a hidden one both count as no arrow.
        QCOMPARE(back != nullptr && back->isVisibleTo(shown), arrow);
        if (!arrow)
            return;
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY2(hometest::spinUntil([&] { return f.window.navigator.stackNames() == under; }),
                 qPrintable(f.window.navigator.stackNames().join(QLatin1Char('|')) + " after " +
                            under.join(QLatin1Char('|'))));
    }

    void draftSavedFromTheScreen_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("forABusiness");
        QTest::newRow("saved") << QByteArray(R"({"status":1,"message":"Saved"})") << true << false;
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"No garage"})") << false
                                 << false;
        QTest::newRow("saved for a chosen business")
            << QByteArray(R"({"status":1,"message":"Saved"})") << true << true;
    }
    void draftSavedFromTheScreen() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, saved);
        QFETCH(bool, forABusiness);
        Screens f;
        // Given before the form opens, as pickTheCar depends on this answer. Id 7 is the value
        // that must come back later as vehicle_id.
        f.answer(QStringLiteral("customer_vehicle_list"),
                 R"({"status":1,"vehicle":[{"id":7,"vehicle_number":"GJ01AB1234",)"
                 R"("vehicle_name":"Swift","phoneno":"9000000005"}]})");
        f.answer(QStringLiteral("customer_job_draft_create"), answer);
        UserJobSheetForm* form = f.open(f.make());
        auto* picker = form->findChild<QWidget*>(QStringLiteral("bookingGaragePicker"));
        QVERIFY(picker && picker->isVisibleTo(form));
        // Two ways into the garage flow. The chosen business brings it through its sub-category
        // name, while the other rows set the flow directly and send a draft without a business.
        // The comparison after settling holds for both.
        if (forABusiness) {
            corvane::SalesGarageAddListGarage garage =
                bookingtest::garage(30, QStringLiteral("Demo Garage"));
            garage.categoryId = 2;
            garage.subCategoryId = 5;
            garage.subCategoryName = QStringLiteral("TYRE SHOP");
            f.c->selectGarage(garage);
        } else {
            f.c->coreBusiness.set(QStringLiteral("TYRE SHOP"));
        }
        bookingtest::settle();
        QCOMPARE(f.c->coreBusiness.get(), QStringLiteral("TYRE SHOP"));
        QVERIFY(f.pickTheCar(form));
        // The pick has to reach both places: the form's own vehicle and the controller's
        // selection.
        QCOMPARE(form->preSelectedVehicle.get()->id, std::optional<qint64>(7));
        QCOMPARE(f.c->selectedVehicle().get()->id, std::optional<qint64>(7));
        f.c->meterReadingController.setText(QStringLiteral("1200"));
        const QString path = QStringLiteral("customer_job_draft_create");
        QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
        f.advance(50);
        // Waits for the first create to arrive. The count is compared again once loading has
        // ended, so a second create from the same click would be noticed.
        QVERIFY(hometest::spinUntil([&] { return f.count(path) == 1; }));
        const auto sent = f.last(path);
        QCOMPARE(sent.field(QStringLiteral("vehicle_id")), QStringLiteral("7"));
        QCOMPARE(sent.field(QStringLiteral("meter_reading")), QStringLiteral("1200"));
        if (forABusiness) {
            QCOMPARE(sent.field(QStringLiteral("garage_id")), QStringLiteral("30"));
            QCOMPARE(sent.field(QStringLiteral("category_id")), QStringLiteral("2"));
            QCOMPARE(sent.field(QStringLiteral("sub_category_id")), QStringLiteral("5"));
        }
        // The end of loading marks the answer as handled. Checking the fields earlier would look
        // at the form before a refusal could have changed anything.
        QVERIFY(hometest::spinUntil([&] { return !f.c->isLoading.get(); }));
        bookingtest::settle();
        QCOMPARE(f.count(path), 1);
        // A refusal must not cost the customer his input: the reading 1200 and vehicle 7 are still
        // there for another try.
        if (!saved) {
            QCOMPARE(f.c->meterReadingController.text(), QStringLiteral("1200"));
            QCOMPARE(f.c->selectedVehicle().get()->id, std::optional<qint64>(7));
        }
    }

    void appointmentBookedFromTheScreen() {
        Screens f;
        // Both answers are in place before the form opens, since an appointment form asks for the
        // drafts as it starts. The list has one draft, so the card found below can be no other
        // than draft 12.
        f.answer(QStringLiteral("customer_job_draft_list"),
                 R"({"status":1,"jobsheet_list":[{"id":12,"vehicle_number":"GJ01AB1234"}]})");
        // A refusal is used on purpose: the request is sent as for a successful booking, and the
        // form's state afterwards can be checked as well.
        f.answer(QStringLiteral("customer_garage_book_appointment"),
                 R"({"status":0,"message":"Garage is closed"})");
        UserJobSheetForm* form = f.open(f.make(true));
        QVERIFY(hometest::spinUntil([&] { return f.c->draftJobList.size() == 1; }));
        f.c->selectGarage(bookingtest::garage(30, QStringLiteral("Demo Garage")));
        bookingtest::settle();
        auto* draftCard = form->findChild<QAbstractButton*>(QStringLiteral("draftCard"));
        QVERIFY(draftCard);
        QTest::mouseClick(draftCard, Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&] { return f.c->selectedDraftJobId.get().has_value(); }));
        // A remark for the business under "Remarks", opened by its header, goes with the booking
        // as typed (only its ends trimmed).
        auto* remarksSection = form->findChild<QWidget*>(QStringLiteral("remarksSection"));
        QVERIFY(remarksSection);
        // Looked up inside the remarks section and not in the whole form, so the click opens this
        // section even if another one has a toggle of the same name.
        auto* remarksHeader =
            remarksSection->findChild<QWidget*>(QStringLiteral("redesignSectionToggle"));
        QVERIFY(remarksHeader);
        QTest::mouseClick(remarksHeader, Qt::LeftButton);
        bookingtest::settle();
        auto* remarks = form->findChild<corvane::BorderTextField*>(QStringLiteral("remarksField"));
        // isVisible is true when the editor and all its parents are shown, which proves that the
        // header click really opened the section before anything is typed.
        QVERIFY(remarks && remarks->editor()->isVisible());
        QTest::mouseClick(remarks->editor(), Qt::LeftButton);
        // Ends in a space to show the trimming. The semicolon, the question mark and the inner
        // spaces have to arrive unchanged.
        QTest::keyClicks(remarks->editor(), QStringLiteral("Pick-up after 5; is that ok? "));
        QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
        f.advance(50);
        const QString path = QStringLiteral("customer_garage_book_appointment");
        QVERIFY(hometest::spinUntil([&] { return f.count(path) == 1; }));
        QCOMPARE(f.last(path).field(QStringLiteral("garage_id")), QStringLiteral("30"));
        QCOMPARE(f.last(path).field(QStringLiteral("draft_jobsheet_id")), QStringLiteral("12"));
        QCOMPARE(f.last(path).field(QStringLiteral("remark")),
                 QStringLiteral("Pick-up after 5; is that ok?"));
        // Refused: the business and the draft stay chosen.
        QVERIFY(hometest::spinUntil([&] { return !f.c->isLoading.get(); }));
        QCOMPARE(f.c->selectedGarage.get()->id, std::optional<qint64>(30));
        QCOMPARE(f.c->selectedDraftJobId.get(), std::optional<QString>(QStringLiteral("12")));
    }

    // --- Draft list ---

    void draftCardLines_data() {
        QTest::addColumn<QByteArray>("draft");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("variant");
        // In the name and variant columns an empty text means a line that exists but is blank,
        // while "(none)" means no line at all. The product row has the latter for its variant.
        QTest::newRow("service-only without service name")
            << QByteArray(R"({"id":1,"sub_category_name":"OTHER SERVICE"})") << ""
            << ""
            << "";
        QTest::newRow("garage category without number")
            << QByteArray(R"({"id":2,"category_name":"Car garage","vehicle_name":"Swift"})")
            << "No Vehicle"
            << "Swift"
            << "";
        // A number made of a blank counts as missing. The text then depends on the category: "No
        // Vehicle" for the garage category above, "No Vehicle Number" here.
        QTest::newRow("no vehicle, no garage")
            << QByteArray(R"({"id":3,"category_name":"Salon","vehicle_number":" "})")
            << "No Vehicle Number"
            << ""
            << "";
        // A product has no vehicle, so its own name takes the number line and its maker the name
        // line, both without the surrounding spaces.
        QTest::newRow("product with maker")
            << QByteArray(R"({"id":4,"sub_category_name":"SOLAR SERVICE",)"
                          R"("shopproduct":{"name":" Panel ","brand_manufacturer":" Tata "}})")
            << "Panel"
            << "Tata"
            << "(none)";
        QTest::newRow("vehicle with variant")
            << QByteArray(R"({"id":5,"vehicle_id":7,"vehicle_number":" GJ01AB1234 ",)"
                          R"("vehicle_name":"Swift","vehicle_variant":" VXi "})")
            << "GJ01AB1234"
            << "Swift"
            << "VXi";
    }
    void draftCardLines() {
        QFETCH(QByteArray, draft);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, variant);
        // The drafts go through the real JSON reading, so the rows cover absent fields and padded
        // text as an answer would deliver them.
        const auto d = corvane::CustomerDraftJobCardListJobsheetList::fromJson(
            platform::json::parseJsonObject(draft));
        QCOMPARE(UserJobsheetList::numberLine(d), number);
        QCOMPARE(UserJobsheetList::nameLine(d).value_or(QStringLiteral("(none)")), name);
        QCOMPARE(UserJobsheetList::variantLine(d).value_or(QStringLiteral("(none)")), variant);
    }

    void firstShowLoadsAllDraftsOnce() {
        Screens f;
        auto* list = new UserJobsheetList;
        f.window.navigator.push([list](const platform::nav::RouteSettings&) { return list; },
                                QStringLiteral("/customerjoblist"));
        // The first load waits 500 ms on the fixture's clock. Settling alone and then 499 ms must
        // send nothing; the one millisecond after that sends the request.
        const int before = f.count(kDrafts);
        bookingtest::settle(10);
        QCOMPARE(f.count(kDrafts), before);
        f.advance(499);
        QCOMPARE(f.count(kDrafts), before);
        f.advance(1);
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) == before + 1; }));
        QVERIFY(hometest::valueOf(f.last(kDrafts), "search").isEmpty());

        // "x" typed and taken back within 500 ms: one request, without a search.
        auto* search = list->findChild<corvane::CustomSearchField*>(u"draftSearchField"_qs);
        QVERIFY(search);
        QTest::keyClicks(search->editor(), QStringLiteral("x"));
        // The backspace comes at 200 ms, within the wait that "x" began. The next 500 ms reach
        // past the end of both waits, so a separate timer for each key would show up as two
        // requests.
        f.advance(200);
        QTest::keyClick(search->editor(), Qt::Key_Backspace);
        f.advance(500);
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) == before + 2; }));
        // Another full wait, so that a late second request would be counted too.
        f.advance(500);
        bookingtest::settle();
        QCOMPARE(f.count(kDrafts), before + 2);
        QVERIFY(hometest::valueOf(f.last(kDrafts), "search").isEmpty());
        QCOMPARE(list->emptyText(), UserJobsheetList::kEmpty);
        // The text for an empty list follows the search text: without one there are no drafts,
        // with "zz" there is no match. It changes at once, with no answer needed.
        list->draftSearchText.set(QStringLiteral("zz"));
        QCOMPARE(list->emptyText(), UserJobsheetList::kNoMatch);
    }

    void openingADraftTwiceOpensOneForm() {
        Opened opened;
        Screens f;
        auto* list = new UserJobsheetList;
        f.window.navigator.push([list](const platform::nav::RouteSettings&) { return list; },
                                QStringLiteral("/customerjoblist"));
        bookingtest::settle();
        // The clock is not advanced in this test, so the list's own delayed load does not add to
        // the count, and the one new request belongs to openDraft.
        const int before = f.count(kDrafts);
        // The answer is held back until releaseHeld, which keeps the first opening in progress
        // while the second call is made. With an immediate answer the two might never overlap.
        f.queueHeld(kDrafts,
                    R"({"status":1,"data":{"id":12,"vehicle_id":7,"vehicle_number":"GJ01AB1234",)"
                    R"("sub_category_name":"TYRE SHOP"}})");
        corvane::CustomerDraftJobCardListJobsheetList draft;
        draft.id = 12;
        draft.vehicleId = 7;
        platform::async::fireAndForget(list->openDraft(draft), list);
        // The second call arrives while the first still waits for its answer. It must neither send
        // a request nor open a form, just as when a card is tapped twice.
        platform::async::fireAndForget(list->openDraft(draft), list);
        QVERIFY(hometest::spinUntil([&] { return f.count(kDrafts) == before + 1; }));
        QVERIFY(f.c->isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(hometest::spinUntil([&] { return opened.names.size() == 1; }));
        bookingtest::settle();
        QCOMPARE(f.count(kDrafts), before + 1);
        auto* form = qobject_cast<UserJobSheetForm*>(opened.pages.value(0).data());
        QVERIFY(form);
        // The numeric draft id 12 and vehicle id 7 reach the form as texts.
        QCOMPARE(form->draftJobId.get(), std::optional<QString>(QStringLiteral("12")));
        QCOMPARE(form->vehicleId(), std::optional<QString>(QStringLiteral("7")));
        QVERIFY(form->preSelectedVehicle.get());
        // The draft passed in had just its two ids, so this number can only come from the fetched
        // answer: the form is filled from the full draft and not from the list entry.
        QCOMPARE(form->preSelectedVehicle.get()->vehicleNumber,
                 std::optional<QString>(QStringLiteral("GJ01AB1234")));
        QVERIFY(f.c->isEditMode.get());
        // The mark that blocks a second opening is taken back at the end; if it stayed set, no
        // further draft could be opened from this list.
        QVERIFY(!list->isOpeningDraft());
    }
};

// Makes the class known to the test runner. The .moc include after it is needed because a class
// with Q_OBJECT is declared in a source file; without it the class's meta-object code would be
// missing when linking.
VELKORA_TEST(BookingScreensTest)
#include "tst_booking_screens.moc"
