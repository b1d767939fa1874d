#include "corvane/screens/whatsapp/message_logs/message_log_row_model.h"

#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"

namespace corvane {

MessageLogRowModel::MessageLogRowModel(
    std::shared_ptr<platform::state::RxList<WhatsAppMessageLogItem>> rows, QObject* parent)
    : LoadingRowModel(parent)
    , rows_(std::move(rows)) {
    if (rows_)
        changes_ = rows_->listenChanges(
            [this](const platform::state::RxListChange& change) { follow(change); });
}

const WhatsAppMessageLogItem* MessageLogRowModel::itemAt(int row) const {
    return row >= 0 && row < recordCount() ? &rows_->at(row) : nullptr;
}

int MessageLogRowModel::recordCount() const {
    return rows_ ? int(rows_->size()) : 0;
}

int MessageLogRowModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return recordAndLoadingRows();
}

QVariant MessageLogRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const WhatsAppMessageLogItem* item = itemAt(index.row());
    switch (role) {
    case IsLoadingRowRole:
        return item == nullptr;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item ? MessageLogRowText::title(*item) : QStringLiteral("Loading more");
    default:
        return {};
    }
}

} // namespace corvane
