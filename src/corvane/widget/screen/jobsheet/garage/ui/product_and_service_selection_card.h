// The product-flow block of a job card: the service wanted (one drop-down of the business's
// service options) and the customer's product being serviced (a single-choice list of the
// customer's known products, or a small form for a new one with catalogue suggestions).
//
// The card owns no data: it reads and writes its controller's fields and calls its handlers,
// so the business job card and a booking controller that replaces the product fields share it.
// Nothing is drawn while the controller is not in the product flow.
//
//     auto* card = new ProductAndServiceSelectionCard(controller);
#pragma once

#include "corvane/models/entity/customer_list_data_product_list.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericJobsheetController;

class ProductAndServiceSelectionCard final : public QWidget {
    Q_OBJECT

public:
    explicit ProductAndServiceSelectionCard(std::shared_ptr<GenericJobsheetController> controller,
                                            QWidget* parent = nullptr);
    ~ProductAndServiceSelectionCard() override;

    // The products offered, built afresh from the controller: the customer's products, then the
    // loaded job card's product and the chosen product each put in front when set, its id is
    // above 0 and no entry has that product id. Brand: `brand_manufacturer`, else `brand_name`.
    [[nodiscard]] static QList<CustomerListDataProductList>
    displayedProducts(GenericJobsheetController& controller);

    // A change of the service drop-down: the new choice; a value marks the field valid, no
    // value empties both suggestion lists and keeps the product fields.
    void onServiceChanged(std::optional<SubCategoryServiceListData> service);

private:
    QWidget* buildContent();
    QWidget* buildServiceSection();
    QWidget* buildProductList();
    QWidget* buildProductForm();
    QWidget* buildProductRow(const CustomerListDataProductList& product, bool chosen);
    void onRowTapped(const CustomerListDataProductList& product, bool chosen);
    void onAddNewProduct();
    void onBackToProduct();

    std::shared_ptr<GenericJobsheetController> controller_;
    platform::ui::RxRebuilder* root_ = nullptr;
    // Watches that keep the open form's fields in step with the controller; replaced with the
    // form.
    std::vector<platform::state::Subscription> formWatches_;
};

} // namespace corvane
