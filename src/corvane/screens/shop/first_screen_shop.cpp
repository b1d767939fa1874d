#include "corvane/screens/shop/first_screen_shop.h"
#include "corvane/screens/shop/shop_more.h"
#include "corvane/screens/shop/web_settings_or_shop_more.h"

#include "corvane/screens/home/business_shell_parts.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop/shop_home.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/send_email_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

constexpr int kMarketplaceIndex = 1;

} // namespace

FirstScreenShop::FirstScreenShop(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("firstScreenShop"));
    auto& registry = platform::state::Registry::instance();
    tabs_ = registry.put<FirstScreenShopController>(
        [] { return std::make_shared<FirstScreenShopController>(); }, {}, true);
    jobsheet_ = BusinessShellParts::registerJobsheet(false);
    sendEmail_ =
        registry.put<SendEmailController>([] { return std::make_shared<SendEmailController>(); });
    // The home controller another screen registered is the one the home shows.
    shopHome_ = BusinessShellParts::registerHome();
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    platform::async::fireAndForget(profile_->fetchUserProfile(options), this);
    // The job card form's vehicle controller, made with the screens.
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });

    start(makeRole());
}

FirstScreenShop::~FirstScreenShop() = default;

ShellRole FirstScreenShop::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("shop");
    role.barTexts = BottomBarItems::bottomBarTextsShop();
    role.barIcons = BottomBarItems::bottomBarIconsShop();
    role.tabControllerKeeper = tabs_;
    role.currentIndex = &tabs_->currentIndex;
    role.changeIndex = [tabs = std::weak_ptr(tabs_)](int index) {
        if (const auto live = tabs.lock())
            live->changeIndex(index);
    };
    role.makeScreen = [this](int index) { return makeScreen(index); };
    // The Job Card's preparation, and the Marketplace's before it.
    BusinessShellParts::addJobCardPreparation(role, BusinessShellParts::JobCardKind::Shop,
                                              jobsheet_, this);
    role.prepareTab = [jobCard = role.prepareTab](int index) -> QCoro::Task<> {
        if (index == kMarketplaceIndex)
            BusinessShellParts::resetMarketplaceList();
        return jobCard(index);
    };
    role.prepareInitialTab = [jobCard = role.prepareInitialTab](int tab) {
        if (tab == kMarketplaceIndex)
            BusinessShellParts::resetMarketplaceList();
        jobCard(tab);
    };
    // The marketplace loads its first page whenever its item becomes current.
    role.onShown = [](int index, QWidget* screen) {
        if (index != kMarketplaceIndex)
            return;
        if (auto* market = qobject_cast<ShopProductServiceList*>(screen))
            market->triggerInitialFetch();
    };
    BusinessShellParts::TabEntry marketplace;
    marketplace.scrollToTop = [] { ShopProductServiceList::scrollToTop(); };
    marketplace.refresh = [] { return ShopProductServiceList::refresh(); };
    BusinessShellParts::TabEntry dashboard;
    dashboard.scrollToTop = [] { ShopMore::scrollToTop(); };
    dashboard.refresh = [] { return ShopMore::refresh(); };
    BusinessShellParts::addTabEntries(role, QString(ShopHome::kRole), std::move(marketplace),
                                      std::move(dashboard));
    BusinessShellParts::addProfileGate(role, shopHome_);
    role.visitBeforeChecks = true;
    role.firstTabThroughTap = false;
    role.firstTabByDefault = false;
    role.initialTabVisited = false;
    role.lateInitialTab = ShellRole::LateInitialTab::RereadArgument;
    role.businessName = [] { return BusinessShellParts::registeredBusinessName(); };
    return role;
}

QWidget* FirstScreenShop::makeScreen(int index) {
    switch (index) {
    case 0:
        return new ShopHome();
    case 1:
        return new ShopProductServiceList(false, QStringLiteral("Marketplace"), false);
    case 2:
        return BusinessShellParts::jobCardForm(jobsheet_, vehicles_, country_, false);
    case 4:
        return new WebSettingsOrShopMore();
    default:
        return BusinessShellParts::sharedScreen(index);
    }
}

} // namespace corvane
