// The two shop homes offscreen against the API double: the tab sets and titles, the statistics
// tiles per role and core business with their taps, the "Status Type" options by flow, the
// filter sheet's date range, the PDF view's QR address by role, and the homes driven with the
// mouse (tiles, chips and rows shown; a card opening its job sheet; a refused call).
#include "optional_text_metatype.h"
#include "shop_home_fixture.h"

#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"

#include "corvane/screens/shop/shop_job_card_item.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "support/run_task.h"

#include "support/test_registry.h"

#include <QTest>

using corvane::ShopHomeFrame;
using shophometest::ShopFixture;
using shophometest::spinUntil;
using testsupport::runTask;
using ShopTile = ShopHomeFrame::ShopTile;

// Needed for the tile columns of tileRoutes and employeeShellTiles, which hand the enum over
// through QVariant.
Q_DECLARE_METATYPE(ShopHomeFrame::ShopTile)

namespace {

// Its status counts are laundry steps only. Used with an empty core business, it makes the home a
// laundry by the counts alone.
const QByteArray kLaundryOverview =
    R"({"status": 1, "total_jobsheet": 5, "jobsheet_status_counts": {"Sorting": 1, "Washing": 3}})";

// Gives one text per row of tiles, such as "Customer+Vehicle", so a comparison covers the division
// into rows as well as the tiles and their order.
QStringList tileTitles(const ShopHomeFrame& home) {
    QStringList rows;
    for (const auto& row : home.tileRows()) {
        QStringList titles;
        for (const ShopTile tile : row)
            titles.append(ShopHomeFrame::tileTitle(tile));
        rows.append(titles.join(QLatin1Char('+')));
    }
    return rows;
}

// The job card shown for `id`, or null.
corvane::JobsheetCard* cardOf(const ShopFixture& f, const QString& id) {
    // Only cards now shown are searched, so callers first wait until the list has been drawn.
    for (auto* card : f.shown<corvane::JobsheetCard>())
        if (card->id() == id)
            return card;
    return nullptr;
}

// Loads the record the way the job sheet form does when it opens.
QCoro::Task<QVariant> loadDetail(corvane::JobCardFormRequest request) {
    // The request is taken by value because the coroutine may go on after its caller has returned;
    // a reference could then point to a request that is gone. Without a callback or an id nothing
    // is loaded and the task ends at once.
    if (request.onFetchJobSheetDetail && request.jobSheetId) {
        auto loading = request.onFetchJobSheetDetail(*request.jobSheetId);
        co_await std::move(loading);
    }
    co_return QVariant();
}

} // namespace

// These tests mostly call the home's own methods and tab callbacks instead of clicking, and then
// look at the navigator, the controllers and the requests sent. Clicks with the mouse are left to
// ShopHomeDrivenTest.
class ShopHomeTest : public QObject {
    Q_OBJECT
private slots:
    // A test that ends with a dialog open would otherwise leave the static lock set for the
    // following one.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void tabSets_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        // The titles are compared to the letter: the owner has "Reminders" and the employee
        // "Reminder", and "Salesmen Access" belongs to the owner alone.
        QTest::newRow("owner") << false << "Shop Reports"
                               << QStringList{"Job Card", "Reminders", "Inquiry", "Salesmen Access",
                                              "Order"};
        QTest::newRow("employee") << true << "Employee Reports"
                                  << QStringList{"Job Card", "Reminder", "Inquiry", "Order"};
    }
    void tabSets() {
        QFETCH(bool, employee);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        ShopFixture f(employee);
        QVERIFY(f.home());
        // Each home class keeps its own current instance. The one of the role must be set and the
        // other must be empty.
        QCOMPARE(corvane::ShopHome::current() != nullptr, !employee);
        QCOMPARE(corvane::ShopEmployeeHome::current() != nullptr, employee);
        auto* home = f.home()->genericHome();
        QStringList titles;
        for (int i = 0; i < home->tabCount(); ++i)
            titles.append(home->page(i)->tab().title);
        QCOMPARE(titles, tabs);
        QCOMPARE(home->config().title, title);
        QCOMPARE(home->config().subtitle, QStringLiteral("Track your business insights"));
        QCOMPARE(home->config().showBranchSelector, !employee);
        const auto& jobTab = home->page(0)->tab();
        QCOMPARE(jobTab.emptyMessage, QStringLiteral("No Job Cards Found"));
        QCOMPARE(jobTab.searchEmptyMessage, QStringLiteral("No Job Cards are currently available"));
        // The job tab has neither an add button nor a row tap; a tap is handled by the card
        // itself, as openForEditing shows.
        QVERIFY(!jobTab.addButtonLabel.has_value());
        QVERIFY(!jobTab.hasRowTap());
        QVERIFY(jobTab.showDatePicker);
        // Loading is checked last because the tab set and the configuration above need no reply
        // from the API.
        QVERIFY(f.loaded());
    }

    void tiles_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("rows");
        // The vehicle tile belongs to the garage flow. The product flow has an odd number of
        // tiles, so "Customer" stands alone in the second row.
        QTest::newRow("owner, garage flow")
            << false << "TYRE SHOP" << QStringList{"Due Payment+Job Card", "Customer+Vehicle"};
        QTest::newRow("owner, product flow")
            << false << "MOBILE REPAIR SHOP" << QStringList{"Due Payment+Job Card", "Customer"};
        // An unknown core business gives the same tiles as the product flow, so the vehicle tile
        // is not shown by default.
        QTest::newRow("owner, no profile")
            << false << "" << QStringList{"Due Payment+Job Card", "Customer"};
        QTest::newRow("employee, garage flow")
            << true << "TYRE SHOP"
            << QStringList{"Due Payment+Job Card", "Customer+Vehicle", "Product"};
        // Tiles fill the rows in pairs: without "Vehicle" the "Product" tile moves up beside
        // "Customer", and the third row of the garage flow disappears.
        QTest::newRow("employee, laundry")
            << true << "LAUNDRY" << QStringList{"Due Payment+Job Card", "Customer+Product"};
    }
    void tiles() {
        QFETCH(bool, employee);
        QFETCH(QString, core);
        QFETCH(QStringList, rows);
        ShopFixture f(employee, core);
        QVERIFY(f.loaded());
        QCOMPARE(tileTitles(*f.home()), rows);
        // The text joins two fields of the canned reply, the number of job sheets with a due
        // payment (3) and the total due (4500).
        QCOMPARE(f.home()->shopTileValue(ShopTile::DuePayment), QStringLiteral("3 - 4500"));
        QCOMPARE(f.home()->shopTileValue(ShopTile::JobCard), QStringLiteral("31"));
        // The value can be asked for even when the role has no such tile; with no product loaded
        // it is "0".
        QCOMPARE(f.home()->shopTileValue(ShopTile::Product), QStringLiteral("0"));
        // The owner's vehicles come from the overview, the employee's from the listed vehicles.
        QCOMPARE(f.home()->shopTileValue(ShopTile::Vehicle),
                 employee ? QStringLiteral("0") : QStringLiteral("12"));
        // Reads the titles from the cards as drawn, while tileTitles above reads them from the
        // home's plan. The list is sorted, so the order in which the cards are found does not
        // matter.
        const auto shownTitles = [&f] {
            QStringList titles;
            for (auto* card : f.shown<corvane::StatCard>())
                titles.append(card->text());
            titles.sort();
            return titles;
        };
        // Flattens the rows: "Due Payment+Job Card" and "Customer" are joined with a plus sign and
        // split at each one, which gives three single titles.
        QStringList expected = rows.join(QLatin1Char('+')).split(QLatin1Char('+'));
        expected.sort();
        // The two lists must be equal, so a tile too many fails the wait just like a missing one.
        QVERIFY2(spinUntil([&] { return shownTitles() == expected; }),
                 qPrintable(shownTitles().join(QLatin1Char('|'))));
    }

    void tileRoutes_data() {
        // Step 3 is an incomplete profile and is held back, step 4 passes, and an empty value
        // stands for a profile not loaded yet, which passes too.
        QTest::addColumn<std::optional<qint64>>("step");
        QTest::addColumn<ShopTile>("tile");
        QTest::addColumn<QString>("route");
        // An empty route means that the tap must open the profile dialog and lead nowhere.
        QTest::newRow("step 3, customer") << std::optional<qint64>(3) << ShopTile::Customer << "";
        QTest::newRow("step 3, job card") << std::optional<qint64>(3) << ShopTile::JobCard << "";
        QTest::newRow("step 4, due payment")
            << std::optional<qint64>(4) << ShopTile::DuePayment << "/duepaymentlist";
        QTest::newRow("not loaded, vehicle")
            << std::optional<qint64>() << ShopTile::Vehicle << "/vehiclelist";
        QTest::newRow("step 4, customer")
            << std::optional<qint64>(4) << ShopTile::Customer << "/customerlist";
    }
    void tileRoutes() {
        QFETCH(std::optional<qint64>, step);
        QFETCH(ShopTile, tile);
        QFETCH(QString, route);
        // The garage flow is chosen because it is the one in which the owner has a vehicle tile.
        ShopFixture f(false, QStringLiteral("TYRE SHOP"));
        QVERIFY(f.loaded());
        // The fixture shows the home without its shell, so the shell's controller is registered
        // here to make a change of tab visible.
        auto shell = platform::state::Registry::instance().put<corvane::FirstScreenShopController>(
            [] { return std::make_shared<corvane::FirstScreenShopController>(); }, {}, true);
        // The step is set after loading, so the value of the row is the one in force when the tile
        // is tapped.
        f.controller().currentStep = step;
        f.home()->onShopTileTap(tile);
        if (route.isEmpty()) {
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
            // Neither way out may have been taken: the route is still the home's and the shell is
            // still at tab 0.
            QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/shop"));
            QCOMPARE(shell->currentIndex.get(), 0);
            f.navigator.back();
            // The dialog is closed and waited for, so the fixture is not torn down with a modal
            // still open.
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() == 0; }));
            return;
        }
        QVERIFY(spinUntil([&f, route] { return f.navigator.currentRoute() == route; }));
    }

    // The owner's "Job Card" switches the shell to the work report, then selects its tab 1
    // 100 ms later.
    void ownerJobCardTile() {
        ShopFixture f(false);
        QVERIFY(f.loaded());
        // Step 4 lets the tap past the profile gate; at step 3 it would end in the dialog.
        f.controller().currentStep = 4;
        auto shell = platform::state::Registry::instance().put<corvane::FirstScreenShopController>(
            [] { return std::make_shared<corvane::FirstScreenShopController>(); }, {}, true);
        QList<int> reportTabs;
        // The lambda refers to the local list, which is why ShopFixture clears the selector in its
        // destructor.
        corvane::WorkReportTab::setSelector([&reportTabs](int tab) { reportTabs.append(tab); });
        f.home()->onShopTileTap(ShopTile::JobCard);
        // The shell changes its tab at once, before the clock has moved; only the choice inside
        // the report is delayed.
        QCOMPARE(shell->currentIndex.get(), 3);
        // The clock belongs to the test environment and moves only by these calls, so the delay is
        // checked to the millisecond: nothing at 99, one call at 100.
        f.env.clock.advance(99);
        QVERIFY(reportTabs.isEmpty());
        f.env.clock.advance(1);
        QCOMPARE(reportTabs, QList<int>{1});
        QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/shop"));
    }

    // The employee's "Job Card" and "Product" go through the employee shell with a pending tab
    // and one step back; without the shell the shell route is opened at that tab.
    void employeeShellTiles_data() {
        QTest::addColumn<ShopTile>("tile");
        QTest::addColumn<bool>("shellRegistered");
        // The tab expected in the shell or, where no shell is registered, the one passed with the
        // opened route.
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("reportTabs");
        // The employee's job cards are tab 0 of the report, while the owner's tile selects tab 1.
        // "Product" selects no report tab.
        QTest::newRow("job card") << ShopTile::JobCard << true << 3 << QList<int>{0};
        QTest::newRow("product") << ShopTile::Product << true << 1 << QList<int>{};
        QTest::newRow("product, no shell") << ShopTile::Product << false << 1 << QList<int>{};
        // Without a shell the tile opens the route and selects nothing in the report, not even
        // after the delay.
        QTest::newRow("job card, no shell") << ShopTile::JobCard << false << 3 << QList<int>{};
    }
    void employeeShellTiles() {
        QFETCH(ShopTile, tile);
        QFETCH(bool, shellRegistered);
        QFETCH(int, page);
        QFETCH(QList<int>, reportTabs);
        ShopFixture f(true);
        QVERIFY(f.loaded());
        f.controller().currentStep = 4;
        QList<int> selected;
        corvane::WorkReportTab::setSelector([&selected](int tab) { selected.append(tab); });
        // Stays null in the rows without a shell and is used only where `shellRegistered` is true.
        std::shared_ptr<corvane::FirstScreenShopEmployeeController> shell;
        if (shellRegistered)
            shell =
                platform::state::Registry::instance()
                    .put<corvane::FirstScreenShopEmployeeController>(
                        [] {
                            return std::make_shared<corvane::FirstScreenShopEmployeeController>();
                        },
                        {}, true);
        // The pushed page gives the tile something to step back from; without it the depth checked
        // below would be 1 from the start.
        f.navigator.pushNamed(QStringLiteral("/other"));
        const QPointer<QWidget> before = f.navigator.currentPage();
        // The tile is tapped on the home below the pushed page.
        auto* home = corvane::ShopEmployeeHome::current();
        QVERIFY(home);
        home->onShopTileTap(tile);
        if (shellRegistered) {
            // The tab has changed by the time the tap returns, while the step back is waited for.
            QCOMPARE(shell->currentIndex.get(), page);
            // The pending tab is the one shown, so the shell has honoured it.
            QCOMPARE(shell->pendingInitialTab.get(), std::optional<int>());
            QVERIFY(spinUntil([&f] { return f.navigator.currentRoute() == "/shopEmployee"; }));
            // A depth of 1 shows that the pushed page was removed and not covered by a second
            // home.
            QCOMPARE(f.navigator.depth(), 1);
        } else {
            QVERIFY(spinUntil([&f] { return f.navigator.currentRoute() == "/shopEmployee"; }));
            // A missing argument would read as 0. Both expected tabs, 1 and 3, differ from that,
            // so it cannot pass by accident.
            QCOMPARE(f.navigator.arguments().toMap().value("initialTab").toInt(), page);
        }
        // The report tab is chosen 100 ms after the tap, so the list is compared only once that
        // time has passed, also where it has to stay empty.
        f.env.clock.advance(100);
        QCOMPARE(selected, reportTabs);
    }

    // The rows are job cards with the shop's texts.
    void rowsShowShopTexts() {
        ShopFixture f(false, QStringLiteral("MOBILE REPAIR SHOP"));
        QVERIFY(f.loaded());
        const auto labels = [&f] {
            QStringList texts;
            for (auto* card : f.shown<corvane::JobsheetCard>())
                for (auto* label : card->findChildren<QLabel*>())
                    texts.append(label->text());
            return texts;
        };
        // Both texts must be there at the same moment: the product name of job 51 and the fallback
        // of job 52. If the wait fails, all the labels found are printed.
        QVERIFY2(spinUntil([&] {
                     const QStringList texts = labels();
                     return texts.contains(QStringLiteral("Redmi Note 12")) &&
                            texts.contains(QStringLiteral("No Product"));
                 }),
                 qPrintable(labels().join(QLatin1Char('|'))));
    }

    // A tap on a row opens the job card in edit mode; the form loads the record silently.
    void openForEditing_data() {
        QTest::addColumn<bool>("employee");
        QTest::newRow("owner") << false;
        QTest::newRow("employee with only ADD JOB CARD") << true;
    }
    void openForEditing() {
        QFETCH(bool, employee);
        ShopFixture f(employee);
        QVERIFY(f.loaded());
        // The employee's row needs a permission to open, and this one is enough; nothing is
        // granted for the owner.
        if (employee) {
            auto permissions = platform::state::Registry::instance()
                                   .tryFind<corvane::EmployeePermissionController>();
            QVERIFY(permissions);
            permissions->flag(corvane::EmployeePermissionController::Permission::AddJobCard)
                .set(true);
        }
        // The card's tap, through the row's permission gate.
        f.home()->shopJobCardItem().rows().open(f.controller().jobList.at(0));
        // The fixture collects the requests for a form in `forms`, so the test examines what the
        // form would be given without building it.
        QVERIFY(spinUntil([&f] { return !f.forms.isEmpty(); }));
        const corvane::JobCardFormRequest request = f.forms.last();
        QVERIFY(request.editMode);
        QCOMPARE(request.jobSheetId, std::optional<QString>(QStringLiteral("51")));
        // The job sheet controller must already be in edit mode and hold the id when the form
        // receives it.
        QVERIFY(request.jobsheetController->isEditMode.get());
        QCOMPARE(request.jobsheetController->selectedJobsheetId.get(),
                 std::optional<QString>(QStringLiteral("51")));
        QVERIFY(request.vehicleController);
        // The home's list comes from the same endpoint, so earlier calls are counted and only a
        // further one proves that the record was loaded.
        const int before = int(f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).size());
        runTask(request.onFetchJobSheetDetail(QStringLiteral("51")));
        const auto sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list"));
        QVERIFY(sent.size() > before);
        // The id in the request tells a load of this one record from a load of the list.
        QCOMPARE(hometest::textOf(sent.last(), "jobsheet_id"), QStringLiteral("51"));
    }

    // Apply and Reset of the filter sheet reload page 1 with the date range the search row
    // shows.
    void filterKeepsTheStoredRange() {
        ShopFixture f(false, QStringLiteral("MOBILE REPAIR SHOP"));
        QVERIFY(f.loaded());
        // A preset is chosen first so that there is a range to keep.
        runTask(f.controller().handlePresetSelection(corvane::HomeDateTab::Job,
                                                     QStringLiteral("Last 7 Days")));
        QVERIFY(f.controller().jobStartDate.get().has_value());
        // The dates are read back from the controller and not worked out here, so the test does
        // not depend on the day it runs.
        const QString start =
            f.controller().jobStartDate.get()->toString(QStringLiteral("yyyy-MM-dd"));
        const QString end = f.controller().jobEndDate.get()->toString(QStringLiteral("yyyy-MM-dd"));
        const auto& tab = f.home()->genericHome()->page(0)->tab();
        f.controller().selectedJobStatuses.assignAll({QStringLiteral("Closed Job")});
        // Counted right before Apply, so the requests of the first load and of the preset cannot
        // satisfy the wait.
        int before = f.requests("garage_shop_jobcard_list");
        tab.onFilterApply();
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") > before; }));
        auto sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        QCOMPARE(hometest::textOf(sent, "status"), QStringLiteral("Closed Job"));
        QCOMPARE(hometest::textOf(sent, "start_date"), start);
        QCOMPARE(hometest::textOf(sent, "end_date"), end);
        // Gives Reset a draft tag to clear besides the status chosen above; otherwise the second
        // check would pass on an empty list.
        f.controller().selectedDraftTags.assignAll({QStringLiteral("Draft")});
        before = f.requests("garage_shop_jobcard_list");
        tab.onFilterReset();
        // Both choices are gone as soon as the call returns, before the new request is waited for.
        QVERIFY(f.controller().selectedJobStatuses.isEmpty());
        QVERIFY(f.controller().selectedDraftTags.isEmpty());
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") > before; }));
        sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        // Reset clears the choices of the sheet but not the dates, which still go out with the
        // request.
        QCOMPARE(hometest::textOf(sent, "start_date"), start);
        QCOMPARE(hometest::textOf(sent, "end_date"), end);
    }

    // The PDF view opens the viewer with the record's texts; only the employee's carries the QR
    // address, and neither a due amount.
    void pdfViewQrAddress_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<std::optional<QString>>("qr");
        QTest::addColumn<QVariant>("sentQr");
        const std::optional<QString> qr(QStringLiteral("upi://pay?pa=shop@bank"));
        // An invalid QVariant in the last column means that the viewer must get no QR address,
        // although this record has one.
        QTest::newRow("owner, record with QR") << false << qr << QVariant();
        QTest::newRow("employee, record with QR") << true << qr << QVariant(*qr);
        QTest::newRow("employee, record without QR")
            << true << std::optional<QString>() << QVariant();
    }
    void pdfViewQrAddress() {
        QFETCH(bool, employee);
        QFETCH(std::optional<QString>, qr);
        QFETCH(QVariant, sentQr);
        ShopFixture f(employee, QStringLiteral("MOBILE REPAIR SHOP"));
        QVERIFY(f.loaded());
        // Opening the PDF is a permission of its own for an employee; the owner needs nothing set.
        if (employee)
            platform::state::Registry::instance()
                .find<corvane::EmployeePermissionController>()
                ->pdfViewPermission.set(true);
        // This is a copy of the listed job, so the changes below leave the home's list as it was.
        auto job = f.controller().jobList.at(0);
        // The blanks around the address are deliberate: the viewer is expected to get it trimmed.
        job.invoiceUrl = QStringLiteral(" https://files.example/jc51.pdf ");
        job.invoiceDownloadUrl = QStringLiteral("https://files.example/jc51-download.pdf");
        // The job is given a due amount so that its absence from the arguments means it was left
        // out and not that there was none.
        job.dueAmount = 120.0;
        job.qrUrl = qr;
        runTask(f.home()->shopJobCardItem().run(corvane::ShopJobCardItem::Action::PdfView, job));
        QVERIFY(spinUntil([&f] { return f.navigator.currentRoute() == "/pdf-viewer"; }));
        const QVariantMap arguments = f.navigator.arguments().toMap();
        QCOMPARE(arguments.value("pdfUrl").toString(),
                 QStringLiteral("https://files.example/jc51.pdf"));
        QCOMPARE(arguments.value("pdfDownloadUrl").toString(),
                 QStringLiteral("https://files.example/jc51-download.pdf"));
        QCOMPARE(arguments.value("phoneNumber").toString(), QStringLiteral("9820012345"));
        QCOMPARE(arguments.value("countryCode").toString(), QStringLiteral("91"));
        QVERIFY(arguments.value("title").toString().contains(QStringLiteral("JC-51")));
        // Validity is compared before the text, because an invalid value also reads as an empty
        // string.
        QCOMPARE(arguments.value("qrUrl").isValid(), sentQr.isValid());
        if (sentQr.isValid())
            QCOMPARE(arguments.value("qrUrl").toString(), sentQr.toString());
        QVERIFY(!arguments.value("dueAmount").isValid());
    }

    // The options of "Status Type" follow the flow; counts come from the matching map (a key
    // of another map is not there).
    void statusOptions_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("laundryOverview");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("countKey");
        QTest::addColumn<int>("count");
        // A key that only another status map has; finding it would mean that the counts were taken
        // from the wrong map.
        QTest::addColumn<QString>("missingKey");
        // The expected options are built from the helper's own lists with "All" in front, so the
        // test checks which list is chosen and not what the list contains.
        const auto values = [](const QList<corvane::StatusEntry>& entries) {
            QStringList out{QStringLiteral("All")};
            for (const auto& entry : entries)
                out.append(entry.value);
            return out;
        };
        using corvane::StatusListHelper;
        const QStringList laundry = values(StatusListHelper::getLaundryJobCardStatusList());
        const QStringList shop = values(StatusListHelper::getShopJobCardStatusList());
        // The core business is empty here, so only the laundry counts in the overview can lead to
        // the laundry list.
        QTest::newRow("owner, laundry counts")
            << false << "" << true << laundry << "washing" << 3 << "new lead";
        // The overview does have 2 under "New Lead", yet the key must be missing, because the
        // laundry map has no such status.
        QTest::newRow("employee, laundry core")
            << true << "LAUNDRY" << false << laundry << "delivered" << 7 << "new lead";
        QTest::newRow("owner, product flow")
            << false << "MOBILE REPAIR SHOP" << false << shop << "delivered" << 7 << "new lead";
        QTest::newRow("owner, service-only")
            << false << "DEEP CLEANING SERVICE" << false << shop << "new lead" << 2 << "processing";
        // The core business alone would suggest the garage list, but the login is a shop
        // employee's, so the shop list is used.
        QTest::newRow("employee, garage flow on a shop login")
            << true << "TYRE SHOP" << false << shop << "job created" << 4 << "processing";
    }
    void statusOptions() {
        QFETCH(bool, employee);
        QFETCH(QString, core);
        QFETCH(bool, laundryOverview);
        QFETCH(QStringList, options);
        QFETCH(QString, countKey);
        QFETCH(int, count);
        QFETCH(QString, missingKey);
        ShopFixture f(employee, core, laundryOverview ? kLaundryOverview : shophometest::kOverview);
        // The flow is derived from the overview and the login, so both must have arrived before
        // the options are read.
        QVERIFY(spinUntil([&f] {
            return f.home() && f.controller().dashboardOverview.get().has_value() &&
                   f.controller().loginTypeData.get().has_value();
        }));
        const auto sections = f.home()->jobFilterTabs();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).title, QStringLiteral("Status Type"));
        QCOMPARE(sections.at(0).options, options);
        QVERIFY(sections.at(0).optionCounts.has_value());
        // The default of -1 keeps a missing key apart from a count of 0. The keys are in lower
        // case, although the reply has "New Lead" or "Washing".
        QCOMPARE(sections.at(0).optionCounts->value(countKey, -1), count);
        QVERIFY(!sections.at(0).optionCounts->contains(missingKey));
        QCOMPARE(sections.at(1).title, QStringLiteral("Draft Tag"));
        QCOMPARE(sections.at(1).options, QStringList{"Draft"});
    }
};

// Driven with the mouse: the tiles, chips and rows as drawn.
class ShopHomeDrivenTest : public QObject {
    Q_OBJECT
private slots:
    // The refusals and forms tested here use the same static dialog lock, so it is released after
    // each test.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The owner's home shows its tiles, one status chip per row and the rows' shop texts; a
    // click on a card opens its job sheet, which loads the record.
    void clickingACardOpensItsJobSheet() {
        ShopFixture f(false, QStringLiteral("MOBILE REPAIR SHOP"));
        // Takes the place of the opener that only records requests: this one also loads the record
        // as a real form would. The request is stored first, because the next line moves it away.
        corvane::GarageHomeFrame::setJobCardFormOpener([&f](corvane::JobCardFormRequest request) {
            f.forms.append(request);
            return loadDetail(std::move(request));
        });
        QVERIFY(f.loaded());
        QVERIFY(spinUntil([&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        // The cards and their status chips are waited for separately, since a chip may be drawn
        // later than its card.
        QVERIFY(spinUntil([&f] { return f.shown<corvane::StatusDropDownChip>().size() == 2; }));
        QStringList tiles;
        for (auto* card : f.shown<corvane::StatCard>())
            tiles.append(card->text() + QLatin1Char('=') + card->value());
        tiles.sort();
        // The inner parentheses are needed because the macro would otherwise split its arguments
        // at the commas between the braces.
        QCOMPARE(tiles, (QStringList{"Customer=9", "Due Payment=3 - 4500", "Job Card=31"}));
        corvane::JobsheetCard* card = cardOf(f, QStringLiteral("51"));
        QVERIFY(card);
        QLabel* title = nullptr;
        for (auto* label : card->findChildren<QLabel*>())
            if (label->objectName() == QLatin1String("cardTitle"))
                title = label;
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Redmi Note 12"));
        // A row without product and vehicle: the fallbacks of title and subtitle.
        QStringList other;
        // Title and subtitle are collected together, so both their fallbacks and their order are
        // checked.
        for (auto* label : cardOf(f, QStringLiteral("52"))->findChildren<QLabel*>())
            if (label->objectName() == QLatin1String("cardTitle") ||
                label->objectName() == QLatin1String("cardSubtitle"))
                other.append(label->text());
        QCOMPARE(other, (QStringList{"No Product", "No Vehicle Info"}));
        const int before = f.requests("garage_shop_jobcard_list");
        // The click lands on the title label, not on the card, so it also shows that the label
        // lets the mouse through to the card.
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(spinUntil([&f] { return !f.forms.isEmpty(); }));
        QVERIFY(f.forms.first().editMode);
        QCOMPARE(f.forms.first().jobSheetId, std::optional<QString>(QStringLiteral("51")));
        // Without loadDetail in the opener this count would not grow, as opening the form sends no
        // request by itself here.
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") > before; }));
        QCOMPARE(
            hometest::textOf(f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last(),
                             "jobsheet_id"),
            QStringLiteral("51"));
    }

    // An employee without CALL TO CUSTOMER clicks a card's call button: the refusal, no dial.
    void employeeWithoutCallPermission() {
        // No permission is granted in this test, unlike in the employee rows of the tests above.
        ShopFixture f(true, QStringLiteral("MOBILE REPAIR SHOP"));
        QVERIFY(f.loaded());
        QVERIFY(spinUntil([&f] { return cardOf(f, QStringLiteral("51")) != nullptr; }));
        corvane::ActionIconButton* call = nullptr;
        for (auto* button :
             cardOf(f, QStringLiteral("51"))->findChildren<corvane::ActionIconButton*>())
            if (button->objectName() == QLatin1String("callButton"))
                call = button;
        // Without the button the click below would have no target, so its absence ends the test
        // here.
        QVERIFY(call);
        QTest::mouseClick(call, Qt::LeftButton);
        QVERIFY(spinUntil([&f] { return !f.toast().isEmpty(); }));
        // The text comes from the shared helper for refusals, with the action put in as "call
        // customers".
        QCOMPARE(f.toast(), hometest::denial(QStringLiteral("call customers")));
        // Checked after the toast has appeared: by then the click has been handled, so an empty
        // list means that no number was dialled.
        QVERIFY(f.env.fakes.urlLauncher->launched().isEmpty());
    }
};

VELKORA_TEST(ShopHomeTest)
VELKORA_TEST(ShopHomeDrivenTest)
#include "tst_shop_home.moc"
