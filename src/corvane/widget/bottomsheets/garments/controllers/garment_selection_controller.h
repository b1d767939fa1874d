// The garment catalogue of the garment selection sheet: the whole list as last loaded, the
// search over it, quick creation of a garment by name and the write-back of one garment's
// price and fabric type. Registered only while the sheet is open; its init hook loads the
// catalogue.
#pragma once

#include "corvane/models/response/garment_list_entity.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class GarmentSelectionController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit GarmentSelectionController(QObject* parent = nullptr);
    ~GarmentSelectionController() override;

    // The whole catalogue, in server order.
    platform::state::RxList<GarmentListEntity> garments;
    // The garments matching searchQuery, in catalogue order.
    platform::state::RxList<GarmentListEntity> filteredGarments;
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<QString> searchQuery;
    // The name of the garment quick add creates.
    platform::state::Rx<QString> nameController;
    // Up while a garment is created, and while the sheet saves and closes.
    platform::state::Rx<bool> isSaving{false};

    // Loads the catalogue whole. Only an accepted answer of the newest load replaces it; the
    // current search is then applied again.
    QCoro::Task<> fetchGarments();
    // Sets the search and recomputes filteredGarments: names containing the query without
    // regard to letter case; a garment without a name never matches a non-empty query.
    void filterGarments(const QString& query);
    // Creates a catalogue garment named by nameController and reloads the catalogue; true on
    // success. Shows the outcome as a toast.
    QCoro::Task<bool> saveGarment();
    // Writes one garment's name, price and (when given) fabric type back to the catalogue;
    // the outcome is only logged.
    QCoro::Task<> updateGarmentField(std::optional<QString> fabricTypeId, QString garmentId,
                                     QString name, QString price);

protected:
    void onInit() override;

private:
    platform::async::RequestGeneration listGeneration_;
};

} // namespace corvane
