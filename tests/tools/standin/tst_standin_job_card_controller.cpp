// Job cards through the app's own controllers against the stand-in: every status of the
// garage, shop and laundry lists goes through the home's status update and is stored as spelled;
// a garage card (vehicle, meter reading, a priced service, reminder kilometres and months) and a
// laundry card (a garment line with its service type, quantity and rate) are saved by the job
// sheet controller's create, and so is a shop card (its core service, product and brand, the
// customer's name and number); a fresh controller's detail load fills the form with the same
// values.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "corvane/api/api_helper.h"
#include "corvane/controllers_home/home_test_support.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/models/entity/reminder_km_list_entity.h"
#include "corvane/models/entity/remindermonth_list_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/utils/country_list.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include "platform/json/text_forms.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QTest>

using corvane::GenericJobsheetController;
using platform::json::JsonObject;
using platform::number::Money;

namespace {

// Lets queued work of the controllers and the window run before a test goes on. Handling one event
// can post another, hence several rounds. Six is a fixed bound, not a check that the queue is
// empty.
void settle() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        // processEvents does not carry out deleteLater requests when no event loop is running, so
        // these are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The app talking to a stand-in, signed in as a new business of `loginType`.
struct AppOnStandin : standintest::SignedInStandin {
    // The base class is built before these members, so its server and clock are there for the
    // lines below. The members themselves are set up in the order written, with the fakes in place
    // before the window.
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    // The app runs on the stand-in's clock.
    platform::async::ScopedClock clockScope{clock};
    platform::config::AppConfig::ScopedOverride config{server.baseUrl(), server.baseUrl()};
    hometest::AppWindow window;
    QString loginType;
    // Row ids of the one customer and the one vehicle that the constructor adds. The cards in the
    // tests refer to them.
    qint64 customer = 0;
    qint64 vehicle = 0;

    // Session state is shared by the whole process, so it is reset before anything else; a token
    // or an expiry noted by an earlier test would otherwise carry over. The sign-in follows, and
    // then the app's storage is filled from its result.
    explicit AppOnStandin(const QString& type)
        : loginType(type) {
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
        signInDemoGarage(QStringLiteral("9123400301"));
        // The sign-in makes a garage, so another type is written to the user's row afterwards.
        if (type != QLatin1String("garage"))
            server.store().exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
                                {type, me});
        // Gives the app the token of the test's own client, so both act as the same business. It
        // has to come after the sign-in that produces the token.
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, client->token);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType, type);
        const QString now = server.nowText();
        customer = server.store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                           " created_at) VALUES (?, 'Meera Iyer', '+91', '9800000001', ?)"),
            {me, now});
        // The vehicle's row refers to the customer, so the customer is inserted first.
        vehicle = server.store().insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " created_at) VALUES (?, ?, 'GJ01 AB 1234', ?)"),
            {me, customer, now});
    }
    // This body runs before the members and the server are destroyed. The controllers go first,
    // settle then carries out their deferred deletes while the services still exist, and the
    // services are reset last.
    ~AppOnStandin() {
        platform::state::Registry::instance().removeAll();
        settle();
        platform::services::Services::instance().reset();
    }

    // A job sheet controller as a screen registers it, with the master lists it shows loaded
    // from the stand-in.
    std::shared_ptr<GenericJobsheetController> form() {
        platform::state::Registry::instance().remove<GenericJobsheetController>({}, true);
        settle();
        auto c = platform::state::Registry::instance().put<GenericJobsheetController>(
            [] { return std::make_shared<GenericJobsheetController>(); });
        // Gives work queued while the controller was being set up a chance to run before the login
        // type is refreshed and the lists are filled.
        settle();
        testsupport::runTask(c->refreshLoginType());
        corvane::CustomListController& lists = *c->customListController;
        // Fetched with the test's client but parsed with the app's model. An answer without the
        // list leaves it empty, and a later search by name then finds nothing.
        lists.reminderKmList.assignAll(
            corvane::ReminderKmListEntity::fromJson(
                client->post(QStringLiteral("reminder_km_list")))
                .reminderKm.value_or(QList<corvane::ReminderKmListReminderKm>{}));
        lists.reminderMonthList.assignAll(
            corvane::RemindermonthListEntity::fromJson(
                client->post(QStringLiteral("reminder_month_list")))
                .reminderMonth.value_or(QList<corvane::RemindermonthListReminderMonth>{}));
        return c;
    }
    // Gives 0 when the business has no card, so the tests' check for an id above 0 shows whether
    // the save reached the store. Each of those tests saves one card, which makes the highest id
    // the right one.
    qint64 lastJobCard() {
        return server.store().number(
            QStringLiteral("SELECT coalesce(max(id), 0) FROM job_cards WHERE owner_id = ?"), {me});
    }
};

// Returns a copy of the first entry whose name matches exactly, or nullopt. An entry without a
// name counts as having an empty one. T can be a type with an optional text called name, which the
// reminder kilometres and months both have.
template <class T>
std::optional<T> named(const QList<T>& list, const QString& name) {
    for (const T& entry : list) {
        if (entry.name.value_or(QString()) == name)
            return entry;
    }
    return std::nullopt;
}

} // namespace

// The card tests share one pattern: fill a form and save it, take the new card's id from the
// store, then load that id into a new form and compare. The status test works on a card written
// directly to the store.
class StandinJobCardControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Every status of each flow's list, sent by the home's status update (what the status chip
    // calls), is stored as spelled and read back by the app's answer model.
    void everyStatusThroughTheHome_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("status");
        // The lists come from the app's own helper, so a status added there gets a test row
        // without a change here.
        const QList<std::pair<const char*, QList<corvane::StatusEntry>>> flows{
            {"garage", corvane::StatusListHelper::getJobCardStatusList()},
            {"shop", corvane::StatusListHelper::getShopJobCardStatusList()},
            {"laundry", corvane::StatusListHelper::getLaundryJobCardStatusList()}};
        for (const auto& [flow, list] : flows) {
            // Laundry rows sign in as a shop, since laundry is a kind of shop here and not a login
            // type. The row name keeps the flow, as in "laundry: ...". Comparing with
            // QLatin1String compares the text; two plain char pointers would compare addresses.
            for (const corvane::StatusEntry& entry : list)
                QTest::addRow("%s: %s", flow, qPrintable(entry.value))
                    << QString::fromLatin1(flow == QLatin1String("garage") ? "garage" : "shop")
                    << entry.value;
        }
    }
    void everyStatusThroughTheHome() {
        QFETCH(QString, loginType);
        QFETCH(QString, status);
        AppOnStandin app(loginType);
        // The card is written directly to the store, so this test doesn't depend on the create
        // request.
        const qint64 id = app.server.store().insert(
            QStringLiteral("INSERT INTO job_cards (owner_id, number, customer_id, status,"
                           " created_at, updated_at) VALUES (?, 1, ?, 'Created', ?, ?)"),
            {app.me, app.customer, app.server.nowText(), app.server.nowText()});
        auto home = platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
            [] { return std::make_shared<corvane::GarageEmpHomeController>(); });
        settle();
        QVERIFY(testsupport::runTask(home->statusUpdateJobsheet(QString::number(id), status)));
        // One update must leave one result, which is also what makes reading the first entry below
        // valid.
        QCOMPARE(home->jobStatusUpdateResult.size(), 1);
        QCOMPARE(home->jobStatusUpdateResult.at(0).status.value_or(QString()), status);
        // Reads the row itself, so an answer that merely repeats the status sent is not enough to
        // pass.
        QCOMPARE(app.server.store()
                     .row(QStringLiteral("SELECT status FROM job_cards WHERE id = ?"), {id})
                     ->value(QStringLiteral("status"))
                     .toString(),
                 status);
    }

    void garageCardComesBackInTheForm() {
        AppOnStandin app(QStringLiteral("garage"));
        {
            // The inner block lets go of this form before the second one is made, so the saved
            // controller isn't kept alive by the test.
            auto c = app.form();
            corvane::GarageVehicleListData chosen;
            chosen.id = app.vehicle;
            chosen.userId = app.customer;
            chosen.vehicleNumber = QStringLiteral("GJ01 AB 1234");
            c->selectedVehicle().set(chosen);
            c->meterReadingController.setText(QStringLiteral("45210"));
            corvane::GenericServiceSelectionController& selection = *c->serviceSelectionController;
            corvane::ServiceListVehicleService service;
            service.id = 1;
            service.name = QStringLiteral("General Service");
            service.price = 250.5;
            service.gstTax = QStringLiteral("18");
            service.hsnCode = QStringLiteral("998714");
            // The price field is looked up by service id, here 1, and is filled before the service
            // joins the selection. The second form's price is read through the same lookup.
            selection.getPriceController(1, QStringLiteral("250.50"))
                ->setText(QStringLiteral("250.50"));
            selection.selectedServices.add(service);
            corvane::CustomListController& lists = *c->customListController;
            // Picks from the lists loaded in form() by the name shown. A name that isn't there
            // gives nullopt, which the check below reports before the save.
            lists.selectedReminderKm.set(
                named(lists.reminderKmList.get(), QStringLiteral("5,000 KM")));
            lists.selectedReminderMonth.set(
                named(lists.reminderMonthList.get(), QStringLiteral("3 Months")));
            QVERIFY(lists.selectedReminderKm.get() && lists.selectedReminderMonth.get());
            c->jobStatus.set(QStringLiteral("Created"));
            // The values were set directly, so the totals are worked out explicitly before they
            // are checked and saved.
            c->recalculateTotalsPublic();
            // Nothing paid yet: the bill stays due.
            c->paymentReceiveOrPending.set(QStringLiteral("Pending"));
            settle();
            // 250.50 is 25050 paise. The service carries a rate of 18, and adding it would give
            // 295.59, or 29559 paise, so this also shows that no tax is added.
            QCOMPARE(c->finalTotalAmount.get().paise(), 25050);
            QVERIFY(testsupport::runTask(c->addJobSheet({}, {}, QString::number(app.vehicle), {})));
        }
        const qint64 id = app.lastJobCard();
        QVERIFY(id > 0);

        // A second form, with no vehicle, service or reminder chosen by the test, so the values
        // checked below come from the detail load.
        auto c = app.form();
        testsupport::runTask(c->fetchJobListDetail(QString::number(id)));
        settle();
        QCOMPARE(c->meterReadingController.text(), QStringLiteral("45210"));
        QCOMPARE(c->jobStatus.get(), QStringLiteral("Created"));
        const auto& services = c->serviceSelectionController->selectedServices.get();
        QCOMPARE(services.size(), 1);
        QCOMPARE(services.at(0).id.value_or(0), 1);
        // The price text is parsed before it is compared, so "250.5" and "250.50" would both do;
        // the amount matters, not the spelling.
        const auto price =
            Money::fromText(c->serviceSelectionController->getPriceController(1, {})->text());
        QVERIFY(price.has_value());
        QCOMPARE(price->paise(), 25050);
        const corvane::CustomListController& lists = *c->customListController;
        // The selection is an optional and must be tested before the name is read through it.
        QVERIFY(lists.selectedReminderKm.get());
        QCOMPARE(lists.selectedReminderKm.get()->name.value_or(QString()),
                 QStringLiteral("5,000 KM"));
        QVERIFY(lists.selectedReminderMonth.get());
        QCOMPARE(lists.selectedReminderMonth.get()->name.value_or(QString()),
                 QStringLiteral("3 Months"));
        // The bill the form totalled (GST is off for a new business) comes back to the paisa.
        QCOMPARE(c->totalAmountWithTax.get().paise(), 25050);
        // The stand-in keeps the kilometres and answers the next reminder from them.
        QCOMPARE(app.server.store().number(
                     QStringLiteral("SELECT reminder_km FROM job_cards WHERE id = ?"), {id}),
                 5000);
    }

    void shopCardComesBackInTheForm() {
        AppOnStandin app(QStringLiteral("shop"));
        // Fetches the services of sub-category 1. It is called for each form, because form() loads
        // just the reminder lists.
        const auto services = [&app] {
            JsonObject body;
            body["sub_category_id"] = "1";
            return corvane::SubCategoryServiceListEntity::fromJson(
                       app.client->post(QStringLiteral("register_servicelist"), body))
                .data.value_or(QList<corvane::SubCategoryServiceListData>{});
        };
        {
            auto c = app.form();
            c->coreServiceList.assignAll(services());
            // Searches by id instead of position, so the order of the answer doesn't matter. If
            // service 2 is missing, nothing is selected and the check after the loop stops the
            // test.
            for (const corvane::SubCategoryServiceListData& service : c->coreServiceList.get()) {
                if (service.id.value_or(0) == 2)
                    c->selectedCoreService.set(service);
            }
            QVERIFY(c->selectedCoreService.get());
            corvane::CustomerListData who;
            who.id = app.customer;
            who.username = QStringLiteral("Meera Iyer");
            who.phoneno = QStringLiteral("9800000001");
            c->selectedCustomer.set(who);
            // The dialling code is held apart from the number, so the mobile field contains the
            // ten digits alone.
            c->mobileCountry.set(corvane::CountryInfo{QStringLiteral("India"), QStringLiteral("IN"),
                                                      QStringLiteral("+91"), QString()});
            c->mobile().setText(QStringLiteral("9800000001"));
            c->ownerName().setText(QStringLiteral("Meera Iyer"));
            c->productNameController().setText(QStringLiteral("Split AC 1.5 Ton"));
            c->brandNameController().setText(QStringLiteral("Voltas"));
            c->paymentReceiveOrPending.set(QStringLiteral("Pending"));
            settle();
            // A shop card has no vehicle, so nullopt stands where the garage test passes the
            // vehicle's id.
            QVERIFY(testsupport::runTask(c->addJobSheet({}, {}, std::nullopt, {})));
        }
        const qint64 id = app.lastJobCard();
        QVERIFY(id > 0);

        auto c = app.form();
        // Filled before the detail load, so the list is there when the card's service arrives. The
        // test selects nothing on this form; the selection checked below is the controller's own
        // doing.
        c->coreServiceList.assignAll(services());
        testsupport::runTask(c->fetchJobListDetail(QString::number(id)));
        settle();
        QVERIFY(c->selectedCoreService.get());
        QCOMPARE(c->selectedCoreService.get()->id.value_or(0), 2);
        QCOMPARE(c->productNameController().text(), QStringLiteral("Split AC 1.5 Ton"));
        QCOMPARE(c->brandNameController().text(), QStringLiteral("Voltas"));
        QCOMPARE(c->mobile().text(), QStringLiteral("9800000001"));
        QCOMPARE(c->ownerName().text(), QStringLiteral("Meera Iyer"));
    }

    void laundryCardComesBackInTheForm() {
        AppOnStandin app(QStringLiteral("shop"));
        JsonObject garment;
        garment["name"] = "Silk Saree";
        garment["price"] = "150.50";
        app.client->post(QStringLiteral("garment_create"), garment);
        // The saree is the garment just created, so the highest id is taken as its own.
        const qint64 saree =
            app.server.store().number(QStringLiteral("SELECT max(id) FROM garments"));
        {
            auto c = app.form();
            // The login type is shop, so this value is what makes the form a laundry one. It
            // belongs to the controller, and the second form needs it again before its detail
            // load.
            c->coreBusiness.set(QStringLiteral("LAUNDRY"));
            corvane::CustomerListData who;
            who.id = app.customer;
            who.username = QStringLiteral("Meera Iyer");
            who.phoneno = QStringLiteral("9800000001");
            c->selectedCustomer.set(who);
            c->ownerName().setText(QStringLiteral("Meera Iyer"));
            c->mobileCountry.set(corvane::CountryInfo{QStringLiteral("India"), QStringLiteral("IN"),
                                                      QStringLiteral("+91"), QString()});
            c->mobile().setText(QStringLiteral("9800000001"));
            // The service type is given both as a name and as an id; the id is what is compared
            // after the load.
            corvane::LaundryGarmentItem::Options options;
            options.initialGarmentId = QString::number(saree);
            options.initialServiceType = QStringLiteral("Wash & Iron");
            options.initialServiceTypeId = QStringLiteral("2");
            // Two pieces at 150.5 each. The empty function fills the callback argument, as the
            // test has no use for being called back.
            auto line = std::make_shared<corvane::LaundryGarmentItem>(
                QString::number(saree), QString(), QString(), QStringLiteral("Silk Saree"), 2,
                150.5, std::function<void()>{}, options);
            // The line is marked as selected before it joins the form, and the loaded line is
            // expected to be selected too.
            line->isSelected.set(true);
            c->garmentItems.add(line);
            c->jobStatus.set(QStringLiteral("Received"));
            // Nothing paid yet: the bill stays due.
            c->paymentReceiveOrPending.set(QStringLiteral("Pending"));
            settle();
            QVERIFY(testsupport::runTask(c->addJobSheet({}, {}, std::nullopt, {})));
        }
        const qint64 id = app.lastJobCard();
        QVERIFY(id > 0);

        auto c = app.form();
        c->coreBusiness.set(QStringLiteral("LAUNDRY"));
        testsupport::runTask(c->fetchJobListDetail(QString::number(id)));
        // The size is checked before the first line is read. The reference below stays valid
        // because c keeps the form, and with it the line, alive.
        QCOMPARE(c->garmentItems.size(), 1);
        const auto& line = *c->garmentItems.at(0);
        QCOMPARE(line.garmentId.get(), QString::number(saree));
        QCOMPARE(line.garmentName.get(), QStringLiteral("Silk Saree"));
        QCOMPARE(line.quantity.get(), 2);
        // The price is a floating-point number, so it is rounded to paise before comparing: 150.5
        // gives 15050. This is the rate for one piece; the total for two would be 30100.
        QCOMPARE(qRound64(line.price.get() * 100), 15050);
        QCOMPARE(line.serviceTypeId.get(), QStringLiteral("2"));
        QVERIFY(line.isSelected.get());
    }
};

VELKORA_TEST(StandinJobCardControllerTest)
#include "tst_standin_job_card_controller.moc"
