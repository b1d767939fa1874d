/*
 * Runs one coroutine behind two public calls, copying a name and an id from the profile controller
 * into fields that the caller passes by reference. It waits for or starts a profile load when
 * there is no business yet, takes the first business's values, then turns to the profile form's
 * own text and selected id. After each wait that more work follows, it asks again whether the
 * profile and the fields' owner still live, since either may go while it is suspended. The two
 * calls differ in their log prefix and parameter order.
 */
#include "corvane/widget/helper/core_business_refresh_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/delay.h"
#include "platform/async/guard.h"

namespace corvane {

namespace {

constexpr qint64 kWaitStepMs = 100;
constexpr int kMaxWaitSteps = 50;

// Stores a changed, present id and hands it to the form.
QCoro::Task<> takeId(platform::state::Rx<std::optional<qint64>>& id, qint64 newId,
                     CoreBusinessRefreshHelper::SubCategoryLoaded onSubCategoryLoaded) {
    // An unset id never equals a present one, so the first id always counts as a change. An equal
    // id returns early and does not call the form again.
    if (id.get() == newId)
        co_return;
    // Set before the callback runs, so the form already sees the new id while it loads.
    id.set(newId);
    if (onSubCategoryLoaded) {
        auto loading = onSubCategoryLoaded(newId);
        co_await std::move(loading);
    }
}

// The copy itself. The helper may go away while it waits (the screen that owns it closed),
// so nothing here reads the helper after the start.
QCoro::Task<> copyCoreBusiness(QPointer<ProfileDetailController> profile,
                               QPointer<TextEditingController> textField,
                               platform::state::Rx<QString>& name,
                               platform::state::Rx<std::optional<qint64>>& id,
                               CoreBusinessRefreshHelper::SubCategoryLoaded onSubCategoryLoaded,
                               const QObject* fieldsOwner, QString errorPrefix) {
    // `name` and `id` are references held across waits. A caller whose fields may go before the
    // coroutine ends must therefore pass an owner that lives no longer than they do.
    const platform::async::Guard ownerAlive(fieldsOwner);
    // Remembered apart from the guard, to tell "no owner was given" from "the owner has gone";
    // without an owner the profile alone decides.
    const bool ownerGiven = fieldsOwner != nullptr;
    const platform::async::Guard profileAlive(profile.data());
    const auto usable = [&] { return profileAlive.isAlive() && (!ownerGiven || ownerAlive); };
    // The text field may already be deleted; the name is stored all the same.
    const auto setText = [&textField, &name](const QString& text) {
        if (textField)
            textField->setText(text);
        name.set(text);
    };

    try {
        if (!usable())
            co_return;
        if (profile->businessProfileData.isEmpty()) {
            // A load already running is let finish rather than started twice.
            for (int step = 0; step < kMaxWaitSteps && profile->isLoading.get() &&
                               profile->businessProfileData.isEmpty();
                 ++step) {
                co_await platform::async::delay(kWaitStepMs);
                if (!usable())
                    co_return;
            }
            // Reached with the load finished, never started, or still running after the last step.
            // In the last case no second load starts, and the code goes on with what the profile
            // form holds.
            if (profile->businessProfileData.isEmpty() && !profile->isLoading.get()) {
                auto fetching = profile->fetchUserProfile({.skipCategoryData = true});
                co_await std::move(fetching);
                if (!usable())
                    co_return;
            }
        }

        if (!profile->businessProfileData.isEmpty()) {
            const GetAllProfileProfileBussinessProfileData business =
                profile->businessProfileData.at(0);
            const QString subCategoryName = business.subCategoryName.value_or(QString());
            if (!subCategoryName.isEmpty())
                setText(subCategoryName);
            if (business.subCategoryId) {
                auto taking = takeId(id, *business.subCategoryId, onSubCategoryLoaded);
                co_await std::move(taking);
                if (!usable())
                    co_return;
            }
        }

        // The form's text only fills a name that is still empty; it does not replace the
        // business's name.
        const QString profileText = profile->coreBusinessController.text();
        if (!profileText.isEmpty() && name.get().isEmpty())
            setText(profileText);

        // Taken after the business's id, so it has the last word: with 7 there and 7 here the
        // second call does nothing, with 7 and 9 the id ends at 9.
        if (const std::optional<qint64> selected = profile->businessSubCategoryId) {
            auto taking = takeId(id, *selected, onSubCategoryLoaded);
            co_await std::move(taking);
        }
    } catch (...) {
        // Exceptions from the form's callback arrive here as well, since it is awaited inside the
        // try block.
        AppLogger::e(errorPrefix + ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace

CoreBusinessRefreshHelper::CoreBusinessRefreshHelper(ProfileDetailController* profileController)
    : profile_(profileController) {}

QCoro::Task<> CoreBusinessRefreshHelper::loadCoreBusinessFromProfile(
    TextEditingController* textField, platform::state::Rx<QString>& name,
    platform::state::Rx<std::optional<qint64>>& id, SubCategoryLoaded onSubCategoryLoaded,
    const QObject* fieldsOwner) {
    // The profile pointer is copied into the coroutine, which can then outlive this helper.
    return copyCoreBusiness(profile_, textField, name, id, std::move(onSubCategoryLoaded),
                            fieldsOwner,
                            QStringLiteral("Error loading core business from profile: "));
}

QCoro::Task<> CoreBusinessRefreshHelper::reloadCoreBusinessFromProfile(
    TextEditingController* textField, platform::state::Rx<QString>& name,
    SubCategoryLoaded onSubCategoryLoaded, platform::state::Rx<std::optional<qint64>>& id,
    const QObject* fieldsOwner) {
    return copyCoreBusiness(profile_, textField, name, id, std::move(onSubCategoryLoaded),
                            fieldsOwner,
                            QStringLiteral("Error reloading core business from profile: "));
}

} // namespace corvane
