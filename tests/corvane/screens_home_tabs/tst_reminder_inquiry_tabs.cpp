/*
 * Runs the home screen's reminder and inquiry tabs against a fake API, a test window and a fake
 * URL launcher, for owners and employees of garage and shop businesses. A test builds a fixture,
 * sets filters or permission flags on its shared controllers, then asks for a tab, which is a
 * light object made from a context pointing back at them. Results are read from the requests the
 * fake server recorded, the toast text, the launched URLs or the controllers' own state. Work that
 * a tab starts without handing back a task is awaited by spinning until the expected change shows.
 * Rules that need no controller, such as titles and summaries, are checked through static calls
 * fed by data tables.
 */
#include "tab_fixtures.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/screens/home/inquiry_tab.h"
#include "corvane/screens/home/reminder_tab.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::EmployeePermissionController;
using corvane::GarageEmpHomeController;
using corvane::InquiryTab;
using corvane::ReminderTab;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using hometest::textOf;
using tabtest::Job;
using tabtest::Lead;
using testsupport::runTask;
using Permission = EmployeePermissionController::Permission;
using Flow = ReminderTab::Flow;

// QTest::addColumn and QFETCH pass values through Qt's metatype system, so enum and struct types
// used as columns have to be known to it. The macro specialises a Qt template and therefore stands
// at global scope, before the anonymous namespace.
Q_DECLARE_METATYPE(Flow)
Q_DECLARE_METATYPE(ReminderTab::Action)
Q_DECLARE_METATYPE(InquiryTab::Action)
Q_DECLARE_METATYPE(Permission)

namespace {

// Takes just the varying middle of the sentence. denial("view PDF") gives "Permission Denied: You
// do not have permission to view PDF. Please contact your administrator." The whole text is
// compared with the toast, so a change in wording or punctuation breaks every gate test.
QString denial(const QString& words) {
    return QStringLiteral("Permission Denied: You do not have permission to ") + words +
           QStringLiteral(". Please contact your administrator.");
}

// The home controller, the permissions and a window for toasts, for one tab test.
struct TabFixture {
    // Members are built from top to bottom and destroyed in reverse, so the fake API is in place
    // before the controllers are created and is still there while they are torn down. Keep it
    // first.
    ApiEnvironment env;
    AppWindow window;
    std::shared_ptr<GarageEmpHomeController> home = std::make_shared<GarageEmpHomeController>();
    std::shared_ptr<EmployeePermissionController> permissions =
        std::make_shared<EmployeePermissionController>();

    // Gives both list endpoints a default successful reply without rows, because Apply, Reset and
    // an accepted status change reload a list. Tests that post something else register their own
    // answer on top.
    TabFixture() {
        env.answer("garage_shop_jobcard_reminder_list", answerOf({{"status", 1}}));
        env.answer("lead_list", answerOf({{"status", 1}}));
    }

    // Tabs built from one fixture share its home controller, so a filter set or cleared through
    // one is seen by the next. An owner's tab gets null permissions, which means flags set on the
    // fixture affect employee tabs alone.
    [[nodiscard]] ReminderTab
    reminder(bool employee, ReminderTab::Business business = ReminderTab::Business::Garage,
             QString core = {}) {
        // The context holds a plain pointer to the fixture's window, so a tab must not outlive its
        // fixture. coreBusiness yields an engaged optional even when no core was given; it then
        // holds an empty string, not nullopt.
        return ReminderTab(ReminderTab::Context{
            .home = home,
            .permissions = employee ? permissions : nullptr,
            .employee = employee,
            .business = business,
            .coreBusiness = [core]() -> std::optional<QString> { return core; },
            .flow = {},
            .scrollPosition = {},
            .widget = &window.window});
    }
    [[nodiscard]] InquiryTab inquiry(bool employee,
                                     InquiryTab::Business business = InquiryTab::Business::Garage,
                                     bool product = false) {
        // Follows the same ownership as the reminder builder. The product flag is copied into the
        // callback, so it stays valid after this call returns and cannot change later for that
        // tab.
        return InquiryTab(InquiryTab::Context{.home = home,
                                              .permissions = employee ? permissions : nullptr,
                                              .employee = employee,
                                              .business = business,
                                              .isProductFlow = [product] { return product; },
                                              .scrollPosition = {},
                                              .widget = &window.window});
    }
};

} // namespace

class ReminderTabTest : public QObject {
    Q_OBJECT

private slots:
    // Subtitles are expected to have three entries in every row, with empty strings holding the
    // place of missing parts, so positions stay stable for whoever reads them.
    void shopTitleAndSubtitle_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<Flow>("flow");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("subtitle");
        // Each flow sets a single flag and leaves the others at their defaults, so a row exercises
        // one branch at a time. The title still depends on the record: under the garage flow a
        // product or a service can supply it too.
        const Flow garage{.garage = true};
        const Flow product{.product = true};
        const Flow service{.serviceOnly = true};
        const Flow laundry{.laundry = true};
        QTest::newRow("garage vehicle")
            << tabtest::kVehicle << garage << false << "KA01" << QStringList{"City", "VX", "Honda"};
        QTest::newRow("blank product falls to service")
            << tabtest::kBlankProduct << garage << false << "Wash" << QStringList{"", "", ""};
        QTest::newRow("product with brand")
            << tabtest::kProduct << garage << false << "Oil" << QStringList{"Castrol", "", ""};
        // Without a brand the first subtitle slot stays empty while the title is still the product
        // name, so a missing brand must not push the title to its "No Product" fallback.
        QTest::newRow("product business without brand")
            << tabtest::kProductNoBrand << product << false << "Oil" << QStringList{"", "", ""};
        QTest::newRow("product business without product")
            << tabtest::kNothing << product << true << "No Product" << QStringList{"", "", ""};
        QTest::newRow("service business without service")
            << tabtest::kNothing << service << false << "No Service" << QStringList{"", "", ""};
        QTest::newRow("garage without vehicle_info")
            << tabtest::kNothing << garage << false << "No Vehicle" << QStringList{"", "", ""};
        // For a laundry owner the title comes from the garments: none gives "Laundry Job", one
        // gives its name, and more give the first name plus the count of the rest, so four
        // garments read "Shirt (+3)" because 4 - 1 = 3.
        QTest::newRow("laundry owner, no garments")
            << tabtest::kGarments0 << laundry << false << "Laundry Job" << QStringList{"", "", ""};
        QTest::newRow("laundry owner, one garment")
            << tabtest::kGarments1 << laundry << false << "Shirt" << QStringList{"", "", ""};
        QTest::newRow("laundry owner, four garments")
            << tabtest::kGarments4 << laundry << false << "Shirt (+3)" << QStringList{"", "", ""};
        // A laundry employee gets vehicle wording instead: garments never appear in the title, and
        // a record without a vehicle reads "No Vehicle" even when it lists four garments. The same
        // records are used as for the owner, so the role alone makes the difference.
        QTest::newRow("laundry employee, no garments")
            << tabtest::kGarments0 << laundry << true << "KA01" << QStringList{"City", "", "Honda"};
        QTest::newRow("laundry employee, one garment")
            << tabtest::kGarments1 << laundry << true << "No Vehicle" << QStringList{"", "", ""};
        QTest::newRow("laundry employee, four garments")
            << tabtest::kGarments4 << laundry << true << "No Vehicle" << QStringList{"", "", ""};
    }
    void shopTitleAndSubtitle() {
        QFETCH(QByteArray, record);
        QFETCH(Flow, flow);
        QFETCH(bool, employee);
        QFETCH(QString, title);
        QFETCH(QStringList, subtitle);
        // Title and subtitle are static and depend on the record, the flow and the role, so no
        // fixture is needed. Both are checked from the same job to keep them in step.
        const Job job = tabtest::jobOf(record);
        QCOMPARE(ReminderTab::shopTitle(job, flow, employee), title);
        QCOMPARE(ReminderTab::shopSubtitle(job, flow, employee), subtitle);
    }

    void statusText_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("garage");
        QTest::newRow("reminder status")
            << QByteArray(R"({"reminder_status": "Closed", "status": "Pending"})") << "Closed"
            << "Closed";
        // An empty reminder_status is where the two businesses part: the shop treats it as missing
        // and falls back to status, giving "Pending", while the garage shows the empty text as it
        // is. With both keys absent the two agree on "Unknown".
        QTest::newRow("empty reminder status")
            << QByteArray(R"({"reminder_status": "", "status": "Pending"})") << "Pending"
            << "";
        QTest::newRow("both absent") << QByteArray("{}") << "Unknown"
                                     << "Unknown";
    }
    void statusText() {
        QFETCH(QByteArray, record);
        QFETCH(QString, shop);
        QFETCH(QString, garage);
        const Job job = tabtest::jobOf(record);
        QCOMPARE(ReminderTab::statusText(job, ReminderTab::Business::Shop), shop);
        QCOMPARE(ReminderTab::statusText(job, ReminderTab::Business::Garage), garage);
    }

    // Apply sends the selections with the shown search and range; the owner's Reset clears
    // everything, the employee's only the statuses.
    void filterRequests() {
        TabFixture f;
        GarageEmpHomeController& home = *f.home;
        home.reminderSearch.set(QStringLiteral("KA"));
        // The preset is run to its end before anything else, because the start date read below is
        // dereferenced and must already be set.
        runTask(home.handlePresetSelection(corvane::HomeDateTab::Reminder,
                                           QStringLiteral("Last 7 Days")));
        const QString start = home.reminderStartDate.get()->toString(QStringLiteral("yyyy-MM-dd"));
        home.selectedReminderPrePost.assignAll({QStringLiteral("Pre"), QStringLiteral("Post")});
        home.selectedReminderServices.assignAll({QStringLiteral("Service"), QStringLiteral("PUC")});
        home.selectedReminderStatuses.assignAll({QStringLiteral("Not Connected")});
        const ReminderTab owner = f.reminder(false);
        // Counted after the preset has finished, so a list request sent while choosing it cannot
        // be mistaken for the one that Apply sends.
        const auto before =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).size();
        owner.applyFilters();
        // applyFilters returns before its request has reached the server, so the test waits for
        // the count to grow. Reading last() straight away could return an older request.
        QVERIFY(hometest::spinUntil([&] {
            return f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).size() >
                   before;
        }));
        const auto apply =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).last();
        // Several selections travel as one comma-separated value. Pre/Post is lowered on the way,
        // so "Pre" and "Post" become "pre,post", while service names and statuses keep their case.
        QCOMPARE(textOf(apply, "reminder_pre_post"), QStringLiteral("pre,post"));
        QCOMPARE(textOf(apply, "service_name"), QStringLiteral("Service,PUC"));
        QCOMPARE(textOf(apply, "reminder_status"), QStringLiteral("Not Connected"));
        QCOMPARE(textOf(apply, "search"), QStringLiteral("KA"));
        QCOMPARE(textOf(apply, "start_date"), start);
        QVERIFY(!textOf(apply, "end_date").isEmpty());

        // This tab works on the same home as the owner's, so it starts from the filters just
        // applied. The two Pre/Post picks, the search and the date must survive the employee's
        // Reset.
        const ReminderTab employee = f.reminder(true);
        employee.resetFilters();
        QVERIFY(home.selectedReminderStatuses.isEmpty());
        QCOMPARE(home.selectedReminderPrePost.size(), 2);
        QCOMPARE(home.reminderSearch.get(), QStringLiteral("KA"));
        QVERIFY(home.reminderStartDate.get().has_value());
        // The last request so far carried "Not Connected", so an empty reminder_status can only
        // come from the request that Reset sends. That makes the condition a sound signal that the
        // new request has arrived.
        QVERIFY(hometest::spinUntil([&] {
            return textOf(
                       f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).last(),
                       "reminder_status")
                .isEmpty();
        }));
        const auto reset =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).last();
        QCOMPARE(textOf(reset, "start_date"), start);
        QCOMPARE(textOf(reset, "search"), QStringLiteral("KA"));

        // The owner's Reset may finish later, so the test waits for the search to empty. The other
        // filters are checked right after that without waiting, which requires them to be cleared
        // by then as well.
        owner.resetFilters();
        QVERIFY(hometest::spinUntil([&] { return home.reminderSearch.get().isEmpty(); }));
        QVERIFY(home.selectedReminderPrePost.isEmpty());
        QVERIFY(home.selectedReminderServices.isEmpty());
        QVERIFY(!home.reminderStartDate.get().has_value());
    }

    // The business column is an int: 0 stands for Garage and 1 for Shop. "Reminder Type" is shown
    // to the garage owner alone, and a shop employee is left with the status section.
    void filterSections_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<int>("business");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("garage owner")
            << false << 0 << QStringList{"Pre/Post", "Reminder Type", "Status Type"};
        QTest::newRow("garage employee") << true << 0 << QStringList{"Pre/Post", "Status Type"};
        QTest::newRow("shop owner") << false << 1 << QStringList{"Pre/Post", "Status Type"};
        QTest::newRow("shop employee") << true << 1 << QStringList{"Status Type"};
    }
    void filterSections() {
        QFETCH(bool, employee);
        QFETCH(int, business);
        QFETCH(QStringList, titles);
        TabFixture f;
        // filterTabs is called on a temporary tab and its result is kept by value, so the sections
        // stay usable after the tab is gone. The status section comes last in every row, which is
        // why last() is used below.
        const auto tabs = f.reminder(employee, business ? ReminderTab::Business::Shop
                                                        : ReminderTab::Business::Garage)
                              .filterTabs();
        QStringList shown;
        for (const auto& tab : tabs)
            shown.append(tab.title);
        QCOMPARE(shown, titles);
        // No overview yet: no numbers.
        QVERIFY(!tabs.last().optionCounts.has_value());
        if (business) {
            QCOMPARE(tabs.last().options, (QStringList{"All", "Pending", "Follow Up", "Closed",
                                                       "Not Interested", "Call Back"}));
        }
    }

    // Counts in the status section come from the dashboard overview held by the home controller,
    // so the login type and the overview are set before the sections are built.
    void counts() {
        TabFixture f;
        f.home->loginTypeData.set(hometest::loginAs("garage"));
        corvane::GarageShopDashBoardOverViewEntity overview;
        overview.remainingJobsheetStatusCounts =
            corvane::GarageShopDashBoardOverViewRemainingJobsheetStatusCounts::fromJson(
                boost::json::parse(R"({"Not Connected": 2, "Service Done": 5})").as_object());
        f.home->dashboardOverview.set(overview);
        const auto counts = f.reminder(false).filterTabs().last().optionCounts;
        QVERIFY(counts.has_value());
        // Keys are looked up in lower case although the overview spells them "Not Connected". The
        // -1 default tells a missing key from a zero: "job created" is absent from the JSON yet
        // must be present here with 0. "all" is the sum, 2 + 5 = 7.
        QCOMPARE(counts->value(QStringLiteral("not connected")), 2);
        QCOMPARE(counts->value(QStringLiteral("job created"), -1), 0);
        QCOMPARE(counts->value(QStringLiteral("all")), 7);
    }

    // Each employee gate refused shows its words and does nothing else.
    void employeeGates_data() {
        QTest::addColumn<ReminderTab::Action>("action");
        QTest::addColumn<QString>("words");
        QTest::newRow("call") << ReminderTab::Action::Call << "call customers";
        QTest::newRow("whatsapp") << ReminderTab::Action::WhatsApp << "send WhatsApp messages";
        QTest::newRow("pdf") << ReminderTab::Action::PdfView << "view PDF";
        QTest::newRow("history") << ReminderTab::Action::History << "view history";
        QTest::newRow("activity") << ReminderTab::Action::Activity << "view activity";
    }
    void employeeGates() {
        QFETCH(ReminderTab::Action, action);
        QFETCH(QString, words);
        for (const auto business : {ReminderTab::Business::Garage, ReminderTab::Business::Shop}) {
            // A fresh fixture per business keeps a toast left by the garage pass from satisfying
            // the shop pass. No flag is granted, so the check rests on permissions being refused
            // by default.
            TabFixture f;
            // The history check is its own even while ACTIVITY is held.
            if (action == ReminderTab::Action::History)
                f.permissions->flag(Permission::Activity).set(true);
            // Covers requests to any endpoint, not just the ones tied to the action, so a refused
            // action that still fetched something would be caught.
            const int before = int(f.env.server.requests().size());
            runTask(f.reminder(true, business).run(action, tabtest::jobOf(tabtest::kVehicle)));
            QCOMPARE(f.window.toast(), denial(words));
            QCOMPARE(int(f.env.server.requests().size()), before);
        }
    }

    // The number dialled from a reminder or a lead: the shop owner's with the country code,
    // everyone else's without.
    void callNumbers_data() {
        QTest::addColumn<bool>("inquiry");
        QTest::addColumn<bool>("shop");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("dialled");
        // Builds eight rows from two tabs, two businesses and two roles. Only the shop owner's
        // number gets the country code in front: "91" and "9820012345" become "919820012345". The
        // tab name is put into the row name so that names stay distinct.
        for (const bool inquiry : {false, true}) {
            const char* tab = inquiry ? "lead" : "reminder";
            QTest::addRow("%s, garage owner", tab) << inquiry << false << false << "9820012345";
            QTest::addRow("%s, garage employee", tab) << inquiry << false << true << "9820012345";
            QTest::addRow("%s, shop owner", tab) << inquiry << true << false << "919820012345";
            QTest::addRow("%s, shop employee", tab) << inquiry << true << true << "9820012345";
        }
    }
    void callNumbers() {
        QFETCH(bool, inquiry);
        QFETCH(bool, shop);
        QFETCH(bool, employee);
        QFETCH(QString, dialled);
        TabFixture f;
        // Needed for the employee rows, which would otherwise stop at the permission gate and
        // launch nothing. Owner rows ignore it, as their context has no permissions.
        f.permissions->flag(Permission::CallToCustomer).set(true);
        if (inquiry) {
            runTask(f.inquiry(employee,
                              shop ? InquiryTab::Business::Shop : InquiryTab::Business::Garage)
                        .run(InquiryTab::Action::Call,
                             tabtest::leadOf(
                                 R"({"id": 3, "countryCode": "91", "phoneno": "9820012345"})")));
        } else {
            // A reminder keeps the phone number inside its nested shopcustomer object, while a
            // lead has it at the top level. Both shapes must lead to the same dialled number.
            runTask(
                f.reminder(employee,
                           shop ? ReminderTab::Business::Shop : ReminderTab::Business::Garage)
                    .run(
                        ReminderTab::Action::Call,
                        tabtest::jobOf(
                            R"({"id": 3, "shopcustomer": {"countryCode": "91", "phoneno": "9820012345"}})")));
        }
        // Exactly one launch is required before first() is read. The path of the launched URL is
        // the bare number, without its scheme.
        const QList<QUrl>& launched = f.env.fakes.urlLauncher->launched();
        QCOMPARE(launched.size(), 1);
        QCOMPARE(launched.first().path(), dialled);
    }

    // Owners pass no permission gate, so what stops them here is missing data, and each action has
    // its own message: History needs a vehicle, Activity needs an id.
    void ownerActions_data() {
        QTest::addColumn<ReminderTab::Action>("action");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("toast");
        QTest::newRow("history without vehicle")
            << ReminderTab::Action::History << tabtest::kNothing
            << "No vehicle data available for this reminder";
        QTest::newRow("activity without id") << ReminderTab::Action::Activity << QByteArray("{}")
                                             << "No data available for activity";
    }
    void ownerActions() {
        QFETCH(ReminderTab::Action, action);
        QFETCH(QByteArray, record);
        QFETCH(QString, toast);
        TabFixture f;
        runTask(f.reminder(false).run(action, tabtest::jobOf(record)));
        QCOMPARE(f.window.toast(), toast);
    }

    // With this core business, History is withheld from the shop employee but still offered to the
    // owner, so the rule depends on role and core business together.
    void shopEmployeeOfProductBusinessHasNoHistory() {
        TabFixture f;
        QVERIFY(!f.reminder(true, ReminderTab::Business::Shop, QStringLiteral("MOBILE REPAIR SHOP"))
                     .offers(ReminderTab::Action::History));
        QVERIFY(f.reminder(false, ReminderTab::Business::Shop, QStringLiteral("MOBILE REPAIR SHOP"))
                    .offers(ReminderTab::Action::History));
    }

    // A status picked without CHANGE STATUS is refused before anything is posted; a refused
    // answer keeps the row's status; an accepted one writes it and reloads.
    void statusChange_data() {
        // granted matters in the employee rows alone, since an owner's tab has no permissions
        // object. posted is the number of update requests expected: 0 when the gate refuses, 1
        // when the server is asked, whatever it answers.
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("rowStatus");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("toast");
        const QByteArray ok = answerOf({{"status", 1}});
        const QByteArray no = answerOf({{"status", 0}, {"message", "Locked"}});
        const QByteArray bare = answerOf({{"status", 0}});
        QTest::newRow("owner accepted") << false << false << ok << "Closed" << 1 << "";
        QTest::newRow("owner refused") << false << false << no << "Pending" << 1 << "Locked";
        QTest::newRow("owner refused without a message")
            << false << false << bare << "Pending" << 1 << "Failed to update status";
        QTest::newRow("employee without permission")
            << true << false << ok << "Pending" << 0 << denial("change status");
        QTest::newRow("employee accepted") << true << true << ok << "Closed" << 1 << "";
    }
    void statusChange() {
        QFETCH(bool, employee);
        QFETCH(bool, granted);
        QFETCH(QByteArray, answer);
        QFETCH(QString, rowStatus);
        QFETCH(int, posted);
        QFETCH(QString, toast);
        TabFixture f;
        f.env.answer("garage_shop_jobcard_reminder_status_update", answer);
        f.permissions->flag(Permission::ChangeStatus).set(granted);
        // The row's id 4 matches the "4" passed to changeStatus below. It starts as "Pending", so
        // a refused change can be told from an accepted one.
        f.home->reminders.items.assignAll(
            {Job{.id = 4, .reminderStatus = QStringLiteral("Pending")}});
        // Taken before the change so that both outcomes can be judged against it: still equal
        // after a refusal, greater after an accepted change.
        const auto listed =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).size();
        bool threw = false;
        try {
            runTask(
                f.reminder(employee).changeStatus(QStringLiteral("4"), QStringLiteral("Closed")));
        } catch (const std::exception&) {
            threw = true;
        }
        // Refusal is reported to the caller by an exception as well as by a toast, whether it
        // comes from the permission gate or the server. A row expecting "Closed" therefore expects
        // no throw, and one expecting "Pending" expects one.
        QCOMPARE(threw, rowStatus != QStringLiteral("Closed"));
        QCOMPARE(
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_status_update")).size(),
            posted);
        // An empty toast column means that the toast is not checked for that row, not that none
        // may appear.
        if (!toast.isEmpty())
            QCOMPARE(f.window.toast(), toast);
        if (threw) {
            QCOMPARE(f.home->reminders.items.at(0).reminderStatus, rowStatus);
            // Not accepted: no reload either.
            QCOMPARE(f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).size(),
                     listed);
        } else {
            // Accepted: the list reloads quietly.
            QVERIFY(hometest::spinUntil([&] {
                return f.env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list"))
                           .size() > listed;
            }));
        }
    }

    void lockedStatusOnTheEmployeeCard() {
        TabFixture f;
        // The tab is a temporary that is gone once the configuration has been returned, yet the
        // tap callback is invoked afterwards. The callback must therefore not reach back into the
        // tab object itself.
        const auto config = f.reminder(true).cardConfig(0, tabtest::jobOf(tabtest::kVehicle));
        QVERIFY(config.isStatusDisabled);
        config.onStatusDisabledTap();
        QCOMPARE(f.window.toast(), denial(QStringLiteral("change status")));
        QVERIFY(
            !f.reminder(false).cardConfig(0, tabtest::jobOf(tabtest::kVehicle)).isStatusDisabled);
    }
};

class InquiryTabTest : public QObject {
    Q_OBJECT

private slots:
    // The summary joins brand, name and number of the first vehicle, skipping missing parts, and
    // appends "+N more" with N being the list size less one. Three vehicles give "+2 more",
    // whether or not the others hold any data.
    void vehicleSummary_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << QByteArray(R"({"vehicle_list": []})") << "";
        QTest::newRow("absent") << QByteArray("{}") << "";
        QTest::newRow("one")
            << QByteArray(
                   R"({"vehicle_list": [{"company_brand": "Honda", "vehicle_name": "City", "vehicle_number": "KA01"}]})")
            << "Honda City KA01";
        QTest::newRow("three, first with the number only")
            << QByteArray(R"({"vehicle_list": [{"vehicle_number": "KA01"}, {}, {}]})")
            << "KA01 +2 more";
        QTest::newRow("one empty") << QByteArray(R"({"vehicle_list": [{}]})") << "";
        // An empty first vehicle still tells how many follow, with the leading blank.
        QTest::newRow("three, first empty")
            << QByteArray(R"({"vehicle_list": [{}, {"vehicle_number": "KA02"}, {}]})")
            << " +2 more";
        QTest::newRow("two, first with brand, name and number")
            << QByteArray(
                   R"({"vehicle_list": [{"company_brand": "Honda", "vehicle_name": "City", "vehicle_number": "KA01"}, {}]})")
            << "Honda City KA01 +1 more";
    }
    void vehicleSummary() {
        QFETCH(QByteArray, record);
        QFETCH(QString, summary);
        // An absent summary and an empty one both compare as empty text here, so the table makes
        // no difference between them.
        QCOMPARE(InquiryTab::vehicleSummary(tabtest::leadOf(record)).value_or(QString()), summary);
    }

    // A lead without a status shows "Pending" to a garage employee alone; owners and shop
    // employees get an empty string. The default lead keeps the status unset.
    void statusPerRole() {
        TabFixture f;
        const Lead lead;
        QCOMPARE(f.inquiry(false).statusOf(lead), QString());
        QCOMPARE(f.inquiry(true).statusOf(lead), QStringLiteral("Pending"));
        QCOMPARE(f.inquiry(false, InquiryTab::Business::Shop).statusOf(lead), QString());
        QCOMPARE(f.inquiry(true, InquiryTab::Business::Shop).statusOf(lead), QString());
    }

    // Whether History is offered and whether it may run are separate questions: a garage employee
    // sees it without holding any permission, and is refused when it runs.
    void historyOffer() {
        TabFixture f;
        QVERIFY(!f.inquiry(false).offers(InquiryTab::Action::History));
        QVERIFY(f.inquiry(true).offers(InquiryTab::Action::History));
        QVERIFY(
            !f.inquiry(true, InquiryTab::Business::Shop, true).offers(InquiryTab::Action::History));
        // Holding Activity does not open History, which has its own ViewHistory flag. Once that is
        // granted the gate lets the call through, and the toast changes to the missing-data
        // message, since this lead has nothing but an id.
        f.permissions->flag(Permission::Activity).set(true);
        runTask(f.inquiry(true).run(InquiryTab::Action::History, Lead{.id = 3}));
        QCOMPARE(f.window.toast(), denial(QStringLiteral("view history")));
        f.permissions->flag(Permission::ViewHistory).set(true);
        runTask(f.inquiry(true).run(InquiryTab::Action::History, Lead{.id = 3}));
        QCOMPARE(f.window.toast(), QStringLiteral("No data available for history"));
    }

    void employeeGates_data() {
        QTest::addColumn<InquiryTab::Action>("action");
        QTest::addColumn<QString>("words");
        QTest::newRow("call") << InquiryTab::Action::Call << "call customers";
        QTest::newRow("whatsapp") << InquiryTab::Action::WhatsApp << "send WhatsApp messages";
        QTest::newRow("email") << InquiryTab::Action::Email << "send email";
        QTest::newRow("activity") << InquiryTab::Action::Activity << "view activity";
    }
    void employeeGates() {
        QFETCH(InquiryTab::Action, action);
        QFETCH(QString, words);
        TabFixture f;
        const int before = int(f.env.server.requests().size());
        // The lead has an id, a phone number and an email, so a refusal must come from the
        // permission and not from missing contact data.
        runTask(f.inquiry(true).run(action, Lead{.id = 3, .phoneno = "98200", .email = "a@b.in"}));
        QCOMPARE(f.window.toast(), denial(words));
        QCOMPARE(int(f.env.server.requests().size()), before);
    }

    // Apply, Reset and the reload after the customer form (closed without a save) send the
    // shown search and range, on the owner's and the employee's homes.
    void reloadsSendSearchAndRange_data() {
        // how selects the trigger in the switch below: 0 reloads as Apply does, 1 resets the
        // filters, 2 opens the customer form. Reset is run as an employee, whose search and dates
        // are kept.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("employee");
        QTest::newRow("apply") << 0 << false;
        QTest::newRow("reset, employee") << 1 << true;
        QTest::newRow("add customer") << 2 << false;
        QTest::newRow("add customer, employee") << 2 << true;
    }
    void reloadsSendSearchAndRange() {
        QFETCH(int, how);
        QFETCH(bool, employee);
        TabFixture f;
        GarageEmpHomeController& home = *f.home;
        // These values are set directly on the controller and must not send a request of their
        // own, as the test later expects exactly one lead_list request.
        home.leadSearch.set(QStringLiteral("Ravi"));
        home.leadStartDate.set(QDate(2024, 2, 1));
        home.leadEndDate.set(QDate(2024, 2, 29));
        home.selectedLeadStatuses.assignAll({QStringLiteral("Closed")});
        const InquiryTab tab = f.inquiry(employee);
        int closed = 0;
        switch (how) {
        case 0:
            tab.reloadShown();
            break;
        case 1:
            tab.resetFilters();
            break;
        default:
            InquiryTab::setCustomerFormOpener([&closed]() -> QCoro::Task<QVariant> {
                ++closed;
                co_return QVariant();
            });
            runTask(tab.addCustomer());
            // Must be cleared after the task has run and before this function ends: the lambda
            // refers to the local counter, and a later test that opened the form would otherwise
            // reach a dead variable.
            InquiryTab::setCustomerFormOpener({});
            QCOMPARE(closed, 1);
            break;
        }
        QVERIFY(hometest::spinUntil(
            [&] { return !f.env.requestsTo(QStringLiteral("lead_list")).isEmpty(); }));
        const auto requests = f.env.requestsTo(QStringLiteral("lead_list"));
        // One trigger must cause one reload, so a duplicate request that has already arrived fails
        // here even when its contents are right.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(textOf(requests.last(), "search"), QStringLiteral("Ravi"));
        QCOMPARE(textOf(requests.last(), "start_date"), QStringLiteral("2024-02-01"));
        QCOMPARE(textOf(requests.last(), "end_date"), QStringLiteral("2024-02-29"));
        // Reset drops the status filter and keeps search and range, so its request has no status
        // text. The other triggers still send "Closed".
        QCOMPARE(textOf(requests.last(), "status"),
                 how == 1 ? QString() : QStringLiteral("Closed"));
    }

    // The gate must stop the change before the server is involved: the caller gets an exception,
    // the user gets the toast, and no update request is recorded.
    void leadStatusRefusedBeforePosting() {
        TabFixture f;
        bool threw = false;
        try {
            runTask(f.inquiry(true).changeStatus(QStringLiteral("3"), QStringLiteral("Closed")));
        } catch (const std::exception&) {
            threw = true;
        }
        QVERIFY(threw);
        QCOMPARE(f.window.toast(), denial(QStringLiteral("change status")));
        QVERIFY(f.env.requestsTo(QStringLiteral("lead_status_update")).isEmpty());
    }

    // Fixed texts of the tab descriptions. The shop's reminder title differs by role, plural
    // "Reminders" for the owner and singular "Reminder" for the employee, so the two cannot be
    // merged into one constant.
    void description() {
        TabFixture f;
        const auto c = f.inquiry(false).config();
        QCOMPARE(c.title, QStringLiteral("Inquiry"));
        QCOMPARE(c.addButtonLabel.value_or(QString()), QStringLiteral("Add Customer"));
        QCOMPARE(c.emptyMessage, QStringLiteral("No Inquiries Found"));
        QCOMPARE(c.filterTabs->size(), 1);
        QCOMPARE(f.reminder(false, ReminderTab::Business::Shop).config().title,
                 QStringLiteral("Reminders"));
        QCOMPARE(f.reminder(true, ReminderTab::Business::Shop).config().title,
                 QStringLiteral("Reminder"));
    }
};

// Both classes need registering to be run. As they use Q_OBJECT inside a source file, the
// generated moc file has to be included after their definitions.
VELKORA_TEST(ReminderTabTest)
VELKORA_TEST(InquiryTabTest)
#include "tst_reminder_inquiry_tabs.moc"
