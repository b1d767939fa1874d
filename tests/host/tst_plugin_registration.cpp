/*
 * Checks that registering the generated plugin table fills the first sixteen services, one plugin
 * to a service, and that a key can be registered once per registry. A registry hands out a
 * registrar for a key, the plugin's function installs its service through it, and the tests read
 * the result back from Services. Each test builds its own Services and registry, so what one
 * registers can't leak into the next.
 */
#include "support/test_registry.h"

#include "plugin_registry.h"
#include "register_generated_plugins.h"

#include "platform/services/json_file_preferences.h"
#include "platform/services/qt_location.h"
#include "platform/services/services.h"

#include <QSet>
#include <QTest>

using platform::services::ServiceId;
using platform::services::Services;

namespace {

// The position in this list matches the ServiceId value: CrashReporterPlugin stands at index 5 and
// installs ServiceId(5). Moving a line here without the enum and the table breaks the tests below.
const QStringList expectedOrder{
    QStringLiteral("ConnectivityPlugin"),
    QStringLiteral("DeviceInfoPlugin"),
    QStringLiteral("FilePickerPlugin"),
    QStringLiteral("FileSelectorPlugin"),
    QStringLiteral("PushCrashStartupPlugin"),
    QStringLiteral("CrashReporterPlugin"),
    QStringLiteral("PushMessagingPlugin"),
    QStringLiteral("ImageCompressorPlugin"),
    QStringLiteral("LocalNotificationsPlugin"),
    QStringLiteral("LocationPlugin"),
    QStringLiteral("AppInfoPlugin"),
    QStringLiteral("PdfPrinterPlugin"),
    QStringLiteral("PreferencesPlugin"),
    QStringLiteral("SpeechToTextPlugin"),
    QStringLiteral("PdfRendererPlugin"),
    QStringLiteral("UrlLauncherPlugin"),
};

// Walks the ids upwards, so the result is sorted by id and can be compared with a list directly,
// whatever order the services were installed in.
QList<ServiceId> installedIn(const Services& services) {
    QList<ServiceId> ids;
    for (int id = 0; id < platform::services::serviceCount; ++id) {
        if (services.isInstalled(ServiceId(id)))
            ids << ServiceId(id);
    }
    return ids;
}

} // namespace

class PluginRegistrationTest : public QObject {
    Q_OBJECT

private slots:
    void registersEveryPluginOnceInTableOrder() {
        Services services;
        host::PluginRegistry registry(services);
        host::RegisterGeneratedPlugins(registry);

        QCOMPARE(registry.registeredKeys(), expectedOrder);
        // A set drops duplicates, so sixteen entries left means that the expected list, and with
        // it the registered one, names no key twice.
        QCOMPARE(QSet<QString>(expectedOrder.cbegin(), expectedOrder.cend()).size(), 16);
        // The sixteen plugin services, and nothing else.
        QList<ServiceId> plugins;
        for (int id = 0; id < 16; ++id)
            plugins << ServiceId(id);
        QCOMPARE(installedIn(services), plugins);
        // The preferences plugin gives the store kept in a file of the app.
        QVERIFY(dynamic_cast<platform::services::JsonFilePreferences*>(&services.preferences()));
        // The position comes from Qt's positioning backends (none: "location services off").
        QVERIFY(dynamic_cast<platform::services::QtLocation*>(&services.location()));
    }

    // Each key's registration installs its own service and no other.
    void eachPluginInstallsItsOwnService_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("service");
        const auto plugins = host::generatedPlugins();
        QCOMPARE(int(plugins.size()), 16);
        for (int i = 0; i < int(plugins.size()); ++i)
            QTest::newRow(plugins[i].key) << i << i; // the table follows ServiceId's order
    }
    void eachPluginInstallsItsOwnService() {
        QFETCH(int, index);
        QFETCH(int, service);
        const host::GeneratedPlugin& plugin = host::generatedPlugins()[index];
        // Fresh services for each row: exactly one id may be installed afterwards, and leftovers
        // of an earlier row would blur which plugin installed what.
        Services services;
        host::PluginRegistry registry(services);
        host::PluginRegistrar& registrar = registry.registrarForPlugin(plugin.key);
        QCOMPARE(registrar.key(), QString::fromLatin1(plugin.key));
        plugin.registerWith(registrar);
        QCOMPARE(installedIn(services), QList<ServiceId>{ServiceId(service)});
    }

    void secondRegistrationIsRefused() {
        Services services;
        host::PluginRegistry registry(services);
        host::RegisterGeneratedPlugins(registry);
        // Addresses are taken before the refused calls; equal addresses afterwards show that the
        // same objects are still installed.
        const void* preferences = &services.preferences();
        const void* connectivity = &services.connectivity();

        try {
            registry.registrarForPlugin(QStringLiteral("PreferencesPlugin"));
            QFAIL("a second registration of a key must be refused");
        } catch (const host::PluginRegistrationError& error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(u"PreferencesPlugin"));
        }
        // Registering the whole table again is refused too, since its keys are already taken.
        QVERIFY_THROWS_EXCEPTION(host::PluginRegistrationError,
                                 host::RegisterGeneratedPlugins(registry));

        // Nothing was replaced and nothing registered twice.
        QCOMPARE(static_cast<const void*>(&services.preferences()), preferences);
        QCOMPARE(static_cast<const void*>(&services.connectivity()), connectivity);
        QCOMPARE(registry.registeredKeys(), expectedOrder);
    }

    void keyIsRequired() {
        Services services;
        host::PluginRegistry registry(services);
        // A null string stands for a missing key. It is refused without being recorded, so the key
        // list stays empty.
        QVERIFY_THROWS_EXCEPTION(host::PluginRegistrationError,
                                 registry.registrarForPlugin(QString()));
        QVERIFY(registry.registeredKeys().isEmpty());
    }
};

VELKORA_TEST(PluginRegistrationTest)
#include "tst_plugin_registration.moc"
