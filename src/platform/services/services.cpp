#include "platform/services/services.h"

#include "platform/services/service_errors.h"

#include <utility>

namespace platform::services {

struct Services::Instances {
    std::shared_ptr<Connectivity> connectivity;
    std::shared_ptr<DeviceInfo> deviceInfo;
    std::shared_ptr<FilePicker> filePicker;
    std::shared_ptr<FileSelector> fileSelector;
    std::shared_ptr<PushCrashStartup> pushCrashStartup;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<PushMessaging> pushMessaging;
    std::shared_ptr<ImageCompressor> imageCompressor;
    std::shared_ptr<LocalNotifications> localNotifications;
    std::shared_ptr<Location> location;
    std::shared_ptr<AppInfo> appInfo;
    std::shared_ptr<PdfPrinter> pdfPrinter;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<SpeechToText> speechToText;
    std::shared_ptr<PdfRenderer> pdfRenderer;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<SecureStore> secureStore;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<HostChannels> hostChannels;
    std::shared_ptr<DesktopPaths> desktopPaths;
};

namespace {

template <typename T>
T& require(const std::shared_ptr<T>& service, const char* name) {
    if (!service)
        throw ServiceNotInstalledError(QString::fromLatin1(name));
    return *service;
}

} // namespace

Services::Services()
    : instances_(std::make_unique<Instances>()) {}

Services::~Services() = default;

Services& Services::instance() {
    static Services services;
    return services;
}

void Services::reset() {
    // Swapped out first, so that a service whose destruction asks the locator finds it empty.
    auto old = std::exchange(instances_, std::make_unique<Instances>());
    old.reset();
}

bool Services::isInstalled(ServiceId id) const {
    const Instances& s = *instances_;
    switch (id) {
    case ServiceId::Connectivity:
        return bool(s.connectivity);
    case ServiceId::DeviceInfo:
        return bool(s.deviceInfo);
    case ServiceId::FilePicker:
        return bool(s.filePicker);
    case ServiceId::FileSelector:
        return bool(s.fileSelector);
    case ServiceId::PushCrashStartup:
        return bool(s.pushCrashStartup);
    case ServiceId::CrashReporter:
        return bool(s.crashReporter);
    case ServiceId::PushMessaging:
        return bool(s.pushMessaging);
    case ServiceId::ImageCompressor:
        return bool(s.imageCompressor);
    case ServiceId::LocalNotifications:
        return bool(s.localNotifications);
    case ServiceId::Location:
        return bool(s.location);
    case ServiceId::AppInfo:
        return bool(s.appInfo);
    case ServiceId::PdfPrinter:
        return bool(s.pdfPrinter);
    case ServiceId::Preferences:
        return bool(s.preferences);
    case ServiceId::SpeechToText:
        return bool(s.speechToText);
    case ServiceId::PdfRenderer:
        return bool(s.pdfRenderer);
    case ServiceId::UrlLauncher:
        return bool(s.urlLauncher);
    case ServiceId::SecureStore:
        return bool(s.secureStore);
    case ServiceId::Haptics:
        return bool(s.haptics);
    case ServiceId::HostChannels:
        return bool(s.hostChannels);
    case ServiceId::DesktopPaths:
        return bool(s.desktopPaths);
    }
    return false;
}

#define VELKORA_SERVICE_ACCESSORS(Type, member, setter, name)                                      \
    Type& Services::member() const {                                                               \
        return require(instances_->member, name);                                                  \
    }                                                                                              \
    void Services::setter(std::shared_ptr<Type> service) {                                         \
        instances_->member = std::move(service);                                                   \
    }

VELKORA_SERVICE_ACCESSORS(Connectivity, connectivity, setConnectivity, "connectivity")
VELKORA_SERVICE_ACCESSORS(DeviceInfo, deviceInfo, setDeviceInfo, "device information")
VELKORA_SERVICE_ACCESSORS(FilePicker, filePicker, setFilePicker, "file picker")
VELKORA_SERVICE_ACCESSORS(FileSelector, fileSelector, setFileSelector, "file selector")
VELKORA_SERVICE_ACCESSORS(PushCrashStartup, pushCrashStartup, setPushCrashStartup,
                          "push and crash reporting start-up")
VELKORA_SERVICE_ACCESSORS(CrashReporter, crashReporter, setCrashReporter, "crash reporting")
VELKORA_SERVICE_ACCESSORS(PushMessaging, pushMessaging, setPushMessaging, "push messaging")
VELKORA_SERVICE_ACCESSORS(ImageCompressor, imageCompressor, setImageCompressor, "image compression")
VELKORA_SERVICE_ACCESSORS(LocalNotifications, localNotifications, setLocalNotifications,
                          "local notifications")
VELKORA_SERVICE_ACCESSORS(Location, location, setLocation, "location")
VELKORA_SERVICE_ACCESSORS(AppInfo, appInfo, setAppInfo, "app information")
VELKORA_SERVICE_ACCESSORS(PdfPrinter, pdfPrinter, setPdfPrinter, "PDF printing")
VELKORA_SERVICE_ACCESSORS(Preferences, preferences, setPreferences, "preferences")
VELKORA_SERVICE_ACCESSORS(SpeechToText, speechToText, setSpeechToText, "speech input")
VELKORA_SERVICE_ACCESSORS(PdfRenderer, pdfRenderer, setPdfRenderer, "PDF rendering")
VELKORA_SERVICE_ACCESSORS(UrlLauncher, urlLauncher, setUrlLauncher, "URL launcher")
VELKORA_SERVICE_ACCESSORS(SecureStore, secureStore, setSecureStore, "secure store")
VELKORA_SERVICE_ACCESSORS(Haptics, haptics, setHaptics, "haptics")
VELKORA_SERVICE_ACCESSORS(HostChannels, hostChannels, setHostChannels, "host channels")
VELKORA_SERVICE_ACCESSORS(DesktopPaths, desktopPaths, setDesktopPaths, "desktop paths")

#undef VELKORA_SERVICE_ACCESSORS

std::weak_ptr<SecureStore> Services::secureStoreHandle() const {
    return instances_->secureStore;
}

} // namespace platform::services
