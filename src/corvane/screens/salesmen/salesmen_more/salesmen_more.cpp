/*
 * Fills the shared "more" screen with the salesman's "Dashboard": profile header, mode toggles,
 * menu, logout and version. The constructor obtains the controllers and creates the inner screen
 * once; after that rebuild() assembles a complete set of parameters whenever the login type or one
 * of the watched profile values changes. The static scrollToTop() and refresh() do not look for a
 * live page but use a scroll position and a refresh handle shared by the class, which rebuild()
 * gives to the inner screen. Callbacks stored in the parameters hold weak references, so they do
 * nothing once their target is gone.
 */
#include "corvane/screens/salesmen/salesmen_more/salesmen_more.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/home/business_more.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "corvane/widget/screen/profile/controllers/delete_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/state/registry.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

const QString SalesmenMore::kShareFailed = QStringLiteral("Failed to share app. Please try again.");
const QString SalesmenMore::kShareTitle = QStringLiteral("Share Error");

namespace {

using Registry = platform::state::Registry;

// One map for the "Profile" entry and the header's edit button, so both open the page with the
// same arguments.
const QVariantMap& employeeArguments() {
    static const QVariantMap arguments{{QStringLiteral("isEmployee"), true}};
    return arguments;
}

void openFromDashboard(const QString& route, const QVariantMap& arguments = {}) {
    platform::async::fireAndForget(AppNavigation::toNamedFromDashboard(route, arguments));
}

// Takes the weak pointer by value, so it stays valid in the coroutine's frame. Once locked, the
// controller is held until the fetch ends; if it is already gone, the task finishes without
// fetching.
QCoro::Task<> reloadLoginType(std::weak_ptr<GenericSalesmenHomeController> salesman) {
    if (const auto live = salesman.lock()) {
        auto fetching = live->fetchLoginType();
        co_await std::move(fetching);
    }
}

} // namespace

SalesmenMore::SalesmenMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesmenMore"));
    auto& registry = Registry::instance();
    // put() returns the instance already registered, if there is one, so the page works on the
    // same controllers as the shell and creates one only when none is there.
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    logout_ = registry.put<LogoutController>([] { return std::make_shared<LogoutController>(); });
    delete_ = registry.put<DeleteController>([] { return std::make_shared<DeleteController>(); });
    salesman_ = registry.put<GenericSalesmenHomeController>(
        [] { return std::make_shared<GenericSalesmenHomeController>(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("Dashboard");
    screen_ = new GenericMoreScreen(std::move(params), this);
    layout->addWidget(screen_);
    // The inner screen must exist before this call, as rebuild() writes to screen_. It also comes
    // before the listeners, so the page starts from the values already loaded and does not wait
    // for a change.
    rebuild();

    watches_.push_back(salesman_->loginType.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->userProfile.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->profileImage.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->profileImageUrl.listen([this](const auto&) { rebuild(); }));
    watches_.push_back(profile_->appVersion.listen([this](const auto&) { rebuild(); }));
}

SalesmenMore::~SalesmenMore() = default;

// Created on first use and kept for the rest of the program, so the same object serves each page
// that is built and the static scrollToTop() can be called without one.
const std::shared_ptr<HomeScrollPosition>& SalesmenMore::scrollPosition() {
    static const auto position = std::make_shared<HomeScrollPosition>();
    return position;
}

const std::shared_ptr<MoreRefreshHandle>& SalesmenMore::refreshHandle() {
    static const auto handle = std::make_shared<MoreRefreshHandle>();
    return handle;
}

void SalesmenMore::scrollToTop() {
    BusinessMore::scrollToTopOf(scrollPosition());
}

// Hands back the task from BusinessMore and awaits nothing itself. The handle is the one set as
// refreshIndicatorKey in rebuild(), so the two must stay the same object.
QCoro::Task<> SalesmenMore::refresh() {
    return BusinessMore::refreshOf(refreshHandle());
}

// Decides from the present and the previous login type whether the toggles appear, ignoring case
// and treating a missing value as empty. A login of "Salesman" shows them, and so does "customer"
// with a previous "Shop"; "garage" with no previous type gives an empty list.
QList<BusinessModeToggleConfig>
SalesmenMore::modeToggles(const std::optional<QString>& loginType,
                          const std::optional<QString>& previousType,
                          const std::function<void(const QString& mode)>& onSwitch) {
    const QString login = loginType.value_or(QString()).toLower();
    const QString previous = previousType.value_or(QString()).toLower();
    const bool shown = login == QLatin1String("salesman") || previous == QLatin1String("garage") ||
                       previous == QLatin1String("shop") || previous == QLatin1String("salesman");
    if (!shown)
        return {};
    QList<BusinessModeToggleConfig> toggles;
    const auto toggle = [&onSwitch](const QString& title, const QString& subtitle,
                                    const QString& mode) {
        BusinessModeToggleConfig config;
        config.title = title;
        config.subtitle = subtitle;
        // Both toggles start switched off, and onChanged ignores the new state: a flip in either
        // direction asks for the switch to that toggle's mode.
        config.value = false;
        // The callback and the mode are captured by copy because the configuration outlives this
        // call, while the outer lambda holds onSwitch only by reference.
        config.onChanged = [onSwitch, mode](bool) {
            if (onSwitch)
                onSwitch(mode);
        };
        return config;
    };
    toggles.append(toggle(QStringLiteral("Garage Mode"),
                          QStringLiteral("Switch to garage experience"), QStringLiteral("garage")));
    toggles.append(toggle(QStringLiteral("Shop Mode"), QStringLiteral("Switch to shop experience"),
                          QStringLiteral("shop")));
    return toggles;
}

// Both parameters are taken by value, since rebuild() can replace the toggle that started the
// switch while it is still running. The weak pointer lets the controller go away in the meantime.
QCoro::Task<> SalesmenMore::switchMode(QString mode,
                                       std::weak_ptr<GenericSalesmenHomeController> salesman) {
    // The mode is stored before the request goes; a refused or failed switch puts the one
    // stored before back, so the next start does not open a business mode never reached.
    const std::optional<QString> before = Constants::getSelectedBusinessMode();
    // Stays false when something in the try block throws, so an exception and a refused switch
    // take the same way to the restore at the end.
    bool switched = false;
    try {
        Constants::saveSelectedBusinessMode(mode);
        auto switching =
            BusinessMore::switchUnderDialog(mode, [salesman] { return reloadLoginType(salesman); });
        switched = co_await std::move(switching);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error during customer switch toggle: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // If "salesman" was stored and the switch to "garage" fails, "salesman" is written back. With
    // nothing stored before, an empty mode is written.
    if (!switched)
        Constants::saveSelectedBusinessMode(before.value_or(QString()));
}

// The entries appear in the order they are added here. Most lead to a named route through
// openFromDashboard(); "Attendance" supplies its own page builder, and "App Share" runs an action
// of this page.
QList<MoreMenuItem> SalesmenMore::menuItems() const {
    QList<MoreMenuItem> items;
    const auto entry = [&items](const QString& title, const QString& icon,
                                std::function<void()> onTap) {
        MoreMenuItem item;
        item.title = title;
        item.icon = icon;
        item.onTap = std::move(onTap);
        items.append(item);
    };
    entry(QStringLiteral("Attendance"), QStringLiteral("calendar_month"), [] {
        platform::async::fireAndForget(AppNavigation::to(
            [](const platform::nav::RouteSettings&) -> QWidget* { return new SalesmenAttedence(); },
            QStringLiteral("/salesmenAttedence")));
    });
    entry(QStringLiteral("Notifications"), QStringLiteral("notifications"),
          [] { openFromDashboard(QStringLiteral("/notification")); });
    entry(QStringLiteral("Bank Details"), QStringLiteral("account_balance"),
          [] { openFromDashboard(QStringLiteral("/storebankdetails")); });
    entry(QStringLiteral("Profile"), QStringLiteral("person"),
          [] { openFromDashboard(QStringLiteral("/profile"), employeeArguments()); });
    entry(QStringLiteral("Privacy & Security"), QStringLiteral("shield"),
          [] { openFromDashboard(QStringLiteral("/privacy")); });
    entry(QStringLiteral("Terms & Conditions"), QStringLiteral("description"),
          [] { openFromDashboard(QStringLiteral("/terms")); });
    entry(QStringLiteral("Contact Us"), QStringLiteral("support_agent"),
          [] { openFromDashboard(QStringLiteral("/contactus")); });
    // This method is const but handleAppShare() is not, hence the cast. The QPointer covers a tap
    // that arrives after the page is gone.
    const QPointer<SalesmenMore> self(const_cast<SalesmenMore*>(this));
    entry(QStringLiteral("App Share"), QStringLiteral("share"), [self] {
        if (self)
            platform::async::fireAndForget(self->handleAppShare(), self.data());
    });
    return items;
}

// Reads the controllers at the moment the header is built, not when rebuild() stored the builder.
// A login or profile that has not loaded leaves its field at the default. The widget has no
// parent, so the caller must take it over.
QWidget* SalesmenMore::buildProfileHeader() const {
    BusinessMore::HeaderInputs inputs;
    if (const auto& login = salesman_->loginType.get())
        inputs.loginType = login->loginType;
    if (const auto& profile = profile_->userProfile.get())
        inputs.name = profile->username;
    inputs.pickedPhoto = profile_->profileImage.get();
    inputs.photoUrl = profile_->profileImageUrl.get();
    MoreProfileData data = BusinessMore::headerData(inputs);
    data.onEdit = [] { openFromDashboard(QStringLiteral("/profile"), employeeArguments()); };
    return new ProfileHeaderWidget(std::move(data));
}

// Creates the parameters from scratch each time, so no value from an earlier state can remain. The
// refresh handle and the scroll position are the exceptions: they are the same shared objects on
// each run, which ties the new contents to the existing position.
void SalesmenMore::rebuild() {
    GenericMoreScreen::Params params;
    params.title = QStringLiteral("Dashboard");
    const QPointer<SalesmenMore> self(this);
    params.profileHeaderBuilder = [self]() -> QWidget* {
        return self ? self->buildProfileHeader() : nullptr;
    };
    params.menuItems = menuItems();
    const std::weak_ptr<LogoutController> logout = logout_;
    params.onLogout = [logout] {
        if (const auto live = logout.lock())
            live->showLogoutDialog();
    };
    // The configured version stands in until the profile controller has one; its arrival triggers
    // another rebuild() through the listener.
    params.appVersion = profile_->appVersion.get().isEmpty()
                            ? platform::config::AppConfig::appVersion()
                            : profile_->appVersion.get();
    // The caller expects a task even when the page is gone, so an empty coroutine is started and
    // returned in that case.
    params.onRefresh = [self]() -> QCoro::Task<> {
        if (!self)
            return []() -> QCoro::Task<> { co_return; }();
        return self->refreshAction();
    };
    params.refreshIndicatorKey = refreshHandle();
    params.scrollController = scrollPosition();
    // Without a login entity both values stay empty, and modeToggles() then returns no toggles.
    std::optional<QString> login;
    std::optional<QString> previous;
    if (const auto& entity = salesman_->loginType.get()) {
        login = entity->loginType;
        previous = entity->previousType;
    }
    const std::weak_ptr<GenericSalesmenHomeController> salesman = salesman_;
    params.headerToggles = modeToggles(login, previous, [salesman](const QString& mode) {
        platform::async::fireAndForget(switchMode(mode, salesman));
    });
    screen_->setParams(std::move(params));
}

// Copies both shared pointers before the first wait, because the page may be destroyed while the
// profile loads; the members are not read after that. The steps run one after the other, so if the
// profile fetch throws, the login type is not fetched and the exception goes to the caller.
QCoro::Task<> SalesmenMore::refreshAction() {
    const std::shared_ptr<ProfileDetailController> profile = profile_;
    const std::shared_ptr<GenericSalesmenHomeController> salesman = salesman_;
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    auto fetching = profile->fetchUserProfile(options);
    co_await std::move(fetching);
    auto loginType = salesman->fetchLoginType();
    co_await std::move(loginType);
}

// The business name is copied out before the wait, so a profile replaced during sharing does no
// harm. A missing profile, business data or name results in an empty name, and sharing goes ahead.
QCoro::Task<> SalesmenMore::handleAppShare() {
    QString name;
    if (const auto& profile = profile_->userProfile.get(); profile && profile->bussinessProfileData)
        name = profile->bussinessProfileData->businessName.value_or(QString());
    auto sharing = BusinessMore::shareApp(QPointer<QWidget>(this), name, QString());
    co_await std::move(sharing);
}

} // namespace corvane
