// The job card row's chips and actions against the API double: status changes and the recall,
// employee assignment (owner and employee rules, a refusal putting the row back), and the
// employee's permission checks before every action.
#include "corvane/controllers_home/business_home_fixture.h"

#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::EmployeeListData;
using corvane::EmployeePermissionController;
using corvane::GarageJobCardItem;
using hometest::answerOf;
using hometest::ApiEnvironment;
using hometest::AppWindow;
using hometest::textOf;
using testsupport::runTask;
using Job = GarageJobCardItem::Job;
using Assignee = corvane::GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee;
using Action = GarageJobCardItem::Action;
using Permission = EmployeePermissionController::Permission;

// Runs the actions of one job card row, id "5", on a fixture that brings the home, the item, the
// permission flags and the API double. A test sets the flags and server answers first, runs the
// item's task to its end with runTask, and then compares the request sent, the toast and the row
// in home->jobList. The job list is the shared state: the item changes it and the tests read it
// back. The fixture's flag picks the owner or the employee, and only the employee is held to the
// permissions. The metatypes allow actions and permissions as data columns.
Q_DECLARE_METATYPE(GarageJobCardItem::Action)
Q_DECLARE_METATYPE(EmployeePermissionController::Permission)

using ItemFixture = hometest::JobCardItemFixture;
using hometest::denial;

// Covers changing a status and when the chip offers it. A status counts as changed only when the
// server accepts it, so the return value, the toast and the row have to agree.
class JobCardStatusTest : public QObject {
    Q_OBJECT
private slots:
    // The toast column also decides whether the change should be accepted. rowStatus is compared
    // only for the refused row, where "Created" must still stand after "Ready" was turned down.
    void changeAndRecall_data() {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("rowStatus");
        QTest::addColumn<QString>("toast");
        QTest::newRow("ready accepted") << false << answerOf({{"status", 1}}) << "Ready"
                                        << "Ready"
                                        << "Status updated successfully";
        QTest::newRow("ready refused")
            << false << answerOf({{"status", 0}, {"message", "Not allowed"}}) << "Ready"
            << "Created"
            << "Not allowed";
        QTest::newRow("recall") << true << answerOf({{"status", 1}}) << "Created"
                                << "Created"
                                << "Status updated successfully";
    }
    // A recall takes no target status from the caller: it starts from a canceled row and has to
    // send "Created" by itself.
    void changeAndRecall() {
        QFETCH(bool, recall);
        QFETCH(QByteArray, answer);
        QFETCH(QString, sent);
        QFETCH(QString, rowStatus);
        QFETCH(QString, toast);
        ItemFixture f(false);
        f.home->jobList.update(
            [](QList<Job>& jobs) { jobs[0].status = QStringLiteral("Canceled"); });
        f.env.answer("garage_shop_jobcard_status_update", answer);
        // For a plain change the row goes back to "Created", the status a refusal must leave
        // behind.
        if (!recall)
            f.home->jobList.update(
                [](QList<Job>& jobs) { jobs[0].status = QStringLiteral("Created"); });
        const bool accepted =
            recall ? runTask(f.item->recallStatus(QStringLiteral("5")))
                   : runTask(f.item->changeStatus(QStringLiteral("5"), QStringLiteral("Ready")));
        const auto request =
            f.env.requestsTo(QStringLiteral("garage_shop_jobcard_status_update")).last();
        // The exact set of keys is compared, so an extra field in the request fails as much as a
        // missing one.
        QCOMPARE(hometest::keysOf(request), QStringList({"jobsheet_id", "status"}));
        QCOMPARE(textOf(request, "jobsheet_id"), QStringLiteral("5"));
        QCOMPARE(textOf(request, "status"), sent);
        QCOMPARE(accepted, toast == QLatin1String("Status updated successfully"));
        // After an accepted change the row is not compared here; only a refusal has to leave it as
        // it was.
        if (!accepted)
            QCOMPARE(f.home->jobList.at(0).status.value_or(QString()), rowStatus);
        QVERIFY(f.window.toast().contains(toast));
    }

    // The owner's chip is locked only for a delivered job card; the employee's also without
    // CHANGE STATUS.
    void chipLock_data() {
        // The owner's rows have the permission off and still expect an open chip, so the flag must
        // not count for the owner. The last row writes "delivered" in lower case, so the check has
        // to ignore case.
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("changeStatus");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("owner") << false << false << "Created" << true;
        QTest::newRow("owner delivered") << false << false << "Delivered" << false;
        QTest::newRow("employee without") << true << false << "Created" << false;
        QTest::newRow("employee with") << true << true << "Created" << true;
        QTest::newRow("employee with, delivered") << true << true << "delivered" << false;
    }
    void chipLock() {
        QFETCH(bool, employee);
        QFETCH(bool, changeStatus);
        QFETCH(QString, status);
        QFETCH(bool, enabled);
        ItemFixture f(employee);
        // Set before the chip is built, so that the chip is created with this permission.
        f.permissions->changeStatusPermission.set(changeStatus);
        // The chip is built without a parent here, so the test owns it and the unique_ptr deletes
        // it.
        std::unique_ptr<QWidget> chip(f.item->buildStatusDropdown(status, QStringLiteral("5")));
        auto* dropdown = qobject_cast<corvane::StatusDropDownChip*>(chip.get());
        QVERIFY(dropdown);
        QCOMPARE(!dropdown->isLocked(), enabled);
    }
};

// Assignment has two halves: selectionChanged puts the choice into the row at once, and assign
// sends it and takes it back when the server refuses. The tests look at the ids sent, the restored
// row and the preselection.
class JobCardAssignmentTest : public QObject {
    Q_OBJECT
private slots:
    // The builder is static and refers to a local of the finished test. Clearing it here also
    // covers tests that stopped at a failed check.
    void cleanup() { corvane::CustomAddUpdateController::setCommissionBuilder({}); }

    // requests is the number of calls expected, and commissions tells whether the request carries
    // the commission field.
    void sentIds_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QList<EmployeeListData>>("chosen");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("employeeIds");
        QTest::addColumn<bool>("commissions");
        using E = EmployeeListData;
        // The order of choice is kept and not sorted: 7 and then 3 is sent as "7,3".
        QTest::newRow("owner picks 7 and 3")
            << false << QList<E>{E{.id = 7, .username = "A"}, E{.id = 3, .username = "B"}} << 1
            << "7,3" << true;
        // An empty choice still sends a request for the owner, without any employee_id, while the
        // employee's empty choice sends nothing.
        QTest::newRow("owner empty choice") << false << QList<E>{} << 1 << "" << false;
        // Repeated ids are sent once and entries without an id are left out, so 5, 5 and absent
        // become "5".
        QTest::newRow("employee 5, 5 and absent")
            << true << QList<E>{E{.id = 5}, E{.id = 5}, E{}} << 1 << "5" << false;
        QTest::newRow("employee empty choice") << true << QList<E>{} << 0 << "" << false;
    }
    void sentIds() {
        QFETCH(bool, employee);
        QFETCH(QList<EmployeeListData>, chosen);
        QFETCH(int, requests);
        QFETCH(QString, employeeIds);
        QFETCH(bool, commissions);
        ItemFixture f(employee);
        // Granted for every row, so the employee's rows test which ids are sent and not the
        // permission check.
        f.permissions->changeAssignEmployeePermission.set(true);
        f.env.answer("garage_shop_jobcard_assign_employee", answerOf({{"status", 1}}));
        QList<qint64> builderSaw;
        // Stands in for the commission dialog: it records whom it was asked about and answers at
        // once with one service commission and no product commission.
        corvane::CustomAddUpdateController::setCommissionBuilder(
            [&builderSaw](QList<EmployeeListData> employees, auto, bool,
                          auto) -> QCoro::Task<platform::json::JsonObject> {
                // Reads the id without a check, so it relies on every employee handed to the
                // builder having one.
                for (const auto& e : employees)
                    builderSaw.append(*e.id);
                platform::json::JsonArray services;
                services.push_back(platform::json::JsonObject{{"employee_id", "7"}});
                co_return platform::json::JsonObject{
                    {"service_commission", services},
                    {"product_commission", platform::json::JsonArray()}};
            });
        runTask(f.item->assign(QStringLiteral("5"), chosen));
        const auto sent = f.env.requestsTo(QStringLiteral("garage_shop_jobcard_assign_employee"));
        QCOMPARE(sent.size(), requests);
        // With no request there is nothing to read, and last() on an empty list would be invalid.
        if (requests == 0)
            return;
        const QStringList keys = hometest::keysOf(sent.last());
        // Looking at the keys tells a field that was left out from one sent empty, which the text
        // alone might not show.
        QCOMPARE(keys.contains(QStringLiteral("employee_id")), !employeeIds.isEmpty());
        QCOMPARE(textOf(sent.last(), "employee_id"), employeeIds);
        // The field is spelled this way in the request and differs from the builder's
        // "service_commission", so the name must be matched exactly.
        QCOMPARE(keys.contains(QStringLiteral("employee_service_commisson")), commissions);
        if (commissions)
            QCOMPARE(builderSaw, QList<qint64>({7, 3}));
    }

    // The row follows the choice at once; a refusal gives it back its previous employees.
    // The assignment is refused only by "status" 0; an answer that cannot be read as the
    // assignment ("status" as a text) is not taken either.
    void refusalRestoresTheRow_data() {
        // after holds the row's employees at the end: 9 is the new choice kept, 2 is the employee
        // the row had before.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("after");
        QTest::newRow("status 1") << QByteArray(R"({"status":1})") << QList<qint64>({9});
        QTest::newRow("empty answer") << QByteArray("{}") << QList<qint64>({9});
        QTest::newRow("status 2") << QByteArray(R"({"status":2})") << QList<qint64>({9});
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})") << QList<qint64>({2});
        QTest::newRow("status 0") << QByteArray(R"({"status":0})") << QList<qint64>({2});
    }
    // Runs the two halves one after the other, so the state between the choice and the server's
    // answer can be checked too.
    void refusalRestoresTheRow() {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, after);
        ItemFixture f(false);
        // The reload after the assignment fails, so the row shows what the home itself left.
        f.env.answer("garage_shop_jobcard_list", "{}", 500);
        f.env.answer("garage_shop_jobcard_assign_employee", answer);
        const QList<EmployeeListData> chosen{EmployeeListData{.id = 9, .username = "New"}};
        std::optional<EmployeeListData> told;
        // The row, its garageEmployeeId and the callback are all updated before this call returns,
        // so the checks below need no wait.
        f.item->selectionChanged(QStringLiteral("5"), chosen,
                                 [&told](std::optional<EmployeeListData> e) { told = e; });
        QCOMPARE(f.rowEmployees(), QList<qint64>({9}));
        QCOMPARE(f.home->jobList.at(0).garageEmployeeId, std::optional<qint64>(9));
        QVERIFY(told && told->id == 9);
        runTask(f.item->assign(QStringLiteral("5"), chosen));
        QCOMPARE(f.rowEmployees(), after);
        // The single id on the job card must follow the list of assignees in both directions, to 9
        // when kept and back to 2 when refused.
        QCOMPARE(f.home->jobList.at(0).garageEmployeeId,
                 std::optional<qint64>(after.first() == 9 ? 9 : 2));
    }

    // Preselection: listed assignees with ids above 0, once each; the cached employee when
    // known, else a record made of the id and name.
    void preselected() {
        // The four assignees 4, 4, 0 and 8 shrink to 4 and 8: the repeat and the id 0 are dropped
        // and the order stays.
        ItemFixture f(false);
        f.home->jobList.update([](QList<Job>& jobs) {
            jobs[0].assigneemployee = QList<Assignee>{{.employeeId = 4, .employeeName = "Four"},
                                                      {.employeeId = 4, .employeeName = "Four"},
                                                      {.employeeId = 0, .employeeName = "Zero"},
                                                      {.employeeId = 8, .employeeName = "Eight"}};
        });
        // Only 8 is in the cache, so its name becomes "Cached" instead of "Eight", while 4 keeps
        // the name given on the job card.
        f.lists->employeeList.assignAll(
            {EmployeeListData{.id = 8, .username = "Cached", .phoneno = "99"}});
        const auto chosen = f.item->preselectedEmployees(QStringLiteral("5"), std::nullopt);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).username, std::optional<QString>("Four"));
        QCOMPARE(chosen.at(1).username, std::optional<QString>("Cached"));
        // Not listed: the card's selected employee.
        const auto fallback = f.item->preselectedEmployees(
            QStringLiteral("77"), EmployeeListData{.id = 1, .username = "Sel"});
        QCOMPARE(fallback.size(), 1);
        QCOMPARE(fallback.first().id, std::optional<qint64>(1));
    }
};

// The employee fixture starts with the permissions tested here switched off, so a test grants just
// the ones it needs and can take a refusal as the default.
class JobCardPermissionTest : public QObject {
    Q_OBJECT
private slots:
    // Each action of the employee's row with its permission missing: the refusal toast with
    // the action's words and nothing else happens.
    void refused_data() {
        // The words are the part of the refusal that differs by action; denial() builds the full
        // toast around them.
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("words");
        QTest::newRow("call") << Action::Call << "call customers";
        QTest::newRow("whatsapp") << Action::WhatsApp << "send WhatsApp messages";
        QTest::newRow("email") << Action::Email << "send email";
        QTest::newRow("pdf view") << Action::PdfView << "view PDF";
        QTest::newRow("pdf share") << Action::PdfShare << "share PDF to customers";
        QTest::newRow("history") << Action::History << "view history";
        QTest::newRow("activity") << Action::Activity << "view activity";
        QTest::newRow("print") << Action::Print << "view job card PDF";
    }
    void refused() {
        QFETCH(Action, action);
        QFETCH(QString, words);
        ItemFixture f(true);
        // Counts requests to all endpoints, so a refused action that calls any of them is noticed.
        const int before = int(f.env.server.requests().size());
        runTask(f.item->run(action, f.home->jobList.at(0)));
        QCOMPARE(f.window.toast(), denial(words));
        QCOMPARE(int(f.env.server.requests().size()), before);
    }

    // With the permission the action itself runs (here: its own message for missing data, or
    // its request).
    void allowed_data() {
        // An empty toast or endpoint means that this outcome is not checked for the row.
        QTest::addColumn<Action>("action");
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("history") << Action::History << Permission::ViewHistory
                                 << "No vehicle data available for this report"
                                 << "";
        QTest::newRow("email") << Action::Email << Permission::Email << ""
                               << "click_to_mail_send";
    }
    // Each row grants a single permission, so it also shows that the action depends on that one
    // and on no other.
    void allowed() {
        QFETCH(Action, action);
        QFETCH(Permission, permission);
        QFETCH(QString, toast);
        QFETCH(QString, endpoint);
        ItemFixture f(true);
        f.permissions->flag(permission).set(true);
        f.env.answer("click_to_mail_send", answerOf({{"status", 1}, {"message", "sent"}}));
        Job job = f.home->jobList.at(0);
        // Gives the customer an address, so the email action has a recipient and can get as far as
        // its request.
        job.shopcustomer = corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer{
            .email = "a@b.in"};
        runTask(f.item->run(action, job));
        // Holds for both rows: whatever the action reports, it must not be the refusal.
        QVERIFY(!f.window.toast().startsWith(QStringLiteral("Permission Denied")));
        if (!toast.isEmpty())
            QVERIFY2(f.window.toast().contains(toast), qPrintable(f.window.toast()));
        if (!endpoint.isEmpty())
            QCOMPARE(f.env.requestsTo(endpoint).size(), 1);
    }

    // The owner's actions ask nothing.
    void ownerIsNotChecked() {
        // An empty job makes the action stop at its own message about missing data, which shows
        // that it got past the point where an employee would be refused.
        ItemFixture f(false);
        runTask(f.item->run(Action::Activity, Job{}));
        QCOMPARE(f.window.toast(), QStringLiteral("No data available for activity"));
    }

    // Status and assignment have their own entry points beside run(), so their checks are tested
    // separately. A refused assignment must also leave the row with employee 2.
    void statusAndAssignmentChecks() {
        ItemFixture f(true);
        QVERIFY(!runTask(f.item->changeStatus(QStringLiteral("5"), QStringLiteral("Ready"))));
        QCOMPARE(f.window.toast(), denial(QStringLiteral("change status")));
        QVERIFY(f.env.requestsTo(QStringLiteral("garage_shop_jobcard_status_update")).isEmpty());
        QVERIFY(f.item->employeeChipLocked());
        // The callback is left empty, since a refused choice has nobody to report.
        f.item->selectionChanged(QStringLiteral("5"), {EmployeeListData{.id = 9}}, {});
        QCOMPARE(f.window.toast(), denial(QStringLiteral("change assigned employee")));
        QCOMPARE(f.rowEmployees(), QList<qint64>({2}));
    }

    // Opening needs ADD or EDIT JOB CARD; without both the edit check refuses.
    void open_data() {
        // Either permission is enough; the row with both is not listed, as each one already opens
        // alone.
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("opens");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("add only") << true << false << true;
        QTest::newRow("edit only") << false << true << true;
    }
    // Both flags are set for each row, and open() is a plain call whose result can be read at
    // once.
    void open() {
        QFETCH(bool, add);
        QFETCH(bool, edit);
        QFETCH(bool, opens);
        ItemFixture f(true);
        f.permissions->addJobCardPermission.set(add);
        f.permissions->editJobCardPermission.set(edit);
        f.item->open(f.home->jobList.at(0));
        // The fixture records the ids of opened job cards, so an empty list proves that the
        // refusal came before the opening.
        QCOMPARE(f.opened, opens ? QStringList{"5"} : QStringList{});
        QCOMPARE(f.window.toast(), opens ? QString() : denial(QStringLiteral("edit job cards")));
    }
};

// Each class is registered on its own; the moc include below them is needed because they are
// declared in this source file.
VELKORA_TEST(JobCardStatusTest)
VELKORA_TEST(JobCardAssignmentTest)
VELKORA_TEST(JobCardPermissionTest)
#include "tst_job_card_item.moc"
