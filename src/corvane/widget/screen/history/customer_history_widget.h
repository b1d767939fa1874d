// The repair history panel of a customer: the rows of "repair_history_list" for the customer
// id. Each customer has its own controller, registered under "customer_history_" + id.
#pragma once

#include "corvane/widget/screen/history/history_widget.h"

namespace corvane {

class CustomerHistoryWidget final : public PagedSheet {
    Q_OBJECT
public:
    CustomerHistoryWidget(QString customerId, QString customerName, std::function<void()> onClose,
                          QWidget* parent = nullptr);

    // Opens the panel of the customer as a bottom sheet of `context`'s window.
    static void open(QWidget* context, QString customerId, QString customerName);

    [[nodiscard]] static QString tagFor(const QString& customerId) {
        return QStringLiteral("customer_history_") + customerId;
    }
    [[nodiscard]] std::shared_ptr<RepairHistoryController> controller() const {
        return controller_;
    }

private:
    CustomerHistoryWidget(std::shared_ptr<RepairHistoryController> controller, QString customerId,
                          QString customerName, std::function<void()> onClose, QWidget* parent);

    std::shared_ptr<RepairHistoryController> controller_;
};

} // namespace corvane
