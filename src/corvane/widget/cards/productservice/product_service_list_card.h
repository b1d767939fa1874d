// The card of one catalogue item in the catalogue and marketplace lists: a product (picture tile
// with its stock badge, brand, name, type and SKU, a strip of MRP, selling price with GST, stock
// and unit, and a bar of quantity, cart and order) or a service (tile with a "SERVICE" badge,
// name, description, price, unit and three feature tags). It knows no record type: every value
// comes from an accessor and every action goes to the list (see
// ProductServiceListCardConfig). The whole card is one click target for onTap.
//
// The card keeps one value of its own, the quantity chosen (starts 1, never below 1); the cart
// quantity of the record replaces it when that is above 0, when the card is made and at every
// setInputs.
#pragma once

#include "corvane/widget/cards/productservice/product_service_list_card_inputs.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvane {

class ShopBottomActionBarWidget;

class ProductServiceListCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTileSize = 100;
    static constexpr int kRadius = 16;
    static constexpr int kSpacing = 8; // below each card

    explicit ProductServiceListCard(ProductServiceListCardInputs inputs, QWidget* parent = nullptr);
    ~ProductServiceListCard() override;

    // New inputs (the list redrew): the card is built again and the cart quantity, when above 0,
    // replaces the chosen quantity.
    void setInputs(ProductServiceListCardInputs inputs);

    [[nodiscard]] int quantity() const { return quantity_; }
    // The chosen quantity (at least 1), as a list restores it on a card built again.
    void setQuantity(int quantity);
    [[nodiscard]] bool isServiceLayout() const { return service_; }
    [[nodiscard]] ShopBottomActionBarWidget* bottomBar() const { return bar_; }

    // ---- The rules of what is shown ----

    // Not none, not blank, and not "null" in any case once trimmed.
    [[nodiscard]] static bool hasText(const std::optional<QString>& value);
    // A price as shown after "₹": digits, point and minus kept, the rest read as a number;
    // "" for no text, an unreadable number or 0; a whole number with ".00", else two decimals.
    [[nodiscard]] static QString formatPrice(const std::optional<QString>& value);
    // The price line: "₹" and the formatted price, or "—" when that is "".
    [[nodiscard]] static QString priceText(const std::optional<QString>& value);
    // The stock count: digits, point and minus kept, read as a number and cut toward zero; 0
    // when it does not read.
    [[nodiscard]] static qint64 stockCount(const std::optional<QString>& value);
    // "GST 18%" for 18 or 18%; "" when the value has no text.
    [[nodiscard]] static QString gstBadgeText(const std::optional<QString>& value);

signals:
    // The user changed the chosen quantity.
    void quantityChanged(int quantity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initQuantity();
    void build();
    QWidget* buildImageSection(QWidget* parent, qint64 stock);
    QWidget* buildStatusIcon(QWidget* parent) const;
    QWidget* buildWishlistButton(QWidget* parent, bool boxed);
    QWidget* buildMenuButton(QWidget* parent);
    QWidget* buildProductContentTop(QWidget* parent);
    QWidget* buildServiceContent(QWidget* parent);
    QWidget* buildProductPricingAndInfo(QWidget* parent, qint64 stock);
    QWidget* buildBottomActions(QWidget* parent);
    void changeQuantity(int by);

    ProductServiceListCardInputs inputs_;
    int quantity_ = 1;
    bool service_ = false;
    bool pressed_ = false;
    QPointer<QWidget> body_;
    ShopBottomActionBarWidget* bar_ = nullptr;
};

} // namespace corvane
