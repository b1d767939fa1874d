#include "corvane/screens/garage/first_screen_garage.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/screens/garage/web_settings_or_garage_more.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/send_email_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A tab whose screen is not part of the app yet.
QWidget* pendingTab(const QString& title, bool withLogout = false) {
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("shellPendingTab"));
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("shellPendingTitle"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    layout->addStretch(1);
    layout->addWidget(heading);
    if (withLogout) {
        // Until the menu lands, the Dashboard keeps its way out of the account.
        auto* logout = new QPushButton(QStringLiteral("Logout"), page);
        logout->setObjectName(QStringLiteral("dashboardLogoutButton"));
        const auto controller = std::make_shared<LogoutController>();
        QObject::connect(logout, &QPushButton::clicked, page,
                         [controller] { controller->showLogoutDialog(); });
        layout->addWidget(logout, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    return page;
}

} // namespace

FirstScreenGarage::FirstScreenGarage(QVariantMap arguments, QWidget* parent)
    : BusinessShell(parent)
    , arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("firstScreenGarage"));
    auto& registry = platform::state::Registry::instance();
    tabs_ = registry.put<FirstScreenGarageController>(
        [] { return std::make_shared<FirstScreenGarageController>(); }, {}, true);
    GenericJobsheetController::Callbacks callbacks;
    callbacks.onStatusUpdate = [](QString id, QString status) -> QCoro::Task<> {
        auto& reg = platform::state::Registry::instance();
        if (!reg.isRegistered<GarageEmpHomeController>())
            co_return;
        const auto home = reg.find<GarageEmpHomeController>();
        auto updating = home->statusUpdateJobsheet(std::move(id), std::move(status));
        co_await std::move(updating);
    };
    callbacks.getEmployeeList = []() -> platform::state::RxList<EmployeeListData>& {
        auto lists = platform::state::Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        return lists->employeeList;
    };
    jobsheet_ = registry.put<GenericJobsheetController>(
        [callbacks] { return std::make_shared<GenericJobsheetController>(callbacks); }, {}, true);
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    home_ = registry.put<GarageEmpHomeController>(
        [] { return std::make_shared<GarageEmpHomeController>(); });
    sendEmail_ =
        registry.put<SendEmailController>([] { return std::make_shared<SendEmailController>(); });
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);

    country_.initCountry(jobsheet_->mobileCountry);
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    platform::async::fireAndForget(profile_->fetchUserProfile(options), this);

    start(makeRole());
}

FirstScreenGarage::~FirstScreenGarage() = default;

std::optional<int> FirstScreenGarage::initialTabOf(const QVariantMap& arguments) {
    const QVariant value = arguments.value(QStringLiteral("initialTab"));
    if (!value.isValid())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toInt();
    default:
        return std::nullopt;
    }
}

ShellRole FirstScreenGarage::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("garage");
    role.barTexts = BottomBarItems::bottomBarTextsGarage();
    role.barIcons = BottomBarItems::bottomBarIconsGarage();
    role.tabControllerKeeper = tabs_;
    role.currentIndex = &tabs_->currentIndex;
    role.makeScreen = [this](int index) { return makeScreen(index); };
    role.prepareTab = [this](int index) { return prepareTab(index); };
    role.scrollToTop = [](int index) {
        if (index == 0)
            GarageHome::scrollToTop();
        else if (index == 1)
            GenericShopScreen::scrollToTop();
    };
    role.refresh = [](int index) -> QCoro::Task<> {
        if (index == 0) {
            auto refreshing = GarageHome::refresh();
            co_await std::move(refreshing);
        } else if (index == 1) {
            auto refreshing = GenericShopScreen::refresh();
            co_await std::move(refreshing);
        }
    };
    role.homeBack = []() -> QCoro::Task<bool> {
        auto asking = GarageHome::handleBackButton();
        const bool leave = co_await std::move(asking);
        co_return leave;
    };
    role.leaveJobCard = [this] { saveDraft(); };
    const std::weak_ptr<GarageEmpHomeController> home = home_;
    role.profileStep = [home]() -> std::optional<qint64> {
        const auto live = home.lock();
        return live ? live->currentStep : std::nullopt;
    };
    role.showProfileDialog = [home] {
        if (const auto live = home.lock())
            live->showCustomDialog();
    };
    role.visitBeforeChecks = false;
    role.firstTabThroughTap = true;
    role.initialTab = [this]() -> std::optional<int> {
        return initialTabOf(arguments_).value_or(0);
    };
    role.prepareInitialTab = [this](int) {
        resetJobCard();
        scheduleValidation();
    };
    const std::weak_ptr<ProfileDetailController> profile = profile_;
    role.businessName = [profile] {
        const auto live = profile.lock();
        return live ? live->businessNameController.text() : QString();
    };
    return role;
}

QWidget* FirstScreenGarage::makeScreen(int index) {
    switch (index) {
    case 0:
        return new GarageHome();
    case 1:
        return new GenericShopScreen(QStringLiteral("Marketplace"), false,
                                     ShopScreenType::products);
    case 2: {
        JobSheetFormParams params;
        params.controller = jobsheet_;
        params.showVehicleSection = true;
        params.vehicleController = vehicles_;
        params.isNestedInTabBar = true;
        return new JobSheetForm(std::move(params));
    }
    case 3:
        return pendingTab(QStringLiteral("Work Report"));
    case 4:
        return new WebSettingsOrGarageMore();
    case 5:
        return new CustomerList();
    case 6:
        return new VehicleList();
    case 7:
        return pendingTab(QStringLiteral("Employees"));
    case 8:
        return pendingTab(QStringLiteral("Due Payments"));
    default:
        return nullptr;
    }
}

void FirstScreenGarage::resetJobCard() {
    jobsheet_->resetForm();
    jobsheet_->isEditMode.set(false);
    jobsheet_->selectedVehicle().set(std::nullopt);
}

void FirstScreenGarage::scheduleValidation() {
    const std::weak_ptr<GenericJobsheetController> weak = jobsheet_;
    platform::async::Clock::instance().callAfter(kValidationDelayMs, this, [weak] {
        const auto jobsheet = weak.lock();
        if (!jobsheet)
            return;
        if (jobsheet->isShopUserSync())
            jobsheet->triggerInitialValidationShop();
        else
            jobsheet->triggerInitialValidation();
    });
}

QCoro::Task<> FirstScreenGarage::prepareTab(int index) {
    if (index != kJobCardIndex)
        co_return;
    resetJobCard();
    jobsheet_->vehicleList.clear();
    jobsheet_->jobListDetail.clear();
    auto lists = platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto months = c->fetchReminderMonths();
            co_await std::move(months);
        }(lists),
        this);
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto km = c->fetchReminderKm();
            co_await std::move(km);
        }(lists),
        this);
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto categories = c->fetchFilterCategories(true);
            co_await std::move(categories);
        }(lists),
        this);
    scheduleValidation();
}

void FirstScreenGarage::saveDraft() {
    JobsheetDraftPhotos photos;
    if (auto* form = qobject_cast<JobSheetForm*>(screenAt(kJobCardIndex))) {
        photos.imageFiles = form->getImageFiles();
        photos.imageStatuses = form->getImageStatuses();
        photos.webImageFiles = form->getWebImageFiles();
    }
    platform::async::fireAndForget(jobsheet_->saveAsDraft(true, std::move(photos)), this);
}

} // namespace corvane
