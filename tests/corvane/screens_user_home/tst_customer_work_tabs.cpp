// The customer home's "Appointments", "Inquiry" and "Order" tabs on the real home: the whole
// lists load once and show no search row, "Book Appointment" through the add shortcut and the
// tab's button, the
// inquiry card's vehicles line and the cleared search, the order card's values and its status
// control.
#include "user_home_fixture.h"

#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using corvane::UserHome;
using userhometest::HomeWindow;
using userhometest::spinUntil;

namespace {

// The booking form the navigator shows once the events have run; null when none came.
corvane::UserJobSheetForm* shownForm(HomeWindow& w) {
    // The pointer is assigned afresh in each round, so a wait that runs out leaves the null of the
    // last failed cast. The wait's own result is dropped; callers must check the returned pointer
    // before using it.
    corvane::UserJobSheetForm* form = nullptr;
    spinUntil([&] {
        w.settle();
        form = qobject_cast<corvane::UserJobSheetForm*>(w.navigator.currentPage());
        return form != nullptr;
    });
    return form;
}

// The two entries differ in how much they carry: 81 has a phone, an age text and a draft job sheet
// with a vehicle, 82 just a status and a business name. wholeListsLoadOnce waits for a row count
// of 2, so an entry added here has to be counted there too.
QByteArray twoAppointments() {
    return R"json({"status":1,"appointment_lists":[
{"id":81,"status":"Created","time_ago":"2 hours ago",
 "garage_info":{"business_name":"Shree Auto Works","phone":"9000000001"},
 "draft_Job_Sheet":{"vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift","company_brand":"Maruti"}},
{"id":82,"status":"Accept","garage_info":{"business_name":"City Bike Care"}}]})json";
}

// The first order has its own price, status and profile; the second has no status or profile and
// keeps its price inside "uproduct", one of the fallbacks that orderValues_data checks one by one.
QByteArray twoOrders() {
    return R"json({"status":1,"orders":[
{"id":31,"name":"Engine Oil 1 L","sku_item_code_barcode":"EO-1","status":"Order Placed",
 "selling_price":"450.00","profile":{"business_name":"Spare Hub","business_phoneno":"9000000004",
 "business_countrycode":"+91"}},
{"id":32,"name":"Brake Pad","uproduct":{"selling_price":"899","product":{"brand_manufacturer":"Bosch"}}}]})json";
}

// The name goes into the JSON text as it stands, so it must be Latin-1 and hold no quote or
// backslash. "total_page" is 1, so the single lead is the whole list.
QByteArray leadsAnswer(const char* name) {
    return QStringLiteral(R"json({"status":1,"total_page":1,"leads":[
{"id":41,"name":"%1","phoneno":"9000000007","countryCode":"+91","status":"New Lead"}]})json")
        .arg(QString::fromLatin1(name))
        .toUtf8();
}

// Builds one record straight from a JSON object, so a test can hand it to the card configuration
// without loading the lead list. A key left out of the JSON is how a test describes a missing
// value.
corvane::LeadListLeads leadOf(const QByteArray& json) {
    return corvane::LeadListLeads::fromJson(platform::json::parseJsonObject(json));
}

corvane::OrderAcceptRejectListOrders orderOf(const QByteArray& json) {
    return corvane::OrderAcceptRejectListOrders::fromJson(platform::json::parseJsonObject(json));
}

} // namespace

class CustomerWorkTabsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed half
    // way. The lock is reached through a static call and so outlives a HomeWindow; a dialog left
    // open in one row could otherwise block the next one.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The whole lists: one load, no second page on scrolling, no search row and no date menu.
    void wholeListsLoadOnce_data() {
        // The enum values are cast to int in the rows because QFETCH needs exactly the type the
        // column was declared with. Plain literals may stand in QString columns, since QTestData
        // turns a const char* into a QString.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("appointments")
            << int(UserHome::Appointments) << "customer_garage_book_appointment_list"
            << twoAppointments() << "Appointments";
        QTest::newRow("orders") << int(UserHome::Order) << "order_list" << twoOrders() << "Order";
    }
    void wholeListsLoadOnce() {
        QFETCH(int, tab);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, answer);
        QFETCH(QString, title);
        HomeWindow w;
        // The answer is set before the home loads, so the first request of the tab already finds
        // two entries and no load with another answer can come into the count.
        w.env.answer(endpoint.toLatin1().constData(), answer);
        QVERIFY(w.loaded());
        UserHome::changeSubTab(tab);
        corvane::HomeTabPage* page = w.page(tab);
        QCOMPARE(page->tab().title, title);
        // Both conditions are needed: the state tells which view the page shows, the row count
        // that both entries of the answer have become rows.
        QVERIFY(spinUntil([&] {
            w.settle();
            return page->listState() == QStringLiteral("rows") && page->list()->rowCount() == 2;
        }));
        QCOMPARE(w.requests(endpoint.toLatin1().constData()), 1);
        QVERIFY(page->searchRow() == nullptr);
        QVERIFY(page->searchFocusTarget() == nullptr);
        QVERIFY(!page->tab().onLoadMore);
        QScrollBar* bar = page->list()->scrollArea()->verticalScrollBar();
        // Going to the end of the list is what would ask for a further page. The test clock then
        // moves on by 5000 ms, so that a delayed request would also have gone out before the count
        // is compared a second time.
        bar->setValue(bar->maximum());
        w.env.clock.advance(5000);
        w.settle();
        QCOMPARE(w.requests(endpoint.toLatin1().constData()), 1);
        // The flag is held through a pointer, so its presence is checked before it is read. It
        // must exist and be false: scrolling may not leave the page in a loading state.
        QVERIFY(page->tab().isLoadingMore && !page->tab().isLoadingMore->get());
    }

    // "Book Appointment" is the tab's add shortcut (no floating button): the booking form,
    // emptied, in appointment mode, without a vehicle.
    void bookAppointmentThroughTheShortcut() {
        HomeWindow w;
        w.env.answer("customer_garage_book_appointment_list", twoAppointments());
        w.env.answer("customer_job_draft_list", R"json({"status":1,"jobsheet_list":[]})json");
        QVERIFY(w.loaded());
        auto& registry = platform::state::Registry::instance();
        // The controller is registered before the form opens and then given an edit mode and an
        // old garage name. A fresh controller would pass the checks at the end without any
        // emptying. Those checks read this same instance, so the shortcut has to reset the
        // registered controller.
        const auto booking = registry.put<corvane::UserJobSheetController>(
            [] { return std::make_shared<corvane::UserJobSheetController>(); });
        booking->isEditMode.set(true);
        booking->garageNameController.setText(QStringLiteral("Old choice"));
        UserHome::changeSubTab(UserHome::Appointments);
        w.settle();
        QVERIFY(w.generic()->floatingAddButton() == nullptr);
        const auto& active = corvane::WebShortcutHelper::instance().activeConfig();
        QVERIFY(active && active->onAdd);
        QCOMPARE(active->addLabel, QStringLiteral("Book Appointment"));
        // The callback is copied before it is called. "active" is a reference, and opening another
        // page can change the active configuration; the copy keeps the function alive while it
        // runs.
        const auto onAdd = active->onAdd;
        onAdd();
        corvane::UserJobSheetForm* form = shownForm(w);
        QVERIFY(form != nullptr);
        QVERIFY(form->isAppointment());
        QVERIFY(!booking->isEditMode.get());
        QVERIFY(booking->garageNameController.text().isEmpty());
        QVERIFY(!booking->selectedVehicle().get().has_value());
    }

    // Every tab of the customer home is walked: a tab with an add action shows its labelled
    // button (no floating one), a tab without shows none; "Book Appointment" on the
    // Appointments tab opens the booking form.
    void everyTabActionHasAButton() {
        HomeWindow w;
        w.env.answer("customer_garage_book_appointment_list", twoAppointments());
        w.env.answer("customer_job_draft_list", R"json({"status":1,"jobsheet_list":[]})json");
        QVERIFY(w.loaded());
        // Collects "title:button text" for the tabs that show a button, so one comparison after
        // the loop proves which tabs have one, what it says and that no other tab has any.
        QStringList withButton;
        for (int i = 0; i < w.generic()->tabCount(); ++i) {
            w.generic()->changeTab(i);
            w.settle();
            corvane::HomeTabPage* page = w.page(i);
            // isVisibleTo asks whether the button would show if the generic home did, so the
            // answer does not depend on the state of the window above it.
            const bool shown = page->addButton()->isVisibleTo(w.generic());
            // The comparison works both ways: a button without an action fails just as an action
            // without a button does. The tab's title is printed with the failure, since the loop
            // gives no other hint of the position.
            QVERIFY2(shown == bool(page->tab().onAdd), qPrintable(page->tab().title));
            QVERIFY(w.generic()->floatingAddButton() == nullptr ||
                    !w.generic()->floatingAddButton()->isVisibleTo(w.generic()));
            if (shown)
                withButton << page->tab().title + QLatin1Char(':') + page->addButton()->text();
        }
        QCOMPARE(withButton, QStringList{QStringLiteral("Appointments:Book Appointment")});
        // The loop ended on the last tab, so the Appointments page has to be brought to the front
        // again before its button can take a mouse click.
        w.generic()->changeTab(UserHome::Appointments);
        w.settle();
        QTest::mouseClick(w.page(UserHome::Appointments)->addButton(), Qt::LeftButton);
        corvane::UserJobSheetForm* form = shownForm(w);
        QVERIFY(form != nullptr);
        QVERIFY(form->isAppointment());
    }

    // A booking sent from the form replaces the stack with a new customer home. That home gets
    // the live home controller (not the one closed with the replaced home), and its
    // Appointments tab, loaded before the booking, lists the new appointment without a press of
    // its refresh button.
    void bookingShowsOnTheRebuiltHome() {
        HomeWindow w;
        // The list starts empty, so the appointment seen at the end cannot come from the first
        // load.
        w.env.answer("customer_garage_book_appointment_list",
                     R"json({"status":1,"appointment_lists":[]})json");
        w.env.answer("customer_job_draft_list",
                     R"json({"status":1,"jobsheet_list":[{"id":12,"vehicle_number":"GJ01"}]})json");
        w.env.answer("customer_garage_book_appointment",
                     R"json({"status":1,"message":"Appointment booked"})json");
        // The routes are read, extended and set back as a whole, which keeps the ones the fixture
        // already had. The added route builds a new UserHome on each visit, from the route's
        // arguments, and that is what lets the test tell the new home from the old one.
        QList<platform::nav::RouteEntry> routes = w.navigator.routes();
        platform::nav::RouteEntry shell;
        shell.name = QStringLiteral("/customer");
        shell.page = [](const platform::nav::RouteSettings& s) -> QWidget* {
            return new UserHome(s.arguments.toMap());
        };
        routes.append(shell);
        w.navigator.setRoutes(routes);
        QVERIFY(w.loaded());
        UserHome::changeSubTab(UserHome::Appointments);
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.page(UserHome::Appointments)->listState() == QStringLiteral("empty");
        }));
        // The count is taken after the "empty" state has been reached, so it includes the first
        // load. The end of the test expects exactly one request more than this.
        const int listLoads = w.requests("customer_garage_book_appointment_list");

        const auto& active = corvane::WebShortcutHelper::instance().activeConfig();
        QVERIFY(active && active->onAdd);
        const auto onAdd = active->onAdd;
        onAdd();
        corvane::UserJobSheetForm* form = nullptr;
        // shownForm would return as soon as the page is current. This wait also asks for
        // isInitialized, because the garage and the draft are set right afterwards and a later
        // initialisation could overwrite them.
        QVERIFY(spinUntil([&] {
            w.settle();
            form = qobject_cast<corvane::UserJobSheetForm*>(w.navigator.currentPage());
            return form != nullptr && form->isInitialized();
        }));
        // This test registers no booking controller of its own, so the lookup has to come after
        // the form is open.
        const auto booking =
            platform::state::Registry::instance().find<corvane::UserJobSheetController>();
        corvane::SalesGarageAddListGarage garage;
        garage.id = 11;
        garage.businessName = QStringLiteral("Shree Auto Works");
        booking->selectGarage(garage);
        // The draft is chosen by its id as text: "12" is the entry with id 12 in the draft list
        // answered above.
        form->draftJobId.set(QStringLiteral("12"));
        // The answer is exchanged after the first home has loaded its empty list. Entry 90 can
        // therefore reach the screen only through a new request.
        w.env.answer("customer_garage_book_appointment_list",
                     R"json({"status":1,"appointment_lists":[{"id":90,"status":"Created",
"garage_info":{"business_name":"Shree Auto Works"}}]})json");
        // A QPointer turns null when its widget is destroyed. It serves first to tell the new home
        // from the old one and then to wait for the old one's end.
        const QPointer<UserHome> before = w.home();
        QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
        w.env.clock.advance(50);
        // The wait wants one booking request and a home that is there, is another one and has its
        // key. The null check on the home matters: once the old home is destroyed "before" is null
        // too. The message lists the endpoints called, the toast and the page stack, which show
        // how far the booking came.
        QVERIFY2(spinUntil([&] {
                     w.settle();
                     return w.requests("customer_garage_book_appointment") == 1 &&
                            w.home() != nullptr && w.home() != before.data() &&
                            w.home()->homeKey() != nullptr;
                 }),
                 qPrintable(w.env.endpointsCalled().join(u',') + QStringLiteral(" | ") + w.toast() +
                            QStringLiteral(" | ") + w.navigator.stackNames().join(u',')));
        // The controller is checked after the old home is really gone. Its teardown is the moment
        // at which a shared controller could be closed, so an earlier check might pass too soon.
        QVERIFY(spinUntil([&] {
            w.settle();
            return before.isNull();
        }));
        QCOMPARE(w.navigator.stackNames(), QStringList{QStringLiteral("/customer")});
        const auto registered =
            platform::state::Registry::instance().tryFind<corvane::GenericUserHomeController>();
        QVERIFY(registered != nullptr);
        // Compares the addresses: the new home must hold the very instance that the registry gives
        // to others, otherwise the two would work on different lists.
        QCOMPARE(w.home()->controller().get(), registered.get());
        QVERIFY(!registered->isClosed());

        UserHome::changeSubTab(UserHome::Appointments);
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.page(UserHome::Appointments)->listState() == QStringLiteral("rows") &&
                   w.controller().appointmentList.size() == 1;
        }));
        QCOMPARE(w.controller().appointmentList.at(0).id, std::optional<qint64>(90));
        // One load for the whole rebuild: neither creating the new home nor changing to the tab
        // may add a second request.
        QCOMPARE(w.requests("customer_garage_book_appointment_list"), listLoads + 1);
    }

    void inquiryVehiclesLine_data() {
        QTest::addColumn<QByteArray>("lead");
        QTest::addColumn<std::optional<QString>>("line");
        // The first vehicle is written out with brand, name and number, and the remaining ones are
        // only counted: three vehicles give the first one's text and "+2 more".
        QTest::newRow("three vehicles")
            << QByteArray(R"({"id":1,"vehicle_list":[
{"company_brand":"Honda","vehicle_name":"City","vehicle_number":"GJ01 AB 1"},
{"vehicle_number":"GJ01 AB 2"},{"vehicle_number":"GJ01 AB 3"}]})")
            << std::optional<QString>(QStringLiteral("Honda City GJ01 AB 1 +2 more"));
        // A vehicle with nothing to print gives no line at all. The expected value is an empty
        // optional, which is not the same as a line with empty text.
        QTest::newRow("one without brand, name and number")
            << QByteArray(R"({"id":1,"vehicle_list":[{"id":5}]})") << std::optional<QString>();
        QTest::newRow("none") << QByteArray(R"({"id":1,"vehicle_list":[]})")
                              << std::optional<QString>();
        QTest::newRow("no list") << QByteArray(R"({"id":1})") << std::optional<QString>();
    }
    void inquiryVehiclesLine() {
        QFETCH(QByteArray, lead);
        QFETCH(std::optional<QString>, line);
        HomeWindow w;
        QVERIFY(w.loaded());
        const corvane::LeadListLeads record = leadOf(lead);
        // The configuration holds functions that take the record, so the card's texts can be
        // checked without drawing a card or loading a lead.
        const auto config = w.home()->inquiryCardConfig(0, record);
        QCOMPARE(config.getVehicleSummary(record), line);
        QCOMPARE(config.getName(record),
                 std::optional<QString>(QStringLiteral("Unknown Customer")));
        // None of the records has a name or a status. The name falls back to a fixed text, while
        // the status is present but empty, not an empty optional.
        QCOMPARE(config.getStatus(record), std::optional<QString>(QString()));
        QVERIFY(config.showRemark && config.hideStatusBanner);
        QVERIFY(config.onCall && config.onWhatsApp && config.onEmail && config.onActivity);
        QVERIFY(!config.onHistory);
    }

    // After a search the rows are its matches: clearing it asks page 1 without "search".
    // Clearing while nothing was searched and rows are shown asks nothing.
    void clearingTheInquirySearch() {
        HomeWindow w;
        w.env.answer("lead_list", leadsAnswer("Asha Patel"));
        QVERIFY(w.loaded());
        UserHome::changeSubTab(UserHome::Inquiry);
        corvane::HomeTabPage* page = w.page(UserHome::Inquiry);
        QVERIFY(spinUntil([&] {
            w.settle();
            return page->listState() == QStringLiteral("rows");
        }));
        int before = w.requests("lead_list");
        auto* field = qobject_cast<QLineEdit*>(page->searchFocusTarget());
        QVERIFY(field != nullptr);
        // Nothing searched yet: emptying the box keeps the rows and asks nothing.
        w.controller().updateSearchLead(QString());
        // An already empty box has no text change to send, which is why the controller was called
        // directly. Settling lets a request go out, if there is one, before the counts are
        // compared.
        w.settle();
        QCOMPARE(w.requests("lead_list"), before);

        // (The search box keeps what was typed.)
        QTest::keyClicks(field, QStringLiteral("ab"));
        // The letters arrive one at a time, so a request for "a" alone could come first. The wait
        // therefore accepts any number of new requests and ends when the latest one searches for
        // "ab".
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.requests("lead_list") > before &&
                   hometest::textOf(w.last("lead_list"), "search") == QStringLiteral("ab");
        }));
        before = w.requests("lead_list");
        // Select all and one Backspace empty the box in a single edit. Deleting letter by letter
        // would pass through "a" and could start a search for it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.requests("lead_list") > before;
        }));
        const auto sent = w.last("lead_list");
        // The key itself must be absent. Reading the value would not tell, because textOf gives
        // empty text for a key that was not sent.
        QVERIFY(!hometest::keysOf(sent).contains(QStringLiteral("search")));
        QCOMPARE(hometest::textOf(sent, "page"), QStringLiteral("1"));
    }

    void orderValues_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QString>("price");
        QTest::addColumn<std::optional<QString>>("phone");
        QTest::addColumn<QString>("status");
        // The rows go down the fallbacks one step at a time. Here the order's own price wins over
        // the total of 900 and keeps its text "450.50", and the first business phone wins over the
        // second and over the order's phone.
        QTest::newRow("own selling price, business phone")
            << QByteArray(R"({"id":1,"selling_price":"450.50","total_amount":900,
"profile":{"business_phoneno":"9000000004","business_phoneno2":"9000000005"},"phone":"9111"})")
            << "450.50" << std::optional<QString>(QStringLiteral("9000000004")) << "Pending";
        QTest::newRow("total, second phone")
            << QByteArray(R"({"id":1,"total_amount":900,"status":"Order Placed",
"profile":{"business_phoneno2":"9000000005"}})")
            << "900" << std::optional<QString>(QStringLiteral("9000000005")) << "Order Placed";
        // With neither a selling price nor a total, the price comes from the first order item: 120
        // becomes "120". The third phone is a JSON number and has to come out as text too.
        QTest::newRow("first line's price, third phone")
            << QByteArray(R"({"id":1,"order_items":[{"name":"Pad","price":120}],
"profile":{"business_phoneno3":9000000006}})")
            << "120" << std::optional<QString>(QStringLiteral("9000000006")) << "Pending";
        QTest::newRow("listed product's price, order phone")
            << QByteArray(R"({"id":1,"uproduct":{"selling_price":"899"},"phone":"9000000008"})")
            << "899" << std::optional<QString>(QStringLiteral("9000000008")) << "Pending";
        QTest::newRow("shop phone")
            << QByteArray(R"({"id":1,"shop_phone":"9000000009"})") << ""
            << std::optional<QString>(QStringLiteral("9000000009")) << "Pending";
        // A blank business phone counts as missing, so the result is an empty optional and not an
        // empty text. A missing price, in contrast, is an empty text.
        QTest::newRow("nothing") << QByteArray(R"({"id":1,"profile":{"business_phoneno":""}})")
                                 << "" << std::optional<QString>() << "Pending";
    }
    void orderValues() {
        QFETCH(QByteArray, order);
        QFETCH(QString, price);
        QFETCH(std::optional<QString>, phone);
        QFETCH(QString, status);
        const UserHome::OrderValues v = UserHome::orderValues(orderOf(order));
        QCOMPARE(v.price, price);
        QCOMPARE(v.phone, phone);
        QCOMPARE(v.status, status);
    }

    // The order's status changes only once the server accepted it; a refusal shows the toast and
    // keeps the old status. An order without a status starts the control from "Pending".
    void orderStatus_data() {
        // "shown" is the status the order has after the answer. An empty "toast" means that the
        // test does not wait for a message in that row.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << QByteArray(R"({"status":1,"message":"Order updated"})")
                                  << "Cancelled"
                                  << "";
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Order already closed"})")
                                 << "Pending"
                                 << "Order already closed";
    }
    void orderStatus() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        HomeWindow w;
        w.env.answer("order_list", R"json({"status":1,"orders":[{"id":33,"name":"Bulb"}]})json");
        w.env.answer("order_status_update", answer);
        QVERIFY(w.loaded());
        UserHome::changeSubTab(UserHome::Order);
        corvane::StatusDropDownChip* chip = nullptr;
        QVERIFY(spinUntil([&] {
            w.settle();
            chip = w.page(UserHome::Order)->findChild<corvane::StatusDropDownChip*>();
            return chip != nullptr;
        }));
        QCOMPARE(chip->fields().currentStatus, QStringLiteral("Pending"));
        QCOMPARE(chip->fields().title,
                 std::optional<QString>(QStringLiteral("Update Order Status")));
        QTest::mouseClick(chip, Qt::LeftButton);
        // The press opens the dialog after a delay measured on the test clock, so the clock has to
        // be moved by that delay or the wait below would find no dialog.
        w.env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
        corvane::StatusSelectionDialog* dialog = nullptr;
        QVERIFY(spinUntil([&] {
            w.settle();
            dialog = qobject_cast<corvane::StatusSelectionDialog*>(w.top());
            return dialog != nullptr;
        }));
        corvane::StatusGridCell* cancel = nullptr;
        // The cell is found by its value and not by its place in the grid, so a changed order of
        // the statuses does not matter. The pointer stays null when no cell has that value, which
        // the next check reports.
        for (auto* cell : dialog->cells())
            if (cell->entry().value == QStringLiteral("Cancelled"))
                cancel = cell;
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        // In the refused row the wait also needs the toast. The expected status there is the one
        // the order started with, so the check below says something only once the refusal has been
        // handled.
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.requests("order_status_update") == 1 &&
                   (toast.isEmpty() || w.toast() == toast);
        }));
        QVERIFY(spinUntil([&] {
            w.settle();
            return w.controller().orderList.size() == 1 &&
                   UserHome::orderValues(w.controller().orderList.at(0)).status == shown;
        }));
        // Both rows send the same request: order 33 and the chosen status. The request carries the
        // new status even when the server then refuses it.
        QCOMPARE(hometest::textOf(w.last("order_status_update"), "order_id"), QStringLiteral("33"));
        QCOMPARE(hometest::textOf(w.last("order_status_update"), "status"),
                 QStringLiteral("Cancelled"));
    }
};

// The test class has Q_OBJECT and is defined in a source file, so its moc output has to be
// included after the class.
VELKORA_TEST(CustomerWorkTabsTest)
#include "tst_customer_work_tabs.moc"
