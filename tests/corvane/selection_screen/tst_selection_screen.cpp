// The selection page on a real navigator: its tabs, the bottom button's label, the arrow keys
// and Enter of the search field, the check that leads "Save" to the first fault, the lenient
// back that never buys a plan, the business GST switch and the launchers.
#include "corvane/selection/selection_rows.h"
#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using corvane::AccountSettingController;
using corvane::AmcListPlans;
using corvane::GenericServiceSelectionController;
using corvane::GenericServiceSelectionScreen;
using corvane::SelectionFlow;
using selectiontest::Env;
using selectiontest::kPartWrite;
using selectiontest::kServiceWrite;

namespace {

// These two endpoints are answered in init like the others, and the tests count their requests to
// see whether a purchase or a settings change was sent.
const QString kPurchase = QStringLiteral("purchase_amc");
const QString kSettingUpdate = QStringLiteral("account_setting_update");

// Makes a plan with just an id, a name and a price; the id is the only part a caller can choose.
AmcListPlans plan(qint64 id) {
    AmcListPlans made;
    made.id = id;
    made.name = QStringLiteral("Gold");
    made.effectivePrice = QStringLiteral("999");
    return made;
}

} // namespace

// The tests share a fake environment and a window with a real navigator. Most of them call open(),
// change the controller or the page directly, and then compare the page, the navigator and the
// number of requests. As a rule rows are set only after open(), because the first load would
// replace them.
class SelectionScreenTest : public QObject {
    Q_OBJECT
private:
    Env env;
    // The window is held by pointer so that each test gets a new one and cleanup can destroy it at
    // a chosen moment.
    std::unique_ptr<selectiontest::ToastWindow> window;
    GenericServiceSelectionController& selection() { return *env.selection; }

    // Pushes the page on the navigator, waits for its first load and returns it. The result is
    // null if the page on top is of another type, so callers that are not sure compare it first.
    GenericServiceSelectionScreen* open(bool complaints, bool services, bool parts,
                                        bool amc = false, bool commission = false) {
        // The shared pointer is copied into a local, so the builder below keeps the controller by
        // value and does not reach through the test object for it.
        auto selectionPtr = env.selection;
        window->navigator.push(
            [=](const platform::nav::RouteSettings&) -> QWidget* {
                // The page works on the same controller as the tests, so what a test sets there
                // shows on the page and the other way round.
                return new GenericServiceSelectionScreen(complaints, services, parts, amc,
                                                         commission, SelectionFlow::simple,
                                                         selectionPtr);
            },
            GenericServiceSelectionScreen::kRouteName);
        // The page has to be built and its requests begun before the loading flags mean anything,
        // so this comes before the wait.
        Env::settle();
        waitLoaded();
        return current();
    }
    // The page's first load has answered (its empty pages must not replace rows set later).
    void waitLoaded() {
        // All three lists must have finished, within five seconds at most. A timeout marks the
        // test as failed but returns only from this helper, not from the test that called it.
        QVERIFY(QTest::qWaitFor(
            [this] {
                return !selection().services.loading.get() &&
                       !selection().vehicleProducts.loading.get() &&
                       !selection().complaints.loading.get();
            },
            5000));
        Env::settle();
    }
    // The cast gives null for any other page, and the tests use that as the sign that the
    // selection page has closed.
    GenericServiceSelectionScreen* current() const {
        return qobject_cast<GenericServiceSelectionScreen*>(window->navigator.currentPage());
    }
    // Gives three services and two parts. The key test relies on these numbers for the last row
    // and for wrapping, so changing them changes its results.
    void loadRows() {
        selection().serviceList.assignAll({selectiontest::serviceRow(10),
                                           selectiontest::serviceRow(11),
                                           selectiontest::serviceRow(12)});
        selection().vehicleproductList.assignAll(
            {selectiontest::partRow(20), selectiontest::partRow(21)});
        Env::settle();
    }
    static void key(QWidget* field, Qt::Key which) { QTest::keyClick(field, which); }

private slots:
    void init() {
        QVERIFY(env.setUp());
        // The window is made after the environment and, in cleanup, goes before it.
        window = std::make_unique<selectiontest::ToastWindow>();
        window->navigator.pushNamed(QStringLiteral("/")); // the page below the selection
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        // These answers report success but hold no rows, so the lists stay empty until a test
        // fills them.
        for (const QString& endpoint :
             {selectiontest::kServices, selectiontest::kParts, selectiontest::kComplaints})
            env.answer(endpoint, "{\"status\":1}");
        // The writing endpoints accept by default; a test that needs a refusal or a delay sets its
        // own answer later.
        env.answer(kServiceWrite, "{\"status\":1}");
        env.answer(kPartWrite, "{\"status\":1}");
        env.answer(kPurchase, "{\"status\":1}");
        env.answer(kSettingUpdate, "{\"status\":1}");
        // The lock of the dialog helper is shared by all tests, so one left over from an earlier
        // test is released here.
        corvane::AppDialogHelper::resetLock();
    }
    void cleanup() {
        // The lookup is registered under this test object as its owner. One test points it at a
        // local variable, so it has to be removed after every test.
        GenericServiceSelectionController::clearJobsheetLookup(this);
        // The pages in the window use the controller of the environment, so they must be gone
        // before the environment is torn down.
        window.reset();
        env.tearDown();
    }

    void tabs_data() {
        QTest::addColumn<bool>("complaints");
        QTest::addColumn<bool>("services");
        QTest::addColumn<bool>("parts");
        QTest::addColumn<bool>("amc");
        QTest::addColumn<int>("jobsheet"); // 0 none, 1 without a vehicle, 2 with one
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("all four") << true << true << true << true << 0
                                  << QStringList{"Complaints", "Services", "Spare Parts",
                                                 "AMC Plans"};
        QTest::newRow("services and parts")
            << false << true << true << false << 0 << QStringList{"Services", "Spare Parts"};
        QTest::newRow("only AMC") << false << false << false << true << 0
                                  << QStringList{"AMC Plans"};
        QTest::newRow("one tab") << true << false << false << false << 0
                                 << QStringList{"Complaints"};
        // Asking for nothing is allowed and gives a page without tabs.
        QTest::newRow("none") << false << false << false << false << 0 << QStringList{};
        // An open job sheet without a vehicle takes the AMC tab away although it was asked for.
        // The next row has a vehicle and keeps it, and without a job sheet the tab shows as well.
        QTest::newRow("AMC, job sheet without a vehicle")
            << false << true << false << true << 1 << QStringList{"Services"};
        QTest::newRow("AMC, job sheet with a vehicle")
            << false << true << false << true << 2 << QStringList{"Services", "AMC Plans"};
    }
    // The tabs asked for, in their fixed order; the bar only from two tabs.
    void tabs() {
        QFETCH(bool, complaints);
        QFETCH(bool, services);
        QFETCH(bool, parts);
        QFETCH(bool, amc);
        QFETCH(int, jobsheet);
        QFETCH(QStringList, labels);
        // The job sheet is registered before the page opens, so that it is there when the page
        // decides on its tabs.
        if (jobsheet > 0) {
            auto sheet =
                platform::state::Registry::instance().put<corvane::GenericJobsheetController>(
                    [] { return std::make_shared<corvane::GenericJobsheetController>(); });
            // Only this case chooses a vehicle; in the other one the controller exists with none
            // selected.
            if (jobsheet == 2) {
                corvane::GarageVehicleListData vehicle;
                vehicle.id = 7;
                sheet->selectedVehicle().set(vehicle);
            }
        }
        auto* screen = open(complaints, services, parts, amc);
        QVERIFY(screen);
        QCOMPARE(screen->tabLabels(), labels);
        // A single tab needs no bar to switch with, so for one label or none the bar must be null.
        QCOMPARE(screen->tabBar() != nullptr, labels.size() >= 2);
        if (screen->tabBar())
            QCOMPARE(screen->tabBar()->segmentCount(), labels.size());
        // Each label must also lead to a body, not just stand in the list.
        for (const QString& label : labels)
            QVERIFY(screen->tabBody(label));
    }

    // Nothing asked for: an empty page whose button leaves without a selection.
    void emptyPageContinues() {
        auto* screen = open(false, false, false);
        QCOMPARE(screen->saveButton()->text(), QStringLiteral("Continue Without Selection"));
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        // The page below is not a selection screen, so current() is null once the page has closed.
        // The depth of 1 then shows that nothing more was taken off.
        QTRY_VERIFY(current() == nullptr);
        QCOMPARE(window->navigator.depth(), 1);
    }

    void labels_data() {
        QTest::addColumn<bool>("withPlan");
        QTest::addColumn<bool>("withItem");
        QTest::addColumn<QString>("label");
        // An item is picked here as well, so this row shows that the plan decides the label when
        // both are present.
        QTest::newRow("plan chosen") << true << true << "Purchase Plan & Save";
        QTest::newRow("items picked") << false << true << "Save";
        QTest::newRow("nothing") << false << false << "Continue Without Selection";
    }
    // The button's label follows the picks while the page is open.
    void labels() {
        QFETCH(bool, withPlan);
        QFETCH(bool, withItem);
        QFETCH(QString, label);
        // The page is already open when the picks are made, so the button has to follow the
        // controller without being built anew.
        auto* screen = open(true, true, true);
        loadRows();
        if (withItem)
            selection().toggleServiceSelection(selection().serviceList.get().at(0));
        if (withPlan)
            selection().selectedAmcPlan.set(plan(5));
        QCOMPARE(screen->saveButton()->text(), label);
    }

    // Down twice then Enter picks the second row; Up after a tab change lands on the last
    // row; Enter without a cursor reaches the field.
    void keys() {
        auto* screen = open(false, true, true);
        loadRows();
        // A field of the test's own is attached, which leaves the real search field out of it and
        // lets the spy see which Enter presses get through.
        QLineEdit field;
        screen->attachSearchField(&field);
        QSignalSpy returned(&field, &QLineEdit::returnPressed);
        // No row is highlighted yet, so the page leaves this Enter to the field and the spy counts
        // one.
        key(&field, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);

        key(&field, Qt::Key_Down);
        // The highlight starts at -1 for no row: the first Down leads to 0, the second to 1.
        key(&field, Qt::Key_Down);
        QCOMPARE(screen->highlightedIndex(), 1);
        // The id is read before Enter, because picking can change the sorted order; afterwards
        // position 1 may hold another service.
        const qint64 second = selection().sortedServiceList().at(1).id.value();
        key(&field, Qt::Key_Return);
        // The count is still one, so the page kept this Enter for itself and used it to pick the
        // row.
        QCOMPARE(returned.count(), 1);
        QCOMPARE(selectiontest::ids(selection().selectedServices.get()), QList<qint64>{second});
        key(&field, Qt::Key_Down);
        // From position 1 the first Down goes to 2, the last of the three services, and the second
        // goes round to 0.
        key(&field, Qt::Key_Down);
        QCOMPARE(screen->highlightedIndex(), 0); // wrapped

        screen->tabBar()->tap(1);
        QCOMPARE(screen->currentTabLabel(), QStringLiteral("Spare Parts"));
        // Changing the tab clears the highlight, as a position in one list means nothing in the
        // other.
        QCOMPARE(screen->highlightedIndex(), -1);
        key(&field, Qt::Key_Up);
        // With no row highlighted, Up begins at the end: the two parts have positions 0 and 1.
        QCOMPARE(screen->highlightedIndex(), 1);
        // Ordinary keys are not held back by the page and reach the field as typed text.
        QTest::keyClicks(&field, QStringLiteral("br"));
        QCOMPARE(field.text(), QStringLiteral("br"));
    }

    // A service without price and a part without quantity: the Services tab with the service
    // opened; the page stays and nothing is written back.
    void saveLeadsToFirstFault() {
        auto* screen = open(true, true, true);
        // The two empty values leave the service without any price, which is the first of the two
        // faults.
        const auto service = selectiontest::serviceRow(10, std::nullopt, std::nullopt);
        const auto part = selectiontest::partRow(20);
        selection().serviceList.assignAll({service});
        selection().vehicleproductList.assignAll({part});
        selection().toggleServiceSelection(service);
        selection().toggleVehicleProductsSelection(part);
        // The quantity is set to zero after the pick, and this makes the part the second fault.
        // Services come before parts, so the service must be the one shown.
        selection().getVehicleProductQuantityController(20)->set(0);
        Env::settle();
        // The page starts on a tab without a fault, so the later change of tab can only come from
        // the save.
        QCOMPARE(screen->currentTabLabel(), QStringLiteral("Complaints"));

        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        Env::settle();
        QCOMPARE(screen->currentTabLabel(), QStringLiteral("Services"));
        // The item must also be opened, so that the editor to be filled in can be seen.
        QVERIFY(screen->expandedItems().get().value(QStringLiteral("service_10")));
        // The save is not over when the tab changes; it lasts until the wait for the redirect has
        // passed on the test clock.
        QVERIFY(screen->isSaving());
        env.clock->advance(GenericServiceSelectionScreen::redirectWaitMs);
        QTRY_VERIFY(!screen->isSaving());
        // The refused save must leave the very same page on top.
        QCOMPARE(current(), screen);
        QVERIFY(env.roundTrip());
        // The round trip comes first, so that a write sent by mistake would have been counted by
        // now.
        QCOMPARE(env.count(kServiceWrite) + env.count(kPartWrite), 0);
    }

    // Back with a plan chosen on a saved job sheet closes without buying it.
    void backNeverBuysPlan() {
        // The saved job sheet is given by its id, held in a local value that must live as long as
        // the page can ask for it.
        platform::state::Rx<std::optional<QString>> id{QStringLiteral("41")};
        GenericServiceSelectionController::setJobsheetLookup(
            {.owner = this, .selectedJobsheetId = &id});
        auto* screen = open(false, true, false, true);
        QVERIFY(screen);
        // Customer, plan and job sheet are all given here, so a missing purchase cannot be put
        // down to missing data.
        selection().customerId = 9;
        selection().selectedAmcPlan.set(plan(5));
        // The label confirms that the page knows of the plan: the button would buy it, while back
        // must not.
        QCOMPARE(screen->saveButton()->text(), QStringLiteral("Purchase Plan & Save"));
        // Escape is sent to the window and takes the same way as back.
        QTest::keyClick(&window->window, Qt::Key_Escape);
        QTRY_VERIFY(current() == nullptr);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kPurchase), 0);
        // Leaving by back does not drop the choice, so the plan is still there in the controller.
        QVERIFY(selection().selectedAmcPlan.get().has_value());
    }

    // While the button's save waits for the server, back is refused and a second press does
    // nothing.
    void saveExcludesBackAndSecondPress() {
        auto* screen = open(false, true, false);
        const auto service = selectiontest::serviceRow(10, 500.0);
        selection().serviceList.assignAll({service});
        selection().toggleServiceSelection(service);
        Env::settle();
        // The changed price, 650 in place of 500, gives the save something to write back to the
        // server.
        selection().priceControllers.value(10)->setText(QStringLiteral("650"));
        // Holding the answer keeps the save open long enough to try back and a second press.
        env.server->setAnswer(Env::path(kServiceWrite),
                              testsupport::FakeAnswer::json("{\"status\":1}").heldBack());

        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        // The request must have arrived before back is tried, or the save might not yet be under
        // way.
        QVERIFY(env.waitForHeld(kServiceWrite));
        QVERIFY(screen->isSaving());
        // The result false means that back was refused, and the page is still on top afterwards.
        QVERIFY(!env.run(screen->handleSystemBackButton()));
        QCOMPARE(current(), screen);
        // The second press is run to its end while the first is still waiting, so it must return
        // without a request of its own.
        env.run(screen->pressSave());
        QCOMPARE(env.count(kServiceWrite), 1);

        env.server->releaseHeld(Env::path(kServiceWrite));
        // Once the answer is there, the first save goes on and closes the page by itself.
        QTRY_VERIFY(current() == nullptr);
        QCOMPARE(env.count(kServiceWrite), 1);
    }

    void gstSwitch_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("withGst");
        // The switch starts as on in both rows, so an accepted change ends as off and a refused
        // one as on again.
        QTest::newRow("accepted") << 200 << "GST OFF" << false;
        QTest::newRow("refused") << 500 << "GST ON" << true;
    }
    // The switch turns the business's sub-GST setting; a refusal puts everything back.
    void gstSwitch() {
        QFETCH(int, status);
        QFETCH(QString, label);
        QFETCH(bool, withGst);
        auto settings = platform::state::Registry::instance().find<AccountSettingController>();
        // The settings are marked as fetched together with the values set here. GST and sub-GST
        // are both on, which is what puts the page in GST mode when it opens.
        settings->hasFetched = true;
        settings->isGst.set(1);
        settings->isSubGst.set(1);
        auto* screen = open(false, true, true);
        QVERIFY(selection().isWithGst.get());
        auto* text = screen->findChild<QLabel*>(QStringLiteral("gstSwitchLabel"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("GST ON"));
        // The answer of this row replaces the accepting one from init, just before the switch is
        // clicked.
        env.answer(kSettingUpdate, "{\"status\":1}", status);
        // The counter is noted before the click, so that any later rise must come from the change.
        const int refreshes = selection().refreshUI.get();

        QTest::mouseClick(
            screen->findChild<corvane::CustomSwitch*>(QStringLiteral("gstSwitchToggle")),
            Qt::LeftButton);
        QTRY_COMPARE(env.count(kSettingUpdate), 1);
        // The request carries the new value, off, in both rows; the server's answer decides
        // whether it stays.
        QCOMPARE(Env::textAt(env.body(kSettingUpdate), "is_sub_gst"), QStringLiteral("0"));
        QTRY_COMPARE(settings->isSubGst.get(), withGst ? 1 : 0);
        // The GST mode is read only after this refresh, because in the refused case the setting
        // may equal its old value from the start and prove nothing.
        QTRY_VERIFY(selection().refreshUI.get() > refreshes);
        QCOMPARE(selection().isWithGst.get(), withGst);
        // The label is looked up again, as the refresh may have built a new one.
        text = screen->findChild<QLabel*>(QStringLiteral("gstSwitchLabel"));
        QCOMPARE(text->text(), label);
    }

    // No GST switch while the business has GST off.
    void gstSwitchHiddenWithoutGst() {
        // The settings are left as they are after setup, without GST being turned on, and the
        // services tab alone does not bring the switch.
        auto* screen = open(false, true, false);
        QVERIFY(!screen->findChild<QLabel*>(QStringLiteral("gstSwitchLabel")));
    }

    // A page of complaints only (the customer's draft) has no GST to switch, GST on or not.
    void gstSwitchHiddenForComplaintsOnly() {
        // GST is fully on here, so the missing switch can only be due to the tabs: complaints have
        // no price to tax.
        auto settings = platform::state::Registry::instance().find<AccountSettingController>();
        settings->hasFetched = true;
        settings->isGst.set(1);
        settings->isSubGst.set(1);
        auto* screen = open(true, false, false);
        QCOMPARE(screen->tabLabels(), QStringList{"Complaints"});
        QVERIFY(!screen->findChild<QLabel*>(QStringLiteral("gstSwitchLabel")));
    }

    // The launcher's flags come as complaints, spare parts, services (AMC is asked for by
    // default); it reloads the lists.
    void launcher() {
        // The count is taken before the launch, so the last check sees the reload that the
        // launcher itself causes.
        const int before = env.count(selectiontest::kServices);
        // The order differs from that of the page's constructor, where services come before parts.
        // With true, false, true the middle flag leaves out the spare parts.
        corvane::showServiceBottomSheet(nullptr, env.selection, true, false, true);
        Env::settle();
        auto* screen = current();
        QVERIFY(screen);
        QCOMPARE(screen->tabLabels(), (QStringList{"Complaints", "Services", "AMC Plans"}));
        QTRY_VERIFY(env.count(selectiontest::kServices) > before);
    }

    // The commission forms' page: services only, commissions required.
    void commissionLauncher() {
        // No flags are passed, so the tabs and the commission setting come from the launcher
        // itself.
        corvane::showGenericServiceBottomSheet(nullptr, env.selection);
        Env::settle();
        auto* screen = current();
        QVERIFY(screen);
        // The label is taken from the front of the list, so the test says nothing about tabs that
        // might follow.
        QCOMPARE(screen->tabLabels().first(), QStringLiteral("Services"));
        QVERIFY(screen->showCommissionFields());
    }
};

VELKORA_TEST(SelectionScreenTest)

#include "tst_selection_screen.moc"
