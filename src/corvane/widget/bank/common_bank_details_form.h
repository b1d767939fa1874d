// The bank block of an account form: "Bank Name" (suggestions, capitalised) and "IFSC Code"
// (capitals, no blanks), "Branch Name" and "Account Number" (digits, at most 18), then the UPI
// ids. Errors show as the fields' error look only; no pattern is checked here. Everything it
// points into belongs to the owner, who keeps it alive while this is shown.
#pragma once

#include "corvane/models/entity/fetch_branch_name_bank.h"
#include "corvane/widget/bank/upi_detail_state.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

class TextEditingController;

struct CommonBankDetailsFormOptions {
    TextEditingController* bankNameController = nullptr;
    TextEditingController* ifscController = nullptr;
    TextEditingController* branchController = nullptr;
    TextEditingController* accountNumberController = nullptr;
    platform::state::RxList<FetchBranchNameBank>* bankSuggestions = nullptr;
    bool isBankSuggestionLoading = false;
    // The typed bank name, once it has not changed for 500 ms.
    std::function<void(const QString&)> onBankNameChanged{};
    std::function<void(const FetchBranchNameBank&, TextEditingController&)>
        onBankSuggestionSelected{};
    platform::state::RxList<std::shared_ptr<UpiDetailState>>* upiDetails = nullptr;
    std::function<void()> onAddUpi{};
    std::function<void(int)> onRemoveUpi{};
    std::function<void(int)> onSetPrimaryUpi{};
    std::function<void(int, const QString&)> onUpiChanged{};
    platform::state::Rx<bool>* bankNameError = nullptr;
    platform::state::Rx<bool>* bankNameValid = nullptr;
    platform::state::Rx<bool>* ifscError = nullptr;
    platform::state::Rx<bool>* ifscValid = nullptr;
    platform::state::Rx<bool>* branchError = nullptr;
    platform::state::Rx<bool>* branchValid = nullptr;
    platform::state::Rx<bool>* accountNumberError = nullptr;
    platform::state::Rx<bool>* accountNumberValid = nullptr;
    std::function<void(const QString&)> onIfscChanged{};
    std::function<void(const QString&)> onBranchChanged{};
    std::function<void(const QString&)> onAccountNumberChanged{};
};

class CommonBankDetailsForm final : public QWidget {
    Q_OBJECT

public:
    static constexpr int accountNumberMaxDigits = 18;
    static constexpr int bankNamePauseMs = 500;

    explicit CommonBankDetailsForm(CommonBankDetailsFormOptions options, QWidget* parent = nullptr);

private:
    CommonBankDetailsFormOptions options_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
