// The one locator of the platform services. The host program installs the desktop instance
// of each of its sixteen plugins here at start, and a few services of its own; every feature
// then uses these same instances. Tests install fakes (fakes/fake_services.h).
//
// A service asked for before any instance of it is installed throws ServiceNotInstalledError:
// nothing falls back silently to a real dialog, keychain or file in a test. UI thread only.
#pragma once

#include <memory>

namespace platform::services {

class AppInfo;
class Connectivity;
class CrashReporter;
class DesktopPaths;
class DeviceInfo;
class FilePicker;
class FileSelector;
class Haptics;
class HostChannels;
class ImageCompressor;
class LocalNotifications;
class Location;
class PdfPrinter;
class PdfRenderer;
class Preferences;
class PushCrashStartup;
class PushMessaging;
class SecureStore;
class SpeechToText;
class UrlLauncher;
struct FakeServices;

// Every service the locator holds: the sixteen host plugins in their registration order, then
// the others.
enum class ServiceId {
    Connectivity,
    DeviceInfo,
    FilePicker,
    FileSelector,
    PushCrashStartup,
    CrashReporter,
    PushMessaging,
    ImageCompressor,
    LocalNotifications,
    Location,
    AppInfo,
    PdfPrinter,
    Preferences,
    SpeechToText,
    PdfRenderer,
    UrlLauncher,
    SecureStore,
    Haptics,
    HostChannels,
    DesktopPaths,
};
inline constexpr int serviceCount = static_cast<int>(ServiceId::DesktopPaths) + 1;

class Services final {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The instance of the running app.
    static Services& instance();

    // Installs a fresh fake of every service on instance() and gives them back for scripting.
    static FakeServices installFakes();
    // The same on the given locator.
    static FakeServices installFakes(Services& services);

    [[nodiscard]] bool isInstalled(ServiceId id) const;
    // Drops every installed instance.
    void reset();

    // Typed getters; each throws ServiceNotInstalledError when nothing is installed.
    [[nodiscard]] Connectivity& connectivity() const;
    [[nodiscard]] DeviceInfo& deviceInfo() const;
    [[nodiscard]] FilePicker& filePicker() const;
    [[nodiscard]] FileSelector& fileSelector() const;
    [[nodiscard]] PushCrashStartup& pushCrashStartup() const;
    [[nodiscard]] CrashReporter& crashReporter() const;
    [[nodiscard]] PushMessaging& pushMessaging() const;
    [[nodiscard]] ImageCompressor& imageCompressor() const;
    [[nodiscard]] LocalNotifications& localNotifications() const;
    [[nodiscard]] Location& location() const;
    [[nodiscard]] AppInfo& appInfo() const;
    [[nodiscard]] PdfPrinter& pdfPrinter() const;
    [[nodiscard]] Preferences& preferences() const;
    [[nodiscard]] SpeechToText& speechToText() const;
    [[nodiscard]] PdfRenderer& pdfRenderer() const;
    [[nodiscard]] UrlLauncher& urlLauncher() const;
    [[nodiscard]] SecureStore& secureStore() const;
    // The installed secure store as a weak handle (empty when none is installed), so that a
    // cache of what the store holds can tell when another store took its place.
    [[nodiscard]] std::weak_ptr<SecureStore> secureStoreHandle() const;
    [[nodiscard]] Haptics& haptics() const;
    [[nodiscard]] HostChannels& hostChannels() const;
    [[nodiscard]] DesktopPaths& desktopPaths() const;

    // Installers; each replaces the instance installed before (a null pointer uninstalls).
    void setConnectivity(std::shared_ptr<Connectivity> service);
    void setDeviceInfo(std::shared_ptr<DeviceInfo> service);
    void setFilePicker(std::shared_ptr<FilePicker> service);
    void setFileSelector(std::shared_ptr<FileSelector> service);
    void setPushCrashStartup(std::shared_ptr<PushCrashStartup> service);
    void setCrashReporter(std::shared_ptr<CrashReporter> service);
    void setPushMessaging(std::shared_ptr<PushMessaging> service);
    void setImageCompressor(std::shared_ptr<ImageCompressor> service);
    void setLocalNotifications(std::shared_ptr<LocalNotifications> service);
    void setLocation(std::shared_ptr<Location> service);
    void setAppInfo(std::shared_ptr<AppInfo> service);
    void setPdfPrinter(std::shared_ptr<PdfPrinter> service);
    void setPreferences(std::shared_ptr<Preferences> service);
    void setSpeechToText(std::shared_ptr<SpeechToText> service);
    void setPdfRenderer(std::shared_ptr<PdfRenderer> service);
    void setUrlLauncher(std::shared_ptr<UrlLauncher> service);
    void setSecureStore(std::shared_ptr<SecureStore> service);
    void setHaptics(std::shared_ptr<Haptics> service);
    void setHostChannels(std::shared_ptr<HostChannels> service);
    void setDesktopPaths(std::shared_ptr<DesktopPaths> service);

private:
    struct Instances;
    std::unique_ptr<Instances> instances_;
};

} // namespace platform::services
