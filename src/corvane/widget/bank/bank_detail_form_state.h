// One bank row of a party: bank name, IFSC code, branch, account number and holder with their
// marks, the UPI ids of the account (never empty: a new row holds one primary id), whether the
// account is the one used for payments, and the record it was loaded from.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/bank/upi_detail_state.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace corvane {

struct BankDetailFormOptions {
    std::optional<QString> customerId{};
    std::optional<CustomerListData> customerRawData{};
    // 1, true, "1" or "true" (any letter case) marks the account used for payments.
    QVariant useForBankVal{};
};

class BankDetailFormState final {
public:
    explicit BankDetailFormState(BankDetailFormOptions options = {});
    BankDetailFormState(const BankDetailFormState&) = delete;
    BankDetailFormState& operator=(const BankDetailFormState&) = delete;

    // Whether a stored "use_for_bank" value means yes.
    [[nodiscard]] static bool readsAsYes(const QVariant& value);

    TextEditingController bankNameController;
    TextEditingController ifscController;
    TextEditingController branchController;
    TextEditingController accountNumberController;
    TextEditingController holderNameController;

    platform::state::RxList<std::shared_ptr<UpiDetailState>> upiDetails;

    platform::state::Rx<bool> bankNameError{false};
    platform::state::Rx<bool> bankNameValid{false};
    platform::state::Rx<bool> ifscError{false};
    platform::state::Rx<bool> ifscValid{false};
    platform::state::Rx<bool> branchError{false};
    platform::state::Rx<bool> branchValid{false};
    platform::state::Rx<bool> accountNumberError{false};
    platform::state::Rx<bool> accountNumberValid{false};

    platform::state::Rx<bool> useForBank{false};
    std::optional<QString> customerId;
    std::optional<CustomerListData> customerRawData;
};

} // namespace corvane
