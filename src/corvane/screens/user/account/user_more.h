// The customer's "My Account" menu (the customer shell's tab 4): the profile header, the
// customer's entries, app share, the switch back to the business role the user came from, logout
// and refresh, drawn by the shared menu screen. It is rebuilt whenever the login type record or
// the profile changes.
//
// The statics reach the live menu: scrollToTop glides its list to the top when one is attached,
// refresh runs its refresh while it is on screen; both do nothing otherwise.
#pragma once

#include "corvane/screens/home/business_more.h"
#include "corvane/widget/screen/more/more_menu_item.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class DeleteController;
class GenericMoreScreen;
class GenericUserHomeController;
class HomeScrollPosition;
class LogoutController;
class MoreRefreshHandle;
class ProfileDetailController;
struct LoginTypeEntity;

class UserMore final : public QWidget {
    Q_OBJECT

public:
    // The switch entry of the customer view.
    struct ModeSwitch {
        QString text;
        // The business role switched back to; nothing: no role counts.
        std::optional<QString> target;
    };
    // Runs the switch; true when the session was switched.
    using Switcher = std::function<QCoro::Task<bool>(std::optional<QString>)>;

    explicit UserMore(QWidget* parent = nullptr);
    ~UserMore() override;

    // Shared by every instance of the menu.
    static const std::shared_ptr<HomeScrollPosition>& scrollController();
    static const std::shared_ptr<MoreRefreshHandle>& refreshKey();
    static void scrollToTop();
    static QCoro::Task<> refresh();

    // The switch entry for a login type record's two roles; nothing outside the customer view
    // ("user" or "customer"), nor without a business or salesman role to switch back to.
    [[nodiscard]] static std::optional<ModeSwitch>
    describeModeSwitch(const std::optional<QString>& loginType,
                       const std::optional<QString>& previousType);
    // "Notification Setting"'s arguments: the record's type lower-cased, else "user".
    [[nodiscard]] static QVariantMap
    notificationSettingArguments(const std::optional<LoginTypeEntity>& record);
    // The switch flow: the waiting dialog (not dismissible), the switch, then on success the
    // stored flag and the login type again. The dialog is closed whatever the outcome.
    static QCoro::Task<> runModeSwitch(std::optional<QString> target,
                                       std::weak_ptr<GenericUserHomeController> home,
                                       Switcher switcher = {});

    // The entries for a lower-cased login type, in order.
    [[nodiscard]] QList<MoreMenuItem> buildMenuItems(const QString& loginType) const;
    [[nodiscard]] BusinessMore::HeaderInputs headerInputs() const;
    [[nodiscard]] GenericMoreScreen* screen() const { return screen_; }
    [[nodiscard]] bool isSettingsExpanded() const { return isSettingsExpanded_->get(); }

    // The refresh: the profile without category data, then the login type.
    QCoro::Task<> refreshAction();
    // Shares the app with the profile's business name; a failure shows the "Share Error" toast.
    QCoro::Task<> handleAppShare();

private:
    void rebuild();
    [[nodiscard]] QWidget* buildProfileHeader() const;
    [[nodiscard]] std::optional<QString> loginType() const;

    std::shared_ptr<LogoutController> logout_;
    std::shared_ptr<DeleteController> delete_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<GenericUserHomeController> home_;
    std::shared_ptr<platform::state::Rx<bool>> isSettingsExpanded_;
    GenericMoreScreen* screen_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
