#include "corvane/widget/screen/history/customer_history_widget.h"

#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

namespace corvane {

CustomerHistoryWidget::CustomerHistoryWidget(QString customerId, QString customerName,
                                             std::function<void()> onClose, QWidget* parent)
    : CustomerHistoryWidget(
          platform::state::Registry::instance().put<RepairHistoryController>(
              [] { return HistoryWidget::makeController(QLatin1String("customer_id")); },
              tagFor(customerId)),
          customerId, std::move(customerName), std::move(onClose), parent) {}

CustomerHistoryWidget::CustomerHistoryWidget(std::shared_ptr<RepairHistoryController> controller,
                                             QString customerId, QString customerName,
                                             std::function<void()> onClose, QWidget* parent)
    : PagedSheet(HistoryWidget::texts(customerName), HistoryWidget::rows(controller, customerName),
                 std::move(onClose), parent)
    , controller_(std::move(controller)) {
    platform::async::fireAndForget(controller_->setHistoryIdAndFetch(std::move(customerId)), this);
}

} // namespace corvane
