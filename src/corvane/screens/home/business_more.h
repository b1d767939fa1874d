// A business role's "Dashboard" menu: turns the role's entry table into the menu screen's
// entries and actions, builds the header, the mode switch, logout, app share and refresh, and
// rebuilds the screen whenever the login type, the profile or the GST setting changes.
// GarageMore, ShopMore, EmployeeMore and ShopEmployeeMore are this class over their MoreRole.
#pragma once

#include "corvane/screens/home/more_role.h"
#include "corvane/widget/screen/more/more_profile_data.h"
#include "platform/state/rx.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace corvane {

class AccountSettingController;
class GarageEmpHomeController;
class GenericMoreScreen;
class HomeScrollPosition;
class MoreRefreshHandle;
class LogoutController;
class ProfileDetailController;
class ReferralController;
struct MoreMenuItem;

class BusinessMore : public QWidget {
    Q_OBJECT

public:
    // The live values the entries depend on.
    struct Context {
        std::optional<QString> loginType;
        bool gstEnabled = false;
        // The business profile names a main branch (the business is a branch).
        bool hasMainBranch = false;
    };
    // The mode switch handed to the menu screen.
    struct ModeSwitch {
        QString subtitle;
        bool value = false;
        // The business type switched back to; nothing: the customer side.
        std::optional<QString> target;
    };
    // What the header is drawn from.
    struct HeaderInputs {
        std::optional<QString> name;
        std::optional<QString> loginType;
        // A photo picked on this device (a file path) and the stored photo's address.
        std::optional<QString> pickedPhoto;
        QString photoUrl;
    };
    enum class Avatar { PickedPhoto, PhotoUrl, PersonIcon };

    explicit BusinessMore(MoreRole role, QWidget* parent = nullptr);
    ~BusinessMore() override;

    // The entries of `table` shown under `context`.
    [[nodiscard]] static QList<DashboardEntry> visibleEntries(const QList<DashboardEntry>& table,
                                                              const Context& context);
    // The arguments an entry opens its route with (before the dashboard arguments).
    [[nodiscard]] static QVariantMap argumentsOf(const DashboardEntry& entry,
                                                 const std::optional<QString>& loginType);
    // The mode switch of a menu (nothing: none shown).
    [[nodiscard]] static std::optional<ModeSwitch>
    describeModeSwitch(MoreRole::Kind kind, const QString& ownType,
                       const std::optional<QString>& loginType,
                       const std::optional<QString>& previousType, bool isSwitchCustomer);
    [[nodiscard]] static Avatar avatarOf(const HeaderInputs& inputs);
    // The header's data (name, badge label, avatar); onEdit is the caller's.
    [[nodiscard]] static MoreProfileData headerData(const HeaderInputs& inputs);
    // The switch flow: a loading dialog that cannot be dismissed, the switch, then the stored
    // flag and the login type again. The dialog is closed whatever the outcome.
    static QCoro::Task<> runModeSwitch(std::optional<QString> target,
                                       std::weak_ptr<GarageEmpHomeController> home);
    // The switch under its loading dialog: `switchToCustomer(target)`, and on success the stored
    // switch flag and `afterSwitch` (the role's login type again). Errors are logged; the dialog
    // is closed whatever the outcome. True when the server accepted the switch.
    static QCoro::Task<bool> switchUnderDialog(std::optional<QString> target,
                                               std::function<QCoro::Task<>()> afterSwitch);

    // The class-wide statics of the role menus: scroll the menu to the top when its list is
    // attached; run its refresh when it is on screen.
    static void scrollToTopOf(const std::shared_ptr<HomeScrollPosition>& position);
    static QCoro::Task<> refreshOf(std::shared_ptr<MoreRefreshHandle> handle);

    [[nodiscard]] GenericMoreScreen* screen() const { return screen_; }
    [[nodiscard]] const MoreRole& role() const { return role_; }
    [[nodiscard]] Context context() const;
    [[nodiscard]] HeaderInputs headerInputs() const;
    [[nodiscard]] std::optional<ModeSwitch> modeSwitch() const;

    // The refresh action: the profile (without category data), then the login type.
    QCoro::Task<> refreshAction();
    // App share with the business name (and the owner's referral code); a failure shows the
    // "Share Error" toast.
    QCoro::Task<> handleAppShare();
    // App share with `businessName` (and a referral code); a failure is logged and, while
    // `context` is still there, shown as the "Share Error" toast. Every role's menu shares so.
    static QCoro::Task<> shareApp(QPointer<QWidget> context, QString businessName,
                                  QString referralCode);

protected:
    // Builds the screen's inputs again and hands them over.
    void rebuild();

private:
    [[nodiscard]] QList<MoreMenuItem> buildMenuItems() const;
    [[nodiscard]] MoreMenuItem itemOf(const DashboardEntry& entry) const;
    [[nodiscard]] std::function<void()> actionOf(const DashboardEntry& entry) const;
    [[nodiscard]] QWidget* buildProfileHeader() const;
    void showSettingDialog(const QString& message, const QString& title) const;
    void editProfile() const;

    MoreRole role_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<LogoutController> logout_;
    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<ReferralController> referral_;
    std::shared_ptr<AccountSettingController> accountSetting_;
    // One expanded flag per group entry, by title; never changed by the menu.
    QHash<QString, std::shared_ptr<platform::state::Rx<bool>>> expanded_;
    GenericMoreScreen* screen_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
