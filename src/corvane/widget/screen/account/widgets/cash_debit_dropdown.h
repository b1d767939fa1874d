// The "Cash / Debit" choice of the voucher form: one of the business's cash accounts (its cash
// and bank accounts when it has no cash account listed) or "Debit". Redrawn whenever the party
// controller's account lists change; the value is the account id as text, or "Debit".
#pragma once

#include "corvane/widget/dropdown_item.h"

#include "platform/state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace corvane {

class BorderTextField;
class GenericCustomerController;
struct CustomerListData;

struct CashDebitDropdownOptions {
    QString hint;
    std::optional<QString> label{};
    bool hasError = false;
    bool isValid = false;
    bool redesigned = false;
    std::optional<QString> selectedValue{};
    std::function<void(const std::optional<QString>&)> onChanged{};
};

class CashDebitDropdown final : public QWidget {
    Q_OBJECT
public:
    CashDebitDropdown(GenericCustomerController& parties, CashDebitDropdownOptions options,
                      QWidget* parent = nullptr);
    ~CashDebitDropdown() override;

    // The items offered for the party lists and the selected value, in order.
    [[nodiscard]] static QList<DropdownItem>
    itemsFor(const QList<CustomerListData>& cashAccounts,
             const QList<CustomerListData>& cashBankAccounts,
             const std::optional<QString>& selected);
    // The selected value as shown: "debit" in any case is "Debit".
    [[nodiscard]] static std::optional<QString> shownValue(const std::optional<QString>& selected);

    void setSelectedValue(const std::optional<QString>& value);
    void setHasError(bool hasError);
    [[nodiscard]] BorderTextField* field() const { return field_; }
    [[nodiscard]] QList<DropdownItem> items() const { return items_; }

private:
    void refresh();

    GenericCustomerController& parties_;
    CashDebitDropdownOptions options_;
    BorderTextField* field_ = nullptr;
    QList<DropdownItem> items_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
