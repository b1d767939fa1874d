// One AMC subscription on the job card: its plan, its status (bought, or pending for a plan
// chosen to be sold with the job card) and its covered services with their remaining usage.
// Ticking a covered service puts a free copy of it on the job card (or takes it off) and makes
// this subscription the one the job card uses. A service with no usage left cannot be ticked;
// a click on it says so. Every service line works with the mouse and with Enter or Space.
//
// The card keeps no state of its own: it redraws whenever the selection's chosen subscription
// or its picked services change.
#pragma once

#include "corvane/models/entity/vehicle_amc_subscription.h"
#include "platform/state/subscription.h"

#include <QFrame>

#include <memory>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericServiceSelectionController;

class AmcSubscriptionCard final : public QFrame {
    Q_OBJECT
public:
    static inline const QString kExhaustedTitle = QStringLiteral("No usage left");
    static constexpr int exhaustedToastMs = 2000;

    AmcSubscriptionCard(VehicleAmcSubscription subscription,
                        std::shared_ptr<GenericServiceSelectionController> selection,
                        QWidget* parent = nullptr);
    ~AmcSubscriptionCard() override;

    [[nodiscard]] const VehicleAmcSubscription& subscription() const { return subscription_; }
    // The selection uses this subscription.
    [[nodiscard]] bool isChosen() const;
    // Drawn as pending: a plan chosen for sale (no invoice yet, or a negative id).
    [[nodiscard]] bool isPendingDisplay() const;
    // A pending subscription keeps the chosen plan when one of its services is ticked.
    [[nodiscard]] bool isPendingForTap() const;
    [[nodiscard]] bool isServiceSelected(const VehicleAmcSubscriptionService& service) const;
    [[nodiscard]] static bool isServiceAvailable(const VehicleAmcSubscriptionService& service);

    // Puts a free copy of the service on the job card or takes it off, and makes this
    // subscription the chosen one.
    void toggleService(const VehicleAmcSubscriptionService& service);
    // A click (or Enter/Space) on a service line: toggles an available service; an exhausted
    // one shows why it cannot be ticked.
    void activateService(const VehicleAmcSubscriptionService& service);

private:
    QWidget* buildContent();
    QWidget* buildHeader(bool chosen, bool pending);
    QWidget* buildServiceRow(const VehicleAmcSubscriptionService& service);
    QWidget* buildFooter(bool chosen, bool pending);
    static QWidget* buildStatusBadge(bool pending);
    void restyle(bool chosen);

    VehicleAmcSubscription subscription_;
    std::shared_ptr<GenericServiceSelectionController> selection_;
    platform::ui::RxRebuilder* content_ = nullptr;
    // The service line that had the keyboard focus before a redraw gets it back.
    qint64 focusedServiceId_ = -1;
};

} // namespace corvane
