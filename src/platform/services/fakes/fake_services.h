// A fake of every platform service, installed together with Services::installFakes():
//
//     const auto fakes = platform::services::Services::installFakes();
//     fakes.connectivity->setOnline(false);
//
// The locator holds the same instances, so code under test reaches them through Services.
#pragma once

#include "platform/services/fakes/fake_app_info.h"
#include "platform/services/fakes/fake_connectivity.h"
#include "platform/services/fakes/fake_crash_reporter.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_device_info.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_file_selector.h"
#include "platform/services/fakes/fake_haptics.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_image_compressor.h"
#include "platform/services/fakes/fake_local_notifications.h"
#include "platform/services/fakes/fake_location.h"
#include "platform/services/fakes/fake_pdf_printer.h"
#include "platform/services/fakes/fake_pdf_renderer.h"
#include "platform/services/fakes/fake_preferences.h"
#include "platform/services/fakes/fake_push_crash_startup.h"
#include "platform/services/fakes/fake_push_messaging.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/fakes/fake_speech_to_text.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "platform/services/services.h"

#include <memory>

namespace platform::services {

// Handles typed as the concrete fakes, so that a test can reach the scripting calls the service
// interfaces lack, such as deliver() or setFailing(). A default-constructed struct holds null
// pointers; installFakes() fills every member before returning it. Copying the struct shares the
// fakes rather than duplicating them.
struct FakeServices {
    std::shared_ptr<FakeConnectivity> connectivity;
    std::shared_ptr<FakeDeviceInfo> deviceInfo;
    std::shared_ptr<FakeFilePicker> filePicker;
    std::shared_ptr<FakeFileSelector> fileSelector;
    std::shared_ptr<FakePushCrashStartup> pushCrashStartup;
    std::shared_ptr<FakeCrashReporter> crashReporter;
    // Starts out authorized and with an empty standing token; autoInitEnabled() has no value at
    // first, which differs from false.
    std::shared_ptr<FakePushMessaging> pushMessaging;
    std::shared_ptr<FakeImageCompressor> imageCompressor;
    std::shared_ptr<FakeLocalNotifications> localNotifications;
    std::shared_ptr<FakeLocation> location;
    std::shared_ptr<FakeAppInfo> appInfo;
    std::shared_ptr<FakePdfPrinter> pdfPrinter;
    std::shared_ptr<FakePreferences> preferences;
    // Code under test must call initialize() before listen() has an effect, and deliver() returns
    // false until a listener is in place.
    std::shared_ptr<FakeSpeechToText> speechToText;
    std::shared_ptr<FakePdfRenderer> pdfRenderer;
    // canLaunch() refuses an invalid URL, but launch() records whatever it is given, even when set
    // to report failure.
    std::shared_ptr<FakeUrlLauncher> urlLauncher;
    // entries() and setEntry() bypass the counters and the failing flag, so contents can be
    // arranged while the store is failing.
    std::shared_ptr<FakeSecureStore> secureStore;
    std::shared_ptr<FakeHaptics> haptics;
    std::shared_ptr<FakeHostChannels> hostChannels;
    std::shared_ptr<FakeDesktopPaths> desktopPaths;
};

} // namespace platform::services
