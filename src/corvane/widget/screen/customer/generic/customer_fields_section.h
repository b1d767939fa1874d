// The customer's own fields on the customer form: mobile number (a full number searches the
// customer book), name, e-mail, company, address, city, state, pincode, GSTIN and PAN, each
// bound to the selection controller's text and marks, followed by the extra fields the host
// hands in. Marks show once the controller's validation is active.
#pragma once

#include "platform/state/subscription.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace corvane {

class CustomerSelectionController;

struct CustomerFieldsOptions {
    // Every field is read-only.
    bool readOnly = false;
    // Placed after the contact fields.
    QList<QWidget*> extraFields{};
};

class CustomerFieldsSection final : public QWidget {
    Q_OBJECT

public:
    CustomerFieldsSection(CustomerSelectionController& selection, CustomerFieldsOptions options,
                          QWidget* parent = nullptr);
    ~CustomerFieldsSection() override;

private:
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
