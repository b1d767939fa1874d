/*
 * Builds one fake for each member of FakeServices and registers it with a service locator. The
 * overload without arguments fills the shared instance, the other fills the locator it is given.
 * Every call makes a fresh set, so counters, queued answers and stored entries of an earlier set
 * do not carry over. A service added later needs a member in the struct, a make_shared and a
 * setter call here.
 */
#include "platform/services/fakes/fake_services.h"

namespace platform::services {

FakeServices Services::installFakes() {
    // Affects all code that goes through instance(), not just the caller.
    return installFakes(instance());
}

FakeServices Services::installFakes(Services& services) {
    FakeServices f;
    f.connectivity = std::make_shared<FakeConnectivity>();
    f.deviceInfo = std::make_shared<FakeDeviceInfo>();
    f.filePicker = std::make_shared<FakeFilePicker>();
    f.fileSelector = std::make_shared<FakeFileSelector>();
    f.pushCrashStartup = std::make_shared<FakePushCrashStartup>();
    f.crashReporter = std::make_shared<FakeCrashReporter>();
    f.pushMessaging = std::make_shared<FakePushMessaging>();
    f.imageCompressor = std::make_shared<FakeImageCompressor>();
    f.localNotifications = std::make_shared<FakeLocalNotifications>();
    f.location = std::make_shared<FakeLocation>();
    f.appInfo = std::make_shared<FakeAppInfo>();
    f.pdfPrinter = std::make_shared<FakePdfPrinter>();
    f.preferences = std::make_shared<FakePreferences>();
    f.speechToText = std::make_shared<FakeSpeechToText>();
    f.pdfRenderer = std::make_shared<FakePdfRenderer>();
    f.urlLauncher = std::make_shared<FakeUrlLauncher>();
    f.secureStore = std::make_shared<FakeSecureStore>();
    f.haptics = std::make_shared<FakeHaptics>();
    f.hostChannels = std::make_shared<FakeHostChannels>();
    f.desktopPaths = std::make_shared<FakeDesktopPaths>();

    // Registration follows creation: a setter moved above its make_shared line would be handed a
    // null pointer.
    services.setConnectivity(f.connectivity);
    services.setDeviceInfo(f.deviceInfo);
    services.setFilePicker(f.filePicker);
    services.setFileSelector(f.fileSelector);
    services.setPushCrashStartup(f.pushCrashStartup);
    services.setCrashReporter(f.crashReporter);
    services.setPushMessaging(f.pushMessaging);
    services.setImageCompressor(f.imageCompressor);
    services.setLocalNotifications(f.localNotifications);
    services.setLocation(f.location);
    services.setAppInfo(f.appInfo);
    services.setPdfPrinter(f.pdfPrinter);
    services.setPreferences(f.preferences);
    services.setSpeechToText(f.speechToText);
    services.setPdfRenderer(f.pdfRenderer);
    services.setUrlLauncher(f.urlLauncher);
    services.setSecureStore(f.secureStore);
    services.setHaptics(f.haptics);
    services.setHostChannels(f.hostChannels);
    services.setDesktopPaths(f.desktopPaths);
    // Returning the struct passes on shared pointers, not new fakes, so the caller scripts the
    // very objects registered above.
    return f;
}

} // namespace platform::services
