// The full-screen page of one marketplace product or service, drawn from the record the list
// already holds: image with its stock badge, brand, name, type and SKU, prices with GST, stock
// and unit, key facts, description, specifications and similar SKUs, a wishlist heart, the
// quantity, the cart toggle and "Order Now". The page fetches no detail of its own.
//
// Amounts are read as exact money (paise), so an MRP of 1250.75 shows "1250.75" and 150.505
// rounds half away from zero to "150.51". The heart and the cart ignore clicks while their
// request runs.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"

#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class CustomListController;
class ShopBottomActionBarWidget;

class ShopDetailPage final : public QWidget {
    Q_OBJECT

public:
    using Product = DashboardShopProductListItems;

    ShopDetailPage(Product product, bool isService, QWidget* parent = nullptr);
    ~ShopDetailPage() override;

    // Pushes the page of `product` on the current navigator; returns at once.
    static void open(Product product, bool isService);

    // --- Texts of the record -------------------------------------------------------------------

    // Present, not blank and not the word "null" (in any letter case).
    [[nodiscard]] static bool hasText(const std::optional<QString>& text);
    // The trimmed text when it has text, else "".
    [[nodiscard]] static QString _safe(const std::optional<QString>& text);
    // A price as shown after "₹": whole rupees without decimals, else exactly two; empty for
    // no text, an unreadable one or 0. Only digits, the point and the minus sign are read.
    [[nodiscard]] static QString _formatPrice(const std::optional<QString>& text);
    // The stock count: the number in "stock_quantity" cut towards zero; 0 when unreadable.
    [[nodiscard]] static qint64 stockCount(const std::optional<QString>& text);
    [[nodiscard]] static QStringList _getImageUrls(const Product& product);
    // "GST 18%" for "18" and "18%"; empty for no tax and for "0".
    [[nodiscard]] static QString gstChipText(const std::optional<QString>& tax);
    // The type shown: "product_type_name", or "Service" for a service without one.
    [[nodiscard]] static QString typeText(const Product& product, bool isService);
    // The description: "prod_des" (or "description").
    [[nodiscard]] static QString descriptionOf(const Product& product);

    // --- State ---------------------------------------------------------------------------------

    [[nodiscard]] const Product& product() const { return product_; }
    [[nodiscard]] bool isWishlist() const { return isWishlist_; }
    [[nodiscard]] int quantity() const { return quantity_; }
    [[nodiscard]] ShopBottomActionBarWidget* bottomBar() const { return bar_; }

    void increaseQuantity();
    void decreaseQuantity();
    QCoro::Task<> toggleWishlist();
    QCoro::Task<> toggleCart();

private:
    QWidget* buildHeader(QWidget* parent);
    QWidget* buildImageTile(QWidget* parent);
    QWidget* buildPrice(QWidget* parent);
    QWidget* buildFacts(QWidget* parent);
    QWidget* buildDescription(QWidget* parent);
    QWidget* buildSpecifications(QWidget* parent);
    QWidget* buildSimilarSkus(QWidget* parent);
    void rebuildBar();
    void refreshHeart();

    Product product_;
    const bool isService_;
    bool isWishlist_ = false;
    int quantity_ = 1;
    bool wishlistBusy_ = false;
    bool cartBusy_ = false;
    std::shared_ptr<CustomListController> lists_;
    QToolButton* heart_ = nullptr;
    QVBoxLayout* barHolder_ = nullptr;
    ShopBottomActionBarWidget* bar_ = nullptr;
};

// The description that folds to three lines; above 100 characters a "Read More" / "Show Less"
// link below it flips it.
class ExpandableDescription final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFoldedLines = 3;
    static constexpr int kLinkAbove = 100;

    explicit ExpandableDescription(QString text, QWidget* parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return expanded_; }
    // The link, or null when the text is short enough to need none.
    [[nodiscard]] QLabel* link() const { return link_; }
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Body;
    Body* body_ = nullptr;
    QLabel* link_ = nullptr;
    bool expanded_ = false;
};

} // namespace corvane
