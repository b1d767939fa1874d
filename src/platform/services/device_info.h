// What the system tells about the machine the app runs on.
#pragma once

#include <QString>

namespace platform::services {

struct DeviceDetails {
    QString model;        // hardware model, e.g. "ThinkPad X1 Carbon Gen 9"
    QString name;         // the machine's name on the network
    QString osVersion;    // operating system name and version
    QString deviceId;     // a stable identifier of this installation of the system
    QString serialNumber; // hardware serial number where the system lets a user read it
};

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // Every field is empty where the system does not give it.
    [[nodiscard]] virtual DeviceDetails details() const = 0;
};

} // namespace platform::services
