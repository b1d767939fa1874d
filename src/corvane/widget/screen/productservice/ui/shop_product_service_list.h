// The business's catalogue: the manage screen of "/productManage" (title "Product Manage",
// tabs "Products" and "Services", own items at first) and the shop owner's "Marketplace" tab
// (one list of marketplace products with "Order Now" and the cart). It owns two catalogue
// controllers (products, services) that live exactly as long as the screen; the rows live in
// the shared CustomListController and outlive it, so a screen opened again shows the rows
// held and fetches only an empty list.
//
// The owner toggle ("Own Items" / "All Items") reloads the tab on show with the new tag and
// empties the other tab's rows, which are fetched again when that tab opens.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"

#include "corvane/widget/owned_part.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QLabel;
class QStackedWidget;

namespace corvane {

class CustomListController;
class CustomSegmentedTabBar;
class CustomSwitch;
class EmployeePermissionController;
class GenericProductServiceController;
class GenericProductServiceList;
class ShopProductServiceListState;

class ShopProductServiceList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 400;
    static inline const QString kManageTitle = QStringLiteral("Product Manage");

    ShopProductServiceList(bool manageFlow, QString title, bool servicesTab,
                           QWidget* parent = nullptr);
    ~ShopProductServiceList() override;

    // The registered screen's scroll to the top and refresh of the tab on show; nothing
    // without one.
    static void scrollToTop();
    static QCoro::Task<> refresh();

    // "All" in any letter case is kept as the empty tag; the same tag again does nothing.
    void onOwnerTagSelected(const QString& tag);
    void selectTab(int index);
    void scrollCurrentTabToTop();
    QCoro::Task<> refreshCurrentTab();

    [[nodiscard]] bool isMarketplace() const { return marketplace_; }
    [[nodiscard]] int currentTab() const { return selectedTab_.get(); }
    [[nodiscard]] QString ownerTag() const { return ownerTag_.get(); }
    // The tag sent: the screen's, or "All" when it is empty.
    [[nodiscard]] QString tagSent() const;
    [[nodiscard]] GenericProductServiceList* productList() const { return productList_; }
    [[nodiscard]] GenericProductServiceList* serviceList() const { return serviceList_; }
    [[nodiscard]] CustomSwitch* ownerSwitch() const { return switch_; }
    [[nodiscard]] CustomSegmentedTabBar* tabBar() const { return tabBar_; }
    [[nodiscard]] const std::shared_ptr<GenericProductServiceController>& products() const {
        return products_;
    }
    [[nodiscard]] const std::shared_ptr<GenericProductServiceController>& services() const {
        return services_;
    }
    [[nodiscard]] platform::state::Rx<bool>& addAllowed() { return addAllowed_; }

    // After the next frame, while the screen is shown: the first page of the products tab when
    // its list is empty. The manage screen runs it when made; the shop shell runs it each time
    // its "Marketplace" item becomes current.
    void triggerInitialFetch();

private:
    void initializePermissions();
    void fetchProductsFirstPage();
    void onProductSearchChanged(const QString& text);
    [[nodiscard]] QWidget* buildAppBar();
    void updateOwnerToggle();
    [[nodiscard]] GenericProductServiceList* buildProductList();
    [[nodiscard]] GenericProductServiceList* buildServiceList();
    [[nodiscard]] bool editAllowed() const;
    void openAddProduct();
    void openAddService();
    void openForm(bool isService, bool isEdit, std::optional<DashboardShopProductListItems> row);
    void cartToggle(DashboardShopProductListItems item, int quantity);
    static QCoro::Task<> loadCoreBusiness(QPointer<ShopProductServiceList> screen);

    bool manageFlow_;
    QString title_;
    bool servicesTab_;
    bool marketplace_;
    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<ShopProductServiceListState> state_;
    std::shared_ptr<GenericProductServiceController> products_;
    std::shared_ptr<GenericProductServiceController> services_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    platform::state::Rx<int> selectedTab_{0};
    std::shared_ptr<platform::state::Rx<QString>> productSearch_;
    std::shared_ptr<platform::state::Rx<QString>> serviceSearch_;
    platform::state::Rx<QString> ownerTag_;
    platform::state::Rx<bool> addAllowed_{false};
    bool isEmployee_ = false;
    bool loadingCoreBusiness_ = false;
    QLabel* ownerLabel_ = nullptr;
    CustomSwitch* switch_ = nullptr;
    CustomSegmentedTabBar* tabBar_ = nullptr;
    GenericProductServiceList* productList_ = nullptr;
    GenericProductServiceList* serviceList_ = nullptr;
    // Teardown by the order of these last members: the watches stop, the state's registration
    // ends, then the lists go, before their controllers.
    OwnedPart<QStackedWidget> stack_;
    struct StateRegistration final {
        bool held = false;
        StateRegistration() = default;
        StateRegistration(const StateRegistration&) = delete;
        StateRegistration& operator=(const StateRegistration&) = delete;
        ~StateRegistration();
    };
    StateRegistration stateRegistration_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
