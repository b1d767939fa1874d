/*
 * Holds the profile settings and five import switches as observable values. Both apply and reset
 * write all six, so the switches agree with the settings once either has finished.
 */
#include "corvane/widget/controllers/profile_settings_controller.h"

#include "platform/state/registry.h"

namespace corvane {

ProfileSettingsController::ProfileSettingsController(QObject* parent)
    : platform::state::Controller(parent) {}

ProfileSettingsController::~ProfileSettingsController() = default;

// Registers through the registry with a factory, so callers share one object instead of building
// their own.
std::shared_ptr<ProfileSettingsController> ProfileSettingsController::instance() {
    return platform::state::Registry::instance().put<ProfileSettingsController>(
        [] { return std::make_shared<ProfileSettingsController>(); }, {}, true);
}

// An optional switch that is absent becomes false, so a setting left on by an earlier apply
// doesn't survive an answer that omits it.
void ProfileSettingsController::apply(const ProfileSettingListProfileSetting& setting) {
    profileSetting.set(setting);
    isCustomerImport.set(setting.isCustomerImport.value_or(false));
    isVehicleImport.set(setting.isVehicleImport.value_or(false));
    isComplaintImport.set(setting.isComplaintImport.value_or(false));
    isServiceImport.set(setting.isServiceImport.value_or(false));
    isProductImport.set(setting.isProductImport.value_or(false));
}

// Has to cover the same fields as apply; a switch added to only one of them would keep its old
// value here.
void ProfileSettingsController::reset() {
    profileSetting.set(std::nullopt);
    isCustomerImport.set(false);
    isVehicleImport.set(false);
    isComplaintImport.set(false);
    isServiceImport.set(false);
    isProductImport.set(false);
}

} // namespace corvane
