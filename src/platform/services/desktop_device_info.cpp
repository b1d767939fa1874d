/*
 * Gathers facts about the machine once and serves every later request from the stored copy. On
 * macOS the model comes from a sysctl; elsewhere the model and serial come from small DMI text
 * files, filtered so that a placeholder reads as empty. Helpers answer a failed read with an empty
 * string, so details() has no error path of its own.
 */
#include "platform/services/desktop_device_info.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_MACOS
#include <sys/sysctl.h>
#endif

namespace platform::services {

namespace {

QString readSystemText(const QString& path) {
    QFile file(path);
    // A missing file and one this user may not read both end here and look the same to the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The trim matters for the placeholder test: "None" followed by a line break would not match
    // the list.
    return QString::fromUtf8(file.read(256)).trimmed();
}

// Firmware often fills unset DMI fields with placeholders; those say nothing about the device.
QString unlessPlaceholder(const QString& value) {
    static const QStringList placeholders{QStringLiteral("To Be Filled By O.E.M."),
                                          QStringLiteral("Default string"),
                                          QStringLiteral("System Product Name"),
                                          QStringLiteral("Not Specified"),
                                          QStringLiteral("None"),
                                          QStringLiteral("0")};
    return placeholders.contains(value, Qt::CaseInsensitive) ? QString() : value;
}

QString hardwareModel() {
#ifdef Q_OS_MACOS
    char buffer[256] = {};
    // One byte is held back, so the zero-filled buffer stays terminated whatever the call writes.
    size_t size = sizeof(buffer) - 1;
    if (sysctlbyname("hw.model", buffer, &size, nullptr, 0) == 0)
        return QString::fromUtf8(buffer).trimmed();
    return {};
#else
    return unlessPlaceholder(readSystemText(QStringLiteral("/sys/class/dmi/id/product_name")));
#endif
}

QString hardwareSerial() {
#ifdef Q_OS_MACOS
    return {};
#else
    // Readable by the administrator only on most systems; empty for everyone else.
    return unlessPlaceholder(readSystemText(QStringLiteral("/sys/class/dmi/id/product_serial")));
#endif
}

} // namespace

DeviceDetails DesktopDeviceInfo::details() const {
    if (!details_) {
        DeviceDetails d;
        d.model = hardwareModel();
        d.name = QSysInfo::machineHostName();
        d.osVersion = QSysInfo::prettyProductName();
        // /etc/machine-id on Linux, the platform UUID on macOS.
        d.deviceId = QString::fromLatin1(QSysInfo::machineUniqueId());
        d.serialNumber = hardwareSerial();
        // Stored even when some fields are empty, so a failed read is not tried again by this
        // object.
        details_ = d;
    }
    return *details_;
}

} // namespace platform::services
