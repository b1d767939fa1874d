// Copies the core business of the signed-in profile into a form's fields: the core-business
// text field, the core-business name and id. Built with the profile controller it reads from;
// it holds that controller without owning it, and owns nothing.
//
//     CoreBusinessRefreshHelper helper(profile.get());
//     auto loading = helper.loadCoreBusinessFromProfile(
//         &form->coreBusinessText, form->coreBusiness, form->coreBusinessId,
//         [form](qint64 id) { return form->loadServices(id); }, form.get());
//     co_await std::move(loading);
#pragma once

#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class CoreBusinessRefreshHelper final {
public:
    // Receives a changed, present core-business id; awaited.
    using SubCategoryLoaded = std::function<QCoro::Task<>(qint64 id)>;

    explicit CoreBusinessRefreshHelper(ProfileDetailController* profileController);

    [[nodiscard]] ProfileDetailController* profileController() const { return profile_; }

    // Waits (in steps of 100 ms, at most 5 s on the app clock) for a profile load in
    // progress, loads the profile without its category data when it still has no business,
    // then copies the first business's core-business name and id into the fields and falls
    // back to the profile form's core-business text and selected id. `onSubCategoryLoaded` is
    // awaited for each change of the id to a present one. The fields belong to
    // `fieldsOwner` (when given): once it is gone or closed they are not touched. A failure is
    // logged and leaves the fields as they were; never throws.
    QCoro::Task<> loadCoreBusinessFromProfile(TextEditingController* textField,
                                              platform::state::Rx<QString>& name,
                                              platform::state::Rx<std::optional<qint64>>& id,
                                              SubCategoryLoaded onSubCategoryLoaded = {},
                                              const QObject* fieldsOwner = nullptr);
    // The same, for a screen's refresh, with a failure log of its own.
    QCoro::Task<> reloadCoreBusinessFromProfile(TextEditingController* textField,
                                                platform::state::Rx<QString>& name,
                                                SubCategoryLoaded onSubCategoryLoaded,
                                                platform::state::Rx<std::optional<qint64>>& id,
                                                const QObject* fieldsOwner = nullptr);

private:
    QPointer<ProfileDetailController> profile_;
};

} // namespace corvane
