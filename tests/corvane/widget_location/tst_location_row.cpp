// The customer home's app-bar row: the location dropdown keyed by its location, and the
// notification bell reached with the keyboard.
#include "support/test_registry.h"

#include "corvane/logout/app_window_fixture.h"

#include "corvane/widget/dropdowns/location_appbar_dropdown.h"
#include "corvane/widget/helper/location_dropdown_helper.h"
#include "corvane/widget/notification_bell_button.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using corvane::LocationAppbarDropdown;
using corvane::LocationDropdownHelper;
using corvane::NotificationBellButton;

// Qt Test stores column values as QVariant, so this type has to be declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(std::optional<QString>)

class LocationRowTest : public QObject {
    Q_OBJECT
private slots:
    void keyedByTheLocation_data() {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<QString>("key");
        QTest::newRow("a location")
            << std::optional<QString>(QStringLiteral("Baner, Pune")) << "Baner, Pune";
        QTest::newRow("none") << std::optional<QString>() << "no-location";
    }
    void keyedByTheLocation() {
        QFETCH(std::optional<QString>, location);
        QFETCH(QString, key);
        // No parent is passed, so the unique_ptr has to delete the row.
        std::unique_ptr<QWidget> row(LocationDropdownHelper::buildLocationDropdown({}, location));
        auto* dropdown = row->findChild<LocationAppbarDropdown*>();
        QVERIFY(dropdown != nullptr);
        QCOMPARE(dropdown->property(LocationDropdownHelper::keyProperty).toString(), key);
        // The bell and its dot show with or without a location.
        QVERIFY(row->findChild<NotificationBellButton*>() != nullptr);
    }

    void clickTheRowAndTabToTheBell() {
        // The page builder below holds a reference to this list, so the list is declared before
        // the app and outlives it.
        QStringList pushed;
        platform::nav::RouteEntry notifications;
        notifications.name = QStringLiteral("/notification");
        notifications.page = [&pushed](const platform::nav::RouteSettings& settings) {
            pushed.append(settings.name);
            return new QWidget;
        };
        logouttest::AppWindow app({notifications});
        int taps = 0;
        QWidget host;
        auto* lines = new QVBoxLayout(&host);
        QWidget* row = LocationDropdownHelper::buildLocationDropdown(
            [&taps] { ++taps; }, QStringLiteral("Baner, Pune"), &host);
        lines->addWidget(row);
        host.resize(420, 80);
        host.show();
        // A widget gets keyboard focus only in the active window; without this the hasFocus check
        // below could fail.
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        auto* dropdown = row->findChild<LocationAppbarDropdown*>();
        auto* bell = row->findChild<NotificationBellButton*>();
        QCOMPARE(bell->size(), QSize(40, 40));
        // x plus width is the first pixel after the dropdown, so the difference is exactly the
        // empty space between the two.
        QCOMPARE(bell->x() - (dropdown->x() + dropdown->width()), LocationDropdownHelper::gap);
        // QRect::right() is left + width - 1, so a bell flush with the end of a 400 pixel row has
        // its right at 399.
        QCOMPARE(bell->geometry().right(), row->width() - 1);

        QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(20, dropdown->height() / 2));
        QCOMPARE(taps, 1);
        QVERIFY(pushed.isEmpty());

        dropdown->setFocus();
        QTest::keyClick(&host, Qt::Key_Tab);
        QVERIFY(bell->hasFocus());
        QTest::keyClick(bell, Qt::Key_Return);
        // The pushed page is looked for only after pending events have run.
        logouttest::drainEvents();
        QCOMPARE(pushed, QStringList{QStringLiteral("/notification")});
        // Still 1: neither Tab nor Return set off the dropdown's own action.
        QCOMPARE(taps, 1);
    }
};

// The Q_OBJECT class lives in a .cpp file, so the moc output is included after it.
VELKORA_TEST(LocationRowTest)
#include "tst_location_row.moc"
