// Holds the salesman controller's busy flag up while a lead-form fetch that shows it runs;
// several may overlap, and the flag drops when the last one ends (also when it throws). A hold
// outliving its controller does nothing.
#pragma once

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"

#include <QPointer>

namespace corvane {

class GenericSalesmenHomeController::LeadLoadingHold final {
public:
    explicit LeadLoadingHold(GenericSalesmenHomeController* home, bool active = true)
        : home_(active ? home : nullptr) {
        if (home_ && home_->leadLoads_++ == 0)
            home_->leadLoading_.set(true);
    }
    ~LeadLoadingHold() {
        if (home_ && --home_->leadLoads_ == 0)
            home_->leadLoading_.set(false);
    }
    LeadLoadingHold(const LeadLoadingHold&) = delete;
    LeadLoadingHold& operator=(const LeadLoadingHold&) = delete;

private:
    QPointer<GenericSalesmenHomeController> home_;
};

} // namespace corvane
