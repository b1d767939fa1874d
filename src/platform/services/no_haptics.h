// Desktops give no haptic feedback: every request does nothing.
#pragma once

#include "platform/services/haptics.h"

namespace platform::services {

class NoHaptics final : public Haptics {
public:
    void lightImpact() override {}
    void mediumImpact() override {}
    void selectionClick() override {}
};

} // namespace platform::services
