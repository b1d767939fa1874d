// Device details that a test sets; every field empty until then.
#pragma once

#include "platform/services/device_info.h"

namespace platform::services {

class FakeDeviceInfo final : public DeviceInfo {
public:
    [[nodiscard]] DeviceDetails details() const override {
        ++reads_;
        return details_;
    }
    void setDetails(const DeviceDetails& details) { details_ = details; }
    [[nodiscard]] int readCount() const { return reads_; }

private:
    DeviceDetails details_;
    mutable int reads_ = 0;
};

} // namespace platform::services
