// Haptic feedback on taps and errors.
#pragma once

namespace platform::services {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
    virtual void selectionClick() = 0;
};

} // namespace platform::services
