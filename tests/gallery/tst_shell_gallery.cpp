// Renders the four business shells to PNG files under gallery/ beside this test program, for
// people to look at (nothing is compared): each shell on Home, narrow (the bar along the
// bottom) and wide (the rail on the left), and the garage's home widened after it was made.
#include "corvane/screens_shells/shell_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::settle;

namespace {

QString shellGalleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class ShellGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void shells_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        const QList<QPair<const char*, const char*>> roles{
            {"/garage", "shell_garage"},
            {"/shop", "shell_shop"},
            {"/employee", "shell_employee"},
            {"/shopEmployee", "shell_shop_employee"}};
        for (const auto& [route, name] : roles) {
            QTest::newRow((QByteArray(name) + "_narrow").constData())
                << QString::fromLatin1(route) << 900
                << QString::fromLatin1(name) + QStringLiteral("_narrow");
            QTest::newRow((QByteArray(name) + "_wide").constData())
                << QString::fromLatin1(route) << 1280
                << QString::fromLatin1(name) + QStringLiteral("_wide");
        }
    }
    void shells() {
        QFETCH(QString, route);
        QFETCH(int, width);
        QFETCH(QString, name);
        shelltest::ShellFixture f({QVariantMap{{"initialTab", 0}}}, width, route);
        QVERIFY(f.homeLoaded());
        QVERIFY(shelltest::spinUntil([&f, width] {
            return f.bar()->isRail() == (width >= corvane::ShellNavBar::kRailMinWidth);
        }));
        settle();
        QVERIFY(f.window.grab().save(shellGalleryDir() + QLatin1Char('/') + name +
                                     QStringLiteral(".png")));
    }

    // The garage owner's home made in a narrow window, then widened past the rail: the
    // statistics tiles span the wider row.
    void widenedHome() {
        shelltest::ShellFixture f({QVariantMap{{"initialTab", 0}}}, 900);
        QVERIFY(f.homeLoaded());
        settle();
        f.window.resize(1366, 800);
        QVERIFY(shelltest::spinUntil([&f] { return f.bar()->isRail(); }));
        settle();
        QVERIFY(
            f.window.grab().save(shellGalleryDir() + QStringLiteral("/shell_garage_widened.png")));
    }
};

VELKORA_TEST(ShellGalleryTest)
#include "tst_shell_gallery.moc"
