#include "corvane/widget/screen/productservice/generic/product_service_lower_sections.h"

#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"

#include <QWidget>

namespace corvane {

ProductServiceLowerSections::ProductServiceLowerSections(
    GenericProductServiceForm* form, const GenericProductServiceFormOptions& options,
    std::shared_ptr<GenericProductServiceController> controller)
    : form_(form)
    , options_(options)
    , c_(std::move(controller)) {}

QList<QWidget*> ProductServiceLowerSections::build() {
    return {};
}

} // namespace corvane
