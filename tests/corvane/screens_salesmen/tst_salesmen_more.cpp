// The salesman's "Dashboard" menu offscreen: which business-mode switches show for which login
// types, the entries and where each leads, the header's picture and role line, the mode switch
// (the mode stored first; a refused switch puts the earlier mode back), a failing share, and the
// refresh order.
#include "support/test_registry.h"

#include "corvane/salesmen_controller/salesmen_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"
#include "corvane/screens/salesmen/salesmen_more/salesmen_more.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/more/login_type_display_name.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using corvane::SalesmenMore;
using namespace salesmentest;

namespace {

using Registry = platform::state::Registry;

// Opens the salesman's menu on the test application's navigator and returns only after the
// start-up requests are answered, so a test can set its own state without a late answer
// overwriting it. The accessors look up controllers and widgets afresh on each call, since a
// change of login type can rebuild what is drawn.
struct Menu {
    Environment env;
    // Filled in by the page builder below and not owned here. It stays null if the page was never
    // built, which is why the tests check it first.
    SalesmenMore* menu = nullptr;

    explicit Menu(const QByteArray& loginType = R"json({"status":1,"login_type":"salesman"})json") {
        quietPrompts();
        // The pages the entries open, as plain pages.
        QList<platform::nav::RouteEntry> routes = env.app->navigator.routes();
        // Added to the routes the environment already has, because setRoutes() gets the full list.
        // "/salesmenAttedence" is not named here, so it keeps the environment's page.
        for (const char* name : {"/notification", "/storebankdetails", "/profile", "/privacy",
                                 "/terms", "/contactus"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& settings) {
                return new QLabel(settings.name);
            };
            routes.append(route);
        }
        env.app->navigator.setRoutes(routes);
        // Answers come before the push, since building the page starts the controllers that ask
        // for them.
        env.answer(kLoginType, loginType);
        env.answer(QStringLiteral("getprofile"),
                   R"json({"status":1,"data":{"id":3,"username":"Demo Salesman"}})json");
        env.app->navigator.push(
            [this](const platform::nav::RouteSettings&) { return menu = new SalesmenMore(); },
            QStringLiteral("/salesmen"));
        customertest::settle();
        // The salesman controller reads the login type as it starts; the tests set it after.
        customertest::spinUntil([this] { return salesman().loginType.get().has_value(); });
        // A failed QVERIFY here records the failure but leaves only this constructor; the test
        // function itself goes on.
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
    }
    // Dereferences the registry's result, so it is usable only once the menu's page has registered
    // the controller.
    corvane::GenericSalesmenHomeController& salesman() {
        return *Registry::instance().find<corvane::GenericSalesmenHomeController>();
    }
    corvane::ProfileDetailController& profile() {
        return *Registry::instance().find<corvane::ProfileDetailController>();
    }
    // No login type at all when `login` is none.
    void setLoginType(std::optional<QString> login, std::optional<QString> previous = {}) {
        // With no login the whole record is cleared and `previous` is dropped: a previous type
        // cannot be set by itself.
        corvane::LoginTypeEntity entity;
        entity.loginType = login;
        entity.previousType = std::move(previous);
        salesman().loginType.set(login ? std::optional(entity) : std::nullopt);
        customertest::settle();
        // Widgets replaced by the rebuild are deleted later. Flushing them here keeps old switches
        // out of toggleTitles().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The header drawn now (a rebuild replaces it).
    corvane::ProfileHeaderWidget* header() const {
        // Sends pending deletes so a replaced header is not found; should two still exist, the
        // last child is the newer one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto headers = menu->screen()->findChildren<corvane::ProfileHeaderWidget*>();
        return headers.isEmpty() ? nullptr : headers.last();
    }
    QStringList toggleTitles() const {
        QStringList titles;
        // No block means no switches and gives an empty list. The " Mode" ending picks the titles
        // and passes over subtitles such as "Switch to garage experience".
        if (QWidget* block = menu->screen()->headerToggleBlock())
            for (auto* label : block->findChildren<QLabel*>())
                if (label->text().endsWith(QStringLiteral(" Mode")))
                    titles.append(label->text());
        return titles;
    }
    void click(QWidget* widget) {
        // Clicks the middle of the widget, so it works for a tile or any other widget, not just
        // for buttons.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        customertest::settle();
    }
    QString toast() const {
        const auto* bar = env.app->overlays->toast();
        return bar ? bar->text() : QString();
    }
};

} // namespace

// Tests the menu both through its static functions, modeToggles() and switchMode(), and through
// the drawn widgets. Each test, and each data row, builds its own Menu with its own server, so
// nothing set in one may be relied on in another.
class SalesmenMoreTest : public QObject {
    Q_OBJECT

private slots:
    // The registry is shared by the whole process, and Qt Test calls init() before each data row
    // too. Without this a controller from the previous row would be found again with its old login
    // type.
    void init() { Registry::instance().removeAll(); }

    void toggles_data() {
        QTest::addColumn<std::optional<QString>>("login");
        QTest::addColumn<std::optional<QString>>("previous");
        QTest::addColumn<QStringList>("titles");
        const QStringList both{QStringLiteral("Garage Mode"), QStringLiteral("Shop Mode")};
        QTest::newRow("salesman") << std::optional<QString>(u"salesman"_qs)
                                  << std::optional<QString>() << both;
        QTest::newRow("Salesman in capitals")
            << std::optional<QString>(u"Salesman"_qs) << std::optional<QString>() << both;
        // The login type here is "garage" as in the "garage alone" row below; only the previous
        // type differs, and it alone brings the switches back.
        QTest::newRow("garage after salesman") << std::optional<QString>(u"garage"_qs)
                                               << std::optional<QString>(u"salesman"_qs) << both;
        // The previous type is written "Garage" to show that its case does not matter either.
        QTest::newRow("shop after garage")
            << std::optional<QString>(u"shop"_qs) << std::optional<QString>(u"Garage"_qs) << both;
        QTest::newRow("garage alone")
            << std::optional<QString>(u"garage"_qs) << std::optional<QString>() << QStringList();
        QTest::newRow("customer after customer")
            << std::optional<QString>(u"customer"_qs) << std::optional<QString>(u"customer"_qs)
            << QStringList();
        QTest::newRow("no login type")
            << std::optional<QString>() << std::optional<QString>() << QStringList();
    }
    void toggles() {
        QFETCH(std::optional<QString>, login);
        QFETCH(std::optional<QString>, previous);
        QFETCH(QStringList, titles);
        QStringList modes;
        // Calls the static function without a menu. The callback collects the modes the switches
        // ask for, so no request is sent.
        const auto toggles = SalesmenMore::modeToggles(
            login, previous, [&modes](const QString& mode) { modes.append(mode); });
        QStringList got;
        for (const auto& toggle : toggles) {
            got.append(toggle.title);
            // Switches start off in every row, even where the login type is already "garage" or
            // "shop".
            QVERIFY(!toggle.value);
            toggle.onChanged(true);
        }
        QCOMPARE(got, titles);
        if (!titles.isEmpty()) {
            QCOMPARE(toggles.at(0).subtitle, QStringLiteral("Switch to garage experience"));
            QCOMPARE(toggles.at(1).subtitle, QStringLiteral("Switch to shop experience"));
            // The callback gets the lower-case mode, not the title: "Garage Mode" gives "garage".
            // The order must match the titles.
            QCOMPARE(modes, (QStringList{"garage", "shop"}));
        }

        // On the menu itself: the switches drawn above the entries, and the role line (another
        // role's login type takes the salesman to that role's shell, so only his own or none).
        if (login && login->toLower() != QLatin1String("salesman"))
            return;
        // Only the two salesman spellings and the row without a login type get this far.
        Menu m;
        QVERIFY(m.menu);
        m.setLoginType(login, previous);
        QCOMPARE(m.toggleTitles(), titles);
        auto* header = m.header();
        QVERIFY(header);
        // A header without a badge counts as an empty role, so the comparison below also covers
        // the row with no login type.
        const QString role = header->badge() ? header->badge()->text() : QString();
        QCOMPARE(role, corvane::getLoginTypeDisplayName(login));
        if (login && login->toLower() == QLatin1String("salesman"))
            QCOMPARE(role, QStringLiteral("Salesmen"));
        if (!login)
            QCOMPARE(role, QString());
    }

    // Every entry in its order under "Others", and where a click leads.
    void entries_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        // Whether the opened page gets "isEmployee" as true; of these entries only "Profile" does.
        QTest::addColumn<bool>("employee");
        QTest::newRow("Notifications") << "Notifications"
                                       << "/notification" << false;
        QTest::newRow("Bank Details") << "Bank Details"
                                      << "/storebankdetails" << false;
        QTest::newRow("Profile") << "Profile"
                                 << "/profile" << true;
        QTest::newRow("Privacy & Security") << "Privacy & Security"
                                            << "/privacy" << false;
        QTest::newRow("Terms & Conditions") << "Terms & Conditions"
                                            << "/terms" << false;
        QTest::newRow("Contact Us") << "Contact Us"
                                    << "/contactus" << false;
        QTest::newRow("Attendance") << "Attendance"
                                    << "/salesmenAttedence" << false;
    }
    void entries() {
        QFETCH(QString, title);
        QFETCH(QString, route);
        QFETCH(bool, employee);
        Menu m;
        QVERIFY(m.menu);
        QStringList titles;
        for (const auto* tile : m.menu->screen()->tilesOf(QStringLiteral("Others")))
            titles.append(tile->text());
        // Only the first eight tiles are compared, so entries after "App Share" would not fail
        // this. "App Share" has no data row because it opens no route here; its failure has its
        // own test.
        QCOMPARE(titles.mid(0, 8), (QStringList{"Attendance", "Notifications", "Bank Details",
                                                "Profile", "Privacy & Security",
                                                "Terms & Conditions", "Contact Us", "App Share"}));
        m.click(m.menu->screen()->tile(title));
        // The route may change after the click returns, so the arguments are read only once the
        // expected route is current.
        QVERIFY(
            customertest::spinUntil([&] { return m.env.app->navigator.currentRoute() == route; }));
        const QVariantMap arguments = m.env.app->navigator.arguments().toMap();
        // Attendance is a real page, checked by its type and label. The row ends here because the
        // argument checks below are for the other entries.
        if (route == QLatin1String("/salesmenAttedence")) {
            auto* page =
                qobject_cast<corvane::SalesmenAttedence*>(m.env.app->navigator.currentPage());
            QVERIFY(page);
            QVERIFY(page->findChild<QLabel*>()->text() == QStringLiteral("Salesmen Attedence"));
            return;
        }
        QCOMPARE(arguments.value(QStringLiteral("from_dashboard")).toBool(), true);
        QCOMPARE(arguments.value(QStringLiteral("isEmployee")).toBool(), employee);
    }

    // A picture picked on this device shows, although the profile names a picture address.
    void pickedPictureFirst() {
        // Declared before the Menu so that it is destroyed after it: the picture file exists for
        // as long as a header might read it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("me.png"));
        QImage face(80, 80, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        QVERIFY(face.save(path));
        Menu m;
        QVERIFY(m.menu);
        // Both sources are set, so the test fails if the address wins over the picked file.
        m.profile().profileImageUrl.set(QStringLiteral("http://127.0.0.1:1/face.png"));
        m.profile().profileImage.set(path);
        customertest::settle();
        auto* header = m.header();
        QVERIFY(header);
        QWidget* picked = nullptr;
        // The avatar widget tells its source in the "avatarKind" property, so the choice can be
        // checked without comparing pixels.
        for (auto* widget : header->findChildren<QWidget*>())
            if (widget->property("avatarKind").toString() == QLatin1String("picked"))
                picked = widget;
        QVERIFY(picked);
        QCOMPARE(picked->size(), QSize(60, 60));
    }

    // "Shop Mode": "shop" is stored before the request goes; the server's refusal shows its
    // toast, closes the loading dialog and puts the earlier mode (or none) back; an accepted
    // switch keeps "shop" and reads the login type again.
    void switchMode_data() {
        // "before" is the mode stored ahead of the switch and "after" the one expected at its end;
        // none means nothing is stored. "status" is the server's answer, 1 for accepted.
        QTest::addColumn<std::optional<QString>>("before");
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<QString>>("after");
        QTest::newRow("accepted") << std::optional<QString>() << 1
                                  << std::optional<QString>(u"shop"_qs);
        QTest::newRow("refused, none before")
            << std::optional<QString>() << 0 << std::optional<QString>();
        QTest::newRow("refused, garage before")
            << std::optional<QString>(u"garage"_qs) << 0 << std::optional<QString>(u"garage"_qs);
    }
    void switchMode() {
        QFETCH(std::optional<QString>, before);
        QFETCH(int, status);
        QFETCH(std::optional<QString>, after);
        Menu m;
        QVERIFY(m.menu);
        if (before)
            corvane::Constants::saveSelectedBusinessMode(*before);
        m.setLoginType(QStringLiteral("salesman"));
        // The answer is held back so the test can look at the state while the request is under
        // way.
        m.env.queueHeld(QStringLiteral("switch_to_customer"),
                        status == 1 ? R"json({"status":1,"login_type":"shop"})json"
                                    : R"json({"status":0,"message":"Not allowed"})json");
        // Counted before the switch, so that start-up reads of the login type are not taken for
        // the new one.
        const int loginTypes = m.env.countOf(kLoginType);
        QCOMPARE(m.toggleTitles().size(), 2);
        // Started without waiting: the switch cannot finish until the held answer is released
        // further down, so waiting for it here would block the test.
        platform::async::fireAndForget(SalesmenMore::switchMode(
            QStringLiteral("shop"),
            Registry::instance().tryFind<corvane::GenericSalesmenHomeController>()));
        QVERIFY(m.env.waitForHeld(QStringLiteral("switch_to_customer")));
        // The server has not answered yet, so "shop" can only have been stored before the answer
        // came. In the "garage before" row the stored mode goes garage, shop, garage.
        QCOMPARE(corvane::Constants::getSelectedBusinessMode(), std::optional<QString>(u"shop"_qs));
        // Exactly one modal is the loading dialog. It must close for a refusal as well as for
        // success, so both outcomes pass through the zero check below.
        QVERIFY(customertest::spinUntil([&] { return m.env.app->overlays->modalCount() == 1; }));
        QVERIFY(m.env.release(QStringLiteral("switch_to_customer")));
        QVERIFY(customertest::spinUntil([&] { return m.env.app->overlays->modalCount() == 0; }));
        customertest::settle();
        QCOMPARE(corvane::Constants::getSelectedBusinessMode(), after);
        // An accepted switch is seen by a further login type request, a refused one by the
        // server's own message in the toast.
        if (status == 1) {
            QVERIFY(
                customertest::spinUntil([&] { return m.env.countOf(kLoginType) > loginTypes; }));
        } else {
            QTRY_COMPARE(m.toast(), QStringLiteral("Not allowed"));
        }
    }

    void failingShareShowsItsToast() {
        Menu m;
        QVERIFY(m.menu);
        // Makes the host's share call fail with a known message, which is then looked for in the
        // log.
        m.env.fakes.hostChannels->setOtherFailure(
            QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
            QStringLiteral("no sheet"));
        // Created before the click so that the error line logged by the handler is caught.
        testsupport::LogCapture log;
        m.click(m.menu->screen()->tile(QStringLiteral("App Share")));
        // The toast needs only to contain the fixed text, while the cause, "no sheet", is checked
        // in the log.
        QVERIFY(customertest::spinUntil(
            [&] { return m.toast().contains(SalesmenMore::kShareFailed); }));
        QVERIFY(log.joined().contains(QStringLiteral("Error sharing app: no sheet")));
    }

    // The refresh reads the profile first, then the login type.
    void refreshOrder() {
        Menu m;
        QVERIFY(m.menu);
        // Start-up requests must be finished before the count is taken, or a late one would be
        // read as part of the refresh.
        QVERIFY(m.env.waitUntilAnswered());
        const qsizetype before = m.env.server->requests().size();
        // Runs the refresh to its end, so all the requests it waits for are in the server's list
        // afterwards.
        testsupport::runTask(m.menu->refreshAction());
        QStringList called;
        const auto requests = m.env.server->requests();
        for (qsizetype i = before; i < requests.size(); ++i) {
            // Takes the part after the last slash, so a path ending in "/getprofile" gives
            // "getprofile" whatever prefix comes before it.
            const QString endpoint = requests.at(i).path.section(QLatin1Char('/'), -1);
            if (endpoint == QLatin1String("getprofile") || endpoint == kLoginType)
                called.append(endpoint);
        }
        // Compares the full list, so a repeated read fails the test just as a wrong order does.
        // Requests to other endpoints were left out above and may come in between.
        QCOMPARE(called, (QStringList{"getprofile", "user_login_type"}));
    }
};

VELKORA_TEST(SalesmenMoreTest)
#include "tst_salesmen_more.moc"
