// The repair history panel of a vehicle: the rows of "repair_history_list" for the vehicle id,
// each a GenericHistoryCard. All vehicle panels share one controller (registered without a
// tag); a panel for another vehicle empties it first.
#pragma once

#include "corvane/models/entity/job_card_history_list_entity.h"
#include "corvane/widget/screen/history/controllers/generic_history_controller.h"
#include "corvane/widget/screen/history/paged_sheet.h"

#include <memory>

namespace corvane {

using RepairHistoryController =
    GenericHistoryController<JobCardHistoryListEntity, JobCardHistoryListRepairHistory>;

class HistoryWidget final : public PagedSheet {
    Q_OBJECT
public:
    static constexpr QLatin1String kEndpoint{"repair_history_list"};

    // Registers (or finds) the vehicle controller and loads the vehicle's first page.
    HistoryWidget(QString vehicleId, QString vehicleLabel, std::function<void()> onClose,
                  QWidget* parent = nullptr);

    // Opens the panel of the vehicle as a bottom sheet of `context`'s window; its close button
    // closes the sheet.
    static void open(QWidget* context, QString vehicleId, QString vehicleLabel);
    // Closes the sheet on top (the panels' close action).
    static void closeTop();

    [[nodiscard]] std::shared_ptr<RepairHistoryController> controller() const {
        return controller_;
    }

    // The controller of one kind of history panel: `key` names the subject in the body
    // ("vehicle_id", "customer_id").
    [[nodiscard]] static std::shared_ptr<RepairHistoryController> makeController(QLatin1String key);
    // {key: id, "page": page}.
    [[nodiscard]] static boost::json::object body(QLatin1String key, const QString& id, int page);
    // The panel's texts and rows over `controller`, each row a card under `label`.
    [[nodiscard]] static Texts texts(const QString& label);
    [[nodiscard]] static Rows rows(std::shared_ptr<RepairHistoryController> controller,
                                   QString label);
    // The card of one repair; a click on a card with an invoice opens it in the PDF viewer.
    [[nodiscard]] static QWidget* buildCard(const JobCardHistoryListRepairHistory& row,
                                            const QString& label, QWidget* parent);
    // The signed-in user's name for the invoice title; none when unknown.
    [[nodiscard]] static std::optional<QString> profileUserName();

private:
    HistoryWidget(std::shared_ptr<RepairHistoryController> controller, QString vehicleId,
                  QString vehicleLabel, std::function<void()> onClose, QWidget* parent);

    std::shared_ptr<RepairHistoryController> controller_;
};

} // namespace corvane
