// Device details read from the system: the DMI tables and machine id on Linux, the hardware
// model and platform UUID on macOS. Read on the first request and kept for the run.
#pragma once

#include "platform/services/device_info.h"

#include <optional>

namespace platform::services {

class DesktopDeviceInfo final : public DeviceInfo {
public:
    DesktopDeviceInfo() = default;
    [[nodiscard]] DeviceDetails details() const override;

private:
    mutable std::optional<DeviceDetails> details_;
};

} // namespace platform::services
