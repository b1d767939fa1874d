// The lower sections of the catalogue item form, after the pricing and GST details: for a
// product "Stock & Inventory", "Sell On Marketplace", "Product Details" and, in the vehicle
// flow, "Vehicle details"; for both kinds "Description & specifications" and the pictures.
#pragma once

#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"

#include <QList>

#include <memory>

class QWidget;

namespace corvane {

class GenericProductServiceController;

class ProductServiceLowerSections final {
public:
    ProductServiceLowerSections(GenericProductServiceForm* form,
                                const GenericProductServiceFormOptions& options,
                                std::shared_ptr<GenericProductServiceController> controller);

    // The sections in form order (rows 5 to 10 of the form's order).
    [[nodiscard]] QList<QWidget*> build();

private:
    GenericProductServiceForm* form_;
    const GenericProductServiceFormOptions& options_;
    std::shared_ptr<GenericProductServiceController> c_;
};

} // namespace corvane
