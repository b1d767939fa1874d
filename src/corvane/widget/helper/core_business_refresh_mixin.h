// The part of a form screen that keeps its core business in step with the signed-in profile:
// the screen's own CoreBusinessRefreshHelper, and a refresh each time the screen's route
// becomes the current one again (it first opens, or the user comes back to it from a screen
// pushed on top, such as the business profile). A screen in edit mode never refreshes.
//
// Each form screen owns one:
//
//     coreBusiness_ = new CoreBusinessRefreshMixin(this);
//     coreBusiness_->initCoreBusinessHelper(profile.get());
//     coreBusiness_->followRoute(this, [this] { return isEditMode(); },
//                                [this] { refreshCoreBusiness(); });
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CoreBusinessRefreshHelper;
class ProfileDetailController;

class CoreBusinessRefreshMixin final : public QObject {
    Q_OBJECT

public:
    explicit CoreBusinessRefreshMixin(QObject* parent = nullptr);
    ~CoreBusinessRefreshMixin() override;

    // Makes the screen's helper for that profile controller (replacing an earlier one).
    void initCoreBusinessHelper(ProfileDetailController* profileController);
    // Null before initCoreBusinessHelper.
    [[nodiscard]] CoreBusinessRefreshHelper* coreBusinessHelper() const { return helper_.get(); }

    // When the route that shows `screen` is current now and was not at the last check (or
    // there was no check yet), `refresh` runs at the end of this event-loop turn, provided the
    // screen is still shown by the navigator then and `skip` is false now. Then remembers
    // whether the route is current. A screen the navigator does not show is left alone.
    void checkRouteAndRefresh(QWidget* screen, bool skip, std::function<void()> refresh);

    // Runs the check at every route change of the current navigator, and once at the next
    // turn; `skip` is asked at each check. Stops with this object or the screen.
    void followRoute(QWidget* screen, std::function<bool()> skip, std::function<void()> refresh);

private:
    std::unique_ptr<CoreBusinessRefreshHelper> helper_;
    // Whether the screen's route was current at the last check; unset before the first.
    std::optional<bool> wasCurrent_;
};

} // namespace corvane
