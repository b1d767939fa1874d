// The remarks (follow-up notes with a status and an optional follow-up date) of one record: a
// job sheet, a lead, or a business that a salesman follows. The remark panel registers one
// instance per record under the record's id as tag and removes it when it goes away.
#pragma once

#include "corvane/models/entity/remark_garage_customer_list_data.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class GenericRemarkController final : public platform::state::Controller {
    Q_OBJECT

public:
    // The kinds of record that carry remarks; each has its own endpoints and owner key.
    enum class Family { JobSheet, Lead, SalesmanBusiness };

    explicit GenericRemarkController(QObject* parent = nullptr);
    ~GenericRemarkController() override;

    // The record's remarks in the server's order: the last successful load, minus the remarks
    // deleted since.
    platform::state::RxList<RemarkGarageCustomerListData> remarkList;
    // True while an add or update runs (for the panel's display; a second save is not refused).
    platform::state::Rx<bool> isSaving{false};
    // The status picked on the panel; cards listening to it show the record's new status.
    platform::state::Rx<QString> selectedStatus;
    // The stored login type, lower-cased, read once at start-up; nothing when none is stored.
    std::optional<QString> loginType;

    // Whether the signed-in user may edit the remark: a customer's own remark (no or 0
    // "profile_id") only for a customer login; a business's remark for every other login,
    // also when no login type is stored.
    [[nodiscard]] bool canEditRemark(const RemarkGarageCustomerListData& remark) const;

    // Job sheets.
    QCoro::Task<> fetchRemarkList(QString jobSheetId);
    // True when saved. With a remark id above 0 the server updates that remark; otherwise a
    // new one is added. An empty follow-up date is not sent.
    QCoro::Task<bool> addOrUpdateRemark(QString jobSheetId, QString remark, QString status,
                                        std::optional<qint64> remarkId = std::nullopt,
                                        std::optional<QString> followUpDate = std::nullopt);
    // True when deleted; the remark leaves the list at once (the list is not loaded again).
    QCoro::Task<bool> deleteRemark(QString jobSheetId, qint64 remarkId);

    // Leads.
    QCoro::Task<> fetchLeadRemarkList(QString leadId);
    QCoro::Task<bool> addOrUpdateLeadRemark(QString leadId, QString remark, QString status,
                                            std::optional<qint64> remarkId = std::nullopt,
                                            std::optional<QString> followUpDate = std::nullopt);
    QCoro::Task<bool> deleteLeadRemark(QString leadId, qint64 remarkId);

    // Businesses that a salesman follows (by business profile id).
    QCoro::Task<> fetchSalesmanGarageShopRemarkList(QString profileId);
    QCoro::Task<bool>
    addOrUpdateSalesmanGarageShopRemark(QString profileId, QString remark, QString status,
                                        std::optional<qint64> remarkId = std::nullopt,
                                        std::optional<QString> followUpDate = std::nullopt);
    QCoro::Task<bool> deleteSalesmanGarageShopRemark(QString profileId, qint64 remarkId);

    // The same operations for any family.
    QCoro::Task<> fetchList(Family family, QString ownerId);
    QCoro::Task<bool> addOrUpdate(Family family, QString ownerId, QString remark, QString status,
                                  std::optional<qint64> remarkId,
                                  std::optional<QString> followUpDate);
    QCoro::Task<bool> remove(Family family, QString ownerId, qint64 remarkId);

signals:
    // A remark was saved (added or updated) with `status` (empty when it carried none).
    void remarkSaved(const QString& status);

protected:
    void onInit() override;

private:
    void loadLoginType();

    // An older list answer never replaces the list of a newer load.
    platform::async::RequestGeneration listGeneration_;
};

} // namespace corvane
