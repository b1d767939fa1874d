// The real "/vehiclelist" offscreen against the API double with the fake clock: the empty and
// failed states, a refresh that fails, the search and its clearing (typed and on return), the
// WhatsApp reminder picker, delete, add and open through the registration screen.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "vehicle_rows.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/generic/vehicle_reminder_picker.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using corvane::GenericVehicleList;
using corvane::PagedListView;
using corvane::VehicleList;
using testsupport::FakeAnswer;

namespace {

const QString kList = QStringLiteral("/api/garage_shop_vehicle_list");
const QString kSend = QStringLiteral("direct_whatsapp_send_message");
const QString kDelete = QStringLiteral("garage_vehicle_delete");

} // namespace

class VehicleListTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    std::shared_ptr<corvane::CustomListController> lists;

    VehicleList* page() const { return qobject_cast<VehicleList*>(app->navigator.currentPage()); }
    GenericVehicleList* list() const { return page() ? page()->list() : nullptr; }
    PagedListView* body() const { return list()->body(); }
    // The list fetches sent so far (the form's detail loads carry a vehicle id).
    QList<testsupport::RecordedRequest> fetches() const {
        QList<testsupport::RecordedRequest> out;
        for (const auto& request : env->server.requestsTo(kList))
            if (!hometest::keysOf(request).contains(QStringLiteral("vehicle_id")))
                out.append(request);
        return out;
    }
    [[nodiscard]] bool waitForFetches(int count) const {
        return QTest::qWaitFor([this, count] { return fetches().size() >= count; });
    }
    // Lets the posted work run, then lets the search's half second pass.
    void passSearchDelay() {
        logouttest::drainEvents();
        env->clock.advance(500);
    }
    bool open(const QByteArray& firstAnswer, int status = 200) {
        env->server.setAnswer(kList, FakeAnswer::json(firstAnswer, status));
        if (!app->navigator.pushNamed(u"/vehiclelist"_qs))
            return false;
        passSearchDelay();
        return waitForFetches(1) && QTest::qWaitFor([this] {
                   return list() && body()->shown() != PagedListView::Shown::Spinner;
               });
    }
    void typeSearch(const QString& text) {
        QLineEdit* editor = list()->searchField()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }
    corvane::CustomerCard* cardAt(int index) {
        body()->layoutNow();
        return qobject_cast<corvane::CustomerCard*>(body()->cardAt(index));
    }
    QAbstractButton* cardButton(int index, const QString& name) {
        corvane::CustomerCard* card = cardAt(index);
        return card ? card->card()->findChild<QAbstractButton*>(name) : nullptr;
    }
    corvane::YesNoDialog* dialog() const { return app->topDialog<corvane::YesNoDialog>(); }
    // The dialog lock lets go a moment after a dialog or sheet closes.
    void releaseDialogLock() {
        logouttest::drainEvents();
        env->clock.advance(corvane::AppDialogHelper::releaseDelayMs + 1);
        logouttest::drainEvents();
    }
    QList<QPushButton*> reminderRows() const {
        QWidget* sheet = app->overlays->topModalContent();
        return sheet ? sheet->findChildren<QPushButton*>(u"reminderChoice"_qs)
                     : QList<QPushButton*>{};
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        corvane::AppDialogHelper::resetLock();
        lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        platform::nav::RouteEntry route;
        route.name = u"/vehiclelist"_qs;
        route.page = [](const platform::nav::RouteSettings&) { return new VehicleList; };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        app->window.resize(900, 1000);
        QVERIFY(app->navigator.pushNamed(u"/"_qs));
    }
    void cleanup() {
        app.reset();
        lists.reset();
        env.reset();
        corvane::AppDialogHelper::resetLock();
    }

    void emptyAnswerAndSearchText() {
        QVERIFY(open(vehlisttest::kEmpty));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"No vehicles found"_qs);
        QVERIFY(!hometest::keysOf(fetches().constFirst()).contains(u"search"_qs));
        // No refresh on the empty state: no button, F5 sends nothing.
        QVERIFY(body()->refreshButton()->isHidden());
        QTest::keyClick(body(), Qt::Key_F5);
        logouttest::drainEvents();
        QCOMPARE(fetches().size(), 1);
        typeSearch(u"ZZ"_qs);
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Data found"_qs);
        passSearchDelay();
        QVERIFY(waitForFetches(2));
        QCOMPARE(hometest::textOf(fetches().constLast(), "search"), u"ZZ"_qs);
        QTRY_COMPARE(body()->emptyState()->shownText(), u"No Data found"_qs);
    }

    void failedLoads() {
        // A first load that fails: its own text, until a load succeeds.
        QVERIFY(open("{\"message\":\"Server down\"}", 500));
        QCOMPARE(body()->shown(), PagedListView::Shown::Empty);
        QCOMPARE(body()->emptyState()->shownText(), u"Could not load vehicles"_qs);
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kRows));
        typeSearch(u"M"_qs);
        passSearchDelay();
        QVERIFY(waitForFetches(2));
        QTRY_COMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(page()->home()->vehicleList.size(), 3);

        // A refresh answered with HTTP 500 keeps the rows; the next good one replaces them.
        env->server.setAnswer(kList, FakeAnswer::json("{\"message\":\"Server down\"}", 500));
        QTest::keyClick(body(), Qt::Key_F5);
        QVERIFY(waitForFetches(3));
        QCOMPARE(hometest::textOf(fetches().constLast(), "search"), u"M"_qs);
        QTRY_VERIFY(page()->home()->vehicleLoadFailed.get());
        QCOMPARE(body()->shown(), PagedListView::Shown::Rows);
        QCOMPARE(page()->home()->vehicleList.size(), 3);
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kRefreshed));
        QTest::keyClick(body(), Qt::Key_F5);
        QVERIFY(waitForFetches(4));
        QTRY_COMPARE(page()->home()->vehicleList.size(), 1);
        QVERIFY(!page()->home()->vehicleLoadFailed.get());
        // The card's title is the owner's name.
        QCOMPARE(cardAt(0)->card()->inputs().getVehicleNumber(),
                 std::optional<QString>(u"Fresh Row"_qs));
    }

    void olderFailureDoesNotMarkANewerLoad() {
        QVERIFY(open(vehlisttest::kRows));
        corvane::GarageEmpHomeController& home = *page()->home();
        env->server.setAnswer(kList, FakeAnswer::json("{}", 500).heldBack());
        auto older = home.fetchVehicleList(1, true, true, u"OLD"_qs);
        QVERIFY(env->server.waitForHeld(kList, 1));
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kSearched));
        QVERIFY(testsupport::runTask(home.fetchVehicleList(1, true, true, u"NEW"_qs)));
        QVERIFY(env->server.releaseHeld());
        QVERIFY(!testsupport::runTask(std::move(older)));
        QVERIFY(!home.vehicleLoadFailed.get());
        QCOMPARE(home.vehicleList.size(), 1);
    }

    void clearingTheSearchListsEverything() {
        QVERIFY(open(vehlisttest::kRows));
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kSearched));
        typeSearch(u"MH"_qs);
        passSearchDelay();
        QVERIFY(waitForFetches(2));
        QCOMPARE(fetches().size(), 2); // one search per pause, not per key
        QCOMPARE(hometest::textOf(fetches().constLast(), "search"), u"MH"_qs);
        QTRY_COMPARE(page()->home()->vehicleList.size(), 1);

        // The clear button: page 1 without a search.
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kRows));
        QTest::mouseClick(list()->searchField()->clearButton(), Qt::LeftButton);
        QCOMPARE(list()->searchField()->editor()->text(), QString());
        passSearchDelay();
        QVERIFY(waitForFetches(3));
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
        QTRY_COMPARE(page()->home()->vehicleList.size(), 3);

        // Emptying a box whose rows are the whole list already asks nothing.
        typeSearch(u"K"_qs);
        QTest::keyClick(list()->searchField()->editor(), Qt::Key_Backspace);
        passSearchDelay();
        logouttest::drainEvents();
        QCOMPARE(fetches().size(), 3);

        // Back from the form: the box is emptied and the whole list loaded again.
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kSearched));
        typeSearch(u"MH"_qs);
        passSearchDelay();
        QVERIFY(waitForFetches(4));
        QTRY_COMPARE(page()->home()->vehicleList.size(), 1);
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kRows));
        QTest::mouseClick(list()->addButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::VehicleForm*>(app->navigator.currentPage()));
        app->navigator.back();
        QTRY_VERIFY(page());
        QTRY_COMPARE(list()->searchField()->editor()->text(), QString());
        QVERIFY(!list()->searchField()->editor()->hasFocus());
        passSearchDelay();
        QVERIFY(waitForFetches(5));
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
        QTRY_COMPARE(page()->home()->vehicleList.size(), 3);
    }

    void reopenedAfterASearchListsEverything() {
        // The home outlives the page (the business shell keeps it).
        const auto home =
            platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
                [] { return std::make_shared<corvane::GarageEmpHomeController>(); }, QString(),
                true);
        QVERIFY(open(vehlisttest::kRows));
        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kSearched));
        typeSearch(u"MH"_qs);
        passSearchDelay();
        QVERIFY(waitForFetches(2));
        QTRY_COMPARE(home->vehicleList.size(), 1);
        app->navigator.back();
        QTRY_VERIFY(!page());
        logouttest::drainEvents();

        env->server.setAnswer(kList, FakeAnswer::json(vehlisttest::kRows));
        QVERIFY(app->navigator.pushNamed(u"/vehiclelist"_qs));
        QTRY_VERIFY(list());
        QCOMPARE(list()->searchField()->editor()->text(), QString());
        passSearchDelay();
        QVERIFY(waitForFetches(3));
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
        QTRY_COMPARE(home->vehicleList.size(), 3);
    }

    void rowsOnScreen() {
        QVERIFY(open(vehlisttest::kRows));
        corvane::CustomerCard* first = cardAt(0);
        QVERIFY(first);
        // The card's title is the owner's name; the number leads the vehicle row.
        QCOMPARE(first->card()->inputs().getVehicleNumber(),
                 std::optional<QString>(u"Asha Patel"_qs));
        QCOMPARE(first->findChild<QLabel*>(u"vehicleNumber"_qs)->text(), u"MH12AB1234"_qs);
        QCOMPARE(first->findChild<QLabel*>(u"vehicleDetails"_qs)->text(), u"Maruti Swift VXI"_qs);
        QCOMPARE(GenericVehicleList::vehicleSummary(page()->home()->vehicleList.at(0)),
                 u"MH12AB1234|VXI|Maruti"_qs);
        QCOMPARE(GenericVehicleList::displayName(page()->home()->vehicleList.at(1)),
                 u"No Vehicle Number"_qs);
        QCOMPARE(GenericVehicleList::vehicleSummary(page()->home()->vehicleList.at(1)),
                 u"||Honda"_qs);
        QVERIFY(first->findChildren<QLabel*>(u"statusBadge"_qs).isEmpty());
        for (const char* name : {"callButton", "whatsAppButton", "deleteButton"})
            QVERIFY2(cardButton(0, QString::fromLatin1(name)), name);
        // Import not allowed: no "+ Add Bulk", no export menu.
        QVERIFY(!list()->addBulkButton());
        lists->isVehicleImport.set(true);
        QTRY_VERIFY(list()->addBulkButton());
        QCOMPARE(list()->addBulkButton()->text(), u"+ Add Bulk"_qs);
        QVERIFY(list()->exportButton());
        app->snapshot(u"vehicle_list_rows"_qs);
    }

    void bodyWithoutActions() {
        // The customer app's use: no call, WhatsApp or delete buttons, no import or export.
        platform::state::RxList<corvane::GarageVehicleListData> rows;
        platform::state::Rx<bool> loading{false};
        platform::state::Rx<bool> more{false};
        platform::state::Rx<bool> fetched{true};
        corvane::GarageVehicleListData vehicle;
        vehicle.id = 3;
        vehicle.vehicleNumber = u"KA05MN1111"_qs;
        vehicle.phoneno = u"98"_qs;
        rows.add(vehicle);
        lists->isVehicleImport.set(true);
        corvane::GenericVehicleListParams params;
        params.vehicles = &rows;
        params.isLoading = &loading;
        params.isLoadingMore = &more;
        params.hasFetched = &fetched;
        GenericVehicleList body(std::move(params));
        body.resize(400, 600);
        body.show();
        body.body()->layoutNow();
        auto* card = qobject_cast<corvane::CustomerCard*>(body.body()->cardAt(0));
        QVERIFY(card);
        for (const char* name : {"callButton", "whatsAppButton", "deleteButton"})
            QVERIFY2(!card->card()->findChild<QAbstractButton*>(QString::fromLatin1(name)), name);
        QVERIFY(!body.addBulkButton());
        QVERIFY(!body.exportButton());
    }

    void reminderPicker_data() {
        QTest::addColumn<QByteArray>("puc");
        QTest::addColumn<QByteArray>("insurance");
        QTest::addColumn<QStringList>("offered"); // empty: no sheet
        QTest::addColumn<int>("tap");             // -1: the sheet is closed without a choice
        QTest::addColumn<QString>("sent");        // empty: nothing sent
        QTest::newRow("no dates: service at once")
            << QByteArray("null") << QByteArray(R"("")") << QStringList{} << 0
            << "vehicle_service_reminder";
        QTest::newRow("a date that is no text counts as none")
            << QByteArray("20250131") << QByteArray("null") << QStringList{} << 0
            << "vehicle_service_reminder";
        QTest::newRow("PUC date") << QByteArray(R"("2025-01-31")") << QByteArray("null")
                                  << QStringList{"Service Reminder", "PUC Reminder"} << 1
                                  << "vehicle_puc_reminder";
        QTest::newRow("both dates, insurance")
            << QByteArray(R"("2025-01-31")") << QByteArray(R"("2025-06-30")")
            << QStringList{"Service Reminder", "PUC Reminder", "Insurance Reminder"} << 2
            << "vehicle_insurance_reminder";
        QTest::newRow("insurance date, service")
            << QByteArray(R"("")") << QByteArray(R"("2025-06-30")")
            << QStringList{"Service Reminder", "Insurance Reminder"} << 0
            << "vehicle_service_reminder";
        QTest::newRow("sheet closed")
            << QByteArray(R"("2025-01-31")") << QByteArray(R"("2025-06-30")")
            << QStringList{"Service Reminder", "PUC Reminder", "Insurance Reminder"} << -1
            << QString();
    }
    void reminderPicker() {
        QFETCH(QByteArray, puc);
        QFETCH(QByteArray, insurance);
        QFETCH(QStringList, offered);
        QFETCH(int, tap);
        QFETCH(QString, sent);
        env->answer(kSend, R"({"success":0,"message":"Template missing"})");
        QVERIFY(open(vehlisttest::withDates(puc, insurance)));
        QAbstractButton* whatsApp = cardButton(0, u"whatsAppButton"_qs);
        QVERIFY(whatsApp);
        QTest::mouseClick(whatsApp, Qt::LeftButton);
        if (!offered.isEmpty()) {
            QTRY_VERIFY(!reminderRows().isEmpty());
            QStringList titles;
            for (QPushButton* row : reminderRows())
                titles.append(row->text());
            QCOMPARE(titles, offered);
            auto* heading =
                app->overlays->topModalContent()->findChild<QLabel*>(u"reminderSheetTitle"_qs);
            QCOMPARE(heading->text(), u"Select Reminder Type"_qs);
            if (tap >= 0)
                QTest::mouseClick(reminderRows().at(tap), Qt::LeftButton);
            else
                QVERIFY(app->overlays->dismissTop());
        }
        if (sent.isEmpty()) {
            QTRY_COMPARE(app->overlays->modalCount(), 0);
            logouttest::drainEvents();
            QVERIFY(env->requestsTo(kSend).isEmpty());
            return;
        }
        QTRY_COMPARE(env->requestsTo(kSend).size(), 1);
        const auto request = env->requestsTo(kSend).constFirst();
        QCOMPARE(hometest::textOf(request, "type"), sent);
        QCOMPARE(hometest::textOf(request, "id"), u"31"_qs);
        QTRY_COMPARE(app->toastText(), u"Template missing"_qs);
    }

    void reminderChoicesInOrder() {
        corvane::GarageVehicleListData vehicle;
        QCOMPARE(corvane::VehicleReminderPicker::choicesFor(vehicle).size(), 1);
        vehicle.insuranceExpiryDate = boost::json::value("2025-06-30");
        vehicle.pucExpiryDate = boost::json::value("2025-01-31");
        const auto choices = corvane::VehicleReminderPicker::choicesFor(vehicle);
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices.at(1).kind, u"vehicle_puc_reminder"_qs);
        QCOMPARE(choices.at(2).kind, u"vehicle_insurance_reminder"_qs);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("deletedId"); // empty: no request
        QTest::newRow("cancel") << 0 << false << QString();
        QTest::newRow("row without id") << 2 << true << QString();
        QTest::newRow("delete") << 0 << true << "11";
    }
    void deleteAsksFirst() {
        QFETCH(int, row);
        QFETCH(bool, confirm);
        QFETCH(QString, deletedId);
        env->answer(kDelete, R"({"status":1,"message":"Vehicle deleted successfully"})");
        QVERIFY(open(vehlisttest::kRows));
        QAbstractButton* remove = cardButton(row, u"deleteButton"_qs);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(dialog());
        QCOMPARE(dialog()->dialog()->confirmButton()->text(), u"Delete"_qs);
        QCOMPARE(dialog()->dialog()->cancelButton()->text(), u"Cancel"_qs);
        if (confirm)
            dialog()->dialog()->confirmButton()->click();
        else
            dialog()->dialog()->cancelButton()->click();
        if (deletedId.isEmpty()) {
            releaseDialogLock();
            QVERIFY(env->requestsTo(kDelete).isEmpty());
            return;
        }
        QTRY_COMPARE(env->requestsTo(kDelete).size(), 1);
        QCOMPARE(hometest::textOf(env->requestsTo(kDelete).constFirst(), "vehicle_id"), deletedId);
        QTRY_COMPARE(app->toastText(), u"Vehicle deleted successfully"_qs);
    }

    void openThenAdd() {
        QVERIFY(open(vehlisttest::kRows));
        QTest::mouseClick(cardAt(0)->card(), Qt::LeftButton, {}, QPoint(20, 20));
        corvane::VehicleForm* form = nullptr;
        QTRY_VERIFY((form = qobject_cast<corvane::VehicleForm*>(app->navigator.currentPage())));
        QCOMPARE(form->title(), u"Edit Vehicle"_qs);
        QTRY_VERIFY(form->isOpened());
        QTRY_COMPARE(form->controller()->vehicleNumberController.text(), u"MH12AB1234"_qs);
        QCOMPARE(form->selectedVehicleId.get(), std::optional<QString>(u"11"_qs));
        QTRY_VERIFY(form->selectedCustomer.get().has_value());
        QCOMPARE(form->selectedCustomer.get()->id, std::optional<qint64>(5));
        app->navigator.back();
        QTRY_VERIFY(page());

        // Add right after an edit: a new vehicle, not the one opened before.
        QTest::mouseClick(list()->addButton(), Qt::LeftButton);
        QTRY_VERIFY((form = qobject_cast<corvane::VehicleForm*>(app->navigator.currentPage())));
        QCOMPARE(form->title(), u"Add Vehicle"_qs);
        QVERIFY(!form->controller()->isEditMode.get());
        QCOMPARE(form->controller()->vehicleNumberController.text(), QString());
        QCOMPARE(form->selectedVehicleId.get().value_or(QString()), QString());
    }

    void importReloadsAndExportAsksForTheSample() {
        QVERIFY(open(vehlisttest::kRows));
        lists->isVehicleImport.set(true);
        QTRY_VERIFY(list()->exportButton());

        // Export: the Excel entry downloads the sample as a spreadsheet.
        env->server.setAnswer(u"/api/vehicle_sample_file_export"_qs,
                              FakeAnswer::json(R"({"status":0})"));
        QTest::mouseClick(list()->exportButton(), Qt::LeftButton);
        auto* menu = list()->exportButton()->findChild<QMenu*>(u"exportMenu"_qs);
        QVERIFY(menu);
        QAction* excel = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == u"Excel File"_qs)
                excel = action;
        QVERIFY(excel);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(excel).center());
        QVERIFY(env->server.waitForRequestsTo(u"/api/vehicle_sample_file_export"_qs, 1));
        QCOMPARE(env->server.requestsTo(u"/api/vehicle_sample_file_export"_qs)
                     .constFirst()
                     .query.queryItemValue(u"format"_qs),
                 u"excel"_qs);

        // Import: once the server took the sheet, page 1 again half a second later.
        QTemporaryDir dir;
        const QString sheet = dir.filePath(u"vehicles.xlsx"_qs);
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK-sheet-bytes");
        file.close();
        env->fakes.filePicker->queueResult({sheet});
        env->answer(u"vehicle_import"_qs, R"({"status":1,"message":"3 imported"})");
        env->answer(u"profile_setting_list"_qs, R"({"status":1,"data":[]})");
        releaseDialogLock();
        const int before = fetches().size();
        QTRY_VERIFY(list()->addBulkButton());
        QTest::mouseClick(list()->addBulkButton(), Qt::LeftButton);
        QVERIFY(env->server.waitForRequestsTo(u"/api/vehicle_import"_qs, 1));
        QTRY_COMPARE(app->toastText(), u"3 imported"_qs);
        logouttest::drainEvents();
        env->clock.advance(499);
        logouttest::drainEvents();
        QCOMPARE(fetches().size(), before);
        env->clock.advance(1);
        QVERIFY(waitForFetches(before + 1));
        QVERIFY(!hometest::keysOf(fetches().constLast()).contains(u"search"_qs));
    }

    void employeeWithoutPermissionCannotAdd() {
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          u"garage_employee"_qs);
        QVERIFY(open(vehlisttest::kEmpty));
        QVERIFY(page()->isEmployee());
        const int depth = app->navigator.depth();
        QTest::mouseClick(list()->addButton(), Qt::LeftButton);
        QTRY_VERIFY(app->toastText().contains(u"add vehicles"_qs));
        QCOMPARE(app->navigator.depth(), depth);
    }

    void backLeavesThePage() {
        QVERIFY(open(vehlisttest::kRows));
        const int before = fetches().size();
        auto* bar = list()->findChild<QWidget*>(u"vehicleListAppBar"_qs);
        QVERIFY(bar);
        auto* back = bar->findChild<QAbstractButton*>(u"appBarBack"_qs);
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY(!page());
        // The shared vehicle list is refreshed on the way out.
        QVERIFY(waitForFetches(before + 1));
    }
};

VELKORA_TEST(VehicleListTest)
#include "tst_vehicle_list.moc"
