/*
 * Checks the login devices feature in two layers. The first class runs the controller's tasks
 * against a local fake HTTP server and looks at the requests sent, the device list, the toasts,
 * the log and the busy flag. The second puts the screen on a controller that starts no request by
 * itself and changes the controller's observable values directly, to see what the screen shows. In
 * both, the server must exist before the app's base URLs are pointed at it, and the URLs are
 * restored before the server goes.
 */
#include "support/test_registry.h"

#include "app_window_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "corvane/pages/app_pages.h"
#include "corvane/screens/multiple_logout/login_device_delegate.h"
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"
#include "corvane/screens/multiple_logout/multiple_logout_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/state/registry.h"
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QEventLoop>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <memory>
#include <tuple>

using corvane::AppDialogHelper;
using corvane::Constants;
using corvane::CustomLogoutDialog;
using corvane::LoginDevice;
using corvane::LoginDeviceDelegate;
using corvane::MultipleLogoutController;
using corvane::MultipleLogoutScreen;
using logouttest::AppWindow;
using platform::state::Registry;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {

// The same paths serve to set the fake answers and to count the requests that came in, so both
// sides refer to one endpoint.
const QString kList = QStringLiteral("/api/login_multiple_device_list");
const QString kLogoutDevice = QStringLiteral("/api/logout_device");
// The model name the fake device reports. A session whose device name equals it is taken for the
// device the app runs on.
const QString kThisModel = QStringLiteral("ThinkPad X1 Carbon");

// The list answer with the sessions (id, device name or none, last active).
QByteArray listAnswer(const QList<std::tuple<int, const char*, const char*>>& rows,
                      int status = 1) {
    // A row such as {1, "Pixel 7", "today"} becomes an object with id 1, user_id 42 and both
    // texts. With a status other than 1 the rows are still sent, so a test can show that the
    // controller ignores them.
    boost::json::array data;
    for (const auto& [id, name, lastActive] : rows) {
        boost::json::object row{{"id", id}, {"user_id", 42}, {"last_active", lastActive}};
        // A null name leaves the key out altogether, which is not the same as sending an empty
        // name.
        if (name != nullptr)
            row["device_name"] = name;
        data.push_back(row);
    }
    const boost::json::object answer{{"status", status}, {"message", "ok"}, {"data", data}};
    // Boost.JSON writes no spaces, so the text holds "status":1 exactly; listLoads() searches for
    // that.
    return QByteArray::fromStdString(boost::json::serialize(answer));
}

// The fixed last-active text is what the screen test expects to read back, so the two have to
// change together. The name is set even when empty, so such a device has an empty name rather than
// none.
LoginDevice device(qint64 id, const QString& name) {
    LoginDevice d;
    d.id = id;
    d.deviceName = name;
    d.lastActive = QStringLiteral("2024-05-01 10:00");
    return d;
}

// Keeps the list's order and turns a missing name into an empty string, so the result has one
// entry per device and its length can be compared too.
QStringList namesOf(const MultipleLogoutController& controller) {
    QStringList names;
    for (const LoginDevice& d : controller.devices.get())
        names.append(d.deviceName.value_or(QString()));
    return names;
}

} // namespace

// The controller without its screen, apart from the route test at the end, which goes through the
// navigator and the registry.
class LoginDevicesTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    // Held by pointer so that init() can give each test a fresh server with no recorded requests
    // and no answers left over.
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

private slots:
    // The order matters: the fakes come first because the details are written into them, and the
    // server must be listening before its URL can be handed to the configuration.
    void init() {
        fakes = platform::services::Services::installFakes();
        platform::services::DeviceDetails details;
        details.model = kThisModel;
        fakes.deviceInfo->setDetails(details);
        // The helper remembers the device details for the whole process. Without this, a model
        // read in an earlier test would be returned in place of the one just set.
        corvane::DeviceInfoHelper::clearCache();
        server = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        AppDialogHelper::resetLock();
        // A stored token and the login flag put the app in the signed-in state before the first
        // request goes out.
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok"));
        fakes.preferences->setBool(Constants::kIsLoggedIn, true);
    }
    void cleanup() {
        // Takes things down from the users to what they use: pending deletions, then registered
        // controllers, then the URL override, and last the server they talked to.
        logouttest::drainEvents();
        Registry::instance().removeAll();
        config.reset();
        server.reset();
    }

    // Each row holds two answers given one after the other and the names expected after the
    // second. Failures come second in most rows, to show that a list once loaded survives them.
    void listLoads_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("expected");
        const QByteArray two = listAnswer({{1, "Pixel 7", "today"}, {2, "iPhone", "monday"}});
        QTest::newRow("a new list replaces the old")
            << two << listAnswer({{3, "Galaxy", "now"}}) << QStringList{"Galaxy"};
        QTest::newRow("status 0 keeps the list")
            << two << listAnswer({{3, "Galaxy", "now"}}, 0) << QStringList{"Pixel 7", "iPhone"};
        // "500" is a marker and not a body: listLoads() turns it into an HTTP 500 answer with an
        // empty object.
        QTest::newRow("HTTP 500 keeps the list")
            << two << QByteArray("500") << QStringList{"Pixel 7", "iPhone"};
        // Well-formed JSON whose status is a text where a number belongs, so it fails when the
        // fields are read and not in the JSON parser.
        QTest::newRow("unreadable answer keeps the list")
            << two << QByteArray("{\"status\":\"one\"}") << QStringList{"Pixel 7", "iPhone"};
        QTest::newRow("status 0 first leaves it empty")
            << listAnswer({{1, "Pixel 7", "today"}}, 0) << two << QStringList{"Pixel 7", "iPhone"};
    }
    void listLoads() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, expected);
        MultipleLogoutController controller;
        server->setAnswer(kList, FakeAnswer::json(first));
        testsupport::runTask(controller.fetchDeviceList());
        // True if the first answer should have filled the list. In the last row it has status 0,
        // so its Pixel 7 must be ignored and the list still be empty here.
        const bool firstOk = first.contains("\"status\":1");
        QCOMPARE(controller.devices.isEmpty(), !firstOk);

        server->setAnswer(kList,
                          second == "500" ? FakeAnswer::json("{}", 500) : FakeAnswer::json(second));
        testsupport::runTask(controller.fetchDeviceList());
        // In the "status 0 keeps the list" row, the first answer gives Pixel 7 and iPhone; the
        // second offers Galaxy with status 0, so the two old names remain.
        QCOMPARE(namesOf(controller), expected);
        QVERIFY(!controller.isLoading.get());
        const auto request = server->lastRequest();
        QCOMPARE(request.method, QStringLiteral("POST"));
        // The list request is a POST with an empty JSON object as its body.
        QVERIFY(request.json().as_object().empty());
    }

    void aFailedListLoadIsLogged() {
        LogCapture capture;
        // Being offline makes the load fail before any answer could come. The controller catches
        // the error and logs it, so runTask() returns normally, and the busy flag must come down
        // on this path as well.
        fakes.connectivity->setOnline(false);
        MultipleLogoutController controller;
        testsupport::runTask(controller.fetchDeviceList());
        QCOMPARE(capture.withStart(QStringLiteral("Error fetching device list: ")),
                 QStringList{"[VELKORA] Error fetching device list: Exception: No Internet "
                             "Connection"});
        QVERIFY(!controller.isLoading.get());
    }

    void logoutOfADevice_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("ended") << QByteArray(R"({"status":1,"message":"Device logged out"})")
                               << "Success: Device logged out" << true;
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Session not found"})")
                                 << "Error: Session not found" << false;
    }
    void logoutOfADevice() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(bool, reloads);
        AppWindow app;
        // The list answer stays the same throughout, so the name is still there after a reload.
        // What shows the reload is the number of list requests, not a change in the list.
        server->setAnswer(kList, FakeAnswer::json(listAnswer({{7, "Pixel 7", "today"}})));
        server->setAnswer(kLogoutDevice, FakeAnswer::json(answer));
        MultipleLogoutController controller;
        testsupport::runTask(controller.fetchDeviceList());

        testsupport::runTask(controller.logoutDevice(7));

        const auto sent = server->requestsTo(kLogoutDevice);
        QCOMPARE(sent.size(), 1);
        const auto& body = sent.first().json().as_object();
        // The id must travel as a JSON number. A quoted "7" would fail here with a clear message
        // instead of throwing in as_int64() below.
        QVERIFY(body.at("session_id").is_int64());
        QCOMPARE(body.at("session_id").as_int64(), 7);
        QCOMPARE(app.toastText(), toast);
        if (reloads)
            QVERIFY(server->waitForRequestsTo(kList, 2));
        // Gives a stray request time to appear before counting. One list request comes from this
        // test's own load; a successful logout adds a second, a refused one does not.
        logouttest::drainEvents();
        QCOMPARE(server->requestsTo(kList).size(), reloads ? 2 : 1);
        QCOMPARE(namesOf(controller), QStringList{"Pixel 7"});
    }

    // The busy flag stays up until the list that the logout reloads has come.
    void busyUntilTheReloadEnds() {
        AppWindow app;
        server->setAnswer(kLogoutDevice, FakeAnswer::json(R"({"status":1,"message":"Done"})"));
        // The server keeps this answer back, which stops the logout in the middle, after the
        // device call and before the new list.
        server->setAnswer(kList,
                          FakeAnswer::json(listAnswer({{8, "Pixel 8", "today"}})).heldBack());
        MultipleLogoutController controller;
        // A QCoro task starts running when it is called, so the test can watch it half-way and
        // hand it to runTask() later to finish it.
        auto loggingOut = controller.logoutDevice(7);
        // Once the list request is being held, the logout call has already been answered. A busy
        // flag that dropped after the first call would fail the next check.
        QVERIFY(server->waitForHeld(kList, 1));
        QVERIFY(controller.isLoading.get());
        QVERIFY(server->releaseHeld(kList));
        testsupport::runTask(std::move(loggingOut));
        QVERIFY(!controller.isLoading.get());
        QCOMPARE(namesOf(controller), QStringList{"Pixel 8"});
    }

    void aFailedDeviceLogoutIsOnlyLogged() {
        LogCapture capture;
        AppWindow app;
        // Plain text instead of JSON makes the answer unreadable. The failure must leave one log
        // line, no toast and a lowered busy flag, and runTask() must not see an exception.
        server->setAnswer(kLogoutDevice, FakeAnswer::raw("oops", "text/plain"));
        MultipleLogoutController controller;
        testsupport::runTask(controller.logoutDevice(3));
        QCOMPARE(capture.withStart(QStringLiteral("Error logging out device: ")).size(), 1);
        QVERIFY(app.toastText().isEmpty());
        QVERIFY(!controller.isLoading.get());
    }

    void currentDevice_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("current");
        QTest::newRow("same model") << kThisModel << kThisModel << true;
        QTest::newRow("another device") << kThisModel << "Pixel 7" << false;
        // Both sides are empty and therefore equal, yet the answer must be false: an unknown model
        // must not claim a session without a name, or that session would lose its logout button.
        QTest::newRow("no model known, no name") << ""
                                                 << "" << false;
        QTest::newRow("model known, no name") << kThisModel << "" << false;
    }
    void currentDevice() {
        QFETCH(QString, model);
        QFETCH(QString, name);
        QFETCH(bool, current);
        platform::services::DeviceDetails details;
        details.model = model;
        fakes.deviceInfo->setDetails(details);
        // The details have changed since init(), so the cache is dropped again to make the
        // controller read this row's model.
        corvane::DeviceInfoHelper::clearCache();
        MultipleLogoutController controller;
        testsupport::runTask(controller.getCurrentDeviceInfo());
        QCOMPARE(controller.currentDeviceName.get(), model);
        QCOMPARE(controller.isCurrentDevice(device(1, name)), current);
    }

    void routeRegistersTheControllerWithThePage() {
        // The answer has to be in place before the page opens, because the route's controller
        // starts loading on its own.
        server->setAnswer(kList, FakeAnswer::json(listAnswer({{1, "Pixel 7", "today"}})));
        AppWindow app(corvane::AppPages::routes());
        app.navigator.replaceAllNamed(QStringLiteral("/garage"));
        app.navigator.pushNamed(QStringLiteral("/multipleLogout"));
        auto* screen = qobject_cast<MultipleLogoutScreen*>(app.navigator.currentPage());
        QVERIFY(screen != nullptr);
        QVERIFY(Registry::instance().isRegistered<MultipleLogoutController>());
        QVERIFY(server->waitForRequestsTo(kList, 1));
        QEventLoop loop;
        // The request has reached the server, but its answer may not be in yet. Listening begins
        // before the flag is read, and the loop is entered only if the load is still running; if
        // it had already finished, nothing would be left to quit the loop.
        const auto done = screen->controller()->isLoading.listen([&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        if (screen->controller()->isLoading.get())
            loop.exec();
        QCOMPARE(screen->shownState(), QStringLiteral("list"));
        QCOMPARE(screen->controller()->currentDeviceName.get(), kThisModel);

        // Leaving the page must also remove its controller from the registry. The drain is needed
        // because the page is deleted through the event loop.
        app.navigator.back();
        logouttest::drainEvents();
        QVERIFY(!Registry::instance().isRegistered<MultipleLogoutController>());
    }
};

// The screen, driven through its controller's values.
class LoginDevicesScreenTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    // A click on the logout button of a row, as the user makes it.
    static void clickLogout(MultipleLogoutScreen* screen, int row) {
        // The button is painted in the row and is not a widget, so the click goes to the list's
        // viewport at the centre of the button's rectangle. Rows of the current device have an
        // empty rectangle. A failed check here leaves this helper, while the calling test goes on.
        const QRect button = screen->logoutButtonRect(row);
        QVERIFY(!button.isEmpty());
        QWidget* viewport = screen->listView()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, button.center());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, button.center());
        logouttest::drainEvents();
    }

    // A screen on a controller that is not initialised (no request starts by itself).
    static MultipleLogoutScreen* openScreen(AppWindow& app,
                                            std::shared_ptr<MultipleLogoutController> c) {
        // The page builder holds its own share of the controller, and the test keeps another to
        // change values through. Nothing goes through the registry, so cleanup() has none to
        // empty.
        app.navigator.push(
            [c](const platform::nav::RouteSettings&) { return new MultipleLogoutScreen(c); },
            QStringLiteral("/multipleLogout"));
        return qobject_cast<MultipleLogoutScreen*>(app.navigator.currentPage());
    }

private slots:
    // Sets no device model, since the tests here write currentDeviceName into the controller
    // themselves.
    void init() {
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        AppDialogHelper::resetLock();
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok"));
    }
    void cleanup() {
        logouttest::drainEvents();
        config.reset();
        server.reset();
    }

    void states() {
        AppWindow app;
        auto controller = std::make_shared<MultipleLogoutController>();
        MultipleLogoutScreen* screen = openScreen(app, controller);
        QCOMPARE(screen->shownState(), QStringLiteral("empty"));
        app.snapshot(QStringLiteral("login_devices_empty"));
        auto* title = screen->findChild<QLabel*>("emptyTitle");
        QVERIFY(title != nullptr && title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("No login devices found."));
        QCOMPARE(screen->findChild<QLabel*>("emptyText")->text(),
                 QStringLiteral("You are currently not logged in on other devices."));

        // Walks through the order of precedence: no devices and idle gives "empty", no devices but
        // busy gives "loading", and one device gives "list" whether busy or not. A reload
        // therefore does not hide rows that are already shown.
        controller->isLoading.set(true);
        QCOMPARE(screen->shownState(), QStringLiteral("loading"));
        controller->devices.assignAll({device(1, "Pixel 7")});
        QCOMPARE(screen->shownState(), QStringLiteral("list"));
        controller->isLoading.set(false);
        QCOMPARE(screen->shownState(), QStringLiteral("list"));
    }

    void currentDevicesHaveNoLogoutButton() {
        AppWindow app;
        auto controller = std::make_shared<MultipleLogoutController>();
        controller->currentDeviceName.set(kThisModel);
        // Two sessions carry this device's name, so ids 1 and 3 must both count as current; a
        // search that stopped at the first match would fail.
        controller->devices.assignAll({device(1, kThisModel), device(2, "Pixel 7"),
                                       device(3, kThisModel),
                                       device(4, "A very long device name that cannot fit on "
                                                 "one line of the card at all, not even close")});
        MultipleLogoutScreen* screen = openScreen(app, controller);
        // Narrows the window so that the long name cannot fit on one line. The drain lets the list
        // lay itself out again before button rectangles are asked for.
        app.window.resize(520, 700);
        logouttest::drainEvents();
        // One row per session in one list view: no widget per card.
        QListView* list = screen->listView();
        QCOMPARE(list->model()->rowCount(), 4);
        QVERIFY(screen->findChildren<QToolButton*>("logoutDeviceButton").isEmpty());
        QList<bool> current;
        QList<bool> hasButton;
        for (int row = 0; row < 4; ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            // The "Current" badge is painted on exactly these rows.
            current.append(index.data(LoginDeviceDelegate::CurrentRole).toBool());
            hasButton.append(!screen->logoutButtonRect(row).isEmpty());
        }
        // The two lists are exact opposites: rows 0 and 2 are current and have no button, rows 1
        // and 3 have one.
        QCOMPARE(current, (QList<bool>{true, false, true, false}));
        QCOMPARE(hasButton, (QList<bool>{false, true, false, true}));
        QCOMPARE(LoginDeviceDelegate::lastActiveText(list->model()->index(1, 0)),
                 QStringLiteral("Last Active: 2024-05-01 10:00"));
        app.snapshot(QStringLiteral("login_devices_list"));

        // The row that is this device's follows the device's model name.
        controller->currentDeviceName.set(QStringLiteral("Pixel 7"));
        // With the model now "Pixel 7", row 1 becomes current and loses its button while row 0
        // gains one. The device list itself was not touched, so the rows must react to the name
        // alone.
        QVERIFY(list->model()->index(1, 0).data(LoginDeviceDelegate::CurrentRole).toBool());
        QVERIFY(screen->logoutButtonRect(1).isEmpty());
        QVERIFY(!screen->logoutButtonRect(0).isEmpty());
    }

    // A device logged out elsewhere leaves the list as its own row; the rows keep their place.
    void rowsFollowTheListRowByRow() {
        AppWindow app;
        auto controller = std::make_shared<MultipleLogoutController>();
        controller->devices.assignAll({device(1, "A"), device(2, "B"), device(3, "C")});
        MultipleLogoutScreen* screen = openScreen(app, controller);
        QAbstractItemModel* model = screen->listView()->model();
        // The spies are attached after the screen has opened, so the first filling of the model is
        // not counted.
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        controller->devices.removeWhere([](const LoginDevice& d) { return d.id == 2; });
        // Removing B must give one rowsRemoved signal whose second argument, the first removed
        // row, is 1. A model reset would also show the right rows, but the view would lose its
        // selection and scroll position.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(resets.size(), 0);
        // C has moved up from row 2 to row 1.
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("C"));
        controller->devices.clear();
        QCOMPARE(screen->shownState(), QStringLiteral("empty"));
    }

    void logoutButtonAsksFirst() {
        server->setAnswer(kLogoutDevice, FakeAnswer::json(R"({"status":1,"message":"Done"})"));
        // The reload after the confirmed logout gets an empty list.
        server->setAnswer(kList, FakeAnswer::json(listAnswer({})));
        AppWindow app;
        auto controller = std::make_shared<MultipleLogoutController>();
        controller->devices.assignAll({device(5, QString())});
        MultipleLogoutScreen* screen = openScreen(app, controller);
        logouttest::drainEvents();
        clickLogout(screen, 0);
        auto* dialog = app.topDialog<CustomLogoutDialog>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(),
                 QStringLiteral("Logout Device"));
        // No name: the two fixed parts with nothing between them.
        QCOMPARE(dialog->findChild<QLabel*>("dialogMessage")->text(),
                 QStringLiteral("Are you sure you want to logout from ?"));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Logout"));
        app.snapshot(QStringLiteral("login_devices_dialog"));

        // Cancel: closed, nothing sent.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // Nothing has reached the server so far, which also shows that opening the screen on this
        // controller loads no list.
        QVERIFY(server->requests().isEmpty());

        // A tap outside closes it too.
        AppDialogHelper::resetLock();
        clickLogout(screen, 0);
        // Two parents up from the content is the widget that receives taps beside the dialog. The
        // point (5, 5) lies in its corner, well away from the dialog in the middle.
        QTest::mouseClick(app.overlays->topModalContent()->parentWidget()->parentWidget(),
                          Qt::LeftButton, {}, QPoint(5, 5));
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);

        // Confirm: the dialog closes, then the session goes.
        AppDialogHelper::resetLock();
        clickLogout(screen, 0);
        QTest::mouseClick(app.topDialog<CustomLogoutDialog>()->confirmButton(), Qt::LeftButton);
        logouttest::drainEvents();
        QCOMPARE(app.overlays->modalCount(), 0);
        // The dialog is already closed while the request may still be on its way, so the test
        // waits for it instead of counting at once.
        QVERIFY(server->waitForRequestsTo(kLogoutDevice, 1));
        QCOMPARE(server->requestsTo(kLogoutDevice).first().json().as_object().at("session_id"),
                 boost::json::value(5));
        // This is the first list request of the test, so it can come only from the reload that
        // follows the logout.
        QVERIFY(server->waitForRequestsTo(kList, 1));
    }
};

// Both classes are registered here, and the single .moc include below covers the two Q_OBJECT
// classes of this source file.
VELKORA_TEST(LoginDevicesTest)
VELKORA_TEST(LoginDevicesScreenTest)
#include "tst_login_devices.moc"
