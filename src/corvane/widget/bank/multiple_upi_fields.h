// The UPI ids of one bank account as fields: "UPI ID" for the first, "Additional UPI ID" for the
// others; in each a "Set as Primary" button (or the green, disabled "Primary" on the primary
// row) and, with two or more rows, a red delete icon; "Add UPI ID" under them. An empty list
// shows nothing. The rows belong to the owner, who keeps them alive while this is shown.
#pragma once

#include "corvane/widget/bank/upi_detail_state.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace corvane {

struct MultipleUpiFieldsOptions {
    platform::state::RxList<std::shared_ptr<UpiDetailState>>* upiDetails = nullptr;
    std::function<void()> onAddUpi{};
    std::function<void(int)> onRemoveUpi{};
    std::function<void(int)> onSetPrimaryUpi{};
    std::function<void(int, const QString&)> onUpiChanged{};
};

class MultipleUpiFields final : public QWidget {
    Q_OBJECT

public:
    explicit MultipleUpiFields(MultipleUpiFieldsOptions options, QWidget* parent = nullptr);

private:
    QWidget* buildRows();
    QWidget* buildRow(int index, const std::shared_ptr<UpiDetailState>& upi, bool canRemove);

    MultipleUpiFieldsOptions options_;
};

} // namespace corvane
