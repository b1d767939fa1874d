/*
 * Checks how the main window sizes and places itself, what it installs while being built, how it
 * swaps its page and how closing it ends the event loop. The two classes point user-scope INI
 * settings at temporary directories before a window exists, since a closed window leaves its frame
 * there for the next one to read back. The first class empties that directory before each test, so
 * its tests don't depend on their order. The second runs exec() and needs the last window to close
 * for the loop to return.
 */
#include "support/test_registry.h"

#include "application_setup.h"
#include "main_app_window.h"
#include "plugin_registry.h"

#include "platform/services/host_channels.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::services::ServiceId;
using platform::services::Services;

namespace {

// A page that would like far more room than the window has.
class GreedyPage final : public QWidget {
public:
    // Larger than the frames under test, so a window that followed its content's hint would
    // visibly grow. The minimum hint below stays under the smallest frame, 480 x 360, and so gives
    // the layout no reason to enlarge the window.
    [[nodiscard]] QSize sizeHint() const override { return {2400, 1600}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {100, 100}; }
};

} // namespace

class MainAppWindowTest : public QObject {
    Q_OBJECT

private:
    // Where this test's windows remember their frame, apart from any other run's.
    QTemporaryDir settingsDir_;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase() {
        QVERIFY(settingsDir_.isValid());
        // The path has to be set before the windows create their settings: QSettings objects that
        // already exist keep the old one.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init() {
        // Each test starts as a first run: no frame remembered.
        QDir(settingsDir_.path()).removeRecursively();
        // removeRecursively() deletes the directory itself as well, so it is made again at the
        // path QSettings was given.
        QDir().mkpath(settingsDir_.path());
    }

    void initialSizeFitsTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        // The expected sizes fit 1280 x 800, cut to the available width less 16 and height less
        // 48. For 1366 x 728 the width stays 1280 because 1350 is left, and the height becomes 728
        // - 48 = 680.
        QTest::newRow("large screen") << QRect(0, 0, 1920, 1040) << QSize(1280, 800);
        QTest::newRow("1366x768 with a task bar") << QRect(0, 0, 1366, 728) << QSize(1280, 680);
        // 1024 - 16 = 1008 and 576 - 48 = 528; the offset of 24 at the top moves the area but must
        // not change the size.
        QTest::newRow("small screen") << QRect(0, 24, 1024, 576) << QSize(1008, 528);
    }
    void initialSizeFitsTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(host::MainAppWindow::initialSize(available), size);
    }

    void firstRunOpensCentredWithinTheScreen() {
        Services services;
        host::MainAppWindow window(services);
        const QSize expected = host::MainAppWindow::initialSize(available());
        QCOMPARE(window.size(), expected);
        QVERIFY(available().contains(window.geometry()));
        // Centred, give or take the borders the window system adds.
        QVERIFY((window.geometry().center() - available().center()).manhattanLength() <= 8);
    }

    void remembersWhereTheUserLeftIt() {
        const QRect frame(30, 40, 520, 380);
        {
            Services services;
            host::MainAppWindow window(services);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(frame);
            QCoreApplication::processEvents();
            window.close();
        }
        // The first window and its services are gone by now, so the frame has to come from the
        // settings. This window is not shown, which means the frame must already be in place after
        // construction.
        Services services;
        host::MainAppWindow window(services);
        QCOMPARE(window.geometry(), frame);
    }

    void registersPluginsAndHostServicesAtConstruction() {
        Services services;
        host::MainAppWindow window(services);
        QCOMPARE(window.pluginRegistry().registeredKeys().size(), 16);
        // Runs over all service ids, not just the sixteen of the plugin table, so it also covers
        // what the window installs itself.
        for (int id = 0; id < platform::services::serviceCount; ++id)
            QVERIFY2(services.isInstalled(ServiceId(id)), qPrintable(QString::number(id)));
        QCOMPARE(window.rootPage()->objectName(), QStringLiteral("emptyRootPage"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velkora"));
    }

    // The app's channels are unimplemented on this host: a call fails and the window goes on.
    void hostChannelsOfTheWindowAreNotImplemented() {
        Services services;
        host::MainAppWindow window(services);
        QVERIFY(services.hostChannels()
                    .listen(QString(platform::services::host_channel::referralDeeplink), {}, {})
                    .isActive() == false);
    }

    void keepsItsFrameWhenContentIsInstalled_data() {
        QTest::addColumn<bool>("shownFirst");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("hidden window") << false << QRect(40, 60, 900, 600);
        QTest::newRow("shown window") << true << QRect(120, 80, 1024, 700);
        QTest::newRow("small window") << true << QRect(10, 10, 480, 360);
    }
    void keepsItsFrameWhenContentIsInstalled() {
        QFETCH(bool, shownFirst);
        QFETCH(QRect, frame);
        Services services;
        host::MainAppWindow window(services);
        window.setGeometry(frame);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QCOMPARE(window.geometry(), frame);

        // A QPointer turns null when its widget is deleted, which lets the last check see that the
        // replaced page was destroyed and not merely hidden.
        QPointer<QWidget> previous = window.rootPage();
        auto* page = new GreedyPage;
        window.setRootPage(page);
        if (!shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QCoreApplication::processEvents();
        // processEvents() does not handle deferred deletions, so they are sent by hand; without
        // this the old page could still be there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(window.geometry(), frame);
        QCOMPARE(window.rootPage(), page);
        QVERIFY(previous.isNull()); // the page shown before is gone
    }
};

// Runs the application's own event loop, as the program does; kept in its own class so that
// it runs in a process of its own.
class QuitOnLastWindowTest : public QObject {
    Q_OBJECT

private:
    QString testAppName_;
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        // The application's name is process-wide, so it is noted before configureApplication()
        // runs and put back in cleanupTestCase().
        testAppName_ = QCoreApplication::applicationName();
        // The closed window remembers its frame here, not in a real user's settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }
    void cleanupTestCase() { QCoreApplication::setApplicationName(testAppName_); }

    void closingTheWindowEndsTheLoop() {
        host::configureApplication();
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());

        Services services;
        host::MainAppWindow window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

        // A zero timer fires once exec() is running. Closing the window before that would announce
        // the last window closed with no loop to end, and exec() would then wait for the guard.
        QTimer::singleShot(0, &window, &QWidget::close);
        // Only a loop that fails to end would reach this guard.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        const int result = QApplication::exec();

        QCOMPARE(result, 0);
        QCOMPARE(lastClosed.count(), 1);
        QVERIFY(!window.isVisible());
    }
};

VELKORA_TEST(MainAppWindowTest)
VELKORA_TEST(QuitOnLastWindowTest)
#include "tst_main_app_window.moc"
