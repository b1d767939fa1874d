// The lower sections of the catalogue item form, after the pricing and GST details: for a
// product "Stock & Inventory", "Sell On Marketplace", "Product Details" and, in the vehicle
// flow, "Vehicle details"; for both kinds "Description & specifications" and the pictures.
#pragma once

#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/widget/screen/productservice/controllers/product_service_image.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <memory>

class QWidget;

namespace corvane {

class BorderTextField;
class GenericProductServiceController;
class TextEditingController;

class ProductServiceLowerSections final {
public:
    ProductServiceLowerSections(GenericProductServiceForm* form,
                                const GenericProductServiceFormOptions& options,
                                std::shared_ptr<GenericProductServiceController> controller);

    // The sections in form order (rows 5 to 9 of the form's order).
    [[nodiscard]] QList<QWidget*> build();

    // The quantity stepper's text of a value: "6" for a whole number, else two decimals.
    [[nodiscard]] static QString stepText(double value);
    // The text after a step of -1 or +1 from `text` (no number counts as 0); nothing when a
    // minus would go below 0.
    [[nodiscard]] static std::optional<QString> stepped(const QString& text, int step);
    // A picture's caption: the last part of its address, or "Other Business" without one.
    [[nodiscard]] static QString imageCaption(const QString& url);
    // A catalogue picture as a photo of the picture section (captioned as above) and back.
    [[nodiscard]] static BusinessImage toBusinessImage(const ProductServiceImage& image);
    [[nodiscard]] static ProductServiceImage toProductServiceImage(const BusinessImage& image);

private:
    QWidget* buildStockSection();
    QWidget* buildSerialNumbers();
    QWidget* buildMarketplaceSection();
    QWidget* buildDetailsSection();
    QWidget* buildVehicleSection();
    QWidget* buildDescriptionSection();
    QWidget* buildImageSection();
    // A quantity field: decimal input, `handler` on typing and stepping, the stepper at its end.
    static BorderTextField* quantityField(const char* name, const QString& label,
                                          const QString& hint, TextEditingController* controller,
                                          std::function<void(const QString&)> handler);
    static QWidget* withStepper(BorderTextField* field,
                                std::function<void(const QString&)> handler);

    GenericProductServiceForm* form_;
    const GenericProductServiceFormOptions& options_;
    std::shared_ptr<GenericProductServiceController> c_;
};

} // namespace corvane
