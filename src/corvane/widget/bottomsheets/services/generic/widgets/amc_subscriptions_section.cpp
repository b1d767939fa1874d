/*
 * Keeps the job card's list of AMC subscriptions in step with the selection. The constructor hands
 * build() to a rebuilder that watches the selection's subscription list, so a change there
 * replaces the whole body. Each card gets the same shared selection, so a tick in one acts on the
 * state the others read.
 */
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscriptions_section.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscription_card.h"
#include "corvane/widget/form_ui_helper.h"
#include "platform/ui/rx_rebuilder.h"

#include <QVBoxLayout>

namespace corvane {

AmcSubscriptionsSection::AmcSubscriptionsSection(
    std::shared_ptr<GenericServiceSelectionController> selection, QWidget* parent)
    : QWidget(parent)
    , selection_(std::move(selection)) {
    setObjectName(QStringLiteral("amcSubscriptionsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    cards_ = new platform::ui::RxRebuilder([this] { return build(); }, this);
    // Without a selection there is nothing to watch, and build() then works from an empty list.
    if (selection_)
        cards_->watch(selection_->availableAmcSubscriptions);
    column->addWidget(cards_);
}

AmcSubscriptionsSection::~AmcSubscriptionsSection() = default;

QWidget* AmcSubscriptionsSection::build() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("amcSubscriptionsBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const QList<VehicleAmcSubscription> subscriptions =
        selection_ ? selection_->availableAmcSubscriptions.get() : QList<VehicleAmcSubscription>();
    if (subscriptions.isEmpty()) {
        // The empty body still sits in the job card's layout; a fixed height of 0 keeps it from
        // taking up room.
        body->setFixedHeight(0);
        return body;
    }
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(kHeader));
    for (const VehicleAmcSubscription& subscription : subscriptions) {
        // The side margins of 12 belong to a wrapper around each card, so the header above keeps
        // the full width.
        auto* inset = new QWidget(body);
        auto* row = new QVBoxLayout(inset);
        row->setContentsMargins(12, 0, 12, 0);
        row->addWidget(new AmcSubscriptionCard(subscription, selection_, inset));
        column->addWidget(inset);
    }
    return body;
}

} // namespace corvane
