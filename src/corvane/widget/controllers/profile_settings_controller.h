// The business's profile settings and the spreadsheet imports they switch on, which the import
// and export screens and the customer list read. One instance is registered for the app's life
// (the first list controller registers it), so the settings outlive any list controller; they
// go with the session (CustomListController::clearAllLists puts them back to their start).
#pragma once

#include "corvane/models/entity/profile_setting_list_profile_setting.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <memory>
#include <optional>

namespace corvane {

class ProfileSettingsController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit ProfileSettingsController(QObject* parent = nullptr);
    ~ProfileSettingsController() override;

    // The registered instance; one is registered (for the app's life) when none is.
    [[nodiscard]] static std::shared_ptr<ProfileSettingsController> instance();

    platform::state::Rx<std::optional<ProfileSettingListProfileSetting>> profileSetting;
    platform::state::Rx<bool> isCustomerImport{false};
    platform::state::Rx<bool> isVehicleImport{false};
    platform::state::Rx<bool> isComplaintImport{false};
    platform::state::Rx<bool> isServiceImport{false};
    platform::state::Rx<bool> isProductImport{false};

    // Takes the settings and their five import switches (absent switches are off).
    void apply(const ProfileSettingListProfileSetting& setting);
    // Back to the start: no settings, every import off.
    void reset();
};

} // namespace corvane
