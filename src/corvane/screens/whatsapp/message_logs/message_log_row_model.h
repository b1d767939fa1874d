// The rows of the "Message Logs" list: one per log record of the controller's list, followed
// row by row (a page appended inserts its rows, so the view keeps its place), and while a
// further page loads one more row at the end for its small spinner.
//
// The model holds the list through an aliasing pointer into its controller, so the rows never
// point into a controller that has gone, whatever the order in which the screen's parts go.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "corvane/widget/loading_row_model.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"
#include "platform/ui/rx_list_model.h"

#include <memory>

namespace corvane {

class MessageLogRowModel final : public LoadingRowModel<platform::ui::RxListFollowingModel> {
    Q_OBJECT
public:
    enum Role { IsLoadingRowRole = Qt::UserRole + 1 };

    explicit MessageLogRowModel(
        std::shared_ptr<platform::state::RxList<WhatsAppMessageLogItem>> rows,
        QObject* parent = nullptr);

    // The spinner row after the last record (only while there are records).
    void setLoadingMore(bool loading) { setLoadingRowShown(loading); }

    // The record of a row; null for the spinner row or a row out of range.
    [[nodiscard]] const WhatsAppMessageLogItem* itemAt(int row) const;
    // The number of records (the spinner row not counted).
    [[nodiscard]] int recordCount() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    [[nodiscard]] int recordRows() const override { return recordCount(); }

    std::shared_ptr<platform::state::RxList<WhatsAppMessageLogItem>> rows_;
    platform::state::Subscription changes_;
};

} // namespace corvane
