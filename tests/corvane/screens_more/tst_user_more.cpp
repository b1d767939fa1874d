// The customer's "My Account" menu against the API double: the entries per login type and where
// they lead, the header, the switch text and its flow, the start and refresh loads, app share
// and the class-wide hooks.
#include "optional_text_metatype.h"
#include "user_more_fixture.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/screens/user/account/user_more.h"
#include "corvane/screens/user/account/web_settings_or_user_more.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "corvane/widget/screen/profile/controllers/delete_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QNetworkReply>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <stdexcept>

using corvane::UserMore;
using platform::state::Registry;
using usermoretest::Account;
using usermoretest::spinUntil;

namespace {

// Keeps the menu order, so the comparisons built on this check the sequence of the entries as well
// as which ones exist.
QStringList titlesOf(const QList<corvane::MoreMenuItem>& items) {
    QStringList out;
    for (const auto& item : items)
        out << item.title;
    return out;
}

// The twelve top-level entries that do not depend on the login type, in menu order. "Settings" has
// to stay last, because the entries test reads the sub-entries of the last item. "My Reviews" is
// left out since it depends on the login type; the test puts it in front where it is due.
const QStringList kCommonTitles = {
    "My Favourites", "My Cart", "My Wishlist",        "Draft Job Card",     "Vehicle",
    "Notifications", "Profile", "Privacy & Security", "Terms & Conditions", "Contact Us",
    "App Share",     "Settings"};

} // namespace

class UserMoreTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, including failed ones. The lock is reached through
    // the class and not through an Account, so without the reset it could carry over from a case
    // that stopped halfway.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // An empty byte array stands for "no login type" here and in the other tables; the test bodies
    // turn it into a null pointer for the record.
    void entriesByLoginType_data() {
        QTest::addColumn<QByteArray>("loginType");
        QTest::addColumn<bool>("reviews");
        QTest::newRow("customer") << QByteArray("customer") << true;
        QTest::newRow("user") << QByteArray("user") << true;
        QTest::newRow("garage in the customer experience") << QByteArray("garage") << false;
        QTest::newRow("no login type") << QByteArray() << false;
    }
    void entriesByLoginType() {
        QFETCH(QByteArray, loginType);
        QFETCH(bool, reviews);
        Account f;
        QVERIFY(f.loaded());
        // The record is replaced after loading, so the page checks further down see the same login
        // type as the direct buildMenuItems call.
        f.holdRecord(loginType.isEmpty() ? nullptr : loginType.constData());
        const QList<corvane::MoreMenuItem> items =
            f.menu()->buildMenuItems(QString::fromLatin1(loginType));
        QStringList expected = kCommonTitles;
        if (reviews)
            expected.prepend(QStringLiteral("My Reviews"));
        QCOMPARE(titlesOf(items), expected);
        // Looks redundant next to the title comparison, but it pins the count itself: 12 common
        // titles, or 13 with "My Reviews". Adding an entry to both the menu and kCommonTitles
        // still fails here until the number is changed on purpose.
        QCOMPARE(items.size(), reviews ? 13 : 12);
        QCOMPARE(titlesOf(items.last().subItems), QStringList{"Notification Setting"});
        QVERIFY(std::none_of(items.cbegin(), items.cend(),
                             [](const corvane::MoreMenuItem& i) { return i.isDisabled; }));
        // On the page as well: the group's entry under "Settings", the rest under "Others".
        QVERIFY(f.tile(QStringLiteral("Settings"), QStringLiteral("Notification Setting")));
        // Comparing the null check with the flag covers both directions: the tile must be there
        // for customer and user, and must be missing for garage and for no login type.
        QCOMPARE(f.tile(QStringLiteral("Others"), QStringLiteral("My Reviews")) != nullptr,
                 reviews);
        // "Login Devices" is not among the top-level titles compared above, yet it has a tile of
        // its own under "Others".
        QVERIFY(f.tile(QStringLiteral("Others"), QStringLiteral("Login Devices")));
    }

    // The titles must be ones the default Account shows. "My Reviews" is the delicate one, as it
    // appears only for the customer and user login types.
    void entryOpensItsRoute_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        QTest::newRow("Draft Job Card") << "Draft Job Card"
                                        << "/customerjoblist";
        QTest::newRow("Vehicle") << "Vehicle"
                                 << "/customervechiclelist";
        QTest::newRow("My Favourites") << "My Favourites"
                                       << "/userFavourites";
        QTest::newRow("My Reviews") << "My Reviews"
                                    << "/garagereviews";
        QTest::newRow("Contact Us") << "Contact Us"
                                    << "/contactus";
    }
    void entryOpensItsRoute() {
        QFETCH(QString, title);
        QFETCH(QString, route);
        Account f;
        QVERIFY(f.loaded());
        auto* card = f.tile(QStringLiteral("Others"), title);
        QVERIFY(card);
        f.click(card);
        QVERIFY(spinUntil([&] { return f.navigator.currentRoute() == route; }));
        // The whole map is compared, so a missing key and an extra key both fail. The parent route
        // is the customer shell that the menu is shown in.
        const QVariantMap expected{{QStringLiteral("from_dashboard"), true},
                                   {QStringLiteral("show_back_to_list"), true},
                                   {QStringLiteral("parent_route"), QStringLiteral("/customer")}};
        QCOMPARE(f.navigator.arguments().toMap(), expected);
    }

    // The first row also checks the case: a record holding "Customer" must be passed on as
    // "customer". Without a login type the argument falls back to "user".
    void notificationSetting_data() {
        QTest::addColumn<QByteArray>("loginType");
        QTest::addColumn<QString>("passed");
        QTest::newRow("Customer") << QByteArray("Customer") << "customer";
        QTest::newRow("no record") << QByteArray() << "user";
    }
    void notificationSetting() {
        QFETCH(QByteArray, loginType);
        QFETCH(QString, passed);
        // The row without a login type still starts as a customer so that the page can load in the
        // normal way; the value is taken away from the home controller afterwards.
        Account f(loginType.isEmpty() ? "customer" : loginType.constData());
        QVERIFY(f.loaded());
        if (loginType.isEmpty())
            f.home().loginType.set(std::nullopt);
        // Lets the page take in the changed login type before the tile is looked up and clicked.
        f.settle();
        auto* card = f.tile(QStringLiteral("Settings"), QStringLiteral("Notification Setting"));
        QVERIFY(card);
        f.click(card);
        QVERIFY(spinUntil(
            [&] { return f.navigator.currentRoute() == QLatin1String("/notificationSetting"); }));
        QCOMPARE(f.navigator.arguments().toMap(),
                 (QVariantMap{{QStringLiteral("loginType"), passed}}));
        // Checks the fallback directly on the static helper, in both rows, independently of the
        // record and the page.
        QCOMPARE(UserMore::notificationSettingArguments(std::nullopt),
                 (QVariantMap{{QStringLiteral("loginType"), QStringLiteral("user")}}));
    }

    // The badge is a display text and not the raw login type: "shop_employee" shows as "Employee"
    // and "salesman" as "Salesmen". In the last row the name is only a filler, because no name is
    // expected at all.
    void header_data() {
        QTest::addColumn<QByteArray>("loginType");
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::newRow("customer with a profile") << QByteArray("customer") << true << "Meera"
                                                 << "Customer";
        QTest::newRow("shop employee") << QByteArray("shop_employee") << true << "Meera"
                                       << "Employee";
        QTest::newRow("salesman") << QByteArray("salesman") << true << "Meera"
                                  << "Salesmen";
        QTest::newRow("no login type, no profile") << QByteArray() << false << QString() << "";
    }
    void header() {
        QFETCH(QByteArray, loginType);
        QFETCH(bool, withProfile);
        QFETCH(QString, name);
        QFETCH(QString, badge);
        // The third argument is the answer to the profile request. With the refused answer no
        // profile arrives, and loaded() has to be told so through its flag. The login type starts
        // as customer in every row and is replaced by holdRecord.
        Account f("customer", nullptr,
                  withProfile ? usermoretest::kCustomerProfile : menutest::kRefused);
        QVERIFY(f.loaded(withProfile));
        f.holdRecord(loginType.isEmpty() ? nullptr : loginType.constData());
        const auto inputs = f.menu()->headerInputs();
        // Without a profile the name must be an empty optional; an empty string would count as a
        // value and fail here.
        QCOMPARE(inputs.name.has_value(), withProfile);
        if (withProfile)
            QCOMPARE(*inputs.name, name);
        auto* header = f.screen()->findChild<corvane::ProfileHeaderWidget*>();
        QVERIFY(header);
        // A missing badge and a hidden badge both count as no text. The null string used for them
        // compares equal to the empty text in the table.
        const QString shownBadge =
            header->badge() && !header->badge()->isHidden() ? header->badge()->text() : QString();
        QCOMPARE(shownBadge, badge);
        // The edit button is tried in every row, so it must lead to the profile page even when no
        // profile was loaded.
        f.click(header->editButton());
        QVERIFY(spinUntil([&] { return f.navigator.currentRoute() == QLatin1String("/profile"); }));
        QCOMPARE(f.navigator.arguments().toMap().value(QStringLiteral("from_dashboard")),
                 QVariant(true));
    }

    // A photo picked on this device wins over the stored address.
    void headerAvatar() {
        Account f;
        QVERIFY(f.loaded());
        f.profile().profileImageUrl.set(QStringLiteral("https://img.example/meera.png"));
        QCOMPARE(corvane::BusinessMore::avatarOf(f.menu()->headerInputs()),
                 corvane::BusinessMore::Avatar::PhotoUrl);
        // The stored address stays set while the picked photo is added, so this checks which of
        // the two wins and not merely that a picked photo is recognised.
        f.profile().profileImage.set(QStringLiteral("/tmp/picked.png"));
        QCOMPARE(corvane::BusinessMore::avatarOf(f.menu()->headerInputs()),
                 corvane::BusinessMore::Avatar::PickedPhoto);
        f.settle();
        // Searches all child widgets for the dynamic property, which keeps the test independent of
        // where the avatar sits in the header. A widget without the property yields an empty
        // string and does not match.
        bool picked = false;
        for (auto* child : f.screen()->findChildren<QWidget*>())
            picked = picked || child->property("avatarKind").toString() == QLatin1String("picked");
        QVERIFY(picked);
    }

    // The optionals keep "no value" apart from an empty text; O() is the absent one. In the rows
    // without a switch, text and target are fillers that are not compared.
    void switchText_data() {
        QTest::addColumn<std::optional<QString>>("login");
        QTest::addColumn<std::optional<QString>>("previous");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("target");
        using O = std::optional<QString>;
        QTest::newRow("customer from shop")
            << O("customer") << O("shop") << true << "Switch back to shop mode" << O("shop");
        // Text and target differ here: the label says "salesmen", while the target keeps the login
        // type "salesman".
        QTest::newRow("customer from salesman") << O("customer") << O("salesman") << true
                                                << "Switch back to salesmen mode" << O("salesman");
        // Both the label and the target come out in lower case, so "Garage" in the record gives
        // "garage" as the type to switch to.
        QTest::newRow("Customer from Garage (any case)")
            << O("Customer") << O("Garage") << true << "Switch back to garage mode" << O("garage");
        // No role to switch back to: no switch.
        QTest::newRow("customer from garage_employee: no switch")
            << O("customer") << O("garage_employee") << false << QString() << O();
        QTest::newRow("user, no previous: no switch")
            << O("user") << O() << false << QString() << O();
        QTest::newRow("garage from shop: no switch")
            << O("garage") << O("shop") << false << QString() << O();
        QTest::newRow("no login type: no switch")
            << O() << O("garage") << false << QString() << O();
    }
    void switchText() {
        QFETCH(std::optional<QString>, login);
        QFETCH(std::optional<QString>, previous);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, target);
        const auto mode = UserMore::describeModeSwitch(login, previous);
        QCOMPARE(mode.has_value(), shown);
        // Presence was compared just above, so an empty result is already the expected one here,
        // and there is no text or target to read.
        if (!mode)
            return;
        QCOMPARE(mode->text, text);
        QCOMPARE(mode->target, target);
    }

    // The card on the page follows the record: on in the customer view, absent otherwise.
    void switchCardFollowsTheRecord() {
        // The second argument is the previous login type, the one the card offers to switch back
        // to.
        Account f("customer", "garage");
        QVERIFY(f.loaded());
        QWidget* card = f.modeCard();
        QVERIFY(card);
        auto* toggle = card->findChild<corvane::CustomSwitch*>();
        // The switch stands for being in the customer view, so it starts on, and turning it off is
        // what asks for the way back.
        QVERIFY(toggle && toggle->value());
        QStringList texts;
        for (auto* label : card->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("Switch back to garage mode")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        f.holdRecord("garage", "shop");
        QVERIFY(f.modeCard() == nullptr);
        // A pure customer has no role to switch back to.
        f.holdRecord("customer", nullptr);
        QVERIFY(f.modeCard() == nullptr);
    }

    void switchFlow_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("route");
        QTest::newRow("status 1: the garage shell") << menutest::kSwitchAccepted << "/garage";
        QTest::newRow("status 0: menu unchanged") << menutest::kSwitchRefused << "/customer";
    }
    // Runs the switch from the click to the final route. The reply is held back so that the
    // waiting dialog can be examined while the request is still open.
    void switchFlow() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, route);
        Account f("customer", "garage");
        QVERIFY(f.loaded());
        // The accepted reply swaps the pair the Account started with: customer with previous
        // garage becomes garage with previous customer.
        const QByteArray switched =
            route == QLatin1String("/garage")
                ? QByteArray(
                      R"({"status": 1, "login_type": "garage", "previous_type": "customer"})")
                : answer;
        f.env.server.setAnswer(QStringLiteral("/api/switch_to_customer"),
                               testsupport::FakeAnswer::json(switched).heldBack());
        // A QPointer turns null when its widget is destroyed, so the later comparison shows that a
        // refusal keeps the same menu instance and does not build a new one.
        QPointer<UserMore> menu = f.menu();
        auto* toggle = f.modeCard()->findChild<corvane::CustomSwitch*>();
        f.click(toggle);
        QVERIFY(f.env.server.waitForHeld(1));
        // The waiting dialog is up and a click outside leaves it.
        QCOMPARE(f.overlays->modalCount(), 1);
        QCOMPARE(f.overlays->topModalContent()->objectName(), QStringLiteral("modeSwitchLoading"));
        // Clicks near the corner of the overlay, outside the dialog. The settle that follows gives
        // a dismissal the chance to happen before the dialogs are counted again.
        QTest::mouseClick(f.overlays->topLayer(), Qt::LeftButton, {}, QPoint(2, 2));
        f.settle();
        QCOMPARE(f.overlays->modalCount(), 1);
        // Has to be set before the reply is released, so that a login type load following the
        // accepted switch is told garage and not customer.
        if (route == QLatin1String("/garage"))
            f.answerLoginType("garage", "customer");
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spinUntil([&] { return f.overlays->modalCount() == 0; }));
        // In the refused row the route is /customer from the start, so this wait ends at once;
        // there the toast check below is what waits for the outcome.
        QVERIFY(spinUntil([&] { return f.navigator.currentRoute() == route; }));
        const auto requests = f.env.requestsTo(QStringLiteral("switch_to_customer"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(hometest::textOf(requests.first(), "login_type"), QStringLiteral("garage"));
        if (route == QLatin1String("/customer")) {
            QVERIFY(spinUntil([&] { return f.toast().contains("Switch not allowed"); }));
            QCOMPARE(f.menu(), menu.data());
            QVERIFY(f.modeCard());
        } else {
            // The stack holds the garage shell alone, so going back cannot lead into the customer
            // pages.
            QCOMPARE(f.navigator.stackNames(), QStringList{QStringLiteral("/garage")});
        }
    }

    // A switch that throws is logged and the dialog closes.
    void switchThatThrows() {
        Account f("customer", "shop");
        QVERIFY(f.loaded());
        testsupport::LogCapture log;
        std::optional<QString> asked;
        bool thrown = false;
        // Stands in for the real switch call, so no request is involved. It writes to locals by
        // reference, which is why the test must not end before the coroutine has run.
        UserMore::Switcher throwing = [&](std::optional<QString> target) -> QCoro::Task<bool> {
            asked = target;
            thrown = true;
            throw std::runtime_error("channel closed");
            // Never reached, but needed: the co_return makes the lambda a coroutine, so the
            // exception is stored in the task and surfaces where that task is awaited. Without it
            // the lambda would be a plain function that throws straight out of the call.
            co_return false;
        };
        // Not awaited, as a test slot is no coroutine; the polling below runs the event loop while
        // the switch finishes.
        auto running = UserMore::runModeSwitch(
            QStringLiteral("shop"), Registry::instance().find<corvane::GenericUserHomeController>(),
            throwing);
        Q_UNUSED(running);
        // The dialog count is also 0 before the dialog opens, so the thrown flag is needed to tell
        // "closed again" from "not opened yet".
        QVERIFY(spinUntil([&] { return thrown && f.overlays->modalCount() == 0; }));
        QCOMPARE(asked, std::optional<QString>(QStringLiteral("shop")));
        QVERIFY(log.joined().contains(
            QStringLiteral("Error during customer switch toggle: channel closed")));
        QCOMPARE(f.navigator.currentRoute(), QStringLiteral("/customer"));
    }

    // Opening sends both loads without waiting for each other; the refresh waits for the
    // profile before it asks for the login type.
    void startAndRefresh() {
        // The last argument keeps the page closed until open(), which leaves time to install the
        // held answers before the first request goes out.
        Account f("customer", nullptr, menutest::kRefused, false);
        f.env.server.setAnswer(QStringLiteral("/api/getprofile"),
                               testsupport::FakeAnswer::json(menutest::kRefused).heldBack());
        f.env.server.setAnswer(
            QStringLiteral("/api/user_login_type"),
            testsupport::FakeAnswer::json(R"({"status":1,"login_type":"customer"})").heldBack());
        f.open();
        // With both replies held, both requests can only arrive if neither load waits for the
        // other. Were they chained, the second wait would fail.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/getprofile"), 1));
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/user_login_type"), 1));
        // The plain answers go in before the release, so a request sent once the held ones finish
        // already meets them.
        f.env.answer(QStringLiteral("user_login_type"), R"({"status":1,"login_type":"customer"})");
        f.env.answer(QStringLiteral("getprofile"), menutest::kRefused);
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/user_login_type")));
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/getprofile")));
        QVERIFY(f.loaded(false));
        QVERIFY(spinUntil([&] { return !f.profile().isLoading.get(); }));
        f.settle();
        // No profile is held: the refresh loads it, and only then the login type.
        const int before = int(f.env.server.requests().size());
        f.env.server.setAnswer(
            QStringLiteral("/api/getprofile"),
            testsupport::FakeAnswer::json(usermoretest::kCustomerProfile).heldBack());
        f.click(f.screen()->refreshButton());
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/getprofile"), 1));
        // Gives a premature login type request time to show up while the profile is still held;
        // the count of 0 is meaningful only after this.
        f.settle();
        QCOMPARE(f.env.endpointsCalled().mid(before).count(QStringLiteral("user_login_type")), 0);
        f.env.answer(QStringLiteral("getprofile"), usermoretest::kCustomerProfile);
        QVERIFY(f.env.server.releaseHeld());
        QVERIFY(spinUntil([&] { return !f.screen()->isRefreshing(); }));
        const QStringList after = f.env.endpointsCalled().mid(before);
        // The lower bound matters because indexOf returns -1 for a missing name, which would
        // otherwise pass as "earlier". With getprofile at 0 and user_login_type at 1 the check
        // holds; if the login type is never asked for, 0 < -1 fails.
        QVERIFY2(after.indexOf(QStringLiteral("getprofile")) >= 0 &&
                     after.indexOf(QStringLiteral("getprofile")) <
                         after.indexOf(QStringLiteral("user_login_type")),
                 qPrintable(after.join(QLatin1Char(','))));
        // The menu registers the account deletion controller.
        QVERIFY(Registry::instance().isRegistered<corvane::DeleteController>());
    }

    void appShare_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("clipboard") << false;
        QTest::newRow("share fails") << true;
    }
    void appShare() {
        QFETCH(bool, fails);
        Account f;
        QVERIFY(f.loaded());
        // The clipboard outlives the Account, so text left by an earlier case could otherwise
        // satisfy the check at the end.
        QApplication::clipboard()->clear();
        if (fails)
            f.env.fakes.hostChannels->setOtherFailure(
                QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
                QStringLiteral("no sheet"));
        testsupport::LogCapture log;
        f.click(f.tile(QStringLiteral("Others"), QStringLiteral("App Share")));
        // The user gets a general message in the failing row, while the cause "no sheet" appears
        // in the log.
        const QString toast = fails ? "Share Error: Failed to share app. Please try again."
                                    : "App link copied to the clipboard";
        QVERIFY(spinUntil([&] { return f.toast().contains(toast); }));
        // Checked in both rows: the error must be logged when sharing fails and must not be logged
        // when it works.
        QCOMPARE(log.joined().contains(QStringLiteral("Error sharing app: no sheet")), fails);
        if (!fails)
            QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Meera Cabs")));
    }

    // The hooks are called on the class without an instance, so they have to find the shown menu
    // themselves. The first two calls must stay ahead of the Account, since they cover the case
    // where there is none.
    void hooks() {
        // Before any menu exists: nothing to scroll or refresh.
        UserMore::scrollToTop();
        auto none = UserMore::refresh();
        Q_UNUSED(none);
        Account f;
        QVERIFY(f.loaded());
        // Makes the window low enough for the content to overflow. Without a scroll range the bar
        // would already be at 0 and the scroll check would prove nothing.
        f.window.resize(700, 300);
        f.settle();
        QScrollArea* area = f.screen()->scrollArea();
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        UserMore::scrollToTop();
        // The scroll is timed by the test clock, so it is moved past the full duration, with 50 ms
        // to spare, and no real waiting is needed.
        f.env.clock.advance(corvane::HomeScrollPosition::scrollToTopMs + 50);
        QVERIFY(spinUntil([&] { return area->verticalScrollBar()->value() == 0; }));
        // The class-wide refresh runs the menu's refresh while it is shown.
        const int loginTypes = f.requests("user_login_type");
        auto refreshing = UserMore::refresh();
        Q_UNUSED(refreshing);
        // Both conditions are needed: isRefreshing() is also false before the refresh starts, and
        // the request alone does not show that it has finished.
        QVERIFY(spinUntil([&] {
            return f.requests("user_login_type") > loginTypes && !f.screen()->isRefreshing();
        }));
    }
};

VELKORA_TEST(UserMoreTest)

#include "tst_user_more.moc"
