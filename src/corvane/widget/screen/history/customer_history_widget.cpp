#include "corvane/widget/screen/history/customer_history_widget.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

namespace corvane {

void CustomerHistoryWidget::open(QWidget* context, QString customerId, QString customerName) {
    auto opening = AppDialogHelper::showModalBottomSheet(
        context,
        [customerId, customerName] {
            return new CustomerHistoryWidget(customerId, customerName, HistoryWidget::closeTop);
        },
        SheetStyle{.backgroundColor = QColor(Qt::transparent),
                   .topCornerRadius = 24,
                   .isScrollControlled = true});
    platform::async::fireAndForget(std::move(opening));
}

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
