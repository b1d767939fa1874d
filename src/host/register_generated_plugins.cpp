/*
 * Binds each plugin key to a small function that creates one implementation and stores it in the
 * services locator. Registration walks the table in order, gets a registrar from the registry for
 * each key and passes it to the entry's function, which calls the shared install template. The
 * registrar is what carries the locator, so these functions work with whichever locator the
 * registry was built on.
 */
#include "register_generated_plugins.h"

#include "plugin_registry.h"

#include "platform/services/desktop_app_info.h"
#include "platform/services/desktop_connectivity.h"
#include "platform/services/desktop_crash_reporter.h"
#include "platform/services/desktop_device_info.h"
#include "platform/services/desktop_file_picker.h"
#include "platform/services/desktop_file_selector.h"
#include "platform/services/desktop_image_compressor.h"
#include "platform/services/desktop_local_notifications.h"
#include "platform/services/desktop_pdf_printer.h"
#include "platform/services/desktop_url_launcher.h"
#include "platform/services/json_file_preferences.h"
#include "platform/services/qt_location.h"
#include "platform/services/qt_pdf_renderer.h"
#include "platform/services/services.h"
#include "platform/services/unavailable_push_crash_startup.h"
#include "platform/services/unavailable_push_messaging.h"
#include "platform/services/unavailable_speech_to_text.h"

#include <array>

namespace host {

namespace {

namespace ps = platform::services;

// Impl is named by the caller and Iface is deduced from the setter, so a pairing whose
// implementation does not convert to the setter's interface fails to compile. Impl must also be
// constructible without arguments. With DesktopConnectivity and setConnectivity, it makes the
// object and passes it on as a shared pointer to that setter's interface.
template <typename Impl, typename Iface>
void install(PluginRegistrar& registrar, void (ps::Services::*setter)(std::shared_ptr<Iface>)) {
    (registrar.services().*setter)(std::make_shared<Impl>());
}

// Like the functions after it, this has the signature of GeneratedPlugin::registerWith, so its
// address can stand in the table.
void registerConnectivity(PluginRegistrar& r) {
    install<ps::DesktopConnectivity>(r, &ps::Services::setConnectivity);
}
void registerDeviceInfo(PluginRegistrar& r) {
    install<ps::DesktopDeviceInfo>(r, &ps::Services::setDeviceInfo);
}
void registerFilePicker(PluginRegistrar& r) {
    install<ps::DesktopFilePicker>(r, &ps::Services::setFilePicker);
}
void registerFileSelector(PluginRegistrar& r) {
    install<ps::DesktopFileSelector>(r, &ps::Services::setFileSelector);
}
// This slot gets an object through the same route as the others, so the setter is called here too
// and the slot is not skipped.
void registerPushCrashStartup(PluginRegistrar& r) {
    install<ps::UnavailablePushCrashStartup>(r, &ps::Services::setPushCrashStartup);
}
// In the program's normal run, errors caught by the application's notify are recorded through the
// reporter installed here.
void registerCrashReporter(PluginRegistrar& r) {
    install<ps::DesktopCrashReporter>(r, &ps::Services::setCrashReporter);
}
void registerPushMessaging(PluginRegistrar& r) {
    install<ps::UnavailablePushMessaging>(r, &ps::Services::setPushMessaging);
}
void registerImageCompressor(PluginRegistrar& r) {
    install<ps::DesktopImageCompressor>(r, &ps::Services::setImageCompressor);
}
void registerLocalNotifications(PluginRegistrar& r) {
    install<ps::DesktopLocalNotifications>(r, &ps::Services::setLocalNotifications);
}
void registerLocation(PluginRegistrar& r) {
    install<ps::QtLocation>(r, &ps::Services::setLocation);
}
void registerAppInfo(PluginRegistrar& r) {
    install<ps::DesktopAppInfo>(r, &ps::Services::setAppInfo);
}
void registerPdfPrinter(PluginRegistrar& r) {
    install<ps::DesktopPdfPrinter>(r, &ps::Services::setPdfPrinter);
}
// Separate from the window frame, which MainAppWindow keeps in a QSettings file of its own.
void registerPreferences(PluginRegistrar& r) {
    install<ps::JsonFilePreferences>(r, &ps::Services::setPreferences);
}
void registerSpeechToText(PluginRegistrar& r) {
    install<ps::UnavailableSpeechToText>(r, &ps::Services::setSpeechToText);
}
void registerPdfRenderer(PluginRegistrar& r) {
    install<ps::QtPdfRenderer>(r, &ps::Services::setPdfRenderer);
}
void registerUrlLauncher(PluginRegistrar& r) {
    install<ps::DesktopUrlLauncher>(r, &ps::Services::setUrlLauncher);
}

// The size is written out and has to follow the entries: one entry too many does not compile,
// while one too few leaves a last element with null pointers that the registration loop would
// still use. Keys must be unique and not empty, or the registry throws.
constexpr std::array<GeneratedPlugin, 16> plugins{{
    {"ConnectivityPlugin", &registerConnectivity},
    {"DeviceInfoPlugin", &registerDeviceInfo},
    {"FilePickerPlugin", &registerFilePicker},
    {"FileSelectorPlugin", &registerFileSelector},
    {"PushCrashStartupPlugin", &registerPushCrashStartup},
    {"CrashReporterPlugin", &registerCrashReporter},
    {"PushMessagingPlugin", &registerPushMessaging},
    {"ImageCompressorPlugin", &registerImageCompressor},
    {"LocalNotificationsPlugin", &registerLocalNotifications},
    {"LocationPlugin", &registerLocation},
    {"AppInfoPlugin", &registerAppInfo},
    {"PdfPrinterPlugin", &registerPdfPrinter},
    {"PreferencesPlugin", &registerPreferences},
    {"SpeechToTextPlugin", &registerSpeechToText},
    {"PdfRendererPlugin", &registerPdfRenderer},
    {"UrlLauncherPlugin", &registerUrlLauncher},
}};

} // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const GeneratedPlugin> generatedPlugins() {
    return plugins;
}

void RegisterGeneratedPlugins(PluginRegistry& registry) {
    // The registrar is obtained before the plugin's function runs, so a refused key throws before
    // that plugin touches the locator. A second run on the same registry therefore throws at
    // "ConnectivityPlugin", the first entry.
    for (const GeneratedPlugin& plugin : plugins)
        plugin.registerWith(registry.registrarForPlugin(QString::fromLatin1(plugin.key)));
}

} // namespace host
