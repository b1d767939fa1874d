/*
 * Checks the locator that hands out the platform services: an empty slot throws, installing the
 * fakes fills each slot with its own fake, and slots can be replaced, emptied or reset. Two
 * parallel switches map an id to the address the locator gives and to the address of the installed
 * fake, so one data-driven test can compare every slot. Most tests use a local locator; the one
 * that uses the shared instance resets it afterwards. The last test is about the fakes themselves,
 * which must repeat a stored answer.
 */
#include "support/test_registry.h"

#include "platform/services/fakes/fake_services.h"
#include "platform/services/service_errors.h"
#include "task_outcome.h"

#include <QTest>

using namespace platform::services;

namespace {

// The address of the service that the getter of the id gives.
const void* serviceAt(const Services& s, ServiceId id) {
    // Addresses are returned as void pointers because the interfaces are unrelated types. The
    // getter's exception for an empty slot passes through to the caller. There is no default case,
    // so a compiler can warn about an id that is not handled.
    switch (id) {
    case ServiceId::Connectivity:
        return &s.connectivity();
    case ServiceId::DeviceInfo:
        return &s.deviceInfo();
    case ServiceId::FilePicker:
        return &s.filePicker();
    case ServiceId::FileSelector:
        return &s.fileSelector();
    case ServiceId::PushCrashStartup:
        return &s.pushCrashStartup();
    case ServiceId::CrashReporter:
        return &s.crashReporter();
    case ServiceId::PushMessaging:
        return &s.pushMessaging();
    case ServiceId::ImageCompressor:
        return &s.imageCompressor();
    case ServiceId::LocalNotifications:
        return &s.localNotifications();
    case ServiceId::Location:
        return &s.location();
    case ServiceId::AppInfo:
        return &s.appInfo();
    case ServiceId::PdfPrinter:
        return &s.pdfPrinter();
    case ServiceId::Preferences:
        return &s.preferences();
    case ServiceId::SpeechToText:
        return &s.speechToText();
    case ServiceId::PdfRenderer:
        return &s.pdfRenderer();
    case ServiceId::UrlLauncher:
        return &s.urlLauncher();
    case ServiceId::SecureStore:
        return &s.secureStore();
    case ServiceId::Haptics:
        return &s.haptics();
    case ServiceId::HostChannels:
        return &s.hostChannels();
    case ServiceId::DesktopPaths:
        return &s.desktopPaths();
    }
    // An id without a case ends up here, and uninstalledServiceFailsClearly then fails for it
    // because nothing is thrown.
    return nullptr;
}

// The address of the fake installed for the id (as the interface the getter gives).
const void* fakeAt(const FakeServices& f, ServiceId id) {
    // The cast to the interface comes before the conversion to a void pointer. With several base
    // classes an interface part can start at a different address than the whole fake, and
    // comparing raw addresses would then fail for the right object. Each case must name the same
    // interface as the getter in serviceAt.
    switch (id) {
    case ServiceId::Connectivity:
        return static_cast<const Connectivity*>(f.connectivity.get());
    case ServiceId::DeviceInfo:
        return static_cast<const DeviceInfo*>(f.deviceInfo.get());
    case ServiceId::FilePicker:
        return static_cast<const FilePicker*>(f.filePicker.get());
    case ServiceId::FileSelector:
        return static_cast<const FileSelector*>(f.fileSelector.get());
    case ServiceId::PushCrashStartup:
        return static_cast<const PushCrashStartup*>(f.pushCrashStartup.get());
    case ServiceId::CrashReporter:
        return static_cast<const CrashReporter*>(f.crashReporter.get());
    case ServiceId::PushMessaging:
        return static_cast<const PushMessaging*>(f.pushMessaging.get());
    case ServiceId::ImageCompressor:
        return static_cast<const ImageCompressor*>(f.imageCompressor.get());
    case ServiceId::LocalNotifications:
        return static_cast<const LocalNotifications*>(f.localNotifications.get());
    case ServiceId::Location:
        return static_cast<const Location*>(f.location.get());
    case ServiceId::AppInfo:
        return static_cast<const AppInfo*>(f.appInfo.get());
    case ServiceId::PdfPrinter:
        return static_cast<const PdfPrinter*>(f.pdfPrinter.get());
    case ServiceId::Preferences:
        return static_cast<const Preferences*>(f.preferences.get());
    case ServiceId::SpeechToText:
        return static_cast<const SpeechToText*>(f.speechToText.get());
    case ServiceId::PdfRenderer:
        return static_cast<const PdfRenderer*>(f.pdfRenderer.get());
    case ServiceId::UrlLauncher:
        return static_cast<const UrlLauncher*>(f.urlLauncher.get());
    case ServiceId::SecureStore:
        return static_cast<const SecureStore*>(f.secureStore.get());
    case ServiceId::Haptics:
        return static_cast<const Haptics*>(f.haptics.get());
    case ServiceId::HostChannels:
        return static_cast<const HostChannels*>(f.hostChannels.get());
    case ServiceId::DesktopPaths:
        return static_cast<const DesktopPaths*>(f.desktopPaths.get());
    }
    return nullptr;
}

} // namespace

// Locators are local to each test where possible, so what one test installs does not reach
// another.
class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void everyService_data() {
        QTest::addColumn<int>("id");
        // Relies on the ids running from 0 to serviceCount - 1 without gaps, since each number is
        // cast straight back to a ServiceId.
        for (int id = 0; id < serviceCount; ++id)
            QTest::addRow("service %d", id) << id;
    }

    // Nothing falls back to a real implementation behind a test's back.
    void uninstalledServiceFailsClearly_data() { everyService_data(); }
    void uninstalledServiceFailsClearly() {
        QFETCH(int, id);
        const Services services;
        // The query must answer without throwing, while the getter below must throw for the same
        // empty slot.
        QVERIFY(!services.isInstalled(ServiceId(id)));
        QVERIFY_THROWS_EXCEPTION(ServiceNotInstalledError,
                                 (void)serviceAt(services, ServiceId(id)));
    }

    // Each getter gives exactly the fake installed for it.
    void installFakesFillsEverySlotWithItsFake_data() { everyService_data(); }
    void installFakesFillsEverySlotWithItsFake() {
        QFETCH(int, id);
        Services services;
        const FakeServices fakes = Services::installFakes(services);
        QVERIFY(services.isInstalled(ServiceId(id)));
        // Identity is compared, not type, so a second fake of the right class, or two slots
        // swapped, would fail.
        QCOMPARE(serviceAt(services, ServiceId(id)), fakeAt(fakes, ServiceId(id)));
    }

    void resetAndReplace() {
        Services services;
        const FakeServices first = Services::installFakes(services);
        auto replacement = std::make_shared<FakeConnectivity>();
        services.setConnectivity(replacement);
        // Replacing one slot hands out the new object and leaves the others alone: preferences
        // still gives the fake from the first installation.
        QCOMPARE(&services.connectivity(), replacement.get());
        QCOMPARE(&services.preferences(), first.preferences.get());

        // A null pointer is accepted and empties the slot, so isInstalled must turn false instead
        // of the getter later giving a null reference.
        services.setConnectivity(nullptr);
        QVERIFY(!services.isInstalled(ServiceId::Connectivity));

        // The other slots are still filled at this point, so the loop shows that reset empties all
        // of them and copes with one that is already empty.
        services.reset();
        for (int id = 0; id < serviceCount; ++id)
            QVERIFY(!services.isInstalled(ServiceId(id)));
    }

    void theAppHasOneLocator() {
        QCOMPARE(&Services::instance(), &Services::instance());
        // Without an argument the fakes go into the shared instance, which is why the change made
        // through the fake on the next line is visible through Services::instance().
        const FakeServices fakes = Services::installFakes();
        fakes.connectivity->setOnline(false);
        QVERIFY(!Services::instance().connectivity().isOnline());
        // The shared instance outlives this test, so its fakes are taken out again and later tests
        // start with empty slots.
        Services::instance().reset();
    }

    // A fake that answers from a stored value keeps it: every request gets the same answer.
    void storedAnswersSurviveRepeatedRequests() {
        FakeLocation location;
        const QDateTime at(QDate(2026, 12, 16), QTime(10, 30), Qt::UTC);
        location.setPosition(GeoPosition{12.97, 77.59, 5, at});
        // The second pass is the real check: a fake that moved its stored position out on the
        // first request would have nothing valid to give on the next.
        for (int request = 0; request < 2; ++request) {
            const auto answer = testing_services::run(
                                    location.currentPosition(LocationAccuracy::High, std::nullopt))
                                    .value;
            QVERIFY(answer.has_value());
            QCOMPARE(answer->timestamp, at);
        }

        FakePushMessaging push;
        push.setToken(QStringLiteral("device-token"));
        // Asked twice for the same reason; a token that was moved out would usually come back
        // empty the second time.
        QCOMPARE(testing_services::run(push.getToken()).value,
                 std::optional(QStringLiteral("device-token")));
        QCOMPARE(testing_services::run(push.getToken()).value,
                 std::optional(QStringLiteral("device-token")));
    }
};

VELKORA_TEST(ServicesTest)
#include "tst_services.moc"
