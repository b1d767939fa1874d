/*
 * Builds the "Dashboard" menu of a business role from a table of entries plus live controller
 * state. rebuild() is the centre: it filters the table, turns the entries into menu items with tap
 * actions, works out the header and the customer-mode toggle, and hands the screen a complete new
 * set of parameters. The constructor calls it once and then again whenever the login type, the
 * profile or, for owners, the GST setting changes. Deciding what to show is kept in functions that
 * work purely on their arguments, while work that outlives a tap runs in coroutines holding weak
 * or guarded references.
 */
#include "corvane/screens/home/business_more.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/home/dashboard_pages.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_share_helper.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/controllers/switch_customer_helper.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/more/login_type_display_name.h"
#include "corvane/widget/screen/more/more_menu_item.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// The header picture's side.
constexpr int kAvatarSize = 60;

using Opens = DashboardEntry::Opens;

// Absent, JSON null and "" count as empty. Any other value counts as present, including the number
// 0.
bool isEmptyJson(const std::optional<platform::json::Json>& value) {
    if (!value.has_value() || value->is_null())
        return true;
    return value->is_string() && value->get_string().empty();
}

// Opens a route from the menu and runs what follows the opening.
QCoro::Task<> openRoute(QString route, QVariantMap arguments, bool plain,
                        DashboardEntry::After after,
                        std::weak_ptr<ProfileDetailController> profile) {
    // QCoro tasks start running when created, so navigation is already under way before the await
    // further down. The plain form sends an invalid QVariant when there are no arguments, while
    // the dashboard form gets the map even if it is empty.
    QCoro::Task<QVariant> opening =
        plain
            ? AppNavigation::toNamed(route, arguments.isEmpty() ? QVariant() : QVariant(arguments))
            : AppNavigation::toNamedFromDashboard(route, arguments);
    if (after == DashboardEntry::After::RefreshReport) {
        // The screen is on top now; its controller reloads at once.
        auto refreshing = ReportForceRefreshHelper::refreshByRoute(route);
        platform::async::fireAndForget(std::move(refreshing));
    }
    co_await std::move(opening);
    if (after != DashboardEntry::After::RefetchProfile)
        co_return;
    // Held weakly while the opening is awaited, so a waiting menu action does not keep the
    // controller alive. If it is gone by now, there is nothing to refetch.
    if (const auto live = profile.lock()) {
        auto fetching = live->fetchUserProfile();
        co_await std::move(fetching);
    }
}

QWidget* loadingDialog() {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("modeSwitchLoading"));
    box->setStyleSheet(QStringLiteral("#modeSwitchLoading { background: white; "
                                      "border-radius: 16px; }"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(32, 28, 32, 28);
    auto* spinner = new QProgressBar(box);
    // Equal minimum and maximum make Qt show a busy indicator instead of a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(120);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return box;
}

} // namespace

BusinessMore::BusinessMore(MoreRole role, QWidget* parent)
    : QWidget(parent)
    , role_(std::move(role)) {
    setObjectName(QStringLiteral("businessMore"));
    auto& registry = platform::state::Registry::instance();
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    logout_ = registry.put<LogoutController>([] { return std::make_shared<LogoutController>(); });
    home_ = registry.put<GarageEmpHomeController>(
        [] { return std::make_shared<GarageEmpHomeController>(); });
    // Gives each group a notifier for its open state, keyed by title. The notifiers live in the
    // widget and not in the menu items, so an open group stays open across rebuild(). Two levels
    // are covered; groups sharing a title would share one state.
    for (const DashboardEntry& entry : role_.entries) {
        const QList<DashboardEntry> level =
            entry.children.isEmpty() ? QList<DashboardEntry>{} : entry.children;
        if (entry.opens == Opens::Group)
            expanded_.insert(entry.title, std::make_shared<platform::state::Rx<bool>>(false));
        for (const DashboardEntry& child : level)
            if (child.opens == Opens::Group)
                expanded_.insert(child.title, std::make_shared<platform::state::Rx<bool>>(false));
    }
    // Other roles leave both controllers null, so later uses test for that. A null account setting
    // also counts as GST disabled in context().
    if (role_.kind == MoreRole::Kind::Owner) {
        referral_ =
            registry.put<ReferralController>([] { return std::make_shared<ReferralController>(); });
        accountSetting_ = registry.put<AccountSettingController>(
            [] { return std::make_shared<AccountSettingController>(); });
        // "GST Expenses" shows by the GST setting: loaded here (once per controller), so the
        // entry is there after a fresh start, before any other screen has asked for it.
        platform::async::fireAndForget(accountSetting_->fetchAccountSettingList(), this);
    }

    // Comes ahead of the first rebuild(), because modeSwitch() reads Constants::isSwitchCustomer.
    if (role_.startsLoads) {
        Constants::loadSwitchCustomer();
        ProfileFetchOptions options;
        options.skipCategoryData = true;
        platform::async::fireAndForget(profile_->fetchUserProfile(options), this);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("Dashboard");
    // Starts with just a title. The screen has to exist before rebuild(), which passes it the real
    // parameters through setParams().
    screen_ = new GenericMoreScreen(std::move(params), this);
    layout->addWidget(screen_);
    rebuild();

    // Added after the first rebuild(), which has already read the current values. The lambdas hold
    // a bare `this`, so their subscriptions are kept in a member of this widget.
    watches_.push_back(home_->loginTypeData.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->userProfile.listen([this](const auto&) { rebuild(); }));
    if (accountSetting_)
        watches_.push_back(accountSetting_->isGst.listen([this](int) { rebuild(); }));
}

BusinessMore::~BusinessMore() = default;

void BusinessMore::scrollToTopOf(const std::shared_ptr<HomeScrollPosition>& position) {
    // Without an attached scroll area there is nothing to animate, so a missing or unattached
    // position is ignored.
    if (position && position->hasClients())
        position->animateTo(0, HomeScrollPosition::scrollToTopMs);
}

QCoro::Task<> BusinessMore::refreshOf(std::shared_ptr<MoreRefreshHandle> handle) {
    if (!handle)
        co_return;
    auto showing = handle->show();
    co_await std::move(showing);
}

// Filters the table and, by recursion, the children of each entry, keeping their order. With GST
// off, a WhileGstEnabled entry is dropped together with its children. A group that loses all its
// children stays in the list, empty.
QList<DashboardEntry> BusinessMore::visibleEntries(const QList<DashboardEntry>& table,
                                                   const Context& context) {
    QList<DashboardEntry> shown;
    // Taken by value because its children are replaced below; the role's table must stay whole for
    // later rebuilds.
    for (DashboardEntry entry : table) {
        if (entry.shown == DashboardEntry::Shown::WhileGstEnabled && !context.gstEnabled)
            continue;
        // A profile that names a main branch belongs to a branch, so entries meant for the main
        // business are left out.
        if (entry.shown == DashboardEntry::Shown::WhileMainBusiness && context.hasMainBranch)
            continue;
        entry.children = visibleEntries(entry.children, context);
        shown.append(entry);
    }
    return shown;
}

QVariantMap BusinessMore::argumentsOf(const DashboardEntry& entry,
                                      const std::optional<QString>& loginType) {
    // Types are compared and passed on in lower case; an absent type becomes an empty string here.
    const QString type = loginType.value_or(QString()).toLower();
    switch (entry.argument) {
    case DashboardEntry::Argument::UserType:
        // Only an absent login type falls back to "employee". "Garage" gives userType "garage",
        // and a type that is present but empty stays empty.
        return {{QStringLiteral("userType"),
                 loginType.has_value() ? type : QStringLiteral("employee")}};
    case DashboardEntry::Argument::LoginType:
        return {{QStringLiteral("loginType"), type}};
    case DashboardEntry::Argument::IsEmployee:
        return {{QStringLiteral("isEmployee"), true}};
    case DashboardEntry::Argument::None:
        break;
    }
    return {};
}

std::optional<BusinessMore::ModeSwitch> BusinessMore::describeModeSwitch(
    MoreRole::Kind kind, const QString& ownType, const std::optional<QString>& loginType,
    const std::optional<QString>& previousType, bool isSwitchCustomer) {
    // Both types are lowered but ownType is compared as given, so a role must supply it in lower
    // case.
    const QString login = loginType.value_or(QString()).toLower();
    const QString previous = previousType.value_or(QString()).toLower();
    if (kind == MoreRole::Kind::Employee) {
        // Either type is enough for an employee. With ownType "garage_employee", a login of
        // "customer" and a previous type of "garage_employee" still show the toggle, which is how
        // it stays reachable after the switch.
        if (previous != ownType && login != ownType)
            return std::nullopt;
        return ModeSwitch{QStringLiteral("You are in customer experience"), isSwitchCustomer,
                          std::nullopt};
    }
    // For the other roles the current login alone decides; the previous type only affects the
    // wording, the toggle's value and the target.
    if (login != ownType)
        return std::nullopt;
    const bool counts = previous == QLatin1String("salesman") ||
                        previous == QLatin1String("garage") || previous == QLatin1String("shop");
    if (!counts)
        return ModeSwitch{QStringLiteral("Switch to customer mode"), false, std::nullopt};
    // Only the label uses the plural. For a previous type "Salesman" the text reads "Switch back
    // to salesmen mode", while the target handed to the switch remains "salesman".
    const QString shown =
        previous == QLatin1String("salesman") ? QStringLiteral("salesmen") : previous;
    return ModeSwitch{QStringLiteral("Switch back to ") + shown + QStringLiteral(" mode"), true,
                      previous};
}

BusinessMore::Avatar BusinessMore::avatarOf(const HeaderInputs& inputs) {
    // A photo picked on this device wins over the stored address, and an empty path counts as
    // none.
    if (inputs.pickedPhoto.has_value() && !inputs.pickedPhoto->isEmpty())
        return Avatar::PickedPhoto;
    if (!inputs.photoUrl.isEmpty())
        return Avatar::PhotoUrl;
    return Avatar::PersonIcon;
}

MoreProfileData BusinessMore::headerData(const HeaderInputs& inputs) {
    MoreProfileData data;
    data.name = inputs.name;
    data.loginTypeLabel = getLoginTypeDisplayName(inputs.loginType);
    switch (avatarOf(inputs)) {
    case Avatar::PickedPhoto: {
        const QString path = *inputs.pickedPhoto;
        // A factory, not a finished widget: each call makes a new picture. The path is copied
        // because `inputs` is only a reference and may be gone when the factory runs.
        data.avatar = [path]() -> QWidget* {
            auto* picture = new QLabel();
            picture->setFixedSize(kAvatarSize, kAvatarSize);
            const QPixmap pixmap(path);
            // Expanding keeps the proportions and covers the whole square: a 1200x800 picture
            // becomes 90x60, and the fixed 60x60 label cuts off the excess width.
            picture->setPixmap(pixmap.scaled(kAvatarSize, kAvatarSize,
                                             Qt::KeepAspectRatioByExpanding,
                                             Qt::SmoothTransformation));
            picture->setProperty("avatarKind", QStringLiteral("picked"));
            return picture;
        };
        break;
    }
    case Avatar::PhotoUrl: {
        const QString url = inputs.photoUrl;
        data.avatar = [url]() -> QWidget* {
            auto* image = new CustomNetworkImage(url, kAvatarSize, kAvatarSize);
            image->setProperty("avatarKind", QStringLiteral("url"));
            return image;
        };
        break;
    }
    // Leaves data.avatar unset, so no picture factory is supplied.
    case Avatar::PersonIcon:
        break;
    }
    return data;
}

// Takes a fresh snapshot of what the filters and arguments depend on. Data that has not loaded yet
// leaves its field at the default, and the watches trigger a rebuild when it arrives.
BusinessMore::Context BusinessMore::context() const {
    Context context;
    if (const auto& login = home_->loginTypeData.get())
        context.loginType = login->loginType;
    context.gstEnabled = accountSetting_ && accountSetting_->isGstEnabled();
    if (const auto& profile = profile_->userProfile.get(); profile && profile->bussinessProfileData)
        context.hasMainBranch = !isEmptyJson(profile->bussinessProfileData->mainBranchId);
    return context;
}

BusinessMore::HeaderInputs BusinessMore::headerInputs() const {
    HeaderInputs inputs;
    if (const auto& login = home_->loginTypeData.get())
        inputs.loginType = login->loginType;
    if (const auto& profile = profile_->userProfile.get()) {
        // An owner's header names the business, the other roles' headers name the person. While an
        // owner has no business profile, the name stays unset.
        if (role_.kind == MoreRole::Kind::Owner) {
            if (profile->bussinessProfileData)
                inputs.name = profile->bussinessProfileData->businessName;
        } else {
            inputs.name = profile->username;
        }
    }
    // The profile controller keeps no picked photo or photo address yet: the person icon.
    return inputs;
}

std::optional<BusinessMore::ModeSwitch> BusinessMore::modeSwitch() const {
    // Both stay absent until the login type has loaded. describeModeSwitch() then compares empty
    // strings with the role's type, so no toggle appears for a role that has one.
    std::optional<QString> login;
    std::optional<QString> previous;
    if (const auto& entity = home_->loginTypeData.get()) {
        login = entity->loginType;
        previous = entity->previousType;
    }
    return describeModeSwitch(role_.kind, role_.ownType, login, previous,
                              Constants::isSwitchCustomer);
}

// Makes the parameters from scratch each time, so everything the screen needs, the title included,
// has to be set again here. Needs screen_ to exist.
void BusinessMore::rebuild() {
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("Dashboard");
    // The screen keeps these closures, so they check a guarded pointer instead of relying on the
    // menu still being there.
    const QPointer<BusinessMore> self(this);
    params.profileHeaderBuilder = [self]() -> QWidget* {
        return self ? self->buildProfileHeader() : nullptr;
    };
    params.menuItems = buildMenuItems();
    const std::weak_ptr<LogoutController> logout = logout_;
    params.onLogout = [logout] {
        if (const auto live = logout.lock())
            live->showLogoutDialog();
    };
    params.appVersion = platform::config::AppConfig::appVersion();
    params.onRefresh = [self]() -> QCoro::Task<> {
        // The lambda is not a coroutine: it returns either a task that has already finished or
        // refreshAction()'s own task. The caller can await the result either way, and the captures
        // need not outlive the call.
        if (!self)
            return []() -> QCoro::Task<> { co_return; }();
        return self->refreshAction();
    };
    params.refreshIndicatorKey = role_.refreshHandle;
    params.scrollController = role_.scrollPosition;
    // Without a mode the toggle is left unset in the new parameters, which removes one shown
    // before.
    if (const auto mode = modeSwitch()) {
        CustomerModeToggle toggle;
        toggle.label = mode->subtitle;
        toggle.show = true;
        toggle.value = mode->value;
        const std::optional<QString> target = mode->target;
        const std::weak_ptr<GarageEmpHomeController> home = home_;
        // The new switch position is ignored, because the target alone decides where the switch
        // leads. Nothing here refers to the menu, which may be destroyed while the switch runs.
        toggle.onChanged = [target, home](bool) {
            platform::async::fireAndForget(runModeSwitch(target, home));
        };
        params.customerModeToggle = toggle;
    }
    screen_->setParams(std::move(params));
}

QList<MoreMenuItem> BusinessMore::buildMenuItems() const {
    QList<MoreMenuItem> items;
    for (const DashboardEntry& entry : visibleEntries(role_.entries, context()))
        items.append(itemOf(entry));
    return items;
}

// Converts an entry and, by recursion, its children. The entries have been filtered already, so
// nothing is hidden at this point.
MoreMenuItem BusinessMore::itemOf(const DashboardEntry& entry) const {
    MoreMenuItem item;
    item.icon = entry.icon;
    item.imagePath = entry.imagePath;
    item.title = entry.title;
    item.onTap = actionOf(entry);
    for (const DashboardEntry& child : entry.children)
        item.subItems.append(itemOf(child));
    // Hands out the notifier made in the constructor, so successive rebuilds share the same open
    // state.
    if (entry.opens == Opens::Group)
        item.isExpanded = expanded_.value(entry.title);
    return item;
}

// Turns an entry's kind into its tap action, copying what the action needs because the entry does
// not outlive the rebuild. Groups and entries that open nothing get an empty function.
std::function<void()> BusinessMore::actionOf(const DashboardEntry& entry) const {
    const std::optional<QString> login = context().loginType;
    const std::weak_ptr<ProfileDetailController> profile = profile_;
    const QPointer<const BusinessMore> self(this);
    switch (entry.opens) {
    case Opens::FromDashboard:
    case Opens::Plain: {
        const QString route = entry.route;
        // Worked out now and not on tap. A changed login type triggers rebuild(), which replaces
        // the action along with its arguments.
        const QVariantMap arguments = argumentsOf(entry, login);
        const bool plain = entry.opens == Opens::Plain;
        const DashboardEntry::After after = entry.after;
        return [route, arguments, plain, after, profile] {
            platform::async::fireAndForget(openRoute(route, arguments, plain, after, profile));
        };
    }
    case Opens::DashboardPage: {
        const QString routeName = entry.route;
        const QString title = entry.title;
        return [routeName, title] {
            platform::async::fireAndForget(AppNavigation::toFromDashboard(
                [routeName, title](const platform::nav::RouteSettings&) {
                    return DashboardPages::make(routeName, title);
                },
                routeName));
        };
    }
    case Opens::MarketplaceTab:
        return role_.openMarketplace;
    case Opens::InfoDialog: {
        const QString message = entry.message;
        const QString title = entry.title;
        return [self, message, title] {
            if (self)
                self->showSettingDialog(message, title);
        };
    }
    case Opens::AppShare:
        return [self] {
            if (self) {
                // This method is const, so the guarded pointer is too, but handleAppShare() is
                // not. The cast relies on menus not being created as const objects.
                auto* menu = const_cast<BusinessMore*>(self.data());
                platform::async::fireAndForget(menu->handleAppShare(), menu);
            }
        };
    case Opens::Nothing:
    case Opens::Group:
        break;
    }
    return {};
}

QWidget* BusinessMore::buildProfileHeader() const {
    MoreProfileData data = headerData(headerInputs());
    const QPointer<const BusinessMore> self(this);
    // The header widget holds this closure and may call it at any later time, hence the guard.
    data.onEdit = [self] {
        if (self)
            self->editProfile();
    };
    return new ProfileHeaderWidget(std::move(data));
}

void BusinessMore::editProfile() const {
    if (role_.kind == MoreRole::Kind::Owner) {
        // Refetching after the opening brings an edited business name back: the profile watch then
        // rebuilds the header. The employee's page below asks for no such step.
        platform::async::fireAndForget(openRoute(QStringLiteral("/businessprofile"), {}, false,
                                                 DashboardEntry::After::RefetchProfile, profile_));
        return;
    }
    platform::async::fireAndForget(openRoute(QStringLiteral("/profile"),
                                             {{QStringLiteral("isEmployee"), true}}, false,
                                             DashboardEntry::After::Nothing, profile_));
}

void BusinessMore::showSettingDialog(const QString& message, const QString& title) const {
    CustomLogoutDialog::Params params;
    params.title = title;
    params.message = message;
    params.icon = QStringLiteral("info_outline");
    params.color = ThemeColors::accent();
    params.confirmText = QStringLiteral("Close");
    params.showCancel = false;
    auto* dialog = new CustomLogoutDialog(std::move(params));
    // Lets the click handler detect that the dialog is already gone before it asks for the overlay
    // around it to be closed.
    const QPointer<CustomLogoutDialog> guard(dialog);
    // Set after construction so the button can close the dialog it sits in.
    QObject::connect(dialog->confirmButton(), &QPushButton::clicked, dialog, [guard] {
        if (guard)
            platform::ui::OverlayHost::closeEnclosing(guard);
    });
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, true, this));
}

QCoro::Task<> BusinessMore::refreshAction() {
    // Local shared pointers keep both controllers alive across the awaits. The coroutine touches
    // no member after the first suspension, so the menu may be destroyed during a refresh.
    const std::shared_ptr<ProfileDetailController> profile = profile_;
    const std::shared_ptr<GarageEmpHomeController> home = home_;
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    auto fetching = profile->fetchUserProfile(options);
    co_await std::move(fetching);
    // Runs after the profile fetch has finished, not beside it. If that fetch throws, the login
    // type is not reloaded.
    auto loginType = home->fetchLoginType();
    co_await std::move(loginType);
}

QCoro::Task<> BusinessMore::handleAppShare() {
    // Name and code are read before anything is awaited. Without a business profile the name is
    // empty, and roles without a referral controller share an empty code.
    QString name;
    if (const auto& profile = profile_->userProfile.get(); profile && profile->bussinessProfileData)
        name = profile->bussinessProfileData->businessName.value_or(QString());
    const QString code = referral_ ? referral_->referralCode.get() : QString();
    auto sharing = shareApp(QPointer<QWidget>(this), name, code);
    co_await std::move(sharing);
}

// Static and given a guarded pointer, so it can finish after the menu is gone. A failure is logged
// and shown here and does not reach the caller, who sees a normal end either way.
QCoro::Task<> BusinessMore::shareApp(QPointer<QWidget> context, QString businessName,
                                     QString referralCode) {
    std::exception_ptr failure;
    try {
        auto sharing = AppShareHelper::shareApp(businessName, referralCode);
        co_await std::move(sharing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    AppLogger::e(QStringLiteral("Error sharing app: ") + ControllerRequest::errorText(failure));
    // The log entry is written regardless; only the toast needs a living widget.
    if (!context)
        co_return;
    ToastOptions options;
    options.title = QStringLiteral("Share Error");
    ModernToast::showError(QStringLiteral("Failed to share app. Please try again."), context.data(),
                           options);
}

namespace {

QCoro::Task<> reloadLoginType(std::weak_ptr<GarageEmpHomeController> home) {
    // The lock holds the controller for the length of the fetch. If it is already gone, the task
    // ends at once.
    if (const auto live = home.lock()) {
        auto fetching = live->fetchLoginType();
        co_await std::move(fetching);
    }
}

} // namespace

QCoro::Task<> BusinessMore::runModeSwitch(std::optional<QString> target,
                                          std::weak_ptr<GarageEmpHomeController> home) {
    // The lambda only starts reloadLoginType(), which takes its own copy of the weak pointer, so
    // the reload does not depend on the lambda's lifetime.
    auto switching = switchUnderDialog(std::move(target), [home] { return reloadLoginType(home); });
    co_await std::move(switching);
}

// Switches the account while a loading dialog is shown and answers whether the switch went
// through. Errors are logged and not rethrown, so success, refusal and failure all reach the
// closing step at the end.
QCoro::Task<bool> BusinessMore::switchUnderDialog(std::optional<QString> target,
                                                  std::function<QCoro::Task<>()> afterSwitch) {
    // Filled by the builder below and null again once the content is destroyed, so the closing
    // step can tell whether there is still a dialog to close.
    QPointer<QWidget> dialog;
    auto showing = AppDialogHelper::showDialog(
        nullptr,
        [&dialog]() -> QWidget* {
            QWidget* content = loadingDialog();
            dialog = content;
            return content;
        },
        false);
    // Started without being awaited, so the switch proceeds while the dialog is up.
    platform::async::fireAndForget(std::move(showing));
    bool switched = false;
    try {
        auto switching = SwitchCustomerHelper::switchToCustomer(target);
        // Stored before the follow-up work: if afterSwitch() throws, the error is logged and the
        // answer is still true, because the switch itself succeeded.
        switched = co_await std::move(switching);
        if (switched) {
            // Has to precede afterSwitch(): reloading the login type can set off rebuild(), which
            // reads the flag loaded here.
            Constants::loadSwitchCustomer();
            if (afterSwitch) {
                auto after = afterSwitch();
                co_await std::move(after);
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error during customer switch toggle: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The new role's first screen replaces the pages but not the dialogs over them.
    if (dialog)
        platform::ui::OverlayHost::closeEnclosing(dialog);
    co_return switched;
}

} // namespace corvane
