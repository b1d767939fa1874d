/*
 * Lets the garment selection sheet work on a job sheet controller: garmentJobCardOf packs its
 * garment rows and two callbacks into a GarmentJobCard, and the opener awaits the sheet with that
 * card.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/garment_job_card_source.h"

#include "corvane/widget/bottomsheets/garments/garment_selection_bottom_sheet.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

namespace corvane {

GarmentJobCard garmentJobCardOf(GenericJobsheetController& controller) {
    QPointer<GenericJobsheetController> owner(&controller);
    GarmentJobCard card;
    card.owner = owner.data();
    card.rows = &controller.garmentItems;
    // Both callbacks hold a QPointer, so a card that outlives the controller recalculates and
    // saves nothing.
    card.recalculateTotals = [owner] {
        if (owner)
            owner->recalculateTotalsPublic();
    };
    card.autoSave = [owner](std::shared_ptr<LaundryGarmentItem> row) -> QCoro::Task<> {
        if (!owner)
            return []() -> QCoro::Task<> { co_return; }();
        return owner->handlePriceUpdatePublic(std::move(row));
    };
    return card;
}

QCoro::Task<> showGarmentSelectionBottomSheet(QWidget* context,
                                              QPointer<GenericJobsheetController> controller) {
    // Without a controller the sheet opens on an empty card.
    GarmentJobCard card = controller ? garmentJobCardOf(*controller) : GarmentJobCard{};
    auto showing = showGarmentSelectionBottomSheet(context, std::move(card));
    co_await std::move(showing);
}

} // namespace corvane
