// The field in which a payment or voucher form picks the cash or bank ledger account that money
// goes through, by its display name. It shows the cash accounts, the bank accounts or both
// (by `accountType`), redraws whenever that list of the party controller changes, picks the
// first cash account by itself on cash forms, and opens the account form to edit the chosen
// account or add a bank account, reloading the lists from the server when the form closes.
//
// The owner holds the choice: it sets `selectedAccount` and is told of every pick through
// `onChanged` (the field never keeps a choice of its own), and of the picked record itself
// through `onAccountChosen` (two accounts may share a display name).
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/dropdown_item.h"
#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class BorderTextField;
class GenericCustomerController;

class CashBankAccountDropdown final : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QString&)>;
    using OnAccountChosen = std::function<void(const CustomerListData&)>;

    static constexpr QLatin1String kCash{"Cash"};
    static constexpr QLatin1String kBank{"Bank"};
    static constexpr QLatin1String kAddBankAccount{"Add Bank Account"};
    // The route of the account form.
    static constexpr QLatin1String kAccountEditRoute{"/accountEdit"};

    explicit CashBankAccountDropdown(std::shared_ptr<GenericCustomerController> customerController,
                                     QWidget* parent = nullptr);
    ~CashBankAccountDropdown() override;

    // Parameters (a change redraws the field).
    void setAccountType(std::optional<QString> accountType);
    void setSelectedAccount(std::optional<QString> selectedAccount);
    void setOnChanged(OnChanged onChanged);
    // Told of the record behind each pick (by the list or the cash form's own first pick),
    // after `onChanged`.
    void setOnAccountChosen(OnAccountChosen onAccountChosen);
    void setIsError(bool isError);
    void setIsValid(bool isValid);
    void setIsDisabled(bool isDisabled);

    [[nodiscard]] std::optional<QString> accountType() const { return accountType_; }
    [[nodiscard]] std::optional<QString> selectedAccount() const { return selectedAccount_; }

    // The texts and list of a kind: "Cash", "Bank", anything else both.
    [[nodiscard]] static QString labelFor(const std::optional<QString>& accountType);
    [[nodiscard]] static QString hintFor(const std::optional<QString>& accountType);
    // "Add Bank Account", or empty for cash.
    [[nodiscard]] static QString addEntryFor(const std::optional<QString>& accountType);
    // The "customer_list" type of the reload: "cash", "bank" or "cash_bank".
    [[nodiscard]] static QString reloadTypeFor(const std::optional<QString>& accountType);
    // Every account but the "discount" one (any case), by display name, in list order.
    [[nodiscard]] static QList<DropdownItem> choicesOf(const QList<CustomerListData>& accounts);

    // The accounts of this field's kind, "discount" included.
    [[nodiscard]] const QList<CustomerListData>& accounts() const;
    // The accounts behind the choices, in the choices' order.
    [[nodiscard]] QList<CustomerListData> choiceAccounts() const;
    [[nodiscard]] QList<DropdownItem> choices() const { return choicesOf(accounts()); }

    // For the owner and tests.
    [[nodiscard]] BorderTextField* field() const { return field_; }
    // The pencil while shown, else null.
    [[nodiscard]] QAbstractButton* editButton() const { return editButton_; }
    [[nodiscard]] bool hasPendingAutoPick() const { return autoPickPending_; }

    // The edit button's action: opens the account form for the chosen account (nothing while
    // disabled or when no account carries the chosen name).
    void editSelectedAccount();
    // The add entry's action: opens the account form empty.
    void addAccount();

private:
    void watchList();
    void refresh();
    QWidget* buildSuffix();
    void scheduleAutoPick();
    void openAccountForm(std::optional<CustomerListData> account);

    std::shared_ptr<GenericCustomerController> controller_;
    std::optional<QString> accountType_;
    std::optional<QString> selectedAccount_;
    OnChanged onChanged_;
    OnAccountChosen onAccountChosen_;
    bool isError_ = false;
    bool isValid_ = false;
    bool isDisabled_ = false;
    bool autoPickPending_ = false;

    BorderTextField* field_ = nullptr;
    QPointer<QAbstractButton> editButton_;
    platform::state::Subscription listWatch_;
};

} // namespace corvane
