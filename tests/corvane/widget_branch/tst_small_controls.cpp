// The location row of the app bar, the round action button (and the login devices row that
// draws it), and the order-type tabs against the API double.
#include "support/test_registry.h"

#include "corvane/widget_branch/branch_test_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/dropdowns/location_appbar_dropdown.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/tabs/order_type_tabs_widget.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using corvane::ActionIconButton;
using corvane::GarageEmpHomeController;
using corvane::LocationAppbarDropdown;
using corvane::OrderTypeTabsWidget;
using corvane::ScrollToLoadSpinner;

// Registers the optional string with Qt's meta-type system, through which QTest stores a typed
// column and QFETCH reads it back. The macro specialises a Qt template, so it stands at global
// scope, ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Built without an alpha argument, the colour is opaque, so the lower alpha that tint() reports
// must come from the button.
const QColor kRed(0xF4, 0x43, 0x36);

} // namespace

class SmallControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The subtitle depends on both inputs. Without a usable location the row shows its two
    // prompts; a location alone is labelled as the current one; a location with a city is labelled
    // with that city.
    void locationRow_data() {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("absent") << std::optional<QString>() << QString() << "Tap to choose location"
                                << "Select location";
        // This optional holds a value, but the string in it is null. A test of has_value() alone
        // would take it for a location and show an empty title.
        QTest::newRow("empty") << std::optional<QString>(QString()) << QString()
                               << "Tap to choose location"
                               << "Select location";
        QTest::newRow("the device's position")
            << std::optional<QString>(QStringLiteral("Kothrud, Pune")) << QString()
            << "Kothrud, Pune"
            << "Current location";
        // The city arrives as " Pune " and must be shown as "Pune": the spaces around it are
        // trimmed for the subtitle.
        QTest::newRow("a picked city")
            << std::optional<QString>(QStringLiteral("Pune, Maharashtra"))
            << QStringLiteral(" Pune ") << "Pune, Maharashtra"
            << "Pune";
        // A city on its own changes nothing: the row falls back to the same prompts as with no
        // location at all.
        QTest::newRow("a city without a location")
            << std::optional<QString>() << QStringLiteral("Pune") << "Tap to choose location"
            << "Select location";
    }
    void locationRow() {
        QFETCH(std::optional<QString>, location);
        QFETCH(QString, city);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        int taps = 0;
        LocationAppbarDropdown row(
            location, [&taps] { ++taps; }, nullptr, city);
        // Only the width is set; the height passed back is the row's own, so the comparison with
        // rowHeight still tests what the row chose.
        row.resize(360, row.height());
        row.show();
        QCOMPARE(row.height(), LocationAppbarDropdown::rowHeight);
        QCOMPARE(row.titleText(), title);
        QCOMPARE(row.subtitleText(), subtitle);
        // Anywhere on the row: the far right end too.
        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(row.width() - 3, 5));
        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, row.height() / 2));
        QCOMPARE(taps, 2);
    }

    // The tint falls to 0.05 when the button is loading or disabled, but the icon fades to 0.5
    // only when it is disabled. The row with both flags shows that disabled decides the icon's
    // opacity.
    void actionButton_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("withChild");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<qreal>("tintAlpha");
        QTest::addColumn<qreal>("iconOpacity");
        QTest::addColumn<int>("calls");
        QTest::newRow("loading with a child")
            << true << false << true << QString() << 0.05 << 1.0 << 0;
        QTest::newRow("disabled") << false << true << false << QString() << 0.05 << 0.5 << 0;
        QTest::newRow("disabled and loading")
            << true << true << false << QString() << 0.05 << 0.5 << 0;
        QTest::newRow("enabled with a tooltip")
            << false << false << false << QStringLiteral("Logout") << 0.15 << 1.0 << 1;
        QTest::newRow("enabled with a child")
            << false << false << true << QString() << 0.15 << 1.0 << 1;
    }
    void actionButton() {
        QFETCH(bool, loading);
        QFETCH(bool, disabled);
        QFETCH(bool, withChild);
        QFETCH(QString, tooltip);
        QFETCH(qreal, tintAlpha);
        QFETCH(qreal, iconOpacity);
        QFETCH(int, calls);
        int taps = 0;
        // The pointer turns null if the label is destroyed, so the checks on child below are
        // skipped both for rows without a child and for a label that no longer exists.
        QPointer<QLabel> child = withChild ? new QLabel(QStringLiteral("3")) : nullptr;
        ActionIconButton button({.icon = QStringLiteral("logout"),
                                 .child = child,
                                 .color = kRed,
                                 .onTap = [&taps] { ++taps; },
                                 .tooltip = tooltip,
                                 .size = 40,
                                 .iconSize = 22,
                                 .isLoading = loading,
                                 .isDisabled = disabled});
        // A child widget counts as visible only once its window is shown, so this has to come
        // before the isVisible() checks.
        button.show();
        branchtest::drain();
        QCOMPARE(button.width(), 40);
        QCOMPARE(button.height(), 40);
        // The tolerance absorbs rounding in the stored alpha and is still far smaller than the gap
        // between the two expected values, 0.05 and 0.15.
        QVERIFY(qAbs(button.tint().alphaF() - tintAlpha) < 0.01);
        // rgb() reports full alpha whatever the colour holds, so this compares red, green and blue
        // only; the alpha was checked above.
        QCOMPARE(button.tint().rgb(), kRed.rgb());
        QCOMPARE(button.iconOpacity(), iconOpacity);
        QCOMPARE(button.toolTip(), tooltip);
        if (loading) {
            QVERIFY(button.spinner() != nullptr);
            QVERIFY(button.spinner()->isVisible());
            // The spinner takes 0.47 of the button's size: 0.47 * 40 = 18.8, which rounds to 19.
            QCOMPARE(button.spinner()->spinnerSize(), qRound(0.47 * 40));
            QVERIFY(!button.spinner()->showsLabel());
            QVERIFY(button.shownChild() == nullptr);
            if (child)
                QVERIFY(!child->isVisible());
        } else {
            QVERIFY(button.spinner() == nullptr);
            // Outside loading, a child is shown exactly when one was given; during loading it
            // gives way to the spinner and must be hidden.
            QCOMPARE(button.shownChild() != nullptr, withChild);
            if (child)
                QVERIFY(child->isVisible());
        }
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(&button, Qt::Key_Space);
        // A click in the square's corner is outside the circle.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
        // The calls column works as a flag. A row with 1 expects two taps, one from the centre
        // click and one from the space key; a third would mean that the corner click was taken.
        QCOMPARE(taps, calls == 0 ? 0 : 2);
    }

    // "My Orders" sets the order type and loads the first page again; the selected tab sends
    // nothing.
    void orderTabs() {
        // Declared before the controller and the tabs, so it is destroyed after them and the
        // server double outlives the objects that use it.
        hometest::ApiEnvironment env;
        // The answer is held back so that the request stays open while the tabs and the number of
        // requests are checked; releaseHeld() lets it go near the end.
        env.server.setAnswer(QStringLiteral("/api/order_list"),
                             testsupport::FakeAnswer::json(
                                 R"({"status":1,"data":[],"current_page":1,"last_page":1})")
                                 .heldBack());
        GarageEmpHomeController home;
        home.loginTypeData.set(hometest::loginAs("shop"));
        // Starts away from the first page on purpose: if the tab kept the page, the request would
        // carry 3 instead of the 1 expected below.
        home.orderPage.set(3);
        OrderTypeTabsWidget tabs(home);
        tabs.resize(360, tabs.height());
        tabs.show();
        branchtest::drain();
        QVERIFY(tabs.tab(0)->isChecked());
        QVERIFY(!tabs.tab(1)->isChecked());

        QTest::mouseClick(tabs.tab(0), Qt::LeftButton);
        branchtest::drain();
        QCOMPARE(home.orderType.get(), QStringLiteral("order"));
        QVERIFY(env.requestsTo(QStringLiteral("order_list")).isEmpty());

        QTest::mouseClick(tabs.tab(1), Qt::LeftButton);
        // Checked straight after the click, with no wait: the order type and both tabs must change
        // at once, not when the answer comes.
        QCOMPARE(home.orderType.get(), QStringLiteral("my_order"));
        QVERIFY(tabs.tab(1)->isChecked());
        QVERIFY(!tabs.tab(0)->isChecked());
        // The request reaches the server some time after the click, so the list of requests is
        // read only once one is being held.
        QVERIFY(env.server.waitForHeld(1));
        const auto sent = env.requestsTo(QStringLiteral("order_list"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::textOf(sent.first(), "order_type"), QStringLiteral("my_order"));
        QCOMPARE(hometest::valueOf(sent.first(), "page"), QStringLiteral("1"));

        // This tab is now the selected one, so the count must stay at 1 even while its first
        // request is still unanswered.
        QTest::mouseClick(tabs.tab(1), Qt::LeftButton);
        branchtest::drain();
        QCOMPARE(env.requestsTo(QStringLiteral("order_list")).size(), 1);
        QVERIFY(env.server.releaseHeld());

        // The tabs follow the order type when it changes elsewhere.
        home.orderType.set(QStringLiteral("order"));
        QVERIFY(tabs.tab(0)->isChecked());
        QVERIFY(!tabs.tab(1)->isChecked());
        // Waits until the released answer has been handled, so that the test does not end and
        // destroy the controller with a load still running.
        QVERIFY(hometest::spinUntil(
            [&home] { return home.orders.hasFetched.get() && !home.orders.loading.get(); }));
    }
};

VELKORA_TEST(SmallControlsTest)
#include "tst_small_controls.moc"
