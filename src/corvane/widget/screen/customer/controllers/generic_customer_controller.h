// The business's customers and account parties. This holds what the job sheet reads: the cash
// and bank accounts that payments and discounts are booked to. Loading the account parties and
// the customer screens join this class with them.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/state/controller.h"
#include "platform/state/rx_list.h"

namespace corvane {

class GenericCustomerController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit GenericCustomerController(QObject* parent = nullptr);

    // The cash and bank accounts (account parties of the type "cash_bank"); read by the job
    // sheet's payments, never written there.
    platform::state::RxList<CustomerListData> cashBankAccounts;
};

} // namespace corvane
