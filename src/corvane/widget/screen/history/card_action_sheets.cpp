#include "corvane/widget/screen/history/card_action_sheets.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/screen/history/activity_widget.h"
#include "corvane/widget/screen/history/customer_history_widget.h"
#include "corvane/widget/screen/history/history_widget.h"

namespace corvane {

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    CardActionSheets::install();
    return true;
}();

} // namespace

void CardActionSheets::install() {
    CardActionHelper::SheetOpeners openers;
    openers.history = [](QWidget* context, QString vehicleId, QString title) {
        HistoryWidget::open(context, std::move(vehicleId), std::move(title));
    };
    openers.customerHistory = [](QWidget* context, QString customerId, QString name) {
        CustomerHistoryWidget::open(context, std::move(customerId), std::move(name));
    };
    openers.activity = [](QWidget* context, QString title,
                          CardActionHelper::ActivitySheetArgs args) {
        ActivityWidget::open(context, std::move(title),
                             ActivityWidget::Options{.actionModal = std::move(args.actionModal),
                                                     .activityId = std::move(args.activityId),
                                                     .endpoint = std::move(args.endpoint),
                                                     .jobsheetId = std::move(args.jobsheetId),
                                                     .leadId = std::move(args.leadId),
                                                     .orderId = std::move(args.orderId),
                                                     .profileId = std::move(args.profileId)});
    };
    CardActionHelper::setSheetOpeners(std::move(openers));
}

} // namespace corvane
