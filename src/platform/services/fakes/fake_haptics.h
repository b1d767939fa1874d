// Haptics that count each kind of feedback asked for.
#pragma once

#include "platform/services/haptics.h"

namespace platform::services {

// Each kind of feedback has its own counter, which starts at zero and has no reset, so a test
// interested in one step compares the counts before and after it.
class FakeHaptics final : public Haptics {
public:
    void lightImpact() override { ++light_; }
    void mediumImpact() override { ++medium_; }
    void selectionClick() override { ++selection_; }

    [[nodiscard]] int lightImpactCount() const { return light_; }
    [[nodiscard]] int mediumImpactCount() const { return medium_; }
    [[nodiscard]] int selectionClickCount() const { return selection_; }

private:
    int light_ = 0;
    int medium_ = 0;
    int selection_ = 0;
};

} // namespace platform::services
