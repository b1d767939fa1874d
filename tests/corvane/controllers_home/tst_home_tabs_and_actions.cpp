#include "home_test_support.h"

#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageEmpHomeController;
using corvane::HomeDateTab;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using hometest::JsonObject;
using hometest::rows;
using hometest::str;
using hometest::textOf;
using testsupport::runTask;

namespace {

using DateOperation = void (GarageEmpHomeController::*)();

struct TabRange {
    platform::state::Rx<std::optional<QDate>> GarageEmpHomeController::*start;
    platform::state::Rx<std::optional<QDate>> GarageEmpHomeController::*end;
    platform::state::Rx<QString> GarageEmpHomeController::*label;
};

TabRange rangeOf(HomeDateTab tab) {
    using H = GarageEmpHomeController;
    switch (tab) {
    case HomeDateTab::Job:
        return {&H::jobStartDate, &H::jobEndDate, &H::jobPresetLabel};
    case HomeDateTab::Reminder:
        return {&H::reminderStartDate, &H::reminderEndDate, &H::reminderPresetLabel};
    case HomeDateTab::Appointment:
        return {&H::appointmentStartDate, &H::appointmentEndDate, &H::appointmentPresetLabel};
    case HomeDateTab::Salesmen:
        return {&H::salesmenStartDate, &H::salesmenEndDate, &H::salesmenPresetLabel};
    case HomeDateTab::Lead:
        break;
    }
    return {&H::leadStartDate, &H::leadEndDate, &H::leadPresetLabel};
}

QString listEndpointOf(HomeDateTab tab) {
    switch (tab) {
    case HomeDateTab::Job:
        return QStringLiteral("garage_shop_jobcard_list");
    case HomeDateTab::Reminder:
        return QStringLiteral("garage_shop_jobcard_reminder_list");
    case HomeDateTab::Appointment:
        return QStringLiteral("garage_shop_book_appointment_list");
    case HomeDateTab::Salesmen:
        return QStringLiteral("salesmen_access_list");
    case HomeDateTab::Lead:
        break;
    }
    return QStringLiteral("lead_list");
}

} // namespace

Q_DECLARE_METATYPE(corvane::HomeDateTab)
Q_DECLARE_METATYPE(DateOperation)

// Which tab loads which list for each role, and when.
class HomeTabsTest : public QObject {
    Q_OBJECT
private slots:
    void tabRules_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("endpoints");
        const QStringList overview{"garage_shop_dashboard_overview", "garage_shop_jobcard_list"};
        const QStringList none;
        QTest::newRow("garage 0") << "garage" << 0 << overview;
        QTest::newRow("garage 1") << "garage" << 1
                                  << QStringList{"garage_shop_jobcard_reminder_list"};
        QTest::newRow("garage 2") << "garage" << 2
                                  << QStringList{"garage_shop_book_appointment_list"};
        QTest::newRow("garage 3") << "garage" << 3 << QStringList{"lead_list"};
        QTest::newRow("garage 4") << "garage" << 4 << QStringList{"salesmen_access_list"};
        QTest::newRow("garage 5") << "garage" << 5 << QStringList{"order_list"};
        QTest::newRow("garage employee 2")
            << "garage_employee" << 2 << QStringList{"garage_shop_book_appointment_list"};
        QTest::newRow("shop 2") << "shop" << 2 << QStringList{"lead_list"};
        QTest::newRow("shop 3") << "shop" << 3 << QStringList{"salesmen_access_list"};
        QTest::newRow("shop 4") << "shop" << 4 << QStringList{"order_list"};
        QTest::newRow("shop 5") << "shop" << 5 << none;
        QTest::newRow("shop employee 2") << "shop_employee" << 2 << QStringList{"lead_list"};
        QTest::newRow("shop employee 3") << "shop_employee" << 3 << QStringList{"order_list"};
        QTest::newRow("shop employee 4") << "shop_employee" << 4 << none;
        QTest::newRow("no role 1") << "" << 1 << QStringList{"garage_shop_jobcard_reminder_list"};
        QTest::newRow("no role 2") << "" << 2 << none;
        QTest::newRow("no role 3") << "" << 3 << none;
        QTest::newRow("no role 4") << "" << 4 << QStringList{"order_list"};
        QTest::newRow("no role 5") << "" << 5 << none;
    }
    void tabRules() {
        QFETCH(QString, role);
        QFETCH(int, index);
        QFETCH(QStringList, endpoints);
        ApiEnvironment env;
        GarageEmpHomeController home;
        if (!role.isEmpty())
            home.loginTypeData.set(hometest::loginAs(role.toLatin1().constData()));
        runTask(home.loadTabDataIfNeeded(index));
        QStringList called = env.endpointsCalled();
        called.sort();
        QStringList expected = endpoints;
        expected.sort();
        QCOMPARE(called, expected);
        // The refresh of a tab asks for the same lists.
        env.server.reset();
        runTask(home.refreshTabData(index));
        called = env.endpointsCalled();
        called.sort();
        QCOMPARE(called, expected);
    }

    // A tab shown before the login type came loads what the role's rule loads once the role
    // is known, and is marked loaded only then (marked at once, it stayed empty until a
    // refresh).
    void tabShownBeforeTheRoleLoadsOnceTheRoleComes_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList none;
        const QStringList orders{"order_list"};
        QTest::newRow("garage appointments")
            << "garage" << 2 << none << QStringList{"garage_shop_book_appointment_list"};
        QTest::newRow("garage leads") << "garage" << 3 << none << QStringList{"lead_list"};
        // Index 4 loads the order list without a role; a garage's tab 4 is salesman access.
        QTest::newRow("garage salesmen access")
            << "garage" << 4 << orders << QStringList{"salesmen_access_list"};
        QTest::newRow("garage orders") << "garage" << 5 << none << orders;
        QTest::newRow("shop orders loaded already") << "shop" << 4 << orders << none;
        QTest::newRow("shop employee orders") << "shop_employee" << 3 << none << orders;
        QTest::newRow("shop tab 5 names no list") << "shop" << 5 << none << none;
    }
    void tabShownBeforeTheRoleLoadsOnceTheRoleComes() {
        QFETCH(QString, role);
        QFETCH(int, index);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        ApiEnvironment env;
        env.answer("order_list", answerOf({{"status", 1}, {"orders", rows(1)}}));
        GarageEmpHomeController home;
        runTask(home.loadTabDataIfNeeded(index));
        QCOMPARE(env.endpointsCalled(), before);
        env.server.reset();
        env.answer("order_list", answerOf({{"status", 1}, {"orders", rows(1)}}));
        home.loginTypeData.set(hometest::loginAs(role.toLatin1().constData()));
        QVERIFY(hometest::spinUntil([&] { return env.endpointsCalled() == after; }, 5000));
        // The order tab loads while its list is empty: its answer is in before it is shown again.
        QVERIFY(hometest::spinUntil(
            [&] {
                return !after.contains(QStringLiteral("order_list")) || !home.orderList.isEmpty();
            },
            5000));
        // Shown again, the tab fetches nothing more; another role answer loads nothing again.
        runTask(home.loadTabDataIfNeeded(index));
        home.loginTypeData.set(hometest::loginAs(role.toLatin1().constData()));
        QCoreApplication::processEvents();
        QCOMPARE(env.endpointsCalled(), after);
    }

    void tabLoadsOnceUntilEverythingIsRefreshed() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        home.loginTypeData.set(hometest::loginAs("garage"));
        home.isInitialLoading.set(false);
        runTask(home.loadTabDataIfNeeded(2));
        runTask(home.loadTabDataIfNeeded(2));
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_book_appointment_list")).size(), 1);
        runTask(home.refreshAllData());
        QCOMPARE(home.loadedTabs, QSet<int>({0}));
        runTask(home.loadTabDataIfNeeded(2));
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_book_appointment_list")).size(), 2);
    }

    void orderTabLoadsWhileEmpty() {
        ApiEnvironment env;
        env.answer("order_list",
                   answerOf({{"status", 1}, {"orders", rows(2)}, {"total_pages", 3}}));
        GarageEmpHomeController home;
        home.loginTypeData.set(hometest::loginAs("shop"));
        home.orderStatus.set(QStringLiteral("Pending"));
        home.setJobPresetToday();
        runTask(home.loadTabDataIfNeeded(4));
        QCOMPARE(home.orderList.size(), 2);
        QCOMPARE(home.hasMoreOrders.get(), true);
        const auto request = env.server.lastRequest();
        QCOMPARE(hometest::keysOf(request), QStringList({"page", "status", "order_type"}));
        QCOMPARE(textOf(request, "status"), QStringLiteral("Pending"));
        QCOMPARE(textOf(request, "order_type"), QStringLiteral("order"));
        runTask(home.loadTabDataIfNeeded(4));
        QCOMPARE(env.requestsTo(QStringLiteral("order_list")).size(), 1);
    }

    void orderPaging() {
        ApiEnvironment env;
        env.server.queueAnswers(
            QStringLiteral("/api/order_list"),
            {testsupport::FakeAnswer::json(
                 answerOf({{"status", 1}, {"orders", rows(2)}, {"total_pages", 2}})),
             testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"orders", rows(1, 9)}})),
             testsupport::FakeAnswer::json(answerOf({{"status", 1}, {"orders", rows(1)}}))});
        GarageEmpHomeController home;
        runTask(home.fetchOrderList({.reset = true}));
        runTask(home.loadMoreOrders());
        QCOMPARE(home.orderList.size(), 3);
        QCOMPARE(home.orderPage.get(), 2);
        // Without "total_pages" the total is 1.
        QCOMPARE(home.hasMoreOrders.get(), false);
        QCOMPARE(home.isLoadingMoreOrders.get(), false);
        runTask(home.loadMoreOrders());
        QCOMPARE(env.requestsTo(QStringLiteral("order_list")).size(), 2);
    }
};

// The date bars of the five tabs.
class HomeDateFilterTest : public QObject {
    Q_OBJECT
private slots:
    void presetSettersFillTheirTab_data() {
        QTest::addColumn<HomeDateTab>("tab");
        QTest::addColumn<DateOperation>("setter");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("label");
        using H = GarageEmpHomeController;
        QTest::newRow("job last 7 days")
            << HomeDateTab::Job << DateOperation(&H::setJobPresetLast7Days) << QDate(2024, 2, 24)
            << QDate(2024, 3, 1) << "Last 7 Days";
        QTest::newRow("reminder last month")
            << HomeDateTab::Reminder << DateOperation(&H::setReminderPresetLastMonth)
            << QDate(2024, 2, 1) << QDate(2024, 2, 29) << "Last Month";
        QTest::newRow("appointment yesterday")
            << HomeDateTab::Appointment << DateOperation(&H::setAppointmentPresetYesterday)
            << QDate(2024, 2, 29) << QDate(2024, 2, 29) << "Yesterday";
        QTest::newRow("salesmen this month")
            << HomeDateTab::Salesmen << DateOperation(&H::setSalesmenPresetThisMonth)
            << QDate(2024, 3, 1) << QDate(2024, 3, 31) << "This Month";
        QTest::newRow("lead last 30 days")
            << HomeDateTab::Lead << DateOperation(&H::setLeadPresetLast30Days) << QDate(2024, 2, 1)
            << QDate(2024, 3, 1) << "Last 30 Days";
        QTest::newRow("lead today") << HomeDateTab::Lead << DateOperation(&H::setLeadPresetToday)
                                    << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "Today";
    }
    void presetSettersFillTheirTab() {
        QFETCH(HomeDateTab, tab);
        QFETCH(DateOperation, setter);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, label);
        ApiEnvironment env;
        GarageEmpHomeController home;
        (home.*setter)();
        const TabRange range = rangeOf(tab);
        QCOMPARE((home.*range.start).get(), std::optional<QDate>(start));
        QCOMPARE((home.*range.end).get(), std::optional<QDate>(end));
        QCOMPARE((home.*range.label).get(), label);
        QCOMPARE(env.server.requests().size(), 0);
    }

    void applyingTheJobRangeFiltersOverviewAndJobs() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        home.jobPage.set(4);
        home.hasMoreJobs.set(false);
        runTask(home.handleJobPresetSelection(QStringLiteral("Last 7 Days")));
        for (const char* endpoint :
             {"garage_shop_dashboard_overview", "garage_shop_jobcard_list"}) {
            const auto request = env.requestsTo(QString::fromLatin1(endpoint)).last();
            QCOMPARE(textOf(request, "start_date"), QStringLiteral("2024-02-24"));
            QCOMPARE(textOf(request, "end_date"), QStringLiteral("2024-03-01"));
        }
        QCOMPARE(home.jobPage.get(), 1);
        QCOMPARE(home.hasMoreJobs.get(), true);
    }

    void applyEachTab_data() {
        QTest::addColumn<HomeDateTab>("tab");
        QTest::newRow("reminders") << HomeDateTab::Reminder;
        QTest::newRow("appointments") << HomeDateTab::Appointment;
        QTest::newRow("salesmen") << HomeDateTab::Salesmen;
        QTest::newRow("leads") << HomeDateTab::Lead;
    }
    void applyEachTab() {
        QFETCH(HomeDateTab, tab);
        ApiEnvironment env;
        GarageEmpHomeController home;
        // A reversed custom range is stored and sent as given; an unknown preset name applies
        // the range already set.
        home.setCustomDateRange(tab, QDateTime(QDate(2024, 2, 20), QTime(18, 30)),
                                QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        QCOMPARE((home.*rangeOf(tab).label).get(), QStringLiteral("Custom Range"));
        runTask(home.handlePresetSelection(tab, QStringLiteral("Custom Range")));
        const auto requests = env.requestsTo(listEndpointOf(tab));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(textOf(requests.last(), "start_date"), QStringLiteral("2024-02-20"));
        QCOMPARE(textOf(requests.last(), "end_date"), QStringLiteral("2024-02-10"));
        QCOMPARE(env.server.requests().size(), 1);

        runTask(home.clearDateFilter(tab));
        QCOMPARE(env.requestsTo(listEndpointOf(tab)).size(), 2);
        QVERIFY(!hometest::keysOf(env.server.lastRequest()).contains("start_date"));
        QCOMPARE((home.*rangeOf(tab).label).get(), QString());
    }

    void clearingAnEmptyRangeSendsNothing() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        home.jobPresetLabel.set(QStringLiteral("Today"));
        home.jobPage.set(3);
        home.hasMoreJobs.set(false);
        runTask(home.clearDashboardDateFilter());
        QCOMPARE(env.server.requests().size(), 0);
        QCOMPARE(home.jobPresetLabel.get(), QString());
        QCOMPARE(home.jobPage.get(), 1);
        QCOMPARE(home.hasMoreJobs.get(), true);
    }
};

// The actions of the home's cards.
class HomeStatusActionsTest : public QObject {
    Q_OBJECT
private slots:
    void jobStatusAnswers_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("cardStatus");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << answerOf({{"status", 1}, {"message", "Moved"}}) << true
                                  << "Ready"
                                  << "Moved";
        QTest::newRow("accepted without message")
            << 200 << answerOf({{"status", 1}}) << true << "Ready"
            << "Status updated successfully";
        QTest::newRow("refused") << 200 << answerOf({{"status", 0}, {"message", "Not allowed"}})
                                 << false << "Created"
                                 << "Not allowed";
        QTest::newRow("refused without message")
            << 200 << answerOf({{"status", 0}}) << false << "Created"
            << "Failed to update status";
        QTest::newRow("server error") << 500 << answerOf({{"status", 1}}) << false << "Created"
                                      << "Failed to update status";
    }
    void jobStatusAnswers() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, cardStatus);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_shop_jobcard_status_update", answer, httpStatus);
        env.answer("garage_shop_jobcard_list",
                   answerOf({{"status", 1}, {"data", rows(1, 5, "Ready")}}));
        GarageEmpHomeController home;
        home.jobList.assignAll({{.id = 5, .status = QStringLiteral("Created")},
                                {.id = 6, .status = QStringLiteral("Created")}});
        QStringList seen;
        auto subscription = home.jobList.listen([&seen](const auto& jobs) {
            seen.append(jobs.isEmpty() ? QString() : jobs.first().status.value_or(QString()));
        });
        QCOMPARE(runTask(home.statusUpdateJobsheet(QStringLiteral("5"), QStringLiteral("Ready"))),
                 accepted);
        // The card showed the new status before the answer came.
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QStringLiteral("Ready"));
        QCOMPARE(home.jobList.at(0).status.value_or(QString()), cardStatus);
        QCOMPARE(window.toast(), toast);
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_jobcard_list")).size(),
                 accepted ? 1 : 0);
        const auto request =
            env.requestsTo(QStringLiteral("garage_shop_jobcard_status_update")).last();
        QCOMPARE(textOf(request, "jobsheet_id"), QStringLiteral("5"));
        QCOMPARE(textOf(request, "status"), QStringLiteral("Ready"));
    }

    void leadStatus_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("leadStatus");
        QTest::newRow("accepted") << answerOf({{"status", 1}}) << true << "Converted";
        QTest::newRow("refused") << answerOf({{"status", 0}, {"message", "No"}}) << false << "New";
    }
    void leadStatus() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, leadStatus);
        ApiEnvironment env;
        env.answer("lead_status_update", answer);
        GarageEmpHomeController home;
        home.leadList.assignAll({{.id = 9, .status = QStringLiteral("New")}});
        QCOMPARE(runTask(home.statusUpdateLead(QStringLiteral("9"), QStringLiteral("Converted"))),
                 accepted);
        QCOMPARE(home.leadList.at(0).status.value_or(QString()), leadStatus);
        QCOMPARE(textOf(env.server.lastRequest(), "lead_id"), QStringLiteral("9"));
    }

    void appointmentStatus_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << answerOf({{"status", 1}}) << true
                                  << "Status updated successfully";
        QTest::newRow("refused") << 200 << answerOf({{"status", 0}, {"message", "Slot taken"}})
                                 << false << "Slot taken";
        QTest::newRow("server error")
            << 404 << answerOf({{"status", 1}}) << false << "Failed to update status";
    }
    void appointmentStatus() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_shop_book_appointment_status_update", answer, httpStatus);
        GarageEmpHomeController home;
        QCOMPARE(
            runTask(home.updateAppointmentStatus(QStringLiteral("3"), QStringLiteral("Accept"))),
            accepted);
        QCOMPARE(window.toast(), toast);
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_book_appointment_list")).size(),
                 accepted ? 1 : 0);
    }

    void salesmenAccess_data() {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        const QByteArray ok = answerOf({{"status", 1}});
        QTest::newRow("Accept") << "Accept" << ok << true
                                << "Salesmen access accepted successfully";
        QTest::newRow("accepted") << "accepted" << ok << true
                                  << "Salesmen access accepted successfully";
        QTest::newRow("Reject") << "Reject" << ok << true
                                << "Salesmen access rejected successfully";
        QTest::newRow("refused") << "Accept" << answerOf({{"status", 0}}) << false
                                 << "Failed to update access status";
        QTest::newRow("refused with message")
            << "Accept" << answerOf({{"status", 0}, {"message", "Expired"}}) << false << "Expired";
    }
    void salesmenAccess() {
        QFETCH(QString, decision);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_request_accepted_rejected", answer);
        GarageEmpHomeController home;
        QCOMPARE(runTask(home.updateSalesmenAccessStatus(QStringLiteral("12"), decision)),
                 accepted);
        QCOMPARE(window.toast(), toast);
        const auto request =
            env.requestsTo(QStringLiteral("garage_request_accepted_rejected")).last();
        QCOMPARE(hometest::keysOf(request), QStringList({"access_id", "status", "salesman_id"}));
        QCOMPARE(textOf(request, "access_id"), QStringLiteral("12"));
        QCOMPARE(textOf(request, "salesman_id"), QStringLiteral("12"));
        QCOMPARE(env.requestsTo(QStringLiteral("salesmen_access_list")).size(), accepted ? 1 : 0);
    }

    void reminderStatusReloadsReminders() {
        ApiEnvironment env;
        env.answer("garage_shop_jobcard_reminder_status_update",
                   answerOf({{"status", 1}, {"garage_jobsheet", JsonObject{{"id", 4}}}}));
        GarageEmpHomeController home;
        home.reminderSearch.set(QStringLiteral("KA"));
        QVERIFY(runTask(home.statusUpdateReminder(QStringLiteral("4"), QStringLiteral("Done"))));
        QCOMPARE(home.reminderStatusUpdateResult.size(), 1);
        const auto reload = env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list"));
        QCOMPARE(reload.size(), 1);
        QCOMPARE(textOf(reload.last(), "search"), QStringLiteral("KA"));
        env.answer("garage_shop_jobcard_reminder_status_update", answerOf({{"status", 1}}), 500);
        QVERIFY(!runTask(home.statusUpdateReminder(QStringLiteral("4"), QStringLiteral("Done"))));
    }

    void reminderStatusAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << answerOf({{"status", 1}}) << true << QString();
        QTest::newRow("refused") << answerOf({{"status", 0}}) << false << "Failed to update status";
        QTest::newRow("refused with message")
            << answerOf({{"status", 0}, {"message", "Locked"}}) << false << "Locked";
    }
    void reminderStatusAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        env.answer("garage_shop_jobcard_reminder_status_update", answer);
        GarageEmpHomeController home;
        QCOMPARE(runTask(home.statusUpdateReminder(QStringLiteral("4"), QStringLiteral("Done"))),
                 accepted);
        if (!toast.isEmpty())
            QCOMPARE(window.toast(), toast);
        QCOMPARE(env.requestsTo(QStringLiteral("garage_shop_jobcard_reminder_list")).size(),
                 accepted ? 1 : 0);
    }

    void transportFailureRestoresTheCard() {
        ApiEnvironment env;
        GarageEmpHomeController home;
        home.jobList.assignAll({{.id = 5, .status = QStringLiteral("Created")}});
        env.fakes.connectivity->setOnline(false);
        testsupport::LogCapture log;
        const bool accepted =
            runTask(home.statusUpdateJobsheet(QStringLiteral("5"), QStringLiteral("Ready")));
        QVERIFY(!accepted);
        QCOMPARE(home.jobList.at(0).status.value_or(QString()), QStringLiteral("Created"));
        QCOMPARE(log.withStart(QStringLiteral("Error updating jobsheet status: Exception: No "
                                              "Internet Connection"))
                     .size(),
                 1);
    }
};

VELKORA_TEST(HomeTabsTest)
VELKORA_TEST(HomeDateFilterTest)
VELKORA_TEST(HomeStatusActionsTest)
#include "tst_home_tabs_and_actions.moc"
