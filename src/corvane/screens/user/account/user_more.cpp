/*
 * Feeds one GenericMoreScreen from controllers registered with the shared Registry. The
 * constructor starts the loads and subscribes to the watched values; a change in one of them runs
 * rebuild(), which composes a complete new Params and hands it over in a single setParams call.
 * Callbacks stored in those Params can be called after the menu is gone, so they hold a QPointer
 * or weak_ptr instead of a bare this. The scroll position and refresh handle are process-wide,
 * which lets the static calls work without an instance. The mode switch is a static coroutine that
 * needs no living menu.
 */
#include "corvane/screens/user/account/user_more.h"
#include "corvane/screens/home/business_more.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/controllers/switch_customer_helper.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "corvane/widget/screen/profile/controllers/delete_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractScrollArea>
#include <QProgressBar>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// A route opened from the menu through the dashboard navigation.
void openFromDashboard(const QString& route) {
    platform::async::fireAndForget(AppNavigation::toNamedFromDashboard(route));
}

MoreMenuItem entry(const char* title, const char* icon, std::function<void()> onTap) {
    MoreMenuItem item;
    item.title = QString::fromUtf8(title);
    item.icon = QString::fromLatin1(icon);
    item.onTap = std::move(onTap);
    return item;
}

// The route is copied into a QString that the callback owns, so the entry does not depend on the
// lifetime of the pointer passed in.
MoreMenuItem routeEntry(const char* title, const char* icon, const char* route) {
    const QString name = QString::fromLatin1(route);
    return entry(title, icon, [name] { openFromDashboard(name); });
}

// The waiting dialog of the mode switch: a spinner on the surface.
QWidget* waitingDialog() {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("modeSwitchLoading"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names this box alone, so the background and radius do not spread to the spinner
    // inside it; it has to match the object name set above.
    box->setStyleSheet(themed(
        QStringLiteral("#modeSwitchLoading { background: @surface; border-radius: 16px; }")));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(32, 28, 32, 28);
    auto* spinner = new QProgressBar(box);
    // An equal minimum and maximum of 0 puts QProgressBar into its busy state, which moves without
    // a progress value.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(120);
    spinner->setAccessibleName(QStringLiteral("Switching"));
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return box;
}

} // namespace

// The order matters: rebuild() reads home_ and profile_ and writes to screen_, so the controllers
// and the screen must exist before the first call and before a subscription can fire.
UserMore::UserMore(QWidget* parent)
    : QWidget(parent)
    , isSettingsExpanded_(std::make_shared<platform::state::Rx<bool>>(false)) {
    setObjectName(QStringLiteral("userMore"));
    auto& registry = platform::state::Registry::instance();
    logout_ = registry.put<LogoutController>([] { return std::make_shared<LogoutController>(); });
    delete_ = registry.put<DeleteController>([] { return std::make_shared<DeleteController>(); });
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    home_ = registry.put<GenericUserHomeController>(
        [] { return std::make_shared<GenericUserHomeController>(); });

    // The start loads, none awaited: the stored switch flag, the login type, the profile.
    Constants::loadSwitchCustomer();
    platform::async::fireAndForget(home_->fetchLoginType(), this);
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    platform::async::fireAndForget(profile_->fetchUserProfile(options), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A title is enough to create the screen; rebuild() below replaces these Params with the full
    // set.
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("My Account");
    screen_ = new GenericMoreScreen(std::move(params), this);
    layout->addWidget(screen_);
    // Draws what the controllers hold already, including a value set before the subscriptions
    // below exist; later changes arrive through those.
    rebuild();

    // The callbacks capture this bare, so the subscriptions are kept as a member and share the
    // widget's lifetime.
    watches_.push_back(home_->loginType.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->userProfile.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->profileImage.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->profileImageUrl.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->appVersion.listen([this](const auto&) { rebuild(); }));
}

UserMore::~UserMore() = default;

// Created on the first call and kept until the process ends, so a position is there to ask even
// when no menu exists; rebuild() hands this same object to the screen.
const std::shared_ptr<HomeScrollPosition>& UserMore::scrollController() {
    static const auto position = std::make_shared<HomeScrollPosition>();
    return position;
}

const std::shared_ptr<MoreRefreshHandle>& UserMore::refreshKey() {
    static const auto handle = std::make_shared<MoreRefreshHandle>();
    return handle;
}

void UserMore::scrollToTop() {
    BusinessMore::scrollToTopOf(scrollController());
}

QCoro::Task<> UserMore::refresh() {
    return BusinessMore::refreshOf(refreshKey());
}

// Both roles are compared without regard to case, and the target is returned in lower case. The
// label alone uses the plural for a salesman: "Customer" with "Salesman" gives "Switch back to
// salesmen mode" and target "salesman", while "user" with "Garage" gives "Switch back to garage
// mode" and target "garage".
std::optional<UserMore::ModeSwitch>
UserMore::describeModeSwitch(const std::optional<QString>& loginType,
                             const std::optional<QString>& previousType) {
    const QString login = loginType.value_or(QString()).toLower();
    if (login != QLatin1String("user") && login != QLatin1String("customer"))
        return std::nullopt;
    const QString previous = previousType.value_or(QString()).toLower();
    const bool counts = previous == QLatin1String("salesman") ||
                        previous == QLatin1String("garage") || previous == QLatin1String("shop");
    // Without a role to switch back to there is nothing to switch: a pure customer gets no
    // switch (turning it only reloaded his Home).
    if (!counts)
        return std::nullopt;
    const QString shown =
        previous == QLatin1String("salesman") ? QStringLiteral("salesmen") : previous;
    return ModeSwitch{QStringLiteral("Switch back to ") + shown + QStringLiteral(" mode"),
                      previous};
}

QVariantMap UserMore::notificationSettingArguments(const std::optional<LoginTypeEntity>& record) {
    QString type = QStringLiteral("user");
    // The fallback covers a missing record or a missing type; a type that is present but empty is
    // passed on as an empty string.
    if (record && record->loginType)
        type = record->loginType->toLower();
    return {{QStringLiteral("loginType"), type}};
}

// Returns the type in its stored spelling; rebuild() lower-cases it before choosing the entries.
std::optional<QString> UserMore::loginType() const {
    if (const auto& record = home_->loginType.get())
        return record->loginType;
    return std::nullopt;
}

// The comparison is exact, so the caller must pass lower case: "Customer" would lose "My Reviews".
// Until a record has arrived the type is empty, and the menu starts at "My Favourites".
QList<MoreMenuItem> UserMore::buildMenuItems(const QString& loginType) const {
    QList<MoreMenuItem> items;
    if (loginType == QLatin1String("user") || loginType == QLatin1String("customer"))
        items.append(routeEntry("My Reviews", "star", "/garagereviews"));
    items.append(routeEntry("My Favourites", "favorite", "/userFavourites"));
    items.append(routeEntry("My Cart", "shopping_cart", "/cart"));
    items.append(routeEntry("My Wishlist", "favorite_border", "/wishlist"));
    items.append(routeEntry("Draft Job Card", "description", "/customerjoblist"));
    items.append(routeEntry("Vehicle", "directions_car", "/customervechiclelist"));
    items.append(routeEntry("Notifications", "notifications", "/notification"));
    items.append(routeEntry("Profile", "person", "/profile"));
    items.append(routeEntry("Privacy & Security", "security", "/privacy"));
    items.append(routeEntry("Terms & Conditions", "article", "/terms"));
    items.append(routeEntry("Contact Us", "support_agent", "/contactus"));
    // The entry can outlive this menu, so the tap checks the pointer first. The const_cast is
    // needed because this method is const while handleAppShare() is not.
    const QPointer<const UserMore> self(this);
    items.append(entry("App Share", "share", [self] {
        if (!self)
            return;
        auto* menu = const_cast<UserMore*>(self.data());
        platform::async::fireAndForget(menu->handleAppShare(), menu);
    }));
    const std::weak_ptr<GenericUserHomeController> home = home_;
    MoreMenuItem settings = entry("Settings", "settings", {});
    // Each rebuild creates a new Settings item but gives it the same Rx, so the group's open or
    // closed state is not reset when the profile or login type changes.
    settings.isExpanded = isSettingsExpanded_;
    // Opened directly, with the type the record holds when the entry is tapped.
    settings.subItems.append(entry("Notification Setting", "notifications_active", [home] {
        // Reading at tap time avoids passing on a type from when the menu was built. If the
        // controller is gone the record stays empty and the arguments fall back to "user".
        std::optional<LoginTypeEntity> record;
        if (const auto live = home.lock())
            record = live->loginType.get();
        platform::async::fireAndForget(AppNavigation::toNamed(
            QStringLiteral("/notificationSetting"), notificationSettingArguments(record)));
    }));
    items.append(settings);
    return items;
}

BusinessMore::HeaderInputs UserMore::headerInputs() const {
    BusinessMore::HeaderInputs inputs;
    inputs.loginType = loginType();
    // Without a loaded profile the name stays as HeaderInputs initialises it; the photo values are
    // taken independently of the profile.
    if (const auto& profile = profile_->userProfile.get())
        inputs.name = profile->username;
    inputs.pickedPhoto = profile_->profileImage.get();
    inputs.photoUrl = profile_->profileImageUrl.get();
    return inputs;
}

// Creates a new header without a parent on each call; the builder set in rebuild() passes it to
// the screen.
QWidget* UserMore::buildProfileHeader() const {
    MoreProfileData data = BusinessMore::headerData(headerInputs());
    data.onEdit = [] { openFromDashboard(QStringLiteral("/profile")); };
    return new ProfileHeaderWidget(std::move(data));
}

// Recomputes everything from the controllers' current values instead of patching the last Params,
// so whichever value triggered it, entries, header and switch agree with each other.
void UserMore::rebuild() {
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("My Account");
    const QPointer<UserMore> self(this);
    params.profileHeaderBuilder = [self]() -> QWidget* {
        return self ? self->buildProfileHeader() : nullptr;
    };
    std::optional<QString> previous;
    if (const auto& record = home_->loginType.get())
        previous = record->previousType;
    const std::optional<QString> login = loginType();
    params.menuItems = buildMenuItems(login.value_or(QString()).toLower());
    const std::weak_ptr<LogoutController> logout = logout_;
    params.onLogout = [logout] {
        if (const auto live = logout.lock())
            live->showLogoutDialog();
    };
    params.appVersion = profile_->appVersion.get();
    params.onRefresh = [self]() -> QCoro::Task<> {
        // The caller awaits a task in either case, so a vanished menu yields one that finishes at
        // once. The inner lambda captures nothing, so its coroutine does not depend on the
        // temporary closure.
        if (!self)
            return []() -> QCoro::Task<> { co_return; }();
        return self->refreshAction();
    };
    params.refreshIndicatorKey = refreshKey();
    params.scrollController = scrollController();
    // With no role to return to, customerModeToggle is left as Params initialises it.
    if (const auto mode = describeModeSwitch(login, previous)) {
        CustomerModeToggle toggle;
        toggle.label = mode->text;
        toggle.show = true;
        // The toggle exists in the customer view alone, so it is drawn switched on.
        toggle.value = true;
        const std::optional<QString> target = mode->target;
        const std::weak_ptr<GenericUserHomeController> home = home_;
        // The new state is ignored, as the target already fixes the direction. Neither the
        // callback nor fireAndForget is tied to this menu, because the switch can replace the page
        // that holds it while the flow still has to close its dialog.
        toggle.onChanged = [target, home](bool) {
            platform::async::fireAndForget(runModeSwitch(target, home));
        };
        params.customerModeToggle = toggle;
    }
    screen_->setParams(std::move(params));
}

QCoro::Task<> UserMore::refreshAction() {
    // Local copies keep both controllers alive across the awaits; after the first one, no member
    // is read, so the menu may be destroyed meanwhile. The new values reach the screen through the
    // subscriptions, not from here.
    const std::shared_ptr<ProfileDetailController> profile = profile_;
    const std::shared_ptr<GenericUserHomeController> home = home_;
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    auto fetching = profile->fetchUserProfile(options);
    co_await std::move(fetching);
    auto loginType = home->fetchLoginType();
    co_await std::move(loginType);
}

QCoro::Task<> UserMore::handleAppShare() {
    QString name;
    // The name stays empty when the profile, its business data or the business name is missing.
    if (const auto& profile = profile_->userProfile.get(); profile && profile->bussinessProfileData)
        name = profile->bussinessProfileData->businessName.value_or(QString());
    auto sharing = BusinessMore::shareApp(QPointer<QWidget>(this), name, QString());
    co_await std::move(sharing);
}

// The parameters are taken by value so that they live in the coroutine's frame across the awaits,
// after the caller's callback has returned.
QCoro::Task<> UserMore::runModeSwitch(std::optional<QString> target,
                                      std::weak_ptr<GenericUserHomeController> home,
                                      Switcher switcher) {
    // Filled by the builder below; it becomes null by itself if the dialog's content is destroyed
    // first, which the closing step relies on.
    QPointer<QWidget> dialog;
    auto showing = AppDialogHelper::showDialog(
        nullptr,
        [&dialog]() -> QWidget* {
            QWidget* content = waitingDialog();
            dialog = content;
            return content;
        },
        false);
    // The dialog's task is not awaited, since the switch has to run while the dialog is showing.
    platform::async::fireAndForget(std::move(showing));
    try {
        bool switched = false;
        // A supplied switcher takes the place of the helper; the steps after it are the same.
        if (switcher) {
            auto switching = switcher(target);
            switched = co_await std::move(switching);
        } else {
            auto switching = SwitchCustomerHelper::switchToCustomer(target);
            switched = co_await std::move(switching);
        }
        if (switched) {
            // Reloads happen after a successful switch alone; on false the stored flag and login
            // type are left as they were. The locked pointer then keeps the controller alive until
            // its fetch ends.
            Constants::loadSwitchCustomer();
            if (const auto live = home.lock()) {
                auto fetching = live->fetchLoginType();
                co_await std::move(fetching);
            }
        }
    } catch (...) {
        // Catching everything here lets the flow reach the closing step below; an escaping
        // exception would leave a dialog the user cannot dismiss.
        AppLogger::e(QStringLiteral("Error during customer switch toggle: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The new role's first screen replaces the pages but not the dialogs over them.
    if (dialog)
        platform::ui::OverlayHost::closeEnclosing(dialog);
}

} // namespace corvane
