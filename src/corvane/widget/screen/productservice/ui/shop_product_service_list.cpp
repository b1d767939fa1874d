/*
 * Shows the shop's catalogue as a products tab and an optional services tab, with a switch between
 * the user's own items and everyone's. The title decides whether products come from the
 * marketplace or from the dashboard list; both live in a list controller taken from the registry,
 * while two controllers owned by the screen serve the two tabs and the forms. Changing the owner
 * tag refetches the visible tab and empties the other, which selectTab loads when it is opened.
 * Adding or editing pushes the item form with the tab's own controller, and a true result from it
 * refreshes the list. The static scrollToTop and refresh find the open screen through a registered
 * state object.
 */
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/order_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_list.h"
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list_state.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/state/release_later.h"
#include "platform/state/rx_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::async::fireAndForget;
using platform::state::Registry;

// The screen's own tag is "Own" or empty, where empty means no filter; tagSent turns the empty one
// into "All" for requests.
const QString kOwn = QStringLiteral("Own");
const QString kAll = QStringLiteral("All");

// Accepts null, which is what the service list is on a screen without the services tab. At the top
// already it starts no animation.
void animateToTop(GenericProductServiceList* list) {
    if (!list || !list->body())
        return;
    QScrollBar* bar = list->body()->verticalScrollBar();
    if (!bar || bar->value() == 0)
        return;
    // The scroll bar is the parent, so the animation cannot outlive the bar it moves; if it runs
    // to its end it deletes itself.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(500);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// The order of construction matters: permissions come before the lists, which bind to them, and
// the lists before the first fetch. marketplace_ is derived from title_ because the title
// parameter has already been moved from; case is ignored, so "Marketplace" and "MARKETPLACE" both
// match.
ShopProductServiceList::ShopProductServiceList(bool manageFlow, QString title, bool servicesTab,
                                               QWidget* parent)
    : QWidget(parent)
    , manageFlow_(manageFlow)
    , title_(std::move(title))
    , servicesTab_(servicesTab)
    , marketplace_(title_.compare(QLatin1String("marketplace"), Qt::CaseInsensitive) == 0)
    , lists_(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }, QString(), true))
    , productSearch_(std::make_shared<platform::state::Rx<QString>>())
    , serviceSearch_(std::make_shared<platform::state::Rx<QString>>()) {
    setObjectName(QStringLiteral("shopProductServiceList"));
    // The first screen to register keeps the registration.
    state_ = std::make_shared<ShopProductServiceListState>(this);
    Registry::instance().put<ShopProductServiceListState>(state_);
    stateRegistration_.held = true;
    if (title_ == kManageTitle) {
        // The manage screen starts on the user's own items. Both copies of the tag are set before
        // the app bar and the lists are built, so the switch starts on and the first request
        // carries "Own".
        ownerTag_.set(kOwn);
        lists_->ownerTag.set(kOwn);
    }

    const QPointer<ShopProductServiceList> self(this);
    // Both controllers share this loader, and the controller passed in is ignored: one load fills
    // the two of them. The guarded pointer covers a form that calls the loader after the screen
    // has gone.
    const auto load = [self](GenericProductServiceController*) { return loadCoreBusiness(self); };
    // A form opened from here shares its controller and may outlive the screen: once its last
    // holder lets go a controller closes and goes on the next turn, as a removed registration
    // does.
    const auto closeLater = [](GenericProductServiceController* controller) {
        // The raw pointer goes into a new shared pointer with the default deleter, so its release
        // deletes the object instead of coming back to this function.
        controller->close();
        platform::state::releaseLater(std::shared_ptr<GenericProductServiceController>(controller));
    };
    products_ = std::shared_ptr<GenericProductServiceController>(
        new GenericProductServiceController(load), closeLater);
    services_ = std::shared_ptr<GenericProductServiceController>(
        new GenericProductServiceController(load), closeLater);
    // Set before initialize, so the controller knows its kind when it starts up.
    services_->isService.set(true);
    products_->initialize();
    services_->initialize();

    // Needs to run before buildProductList, which reads permissions_ once to choose what drives
    // its add button.
    initializePermissions();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildAppBar());
    if (servicesTab_) {
        CustomSegmentedTabBar::Options options;
        options.tabs = {QStringLiteral("Products"), QStringLiteral("Services")};
        options.onTap = [this](int index) { selectTab(index); };
        tabBar_ = new CustomSegmentedTabBar(selectedTab_, options, this);
        auto* tabBox = new QWidget(this);
        auto* tabLayout = new QVBoxLayout(tabBox);
        tabLayout->setContentsMargins(12, 4, 12, 4);
        tabLayout->addWidget(tabBar_);
        column->addWidget(tabBox);
    }
    stack_ = new QStackedWidget(this);
    // Products take index 0 and services index 1, the same numbers the tab bar reports. Without
    // the services tab the stack has one page, and selectTab turns index 1 away.
    productList_ = buildProductList();
    stack_->addWidget(productList_);
    if (servicesTab_) {
        serviceList_ = buildServiceList();
        stack_->addWidget(serviceList_);
    }
    column->addWidget(stack_, 1);

    // The tag can also change other than by a tap on the switch, so label and switch follow the
    // tag itself.
    watches_.push_back(ownerTag_.listen([this](const QString&) { updateOwnerToggle(); }));

    // Put off to the next turn, when construction is complete. A name that is already filled in
    // means there is nothing to load.
    QTimer::singleShot(0, this, [self] {
        if (self && self->products_->coreBusinessName.get().isEmpty())
            fireAndForget(loadCoreBusiness(self), self.data());
    });
    // Outside the manage flow the constructor starts no product fetch.
    if (manageFlow_)
        triggerInitialFetch();
}

ShopProductServiceList::~ShopProductServiceList() = default;

// Undoes the registration when the screen's members are destroyed. The held flag keeps an object
// that never registered from removing anything.
ShopProductServiceList::StateRegistration::~StateRegistration() {
    if (held)
        Registry::instance().remove<ShopProductServiceListState>();
}

// Lets code without a pointer to the screen scroll it. Nothing happens when no screen is
// registered or the registered one is gone.
void ShopProductServiceList::scrollToTop() {
    if (const auto state = Registry::instance().tryFind<ShopProductServiceListState>()) {
        if (ShopProductServiceList* screen = state->screen())
            screen->scrollCurrentTabToTop();
    }
}

// Like scrollToTop this goes through the registry, and it finishes at once when there is no
// screen; otherwise the caller waits until the visible tab has been refreshed.
QCoro::Task<> ShopProductServiceList::refresh() {
    const auto state = Registry::instance().tryFind<ShopProductServiceListState>();
    if (!state || !state->screen())
        co_return;
    auto refreshing = state->screen()->refreshCurrentTab();
    co_await std::move(refreshing);
}

// The empty tag becomes "All"; "Own" passes through unchanged.
QString ShopProductServiceList::tagSent() const {
    return ownerTag_.get().isEmpty() ? kAll : ownerTag_.get();
}

// Static with a guarded pointer by value, because the screen may be destroyed during the wait and
// a member coroutine would be left with a dangling this. While one load runs, a second call
// returns at once and does not wait for the first.
QCoro::Task<> ShopProductServiceList::loadCoreBusiness(QPointer<ShopProductServiceList> screen) {
    if (!screen || screen->loadingCoreBusiness_)
        co_return;
    screen->loadingCoreBusiness_ = true;
    // These references keep both controllers alive during the wait: the helper writes through
    // pointers into the products controller, which the screen alone may have been holding.
    const std::shared_ptr<GenericProductServiceController> products = screen->products_;
    const std::shared_ptr<GenericProductServiceController> services = screen->services_;
    try {
        const auto profile = Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        // The helper lives in the coroutine frame, so it lasts until the load it started has
        // ended.
        CoreBusinessRefreshHelper helper(profile.get());
        auto loading = helper.loadCoreBusinessFromProfile(
            &products->coreBusinessController, products->coreBusinessName, products->coreBusinessId,
            {}, products.get());
        co_await std::move(loading);
        // The profile is read once into the products controller and copied to the services
        // controller, so both forms start with the same core business.
        if (screen) {
            services->coreBusinessController.setText(products->coreBusinessController.text());
            services->coreBusinessName.set(products->coreBusinessName.get());
            services->coreBusinessId.set(products->coreBusinessId.get());
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error loading core business: ") +
                     QString::fromUtf8(error.what()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading core business: unknown error"));
    }
    // Reached after a failure as well, since both handlers above log and carry on. Leaving the
    // flag set would block later loads for as long as the screen is open.
    if (screen)
        screen->loadingCoreBusiness_ = false;
}

// Decides who sees the add button. addAllowed_ is a value of its own, so the lists can bind to one
// observable whether the answer is fixed or follows an employee's permission.
void ShopProductServiceList::initializePermissions() {
    const QString login = Session::loginTypeOrEmpty();
    if (login == QLatin1String("garage_employee") || login == QLatin1String("shop_employee")) {
        isEmployee_ = true;
        // Looks the controller up without creating one, so permissions_ may stay null for an
        // employee; outside the manage flow the add button is then hidden.
        permissions_ = Registry::instance().tryFind<EmployeePermissionController>();
    }
    if (manageFlow_) {
        addAllowed_.set(true);
    } else if (isEmployee_ && permissions_) {
        // The present value is copied first and the listener then carries over later changes, so
        // the button is right from the start and when permissions arrive late.
        addAllowed_.set(permissions_->addProductServicePermission.get());
        watches_.push_back(permissions_->addProductServicePermission.listen(
            [this](const bool& allowed) { addAllowed_.set(allowed); }));
    } else if (isEmployee_ || login == QLatin1String("customer")) {
        // Covers customers and employees whose permissions are not available.
        addAllowed_.set(false);
    } else {
        addAllowed_.set(true);
    }
}

// Fetches on the next turn, and only if the screen is visible by then. The lists belong to a
// registered controller and may already hold items from elsewhere; in that case they are shown as
// they are.
void ShopProductServiceList::triggerInitialFetch() {
    const QPointer<ShopProductServiceList> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->isVisible())
            return;
        if (self->marketplace_) {
            if (self->lists_->productServiceList.isEmpty())
                fireAndForget(self->lists_->fetchProductServiceList(1, true), self.data());
        } else if (self->lists_->dashboardProductList.isEmpty()) {
            self->fetchProductsFirstPage();
        }
    });
}

// Starts page 1 of whichever list the product tab shows. The owner tag goes with the dashboard
// request alone; the marketplace request is sent without it.
void ShopProductServiceList::fetchProductsFirstPage() {
    if (marketplace_) {
        fireAndForget(lists_->fetchProductServiceList(1, true), this);
        return;
    }
    fireAndForget(lists_->fetchDashboardProductServiceList(
                      true, DashboardProductQuery{.page = 1, .ownerTag = tagSent()}),
                  this);
}

QWidget* ShopProductServiceList::buildAppBar() {
    auto* toggle = new QWidget;
    toggle->setObjectName(QStringLiteral("ownerToggle"));
    auto* row = new QHBoxLayout(toggle);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(6);
    ownerLabel_ = new QLabel(toggle);
    ownerLabel_->setObjectName(QStringLiteral("ownerToggleLabel"));
    // The starting position comes from the tag, so the constructor must have set the tag before
    // building the bar.
    switch_ = new CustomSwitch(
        ownerTag_.get() == kOwn, [this](bool on) { onOwnerTagSelected(on ? kOwn : kAll); }, toggle);
    switch_->setObjectName(QStringLiteral("ownerSwitch"));
    row->addWidget(ownerLabel_);
    row->addWidget(switch_);
    AppBarOptions options;
    options.centerTitle = true;
    options.showBackButton = manageFlow_;
    options.actions = {toggle};
    QWidget* bar = customAppBar(title_, options, this);
    bar->setObjectName(QStringLiteral("catalogueAppBar"));
    // The label was created without text and receives it here.
    updateOwnerToggle();
    return bar;
}

void ShopProductServiceList::updateOwnerToggle() {
    if (ownerLabel_)
        ownerLabel_->setText(ownerTag_.get() == kOwn ? QStringLiteral("Own Items")
                                                     : QStringLiteral("All Items"));
    // Writing only a differing value ends the loop from switch to tag to listener and back here.
    // After a tap the switch already agrees with the tag, so nothing is written.
    if (switch_ && switch_->value() != (ownerTag_.get() == kOwn))
        switch_->setValue(ownerTag_.get() == kOwn);
}

// The answer is used while a list is being built, so a change of tag takes effect through a new
// list; onOwnerTagSelected does that outside the manage flow.
bool ShopProductServiceList::editAllowed() const {
    return manageFlow_ || ownerTag_.get() == kOwn;
}

// Hands the list widget the addresses of live observables, not copies, so it follows the
// controllers without being told. The choice between marketplace and dashboard sources is made
// here once and holds for the life of the widget.
GenericProductServiceList* ShopProductServiceList::buildProductList() {
    GenericProductServiceListParams p;
    if (marketplace_) {
        p.items = &lists_->productServiceList;
        p.isLoading = &lists_->isProductServiceLoading;
        p.isLoadingMore = &lists_->isProductServiceLoadingMore;
        // The marketplace list's own fetched flag: the own-product flag never rises for a
        // marketplace load, which would keep an empty marketplace spinning.
        p.hasLoadedOnce = &lists_->productServices.hasFetched;
    } else {
        p.items = &products_->productServiceList();
        p.isLoading = &products_->isLoading();
        p.isLoadingMore = &products_->isLoadingMoreProductServices();
        p.hasLoadedOnce = &lists_->hasFetchedDashboardProducts;
    }
    // The search text is owned by the screen, so a list rebuilt after a change of tag still shows
    // what was typed.
    p.searchText = productSearch_;
    p.onSearchChanged = [this](const QString& text) { onProductSearchChanged(text); };
    p.onRefresh = [this] { fetchProductsFirstPage(); };
    p.onLoadMore = [this] {
        if (marketplace_)
            fireAndForget(lists_->loadMoreProductServiceList(), this);
        else
            fireAndForget(products_->loadMoreProductServices(tagSent()), this);
    };
    p.onItemTap = [](DashboardShopProductListItems row) {
        ShopDetailPage::open(std::move(row), false);
    };
    p.onAdd = [this] { openAddProduct(); };
    // Without the right to edit, the two callbacks stay unset.
    if (editAllowed()) {
        p.onEdit = [this](DashboardShopProductListItems row) { openForm(false, true, row); };
        p.onDelete = [this](DashboardShopProductListItems row) {
            fireAndForget(products_->deleteProductService(std::move(row)), this);
        };
    }
    if (marketplace_) {
        // The pointer is guarded because the list may call this on its own time; the order helper
        // then receives null in place of a deleted screen.
        p.onOrderNow = [self = QPointer<ShopProductServiceList>(this)](
                           DashboardShopProductListItems row, int quantity) -> QCoro::Task<> {
            return OrderHelper::handleOrderNow(self.data(), std::move(row), quantity);
        };
        p.onCartToggle = [this](DashboardShopProductListItems row, int quantity) {
            cartToggle(std::move(row), quantity);
        };
    }
    p.showAddButton = true;
    // Outside the manage flow the button follows addAllowed_. In the manage flow it follows the
    // employee's permission directly, and for other users no condition is bound.
    if (!manageFlow_)
        p.addButtonVisible = &addAllowed_;
    else if (permissions_)
        p.addButtonVisible = &permissions_->addProductServicePermission;
    p.compactBottom = manageFlow_;
    p.isService = false;
    return new GenericProductServiceList(std::move(p), this);
}

GenericProductServiceList* ShopProductServiceList::buildServiceList() {
    GenericProductServiceListParams p;
    p.items = &services_->productServiceList();
    p.isLoading = &services_->isLoading();
    p.isLoadingMore = &services_->isLoadingMoreProductServices();
    p.hasLoadedOnce = &lists_->hasFetchedAccountServices;
    p.searchText = serviceSearch_;
    // Goes straight to the controller, without the wait that onProductSearchChanged puts before a
    // product search.
    p.onSearchChanged = [this](const QString& text) {
        services_->updateSearchProductService(text);
    };
    p.onRefresh = [this] { fireAndForget(services_->refreshProductServiceData(tagSent()), this); };
    p.onLoadMore = [this] { fireAndForget(services_->loadMoreProductServices(tagSent()), this); };
    p.onItemTap = [](DashboardShopProductListItems row) {
        ShopDetailPage::open(std::move(row), true);
    };
    p.onAdd = [this] { openAddService(); };
    if (editAllowed()) {
        p.onEdit = [this](DashboardShopProductListItems row) { openForm(true, true, row); };
        p.onDelete = [this](DashboardShopProductListItems row) {
            fireAndForget(services_->deleteProductService(std::move(row)), this);
        };
    }
    p.showAddButton = true;
    if (!manageFlow_)
        p.addButtonVisible = &addAllowed_;
    p.compactBottom = manageFlow_;
    p.isService = true;
    return new GenericProductServiceList(std::move(p), this);
}

void ShopProductServiceList::onProductSearchChanged(const QString& text) {
    // The text is stored at once and the request waits. Typing "oi" and then "oil" within the
    // delay starts two waits: the first finds "oil" stored and gives up, the second searches.
    productSearch_->set(text);
    platform::async::Clock::instance().callAfter(kSearchDelayMs, this, [this, text] {
        if (productSearch_->get() != text)
            return; // a later edit has its own wait
        // Trimmed after the comparison, which needs the text exactly as stored; "oil " is searched
        // as "oil".
        const QString trimmed = text.trimmed();
        if (marketplace_)
            fireAndForget(lists_->fetchProductServiceList(1, true, trimmed), this);
        else
            products_->updateSearchProductService(trimmed, tagSent());
    });
}

void ShopProductServiceList::selectTab(int index) {
    // Turns away an index without a page, for instance 1 when there is no services tab.
    if (index < 0 || index >= stack_->count())
        return;
    selectedTab_.set(index);
    stack_->setCurrentIndex(index);
    if (index == 1) {
        // A tab is loaded when first opened or after its list was emptied. The loading test avoids
        // a second request when the user switches back and forth during the first.
        if (services_->productServiceList().isEmpty() && !services_->isLoading().get())
            fireAndForget(services_->refreshProductServiceData(tagSent()), this);
        return;
    }
    if (marketplace_) {
        if (lists_->productServiceList.isEmpty() && !lists_->isProductServiceLoading.get())
            fireAndForget(lists_->fetchProductServiceList(1, true), this);
    } else if (lists_->dashboardProductList.isEmpty() && !lists_->isDashboardProductLoading.get()) {
        fetchProductsFirstPage();
    }
}

void ShopProductServiceList::onOwnerTagSelected(const QString& tag) {
    // "All" is stored as the empty tag, so choosing it again compares equal and returns without a
    // request.
    const QString newTag = tag.compare(kAll, Qt::CaseInsensitive) == 0 ? QString() : tag;
    if (newTag == ownerTag_.get())
        return;
    ownerTag_.set(newTag);
    const QString sent = tagSent();
    // The shared controller gets the sent form, "All" instead of empty, before a fetch starts.
    lists_->ownerTag.set(sent);
    // The visible tab is fetched right away. The products shown under the previous tag are emptied
    // when services are open, so selectTab finds nothing there and loads them with the new tag.
    if (selectedTab_.get() == 1) {
        fireAndForget(services_->refreshProductServiceData(sent), this);
        if (marketplace_)
            lists_->productServiceList.clear();
        else
            lists_->dashboardProductList.clear();
    } else {
        fetchProductsFirstPage();
        lists_->accountServiceList.clear();
    }
    // Edit and delete follow the owner tag outside the manage screen.
    if (!manageFlow_) {
        const int index = stack_->indexOf(productList_);
        GenericProductServiceList* old = productList_;
        // The new list is made and inserted before the old one goes, so the stack always has a
        // page to show, and it takes the same index so that tab numbers keep their meaning.
        productList_ = buildProductList();
        stack_->insertWidget(index, productList_);
        // Inserting a page shifts the current index, so it is set again. With services open the
        // pages are briefly new list 0, old list 1, services 2; index 1 is the old list until its
        // removal moves services back to 1 and the stack shows them.
        stack_->setCurrentIndex(selectedTab_.get());
        stack_->removeWidget(old);
        // Taking a page out of the stack does not delete it. Deletion is left to the event loop,
        // so events still under way for the old list can finish.
        old->deleteLater();
    }
}

void ShopProductServiceList::scrollCurrentTabToTop() {
    animateToTop(selectedTab_.get() == 1 ? serviceList_ : productList_);
}

// The same requests as the lists' own refresh, but the caller can wait for them; openForm uses
// this to scroll once the new items are in. The local reference keeps the list controller alive
// during the wait, and no member is read afterwards.
QCoro::Task<> ShopProductServiceList::refreshCurrentTab() {
    const QPointer<ShopProductServiceList> self(this);
    const std::shared_ptr<CustomListController> lists = lists_;
    if (selectedTab_.get() == 1) {
        auto refreshing = services_->refreshProductServiceData(tagSent());
        co_await std::move(refreshing);
        co_return;
    }
    if (marketplace_) {
        auto fetching = lists->fetchProductServiceList(1, true);
        co_await std::move(fetching);
        co_return;
    }
    auto fetching =
        lists->fetchDashboardProductServiceList(true, {.page = 1, .ownerTag = tagSent()});
    co_await std::move(fetching);
}

void ShopProductServiceList::openAddProduct() {
    // The right is asked at the moment of the press, since the button may have been drawn under an
    // earlier state. Users who are not employees, or have no permission controller, go straight
    // on.
    if (isEmployee_ && permissions_ && !permissions_->checkAddProductServicePermission(this))
        return;
    openForm(false, false, std::nullopt);
}

void ShopProductServiceList::openAddService() {
    openForm(true, false, std::nullopt);
}

// Prepares the tab's controller, pushes the form, waits for it to close and then updates the list.
// An edit brings the row along; an add has none.
void ShopProductServiceList::openForm(bool isService, bool isEdit,
                                      std::optional<DashboardShopProductListItems> row) {
    // The lambda captures nothing and receives its data as parameters, because parameters are
    // copied into the coroutine frame while captures would vanish with the temporary lambda at the
    // first wait.
    fireAndForget(
        [](QPointer<ShopProductServiceList> self, bool isService, bool isEdit,
           std::optional<DashboardShopProductListItems> row) -> QCoro::Task<> {
            if (!self)
                co_return;
            const std::shared_ptr<GenericProductServiceController> controller =
                isService ? self->services_ : self->products_;
            // The controller is reused from form to form, so leftovers of the previous item are
            // cleared first. The flags are set after the reset, so the reset cannot undo them.
            controller->resetForm();
            controller->isEdit.set(isEdit);
            controller->isService.set(isService);
            auto masters = controller->ensureMasterDataLoaded();
            co_await std::move(masters);
            if (!self)
                co_return;
            ProductServiceFormOptions options;
            options.productServiceController = controller;
            options.isEdit = isEdit;
            options.isService = isService;
            if (isEdit && row) {
                // Fills the fields from the row already at hand, so the form opens with content;
                // the full detail is fetched later by the form through the loader below.
                auto filling = controller->populateFieldsFromProductService(*row);
                co_await std::move(filling);
                if (!self)
                    co_return;
                // A row with id 42 gives "42". A row without an id leaves the option empty, and
                // the form then skips the loader.
                options.productServiceId =
                    row->id ? std::optional<QString>(QString::number(*row->id)) : std::nullopt;
                const std::weak_ptr<GenericProductServiceController> weak = controller;
                options.onFetchProductServiceDetail = [weak](QString id) -> QCoro::Task<> {
                    // The captured weak pointer is read here, before the first wait. From then on
                    // the local strong reference keeps the controller alive, and the lambda's
                    // captures are no longer needed.
                    const auto c = weak.lock();
                    if (!c)
                        co_return;
                    try {
                        // Core business and master lists are in place before the detail is
                        // requested.
                        if (c->onLoadCoreBusiness) {
                            auto loading = c->onLoadCoreBusiness(c.get());
                            co_await std::move(loading);
                        }
                        auto masters = c->ensureMasterDataLoaded();
                        co_await std::move(masters);
                        auto detail = c->fetchShopListDetail(id);
                        co_await std::move(detail);
                    } catch (const std::exception& error) {
                        // A failed load is logged and goes no further, so the form stays open with
                        // the values taken from the row.
                        AppLogger::e(
                            QStringLiteral("Error fetching product service details on edit: ") +
                            QString::fromUtf8(error.what()));
                    }
                };
            }
            auto pushing = AppNavigation::to(
                [options](const platform::nav::RouteSettings&) {
                    return new ProductServiceForm(options);
                },
                QStringLiteral("ProductServiceForm"));
            // Suspends until the form is closed, which can be long after the screen has gone, so
            // self is tested again below.
            const QVariant result = co_await std::move(pushing);
            // Only a bool that is true means the item was saved. The type is checked first because
            // toBool would also accept other values, such as a non-zero number.
            if (!self || result.typeId() != QMetaType::Bool || !result.toBool())
                co_return;
            // After an add the tab of the new item is opened; an edit stays where the user was.
            if (!isEdit)
                self->selectTab(isService ? 1 : 0);
            auto refreshing = self->refreshCurrentTab();
            co_await std::move(refreshing);
            // Scrolling waits for the refresh, so it acts on the new content. After an edit the
            // position is left alone.
            if (self && !isEdit)
                self->scrollCurrentTabToTop();
        }(QPointer<ShopProductServiceList>(this), isService, isEdit, std::move(row)),
        this);
}

void ShopProductServiceList::cartToggle(DashboardShopProductListItems item, int quantity) {
    // Worked out before the item is moved away and before the toggle can change its state. A
    // missing flag counts as not in the cart, so the message becomes "Added to Cart".
    const bool nowInCart = !item.isCart.value_or(false);
    fireAndForget(
        [](QPointer<ShopProductServiceList> self, std::shared_ptr<CustomListController> lists,
           DashboardShopProductListItems item, int quantity, bool nowInCart) -> QCoro::Task<> {
            // The list controller is passed in as an owning pointer, so the toggle can finish even
            // if the screen closes. The message appears only if the change was accepted and the
            // screen is still there.
            auto toggling = lists->toggleCart(std::move(item), quantity);
            const bool accepted = co_await std::move(toggling);
            if (!accepted || !self)
                co_return;
            ModernToast::showSuccess(nowInCart ? QStringLiteral("Added to Cart")
                                               : QStringLiteral("Removed from Cart"));
        }(QPointer<ShopProductServiceList>(this), lists_, std::move(item), quantity, nowInCart),
        this);
}

} // namespace corvane
