// The editors under a picked service or spare part of the selection page: price, quantity
// (spare parts), commission, HSN/SAC code with suggestions, GST % from the business's slabs,
// the item's GST switch and the button that opens the item's catalogue form. They keep nothing
// of their own: every field shows the per-item text or observable the selection keeps under
// the item's id, so typed values survive closing and opening the body (and the page), and
// every change goes to the selection, which recomputes the totals and writes back.
//
// The editors stay editable: the selection's locked-field sets are never filled, so no field
// is locked.
#pragma once

#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace corvane {

class CustomListController;
class GenericServiceSelectionController;
class GenericServiceSelectionScreen;
class TextEditingController;

class SelectedItemEditors final {
public:
    SelectedItemEditors(GenericServiceSelectionScreen* screen,
                        std::shared_ptr<GenericServiceSelectionController> controller,
                        std::shared_ptr<CustomListController> lists);

    // Focus keys of the managed fields.
    [[nodiscard]] static QString priceKey(qint64 id, bool isService);
    [[nodiscard]] static QString commissionKey(qint64 id, bool isService);
    [[nodiscard]] static QString quantityKey(qint64 id);

    // The bodies under a picked row, laid out by GST mode and whether commissions show.
    [[nodiscard]] QWidget* buildServiceSelectedBody(qint64 id,
                                                    const ServiceListVehicleService& service,
                                                    bool withGst) const;
    [[nodiscard]] QWidget* buildPartSelectedBody(qint64 id,
                                                 const VehicleProductListVehicleProducts& part,
                                                 bool withGst) const;

    // The single editors.
    [[nodiscard]] QWidget*
    buildPriceField(qint64 id, bool isService,
                    const std::shared_ptr<TextEditingController>& price) const;
    [[nodiscard]] QWidget*
    buildCommissionField(const std::shared_ptr<TextEditingController>& commission, qint64 id,
                         bool isService) const;
    [[nodiscard]] QWidget* buildQtyField(qint64 id) const;
    [[nodiscard]] QWidget* buildHsnField(const std::shared_ptr<TextEditingController>& code,
                                         const QString& label, qint64 id, bool isService) const;
    [[nodiscard]] QWidget* buildGstField(const std::shared_ptr<TextEditingController>& rate,
                                         qint64 id, bool isService) const;
    [[nodiscard]] QWidget* buildGstOnSwitch(qint64 id, bool isService) const;
    [[nodiscard]] QWidget* buildHsnDescriptionWidget(qint64 id, bool isService) const;

    // A white card of radius 12 whose children are stacked at full width, a hair line above
    // every child after the first.
    [[nodiscard]] static QWidget* buildRedesignCard(const QList<QWidget*>& children);

    // Whether the commission editor shows on this page.
    [[nodiscard]] bool showCommission() const;
    // Whether the selection is a purchase entry (prices and labels by purchase price).
    [[nodiscard]] bool isPurchaseEntry() const;

private:
    [[nodiscard]] QWidget* switchRow(QWidget* editButton, qint64 id, bool isService) const;

    QPointer<GenericServiceSelectionScreen> screen_;
    std::shared_ptr<GenericServiceSelectionController> controller_;
    std::shared_ptr<CustomListController> lists_;
};

} // namespace corvane
