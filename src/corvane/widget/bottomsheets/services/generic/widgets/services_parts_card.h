// The picked complaints, services and spare parts of a form, one row each with its price,
// quantity and AMC marker, and the action that opens the selection page to pick more. On a
// saved job sheet it also carries the work on each service and part: an owner assigns
// employees to an item (the employee chip under the row), an employee ticks the items whose
// work is done. The job card form is its main host; vouchers, the AMC plan form and the
// commission forms reuse it with other settings.
//
//     ServicesPartsCardOptions o;
//     o.jobsheet = std::make_shared<JobsheetServicesCardSource>(jobsheet); // or o.controller
//     o.formatAmount = [](double v) { return QString::number(v, 'f', 2); };
//     o.isDelivered = [j = jobsheet.get()] { return j->shouldDisableFields.get(); };
//     auto* card = new ServicesPartsCard(std::move(o));
//
// The card keeps only its display state (the user's role, the rows whose chip is open, the
// list's scroll place); everything else is read from the controllers and redrawn when their
// observables change.
#pragma once

#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_card_jobsheet.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;

namespace platform::state {
class Controller;
}
namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class EmployeeAssignChip;

struct ServicesPartsCardOptions {
    // The owner when it is a job sheet: the adapter of its controller
    // (JobsheetServicesCardSource). Its selection is the card's selection.
    std::shared_ptr<ServicesCardJobsheet> jobsheet{};
    // The owner when it is a selection controller, or any controller implementing
    // ServiceSelectionControllerInterface.
    std::shared_ptr<platform::state::Controller> controller{};
    // The selection of an owner that is neither of those but holds one.
    std::shared_ptr<ServiceSelectionControllerInterface> serviceSelectionController{};
    // Money amounts as the host shows them.
    std::function<QString(double)> formatAmount{};
    // Replaces the default add action (the selection page).
    std::function<void()> onAddItems{};
    // Locks the card; none: the job sheet's "Delivered" status (false for other owners).
    std::function<bool()> isDelivered{};
    // The commission texts shown under a service or a spare part, by item id.
    std::function<std::optional<QString>(qint64)> serviceCommissionText{};
    std::function<std::optional<QString>(qint64)> productCommissionText{};
    bool showComplaints = true;
    bool showServices = true;
    bool showSpareParts = true;
    // View only: no add action, and nothing at all when nothing is listed.
    bool readOnly = false;
};

class ServicesPartsCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1String kEmptyTitle{"No services or parts added yet"};
    static constexpr QLatin1String kEmptyLine{
        "Add services, complaints and spare parts to continue"};
    static constexpr QLatin1String kAssignEmployee{"Assign Employee"};
    static constexpr QLatin1String kCancel{"Cancel"};
    static constexpr QLatin1String kTickFailed{"Failed to update work status"};
    // From this many rows on the list scrolls, at most kScrollHeight high.
    static constexpr int kScrollRows = 10;
    static constexpr int kScrollHeight = 280;

    explicit ServicesPartsCard(ServicesPartsCardOptions options, QWidget* parent = nullptr);
    ~ServicesPartsCard() override;

    // --- Texts -----------------------------------------------------------------------------
    // With items: the shown kinds that have items ("Complaints", "Services", "Parts") joined
    // by ", " and " Added"; without: "Add " and the shown kinds ("Complaints", "Services",
    // "Spare Parts") joined by " & "; "Add Items" when no kind is shown.
    [[nodiscard]] static QString buttonTextFor(bool showComplaints, bool showServices,
                                               bool showSpareParts, bool hasComplaints,
                                               bool hasServices, bool hasSpareParts);
    // Nothing for a missing or blank text; "Commission: ₹" and the formatted amount for a text
    // that reads as a number; else "Commission: " and the trimmed text.
    [[nodiscard]] static std::optional<QString>
    formatCommissionLabel(const std::optional<QString>& text,
                          const std::function<QString(double)>& formatAmount);
    // A quantity as its input on the selection page shows it, and as a service's "Qty: 1"
    // next to it reads: 1, 2.5.
    [[nodiscard]] static QString quantityText(double quantity);
    // A text read as a decimal; 0 when it does not read.
    [[nodiscard]] static double readDecimal(const QString& text);

    // --- What the card shows, read from its owners ------------------------------------------
    [[nodiscard]] QString getButtonText() const;
    [[nodiscard]] bool hasItems() const;
    [[nodiscard]] bool isErrorLook() const;
    [[nodiscard]] bool isDeliveredStatus() const;
    [[nodiscard]] std::optional<QString> jobsheetId() const;
    // The shown price of a picked service: "0" when it is AMC-covered, else its price field's
    // trimmed text when not empty, else `fallback`.
    [[nodiscard]] QString displayServicePrice(qint64 serviceId, const QString& fallback) const;
    [[nodiscard]] QString displayProductPrice(qint64 productId, const QString& fallback) const;
    // An employee's status of an item (1: assigned / ticked); 0 without a job sheet controller.
    [[nodiscard]] int checkStatus(qint64 employeeId, bool isService, qint64 itemId) const;

    // --- The card's own state ---------------------------------------------------------------
    [[nodiscard]] std::optional<bool> isEmployee() const { return isEmployee_; }
    [[nodiscard]] std::optional<qint64> currentEmployeeId() const { return currentEmployeeId_; }
    [[nodiscard]] const QSet<QString>& editModeKeys() const { return editModeKeys_; }
    // The drawn content (null when the card shows nothing).
    [[nodiscard]] QWidget* content() const;

    // Reads the user's role and id again and redraws (done once after the card is made).
    void checkUserType();
    // The add action: nothing while delivered; else onAddItems, else the selection page.
    void handleAddItemsTap();
    // Opens or closes the employee chip of a row ("service_" or "part_" and the item id).
    void toggleEditMode(const QString& key);
    void redraw();

private:
    struct Row;

    [[nodiscard]] ServiceSelectionControllerInterface* selection() const;
    [[nodiscard]] std::shared_ptr<ServiceSelectionControllerInterface> selectionShared() const;
    [[nodiscard]] QString money(double amount) const;
    [[nodiscard]] QList<EmployeeListData> assignableEmployees() const;

    QWidget* build();
    QWidget* buildEmptyBox(bool error);
    QWidget* buildFilledCard(bool error);
    QWidget* buildItemList();
    QWidget* buildAddBand();
    QWidget* buildRow(const Row& row);
    QWidget* buildStatusDot(int position) const;
    QCheckBox* buildCheckbox(bool isService, qint64 itemId);
    QWidget* buildEmployeeAssignment(bool isService, qint64 itemId);
    EmployeeAssignChip* buildChip(bool isService, qint64 itemId,
                                  const QList<EmployeeListData>& employees);

    void applyAssignment(bool isService, qint64 itemId, const QList<EmployeeListData>& copy,
                         const QList<EmployeeListData>& chosen);
    using Snapshot = QHash<qint64, std::optional<int>>;
    static QCoro::Task<> toggleCheck(QPointer<ServicesPartsCard> card, bool isService,
                                     qint64 itemId);
    static QCoro::Task<bool> sendAssignment(QPointer<ServicesPartsCard> card,
                                            std::shared_ptr<ServicesCardJobsheet> jobsheet,
                                            bool isService, qint64 itemId, Snapshot before,
                                            QString jobsheetId, QString ids);

    ServicesPartsCardOptions options_;
    std::shared_ptr<ServicesCardJobsheet> jobsheet_;
    std::shared_ptr<ServiceSelectionControllerInterface> selection_;
    platform::ui::RxRebuilder* root_ = nullptr;
    std::optional<bool> isEmployee_{};
    std::optional<qint64> currentEmployeeId_{};
    QSet<QString> editModeKeys_;
    // What each open chip's "Done" changed: the item's statuses before it, per edit key, until
    // the server has answered.
    QHash<QString, Snapshot> pendingBefore_;
    // The chip hands back its old selection after a refusal: ignored, the card restored it.
    QSet<QString> ignoreNextChange_;
    int scrollOffset_ = 0;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
