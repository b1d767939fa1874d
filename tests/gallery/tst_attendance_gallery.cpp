// Renders the own attendance to PNG files under gallery/ beside this test program: checked in
// with two sessions (one still open), and off duty without any session. Every focus stop has a
// name and a role for assistive tools.
#include "support/test_registry.h"

#include "corvane/attendance/attendance_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

void save(QWidget* widget, const QString& name) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void checkFocusStopsAreNamed(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
    }
}

} // namespace

class AttendanceGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownAttendance_data() {
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QString>("picture");
        QTest::newRow("checked in") << true << "attendance_own_checked_in";
        QTest::newRow("off duty") << false << "attendance_own_off_duty";
    }
    void ownAttendance() {
        QFETCH(bool, checkedIn);
        QFETCH(QString, picture);
        attendancetest::Fixture f;
        f.env.clock.setDateTime(QDateTime(hometest::fixedNow().date(), QTime(14, 30)));
        f.signInAs("garage_employee", 7);
        platform::json::JsonArray sessions;
        if (checkedIn) {
            sessions.push_back(attendancetest::session("09:00 AM", "12:30 PM"));
            sessions.push_back(attendancetest::session("01:15 PM", "-"));
        }
        f.env.answer(attendancetest::kEmployees,
                     attendancetest::answer({attendancetest::flatRow(
                         7, "Asha Rao", std::move(sessions), checkedIn ? 1 : 0)}));
        corvane::AttendanceScreen screen;
        auto* view = qobject_cast<corvane::EmployeeAttendanceMarkScreen*>(screen.view());
        QVERIFY(view);
        screen.resize(480, 900);
        screen.show();
        QTRY_VERIFY(view->controller()->currentEmployee.get().has_value());
        QTRY_VERIFY(!view->controller()->isLoading.get());
        f.env.clock.advance(1000);
        save(&screen, picture);
        checkFocusStopsAreNamed(&screen);
    }
};

VELKORA_TEST(AttendanceGalleryTest)
#include "tst_attendance_gallery.moc"
