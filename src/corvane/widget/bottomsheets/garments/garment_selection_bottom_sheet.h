// The garment selection sheet of the laundry job card: the business's garment catalogue with
// a search, ticks that add and remove garment rows of the job card at once (the totals are
// recalculated at once too), a quantity, price and fabric type panel under each ticked
// garment, quick creation of a garment from the search text and the garment form for editing
// one. Closing the sheet is saving it: every row needs a price above 0, and the prices and
// fabric types changed here are written back to the catalogue.
//
//     auto opening = corvane::showGarmentSelectionBottomSheet(this, jobsheetController);
//                                           // (garment_job_card_source.h, for the job card)
//     co_await std::move(opening);   // ends when the sheet has closed
#pragma once

#include "corvane/models/entity/common_dropdown_entity.h"
#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/models/response/garment_list_entity.h"
#include "corvane/widget/bottomsheets/garments/garment_job_card.h"
#include "platform/state/rx_map.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class CustomListController;
class PagedListView;
class GarmentSelectionController;
class ShakeWidget;

// The route of the garment form, opened from a ticked garment's edit icon.
inline constexpr const char* kGarmentFormRoute = "/garment-form";

class GarmentSelectionBottomSheet final : public QWidget {
    Q_OBJECT

public:
    using GarmentLine = std::shared_ptr<LaundryGarmentItem>;
    // Catalogue edits of this sheet by garment id, in the order they were first made; inner
    // keys "price" and "fabric_type_id".
    using PendingEdits = QList<std::pair<QString, QMap<QString, QString>>>;

    GarmentSelectionBottomSheet(std::shared_ptr<GarmentSelectionController> controller,
                                GarmentJobCard jobCard, QWidget* parent = nullptr);
    ~GarmentSelectionBottomSheet() override;

    // Whether the row belongs to the catalogue garment: same id, else same name (trimmed,
    // without regard to letter case); an empty id or name never matches.
    [[nodiscard]] static bool isItemMatched(const LaundryGarmentItem& row,
                                            const GarmentListEntity& garment);
    [[nodiscard]] bool isTicked(const GarmentListEntity& garment) const;
    // filteredGarments with the ticked garments first (catalogue order kept within each part).
    [[nodiscard]] QList<GarmentListEntity> shownGarments() const;

    // Ticks (`ticked` false) or unticks (`ticked` true) the garment on the job card.
    void onToggle(const QString& name, const GarmentListEntity& garment, bool ticked);
    void toggleExpanded(const QString& name);
    // Whether the panel under a ticked garment of that name is open (a missing value counts
    // as open).
    [[nodiscard]] bool isExpanded(const QString& name) const;
    // Checks every row's price; marks and opens the failing rows and shakes Save.
    bool validatePrices();
    // Writes the catalogue edits, starts the rows' auto-saves and closes the sheet; one run at
    // a time.
    QCoro::Task<> saveAndClose();
    // The plus button beside the search field.
    QCoro::Task<> quickAdd();
    // The edit icon of a ticked garment: the garment form, then the catalogue reloaded.
    QCoro::Task<> openEditForm(GarmentListEntity garment);

    // The editing panel's changes of a row (steps of the panel, also used by tests).
    void onPriceEdited(LaundryGarmentItem& row, const GarmentListEntity& garment,
                       const QString& text);
    void onFabricChosen(LaundryGarmentItem& row, const GarmentListEntity& garment,
                        const CommonDropdownEntity& fabric);
    // The first row of the garment, completed from the catalogue; null when none.
    GarmentLine rowOf(const GarmentListEntity& garment);

    [[nodiscard]] const PendingEdits& pendingEdits() const { return pendingEdits_; }
    [[nodiscard]] bool canPop() const { return canPop_; }
    [[nodiscard]] bool isClosing() const { return closing_; }
    [[nodiscard]] ShakeWidget* shakeWidget() const { return shake_; }
    [[nodiscard]] GarmentSelectionController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildSearchRow();
    QWidget* buildQuickAddButton();
    // The garments again, or the spinner or the empty text in their place.
    void showList();
    // The line of shown garment `index`, with its panel when it is ticked and open.
    QWidget* buildRow(QWidget* parent, int index);
    QWidget* buildLine(const GarmentListEntity& garment, bool ticked);
    QWidget* buildPanel(const GarmentListEntity& garment);
    QWidget* buildSaveArea();
    QMap<QString, QString>& editsOf(const QString& garmentId);
    void dropEdit(const QString& garmentId, const QString& key);
    // The layer's dismiss guard: refuses while the sheet may not be popped, and then saves
    // and closes when the prices pass.
    bool allowDismiss();

    std::shared_ptr<GarmentSelectionController> controller_;
    [[nodiscard]] bool hasJobCard() const { return jobCard_.owner && jobCard_.rows != nullptr; }
    [[nodiscard]] platform::state::RxList<GarmentLine>& rows() const { return *jobCard_.rows; }
    void recalculate() const {
        if (hasJobCard() && jobCard_.recalculateTotals)
            jobCard_.recalculateTotals();
    }

    GarmentJobCard jobCard_;
    std::shared_ptr<CustomListController> customListController_;
    platform::state::RxMap<QString, bool> expanded_;
    PendingEdits pendingEdits_;
    ShakeWidget* shake_ = nullptr;
    bool canPop_ = false;
    bool closing_ = false;
    bool guardInstalled_ = false;
    // The ticked look each garment line last had, so a change animates.
    QHash<QString, bool> lastTicked_;
    // The garments the list shows, ticked ones first.
    QList<GarmentListEntity> shown_;
    PagedListView* list_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

// Registers a new GarmentSelectionController, opens the sheet at 90 % of the window's height
// through the app's one-dialog lock, and removes the controller when the sheet has closed
// however it closed (at once when another dialog or sheet kept it from opening). A call while
// a sheet it opened is still open does nothing and ends at once.
QCoro::Task<> showGarmentSelectionBottomSheet(QWidget* context, GarmentJobCard jobCard);

} // namespace corvane
