#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/core/constants.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/referral_controller.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/json/rules.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// Logout clears the profile before the forced removal.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<ProfileDetailController>(
        LogoutCleanup::Step::ProfileDetail,
        [](ProfileDetailController& controller) { controller.clearProfileData(); });
});

const QString kFetchError = QStringLiteral("Error fetching profile: ");

// A value the answer sends (null and absent leave the field as it was), as text.
std::optional<QString> sentText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

void setIfSent(platform::state::Rx<QString>& field,
               const std::optional<platform::json::Json>& value) {
    if (const std::optional<QString> text = sentText(value))
        field.set(*text);
}

} // namespace

ProfileDetailController::ProfileDetailController(QObject* parent)
    : Controller(parent) {
    customListController = platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
}

ProfileDetailController::~ProfileDetailController() = default;

QCoro::Task<> ProfileDetailController::fetchUserProfile(FetchOptions options) {
    // One load at a time; a loaded profile is loaded again only when forced. The flag is set
    // before the first wait, so a second call during a load returns at once.
    if (isFetchingProfile || (!options.force && userProfile.get()))
        co_return;
    isFetchingProfile = true;
    isLoading.set(true);

    auto sending =
        ControllerRequest::post(this, QStringLiteral("getprofile"), boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;

    try {
        applyProfileAnswer(result, options);
    } catch (...) {
        ControllerRequest::logCaught(kFetchError);
    }
    isLoading.set(false);
    isPopulatingProfile.set(false);
    isFetchingProfile = false;
}

void ProfileDetailController::applyProfileAnswer(const ApiResult& result,
                                                 const FetchOptions& options) {
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
        return;
    }
    if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to fetch profile: ") +
                     CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        return;
    }
    if (isNumber(result.object(), "status", 0)) {
        AppLogger::w(QStringLiteral("Profile fetch failed: ") + result.plainMessage());
        return;
    }
    const std::optional<GetAllProfileEntity> entity =
        ControllerRequest::read(result, kFetchError, &GetAllProfileEntity::fromJson);
    if (!entity)
        return;
    if (!entity->profile) {
        AppLogger::w(QStringLiteral("Profile is null"));
        return;
    }
    const GetAllProfileProfile& profile = *entity->profile;

    // The referral link, and the business id that the WhatsApp gateway send reads.
    const QString referralLink = profile.referralLink.value_or(QString());
    if (!referralLink.isEmpty()) {
        auto referral = platform::state::Registry::instance().put<ReferralController>(
            [] { return std::make_shared<ReferralController>(); });
        referral->updateReferralFromBackend(referralLink);
    }
    if (profile.bussinessProfileId && *profile.bussinessProfileId > 0)
        Constants::prefs().setInt(Constants::kBussinessProfileId, *profile.bussinessProfileId);

    isPopulatingProfile.set(true);
    userProfile.set(profile);

    if (const auto& personal = profile.otherProfileData) {
        setIfSent(city, personal->city);
        setIfSent(state, personal->state);
        setIfSent(country, personal->country);
    }

    if (const auto& business = profile.bussinessProfileData) {
        businessProfileData.assignAll({*business});
        if (business->businessName)
            businessNameController.setText(*business->businessName);
        if (business->categoryId)
            businessCategoryId = business->categoryId;
        if (business->subCategoryId)
            businessSubCategoryId = business->subCategoryId;
        if (!options.skipCategoryData) {
            // The names of the category and the core business; the category, sub-category
            // and service pickers are filled by the business profile operations.
            const QString categoryName = business->categoryName.value_or(QString());
            if (!categoryName.isEmpty())
                natureOfBusinessController.setText(categoryName);
            const QString subCategoryName = business->subCategoryName.value_or(QString());
            if (!subCategoryName.isEmpty())
                coreBusinessController.setText(subCategoryName);
        }
    }
}

void ProfileDetailController::clearProfileData() {
    businessNameController.clear();
    natureOfBusinessController.clear();
    coreBusinessController.clear();
    city.set(QString());
    state.set(QString());
    country.set(QString());
    userProfile.set(std::nullopt);
    businessProfileData.clear();
    selectedServiceIds.clear();
    businessCategoryId.reset();
    businessSubCategoryId.reset();
    isLoading.set(false);
    isPopulatingProfile.set(false);
    isFetchingProfile = false;
    AppLogger::i(QStringLiteral("ProfileDetailController data cleared"));
}

} // namespace corvane
