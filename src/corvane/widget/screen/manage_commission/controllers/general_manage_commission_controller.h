// The general commission: the one table of amounts per service and spare part that holds for
// every employee of the business. Loads the saved table into the picked items, checks the
// amounts against the item prices and sends the whole table back. Registered for the account by
// its screen (CommissionRegistration); logout removes it.
#pragma once

#include "corvane/models/entity/genaral_commission_list_entity.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_selection_forwarder.h"
#include "platform/async/completion.h"
#include "platform/state/rx.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace corvane {

class GeneralManageCommissionController final : public CommissionSelectionForwarder {
    Q_OBJECT

public:
    struct Refresh {
        bool silent = false;
    };

    // Registers (or finds) the shared selection controller of the commission screens.
    GeneralManageCommissionController();
    // With a given selection controller (tests and other owners).
    explicit GeneralManageCommissionController(
        std::shared_ptr<ServiceSelectionControllerInterface> selection);
    ~GeneralManageCommissionController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<std::optional<GenaralCommissionListEntity>> commissionList{};
    platform::state::Rx<std::optional<GenaralCommissionListEntity>> selectedCommission{};
    platform::state::Rx<QString> searchQuery{};
    platform::state::Rx<std::optional<QDate>> startDate{};
    platform::state::Rx<std::optional<QDate>> endDate{};
    QMap<qint64, QString> originalServicePrices;
    QMap<qint64, QString> originalProductPrices;
    // The last list fetch failed: the saved table is unknown, so a save (which replaces it) is
    // refused until a fetch succeeds.
    platform::state::Rx<bool> loadFailed{false};

    // One fetch at a time: a call during a running fetch waits for it, whatever its own
    // arguments.
    QCoro::Task<> fetchCommissionList(bool silent, bool isRefresh = false,
                                      std::optional<QString> search = std::nullopt);
    QCoro::Task<> refreshAllData(Refresh options);
    using CommissionSelectionForwarder::refreshAllData;
    [[nodiscard]] bool isFetching() const { return fetchDone_ != nullptr; }

    void populateFormFromSelectedCommission();
    void clearServicesAndPartsOnly();
    void clearAllSelections();
    [[nodiscard]] QString getServicePrice(qint64 id) const;
    [[nodiscard]] QString getProductPrice(qint64 id) const;
    [[nodiscard]] std::optional<QString> validateCommissionValue(qint64 id, const QString& text,
                                                                 bool isService) const;
    [[nodiscard]] bool areAllCommissionsValid() const;
    bool validateForm();
    QCoro::Task<> submitCommission();
    void resetSearchState() override;

    // The save body as sent.
    [[nodiscard]] boost::json::object saveBody() const;

protected:
    void onInit() override;

private:
    QCoro::Task<> doFetch(bool silent, bool isRefresh, std::optional<QString> search);
    void populateFormForEdit(const GenaralCommissionListEntity& entity);

    std::shared_ptr<platform::async::detail::Completion> fetchDone_{};
};

} // namespace corvane
