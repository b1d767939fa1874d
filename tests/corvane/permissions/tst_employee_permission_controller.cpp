/*
 * Checks the employee permission controller from its registration to its release: which logins ask
 * the server, how an answer turns into flags, what the check methods show, and when the controller
 * is closed. The controller acts on the stored login type as soon as it is registered, so a test
 * signs in and prepares the server's answer before it calls put(). isLoading tells when that first
 * answer has been dealt with. The outcome is read back as the names of the set flags, in member
 * order, so one comparison shows both missing and surplus grants.
 */
#include "permission_test_support.h"

#include "corvane/utils/logout_cleanup.h"
#include "platform/state/registry.h"
#include "support/open_requests.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>

#include <boost/json.hpp>

using permtest::Controller;
using permtest::Fixture;
using permtest::grantedFlags;
using testsupport::FakeAnswer;

namespace {

// The full path, as calls on the server double need it; env.answer() and permissionRequests() take
// only the last part.
const QString kPath = QStringLiteral("/api/check_permission");

// The granted value may be any JSON value, so that tests can send null, numbers, texts or an
// object where a bool is usual.
boost::json::object type(const char* name, boost::json::value granted) {
    return {{"id", 1}, {"name", name}, {"check_sub_permission", std::move(granted)}};
}

// The group name stays "Job Card" whatever types are inside, so a grant such as EMAIL shows that
// the type's own name decides and not the group's.
boost::json::object group(bool main, boost::json::array types) {
    return {{"id", 1},
            {"name", "Job Card"},
            {"check_main_permission", main},
            {"permission_type", std::move(types)}};
}

// The status is a JSON value and not an int, because one case sends it as the text "1".
QByteArray answer(boost::json::array groups, boost::json::value status = 1) {
    return hometest::jsonText(boost::json::object{
        {"status", std::move(status)}, {"message", "ok"}, {"permission", std::move(groups)}});
}

// What the employee may do before each answer of the table: add customers and send e-mail.
QByteArray baseAnswer() {
    return answer({group(true, {type("ADD CUSTOMER", true), type("EMAIL", true)})});
}
// Lists are compared with their order, so these names must stand in the order of flagMembers():
// add-customer before e-mail.
const QStringList kBase{"addCustomerPermission", "emailPermission"};

// Registers the controller for the signed-in employee and waits for its first answer.
std::shared_ptr<Controller> registerAndLoad() {
    // isLoading is already up when put() returns for an employee, so the wait cannot end before
    // the request has been made. The login and the answer must be set before this call.
    auto controller = Controller::put();
    hometest::spinUntil([&] { return !controller->isLoading.get(); });
    return controller;
}

} // namespace

// A controller built directly, as in flagsStartFalse() and checks(), reads no login and keeps its
// flags false. One obtained from put() acts on the stored login at once, which is why those tests
// sign in first.
class EmployeePermissionControllerTest : public QObject {
    Q_OBJECT

private slots:
    void flagsStartFalse() {
        Controller controller;
        QCOMPARE(grantedFlags(controller), QStringList());
        QVERIFY(!controller.isLoading.get());
    }

    // Employees ask the server; every other login is granted everything at once.
    void loginTypes_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("asks");
        QTest::newRow("garage") << "garage" << false;
        QTest::newRow("shop") << "shop" << false;
        QTest::newRow("customer") << "customer" << false;
        QTest::newRow("salesman") << "salesman" << false;
        // signInAs() stores nothing for an empty type, so this row covers a missing preference. It
        // is expected to behave like the other logins that are not employees.
        QTest::newRow("none stored") << "" << false;
        QTest::newRow("garage employee") << "garage_employee" << true;
        QTest::newRow("shop employee") << "shop_employee" << true;
    }
    void loginTypes() {
        QFETCH(QString, loginType);
        QFETCH(bool, asks);
        Fixture f;
        f.signInAs(loginType);
        // An answer without groups is readable but grants nothing, so an employee ends with no
        // flags, which cannot be confused with the full grant of the other logins.
        f.env.answer("check_permission", answer({}));
        auto controller = Controller::put();
        if (asks) {
            // The request needs turns of the event loop to reach the server, so it is waited for
            // before it is looked at.
            QVERIFY(f.env.server.waitForRequestsTo(kPath, 1));
            const auto request = f.env.server.lastRequest();
            QCOMPARE(request.method, QStringLiteral("POST"));
            // The body is an empty object: neither the login type nor an employee id is sent in
            // it.
            QCOMPARE(hometest::jsonText(request.json()), QByteArray("{}"));
            QVERIFY(hometest::spinUntil([&] { return !controller->isLoading.get(); }));
            QCOMPARE(grantedFlags(*controller), QStringList());
            return;
        }
        // Granted before any event-loop turn, and no request goes out.
        QCOMPARE(grantedFlags(*controller), permtest::allFlags());
        QVERIFY(!controller->isLoading.get());
        for (const auto& row : Controller::permissionTable()) {
            // Rows without a check name are passed over; the others go through the general check()
            // with their permission, and none may show a refusal.
            if (row.checkName.isEmpty())
                continue;
            QVERIFY(controller->check(row.permission, &f.window.window));
        }
        QCOMPARE(f.window.toast(), QString());
        // A request sent by mistake could still be on its way, so an exchange with the server
        // comes first; counting at once might read 0 too early.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.permissionRequests(), 0);
    }

    // Each answer is read after a first answer that granted add-customers and e-mail: a read
    // answer rebuilds every flag, any other leaves them as they were.
    void answers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QStringList>("granted");
        using boost::json::array;
        // Names are compared without outer blanks and without regard to case, so this one equals
        // ADD CUSTOMER. E-mail, granted by the first answer, is gone because the flags are rebuilt
        // and not added to.
        QTest::newRow("odd case with blanks")
            << answer({group(true, {type("  add Customer ", true)})}) << 200
            << QStringList{"addCustomerPermission"};
        // check_main_permission does not hold back a type: the flag follows check_sub_permission
        // alone.
        QTest::newRow("main permission false, type granted")
            << answer({group(false, {type("ADD JOB CARD", true)})}) << 200
            << QStringList{"addJobCardPermission"};
        // Null counts as not granted and does not spoil the answer, unlike the object further
        // down.
        QTest::newRow("sub permission null, false, true")
            << answer({group(true, {type("ACTIVITY", nullptr), type("VIEW HISTORY", false),
                                    type("PDF VIEW", true)})})
            << 200 << QStringList{"pdfViewPermission"};
        // A later refusal does not take back an earlier grant; one granting group is enough.
        QTest::newRow("granted, then refused in a later group")
            << answer({group(true, {type("CHANGE STATUS", true)}),
                       group(true, {type("CHANGE STATUS", false)})})
            << 200 << QStringList{"changeStatusPermission"};
        // The accepted names are ADD VEHICLES and EDIT VEHICLE, so the forms ADD VEHICLE and EDIT
        // VEHICLES match nothing. Unknown names are skipped, yet the answer counts as read and
        // clears the flags granted before.
        QTest::newRow("unknown names and the other vehicle forms")
            << answer({group(true, {type("FLY", true), type("ADD VEHICLE", true),
                                    type("EDIT VEHICLES", true), type("", true)})})
            << 200 << QStringList();
        // Missing parts are skipped and not refused: the expected result is an empty list and not
        // kBase.
        QTest::newRow("group without types, type without name")
            << hometest::jsonText(boost::json::object{
                   {"status", 1},
                   {"permission",
                    array{boost::json::object{{"id", 2}},
                          group(true, {boost::json::object{{"check_sub_permission", true}}})}}})
            << 200 << QStringList();
        // A missing or null list is read like an empty one and clears every flag, whereas a list
        // of the wrong kind, such as the text "all" below, leaves the flags alone.
        QTest::newRow("permission missing")
            << QByteArray(R"({"status":1})") << 200 << QStringList();
        QTest::newRow("permission null")
            << QByteArray(R"({"status":1,"permission":null})") << 200 << QStringList();
        const QByteArray grantsActivity = answer({group(true, {type("ACTIVITY", true)})});
        // The body grants ACTIVITY, so if it were used despite its status, the result would differ
        // from kBase.
        QTest::newRow("status 0") << answer({group(true, {type("ACTIVITY", true)})}, 0) << 200
                                  << kBase;
        // The status must be the number 1. This is stricter than the granted values, where the
        // text "1" is accepted.
        QTest::newRow("status as text")
            << answer({group(true, {type("ACTIVITY", true)})}, "1") << 200 << kBase;
        QTest::newRow("status missing")
            << hometest::jsonText(boost::json::object{
                   {"permission", array{group(true, {type("ACTIVITY", true)})}}})
            << 200 << kBase;
        // This body alone would be read, with status 1 and a proper list, so the HTTP code is what
        // refuses it.
        QTest::newRow("HTTP 500") << grantsActivity << 500 << kBase;
        // A permission granted as 1, "1" or "true" is granted; 0 and "0" are not.
        QTest::newRow("granted flag as text") << answer({group(true, {type("ACTIVITY", "true")})})
                                              << 200 << QStringList{"activityPermission"};
        // The result is in member order: PDF view comes before activity although the answer names
        // ACTIVITY first.
        QTest::newRow("granted flags as numbers and texts")
            << answer({group(true, {type("ACTIVITY", 1), type("PDF VIEW", "1"),
                                    type("VIEW HISTORY", 0), type("CHANGE STATUS", "0")})})
            << 200 << QStringList{"pdfViewPermission", "activityPermission"};
        // One value of the wrong kind refuses the whole answer and not just its own type, so both
        // earlier flags stay.
        QTest::newRow("a flag as an object: the answer is refused")
            << answer({group(true, {type("ACTIVITY", boost::json::object{{"on", 1}})})}) << 200
            << kBase;
        QTest::newRow("permission as text")
            << QByteArray(R"({"status":1,"permission":"all"})") << 200 << kBase;
        QTest::newRow("no JSON") << QByteArray("<html>busy</html>") << 200 << kBase;
    }
    void answers() {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QStringList, granted);
        Fixture f;
        f.signInAs(QStringLiteral("garage_employee"));
        // Queued for the first request only; the body of the data row is set after that request
        // has been answered.
        f.env.server.queueAnswer(kPath, FakeAnswer::json(baseAnswer()));
        auto controller = registerAndLoad();
        QCOMPARE(grantedFlags(*controller), kBase);

        // Sent as raw bytes, because some rows are not valid JSON and could not be built as a JSON
        // answer.
        f.env.server.setAnswer(kPath, FakeAnswer::raw(body, "application/json", httpStatus));
        testsupport::runTask(controller->fetchPermissionList());
        // Rows that expect kBase would also pass if no second request were made, so the count
        // proves that the answer was asked for.
        QCOMPARE(f.permissionRequests(), 2);
        QCOMPARE(grantedFlags(*controller), granted);
        QVERIFY(!controller->isLoading.get());
        // A refused or unreadable answer changes nothing on screen: the fetch reports no failure
        // through a toast.
        QCOMPARE(f.window.toast(), QString());
    }

    // Every key grants exactly its own flag.
    void eachKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("flag");
        QTest::newRow("ADD CUSTOMER") << "ADD CUSTOMER"
                                      << "addCustomerPermission";
        QTest::newRow("ADD VEHICLES") << "ADD VEHICLES"
                                      << "addVehiclePermission";
        QTest::newRow("ADD JOB CARD") << "ADD JOB CARD"
                                      << "addJobCardPermission";
        QTest::newRow("EDIT JOB CARD") << "EDIT JOB CARD"
                                       << "editJobCardPermission";
        QTest::newRow("EDIT VEHICLE") << "EDIT VEHICLE"
                                      << "editVehiclePermission";
        QTest::newRow("CALL TO CUSTOMER") << "CALL TO CUSTOMER"
                                          << "callToCustomerPermission";
        QTest::newRow("WHATSAPP TO CUSTOMER") << "WHATSAPP TO CUSTOMER"
                                              << "whatsAppToCustomerPermission";
        QTest::newRow("SHARE PDF TO CUSTOMER") << "SHARE PDF TO CUSTOMER"
                                               << "sharePdfToCustomerPermission";
        QTest::newRow("CHANGE ASSIGN EMPLOYEE") << "CHANGE ASSIGN EMPLOYEE"
                                                << "changeAssignEmployeePermission";
        QTest::newRow("VIEW HISTORY") << "VIEW HISTORY"
                                      << "viewHistoryPermission";
        QTest::newRow("PDF VIEW") << "PDF VIEW"
                                  << "pdfViewPermission";
        // PDF VIEW is contained in this key, so the test would find two flags if names were
        // matched by part instead of as a whole.
        QTest::newRow("JOB CARD PDF VIEW") << "JOB CARD PDF VIEW"
                                           << "jobCardPdfViewPermission";
        QTest::newRow("ACTIVITY") << "ACTIVITY"
                                  << "activityPermission";
        QTest::newRow("EMAIL") << "EMAIL"
                               << "emailPermission";
        QTest::newRow("CHANGE STATUS") << "CHANGE STATUS"
                                       << "changeStatusPermission";
        // This key and the next lead to the same flag, as do the two EDIT PRODUCT keys, so 20 keys
        // cover the 18 flags.
        QTest::newRow("ADD PRODUCT") << "ADD PRODUCT"
                                     << "addProductServicePermission";
        QTest::newRow("ADD PRODUCT SERVICE") << "ADD PRODUCT SERVICE"
                                             << "addProductServicePermission";
        QTest::newRow("EDIT PRODUCT") << "EDIT PRODUCT"
                                      << "editProductServicePermission";
        QTest::newRow("EDIT PRODUCT SERVICE") << "EDIT PRODUCT SERVICE"
                                              << "editProductServicePermission";
        QTest::newRow("PAYMENT REPORT") << "PAYMENT REPORT"
                                        << "paymentReportPermission";
    }
    void eachKey() {
        QFETCH(QString, key);
        QFETCH(QString, flag);
        Fixture f;
        f.signInAs(QStringLiteral("shop_employee"));
        // type() takes a plain C string, so the UTF-8 bytes are held in a local that outlives the
        // call.
        const QByteArray name = key.toUtf8();
        f.env.answer("check_permission", answer({group(true, {type(name.constData(), true)})}));
        auto controller = registerAndLoad();
        QCOMPARE(grantedFlags(*controller), QStringList{flag});
    }

    // Like the refused answers above, but with no answer at all: the failed connection must end
    // the task normally, with the flags kept and isLoading down again.
    void refusedPortLeavesTheFlags() {
        Fixture f;
        f.signInAs(QStringLiteral("garage_employee"));
        f.env.server.queueAnswer(kPath, FakeAnswer::json(baseAnswer()));
        auto controller = registerAndLoad();
        testsupport::RefusedPort refused;
        // Port 0 would mean that no port was obtained, and the test would then say nothing about a
        // refused connection.
        QVERIFY(refused.port() != 0);
        // Set only after the first load, which still has to reach the server double. It lasts to
        // the end of the function.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        testsupport::runTask(controller->fetchPermissionList());
        QCOMPARE(grantedFlags(*controller), kBase);
        QVERIFY(!controller->isLoading.get());
        QCOMPARE(f.window.toast(), QString());
    }

    // isLoading is up exactly while the request runs.
    void loadingFollowsTheRequest() {
        Fixture f;
        f.signInAs(QStringLiteral("garage_employee"));
        f.env.server.setAnswer(kPath, FakeAnswer::json(baseAnswer()).heldBack());
        auto controller = Controller::put();
        // Checked before any turn of the event loop, so a screen built right after put() already
        // sees the loading state.
        QVERIFY(controller->isLoading.get());
        // The request must have arrived before its answer can be released, and until then the
        // check below runs in the loading state.
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        // A check made before the answer reads false and refuses.
        QVERIFY(!controller->checkAddCustomerPermission(&f.window.window));
        f.env.server.releaseHeld(kPath);
        QVERIFY(hometest::spinUntil([&] { return !controller->isLoading.get(); }));
        QCOMPARE(grantedFlags(*controller), kBase);
        // The same check that was refused a moment ago now passes, because it reads the flag anew
        // on each call.
        QVERIFY(controller->checkAddCustomerPermission(&f.window.window));
    }

    // Each check names its action in the refusal; a granted check shows nothing.
    void checks_data() {
        // The check name finds both the method to call and its row in the permission table; the
        // action is the phrase expected inside the refusal.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("action");
        QTest::newRow("add customer") << "checkAddCustomerPermission"
                                      << "add customers";
        QTest::newRow("add vehicle") << "checkAddVehiclePermission"
                                     << "add vehicles";
        QTest::newRow("add job card") << "checkAddJobCardPermission"
                                      << "add job cards";
        QTest::newRow("edit job card") << "checkEditJobCardPermission"
                                       << "edit job cards";
        QTest::newRow("edit vehicle") << "checkEditVehiclePermission"
                                      << "edit vehicles";
        QTest::newRow("call") << "checkCallToCustomerPermission"
                              << "call customers";
        QTest::newRow("whatsapp") << "checkWhatsAppToCustomerPermission"
                                  << "send WhatsApp messages";
        QTest::newRow("share pdf") << "checkSharePdfToCustomerPermission"
                                   << "share PDF to customers";
        QTest::newRow("assign employee") << "checkChangeAssignEmployeePermission"
                                         << "change assigned employee";
        QTest::newRow("history") << "checkViewHistoryPermission"
                                 << "view history";
        QTest::newRow("pdf view") << "checkPdfViewPermission"
                                  << "view PDF";
        QTest::newRow("job card pdf") << "checkJobCardPdfViewPermission"
                                      << "view job card PDF";
        QTest::newRow("activity") << "checkActivityPermission"
                                  << "view activity";
        QTest::newRow("email") << "checkEmailPermission"
                               << "send email";
        QTest::newRow("status") << "checkChangeStatusPermission"
                                << "change status";
        // The flags speak of products and services, while the text shown to the user says "items".
        QTest::newRow("add items") << "checkAddProductServicePermission"
                                   << "add items";
        QTest::newRow("edit items") << "checkEditProductServicePermission"
                                    << "edit items";
    }
    void checks() {
        QFETCH(QString, check);
        QFETCH(QString, action);
        using Check = bool (Controller::*)(QWidget*);
        // Maps each name to its member function, since the data rows carry only text. It is
        // static, so it is built once for all rows.
        static const QHash<QString, Check> methods{
            {"checkAddCustomerPermission", &Controller::checkAddCustomerPermission},
            {"checkAddVehiclePermission", &Controller::checkAddVehiclePermission},
            {"checkAddJobCardPermission", &Controller::checkAddJobCardPermission},
            {"checkEditJobCardPermission", &Controller::checkEditJobCardPermission},
            {"checkEditVehiclePermission", &Controller::checkEditVehiclePermission},
            {"checkCallToCustomerPermission", &Controller::checkCallToCustomerPermission},
            {"checkWhatsAppToCustomerPermission", &Controller::checkWhatsAppToCustomerPermission},
            {"checkSharePdfToCustomerPermission", &Controller::checkSharePdfToCustomerPermission},
            {"checkChangeAssignEmployeePermission",
             &Controller::checkChangeAssignEmployeePermission},
            {"checkViewHistoryPermission", &Controller::checkViewHistoryPermission},
            {"checkPdfViewPermission", &Controller::checkPdfViewPermission},
            {"checkJobCardPdfViewPermission", &Controller::checkJobCardPdfViewPermission},
            {"checkActivityPermission", &Controller::checkActivityPermission},
            {"checkEmailPermission", &Controller::checkEmailPermission},
            {"checkChangeStatusPermission", &Controller::checkChangeStatusPermission},
            {"checkAddProductServicePermission", &Controller::checkAddProductServicePermission},
            {"checkEditProductServicePermission", &Controller::checkEditProductServicePermission}};
        // value() would give a null member pointer for an unknown name, and calling through it is
        // undefined, so the test stops here first.
        QVERIFY(methods.contains(check));
        // The table row of this check sets the flag the method reads.
        const auto& table = Controller::permissionTable();
        // The flag is taken from the table and the method from the map above. If the two
        // disagreed, setting the row's flag would leave the method refusing, and the first check
        // below would fail.
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const auto& r) { return r.checkName == check; });
        // Has to come before row is used, since the end iterator must not be dereferenced.
        QVERIFY(row != table.end());

        Fixture f;
        Controller controller; // not registered: no login is read, every flag false
        QWidget* context = &f.window.window;
        (controller.*row->flag).set(true);
        // The granted case runs first, while no toast has been shown yet, so an empty toast proves
        // that this call was silent.
        QVERIFY((controller.*methods.value(check))(context));
        QCOMPARE(f.window.toast(), QString());

        (controller.*row->flag).set(false);
        // With the action "add customers" the text reads "Permission Denied: You do not have
        // permission to add customers. Please contact your administrator."
        QVERIFY(!(controller.*methods.value(check))(context));
        QCOMPARE(f.window.toast(), QStringLiteral("Permission Denied: You do not have permission "
                                                  "to ") +
                                       action +
                                       QStringLiteral(". Please contact your administrator."));
    }

    // An unset value is refused in the same way as false. The function is static and works without
    // a controller, taking the action's text from its caller.
    void onlyExactlyTrueGrants() {
        Fixture f;
        QWidget* context = &f.window.window;
        QVERIFY(Controller::checkPermission(context, true, QStringLiteral("x")));
        QCOMPARE(f.window.toast(), QString());
        QVERIFY(!Controller::checkPermission(context, std::nullopt, QStringLiteral("view PDF")));
        QCOMPARE(f.window.toast(), QStringLiteral("Permission Denied: You do not have permission "
                                                  "to view PDF. Please contact your "
                                                  "administrator."));
    }

    // All screens of one route share one controller and one request; the controller goes with
    // the route, and the next registration fetches again.
    void oneControllerPerRoute() {
        Fixture f;
        f.signInAs(QStringLiteral("garage_employee"));
        f.env.answer("check_permission", baseAnswer());
        std::shared_ptr<Controller> first;
        std::shared_ptr<Controller> second;
        auto page = [&](const platform::nav::RouteSettings&) {
            // Runs inside push(), so the controller is tied to the route being opened and goes
            // with it.
            first = Controller::put();  // the shell
            second = Controller::put(); // a screen inside it
            return new QLabel("employee home");
        };
        QVERIFY(f.window.navigator.push(page, QStringLiteral("/employee")) != nullptr);
        QCOMPARE(first, second);
        QCOMPARE(Controller::registered(), first);
        QVERIFY(hometest::spinUntil([&] { return !first->isLoading.get(); }));
        // Counted after loading has ended: the second put() returned the same controller and sent
        // no request of its own.
        QCOMPARE(f.permissionRequests(), 1);
        QCOMPARE(grantedFlags(*first), kBase);

        QVERIFY(f.window.navigator.back());
        // first still holds the object, so it can be asked after the route is gone. Closing and
        // destroying are separate steps, and the registry lets go of it even while a reference
        // remains.
        QVERIFY(first->isClosed());
        QVERIFY(!Controller::registered());

        // The page builder overwrites first on the second push. Keeping the old controller alive
        // also means that a new one cannot take its address, so the comparison below is
        // meaningful.
        const std::shared_ptr<Controller> closed = first;
        QVERIFY(f.window.navigator.push(page, QStringLiteral("/employee")) != nullptr);
        QVERIFY(first != closed);
        QCOMPARE(first, second);
        QVERIFY(!first->isClosed());
        QVERIFY(hometest::spinUntil([&] { return !first->isLoading.get(); }));
        // The total over both visits, one request each.
        QCOMPARE(f.permissionRequests(), 2);
        QCOMPARE(grantedFlags(*first), kBase);
    }

    // A controller registered outside any route still goes at logout.
    void logoutReleasesIt() {
        Fixture f;
        // A garage login is granted everything without a request, so no answer has to be prepared.
        f.signInAs(QStringLiteral("garage"));
        // No page is being pushed, so no route would take this controller away; only the logout
        // below does.
        const auto controller = Controller::put();
        QVERIFY(controller->addCustomerPermission.get());
        corvane::LogoutCleanup::run(platform::state::Registry::instance());
        QVERIFY(controller->isClosed());
        QVERIFY(!Controller::registered());
    }

    // The route goes while the request is in flight: the late answer writes nothing.
    void removedWhileInFlight_data() {
        QTest::addColumn<bool>("keepReference");
        // Either a reference outside the registry keeps the closed controller alive, or the last
        // one goes with the route while the answer is still held.
        QTest::newRow("still referenced") << true;
        QTest::newRow("destroyed") << false;
    }
    void removedWhileInFlight() {
        QFETCH(bool, keepReference);
        Fixture f;
        f.signInAs(QStringLiteral("garage_employee"));
        f.env.server.setAnswer(kPath, FakeAnswer::json(baseAnswer()).heldBack());
        std::shared_ptr<Controller> kept;
        std::weak_ptr<Controller> weak;
        auto page = [&](const platform::nav::RouteSettings&) {
            auto controller = Controller::put();
            // The weak pointer observes the controller without prolonging its life; the local
            // shared pointer ends with this function.
            weak = controller;
            if (keepReference)
                kept = controller;
            return new QLabel("employee home");
        };
        QVERIFY(f.window.navigator.push(page, QStringLiteral("/employee")) != nullptr);
        // The route may only go once the request has reached the server, otherwise nothing would
        // be in flight.
        QVERIFY(f.env.server.waitForHeld(kPath, 1));
        QVERIFY(f.window.navigator.back());
        // In the second case the controller must go while the answer is still held, so the open
        // request may not keep it alive. Its end may take some turns of the event loop and is
        // therefore polled.
        if (keepReference)
            QVERIFY(!weak.expired());
        else
            QTRY_VERIFY(weak.expired());
        // The late answer is read before what it changed is checked.
        QVERIFY(f.env.server.releaseHeld(kPath));
        // Without this wait the checks below could run before the late answer is handled and pass
        // for the wrong reason.
        QTRY_VERIFY(testsupport::noOpenRequests());
        // In the destroyed case there is no object left to ask, and the test passes if the late
        // answer is handled without one.
        if (kept) {
            QVERIFY(kept->isClosed());
            // The released answer grants two flags, so an empty list shows that the closed
            // controller did not take it over.
            QCOMPARE(grantedFlags(*kept), QStringList());
        }
    }
};

VELKORA_TEST(EmployeePermissionControllerTest)

#include "tst_employee_permission_controller.moc"
