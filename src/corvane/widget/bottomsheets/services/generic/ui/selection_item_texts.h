// The texts that the rows and editors of the selection lists show for an item: the informational
// basic price in GST mode, the stock badge of a spare part, and the price a row or editor starts
// from. They only show values: the bill is computed by the selection from the price fields.
#pragma once

#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QString>

#include <optional>

namespace corvane {

struct StockBadge {
    QString text;
    QColor foreground;
    QColor background;
    bool inStock = false;
};

class SelectionItemTexts final {
public:
    SelectionItemTexts() = delete;

    static constexpr QColor outOfStockText = detail::argb(Shades::red800);
    static constexpr QColor outOfStockFill = detail::argb(Shades::red50);
    static constexpr QColor inStockText = detail::argb(Shades::green800);
    static constexpr QColor inStockFill = detail::argb(Shades::green100);

    // "(Basic: ₹" + the price before tax with two decimals + ")": only in GST mode, the price
    // taken out of its rate when the item's price includes GST ("With GST"); empty when the
    // price is not above 0. Texts that do not read as amounts count as 0.
    [[nodiscard]] static QString basicPriceText(bool withGst, const QString& priceText,
                                                const QString& rateText, bool priceIncludesGst);
    // The badge of a spare part's stock text; none for an empty text. The text is read as a
    // decimal cut toward zero (0 when it is no number).
    [[nodiscard]] static std::optional<StockBadge> stockBadge(const QString& stockText);
    // A price as a field starts with it: empty at 0 or less (or none), whole prices without
    // decimals (500), others in their shortest decimal form (499.5).
    [[nodiscard]] static QString priceText(std::optional<double> price);
    // Whether the selection's entry type is a purchase ("purchase" anywhere, any case).
    [[nodiscard]] static bool isPurchaseEntry(const QString& entryType);
    // The price a picked item starts from: its purchase price in a purchase entry, else its
    // selling price.
    [[nodiscard]] static QString startingPriceText(const ServiceListVehicleService& service,
                                                   bool purchaseEntry);
    [[nodiscard]] static QString startingPriceText(const VehicleProductListVehicleProducts& part,
                                                   bool purchaseEntry);
};

} // namespace corvane
