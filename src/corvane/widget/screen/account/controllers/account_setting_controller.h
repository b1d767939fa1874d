// The business's accounting settings. This holds what the job sheet and the item selection read:
// the GST switch and the sub-GST switch, each an observable integer (1 on, 0 off; readers compare
// with 1), both 0 until the settings are loaded. Loading and updating the settings belong to the
// accounting screens and join this class with them.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

namespace corvane {

class AccountSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit AccountSettingController(QObject* parent = nullptr);

    // 1 when the setting "is_gst" is "on" or "1", else 0.
    platform::state::Rx<int> isGst{0};
    // 1 when the setting "is_sub_gst" is 1, else 0.
    platform::state::Rx<int> isSubGst{0};
    // The settings were loaded successfully once.
    bool hasFetched = false;

    [[nodiscard]] bool isGstEnabled() const { return isGst.get() == 1; }
    [[nodiscard]] bool isSubGstEnabled() const { return isSubGst.get() == 1; }
};

} // namespace corvane
