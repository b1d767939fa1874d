// The signed-in user's own profile and the business profile of an owner, loaded from
// "getprofile". One instance is shared while a user is signed in: the role shells register it
// permanently, every other reader finds it (or registers one, not permanent, when none is):
//
//     auto& registry = platform::state::Registry::instance();
//     auto profile = registry.put<corvane::ProfileDetailController>(
//         [] { return std::make_shared<corvane::ProfileDetailController>(); });
//     auto loading = profile->fetchUserProfile({.skipCategoryData = true});
//     co_await std::move(loading);
//
// Readers use the fields directly: the loaded profile, the business profile list (its first
// entry carries the core business), the business name, category and core-business inputs, the
// location texts and the selected core-business id. Logout clears it (clearProfileData) and
// then removes it by force.
#pragma once

#include "corvane/models/entity/get_all_profile_profile.h"
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class ApiResult;
class CustomListController;

// The options of ProfileDetailController::fetchUserProfile.
struct ProfileFetchOptions {
    // Reload a profile that is already loaded.
    bool force = false;
    // Leave the category, core-business and service selections as they are (most callers
    // outside the business profile screen).
    bool skipCategoryData = false;
};

class ProfileDetailController final : public platform::state::Controller {
    Q_OBJECT

public:
    using FetchOptions = ProfileFetchOptions;

    // Finds the registered CustomListController or registers one permanently; sends nothing.
    explicit ProfileDetailController(QObject* parent = nullptr);
    ~ProfileDetailController() override;

    // The shared master-data cache (owned by the registry).
    std::shared_ptr<CustomListController> customListController;

    // A request of this controller is running.
    platform::state::Rx<bool> isLoading{false};
    // The answer is being applied; the input fields show neither error nor success marks.
    platform::state::Rx<bool> isPopulatingProfile{false};
    // A "getprofile" request is in flight (one at a time).
    bool isFetchingProfile = false;

    // The whole loaded profile; set once a profile is loaded, reset by clearProfileData.
    platform::state::Rx<std::optional<GetAllProfileProfile>> userProfile;
    // The business block of the answer as a one-element list; empty until loaded.
    platform::state::RxList<GetAllProfileProfileBussinessProfileData> businessProfileData;

    // The business name, the category ("nature of business") name and the sub-category
    // ("core business") name of the business profile form.
    TextEditingController businessNameController;
    TextEditingController natureOfBusinessController;
    TextEditingController coreBusinessController;

    // The user's picked location; empty when not set.
    platform::state::Rx<QString> city;
    platform::state::Rx<QString> state;
    platform::state::Rx<QString> country;

    // The ids of the business's chosen services, in the order they were chosen; the catalogue
    // narrows its product lists to them. Empty until the business profile form fills it.
    platform::state::RxList<int> selectedServiceIds;

    // The business's category and sub-category ("core business"); nothing until loaded.
    std::optional<qint64> businessCategoryId;
    std::optional<qint64> businessSubCategoryId;

    // Loads "getprofile" into the fields. Without `force` a loaded profile is not requested
    // again; a call while a load runs returns at once without waiting for it. Never throws.
    QCoro::Task<> fetchUserProfile(FetchOptions options = {});

    // Returns the controller to the signed-out state.
    void clearProfileData();

private:
    // Applies one "getprofile" answer to the fields (the loading flags are the caller's).
    void applyProfileAnswer(const ApiResult& result, const FetchOptions& options);
};

} // namespace corvane
