// The two garage homes offscreen against the API double: the six tabs, the statistics tiles and
// their taps, the job card filter sheet's Apply and Reset, the employee's status options, the
// new job card and the opening of one, the back button and the shells' statics.
#include "garage_home_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/work_report_tab.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "support/run_task.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using corvane::GarageHomeFrame;
using garagehometest::spinUntil;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::textOf;
using testsupport::runTask;
using Tile = GarageHomeFrame::Tile;

// Builds a garage home offscreen in a HomeFixture, which brings the window, navigator, controller
// and API double, then checks what the home shows, which route it reaches and which requests the
// server received. Tests that act on data wait for f.loaded() first, take a request count before
// the action and compare it afterwards, with spinUntil covering work that finishes on later event
// loop turns. Delays in the app run on a fake clock that a test has to advance itself. Most tests
// call the home's methods directly, while the driven class clicks the widgets as shown. The
// metatypes let a tile and an optional step travel through QtTest data columns.
Q_DECLARE_METATYPE(GarageHomeFrame::Tile)
Q_DECLARE_METATYPE(std::optional<qint64>)

using garagehometest::HomeFixture;

// Each test function builds its own fixture on the stack, so the home, its controller and the
// request counts start fresh, and a failed check that returns early still tears the home down
// before the next test.
class GarageHomeTest : public QObject {
    Q_OBJECT
private slots:
    // The profile dialog's lock is released on the app clock after it closes.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The row carries only the role and the title; the other role differences are derived from the
    // employee flag in the test itself.
    void sixTabsInOrder_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("title");
        QTest::newRow("owner") << false << "Velkora";
        QTest::newRow("employee") << true << "Employee Dashboard";
    }
    // Reads only the tab configuration, which exists as soon as the home does, so it does not wait
    // for the overview or the job list.
    void sixTabsInOrder() {
        QFETCH(bool, employee);
        QFETCH(QString, title);
        HomeFixture f(employee);
        QVERIFY(f.home());
        auto* tabs = f.home()->genericHome();
        QCOMPARE(tabs->tabCount(), 6);
        QStringList titles;
        for (int i = 0; i < tabs->tabCount(); ++i)
            titles.append(tabs->page(i)->tab().title);
        // The order matters beyond looks: other tests address tabs by index, with page 0 as the
        // job cards and index 2 as the appointments.
        QCOMPARE(titles, QStringList({"Job Card", "Reminder", "Appointment", "Inquiry",
                                      "Salesmen Access", "Order"}));
        QCOMPARE(tabs->config().title, title);
        // The branch selector, the add button and the row tap are the owner's; for the employee
        // all three must be absent.
        QCOMPARE(tabs->config().showBranchSelector, !employee);
        const auto& jobTab = tabs->page(0)->tab();
        QCOMPARE(jobTab.emptyMessage, QStringLiteral("No Job Cards Found"));
        QCOMPARE(jobTab.searchEmptyMessage, QStringLiteral("No Job Cards are currently available"));
        QCOMPARE(jobTab.addButtonLabel.has_value(), !employee);
        QCOMPARE(jobTab.hasRowTap(), !employee);
    }

    // Checks the values twice, first as the home computes them and then as the tile widgets show
    // them, since the widgets follow later than the computed values.
    void tilesFollowTheOverview() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        // This tile joins two fields, the count and then the amount: 3 due job cards and a total
        // of 4500 give "3 - 4500".
        QCOMPARE(f.home()->tileValue(Tile::DuePayment), QStringLiteral("3 - 4500"));
        QCOMPARE(f.home()->tileValue(Tile::JobCard), QStringLiteral("31"));
        QCOMPARE(f.home()->tileValue(Tile::Customer), QStringLiteral("9"));
        QCOMPARE(f.home()->tileValue(Tile::Vehicle), QStringLiteral("12"));
        // The tiles on screen (a rebuild after the overview replaces them).
        const auto tiles = [&f] {
            QStringList shown;
            for (auto* card : f.shown<corvane::StatCard>())
                shown.append(card->value());
            // Sorting makes the check independent of tile order. The sort is by text, so "3 -
            // 4500" comes before "31" because a space sorts before a digit, and "9" comes last.
            shown.sort();
            return shown;
        };
        QVERIFY2(spinUntil([&] {
                     return tiles() == QStringList({"12", "3 - 4500", "31", "9"});
                 }),
                 qPrintable(tiles().join(QLatin1Char('|'))));
        // Without an overview every tile shows 0.
        f.controller().dashboardOverview.set(std::nullopt);
        // tileValue reads the controller's current overview, so the zeros are expected straight
        // after the set, without a wait.
        QCOMPARE(f.home()->tileValue(Tile::DuePayment), QStringLiteral("0 - 0"));
        QCOMPARE(f.home()->tileValue(Tile::Vehicle), QStringLiteral("0"));
    }

    // The due payment tile reads the answer's total as money: paise are kept, with two digits,
    // and rounded once on the decimal the answer wrote.
    void dueTileKeepsPaise_data() {
        // The amount is a byte string, not a double, so each row decides exactly how the number is
        // written in the answer.
        QTest::addColumn<QByteArray>("due");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten paise") << QByteArray("391.2") << "1 - 391.20";
        QTest::newRow("whole") << QByteArray("4500") << "1 - 4500";
        // Whether decimals appear depends on the value and not on its spelling: 4500.0 shows as
        // 4500, while 391.2 gets its second digit and shows as 391.20.
        QTest::newRow("whole written with a fraction") << QByteArray("4500.0") << "1 - 4500";
        QTest::newRow("below a rupee") << QByteArray("0.5") << "1 - 0.50";
        // 1500.755 has no exact binary form, so rounding it as a double could fall on either side
        // of the half. Rounded as a decimal it goes up to 1500.76.
        QTest::newRow("half a paisa") << QByteArray("1500.755") << "1 - 1500.76";
        QTest::newRow("large") << QByteArray("1234567.8") << "1 - 1234567.80";
        // Ten significant digits would turn into exponent notation under Qt's default number
        // formatting, so this row also guards the plain notation.
        QTest::newRow("crores") << QByteArray("99999999.99") << "1 - 99999999.99";
    }
    // Uses the shared base fixture directly, because HomeFixture builds its setup itself and
    // leaves no place to swap the overview.
    void dueTileKeepsPaise() {
        QFETCH(QByteArray, due);
        QFETCH(QString, shown);
        hometest::HomeSetup setup = garagehometest::garageSetup(false, {});
        // The amount is spliced in as raw bytes, so 4500.0 and 1500.755 reach the parser as
        // written. Going through a JSON number type here could already change them.
        setup.overview =
            R"({"status": 1, "total_due_payment_jobsheet_count": 1, "total_due": )" + due + "}";
        hometest::BusinessHomeFixture f(setup);
        QVERIFY(f.loaded());
        QCOMPARE(f.frame()->tileValue(Tile::DuePayment), shown);
        const auto onScreen = [&f] {
            QStringList values;
            for (auto* card : f.shown<corvane::StatCard>())
                values.append(card->value());
            return values;
        };
        // The other tiles are in the list too, so the expected text only has to be among the
        // values shown.
        QVERIFY2(spinUntil([&] { return onScreen().contains(shown); }),
                 qPrintable(onScreen().join(QLatin1Char('|'))));
    }

    // An empty route stands for a tap that is held back by a dialog; any other route is where the
    // tap must lead.
    void tileTaps_data() {
        QTest::addColumn<std::optional<qint64>>("step");
        QTest::addColumn<Tile>("tile");
        QTest::addColumn<QString>("route");
        // A typed empty optional, because the column is declared as std::optional<qint64> and the
        // streamed value must have exactly that type.
        const std::optional<qint64> none;
        QTest::newRow("step 3, customer") << std::optional<qint64>(3) << Tile::Customer << "";
        QTest::newRow("step 3, job card") << std::optional<qint64>(3) << Tile::JobCard << "";
        QTest::newRow("step 4, customer")
            << std::optional<qint64>(4) << Tile::Customer << "/customerlist";
        QTest::newRow("step 4, due payment")
            << std::optional<qint64>(4) << Tile::DuePayment << "/duepaymentlist";
        // A step that is not known yet must not block: only the rows with step 3 expect the
        // dialog, and this one navigates like step 4.
        QTest::newRow("not loaded, vehicle") << none << Tile::Vehicle << "/vehiclelist";
        QTest::newRow("step 4, job card")
            << std::optional<qint64>(4) << Tile::JobCard << "/workReport";
    }
    // Calls onTileTap directly, so the outcome depends on the step and the tile alone and not on
    // where the tile is drawn.
    void tileTaps() {
        QFETCH(std::optional<qint64>, step);
        QFETCH(Tile, tile);
        QFETCH(QString, route);
        HomeFixture f(false);
        QVERIFY(f.loaded());
        // Written after the load has finished, so the tap sees this row's step.
        f.controller().currentStep = step;
        f.home()->onTileTap(tile);
        // The dialog lies over the home without changing the route. Going back must close only the
        // dialog, and the count is awaited because it drops after the call returns.
        if (route.isEmpty()) {
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
            QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/garage"));
            f.navigator.back();
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() == 0; }));
            return;
        }
        QVERIFY(spinUntil([&f, route] { return f.navigator.currentRoute() == route; }));
        // The list arguments below belong to the customer, due payment and vehicle routes; for the
        // work report only the route is checked.
        if (tile == Tile::JobCard)
            return;
        // The three list pages receive the same arguments: two flags set to true and the shell
        // route from which they were opened.
        const QVariantMap arguments = f.navigator.arguments().toMap();
        QCOMPARE(arguments.value(QStringLiteral("from_dashboard")).toBool(), true);
        QCOMPARE(arguments.value(QStringLiteral("show_back_to_list")).toBool(), true);
        QCOMPARE(arguments.value(QStringLiteral("parent_route")).toString(),
                 QStringLiteral("/garage"));
    }

    // The employee's "Job Card" tile switches the shell to its work report page and the report
    // to the employee's work report; without the shell it opens a new one at that page.
    void employeeJobCardTile_data() {
        // reportTabs lists every call the report's tab selector should receive, so {0} means
        // exactly one call with tab 0 and an empty list means none.
        QTest::addColumn<bool>("withShell");
        QTest::addColumn<QList<int>>("reportTabs");
        QTest::newRow("shell") << true << QList<int>{0};
        QTest::newRow("no shell") << false << QList<int>{};
    }
    // The current route is "/employee" in both cases and cannot tell them apart. The shell's page
    // index, or the new route's argument, shows which way the tap took.
    void employeeJobCardTile() {
        QFETCH(bool, withShell);
        QFETCH(QList<int>, reportTabs);
        HomeFixture f(true);
        QVERIFY(f.loaded());
        f.controller().currentStep = 4;
        QList<int> selected;
        // The selector is static and holds a reference to the local list. It is removed right
        // after the tap, before the first check that could return early, so it cannot outlive that
        // list.
        corvane::WorkReportTab::setSelector([&selected](int tab) { selected.append(tab); });
        std::shared_ptr<corvane::FirstScreenEmployeeController> shell;
        // The shell controller is placed in the registry because that is where the home can find
        // it; the local pointer keeps it at hand for the checks.
        if (withShell)
            shell =
                platform::state::Registry::instance().put<corvane::FirstScreenEmployeeController>(
                    [] { return std::make_shared<corvane::FirstScreenEmployeeController>(); }, {},
                    true);
        f.home()->onTileTap(Tile::JobCard);
        corvane::WorkReportTab::setSelector({});
        QCOMPARE(selected, reportTabs);
        QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/employee"));
        if (shell) {
            // Page 3 is selected on the live shell, and no pending page may be left over that
            // could move the shell again later.
            QCOMPARE(shell->currentIndex.get(), 3);
            QCOMPARE(shell->pendingInitialTab.get(), std::optional<int>());
            return;
        }
        // Without a shell controller the page number has to travel with the navigation, as the
        // route's initialTab argument.
        QCOMPARE(f.navigator.arguments().toMap().value(QStringLiteral("initialTab")).toInt(), 3);
    }

    // Apply sends the chosen statuses with the stored range; Reset empties both selections
    // and reloads with the range.
    void filterApplyAndReset() {
        // Follows one range through both buttons: it is set by a preset, sent by Apply and must
        // still be sent after Reset.
        HomeFixture f(false);
        QVERIFY(f.loaded());
        // Run to its end first, so the range is stored and the preset's own reload is already
        // counted when Apply is measured.
        runTask(f.controller().handlePresetSelection(corvane::HomeDateTab::Job,
                                                     QStringLiteral("Last 7 Days")));
        QVERIFY(f.controller().jobStartDate.get().has_value());
        // The expected dates are read back from the controller instead of being computed from
        // today, so the comparison does not depend on the day of the run.
        const QString start =
            f.controller().jobStartDate.get()->toString(QStringLiteral("yyyy-MM-dd"));
        const QString end = f.controller().jobEndDate.get()->toString(QStringLiteral("yyyy-MM-dd"));
        auto sections = f.home()->jobFilterTabs();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).title, QStringLiteral("Status Type"));
        QCOMPARE(sections.at(1).title, QStringLiteral("Draft Tag"));
        QCOMPARE(sections.at(1).options, QStringList({"Draft"}));
        // The section holds the controller's own selection and not a copy: assigning two options
        // here makes selectedJobStatuses hold two entries.
        sections[0].selectedOptions->assignAll(
            {QStringLiteral("In Process"), QStringLiteral("Ready")});
        QCOMPARE(f.controller().selectedJobStatuses.size(), 2);

        // The load and the preset have already requested this list, so only a count above this one
        // proves that Apply sent something.
        int before = f.requests("garage_shop_jobcard_list");
        f.home()->applyJobFilters();
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") > before; }));
        auto sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        // Several statuses travel in one field, joined by commas in the order of selection and
        // without spaces.
        QCOMPARE(textOf(sent, "status"), QStringLiteral("In Process,Ready"));
        QCOMPARE(textOf(sent, "start_date"), start);
        QCOMPARE(textOf(sent, "end_date"), end);

        // Gives the second selection a value, so that Reset has something to clear in both; the
        // two statuses are still selected from before.
        f.controller().selectedDraftTags.assignAll({QStringLiteral("Draft")});
        before = f.requests("garage_shop_jobcard_list");
        f.home()->resetJobFilters();
        // Both selections are empty as soon as the call returns, while the reload arrives later
        // and is awaited.
        QVERIFY(f.controller().selectedJobStatuses.isEmpty());
        QVERIFY(f.controller().selectedDraftTags.isEmpty());
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") > before; }));
        sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last();
        QCOMPARE(textOf(sent, "start_date"), start);
        // Only the old choice must be gone. The check leaves open what the field holds when
        // nothing is selected.
        QVERIFY(!textOf(sent, "status").contains(QStringLiteral("Ready")));
    }

    // An empty first option means the whole list is compared with the garage statuses. The count
    // includes "All", so 9 is "All" plus eight statuses and 10 is "All" plus nine.
    void statusOptions_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("laundry employee") << true << "LAUNDRY"
                                          << "Received" << 10;
        QTest::newRow("garage employee") << true << ""
                                         << "" << 9;
        // The laundry list needs both conditions, an employee and a laundry business; an owner
        // keeps the garage statuses even with "LAUNDRY".
        QTest::newRow("owner of a laundry") << false << "LAUNDRY"
                                            << "" << 9;
    }
    // The core business goes into the fixture's constructor, because the setup has to carry it
    // before the home is built.
    void statusOptions() {
        QFETCH(bool, employee);
        QFETCH(QString, coreBusiness);
        QFETCH(QString, first);
        QFETCH(int, count);
        HomeFixture f(employee, coreBusiness);
        QVERIFY(f.loaded());
        const auto sections = f.home()->jobFilterTabs();
        const QStringList options = sections.at(0).options;
        QCOMPARE(options.size(), count);
        QCOMPARE(options.first(), QStringLiteral("All"));
        if (!first.isEmpty())
            QCOMPARE(options.at(1), first);
        else
            QCOMPARE(options.mid(1), garageOptions());
        // Only the presence of counts beside the options is checked here, not their values.
        QVERIFY(sections.at(0).optionCounts.has_value());
    }

    // The result is the value the form closes with. Only a true value means something was saved;
    // false and an empty QVariant must both leave the data alone.
    void newJobCard_data() {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("reloads");
        QTest::newRow("saved") << QVariant(true) << 1;
        QTest::newRow("closed") << QVariant(false) << 0;
        QTest::newRow("no result") << QVariant() << 0;
    }
    // Uses the tab's own onAdd callback, the one behind the add button, so the wiring between the
    // tab and the form is covered as well.
    void newJobCard() {
        QFETCH(QVariant, result);
        QFETCH(int, reloads);
        HomeFixture f(false);
        QVERIFY(f.loaded());
        // Has to be set before onAdd, since the recorded form answers with it as soon as it is
        // opened.
        f.formResult = result;
        const int overviews = f.requests("garage_shop_dashboard_overview");
        const int lists = f.requests("garage_shop_jobcard_list");
        f.home()->genericHome()->page(0)->tab().onAdd();
        QCOMPARE(f.forms.size(), 1);
        QVERIFY(!f.forms.first().editMode);
        // The form request and the job sheet controller each carry an edit flag, and for a new job
        // card both must be off.
        QVERIFY(!f.home()->jobsheetController()->isEditMode.get());
        if (reloads > 0) {
            // Exactly one more request of each kind: a saved job card changes the totals as well
            // as the list, and a double reload would fail here.
            QVERIFY(spinUntil([&] {
                return f.requests("garage_shop_dashboard_overview") == overviews + 1 &&
                       f.requests("garage_shop_jobcard_list") == lists + 1;
            }));
            QCOMPARE(
                textOf(f.env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).last(), "page"),
                QStringLiteral("1"));
        } else {
            // Nothing can be awaited when nothing should happen. A full round trip gives a stray
            // request the time to arrive before the counts are compared.
            QVERIFY(f.env.server.roundTrip());
            QCOMPARE(f.requests("garage_shop_dashboard_overview"), overviews);
            QCOMPARE(f.requests("garage_shop_jobcard_list"), lists);
        }
    }

    // The counterpart of newJobCard: the ids 41 and 8 from the job list arrive as text, both edit
    // flags are on, and the form gets a callback for fetching the details.
    void openForEditing() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        f.home()->openJobCard(f.controller().jobList.at(0));
        QCOMPARE(f.forms.size(), 1);
        QVERIFY(f.forms.first().editMode);
        QCOMPARE(f.forms.first().jobSheetId, std::optional<QString>("41"));
        QCOMPARE(f.forms.first().vehicleId, std::optional<QString>("8"));
        QVERIFY(f.forms.first().onFetchJobSheetDetail);
        QVERIFY(f.home()->jobsheetController()->isEditMode.get());
    }

    // Without an opener of its own the home opens the "/jobsheet-form" page with the job card's
    // ids; a save (closing with true) reloads page 1.
    void openThroughTheJobSheetRoute() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        // The opener is static and is cleared after the fixture is built, so the call below finds
        // none and has to navigate.
        GarageHomeFrame::setJobCardFormOpener({});
        const int lists = f.requests("garage_shop_jobcard_list");
        f.home()->openJobCard(f.controller().jobList.at(0));
        QVERIFY(spinUntil(
            [&f] { return f.navigator.currentRoute() == QLatin1String("/jobsheet-form"); }));
        const QVariantMap arguments = f.navigator.arguments().toMap();
        QCOMPARE(arguments.value(QStringLiteral("jobSheetId")).toString(), QStringLiteral("41"));
        QCOMPARE(arguments.value(QStringLiteral("vehicleId")).toString(), QStringLiteral("8"));
        QCOMPARE(arguments.value(QStringLiteral("showVehicleSection")).toBool(), true);
        // The value passed to back() becomes the result of the page, which the home treats like
        // the result of a form opener.
        f.navigator.back(true);
        QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_list") == lists + 1; }));
    }

    // The "Appointment" tab clicked while the login type is still on its way lists the
    // appointments once it comes, without a refresh.
    void appointmentTabShownBeforeTheLoginType() {
        HomeFixture f(false);
        // The held answer keeps the login type open for as long as the test needs, instead of
        // relying on a slow reply.
        f.env.server.setAnswer(
            QStringLiteral("/api/user_login_type"),
            testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"login_type", "garage"}}))
                .heldBack());
        f.env.answer("garage_shop_book_appointment_list",
                     R"({"status": 1, "appointment_lists": [{"id": 7, "status": "Cancel"}]})");
        QVERIFY(f.loaded());
        // Makes sure the request is really waiting at the server; only then does the empty role
        // below mean "not known yet".
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/user_login_type"), 1));
        QVERIFY(f.controller().loginRole().isEmpty());
        corvane::GenericHome* tabs = f.home()->genericHome();
        QVERIFY(QTest::qWaitFor([&] { return tabs->chipBar()->chips().size() == 6; }));
        QTest::mouseClick(tabs->chipBar()->chips().at(2), Qt::LeftButton);
        QCOMPARE(tabs->activeTabIndex(), 2);
        QCoreApplication::processEvents();
        // With the role unknown the click changes the tab but must not send a request, even after
        // the pending events have run.
        QCOMPARE(f.requests("garage_shop_book_appointment_list"), 0);
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/user_login_type")));
        // Waits for the data and for the view, because the list can be filled before the page
        // switches to its rows.
        QVERIFY(spinUntil([&] {
            return f.controller().appointmentList.size() == 1 &&
                   tabs->page(2)->listState() == QStringLiteral("rows");
        }));
        // One request in total: the late role triggers the load once, and the earlier click adds
        // no second one.
        QCOMPARE(f.requests("garage_shop_book_appointment_list"), 1);
    }

    // Off the first sub-tab back returns to it and keeps the app; on it a second press within
    // 2 s leaves, one 2.5 s later asks again.
    void backButton() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        f.home()->genericHome()->changeTab(2);
        QCOMPARE(f.home()->currentSubTab()->get(), 2);
        // The task is started but not awaited yet. It needs the event turns and the clock step
        // below, and awaiting it here would block on a clock that only this test moves.
        auto leaving = corvane::GarageHome::handleBackButton();
        // The request steps away and back on the next turn, then settles on the fake clock.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        f.env.clock.advance(corvane::BackButtonHandler::tabRequestSettleMs);
        // False means the press was used up inside the app; true, at the end of the test, means
        // the app may close.
        QCOMPARE(runTask(std::move(leaving)), false);
        QCOMPARE(f.home()->genericHome()->activeTabIndex(), 0);
        QCOMPARE(f.home()->currentSubTab()->get(), 0);

        // On the first sub-tab this press counts as the first of a pair, so it shows the hint and
        // stays.
        QCOMPARE(runTask(corvane::GarageHome::handleBackButton()), false);
        QCOMPARE(f.overlays->toast() ? f.overlays->toast()->text() : QString(),
                 QStringLiteral("Press back again to exit"));
        // 2500 ms is past the 2000 ms window, so the next press starts a new pair. The one after
        // it comes 1500 ms later, inside the window, and leaves.
        f.env.clock.advance(2500);
        QCOMPARE(runTask(corvane::GarageHome::handleBackButton()), false);
        f.env.clock.advance(1500);
        QCOMPARE(runTask(corvane::GarageHome::handleBackButton()), true);
    }

    // The statics act on the live home of their class only.
    void staticsWithoutAHome() {
        // With no home alive the calls must simply return: back reports false, and scrolling and
        // refreshing have nothing to act on.
        QVERIFY(!corvane::GarageHome::current());
        QCOMPARE(runTask(corvane::GarageHome::handleBackButton()), false);
        corvane::GarageHome::scrollToTop();
        runTask(corvane::GarageHome::refresh());
        // A live employee home must not be mistaken for the owner's: each class tracks its own
        // current home.
        HomeFixture f(true);
        QVERIFY(corvane::EmployeeHome::current());
        QVERIFY(!corvane::GarageHome::current());
        QCOMPARE(runTask(corvane::GarageHome::handleBackButton()), false);
    }

private:
    // Taken from the helper at run time, so the order and wording follow it. The counts in
    // statusOptions_data are fixed numbers and have to be changed by hand when the list grows.
    static QStringList garageOptions() {
        QStringList out;
        for (const auto& entry : corvane::StatusListHelper::getJobCardStatusList())
            out.append(entry.value);
        return out;
    }
};

// Driven with the mouse: the rows and tiles as drawn.
class GarageHomeDrivenTest : public QObject {
    Q_OBJECT
private slots:
    // Waiting for both cards first makes sure the list has been drawn before the tiles are
    // searched.
    void rowsAndCustomerTile() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        QVERIFY(spinUntil([&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        corvane::StatCard* customer = nullptr;
        // The tile is recognised by its value, which works only while 9 is unique among 12, 31, 9
        // and "3 - 4500" in the overview.
        for (auto* card : f.shown<corvane::StatCard>())
            if (card->value() == QLatin1String("9"))
                customer = card;
        QVERIFY(customer);
        QTest::mouseClick(customer, Qt::LeftButton);
        QVERIFY(spinUntil(
            [&f] { return f.navigator.currentRoute() == QLatin1String("/customerlist"); }));
    }

    // PDF and print of a job card whose document links are still empty (the server makes
    // them later) say so; with a link the viewer opens.
    void documentButtonsWithoutALink_data() {
        // Each button reads its own link: the PDF button the invoice's and the print button the
        // job sheet's.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("linkKey");
        QTest::newRow("pdf") << "pdfViewButton"
                             << "invoice_url";
        QTest::newRow("print") << "printButton"
                               << "jobsheet_print_url";
    }
    void documentButtonsWithoutALink() {
        QFETCH(QString, button);
        QFETCH(QString, linkKey);
        HomeFixture f(false);
        QVERIFY(f.loaded());
        QVERIFY(spinUntil([&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        // Looks the button up anew on each call, because a reload can replace the cards and leave
        // an older pointer dangling.
        const auto buttonOf = [&f, &button](const QString& id) -> QWidget* {
            for (auto* card : f.shown<corvane::JobsheetCard>())
                if (card->id() == id)
                    return card->findChild<QWidget*>(button);
            return nullptr;
        };
        QWidget* pressed = buttonOf(QStringLiteral("41"));
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(spinUntil([&f] {
            return f.toast() == QLatin1String("No PDF is available for this job card yet");
        }));
        QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/garage"));

        // Reloaded with the link: the same press opens the viewer.
        QByteArray withLink = garagehometest::kJobList;
        // The search text must match the job list byte for byte, including the space after the
        // colon. If it does not, nothing is inserted and the wait for the link below times out.
        withLink.replace("\"job_card_number\": \"JC-41\",",
                         "\"job_card_number\": \"JC-41\", \"" + linkKey.toLatin1() +
                             "\": \"https://files.example/jc41.pdf\",");
        f.env.answer("garage_shop_jobcard_list", withLink);
        runTask(f.controller().refreshAllData());
        // First the link must be in the controller's data, then the card must be on screen; a
        // click before that would hit a row without a link.
        QVERIFY(spinUntil([&f, &linkKey] {
            const auto& job = f.controller().jobList.at(0);
            return (linkKey == QLatin1String("invoice_url") ? job.invoiceUrl : job.jobsheetPrintUrl)
                .has_value();
        }));
        QVERIFY(spinUntil([&] { return buttonOf(QStringLiteral("41")) != nullptr; }));
        QTest::mouseClick(buttonOf(QStringLiteral("41")), Qt::LeftButton);
        QVERIFY(spinUntil([&f] { return f.navigator.currentRoute() == "/pdf-viewer"; }));
    }

    // The owner clicks the first row's status chip, then "Ready": the change is posted.
    void statusChipPostsTheChoice() {
        HomeFixture f(false);
        QVERIFY(f.loaded());
        f.env.answer("garage_shop_jobcard_status_update", answerOf({{"status", 1}}));
        QVERIFY(spinUntil([&f] { return f.shown<corvane::StatusDropDownChip>().size() == 2; }));
        corvane::StatusDropDownChip* chip = nullptr;
        // A chip is matched to its job card by climbing its parents to the enclosing card, since
        // both rows show a chip of the same type.
        for (auto* shown : f.shown<corvane::StatusDropDownChip>()) {
            QWidget* up = shown->parentWidget();
            while (up && !qobject_cast<corvane::JobsheetCard*>(up))
                up = up->parentWidget();
            if (up && static_cast<corvane::JobsheetCard*>(up)->id() == QLatin1String("41"))
                chip = shown;
        }
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton);
        // The dialog opens only after a delay on the fake clock, so without this step the wait
        // below would never see it.
        f.env.clock.advance(corvane::StatusDropDownChip::openDelayMs);
        corvane::StatusSelectionDialog* dialog = nullptr;
        QVERIFY(spinUntil([&] {
            dialog = qobject_cast<corvane::StatusSelectionDialog*>(f.overlays->topModalContent());
            return dialog != nullptr;
        }));
        QWidget* ready = nullptr;
        // Cells are matched by the status value they stand for, so their position in the grid does
        // not matter.
        for (auto* cell : dialog->cells())
            if (cell->entry().value == QLatin1String("Ready"))
                ready = cell;
        QVERIFY(ready);
        QTest::mouseClick(ready, Qt::LeftButton);
        QVERIFY(spinUntil([&f] { return f.requests("garage_shop_jobcard_status_update") == 1; }));
        const auto sent =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_status_update")).last();
        QCOMPARE(textOf(sent, "jobsheet_id"), QStringLiteral("41"));
        QCOMPARE(textOf(sent, "status"), QStringLiteral("Ready"));
    }

    // An employee without CHANGE STATUS clicks the locked chip: nothing is sent.
    void lockedStatusChipSendsNothing() {
        // The employee starts without the permission, so the chips are locked with no further
        // setup.
        HomeFixture f(true);
        QVERIFY(f.loaded());
        QVERIFY(spinUntil([&f] { return f.shown<corvane::JobsheetCard>().size() == 2; }));
        const auto chips = f.shown<corvane::StatusDropDownChip>();
        // Guards the loop: with no chips at all it would run zero times and the test would pass
        // without checking anything.
        QVERIFY(!chips.isEmpty());
        for (auto* chip : chips) {
            QVERIFY(chip->isLocked());
            QTest::mouseClick(chip, Qt::LeftButton);
        }
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.overlays->modalCount(), 0);
        QCOMPARE(f.requests("garage_shop_jobcard_status_update"), 0);
    }
};

// Both classes are declared in this source file, so the moc output has to be included after them
// for their slots and meta objects to exist.
VELKORA_TEST(GarageHomeTest)
VELKORA_TEST(GarageHomeDrivenTest)
#include "tst_garage_home.moc"
